/*
 * Fills a list with HTML tags read from two text files and puts the chosen one in place of the
 * active page's selection. The files are read once, when the form is built, and the list's display
 * text is the only record kept: indentation and headings are part of that text, and InsertedTag
 * has to strip or recognise them again. OK leaves the dialog open, so several tags can be inserted
 * in turn.
 */
#include "wizards/tag_browser.h"

#include "documents/shared_state.h"

#include <QFont>

namespace {

// One indent step for both files' entries. InsertedTag removes it again by trimming blanks, so it
// must consist of blanks only.
const QString kIndent = QStringLiteral("     "); // five blanks

constexpr QChar kDash = u'-';
constexpr QChar kBlank = u' ';

// The list's fixed-pitch face, so that the indents line up.
QFont ListFont()
{
    QFont font;
    // Families are tried in order; the style hint below steers the choice when neither is
    // installed.
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(8.25);
    return font;
}

} // namespace

// The leading run is measured first, then rewritten. "- -B" has a run of three characters with two
// dashes and becomes five blanks, the one blank, five blanks and "B", 12 characters in all.
QString TagListEntry(const QString& line)
{
    qsizetype lead = 0;
    qsizetype dashes = 0;
    for (; lead < line.size() && (line.at(lead) == kDash || line.at(lead) == kBlank); ++lead)
        dashes += line.at(lead) == kDash;
    if (dashes == 0)
        return line;
    QString entry;
    // The exact final length, as each dash grows from one character to five: 4 + 2 * 4 = 12 for "-
    // -B".
    entry.reserve(line.size() + dashes * (kIndent.size() - 1));
    for (qsizetype i = 0; i < lead; ++i) {
        if (line.at(i) == kDash)
            entry += kIndent;
        else
            entry += kBlank;
    }
    entry += QStringView(line).mid(lead);
    return entry;
}

QStringList ReadTagList(platform::TextFileReader& reader)
{
    QStringList entries;
    QString line;
    while (reader.LineInput(line)) {
        // Tested on the line as read, so a "#" after a dash or a blank does not make a comment.
        if (!line.startsWith(u'#'))
            entries << TagListEntry(line);
    }
    return entries;
}

QStringList ReadOtherTags(platform::TextFileReader& reader)
{
    QStringList tags;
    QString name, tag, note;
    // The items are read in file order and && stops at the first failure, so an incomplete record
    // ends the loop before its tag is added. The name and note are read only to move past them.
    while (reader.InputItem(name) && reader.InputItem(tag) && reader.InputItem(note))
        tags << kIndent + tag;
    return tags;
}

QStringList LoadTagEntries(const QString& homePath)
{
    platform::TextFileReader tagList;
    // Being at the end right after opening means an empty file. A file of comment lines alone is
    // not empty, and its list still goes on to the other tags.
    if (!tagList.Open(homePath + u'\\' + kTagListFileName) || tagList.AtEnd())
        return {};
    QStringList entries = ReadTagList(tagList);
    platform::TextFileReader otherTags;
    if (!otherTags.Open(homePath + u'\\' + kOtherTagsFileName))
        return entries;
    entries << kOtherTagsHeading << ReadOtherTags(otherTags);
    return entries;
}

std::optional<QString> InsertedTag(const QString& entry)
{
    if (entry.startsWith(u':'))
        return std::nullopt;
    // Only blanks are trimmed, so a tab would stay. An entry that is empty or all blanks ends with
    // first equal to end and gives the single blank.
    qsizetype first = 0;
    qsizetype end = entry.size();
    while (first < end && entry.at(first) == kBlank)
        ++first;
    while (end > first && entry.at(end - 1) == kBlank)
        --end;
    return entry.mid(first, end - first) + kBlank;
}

// The list is loaded here, so the shared home path must be set before the form is created.
Form3::Form3(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Tag Browser (All Tags)"), {3030, 2805, 6870, 4665}, parent,
                     platform::Form::Border::Sizable),
      SSPanel1(new QLabel(QStringLiteral("The tag browser allows you to select from various catergories of "
                                         "HTML 1, 2 and 3 tags."),
                          this)),
      SSPanel2(new QFrame(this)), List1(new QListWidget(SSPanel2)),
      Command1(new platform::CommandButton(QStringLiteral("&OK"), this)),
      Command2(new platform::CommandButton(QStringLiteral("&Cancel"), this)), m_documents(documents)
{
    placeControls();
    connectHandlers();
    LoadTagList();
}

void Form3::placeControls()
{
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setAlignment(Qt::AlignCenter);
    platform::PlaceTwips(SSPanel1, 60, 60, 6735, 375);
    SSPanel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    platform::PlaceTwips(SSPanel2, 60, 480, 6735, 3435);
    List1->setFont(ListFont());
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is one line of one font: the list then lays out thousands of them at once.
    List1->setUniformItemSizes(true);
    platform::PlaceTwips(List1, 120, 120, 6495, 3210);
    platform::PlaceTwips(Command1, 4920, 4200, 675, 375);
    platform::PlaceTwips(Command2, 5700, 4200, 1095, 375);
}

void Form3::connectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &Form3::InsertSelectedTag);
    connect(Command2, &QPushButton::clicked, this, &Form3::CancelTagBrowser);
}

void Form3::LoadTagList()
{
    List1->addItems(LoadTagEntries(Shared().HomePath));
}

void Form3::InsertSelectedTag()
{
    // Only an entry the user selected counts: the row the list makes current when it takes the
    // focus is not selected, and then the entry is empty.
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    const QString entry = selected.isEmpty() ? QString() : selected.first()->text();
    // With nothing selected the empty entry is no heading, so a single blank replaces the page's
    // selection; a heading leaves the page alone.
    if (const std::optional<QString> tag = InsertedTag(entry))
        m_documents.replaceSelection(*tag);
}

void Form3::CancelTagBrowser()
{
    hide();
}
