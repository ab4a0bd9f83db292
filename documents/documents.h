// The documents service: the area that holds the document windows, their bookkeeping, the active
// page, and the one way each of new, open, save and insert is done. Every window reaches pages
// through it; none keeps a page of its own.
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
    bool SaveDocument(Form2* W);
    bool SaveDocumentAs(Form2* W);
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

    platform::CommonDialog& m_fileDialog;
    QPointer<QMdiArea> m_area;
};
