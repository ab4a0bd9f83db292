/*
 * Turns short keys into icons and renders the splash picture at a wanted size. Picture checks the
 * key first, then asks the desktop theme and last the program's resource, so a malformed key
 * reaches neither. The two icon functions send fixed keys down the same path, while SplashPicture
 * renders its SVG itself.
 */
#include "platform/pictures.h"

#include "platform/look.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace {

QString PictureFile(const QString& key)
{
    return QStringLiteral(":/pictures/") + key + QStringLiteral(".svg");
}

// The desktop theme's names for the toolbar's commands, tried in order.
const QHash<QString, QStringList>& ThemeNames()
{
    // A key with no entry here, such as "program", gets an empty list from value() and so goes
    // straight to our own SVG.
    static const QHash<QString, QStringList> names = {
        {QStringLiteral("new-page"), {QStringLiteral("document-new")}},
        {QStringLiteral("open"), {QStringLiteral("document-open")}},
        {QStringLiteral("save"), {QStringLiteral("document-save")}},
        {QStringLiteral("configure"), {QStringLiteral("preferences-system")}},
        {QStringLiteral("brackets"), {QStringLiteral("tools-check-spelling")}},
        {QStringLiteral("font-colour"), {QStringLiteral("format-text-color")}},
        {QStringLiteral("site-manager"),
         {QStringLiteral("network-server"), QStringLiteral("network-workgroup")}},
        {QStringLiteral("colour-wizard"),
         {QStringLiteral("color-management"), QStringLiteral("preferences-color"),
          QStringLiteral("preferences-desktop-color")}},
        {QStringLiteral("image-map"), {QStringLiteral("image-x-generic")}},
        {QStringLiteral("copy"), {QStringLiteral("edit-copy")}},
        {QStringLiteral("cut"), {QStringLiteral("edit-cut")}},
        {QStringLiteral("paste"), {QStringLiteral("edit-paste")}},
        {QStringLiteral("delete"), {QStringLiteral("edit-delete")}},
    };
    return names;
}

} // namespace

QIcon Picture(const QString& key)
{
    // A key names one picture of ours, never a path into the resource.
    const bool wellFormed = !key.isEmpty() && std::all_of(key.begin(), key.end(), [](QChar c) {
        // Capitals, dots and slashes do not pass, so "Open" and "../x" both end in a null icon.
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-';
    });
    if (!wellFormed)
        return QIcon();
    for (const QString& name : ThemeNames().value(key)) {
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    }
    const QString file = PictureFile(key);
    return QFile::exists(file) ? QIcon(file) : QIcon();
}

QIcon ProgramIcon()
{
    return Picture(QStringLiteral("program"));
}

QIcon DocumentIcon()
{
    return Picture(QStringLiteral("document"));
}

QPixmap SplashPicture(const QSize& size)
{
    QPixmap pixmap(size);
    if (size.isEmpty())
        return pixmap;
    pixmap.fill(platform::DialogGrey());
    QSvgRenderer renderer(PictureFile(QStringLiteral("splash")));
    const QSizeF design = renderer.defaultSize();
    // Without a drawable SVG the plain grey is the result; an empty design size would also make
    // the scale below divide by zero.
    if (!renderer.isValid() || design.isEmpty())
        return pixmap;
    // The smaller ratio keeps the proportions and fits both ways: a 498x399 design in 996x399
    // gives min(2, 1) = 1, with 249 pixels of grey left and right.
    const double scale = std::min(size.width() / design.width(), size.height() / design.height());
    const QSizeF drawn = design * scale;
    QPainter painter(&pixmap);
    renderer.render(
        &painter,
        QRectF(QPointF((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn));
    return pixmap;
}
