// The about box's tick with 9 and 400 credit lines, shown and hidden, its tick and its share of a
// core on a credits file of long lines, and the opening of the tips dialog and the about box on a
// 10 MB data file (for the tips, also one 10 MB tip).
#include "bench_support.h"

#include "documents/shared_state.h"
#include "editor/about_box.h"
#include "editor/tips_dialog.h"
#include "mainwindow/main_window.h"
#include "platform/paths.h"
#include "support/test_desktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <time.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr qsizetype kDataFileSize = 10 * 1000 * 1000;

void WriteDataFile(const QString& path, const QByteArray& head, const QByteArray& line)
{
    QByteArray bytes = head;
    bytes.reserve(kDataFileSize + line.size());
    while (bytes.size() < kDataFileSize)
        bytes += line;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A main window whose home folder is a temporary folder, the drive root, with no settings file.
struct Environment
{
    Environment()
    {
        main = std::make_unique<MDIForm1>();
        main->show();
        Settle();
    }

    QString HomeFile(const QString& name) const { return root.filePath(name); }

    QTemporaryDir root;
    testing_support::TestDesktop desktop{root.path()};
    std::unique_ptr<MDIForm1> main;
};

Environment& Env()
{
    return LazyEnvironment<Environment>();
}

void WriteCreditsFile(const Environment& env, const QByteArray& credits)
{
    QFile file(env.HomeFile(QStringLiteral("gangscreen.dat")));
    if (!file.open(QIODevice::WriteOnly) || file.write(credits) != credits.size())
        qFatal("cannot write the credits");
}

// Each iteration is one tick of a new about box, shown or hidden, with the label's repaint; its
// timer is stopped so that only these ticks run, and thousands of ticks go before the later ones.
// The 99th percentile and the slowest tick are reported beside the mean, with the characters the
// label shows at the end.
void TimeTicks(benchmark::State& state, Environment& env, bool shown)
{
    auto* about = new Form4(env.main->documents(), env.main.get());
    about->Timer1->stop();
    if (shown)
        about->show();
    Settle();
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = Clock::now();
        about->ScrollCredits();
        QCoreApplication::processEvents();
        const double seconds = SecondsSince(start);
        samples.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    std::sort(samples.begin(), samples.end());
    if (!samples.empty()) {
        state.counters["p99_us"] = samples[samples.size() * 99 / 100] * 1e6;
        state.counters["slowest_us"] = samples.back() * 1e6;
    }
    state.counters["credit_lines"] = Shared().CreditCount;
    state.counters["label_chars"] = double(about->Label1->text().size());
    delete about;
    Settle();
}

// Args: the credit lines, and whether the box is shown.
void BM_CreditsTick(benchmark::State& state)
{
    Environment& env = Env();
    QByteArray credits;
    for (int i = 1; i <= int(state.range(0)); ++i)
        credits += "Credits line " + QByteArray::number(i) + "\r\n";
    WriteCreditsFile(env, credits);
    TimeTicks(state, env, state.range(1) != 0);
}
BENCHMARK(BM_CreditsTick)
    ->ArgNames({"lines", "shown"})
    ->Args({9, 0})
    ->Args({9, 1})
    ->Args({400, 0})
    ->Args({400, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A credits file of 400 lines of the given length: 38 characters as the shipped credits are, or
// long lines that no label shows whole. Line i is its number again and again, so that every part
// of it differs from the lines beside it and each tick shows a new view.
void WriteCredits(const Environment& env, int length)
{
    QByteArray credits;
    for (int i = 1; i <= kMaxCreditLines; ++i) {
        const QByteArray number = QByteArray::number(i) + ' ';
        credits += number.repeated(length / number.size() + 1).left(length) + "\r\n";
    }
    WriteCreditsFile(env, credits);
}

double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Args: the length of each of the 400 credit lines, and whether the box is shown.
void BM_LongCreditsTick(benchmark::State& state)
{
    Environment& env = Env();
    WriteCredits(env, int(state.range(0)));
    TimeTicks(state, env, state.range(1) != 0);
}
BENCHMARK(BM_LongCreditsTick)
    ->ArgNames({"length", "shown"})
    ->Args({38, 1})
    ->Args({25000, 0})
    ->Args({25000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Args: the length of each of the 400 credit lines. The about box shown with its own 125 ms timer
// for 4 s of the event loop: the share of one core the program takes meanwhile (cpu_share, 1 is a
// whole core), with the ticks counted.
void BM_AboutBoxCpuShare(benchmark::State& state)
{
    Environment& env = Env();
    WriteCredits(env, int(state.range(0)));
    for (auto _ : state) {
        auto* about = new Form4(env.main->documents(), env.main.get());
        about->show();
        Settle();
        int ticks = 0;
        QObject::connect(about->Timer1, &QTimer::timeout, [&ticks] { ++ticks; });
        const double cpuStart = ProcessSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(4000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu = ProcessSeconds() - cpuStart;
        const double seconds = double(wall.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(seconds);
        state.counters["cpu_share"] = cpu / seconds;
        state.counters["ticks"] = ticks;
        delete about;
        Settle();
    }
}
BENCHMARK(BM_AboutBoxCpuShare)
    ->ArgName("length")
    ->Arg(38)
    ->Arg(25000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// From the menu command to the first paint of the dialog, on a 10 MB tips file: of 100-character
// lines whose count is 100, or (one_tip) of one tip, a 10 MB line of words that the label wraps.
void BM_OpenTipsOn10MB(benchmark::State& state)
{
    Environment& env = Env();
    const QString path = env.HomeFile(QStringLiteral("corvane.tip"));
    if (state.range(0))
        WriteDataFile(path, "Corvane32 tips,1\r\n", "a tip word ");
    else
        WriteDataFile(path, "Corvane32 tips,100\r\n", QByteArray(98, 't') + "\r\n");
    for (auto _ : state) {
        const auto start = Clock::now();
        auto* tips = new Form16(env.main->documents(), env.main.get());
        tips->show();
        QCoreApplication::processEvents();
        state.SetIterationTime(SecondsSince(start));
        state.counters["tip_chars"] = double(tips->Label2->text().size());
        delete tips;
        Settle();
    }
}
BENCHMARK(BM_OpenTipsOn10MB)
    ->ArgName("one_tip")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same for the about box on a 10 MB credits file, of which it keeps the first 400 lines.
void BM_OpenAboutOn10MB(benchmark::State& state)
{
    Environment& env = Env();
    WriteDataFile(env.HomeFile(QStringLiteral("gangscreen.dat")), QByteArray(), QByteArray(38, 'c') + "\r\n");
    for (auto _ : state) {
        const auto start = Clock::now();
        auto* about = new Form4(env.main->documents(), env.main.get());
        about->show();
        QCoreApplication::processEvents();
        state.SetIterationTime(SecondsSince(start));
        delete about;
        Settle();
    }
}
BENCHMARK(BM_OpenAboutOn10MB)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

CORVANE_BENCHMARK_MAIN()
