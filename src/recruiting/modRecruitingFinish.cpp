// Finishing a new recruit: the measurables and displayed skills scouts see,
// his preferred pitch, his grade at each scouting level and the official one,
// and the ranking of a whole class into stars, ranks and the national list.
#include "recruiting/modRecruiting.h"

#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "common/modRecruitScouting.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/modGlobals.h"
#include "league/modPlayerCreation.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "recruiting/RecruitingBands.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"

#include <algorithm>
#include <array>
#include <vector>

namespace modRecruiting {

namespace {

// The bands every banded measurable shares: up to 30, 31-40, ... 81-90, 91 up.
std::size_t Band(std::int32_t v) {
    // The two ends are handled apart because the formula would go negative for low values and past
    // the last row for high ones. In between, 31 and 40 both give band 1, and 90 gives band 6.
    if (v <= 30) return 0;
    if (v >= 91) return 7;
    return static_cast<std::size_t>((v - 1) / 10 - 2);
}

struct RealRange {
    double dLow, dHigh;
};
struct WholeRange {
    std::int32_t lLow, lHigh;
};
// Times fall as the band rises, since a lower time is faster. Neighbouring ranges overlap, so a
// player one band slower can still draw the better time: 5.16 from band 0 against 5.24 from band
// 1.
constexpr std::array<RealRange, 8> kTime40{
    {{5.15, 5.32}, {5.00, 5.25}, {4.79, 4.95}, {4.64, 4.77}, {4.52, 4.65}, {4.45, 4.57}, {4.38, 4.50}, {4.25, 4.42}}};
constexpr std::array<WholeRange, 8> kBench{
    {{180, 230}, {220, 260}, {250, 300}, {290, 350}, {340, 380}, {380, 420}, {420, 440}, {430, 450}}};
constexpr std::array<RealRange, 8> kVertical{{{22, 27}, {24, 29}, {28, 33}, {31, 35}, {33, 37}, {35, 38}, {36, 40}, {39, 42}}};
constexpr std::array<WholeRange, 8> kSquat{
    {{240, 320}, {310, 380}, {380, 470}, {470, 530}, {530, 580}, {575, 620}, {600, 660}, {650, 750}}};
// These are tenths of the final score; DrawExamScore multiplies the draw by ten, so 85 becomes
// 850.
constexpr std::array<WholeRange, 8> kExamBase{
    {{65, 85}, {80, 90}, {85, 95}, {96, 105}, {100, 112}, {105, 115}, {115, 125}, {120, 135}}};

// The type of the table picks the overload, so weights and exam bases are drawn as whole numbers,
// and times and jumps as real ones.
std::int32_t Draw(const WholeRange& r) { return modRandom::RandomInteger(r.lLow, r.lHigh); }
double Draw(const RealRange& r) { return modRandom::RandomReal(r.dLow, r.dHigh); }

// The scouts' view of one skill: a weak skill (14 or less) looks the same at
// every level, a stronger one carries a fresh error at each.
template <class Setter>
void SetSkillLevels(std::int32_t lBase, Setter set) {
    // A base of 14 is stored five times unchanged, while 15 gets a separate error for each level,
    // so the levels can disagree about the same player.
    for (std::int16_t i = 1; i <= 5; ++i) {
        const std::int32_t v = lBase > 14 ? lBase + modPlayerCreation::GetScoutingError(i, 1) : lBase;
        set(i, static_cast<std::int16_t>(v));
    }
}

// Pitches by roll band, highest band first: each row lists the lowest roll of
// a band and its pitch.
struct PitchBand {
    // The bound is inclusive, and a band reaches up to just under the bound of the row before it.
    std::int32_t lFrom;
    std::int16_t iPitch;
};
using PitchRow = std::array<PitchBand, 5>;
// Pitch 6 comes up on 71 to 100 here, 30 rolls in 100, against 20 in kWinner. The ten rolls move
// to pitch 2 in that row, and the lower bands are the same. The two playing-time rows differ in
// the same way, between pitches 4 and 5.
constexpr PitchRow kWinnerHigh{{{71, 6}, {46, 2}, {31, 5}, {16, 3}, {1, 1}}};
constexpr PitchRow kWinner{{{81, 6}, {46, 2}, {31, 5}, {16, 3}, {1, 1}}};
constexpr PitchRow kTimeHigh{{{71, 4}, {46, 5}, {31, 2}, {16, 3}, {1, 1}}};
constexpr PitchRow kTime{{{81, 4}, {46, 5}, {31, 2}, {16, 3}, {1, 1}}};
constexpr PitchRow kHomeOverTime{{{71, 1}, {51, 6}, {31, 2}, {16, 5}, {1, 3}}};
constexpr PitchRow kHome{{{71, 4}, {51, 3}, {31, 6}, {16, 5}, {1, 1}}};

// The first bound the roll reaches wins, so rows must run from high to low. A roll of 50 in
// kWinner misses 81, reaches 46 and gives pitch 2. The last line covers a roll below 1.
std::int16_t PitchOf(const PitchRow& row, std::int32_t lRoll) {
    for (const PitchBand& b : row)
        if (lRoll >= b.lFrom)
            return b.iPitch;
    return row.back().iPitch;
}

struct PositionModifier {
    const char* sPos;
    double dModifier;
};
// Points added to a recruit's weighted grade, looked up by position name. A position missing here
// is not graded at all, because GetPositionGradeModifier then skips GradeRecruit.
constexpr std::array<PositionModifier, 17> kModifiers{{{"QB", 10},  {"RB", -2},  {"FB", -14}, {"WR", 3},   {"TE", -16},
                                                       {"C", -12},  {"OG", -14}, {"OT", -10}, {"DE", -5},  {"DT", 4},
                                                       {"ILB", -10}, {"OLB", -5}, {"CB", 5},   {"FS", -7},  {"SS", -3},
                                                       {"P", -30},  {"K", -30}}};

} // namespace

namespace bands {

// The grade caps of the two positions whose grades run highest.
double CapGrade(std::int16_t iPos, double dGrade) {
    // A fixed amount comes off above the line; the grade is not clamped to it. For position 4, 300
    // becomes 275, while 280 itself stays. For position 2, 300 becomes 290.
    if (iPos == 4 && dGrade > 280)
        return dGrade - 25;
    if (iPos == 2 && dGrade > 280)
        return dGrade - 10;
    return dGrade;
}

// On a miss it returns false and leaves dModifier as the caller set it.
bool PositionGradeModifier(const std::string& sPos, double& dModifier) {
    for (const PositionModifier& m : kModifiers)
        if (sPos == m.sPos) {
            dModifier = m.dModifier;
            return true;
        }
    return false;
}

// The official list thins out the tackles bunched just below the top.
double ThinOfficialDTGrade(double dOfficial) {
    // In the lower band 75 in 100 lose 4 to 15 points, in the upper one 65 in 100 lose 4 to 6. The
    // bands are exclusive branches, so a 262 cut to 256 is not thinned a second time. Grades
    // between the bands, such as 260, pass unchanged.
    if (dOfficial > 250.78 && dOfficial < 259) {
        if (modRandom::RandomInteger(1, 100) > 25)
            dOfficial -= modRandom::RandomInteger(4, 15);
    } else if (dOfficial > 261.4 && dOfficial < 268) {
        if (modRandom::RandomInteger(1, 100) > 35)
            dOfficial -= modRandom::RandomInteger(4, 6);
    }
    return dOfficial;
}

// The four ranges do not overlap, so the cuts come out in rising order, which StarsOfRank relies
// on. Drawing them makes the size of the star groups vary: 59 to 69 recruits can get five stars.
StarCuts DrawStarCuts() {
    StarCuts c;
    c.c1 = modRandom::RandomInteger(60, 70);
    c.c2 = modRandom::RandomInteger(330, 337);
    c.c3 = modRandom::RandomInteger(1080, 1090);
    c.c4 = modRandom::RandomInteger(1885, 1895);
    return c;
}

// A cut is the first rank of the lower group. With c1 at 65, rank 64 gets five stars and rank 65
// gets four.
double StarsOfRank(std::int32_t r, const StarCuts& c) { return r < c.c1 ? 5 : r < c.c2 ? 4 : r < c.c3 ? 3 : r < c.c4 ? 2 : 1; }

} // namespace bands

using namespace bands;

// ---------------------------------------------------------------- measurables

void Draw40Time(const clsPlayer& oPlayer, clsRecruit& oRecruit) {
    // Potential speed is used, not current. A speed of 75 falls in band 5 and draws between 4.45
    // and 4.57, kept to two decimals.
    oRecruit.dTime40 = platform::RoundTo(Draw(kTime40[Band(oPlayer.PotPlayerAttr().Speed)]), 2);
}

void DrawBenchMax(const clsPlayer& oPlayer, clsRecruit& oRecruit) {
    oRecruit.iBenchMax = static_cast<std::int16_t>(Draw(kBench[Band(oPlayer.PotPlayerAttr().Strength)]));
}

void DrawVertical(const clsPlayer& oPlayer, clsRecruit& oRecruit) {
    const clsPlayerAttr& a = oPlayer.PotPlayerAttr();
    // Agility counts three times as much as jumping. Agility 80 and jumping 60 blend to 75, which
    // is band 5 and a jump of 35 to 38.
    const std::int32_t v = platform::CLng(0.75 * a.Agility + 0.25 * a.Jumping);
    oRecruit.dVert = platform::RoundTo(Draw(kVertical[Band(v)]), 1);
}

void DrawSquat(const clsPlayer& oPlayer, clsRecruit& oRecruit) {
    const clsPlayerAttr& a = oPlayer.PotPlayerAttr();
    // Aggressiveness 50 and strength 70 blend to 20 plus 42, or 62, which is band 4 and a squat of
    // 530 to 580.
    const std::int32_t v = platform::CLng(0.4 * a.Aggressiveness + 0.6 * a.Strength);
    oRecruit.iSquat = static_cast<std::int16_t>(Draw(kSquat[Band(v)]));
}

void DrawExamScore(const clsPlayer& oPlayer, clsRecruit& oRecruit) {
    // The random part is wide enough to cross several bands. Intelligence 50 gives 60 to 100, so
    // the band can be anything from 3 to 7 and the score from 960 to 1350.
    const std::int32_t v = oPlayer.PotPlayerAttr().Intelligence + modRandom::RandomInteger(10, 50);
    std::int32_t lBase = Draw(kExamBase[Band(v)]);
    if (oPlayer.iYear == 3)
        lBase = modRandom::RandomInteger(105, 125); // college course work lifts a transfer's score
    // Scores are multiples of ten. For a player in year 3 the band draw is thrown away and the
    // result lies between 1050 and 1250.
    oRecruit.iExam = static_cast<std::int16_t>(lBase * 10);
}

void DrawGPA(const clsPlayer& oPlayer, clsRecruit& oRecruit) {
    const clsPlayerAttr& a = oPlayer.PlayerAttr();
    // Current attributes are used here, unlike the potential ones behind the other measurables.
    // Work ethic 70 and intelligence 70 give 30, which misses the "below 30" branch and lands in
    // the one starting at 3.0.
    const double d = 0.4 * a.WorkEthic + 0.6 * a.Intelligence - 40;
    // One draw serves whichever branch is taken. The ranges overlap, so a slightly weaker student
    // can still come out ahead, and the highest one tops out at 4.0.
    const double r = platform::Rnd();
    double dGPA;
    if (d <= 20) dGPA = 1.65 + 0.85 * r;
    else if (d < 25) dGPA = 2.1 + 0.55 * r;
    else if (d < 30) dGPA = 2.5 + 0.55 * r;
    else if (d < 35) dGPA = 3.0 + 0.7 * r;
    else dGPA = 3.2 + 0.8 * r;
    // A junior-college player had to keep his grades up to play there.
    if (oPlayer.iYear == 3 && dGPA <= 2.0)
        dGPA = 2.0 + 1.5 * platform::Rnd();
    oRecruit.dGPA = dGPA;
}

void SetRecruitSkillRatings(const clsPlayer& oPlayer, clsRecruit& oRecruit) {
    const clsPlayerSkills& s = oPlayer.PotPlayerSkills();
    // A zero pass block means run block stands alone, so 0 and 40 give 40 and not an average of
    // 20.
    const std::int32_t lBlocking = s.PassBlock != 0 ? platform::CLng((s.PassBlock + s.RunBlock) / 2.0) : s.RunBlock;
    SetSkillLevels(lBlocking, [&](std::int16_t i, std::int16_t v) { oRecruit.SetBlocking(i, v); });
    SetSkillLevels(s.Hands, [&](std::int16_t i, std::int16_t v) { oRecruit.SetCatching(i, v); });
    SetSkillLevels(s.Coverage, [&](std::int16_t i, std::int16_t v) { oRecruit.SetCovering(i, v); });
    SetSkillLevels(s.PointOfAttack, [&](std::int16_t i, std::int16_t v) { oRecruit.SetDefendRun(i, v); });
    // Arm strength makes up half of the passing figure, accuracy and touch a quarter each.
    // Accuracy 60, touch 50 and arm 75 give 55 averaged with 75, which is 65.
    const std::int32_t lPassing =
        platform::CLng(((s.PassAccuracy + s.PassTouch) / 2.0 + oPlayer.PotPlayerAttr().ArmStrength) / 2.0);
    SetSkillLevels(lPassing, [&](std::int16_t i, std::int16_t v) { oRecruit.SetPassing(i, v); });
    SetSkillLevels(s.PassRush, [&](std::int16_t i, std::int16_t v) { oRecruit.SetPassRush(i, v); });
    SetSkillLevels(s.Running, [&](std::int16_t i, std::int16_t v) { oRecruit.SetRunning(i, v); });
    SetSkillLevels(s.Tackling, [&](std::int16_t i, std::int16_t v) { oRecruit.SetTackling(i, v); });
}

// ---------------------------------------------------------------- pitch and grades

std::int16_t ChoosePitch(std::int16_t iPlayWinner, std::int16_t iHometown, std::int16_t iPlayingTime, std::int32_t lRoll) {
    // Hometown has to lead winning by at least 10 to decide the row: with winning at 60, a
    // hometown of 69 is passed over and 70 is taken. When it is passed over, winning must beat
    // playing time outright, so a tie goes to playing time. The roll then picks within the row, so
    // the strongest wish shifts the odds without fixing the pitch.
    const int PW = iPlayWinner, HT = iHometown, PT = iPlayingTime;
    if (HT < PW + 10) {
        if (PW > PT)
            return PitchOf(PW > 70 ? kWinnerHigh : kWinner, lRoll);
        return PitchOf(PT > 70 ? kTimeHigh : kTime, lRoll);
    }
    return PitchOf(HT > PT + 10 ? kHomeOverTime : kHome, lRoll);
}

// Besides finding the modifier, this does the grading itself. For a position name that is not in
// the table, the recruit's grades stay as they were.
void GetPositionGradeModifier(clsPlayer& oPlayer, clsRecruit& oRecruit) {
    if (double dModifier = 0; PositionGradeModifier(oPlayer.GetPos(), dModifier))
        GradeRecruit(oPlayer, oRecruit, dModifier);
}

// Positions 4 and 10 are handled first. Position 10 returns from its own branch and never reaches
// the general rule, while position 4 does when its future overall is 79 or less. Positions 16 and
// up keep their modifier whatever the player's future is.
double AdjustGradeModifier(std::int16_t iPos, double dFutureOverall, double dModifier) {
    const double fo = dFutureOverall;
    if (iPos == 4 && fo > 79)
        return dModifier + (fo > 84 ? 7 : 5);
    if (iPos == 10) {
        if (fo > 72 && fo <= 75)
            return dModifier - 2;
        if (fo > 60 && fo <= 72)
            return dModifier + 1;
        return dModifier;
    }
    // A weak future shrinks the modifier toward zero, which raises the grade where the modifier is
    // negative. For -14, a future of 63 gives -7, and one of 58 gives -3.5, rounded to -4.
    if (iPos < 16 && fo < 66)
        return platform::RoundHalfEven(fo > 60 ? dModifier / 2 : dModifier / 4);
    return dModifier;
}

void GradeRecruit(clsPlayer& oPlayer, clsRecruit& oRecruit, double dModifier) {
    const std::int16_t iPos = oPlayer.pos;
    const double dMod = AdjustGradeModifier(iPos, oPlayer.FutureOverall, dModifier);
    // Future value weighs three times current value. A future of 65, a current value of 50 and a
    // modifier of -14 give 195 + 50 - 14 = 231.
    for (std::int16_t i = 1; i <= 5; ++i)
        oRecruit.SetGrade(i, CapGrade(iPos, 3 * oPlayer.GetFutureValue(i) + oPlayer.GetCurrValue(i) + dMod));
    // The official grade uses the same weights on the averages of levels 2 and 3. Futures of 66
    // and 64 with current values of 50 and 52 give 195 plus 51, before the modifier.
    double dOfficial = 3 * (oPlayer.GetFutureValue(3) + oPlayer.GetFutureValue(2)) / 2 +
                       (oPlayer.GetCurrValue(3) + oPlayer.GetCurrValue(2)) / 2 + dMod;
    // Only the official grade is thinned; the five scouting grades of the same player keep their
    // values.
    if (iPos == 10)
        dOfficial = ThinOfficialDTGrade(dOfficial);
    oRecruit.dGradeDMS = CapGrade(iPos, dOfficial);
}

// The steps draw random numbers as they go, so moving one changes what the later ones get from the
// same random sequence.
void FinishRecruit(clsPlayer& oPlayer, clsRecruit& oRecruit) {
    Draw40Time(oPlayer, oRecruit);
    DrawBenchMax(oPlayer, oRecruit);
    DrawSquat(oPlayer, oRecruit);
    DrawVertical(oPlayer, oRecruit);
    DrawGPA(oPlayer, oRecruit);
    DrawExamScore(oPlayer, oRecruit);
    SetRecruitSkillRatings(oPlayer, oRecruit);
    // The roll must stay within 1 to 100, the span the pitch rows are built for.
    const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
    oRecruit.iPitch = ChoosePitch(oPlayer.PlayWinner, oPlayer.Hometown, oPlayer.PlayingTime, lRoll);
    GetPositionGradeModifier(oPlayer, oRecruit);
    // This has to run before the test below reads iPlayerType. The 40 time must also be drawn by
    // then, or the first draw would overwrite the corrected one.
    SetPlayerType(oPlayer);
    // A speed receiver is timed again when his first time does not show it.
    if (oPlayer.pos == 4 && oPlayer.iPlayerType == 1 && oRecruit.dTime40 > 4.6)
        oRecruit.dTime40 = platform::RoundTo(modRandom::RandomReal(4.45, 4.54), 2);
}

// ---------------------------------------------------------------- rankings

void RankRecruits(std::int16_t iLevel) {
    // Level 6 ranks by the official grade and fills the national list; other values rank by the
    // grade at that scouting level and hand out stars.
    auto& recruits = *modGlobals::g_oRecruits;
    auto& players = *modGlobals::g_oPlayers;
    // Drawn once for the whole run, so that the recruits are held to the same cuts.
    const StarCuts cuts = DrawStarCuts();
    const std::int32_t c1 = cuts.c1;

    // The first recruit of each position may be lifted up to the five-star
    // line, so every position has a name near the top; these do not need it.
    std::array<bool, 19> abSeen{};
    // Marking these positions as seen from the start makes the loop below pass over the lift for
    // them.
    for (const int p : {2, 7, 8, 16, 17})
        abSeen[static_cast<std::size_t>(p)] = true;

    struct Entry {
        std::shared_ptr<clsRecruit> pRecruit;
        std::shared_ptr<clsPlayer> pPlayer;
        double dGrade;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(recruits.Count()));
    for (const auto& pRecruit : recruits) {
        // Recruits left out here take no place in the counts, and their stored ranks are not
        // touched by this run.
        if (pRecruit->iIneligible >= 1000)
            continue;
        // The grade is copied into the entry, so a lift changes the order but not the grade stored
        // on the recruit. The player may be missing, in which case the position counts as 0.
        Entry e{pRecruit, players.ItemById(pRecruit->Id), iLevel == 6 ? pRecruit->dGradeDMS : pRecruit->GetGrade(iLevel)};
        const std::int16_t iPos = e.pPlayer ? e.pPlayer->pos : std::int16_t{0};
        if (iPos >= 0 && iPos <= 18 && !abSeen[static_cast<std::size_t>(iPos)]) {
            // The first recruit is the first in list order, as sorting comes later. The position
            // is marked even when his grade needs no lift, so nobody after him gets one.
            abSeen[static_cast<std::size_t>(iPos)] = true;
            if (c1 > e.dGrade)
                e.dGrade = c1 + modRandom::RandomInteger(1, 12);
        }
        entries.push_back(std::move(e));
    }
    // Highest grade first; equal grades keep list order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.dGrade > b.dGrade; });

    // Clearing first matters when there are fewer recruits than places; otherwise ids from an
    // earlier ranking would stay at the end of the list.
    if (iLevel == 6)
        for (std::int16_t p = 1; p <= clsRecruitList::kRankPlaces; ++p)
            recruits.SetDMSRank(p, 0);

    // Running counts by position, by region and by the two together. Region numbers must stay
    // within 0 to 5 and positions within 0 to 18, or the indexing would run out of bounds.
    std::array<std::int16_t, 19> aiPos{};
    std::array<std::int16_t, 6> aiRegion{};
    std::array<std::array<std::int16_t, 6>, 19> aiPosRegion{};
    std::int32_t r = 0;
    for (const Entry& e : entries) {
        ++r;
        clsRecruit& oRecruit = *e.pRecruit;
        const std::int16_t iPos = e.pPlayer ? e.pPlayer->pos : std::int16_t{0};
        // A position out of range shares slot 0 with recruits who have no player record.
        const auto p = static_cast<std::size_t>(iPos >= 0 && iPos <= 18 ? iPos : 0);
        const auto g = static_cast<std::size_t>(modRecruitScouting::GetRegionOfStateIndex(oRecruit.iState));
        // Counting up before the values are stored makes ranks start at 1. Because entries come in
        // grade order, the count so far is the recruit's rank within that group.
        ++aiPos[p];
        ++aiRegion[g];
        ++aiPosRegion[p][g];
        modGlobalFunctions::YieldIfInputPending();
        // Ranks are stored in 16 bits, so those beyond 32767 are held there instead of wrapping to
        // negative numbers.
        const auto iRank = static_cast<std::int16_t>(std::min<std::int32_t>(r, 32767));
        if (iLevel == 6) {
            if (r <= clsRecruitList::kRankPlaces)
                recruits.SetDMSRank(iRank, oRecruit.Id);
            if (e.pPlayer) {
                // The player carries the official rank as well as the recruit, so both must be
                // written together to agree.
                e.pPlayer->RecruitRank = iRank;
                e.pPlayer->RecruitPosRank = aiPos[p];
            }
            oRecruit.iDMRank = iRank;
            oRecruit.iDMPosition = aiPos[p];
            oRecruit.iDMRegion = aiRegion[g];
            oRecruit.iDMRegPos = aiPosRegion[p][g];
        } else {
            // Stars come from the overall rank and not from the grade, so the same grade can earn
            // different stars in a stronger or weaker class.
            oRecruit.SetStars(iLevel, StarsOfRank(r, cuts));
            oRecruit.SetScoutPosition(iLevel, aiPos[p]);
            oRecruit.SetScoutRank(iLevel, iRank);
            oRecruit.SetScoutRegion(iLevel, aiRegion[g]);
            oRecruit.SetScoutRegPos(iLevel, aiPosRegion[p][g]);
        }
    }
}

} // namespace modRecruiting
