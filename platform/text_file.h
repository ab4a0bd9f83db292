// Text files: sequential reading by whole lines or comma-separated items, whole-file reading,
// and whole-file writing that never leaves a half-written file behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Reads a text file of our own format line by line or item by item. The whole file is read when
// it is opened, so every data file is open only for the moment of one command.
class TextFileReader final
{
public:
    // path is resolved through ResolvePath; false when the file cannot be read.
    bool Open(const QString& path);
    // Opens text already in memory (for the fuzzers and tests).
    void OpenText(const QString& text);

    // Every character up to the line end (CR LF, LF or a lone CR); false at the end of the file.
    bool LineInput(QString& line);
    // One comma-separated item: blanks before it skipped, a quoted item may hold commas, an item
    // ends at a comma or the line end. False at the end of the file.
    bool InputItem(QString& item);
    // An item read as a whole number in the 16-bit range; false when the item holds none.
    bool InputInteger(qint16& value);

    bool AtEnd() const { return m_pos >= m_text.size(); }

private:
    void SkipLineEnd();

    QString m_text;
    qsizetype m_pos = 0;
};

// The file's whole content; false with a reason when it cannot be read.
bool ReadWholeFile(const QString& path, QByteArray& bytes, QString* error = nullptr);
// Replaces the file's whole content atomically (temporary file renamed over it), keeping its
// permissions; the old file stays intact when anything fails.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Each line followed by CR LF, in the data-file encoding.
bool WriteLines(const QString& path, const QStringList& lines, QString* error = nullptr);

} // namespace platform
