#pragma once
// One offensive play of the catalogue: a run or pass from scrimmage out of one of
// the fifteen formations, or a kicking play. The catalogue is built in code every
// time a league comes into memory and is only read afterwards; plays are always
// looked up by Id.
#include <array>
#include <cstdint>
#include <string>

#include "core/FixedText.h"

class clsOffPlay {
public:
    std::int16_t Id = 0;
    std::int16_t PlayType = 0; // 1 inside run .. 5 long pass, 6 kick-off, 7 punt, 8 field goal
    std::int16_t RunPass = 0;  // 0 run, 1 pass
    std::int16_t PlayCode = 0; // play family 1-11
    std::int16_t NumRB = 0;
    std::int16_t NumFB = 0;
    std::int16_t NumWR = 0;
    std::int16_t NumTE = 0;
    std::int16_t NumWB = 0;
    std::int16_t Formation = 0; // 1-15; 0 for the kicking plays
    std::int16_t BasePlay = 0;
    std::int16_t NumCov = 0;
    std::int16_t NumLS = 0;
    std::int16_t NumP = 0;
    std::int16_t NumK = 0;
    std::int16_t NumHolder = 0;

    void SetName(const std::string& sName) { m_sName = sName; }
    std::string GetName() const { return m_sName.Get(); }
    std::string_view NameView() const { return m_sName.View(); }
    // Keeps the first character; an empty text is the blank direction.
    void SetPlayDir(const std::string& sPlayDir) { m_sPlayDir = sPlayDir.empty() ? std::string(" ") : sPlayDir.substr(0, 1); }
    // "L", "R" or the empty text.
    std::string GetPlayDir() const { return m_sPlayDir.Get(); }
    std::string_view PlayDirView() const { return m_sPlayDir.View(); }

    // Option and route slots 1 to 5; any other index is a programming fault and throws.
    void SetOption(std::int16_t iOption, std::int16_t iIndex);
    std::int16_t GetOption(std::int16_t iIndex) const { return m_aiOption[SlotIndex(iIndex)]; }
    void SetRoute(const std::string& sRoute, std::int16_t iIndex);
    std::string GetRoute(std::int16_t iIndex) const;
    std::string_view RouteView(std::int16_t iIndex) const { return m_asRoute[SlotIndex(iIndex)]; }

    // The depth-chart player behind option slot 1 for the team of sTeamId and his
    // place label ("RB", "FB", ...); 0 with the label untouched when slot 1 names
    // nobody on the chart or the team is unknown.
    std::int32_t GetPrimary(const std::string& sTeamId, std::string& sPOS) const;
    // The halfback's situation on the current down: 2 third down, 1 short yardage, 0 otherwise.
    static std::int16_t FindGameSituation();
    // One rating of a player by kind; 0 for a missing player or an unknown kind.
    static double GetPlayerOverall(std::int32_t lPId, std::int16_t iPos, std::int16_t iType);
    // Sum over the current snap's offensive lineup.
    double GetOffTotal(std::int16_t iTeam) const;
    // Sum over the special-teams chart of the team whose id is iTeam (looked up by
    // id, as every caller passes one); 0 for an unknown team.
    double GetSTTotal(std::int16_t iTeam) const;
    // Kicking plays (type 6 and up) take the special-teams sum, the others the offensive sum.
    double GetTotal(std::int16_t iTeam) const;

private:
    // Read inline: the play pickers look at an option of every play they pass.
    static std::size_t SlotIndex(std::int16_t iIndex) {
        if (iIndex < 1 || iIndex > 5)
            ThrowSlot(iIndex);
        return static_cast<std::size_t>(iIndex - 1);
    }
    [[noreturn]] static void ThrowSlot(std::int16_t iIndex);

    FixedText<25> m_sName;
    FixedText<1> m_sPlayDir;
    std::array<std::int16_t, 5> m_aiOption{};
    std::array<std::string, 5> m_asRoute{};
};
