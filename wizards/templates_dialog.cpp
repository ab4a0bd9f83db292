#include "wizards/templates_dialog.h"

#include "documents/shared_state.h"
#include "platform/look.h"
#include "platform/prompts.h"
#include "platform/text_codec.h"
#include "platform/values.h"

namespace {

const QString kTemplatesFile = QStringLiteral("\\DEFAULT.TEM");
// The same file: names match without regard to case.
const QString kTemplatesFileLower = QStringLiteral("\\default.tem");

const QString kEntryMarker = QStringLiteral("[?]");
const QString kEndMarker = QStringLiteral("[\\]");
const QString kRecallMarker = QStringLiteral("[v]");
// Places counted from a field's first character.
constexpr qsizetype kNumberOffset = 4;
// In "[?] 05 Name" the marker takes places 0 to 2, the number 4 and 5, and the prompt starts at 7.
// A recall field has no end marker, so its length is fixed: "[v] 05" is six characters.
constexpr qsizetype kPromptOffset = 7;
constexpr qsizetype kRecallLength = 6;

bool IsNameLine(const QString& line)
{
    return line.startsWith(QLatin1Char('\\'));
}

// The field number written in the two characters at place at.
double FieldNumber(const QString& line, qsizetype at)
{
    // Asking for characters beyond the line's end gives a shorter or empty text, so a field cut
    // off by the end of the line does no harm here.
    return platform::RoundHalfEven(platform::Val(line.mid(at, 2)));
}

// Guards the index into the 100 answers and must be asked before the number is converted to one.
// Two characters can also spell a negative number such as "-5", which is refused.
bool IsStoredNumber(double number)
{
    return number >= 0 && number <= 99;
}

QLabel* Panel(const char* caption, QWidget* parent)
{
    QLabel* panel = platform::RaisedPanel(QString::fromLatin1(caption), parent);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

// What the dialog keeps of a name or a description: a list row and the description's label show a
// few hundred characters, and laying out millions would hold the window at each paint.
QString ShownText(const QString& text, qsizetype length)
{
    return text.size() > length ? text.left(length) : text;
}

// Opens file on the part of the templates file that is used: its lines from the first up to and
// including the one that ends says ends it (given each line's bytes in order), or all of them. The
// whole file is read, since its encoding depends on all of it, but only the part used is
// decoded, which is most of a large file's cost. A UTF-16 file is decoded whole.
bool OpenUsedPart(platform::TextFileReader& file, const QString& path,
                  const std::function<bool(QByteArrayView line)>& ends)
{
    QByteArray bytes;
    if (!platform::ReadWholeFile(path, bytes))
        return false;
    const platform::Encoding encoding = platform::DetectEncoding(bytes);
    if (encoding == platform::Encoding::Utf16Le || encoding == platform::Encoding::Utf16Be) {
        file.OpenText(platform::DecodeBytes(bytes));
        return true;
    }
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    const qsizetype start = encoding == platform::Encoding::Utf8Bom ? 3 : 0;
    qsizetype pos = start;
    while (pos < bytes.size()) {
        qsizetype end = pos;
        while (end < bytes.size() && !isLineEnd(bytes.at(end)))
            ++end;
        const QByteArrayView line = QByteArrayView(bytes).sliced(pos, end - pos);
        // Past the line end: CR LF, LF or a lone CR, as lines are read.
        if (end < bytes.size() && bytes.at(end) == '\r')
            ++end;
        if (end < bytes.size() && bytes.at(end) == '\n')
            ++end;
        pos = end;
        if (ends(line))
            break;
    }
    file.OpenText(platform::DecodeBytes(QByteArrayView(bytes).sliced(start, pos - start), encoding));
    return true;
}

} // namespace

QList<TemplateEntry> ReadTemplateList(platform::TextFileReader& file)
{
    QList<TemplateEntry> templates;
    qint32 c = 0;
    QString line;
    while (file.LineInput(line)) {
        ++c;
        if (!IsNameLine(line))
            continue;
        TemplateEntry entry;
        entry.Name = line.mid(1);
        entry.StartLine = c + 2;
        if (file.LineInput(entry.Description))
            ++c;
        templates << entry;
        // Nothing after the last listed template's description is used.
        if (templates.size() == kMaxTemplates)
            break;
    }
    return templates;
}

// For "Hi [?] 05 Name?[\]!" the field starts at 3, its number at 7 and its prompt at 10. The
// answer "Ann" is stored under 5 and the line becomes "Hi Ann!".
QString FillTemplateLine(const QString& line, TemplateAnswers& answers,
                         const std::function<QString(const QString& prompt)>& ask)
{
    QString filled = line;
    const qsizetype entry = filled.indexOf(kEntryMarker);
    if (entry >= 0) {
        const qsizetype end = filled.indexOf(kEndMarker, entry + kPromptOffset);
        if (end >= 0) {
            const double number = FieldNumber(filled, entry + kNumberOffset);
            // The question is asked whatever the number is; one outside the range only keeps the
            // answer from being stored.
            const QString answer = ask(filled.mid(entry + kPromptOffset, end - entry - kPromptOffset));
            if (IsStoredNumber(number))
                answers[std::size_t(number)] = answer;
            filled = filled.left(entry) + answer + filled.mid(end + kEndMarker.size());
        }
    }
    // Searched in the text already filled, so a recall field can repeat an answer given earlier in
    // the same line. A marker typed as part of an answer is found here too.
    const qsizetype recall = filled.indexOf(kRecallMarker);
    if (recall >= 0) {
        const double number = FieldNumber(filled, recall + kNumberOffset);
        const QString stored = IsStoredNumber(number) ? answers[std::size_t(number)] : QString();
        filled = filled.left(recall) + stored + filled.mid(recall + kRecallLength);
    }
    return filled;
}

Form11::Form11(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Templates"), {2430, 2115, 6930, 4140}, parent,
                     platform::Form::Border::Sizable),
      SSPanel1(Panel("Please select a template to use as the basis for your HTML document", this)),
      List1(new QListWidget(this)), SSPanel2(Panel("Description:", this)),
      Label1(
          new QLabel(QStringLiteral("Select a template and the description of it will appear here."), this)),
      Command1(new platform::CommandButton(QStringLiteral("&OK"), this)),
      Command2(new platform::CommandButton(QStringLiteral("&Cancel"), this)), m_documents(documents)
{
    placeControls();
    connectHandlers();
    LoadTemplateList();
}

void Form11::placeControls()
{
    List1->setSortingEnabled(false);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // At most 500 rows, each one line of one font.
    List1->setUniformItemSizes(true);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    platform::SetFaceColour(Label1, Qt::white);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    platform::PlaceControls({
        {SSPanel1, 60, 60, 6855, 375},
        {List1, 60, 480, 3795, 2790},
        {SSPanel2, 3960, 480, 2955, 255},
        {Label1, 3960, 780, 2955, 2475},
        {Command1, 4800, 3420, 855, 495},
        {Command2, 5760, 3420, 1035, 495},
    });
}

void Form11::connectHandlers()
{
    connect(List1, &QListWidget::itemSelectionChanged, this, &Form11::ShowTemplateDescription);
    connect(Command1, &QPushButton::clicked, this, &Form11::ApplyTemplate);
    connect(Command2, &QPushButton::clicked, this, &Form11::CancelTemplates);
}

void Form11::LoadTemplateList()
{
    SharedState& state = Shared();
    // The list ends with the 500th template's description, the line after its name line.
    int names = 0;
    bool description = false;
    const auto lastListed = [&](QByteArrayView line) {
        if (description) {
            description = false;
            return names == kMaxTemplates;
        }
        description = line.startsWith('\\');
        names += description;
        return false;
    };
    platform::TextFileReader file;
    if (!OpenUsedPart(file, state.HomePath + kTemplatesFile, lastListed))
        return;
    const QList<TemplateEntry> templates = ReadTemplateList(file);
    for (qsizetype i = 0; i < templates.size(); ++i) {
        const TemplateEntry& entry = templates.at(i);
        List1->addItem(ShownText(entry.Name, kShownNameLength));
        state.TemplateDescriptions[std::size_t(i + 1)] =
            ShownText(entry.Description, kShownDescriptionLength);
        state.TemplateStartLines[std::size_t(i + 1)] = entry.StartLine;
    }
}

int Form11::SelectedTemplate() const
{
    // The row the list makes current when it takes the focus is not selected, and counts as none.
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    return selected.isEmpty() ? 0 : List1->row(selected.first()) + 1;
}

void Form11::ShowTemplateDescription()
{
    // A selection cleared by the user leaves the last description shown.
    if (const int n = SelectedTemplate())
        Label1->setText(Shared().TemplateDescriptions[std::size_t(n)]);
}

void Form11::ApplyTemplate()
{
    SharedState& state = Shared();
    const int n = SelectedTemplate();
    const qint32 skip = n ? state.TemplateStartLines[std::size_t(n)] : 0;
    // The body ends with the next name line, which is read too.
    qint32 read = 0;
    const auto bodyEnd = [&](QByteArrayView line) { return read++ >= skip && line.startsWith('\\'); };
    // A file that cannot be opened reads as one that has no lines.
    platform::TextFileReader file;
    OpenUsedPart(file, state.HomePath + kTemplatesFileLower, bodyEnd);
    QString dropped;
    for (qint32 i = 0; i < skip && file.LineInput(dropped); ++i) {
    }
    const auto ask = [&state](const QString& prompt) {
        return platform::InputBox(kTemplateEntryPrompt + state.CrLf + state.CrLf + prompt,
                                  kTemplateEntryTitle);
    };
    for (;;) {
        QString line; // empty when the file has no line left
        file.LineInput(line);
        // The next template's name line ends the body; a body line stays one whatever its answers
        // begin with.
        const bool nameLine = IsNameLine(line);
        const QString filled = FillTemplateLine(line, state.TemplateValues, ask);
        if (!nameLine)
            m_documents.appendText(filled + state.CrLf);
        if (nameLine || file.AtEnd())
            break;
    }
    hide();
}

void Form11::CancelTemplates()
{
    hide();
}
