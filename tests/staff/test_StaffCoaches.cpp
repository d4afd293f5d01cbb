// New coaches: the quality tier by prestige, the ratings of each job and tier,
// head coaches, preferences and refusals, against the tables in data/coaches.txt.
#include "StaffData.h"

#include "core/modGlobals.h"
#include "platform/Random.h"
#include "staff/modStaff.h"
#include "support/RosterFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using namespace staff_test;

namespace {

// Small pools that are not empty, because CreateCoach refuses an empty one. No test looks at which
// name or college is drawn, so the values themselves are free to change.
const modLeagueSetup::NamePool kFirst{101, 102, 103};
const modLeagueSetup::NamePool kLast{201, 202};
const std::vector<std::int16_t> kColleges{1, 2};
constexpr std::int16_t kYear = 2020;

// A development rating's ranges by the grade drawn ("*" for any other grade).
struct DevRule {
    // Keyed by the grade as text, so that "*" can sit beside the numbers. For tries the exact
    // grade first and falls back to "*"; a rule that names neither makes at() throw, which fails
    // the test.
    std::map<std::string, Range> byGrade;
    Range For(std::int16_t iGrade) const {
        const auto it = byGrade.find(std::to_string(iGrade));
        return it != byGrade.end() ? it->second : byGrade.at("*");
    }
};
// Reads words of the form grade:range, separated by spaces. A grade written twice keeps its last
// range.
DevRule ParseDev(const std::string& s) {
    DevRule rule;
    for (const auto& w : Split(s, ' ')) {
        const auto i = w.find(':');
        rule.byGrade[w.substr(0, i)] = ParseRange(w.substr(i + 1));
    }
    return rule;
}

// One row of a ratings table: the groups' grade ranges and development rules,
// game plan, motivation and both salary bands.
struct TierRow {
    // grades and devs run in parallel, one entry per position group, in the order the ratings test
    // lists the coach's fields: QB, RB, WR, OL for "off", DL, LB, DB for "def", and a single entry
    // for "st".
    std::vector<Range> grades;
    std::vector<DevRule> devs;
    Range gameplan, motivation, low, high;
};
// Finds the row by the tier in its first field, so the rows of a kind may stand in any order. A
// missing tier is reported as a failure and gives an empty row.
TierRow ReadTier(const std::string& sKind, std::int16_t iTier) {
    for (const auto& s : Lines("coaches.txt", sKind)) {
        const Words f = Split(s, '|');
        if (std::stoi(f[0]) != iTier)
            continue;
        TierRow row;
        const std::size_t nGroups = sKind == "off" ? 4 : sKind == "def" ? 3 : 1;
        // An offensive row has two grade columns: field 1 serves the first and last group (QB and
        // OL), field 2 the two between (RB and WR). The other kinds have one grade column, shared
        // by all their groups.
        for (std::size_t g = 0; g < nGroups; ++g)
            row.grades.push_back(sKind == "off" ? ParseRange(f[g == 0 || g == 3 ? 1 : 2])
                                                : ParseRange(f[1]));
        // The development rules start after the grade columns, one per group, and the four single
        // ranges follow them. For "off" that is fields 3 to 6, then game plan 7, motivation 8, low
        // band 9 and high band 10; for "def" fields 2 to 4, then 5 to 8.
        const std::size_t iDev = sKind == "off" ? 3 : 2;
        for (std::size_t g = 0; g < nGroups; ++g)
            row.devs.push_back(ParseDev(f[iDev + g]));
        row.gameplan = ParseRange(f[iDev + nGroups]);
        row.motivation = ParseRange(f[iDev + nGroups + 1]);
        row.low = ParseRange(f[iDev + nGroups + 2]);
        row.high = ParseRange(f[iDev + nGroups + 3]);
        return row;
    }
    ADD_FAILURE() << sKind << " tier " << iTier;
    return {};
}

Range Single(const std::string& sKind) { return ParseRange(Lines("coaches.txt", sKind).at(0)); }

// The tier and age range a quality roll gives.
std::pair<std::int16_t, Range> TierOf(std::int32_t lRoll) {
    for (const auto& w : Rows("coaches.txt", "tier"))
        if (w[0] == "any" || lRoll > std::stoi(w[0]))
            return {static_cast<std::int16_t>(std::stoi(w[1])), ParseRange(w[2])};
    return {0, {}};
}

// The range the quality roll is drawn from at this prestige, found in the same way as the tier:
// first match, strict comparison, "any" as the catch-all. Prestige is compared as a double, so
// 59.5 is not rounded first.
Range QualityRollFor(double dPrestige) {
    for (const auto& w : Rows("coaches.txt", "quality"))
        if (w[0] == "any" || dPrestige > std::stod(w[0]))
            return ParseRange(w[1]);
    return {};
}

class StaffCoaches : public ::testing::Test {
protected:
    void SetUp() override {
        modGlobals::ResetGameData(0);
        modGlobals::g_oConfig->iYear = kYear;
        // Prestige 70 lies above the low salary band's limit, so the tests that hire for team 1
        // expect high band salaries.
        roster_test::AddTeam(1).dPrestige = 70;
    }
    // The game data is global, so it is emptied again for whichever test runs next.
    void TearDown() override { modGlobals::ResetGameData(0); }

    // Makes the coach with exactly these source values, all of them used.
    static std::shared_ptr<clsCoach> Make(std::int16_t iJob, std::int16_t iTeam, std::int16_t& iTier,
                                          std::vector<double> draws, std::int16_t iStyle = 0) {
        // The source is declared before the scope that installs it, so it is destroyed after it.
        // The check on Remaining ties every test to the exact number of draws: 18 for job 1, 16
        // for job 2 and 11 for job 3. A draw added to CreateCoach or taken out of it shifts all
        // the values after it, and every script here has to follow.
        platform::ScriptedRandom source(std::move(draws));
        platform::RandomSourceScope scope(source);
        auto p = modStaff::CreateCoach(iJob, kFirst, kLast, kColleges, iTeam, iTier, iStyle);
        EXPECT_EQ(source.Remaining(), 0u) << "draws left over";
        return p;
    }
    static clsTeam& Team(std::int16_t iId) { return *modGlobals::g_oTeams->ItemById(iId); }
};

} // namespace

// Uses job 3 because its script is the shortest: one group and no preference roll. With iTier
// passed in as 0 the first draw is the quality roll and the second the age; the rest stay at 0.0,
// the bottom of their ranges.
TEST_F(StaffCoaches, TheQualityRollByPrestigeGivesTheTierAgeAndSalaryBand) {
    roster_test::AddTeam(2);
    const double dFree = std::stod(Lines("coaches.txt", "freeprestige").at(0));
    const double dLowUpTo = std::stod(Lines("coaches.txt", "lowbandupto").at(0));
    // Prestige 0 stands for a coach without a team.
    for (const double dPrestige : {80.0, 79.0, 60.0, 59.5, 50.0, 40.0, 39.0, 0.0})
        for (const bool bTop : {false, true}) {
            const bool bFree = dPrestige == 0;
            // A coach without a team is rated by the file's own prestige for free coaches, not by
            // 0. Both the quality roll and the salary band follow from that figure.
            const double dRated = bFree ? dFree : dPrestige;
            Team(2).dPrestige = dPrestige;
            const Range roll = QualityRollFor(dRated);
            const std::int32_t lRoll = bTop ? roll.hi : roll.lo;
            const auto [iWant, age] = TierOf(lRoll);
            const TierRow row = ReadTier("st", iWant);
            std::int16_t iTier = 0;
            // Taken before the hire, since the post still holds the coach of the previous round. A
            // free coach must leave it as it was, while a hired one must replace it with his own
            // id.
            const std::int32_t lPost = Team(2).STCoach;
            const auto p = Make(3, bFree ? 0 : 2, iTier, {bTop ? kTop : 0.0, bTop ? kTop : 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
            SCOPED_TRACE("prestige " + std::to_string(dPrestige) + (bTop ? " top" : " bottom"));
            EXPECT_EQ(iTier, iWant);
            EXPECT_EQ(p->GetAge(), bTop ? age.hi : age.lo);
            // The limit itself belongs to the low band. The salary draw is 0.0, so the bottom of
            // the band is expected.
            EXPECT_EQ(p->Salary, (dRated <= dLowUpTo ? row.low : row.high).lo);
            EXPECT_EQ(p->Team, bFree ? 0 : 2);
            EXPECT_EQ(Team(2).STCoach, bFree ? lPost : p->Id);
        }
    // The tier's edges on the widest roll.
    Team(2).dPrestige = 80;
    const Range roll = QualityRollFor(80);
    // Pairs on either side of each edge: if a tier's limit is 40, a roll of 40 belongs to the tier
    // below and 41 to the one above. U turns the wanted roll into the source value that produces
    // it.
    for (const std::int32_t lRoll : {20, 21, 40, 41, 60, 61, 80, 81}) {
        std::int16_t iTier = 0;
        Make(3, 2, iTier, {U(roll, lRoll), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(iTier, TierOf(lRoll).first) << "roll " << lRoll;
    }
}

// A tier other than 0 on entry is kept, yet the first value is still drawn, so the script is as
// long as for a rolled tier. The second value gives the age and the third the years taken off it
// to get the experience.
TEST_F(StaffCoaches, AFixedTierIsKeptAndTheAgeDrawnFromItsOwnRange) {
    const Range age = Single("fixedage");
    const Range exp = Single("experience");
    for (const bool bTop : {false, true}) {
        std::int16_t iTier = 4;
        const auto p = Make(3, 1, iTier, {0.5, bTop ? kTop : 0.0, bTop ? kTop : 0.0, 0, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(iTier, 4);
        EXPECT_EQ(p->GetAge(), bTop ? age.hi : age.lo);
        EXPECT_EQ(p->iBirthYear, kYear - p->GetAge());
        EXPECT_EQ(p->iExperience, p->GetAge() - (bTop ? exp.hi : exp.lo));
        EXPECT_EQ(p->dPrestige, 50.0);
        EXPECT_EQ(p->SalaryReq, 0);
    }
}

// Every job's ratings at every tier and every grade its groups can draw, each
// rating at both ends of its range, in both salary bands.
TEST_F(StaffCoaches, RatingsFollowTheJobTierAndEachGroupsGrade) {
    // Team 2 sits exactly on the low band's limit, which still counts as low. The high band cases
    // use team 0 instead, whose free prestige is expected to lie above the limit.
    roster_test::AddTeam(2).dPrestige = std::stod(Lines("coaches.txt", "lowbandupto").at(0));
    struct Job {
        const char* sKind;
        std::int16_t iJob;
    };
    for (const Job job : {Job{"off", 1}, Job{"def", 2}, Job{"st", 3}})
        for (std::int16_t iRowTier = 1; iRowTier <= 5; ++iRowTier)
            for (std::int16_t g = 1; g <= 5; ++g)
                for (const bool bTop : {false, true})
                    for (const bool bLowBand : {false, true}) {
                        const TierRow row = ReadTier(job.sKind, iRowTier);
                        const double uEnd = bTop ? kTop : 0.0;
                        std::vector<double> draws{0.5, 0.5, 0.5, 0, 0, 0};
                        std::vector<std::int16_t> aiGrades;
                        for (const Range& r : row.grades) {
                            // Clamping lets one loop over 1 to 5 reach every grade of every group,
                            // whatever its range. A range of 2 to 4 is given 2, 2, 3, 4, 4.
                            const std::int32_t v = std::clamp<std::int32_t>(g, r.lo, r.hi);
                            aiGrades.push_back(static_cast<std::int16_t>(v));
                            // The grades of all groups are drawn before the first development
                            // rating, so they need a run of their own in the script. The
                            // development range then depends on the grade drawn here.
                            draws.push_back(U(r, v));
                        }
                        // One development draw per group and three single ones: 7 for "off", 6 for
                        // "def", 4 for "st". With the 6 values at the front, the grades and the
                        // preference this makes 18, 16 and 11.
                        for (std::size_t i = 0; i < row.grades.size() + 3; ++i)
                            draws.push_back(uEnd); // development, game plan, motivation, salary
                        if (job.iJob != 3)
                            draws.push_back(0.5); // preference
                        // A tier outside 1 to 5 is rated as tier 1.
                        std::int16_t iTier = iRowTier == 1 ? std::int16_t{7} : iRowTier;
                        const auto p = Make(job.iJob, bLowBand ? 2 : 0, iTier, draws);
                        SCOPED_TRACE(std::string(job.sKind) + " tier " + std::to_string(iRowTier) + " grade " +
                                     std::to_string(g) + (bTop ? " top" : " bottom") + (bLowBand ? " low band" : ""));
                        const auto end = [&](Range r) { return bTop ? r.hi : r.lo; };
                        const Range salary = bLowBand ? row.low : row.high;
                        // The top of a band need not be a multiple of 25,000, so it is rounded
                        // before comparing. The bottom is expected exactly as written in the
                        // table.
                        EXPECT_EQ(p->Salary, bTop ? RoundTo(salary.hi, 25000) : salary.lo);
                        EXPECT_EQ(p->Motivation, end(row.motivation));
                        EXPECT_EQ(p->iJob, job.iJob);
                        if (job.iJob == 1) {
                            const std::int16_t aiScout[] = {p->ScoutQB, p->ScoutRB, p->ScoutWR, p->ScoutOL};
                            const std::int16_t aiDev[] = {p->DevQB, p->DevRB, p->DevWR, p->DevOL};
                            for (std::size_t i = 0; i < 4; ++i) {
                                EXPECT_EQ(aiScout[i], aiGrades[i]) << i;
                                EXPECT_EQ(aiDev[i], end(row.devs[i].For(aiGrades[i]))) << i;
                            }
                            EXPECT_EQ(p->OffGameplan, end(row.gameplan));
                            // The ratings that belong to other jobs must stay 0. They are added up
                            // so that one check covers them, and the other jobs' branches do the
                            // same.
                            EXPECT_EQ(p->ScoutDL + p->DevDL + p->ScoutLB + p->DevLB + p->ScoutDB + p->DevDB +
                                          p->DefGameplan + p->PrefDefense + p->ScoutST + p->DevST + p->STGameplan,
                                      0);
                        } else if (job.iJob == 2) {
                            const std::int16_t aiScout[] = {p->ScoutDL, p->ScoutLB, p->ScoutDB};
                            const std::int16_t aiDev[] = {p->DevDL, p->DevLB, p->DevDB};
                            for (std::size_t i = 0; i < 3; ++i) {
                                EXPECT_EQ(aiScout[i], aiGrades[i]) << i;
                                EXPECT_EQ(aiDev[i], end(row.devs[i].For(aiGrades[i]))) << i;
                            }
                            EXPECT_EQ(p->DefGameplan, end(row.gameplan));
                            EXPECT_EQ(p->ScoutQB + p->DevQB + p->ScoutOL + p->DevOL + p->OffGameplan +
                                          p->PrefOffense + p->ScoutST + p->DevST + p->STGameplan,
                                      0);
                        } else {
                            EXPECT_EQ(p->ScoutST, aiGrades[0]);
                            EXPECT_EQ(p->DevST, end(row.devs[0].For(aiGrades[0])));
                            EXPECT_EQ(p->STGameplan, end(row.gameplan));
                            EXPECT_EQ(p->ScoutQB + p->ScoutDL + p->OffGameplan + p->DefGameplan + p->PrefOffense +
                                          p->PrefDefense,
                                      0);
                        }
                        EXPECT_EQ(p->SalaryReq, 0);
                    }
}

TEST_F(StaffCoaches, ThePreferenceRollGivesTheScheme) {
    for (const char* sKind : {"prefoff", "prefdef"})
        for (const auto& w : Rows("coaches.txt", sKind))
            for (const bool bTop : {false, true}) {
                const Range r = ParseRange(w[0]);
                const std::int16_t iJob = std::string(sKind) == "prefoff" ? 1 : 2;
                // The preference is the last draw, so the script fills everything before it with
                // zeros: 6 at the front, then grades, development and three single ratings,
                // 6+4+4+3 = 17 for job 1 and 6+3+3+3 = 15 for job 2. Each table row is tried at
                // both ends of its roll range.
                std::vector<double> draws(iJob == 1 ? 17 : 15, 0.0);
                draws.push_back(U(1, 100, bTop ? r.hi : r.lo));
                std::int16_t iTier = 3;
                const auto p = Make(iJob, 1, iTier, draws);
                EXPECT_EQ(iJob == 1 ? p->PrefOffense : p->PrefDefense, std::stoi(w[1])) << sKind << " " << w[0];
            }
}

TEST_F(StaffCoaches, AStyleOverridesTheDrawnPreferenceAfterTheRoll) {
    std::int16_t iTier = 3;
    // The same draws with and without the style: the roll is made either way.
    EXPECT_EQ(Make(1, 1, iTier, std::vector<double>(18, 0.0), 3)->PrefOffense, 3);
    EXPECT_EQ(Make(2, 1, iTier, std::vector<double>(16, 0.0), 7)->PrefDefense, 7);
    // Special teams coaches have no preference: the script holds 11 values with no roll for one,
    // and the style passed in is ignored.
    const auto pST = Make(3, 1, iTier, std::vector<double>(11, 0.0), 4);
    EXPECT_EQ(pST->PrefOffense + pST->PrefDefense, 0);
}

TEST_F(StaffCoaches, AHeadCoachIsACoordinatorOfHisTypeWithAHeadCoachsSalaryAndBooks) {
    const Range headRoll = Single("headroll");
    struct Case {
        std::int16_t iType;
        std::int32_t lRoll;
    };
    for (const Case c : {Case{1, headRoll.lo}, Case{2, 61}, Case{1, headRoll.hi}}) {
        const std::int16_t iWant = TierOf(c.lRoll).first;
        const std::size_t nRatings = c.iType == 1 ? 11 : 9; // grades, development, game plan, motivation, salary
        // Two draws come in addition to a coordinator's: the type (1 offense, 2 defense) as the
        // second value and the head coach's own quality roll as the third. The tier follows from
        // that third value; the first is used up without deciding it.
        std::vector<double> draws{0.5, U(1, 2, c.iType), U(headRoll, c.lRoll), 0, 0, 0, 0, 0};
        draws.insert(draws.end(), nRatings, 0.0);
        draws.push_back(0.5); // preference
        draws.push_back(0.0); // the head coach's salary
        std::int16_t iTier = 0;
        const auto p = Make(4, 1, iTier, draws);
        SCOPED_TRACE("tier " + std::to_string(iWant));
        // The "head" rows begin at tier 3, so tier 3 is row 0 and tier 5 row 2. The check has to
        // stop the test here, because a lower tier would make the index below wrap round to a huge
        // number.
        ASSERT_GE(iWant, 3);
        EXPECT_EQ(iTier, iWant);
        EXPECT_EQ(p->iJob, 4);
        const Words head = Split(Lines("coaches.txt", "head").at(static_cast<std::size_t>(iWant - 3)), '|');
        EXPECT_EQ(p->Salary, ParseRange(head[2]).lo); // prestige 70: the high band
        // Exactly one of the two preferences is set, the one of the type drawn.
        EXPECT_EQ(p->PrefOffense != 0, c.iType == 1);
        EXPECT_EQ(p->PrefDefense != 0, c.iType == 2);
        EXPECT_EQ(c.iType == 1 ? p->ScoutQB : p->ScoutDL, ReadTier(c.iType == 1 ? "off" : "def", iWant).grades[0].lo);
        EXPECT_EQ(Team(1).HeadCoach, p->Id);
        // The playbooks are looked up by their id as text. Both must exist and belong to the team,
        // whichever side of the ball the coach comes from.
        const auto pOff = modGlobals::g_oOffPlaybooks->Item(std::to_string(p->iOffPlayBook));
        const auto pDef = modGlobals::g_oDefPlaybooks->Item(std::to_string(p->iDefPlayBook));
        ASSERT_TRUE(pOff && pDef);
        EXPECT_EQ(pOff->iTeam, 1);
        EXPECT_EQ(pDef->iTeam, 1);
    }
    // A head coach of a fixed low tier keeps his coordinator's salary: no
    // further draw.
    std::int16_t iTier = 2;
    // The script has 20 values where tiers 3 and up take 21 for the same type: 8 at the front, 11
    // ratings and the preference. The 0.0 in second place picks type 1, hence the "off" table.
    std::vector<double> draws{0.5, 0.0, 0.5, 0, 0, 0, 0, 0};
    draws.insert(draws.end(), 12, 0.0);
    const auto p = Make(4, 1, iTier, draws);
    EXPECT_EQ(p->Salary, ReadTier("off", 2).high.lo);
}

// Each bad argument must throw a runtime_error whose text names what is wrong, and must do so
// before the first draw. Tier, staff id counter, coach list and the team's post are all compared
// with their state before the calls, so a refused hire leaves no trace.
TEST_F(StaffCoaches, AnEmptyPoolOrAnUnknownTeamIsRefusedBeforeAnythingChanges) {
    Team(1).OffCoord = 55;
    const auto lCounter = modGlobals::g_oConfig->lNextStaffId;
    const modLeagueSetup::NamePool none;
    const std::vector<std::int16_t> noColleges;
    struct Case {
        // The cases hold references, so the pools they name have to outlive the loop.
        const modLeagueSetup::NamePool& first;
        const modLeagueSetup::NamePool& last;
        const std::vector<std::int16_t>& colleges;
        std::int16_t iTeam;
        const char* sNamed;
    };
    const Case cases[] = {{none, kLast, kColleges, 1, "first-name"},
                          {kFirst, none, kColleges, 1, "last-name"},
                          {kFirst, kLast, noColleges, 1, "college"},
                          {kFirst, kLast, kColleges, 9, "team 9"}};
    for (const Case& c : cases) {
        platform::ScriptedRandom source({});
        platform::RandomSourceScope scope(source);
        std::int16_t iTier = 0;
        try {
            modStaff::CreateCoach(1, c.first, c.last, c.colleges, c.iTeam, iTier, 0);
            ADD_FAILURE() << c.sNamed << " not refused";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.sNamed), std::string::npos) << e.what();
        }
        EXPECT_EQ(source.Used(), 0u);
        EXPECT_EQ(iTier, 0);
    }
    EXPECT_EQ(modGlobals::g_oConfig->lNextStaffId, lCounter);
    EXPECT_EQ(modGlobals::g_oCoaches->Count(), 0);
    EXPECT_EQ(Team(1).OffCoord, 55);
}

TEST_F(StaffCoaches, ATeamsStaffFillsItsPostsAndThePoolGetsThreeFreeCoaches) {
    // The draws come from a seeded generator here, not from a script, so only facts that do not
    // depend on particular ratings are checked.
    platform::Randomize(7);
    modStaff::CreateTeamStaff(1, kFirst, kLast, kColleges, 1);
    modStaff::CreateTeamStaff(0, kFirst, kLast, kColleges, 0);
    ASSERT_EQ(modGlobals::g_oCoaches->Count(), 7);
    const clsTeam& team = Team(1);
    // In the order of the job numbers, so that post iJob - 1 is the one job iJob fills.
    const std::int32_t alPosts[] = {team.OffCoord, team.DefCoord, team.STCoach, team.HeadCoach};
    for (std::int16_t iJob = 1; iJob <= 4; ++iJob) {
        const auto p = modGlobals::g_oCoaches->ItemById(alPosts[iJob - 1]);
        ASSERT_TRUE(p) << iJob;
        EXPECT_EQ(p->iJob, iJob);
        EXPECT_EQ(p->Team, 1);
    }
    // The team's four coaches were made first, so the pool's are entries 5 to 7. Their jobs are i
    // - 4, that is 1, 2 and 3: the pool gets no head coach.
    for (std::int32_t i = 5; i <= 7; ++i) {
        const auto p = modGlobals::g_oCoaches->Item(i);
        EXPECT_EQ(p->Team, 0);
        EXPECT_EQ(p->iJob, i - 4);
        EXPECT_GT(p->Salary, 0);
    }
}
