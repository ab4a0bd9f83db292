// A page of one long line beside a page of the same size in lines: the CPU the shown page takes
// while the program idles with the caret blinking in it, and one keystroke from the key press to
// its paint. The idle runs also give what the program holds in memory.
#include "bench_support.h"

#include "documents/document_window.h"
#include "documents/documents.h"
#include "mainwindow/main_window.h"
#include "platform/paths.h"
#include "support/test_desktop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include <map>
#include <vector>

namespace {

constexpr qsizetype kMegabyte = 1000 * 1000;

enum Shape
{
    OneLine,
    Lines,
};

// The generated page with its line breaks, or the same bytes with each line break a blank.
QByteArray PageOf(Shape shape, int megabytes)
{
    QByteArray page = GeneratedPage(megabytes * kMegabyte);
    if (shape == OneLine) {
        page.replace("\r\n", "  ");
        page += "\r\n";
    }
    return page;
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for the time given, as an idle program does.
void Idle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The main window with one page open at a time, the caret and the keyboard focus in it.
struct Environment
{
    Environment()
    {
        main = new MDIForm1;
        main->resize(1000, 700);
        main->show();
        QApplication::setActiveWindow(main);
    }
    ~Environment() { delete main; }

    Form2* Show(Shape shape, int megabytes)
    {
        const auto key = std::make_pair(shape, megabytes);
        if (key == shown && page)
            return page;
        if (page) {
            page->SetCaption(QStringLiteral("closing")); // unchanged, so closing asks nothing
            page->close();
            Settle();
        }
        const QString path = root.filePath(QStringLiteral("page%1-%2.htm").arg(int(shape)).arg(megabytes));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(PageOf(shape, megabytes)) < 0)
            return nullptr;
        file.close();
        page = main->documents().openPage(path, Documents::Opening::FileCommand);
        shown = key;
        if (!page)
            return nullptr;
        page->showMaximized();
        page->Text1->setFocus();
        page->Text1->SetSelStart(page->Text1->Length() / 2); // the caret in the middle of the page
        Settle();
        Idle(500); // the first layout and paint done
        return page;
    }

    QTemporaryDir root;
    testing_support::TestDesktop desktop{root.path()}; // no settings file
    MDIForm1* main = nullptr;
    Form2* page = nullptr;
    std::pair<Shape, int> shown{OneLine, 0};
};

// The share of one CPU the program takes over two idle seconds with the page shown.
void BM_IdleCpu(benchmark::State& state, Shape shape, int megabytes)
{
    Environment& env = LazyEnvironment<Environment>();
    if (!env.Show(shape, megabytes)) {
        state.SkipWithError("the page did not open");
        return;
    }
    double share = 0;
    for (auto _ : state) {
        const double before = CpuSeconds();
        Idle(2000);
        share = (CpuSeconds() - before) / 2.0;
    }
    state.counters["idle_cpu_percent"] = share * 100;
    state.counters["resident_MiB"] = ResidentBytes() / (1 << 20);
}

void SendKey(QWidget* widget, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

// A typed character in the middle of the page, through its paint; then taken back untimed.
void BM_Keystroke(benchmark::State& state, Shape shape, int megabytes)
{
    Environment& env = LazyEnvironment<Environment>();
    Form2* page = env.Show(shape, megabytes);
    if (!page) {
        state.SkipWithError("the page did not open");
        return;
    }
    const int length = page->Text1->Length();
    std::vector<double> samples;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        SendKey(page->Text1, Qt::Key_X, QStringLiteral("x"));
        page->Text1->viewport()->repaint();
        QCoreApplication::processEvents();
        samples.push_back(SecondsSince(start));
        state.SetIterationTime(samples.back());
        if (page->Text1->Length() != length + 1)
            state.SkipWithError("the character was not typed");
        SendKey(page->Text1, Qt::Key_Backspace, QString());
        Settle();
    }
    state.counters["median_ms"] = Median(samples) * 1e3;
}

} // namespace

BENCHMARK_CAPTURE(BM_IdleCpu, lines_1MB, Lines, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdleCpu, one_line_1MB, OneLine, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, one_line_1MB, OneLine, 1)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, lines_1MB, Lines, 1)
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdleCpu, one_line_10MB, OneLine, 10)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdleCpu, one_line_50MB, OneLine, 50)->Iterations(1)->Unit(benchmark::kMillisecond);

CORVANE_BENCHMARK_MAIN()
