// What the benchmark programs share: a generated page and a main that starts Qt offscreen.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

// A page of lines of tags and text, CR LF ended, with some Windows-1252 high bytes; about size bytes.
inline QByteArray GeneratedPage(qsizetype size)
{
    static const char* const kLines[] = {
        "<p>The quick brown fox jumps over the lazy dog, caf\xe9 cr\xe8me br\xfbl\xe9"
        "e.</p>\r\n",
        "<table border=1 bgcolor=#FFFFFF><tr><td>Ann<td>30</table>\r\n",
        "<a href=\"page.html\">A link \x93quoted\x94 \x96 with a dash</a><br>\r\n",
        "Plain text without any tags at all, just words and more words to wrap.\r\n",
        "<img src=\"picture.gif\" width=100 height=50 alt=\"\xa9 1997\">\r\n",
    };
    QByteArray page;
    page.reserve(size + 128);
    for (int i = 0; page.size() < size; ++i)
        page += kLines[i % 5];
    return page;
}

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double Median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const std::size_t mid = samples.size() / 2;
    return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
}

// Resident bytes once freed heap pages have gone back to the system, so that what is counted is
// what stays in use.
inline double ResidentBytes()
{
    malloc_trim(0);
    long size = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// The largest resident size since the last ResetPeakResident (or the start), in bytes.
inline double PeakResidentBytes()
{
    double peak = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            long kilobytes = 0;
            if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1)
                peak = double(kilobytes) * 1024;
        }
        std::fclose(status);
    }
    return peak;
}

// Starts the peak resident size again from the present size.
inline void ResetPeakResident()
{
    if (FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

constexpr double kMebibyte = 1024.0 * 1024.0;

// A press and release of the left button at the place, as the user's click.
inline void Click(QWidget* widget, QPoint at)
{
    const QPointF global = widget->mapToGlobal(QPointF(at));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
}

// The longest time the event loop went without turning while a step ran in it: a timer that fires
// on every turn notes the widest gap between two of its firings. run() starts the step from inside
// the loop and turns the loop until done() holds (checked on every turn) or limit seconds pass.
class LoopWatch final
{
public:
    template <class Step, class Done> bool run(Step step, Done done, double limit = 120)
    {
        QEventLoop loop;
        QTimer heartbeat;
        heartbeat.setInterval(0);
        longest = 0;
        bool finished = false;
        const Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            const Clock::time_point now = Clock::now();
            longest = std::max(longest, std::chrono::duration<double>(now - last).count());
            last = now;
            finished = done();
            if (finished || std::chrono::duration<double>(now - start).count() > limit)
                loop.quit();
        });
        heartbeat.start();
        QTimer::singleShot(0, step);
        loop.exec();
        seconds = SecondsSince(start);
        return finished;
    }

    double longest = 0; // seconds
    double seconds = 0; // from the step's start until done() held
};

// Counts the paints of the viewports of every View (a QPlainTextEdit, a QListWidget), installed
// as an application event filter, to make sure each timed step painted what it timed.
template <class View> class PaintCounter final : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* view = qobject_cast<View*>(watched->parent());
            if (view && view->viewport() == watched)
                ++paints;
        }
        return false;
    }
};

// Lets deferred deletes and paints happen, as between two commands of a user.
inline void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A program's shared set-up, made at first use and gone before QApplication is, since its windows
// cannot outlive it.
template <class Environment> Environment& LazyEnvironment()
{
    static Environment* environment = nullptr;
    if (!environment) {
        environment = new Environment;
        qAddPostRoutine([] {
            delete environment;
            environment = nullptr;
        });
    }
    return *environment;
}

#define CORVANE_BENCHMARK_MAIN()                                                                             \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        QApplication app(argc, argv);                                                                        \
        ::benchmark::Initialize(&argc, argv);                                                                \
        ::benchmark::RunSpecifiedBenchmarks();                                                               \
        ::benchmark::Shutdown();                                                                             \
        return 0;                                                                                            \
    }
