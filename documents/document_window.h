// The document window: one page's whole HTML in a text box, its file and its state in the caption.
#pragma once

#include "platform/text_box.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

#include <QMdiSubWindow>

#include <functional>

inline const QString kChangedMark = QStringLiteral(" *");
inline const QString kUntitledPrefix = QStringLiteral("+ ");
inline const QString kFilingTitle = QStringLiteral("Corvane Filing");
inline const QString kFilingFilter = QStringLiteral("HTML Documents|*.html;*.htm|All Files|*.*");
inline const QString kSaveItQuestion = QStringLiteral("This document has changed. Save it?");
// From this size on (bytes read, characters written) an open or a save shows the wait cursor and
// names its file through a busy signal.
inline constexpr qint64 kLongFileOperation = qint64(1) << 20;

class Form2 final : public QMdiSubWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form2)
public:
    explicit Form2(QWidget* parent = nullptr);

    QString Caption() const { return windowTitle(); }
    // The caption as given, a " *" at its end included, carries no mark of the page's own.
    void SetCaption(const QString& caption);
    // Whether the caption ends with the mark MarkChanged put there. A file name may hold "*" or
    // end in " *" itself, so the caption's text alone does not tell.
    bool isMarked() const { return !m_markedCaption.isEmpty() && Caption() == m_markedCaption; }

    // The page's file exactly as it was named when opened or last saved (the file dialog's path,
    // or a site's root folder and page name), blanks at either end included; empty for a page
    // never saved. The caption shows it.
    QString path() const { return m_path; }
    // Names the page's file and shows it, unmarked, as the caption.
    void setPath(const QString& path);
    // A page that Save must ask a file for: one never saved, or one whose caption begins as a
    // never-saved page's does.
    bool isUntitled() const { return m_path.isEmpty() || m_path.startsWith(kUntitledPrefix); }

    // The encoding and line-end style the page is written back in: those of its file.
    platform::Encoding PageEncoding = platform::Encoding::Windows1252;
    platform::LineEnd PageLineEnd = platform::LineEnd::CrLf;
    // Whether PageEncoding is Windows-1252 only because nothing said otherwise (a new page, or a
    // plain ASCII file), so that a save may still follow a UTF-8 charset the page declares.
    bool PageEncodingAssumed = true;
    // What the page's file was when the page was read from it or last saved to it, so that a save
    // notices when another program has changed the file since.
    const platform::FileStamp& fileStamp() const { return m_fileStamp; }
    void setFileStamp(const platform::FileStamp& stamp) { m_fileStamp = stamp; }

    platform::MultiLineTextBox* const Text1;

    // Appends the mark " *" to the caption unless the page has marked it already.
    void MarkChanged();
    void FitTextToWindow();
    // The design size, which Cascade gives each page: the inside widget has no size of its own.
    QSize sizeHint() const override;

    // Asked whenever the window is about to close, however it is closed: false keeps it open.
    // The documents service installs it; a window without one closes unasked.
    void setCloseQuestion(std::function<bool()> question) { m_closeQuestion = std::move(question); }

signals:
    // The window is closing for good (its close question, if any, let it go).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_path;
    platform::FileStamp m_fileStamp;
    QString m_markedCaption; // the caption as MarkChanged left it; empty once another is set
    std::function<bool()> m_closeQuestion;
};
