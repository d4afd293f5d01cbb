#pragma once
// The team situation screen without the screen: one team as its athletic
// director sees it. The expectations and scouting texts, the class counts,
// rival, colours, stadium, head coach and key players, the director with his
// dots, the regular-season strip (the report card's) and the all-time almanac.
// Nothing here changes the league.
#include "common/modNavigation.h"
#include "staff/clsReportCardModel.h"

#include <array>
#include <cstdint>
#include <string>

class clsTeamSituationModel {
public:
    static constexpr int kWeeks = clsReportCardModel::kWeeks;
    static constexpr int kAlmanac = 7;
    static constexpr int kClasses = 5;

    // Fills everything for the team (its id as the team list's key). A team
    // the list lacks leaves every value empty.
    void LoadExpectations(const std::string& sTeamId);
    // The colours' names from Color_Codes: the primary, then " & " and the
    // secondary when each has a row; empty when the primary has none.
    static std::string TeamColors(std::int16_t iPrimColor, std::int16_t iSecColor);
    // The team's best offensive (iSide 1) or defensive (2) player, worked out
    // again at each call as the click on his name does; 0 for none.
    std::int32_t KeyPlayer(std::int16_t iSide) const;
    // The game a click on week iWeek's result opens (0: nothing to open).
    std::int32_t ResultGame(std::int16_t iWeek) const { return m_strip.ResultGame(iWeek); }
    // Weeks 1 to 15 of the strip (slot 0 unused).
    const std::string& Opp(std::int16_t iWeek) const { return m_strip.asOpp.at(static_cast<std::size_t>(iWeek)); }
    const std::string& Result(std::int16_t iWeek) const { return m_strip.asResult.at(static_cast<std::size_t>(iWeek)); }

    std::string g_sTeamId;
    std::string sExpectations, sOffense, sDefense;
    // Seniors, juniors, sophomores, freshmen and an empty fifth row (slot 0 unused).
    std::array<std::string, kClasses + 1> asRosterB{};
    std::string sRival, sTeamColor, sStadium, sCapacity, sHeadCoach, sHCRecord, sOffPlayer, sDefPlayer, sAD;
    // The first-round picks have no source in the league: the row keeps its text.
    std::string sProPicks = "0 (0)";
    modNavigation::RatingDot funds, academics, alumni;
    // National titles, all-time record, conference titles and record,
    // postseason appearances and record, average computer rank (slot 0 unused).
    std::array<std::string, kAlmanac + 1> asAlmanac{};

private:
    clsReportCardModel m_strip;
};
