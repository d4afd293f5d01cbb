/*
 * Offers game, season and career figures to the record books and checks which books take them, at
 * which rank and with what details. The fixture holds six kinds of book in memory: 1 to 3 are the
 * game, season and career books of a team, 4 to 6 the same for a conference or, under key 0, the
 * nation. An offer starts at the team's book and goes on to the conference's and the nation's as
 * long as it enters. Figures come either straight from a test, from the game stats collection, or
 * from rows in the season tables. The last tests compare shortened reads with full ones and hold
 * the season offers against a written copy.
 */
#include "stats/modRecords.h"

#include "StatsDb.h"
#include "reports/SeasonLineNames.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "league/modOffseason.h"
#include "stats/modDBStats.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using modRecords::RecordType;

namespace {

// Teams 1 and 2 in conference 7, team 3 in conference 8, team 4 in none;
// books of every kind for them, their conferences and the nation. Player n
// plays for team (n / 100) with the position given.
class RecordBooks : public ::testing::Test {
protected:
    // Also called from inside tests, after TearDown, to get empty books. It must therefore stay
    // repeatable and build all that TearDown releases.
    void SetUp() override {
        modGlobals::g_oConfig->iYear = 2031;
        modGlobals::g_oConfig->iYearStart = 2031;
        // Conference 0 means none. As a book's key, 0 is the nation, so team 4 has no conference
        // book of its own.
        for (const auto& [iTeam, iConf] : {std::pair<int, int>{1, 7}, {2, 7}, {3, 8}, {4, 0}}) {
            auto t = std::make_shared<clsTeam>();
            t->Id = static_cast<std::int16_t>(iTeam);
            t->iConference = static_cast<std::int16_t>(iConf);
            modGlobals::g_oTeams->Add(t);
            for (int k = 1; k <= 3; ++k)
                AddBook(k, iTeam);
        }
        // Conference and national books share the kinds 4 to 6 and differ by key alone.
        for (const int iKey : {7, 8, 0})
            for (int k = 4; k <= 6; ++k)
                AddBook(k, iKey);
    }
    void TearDown() override {
        // Players are not released here: they go with the db member, so a test can renew its books
        // and keep its players and their rows.
        modGlobals::g_oTeams.Release();
        modGlobals::g_oConfig.Release();
        modSimEngine::g_oGameStats.Clear();
        for (int k = 1; k <= 6; ++k)
            modGlobals::g_oTeamRecords.Slot(k).Release();
    }
    static void AddBook(int iKind, int iKey) {
        // TeamId is the key of any book, also where it holds a conference number or 0.
        auto b = std::make_shared<clsTeamRecord>();
        b->TeamId = static_cast<std::int16_t>(iKey);
        modGlobals::g_oTeamRecords[iKind].Add(b);
    }
    // The team comes from the id, so 201 plays for team 2. The name ids are offset by 1000 and
    // 2000, which makes a holder recognisable in a book: 101 appears as 1101 and 2101.
    static std::int32_t Player(std::int32_t lId, std::int16_t iPos) {
        stats_test::StatsDb::AddPlayer(lId, iPos);
        auto p = modGlobals::g_oPlayers->ItemById(lId);
        p->Team = static_cast<std::int16_t>(lId / 100);
        p->lFirstName = lId + 1000;
        p->lLastName = lId + 2000;
        return lId;
    }
    static clsTeamRecord& BookOf(int iKind, int iKey) { return *modGlobals::g_oTeamRecords[iKind].ItemById(iKey); }
    // Slot 1 is the best entry and 10 the last; an empty slot reads as 0.
    static double At(int iKind, int iKey, int iSlot, const char* sCat) {
        return BookOf(iKind, iKey).Records(static_cast<std::int16_t>(iSlot)).GetRecordValue(sCat);
    }

    stats_test::StatsDb db; // also releases the player list
};

} // namespace

TEST_F(RecordBooks, CategoriesAreNamedExactly) {
    EXPECT_EQ(clsTeamRecordInd::GetRecordIndex("QBAttempts"), 1);
    EXPECT_EQ(clsTeamRecordInd::GetRecordIndex("OLPancakes"), 19);
    EXPECT_EQ(clsTeamRecordInd::GetRecordIndex("FGLong"), 38);
    // Names are matched by case, and an unknown one gives 0, which is why real categories start at
    // 1.
    EXPECT_EQ(clsTeamRecordInd::GetRecordIndex("qbattempts"), 0);
    EXPECT_EQ(clsTeamRecordInd::GetRecordIndex("Nothing"), 0);
}

TEST_F(RecordBooks, AValueTakesItsRankAndPushesTheRestDown) {
    Player(101, 2);
    Player(102, 2);
    auto offer = [](std::int32_t lId, double d) { modRecords::OfferSeasonRecord(lId, "RBRushes", d); };
    offer(101, 0); // a fresh book takes no zero
    EXPECT_EQ(At(2, 1, 1, "RBRushes"), 0);
    // Falling values fill the ten slots from the top, each one entering below the last.
    for (int i = 10; i >= 1; --i)
        offer(101, 10.0 * i); // 100 .. 10
    EXPECT_EQ(At(2, 1, 1, "RBRushes"), 100);
    EXPECT_EQ(At(2, 1, 10, "RBRushes"), 10);
    offer(102, 10); // equal to the tenth: nowhere
    EXPECT_EQ(At(2, 1, 10, "RBRushes"), 10);
    // Index 8 is RBRushes. The value alone could not show who holds the slot, since both players
    // offered 10; the name id can.
    EXPECT_EQ(BookOf(2, 1).Records(10).BinaryGetFName(8), 1101);
    offer(102, 50); // equal to the sixth: right below it
    // The book ran 100, 90, 80, 70, 60, 50, 40, 30, 20, 10. The second 50 takes slot 7, the rest
    // move down one, and 10 falls out, leaving 20 in slot 10.
    EXPECT_EQ(At(2, 1, 6, "RBRushes"), 50);
    EXPECT_EQ(BookOf(2, 1).Records(6).BinaryGetFName(8), 1101);
    EXPECT_EQ(BookOf(2, 1).Records(7).BinaryGetFName(8), 1102);
    EXPECT_EQ(At(2, 1, 10, "RBRushes"), 20);
    // All ten entries move down: 100 goes to slot 2, 20 falls out, and 30 is now the last.
    offer(102, 500); // spot 1: all move, the old tenth drops
    EXPECT_EQ(At(2, 1, 1, "RBRushes"), 500);
    EXPECT_EQ(At(2, 1, 2, "RBRushes"), 100);
    EXPECT_EQ(At(2, 1, 10, "RBRushes"), 30);
    // Every other category stays empty; the entry says who, where and when.
    const auto& r = BookOf(2, 1).Records(1);
    // Index 8 is skipped; a shift that moved whole slots instead of one category would show up in
    // the others.
    for (std::int16_t i = 0; i <= 40; ++i)
        if (i != 8) {
            EXPECT_EQ(r.BinaryGetValue(i), 0) << i;
        }
    EXPECT_EQ(r.GetRecordTeam("RBRushes"), 1);
    EXPECT_EQ(r.GetRecordYear("RBRushes"), 2031);
    // A season record has no opponent, so the field stays 0. The last name is the id 2102 as text.
    EXPECT_EQ(r.GetRecordOpp("RBRushes"), 0);
    EXPECT_EQ(r.GetRecordLastName("RBRushes"), "2102");
}

TEST_F(RecordBooks, TheChainStopsAtTheFirstBookNotBeaten) {
    Player(101, 1);
    Player(201, 1);
    Player(401, 1);
    modRecords::OfferSeasonRecord(101, "QBAttempts", 300); // team 1, conference 7, nation
    EXPECT_EQ(At(5, 7, 1, "QBAttempts"), 300);
    EXPECT_EQ(At(5, 0, 1, "QBAttempts"), 300);
    // Fill the conference book: team 2's value enters its own book only.
    for (int i = 0; i < 10; ++i)
        modRecords::InsertRecord(RecordType::Season, "QBAttempts", 101, 1, 400 + i, 7);
    modRecords::OfferSeasonRecord(201, "QBAttempts", 350);
    EXPECT_EQ(At(2, 2, 1, "QBAttempts"), 350);
    EXPECT_EQ(At(5, 7, 10, "QBAttempts"), 400);
    // 350 would beat the nation's 300, but the conference's lowest entry is 400, so the offer ends
    // there and the nation's book never sees it.
    EXPECT_EQ(At(5, 0, 2, "QBAttempts"), 0);
    // A team outside every conference goes from its book to the nation's.
    modRecords::OfferSeasonRecord(401, "QBAttempts", 360);
    EXPECT_EQ(At(2, 4, 1, "QBAttempts"), 360);
    // With no conference to pass, 360 goes directly on to the nation's book and pushes 300 to slot
    // 2.
    EXPECT_EQ(At(5, 0, 1, "QBAttempts"), 360);
    EXPECT_EQ(At(5, 0, 2, "QBAttempts"), 300);
}

TEST_F(RecordBooks, ACareerHolderIsListedOnceAtHisNewRank) {
    Player(101, 2);
    Player(102, 2);
    modRecords::OfferCareerRecord(101, "RBYardsRushing", 3000);
    modRecords::OfferCareerRecord(102, "RBYardsRushing", 3500);
    // The better total must replace the player's 3000, not stand beside it, and lift him over
    // 3500. Slot 3 would show a leftover.
    modRecords::OfferCareerRecord(101, "RBYardsRushing", 4000);
    for (const auto& [iKind, iKey] : {std::pair<int, int>{3, 1}, {6, 7}, {6, 0}}) {
        EXPECT_EQ(At(iKind, iKey, 1, "RBYardsRushing"), 4000) << iKind;
        // A career entry keeps the holder's id in the opponent field, which is what identifies him
        // when he improves.
        EXPECT_EQ(BookOf(iKind, iKey).Records(1).GetRecordOpp("RBYardsRushing"), 101);
        EXPECT_EQ(At(iKind, iKey, 2, "RBYardsRushing"), 3500);
        EXPECT_EQ(At(iKind, iKey, 3, "RBYardsRushing"), 0);
    }
    // Takes him out of the conference's book, where 3500 moves up to slot 1. The team's own book
    // keeps his 4000.
    modRecords::RemoveCareerEntry(101, "RBYardsRushing", 1, 7);
    EXPECT_EQ(At(6, 7, 1, "RBYardsRushing"), 3500);
    EXPECT_EQ(At(3, 1, 1, "RBYardsRushing"), 4000);
}

TEST_F(RecordBooks, GameChecksOfferByPositionAndVolumeAndCreditTheSide) {
    // One row per rule. The setter is a plain function pointer, so the lambdas in the table must
    // not capture anything.
    struct Case {
        const char* sWhat;
        std::int16_t iPos;
        void (*set)(clsGameStats&);
        const char* sCategory;
        bool bEnters;
    };
    // The volume rules come in pairs on either side of a minimum: 20 attempts, 15 rushes, 5
    // catches and 3 punts are the first counts that enter. The rest try a figure at a position
    // that may or may not be credited with it.
    const Case cases[] = {
        {"19 attempts: no rating", 1, [](clsGameStats& g) { g.iQBAttempts = 19, g.iQBCompletions = 10; }, "QBRating", false},
        {"20 attempts: rating", 1, [](clsGameStats& g) { g.iQBAttempts = 20, g.iQBCompletions = 10; }, "QBRating", true},
        {"14 rushes: no average", 2, [](clsGameStats& g) { g.iRBRushes = 14, g.iRBRushingYards = 70; }, "RBRushYPC", false},
        {"15 rushes: average", 2, [](clsGameStats& g) { g.iRBRushes = 15, g.iRBRushingYards = 70; }, "RBRushYPC", true},
        {"4 catches", 4, [](clsGameStats& g) { g.iWRCatches = 4, g.iWRYardsReceiving = 50; }, "WRRecYPC", false},
        {"5 catches", 4, [](clsGameStats& g) { g.iWRCatches = 5, g.iWRYardsReceiving = 50; }, "WRRecYPC", true},
        {"2 punts", 17, [](clsGameStats& g) { g.iPNPunts = 2, g.iPNYards = 90; }, "PuntGrossAve", false},
        {"3 punts", 17, [](clsGameStats& g) { g.iPNPunts = 3, g.iPNYards = 90; }, "PuntGrossAve", true},
        {"a tight end's rushes", 5, [](clsGameStats& g) { g.iRBRushes = 3, g.iRBRushingYards = 9; }, "RBRushes", false},
        {"a receiver's rushes", 4, [](clsGameStats& g) { g.iRBRushes = 3, g.iRBRushingYards = 9; }, "RBRushes", true},
        {"a quarterback's catch", 1, [](clsGameStats& g) { g.iWRCatches = 1; }, "WRReceptions", true},
        {"a safety's sack", 15, [](clsGameStats& g) { g.iDefSacks = 1; }, "DefSacks", true},
        {"a tackle's sack", 6, [](clsGameStats& g) { g.iDefSacks = 1; }, "DefSacks", false},
        {"a cornerback's kick return", 13, [](clsGameStats& g) { g.iKickoffReturns = 1, g.iLongKickRet = 40; }, "RetLongKick", true},
    };
    std::int32_t lId = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        // Without this, a record from an earlier case would still be in slot 1 and make a case
        // that should offer nothing appear to enter.
        TearDown(); // fresh books for every case
        SetUp();
        // The ids run from 101 to 114, so each case has a player of its own and all of them belong
        // to team 1.
        Player(++lId, c.iPos);
        modSimEngine::g_oGameStats.Clear();
        auto g = std::make_shared<clsGameStats>();
        // In this collection GameId holds the player's id, which is how his line is found for the
        // check.
        g->GameId = lId;
        g->TeamId = 1;
        g->OppId = 3;
        c.set(*g);
        modSimEngine::g_oGameStats.Add(g);
        modRecords::CheckGameRecords(lId, 1);
        EXPECT_EQ(At(1, 1, 1, c.sCategory) > 0, c.bEnters);
    }
}

TEST_F(RecordBooks, PersonalBestsAndTheSidesOfTheGame) {
    auto home = std::make_shared<clsTeam>();
    home->Id = 1;
    auto away = std::make_shared<clsTeam>();
    away->Id = 3;
    // The two sides are needed to credit the right team: the argument 1 below stands for the home
    // side and 2 for the away side.
    modSimEngine::g_oHomeTeam = home;
    modSimEngine::g_oAwayTeam = away;
    Player(101, 2);
    Player(301, 14);
    auto rb = std::make_shared<clsGameStats>();
    rb->GameId = 101;
    rb->OppId = 3;
    rb->iRBRushes = 20;
    rb->iRBRushingYards = 150;
    rb->iRBRushingTDs = 1;
    rb->iWRReceivingTDs = 2;
    auto fs = std::make_shared<clsGameStats>();
    fs->GameId = 301;
    fs->OppId = 1;
    fs->iDefSoloTackles = 2;
    fs->iDefAstTackles = 0.5; // 2.5 tackles round to 2
    modSimEngine::g_oGameStats.Add(rb);
    modSimEngine::g_oGameStats.Add(fs);
    auto pRb = modGlobals::g_oPlayers->ItemById(101);
    // The arguments are value, opponent, year and index. Index 2 is rushing yards for a back, and
    // his game below gives exactly 150.
    pRb->SetRecord(150, 9, 2029, 2); // an equal best keeps its game
    modRecords::CheckGameRecords(101, 1);
    modRecords::CheckGameRecords(301, 2);
    // TearDown does not clear these two, so they are reset here before later tests run.
    modSimEngine::g_oHomeTeam.reset();
    modSimEngine::g_oAwayTeam.reset();

    // What an index means depends on the position: 1 is rushes for the back, but tackles for
    // player 301 below.
    EXPECT_EQ(pRb->GetRecordValue(1), 20);
    EXPECT_EQ(pRb->GetRecordOpp(2), 9);
    EXPECT_EQ(pRb->GetRecordYear(2), 2029);
    // The touchdown best adds both ways of scoring, 1 rushing and 2 receiving.
    EXPECT_EQ(pRb->GetRecordValue(5), 3);
    EXPECT_EQ(pRb->GetRecordOpp(5), 3);
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(301)->GetRecordValue(1), 2);

    const auto& r = BookOf(4, 0).Records(1);
    EXPECT_EQ(r.GetRecordValue("RBYardsRushing"), 150);
    // The field holds the other side's number: the home player, checked with 1, is stored with 2,
    // and the away player with 1.
    EXPECT_EQ(r.GetRecordHome("RBYardsRushing"), 2);
    EXPECT_EQ(r.GetRecordOpp("RBYardsRushing"), 3);
    EXPECT_EQ(r.GetRecordHome("DefTackles"), 1);
    EXPECT_EQ(r.GetRecordTeam("DefTackles"), 3);
    EXPECT_EQ(r.GetRecordOpp("DefTackles"), 1);
    // The book keeps the half tackle that the personal best rounds away.
    EXPECT_EQ(BookOf(1, 3).Records(1).GetRecordValue("DefTackles"), 2.5);
}

TEST_F(RecordBooks, SeasonAndCareerChecksReadTheTablesWithTheirMinimums) {
    modDBStats::CreatePlayerStatsTable(2030);
    modDBStats::CreatePlayerStatsTable(2031);
    Player(101, 1);
    Player(102, 1);
    Player(103, 16);
    // 200 attempts sit exactly on the minimum, which must be exceeded, so this player's 75 percent
    // is not offered. The next one's 201 attempts give 100 / 201, or 49.8.
    db.AddRow("PlayerStats2031", 101, {{"QBAttempts", 200}, {"QBCompletions", 150}});
    db.AddRow("PlayerStats2031", 102, {{"QBAttempts", 201}, {"QBCompletions", 100}});
    // 25 field goals and 15 punt returns are also right on their minimums. The attempts and the
    // longest return count without one and do enter.
    db.AddRow("PlayerStats2031", 103, {{"KFGA29", 25}, {"KFGM29", 20}, {"STPuntReturns", 15}, {"STLongPuntRet", 30}});
    db.AddRow("PlayerStats2031", 555, {{"QBAttempts", 900}}); // no longer listed
    for (const std::int32_t l : {101, 102, 103, 555})
        modRecords::CheckSeasonRecords(l);
    // The 900 attempts of id 555 would lead here if a row without a listed player were offered.
    EXPECT_EQ(At(2, 1, 1, "QBAttempts"), 201);
    EXPECT_EQ(At(2, 1, 1, "QBComplPercent"), 49.8);
    EXPECT_EQ(At(2, 1, 2, "QBComplPercent"), 0);
    EXPECT_EQ(At(2, 1, 1, "FGAttempts"), 25);
    EXPECT_EQ(At(2, 1, 1, "FGPercent"), 0);
    EXPECT_EQ(At(2, 1, 1, "RetLongPunt"), 30);
    EXPECT_EQ(At(2, 1, 1, "RetAvePunt"), 0);

    // A career of two seasons: 101 reaches 201 attempts in all.
    db.AddRow("PlayerStats2030", 101, {{"QBAttempts", 1}, {"QBCompletions", 1}, {"Games", 1}});
    modRecords::CheckCareerTotalRecords(101);
    // Returns the career line it summed, so the total can be checked as well as the book. The
    // totals were offered by the call before.
    const auto line = modRecords::CheckCareerAverageRecords(101);
    EXPECT_EQ(line.iQBAttempts, 201);
    EXPECT_EQ(At(3, 1, 1, "QBAttempts"), 201);
    EXPECT_EQ(At(3, 1, 1, "QBComplPercent"), 75.1);
    EXPECT_EQ(BookOf(6, 0).Records(1).GetRecordOpp("QBAttempts"), 101);
    // A player without a team is passed over.
    modGlobals::g_oPlayers->ItemById(102)->Team = 0;
    // The line comes back with zeros, so a caller cannot tell such a player from one without any
    // stats.
    EXPECT_EQ(modRecords::CheckCareerAverageRecords(102).iQBAttempts, 0);
}

// A season pass reads the table's lines once for the checks it serves; each
// player's check must offer what his own read of his row offers, however the
// lines before his were loaded (halves, zeros and missing rows included).
TEST_F(RecordBooks, ASeasonPassOffersWhatEachPlayersOwnReadOffers) {
    modDBStats::CreatePlayerStatsTable(2031);
    // Player 105 gets no row, and 555 in the list below has neither a row nor a player.
    for (const auto& [lId, iPos] : {std::pair<std::int32_t, std::int16_t>{101, 1}, {102, 12}, {103, 16}, {104, 2}, {105, 1}})
        Player(lId, iPos);
    db.AddRow("PlayerStats2031", 101, {{"QBAttempts", 200}, {"QBCompletions", 150}, {"RBRushes", 30}});
    // A defender follows a passer on purpose: his row leaves the passing columns unset, so figures
    // left over from the line before would show up as his. His tackles add up to 8.5.
    db.AddRow("PlayerStats2031", 102, {{"DefSoloTackles", 6.5}, {"DefAstTackles", 2}, {"DefInts", 3}});
    db.AddRow("PlayerStats2031", 103, {{"KFGA29", 25}, {"KFGM29", 20}, {"STPuntReturns", 15}});
    db.AddRow("PlayerStats2031", 104, {{"RBRushes", 120}, {"RBRushingYards", 640}});
    const std::int32_t ids[] = {101, 102, 103, 104, 105, 555};
    const char* const categories[] = {"QBAttempts", "QBComplPercent", "RBRushes", "RBRushYPC",  "DefTackles",
                                      "DefInts",    "FGAttempts",     "FGPercent", "RetAvePunt"};
    // Takes a snapshot of value and holder for the first three slots of every book, in a fixed
    // order, so two runs can be compared as plain vectors.
    const auto books = [&] {
        std::vector<std::string> seen;
        for (int iKind = 1; iKind <= 6; ++iKind)
            for (const auto& pBook : modGlobals::g_oTeamRecords[iKind])
                for (std::int16_t iSlot = 1; iSlot <= 3; ++iSlot)
                    for (const char* sCategory : categories) {
                        const auto& r = pBook->Records(iSlot);
                        seen.push_back(std::to_string(r.GetRecordValue(sCategory)) + " " +
                                       r.GetRecordFirstName(sCategory));
                    }
        return seen;
    };
    // Blanks the books in place and keeps each key. The books and players stay the same objects,
    // so only the entries differ between the runs.
    const auto fresh = [] {
        for (int k = 1; k <= 6; ++k)
            for (const auto& pBook : modGlobals::g_oTeamRecords[k]) {
                clsTeamRecord blank;
                blank.TeamId = pBook->TeamId;
                *pBook = blank;
            }
    };
    for (const std::int32_t l : ids)
        modRecords::CheckSeasonRecords(l);
    const auto alone = books();
    // Shows that the first run did fill the books; two empty snapshots would be equal as well.
    EXPECT_EQ(At(2, 1, 1, "DefTackles"), 8.5);
    fresh();
    {
        // The pass works through its lifetime: the checks are called as before and take no
        // argument for it. The inner block ends it before the books are compared.
        const modRecords::SeasonRecordsPass pass;
        for (const std::int32_t l : ids)
            modRecords::CheckSeasonRecords(l);
    }
    EXPECT_EQ(books(), alone);
}

// A departing player's seasons are read for the figures the career books and
// his team's hall of fame group use, not every column: his offers and his
// group must be those of his whole line. With every figure large, at every
// position; with each figure alone large (a group decided by one figure), at
// a position of each kind of group.
TEST_F(RecordBooks, ADepartingCareerOffersAndGroupsAsItsWholeLine) {
    modDBStats::CreatePlayerStatsTable(2030);
    modDBStats::CreatePlayerStatsTable(2031);
    const auto as = stats_test::StatsDb::ColumnsOf(db.Db(), "PlayerStats2031");
    // Cut out by position, so a column added or moved in the season table shifts this range. It
    // holds 84 figures, numbered 0 to 83, which keeps 99 free for the player with every figure.
    const std::vector<std::string> stats(as.begin() + 7, as.begin() + 91); // QBAttempts .. STTackles
    // Player 1ppff: position pp, figure ff alone large (ff 99: every figure).
    const std::vector<std::int16_t> kinds = {1, 2, 3, 4, 5, 6, 9, 16, 17}; // QB RB FB WR TE OT DE K P
    std::vector<std::int32_t> ids;
    for (std::int16_t iPos = 1; iPos <= 17; ++iPos) {
        const bool bAlone = std::find(kinds.begin(), kinds.end(), iPos) != kinds.end();
        // Positions in the list above run through each figure and then the case with all of them.
        // The others start at stats.size() and so get just that last case.
        for (std::size_t f = bAlone ? 0 : stats.size(); f <= stats.size(); ++f) {
            const bool bEvery = f == stats.size();
            // For example position 9 with figure 4 is 100904, and with every figure 100999.
            const auto lId = static_cast<std::int32_t>(100000 + iPos * 100 + (bEvery ? 99 : f));
            Player(lId, iPos);
            // Player() derives a team from the id, here 1000 or more, for which no book exists;
            // team 1 has books.
            modGlobals::g_oPlayers->ItemById(lId)->Team = 1;
            ids.push_back(lId);
            // Two seasons, so the career has to be summed rather than read from one row.
            for (const int y : {2030, 2031}) {
                stats_test::Columns line{{"Games", 12}, {"GameStarted", 10}};
                for (std::size_t i = 0; i < stats.size(); ++i)
                    if (bEvery || i == f)
                        line.emplace_back(stats[i], 300 + static_cast<double>((i * 37) % 200) + (y - 2030) * 0.5);
                db.AddRow("PlayerStats" + std::to_string(y), lId, line);
            }
        }
    }
    // Renews the books while the players and their season rows stay in place.
    const auto freshBooks = [this] {
        TearDown();
        SetUp();
    };
    // The nation's career book, fresh but for this player: his value and id
    // in each category.
    const auto nationalCareers = [] {
        std::vector<double> v;
        // Starts at 1 because index 0 is not a category.
        for (std::size_t c = 1; c < clsTeamRecordInd::CategoryNames().size(); ++c) {
            const char* sCategory = clsTeamRecordInd::CategoryNames()[c];
            v.push_back(At(6, 0, 1, sCategory));
            // In career books this field is the holder's id.
            v.push_back(BookOf(6, 0).Records(1).GetRecordOpp(sCategory));
        }
        return v;
    };
    for (const std::int32_t lId : ids) {
        SCOPED_TRACE(lId);
        const std::string sPos = modGlobals::g_oPlayers->ItemById(lId)->GetPos();
        const bool bEvery = lId % 100 == 99;
        // Book contents are compared just for the players with every figure, so only they need
        // fresh books. For the others the group alone is compared.
        if (bEvery)
            freshBooks();
        const clsPlayerSeasonStats departing = modRecords::CheckCareerRecords(lId);
        std::vector<double> afterDeparting;
        if (bEvery) {
            afterDeparting = nationalCareers();
            freshBooks();
            // Together with the average check below this is the full route, which must leave the
            // same book as the single call above. It needs empty books, or the entries of the
            // first route would still be there.
            modRecords::CheckCareerTotalRecords(lId);
        }
        // Runs for all players, since its return value is the whole line that the group is
        // compared with.
        const clsPlayerSeasonStats whole = modRecords::CheckCareerAverageRecords(lId);
        if (bEvery) {
            EXPECT_EQ(afterDeparting, nationalCareers());
        }
        // A figure missing from the shortened read shows up here when it alone decides the group.
        EXPECT_EQ(modOffseason::GetTeamHOFFlag(departing, sPos), modOffseason::GetTeamHOFFlag(whole, sPos));
    }
    // The fixture reaches the groups it means to: a defensive end by his
    // stuffs alone, a passer by his touchdowns.
    const auto group = [](std::int32_t lId) {
        // Goes by the position's text, as the group depends on the position as well as the line.
        const auto p = modGlobals::g_oPlayers->ItemById(lId);
        return modOffseason::GetTeamHOFFlag(modRecords::CheckCareerRecords(lId), p->GetPos());
    };
    // Gives the figure's number as used in the player ids, so the lookup follows the column order
    // instead of a fixed number.
    const auto at = [&](const char* sColumn) {
        return static_cast<std::size_t>(std::find(stats.begin(), stats.end(), sColumn) - stats.begin());
    };
    // The check on the nation's book below must see what these two calls offer, not what the loop
    // left behind.
    freshBooks();
    EXPECT_EQ(group(static_cast<std::int32_t>(100000 + 9 * 100 + at("DefStuffs"))), 5);
    EXPECT_EQ(group(100000 + 1 * 100 + 99), 1);
    EXPECT_GT(At(6, 0, 1, "QBAttempts"), 0); // the books were offered to
}

// Every row of the season offers written down apart from the code, at every
// position and each minimum at both edges: a season whose every figure is a
// value of its own, with one count at a time on an edge of a minimum and the
// other counts past all of theirs. A category offered enters the team's fresh
// book with its own value; one not offered leaves the book empty.
TEST_F(RecordBooks, SeasonOffersHeldAgainstTheWrittenCopyAtEveryPositionAndMinimum) {
    using testing_support::ReferenceRow;
    using season_line_test::Read;
    const testing_support::ReferenceTables ref("tests/stats/data/season_record_offers.txt");
    const auto& rows = ref.Table("season categories");
    // The season table's column of each count a condition names.
    const std::map<std::string, std::string> kCountColumn = {
        {"iQBAttempts", "QBAttempts"},     {"iRBRushes", "RBRushes"},   {"iWRCatches", "WRCatches"},
        {"iPuntReturns", "STPuntReturns"}, {"iKickoffReturns", "STKickoffReturns"},
        {"iPNPunts", "PUPunts"},           {"GetTotalFGA", "KFGA29"}};
    // "always", or "count > minimum".
    const auto conditionOf = [](const ReferenceRow& r) -> std::pair<std::string, int> {
        const std::string& s = r.Text(4);
        const auto gt = s.find(" > ");
        if (gt == std::string::npos) {
            EXPECT_EQ(s, "always") << r.Where(4);
            return {"", 0};
        }
        return {s.substr(0, gt), std::stoi(s.substr(gt + 3))};
    };
    // Expands the written bands, such as 1 to 5, into single positions; "all" covers 1 to 17.
    const auto positions = [](const ReferenceRow& r) {
        std::set<int> s;
        const auto bands = r.Text(1) == "all" ? std::vector<std::pair<int, int>>{{1, 17}}
                                              : testing_support::cells::Ranges(r.Text(1));
        for (const auto& [iFirst, iLast] : bands)
            for (int i = iFirst; i <= iLast; ++i)
                s.insert(i);
        return s;
    };
    // Each minimum, and each count past all of its minimums by a margin of its own.
    std::set<std::pair<std::string, int>> minimums;
    // For each count, one more than the highest minimum written for it, so that every rule on that
    // count is met.
    std::map<std::string, int> past;
    for (const auto& r : rows)
        if (const auto c = conditionOf(r); !c.first.empty()) {
            // A count without a known column could not be set to its edge, so the test stops here
            // instead of checking nothing.
            ASSERT_TRUE(kCountColumn.count(c.first)) << r.Where(4);
            minimums.insert(c);
            past[c.first] = std::max(past[c.first], c.second + 1);
        }
    int iMargin = 0;
    // Adds 0, 10, 20 and so on in the map's order, so counts with the same minimum still get
    // different values. A third count with a highest minimum of 25 becomes 26 + 20 = 46.
    for (auto& [sCount, iPast] : past)
        iPast += 10 * iMargin++;

    modDBStats::CreatePlayerStatsTable(2031);
    const auto columns = stats_test::StatsDb::ColumnsOf(db.Db(), "PlayerStats2031");
    // Created once; the renewals in the loop leave the player in place, and only his position
    // changes.
    const std::int32_t lId = Player(101, 1);
    for (std::int16_t iPos = 1; iPos <= 17; ++iPos)
        for (const auto& [sEdgeCount, iMinimum] : minimums)
            for (const int iEdge : {iMinimum, iMinimum + 1}) {
                SCOPED_TRACE("position " + std::to_string(iPos) + ", " + sEdgeCount + " " + std::to_string(iEdge));
                TearDown(); // fresh books
                SetUp();
                modGlobals::g_oPlayers->ItemById(lId)->pos = iPos;
                // Leaves the table with the single row written for this round.
                db.Db().Execute("DELETE FROM PlayerStats2031");
                stats_test::Columns values;
                for (std::size_t i = 0; i < columns.size(); ++i) {
                    const std::string& sColumn = columns[i];
                    if (sColumn == "PlayerId" || sColumn == "Award")
                        continue;
                    const bool bHalves = sColumn.find("Sacks") != std::string::npos ||
                                         sColumn.find("Tackles") != std::string::npos;
                    // The step of 7 gives each column its own value, so a category filled from the
                    // wrong column is noticed: column 10 gets 90, or 90.5 where halves are
                    // allowed.
                    double d = 20.0 + 7 * static_cast<double>(i) + (bHalves ? 0.5 : 0.0);
                    for (const auto& [sCount, sCountColumn] : kCountColumn)
                        if (sColumn == sCountColumn)
                            d = sCount == sEdgeCount ? iEdge : past[sCount];
                    // Otherwise the total would exceed what was put in the first distance and the
                    // edge would be missed.
                    if (sColumn == "KFGA39" || sColumn == "KFGA49" || sColumn == "KFGA50")
                        d = 0; // every attempt from one distance
                    values.emplace_back(sColumn, d);
                }
                db.AddRow("PlayerStats2031", lId, values);
                // The expected values are read from the stored row through the line's own loader,
                // so derived figures are computed from the same numbers the check sees.
                clsPlayerSeasonStats line;
                line.LoadRecordsetStats(*db.Db().QueryRow("SELECT * FROM PlayerStats2031 WHERE PlayerId = ?",
                                                          {static_cast<long long>(lId)}),
                                        0);
                // Confirms that the edge survived storing and loading before any offer is judged
                // by it.
                ASSERT_EQ(Read(line, sEdgeCount), iEdge);

                modRecords::CheckSeasonRecords(lId);
                for (const auto& r : rows) {
                    const auto [sCount, iAtLeast] = conditionOf(r);
                    // Despite its name, iAtLeast must be exceeded, not just reached.
                    const bool bOffered = positions(r).count(iPos) && (sCount.empty() || Read(line, sCount) > iAtLeast);
                    // The books were renewed for this round, so slot 1 holds this player's offer
                    // or nothing.
                    const double dBook = At(2, 1, 1, r.Text(2).c_str());
                    if (!bOffered) {
                        EXPECT_EQ(dBook, 0) << r.Where(2) << ": offered where the written copy offers nothing";
                        continue;
                    }
                    const double dValue = Read(line, r.Text(3));
                    // A value of 0 would leave the book empty and look the same as a missing
                    // offer.
                    ASSERT_GT(dValue, 0) << r.Where(3) << ": the fixture gives the value 0, which enters no book";
                    EXPECT_EQ(dBook, dValue) << r.Where(3);
                }
            }
}
