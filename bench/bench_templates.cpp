// The templates dialog: OK with a 200-line template, a field on every line, onto an empty, a 10 MB
// and a 50 MB page; the loading step and OK on the 500th template of a 5,000-template file, each
// beside one reading of that file's lines; and a 100 MB templates file and one of 10 MB lines:
// first paint, the longest block of the event loop, peak memory.
#include "bench_support.h"

#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "mainwindow/main_window.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/text_box.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "support/test_desktop.h"
#include "wizards/templates_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

constexpr int kBodyLines = 200;
constexpr int kManyTemplates = 5000;

// Answers every input box at once; nothing else is asked here.
class AnsweringPrompter final : public platform::Prompter
{
public:
    platform::MsgResult MessageBox(const QString&, platform::MsgButtons, platform::MsgIcon,
                                   const QString&) override
    {
        return platform::MsgResult::No;
    }
    QString InputBox(const QString&, const QString&, const QString&) override
    {
        return QStringLiteral("An answer");
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&) override { return {}; }
    std::optional<int> ChooseColour(int) override { return std::nullopt; }
    std::optional<QFont> ChooseFont(const QFont&) override { return std::nullopt; }
};

// One template of 200 body lines, entry and recall fields by turns.
QByteArray FieldTemplate()
{
    QByteArray file = "\\Fields\r\nA field on every line.\r\n--\r\n";
    for (int i = 0; i < kBodyLines; ++i) {
        const QByteArray number = QByteArray::number(i % 100).rightJustified(2, '0');
        file += i % 2 ? "<p>Recalled: [v] " + number + "</p>\r\n"
                      : "<p>[?] " + number + " Enter the text of paragraph " + QByteArray::number(i) +
                            ":[\\]</p>\r\n";
    }
    return file;
}

// 5,000 templates of five body lines, one with a field.
QByteArray ManyTemplates()
{
    QByteArray file;
    for (int t = 1; t <= kManyTemplates; ++t) {
        file += "\\Template " + QByteArray::number(t) + "\r\nThe description of template " +
                QByteArray::number(t) + ".\r\n--\r\n";
        file += "<h1>[?] 01 The heading:[\\]</h1>\r\n<p>First paragraph.</p>\r\n<p>Second paragraph.</p>\r\n"
                "<p>Third paragraph.</p>\r\n<hr>\r\n";
    }
    return file;
}

struct Environment
{
    Environment()
    {
        QDir(root.path()).mkpath(QStringLiteral("fields"));
        QDir(root.path()).mkpath(QStringLiteral("many"));
        Write(QStringLiteral("fields/DEFAULT.TEM"), FieldTemplate());
        Write(QStringLiteral("many/DEFAULT.TEM"), ManyTemplates());
        main = new MDIForm1;
        main->show();
        Shared().HomePath = QStringLiteral("\\fields");
        fieldsDialog = new Form11(main->documents(), main);
        Shared().HomePath = QStringLiteral("\\many");
        manyDialog = new Form11(main->documents(), main);
        main->documents().NewDocument();
        page = main->documents().ActiveDocument();
        for (const int megabytes : {10, 50})
            pages[megabytes] =
                platform::ToTextBoxLineBreaks(platform::DecodeDocument(GeneratedPage(megabytes << 20)).text);
        QCoreApplication::processEvents();
    }
    ~Environment() { delete main; }
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(root.path() + QLatin1Char('/') + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QTemporaryDir root;
    // A drive root without a settings file.
    testing_support::TestDesktop desktop{root.path(), std::make_unique<AnsweringPrompter>()};
    MDIForm1* main = nullptr;
    Form11* fieldsDialog = nullptr;
    Form11* manyDialog = nullptr;
    Form2* page = nullptr;
    std::map<int, QString> pages;
};

// OK appends the 200 filled lines; Arg: the page's size in MB before it.
void BM_TemplateOntoPage(benchmark::State& state)
{
    Environment& env = LazyEnvironment<Environment>();
    Shared().HomePath = QStringLiteral("\\fields");
    const QString& text = env.pages[int(state.range(0))];
    env.fieldsDialog->List1->setCurrentRow(0);
    for (auto _ : state) {
        env.page->Text1->SetText(text);
        Settle();
        const auto start = Clock::now();
        env.fieldsDialog->Command1->click();
        QCoreApplication::processEvents(); // the relayout and repaint the user waits for
        state.SetIterationTime(SecondsSince(start));
    }
    state.counters["appended_chars"] = double(env.page->Text1->Length() - text.size());
}
// Filling a 50 MB page takes seconds, so the iterations are fixed.
BENCHMARK(BM_TemplateOntoPage)
    ->Arg(0)
    ->Arg(10)
    ->Arg(50)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One line appended as an assignment of the old text plus the line, on the 10 MB page: the cost
// each line would have without the text box's append.
void BM_AssignTextPlusLine(benchmark::State& state)
{
    Environment& env = LazyEnvironment<Environment>();
    const QString& text = env.pages[10];
    for (auto _ : state) {
        env.page->Text1->SetText(text);
        Settle();
        const auto start = Clock::now();
        env.page->Text1->SetText(env.page->Text1->Text() + QStringLiteral("<p>One more line.</p>\r\n"));
        QCoreApplication::processEvents();
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK(BM_AssignTextPlusLine)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reference: the 5,000-template file opened and its lines read, once.
void BM_ReadTemplateFileLines(benchmark::State& state)
{
    LazyEnvironment<Environment>();
    qsizetype lines = 0;
    for (auto _ : state) {
        platform::TextFileReader file;
        file.Open(QStringLiteral("\\many\\DEFAULT.TEM"));
        lines = 0;
        for (QString line; file.LineInput(line);)
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_ReadTemplateFileLines)->Unit(benchmark::kMillisecond);

// The loading step on the 5,000-template file (500 listed).
void BM_LoadTemplateList(benchmark::State& state)
{
    Environment& env = LazyEnvironment<Environment>();
    Shared().HomePath = QStringLiteral("\\many");
    for (auto _ : state) {
        state.PauseTiming();
        env.manyDialog->List1->clear();
        state.ResumeTiming();
        env.manyDialog->LoadTemplateList();
    }
    state.counters["listed"] = double(env.manyDialog->List1->count());
}
BENCHMARK(BM_LoadTemplateList)->Unit(benchmark::kMillisecond);

// OK on the 500th template of the 5,000, onto an empty page.
void BM_OkOnTemplate500(benchmark::State& state)
{
    Environment& env = LazyEnvironment<Environment>();
    Shared().HomePath = QStringLiteral("\\many");
    env.manyDialog->List1->setCurrentRow(kMaxTemplates - 1);
    for (auto _ : state) {
        env.page->Text1->SetText(QString());
        Settle();
        const auto start = Clock::now();
        env.manyDialog->Command1->click();
        state.SetIterationTime(SecondsSince(start));
    }
    state.counters["appended_chars"] = double(env.page->Text1->Length());
}
BENCHMARK(BM_OkOnTemplate500)->UseManualTime()->Unit(benchmark::kMillisecond);

enum BigCase
{
    kBigFile,  // a 100 MB file of the 5,000 templates over and over
    kLongLine, // a template named by a 10 MB line, and one whose description is a 10 MB line
};

constexpr qsizetype kBigFileBytes = 100 * 1000 * 1000;
constexpr qsizetype kLongLineBytes = 10 * 1000 * 1000;

QByteArray LongLine()
{
    QByteArray line;
    while (line.size() < kLongLineBytes)
        line += "a long line of words ";
    return line;
}

QByteArray BigCaseFile(BigCase which)
{
    QByteArray file;
    if (which == kBigFile) {
        const QByteArray block = ManyTemplates();
        while (file.size() < kBigFileBytes)
            file += block;
    } else {
        file = "\\" + LongLine() + "\r\nA short description.\r\n--\r\n<p>One.</p>\r\n" +
               "\\Long description\r\n" + LongLine() + "\r\n--\r\n<p>Two.</p>\r\n";
    }
    return file;
}

// Arg: the case. File > New from Template until the list is painted: the longest time the event
// loop was held and the peak resident memory above what was resident before; then the click on
// the last template listed (its description shown) and OK on it, each with its repaint.
void BM_BigTemplateFiles(benchmark::State& state)
{
    Environment& env = LazyEnvironment<Environment>();
    const auto which = BigCase(state.range(0));
    const QString homeName = QStringLiteral("big%1").arg(int(which));
    QDir(env.root.path()).mkpath(homeName);
    env.Write(homeName + QStringLiteral("/DEFAULT.TEM"), BigCaseFile(which));
    const int expected = which == kBigFile ? kMaxTemplates : 2;
    PaintCounter<QListWidget> counter;
    qApp->installEventFilter(&counter);
    for (auto _ : state) {
        Shared().HomePath = QLatin1Char('\\') + homeName;
        Settle();
        malloc_trim(0);
        ResetPeakResident();
        const double before = PeakResidentBytes();
        counter.paints = 0;
        double firstPaint = 0;
        Clock::time_point start;
        Form11* form = nullptr;
        LoopWatch watch;
        const bool shown = watch.run(
            [&] {
                start = Clock::now();
                env.main->NewFromTemplate();
            },
            [&] {
                for (Form11* dialog : env.main->findChildren<Form11*>()) {
                    if (dialog != env.fieldsDialog && dialog != env.manyDialog)
                        form = dialog;
                }
                if (counter.paints > 0 && firstPaint == 0)
                    firstPaint = SecondsSince(start);
                return firstPaint > 0 && form && form->List1->count() >= expected;
            });
        state.SetIterationTime(watch.seconds);
        if (!shown || !form) {
            state.SkipWithError("the list did not fill");
            break;
        }
        state.counters["first_paint_ms"] = firstPaint * 1000;
        state.counters["longest_block_ms"] = watch.longest * 1000;
        state.counters["peak_MiB"] = (PeakResidentBytes() - before) / (1 << 20);
        state.counters["listed"] = form->List1->count();

        QListWidgetItem* last = form->List1->item(form->List1->count() - 1);
        form->List1->scrollToItem(last);
        QCoreApplication::processEvents();
        Clock::time_point clicked = Clock::now();
        Click(form->List1->viewport(), form->List1->visualItemRect(last).center());
        QCoreApplication::processEvents();
        state.counters["click_ms"] = SecondsSince(clicked) * 1000;
        Form2* page = env.main->documents().ActiveDocument();
        const qsizetype length = page ? page->Text1->Length() : 0;
        clicked = Clock::now();
        form->Command1->click();
        QCoreApplication::processEvents();
        state.counters["ok_ms"] = SecondsSince(clicked) * 1000;
        state.counters["appended_chars"] = double(page ? page->Text1->Length() - length : 0);
        form->close();
        if (page) {
            page->SetCaption(QStringLiteral("closing"));
            page->close();
        }
        Settle();
    }
    qApp->removeEventFilter(&counter);
}
BENCHMARK(BM_BigTemplateFiles)
    ->Arg(kBigFile)
    ->Arg(kLongLine)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

CORVANE_BENCHMARK_MAIN()
