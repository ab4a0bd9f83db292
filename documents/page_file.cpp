#include "documents/page_file.h"

#include "platform/text_file.h"

QString DocumentHeader(const QDate& date, const QString& ownerName)
{
    const QString crLf = QStringLiteral("\r\n");
    const QString year = date.toString(QStringLiteral("MM-dd-yyyy")).right(4);
    return QStringLiteral("<!-- Copyright (c) ") + year + QLatin1Char(' ') + ownerName +
           QStringLiteral(". All rights reserved. -->") + crLf +
           QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W30//DTD W3 HTML 3.2//EN//\">") + crLf +
           QStringLiteral("<META NAME=\"GENERATOR\" CONTENT=\"Corvane32/1.6 (Win95; I) [Orrinvale]\">");
}

QByteArray PageBytes(const QString& text, platform::Encoding encoding, platform::LineEnd lineEnd)
{
    if (text.endsWith(QLatin1Char('\n')))
        return platform::EncodeDocument(text, encoding, lineEnd);
    return platform::EncodeDocument(text + QLatin1Char('\n'), encoding, lineEnd);
}

bool ReadPage(const QString& path, platform::DecodedText& page, QString* error)
{
    QByteArray bytes;
    if (!platform::ReadWholeFile(path, bytes, error))
        return false;
    page = platform::DecodeDocument(bytes);
    return true;
}

bool WritePage(const QString& path, const QString& text, platform::Encoding encoding,
               platform::LineEnd lineEnd, QString* error)
{
    return platform::WriteWholeFile(path, PageBytes(text, encoding, lineEnd), error);
}
