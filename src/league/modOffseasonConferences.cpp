// Promotion and relegation between conferences of neighbouring levels.
#include "common/SortEntry.h"
#include "common/modEmails.h"
#include "league/modLeagueSetup.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"
#include "core/clsConference.h"
#include "core/clsLeague.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <optional>

namespace modOffseason {

namespace {

// One row holds the tests for the boundary between a level and the next one down. Both rank limits
// are strict and apply to the archived CPURank, where a smaller number is the better rank.
// dPrestigeBelow is an extra limit on current prestige that only a team facing relegation has to
// meet.
struct BoundaryLimits {
    int iPromoteBelow, iRelegateAbove;
    double dPrestigeBelow;
};
// The index is the better of the two levels, so entry 0 is a filler that PickConferenceMoves never
// reads. At index 1 a level 2 team needs ranks under 40 to rise, and a level 1 team needs ranks
// over 55 and a prestige under 60 to fall.
constexpr std::array<BoundaryLimits, 4> kLimits{{{0, 0, 0}, {40, 55, 60}, {56, 68, 52}, {75, 80, 47}}};

std::size_t At(std::int16_t iTeam) { return static_cast<std::size_t>(iTeam); }

bool Used(const std::vector<std::int16_t>& aiUsed, std::int32_t lTeam) {
    return lTeam >= 0 && static_cast<std::size_t>(lTeam) < aiUsed.size() && aiUsed[static_cast<std::size_t>(lTeam)] != 0;
}
void Mark(std::vector<std::int16_t>& aiUsed, std::int16_t iTeam, std::int16_t iValue) {
    if (iTeam < 0)
        return;
    if (At(iTeam) >= aiUsed.size())
        aiUsed.resize(At(iTeam) + 1, 0);
    aiUsed[At(iTeam)] = iValue;
}

// The team's score over its N latest archived seasons when every one of them
// passes the test; nothing when one fails or fewer seasons are archived.
template <class Test, class Score>
std::optional<double> HistoryScore(std::int32_t lTeam, int iSeasons, Test test, Score score) {
    const auto rows = modDatabase::g_dbStats.Query("SELECT CPURank FROM TeamHistory WHERE TeamId = ? ORDER BY Season DESC",
                                                   {static_cast<long long>(lTeam)});
    if (static_cast<int>(rows.size()) < iSeasons)
        return std::nullopt;
    double d = 0;
    for (int i = 0; i < iSeasons; ++i) {
        const long long lRank = rows[static_cast<std::size_t>(i)][0].AsLong();
        // One season outside the limit drops the team: ranks 10, 20 and 50 against a limit of 40
        // give nothing, however good the average is.
        if (!test(lRank))
            return std::nullopt;
        d += score(lRank);
    }
    return d;
}

std::int16_t ConferenceLevel(std::int16_t iConf) {
    // The Prestige column of a conference holds its level, and the lower number is the better one:
    // level 1 stands above level 2.
    return static_cast<std::int16_t>(
        modDatabase::g_dbStats.QueryValue("SELECT Prestige FROM Conference WHERE Id = ?", {static_cast<int>(iConf)})
            .AsLong());
}

std::string ConferenceName(std::int16_t iConf) {
    const auto p = modGlobals::g_oConferences->ItemById(iConf);
    return p ? p->GetConfName() : std::string();
}

} // namespace

// Answers -1 for yes and 0 for no. Great Plains goes with both Midwest and West, but those two do
// not go with each other. A region not named here gets 0 even against itself, so only the
// equal-region pass of PickConferenceMoves can match such a team.
std::int16_t RegionsCompatible(const std::string& a, const std::string& b) {
    bool bYes = false;
    if (a == "Atlantic East" || a == "Southeast")
        bYes = b == "Atlantic East" || b == "Southeast";
    else if (a == "Midwest")
        bYes = b == "Midwest" || b == "Great Plains";
    else if (a == "Great Plains")
        bYes = b == "Great Plains" || b == "Midwest" || b == "West";
    else if (a == "West")
        bYes = b == "West" || b == "Great Plains";
    return bYes ? -1 : 0;
}

// Exchanges pair i of the two lists, read from slot 1 up to iCount. With iConfirmed at 0 a
// human-run team is asked first; with any other value the exchange goes ahead. A return inside the
// loop ends the whole call, not just the pair.
void SwapConferenceTeams(std::int16_t iCount, const std::vector<std::int16_t>& aiPromoted,
                         const std::vector<std::int16_t>& aiRelegated, std::int16_t iConfirmed) {
    auto& cfg = *modGlobals::g_oConfig;
    auto& db = modDatabase::g_dbStats;
    const std::string sLeague = modGlobals::g_oLeague->GetLeagueAbbr();
    for (std::int16_t i = 1; i <= iCount; ++i) {
        if (At(i) >= aiPromoted.size() || At(i) >= aiRelegated.size())
            return;
        const auto pUp = modGlobals::g_oTeams->ItemById(aiPromoted[At(i)]);
        const auto pDown = modGlobals::g_oTeams->ItemById(aiRelegated[At(i)]);
        if (!pUp || !pDown)
            return;
        const std::int16_t iHigh = pDown->iConference;
        const std::int16_t iLow = pUp->iConference;
        if (iConfirmed != 0) {
            // An answer to an old question, or a second answer, moves nothing:
            // the teams must still stand where the question found them.
            if (cfg.GetStage() != "Offseason" || ConferenceLevel(iHigh) + 1 != ConferenceLevel(iLow))
                return;
        } else if (pUp->Id == cfg.iTeamSelected || cfg.GetTeamHuman(pUp->Id) > 0) {
            // Nothing moves yet for a team in human hands: the mail carries both team ids, and the
            // exchange itself needs a call with iConfirmed set.
            modEmails::AddEmail(
                sLeague, "Would you like to switch conferences?",
                "I have some great news. It was announced today that we have the opportunity to switch to a better "
                "conference. Would you like to move from the " +
                    ConferenceName(iLow) + " conference to the " + ConferenceName(iHigh) + " conference?\r\n" +
                    "If you accept the move, you will be immediately transfered and " + pDown->GetTeamName() +
                    " will be moved down.",
                cfg.iWeek, cfg.GetStage(), 3, pUp->Id, 1, pDown->Id, 20);
            return;
        }

        // The minimum is taken before the exchange, so the team about to leave counts too. The
        // newcomer gains 5 and is then lifted to one point under that minimum if still lower: with
        // a lowest prestige of 61, a 50 becomes 55 and then 60, while a 58 becomes 63 and stays
        // there.
        double dLowest = 100;
        for (const auto& pTeam : *modGlobals::g_oTeams)
            if (pTeam->iConference == iHigh)
                dLowest = std::min(dLowest, platform::RoundHalfEven(pTeam->dPrestige));
        pUp->dPrestige += 5;
        if (pUp->dPrestige < dLowest - 1)
            pUp->dPrestige = dLowest - 1;
        pDown->dPrestige -= 7;
        std::swap(pUp->iConference, pDown->iConference);
        std::swap(pUp->iDivision, pDown->iDivision);
        for (const auto& pTeam : {pUp, pDown})
            db.Execute("UPDATE Teams SET Conference = ?, Division = ?, RivalWeek = 15 WHERE Id = ?",
                       {static_cast<int>(pTeam->iConference), static_cast<int>(pTeam->iDivision),
                        static_cast<int>(pTeam->Id)});
        for (const auto& pTeam : {pUp, pDown})
            if (const auto rival = db.QueryRow("SELECT Rival FROM Teams WHERE Id = ?", {static_cast<int>(pTeam->Id)}))
                db.Execute("UPDATE Teams SET RivalWeek = 15 WHERE Id = ?", {(*rival)["Rival"]});

        modEmails::AddEmail(sLeague, "Conference movement",
                            "We have important league news. The " + pUp->GetFullTeamName() +
                                " have accepted a move to the " + ConferenceName(pUp->iConference) +
                                " conference. This is a big promotion and should really help the " +
                                pUp->GetTeamName() + " program.\r\n" +
                                "Unfortunately, with this good news comes some disappointing news to another "
                                "program. The " +
                                pDown->GetFullTeamName() + " have been relegated to the " +
                                ConferenceName(pDown->iConference) + " conference.",
                            cfg.iWeek == 1 || cfg.iWeek == 2 ? cfg.iWeek : std::int16_t{1}, "Offseason", 3, 0, 1, 0,
                            0);
    }
    // A confirmed move does not come through MoveConferenceTeams, which reloads once after all
    // levels, so this call has to refresh the conferences itself.
    if (iConfirmed != 0)
        modLeagueSetup::LoadConferences();
}

// Finds up to two pairs for the boundary between iLevel and iLevel + 1. aiUsed is shared by all
// boundaries, so a team picked at one is not picked again at the next. An iMovement outside 1 to 3
// means no movement at all.
void PickConferenceMoves(std::int16_t iLevel, std::vector<std::int16_t>& aiUsed) {
    const std::int16_t iMovement = modGlobals::g_oConfig->iConfMovement;
    if (iLevel < 1 || iLevel > 3 || iMovement < 1 || iMovement > 3)
        return;
    const int iSeasons = iMovement == 1 ? 4 : iMovement == 2 ? 3 : 2;
    const auto& lim = kLimits[At(iLevel)];
    auto& db = modDatabase::g_dbStats;

    // Slot 0 is a placeholder: entries count from 1, and the number of candidates is size() - 1.
    std::vector<SortEntry> up(1);
    for (const auto& row : db.Query("SELECT Teams.Id FROM Teams, Conference WHERE Conference.Prestige = ? AND "
                                    "Conference.Id = Teams.Conference AND Teams.Id <> Conference.IndepRule",
                                    {static_cast<int>(iLevel + 1)})) {
        const long long lTeam = row[0].AsLong();
        // Subtracting from 150 turns good ranks into high scores: 10, 20 and 30 give 140 + 130 +
        // 120 = 390.
        if (!Used(aiUsed, static_cast<std::int32_t>(lTeam)))
            if (const auto d = HistoryScore(
                    static_cast<std::int32_t>(lTeam), iSeasons, [&](long long r) { return r < lim.iPromoteBelow; },
                    [](long long r) { return 150.0 - static_cast<double>(r); }))
                up.push_back({static_cast<std::int32_t>(lTeam), *d});
        platform::Host().DoEvents();
    }
    const auto nUp = static_cast<std::int16_t>(up.size() - 1);
    if (nUp == 0)
        return;
    if (nUp > 1)
        modRosterAI::SortIdsByScore(up, nUp, 0);

    // With setting 1 a roll above 85 brings two moves, 51 to 85 one, and 50 or less none; the
    // other settings use 75 and 45. The number of candidates caps the result, so a roll of 90 with
    // a single candidate gives one move.
    const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
    const int iTwo = iMovement == 1 ? 85 : 75, iOne = iMovement == 1 ? 50 : 45;
    int iMoves = lRoll > iTwo ? 2 : lRoll > iOne ? 1 : 0;
    iMoves = std::min<int>(iMoves, nUp);
    if (iMoves == 0)
        return;
    std::vector<std::int16_t> aiUp(3, 0), aiDown(3, 0);
    int iTaken = 0;
    for (std::int16_t i = 1; i <= nUp && iTaken < iMoves; ++i) {
        const std::int32_t lId = up[At(i)].lId;
        if (lId <= 0 || (iTaken == 1 && lId == aiUp[1]))
            continue;
        aiUp[At(static_cast<std::int16_t>(++iTaken))] = static_cast<std::int16_t>(lId);
    }

    std::vector<SortEntry> down(1);
    for (const auto& row : db.Query("SELECT Teams.Id FROM Teams, Conference WHERE Conference.Prestige = ? AND "
                                    "Conference.Id = Teams.Conference",
                                    {static_cast<int>(iLevel)})) {
        const auto lTeam = static_cast<std::int32_t>(row[0].AsLong());
        const auto pTeam = modGlobals::g_oTeams->ItemById(lTeam);
        // Weak ranks alone do not relegate a team; its present prestige must be low as well. The
        // plain rank sum is the score here, so the worst record scores highest.
        if (pTeam && !Used(aiUsed, lTeam) && pTeam->dPrestige < lim.dPrestigeBelow)
            if (const auto d = HistoryScore(
                    lTeam, iSeasons, [&](long long r) { return r > lim.iRelegateAbove; },
                    [](long long r) { return static_cast<double>(r); }))
                down.push_back({lTeam, *d});
        platform::Host().DoEvents();
    }
    const auto nDown = static_cast<std::int16_t>(down.size() - 1);
    if (nDown == 0)
        return;
    if (nDown > 1)
        modRosterAI::SortIdsByScore(down, nDown, 0);

    const auto Region = [](std::int32_t lTeam) {
        const auto p = modGlobals::g_oTeams->ItemById(lTeam);
        return p ? p->GetRegion() : std::string();
    };
    for (int j = 1; j <= iMoves; ++j) {
        if (aiUp[At(static_cast<std::int16_t>(j))] <= 0)
            continue;
        const std::string sRegion = Region(aiUp[static_cast<std::size_t>(j)]);
        std::int32_t lPick = 0;
        // The first pass searches the whole list for an equal region, and only if it finds nobody
        // does the second accept a compatible one. A partner from the same region thus wins over
        // one placed earlier in the list.
        for (int pass = 0; pass < 2 && lPick == 0; ++pass)
            for (std::int16_t i = 1; i <= nDown; ++i) {
                const std::int32_t lId = down[At(i)].lId;
                if (lId <= 0 || Used(aiUsed, lId))
                    continue;
                const std::string sOther = Region(lId);
                if (pass == 0 ? sOther == sRegion : RegionsCompatible(sOther, sRegion) == -1) {
                    lPick = lId;
                    break;
                }
            }
        if (lPick > 0) {
            aiDown[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(lPick);
            // Marked at once, or the second promoted team could be given the same partner.
            Mark(aiUsed, static_cast<std::int16_t>(lPick), 1);
        }
    }
    const auto Complete = [&](std::size_t j) { return aiUp[j] > 0 && aiDown[j] > 0; };
    const auto Settle = [&](std::size_t j) {
        // A pair stands only when both halves exist. Otherwise both slots are emptied, and a team
        // that found no partner stays open to the next boundary.
        if (Complete(j)) {
            Mark(aiUsed, aiUp[j], 1);
            Mark(aiUsed, aiDown[j], 1);
        } else {
            Mark(aiUsed, aiUp[j], 0);
            Mark(aiUsed, aiDown[j], 0);
            aiUp[j] = aiDown[j] = 0;
        }
    };
    if (iMoves == 2) {
        // Slot 2 is settled first because the branch for a failed slot 1 relies on iMoves still
        // being 2 only when slot 2 holds a complete pair.
        Settle(2);
        if (!Complete(2))
            iMoves = 1;
    }
    Settle(1);
    if (!Complete(1)) {
        if (iMoves == 2) {
            // SwapConferenceTeams counts from slot 1, so a surviving second pair has to move down
            // into it.
            aiUp[1] = aiUp[2];
            aiDown[1] = aiDown[2];
            aiUp[2] = aiDown[2] = 0;
            iMoves = 1;
        } else {
            return;
        }
    }
    SwapConferenceTeams(static_cast<std::int16_t>(iMoves), aiUp, aiDown, 0);
}

void MoveConferenceTeams() {
    std::vector<std::int16_t> aiUsed(301, 0);
    platform::Database::Transaction tx(modDatabase::g_dbStats);
    // The exchanges of one level are written before the next level is queried, so its queries see
    // the new conferences. The marks in aiUsed keep those teams, and those still waiting for an
    // answer, out of the later boundaries.
    for (std::int16_t iLevel = 1; iLevel <= 3; ++iLevel)
        PickConferenceMoves(iLevel, aiUsed);
    tx.Commit();
    modLeagueSetup::LoadConferences();
}

} // namespace modOffseason
