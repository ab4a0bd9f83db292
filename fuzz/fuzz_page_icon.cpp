// The site manager's page icon reader on any bytes: no crash and no hang, and only real images.
#include "sites/site_file.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image formats are plugins, found through the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QImage& image : ReadPageIconImages(bytes)) {
        if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
            std::fprintf(stderr, "page icon: an image without pixels\n");
            std::abort();
        }
    }
    return 0;
}
