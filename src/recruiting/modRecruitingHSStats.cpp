// A recruit's senior season in high school: the final line drawn once when the
// class is made, by position, stars, a two-way rating and a return rating; the
// current line revealed a step at a time during the college season; and the
// one-line text of the season so far.
#include "recruiting/modRecruiting.h"

#include "common/modRandom.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"

#include <initializer_list>

namespace modRecruiting {

namespace {

using S = eHSStat;

// The averages, percentages and kicking lengths are drawn as reals; every
// other statistic is a count.
bool IsReal(S e) {
    // A statistic left out of this list is drawn by RandomInteger with its bounds cut to whole
    // numbers: a range of 4.7 to 6.8 would become a draw between 4 and 6.
    switch (e) {
    case S::CompPercent: case S::RushAve: case S::PRAvg: case S::KRAvg:
    case S::FGPercent: case S::FGLong: case S::PuntAvg: case S::PuntNET:
        return true;
    default:
        return false;
    }
}

// One statistic with the bounds of its draw. The bounds are doubles so that a single row type
// serves both kinds; DrawLine casts them for a count, so a count's bounds should be whole numbers.
struct StatRange {
    S e;
    double dLow, dHigh;
};
using Line = std::initializer_list<StatRange>;

// Draws the statistics in the order given into the final line.
void DrawLine(clsRecruit& r, Line line) {
    // The order of the rows matters twice over: it fixes the order in which random numbers are
    // consumed, and where two statistics share a slot the later row overwrites the earlier one.
    for (const StatRange& s : line) {
        const double d = IsReal(s.e) ? modRandom::RandomReal(s.dLow, s.dHigh)
                                     : modRandom::RandomInteger(static_cast<std::int32_t>(s.dLow),
                                                                static_cast<std::int32_t>(s.dHigh));
        // The last argument picks the line: 0 is the final line, 1 the current one that
        // RevealSeasonStats fills in from it.
        r.SetStat(s.e, d, 0);
    }
}

// Stars 1 to 5 as the draw reads them: above 4, 3, 2 and 1 in turn.
int StarTier(double dStars) {
    // The cuts are strict, so a whole rating is its own tier while a fraction counts upwards: 4
    // gives tier 4, 4.1 gives tier 5. Zero or less still gives tier 1.
    if (dStars > 4) return 5;
    if (dStars > 3) return 4;
    if (dStars > 2) return 3;
    if (dStars > 1) return 2;
    return 1;
}

// Draws the line of a star tier from five, best first. The chosen line is
// drawn here, while its parameter holds its elements: a list handed back
// would outlive them.
void DrawByStars(clsRecruit& r, int iTier, Line l5, Line l4, Line l3, Line l2, Line l1) {
    // The caller builds all five lists, but random numbers are drawn only for the chosen one. Any
    // tier outside 2 to 5 falls to the lowest line.
    switch (iTier) {
    case 5: DrawLine(r, l5); break;
    case 4: DrawLine(r, l4); break;
    case 3: DrawLine(r, l3); break;
    case 2: DrawLine(r, l2); break;
    default: DrawLine(r, l1); break;
    }
}

// Bands of the return rating. For None the position functions that use ReturnBand write no return
// statistics at all, whereas Quarterback, which has its own test, writes zeros.
enum class Returns { Top, Middle, None };
Returns ReturnBand(std::int16_t iReturn) {
    // Both bounds belong to the higher band: 66 is Top, 65 and 46 are Middle, 45 is None.
    if (iReturn >= 66) return Returns::Top;
    if (iReturn >= 46) return Returns::Middle;
    return Returns::None;
}

// Draws passing by tier, then rushing by running rating, then returns. Only passing depends on the
// stars; the other two depend on whether he is an athlete and on his own ratings.
void Quarterback(clsRecruit& r, int t, bool bAthlete, std::int16_t iReturn) {
    DrawByStars(r, t, {{S::PassingYards, 3300, 4200}, {S::TDs, 19, 33}, {S::INTs, 4, 15}, {S::CompPercent, 55, 70}},
                {{S::PassingYards, 2900, 3900}, {S::TDs, 19, 33}, {S::INTs, 4, 15}, {S::CompPercent, 55, 70}},
                {{S::PassingYards, 2700, 3800}, {S::TDs, 14, 28}, {S::INTs, 6, 18}, {S::CompPercent, 52, 68}},
                {{S::PassingYards, 2400, 3500}, {S::TDs, 14, 28}, {S::INTs, 6, 18}, {S::CompPercent, 50, 67}},
                {{S::PassingYards, 1900, 3000}, {S::TDs, 9, 23}, {S::INTs, 6, 20}, {S::CompPercent, 47, 62}});
    // The running rating picks one of two ranges, with a lower bar for an athlete. A rating of 45
    // gives an athlete 800 to 1200 yards, but anyone else 80 to 200.
    const std::int16_t iRunning = r.GetRunning(1);
    if (bAthlete)
        DrawLine(r, iRunning > 40 ? Line{{S::RushYards, 800, 1200}, {S::RushAve, 4.7, 6.8}}
                                  : Line{{S::RushYards, 450, 750}, {S::RushAve, 3.9, 5.6}});
    else
        DrawLine(r, iRunning > 50 ? Line{{S::RushYards, 300, 500}, {S::RushAve, 3.1, 5.8}}
                                  : Line{{S::RushYards, 80, 200}, {S::RushAve, 2.1, 3.9}});
    // This is the same cut as the Top band, but there is no middle band here. An athlete gets
    // returns whatever his rating; another quarterback rated 65 has all four return statistics set
    // to zero.
    const bool bTop = iReturn >= 66;
    if (bAthlete)
        DrawLine(r, bTop ? Line{{S::PRAvg, 15, 35}, {S::PRTDs, 0, 5}, {S::KRAvg, 25, 40}, {S::KRTDs, 0, 6}}
                         : Line{{S::PRAvg, 10, 25}, {S::PRTDs, 0, 3}, {S::KRAvg, 20, 35}, {S::KRTDs, 0, 4}});
    else if (bTop)
        DrawLine(r, {{S::PRAvg, 10, 30}, {S::PRTDs, 1, 5}, {S::KRAvg, 20, 40}, {S::KRTDs, 0, 4}});
    else
        for (const S e : {S::PRAvg, S::PRTDs, S::KRAvg, S::KRTDs})
            r.SetStat(e, 0, 0);
}

// Draws rushing by tier, receiving by catching rating, then defence and returns. Defence and
// returns have to be decided together, because writing both punt returns and a two-way player's
// defence would make one overwrite the other.
void Back(clsRecruit& r, int t, bool bFullback, bool bTwoWay, std::int16_t iReturn) {
    // Fullbacks and running backs have separate tables: at tier 5 a fullback draws 450 to 750
    // rushing yards, a running back 1300 to 2100.
    if (bFullback)
        DrawByStars(r, t, {{S::RushYards, 450, 750}, {S::TDs, 5, 8}, {S::RushAve, 3.1, 5.8}},
                    {{S::RushYards, 400, 700}, {S::TDs, 5, 8}, {S::RushAve, 3.1, 5.8}},
                    {{S::RushYards, 400, 650}, {S::TDs, 4, 6}, {S::RushAve, 3.1, 5.2}},
                    {{S::RushYards, 350, 600}, {S::TDs, 4, 6}, {S::RushAve, 3.1, 5.2}},
                    {{S::RushYards, 300, 550}, {S::TDs, 2, 5}, {S::RushAve, 3.1, 4.5}});
    else
        DrawByStars(r, t, {{S::RushYards, 1300, 2100}, {S::TDs, 10, 20}, {S::RushAve, 5.1, 6.8}},
                    {{S::RushYards, 1000, 2000}, {S::TDs, 10, 21}, {S::RushAve, 4.7, 6.5}},
                    {{S::RushYards, 950, 1550}, {S::TDs, 7, 17}, {S::RushAve, 4.5, 6.4}},
                    {{S::RushYards, 650, 1400}, {S::TDs, 7, 17}, {S::RushAve, 4.1, 6.0}},
                    {{S::RushYards, 400, 1000}, {S::TDs, 4, 12}, {S::RushAve, 3.9, 5.4}});
    // The stars play no part here. A catching rating of exactly 50 still draws from the lower
    // ranges.
    DrawLine(r, r.GetCatching(1) > 50 ? Line{{S::Receptions, 15, 25}, {S::RecYards, 200, 400}}
                                      : Line{{S::Receptions, 10, 20}, {S::RecYards, 150, 250}});
    const Returns eReturns = ReturnBand(iReturn);
    if (bTwoWay) {
        // A back's sacks and interceptions share the slots of his punt returns.
        DrawLine(r, t >= 3 ? Line{{S::Tackles, 65, 95}, {S::Sacks, 3, 10}, {S::DefINTs, 0, 5}}
                           : Line{{S::Tackles, 55, 75}, {S::Sacks, 2, 7}, {S::DefINTs, 0, 4}});
        // Only kick returns are drawn for a two-way back, in either band, so that the sacks and
        // interceptions just written survive.
        if (eReturns == Returns::Top)
            DrawLine(r, {{S::KRAvg, 25, 35}, {S::KRTDs, 0, 4}});
        else if (eReturns == Returns::Middle)
            DrawLine(r, {{S::KRAvg, 15, 25}, {S::KRTDs, 0, 3}});
    } else if (eReturns == Returns::Top) {
        // A back who plays one way has no defence to protect, so the top band may fill the punt
        // return slots as well.
        DrawLine(r, {{S::PRAvg, 15, 35}, {S::PRTDs, 1, 5}, {S::KRAvg, 25, 35}, {S::KRTDs, 0, 4}});
    } else if (eReturns == Returns::Middle) {
        // The middle band gives a back kick returns only; for a receiver the same band gives punt
        // returns only.
        DrawLine(r, {{S::KRAvg, 15, 25}, {S::KRTDs, 0, 3}});
    }
}

// Draws receiving by tier, then either defence or rushing, then returns. A two-way receiver gets
// pass defence in place of rushing, never both.
void Receiver(clsRecruit& r, int t, bool bTwoWay, std::int16_t iReturn) {
    DrawByStars(r, t, {{S::Receptions, 55, 70}, {S::RecYards, 850, 1200}, {S::TDs, 9, 18}},
                {{S::Receptions, 45, 65}, {S::RecYards, 800, 1000}, {S::TDs, 8, 15}},
                {{S::Receptions, 40, 60}, {S::RecYards, 700, 920}, {S::TDs, 7, 14}},
                {{S::Receptions, 35, 50}, {S::RecYards, 500, 750}, {S::TDs, 3, 9}},
                {{S::Receptions, 20, 40}, {S::RecYards, 350, 500}, {S::TDs, 2, 6}});
    // Only two levels are told apart here, tiers 3 to 5 and tiers 1 and 2, unlike the five rows of
    // the receiving draw.
    if (bTwoWay)
        DrawLine(r, t >= 3 ? Line{{S::PassesDefensed, 8, 13}, {S::DefINTs, 1, 6}}
                           : Line{{S::PassesDefensed, 7, 13}, {S::DefINTs, 0, 4}});
    else
        DrawLine(r, t >= 3 ? Line{{S::RushYards, 200, 400}, {S::RushAve, 4.5, 7.8}}
                           : Line{{S::RushYards, 140, 300}, {S::RushAve, 4.5, 7.8}});
    // Returns come after the defence or rushing draw and apply to one-way and two-way receivers
    // alike.
    const Returns eReturns = ReturnBand(iReturn);
    if (eReturns == Returns::Top)
        DrawLine(r, {{S::PRAvg, 15, 35}, {S::PRTDs, 1, 5}, {S::KRAvg, 25, 35}, {S::KRTDs, 0, 4}});
    else if (eReturns == Returns::Middle)
        DrawLine(r, {{S::PRAvg, 7, 22}, {S::PRTDs, 0, 4}});
}

// Takes no return rating, so a tight end never has return statistics drawn. One who plays one way
// ends with receiving figures alone.
void TightEnd(clsRecruit& r, int t, bool bTwoWay) {
    DrawByStars(r, t, {{S::Receptions, 35, 50}, {S::RecYards, 400, 650}, {S::TDs, 2, 7}},
                {{S::Receptions, 25, 40}, {S::RecYards, 350, 550}, {S::TDs, 2, 6}},
                {{S::Receptions, 17, 33}, {S::RecYards, 300, 400}, {S::TDs, 1, 5}},
                {{S::Receptions, 12, 24}, {S::RecYards, 250, 350}, {S::TDs, 1, 4}},
                {{S::Receptions, 10, 20}, {S::RecYards, 200, 300}, {S::TDs, 0, 3}});
    if (!bTwoWay)
        return;
    // The defence of a two-way tight end has two levels, split between tiers 2 and 3. The forced
    // fumbles that follow use one range for every tier.
    DrawLine(r, t >= 3 ? Line{{S::Tackles, 45, 70}, {S::Sacks, 6, 12}, {S::TackleLoss, 6, 10}, {S::DefINTs, 0, 3}}
                       : Line{{S::Tackles, 30, 50}, {S::Sacks, 4, 10}, {S::TackleLoss, 5, 10}, {S::DefINTs, 0, 2}});
    DrawLine(r, {{S::ForcedFumble, 0, 2}});
}

// Both positions draw the same six statistics, only from different ranges: at tier 5 an end draws
// 60 to 85 tackles and a tackle 50 to 70. Neither a two-way nor a return rating is taken.
void DefensiveLine(clsRecruit& r, int t, bool bEnd) {
    if (bEnd)
        DrawByStars(r, t,
                    {{S::Tackles, 60, 85}, {S::Sacks, 11, 22}, {S::TackleLoss, 10, 20}, {S::DefINTs, 0, 3},
                     {S::ForcedFumble, 1, 5}, {S::DefTDs, 0, 3}},
                    {{S::Tackles, 50, 75}, {S::Sacks, 8, 17}, {S::TackleLoss, 8, 17}, {S::DefINTs, 0, 3},
                     {S::ForcedFumble, 1, 5}, {S::DefTDs, 0, 3}},
                    {{S::Tackles, 45, 70}, {S::Sacks, 6, 15}, {S::TackleLoss, 6, 15}, {S::DefINTs, 0, 2},
                     {S::ForcedFumble, 0, 4}, {S::DefTDs, 0, 2}},
                    {{S::Tackles, 40, 60}, {S::Sacks, 4, 12}, {S::TackleLoss, 4, 12}, {S::DefINTs, 0, 2},
                     {S::ForcedFumble, 0, 3}, {S::DefTDs, 0, 2}},
                    {{S::Tackles, 30, 50}, {S::Sacks, 3, 9}, {S::TackleLoss, 4, 8}, {S::DefINTs, 0, 1},
                     {S::ForcedFumble, 0, 2}, {S::DefTDs, 0, 1}});
    else
        DrawByStars(r, t,
                    {{S::Tackles, 50, 70}, {S::Sacks, 9, 21}, {S::TackleLoss, 12, 23}, {S::DefINTs, 0, 3},
                     {S::ForcedFumble, 1, 6}, {S::DefTDs, 0, 3}},
                    {{S::Tackles, 45, 65}, {S::Sacks, 7, 18}, {S::TackleLoss, 10, 19}, {S::DefINTs, 0, 3},
                     {S::ForcedFumble, 1, 5}, {S::DefTDs, 0, 3}},
                    {{S::Tackles, 40, 60}, {S::Sacks, 5, 13}, {S::TackleLoss, 8, 17}, {S::DefINTs, 0, 2},
                     {S::ForcedFumble, 0, 4}, {S::DefTDs, 0, 2}},
                    {{S::Tackles, 35, 55}, {S::Sacks, 4, 10}, {S::TackleLoss, 6, 14}, {S::DefINTs, 0, 2},
                     {S::ForcedFumble, 0, 3}, {S::DefTDs, 0, 2}},
                    {{S::Tackles, 25, 45}, {S::Sacks, 3, 9}, {S::TackleLoss, 4, 8}, {S::DefINTs, 0, 1},
                     {S::ForcedFumble, 0, 2}, {S::DefTDs, 0, 1}});
}

void Linebacker(clsRecruit& r, int t, bool bTwoWay) {
    // The rows for tiers 2 and 1 have no passes defensed, so this function leaves that statistic
    // untouched for those players.
    DrawByStars(r, t,
                {{S::Tackles, 80, 120}, {S::Sacks, 6, 15}, {S::TackleLoss, 6, 15}, {S::PassesDefensed, 5, 11},
                 {S::DefINTs, 2, 5}, {S::ForcedFumble, 1, 5}, {S::DefTDs, 0, 5}},
                {{S::Tackles, 75, 100}, {S::Sacks, 6, 12}, {S::TackleLoss, 5, 12}, {S::PassesDefensed, 4, 9},
                 {S::DefINTs, 1, 4}, {S::ForcedFumble, 1, 5}, {S::DefTDs, 0, 4}},
                {{S::Tackles, 65, 90}, {S::Sacks, 5, 10}, {S::TackleLoss, 3, 9}, {S::PassesDefensed, 2, 7},
                 {S::DefINTs, 0, 3}, {S::ForcedFumble, 0, 4}, {S::DefTDs, 0, 3}},
                {{S::Tackles, 60, 80}, {S::Sacks, 4, 8}, {S::TackleLoss, 2, 7}, {S::DefINTs, 0, 2},
                 {S::ForcedFumble, 0, 3}, {S::DefTDs, 0, 2}},
                {{S::Tackles, 45, 65}, {S::Sacks, 2, 7}, {S::TackleLoss, 3, 6}, {S::DefINTs, 0, 1},
                 {S::ForcedFumble, 0, 2}, {S::DefTDs, 0, 1}});
    if (!bTwoWay)
        return;
    // A two-way linebacker gets rushing yards and an average but no rushing touchdowns. Tiers 4
    // and 5 share one range, and so do tiers 1 and 2.
    if (t >= 4)
        DrawLine(r, {{S::RushYards, 600, 1100}, {S::RushAve, 3.8, 6.1}});
    else if (t == 3)
        DrawLine(r, {{S::RushYards, 500, 850}, {S::RushAve, 3.5, 5.5}});
    else
        DrawLine(r, {{S::RushYards, 300, 750}, {S::RushAve, 3.5, 5.2}});
}

// Draws defence by tier, then for a two-way player an offensive role, then returns. The coin is
// tested after bCorner, so a safety consumes no random number for it and, when he plays both ways,
// always gets the receiving role.
void DefensiveBack(clsRecruit& r, int t, bool bCorner, bool bTwoWay, std::int16_t iReturn) {
    // The coin is drawn for every corner; it matters only for a two-way player.
    const bool bRusher = bCorner && modRandom::RandomInteger(1, 100) > 50;
    // As with linebackers, tiers 2 and 1 draw no passes defensed.
    DrawByStars(r, t,
                {{S::Tackles, 60, 85}, {S::Sacks, 2, 7}, {S::PassesDefensed, 10, 20}, {S::DefINTs, 4, 9},
                 {S::DefTDs, 0, 6}},
                {{S::Tackles, 55, 80}, {S::Sacks, 2, 6}, {S::PassesDefensed, 9, 17}, {S::DefINTs, 3, 7},
                 {S::DefTDs, 0, 4}},
                {{S::Tackles, 50, 75}, {S::Sacks, 1, 5}, {S::PassesDefensed, 7, 14}, {S::DefINTs, 2, 6},
                 {S::DefTDs, 0, 3}},
                {{S::Tackles, 40, 65}, {S::Sacks, 0, 4}, {S::DefINTs, 1, 4}, {S::DefTDs, 0, 2}},
                {{S::Tackles, 35, 55}, {S::Sacks, 0, 3}, {S::DefINTs, 1, 4}, {S::DefTDs, 0, 1}});
    const Returns eReturns = ReturnBand(iReturn);
    if (bTwoWay) {
        // The coin gives a two-way corner a rushing line on draws 51 to 100 and a receiving line
        // on 1 to 50. He gets one of the two, never both.
        if (bRusher) {
            if (t >= 4)
                DrawLine(r, {{S::RushYards, 750, 1100}, {S::RushAve, 4.5, 6.3}, {S::TDs, 10, 16}});
            else if (t == 3)
                DrawLine(r, {{S::RushYards, 600, 850}, {S::RushAve, 4.5, 5.5}, {S::TDs, 8, 14}});
            else
                DrawLine(r, {{S::RushYards, 400, 750}, {S::RushAve, 3.5, 5.2}, {S::TDs, 6, 11}});
        } else if (t >= 4) {
            DrawLine(r, {{S::Receptions, 45, 65}, {S::RecYards, 800, 1000}, {S::TDs, 8, 12}});
        } else if (t == 3) {
            DrawLine(r, {{S::Receptions, 40, 55}, {S::RecYards, 600, 850}, {S::TDs, 6, 11}});
        } else {
            DrawLine(r, {{S::Receptions, 36, 50}, {S::RecYards, 500, 750}, {S::TDs, 4, 9}});
        }
        // His kick returns would share the slots of his offensive line.
        if (eReturns == Returns::Top)
            DrawLine(r, {{S::PRAvg, 15, 35}, {S::PRTDs, 0, 5}});
        else if (eReturns == Returns::Middle)
            DrawLine(r, {{S::PRAvg, 7, 22}, {S::PRTDs, 0, 3}});
    } else if (eReturns == Returns::Top) {
        // Without an offensive role both kinds of return can be written. Here the middle band also
        // gives both, in lower ranges.
        DrawLine(r, {{S::PRAvg, 15, 35}, {S::PRTDs, 1, 5}, {S::KRAvg, 25, 35}, {S::KRTDs, 0, 4}});
    } else if (eReturns == Returns::Middle) {
        DrawLine(r, {{S::PRAvg, 7, 22}, {S::PRTDs, 0, 4}, {S::KRAvg, 15, 25}, {S::KRTDs, 0, 3}});
    }
}

// Punters draw field goal figures too, and Kicker draws punting figures, so both positions fill
// the same four statistics and can share the reveal and the text.
void Punter(clsRecruit& r, int t) {
    DrawByStars(r, t,
                {{S::PuntAvg, 44, 48}, {S::PuntNET, 38, 43}, {S::FGPercent, 65, 80}, {S::FGLong, 46, 50}},
                {{S::PuntAvg, 42, 46}, {S::PuntNET, 37, 41}, {S::FGPercent, 60, 75}, {S::FGLong, 45, 49}},
                {{S::PuntAvg, 41, 44}, {S::PuntNET, 36, 39}, {S::FGPercent, 60, 70}, {S::FGLong, 45, 47}},
                {{S::PuntAvg, 40, 43}, {S::PuntNET, 35, 38}, {S::FGPercent, 60, 70}, {S::FGLong, 43, 46}},
                {{S::PuntAvg, 39, 42}, {S::PuntNET, 34, 37}, {S::FGPercent, 55, 65}, {S::FGLong, 42, 45}});
}

// Three levels instead of five: tiers 4 and 5, tiers 2 and 3, and tier 1.
void Kicker(clsRecruit& r, int t) {
    if (t >= 4)
        DrawLine(r, {{S::FGPercent, 70, 90}, {S::FGLong, 46, 51}, {S::PuntAvg, 41, 44}, {S::PuntNET, 36, 39}});
    else if (t >= 2)
        DrawLine(r, {{S::FGPercent, 65, 80}, {S::FGLong, 44, 49}, {S::PuntAvg, 40, 43}, {S::PuntNET, 35, 38}});
    else
        DrawLine(r, {{S::FGPercent, 60, 75}, {S::FGLong, 43, 47}, {S::PuntAvg, 39, 42}, {S::PuntNET, 34, 37}});
}

// How much of the final line shows at one step. The shares are percentages of the final value; the
// nudges are hundredths, used only for a quarterback's completion percentage.
struct WeekShare {
    std::int32_t lShareLow, lShareHigh, lNudgeLow, lNudgeHigh;
};
// The share ranges of the three steps do not overlap (30 is below 40, 60 below 65), so a count
// drawn anew at the next step cannot fall below what was shown before. Keep the gaps when changing
// the numbers.
constexpr WeekShare kWeek4{20, 30, 2, 7};
constexpr WeekShare kWeek8{40, 60, 2, 5};
constexpr WeekShare kWeek12{65, 85, 1, 4};

} // namespace

// Turns stars and ratings into a tier and flags, then hands over to the function for the position.
// The position comes from the caller, while the athlete flag comes from the recruit's own iPos.
// Apart from a quarterback's returns, nothing is cleared: a statistic the position does not draw
// keeps its value.
void GenerateHSStats(clsRecruit& oRecruit, const std::string& sPos, std::int16_t iTwoWay, std::int16_t iReturn) {
    const int t = StarTier(oRecruit.GetStars(1));
    // The cut is strict: 75 plays one way, 76 both.
    const bool bTwoWay = iTwoWay > 75;
    const bool bAthlete = oRecruit.iPos == 18;
    // Any position ending in LB counts as a linebacker. The length test before that comparison is
    // needed for one-letter positions such as P and K: size() - 2 would wrap round to a huge
    // offset and compare would throw std::out_of_range.
    if (sPos == "QB")
        Quarterback(oRecruit, t, bAthlete, iReturn);
    else if (sPos == "RB" || sPos == "FB")
        Back(oRecruit, t, sPos == "FB", bTwoWay, iReturn);
    else if (sPos == "WR")
        Receiver(oRecruit, t, bTwoWay, iReturn);
    else if (sPos == "TE")
        TightEnd(oRecruit, t, bTwoWay);
    else if (sPos == "DE" || sPos == "DT")
        DefensiveLine(oRecruit, t, sPos == "DE");
    else if (sPos.size() >= 2 && sPos.compare(sPos.size() - 2, 2, "LB") == 0)
        Linebacker(oRecruit, t, bTwoWay);
    else if (sPos == "CB" || sPos == "FS" || sPos == "SS")
        DefensiveBack(oRecruit, t, sPos == "CB", bTwoWay, iReturn);
    else if (sPos == "P")
        Punter(oRecruit, t);
    else if (sPos == "K")
        Kicker(oRecruit, t);
    // Linemen on offence keep no statistics.
}

// Works in two passes: the first fills the current line slot by slot, the second corrects averages
// and kicking figures, for which a share makes no sense. The corrections must come last, since
// they overwrite what the first pass stored.
void RevealSeasonStats(clsRecruit& oRecruit, std::int16_t iWeek) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(oRecruit.Id);
    const std::string sPos = pPlayer ? pPlayer->GetPos() : std::string();
    // Only weeks 4, 8 and 12 have a share. With any other week the pointer stays null and the
    // slots take the full final values, in week 5 as much as after week 12, so the caller must
    // choose the week with care.
    const WeekShare* pShare = iWeek == 4 ? &kWeek4 : iWeek == 8 ? &kWeek8 : iWeek == 12 ? &kWeek12 : nullptr;
    // The loop works on slot numbers, not on named statistics, because what a slot holds depends
    // on the position.
    for (std::int16_t s = 1; s <= 10; ++s) {
        const double dFinal = oRecruit.GetFinalStats(s);
        // Without a share a quarterback's slot 7 goes through the branch below like the others and
        // takes the final value.
        if (pShare && sPos == "QB" && s == 7) {
            // The completion percentage moves by a few hundredths either way.
            const std::int32_t u = modRandom::RandomInteger(1, 100);
            const std::int32_t c = modRandom::RandomInteger(pShare->lNudgeLow, pShare->lNudgeHigh);
            oRecruit.SetCurrentStats(s, platform::RoundHalfEven(u <= 54 ? dFinal + c / 100.0 : dFinal - c / 100.0));
        } else if (dFinal > 0) {
            // Each slot draws its own share, so the statistics do not advance in step. With 3300
            // final yards, a week 4 share of 25 shows 825. A final value of zero or less leaves
            // the current slot as it was.
            const double dCurrent =
                pShare ? modRandom::RandomInteger(pShare->lShareLow, pShare->lShareHigh) * dFinal / 100 : dFinal;
            oRecruit.SetCurrentStats(s, platform::RoundHalfEven(dCurrent));
        }
    }
    // A share of an average or a kicking length means nothing: those follow the final line.
    if (sPos == "P" || sPos == "K") {
        // Once the season is over the four figures are copied exactly, replacing the rounded
        // copies from the loop.
        if (iWeek > 12) {
            for (const S e : {S::FGPercent, S::FGLong, S::PuntAvg, S::PuntNET})
                oRecruit.SetStat(e, oRecruit.GetStat(e, 0), 1);
            return;
        }
        // An even coin puts the shown percentage 5 to 10 points above or below the final one: 70
        // shows as 75 to 80 or as 60 to 65.
        const double dFG = oRecruit.GetFGPercent(0);
        oRecruit.SetFGPercent(modRandom::RandomInteger(1, 100) <= 50 ? dFG + modRandom::RandomReal(5, 10)
                                                                    : dFG - modRandom::RandomReal(5, 10), 1);
        // The gap to the final length closes with the weeks: 48 shows as 45 in week 4, 46.5 in
        // week 8 and 47 in week 12.
        oRecruit.SetFGLong(oRecruit.GetFGLong(0) - 12.0 / iWeek, 1);
        const double dAvg = oRecruit.GetPuntAvg(0);
        // The punting average and the net each have their own coin. The average swings further
        // upwards, by 2 to 4 against 1 to 2, and the net further downwards.
        oRecruit.SetPuntAvg(modRandom::RandomInteger(1, 100) <= 50 ? dAvg + modRandom::RandomReal(2, 4)
                                                                  : dAvg - modRandom::RandomReal(1, 2), 1);
        const double dNet = oRecruit.GetPuntNET(0);
        oRecruit.SetPuntNET(modRandom::RandomInteger(1, 100) <= 50 ? dNet + modRandom::RandomReal(1, 2)
                                                                  : dNet - modRandom::RandomReal(2, 4), 1);
        // Returning here keeps the tests on rushing and return averages below away from a kicker's
        // slots.
        return;
    }
    // The limits keep counts out: at some positions an average's slot holds a count.
    const double dRushAve = oRecruit.GetRushAve(0);
    const double dPRAvg = oRecruit.GetPRAvg(0);
    const double dKRAvg = oRecruit.GetKRAvg(0);
    // After week 12 each average that passes its limits is written again from the final line,
    // which restores the fraction the loop rounded off.
    if (iWeek > 12) {
        if (dRushAve < 10)
            oRecruit.SetRushAve(dRushAve, 1);
        if (dPRAvg > 0 && dPRAvg < 35)
            oRecruit.SetPRAvg(dPRAvg, 1);
        if (dKRAvg > 0 && dKRAvg < 35)
            oRecruit.SetKRAvg(dKRAvg, 1);
    } else if (dRushAve > 0 && dRushAve < 10) {
        // An average is shown slightly below its final value instead of as a share: a final 5.4
        // appears as 4.2 to 4.9 yards a carry.
        oRecruit.SetRushAve(dRushAve - modRandom::RandomReal(0.5, 1.2), 1);
    } else if (dPRAvg > 0 && dPRAvg < 35) {
        // Return averages are larger, so the gap is wider: a final 20 shows as 16 to 18.
        oRecruit.SetPRAvg(dPRAvg - modRandom::RandomReal(2, 4), 1);
    } else if (dKRAvg > 0 && dKRAvg < 35) {
        oRecruit.SetKRAvg(dKRAvg - modRandom::RandomReal(2, 4), 1);
    }
}

// Shares and nudges are drawn anew on each call, so calling this twice in week 4, 8 or 12 can
// change the line already shown.
void UpdateRecruitSeasonStats(clsRecruit& oRecruit) { RevealSeasonStats(oRecruit, modGlobals::g_oConfig->iWeek); }

// ---------------------------------------------------------------- the stat line

namespace {

std::string N(double d) { return platform::FormatNumber(d); }
std::string F(double d) { return platform::FormatNumber(d, 1); }
// One decimal without a leading zero: 61.4, .5, and .0 for nothing.
std::string P(double d) {
    std::string s = platform::FormatNumber(d, 1);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: 0.5 becomes .5, while 10.5 stays whole. The second test keeps the minus sign, turning
    // -0.5 into -.5.
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return s;
}
// Rounds before formatting, with ties going to the even number: a longest kick of 46.5 shows as
// 46.
std::string W(double d) { return platform::FormatNumber(platform::RoundHalfEven(d)); }

} // namespace

// The final line (argument 0) decides which parts appear and the current line (argument 1)
// supplies the numbers. A two-way player's defence is therefore shown even while its current count
// is still 0.
std::string FormatRecruitStatLine(std::int32_t lPlayerId) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    const auto pRecruit = modGlobals::g_oRecruits->ItemById(lPlayerId);
    // The id must be found in both lists, as the position comes from the player and the statistics
    // from the recruit; otherwise the text is empty.
    if (!pPlayer || !pRecruit)
        return "";
    const clsRecruit& r = *pRecruit;
    const std::int16_t iPos = pPlayer->pos;
    std::string s;
    if (iPos == 1) {
        s = P(r.GetCompPercent(1)) + " %, " + N(r.GetPassingYards(1)) + " yds, " + N(r.GetTDs(1)) + " td, " +
            N(r.GetINTs(1)) + " int, " + N(r.GetRushYards(1)) + " ru yds";
    } else if (iPos == 2 || iPos == 3) {
        s = N(r.GetRushYards(1)) + " ru yds, " + F(r.GetRushAve(1)) + " ypc, " + N(r.GetTDs(1)) + " td";
        // Final tackles above zero mark a back who was given a defensive line.
        if (r.GetTackles(0) > 0)
            s += ", " + N(r.GetTackles(1)) + " tak, " + N(r.GetSacks(1)) + " sck";
    } else if (iPos == 4) {
        s = N(r.GetReceptions(1)) + " rec, " + N(r.GetRecYards(1)) + " rec yds, " + N(r.GetTDs(1)) + " td";
        if (r.GetTackles(0) > 0)
            s += ", " + N(r.GetPassesDefensed(1)) + " pd, " + N(r.GetDefINTs(1)) + " int";
        else
            s += ", " + N(r.GetRushYards(1)) + " ru yds";
    } else if (iPos == 5) {
        s = N(r.GetReceptions(1)) + " rec, " + N(r.GetRecYards(1)) + " rec yds, " + N(r.GetTDs(1)) + " td";
        if (r.GetTackles(0) > 0)
            s += ", " + N(r.GetTackles(1)) + " tak, " + N(r.GetSacks(1)) + " sck";
    } else if (iPos >= 6 && iPos <= 10) {
        // With no tackles in the final line the text is a bare dash, which the length test at the
        // end leaves without a full stop.
        if (r.GetTackles(0) > 0)
            s = N(r.GetTackles(1)) + " tak, " + N(r.GetSacks(1)) + " sck, " + N(r.GetTackleLoss(1)) + " tfl, " +
                N(r.GetForcedFumble(1)) + " ff, " + N(r.GetDefINTs(1)) + " int";
        else
            s = "-";
    } else if (iPos == 11 || iPos == 12) {
        s = N(r.GetTackles(1)) + " tak, " + N(r.GetSacks(1)) + " sck, " + N(r.GetTackleLoss(1)) + " tfl, " +
            N(r.GetDefINTs(1)) + " int";
        if (r.GetRushYards(0) > 0)
            s += ", " + N(r.GetRushYards(1)) + " ru yds, " + F(r.GetRushAve(1)) + " ypc";
    } else if (iPos >= 13 && iPos <= 15) {
        s = N(r.GetTackles(1)) + " tak, " + N(r.GetPassesDefensed(1)) + " pd, " + N(r.GetDefINTs(1)) + " int";
        const double dRushAve = r.GetRushAve(0);
        // Rushing averages drawn for these positions reach 6.3 at most, so the limit of 9 accepts
        // a real average and turns away a larger count held in the same slot.
        if (dRushAve > 0 && dRushAve < 9)
            s += ", " + N(r.GetRushYards(1)) + " ru yds, " + F(r.GetRushAve(1)) + " ypc";
        else if (r.GetPRAvg(0) > 0) {
            // A returner's receiving yards share a slot with his returns: not shown.
        } else if (r.GetReceptions(0) > 0)
            s += ", " + N(r.GetReceptions(1)) + " rec, " + N(r.GetRecYards(1)) + " rec yds";
    } else if (iPos >= 16) {
        // This branch has no upper limit: every position number from 16 up is shown as a kicking
        // line.
        s = F(r.GetFGPercent(1)) + "% FGs, " + W(r.GetFGLong(1)) + " yd LG, " + F(r.GetPuntAvg(1)) + " pu avg, " +
            F(r.GetPuntNET(1)) + " NET";
    }
    // Only real text gets a full stop. The dash stays bare, and so does the empty text of a
    // position number below 1.
    if (s.size() > 3)
        s += ".";
    return s;
}

} // namespace modRecruiting
