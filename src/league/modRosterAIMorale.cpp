// Player morale: a level from playing time against expectation and from the
// season's play, a comment drawn among the rules that fit, and team morale as
// the starters-weighted mean.
#include "league/modRosterAI.h"

#include "common/modGlobalFunctions.h"
#include "league/RosterAIBands.h"
#include "common/modRandom.h"
#include "core/clsMorale.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "stats/clsPlayerSeasonStats.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace modRosterAI {

namespace bands {

std::int16_t MoraleLevel(std::int16_t iScore) {
    if (iScore >= 7) return 5;
    if (iScore >= 4) return 4;
    if (iScore == 3) return 3;
    if (iScore == 2) return 2;
    return 1;
}

std::string PositionGroup(const std::string& sPos) {
    if (sPos == "TE" || sPos == "WR" || sPos == "RB")
        return "OFF SKILL";
    if (sPos == "C" || sPos == "QB" || sPos == "FB" || sPos == "OT" || sPos == "OG")
        return "OFF";
    return "DEF";
}

} // namespace bands

using bands::MoraleLevel;
using bands::PositionGroup;

namespace {

bool InSeason() { return modGlobals::g_oConfig->GetStage() == "Season"; }

template <class T>
bool Within(T value, std::int32_t lMin, std::int32_t lMax) {
    return lMin <= value && value <= lMax;
}

// Position codes as the player record keeps them.
namespace morale_pos {
enum : std::int16_t { QB = 1, RB, FB, WR, TE, OT, OG, C, DE, DT, ILB, OLB, CB, FS, SS };
} // namespace morale_pos

// The score of one season line by the player's position code (read as a
// number: a weekly pass scores most rostered players).
std::int16_t ScoreSeasonLine(clsPlayerSeasonStats& s, std::int16_t iPos) {
    namespace P = morale_pos;
    const double g = s.iGames;
    std::int16_t iScore = 0;
    auto first = [&](double dPerGame, double dAbove, double dBelow) {
        iScore = dPerGame > dAbove ? 1 : dPerGame < dBelow ? -1 : 0;
    };
    if (iPos == P::QB) {
        s.LoadQBStats();
        first(static_cast<std::int16_t>(s.iQBPassingTDs - s.iQBPassingInts) / g, 1.0, -1.0);
        const double dYards = s.iQBYardsPassing / g;
        iScore += dYards > 250 ? 1 : dYards < 150 ? -1 : 0;
    } else if (iPos == P::RB) {
        s.LoadRBStats();
        first(s.iRBRushingTDs / g, 0.5, 0.25);
        const double d = s.GetRushYardsPerGame();
        iScore += d > 90 ? 1 : d < 70 ? -1 : 0;
    } else if (iPos == P::WR || iPos == P::TE) {
        s.LoadWRStats();
        first(s.iWRReceivingTDs / g, 0.5, 0.25);
        const double d = s.GetRecYardsPerGame();
        const double dHigh = iPos == P::WR ? 70 : 50, dLow = iPos == P::WR ? 50 : 30;
        iScore += d > dHigh ? 1 : d < dLow ? -1 : 0;
    } else if (iPos == P::OG || iPos == P::OT || iPos == P::C) {
        s.LoadOLStats();
        iScore = static_cast<std::int16_t>(s.iOLRunBlocks + s.iOLPancakes) / g > 3.0 ? 1 : 0;
        if (static_cast<std::int16_t>(s.iOLHoldingCalls + s.iOLFalseStarts + s.iOLSacksAllowed) / g > 2.0)
            --iScore;
    } else if (iPos == P::DT || iPos == P::DE) {
        s.LoadDefStats();
        first((static_cast<std::int16_t>(s.iDefStuffs) + s.iDefSacks + static_cast<std::int16_t>(s.iDefQBHurrys + s.iDefDeflectedPasses)) / g,
              1.0, 0.5);
        if (static_cast<std::int16_t>(s.iDefForcedFumbles + s.iDefInts + s.iDefRecFumbles) / g > 0.2)
            ++iScore;
        const double dTackles = s.GetDefTotalTackles() / g;
        iScore += dTackles > 5.0 ? 1 : dTackles < 2.0 ? -1 : 0;
    } else if (iPos == P::ILB || iPos == P::OLB) {
        s.LoadDefStats();
        const double dPlays = static_cast<std::int16_t>(s.iDefStuffs) + s.iDefSacks +
                              static_cast<std::int16_t>(s.iDefQBHurrys + s.iDefDeflectedPasses + s.iDefForcedFumbles +
                                                        s.iDefInts + s.iDefRecFumbles + s.iDefPassDefenses);
        first(dPlays / g, 1.5, 0.7);
        if (s.GetDefTotalTackles() / g > 5.0)
            ++iScore;
        if (static_cast<std::int16_t>(s.iDefMissedTackles + s.iDefOutofPosition + s.iDefBigPlaysAllowed) / g > 1.0)
            --iScore;
    } else if (iPos == P::CB || iPos == P::FS || iPos == P::SS) {
        s.LoadDefStats();
        first((s.iDefInts + s.iDefSacks + s.iDefPassDefenses) / g, 1.0, 0.5);
        if (s.GetDefTotalTackles() / g > 4.0)
            ++iScore;
        if (static_cast<std::int16_t>(s.iDefMissedTackles + s.iDefOutofPosition + s.iDefBigPlaysAllowed) / g > 1.5)
            --iScore;
    }
    return iScore;
}

std::int16_t PerformanceFrom(clsPlayerSeasonStats& s, const clsPlayer& p) {
    if (!s.FindPlayerRecord(p.Id) || s.iGames == 0)
        return 0;
    return ScoreSeasonLine(s, p.pos);
}

// The season's statistics, opened once for a whole pass over the players and
// read under one savepoint: each lookup on its own would take and give back
// the file's lock, which costs more than the lookup.
struct SeasonLines {
    clsPlayerSeasonStats stats;
    std::optional<platform::Database::Savepoint> read;
    SeasonLines() {
        if (modDatabase::g_dbStats.IsOpen())
            read.emplace(modDatabase::g_dbStats, "morale_pass");
        stats.OpenPlayerRecordset(modGlobals::g_oConfig->iYearStart, 0);
    }
    ~SeasonLines() { stats.CloseRecordset(); }
    void Done() {
        if (read)
            read->Release();
    }
};

// The morale rules a player's new level can draw from, found once for a whole
// pass: by level and position group, each list in the rule list's order (the
// order the draw numbers them in), with the rules no player can fit left out.
class RuleShelves {
public:
    RuleShelves() {
        m_groupOfPos.fill(kUnknown);
        for (const auto& r : *modGlobals::g_oMoraleList) {
            if (r->lMorale < 1 || r->lMorale > 5 || r->lInjured < 0)
                continue; // a level is 1 to 5
            for (std::size_t g = 0; g < kGroups.size(); ++g)
                if (r->sPOS == "-" || r->sPOS == kGroups[g])
                    m_shelves[static_cast<std::size_t>(r->lMorale)][g].push_back(r.get());
        }
    }
    // The rules of a level for a player of the position, whose group is
    // found the first time a player of that position code is met: a pass
    // asks for thousands of players of a few positions.
    const std::vector<const clsMorale*>& For(std::int16_t iLevel, const clsPlayer& p) {
        const bool bKept = p.pos >= 0 && static_cast<std::size_t>(p.pos) < m_groupOfPos.size();
        std::size_t g = bKept ? m_groupOfPos[static_cast<std::size_t>(p.pos)] : kUnknown;
        if (g == kUnknown) {
            g = GroupIndex(PositionGroup(p.GetPos()));
            if (bKept)
                m_groupOfPos[static_cast<std::size_t>(p.pos)] = static_cast<std::uint8_t>(g);
        }
        return g == kNoGroup ? m_none : m_shelves[static_cast<std::size_t>(iLevel)][g];
    }

private:
    // The groups PositionGroup names.
    static constexpr std::array<std::string_view, 3> kGroups = {"OFF SKILL", "OFF", "DEF"};
    static constexpr std::uint8_t kNoGroup = kGroups.size(), kUnknown = 0xff;
    static std::size_t GroupIndex(const std::string& sGroup) {
        for (std::size_t g = 0; g < kGroups.size(); ++g)
            if (sGroup == kGroups[g])
                return g;
        return kNoGroup;
    }
    std::array<std::array<std::vector<const clsMorale*>, 3>, 6> m_shelves;
    std::vector<const clsMorale*> m_none;
    std::array<std::uint8_t, 32> m_groupOfPos; // by position code (codes past it are found each time)
};

// What a pass over the players finds once: whether the stage is the season,
// the rules by level and group, and the starters of the team being walked.
struct MoralePass {
    bool bInSeason = false;
    RuleShelves rules;
    std::int16_t iStartersTeam = 0; // the team whose entries starters holds; 0 none
    StarterEntries starters{};
    std::optional<DepthRanks> ranks; // that team's depth ranks, beside its starters
    std::vector<std::int32_t> candidates; // kept between players: only its size changes
    // The team performance score of the team last asked for: a team's
    // players are walked one after another.
    std::int16_t iScoredTeam = 0;
    std::int16_t iTeamScore = 0;
};

std::int16_t TeamScoreOf(std::int16_t iTeam, MoralePass& pass) {
    if (iTeam != pass.iScoredTeam) {
        pass.iScoredTeam = iTeam;
        pass.iTeamScore = 0;
        if (const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam))
            pass.iTeamScore = GetTeamPerformanceScore(*pTeam->TeamStanding());
    }
    return pass.iTeamScore;
}

std::int16_t StarterRoleOf(const clsPlayer& p, const MoralePass& pass) {
    return pass.iStartersTeam != 0 && p.Team == pass.iStartersTeam ? StarterRoleIn(pass.starters, p.Id)
                                                                   : GetStarterRole(p.Id, p.Team);
}

std::int16_t DepthRankOf(const clsPlayer& p, const MoralePass& pass) {
    return pass.ranks && p.Team == pass.iStartersTeam ? pass.ranks->Of(p) : GetDepthRank(p.Id, p.Team);
}

void UpdateOne(std::int32_t lPlayerId, clsPlayerSeasonStats& lines, MoralePass& pass) {
    const auto p = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!p)
        return;
    if (p->Team <= 0) {
        p->MoraleComment = 0;
        p->Morale = 4;
        return;
    }
    const auto& cfg = *modGlobals::g_oConfig;
    std::int16_t iPlaying = 0, iPlayer = 0, iTeamScore = 0, iScore = 0;
    if (!pass.bInSeason) {
        iScore = p->iTransfer == 1 ? 1 : 3;
    } else {
        iPlaying = GetPlayingTimeScore(*p, StarterRoleOf(*p, pass), DepthRankOf(*p, pass));
        iTeamScore = cfg.iWeek > 2 ? TeamScoreOf(p->Team, pass) : std::int16_t{0};
        iPlayer = cfg.iWeek > 1 ? PerformanceFrom(lines, *p) : std::int16_t{0};
        iScore = static_cast<std::int16_t>(iPlaying + iPlayer + 5);
    }
    const std::int16_t iLevel = MoraleLevel(iScore);
    if (iLevel == p->Morale)
        return;
    const double dCurr = p->GetCurrValue(1), dFuture = p->GetFutureValue(1);
    const clsPlayerAttr& a = p->PlayerAttr();
    // Every fitting rule is a candidate, however many there are.
    std::vector<std::int32_t>& candidates = pass.candidates;
    candidates.clear();
    for (const clsMorale* r : pass.rules.For(iLevel, *p)) {
        if (Within<std::int32_t>(p->iYear, r->lYearMin, r->lYearMax) && Within(dCurr, r->lCurrentOVRMin, r->lCurrentOVRMax) &&
            Within(dFuture, r->lPotentialOVRMin, r->lPotentialOVRMax) &&
            Within<std::int32_t>(iPlaying, r->lPlayingTimeMin, r->lPlayingTimeMax) &&
            Within<std::int32_t>(p->Expectation, r->lExpectationsMin, r->lExpectationsMax) &&
            Within<std::int32_t>(iPlayer, r->lPlayerPerformMin, r->lPlayerPerformMax) &&
            Within<std::int32_t>(iTeamScore, r->lTeamPerformMin, r->lTeamPerformMax) &&
            Within<std::int32_t>(p->PlayWinner, r->lPlayforWinnerMin, r->lPlayforWinnerMax) &&
            Within<std::int32_t>(p->Ego, r->lEgoMin, r->lEgoMax) &&
            Within<std::int32_t>(a.WorkEthic, r->lWorkEthicMin, r->lWorkEthicMax) &&
            Within<std::int32_t>(a.CharacterRisk, r->lCharacterRiskMin, r->lCharacterRiskMax))
            candidates.push_back(r->Id);
    }
    p->MoraleComment = candidates.empty()
                           ? std::int16_t{0}
                           : static_cast<std::int16_t>(candidates[static_cast<std::size_t>(
                                 modRandom::RandomInteger(1, static_cast<std::int32_t>(candidates.size())) - 1)]);
    p->Morale = iLevel;
}

} // namespace

std::int16_t GetPlayingTimeScore(const clsPlayer& p, std::int16_t iRole, std::int16_t iRank) {
    const std::int16_t iBase = iRole == 1 ? 1 : 0;
    if (p.InjuryReport >= 2)
        return iBase;
    const std::int16_t e = p.Expectation;
    if (e == 1) {
        if (iRole == 2) return -1;
        if (iRank == 2) return -2;
        if (iRank > 2) return -3;
        return iBase;
    }
    if (e < 4) {
        if (iRole == 2) return 0;
        if (iRank == 2) return -1;
        if (iRank == 3) return -2;
        if (iRank > 3) return -3;
        return iBase;
    }
    if (iRole == 1) return 2;
    if (e == 4) {
        if (iRank == 4) return -1;
        if (iRank > 4) return -2;
        return 0;
    }
    if (iRole == 2) return 1;
    if (e == 5 && iRank > 4) return -1;
    return 0;
}

std::int16_t GetTeamPerformanceScore(const clsTeamStanding& s) {
    const int iStreak = s.Streak > 1 ? 1 : s.Streak < -1 ? -1 : 0;
    const double w = s.GetOverallWinPercent();
    const int iWins = w > 0.75 ? 2 : w > 0.55 ? 1 : w > 0.45 ? 0 : w > 0.35 ? -1 : -2;
    return static_cast<std::int16_t>(platform::RoundHalfEven((iStreak + iWins) / 1.5));
}

std::int16_t GetPlayerPerformance(std::int32_t lPlayerId) {
    const auto p = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!p)
        return 0;
    SeasonLines lines;
    return PerformanceFrom(lines.stats, *p);
}

void UpdateOnePlayerMorale(std::int32_t lPlayerId) {
    SeasonLines lines;
    MoralePass pass;
    pass.bInSeason = InSeason();
    UpdateOne(lPlayerId, lines.stats, pass);
}

void UpdatePlayerMorale(std::int16_t) {
    SeasonLines lines;
    MoralePass pass;
    pass.bInSeason = InSeason();
    const bool bInSeason = pass.bInSeason;
    // Most rostered players have a line to look up: one read of the table
    // costs far less than a search for each of them. A line's score reads a
    // few columns by the player's position, and only those are read.
    if (bInSeason && modGlobals::g_oConfig->iWeek > 1)
        lines.stats.ReadWholeTableLines({"QBPassingTds", "QBPassingInts", "QBYardsPassing", "RBRushingTDs",
                                         "RBRushingYards", "WRReceivingTDs", "WRYardsReceiving", "OLRunBlocks",
                                         "OLPancakes", "OLHoldingCalls", "OLFalseStarts", "OLSacksAllowed",
                                         "DefStuffs", "DefSacks", "DefQBHurrys", "DefDeflectedPasses",
                                         "DefForcedFumbles", "DefInts", "DefRecFumbles", "DefSoloTackles",
                                         "DefAstTackles", "DefPassDefenses", "DefMissedTackles",
                                         "DefOutofPosition", "DefBigPlaysAllowed"});
    const std::int32_t lTeams = modGlobals::g_oTeams->Count();
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        // Morale changes no chart: the team's starters and depth ranks stand
        // for its whole roster.
        pass.iStartersTeam = pTeam->Id;
        pass.starters = GetStarterEntries(*pTeam);
        pass.ranks.emplace(*pTeam);
        std::int32_t j = 0;
        for (const auto& pEntry : *pTeam->RosterPlayer()) {
            ++j;
            UpdateOne(pEntry->lId, lines.stats, pass);
            modGlobalFunctions::YieldIfInputPending();
            if (j % 7 == 0)
                modGlobalFunctions::ProgressTick(0);
            if (j * 2 == lTeams && modSimEngine::g_iNoProgress == 0)
                platform::Host().ProgressMessage("Updating player morale");
        }
    }
    lines.Done();
    UpdateTeamMorale();
}

void UpdateTeamMorale() {
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        const clsOffDepth& off = *pTeam->OffDepth();
        const StarterEntries starters = GetStarterEntries(*pTeam);
        std::int16_t iSum = 0, iTotal = 0;
        for (const auto& pEntry : *pTeam->RosterPlayer()) {
            const auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId);
            if (!p)
                continue;
            if (StarterRoleIn(starters, p->Id) > 0) {
                const std::int16_t w = off.GetQB(1) == p->Id ? 4 : off.GetRB(1) == p->Id ? 3 : 2;
                iSum = static_cast<std::int16_t>(iSum + p->Morale * w);
                iTotal = static_cast<std::int16_t>(iTotal + w);
            } else if (p->InjuryReport < 5) {
                iSum = static_cast<std::int16_t>(iSum + p->Morale);
                ++iTotal;
            }
        }
        // A team with nobody to weigh keeps the morale it had.
        if (iTotal > 0)
            pTeam->dMorale = static_cast<double>(iSum) / iTotal;
        modGlobalFunctions::ProgressTick(0);
    }
}

} // namespace modRosterAI
