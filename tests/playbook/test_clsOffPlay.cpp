#include "playbook/clsOffPlay.h"
#include "playbook/modPlayerOveralls.h"
#include "playbook/modPlays.h"

#include "PlaybookFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace playbook_tests;

TEST(clsOffPlayRecord, NameDirectionAndSlots) {
    clsOffPlay p;
    EXPECT_EQ(p.GetName(), "");
    EXPECT_EQ(p.GetPlayDir(), "");
    EXPECT_EQ(p.GetOption(5), 0);
    EXPECT_EQ(p.GetRoute(1), "");

    p.SetName("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"); // 30 characters
    EXPECT_EQ(p.GetName(), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    p.SetName("  SB-HB-draw-RG");
    EXPECT_EQ(p.GetName(), "SB-HB-draw-RG");
    p.SetPlayDir(" ");
    EXPECT_EQ(p.GetPlayDir(), "");
    p.SetPlayDir("Right");
    EXPECT_EQ(p.GetPlayDir(), "R");
    p.SetPlayDir("");
    EXPECT_EQ(p.GetPlayDir(), "");

    p.SetOption(14, 5);
    p.SetRoute("pR2", 5);
    EXPECT_EQ(p.GetOption(5), 14);
    EXPECT_EQ(p.GetRoute(5), "pR2");
    // Slots exist for 1 to 5 only.
    EXPECT_THROW(p.SetOption(1, 0), std::out_of_range);
    EXPECT_THROW(p.GetOption(6), std::out_of_range);
    EXPECT_THROW(p.SetRoute("s3", 6), std::out_of_range);
    EXPECT_THROW(p.GetRoute(0), std::out_of_range);
}

class OffRatingSumsTest : public LeagueTest {};

TEST_F(OffRatingSumsTest, OffensiveTotalRatesEveryPlaceByItsKindAndThePlaysRunPass) {
    using namespace modSimEngine;
    auto qb = AddPlayer(101, 1, 1);
    auto rb = AddPlayer(102, 2, 2);
    auto fb = AddPlayer(103, 3, 3);
    std::shared_ptr<clsPlayer> ol[5], wr[5], te[3], wb;
    for (int i = 0; i < 5; ++i)
        ol[i] = AddPlayer(110 + i, 6, 10 + i);
    for (int i = 0; i < 5; ++i)
        wr[i] = AddPlayer(120 + i, 4, 20 + i);
    for (int i = 0; i < 3; ++i)
        te[i] = AddPlayer(130 + i, 5, 30 + i);
    wb = AddPlayer(140, 2, 40);
    g_lQB = 101;
    g_lRB = 102;
    g_lFB = 103;
    g_lC = 110, g_lLG = 111, g_lRG = 112, g_lLT = 113, g_lRT = 114;
    for (std::size_t i = 1; i <= 5; ++i)
        g_alWR[i] = 119 + static_cast<std::int32_t>(i);
    for (std::size_t i = 1; i <= 3; ++i)
        g_alTE[i] = 129 + static_cast<std::int32_t>(i);
    g_alWB[1] = 140;
    g_alWB[2] = 999; // a stale id adds nothing

    auto expected = [&](std::int16_t rp, std::int16_t iSituation) {
        double d = qb->GetQBOverall(0) + rb->GetRBOverall(iSituation) + fb->GetFBOverall(rp) + wb->GetWingBackOverall(rp);
        for (auto& p : ol)
            d += p->GetOLOverall(rp);
        for (auto& p : wr)
            d += p->GetWROverall(rp, 0);
        for (auto& p : te)
            d += p->GetTEOverall(rp);
        return d;
    };

    clsOffPlay run, pass;
    pass.RunPass = 1;
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    // The halfback's situation: third down whatever the yards, short yardage
    // below 3 (the reset leaves 0), otherwise every-down.
    struct Case {
        std::int16_t iDown, iYardage, iSituation;
    };
    for (const Case& c : {Case{3, 10, 2}, Case{3, 0, 2}, Case{1, 0, 1}, Case{2, 2, 1}, Case{1, 3, 0}, Case{4, 12, 0}}) {
        g.iDown = c.iDown;
        g.iYardage = c.iYardage;
        EXPECT_EQ(clsOffPlay::FindGameSituation(), c.iSituation) << c.iDown << "/" << c.iYardage;
        EXPECT_DOUBLE_EQ(run.GetOffTotal(0), expected(0, c.iSituation)) << c.iDown << "/" << c.iYardage;
        EXPECT_DOUBLE_EQ(pass.GetOffTotal(0), expected(1, c.iSituation)) << c.iDown << "/" << c.iYardage;
        EXPECT_DOUBLE_EQ(pass.GetTotal(0), pass.GetOffTotal(0));
    }
    EXPECT_NE(expected(0, 0), expected(1, 0)); // the fixture tells run weights from pass weights

    ClearLineup();
    EXPECT_EQ(pass.GetOffTotal(0), 0.0);
}

// Under a game's memo a total is kept by its lineup and readings: each change
// of a place, of the play's run or pass reading or of the halfback's situation
// gives the total worked out afresh, a return to an earlier lineup gives its
// total again, and a later memo keeps nothing of an earlier one's.
TEST_F(OffRatingSumsTest, TheGameMemoKeepsATotalOnlyForTheSameLineupAndReadings) {
    using namespace modSimEngine;
    auto qb = AddPlayer(101, 1, 1);
    auto rb = AddPlayer(102, 2, 2);
    auto rb2 = AddPlayer(103, 2, 3);
    auto wr = AddPlayer(120, 4, 4);
    clsOffPlay run, pass;
    pass.RunPass = 1;
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    // The snaps: the play, the halfback, the fullback and the yards (below 3
    // is short yardage); the second back moves to the fullback's place.
    struct Snap {
        const clsOffPlay* pPlay;
        std::int32_t lRB, lFB;
        std::int16_t iYardage;
    };
    const Snap aSnaps[] = {{&run, 102, 0, 5},   {&pass, 102, 0, 5}, {&run, 102, 0, 1},   {&run, 103, 0, 1},
                           {&run, 102, 103, 1}, {&run, 102, 0, 5},  {&pass, 103, 102, 5}, {&pass, 102, 0, 5}};
    auto play = [&] {
        std::vector<double> totals;
        for (const Snap& s : aSnaps) {
            g_lQB = 101, g_lRB = s.lRB, g_lFB = s.lFB, g_alWR[1] = 120;
            g.iDown = 1;
            g.iYardage = s.iYardage;
            totals.push_back(s.pPlay->GetOffTotal(0));
        }
        return totals;
    };
    const std::vector<double> fresh = play();
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_NE(fresh[i - 1], fresh[i]) << i; // every input tells the totals apart
    {
        const modPlayerOveralls::GameMemo memo;
        EXPECT_EQ(play(), fresh);
        EXPECT_EQ(play(), fresh);
    }
    // A new game: the halfback has changed in between.
    rb->Weight = 260;
    const std::vector<double> changed = play();
    EXPECT_NE(changed[0], fresh[0]);
    const modPlayerOveralls::GameMemo memo;
    EXPECT_EQ(play(), changed);
    (void)qb, (void)rb2, (void)wr;
}

TEST_F(OffRatingSumsTest, SpecialTeamsTotalReadsTheTeamByPositionAndFillsElevenWithCoverage) {
    auto team = AddTeams(); // id 1, second in the list: position 2
    clsSTDepth& st = *team->STDepth();
    auto holder = AddPlayer(201, 17, 1);
    auto k = AddPlayer(202, 16, 2);
    auto punter = AddPlayer(203, 17, 3);
    auto ls = AddPlayer(204, 8, 4);
    st.SetHolder(1, 201);
    st.SetK(1, 202);
    st.SetP(1, 203);
    st.SetLS(1, 204);
    std::shared_ptr<clsPlayer> cov[13];
    for (std::int16_t j = 1; j <= 12; ++j) {
        cov[j] = AddPlayer(210 + j, 11, 10 + j);
        st.SetCoverage(j, 210 + j);
    }
    auto coverage = [&](int n) {
        double d = 0;
        for (int j = 1; j <= n; ++j)
            d += cov[j]->GetSTCover(cov[j]->pos);
        return d;
    };
    const double dHolder = holder->GetHolder(17), dK = k->GetKOverall(), dP = punter->GetPOverall(),
                 dLS = ls->PlayerSkills().LongSnapping;

    modPlays::BuildSpecialTeamsPlays();
    auto play = [](int id) { return modGlobals::g_oOffPlays->ItemById(id); };
    EXPECT_DOUBLE_EQ(play(1)->GetSTTotal(2), dK + coverage(10));
    EXPECT_DOUBLE_EQ(play(2)->GetSTTotal(2), dP + dLS + coverage(9));
    EXPECT_DOUBLE_EQ(play(9)->GetSTTotal(2), dP + dLS + coverage(9));
    EXPECT_DOUBLE_EQ(play(3)->GetSTTotal(2), dHolder + dK + dLS + coverage(8));
    EXPECT_DOUBLE_EQ(play(-1)->GetSTTotal(2), dHolder + dK + dLS + coverage(8));
    EXPECT_DOUBLE_EQ(play(2)->GetTotal(2), play(2)->GetSTTotal(2));
    clsOffPlay none;
    EXPECT_DOUBLE_EQ(none.GetSTTotal(2), coverage(11));
    // Position 1 is team 7, whose chart is empty; team 1's id as a position
    // reads team 7 too. No team stands at position 0 or 3, nor at 7 or 42.
    EXPECT_EQ(play(2)->GetSTTotal(1), 0.0);
    for (const std::int16_t iBeyond : {0, 3, 7, 42})
        EXPECT_THROW(play(2)->GetSTTotal(iBeyond), std::invalid_argument) << iBeyond;
}

TEST_F(OffRatingSumsTest, TotalTakesTheSpecialTeamsSumFromTheKickOffUp) {
    // A one-man offence and a one-man coverage unit whose ratings differ, so each
    // play type shows which of the two sums it took.
    auto team = AddTeams(); // id 1, at position 2
    auto qb = AddPlayer(401, 1, 1);
    auto cover = AddPlayer(402, 12, 2);
    modSimEngine::g_lQB = 401;
    team->STDepth()->SetCoverage(1, 402);
    const double dOff = qb->GetQBOverall(0), dST = cover->GetSTCover(12);
    ASSERT_NE(dOff, dST);
    struct Case {
        std::int16_t iPlayType;
        double dExpected;
    };
    for (const Case& c : {Case{1, dOff}, Case{2, dOff}, Case{3, dOff}, Case{4, dOff}, Case{5, dOff}, Case{6, dST},
                          Case{7, dST}, Case{8, dST}}) {
        clsOffPlay p; // no specialists: coverage entry 1 is the only filled place
        p.PlayType = c.iPlayType;
        EXPECT_DOUBLE_EQ(p.GetTotal(2), c.dExpected) << "type " << c.iPlayType;
    }
}

TEST_F(OffRatingSumsTest, PrimaryPlayerFollowsOptionSlotOne) {
    auto team = AddTeams();
    clsOffDepth& d = *team->OffDepth();
    d.SetRB(1, 11), d.SetRB(2, 12), d.SetRB(3, 13), d.SetFB(1, 21), d.SetSE(1, 31), d.SetFL(1, 41);
    d.SetThirdWR(1, 51), d.SetThirdWR(2, 52), d.SetTE(1, 61), d.SetTE(2, 62), d.SetTE(3, 63), d.SetQB(1, 71);
    d.SetWingback(1, 81), d.SetWingback(2, 82);
    struct Case {
        std::int16_t iOption;
        std::int32_t lId;
        const char* sPOS;
    };
    for (const Case& c : {Case{1, 11, "RB"}, Case{2, 21, "FB"}, Case{3, 31, "SE"}, Case{4, 41, "FL"}, Case{5, 51, "WR3"},
                          Case{6, 61, "TE"}, Case{7, 71, "QB"}, Case{8, 12, "RB2"}, Case{9, 13, "RB3"},
                          Case{10, 81, "WB"}, Case{11, 82, "WB2"}, Case{12, 62, "TE2"}, Case{13, 63, "TE3"},
                          Case{14, 52, "WR4"}, Case{15, 0, "before"}, Case{0, 0, "before"}}) {
        clsOffPlay p;
        p.SetOption(c.iOption, 1);
        std::string sPOS = "before";
        EXPECT_EQ(p.GetPrimary("1", sPOS), c.lId) << c.iOption;
        EXPECT_EQ(sPOS, c.sPOS) << c.iOption;
    }
    clsOffPlay p;
    p.SetOption(1, 1);
    std::string sPOS = "before";
    EXPECT_EQ(p.GetPrimary("42", sPOS), 0);
    EXPECT_EQ(sPOS, "before");
}

TEST_F(OffRatingSumsTest, PlayerOverallByKind) {
    auto p = AddPlayer(301, 7, 5);
    EXPECT_DOUBLE_EQ(clsOffPlay::GetPlayerOverall(301, 1, 1), p->GetQBOverall(0));
    EXPECT_DOUBLE_EQ(clsOffPlay::GetPlayerOverall(301, 6, 1), p->GetOLOverall(1));
    EXPECT_DOUBLE_EQ(clsOffPlay::GetPlayerOverall(301, 23, 0), p->PlayerSkills().LongSnapping);
    EXPECT_DOUBLE_EQ(clsOffPlay::GetPlayerOverall(301, 24, 0), p->GetSTCover(7));
    EXPECT_EQ(clsOffPlay::GetPlayerOverall(301, 7, 0), 0.0);
    EXPECT_EQ(clsOffPlay::GetPlayerOverall(0, 1, 0), 0.0);
    EXPECT_EQ(clsOffPlay::GetPlayerOverall(302, 1, 0), 0.0);
}

} // namespace
