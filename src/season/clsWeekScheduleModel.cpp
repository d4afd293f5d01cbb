/*
 * Chooses the games of a week by filter and pages through them, and turns each into the texts,
 * colours and player ids of a capsule. The filter lists are loaded first, then the week and filter
 * pick the ids in alShowGames, and Capsules looks up the games of the current page and builds a
 * schedule or a result capsule for each. Teams, players, rankings and schedules come from shared
 * global lists, while weekly stat lines are read from the database. The text helpers, such as
 * TeamLine and the stat lines, also serve the postseason model.
 */
#include "season/clsWeekScheduleModel.h"

#include "common/modGlobalFunctions.h"
#include "platform/TextCodec.h"
#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "season/clsRanking.h"
#include "season/clsSchedule.h"
#include "season/modWeek.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "stats/modUpdateStats.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

// The order matters, because iFilter is a position in this list counted from 1: 1 is all games, 2
// the top 25 and 3 the first conference by name. With the database closed just the two fixed
// entries remain.
void clsWeekScheduleModel::LoadOptions() {
    filters = {{"All Games", 0}, {"Media Top 25", kTopFilterConference}};
    if (!modDatabase::g_dbStats.IsOpen())
        return;
    for (const auto& row : modDatabase::g_dbStats.Query("SELECT Id, ConfName FROM Conference ORDER BY ConfName ASC"))
        filters.push_back({row["ConfName"].AsText(), static_cast<std::int16_t>(row["Id"].AsLong())});
}

void clsWeekScheduleModel::Open() {
    LoadOptions();
    OpenWithOptions();
}

void clsWeekScheduleModel::OpenWithOptions() {
    const auto& config = *modGlobals::g_oConfig;
    iWeek = config.iWeek > 21 ? 21 : (config.iWeek < 1 ? 1 : config.iWeek);
    iFilter = 0;
    if (const auto pTeam = modGlobals::g_oTeams->ItemById(config.iTeamSelected)) {
        // The search starts at 2 to skip the two fixed entries, and a match at index 2 becomes
        // filter 3. Without a match iFilter stays 0, which no list position yields; the postseason
        // model turns that into 1.
        for (std::size_t i = 2; i < filters.size(); ++i)
            if (filters[i].iConference == pTeam->iConference) {
                iFilter = static_cast<std::int16_t>(i + 1);
                break;
            }
    }
    iFirst = 1;
    LoadDisplayGames();
}

// One matching team is enough, so a game between two conferences shows up under both. A team
// without a ranking or team record does not match.
bool clsWeekScheduleModel::Passes(std::int16_t iHome, std::int16_t iAway) const {
    if (iFilter == 1)
        return true;
    if (iFilter == 2) {
        const auto Ranked = [](std::int16_t iTeam) {
            const auto p = modGlobals::g_oRankings->ItemById(iTeam);
            return p && p->MediaPollRank <= 25;
        };
        return Ranked(iAway) || Ranked(iHome);
    }
    const std::int16_t iConference =
        iFilter >= 1 && iFilter <= static_cast<int>(filters.size()) ? filters[static_cast<std::size_t>(iFilter - 1)].iConference : 0;
    const auto InConference = [&](std::int16_t iTeam) {
        const auto p = modGlobals::g_oTeams->ItemById(iTeam);
        return p && p->iConference == iConference;
    };
    return InConference(iAway) || InConference(iHome);
}

// Up to eight games iMax is 3. Beyond that it is rounded to an even number: nine games give iOver
// 3 and iMax 4, ten give iOver 4 and iMax 6. The bar itself is enabled from seven games on.
clsWeekScheduleModel::ScrollRange clsWeekScheduleModel::ScrollFor(int iGames) {
    ScrollRange r;
    r.bEnabled = iGames >= 7;
    // Each step shows the next pair of games.
    if (iGames <= 8) {
        r.iMax = 3;
    } else {
        const int iOver = iGames - 6;
        r.iMax = iOver % 2 == 0 ? iOver + 2 : iOver + 1;
    }
    return r;
}

// The list keeps game ids in schedule order, so later steps look the game up again. The scroll
// range is replaced whole and the bar's former value is not carried over, unlike in the postseason
// model.
void clsWeekScheduleModel::LoadDisplayGames() {
    alShowGames.clear();
    for (const auto& pGame : modGlobals::g_oWeekSchedule[iWeek])
        if (Passes(pGame->HomeId, pGame->AwayId))
            alShowGames.push_back(pGame->GameId);
    scroll = ScrollFor(Max());
}

// True means that the week belongs to the postseason screen, and the list is then left unloaded.
// The postseason model's ChooseWeek answers the other way round, with false for a week that is not
// its own.
bool clsWeekScheduleModel::ChooseWeek(std::int16_t iNewWeek) {
    iFirst = 1;
    scroll.iValue = 1;
    iWeek = iNewWeek;
    if (iWeek > kLastRegularWeek)
        return true;
    LoadDisplayGames();
    return false;
}

void clsWeekScheduleModel::ChooseFilter(int iPosition) {
    iFirst = 1;
    iFilter = static_cast<std::int16_t>(iPosition + 1);
    LoadDisplayGames();
}

// A value of 0 or less updates the state of the bar but does not move the page.
void clsWeekScheduleModel::ScrollTo(int iValue) {
    if (Max() <= 5)
        scroll = {false, 1, 2, 1};
    else
        scroll.bEnabled = true;
    if (iValue > 0) {
        scroll.iValue = iValue;
        iFirst = iValue;
    }
}

// The first game speaks for the whole week, so a week under way counts as played once that game
// has a player of the game. An empty week counts as not played.
bool clsWeekScheduleModel::WeekPlayed() const {
    const auto pFirst = modGlobals::g_oWeekSchedule[iWeek].Item(1);
    return pFirst && pFirst->lPOG != 0;
}

std::string clsWeekScheduleModel::Title(std::int16_t iYear) const {
    return "Week " + std::to_string(iWeek) + (WeekPlayed() ? " Results (" : " Schedule (") + std::to_string(iYear) + ")";
}

std::array<std::int32_t, clsWeekScheduleModel::kCapsules + 1> clsWeekScheduleModel::CapsuleGames() const {
    std::array<std::int32_t, kCapsules + 1> a{};
    int k = 1;
    for (int i = iFirst; i <= Max() && k <= kCapsules; ++i, ++k)
        a[static_cast<std::size_t>(k)] = alShowGames[static_cast<std::size_t>(i - 1)];
    return a;
}

bool clsWeekScheduleModel::IsWatched(std::int32_t lGameId) { return modGlobals::g_oWatchGames->Exists(lGameId); }

void clsWeekScheduleModel::ToggleWatch(std::int32_t lGameId) {
    if (IsWatched(lGameId)) {
        modGlobals::g_oWatchGames->Delete(std::to_string(lGameId));
    } else {
        auto p = std::make_shared<clsWatch>();
        p->Id = lGameId;
        modGlobals::g_oWatchGames->Add(p);
    }
    // The game's mark is set: the week screen drawn again after it reads the
    // teams' colours from the databases.
    modGlobals::ChangeMade();
}

std::string clsWeekScheduleModel::TeamLine(std::int16_t iTeam, bool bAway, std::int16_t iWins, std::int16_t iLosses) {
    const auto pRanking = modGlobals::g_oRankings->ItemById(iTeam);
    const std::int16_t iRank = pRanking ? pRanking->MediaPollRank : 0;
    const bool bRanked = pRanking && iRank < 26;
    // The rank in front and the " at" behind each cost the name three characters. A name of 18
    // characters gives way to the abbreviation for a ranked away team (limit 17), but stays whole
    // for an unranked away team or a ranked home team (20) and an unranked home team (23).
    const std::size_t nLimit = bAway ? (bRanked ? 17 : 20) : (bRanked ? 20 : 23);
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    std::string sName;
    if (pTeam)
        sName = platform::CharacterCount(pTeam->GetTeamName()) <= nLimit ? pTeam->GetTeamName() : pTeam->GetTeamAbbr();
    std::string s = bRanked ? "#" + std::to_string(iRank) + " " + sName : sName;
    s += " (" + std::to_string(iWins) + "-" + std::to_string(iLosses) + ")";
    if (bAway)
        s += " at";
    return s;
}

namespace {

// Yards carry one decimal at most; shown in their shortest form.
std::string Yards(double d) {
    // 412.36 is scaled to 4123.6, rounded to 4124 and shown as 412.4, while a whole number such as
    // 400 gets no decimal.
    std::ostringstream o;
    o << std::round(d * 10) / 10;
    return o.str();
}

// sId is written only when the player is found, so the caller has to put its "no player" value
// there beforehand.
std::string HotPlayer(std::int32_t lId, std::string& sId) {
    const auto pPlayer = lId > 0 ? modGlobals::g_oPlayers->ItemById(lId) : nullptr;
    if (!pPlayer)
        return {};
    sId = std::to_string(lId);
    return pPlayer->GetPos() + " " + pPlayer->GetAbbrName();
}

} // namespace

// The slots are fixed, and both capsule builders read them by number: 1 the team line, 2 the plain
// name, 3 and 4 offense and defense, 5 and 6 the hot players' texts, 7 and 8 their ids. A hot
// player who is not found leaves an empty text and the id "0".
clsWeekScheduleModel::TeamTexts clsWeekScheduleModel::ScheduleTeamTexts(std::int16_t iTeam, bool bAway,
                                                                        std::int16_t iWins, std::int16_t iLosses) {
    TeamTexts a;
    a[1] = TeamLine(iTeam, bAway, iWins, iLosses);
    if (const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam))
        a[2] = pTeam->GetTeamName();
    a[3] = a[4] = "-";
    // Zero offensive yards are taken as no figures yet, and both rows then keep the "-", the
    // defensive one too.
    if (const auto r = modGlobals::g_oRankings->ItemById(iTeam); r && r->OffenseYards != 0) {
        a[3] = Yards(r->OffenseYards) + " (" + modGlobalFunctions::GetOrdinalSuffix(r->OffenseRank) + ")";
        a[4] = Yards(r->DefenseYards) + " (" + modGlobalFunctions::GetOrdinalSuffix(r->DefenseRank) + ")";
    }
    // An empty hot-player id stands for no player.
    a[7] = a[8] = "0";
    a[5] = HotPlayer(modRosterAI::GetTopOffensivePlayer(iTeam), a[7]);
    a[6] = HotPlayer(modRosterAI::GetTopDefensivePlayer(iTeam), a[8]);
    return a;
}

std::string clsWeekScheduleModel::SpreadText(double dSpread) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. A spread of -0.5 rounds to 0
    // and reads " E".
    const long s = std::lrint(dSpread); // halves to the even number
    if (s > 0)
        return "+" + std::to_string(s);
    if (s < 0)
        return std::to_string(s);
    return " E";
}

// The spread is worked out once and kept in the game, with iSpreadSet as the mark, so drawing the
// page again shows the same number. Outside the current week nothing is computed or stored.
std::string clsWeekScheduleModel::GameSpread(clsSchedule& oGame, bool bCurrentWeek,
                                             const std::function<double(std::int16_t, std::int16_t)>& fnSpread) {
    if (!bCurrentWeek)
        return "-";
    if (oGame.iSpreadSet == 0 && fnSpread) {
        oGame.dSpread = fnSpread(oGame.HomeId, oGame.AwayId);
        oGame.iSpreadSet = 1;
    }
    return SpreadText(oGame.dSpread);
}

// The bands are tested from the top down: 76 and above, 46 to 75, and everything below 46.
std::int32_t clsWeekScheduleModel::TemperatureColour(long lDegrees) {
    if (lDegrees >= 76)
        return 0xFFDE24;
    if (lDegrees >= 46)
        return 0x3AB447;
    return 0x00AFEF;
}

// The stat lines ask for values by column name through v, so they do not depend on where the row
// came from. A line reads like "18-27, 245 Yds, 2 TD".
std::string clsWeekScheduleModel::PassingLine(const StatValue& v) {
    return std::to_string(v("QBCompletions")) + "-" + std::to_string(v("QBAttempts")) + ", " +
           std::to_string(v("QBYardsPassing")) + " Yds, " + std::to_string(v("QBPassingTDs")) + " TD";
}

std::string clsWeekScheduleModel::RushingLine(const StatValue& v) {
    return std::to_string(v("RBRushes")) + " Ru, " + std::to_string(v("RBRushingYards")) + " Yds, " +
           std::to_string(v("RBRushingTDs")) + " TD";
}

std::string clsWeekScheduleModel::ReceivingLine(const StatValue& v) {
    return std::to_string(v("WRCatches")) + " Rec, " + std::to_string(v("WRYardsReceiving")) + " Yds, " +
           std::to_string(v("WRReceivingTDs")) + " TD";
}

// The position picks which columns tell the player's game. A fullback's rushing and receiving are
// added together, and tackles are the sum of solo and assisted ones. A position without a branch,
// an empty one included, gives an empty text.
std::string clsWeekScheduleModel::PlayerOfGameLine(const std::string& sPos, const StatValue& v) {
    const auto S = [&](const char* s) { return std::to_string(v(s)); };
    const auto Tackles = [&] { return std::to_string(v("DefSoloTackles") + v("DefAstTackles")); };
    if (sPos == "QB")
        return PassingLine(v);
    if (sPos == "RB")
        return RushingLine(v);
    if (sPos == "WR" || sPos == "TE")
        return ReceivingLine(v);
    if (sPos == "FB")
        return std::to_string(v("RBRushingYards") + v("WRYardsReceiving")) + " Yds, " +
               std::to_string(v("RBRushingTDs") + v("WRReceivingTDs")) + " TD, " + S("OLRunBlocks") + " Blk";
    if (sPos == "C" || sPos == "OG" || sPos == "OT")
        return S("OLRunBlocks") + " Blk, " + S("OLPancakes") + " Pan, " + S("OLSacksAllowed") + " SA";
    if (sPos == "DE" || sPos == "DT")
        return S("DefSacks") + " Sac, " + S("DefStuffs") + " Stf, " + Tackles() + " Tak";
    if (sPos == "ILB" || sPos == "OLB")
        return Tackles() + " Tak, " + S("DefSacks") + " Sac, " + S("DefInts") + " Int";
    if (sPos == "CB" || sPos == "FS" || sPos == "SS")
        return S("DefInts") + " Int, " + S("DefPassDefenses") + " PD, " + Tackles() + " Tak";
    if (sPos == "K") {
        // Field goals are stored in four columns for made and four for tried; 1, 1, 0 and 1 made
        // out of 4 tried read "3/4 FG".
        const long lMade = v("KFGM29") + v("KFGM39") + v("KFGM49") + v("KFGM50");
        const long lTried = v("KFGA29") + v("KFGA39") + v("KFGA49") + v("KFGA50");
        return std::to_string(lMade) + "/" + std::to_string(lTried) + " FG, " + S("KXPM") + "/" + S("KXPA") + " XP, " +
               S("KFGLong") + " L";
    }
    return {};
}

// Period 5 shows "-" when neither side scored in it, but a 7 to 0 there is shown as "7" and "0".
std::array<std::string, 2> clsWeekScheduleModel::PeriodScores(std::int16_t iPeriod, long lAway, long lHome) {
    if (iPeriod == 5 && lAway == 0 && lHome == 0)
        return {"-", "-"};
    return {std::to_string(lAway), std::to_string(lHome)};
}

// ---------------------------------------------------------------- whole capsules

namespace {

constexpr const char* kScheduleRows[5] = {"", "Team Offense", "Team Defense", "Hot Offensive Player",
                                          "Hot Defensive Player"};
constexpr const char* kResultRows[5] = {"", "Passing leader", "Rushing leader", "Receiving leader",
                                        "Player of the game"};

std::int16_t CurrentWeek() { return modGlobals::g_oConfig->iWeek; }

// A capsule is drawn as far as its data go: a step that fails (a team or
// player missing, a database without the columns) leaves its part as it was
// and the next steps still run.
template <class Fn>
void Step(Fn&& fn) {
    // Whatever fn wrote before it threw stays in the capsule. Exceptions not derived from
    // std::exception still pass through.
    try {
        fn();
    } catch (const std::exception&) {
    }
}

// The colours are kept in the team's stored channel order, whereas the postseason capsules convert
// theirs with Rgb.
void TeamColours(std::int16_t iTeam, std::int32_t& lBack, std::int32_t& lFore) {
    Step([&] {
        if (const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam)) {
            lBack = pTeam->GetPrimaryColor();
            lFore = pTeam->GetSecondaryColor();
        }
    });
}

std::int32_t IdOf(const std::string& s) {
    // An empty or broken id stands for no player.
    try {
        return s.empty() ? 0 : static_cast<std::int32_t>(std::stol(s));
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

// The result is empty when the database is closed, the week has no stats table or the player has
// no row in it, so callers test it before building a line.
std::optional<clsWeekScheduleModel::StatValue> clsWeekScheduleModel::WeekStatRow(std::int16_t iWeek,
                                                                                 std::int32_t lPlayerId) {
    if (!modDatabase::g_dbStats.IsOpen())
        return std::nullopt;
    const std::string sTable = modSimEngine::NumberedTable("Week", iWeek, "Stats");
    if (!modDatabase::g_dbStats.TableExists(sTable))
        return std::nullopt;
    const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM \"" + sTable + "\" WHERE PlayerId = ?",
                                                     {static_cast<long long>(lPlayerId)});
    if (!row)
        return std::nullopt;
    // The values are copied into a shared map that the returned function owns, so it stays usable
    // after the row is gone. An unknown column reads 0, which lets a line ask for columns the
    // table lacks.
    auto values = std::make_shared<std::map<std::string, long>>();
    for (std::size_t i = 0; i < row->Size(); ++i)
        (*values)[row->Columns()[i]] = static_cast<long>((*row)[i].AsLong()); // an empty field reads 0
    return StatValue([values](const std::string& sColumn) {
        const auto it = values->find(sColumn);
        return it == values->end() ? 0L : it->second;
    });
}

// The home team's "Stadium Type" of 2 stands for a dome; a closed database or a missing column
// counts as open air.
void clsWeekScheduleModel::GameWeather(Capsule& c, std::int16_t iWeek, std::int16_t iHome, std::int16_t iAway) {
    std::int16_t iDome = 0;
    if (modDatabase::g_dbStats.IsOpen()) {
        const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM Teams WHERE Id = ?", {static_cast<long long>(iHome)});
        if (row && row->Has("Stadium Type") && (*row)["Stadium Type"].AsLong() == 2)
            iDome = 1;
    }
    std::array<std::string, 6> asWeather;
    modWeek::GetGameWeather(iWeek, iHome, iAway, asWeather, iDome, 0);
    c.sTemp = asWeather[1] + "\u00B0";
    // stol throws on a text that is not a number, so callers run this function inside Step. The
    // temperature text is already set by then, while the colour and picture keep their defaults.
    c.lTempColour = TemperatureColour(asWeather[1].empty() ? 0 : std::stol(asWeather[1]));
    c.sWeatherPicture = asWeather[5];
}

clsWeekScheduleModel::Capsule clsWeekScheduleModel::ScheduleCapsule(clsSchedule& oGame, bool bCurrentWeek) {
    Capsule c;
    c.eKind = eCapsule::Schedule;
    c.lGameId = oGame.GameId;
    const auto Standing = [](std::int16_t iTeam, std::int16_t& iWins, std::int16_t& iLosses) {
        // Both counts are cleared first because the two teams share the variables; otherwise a
        // home team without a standing would show the away team's record.
        iWins = iLosses = 0;
        if (const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam))
            if (const auto pStanding = pTeam->TeamStanding()) {
                iWins = pStanding->TotalWins;
                iLosses = pStanding->TotalLosses;
            }
    };
    std::int16_t iWins = 0, iLosses = 0;
    Standing(oGame.AwayId, iWins, iLosses);
    const TeamTexts away = ScheduleTeamTexts(oGame.AwayId, true, iWins, iLosses);
    Standing(oGame.HomeId, iWins, iLosses);
    const TeamTexts home = ScheduleTeamTexts(oGame.HomeId, false, iWins, iLosses);
    c.sAway = " " + away[1];
    c.sHome = " " + home[1];
    c.sAwayLab = away[2];
    c.sHomeLab = home[2];
    TeamColours(oGame.AwayId, c.lAwayBack, c.lAwayFore);
    TeamColours(oGame.HomeId, c.lHomeBack, c.lHomeFore);
    for (int r = 1; r <= 4; ++r) {
        c.asAData[static_cast<std::size_t>(r)] = away[static_cast<std::size_t>(r + 2)];
        c.asHData[static_cast<std::size_t>(r)] = home[static_cast<std::size_t>(r + 2)];
        c.asCData[static_cast<std::size_t>(r)] = kScheduleRows[r];
    }
    c.alAPlayer[3] = IdOf(away[7]);
    c.alAPlayer[4] = IdOf(away[8]);
    c.alHPlayer[3] = IdOf(home[7]);
    c.alHPlayer[4] = IdOf(home[8]);
    if (bCurrentWeek)
        Step([&] { GameWeather(c, CurrentWeek(), oGame.HomeId, oGame.AwayId); });
    // The home side's total slot holds the spread until the game is played; a result capsule puts
    // the score there.
    c.asHomeScore[6] = GameSpread(oGame, bCurrentWeek, [](std::int16_t iHome, std::int16_t iAway) {
        std::int16_t iLevel = 0;
        return modRanking::GetPointSpread(iHome, iAway, iLevel);
    });
    c.sLeftCaption = "Preview";
    c.sRightCaption = "Play";
    return c;
}

// The team lines use the wins and losses stored with the game, so an old result keeps its record
// of that time. Week and current-week flag are passed in, and the weather is filled in for the
// current week alone.
clsWeekScheduleModel::Capsule clsWeekScheduleModel::ResultCapsule(const clsSchedule& oGame, std::int16_t iWeek,
                                                                  bool bCurrentWeek) {
    Capsule c;
    c.eKind = eCapsule::Result;
    c.lGameId = oGame.GameId;
    c.sAway = " " + TeamLine(oGame.AwayId, true, oGame.AwayWins, oGame.AwayLosses);
    c.sHome = " " + TeamLine(oGame.HomeId, false, oGame.HomeWins, oGame.HomeLosses);
    TeamColours(oGame.AwayId, c.lAwayBack, c.lAwayFore);
    TeamColours(oGame.HomeId, c.lHomeBack, c.lHomeFore);
    for (std::int16_t p = 1; p <= 5; ++p) {
        const auto a = PeriodScores(p, oGame.GetAwayScore(p), oGame.GetHomeScore(p));
        c.asAwayScore[static_cast<std::size_t>(p)] = a[0];
        c.asHomeScore[static_cast<std::size_t>(p)] = a[1];
    }
    c.asAwayScore[6] = std::to_string(oGame.GetTotalAwayScore());
    c.asHomeScore[6] = std::to_string(oGame.GetTotalHomeScore());
    c.bHomeMarked = HomeMarked(oGame.GetTotalAwayScore(), oGame.GetTotalHomeScore());
    c.bAwayMarked = !c.bHomeMarked;
    if (bCurrentWeek)
        Step([&] { GameWeather(c, iWeek, oGame.HomeId, oGame.AwayId); });
    // The captions go into the away column here, because the centre column is needed for the
    // leaders; in a schedule capsule the captions sit in the centre.
    for (int r = 1; r <= 4; ++r)
        c.asAData[static_cast<std::size_t>(r)] = kResultRows[r];
    // The leader of each row is the home side's unless the away side did more.
    c.alCPlayer[1] = oGame.iHomePassing >= oGame.iAwayPassing ? oGame.lHomePassP : oGame.lAwayPassP;
    c.alCPlayer[2] = oGame.iHomeRushing >= oGame.iAwayRushing ? oGame.lHomeRushP : oGame.lAwayRushP;
    c.alCPlayer[3] = oGame.iHomeReceiving >= oGame.iAwayReceiving ? oGame.lHomeRecP : oGame.lAwayRecP;
    c.alCPlayer[4] = oGame.lPOG;
    // The texts as the game stored them, cut at 20 characters or not: the
    // player's record today may name another team or position than he had.
    c.asCData = {"", oGame.GetPassLeader(), oGame.GetRushLeader(), oGame.GetRecLeader(), oGame.GetPOG()};
    using LineFn = std::string (*)(const StatValue&);
    // Element 0 is a filler that lets the row number serve as index; the loop starts at 1, so the
    // null pointer is never called.
    const LineFn lines[4] = {nullptr, PassingLine, RushingLine, ReceivingLine};
    // Each row gets its own Step, so a failing lookup costs one stat line and not the rows after
    // it.
    for (int r = 1; r <= 3; ++r)
        Step([&] {
            if (const auto v = WeekStatRow(iWeek, c.alCPlayer[static_cast<std::size_t>(r)]))
                c.asHData[static_cast<std::size_t>(r)] = lines[r](*v);
        });
    Step([&] {
        if (const auto v = WeekStatRow(iWeek, oGame.lPOG))
            if (const auto pPlayer = modGlobals::g_oPlayers->ItemById(oGame.lPOG))
                c.asHData[4] = PlayerOfGameLine(pPlayer->GetPos(), *v);
    });
    c.sLeftCaption = "Game log";
    c.sRightCaption = "Box score";
    return c;
}

// Element 0 stays unused, and a position without a game keeps its default capsule. In a played
// week a game without a player of the game is still drawn as a schedule capsule, but its play
// button is never lit there.
std::array<clsWeekScheduleModel::Capsule, clsWeekScheduleModel::kCapsules + 1> clsWeekScheduleModel::Capsules() const {
    std::array<Capsule, kCapsules + 1> a{};
    const bool bResults = WeekPlayed();
    const bool bCurrent = iWeek == CurrentWeek();
    const auto games = CapsuleGames();
    auto& list = modGlobals::g_oWeekSchedule[iWeek];
    for (int k = 1; k <= kCapsules; ++k) {
        const auto pGame = games[static_cast<std::size_t>(k)] ? list.ItemById(games[static_cast<std::size_t>(k)]) : nullptr;
        if (!pGame)
            continue;
        auto& c = a[static_cast<std::size_t>(k)];
        if (bResults && pGame->lPOG != 0) {
            c = ResultCapsule(*pGame, iWeek, bCurrent);
        } else {
            c = ScheduleCapsule(*pGame, bCurrent);
            c.bPlayLit = !bResults && IsWatched(pGame->GameId);
        }
    }
    return a;
}

bool clsWeekScheduleModel::CheckWeekSim() const { return iWeek == CurrentWeek(); }

namespace {

std::string GameCaption(const std::string& sWhat, std::int16_t iWeek, std::int32_t lGameId) {
    const auto pGame = modGlobals::g_oWeekSchedule[iWeek].ItemById(lGameId);
    if (!pGame)
        return sWhat;
    const auto Name = [](std::int16_t iTeam) {
        const auto p = modGlobals::g_oTeams->ItemById(iTeam);
        return p ? p->GetTeamName() : std::string();
    };
    return sWhat + " - " + Name(pGame->AwayId) + " @ " + Name(pGame->HomeId);
}

// A missing file, or a path that cannot be examined, gives an empty string instead of an
// exception.
std::string ExistingFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path.string() : std::string();
}

} // namespace

// The caption is filled in even when the log is missing, so callers have to look at the path to
// know whether there is a page.
clsWeekScheduleModel::GamePage clsWeekScheduleModel::GameLog(std::int32_t lGameId) const {
    return {ExistingFile(modGamePBP::GameLogPath(lGameId)), GameCaption("Game log", iWeek, lGameId)};
}

// The away team comes first, then the home team; a game not found in the displayed week gives no
// value.
std::optional<std::array<std::int16_t, 2>> clsWeekScheduleModel::PreviewTeams(std::int32_t lGameId) const {
    const auto pGame = modGlobals::g_oWeekSchedule[iWeek].ItemById(lGameId);
    if (!pGame)
        return std::nullopt;
    return std::array<std::int16_t, 2>{pGame->AwayId, pGame->HomeId};
}
