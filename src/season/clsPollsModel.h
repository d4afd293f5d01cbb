#pragma once
// What the polls screen shows, without the screen: the media or coaches top
// 25 with each team's conference, record, points, record against ranked
// teams, schedule rank, previous rank, last result and next game, then the
// others receiving votes and the teams that dropped out. It only reads the
// league. The form in ui/frmPolls draws it.
#include <array>
#include <cstdint>
#include <string>

class clsPollsModel {
public:
    static constexpr int kRows = 25;
    enum Column { Num, Name, Conf, Record, Points, Top25, SOS, Prev, Last, Next, kColumns };
    using Cells = std::array<std::array<std::string, kRows + 1>, kColumns>; // [column][row], row 0 the header

    static constexpr const char* kMedia = "Media Top 25";
    static constexpr const char* kCoaches = "Coaches Top 25";

    // Load: the media poll, filled.
    void Load();
    // A choice in the poll chooser by its text; any other text keeps the poll.
    void ChoosePoll(const std::string& sText);
    // Every cell and both lists for the poll in iPollType.
    void LoadPoll();

    std::int16_t iPollType = 1; // 1 media, 2 coaches
    std::string sTitle, sPollName, sVotes, sDropped;
    Cells cells{};

    // The last result and the next game of a team, seen from week W of the
    // shown poll (week 18 reads as 17, above 21 as 22).
    std::string LastResult(std::int16_t iTeam, std::int16_t W) const;
    std::string NextGame(std::int16_t iTeam, std::int16_t W) const;

private:
    std::int16_t RankIn(std::int16_t iTeam) const;
    std::string RankedName(std::int16_t iOpponent) const;
};
