/*
 * Makes coaches by weighted chance and gives head coaches their playbooks. CreateCoach turns team
 * prestige into a quality roll, the roll into a tier, and the tier into a row of the constant
 * tables from which grades, ratings and salary are drawn. CreateTeamStaff calls it once per job,
 * and CreateCoachPlaybooks can also be called alone for a coach who already exists. New ids come
 * from counters in the shared league configuration, and finished coaches and books go into the
 * global lists.
 */
#include "staff/modStaff.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace modStaff {

namespace {

// Makes sure the coach's full playbook of one side exists and serves iTeam. A
// new one takes the league's next id and gets one book per play type (or
// focus) in aTypes, each holding every catalogue play of its type at 0 %, in
// catalogue order; plays of any other type (kicks, returns) go nowhere.
template <class Full, class Book, class FullList, class Catalogue, std::size_t N>
void EnsureBooks(FullList& list, const Catalogue& catalogue, std::int16_t& iCoachBook, std::int16_t& iLeagueCounter,
                 std::int32_t lCoach, std::int16_t iTeam,
                 const std::array<std::pair<void (Full::*)(std::shared_ptr<Book>), std::int16_t>, N>& aBooks) {
    // The list is keyed by the book id as text. A book that is found only changes its team, so its
    // percentages survive a move.
    if (const auto pFull = list.Item(std::to_string(iCoachBook))) {
        pFull->iTeam = iTeam;
        return;
    }
    // The counter is raised before use, so it always holds the last id given out. Both it and
    // iCoachBook are references, so the new id lands in the configuration and in the coach.
    const std::int16_t k = ++iLeagueCounter;
    auto pFull = std::make_shared<Full>();
    pFull->lCoach = lCoach;
    pFull->Id = k;
    pFull->iTeam = iTeam;
    iCoachBook = k;
    std::array<std::shared_ptr<Book>, N> apBooks;
    for (std::size_t i = 0; i < N; ++i) {
        // The books of one side carry the same id as their full playbook and are told apart by
        // iType.
        apBooks[i] = std::make_shared<Book>();
        apBooks[i]->Id = k;
        apBooks[i]->iType = aBooks[i].second;
        ((*pFull).*(aBooks[i].first))(apBooks[i]);
    }
    // The entries of all the coach's books are made in one allocation that
    // each shares: every coach has one per play, tens of thousands in a league.
    std::size_t nEntries = 0;
    // This pass only counts, so that the shared block and each book's reserve get their exact
    // size. Its type test must stay the same as in the filling pass below, or iEntry could run
    // past nEntries.
    std::array<std::size_t, N> anBook{};
    for (const auto& pPlay : catalogue)
        for (std::size_t i = 0; i < N; ++i)
            if (apBooks[i]->iType == pPlay->PlayType) {
                ++anBook[i];
                ++nEntries;
            }
    for (std::size_t i = 0; i < N; ++i)
        apBooks[i]->Reserve(anBook[i]);
    const auto pEntries = std::make_shared<clsPlayBookEntry[]>(nEntries);
    std::size_t iEntry = 0;
    for (const auto& pPlay : catalogue)
        for (const auto& pBook : apBooks)
            if (pBook->iType == pPlay->PlayType) {
                clsPlayBookEntry& e = pEntries[iEntry++];
                e.Id = pPlay->Id;
                e.iPercent = 0;
                // This pointer refers to one entry but shares ownership of the whole block, so the
                // block lives until the last entry pointer is gone.
                pBook->Add(std::shared_ptr<clsPlayBookEntry>(pEntries, &e));
            }
    for (const auto& pBook : apBooks)
        pBook->SortPlaybook();
    // The playbook joins the list only once its books are filled and sorted.
    list.Add(pFull);
}

} // namespace

// The coach must already have his id, since new books store it as their owner. Each side is
// handled on its own, so a coach with only one valid book gets just the other.
void CreateCoachPlaybooks(clsCoach& oCoach, std::int16_t iTeam) {
    clsConfig& config = *modGlobals::g_oConfig;
    using Off = ClsOffFullPlaybook;
    EnsureBooks<Off, ClsOffPlaybook>(*modGlobals::g_oOffPlaybooks, *modGlobals::g_oOffPlays, oCoach.iOffPlayBook,
                                     config.iOffPlayBooks, oCoach.Id, iTeam,
                                     std::array<std::pair<void (Off::*)(std::shared_ptr<ClsOffPlaybook>), std::int16_t>, 5>{
                                         {{&Off::SetIRPlaybook, 1},
                                          {&Off::SetORPlaybook, 2},
                                          {&Off::SetSPPlaybook, 3},
                                          {&Off::SetMPPlaybook, 4},
                                          {&Off::SetLPPlaybook, 5}}});
    using Def = ClsDefFullPlayBook;
    // The numbers are the play types each book collects, and they do not follow the order of the
    // setters: type 2 goes to normal, 3 to pass and 1 to run.
    EnsureBooks<Def, clsDefPlaybook>(*modGlobals::g_oDefPlaybooks, *modGlobals::g_oDefPlays, oCoach.iDefPlayBook,
                                     config.iDefPlayBooks, oCoach.Id, iTeam,
                                     std::array<std::pair<void (Def::*)(std::shared_ptr<clsDefPlaybook>), std::int16_t>, 3>{
                                         {{&Def::SetNormalPlaybook, 2}, {&Def::SetPassPlaybook, 3}, {&Def::SetRunPlaybook, 1}}});
}

// --- Coaches ---

namespace {

struct Range {
    std::int32_t lLow, lHigh;
};

// A development rating drawn by the scouting grade just drawn for the same
// group: grade iFirst from the first range, iSecond from the second (0 when
// the row has no such grade), any other grade from the last.
struct DevRule {
    std::int16_t iFirst;
    Range first;
    std::int16_t iSecond;
    Range second;
    Range other;
};

// All three ranges are the same, so the grade has no effect on the rating.
constexpr DevRule Flat(Range r) { return {0, r, 0, r, r}; }

struct SalaryBands {
    Range low, high; // low: prestige 50 or less; high: above 50
};

// Scouting grades run opposite to ratings: better tiers draw lower grades, and a lower grade leads
// to an equal or better development range. In tier 3 a quarterback grade of 2 gives 50 to 90, 3
// gives 50 to 80 and 4 gives 45 to 75.
struct OffenceTier {
    Range gradeQBOL, gradeRBWR;
    DevRule devQB, devRB, devWR, devOL;
    Range gameplan, motivation;
    SalaryBands salary;
};

struct DefenceTier {
    Range grade; // DL, LB and DB
    DevRule devDL, devLB, devDB;
    Range gameplan, motivation;
    SalaryBands salary;
};

struct SpecialTeamsTier {
    Range grade;
    DevRule dev;
    Range gameplan, motivation;
    SalaryBands salary;
};

// Rows are tiers 1 to 5; a tier outside 2 to 5 is rated as tier 1.
constexpr std::array<OffenceTier, 5> kOffence = {{
    {{3, 5}, {4, 5}, Flat({45, 50}), Flat({45, 50}), Flat({45, 50}), Flat({45, 50}), {30, 60}, {30, 70},
     {{300000, 400000}, {300000, 400000}}},
    {{2, 5}, {3, 5}, {3, {45, 75}, 0, {}, {45, 55}}, {3, {45, 75}, 0, {}, {45, 55}}, {3, {45, 75}, 0, {}, {45, 55}},
     {3, {45, 75}, 0, {}, {45, 55}}, {40, 70}, {30, 80}, {{300000, 400000}, {350000, 450000}}},
    {{2, 4}, {2, 4}, {2, {50, 90}, 3, {50, 80}, {45, 75}}, {2, {55, 90}, 3, {50, 80}, {45, 75}},
     {2, {55, 95}, 3, {50, 80}, {45, 75}}, {2, {55, 95}, 3, {50, 80}, {45, 75}}, {50, 80}, {40, 80},
     {{350000, 500000}, {400000, 550000}}},
    {{1, 4}, {1, 4}, {1, {65, 100}, 2, {60, 95}, {50, 80}}, {1, {65, 100}, 2, {55, 95}, {50, 80}},
     {1, {65, 100}, 2, {55, 95}, {50, 80}}, {1, {65, 100}, 2, {55, 95}, {50, 80}}, {60, 90}, {50, 90},
     {{400000, 500000}, {450000, 640000}}},
    {{1, 3}, {1, 3}, {1, {75, 100}, 2, {60, 100}, {55, 90}}, {1, {70, 100}, 2, {60, 95}, {50, 90}},
     {1, {65, 100}, 2, {55, 95}, {50, 90}}, {1, {70, 100}, 2, {60, 100}, {55, 90}}, {75, 100}, {60, 100},
     {{450000, 550000}, {500000, 700000}}},
}};

constexpr std::array<DefenceTier, 5> kDefence = {{
    {{4, 5}, Flat({45, 50}), Flat({45, 50}), Flat({45, 50}), {30, 60}, {30, 70}, {{300000, 400000}, {300000, 400000}}},
    {{3, 5}, {3, {45, 75}, 0, {}, {45, 55}}, {3, {45, 75}, 0, {}, {45, 55}}, {3, {45, 75}, 0, {}, {45, 55}}, {40, 70},
     {30, 80}, {{300000, 400000}, {350000, 450000}}},
    {{2, 4}, {2, {55, 90}, 3, {50, 80}, {45, 75}}, {2, {55, 90}, 3, {50, 80}, {45, 75}},
     {2, {55, 90}, 3, {50, 80}, {45, 75}}, {50, 80}, {40, 80}, {{350000, 500000}, {400000, 550000}}},
    {{1, 4}, {1, {65, 100}, 2, {55, 95}, {50, 80}}, {1, {65, 100}, 2, {55, 95}, {50, 80}},
     {1, {65, 100}, 2, {55, 95}, {50, 80}}, {60, 90}, {50, 90}, {{400000, 500000}, {450000, 640000}}},
    {{1, 3}, {1, {75, 100}, 2, {60, 100}, {55, 90}}, {1, {70, 100}, 2, {60, 95}, {55, 90}},
     {1, {65, 100}, 2, {55, 95}, {55, 90}}, {75, 100}, {60, 100}, {{450000, 550000}, {500000, 700000}}},
}};

// No row here names a second grade, so a coach gets either the range of his tier's best grade or
// the last one.
constexpr std::array<SpecialTeamsTier, 5> kSpecialTeams = {{
    {{4, 5}, Flat({45, 55}), {30, 60}, {30, 65}, {{100000, 150000}, {100000, 150000}}},
    {{3, 5}, {3, {55, 75}, 0, {}, {45, 65}}, {40, 70}, {40, 75}, {{100000, 150000}, {125000, 175000}}},
    {{3, 4}, {3, {55, 80}, 0, {}, {45, 75}}, {50, 80}, {50, 85}, {{125000, 175000}, {150000, 225000}}},
    {{2, 3}, {2, {60, 90}, 0, {}, {55, 80}}, {60, 90}, {60, 95}, {{150000, 200000}, {200000, 250000}}},
    {{1, 2}, {1, {75, 100}, 0, {}, {60, 100}}, {75, 100}, {70, 100}, {{175000, 225000}, {250000, 300000}}},
}};

// A head coach's own salary by tier (3 to 5); tiers 1 and 2 keep the
// coordinator's.
constexpr std::array<SalaryBands, 3> kHeadCoachSalary = {{
    {{500000, 700000}, {700000, 900000}},
    {{700000, 900000}, {1100000, 1700000}},
    {{900000, 1200000}, {1500000, 2100000}},
}};

// The quality roll by the team's prestige: the first row the prestige is above.
struct QualityBand {
    double dAbove;
    Range roll;
};
// Rows must stay in falling order because the first match wins. Prestige 60 is above 59 and rolls
// 1 to 85, while exactly 59 falls to the next row and rolls 1 to 75. The last bound is low enough
// to catch the rest.
constexpr std::array<QualityBand, 5> kQualityRoll = {{
    {79, {20, 100}}, {59, {1, 85}}, {49, {1, 75}}, {39, {1, 60}}, {-1e300, {1, 40}}}};

// The tier the quality roll gives (the first row the roll is above) and the
// age range of that tier.
struct TierBand {
    std::int32_t lAbove;
    std::int16_t iTier;
    Range age;
};
// The bounds are exclusive: a roll of 81 gives tier 5, but 80 gives tier 4 with an age of 33 to
// 58.
constexpr std::array<TierBand, 5> kTierByRoll = {{
    {80, 5, {35, 55}}, {60, 4, {33, 58}}, {40, 3, {31, 50}}, {20, 2, {30, 45}}, {-2147483647, 1, {28, 43}}}};
constexpr Range kFixedTierAge{29, 45};
// The lowest roll, 50, is already above 40, so a head coach with a drawn tier is never below tier
// 3.
constexpr Range kHeadCoachRoll{50, 100};

// Scheme preferences: the first row whose roll the preference roll reaches.
struct Preference {
    std::int32_t lFrom;
    std::int16_t iStyle;
};
// The gaps between rows are the odds on a roll of 1 to 100: style 5 has 25 of them, styles 1 and 2
// have 20 each, 3 and 4 have 15 each, and 6 has 5.
constexpr std::array<Preference, 6> kOffencePreference = {{{76, 5}, {56, 1}, {36, 2}, {21, 3}, {6, 4}, {1, 6}}};
constexpr std::array<Preference, 7> kDefencePreference = {
    {{76, 1}, {56, 2}, {41, 6}, {26, 7}, {16, 4}, {6, 5}, {1, 3}}};

std::int32_t Draw(Range r) { return modRandom::RandomInteger(r.lLow, r.lHigh); }
std::int16_t Draw16(Range r) { return static_cast<std::int16_t>(Draw(r)); }
// The grade has to be drawn before this call. The test for 0 keeps an unused second rule, whose
// range is empty, from being matched.
std::int16_t DrawDev(const DevRule& rule, std::int16_t iGrade) {
    if (iGrade == rule.iFirst)
        return Draw16(rule.first);
    if (rule.iSecond != 0 && iGrade == rule.iSecond)
        return Draw16(rule.second);
    return Draw16(rule.other);
}
std::int32_t DrawSalary(const SalaryBands& bands, bool bHighBand) {
    const Range r = bHighBand ? bands.high : bands.low;
    return modRandom::RandomRounded25000(r.lLow, r.lHigh);
}
// Tier 5 maps to row 4 and tier 2 to row 1; 0, 1 or 6 all map to row 0, so the index stays inside
// the tables.
std::size_t TierRow(std::int16_t iTier) { return iTier >= 2 && iTier <= 5 ? static_cast<std::size_t>(iTier - 1) : 0; }

template <std::size_t N>
std::int16_t PreferenceFor(const std::array<Preference, N>& table, std::int32_t lRoll) {
    for (const Preference& p : table)
        if (lRoll >= p.lFrom)
            return p.iStyle;
    // Reached only by a roll below the last row's bound, which a roll of 1 to 100 never is.
    return table.back().iStyle;
}

// Grades come first because each development rating depends on the grade of its own group. The
// salary set here is a coordinator's, and CreateCoach may replace it for a head coach.
void RateOffence(clsCoach& c, std::int16_t iTier, bool bHighBand) {
    const OffenceTier& t = kOffence[TierRow(iTier)];
    c.ScoutQB = Draw16(t.gradeQBOL);
    c.ScoutRB = Draw16(t.gradeRBWR);
    c.ScoutWR = Draw16(t.gradeRBWR);
    c.ScoutOL = Draw16(t.gradeQBOL);
    c.DevQB = DrawDev(t.devQB, c.ScoutQB);
    c.DevRB = DrawDev(t.devRB, c.ScoutRB);
    c.DevWR = DrawDev(t.devWR, c.ScoutWR);
    c.DevOL = DrawDev(t.devOL, c.ScoutOL);
    c.OffGameplan = Draw16(t.gameplan);
    c.Motivation = Draw16(t.motivation);
    c.Salary = DrawSalary(t.salary, bHighBand);
}

// The three groups share one grade range but are drawn separately, so a coach can be strong in one
// and weak in another.
void RateDefence(clsCoach& c, std::int16_t iTier, bool bHighBand) {
    const DefenceTier& t = kDefence[TierRow(iTier)];
    c.ScoutDL = Draw16(t.grade);
    c.ScoutLB = Draw16(t.grade);
    c.ScoutDB = Draw16(t.grade);
    c.DevDL = DrawDev(t.devDL, c.ScoutDL);
    c.DevLB = DrawDev(t.devLB, c.ScoutLB);
    c.DevDB = DrawDev(t.devDB, c.ScoutDB);
    c.DefGameplan = Draw16(t.gameplan);
    c.Motivation = Draw16(t.motivation);
    c.Salary = DrawSalary(t.salary, bHighBand);
}

void RateSpecialTeams(clsCoach& c, std::int16_t iTier, bool bHighBand) {
    const SpecialTeamsTier& t = kSpecialTeams[TierRow(iTier)];
    c.ScoutST = Draw16(t.grade);
    c.DevST = DrawDev(t.dev, c.ScoutST);
    c.STGameplan = Draw16(t.gameplan);
    c.Motivation = Draw16(t.motivation);
    c.Salary = DrawSalary(t.salary, bHighBand);
}

// The pool must not be empty, which CreateCoach checks beforehand. The draw counts from 1, so a
// pool of 3 draws 1 to 3 and reads index 0 to 2.
template <class Pool>
auto DrawFrom(const Pool& pool) {
    return pool[static_cast<std::size_t>(modRandom::RandomInteger(1, static_cast<std::int32_t>(pool.size())) - 1)];
}

} // namespace

void CreateTeamStaff(std::int16_t iTeam, const modLeagueSetup::NamePool& firstPool,
                     const modLeagueSetup::NamePool& lastPool, const std::vector<std::int16_t>& aiColleges,
                     std::int16_t iHeadCoach) {
    for (std::int16_t iJob = 1; iJob <= (iHeadCoach != 0 ? 4 : 3); ++iJob) {
        // Declared inside the loop because CreateCoach writes the drawn tier back. Kept across
        // jobs, the first coach's tier would count as fixed for the others.
        std::int16_t iTier = 0;
        CreateCoach(iJob, firstPool, lastPool, aiColleges, iTeam, iTier, 0);
        platform::Host().DoEvents();
    }
}

std::shared_ptr<clsCoach> CreateCoach(std::int16_t iJob, const modLeagueSetup::NamePool& firstPool,
                                      const modLeagueSetup::NamePool& lastPool,
                                      const std::vector<std::int16_t>& aiColleges, std::int16_t iTeam,
                                      std::int16_t& iTier, std::int16_t iStyle) {
    // Everything that can stop the coach is checked before an id is taken,
    // so a refused coach leaves the staff counter, the posts and the list as
    // they were.
    for (const auto& [bEmpty, sPool] : {std::pair{firstPool.empty(), "first-name"},
                                        std::pair{lastPool.empty(), "last-name"},
                                        std::pair{aiColleges.empty(), "college"}})
        if (bEmpty)
            throw std::runtime_error(std::string("A coach cannot be made: the ") + sPool + " pool is empty.");
    // A team number of 0 or less leaves this null, and the code below then uses the default
    // prestige and fills no post.
    const std::shared_ptr<clsTeam> pTeam = iTeam >= 1 ? modGlobals::g_oTeams->ItemById(iTeam) : nullptr;
    if (iTeam >= 1 && !pTeam)
        throw std::runtime_error("A coach cannot be made for team " + std::to_string(iTeam) +
                                 ": no team has that id.");

    auto& config = *modGlobals::g_oConfig;
    const double dPrestige = pTeam ? pTeam->dPrestige : 60.0;
    Range roll = kQualityRoll.back().roll;
    for (const QualityBand& b : kQualityRoll)
        if (dPrestige > b.dAbove) {
            roll = b.roll;
            break;
        }
    std::int32_t lRoll = Draw(roll);
    // iType decides how the coach is rated and iJob which post he takes. They differ only for a
    // head coach, who is rated as offence or defence at even odds and whose own roll replaces the
    // prestige roll.
    std::int16_t iType = iJob;
    if (iJob == 4) {
        iType = static_cast<std::int16_t>(modRandom::RandomInteger(1, 2));
        lRoll = Draw(kHeadCoachRoll);
    }
    std::int32_t lAge = 0;
    // A tier fixed by the caller ignores the quality roll and uses one age range for all tiers.
    if (iTier >= 1) {
        lAge = Draw(kFixedTierAge);
    } else {
        const TierBand* pBand = &kTierByRoll.back();
        for (const TierBand& b : kTierByRoll)
            if (lRoll > b.lAbove) {
                pBand = &b;
                break;
            }
        iTier = pBand->iTier;
        lAge = Draw(pBand->age);
    }

    auto pCoach = std::make_shared<clsCoach>();
    clsCoach& c = *pCoach;
    c.iBirthYear = static_cast<std::int16_t>(config.iYear - lAge);
    c.Id = config.GetNextStaffId();
    // Experience counts from a starting age of 26 to 28, so a coach of 40 gets 12 to 14 years. The
    // youngest age in the bands, 28, still gives at least 0.
    c.iExperience = static_cast<std::int16_t>(c.GetAge() - modRandom::RandomInteger(26, 28));
    c.dPrestige = 50.0;
    c.lFirstName = DrawFrom(firstPool);
    c.lLastName = DrawFrom(lastPool);
    c.iCollege = DrawFrom(aiColleges);
    c.Team = iTeam >= 1 ? iTeam : std::int16_t{0};

    // Prestige of exactly 50 is paid from the low band. A coach without a team counts as 60 and so
    // is paid from the high one.
    const bool bHighBand = dPrestige > 50;
    if (iType == 1) {
        RateOffence(c, iTier, bHighBand);
        c.iJob = 1;
        c.PrefOffense = PreferenceFor(kOffencePreference, modRandom::RandomInteger(1, 100));
        // A style of 0 or less keeps the preference just drawn.
        if (iStyle > 0)
            c.PrefOffense = iStyle;
    } else if (iType == 2) {
        RateDefence(c, iTier, bHighBand);
        c.iJob = 2;
        c.PrefDefense = PreferenceFor(kDefencePreference, modRandom::RandomInteger(1, 100));
        if (iStyle > 0)
            c.PrefDefense = iStyle;
    } else {
        // Special teams have no scheme preference, so iStyle is not used here.
        RateSpecialTeams(c, iTier, bHighBand);
        c.iJob = 3;
    }

    if (iJob == 4) {
        // Replaces the 1 or 2 set by the rating branch, while the ratings and preference from that
        // branch stay.
        c.iJob = 4;
        // Tier 3 is row 0 of the table. A tier 4 head coach at prestige 60, for example, draws
        // from 1,100,000 to 1,700,000 in place of his coordinator's salary.
        if (iTier >= 3 && iTier <= 5)
            c.Salary = DrawSalary(kHeadCoachSalary[static_cast<std::size_t>(iTier - 3)], bHighBand);
        CreateCoachPlaybooks(c, iTeam);
    }

    if (pTeam) {
        // The post follows iJob, not iType, so a head coach rated on offence does not take the
        // coordinator's place.
        switch (iJob) {
        case 1: pTeam->OffCoord = c.Id; break;
        case 2: pTeam->DefCoord = c.Id; break;
        case 3: pTeam->STCoach = c.Id; break;
        case 4: pTeam->HeadCoach = c.Id; break;
        default: break;
        }
    }
    modGlobals::g_oCoaches->Add(pCoach);
    return pCoach;
}

} // namespace modStaff
