/*
 * Keeps an editable copy of the league's options between Load and Save. Load fills the copy from
 * the shared league, config and options objects and from the stats database, and the click and
 * choose methods alter that copy alone. Save tests the typed texts first and returns before the
 * first write if one is refused; after that it writes names, rules, switches, a possible change of
 * team and the edited prestige values, in that order. Lists travel as their shown text, which
 * Entries and ConfigValue map to and from the stored number.
 */
#include "common/clsOptionsModel.h"

#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace {

using Get = std::int16_t (clsOptions::*)(std::int16_t) const;
using Set = void (clsOptions::*)(std::int16_t, std::int16_t);
// One row per task switch, holding member pointers so that Load and Save can loop over the
// switches instead of naming each one. Row 0 is a blank with null pointers that makes the row
// number equal the switch number; the loops start at 1 because calling through those nulls would
// be undefined. A new row also needs a larger kSwitches, which sizes m_aiSwitch and bounds
// SwitchCaption.
struct SwitchRow {
    const char* sCaption;
    Get get;
    Set set;
};
const SwitchRow kSwitchRows[] = {
    {"", nullptr, nullptr},
    {"Budget", &clsOptions::GetHumanBudgetAI, &clsOptions::SetHumanBudgetAI},
    {"Scheduling", &clsOptions::GetHumanSchedulingAI, &clsOptions::SetHumanSchedulingAI},
    {"Roster & depth chart", &clsOptions::GetHumanRosterAI, &clsOptions::SetHumanRosterAI},
    {"Gameplan", &clsOptions::GetHumanGameplanAI, &clsOptions::SetHumanGameplanAI},
    {"Staff hiring", &clsOptions::GetHumanStaffAI, &clsOptions::SetHumanStaffAI},
    {"Player transfers", &clsOptions::GetHumanTransferAI, &clsOptions::SetHumanTransferAI},
    {"Recruiting", &clsOptions::GetHumanRecruitAI, &clsOptions::SetHumanRecruitAI},
    {"Offseason training", &clsOptions::GetHumanTrainAI, &clsOptions::SetHumanTrainAI},
    {"Academics", &clsOptions::GetHumanAcademicsAI, &clsOptions::SetHumanAcademicsAI},
};

using eList = clsOptionsModel::eList;

std::size_t Index(eList e) { return static_cast<std::size_t>(e); }

// The entry shown for a stored value that is in no entry ("" for none).
const char* LoadFallback(eList e) {
    switch (e) {
    case eList::Injury:
    case eList::Prestige:
        return "Average";
    // This text is itself an entry with value 4, so a stored value that is in no entry, such as 0,
    // shows as "1.0-5.0" and becomes 4 at the next Save. A list that falls back to "" matches
    // nothing in Save and keeps its stored number.
    case eList::Overall:
        return "1.0-5.0";
    default:
        return "";
    }
}

// The value stored for a text that matches no entry (nullopt: left as it is).
std::optional<std::int16_t> SaveFallback(eList e) {
    switch (e) {
    // Both numbers are the values Entries gives to "Average" in the list concerned, so they must
    // change together with those tables.
    case eList::Injury:
        return 0;
    case eList::Prestige:
        return 1;
    default:
        return std::nullopt;
    }
}

// Returns a pointer to the field so that Load reads and Save writes through the same mapping. Both
// dereference it without a test, so a new eList value needs its case here before it joins their
// loops.
std::int16_t* ConfigValue(eList e) {
    auto& cfg = *modGlobals::g_oConfig;
    switch (e) {
    case eList::Injury:
        return &cfg.iInjury;
    case eList::Ratings:
        return &cfg.iRatingType;
    case eList::Overall:
        return &cfg.iOverallType;
    case eList::Prestige:
        return &cfg.iPrestigeChange;
    case eList::Movement:
        return &cfg.iConfMovement;
    }
    return nullptr;
}

// Accepts a text only when the whole of it is one finite number: "67.3" gives 67.3, while "67a",
// "70 " and "" give nullopt. Leading blanks are tested by hand because strtod would skip them, and
// isfinite turns away "inf" and "nan", which strtod reads as numbers.
std::optional<double> ParseNumber(const std::string& s) {
    if (s.empty() || std::isspace(static_cast<unsigned char>(s.front())))
        return std::nullopt;
    char* pEnd = nullptr;
    const double d = std::strtod(s.c_str(), &pEnd);
    if (pEnd != s.c_str() + s.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Equal names are ordered by id, which gives two schools of one name a fixed order and keeps this
// a strict ordering, as the sort requires.
bool LessByName(const clsOptionsModel::TeamEntry& a, const clsOptionsModel::TeamEntry& b) {
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    const std::string sA = lower(a.sName), sB = lower(b.sName);
    return sA != sB ? sA < sB : a.iId < b.iId;
}

void OptionsSay(const std::string& s) { platform::Host().ShowMessage(s); }

} // namespace

std::string clsOptionsModel::NumberText(double d) { return platform::FormatNumber(d); }

const char* clsOptionsModel::SwitchCaption(std::int16_t i) {
    return i >= 1 && i <= kSwitches ? kSwitchRows[static_cast<std::size_t>(i)].sCaption : "";
}

// The order here is the order shown, not the order of the values: under Injury, "Average" stands
// third but is stored as 0. Save finds the value by comparing texts, so a text must be unique
// within its list.
std::vector<clsOptionsModel::ListEntry> clsOptionsModel::Entries(eList e) {
    switch (e) {
    case eList::Injury:
        return {{"Very High", 4}, {"High", 3}, {"Average", 0}, {"Low", 2}, {"Very Low", 1}};
    case eList::Prestige:
        return {{"Very High", 5}, {"High", 4}, {"Average", 1}, {"Low", 3}, {"Very Low", 2}};
    case eList::Movement:
        // Shown in alphabetical order.
        return {{"Average", 2}, {"High", 3}, {"Low", 1}, {"None", 0}};
    case eList::Ratings:
        return {{"1-100", 1}, {"1-20", 2}, {"1-10", 3}};
    case eList::Overall:
        return {{"1-100", 1}, {"1-20", 2}, {"1-10", 3}, {"1.0-5.0", 4}};
    }
    return {};
}

std::int16_t clsOptionsModel::AuditEntry(const std::string& sEntry, std::int16_t iSpace) {
    if (sEntry.empty())
        return 0;
    for (const char ch : sEntry) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ' && iSpace == 1)
            return 0;
        // Plain ASCII ranges are used instead of isalnum, so the locale has no say. The test runs
        // byte by byte, which means an accented letter in UTF-8 is refused. "A&M-2" passes in
        // either mode, "A B" only when iSpace is not 1.
        const bool bFit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
                          c == '&' || c == '-';
        if (!bFit)
            return 0;
    }
    return 1;
}

void clsOptionsModel::Load() {
    const auto& league = *modGlobals::g_oLeague;
    auto& cfg = *modGlobals::g_oConfig;
    const auto& options = *modGlobals::g_oOptions;
    sLeagueAbbr = league.GetLeagueAbbr();
    sLeagueName = league.GetLeagueName();
    sSaveName = league.GetSaveName();
    // Stays in the box when the League table has no row with Id 1. In that case the UPDATE in Save
    // touches no row either, and its closing message says so.
    sTrophy = "Dunmarrow Trophy";
    if (const auto row = modDatabase::g_dbStats.QueryRow("SELECT ChampGame FROM League WHERE Id = 1"))
        sTrophy = (*row)[0].AsText();
    // The records hold 1 or 0 while the pairs hold 1 (Yes) or 2 (No); a stored value other than 1
    // counts as No. Save turns 2 back into 0.
    m_aiToggle[Fired] = options.iFireOK == 1 ? 1 : 2;
    m_aiToggle[Suspensions] = options.iAcademics == 1 ? 1 : 2;
    m_aiToggle[Autosave] = cfg.iAutosave == 1 ? 1 : 2;
    for (std::size_t i = 1; i < std::size(kSwitchRows); ++i) {
        const Get get = kSwitchRows[i].get;
        // Here 1 means No, the reverse of the toggles' scale: a stored value other than 1 becomes
        // 0, which the switch shows as Yes.
        m_aiSwitch[i] = (options.*get)(cfg.iTeamSelected) == 1 ? 1 : 0;
    }
    for (eList e : {eList::Injury, eList::Ratings, eList::Overall, eList::Prestige, eList::Movement}) {
        std::string sText = LoadFallback(e);
        for (const auto& entry : Entries(e))
            if (entry.iValue == *ConfigValue(e))
                sText = entry.sText;
        m_asList[Index(e)] = sText;
    }
    m_bMultiplayer = cfg.iMultiplayer != 0;
    m_bCommish = modGlobals::g_iCommishLogin == 1;
    SetupTeams();
}

// Rebuilds both team lists' state from nothing, so prestige edits that were not saved are dropped.
// The names come from the database, the prestige values from the teams in memory, and the id joins
// the two.
void clsOptionsModel::SetupTeams() {
    m_teams.clear();
    m_prestige.clear();
    m_edited.clear();
    for (const auto& row : modDatabase::g_dbStats.Query("SELECT Id, SchoolName FROM Teams ORDER BY Id ASC"))
        m_teams.push_back(TeamEntry{static_cast<std::int16_t>(row[0].AsLong()), row[1].AsText()});
    // Each entry keeps its school's id, so two schools of one name stay apart.
    std::stable_sort(m_teams.begin(), m_teams.end(), LessByName);
    // Positions count from 1, so the index into m_teams is the position less one. The first school
    // is taken when the selected team is not in the list.
    m_iUserPos = 1;
    for (std::size_t i = 0; i < m_teams.size(); ++i)
        if (m_teams[i].iId == modGlobals::g_oConfig->iTeamSelected)
            m_iUserPos = static_cast<std::int16_t>(i + 1);
    m_iPrestigePos = m_iUserPos;
    for (const auto& pTeam : *modGlobals::g_oTeams)
        m_prestige[pTeam->Id] = platform::RoundTo(pTeam->dPrestige, 1);
    sPrestige = m_teams.empty() ? std::string() : NumberText(PrestigeOf(m_teams[m_iPrestigePos - 1].iId));
}

// A team with no entry counts as 0.
double clsOptionsModel::PrestigeOf(std::int16_t iTeam) const {
    const auto it = m_prestige.find(iTeam);
    return it == m_prestige.end() ? 0 : it->second;
}

void clsOptionsModel::ClickToggle(eToggle e, std::int16_t iIndex) {
    if (e == Fired && m_bMultiplayer)
        return;
    if (iIndex == 1 || iIndex == 2)
        m_aiToggle[e] = iIndex;
}

void clsOptionsModel::ChooseUserTeam(std::int16_t iPos) {
    if (iPos >= 1 && iPos <= static_cast<std::int16_t>(m_teams.size()))
        m_iUserPos = iPos;
}

// Returns false only after showing the range message. Text that is no number, or a position
// outside the list, is ignored and counts as success. A lone "0" is also ignored when bAtSave is
// set, but is taken as a real 0 when the user moves on to another school.
bool clsOptionsModel::TakePrestige(std::int16_t iPos, bool bAtSave) {
    const auto d = ParseNumber(sPrestige);
    if (!d || (bAtSave && sPrestige == "0") || iPos < 1 || iPos > static_cast<std::int16_t>(m_teams.size()))
        return true;
    // Prestige is a 0 to 100 scale everywhere else in the game.
    if (*d < 0 || *d > 100) {
        OptionsSay("Please enter a prestige value from 0 to 100.");
        return false;
    }
    const std::int16_t iTeam = m_teams[static_cast<std::size_t>(iPos - 1)].iId;
    // The comparison is with the value rounded for display. A team at 67.34 shows 67.3, and
    // leaving that text alone is no edit, so its stored 67.34 survives the save.
    if (*d != PrestigeOf(iTeam)) {
        m_prestige[iTeam] = *d;
        m_edited.insert(iTeam);
    }
    return true;
}

void clsOptionsModel::ChoosePrestigeTeam(std::int16_t iPos) {
    if (!PrestigeEnabled() || iPos < 1 || iPos > static_cast<std::int16_t>(m_teams.size()))
        return;
    // Must run before the position and the text change, since it reads both. Its result is not
    // used: an out-of-range value brings up the message, is dropped, and the box still moves to
    // the new school.
    TakePrestige(m_iPrestigePos, false);
    m_iPrestigePos = iPos;
    sPrestige = NumberText(PrestigeOf(m_teams[static_cast<std::size_t>(iPos - 1)].iId));
}

// The checks run in a fixed order and stop at the first refusal, so the user sees one message at a
// time. An empty text fails AuditEntry, which makes all four names mandatory.
bool clsOptionsModel::Save() {
    if (AuditEntry(sLeagueName, 0) == 0) {
        OptionsSay("Please remove all non alpha-numeric characters from the league name.");
        return false;
    }
    if (AuditEntry(sLeagueAbbr, 1) == 0) {
        OptionsSay("Please remove all spaces or non alpha-numeric characters from the league abbreviation.");
        return false;
    }
    if (AuditEntry(sSaveName, 1) == 0) {
        OptionsSay("Please remove all spaces or non alpha-numeric characters from the save name.");
        return false;
    }
    if (AuditEntry(sTrophy, 0) == 0) {
        OptionsSay("Please remove all non alpha-numeric characters from the championship trophy.");
        return false;
    }
    // A prestige out of range stops the save like a bad name: nothing is written.
    if (PrestigeEnabled()) {
        // Applies the same range test as TakePrestige ahead of the first write. The later call in
        // this method therefore cannot fail halfway through the save, and its result can be
        // ignored.
        const auto d = ParseNumber(sPrestige);
        if (d && sPrestige != "0" && (*d < 0 || *d > 100)) {
            OptionsSay("Please enter a prestige value from 0 to 100.");
            return false;
        }
    }

    // The names go into memory and the database, then the settings: an error
    // between them leaves a league no save may keep.
    const modGlobals::LeagueChangeScope change;
    auto& league = *modGlobals::g_oLeague;
    auto& cfg = *modGlobals::g_oConfig;
    auto& options = *modGlobals::g_oOptions;
    league.SetLeagueAbbr(sLeagueAbbr);
    league.SetLeagueName(sLeagueName);
    league.SetSaveName(sSaveName);
    // True when the statement changed at least one row. The values are bound by position, so their
    // order must follow the question marks: name, abbreviation, trophy.
    const bool bTrophy =
        modDatabase::g_dbStats.Execute("UPDATE League SET LeagueName = ?, LeagueAbr = ?, ChampGame = ? WHERE Id = 1",
                                       {sLeagueName, sLeagueAbbr, sTrophy}) > 0;

    options.iFireOK = m_aiToggle[Fired] == 1 ? 1 : 0;
    options.iAcademics = m_aiToggle[Suspensions] == 1 ? 1 : 0;
    cfg.iAutosave = m_aiToggle[Autosave] == 1 ? 1 : 0;
    for (eList e : {eList::Movement, eList::Ratings, eList::Overall, eList::Injury, eList::Prestige}) {
        std::optional<std::int16_t> value = SaveFallback(e);
        for (const auto& entry : Entries(e))
            if (m_asList[Index(e)] == entry.sText)
                value = entry.iValue;
        if (value)
            *ConfigValue(e) = *value;
    }
    for (std::size_t i = 1; i < std::size(kSwitchRows); ++i) {
        // The setter takes the value first and the team second. Both are 16-bit integers, so
        // swapping them would still compile. This loop stands before the change of team so that
        // the switches go to the team Load read them for.
        const Set set = kSwitchRows[i].set;
        (options.*set)(m_aiSwitch[i], cfg.iTeamSelected);
    }

    // The question comes up only when both teams exist and differ. An answer other than 1 skips
    // the move alone: the names, rules and switches above are already written and the save carries
    // on.
    if (!m_bMultiplayer && !m_teams.empty()) {
        const std::int16_t iNew = m_teams[static_cast<std::size_t>(m_iUserPos - 1)].iId;
        const auto pOld = modGlobals::g_oTeams->ItemById(cfg.iTeamSelected);
        const auto pNew = modGlobals::g_oTeams->ItemById(iNew);
        if (pOld && pNew && iNew != cfg.iTeamSelected &&
            platform::Host().AskYesNo("Would you like to leave " + pOld->GetTeamName() +
                                      " for a head coaching job at " + pNew->GetTeamName() + "?") == 1) {
            cfg.lCoachId = pOld->HeadCoach;
            modOffseason::MoveUserToTeam(iNew, 1);
        }
    }

    if (PrestigeEnabled()) {
        TakePrestige(m_iPrestigePos, true);
        // Only the schools whose value was typed: the others keep theirs unrounded.
        for (const std::int16_t iTeam : m_edited)
            if (const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam))
                pTeam->dPrestige = PrestigeOf(iTeam);
        // Without this, a second Save would write the same values again over any prestige changed
        // in the meantime.
        m_edited.clear();
    }

    // Saved: the screens redrawn after it (the prestige of the strip and the
    // headers among them) read the league again.
    modGlobals::ChangeMade();
    OptionsSay(bTrophy ? "Game options saved."
                : "Game options saved, but the championship trophy could not be stored: the league has no "
                  "record for it.");
    return true;
}
