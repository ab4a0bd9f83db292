// The tag browser "Tag Browser (All Tags)": HTML tags picked from a long indented list, read from
// the home folder's two tag files, and put one after another at the caret of the active page.
#pragma once

#include "documents/documents.h"
#include "platform/buttons.h"
#include "platform/forms.h"
#include "platform/text_file.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include <optional>

inline const QString kTagListFileName = QStringLiteral("DEFAULT.TAG");
inline const QString kOtherTagsFileName = QStringLiteral("OTHER.TAG");
inline const QString kOtherTagsHeading = QStringLiteral(":Other Tags");

// A line of the tag list file as the list shows it: each dash before the line's first character that
// is neither a dash nor a blank becomes five blanks, so that leading dashes indent; every other
// character, later dashes included ("<!-- -->", "HTTP-EQUIV"), stays as it is.
QString TagListEntry(const QString& line);

// The tag list file's entries in file order, one a line, the empty line included; comment lines
// (first character "#") are passed over.
QStringList ReadTagList(platform::TextFileReader& reader);

// The other tags file's tags in file order: of each record of three comma-separated items, the
// second, after five blanks. A last record of fewer than three items is not listed.
QStringList ReadOtherTags(platform::TextFileReader& reader);

// The whole list from the two files in the home folder: the tag list's entries, then the heading
// ":Other Tags" and the other tags. A missing or empty tag list file gives nothing at all, and a
// missing other tags file gives the tag list's entries alone.
QStringList LoadTagEntries(const QString& homePath);

// What OK puts in place of the page's selection for an entry: the entry without its leading and
// trailing blanks, then one blank. Nothing for a heading (first character ":").
std::optional<QString> InsertedTag(const QString& entry);

class Form3 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form3(Documents& documents, QWidget* parent = nullptr);

    QLabel* const SSPanel1;   // heading
    QFrame* const SSPanel2;   // frame of the list
    QListWidget* const List1; // the tag list
    platform::CommandButton* const Command1;
    platform::CommandButton* const Command2;

private:
    void placeControls();
    void connectHandlers();
    void LoadTagList();
    void InsertSelectedTag();
    void CancelTagBrowser();

    Documents& m_documents;
};
