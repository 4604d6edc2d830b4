#pragma once
// A named pipe standing in for the sound card: SDL's disk driver writes the device's samples into
// it, and whoever holds its reading end plays the card. The tests that use it choose that driver
// themselves, so they run as programs of their own (SDL picks its driver once per process).

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

class SoundPipeTest : public testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/sound-pipe-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        mFolder = folder;
        mPipe = mFolder + "/output";
        ASSERT_EQ(mkfifo(mPipe.c_str(), 0600), 0);
        // A write to a pipe without reader fails with EPIPE instead of ending the test.
        std::signal(SIGPIPE, SIG_IGN);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", mPipe.c_str(), 1);
    }

    void TearDown() override
    {
        unlink(mPipe.c_str());
        rmdir(mFolder.c_str());
    }

    std::string mFolder;
    std::string mPipe;
};
