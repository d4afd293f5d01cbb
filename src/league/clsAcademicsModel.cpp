/*
 * Lists a team's players with a GPA below 2.0 and lets the user divide the team's season hours
 * among them. LoadAcademicList has to run first: it picks the ids and then fills the rows, the
 * hour boxes and the pending hours, which are parallel vectors sharing one index. Callers use row
 * numbers from 1, which PositionOf checks. Typed text waits in a box until LeaveHours or Save
 * turns it into pending hours, and the total shown is worked out from those. The players and the
 * team's pool change in Save alone, once the total is not negative.
 */
#include "league/clsAcademicsModel.h"

#include "common/SortEntry.h"
#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "league/modRosterAI.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "reports/modPlayerCard.h"
#include "stats/clsPlayerSeasonStats.h"

#include <algorithm>
#include <cstdio>

namespace {

// A decimal as the statistics give it: no decimals for a whole number.
std::string Plain(double d) {
    // %g keeps six significant digits: 12 prints as "12", 7.5 as "7.5" and 123.456789 as
    // "123.457".
    char s[32];
    std::snprintf(s, sizeof s, "%g", d);
    return s;
}

std::string RosterPicture(const char* sFile) {
    return platform::AssetPath(std::string("\\graphics\\screens\\roster\\") + sFile).string();
}

// One picture is shown, and the order of the tests decides which: a redshirt who is also hurt
// shows the redshirt picture, and a suspended player who is hurt the academic one.
std::string StatusPicture(const clsPlayer& p) {
    if (p.iRedshirt == 1 || p.iTransfer == 2) return RosterPicture("redshirt.gif");
    if (p.iSuspend == 1) return RosterPicture("academic.gif");
    if (p.Health != 0) return RosterPicture("injury.gif");
    return {};
}

// The player's season line by his position, empty without a row.
std::string GetStats(std::int32_t lId, std::int16_t iPos, clsPlayerSeasonStats& s) {
    // The caller opens the recordset and passes the same object for each row of the grid. Leaving
    // here when no record is found keeps the previous player's figures out of this row.
    if (!s.FindPlayerRecord(lId))
        return {};
    s.LoadAllStats();
    switch (iPos) {
    case 1: return std::to_string(s.iQBYardsPassing) + " Yds, " + Plain(s.GetQBRating()) + " Rat";
    case 2: case 3: case 4: case 5:
        // Rushing and receiving are added up for these positions: 300 and 450 yards read "750
        // Yds".
        return std::to_string(s.iRBRushingYards + s.iWRYardsReceiving) + " Yds, " +
               std::to_string(s.iRBRushingTDs + s.iWRReceivingTDs) + " TD";
    case 6: case 7: case 8:
        return std::to_string(s.iOLPancakes) + " Pan, " + std::to_string(s.iOLRunBlocks) + " KRB";
    case 9: case 10: case 11: case 12:
        return Plain(s.iDefSacks) + " Sck, " + Plain(s.GetDefTotalTackles()) + " Tak";
    case 13: return std::to_string(s.iDefPassDefenses) + " PD, " + std::to_string(s.iDefInts) + " Int";
    case 14: case 15: return std::to_string(s.iDefInts) + " Int, " + Plain(s.GetDefTotalTackles()) + " Tak";
    case 16: return std::to_string(s.GetTotalFGM()) + "/" + std::to_string(s.GetTotalFGA()) + " FG";
    case 17: return Plain(s.GetPuntingAve()) + " Avg, " + Plain(s.GetNetPuntingAve()) + " NET";
    default: return {};
    }
}

// HoursText returns a reference, so its empty answer needs a string that outlives the call.
const std::string kEmpty;

} // namespace

std::string clsAcademicsModel::Caption(std::int16_t iYear) {
    return "Academic probation screen (" + std::to_string(iYear) + ")";
}

std::string clsAcademicsModel::FormatRating(std::int16_t iRating) {
    return modGlobalFunctions::PadRating(iRating);
}

void clsAcademicsModel::LoadAcademicList(std::int16_t iTeam) {
    m_iTeam = iTeam;
    // LoadPlayers has to come first, since ShowPlayers sizes its vectors by the ids found. No
    // hours are pending yet, so the total below is simply the pool.
    LoadPlayers();
    ShowPlayers();
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    m_sTotal = pTeam ? std::to_string(pTeam->iSeasonHours) : std::string("0");
}

// Starters first, then the second string and so on; within a rank the better
// player first.
void clsAcademicsModel::LoadPlayers() {
    m_alIds.clear();
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    if (!pTeam)
        return;
    std::vector<SortEntry> entries(1);
    for (const auto& pEntry : *pTeam->RosterPlayer()) {
        if (pEntry->lId == 0)
            continue;
        const auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId);
        // A GPA of exactly 2.0 keeps a player off the list.
        if (!p || p->dGPA >= 2.0)
            continue;
        const double v = p->GetCurrValue(pTeam->GetTeamScout(p->GetPos()));
        // The whole part is the depth rank and the fraction falls as the player gets better: rank
        // 1 with value 80 gives 1.2, rank 1 with 60 gives 1.4, rank 2 with 99 gives 2.01. The
        // ranks stay apart as long as the value is above 0 and at most 100.
        entries.push_back({p->Id, modRosterAI::GetDepthRank(p->Id, p->Team) + (100 - v) / 100});
    }
    const auto iCount = static_cast<std::int16_t>(entries.size() - 1);
    modRosterAI::SortIdsByScore(entries, iCount, 1);
    // The grid holds the 30 with the lowest keys; the rest are not shown.
    for (std::size_t i = 1; i < entries.size() && m_alIds.size() < static_cast<std::size_t>(kRows); ++i)
        m_alIds.push_back(entries[i].lId);
}

void clsAcademicsModel::ShowPlayers() {
    // The vectors are sized before the team is looked up, because PositionOf reads m_aRows for any
    // id in m_alIds. A row whose player is not found keeps lId 0 and counts as empty.
    m_aRows.assign(m_alIds.size(), Row{});
    m_asHours.assign(m_alIds.size(), std::string());
    m_aiHours.assign(m_alIds.size(), 0);
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    if (!pTeam)
        return;
    clsPlayerSeasonStats stats;
    stats.OpenPlayerRecordset(modGlobals::g_oConfig->iYearStart, m_iTeam);
    for (std::size_t i = 0; i < m_alIds.size(); ++i) {
        const auto p = modGlobals::g_oPlayers->ItemById(m_alIds[i]);
        if (!p)
            continue;
        const std::int16_t iLevel = pTeam->GetTeamScout(p->GetPos());
        Row& row = m_aRows[i];
        row.lId = p->Id;
        row.sNum = modGlobalFunctions::FormatUniformNumber(p->iNumber);
        row.sName = p->GetAbbrName();
        row.sPos = p->GetPos();
        row.sHt = modGlobalFunctions::GetHeightText(p->Height);
        row.sWt = std::to_string(p->Weight);
        row.sSchol = p->iScholarship >= 1 ? "Yes" : "No";
        const auto dot = modNavigation::GetRatingImage(p->GetCurrStars(iLevel, 4));
        row.sDot = dot.sPath;
        row.sDotTip = dot.sWord;
        row.sOvr = modRosterAI::FormatOverall(p->GetCurrStars(iLevel, 0));
        row.sPot = modRosterAI::FormatOverall(p->GetFutureStars(iLevel, 0));
        row.sStatus = StatusPicture(*p);
        row.sGPA = modGlobalFunctions::FormatGPA(p->dGPA);
        row.sWE = FormatRating(p->PlayerAttr().GetWorkEthic(iLevel));
        row.sInt = FormatRating(p->PlayerAttr().GetIntelligence(iLevel));
        row.sRole = GetDepthRole(p->Id);
        row.sStats = GetStats(p->Id, p->pos, stats);
        m_asHours[i] = std::to_string(p->iAcadHours);
        m_aiHours[i] = p->iAcadHours;
    }
    stats.CloseRecordset();
}

std::string clsAcademicsModel::GetDepthRole(std::int32_t lId) const {
    // The starter role is asked first, so a player who has one reads "Starter" whatever his depth
    // rank is.
    if (modRosterAI::GetStarterRole(lId, m_iTeam) > 0)
        return "Starter";
    switch (modRosterAI::GetDepthRank(lId, m_iTeam)) {
    case 1: return "Starter";
    case 2: return "2nd string";
    case 3: return "3rd string";
    default: return "Reserve";
    }
}

// Turns a grid row into a position from 1, or 0 for a row that is out of range or empty. Callers
// use the 0 as false and subtract 1 to index the vectors. The size test stands before the read of
// m_aRows, which would otherwise run past the end.
std::size_t clsAcademicsModel::PositionOf(std::int16_t iRow) const {
    if (iRow < 1 || iRow > kRows)
        return 0;
    const std::size_t iPosition = static_cast<std::size_t>(iRow);
    return iPosition <= m_alIds.size() && m_aRows[iPosition - 1].lId != 0 ? iPosition : 0;
}

const clsAcademicsModel::Row& clsAcademicsModel::GridRow(std::int16_t iRow) const {
    static const Row kNone;
    const std::size_t i = PositionOf(iRow);
    return i == 0 ? kNone : m_aRows[i - 1];
}

const std::string& clsAcademicsModel::HoursText(std::int16_t iRow) const {
    const std::size_t i = PositionOf(iRow);
    return i == 0 ? kEmpty : m_asHours[i - 1];
}

// This is the last number accepted, which can differ from what the box reads while the user types.
std::int16_t clsAcademicsModel::PendingHours(std::int16_t iRow) const {
    const std::size_t i = PositionOf(iRow);
    return i == 0 ? std::int16_t{0} : m_aiHours[i - 1];
}

// The text is kept as typed; the pending hours and the total follow in LeaveHours or Save.
void clsAcademicsModel::SetHoursText(std::int16_t iRow, const std::string& sText) {
    if (const std::size_t i = PositionOf(iRow))
        m_asHours[i - 1] = sText;
}

void clsAcademicsModel::LeaveHours(std::int16_t iRow) {
    if (const std::size_t i = PositionOf(iRow)) {
        ValidateRow(i);
        UpdateTotal();
    }
}

// A typed number becomes whole hours, an exact half going to the even
// neighbour, and only 0 to 15 are taken: negative hours would add to the pool.
void clsAcademicsModel::ValidateRow(std::size_t iPosition) {
    std::string& sBox = m_asHours[iPosition - 1];
    const auto dTyped = modGlobalFunctions::ParseTypedNumber(sBox);
    // 2.5 becomes 2 and 3.5 becomes 4. Rounding comes before the range test, so 15.4 is taken as
    // 15, while 15.5 becomes 16 and is over the limit.
    const double dValue = dTyped ? platform::RoundHalfEven(*dTyped) : 0;
    if (!dTyped || dValue < 0) {
        sBox = '0';
    } else if (dValue > kMaxHours) {
        sBox = std::to_string(kMaxHours);
    } else {
        // The pending hours change in this branch alone. The other two correct the box and leave
        // the old number until the box is validated again.
        m_aiHours[iPosition - 1] = static_cast<std::int16_t>(dValue);
    }
}

void clsAcademicsModel::UpdateTotal() {
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    if (!pTeam)
        return;
    // Each player adds his saved hours less his pending ones: a pool of 40 with one player going
    // from 5 to 8 shows 37. The team itself is not touched.
    long lTotal = pTeam->iSeasonHours;
    for (std::size_t i = 0; i < m_alIds.size(); ++i) {
        const auto p = modGlobals::g_oPlayers->ItemById(m_alIds[i]);
        if (p)
            lTotal += p->iAcadHours - m_aiHours[i];
    }
    m_sTotal = std::to_string(lTotal);
}

void clsAcademicsModel::Save() {
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    if (!pTeam)
        return;
    // Each box is taken as it reads once replaced: letters save 0, 20 saves 15,
    // whether or not the box was left before the click.
    for (std::size_t i = 1; i <= m_alIds.size(); ++i)
        if (m_aRows[i - 1].lId != 0) {
            ValidateRow(i);
            // The second pass reads the box the first may have corrected: 20 first turns the box
            // into 15, and then 15 becomes the pending hours.
            ValidateRow(i);
        }
    UpdateTotal();
    // The test comes before the first write, so a refused save leaves the players and the pool as
    // they were.
    if (std::stol(m_sTotal) < 0) {
        modGlobalFunctions::ShowMessage("You cannot spend more hours than you have on academics. Please change the "
                                        "allocation to have a total of zero or greater.");
        return;
    }
    for (std::size_t i = 0; i < m_alIds.size(); ++i) {
        const auto p = modGlobals::g_oPlayers->ItemById(m_alIds[i]);
        if (!p)
            continue;
        // Hours taken back return to the pool.
        pTeam->iSeasonHours = static_cast<std::int16_t>(pTeam->iSeasonHours + p->iAcadHours - m_aiHours[i]);
        p->iAcadHours = m_aiHours[i];
        // The box is rewritten from the number, so a typed 7.4 now reads 7.
        m_asHours[i] = std::to_string(m_aiHours[i]);
    }
    m_sTotal = std::to_string(pTeam->iSeasonHours);
    modGlobalFunctions::ShowMessage("Changes saved");
}

// Returns the id of the player whose card was opened, or 0 for an empty row, where no card opens.
std::int32_t clsAcademicsModel::NameDoubleClick(std::int16_t iRow) {
    const std::size_t i = PositionOf(iRow);
    if (i == 0)
        return 0;
    modPlayerCard::ShowPlayerCard(m_alIds[i - 1]);
    return m_alIds[i - 1];
}
