#include "documents/documents.h"

#include "documents/long_operation.h"
#include "documents/page_file.h"
#include "documents/shared_state.h"
#include "platform/file_errors.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/services.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>

namespace {

// The question a save asks before it replaces what a file holds: the reason, then "Do you want to
// replace it?"; only Yes lets the save go on, No cancels it.
bool MayReplace(const QString& reason)
{
    return platform::MsgBox(reason + Shared().CrLf + QStringLiteral("Do you want to replace it?"),
                            platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
                            kFilingTitle) == platform::MsgResult::Yes;
}

} // namespace

Documents::Documents(platform::CommonDialog& fileDialog, QObject* parent)
    : QObject(parent), m_fileDialog(fileDialog), m_area(new QMdiArea)
{
    m_area->setBackground(QApplication::palette().brush(QPalette::Dark));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

Documents::~Documents()
{
    // A window that outlives the service closes unasked.
    for (Form2* window : windows())
        window->setCloseQuestion({});
    // An area never placed in a window is ours to delete; a placed one goes with its window.
    if (m_area && !m_area->parent())
        delete m_area.data();
}

QList<Form2*> Documents::windows() const
{
    QList<Form2*> windows;
    if (!m_area)
        return windows;
    for (QMdiSubWindow* window : m_area->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* page = qobject_cast<Form2*>(window))
            windows << page;
    }
    return windows;
}

Form2* Documents::ActiveDocument() const
{
    // The current window stays current while a dialog has the focus, unlike the active one.
    return m_area ? qobject_cast<Form2*>(m_area->currentSubWindow()) : nullptr;
}

Form2* Documents::commandTarget() const
{
    return Shared().DocCount == 0 ? nullptr : ActiveDocument();
}

Form2* Documents::createDocumentWindow()
{
    SharedState& state = Shared();
    CountDocumentOpened();
    auto* window = new Form2;
    state.DocWindows[state.DocCount] = window;
    window->setCloseQuestion([this, window] { return mayClose(window); });
    connect(window, &Form2::closed, this, [this, window] { emit documentClosed(window); });
    if (m_area) {
        m_area->addSubWindow(window);
        window->show();
        m_area->setActiveSubWindow(window);
    }
    emit documentOpened(window);
    return window;
}

bool Documents::mayClose(Form2* window)
{
    bool cancel = false;
    ConfirmCloseDocument(window, cancel);
    if (cancel)
        return false;
    CountDocumentClosed();
    return true;
}

Form2* Documents::NewDocument()
{
    const SharedState& state = Shared();
    Form2* window = createDocumentWindow();
    // A page never saved is marked from the start, so closing it always asks.
    window->SetCaption(QStringLiteral("+ Document ") + QString::number(state.DocCount));
    window->MarkChanged();
    window->Text1->SetText(DocumentHeader(QDate::currentDate(), state.OwnerName));
    const FontSetting& font = state.EditorFont;
    window->Text1->SetFontName(font.FontName);
    window->Text1->SetFontSize(font.FontSize);
    window->Text1->SetFontBold(font.FontBold != 0);
    window->Text1->SetFontItalic(font.FontItalic != 0);
    window->Text1->SetFontUnderline(font.FontUnderline != 0);
    return window;
}

void Documents::OpenDocument()
{
    m_fileDialog.FileName.clear();
    m_fileDialog.ShowOpen();
    const QString path = m_fileDialog.FileName;
    if (!path.isEmpty())
        openPage(path, Opening::FileCommand);
}

Form2* Documents::openPage(const QString& path, Opening opening)
{
    // One page loads at a time: the status names one page, and what it says goes back when done.
    for (Form2* window : windows())
        window->Text1->finishLoading();
    // Read before making the window, so that a file that cannot be read leaves no window behind
    // whose later save could overwrite it.
    const QString resolved = platform::ResolvePath(path);
    const QFileInfo file(resolved);
    platform::DocumentDecoder page;
    platform::FileStamp stamp; // a file not written yet is stamped as none
    const bool notWrittenYet = opening == Opening::SitePage && !file.exists();
    // The wait cursor and "Opening NAME..." stay until the page's first screen is painted.
    LongOperation work(!notWrittenYet && file.size() >= kLongFileOperation, QStringLiteral("Opening"), path,
                       [this](const QString& text) { emit busy(text); });
    if (!notWrittenYet) {
        QString error;
        if (!ReadPage(resolved, page, &error, &stamp)) {
            work.end();
            platform::ReportFileError(QStringLiteral("Could not open"), path, error);
            return nullptr;
        }
    }
    Form2* window = opening == Opening::FileCommand ? NewDocument() : createDocumentWindow();
    window->PageEncoding = page.encoding();
    window->PageLineEnd = page.lineEnd();
    window->PageEncodingAssumed = notWrittenYet || IsAssumedEncoding(page);
    window->setFileStamp(stamp);
    window->Text1->loadText(std::move(page));
    // Named after the text is in, whose change marked the caption it replaces: the page starts
    // unmarked.
    window->setPath(path);
    if (work.takesLong()) {
        window->repaint();
        work.end(); // the window answers while the rest of the page loads
        if (window->Text1->isLoading()) {
            emit busy(BusyText(QStringLiteral("Loading"), path));
            connect(window->Text1, &platform::MultiLineTextBox::loadEnded, this,
                    [this] { emit busy(QString()); });
        }
    }
    return window;
}

bool Documents::save(Form2& page)
{
    if (page.isUntitled())
        return saveAs(page);
    const QString resolved = platform::ResolvePath(page.path());
    // Another program's change to the file would be lost for good, so Save asks first, as Save As
    // asks before it replaces a file; No is a cancel. A file removed meanwhile is simply written.
    if (platform::ChangedSince(resolved, page.fileStamp()) &&
        !MayReplace(page.path() +
                    QStringLiteral(" has been changed by another program since it was opened.")))
        return false;
    return writePage(page, page.path(), resolved);
}

bool Documents::saveAs(Form2& page)
{
    m_fileDialog.FileName.clear();
    m_fileDialog.ShowSave();
    const QString path = m_fileDialog.FileName;
    if (path.isEmpty())
        return false;
    const QString resolved = platform::ResolvePath(path);
    // A replaced file is lost for good, so Save As asks first; No is a cancel, as in the dialog.
    if (QFileInfo::exists(resolved) && !MayReplace(path + QStringLiteral(" already exists.")))
        return false;
    return writePage(page, path, resolved);
}

bool Documents::writePage(Form2& page, const QString& path, const QString& resolved)
{
    // The caption names the file only once the file holds the page: a failed save keeps the mark.
    QString error;
    bool written = false;
    platform::FileStamp stamp;
    {
        const QString text = page.Text1->Text();
        const LongOperation work(text.size() >= kLongFileOperation, QStringLiteral("Saving"), path,
                                 [this](const QString& busyText) { emit busy(busyText); });
        const platform::Encoding encoding = EncodingToSave(text, page.PageEncoding, page.PageEncodingAssumed);
        written = WritePage(resolved, text, encoding, page.PageLineEnd, &error, &stamp);
        // The file now says what the page's encoding is, as a file read back would.
        if (written) {
            page.PageEncoding = encoding;
            page.PageEncodingAssumed = IsAssumedEncoding(text, encoding);
        }
    }
    if (!written) {
        platform::ReportFileError(QStringLiteral("Could not save"), path, error);
        return false;
    }
    page.setFileStamp(stamp);
    page.setPath(path);
    return true;
}

bool Documents::SaveDocument(Form2* W)
{
    return W && save(*W);
}

bool Documents::SaveDocumentAs(Form2* W)
{
    if (!W) {
        m_fileDialog.FileName.clear();
        m_fileDialog.ShowSave();
        return false;
    }
    return saveAs(*W);
}

void Documents::ConfirmCloseDocument(Form2* W, bool& cancel)
{
    if (!W || !W->isMarked())
        return;
    const platform::MsgResult answer = platform::MsgBox(kSaveItQuestion, platform::MsgButtons::YesNoCancel,
                                                        platform::MsgIcon::Question, W->Caption());
    // A Yes whose save did not go through keeps the page open, as Cancel does: closing it would
    // lose the page that could not be written.
    if (answer == platform::MsgResult::Cancel || (answer == platform::MsgResult::Yes && !SaveBeforeClose(W)))
        cancel = true;
}

void Documents::PreviewDocument()
{
    Form2* window = commandTarget();
    if (!window || !save(*window))
        return;
    if (!platform::OpenInWebBrowser(window->path()))
        platform::ReportFileError(QStringLiteral("Could not preview"), window->path(),
                                  QStringLiteral("No web browser could be started."));
}

bool Documents::replaceSelection(const QString& text)
{
    Form2* page = commandTarget();
    if (!page)
        return false;
    page->Text1->SetSelText(text);
    return true;
}

bool Documents::appendText(const QString& text)
{
    Form2* page = commandTarget();
    if (!page)
        return false;
    page->Text1->appendText(text);
    return true;
}
