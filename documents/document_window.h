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
// From this size on (bytes read, characters written) an open or a save shows the wait cursor and
// names its file through a busy signal.
inline constexpr qint64 kLongFileOperation = qint64(1) << 20;

// The message of a page file that could not be read or written: what failed, the path, the reason.
void reportFileError(const QString& action, const QString& path, const QString& reason);

class Form2 final : public QMdiSubWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form2)
public:
    // fileDialog asks for the file name of Save As.
    explicit Form2(platform::CommonDialog& fileDialog, QWidget* parent = nullptr);

    QString Caption() const { return windowTitle(); }
    // The caption as given, a " *" at its end included, carries no mark of the page's own.
    void SetCaption(const QString& caption);
    // Whether the caption ends with the mark MarkChanged put there. A file name may hold "*" or
    // end in " *" itself, so the caption's text alone does not tell.
    bool isMarked() const { return !m_markedCaption.isEmpty() && Caption() == m_markedCaption; }

    // The encoding and line-end style the page is written back in: those of its file.
    platform::Encoding PageEncoding = platform::Encoding::Windows1252;
    platform::LineEnd PageLineEnd = platform::LineEnd::CrLf;

    platform::MultiLineTextBox* const Text1;

    // Appends the mark " *" to the caption unless the page has marked it already.
    void MarkChanged();
    void FitTextToWindow();
    // The closing step: asks to save a changed or never-saved page; sets cancel to keep it open.
    void ConfirmCloseDocument(bool& cancel);
    // Save and Save As of this page. True only when the page was written.
    bool SaveDocument();
    bool SaveDocumentAs();
    bool SaveBeforeClose() { return SaveDocument(); }
    bool SaveAsBeforeClose() { return SaveDocumentAs(); }
    // The design size, which Cascade gives each page: the inside widget has no size of its own.
    QSize sizeHint() const override;

signals:
    // The window is closing for good (its close prompt, if any, let it go).
    void closed();
    // A long save starts ("Saving NAME...") or ends (the empty text).
    void busy(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool writeTo(const QString& path);

    platform::CommonDialog& m_fileDialog;
    QString m_markedCaption; // the caption as MarkChanged left it; empty once another is set
};
