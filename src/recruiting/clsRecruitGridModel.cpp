/*
 * Draws one table of recruits for two screens, the team's watch list and its visit list, and books
 * or cancels visits on the second. Gather picks the ids, FillRow turns one recruit into cells, and
 * the view chosen in cmbType decides what the nine middle columns mean. The headings, the
 * statistics table and FillRow are tied together only by view and column number, so a change to
 * one needs the same change in the others. Each row is coloured by the team's stake in the
 * recruit, the record whose iVisit PressButton changes. SelectRow sets m_iVisit from that stake,
 * and PressButton then reads it to choose between booking and cancelling.
 */
#include "recruiting/clsRecruitGridModel.h"

#include "common/ReadyHold.h"
#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "common/modRecruitScouting.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/clsWatchList.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitBoardModel.h"
#include "recruiting/clsRecruitDecision.h"
#include "recruiting/clsRecruitList.h"
#include "recruiting/modRecruitActions.h"

#include <algorithm>
#include <memory>

namespace {

// Fixed columns, then view columns 1 to 9 (cStat1 .. Stat9), then the interest.
enum GridColumn : std::size_t { cGridNum, cGrade, cName, cPos, cHt, cWt, cGridState, cReg, cStat1 };
// The enum runs from 0, so cStat1 is 8, view column 9 is cell 16 and the interest is cell 17, the
// last of 18.
constexpr std::size_t kInterest = cStat1 + 9;

// Entry 0 of each view is left blank so that the index equals the column number, from 1 to 9.
struct ViewHeading {
    const char* sCaption;
    const char* sTip;
};
// View columns 1 to 9 of views 1 to 5 (view 1's columns 5 and 6 are the watch list's).
constexpr ViewHeading kViews[6][10] = {
    {},
    {{}, {"40", "40 yard Dash"}, {"Vert", "Vertical Leap"}, {"Squat", "Squat Max"}, {"Bench", "Bench Max"},
     {"Qual", "Recruit qualify"}, {"Visit", "Recruit visit"}, {"Effort", "Recruiting effort"},
     {"Offer", "Scholarship offer"}, {"Commit", "Committed"}},
    {{}, {"Pass", "Passing rating"}, {"Run", "Running rating"}, {"Catch", "Catching rating"},
     {"Block", "Blocking rating"}, {"PRush", "Pass rush rating"}, {"DRun", "Defend run rating"},
     {"Tackle", "Tackling rating"}, {"Cover", "Coverage rating"}, {"RAT", "Recruit rating"}},
    {{}, {"Rush Ave", "Rushing average"}, {"Ru Yds", "Yards rushing"}, {"Rec", "Receptions"},
     {"Re Yds", "Receiving yards"}, {"Comp%", "Completion %"}, {"P Yds", "Passing yards"},
     {"TD", "Total touchdowns"}, {"P INT", "Interceptions"}, {"RAT", "Recruit rating"}},
    {{}, {"Tak", "Total tackles"}, {"Sack", "Sacks"}, {"TLoss", "Tackles for loss"}, {"FF", "Forced fumbles"},
     {"PD", "Passes defensed"}, {"INT", "Interceptions"}, {"D TD", "Defensive touchdowns"}, {"", ""},
     {"RAT", "Recruit rating"}},
    {{}, {"PR Avg", "Punt return average"}, {"PR TD", "Punt return touchdowns"}, {"KR Avg", "Kick return average"},
     {"KR TD", "Kick return touchdowns"}, {"FG%", "Field goal %"}, {"Long", "Longest field goal"},
     {"Pu Avg", "Punting average"}, {"Pu Net", "Punting NET"}, {"RAT", "Recruit rating"}},
};
// Left edges of view columns 1 to 9, with index 0 unused. The constructor takes each width from
// the distance to the next edge.
constexpr std::int16_t kViewLefts[10] = {0, 4980, 5580, 6210, 6825, 7450, 8070, 8675, 9300, 9920};
// The statistics of views 3 to 5, columns 1 to 8, and whether each shows one decimal.
struct StatCell {
    eHSStat eStat;
    bool bDecimal;
};
// Indexed by the view number itself, which is why the first three rows are empty. Column 9 has no
// entry because FillRow puts the team's star value there.
constexpr StatCell kStats[6][9] = {
    {}, {}, {},
    {{}, {eHSStat::RushAve, true}, {eHSStat::RushYards, false}, {eHSStat::Receptions, false},
     {eHSStat::RecYards, false}, {eHSStat::CompPercent, true}, {eHSStat::PassingYards, false}, {eHSStat::TDs, false},
     {eHSStat::INTs, false}},
    {{}, {eHSStat::Tackles, false}, {eHSStat::Sacks, false}, {eHSStat::TackleLoss, false},
     {eHSStat::ForcedFumble, false}, {eHSStat::PassesDefensed, false}, {eHSStat::DefINTs, false},
     {eHSStat::DefTDs, false}, {}},
    {{}, {eHSStat::PRAvg, true}, {eHSStat::PRTDs, false}, {eHSStat::KRAvg, true}, {eHSStat::KRTDs, false},
     {eHSStat::FGPercent, true}, {eHSStat::FGLong, false}, {eHSStat::PuntAvg, true}, {eHSStat::PuntNET, true}},
};

std::string GridPlain(double d) { return platform::FormatNumber(d); }
std::string GridOneDecimal(double d) { return platform::FormatNumber(d, 1); }

// A team id that is not in the list gives a dash instead of a null access.
std::string GridTeamAbbr(std::int32_t lTeam) {
    const auto p = modGlobals::g_oTeams->ItemById(lTeam);
    return p ? p->GetTeamAbbr() : "-";
}

} // namespace

clsRecruitGridModel::clsRecruitGridModel(eScreen eWhich)
    : clsRecruitListModel(eWhich == eScreen::Visits ? 30 : 34), m_eScreen(eWhich) {
    // The order must match GridColumn, since SetupColumns and FillRow reach columns and cells by
    // those indexes.
    m_aColumns = {{"lblNum", 135, 370, "Rank", "", false},  {"imgRecGrade", 520, 240, "", "", true},
                  {"lblName", 780, 1740, " Name", "", false}, {"lblPos", 2535, 530, "Pos", "", false},
                  {"lblHt", 3080, 460, "Ht", "", false},      {"lblWt", 3555, 435, "Wt", "", false},
                  {"lblState", 4005, 420, "St", "", false},   {"lblReg", 4440, 525, "Reg", "", false}};
    for (std::size_t k = 1; k <= 9; ++k) {
        // Column 9 has no successor in kViewLefts, so the left edge of the interest column closes
        // it. Taking off 15 leaves a gap: column 1 is 5580 - 4980 - 15 = 585 wide, column 9 is
        // 10710 - 9920 - 15 = 775.
        const std::int16_t iNext = k < 9 ? kViewLefts[k + 1] : std::int16_t{10710};
        m_aColumns.push_back({"lblStat" + std::to_string(k), kViewLefts[k],
                              static_cast<std::int16_t>(iNext - kViewLefts[k] - 15), "", "", false});
    }
    m_aColumns.push_back({"lblStat10", 10710, 780, "Interest", "", false});
    m_iSentinel = cName;
    Box& type = BoxNamed("cmbType");
    type.iLeft = 3645;
    type.iWidth = 1590;
    Box& pos = BoxNamed("cmbPos");
    pos.iLeft = 5325;
    pos.iWidth = 2250;
    m_sBackground = IsVisits() ? clsRecruitBoardModel::ScreenPicture("recruitvisit", "recruitvisit.jpg")
                               : clsRecruitBoardModel::ScreenPicture("seasonrecruit", "offseasonrecruit.jpg");
    // The nine view columns were added with empty captions, and this call fills them in.
    SetupColumns();
    BlankRows();
}

// The order carries meaning: ChooseOther takes an item's position plus one as the view number,
// which also indexes kViews and kStats.
std::vector<std::string> clsRecruitGridModel::ViewItems() {
    return {"Recruiting", "Ratings", "Off Stats", "Def Stats", "ST Stats"};
}

std::string clsRecruitGridModel::ButtonFile(const char* sFile) const {
    return clsRecruitBoardModel::ScreenPicture("recruitvisit", sFile);
}

void clsRecruitGridModel::Open() {
    {
        // The hold covers only the resetting of the state and the boxes. It ends with this block,
        // before LoadRecruits runs.
        ReadyHold hold;
        modGlobals::g_iScreen = ScreenId();
        m_iTeam = modGlobals::g_oConfig->iTeamSelected;
        m_iPlayer = 0;
        m_bMarker = false;
        m_iVisit = 0;
        m_iPIndex = 0;
        Box& type = BoxNamed("cmbType");
        type.asItems = ViewItems();
        type.sText = "Recruiting";
        m_iType = Recruiting;
        SetPositionBox();
    }
    LoadRecruits();
    if (IsVisits()) {
        // Matches m_iVisit = 0 set above: with nobody selected yet, the button offers a booking.
        m_sButton = ButtonFile("acceptvisit.jpg");
        UpdateVisitCount();
    }
    modGlobals::g_iReady = 1;
}

void clsRecruitGridModel::SetupColumns() {
    // m_iType indexes kViews directly, so a value outside the five views must stop here.
    if (m_iType < Recruiting || m_iType > STStats) return;
    for (std::size_t k = 1; k <= 9; ++k) {
        ViewHeading h = kViews[m_iType][k];
        // The visits screen shows exam and GPA where the watch list has Qual and Visit. FillRow
        // makes the same switch for cells 5 and 6.
        if (IsVisits() && m_iType == Recruiting && k == 5) h = {"Exam", "Exam score"};
        if (IsVisits() && m_iType == Recruiting && k == 6) h = {"GPA", "GPA"};
        m_aColumns[cStat1 + k - 1].sCaption = h.sCaption;
        m_aColumns[cStat1 + k - 1].sTip = h.sTip;
    }
}

void clsRecruitGridModel::Gather(std::vector<std::int32_t>& alIds) const {
    // Team ids start at 1, and the lookup below would otherwise create a list for a team that does
    // not exist.
    if (m_iTeam < 1) return;
    // A team without a list gets an empty one here.
    const clsWatchList& list = IsVisits() ? modGlobals::g_aoVisitList[m_iTeam] : modGlobals::g_aoWatchList[m_iTeam];
    for (std::int32_t i = 1; i <= list.Count(); ++i) {
        const auto pEntry = list.Item(i);
        const std::int32_t lId = pEntry ? pEntry->Id : 0;
        // Ids of recruits no longer in the pool are left out, like ids of 0.
        if (lId <= 0 || !modGlobals::g_oRecruits->ItemById(lId) || !modGlobals::g_oPlayers->ItemById(lId)) continue;
        // The position filter comes last, so it is asked only about ids found among both the
        // recruits and the players.
        if (CheckPosition(lId)) alIds.push_back(lId);
    }
}

// A rebuilt list drops the column it was sorted by and starts again from Rank, with headings that
// fit the current view.
void clsRecruitGridModel::AfterRebuild() {
    SetupColumns();
    m_iSortDir = 1;
    m_sColSort.clear();
    Sort("Rank");
}

// Worked out once for the team and kept, because FillRow needs the same value for the interest of
// each row. It has to be set before rows are filled.
void clsRecruitGridModel::BeforePaint() { m_iServiceRank = modRecruitActions::ServiceRank(m_iTeam); }

void clsRecruitGridModel::FillRow(Row& row, const clsPlayer& p, const clsRecruit& r) const {
    const auto& cfg = *modGlobals::g_oConfig;
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    const auto pStake = pTeam ? pTeam->Item(std::to_string(r.Id)) : nullptr;
    // On the visits screen green means a visit booked for the current week. In week 8 a stake with
    // iVisit 8 is green, one with iVisit 0 or 5 is yellow, and no stake is white.
    if (IsVisits())
        row.lColor = !pStake ? kWhite : pStake->iVisit == cfg.iWeek ? kGreen : kYellow;
    else
        row.lColor = pStake ? kYellow : kWhite;

    auto& c = row.aCells;
    c[cGridNum].sText = std::to_string(r.iDMRank);
    c[cName].sText = NameText(p);
    c[cPos].sText = PosText(p, r);
    // Halves go to the even number, so a scouting value of 1.5 and one of 2.5 both give level 2.
    // The stars and the eight ratings below are read at this level.
    const auto iLevel = static_cast<std::int16_t>(platform::RoundHalfEven(r.GetScout(m_iTeam)));
    const auto dot = modNavigation::GetRatingImage(r.GetStars(iLevel));
    c[cGrade].sPicture = dot.sPath;
    c[cGrade].sTip = dot.sWord;
    c[cHt].sText = modGlobalFunctions::GetHeightText(p.Height);
    c[cWt].sText = std::to_string(p.Weight);
    c[cGridState].sText = modRecruitScouting::GetStateCode(r.iState);
    c[cReg].sText = modGlobalFunctions::GetRegionAbbr(modRecruitScouting::GetRegionOfStateIndex(r.iState));
    const std::int16_t iInterest = modNavigation::GetRecruitInterestValue(m_iServiceRank, r.Id, m_iTeam);
    c[kInterest].sText = iInterest == 0 ? "?" : std::to_string(iInterest);

    // Turns a view column number from 1 to 9 into its cell, so view(1) is cell 8.
    const auto view = [&c](std::size_t k) -> std::string& { return c[cStat1 + k - 1].sText; };
    switch (m_iType) {
    case Recruiting:
        view(1) = GridPlain(r.dTime40);
        view(2) = GridPlain(r.dVert);
        view(3) = GridPlain(r.iSquat);
        view(4) = GridPlain(r.iBenchMax);
        if (IsVisits()) {
            // The exam score stays hidden through week 12 and appears from week 13.
            view(5) = cfg.iWeek <= 12 ? "-" : GridPlain(r.iExam);
            view(6) = GridOneDecimal(r.dGPA);
            view(7) = pStake ? platform::FormatPattern(pStake->dPoints, "##,##0") : "-";
        } else {
            // Ineligibility is tested first and wins over the grades. With a GPA of 1.9 an
            // eligible recruit shows Exam in week 11 and Yes from week 12; with 2.0 he shows Yes
            // in any week.
            view(5) = r.iIneligible > 0 ? "No" : r.dGPA < 2.0 && cfg.iWeek < 12 ? "Exam" : "Yes";
            view(6) = pStake && pStake->iVisit > 0 ? "Yes" : "No";
            view(7) = pStake ? GridPlain(pStake->dPoints) : "-";
        }
        // Both an open offer (1) and a commitment to this team (2) count as Yes.
        view(8) = pStake && pStake->iOffer > 0 ? "Yes" : "No";
        // iCommitted holds a team id, and values below 1 mean he has not committed.
        view(9) = r.iCommitted < 1 ? "No" : GridTeamAbbr(r.iCommitted);
        break;
    case Ratings:
        // Ratings show only when the stake's iScout is exactly 2. With any other value, or no
        // stake, the eight cells get dashes, while the star value in column 9 is filled either
        // way.
        if (pStake && pStake->iScout == 2) {
            view(1) = GridPlain(r.GetPassing(iLevel));
            view(2) = GridPlain(r.GetRunning(iLevel));
            view(3) = GridPlain(r.GetCatching(iLevel));
            view(4) = GridPlain(r.GetBlocking(iLevel));
            view(5) = GridPlain(r.GetPassRush(iLevel));
            view(6) = GridPlain(r.GetDefendRun(iLevel));
            view(7) = GridPlain(r.GetTackling(iLevel));
            view(8) = GridPlain(r.GetCovering(iLevel));
        } else {
            for (std::size_t k = 1; k <= 8; ++k) view(k) = '-';
        }
        view(9) = GridPlain(r.GetTeamStars(m_iTeam));
        break;
    case OffStats:
    case DefStats:
    case STStats:
        for (std::size_t k = 1; k <= 8; ++k) {
            // Column 8 of the defensive view has no statistic. Without this skip its blank table
            // entry would be read as a real one.
            if (m_iType == DefStats && k == 8) continue;
            const StatCell& s = kStats[m_iType][k];
            const double d = r.GetStat(s.eStat, 1);
            view(k) = s.bDecimal ? GridOneDecimal(d) : GridPlain(d);
        }
        view(9) = GridPlain(r.GetTeamStars(m_iTeam));
        break;
    default: break;
    }
}

bool clsRecruitGridModel::TakesClicks(std::size_t iColumn) const {
    // The visits screen's interest cells take no clicks; its header sorts.
    if (IsVisits() && iColumn == kInterest) return false;
    return clsRecruitListModel::TakesClicks(iColumn);
}

// Handles only the view box. A text that is not among the items keeps the current view, yet the
// list is still rebuilt.
void clsRecruitGridModel::ChooseOther(const std::string& sBox, const std::string& sText) {
    if (sBox != "cmbType") return;
    const auto items = ViewItems();
    const auto it = std::find(items.begin(), items.end(), sText);
    if (it != items.end()) {
        m_iType = static_cast<std::int16_t>(it - items.begin() + 1);
        BoxNamed("cmbType").sText = sText;
    }
    // The same view chosen again rebuilds all the same.
    {
        // The list is loaded under the hold, and ShowRecruits runs only after the hold has ended.
        ReadyHold hold;
        LoadRecruits();
    }
    ShowRecruits();
}

// ------------------------------------------------------------------ visits

std::int16_t clsRecruitGridModel::VisitsLeft() const {
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    std::int16_t n = 0;
    if (pTeam)
        for (const auto& d : *pTeam)
            if (d && d->iVisit == modGlobals::g_oConfig->iWeek) ++n;
    // Goes below zero when more than kVisitsAWeek visits are booked for this week, so callers test
    // for zero or less, not for zero alone.
    return static_cast<std::int16_t>(kVisitsAWeek - n);
}

// The text is more than display: PressButton and HoverButton read the number back from it, so it
// must be refreshed after each booking or cancellation.
void clsRecruitGridModel::UpdateVisitCount() { m_sVisits = std::to_string(VisitsLeft()); }

// The base class handles the selection first, then the button is set to match the stake of the
// recruit now in m_iPlayer.
void clsRecruitGridModel::SelectRow(std::int16_t iRow) {
    clsRecruitListModel::SelectRow(iRow);
    if (!IsVisits()) return;
    const std::int32_t lId = ListId(m_iPlayer);
    if (lId == 0) return;
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    const auto pStake = pTeam ? pTeam->Item(std::to_string(lId)) : nullptr;
    if (!pStake || pStake->iVisit == 0) {
        m_iVisit = 0;
        m_sButton = ButtonFile("acceptvisit.jpg");
    } else if (pStake->iVisit == modGlobals::g_oConfig->iWeek) {
        m_iVisit = 1;
        m_sButton = ButtonFile("clearvisit.jpg");
    }
    // A visit of another week leaves the button as it was.
}

void clsRecruitGridModel::PressButton() {
    if (!IsVisits()) return;
    const std::int32_t lId = ListId(m_iPlayer);
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    if (lId == 0 || !pTeam) return;
    const std::int16_t iWeek = modGlobals::g_oConfig->iWeek;
    auto pStake = pTeam->Item(std::to_string(lId));
    if (m_iVisit == 1) {
        m_sButton = ButtonFile("clearvisit.jpg");
        // Cancelling clears only a visit of the current week. The stake itself stays, with its
        // points, pitch and offer.
        if (pStake && pStake->iVisit == iWeek) pStake->iVisit = 0;
    } else {
        m_sButton = ButtonFile("acceptvisit.jpg");
        // No visits left (the computer may have booked past five): turned down.
        if (std::atoi(m_sVisits.c_str()) <= 0) return;
        // A recruit without a stake gets a new one. Its id is set before Add because the team
        // keeps stakes under that id.
        if (!pStake) {
            pStake = std::make_shared<clsRecruitDecision>();
            pStake->lId = lId;
            pStake->iVisit = iWeek;
            pTeam->Add(pStake);
        } else if (pStake->iVisit == 0) {
            // Reached only when no visit is recorded, so one from another week is not overwritten.
            pStake->iVisit = iWeek;
        }
        modGlobalFunctions::AddToWatchList(lId, m_iTeam);
    }
    // The count is refreshed before the list is shown again, so both reflect the changed stake.
    UpdateVisitCount();
    ShowRecruits();
}

// With no visits left the accept button does not light up, in line with PressButton turning the
// booking down. The clear button lights regardless of the count.
void clsRecruitGridModel::HoverButton() {
    if (!IsVisits()) return;
    if (m_iVisit == 1)
        m_sButton = ButtonFile("clearvisitlit.jpg");
    else if (std::atoi(m_sVisits.c_str()) > 0)
        m_sButton = ButtonFile("acceptvisitlit.jpg");
}

// Puts back the unlit picture that belongs to m_iVisit, undoing HoverButton.
void clsRecruitGridModel::HoverBackground() {
    if (!IsVisits()) return;
    m_sButton = ButtonFile(m_iVisit == 1 ? "clearvisit.jpg" : "acceptvisit.jpg");
}
