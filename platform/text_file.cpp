#include "platform/text_file.h"

#include "platform/paths.h"
#include "platform/text_codec.h"
#include "platform/values.h"

#include <QFile>
#include <QSaveFile>

namespace platform {
namespace {

bool IsLineEnd(QChar c)
{
    return c == '\r' || c == '\n';
}

bool IsBlank(QChar c)
{
    return c == ' ' || c == '\t';
}

} // namespace

bool TextFileReader::Open(const QString& path)
{
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes))
        return false;
    OpenText(DecodeBytes(bytes));
    return true;
}

void TextFileReader::OpenText(const QString& text)
{
    m_text = text;
    m_pos = 0;
}

void TextFileReader::SkipLineEnd()
{
    if (m_pos < m_text.size() && m_text.at(m_pos) == '\r')
        ++m_pos;
    if (m_pos < m_text.size() && m_text.at(m_pos) == '\n')
        ++m_pos;
}

bool TextFileReader::LineInput(QString& line)
{
    if (AtEnd())
        return false;
    qsizetype end = m_pos;
    while (end < m_text.size() && !IsLineEnd(m_text.at(end)))
        ++end;
    line = m_text.mid(m_pos, end - m_pos);
    m_pos = end;
    SkipLineEnd();
    return true;
}

bool TextFileReader::InputItem(QString& item)
{
    while (m_pos < m_text.size() && IsBlank(m_text.at(m_pos)))
        ++m_pos;
    if (AtEnd())
        return false;
    if (m_text.at(m_pos) == '"') {
        const qsizetype start = m_pos + 1;
        qsizetype end = start;
        while (end < m_text.size() && m_text.at(end) != '"' && !IsLineEnd(m_text.at(end)))
            ++end;
        item = m_text.mid(start, end - start);
        m_pos = end < m_text.size() && m_text.at(end) == '"' ? end + 1 : end;
        // Whatever follows the closing quote up to the delimiter is not part of the item.
        while (m_pos < m_text.size() && m_text.at(m_pos) != ',' && !IsLineEnd(m_text.at(m_pos)))
            ++m_pos;
    } else {
        qsizetype end = m_pos;
        while (end < m_text.size() && m_text.at(end) != ',' && !IsLineEnd(m_text.at(end)))
            ++end;
        item = m_text.mid(m_pos, end - m_pos);
        while (!item.isEmpty() && IsBlank(item.back()))
            item.chop(1);
        m_pos = end;
    }
    if (m_pos < m_text.size() && m_text.at(m_pos) == ',')
        ++m_pos;
    else
        SkipLineEnd();
    return true;
}

bool TextFileReader::InputInteger(qint16& value)
{
    QString item;
    if (!InputItem(item))
        return false;
    return ParseWholeNumber(item, value);
}

bool ReadWholeFile(const QString& path, QByteArray& bytes, QString* error)
{
    QFile file(ResolvePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString resolved = ResolvePath(path);
    if (resolved.isEmpty()) {
        if (error)
            *error = QStringLiteral("No such drive");
        return false;
    }
    QSaveFile file(resolved);
    // A short write (a full disk) must fail the save: commit alone would rename a truncated file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool WriteLines(const QString& path, const QStringList& lines, QString* error)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return WriteWholeFile(path, EncodeDataText(text), error);
}

} // namespace platform
