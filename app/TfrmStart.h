#pragma once
// The splash: borderless, 618 x 206, centred, one animated picture.
#include <QLabel>

class QMovie;

class TfrmStart : public QLabel
{
    Q_OBJECT
public:
    explicit TfrmStart(QWidget* parent = nullptr);
    static constexpr int SplashMs = 3500;
    QMovie* movie() const { return movie_; }

private:
    QMovie* movie_ = nullptr;
};
