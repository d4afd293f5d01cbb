// The in-season development pass over the league, what each pass changed, and
// the season performance that feeds the coaching factor.
#include "league/modPlayerDev.h"

#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/modCreateTeam.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "stats/clsPlayerSeasonStats.h"

#include <array>
#include <limits>
#include <optional>
#include <span>

namespace modPlayerDev {

namespace {

// --- Tracked ratings ----------------------------------------------------------

// When a rating is tracked for a player.
enum class eTrack { Always, QB, Pos1to5, Pos2to5, Pos2to8, Pos5to8, Pos9to12, Pos9to15, Snapper, Kicker, Returner };

struct TrackedRating {
    eDevSlot eSlot;
    std::int16_t clsPlayerAttr::*pAttr;
    std::int16_t clsPlayerSkills::*pSkill;
    eTrack eWhen;
};

// Both routines walk the 34 ratings in this order; weight is neither attribute nor skill.
constexpr std::array<TrackedRating, 34> kTracked = {{
    {eDevSlot::Aggressiveness, &clsPlayerAttr::Aggressiveness, nullptr, eTrack::Always},
    {eDevSlot::Discipline, &clsPlayerAttr::Discipline, nullptr, eTrack::Always},
    {eDevSlot::Intelligence, &clsPlayerAttr::Intelligence, nullptr, eTrack::Always},
    {eDevSlot::WorkEthic, &clsPlayerAttr::WorkEthic, nullptr, eTrack::Always},
    {eDevSlot::Instincts, &clsPlayerAttr::Instincts, nullptr, eTrack::Always},
    {eDevSlot::Maturity, &clsPlayerAttr::Maturity, nullptr, eTrack::Always},
    {eDevSlot::Strength, &clsPlayerAttr::Strength, nullptr, eTrack::Always},
    {eDevSlot::Speed, &clsPlayerAttr::Speed, nullptr, eTrack::Always},
    {eDevSlot::Agility, &clsPlayerAttr::Agility, nullptr, eTrack::Always},
    {eDevSlot::Acceleration, &clsPlayerAttr::Acceleration, nullptr, eTrack::Always},
    {eDevSlot::Jumping, &clsPlayerAttr::Jumping, nullptr, eTrack::Always},
    {eDevSlot::Endurance, &clsPlayerAttr::Endurance, nullptr, eTrack::Always},
    {eDevSlot::Durability, &clsPlayerAttr::Durability, nullptr, eTrack::Always},
    {eDevSlot::ArmStrength, &clsPlayerAttr::ArmStrength, nullptr, eTrack::Always},
    {eDevSlot::Hands, nullptr, &clsPlayerSkills::Hands, eTrack::Always},
    {eDevSlot::PassAccuracy, nullptr, &clsPlayerSkills::PassAccuracy, eTrack::QB},
    {eDevSlot::PassTouch, nullptr, &clsPlayerSkills::PassTouch, eTrack::QB},
    {eDevSlot::Running, nullptr, &clsPlayerSkills::Running, eTrack::Pos1to5},
    {eDevSlot::RouteRunning, nullptr, &clsPlayerSkills::RouteRunning, eTrack::Pos2to5},
    {eDevSlot::RunBlock, nullptr, &clsPlayerSkills::RunBlock, eTrack::Pos2to8},
    {eDevSlot::PassBlock, nullptr, &clsPlayerSkills::PassBlock, eTrack::Pos5to8},
    {eDevSlot::PassRush, nullptr, &clsPlayerSkills::PassRush, eTrack::Pos9to12},
    {eDevSlot::PointOfAttack, nullptr, &clsPlayerSkills::PointOfAttack, eTrack::Pos9to12},
    {eDevSlot::Tackling, nullptr, &clsPlayerSkills::Tackling, eTrack::Pos9to15},
    {eDevSlot::Coverage, nullptr, &clsPlayerSkills::Coverage, eTrack::Pos9to15},
    {eDevSlot::LongSnapping, nullptr, &clsPlayerSkills::LongSnapping, eTrack::Snapper},
    {eDevSlot::PuntAccuracy, nullptr, &clsPlayerSkills::PuntAccuracy, eTrack::Kicker},
    {eDevSlot::PuntLength, nullptr, &clsPlayerSkills::PuntLength, eTrack::Kicker},
    {eDevSlot::KickAccuracy, nullptr, &clsPlayerSkills::KickAccuracy, eTrack::Kicker},
    {eDevSlot::KickStrength, nullptr, &clsPlayerSkills::KickStrength, eTrack::Kicker},
    {eDevSlot::KickoffLength, nullptr, &clsPlayerSkills::KickoffLength, eTrack::Kicker},
    {eDevSlot::PuntReturn, nullptr, &clsPlayerSkills::PuntReturn, eTrack::Returner},
    {eDevSlot::KickReturn, nullptr, &clsPlayerSkills::KickReturn, eTrack::Returner},
    {eDevSlot::Weight, nullptr, nullptr, eTrack::Always},
}};

std::int16_t CurrentValue(const clsPlayer& oPlayer, const TrackedRating& r) {
    if (r.pAttr) return oPlayer.PlayerAttr().*r.pAttr;
    if (r.pSkill) return oPlayer.PlayerSkills().*r.pSkill;
    return oPlayer.Weight;
}

bool IsTracked(const clsPlayer& oPlayer, const TrackedRating& r) {
    const std::int16_t p = oPlayer.pos;
    switch (r.eWhen) {
    case eTrack::Always: return true;
    case eTrack::QB: return p == 1;
    case eTrack::Pos1to5: return p >= 1 && p <= 5;
    case eTrack::Pos2to5: return p >= 2 && p <= 5;
    case eTrack::Pos2to8: return p >= 2 && p <= 8;
    case eTrack::Pos5to8: return p >= 5 && p <= 8;
    case eTrack::Pos9to12: return p >= 9 && p <= 12;
    case eTrack::Pos9to15: return p >= 9 && p <= 15;
    case eTrack::Snapper: return p == 5 || p == 7 || p == 8; // a tackle never snaps
    case eTrack::Kicker: return p == 16 || p == 17;
    case eTrack::Returner: return CurrentValue(oPlayer, r) > 10;
    }
    return false;
}

// --- Season performance -------------------------------------------------------

constexpr double kNone = std::numeric_limits<double>::infinity();

// One test of a level: the statistic must be strictly above the threshold,
// divided by d when bScaled.
struct Threshold {
    double dValue = kNone;
    bool bScaled = false;
};
struct Level {
    std::array<Threshold, 3> tests; // the group's statistics in order, then starts
    std::int16_t iLow, iHigh;       // the score band
};
struct Group {
    std::array<Level, 6> levels;  // levels 1 .. n - 1 have tests; level n is the rest
    std::int16_t iLevels;         // n
};

constexpr Threshold S(double d) { return {d, true}; }  // scaled by d
constexpr Threshold U(double d) { return {d, false}; } // as it stands
constexpr Threshold X{};                               // no test

// QB: passing yards, rushing yards, starts.
constexpr Group kQB = {{{{{S(2000), S(600), U(9)}, 80, 100},
                         {{S(1600), S(450), U(7)}, 70, 90},
                         {{S(1200), S(300), U(5)}, 55, 75},
                         {{S(700), S(150), U(3)}, 40, 70},
                         {{S(300), S(70), U(0)}, 25, 60},
                         {{X, X, X}, 20, 50}}},
                       6};
// RB (and FB): yards from scrimmage, -, starts.
constexpr Group kRB = {{{{{S(800), X, U(9)}, 80, 100},
                         {{S(600), X, U(7)}, 70, 90},
                         {{S(500), X, U(5)}, 55, 80},
                         {{S(300), X, U(3)}, 45, 70},
                         {{S(100), X, U(0)}, 30, 60},
                         {{X, X, X}, 20, 50}}},
                       6};
// WR: yards from scrimmage, -, starts.
constexpr Group kWR = {{{{{S(600), X, U(9)}, 80, 100},
                         {{S(400), X, U(7)}, 70, 90},
                         {{S(300), X, U(5)}, 55, 80},
                         {{S(200), X, U(3)}, 45, 70},
                         {{S(80), X, U(0)}, 30, 60},
                         {{X, X, X}, 20, 50}}},
                       6};
// TE: run blocks, receiving yards, starts.
constexpr Group kTE = {{{{{S(12), S(350), U(9)}, 80, 100},
                         {{S(9), S(280), U(6)}, 70, 90},
                         {{S(5), S(150), U(3)}, 55, 80},
                         {{U(0), S(50), U(0)}, 45, 70},
                         {{X, X, X}, 20, 50}}},
                       5};
// Offensive line: -, -, starts.
constexpr Group kOL = {{{{{X, X, S(9)}, 80, 100},
                         {{X, X, S(6)}, 70, 90},
                         {{X, X, S(3)}, 55, 80},
                         {{X, X, U(0)}, 50, 70},
                         {{X, X, X}, 25, 50}}},
                       5};
// Front seven: sacks, total tackles, starts.
constexpr Group kFront = {{{{{S(7), S(55), U(9)}, 80, 100},
                            {{S(5), S(35), U(6)}, 70, 90},
                            {{S(3), S(25), U(3)}, 55, 80},
                            {{U(0), S(10), U(0)}, 50, 70},
                            {{X, X, X}, 25, 50}}},
                          5};
// Defensive backs: pass defenses, interceptions, starts.
constexpr Group kDB = {{{{{S(10), S(4), U(9)}, 80, 100},
                         {{S(7), S(3), U(6)}, 70, 90},
                         {{S(5), S(2), U(3)}, 55, 80},
                         {{U(0), U(0), U(0)}, 50, 70},
                         {{X, X, X}, 20, 50}}},
                       5};
// Kickers and punters: -, -, starts.
constexpr Group kKick = {{{{{X, X, S(9)}, 80, 100},
                           {{X, X, S(6)}, 70, 90},
                           {{X, X, S(3)}, 60, 80},
                           {{X, X, U(0)}, 55, 70},
                           {{X, X, X}, 20, 50}}},
                         5};

// The group of a position text and the statistics its tests read. A fullback
// belongs to none: he scores 0 and keeps the level he had.
const Group* GroupOf(const std::string& sPos, const clsPlayerSeasonStats& s, std::array<double, 3>& stats) {
    const double dStarts = s.iGameStart;
    if (sPos == "QB") {
        stats = {static_cast<double>(s.iQBYardsPassing), static_cast<double>(s.iRBRushingYards), dStarts};
        return &kQB;
    }
    if (sPos == "RB" || sPos == "WR") {
        stats = {static_cast<double>(s.iRBRushingYards) + s.iWRYardsReceiving, 0, dStarts};
        return sPos == "WR" ? &kWR : &kRB;
    }
    if (sPos == "TE") {
        stats = {static_cast<double>(s.iOLRunBlocks), static_cast<double>(s.iWRYardsReceiving), dStarts};
        return &kTE;
    }
    if (sPos == "OT" || sPos == "OG" || sPos == "C") {
        stats = {0, 0, dStarts};
        return &kOL;
    }
    if (sPos == "DT" || sPos == "DE" || sPos == "OLB" || sPos == "ILB") {
        stats = {s.iDefSacks, s.GetDefTotalTackles(), dStarts};
        return &kFront;
    }
    if (sPos == "FS" || sPos == "CB" || sPos == "SS") {
        stats = {static_cast<double>(s.iDefPassDefenses), static_cast<double>(s.iDefInts), dStarts};
        return &kDB;
    }
    if (sPos == "K" || sPos == "P") {
        stats = {0, 0, dStarts};
        return &kKick;
    }
    return nullptr;
}

std::int16_t Score(const Level& level) {
    return static_cast<std::int16_t>(modRandom::RandomInteger(level.iLow, level.iHigh));
}

} // namespace

std::int16_t GetRatingChange(std::int16_t iNew, std::int16_t iOld) {
    return iOld == 0 ? std::int16_t{0} : static_cast<std::int16_t>(iNew - iOld);
}

void SaveDevBaseline(clsPlayer& oPlayer) {
    for (const TrackedRating& r : kTracked)
        oPlayer.SetDevValue(IsTracked(oPlayer, r) ? CurrentValue(oPlayer, r) : std::int16_t{0}, r.eSlot);
}

void SaveDevBaseline(std::int32_t lPlayerId) {
    if (const auto p = modGlobals::g_oPlayers->ItemById(lPlayerId))
        SaveDevBaseline(*p);
}

void RecordDevChanges(clsPlayer& oPlayer) {
    for (const TrackedRating& r : kTracked) {
        const std::int16_t iChange =
            IsTracked(oPlayer, r) ? GetRatingChange(CurrentValue(oPlayer, r), oPlayer.GetDevValue(r.eSlot)) : std::int16_t{0};
        oPlayer.SetDevValue(iChange, r.eSlot);
    }
}

void RecordDevChanges(std::int32_t lPlayerId) {
    if (const auto p = modGlobals::g_oPlayers->ItemById(lPlayerId))
        RecordDevChanges(*p);
}

std::int16_t GetSeasonPerformance(std::int32_t lPlayerId, const std::string& sPos, clsPlayerSeasonStats& oStats,
                                  std::int16_t& iLevel, std::int16_t iGames) {
    // Twelve less the games played: after ten games half the full-season
    // thresholds apply, after eleven (or none asked) all of them.
    const double d = iGames >= 1 && iGames <= 11 ? 12 - iGames : 1;
    if (!oStats.FindPlayerRecord(lPlayerId) || oStats.iGames == 0) {
        iLevel = 6;
        return static_cast<std::int16_t>(modRandom::RandomInteger(20, 50));
    }
    oStats.LoadAllStats();
    std::array<double, 3> stats{};
    const Group* pGroup = GroupOf(sPos, oStats, stats);
    if (!pGroup)
        return 0;
    for (std::int16_t n = 1; n < pGroup->iLevels; ++n) {
        const Level& level = pGroup->levels[static_cast<std::size_t>(n - 1)];
        for (std::size_t k = 0; k < 3; ++k) {
            const Threshold& t = level.tests[k];
            if (t.dValue != kNone && stats[k] > (t.bScaled ? t.dValue / d : t.dValue)) {
                iLevel = n;
                return Score(level);
            }
        }
    }
    iLevel = pGroup->iLevels;
    return Score(pGroup->levels[static_cast<std::size_t>(pGroup->iLevels - 1)]);
}

void ReadSeasonLines(clsPlayerSeasonStats& oStats) {
    // Nearly every player is looked up, and a season table is ninety columns
    // wide: only the columns GroupOf grades by, every position's, are read.
    oStats.ReadWholeTableLines({"QBYardsPassing", "RBRushingYards", "WRYardsReceiving", "OLRunBlocks", "DefSacks",
                                "DefSoloTackles", "DefAstTackles", "DefPassDefenses", "DefInts"});
}

void DevelopPlayers(std::int16_t iMode) {
    const eDevMode eMode = iMode == 1 ? eDevMode::Full : eDevMode::InSeason;
    // The season's lines are read under one savepoint for the whole pass: each
    // lookup on its own would take and give back the file's lock.
    std::optional<platform::Database::Savepoint> read;
    if (modDatabase::g_dbStats.IsOpen())
        read.emplace(modDatabase::g_dbStats, "develop_pass");
    clsPlayerSeasonStats oStats;
    oStats.OpenPlayerRecordset(modGlobals::g_oConfig->iYearStart, 0);
    ReadSeasonLines(oStats);
    const auto& players = *modGlobals::g_oPlayers;
    const std::int32_t lCount = players.Count();
    for (std::int32_t i = 1; i <= lCount; ++i) {
        // The pass walks every player the league has ever had: a graduate, or
        // a player without a team, is passed over without a shared copy of him.
        const clsPlayer* pSeen = i <= players.Count() ? players.begin()[i - 1].get() : nullptr;
        if (!pSeen || pSeen->iYear == 10 || pSeen->Team <= 0)
            continue;
        const auto pPlayer = players.Item(i);
        const auto pTeam = modGlobals::g_oTeams->ItemById(pPlayer->Team);
        if (!pTeam)
            continue; // a team that no longer exists develops nobody
        clsPlayer& p = *pPlayer;
        modGlobalFunctions::ProgressTick(1);
        const std::int16_t iDev = pTeam->GetTeamDev(p.GetPos());
        std::int16_t iLevel = 0;
        const std::int16_t iScore = GetSeasonPerformance(p.Id, p.GetPos(), oStats, iLevel, pTeam->TeamStats()->Games);
        std::int16_t iFactor = platform::CInt(0.25 * iDev + 0.75 * iScore);
        // Back from the practice squad or injured reserve; a player serving an
        // academic suspension sits until the next term update reinstates him.
        if (p.iRedshirt != 1 && p.iTransfer != 2 && p.iSuspend != 1)
            p.Active = 1;
        iFactor = static_cast<std::int16_t>(iFactor + modRandom::RandomInteger(5, 10));
        SaveDevBaseline(p);
        DevelopPlayer(p, *pTeam, iFactor, eMode, modGlobals::g_oConfig->GetTeamHuman(p.Team) != 0);
        platform::Host().DoEvents();
        RecordDevChanges(p);
        modCreateTeam::SetPlayerExpectation(p.Id);
    }
    oStats.CloseRecordset();
    if (read)
        read->Release();
}

} // namespace modPlayerDev
