/*
 * Builds the conference chooser of the standings screen and its table of text cells. Load fills
 * the chooser and picks the user's conference but leaves the table alone; LoadStandings fills it,
 * called directly or through ChooseConference. Conference ids count from entry 1 while names and
 * chooser indexes count from 0, so each step between them shifts by one. LoadStandings sizes the
 * rows before FillStandingRows writes into them.
 */
#include "season/clsStandingsModel.h"

#include "common/modGlobalFunctions.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "season/modPostseason.h"

#include <algorithm>

namespace {

std::string Record(long long w, long long l) { return std::to_string(w) + "-" + std::to_string(l); }

} // namespace

clsStandingsModel::Row clsStandingsModel::Header(const std::string& sName) {
    return {"Rank", sName, "W-L", "PF", "PA", "W-L", "PF", "PA", "Strk", "Home", "Road", "Media", "Coach"};
}

// The number keeps its own minus sign, so 3 gives "W3" and -2 gives "L-2".
std::string clsStandingsModel::Streak(std::int16_t iStreak) {
    if (iStreak > 0)
        return 'W' + std::to_string(iStreak);
    if (iStreak < 0)
        return 'L' + std::to_string(iStreak);
    return "-";
}

void clsStandingsModel::Load() {
    modGlobals::g_iReady = 0;
    modGlobals::g_iScreen = 32;
    LoadOptions();
    // These values stand when the user's team or its conference is not found: the first conference
    // is chosen but no chooser item is selected.
    iChosen = 1;
    iSelectedIndex = -1;
    const auto pUser = modGlobals::g_oTeams->ItemById(modGlobals::g_oConfig->iTeamSelected);
    for (std::size_t i = 1; i < aiConferences.size(); ++i)
        if (pUser && aiConferences[i] == pUser->iConference) {
            iSelectedIndex = static_cast<int>(i) - 1;
            iChosen = static_cast<int>(i);
            break;
        }
    modGlobals::g_iReady = 1;
}

void clsStandingsModel::LoadOptions() {
    // Entry 0 is a filler, so the first conference has id entry 1 and name entry 0. Resetting both
    // lists keeps a repeated call from adding duplicates.
    aiConferences.assign(1, 0);
    asConferenceNames.clear();
    for (const auto& row : modDatabase::g_dbStats.Query("Select * from Conference Order by ConfName ASC")) {
        aiConferences.push_back(static_cast<std::int16_t>(row["Id"].AsLong()));
        asConferenceNames.push_back(row["ConfName"].AsText());
    }
}

void clsStandingsModel::ChooseConference(int iIndex) {
    // Ignores choices that arrive while Load holds the flag at 0.
    if (modGlobals::g_iReady == 0)
        return;
    iSelectedIndex = iIndex;
    iChosen = iIndex + 1;
    LoadStandings();
}

void clsStandingsModel::LoadStandings() {
    rows.clear();
    iSecondHeader = 0;
    // Chooser index -1 becomes entry 0 and ends here with an empty table; the title and picture
    // keep their earlier values.
    if (iChosen < 1 || iChosen >= static_cast<int>(aiConferences.size()))
        return;
    const auto pConf = modGlobals::g_oConferences->ItemById(aiConferences[static_cast<std::size_t>(iChosen)]);
    if (!pConf)
        return;
    sTitle = pConf->GetConfAbbr() + " standings (" + std::to_string(modGlobals::g_oConfig->iYear) + ")";
    modGlobals::g_iReady = 1;
    std::vector<std::int16_t> first, second;
    if (pConf->iDivCount <= 1) {
        bDivisions = false;
        sPicture = "standings.jpg";
        const int n = modPostseason::GetConferenceStandings(pConf->Id, first, 0);
        // With 14 teams the table has 27 rows: the header, 14 teams and 12 blanks. With 30 teams
        // it has 31.
        const int iLast = std::max(kRows, n);
        rows.assign(static_cast<std::size_t>(iLast + 1), Row{});
        rows[0] = Header("Team");
        FillStandingRows(first, 1, n, iLast);
        return;
    }
    bDivisions = true;
    sPicture = "standingsdiv.jpg";
    const int m = modPostseason::GetConferenceStandings(pConf->Id, first, pConf->GetDivIds(1));
    const int n = modPostseason::GetConferenceStandings(pConf->Id, second, pConf->GetDivIds(2));
    // The second table starts below the first however long that one runs.
    const int iFirstLast = std::max(kDivisionRows, m);
    // Seven teams in the first division put this header in row 14 and the last row at 14 + 12 =
    // 26. Fifteen teams move the header to row 16 and the last row to at least 28.
    iSecondHeader = iFirstLast + 1;
    const int iLast = iSecondHeader + std::max(kRows - kDivisionRows - 1, n);
    rows.assign(static_cast<std::size_t>(iLast + 1), Row{});
    rows[0] = Header(pConf->GetDivName(1));
    rows[static_cast<std::size_t>(iSecondHeader)] = Header(pConf->GetDivName(2));
    FillStandingRows(first, 1, m, iFirstLast);
    FillStandingRows(second, iSecondHeader + 1, n, iLast);
}

// Entry 0 of the list is not read, and rows must already reach iLast.
void clsStandingsModel::FillStandingRows(const std::vector<std::int16_t>& aiTeams, int iFirst, int n, int iLast) {
    for (int k = 1; k <= n; ++k) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(aiTeams[static_cast<std::size_t>(k)]);
        // A missing team leaves its row blank but uses up its rank: without the second team, the
        // ranks shown are 1, 3 and so on.
        if (!pTeam)
            continue;
        const auto& s = *pTeam->TeamStanding();
        std::int16_t iMediaW = 0, iMediaL = 0, iCoachW = 0, iCoachL = 0;
        modGlobalFunctions::GetRecordVsTop25(iMediaW, iMediaL, std::to_string(pTeam->Id), 1);
        modGlobalFunctions::GetRecordVsTop25(iCoachW, iCoachL, std::to_string(pTeam->Id), 2);
        rows[static_cast<std::size_t>(iFirst + k - 1)] = {
            std::to_string(k),          pTeam->GetTeamName(),           Record(s.ConfWins, s.ConfLosses),
            std::to_string(s.ConfPtsFor), std::to_string(s.ConfPtsAllowed), Record(s.TotalWins, s.TotalLosses),
            std::to_string(s.PtsFor),   std::to_string(s.PtsAllowed),   Streak(s.Streak),
            Record(s.HomeWins, s.HomeLosses), Record(s.RoadWins, s.RoadLosses), Record(iMediaW, iMediaL),
            Record(iCoachW, iCoachL)};
    }
    for (int r = iFirst + n; r <= iLast; ++r)
        rows[static_cast<std::size_t>(r)] = Row{};
}
