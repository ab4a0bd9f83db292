/*
 * Keeps one record on the heap behind a static pointer, made on first use and replaced whole by a
 * reset, so a reference from Shared() must not be held across a reset.
 */
#include "documents/shared_state.h"

namespace {

SharedState*& Instance()
{
    static SharedState* state = new SharedState;
    return state;
}

void ResizeDocWindows()
{
    SharedState& s = Shared();
    // One more than the count, as entry 0 stays empty; growing adds null entries.
    s.DocWindows.resize(qMax<qsizetype>(0, s.DocCount + 1));
}

} // namespace

SharedState& Shared()
{
    return *Instance();
}

void ResetSharedState()
{
    delete Instance();
    Instance() = new SharedState;
}

QString FileNameFromPath(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (path.at(i) == '\\' || path.at(i) == '/')
            return path.mid(i + 1);
    }
    return path;
}

void CountDocumentOpened()
{
    Shared().DocCount += 1;
    ResizeDocWindows();
}

void CountDocumentClosed()
{
    Shared().DocCount -= 1;
    ResizeDocWindows();
}

QString HexTriplet(qint32 colour)
{
    // The value's hex digits read blue, green, red; HTML wants them the other way round.
    const QString digits = QString::number(colour, 16).toUpper().rightJustified(6, QLatin1Char('0'));
    // For example 33023 gives "0080FF", which comes out as "FF8000".
    return digits.right(2) + digits.mid(digits.size() - 4, 2) + digits.mid(digits.size() - 6, 2);
}
