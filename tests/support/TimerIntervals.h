#pragma once

#include <QAbstractEventDispatcher>
#include <QObject>
#include <vector>

namespace zantrel::test {

// The intervals (ms) of the timers the event loop really runs for the object,
// as registered with the thread's event dispatcher.
inline std::vector<int> TimerIntervals(const QObject& object)
{
    std::vector<int> intervals;
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(object.thread()))
        for (const QAbstractEventDispatcher::TimerInfo& timer :
             dispatcher->registeredTimers(const_cast<QObject*>(&object)))
            intervals.push_back(timer.interval);
    return intervals;
}

} // namespace zantrel::test
