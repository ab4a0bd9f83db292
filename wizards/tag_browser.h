// The tag browser "Tag Browser (All Tags)": HTML tags picked from a long indented list, read from
// the home folder's two tag files, and put one after another at the caret of the active page.
#pragma once

#include "documents/documents.h"
#include "platform/buttons.h"
#include "platform/forms.h"
#include "platform/text_codec.h"

#include <QByteArray>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QListView>
#include <QString>
#include <QTimer>

#include <optional>

class QAbstractListModel;

inline const QString kTagListFileName = QStringLiteral("DEFAULT.TAG");
inline const QString kOtherTagsFileName = QStringLiteral("OTHER.TAG");
inline const QString kOtherTagsHeading = QStringLiteral(":Other Tags");

// The most characters of an entry that its row shows: a row is one line a few hundred characters
// wide at most, and laying out an entry of millions would hold the window on every paint. OK
// still inserts the whole entry.
inline constexpr qsizetype kShownEntryLength = 300;

// A line of the tag list file as the list shows it: each dash before the line's first character that
// is neither a dash nor a blank becomes five blanks, so that leading dashes indent; every other
// character, later dashes included ("<!-- -->", "HTTP-EQUIV"), stays as it is.
QString TagListEntry(const QString& line);

// The tag browser's whole list, read from the two tag files a slice at a time so that files of any
// size list without holding the window: the tag list file's entries in file order, one a line,
// the empty line included and comment lines (first character "#") passed over; then the heading
// ":Other Tags" and, of each record of three comma-separated items of the other tags file, the
// second after five blanks (a last record of fewer than three items is not listed). A missing or
// empty tag list file gives nothing at all, and a missing other tags file gives the tag list's
// entries alone. The files' bytes are kept as read and an entry is decoded when it is asked for,
// so the list costs little more memory than the files.
class TagList final
{
public:
    // The files of the home folder, not read yet.
    explicit TagList(const QString& homePath);
    // The files' contents given (nullopt: the file cannot be read), for tests and fuzzers.
    TagList(std::optional<QByteArray> tagList, std::optional<QByteArray> otherTags);

    // Reads on until about budget bytes more have been gone through, a file's reading being one
    // step of its size; true once both files are read to their end.
    bool ReadSome(qsizetype budget);
    bool AtEnd() const { return m_step == Step::Done; }

    // The entries read so far.
    qsizetype Count() const;
    // The entry whole, as OK takes it.
    QString Entry(qsizetype row) const;
    // Its first kShownEntryLength characters at most, as its row shows them.
    QString ShownEntry(qsizetype row) const;

private:
    enum class Step
    {
        ReadTagList,
        DetectTagList,
        ListTagLines,
        ReadOtherTags,
        DetectOtherTags,
        ListOtherTags,
        Done,
    };

    // One file: its bytes as read (a UTF-16 file re-encoded as UTF-8), the encoding they decode
    // in, and how far they are read.
    struct Source
    {
        std::optional<QByteArray> given;
        QByteArray bytes;
        platform::Encoding encoding = platform::Encoding::Windows1252;
        qsizetype pos = 0;
    };

    // Where an entry's text lies in its file's bytes.
    struct Span
    {
        qsizetype start;
        qsizetype length;
    };

    bool ReadSource(Source& source, const QString& fileName);
    void Detect(Source& source);
    qsizetype ListTagLines(qsizetype budget);
    qsizetype ListOtherTags(qsizetype budget);
    bool ReadItem(Span& item);
    QString Decode(const Source& source, Span span, qsizetype limit) const;

    QString m_homePath;
    Step m_step = Step::ReadTagList;
    Source m_tagList;
    Source m_otherTags;
    bool m_hasHeading = false;
    int m_itemInRecord = 0; // items of the current record of the other tags file read so far
    Span m_recordTag = {0, 0};
    QList<Span> m_tagLines;
    QList<Span> m_otherTagItems;
};

// What OK puts in place of the page's selection for an entry: the entry without its leading and
// trailing blanks, then one blank. Nothing for a heading (first character ":").
std::optional<QString> InsertedTag(const QString& entry);

class Form3 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form3(Documents& documents, QWidget* parent = nullptr);

    // Whether the list is still being filled from the tag files.
    bool isFilling() const { return m_fill.isActive(); }

    QLabel* const SSPanel1;                  // heading across the top
    QFrame* const SSPanel2;                  // frame of the list
    QListView* const List1;                  // the tag list, a row per entry
    platform::CommandButton* const Command1; // OK: inserts the selected entry
    platform::CommandButton* const Command2; // Cancel: hides the browser

private:
    void placeControls();
    void connectHandlers();
    void LoadTagList();
    void FillSlice();
    void InsertSelectedTag();
    void CancelTagBrowser();

    Documents& m_documents;
    TagList m_tags;
    QAbstractListModel* m_model;
    QTimer m_fill;
};
