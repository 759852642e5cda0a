#pragma once
// The traffic log shown by the monitor window. It lives for the whole run and keeps only the
// newest lines: an upload writes thousands of them.
#include <QObject>
#include <QString>
#include <cstddef>
#include <deque>

class MonitorLog : public QObject
{
    Q_OBJECT
public:
    static constexpr std::size_t DefaultCapacity = 100000;

    explicit MonitorLog(std::size_t capacity = DefaultCapacity, QObject* parent = nullptr);

    void append(const QString& line);
    void clear();

    std::size_t size() const { return lines_.size(); }
    std::size_t capacity() const { return capacity_; }
    // 0 is the oldest line kept.
    const QString& line(std::size_t i) const { return lines_[i]; }
    QString last() const { return lines_.empty() ? QString() : lines_.back(); }
    // Lines appended since the log was made, dropped ones included.
    std::size_t totalAppended() const { return total_; }

signals:
    void lineAppended(const QString& line);
    void cleared();

private:
    std::deque<QString> lines_;
    std::size_t capacity_;
    std::size_t total_ = 0;
};
