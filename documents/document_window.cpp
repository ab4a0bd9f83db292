#include "documents/document_window.h"

#include "documents/page_file.h"
#include "documents/shared_state.h"
#include "platform/forms.h"
#include "platform/pictures.h"
#include "platform/prompts.h"

#include <QCloseEvent>

namespace {

constexpr int kDesignWidth = 7155;
constexpr int kDesignHeight = 4260;

} // namespace

void ReportFileError(const QString& action, const QString& path, const QString& reason)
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
    resize(platform::Twips(kDesignWidth) + 8, platform::Twips(kDesignHeight) + 30);
    connect(Text1, &platform::MultiLineTextBox::Change, this, &Form2::MarkChanged);
}

void Form2::MarkChanged()
{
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
    if (path.endsWith(kChangedMark))
        path.chop(kChangedMark.size());
    path = path.trimmed();
    if (path.isEmpty())
        return false;
    return WriteTo(path);
}

bool Form2::SaveDocumentAs()
{
    m_fileDialog.FileName.clear();
    m_fileDialog.ShowSave();
    const QString path = m_fileDialog.FileName;
    if (path.isEmpty())
        return false;
    return WriteTo(path);
}

bool Form2::WriteTo(const QString& path)
{
    // The caption names the file only once the file holds the page: a failed save keeps the mark.
    QString error;
    if (!WritePage(path, Text1->Text(), PageEncoding, PageLineEnd, &error)) {
        ReportFileError(QStringLiteral("Could not save"), path, error);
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
    emit Closed();
}
