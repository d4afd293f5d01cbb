#pragma once
// What the matchup preview shows of two teams before their game: each side's
// header, yards per game and leader lines, its most used formations, the four
// advantage markers between them and the key matchup. Side 1 is the away team
// (left), side 2 the home team (right); positive advantages favour the away
// team. The screen only lays these texts out.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class clsTeam;

class clsMatchupModel {
public:
    struct Side {
        std::string sName, sConf, sNick, sRecord, sBanner, sHelmet;
        std::int32_t lPrimary = 0, lSecondary = 0, lText = 0;
        std::string sTotalOffense, sTotalDefense; // "0" before the first game
        std::array<std::string, 4> asOffense, asDefense, asST; // the twelve leader lines
    };
    struct BreakdownRow {
        std::string sFormation, sPercent, sYds;
    };
    using Breakdown = std::array<BreakdownRow, 8>;
    struct Markers {
        std::int16_t iOverall = 0, iOffense = 0, iDefense = 0, iST = 0;
    };
    // Index 1 away, 2 home; index 0 unused.
    struct KeyMatchup {
        std::array<std::string, 3> asMatchup, asDesc;
    };

    // A team's name as the header and the selectors show it: the abbreviation
    // when the name has more than 17 characters.
    static std::string DisplayName(const clsTeam& oTeam);
    // The selector rows: each row's text with the id of its team, in league order.
    static std::vector<std::pair<std::string, std::int16_t>> TeamRows();

    static Side LoadMatchupInfo(std::int16_t iTeamId);
    static Breakdown LoadOffBreakdown(std::int16_t iTeamId);
    static Breakdown LoadDefBreakdown(std::int16_t iTeamId);
    // The advantage level (-5 to 5) of a comparison total.
    static std::int16_t FindAdv(int iTotal);
    // The marker picture of a level, empty outside -5 to 5.
    static std::string AdvPicture(int iLevel);
    // The four markers from both sides' yards-per-game captions.
    static Markers LoadMarkers(std::int16_t iAway, std::int16_t iHome, const Side& away, const Side& home);
    static KeyMatchup GetKeyMatchup(std::int16_t iHome, std::int16_t iAway);
};
