#pragma once
// One defensive call of the catalogue (a front, a focus, a coverage, its blitzers
// and an optional side, with the personnel it puts on the field) or one of the two
// return plays. Built in code whenever a league comes into memory, never saved,
// and only read afterwards; plays are always looked up by Id.
#include <array>
#include <cstdint>
#include <string>

#include "core/FixedText.h"

class clsDefPlay {
public:
    std::int16_t Id = 0;
    std::int16_t PlayType = 0; // focus 1 stop run, 2 normal, 3 stop pass; 4 kick return, 5 punt return
    std::int16_t CovType = 0;  // 1 man, 2 zone
    std::int16_t PlayCode = 0; // call family 1-13
    std::int16_t NumDE = 0;
    std::int16_t NumDT = 0;
    std::int16_t NumOLB = 0;
    std::int16_t NumILB = 0;
    std::int16_t NumCB = 0;
    std::int16_t NumFS = 0;
    std::int16_t NumSS = 0;
    std::int16_t NumS = 0;
    std::int16_t NumDL = 0;
    std::int16_t NumLB = 0;
    std::int16_t NumDB = 0;
    std::int16_t BlitzSAM = 0;
    std::int16_t BlitzWIL = 0;
    std::int16_t BlitzMIKE = 0;
    std::int16_t BlitzRILB = 0;
    std::int16_t BlitzRCB = 0;
    std::int16_t BlitzSS = 0;
    std::int16_t BlitzFS = 0;
    std::int16_t BlitzS = 0;
    std::int16_t BlitzLCB = 0;
    std::int16_t BlitzDB1 = 0;
    std::int16_t BlitzDB2 = 0;
    std::int16_t Formation = 0; // 1-10; 0 for the return plays
    std::int16_t BasePlay = 0;
    std::int16_t NumCov = 0;
    std::int16_t NumPR = 0;
    std::int16_t NumKR = 0;

    void SetName(const std::string& sName) { m_sName = sName; }
    std::string GetName() const { return m_sName.Get(); }
    std::string_view NameView() const { return m_sName.View(); }
    // Keeps the first character; an empty text is the blank side.
    void SetPlayDir(const std::string& sPlayDir) { m_sPlayDir = sPlayDir.empty() ? std::string(" ") : sPlayDir.substr(0, 1); }
    // "L", "R" or the empty text.
    std::string GetPlayDir() const { return m_sPlayDir.Get(); }

    // The number of blitz flags set; inline, as the play pickers count them for
    // every play they pass.
    std::int16_t GetBlitzers() const {
        return static_cast<std::int16_t>(BlitzSAM + BlitzWIL + BlitzMIKE + BlitzRILB + BlitzRCB + BlitzSS + BlitzFS +
                                         BlitzS + BlitzLCB + BlitzDB1 + BlitzDB2);
    }
    // The blitzers read from the defensive depth chart of the team whose id is
    // sTeamId, written from index 1 of both arrays with their labels; returns how
    // many. 0 with the arrays untouched when nobody blitzes (no team is looked
    // up then); an unknown team throws std::invalid_argument.
    std::int16_t GetBlitzIds(std::array<std::int32_t, 12>& lPids, std::array<std::string, 12>& sPOS,
                             const std::string& sTeamId) const;
    // One rating of a player by kind; 0 for a missing player or an unknown kind.
    static double GetPlayerOverall(std::int32_t lPId, std::int16_t iPos, std::int16_t iType);
    // Sum over the current snap's defensive lineup; iTeam is not used. The single
    // safety is not part of the sum.
    double GetDefTotal(std::int16_t iTeam, std::int16_t RunPass) const;
    // Sum over the return unit of the team at position iTeam of the team list
    // (1 = first; a number, not a team id); a position beyond the list throws
    // std::invalid_argument.
    double GetSTTotal(std::int16_t iTeam) const;
    // Return plays (type 4 and up) take the special-teams sum, the others the defensive sum.
    double GetTotal(std::int16_t iTeam, std::int16_t RunPass) const;

private:
    FixedText<20> m_sName;
    FixedText<1> m_sPlayDir;
};
