// The staff's Training Camp advice to a human coach: how likely each of his
// freshmen and sophomores is to ask for a transfer after the season.
#include "league/ModPlayerTransfer.h"

#include "common/SortEntry.h"
#include "common/modEmails.h"
#include "league/modRosterAI.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/TextCodec.h"

#include <array>
#include <vector>

namespace ModPlayerTransfer {

namespace {

constexpr const char* kRiskCrLf = "\r\n";
constexpr std::size_t kMostReported = 100;
constexpr std::size_t kLineWidth = 30;

constexpr const char* kIntro =
    "Below you will see a list of underclassmen with the chance they will transfer next season if everything is "
    "equal."
    "This is just a guideline and things could change throughout the season, but you should keep this "
    "advice in mind when setting playing time and redshirt status for the following players:";
constexpr const char* kNoRisk = "We feel that you have no significant transfer risks for this season. Feel free to set "
                                "the depth chart "
                                "and redshirts as you see fit.";

// Rows by risk score (above 215, above 205, above 197, above 175, the rest),
// columns by mood (above 75, above 60, the rest).
constexpr std::array<std::array<std::int16_t, 3>, 5> kLevels{{{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6}, {6, 6, 6}}};
// Index 0 stays empty so that a level from 1 to 6 is its own index.
constexpr std::array<const char*, 7> kWords{"", "Very High", "High", "Average", "Below Averag", "Low", "Very Low"};

std::string RiskLine(const clsPlayer& p, std::int16_t iLevel) {
    const std::string sName = p.GetFullName();
    std::string s = p.GetPos() + " " + sName;
    // Widths count characters, so a name with an accent keeps the column.
    if (const std::size_t nChars = platform::CharacterCount(s); nChars < kLineWidth)
        s += std::string(kLineWidth - nChars, ' ') + "- ";
    else
        s = p.GetPos() + " " + platform::LeftCharacters(sName, 25) + " - ";
    return s + RiskWord(iLevel) + kRiskCrLf;
}

} // namespace

double RiskScore(const clsPlayer& p) {
    // With FutureOverall 72, CurrOverall 60 and Ego 50 this gives 40 + 120 + 50 = 210.
    double dScore = p.FutureOverall / 1.8 + 2 * p.CurrOverall + p.Ego;
    // A player not yet good enough is marked down. CurrOverall 44 with FutureOverall 54 and Ego 60
    // gives 178, which becomes 151.3 and drops from the fourth row of the level table to the last.
    if (!(p.CurrOverall > 45) && !(p.CurrOverall > 42 && p.FutureOverall > 58)) dScore *= 0.85;
    return dScore;
}

// The edges are strict: a score of exactly 205 belongs to the row above 197. A score of 210 with a
// mood of 70 meets the second row and second column, level 3. A higher mood means a higher risk.
std::int16_t RiskLevel(double dScore, double dMood) {
    const std::size_t iRow = dScore > 215 ? 0 : dScore > 205 ? 1 : dScore > 197 ? 2 : dScore > 175 ? 3 : 4;
    const std::size_t iCol = dMood > 75 ? 0 : dMood > 60 ? 1 : 2;
    return kLevels[iRow][iCol];
}

std::string RiskWord(std::int16_t iLevel) {
    return iLevel >= 1 && iLevel <= 6 ? kWords[static_cast<std::size_t>(iLevel)] : "";
}

void ReportTransferRisks(std::int16_t iTeamPosition) {
    const auto pTeam = modGlobals::g_oTeams->Item(iTeamPosition);
    const auto& cfg = *modGlobals::g_oConfig;
    if (!pTeam || cfg.GetTeamHuman(pTeam->Id) == 0) return;

    // This text stands when the team's prestige is 45 or less, or when no player qualifies.
    std::string sMessage = kNoRisk;
    if (pTeam->dPrestige > 45) {
        std::vector<SortEntry> players(1);
        for (const auto& pEntry : *pTeam->RosterPlayer()) {
            // The size includes the filler at index 0, so the loop stops with 100 players. The cut
            // follows roster order, since sorting comes later.
            if (players.size() > kMostReported) break;
            const auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId);
            // Players on the market or moved in any year are left out. The score is 0 because the
            // list is sorted by position.
            if (p && p->iTransfer == NotListed && (p->iYear == 1 || p->iYear == 2)) players.push_back({p->Id, 0});
        }
        const auto n = static_cast<std::int16_t>(players.size() - 1);
        if (n > 1) modRosterAI::SortPlayersByPosition(players, n);
        if (n > 0) {
            sMessage = std::string(kIntro) + kRiskCrLf + kRiskCrLf;
            for (std::int16_t i = 1; i <= n; ++i) {
                const auto p = modGlobals::g_oPlayers->ItemById(players[static_cast<std::size_t>(i)].lId);
                // Ego counts here as well as in the score. Dividing by 2.0 keeps the half: 76 and
                // 75 give 75.5, which is still above the 75 edge.
                const double dMood = (p->PlayingTime + p->Ego) / 2.0;
                sMessage += RiskLine(*p, RiskLevel(RiskScore(*p), dMood));
            }
        }
    }
    modEmails::AddEmail("Staff", "Potential Transfer risks", sMessage, cfg.iWeek, cfg.GetStage(), 1, pTeam->Id, 1, 0,
                        0);
}

} // namespace ModPlayerTransfer
