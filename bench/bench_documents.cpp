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
    Form2* Open(const PageFile& file)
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

// Opening: read, decode, fill the text box, first paint; beside setPlainText and the first paint of
// the bare widget. Memory is what stays in use once the open is over, as a multiple of the file.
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
    return true;
}();

} // namespace

CORVANE_BENCHMARK_MAIN()
