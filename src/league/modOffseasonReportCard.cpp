// The athletic directors' end-of-season report cards: five category grades and
// an overall score for every team, the head coach's strikes, and the season's
// pull on the prestige of each program and of its head coach.
#include "league/modOffseason.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "season/clsRanking.h"
#include "season/modPostseason.h"

#include <algorithm>
#include <array>
#include <vector>

namespace modOffseason {

namespace {

// Grades 1 to 5 stand for A to F.
constexpr std::int16_t A = 1, B = 2, C = 3, D = 4, F = 5;

// A row applies when the value is below its limit; the last row catches the rest.
struct Band {
    // The limit itself falls into the next row: in the poll table an average of 10 scores 90, not
    // 95.
    double dBelow;
    std::int16_t iScore;
    std::int16_t iGrade;
};

constexpr double kRest = 1e300;

// The average of the two poll places.
constexpr std::array<Band, 13> kPollBands{{{2, 100, A},
                                           {10, 95, A},
                                           {13, 90, A},
                                           {18, 85, B},
                                           {22, 80, B},
                                           {26, 75, B},
                                           {32, 70, B},
                                           {40, 65, B},
                                           {50, 55, C},
                                           {70, 45, C},
                                           {80, 40, C},
                                           {100, 35, D},
                                           {kRest, 25, F}}};

// The talent place, as a share of the number of teams.
constexpr std::array<Band, 8> kTalentBands{{{0.15, 100, A},
                                            {0.25, 85, B},
                                            {0.35, 75, B},
                                            {0.45, 65, C},
                                            {0.55, 55, C},
                                            {0.65, 45, D},
                                            {0.80, 35, D},
                                            {kRest, 25, F}}};

// The place of the season's recruiting class.
constexpr std::array<Band, 14> kRecruitBands{{{3, 100, A},
                                              {10, 95, A},
                                              {15, 90, A},
                                              {20, 85, A},
                                              {25, 80, A},
                                              {30, 75, A},
                                              {35, 70, B},
                                              {40, 65, B},
                                              {45, 60, B},
                                              {50, 55, C},
                                              {65, 50, C},
                                              {70, 45, D},
                                              {100, 35, D},
                                              {kRest, 25, F}}};

// Relies on rows in ascending order, since the first match wins. Poll places 12 and 15 average
// 13.5, which is below 18 and gives 85 and a B. dScale turns shares into places: for talent place
// 30 among 120 teams the limits are 18, 30 and 42, and 30 is below only the third, so the score is
// 75. The kRest test comes first and takes the last row without scaling.
template <std::size_t N>
Band FirstBand(const std::array<Band, N>& bands, double dValue, double dScale = 1) {
    for (const Band& b : bands)
        if (b.dBelow >= kRest || dValue < b.dBelow * dScale)
            return b;
    return bands.back();
}

// A prestige above the limit belongs to the tier; tier 10 takes the rest.
constexpr std::array<double, 9> kTierAbove{84, 78, 73, 68, 63, 58, 53, 40, 33};

// A value equal to a limit belongs to the tier below it: 84 is tier 2. A prestige of 70 passes 68
// first and is tier 4.
std::int16_t PrestigeTier(double dPrestige) {
    for (std::size_t i = 0; i < kTierAbove.size(); ++i)
        if (dPrestige > kTierAbove[i])
            return static_cast<std::int16_t>(i + 1);
    return 10;
}

// The blend of old and target prestige: the weight of the old value and of the
// target, by rate of change 1 to 5 and by the old value (above 60, above 48, the rest).
struct Blend {
    double dOld, dTarget;
};
using BlendRow = std::array<Blend, 3>;

constexpr std::array<BlendRow, 5> kTeamBlend{{{{{0.82, 0.18}, {0.82, 0.18}, {0.82, 0.18}}},
                                              {{{0.91, 0.09}, {0.93, 0.08}, {0.94, 0.06}}},
                                              {{{0.88, 0.12}, {0.89, 0.11}, {0.90, 0.10}}},
                                              {{{0.78, 0.22}, {0.78, 0.22}, {0.78, 0.22}}},
                                              {{{0.69, 0.31}, {0.69, 0.31}, {0.69, 0.31}}}}};

constexpr std::array<BlendRow, 5> kCoachBlend{{{{{0.83, 0.17}, {0.82, 0.18}, {0.81, 0.19}}},
                                               {{{0.89, 0.11}, {0.87, 0.13}, {0.86, 0.14}}},
                                               {{{0.85, 0.15}, {0.84, 0.16}, {0.84, 0.16}}},
                                               {{{0.81, 0.19}, {0.80, 0.20}, {0.80, 0.20}}},
                                               {{{0.78, 0.22}, {0.76, 0.24}, {0.76, 0.24}}}}};

std::size_t PrestigeColumn(double d) { return d > 60 ? 0 : d > 48 ? 1 : 2; }

// The new prestige, or the old one when the league holds prestige still (a rate above 5).
double Blended(const std::array<BlendRow, 5>& table, std::int16_t iRate, double dOld, double dTarget) {
    if (iRate > 5)
        return dOld;
    // Rates run from 1 and rows from 0; a rate under 1 is treated as 1.
    const std::size_t iRow = static_cast<std::size_t>(std::max<std::int16_t>(iRate, 1) - 1);
    const Blend& b = table[iRow][PrestigeColumn(dOld)];
    // At rate 3 in the team table, an old value of 70 and a target of 90 give 0.88 * 70 + 0.12 *
    // 90 = 72.4.
    return b.dOld * dOld + b.dTarget * dTarget;
}

// What the athletic director sees of one team's season.
struct Season {
    // Places count from 1. An iDMCS of 0 fails the tests for a place in tiers 1 and 2, and an
    // iConfPlace of 0 means that no standing lists the team. Ranked() covers media places up to
    // 24, so place 25 is already outside.
    std::int16_t iMedia = 0, iDMCS = 0, iWins = 0, iConfPlace = 0;
    double dWinPercent = 0;
    bool bChamp = false, bNatChamp = false, bRivalWon = false, bUpperHalf = false;
    bool Ranked() const { return iMedia < 25; }
};

// Drop subtracts without looking and can leave -1, which GradeTeam raises to 0 afterwards;
// DropIfAny stops at 0 by itself.
enum class eStrike { None, Add, Drop, DropIfAny };

struct Verdict {
    std::int16_t iScore = 0;
    std::int16_t iGrade = 0;
    eStrike eFirst = eStrike::None; // a strike change before the score's own
    eStrike eAfter = eStrike::None;
};

Verdict V(std::int16_t iScore, std::int16_t iGrade, eStrike eAfter = eStrike::None) {
    return {iScore, iGrade, eStrike::None, eAfter};
}

std::int32_t Roll() { return modRandom::RandomInteger(1, 100); }

// The first rule of tiers 7 to 9 for a winning season.
Verdict WinningSeason(const Season& s) {
    // The best title decides the score, and only a team without a title or a ranking falls to 70
    // and a B. The ranking, not the title, is what takes a strike away.
    Verdict v = s.bNatChamp ? V(100, A) : s.bChamp ? V(90, A) : s.Ranked() ? V(80, A) : V(70, B);
    if (s.Ranked())
        v.eFirst = eStrike::Drop;
    return v;
}

// The athletic director's verdict on the season, by prestige tier; a roll is
// drawn only where a rule reaches it.
Verdict Expectations(std::int16_t iTier, const Season& s) {
    const bool champ = s.bChamp, nat = s.bNatChamp, rival = s.bRivalWon;
    // The verdict for a season that meets the highest demand of tiers 1 to 4: 100 for the national
    // champion, otherwise iElse, with an A both ways. bDrop tells whether the place was also good
    // enough to remove a strike.
    const auto top = [&](std::int16_t iElse, bool bDrop, eStrike eKind) {
        Verdict v = nat ? V(100, A) : V(iElse, A);
        if (bDrop)
            v.eFirst = eKind;
        return v;
    };
    const Verdict fail = V(30, F, eStrike::Add);
    // Within a tier the rules run from the best season down and the first that fits returns, so
    // each line may assume that all the earlier ones failed. Changing their order changes the
    // grades, and also which seasons draw a random number.
    switch (iTier) {
    case 1:
        if (s.iDMCS >= 1 && s.iDMCS <= 8)
            return top(95, true, eStrike::DropIfAny);
        if (s.iDMCS >= 9 && s.iDMCS <= 14)
            return champ ? V(90, B) : V(80, B);
        if (s.iDMCS >= 15)
            return champ ? V(75, C) : V(65, D);
        // A team with any place in iDMCS has returned by now, so what is left is judged on its
        // share of wins.
        if (s.dWinPercent > 0.7)
            return champ ? V(65, D) : V(60, D);
        return champ ? V(50, D) : fail;
    case 2:
        // Either place under 13 is enough. With a media place of 5 and an iDMCS of 14, the team
        // scores 90, or 100 as national champion, and loses a strike if it has one.
        if (s.iDMCS > 0 && (s.iMedia < 13 || s.iDMCS < 13))
            return top(90, s.iMedia < 6, eStrike::DropIfAny);
        if (s.iDMCS > 0 && s.iDMCS < 20)
            return champ ? V(85, B) : V(75, B);
        if (s.iDMCS > 0)
            return champ ? V(75, C) : V(65, C);
        if (s.dWinPercent > 0.6)
            return champ ? V(65, C) : V(50, D);
        return champ ? V(55, D) : fail;
    case 3:
        if (s.iMedia < 16)
            return top(90, s.iMedia < 10, eStrike::DropIfAny);
        if (s.iMedia <= 19)
            return champ ? V(80, A) : V(70, B);
        if (s.iMedia <= 24)
            return champ ? V(75, B) : V(65, C);
        if (s.dWinPercent > 0.55)
            return champ ? V(65, C) : V(50, C);
        if (champ)
            return V(60, C);
        // Place 0 passes this test as well, so a team no standing lists gets 50 and a D here
        // rather than the failing verdict.
        return s.iConfPlace < 3 ? V(50, D) : fail;
    case 4:
        if (s.iMedia < 21)
            return top(90, s.iMedia < 13, eStrike::DropIfAny);
        if (s.iMedia <= 24)
            return champ ? V(80, A) : V(70, B);
        if (s.dWinPercent > 0.5)
            return champ ? V(65, B) : V(55, C);
        if (champ)
            return V(65, B);
        if (s.iConfPlace < 3)
            return V(55, C);
        return s.iConfPlace == 3 ? V(50, D) : fail;
    case 5:
        if (s.Ranked()) {
            Verdict v = nat ? V(100, A) : champ ? V(90, A) : V(85, A);
            if (s.iMedia < 15)
                v.eFirst = eStrike::DropIfAny;
            return v;
        }
        if (champ)
            return V(75, B);
        if (s.iWins >= 6)
            return rival ? V(65, B) : V(50, C);
        if (s.iWins == 5) {
            if (!rival)
                return fail;
            // Beating the rival saves the grade but not always the record: a roll of 61 or more
            // still adds a strike.
            return V(45, D, Roll() > 60 ? eStrike::Add : eStrike::None);
        }
        return fail;
    case 6:
        if (s.Ranked()) {
            Verdict v = nat ? V(100, A) : champ ? V(90, A) : V(85, A);
            v.eFirst = eStrike::Drop;
            return v;
        }
        if (champ)
            return V(75, B);
        if (s.iWins >= 6)
            return rival ? V(70, B) : V(60, C);
        // Reached only with fewer than six wins and no conference title, so the place in the
        // conference speaks before the wins are counted.
        if (s.bUpperHalf)
            return rival ? V(60, C) : V(40, D, Roll() > 60 ? eStrike::Add : eStrike::None);
        if (s.iWins == 5)
            return rival ? V(50, C) : V(30, D, eStrike::Add);
        if (s.iWins == 4)
            return rival ? V(30, D, Roll() > 40 ? eStrike::Add : eStrike::None) : fail;
        return fail;
    case 7:
        if (s.iWins >= 6)
            return WinningSeason(s);
        if (champ)
            return V(70, B);
        if (s.bUpperHalf)
            return rival ? V(60, C) : V(50, C);
        if (s.iWins == 5) {
            if (rival)
                return V(50, C);
            return Roll() > 60 ? V(30, D, eStrike::Add) : V(45, D);
        }
        if (s.iWins == 4)
            return rival ? V(45, D) : fail;
        return fail;
    case 8:
    case 9:
        if (s.iWins >= 6)
            return WinningSeason(s);
        if (champ)
            return V(70, B);
        if (s.iWins == 5)
            return rival ? V(60, B) : V(50, C);
        if (s.iWins == 4) {
            if (rival)
                return V(50, C);
            // Four wins without beating the rival are a gamble in both tiers. In tier 8 a roll
            // above 60 brings 30, an F and a strike; in tier 9 it takes a roll above 80, and the
            // grade is then a D. Otherwise both give 45 and no strike.
            if (iTier == 8)
                return Roll() > 60 ? fail : V(45, D);
            return Roll() > 80 ? V(30, D, eStrike::Add) : V(45, D);
        }
        if (s.iWins == 3 && rival)
            return Roll() > 60 ? fail : V(45, D);
        return fail;
    default:
        // In the lowest tier five wins earn what tiers 7 to 9 give for six.
        if (s.iWins >= 5) {
            Verdict v = nat ? V(100, A) : champ ? V(90, A) : s.Ranked() ? V(85, A) : V(70, B);
            if (s.Ranked())
                v.eFirst = eStrike::Drop;
            return v;
        }
        if (champ)
            return V(80, B);
        if (s.iWins == 4)
            return rival ? V(60, B) : V(50, C);
        if (s.iWins == 3) {
            if (rival)
                return V(50, C);
            return Roll() > 55 ? fail : V(45, D);
        }
        // Two wins or fewer are left at this point.
        if (rival)
            return V(50, D, Roll() > 50 ? eStrike::Add : eStrike::None);
        return V(40, F, Roll() > 35 ? eStrike::Add : eStrike::None);
    }
}

void ApplyStrike(std::int16_t& iStrikes, eStrike e) {
    switch (e) {
    case eStrike::Add: ++iStrikes; break;
    case eStrike::Drop: --iStrikes; break;
    case eStrike::DropIfAny:
        if (iStrikes > 0)
            --iStrikes;
        break;
    case eStrike::None: break;
    }
}

// The gap is the season's target minus the old prestige, so a positive one means the program did
// better than its name. The limits are inclusive: -6 is a D, -5 to 4 a C, 5 a B and 10 an A.
std::int16_t TrendGrade(std::int16_t iGap) {
    if (iGap <= -16)
        return F;
    if (iGap <= -6)
        return D;
    if (iGap <= 4)
        return C;
    if (iGap <= 9)
        return B;
    return A;
}

// Every team's place in its conference's final standings; 0 for a team no
// standing lists.
std::array<std::int16_t, modGlobals::kTeamSlots> ConferencePlaces() {
    std::array<std::int16_t, modGlobals::kTeamSlots> aiPlace{};
    for (const auto& pConf : *modGlobals::g_oConferences) {
        std::vector<std::int16_t> aiTeams;
        const std::int16_t n = modPostseason::GetConferenceStandings(pConf->Id, aiTeams, 0);
        // The smaller of the two counts keeps m inside the list that was returned, whose places
        // are read from slot 1.
        const std::int16_t iTotal = std::min<std::int16_t>(pConf->GetTotalTeams(), n);
        for (std::int16_t m = 1; m <= iTotal; ++m) {
            const std::int16_t iTeam = aiTeams[static_cast<std::size_t>(m)];
            if (iTeam >= 1 && static_cast<std::size_t>(iTeam) < aiPlace.size())
                aiPlace[static_cast<std::size_t>(iTeam)] = m;
        }
    }
    return aiPlace;
}

// Fills the team's report card, then lets the scores act on its strikes, its prestige and its head
// coach. The steps depend on each other: polls, recruiting and expectations must be final,
// postseason corrections included, before the prestige target and the overall score are worked out
// from them. Grade slots 1 to 5 hold letters, slot 6 the overall score.
void GradeTeam(clsTeam& oTeam, std::int16_t iPlace, std::int16_t nTeams) {
    const auto& config = *modGlobals::g_oConfig;
    // A team the rankings never listed is graded as if it came last everywhere.
    clsRanking oLast;
    oLast.MediaPollRank = oLast.CoachPollRank = oLast.TalentRank = oLast.RecruitRank = nTeams;
    const auto pRank = modGlobals::g_oRankings->ItemById(oTeam.Id);
    const clsRanking& r = pRank ? *pRank : oLast;
    const auto pStanding = oTeam.TeamStanding();
    ReportCardScores& card = modGlobals::g_aReportCards[static_cast<std::size_t>(oTeam.Id)];

    // Polls, talent and the recruiting class.
    const Band polls = FirstBand(kPollBands, (r.MediaPollRank + r.CoachPollRank) / 2.0);
    card.iPolls = polls.iScore;
    oTeam.SetGrades(1, polls.iGrade);
    const Band talent = FirstBand(kTalentBands, r.TalentRank, nTeams);
    card.iTalent = talent.iScore;
    oTeam.SetGrades(2, talent.iGrade);
    const Band recruit = FirstBand(kRecruitBands, r.RecruitRank);
    card.iRecruiting = recruit.iScore;
    oTeam.SetGrades(3, recruit.iGrade);

    // Expectations and strikes.
    Season s;
    s.iMedia = r.MediaPollRank;
    s.iDMCS = r.DMCSRank;
    s.dWinPercent = r.WinPercent;
    s.iWins = pStanding->TotalWins;
    s.bChamp = pStanding->iConfChamp == 1;
    s.bNatChamp = pStanding->iNatChamp == 1;
    s.iConfPlace = iPlace;
    const auto pConf = modGlobals::g_oConferences->ItemById(oTeam.iConference);
    // The half is strict: among 12 teams places 1 to 5 count as upper and place 6 does not. A team
    // without a place gets the benefit of the doubt.
    s.bUpperHalf = iPlace == 0 || (pConf && iPlace < pConf->GetTotalTeams() / 2.0);
    s.bRivalWon = GetRivalryResult(oTeam.Id) == 1;
    // The old prestige is kept because oTeam.dPrestige is overwritten further down, while the
    // tier, the gap and the limits on the change are all measured from this value.
    const double dPrestige = oTeam.dPrestige;
    const Verdict v = Expectations(PrestigeTier(dPrestige), s);
    ApplyStrike(oTeam.iStrikes, v.eFirst);
    ApplyStrike(oTeam.iStrikes, v.eAfter);
    card.iExpectations = v.iScore;
    oTeam.SetGrades(4, v.iGrade);

    // The postseason overrules.
    if (s.bNatChamp) {
        // A national title settles polls and expectations alike, whatever the tables and the tier
        // said.
        card.iExpectations = 100;
        oTeam.SetGrades(4, A);
        card.iPolls = 100;
        oTeam.SetGrades(1, A);
    } else if (config.iPostseason == 1) {
        if (pStanding->PostseasonWins == 3) {
            card.iExpectations = 90;
            oTeam.SetGrades(4, A);
            card.iPolls = 85;
            oTeam.SetGrades(1, A);
        } else if (pStanding->PostseasonWins == 2) {
            // Two postseason wins only set a floor: an expectation score of 65 becomes 75 and one
            // of 80 stays. Larger grade numbers are worse, so anything short of an A is set to B
            // and an A is kept.
            card.iExpectations = std::max<std::int16_t>(card.iExpectations, 75);
            if (oTeam.GetGrades(4) > A)
                oTeam.SetGrades(4, B);
            card.iPolls = std::max<std::int16_t>(card.iPolls, 75);
            if (oTeam.GetGrades(1) > A)
                oTeam.SetGrades(1, B);
        }
    }
    // Applied after both strike changes, so a Drop on a team without strikes ends at 0 and not at
    // -1.
    oTeam.iStrikes = std::max<std::int16_t>(oTeam.iStrikes, 0);

    // The program's prestige moves toward what the season showed.
    const double dTarget = 0.87 * card.iPolls + 0.15 * card.iRecruiting;
    // A poll score of 80 and a recruiting score of 70 make a target of 69.6 + 10.5 = 80.1; against
    // an old prestige of 74 the gap is 6, which TrendGrade turns into a B.
    card.iPrestigeGap = platform::CInt(dTarget - dPrestige);
    double dNew = Blended(kTeamBlend, config.iPrestigeChange, dPrestige, dTarget);
    // The fastest rate is held to 7 points a season. From 40 with a target of 100 the blend gives
    // 27.6 + 31 = 58.6, which is cut to 47.
    if (config.iPrestigeChange == 5)
        dNew = std::clamp(dNew, dPrestige - 7, dPrestige + 7);
    oTeam.dPrestige = dNew;

    card.iFans = oTeam.iFanInterest;
    oTeam.SetGrades(5, TrendGrade(card.iPrestigeGap));

    const double dOverall = 0.32 * card.iPolls + 0.05 * card.iTalent + 0.05 * card.iFans +
                            0.15 * card.iRecruiting + 0.47 * card.iExpectations;
    // The weights add up to 1.04, so a team with 100 in every category would reach 104 without
    // this cap.
    card.iOverall = std::min<std::int16_t>(platform::CInt(dOverall), 100);
    oTeam.SetGrades(6, card.iOverall);

    // The head coach's name rises and falls with it; a vacant post has nobody to move.
    const auto pCoach = modGlobals::g_oCoaches->ItemById(oTeam.HeadCoach);
    if (!pCoach)
        return;
    const double q = pCoach->dPrestige;
    // The lower the coach's own prestige, the more meeting expectations counts and the less
    // recruiting does. A coach at 55 with 70 for expectations, 80 for polls and 70 for recruiting
    // has a target of 35 + 24 + 14 = 73; at rate 3 he moves to 0.84 * 55 + 0.16 * 73 = 57.88.
    const double c = q > 60   ? 0.4 * card.iExpectations + 0.4 * card.iPolls + 0.22 * card.iRecruiting
                     : q > 48 ? 0.5 * card.iExpectations + 0.3 * card.iPolls + 0.2 * card.iRecruiting
                              : 0.55 * card.iExpectations + 0.3 * card.iPolls + 0.15 * card.iRecruiting;
    pCoach->dPrestige = Blended(kCoachBlend, config.iPrestigeChange, q, c);
}

} // namespace

// Answers 1 only for a win over the rival. A loss, a tie, an unknown team and a season without
// that game all give 0, so callers cannot tell them apart. The earliest scheduled meeting in weeks
// 1 to 15 decides, and a later one is not looked at.
std::int16_t GetRivalryResult(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return 0;
    for (std::int16_t iWeek = 1; iWeek <= 15; ++iWeek) {
        const std::int32_t lGame = pTeam->GetGame(iWeek);
        const auto pGame = lGame != 0 ? modGlobals::g_oWeekSchedule[iWeek].ItemById(lGame) : nullptr;
        if (!pGame)
            continue;
        if (pGame->AwayId == iTeam && pGame->HomeId == pTeam->iRival)
            return pGame->GetTotalAwayScore() > pGame->GetTotalHomeScore() ? 1 : 0;
        // Here the rival is the visitor and the team plays at home, so the scores are compared the
        // other way round.
        if (pGame->AwayId != iTeam && pGame->AwayId == pTeam->iRival)
            return pGame->GetTotalHomeScore() > pGame->GetTotalAwayScore() ? 1 : 0;
    }
    return 0;
}

void GradeReportCards() {
    modGlobals::g_aReportCards.fill(ReportCardScores{});
    // The places are worked out once, before GradeTeam starts to change any team's prestige.
    const auto aiPlace = ConferencePlaces();
    const auto nTeams = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    // The id indexes both the places and the report cards, so a team whose id lies outside the
    // slots is left ungraded.
    for (const auto& pTeam : *modGlobals::g_oTeams)
        if (pTeam->Id >= 1 && static_cast<std::size_t>(pTeam->Id) < aiPlace.size())
            GradeTeam(*pTeam, aiPlace[static_cast<std::size_t>(pTeam->Id)], nTeams);
}

} // namespace modOffseason
