/*
 * Keeps the newest lines in a deque: at capacity each append drops the oldest first, and clearing
 * leaves the appended total untouched.
 */
#include "link/MonitorLog.h"

MonitorLog::MonitorLog(std::size_t capacity, QObject* parent)
    : QObject(parent), capacity_(capacity == 0 ? 1 : capacity)
{
}

void MonitorLog::append(const QString& line)
{
    if (lines_.size() == capacity_)
        lines_.pop_front();
    lines_.push_back(line);
    ++total_;
    emit lineAppended(line);
}

void MonitorLog::clear()
{
    lines_.clear();
    emit cleared();
}
