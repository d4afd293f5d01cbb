/*
 * Holds the state of a bidding screen for one team: its weeks, the list of teams it can ask, the
 * selected team and a panel about that team. Open resets everything and must come before
 * LoadSchedule, which captions the weeks and, on opening, clicks the first open one. WeekClick
 * fetches the list, LoadOppList copies the visible part into rows, and SelectPosition sets the
 * selection and panel together. RequestButton writes a bid for the selected week and team, then
 * captions the weeks again from the stored games and bids. List positions, rows and weeks count
 * from 1, with entry 0 of each array unused.
 */
#include "season/clsScheduleOppModel.h"

#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "common/modRecruitScouting.h"
#include "league/modRosterAI.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"
#include "season/modSchedule.h"
#include "season/modScheduleAI.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace {

// More than a label: WeekClick compares a week's caption with this text to decide whether the week
// gets a list of opponents.
constexpr const char* kOpen = "OPEN";
// Counts games and pending requests together. The refusal message in RequestButton spells out the
// number, so the two must change together.
constexpr std::int16_t kRequestLimit = 12;

std::shared_ptr<clsTeam> TeamOf(std::int16_t iTeam) { return iTeam > 0 ? modGlobals::g_oTeams->ItemById(iTeam) : nullptr; }
std::shared_ptr<clsRanking> RankOf(std::int16_t iTeam) { return modGlobals::g_oRankings->ItemById(iTeam); }

std::string TeamName(std::int16_t iTeam) {
    const auto p = TeamOf(iTeam);
    return p ? p->GetTeamName() : std::string();
}

// "#4 " before a team of the media poll's top 25; nothing for the others.
std::string RankTag(std::int16_t iTeam) {
    // Ranks 1 to 25 get the tag; 26, 0 and a missing record do not.
    const auto p = RankOf(iTeam);
    return p && p->MediaPollRank >= 1 && p->MediaPollRank < 26 ? '#' + std::to_string(p->MediaPollRank) + ' '
                                                                : std::string();
}

} // namespace

// Fillings can nest: a week click sets the scroll value, and ScrollChanged then starts a filling
// of its own inside the first.
template <class Fn>
void clsScheduleOppModel::FillWhole(Fn&& fn) {
    modNavigation::FillWhole(std::forward<Fn>(fn), *this);
}

void clsScheduleOppModel::Open(std::int16_t iTeam) {
    *this = clsScheduleOppModel();
    // Set after the reset in the line before, which puts the team id back to 0.
    m_iTeam = iTeam;
    m_asCaption.fill(kOpen);
}

void clsScheduleOppModel::LoadSchedule(std::int16_t iLoad) {
    const auto pTeam = TeamOf(m_iTeam);
    if (!pTeam) return;
    m_iTotalGames = 0;
    bool bOpenFound = false;
    for (std::int16_t w = 1; w <= kWeeks; ++w) {
        const auto i = static_cast<std::size_t>(w);
        const std::int16_t iBid = modScheduleAI::GetBid(m_iTeam, w);
        // A game already on the schedule takes precedence over a bid for the same week.
        if (pTeam->GetGame(w) > 0) {
            const auto pGame = modSchedule::GetTeamGame(m_iTeam, w);
            // The team has a game number but the game was not found. The caption is not OPEN, so
            // clicking this week gives an empty list, and it does not count towards the total.
            if (!pGame) {
                m_aiWeekOpp[i] = 0;
                m_asCaption[i] = '-';
                continue;
            }
            ++m_iTotalGames;
            const bool bAway = pGame->AwayId == m_iTeam;
            const std::int16_t iOpp = bAway ? pGame->HomeId : pGame->AwayId;
            m_aiWeekOpp[i] = iOpp;
            m_asCaption[i] = (bAway ? "at " : "") + RankTag(iOpp) + TeamName(iOpp);
        } else if (iBid != 0) {
            // The sign of a bid tells the place and its size the team: -37 asks for a game at team
            // 37. With a series mark and that team ranked 4, the caption is "at #4 " plus the name
            // and "**".
            const auto iOpp = static_cast<std::int16_t>(std::abs(static_cast<int>(iBid)));
            m_aiWeekOpp[i] = iOpp;
            m_asCaption[i] = (iBid < 0 ? "at " : "") + RankTag(iOpp) + TeamName(iOpp) +
                             (modScheduleAI::GetSeriesMark(m_iTeam, w) > 0 ? "**" : "*");
        } else {
            m_aiWeekOpp[i] = 0;
            m_asCaption[i] = kOpen;
            if (iLoad == 1 && !bOpenFound) {
                bOpenFound = true;
                // The week's caption has to be OPEN before this call, since WeekClick reads it.
                // The loop then goes on to caption the later weeks.
                WeekClick(w);
            }
        }
    }
    if (iLoad == 1 && !bOpenFound) {
        EmptyList();
        LoadOpponent(0);
    }
}

void clsScheduleOppModel::WeekClick(std::int16_t iWeek) {
    if (iWeek < 1 || iWeek > kWeeks) return;
    FillWhole([&] {
        m_iSchedule = iWeek;
        if (WeekCaption(iWeek) != kOpen) {
            // The panel shows this week's opponent, but the list is emptied, so the request
            // buttons find no team to ask.
            EmptyList();
            LoadOpponent(WeekOpponent(iWeek));
            return;
        }
        // Fills the list from position 1 and returns its length. No sort runs here: the teams
        // appear in the order they arrive, while the sort fields go back to name, direction 0.
        m_iOppCount = modScheduleAI::GetAvailableOpponents(m_iTeam, m_aiOppList, iWeek);
        m_iFirst = 1;
        m_iSortField = ByName;
        m_iSortDir = 0;
        // The order matters: LoadOppList sets the limits of the scroll bar, SetScrollValue clamps
        // to them, and the selection comes last so the panel shows the new list's first team.
        LoadOppList();
        SetScrollValue(1);
        SelectPosition(1);
    });
}

void clsScheduleOppModel::ListClick(std::int16_t iRow) {
    // Converts a row on screen to a list position: with position 5 at the top, row 3 is position
    // 7.
    const auto iPosition = static_cast<std::int16_t>(m_iFirst + iRow - 1);
    if (iRow >= 1 && iRow <= kRows && ListTeam(iPosition) > 0) FillWhole([&] { SelectPosition(iPosition); });
}

void clsScheduleOppModel::Sort(std::int16_t iColumn) {
    if (ListTeam(1) == 0 || iColumn < ByName || iColumn > ByRank) return;
    FillWhole([&] {
        // The same column again flips the direction. After a week click the list is at name,
        // direction 0, so the first click on the name column gives direction 1.
        if (iColumn == m_iSortField) {
            m_iSortDir = static_cast<std::int16_t>(m_iSortDir == 0 ? 1 : 0);
        } else {
            m_iSortDir = static_cast<std::int16_t>(iColumn == ByRank ? 1 : 0);
            m_iSortField = iColumn;
        }
        if (iColumn == ByName) {
            modRosterAI::SortTeamsByName(m_aiOppList, m_iOppCount, m_iSortDir);
        } else {
            // One entry more than there are teams, because the positions used run from 1 to the
            // count.
            std::vector<SortEntry> entries(static_cast<std::size_t>(m_iOppCount) + 1);
            for (std::int16_t i = 1; i <= m_iOppCount; ++i) {
                const std::int16_t iTeam = ListTeam(i);
                const auto pRank = RankOf(iTeam);
                const double dScore = iColumn == ByPrestige ? TeamOf(iTeam)->dPrestige : pRank ? pRank->MediaPollRank : 0;
                entries[static_cast<std::size_t>(i)] = {iTeam, dScore};
            }
            modRosterAI::SortIdsByScore(entries, m_iOppCount, m_iSortDir);
            for (std::int16_t i = 1; i <= m_iOppCount; ++i)
                m_aiOppList[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(entries[static_cast<std::size_t>(i)].lId);
        }
        // The selection does not follow the team through the sort; the view and the selection both
        // return to position 1.
        m_iFirst = 1;
        LoadOppList();
        m_scroll.lValue = m_scroll.lMin;
        SelectPosition(1);
    });
}

void clsScheduleOppModel::ScrollChanged(std::int32_t lValue) {
    // The flag stops a value change raised while the list is being filled from starting another
    // fill.
    if (m_bLoading || m_iOppCount <= 0) return;
    FillWhole([&] {
        m_bLoading = true;
        m_scroll.lValue = std::clamp(lValue, m_scroll.lMin, m_scroll.lMax);
        if (m_iOppCount >= kRows + 1) {
            m_scroll.bEnabled = true;
        } else {
            m_scroll = ScrollBar{};
        }
        // With fewer than 21 teams the list starts at 1. With exactly 21 the bar was just reset to
        // value 1, so the other branch gives the same start.
        if (m_iOppCount < kRows) {
            m_iFirst = 1;
            m_scroll.lValue = 1;
        } else if (m_scroll.lValue > 0) {
            // The bar's value is the list position of the top row: value 5 shows positions 5 to
            // 25.
            m_iFirst = static_cast<std::int16_t>(m_scroll.lValue);
        }
        LoadOppList();
        // A selection scrolled out above the list moves to its first row.
        if (m_iOpp < m_iFirst) SelectPosition(m_iFirst);
        m_bLoading = false;
    });
}

void clsScheduleOppModel::ScrollListUp() {
    if (m_scroll.lValue > m_scroll.lMin) SetScrollValue(m_scroll.lValue - 1);
}

void clsScheduleOppModel::ScrollListDown() {
    if (m_scroll.lValue < m_scroll.lMax) SetScrollValue(m_scroll.lValue + 1);
}

void clsScheduleOppModel::ScrollMove(std::int32_t lDelta, bool bMaximized) {
    if (bMaximized) return;
    // Just the sign counts: a turn moves the list one row, however large the delta.
    if (lDelta < 0)
        ScrollListDown();
    else
        ScrollListUp();
}

void clsScheduleOppModel::RequestButton(std::int16_t iButton) {
    const auto& config = *modGlobals::g_oConfig;
    if (config.GetStage() != "Training Camp" || config.iWeek < 3 || config.iWeek > 5) return;
    if (iButton < RequestHome || iButton > RequestSeries || m_iSchedule < 1) return;

    const std::int16_t iWeek = m_iSchedule;
    // Clearing stores bid 0 and mark 0, and skips the duplicate and limit checks below.
    if (iButton == ClearRequest) {
        modScheduleAI::SetRequest(m_iTeam, iWeek, 0, 0);
        m_aiWeekOpp[static_cast<std::size_t>(iWeek)] = 0;
        // Made: the schedule's redrawing reads the opponents' colours again.
        modGlobals::ChangeMade();
        // With 0 the captions are refreshed without clicking an open week, so the selected week
        // stays selected.
        LoadSchedule(0);
        return;
    }
    // The other buttons ask the selected list team. A week that is not open has
    // no list, so they store no team there: its pending request goes.
    const std::int16_t iOpp = m_iOppCount > 0 ? ListTeam(m_iOpp) : 0;
    std::int16_t iWeeksTaken = 0;
    for (std::int16_t w = 1; w <= kWeeks; ++w) {
        const std::int16_t iWeekOpp = WeekOpponent(w);
        // Weeks without an opponent are skipped, so an iOpp of 0 cannot match as a duplicate.
        if (iWeekOpp <= 0) continue;
        if (iWeekOpp == iOpp) {
            modGlobalFunctions::ShowMessage("You cannot schedule another game against " + TeamName(iOpp) +
                                            ". You are allowed to only request games with teams not currently on your "
                                            "schedule.");
            return;
        }
        ++iWeeksTaken;
    }
    // With 11 weeks taken the request goes on; with 12 it is refused.
    if (iWeeksTaken >= kRequestLimit) {
        modGlobalFunctions::ShowMessage("You currently have 12 games on the schedule (or pending). You cannot schedule "
                                        "any additional games over that limit.");
        return;
    }
    // For team 37 the away button stores -37, while the home and series buttons store 37. The
    // series button also adds next year's number as the mark, 2006 when the settings year is 2005.
    const std::int16_t iBid = iButton == RequestAway ? static_cast<std::int16_t>(-iOpp) : iOpp;
    // A series mark without a team would be a request nobody answers.
    const std::int16_t iMark =
        iButton == RequestSeries && iOpp > 0 ? static_cast<std::int16_t>(config.iYear + 1) : 0;
    // A refusal here shows no message from this method and leaves the stored bid and the captions
    // unchanged.
    if (!modScheduleAI::IsValidRequest(m_iTeam, iBid, iMark)) return;
    modScheduleAI::SetRequest(m_iTeam, iWeek, iBid, iMark);
    modGlobals::ChangeMade();
    LoadSchedule(0);
}

std::int16_t clsScheduleOppModel::SelectedRow() const {
    // A selection can lie below the visible rows after scrolling up. With position 5 on top,
    // position 25 is row 21 and position 26 gives 0.
    if (m_iOppCount <= 0 || m_iOpp < m_iFirst || m_iOpp > m_iFirst + kRows - 1) return 0;
    return static_cast<std::int16_t>(m_iOpp - m_iFirst + 1);
}

std::int16_t clsScheduleOppModel::ListTeam(std::int16_t iPosition) const {
    // Checked against the count and the vector's real size, because the count is kept separately
    // from the list.
    return iPosition >= 1 && iPosition <= m_iOppCount && static_cast<std::size_t>(iPosition) < m_aiOppList.size()
               ? m_aiOppList[static_cast<std::size_t>(iPosition)]
               : 0;
}

void clsScheduleOppModel::LoadOppList() {
    // The old value is put back at the end rather than false, since ScrollChanged calls this with
    // the flag already set and still needs it afterwards.
    const bool bWasLoading = m_bLoading;
    m_bLoading = true;
    for (std::int16_t i = 1; i <= kRows; ++i) {
        Row& row = m_aRows[static_cast<std::size_t>(i)];
        // Blanked before the lookup, so rows past the end of a short list keep nothing from the
        // last fill.
        row = Row{};
        const std::int16_t iTeam = ListTeam(static_cast<std::int16_t>(m_iFirst + i - 1));
        const auto pTeam = TeamOf(iTeam);
        if (!pTeam) continue;
        const auto dot = modNavigation::GetPercentRatingImage(pTeam->dPrestige);
        const auto pRank = RankOf(iTeam);
        row = {iTeam, pTeam->GetTeamName(), dot.sPath, dot.sWord, std::to_string(pRank ? pRank->MediaPollRank : 0)};
    }
    if (m_iOppCount > kRows) {
        m_scroll.bEnabled = true;
        m_scroll.lMin = 1;
        // The last top position that still fills every row: 40 teams give 20, showing positions 20
        // to 40.
        m_scroll.lMax = m_iOppCount - (kRows - 1);
        m_scroll.lValue = std::clamp(m_scroll.lValue, m_scroll.lMin, m_scroll.lMax);
    } else {
        m_scroll = ScrollBar{};
    }
    m_bLoading = bWasLoading;
}

void clsScheduleOppModel::LoadOpponent(std::int16_t iTeam) {
    // Built in a local copy and stored at the end, so a call that throws halfway leaves the shown
    // panel as it was. The week text comes from m_iSchedule, which must already be set.
    Panel panel;
    panel.sWeek = "Week " + std::to_string(m_iSchedule) + " opponent";
    const auto pTeam = TeamOf(iTeam);
    if (!pTeam) {
        panel.sName = "NONE";
        for (std::string* s : {&panel.sHome, &panel.sAway, &panel.sCoach, &panel.sMedia, &panel.sPrestige,
                               &panel.sRecruit, &panel.sSos, &panel.sConfProj, &panel.sScouting})
            *s = '-';
        m_panel = panel;
        return;
    }
    panel.iTeam = iTeam;
    const auto pConference = modGlobals::g_oConferences->ItemById(pTeam->iConference);
    panel.sConf = pConference ? modGlobalFunctions::UpperText(pConference->GetConfName()) : std::string();
    const std::string sName = pTeam->GetTeamName();
    // A name of 12 characters is kept; from 13 on the abbreviation is used.
    panel.sAbbr = modGlobalFunctions::UpperText(platform::CharacterCount(sName) < 13 ? sName : pTeam->GetTeamAbbr());
    panel.lAbbrColor = pTeam->GetSecondaryColor();
    panel.sName = modGlobalFunctions::UpperText(pTeam->GetNickname());
    panel.sHelmet = modNavigation::GetBlackHelmetPath(pTeam->GetTeamAbbr());
    const auto pRank = RankOf(iTeam);
    // Takes the field as a member pointer so that one null check on the ranking record serves all
    // the ranks.
    auto ordinal = [&](std::int16_t clsRanking::*pField) {
        return pRank ? modGlobalFunctions::GetOrdinalSuffix((*pRank).*pField) : std::string("-");
    };
    panel.sCoach = ordinal(&clsRanking::CoachPollRank);
    panel.sMedia = ordinal(&clsRanking::MediaPollRank);
    panel.sSos = ordinal(&clsRanking::SchedRank);
    // Tested separately, or a missing record would read "- Place".
    panel.sConfProj = pRank ? ordinal(&clsRanking::ConfRank) + " Place" : std::string("-");
    panel.sRecruit = ordinal(&clsRanking::RecruitRank);
    panel.sPrestige = modRecruitScouting::GetRatingWordShort(pTeam->dPrestige) + " (" +
                      std::to_string(static_cast<long long>(platform::RoundHalfEven(pTeam->dPrestige))) + ")";
    panel.sHome = modScheduleAI::GetHomeInterest(m_iTeam, iTeam);
    panel.sAway = modScheduleAI::GetAwayInterest(m_iTeam, iTeam);
    panel.sScouting = modRosterAI::GetTeamScoutingText(iTeam, 0, 0);
    m_panel = panel;
}

void clsScheduleOppModel::SetScrollValue(std::int32_t lValue) {
    m_scroll.lValue = std::clamp(lValue, m_scroll.lMin, m_scroll.lMax);
    // The bar raises its change on every value set, the same value too.
    ScrollChanged(m_scroll.lValue);
}

// Takes a list position, not a row. A position without a team, as in an empty list, gives the NONE
// panel.
void clsScheduleOppModel::SelectPosition(std::int16_t iPosition) {
    m_iOpp = iPosition;
    LoadOpponent(ListTeam(iPosition));
}

void clsScheduleOppModel::EmptyList() {
    // Keeps the unused entry 0. The count and first position must be reset before LoadOppList,
    // which then blanks the rows and disables the bar. The panel is left to the caller.
    m_aiOppList.assign(1, 0);
    m_iOppCount = 0;
    m_iFirst = 1;
    LoadOppList();
}
