// A page's file: the header of a new page, and the bytes a page is read from and written as.
#pragma once

#include "platform/text_codec.h"
#include "platform/text_file.h"

#include <QDate>
#include <QString>

// The three lines, CR LF between them, that every new page starts with.
QString DocumentHeader(const QDate& date, const QString& ownerName);

// Whether a page's Windows-1252 is only assumed, nothing in its file saying otherwise: the text
// of a Windows-1252 file that is plain ASCII. A file with other bytes was read as Windows-1252
// because they were not UTF-8, and keeps it.
bool IsAssumedEncoding(QStringView text, platform::Encoding encoding);
// The encoding a page is saved in: UTF-8 without a BOM for a page whose Windows-1252 is only
// assumed (a new page, or one read from plain ASCII) and whose first 1024 characters declare a
// UTF-8 charset in a META tag, so that what the page declares is what it holds; else encoding.
platform::Encoding EncodingToSave(QStringView text, platform::Encoding encoding, bool assumed);

// The same for a page still to be decoded: a plain ASCII file read as Windows-1252.
bool IsAssumedEncoding(const platform::DocumentDecoder& page);

// Reads the page file at resolved (a path ResolvePath gave) whole, ready to be decoded piece by
// piece; false with the reason when it cannot be read. stamp receives what the file was as it was
// read.
bool ReadPage(const QString& resolved, platform::DocumentDecoder& page, QString* error,
              platform::FileStamp* stamp = nullptr);
// Writes the page file at resolved atomically, encoding it piece by piece into the file, with one line break
// added only when the text does not already end with one; false with the reason when it cannot
// be written. stamp receives what the file is once written.
bool WritePage(const QString& resolved, const QString& text, platform::Encoding encoding,
               platform::LineEnd lineEnd, QString* error, platform::FileStamp* stamp = nullptr);
