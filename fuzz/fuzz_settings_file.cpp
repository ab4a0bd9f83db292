// The settings reader and the comma-separated item reader on any bytes: no crash, no hang, and a
// file the writer produced always reads back to its values.
#include "documents/settings_file.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Data text written in 8 bits cannot carry a lone surrogate, which only a UTF-16 file can hold.
bool HasLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = platform::DecodeBytes(QByteArray(reinterpret_cast<const char*>(data), int(size)));

    Settings settings{"", "", "", FontSetting{"MS Sans Serif", 10, 0, 0, 0}};
    platform::TextFileReader file;
    file.OpenText(text);
    ReadSettings(file, settings);

    // Whatever was read, writing it and reading it again gives the same values, as long as the
    // single-line values hold no line break of their own.
    if (!settings.HomePath.contains('\n') && !settings.OwnerName.contains('\n') &&
        !settings.EditorFont.FontName.contains('\n') && !HasLoneSurrogate(text)) {
        const QStringList lines = SettingsLines(settings);
        platform::TextFileReader again;
        again.OpenText(platform::DecodeBytes(platform::EncodeDataText(lines.join("\r\n") + "\r\n")));
        Settings reread{"x", "x", "x", FontSetting{"x", 1, 1, 1, 1}};
        ReadSettings(again, reread);
        if (reread.HomePath != settings.HomePath || reread.OwnerName != settings.OwnerName ||
            reread.EditorFont.FontName != settings.EditorFont.FontName ||
            reread.EditorFont.FontSize != settings.EditorFont.FontSize ||
            reread.EditorFont.FontBold != settings.EditorFont.FontBold ||
            reread.EditorFont.FontItalic != settings.EditorFont.FontItalic ||
            reread.EditorFont.FontUnderline != settings.EditorFont.FontUnderline)
            std::abort();
    }

    platform::TextFileReader items;
    items.OpenText(text);
    QString item;
    qsizetype guard = 0;
    while (items.InputItem(item)) {
        if (++guard > text.size() + 1)
            std::abort(); // every item consumes at least one character
    }
    platform::TextFileReader numbers;
    numbers.OpenText(text);
    qint16 number = 0;
    guard = 0;
    while (numbers.InputInteger(number)) {
        if (++guard > text.size() + 1)
            std::abort();
    }
    return 0;
}
