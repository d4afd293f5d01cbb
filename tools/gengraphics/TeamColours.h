#pragma once
// The teams' colours as the league template holds them, for the team pictures.
#include <QColor>

#include <filesystem>
#include <string>
#include <vector>

namespace gengraphics {

struct TeamColours {
    int iId = 0;
    std::string sAbbr;
    QColor primary;
    QColor secondary; // black (0) stands for "no colour" in the template
    QColor text;
};

// Every row of the Teams table of the statistics template, by id. A missing file
// gives no teams; a file without a readable Teams table is an error.
std::vector<TeamColours> ReadTeamColours(const std::filesystem::path& statsFile);

// The name of a team's helmet picture: the abbreviation in lower case with
// blanks as "_".
std::string HelmetFileStem(const std::string& sAbbr);

} // namespace gengraphics
