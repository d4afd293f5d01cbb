/*
 * Narrows the recruit pool to a list of ids, shows a window of that list as rows of text, and
 * reads one selected recruit onto a panel whose orders go to modRecruitActions. Load restores the
 * team and the choices kept in two global arrays, so it has to run before LoadRecruitPlayer, which
 * counts positions and builds the first list. LoadRecruits filters the pool through Passes and
 * sorts it; ShowRecruits then fills the rows and selects one, which brings LoadGridPlayer to the
 * panel. An order changes the game data first and redraws afterwards, and m_bBehind remembers a
 * redraw that failed so that the next click can catch up.
 */
#include "recruiting/clsRecruitBoardModel.h"

#include "common/ReadyHold.h"
#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "season/modRanking.h"
#include "common/modRecruitScouting.h"
#include "common/modTeamSummary.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/modRecruitActions.h"
#include "recruiting/modRecruiting.h"
#include "stats/modStatSupport.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace modGlobals {
// The board's numeric choices, indexed by Slot, kept outside the model so that Load can restore
// them. The two toggle slots hold 1 for shown and 0 for hidden, so the zeroed start hides both
// committed recruits and non-qualifiers. A zero in the view slot is no valid view and becomes
// Recruiting.
std::array<std::int16_t, 10> g_aiRecruitBoard{};
// Text choices under the same slot numbers; the code here uses the state slot, which holds a full
// state name, "All" or the list's "All states".
std::array<std::string, 10> g_asRecruitBoard{};
} // namespace modGlobals

namespace {

using modGlobals::g_aiRecruitBoard;
using modGlobals::g_asRecruitBoard;
using Actions = modRecruitActions::eAsker;

// The wording shown in the state list. The filter itself uses "All" in m_sState, so the two texts
// must not be swapped.
constexpr const char* kAllStates = "All states";

std::string Plain(double d) { return platform::FormatNumber(d); }
std::string OneDecimal(double d) { return platform::FormatNumber(d, 1); }

// The index of a text among items, -1 when it is not one of them.
int IndexOf(const std::vector<std::string>& items, const std::string& s) {
    const auto it = std::find(items.begin(), items.end(), s);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// A saved choice outside 0 to iMax falls back to 0, the "no restriction" entry of the filters: a
// star slot holding 7 restores as 0. The slot itself is not corrected.
std::int16_t Restored(std::size_t iSlot, std::int16_t iMax) {
    const std::int16_t v = g_aiRecruitBoard[iSlot];
    return v >= 0 && v <= iMax ? v : std::int16_t{0};
}

// A caption is more than a heading: ColumnCaption hands it to the sort as the column's key.
// Renaming one here means changing DefaultColumn and the sort that receives the text as well.
struct ColumnDef {
    const char* sCaption;
    const char* sTip;
};
// Captions and tooltips of the eight columns of each view 1 to 7.
constexpr ColumnDef kColumns[8][9] = {
    {},
    {{}, {"Ht", "Recruit height"}, {"Wt", "Recruit weight"}, {"GPA", "GPA"}, {"School", "Recruit school"}, {"", ""},
     {"St", "Recruit state"}, {"Reg", "Recruit region"}, {"Rat", "Recruit rating"}},
    {{}, {"40", "40 yard Dash"}, {"Vert", "Vertical Leap"}, {"Squat", "Squat Max"}, {"Bench", "Bench Max"},
     {"Visit", "Recruit visit"}, {"Offer", "Scholarship offer"}, {"Commit", "Committed"}, {"Interest", "Recruit interest"}},
    {{}, {"Pass", "Passing rating"}, {"Run", "Running rating"}, {"Catch", "Catching rating"},
     {"Block", "Blocking rating"}, {"PRush", "Pass rush rating"}, {"DRun", "Defend run rating"},
     {"Tackle", "Tackling rating"}, {"Cover", "Coverage rating"}},
    {{}, {"Rush Ave", "Rushing Ave"}, {"Ru Yds", "Yards rushing"}, {"Rec", "Receptions"}, {"Re Yds", "Receiving yards"},
     {"Comp%", "Completion %"}, {"P Yds", "Passing yards"}, {"TD", "Total touchdowns"}, {"P INT", "Interceptions"}},
    {{}, {"Tak", "Total tackles"}, {"Sack", "Sacks"}, {"TLoss", "Tackles for loss"}, {"FF", "Forced fumbles"},
     {"PD", "Passes defensed"}, {"INT", "Interceptions"}, {"D TD", "Defensive touchdowns"}, {"", ""}},
    {{}, {"PR Avg", "Punt return average"}, {"PR TD", "Punt return touchdowns"}, {"KR Avg", "Kick return average"},
     {"KR TD", "Kick return touchdowns"}, {"FG%", "Field goal %"}, {"Long", "Longest field goal"},
     {"Pu Avg", "Punting average"}, {"Pu Net", "Punting NET"}},
    {{}, {"St", "Recruit state"}, {"Reg", "Recruit region"}, {"NatR", "National DMS ranking"},
     {"RegR", "Regional scout ranking"}, {"PosR", "Positional scout ranking"},
     {"RegPos", "Region and position ranking"}, {"Rat", "Recruit rating"}, {"Interest", "Recruit interest"}},
};

// The fixed figure after each position's count, positions 1 to 18.
constexpr const char* kPosFigure[19] = {"",     " (3)", " (3)", " (2)", " (5)", " (3)", " (4)", " (4)", " (2)", " (4)",
                                        " (4)", " (3)", " (4)", " (5)", " (2)", " (2)", " (1)", " (1)", " (0)"};

// An interest of 0 shows as a question mark in the rows and on the panel.
std::string InterestText(std::int16_t iValue) { return iValue == 0 ? "?" : std::to_string(iValue); }

std::string TeamAbbr(std::int32_t lTeam) {
    const auto p = modGlobals::g_oTeams->ItemById(lTeam);
    return p ? p->GetTeamAbbr() : "-";
}

std::string StateCode(const clsRecruit& r) { return modRecruitScouting::GetStateCode(r.iState); }
std::string RegionAbbr(const clsRecruit& r) {
    return modGlobalFunctions::GetRegionAbbr(modRecruitScouting::GetRegionOfStateIndex(r.iState));
}

} // namespace

// Passes the model together with both saved-choice arrays, because a choice changes all of them.
// Calls nest: a header click fills through GridClick and again through SelectGridPlayer.
// Exceptions come back out of it, which ShowChange depends on.
template <class Fn>
void clsRecruitBoardModel::FillWhole(Fn&& fn) {
    modNavigation::FillWhole(std::forward<Fn>(fn), *this, g_aiRecruitBoard, g_asRecruitBoard);
}

// ------------------------------------------------------------------ the items

std::vector<std::string> clsRecruitBoardModel::FilterItems() {
    // The position of each text is the filter number that Passes switches on, 0 for the entire
    // pool up to 6 for committed, so the order here and the cases there must change together.
    return {"Entire pool", "High school", "Junior college", "Watch list", "Recruited", "Scholarship offers", "Committed"};
}
// Views are numbered from 1, so ChooseView adds one to the index: "Ratings" at index 2 is view 3.
std::vector<std::string> clsRecruitBoardModel::ViewItems() {
    return {"Personal", "Recruiting", "Ratings", "Off stats", "Def stats", "ST stats", "Ranking"};
}
// An item's index is its position code. The 17 named positions follow the "all" entry, which puts
// "Athlete" at index 18, the iPos value of an athlete.
std::vector<std::string> clsRecruitBoardModel::PositionItems() {
    std::vector<std::string> v{"All positions"};
    for (std::int16_t i = 1; i <= 17; ++i) v.push_back(modRanking::GetPosName(i));
    v.push_back("Athlete");
    return v;
}
// The index is the region number that Passes compares with the region of the recruit's home state,
// and the one StateItems takes.
std::vector<std::string> clsRecruitBoardModel::RegionItems() {
    return {"All regions", "Atlantic East", "Southeast", "Midwest", "Great Plains", "West"};
}
// Listed from the best down, so the index is not the star count; ChooseStars converts it.
std::vector<std::string> clsRecruitBoardModel::StarsItems() {
    return {"All recruits", "5 star recruits", "4 star recruits", "3 star recruits", "2 star recruits", "1 star recruits"};
}
// Runs from 10 down to 1 after the "all" entry; ChooseInterest turns the index back into the
// level.
std::vector<std::string> clsRecruitBoardModel::InterestItems() {
    std::vector<std::string> v{"All levels"};
    for (int i = 10; i >= 1; --i) v.push_back(std::to_string(i));
    return v;
}
// Pitch 0 comes first; its name is also what the panel shows for a recruit with no pitch made.
std::vector<std::string> clsRecruitBoardModel::PitchItems() {
    std::vector<std::string> v;
    for (std::int16_t i = 0; i <= 6; ++i) v.push_back(modRecruiting::GetPitchName(i));
    return v;
}

std::vector<std::string> clsRecruitBoardModel::StateItems(std::int16_t iRegion) {
    // Row 0 is the whole country and rows 1 to 5 are the regions. The table is built once, on the
    // first call.
    static const std::vector<std::string> kRegions[6] = {
        {"Alaska", "Alabama", "Arkansas", "Arizona", "California", "Colorado", "Connecticut", "District of Columbia",
         "Delaware", "Florida", "Georgia", "Hawaii", "Iowa", "Idaho", "Illinois", "Indiana", "Kansas", "Kentucky",
         "Louisiana", "Massachusetts", "Maryland", "Maine", "Michigan", "Minnesota", "Missouri", "Mississippi",
         "Montana", "New Mexico", "North Carolina", "North Dakota", "Nebraska", "New Hampshire", "New Jersey", "Nevada",
         "New York", "Ohio", "Oklahoma", "Oregon", "Pennsylvania", "Rhode Island", "South Carolina", "South Dakota",
         "Tennessee", "Texas", "Utah", "Virginia", "Vermont", "Washington", "Wisconsin", "West Virginia", "Wyoming"},
        {"Connecticut", "District of Columbia", "Delaware", "Massachusetts", "Maryland", "Maine", "North Carolina",
         "New Hampshire", "New Jersey", "New York", "Pennsylvania", "Rhode Island", "Vermont", "Virginia",
         "West Virginia"},
        {"Alabama", "Arkansas", "Florida", "Georgia", "Kentucky", "Louisiana", "Mississippi", "South Carolina",
         "Tennessee"},
        {"Illinois", "Indiana", "Michigan", "Minnesota", "Ohio", "Wisconsin"},
        {"Colorado", "Iowa", "Kansas", "Missouri", "North Dakota", "Nebraska", "Oklahoma", "South Dakota", "Texas"},
        {"Alaska", "Arizona", "California", "Hawaii", "Idaho", "Montana", "New Mexico", "Nevada", "Oregon", "Utah",
         "Washington", "Wyoming"},
    };
    std::vector<std::string> v{kAllStates};
    // Regions 0 to 4 read their own row and any other number reads row 5, so the index stays
    // inside the table: both 5 and 9 give the western states.
    const auto& states = kRegions[iRegion >= 0 && iRegion <= 4 ? iRegion : 5];
    v.insert(v.end(), states.begin(), states.end());
    return v;
}

// The column a new list is sorted by when the caller names none. "Name" is one of the two fixed
// columns; the other texts must match captions in kColumns. The default branch serves the Ranking
// view.
std::string clsRecruitBoardModel::DefaultColumn(std::int16_t iView) {
    switch (iView) {
    case Personal: return "Name";
    case Recruiting: return "Interest";
    case Ratings: return "Pass";
    case OffStats: return "Rush Ave";
    case DefStats: return "Tak";
    case STStats: return "PR Avg";
    default: return "NatR";
    }
}

std::string clsRecruitBoardModel::ScreenPicture(const std::string& sFolder, const std::string& sFile) {
    return platform::AssetPath("\\graphics\\screens\\" + sFolder + "\\" + sFile).string();
}

// ------------------------------------------------------------------ loading

void clsRecruitBoardModel::Load() {
    {
        // The hold lives only as long as this inner block, so g_iReady is set to 1 after it has
        // ended. Until then the choice handlers see the board as not ready and ignore events
        // raised while its fields are being filled.
        ReadyHold hold;
        modGlobals::g_iScreen = kScreenId;
        m_iTeam = modGlobals::g_oConfig->iTeamSelected;
        // Passes and the interest figures work from this rank, so it is read before any list is
        // built.
        m_iServiceRank = modRecruitActions::ServiceRank(m_iTeam);
        m_iInterest = Restored(SlotInterest, 10);
        m_panel.sPitch = modRecruiting::GetPitchName(0);
        m_iFilter = Restored(SlotFilter, 6);
        // Views run from 1 to 7, so the fallback to 0 in Restored would not do. An invalid view
        // becomes Recruiting, and the slot is corrected too.
        m_iType = g_aiRecruitBoard[SlotView];
        if (m_iType < Personal || m_iType > Ranking) {
            m_iType = Recruiting;
            g_aiRecruitBoard[SlotView] = Recruiting;
        }
        m_iPos = Restored(SlotPos, 18);
        m_iRegion = Restored(SlotRegion, 5);
        // Needs m_iRegion already restored, and has to come before the saved state is read,
        // because it sets the state back to "All".
        LoadStates();
        const std::string& sState = g_asRecruitBoard[SlotState];
        // An empty slot, "All" and "All states" all mean no state filter. ChooseState can store
        // the last of these, as it saves the list's own wording.
        if (!sState.empty() && sState != "All" && sState != kAllStates) {
            m_sState = modGlobalFunctions::GetStateAbbr(sState);
            m_sStateText = sState;
        } else {
            m_sStateText = kAllStates;
            m_sState = "All";
            g_asRecruitBoard[SlotState] = "All";
        }
        m_iStars = Restored(SlotStars, 5);
        // The slot holds 1 for shown while SetToggle takes button 1 for hide and 2 for show, hence
        // the conversion. SetToggle then writes the slot back as 0 or 1.
        SetToggle(m_bHideCommitted, m_asCommitPic, SlotShowCommitted, g_aiRecruitBoard[SlotShowCommitted] != 0 ? 2 : 1);
        SetToggle(m_bHideNonQual, m_asQualPic, SlotShowNonQual, g_aiRecruitBoard[SlotShowNonQual] != 0 ? 2 : 1);
        // For each of these four, 1 means the button would place the order and 2 that it would
        // take it back. LoadGridPlayer sets them for the recruit on the panel.
        m_iOffer = m_iWatch = m_iRecruit = m_iScout = 1;
        m_iFirst = 1;
    }
    modGlobals::g_iReady = 1;
}

void clsRecruitBoardModel::LoadRecruitPlayer() {
    LoadPlayerCount();
    // View 0 and an empty column both lead LoadRecruits to the default sort column of the current
    // view.
    LoadRecruits(0, "");
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    m_sBudget = pTeam ? platform::FormatPattern(pTeam->CurRecBudget, "###,##0") : "-";
    // Scholarships still free: the limit less those already held and less offers still open. With
    // 60 held and 5 offers open, 65 come off the limit.
    m_sScholars = pTeam ? std::to_string(modRecruitActions::kScholarships - pTeam->GetTotalScholarships() -
                                         modRecruitActions::OpenOffers(m_iTeam))
                        : "-";
}

// Counts scholarship players on the roster and recruits holding an offer, by position, so the
// figures show how the squad would stand if the offers were taken up.
void clsRecruitBoardModel::LoadPlayerCount() {
    // Index 0 takes players with position 0 and is never displayed. Without a team the counts stay
    // 0 and still get their text.
    std::array<int, 19> aiCount{};
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    if (pTeam) {
        for (const auto& e : *pTeam->RosterPlayer())
            if (const auto p = modGlobals::g_oPlayers->ItemById(e->lId); p && p->iScholarship == 1 && p->pos >= 0 && p->pos <= 18)
                ++aiCount[static_cast<std::size_t>(p->pos)];
        for (const auto& d : *pTeam) {
            // A stake without an offer, such as a scouting order alone, does not count towards a
            // position.
            if (d->iOffer < 1) continue;
            if (const auto p = modGlobals::g_oPlayers->ItemById(d->lId); p && p->pos >= 0 && p->pos <= 18)
                ++aiCount[static_cast<std::size_t>(p->pos)];
            // An athlete counts at his playing position and again under ATH.
            if (const auto r = modGlobals::g_oRecruits->ItemById(d->lId); r && r->iPos == 18) ++aiCount[18];
        }
    }
    // Joins the count to the fixed figure of that position: 3 players at position 1 read "3 (3)".
    for (std::size_t p = 1; p <= 18; ++p) m_asPosCount[p] = std::to_string(aiCount[p]) + kPosFigure[p];
}

// Also drops the chosen state, since it may not belong to the new region. The saved text in
// g_asRecruitBoard is left alone: Load still has to read it, and ChooseRegion resets it itself.
void clsRecruitBoardModel::LoadStates() {
    m_asStates = StateItems(m_iRegion);
    m_sStateText = kAllStates;
    m_sState = "All";
}

// ------------------------------------------------------------------ the list

bool clsRecruitBoardModel::Passes(const clsRecruit& r) const {
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    // The team's own entry for this recruit, looked up by his id as text. It is null when the team
    // has none, and filters 4 and 5 then reject him.
    const auto pStake = pTeam && pTeam->Count() >= 1 ? pTeam->Item(std::to_string(r.Id)) : nullptr;
    switch (m_iFilter) {
    // iYear 1 is a high-school recruit and 3 a junior-college one; a recruit with another year
    // passes neither filter 1 nor filter 2.
    case 1: if (r.iYear != 1) return false; break;
    case 2: if (r.iYear != 3) return false; break;
    case 3: if (!modGlobals::g_aoWatchList[m_iTeam].Exists(r.Id)) return false; break;
    case 4: if (!pStake) return false; break;
    case 5: if (!pStake || pStake->iOffer != 1) return false; break;
    case 6: if (r.iCommitted <= 0) return false; break;
    default: break;
    }
    if (m_iPos != 0) {
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(r.Id);
        // Either the recruit's listed position or his playing position may match. An athlete whose
        // player has position 4 is found under both 18 and 4.
        if (r.iPos != m_iPos && !(pPlayer && pPlayer->pos == m_iPos)) return false;
    }
    // A chosen state decides alone; the region is tested only while the state is "All".
    if (m_sState != "All") {
        if (modRecruitScouting::GetStateCode(r.iState) != m_sState) return false;
    } else if (m_iRegion != 0 && modRecruitScouting::GetRegionOfStateIndex(r.iState) != m_iRegion) {
        return false;
    }
    // Stars are cut to a whole number before the comparison, so 3.9 belongs with the 3 star
    // recruits. The stars are those this team's scouts see, so the result differs between teams.
    if (m_iStars != 0 && static_cast<std::int16_t>(r.GetTeamStars(m_iTeam)) != m_iStars) return false;
    // Level 0 means no restriction, so recruits whose interest reads "?" cannot be picked out on
    // their own.
    if (m_iInterest != 0 && modNavigation::GetRecruitInterestValue(m_iServiceRank, r.Id, m_iTeam) != m_iInterest)
        return false;
    // The toggles apply on top of the filter: the "Committed" filter with committed recruits
    // hidden leaves an empty list.
    if (m_bHideCommitted && r.iCommitted != 0) return false;
    if (m_bHideNonQual && r.iIneligible != 0) return false;
    return true;
}

// The scroll value is the list place shown in the first row, so its maximum is the place that puts
// the last recruit in the last row. One recruit more than kRows gives 2, two more give 3. A list
// that fits gets 2 as well, but the bar is disabled.
void clsRecruitBoardModel::SetScrollBounds() {
    m_scroll.lValue = 1;
    m_scroll.lMin = 1;
    m_scroll.bEnabled = m_iMax > kRows;
    m_scroll.lMax = m_iMax > kRows + 1 ? m_iMax - (kRows - 1) : 2;
}

void clsRecruitBoardModel::LoadRecruits(std::int16_t iView, const std::string& sCol) {
    {
        ReadyHold hold;
        // Old ids have to go, because a new list may be shorter and an id of 0 is how the rows
        // recognise the end.
        std::fill(m_alRecruitIds.begin(), m_alRecruitIds.end(), 0);
        std::int16_t n = 0;
        // At most kListSize national ranks are looked at, which also keeps n within the list.
        const auto iPlaces = static_cast<std::int16_t>(std::min<std::int32_t>(modGlobals::g_oRecruits->Count(), kListSize));
        for (std::int16_t iPlace = 1; iPlace <= iPlaces; ++iPlace) {
            // Walks the pool in national rank order. A rank without a recruit is skipped, so the
            // list has no gaps. Places start at 1 and element 0 stays unused.
            const std::int32_t lId = modGlobals::g_oRecruits->GetDMSRank(iPlace);
            if (lId <= 0) continue;
            const auto pRecruit = modGlobals::g_oRecruits->ItemById(lId);
            if (pRecruit && Passes(*pRecruit)) m_alRecruitIds[static_cast<std::size_t>(++n)] = lId;
        }
        m_iMax = n;
        SetScrollBounds();
    }
    // A new list starts its direction afresh.
    m_iSortDir = 1;
    // Cleared so that the sort below is not compared with the column that ordered the previous
    // list.
    m_sColSort.clear();
    SetupColumns();
    // Set before the sort, because SortColumns ends in ShowRecruits, which selects the row at
    // m_iIndex.
    m_iIndex = 1;
    // The caller's column holds only if it comes with the current view; a column from another view
    // may not exist in this one.
    SortColumns(sCol.empty() || iView != m_iType ? DefaultColumn(m_iType) : sCol);
}

// Sorts the ids in place and returns to the top of the list. The selected row number stays, so the
// panel moves to whoever now stands in that row. iTeam is only an argument for the sort and is not
// read afterwards.
void clsRecruitBoardModel::SortColumns(const std::string& sCol) {
    m_iFirst = 1;
    m_scroll.lValue = 1;
    std::int16_t iTeam = 0;
    modStatSupport::SortRecruitGrid(sCol, m_sColSort, m_alRecruitIds, m_iMax, m_iSortDir, iTeam);
    ShowRecruits();
}

// Returns 0 outside the list, so callers can ask for any row, even below the last recruit, without
// checking first.
std::int32_t clsRecruitBoardModel::ListId(std::int16_t iPlace) const {
    return iPlace >= 1 && iPlace <= kListSize ? m_alRecruitIds[static_cast<std::size_t>(iPlace)] : 0;
}

// Grid columns 0 and 1 are fixed, and 2 to 9 map to captions 1 to 8: in the Recruiting view column
// 9 gives caption 8, "Interest". Any other column gives an empty text.
std::string clsRecruitBoardModel::ColumnCaption(std::int16_t iColumn) const {
    if (iColumn == 0) return "Name";
    if (iColumn == 1) return "Pos";
    return iColumn >= 2 && iColumn <= 9 ? Caption(static_cast<std::int16_t>(iColumn - 1)) : "";
}

// ------------------------------------------------------------------ the grid

void clsRecruitBoardModel::SetupColumns() {
    // Keeps the index inside kColumns; an unknown view leaves the headings as they were.
    if (m_iType < Personal || m_iType > Ranking) return;
    for (std::size_t k = 1; k <= 8; ++k) {
        m_asCaption[k] = kColumns[m_iType][k].sCaption;
        m_asTip[k] = kColumns[m_iType][k].sTip;
    }
}

void clsRecruitBoardModel::FillRow(Row& row, const clsPlayer& p, const clsRecruit& r, std::int16_t iRank) const {
    row.lId = r.Id;
    // The asterisk marks a player whose year is not 1.
    row.sName = p.GetAbbrName() + (p.iYear != 1 ? "*" : "");
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    const auto pStake = pTeam && pTeam->Count() >= 1 ? pTeam->Item(std::to_string(r.Id)) : nullptr;
    if (r.iCommitted >= 1) {
        // The slate colour of a commitment takes precedence over the yellow of a stake, and the
        // name carries the team he chose.
        row.sName += " (" + TeamAbbr(r.iCommitted) + ")";
        row.lColor = kSlate;
    } else {
        row.lColor = pStake ? kYellow : kWhite;
    }
    // The level this team's scouts see him at. It picks the entry for the stars and the skill
    // ratings below; level 0 reads 0.
    const auto iLevel = static_cast<std::int16_t>(r.GetScout(m_iTeam));
    // The playing position is shown even for an athlete, whose listed position appears only as the
    // "(A)".
    row.sPos = modRanking::GetPosAbbr(p.pos) + (r.iPos == 18 ? "(A)" : "");
    const auto dot = modNavigation::GetRatingImage(r.GetStars(iLevel));
    row.sDot = dot.sPath;
    row.sDotTip = dot.sWord;
    auto& c = row.asStat;
    // The 1 asks for the current stat line; 0 would read the final one. A statistic without a slot
    // at his position comes back as 0.
    const auto stat = [&](eHSStat e) { return r.GetStat(e, 1); };
    const std::string sInterest = InterestText(modNavigation::GetRecruitInterestValue(iRank, r.Id, m_iTeam));
    switch (m_iType) {
    case Personal:
        c[1] = modGlobalFunctions::GetHeightText(p.Height);
        c[2] = Plain(p.Weight);
        c[3] = OneDecimal(r.dGPA);
        // Cell 5 is not written in this view, in keeping with the empty caption of that column.
        c[4] = p.lJC > 0 ? p.GetJC() : p.GetHighSchool();
        c[6] = StateCode(r);
        c[7] = RegionAbbr(r);
        c[8] = Plain(r.GetTeamStars(m_iTeam));
        break;
    case Recruiting:
        c[1] = Plain(r.dTime40);
        c[2] = Plain(r.dVert);
        c[3] = Plain(r.iSquat);
        c[4] = Plain(r.iBenchMax);
        c[5] = pStake && pStake->iVisit > 0 ? "Yes" : "No";
        c[6] = pStake && pStake->iOffer > 0 ? "Yes" : "No";
        c[7] = r.iCommitted > 0 ? TeamAbbr(r.iCommitted) : "No";
        c[8] = sInterest;
        break;
    case Ratings:
        // The ratings show only at iScout 2. An order that can still be cleared, iScout 1, reads
        // as dashes, the same as no stake.
        if (pStake && pStake->iScout == 2) {
            c[1] = Plain(r.GetPassing(iLevel));
            c[2] = Plain(r.GetRunning(iLevel));
            c[3] = Plain(r.GetCatching(iLevel));
            c[4] = Plain(r.GetBlocking(iLevel));
            c[5] = Plain(r.GetPassRush(iLevel));
            c[6] = Plain(r.GetDefendRun(iLevel));
            c[7] = Plain(r.GetTackling(iLevel));
            c[8] = Plain(r.GetCovering(iLevel));
        } else {
            for (std::size_t k = 1; k <= 8; ++k) c[k] = "-";
        }
        break;
    case OffStats: {
        // Receptions and receiving yards are shown or left blank together: 36 receptions fill both
        // cells, 35 leave both empty.
        const bool bCatches = stat(eHSStat::Receptions) > 35;
        c[1] = OneDecimal(stat(eHSStat::RushAve));
        c[2] = Plain(stat(eHSStat::RushYards));
        c[3] = bCatches ? Plain(stat(eHSStat::Receptions)) : "";
        c[4] = bCatches ? Plain(stat(eHSStat::RecYards)) : "";
        c[5] = OneDecimal(stat(eHSStat::CompPercent));
        c[6] = Plain(stat(eHSStat::PassingYards));
        c[7] = Plain(stat(eHSStat::TDs));
        c[8] = Plain(stat(eHSStat::INTs));
        break;
    }
    case DefStats:
        c[1] = Plain(stat(eHSStat::Tackles));
        c[2] = Plain(stat(eHSStat::Sacks));
        c[3] = Plain(stat(eHSStat::TackleLoss));
        c[4] = Plain(stat(eHSStat::ForcedFumble));
        c[5] = Plain(stat(eHSStat::PassesDefensed));
        c[6] = Plain(stat(eHSStat::DefINTs));
        c[7] = Plain(stat(eHSStat::DefTDs));
        break;
    case STStats: {
        // A return average of 60 or more is no real figure: both return cells read 0.
        const bool bNoReturns = stat(eHSStat::KRAvg) >= 60;
        c[1] = OneDecimal(stat(eHSStat::PRAvg));
        c[2] = Plain(stat(eHSStat::PRTDs));
        c[3] = bNoReturns ? "0" : OneDecimal(stat(eHSStat::KRAvg));
        c[4] = bNoReturns ? "0" : Plain(stat(eHSStat::KRTDs));
        c[5] = OneDecimal(stat(eHSStat::FGPercent));
        c[6] = Plain(platform::RoundHalfEven(stat(eHSStat::FGLong)));
        c[7] = OneDecimal(stat(eHSStat::PuntAvg));
        c[8] = OneDecimal(stat(eHSStat::PuntNET));
        break;
    }
    default:
        c[1] = StateCode(r);
        c[2] = RegionAbbr(r);
        c[3] = Plain(r.iDMRank);
        c[4] = Plain(r.iDMRegion);
        c[5] = Plain(r.iDMPosition);
        c[6] = Plain(r.iDMRegPos);
        // Spelled out here as in "3-Star", while the Personal view shows the bare number in its
        // own rating column.
        c[7] = Plain(r.GetTeamStars(m_iTeam)) + "-Star";
        c[8] = sInterest;
        break;
    }
}

// Redraws the visible window from the list and then selects the row at m_iIndex again. A redraw
// therefore also reloads the panel, and callers that scroll or sort need no separate call for it.
void clsRecruitBoardModel::ShowRecruits() {
    SetupColumns();
    // Read once per redraw and given to each row, so that all rows show interest by the same rank.
    // The copy in m_iServiceRank is what Passes uses for the next list.
    const std::int16_t iRank = modRecruitActions::ServiceRank(m_iTeam);
    m_iServiceRank = iRank;
    for (std::int16_t r = 1; r <= kRows; ++r) {
        Row& row = m_aRows[static_cast<std::size_t>(r)];
        // The row's texts are emptied but its colour is carried over; FillRow sets a new one when
        // the row gets a recruit.
        const std::int32_t lColor = row.lColor;
        row = Row{};
        row.lColor = lColor;
        // Turns a row into a list place: with m_iFirst at 11, row 3 shows place 13.
        const std::int32_t lId = ListId(static_cast<std::int16_t>(m_iFirst + r - 1));
        if (lId <= 0) continue;
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
        const auto pRecruit = modGlobals::g_oRecruits->ItemById(lId);
        // An id without its player or recruit keeps its place with a dash, so the rows below still
        // match the list.
        if (!pPlayer || !pRecruit) {
            row.lId = lId;
            row.sName = "-";
            continue;
        }
        FillRow(row, *pPlayer, *pRecruit, iRank);
    }
    if (m_iIndex == 0) m_iIndex = 1;
    // When the selected row lies below the end of the list nothing is selected, and the panel
    // keeps the recruit it had.
    if (ListId(static_cast<std::int16_t>(m_iFirst + m_iIndex - 1)) != 0) SelectGridPlayer(m_iIndex);
}

// ------------------------------------------------------------------ the panel

void clsRecruitBoardModel::SelectGridPlayer(std::int16_t iIndex) {
    const std::int32_t lId = ListId(static_cast<std::int16_t>(m_iFirst + iIndex - 1));
    // A click on an empty row changes nothing.
    if (lId == 0) return;
    // The row is selected with its recruit read whole onto the panel, or the
    // panel keeps the recruit it showed, and the row his.
    FillWhole([&] {
        m_iIndex = iIndex;
        // The pointer stays within the visible rows, whatever index was asked for.
        if (iIndex >= 1 && iIndex <= kRows) m_iPointerRow = iIndex;
        LoadGridPlayer(lId);
        m_bPointer = true;
    });
}

void clsRecruitBoardModel::LoadGridPlayer(std::int32_t lId) {
    if (lId == 0) return;
    ReadyHold hold;
    Panel& pn = m_panel;
    const std::string sPitch = modRecruiting::GetPitchName(0);
    // A committed recruit's effort list is left as it stood.
    const std::vector<std::string> asEffort = pn.asEffort;
    const std::string sEffort = pn.sEffort;
    // Starting from a blank panel removes the last recruit's pictures and texts, so the steps
    // below need only set what applies to this one.
    pn = Panel{};
    pn.asEffort = asEffort;
    pn.sEffort = sEffort;
    pn.lId = lId;
    m_iScout = m_iOffer = m_iWatch = m_iRecruit = 1;
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
    const auto pRecruit = modGlobals::g_oRecruits->ItemById(lId);
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    if (!pPlayer || !pRecruit || !pTeam) {
        // Nobody to act on: a dash and no stake.
        pn.sName = "-";
        // The id stays on the panel, but every action is switched off, and ActingId refuses a
        // recruit without a player.
        pn.bScout = pn.bRecruit = pn.bOffer = pn.bEffort = pn.bPitch = false;
        return;
    }
    const clsPlayer& p = *pPlayer;
    const clsRecruit& r = *pRecruit;
    pn.sName = p.GetFullName() + ", " + p.GetPos();
    pn.sHt = modGlobalFunctions::GetHeightText(p.Height);
    pn.sWt = std::to_string(p.Weight);
    std::string sPrefix;
    pn.sPhoto = modGlobalFunctions::GetPlayerPhotoPath(lId, sPrefix);
    pn.sSchool = p.lJC >= 1 ? p.GetJCState(0) : p.GetHighSchoolState(0);
    m_iServiceRank = modRecruitActions::ServiceRank(m_iTeam);
    pn.sInterest = InterestText(modNavigation::GetRecruitInterestValue(m_iServiceRank, lId, m_iTeam));
    const auto dot = modNavigation::GetRatingImage(r.GetStars(static_cast<std::int16_t>(r.GetScout(m_iTeam))));
    pn.sDot = dot.sPath;
    pn.sDotTip = dot.sWord;
    pn.sDMSPosLabel = "DMS " + modRanking::GetPosName(p.pos) + "s";
    pn.sDMSRegLabel = "DMS " + r.GetRegion();
    pn.sDMS = std::to_string(r.iDMRank);
    pn.sDMSPos = std::to_string(r.iDMPosition);
    pn.sDMSReg = std::to_string(r.iDMRegion);

    // There is one watch list per team, found by team number. The removal picture and the state 2
    // go together, as HoverButton chooses its picture by that state.
    if (modGlobals::g_aoWatchList[m_iTeam].Exists(lId)) {
        pn.sRemoveWatch = ScreenPicture("recruitplayers", "removewatch.jpg");
        m_iWatch = 2;
    }
    pn.sPitch = sPitch;
    double dCurrent = 0;
    if (const auto d = pTeam->Count() >= 1 ? pTeam->Item(std::to_string(lId)) : nullptr) {
        if (d->iOffer == 1) {
            pn.sScholarship = "Yes";
            pn.sRemoveOffer = ScreenPicture("recruitplayers", "removeoffer.jpg");
            m_iOffer = 2;
        }
        if (d->iVisit > 0) pn.sVisit = "Yes";
        // An order of 1 can still be cleared. At 2 the scouting button is switched off instead.
        // Both fill the cost text, which keeps the price from being worked out further down.
        if (d->iScout == 1) {
            pn.sScoutCost = "Scouted";
            pn.sClearScout = ScreenPicture("recruitplayers", "clearscout.jpg");
            m_iScout = 2;
        } else if (d->iScout == 2) {
            pn.sScoutCost = "Scouted";
            pn.bScout = false;
        }
        // Effort already ordered makes the button a clearing one. The rounded points are kept to
        // find the matching effort entry below.
        if (d->dCurrPoints > 0) {
            dCurrent = platform::RoundHalfEven(d->dCurrPoints);
            pn.sClearRecruit = ScreenPicture("recruitplayers", "clearaction.jpg");
            m_iRecruit = 2;
        }
        // A pitch of 1 to 9 is shown and can no longer be changed. A value above 10 is a pitch
        // that can still be cleared, stored with 10 added: 13 shows the name of pitch 3.
        if (d->iPitch >= 1 && d->iPitch <= 9) {
            pn.sPitch = modRecruiting::GetPitchName(d->iPitch);
            pn.bPitch = false;
        } else if (d->iPitch > 10) {
            pn.sPitch = modRecruiting::GetPitchName(static_cast<std::int16_t>(d->iPitch - 10));
            pn.sClearRecruit = ScreenPicture("recruitplayers", "clearaction.jpg");
            m_iRecruit = 2;
        }
    }
    // Comes after the stake has been read, so a commitment switches off every button whatever the
    // stake allowed.
    if (r.iCommitted != 0) {
        pn.bScout = pn.bRecruit = pn.bOffer = pn.bEffort = pn.bPitch = false;
    } else {
        // Empty only when no scouting has been ordered, so a price never replaces "Scouted".
        if (pn.sScoutCost.empty()) {
            pn.sScoutDollar = "$";
            pn.sScoutCost = std::to_string(modRecruiting::GetScoutingCost(lId, m_iTeam));
        }
        const std::int32_t lBase = modRecruiting::GetBaseEffort(lId, m_iTeam);
        pn.asEffort.clear();
        // Five efforts in steps of 250 from the recruit's own base: a base of 500 offers 500, 750,
        // 1000, 1250 and 1500.
        for (std::int32_t k = 0; k <= 4; ++k) pn.asEffort.push_back(std::to_string(lBase + 250 * k));
        pn.sEffort = pn.asEffort.front();
        const std::string sCurrent = Plain(dCurrent);
        // Preselects the effort already ordered. The comparison is by text, so both sides must
        // write whole numbers alike. From the list above, 750 is selected, while 800 is not in it
        // and leaves the base effort.
        if (dCurrent > 0 && IndexOf(pn.asEffort, sCurrent) >= 0) pn.sEffort = sCurrent;
    }
    // An order may have changed the budget and the open scholarships, so both are read again with
    // the recruit.
    m_sBudget = platform::FormatPattern(pTeam->CurRecBudget, "###,##0");
    m_sScholars = std::to_string(modRecruitActions::kScholarships - pTeam->GetTotalScholarships() -
                                 modRecruitActions::OpenOffers(m_iTeam));
}

// ------------------------------------------------------------------ choices

void clsRecruitBoardModel::ChooseFilter(const std::string& sText) {
    // Ignores events that arrive while the board is being filled; otherwise restoring a list box
    // would count as a choice. The other Choose methods begin the same way.
    if (modGlobals::g_iReady == 0) return;
    ReadyHold hold;
    FillWhole([&] {
        // A text not in the list gives index -1, which max turns into 0, the entire pool.
        const auto v = static_cast<std::int16_t>(std::max(0, IndexOf(FilterItems(), sText)));
        g_aiRecruitBoard[SlotFilter] = v;
        // The list is rebuilt only on a real change, so choosing the same entry again keeps the
        // order and the scroll place.
        if (v != m_iFilter) {
            m_iFilter = v;
            Rebuild();
        }
    });
}

void clsRecruitBoardModel::ChooseView(const std::string& sText) {
    if (modGlobals::g_iReady == 0) return;
    ReadyHold hold;
    FillWhole([&] {
        const int i = IndexOf(ViewItems(), sText);
        // An unknown text selects the Ranking view; otherwise the index plus one is the view
        // number.
        const auto v = static_cast<std::int16_t>(i < 0 ? Ranking : i + 1);
        g_aiRecruitBoard[SlotView] = v;
        if (v != m_iType) {
            // The list keeps its order and its sort column; only the columns change.
            m_iType = v;
            m_iFirst = 1;
            m_scroll.lValue = 1;
            ShowRecruits();
        }
    });
}

void clsRecruitBoardModel::ChoosePosition(const std::string& sText) {
    if (modGlobals::g_iReady == 0) return;
    ReadyHold hold;
    FillWhole([&] {
        const auto v = static_cast<std::int16_t>(std::max(0, IndexOf(PositionItems(), sText)));
        g_aiRecruitBoard[SlotPos] = v;
        if (v != m_iPos) {
            m_iPos = v;
            Rebuild();
        }
    });
}

void clsRecruitBoardModel::ChooseRegion(const std::string& sText) {
    if (modGlobals::g_iReady == 0) return;
    ReadyHold hold;
    FillWhole([&] {
        const auto v = static_cast<std::int16_t>(std::max(0, IndexOf(RegionItems(), sText)));
        g_aiRecruitBoard[SlotRegion] = v;
        if (v != m_iRegion) {
            m_iRegion = v;
            // The state has to be reset before Rebuild, because Passes would go on testing the old
            // state instead of the region. The saved text is reset separately, as LoadStates does
            // not touch it.
            LoadStates();
            g_asRecruitBoard[SlotState] = "All";
            Rebuild();
        }
    });
}

void clsRecruitBoardModel::ChooseState(const std::string& sText) {
    if (modGlobals::g_iReady == 0) return;
    ReadyHold hold;
    FillWhole([&] {
        g_asRecruitBoard[SlotState] = sText;
        // The full name is saved for Load, while the filter needs the abbreviation that Passes
        // compares with the recruit's state code.
        const std::string v = sText == kAllStates ? "All" : modGlobalFunctions::GetStateAbbr(sText);
        m_sStateText = sText;
        if (v != m_sState) {
            m_sState = v;
            Rebuild();
        }
    });
}

void clsRecruitBoardModel::ChooseStars(const std::string& sText) {
    if (modGlobals::g_iReady == 0) return;
    ReadyHold hold;
    FillWhole([&] {
        const int i = IndexOf(StarsItems(), sText);
        // Reverses the listing order: "4 star recruits" is at index 2 and gives 6 - 2 = 4. The
        // first entry and an unknown text give 0, no restriction.
        const auto v = static_cast<std::int16_t>(i <= 0 ? 0 : 6 - i);
        g_aiRecruitBoard[SlotStars] = v;
        if (v != m_iStars) {
            m_iStars = v;
            Rebuild();
        }
    });
}

void clsRecruitBoardModel::ChooseInterest(const std::string& sText) {
    if (modGlobals::g_iReady == 0) return;
    ReadyHold hold;
    FillWhole([&] {
        const int i = IndexOf(InterestItems(), sText);
        // The same reversal for ten levels: "10" at index 1 gives 10, and "1" at index 10 gives 1.
        const auto v = static_cast<std::int16_t>(i <= 0 ? 0 : 11 - i);
        g_aiRecruitBoard[SlotInterest] = v;
        if (v != m_iInterest) {
            m_iInterest = v;
            Rebuild();
        }
    });
}

// Button 1 hides and any other index shows. Exactly one of the two pictures is lit, and element 0
// of asPic is unused. The slot stores the opposite of bHide, which is how Load reads it.
void clsRecruitBoardModel::SetToggle(bool& bHide, std::array<std::string, 3>& asPic, Slot eSlot, std::int16_t iIndex) {
    const std::string sLit = ScreenPicture("misc", "toggle-button-lit.gif");
    const std::string sPlain = ScreenPicture("misc", "toggle-button.gif");
    bHide = iIndex == 1;
    asPic[1] = bHide ? sLit : sPlain;
    asPic[2] = bHide ? sPlain : sLit;
    g_aiRecruitBoard[eSlot] = bHide ? 0 : 1;
}

void clsRecruitBoardModel::CommitToggle(std::int16_t iIndex) {
    FillWhole([&] {
        // The toggle is set first because Rebuild filters by it. Unlike the Choose methods, this
        // one rebuilds even when the same button is pressed again.
        SetToggle(m_bHideCommitted, m_asCommitPic, SlotShowCommitted, iIndex);
        Rebuild();
    });
}

void clsRecruitBoardModel::QualToggle(std::int16_t iIndex) {
    FillWhole([&] {
        SetToggle(m_bHideNonQual, m_asQualPic, SlotShowNonQual, iIndex);
        Rebuild();
    });
}

void clsRecruitBoardModel::ScrollChanged(std::int32_t lValue) {
    if (modGlobals::g_iReady == 0) return;
    ReadyHold hold;
    FillWhole([&] {
        // A list that fits goes back to place 1 whatever was asked. The down key can lead here,
        // since the maximum is 2 even for a short list.
        if (m_iMax <= kRows) {
            m_scroll = ScrollBar{};
            lValue = 1;
        } else {
            m_scroll.bEnabled = true;
        }
        // A name in the last row means the grid is full, so there may be something to scroll to.
        // With an empty last row the view simply returns to the top.
        if (!m_aRows[kRows].sName.empty()) {
            m_scroll.lValue = std::clamp(lValue, m_scroll.lMin, m_scroll.lMax);
            if (m_scroll.lValue > 0) m_iFirst = static_cast<std::int16_t>(m_scroll.lValue);
            ShowRecruits();
        } else {
            m_iFirst = 1;
            m_scroll.lValue = 1;
        }
    });
}

void clsRecruitBoardModel::GridClick(std::int16_t iColumn, std::int16_t iRow) {
    FillWhole([&] {
        // Row 0 is the header. Sorting keeps the old row number selected, so the first row is
        // chosen explicitly afterwards.
        if (iRow == 0) {
            SortColumns(ColumnCaption(iColumn));
            SelectGridPlayer(1);
        } else {
            SelectGridPlayer(iRow);
        }
    });
}

std::int32_t clsRecruitBoardModel::GridDoubleClick(std::int16_t iRow) {
    const std::int32_t lId = CardAt(iRow);
    // The card's paging starts from the row that was opened; an empty row leaves the paging
    // position alone.
    if (lId != 0) m_iCardIndex = iRow;
    return lId;
}

void clsRecruitBoardModel::KeyDown(eKey eWhich) {
    switch (eWhich) {
    case eKey::Offer: OfferClick(); break;
    case eKey::Recruit: RecruitClick(); break;
    case eKey::Scout: ScoutClick(); break;
    case eKey::Watch: WatchClick(); break;
    case eKey::ScrollUp:
        // The keys check the limits themselves, so at either end of the bar a press causes no
        // redraw.
        if (m_scroll.lValue > m_scroll.lMin) ScrollChanged(m_scroll.lValue - 1);
        break;
    case eKey::ScrollDown:
        if (m_scroll.lValue < m_scroll.lMax) ScrollChanged(m_scroll.lValue + 1);
        break;
    }
}

// ------------------------------------------------------------------ actions

std::int32_t clsRecruitBoardModel::ActingId() const {
    // The recruit an order applies to, or 0 when the panel is empty or shows an id without a
    // player. Each action stops on 0.
    const std::int32_t lId = m_panel.lId;
    return lId != 0 && modGlobals::g_oPlayers->ItemById(lId) ? lId : 0;
}

// For redraws that follow an order already carried out. A failure cannot undo the order, so it is
// noted in m_bBehind and passed on; a successful redraw clears the note.
template <class Fn>
void clsRecruitBoardModel::ShowChange(Fn&& fn) {
    try {
        FillWhole(std::forward<Fn>(fn));
    } catch (...) {
        m_bBehind = true;
        throw;
    }
    m_bBehind = false;
}

// Redraws the rows and, through the selection, the panel, and notes a failure in the same way as
// the board's own orders.
void clsRecruitBoardModel::ShowCardOffer() {
    ShowChange([&] { ShowRecruits(); });
}

// Repeats a redraw that failed before another order is accepted. It reloads everything any of the
// orders may have changed, since it is not recorded which one failed.
bool clsRecruitBoardModel::CatchUp() {
    if (!m_bBehind) return true;
    const std::int32_t lId = m_panel.lId;
    ShowChange([&] {
        LoadGridPlayer(lId);
        LoadPlayerCount();
        ShowRecruits();
        modTeamSummary::LoadTeamSummary();
    });
    // Selecting the row again can bring a different recruit to the panel. The click is then
    // dropped, so that the order does not go to someone the user had not seen when clicking.
    return m_panel.lId == lId;
}

void clsRecruitBoardModel::RecruitClick() {
    if (!CatchUp()) return;
    const std::int32_t lId = ActingId();
    if (lId == 0 || !m_panel.bRecruit) return;
    // m_iRecruit tells the action whether to place or clear the effort, with the effort and pitch
    // as they read on the panel. When it returns false nothing is redrawn.
    if (!modRecruitActions::Effort(Actions::Board, lId, m_iTeam, m_iRecruit, m_panel.sEffort, m_panel.sPitch)) return;
    ShowChange([&] {
        LoadGridPlayer(lId);
        ShowRecruits();
        // The strip's RECR line is the budget left the board shows.
        modTeamSummary::LoadTeamSummary();
    });
}

void clsRecruitBoardModel::ScoutClick() {
    if (!CatchUp()) return;
    const std::int32_t lId = ActingId();
    if (lId == 0 || !m_panel.bScout) return;
    // Scouting leaves the position counts as they were, so the redraw below does not load them.
    if (!modRecruitActions::Scout(Actions::Board, lId, m_iTeam, m_iScout)) return;
    ShowChange([&] {
        LoadGridPlayer(lId);
        ShowRecruits();
        modTeamSummary::LoadTeamSummary();
    });
}

void clsRecruitBoardModel::OfferClick() {
    if (!CatchUp()) return;
    const std::int32_t lId = ActingId();
    if (lId == 0 || !m_panel.bOffer) return;
    if (!modRecruitActions::Offer(Actions::Board, lId, m_iTeam, m_iOffer)) return;
    ShowChange([&] {
        LoadGridPlayer(lId);
        // The counts include recruits holding an offer, so making or withdrawing one changes them.
        LoadPlayerCount();
        // The row shows the offer at once (its Offer cell and the colour of a
        // stake), as after an effort or a scouting order, and the summary strip's
        // open scholarships follow the board's.
        ShowRecruits();
        modTeamSummary::LoadTeamSummary();
    });
}

void clsRecruitBoardModel::WatchClick() {
    if (!CatchUp()) return;
    const std::int32_t lId = ActingId();
    if (lId == 0 || modRecruitActions::IsClosedWeek()) return;
    const bool bChanged = modRecruitActions::Watch(lId, m_iTeam, m_iWatch);
    // Only when a removal is made with the watch list shown does the list itself change; in the
    // other cases it can stay as it is.
    if (m_iWatch == 2 && m_iFilter == 3) {
        // The watch list shown: he leaves it, and the panel takes whoever now
        // stands at the selected row.
        if (!bChanged) return;
        ShowChange([&] {
            Rebuild();
            // Reads whoever moved up into the selected row. If the list is now empty the id is 0,
            // and LoadGridPlayer returns without touching the panel.
            LoadGridPlayer(ListId(static_cast<std::int16_t>(m_iFirst + m_iIndex - 1)));
        });
        return;
    }
    // No row shows whether a recruit is being watched, so reloading the panel is enough.
    ShowChange([&] { LoadGridPlayer(lId); });
}

void clsRecruitBoardModel::HoverButton(eButton eWhich) {
    if (modRecruitActions::IsClosedWeek()) return;
    const auto lit = [](const char* s) { return ScreenPicture("recruitplayers", s); };
    switch (eWhich) {
    case eButton::Recruit:
        // In state 1 the lit picture goes into the shared sButton; in state 2 it replaces the
        // clearing picture of that action. The other buttons follow the same pattern.
        if (m_iRecruit == 1) m_panel.sButton = lit("recruitlit.jpg");
        else if (m_iRecruit == 2) m_panel.sClearRecruit = lit("clearactionlit.jpg");
        break;
    case eButton::Scout: {
        const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
        const auto d = pTeam && m_panel.lId != 0 ? pTeam->Item(std::to_string(m_panel.lId)) : nullptr;
        // Once scouting stands at 2 its button no longer lights, matching the panel, where it is
        // switched off.
        if (m_panel.lId == 0 || (d && d->iScout == 2)) break;
        if (m_iScout == 1) m_panel.sButton = lit("scoutlit.jpg");
        else if (m_iScout == 2) m_panel.sClearScout = lit("clearscoutlit.jpg");
        break;
    }
    case eButton::Offer:
        if (m_iOffer == 1) m_panel.sButton = lit("offerscholarshiplit.jpg");
        else if (m_iOffer == 2) m_panel.sRemoveOffer = lit("removeofferlit.jpg");
        break;
    case eButton::Watch:
        if (m_iWatch == 1) m_panel.sButton = lit("addtowatchlit.jpg");
        else if (m_iWatch == 2) m_panel.sRemoveWatch = lit("removewatchlit.jpg");
        break;
    }
}

void clsRecruitBoardModel::HoverBackground() {
    m_panel.sButton.clear();
    const auto pic = [](const char* s) { return ScreenPicture("recruitplayers", s); };
    // Puts back the unlit clearing pictures, but only for actions in state 2; in state 1 the field
    // stays empty, as no such picture belongs there.
    if (m_iRecruit == 2) m_panel.sClearRecruit = pic("clearaction.jpg");
    if (m_iScout == 2) m_panel.sClearScout = pic("clearscout.jpg");
    if (m_iOffer == 2) m_panel.sRemoveOffer = pic("removeoffer.jpg");
    if (m_iWatch == 2) m_panel.sRemoveWatch = pic("removewatch.jpg");
}

// ------------------------------------------------------------------ the card's paging

std::int32_t clsRecruitBoardModel::CardAt(std::int16_t iIndex) const {
    // The index counts from the first visible row, not from the start of the list: with m_iFirst
    // at 11, index 2 is place 12.
    return ListId(static_cast<std::int16_t>(m_iFirst + iIndex - 1));
}

std::int32_t clsRecruitBoardModel::CardFirst() {
    m_iCardIndex = 1;
    return CardAt(1);
}

std::int32_t clsRecruitBoardModel::CardPrev() {
    // A result of 0 tells the caller that no page was turned, and the paging position stays where
    // it was.
    if (!CanPagePrev()) return 0;
    --m_iCardIndex;
    return CardAt(m_iCardIndex);
}

std::int32_t clsRecruitBoardModel::CardNext() {
    if (!CanPageNext()) return 0;
    ++m_iCardIndex;
    return CardAt(m_iCardIndex);
}
