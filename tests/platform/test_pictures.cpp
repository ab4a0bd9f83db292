#include "platform/pictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

namespace {

const char* const kButtons[] = {"new-page", "open",          "save",      "configure", "brackets",
                                "font-colour", "site-manager", "colour-wizard", "image-map", "copy",
                                "cut",      "paste",         "delete"};

// Hides the desktop's icon theme so that the drawn pictures are the ones under test.
class NoIconTheme
{
public:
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
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0;
    return count;
}

QList<QSize> Squares(std::initializer_list<int> sides)
{
    QList<QSize> sizes;
    for (int side : sides)
        sizes << QSize(side, side);
    return sizes;
}

} // namespace

TEST(ToolbarPicture, EveryButtonHasASixteenPixelPicture)
{
    for (const char* name : kButtons) {
        const QIcon icon = Picture(QString::fromLatin1(name));
        ASSERT_FALSE(icon.isNull()) << name;
        EXPECT_EQ(icon.pixmap(16, 16).size(), QSize(16, 16)) << name;
    }
}

TEST(ToolbarPicture, NamesWithoutAPictureGiveANullIcon)
{
    for (const char* name : {"", "save-as", "SSCommand1", "new-page "})
        EXPECT_TRUE(Picture(QString::fromLatin1(name)).isNull()) << '"' << name << '"';
}

TEST(ToolbarPicture, DrawnPicturesComeInBothSizesAndAreAllDifferent)
{
    const NoIconTheme noTheme;
    QList<QImage> seen;
    for (const char* name : kButtons) {
        const QIcon icon = Picture(QString::fromLatin1(name));
        EXPECT_EQ(icon.availableSizes(), Squares({16, 24})) << name;
        const QImage image = icon.pixmap(16, 16).toImage();
        EXPECT_GT(OpaquePixels(image), 30) << name;
        for (qsizetype i = 0; i < seen.size(); ++i)
            EXPECT_NE(image, seen[i]) << name << " looks like " << kButtons[i];
        seen << image;
    }
}

TEST(WindowIcons, CarryTheirSizes)
{
    EXPECT_EQ(ProgramIcon().availableSizes(), Squares({16, 32, 48}));
    EXPECT_EQ(DocumentIcon().availableSizes(), Squares({16, 32}));
}

TEST(SplashPicture, FillsTheRequestedSizeWithAPicture)
{
    for (const QSize& size : {QSize(498, 399), QSize(249, 200), QSize(996, 798), QSize(600, 399)}) {
        const QImage image = SplashPicture(size).toImage();
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.pixelColor(6, size.height() / 2), QColor(192, 192, 192)) << size.width();
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        EXPECT_GE(colours.size(), 10u) << size.width();
    }
}
