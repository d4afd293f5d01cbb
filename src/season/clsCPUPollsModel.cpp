/*
 * Fills a table of header, text rows and tooltips for one of three rankings, taken from the global
 * league lists. Load starts with the championship-series view, and ChooseView switches views and
 * sets the list length and scroll range that the two long lists need. LoadPoll then passes control
 * by iPollType to LoadDMCSRating, which shows a fixed top 25, or to LoadCPURating, which shows a
 * window starting at iFirstRank. Wheel, keys and scroll bar all go through SetScrollValue and
 * ScrollChange, which move that window. The global ready flag holds back view choices and refills
 * while the model is changing its own state.
 */
#include "season/clsCPUPollsModel.h"

#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"
#include "season/clsRankingList.h"

#include <algorithm>

using platform::FormatPattern;

namespace {

// A name of 19 characters is kept; one of 20 gives way to the abbreviation.
std::string ShortName(const clsTeam& team) {
    return platform::CharacterCount(team.GetTeamName()) > 19 ? team.GetTeamAbbr() : team.GetTeamName();
}

} // namespace

void clsCPUPollsModel::Load() {
    // While the flag is 0, ChooseView and ScrollChange return at once, so a control event raised
    // during loading cannot refill a half-built table.
    modGlobals::g_iReady = 0;
    modGlobals::g_iScreen = 26;
    cells[Num][0] = "Rank";
    cells[Name][0] = " Team";
    cells[Conf][0] = "Conf";
    cells[Record][0] = "Record";
    iFirstRank = 1;
    iPollType = 1;
    LoadPoll();
    modGlobals::g_iReady = 1;
}

// Does nothing until Load has set the ready flag. Both branches end in LoadPoll, so choosing the
// current view again also refills it.
void clsCPUPollsModel::ChooseView(const std::string& sText) {
    if (modGlobals::g_iReady == 0)
        return;
    if (sText == kDMCS) {
        iPollType = 1;
        scroll.bVisible = false;
        bGroupCaptions = true;
    } else {
        // Anything that is neither the DMCS nor the computer text falls through to type 3.
        iPollType = sText == kComputer ? 2 : 3;
        scroll.bVisible = true;
        bGroupCaptions = false;
        // This is the only place where the list length is set. LoadCPURating depends on it: with
        // the initial 0 its loop would not run and all the rows would be cleared.
        iRankCount = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
        // The highest first rank that still fills the page: 120 teams give 120 - 33 = 87, and
        // ranks 87 to 120 take exactly 34 rows.
        scroll.lMax = iRankCount - (kRows - 1);
        iFirstRank = 1;
    }
    LoadPoll();
}

// Types 2 and 3 share one loader, which tells them apart itself.
void clsCPUPollsModel::LoadPoll() {
    if (iPollType == 1)
        LoadDMCSRating();
    else
        LoadCPURating();
}

// Writes the header row and tooltips of the eleven value columns, 4 to 14. A view with fewer
// columns must pass empty pairs for the rest, or the captions of the previous view would stay.
void clsCPUPollsModel::SetHeaders(const std::array<std::pair<const char*, const char*>, 11>& headers) {
    for (std::size_t i = 0; i < headers.size(); ++i) {
        cells[Rat1 + i][0] = headers[i].first;
        asTips[Rat1 + i] = headers[i].second;
    }
}

// The order here must match the offsets from Rat1 that LoadDMCSRating fills; a caption moved alone
// would head the wrong figures.
void clsCPUPollsModel::LoadDMCSCols() {
    SetHeaders({{{"Rank", "media poll ranking"},
                 {"Votes", "Media poll votes"},
                 {"%", "% of Media poll votes"},
                 {"Rank", "Coaches poll ranking"},
                 {"Votes", "Coaches poll votes"},
                 {"%", "% of coaches poll votes"},
                 {"Rank", "Computer ranking"},
                 {"Rating", "Computer rating"},
                 {"%", "% of computer points"},
                 {"DMCS", "DMCS rating"},
                 {"Prev", "Previous DMCS ranking"}}});
}

// Seven captions for the seven computer-view values in LoadCPURating, then four blanks over the
// columns it clears.
void clsCPUPollsModel::LoadCPUCols() {
    SetHeaders({{{"Rating", "Computer rating"},
                 {"RPI", "RPI ratings index"},
                 {"Rank", "RPI rank"},
                 {"SOS", "Strength of schedule rating"},
                 {"Rank", "Strength of schedule ranking"},
                 {"Win%", "Overall winning percentage"},
                 {"MOV", "Margin of victory"},
                 {"", ""},
                 {"", ""},
                 {"", ""},
                 {"", ""}}});
}

// Six captions and five blanks: this view has one value fewer than the computer view.
void clsCPUPollsModel::LoadRPICols() {
    SetHeaders({{{"RPI", "RPI ratings index"},
                 {"SOS", "Strength of schedule rating"},
                 {"Rank", "Strength of schedule ranking"},
                 {"Win%", "Overall winning percentage"},
                 {"OpW%", "Opponents' winning percentage"},
                 {"OOW%", "Opponents' opponents' winning percentage"},
                 {"", ""},
                 {"", ""},
                 {"", ""},
                 {"", ""},
                 {"", ""}}});
}

void clsCPUPollsModel::ClearRow(std::size_t iRow) {
    for (auto& column : cells) column[iRow].clear();
}

// Fills the four columns shared by all views. The team must exist, which both loaders check before
// calling; a missing conference only leaves its cell blank. The record reads like "9-2 (6-1)",
// overall first and conference in brackets.
void clsCPUPollsModel::CommonCells(std::size_t iRow, std::int16_t iRank, std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    const auto& s = *pTeam->TeamStanding();
    const auto pConf = modGlobals::g_oConferences->ItemById(pTeam->iConference);
    cells[Num][iRow] = std::to_string(iRank) + ".";
    cells[Name][iRow] = ShortName(*pTeam);
    cells[Conf][iRow] = pConf ? pConf->GetConfAbbr() : std::string();
    cells[Record][iRow] = std::to_string(s.TotalWins) + "-" + std::to_string(s.TotalLosses) + " (" +
                          std::to_string(s.ConfWins) + "-" + std::to_string(s.ConfLosses) + ")";
}

void clsCPUPollsModel::LoadDMCSRating() {
    const auto& cfg = *modGlobals::g_oConfig;
    const auto& list = *modGlobals::g_oRankings;
    LoadDMCSCols();
    sPollName = "Dunmarrow Championship Series";
    sTitle = std::to_string(cfg.iYearStart) + " Dunmarrow Championship Series (" + std::to_string(cfg.iYear) + ")";
    const int N = modGlobals::g_oTeams->Count();
    for (int k = 1; k <= kRows; ++k) {
        const auto row = static_cast<std::size_t>(k);
        // Ranks past 25, or past the number of teams, are not looked up in the poll; they get id
        // 0.
        const std::int16_t iTeam = k <= 25 && k <= N ? list.GetDMCSPoll(static_cast<std::int16_t>(k)) : 0;
        const auto pRank = list.ItemById(iTeam);
        // The id needs both a ranking entry and a team. If either is missing the row is blanked,
        // so no text from another view remains in it.
        if (!pRank || !modGlobals::g_oTeams->ItemById(iTeam)) {
            ClearRow(row);
            continue;
        }
        const auto& r = *pRank;
        CommonCells(row, static_cast<std::int16_t>(k), iTeam);
        // Votes are rounded once, so the count shown and the percentage beside it come from the
        // same whole number.
        const double dMedia = platform::RoundHalfEven(r.MediaPollVotes);
        const double dCoach = platform::RoundHalfEven(r.CoachPollVotes);
        cells[Rat1][row] = r.MediaPollRank > 25 ? "NR" : std::to_string(r.MediaPollRank);
        cells[Rat1 + 1][row] = platform::FormatNumber(dMedia, 0);
        // A share of 1625 votes: 1300 votes show as .800. The coaches' column works the same way
        // with 1525.
        cells[Rat1 + 2][row] = FormatPattern(dMedia / 1625, ".000");
        cells[Rat1 + 3][row] = r.CoachPollRank > 25 ? "NR" : std::to_string(r.CoachPollRank);
        cells[Rat1 + 4][row] = platform::FormatNumber(dCoach, 0);
        cells[Rat1 + 5][row] = FormatPattern(dCoach / 1525, ".000");
        cells[Rat1 + 6][row] = std::to_string(r.CPCSRank);
        cells[Rat1 + 7][row] = FormatPattern(r.CPValue, "0.00");
        // Turns the rank into a share of 26: rank 1 gives 25/26 = .962, rank 25 gives 1/26 = .038,
        // and lower ranks show .000.
        cells[Rat1 + 8][row] = r.CPCSRank > 25 ? ".000" : FormatPattern((26.0 - r.CPCSRank) / 26, ".000");
        cells[Rat1 + 9][row] = FormatPattern(r.DMCSValue, ".000");
        cells[Rat1 + 10][row] = std::to_string(r.PrevDMCSRank);
    }
}

void clsCPUPollsModel::LoadCPURating() {
    const auto& cfg = *modGlobals::g_oConfig;
    const auto& list = *modGlobals::g_oRankings;
    const bool bComputer = iPollType == 2;
    if (bComputer)
        LoadCPUCols();
    else
        LoadRPICols();
    sPollName = bComputer ? "Dunmarrow Computer Poll" : "RPI Ranking";
    sTitle = std::to_string(cfg.iYearStart) + (bComputer ? " Dunmarrow Computer Poll (" : " RPI Ranking (") +
             std::to_string(cfg.iYear) + ")";
    // Stops at the end of the list: from first rank 50 with 120 teams the last is 83, from 87 it
    // is 120.
    const int iLast = std::min<int>(iFirstRank + kRows - 1, iRankCount);
    int iRow = 0;
    for (int k = iFirstRank; k <= iLast; ++k) {
        // The screen row counts from 1 whatever the first rank is. It advances before the lookup,
        // so a rank without a team leaves a blank row and the later ranks keep their places.
        const auto row = static_cast<std::size_t>(++iRow);
        const auto rank = static_cast<std::int16_t>(k);
        const std::int16_t iTeam = bComputer ? list.GetComputerPoll(rank) : list.GetRPIRank(rank);
        const auto pRank = list.ItemById(iTeam);
        if (!pRank || !modGlobals::g_oTeams->ItemById(iTeam)) {
            ClearRow(row);
            continue;
        }
        const auto& r = *pRank;
        CommonCells(row, rank, iTeam);
        if (bComputer) {
            cells[Rat1][row] = FormatPattern(r.CPValue, "#0.000");
            cells[Rat1 + 1][row] = FormatPattern(r.RPIValue, ".000");
            cells[Rat1 + 2][row] = std::to_string(r.RPIRank);
            cells[Rat1 + 3][row] = FormatPattern(r.SchedStr, ".000");
            cells[Rat1 + 4][row] = std::to_string(r.SchedRank);
            cells[Rat1 + 5][row] = FormatPattern(r.WinPercent, "#.000");
            cells[Rat1 + 6][row] = FormatPattern(r.MarginVict, "##.0");
        } else {
            cells[Rat1][row] = FormatPattern(r.RPIValue, ".000");
            cells[Rat1 + 1][row] = FormatPattern(r.SchedStr, ".000");
            cells[Rat1 + 2][row] = std::to_string(r.SchedRank);
            cells[Rat1 + 3][row] = FormatPattern(r.WinPercent, "#.000");
            cells[Rat1 + 4][row] = FormatPattern(r.OppWinPer, "#.000");
            cells[Rat1 + 5][row] = FormatPattern(r.OppOppWinPer, "#.000");
            // The computer view writes its margin of victory here, so the RPI view has to empty
            // the cell.
            cells[Rat1 + 6][row].clear();
        }
        // Columns 11 to 14 are used by the championship-series view alone and could still hold its
        // text.
        for (std::size_t c = Rat1 + 7; c < kColumns; ++c) cells[c][row].clear();
    }
    // With 20 teams, rows 21 to 34 are emptied here.
    for (int r = iRow + 1; r <= kRows; ++r) ClearRow(static_cast<std::size_t>(r));
}

void clsCPUPollsModel::SetScrollValue(std::int32_t lValue) {
    // The value is stored even when the ready flag makes ScrollChange return without a refill.
    scroll.lValue = lValue;
    ScrollChange();
}

// Setting the value in code raises the change once more; the ready flag keeps
// that second change from refilling the table again.
void clsCPUPollsModel::ScrollChange() {
    if (modGlobals::g_iReady == 0)
        return;
    modGlobals::g_iReady = 0;
    // With 34 teams or fewer everything fits on one page, so the bar is disabled and put back to
    // 1.
    if (iRankCount > kRows) {
        scroll.bEnabled = true;
    } else {
        scroll.bEnabled = false;
        scroll.lMin = 1;
        scroll.lMax = 2;
        SetScrollValue(1);
    }
    // A filled last row means a full page of a long list. The championship-series view leaves row
    // 34 blank, so a scroll event there resets the position and does not overwrite the table with
    // a computer list.
    if (!cells[Name][kRows].empty()) {
        if (scroll.lValue > 0) {
            iFirstRank = static_cast<std::int16_t>(scroll.lValue);
            LoadCPURating();
        }
    } else {
        iFirstRank = 1;
        SetScrollValue(1);
    }
    modGlobals::g_iReady = 1;
}

void clsCPUPollsModel::scrollmove(std::int32_t lDelta) {
    if (bMaximised)
        return;
    // Only the sign counts: -120 and -360 both move one rank down.
    if (lDelta < 0) {
        if (scroll.lValue < scroll.lMax)
            SetScrollValue(scroll.lValue + 1);
    } else if (scroll.lValue > scroll.lMin) {
        SetScrollValue(scroll.lValue - 1);
    }
}

// Stops at both ends of the range, where no refill is triggered. Unlike the wheel, the keys also
// work while bMaximised is set.
void clsCPUPollsModel::KeyDown(int iKeyCode) {
    if (iKeyCode == kKeyUp && scroll.lValue > scroll.lMin)
        SetScrollValue(scroll.lValue - 1);
    else if (iKeyCode == kKeyDown && scroll.lValue < scroll.lMax)
        SetScrollValue(scroll.lValue + 1);
}
