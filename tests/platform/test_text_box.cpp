#include "platform/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QClipboard* Clipboard()
{
    return QGuiApplication::clipboard();
}

// A shown box holding "<p>word</p>" with "word" selected, the keyboard focus in it.
std::unique_ptr<platform::MultiLineTextBox> SelectedWordBox()
{
    auto box = std::make_unique<platform::MultiLineTextBox>();
    box->resize(300, 200);
    box->show();
    QApplication::setActiveWindow(box.get());
    box->setFocus();
    box->SetText(QStringLiteral("<p>word</p>"));
    box->SetSelStart(3);
    box->SetSelLength(4);
    return box;
}

void Drop(platform::MultiLineTextBox* box, QMimeData* data)
{
    const QPoint at = box->cursorRect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &drop);
}

// One way of inserting data; false when the platform has no such way. The paste keys put the text
// in place of the selection; a middle click and a drop put it where they land, here the caret.
struct Insertion
{
    const char* name;
    bool replacesSelection;
    std::function<bool(platform::MultiLineTextBox*, QMimeData*)> insert;
};

// Every way the user inserts from the clipboard or a drop; each takes its data from the clipboard
// (the global one or the selection) or from the dragged data.
const Insertion kInsertions[] = {
    {"Ctrl+V", true,
     [](platform::MultiLineTextBox* box, QMimeData* data) {
         Clipboard()->setMimeData(data);
         QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
         return true;
     }},
    {"Shift+Insert", true,
     [](platform::MultiLineTextBox* box, QMimeData* data) {
         Clipboard()->setMimeData(data);
         QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
         return true;
     }},
    {"middle click", false,
     [](platform::MultiLineTextBox* box, QMimeData* data) {
         if (!Clipboard()->supportsSelection()) {
             delete data;
             return false;
         }
         Clipboard()->setMimeData(data, QClipboard::Selection);
         QTest::mouseClick(box->viewport(), Qt::MiddleButton, Qt::NoModifier, box->cursorRect().center());
         return true;
     }},
    {"drop", false,
     [](platform::MultiLineTextBox* box, QMimeData* data) {
         Drop(box, data);
         delete data;
         return true;
     }},
};

} // namespace

TEST(MultiLineTextBox, InsertingDataWithoutTextLeavesThePage)
{
    const std::function<QMimeData*()> noText[] = {
        [] { return new QMimeData; },
        [] {
            auto* picture = new QMimeData;
            picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
            return picture;
        },
    };
    for (const Insertion& way : kInsertions) {
        for (const auto& data : noText) {
            SCOPED_TRACE(way.name);
            auto box = SelectedWordBox();
            int changes = 0;
            QObject::connect(box.get(), &platform::MultiLineTextBox::Change, [&] { ++changes; });
            if (!way.insert(box.get(), data()))
                break;
            EXPECT_EQ(box->Text(), "<p>word</p>");
            EXPECT_EQ(changes, 0);
        }
    }
}

TEST(MultiLineTextBox, InsertedTextTakesThePlaceOfTheSelectionWithOneCharacterLineBreaks)
{
    for (const Insertion& way : kInsertions) {
        SCOPED_TRACE(way.name);
        auto box = SelectedWordBox();
        auto* data = new QMimeData;
        data->setText(QStringLiteral("a\r\nb\rc"));
        data->setHtml(QStringLiteral("<b>rich</b>"));
        if (!way.insert(box.get(), data))
            continue;
        EXPECT_EQ(box->Text(), way.replacesSelection ? "<p>a\nb\nc</p>" : "<p>worda\nb\nc</p>");
        EXPECT_EQ(box->SelStart(), way.replacesSelection ? 8 : 12);
    }
}

TEST(MultiLineTextBox, AFontSizeBeyondTheLargestIsKeptButShownCapped)
{
    platform::MultiLineTextBox box;
    const struct
    {
        int set;
        int shown;
    } cases[] = {{12, 12},
                 {platform::kLargestShownFontSize, platform::kLargestShownFontSize},
                 {10000, platform::kLargestShownFontSize}};
    for (const auto& c : cases) {
        box.SetFontSize(c.set);
        EXPECT_EQ(box.FontSize(), c.set);
        EXPECT_EQ(box.font().pointSize(), c.shown) << c.set;
    }
}

// The caret's blink repaints the caret's line: its layout is kept, so that a long line is not laid
// out whole again at every blink; the line the caret left gives its layout up.
TEST(MultiLineTextBox, OnlyTheCaretsLineKeepsItsLayout)
{
    platform::MultiLineTextBox box;
    box.SetText(QStringLiteral("first\nsecond\nthird"));
    const auto kept = [&box](int line) {
        return box.document()->findBlockByNumber(line).layout()->cacheEnabled();
    };
    EXPECT_TRUE(kept(0));
    box.SetSelStart(8);
    EXPECT_FALSE(kept(0));
    EXPECT_TRUE(kept(1));
    box.SetText(QStringLiteral("one long line"));
    EXPECT_TRUE(kept(0));
}
