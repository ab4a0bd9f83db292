// The tag browser: loading 10,000 tag list lines and 2,000 other tags up to the dialog's first
// paint, beside a bare QListWidget given the same strings in one addItems; OK into a 1 MB and a
// 50 MB page with the caret in view; and tag files of 100 MB and of one 10 MB line: first paint,
// the longest block of the event loop, peak memory.
#include "bench_support.h"

#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "mainwindow/main_window.h"
#include "platform/paths.h"
#include "platform/text_box.h"
#include "platform/text_codec.h"
#include "support/test_desktop.h"
#include "wizards/tag_browser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int kTagListLines = 10000;
constexpr int kOtherTags = 2000;
constexpr qsizetype kMegabyte = 1000 * 1000;

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Headings, tags indented one to three levels, comments and empty lines, as a long tag list has.
QByteArray TagListFile()
{
    QByteArray file;
    for (int i = 0; i < kTagListLines; ++i) {
        switch (i % 10) {
        case 0:
            file += ":Category " + QByteArray::number(i / 10) + "\r\n";
            break;
        case 1:
            file += "-<B>\r\n";
            break;
        case 9:
            file += i % 20 == 9 ? QByteArray("# a comment\r\n") : QByteArray("\r\n");
            break;
        default:
            file += QByteArray(i % 3 + 1, '-') + "<TAG" + QByteArray::number(i) +
                    " HTTP-EQUIV=\"Refresh\" CONTENT=\"\">\r\n";
        }
    }
    return file;
}

QByteArray OtherTagsFile()
{
    QByteArray file;
    for (int i = 0; i < kOtherTags; ++i)
        file += "Tag " + QByteArray::number(i) + ",\"<OTHER" + QByteArray::number(i) +
                " COLS=50%,50%>\",\"a note, with a comma\"\r\n";
    return file;
}

// The list the tag browser shows, read whole at once.
QStringList ReadTags(const QString& homePath)
{
    TagList tags(homePath);
    while (!tags.ReadSome(std::numeric_limits<qsizetype>::max())) {
    }
    QStringList entries;
    for (qsizetype i = 0; i < tags.Count(); ++i)
        entries << tags.Entry(i);
    return entries;
}

struct Environment
{
    Environment()
    {
        main = new MDIForm1;
        main->show();
        Shared().HomePath = QStringLiteral("\\Home");
        QDir(root.path()).mkpath(QStringLiteral("Home"));
        WriteBytes(root.filePath(QStringLiteral("Home/DEFAULT.TAG")), TagListFile());
        WriteBytes(root.filePath(QStringLiteral("Home/OTHER.TAG")), OtherTagsFile());
        entries = ReadTags(Shared().HomePath);
        Settle();
    }
    ~Environment() { delete main; }

    // The tag browser discarded, as its close box does, so that the next showing loads afresh.
    void DiscardTagBrowser()
    {
        if (Form3* form = main->findChild<Form3*>())
            form->close();
        Settle();
    }

    Form2* Page(int megabytes)
    {
        if (pageMegabytes != megabytes) {
            if (page) {
                page->Text1->SetText(QString());
                page->SetCaption(QStringLiteral("closing"));
                page->close();
                Settle();
            }
            page = main->documents().NewDocument();
            page->Text1->SetText(platform::ToTextBoxLineBreaks(
                platform::DecodeDocument(GeneratedPage(megabytes * kMegabyte)).text));
            // The caret, and the view that follows it, at the start of the same line of either page.
            QTextBlock block = page->Text1->document()->findBlock(page->Text1->Length() / 2);
            while (block.isValid() && !block.text().startsWith(QStringLiteral("<table")))
                block = block.next();
            page->Text1->SetSelStart(block.position());
            pageMegabytes = megabytes;
            Settle();
        }
        return page;
    }

    QTemporaryDir root;
    testing_support::TestDesktop desktop{root.path()}; // no settings file
    MDIForm1* main = nullptr;
    QStringList entries;
    Form2* page = nullptr;
    int pageMegabytes = 0;
};

// The bare list: the same place and font, the same strings in one addItems, then shown.
double BareList(const QStringList& entries, const Form3* like, bool uniformSizes,
                PaintCounter<QListView>& counter)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(like->geometry());
    auto* list = new QListWidget(window.get());
    list->setGeometry(like->List1->geometry());
    list->setFont(like->List1->font());
    list->setUniformItemSizes(uniformSizes);
    counter.paints = 0;
    const Clock::time_point start = Clock::now();
    list->addItems(entries);
    window->show();
    QCoreApplication::processEvents();
    const double seconds = SecondsSince(start);
    if (counter.paints == 0)
        qFatal("the bare list did not paint");
    return seconds;
}

void BM_LoadTagBrowser(benchmark::State& state)
{
    Environment& env = LazyEnvironment<Environment>();
    PaintCounter<QListView> counter;
    qApp->installEventFilter(&counter);
    std::vector<double> ours, bare, bareUniform, ratios;
    int listed = 0;
    for (auto _ : state) {
        env.DiscardTagBrowser();
        counter.paints = 0;
        const Clock::time_point start = Clock::now();
        env.main->ShowTagBrowser();
        QCoreApplication::processEvents(); // the first paint
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        Form3* form = env.main->findChild<Form3*>();
        if (!form || counter.paints == 0)
            state.SkipWithError("the tag browser did not paint");
        listed = form ? form->List1->model()->rowCount() : 0;
        ours.push_back(seconds);
        Settle();

        if (form) {
            bare.push_back(BareList(env.entries, form, false, counter));
            Settle();
            bareUniform.push_back(BareList(env.entries, form, true, counter));
            Settle();
            ratios.push_back(seconds / bareUniform.back());
        }
    }
    qApp->removeEventFilter(&counter);
    std::vector<double> reads;
    for (int i = 0; i < 20; ++i) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(ReadTags(Shared().HomePath));
        reads.push_back(SecondsSince(start));
    }
    state.counters["read_files_ms"] = Median(reads) * 1000;
    state.counters["entries"] = listed;
    state.counters["bare_ms"] = Median(bare) * 1000;
    state.counters["bare_uniform_ms"] = Median(bareUniform) * 1000;
    state.counters["ours_over_bare_uniform"] = Median(ratios);
}
BENCHMARK(BM_LoadTagBrowser)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Takes the count characters before the caret out again, so that every insert goes into a line of
// the page's own length.
void TakeOut(Form2* page, qsizetype count)
{
    QTextCursor cursor = page->Text1->textCursor();
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, int(count));
    cursor.removeSelectedText();
    page->Text1->setTextCursor(cursor);
    QCoreApplication::processEvents();
}

// Arg: the page in megabytes. One OK of a short tag with the repaint the user waits for, beside the
// same tag put in through the text box's own cursor and repainted, as the bare widget does it.
void BM_OkIntoPage(benchmark::State& state)
{
    Environment& env = LazyEnvironment<Environment>();
    Form2* page = env.Page(int(state.range(0)));
    env.main->ShowTagBrowser();
    Form3* form = env.main->findChild<Form3*>();
    const QModelIndex entry = form->List1->model()->index(1, 0);
    form->List1->selectionModel()->select(entry, QItemSelectionModel::ClearAndSelect);
    const QString tag = *InsertedTag(entry.data().toString());
    Settle();
    const qsizetype before = page->Text1->Length();
    std::vector<double> clicks, bare, ratios;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        form->Command1->click();
        clicks.push_back(SecondsSince(start));
        QCoreApplication::processEvents();
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        if (page->Text1->Length() - before != tag.size())
            state.SkipWithError("OK did not insert the tag");
        TakeOut(page, tag.size());

        const Clock::time_point bareStart = Clock::now();
        QTextCursor cursor = page->Text1->textCursor();
        cursor.insertText(tag);
        page->Text1->setTextCursor(cursor);
        QCoreApplication::processEvents();
        bare.push_back(SecondsSince(bareStart));
        ratios.push_back(seconds / bare.back());
        TakeOut(page, tag.size());
    }
    state.counters["click_us"] = Median(clicks) * 1e6;
    state.counters["bare_us"] = Median(bare) * 1e6;
    state.counters["ours_over_bare"] = Median(ratios);
}
BENCHMARK(BM_OkIntoPage)->Arg(1)->Arg(50)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The big tag files, each in a home folder of its own.
enum BigCase
{
    kBigTagList,   // a 100 MB DEFAULT.TAG of the long list's lines
    kBigOtherTags, // a short DEFAULT.TAG and a 100 MB OTHER.TAG
    kLongLine,     // a DEFAULT.TAG holding one 10 MB line among short ones
};

constexpr qsizetype kBigFileBytes = 100 * kMegabyte;
constexpr qsizetype kLongLineBytes = 10 * kMegabyte;

// The files of the case, written under home; gives the number of entries they list.
qsizetype WriteBigCase(BigCase which, const QString& home)
{
    QDir().mkpath(home);
    const QByteArray shortList = "-<B>\r\n-<I>\r\n";
    QByteArray tagList, otherTags;
    qsizetype entries = 0;
    switch (which) {
    case kBigTagList: {
        const QByteArray block = TagListFile(); // 9,500 entries
        while (tagList.size() < kBigFileBytes) {
            tagList += block;
            entries += kTagListLines - kTagListLines / 20;
        }
        break;
    }
    case kBigOtherTags: {
        tagList = shortList;
        const QByteArray block = OtherTagsFile();
        while (otherTags.size() < kBigFileBytes) {
            otherTags += block;
            entries += kOtherTags;
        }
        entries += 2 + 1; // the two tags and the heading
        break;
    }
    case kLongLine:
        tagList = shortList + "-<P TITLE=\"";
        while (tagList.size() < kLongLineBytes)
            tagList += "a long title of words ";
        tagList += "\">\r\n-<U>\r\n";
        entries = 4;
        break;
    }
    WriteBytes(home + QStringLiteral("/DEFAULT.TAG"), tagList);
    if (!otherTags.isEmpty())
        WriteBytes(home + QStringLiteral("/OTHER.TAG"), otherTags);
    return entries;
}

// Arg: the case. From the "Tags" button until the list holds every entry: the first paint of the
// list, the longest time the event loop was held (until a second after that), and the peak
// resident memory above what was resident before. For the 10 MB line, also the click on that entry and OK
// with it into an empty page, each with its repaint.
void BM_BigTagFiles(benchmark::State& state)
{
    Environment& env = LazyEnvironment<Environment>();
    const auto which = BigCase(state.range(0));
    const QString homeName = QStringLiteral("Big%1").arg(int(which));
    const qsizetype expected = WriteBigCase(which, env.root.filePath(homeName));
    PaintCounter<QListView> counter;
    qApp->installEventFilter(&counter);
    for (auto _ : state) {
        env.DiscardTagBrowser();
        Shared().HomePath = QLatin1Char('\\') + homeName;
        Settle();
        malloc_trim(0);
        ResetPeakResident();
        const double before = PeakResidentBytes();
        counter.paints = 0;
        double firstPaint = 0;
        double filledAfter = 0;
        Clock::time_point start;
        LoopWatch watch;
        // The watch goes on for a second after the list is whole, while the view lays it out.
        const bool filled = watch.run(
            [&] {
                start = Clock::now();
                env.main->ShowTagBrowser();
            },
            [&] {
                if (counter.paints > 0 && firstPaint == 0)
                    firstPaint = SecondsSince(start);
                const Form3* form = env.main->findChild<Form3*>();
                if (filledAfter == 0 && firstPaint > 0 && form &&
                    form->List1->model()->rowCount() >= expected)
                    filledAfter = SecondsSince(start);
                return filledAfter > 0 && SecondsSince(start) > filledAfter + 1;
            });
        state.SetIterationTime(filledAfter);
        if (!filled)
            state.SkipWithError("the list did not fill");
        state.counters["first_paint_ms"] = firstPaint * 1000;
        state.counters["longest_block_ms"] = watch.longest * 1000;
        state.counters["filled_ms"] = filledAfter * 1000;
        state.counters["peak_MiB"] = (PeakResidentBytes() - before) / (1 << 20);
        state.counters["entries"] = double(expected);

        Form3* form = env.main->findChild<Form3*>();
        if (which == kLongLine && form) {
            Form2* page = env.main->documents().NewDocument();
            page->Text1->SetText(QString());
            Settle();
            const QModelIndex entry = form->List1->model()->index(2, 0);
            const QPoint at = form->List1->visualRect(entry).center();
            Clock::time_point clicked = Clock::now();
            Click(form->List1->viewport(), at);
            QCoreApplication::processEvents();
            state.counters["click_ms"] = SecondsSince(clicked) * 1000;
            clicked = Clock::now();
            form->Command1->click();
            QCoreApplication::processEvents();
            state.counters["ok_ms"] = SecondsSince(clicked) * 1000;
            state.counters["inserted_chars"] = double(page->Text1->Length());
            page->Text1->SetText(QString());
            page->SetCaption(QStringLiteral("closing"));
            page->close();
        }
        env.DiscardTagBrowser();
    }
    qApp->removeEventFilter(&counter);
}
BENCHMARK(BM_BigTagFiles)
    ->Arg(kBigTagList)
    ->Arg(kBigOtherTags)
    ->Arg(kLongLine)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

CORVANE_BENCHMARK_MAIN()
