/*
 * Checks the program's built-in pictures: toolbar icons looked up by key, the window icons and the
 * splash picture. The tests render each at several sizes and count pixels or colours, which
 * catches a blank or flat picture without fixing its exact look. The toolbar tests first turn off
 * the desktop's icon theme, which is a setting of the whole process, and restore it on leaving.
 */
#include "platform/pictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace {

const char* const kToolbarPictures[] = {
    "new-page",      "open",      "save", "configure", "brackets", "font-colour", "site-manager",
    "colour-wizard", "image-map", "copy", "cut",       "paste",    "delete"};

// Hides the desktop's icon theme so that our own pictures are the ones under test.
class NoIconTheme
{
public:
    // The old values are saved in the initialiser list, before the body overwrites them.
    NoIconTheme() : paths_(QIcon::themeSearchPaths()), name_(QIcon::themeName())
    {
        QIcon::setThemeSearchPaths({});
        QIcon::setThemeName(QString());
    }
    ~NoIconTheme()
    {
        QIcon::setThemeSearchPaths(paths_);
        QIcon::setThemeName(name_);
    }

private:
    QStringList paths_;
    QString name_;
};

int OpaquePixels(const QImage& image)
{
    int count = 0;
    // Any alpha above zero counts, so half-transparent edge pixels are included.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0;
    return count;
}

} // namespace

TEST(Pictures, EveryToolbarCommandHasItsOwnPictureAtAnySize)
{
    const NoIconTheme noTheme;
    QList<QImage> seen;
    for (const char* key : kToolbarPictures) {
        const QIcon icon = Picture(QString::fromLatin1(key));
        ASSERT_FALSE(icon.isNull()) << key;
        for (int side : {16, 24, 48}) {
            const QImage image = icon.pixmap(side, side).toImage();
            EXPECT_EQ(image.size(), QSize(side, side)) << key;
            // At 16 pixels a side this asks for more than 32 of the 256.
            EXPECT_GT(OpaquePixels(image), side * side / 8) << key << " at " << side;
        }
        const QImage image = icon.pixmap(16, 16).toImage();
        // One image is added for each key, so index i in seen is also the index of its name. Only
        // the 16 pixel versions are compared.
        for (qsizetype i = 0; i < seen.size(); ++i)
            EXPECT_NE(image, seen[i]) << key << " looks like " << kToolbarPictures[i];
        seen << image;
    }
}

TEST(Pictures, KeysWithoutAPictureGiveANullIcon)
{
    const NoIconTheme noTheme;
    // The key must match exactly: a trailing space or a path that leads back to a real picture
    // finds nothing.
    for (const char* key : {"", "save-as", "SSCommand1", "new-page ", "../pictures/open"})
        EXPECT_TRUE(Picture(QString::fromLatin1(key)).isNull()) << '"' << key << '"';
}

TEST(Pictures, WindowIconsShowAtTheirSizes)
{
    for (const QIcon& icon : {ProgramIcon(), DocumentIcon()}) {
        ASSERT_FALSE(icon.isNull());
        for (int side : {16, 32, 48})
            EXPECT_GT(OpaquePixels(icon.pixmap(side, side).toImage()), side * side / 4) << side;
    }
}

TEST(SplashPicture, FillsTheRequestedSizeWithAPicture)
{
    // One size, its half and its double, then a wider one at the same height, so the proportions
    // change too.
    for (const QSize& size : {QSize(498, 399), QSize(249, 200), QSize(996, 798), QSize(600, 399)}) {
        const QImage image = SplashPicture(size).toImage();
        ASSERT_EQ(image.size(), size);
        // Six pixels from the left at every size, so the grey there has to hold however large the
        // picture is.
        EXPECT_EQ(image.pixelColor(6, size.height() / 2), QColor(192, 192, 192)) << size.width();
        std::set<QRgb> colours;
        // Every second pixel each way is enough to tell a drawn picture from a plain fill.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        EXPECT_GE(colours.size(), 10u) << size.width();
    }
}
