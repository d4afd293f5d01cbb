/*
 * Rates every team's first-year class and ranks the league by it, translates between position
 * codes, abbreviations and names, and sets each season's study hall pool with its mails. The class
 * rating runs from roster to sorted scores to group means to points in the team's ranking entry;
 * the league is ranked last, once those points are stored. The position lookups share one constant
 * table. Hours are a base draw plus a tutor draw, stored on the team. The teams, players, rankings
 * and configuration in modGlobals must be loaded before the league-wide functions run.
 */
#include "season/modRanking.h"

#include "season/PollBands.h"

#include "common/modEmails.h"
#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "league/modRosterAI.h"
#include "common/SortEntry.h"
#include "core/modGlobals.h"
#include "core/clsPlayer.h"
#include "season/clsRankingList.h"

#include <array>
#include <string>

namespace modRanking {

// Each team's first-year class (not redshirted) from its projected overalls:
// the best five weigh most, the next five less, the third five only when the
// class runs that deep.
double bands::RecruitClassPoints(double A1, double A2, double A3) {
    // Means of 800, 700 and 600 give 440 + 245 + 60 = 745; without a third group the same first
    // two give 456 + 280 = 736. The short form's weights add up to 0.97, so a class of ten or
    // fewer gives up three percent.
    return A3 != 0 ? 0.55 * A1 + 0.35 * A2 + 0.1 * A3 : 0.57 * A1 + 0.4 * A2;
}

void RankRecruitClasses() {
    for (std::int32_t i = 1; i <= modGlobals::g_oTeams->Count(); ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        const auto pRank = modGlobals::g_oRankings->ItemById(pTeam->Id);
        // Without a ranking entry there is nowhere to store the points, so the team is passed
        // over.
        if (!pRank)
            continue;
        // Entry 0 is a placeholder: places count from 1, as the sort and the groups below expect.
        std::vector<SortEntry> list(1);
        const auto& roster = *pTeam->RosterPlayer();
        for (std::int32_t r = 1; r <= roster.Count(); ++r) {
            const auto pEntry = roster.Item(r);
            if (pEntry->lId <= 0)
                continue;
            const auto pPlayer = modGlobals::g_oPlayers->ItemById(pEntry->lId);
            // The size includes the placeholder, so the last player admitted is the 150th. The
            // list must stay within the 16-bit count taken from it below.
            if (pPlayer && pPlayer->iRedshirt == 0 && pPlayer->iYear == 1 && list.size() <= 150)
                list.push_back({pPlayer->Id, pPlayer->FutureOverall * 10});
        }
        const auto iCount = static_cast<std::int16_t>(list.size() - 1);
        modRosterAI::SortIdsByScore(list, iCount, 0);
        // The mean of the positive scores at places iFrom to iFrom + 4.
        auto group = [&](std::size_t iFrom) {
            // Dividing by the scores found, not by five, keeps a short group from being diluted:
            // with seven players the second group is the mean of places 6 and 7. An empty group
            // gives 0, which for the third group selects the two-part formula.
            double dSum = 0;
            int iScored = 0;
            for (std::size_t p = iFrom; p < iFrom + 5 && p < list.size(); ++p)
                if (list[p].dScore > 0) {
                    dSum += list[p].dScore;
                    ++iScored;
                }
            return iScored > 0 ? dSum / iScored : 0.0;
        };
        const double A1 = group(1), A2 = group(6), A3 = group(11);
        pRank->RecruitClassPts = bands::RecruitClassPoints(A1, A2, A3);
    }
    // Ranking waits until the loop is done because it compares the teams' stored points with each
    // other.
    RankTeamsByCategory("Recruit");
}

namespace {

struct PositionRow {
    const char* sAbbr;
    const char* sName;
};

// Index = position code; row 0 is unused.
constexpr std::array<PositionRow, 19> kPositions = {{
    {"", ""},
    {"QB", "Quarterback"},
    {"RB", "Running Back"},
    {"FB", "Fullback"},
    {"WR", "Wide Receiver"},
    {"TE", "Tight End"},
    {"OT", "Offensive Tackle"},
    {"OG", "Offensive Guard"},
    {"C", "Center"},
    {"DE", "Defensive End"},
    {"DT", "Defensive Tackle"},
    {"ILB", "Inside Linebacker"},
    {"OLB", "Outside Linebacker"},
    {"CB", "Cornerback"},
    {"FS", "Free Safety"},
    {"SS", "Strong Safety"},
    {"K", "Kicker"},
    {"P", "Punter"},
    {"AL", "Athlete"},
}};

// Guards the table index: codes 1 to 18 pass, while 0, negative codes and 19 upwards are refused
// before any row is read.
bool IsListed(std::int16_t iPos) { return iPos >= 1 && iPos < static_cast<std::int16_t>(kPositions.size()); }

} // namespace

std::string GetPosAbbr(std::int16_t iPos) { return IsListed(iPos) ? kPositions[iPos].sAbbr : ""; }

std::int16_t GetPosFromAbbr(const std::string& sAbbr) {
    for (std::int16_t i = 1; i < static_cast<std::int16_t>(kPositions.size()); ++i)
        if (sAbbr == kPositions[i].sAbbr) return i;
    // 0 is never a listed code, so passing it on to GetPosAbbr or GetPosName gives an empty text.
    return 0;
}

std::string GetPosName(std::int16_t iPos) { return IsListed(iPos) ? kPositions[iPos].sName : ""; }

std::string GetAbbrFromPosName(const std::string& sName) {
    for (std::size_t i = 1; i < kPositions.size(); ++i)
        if (sName == kPositions[i].sName) return kPositions[i].sAbbr;
    return "";
}

// --- Study hall hours ---------------------------------------------------------

namespace {

// The pool before the tutors: by the athletic director's academics rating.
std::int16_t BaseHours(std::int16_t a) {
    // The limits are exclusive: a rating of 80 falls to the next band and draws 77 to 81, against
    // 80 to 84 here. Neighbouring bands overlap, so a better director does not guarantee more
    // hours.
    if (a > 80) return static_cast<std::int16_t>(79 + modRandom::RandomInteger(1, 5));
    if (a > 70) return static_cast<std::int16_t>(76 + modRandom::RandomInteger(1, 5));
    if (a > 60) return static_cast<std::int16_t>(72 + modRandom::RandomInteger(1, 5));
    if (a > 50) return static_cast<std::int16_t>(69 + modRandom::RandomInteger(1, 5));
    if (a > 40) return static_cast<std::int16_t>(66 + modRandom::RandomInteger(1, 5));
    // The lowest band has no draw, so ratings of 40 and below get the same base.
    return 64;
}

// Grade 1 earns the most. Any grade outside 1 to 4 takes the lowest draw, so every team gets at
// least 5 hours on top of its base.
std::int32_t TutorHours(std::int16_t iGrade) {
    switch (iGrade) {
    case 1: return modRandom::RandomInteger(31, 36);
    case 2: return modRandom::RandomInteger(22, 25);
    case 3: return modRandom::RandomInteger(12, 15);
    case 4: return modRandom::RandomInteger(8, 12);
    default: return modRandom::RandomInteger(5, 10);
    }
}

// Only the hours vary. The limit of 15, the GPA of 2.0 and the weeks are fixed wording here, so a
// change to those rules must be made in this text too.
std::string StudyHallLetter(std::int16_t iHours) {
    const std::string sBreak = "\r\n";
    return "You will have " + std::to_string(iHours) +
           " total hours available for extra study hall time during the season."
           "The academic prestige of your school, combined with the prior season's classroom performance, as well "
           "as the amount allocated to Academic tutors in the budget phase determines this amount." +
           sBreak +
           "Every three weeks you will get updated Academic probation lists that show players in danger of "
           "being suspended. You may use up to 15 of the allotted hours on any individual player at the start of that "
           "three week period. If that player ends up with a GPA higher than 2.0 for that timeframe, "
           "he will be removed from the probation list." +
           sBreak +
           "You must adjust the hours allocated during the week the academic probation lists are released. "
           "You will get email reminders during weeks 3, 6, 9 and "
           "12, as well as a checklist item on the main stage menu that is linked to the academic probation screen." +
           sBreak +
           "Spend your hours wisely as the total seen in the probation screen must last you all four update sessions in "
           "the entire 15-week grading period." +
           sBreak + sBreak + "To set your first period's study hall hours, click the 'Take Action' button on the email.";
}

} // namespace

// Whatever was left of last season's pool is lost.
void SetStudyHallHours() {
    const auto& cfg = *modGlobals::g_oConfig;
    const std::int32_t lTeams = modGlobals::g_oTeams->Count();
    for (std::int32_t i = 1; i <= lTeams; ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        if (!pTeam)
            continue;
        clsTeam& oTeam = *pTeam;
        // A team without an athletic director yet gets an empty one: rating 0.
        oTeam.iSeasonHours = BaseHours(modGlobals::g_aoAD[oTeam.Id].iAcademics);
        // Adds to the base assigned just above, so a second run draws a new pool instead of piling
        // onto the old one. A rating of 65 with tutor grade 2 gives 73 to 77 plus 22 to 25, or 95
        // to 102 hours. The letter below quotes this total and must come after it.
        oTeam.iSeasonHours = static_cast<std::int16_t>(oTeam.iSeasonHours + TutorHours(oTeam.GetTutorsRating()));
        // The letter goes out whether or not suspensions are on.
        if (cfg.GetTeamHuman(oTeam.Id) > 0)
            modEmails::AddEmail("AD", std::to_string(cfg.iYear) + " Academic study hall hours",
                                StudyHallLetter(oTeam.iSeasonHours), cfg.iWeek, "Season", 3, oTeam.Id, 0, 0, 3);
    }
}

// One mail for every inbox.
void SendStudyHallReminder() {
    const auto& cfg = *modGlobals::g_oConfig;
    // One text serves all teams, whose pools differ, so it names no number of hours.
    modEmails::AddEmail("AD", std::to_string(cfg.iYear) + " Study hall hours allocation",
                        "Don't forget to check your academic probation list and allocate study hall hours to players who "
                        "may need some extra help to stay eligible. To go directly to this screen, click the 'Take Action' "
                        "button on this email.",
                        cfg.iWeek, "Season", 3, 0, 0, 0, 3);
}

} // namespace modRanking
