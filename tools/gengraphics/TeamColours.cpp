/*
 * Turns each row of the Teams table into a record of id, abbreviation and three colours, through a
 * database opened and closed within the one call, and derives picture file stems from
 * abbreviations.
 */
#include "TeamColours.h"

#include "platform/Database.h"

#include <algorithm>
#include <cctype>

namespace gengraphics {

namespace {

QColor TeamColoursColourOf(const platform::DbRow& row, const char* r, const char* g, const char* b) {
    // Clamping keeps each channel within what QColor accepts: a stored 300 becomes 255 and -5
    // becomes 0.
    auto part = [&row](const char* column) { return std::clamp(static_cast<int>(row[column].AsLong()), 0, 255); };
    return QColor(part(r), part(g), part(b));
}

} // namespace

std::vector<TeamColours> ReadTeamColours(const std::filesystem::path& statsFile) {
    std::vector<TeamColours> teams;
    if (statsFile.empty() || !std::filesystem::exists(statsFile))
        return teams;
    platform::Database db;
    db.Open(statsFile);
    for (const platform::DbRow& row :
         db.Query("SELECT Id, Abbr, PrimR, PrimG, PrimB, SecR, SecG, SecB, TextR, TextG, TextB FROM Teams ORDER BY Id")) {
        TeamColours team;
        team.iId = row["Id"].AsInt();
        team.sAbbr = row["Abbr"].AsText();
        team.primary = TeamColoursColourOf(row, "PrimR", "PrimG", "PrimB");
        team.secondary = TeamColoursColourOf(row, "SecR", "SecG", "SecB");
        team.text = TeamColoursColourOf(row, "TextR", "TextG", "TextB");
        teams.push_back(std::move(team));
    }
    db.Close();
    return teams;
}

std::string HelmetFileStem(const std::string& sAbbr) {
    std::string s = sAbbr;
    // Trailing blanks go first, or padding would turn into underscores: "AB C  " gives "ab_c", and
    // an all-blank abbreviation gives an empty stem.
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    for (char& c : s)
        c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace gengraphics
