/*
 * Tests the small helpers shared across the game: sorting of players and teams, depth and poll
 * records, rating display, picture lookup, parsing of typed numbers, file copying and the calls
 * that go to the host. The League tests build their data in the global collections of modGlobals,
 * which the helpers read directly, so the fixture resets those before and after each test. The
 * GeneralHelpers tests need no league and work on plain text, temporary folders or a scripted
 * host. Lists handed to the sorts are 1-based, with an unused element at index 0.
 */
#include "common/modGlobalFunctions.h"
#include "league/modLeagueSetup.h"
#include "league/modRosterAI.h"

#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Paths.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace modGlobalFunctions;

namespace {

// A small league in memory: names in the pools, players, teams, rosters.
class League : public ::testing::Test {
protected:
    // The helpers work on process-wide globals, so data left by another test would change counts
    // and lookups; resetting on both sides keeps this fixture's data from leaking either way.
    void SetUp() override { modGlobals::ResetGameData(0); }
    void TearDown() override { modGlobals::ResetGameData(0); }

    // Adds a name to the pool and returns its Id, which is the count before adding plus one. The
    // same text added twice gets two entries, which does no harm here.
    std::int32_t Name(GlobalObject<clsNameList>& pool, const std::string& sName) {
        auto p = std::make_shared<clsName>();
        p->Id = pool->Count() + 1;
        p->SetName(sName);
        pool->Add(p);
        return p->Id;
    }
    // Builds an active player whose names are stored as Ids into the two name pools. With a team
    // above 0 the player also goes onto that team's roster, and Team() creates the team if it does
    // not exist yet; team 0 leaves him on no roster.
    std::shared_ptr<clsPlayer> Player(std::int32_t lId, const std::string& sFirst, const std::string& sLast,
                                      std::int16_t iPos = 1, std::int16_t iTeam = 0) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = lId;
        p->lFirstName = Name(modGlobals::g_oFirstNames, sFirst);
        p->lLastName = Name(modGlobals::g_oLastNames, sLast);
        p->pos = iPos;
        p->Team = iTeam;
        p->Active = 1;
        modGlobals::g_oPlayers->Add(p);
        if (iTeam > 0) {
            auto entry = std::make_shared<clsRosterPlayer>();
            entry->lId = lId;
            Team(iTeam)->RosterPlayer()->Add(entry);
        }
        return p;
    }
    // Returns the existing team if the Id is taken, in which case the names passed are ignored;
    // otherwise it creates one. That lets Player() ask for a team without disturbing one set up
    // earlier.
    std::shared_ptr<clsTeam> Team(std::int16_t iId, const std::string& sName = "", const std::string& sNick = "") {
        if (auto p = modGlobals::g_oTeams->ItemById(iId)) return p;
        auto p = std::make_shared<clsTeam>();
        p->Id = iId;
        p->SetTeamName(sName);
        p->SetNickname(sNick);
        modGlobals::g_oTeams->Add(p);
        return p;
    }
};

// Builds the 1-based list the sorts expect: one blank element at index 0, then the Ids in the
// order given. Entries({1, 2}) therefore has size 3, while the count passed to a sort is 2.
std::vector<SortEntry> Entries(std::initializer_list<std::int32_t> ids) {
    std::vector<SortEntry> v(1);
    for (std::int32_t id : ids) v.push_back({id, 0});
    return v;
}

// Strips the unused element at index 0 so that results compare as a plain list of Ids.
std::vector<std::int32_t> IdsOf(const std::vector<SortEntry>& v) {
    std::vector<std::int32_t> ids;
    for (std::size_t i = 1; i < v.size(); ++i) ids.push_back(v[i].lId);
    return ids;
}

} // namespace

TEST_F(League, SortByNameIgnoresCaseAndTeamsSortByCharacterCodes) {
    Player(1, "Al", "McKay");
    Player(2, "Bo", "Mcdonald");
    Player(3, "Cy", "adams");
    auto v = Entries({1, 2, 3});
    modRosterAI::SortIdsByName(v, 3, 0, 0);
    // Without case the order is adams, Mcdonald, McKay, since d comes before k. By character codes
    // it would be exactly the reverse, because capitals sort before small letters.
    EXPECT_EQ(IdsOf(v), (std::vector<std::int32_t>{3, 2, 1}));
    modRosterAI::SortIdsByName(v, 3, 1, 0);
    EXPECT_EQ(IdsOf(v), (std::vector<std::int32_t>{1, 2, 3}));

    // Someone missing: nothing moves.
    v = Entries({1, 99, 3});
    modRosterAI::SortIdsByName(v, 3, 0, 0);
    EXPECT_EQ(IdsOf(v), (std::vector<std::int32_t>{1, 99, 3}));

    Team(1, "state", "Tech");
    Team(2, "Zenith", "Owls");
    Team(3, "Alpine", "Goats");
    std::vector<std::int16_t> teams = {0, 1, 2, 3};
    modRosterAI::SortTeamsByName(teams, 3, 0);
    // Capitals come before small letters in character codes, so "state" ends up behind "Zenith"
    // although s precedes z. Index 0 stays where it is.
    EXPECT_EQ(teams, (std::vector<std::int16_t>{0, 3, 2, 1}));
}

// League-wide lists of players pass 10,000 names; they sort whole either way.
TEST_F(League, SortByNameTakesListsOfMoreThanTenThousand) {
    constexpr int kCount = 12000;
    auto v = Entries({});
    for (int i = 1; i <= kCount; ++i) {
        // 7919 shares no factor with 12000, so the remainders run through 0 to 11999 once each and
        // no two names are equal. Adding 100000 gives every number six digits, which makes text
        // order the same as number order: i = 1 gives N107919, i = 2 gives N103838.
        const std::string sLast = "N" + std::to_string(100000 + (i * 7919) % kCount); // shuffled
        Player(i, "A", sLast);
        v.push_back({i, 0});
    }
    const auto lastName = [](std::int32_t lId) { return modGlobals::g_oPlayers->ItemById(lId)->GetLastName(); };
    for (const std::int16_t iDirection : {0, 1}) {
        SCOPED_TRACE(iDirection);
        modRosterAI::SortIdsByName(v, kCount, iDirection, 0);
        // Order alone would not reveal an entry copied over another one, so each Id is ticked off
        // and a repeat fails at once.
        std::vector<bool> seen(kCount + 1, false);
        for (int i = 1; i <= kCount; ++i) {
            ASSERT_FALSE(seen[static_cast<std::size_t>(v[i].lId)]);
            seen[static_cast<std::size_t>(v[i].lId)] = true;
            if (i > 1) {
                // With all names different, neighbours are strictly less in direction 0 and
                // strictly greater in direction 1, so one comparison covers both. The second round
                // starts from the list the first one sorted.
                ASSERT_EQ(lastName(v[i - 1].lId) < lastName(v[i].lId), iDirection == 0) << i;
            }
        }
    }
}

TEST_F(League, SortPlayersByPositionKeepsNameOrderWithinPosition) {
    Player(1, "A", "Young", 4);
    Player(2, "B", "Baker", 1);
    Player(3, "C", "Adams", 4);
    Player(4, "D", "Cole", 17);
    Player(5, "E", "Zorn", 1);
    auto v = Entries({1, 2, 3, 4, 5});
    modRosterAI::SortPlayersByPosition(v, 5);
    // Position 1 comes first with Baker (2) and Zorn (5), then position 4 with Adams (3) and Young
    // (1), then position 17. The input has Young before Adams, so keeping the input order would
    // not be enough.
    EXPECT_EQ(IdsOf(v), (std::vector<std::int32_t>{2, 5, 3, 1, 4}));
}

TEST_F(League, PositionDepthMinimums) {
    // Puts n players of one position on team 5. lNext is passed by reference so that Ids run on
    // from call to call: the receivers take 1 to 5 and the cornerbacks 6 to 11.
    auto add = [this](std::int16_t iPos, int n, std::int32_t& lNext) {
        for (int i = 0; i < n; ++i) Player(lNext++, "P", "Q", iPos, 5);
    };
    std::int32_t lNext = 1;
    add(4, 5, lNext);  // WR
    add(13, 6, lNext); // CB
    add(16, 3, lNext); // K
    add(17, 2, lNext); // P
    add(14, 2, lNext); // FS
    add(18, 9, lNext); // AL
    struct Case { std::int16_t pos, relaxed, want; };
    // The relaxed flag lowers the minimum: five at position 4 are too few without it and enough
    // with it, and the same goes for two at position 14. Position 1 has nobody, which is not
    // enough even when relaxed.
    const Case cases[] = {{4, 0, 0}, {4, 1, 1}, {13, 0, 1}, {16, 0, 1}, {17, 0, 0}, {14, 0, 0}, {14, 1, 1}, {18, 0, 0}, {1, 1, 0}};
    for (const Case& c : cases) EXPECT_EQ(PositionDepthIsEnough(c.pos, 5, c.relaxed), c.want) << c.pos << "/" << c.relaxed;

    // A redshirted or inactive player does not count toward the minimum.
    modGlobals::g_oPlayers->ItemById(7)->iRedshirt = 1; // a CB
    EXPECT_EQ(PositionDepthIsEnough(13, 5, 0), 0);
    modGlobals::g_oPlayers->ItemById(7)->iRedshirt = 2;
    modGlobals::g_oPlayers->ItemById(8)->Active = 5;
    EXPECT_EQ(PositionDepthIsEnough(13, 5, 0), 0);
}

TEST_F(League, RecordAgainstTheTopTwentyFive) {
    auto team = Team(1);
    for (std::int16_t id : {2, 3, 4}) Team(id);
    auto rank = [](std::int16_t iTeam, std::int16_t iMedia, std::int16_t iCoach) {
        auto r = std::make_shared<clsRanking>();
        r->TeamId = iTeam;
        r->MediaPollRank = iMedia;
        r->CoachPollRank = iCoach;
        modGlobals::g_oRankings->Add(r);
    };
    // The two polls disagree on purpose: team 2 is ranked by the media only, team 3 by both, with
    // 25 as the last rank that counts, and team 4 by neither.
    rank(2, 5, 30);
    rank(3, 25, 10);
    rank(4, 26, 26);
    auto game = [&](std::int16_t iWeek, std::int32_t lGame, std::int16_t iHome, std::int16_t iAway, std::int16_t iHomePts,
                    std::int16_t iAwayPts, bool bPlayed = true) {
        auto g = std::make_shared<clsSchedule>();
        g->GameId = lGame;
        g->HomeId = iHome;
        g->AwayId = iAway;
        g->SetHomeScore(1, iHomePts);
        g->SetAwayScore(1, iAwayPts);
        g->lPOG = bPlayed ? 1 : 0;
        modGlobals::g_oWeekSchedule[iWeek].Add(g);
        team->SetGame(iWeek, lGame);
    };
    game(1, 11, 1, 2, 21, 21);      // tie with the media's 5th: a loss
    game(2, 12, 3, 1, 10, 17);      // away win at the 25th
    game(3, 13, 1, 4, 0, 50);       // 26th: not counted
    // Its 0:0 score would read as a tie, and so as a loss, if the game were not skipped as
    // unplayed.
    game(4, 14, 2, 1, 0, 0, false); // not played yet
    game(16, 15, 1, 2, 40, 0);      // championship week: never counted
    // Starting at -1 shows that both results are written even when nothing is added to them.
    std::int16_t w = -1, l = -1;
    GetRecordVsTop25(w, l, "1", 1);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(l, 1);
    // The last argument picks the poll, 1 for media and 2 for coaches. The coaches have team 2 at
    // 30, so the tie drops out; l going from 1 to 0 also shows that the counts start afresh on
    // each call.
    GetRecordVsTop25(w, l, "1", 2);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(l, 0);
}

TEST_F(League, WatchListAddsOnce) {
    // The second argument is the index of the list in g_aoWatchList; the neighbouring list must
    // stay empty.
    AddToWatchList(500, 3);
    AddToWatchList(500, 3);
    EXPECT_EQ(modGlobals::g_aoWatchList[3].Count(), 1);
    EXPECT_EQ(modGlobals::g_aoWatchList[4].Count(), 0);
}

TEST_F(League, DisplayScales) {
    struct Case { std::int16_t type, rating, want; };
    // Type 3 shows a tenth of the rating, with halves rounded to the even number: 65 gives 6.5 and
    // so 6, while 75 and 85 both give 8. Ordinary rounding up would turn 65 into 7 and 85 into 9.
    const Case cases[] = {{1, 72, 72}, {2, 72, 14}, {3, 72, 7}, {4, 72, 0}, {3, 65, 6}, {3, 75, 8}, {3, 85, 8}};
    for (const Case& c : cases) {
        modGlobals::g_oConfig->iRatingType = c.type;
        EXPECT_EQ(modRosterAI::ScaleRating(c.rating), c.want) << c.type << "/" << c.rating;
    }
    modGlobals::g_oConfig->iOverallType = 4;
    EXPECT_EQ(modRosterAI::FormatOverall(3.0), "3.0");
    modGlobals::g_oConfig->iOverallType = 0;
    EXPECT_EQ(modRosterAI::FormatOverall(3.5), "3.5");
    modGlobals::g_oConfig->iOverallType = 1;
    EXPECT_EQ(modRosterAI::FormatOverall(3.0), "3");
    // Whole-number display rounds halves to even as well: 72.5 goes down to 72 and 73.5 up to 74.
    EXPECT_EQ(modRosterAI::FormatOverall(72.5), "72");
    EXPECT_EQ(modRosterAI::FormatOverall(73.5), "74");
}

TEST_F(League, PlayerAndCoachPictures) {
    testing_support::TempFolders folders;
    const auto graphics = folders.ProgramFolder() / "graphics";
    std::filesystem::create_directories(graphics / "fac");
    std::filesystem::create_directories(graphics / "players");
    auto touch = [](const std::filesystem::path& p) { std::ofstream(p) << "x"; };

    // The prefix is read and written by the call: ".." asks for a path relative to the page, an
    // empty one for the full path, and a hit replaces it with the folder used. It is therefore set
    // again before each lookup; Id 0 leaves it untouched.
    std::string sPrefix = "..";
    EXPECT_EQ(GetPlayerPhotoPath(0, sPrefix), "");
    EXPECT_EQ(sPrefix, "..");

    Team(2)->SetTeamAbbr("ABC");
    auto recruit = Player(10, "John", "Smith", 1, 0);
    // The letter after the digits is not part of the face's file name: QB123X leads to QB123 plus
    // a face letter.
    recruit->SetPhoto("QB123X");
    recruit->Morale = 5;
    touch(graphics / "fac" / "QB123a.jpg");
    sPrefix = "..";
    EXPECT_EQ(GetPlayerPhotoPath(10, sPrefix), "../fac/QB123a.jpg") << "a recruit always gets the a face";
    EXPECT_EQ(sPrefix, "../fac/");

    auto kicker = Player(11, "Kay", "Foote", 16, 2);
    kicker->SetPhoto("K123Z");
    // Same Morale as the recruit, but this player is on a team and gets the b face. The next one,
    // with Morale 2, gets c.
    kicker->Morale = 5;
    touch(graphics / "fac" / "K123b.jpg");
    sPrefix = "";
    EXPECT_EQ(GetPlayerPhotoPath(11, sPrefix), (graphics / "fac").string() + "/K123b.jpg");

    auto starter = Player(12, "John", "Smith", 1, 2);
    starter->SetPhoto("QB999");
    starter->Morale = 2;
    sPrefix = "";
    EXPECT_EQ(GetPlayerPhotoPath(12, sPrefix), "") << "no photo and no face";
    touch(graphics / "fac" / "QB999c.jpg");
    sPrefix = "";
    EXPECT_EQ(GetPlayerPhotoPath(12, sPrefix), (graphics / "fac").string() + "/QB999c.jpg");
    // A photo named after abbreviation, first and last name takes precedence over the face, which
    // is still there.
    touch(graphics / "players" / "ABC_John_Smith.jpg");
    sPrefix = "..";
    EXPECT_EQ(GetPlayerPhotoPath(12, sPrefix), "../players/ABC_John_Smith.jpg");

    // An abbreviation edited into a path (it holds four characters) stays
    // inside the photo folder.
    Team(2)->SetTeamAbbr("../x");
    // This is the file that players/../x_John_Smith.jpg would reach. It has to exist, or falling
    // back to the face would prove nothing.
    touch(graphics / "x_John_Smith.jpg");
    sPrefix = "";
    EXPECT_EQ(GetPlayerPhotoPath(12, sPrefix), (graphics / "fac").string() + "/QB999c.jpg");

    sPrefix = "";
    EXPECT_EQ(GetCoachPhotoPath(sPrefix), "");
    touch(graphics / "fac" / "alumni.jpg");
    sPrefix = "";
    EXPECT_EQ(GetCoachPhotoPath(sPrefix), graphics.string() + "/fac/alumni.jpg");
    sPrefix = "..";
    EXPECT_EQ(GetCoachPhotoPath(sPrefix), "../fac/alumni.jpg");
}

TEST(GeneralHelpers, TypedWholeNumbers) {
    // Halves round to the even number, and the range is checked after rounding: 32767.4 becomes
    // 32767 and fits, 32767.5 becomes 32768 and does not. Spaces around the number are allowed,
    // but the rest must be a plain decimal number to its last character, so "5%", "0x10", "inf"
    // and a sign parted from its digits give no value.
    const std::vector<std::pair<std::string, std::optional<std::int16_t>>> cases{
        {"40", 40},   {" 40 ", 40},  {"+7", 7},      {"-20", -20},     {"12.5", 12},  {"13.5", 14},
        {"2.5", 2},   {"-2.5", -2},  {"-3.5", -4},   {"0.6", 1},       {".5", 0},     {"5.", 5},
        {"1e2", 100}, {"1E+2", 100}, {"25e-1", 2},   {"32767", 32767}, {"-32768", -32768},
        {"32767.4", 32767},          {"32767.5", std::nullopt},        {"40000", std::nullopt},
        {"1e9", std::nullopt},       {"1e999", std::nullopt},          {"", std::nullopt},
        {" ", std::nullopt},         {"abc", std::nullopt},            {"1,5", std::nullopt},
        {"1e", std::nullopt},        {"e2", std::nullopt},             {"1.2.3", std::nullopt},
        {"0x10", std::nullopt},      {"- 5", std::nullopt},            {"inf", std::nullopt},
        {"nan", std::nullopt},       {"5%", std::nullopt},
    };
    for (const auto& [sText, expected] : cases)
        EXPECT_EQ(ParseTypedInt16(sText), expected) << '"' << sText << '"';
}

// A number too large (or too small) for a double is no number, never 0.
TEST(GeneralHelpers, TypedNumbersBeyondADoubleAreNoNumbers) {
    const std::string sNines(400, '9');
    const std::string sHuge = "1" + std::string(310, '0');
    // This is 1e-401, far below the smallest double. A plain conversion would come out as 0, which
    // could not be told from a typed zero.
    const std::string sTiny = "0." + std::string(400, '0') + "1";
    const std::vector<std::pair<std::string, std::optional<double>>> cases{
        {sNines, std::nullopt}, {"-" + sNines, std::nullopt}, {sHuge, std::nullopt}, {sTiny, std::nullopt},
        {" " + sHuge + " ", std::nullopt}, {"1" + std::string(300, '0'), 1e300}, {"-7.25", -7.25},
    };
    for (const auto& [sText, expected] : cases)
        EXPECT_EQ(ParseTypedNumber(sText), expected) << sText.size() << " characters: " << sText.substr(0, 12);
}

TEST(GeneralHelpers, FileTestAndGuardedCopy) {
    testing_support::TempFolders folders;
    const auto dir = folders.Root();
    const std::string sSource = (dir / "style.css").string();
    const std::string sTarget = (dir / "copy.css").string();
    EXPECT_FALSE(modLeagueSetup::FileExists(sSource));
    // A folder exists on disk but does not count as a file.
    EXPECT_FALSE(modLeagueSetup::FileExists(dir.string()));
    modLeagueSetup::CopyFileIfExists(sSource, sTarget); // missing: nothing happens
    EXPECT_FALSE(modLeagueSetup::FileExists(sTarget));
    // The temporary streams close at the end of their statements, so both files are fully written
    // before the copy starts.
    std::ofstream(sSource) << "body{}";
    std::ofstream(sTarget) << "old";
    modLeagueSetup::CopyFileIfExists(sSource, sTarget);
    std::ifstream in(sTarget);
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(s, "body{}");
    modLeagueSetup::CopyFileIfExists(sSource, (dir / "no" / "such" / "folder.css").string()); // fails quietly
}

TEST(GeneralHelpers, MessagesQuestionsAndProgressGoThroughTheHost) {
    testing_support::ScriptedHost host;
    host.ExpectMessage("Season saved");
    ShowMessage("Season saved.");
    // Answers are handed out in the order queued, so the same question gets 1 first and then 0.
    host.QueueAnswer(1);
    host.QueueAnswer(0);
    EXPECT_EQ(AskYesNo("Really exit?"), 1);
    EXPECT_EQ(AskYesNo("Really exit?"), 0);
    EXPECT_EQ(host.Questions().size(), 2u);

    ProgressTick(3);
    ProgressTick(0); // a step of 0 counts as 1
    // While this global is 1, ticks do not reach the host, which makes the total 3 + 1 + 0 = 4. It
    // must go back to 0, or later code in the same process would lose its ticks.
    modSimEngine::g_iNoProgress = 1;
    ProgressTick(5);
    modSimEngine::g_iNoProgress = 0;
    EXPECT_EQ(host.ProgressTicks(), 4);
    Wait(0.5);
    EXPECT_EQ(host.WaitedSeconds(), 0.5);
}
