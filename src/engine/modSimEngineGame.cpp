// One game from set-up to result: the teams and working records, stadium,
// weather and attendance, the prepared rosters, the two text files, the watched
// game's screen; the coin toss, the loop of actions through the quarters and
// overtime; and the steps that turn the finished game into statistics,
// standings, schedule, playoff and bowl results.
//
// Every way out of a game runs one clean-up: both files closed, the screen
// closed, both teams' depth charts restored. A game that fails or is abandoned
// records nothing: its database writes roll back and the teams' season records
// it touched are put back.
#include "common/modAudio.h"
#include "common/modNavigation.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modOffEngine.h"
#include "engine/modPBPText.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "league/modInjury.h"
#include "persistence/modDatabase.h"
#include "platform/ErrorWords.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "playbook/modDepthChartAI.h"
#include "playbook/modFormations.h"
#include "playbook/modGameplan.h"
#include "playbook/modPlayerOveralls.h"
#include "season/modPostseason.h"
#include "season/modWeek.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/modUpdateStats.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

namespace modSimEngine {

std::string NumberedTable(const std::string& sPrefix, long lNumber, const std::string& sSuffix) {
    return sPrefix + std::to_string(lNumber) + sSuffix;
}

namespace {

using modRandom::RandomInteger;
namespace fs = std::filesystem;

constexpr int kPreparationTries = 3;

std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void Show(const std::string& sControl, const std::string& sText, std::int32_t lColour = -1,
          const std::string& sPicture = "", int iVisible = -1) {
    platform::GameScreenValue v;
    v.sControl = sControl;
    v.sText = sText;
    v.lColour = lColour;
    v.sPicture = sPicture;
    v.iVisible = iVisible;
    platform::Host().ShowGameValue(v);
}

// A picture of the program's graphics, the neutral one when the team's is missing.
std::string Picture(const std::string& sFolder, const std::string& sOwn, const std::string& sNeutral) {
    if (!sOwn.empty()) {
        const fs::path own = platform::AssetPath("\\graphics\\" + sFolder + "\\") / platform::SafeFileName(sOwn);
        std::error_code ec;
        if (fs::exists(own, ec))
            return own.string();
    }
    return platform::AssetPath("\\graphics\\" + sFolder + "\\" + sNeutral).string();
}

// Attendance with thousands separators, at least four digits ("##0,000").
std::string FormatAttendance(std::int32_t l) {
    std::string s = std::to_string(l < 0 ? -l : l);
    while (s.size() < 4)
        s = "0" + s;
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && (s.size() - i) % 3 == 0)
            out += ',';
        out += s[i];
    }
    return l < 0 ? "-" + out : out;
}

} // namespace

std::string WeatherFromSky(const std::string& sSky, std::int16_t r) {
    struct Row {
        const char* sSky;
        int iUpper, iLower;
        const char *sAbove, *sBetween, *sBelow;
    };
    static constexpr Row kRows[] = {
        {"Sunny", 30, 30, "Sunny and clear", "", "Slightly overcast"},
        {"Partly cloudy", 35, 15, "Slightly overcast", "Overcast", "Light rain"},
        {"Cloudy", 35, 15, "Slightly overcast", "Overcast", "Light snow"},
        {"Overcast", 40, 15, "Overcast", "Light rain", "Heavy rain"},
        {"Light snow", 40, 15, "Overcast", "Light snow", "Heavy snow"},
        {"Rain", 75, 35, "Overcast", "Light rain", "Heavy rain"},
        {"Snow", 75, 35, "Overcast", "Light snow", "Heavy snow"},
    };
    for (const Row& row : kRows) {
        if (sSky != row.sSky)
            continue;
        if (r > row.iUpper)
            return row.sAbove;
        if (r > row.iLower)
            return row.sBetween;
        return row.sBelow;
    }
    return {};
}

namespace {

// What a game may change of the league outside the databases, put back when
// the game does not count.
struct TeamRecords {
    std::int32_t lAttendance = 0;
    std::int16_t iHomeGames = 0;
    clsTeamStanding oStanding;
    clsTeamStats oStats, oOppStats;
    void Take(const clsTeam& t) {
        lAttendance = t.lAttendance;
        iHomeGames = t.iHomeGames;
        oStanding = *t.TeamStanding();
        oStats = *t.TeamStats();
        oOppStats = *t.OppTeamStats();
    }
    void Put(clsTeam& t) const {
        t.lAttendance = lAttendance;
        t.iHomeGames = iHomeGames;
        *t.TeamStanding() = oStanding;
        *t.TeamStats() = oStats;
        *t.OppTeamStats() = oOppStats;
    }
};

// The one clean-up of a game, run however the game ends.
class GameScope {
public:
    GameScope() = default;
    ~GameScope() {
        try {
            if (!m_bCounted)
                PutBack();
            CloseAll();
        } catch (...) {
        }
    }
    GameScope(const GameScope&) = delete;
    GameScope& operator=(const GameScope&) = delete;

    void KeepRecords() {
        if (g_oHomeTeam)
            m_home.Take(*g_oHomeTeam);
        if (g_oAwayTeam)
            m_away.Take(*g_oAwayTeam);
        const auto pGame = modGlobals::g_oWeekSchedule[WeekSlot()].ItemById(modGlobals::g_oGameInfo->GameId);
        if (pGame)
            m_oEntry = *pGame;
        m_bKept = true;
    }
    void ScreenOpened() { m_bScreen = true; }
    void ChartsCopied() { m_bCopied = true; }
    void Counted() { m_bCounted = true; }
    // The charts as they were before the game: away, then home.
    clsOffDepth aOff[2];
    clsDefDepth aDef[2];
    clsSTDepth aST[2];

    void CloseAll() {
        modGamePBP::CloseGameLog();
        modGamePBP::CloseCommentaryFile();
        if (m_bScreen && g_iWatchMode > 0)
            platform::Host().CloseGameScreen();
        m_bScreen = false;
        RestoreCharts();
    }
    void RestoreCharts() {
        if (!m_bCopied)
            return;
        m_bCopied = false;
        if (g_oAwayTeam)
            modRosterAI::RestoreDepthCharts(g_oAwayTeam->Id, aOff[0], aDef[0], aST[0]);
        if (g_oHomeTeam)
            modRosterAI::RestoreDepthCharts(g_oHomeTeam->Id, aOff[1], aDef[1], aST[1]);
    }

private:
    static std::int16_t WeekSlot() {
        const std::int16_t iWeek = modGlobals::g_oConfig->iWeek;
        return iWeek >= 1 && iWeek <= 21 ? iWeek : std::int16_t{1};
    }
    void PutBack() {
        if (!m_bKept)
            return;
        if (g_oHomeTeam)
            m_home.Put(*g_oHomeTeam);
        if (g_oAwayTeam)
            m_away.Put(*g_oAwayTeam);
        if (m_oEntry) {
            if (const auto pGame = modGlobals::g_oWeekSchedule[WeekSlot()].ItemById(m_oEntry->GameId))
                *pGame = *m_oEntry;
        }
    }

    RunningScope m_running;
    TeamRecords m_home, m_away;
    std::optional<clsSchedule> m_oEntry;
    bool m_bKept = false;
    bool m_bScreen = false;
    bool m_bCopied = false;
    bool m_bCounted = false;
};

// A game that does not count leaves no file of itself in the save folder:
// its log and its box score, written as it went, are taken away with it. Only
// a file is taken, never what another program put at its name.
class GameFilesScope {
public:
    explicit GameFilesScope(std::int32_t lGameId) : m_lGameId(lGameId) {}
    ~GameFilesScope() {
        if (m_bCounted)
            return;
        try {
            for (const fs::path& path : {modGamePBP::GameLogPath(m_lGameId), modUpdateStats::BoxScorePath(m_lGameId)}) {
                std::error_code ec;
                if (fs::is_regular_file(fs::symlink_status(path, ec)))
                    fs::remove(path, ec);
            }
        } catch (...) {
        }
    }
    GameFilesScope(const GameFilesScope&) = delete;
    GameFilesScope& operator=(const GameFilesScope&) = delete;

    void Counted() { m_bCounted = true; }

private:
    std::int32_t m_lGameId;
    bool m_bCounted = false;
};

// ---------------------------------------------------------------- set-up

struct Stadium {
    bool bDome = false;
    std::int16_t iCity = 0;
    std::int32_t lBowlCapacity = 0; // 0: the home team's own crowd
};

Stadium FindStadium(const clsSchedule* pEntry) {
    const auto v = modPostseason::GameVenue(modGlobals::g_oConfig->iWeek, g_oHomeTeam->Id,
                                            pEntry ? pEntry->iBowlId : std::int16_t{0});
    return {v.bDome, v.iCity, v.lCapacity};
}

} // namespace

std::int32_t GameDayAttendance(const clsTeam& oHome) {
    const std::int16_t f = oHome.iFanInterest;
    const double c = oHome.lCapacity;
    double d;
    if (f > 75) d = c;
    else if (f >= 66) d = c - RandomInteger(500, 3500);
    else if (f >= 56) d = c * 0.85 + RandomInteger(500, 2000);
    else if (f >= 51) d = c * 0.8 + RandomInteger(500, 2000);
    else if (f >= 46) d = c * 0.7 + RandomInteger(500, 2500);
    else if (f >= 41) d = c * 0.65 + RandomInteger(500, 2500);
    else d = c * 0.55 + RandomInteger(500, 4000);
    return platform::CLng(d);
}

namespace {

// The columns of a player's season row a game reads, in the order
// PrepareRoster selects them.
constexpr std::array<const char*, 14> kSeasonLineColumns = {
    "PlayerId",      "Games",        "DefTDs",        "QBAttempts", "QBCompletions",  "QBYardsPassing", "QBPassingTds",
    "QBPassingInts", "QBSacked",     "RBRushes",      "RBRushingYards", "RBRushingTDs", "RBFumbles",  "RBFumblesLost"};

// The player's season line from the first of the rows that is his, or an
// empty line when none is. fnColumn(row, i) gives the value of column i of
// kSeasonLineColumns, or null when the row has none.
template <class ColumnOf>
void AddSeasonLine(std::int32_t lPlayerId, std::span<const platform::DbRow> rows, ColumnOf fnColumn) {
    auto p = std::make_shared<clsPlayerStats>();
    p->PlayerId = lPlayerId;
    for (const auto& row : rows) {
        const platform::DbValue* pId = fnColumn(row, 0);
        if (!pId || pId->AsLong() != lPlayerId)
            continue;
        auto i16 = [&](std::size_t i) {
            const platform::DbValue* v = fnColumn(row, i);
            return v ? static_cast<std::int16_t>(v->AsInt()) : std::int16_t{0};
        };
        auto i32 = [&](std::size_t i) {
            const platform::DbValue* v = fnColumn(row, i);
            return v ? static_cast<std::int32_t>(v->AsLong()) : 0;
        };
        p->Games = i16(1);
        p->iDefTDs = i16(2);
        p->iQBAttempts = i32(3);
        p->iQBCompletions = i32(4);
        p->iQBYardsPassing = i32(5);
        p->iQBPassingTDs = i16(6);
        p->iQBPassingInts = i16(7);
        p->iQBSacked = i16(8);
        p->iRBRushes = i32(9);
        p->iRBRushingYards = i32(10);
        p->iRBRushingTDs = i16(11);
        p->iRBFumbles = i16(12);
        p->iRBFumblesLost = i16(13);
        break;
    }
    if (p->Games == 0)
        if (const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId))
            p->Games = pPlayer->iGames;
    g_oSeasonStats.Add(p);
}

// The season lines the game may ask for and has not read yet: the active
// players of both teams, each with his team (a row of another team is not
// his line). A line is read when the game first asks for it: of some 170
// players a game needs the lines of a dozen (its passers, runners and
// returners), and reading every line before the kickoff cost more than a
// tenth of a game. The game's writes come after its snaps, so a line read
// late reads what it would have read at the kickoff.
struct UnreadSeasonLines {
    std::string sTable;
    bool bSeason = false; // the season table exists
    // Each player with his team, the first entry of an id counting. A plain
    // list put in order of id when first asked: filling and emptying an index
    // for some 170 players cost more than the dozen look-ups a game makes.
    std::vector<std::pair<std::int32_t, std::int16_t>> teamOf;
    bool bInOrder = true;
    void Add(std::int32_t lPlayerId, std::int16_t iTeam) {
        teamOf.emplace_back(lPlayerId, iTeam);
        bInOrder = false;
    }
    // The team of the player's unread line, taken off the list; none when
    // the list holds no line of his.
    std::optional<std::int16_t> Take(std::int32_t lPlayerId) {
        const auto byId = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (!bInOrder) {
            // Stable: of an id's entries the first added stays first.
            std::stable_sort(teamOf.begin(), teamOf.end(), byId);
            bInOrder = true;
        }
        const auto [first, last] =
            std::equal_range(teamOf.begin(), teamOf.end(), std::pair<std::int32_t, std::int16_t>{lPlayerId, 0}, byId);
        if (first == last)
            return std::nullopt;
        const std::int16_t iTeam = first->second;
        teamOf.erase(first, last); // a line is read once
        return iTeam;
    }
};
UnreadSeasonLines g_unreadSeasonLines;

// The team's active players get their game lines and form, and their season
// lines wait to be asked for; bSeason: the season table exists.
void PrepareRoster(const clsTeam& oTeam, const clsTeam& oOpponent, bool bHome, const std::string& sTable, bool bSeason) {
    g_unreadSeasonLines.sTable = sTable;
    g_unreadSeasonLines.bSeason = bSeason;
    for (const auto& pEntry : *oTeam.RosterPlayer()) {
        const clsPlayer* p = modGlobals::g_oPlayers->Lookup(pEntry->lId);
        if (!p || p->Active != 1)
            continue;
        modRosterAI::SetGameDayForm(p->Id);
        if (!g_oSeasonStats.Exists(p->Id))
            g_unreadSeasonLines.Add(p->Id, oTeam.Id);
        auto pLine = std::make_shared<clsGameStats>();
        pLine->GameId = p->Id;
        pLine->TeamId = p->Team;
        pLine->OppId = oOpponent.Id;
        pLine->iHome = bHome ? 1 : 0;
        pLine->iWeek = modGlobals::g_oConfig->iWeek;
        pLine->Energy = p->InjuryReport == 0 ? 100 : p->InjuryReport == 1 ? 95 : p->InjuryReport == 2 ? 90 : 85;
        g_oGameStats.Add(pLine);
    }
}

void PrepareRosters(GameScope& scope) {
    clsTeam& oHome = *g_oHomeTeam;
    clsTeam& oAway = *g_oAwayTeam;
    const auto& opt = *modGlobals::g_oOptions;
    for (int iTry = 1;; ++iTry) {
        platform::Host().DoEvents();
        auto& db = modDatabase::g_dbStats;
        const std::string sTable = NumberedTable("PlayerStats", modGlobals::g_oConfig->iYearStart);
        const bool bSeason = db.IsOpen() && db.TableExists(sTable);
        // Room for both rosters at once: the lines and the unread season
        // lines would otherwise grow step by step, line after line.
        const std::size_t nPlayers = oHome.RosterPlayer()->Size() + oAway.RosterPlayer()->Size();
        g_oGameStats.Reserve(g_oGameStats.Size() + nPlayers);
        g_unreadSeasonLines.teamOf.reserve(g_unreadSeasonLines.teamOf.size() + nPlayers);
        PrepareRoster(oHome, oAway, true, sTable, bSeason);
        PrepareRoster(oAway, oHome, false, sTable, bSeason);
        // The game-day form is drawn: from here to the starters no player's
        // ratings, position, weight or form change, and the charts, the
        // strategies and the plans of both teams grade the same players again
        // and again. (A set-up inside a game's memo uses that one.)
        std::optional<modPlayerOveralls::GameMemo> overalls;
        if (modPlayerOveralls::GameMemoNumber() == 0)
            overalls.emplace();
        for (clsTeam* p : {&oHome, &oAway}) {
            if (opt.GetHumanRosterAI(p->Id) == 0 || g_iSimSeason == 1)
                modDepthChartAI::FillDepthCharts(std::to_string(p->Id), 0);
            if (opt.GetHumanGameplanAI(p->Id) == 0 || g_iSimSeason == 1)
                modFormations::GenerateTeamStrategy(std::to_string(p->Id));
        }
        for (clsTeam* p : {&oAway, &oHome}) {
            const clsTeam* pOpp = p == &oAway ? &oHome : &oAway;
            if (opt.GetHumanGameplanAI(p->Id) == 0 || p->iDefGameplan == 0 || p->iOffGameplan == 0 || g_iSimSeason == 1)
                modGameplan::ChooseGameplansForGame(std::to_string(p->Id), std::to_string(pOpp->Id));
        }
        modUpdateStats::CopyDepthCharts(oAway.Id, scope.aOff[0], scope.aDef[0], scope.aST[0]);
        modUpdateStats::CopyDepthCharts(oHome.Id, scope.aOff[1], scope.aDef[1], scope.aST[1]);
        scope.ChartsCopied();
        const bool bHomeReady = modUpdateStats::SetStarters(oHome) != 0;
        const bool bAwayReady = modUpdateStats::SetStarters(oAway) != 0;
        if (bHomeReady && bAwayReady)
            return;
        // A roster that cannot field its starters after a few tries is no game.
        if (iTry >= kPreparationTries)
            throw std::runtime_error("the starters of " + oHome.GetTeamName() + " or " + oAway.GetTeamName() +
                                     " could not be set");
    }
}

void ShowFieldArt(const std::array<std::string, 6>& asWeather) {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const bool bNeutral = modGlobals::g_oConfig->iWeek >= 16;
    const std::string sAbbr = bNeutral ? std::string() : Lower(g_oHomeTeam->GetTeamAbbr());
    Show("imgEndZone(1)", "", -1, Picture("Endzones", sAbbr.empty() ? "" : sAbbr + "left.jpg", "defaultleft.jpg"));
    Show("imgEndZone(2)", "", -1, Picture("Endzones", sAbbr.empty() ? "" : sAbbr + "right.jpg", "defaultright.jpg"));
    Show("imgLogo", "", -1, Picture("Fieldlogo", sAbbr.empty() ? "" : sAbbr + "logo.gif", "defaultlogo.gif"));
    std::string sField = "fieldnormal.jpg";
    if (g.sWeather == "Dome")
        sField = "fieldartificial.jpg";
    else if (asWeather[2] == "Snow" || asWeather[2] == "Light snow")
        sField = "fieldsnowy.jpg";
    else if (asWeather[2] == "Rain" || asWeather[2] == "Overcast")
        sField = "fieldmuddy.jpg";
    Show("imgField", "", -1, platform::AssetPath("\\graphics\\Fields\\" + sField).string());
    Show("imgWeather", "", -1, asWeather[5]);
    std::int32_t lColour = Rgb(0, 175, 239);
    if (g.iTempature > 75)
        lColour = Rgb(255, 222, 36);
    else if (g.iTempature >= 46)
        lColour = Rgb(58, 180, 71);
    Show("lblTemp", asWeather[1] + "\u00b0", lColour);
}

// The scoreboard, the teams' names, colours, records and helmets, the introduction,
// and the wait for the start button.
void OpenWatchedGame() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const clsTeam& oHome = *g_oHomeTeam;
    const clsTeam& oAway = *g_oAwayTeam;
    g.iAwayTO = 3;
    g.iHomeTO = 3;
    const std::int16_t iUserTeam = modGlobals::g_oConfig->iTeamSelected;
    if (oHome.Id == iUserTeam || oAway.Id == iUserTeam) {
        g_oWatch.iCallPlays = 1;
        Show("imgToggle", "", -1, platform::AssetPath("\\graphics\\screens\\misc\\toggle-button-lit.gif").string());
        g_aiUserCalls[oHome.Id == iUserTeam ? 2 : 1] = 1;
        for (int i = 1; i <= 3; ++i)
            Show("lblBottomButtons(" + std::to_string(i) + ")", "", -1, "", 1);
    } else {
        g_oWatch.iCallPlays = 0;
    }
    modPBPText::UpdateFieldDisplay();
    Show("lblDownDist", "-");
    ShowScoreboardTeams();
    Show("UpdatePBPStats", "");
    Show("ResetPlayDiags", "");
    Show("picDefPlay", "", -1, "", 1);
    Show("picOffPlay", "", -1, "", 1);
    Show("lblPBP", "Welcome to the game between the " + oAway.GetFullTeamName() + " and the " + oHome.GetFullTeamName() +
                       ". There's a nice crowd of " + FormatAttendance(g.lAttendance) +
                       " in attendance and the temperature is " + std::to_string(g.iTempature) + " (" + g.sWeather +
                       "). Please click the 'Start' button to begin the game.");
    modAudio::PlaySoundFile(true, "\\audio\\game\\gameintro.wav");
    for (const char* s : {"cmbFormation", "cmbPlaytype", "cmbSpeed"})
        Show(s, "", -1, "", 1);
    g_iGamePaused = 1;
    HandleWaitEnd(platform::Host().WaitForGameStart());
    g_iGamePaused = 0;
}

void SetUpGame(GameScope& scope, std::int32_t lWatch, bool bLog = true) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int16_t iWeek = modGlobals::g_oConfig->iWeek;
    const clsSchedule* pEntry = nullptr;
    std::shared_ptr<clsSchedule> pEntryHolder;
    if (iWeek >= 1 && iWeek <= 21) {
        pEntryHolder = modGlobals::g_oWeekSchedule[iWeek].ItemById(g.GameId);
        pEntry = pEntryHolder.get();
    }

    const Stadium oStadium = FindStadium(pEntry);
    std::array<std::string, 6> asWeather;
    modWeek::GetGameWeather(iWeek, g_oHomeTeam->Id, g_oAwayTeam->Id, asWeather, oStadium.bDome ? 1 : 0, oStadium.iCity);
    if (oStadium.bDome)
        g.sWeather = "Dome";
    g.iTempature = static_cast<std::int16_t>(std::atoi(asWeather[1].c_str()));
    const std::int16_t r = static_cast<std::int16_t>(RandomInteger(1, 100));
    if (g.sWeather != "Dome")
        g.sWeather = WeatherFromSky(asWeather[2], r);

    if (lWatch >= 1) {
        modGamePBP::OpenCommentaryFile();
        g_iWatchMode = 1;
        platform::Host().OpenGameScreen();
        scope.ScreenOpened();
        const std::int16_t iUserTeam = modGlobals::g_oConfig->iTeamSelected;
        g_oWatch.iUser = g_oHomeTeam->Id == iUserTeam ? 2 : g_oAwayTeam->Id == iUserTeam ? 1 : 0;
        ShowFieldArt(asWeather);
        g_oWatch.iOldOffPlay = 0;
        g_oWatch.iOldDefPlay = 0;
    } else {
        g_iWatchMode = 0;
    }

    g_oPossession->ClearPoss();
    modUpdateStats::ClearDriveTotals();
    g_iDriveNo = 1;
    g_aiGameInjuries = {};

    g.lAttendance = oStadium.lBowlCapacity > 0 ? oStadium.lBowlCapacity : GameDayAttendance(*g_oHomeTeam);
    if (iWeek <= 16) {
        g_oHomeTeam->lAttendance += g.lAttendance;
        ++g_oHomeTeam->iHomeGames;
    }
    const auto pAwayRank = modGlobals::g_oRankings->ItemById(g_oAwayTeam->Id);
    const auto pHomeRank = modGlobals::g_oRankings->ItemById(g_oHomeTeam->Id);
    g_aiPollRank[1] = pAwayRank ? pAwayRank->MediaPollRank : std::int16_t{0};
    g_aiPollRank[2] = pHomeRank ? pHomeRank->MediaPollRank : std::int16_t{0};
    g_oSeasonStats = clsPlayerStatsList{};
    g_unreadSeasonLines = UnreadSeasonLines{};

    PrepareRosters(scope);

    g.iSecondsLeft = 900;
    g.iQuarter = 1;
    g.iAction = 1;
    if (bLog)
        modGamePBP::OpenGameLog(g.GameId);

    if (g_iWatchMode > 0)
        OpenWatchedGame();
}

// ---------------------------------------------------------------- the loop

void EndOfPeriod() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.iSecondsLeft = 0;
    g_iTwoMinuteDone = 0;
    // A touchdown on the period's last play still has its try.
    for (int i = 0; i < 10 && g.iAction == 2; ++i) {
        NextGameAction();
        Breathe();
    }
    if (g.iQuarter < 4) {
        g_aiHomePlayCalls = {};
        g_aiAwayPlayCalls = {};
        ++g.iQuarter;
        modInjury::ResetTimeInjured(2, *g_oHomeTeam);
        modInjury::ResetTimeInjured(2, *g_oAwayTeam);
        if (g.iQuarter == 3) {
            // The team that received the opening kickoff kicks off the second half.
            g.iAwayTO = 3;
            g.iHomeTO = 3;
            g.iAction = 1;
            g.iYardline = 35;
            if (g_iKickoffTeam == g_oHomeTeam->Id) {
                g.sTeamWBall = "Away";
                g_iKickoffTeam = g_oAwayTeam->Id;
            } else {
                g.sTeamWBall = "Home";
                g_iKickoffTeam = g_oHomeTeam->Id;
            }
        }
        g.iSecondsLeft = 900;
        modPBPText::UpdateFieldDisplay();
    } else if (g.iQuarter == 4) {
        g.iQuarter = 5;
    }
    if (g_iWatchMode > 0) {
        const std::int16_t iHome = g.GetTotalHomeScore();
        const std::int16_t iAway = g.GetTotalAwayScore();
        std::string s = "That's the end of the quarter with the score ";
        if (g.iQuarter == 3)
            s = "That's the end of the half with the score ";
        else if (g.iQuarter == 5)
            s = iHome == iAway ? "That's the end of regulation with the score "
                               : "That's the end of the game with the score ";
        modGamePBP::ShowPBPText(s + g_oHomeTeam->GetTeamName() + " " + std::to_string(iHome) + ", " +
                                    g_oAwayTeam->GetTeamName() + " " + std::to_string(iAway) + ".[B][B][B]",
                                2);
    }
    Breathe();
}

int PlayGame() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const modPlayerOveralls::GameMemo overalls;
    const modSimProbabilities::RosterWalkMemo rosters;
    g_aiBlowoutSwap = {};
    CoinToss();
    g.iYardline = 35;
    g.sField = g.sTeamWBall;
    if (g_iWatchMode > 0)
        Show("ShowImages", "");
    g.iAwayTO = 3;
    g.iHomeTO = 3;
    g_iTwoMinuteDone = 0;
    int iActions = 0;
    while (!(g.iQuarter >= 4 && g.iSecondsLeft <= 0) && iActions <= 5000) {
        NextGameAction();
        if (g.iSecondsLeft <= 0)
            EndOfPeriod();
        Breathe();
        ++iActions;
    }
    if (g.GetTotalHomeScore() == g.GetTotalAwayScore())
        modOffEngine::PlayOvertime();
    modInjury::ResetTimeInjured(3, *g_oHomeTeam);
    modInjury::ResetTimeInjured(3, *g_oAwayTeam);
    return iActions;
}

// ---------------------------------------------------------------- after the game

void RecordPostseason(std::int16_t iWinner, std::int16_t iLoser, const clsSchedule* pEntry) {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const auto& cfg = *modGlobals::g_oConfig;
    const std::int16_t iWeek = cfg.iWeek;
    if (iWeek >= 16) {
        const auto pWinner = modGlobals::g_oTeams->ItemById(iWinner);
        const auto pLoser = modGlobals::g_oTeams->ItemById(iLoser);
        if (pWinner) {
            ++pWinner->TeamStanding()->PostseasonWins;
            if (iWeek == 16)
                pWinner->TeamStanding()->iConfChamp = 1;
        }
        if (pLoser)
            ++pLoser->TeamStanding()->PostseasonLosses;
    }
    auto& db = modDatabase::g_dbStats;
    if (!db.IsOpen())
        return;
    if ((cfg.iPostseason == 1 && iWeek >= 17) || (cfg.iPostseason == 2 && iWeek >= 20)) {
        if (db.QueryRow("SELECT * FROM Playoffs WHERE TeamId = ? AND Week = ? AND Year = ?",
                        {g_oHomeTeam->Id, iWeek, cfg.iYearStart}))
            db.Execute("UPDATE Playoffs SET Win = 1 WHERE TeamId = ? AND Week = ? AND Year = ?",
                       {iWinner, iWeek, cfg.iYearStart});
    }
    if (iWeek < 18)
        return;
    const std::int16_t iBowl = pEntry ? pEntry->iBowlId : std::int16_t{0};
    const std::string sBase = "SELECT rowid AS RowNo, Team1 FROM BowlHistory WHERE BowlId = ? AND Year = ?";
    std::optional<platform::DbRow> row;
    if (cfg.iPostseason == 1) {
        row = db.QueryRow(sBase + " AND Playoffs = ?", {iBowl, cfg.iYearStart, iWeek});
        if (!row)
            row = db.QueryRow(sBase + " AND Playoffs = 0", {iBowl, cfg.iYearStart});
    } else if (cfg.iPostseason == 2 && iWeek == 21) {
        row = db.QueryRow(sBase + " AND Playoffs = 5", {iBowl, cfg.iYearStart});
    } else {
        row = db.QueryRow(sBase, {iBowl, cfg.iYearStart});
    }
    if (!row)
        return;
    const std::int16_t iHome = g.GetTotalHomeScore();
    const std::int16_t iAway = g.GetTotalAwayScore();
    const bool bAwayFirst = (*row)["Team1"].AsInt() == g_oAwayTeam->Id;
    const std::int32_t lPOG = pEntry ? pEntry->lPOG : 0;
    const long long llRow = (*row)["RowNo"].AsLong();
    if (cfg.iPostseason == 1)
        db.Execute("UPDATE BowlHistory SET Team1Score = ?, Team2Score = ?, POG = ?, Playoffs = ?, Winner = ? WHERE rowid = ?",
                   {bAwayFirst ? iAway : iHome, bAwayFirst ? iHome : iAway, lPOG, iWeek, iWinner, llRow});
    else
        db.Execute("UPDATE BowlHistory SET Team1Score = ?, Team2Score = ?, POG = ?, Winner = ? WHERE rowid = ?",
                   {bAwayFirst ? iAway : iHome, bAwayFirst ? iHome : iAway, lPOG, iWinner, llRow});
}

void FinishGame(GameScope& scope) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    // The store below changes the season rows; a line asked for after it
    // would read the game twice.
    g_unreadSeasonLines.teamOf.clear();
    modGamePBP::CloseGameLog();
    // The clock's own time of possession can drift from the 50 minutes the
    // game counts; the away side takes the difference.
    const std::int32_t lTotal = g_oAwayStats.TimeofPos + g_oHomeStats.TimeofPos;
    if (lTotal != 3000 && lTotal < 3100)
        g_oAwayStats.TimeofPos = 3000 - g_oHomeStats.TimeofPos;

    modUpdateStats::SetGameGrades();
    modUpdateStats::WriteBoxScore();
    modUpdateStats::SetGameLeaders();
    modUpdateStats::SavePlayerStats();
    modUpdateStats::UpdateTeamStats();
    modUpdateStats::UpdateStandings();

    const auto& cfg = *modGlobals::g_oConfig;
    if (cfg.GetTeamHuman(g_oHomeTeam->Id) > 0)
        modRosterAI::SendFilmReports(g_oHomeTeam->Id, g.GameId, g_oAwayTeam->Id);
    if (cfg.GetTeamHuman(g_oAwayTeam->Id) > 0)
        modRosterAI::SendFilmReports(g_oAwayTeam->Id, g.GameId, g_oHomeTeam->Id);
    scope.CloseAll();

    std::shared_ptr<clsSchedule> pEntry;
    if (cfg.iWeek >= 1 && cfg.iWeek <= 21)
        pEntry = modGlobals::g_oWeekSchedule[cfg.iWeek].ItemById(g.GameId);
    if (pEntry) {
        pEntry->AwayWins = g_oAwayTeam->TeamStanding()->TotalWins;
        pEntry->AwayLosses = g_oAwayTeam->TeamStanding()->TotalLosses;
        pEntry->HomeWins = g_oHomeTeam->TeamStanding()->TotalWins;
        pEntry->HomeLosses = g_oHomeTeam->TeamStanding()->TotalLosses;
    }
    const bool bHomeWon = g.GetTotalAwayScore() < g.GetTotalHomeScore();
    const std::int16_t iWinner = bHomeWon ? g_oHomeTeam->Id : g_oAwayTeam->Id;
    const std::int16_t iLoser = bHomeWon ? g_oAwayTeam->Id : g_oHomeTeam->Id;
    RecordPostseason(iWinner, iLoser, pEntry.get());
}

} // namespace

void ShowScoreboardTeams() {
    for (const auto& [pTeam, sSide] :
         {std::pair{g_oAwayTeam.get(), std::string("Away")}, std::pair{g_oHomeTeam.get(), std::string("Home")}}) {
        std::string sAbbr = Upper(pTeam->GetTeamAbbr());
        Show("lbl" + sSide + "Abr", sAbbr);
        sAbbr.resize(std::max<std::size_t>(sAbbr.size(), 6), ' ');
        Show("lbl" + sSide + "Name", sAbbr);
        Show("lbl" + sSide + "2", Upper(pTeam->GetTeamName()), pTeam->GetTextColor());
        const std::int32_t lShade = pTeam->GetShadeColor();
        const std::int32_t lPrimary = pTeam->GetPrimaryColor();
        for (int i = 0; i <= 17; ++i)
            Show("sh" + sSide + "(" + std::to_string(i) + ")", "", i == 0 || i % 2 == 1 ? lShade : lPrimary);
        const auto pStanding = pTeam->TeamStanding();
        const auto pRank = modGlobals::g_oRankings->ItemById(pTeam->Id);
        const std::int16_t iRank = pRank ? pRank->MediaPollRank : std::int16_t{0};
        Show("lbl" + sSide + "Rec", std::to_string(pStanding->TotalWins) + "-" + std::to_string(pStanding->TotalLosses) +
                                        (iRank > 25 ? std::string(" (NR)") : " (#" + std::to_string(iRank) + ")"));
        Show("img" + sSide, "", -1, modNavigation::GetBlackHelmetPath(pTeam->GetTeamAbbr()));
    }
}

void CoinToss() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int32_t a = RandomInteger(1, 2);
    const std::int32_t b = RandomInteger(1, 2);
    const bool bHome = a == b;
    g.sTeamWBall = bHome ? "Home" : "Away";
    g_iKickoffTeam = bHome ? g_oHomeTeam->Id : g_oAwayTeam->Id;
}

namespace {
// The player's season row of his team as the search below finds it, from the
// season's rows the store keeps in memory (cell for cell the table's); none
// when they are not kept, and the table is read.
std::optional<platform::DbRows> KeptSeasonLine(std::int32_t lPlayerId, std::int16_t iTeam) {
    static const auto cellOf = [] {
        std::array<std::size_t, kSeasonLineColumns.size()> a{};
        for (std::size_t i = 1; i < a.size(); ++i)
            a[i] = clsKeptSeasonRows::CellOf(kSeasonLineColumns[i]);
        return a;
    }();
    if (std::find(cellOf.begin() + 1, cellOf.end(), std::string::npos) != cellOf.end())
        return std::nullopt;
    const clsKeptSeasonRows* pKept = clsKeptSeasonRows::Current(modDatabase::g_dbStats, g_unreadSeasonLines.sTable);
    if (!pKept)
        return std::nullopt;
    platform::DbRows rows;
    const clsKeptSeasonRows::Row* pRow = pKept->Find(lPlayerId);
    if (!pRow)
        return rows;
    using Cell = clsKeptSeasonRows::Cell;
    const Cell& team = pRow->team;
    const bool bHisTeam = team.eKind == Cell::kInteger ? team.l == iTeam
                                                       : team.eKind == Cell::kReal && team.d == static_cast<double>(iTeam);
    if (!bHisTeam)
        return rows;
    static const auto pColumns = std::make_shared<const platform::DbColumns>(
        std::vector<std::string>(kSeasonLineColumns.begin(), kSeasonLineColumns.end()));
    std::vector<platform::DbValue> values(kSeasonLineColumns.size());
    values[0] = static_cast<long long>(lPlayerId);
    for (std::size_t i = 1; i < values.size(); ++i)
        values[i] = pRow->cells[cellOf[i]].Value();
    rows.emplace_back(pColumns, std::move(values));
    return rows;
}
} // namespace

clsPlayerStats* GameSeasonLine(std::int32_t lPlayerId) {
    if (clsPlayerStats* p = g_oSeasonStats.Lookup(lPlayerId))
        return p;
    const std::optional<std::int16_t> oTeam = g_unreadSeasonLines.Take(lPlayerId);
    if (!oTeam)
        return nullptr;
    const std::int16_t iTeam = *oTeam;
    platform::DbRows rows;
    if (!g_unreadSeasonLines.bSeason) {
        // No season table: an empty line.
    } else if (auto oKept = KeptSeasonLine(lPlayerId, iTeam)) {
        rows = std::move(*oKept);
    } else {
        static std::string sFind, sTable;
        if (sFind.empty() || sTable != g_unreadSeasonLines.sTable) {
            sTable = g_unreadSeasonLines.sTable;
            sFind = "SELECT ";
            for (const char* sColumn : kSeasonLineColumns)
                sFind.append(sColumn == kSeasonLineColumns[0] ? "" : ", ").append(sColumn);
            sFind += " FROM " + sTable + " WHERE PlayerId = ? AND TeamId = ?";
        }
        rows = modDatabase::g_dbStats.Query(sFind, {static_cast<long long>(lPlayerId), static_cast<long long>(iTeam)});
    }
    // The row holds the columns in their order, so a column is read by its place.
    AddSeasonLine(lPlayerId, rows, [](const platform::DbRow& row, std::size_t i) -> const platform::DbValue* {
        return i < row.Size() ? &row[i] : nullptr;
    });
    return g_oSeasonStats.Lookup(lPlayerId);
}

void LoadPlayerSeasonStats(std::int32_t lPlayerId, const std::vector<platform::DbRow>& rows) {
    // By name: an unknown layout still needs its PlayerId, and lacks any other column as a zero.
    AddSeasonLine(lPlayerId, rows, [](const platform::DbRow& row, std::size_t i) -> const platform::DbValue* {
        return i == 0 ? &row[kSeasonLineColumns[0]] : row.Find(kSeasonLineColumns[i]);
    });
}

void SimGame(std::int16_t iHomeId, std::int16_t iAwayId, std::int16_t /*iListPos*/, std::int32_t lWatch) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int32_t lGameId = g.GameId;
    NewDriverState();
    g_oHomeTeam = modGlobals::g_oTeams->ItemById(iHomeId);
    g_oAwayTeam = modGlobals::g_oTeams->ItemById(iAwayId);
    if (!g_oHomeTeam || !g_oAwayTeam) {
        g_asFailedGames.push_back("game " + std::to_string(lGameId));
        return;
    }
    const std::string sGame = g_oAwayTeam->GetTeamName() + " at " + g_oHomeTeam->GetTeamName();

    auto& db = modDatabase::g_dbStats;
    std::optional<platform::Database::Transaction> oWrites;
    if (db.IsOpen())
        oWrites.emplace(db);
    // The setup tables the game reads (injuries among them) are read under one
    // savepoint: each read on its own would take and give back the file's lock.
    std::optional<platform::Database::Savepoint> oSetupReads;
    if (modDatabase::g_dbSetup.IsOpen())
        oSetupReads.emplace(modDatabase::g_dbSetup, "game_reads");
    // Declared before the game's scope, so that the log is closed before it goes.
    GameFilesScope files(lGameId);
    GameScope scope;
    try {
        scope.KeepRecords();
        SetUpGame(scope, lWatch);
        PlayGame();
        FinishGame(scope);
        if (oSetupReads)
            oSetupReads->Release();
        if (oWrites)
            oWrites->Commit();
        scope.Counted();
        files.Counted();
        if (!g_asStepsNotDone.empty()) {
            std::string sSteps;
            for (const auto& s : g_asStepsNotDone)
                sSteps += (sSteps.empty() ? "" : ", ") + s;
            g_asGamesWithStepsNotDone.push_back(sGame + " (" + sSteps + ")");
            if (g_sFirstGameFailure.empty())
                g_sFirstGameFailure = g_sFirstStepFailure;
        }
    } catch (const GameAbandoned&) {
        throw;
    } catch (const std::exception& e) {
        // The game does not count, nor what its steps could not do; the week
        // names it to the user, and why the first one failed (a full disk,
        // say, shows nowhere else).
        if (g_sFirstGameFailure.empty())
            g_sFirstGameFailure = platform::ErrorWords(e);
        g_asFailedGames.push_back(sGame);
    }
}

// Reads under savepoints that are never released: the set-up writes nothing,
// and whatever a look-up might leave behind rolls back with them.
struct SnapsOnlyGame::Scope {
    std::optional<platform::Database::Savepoint> oStats, oSetup;
    GameScope game;
};

SnapsOnlyGame::SnapsOnlyGame(std::int16_t iHomeId, std::int16_t iAwayId) {
    NewDriverState();
    g_oHomeTeam = modGlobals::g_oTeams->ItemById(iHomeId);
    g_oAwayTeam = modGlobals::g_oTeams->ItemById(iAwayId);
    if (!g_oHomeTeam || !g_oAwayTeam)
        throw std::runtime_error("no such team");
    m_pScope = std::make_unique<Scope>();
    if (modDatabase::g_dbStats.IsOpen())
        m_pScope->oStats.emplace(modDatabase::g_dbStats, "snaps_only");
    if (modDatabase::g_dbSetup.IsOpen())
        m_pScope->oSetup.emplace(modDatabase::g_dbSetup, "snaps_only");
    m_pScope->game.KeepRecords();
    SetUpGame(m_pScope->game, 0, false);
}

SnapsOnlyGame::~SnapsOnlyGame() = default;

int SnapsOnlyGame::Play() { return PlayGame(); }

} // namespace modSimEngine
