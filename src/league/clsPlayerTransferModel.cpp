/*
 * Runs the screen on which the user's team browses transfer candidates and bids for them.
 * LoadPlayerTransfer filters the market into a 1-based id list, SortData reorders that list, and
 * UpdateGrid turns one page of it into row texts. Selecting a row fills the detail panel and
 * decides whether the button offers or removes a bid. Bids live in the user team's own decision
 * list, so the position counts, the star before a name and the button are all derived from it.
 * Load must run first, because it sets the team, view and filter the rest reads. The global
 * g_iReady is 0 during a refill, which makes the chooser and scroll handlers ignore events.
 */
#include "league/clsPlayerTransferModel.h"

#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "common/modRandom.h"
#include "season/modRanking.h"
#include "common/modRecruitScouting.h"
#include "league/modRosterAI.h"
#include "common/modScoutingView.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/ModPlayerTransfer.h"
#include "league/clsPlayerTransferList.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "reports/modPlayerCard.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/modStatSupport.h"

#include <memory>

namespace {

constexpr std::int16_t kScholarships = 66;
// Distance from the first to the last row of a page, so a page starting at entry m_iFirst ends at
// m_iFirst + kPointerRows.
constexpr std::int32_t kPointerRows = clsPlayerTransferModel::kRows - 1;

// These captions also serve as sort keys. "Name" has to match the text LoadPlayerGrid passes to
// SortData, otherwise the first click on that header would not reverse the order.
const char* const kFixedCaptions[4] = {"", "Name", "Pos", "Year"};

struct Header {
    const char* sCaption;
    const char* sTip;
};
// The seven headers of views 1 to 6 (the Stats view takes its category's).
constexpr Header kViewHeaders[7][7] = {
    {},
    {{"Team", "Current team"}, {"Ht", "Height"}, {"Wt", "Weight"}, {"WE", "Work Ethic"}, {"Dur", "Durability"},
     {"Ovr", "Overall"}, {"Pot", "Potential"}},
    {{"St", "Home state"}, {"Reg", "Home region"}, {"Win", "Play for winner"}, {"PLT", "Playing time"},
     {"Interest", "Interest"}, {"Ovr", "Overall"}, {"Pot", "Potential"}},
    {{"AS", "Arm strength"}, {"AGR", "Aggressiveness"}, {"ACC", "Acceleration"}, {"AGL", "Agility"},
     {"SPD", "Speed"}, {"STR", "Strength"}, {"INS", "Instincts"}},
    {{"PA", "Pass accuracy"}, {"PT", "Passing touch"}, {"RUN", "Running"}, {"HND", "Hands"},
     {"RR", "Route running"}, {"RB", "Run blocking"}, {"PB", "Pass blocking"}},
    {{"PRM", "Pass rush moves"}, {"POA", "Point of attack"}, {"HND", "Hands"}, {"TAK", "Tackling ability"},
     {"COV", "Coverage ability"}, {"", ""}, {"", ""}},
    {{"PR", "Punt return ability"}, {"KR", "Kick return ability"}, {"PuA", "Punt accuracy"}, {"PuL", "Punt length"},
     {"KA", "Kick accuracy"}, {"KS", "Kick strength"}, {"KoL", "Kickoff length"}},
};

// The fixed figure beside each position's count.
constexpr std::array<const char*, 19> kPosFigure{"",     " (3)", " (3)", " (2)", " (5)", " (3)", " (4)",
                                                 " (4)", " (2)", " (4)", " (4)", " (3)", " (4)", " (5)",
                                                 " (2)", " (2)", " (1)", " (1)", " (0)"};

std::string Whole(long long l) { return std::to_string(l); }

// The detail panel shows ratings through this scaling, while the grid rows print the same ratings
// unscaled through Whole.
std::string ScaledText(std::int16_t iRating) { return Whole(modRosterAI::ScaleRating(iRating)); }

} // namespace

// The index is the view number held in m_iType, with slot 0 unused. ChooseType finds the view by
// comparing these texts, so names and order must stay in step with the view constants.
const std::array<const char*, 8>& clsPlayerTransferModel::ViewNames() {
    static const std::array<const char*, 8> k{"",           "Personal",   "Interest",  "Attributes",
                                              "Off Skills", "Def Skills", "ST Skills", "Stats"};
    return k;
}

// The index is the category number held in m_iStat. ChooseStat matches the chosen text against
// entries 1 to 8 and takes 9 for the rest.
const std::array<const char*, 10>& clsPlayerTransferModel::CategoryNames() {
    static const std::array<const char*, 10> k{"",        "Passing",          "Rushing",           "Receiving",
                                               "Offensive Line", "Kicking", "Punting/Kickoffs", "Kick/Punt Returns",
                                               "Defense", "Def Turnovers"};
    return k;
}

// An entry's place in this list is the filter value ChoosePosition expects: 0 for "All", then
// position codes 1 to 17.
std::vector<std::string> clsPlayerTransferModel::PositionItems() {
    std::vector<std::string> v{"All"};
    for (std::int16_t i = 1; i <= 17; ++i) v.push_back(modRanking::GetPosAbbr(i));
    return v;
}

// A rank counts down from the favourite, so small numbers mean strong interest: 1 and 2 give "V
// High", 3 to 5 "High", 6 and up "Med". Rank 0 means the team is not ranked at all and must be
// tested first, or it would read as "V High".
std::string clsPlayerTransferModel::GetInterest(std::int16_t iInterest) {
    if (iInterest == 0) return "Low";
    if (iInterest < 3) return "V High";
    if (iInterest < 6) return "High";
    return "Med";
}

// The pointer is borrowed from the global team list and must not be deleted or kept. Callers test
// it for null before use.
clsTeam* clsPlayerTransferModel::UserTeam() const { return modGlobals::g_oTeams->ItemById(m_iTeam).get(); }

// Entries count from 1 because slot 0 is a filler. A number outside the list gives 0, which
// callers treat as "no candidate".
std::int32_t clsPlayerTransferModel::ListId(std::int16_t i) const {
    return i >= 1 && static_cast<std::size_t>(i) < m_alPlayerIds.size() ? m_alPlayerIds[static_cast<std::size_t>(i)] : 0;
}

// Turns the page row into a list entry: with the page starting at entry 5 and row 3 selected, the
// candidate is entry 5 + 3 - 1 = 7.
std::int32_t clsPlayerTransferModel::SelectedId() const {
    return ListId(static_cast<std::int16_t>(m_iFirst + m_iIndex - 1));
}

// Columns 1 to 3 are the same in each view; from column 4 on, the view's own captions follow, so
// column 4 is view caption 1. Other numbers give an empty text.
std::string clsPlayerTransferModel::ColumnCaption(std::int16_t iColumn) const {
    if (iColumn >= 1 && iColumn <= 3) return kFixedCaptions[iColumn];
    return iColumn >= 4 && iColumn <= kColumns ? Caption(static_cast<std::int16_t>(iColumn - 3)) : std::string();
}

// Resets the choices to all positions, the personal view and the first category. It does not build
// the list; LoadPlayerTransfer does that from the team and filter set here.
void clsPlayerTransferModel::Load() {
    modGlobals::g_iReady = 0;
    modGlobals::g_iScreen = 35;
    m_iTeam = modGlobals::g_oConfig->iTeamSelected;
    m_iPos = 0;
    m_iType = Personal;
    m_iStat = 1;
    m_bStatsEnabled = true;
    m_iFirst = 1;
    modGlobals::g_iReady = 1;
}

// Rebuilds the id list from the market under the current position filter, then returns to the
// first page and row and refreshes the counts and the grid.
void clsPlayerTransferModel::LoadPlayerTransfer() {
    modGlobals::g_iReady = 0;
    // The zero in slot 0 makes entry numbers equal to indexes, so the vector is always one longer
    // than m_iMax.
    m_alPlayerIds.assign(1, 0);
    m_iMax = 0;
    for (const auto& pCandidate : *modGlobals::g_oTransfers) {
        const auto p = modGlobals::g_oPlayers->ItemById(pCandidate->Id);
        // The market list may still hold players who are gone or whose transfer state has changed,
        // so the state on the player decides.
        if (!p || p->iTransfer != ModPlayerTransfer::Listed) continue;
        // This lets waiting input be handled in the middle of the loop. With g_iReady at 0, a
        // view, category, position or scroll event arriving here returns at once instead of
        // rebuilding the list being filled.
        platform::Host().DoEvents();
        if (m_iPos == 0 || p->pos == m_iPos) {
            m_alPlayerIds.push_back(p->Id);
            ++m_iMax;
        }
    }
    m_iFirst = 1;
    m_iIndex = 1;
    m_scroll.lValue = 1;
    if (m_iMax > kRows) {
        m_scroll.bEnabled = true;
        // The bar's value is the first entry shown, so its maximum is the start of the last full
        // page. Ten candidates more than fit on a page give a maximum of 11.
        m_scroll.lMax = m_iMax - kPointerRows;
    } else {
        m_scroll = ScrollBar{};
    }
    if (const clsTeam* pTeam = UserTeam()) {
        m_sBudget = platform::FormatPattern(pTeam->RecBudget, "###,000");
        // Shows what is left of the limit: a team with 60 scholarships in use reads "6".
        m_sScholars = Whole(kScholarships - pTeam->GetTotalScholarships());
    }
    LoadPlayerCount();
    LoadPlayerGrid();
    modGlobals::g_iReady = 1;
}

// Counts the scholarships the user's team has committed at each position: roster players on
// scholarship plus the players in its decision list. It must run again after a bid is added or
// removed.
void clsPlayerTransferModel::LoadPlayerCount() {
    std::array<int, 19> aiCount{};
    auto add = [&aiCount](std::int16_t iPos) {
        // Positions outside 1 to 18 are dropped, which keeps the index inside the array.
        if (iPos >= 1 && iPos <= 18) ++aiCount[static_cast<std::size_t>(iPos)];
    };
    if (const clsTeam* pTeam = UserTeam()) {
        for (const auto& pEntry : *pTeam->RosterPlayer())
            if (const auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId); p && p->iScholarship == 1) add(p->pos);
        // Recruit offers and transfer bids both hold a scholarship.
        for (const auto& pDecision : *pTeam)
            if (const auto p = modGlobals::g_oPlayers->ItemById(pDecision->lId)) add(p->pos);
    }
    // Joins count and fixed figure: two players at position 1 read "2 (3)". Without a team the
    // counts are all zero.
    for (std::size_t i = 1; i <= 18; ++i) m_asPosCount[i] = Whole(aiCount[i]) + kPosFigure[i];
}

void clsPlayerTransferModel::FillHeaders() {
    for (std::int16_t c = 1; c <= 7; ++c) {
        const auto i = static_cast<std::size_t>(c);
        // The header table has no row for the Stats view, so this case has to be caught before the
        // table is indexed by m_iType.
        if (m_iType == Stats) {
            const auto& column = modStatSupport::GetTransferStatColumn(m_iStat, c);
            m_asCaption[i] = column.sCaption;
            m_asTip[i] = column.sTip;
        } else {
            const Header& h = kViewHeaders[m_iType][c - 1];
            m_asCaption[i] = h.sCaption;
            m_asTip[i] = h.sTip;
        }
    }
}

void clsPlayerTransferModel::LoadPlayerGrid() {
    FillHeaders();
    // A newly loaded grid stands by name, in direction 1.
    m_sColSort.clear();
    // After the clear above, "Name" differs from the remembered caption, so SortData starts in
    // direction 1 instead of flipping.
    SortData(1, "Name");
    modGlobals::g_iReady = 1;
}

// Sorting by the caption already in use reverses the direction; another caption starts at 1. Three
// clicks on "Wt" after loading give 1, 2, 1. The id list itself is reordered, so the same page row
// may afterwards stand for another candidate.
void clsPlayerTransferModel::SortData(std::int16_t iCol, const std::string& sCol) {
    if (sCol == m_sColSort) {
        m_iSortDir = m_iSortDir == 1 ? 2 : 1;
    } else {
        m_sColSort = sCol;
        m_iSortDir = 1;
    }
    if (m_iType == Stats) {
        modStatSupport::SortTransferStats(iCol, m_iStat, m_alPlayerIds, m_iMax, m_iSortDir);
    } else {
        // The direction is settled above; the sort gets copies to read.
        std::string sPrev = m_sColSort;
        std::int16_t iDirection = m_iSortDir;
        modStatSupport::SortRosterGrid(sCol, sPrev, m_alPlayerIds, m_iMax, iDirection, std::to_string(m_iTeam));
    }
    UpdateGrid();
}

// Builds one grid line for the current view. pStats is read only in the Stats view, and null there
// counts as an empty season.
void clsPlayerTransferModel::FillRow(Row& row, const clsPlayer& p, const clsPlayerSeasonStats* pStats) const {
    const std::string sPos = p.GetPos();
    // The user's own staff rates every candidate, whatever his school.
    const auto levels = modScoutingView::GetScoutLevels(m_iTeam, sPos);
    const std::int16_t iLevel = levels.iLevel;
    const clsTeam* pUser = UserTeam();
    // A decision under this player's id puts the star before his name.
    const bool bBid = pUser && pUser->Count() > 0 && pUser->Item(std::to_string(p.Id));
    row.lId = p.Id;
    row.sName = (bBid ? "*" : "") + p.GetFullName();
    row.sPos = sPos;
    row.sYear = p.GetYearAbbr();
    const auto dot = modNavigation::GetRatingImage(p.GetCurrStars(iLevel, 4));
    row.sDot = dot.sPath;
    row.sDotTip = dot.sWord;

    // Slot 0 of the texts stays blank in each view because the columns are numbered from 1.
    auto& s = row.asStat;
    const auto& a = p.PlayerAttr();
    const auto& k = p.PlayerSkills();
    const std::string sOvr = modRosterAI::FormatOverall(p.GetCurrStars(iLevel, 0));
    const std::string sPot = modRosterAI::FormatOverall(p.GetFutureStars(iLevel, 0));
    switch (m_iType) {
    case Personal: {
        const auto pTeam = modGlobals::g_oTeams->ItemById(p.Team);
        s = {"", pTeam ? pTeam->GetTeamAbbr() : "", modGlobalFunctions::GetHeightText(p.Height), Whole(p.Weight),
             Whole(a.GetWorkEthic(iLevel)), Whole(a.GetDurability(iLevel)), sOvr, sPot};
        break;
    }
    case Interest: {
        // A player no longer on the market gets rank 0, which reads "Low".
        const auto pCandidate = modGlobals::g_oTransfers->ItemById(p.Id);
        const std::int16_t iRank = pCandidate ? pCandidate->GetInterest(m_iTeam) : 0;
        s = {"",
             modRecruitScouting::GetStateCode(p.GetIdState()),
             modGlobalFunctions::GetRegionAbbr(p.GetIdRegion()),
             Whole(p.PlayWinner),
             Whole(p.PlayingTime),
             GetInterest(iRank),
             sOvr,
             sPot};
        break;
    }
    case Attributes:
        s = {"",
             Whole(a.GetArmStrength(iLevel)),
             Whole(a.GetAggressiveness(iLevel)),
             Whole(a.GetAcceleration(iLevel)),
             Whole(a.GetAgility(iLevel)),
             Whole(a.GetSpeed(iLevel)),
             Whole(a.GetStrength(iLevel)),
             Whole(a.GetInstincts(iLevel))};
        break;
    case OffSkills:
        // Offensive skills are shown for positions 1 to 8 only; others get dashes. The defensive
        // view does the same for 9 to 15.
        if (p.pos >= 1 && p.pos <= 8)
            s = {"",
                 Whole(k.GetPassAccuracy(iLevel)),
                 Whole(k.GetPassTouch(iLevel)),
                 Whole(k.GetRunning(iLevel)),
                 Whole(k.GetHands(iLevel)),
                 Whole(k.GetRouteRunning(iLevel)),
                 Whole(k.GetRunBlock(iLevel)),
                 Whole(k.GetPassBlock(iLevel))};
        else
            s = {"", "-", "-", "-", "-", "-", "-", "-"};
        break;
    case DefSkills:
        if (p.pos >= 9 && p.pos <= 15)
            s = {"",
                 Whole(k.GetPassRush(iLevel)),
                 Whole(k.GetPointOfAttack(iLevel)),
                 Whole(k.GetHands(iLevel)),
                 Whole(k.GetTackling(iLevel)),
                 Whole(k.GetCoverage(iLevel)),
                 "",
                 ""};
        else
            s = {"", "-", "-", "-", "-", "-", "", ""};
        break;
    case STSkills: {
        // Special teams ratings are read at their own scouting level, not the one used for the
        // other views.
        const std::int16_t iST = levels.iSTLevel;
        // Return figures show for positions 1 to 4 and 13 to 15, kicking figures from 16 up. A
        // position 10 player therefore gets seven dashes.
        const bool bReturner = (p.pos >= 1 && p.pos <= 4) || (p.pos >= 13 && p.pos <= 15);
        const bool bKicker = p.pos >= 16;
        auto ret = [&](std::int16_t v) { return bReturner ? Whole(v) : std::string("-"); };
        auto kick = [&](std::int16_t v) { return bKicker ? Whole(v) : std::string("-"); };
        s = {"",
             ret(k.GetPuntReturn(iST)),
             ret(k.GetKickReturn(iST)),
             kick(k.GetPuntAccuracy(iST)),
             kick(k.GetPuntLength(iST)),
             kick(k.GetKickAccuracy(iST)),
             kick(k.GetKickStrength(iST)),
             kick(k.GetKickoffLength(iST))};
        break;
    }
    default: {
        const clsPlayerSeasonStats oEmpty;
        const clsPlayerSeasonStats& oLine = pStats ? *pStats : oEmpty;
        for (std::int16_t c = 1; c <= 7; ++c)
            s[static_cast<std::size_t>(c)] =
                modStatSupport::FormatTransferStat(modStatSupport::GetTransferStatColumn(m_iStat, c), oLine);
        break;
    }
    }
}

// Redraws the page starting at m_iFirst. All rows are emptied first, so a short last page leaves
// no old lines behind.
void clsPlayerTransferModel::UpdateGrid() {
    m_aRows.fill(Row{});
    const std::int16_t iLast = std::min<std::int16_t>(static_cast<std::int16_t>(m_iFirst + kPointerRows), m_iMax);
    clsPlayerSeasonStats oTable;
    // Stats come from the season before the current one. The record set is opened once for the
    // page and closed after the loop.
    if (m_iType == Stats)
        oTable.OpenPlayerRecordset(static_cast<std::int16_t>(modGlobals::g_oConfig->iYearStart - 1), 0);
    for (std::int16_t i = m_iFirst; i <= iLast; ++i) {
        const auto p = modGlobals::g_oPlayers->ItemById(ListId(i));
        // A missing player leaves his row empty; the later rows keep their places, so row and
        // entry numbers still agree.
        if (!p) continue;
        Row& row = m_aRows[static_cast<std::size_t>(i - m_iFirst + 1)];
        if (m_iType == Stats) {
            // A candidate without last season's row shows an empty line.
            clsPlayerSeasonStats oLine;
            if (oTable.FindPlayerRecord(p->Id)) {
                oTable.LoadAllStats();
                oLine = oTable;
            }
            FillRow(row, *p, &oLine);
        } else {
            FillRow(row, *p, nullptr);
        }
    }
    if (m_iType == Stats) oTable.CloseRecordset();
    // The selected row may now hold someone else, so the panel is reloaded for it. An empty row
    // leaves the panel as it was.
    if (m_iIndex > 0 && m_aRows[static_cast<std::size_t>(m_iIndex)].lId != 0) SelectGridPlayer(m_iIndex);
}

// Selects a page row from 1 to kRows. A row outside the page or past the end of the list changes
// nothing, so the earlier selection stays.
void clsPlayerTransferModel::SelectGridPlayer(std::int16_t iIndex) {
    if (iIndex < 1 || iIndex > kRows) return;
    const std::int32_t lId = ListId(static_cast<std::int16_t>(m_iFirst + iIndex - 1));
    if (lId == 0) return;
    m_iIndex = iIndex;
    LoadGridPlayer(lId);
    m_bPointer = true;
}

// Fills the detail panel for one player and sets the button to match his bid.
void clsPlayerTransferModel::LoadGridPlayer(std::int32_t lPlayerId) {
    const auto p = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!p) return;
    const std::string sPos = p->GetPos();
    const auto levels = modScoutingView::GetScoutLevels(m_iTeam, sPos);
    const std::int16_t iLevel = levels.iLevel;
    const auto& a = p->PlayerAttr();
    // The texts are gathered in a local panel and moved into place at the end, so the shown panel
    // never mixes two players.
    Panel panel;
    panel.lId = p->Id;
    panel.sName = p->GetFullName() + ", " + sPos;
    panel.sHt = modGlobalFunctions::GetHeightText(p->Height);
    panel.sWt = Whole(p->Weight);
    panel.sTarget = Whole(p->iTargetWeight);
    if (const auto pTeam = modGlobals::g_oTeams->ItemById(p->Team)) panel.sTeam = pTeam->GetFullTeamName();
    std::string sPrefix;
    panel.sPhoto = modGlobalFunctions::GetPlayerPhotoPath(p->Id, sPrefix);
    const auto dot = modNavigation::GetRatingImage(p->GetCurrStars(iLevel, 4));
    panel.sDot = dot.sPath;
    panel.sDotTip = dot.sWord;
    panel.sOverall = modRosterAI::FormatOverall(p->GetCurrStars(iLevel, 0)) + "/" +
                     modRosterAI::FormatOverall(p->GetFutureStars(iLevel, 0));
    panel.sYear = p->GetYear();
    panel.sDurability = ScaledText(a.GetDurability(iLevel));
    panel.sWorkEthic = ScaledText(a.GetWorkEthic(iLevel));
    panel.sEndurance = ScaledText(a.GetEndurance(iLevel));
    panel.sIntel = ScaledText(a.GetIntelligence(iLevel));

    modPlayerCard::RatingTexts asNames{}, asValues{};
    modPlayerCard::GetPositionRatingNames(sPos, asNames);
    modPlayerCard::GetPositionRatingValues(p->Id, iLevel, levels.iSTLevel, asValues);
    // Positions 1 to 5 have six ratings of their own, 6 to 9 four and the rest five. Slots not
    // used stay blank, since slot 7 and the five athletic ratings in 8 to 12 have fixed places.
    const std::size_t nRatings = p->pos <= 5 ? 6 : p->pos <= 9 ? 4 : 5;
    for (std::size_t k = 1; k <= nRatings; ++k) {
        panel.asRatTitle[k] = asNames[k];
        panel.asRating[k] = asValues[k];
    }
    if (p->pos == 1) {
        panel.asRatTitle[7] = "Arm Strength";
        panel.asRating[7] = ScaledText(a.GetArmStrength(iLevel));
    } else {
        panel.asRatTitle[7] = "Aggressiveness";
        panel.asRating[7] = ScaledText(a.GetAggressiveness(iLevel));
    }
    const std::array<std::pair<const char*, std::int16_t>, 5> attrs{{{"Acceleration", a.GetAcceleration(iLevel)},
                                                                     {"Agility", a.GetAgility(iLevel)},
                                                                     {"Speed", a.GetSpeed(iLevel)},
                                                                     {"Strength", a.GetStrength(iLevel)},
                                                                     {"Instincts", a.GetInstincts(iLevel)}}};
    for (std::size_t k = 0; k < attrs.size(); ++k) {
        panel.asRatTitle[8 + k] = attrs[k].first;
        panel.asRating[8 + k] = ScaledText(attrs[k].second);
    }
    m_panel = std::move(panel);

    const clsTeam* pUser = UserTeam();
    const auto pBid = pUser ? pUser->Item(std::to_string(lPlayerId)) : nullptr;
    // A bid counts here by its positive iOffer, which OfferClick sets to the player's position.
    // The picture call after it reads m_iOffer, so it must come second.
    m_iOffer = pBid && pBid->iOffer > 0 ? RemovePicture : OfferPicture;
    HoverBackground();
}

bool clsPlayerTransferModel::AllowOffer() const {
    const std::int32_t lId = SelectedId();
    const auto p = lId != 0 ? modGlobals::g_oPlayers->ItemById(lId) : nullptr;
    const clsTeam* pUser = UserTeam();
    if (!p || !pUser) return false;
    // One bid a position: a bid or offer the team holds for another candidate
    // of his position takes it (recruit offers, whatever their code, do not).
    for (const auto& pDecision : *pUser) {
        // Decisions on players who are not in the transfer market are recruit offers and do not
        // block a bid.
        if (!modGlobals::g_oTransfers->Exists(pDecision->lId)) continue;
        const auto pOther = modGlobals::g_oPlayers->ItemById(pDecision->lId);
        // A bid on the selected player himself also matches, so callers handle removal before
        // asking here.
        if (pOther && pOther->pos == p->pos) return false;
    }
    return true;
}

// Scores a bid from home ties, conference, prestige, a random draw and the player's interest. The
// draw makes two bids for the same player differ. With no home points, another conference,
// prestige 80, a draw of 60 and rank 2, the score is 70 + 52 + 60 + 63 = 245.
double clsPlayerTransferModel::BidScore(const clsTeam& oTeam, const clsPlayer& oPlayer) const {
    double dPoints = ModPlayerTransfer::HomeTerm(oTeam, oPlayer);
    // A player without a current school gets no conference bonus.
    if (oPlayer.Team > 0) {
        const auto pSchool = modGlobals::g_oTeams->ItemById(oPlayer.Team);
        if (pSchool && pSchool->iConference != oTeam.iConference) dPoints += 70;
    }
    dPoints = oTeam.dPrestige * 0.65 + dPoints + modRandom::RandomInteger(55, 80);
    const auto pCandidate = modGlobals::g_oTransfers->ItemById(oPlayer.Id);
    const std::int16_t r = pCandidate ? pCandidate->GetInterest(oTeam.Id) : 0;
    // Rank 1 adds 70 points and rank 10 adds 7; an unranked team gets nothing, because 0 would
    // otherwise earn the most.
    if (r >= 1 && r <= 10) dPoints += 7 * (11 - r);
    return dPoints;
}

// Works as a switch: a player the team already has a decision on is removed after a question,
// otherwise a bid is made if AllowOffer agrees.
void clsPlayerTransferModel::OfferClick() {
    const auto p = modGlobals::g_oPlayers->ItemById(SelectedId());
    clsTeam* pUser = UserTeam();
    if (!p || !pUser) return;
    const std::string sKey = std::to_string(p->Id);
    if (pUser->Count() > 0 && pUser->Item(sKey)) {
        if (modGlobalFunctions::AskYesNo("Are you sure you want to remove your bid for " + p->GetFullName() + "?") ==
            1) {
            // The player's bid counter and the team's decision list change together, here and when
            // a bid is added. Changing only one would leave the counter wrong.
            --p->iBids;
            pUser->Delete(sKey);
            LoadPlayerCount();
            SelectGridPlayer(m_iIndex);
            UpdateGrid();
        }
        return;
    }
    if (!AllowOffer()) return;
    auto pBid = std::make_shared<clsRecruitDecision>();
    pBid->lId = p->Id;
    // Storing the position gives a value above 0 for a listed position, which LoadGridPlayer needs
    // to show the remove picture.
    pBid->iOffer = p->pos;
    pBid->dPoints = BidScore(*pUser, *p);
    ++p->iBids;
    pUser->Add(pBid);
    LoadPlayerCount();
    SelectGridPlayer(m_iIndex);
    UpdateGrid();
}

// Switches the view and starts again at the first page, sorted by name. A text that matches none
// of the other views selects Stats, the one view that enables the category chooser.
void clsPlayerTransferModel::ChooseType(const std::string& sText) {
    if (modGlobals::g_iReady == 0) return;
    modGlobals::g_iReady = 0;
    m_bStatsEnabled = false;
    m_iType = Stats;
    for (std::int16_t i = Personal; i < Stats; ++i)
        if (sText == ViewNames()[static_cast<std::size_t>(i)]) m_iType = i;
    if (m_iType == Stats) m_bStatsEnabled = true;
    // The page start is set before the grid is loaded, because UpdateGrid draws from it.
    m_iFirst = 1;
    m_scroll.lValue = 1;
    m_sColSort.clear();
    LoadPlayerGrid();
    modGlobals::g_iReady = 1;
}

void clsPlayerTransferModel::ChooseStat(const std::string& sText) {
    if (modGlobals::g_iReady == 0) return;
    modGlobals::g_iReady = 0;
    // The last category is the fallback, so the loop only has to look for 1 to 8.
    m_iStat = 9;
    for (std::int16_t i = 1; i < 9; ++i)
        if (sText == CategoryNames()[static_cast<std::size_t>(i)]) m_iStat = i;
    m_iFirst = 1;
    m_scroll.lValue = 1;
    m_sColSort.clear();
    LoadPlayerGrid();
    modGlobals::g_iReady = 1;
}

void clsPlayerTransferModel::ChoosePosition(std::int16_t iIndex) {
    if (modGlobals::g_iReady == 0) return;
    // An index outside 0 to 17 falls back to all positions.
    m_iPos = iIndex >= 0 && iIndex <= 17 ? iIndex : 0;
    LoadPlayerTransfer();
}

// Moves the page so that the bar's value becomes the first entry shown. The selected row stays
// where it is on the page, so the panel changes to the candidate who has moved into it.
void clsPlayerTransferModel::ScrollChanged(std::int32_t lValue) {
    if (modGlobals::g_iReady == 0) return;
    modGlobals::g_iReady = 0;
    if (m_iMax > kRows) {
        m_scroll.bEnabled = true;
    } else {
        m_scroll = ScrollBar{};
    }
    // The bar is set up first because its limits are used here. A list that fits on one page is
    // held at value 1.
    m_scroll.lValue = std::clamp(m_scroll.bEnabled ? lValue : 1, m_scroll.lMin, m_scroll.lMax);
    // A name in the last row shows that the page is full; otherwise the list goes back to its
    // start.
    if (!m_aRows[kRows].sName.empty()) {
        if (m_scroll.lValue > 0) m_iFirst = static_cast<std::int16_t>(m_scroll.lValue);
        UpdateGrid();
        if (m_iIndex > 0) SelectGridPlayer(m_iIndex);
    } else {
        m_iFirst = 1;
        m_scroll.lValue = 1;
    }
    modGlobals::g_iReady = 1;
}

void clsPlayerTransferModel::ScrollListUp() {
    if (m_scroll.lValue > m_scroll.lMin) ScrollChanged(m_scroll.lValue - 1);
}

void clsPlayerTransferModel::ScrollListDown() {
    if (m_scroll.lValue < m_scroll.lMax) ScrollChanged(m_scroll.lValue + 1);
}

// Row 0 is the header line. Sorting changes who stands in each row, so the first row is selected
// afterwards.
void clsPlayerTransferModel::GridClick(std::int16_t iColumn, std::int16_t iRow) {
    if (iColumn < 1 || iColumn > kColumns) return;
    if (iRow == 0) {
        SortData(iColumn, ColumnCaption(iColumn));
        SelectGridPlayer(1);
    } else {
        SelectGridPlayer(iRow);
    }
}

void clsPlayerTransferModel::GridDoubleClick(std::int16_t iRow) {
    if (iRow < 1) return;
    // The row is converted to a list entry as in SelectedId; an entry past the end gives 0 and
    // opens no card.
    if (const std::int32_t lId = ListId(static_cast<std::int16_t>(iRow + m_iFirst - 1)); lId != 0)
        modPlayerCard::ShowPlayerCard(lId);
}

void clsPlayerTransferModel::KeyDown(std::int16_t iKeyCode) {
    if (iKeyCode == KeyScrollUp)
        ScrollListUp();
    else if (iKeyCode == KeyScrollDown)
        ScrollListDown();
    else if (iKeyCode == KeyOffer)
        OfferClick();
}

// The remove case is tested first, since AllowOffer refuses a player already bid for. When no bid
// is allowed the picture stays unlit.
void clsPlayerTransferModel::HoverOffer() {
    if (m_iOffer == RemovePicture)
        m_sOfferPicture = "removescholarshiplit.jpg";
    else if (AllowOffer())
        m_sOfferPicture = "offerscholarshiplit.jpg";
}

void clsPlayerTransferModel::HoverBackground() {
    m_sOfferPicture = m_iOffer == RemovePicture ? "removescholarship.jpg" : "offerscholarship.jpg";
}
