/*
 * Fills the strings, dots and history grids of a coaching staff screen from the league's lists and
 * the statistics database. LoadStaff resets the model, then loads the head coach and the assistant
 * of post iAstType; ChoosePost switches the post and reloads the assistant alone. Each history is
 * first read as a list of row ids, oldest season first, and a grid method then fetches the rows
 * from the current top on. SetBar and BarChanged tie the scroll bars to those tops and may reload
 * a grid themselves, so a history list must be complete before its bar is set.
 */
#include "staff/clsStaffModel.h"

#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "playbook/modFormations.h"

#include <algorithm>

namespace {

// A number of a history row as the grid shows it (an empty cell for none).
std::string Num(const platform::DbValue& v) { return v.IsNull() ? std::string() : platform::FormatNumber(v.AsDouble()); }

std::string WithRank(const platform::DbValue& value, const platform::DbValue& rank) {
    return Num(value) + " (" + Num(rank) + ")";
}

std::string Record(const platform::DbRow& row) {
    return Num(row["SeasonWins"]) + "-" + Num(row["SeasonLosses"]) + " (" + Num(row["ConfWins"]) + "-" +
           Num(row["ConfLosses"]) + ")";
}

// Empty for a null id and for a team the league does not hold; BarChanged takes an empty team name
// as an unfilled grid row.
std::string TeamName(const platform::DbValue& v) {
    const auto pTeam = v.IsNull() ? nullptr : modGlobals::g_oTeams->ItemById(v.AsLong());
    return pTeam ? pTeam->GetFullTeamName() : std::string();
}

// An alma mater: the abbreviation of the team of that id, "-" for none.
std::string Alma(std::int16_t iCollege) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iCollege);
    return pTeam ? pTeam->GetTeamAbbr() : "-";
}

enum class eScale { None, Grade, Gameplan, Develop };
// One dot row as data: its caption, the coach's rating to read through a member pointer, and the
// scale that picks the picture. A null pField marks a row without a rating, so it must be tested
// before use.
struct LineRule {
    const char* sCaption;
    std::int16_t clsCoach::*pField;
    eScale eWhat;
};
using PostLines = std::array<LineRule, clsStaffModel::kAstLines>;
constexpr LineRule kEmpty{"", nullptr, eScale::None};
constexpr LineRule kMotivation{"Motivation", &clsCoach::Motivation, eScale::Gameplan};
constexpr std::array<PostLines, 3> kLines = {{
    {{kMotivation,
      {"Off gameplan", &clsCoach::OffGameplan, eScale::Gameplan},
      {"Scout QB", &clsCoach::ScoutQB, eScale::Grade},
      {"Scout RB", &clsCoach::ScoutRB, eScale::Grade},
      {"Scout WR/TE", &clsCoach::ScoutWR, eScale::Grade},
      {"Scout OL", &clsCoach::ScoutOL, eScale::Grade},
      {"Develop QB", &clsCoach::DevQB, eScale::Develop},
      {"Develop RB", &clsCoach::DevRB, eScale::Develop},
      {"Develop WR/TE", &clsCoach::DevWR, eScale::Develop},
      {"Develop OL", &clsCoach::DevOL, eScale::Develop}}},
    {{kMotivation,
      {"Def gameplan", &clsCoach::DefGameplan, eScale::Gameplan},
      {"Scout DL", &clsCoach::ScoutDL, eScale::Grade},
      {"Scout LB", &clsCoach::ScoutLB, eScale::Grade},
      {"Scout DB", &clsCoach::ScoutDB, eScale::Grade},
      kEmpty,
      {"Develop DL", &clsCoach::DevDL, eScale::Develop},
      {"Develop LB", &clsCoach::DevLB, eScale::Develop},
      {"Develop DB", &clsCoach::DevDB, eScale::Develop},
      kEmpty}},
    {{kMotivation,
      {"Scout ST", &clsCoach::ScoutST, eScale::Grade},
      {"Develop ST", &clsCoach::DevST, eScale::Develop},
      kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
}};

modNavigation::RatingDot Dot(eScale eWhat, std::int16_t iValue) {
    switch (eWhat) {
    case eScale::Grade: return modNavigation::GetScoutLevelImage(iValue);
    case eScale::Gameplan: return modNavigation::GetGameplanRatingImage(iValue);
    case eScale::Develop: return modNavigation::GetDevelopRatingImage(iValue);
    case eScale::None: break;
    }
    return {};
}

// The history table of a post.
const char* PostTable(std::int16_t iAstType) {
    return iAstType == 1 ? "OffCoord" : iAstType == 2 ? "DefCoord" : "STCoach";
}

} // namespace

const std::array<const char*, 3> clsStaffModel::kPosts = {"Offensive coordinator", "Defensive coordinator",
                                                          "Special teams coach"};

std::string clsStaffModel::Salary(std::int32_t lSalary) { return '$' + platform::FormatPattern(lSalary, "#,000,000"); }

std::string clsStaffModel::Prestige(double dPrestige) { return platform::FormatNumber(platform::RoundTo(dPrestige, 1)); }

void clsStaffModel::LoadStaff(const std::string& sTeamId) {
    // Nothing carries over from one opening to the next.
    *this = clsStaffModel{};
    // The reset above has already emptied g_sTeamId, so sTeamId must not be a reference to this
    // model's own copy.
    g_sTeamId = sTeamId;
    LoadHeadCoach();
    LoadAssistant();
}

void clsStaffModel::LoadHeadCoach() {
    const auto pTeam = modGlobals::g_oTeams->Item(g_sTeamId);
    const auto pCoach = pTeam ? modGlobals::g_oCoaches->ItemById(pTeam->HeadCoach) : nullptr;
    sHelmet = pTeam ? modNavigation::GetBlackHelmetPath(pTeam->GetTeamAbbr()) : std::string();
    alHCHistory.clear();
    iHeadTop = 1;
    if (pCoach) {
        sHeadName = pCoach->GetFullName();
        sPrestige = Prestige(pCoach->dPrestige);
        sSalary = Salary(pCoach->Salary);
        sAge = std::to_string(pCoach->GetAge()) + " (" + std::to_string(pCoach->iExperience) + ")";
        sAlma = Alma(pCoach->iCollege);
        std::array<std::string, 6> asRecord;
        pCoach->GetHeadCoachRecord(asRecord);
        sRecord = asRecord[1] + " (" + asRecord[2] + ")";
        sPostseason = asRecord[3];
        sTitles = asRecord[4] + " (" + asRecord[5] + ")";
        for (const auto& row : modDatabase::g_dbStats.Query(
                 "SELECT Id, CoachId FROM TeamHistory WHERE CoachId = ? ORDER BY Season ASC", {pCoach->Id}))
            alHCHistory.push_back(static_cast<std::int32_t>(row["Id"].AsLong()));
    } else {
        // A vacant post: dashes and an empty grid.
        sHeadName = sPrestige = sSalary = sAge = sAlma = sRecord = sPostseason = sTitles = "-";
    }
    const auto n = static_cast<std::int32_t>(alHCHistory.size());
    if (n >= kHeadRows + 1) {
        headBar.bEnabled = true;
    } else {
        headBar.bEnabled = false;
        SetBar(headBar, 1, 2, 1, true);
    }
    // The maximum is the highest top that still fills the grid: 20 seasons and 16 rows give 20 -
    // 15 = 5, and top 5 shows seasons 5 to 20. The -1 leaves out SetBar's value step.
    SetBar(headBar, headBar.lMin, n >= kHeadRows + 1 ? n - (kHeadRows - 1) : 2, -1, true);
    // Needed even after the bar calls, which set the top without a reload when the grid's last row
    // was empty.
    LoadHCGrid();
}

void clsStaffModel::LoadHCGrid() {
    const auto n = static_cast<std::int32_t>(alHCHistory.size());
    // Counts the rows actually filled, apart from i, so an id without a row leaves no gap; the
    // loop at the end blanks the rest.
    std::size_t iRow = 0;
    for (std::int32_t i = iHeadTop; i <= std::min(n, iHeadTop + kHeadRows - 1); ++i) {
        const std::int32_t lId = i >= 1 ? alHCHistory[static_cast<std::size_t>(i - 1)] : 0;
        if (lId <= 0)
            continue;
        const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM TeamHistory WHERE Id = ?", {lId});
        if (!row || iRow >= kHeadRows)
            continue;
        HeadRow& out = aHead[++iRow];
        out.sYear = Num((*row)["Season"]);
        out.sTeam = TeamName((*row)["TeamId"]);
        out.sRecord = Record(*row);
        out.sRole = "HC";
        out.sOffense = WithRank((*row)["OffenseYards"], (*row)["OffenseRank"]);
        out.sDefense = WithRank((*row)["DefenseYards"], (*row)["DefenseRank"]);
        out.sResult = (*row)["Result"].IsNull() ? std::string() : (*row)["Result"].AsText();
    }
    for (std::size_t r = iRow + 1; r <= kHeadRows; ++r)
        aHead[r] = HeadRow{};
}

void clsStaffModel::ChoosePost(const std::string& sPost) {
    if (!m_bReady)
        return;
    iAstType = sPost == kPosts[0] ? 1 : sPost == kPosts[1] ? 2 : 3;
    LoadAssistant();
}

void clsStaffModel::LoadAssistant() {
    const auto pTeam = modGlobals::g_oTeams->Item(g_sTeamId);
    const std::int32_t lId = !pTeam ? 0 : iAstType == 1 ? pTeam->OffCoord : iAstType == 2 ? pTeam->DefCoord : pTeam->STCoach;
    const auto pCoach = lId != 0 ? modGlobals::g_oCoaches->ItemById(lId) : nullptr;
    // A vacant post leaves through here with astBar, iAstTop and the history list untouched. The
    // grid emptied by ClearAssistant makes the next bar change fall back to 1.
    if (!pCoach) {
        ClearAssistant();
        return;
    }
    sAstName = pCoach->GetFullName();
    sAstSalary = Salary(pCoach->Salary);
    sAstAge = std::to_string(pCoach->GetAge()) + " (" + std::to_string(pCoach->iExperience) + ")";
    sAstAlma = Alma(pCoach->iCollege);
    bAstCaptions = true;
    sPrefCaption = iAstType == 1 ? "Pref offense" : iAstType == 2 ? "Pref defense" : "";
    sAstPref = iAstType == 1   ? modFormations::GetOffPhilosophyName(pCoach->PrefOffense)
               : iAstType == 2 ? modFormations::GetDefPhilosophyName(pCoach->PrefDefense)
                               : std::string();
    const PostLines& lines = kLines[static_cast<std::size_t>(std::clamp<std::int16_t>(iAstType, 1, 3) - 1)];
    for (std::size_t i = 1; i <= kAstLines; ++i) {
        const LineRule& rule = lines[i - 1];
        aLine[i] = {rule.sCaption, rule.pField ? Dot(rule.eWhat, (*pCoach).*rule.pField) : modNavigation::RatingDot{}};
    }

    alAstHistory.clear();
    iAstTop = 1;
    // The table name is joined into the text because SQL parameters stand for values, not for
    // names; the coach's id is bound.
    for (const auto& row : modDatabase::g_dbStats.Query(std::string("SELECT ID FROM ") + PostTable(iAstType) +
                                                            " WHERE CoachId = ? ORDER BY Season ASC",
                                                        {pCoach->Id}))
        alAstHistory.push_back(static_cast<std::int32_t>(row[0].AsLong()));
    const auto m = static_cast<std::int32_t>(alAstHistory.size());
    if (m >= kAstRows + 1) {
        astBar.bEnabled = true;
    } else {
        astBar.bEnabled = false;
        // With the last row of the previous post still filled, these steps can first move the new
        // history off its start. Say the bar stood at 4: the maximum 2 pulls it to 2, the grid
        // reloads from row 2 and at most 13 rows remain, so the last row is empty and the next
        // change puts top and value back to 1.
        SetBar(astBar, 1, 2, 1, false);
    }
    // A longer history keeps the bar's place. With the bar at 4 on a full grid and 30 new seasons,
    // the maximum becomes 30 - 13 = 17, the value stays 4, and BarChanged sets iAstTop to 4
    // although it was just reset to 1.
    SetBar(astBar, astBar.lMin, m >= kAstRows + 1 ? m - (kAstRows - 1) : 2, -1, false);
    LoadAstGrid();
}

void clsStaffModel::ClearAssistant() {
    sAstName = sAstSalary = sAstAge = sAstAlma = sAstPref = sPrefCaption = "";
    bAstCaptions = false;
    aLine = {};
    asStatHeader = {};
    aAst = {};
}

void clsStaffModel::LoadAstGrid() {
    static const std::array<std::array<const char*, 4>, 3> kHeaders = {{
        {"Offense", "Rushing", "Passing", "Points"},
        {"Defense", "Rushing", "Passing", "Points"},
        {"Net punt", "Punt Ret", "Kick Ret", ""},
    }};
    const auto iPost = static_cast<std::size_t>(std::clamp<std::int16_t>(iAstType, 1, 3) - 1);
    for (std::size_t c = 0; c < 4; ++c)
        asStatHeader[c + 1] = kHeaders[iPost][c];
    const std::string sTable = PostTable(iAstType);
    std::string sSql;
    // Both statements name their figures S1, S2 and so on, with ranks R1, R2, so that one loop can
    // read any post. Special teams have three figures instead of four.
    if (iPost == 2)
        sSql = "SELECT t.Season, t.TeamId, h.SeasonWins, h.SeasonLosses, h.ConfWins, h.ConfLosses, t.PuntNet AS S1, "
               "t.PuntNetRank AS R1, t.PuntRetAve AS S2, t.PuntRetRank AS R2, t.KickRetAve AS S3, t.KickRetRank AS R3 ";
    else {
        const std::string sSide = iPost == 0 ? "Offense" : "Defense";
        sSql = "SELECT t.Season, t.TeamId, h.SeasonWins, h.SeasonLosses, h.ConfWins, h.ConfLosses, h." + sSide +
               "Yards AS S1, h." + sSide +
               "Rank AS R1, t.RushingYards AS S2, t.RushingRank AS R2, t.PassingYards AS S3, t.PassingRank AS R3, "
               "t.SeasonPoints AS S4, t.PointsRank AS R4 ";
    }
    // The post's table gives the coach's season and TeamHistory the team's record in it. The inner
    // join drops a post row that has no matching team and season there.
    sSql += "FROM " + sTable + " AS t INNER JOIN TeamHistory AS h ON t.TeamId = h.TeamId AND t.Season = h.Season "
            "WHERE t.Id = ? ORDER BY t.Season ASC";
    static const std::array<const char*, 3> kRoles = {"OC", "DC", "ST"};
    const auto m = static_cast<std::int32_t>(alAstHistory.size());
    std::size_t iRow = 0;
    for (std::int32_t i = iAstTop; i <= std::min(m, iAstTop + kAstRows - 1); ++i) {
        const std::int32_t lId = i >= 1 ? alAstHistory[static_cast<std::size_t>(i - 1)] : 0;
        if (lId <= 0)
            continue;
        for (const auto& row : modDatabase::g_dbStats.Query(sSql, {lId})) {
            // The range of i limits the ids, not the joined rows, so the grid's end is checked
            // here as well.
            if (iRow >= kAstRows)
                break;
            AstRow& out = aAst[++iRow];
            out.sYear = Num(row["Season"]);
            out.sTeam = TeamName(row["TeamId"]);
            out.sRecord = Record(row);
            out.sRole = kRoles[iPost];
            for (std::size_t c = 0; c < (iPost == 2 ? 3u : 4u); ++c) {
                const std::string sN = std::to_string(c + 1);
                out.asStat[c] = WithRank(row["S" + sN], row["R" + sN]);
            }
            // The row object is reused, so points left by a coordinator's row would otherwise
            // still stand in the fourth column.
            if (iPost == 2)
                out.asStat[3].clear();
        }
    }
    for (std::size_t r = iRow + 1; r <= kAstRows; ++r)
        aAst[r] = AstRow{};
}

void clsStaffModel::SetBar(Bar& bar, std::int32_t lMin, std::int32_t lMax, std::int32_t lValue, bool bHead) {
    // In the order the screen assigns them: maximum, minimum, value; each
    // accepted assignment reports a change. A maximum not above the minimum
    // is refused.
    const auto setValue = [&](std::int32_t l) {
        bar.lValue = std::clamp(l, bar.lMin, bar.lMax);
        BarChanged(bHead);
    };
    if (lMax > bar.lMin) {
        bar.lMax = lMax;
        setValue(std::min(lMax, bar.lValue));
    }
    // Passing the present minimum and a negative value skips this step and the last one, so such a
    // call sets the maximum alone, with the value capped to it.
    if (lMin != bar.lMin || lValue >= 0) {
        // Read only now, because the change reported for the maximum may have put the value back
        // to 1.
        const std::int32_t lOld = bar.lValue;
        bar.lMin = lMin;
        setValue(lOld < lMin ? lMin : lOld);
    }
    if (lValue >= 0)
        setValue(lValue);
}

void clsStaffModel::BarChanged(bool bHead) {
    if (!m_bReady)
        return;
    // While a grid reloads, m_bReady is off, so BarChanged and ChoosePost ignore calls that arrive
    // meanwhile.
    m_bReady = false;
    Bar& bar = bHead ? headBar : astBar;
    // This looks at the rows now in the grid, which after a change of post are still the former
    // post's until a reload.
    const bool bLastFilled = bHead ? !aHead[kHeadRows].sTeam.empty() : !aAst[kAstRows].sTeam.empty();
    if (bLastFilled) {
        if (bar.lValue > 0) {
            (bHead ? iHeadTop : iAstTop) = bar.lValue;
            if (bHead)
                LoadHCGrid();
            else
                LoadAstGrid();
        }
    } else {
        (bHead ? iHeadTop : iAstTop) = 1;
        bar.lValue = 1;
    }
    m_bReady = true;
}

void clsStaffModel::ScrollHead(std::int32_t lValue) {
    // A move by the user leaves the bounds alone, so SetBar is passed over and a single change is
    // reported.
    headBar.lValue = std::clamp(lValue, headBar.lMin, headBar.lMax);
    BarChanged(true);
}

void clsStaffModel::ScrollAst(std::int32_t lValue) {
    astBar.lValue = std::clamp(lValue, astBar.lMin, astBar.lMax);
    BarChanged(false);
}
