#include "documents/long_operation.h"

#include "documents/shared_state.h"

LongOperation::LongOperation(bool takesLong, const QString& verb, const QString& path, Busy busy)
{
    if (!takesLong)
        return;
    m_wait.emplace();
    m_busy = std::move(busy);
    m_busy(verb + QLatin1Char(' ') + FileNameFromPath(path) + QStringLiteral("..."));
}

LongOperation::~LongOperation()
{
    if (m_busy)
        m_busy(QString());
}
