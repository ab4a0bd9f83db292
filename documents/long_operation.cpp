/*
 * Shows a wait cursor and a busy text during long work, and withdraws both at end or destruction.
 */
#include "documents/long_operation.h"

#include "documents/shared_state.h"

QString BusyText(const QString& verb, const QString& path)
{
    return verb + QLatin1Char(' ') + FileNameFromPath(path) + QStringLiteral("...");
}

LongOperation::LongOperation(bool takesLong, const QString& verb, const QString& path, Busy busy)
{
    if (!takesLong)
        return;
    m_wait.emplace();
    m_busy = std::move(busy);
    m_busy(BusyText(verb, path));
}

LongOperation::~LongOperation()
{
    end();
}

void LongOperation::end()
{
    if (m_busy)
        m_busy(QString());
    // Emptied so that the destructor, after an early end, sends no second empty text.
    m_busy = nullptr;
    m_wait.reset();
}
