// The program's pictures: toolbar buttons, window icons and the splash picture. All of them are drawn
// in code, so the program looks whole on a desktop with no icon theme at all.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The picture of a command toolbar button, keyed by its design name ("SSCommand1" ...): the desktop
// theme's icon when the theme has one, else a drawn picture at 16x16 and 24x24. A name that has no
// picture yields a null icon, so the caller can tell it apart and leave that button with its caption.
QIcon ToolbarPicture(const QString& controlName);

// The main window's and the splash window's icon, at 16, 32 and 48 pixels.
QIcon ProgramIcon();
// The icon of a document window, at 16 and 32 pixels.
QIcon DocumentIcon();

// The splash window's picture at the given size in pixels; laid out for 498x399 and scaled to fit.
QPixmap SplashPicture(const QSize& size);
