// The document window: one page's whole HTML in a text box, its state in the caption.
#pragma once

#include "platform/text_box.h"
#include "platform/text_codec.h"

#include <QMdiSubWindow>

inline const QString kChangedMark = QStringLiteral(" *");
inline const QString kFilingTitle = QStringLiteral("Corvane Filing");
inline const QString kFilingFilter = QStringLiteral("HTML Documents|*.html;*.htm|All Files|*.*");
inline const QString kSaveItQuestion = QStringLiteral("This document has changed. Save it?");

class Form2 final : public QMdiSubWindow
{
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // The encoding and line-end style the page is written back in: those of its file.
    platform::Encoding PageEncoding = platform::Encoding::Windows1252;
    platform::LineEnd PageLineEnd = platform::LineEnd::CrLf;

    platform::MultiLineTextBox* const Text1;

    void MarkChanged();
    void FitTextToWindow();
    // The closing step: asks to save a changed or never-saved page; sets cancel to keep it open.
    void ConfirmCloseDocument(bool& cancel);
    bool SaveBeforeClose();
    bool SaveAsBeforeClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The main window's active document window, or nullptr when none is open.
Form2* ActiveDocument();

// The window-making steps every document window starts with: counted in DocCount and DocWindows,
// shown, and made the active document.
Form2* CreateDocumentWindow();

void NewDocument();
void OpenDocument();
// Save the window's page. True only when the page was written.
bool SaveDocument(Form2* W);
bool SaveDocumentAs(Form2* W);
void PreviewDocument();
