// Text boxes with the members the windows use. Inside a text box a line break is one '\n'; an assigned
// CR LF or lone CR becomes one, so Text, SelStart and SelLength agree and cost no conversion.
#pragma once

#include "platform/text_codec.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <functional>

namespace platform {

// CR LF and lone CR as '\n'.
QString ToTextBoxLineBreaks(const QString& text);

// How a long text is put into a box by loadText: the characters shown at once, then the time each
// later slice may take from the event loop. A slice is cut after a line break, so a line is never
// appended in two parts. Tests make the slices small to act while a page is still loading.
struct LoadSlicing
{
    qsizetype firstChars = 64 * 1024;
    int sliceMilliseconds = 30;
    qsizetype sliceChars = 0; // a fixed number of characters a slice, in place of the time
};
// For the whole program; the default until set.
void SetLoadSlicing(const LoadSlicing& slicing);
LoadSlicing CurrentLoadSlicing();

// The multi-line text box with a vertical scroll bar; long lines wrap at its right edge.
class MultiLineTextBox final : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);
    ~MultiLineTextBox() override;

    // The whole text; a load still going on is finished first.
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
    // The whole text's length, the part still to load included.
    int Length() const;

    // The same as SetText of the page's text to every member of the box, but the text is decoded
    // a slice at a time as it goes in: a long page shows its first screenful at once and the rest
    // is appended from the event loop, so the window answers while it fills. Until the load ends,
    // every member and every user action that needs the text beyond what is shown (an edit, a key,
    // a paste or drop, a caret placed past the loaded part) finishes it first. The slices raise no
    // change event and leave no undo: undo starts at the whole text.
    void loadText(DocumentDecoder page);
    bool isLoading() const { return m_loadRemaining > 0; }
    // Appends what is left of a load now.
    void finishLoading();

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
    // A load by slices is over: the whole text is in the box, another text replaced it, or the
    // box is going.
    void loadEnded();

protected:
    // A key, an input method's text and the context menu's commands may need the whole text.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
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

    // Shows the first slice of a text of length characters that nextPiece gives piece by piece.
    void startLoading(std::function<QString(qsizetype wanted)> nextPiece, qsizetype length);
    // The next slice of a load, as many characters as fit in a slice's time.
    void loadSlice();
    // Appends the load's next piece of about wanted characters, as no edit of the user's: no
    // change event, the caret and selection where they were. The characters appended.
    qsizetype appendLoaded(qsizetype wanted);
    void dropLoading();
    // A caret or selection end at position lies beyond the text loaded so far.
    void loadUpTo(qint64 position);

    int m_caretLine = -1; // the number of the line whose layout is kept
    int m_fontSize = 0;   // 0 until SetFontSize

    std::function<QString(qsizetype)> m_nextPiece; // a load's text still to come, piece by piece
    qsizetype m_loadRemaining = 0;                 // its length
    double m_charsPerMs = 0;                       // how fast the slices so far were appended
    bool m_appendingLoad = false;                  // the change events of a slice are not the user's
    QTimer m_loadTimer;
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
