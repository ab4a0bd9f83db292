// The program's pictures: toolbar buttons, window icons and the splash picture. Each is an SVG file
// of our own in the program's resource (data/pictures), so it stays sharp at any screen scale.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// A picture keyed by what it shows ("new-page", "open", "save", ...): for a toolbar command the
// desktop theme's icon when the theme has one, else our own. A key that has no picture yields a
// null icon.
QIcon Picture(const QString& key);

// The main window's and the splash window's icon.
QIcon ProgramIcon();
// The icon of a document window.
QIcon DocumentIcon();

// The splash window's picture at the given size in pixels; laid out for 498x399 and scaled whole,
// centred, on the splash's grey.
QPixmap SplashPicture(const QSize& size);
