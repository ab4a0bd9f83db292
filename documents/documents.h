// The documents service: the area that holds the document windows, their bookkeeping, the active
// page, and the one way each step of a page's life is done: new, open, save, save as, preview,
// close, and insert. Every window reaches pages through it; none keeps a page of its own.
#pragma once

#include "documents/document_window.h"
#include "platform/common_dialog.h"

#include <QList>
#include <QMdiArea>
#include <QObject>
#include <QPointer>

class Documents final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Documents)
public:
    // fileDialog is the common dialog of the file commands; it must outlive the service.
    explicit Documents(platform::CommonDialog& fileDialog, QObject* parent = nullptr);
    ~Documents() override;

    // The area the document windows lie in; whoever shows it places it in a window.
    QMdiArea* area() const { return m_area; }
    // The open document windows, oldest first.
    QList<Form2*> windows() const;

    // The page in front, or nullptr when none is open. It stays the page in front while a dialog
    // has the focus.
    Form2* ActiveDocument() const;
    // The page a command acts on: the page in front, or nullptr while no page is counted open, in
    // which case the command does nothing at all.
    Form2* commandTarget() const;

    // A new page with its caption, header and the editor font, made the active page.
    Form2* NewDocument();
    // File > Open: asks for a file and opens it in a new window.
    void OpenDocument();
    // Opens the page file at path in a new window captioned path, unmarked. A page of a site gets
    // neither the header nor the editor font, and a file not written yet opens empty. A file that
    // cannot be read is reported and opens no window. The new window, or nullptr.
    enum class Opening
    {
        FileCommand,
        SitePage,
    };
    Form2* openPage(const QString& path, Opening opening);

    // Save and Save As of a page: true only when the page was written. Save writes the page to
    // its file, or asks for one when the page was never saved; Save As always asks.
    bool save(Form2& page);
    bool saveAs(Form2& page);

    // The file commands and the close prompt's steps under their own names, each on window W.
    bool SaveDocument(Form2* W);
    // With no page the dialog still shows, and nothing is written whatever is chosen.
    bool SaveDocumentAs(Form2* W);
    bool SaveBeforeClose(Form2* W) { return W && save(*W); }
    bool SaveAsBeforeClose(Form2* W) { return W && saveAs(*W); }
    // The closing step of W: asks to save a changed or never-saved page; sets cancel to keep it.
    void ConfirmCloseDocument(Form2* W, bool& cancel);
    // Saves the active page and opens its file in the web browser.
    void PreviewDocument();

    // Puts text in place of the active page's selection (the caret ends after it) or, with no page
    // open, does nothing. False when there was no page.
    bool replaceSelection(const QString& text);
    // Appends text to the end of the active page's whole text, as an assignment of Text does.
    bool appendText(const QString& text);

signals:
    void documentOpened(Form2* window);
    void documentClosed(Form2* window);
    // A file operation that may take a while starts (a text naming it) or ends (an empty text).
    void busy(const QString& text);

private:
    // The steps every document window starts with: counted in DocCount and DocWindows, shown in
    // the area, made the active page.
    Form2* createDocumentWindow();
    // The close box's question: true when the window may go, which counts it out.
    bool mayClose(Form2* window);
    // Writes the page to path (as the user named it; resolved names it on disk) and names it in
    // the caption once the file holds it.
    bool writePage(Form2& page, const QString& path, const QString& resolved);

    platform::CommonDialog& m_fileDialog;
    QPointer<QMdiArea> m_area;
};
