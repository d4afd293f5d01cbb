/*
 * Turns a screen key into the screen to open, the team it works on and its title bar caption.
 * FindRoute looks the key up in the table of Routes and hands back a ScreenRoute; RouteTeam turns
 * the route's team kind into a team id, and RouteCaption joins that id's team name with the
 * route's text pieces and the year or week. The game configuration, the team list and
 * g_iSummaryTeam are read afresh at each call, so the answers follow the current stage, week and
 * login. Only the table itself is kept between calls.
 */
#include "common/modInterfaceRoutes.h"

#include "core/modGlobals.h"

namespace modInterface {

namespace {

using T = eRouteTeam;
using N = eCaptionNumber;
constexpr N Y = N::Year, W = N::Week;

// The second "Awards" row: the final award winners outside the season's first
// fifteen weeks.
constexpr ScreenRoute kAwardWinners{"Awards", T::None, "", false, "Final award winner (", Y, "frmAwardWinner", true};

} // namespace

// The table is built at the first call and then lives until the program ends, so references to its
// rows stay valid. Each key appears once; the "Awards" row here is the watch list, and its second
// form stands apart in kAwardWinners. Several keys may share a screen, as the archives and leader
// lists do with frmLeaders.
const std::vector<ScreenRoute>& Routes() {
    // A row reads: key, team kind, text before the team name, whether the name goes in, text after
    // it, the number, the screen, filled while hidden. The text after a name starts with its own
    // blank, and it ends where the number follows, since RouteCaption adds only the number and the
    // closing bracket.
    static const std::vector<ScreenRoute> kRoutes = {
        {"Budget", T::Working, "", true, " budget (", Y, "frmBudget", false},
        {"Scouting", T::Working, "", false, "Select scouting service (", Y, "frmBudgetService", false},
        {"Expectation", T::Summary, "", true, " expectations (", Y, "frmExpectations", false},
        {"ReportCard", T::Summary, "", true, " Evaluation (", Y, "frmReportCard", false},
        {"TeamInfo", T::Summary, "", true, " information (", Y, "frmExpectations", false},
        {"Roster", T::Summary, "", true, " roster (", Y, "frmRoster", false},
        {"DepthChart", T::Summary, "", true, " depth chart (", Y, "frmDepthChart", false},
        {"OffForm", T::Working, "Set ", true, " offensive formations (", Y, "frmOffFormation", false},
        {"DefForm", T::Working, "Set ", true, " defensive formations (", Y, "frmDefFormation", false},
        {"SchedOpp", T::Working, "Schedule ", true, " opponents (", Y, "frmScheduleOpp", false},
        {"WeekSched", T::None, "", false, nullptr, N::None, "frmWeekSchedule", false},
        {"WeekLeader", T::None, "", false, nullptr, N::None, "frmWeekLeaders", false},
        {"Polls", T::None, "", false, nullptr, N::None, "frmPolls", false},
        {"CPUPolls", T::None, "", false, nullptr, N::None, "frmCPUPolls", false},
        {"RecruitView", T::None, "", false, "Recruit View (", Y, "frmRecruitView", false},
        {"RecruitMonitor", T::None, "", false, "Recruit View (", Y, "frmRecruitView", false},
        {"LeagueLeaders", T::None, "", false, "League Leaders (", Y, "frmLeaders", true},
        {"TeamStats", T::Summary, "", true, " Stats (", Y, "frmLeaders", true},
        {"TeamLeaders", T::None, "", false, "League Team Leaders (", Y, "frmLeaders", true},
        {"OffGameplan", T::Working, "", true, " offensive gameplan (", Y, "frmOffGameplan", true},
        {"DefGameplan", T::Working, "", true, " defensive gameplan (", Y, "frmDefGameplan", true},
        {"Staff", T::Summary, "", true, " coaching staff (", Y, "frmStaff", false},
        {"OffStrategy", T::Working, "", true, " offensive strategies (", Y, "frmOffStrategy", false},
        {"DefStrategy", T::Working, "", true, " defensive strategies (", Y, "frmDefStrategy", false},
        {"OffPlaybook", T::Working, "", true, " offensive playbook (", Y, "frmOffPlaybook", false},
        {"DefPlaybook", T::Working, "", true, " defensive playbook (", Y, "frmDefPlaybook", false},
        {"Standings", T::None, "", false, nullptr, N::None, "frmStandings", true},
        {"CoachHire", T::None, "", false, "Hire/fire assistants (Week ", W, "frmCoachHire", true},
        {"PlayerTransfer", T::None, "", false, "Player transfers (Week ", W, "frmPlayerTransfer", true},
        {"PlayerRecruit", T::None, "", false, "Recruit players (Week ", W, "frmRecruitPlayer", true},
        {"WatchList", T::None, "", false, "Recruit watch list (Week ", W, "frmWatchList", true},
        {"RecruitVisit", T::None, "", false, "Current visit requests by recruits (Week ", W, "frmRecruitVisit", true},
        {"Email", T::User, "", true, " email inbox (", Y, "frmEmail", false},
        {"Status", T::None, "", false, "Game status (", Y, "frmStage", false},
        {"Awards", T::None, "", false, "Individual award watch list (Week ", W, "frmAwards", true},
        {"Training", T::None, "", false, "Offseason training screen (", Y, "frmTraining", true},
        {"AcademicProbation", T::None, "", false, "Academic probation screen (", Y, "frmAcademics", true},
        {"SeasonArchive", T::None, "", false, "Single season archive (", Y, "frmLeaders", true},
        {"CareerArchive", T::None, "", false, "Career archive (", Y, "frmLeaders", true},
        {"YearlyArchive", T::None, "", false, "Yearly archive (", Y, "frmLeaders", true},
        {"TeamSeasonArchive", T::User, "", false, "Single season archive (", Y, "frmLeaders", true},
        {"TeamCareerArchive", T::User, "", false, "Career archive (", Y, "frmLeaders", true},
        {"TeamHOFArchive", T::User, "", false, "Team Hall of Fame (", Y, "frmTeamHOF", true},
        {"TeamPerformanceArchive", T::None, "", false, "Team archive (", Y, "frmTeamPArchive", true},
        {"TeamRankingsArchive", T::None, "", false, "Team archive (", Y, "frmTeamRArchive", true},
        {"TeamLeadersArchive", T::None, "", false, "Team archive (", Y, "frmTeamLArchive", true},
        {"GameOptions", T::None, "", false, "Edit league options (", Y, "frmOptions", false},
        {"ArchiveAward", T::None, "", false, "Awards archive (", Y, "frmAwardWinner", true},
        {"BowlArchive", T::None, "", false, "Postseason archive (", Y, "frmBowlArchive", true},
        {"HSArchive", T::None, "", false, "High school archive (", Y, "frmHSRatings", true},
        {"RecruitArchive", T::None, "", false, "Recruit class archive (", Y, "frmHSRatings", true},
        {"Commish", T::None, "", false, "Online league settings (", Y, "frmCommish", false},
        {"PlayerEditor", T::None, "", false, "League player editor (", Y, "frmPlayerEdit", false},
        {"CoachEditor", T::None, "", false, "League coach editor (", Y, "frmPlayerEdit", false},
    };
    return kRoutes;
}

// Compares the key with each row's text in table order and returns a copy of the row, so the
// caller may keep or change it. An unknown or empty key gives no route.
std::optional<ScreenRoute> FindRoute(const std::string& sKey) {
    for (const ScreenRoute& r : Routes()) {
        if (sKey != r.sKey)
            continue;
        // The configuration is consulted for this key alone; every other key resolves from the
        // table without it. Week 15 of the stage "Season" gives the watch list, week 16 or any
        // other stage the award winners.
        if (sKey == "Awards") {
            const auto& c = *modGlobals::g_oConfig;
            if (!(c.GetStage() == "Season" && c.iWeek < 16))
                return kAwardWinners;
        }
        return r;
    }
    return std::nullopt;
}

// The "a" matches no screen name in the table, so a comparison with it spares nothing.
std::string SparedScreen(const ScreenRoute& route) {
    const std::string sKey = route.sKey;
    if (sKey == "Status" || sKey == "GameOptions")
        return "a";
    return route.sScreen;
}

std::int16_t SummaryTeam() {
    return g_iSummaryTeam != 0 ? g_iSummaryTeam : modGlobals::g_oConfig->iTeamSelected;
}

// Both conditions must hold: outside a multiplayer league the login flag changes nothing. With
// user team 5 and summary team 12, a logged-in commissioner works on 12, everyone else on 5.
std::int16_t WorkingTeam() {
    if (modGlobals::g_oConfig->iMultiplayer > 0 && modGlobals::g_iCommishLogin == 1)
        return SummaryTeam();
    return modGlobals::g_oConfig->iTeamSelected;
}

// Each team kind has its own case and there is no default, so a kind added to the enum needs a
// case here or it ends in the 0 for no team.
std::int16_t RouteTeam(const ScreenRoute& route) {
    switch (route.eTeam) {
    case eRouteTeam::Working: return WorkingTeam();
    case eRouteTeam::Summary: return SummaryTeam();
    case eRouteTeam::User: return modGlobals::g_oConfig->iTeamSelected;
    case eRouteTeam::None: break;
    }
    return 0;
}

// Builds the caption from left to right. The "Roster" route in 2024 with a team named Central
// gives "Central roster (2024)"; "CoachHire" in week 4 gives "Hire/fire assistants (Week 4)".
std::string RouteCaption(const ScreenRoute& route, std::int16_t iTeam) {
    // This test has to come before the text is joined: appending a null pointer to a string is
    // undefined.
    if (!route.sAfter)
        return "";
    std::string s = route.sBefore;
    // An id the team list does not hold adds no name, and the rest of the caption is still
    // written.
    if (route.bName)
        if (const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam))
            s += pTeam->GetTeamName();
    s += route.sAfter;
    const auto& c = *modGlobals::g_oConfig;
    if (route.eNumber == eCaptionNumber::Year)
        s += std::to_string(c.iYear);
    else if (route.eNumber == eCaptionNumber::Week)
        s += std::to_string(c.iWeek);
    return s + ")";
}

} // namespace modInterface
