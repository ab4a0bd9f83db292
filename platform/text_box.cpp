#include "platform/text_box.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

QString ToTextBoxLineBreaks(const QString& text)
{
    qsizetype cr = text.indexOf(QLatin1Char('\r'));
    if (cr < 0)
        return text;
    // One pass copying the runs between CRs: QString::replace with a shorter text is several times
    // slower, which showed on a pasted 10 MB page.
    const QChar* const data = text.constData();
    const qsizetype size = text.size();
    QString result(size, Qt::Uninitialized);
    QChar* out = result.data();
    qsizetype from = 0;
    while (cr >= 0) {
        out = std::copy(data + from, data + cr, out);
        *out++ = QLatin1Char('\n');
        from = cr + 1;
        if (from < size && data[from] == QLatin1Char('\n'))
            ++from;
        cr = text.indexOf(QLatin1Char('\r'), from);
    }
    out = std::copy(data + from, data + size, out);
    result.truncate(out - result.constData());
    return result;
}

namespace {

LoadSlicing& Slicing()
{
    static LoadSlicing slicing;
    return slicing;
}

// The box's layout of its lines, each wrapped at the box's width. It lays out every line itself:
// the plain text layout it builds on keeps the width of the widest line, and when that line
// narrows it measures every line of the page again (and makes a layout object for each), a
// stall in proportion to the page on a key in that one line. The box never shows a horizontal
// scroll bar, so the widest line's width is not needed at all.
class WrappedLinesLayout final : public QPlainTextDocumentLayout
{
public:
    explicit WrappedLinesLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

    QRectF blockBoundingRect(const QTextBlock& block) const override
    {
        if (block.isValid() && block.layout()->lineCount() == 0)
            const_cast<WrappedLinesLayout*>(this)->layOut(block, false);
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        QTextDocument* doc = document();
        const QTextBlock first = doc->findBlock(from);
        const QTextBlock last = doc->findBlock(std::max(0, from + charsRemoved + charsAdded - 1));
        // An edit within one line: that line laid out again, the rest left as it is.
        if (first == last && doc->blockCount() == m_blockCount && first.isValid() && first.length() > 0) {
            // The edit has usually thrown the line's layout away already; its number of lines
            // then tells whether the lines below move, without laying a long line out twice.
            const bool laidOut = first.layout()->lineCount() > 0;
            const int oldLines = first.lineCount();
            const qreal oldHeight = laidOut ? blockBoundingRect(first).height() : 0;
            layOut(first, true);
            const bool sameHeight =
                laidOut ? blockBoundingRect(first).height() == oldHeight : first.lineCount() == oldLines;
            if (sameHeight)
                emit updateBlock(first);
            else
                emit update(QRectF(0., -doc->documentMargin(), 1e9, 1e9));
            return;
        }
        m_blockCount = doc->blockCount();
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }

private:
    // Lays the line out at the width the box gives its text. A change of its number of lines
    // changes the scroll bar's range: told at once after an edit, and from the event loop when
    // the line is laid out for a paint or a scroll bar's measure.
    void layOut(const QTextBlock& block, bool edited)
    {
        QTextDocument* doc = document();
        const qreal margin = doc->documentMargin();
        const QTextOption option = doc->defaultTextOption();
        qreal width = frameBoundingRect(nullptr).width();
        if (width <= 0)
            width = qreal(INT_MAX);
        width -= 2 * margin;
        if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
            width -= QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
        QTextLayout* layout = block.layout();
        layout->setTextOption(option);
        layout->beginLayout();
        qreal y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            line.setPosition(QPointF(margin, y));
            y += line.height();
            if (line.leading() < 0)
                y += std::ceil(line.leading());
        }
        layout->endLayout();
        const int before = doc->lineCount();
        const_cast<QTextBlock&>(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
        if (doc->lineCount() == before)
            return;
        if (edited) {
            emit documentSizeChanged(documentSize());
        } else if (!m_sizeChangePosted) {
            m_sizeChangePosted = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_sizeChangePosted = false;
                    emit documentSizeChanged(documentSize());
                },
                Qt::QueuedConnection);
        }
    }

    int m_blockCount = 1; // the number of lines when the plain text layout last saw a change
    bool m_sizeChangePosted = false;
};

} // namespace

void SetLoadSlicing(const LoadSlicing& slicing)
{
    Slicing() = slicing;
}

LoadSlicing CurrentLoadSlicing()
{
    return Slicing();
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* doc = new QTextDocument(this);
    doc->setDocumentLayout(new WrappedLinesLayout(doc));
    doc->documentLayout()->setPaintDevice(viewport());
    doc->setDefaultFont(font());
    setDocument(doc);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_appendingLoad)
            emit Change();
    });
    // A zero-time timer runs once the posted work, paints included, is done: each slice follows
    // the paint of the one before it.
    m_loadTimer.setInterval(0);
    connect(&m_loadTimer, &QTimer::timeout, this, &MultiLineTextBox::loadSlice);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &MultiLineTextBox::keepCaretLineLayout);
    connect(document(), &QTextDocument::contentsChanged, this, &MultiLineTextBox::keepCaretLineLayout);
}

MultiLineTextBox::~MultiLineTextBox()
{
    if (m_nextPiece)
        emit loadEnded();
}

void MultiLineTextBox::keepCaretLineLayout()
{
    // Known by number, which stays safe to look up when an edit removes the line.
    const QTextBlock line = textCursor().block();
    if (line.blockNumber() != m_caretLine) {
        const QTextBlock left = document()->findBlockByNumber(m_caretLine);
        if (left.isValid())
            left.layout()->setCacheEnabled(false);
        m_caretLine = line.blockNumber();
    }
    if (line.isValid())
        line.layout()->setCacheEnabled(true);
}

void MultiLineTextBox::loadText(DocumentDecoder page)
{
    const qsizetype length = page.remaining();
    startLoading([page = std::move(page)](qsizetype wanted) mutable { return page.Next(wanted); }, length);
}

void MultiLineTextBox::startLoading(std::function<QString(qsizetype)> nextPiece, qsizetype length)
{
    dropLoading();
    const QString first = nextPiece(Slicing().firstChars);
    if (first.size() >= length) {
        SetText(first);
        return;
    }
    setPlainText(first); // the assignment's one change event
    document()->setUndoRedoEnabled(false);
    m_nextPiece = std::move(nextPiece);
    m_loadRemaining = length - first.size();
    m_charsPerMs = 0;
    m_loadTimer.start();
}

void MultiLineTextBox::loadSlice()
{
    if (!isLoading()) {
        dropLoading();
        return;
    }
    const LoadSlicing slicing = Slicing();
    qsizetype wanted = slicing.sliceChars;
    if (wanted <= 0) {
        wanted = m_charsPerMs > 0 ? qsizetype(m_charsPerMs * slicing.sliceMilliseconds) : slicing.firstChars;
    }
    QElapsedTimer clock;
    clock.start();
    const qsizetype appended = appendLoaded(wanted);
    const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
    if (milliseconds > 0)
        m_charsPerMs = double(appended) / milliseconds;
    if (!isLoading())
        dropLoading();
}

qsizetype MultiLineTextBox::appendLoaded(qsizetype wanted)
{
    const QString piece = m_nextPiece(wanted);
    m_loadRemaining -= piece.size();
    if (piece.isEmpty())
        return 0;
    // The caret at the end of what is loaded would move along with the text appended there.
    const QTextCursor caret = textCursor();
    const int position = caret.position();
    const int anchor = caret.anchor();
    m_appendingLoad = true;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(piece);
    m_appendingLoad = false;
    if (textCursor().position() != position || textCursor().anchor() != anchor) {
        QTextCursor kept(document());
        kept.setPosition(anchor);
        kept.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(kept);
    }
    return piece.size();
}

void MultiLineTextBox::finishLoading()
{
    // In large pieces rather than one, so that the rest of a page is not held whole a second time.
    constexpr qsizetype kFinishingPiece = qsizetype(1) << 22;
    while (isLoading()) {
        if (appendLoaded(kFinishingPiece) == 0)
            break;
    }
    dropLoading();
}

void MultiLineTextBox::dropLoading()
{
    m_loadTimer.stop();
    if (!m_nextPiece)
        return;
    m_nextPiece = nullptr;
    m_loadRemaining = 0;
    // Undo starts at the text as it now stands.
    document()->setUndoRedoEnabled(true);
    emit loadEnded();
}

void MultiLineTextBox::loadUpTo(qint64 position)
{
    if (isLoading() && position >= document()->characterCount() - 1)
        finishLoading();
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event)
{
    finishLoading();
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    finishLoading();
    QPlainTextEdit::inputMethodEvent(event);
}

void MultiLineTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    finishLoading();
    QPlainTextEdit::contextMenuEvent(event);
}

QString MultiLineTextBox::Text() const
{
    // The text is the whole page's even while it loads.
    const_cast<MultiLineTextBox*>(this)->finishLoading();
    // toPlainText would turn a no-break space into a blank; the raw text keeps every character
    // and holds the block separator where the page has a line break.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

int MultiLineTextBox::Length() const
{
    return int(document()->characterCount() - 1 + m_loadRemaining);
}

void MultiLineTextBox::SetText(const QString& text)
{
    dropLoading();
    const QString converted = ToTextBoxLineBreaks(text);
    const int oldLength = Length();
    if (oldLength > 0 && converted.size() > oldLength && converted.startsWith(Text())) {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.beginEditBlock();
        cursor.insertText(converted.mid(oldLength));
        cursor.endEditBlock();
        // As after any assignment of the whole text: no undo back into the old text.
        document()->clearUndoRedoStacks();
        setTextCursor(QTextCursor(document()));
        return;
    }
    setPlainText(converted);
}

void MultiLineTextBox::appendText(const QString& text)
{
    finishLoading();
    if (Length() == 0) {
        setPlainText(ToTextBoxLineBreaks(text));
        return;
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    cursor.insertText(ToTextBoxLineBreaks(text));
    cursor.endEditBlock();
    // As after any assignment of the whole text: no undo back into the old text.
    document()->clearUndoRedoStacks();
    setTextCursor(QTextCursor(document()));
    if (text.isEmpty())
        emit Change(); // an assignment always raises the change event, even of the same text
}

QString MultiLineTextBox::SelText() const
{
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void MultiLineTextBox::SetSelText(const QString& text)
{
    // An edit made while a page loads could not be undone, and would be made into half a page.
    finishLoading();
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(ToTextBoxLineBreaks(text));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText();
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source)
{
    // Qt's own insertion fails on data that holds no format at all (an empty clipboard).
    if (isReadOnly() || !canInsertFromMimeData(source))
        return;
    SetSelText(source->text());
    ensureCursorVisible();
}

int MultiLineTextBox::SelStart() const
{
    return textCursor().selectionStart();
}

void MultiLineTextBox::SetSelStart(int start)
{
    loadUpTo(start);
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(start, 0, Length()));
    setTextCursor(cursor);
}

int MultiLineTextBox::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void MultiLineTextBox::SetSelLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    loadUpTo(qint64(start) + std::max(length, 0));
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + length, 0, Length()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

namespace {

// One member of the box's font changed, the others kept.
template <class Change> void ChangeFont(QWidget* box, Change change)
{
    QFont font = box->font();
    change(font);
    box->setFont(font);
}

} // namespace

void MultiLineTextBox::SetFontName(const QString& name)
{
    ChangeFont(this, [&name](QFont& f) { f.setFamily(name); });
}

void MultiLineTextBox::SetFontSize(int points)
{
    if (points <= 0)
        return;
    m_fontSize = points;
    const int shown = std::min(points, kLargestShownFontSize);
    ChangeFont(this, [shown](QFont& f) { f.setPointSize(shown); });
}

void MultiLineTextBox::SetFontBold(bool on)
{
    ChangeFont(this, [on](QFont& f) { f.setBold(on); });
}

void MultiLineTextBox::SetFontItalic(bool on)
{
    ChangeFont(this, [on](QFont& f) { f.setItalic(on); });
}

void MultiLineTextBox::SetFontUnderline(bool on)
{
    ChangeFont(this, [on](QFont& f) { f.setUnderline(on); });
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

int TextBox::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::SetSelStart(int start)
{
    setCursorPosition(std::clamp(start, 0, int(text().size())));
}

int TextBox::SelLength() const
{
    return hasSelectedText() ? selectionLength() : 0;
}

void TextBox::SetSelLength(int length)
{
    const int start = SelStart();
    setSelection(start, std::clamp(length, 0, int(text().size()) - start));
}

} // namespace platform
