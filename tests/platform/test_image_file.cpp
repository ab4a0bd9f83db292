/*
 * Saves one blue picture with a red corner in several formats and loads each through ImageFile,
 * which keeps at most the size it was constructed with. The pixels at both ends of the kept part
 * show that it was cut from the top left and not scaled.
 */
#include "platform/image_file.h"
#include "support/test_desktop.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::ImageFile;

TEST(ImageFile, KeepsTheTopLeftPartShownWithItsStoredPixels)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    testing_support::TestDesktop desktop(folder.path());
    QImage stored(400, 300, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    // A red corner of whole JPEG blocks, so that it stays red.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            stored.setPixel(x, y, qRgb(255, 0, 0));
    const struct
    {
        const char* file;
        const char* format;
        QSize shown;
        // The smaller of shown and stored on each side: 500 x 100 of a 400 x 300 picture keeps 400
        // x 100. A default QSize sets no limit.
        QSize kept;
    } cases[] = {
        {"big.png", "PNG", {373, 269}, {373, 269}},       {"big.bmp", "BMP", {373, 269}, {373, 269}},
        {"big.jpg", "JPG", {373, 269}, {373, 269}}, // read no further than the part kept
        {"wide.png", "PNG", {500, 100}, {400, 100}},      {"whole.png", "PNG", {}, {400, 300}},
        {"scaled@2x.png", "PNG", {373, 269}, {373, 269}},
    };
    for (const auto& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(stored.save(path, c.format)) << c.file;
        ImageFile image(c.shown);
        // The name is put in capitals, so loading also has to find the file whatever its letter
        // case.
        image.Load(QStringLiteral("\\") + QString::fromLatin1(c.file).toUpper());
        EXPECT_EQ(image.Picture().size(), c.kept) << c.file;
        // Qt gives a picture named "@2x" a ratio of 2, which would halve its size on screen.
        EXPECT_EQ(image.Picture().devicePixelRatio(), 1) << c.file;
        // Above 200 and not exactly 255, because JPEG does not keep colours exactly.
        EXPECT_GT(image.Picture().pixelColor(0, 0).red(), 200) << c.file;
        EXPECT_GT(image.Picture().pixelColor(c.kept.width() - 1, c.kept.height() - 1).blue(), 200) << c.file;

        image.Load(QString());
        EXPECT_TRUE(image.Picture().isNull()) << "a failed load leaves no picture behind";
    }
}
