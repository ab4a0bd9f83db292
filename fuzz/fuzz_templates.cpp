// The templates file and the filling of its body lines: any bytes read without a crash or a hang,
// every listed template pointing at its own name line, and each line filled in at most one ask.
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "wizards/templates_dialog.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "templates: %s\n", what);
        std::abort();
    }
}

// Splits the text with the same reader that ReadTemplateList gets, so line numbers mean the same
// in both.
QStringList Lines(const QString& text)
{
    platform::TextFileReader file;
    file.OpenText(text);
    QStringList lines;
    for (QString line; file.LineInput(line);)
        lines << line;
    return lines;
}

void CheckList(const QString& text, const QStringList& lines)
{
    platform::TextFileReader file;
    file.OpenText(text);
    const QList<TemplateEntry> templates = ReadTemplateList(file);
    Check(templates.size() <= kMaxTemplates, "more templates listed than the list holds");
    qint32 previous = 0;
    for (const TemplateEntry& entry : templates) {
        // StartLine is the name line's number plus 2, lines counted from 1.
        const qsizetype name = entry.StartLine - 3;
        Check(entry.StartLine > previous + 1, "templates out of file order");
        // Must come before lines[name], which needs a valid index.
        Check(name >= 0 && name < lines.size(), "a start line outside the file");
        Check(lines[name] == QLatin1Char('\\') + entry.Name, "a name that is not its name line");
        // value() gives an empty text when the name is the last line, so the description must then
        // be empty.
        Check(entry.Description == lines.value(name + 1), "a description that is not the next line");
        previous = entry.StartLine;
    }
}

// The answers carry over from line to line, so a later line can be filled without asking.
void CheckFilling(const QStringList& lines)
{
    const QString answer = QStringLiteral("<answer>");
    TemplateAnswers answers;
    for (const QString& line : lines) {
        int asked = 0;
        // This copy shows afterwards which answers the call changed.
        const TemplateAnswers before = answers;
        const QString filled = FillTemplateLine(line, answers, [&](const QString& prompt) {
            ++asked;
            Check(line.contains(prompt), "a prompt that is not part of the line");
            return answer;
        });
        Check(asked <= 1, "more than one field asked on a line");
        int changed = 0;
        for (std::size_t i = 0; i < answers.size(); ++i)
            changed += answers[i] != before[i];
        // Fewer changes than asks is allowed: the same answer stored over itself does not count as
        // a change.
        Check(changed <= asked, "an answer stored without being asked");
        if (!line.contains(QLatin1String("[?]")) && !line.contains(QLatin1String("[v]")))
            Check(filled == line, "a line without fields changed");
        // The answer has 8 characters, so a line of 10 may grow to 26 at most.
        Check(filled.size() <= line.size() + 2 * answer.size(), "a line grew more than its two fields");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        platform::DecodeBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList lines = Lines(text);
    CheckList(text, lines);
    CheckFilling(lines);
    return 0;
}
