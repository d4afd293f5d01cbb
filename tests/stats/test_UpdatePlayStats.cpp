// The count of one game action: a table of game states after an action and
// what each must change in the players' lines, the team statistics, the drive
// and the play-call trackers.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Random.h"
#include "stats/modUpdateStats.h"
#include "support/EngineFixture.h"
#include "stats/StatsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace engine_test;
using namespace stats_test;
using namespace modSimEngine;

namespace {

// The reference leads straight to the stored line, so a check made after the count sees what the
// count wrote. The id need not belong to a player on a roster: one case below uses 999999.
clsGameStats& Line(std::int32_t lId) { return *g_oGameStats.Line(lId); }

// Trackers for the called plays of both teams: offensive play 7 (a run) and
// 8 (a short pass), defensive play 3.
void GiveTrackers() {
    // Both teams get the same calls, so either one can be the offence or the defence. The lists
    // are replaced rather than added to, which brings every counter back to its starting value for
    // the next case.
    for (std::int16_t iTeam : {kHome, kAway}) {
        modGlobals::g_aoOffTrackers[iTeam] = clsPlayTrackerList{};
        modGlobals::g_aoDefTrackers[iTeam] = clsPlayTrackerList{};
        // The first element has to spell out the pair type; the bare braces of the second take
        // theirs from it.
        for (auto [id, type] : {std::pair<std::int16_t, std::int16_t>{7, 1}, {8, 3}}) {
            auto p = std::make_shared<clsPlayTracker>();
            p->Id = id;
            p->PlayType = type;
            modGlobals::g_aoOffTrackers[iTeam].Add(p);
        }
        // Made inside the team loop, so each side owns its tracker. One object shared by both
        // lists would show a play against the away defence on the home side too.
        auto d = std::make_shared<clsPlayTracker>();
        d->Id = 3;
        d->PlayType = 2;
        modGlobals::g_aoDefTrackers[iTeam].Add(d);
    }
}
// The result of the lookup is dereferenced unchecked, so ask only for ids 7 and 8, the two that
// GiveTrackers adds.
clsPlayTracker& OffTracker(std::int16_t iTeam, std::int16_t id) { return *modGlobals::g_aoOffTrackers[iTeam].ItemById(id); }
clsPlayTracker& DefTracker(std::int16_t iTeam) { return *modGlobals::g_aoDefTrackers[iTeam].ItemById(3); }

// A home snap from the away 30 on first down, nothing yet counted.
void HomeSnap(std::int16_t iYardline = 30, const char* sField = "Away", std::int16_t iDown = 1) {
    // The situation is written twice: once in the live game info and once in the g_sSnap and
    // g_iSnap globals. Both agree here. A case then changes the live half to what the play left
    // behind, while the snap half goes on telling who had the ball, where and on which down.
    StartGameState();
    GiveTrackers();
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.sTeamWBall = "Home";
    g.sField = sField;
    g.iYardline = iYardline;
    g.iDown = iDown;
    g.iQuarter = 2;
    g.iSecondsLeft = 600;
    g_sSnapTeamWBall = "Home";
    g_sSnapField = sField;
    g_iSnapYardline = iYardline;
    g_iSnapDown = iDown;
    g_oPossession->StartField = 70;
    // The drive totals are kept in modUpdateStats, apart from the game info set above. They must
    // start at zero, because the cases expect exact figures such as one play and 12 rushing yards.
    modUpdateStats::ClearDriveTotals();
}

// One row of the table. fnAction writes the state the engine would leave after the play,
// UpdatePlayStats runs once, and fnCheck reads the result. Because fnAction runs after HomeSnap,
// it may also overwrite the snap globals, as the kicks by the away team do.
struct Case {
    const char* sName;
    std::vector<double> adDraws; // scripted draws; none: the seeded source
    std::function<void(clsGameInfo&)> fnAction;
    std::function<void(const clsGameInfo&)> fnCheck;
};

} // namespace

TEST(UpdatePlayStats, EachKindOfActionCountsWhereItBelongs) {
    EngineFixture f;
    const std::int32_t qb = Player(Home(), "QB"), rb = Player(Home(), "RB"), wr = Player(Home(), "WR");
    const std::int32_t lb = Player(Away(), "OLB"), cb = Player(Away(), "CB"), de = Player(Away(), "DE");
    // The kicker is a home player and the punter an away player, since the away team does the
    // punting and free kicking below. The returner is a different wide receiver from wr, which
    // keeps return figures and receiving figures on separate lines.
    const std::int32_t k = Player(Home(), "K"), p = Player(Away(), "P"), pr = Player(Home(), "WR", 1);
    // References, not copies: the same names read the current totals in every case, even though
    // HomeSnap runs again before each one.
    auto& H = g_oHomeStats;
    auto& A = g_oAwayStats;

    const Case cases[] = {
        {"12-yard run converting 3rd and 8", {},
         [&](clsGameInfo& g) {
             // Only the snap down becomes 3; the live down, set below, is already the new first
             // down. No field says that the third down was converted, so the conversion expected
             // below has to be worked out from the rest of the state.
             g_iSnapDown = 3;
             g.iOffensePlay = 7;
             g.iDefensePlay = 3;
             g.lRunner = rb;
             g.iYardage = 12;
             g.iFDRun = 1;
             g.iThirdAtt = 1;
             g.iDown = 1;
             g.lTackler1 = lb;
         },
         [&](const clsGameInfo&) {
             EXPECT_EQ(Line(rb).iRBRushes, 1);
             EXPECT_EQ(Line(rb).iRBRushingYards, 12);
             EXPECT_EQ(Line(rb).iRBLongestRun, 12);
             EXPECT_EQ(H.TotalRushes, 1);
             EXPECT_EQ(H.NetYardsRushing, 12);
             EXPECT_EQ(H.FDRun, 1);
             EXPECT_EQ(H.ThirdDownAtt, 1);
             EXPECT_EQ(H.ThirdDownConv, 1);
             EXPECT_EQ(Line(lb).iDefSoloTackles, 1);
             EXPECT_EQ(OffTracker(kHome, 7).iRuns, 1);
             // 12 yards is a big run, while the 9 yards of the next case are not, so the limit
             // lies somewhere between the two.
             EXPECT_EQ(OffTracker(kHome, 7).iBigRunPlays, 1);
             // A home run is also booked on the away team's defensive call, under the id given in
             // iDefensePlay.
             EXPECT_DOUBLE_EQ(DefTracker(kAway).dRushYards, 12);
             EXPECT_EQ(g_oPossession->Plays, 1);
             EXPECT_EQ(modUpdateStats::g_oDriveTotals.iPlays, 1);
             EXPECT_EQ(modUpdateStats::g_oDriveTotals.iRushYards, 12);
         }},
        {"9-yard run is no big run", {},
         [&](clsGameInfo& g) {
             g.iOffensePlay = 7;
             g.lRunner = rb;
             g.iYardage = 9;
         },
         [&](const clsGameInfo&) { EXPECT_EQ(OffTracker(kHome, 7).iBigRunPlays, 0); }},
        {"sack for 7 yards, stored as -7", {},
         [&](clsGameInfo& g) {
             g.iOffensePlay = 8;
             g.iDefensePlay = 3;
             g.lPasser = qb;
             // A receiver is named although no pass was thrown. The sack must win over him:
             // neither he nor the passer gets an attempt.
             g.lReceiver = wr;
             g.iSack = 1;
             // The loss arrives negative. The players' lines and TotalYardsLost keep it as a
             // positive 7.
             g.iYardslost = -7;
             g.lTackler1 = de;
         },
         [&](const clsGameInfo&) {
             EXPECT_EQ(Line(de).iDefSacks, 1);
             EXPECT_EQ(Line(de).iDefSackYL, 7);
             EXPECT_EQ(Line(de).iDefSoloTackles, 1);
             EXPECT_EQ(Line(qb).iQBSacked, 1);
             EXPECT_EQ(Line(qb).iQBSackedYL, 7);
             EXPECT_EQ(Line(qb).iQBAttempts, 0);
             EXPECT_EQ(Line(wr).iWRAttempts, 0);
             EXPECT_EQ(H.TotalSacked, 1);
             EXPECT_EQ(H.TotalYardsLost, 7);
             // At team level a sack is a rush for a loss: one more rush, 0 - 7 = -7 net rushing
             // yards, and no pass attempt.
             EXPECT_EQ(H.NetYardsRushing, -7);
             EXPECT_EQ(H.TotalRushes, 1);
             EXPECT_EQ(H.TotalPassAttempts, 0);
             EXPECT_EQ(OffTracker(kHome, 8).iSacked, 1);
             EXPECT_EQ(OffTracker(kHome, 8).iPasses, 0);
             EXPECT_EQ(DefTracker(kAway).iSacked, 1);
         }},
        {"25-yard completion is no big pass", {},
         [&](clsGameInfo& g) {
             g.iOffensePlay = 8;
             g.lPasser = qb;
             g.lReceiver = wr;
             g.iComplete = 1;
             g.iYardage = 25;
         },
         [&](const clsGameInfo&) {
             EXPECT_EQ(Line(qb).iQBAttempts, 1);
             EXPECT_EQ(Line(qb).iQBCompletions, 1);
             EXPECT_EQ(Line(qb).iQBYardsPassing, 25);
             EXPECT_EQ(Line(wr).iWRCatches, 1);
             EXPECT_EQ(Line(wr).iWRLongestRec, 25);
             EXPECT_EQ(H.TotalPassAttempts, 1);
             EXPECT_EQ(H.NetYardsPassing, 25);
             EXPECT_EQ(OffTracker(kHome, 8).iPasses, 1);
             EXPECT_DOUBLE_EQ(OffTracker(kHome, 8).iCompletions, 1);
             // The limit for a big pass is strict: 25 yards gives 0 here, and 26 yards in the next
             // case gives 1.
             EXPECT_EQ(OffTracker(kHome, 8).iBigPassPlays, 0);
             EXPECT_EQ(modUpdateStats::g_oDriveTotals.iPassYards, 25);
         }},
        {"26-yard completion is a big pass", {},
         [&](clsGameInfo& g) {
             g.iOffensePlay = 8;
             g.lPasser = qb;
             g.lReceiver = wr;
             g.iComplete = 1;
             g.iYardage = 26;
         },
         [&](const clsGameInfo&) { EXPECT_EQ(OffTracker(kHome, 8).iBigPassPlays, 1); }},
        {"incomplete pass", {},
         [&](clsGameInfo& g) {
             g.iOffensePlay = 8;
             g.lPasser = qb;
             g.lReceiver = wr;
         },
         [&](const clsGameInfo&) {
             // With iComplete left at 0 the receiver is still charged with an attempt, so attempts
             // minus catches gives the passes he missed.
             EXPECT_EQ(Line(wr).iWRAttempts, 1);
             EXPECT_EQ(Line(wr).iWRCatches, 0);
             EXPECT_EQ(Line(qb).iQBAttempts, 1);
             EXPECT_EQ(H.TotalPassAttempts, 1);
             EXPECT_EQ(H.TotalPassCompletions, 0);
             EXPECT_EQ(OffTracker(kHome, 8).iPasses, 1);
             EXPECT_DOUBLE_EQ(OffTracker(kHome, 8).iCompletions, 0);
         }},
        {"a catch without yards after it gains 1 to 3 on a draw above 50", {0.6, 0.0},
         [&](clsGameInfo& g) {
             // Two draws are scripted. The first, 0.6, lies above 50 and grants yards after the
             // catch; the second, 0.0, picks the lowest gain in the range 1 to 3, hence the 1
             // expected below.
             g.lPasser = qb;
             g.lReceiver = 999999; // nobody the engine can rate
             g.iComplete = 1;
             g.iYardage = 5;
         },
         [&](const clsGameInfo&) { EXPECT_EQ(Line(999999).iWRYAC, 1); }},
        {"two tacklers, the draw above 60: both assisted", {0.7},
         [&](clsGameInfo& g) {
             g.lRunner = rb;
             g.iYardage = 3;
             g.lTackler1 = lb;
             g.lTackler2 = cb;
         },
         [&](const clsGameInfo&) {
             EXPECT_EQ(Line(lb).iDefAstTackles, 1);
             EXPECT_EQ(Line(cb).iDefAstTackles, 1);
             EXPECT_EQ(Line(lb).iDefSoloTackles, 0);
         }},
        {"two tacklers, the draw at 60: only the first", {0.599},
         [&](clsGameInfo& g) {
             g.lRunner = rb;
             g.iYardage = 3;
             g.lTackler1 = lb;
             g.lTackler2 = cb;
         },
         [&](const clsGameInfo&) {
             // 0.599 lands on 60, which is not above 60, so the second tackler goes without. The
             // first still gets an assist and not a solo tackle, because a second name was given.
             EXPECT_EQ(Line(lb).iDefAstTackles, 1);
             EXPECT_EQ(Line(cb).iDefAstTackles, 0);
         }},
        {"interception returned 30 yards for a touchdown", {},
         [&](clsGameInfo& g) {
             g.iOffensePlay = 8;
             g.iDefensePlay = 3;
             g.lPasser = qb;
             g.lReceiver = wr;
             g.iInt = 1;
             g.lIntPlayer = cb;
             g.iTOReturn = 30;
             g.lScoreIntReturn = cb;
             g.iTurnover = 1;
             // The live ball changes hands while the snap team stays "Home". That difference is
             // what books the interception against the home passer and the return and touchdown
             // for the away side.
             g.sTeamWBall = "Away";
         },
         [&](const clsGameInfo&) {
             EXPECT_EQ(Line(qb).iQBPassingInts, 1);
             EXPECT_EQ(H.TotalHadIntercepted, 1);
             EXPECT_EQ(Line(cb).iDefInts, 1);
             EXPECT_EQ(Line(cb).iDefIntYards, 30);
             EXPECT_EQ(Line(cb).iDefTDs, 1);
             EXPECT_EQ(A.TotalIntReturns, 1);
             EXPECT_EQ(A.TotalIntRetYardage, 30);
             EXPECT_EQ(A.DefTDs, 1);
             // The snapping team's calls are counted, and a new drive begins.
             EXPECT_EQ(OffTracker(kHome, 8).iInts, 1);
             EXPECT_EQ(DefTracker(kAway).iInts, 1);
             EXPECT_EQ(g_oPossession->Plays, 0);
         }},
        {"fumble kept by the fumbling side", {},
         [&](clsGameInfo& g) {
             g.lRunner = rb;
             // iFumble is the number of fumbles, and the numbered slots run from 1 up to it. No
             // SetFumbleLost call is made here, so the fumble counts but nobody loses it; the
             // player who forced it is credited all the same.
             g.iFumble = 1;
             g.SetFumblePlayer(1, rb);
             g.SetForceFumble(1, lb);
             g.SetRecFumble(1, rb);
         },
         [&](const clsGameInfo&) {
             EXPECT_EQ(Line(rb).iRBFumbles, 1);
             EXPECT_EQ(Line(rb).iRBFumblesLost, 0);
             EXPECT_EQ(H.TotalFumbles, 1);
             EXPECT_EQ(H.TotalFumblesLost, 0);
             EXPECT_EQ(Line(lb).iDefForcedFumbles, 1);
         }},
        {"made field goal of 19 yards counts with the short kicks", {},
         [&](clsGameInfo& g) {
             g.iSTPlay = 1;
             g.lKicker = k;
             g.iFGLength = 19;
             g.iFGResult = 1;
         },
         [&](const clsGameInfo&) {
             // There is no lower group for very short kicks: 19 yards goes into the fields ending
             // in 29, just as 45 yards goes into those ending in 49 in the next case.
             EXPECT_EQ(Line(k).iKFGA29, 1);
             EXPECT_EQ(Line(k).iKFGM29, 1);
             EXPECT_EQ(Line(k).GetPoints(), 3);
             EXPECT_EQ(Line(k).iKFGLong, 19);
             EXPECT_EQ(H.FGAtt, 1);
             EXPECT_EQ(H.FGConv, 1);
             EXPECT_EQ(g_oPossession->Plays, 1);
             // A field goal counts as a play of the possession but not in the drive totals, so the
             // two play counts differ from here on.
             EXPECT_EQ(modUpdateStats::g_oDriveTotals.iPlays, 0);
         }},
        {"missed 45-yard field goal, the ball gone over", {},
         [&](clsGameInfo& g) {
             g.iSTPlay = 1;
             g.lKicker = k;
             g.iFGLength = 45;
             g.sTeamWBall = "Away";
         },
         [&](const clsGameInfo&) {
             EXPECT_EQ(Line(k).iKFGA49, 1);
             EXPECT_EQ(Line(k).iKFGM49, 0);
             EXPECT_EQ(H.FGAtt, 1);
             EXPECT_EQ(H.FGConv, 0);
             // The away team has the ball once the kick has missed, yet the attempt stays with the
             // home team that snapped it.
             EXPECT_EQ(A.FGAtt, 0);
         }},
        {"good kicked try", {},
         [&](clsGameInfo& g) {
             // Action 2 is the try after a touchdown. iFGResult carries the result of the kick,
             // and the missed try below simply leaves it at 0.
             g.iAction = 2;
             g.lKicker = k;
             g.iFGResult = 1;
         },
         [&](const clsGameInfo&) {
             EXPECT_EQ(Line(k).iKXPA, 1);
             EXPECT_EQ(Line(k).iKXPM, 1);
             EXPECT_EQ(H.ExtraPointsAtt, 1);
             EXPECT_EQ(H.ExtraPointsConv, 1);
             const auto d = g_oDriveList.Item(1);
             EXPECT_EQ(d->sScorePlay,
                       "Run 5 YD (" + modGlobals::g_oPlayers->ItemById(k)->GetFullName() + " Kick).");
             // The try completes the touchdown drive already in the log, not the current drive 2:
             // 6 + 1 = 7, with the kicker's name added to the scoring text.
             EXPECT_EQ(d->HomeScore, 7);
             EXPECT_EQ(H.RedzoneAtt, 0);
         }},
        {"missed kicked try", {},
         [&](clsGameInfo& g) {
             g.iAction = 2;
             g.lKicker = k;
         },
         [&](const clsGameInfo&) {
             const auto d = g_oDriveList.Item(1);
             EXPECT_EQ(d->sScorePlay,
                       "Run 5 YD (" + modGlobals::g_oPlayers->ItemById(k)->GetFullName() + " Kick Failed).");
             EXPECT_EQ(d->HomeScore, 6);
             EXPECT_EQ(H.ExtraPointsAtt, 1);
         }},
        {"two-point try that scores counts only in the drive log", {},
         [&](clsGameInfo& g) {
             g.iAction = 2;
             // This marks a two-point try instead of a kick. Its two points bring the logged drive
             // to 6 + 2 = 8, while the runner and the team get no rush, yards or touchdown.
             g_iTryState = 1;
             g.iPoints = 2;
             g.lRunner = rb;
             g.lScoreRunner = rb;
             g.iYardage = 3;
         },
         [&](const clsGameInfo&) {
             EXPECT_EQ(g_oDriveList.Item(1)->HomeScore, 8);
             EXPECT_EQ(Line(rb).iRBRushes, 0);
             EXPECT_EQ(H.TotalRushes, 0);
             EXPECT_EQ(H.RushingTds, 0);
         }},
        {"free kick after a safety returned for a touchdown", {},
         [&](clsGameInfo& g) {
             g_sSnapTeamWBall = "Away"; // the away team kicked to the home team
             g.iAction = 3;
             g.lKicker = p;
             g.iKickLength = 60;
             g.lReturner = pr;
             g.iKickReturn = 95;
             g.lScoreKickReturn = pr;
             g.lTackler1 = cb;
             // HomeSnap left the clock at 600, so a different value proves that the new drive
             // takes its start time from the moment of the kick.
             g.iSecondsLeft = 412;
         },
         [&](const clsGameInfo&) {
             EXPECT_EQ(Line(p).iKickOffs, 1);
             EXPECT_EQ(Line(p).iKOYards, 60);
             EXPECT_EQ(Line(pr).iKickoffReturns, 1);
             EXPECT_EQ(Line(pr).iKORetTDs, 1);
             EXPECT_EQ(Line(pr).iLongKickRet, 95);
             EXPECT_EQ(H.TotalKickReturns, 1);
             EXPECT_EQ(H.TotalKickRetYardage, 95);
             EXPECT_EQ(H.KRTDs, 1);
             // A tackle on a kick return is counted twice for the player, as a special teams
             // tackle and as a solo tackle.
             EXPECT_EQ(Line(cb).iSTtackles, 1);
             EXPECT_EQ(Line(cb).iDefSoloTackles, 1);
             EXPECT_EQ(g_oPossession->StartTime, 412);
             EXPECT_EQ(modUpdateStats::g_oDriveTotals.lStartTime, 412);
             EXPECT_EQ(g_oPossession->Plays, 0);
         }},
        {"second fumble lost by the side that had recovered the first", {},
         [&](clsGameInfo& g) {
             g.lRunner = rb;
             g.iFumble = 2;
             g.SetFumblePlayer(1, rb);
             g.SetRecFumble(1, lb);
             g.SetFumblePlayer(2, lb);
             g.SetFumbleLost(2, lb);
             g.SetRecFumble(2, wr);
         },
         [&](const clsGameInfo&) {
             EXPECT_EQ(Line(rb).iRBFumbles, 1);
             EXPECT_EQ(Line(lb).iDefRecFumbles, 1);
             // Fumbles go into the iRB fields whatever the position of the player, here a
             // linebacker. In the same way, the receiver who gets the ball back is credited in
             // iDefRecFumbles.
             EXPECT_EQ(Line(lb).iRBFumbles, 1);
             EXPECT_EQ(Line(lb).iRBFumblesLost, 1);
             EXPECT_EQ(Line(wr).iDefRecFumbles, 1);
             EXPECT_EQ(H.TotalFumbles, 1);
             EXPECT_EQ(A.TotalFumbles, 1);
             EXPECT_EQ(A.TotalFumblesLost, 1);
         }},
        {"punt fair-caught", {},
         [&](clsGameInfo& g) {
             g_sSnapTeamWBall = "Away"; // the away team punted to the home team
             g.sTeamWBall = "Home";
             g.iSTPlay = 2;
             g.lKicker = p;
             g.iKickLength = 40;
             g.iNetKick = 40;
             g.lReturner = pr;
             // The returner is named and the fair catch flag set, so he gets a fair catch and no
             // return; the punter still gets the full 40 yards.
             g.iFC = 1;
             g.iKickReturn = 0;
         },
         [&](const clsGameInfo&) {
             EXPECT_EQ(Line(p).iPNPunts, 1);
             EXPECT_EQ(A.TotalPunts, 1);
             EXPECT_EQ(A.TotalPuntYardage, 40);
             EXPECT_EQ(Line(pr).iPuntFC, 1);
             EXPECT_EQ(Line(pr).iPuntReturns, 0);
             EXPECT_EQ(H.TotalPuntReturns, 0);
             EXPECT_EQ(g_oPossession->Plays, 0);
         }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        HomeSnap();
        // A touchdown drive of the home team already logged, for the tries.
        auto d = std::make_shared<clsPossession>();
        d->Id = 1;
        // Each case needs a drive of its own, because a try changes its text and score. The 7 left
        // by the good kick would otherwise spoil the 6 expected after the miss.
        d->sScorePlay = "Run 5 YD";
        d->HomeScore = 6;
        g_oDriveList.Add(d);
        g_iDriveNo = 2;
        // The order of these two matters. Locals are destroyed in reverse, so the scope ends
        // before the source it refers to, and the next case starts without this script. Both stay
        // empty when the case lists no draws.
        std::optional<platform::ScriptedRandom> draws;
        std::optional<platform::RandomSourceScope> scope;
        if (!c.adDraws.empty()) {
            draws.emplace(c.adDraws);
            scope.emplace(*draws);
        }
        clsGameInfo& g = *modGlobals::g_oGameInfo;
        c.fnAction(g);
        modUpdateStats::UpdatePlayStats();
        c.fnCheck(g);
        if (draws) {
            // A draw left over means the count asked for fewer random numbers than the case
            // describes, so it took another branch even if the figures happen to match.
            EXPECT_EQ(draws->Remaining(), 0u);
        }
    }
}

TEST(UpdatePlayStats, ARedZoneTripCountsOnceFromTheTwenty) {
    EngineFixture f;
    struct Case {
        std::int16_t iYardline;
        std::int16_t iAction;
        int iTrips;
    };
    // The 20 itself counts and the 21 does not. The third row is well inside the 20 but is a try,
    // action 2, and so adds no trip.
    for (const Case c : {Case{20, 0, 1}, Case{21, 0, 0}, Case{3, 2, 0}}) {
        SCOPED_TRACE(c.iYardline);
        HomeSnap(c.iYardline);
        modGlobals::g_oGameInfo->iAction = c.iAction;
        modUpdateStats::UpdatePlayStats();
        EXPECT_EQ(g_oHomeStats.RedzoneAtt, c.iTrips);
    }
    // Later snaps of the same drive add nothing; the home team's own 20 is far away.
    HomeSnap(20);
    modUpdateStats::UpdatePlayStats();
    // Run again without a new HomeSnap, so the drive goes on and the trip is already counted: the
    // total must stay at 1.
    modUpdateStats::UpdatePlayStats();
    EXPECT_EQ(g_oHomeStats.RedzoneAtt, 1);
    // Same yard line, other half of the field: the trip depends on sField as well as on the
    // number.
    HomeSnap(20, "Home");
    modUpdateStats::UpdatePlayStats();
    EXPECT_EQ(g_oHomeStats.RedzoneAtt, 0);
}
