// Edit > Paste of a 10 MB clipboard text into the middle of a 10 MB page, through the main window's
// command, the change event and MarkChanged; timed alone and with the layout and paint that follow,
// beside a bare QPlainTextEdit inserting the same text at the same place in the same run. The text
// comes with LF line breaks, as Linux programs copy it, and with CR LF, which the paste converts.
#include "bench_support.h"

#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "mainwindow/commands.h"
#include "mainwindow/main_window.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "support/test_desktop.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr qsizetype kTenMegabytes = 10 * 1000 * 1000;

void BM_Paste(benchmark::State& state, bool crLf)
{
    QTemporaryDir root;
    testing_support::TestDesktop desktop(root.path());
    ResetSharedState();
    auto main = std::make_unique<MDIForm1>();
    main->show();
    Form2* page = main->documents().NewDocument();
    if (!page) {
        state.SkipWithError("no page open");
        return;
    }
    // The decoded page holds LF line breaks, as the text box does.
    const QString text = platform::DecodeDocument(GeneratedPage(kTenMegabytes)).text;
    const qsizetype boxLength = text.size();
    QString clipboardText = text;
    if (crLf)
        clipboardText.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QGuiApplication::clipboard()->setText(clipboardText);

    QPlainTextEdit bare;
    bare.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    bare.setFont(page->Text1->font());
    bare.resize(page->Text1->size());
    bare.show();

    QAction* paste = main->findChild<QAction*>(QStringLiteral("editPASTE"));
    std::vector<double> commandTimes, shownTimes, bareTimes;
    for (auto _ : state) {
        page->Text1->SetText(text);
        page->Text1->SetSelStart(int(boxLength / 2));
        page->SetCaption(QStringLiteral("page.htm"));
        Settle();

        const Clock::time_point start = Clock::now();
        paste->trigger();
        commandTimes.push_back(SecondsSince(start));
        Settle();
        const double shown = SecondsSince(start);
        shownTimes.push_back(shown);
        state.SetIterationTime(shown);

        if (page->Text1->Length() != 2 * boxLength || page->Text1->SelStart() != boxLength / 2 + boxLength ||
            !page->Caption().endsWith(kChangedMark))
            state.SkipWithError("the clipboard's text was not pasted at the caret");

        bare.setPlainText(text);
        QTextCursor cursor = bare.textCursor();
        cursor.setPosition(int(boxLength / 2));
        bare.setTextCursor(cursor);
        Settle();
        const Clock::time_point bareStart = Clock::now();
        cursor.insertText(QGuiApplication::clipboard()->text());
        bare.setTextCursor(cursor);
        Settle();
        bareTimes.push_back(SecondsSince(bareStart));
        bare.clear();
    }
    state.counters["paste_ms"] = Median(commandTimes) * 1e3;
    state.counters["shown_ms"] = Median(shownTimes) * 1e3;
    state.counters["bare_ms"] = Median(bareTimes) * 1e3;
    state.counters["ratio"] = Median(shownTimes) / std::max(Median(bareTimes), 1e-9);

    main.reset();
    Settle();
}

BENCHMARK_CAPTURE(BM_Paste, LF, false)
    ->Name("Paste/10MB/LF")
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Paste, CRLF, true)
    ->Name("Paste/10MB/CRLF")
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

CORVANE_BENCHMARK_MAIN()
