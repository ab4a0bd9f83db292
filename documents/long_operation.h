// A page file read or written at a size that takes a while shows that the program is working.
#pragma once

#include "platform/services.h"

#include <QString>

#include <functional>
#include <optional>

// "VERB NAME...", the text that names a file's long work.
QString BusyText(const QString& verb, const QString& path);

// For as long as it lives, when the work is long: the wait cursor, and the file named through
// busy ("Opening NAME..." or "Saving NAME...", the empty text at the end). Short work shows
// nothing, so that a small page opens and saves without a flicker.
class LongOperation final
{
public:
    using Busy = std::function<void(const QString& text)>;

    // verb is "Opening" or "Saving"; path names the file as the page knows it.
    LongOperation(bool takesLong, const QString& verb, const QString& path, Busy busy);
    ~LongOperation();
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

    bool takesLong() const { return m_wait.has_value(); }
    // Ends it now, before the object goes: a failed open reports after it, and an open that
    // goes on loading in the background lets the window be used.
    void end();

private:
    Busy m_busy; // empty when the work is short
    std::optional<platform::WaitCursor> m_wait;
};
