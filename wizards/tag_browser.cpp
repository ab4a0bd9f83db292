#include "wizards/tag_browser.h"

#include "documents/shared_state.h"
#include "platform/look.h"
#include "platform/text_file.h"

#include <QAbstractListModel>
#include <QFont>

#include <algorithm>
#include <limits>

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

TagList::TagList(const QString& homePath) : m_homePath(homePath) {}

TagList::TagList(std::optional<QByteArray> tagList, std::optional<QByteArray> otherTags)
{
    m_tagList.given = std::move(tagList);
    m_otherTags.given = std::move(otherTags);
}

bool TagList::ReadSource(Source& source, const QString& fileName)
{
    if (source.given) {
        source.bytes = *source.given;
        source.given.reset();
        return true;
    }
    if (m_homePath.isNull())
        return false;
    return platform::ReadWholeFile(m_homePath + u'\\' + fileName, source.bytes);
}

void TagList::Detect(Source& source)
{
    source.encoding = platform::DetectEncoding(source.bytes);
    switch (source.encoding) {
    case platform::Encoding::Utf8Bom:
        source.pos = 3;
        break;
    case platform::Encoding::Utf16Le:
    case platform::Encoding::Utf16Be:
        // The lines and items are found in 8-bit bytes: a UTF-16 file is read as the same text in
        // UTF-8.
        source.bytes = platform::DecodeBytes(source.bytes).toUtf8();
        source.encoding = platform::Encoding::Utf8;
        break;
    default:
        break;
    }
}

namespace {

bool IsLineEndByte(char c)
{
    return c == '\r' || c == '\n';
}

bool IsBlankByte(char c)
{
    return c == ' ' || c == '\t';
}

// Past the line end at pos: CR LF, LF or a lone CR.
qsizetype SkipLineEnd(const QByteArray& bytes, qsizetype pos)
{
    if (pos < bytes.size() && bytes.at(pos) == '\r')
        ++pos;
    if (pos < bytes.size() && bytes.at(pos) == '\n')
        ++pos;
    return pos;
}

qsizetype FindLineEnd(const QByteArray& bytes, qsizetype pos)
{
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    while (pos < size && !IsLineEndByte(data[pos]))
        ++pos;
    return pos;
}

} // namespace

qsizetype TagList::ListTagLines(qsizetype budget)
{
    const QByteArray& bytes = m_tagList.bytes;
    qsizetype& pos = m_tagList.pos;
    const qsizetype from = pos;
    while (pos < bytes.size() && pos - from < budget) {
        const qsizetype end = FindLineEnd(bytes, pos);
        if (end == pos || bytes.at(pos) != '#')
            m_tagLines.append({pos, end - pos});
        pos = SkipLineEnd(bytes, end);
    }
    return pos - from;
}

// One comma-separated item of the other tags file, as the data files' items are read: blanks
// before it skipped, a quoted item ends at its closing quote (what follows it up to the delimiter
// is dropped), any other item at a comma or the line end, its trailing blanks dropped. False at
// the end of the file.
bool TagList::ReadItem(Span& item)
{
    const QByteArray& bytes = m_otherTags.bytes;
    const qsizetype size = bytes.size();
    qsizetype& pos = m_otherTags.pos;
    while (pos < size && IsBlankByte(bytes.at(pos)))
        ++pos;
    if (pos >= size)
        return false;
    if (bytes.at(pos) == '"') {
        const qsizetype start = pos + 1;
        qsizetype end = start;
        while (end < size && bytes.at(end) != '"' && !IsLineEndByte(bytes.at(end)))
            ++end;
        item = {start, end - start};
        pos = end < size && bytes.at(end) == '"' ? end + 1 : end;
        while (pos < size && bytes.at(pos) != ',' && !IsLineEndByte(bytes.at(pos)))
            ++pos;
    } else {
        qsizetype end = pos;
        while (end < size && bytes.at(end) != ',' && !IsLineEndByte(bytes.at(end)))
            ++end;
        qsizetype last = end;
        while (last > pos && IsBlankByte(bytes.at(last - 1)))
            --last;
        item = {pos, last - pos};
        pos = end;
    }
    if (pos < size && bytes.at(pos) == ',')
        ++pos;
    else
        pos = SkipLineEnd(bytes, pos);
    return true;
}

qsizetype TagList::ListOtherTags(qsizetype budget)
{
    qsizetype& pos = m_otherTags.pos;
    const qsizetype from = pos;
    Span item = {0, 0};
    while (pos - from < budget && ReadItem(item)) {
        if (m_itemInRecord == 1)
            m_recordTag = item;
        if (++m_itemInRecord == 3) {
            m_otherTagItems.append(m_recordTag);
            m_itemInRecord = 0;
        }
    }
    return std::max<qsizetype>(pos - from, 1);
}

bool TagList::ReadSome(qsizetype budget)
{
    qsizetype spent = 0;
    while (m_step != Step::Done && spent < budget) {
        switch (m_step) {
        case Step::ReadTagList:
            // A tag list that cannot be read lists nothing, and the other tags are then not read.
            m_step = ReadSource(m_tagList, kTagListFileName) ? Step::DetectTagList : Step::Done;
            spent += m_tagList.bytes.size() + 1;
            break;
        case Step::DetectTagList:
            Detect(m_tagList);
            // Nothing but a byte order mark is an empty file too.
            m_step = m_tagList.pos < m_tagList.bytes.size() ? Step::ListTagLines : Step::Done;
            spent += m_tagList.bytes.size() + 1;
            break;
        case Step::ListTagLines:
            spent += ListTagLines(budget - spent);
            if (m_tagList.pos >= m_tagList.bytes.size())
                m_step = Step::ReadOtherTags;
            break;
        case Step::ReadOtherTags:
            m_hasHeading = ReadSource(m_otherTags, kOtherTagsFileName);
            m_step = m_hasHeading ? Step::DetectOtherTags : Step::Done;
            spent += m_otherTags.bytes.size() + 1;
            break;
        case Step::DetectOtherTags:
            Detect(m_otherTags);
            m_step = Step::ListOtherTags;
            spent += m_otherTags.bytes.size() + 1;
            break;
        case Step::ListOtherTags:
            spent += ListOtherTags(budget - spent);
            if (m_otherTags.pos >= m_otherTags.bytes.size())
                m_step = Step::Done;
            break;
        case Step::Done:
            break;
        }
    }
    return AtEnd();
}

qsizetype TagList::Count() const
{
    return m_tagLines.size() + (m_hasHeading ? 1 + m_otherTagItems.size() : 0);
}

QString TagList::Decode(const Source& source, Span span, qsizetype limit) const
{
    qsizetype length = std::min(span.length, limit);
    // A piece of a UTF-8 entry ends between two characters.
    if (length < span.length && source.encoding != platform::Encoding::Windows1252) {
        while (length > 0 && (uchar(source.bytes.at(span.start + length)) & 0xC0) == 0x80)
            --length;
    }
    return platform::DecodeBytes(QByteArrayView(source.bytes).sliced(span.start, length), source.encoding);
}

QString TagList::Entry(qsizetype row) const
{
    if (row < m_tagLines.size())
        return TagListEntry(Decode(m_tagList, m_tagLines.at(row), m_tagLines.at(row).length));
    row -= m_tagLines.size();
    if (row == 0)
        return kOtherTagsHeading;
    const Span item = m_otherTagItems.at(row - 1);
    return kIndent + Decode(m_otherTags, item, item.length);
}

QString TagList::ShownEntry(qsizetype row) const
{
    // A character is at most four bytes and the indent only widens, so that many bytes give at
    // least the characters shown.
    constexpr qsizetype kShownBytes = 4 * kShownEntryLength;
    if (row < m_tagLines.size())
        return TagListEntry(Decode(m_tagList, m_tagLines.at(row), kShownBytes)).left(kShownEntryLength);
    row -= m_tagLines.size();
    if (row == 0)
        return kOtherTagsHeading;
    return (kIndent + Decode(m_otherTags, m_otherTagItems.at(row - 1), kShownBytes)).left(kShownEntryLength);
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

namespace {

// The bytes of the tag files gone through in one turn of the event loop: a few milliseconds.
constexpr qsizetype kSliceBytes = 4 << 20;
// The rows the view lays out in one turn of the event loop: a few milliseconds.
constexpr int kLayoutBatch = 100000;

// The list's rows: the entries read so far, each shown as its row shows it.
class TagListModel final : public QAbstractListModel
{
public:
    TagListModel(const TagList& tags, QObject* parent) : QAbstractListModel(parent), m_tags(tags) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows)
            return QVariant();
        return m_tags.ShownEntry(index.row());
    }

    // Adds the rows of the entries read since the last call.
    void ShowNewEntries()
    {
        const int rows = int(std::min<qsizetype>(m_tags.Count(), std::numeric_limits<int>::max()));
        if (rows <= m_rows)
            return;
        beginInsertRows(QModelIndex(), m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    }

private:
    const TagList& m_tags;
    int m_rows = 0;
};

} // namespace

Form3::Form3(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Tag Browser (All Tags)"), {3030, 2805, 6870, 4665}, parent,
                     platform::Form::Border::Sizable),
      SSPanel1(platform::RaisedPanel(QStringLiteral("The tag browser allows you to select from various "
                                                    "catergories of HTML 1, 2 and 3 tags."),
                                     this)),
      SSPanel2(platform::RaisedPanel(this)), List1(new QListView(SSPanel2)),
      Command1(new platform::CommandButton(QStringLiteral("&OK"), this)),
      Command2(new platform::CommandButton(QStringLiteral("&Cancel"), this)), m_documents(documents),
      m_tags(Shared().HomePath), m_model(new TagListModel(m_tags, this))
{
    placeControls();
    connectHandlers();
    LoadTagList();
}

void Form3::placeControls()
{
    SSPanel1->setAlignment(Qt::AlignCenter);
    List1->setFont(ListFont());
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of one font, so rows need no measuring; and the view lays out its rows
    // a batch at a time between other events, so that millions of them never hold the window.
    List1->setUniformItemSizes(true);
    List1->setLayoutMode(QListView::Batched);
    List1->setBatchSize(kLayoutBatch);
    List1->setModel(m_model);
    platform::PlaceControls({
        {SSPanel1, 60, 60, 6735, 375},
        {SSPanel2, 60, 480, 6735, 3435},
        {List1, 120, 120, 6495, 3210}, // within SSPanel2
        {Command1, 4920, 4200, 675, 375},
        {Command2, 5700, 4200, 1095, 375},
    });
}

void Form3::connectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &Form3::InsertSelectedTag);
    connect(Command2, &QPushButton::clicked, this, &Form3::CancelTagBrowser);
    connect(&m_fill, &QTimer::timeout, this, &Form3::FillSlice);
}

void Form3::LoadTagList()
{
    // Small files list at once; the rest fills a slice at a time from the event loop, so the
    // window shows and answers while a large file is read.
    m_fill.setInterval(0);
    FillSlice();
    if (!m_tags.AtEnd())
        m_fill.start();
}

void Form3::FillSlice()
{
    m_tags.ReadSome(kSliceBytes);
    static_cast<TagListModel*>(m_model)->ShowNewEntries();
    if (m_tags.AtEnd())
        m_fill.stop();
}

void Form3::InsertSelectedTag()
{
    // Only an entry the user selected counts: the row the list makes current when it takes the
    // focus is not selected, and then the entry is empty.
    const QModelIndexList selected = List1->selectionModel()->selectedIndexes();
    const QString entry = selected.isEmpty() ? QString() : m_tags.Entry(selected.first().row());
    if (const std::optional<QString> tag = InsertedTag(entry))
        m_documents.replaceSelection(*tag);
}

void Form3::CancelTagBrowser()
{
    hide();
}
