/*
 * Checks Host() in two states: the default, which answers 0 without asking, and a ScriptedHost,
 * which takes over Host() simply by being constructed in the test.
 */
#include "platform/Host.h"

#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Host, HeadlessDefaultAnswersNothing) {
    EXPECT_EQ(Host().AskYesNo("Really exit?"), 0);
    Host().ShowMessage("nobody sees this");
    Host().Wait(100); // returns at once
}

TEST(Host, ScriptedHostAnswersFromItsQueueAndRecords) {
    testing_support::ScriptedHost host;
    host.QueueAnswer(1);
    host.QueueAnswer(0);
    host.ExpectMessage("saved");
    EXPECT_EQ(Host().AskYesNo("Save first?"), 1);
    EXPECT_EQ(Host().AskYesNo("Really exit?"), 0);
    Host().ShowMessage("Your game was saved.");
    {
        ProgressScope progress(10, "Working");
        progress.Tick();
        // Adds to the default step of one: 1 + 4 gives the 5 checked below, short of the 10
        // announced.
        progress.Tick(4);
        EXPECT_TRUE(host.ProgressOpen());
    }
    EXPECT_FALSE(host.ProgressOpen());
    EXPECT_EQ(host.ProgressTicks(), 5);
    EXPECT_EQ(host.Questions().size(), 2u);
}
