/*
 * Turns the league's stage and week into what the control panel shows. Six constant tables hold
 * the captions and router keys. RefreshMenuOptions, UpdateMenuStage and a successful CommishLogin
 * all end in LoadMenuItems, which copies the table of iMenu into lines and then dims what the
 * stage, the week or the lack of a commissioner login rules out. Line numbers count from 1 and
 * must mean the same in the tables, the dimming and the pointer queries. League data and the login
 * state come from modGlobals; the tab, status picture and print report functions are static and
 * keep nothing.
 */
#include "common/clsMenuModel.h"

#include "core/modGlobals.h"
#include "common/modGlobalFunctions.h"
#include "platform/Host.h"
#include "playbook/modDepthChartAI.h"
#include "season/clsSchedule.h"

namespace {

// One line of a menu: its caption and the router key of the item ("" for a
// heading or for an action of the panel's own).
struct MenuLine {
    // The leading blanks are data: IsItem tells an item from a heading by them, so a caption
    // without one never gets its enabled flag.
    const char* sCaption;
    const char* sKey;
};

// Positions matter in these tables: LoadMenuItems dims by line number, so inserting a line means
// renumbering its cases. Here 8 and 9 are the formations, 11 is Set schedule and 13 is View
// recruits.
constexpr MenuLine kCamp[] = {
    {"FINANCES", ""},         {"  Team budget", "Budget"}, {"  Scouting service", "Scouting"},
    {"ROSTER", ""},           {"  Expectations", "Expectation"}, {"  Camp roster", "Roster"},
    {"  Depth chart", "DepthChart"}, {"  Off formations", "OffForm"}, {"  Def formations", "DefForm"},
    {"SCHEDULE", ""},         {"  Set schedule", "SchedOpp"}, {"RECRUIT", ""},
    {"  View recruits", "RecruitView"},
};
constexpr MenuLine kSeason[] = {
    {"ROSTER", ""},           {"  Team info", "TeamInfo"},   {"  Team staff", "Staff"},
    {"  Team roster", "Roster"}, {"  Team stats", "TeamStats"}, {"  Depth chart", "DepthChart"},
    {"GAMEPLAN", ""},         {"  Off gameplan", "OffGameplan"}, {"  Off playbook", "OffPlaybook"},
    {"  Off strategy", "OffStrategy"}, {"  Def gameplan", "DefGameplan"}, {"  Def playbook", "DefPlaybook"},
    {"  Def strategy", "DefStrategy"}, {"SCHEDULE/STATS", ""}, {"  Standings", "Standings"},
    {"  Weekly schedule", "WeekSched"}, {"  Weekly leaders", "WeekLeader"}, {"  Player leaders", "LeagueLeaders"},
    {"  Team leaders", "TeamLeaders"}, {"MEDIA", ""},      {"  Coach/Media poll", "Polls"},
    {"  DMCS/CPU ratings", "CPUPolls"}, {"  Award Winners", "Awards"}, {"  Monitor recruits", "RecruitMonitor"},
    {"  Academic probation", "AcademicProbation"},
};
constexpr MenuLine kOffseason[] = {
    {"TEAM", ""},             {"  Team info", "TeamInfo"},   {"  Team evaluation", "ReportCard"},
    {"  Team budget", "Budget"}, {"  Team roster", "Roster"}, {"  Team stats", "TeamStats"},
    {"  Depth chart", "DepthChart"}, {"STAFF", ""},          {"  Team staff", "Staff"},
    {"  Hire/fire coaches", "CoachHire"}, {"TRANSFER", ""},  {"  Monitor transfers", "PlayerTransfer"},
    {"RECRUIT", ""},          {"  Recruit players", "PlayerRecruit"}, {"  Player visits", "RecruitVisit"},
    {"  Watch list", "WatchList"}, {"  Recruit report", "RecruitView"}, {"  Team commits", ""},
    {"TRAINING", ""},         {"  Set player training", "Training"},
};
constexpr MenuLine kHistory[] = {
    {"LEAGUE", ""},           {"  Season archive", "SeasonArchive"}, {"  Career archive", "CareerArchive"},
    {"  Yearly archive", "YearlyArchive"}, {"  Award archive", "ArchiveAward"}, {"TEAM", ""},
    {"  Hall of Fame", "TeamHOFArchive"}, {"  Season archive", "TeamSeasonArchive"},
    {"  Career archive", "TeamCareerArchive"}, {"  Team archive", "TeamPerformanceArchive"},
    {"  Rankings archive", "TeamRankingsArchive"}, {"  Leaders archive", "TeamLeadersArchive"},
    {"POSTSEASON", ""},       {"  Bowl archive", "BowlArchive"}, {"Recruiting", ""},
    {"  HS archive", "HSArchive"}, {"  Class rankings", "RecruitArchive"},
};
constexpr MenuLine kOptions[] = {
    {"SIM", ""},              {"  Sim full season", ""},     {"  Sim multiple seasons", ""},
    {"EDITOR", ""},           {"  Player Editor", "PlayerEditor"}, {"  Coach Editor", "CoachEditor"},
    {"REPORTING", ""},        {"  League records", ""},      {"  Conf records", ""},
    {"  Team records", ""},   {"WEBSITE", ""},               {"  Create website", ""},
    {"  Update team reports", ""}, {"  Update record reports", ""}, {"  Update player cards", ""},
};
constexpr MenuLine kOnline[] = {
    {"COACH", ""},            {"  Export coach file", ""},   {"COMMISH", ""},
    {"  Commish login", ""},  {"  League settings", "Commish"}, {"  Fix human options", ""},
    {"  Fix depth chart", ""},
};

struct MenuTable {
    const MenuLine* pLines;
    int iCount;
    int iFlagRange;
    const char* sLaces;
};

// N is deduced from the array, so the count follows when a table grows; iFlagRange is passed by
// hand and does not.
template <std::size_t N>
constexpr MenuTable Table(const MenuLine (&lines)[N], int iFlagRange, const char* sLaces) {
    return {lines, static_cast<int>(N), iFlagRange, sLaces};
}

// Checks nothing itself: iMenu must be 1 to 6, and the callers test that first. The entries stand
// in the order of eMenu, so Camp (1) finds element 0.
const MenuTable& MenuOf(std::int16_t iMenu) {
    static const MenuTable kMenus[] = {
        Table(kCamp, 13, "lacescamp.jpg"),       Table(kSeason, 25, "lacesseason.jpg"),
        Table(kOffseason, 20, "lacesoffseason.jpg"), Table(kHistory, 17, "laceshistory.jpg"),
        Table(kOptions, 18, "lacesoptions.jpg"), Table(kOnline, 18, "lacesonline.jpg"),
    };
    return kMenus[iMenu - 1];
}

// An empty team list stands for no league; the tabs are then unavailable and the item lines blank.
bool LeagueOpen() { return modGlobals::g_oTeams->Count() > 0; }

// Whether the first game of week 1 has been played.
bool FirstWeekPlayed() {
    const auto& week = modGlobals::g_oWeekSchedule[1];
    const auto pGame = week.Item(1);
    // A week without a first game counts as not played, as does a game whose lPOG is still 0.
    return pGame && pGame->lPOG != 0;
}

} // namespace

bool clsMenuModel::TabAvailable(std::int16_t iTab) {
    if (iTab < 1 || iTab > kMenus || !LeagueOpen())
        return false;
    const auto& c = *modGlobals::g_oConfig;
    if (iTab == Online && c.iMultiplayer == 0)
        return false;
    // Relies on the order of eMenu: in the Offseason stage tabs 3 to 6 stay open and 1 and 2
    // close, in any other stage only tab 3 closes. Online has already passed its multiplayer test
    // here.
    if (c.GetStage() == "Offseason")
        return iTab >= Offseason;
    return iTab != Offseason;
}

// Answers only for a tab that TabAvailable refuses and repeats its tests in the same order, so
// that the text fits the reason. Past the Online test, the refused tab can only be Camp or Season
// in the Offseason stage and only Offseason in another, so the last two texts need no look at
// iTab.
std::string clsMenuModel::TabRefusal(std::int16_t iTab) {
    if (iTab < 1 || iTab > kMenus || !LeagueOpen() || TabAvailable(iTab))
        return {};
    const auto& c = *modGlobals::g_oConfig;
    if (iTab == Online && c.iMultiplayer == 0)
        return "The Online menu is for multiplayer leagues only.";
    if (c.GetStage() == "Offseason")
        return "The Camp and Season menus open again with next year's Training Camp.";
    return "The Offseason menu opens when the league reaches the Offseason, after the postseason.";
}

std::string clsMenuModel::LacesPicture(std::int16_t iMenu) {
    return iMenu >= 1 && iMenu <= kMenus ? MenuOf(iMenu).sLaces : "";
}

// Works in two passes: captions and flags from the table first, then the exceptions of stage and
// week on top. Everything starts from the constant table, which is why a line dimmed last week
// opens again without code to undim it.
void clsMenuModel::LoadMenuItems() {
    for (int i = 1; i <= kLines; ++i)
        lines[static_cast<std::size_t>(i)] = Line{};
    // With no league open or a menu number out of range, the lines stay blank and the flags keep
    // their earlier values.
    if (!LeagueOpen() || iMenu < 1 || iMenu > kMenus)
        return;
    const MenuTable& menu = MenuOf(iMenu);
    for (int i = 1; i <= menu.iFlagRange; ++i) {
        const bool bLine = i <= menu.iCount;
        if (bLine)
            lines[static_cast<std::size_t>(i)].sCaption = menu.pLines[i - 1].sCaption;
        // IsItem reads the caption stored just above, so that has to come first. Lines past the
        // end of the table get 0: Online has 7 lines, so its flags 8 to 18 are cleared.
        aiItemEnabled[static_cast<std::size_t>(i)] = bLine && IsItem(i) ? 1 : 0;
    }
    const auto& c = *modGlobals::g_oConfig;
    const std::string sStage = c.GetStage();
    const std::int16_t w = c.iWeek;
    const bool bCamp = sStage == "Training Camp";
    // Colour and flag change together, so a line shown as dimmed does not react either.
    auto dim = [this](int i, eColour colour = eColour::Dimmed) {
        lines[static_cast<std::size_t>(i)].colour = colour;
        aiItemEnabled[static_cast<std::size_t>(i)] = 0;
    };
    switch (iMenu) {
    case Camp:
        if (bCamp && w == 1)
            for (int i : {8, 9, 13})
                dim(i);
        // Set schedule is open only in Training Camp, and there not in weeks 1, 2 and 6. Weeks 2
        // and 6 get a colour of their own, but the flag is cleared all the same.
        if (!bCamp)
            dim(11);
        else if (w == 1)
            dim(11);
        else if (w == 2 || w == 6)
            dim(11, eColour::DimmedScheduling);
        break;
    case Season: {
        // A reference into lines, so the new caption replaces the loaded one until the next load.
        // Weeks 1 to 12 show the watch and 13 to 15 the finalists; otherwise the table's "Award
        // Winners" stays. The two leading blanks must be kept, as IsItem looks at them again
        // later.
        std::string& sAward = lines[23].sCaption;
        if (sStage == "Season" && w >= 1 && w <= 12)
            sAward = "  Award Watch";
        else if (sStage == "Season" && w >= 13 && w <= 15)
            sAward = "  Award Finalists";
        if (bCamp)
            for (int i : {16, 17, 22, 23})
                dim(i);
        else {
            // Weekly leaders wait for the first game only in week 1; from week 2 on the line is
            // open without a look at the schedule.
            if (w == 1 && !FirstWeekPlayed())
                dim(17);
            if (w >= 1 && w <= 4)
                dim(22);
        }
        const bool bAcademic = sStage == "Season" && (w == 2 || w == 3 || w == 6 || w == 9 || w == 12);
        if (!bAcademic)
            dim(25);
        break;
    }
    case Offseason:
        if (w < 5)
            dim(5), dim(7);
        if (w < 2 || w > 4)
            dim(10);
        if (w < 5 || w > 7)
            dim(12);
        if (w < 8)
            for (int i : {14, 16, 18})
                dim(i);
        if (w < 8 || w > 17)
            dim(15);
        if (w < 18)
            dim(20);
        break;
    case Online:
        if (modGlobals::g_iCommishLogin != 1)
            for (int i : {5, 6, 7})
                dim(i);
        break;
    default: break;
    }
}

void clsMenuModel::RefreshMenuOptions() {
    iPointer = 1;
    const std::string sStage = modGlobals::g_oConfig->GetStage();
    iMenu = sStage == "Season" ? Season : (sStage == "Offseason" ? Offseason : Camp);
    LoadMenuItems();
}

// Unlike RefreshMenuOptions this leaves the pointer alone, and a stage text that matches none of
// the three keeps the open menu instead of falling back to Camp. The lines are rebuilt either way.
void clsMenuModel::UpdateMenuStage() {
    const std::string sStage = modGlobals::g_oConfig->GetStage();
    if (sStage == "Training Camp")
        iMenu = Camp;
    else if (sStage == "Season")
        iMenu = Season;
    else if (sStage == "Offseason")
        iMenu = Offseason;
    LoadMenuItems();
}

std::string clsMenuModel::StatusAfterLoad(const std::string& sStage, std::int16_t iWeek) {
    // A loaded league shows the stage its week is in, as after an advance
    // (Season week 15 is still the regular season, Offseason week 8 recruiting).
    return StatusAfterAdvance(sStage, iWeek);
}

// The Offseason bounds agree with the dimming in LoadMenuItems: hiring ends with week 4 and
// transfers with week 7. Moving a step means changing both places.
std::string clsMenuModel::StatusAfterAdvance(const std::string& sStage, std::int16_t iWeek) {
    if (sStage == "Training Camp")
        return "statuscamp.jpg";
    if (sStage == "Season")
        return iWeek <= 15 ? "statusseason.jpg" : "statuspostseason.jpg";
    if (sStage == "Offseason") {
        if (iWeek <= 1)
            return "statusjoboffers.jpg";
        if (iWeek <= 4)
            return "statushirecoaches.jpg";
        // The player training of week 18 is a step of the recruiting stage.
        return iWeek <= 7 ? "statustransfers.jpg" : "statusrecruiting.jpg";
    }
    return "";
}

std::int32_t clsMenuModel::PointerTop(int iLine) {
    std::int32_t lTop = 2970;
    if (iLine >= 2)
        lTop = 3210;
    for (int n = 3; n <= iLine; ++n)
        lTop += 220 + (n % 2 == 1 && n > 3 ? 10 : 0);
    return lTop - 10;
}

bool clsMenuModel::IsItem(int iLine) const {
    if (iLine < 1 || iLine > kLines)
        return false;
    const std::string& s = lines[static_cast<std::size_t>(iLine)].sCaption;
    return !s.empty() && s[0] == ' ';
}

// The range test has to stand before the flag is read, as it guards the array index.
bool clsMenuModel::PointerLeaves(int iLine, std::int32_t iX) const {
    return iLine >= 1 && iLine <= kLines && iX <= 1500 && aiItemEnabled[static_cast<std::size_t>(iLine)] != 0;
}

// Reads the table and not the enabled flag, so a dimmed line still gives its key; code that opens
// a screen by it must look at aiItemEnabled as well.
std::string clsMenuModel::ItemKey(int iLine) const {
    if (iMenu < 1 || iMenu > kMenus || iLine < 1)
        return "";
    const MenuTable& menu = MenuOf(iMenu);
    return iLine <= menu.iCount ? menu.pLines[iLine - 1].sKey : "";
}

bool clsMenuModel::CommishLogin(const std::string& sAnswer) {
    if (sAnswer != "1")
        return false;
    modGlobals::g_iCommishLogin = 1;
    LoadMenuItems();
    return true;
}

namespace {

// Every team in list order under the progress window, one tick each.
template <class Fn>
void EachTeamWithProgress(const std::string& sMessage, Fn&& fn) {
    // The team count is the bar's maximum. The tick stands outside fn, so a team that fn skips
    // still moves the bar.
    const long lTeams = modGlobals::g_oTeams->Count();
    platform::ProgressScope progress(lTeams, sMessage);
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        fn(*pTeam);
        platform::Host().ProgressTick(1);
    }
}

} // namespace

void clsMenuModel::FixHumanOptions() {
    if (platform::Host().AskYesNo("This will set the control for hiring coaches, transfers, recruiting and scheduling "
                                  "on human teams to manual. Do you still wish to procede?") != 1)
        return;
    EachTeamWithProgress("Updating human options", [](clsTeam& t) {
        // Leaves the lambda for this team only; the loop goes on with the next one.
        if (modGlobals::g_oConfig->GetTeamHuman(t.Id) <= 0)
            return;
        auto& o = *modGlobals::g_oOptions;
        o.SetHumanSchedulingAI(1, t.Id);
        o.SetHumanStaffAI(1, t.Id);
        o.SetHumanTransferAI(1, t.Id);
        o.SetHumanRecruitAI(1, t.Id);
    });
}

void clsMenuModel::FixDepthCharts() {
    if (platform::Host().AskYesNo("This will fix all depth charts for human teams with an issue that would stop "
                                  "simming. This action could potentially change any spot on the rosters for these "
                                  "teams. Do you still wish to procede?") != 1)
        return;
    EachTeamWithProgress("Fixing depth charts", [](clsTeam& t) {
        // The charts of human teams alone are validated, since the test stops at the first false
        // part. Only a negative result leads to a refill, so charts that pass keep every entry.
        if (modGlobals::g_oConfig->GetTeamHuman(t.Id) > 0 && modDepthChartAI::ValidateDepthCharts(t.Id) < 0)
            modDepthChartAI::FillDepthCharts(std::to_string(t.Id), 0);
    });
}

// This list has to match the cases of PrintReportFor. Screen 25 counts as having a report here,
// yet gives none there when the leaders mode is neither 1 nor 2.
bool clsMenuModel::HasPrintReport(std::int16_t iScreen) {
    switch (iScreen) {
    case 1: case 2: case 8: case 21: case 22: case 23: case 25: case 26: case 32: case 34: case 35: case 36: case 38:
        return true;
    default:
        return false;
    }
}

clsMenuModel::PrintReport clsMenuModel::PrintReportFor(std::int16_t iScreen, std::int16_t iShownWeek,
                                                       std::int16_t iCurrentWeek, std::int16_t iLeadersMode) {
    using K = PrintReport::eKind;
    auto league = [](std::int16_t iPage) { return PrintReport{K::LeaguePage, iPage}; };
    auto team = [](std::int16_t iKind) { return PrintReport{K::TeamPage, iKind}; };
    switch (iScreen) {
    case 1: return team(3);  // depth chart
    case 2: return team(2);  // roster
    case 8: return team(1);  // overview, from the expectations
    case 21:
    case 38: // results of a past week, else its schedule
        // The current week does not count as past: with week 7 current, a screen showing week 5
        // gives page 1 and one showing week 7 gives page 2. The other reports leave iWeek at 0.
        return PrintReport{K::LeaguePage, static_cast<std::int16_t>(iShownWeek < iCurrentWeek ? 1 : 2), iShownWeek};
    case 22: return league(5);
    case 23: return league(9);
    case 25:
        if (iLeadersMode == 1) return league(4);
        if (iLeadersMode == 2) return team(4); // one team's player statistics
        return {};
    case 26: return league(15);
    case 32: return league(3);
    case 34: return league(11);
    case 35: return league(12);
    case 36: return league(13);
    default: return {};
    }
}
