// A page's way through a document window (open, save, a keystroke, the selection members), each
// timed beside a bare QPlainTextEdit doing the same work in the same run, at 1, 10 and 50 MB.
#include "bench_support.h"

#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "mainwindow/main_window.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "support/test_desktop.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr qsizetype kMegabyte = 1000 * 1000;
constexpr int kSelectionLength = 16;

// Posted work (layout, the first paint, deferred deletes) done now, as the event loop would.
// The open dialog answers with the path it is given; any other question is a fault of the setup.
class QuickPrompter final : public platform::Prompter
{
public:
    QString openPath;

    platform::MsgResult MessageBox(const QString& text, platform::MsgButtons, platform::MsgIcon,
                                   const QString&) override
    {
        Unexpected(text);
        return platform::MsgResult::Cancel;
    }
    QString InputBox(const QString& prompt, const QString&, const QString&) override
    {
        Unexpected(prompt);
        return QString();
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return openPath; }
    QString SaveFileName(const QString& title, const QString&) override
    {
        Unexpected(title);
        return QString();
    }
    std::optional<int> ChooseColour(int) override
    {
        Unexpected(QStringLiteral("colour"));
        return std::nullopt;
    }
    std::optional<QFont> ChooseFont(const QFont&) override
    {
        Unexpected(QStringLiteral("font"));
        return std::nullopt;
    }

private:
    static void Unexpected(const QString& question)
    {
        std::fprintf(stderr, "unexpected question: %s\n", qPrintable(question));
        std::abort();
    }
};

struct PageFile
{
    QString path;
    QByteArray bytes;
    qsizetype textLength = 0; // the decoded text's length
};

// A page open in a document window and the same text in a bare widget.
struct OpenPage
{
    int megabytes = 0;
    QPointer<Form2> window;
    std::unique_ptr<QPlainTextEdit> bare;
};

// The main window, the generated files and the page kept open between benchmarks, for the whole
// run; torn down before QApplication deletes what is left of the widgets.
class Environment final
{
public:
    Environment()
    {
        auto prompts = std::make_unique<QuickPrompter>();
        m_prompts = prompts.get();
        m_desktop->SetPrompter(std::move(prompts));
        ResetSharedState();
        m_main = std::make_unique<MDIForm1>();
        m_main->show();
        Settle();

        // The text box's size and font as an opened page shows them, for the bare widget.
        Form2* probe = m_main->documents().NewDocument();
        Settle();
        m_textSize = probe->Text1->size();
        m_textFont = probe->Text1->font();
        Close(probe);
    }

    ~Environment()
    {
        DropPage();
        m_main.reset();
    }

    const PageFile& File(int megabytes)
    {
        PageFile& file = m_files[megabytes];
        if (file.path.isEmpty()) {
            file.bytes = GeneratedPage(megabytes * kMegabyte);
            file.textLength = platform::DecodeDocument(file.bytes).text.size();
            file.path = m_root.filePath(QStringLiteral("page%1.html").arg(megabytes));
            QFile out(file.path);
            if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size())
                qFatal("cannot write %s", qPrintable(file.path));
        }
        return file;
    }

    QString ScratchPath(const QString& name) const { return m_root.filePath(name); }
    Documents& documents() { return m_main->documents(); }

    // Opens the file through the main window's open command; the caption is then the path.
    template <class File> Form2* Open(const File& file)
    {
        m_prompts->openPath = file.path;
        m_main->documents().OpenDocument();
        return m_main->documents().ActiveDocument();
    }

    void Close(Form2* window)
    {
        if (!window)
            return;
        window->SetCaption(QStringLiteral("closing")); // unchanged, so closing asks nothing
        window->close();
        Settle();
    }

    std::unique_ptr<QPlainTextEdit> BareBox() const
    {
        auto box = std::make_unique<QPlainTextEdit>();
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setFont(m_textFont);
        box->resize(m_textSize);
        box->show();
        Settle();
        return box;
    }

    OpenPage& Page(int megabytes)
    {
        if (m_page.megabytes != megabytes) {
            DropPage();
            const PageFile& file = File(megabytes);
            m_page.megabytes = megabytes;
            m_page.window = Open(file);
            while (m_page.window && m_page.window->Text1->isLoading())
                QCoreApplication::processEvents(); // the whole page in, as the kept page's benchmarks need
            m_page.bare = BareBox();
            m_page.bare->setPlainText(platform::DecodeDocument(file.bytes).text);
            Settle();
        }
        return m_page;
    }

    void DropPage()
    {
        Close(m_page.window);
        m_page = OpenPage();
        Settle();
    }

private:
    QTemporaryDir m_root;
    testing_support::TestDesktop m_desktop{m_root.path()};
    QuickPrompter* m_prompts = nullptr;
    std::unique_ptr<MDIForm1> m_main;
    QSize m_textSize;
    QFont m_textFont;
    std::map<int, PageFile> m_files;
    OpenPage m_page;
};

void SetCounter(benchmark::State& state, const char* name, double value)
{
    state.counters[name] = benchmark::Counter(value);
}

// Opening: read, decode, fill the text box whole, first paint; beside setPlainText and the first
// paint of the bare widget. Memory is what stays in use once the open is over, as a multiple of
// the file.
void BM_Open(benchmark::State& state, int megabytes)
{
    Environment& env = LazyEnvironment<Environment>();
    env.DropPage();
    const PageFile& file = env.File(megabytes);
    PaintCounter<QPlainTextEdit> counter;
    qApp->installEventFilter(&counter);
    std::vector<double> bareTimes, openTimes, bareMemory, openMemory;
    for (auto _ : state) {
        {
            std::unique_ptr<QPlainTextEdit> box = env.BareBox();
            const double before = ResidentBytes();
            QString text = platform::DecodeDocument(file.bytes).text;
            counter.paints = 0;
            const Clock::time_point start = Clock::now();
            box->setPlainText(text);
            QCoreApplication::processEvents();
            bareTimes.push_back(SecondsSince(start));
            if (counter.paints == 0)
                state.SkipWithError("the bare widget did not paint");
            text = QString();
            bareMemory.push_back((ResidentBytes() - before) / double(file.bytes.size()));
        }
        Settle();

        const double before = ResidentBytes();
        counter.paints = 0;
        const Clock::time_point start = Clock::now();
        Form2* window = env.Open(file);
        QCoreApplication::processEvents();
        while (window && window->Text1->isLoading())
            QCoreApplication::processEvents();
        const double seconds = SecondsSince(start);
        openTimes.push_back(seconds);
        openMemory.push_back((ResidentBytes() - before) / double(file.bytes.size()));
        state.SetIterationTime(seconds);
        if (counter.paints == 0)
            state.SkipWithError("the document window did not paint");
        if (!window || window->Caption() != file.path || window->Text1->Length() != file.textLength)
            state.SkipWithError("the page did not open whole");
        env.Close(window);
    }
    qApp->removeEventFilter(&counter);
    const double bare = Median(bareTimes);
    const double open = Median(openTimes);
    SetCounter(state, "bare_ms", bare * 1e3);
    SetCounter(state, "open_ms", open * 1e3);
    SetCounter(state, "ratio", bare > 0 ? open / bare : 0);
    SetCounter(state, "bare_mem_x", Median(bareMemory));
    SetCounter(state, "open_mem_x", Median(openMemory));
    SetCounter(state, "mem_ratio", Median(openMemory) / std::max(Median(bareMemory), 1e-9));
}

// Saving: read the text, encode, atomic write; beside the bare widget's toPlainText, encoding and
// QSaveFile. The first save must give back the file's own bytes.
void BM_Save(benchmark::State& state, int megabytes)
{
    Environment& env = LazyEnvironment<Environment>();
    const PageFile& file = env.File(megabytes);
    OpenPage& page = env.Page(megabytes);
    Form2* window = page.window;
    if (!window) {
        state.SkipWithError("no page open");
        return;
    }
    const QString barePath = env.ScratchPath(QStringLiteral("bare.html"));
    std::vector<double> bareTimes, saveTimes;
    bool checked = false;
    for (auto _ : state) {
        window->SetCaption(file.path);
        Clock::time_point start = Clock::now();
        const bool saved = env.documents().SaveDocument(window);
        const double seconds = SecondsSince(start);
        saveTimes.push_back(seconds);
        state.SetIterationTime(seconds);
        if (!saved)
            state.SkipWithError("the page was not saved");

        start = Clock::now();
        QSaveFile out(barePath);
        out.open(QIODevice::WriteOnly);
        out.write(page.bare->toPlainText().toLatin1());
        out.commit();
        bareTimes.push_back(SecondsSince(start));

        if (!checked) {
            QByteArray written;
            if (!platform::ReadWholeFile(file.path, written) || written != file.bytes)
                state.SkipWithError("the saved page differs from the file it was read from");
            checked = true;
        }
    }
    const double bare = Median(bareTimes);
    const double save = Median(saveTimes);
    SetCounter(state, "bare_ms", bare * 1e3);
    SetCounter(state, "save_ms", save * 1e3);
    SetCounter(state, "ratio", bare > 0 ? save / bare : 0);
}

// Takes back the character just typed before the caret, so that every keystroke lands in a line
// of the page's own length.
void RemoveTyped(QPlainTextEdit* edit)
{
    QTextCursor cursor = edit->textCursor();
    cursor.deletePreviousChar();
    edit->setTextCursor(cursor);
}

// A typed character at the end of the page's last line, each after the previous one's paint as when
// typing: once with the caption unmarked, so that MarkChanged has its work to do, and once more in
// the page already marked, as every later keystroke is.
template <typename Type, typename TypeBare>
void TimeTyping(benchmark::State& state, int megabytes, Type type, TypeBare typeBare)
{
    Environment& env = LazyEnvironment<Environment>();
    const PageFile& file = env.File(megabytes);
    OpenPage& page = env.Page(megabytes);
    Form2* window = page.window;
    if (!window) {
        state.SkipWithError("no page open");
        return;
    }
    platform::MultiLineTextBox* box = window->Text1;
    QPlainTextEdit* bare = page.bare.get();
    const int length = box->Length();
    box->SetSelStart(length - 1);
    QTextCursor bareCursor = bare->textCursor();
    bareCursor.setPosition(bare->document()->characterCount() - 2);
    bare->setTextCursor(bareCursor);
    Settle();
    // The first keystroke into the page also grows its buffer; it is shown apart from the rest.
    Clock::time_point start = Clock::now();
    type(box);
    const double first = SecondsSince(start);
    RemoveTyped(box);
    Settle();
    start = Clock::now();
    typeBare(bare);
    const double firstBare = SecondsSince(start);
    RemoveTyped(bare);

    auto typeOnce = [&](std::vector<double>& samples) {
        Settle();
        const Clock::time_point start = Clock::now();
        type(box);
        samples.push_back(SecondsSince(start));
        if (box->Length() != length + 1 || !window->Caption().endsWith(kChangedMark))
            state.SkipWithError("the character was not typed or the page not marked changed");
        RemoveTyped(box);
    };
    std::vector<double> marking, marked, bareTyped;
    for (auto _ : state) {
        window->SetCaption(file.path);
        typeOnce(marking);
        state.SetIterationTime(marking.back());
        typeOnce(marked);

        Settle();
        start = Clock::now();
        typeBare(bare);
        bareTyped.push_back(SecondsSince(start));
        RemoveTyped(bare);
    }
    const double typeTime = Median(marking);
    const double bareTime = Median(bareTyped);
    SetCounter(state, "type_us", typeTime * 1e6);
    SetCounter(state, "marked_us", Median(marked) * 1e6);
    SetCounter(state, "bare_us", bareTime * 1e6);
    SetCounter(state, "ratio", bareTime > 0 ? typeTime / bareTime : 0);
    SetCounter(state, "first_us", first * 1e6);
    SetCounter(state, "first_bare_us", firstBare * 1e6);
}

void SendKey(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

void BM_KeyEvent(benchmark::State& state, int megabytes)
{
    TimeTyping(
        state, megabytes, [](platform::MultiLineTextBox* box) { SendKey(box); },
        [](QPlainTextEdit* bare) { SendKey(bare); });
}

void BM_SetSelText(benchmark::State& state, int megabytes)
{
    TimeTyping(
        state, megabytes, [](platform::MultiLineTextBox* box) { box->SetSelText(QStringLiteral("x")); },
        [](QPlainTextEdit* bare) {
            QTextCursor cursor = bare->textCursor();
            cursor.insertText(QStringLiteral("x"));
            bare->setTextCursor(cursor);
        });
}

// SelStart, SelLength and SelText of a selection of the page's last characters.
void BM_Selection(benchmark::State& state, int megabytes)
{
    Environment& env = LazyEnvironment<Environment>();
    OpenPage& page = env.Page(megabytes);
    if (!page.window) {
        state.SkipWithError("no page open");
        return;
    }
    platform::MultiLineTextBox* box = page.window->Text1;
    const int end = box->Length();
    box->SetSelStart(end - kSelectionLength);
    box->SetSelLength(kSelectionLength);
    QTextCursor bareCursor = page.bare->textCursor();
    const int bareEnd = page.bare->document()->characterCount() - 1;
    bareCursor.setPosition(bareEnd - kSelectionLength);
    bareCursor.setPosition(bareEnd, QTextCursor::KeepAnchor);
    page.bare->setTextCursor(bareCursor);
    Settle();

    std::vector<double> start, length, text, bareStart, bareLength, bareText;
    auto timed = [](std::vector<double>& samples, auto&& call) {
        const Clock::time_point t = Clock::now();
        auto result = call();
        samples.push_back(SecondsSince(t));
        benchmark::DoNotOptimize(result);
        return result;
    };
    QPlainTextEdit* bare = page.bare.get();
    for (auto _ : state) {
        const int s = timed(start, [box] { return box->SelStart(); });
        const int n = timed(length, [box] { return box->SelLength(); });
        const QString t = timed(text, [box] { return box->SelText(); });
        state.SetIterationTime(start.back() + length.back() + text.back());
        if (s != end - kSelectionLength || n != kSelectionLength || t.size() != kSelectionLength)
            state.SkipWithError("the selection is not the page's last characters");

        timed(bareStart, [bare] { return bare->textCursor().selectionStart(); });
        timed(bareLength, [bare] {
            const QTextCursor c = bare->textCursor();
            return c.selectionEnd() - c.selectionStart();
        });
        timed(bareText, [bare] { return bare->textCursor().selectedText(); });
    }
    SetCounter(state, "selstart_us", Median(start) * 1e6);
    SetCounter(state, "sellength_us", Median(length) * 1e6);
    SetCounter(state, "seltext_us", Median(text) * 1e6);
    SetCounter(state, "bare_selstart_us", Median(bareStart) * 1e6);
    SetCounter(state, "bare_sellength_us", Median(bareLength) * 1e6);
    SetCounter(state, "bare_seltext_us", Median(bareText) * 1e6);
}

// The change event alone, as the text box raises it on each keystroke: MarkChanged on the page's
// caption, once with the mark still to add and once with it already there.
void BM_ChangeEvent(benchmark::State& state, int megabytes)
{
    Environment& env = LazyEnvironment<Environment>();
    const PageFile& file = env.File(megabytes);
    OpenPage& page = env.Page(megabytes);
    if (!page.window) {
        state.SkipWithError("no page open");
        return;
    }
    std::vector<double> marking, marked;
    for (auto _ : state) {
        page.window->SetCaption(file.path);
        Clock::time_point start = Clock::now();
        emit page.window->Text1->Change();
        marking.push_back(SecondsSince(start));
        start = Clock::now();
        emit page.window->Text1->Change();
        const double seconds = SecondsSince(start);
        marked.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    if (page.window->Caption() != file.path + kChangedMark)
        state.SkipWithError("the change event did not mark the page");
    SetCounter(state, "marking_us", Median(marking) * 1e6);
    SetCounter(state, "marked_us", Median(marked) * 1e6);
}

// Where the keys of BM_TypeAfterOpen go.
enum class Place
{
    Top,    // the end of the page's first line
    Middle, // the middle of the page
    Bottom, // before the page's last character
};

// A page written for one run of the open benchmarks and not kept in memory: lines as everywhere
// else, or the same bytes with each line break a blank (one line of the page's whole size).
struct WrittenPage
{
    QString path;
    qsizetype textLength = 0;
};

WrittenPage WritePageFile(const QString& path, int megabytes, bool oneLine)
{
    QByteArray bytes = GeneratedPage(megabytes * kMegabyte);
    if (oneLine) {
        bytes.replace("\r\n", "  ");
        bytes += "\r\n";
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return {path, platform::DecodeDocument(bytes).text.size()};
}

// Notes the time of the first paint of a text box's viewport after it is armed.
class FirstPaint final : public QObject
{
public:
    Clock::time_point at;
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen && event->type() == QEvent::Paint &&
            qobject_cast<platform::MultiLineTextBox*>(watched->parent())) {
            at = Clock::now();
            seen = true;
        }
        return false;
    }
};

// One open as the user sees it: from the command to the first paint of the page, the longest time
// the event loop is held (the open command itself, then each turn of the loop while the page
// fills), the time until the page is whole and painted, and the resident memory at the peak and
// once the page is whole. The page is opened through the main window's command.
struct OpenFigures
{
    double firstPaint = 0;
    double longestBlock = 0;
    double toIdle = 0;
    double peakMiB = 0;
    double idleMiB = 0;
};

OpenFigures OpenToIdle(Environment& env, const WrittenPage& file, Form2** opened)
{
    env.DropPage();
    ResidentBytes(); // what earlier runs freed is given back before the peak is measured
    ResetPeakResident();
    FirstPaint paint;
    qApp->installEventFilter(&paint);
    OpenFigures figures;
    const Clock::time_point start = Clock::now();
    Form2* window = env.Open(file);
    figures.longestBlock = SecondsSince(start);
    auto loading = [window] { return window && window->Text1->isLoading(); };
    while (!paint.seen || loading()) {
        const Clock::time_point turn = Clock::now();
        QCoreApplication::processEvents();
        figures.longestBlock = std::max(figures.longestBlock, SecondsSince(turn));
    }
    const Clock::time_point turn = Clock::now();
    QCoreApplication::processEvents(); // the paint of the last slice
    figures.longestBlock = std::max(figures.longestBlock, SecondsSince(turn));
    figures.toIdle = SecondsSince(start);
    figures.firstPaint = std::chrono::duration<double>(paint.at - start).count();
    qApp->removeEventFilter(&paint);
    figures.peakMiB = PeakResidentBytes() / kMebibyte;
    figures.idleMiB = ResidentBytes() / kMebibyte;
    *opened = window;
    return figures;
}

void BM_OpenToIdle(benchmark::State& state, int megabytes, bool oneLine)
{
    Environment& env = LazyEnvironment<Environment>();
    env.DropPage();
    const WrittenPage file =
        WritePageFile(env.ScratchPath(QStringLiteral("open%1-%2.html").arg(megabytes).arg(int(oneLine))),
                      megabytes, oneLine);
    std::vector<double> firstPaint, longest, toIdle, peak, idle;
    for (auto _ : state) {
        Form2* window = nullptr;
        const OpenFigures figures = OpenToIdle(env, file, &window);
        if (!window || window->Caption() != file.path || window->Text1->Length() != file.textLength ||
            window->Text1->Text().size() != file.textLength)
            state.SkipWithError("the page did not open whole");
        env.Close(window);
        state.SetIterationTime(figures.toIdle);
        firstPaint.push_back(figures.firstPaint);
        longest.push_back(figures.longestBlock);
        toIdle.push_back(figures.toIdle);
        peak.push_back(figures.peakMiB);
        idle.push_back(figures.idleMiB);
    }
    SetCounter(state, "first_paint_ms", Median(firstPaint) * 1e3);
    SetCounter(state, "longest_block_ms", Median(longest) * 1e3);
    SetCounter(state, "to_idle_ms", Median(toIdle) * 1e3);
    SetCounter(state, "peak_MiB", Median(peak));
    SetCounter(state, "idle_MiB", Median(idle));
}

// Keys typed one after another, each through its paint, in the page maximized once its open has
// come to idle: the first key, the median and the slowest. Each character is taken back by a
// Backspace, timed too.
void BM_TypeAfterOpen(benchmark::State& state, int megabytes, bool oneLine, Place place)
{
    constexpr int kKeys = 20;
    Environment& env = LazyEnvironment<Environment>();
    env.DropPage();
    const WrittenPage file =
        WritePageFile(env.ScratchPath(QStringLiteral("type%1-%2.html").arg(megabytes).arg(int(oneLine))),
                      megabytes, oneLine);
    std::vector<double> first, median, slowest;
    for (auto _ : state) {
        Form2* window = nullptr;
        OpenToIdle(env, file, &window);
        if (!window) {
            state.SkipWithError("the page did not open");
            break;
        }
        // Maximized, as a page is read, which lays every line out again at the new width.
        window->showMaximized();
        Settle();
        platform::MultiLineTextBox* box = window->Text1;
        const int length = box->Length();
        const int at = place == Place::Top      ? int(box->document()->firstBlock().length()) - 1
                       : place == Place::Middle ? length / 2
                                                : length - 1;
        box->SetSelStart(at);
        Settle();
        std::vector<double> keys;
        const auto timedKey = [&](Qt::Key key, const QString& text) {
            const Clock::time_point start = Clock::now();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(box, &press);
            QCoreApplication::sendEvent(box, &release);
            box->viewport()->repaint();
            QCoreApplication::processEvents();
            keys.push_back(SecondsSince(start));
            Settle();
        };
        for (int k = 0; k < kKeys; ++k) {
            timedKey(Qt::Key_X, QStringLiteral("x"));
            if (box->Length() != length + 1)
                state.SkipWithError("the character was not typed");
            timedKey(Qt::Key_Backspace, QString());
        }
        state.SetIterationTime(Median(keys));
        first.push_back(keys.front());
        median.push_back(Median(keys));
        slowest.push_back(*std::max_element(keys.begin(), keys.end()));
        env.Close(window);
    }
    SetCounter(state, "first_key_ms", Median(first) * 1e3);
    SetCounter(state, "median_key_ms", Median(median) * 1e3);
    SetCounter(state, "max_key_ms", Median(slowest) * 1e3);
}

// Grouped by size, so that each page is opened once for the benchmarks that keep it open.
const bool g_registered = [] {
    for (const int megabytes : {1, 10, 50}) {
        const auto name = [megabytes](const char* what) {
            return QStringLiteral("%1/%2MB").arg(QLatin1String(what)).arg(megabytes).toStdString();
        };
        const int slow = megabytes >= 10 ? 5 : 15;
        const auto add = [&name, megabytes](const char* what, auto function, int iterations,
                                            benchmark::TimeUnit unit) {
            benchmark::RegisterBenchmark(name(what).c_str(), function, megabytes)
                ->Iterations(iterations)
                ->UseManualTime()
                ->Unit(unit);
        };
        add("Open", BM_Open, slow, benchmark::kMillisecond);
        add("Save", BM_Save, slow, benchmark::kMillisecond);
        add("KeyEvent", BM_KeyEvent, 300, benchmark::kMicrosecond);
        add("ChangeEvent", BM_ChangeEvent, 1000, benchmark::kMicrosecond);
        add("SetSelText", BM_SetSelText, 300, benchmark::kMicrosecond);
        add("Selection", BM_Selection, 1000, benchmark::kMicrosecond);
    }
    // The page as the user sees it open and type into it, for the pages of lines and a page of
    // one line.
    const struct
    {
        int megabytes;
        bool oneLine;
        std::vector<Place> places;
    } pages[] = {
        {1, false, {}},
        {10, false, {}},
        {50, false, {Place::Top, Place::Bottom}},
        {1, true, {Place::Middle}},
    };
    const char* const placeNames[] = {"top", "middle", "bottom"};
    for (const auto& page : pages) {
        const QString size =
            QStringLiteral("%1MB%2").arg(page.megabytes).arg(page.oneLine ? "_one_line" : "");
        benchmark::RegisterBenchmark(("OpenToIdle/" + size).toStdString().c_str(), BM_OpenToIdle,
                                     page.megabytes, page.oneLine)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        for (const Place place : page.places) {
            benchmark::RegisterBenchmark(
                ("TypeAfterOpen/" + size + "_" + placeNames[int(place)]).toStdString().c_str(),
                BM_TypeAfterOpen, page.megabytes, page.oneLine, place)
                ->Iterations(3)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace

CORVANE_BENCHMARK_MAIN()
