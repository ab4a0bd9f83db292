#include "platform/text_box.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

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

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::Change);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &MultiLineTextBox::keepCaretLineLayout);
    connect(document(), &QTextDocument::contentsChanged, this, &MultiLineTextBox::keepCaretLineLayout);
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

QString MultiLineTextBox::Text() const
{
    // toPlainText would turn a no-break space into a blank; the raw text keeps every character
    // and holds the block separator where the page has a line break.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

int MultiLineTextBox::Length() const
{
    return document()->characterCount() - 1;
}

void MultiLineTextBox::SetText(const QString& text)
{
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
