// The steps of the week and of the advance that write under a savepoint of
// their own, outside any transaction, each with the disk refusing its commit:
// the playoff's seeding, rounds and final, the series and title selections, the
// ordinary bowls, the series bowls' yearly deal and the week's transfer
// decisions. (The awards and the four-team seeding are also held through the
// week itself, with the engine's tests.)
#include "PostseasonFixture.h"

#include "league/ModPlayerTransfer.h"
#include "platform/Database.h"
#include "support/CommitRefusingDisk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using season_test::PostseasonLeague;

namespace {

// Every row of the tables the steps write, as text, in a fixed order.
std::vector<std::string> StepTables() {
    std::vector<std::string> rows;
    for (const char* sTable : {"Playoffs", "BowlHistory", "BowlGames", "Emails"})
        for (const auto& row : PostseasonLeague::Db().Query(std::string("SELECT * FROM ") + sTable + " ORDER BY rowid")) {
            std::string s = sTable;
            for (std::size_t c = 0; c < row.Size(); ++c)
                s += "|" + row[c].AsText();
            rows.push_back(std::move(s));
        }
    return rows;
}

void Win(std::int16_t iTeam, std::int16_t iWeek) {
    PostseasonLeague::Db().Execute("UPDATE Playoffs SET Win = 1 WHERE TeamId = ? AND Week = ?", {iTeam, iWeek});
}

} // namespace

// Each step throws the refusal to its caller (the week or the advance, which
// then marks the league not whole and says so), naming its release, and
// leaves nothing of its work in the database and no transaction open: its
// writes were undone whole, never taken as made. The working files' own
// journal is used, as the game's are.
TEST(StepsRefusedCommit, EachStepsCommitTheDiskRefusesFailsWithNothingOfItKept) {
    struct Case {
        const char* sName;
        std::function<void()> fnReady;
        std::function<void()> fnStep;
        const char* sRelease;
    };
    // The league's settings, made anew with each case's league.
    const auto cfg = [] { return &*modGlobals::g_oConfig; };
    const Case cases[] = {
        {"the sixteen-team playoff's seeding",
         [=] {
             cfg()->iPostseason = 1;
             PostseasonLeague::Standing(1).iConfChamp = 1;
             PostseasonLeague::Standing(11).iConfChamp = 1;
             PostseasonLeague::SeriesRanking({21, 22, 23, 11, 24, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16});
         },
         [] { modPostseason::SeedSixteenTeamPlayoff(); }, "RELEASE PlayoffSeeding"},
        {"a round of the sixteen-team playoff",
         [=] {
             cfg()->iPostseason = 1;
             for (std::int16_t s = 1; s <= 16; ++s)
                 PostseasonLeague::Db().Execute(
                     "INSERT INTO Playoffs (TeamId, Seed, Week, Year) VALUES (?, ?, 18, 2012)", {s, s});
             for (std::int16_t s = 1; s <= 8; ++s)
                 Win(s, 18);
             cfg()->iWeek = 19;
         },
         [] { modPostseason::AdvancePlayoffRound(); }, "RELEASE PlayoffRound"},
        {"the four-team playoff's final",
         [=] {
             for (const auto& [iTeam, iSeed] : {std::pair{5, 1}, {6, 4}, {7, 2}, {8, 3}})
                 PostseasonLeague::Db().Execute(
                     "INSERT INTO Playoffs (TeamId, Seed, Week, Year) VALUES (?, ?, 20, 2012)", {iTeam, iSeed});
             Win(6, 20);
             Win(7, 20);
             cfg()->iWeek = 21;
         },
         [] { modPostseason::SetPlayoffFinal(); }, "RELEASE PlayoffFinal"},
        {"the four-team playoff's selection",
         [=] {
             cfg()->iPostseason = 2;
             PostseasonLeague::SeriesRanking({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
         },
         [] { modPostseason::SelectFourTeamPlayoff(); }, "RELEASE SeriesSelection"},
        {"the title game's selection",
         [=] {
             cfg()->iPostseason = 0;
             PostseasonLeague::SeriesRanking({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
         },
         [] { modPostseason::SelectTitleGame(); }, "RELEASE SeriesSelection"},
        {"the ordinary bowls",
         [] {
             for (std::int16_t t = 1; t <= 12; ++t)
                 PostseasonLeague::Record(t, 8, 4);
             PostseasonLeague::Bowl(11, "Alpha Bowl", 19, 0, 9e6);
             PostseasonLeague::Bowl(12, "Beta Bowl", 20, 0, 8e6);
         },
         [] { modPostseason::SelectBowlTeams(); }, "RELEASE BowlSelection"},
        {"the series bowls' yearly deal", [] {}, [] { modPostseason::RotateSeriesBowls(); }, "RELEASE RotateSeries"},
        {"the week's transfer decisions",
         [=] {
             cfg()->SetStage("Offseason");
             cfg()->iWeek = 5;
         },
         [] { ModPlayerTransfer::DecideTransfers(0); }, "RELEASE transfer_decisions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        PostseasonLeague league;
        auto& db = PostseasonLeague::Db();
        ASSERT_EQ(db.QueryValue("PRAGMA journal_mode = TRUNCATE").AsText(), "truncate");
        for (std::int16_t k = 1; k <= 3; ++k) {
            league.Conference(k, 1, 0, 0, k < 3 ? 1 : 0);
            league.AddTeams(k, static_cast<std::int16_t>(10 * k - 9), 10);
        }
        for (std::int16_t k = 1; k <= 4; ++k)
            PostseasonLeague::Bowl(k, "Series " + std::to_string(k), 21, static_cast<std::int16_t>(5 - k), 1e7 - k, 0, 0,
                                   0, 0, 0, 0, 1);
        for (std::int16_t k = 5; k <= 9; ++k)
            PostseasonLeague::Bowl(k, "Site " + std::to_string(k), 18, 0, k * 1e6, 0, 0, 0, 0, 0, 0, 1);
        cfg()->iWeek = 17;
        c.fnReady();
        const auto before = StepTables();
        std::string sTold;
        std::vector<std::string> asRefused;
        {
            testing_support::CommitRefusingDisk disk(db);
            try {
                c.fnStep();
            } catch (const platform::DatabaseError& e) {
                sTold = e.what();
            }
            asRefused = disk.Refused();
        }
        EXPECT_EQ(asRefused, std::vector<std::string>{c.sRelease});
        EXPECT_EQ(sTold, std::string("disk I/O error in: ") + c.sRelease);
        EXPECT_FALSE(db.InTransaction());
        EXPECT_EQ(db.OpenLevels(), 0u);
        EXPECT_EQ(StepTables(), before);
        EXPECT_EQ(db.QueryValue("PRAGMA integrity_check").AsText(), "ok");
    }
}
