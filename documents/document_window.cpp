#include "documents/document_window.h"

#include "documents/page_file.h"
#include "documents/shared_state.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/pictures.h"
#include "platform/prompts.h"
#include "platform/services.h"

#include <QCloseEvent>
#include <QFileInfo>

#include <optional>

namespace {

constexpr int kDesignWidth = 7155;
constexpr int kDesignHeight = 4260;

} // namespace

void reportFileError(const QString& action, const QString& path, const QString& reason)
{
    platform::MsgBox(action + QLatin1Char(' ') + path + Shared().CrLf + reason, platform::MsgButtons::Ok,
                     platform::MsgIcon::Exclamation);
}

Form2::Form2(platform::CommonDialog& fileDialog, QWidget* parent)
    : QMdiSubWindow(parent), Text1(new platform::MultiLineTextBox), m_fileDialog(fileDialog)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Document X"));
    setWindowIcon(DocumentIcon());
    auto* inside = new QWidget;
    Text1->setParent(inside);
    Text1->setObjectName(QStringLiteral("text1"));
    setWidget(inside);
    resize(sizeHint());
    connect(Text1, &platform::MultiLineTextBox::Change, this, &Form2::MarkChanged);
}

QSize Form2::sizeHint() const
{
    return {platform::Twips(kDesignWidth) + 8, platform::Twips(kDesignHeight) + 30};
}

void Form2::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    m_markedCaption.clear();
}

void Form2::MarkChanged()
{
    if (isMarked())
        return;
    SetCaption(Caption() + kChangedMark);
    m_markedCaption = Caption();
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
    if (isMarked()) {
        const platform::MsgResult answer = platform::MsgBox(
            kSaveItQuestion, platform::MsgButtons::YesNoCancel, platform::MsgIcon::Question, Caption());
        // A Yes whose save did not go through keeps the page open, as Cancel does: closing it
        // would lose the page that could not be written.
        if (answer == platform::MsgResult::Cancel ||
            (answer == platform::MsgResult::Yes && !SaveBeforeClose())) {
            cancel = true;
            return;
        }
    }
    CountDocumentClosed();
}

bool Form2::SaveDocument()
{
    QString path = Caption();
    if (path.startsWith(kUntitledPrefix))
        return SaveAsBeforeClose();
    // The file is the one the page was opened from, blanks at either end included.
    if (isMarked())
        path.chop(kChangedMark.size());
    if (path.isEmpty())
        return false;
    return writeTo(path);
}

bool Form2::SaveDocumentAs()
{
    m_fileDialog.FileName.clear();
    m_fileDialog.ShowSave();
    const QString path = m_fileDialog.FileName;
    if (path.isEmpty())
        return false;
    // A replaced file is lost for good, so Save As asks first; No is a cancel, as in the dialog.
    if (QFileInfo::exists(platform::ResolvePath(path)) &&
        platform::MsgBox(path + QStringLiteral(" already exists.") + Shared().CrLf +
                             QStringLiteral("Do you want to replace it?"),
                         platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
                         kFilingTitle) != platform::MsgResult::Yes)
        return false;
    return writeTo(path);
}

bool Form2::writeTo(const QString& path)
{
    // The caption names the file only once the file holds the page: a failed save keeps the mark.
    QString error;
    bool written = false;
    {
        const QString text = Text1->Text();
        const bool takesLong = text.size() >= kLongFileOperation;
        std::optional<platform::WaitCursor> wait;
        if (takesLong) {
            wait.emplace();
            emit busy(QStringLiteral("Saving ") + FileNameFromPath(path) + QStringLiteral("..."));
        }
        written = WritePage(path, text, PageEncoding, PageLineEnd, &error);
        if (takesLong)
            emit busy(QString());
    }
    if (!written) {
        reportFileError(QStringLiteral("Could not save"), path, error);
        return false;
    }
    SetCaption(path);
    return true;
}

void Form2::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    ConfirmCloseDocument(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    emit closed();
}
