#include "platform/text_box.h"

#include "platform/text_codec.h"
#include "support/wait.h"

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

namespace {

// Slices of a few characters, so that a short text loads over several turns of the event loop.
class SlicedLoad : public ::testing::Test
{
protected:
    void SetUp() override { platform::SetLoadSlicing({8, 30, 8}); }
    void TearDown() override { platform::SetLoadSlicing(m_default); }

    // A shown box that has started to load kPage: its first slice is in, the rest to come.
    std::unique_ptr<platform::MultiLineTextBox> LoadingBox()
    {
        auto box = std::make_unique<platform::MultiLineTextBox>();
        box->resize(300, 200);
        box->show();
        QApplication::setActiveWindow(box.get());
        box->setFocus();
        QObject::connect(box.get(), &platform::MultiLineTextBox::Change, [this] { ++changes; });
        box->loadText(platform::DocumentDecoder(kPage.toLatin1()));
        EXPECT_TRUE(box->isLoading());
        EXPECT_EQ(box->document()->characterCount() - 1, 8) << "the first slice ends after a line break";
        return box;
    }

    static bool Loaded(platform::MultiLineTextBox* box)
    {
        return testing_support::WaitFor([box] { return !box->isLoading(); });
    }

    // Lines of seven characters and a line break, CR LF in the page as given.
    const QString kPage = QStringLiteral("line 01\r\nline 02\r\nline 03\r\nline 04\r\nline 05\r\nend");
    const QString kText = QStringLiteral("line 01\nline 02\nline 03\nline 04\nline 05\nend");
    int changes = 0;

private:
    platform::LoadSlicing m_default = platform::CurrentLoadSlicing();
};

} // namespace

// Every member and user action that needs more than what is loaded sees the whole page.
TEST_F(SlicedLoad, WhatNeedsTheWholeTextFinishesTheLoadFirst)
{
    const struct
    {
        const char* name;
        std::function<void(platform::MultiLineTextBox*)> act;
        QString text; // the text after the action
        int selStart;
        int selLength;
    } cases[] = {
        {"Text", [](auto* box) { EXPECT_EQ(box->Text().size(), 43); }, kText, 0, 0},
        {"SelStart past the loaded part", [](auto* box) { box->SetSelStart(20); }, kText, 20, 0},
        {"SelStart at the loaded part's end", [](auto* box) { box->SetSelStart(8); }, kText, 8, 0},
        {"SelLength past the loaded part",
         [](auto* box) {
             box->SetSelStart(4);
             box->SetSelLength(30);
         },
         kText, 4, 30},
        {"SelText", [](auto* box) { box->SetSelText(QStringLiteral("x")); }, "x" + kText, 1, 0},
        {"appendText", [](auto* box) { box->appendText(QStringLiteral("!")); }, kText + "!", 0, 0},
        {"a typed key",
         [](auto* box) {
             box->SetSelStart(5);
             QTest::keyClick(box, Qt::Key_X);
         },
         QStringLiteral("line x01\nline 02\nline 03\nline 04\nline 05\nend"), 6, 0},
        {"Ctrl+End", [](auto* box) { QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier); }, kText, 43, 0},
        {"a paste",
         [](auto* box) {
             QGuiApplication::clipboard()->setText(QStringLiteral("p"));
             QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
         },
         "p" + kText, 1, 0},
        {"a drop",
         [](auto* box) {
             QMimeData data;
             data.setText(QStringLiteral("d"));
             Drop(box, &data);
         },
         "d" + kText, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = LoadingBox();
        EXPECT_EQ(box->Length(), 43) << "the length is the whole page's from the start";
        c.act(box.get());
        EXPECT_FALSE(box->isLoading());
        EXPECT_EQ(box->Text(), c.text);
        EXPECT_EQ(box->SelStart(), c.selStart);
        EXPECT_EQ(box->SelLength(), c.selLength);
    }
}

// The slices are no edit: they raise no change event, leave the caret where the user put it, even
// at the end of what was loaded, and leave nothing to undo; undo starts at the whole page.
TEST_F(SlicedLoad, SlicesAreNoEdit)
{
    auto box = LoadingBox();
    EXPECT_EQ(changes, 1) << "the assignment's own change event";
    QTextCursor caret(box->document());
    caret.setPosition(8); // as a click below the last loaded line puts it
    box->setTextCursor(caret);
    ASSERT_TRUE(Loaded(box.get()));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box->SelStart(), 8);
    EXPECT_EQ(box->Text(), kText);
    EXPECT_FALSE(box->document()->isUndoAvailable());

    QTest::keyClick(box.get(), Qt::Key_X);
    EXPECT_EQ(changes, 2);
    QTest::keyClick(box.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), kText);
    QTest::keyClick(box.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), kText) << "the load itself is not undone";
}

// A new text in place of a page still loading takes its place whole; the load ends there.
TEST_F(SlicedLoad, ANewTextEndsTheLoad)
{
    auto box = LoadingBox();
    int ended = 0;
    QObject::connect(box.get(), &platform::MultiLineTextBox::loadEnded, [&] { ++ended; });
    box->SetText(QStringLiteral("new"));
    EXPECT_FALSE(box->isLoading());
    EXPECT_EQ(ended, 1);
    QTest::qWait(20);
    EXPECT_EQ(box->Text(), "new");
    EXPECT_TRUE(box->document()->isUndoRedoEnabled());
}

// However small the slices, a page loads into the text it decodes to and writes back as the same
// bytes, decoded slice by slice from its file: slices are cut after line breaks, never inside a
// character of the file's encoding.
TEST_F(SlicedLoad, EveryPageRoundTripsWhateverTheSlices)
{
    const QString text = QStringLiteral("caf\u00e9 \U0001F600\r\n\u20ac\U0001F600\U0001F600\r\n"
                                        "a long line \U0001F600 that no slice holds whole\r\n\r\nend\r\n");
    for (const platform::Encoding encoding : {platform::Encoding::Utf8, platform::Encoding::Utf8Bom,
                                              platform::Encoding::Utf16Le, platform::Encoding::Utf16Be}) {
        const QByteArray bytes =
            platform::EncodeDocument(platform::ToTextBoxLineBreaks(text), encoding, platform::LineEnd::CrLf);
        const platform::DecodedText page = platform::DecodeDocument(bytes);
        ASSERT_EQ(page.encoding, encoding);
        for (const qsizetype slice : {1, 2, 3, 5, 13}) {
            SCOPED_TRACE(testing::Message() << int(encoding) << " slice " << slice);
            platform::SetLoadSlicing({slice, 30, slice});
            platform::MultiLineTextBox decoded;
            decoded.loadText(platform::DocumentDecoder(bytes));
            EXPECT_EQ(decoded.Length(), page.text.size());
            ASSERT_TRUE(Loaded(&decoded));
            EXPECT_EQ(platform::EncodeDocument(decoded.Text(), page.encoding, page.lineEnd), bytes);
        }
    }
}
