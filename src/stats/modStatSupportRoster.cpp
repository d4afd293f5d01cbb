// The roster and depth chart grids' column sort: each column caption names one key per player, read as the
// viewing user's scouts see him, and the list is put in that key's order by a stable exchange sort.
#include "stats/modStatSupport.h"

#include "league/modRosterAI.h"
#include "common/modScoutingView.h"
#include "core/clsPlayer.h"
#include "core/modGlobals.h"

#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <variant>

namespace modStatSupport {

namespace {

using RosterKey = std::variant<double, std::string>;
using Attr = std::int16_t (clsPlayerAttr::*)(std::int16_t) const;
using Skill = std::int16_t (clsPlayerSkills::*)(std::int16_t) const;

// The rating captions: the attribute or skill behind each, and whether it is
// read at the special-teams level.
struct RatingColumn {
    // Each row of the table sets exactly one of the two pointers. KeyOf tries pAttr and otherwise
    // calls through pSkill, so a row with neither would be undefined behaviour.
    Attr pAttr = nullptr;
    Skill pSkill = nullptr;
    bool bSpecialTeams = false;
};

const std::map<std::string, RatingColumn>& RatingColumns() {
    static const std::map<std::string, RatingColumn> kColumns = {
        {"WE", {&clsPlayerAttr::GetWorkEthic}},
        {"INT", {&clsPlayerAttr::GetIntelligence}},
        {"AS", {&clsPlayerAttr::GetArmStrength}},
        {"ACC", {&clsPlayerAttr::GetAcceleration}},
        {"AGR", {&clsPlayerAttr::GetAggressiveness}},
        {"AGL", {&clsPlayerAttr::GetAgility}},
        {"INS", {&clsPlayerAttr::GetInstincts}},
        {"JMP", {&clsPlayerAttr::GetJumping}},
        {"SPD", {&clsPlayerAttr::GetSpeed}},
        {"STR", {&clsPlayerAttr::GetStrength}},
        {"DSC", {&clsPlayerAttr::GetDiscipline}},
        {"DUR", {&clsPlayerAttr::GetDurability}},
        {"EN", {&clsPlayerAttr::GetEndurance}},
        {"MAT", {&clsPlayerAttr::GetMaturity}},
        {"HND", {nullptr, &clsPlayerSkills::GetHands}},
        {"PA", {nullptr, &clsPlayerSkills::GetPassAccuracy}},
        {"PT", {nullptr, &clsPlayerSkills::GetPassTouch}},
        {"RUN", {nullptr, &clsPlayerSkills::GetRunning}},
        {"RR", {nullptr, &clsPlayerSkills::GetRouteRunning}},
        {"RB", {nullptr, &clsPlayerSkills::GetRunBlock}},
        {"PB", {nullptr, &clsPlayerSkills::GetPassBlock}},
        {"PRM", {nullptr, &clsPlayerSkills::GetPassRush}},
        {"POA", {nullptr, &clsPlayerSkills::GetPointOfAttack}},
        {"TAK", {nullptr, &clsPlayerSkills::GetTackling}},
        {"COV", {nullptr, &clsPlayerSkills::GetCoverage}},
        {"PNA", {nullptr, &clsPlayerSkills::GetPuntAccuracy}},
        {"PNL", {nullptr, &clsPlayerSkills::GetPuntLength}},
        {"KA", {nullptr, &clsPlayerSkills::GetKickAccuracy}},
        {"KS", {nullptr, &clsPlayerSkills::GetKickStrength}},
        {"KOL", {nullptr, &clsPlayerSkills::GetKickoffLength}},
        {"LS", {nullptr, &clsPlayerSkills::GetLongSnapping, true}},
        {"PR", {nullptr, &clsPlayerSkills::GetPuntReturn, true}},
        {"KR", {nullptr, &clsPlayerSkills::GetKickReturn, true}},
    };
    return kColumns;
}

// Captions are matched as they stand, except that the name column forgives
// blanks around its caption and durability any case ("Dur" on the transfer grid).
std::string ColumnCode(const std::string& sKey) {
    const auto iFirst = sKey.find_first_not_of(' ');
    // The npos test must come first, because substr throws when asked to start there.
    if (iFirst != std::string::npos && sKey.substr(iFirst, sKey.find_last_not_of(' ') - iFirst + 1) == "Name")
        return "Name";
    std::string sUpper = sKey;
    for (char& ch : sUpper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (sUpper == "DUR") return sUpper;
    return sKey;
}

// The keys whose own order is lowest first; every other key sorts highest first.
bool RosterAscending(const std::string& sKey) {
    return sKey == "#" || sKey == "Team" || sKey == "Name" || sKey == "Pos" || sKey == "Status" || sKey == "St2" ||
           sKey == "St" || sKey == "High School" || sKey == "Reg";
}

// The players of one column should give the same kind of key: variants compare by alternative
// before value, so a number sorts before any text. That is why an unknown team gives an empty
// string under "Team" and not 0.0.
RosterKey KeyOf(const std::string& sKey, const clsPlayer& p, std::int16_t iTeam) {
    const modScoutingView::ScoutLevels levels = modScoutingView::GetScoutLevels(iTeam, p.GetPos());
    if (sKey == "#") return double(p.iNumber);
    if (sKey == "Team") {
        const auto pTeam = modGlobals::g_oTeams->ItemById(p.Team);
        return pTeam ? pTeam->GetTeamAbbr() : std::string();
    }
    if (sKey == "Name") return p.GetLastName() + p.GetFirstName();
    if (sKey == "Interest") {
        // Rank 1 is the keenest; no interest at all ranks with the least.
        const auto pCandidate = modGlobals::g_oTransfers->ItemById(p.Id);
        const std::int16_t iRank = pCandidate ? pCandidate->GetInterest(iTeam) : 0;
        // Turns a low rank into a high key to suit the highest-first default: rank 1 gives 9 and
        // rank 4 gives 6.
        return iRank == 0 ? 0.0 : 10.0 - iRank;
    }
    if (sKey == "Pos") return double(p.pos);
    // A redshirt adds a half, so such a player in year 2 gets 2.5 and falls between years 2 and 3.
    if (sKey == "Yr") return p.iYear + (p.iRedshirt >= 1 ? 0.5 : 0.0);
    if (sKey == "Ht") return double(p.Height);
    if (sKey == "Wt") return double(p.Weight);
    if (sKey == "Sch") return double(p.iScholarship);
    if (sKey == "PLT") return double(p.PlayingTime);
    if (sKey == "GPA") return p.dGPA;
    if (sKey == "St") return double(p.GetIdState());
    // The state leads, so schools are grouped by state and ordered by name within it.
    if (sKey == "High School") return p.GetState() + p.GetHighSchool();
    if (sKey == "Reg") return p.GetRegion();
    if (sKey == "Win") return double(p.PlayWinner);
    if (sKey == "Egy") return double(p.Energy);
    if (sKey == "Ovr") return p.GetCurrStars(levels.iLevel, 0);
    if (sKey == "Pot") return p.GetFutureStars(levels.iLevel, 0);
    // Offsets on the position number build bands that are ordered by position inside: position 5
    // gives 5 for a starter, 24 if active, 45 if injured and 65 otherwise. The order of the tests
    // matters, as an injured starter stays with the starters. The bands keep apart while positions
    // lie within 1 to 19.
    if (sKey == "Status") {
        if (modRosterAI::GetStarterRole(p.Id, iTeam) >= 1) return double(p.pos);
        if (p.InjuryReport > 0) return p.pos + 40.0;
        if (p.Active == 1) return p.pos + 19.0;
        return p.pos + 60.0;
    }
    // The same banding in another order: position 5 gives 15 if injured, 35 if suspended, 55 with
    // an iTransfer of 2, 75 for the rest and 95 if active. The first test that holds wins, so a
    // player both injured and suspended counts as injured.
    if (sKey == "St2") {
        if (p.InjuryReport > 0) return p.pos + 10.0;
        if (p.iSuspend >= 1) return p.pos + 30.0;
        if (p.iTransfer == 2) return p.pos + 50.0;
        if (p.Active == 1) return p.pos + 90.0;
        return p.pos + 70.0;
    }
    const auto it = RatingColumns().find(sKey);
    if (it == RatingColumns().end()) return 0.0; // a key nobody knows keeps the order
    const RatingColumn& c = it->second;
    const std::int16_t iLevel = c.bSpecialTeams ? levels.iSTLevel : levels.iLevel;
    if (c.pAttr) return double((p.PlayerAttr().*c.pAttr)(iLevel));
    return double((p.PlayerSkills().*c.pSkill)(iLevel));
}

} // namespace

// Sorts the one-based list in place and returns how many ids it now holds; slots after that count
// keep old values. sPrevKey is only read here, and on a repeat sort so is iDirection, so
// remembering the caption and setting 2 to reverse are left to the caller.
std::int16_t SortRosterGrid(const std::string& sCaption, std::string& sPrevKey, std::vector<std::int32_t>& alIds,
                            std::int16_t iCount, std::int16_t& iDirection, const std::string& sTeamId) {
    const std::string sKey = ColumnCode(sCaption);
    // Empty places drop out first; the ids keep their order.
    std::vector<std::int32_t> ids;
    for (std::int16_t i = 1; i <= iCount && static_cast<std::size_t>(i) < alIds.size(); ++i)
        if (alIds[static_cast<std::size_t>(i)] > 0)
            ids.push_back(alIds[static_cast<std::size_t>(i)]);

    const bool bAscendingDefault = RosterAscending(sKey);
    // A caption other than sPrevKey resets iDirection to 0 for lowest first or 1 for highest
    // first. With the same caption, 2 reverses the column's own order and other values keep it.
    // The raw caption is compared, so "Dur" and "DUR" count as different columns.
    bool bAscending = bAscendingDefault;
    if (sCaption != sPrevKey)
        iDirection = bAscendingDefault ? 0 : 1;
    else if (iDirection == 2)
        bAscending = !bAscending;

    const auto iTeam = static_cast<std::int16_t>(std::atoi(sTeamId.c_str()));
    std::vector<RosterKey> keys;
    keys.reserve(ids.size());
    for (const std::int32_t lId : ids) {
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
        // A missing player keeps his row with the number 0.0. In a text column that puts him ahead
        // of the names when ascending and behind them when descending.
        keys.push_back(pPlayer ? KeyOf(sKey, *pPlayer, iTeam) : RosterKey(0.0));
    }

    // Neighbours strictly out of order change places, so equal keys keep the
    // order they had.
    for (std::size_t iPass = 0; iPass + 1 < ids.size(); ++iPass) {
        bool bSwapped = false;
        // Each pass settles the last place of its stretch, so the stretch shrinks by one. The
        // outer test keeps ids.size() - iPass at 2 or more, so the unsigned subtraction cannot
        // wrap, and an empty list never gets here.
        for (std::size_t j = 0; j + 1 < ids.size() - iPass; ++j) {
            const bool bOut = bAscending ? keys[j + 1] < keys[j] : keys[j] < keys[j + 1];
            if (bOut) {
                // Keys and ids must move together, or a key would no longer belong to the id at
                // its index.
                std::swap(keys[j], keys[j + 1]);
                std::swap(ids[j], ids[j + 1]);
                bSwapped = true;
            }
        }
        // A pass without a swap proves the order, so a list already sorted costs one pass.
        if (!bSwapped) break;
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
        alIds[i + 1] = ids[i];
    return static_cast<std::int16_t>(ids.size());
}

} // namespace modStatSupport
