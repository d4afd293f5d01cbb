/*
 * Checks which players modOffseason::PickTransferCandidates marks with iTransfer 1 and puts in
 * g_oTransfers. SetUp levels the league so that nobody qualifies, AtDepth then raises chosen
 * players, and each test changes the one thing it is about: happiness, prestige, last season's
 * play or the roll. Chance is taken out by scripting the random draws, the position caps first and
 * the rolls after them. The script must therefore be in place before the pick runs.
 */
#include "OffseasonFixture.h"

#include "league/modRosterAI.h"
#include "league/clsPlayerTransferList.h"
#include "league/modOffseason.h"
#include "league/modPlayerDev.h"
#include "stats/clsPlayerSeasonStats.h"

#include <map>

using namespace offseason_test;

namespace {

class TransferCandidates : public OffseasonFixture {
protected:
    void SetUp() override {
        OffseasonFixture::SetUp();
        std::int16_t iPlace = 0;
        for (const auto& pTeam : *modGlobals::g_oTeams) {
            pTeam->dPrestige = 60;
            // Ranks 1, 2, 3 and so on in team order, so no two teams share a place.
            modGlobals::g_oRankings->SetTalentRank(++iPlace, pTeam->Id);
        }
        for (const auto& p : *modGlobals::g_oPlayers) {
            // Zero ratings keep everybody out of the pick, so only players raised by AtDepth can
            // turn up in the results.
            p->CurrOverall = p->FutureOverall = 0;
            p->iTransfer = 0;
            p->iLeavePros = 0;
            p->PlayingTime = p->Ego = 50;
        }
        auto& cfg = *modGlobals::g_oConfig;
        // Moves the calendar on a year, so that the season the pick looks back on is iYearStart -
        // 1.
        ++cfg.iYear;
        ++cfg.iYearStart;
    }
    // The first young player of the team standing at that depth (any position
    // but kicker and punter), made talented enough to be looked at.
    static clsPlayer* AtDepth(std::int16_t iTeam, std::int16_t iDepth, std::int16_t iPos = 0) {
        // A rating still at zero means not handed out yet. Calling again with the same arguments
        // thus gives another player, and null once none is left.
        for (const auto& p : Roster(iTeam))
            if (p->pos < 16 && (iPos == 0 || p->pos == iPos) && p->CurrOverall == 0 &&
                modRosterAI::GetDepthRank(p->Id, iTeam) == iDepth) {
                p->iYear = 1;
                p->CurrOverall = 60;
                return p.get();
            }
        return nullptr;
    }
    // Seventeen equal draws for the position caps, each meant to come out as 6 in the range 6 to
    // 9, so every cap is at its lowest.
    static std::vector<double> Caps() { return std::vector<double>(17, Draw(6, 9, 6)); }
};

} // namespace

TEST_F(TransferCandidates, WhoIsUnhappyEnough) {
    Team(2).dPrestige = 43;
    clsPlayer* pBackup63 = AtDepth(1, 2);
    clsPlayer* pBackup64 = AtDepth(1, 2);
    clsPlayer* pThird = AtDepth(1, 3);
    clsPlayer* pLowPrestige = AtDepth(2, 3);
    clsPlayer* pSenior = AtDepth(3, 3);
    clsPlayer* pTransfer = AtDepth(4, 3);
    ASSERT_TRUE(pBackup63 && pBackup64 && pThird && pLowPrestige && pSenior && pTransfer);
    // What counts is the mean of the two values: (60 + 66) / 2 = 63 is not enough for a
    // second-string player, (60 + 68) / 2 = 64 is. The third-string player keeps the 50 and 50
    // from SetUp and is still taken.
    pBackup63->PlayingTime = 60, pBackup63->Ego = 66; // 63
    pBackup64->PlayingTime = 60, pBackup64->Ego = 68; // 64
    pSenior->iYear = 3;
    // A value other than 0 from an earlier transfer has to survive the pick unchanged.
    pTransfer->iTransfer = 3;

    Script draws(Caps());
    modOffseason::PickTransferCandidates();

    EXPECT_EQ(pBackup63->iTransfer, 0) << "second string at 63";
    EXPECT_EQ(pBackup64->iTransfer, 1) << "second string at 64";
    EXPECT_EQ(pThird->iTransfer, 1);
    EXPECT_EQ(pLowPrestige->iTransfer, 0) << "prestige 43";
    EXPECT_EQ(pSenior->iTransfer, 0);
    EXPECT_EQ(pTransfer->iTransfer, 3);
    // The backup at 64 and the third-string player; the one already at 3 is not listed again.
    EXPECT_EQ(modGlobals::g_oTransfers->Count(), 2);
    EXPECT_NE(modGlobals::g_oTransfers->ItemById(pThird->Id), nullptr);
}

TEST_F(TransferCandidates, AProductiveSeasonOrALeavingStarterKeepsHim) {
    clsPlayer* pQB = AtDepth(1, 3, 1);
    ASSERT_TRUE(pQB);
    std::int32_t lStarter = 0;
    for (const auto& p : Roster(1))
        if (p->pos == 1 && modRosterAI::GetDepthRank(p->Id, 1) == 1)
            lStarter = p->Id;
    ASSERT_GT(lStarter, 0);
    // The starter ahead of him is leaving, which is reason enough for the third quarterback to
    // stay.
    modGlobals::g_oPlayers->ItemById(lStarter)->iLeavePros = 1;
    clsPlayer* pBusy = AtDepth(2, 3, 1);
    ASSERT_TRUE(pBusy);
    // The year is set back only while the line is added, so that it is filed under last season,
    // and is then restored for the pick.
    modGlobals::g_oConfig->iYearStart -= 1;
    AddLine(*pBusy, {{"QBAttempts", 400}, {"QBCompletions", 260}, {"QBYardsPassing", 3500}, {"QBPassingTDs", 30}});
    modGlobals::g_oConfig->iYearStart += 1;
    clsPlayerSeasonStats oStats;
    oStats.OpenPlayerRecordset(static_cast<std::int16_t>(modGlobals::g_oConfig->iYearStart - 1), 0);
    // Confirms that the line really earns a good grade, lower being better. Starting at 6 makes
    // the assertion fail if the call leaves the level untouched.
    std::int16_t iLevel = 6;
    modPlayerDev::GetSeasonPerformance(pBusy->Id, "QB", oStats, iLevel, 0);
    oStats.CloseRecordset();
    ASSERT_LE(iLevel, 3);

    Script draws(Caps());
    modOffseason::PickTransferCandidates();
    EXPECT_EQ(pQB->iTransfer, 0);
    EXPECT_EQ(pBusy->iTransfer, 0);
    EXPECT_EQ(modGlobals::g_oTransfers->Count(), 0) << "no candidate: an empty list";
}

TEST_F(TransferCandidates, TheDrawByPlayersAlreadyTaken) {
    struct Case {
        const char* what;
        int iRoll;
        std::int16_t iWant;
    };
    const Case cases[] = {{"5 keeps the first", 5, 0}, {"6 takes him", 6, 1}};
    for (const Case& c : cases) {
        // The fixture has already set up a league, so it is taken down first; each roll then meets
        // a fresh one with nobody taken yet.
        TearDown();
        SetUp();
        clsPlayer* p = AtDepth(1, 3);
        ASSERT_TRUE(p);
        // The season grade draws too: every draw after the caps is the roll.
        auto draws = Caps();
        // How many draws the grading uses is not fixed here, so a hundred copies of the same roll
        // make sure the deciding draw is one of them.
        draws.insert(draws.end(), 100, Roll(c.iRoll));
        Script script(draws, 0);
        modOffseason::PickTransferCandidates();
        EXPECT_EQ(p->iTransfer, c.iWant) << c.what;
    }
}

TEST_F(TransferCandidates, NoTeamGivesMoreThanThreeNorAPositionMoreThanItsCap) {
    // The empty loop works through the side effect of AtDepth: each call raises one more player,
    // until none is left at these depths. That gives far more candidates than the limits allow.
    for (const auto& pTeam : *modGlobals::g_oTeams)
        while (AtDepth(pTeam->Id, 3) || AtDepth(pTeam->Id, 4) || AtDepth(pTeam->Id, 6)) {
        }
    Script draws(Caps());
    modOffseason::PickTransferCandidates();
    std::map<std::int16_t, int> byTeam, byPos;
    for (const auto& p : *modGlobals::g_oPlayers)
        if (p->iTransfer == 1) {
            ++byTeam[p->Team];
            ++byPos[p->pos];
            EXPECT_NE(modGlobals::g_oTransfers->ItemById(p->Id), nullptr);
        }
    for (const auto& [t, n] : byTeam)
        EXPECT_LE(n, 3) << "team " << t;
    for (const auto& [pos, n] : byPos)
        EXPECT_LE(n, 6) << "position " << pos;
    // Equal sizes mean that every team lost at least one player, so the limits are tested on a
    // pick that reached the whole league.
    EXPECT_EQ(byTeam.size(), static_cast<std::size_t>(modGlobals::g_oTeams->Count()));
    EXPECT_GT(modGlobals::g_oTransfers->Count(), 0);
}
