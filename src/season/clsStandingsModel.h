#pragma once
// What the standings screen shows, without the screen: the conferences by
// name for its chooser, and the chosen conference's standings as one table,
// or two for a conference with divisions (its divisions 1 and 2). Each row
// holds the thirteen cells of a team: place, name, conference W-L, PF, PA,
// overall W-L, PF, PA, streak, home and road records and the records against
// the media and coaches top 25. The form in ui/frmStandings draws it.
//
// A table has at least 26 rows (13 and 12 with divisions) and grows with a
// larger group, so no team is ever cut off.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsStandingsModel {
public:
    static constexpr int kColumns = 13;
    static constexpr int kRows = 26;         // one table
    static constexpr int kDivisionRows = 13; // first table of two; the second has one fewer
    using Row = std::array<std::string, kColumns>;

    // Load: the chooser filled and the user's conference chosen, not shown yet.
    void Load();
    // The conference ids and names of the chooser, by name.
    void LoadOptions();
    // The chosen conference's table(s), title and picture.
    void LoadStandings();
    // A choice in the chooser (index 0 the first item): shown at once.
    void ChooseConference(int iIndex);
    // Writes rows iFirst on for the teams of the list (entries 1 to n), then
    // empties the rows after them up to iLast.
    void FillStandingRows(const std::vector<std::int16_t>& aiTeams, int iFirst, int n, int iLast);

    std::vector<std::int16_t> aiConferences{0}; // entry 1 the first chooser item
    std::vector<std::string> asConferenceNames; // the chooser's items
    int iChosen = 1;                            // entry of aiConferences shown
    int iSelectedIndex = -1;                    // chooser item selected; -1 none
    bool bDivisions = false;
    int iSecondHeader = 0; // the row of the second table's header; 0 with one table
    std::string sTitle;
    std::string sPicture; // file under graphics/screens/standings/
    std::vector<Row> rows; // row 0 the header

    static Row Header(const std::string& sName);
    // "W3", "L-1" or "-".
    static std::string Streak(std::int16_t iStreak);
};
