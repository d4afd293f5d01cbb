/*
 * Turns a coach's stored ids, grades and ratings into names, descriptions, a hiring score, an
 * overall and a career record. Names come from the global pools, the college and past seasons from
 * the databases, and the season under way from the team's standing in memory. The job decides
 * which grades count; a job other than 1 to 3 scores 0 and has an overall of 0.
 */
#include "core/clsCoach.h"

#include "common/modGlobalFunctions.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"

// The index is the number kept in PrefOffense, so reordering the entries would change what
// existing coaches prefer. The blank entry 0 makes the styles count from 1.
const std::array<const char*, 7> clsCoach::kOffenseStyles = {"", "West Coast", "Vertical Passing", "Smash Mouth", "Run N Gun", "Balanced", "Option"};
const std::array<const char*, 8> clsCoach::kDefenseStyles = {"", "4-3", "3-4", "4-6", "3-3-5", "5-2", "4-4", "4-2-5"};

namespace {
using modGlobalFunctions::TrimSpaces;

std::string Record(int iWins, int iLosses) { return std::to_string(iWins) + "-" + std::to_string(iLosses); }
} // namespace

std::string clsCoach::GetFirstName() const {
    const auto pName = modGlobals::g_oFirstNames->ItemById(lFirstName);
    return pName ? pName->GetName() : std::string("John");
}

std::string clsCoach::GetLastName() const {
    const auto pName = modGlobals::g_oLastNames->ItemById(lLastName);
    return pName ? pName->GetName() : std::string("Smith");
}

std::string clsCoach::GetFullName() const { return GetFirstName() + " " + GetLastName(); }

// With neither id in its pool this gives "J. Smith".
std::string clsCoach::GetAbbrName() const { return TrimSpaces(platform::LeftCharacters(GetFirstName(), 1) + ". " + GetLastName()); }

std::string clsCoach::GetScoutDesc(std::int16_t iLevel) {
    switch (iLevel) {
    case 1: return "Very Good";
    case 2: return "Good";
    case 3: return "Average";
    case 4: return "Below Average";
    default: return "Awful";
    }
}

// Runs GetScoutDesc backwards by comparing its texts, so the wording stands in one place only. A
// text that matches none of levels 1 to 4, an empty one included, gives 5.
std::int16_t clsCoach::GetScoutValue(const std::string& sDesc) {
    for (std::int16_t i = 1; i <= 4; ++i)
        if (sDesc == GetScoutDesc(i))
            return i;
    return 5;
}

// The bounds are exclusive: 80 is still "Good", 81 is "Very Good".
std::string clsCoach::GetSkillRat(std::int16_t iLevel) {
    if (iLevel > 80) return "Very Good";
    if (iLevel > 65) return "Good";
    if (iLevel > 50) return "Average";
    if (iLevel > 35) return "Below Average";
    return "Awful";
}

// Development is judged on higher steps than GetSkillRat uses: 70 reads "Good" there but "Average"
// here.
std::string clsCoach::GetDevRat(std::int16_t iLevel) {
    if (iLevel > 90) return "Very Good";
    if (iLevel > 75) return "Good";
    if (iLevel > 65) return "Average";
    if (iLevel > 55) return "Below Average";
    return "Awful";
}

double clsCoach::GetCoachScore() const {
    switch (iJob) {
    case 1: {
        // A low grade is the better one, so grades are taken off. The weights add up to 18: all
        // four at 1 leave 72, all at 5 leave 0.
        const std::int16_t iScout = platform::NarrowToInt16(90 - 7 * ScoutQB - 5 * ScoutRB - 3 * ScoutWR - 3 * ScoutOL);
        return iScout + DevQB / 3.5 + DevRB / 4.5 + DevWR / 8.0 + DevOL / 8.0 + OffGameplan / 2.0 + Motivation / 5.0;
    }
    case 2: {
        // Three equal weights of 6 give the same span as for the offense, 72 down to 0.
        const std::int16_t iScout = platform::NarrowToInt16(90 - 6 * (ScoutDL + ScoutLB + ScoutDB));
        return iScout + DevDL / 4.0 + DevLB / 4.0 + DevDB / 4.0 + DefGameplan / 2.0 + Motivation / 5.0;
    }
    case 3: {
        // One grade alone counts here, from 20 at grade 1 down to 0 at grade 5.
        const std::int16_t iScout = platform::NarrowToInt16(25 - 5 * ScoutST);
        return iScout + DevST / 3.5 + STGameplan / 10.0 + Motivation / 7.0;
    }
    default:
        return 0;
    }
}

double clsCoach::GetCoachRatio() const {
    // Free coaches who never drew a salary are compared too; they get a plain 0
    // rather than a division by zero.
    if (Salary <= 0)
        return 0;
    // A score of 150 on a salary of 300,000 gives 150 / 3 = 50.
    return GetCoachScore() / (Salary / 100000.0);
}

std::string clsCoach::GetCollege() const {
    const auto row = modDatabase::g_dbSetup.QueryRow("Select College from Colleges where Id = ?", {iCollege});
    return row ? (*row)["College"].AsText() : std::string();
}

std::int16_t clsCoach::GetOverall() const {
    double dOverall = 0;
    switch (iJob) {
    case 1: {
        const std::int16_t iDev = platform::NarrowToInt16(DevQB + DevRB + DevWR + DevOL);
        const std::int16_t iScout = platform::NarrowToInt16(ScoutQB + ScoutRB + ScoutWR + ScoutOL);
        // The development ratings are averaged before they join the rest, so together they weigh
        // no more than the gameplan or the motivation alone.
        dOverall = (iDev / 4.0 + iScout / 4.0 + OffGameplan + Motivation) / 4.0;
        break;
    }
    case 2: {
        const std::int16_t iDev = platform::NarrowToInt16(DevDL + DevLB + DevDB);
        const std::int16_t iScout = platform::NarrowToInt16(ScoutDL + ScoutLB + ScoutDB);
        dOverall = (iDev / 3.0 + iScout / 3.0 + DefGameplan + Motivation) / 4.0;
        break;
    }
    case 3:
        dOverall = platform::NarrowToInt16(Motivation + STGameplan + DevST + ScoutST) / 4.0;
        break;
    default:
        return 0;
    }
    return platform::CInt(dOverall);
}

// The age reached in the league's current year, whatever the date.
std::int16_t clsCoach::GetAge() const { return platform::NarrowToInt16(modGlobals::g_oConfig->iYear - iBirthYear); }

void clsCoach::GetHeadCoachRecord(std::array<std::string, 6>& sResult) const {
    int aiTotals[8] = {};
    const auto row = modDatabase::g_dbStats.QueryRow(
        "Select SUM(SeasonWins), SUM(SeasonLosses), SUM(ConfWins), SUM(ConfLosses), "
        "SUM(PostseasonWins), SUM(PostseasonLosses), SUM(ConfChamp), SUM(LeagueChamp) "
        "from TeamHistory where CoachId = ?",
        {Id});
    // A SUM without grouping returns a row even for a coach with no history, but its columns are
    // then NULL. The first column is tested for that, and the totals stay 0.
    if (row && !(*row)[0].IsNull())
        for (std::size_t i = 0; i < 8; ++i)
            aiTotals[i] = platform::NarrowToInt16((*row)[i].AsLong());

    // A coach without a team has no current season to add.
    if (modGlobals::g_oConfig->GetStage() == "Season" && Team > 0) {
        if (const auto pTeam = modGlobals::g_oTeams->ItemById(Team)) {
            // The standing adds wins and losses only; the two title counts in slots 6 and 7 come
            // from the history alone.
            const auto pStanding = pTeam->TeamStanding();
            aiTotals[0] += pStanding->TotalWins;
            aiTotals[1] += pStanding->TotalLosses;
            aiTotals[2] += pStanding->ConfWins;
            aiTotals[3] += pStanding->ConfLosses;
            aiTotals[4] += pStanding->PostseasonWins;
            aiTotals[5] += pStanding->PostseasonLosses;
        }
    }
    sResult[1] = Record(aiTotals[0], aiTotals[1]);
    sResult[2] = Record(aiTotals[2], aiTotals[3]);
    sResult[3] = Record(aiTotals[4], aiTotals[5]);
    // The query sums conference titles before league titles while the result wants them the other
    // way round, hence 7 before 6.
    sResult[4] = std::to_string(aiTotals[7]);
    sResult[5] = std::to_string(aiTotals[6]);
}

void clsCoach::SetCoachOffense(const std::string& sOffense) {
    // Set first, so that an unknown name leaves Balanced. The search starts at 1, or an empty text
    // would match the blank entry and store 0.
    PrefOffense = 5;
    for (std::size_t i = 1; i < kOffenseStyles.size(); ++i)
        if (sOffense == kOffenseStyles[i])
            PrefOffense = static_cast<std::int16_t>(i);
}

void clsCoach::SetCoachDefense(const std::string& sDefense) {
    // An unknown name leaves 1, the 4-3.
    PrefDefense = 1;
    for (std::size_t i = 1; i < kDefenseStyles.size(); ++i)
        if (sDefense == kDefenseStyles[i])
            PrefDefense = static_cast<std::int16_t>(i);
}
