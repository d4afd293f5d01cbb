/*
 * Checks the award winners page through its model: the column table, the one-line season
 * summaries, the all-star slots with their honours, and the page of a single winner. The screen
 * tests share a fixture that writes awards, all-star teams and a coach's record into the
 * statistics database, while the current league stays in memory. LoadAwardInfo opens the current
 * view and LoadArchiveAwardInfo the archive; the Choose calls then move between seasons, kinds,
 * conferences and awards. Much of the checking is about which source feeds a line, the league in
 * memory or the tables of a past season. Data changed after a load is picked up by the next load
 * or Choose call.
 */
#include "season/clsAwardWinnerModel.h"

#include "core/clsCoach.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "season/clsRankingList.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/modDBStats.h"
#include "support/TempFolders.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace testing_support;
using M = clsAwardWinnerModel;

// The award page's columns against the list written down apart from the code.
TEST(AwardWinners, ColumnsMatchTheWrittenTable) {
    std::ifstream in(TempFolders::SourceFolder().string() + "/tests/season/data/award_winner_columns.txt");
    ASSERT_TRUE(in);
    int n = 0;
    for (std::string sLine; std::getline(in, sLine);) {
        if (sLine.empty() || sLine[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream ss(sLine);
        for (std::string s; std::getline(ss, s, '|');)
            f.push_back(s);
        // Reading up to a bar drops an empty last field, and a blank column may end in several, so
        // the row is filled up to six with empty strings.
        f.resize(6);
        std::stringstream positions(f[0]);
        // One row can serve several positions, named in its first field with commas between them.
        for (std::string sPos; std::getline(positions, sPos, ',');) {
            const auto& col = M::GetWinnerColumn(sPos, static_cast<std::int16_t>(std::stoi(f[1])));
            const std::string where = sPos + "/" + f[1];
            EXPECT_EQ(col.sCaption, f[2]) << where;
            EXPECT_EQ(col.sTip, f[3]) << where;
            // The fifth field matters only as filled or empty: filled means that the column must
            // have a value function.
            EXPECT_EQ(col.fnValue != nullptr, !f[4].empty()) << where;
            // Turns the column's format into the file's code: nothing without a value function, W
            // for a null pattern, D for an empty one, otherwise the pattern itself.
            const std::string sForm = !col.fnValue ? "" : !col.sPattern ? "W" : *col.sPattern ? col.sPattern : "D";
            EXPECT_EQ(sForm, f[5]) << where;
            ++n;
        }
    }
    // Twelve positions with 18 columns make 216 comparisons, so a row lost from the file is
    // noticed.
    EXPECT_EQ(n, 12 * 18);
    EXPECT_FALSE(M::HasWinnerColumns(""));
    EXPECT_FALSE(M::HasWinnerColumns("XX"));
    // An unknown position gets a column without a value function, so the lookup can be used before
    // the position is checked.
    EXPECT_EQ(M::GetWinnerColumn("XX", 4).fnValue, nullptr);
}

TEST(AwardWinners, AwardColumnsByName) {
    // Ids 0 and 14 lie just outside the 13 awards and give an empty name.
    const std::vector<std::pair<std::int16_t, std::string>> cases{
        {1, "QBAward"}, {5, "OLAward"}, {11, "RetAward"}, {12, "POY"}, {13, "DEFPOY"}, {0, ""}, {14, ""}};
    for (const auto& [i, s] : cases)
        EXPECT_EQ(M::AwardColumn(i), s) << i;
}

TEST(AwardWinners, OneLineSummaries) {
    clsPlayerSeasonStats qb;
    qb.iQBYardsPassing = 2845;
    qb.iQBPassingTDs = 25;
    qb.iRBRushingTDs = 2;
    qb.iQBPassingInts = 9;
    qb.iRBRushingYards = 300;
    clsPlayerSeasonStats runner = qb;
    // One rushing yard more than the first quarterback: 300 still shows the rating, 301 shows the
    // rushing yards in its place.
    runner.iRBRushingYards = 301;
    clsPlayerSeasonStats small;
    small.iQBYardsPassing = 7;
    clsPlayerSeasonStats rb;
    rb.iRBRushes = 3;
    rb.iRBRushingYards = 17;
    rb.iRBRushingTDs = 1;
    rb.iWRReceivingTDs = 2;
    clsPlayerSeasonStats wr;
    wr.iWRCatches = 64;
    wr.iWRYardsReceiving = 1010;
    wr.iWRReceivingTDs = 8;
    wr.iRBRushingTDs = 1;
    clsPlayerSeasonStats k;
    k.iKFGM29 = 10;
    k.iKFGA29 = 12;
    k.iKFGM49 = 8;
    k.iKFGA49 = 10;
    k.iKXPM = 41;
    k.iKXPA = 42;
    k.iKFGLong = 51;
    clsPlayerSeasonStats d;
    d.iDefSoloTackles = 80.5;
    d.iDefAstTackles = 8;
    d.iDefSacks = 9.5;
    d.iDefStuffs = 14;
    d.iDefInts = 1;
    d.iDefPassDefenses = 15;
    const clsPlayerSeasonStats none;
    // Touchdowns are added across kinds: 25 + 2 = 27 for the quarterback, 1 + 2 = 3 for the back,
    // 8 + 1 = 9 for the receiver. Passing yards have at least two digits, so 7 reads 07. The
    // back's average is 17 / 3 = 5.67, and the kicker's lengths sum to 18 of 22. An unknown
    // position falls through to the punter's line.
    const std::vector<std::tuple<const clsPlayerSeasonStats*, std::string, std::string>> cases{
        {&qb, "QB", "2,845 yds, 27-9 td/int, 0 rat"},
        {&runner, "QB", "2,845 yds, 27-9 td/int, 301 ru"},
        {&small, "QB", "07 yds, 0-0 td/int, 0 rat"},
        {&none, "QB", "00 yds, 0-0 td/int, 0 rat"},
        {&rb, "RB", "17 yds, 5.67 ypc, 3 td"},
        {&rb, "FB", "17 yds, 5.67 ypc, 3 td"},
        {&wr, "WR", "64 rec, 1,010 yds, 9 td"},
        {&none, "OT", "0 rblk, 0 pan, 0 sa"},
        {&d, "OLB", "88.5 tak, 9.5 sak, 14 stf, 1 int"},
        {&d, "CB", "88.5 tak, 9.5 sak, 15 pd, 1 int"},
        {&k, "K", "18-22 FG, 41-42xp, 51 lg"},
        {&none, "P", "0, 0 net, 0 lg, 0 in20"},
        {&none, "XX", "0, 0 net, 0 lg, 0 in20"},
    };
    for (const auto& [pStats, sPos, sExpected] : cases)
        EXPECT_EQ(M::StatsLine(*pStats, sPos), sExpected) << sPos;
}

// The small league with two seasons of awards: last season's (the archive)
// and this season's, a national first team, one conference first team and a
// second team, and the coach of the year's school in both seasons' records.
class AwardWinnersScreen : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cfg = *modGlobals::g_oConfig;
        m_iYear = cfg.iYear;
        // A career that began a year earlier gives the archive two seasons, of which only the
        // current one gets awards below.
        cfg.iCareerStart = static_cast<std::int16_t>(m_iYear - 1);
        modDBStats::CreatePlayerStatsTable(static_cast<std::int16_t>(m_iYear - 1));
        // A quarterback first, a running back second, then the rest.
        for (const auto& p : *modGlobals::g_oPlayers)
            m_players.push_back(p->Id);
        // Swaps the first quarterback to index 0 and then the first running back to index 1. The
        // second search starts at 1, so it leaves the quarterback in place. The slot and page
        // tests rely on these two positions.
        for (const auto& [k, sPos] : std::vector<std::pair<std::size_t, std::string>>{{0, "QB"}, {1, "RB"}})
            for (std::size_t i = k; i < m_players.size(); ++i)
                if (modGlobals::g_oPlayers->ItemById(m_players[i])->GetPos() == sPos) {
                    std::swap(m_players[k], m_players[i]);
                    break;
                }
        // The coach has to belong to team 1, because the record below and SetStanding both
        // describe that team.
        for (const auto& c : *modGlobals::g_oCoaches)
            if (c->Team == 1) {
                m_lCoach = c->Id;
                break;
            }
        auto& db = modDatabase::g_dbStats;
        // Awards not named here have no winner, which the blank page test uses.
        db.Execute("INSERT INTO Awards (Year, QBAward, RetAward, POY, DEFPOY, COY) VALUES (?, ?, ?, ?, ?, ?)",
                   {m_iYear, Id(0), Id(1), Id(2), Id(3), static_cast<long long>(m_lCoach)});
        // Three all-star rows: the national first team, the first team of conference 1 and the
        // national second team. The national row leaves its honour columns at 0, so the national
        // honours on the page must come from the Awards row above. The conference row carries its
        // own.
        db.Execute("INSERT INTO AwardTeam (Year, Conference, Team, QB, RB, K, DE1, P, OffPOY, DEFPOY, Freshman, COY) "
                   "VALUES (?, 0, 1, ?, ?, ?, ?, ?, 0, 0, 0, 0), (?, 1, 1, ?, 0, 0, 0, 0, ?, ?, ?, ?), "
                   "(?, 0, 2, ?, 0, 0, 0, 0, 0, 0, 0, 0)",
                   {m_iYear, Id(0), Id(1), Id(4), Id(5), Id(6), m_iYear, Id(0), Id(2), Id(3), Id(4),
                    static_cast<long long>(m_lCoach), m_iYear, Id(7)});
        // The stored record has a media rank of 5 and a computer rank of 9, two different numbers,
        // so a summary shows which one it used.
        db.Execute("INSERT INTO TeamHistory (CoachId, FirstName, LastName, TeamId, Season, SeasonWins, SeasonLosses, "
                   "ConfWins, ConfLosses, MediaPoll, CPURank) VALUES (?, 1, 1, 1, ?, 10, 2, 7, 1, 5, 9)",
                   {static_cast<long long>(m_lCoach), m_iYear});
    }

    long long Id(std::size_t i) const { return m_players.at(i); }
    // The extra columns and values come as text that starts with a comma and is joined in as it
    // stands, or is empty. The team is a separate argument, so a line can name a school the player
    // has since left.
    static void Line(long long lId, int iYear, int iTeam, const std::string& sColumns, const std::string& sValues) {
        const auto p = modGlobals::g_oPlayers->ItemById(static_cast<std::int32_t>(lId));
        modDatabase::g_dbStats.Execute(
            "INSERT OR REPLACE INTO PlayerStats" + std::to_string(iYear) +
                " (PlayerId, TeamId, FirstName, LastName, pos, Games, GameStarted" + sColumns +
                ") VALUES (?, ?, ?, ?, ?, 12, 11" + sValues + ")",
            {lId, iTeam, static_cast<long long>(p->lFirstName), static_cast<long long>(p->lLastName), p->pos});
    }
    // Gives team 1 in memory the same wins and losses as the stored record and lets the test pick
    // the media rank. A difference in rank then tells the two sources apart.
    void SetStanding(int iMedia) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(1);
        auto pStanding = pTeam->TeamStanding();
        pStanding->TotalWins = 10;
        pStanding->TotalLosses = 2;
        pStanding->ConfWins = 7;
        pStanding->ConfLosses = 1;
        auto pRank = modGlobals::g_oRankings->ItemById(1);
        // A fatal check in a helper leaves only the helper; the calling test would go on without
        // the ranks set.
        ASSERT_TRUE(pRank);
        pRank->MediaPollRank = static_cast<std::int16_t>(iMedia);
        pRank->CPCSRank = 9;
    }

    TestLeague league{eLeague::Small};
    std::int16_t m_iYear = 0;
    std::vector<std::int32_t> m_players;
    std::int32_t m_lCoach = 0;
    M model;
};

TEST_F(AwardWinnersScreen, PageSeasonByStageAndMode) {
    auto& cfg = *modGlobals::g_oConfig;
    // In the Offseason the page goes back one year, since the season last played is then the
    // previous one.
    const std::vector<std::pair<std::string, int>> cases{{"Season", 0}, {"Training Camp", 0}, {"Offseason", -1}};
    for (const auto& [sStage, iLess] : cases) {
        cfg.SetStage(sStage);
        model.LoadAwardInfo();
        EXPECT_FALSE(model.ArchiveMode());
        EXPECT_EQ(model.PageSeason(), m_iYear + iLess) << sStage;
    }
    // The stage is still Offseason from the last case, yet the archive opens on the newest season
    // and does not step back a year.
    model.LoadArchiveAwardInfo();
    EXPECT_TRUE(model.ArchiveMode());
    ASSERT_EQ(model.Seasons().size(), 2u);
    EXPECT_EQ(model.Seasons()[model.SeasonIndex()].lValue, m_iYear);
    EXPECT_EQ(model.PageSeason(), m_iYear);
    // Seasons run from oldest to newest, so index 0 is the year before, which has no awards.
    model.ChooseSeason(0);
    EXPECT_EQ(model.PageSeason(), m_iYear - 1);
    // A season without awards: an empty listing and page.
    for (std::int16_t n = 1; n <= M::kSlots; ++n) {
        EXPECT_TRUE(model.GetSlot(n).sName.empty()) << n;
        EXPECT_EQ(model.SlotCardAt(n), 0) << n;
    }
    // The captions stay when the slots are empty.
    EXPECT_EQ(model.GetSlot(1).sCaption, "Quarterback:");
    EXPECT_EQ(model.GetWinner().lId, 0);
    EXPECT_TRUE(model.GetWinner().sName.empty());
}

TEST_F(AwardWinnersScreen, ListsByKindAndConferenceWithHonours) {
    modGlobals::g_oConfig->SetStage("Season");
    modGlobals::g_oConfig->iWeek = 16;
    // The current view takes the coach's record from the standing in memory, so it has to be set
    // before the load.
    SetStanding(5);
    Line(Id(0), m_iYear, 1, ", QBYardsPassing", ", 7");
    model.LoadAwardInfo();
    // The combined awards lead the individual list.
    ASSERT_EQ(model.Awards().size(), 13u);
    // Awards 12 and 13 come first, so award n from 1 to 11 stands at index n + 1. Later tests use
    // this when they choose index 2 for the quarterbacks.
    EXPECT_EQ(model.Awards()[0].lValue, 12);
    EXPECT_EQ(model.Awards()[1].lValue, 13);
    EXPECT_EQ(model.Awards()[2].lValue, 1);
    EXPECT_EQ(model.Conferences()[0].sText, "National");
    const auto p0 = modGlobals::g_oPlayers->ItemById(m_players[0]);
    EXPECT_EQ(model.GetSlot(1).sName, p0->GetFullName() + ", " + modGlobals::g_oTeams->ItemById(p0->Team)->GetTeamAbbr());
    EXPECT_EQ(model.GetSlot(1).sStats, "07 yds, 0-0 td/int, 0 rat");
    // The back was chosen but has no season line: his name stays and only the summary is empty.
    // Slot 3 has no player at all, so its name is empty too.
    EXPECT_EQ(model.GetSlot(2).sStats, ""); // no line this season
    EXPECT_TRUE(model.GetSlot(3).sName.empty());
    EXPECT_EQ(model.SlotCardAt(1), m_players[0]);
    EXPECT_EQ(model.SlotCardAt(3), 0);
    EXPECT_EQ(model.GetSlot(12).sCaption, "Kicker:");
    EXPECT_EQ(model.SlotCardAt(12), m_players[4]);
    EXPECT_EQ(model.GetSlot(13).sCaption, "Offensive POY");
    EXPECT_EQ(model.SlotCardAt(13), m_players[2]);
    EXPECT_EQ(model.GetSlot(14).sCaption, "Defensive POY");
    EXPECT_EQ(model.SlotCardAt(14), m_players[3]);
    EXPECT_EQ(model.GetSlot(15).sCaption, "COY");
    EXPECT_EQ(model.GetSlot(15).sStats, "10-2, (7-1), 5 poll"); // no "#" in the current line
    EXPECT_EQ(model.SlotCardAt(15), 0);                          // the coach opens no card

    model.ChooseKind(1); // first team defence: the national honours stay
    EXPECT_EQ(model.GetSlot(1).sCaption, "Defensive end:");
    EXPECT_EQ(model.SlotCardAt(1), m_players[5]);
    EXPECT_EQ(model.GetSlot(12).sCaption, "Punter:");
    EXPECT_EQ(model.SlotCardAt(13), m_players[2]);

    // The list is searched by conference id, because its index is not the id. Index 0 is the
    // national entry.
    std::int16_t iConf = 0;
    for (std::size_t i = 0; i < model.Conferences().size(); ++i)
        if (model.Conferences()[i].lValue == 1)
            iConf = static_cast<std::int16_t>(i);
    model.ChooseConference(iConf);
    // In a conference slot 13 follows the side shown: the defensive player here, the offensive one
    // once kind 0 is chosen. The national page shows both whichever side is open.
    EXPECT_EQ(model.GetSlot(13).sCaption, "Defensive POY");
    EXPECT_EQ(model.SlotCardAt(13), m_players[3]);
    EXPECT_EQ(model.GetSlot(14).sCaption, "FOY");
    EXPECT_EQ(model.SlotCardAt(14), m_players[4]);
    model.ChooseKind(0);
    EXPECT_EQ(model.GetSlot(13).sCaption, "Offensive POY");
    EXPECT_EQ(model.SlotCardAt(13), m_players[2]);

    model.ChooseConference(0);
    model.ChooseKind(2); // second team offence: no honours
    EXPECT_EQ(model.SlotCardAt(1), m_players[7]);
    for (std::int16_t n = 13; n <= 15; ++n) {
        EXPECT_TRUE(model.GetSlot(n).sCaption.empty()) << n;
        EXPECT_TRUE(model.GetSlot(n).sName.empty()) << n;
    }

    // The media poll from 25 on gives the computer rank.
    SetStanding(25);
    // Choosing the kind again makes the page read the changed standing. 24 is the last media rank
    // shown, so 25 gives way to the computer rank of 9.
    model.ChooseKind(0);
    EXPECT_EQ(model.GetSlot(15).sStats, "10-2, (7-1), 9 cpu");
}

TEST_F(AwardWinnersScreen, ArchiveCoachLineAndRanks) {
    model.LoadArchiveAwardInfo();
    // The archive reads the stored record and marks the rank with "#", which the current view
    // leaves out.
    EXPECT_EQ(model.GetSlot(15).sStats, "10-2, (7-1), #5 poll");
    EXPECT_NE(model.GetSlot(15).sName.find(", "), std::string::npos);
    for (const auto& [iMedia, sRank] : std::vector<std::pair<int, std::string>>{{24, "#24 poll"}, {25, "#9 cpu"}}) {
        modDatabase::g_dbStats.Execute("UPDATE TeamHistory SET MediaPoll = ? WHERE CoachId = ?",
                                       {iMedia, static_cast<long long>(m_lCoach)});
        // Index 1 is the season already open; choosing it again still has to read the changed
        // record.
        model.ChooseSeason(1);
        EXPECT_EQ(model.GetSlot(15).sStats, "10-2, (7-1), " + sRank);
    }
    // No record of the coach that season: an empty line.
    modDatabase::g_dbStats.Execute("DELETE FROM TeamHistory");
    model.ChooseSeason(1);
    // The Awards row still names the coach, but without a record for that season not even his name
    // is shown.
    EXPECT_TRUE(model.GetSlot(15).sName.empty());
    EXPECT_TRUE(model.GetSlot(15).sStats.empty());
}

// In the Offseason the season just played is shown as it was: the league in
// memory already holds next year's schools and has lost its graduates.
TEST_F(AwardWinnersScreen, TheOffseasonShowsTheSeasonJustPlayed) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Offseason");
    // Moving the year on makes m_iYear the season just played, and the fixture's awards belong to
    // it.
    cfg.iYear = static_cast<std::int16_t>(m_iYear + 1);
    modDBStats::CreatePlayerStatsTable(cfg.iYear);
    // The quarterback played for team 3, has moved to team 4 since; the
    // running back has graduated.
    const auto pQB = modGlobals::g_oPlayers->ItemById(m_players[0]);
    Line(Id(0), m_iYear, 3, ", QBYardsPassing", ", 1234");
    Line(Id(1), m_iYear, 2, ", RBRushingYards", ", 56");
    pQB->Team = 4;
    const auto pRB = modGlobals::g_oPlayers->ItemById(m_players[1]);
    // The name is taken before the player is deleted, since the league cannot supply it
    // afterwards.
    const std::string sRB = pRB->GetFirstName() + " " + pRB->GetLastName();
    modGlobals::g_oPlayers->Delete(std::to_string(m_players[1]));
    // Read from memory, this standing would show the computer rank, as 30 is past the poll's
    // limit. The expected "#5 poll" can only come from the stored record.
    SetStanding(30); // next year's standing in memory
    // An id no season table holds has nothing to name.
    modDatabase::g_dbStats.Execute("UPDATE AwardTeam SET FB = 99999999 WHERE Conference = 0 AND Team = 1");

    model.LoadAwardInfo();
    EXPECT_EQ(model.PageSeason(), m_iYear);
    // The abbreviation is that of team 3 from the season line, not team 4 where he plays now.
    EXPECT_EQ(model.GetSlot(1).sName, pQB->GetFullName() + ", " + modGlobals::g_oTeams->ItemById(3)->GetTeamAbbr());
    EXPECT_EQ(model.GetSlot(1).sStats, "1,234 yds, 0-0 td/int, 0 rat");
    EXPECT_EQ(model.GetSlot(2).sName, sRB + ", " + modGlobals::g_oTeams->ItemById(2)->GetTeamAbbr());
    // The line holds no rushes, so the average reads 0 and nothing is divided by zero.
    EXPECT_EQ(model.GetSlot(2).sStats, "56 yds, 0 ypc, 0 td");
    // An id that cannot be found gives a dash, unlike an id of 0, which leaves the slot empty.
    EXPECT_EQ(model.GetSlot(3).sName, "-");
    EXPECT_TRUE(model.GetSlot(3).sStats.empty());
    EXPECT_EQ(model.GetSlot(15).sStats, "10-2, (7-1), #5 poll");
    // The quarterback's award page: as that season's tables knew him.
    EXPECT_EQ(model.Awards()[model.AwardIndex()].lValue, 12);
    model.ChooseAward(2); // the quarterbacks' award
    EXPECT_EQ(model.GetWinner().lId, m_players[0]);
    EXPECT_EQ(model.GetWinner().sTeam, modGlobals::g_oTeams->ItemById(3)->GetFullTeamName());
    // The player is still in the league, but a past season shows no current details.
    EXPECT_FALSE(model.GetWinner().bDetails);
}

TEST_F(AwardWinnersScreen, TheWinnersPage) {
    modGlobals::g_oConfig->SetStage("Season");
    modGlobals::g_oConfig->iWeek = 16;
    Line(Id(0), m_iYear, 1, ", QBAttempts, QBCompletions, RBRushes, RBRushingYards", ", 30, 18, 25, 114");
    model.LoadAwardInfo();
    model.ChooseAward(2); // quarterbacks
    const auto& w = model.GetWinner();
    const auto p0 = modGlobals::g_oPlayers->ItemById(m_players[0]);
    EXPECT_EQ(w.lId, m_players[0]);
    EXPECT_EQ(w.sName, p0->GetFullName() + ", " + p0->GetPos());
    EXPECT_TRUE(w.bDetails);
    EXPECT_FALSE(w.sDot.empty());
    EXPECT_NE(w.sOverall.find('/'), std::string::npos);
    // The captions checked next are the quarterback's, so the test stops here if the fixture found
    // none.
    ASSERT_EQ(p0->GetPos(), "QB");
    EXPECT_EQ(w.aStats[4].sCaption, "At");
    EXPECT_EQ(w.aStats[6].sValue, "60");   // completion percentage, plain
    // 114 yards on 25 carries is 4.56, rounded to one decimal.
    EXPECT_EQ(w.aStats[14].sValue, "4.6"); // 4.56 yards a carry
    EXPECT_EQ(w.aStats[2].sValue, "12");
    EXPECT_EQ(w.aStats[3].sValue, "11");

    // Index 12 is award 11. Its winner is the running back, so the captions show that the award
    // and not the position picks the columns.
    model.ChooseAward(12); // returners: their columns whatever the position
    EXPECT_EQ(model.GetWinner().lId, m_players[1]);
    EXPECT_EQ(model.GetWinner().aStats[4].sCaption, "Ret");
    EXPECT_EQ(model.GetWinner().aStats[13].sCaption, "Fc");
    EXPECT_TRUE(model.GetWinner().aStats[15].sCaption.empty());
    for (std::size_t c = 2; c <= 14; ++c)
        EXPECT_EQ(model.GetWinner().aStats[c].sValue, "-") << c; // no line this season
    EXPECT_TRUE(model.GetWinner().aStats[15].sValue.empty());

    // Index 3 is award 2, which has no winner. The captions expected below are the returner's, so
    // this step has to follow the one above.
    model.ChooseAward(3); // no winner: a blank page, the captions kept
    EXPECT_EQ(model.GetWinner().lId, 0);
    EXPECT_TRUE(model.GetWinner().sName.empty());
    EXPECT_EQ(model.GetWinner().aStats[4].sCaption, "Ret");
    EXPECT_TRUE(model.GetWinner().aStats[4].sValue.empty());
}

TEST_F(AwardWinnersScreen, ArchiveYearsOnTheTeam) {
    auto& db = modDatabase::g_dbStats;
    Line(Id(0), m_iYear, 2, "", "");
    // The years are put into the statement as text, which allows a NULL. A finish of 0 reads as
    // still on the team, and a missing start year gives a dash.
    const std::vector<std::tuple<std::string, std::string>> cases{
        {"2004, 2007", "2004-2007"}, {"2004, 0", "2004-Current"}, {"NULL, 2007", "-"}};
    for (const auto& [sYears, sExpected] : cases) {
        // Removing the earlier row first leaves the player with one span of years for each case.
        db.Execute("DELETE FROM Team2Players WHERE PlayerId = ?", {Id(0)});
        db.Execute("INSERT INTO Team2Players (PlayerId, StartYear, FinishYear) VALUES (?, " + sYears + ")", {Id(0)});
        model.LoadArchiveAwardInfo();
        model.ChooseAward(2);
        EXPECT_EQ(model.GetWinner().sYear, sExpected) << sYears;
        EXPECT_FALSE(model.GetWinner().bDetails);
        EXPECT_TRUE(model.GetWinner().sDot.empty());
    }
    // No row at all gives the same dash as a row without a start year.
    db.Execute("DELETE FROM Team2Players WHERE PlayerId = ?", {Id(0)});
    model.LoadArchiveAwardInfo();
    model.ChooseAward(2);
    EXPECT_EQ(model.GetWinner().sYear, "-");
}

} // namespace
