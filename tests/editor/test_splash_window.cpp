/*
 * Drives the splash form directly, calling EndSplash by hand in place of timer ticks, and checks
 * its hand-over, place and window style.
 */
#include "editor/splash_window.h"
#include "platform/forms.h"
#include "support/scripted_prompter.h"

#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

using platform::Twips;

class Splash : public testing_support::ScriptedTest
{
};

TEST_F(Splash, TicksAfterTheFirstHandOverNothing)
{
    Form1 splash;
    QSignalSpy handOvers(&splash, &Form1::handOver);
    splash.show();
    splash.EndSplash();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer1->isActive());
    // A second call stands for a late tick; the count below covers both calls, so a repeated
    // signal would make it 2.
    splash.EndSplash();
    EXPECT_EQ(handOvers.count(), 1);
}

TEST_F(Splash, IsCentredOnTheScreen)
{
    Form1 splash;
    const QRect screen = splash.screen()->geometry();
    // QRect::center() rounds to whole pixels, so a one-pixel difference is allowed.
    EXPECT_NEAR(splash.geometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(splash.geometry().center().y(), screen.center().y(), 1);
    EXPECT_EQ(splash.size(), QSize(Twips(7470), Twips(5985)));
}

TEST_F(Splash, StaysOutOfTheTaskBarWithItsCaptionAndCloseBox)
{
    Form1 splash;
    EXPECT_EQ(splash.windowType(), Qt::Tool); // a tool window gets no button in the task bar
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(splash.windowTitle(), "Welcome to Corvane for Windows 95");
}
