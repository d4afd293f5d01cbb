/*
 * Gathers what one screen shows about a team into plain members, so the values stay as they were
 * at the last load. LoadExpectations resets the object, finds the team and then follows its ids to
 * the rival, head coach, key players and director, turning each into text. KeyPlayer and the
 * strip's accessors work from the team id and schedule that load stored, so it has to run first.
 */
#include "staff/clsTeamSituationModel.h"

#include "league/modRosterAI.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"

namespace {

// A person or team the lookups cannot find shows as a dash.
const std::string kNone = "-";

// An id of 0 or less skips the lookup, so KeyPlayer's 0 for no player ends as a dash.
std::string PlayerLine(std::int32_t lId) {
    const auto p = lId > 0 ? modGlobals::g_oPlayers->ItemById(lId) : nullptr;
    return p ? p->GetAbbrName() + ", " + p->GetPos() : kNone;
}

std::string ColorName(std::int16_t iCode) {
    // A code without a row gives an empty string, not a dash, because TeamColors tests for empty
    // before it adds the second name.
    const auto row = modDatabase::g_dbStats.QueryRow("Select Color from Color_Codes where ID = ?", {iCode});
    return row ? (*row)[0].AsText() : std::string();
}

} // namespace

std::string clsTeamSituationModel::TeamColors(std::int16_t iPrimColor, std::int16_t iSecColor) {
    std::string s = ColorName(iPrimColor);
    if (const std::string sSecond = ColorName(iSecColor); !sSecond.empty())
        s += " & " + sSecond;
    return s;
}

// Any iSide other than 1 is taken as defence.
std::int32_t clsTeamSituationModel::KeyPlayer(std::int16_t iSide) const {
    const auto pTeam = modGlobals::g_oTeams->Item(g_sTeamId);
    if (!pTeam)
        return 0;
    return iSide == 1 ? modRosterAI::GetTopOffensivePlayer(pTeam->Id) : modRosterAI::GetTopDefensivePlayer(pTeam->Id);
}

void clsTeamSituationModel::LoadExpectations(const std::string& sTeamId) {
    *this = clsTeamSituationModel{};
    // Stored before the lookup, so the key is kept even when no team has it.
    g_sTeamId = sTeamId;
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam)
        return;
    const clsTeam& team = *pTeam;
    sOffense = modRosterAI::GetTeamScoutingText(team.Id, 1, 1);
    sDefense = modRosterAI::GetTeamScoutingText(team.Id, 2, 1);
    sExpectations = modRosterAI::GetExpectationsText(team.Id);
    // Slot i takes class 5 - i: slot 1 holds GetPlayerCount(4) and slot 4 holds GetPlayerCount(1).
    for (std::int16_t i = 1; i <= 4; ++i)
        asRosterB[static_cast<std::size_t>(i)] = std::to_string(team.GetPlayerCount(static_cast<std::int16_t>(5 - i)));

    const auto pRival = team.iRival > 0 ? modGlobals::g_oTeams->ItemById(team.iRival) : nullptr;
    sRival = pRival ? pRival->GetTeamName() : kNone;
    sTeamColor = TeamColors(team.iPrimColor, team.iSecColor);
    sStadium = team.GetStadiumName();
    sCapacity = platform::FormatPattern(team.lCapacity, "#00,000");

    const auto pCoach = team.HeadCoach > 0 ? modGlobals::g_oCoaches->ItemById(team.HeadCoach) : nullptr;
    if (pCoach) {
        sHeadCoach = pCoach->GetFullName();
        std::array<std::string, 6> asRecord{};
        pCoach->GetHeadCoachRecord(asRecord);
        sHCRecord = asRecord[1] + " (" + asRecord[2] + ")";
    } else {
        sHeadCoach = kNone;
        sHCRecord = kNone;
    }
    sOffPlayer = PlayerLine(KeyPlayer(1));
    sDefPlayer = PlayerLine(KeyPlayer(2));

    // The directors are indexed by the team's numeric id, not by the text key.
    const clsAD& ad = modGlobals::g_aoAD[team.Id];
    sAD = ad.GetFullName();
    funds = ad.GetFinanceImage();
    academics = ad.GetAcademicsImage();
    alumni = modNavigation::GetPercentRatingImage(team.dAlumniPrestige);

    // LoadSchedule takes no argument, so the strip needs its team id first.
    m_strip.g_sTeamId = sTeamId;
    m_strip.LoadSchedule();

    std::array<std::string, 8> asInfo{};
    team.GetTeamRecordInfo(asInfo);
    for (std::size_t i = 1; i <= kAlmanac; ++i)
        asAlmanac[i] = asInfo[i];
}
