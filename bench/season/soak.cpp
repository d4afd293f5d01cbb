// The soak run: a seeded league created as the create-league screen creates
// it, then played season after season through the game's own calendar, saved
// after every season and loaded again. After every postseason it checks what a
// long league must keep true, and it prints one row per season. The first
// broken check ends the run with a non-zero status and says which it was.
//
//   sideline_soak [seasons] [default|small|<save folder>] [seed]
//
// A save folder (one the game wrote at a Training Camp, an earlier run's
// league) is loaded in place of a new league, to measure an old league's
// seasons without playing its past again; the seed then seeds the draws from
// the load on, so that a run replays.
//
// With SIDELINE_SOAK_KEEP set to a folder, each season's save folder is copied
// there as season<N> after its reload, for a later run (or a profiler) to load.
//
// A check that fails names the team, week or player it found, so that the
// seed and the season replay it.
#include "support/BenchLeague.h"

#include "league/modLeagueSetup.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "season/modWeek.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace modGlobals;

struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A host that records every message and question the game puts to the user.
// The run expects none: a season played by the computer for every team has
// nothing to tell or ask.
class RecordingHost : public platform::HeadlessHost {
public:
    void ShowMessage(const std::string& sText) override { asShown.push_back("message: " + sText); }
    int AskYesNo(const std::string& sText) override {
        asShown.push_back("question: " + sText);
        return 0;
    }
    void WeekGamePlayed(std::int32_t lListPos) override;
    std::vector<std::string> asShown;
};

// Each game's own team statistics as the simulation left them, by week and
// game number; home side first.
struct PlayedGame {
    std::int16_t iWeek = 0;
    std::int16_t iHome = 0;
    std::int16_t iAway = 0;
    clsTeamStats home;
    clsTeamStats away;
};
std::map<std::pair<int, std::int32_t>, PlayedGame> g_games;
std::vector<std::string> g_asTwice;

void RecordingHost::WeekGamePlayed(std::int32_t lListPos) {
    const std::int16_t iWeek = g_oConfig->iWeek;
    const auto pGame = g_oWeekSchedule[iWeek].Item(lListPos);
    if (!pGame)
        return;
    const auto key = std::make_pair(static_cast<int>(iWeek), pGame->GameId);
    if (g_games.count(key))
        g_asTwice.push_back("week " + std::to_string(iWeek) + " game " + std::to_string(pGame->GameId));
    g_games[key] = PlayedGame{iWeek, pGame->HomeId, pGame->AwayId, modSimEngine::g_oHomeStats,
                              modSimEngine::g_oAwayStats};
}

// Every count of a team's statistics, to compare season totals field by field.
#define SOAK_TEAM_STATS(X)                                                                                            \
    X(FDRun) X(FDPass) X(FDPen) X(ThirdDownConv) X(ThirdDownAtt) X(FourthDownConv) X(FourthDownAtt)                \
    X(NetYardsRushing) X(TotalRushes) X(NetYardsPassing) X(TotalPassCompletions) X(TotalPassAttempts) X(TotalSacked) \
    X(TotalYardsLost) X(TotalHadIntercepted) X(TotalPunts) X(TotalPuntYardage) X(TotalPuntNet) X(TotalPuntReturns)    \
    X(TotalPuntRetYardage) X(TotalKickReturns) X(TotalKickRetYardage) X(TotalIntReturns) X(TotalIntRetYardage)        \
    X(TotalPenalties) X(TotalPenaltyYards) X(TotalFumbles) X(TotalFumblesLost) X(KRB) X(Pancakes) X(Drops)           \
    X(RushingTds) X(PassingTds) X(KRTDs) X(PRTDs) X(DefTDs) X(ExtraPointsConv) X(ExtraPointsAtt) X(FGConv) X(FGAtt)  \
    X(RedzoneConv) X(RedzoneAtt) X(TimeofPos)

// A check, whose message is made only when it fails: the checks after each
// postseason walk every player the league has ever had, and making every
// message whether or not it is needed cost more than a season's own work
// on the players, growing with the league.
#define SOAK_REQUIRE(bTrue, sWhat)                                                                                    \
    do {                                                                                                              \
        if (!(bTrue))                                                                                                 \
            throw Broken(sWhat);                                                                                      \
    } while (false)

std::string TeamName(std::int16_t iTeam) {
    const auto p = g_oTeams->ItemById(iTeam);
    return (p ? p->GetTeamName() : std::string("team")) + " (" + std::to_string(iTeam) + ")";
}

// The season's figures for its row, summed from the games.
struct SeasonFigures {
    long lGames = 0;
    long lTeamGames = 0;
    long lPoints = 0;
    long lPlays = 0, lYards = 0, lTurnovers = 0, lRushYards = 0, lRushes = 0, lCompletions = 0, lAttempts = 0,
         lPunts = 0, lPenalties = 0;
    // Teams that played fewer than 12 games in the regular season (weeks 1 to 15).
    int nShort = 0;
    int iMostScholarships = 0;
    std::string sShort; // who they are, for the note after the row
};
SeasonFigures g_figures;

// The lowest kickoff length of a punter the checks have met, over the run.
struct LowestKickoff {
    std::int16_t iLength = INT16_MAX;
    std::int32_t lPlayer = 0;
};
LowestKickoff g_lowestPunterKickoff;

// The checks after the postseason (Season week 22): the schedule against the
// games played, the standings and the team statistics against the results,
// the rosters and the players' ratings.
void CheckSeason() {
    g_figures = {};
    SOAK_REQUIRE(g_asTwice.empty(), "a game was played twice: " + (g_asTwice.empty() ? "" : g_asTwice.front()));
    std::map<std::int16_t, clsTeamStanding> fromGames;
    std::map<std::int16_t, clsTeamStats> sums;
    std::map<std::int16_t, int> games, regular;
    std::set<std::int32_t> onRoster;
    std::set<std::pair<int, std::int32_t>> scheduled;
    for (std::int16_t w = 1; w <= 21; ++w) {
        std::set<std::int16_t> playing;
        for (const auto& pGame : g_oWeekSchedule[w]) {
            const std::string sGame = "week " + std::to_string(w) + " game " + std::to_string(pGame->GameId) + " " +
                                      TeamName(pGame->AwayId) + " at " + TeamName(pGame->HomeId);
            for (std::int16_t iTeam : {pGame->HomeId, pGame->AwayId})
                SOAK_REQUIRE(playing.insert(iTeam).second, "a team plays twice in a week: " + TeamName(iTeam) +
                                                          " in week " + std::to_string(w));
            const auto key = std::make_pair(static_cast<int>(w), pGame->GameId);
            scheduled.insert(key);
            const auto it = g_games.find(key);
            SOAK_REQUIRE(it != g_games.end() && pGame->lPOG > 0, "a scheduled game was not played: " + sGame);
            SOAK_REQUIRE(it->second.iHome == pGame->HomeId && it->second.iAway == pGame->AwayId,
                    "a game was played by other teams than scheduled: " + sGame);
            const std::int16_t H = pGame->GetTotalHomeScore();
            const std::int16_t A = pGame->GetTotalAwayScore();
            SOAK_REQUIRE(H != A, "a game ended level: " + sGame);
            const bool bConference = w < 16 && g_oTeams->ItemById(pGame->HomeId)->iConference ==
                                                   g_oTeams->ItemById(pGame->AwayId)->iConference;
            auto book = [&](std::int16_t iTeam, bool bWon, bool bHome, std::int16_t iFor, std::int16_t iAgainst) {
                clsTeamStanding& s = fromGames[iTeam];
                ++(bWon ? s.TotalWins : s.TotalLosses);
                ++(bWon ? (bHome ? s.HomeWins : s.RoadWins) : (bHome ? s.HomeLosses : s.RoadLosses));
                if (bConference)
                    ++(bWon ? s.ConfWins : s.ConfLosses);
                s.PtsFor = static_cast<std::int16_t>(s.PtsFor + iFor);
                s.PtsAllowed = static_cast<std::int16_t>(s.PtsAllowed + iAgainst);
            };
            book(pGame->HomeId, H > A, true, H, A);
            book(pGame->AwayId, A > H, false, A, H);
            sums[pGame->HomeId].AddCounts(it->second.home);
            sums[pGame->AwayId].AddCounts(it->second.away);
            ++games[pGame->HomeId];
            ++games[pGame->AwayId];
            if (w <= 15) {
                ++regular[pGame->HomeId];
                ++regular[pGame->AwayId];
            }
            ++g_figures.lGames;
            g_figures.lTeamGames += 2;
            g_figures.lPoints += H + A;
            for (const clsTeamStats* s : {&it->second.home, &it->second.away}) {
                g_figures.lRushYards += s->NetYardsRushing;
                g_figures.lRushes += s->TotalRushes;
                g_figures.lCompletions += s->TotalPassCompletions;
                g_figures.lAttempts += s->TotalPassAttempts;
                g_figures.lPunts += s->TotalPunts;
                g_figures.lPenalties += s->TotalPenalties;
                g_figures.lPlays += s->GetTotalPlays();
                g_figures.lYards += s->GetTotalYards();
                g_figures.lTurnovers += s->GetTotalTurnovers();
            }
        }
    }
    for (const auto& [key, game] : g_games)
        SOAK_REQUIRE(scheduled.count(key) == 1, "a game was played that the schedule does not hold: week " +
                                               std::to_string(key.first) + " game " + std::to_string(key.second));

    for (const auto& pTeam : *g_oTeams) {
        if (regular[pTeam->Id] < 12) {
            ++g_figures.nShort;
            std::string sOpen;
            for (std::int16_t w = 1; w <= 15; ++w)
                if (pTeam->GetGame(w) == 0)
                    sOpen += ' ' + std::to_string(w);
            g_figures.sShort += ' ' + TeamName(pTeam->Id) + " conference " + std::to_string(pTeam->iConference) +
                                ": " + std::to_string(regular[pTeam->Id]) + " games, open weeks" + sOpen + ";";
        }
        const std::string sTeam = TeamName(pTeam->Id);
        const clsTeamStanding& s = *pTeam->TeamStanding();
        const clsTeamStanding& g = fromGames[pTeam->Id];
#define SOAK_STANDING(F)                                                                                             \
    SOAK_REQUIRE(s.F == g.F, "the standings of " + sTeam + " do not match the results: " #F " " + std::to_string(s.F) +  \
                            ", the games give " + std::to_string(g.F));
        SOAK_STANDING(TotalWins) SOAK_STANDING(TotalLosses) SOAK_STANDING(HomeWins) SOAK_STANDING(HomeLosses)
        SOAK_STANDING(RoadWins) SOAK_STANDING(RoadLosses) SOAK_STANDING(ConfWins) SOAK_STANDING(ConfLosses)
        SOAK_STANDING(PtsFor) SOAK_STANDING(PtsAllowed)
#undef SOAK_STANDING
        const clsTeamStats& t = *pTeam->TeamStats();
        const clsTeamStats& sum = sums[pTeam->Id];
        SOAK_REQUIRE(t.Games == games[pTeam->Id], "the season statistics of " + sTeam + " count " +
                                                 std::to_string(t.Games) + " games, the schedule " +
                                                 std::to_string(games[pTeam->Id]));
#define SOAK_STAT(F)                                                                                                 \
    SOAK_REQUIRE(t.F == sum.F, "the season statistics of " + sTeam + " are not the sum of its games: " #F " " +          \
                              std::to_string(t.F) + ", the games give " + std::to_string(sum.F));
        SOAK_TEAM_STATS(SOAK_STAT)
#undef SOAK_STAT

        const int nRoster = pTeam->RosterPlayer()->Count();
        SOAK_REQUIRE(nRoster >= 22, "the roster of " + sTeam + " cannot field a lineup: " + std::to_string(nRoster));
        // Scholarships are reported, not held to a limit: recruiting caps the
        // offers (66 held and offered for a team a human coach runs, 70 for
        // computer recruiting), but a dream school offers past its cap and the
        // offers made before a trim still sign, so a roster can pass either.
        g_figures.iMostScholarships = std::max<int>(g_figures.iMostScholarships, pTeam->GetTotalScholarships());
        for (const auto& e : *pTeam->RosterPlayer()) {
            const auto p = g_oPlayers->ItemById(e->lId);
            SOAK_REQUIRE(onRoster.insert(e->lId).second, "player " + std::to_string(e->lId) + " is on two rosters");
            SOAK_REQUIRE(p && p->Team == pTeam->Id, "the roster of " + sTeam + " lists player " + std::to_string(e->lId) +
                                                   (p ? " of team " + std::to_string(p->Team) : " who does not exist"));
        }
    }

    for (const auto& p : *g_oPlayers) {
        const clsPlayerSkills& k = p->PlayerSkills();
        const clsPlayerAttr& a = p->PlayerAttr();
        const auto who = [&p] {
            return "player " + std::to_string(p->Id) + " (" + p->GetPos() + ", team " + std::to_string(p->Team) + ")";
        };
#define SOAK_RATING(OBJ, F) SOAK_REQUIRE(OBJ.F >= 0, who() + " has a negative " #F ": " + std::to_string(OBJ.F));
#define SOAK_SKILL(F) SOAK_RATING(k, F)
#define SOAK_ATTR(F) SOAK_RATING(a, F)
        SOAK_SKILL(Hands) SOAK_SKILL(PassAccuracy) SOAK_SKILL(PassTouch) SOAK_SKILL(Running) SOAK_SKILL(RouteRunning)
        SOAK_SKILL(RunBlock) SOAK_SKILL(PassBlock) SOAK_SKILL(PassRush) SOAK_SKILL(PointOfAttack) SOAK_SKILL(Tackling)
        SOAK_SKILL(Coverage) SOAK_SKILL(LongSnapping) SOAK_SKILL(PuntAccuracy) SOAK_SKILL(PuntLength)
        SOAK_SKILL(KickAccuracy) SOAK_SKILL(KickStrength) SOAK_SKILL(PuntReturn) SOAK_SKILL(KickReturn)
        // A punter's kickoff ceiling is drawn 5 to 14 under his first kickoff
        // length with nothing to hold it at 0, and development walks the
        // current length down to it season by season: his kickoff length may
        // go below 0 (the kickoff chart scores him 1 then). Every other
        // player's may not.
        if (p->GetPosView() == "P") {
            if (k.KickoffLength < g_lowestPunterKickoff.iLength)
                g_lowestPunterKickoff = {k.KickoffLength, p->Id};
        } else {
            SOAK_SKILL(KickoffLength)
        }
        SOAK_ATTR(Aggressiveness) SOAK_ATTR(Discipline) SOAK_ATTR(Intelligence) SOAK_ATTR(WorkEthic)
        SOAK_ATTR(Instincts) SOAK_ATTR(Maturity) SOAK_ATTR(Strength) SOAK_ATTR(Speed) SOAK_ATTR(Agility)
        SOAK_ATTR(Acceleration) SOAK_ATTR(Jumping) SOAK_ATTR(Endurance) SOAK_ATTR(Durability) SOAK_ATTR(ArmStrength)
#undef SOAK_ATTR
#undef SOAK_SKILL
#undef SOAK_RATING
    }
}

RecordingHost& Host() {
    static RecordingHost host;
    return host;
}

void RequireNothingShown(const std::string& sWhen) {
    SOAK_REQUIRE(Host().asShown.empty(), "the game showed the user something " + sWhen + ": " +
                                        (Host().asShown.empty() ? "" : Host().asShown.front()));
}

// The starters of a team at each position: the best players by their overall,
// as many as a lineup of the base formations fields.
constexpr int kStarters[18] = {0, 1, 1, 1, 3, 1, 2, 2, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1};

std::vector<double> StartersMeanOverall() {
    std::vector<double> sum(18, 0), count(18, 0);
    std::map<std::int16_t, std::vector<std::vector<double>>> byTeam;
    for (const auto& p : *g_oPlayers)
        if (p->Team > 0 && p->iYear >= 1 && p->iYear <= 4 && p->pos >= 1 && p->pos <= 17) {
            auto& v = byTeam[p->Team];
            v.resize(18);
            v[static_cast<std::size_t>(p->pos)].push_back(p->GetOverall());
        }
    for (auto& [iTeam, v] : byTeam)
        for (std::size_t pos = 1; pos < 18; ++pos) {
            auto& ov = v[pos];
            std::sort(ov.rbegin(), ov.rend());
            for (std::size_t i = 0; i < ov.size() && i < static_cast<std::size_t>(kStarters[pos]); ++i) {
                sum[pos] += ov[i];
                ++count[pos];
            }
        }
    for (std::size_t pos = 1; pos < 18; ++pos)
        sum[pos] = count[pos] > 0 ? sum[pos] / count[pos] : 0;
    return sum;
}

// The mean current and potential overall of the rostered players of each
// class year (freshmen to seniors), to tell a weaker intake from slower growth.
struct ClassYearMeans {
    double adCurrent[5] = {};
    double adFuture[5] = {};
};

ClassYearMeans ClassYearOveralls() {
    ClassYearMeans m;
    double count[5] = {};
    for (const auto& p : *g_oPlayers)
        if (p->Team > 0 && p->iYear >= 1 && p->iYear <= 4 && p->pos >= 1 && p->pos <= 17) {
            const auto y = static_cast<std::size_t>(p->iYear);
            m.adCurrent[y] += p->GetOverall();
            m.adFuture[y] += p->FutureOverall;
            ++count[y];
        }
    for (std::size_t y = 1; y <= 4; ++y)
        if (count[y] > 0) {
            m.adCurrent[y] /= count[y];
            m.adFuture[y] /= count[y];
        }
    return m;
}

std::uintmax_t FolderBytes(const fs::path& folder) {
    std::uintmax_t n = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            n += e.file_size();
    return n;
}

// Whether two files hold the same bytes, read a piece at a time.
bool SameBytes(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec)
        return false;
    std::ifstream inA(a, std::ios::binary), inB(b, std::ios::binary);
    std::vector<char> bufA(1 << 20), bufB(1 << 20);
    while (inA && inB) {
        inA.read(bufA.data(), static_cast<std::streamsize>(bufA.size()));
        inB.read(bufB.data(), static_cast<std::streamsize>(bufB.size()));
        if (inA.gcount() != inB.gcount() ||
            !std::equal(bufA.begin(), bufA.begin() + inA.gcount(), bufB.begin()))
            return false;
    }
    return inA.eof() && inB.eof();
}

fs::path SaveFilePath() { return modGameFlows::SavesFolder() / modGameFlows::g_sSaveFolder / modGameFlows::g_sSaveFile; }

// Saves, loads that save back and saves it again: the second file must equal
// the first byte for byte. The first is set aside on disk, not held in memory:
// an old league's save is large, and the row's peak memory is the game's.
void SaveAndReload(const std::string& sWhen) {
    SOAK_REQUIRE(modGameFlows::SaveGame() == 1, "the league could not be saved " + sWhen);
    RequireNothingShown("while saving " + sWhen);
    const fs::path first = modGameFlows::SavesFolder().parent_path() / "soak-first-save";
    fs::copy_file(SaveFilePath(), first, fs::copy_options::overwrite_existing);
    const std::string sFolder = modGameFlows::g_sSaveFolder;
    SOAK_REQUIRE(modGameFlows::LoadSave(sFolder) == 1, "the league saved " + sWhen + " could not be loaded");
    RequireNothingShown("while loading " + sWhen);
    SOAK_REQUIRE(modGameFlows::SaveGame() == 1, "the reloaded league could not be saved " + sWhen);
    RequireNothingShown("while saving the reloaded league " + sWhen);
    const fs::path second = SaveFilePath();
    std::error_code ec;
    const std::string sSizes = std::to_string(fs::file_size(first, ec)) + " and " +
                               std::to_string(fs::file_size(second, ec)) + " bytes";
    SOAK_REQUIRE(SameBytes(first, second),
            "the reloaded league saved " + sWhen + " does not save to the same file (" + sSizes + ")");
    fs::remove(first, ec);
}

void CreateLeague(bool bSmall, std::uint64_t seed) {
    const bool bSaved = bench_support::CreateLeagueFromTemplates(bSmall, seed);
    RequireNothingShown("while the league was created and saved");
    SOAK_REQUIRE(bSaved, "the new league could not be saved");
}

// The ratings part of a row: the starters' mean overall by position, then the
// mean current and potential overall of each class year.
void PrintRatings() {
    const auto overall = StartersMeanOverall();
    for (int pos = 1; pos <= 17; ++pos)
        std::printf(" %4.1f", overall[static_cast<std::size_t>(pos)]);
    const ClassYearMeans years = ClassYearOveralls();
    std::printf(" |");
    for (std::size_t y = 1; y <= 4; ++y)
        std::printf(" %4.1f", years.adCurrent[y]);
    std::printf(" |     ");
    for (std::size_t y = 1; y <= 4; ++y)
        std::printf(" %4.1f", years.adFuture[y]);
}

// A league saved earlier (a save folder as the game writes them, at a Training
// Camp), copied into the run's saves folder and loaded in place of a new one:
// the seasons of an old league measured without playing its past again.
void LoadLeague(const fs::path& folder) {
    const std::string sName = folder.filename().string();
    fs::copy(folder, modGameFlows::SavesFolder() / sName, fs::copy_options::recursive);
    SOAK_REQUIRE(modGameFlows::LoadSave(sName) == 1, "the league saved in " + folder.string() + " could not be loaded");
    RequireNothingShown("while loading " + folder.string());
}

int Run(int nSeasons, const std::string& sLeague, std::uint64_t seed) {
    bench_support::BenchFolders folders;
    platform::SetHost(&Host());
    if (sLeague == "default" || sLeague == "small")
        CreateLeague(sLeague == "small", seed);
    else {
        LoadLeague(fs::absolute(sLeague));
        platform::Randomize(seed);
    }
    std::printf("season year   wall_s  cpu_s save_cpu_s games short players most_sch save_MB folder_MB peak_MB |");
    for (int pos = 1; pos <= 17; ++pos) {
        clsPlayer p;
        p.pos = static_cast<std::int16_t>(pos);
        std::printf(" %4s", p.GetPos().c_str());
    }
    std::printf(" |   Fr   So   Jr   Sr | fut: Fr   So   Jr   Sr | pts plays ypp ypr cmp%% to punts pen\n");
    bool bChecked = false;
    // Row 0: the league as created, before a game or a graduation.
    std::printf("%6d %4d %8s %6s %10s %5s %5s %7d %8s %7s %9s %7s |", 0, g_oConfig->iYear, "-", "-", "-", "-", "-",
                g_oPlayers->Count(), "-", "-", "-", "-");
    PrintRatings();
    std::printf("\n");
    const auto simWeek = [&] {
        modSimEngine::SimWeek();
        if (g_oConfig->GetStage() == "Season" && g_oConfig->iWeek == 22) {
            CheckSeason();
            RequireNothingShown("during the season");
            bChecked = true;
        }
    };
    for (int iSeason = 1; iSeason <= nSeasons; ++iSeason) {
        const auto start = std::chrono::steady_clock::now();
        const double dCpuStart = bench_support::CpuSeconds();
        const std::int16_t iYear = g_oConfig->iYear;
        g_games.clear();
        g_asTwice.clear();
        bChecked = false;
        bench_support::ResetPeakResident();
        SOAK_REQUIRE(modWeek::SimSeasons(1, simWeek) == 1,
                "season " + std::to_string(iSeason) + " did not run to the next training camp (" +
                    g_oConfig->GetStage() + " week " + std::to_string(g_oConfig->iWeek) +
                    (Host().asShown.empty() ? "" : "; " + Host().asShown.front()) + ")");
        SOAK_REQUIRE(bChecked, "season " + std::to_string(iSeason) + " passed the end of its postseason unseen");
        RequireNothingShown("during the offseason");
        const double dCpuSaves = bench_support::CpuSeconds();
        SaveAndReload("after season " + std::to_string(iSeason));
        const double dWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double dCpu = bench_support::CpuSeconds() - dCpuStart, dSaveCpu = bench_support::CpuSeconds() - dCpuSaves;
        const fs::path folder = modGameFlows::SavesFolder() / modGameFlows::g_sSaveFolder;
        const auto& f = g_figures;
        const double dTeamGames = f.lTeamGames > 0 ? static_cast<double>(f.lTeamGames) : 1.0;
        const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
        std::printf("%6d %4d %8.1f %6.1f %10.1f %5ld %5d %7d %8d %7.1f %9.1f %7.0f |", iSeason, iYear, dWall, dCpu,
                    dSaveCpu, f.lGames, f.nShort,
                    g_oPlayers->Count(), f.iMostScholarships, fs::file_size(SaveFilePath()) / 1048576.0, FolderBytes(folder) / 1048576.0,
                    bench_support::PeakResidentBytes() / 1048576.0);
        PrintRatings();
        std::printf(" | %.1f %.1f %.2f %.2f %.1f %.2f %.2f %.2f\n", f.lPoints / dTeamGames, f.lPlays / dTeamGames,
                    ratio(f.lYards, f.lPlays), ratio(f.lRushYards, f.lRushes),
                    100.0 * ratio(f.lCompletions, f.lAttempts), f.lTurnovers / dTeamGames, f.lPunts / dTeamGames,
                    f.lPenalties / dTeamGames);
        std::fflush(stdout);
        if (const char* pKeep = std::getenv("SIDELINE_SOAK_KEEP"); pKeep && *pKeep) {
            const fs::path kept = fs::path(pKeep) / ("season" + std::to_string(iSeason));
            fs::remove_all(kept);
            fs::create_directories(kept.parent_path());
            fs::copy(folder, kept, fs::copy_options::recursive);
        }
        if (!f.sShort.empty())
            std::fprintf(stderr, "season %d, short of 12 regular-season games:%s\n", iSeason, f.sShort.c_str());
    }
    if (g_lowestPunterKickoff.lPlayer != 0)
        std::printf("lowest punter kickoff length: %d (player %d)\n", g_lowestPunterKickoff.iLength,
                    g_lowestPunterKickoff.lPlayer);
    platform::SetHost(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const int nSeasons = argc > 1 ? std::stoi(argv[1]) : 1;
        const std::string sLeague = argc > 2 ? argv[2] : "default";
        const std::uint64_t seed = argc > 3 ? std::stoull(argv[3]) : 20240611;
        if (nSeasons < 1 || (sLeague != "default" && sLeague != "small" && !fs::is_directory(sLeague))) {
            std::fprintf(stderr, "usage: sideline_soak [seasons] [default|small|<save folder>] [seed]\n");
            return 2;
        }
        return Run(nSeasons, sLeague, seed);
    } catch (const Broken& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "soak check failed: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "soak run failed: %s\n", e.what());
        return 1;
    }
}
