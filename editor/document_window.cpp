/*
 * Takes a page window from its making through loading and saving to its close, with the caption as
 * the record of its state. A leading "+ " means the page has no file yet, a trailing " *" means
 * unsaved changes, and the rest is the path. Saving and closing decide by these marks alone, so
 * code that sets a caption also sets what they will do. A window is counted when it is made and
 * uncounted once its close is agreed.
 */
#include "editor/document_window.h"

#include "editor/document_file.h"
#include "editor/shared_state.h"
#include "editor/toolbar_pictures.h"
#include "platform/common_dialog.h"
#include "platform/forms.h"
#include "platform/prompts.h"
#include "platform/services.h"

#include <QCloseEvent>
#include <QDate>
#include <QMdiArea>

namespace {

constexpr int kDesignWidth = 7155;
constexpr int kDesignHeight = 4260;

void ReportFileError(const QString& action, const QString& path, const QString& reason)
{
    platform::MsgBox(QStringLiteral("%1 %2").arg(action, path) + Shared().CrLf + reason,
                     platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

// Writes W's page to path; the caption names the file only once it holds the page.
bool WriteDocument(Form2* W, const QString& path)
{
    QString error;
    if (!WritePage(path, W->Text1->Text(), W->PageEncoding, W->PageLineEnd, &error)) {
        ReportFileError(QStringLiteral("Could not save"), path, error);
        return false;
    }
    // The bare path drops both the "+ " and the changed mark, so the page now counts as saved.
    W->SetCaption(path);
    return true;
}

// The chosen file name of the common dialog, cleared first; empty when the user cancelled.
QString AskFileName(bool save)
{
    // Without a dialog the result is the same empty name as a cancel, and callers treat both
    // alike.
    platform::CommonDialog* dialog = Shared().CommonDialog1;
    if (!dialog)
        return QString();
    dialog->FileName.clear();
    if (save)
        dialog->ShowSave();
    else
        dialog->ShowOpen();
    return dialog->FileName;
}

} // namespace

Form2::Form2(QWidget* parent) : QMdiSubWindow(parent), Text1(new platform::MultiLineTextBox)
{
    // An accepted close deletes the window, and QPointer entries that pointed to it turn null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Document X"));
    setWindowIcon(DocumentIcon());
    auto* inside = new QWidget;
    Text1->setParent(inside);
    Text1->setObjectName(QStringLiteral("text1"));
    setWidget(inside);
    resize(platform::Twips(kDesignWidth) + 8, platform::Twips(kDesignHeight) + 30);
    connect(Text1, &platform::MultiLineTextBox::Change, this, &Form2::MarkChanged);
}

void Form2::MarkChanged()
{
    // The mark is added once however often the text changes, so a save has just one to take off.
    if (Caption().contains(QLatin1Char('*')))
        return;
    SetCaption(Caption() + kChangedMark);
}

void Form2::FitTextToWindow()
{
    // The inside of the window, below the caption bar and within the border.
    if (QWidget* inside = widget())
        Text1->setGeometry(0, 0, qMax(0, inside->width()), qMax(0, inside->height()));
}

void Form2::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    FitTextToWindow();
}

void Form2::ConfirmCloseDocument(bool& cancel)
{
    if (Caption().contains(kChangedMark)) {
        const platform::MsgResult answer = platform::MsgBox(
            kSaveItQuestion, platform::MsgButtons::YesNoCancel, platform::MsgIcon::Question, Caption());
        // A Yes whose save did not go through keeps the page open, as Cancel does.
        if (answer == platform::MsgResult::Cancel ||
            (answer == platform::MsgResult::Yes && !SaveBeforeClose())) {
            cancel = true;
            return;
        }
    }
    // Reached for an unmarked page, after No, and after a Yes that saved. A refused close has to
    // return before this, or the count would drop for a window that is still open.
    CountDocumentClosed();
}

bool Form2::SaveBeforeClose()
{
    return SaveDocument(this);
}

bool Form2::SaveAsBeforeClose()
{
    return SaveDocumentAs(this);
}

void Form2::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    ConfirmCloseDocument(cancel);
    if (cancel) {
        // Ignoring the event keeps the window open and so also keeps it from being deleted.
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

Form2* ActiveDocument()
{
    QMdiArea* area = Shared().DocumentArea;
    // The current window stays current while a dialog has the focus, unlike the active one.
    return area ? qobject_cast<Form2*>(area->currentSubWindow()) : nullptr;
}

Form2* CreateDocumentWindow()
{
    SharedState& state = Shared();
    // Counting comes first because it makes the entry filled below: going from 2 to 3 resizes the
    // list to four entries, with index 3 for this window.
    CountDocumentOpened();
    auto* window = new Form2;
    state.DocWindows[state.DocCount] = window;
    if (state.DocumentArea) {
        state.DocumentArea->addSubWindow(window);
        window->show();
        // Makes this the current window, by which OpenDocument finds it again.
        state.DocumentArea->setActiveSubWindow(window);
    }
    return window;
}

void NewDocument()
{
    SharedState& state = Shared();
    Form2* window = CreateDocumentWindow();
    // A third page is called "+ Document 3 *". Being marked from the start, it brings up the save
    // question on closing even if nothing was typed.
    window->SetCaption(QStringLiteral("+ Document ") + QString::number(state.DocCount) + kChangedMark);
    window->Text1->SetText(DocumentHeader(QDate::currentDate(), state.OwnerName));
    const FontSetting& font = state.EditorFont;
    window->Text1->SetFontName(font.FontName);
    window->Text1->SetFontSize(font.FontSize);
    window->Text1->SetFontBold(font.FontBold != 0);
    window->Text1->SetFontItalic(font.FontItalic != 0);
    window->Text1->SetFontUnderline(font.FontUnderline != 0);
}

void OpenDocument()
{
    const QString path = AskFileName(false);
    if (path.isEmpty())
        return;
    // Read before making the window, so that a file that cannot be read leaves no window behind
    // whose later save could overwrite it.
    platform::DecodedText page;
    QString error;
    if (!ReadPage(path, page, &error)) {
        ReportFileError(QStringLiteral("Could not open"), path, error);
        return;
    }
    // This fills in the header text and the editor font; the header is then replaced by the file's
    // text, while the font stays.
    NewDocument();
    Form2* window = ActiveDocument();
    if (!window)
        return;
    // Kept with the page so that a later save writes the file back in its own style; a new page
    // has the defaults.
    window->PageEncoding = page.encoding;
    window->PageLineEnd = page.lineEnd;
    window->Text1->SetText(page.text);
    // Set after the text, so a changed mark added by filling the box is wiped out and the page
    // starts as unchanged.
    window->SetCaption(path);
}

bool SaveDocument(Form2* W)
{
    if (!W)
        return false;
    QString path = W->Caption();
    // "+ Document 3 *" has no path and goes to the file dialog, while "C:\web\a.htm *" loses its
    // last two characters and is written straight to "C:\web\a.htm".
    if (path.startsWith(QLatin1String("+ ")))
        return SaveDocumentAs(W);
    if (path.endsWith(kChangedMark))
        path.chop(kChangedMark.size());
    path = path.trimmed();
    if (path.isEmpty())
        return false;
    return WriteDocument(W, path);
}

bool SaveDocumentAs(Form2* W)
{
    const QString path = AskFileName(true);
    if (path.isEmpty() || !W)
        return false;
    return WriteDocument(W, path);
}

void PreviewDocument()
{
    Form2* window = ActiveDocument();
    // Saving comes first so that the file on disk holds the current text. It also leaves the bare
    // path in the caption, which is then used as the file name.
    if (!window || !SaveDocument(window))
        return;
    platform::OpenWithDefaultApplication(window->Caption());
}
