/*
 * Turns one of two polls into text: a grid of cells and two comma-separated lists, built from the
 * global teams, rankings, schedule and settings. Load writes the header row and picks the media
 * poll, ChoosePoll switches between the polls, and both end in LoadPoll, which rewrites the rest.
 * LoadPoll walks the places of the poll in order and asks LastResult and NextGame for the two game
 * columns. Those search the weeks backwards and forwards from a common week number and tag
 * opponents with their rank in the poll chosen by iPollType, so that field must be set before
 * anything is filled.
 */
#include "season/clsPollsModel.h"

#include "common/modGlobalFunctions.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"
#include "season/clsRankingList.h"

#include <algorithm>

namespace {

// A team name for a narrow column: the abbreviation when the name is longer than 19.
std::string PollShortName(const clsTeam& team) {
    return platform::CharacterCount(team.GetTeamName()) > 19 ? team.GetTeamAbbr() : team.GetTeamName();
}

// Null when the team has no game that week or the week's list does not know the number. The
// pointer is not an owner: use it at once, while the week's list still holds the game.
const clsSchedule* GameOf(const clsTeam& team, std::int16_t iWeek) {
    const std::int32_t lGame = team.GetGame(iWeek);
    if (lGame <= 0)
        return nullptr;
    return modGlobals::g_oWeekSchedule[iWeek].ItemById(lGame).get();
}

std::string Votes(double d) { return platform::FormatNumber(platform::RoundHalfEven(d), 0); }

} // namespace

void clsPollsModel::Load() {
    // While this is 0, ChoosePoll returns at once, so a chooser event raised during loading cannot
    // start a second fill.
    modGlobals::g_iReady = 0;
    modGlobals::g_iScreen = 22;
    cells[Num][0] = '#';
    cells[Name][0] = " Team";
    cells[Conf][0] = "Conf";
    cells[Record][0] = "Record";
    cells[Points][0] = "Points";
    cells[Top25][0] = "Top 25";
    cells[SOS][0] = "SOS";
    cells[Prev][0] = "Prev";
    cells[Last][0] = "Last";
    cells[Next][0] = "Next";
    iPollType = 1;
    LoadPoll();
    modGlobals::g_iReady = 1;
}

void clsPollsModel::ChoosePoll(const std::string& sText) {
    if (modGlobals::g_iReady == 0)
        return;
    if (sText == kMedia)
        iPollType = 1;
    else if (sText == kCoaches)
        iPollType = 2;
    // Text that matches neither constant still refills the table, for the poll already set.
    LoadPoll();
}

// Rank in the poll being shown, not a fixed one. A team without a ranking record gives 0, which
// RankedName treats as unranked.
std::int16_t clsPollsModel::RankIn(std::int16_t iTeam) const {
    const auto pRank = modGlobals::g_oRankings->ItemById(iTeam);
    if (!pRank)
        return 0;
    return iPollType == 1 ? pRank->MediaPollRank : pRank->CoachPollRank;
}

// " #7 Name" for a ranked opponent, " Name" otherwise.
std::string clsPollsModel::RankedName(std::int16_t iOpponent) const {
    const auto pOpp = modGlobals::g_oTeams->ItemById(iOpponent);
    const std::int16_t iRank = RankIn(iOpponent);
    std::string s;
    if (iRank > 0 && iRank < 26)
        s = " #" + std::to_string(iRank);
    return s + " " + (pOpp ? pOpp->GetTeamName() : std::string());
}

std::string clsPollsModel::LastResult(std::int16_t iTeam, std::int16_t W) const {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return " -";
    // Starts at the week before W, at most 21. With W 1 the loop does not run and the result is "
    // -".
    for (std::int16_t w = static_cast<std::int16_t>(std::min<int>(W - 1, 21)); w >= 1; --w) {
        // Up to week 15 an empty week is the answer itself. Later empty weeks are passed over:
        // with W 19 and no games in weeks 18 to 16, the search reaches week 15.
        if (pTeam->GetGame(w) == 0 && w < 16)
            return "OPEN";
        const clsSchedule* pGame = GameOf(*pTeam, w);
        if (!pGame || pGame->lPOG == 0)
            continue;
        const bool bAway = pGame->AwayId == iTeam;
        // The team's own points come first, whether home or away. RankedName brings its own
        // leading space, so an away win reads "W, 28-14 at #3 Name".
        const int iFor = bAway ? pGame->GetTotalAwayScore() : pGame->GetTotalHomeScore();
        const int iAgainst = bAway ? pGame->GetTotalHomeScore() : pGame->GetTotalAwayScore();
        return std::string(iFor > iAgainst ? "W, " : "L, ") + std::to_string(iFor) + "-" + std::to_string(iAgainst) +
               (bAway ? " at" : "") + RankedName(bAway ? pGame->HomeId : pGame->AwayId);
    }
    return " -";
}

std::string clsPollsModel::NextGame(std::int16_t iTeam, std::int16_t W) const {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return " -";
    const std::int16_t iWeek = modGlobals::g_oConfig->iWeek;
    // The raw settings week decides here, because W has already been adjusted by LoadPoll.
    const std::int16_t F = iWeek > 21 ? 21 : W;
    const std::int16_t L = iWeek <= 14 ? 15 : 21;
    for (std::int16_t w = std::max<std::int16_t>(F, 1); w <= L; ++w) {
        // When the search ends at 15, the first empty week reads OPEN. When it ends at 21, empty
        // weeks before 21 are skipped and just an empty week 21 gives OPEN.
        if (pTeam->GetGame(w) == 0 && (w == L || L == 15))
            return "OPEN";
        const clsSchedule* pGame = GameOf(*pTeam, w);
        // The search includes the starting week, so a game of that week not yet played counts as
        // the next one.
        if (!pGame || pGame->lPOG != 0)
            continue;
        const bool bAway = pGame->AwayId == iTeam;
        return std::string(bAway ? "at " : "") + RankedName(bAway ? pGame->HomeId : pGame->AwayId);
    }
    return " -";
}

void clsPollsModel::LoadPoll() {
    const auto& cfg = *modGlobals::g_oConfig;
    const auto& list = *modGlobals::g_oRankings;
    const bool bMedia = iPollType == 1;
    sTitle = std::to_string(cfg.iYearStart) + (bMedia ? " Media poll (" : " Coaches poll (") +
             std::to_string(cfg.iYear) + ")";
    sPollName = bMedia ? "Media poll" : "Coaches poll";
    // In settings week 18, W becomes 17: LastResult then starts at week 16 and NextGame at week
    // 17.
    std::int16_t W = cfg.iWeek;
    if (W > 21)
        W = 22;
    else if (W == 18)
        W = 17;
    const int N = modGlobals::g_oTeams->Count();
    // Row 0 holds the headers and is left alone. A place beyond the number of teams takes id 0 and
    // ends up as a blank row.
    for (int r = 1; r <= kRows; ++r) {
        const auto iTeam = r <= N ? (bMedia ? list.GetMediaPoll(static_cast<std::int16_t>(r))
                                           : list.GetCoachPoll(static_cast<std::int16_t>(r)))
                                  : std::int16_t{0};
        const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
        const auto pRank = list.ItemById(iTeam);
        if (!pTeam || !pRank) {
            // Every column is cleared so that no text of the previously shown poll stays in the
            // row.
            for (auto& column : cells) column[static_cast<std::size_t>(r)].clear();
            continue;
        }
        const auto& s = *pTeam->TeamStanding();
        const auto pConf = modGlobals::g_oConferences->ItemById(pTeam->iConference);
        std::int16_t iWins = 0, iLosses = 0;
        modGlobalFunctions::GetRecordVsTop25(iWins, iLosses, std::to_string(iTeam), iPollType);
        const std::int16_t iPrev = bMedia ? pRank->PrevMediaRank : pRank->PrevCoachRank;
        const auto row = static_cast<std::size_t>(r);
        cells[Num][row] = std::to_string(r) + ".";
        cells[Name][row] = PollShortName(*pTeam);
        cells[Conf][row] = pConf ? pConf->GetConfAbbr() : std::string();
        cells[Record][row] = std::to_string(s.TotalWins) + "-" + std::to_string(s.TotalLosses) + " (" +
                             std::to_string(s.ConfWins) + "-" + std::to_string(s.ConfLosses) + ")";
        cells[Points][row] = Votes(bMedia ? pRank->MediaPollVotes : pRank->CoachPollVotes);
        cells[Top25][row] = std::to_string(iWins) + "-" + std::to_string(iLosses);
        cells[SOS][row] = std::to_string(pRank->SchedRank);
        cells[Prev][row] = iPrev == 0 ? "-" : std::to_string(iPrev);
        cells[Last][row] = LastResult(iTeam, W);
        cells[Next][row] = NextGame(iTeam, W);
    }
    // Below the table: who still has votes, in order, and who fell out of it.
    sVotes.clear();
    sDropped.clear();
    // Once a place has no votes or no team this stays false, so the list relies on the places
    // being in order of votes. With 12, 3, 0 votes at places 26 to 28, two teams are named.
    bool bVoting = true;
    for (int r = kRows + 1; r <= N; ++r) {
        const auto iTeam = bMedia ? list.GetMediaPoll(static_cast<std::int16_t>(r))
                                  : list.GetCoachPoll(static_cast<std::int16_t>(r));
        const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
        const auto pRank = list.ItemById(iTeam);
        if (!pTeam || !pRank) {
            bVoting = false;
            continue;
        }
        const double dVotes = bMedia ? pRank->MediaPollVotes : pRank->CoachPollVotes;
        bVoting = bVoting && dVotes > 0;
        if (bVoting)
            sVotes += (sVotes.empty() ? "" : ", ") + pTeam->GetTeamName() + " " + Votes(dVotes);
        const std::int16_t iPrev = bMedia ? pRank->PrevMediaRank : pRank->PrevCoachRank;
        // The loop covers places below 25, so a previous rank of 1 to 25 means the team fell out.
        // The number printed is that old rank. This check goes on after the votes have run out.
        if (iPrev >= 1 && iPrev <= 25)
            sDropped += (sDropped.empty() ? "" : ", ") + pTeam->GetTeamName() + " " + std::to_string(iPrev);
    }
}
