/*
 * Lists the recruits of the national ranking in rank order, narrowed by region, state and
 * position, and paints their details as the user's team sees them. Load resets the filters, builds
 * the list and paints it; a later box choice changes one filter, then rebuilds and repaints.
 * Gather applies the filters, and FillRow combines player, recruit and the team's stake into one
 * row. The stage and week in g_oConfig decide the row colour, the stat line and whether a card
 * opens.
 */
#include "recruiting/clsRecruitViewModel.h"

#include "common/ReadyHold.h"
#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "common/modRecruitScouting.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitBoardModel.h"
#include "recruiting/clsRecruitList.h"
#include "recruiting/modRecruitActions.h"
#include "recruiting/modRecruiting.h"

#include <algorithm>

namespace {

// Indexes both m_aColumns and a row's cells, so the order must match the column list in the
// constructor.
enum ViewColumn : std::size_t { cViewNum, cViewGrade, cViewName, cViewPos, cViewHt, cViewWt, cViewHS, cViewState, cViewReg, cViewStats, cViewInterest };

// True from week 8 of the offseason; it switches the background, the meaning of a yellow row and
// the opening of cards together.
bool IsOffseasonCardTime() {
    const auto& c = *modGlobals::g_oConfig;
    return c.GetStage() == "Offseason" && c.iWeek > 7;
}

} // namespace

clsRecruitViewModel::clsRecruitViewModel() : clsRecruitListModel(kRows) {
    m_aColumns = {{"lblNum", 135, 370, "Rank", "", false},
                  {"imgRecGrade", 520, 240, "", "", true},
                  {"lblName", 780, 1740, " Name", "", false},
                  {"lblPos", 2535, 530, "Pos", "", false},
                  {"lblHt", 3080, 460, "Ht", "", false},
                  {"lblWt", 3555, 480, "Wt", "", false},
                  {"lblHS", 4050, 2200, "High School", "", false},
                  {"lblState", 6270, 420, "St", "", false},
                  {"lblReg", 6705, 600, "Reg", "", false},
                  {"lblStats", 7400, 3320, "Stats", "", false, 7330},
                  {"imgInterest", 10740, 720, "Interest", "", true, 10900}};
    // FillRow writes a name for each recruit it shows, so a blank name in the last row tells
    // ScrollChanged that the page is not full.
    m_iSentinel = cViewName;
    Box& region = BoxNamed("cmbRegion");
    region.iLeft = 3645;
    region.iWidth = 1590;
    Box& state = BoxNamed("cmbState");
    state.iLeft = 5325;
    state.iWidth = 2055;
    Box& pos = BoxNamed("cmbPos");
    pos.iLeft = 7470;
    pos.iWidth = 2250;
    // Comes after the columns are set, because it gives each row one cell per column.
    BlankRows();
}

void clsRecruitViewModel::Load() {
    {
        ReadyHold hold;
        m_sBackground = clsRecruitBoardModel::ScreenPicture(
            "seasonrecruit", IsOffseasonCardTime() ? "offseasonrecruit.jpg" : "seasonrecruit.jpg");
        modGlobals::g_iScreen = kScreenId;
        // Needed before the paint below, which looks up stakes, scouting and service rank by this
        // team.
        m_iTeam = modGlobals::g_oConfig->iTeamSelected;
        Box& region = BoxNamed("cmbRegion");
        region.asItems = RegionItems();
        region.sText = "All regions";
        // Cleared ahead of LoadStates, which picks its entries by m_iRegion.
        m_iRegion = 0;
        m_iFirst = 1;
        m_iPIndex = 0;
        m_iPlayer = 0;
        m_bMarker = false;
        LoadStates();
        SetPositionBox();
        LoadRecruits();
        ShowRecruits();
    }
    // Set once the hold's scope has ended; while this is 0, Choose and ScrollChanged ignore the
    // user.
    modGlobals::g_iReady = 1;
}

// Drops any chosen state along with the entries, since a state of the former region may not be in
// the new list.
void clsRecruitViewModel::LoadStates() {
    Box& state = BoxNamed("cmbState");
    state.asItems = StateItems(m_iRegion);
    state.sText = "All states";
    m_sState = "All";
}

bool clsRecruitViewModel::CheckLocation(std::int32_t lId) const {
    const auto pRecruit = modGlobals::g_oRecruits->ItemById(lId);
    if (!pRecruit) return false;
    // A chosen state decides alone and the region is not tested; the region counts only while the
    // state is "All".
    if (m_sState != "All") return modRecruitScouting::GetStateCode(pRecruit->iState) == m_sState;
    if (m_iRegion != 0) return modRecruitScouting::GetRegionOfStateIndex(pRecruit->iState) == m_iRegion;
    return true;
}

void clsRecruitViewModel::Gather(std::vector<std::int32_t>& alIds) const {
    const auto& recruits = *modGlobals::g_oRecruits;
    // The limit applies to ranking places before filtering, so a narrow filter gives a shorter
    // list and does not reach further down the ranking. The smaller value is taken in 32 bits
    // before it is narrowed.
    const auto iPlaces = static_cast<std::int16_t>(std::min<std::int32_t>(recruits.Count(), kListSize));
    for (std::int16_t iPlace = 1; iPlace <= iPlaces; ++iPlace) {
        const std::int32_t lId = recruits.GetDMSRank(iPlace);
        // A place may be empty or name a recruit who has left either list; it is passed over, so
        // list places can run behind ranking places.
        if (lId <= 0 || !recruits.ItemById(lId) || !modGlobals::g_oPlayers->ItemById(lId)) continue;
        if (CheckPosition(lId) && CheckLocation(lId)) alIds.push_back(lId);
    }
}

void clsRecruitViewModel::AfterRebuild() {
    // The list stands in rank order: a first click on "Rank" reverses it.
    m_sColSort = "Rank";
    m_iSortDir = 1;
}

// Read once here because FillRow needs the same rank for each row of the page.
void clsRecruitViewModel::BeforePaint() { m_iServiceRank = modRecruitActions::ServiceRank(m_iTeam); }

void clsRecruitViewModel::FillRow(Row& row, const clsPlayer& p, const clsRecruit& r) const {
    const auto& cfg = *modGlobals::g_oConfig;
    const std::string sStage = cfg.GetStage();
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    const auto pStake = pTeam ? pTeam->Item(std::to_string(r.Id)) : nullptr;
    // From week 8 of the offseason any stake lights the row, while in season it takes a stake with
    // a visit. The interest picture below tests for the season again, because an offseason stake
    // lights the row without a visit.
    const bool bLit = (IsOffseasonCardTime() && pStake) || (sStage == "Season" && pStake && pStake->iVisit > 0);
    // White is written explicitly because BlankRows keeps the colour of the recruit shown here
    // before.
    row.lColor = bLit ? kYellow : kWhite;

    auto& c = row.aCells;
    c[cViewNum].sText = std::to_string(r.iDMRank);
    c[cViewName].sText = NameText(p);
    c[cViewPos].sText = PosText(p, r);
    c[cViewHt].sText = modGlobalFunctions::GetHeightText(p.Height);
    c[cViewWt].sText = std::to_string(p.Weight);
    c[cViewHS].sText = r.GetSchoolName();
    c[cViewState].sText = modRecruitScouting::GetStateCode(r.iState);
    const std::int16_t iRegion = modRecruitScouting::GetRegionOfStateIndex(r.iState);
    c[cViewReg].sText = modGlobalFunctions::GetRegionAbbr(iRegion);

    // The scouting level depends on the recruit's listed position and home region, so two recruits
    // of equal quality can show different grades. Without a team the level is 0.
    const std::int16_t iLevel = pTeam ? pTeam->GetRecruitScout(r.iPos, iRegion) : std::int16_t{0};
    const auto dot = modNavigation::GetRatingImage(r.GetStars(iLevel));
    c[cViewGrade].sPicture = dot.sPath;
    c[cViewGrade].sTip = dot.sWord;

    // The offseason shows stats in any week and training camp in none; other stages start at week
    // 4, so week 3 of the season still shows the placeholder text.
    const bool bStats = sStage == "Offseason" || (sStage != "Training Camp" && cfg.iWeek >= 4);
    c[cViewStats].sText = bStats ? modRecruiting::FormatRecruitStatLine(r.Id) : "None until week 4";

    // A booked visit shows the recruit's interest exactly.
    const std::int16_t iKind = sStage == "Season" && bLit ? std::int16_t{1} : m_iServiceRank;
    const auto interest = modNavigation::GetRecruitInterestImage(iKind, r.Id, m_iTeam);
    c[cViewInterest].sPicture = interest.sPath;
    c[cViewInterest].sTip = interest.sWord;
}

// The interest header has a caption, so CellClick passes its click on although it is a picture
// column; its code differs from the caption and is replaced here.
std::string clsRecruitViewModel::SortCode(std::size_t iColumn) const {
    if (iColumn == cViewStats) return "";
    if (iColumn == cViewInterest) return "SeasonInterest";
    return clsRecruitListModel::SortCode(iColumn);
}

void clsRecruitViewModel::Sort(const std::string& sCode) {
    // The stat line sorts nothing.
    if (sCode.empty()) return;
    // Covers a caller that passes the plain caption without going through SortCode.
    clsRecruitListModel::Sort(sCode == "Interest" ? "SeasonInterest" : sCode);
}

// Outside card time it returns 0 before the base class runs, so the card's place in the list stays
// as it was.
std::int32_t clsRecruitViewModel::ShowRecruitCard(std::int16_t iRow) {
    if (!IsOffseasonCardTime()) return 0;
    return clsRecruitListModel::ShowRecruitCard(iRow);
}

void clsRecruitViewModel::ChooseOther(const std::string& sBox, const std::string& sText) {
    if (sBox == "cmbRegion") {
        const std::int16_t iRegion = RegionOf(sText);
        BoxNamed("cmbRegion").sText = sText;
        // Picking the same region again leaves the chosen state in force, because LoadStates is
        // not reached.
        if (iRegion == m_iRegion) return;
        m_iRegion = iRegion;
        // Must run before the rebuild: CheckLocation looks at the state first, and a state left
        // from the old region would hide the new one's recruits.
        LoadStates();
    } else if (sBox == "cmbState") {
        const std::string sState = StateOf(sText);
        BoxNamed("cmbState").sText = sText;
        if (sState == m_sState) return;
        m_sState = sState;
    } else {
        // An unknown box changes no filter, so the list is neither rebuilt nor repainted.
        return;
    }
    {
        ReadyHold hold;
        LoadRecruits();
    }
    // LoadRecruits changes the list and the scroll range only; until this call the rows still show
    // the old recruits.
    ShowRecruits();
}
