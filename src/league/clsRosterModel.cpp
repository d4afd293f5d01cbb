/*
 * Turns a team's roster into the rows, headers and button states of a roster screen and carries
 * out the moves made there. LoadPlayers filters the roster into g_lPlayerIds, SortList orders that
 * list, and Rows formats the kRows places starting at g_iFirst. Places count from 1 and IdAt
 * answers 0 outside the list, which the window, the selection and the player card all rely on. The
 * selection is kept as a player id, so sorting and scrolling do not lose it. Press checks
 * ButtonsEnabled before it starts a move, and a move that changes the league calls ChangeMade and
 * then sorts again.
 */
#include "league/clsRosterModel.h"

#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "league/modRosterAI.h"
#include "common/modScoutingView.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "stats/modStatSupport.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Attr = std::int16_t (clsPlayerAttr::*)(std::int16_t) const;
using Skill = std::int16_t (clsPlayerSkills::*)(std::int16_t) const;

// One rating slot of a column set: header, tip, the rating and its development
// key, what stands before the value, and whether it is scaled.
struct RatingSlot {
    // The leading spaces are padding for the display; HeaderCode strips them before the caption
    // serves as a sort code.
    const char* sCaption;
    const char* sTip;
    // A filled slot sets either pAttr or pSkill and leaves the other null. When both are null the
    // slot is a blank column, and RowFor must skip it rather than call through a null member
    // pointer.
    Attr pAttr;
    Skill pSkill;
    // Handed to GetDevValue when development is shown in place of the rating, so it has to be a
    // key that function knows.
    const char* sKey;
    const char* sPrefix;
};

// Slots 3 to 13 of the three rating sets (index 0 = slot 3).
constexpr RatingSlot kAttrSet[11] = {
    {"AS", "Arm strength", &clsPlayerAttr::GetArmStrength, nullptr, "ArmStrength", ""},
    {"ACC", "Acceleration", &clsPlayerAttr::GetAcceleration, nullptr, "Acceleration", ""},
    {"AGR", "Agressiveness", &clsPlayerAttr::GetAggressiveness, nullptr, "Aggressiveness", ""},
    {"AGL", "Agility", &clsPlayerAttr::GetAgility, nullptr, "Agility", ""},
    {"  INS", "Instincts", &clsPlayerAttr::GetInstincts, nullptr, "Instincts", "  "},
    {"JMP", "Jumping", &clsPlayerAttr::GetJumping, nullptr, "Jumping", ""},
    {" SPD", "Speed", &clsPlayerAttr::GetSpeed, nullptr, "Speed", "  "},
    {" STR", "Strength", &clsPlayerAttr::GetStrength, nullptr, "Strength", ""},
    {"DSC", "Discipline", &clsPlayerAttr::GetDiscipline, nullptr, "Discipline", ""},
    {"DUR", "Durability", &clsPlayerAttr::GetDurability, nullptr, "Durability", ""},
    {" EN", "Endurance", &clsPlayerAttr::GetEndurance, nullptr, "Endurance", ""},
};
// These ratings are read from PlayerSkills() rather than PlayerAttr(), hence the null in the third
// place of each entry.
constexpr RatingSlot kSkillSet[11] = {
    {"HND", "Hands", nullptr, &clsPlayerSkills::GetHands, "Hands", ""},
    {"PA", "Passing accuracy", nullptr, &clsPlayerSkills::GetPassAccuracy, "PassAccuracy", ""},
    {"PT", "Passing touch", nullptr, &clsPlayerSkills::GetPassTouch, "PassTouch", ""},
    {" RUN", "Running ability", nullptr, &clsPlayerSkills::GetRunning, "Running", "  "},
    {"RR", "Route running", nullptr, &clsPlayerSkills::GetRouteRunning, "RouteRunning", ""},
    {"  RB", "Run blocking", nullptr, &clsPlayerSkills::GetRunBlock, "RunBlock", "  "},
    {"   PB", "Pass blocking", nullptr, &clsPlayerSkills::GetPassBlock, "PassBlock", ""},
    {"PRM", "Pass rush moves", nullptr, &clsPlayerSkills::GetPassRush, "PassRush", ""},
    {"POA", "Point of attack", nullptr, &clsPlayerSkills::GetPointOfAttack, "PointOfAttack", ""},
    {"TAK", "Tackling ability", nullptr, &clsPlayerSkills::GetTackling, "Tackling", ""},
    {"COV", "Coverage ability", nullptr, &clsPlayerSkills::GetCoverage, "Coverage", ""},
};
// Eight special-teams ratings and three blank slots. The blanks bring the set to the 11 entries
// that Headers and RowFor loop over without checking a length.
constexpr RatingSlot kSTSet[11] = {
    {"LS", "Long snappping", nullptr, &clsPlayerSkills::GetLongSnapping, "LongSnapping", ""},
    {"PNA", "Punt accuracy", nullptr, &clsPlayerSkills::GetPuntAccuracy, "PuntAccuracy", ""},
    {"PNL", "Punt length", nullptr, &clsPlayerSkills::GetPuntLength, "PuntLength", ""},
    {"   KA", "Kick accuracy", nullptr, &clsPlayerSkills::GetKickAccuracy, "KickAccuracy", "   "},
    {"KS", "Kick strength", nullptr, &clsPlayerSkills::GetKickStrength, "KickStrength", ""},
    {"KOL", "Kickoff length", nullptr, &clsPlayerSkills::GetKickoffLength, "KickoffLength", "  "},
    {"  PR", "Punt return ability", nullptr, &clsPlayerSkills::GetPuntReturn, "PuntReturn", ""},
    {"KR", "Kick return ability", nullptr, &clsPlayerSkills::GetKickReturn, "KickReturn", ""},
    {"", "", nullptr, nullptr, "", ""},
    {"", "", nullptr, nullptr, "", ""},
    {"", "", nullptr, nullptr, "", ""},
};

// Takes the 1-based column set number from SetColumnSet. Set 1, "Personal", has no table and
// yields null; Headers and RowFor build its columns by hand.
const RatingSlot* RatingSet(std::int16_t iIndex) {
    switch (iIndex) {
    case 2: return kAttrSet;
    case 3: return kSkillSet;
    case 4: return kSTSet;
    default: return nullptr;
    }
}

// The stage decides which buttons work and what they do; both ButtonsEnabled and Press ask here,
// so the two stay in step.
bool IsTrainingCamp() { return modGlobals::g_oConfig->GetStage() == "Training Camp"; }

} // namespace

// The order matters: AuditPos works out a position code from a name's place in this list.
// Inserting or moving a name shifts the codes of the names after it.
const std::vector<std::string>& clsRosterModel::FilterNames() {
    static const std::vector<std::string> kNames = {
        "All Players",      "Offense",         "Defense",        "Quarterback",   "Halfback",
        "Fullback",         "Wide Receiver",   "Tight End",      "Offensive Tackle", "Offensive Guard",
        "Center",           "Defensive End",   "Defensive Tackle", "Inside LB",    "Outside LB",
        "Cornerback",       "Safety",          "Kicker",         "Punter"};
    return kNames;
}

// A name's place plus one is the set number kept in g_iIndex, which RatingSet, Headers and RowFor
// switch on. Reordering the names means changing those too.
const std::vector<std::string>& clsRosterModel::ColumnSetNames() {
    static const std::vector<std::string> kNames = {"Personal", "Attributes", "Off/Def Skills", "ST Skills"};
    return kNames;
}

// Answers 1 when a player at position code iPos belongs under the filter, otherwise 0. The group
// names and "Safety" cover several codes and are settled first; the other names stand for one code
// each.
std::int16_t clsRosterModel::AuditPos(const std::string& sFilter, std::int16_t iPos) {
    if (sFilter == "All Players") return 1;
    if (sFilter == "Offense") return iPos >= 1 && iPos <= 8;
    if (sFilter == "Defense") return iPos >= 9;
    if (sFilter == "Safety") return iPos == 14 || iPos == 15;
    // The single positions stand in position order from "Quarterback" on,
    // "Safety" taking two.
    const auto& names = FilterNames();
    const auto it = std::find(names.begin(), names.end(), sFilter);
    // An unknown filter name matches nobody, so LoadPlayers ends with an empty list.
    if (it == names.end()) return 0;
    // "Quarterback" is at index 3 and gives code 1; "Cornerback" at 15 gives 13. "Kicker" at 17
    // gives 15, which the next step raises to 16 because the safeties hold both 14 and 15.
    auto iCode = static_cast<std::int16_t>(it - names.begin() - 2);
    if (iCode >= 15) ++iCode; // past the safeties
    return iPos == iCode;
}

// Reads a place in the sorted list, not a roster slot. Anything below 1 or past the end gives 0,
// so callers can add a row offset to g_iFirst without checking the range themselves.
std::int32_t clsRosterModel::IdAt(std::int16_t iPos) const {
    if (iPos < 1 || iPos > g_iMax || static_cast<std::size_t>(iPos) >= g_lPlayerIds.size()) return 0;
    return g_lPlayerIds[static_cast<std::size_t>(iPos)];
}

// Rebuilds the list in roster order, so callers run SortList afterwards. An iSort of 0 also resets
// the sort to "Status", direction 1; any other value keeps the user's sort, as CutPlayer needs.
void clsRosterModel::LoadPlayers(std::int16_t iSort) {
    // Place 0 is a filler that makes the list count from 1. It is there even when the team is not
    // found, so the begin() + 1 searches stay valid.
    g_lPlayerIds.assign(1, 0);
    if (const auto pTeam = modGlobals::g_oTeams->Item(g_sTeamId)) {
        const auto pRoster = pTeam->RosterPlayer();
        for (std::int16_t i = 1; i <= pRoster->Count(); ++i) {
            const std::int32_t lId = pRoster->Item(i)->lId;
            // Roster slots holding id 0 have no player and are passed over.
            if (lId == 0) continue;
            const auto p = modGlobals::g_oPlayers->ItemById(lId);
            if (p && AuditPos(sFilter, p->pos) == 1) g_lPlayerIds.push_back(lId);
        }
    }
    // The filler is not counted, so g_iMax is also the last valid place.
    g_iMax = static_cast<std::int16_t>(g_lPlayerIds.size() - 1);
    // A selected player who is not in the new list, after a change of team or filter for instance,
    // is deselected, so the buttons cannot act on someone the list does not hold.
    if (std::find(g_lPlayerIds.begin() + 1, g_lPlayerIds.end(), lSelected) == g_lPlayerIds.end()) lSelected = 0;
    if (iSort == 0) {
        g_iSortDir = 1;
        g_sColSort = "Status";
    }
}

// Reorders g_lPlayerIds in place by the current column and direction. With no sort column the list
// stays in the order it has.
void clsRosterModel::SortList() {
    if (g_sColSort.empty()) return;
    std::string sPrev = g_sColSort;
    modStatSupport::SortRosterGrid(g_sColSort, sPrev, g_lPlayerIds, g_iMax, g_iSortDir, g_sTeamId);
}

// Makes a sort code from a header caption: "  INS" becomes "INS", and " Status" becomes "Status",
// the same code LoadPlayers sets as the default. The high school caption and blank captions give
// an empty code, which SortRatingColumns interprets.
std::string clsRosterModel::HeaderCode(const std::string& sCaption) {
    if (sCaption == "High school or JC (Hometown)") return "";
    if (sCaption == "St") return "St2";
    const auto b = sCaption.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return sCaption.substr(b, sCaption.find_last_not_of(' ') - b + 1);
}

// A new column starts at direction 1, and a repeated click on the same one switches between 1 and
// 2. Clicking "GPA" three times gives 1, 2, 1.
void clsRosterModel::SortRatingColumns(std::string sCode) {
    // In the personal set an empty code means the high school column. In the other sets it stays
    // empty, and SortList then leaves the order alone.
    if (g_iIndex == 1 && sCode.empty()) sCode = "High School";
    if (sCode != g_sColSort) {
        g_sColSort = sCode;
        g_iSortDir = 1;
    } else {
        g_iSortDir = g_iSortDir == 1 ? 2 : 1;
    }
    SortList();
}

void clsRosterModel::SetTeam(const std::string& sTeamId) {
    // A team change keeps the filter, the column set and the window; the sort
    // starts again from "Status".
    g_sTeamId = sTeamId;
    LoadPlayers(0);
    SortList();
}

// The window goes back to the top and the first player in sorted order is selected, so SelectRow
// has to come after SortList. If nobody matches, LoadPlayers has already cleared the selection.
void clsRosterModel::SetFilter(const std::string& sName) {
    sFilter = sName;
    g_iFirst = 1;
    LoadPlayers(0);
    SortList();
    SelectRow(1);
}

// An unknown name leaves the current set in place. The sort column is kept even if the new set
// does not show it.
void clsRosterModel::SetColumnSet(const std::string& sName) {
    const auto& names = ColumnSetNames();
    const auto it = std::find(names.begin(), names.end(), sName);
    if (it != names.end()) g_iIndex = static_cast<std::int16_t>(it - names.begin() + 1);
    SortList();
}

// The largest value is the first place of the last full window: with kRows + 5 players it is 6,
// and places 6 to kRows + 5 fill the rows. With kRows or fewer the bar is disabled and 2 is only a
// nominal upper end.
clsRosterModel::ScrollRange clsRosterModel::Scroll() const {
    ScrollRange r;
    r.bEnabled = g_iMax > kRows;
    r.iMax = g_iMax >= kRows + 2 ? static_cast<std::int16_t>(g_iMax - (kRows - 1)) : 2;
    return r;
}

void clsRosterModel::ScrollTo(std::int16_t iValue) {
    const ScrollRange r = Scroll();
    // The second test looks at the window as it stands, not at iValue. If its last row is empty,
    // as after a cut at the end of the list, the window returns to the top and the requested value
    // is not used.
    if (!r.bEnabled || IdAt(static_cast<std::int16_t>(g_iFirst + kRows - 1)) == 0) {
        g_iFirst = 1;
        return;
    }
    g_iFirst = std::clamp(iValue, r.iMin, r.iMax);
}

// Indexes match Row::asRat for slots 3 to 13, so a caption stands over its own values. Slots left
// unset keep their default, blank header.
std::array<clsRosterModel::Header, 17> clsRosterModel::Headers() const {
    std::array<Header, 17> h;
    if (g_iIndex == 1) {
        h[3] = {"GPA", "Grade point average"};
        h[4] = {"WE", "Work ethic"};
        h[5] = {"INT", "intelligence"};
        h[6] = {" Status", "Player Status"};
        h[8] = {"High school or JC (Hometown)", ""};
    } else if (const RatingSlot* pSet = RatingSet(g_iIndex)) {
        for (int i = 0; i < 11; ++i) h[static_cast<std::size_t>(i + 3)] = {pSet[i].sCaption, pSet[i].sTip};
    }
    h[15] = {"Ovr", "Overall"};
    h[16] = {"Pot", "Potential"};
    return h;
}

// Pads by digit count: 100 has no space in front, 85 has one, 7 has three. With iShowDev at 1 the
// value is ignored and the player's development under sDevKey is shown with its sign: 4 gives "
// +4", -12 gives " -12". No change, or no such player, gives a dash.
std::string clsRosterModel::FormatRating(std::int16_t iValue, std::int32_t lId, const std::string& sDevKey,
                                         std::int16_t iShowDev) {
    if (iShowDev != 1) {
        if (iValue >= 100) return std::to_string(iValue);
        if (iValue >= 10) return " " + std::to_string(iValue);
        return "   " + std::to_string(iValue);
    }
    const auto p = modGlobals::g_oPlayers->ItemById(lId);
    const std::int16_t d = p ? p->GetDevValue(sDevKey) : 0;
    if (d == 0) return "   -";
    if (d <= -10) return " " + std::to_string(d);
    if (d < 0) return "  " + std::to_string(d);
    if (d <= 9) return "  +" + std::to_string(d);
    return " +" + std::to_string(d);
}

// The first condition that holds wins, so an injured redshirt reads as a redshirt. An injury shows
// the first letter of its report and a range of one week either side: a TimeInjured of 3 reads as
// 2 to 4 weeks.
std::string clsRosterModel::StatusText(const clsPlayer& p) {
    if (p.iRedshirt == 1) return " Redshirt";
    if (p.iTransfer == 2) return " Transfer";
    if (p.iSuspend == 1) return " Suspended";
    if (p.Health != 0) {
        if (p.InjuryReport > 4) return " O (Year)";
        return " " + p.GetInjuryReport().substr(0, 1) + " (" + platform::FormatNumber(p.TimeInjured - 1) + "-" + platform::FormatNumber(p.TimeInjured + 1) +
               " wks)";
    }
    return " OK";
}

// Tests in the same order as StatusText, so icon and text agree; redshirts and transfers share one
// picture. Only an injury sets sTip, which is cleared first so that no earlier text remains.
std::string clsRosterModel::StatusIcon(const clsPlayer& p, std::string& sTip) {
    sTip.clear();
    if (p.iRedshirt == 1 || p.iTransfer == 2) return "/graphics/screens/roster/redshirt.gif";
    if (p.iSuspend == 1) return "/graphics/screens/roster/academic.gif";
    if (p.Health != 0) {
        sTip = p.GetInjuryType();
        return "/graphics/screens/roster/injury.gif";
    }
    return "";
}

// Formats one player as the user's scouting levels for his position let him be seen. An id with no
// player gives a default row, which looks the same as an empty one.
clsRosterModel::Row clsRosterModel::RowFor(std::int32_t lId) const {
    Row r;
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
    if (!pPlayer) return r;
    const clsPlayer& p = *pPlayer;
    r.lId = lId;
    const auto iTeam = static_cast<std::int16_t>(std::atoi(g_sTeamId.c_str()));
    const auto levels = modScoutingView::GetScoutLevels(iTeam, p.GetPos());
    // One-digit numbers get a leading zero: 7 becomes "07".
    r.sNum = (p.iNumber >= 0 && p.iNumber < 10 ? "0" : "") + std::to_string(p.iNumber);
    r.sName = p.GetAbbrName() + (modRosterAI::GetStarterRole(lId, iTeam) > 0 ? " (S)" : "");
    r.sPos = p.GetPos();
    r.sYr = p.GetYearAbbr();
    r.sHt = modGlobalFunctions::GetHeightText(p.Height);
    // In development mode the weight column shows the change with a plus sign for gains, such as
    // "+5", instead of the weight itself.
    if (g_iShowDev == 1) {
        const std::int16_t d = p.GetDevValue("Weight");
        r.sWt = (d > 0 ? "+" : "") + std::to_string(d);
    } else {
        r.sWt = std::to_string(p.Weight);
    }
    r.sSch = p.iScholarship >= 1 ? "Yes" : "No";
    r.sOvr = modRosterAI::FormatOverall(p.GetCurrStars(levels.iLevel, 0));
    r.sPot = modRosterAI::FormatOverall(p.GetFutureStars(levels.iLevel, 0));
    const auto dot = modNavigation::GetRatingImage(p.GetCurrStars(levels.iLevel, 4));
    r.sDot = dot.sPath;
    r.sDotTip = dot.sWord;
    r.sStatusIcon = StatusIcon(p, r.sStatusTip);
    if (g_iIndex == 1) {
        r.asRat[3] = platform::FormatNumber(p.dGPA, 2);
        // Work ethic and intelligence are formatted as read, while the ratings of the other sets
        // pass through ScaleRating first.
        r.asRat[4] = FormatRating(p.PlayerAttr().GetWorkEthic(levels.iLevel), lId, "WorkEthic", g_iShowDev);
        r.asRat[5] = FormatRating(p.PlayerAttr().GetIntelligence(levels.iLevel), lId, "Intelligence", g_iShowDev);
        r.asRat[6] = StatusText(p);
        r.asRat[8] = " " + p.GetHighSchoolState(1);
    } else if (const RatingSlot* pSet = RatingSet(g_iIndex)) {
        // The special-teams set is read at the special-teams coordinator's grade.
        const std::int16_t iLevel = g_iIndex == 4 ? levels.iSTLevel : levels.iLevel;
        for (int i = 0; i < 11; ++i) {
            const RatingSlot& s = pSet[i];
            if (!s.pAttr && !s.pSkill) continue;
            const std::int16_t iRaw =
                s.pAttr ? (p.PlayerAttr().*s.pAttr)(iLevel) : (p.PlayerSkills().*s.pSkill)(iLevel);
            r.asRat[static_cast<std::size_t>(i + 3)] =
                s.sPrefix + FormatRating(modRosterAI::ScaleRating(iRaw), lId, s.sKey, g_iShowDev);
        }
    }
    return r;
}

// Row 0 stays empty so that row numbers match the screen's, from 1 to kRows. Rows past the end of
// the list keep their defaults.
std::array<clsRosterModel::Row, clsRosterModel::kRows + 1> clsRosterModel::Rows() const {
    std::array<Row, kRows + 1> rows;
    for (int r = 1; r <= kRows; ++r)
        if (const std::int32_t lId = IdAt(static_cast<std::int16_t>(g_iFirst + r - 1)); lId > 0)
            rows[static_cast<std::size_t>(r)] = RowFor(lId);
    return rows;
}

// Gives 0 when nobody is selected and also when the selected player is scrolled out of the window;
// in the second case lSelected still holds him and the buttons still act on him.
std::int16_t clsRosterModel::SelectedRow() const {
    if (lSelected <= 0) return 0;
    for (int r = 1; r <= kRows; ++r)
        if (IdAt(static_cast<std::int16_t>(g_iFirst + r - 1)) == lSelected) return static_cast<std::int16_t>(r);
    return 0;
}

// Choosing an empty row keeps the earlier selection.
void clsRosterModel::SelectRow(std::int16_t iRow) {
    if (const std::int32_t lId = IdAt(static_cast<std::int16_t>(g_iFirst + iRow - 1)); lId > 0) lSelected = lId;
}

// True for the user's own team, and for every team when a multiplayer league runs with
// g_iCommishLogin set.
bool clsRosterModel::UserRunsTeam() const {
    const auto& c = *modGlobals::g_oConfig;
    return std::atoi(g_sTeamId.c_str()) == c.iTeamSelected || (c.iMultiplayer > 0 && modGlobals::g_iCommishLogin == 1);
}

std::array<bool, 5> clsRosterModel::ButtonsEnabled() const {
    std::array<bool, 5> on{};
    const auto p = lSelected > 0 ? modGlobals::g_oPlayers->ItemById(lSelected) : nullptr;
    if (!UserRunsTeam() || !p) return on;
    // A player with iTransfer 2 can neither be given a redshirt nor lose one during training camp.
    const bool bCanRedshirt = p->iTransfer != 2 && p->iRedshirt == 0;
    const bool bCanRemove = p->iTransfer != 2 && p->iRedshirt == 1;
    if (IsTrainingCamp()) {
        on[Cut] = on[ChangePos] = true;
        on[Redshirt] = bCanRedshirt;
        on[RemoveRedshirt] = bCanRemove;
    } else {
        on[1] = true; // acts only on a redshirted player
    }
    return on;
}

// Rechecks the button state itself, so a press that arrives while its button is disabled does
// nothing. The clamp keeps the lookup inside the five flags; the switch still sees the unclamped
// number, and one that matches no case is ignored.
void clsRosterModel::Press(int iButton, const std::function<void(std::int32_t, const std::string&)>& fnChangePos) {
    if (!ButtonsEnabled()[static_cast<std::size_t>(std::clamp(iButton, 0, 4))]) return;
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lSelected);
    if (!pPlayer) return;
    clsPlayer& p = *pPlayer;
    if (!IsTrainingCamp()) {
        // Outside training camp only button 1 gets this far, and it stands for removing a redshirt
        // whatever it does in camp. This return keeps it from reaching the switch.
        if (p.iRedshirt == 1) RemoveRedshirtFrom(p);
        return;
    }
    const auto iTeam = static_cast<std::int16_t>(std::atoi(g_sTeamId.c_str()));
    switch (iButton) {
    case Cut: CutPlayer(p); break;
    case ChangePos:
        if (modGlobalFunctions::PositionDepthIsEnough(p.pos, iTeam, 1) == 0) {
            platform::Host().ShowMessage("Switching this player's position would put the team below the minimum for the " +
                                         p.GetPos() + " position.");
            return;
        }
        // The model changes nothing here: the callback gets the player and team ids and takes
        // over. An empty callback is allowed and does nothing.
        if (fnChangePos) fnChangePos(p.Id, g_sTeamId);
        break;
    case Redshirt: RedshirtPlayer(p); break;
    case RemoveRedshirt: RemoveRedshirtFrom(p); break;
    default: break;
    }
}

// Asks first, then refuses if the position would fall below its minimum, and only then changes
// anything. A "no" or a refusal leaves the league and the list as they were.
void clsRosterModel::CutPlayer(clsPlayer& p) {
    if (platform::Host().AskYesNo("Are you sure you want to cut " + p.GetPos() + " " + p.GetFullName() +
                                  "? This move cannot be undone.") != 1)
        return;
    const auto iTeam = static_cast<std::int16_t>(std::atoi(g_sTeamId.c_str()));
    if (modGlobalFunctions::PositionDepthIsEnough(p.pos, iTeam, 0) == 0) {
        platform::Host().ShowMessage("Cutting this player would put the team below the minimum for the " + p.GetPos() +
                                     " position.");
        return;
    }
    // Copied now because the player is deleted below; nothing after that reads p.
    const std::int32_t lId = p.Id;
    // The selection is a place in the list: once he is gone, the player who
    // moves up into his place is the one selected.
    const auto itCut = std::find(g_lPlayerIds.begin() + 1, g_lPlayerIds.end(), lId);
    const auto iPlace = static_cast<std::int16_t>(itCut - g_lPlayerIds.begin());
    {
        // He goes from the charts, the roster and the league in turn: an error
        // between them leaves a league no save may keep.
        const modGlobals::LeagueChangeScope change;
        // A cut player leaves the charts as a redshirted one does, so no game
        // puts a man who is gone on the field.
        modRosterAI::RemoveFromDepthCharts(lId, iTeam);
        const std::string sKey = std::to_string(lId);
        if (const auto pTeam = modGlobals::g_oTeams->Item(g_sTeamId)) pTeam->RosterPlayer()->Delete(sKey);
        modGlobals::g_oPlayers->Delete(sKey);
    }
    // He is gone: the list's redrawing (his high school's town among the
    // columns) reads the databases again.
    modGlobals::ChangeMade();
    lSelected = 0;
    // The 1 keeps the user's sort column and direction. With a reset sort, iPlace would point into
    // a differently ordered list.
    LoadPlayers(1);
    SortList();
    // Cutting place 12 selects the player who was 13th. Cutting the last place leaves IdAt past
    // the end, so nobody is selected.
    lSelected = IdAt(iPlace);
}

// He stays on the roster and in the list, so the list is only sorted again, not reloaded; his
// changed status can move him to another place. The selection stays on him.
void clsRosterModel::RedshirtPlayer(clsPlayer& p) {
    if (platform::Host().AskYesNo("Are you sure you want to redshirt " + p.GetPos() + " " + p.GetFullName() +
                                  "? You will not be able play him for this season.") != 1)
        return;
    const auto iTeam = static_cast<std::int16_t>(std::atoi(g_sTeamId.c_str()));
    if (modGlobalFunctions::PositionDepthIsEnough(p.pos, iTeam, 1) == 0) {
        platform::Host().ShowMessage("Redshirting this player would put the team below the minimum for the " +
                                     p.GetPos() + " position.");
        return;
    }
    {
        // The flag, Active and the depth charts change under one scope, which closes before
        // ChangeMade is called.
        const modGlobals::LeagueChangeScope change;
        p.iRedshirt = 1;
        p.Active = 2;
        modRosterAI::RemoveFromDepthCharts(p.Id, iTeam);
    }
    modGlobals::ChangeMade();
    SortList();
}

// Does not touch the depth charts: the places RedshirtPlayer took him out of are not given back
// here.
void clsRosterModel::RemoveRedshirtFrom(clsPlayer& p) {
    if (platform::Host().AskYesNo("Are you sure you want to remove the redshirt from " + p.GetPos() + " " +
                                  p.GetFullName() +
                                  "? This player will then use a year of eligibility and be able to play in games.") != 1)
        return;
    p.iRedshirt = 0;
    // A player with iTransfer 2 keeps his Active value when the redshirt goes. Press can bring one
    // here only outside training camp, since in camp the button is off for him.
    if (p.iTransfer != 2) p.Active = 1;
    modGlobals::ChangeMade();
    SortList();
}

// Remembers the place in the list, not the player, as the starting point for LoadPrev and
// LoadNext. An empty row returns 0 and leaves the remembered place alone.
std::int32_t clsRosterModel::OpenCard(std::int16_t iRow) {
    const auto iPos = static_cast<std::int16_t>(g_iFirst + iRow - 1);
    const std::int32_t lId = IdAt(iPos);
    if (lId < 1) return 0;
    g_iPIndex = iPos;
    return lId;
}

// Steps through the filtered and sorted list, beyond the visible window if need be, without moving
// the selection. At the first place it returns 0 and stays there.
std::int32_t clsRosterModel::LoadPrev() {
    if (g_iPIndex < 2) return 0;
    --g_iPIndex;
    return IdAt(g_iPIndex);
}

// At the last place it returns 0 and does not advance, so a following LoadPrev still goes to the
// place just before the last.
std::int32_t clsRosterModel::LoadNext() {
    if (g_iPIndex >= g_iMax) return 0;
    ++g_iPIndex;
    return IdAt(g_iPIndex);
}

// With an empty list this returns 0.
std::int32_t clsRosterModel::LoadFirst() {
    g_iPIndex = 1;
    return IdAt(1);
}
