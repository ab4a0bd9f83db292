// What the benchmark programs share: a generated page and a main that starts Qt offscreen.
#pragma once

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

// A page of lines of tags and text, CR LF ended, with some Windows-1252 high bytes; about size bytes.
inline QByteArray GeneratedPage(qsizetype size)
{
    static const char* const kLines[] = {
        "<p>The quick brown fox jumps over the lazy dog, caf\xe9 cr\xe8me br\xfbl\xe9" "e.</p>\r\n",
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
