// The file layer on big inputs: the peak memory of saving a page against that of opening it, and
// path resolution of a path with very many parts.
#include "bench_support.h"

#include "documents/documents.h"
#include "documents/shared_state.h"
#include "platform/common_dialog.h"
#include "platform/paths.h"
#include "support/test_desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr qsizetype kMegabyte = 1000 * 1000;

// Freed heap goes back to the system and the high-water mark restarts from what is resident now,
// so that the next peak is that of the next step alone. False where the kernel offers no reset.
bool RestartPeak()
{
    malloc_trim(0);
    FILE* clear = std::fopen("/proc/self/clear_refs", "w");
    if (!clear)
        return false;
    const bool ok = std::fputs("5", clear) >= 0;
    return std::fclose(clear) == 0 && ok;
}

// A generated page (with its final line break, or without) opened in a document window of a shown
// area, then saved over its own file: the process's peak resident memory during the open and during
// the save (with what was resident when the save began), and the save's peak as a multiple of the
// open's.
void BM_SavePeakMemory(benchmark::State& state)
{
    const int megabytes = int(state.range(0));
    QTemporaryDir root;
    testing_support::TestDesktop desktop(root.path());
    ResetSharedState();
    const QString path = root.filePath(QStringLiteral("page.html"));
    {
        QByteArray bytes = GeneratedPage(megabytes * kMegabyte);
        if (state.range(1) != 0)
            bytes.chop(2); // no final line break: the save adds one

        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the page");
            return;
        }
    }
    platform::CommonDialog fileDialog;
    Documents documents(fileDialog);
    documents.area()->resize(800, 600);
    documents.area()->show();
    Settle();

    double openPeak = 0, beforeSave = 0, savePeak = 0;
    for (auto _ : state) {
        if (!RestartPeak()) {
            state.SkipWithError("no /proc/self/clear_refs to restart the peak");
            break;
        }
        Form2* window = documents.openPage(path, Documents::Opening::FileCommand);
        Settle();
        openPeak = PeakResidentBytes();
        if (!window) {
            state.SkipWithError("the page did not open");
            break;
        }
        RestartPeak();
        beforeSave = PeakResidentBytes();
        const Clock::time_point start = Clock::now();
        const bool saved = documents.SaveDocument(window);
        state.SetIterationTime(SecondsSince(start));
        savePeak = PeakResidentBytes();
        if (!saved)
            state.SkipWithError("the page was not saved");
        if (state.range(1) != 0)
            QFile::resize(path, QFileInfo(path).size() - 2); // the same page again for the next open
        window->SetCaption(QStringLiteral("closing"));       // unchanged, so closing asks nothing
        window->close();
        Settle();
    }
    state.counters["open_peak_MiB"] = openPeak / kMebibyte;
    state.counters["before_save_MiB"] = beforeSave / kMebibyte;
    state.counters["save_peak_MiB"] = savePeak / kMebibyte;
    state.counters["save_over_open"] = openPeak > 0 ? savePeak / openPeak : 0;
}
BENCHMARK(BM_SavePeakMemory)
    ->Args({50, 0})
    ->Args({50, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A settings line of many path parts: parts that name nothing ("ab\ab\..."), and parts that all
// exist, half of them in another letter case ("SUB\..\SUB\..\...", with a folder "Sub").
void BM_ResolveLongPath(benchmark::State& state)
{
    const int parts = int(state.range(0));
    const bool existing = state.range(1) != 0;
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("Sub"));
    testing_support::TestDesktop desktop(root.path());
    const QString path = QLatin1Char('\\') + (existing ? QStringLiteral("SUB\\..\\").repeated(parts / 2)
                                                       : QStringLiteral("ab\\").repeated(parts));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ResolvePath(path));
    state.counters["parts"] = parts;
}
BENCHMARK(BM_ResolveLongPath)
    ->Args({40000, 0})
    ->Args({40000, 1})
    ->Args({200000, 0})
    ->Args({200000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

CORVANE_BENCHMARK_MAIN()
