// Runs every test inside one QApplication, on the offscreen platform unless a test asks for the display.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Offscreen unless told otherwise; a test that wants the real window system where there is
    // one (CORVANE_TEST_DISPLAY) gets the X display when DISPLAY names one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const bool display =
            !qEnvironmentVariableIsEmpty("CORVANE_TEST_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY");
        qputenv("QT_QPA_PLATFORM", display ? "xcb" : "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
