/*
 * Checks how players leave early for the pros: the score of a season, the list of candidates drawn
 * up when the year turns, and the final list that takes players off their teams. The score is read
 * from last season's lines, so a test adds its lines before NewYear moves the year on. A scripted
 * draw, set before the call, fixes the quota of a list. iLeavePros links the two lists: the first
 * marks a candidate with 1, and the final one removes a marked player or clears his mark.
 */
#include "OffseasonFixture.h"

#include "league/modOffseason.h"
#include "stats/clsPlayerSeasonStats.h"

using namespace offseason_test;

namespace {

class Declarations : public OffseasonFixture {
protected:
    void SetUp() override {
        OffseasonFixture::SetUp();
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iDeclare = 1;
        // Ratings of 0 keep the fixture's own players off the lists, so the ones made by Prospect
        // are those considered.
        for (const auto& p : *modGlobals::g_oPlayers) {
            p->CurrOverall = p->FutureOverall = 0;
            p->iLeavePros = 0;
        }
    }
    // The season's lines are in; the rollover has moved the year on.
    static void NewYear() {
        auto& cfg = *modGlobals::g_oConfig;
        ++cfg.iYear;
        ++cfg.iYearStart;
        cfg.SetStage("Offseason");
        cfg.iWeek = 1;
    }
    static clsPlayer& Prospect(std::int16_t iTeam, std::int16_t iPos, int iSkip = 0, std::int16_t iYear = 4) {
        clsPlayer& p = At(iTeam, iPos, iSkip);
        p.CurrOverall = p.FutureOverall = 80;
        p.iYear = iYear;
        p.iRedshirt = 0;
        return p;
    }
};

} // namespace

TEST_F(Declarations, SeasonScoreByPositionAndMode) {
    // The figures follow the formula below, with b for performance: 1200 + 401 = 1601 yards gives
    // b = 75, so 242 + 75 = 317 and 235 + 112.5 = 347.5. Exactly 1600 gives 60, since the band's
    // bound is strict. Without games the whole score is 0, ratings included.
    struct Case {
        const char* what;
        std::int16_t iPos;
        Columns line;
        double dMode0, dMode1;
    };
    // r = (40 * 70 + 60 * 60) / 100 = 64, i = 100 - 50: mode 0 is 242 + b, mode 1 is 235 + 1.5 b.
    const Case cases[] = {
        {"RB past 1,600 yards", 2, {{"RBRushingYards", 1200}, {"WRYardsReceiving", 401}}, 317, 347.5},
        {"RB at 1,600 yards", 2, {{"RBRushingYards", 1600}}, 302, 325},
        {"linemen score no performance", 6, {{"OLRunBlocks", 90}}, 242, 235},
        {"QB past 3,000", 1, {{"QBYardsPassing", 3001}}, 332, 370},
        {"LB between the bands", 11, {{"DefSoloTackles", 96}}, 312, 340},
        {"no games", 4, {{"Games", 0}, {"WRYardsReceiving", 2000}}, 0, 0},
    };
    for (const Case& c : cases) {
        // The position of a case in the array picks its team, 1 for the first, so the later loop
        // finds the same player again.
        clsPlayer& p = At(static_cast<std::int16_t>(1 + (&c - cases)), c.iPos);
        p.CurrOverall = 60, p.FutureOverall = 70, p.PlayerAttr().Intelligence = 50;
        AddLine(p, c.line);
    }
    NewYear();
    clsPlayerSeasonStats oStats;
    oStats.OpenPlayerRecordset(static_cast<std::int16_t>(modGlobals::g_oConfig->iYearStart - 1), 0);
    for (const Case& c : cases) {
        const clsPlayer& p = At(static_cast<std::int16_t>(1 + (&c - cases)), c.iPos);
        EXPECT_DOUBLE_EQ(modOffseason::GetSeasonScore(p.Id, p.GetPos(), oStats, 0), c.dMode0) << c.what;
        EXPECT_DOUBLE_EQ(modOffseason::GetSeasonScore(p.Id, p.GetPos(), oStats, 1), c.dMode1) << c.what;
    }
    const clsPlayer& noLine = At(9, 1);
    EXPECT_EQ(modOffseason::GetSeasonScore(noLine.Id, "QB", oStats, 0), 0) << "no line";
}

TEST_F(Declarations, RolloverListFillsQuotasAndTellsEveryHumanTeam) {
    modGlobals::g_oConfig->SetTeamHuman(1, 5);
    // Eight quarterbacks with equal ratings meet a quota of six. The one with a season line plays
    // for the last of their teams, so his place on the list has to come from his score and not
    // from team order.
    std::vector<clsPlayer*> qbs;
    for (std::int16_t t = 1; t <= 8; ++t)
        qbs.push_back(&Prospect(t, 1));
    AddLine(*qbs[7], {{"QBYardsPassing", 3500}});   // the best season, listed first
    clsPlayer& junior = Prospect(9, 2, 0, 3);         // a junior who has redshirted
    junior.iRedshirt = 2;
    clsPlayer& plainJunior = Prospect(10, 2, 0, 3);
    // The kicker has the same year and ratings as the quarterbacks, so it is his position that
    // keeps him off the list.
    clsPlayer& kicker = Prospect(11, 16);
    NewYear();

    Script draws({Draw(6, 7, 6)});
    modOffseason::ListDeclareCandidates();

    int iMarked = 0;
    for (const clsPlayer* p : qbs)
        iMarked += p->iLeavePros == 1;
    EXPECT_EQ(iMarked, 6) << "the drawn quota";
    EXPECT_EQ(qbs[7]->iLeavePros, 1);
    EXPECT_EQ(junior.iLeavePros, 1);
    EXPECT_EQ(plainJunior.iLeavePros, 0);
    EXPECT_EQ(kicker.iLeavePros, 0);
    EXPECT_EQ(Mails("Potential declaring underclassmen", 1), 1);
    EXPECT_EQ(Mails("Potential declaring underclassmen", 5), 1);
    EXPECT_EQ(Mails("Potential declaring underclassmen", 6), 0);
    const std::string sMessage =
        modDatabase::g_dbStats.QueryValue("SELECT Message FROM Emails WHERE Subject = 'Potential declaring underclassmen'")
            .AsText();
    EXPECT_NE(sMessage.find("QB " + qbs[7]->GetFullName() + ", "), std::string::npos);
    EXPECT_NE(sMessage.find("Players will make their final decision during week 4"), std::string::npos);
}

TEST_F(Declarations, NoCandidateStillMails) {
    // No Prospect is made, so the ratings zeroed in SetUp leave nobody to list.
    NewYear();
    modOffseason::ListDeclareCandidates();
    EXPECT_EQ(Mails("Potential declaring underclassmen", 1), 1);
}

TEST_F(Declarations, FinalListRemovesPlayersAndPaysTheirTeams) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetTeamHuman(1, 3);
    clsPlayer& qb3 = Prospect(3, 1);
    clsPlayer& rb3 = Prospect(3, 2);
    clsPlayer& qb4 = Prospect(4, 1);
    clsPlayer& stays = Prospect(5, 1);
    stays.CurrOverall = stays.FutureOverall = 70; // the third quarterback
    for (clsPlayer* p : {&qb3, &rb3, &qb4, &stays})
        p->iLeavePros = 1;
    AddLine(qb3, {{"QBYardsPassing", 3100}});
    NewYear();
    cfg.iWeek = 11;
    const auto lBudget3 = Team(3).RecBudget, lBudget4 = Team(4).RecBudget;
    const auto lIds = std::vector<std::int32_t>{qb3.Id, rb3.Id, qb4.Id};

    Script draws({Draw(2, 4, 2)});
    modOffseason::AnnounceEarlyDeclarations();

    // The declared players are gone: only their ids are read from here on.
    for (const std::int32_t lId : lIds) {
        EXPECT_EQ(modGlobals::g_oPlayers->ItemById(lId), nullptr);
        // A player has a row in the table of his own team alone, so the other query adds 0 and the
        // sum is his finish year.
        EXPECT_EQ(Count("SELECT FinishYear FROM Team3Players WHERE PlayerId = ?", {static_cast<long long>(lId)}) +
                      Count("SELECT FinishYear FROM Team4Players WHERE PlayerId = ?", {static_cast<long long>(lId)}),
                  cfg.iYearStart);
    }
    EXPECT_FALSE(OnRoster(3, lIds[0]));
    EXPECT_FALSE(OnRoster(3, lIds[1]));
    EXPECT_EQ(stays.iLeavePros, 0) << "third quarterback with a quota of 2";
    EXPECT_TRUE(OnRoster(5, stays.Id));
    // Each player lost pays his team two offers: team 3 loses two players and gets 4, team 4 loses
    // one and gets 2.
    EXPECT_EQ(Team(3).RecBudget, lBudget3 + 4 * Team(3).RecPerOffer);
    EXPECT_EQ(Team(4).RecBudget, lBudget4 + 2 * Team(4).RecPerOffer);
    // Team 3 hears of each of its two players by a mail of its own, team 4 of none. The summary
    // reaches teams 1 and 3, though team 1 lost nobody.
    EXPECT_EQ(Mails("Going pro", 3), 2);
    EXPECT_EQ(Mails("Going pro", 4), 0);
    EXPECT_EQ(Mails("Underclassmen declaring for the draft", 1), 1);
    EXPECT_EQ(Mails("Underclassmen declaring for the draft", 3), 1);
    EXPECT_EQ(Mails("Underclassmen declaring for the draft", 4), 0);
}

TEST_F(Declarations, AThirdQuarterbackLeavesOnAQuotaOfThree) {
    clsPlayer& a = Prospect(3, 1);
    clsPlayer& b = Prospect(4, 1);
    clsPlayer& c = Prospect(5, 1);
    c.CurrOverall = c.FutureOverall = 70;
    for (clsPlayer* p : {&a, &b, &c})
        p->iLeavePros = 1;
    const std::int32_t lThird = c.Id;
    NewYear();
    modGlobals::g_oConfig->iWeek = 11;
    // The quota is one higher than in the test before, and the third quarterback with the same
    // ratings now leaves.
    Script draws({Draw(2, 4, 3)});
    modOffseason::AnnounceEarlyDeclarations();
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(lThird), nullptr);
}
