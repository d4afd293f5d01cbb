/*
 * Works out what the postseason week screen shows and what its buttons do, on top of a
 * regular-season model held in frame. That model owns the week, the filter and the list of
 * displayed game ids, while the paging (iFirst and scroll) is kept here for pages of four. A new
 * filter, or a new week from 16 on, returns to the first page and reloads the list; CapsuleAt then
 * turns a list position into a schedule or a result capsule. Open has to run first, because it
 * fills the filters and the list.
 */
#include "season/clsWeekPostseasonModel.h"

#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "season/modRanking.h"
#include "core/clsConfig.h"
#include "core/clsConfList.h"
#include "core/clsConference.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/clsWatchList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "season/clsSchedule.h"
#include "season/clsScheduleList.h"
#include "season/clsTeamStanding.h"
#include "season/modPostseason.h"
#include "season/modWeek.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "stats/modUpdateStats.h"
#include "platform/Host.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0x000000;
const std::string kToggle = "/graphics/screens/misc/toggle-button.gif";
const std::string kToggleLit = "/graphics/screens/misc/toggle-button-lit.gif";
const std::string kSeriesLogo = "/graphics/bowls/dmcslogo.jpg";
const std::string kBowlLogo = "/graphics/bowls/dmlogo.jpg";

const auto& Config() { return *modGlobals::g_oConfig; }

// Colours are kept as red + 256 green + 65536 blue; the screen wants 0xRRGGBB.
std::int32_t Rgb(std::int32_t lColour) {
    // Red and blue trade places and green stays: 0x0000FF, pure red as stored, becomes 0xFF0000. A
    // second call would swap them back, so convert each colour once.
    return ((lColour & 0xFF) << 16) | (lColour & 0xFF00) | ((lColour >> 16) & 0xFF);
}

} // namespace

// LoadOptions comes first because OpenWithOptions searches the filters for the conference of the
// user's team. The list is loaded again at the end, since the filter may have changed from 0 to 1
// and this model's own scroll range is still to be set.
void clsWeekPostseasonModel::Open() {
    frame.LoadOptions();
    frame.OpenWithOptions();
    // Marks to play do not survive a reload of the screen.
    modGlobals::g_oWatchGames.Set(std::make_shared<clsWatchList>());
    // Without the user's conference among the filters every game is shown.
    if (frame.iFilter == 0)
        frame.iFilter = 1;
    iFirst = 1;
    LoadDisplayGames();
}

// The highest start is the number of games less three, rounded up to an odd number. Seven games
// give 4, raised to 5, so the last page holds games 5, 6, 7 and an empty capsule; eight games give
// 5 and a full last page.
clsWeekPostseasonModel::ScrollRange clsWeekPostseasonModel::ScrollFor(int iGames) {
    ScrollRange r;
    if (iGames > kCapsules) {
        r.bEnabled = true;
        r.iMax = iGames - 3;
        if (r.iMax % 2 == 0)
            ++r.iMax;
    } else {
        r = {false, 1, 3, 1};
    }
    return r;
}

// The range frame works out is for the regular-season page, so it is computed again here. An
// enabled bar keeps its value across the reload; callers that want the first page set it to 1
// beforehand.
void clsWeekPostseasonModel::LoadDisplayGames() {
    frame.LoadDisplayGames();
    const int iValue = scroll.iValue;
    scroll = ScrollFor(Max());
    if (scroll.bEnabled)
        scroll.iValue = iValue;
}

// The week is stored in frame even when false is returned, but the list is reloaded only from week
// 16 on.
bool clsWeekPostseasonModel::ChooseWeek(std::int16_t iNewWeek) {
    iFirst = 1;
    scroll.iValue = 1;
    frame.iWeek = iNewWeek;
    if (iNewWeek < kFirstWeek)
        return false;
    LoadDisplayGames();
    return true;
}

// List positions count from 0 and iFilter from 1: position 0 becomes 1 (all games) and position 2,
// the first conference, becomes 3.
void clsWeekPostseasonModel::ChooseFilter(int iPosition) {
    iFirst = 1;
    scroll.iValue = 1;
    frame.iFilter = static_cast<std::int16_t>(iPosition + 1);
    LoadDisplayGames();
}

void clsWeekPostseasonModel::ScrollTo(int iValue) {
    if (Max() > kCapsules)
        scroll.bEnabled = true;
    else
        scroll = {false, 1, 2, 1};
    if (iValue > 0) {
        scroll.iValue = iValue;
        iFirst = iValue;
    }
}

bool clsWeekPostseasonModel::IsCurrentWeek() const {
    return frame.iWeek == Config().iWeek;
}

// With iFirst at 5 in a list of seven, elements 1 to 3 get games 5, 6 and 7 and element 4 stays 0.
std::array<std::int32_t, clsWeekPostseasonModel::kCapsules + 1> clsWeekPostseasonModel::CapsuleGames() const {
    std::array<std::int32_t, kCapsules + 1> a{};
    for (int k = 1, i = iFirst; i >= 1 && i <= Max() && k <= kCapsules; ++i, ++k)
        a[static_cast<std::size_t>(k)] = frame.alShowGames[static_cast<std::size_t>(i - 1)];
    return a;
}

// This looks at the league's week, not the displayed one, so going back to week 16 later in the
// postseason keeps the bracket layout.
bool clsWeekPostseasonModel::BracketLayout() {
    return Config().iWeek > 16 && Config().iPostseason == modPostseason::kSixteenTeam;
}

std::string clsWeekPostseasonModel::Background() {
    return BracketLayout() ? "/graphics/screens/weekschedule/gamepreviewpost2.jpg"
                           : "/graphics/screens/weekschedule/gamepreviewpost.jpg";
}

std::string clsWeekPostseasonModel::ButtonPicture(std::int16_t iButton) const {
    const std::string sFolder = "/graphics/screens/weekschedule/";
    const bool bBracket = BracketLayout();
    if (iButton == 3)
        return bBracket ? sFolder + "playoffbracketlit.jpg" : std::string();
    // The simulation buttons light only over the league's current week, where they act.
    if (!IsCurrentWeek())
        return {};
    const std::string sEnd = bBracket ? "2.jpg" : ".jpg";
    return sFolder + (iButton == 1 ? "simpostweeklit" : "simpostseasonlit") + sEnd;
}

// ---------------------------------------------------------------- titles

std::string clsWeekPostseasonModel::BowlPictureName(const std::string& sBowl) {
    std::string s = sBowl;
    std::replace(s.begin(), s.end(), ' ', '_');
    return s + ".jpg";
}

// Up to week 16 the title names the away team's conference and iBowlId is not read. After that the
// bowl record gives the name, and a record with Id 0 gives "-" without a logo.
clsWeekPostseasonModel::GameTitle clsWeekPostseasonModel::TitleOf(
    std::int16_t iWeek, std::int16_t iBowlId, std::int16_t iAwayId,
    const std::function<std::string(const std::string&)>& fnPicture) {
    if (iWeek <= 16) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(iAwayId);
        const auto pConf = pTeam ? modGlobals::g_oConferences->ItemById(pTeam->iConference) : nullptr;
        return {(pConf ? pConf->GetConfName() : std::string()) + " Championship", ""};
    }
    const auto b = modPostseason::ReadBowl(iBowlId);
    if (b.Id == 0)
        return {"-", ""};
    const std::string sOwn = fnPicture ? fnPicture(b.sName) : std::string();
    // What iDMCS means depends on the format. The championship is 4 with kTitleBowl, 4 in week 21
    // with kSixteenTeam, and 2 in week 21 in the default case, where 3 and 4 mark the semifinals
    // of week 20. A bowl's own picture is used with kTitleBowl alone.
    switch (Config().iPostseason) {
    case modPostseason::kTitleBowl:
        if (b.iDMCS == 4)
            return {b.sName + " (Championship)", sOwn.empty() ? kSeriesLogo : sOwn};
        return {b.sName, sOwn.empty() ? (b.iDMCS > 0 ? kSeriesLogo : kBowlLogo) : sOwn};
    case modPostseason::kSixteenTeam:
        if (!b.bPlayoffSite)
            return {b.sName, kBowlLogo};
        if (iWeek == 21 && b.iDMCS == 4)
            return {b.sName + " (Dunmarrow Championship game)", kSeriesLogo};
        return {b.sName + " (Playoffs)", kSeriesLogo};
    default:
        if (iWeek == 20 && (b.iDMCS == 3 || b.iDMCS == 4))
            return {b.sName + " (SemiFinals)", kSeriesLogo};
        if (iWeek == 21 && b.iDMCS == 2)
            return {b.sName + " (Dunmarrow Championship game)", kSeriesLogo};
        return {b.sName, kBowlLogo};
    }
}

// A seed of 3 adds " (3)" to the team name. A closed database, or no row for the team in the
// league's year, leaves the bare name.
std::string clsWeekPostseasonModel::SeededName(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    std::string s = pTeam ? pTeam->GetTeamName() : std::string();
    if (Config().iPostseason > 0 && modDatabase::g_dbStats.IsOpen())
        if (const auto row = modDatabase::g_dbStats.QueryRow("SELECT Seed FROM Playoffs WHERE Year = ? AND TeamId = ?",
                                                             {Config().iYear, iTeam}))
            s += " (" + std::to_string((*row)[0].AsInt()) + ")";
    return s;
}

// ---------------------------------------------------------------- capsules

void clsWeekPostseasonModel::TeamFrame(std::int16_t iTeam, Side& s) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return;
    s.sHeader = modGlobalFunctions::UpperText(pTeam->GetTeamAbbr());
    s.sHelmet = modNavigation::GetBlackHelmetPath(pTeam->GetTeamAbbr());
    s.lBack = Rgb(pTeam->GetPrimaryColor());
    s.lFore = Rgb(pTeam->GetSecondaryColor());
    // Zero is black in either channel order, so the stored value can be tested directly; the
    // header text then turns white.
    s.lHeaderFore = pTeam->GetSecondaryColor() == 0 ? kWhite : s.lFore;
}

void clsWeekPostseasonModel::WeatherOf(const clsSchedule& oGame, Capsule& c) const {
    if (!IsCurrentWeek())
        return;
    const auto v = modPostseason::GameVenue(frame.iWeek, oGame.HomeId, oGame.iBowlId);
    std::array<std::string, 6> as{};
    modWeek::GetGameWeather(frame.iWeek, oGame.HomeId, oGame.AwayId, as, v.bDome ? 1 : 0, v.iCity);
    c.sTemp = as[1] + "\xC2\xB0";
    // atol turns an empty text into 0 instead of throwing, which selects the coldest colour. A
    // reading of 61 falls in the band from 46 to 75.
    c.lTempColour = clsWeekScheduleModel::TemperatureColour(std::atol(as[1].c_str()));
    c.sWeatherPicture = as[5];
}

// The game is not const because GameSpread stores the spread in it the first time it is worked
// out.
clsWeekPostseasonModel::Capsule clsWeekPostseasonModel::ScheduleCapsule(clsSchedule& oGame) const {
    Capsule c;
    c.bEmpty = false;
    c.lGameId = oGame.GameId;
    auto Fill = [&](Side& s, std::int16_t iTeam, bool bAway) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
        const auto pStanding = pTeam ? pTeam->TeamStanding() : nullptr;
        // The record is the team's present standing, or 0-0 without one. Of the returned texts, 1
        // is the team line, 3 to 6 are the comparison rows and 7 and 8 the hot players' ids, so
        // row 1 reads text 3 and row 4 reads text 6.
        const auto texts = clsWeekScheduleModel::ScheduleTeamTexts(iTeam, bAway, pStanding ? pStanding->TotalWins : 0,
                                                                   pStanding ? pStanding->TotalLosses : 0);
        s.sLine = " " + texts[1];
        s.sLabel = SeededName(iTeam);
        // A hot player the roster cannot name shows "-".
        for (std::size_t r = 1; r <= 4; ++r)
            s.asData[r] = texts[r + 2].empty() ? "-" : texts[r + 2];
        s.alPlayer[3] = std::atoi(texts[7].c_str());
        s.alPlayer[4] = std::atoi(texts[8].c_str());
        TeamFrame(iTeam, s);
    };
    Fill(c.away, oGame.AwayId, true);
    Fill(c.home, oGame.HomeId, false);
    c.title = TitleOf(frame.iWeek, oGame.iBowlId, oGame.AwayId,
                      [](const std::string& sName) { return modPostseason::BowlPicturePath(sName); });
    c.asCenter = {"", "Team Offense", "Team Defense", "Hot Offensive Player", "Hot Defensive Player"};
    WeatherOf(oGame, c);
    // Before the game, the home side's total slot carries the point spread, or "-" outside the
    // current week.
    c.home.asScore[6] = clsWeekScheduleModel::GameSpread(oGame, IsCurrentWeek(), [](std::int16_t iHome, std::int16_t iAway) {
        std::int16_t iLevel = 0;
        return modRanking::GetPointSpread(iHome, iAway, iLevel);
    });
    c.sPlay = "Play";
    c.sLog = "Preview";
    c.bPlayLit = clsWeekScheduleModel::IsWatched(oGame.GameId);
    return c;
}

// The records are those stored with the game, not today's standing. The columns change roles
// against a schedule capsule: away data hold the captions, the centre holds the leaders and home
// data hold their stat lines.
clsWeekPostseasonModel::Capsule clsWeekPostseasonModel::ResultCapsule(const clsSchedule& oGame) const {
    Capsule c;
    c.bEmpty = false;
    c.bResult = true;
    c.lGameId = oGame.GameId;
    c.away.sLine = " " + clsWeekScheduleModel::TeamLine(oGame.AwayId, true, oGame.AwayWins, oGame.AwayLosses);
    c.home.sLine = " " + clsWeekScheduleModel::TeamLine(oGame.HomeId, false, oGame.HomeWins, oGame.HomeLosses);
    TeamFrame(oGame.AwayId, c.away);
    TeamFrame(oGame.HomeId, c.home);
    c.title = TitleOf(frame.iWeek, oGame.iBowlId, oGame.AwayId,
                      [](const std::string& sName) { return modPostseason::BowlPicturePath(sName); });
    for (std::int16_t p = 1; p <= 5; ++p) {
        const auto s = clsWeekScheduleModel::PeriodScores(p, oGame.GetAwayScore(p), oGame.GetHomeScore(p));
        c.away.asScore[static_cast<std::size_t>(p)] = s[0];
        c.home.asScore[static_cast<std::size_t>(p)] = s[1];
    }
    c.away.asScore[6] = std::to_string(oGame.GetTotalAwayScore());
    c.home.asScore[6] = std::to_string(oGame.GetTotalHomeScore());
    c.bHomeMarked = clsWeekScheduleModel::HomeMarked(oGame.GetTotalAwayScore(), oGame.GetTotalHomeScore());
    WeatherOf(oGame, c);

    auto& db = modDatabase::g_dbStats;
    // A table name cannot be bound as a parameter, so it is built from the week number, as in
    // Week17Stats. Without that table the stat lines stay empty.
    const std::string sTable = "Week" + std::to_string(frame.iWeek) + "Stats";
    const bool bStats = db.IsOpen() && db.TableExists(sTable);
    auto StatRow = [&](std::int32_t lPlayer) -> std::optional<platform::DbRow> {
        if (!bStats)
            return std::nullopt;
        return db.QueryRow("SELECT * FROM " + sTable + " WHERE PlayerId = ?", {lPlayer});
    };
    // The returned function refers to the row without copying it, so it must be used while the row
    // lives, as in the if statements below. A column the table lacks counts as 0.
    auto Value = [](const platform::DbRow& row) {
        return [&row](const std::string& s) { return row.Has(s) ? static_cast<long>(row[s].AsLong()) : 0L; };
    };
    c.away.asData = {"", "Passing leader", "Rushing leader", "Receiving leader", "Player of the game"};
    const struct {
        std::int16_t iHome, iAway;
        std::int32_t lHome, lAway;
        std::string sText;
        std::string (*fnLine)(const clsWeekScheduleModel::StatValue&);
    } leaders[] = {
        {oGame.iHomePassing, oGame.iAwayPassing, oGame.lHomePassP, oGame.lAwayPassP, oGame.GetPassLeader(),
         clsWeekScheduleModel::PassingLine},
        {oGame.iHomeRushing, oGame.iAwayRushing, oGame.lHomeRushP, oGame.lAwayRushP, oGame.GetRushLeader(),
         clsWeekScheduleModel::RushingLine},
        {oGame.iHomeReceiving, oGame.iAwayReceiving, oGame.lHomeRecP, oGame.lAwayRecP, oGame.GetRecLeader(),
         clsWeekScheduleModel::ReceivingLine},
    };
    for (std::size_t r = 1; r <= 3; ++r) {
        const auto& l = leaders[r - 1];
        // Equal yards take the home side's leader.
        c.alCenter[r] = l.iHome >= l.iAway ? l.lHome : l.lAway;
        c.asCenter[r] = l.sText; // as stored, like the regular season's capsules
        if (const auto row = StatRow(c.alCenter[r]))
            c.home.asData[r] = l.fnLine(Value(*row));
    }
    c.alCenter[4] = oGame.lPOG;
    c.asCenter[4] = oGame.GetPOG();
    if (const auto row = StatRow(oGame.lPOG)) {
        // The position selects the columns of the line; a player who is not found gives an empty
        // position and so an empty line.
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(oGame.lPOG);
        c.home.asData[4] = clsWeekScheduleModel::PlayerOfGameLine(pPlayer ? pPlayer->GetPos() : std::string(), Value(*row));
    }
    c.sPlay = "Box score";
    c.sLog = "Game log";
    return c;
}

clsWeekPostseasonModel::Capsule clsWeekPostseasonModel::CapsuleAt(int iPosition) const {
    if (iPosition < 1 || iPosition > Max())
        return {};
    const std::int32_t lGame = frame.alShowGames[static_cast<std::size_t>(iPosition - 1)];
    const auto pGame = modGlobals::g_oWeekSchedule[frame.iWeek].ItemById(lGame);
    if (!pGame)
        return {};
    // The results view shows the games still to come of a week under way as
    // schedule capsules, with the plain toggle.
    if (!WeekPlayed())
        return ScheduleCapsule(*pGame);
    // lPOG is tested for each game, whereas WeekPlayed looks at the first game of the week alone,
    // so one week can mix both kinds of capsule.
    if (pGame->lPOG != 0)
        return ResultCapsule(*pGame);
    Capsule c = ScheduleCapsule(*pGame);
    c.bPlayLit = false;
    return c;
}

// ---------------------------------------------------------------- documents

namespace {

std::string PostseasonGameCaption(const std::string& sKind, std::int16_t iWeek, std::int32_t lGameId) {
    const auto pGame = modGlobals::g_oWeekSchedule[iWeek].ItemById(lGameId);
    if (!pGame)
        return sKind;
    const auto Name = [](std::int16_t iTeam) {
        const auto p = modGlobals::g_oTeams->ItemById(iTeam);
        return p ? p->GetTeamName() : std::string();
    };
    return sKind + " - " + Name(pGame->AwayId) + " @ " + Name(pGame->HomeId);
}

// With the error_code overload, a path that cannot be examined counts as missing instead of
// throwing.
std::optional<clsWeekPostseasonModel::Document> Existing(const std::filesystem::path& path, std::string sCaption) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    return clsWeekPostseasonModel::Document{path, std::move(sCaption)};
}

} // namespace

std::optional<clsWeekPostseasonModel::Document> clsWeekPostseasonModel::GameLog(std::int32_t lGameId) const {
    return Existing(modGamePBP::GameLogPath(lGameId), PostseasonGameCaption("Game log", frame.iWeek, lGameId));
}

// ---------------------------------------------------------------- simulation

void clsWeekPostseasonModel::SimWeek(std::int16_t iSeason) {
    // The filter is saved before ChooseFilter(0) overwrites it. A saved 3 is put back as position
    // 2, because ChooseFilter adds 1. The week is set before that first reload, so the list holds
    // the games about to be played.
    const std::int16_t iFilter = frame.iFilter;
    frame.iWeek = Config().iWeek;
    ChooseFilter(0);
    modSimEngine::SimWeek();
    if (iSeason == 0 && iFilter > 0)
        ChooseFilter(iFilter - 1);
    ScrollTo(1);
}

// The page moves at odd positions past four, once for each new pair: position 5 takes the scroll
// from 1 to 3, showing games 3 to 6, and position 7 takes it to 5. The lower bound of 1 matters
// because ScrollTo does not move the page for 0.
bool clsWeekPostseasonModel::FollowGame(std::int32_t lListPos) {
    if (lListPos % 2 == 0 || lListPos <= kCapsules)
        return false;
    ScrollTo(std::min(scroll.iValue + 2, std::max(scroll.iMax, 1)));
    return true;
}

// A click on another week or during a simulation returns bIgnored, while a refusal by the league's
// rules shows a message and returns with no flag set. The bracket button skips both checks.
clsWeekPostseasonModel::ButtonResult clsWeekPostseasonModel::PressButton(eButton eWhich,
                                                                         const std::function<void()>& fnRedraw) {
    ButtonResult r;
    if (eWhich != eButton::Bracket && (!IsCurrentWeek() || modSimEngine::g_iSimSeason == 1 || iSimBusy == 1)) {
        r.bIgnored = true;
        return r;
    }
    const auto& cfg = Config();
    if (eWhich != eButton::Bracket) {
        const std::string sRefusal =
            modWeek::SimRefusal(eWhich == eButton::Week ? modWeek::eSimButton::Week : modWeek::eSimButton::Season,
                                cfg.iMultiplayer, modGlobals::g_iCommishLogin);
        if (!sRefusal.empty()) {
            platform::Host().ShowMessage(sRefusal);
            return r;
        }
    }
    // Whatever way the simulation ends, the busy flags come down.
    struct Busy {
        clsWeekPostseasonModel& m;
        explicit Busy(clsWeekPostseasonModel& model) : m(model) {
            modGlobals::g_iSimming = 1;
            m.iSimBusy = 1;
        }
        // The destructor also runs on an exception and on the early return below. An iSimBusy left
        // at 1 would make later simulation clicks be ignored.
        ~Busy() {
            modGlobals::g_iSimming = 0;
            m.iSimBusy = 0;
        }
    };
    if (eWhich == eButton::Week) {
        if (modWeek::CanSimPostseasonWeek()) {
            Busy busy(*this);
            SimWeek(0);
            if (fnRedraw)
                fnRedraw();
        }
    } else if (eWhich == eButton::Postseason) {
        if (modWeek::CanSimPostseasonWeek()) {
            // The flags go up before RunPostseason is entered, so a simulation click that arrives
            // while its question is open is ignored.
            Busy busy(*this);
            bool bAsked = false;
            const int iPlayed = modWeek::RunPostseason(
                [&] {
                    // Set when RunPostseason calls back to play. SimWeek(1) leaves all games on
                    // display instead of restoring the filter.
                    bAsked = true;
                    SimWeek(1);
                },
                fnRedraw);
            // "No" to the question leaves everything as it was.
            if (!bAsked && iPlayed == 0)
                return r;
        }
    } else {
        r.bOpenBracket = BracketLayout();
    }
    r.bRefresh = true;
    return r;
}
