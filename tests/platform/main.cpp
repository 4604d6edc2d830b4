// One Qt application for all the platform tests: the card library paints with fonts and the
// sound cues read Qt resources.

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // ctest sets these; a run by hand (or the test listing at build time) needs them as well.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS(); // the build lists the tests; no application needed for that
    }
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
