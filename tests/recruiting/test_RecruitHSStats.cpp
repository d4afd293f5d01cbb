// A recruit's high-school season: which lines his position, two-way rating
// and return rating give him, how the current line is revealed during the
// college season, and the one-line text of it.
#include "platform/Random.h"
#include "recruiting/RecruitFixture.h"
#include "recruiting/modRecruiting.h"

#include <gtest/gtest.h>

using namespace recruit_test;
using platform::RandomSourceScope;
using platform::ScriptedRandom;

namespace {

class RecruitHSStats : public EmptyLeague {
protected:
    // A drawn recruit of a position code with three stars at level 1.
    clsRecruit& Drawn(std::int32_t lId, std::int16_t iPos, const char* sPos, std::int16_t iTwoWay, std::int16_t iReturn,
                      std::int16_t iListedAt = 0) {
        clsRecruit& r = AddRecruit(lId, iPos, iListedAt);
        r.SetStars(1, 3);
        r.SetRunning(1, 30);
        r.SetCatching(1, 30);
        platform::Randomize(static_cast<std::uint64_t>(lId));
        modRecruiting::GenerateHSStats(r, sPos, iTwoWay, iReturn);
        return r;
    }
};

} // namespace

TEST_F(RecruitHSStats, TwoWayPlayersStartAt76AndReturnersAt46) {
    EXPECT_EQ(Drawn(1, 2, "RB", 75, 30).GetTackles(0), 0);
    const clsRecruit& twoWay = Drawn(2, 2, "RB", 76, 30);
    EXPECT_GE(twoWay.GetTackles(0), 65);
    EXPECT_LE(twoWay.GetTackles(0), 95);

    struct Case {
        std::int16_t iReturn;
        bool bPunts, bKicks;
    };
    const Case cases[] = {{66, true, true}, {65, false, true}, {46, false, true}, {45, false, false}};
    std::int32_t lId = 10;
    for (const Case& c : cases) {
        const clsRecruit& r = Drawn(++lId, 2, "RB", 50, c.iReturn);
        EXPECT_EQ(r.GetPRAvg(0) > 0, c.bPunts) << c.iReturn;
        EXPECT_EQ(r.GetKRAvg(0) > 0, c.bKicks) << c.iReturn;
    }
}

TEST_F(RecruitHSStats, LinesByPosition) {
    // A passer without return skills gets his returns written as zeros; an
    // athlete at quarterback returns kicks all the same.
    const clsRecruit& passer = Drawn(1, 1, "QB", 90, 65);
    for (std::int16_t s = 3; s <= 6; ++s)
        EXPECT_EQ(passer.GetFinalStats(s), 0) << s;
    EXPECT_GE(passer.GetPassingYards(0), 2700);
    EXPECT_GE(passer.GetRushYards(0), 80);
    EXPECT_LE(passer.GetRushYards(0), 200);
    const clsRecruit& athlete = Drawn(2, 1, "QB", 90, 65, 18);
    EXPECT_GE(athlete.GetKRAvg(0), 20);
    EXPECT_GE(athlete.GetRushYards(0), 450);

    const clsRecruit& lineman = Drawn(3, 7, "OG", 99, 99);
    for (std::int16_t s = 1; s <= 10; ++s)
        EXPECT_EQ(lineman.GetFinalStats(s), 0) << s;

    // A two-way receiver's tackles are his passes defensed; his interceptions
    // stand where a runner's average would.
    const clsRecruit& receiver = Drawn(4, 4, "WR", 80, 30);
    EXPECT_EQ(receiver.GetTackles(0), receiver.GetPassesDefensed(0));
    EXPECT_GE(receiver.GetPassesDefensed(0), 8);
    EXPECT_EQ(receiver.GetRushAve(0), receiver.GetFinalStats(1));
    EXPECT_EQ(receiver.GetDefINTs(0), receiver.GetFinalStats(1));

    const clsRecruit& safety = Drawn(5, 14, "FS", 80, 30);
    EXPECT_GE(safety.GetReceptions(0), 40) << "a two-way safety catches passes";

    clsRecruit& backer = AddRecruit(6, 11);
    backer.SetStars(1, 2);
    modRecruiting::GenerateHSStats(backer, "ILB", 50, 50);
    EXPECT_EQ(backer.GetPassesDefensed(0), 0) << "not drawn below three stars";
    EXPECT_GE(backer.GetTackles(0), 60);

    const clsRecruit& kicker = Drawn(7, 16, "K", 50, 50);
    EXPECT_GE(kicker.GetFGPercent(0), 65);
    EXPECT_LT(kicker.GetFGPercent(0), 80);
}

TEST_F(RecruitHSStats, TheSeasonIsRevealedInShares) {
    // A defensive end: 10 tackles at 25 % is 2.5, rounded to 2; 3 sacks at 20 % is 0.6, rounded to 1.
    clsRecruit& end = AddRecruit(1, 9);
    end.SetTackles(10, 0);
    end.SetSacks(3, 0);
    {
        ScriptedRandom rnd({Pick(25, 20, 30), Pick(20, 20, 30)});
        RandomSourceScope scope(rnd);
        modRecruiting::RevealSeasonStats(end, 4);
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
    EXPECT_EQ(end.GetTackles(1), 2);
    EXPECT_EQ(end.GetSacks(1), 1);

    // In the last fill a quarterback's completion percentage is rounded
    // halves to even, and it draws nothing.
    for (const auto& [dFinal, dShown] : {std::pair{61.5, 62.0}, std::pair{62.5, 62.0}}) {
        clsRecruit& qb = AddRecruit(static_cast<std::int32_t>(dFinal * 10), 1);
        qb.SetCompPercent(dFinal, 0);
        qb.SetRushAve(4.37, 0);
        ScriptedRandom none({});
        RandomSourceScope scope(none);
        modRecruiting::RevealSeasonStats(qb, 15);
        EXPECT_EQ(qb.GetCompPercent(1), dShown);
        EXPECT_EQ(qb.GetRushAve(1), 4.37) << "averages are copied, not rounded";
    }

    // A two-way receiver's 4 interceptions share his rushing average's slot:
    // they are fixed like an average, 4 - 0.85 reading back as 3.
    clsRecruit& receiver = AddRecruit(2, 4);
    receiver.SetDefINTs(4, 0);
    {
        ScriptedRandom rnd({Pick(25, 20, 30), 0.5});
        RandomSourceScope scope(rnd);
        modRecruiting::RevealSeasonStats(receiver, 4);
    }
    EXPECT_EQ(receiver.GetDefINTs(1), 3);
}

TEST_F(RecruitHSStats, KickingLinesFollowTheFinalOne) {
    clsRecruit& kicker = AddRecruit(1, 16);
    kicker.SetFGPercent(78.31, 0);
    kicker.SetFGLong(47.3, 0);
    kicker.SetPuntAvg(42.07, 0);
    kicker.SetPuntNET(37, 0);
    const std::pair<std::int16_t, double> weeks[] = {{4, 44}, {8, 45.5}, {12, 46}};
    for (const auto& [iWeek, dLong] : weeks) {
        // Four shares, then a roll and a real for each of the three averages.
        ScriptedRandom rnd({0.5, 0.5, 0.5, 0.5, Pick(50, 1, 100), 0, Pick(51, 1, 100), 0, Pick(50, 1, 100), 0});
        RandomSourceScope scope(rnd);
        modRecruiting::RevealSeasonStats(kicker, iWeek);
        EXPECT_EQ(kicker.GetCurrentStats(2), dLong) << iWeek;
        EXPECT_DOUBLE_EQ(kicker.GetFGPercent(1), 78.31 + 5) << iWeek;
        EXPECT_DOUBLE_EQ(kicker.GetPuntAvg(1), 42.07 - 1) << iWeek;
        EXPECT_DOUBLE_EQ(kicker.GetPuntNET(1), 37 + 1) << iWeek;
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
    kicker.SetFGLong(47.6, 0);
    modRecruiting::RevealSeasonStats(kicker, 15);
    EXPECT_EQ(modRecruiting::FormatRecruitStatLine(1), "78.3% FGs, 48 yd LG, 42.1 pu avg, 37.0 NET.");
}

TEST_F(RecruitHSStats, StatLinesByPosition) {
    AddRecruit(1, 1);
    AddRecruit(2, 9);
    AddRecruit(3, 6);
    clsRecruit& back = AddRecruit(4, 2);
    back.SetTackles(80, 0);
    back.SetRushYards(1412, 1), back.SetRushAve(5.83, 1), back.SetTDs(16, 1), back.SetTackles(71, 1), back.SetSacks(5, 1);
    clsRecruit& receiver = AddRecruit(5, 4);
    receiver.SetReceptions(40, 1), receiver.SetRecYards(610, 1), receiver.SetTDs(7, 1), receiver.SetRushYards(122, 1);
    clsRecruit& rusher = AddRecruit(6, 13);
    rusher.SetRushAve(5.2, 0);
    rusher.SetTackles(50, 1), rusher.SetPassesDefensed(9, 1), rusher.SetDefINTs(3, 1), rusher.SetRushYards(700, 1),
        rusher.SetRushAve(4.96, 1);
    clsRecruit& catcher = AddRecruit(7, 15);
    catcher.SetReceptions(40, 0);
    catcher.SetTackles(62, 1), catcher.SetReceptions(30, 1), catcher.SetRecYards(455, 1);
    clsRecruit& returner = AddRecruit(8, 14);
    returner.SetReceptions(40, 0);
    returner.SetPRAvg(12, 0);
    clsRecruit& backer = AddRecruit(9, 12);
    backer.SetRushYards(600, 0);
    backer.SetTackles(44, 1), backer.SetRushYards(300, 1), backer.SetRushAve(4, 1);

    const std::pair<std::int32_t, const char*> lines[] = {
        {1, ".0 %, 0 yds, 0 td, 0 int, 0 ru yds."},
        {2, "-"}, // a lineman of the defence without a tackle in his final line
        {3, "-"},
        {4, "1412 ru yds, 5.8 ypc, 16 td, 71 tak, 5 sck."},
        {5, "40 rec, 610 rec yds, 7 td, 122 ru yds."},
        {6, "50 tak, 9 pd, 3 int, 700 ru yds, 5.0 ypc."},
        {7, "62 tak, 0 pd, 0 int, 30 rec, 455 rec yds."},
        {8, "0 tak, 0 pd, 0 int."},
        {9, "44 tak, 0 sck, 0 tfl, 0 int, 300 ru yds, 4.0 ypc."},
        {99, ""},
    };
    for (const auto& [lId, sLine] : lines)
        EXPECT_EQ(modRecruiting::FormatRecruitStatLine(lId), sLine) << lId;

    clsRecruit& end = *modGlobals::g_oRecruits->ItemById(2);
    end.SetTackles(50, 0);
    EXPECT_EQ(modRecruiting::FormatRecruitStatLine(2), "0 tak, 0 sck, 0 tfl, 0 ff, 0 int.");
}
