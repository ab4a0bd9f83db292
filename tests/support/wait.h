// Waits, running the event loop, until a condition holds; false when it does not within the time.
#pragma once

#include <QDeadlineTimer>
#include <QTest>

#include <functional>

namespace testing_support {

inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

} // namespace testing_support
