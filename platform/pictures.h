// The program's pictures: toolbar buttons, window icons and the splash picture. All of them are drawn
// in code, so the program looks whole on a desktop with no icon theme at all.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// A command's picture, keyed by what it shows ("new-page", "open", "save", ...): the desktop
// theme's icon when the theme has one, else our own. A key that has no picture yields a null icon.
QIcon Picture(const QString& key);

// The main window's and the splash window's icon, at 16, 32 and 48 pixels.
QIcon ProgramIcon();
// The icon of a document window, at 16 and 32 pixels.
QIcon DocumentIcon();

// The splash window's picture at the given size in pixels; laid out for 498x399 and scaled to fit.
QPixmap SplashPicture(const QSize& size);
