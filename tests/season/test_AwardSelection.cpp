// The season awards on a small league of the statistics database: the award
// score of each position, the finalists of week 13 and their e-mails, the
// winners, the national and conference teams of week 16 and their e-mails.
#include "season/modRanking.h"
#include "core/clsPlayer.h"
#include "platform/Random.h"
#include "season/ScheduleFixture.h"
#include "stats/modDBStats.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using season_test::Draw;
using season_test::ScheduleLeague;

namespace {
platform::Database& Db() { return ScheduleLeague::Db(); }
} // namespace

namespace {

// A league in the 2010 season with an empty season table.
class AwardLeague : public ScheduleLeague {
public:
    AwardLeague() {
        Db().ExecuteScript("DROP TABLE IF EXISTS PlayerStats2010; DELETE FROM Awards; DELETE FROM AwardTeam;");
        modDBStats::CreatePlayerStatsTable(2010);
        modGlobals::g_oConfig->SetStage("Season");
    }

    // A player on the roster and his season row (the row's position as given).
    void AddPlayer(std::int32_t lId, std::int16_t iPos, std::int16_t iTeam, const std::string& sLast,
                   const std::string& sStats = "", std::int16_t iRowPos = -1, std::int16_t iYear = 3) {
        AddName(modGlobals::g_oFirstNames, lId, "First" + std::to_string(lId));
        AddName(modGlobals::g_oLastNames, lId, sLast);
        auto p = std::make_shared<clsPlayer>();
        p->Id = lId;
        p->lFirstName = p->lLastName = lId;
        p->pos = iPos;
        p->Team = iTeam;
        p->iYear = iYear;
        modGlobals::g_oPlayers->Add(p);
        Db().Execute("INSERT INTO PlayerStats2010 (PlayerId, pos, TeamId) VALUES (?, ?, ?)",
                     {lId, iRowPos < 0 ? iPos : iRowPos, iTeam});
        if (!sStats.empty())
            Db().Execute("UPDATE PlayerStats2010 SET " + sStats + " WHERE PlayerId = ?", {lId});
    }
    static void SetAward(std::int32_t lId, double dAward) {
        Db().Execute("UPDATE PlayerStats2010 SET Award = ? WHERE PlayerId = ?", {dAward, lId});
    }
    static double Award(std::int32_t lId) {
        return Db().QueryValue("SELECT Award FROM PlayerStats2010 WHERE PlayerId = ?", {lId}).AsDouble();
    }
    static std::vector<std::int32_t> List(int iAward) {
        std::vector<std::int32_t> ids;
        for (const auto& p : modGlobals::g_oAwardFinalists[iAward]) ids.push_back(p->Id);
        return ids;
    }

private:
    static void AddName(auto& pool, std::int32_t lId, const std::string& s) {
        auto p = std::make_shared<clsName>();
        p->Id = lId;
        p->SetName(s);
        pool->Add(p);
    }
};

} // namespace

TEST(AwardScores, EachPositionByItsOwnFormulaAndCurrentPosition) {
    AwardLeague league;
    league.AddConference(1, 1);
    league.AddTeam(1, 1);
    struct Case {
        std::int16_t iPos, iRowPos;
        const char* sStats;
        double dScore;
    };
    const std::vector<Case> cases{
        {6, 6, "OLRunBlocks = 10, OLPancakes = 4, OLSacksAllowed = 1, OLHoldingCalls = 2, OLFalseStarts = 1, "
               "OLMissedBlocks = 3", 34},
        {4, 4, "", 4},     // a receiver starts at 4
        {15, 15, "", -5},  // a safety at -5
        {17, 17, "PUPunts = 10, PUYards = 440, PUNetYards = 385, PUIn20 = 12", 84.5},
        {14, 14, "DefInts = 2", -5 + 14},
        // Moved from safety to corner: his interceptions count 9 each now.
        {13, 14, "DefInts = 2", -5 + 18},
        {1, 1, "QBYardsPassing = 100", 3.12}, // 3.125 to two decimals, half to even
        {9, 9, "DefSoloTackles = 6", 4},      // an end keeps two thirds of his solo tackles
        {16, 16, "KFGM29 = 2, KXPM = 5", 11},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        league.AddPlayer(static_cast<std::int32_t>(i + 1), cases[i].iPos, 1, "P", cases[i].sStats, cases[i].iRowPos);
    modRanking::ComputeAwardScores();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_DOUBLE_EQ(AwardLeague::Award(static_cast<std::int32_t>(i + 1)), cases[i].dScore) << "case " << i;
}

// The scores follow the table as it stands, and a row already holding its
// score is not written again: the table's change counter stays put.
TEST(AwardScores, FollowTheTableAndLeaveHeldScoresUnwritten) {
    AwardLeague league;
    league.AddConference(1, 1);
    league.AddTeam(1, 1);
    league.AddPlayer(1, 6, 1, "Guard", "OLRunBlocks = 10");
    league.AddPlayer(2, 16, 1, "Kicker", "KXPM = 5");
    league.AddPlayer(3, 1, 1, "Passer", "QBYardsPassing = 100");
    modRanking::ComputeAwardScores();
    EXPECT_DOUBLE_EQ(AwardLeague::Award(1), 30);
    EXPECT_DOUBLE_EQ(AwardLeague::Award(2), 5);
    EXPECT_DOUBLE_EQ(AwardLeague::Award(3), 3.12);

    const std::uint64_t* pChanges = Db().ChangeCounter("PlayerStats2010");
    const std::uint64_t lBefore = *pChanges;
    modRanking::ComputeAwardScores();
    EXPECT_EQ(*pChanges, lBefore);

    Db().Execute("UPDATE PlayerStats2010 SET OLRunBlocks = 12 WHERE PlayerId = 1");
    AwardLeague::SetAward(2, 4);
    modRanking::ComputeAwardScores();
    EXPECT_DOUBLE_EQ(AwardLeague::Award(1), 36);
    EXPECT_DOUBLE_EQ(AwardLeague::Award(2), 5);
    EXPECT_DOUBLE_EQ(AwardLeague::Award(3), 3.12);
}

// Without its unique index a table can hold a player twice. Each row is scored
// from its own line in turn, and each write reaches both rows, so the later
// row's score is the one both keep.
TEST(AwardScores, APlayerOnTwoRowsKeepsTheLaterRowsScore) {
    AwardLeague league;
    league.AddConference(1, 1);
    league.AddTeam(1, 1);
    Db().Execute("DROP TABLE PlayerStats2010");
    Db().Execute(modDBStats::PlayerStatsTableSchema(2010)[0]);
    league.AddPlayer(1, 6, 1, "Guard", "OLRunBlocks = 10");
    Db().Execute("INSERT INTO PlayerStats2010 (PlayerId, pos, TeamId, OLRunBlocks, Award) VALUES (1, 6, 1, 2, 30)");
    modRanking::ComputeAwardScores();
    const auto rows = Db().Query("SELECT Award FROM PlayerStats2010 WHERE PlayerId = 1 ORDER BY rowid");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0][0].AsDouble(), 6);
    EXPECT_DOUBLE_EQ(rows[1][0].AsDouble(), 6);
}

TEST(AwardFinalists, FifteenByScoreListedByNameAndMailedToTheUser) {
    AwardLeague league;
    league.AddConference(1, 2);
    league.AddTeams(1, 1, 2);
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iTeamSelected = 1;
    cfg.SetTeamHuman(1, 1);
    cfg.iWeek = 13;
    league.AddHeadCoach(1, 501, "Amos", "Zeller");
    league.AddHeadCoach(2, 502, "Bill", "Adler");
    // Sixteen kickers; the one without points is left out. Names run against scores.
    for (int i = 1; i <= 16; ++i)
        league.AddPlayer(100 + i, 16, 1, std::string(1, static_cast<char>('A' + 16 - i)),
                         "KXPM = " + std::to_string(i - 1));
    // Return men of any position by real division: 30 kickoff yards beat nothing.
    for (int i = 1; i <= 15; ++i)
        league.AddPlayer(200 + i, 5, 2, "R" + std::to_string(i));
    league.AddPlayer(300, 2, 2, "Returner", "STKickoffRetYards = 30");
    modRanking::AnnounceAwardFinalists();

    std::vector<std::int32_t> kickers;
    for (int i = 16; i >= 2; --i) kickers.push_back(100 + i); // names A to O
    EXPECT_EQ(AwardLeague::List(9), kickers);
    EXPECT_TRUE(modGlobals::g_oAwardFinalists[11].Exists(300));
    EXPECT_EQ(modGlobals::g_oAwardFinalists[11].Count(), 15);
    EXPECT_EQ(AwardLeague::List(14), (std::vector<std::int32_t>{502, 501}));

    const auto mails = ScheduleLeague::Emails();
    ASSERT_EQ(mails.size(), 14u);
    for (const auto& m : mails) {
        EXPECT_EQ(m.iTeam, 1);
        EXPECT_EQ(m.iWeek, 13);
        EXPECT_EQ(m.iCategory, 3);
        EXPECT_EQ(m.sFrom, "League office");
    }
    const std::string sCoachAward = Db().QueryValue("SELECT AwardName FROM AwardTitle WHERE Id = 14").AsText();
    // The league's name already ends in "Award": the subject says it once.
    EXPECT_EQ(mails[13].sSubject, "Lanternhill Coach of the Year Award finalists announced!");
    EXPECT_EQ(mails[13].sMessage, "2010 " + sCoachAward + " finalists:\r\n\r\nBill Adler, School 2\r\n"
                                  "Amos Zeller, School 1\r\n\r\nThis award is based only on play during the 2010 "
                                  "regular season. A winner will be announced after week 15 games have been completed.");
    EXPECT_NE(mails[8].sMessage.find("2010 " + Db().QueryValue("SELECT AwardName FROM AwardTitle WHERE Id = 9")
                                                    .AsText() + " finalists:\r\n\r\nK First116 A, School 1\r\n"),
              std::string::npos)
        << mails[8].sMessage;
}

TEST(AwardFinalists, CoachScoreFromRanksWithTalentCountingForTheUnderdog) {
    AwardLeague league;
    league.AddConference(1, 16);
    league.AddTeams(1, 1, 16);
    for (std::int16_t t = 1; t <= 16; ++t) {
        league.AddHeadCoach(t, 500 + t, "C", std::string(1, static_cast<char>('A' + t)));
        auto& r = ScheduleLeague::Rank(t);
        r.CPCSRank = t;
        r.TalentRank = 1;
    }
    // Team 16: computer 16th, but 4th and 6th in the polls with the 15th talent:
    // 0 + 12 + 10 + 10 beats team 15 (1 + 0 + 0 + 0.67) and earns a place.
    auto& r16 = ScheduleLeague::Rank(16);
    r16.CoachPollRank = 4;
    r16.MediaPollRank = 6;
    r16.TalentRank = 15;
    modRanking::SelectCoachFinalists();
    EXPECT_TRUE(modGlobals::g_oAwardFinalists[14].Exists(516));
    EXPECT_FALSE(modGlobals::g_oAwardFinalists[14].Exists(515));
    EXPECT_EQ(modGlobals::g_oAwardFinalists[14].Count(), 15);
}

TEST(AwardWinners, ScoreLiftedByComputerRankAndADrawTheFirstAlwaysWins) {
    AwardLeague league;
    league.AddConference(1, 40);
    league.AddTeams(1, 1, 40);
    ScheduleLeague::Rank(1).CPCSRank = 1;
    ScheduleLeague::Rank(40).CPCSRank = 40;
    league.AddPlayer(1, 1, 1, "First");
    league.AddPlayer(2, 1, 40, "Second");
    AwardLeague::SetAward(1, 300);
    AwardLeague::SetAward(2, 320);
    // Draws in score order: the best for the second (345), the worst for the first (350).
    platform::ScriptedRandom rnd({Draw(15, 1, 15), Draw(1, 1, 15)});
    platform::RandomSourceScope scope(rnd);
    EXPECT_EQ(modRanking::SelectAwardWinner(1), 1);
    EXPECT_EQ(modRanking::SelectAwardWinner(2), 0); // no running backs
}

TEST(AwardWinners, NationalAndConferenceTeamsWithHonoursAndOneWinnersRow) {
    AwardLeague league;
    league.AddConference(1, 2);
    league.AddConference(2, 1);
    league.AddTeams(1, 1, 2);
    league.AddTeam(3, 2);
    for (std::int16_t t = 1; t <= 3; ++t) {
        league.AddHeadCoach(t, 500 + t, "C", "Coach" + std::to_string(t));
        ScheduleLeague::Rank(t).CPCSRank = t;
    }
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iWeek = 16;
    cfg.SetTeamHuman(1, 3);
    // Receivers in conference 1 by receiving yards; one in conference 2.
    for (int i = 1; i <= 4; ++i)
        league.AddPlayer(10 + i, 4, 1, "W" + std::to_string(i), "WRYardsReceiving = " + std::to_string(900 - 90 * i));
    league.AddPlayer(20, 4, 3, "Far", "WRYardsReceiving = 9000");
    // Two tight ends in conference 1, the first a freshman; a freshman kicker.
    league.AddPlayer(31, 5, 2, "T1", "WRYardsReceiving = 80", -1, 1);
    league.AddPlayer(32, 5, 2, "T2", "WRYardsReceiving = 40");
    league.AddPlayer(41, 16, 1, "Kick", "KXPM = 90", -1, 1);
    platform::ScriptedRandom rnd(std::vector<double>(64, 0.5));
    platform::RandomSourceScope scope(rnd);
    modRanking::FinalizeAwards();

    auto team = [](int iConf, int iTeam) {
        return Db().QueryRow("SELECT * FROM AwardTeam WHERE Year = 2010 AND Conference = ? AND Team = ?",
                             {iConf, iTeam});
    };
    EXPECT_EQ(Db().QueryValue("SELECT COUNT(*) FROM AwardTeam").AsInt(), 9);
    const auto nat1 = team(0, 1), c1 = team(1, 1), c1b = team(1, 2), c1c = team(1, 3);
    ASSERT_TRUE(nat1 && c1 && c1b && c1c);
    // Places 4 and 5 are the receivers, 6 the tight end, 23 the kicker (columns 7, 8, 9, 26).
    EXPECT_EQ((*nat1)[7].AsInt(), 20);
    EXPECT_EQ((*nat1)[8].AsInt(), 11);
    EXPECT_EQ((*c1)[7].AsInt(), 11);
    EXPECT_EQ((*c1)[8].AsInt(), 12);
    EXPECT_EQ((*c1b)[7].AsInt(), 13);
    EXPECT_EQ((*c1b)[8].AsInt(), 14);
    EXPECT_EQ((*c1)[9].AsInt(), 31);
    EXPECT_EQ((*c1b)[9].AsInt(), 32);
    EXPECT_EQ((*c1c)[9].AsInt(), 0); // no third tight end
    EXPECT_EQ((*c1)[26].AsInt(), 41);
    // The nation has no honours; the conference's offensive player is its best
    // receiver, its freshman the tight end (kickers cannot win it).
    for (const char* s : {"OffPOY", "DEFPOY", "Freshman", "COY"}) EXPECT_EQ((*nat1)[s].AsInt(), 0) << s;
    EXPECT_EQ((*c1)["OffPOY"].AsInt(), 11);
    EXPECT_EQ((*c1)["Freshman"].AsInt(), 31);
    EXPECT_EQ((*c1)["COY"].AsInt(), 501);
    EXPECT_EQ((*team(2, 1))["COY"].AsInt(), 503);

    const auto awards = Db().Query("SELECT * FROM Awards");
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0]["Year"].AsInt(), 2010);
    EXPECT_EQ(awards[0][4].AsInt(), 20);  // receivers: the far one
    EXPECT_EQ(awards[0][10].AsInt(), 41); // kicker
    EXPECT_EQ(awards[0][2].AsInt(), 0);   // no quarterback
    EXPECT_EQ(awards[0]["COY"].AsInt(), 501);
    // Every award's winner is the one its own query picks from the stored scores.
    for (std::int16_t iAward = 1; iAward <= 13; ++iAward)
        EXPECT_EQ(awards[0][static_cast<std::size_t>(iAward + 1)].AsInt(), modRanking::SelectAwardWinner(iAward))
            << iAward;

    // The human team hears of its receiver's two awards; everybody of the list.
    std::vector<std::string> subjects;
    for (const auto& m : ScheduleLeague::Emails()) subjects.push_back(m.sSubject);
    const auto name = [](int i) {
        return Db().QueryValue("SELECT AwardName FROM AwardTitle WHERE Id = ?", {i}).AsText();
    };
    EXPECT_EQ(subjects, (std::vector<std::string>{"Far wins " + name(3) + "!", "Far wins " + name(12) + "!",
                                                  "Award winners announced!"}));
    const auto last = ScheduleLeague::Emails().back();
    EXPECT_EQ(last.iTeam, 0);
    EXPECT_EQ(last.sMessage, "The list of national and conference award winners for 2010 have been released by the "
                             "league today. You can view the winners by selecting the 'Award Winners' menu option "
                             "under 'Season' click the 'Take Action' button on this email.");
}

TEST(AwardWinners, AFailingWriteStoresNothingAndReachesTheCaller) {
    AwardLeague league;
    league.AddConference(1, 1);
    league.AddTeam(1, 1);
    league.AddPlayer(1, 1, 1, "Q", "QBYardsPassing = 320");
    Db().ExecuteScript("DROP TABLE Awards;");
    platform::ScriptedRandom rnd(std::vector<double>(16, 0.5));
    platform::RandomSourceScope scope(rnd);
    EXPECT_THROW(modRanking::FinalizeAwards(), platform::DatabaseError);
    EXPECT_EQ(Db().QueryValue("SELECT COUNT(*) FROM AwardTeam").AsInt(), 0);
    EXPECT_EQ(Db().QueryValue("SELECT COUNT(*) FROM Emails").AsInt(), 0);
    EXPECT_FALSE(Db().InTransaction());
}

// The positions each award draws on, held against data/award_weights.txt:
// one player alone at each position code, and one code beyond each end, is
// every award's only finalist and its week-16 winner when the award covers
// his position, and neither when it does not.
TEST(AwardCandidates, EachAwardDrawsOnItsOwnPositionsOnly) {
    const testing_support::ReferenceTables ref("tests/season/data/award_weights.txt");
    const auto& table = ref.Table("award_positions");
    ASSERT_EQ(table.size(), 14u);
    constexpr std::int32_t kPlayer = 7, kCoach = 900;
    const auto Wanted = [](const testing_support::ReferenceRow& row, int iPos) -> std::int32_t {
        if (row.Text(1) == "head coaches")
            return kCoach;
        if (row.Text(1) == "every")
            return kPlayer;
        for (const auto& [lo, hi] : testing_support::cells::Ranges(row.Text(1)))
            if (iPos >= lo && iPos <= hi)
                return kPlayer;
        return 0;
    };
    for (std::int16_t iPos = 0; iPos <= 18; ++iPos) {
        AwardLeague league;
        league.AddConference(1, 1);
        league.AddTeam(1, 1);
        league.AddHeadCoach(1, kCoach, "Jim", "Smith");
        league.AddPlayer(kPlayer, iPos, 1, "Star");
        std::size_t nCandidacies = 0;
        for (const auto& row : table) {
            const auto iAward = static_cast<std::int16_t>(row.Int(0));
            if (iAward == 14)
                modRanking::SelectCoachFinalists();
            else
                modRanking::SelectAwardFinalists(iAward);
            const std::int32_t lWant = Wanted(row, iPos);
            EXPECT_EQ(AwardLeague::List(iAward), lWant ? std::vector<std::int32_t>{lWant} : std::vector<std::int32_t>{})
                << row.Where(1) << ": finalists, position " << iPos;
            nCandidacies += lWant == kPlayer ? 1 : 0;
        }
        // A player's candidacy for a winner draws once; a draw more or less fails.
        platform::ScriptedRandom rnd(std::vector<double>(nCandidacies, 0.5));
        {
            platform::RandomSourceScope scope(rnd);
            ASSERT_NO_THROW(modRanking::FinalizeAwards()) << "position " << iPos;
        }
        EXPECT_EQ(rnd.Remaining(), 0u) << "position " << iPos;
        const auto winners = Db().QueryRow("SELECT * FROM Awards WHERE Year = 2010");
        ASSERT_TRUE(winners);
        for (const auto& row : table)
            EXPECT_EQ((*winners)[static_cast<std::size_t>(row.Int(0) + 1)].AsLong(), Wanted(row, iPos))
                << row.Where(1) << ": winner, position " << iPos;
    }
}

// Most of the league's award names end in "Award"; the word that follows a
// name in a subject, a citation or a card is then not said twice.
TEST(AwardWinnerEmail, TheAwardWordIsSaidOnce) {
    const struct {
        const char* sName;
        const char* sWord;
        const char* sWanted;
    } cases[] = {
        {"Field General Award", " Award", "Field General Award"},
        {"Field General Award", " award", "Field General Award"},
        {"Kicker of the Year", " Award", "Kicker of the Year Award"},
        {"Kicker of the Year", " award", "Kicker of the Year award"},
        {"Award", " Award", "Award"},
        {"Forward Award", " Award", "Forward Award"},
        {"Steward", " Award", "Steward Award"},
        {"Haward", " award", "Haward award"},
        {"", " Award", " Award"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modRanking::AwardNameWith(c.sName, c.sWord), c.sWanted) << c.sName << "|" << c.sWord;
}

TEST(AwardWinnerEmail, CitationsLetterForLetter) {
    struct Case {
        int iAward;
        std::int16_t iPos;
        const char* sStats;
        std::int16_t iMedia, iSeries;
        std::string sEnd; // the text after "... Award is our own <name>.\r\n\r\n"
    };
    const std::vector<Case> cases{
        {14, 0, "", 12, 30,
         "We ended up with an overall record of 9-3, 6-2 in the conference. Coach Smith's leadership also helped us "
         "finish ranked No. 12 in the Media Top 25 poll."},
        {14, 0, "", 12, 8,
         "We ended up with an overall record of 9-3, 6-2 in the conference. Coach Smith's leadership also helped us "
         "finish ranked No. 12 in the Media Top 25 poll, as well as a No. 8 ranking in the Dunmarrow Championship "
         "Series."},
        {14, 0, "", 40, 30,
         "We ended up with an overall record of 9-3, 6-2 in the conference. Coach Smith's leadership also helped us "
         "finish ranked No. 7 in the Dunmarrow computer poll."},
        {7, 11, "DefSoloTackles = 50, DefAstTackles = 20, DefSacks = 2.5, DefStuffs = 4, DefInts = 1, DefIntYards = 35",
         0, 0,
         "He finished the year with  70 total tackles (50 solo), 2.5 sacks and 4 stuffs. He managed one interception "
         "for 35 yards and finished with no defensive touchdowns."},
        {6, 9, "DefSacks = 3, DefSacksYL = 20, DefInts = 2", 0, 0,
         "He sacked the QB 3 times for a loss of 20 yards, while also managing 0 stuffs, 0 tackles, 0 hurries and 2 "
         "interceptions."},
        {12, 4, "WRCatches = 4, WRYardsReceiving = 50, WRYAC = 12", 0, 0,
         "First7 was a difference maker on offense and feared by all opposing defensive coordinators this season. He "
         "often took games over and leaves a legacy of offensive accomplishments. He caught 4 balls for 50 yards, "
         "averaging 12.5 yards per catch. He added 0 touchdowns and had 12 yards after contact."},
        // The return man: the averages' sentence, then always the touchdowns.
        {11, 13, "", 0, 0, "no touchdowns."},
        {11, 4, "STKickoffReturns = 4, STKickoffRetYards = 90, STKORetTDs = 1", 0, 0,
         "He averaged 22.5 yards per kickoff return for a total of 90 yards. He finished with one touchdown as "
         "well."},
        {11, 2, "STPuntReturns = 3, STPuntRetYards = 20", 0, 0,
         "He averaged 6.7 yards per punt return for a total of 20 yards. He finished with no touchdowns."},
        {11, 4,
         "STKickoffReturns = 2, STKickoffRetYards = 50, STPuntReturns = 4, STPuntRetYards = 30, STPuntRetTDs = 1, "
         "STKORetTDs = 1",
         0, 0,
         "He averaged 25 yards per kickoff return, while running for 7.5 yards on each punt return. He finished "
         "with 2 touchdowns as well."},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        AwardLeague league;
        league.AddConference(1, 1);
        league.AddTeam(1, 1);
        league.AddHeadCoach(1, 900, "Jim", "Smith");
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iWeek = 16;
        cfg.SetTeamHuman(1, 1);
        auto& st = *ScheduleLeague::Team(1)->TeamStanding();
        st.TotalWins = 9, st.TotalLosses = 3, st.ConfWins = 6, st.ConfLosses = 2;
        auto& r = ScheduleLeague::Rank(1);
        r.MediaPollRank = c.iMedia, r.DMCSRank = c.iSeries, r.CPCSRank = 7;
        std::string sWinner = "Jim Smith", sLast = "Smith";
        std::int32_t lId = 900;
        if (c.iAward != 14) {
            league.AddPlayer(7, c.iPos, 1, "Star", c.sStats);
            lId = 7, sWinner = "First7 Star", sLast = "Star";
        }
        modRanking::SendAwardWinnerEmail(static_cast<std::int16_t>(c.iAward), lId);
        const std::string sName =
            Db().QueryValue("SELECT AwardName FROM AwardTitle WHERE Id = ?", {c.iAward}).AsText();
        const auto mails = ScheduleLeague::Emails();
        ASSERT_EQ(mails.size(), 1u) << "case " << i;
        EXPECT_EQ(mails[0].sSubject, sLast + " wins " + sName + "!");
        // Most of the league's names end in "Award" already: the citation says it once.
        const std::string sTitle = sName.ends_with(" Award") ? sName : sName + " Award";
        EXPECT_EQ(mails[0].sMessage, "We are pleased to announce that the recipient of the 2010 " + sTitle +
                                         " is our own " + sWinner + ".\r\n\r\n" + c.sEnd)
            << "case " << i;
        // A computer team's winner hears nothing.
        Db().ExecuteScript("DELETE FROM Emails;");
        cfg.SetTeamHuman(0, 1);
        modRanking::SendAwardWinnerEmail(static_cast<std::int16_t>(c.iAward), lId);
        EXPECT_TRUE(ScheduleLeague::Emails().empty());
    }
}
