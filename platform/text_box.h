// Text boxes with the members the windows use. Inside a text box a line break is one '\n'; an assigned
// CR LF or lone CR becomes one, so Text, SelStart and SelLength agree and cost no conversion.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

namespace platform {

// CR LF and lone CR as '\n'.
QString ToTextBoxLineBreaks(const QString& text);

// The multi-line text box with a vertical scroll bar; long lines wrap at its right edge.
class MultiLineTextBox final : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);

    QString Text() const;
    // Replaces the whole text and leaves the caret at 0 with nothing selected. When the new text
    // is the old one plus a suffix, only the suffix is appended.
    void SetText(const QString& text);
    // The same as assigning the old text followed by text (caret at 0, nothing selected, one
    // change event, no undo), at the cost of text alone.
    void appendText(const QString& text);
    QString SelText() const;
    // Replaces the selection (or inserts at the caret) and leaves the caret after the new text.
    void SetSelText(const QString& text);
    int SelStart() const;
    void SetSelStart(int start); // moves the caret, nothing selected
    int SelLength() const;
    void SetSelLength(int length); // selects from SelStart
    int Length() const;

    QString FontName() const { return font().family(); }
    void SetFontName(const QString& name);
    // The size set, which the box shows up to kLargestShownFontSize points.
    int FontSize() const { return m_fontSize > 0 ? m_fontSize : qRound(font().pointSizeF()); }
    void SetFontSize(int points);
    bool FontBold() const { return font().bold(); }
    void SetFontBold(bool on);
    bool FontItalic() const { return font().italic(); }
    void SetFontItalic(bool on);
    bool FontUnderline() const { return font().underline(); }
    void SetFontUnderline(bool on);

signals:
    // Once per assignment of Text or SelText and once per edit by the user, synchronously.
    void Change();

protected:
    // The one way in for the clipboard (every paste key and the middle click) and for drops: the
    // data's plain text in place of the selection, its line breaks as one character each. Data
    // without text inserts nothing.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The line that holds the caret keeps its layout: the caret's blink repaints it, and a
    // layout thrown away after each paint is made again from the whole line, which for a page of
    // one long line is work in proportion to the page, twice a second.
    void keepCaretLineLayout();

    int m_caretLine = -1; // the number of the line whose layout is kept
    int m_fontSize = 0;   // 0 until SetFontSize
};

// The largest font size a text box shows, that of Qt's font dialog; a larger one set (from a
// settings file written by hand) is kept as FontSize but shown at this size.
inline constexpr int kLargestShownFontSize = 512;

// The single-line text box.
class TextBox final : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }
    QString SelText() const { return selectedText(); }
    void SetSelText(const QString& text) { insert(text); }
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);

signals:
    void Change();
};

} // namespace platform
