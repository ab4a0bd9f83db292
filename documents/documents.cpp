#include "documents/documents.h"

#include "documents/page_file.h"
#include "documents/shared_state.h"
#include "platform/paths.h"
#include "platform/services.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>

#include <optional>

Documents::Documents(platform::CommonDialog& fileDialog, QObject* parent)
    : QObject(parent), m_fileDialog(fileDialog), m_area(new QMdiArea)
{
    m_area->setBackground(QApplication::palette().brush(QPalette::Dark));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

Documents::~Documents()
{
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

Form2* Documents::createDocumentWindow()
{
    SharedState& state = Shared();
    CountDocumentOpened();
    auto* window = new Form2(m_fileDialog);
    state.DocWindows[state.DocCount] = window;
    connect(window, &Form2::closed, this, [this, window] { emit documentClosed(window); });
    connect(window, &Form2::busy, this, &Documents::busy);
    if (m_area) {
        m_area->addSubWindow(window);
        window->show();
        m_area->setActiveSubWindow(window);
    }
    emit documentOpened(window);
    return window;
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
    // Read before making the window, so that a file that cannot be read leaves no window behind
    // whose later save could overwrite it.
    platform::DecodedText page;
    const bool notWrittenYet =
        opening == Opening::SitePage && !QFileInfo::exists(platform::ResolvePath(path));
    if (!notWrittenYet) {
        QString error;
        bool read = false;
        {
            const bool takesLong = QFileInfo(platform::ResolvePath(path)).size() >= kLongFileOperation;
            std::optional<platform::WaitCursor> wait;
            if (takesLong) {
                wait.emplace();
                emit busy(QStringLiteral("Opening ") + FileNameFromPath(path) + QStringLiteral("..."));
            }
            read = ReadPage(path, page, &error);
            if (takesLong)
                emit busy(QString());
        }
        if (!read) {
            reportFileError(QStringLiteral("Could not open"), path, error);
            return nullptr;
        }
    }
    Form2* window = opening == Opening::FileCommand ? NewDocument() : createDocumentWindow();
    window->PageEncoding = page.encoding;
    window->PageLineEnd = page.lineEnd;
    window->Text1->SetText(page.text);
    // Captioned after the text, whose change marked the caption it replaces: the page starts unmarked.
    window->SetCaption(path);
    return window;
}

bool Documents::SaveDocument(Form2* W)
{
    return W && W->SaveDocument();
}

bool Documents::SaveDocumentAs(Form2* W)
{
    if (!W) {
        // With no page the dialog still shows, and nothing is written whatever is chosen.
        m_fileDialog.FileName.clear();
        m_fileDialog.ShowSave();
        return false;
    }
    return W->SaveDocumentAs();
}

void Documents::PreviewDocument()
{
    Form2* window = ActiveDocument();
    if (!window || !window->SaveDocument())
        return;
    platform::OpenWithDefaultApplication(window->Caption());
}

bool Documents::replaceSelection(const QString& text)
{
    Form2* page = ActiveDocument();
    if (!page)
        return false;
    page->Text1->SetSelText(text);
    return true;
}

bool Documents::appendText(const QString& text)
{
    Form2* page = ActiveDocument();
    if (!page)
        return false;
    page->Text1->appendText(text);
    return true;
}
