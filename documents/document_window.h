// The document window: one page's whole HTML in a text box, its state in the caption.
#pragma once

#include "platform/common_dialog.h"
#include "platform/text_box.h"
#include "platform/text_codec.h"

#include <QMdiSubWindow>

inline const QString kChangedMark = QStringLiteral(" *");
inline const QString kUntitledPrefix = QStringLiteral("+ ");
inline const QString kFilingTitle = QStringLiteral("Corvane Filing");
inline const QString kFilingFilter = QStringLiteral("HTML Documents|*.html;*.htm|All Files|*.*");
inline const QString kSaveItQuestion = QStringLiteral("This document has changed. Save it?");

// The message of a page file that could not be read or written: what failed, the path, the reason.
void ReportFileError(const QString& action, const QString& path, const QString& reason);

class Form2 final : public QMdiSubWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form2)
public:
    // fileDialog asks for the file name of Save As.
    explicit Form2(platform::CommonDialog& fileDialog, QWidget* parent = nullptr);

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
    // Save and Save As of this page. True only when the page was written.
    bool SaveDocument();
    bool SaveDocumentAs();
    bool SaveBeforeClose() { return SaveDocument(); }
    bool SaveAsBeforeClose() { return SaveDocumentAs(); }

signals:
    // The window is closing for good (its close prompt, if any, let it go).
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool WriteTo(const QString& path);

    platform::CommonDialog& m_fileDialog;
};
