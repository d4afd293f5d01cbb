/*
 * Runs the music player without a sound device, by giving it replaceable layers that note what it
 * sends. A recording layer keeps the command texts in order and hands back prepared answers, from
 * which the player works out position, duration and the end of a song. Registry writes and the
 * window drag are checked in the same way, through callbacks that keep what reaches them. A layer
 * has to be installed before the calls it is to record, since the default one knows no device.
 */
#include "common/clsMusicModule.h"
#include "common/modAudio.h"

#include "support/ScriptedHost.h"
#include "support/SoundRequests.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace {

// Records every command; answers "status ... position" / "length" from fixed
// texts and fails every command when bKnown is false (like an unknown device).
struct RecordingLayer {
    std::vector<std::string> commands;
    std::string sPosition = "0";
    std::string sLength = "0";
    bool bKnown = false;

    // The returned function keeps a pointer to this recorder, so the recorder must not be moved or
    // destroyed while the function can still be called.
    clsMusicModule::CommandLayer Layer() {
        return [this](const std::string& sCommand, std::string& sAnswer, std::size_t) -> long {
            // Noted before the check for a known device, so commands that fail are in the list
            // too.
            commands.push_back(sCommand);
            if (!bKnown) return 263;
            // A command with another ending, such as "status x mode", succeeds and leaves the
            // answer as it was.
            if (sCommand.ends_with(" position")) sAnswer = sPosition;
            else if (sCommand.ends_with(" length")) sAnswer = sLength;
            return 0;
        };
    }
};

} // namespace

TEST(clsMusicModule, ExitCloseWithNoNameIsSilent) {
    testing_support::ScriptedHost host; // fails the test on any message
    clsMusicModule music;
    RecordingLayer rec;
    music.SetCommandLayer(rec.Layer());
    music.StopPlay();
    music.StopPlay();
    // With no name set the command is just "close" and a blank. It is sent on both calls, and its
    // failure brings up no message.
    EXPECT_EQ(rec.commands, (std::vector<std::string>{"close ", "close "}));
    // The default layer knows no device and never complains either.
    clsMusicModule plain;
    plain.StopPlay();
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_EQ(plain.FormatPosition(), "0:00");
    // Interface sounds do nothing at all, for any path; a listener hears them.
    modAudio::PlaySoundFile(true, "\\audio\\interface\\beep.wav");
    // The listener starts after the first sound, so beep.wav is missing from its list. The "1"
    // before the path is the flag passed as true.
    testing_support::SoundRequests sounds;
    modAudio::PlaySoundFile(true, "\\no\\such\\file.wav");
    EXPECT_EQ(sounds.All(), std::vector<std::string>{"1 \\no\\such\\file.wav"});
}

TEST(clsMusicModule, FileTypeRegistrationAndWindowDrag) {
    testing_support::ScriptedHost host;
    clsMusicModule music;
    // No registry here: the writes go nowhere.
    music.MyAppDefault("Sideline.League", "/opt/sideline/sideline", ".sdl");
    std::vector<std::pair<std::string, std::string>> writes;
    music.SetRegistryLayer([&writes](const std::string& sKey, const std::string& sValue) { writes.emplace_back(sKey, sValue); });
    music.MyAppDefault("Sideline.League", "/opt/sideline/sideline", ".sdl");
    // The extension is tied to the application key first, then that key's open command gets the
    // program path. The call made before the layer was set left nothing here.
    EXPECT_EQ(writes, (std::vector<std::pair<std::string, std::string>>{
                          {".sdl", "Sideline.League"},
                          {"Sideline.League\\Shell\\Open\\Command", "/opt/sideline/sideline"}}));
    // Unlike the player's own operations it shows no message of an error: its caller gets it.
    music.SetRegistryLayer([](const std::string&, const std::string&) { throw std::runtime_error("Access denied"); });
    EXPECT_THROW(music.MyAppDefault("a", "b", ".c"), std::runtime_error);

    // The drag lets go of the mouse before the window system takes the move.
    struct Window : clsMusicModule::IDragWindow {
        std::vector<std::string> steps;
        void ReleaseMouse() override { steps.push_back("release"); }
        void StartCaptionDrag() override { steps.push_back("caption drag"); }
    } window;
    music.FormMove(window);
    EXPECT_EQ(window.steps, (std::vector<std::string>{"release", "caption drag"}));
}

TEST(clsMusicModule, PlayWrapsTheNameAgainOnEachCall) {
    clsMusicModule music;
    RecordingLayer rec;
    music.SetCommandLayer(rec.Layer());
    music.SetFileName(" song.mid ");
    music.Play();
    EXPECT_EQ(music.FileName(), "\"song.mid\"");
    music.Play();
    // The quotes are put into the stored name itself, so a second Play wraps a name that already
    // has them.
    EXPECT_EQ(music.FileName(), "\"\"song.mid\"\"");
    // The first close uses the name as it was set, with its blanks; trimming and quoting come
    // after it.
    EXPECT_EQ(rec.commands.front(), "close  song.mid ");
    EXPECT_EQ(rec.commands.back(), "play \"\"song.mid\"\"");
}

TEST(clsMusicModule, ChangePositionOnUnknownNameOnlySeeks) {
    clsMusicModule music;
    RecordingLayer rec;
    music.SetCommandLayer(rec.Layer());
    music.SetFileName("x");
    music.ChangePosition(12);
    // Both status questions fail, so no play command follows the seek. Seconds become
    // milliseconds: 12 gives 12000.
    EXPECT_EQ(rec.commands, (std::vector<std::string>{"status x mode", "status x mode", "seek x to 12000"}));
}

TEST(clsMusicModule, TimeTexts) {
    clsMusicModule music;
    RecordingLayer rec;
    rec.bKnown = true;
    music.SetCommandLayer(rec.Layer());
    // Position texts have no hours: 4000000 ms are 4000 seconds, shown as 66:40. An answer that is
    // not a number counts as 0.
    const std::pair<const char*, const char*> positions[] = {
        {"7000", "0:07"}, {"59000", "0:59"}, {"60000", "1:00"}, {"4000000", "66:40"}, {"junk", "0:00"}};
    for (auto [answer, text] : positions) {
        rec.sPosition = answer;
        EXPECT_EQ(music.FormatPosition(), text) << answer;
    }
    rec.sLength = "65400";
    rec.sPosition = "400";
    // Part seconds are dropped, so 65400 ms reads 1:05. The time remaining keeps milliseconds:
    // 65400 - 400 = 65000.
    EXPECT_EQ(music.FormatDuration(), "1:05");
    EXPECT_EQ(music.TimeRemaininginMS(), 65000);
    // From one hour on the text gains an hour part, and its minutes are not padded: 3725000 ms are
    // 1 hour, 2 minutes and 5 seconds, "1:2:05". Negative times read as zero.
    const std::pair<std::int32_t, const char*> times[] = {
        {3600000, "1:0:00"}, {3725000, "1:2:05"}, {65400, "1:05"}, {0, "0:00"}, {-5000, "0:00"}};
    for (auto [ms, text] : times) EXPECT_EQ(clsMusicModule::FormatTime(ms), text) << ms;
    rec.sPosition = "61000";
    rec.sLength = "61000";
    EXPECT_TRUE(music.EndOfSong());
}

TEST(clsMusicModule, BareNamesOfPlaylistEntries) {
    clsMusicModule music;
    std::vector<std::string> names;
    music.ListNoChar(names, {"C:\\music\\song.mid", "C:\\music\\noext", "tune.v2.wav"});
    // The folder and the part from the last dot on are removed, so "tune.v2" keeps its inner dot.
    // A file name without a dot gives an empty text, but still takes its place in the list.
    EXPECT_EQ(names, (std::vector<std::string>{"song", "", "tune.v2"}));
}
