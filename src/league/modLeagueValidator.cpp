/*
 * Checks the league and setup databases against the rules a league has to meet and collects a
 * message for each broken rule, so one run reports many problems at once. CheckLeague builds a
 * Checker, and its Run method loads cities, teams and conferences before the checks that look
 * things up in them. Later steps depend on what earlier ones stored: bowls and teams are matched
 * with the cities, and conferences hold the ids of their teams. The order of the steps is also the
 * order of the messages, and CheckOpenLeague passes on just the first one.
 */
#include "league/modLeagueValidator.h"

#include "common/CodeTables.h"
#include "common/modGlobalFunctions.h"
#include "persistence/modDatabase.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace modLeagueValidator {

namespace {

using platform::Database;
using platform::DbRow;

// The characters the create-league screen accepts in a name.
bool IsEntryText(const std::string& s, bool bBlanks) {
    // The loop below would accept an empty text, so it is refused here; callers get the rule of at
    // least one character without a test of their own.
    if (s.empty())
        return false;
    // The bytes are taken as unsigned because std::isalnum is undefined for negative values other
    // than EOF, which a plain char can hold for characters beyond ASCII.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '&' || c == '-' || c == '\'')
            continue;
        if (c == ' ' && bBlanks)
            continue;
        return false;
    }
    return true;
}

// Strips blanks at both ends but leaves tabs and line breaks, which IsEntryText then refuses. For
// "  Ohio " the first kept position is 2 and the last is 5, so 4 characters remain. A text of
// nothing but blanks becomes empty.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The state table is walked from index 1 to 51; index 0 is kept out because a result of 0 from
// FindStateCode is treated as no state.
constexpr int kStateCount = 51;
// Regions are numbered 1 to 5, and the same number indexes the region table.
constexpr int kRegionCount = 5;

// One row of Teams with its texts already trimmed, so the length limits and the duplicate tests
// ignore outer blanks.
struct TeamRow {
    int iId = 0;
    std::string sSchool, sNickname, sAbbr;
    int iConference = 0, iDivision = 0;
    double dPrestige = 0;
    int iCityId = 0, iPrimary = 0, iSecondary = 0;
    // False for a null as well as for a zero in the Rival column, so both count as having no
    // rival.
    bool bHasRival = false;
    int iRival = 0, iRivalWeek = 0;
    int iSecR = 0, iSecG = 0, iSecB = 0;
};

// One row of Conference, joined with the teams that name it. iTeamsColumn is the size the row
// claims, while aTeams is the membership found in Teams; CheckConferences compares the two.
struct ConfRow {
    int iId = 0;
    std::string sName, sAbbr;
    int iDivs = 0, iChampGame = 0, iAutoBid = 0, iDMCSBid = 0, iIndepRule = 0, iTeamsColumn = 0, iPrestige = 0;
    // The order matters: FirstGroup and CheckDivisions take the first seven entries as the seven
    // lowest ids.
    std::vector<int> aTeams; // ids ascending
};

// One row of BowlGames. Index 0 and 1 of the arrays are the two places of the bowl, so Conf1,
// Conf1Rank and Team1 share index 0.
struct BowlRow {
    int iId = 0;
    std::string sName;
    int iWeek = 0, iConf[2] = {0, 0}, iRank[2] = {0, 0}, iTeam[2] = {0, 0}, iDMCS = 0, iPlayoffSite = 0, iCity = 0;
};

// Holds everything loaded for one run. It keeps references to the databases, which must outlive
// it, and is meant for a single Run: loading appends to m_teams and the problem list is moved out
// at the end.
class Checker {
public:
    Checker(Database& dbStats, Database& dbSetup) : m_dbStats(dbStats), m_dbSetup(dbSetup) {}

    // The nesting keeps one missing table from causing a flood of further messages: without Teams,
    // the rival, conference and bowl checks are skipped. Without Conference the bowls are still
    // checked, but m_conferences is then empty, so each tie-in to a conference is reported as
    // well. The reference tables from CheckCities onward do not need the teams.
    std::vector<LeagueProblem> Run() {
        CheckLeagueRow();
        LoadCities();
        if (LoadTeams()) {
            CheckTeams();
            if (LoadConferences()) {
                CheckRivals();
                CheckConferences();
            }
            CheckBowls();
        }
        CheckCities();
        CheckHighSchools();
        CheckJuniorColleges();
        CheckInjuries();
        CheckMorale();
        CheckRecruitServices();
        CheckRecruitRegions();
        CheckAwardTitles();
        // A member is not moved implicitly on return, so the move is spelled out to avoid copying
        // the list.
        return std::move(m_problems);
    }

private:
    Database& m_dbStats;
    Database& m_dbSetup;
    std::vector<LeagueProblem> m_problems;
    // The slot of a team is its id minus 1 as long as the ids have no gap. Nothing changes the
    // list after LoadTeams, so pointers from FindTeam stay valid.
    std::vector<TeamRow> m_teams;             // by id ascending
    std::map<int, ConfRow> m_conferences;     // by id
    std::map<int, std::string> m_cityState;   // city id -> state code ("NA" when unknown)
    // Tells a missing City table from an empty one. While it is false the city tests of teams and
    // bowls are skipped, so the missing table is reported once and not again for each team.
    bool m_bCities = false;

    void Add(LeagueFault eFault, std::string sMessage) { m_problems.push_back({eFault, std::move(sMessage)}); }

    // Guards a query on a table that may be absent: the absence is recorded as a problem, and the
    // caller skips its check when this returns false.
    bool Need(Database& db, const char* sTable) {
        if (db.TableExists(sTable))
            return true;
        Add(LeagueFault::MissingTable, std::string("The league has no table ") + sTable + ".");
        return false;
    }

    static std::string Num(long long v) { return std::to_string(v); }

    // A text of the tables as a message quotes it: the tables are the user's
    // edits (or a file's), so it reads as any received name does.
    static std::string Quoted(const std::string& s) { return platform::ShownName(s); }

    // Used for comparing, so that names differing just in case count as duplicates; messages quote
    // the text as it was stored. It works byte by byte and goes through unsigned char for the same
    // reason as IsEntryText.
    static std::string Upper(std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }

    // Stricter than IsEntryText: lower-case letters, &, - and the apostrophe are refused too, so
    // "OSU1" passes and "Osu" or "A&M" does not.
    static bool IsAbbrText(const std::string& s) {
        if (s.empty() || s.size() > 4)
            return false;
        return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isupper(c) || std::isdigit(c); });
    }

    // Looks in the slot the id would have without a gap and confirms the id there. With ids 1, 2
    // and 4, team 4 would belong in slot 3, which is past the end, so the message falls back to
    // the bare "team 4".
    std::string TeamName(int iId) const {
        if (iId >= 1 && iId <= static_cast<int>(m_teams.size()) && m_teams[iId - 1].iId == iId)
            return Quoted(m_teams[iId - 1].sSchool) + " (team " + Num(iId) + ")";
        return "team " + Num(iId);
    }

    // Searches the whole list instead of using the id as an index, because ids may have gaps when
    // this is asked.
    bool TeamExists(int iId) const {
        return std::any_of(m_teams.begin(), m_teams.end(), [iId](const TeamRow& t) { return t.iId == iId; });
    }

    // Gives null for an unknown id. FirstGroup and CheckDivisions use the result without a test
    // because their ids come from aTeams, which LoadConferences fills from m_teams itself.
    const TeamRow* FindTeam(int iId) const {
        for (const TeamRow& t : m_teams)
            if (t.iId == iId)
                return &t;
        return nullptr;
    }

    // ---- League ----
    void CheckLeagueRow() {
        if (!Need(m_dbStats, "League"))
            return;
        // Just the presence of the row is tested; its contents are not looked at.
        if (!m_dbStats.QueryRow("SELECT Id FROM League WHERE Id = 1"))
            Add(LeagueFault::LeagueRow, "The league has no League row with Id 1 (its name, abbreviation and trophy).");
    }

    // ---- Cities ----
    void LoadCities() {
        if (!Need(m_dbSetup, "City"))
            return;
        m_bCities = true;
        // State names are turned into codes once here, so the later checks can compare codes and
        // need to know just "NA" as the mark of an unknown state.
        for (const DbRow& r : m_dbSetup.Query("SELECT Id, State FROM City"))
            m_cityState[r[0].AsInt()] = modGlobalFunctions::GetStateAbbr(Trim(r[1].AsText()));
    }

    void CheckCities() {
        // LoadCities has already reported the missing table.
        if (!m_bCities)
            return;
        // The map is keyed by id, so this counts distinct city ids. 14 is too few and 15 is
        // enough; 1000 is accepted and 1001 is not.
        const auto nRows = m_cityState.size();
        if (nRows > 1000 || nRows <= 14)
            Add(LeagueFault::CityTable, "The city table holds " + Num(static_cast<long long>(nRows)) +
                                            " cities; it needs more than 14 and at most 1000.");
        // Collects the states that have a city. A city of unknown state is reported and left out,
        // so it cannot make a state look covered.
        std::set<std::string> states;
        for (const DbRow& r : m_dbSetup.Query("SELECT Id, CityName, State, Abbr FROM City ORDER BY Id")) {
            const std::string sName = Trim(r[1].AsText());
            const std::string sCode = m_cityState[r[0].AsInt()];
            if (sCode == "NA")
                Add(LeagueFault::CityTable, "City " + Num(r[0].AsLong()) + " (" + Quoted(sName) + ") lies in \"" +
                                                Quoted(r[2].AsText()) + "\", which is not the name of a state.");
            else
                states.insert(sCode);
            const std::string sAbbr = Trim(r[3].AsText());
            if (!IsCityName(sName) || !IsEntryText(sAbbr, false) || sAbbr.size() > 4)
                Add(LeagueFault::CityTable, "City " + Num(r[0].AsLong()) + " (" + Quoted(sName) +
                                                ") needs a name of letters, digits and blanks (at most 30) and an "
                                                "abbreviation of at most 4 letters or digits.");
        }
        for (int i = 1; i <= kStateCount; ++i)
            if (!states.count(codetables::kStates[i].sCode))
                Add(LeagueFault::CityTable,
                    std::string("The state ") + codetables::kStates[i].sCode + " has no city in the weather table.");
    }

    // ---- Teams ----
    bool LoadTeams() {
        // False means the table is missing. An existing table without rows gives true, and
        // CheckTeams then reports the count of 0.
        if (!Need(m_dbStats, "Teams"))
            return false;
        // The columns are read by position, so the list here and the indexes 0 to 14 below must
        // change together. The order by Id is what the gap test, TeamName and the ascending aTeams
        // rely on.
        for (const DbRow& r : m_dbStats.Query(
                 "SELECT Id, SchoolName, Nickname, Abbr, Conference, Division, Prestige, CityId, PrimaryColor, "
                 "SecondaryColor, Rival, RivalWeek, SecR, SecG, SecB FROM Teams ORDER BY Id")) {
            TeamRow t;
            t.iId = r[0].AsInt();
            t.sSchool = Trim(r[1].AsText());
            t.sNickname = Trim(r[2].AsText());
            t.sAbbr = Trim(r[3].AsText());
            t.iConference = r[4].AsInt();
            t.iDivision = r[5].AsInt();
            t.dPrestige = r[6].AsDouble();
            t.iCityId = r[7].AsInt();
            t.iPrimary = r[8].AsInt();
            t.iSecondary = r[9].AsInt();
            t.bHasRival = !r[10].IsNull() && r[10].AsLong() != 0;
            t.iRival = r[10].AsInt();
            t.iRivalWeek = r[11].AsInt();
            t.iSecR = r[12].AsInt();
            t.iSecG = r[13].AsInt();
            t.iSecB = r[14].AsInt();
            m_teams.push_back(std::move(t));
        }
        return true;
    }

    void CheckTeams() {
        const int n = static_cast<int>(m_teams.size());
        if (n < 2 || n > kMaxTeams)
            Add(LeagueFault::TeamCount, "The league has " + Num(n) + " teams; it needs 2 to " + Num(kMaxTeams) + ".");
        for (int i = 0; i < n; ++i) {
            // As the ids ascend, the first slot that does not match shows the gap: with 1, 2 and
            // 4, slot 2 holds 4 instead of 3 and team 3 is named.
            if (m_teams[i].iId != i + 1) {
                Add(LeagueFault::TeamIdGap, "Team ids must run from 1 to " + Num(n) + " without a gap, but team " +
                                                Num(i + 1) + " is missing.");
                // After the first gap the following slots are normally shifted as well, so one
                // message stands for all of them.
                break;
            }
        }
        std::set<int> colours;
        if (Need(m_dbStats, "Color_Codes"))
            for (const DbRow& r : m_dbStats.Query("SELECT ID FROM Color_Codes"))
                colours.insert(r[0].AsInt());
        // Maps each upper-cased text to the first team that uses it. If teams 3, 8 and 12 share a
        // name, the messages pair 3 with 8 and 3 with 12, because emplace leaves the first entry
        // in place.
        std::map<std::string, int> schools, abbrs;
        for (const TeamRow& t : m_teams) {
            const std::string sWho = TeamName(t.iId);
            if (!IsEntryText(t.sSchool, true) || t.sSchool.size() > 30)
                Add(LeagueFault::TeamText, "The school name of team " + Num(t.iId) +
                                               " must be 1 to 30 letters, digits, blanks, &, - or '.");
            if (!IsEntryText(t.sNickname, true) || t.sNickname.size() > 25)
                Add(LeagueFault::TeamText,
                    "The nickname of " + sWho + " must be 1 to 25 letters, digits, blanks, &, - or '.");
            if (!IsAbbrText(t.sAbbr))
                Add(LeagueFault::TeamText, "The abbreviation of " + sWho + " (\"" + Quoted(t.sAbbr) +
                                               "\") must be 1 to 4 capital letters or digits.");
            if (auto [it, bNew] = schools.emplace(Upper(t.sSchool), t.iId); !bNew)
                Add(LeagueFault::DuplicateSchool, "Teams " + Num(it->second) + " and " + Num(t.iId) +
                                                      " share the school name " + Quoted(t.sSchool) + ".");
            if (auto [it, bNew] = abbrs.emplace(Upper(t.sAbbr), t.iId); !bNew)
                Add(LeagueFault::DuplicateAbbr, "Teams " + Num(it->second) + " and " + Num(t.iId) +
                                                    " share the abbreviation " + Quoted(t.sAbbr) + ".");
            if (m_bCities) {
                // Uses find because operator[] would add the unknown city to m_cityState, and
                // CheckCities later takes the size of that map as the number of cities.
                auto it = m_cityState.find(t.iCityId);
                if (it == m_cityState.end())
                    Add(LeagueFault::TeamCity, sWho + " plays in city " + Num(t.iCityId) + ", which does not exist.");
                else if (it->second == "NA")
                    Add(LeagueFault::TeamCity, sWho + " plays in a city of an unknown state.");
            }
            if (!colours.count(t.iPrimary) || !colours.count(t.iSecondary))
                Add(LeagueFault::TeamColor, sWho + " has a colour code without a colour name.");
            // All three parts must be 0 to count as no colour, so 0,0,1 passes just as 16,16,16
            // does.
            if (t.iSecR == 0 && t.iSecG == 0 && t.iSecB == 0)
                Add(LeagueFault::TeamColor,
                    sWho + " has pure black as its secondary colour, which the game reads as no colour; use 16,16,16.");
            if (!(t.dPrestige >= 1 && t.dPrestige <= 100))
                Add(LeagueFault::TeamPrestige, sWho + " has prestige " + Num(static_cast<long long>(t.dPrestige)) +
                                                   "; it must lie between 1 and 100.");
        }
    }

    // ---- Conferences ----
    bool LoadConferences() {
        // When this returns false, Run skips the rival and conference checks, which both read
        // m_conferences.
        if (!Need(m_dbStats, "Conference"))
            return false;
        for (const DbRow& r : m_dbStats.Query("SELECT Id, ConfName, ConfAbbr, Divs, ChampGame, AutoBid, DMCSBid, "
                                              "IndepRule, teams, Prestige FROM Conference ORDER BY Id")) {
            ConfRow c;
            c.iId = r[0].AsInt();
            c.sName = Trim(r[1].AsText());
            c.sAbbr = Trim(r[2].AsText());
            c.iDivs = r[3].AsInt();
            c.iChampGame = r[4].AsInt();
            c.iAutoBid = r[5].AsInt();
            c.iDMCSBid = r[6].AsInt();
            c.iIndepRule = r[7].AsInt();
            c.iTeamsColumn = r[8].AsInt();
            c.iPrestige = r[9].AsInt();
            // Reading c.iId beside the move is fine: std::move is just a cast, and the contents
            // leave c in the assignment itself.
            m_conferences[c.iId] = std::move(c);
        }
        // Teams must be loaded by now. Walking them in id order is what makes each aTeams ascend.
        // A team whose conference does not exist is reported here and is counted in no conference.
        for (const TeamRow& t : m_teams) {
            auto it = m_conferences.find(t.iConference);
            if (it == m_conferences.end())
                Add(LeagueFault::TeamConference,
                    TeamName(t.iId) + " is in conference " + Num(t.iConference) + ", which does not exist.");
            else
                it->second.aTeams.push_back(t.iId);
        }
        return true;
    }

    std::string ConfName(const ConfRow& c) const { return Quoted(c.sName) + " (conference " + Num(c.iId) + ")"; }

    // Any value above 0 marks the group; 0 and negative values mean an ordinary conference.
    bool IsIndependents(const ConfRow& c) const { return c.iIndepRule > 0; }

    // The teams of a conference's first scheduling group for the round robins of
    // 12, 13 and 14 teams: a division (or the first six or seven by id).
    std::set<int> FirstGroup(const ConfRow& c) const {
        const int n = static_cast<int>(c.aTeams.size());
        // Groups the teams by their division value. The map sorts the values, so its first entry
        // is the lowest one, and each list keeps the ascending ids of aTeams.
        std::map<int, std::vector<int>> divisions;
        for (int id : c.aTeams)
            divisions[FindTeam(id)->iDivision].push_back(id);
        // 0 stands for no division chosen and leads to the split by id below. A conference with
        // more than one division starts from its lowest division value.
        int d = 0;
        if (c.iDivs > 1 && !divisions.empty())
            d = divisions.begin()->first;
        // With 13 teams the group must be the division of seven, whichever value it carries. Two
        // divisions of seven would need 14 teams, so at most one matches.
        if (n == 13)
            for (const auto& [iDiv, ids] : divisions)
                if (ids.size() == 7)
                    d = iDiv;
        std::set<int> group;
        // Fourteen teams are split by id even when they have divisions, which is why
        // CheckDivisions demands that the first division hold the seven lowest ids.
        if (n != 14 && d != 0) {
            for (int id : divisions[d])
                group.insert(id);
        } else {
            // Without a usable division, 12 teams give the six lowest ids, and 13 or 14 teams give
            // the seven lowest.
            const int nFirst = (n == 12) ? 6 : 7;
            for (int i = 0; i < nFirst && i < n; ++i)
                group.insert(c.aTeams[i]);
        }
        return group;
    }

    // Whether the conference's round robin pairs two of its teams every season.
    bool AlwaysMeet(const ConfRow& c, int a, int b) const {
        // Both teams are expected to belong to this conference. The answer depends on its size:
        // every pair meets with 7 to 10 teams, 12 to 14 teams are judged by group, and other sizes
        // have no guaranteed pairing apart from the four independents.
        const int n = static_cast<int>(c.aTeams.size());
        if (IsIndependents(c) && n == 4)
            return true; // the rivalry step plays in-group rivals of the four independents
        if (n >= 7 && n <= 10)
            return true;
        if (n == 12 || n == 13 || n == 14) {
            const std::set<int> first = FirstGroup(c);
            // Not being in the first group means being in the second. With 12 teams split into ids
            // 1 to 6 and 7 to 12, teams 2 and 5 meet, 9 and 11 meet, and 2 and 9 do not.
            const bool bA = first.count(a) > 0, bB = first.count(b) > 0;
            if (bA != bB)
                return false;
            return n != 13 || !bA; // in the 13-team table only the six-team group meets in full
        }
        // Reached by a conference of 11 teams and by sizes the schedule does not cover; no pair is
        // taken as certain there.
        return false;
    }

    // Each team gets at most one rival message, because the later tests make sense just when the
    // earlier ones pass.
    void CheckRivals() {
        for (const TeamRow& t : m_teams) {
            const std::string sWho = TeamName(t.iId);
            // Also guarantees that FindTeam below returns a team, so its result can be used
            // without a null test.
            if (!t.bHasRival || t.iRival == t.iId || !TeamExists(t.iRival)) {
                Add(LeagueFault::Rival, sWho + " needs a rival among the other teams.");
                continue;
            }
            const TeamRow* r = FindTeam(t.iRival);
            // Rivalry must agree from both sides. If 4 names 9 for week 15 and 9 names 4 for week
            // 12, both teams are reported, each in its own turn.
            if (r->iRival != t.iId || r->iRivalWeek != t.iRivalWeek) {
                Add(LeagueFault::OneSidedRival, sWho + " names " + TeamName(r->iId) +
                                                    " as its rival, but that team does not name it back for the same week.");
                continue;
            }
            // The pair is taken once, from its lower id: 4 and 9 are handled at team 4 and skipped
            // at team 9. Rivals of different conferences, or with a week other than 15, do not
            // depend on the round robin and are left out.
            if (t.iId > r->iId || t.iConference != r->iConference || t.iRivalWeek != 15)
                continue;
            // A missing conference was already reported by LoadConferences, so it is passed over
            // here.
            auto it = m_conferences.find(t.iConference);
            if (it != m_conferences.end() && !AlwaysMeet(it->second, t.iId, r->iId))
                Add(LeagueFault::RivalNeverMeets,
                    sWho + " and " + TeamName(r->iId) + " are rivals in " + ConfName(it->second) +
                        ", whose schedule does not pair them every season; move them into one division or make them "
                        "rivals across conferences.");
        }
    }

    void CheckConferences() {
        const int nConf = static_cast<int>(m_conferences.size());
        if (nConf < 1 || nConf > 30)
            Add(LeagueFault::ConferenceCount, "The league has " + Num(nConf) + " conferences; it needs 1 to 30.");
        // Division ids that have a row; CheckDivisions uses them to find division values without a
        // name.
        std::set<int> divisionRows;
        if (Need(m_dbStats, "Division"))
            for (const DbRow& r : m_dbStats.Query("SELECT Id FROM Division"))
                divisionRows.insert(r[0].AsInt());
        // Totals over all conferences, compared with their limits after the loop.
        int nIndependents = 0, nSeriesBids = 0, nAutoBids = 0;
        for (const auto& [iId, c] : m_conferences) {
            const std::string sWho = ConfName(c);
            const int n = static_cast<int>(c.aTeams.size());
            // The number of conferences alone does not settle this: a league with ten conferences
            // can still hold one with id 31.
            if (iId < 1 || iId > 30)
                Add(LeagueFault::ConferenceId, sWho + " has an id outside 1 to 30.");
            if (!IsEntryText(c.sName, true) || c.sName.size() > 20)
                Add(LeagueFault::ConferenceText, "The name of conference " + Num(iId) +
                                                     " must be 1 to 20 letters, digits, blanks, &, - or '.");
            if (!IsEntryText(c.sAbbr, false) || c.sAbbr.size() > 10)
                Add(LeagueFault::ConferenceText, "The abbreviation of " + sWho +
                                                     " must be 1 to 10 letters, digits, &, - or ' without blanks.");
            if (c.iTeamsColumn != n)
                Add(LeagueFault::ConferenceTeamCount, sWho + " says it has " + Num(c.iTeamsColumn) + " teams but has " +
                                                          Num(n) + ".");
            // The size rule depends on the kind of conference: exactly 4 for the independents, 7
            // to 14 for the others. The later tests apply to both kinds.
            if (IsIndependents(c)) {
                ++nIndependents;
                if (n != 4)
                    Add(LeagueFault::ConferenceSize,
                        sWho + " is the group of independents and must have exactly 4 teams; it has " + Num(n) + ".");
                if (c.iChampGame != 0)
                    Add(LeagueFault::ChampGame, sWho + " is the group of independents and cannot play a title game.");
            } else if (n < 7 || n > 14) {
                Add(LeagueFault::ConferenceSize,
                    sWho + " has " + Num(n) + " teams; a conference needs 7 to 14 teams to play a round robin.");
            }
            // CheckDivisions is entered with exactly 2 divisions, the one case its rules describe.
            if (c.iDivs != 1 && c.iDivs != 2)
                Add(LeagueFault::DivisionCount, sWho + " has " + Num(c.iDivs) + " divisions; it must have 1 or 2.");
            else if (c.iDivs == 2)
                CheckDivisions(c, divisionRows);
            if (c.iPrestige < 1)
                Add(LeagueFault::ConferencePrestige,
                    sWho + " has prestige " + Num(c.iPrestige) + "; every conference needs a level of 1 or more.");
            // The comparison adds 1 or 0, so any nonzero value counts as one bid, whatever its
            // size.
            nSeriesBids += c.iDMCSBid != 0;
            nAutoBids += c.iAutoBid != 0;
        }
        // Having no group of independents at all is accepted.
        if (nIndependents > 1)
            Add(LeagueFault::Independents, "Only one conference may be the group of independents (IndepRule above 0); " +
                                               Num(nIndependents) + " are.");
        if (nSeriesBids > 6)
            Add(LeagueFault::BidCount, Num(nSeriesBids) +
                                           " conferences hold an automatic championship-series bid; at most 6 fit.");
        if (nAutoBids > 16)
            Add(LeagueFault::BidCount, Num(nAutoBids) + " conferences hold an automatic playoff bid; at most 16 fit.");
    }

    void CheckDivisions(const ConfRow& c, const std::set<int>& divisionRows) {
        const std::string sWho = ConfName(c);
        std::map<int, std::vector<int>> divisions;
        for (int id : c.aTeams)
            divisions[FindTeam(id)->iDivision].push_back(id);
        // The column says two divisions, but what counts is how many different values the teams
        // carry. The return below is needed, since the code after it takes the first and second
        // entry of the map.
        if (divisions.size() != 2) {
            Add(LeagueFault::DivisionSplit, sWho + " has two divisions but its teams carry " +
                                                Num(static_cast<long long>(divisions.size())) + " division values.");
            return;
        }
        for (const auto& [iDiv, ids] : divisions)
            if (!divisionRows.count(iDiv))
                Add(LeagueFault::DivisionName, sWho + " uses division " + Num(iDiv) + ", which has no name.");
        // First means the lower division value, because the map is sorted.
        const auto& first = divisions.begin()->second;
        const auto& second = std::next(divisions.begin())->second;
        const int n = static_cast<int>(c.aTeams.size());
        const auto a = first.size(), b = second.size();
        // Sizes 12, 13 and 14 have a fixed split; conferences of 7 to 11 teams may divide in any
        // way that leaves two divisions.
        if (n == 12 && (a != 6 || b != 6))
            Add(LeagueFault::DivisionSplit, sWho + " has 12 teams and must split them 6 and 6.");
        // Either division may be the one of seven, which leaves six for the other; FirstGroup
        // finds it in the same way.
        if (n == 13 && a != 7 && b != 7)
            Add(LeagueFault::DivisionSplit, sWho + " has 13 teams and needs one division of exactly 7.");
        if (n == 14) {
            // Both lists ascend, so they can be compared directly. With team ids 20 to 33, the
            // lower division must hold exactly 20 to 26. The size of 14 makes the step of seven
            // valid.
            const std::vector<int> lowest(c.aTeams.begin(), c.aTeams.begin() + 7);
            if (a != 7 || b != 7 || first != lowest)
                Add(LeagueFault::DivisionSplit, sWho + " has 14 teams and must split them 7 and 7, the seven lowest "
                                                       "team ids in the first division.");
        }
    }

    // ---- Bowls ----
    void CheckBowls() {
        if (!Need(m_dbStats, "BowlGames"))
            return;
        // All rows are read first because the list is walked once for the single bowls and again
        // for each postseason format.
        std::vector<BowlRow> bowls;
        for (const DbRow& r : m_dbStats.Query("SELECT Id, Name, Week, Conf1, Conf2, Conf1Rank, Conf2Rank, Team1, Team2, "
                                              "DMCS, PlayoffSite, City FROM BowlGames ORDER BY Id")) {
            BowlRow b;
            b.iId = r[0].AsInt();
            b.sName = Trim(r[1].AsText());
            b.iWeek = r[2].AsInt();
            b.iConf[0] = r[3].AsInt();
            b.iConf[1] = r[4].AsInt();
            b.iRank[0] = r[5].AsInt();
            b.iRank[1] = r[6].AsInt();
            b.iTeam[0] = r[7].AsInt();
            b.iTeam[1] = r[8].AsInt();
            b.iDMCS = r[9].AsInt();
            b.iPlayoffSite = r[10].AsInt();
            b.iCity = r[11].AsInt();
            bowls.push_back(std::move(b));
        }
        std::map<int, int> series; // DMCS number -> count
        int nSites = 0, nOrdinaryByDMCS = 0, nOrdinaryBySite = 0;
        std::set<std::string> names;
        for (const BowlRow& b : bowls) {
            const std::string sWho = Quoted(b.sName) + " (bowl " + Num(b.iId) + ")";
            if (b.iDMCS != 0)
                ++series[b.iDMCS];
            // The reverse is allowed: a playoff site need not be a championship-series bowl.
            if (b.iDMCS != 0 && b.iPlayoffSite == 0)
                Add(LeagueFault::SeriesBowls, sWho + " is a championship-series bowl and must also be a playoff site.");
            nSites += b.iPlayoffSite != 0;
            // A bowl can be ordinary in one postseason format and not in the other. With DMCS 0
            // and PlayoffSite set it is ordinary in the first format alone, so the two totals are
            // kept apart.
            const bool bOrdinary0 = b.iDMCS == 0, bOrdinary1 = b.iPlayoffSite == 0;
            nOrdinaryByDMCS += bOrdinary0;
            nOrdinaryBySite += bOrdinary1;
            // A bowl that is ordinary in at least one format is bound to these weeks; one that is
            // both a series bowl and a playoff site is not.
            if ((bOrdinary0 || bOrdinary1) && (b.iWeek < 18 || b.iWeek > 20))
                Add(LeagueFault::BowlWeek, sWho + " is played in week " + Num(b.iWeek) +
                                               "; an ordinary bowl must be played in week 18, 19 or 20.");
            // A name enters the duplicate test below just when it passes here, so two empty names
            // give two messages about the name and none about a duplicate.
            if (b.sName.empty() || b.sName.size() > 50 || b.sName.find('\'') != std::string::npos)
                Add(LeagueFault::BowlName, "Bowl " + Num(b.iId) + " needs a name of 1 to 50 characters without an apostrophe.");
            else if (!names.insert(Upper(b.sName)).second)
                Add(LeagueFault::BowlName, "Two bowls are named " + Quoted(b.sName) + ".");
            for (int s = 0; s < 2; ++s) {
                if (b.iConf[s] != 0 && !m_conferences.count(b.iConf[s]))
                    Add(LeagueFault::BowlTieIn, sWho + " is tied to conference " + Num(b.iConf[s]) + ", which does not exist.");
                if (b.iTeam[s] != 0 && !TeamExists(b.iTeam[s]))
                    Add(LeagueFault::BowlTeam, sWho + " invites team " + Num(b.iTeam[s]) + ", which does not exist.");
                // The order is tested for a place tied to a conference; with conference 0 the rank
                // has no meaning and may hold anything.
                if ((bOrdinary0 || bOrdinary1) && b.iConf[s] != 0 && (b.iRank[s] < 1 || b.iRank[s] > 10))
                    Add(LeagueFault::BowlTieIn, sWho + " has a tie-in order of " + Num(b.iRank[s]) + "; it must be 1 to 10.");
            }
            // Two zeros are equal as well but mean that neither place is tied, so they are
            // excluded.
            if (b.iConf[0] != 0 && b.iConf[0] == b.iConf[1])
                Add(LeagueFault::BowlTieIn, sWho + " ties both its places to one conference.");
            if (m_bCities && !m_cityState.count(b.iCity))
                Add(LeagueFault::BowlCity, sWho + " is played in city " + Num(b.iCity) + ", which does not exist.");
        }
        // Exactly four different numbers, each of 1 to 4 used once. Numbers 1, 2, 3, 5 fail
        // because 4 is absent, and 1, 2, 3, 4, 4 fail because 4 is used twice. The count test
        // comes before series[k], so no entry is added by looking.
        bool bFour = series.size() == 4;
        for (int k = 1; k <= 4; ++k)
            bFour = bFour && series.count(k) && series[k] == 1;
        if (!bFour)
            Add(LeagueFault::SeriesBowls, "The league needs exactly four championship-series bowls, numbered 1 to 4.");
        if (nSites < 8)
            Add(LeagueFault::PlayoffSites,
                "The league has " + Num(nSites) + " playoff sites; the sixteen-team playoff needs at least 8.");
        // Each format is held to 50 on its own; the two totals are not added together.
        if (nOrdinaryByDMCS > 50 || nOrdinaryBySite > 50)
            Add(LeagueFault::BowlCount, "The league has more than 50 ordinary bowls in one of its postseason formats.");
        // Tie-in orders must be unique per conference among the bowls of each format.
        for (int iFormat = 0; iFormat < 2; ++iFormat) {
            // Starts empty for each format, so two bowls clash just when both are ordinary in the
            // same one. Both places of a bowl go into the same set, as an order belongs to the
            // conference and not to the place.
            std::set<std::pair<int, int>> seen;
            for (const BowlRow& b : bowls) {
                if (iFormat == 0 ? b.iDMCS != 0 : b.iPlayoffSite != 0)
                    continue;
                for (int s = 0; s < 2; ++s)
                    if (b.iConf[s] != 0 && !seen.insert({b.iConf[s], b.iRank[s]}).second)
                        Add(LeagueFault::BowlTieIn, "Conference " + Num(b.iConf[s]) + " has two bowl tie-ins of order " +
                                                        Num(b.iRank[s]) + "; " + Quoted(b.sName) + " would never get its team.");
            }
        }
    }

    // ---- Reference data ----
    void CheckHighSchools() {
        if (!Need(m_dbSetup, "HighSchool"))
            return;
        std::set<std::string> states;
        // State and upper-cased name together: the same school name may occur in two states but
        // not twice in one.
        std::set<std::pair<std::string, std::string>> names;
        for (const DbRow& r : m_dbSetup.Query("SELECT ID, HighSchool, State, Region FROM HighSchool ORDER BY ID")) {
            const long long id = r[0].AsLong();
            const std::string sName = Trim(r[1].AsText());
            // The code is taken as stored, without trimming, because the column must hold the code
            // itself.
            const std::string sState = r[2].AsText();
            const int iState = codetables::FindStateCode(sState.c_str(), sState.size());
            if (id < 1 || id > 32767)
                Add(LeagueFault::HighSchool, "High school " + Num(id) + " has an id outside 1 to 32767.");
            if (iState == 0) {
                Add(LeagueFault::HighSchool, "High school " + Num(id) + " (" + Quoted(sName) + ") lies in \"" + Quoted(sState) +
                                                 "\", which is not an upper-case state code.");
                // Without a state there is no region to compare with, and the row must not count
                // toward the coverage of the states.
                continue;
            }
            states.insert(sState);
            // The region is stored with the school although the state already determines it, so
            // the two must agree.
            if (r[3].AsInt() != codetables::kStates[iState].iRegion)
                Add(LeagueFault::HighSchool, "High school " + Num(id) + " (" + Quoted(sName) + ", " + sState + ") is in region " +
                                                 Num(r[3].AsLong()) + " instead of its state's region " +
                                                 Num(codetables::kStates[iState].iRegion) + ".");
            if (!names.insert({sState, Upper(sName)}).second)
                Add(LeagueFault::HighSchool, "Two high schools of " + sState + " are named " + Quoted(sName) + ".");
        }
        for (int i = 1; i <= kStateCount; ++i)
            if (!states.count(codetables::kStates[i].sCode))
                Add(LeagueFault::StateWithoutHighSchool,
                    std::string("The state ") + codetables::kStates[i].sCode + " has no high school.");
    }

    void CheckJuniorColleges() {
        if (!Need(m_dbSetup, "JuniorCollege"))
            return;
        std::set<int> regions;
        for (const DbRow& r : m_dbSetup.Query("SELECT ID, JuniorCollege, State, Region FROM JuniorCollege ORDER BY ID")) {
            const long long id = r[0].AsLong();
            const std::string sState = r[2].AsText();
            const int iState = codetables::FindStateCode(sState.c_str(), sState.size());
            // One message covers all the faults of a row. A row that fails is skipped, so a region
            // counts as covered just through a valid college.
            if (id < 1 || id > 32767 || iState == 0 || codetables::kStates[iState].iRegion != r[3].AsInt()) {
                Add(LeagueFault::JuniorCollege, "Junior college " + Num(id) + " (" + Quoted(Trim(r[1].AsText())) +
                                                    ") needs an id of 1 to 32767, a state code and that state's region.");
                continue;
            }
            regions.insert(r[3].AsInt());
        }
        for (int iRegion = 1; iRegion <= kRegionCount; ++iRegion)
            if (!regions.count(iRegion))
                Add(LeagueFault::JuniorCollege,
                    std::string("The region ") + codetables::kRegions[iRegion].sName + " has no junior college.");
    }

    void CheckInjuries() {
        if (!Need(m_dbSetup, "Injury"))
            return;
        std::set<int> classes;
        // Min and Max are quoted so that SQL reads them as column names and not as its functions
        // of the same names.
        for (const DbRow& r : m_dbSetup.Query("SELECT Id, \"Min\", \"Max\" FROM Injury")) {
            const long long id = r[0].AsLong();
            const int iMin = r[1].AsInt(), iMax = r[2].AsInt();
            // A faulty row is reported and does not count toward the severity classes.
            if (id < 1 || id > 32767 || iMin > iMax || iMax > 25)
                Add(LeagueFault::Injury, "Injury " + Num(id) + " needs an id of 1 to 32767 and Min <= Max <= 25.");
            else
                classes.insert(iMin);
        }
        // Classes 1 to 24 each need a row that starts there, while a Max may go up to 25.
        for (int k = 1; k <= 24; ++k)
            if (!classes.count(k))
                Add(LeagueFault::Injury, "No injury describes severity class " + Num(k) + ".");
    }

    void CheckMorale() {
        if (!Need(m_dbSetup, "Morale"))
            return;
        // The domain of each fact a rule tests; a catch-all rule covers all of it.
        struct Range {
            // Names of the two columns that bound the fact in a rule; they are looked up by name
            // in each row.
            const char* sMin;
            const char* sMax;
            // Lowest and highest value of the fact, both included.
            int iLo, iHi;
        };
        static const Range kFacts[] = {
            {"YearMin", "YearMax", 1, 4},
            {"PlayingTimeMin", "PlayingTimeMax", -3, 2},
            {"ExpectationsMin", "ExpectationsMax", 1, 5},
            {"EgoMin", "EgoMax", 20, 100},
            {"TeamPerformMin", "TeamPerformMax", -2, 2},
            {"PlayerPerformMin", "PlayerPerformMax", -2, 3},
            {"PlayforWinnerMin", "PlayforWinnerMax", 20, 100},
            {"WorkEthicMin", "WorkEthicMax", 1, 99},
            {"CharacterRiskMin", "CharacterRiskMax", 1, 99},
            {"CurrentOVRMin", "CurrentOVRMax", 0, 100},
            {"PotentialOVRMin", "PotentialOVRMax", 0, 100},
        };
        // The position groups that must each be covered at every morale level.
        static const char* const kGroups[] = {"OFF SKILL", "OFF", "DEF"};
        std::map<int, int> rulesPerLevel;
        // Holds a level and group as soon as one rule alone fits every player of them.
        std::set<std::pair<int, std::string>> covered; // level, group
        // Every column is fetched because the test for nulls runs over the whole row, including
        // columns this check does not read otherwise.
        for (const DbRow& r : m_dbSetup.Query("SELECT * FROM Morale")) {
            const long long id = r["Id"].AsLong();
            bool bEmpty = false;
            for (std::size_t i = 0; i < r.Size(); ++i)
                bEmpty = bEmpty || r[i].IsNull();
            if (bEmpty || id < 1 || id > 32767 || r["Injured"].AsLong() < 0) {
                Add(LeagueFault::Morale, "Morale rule " + Num(id) +
                                             " needs an id of 1 to 32767, a value in every column and Injured of 0 or more.");
                // A faulty rule counts neither toward the limit of 100 nor as a catch-all.
                continue;
            }
            const int iLevel = r["Morale"].AsInt();
            ++rulesPerLevel[iLevel];
            // A rule is a catch-all when its range contains the full range of each fact. An ego
            // range of 20 to 100 qualifies; 30 to 100 does not, as it leaves out players from 20
            // to 29. Several narrow rules that cover the range together do not qualify either.
            bool bCatchAll = true;
            for (const Range& f : kFacts)
                bCatchAll = bCatchAll && r[f.sMin].AsLong() <= f.iLo && r[f.sMax].AsLong() >= f.iHi;
            if (!bCatchAll)
                continue;
            // A "-" fits all three groups. Other texts must equal a group exactly, so a rule for
            // OFF does not cover OFF SKILL.
            const std::string sPos = Upper(Trim(r["pos"].AsText()));
            for (const char* sGroup : kGroups)
                if (sPos == "-" || sPos == sGroup)
                    covered.insert({iLevel, sGroup});
        }
        // Five levels with three groups make 15 combinations, each of which needs a catch-all, so
        // that a player of any kind finds a matching rule.
        for (int iLevel = 1; iLevel <= 5; ++iLevel) {
            // Every valid rule of the level is counted, since in the worst case one player matches
            // them all.
            if (rulesPerLevel[iLevel] > 100)
                Add(LeagueFault::Morale, "Morale level " + Num(iLevel) + " has " + Num(rulesPerLevel[iLevel]) +
                                             " rules; a player can match at most 100.");
            for (const char* sGroup : kGroups)
                if (!covered.count({iLevel, sGroup}))
                    Add(LeagueFault::Morale, "Morale level " + Num(iLevel) + " has no rule that fits every " + sGroup +
                                                 " player.");
        }
    }

    // All the rules for this table share one message, so the checks just gather two flags.
    void CheckRecruitServices() {
        if (!Need(m_dbSetup, "RecruitService"))
            return;
        std::map<int, std::set<int>> ranksByRegion;
        std::set<int> ids;
        bool bBad = false;
        for (const DbRow& r : m_dbSetup.Query("SELECT Id, \"Rank\", Region FROM RecruitService ORDER BY Id")) {
            ids.insert(r[0].AsInt());
            ranksByRegion[r[2].AsInt()].insert(r[1].AsInt());
            bBad = bBad || r[2].AsInt() < 1 || r[2].AsInt() > kRegionCount;
        }
        // Fifteen different whole numbers with a lowest of 1 and a highest of 15 leave no gap. The
        // size is tested first because an empty set has no first element to read.
        bool bIds = ids.size() == 15 && *ids.begin() == 1 && *ids.rbegin() == 15;
        // The sets hide repeated ranks, but five regions with three ranks each already need
        // fifteen services, so with fifteen rows there is no room for a repeat.
        for (int iRegion = 1; iRegion <= kRegionCount; ++iRegion)
            bBad = bBad || ranksByRegion[iRegion] != std::set<int>{1, 2, 3};
        if (!bIds || bBad)
            Add(LeagueFault::RecruitService,
                "The league needs fifteen recruiting services, ids 1 to 15, three per region ranked 1, 2 and 3.");
    }

    void CheckRecruitRegions() {
        if (!Need(m_dbSetup, "RecruitRegion"))
            return;
        std::map<int, std::string> regions;
        for (const DbRow& r : m_dbSetup.Query("SELECT Id, Recruiting_Region FROM RecruitRegion"))
            regions[r[0].AsInt()] = r[1].AsText();
        // Names must match exactly, without trimming or a change of case. A region without a row
        // is compared as an empty text, and rows with other ids are not looked at.
        for (int i = 1; i <= kRegionCount; ++i)
            if (regions[i] != codetables::kRegions[i].sName)
                Add(LeagueFault::RecruitRegion,
                    "Recruiting region " + Num(i) + " must be named " + codetables::kRegions[i].sName + ".");
    }

    void CheckAwardTitles() {
        if (!Need(m_dbStats, "AwardTitle"))
            return;
        std::set<int> ids;
        // A name of nothing but blanks counts as no name, so its award is reported like one whose
        // row is absent.
        for (const DbRow& r : m_dbStats.Query("SELECT Id, AwardName FROM AwardTitle"))
            if (!Trim(r[1].AsText()).empty())
                ids.insert(r[0].AsInt());
        for (int i = 1; i <= 14; ++i)
            if (!ids.count(i))
                Add(LeagueFault::AwardTitle, "Award " + Num(i) + " has no name.");
    }
};

} // namespace

// The limit of 30 applies to the trimmed name, so outer blanks do not count. A blank name is
// refused because nothing is left after trimming.
bool IsCityName(const std::string& sName) {
    const std::string sKept = Trim(sName);
    return IsEntryText(sKept, true) && sKept.size() <= 30;
}

// An empty result means that no rule was broken. The Checker lives just for this call and borrows
// both databases.
std::vector<LeagueProblem> CheckLeague(platform::Database& dbStats, platform::Database& dbSetup) {
    return Checker(dbStats, dbSetup).Run();
}

// Returns an empty text when the open league passes, otherwise the message to show. Both databases
// must be open before the check, since it queries each of them.
std::string CheckOpenLeague() {
    if (!modDatabase::g_dbStats.IsOpen() || !modDatabase::g_dbSetup.IsOpen())
        return "The league's databases are not open.";
    const auto problems = CheckLeague(modDatabase::g_dbStats, modDatabase::g_dbSetup);
    // The later problems are dropped here; a caller that wants the full list uses CheckLeague.
    return problems.empty() ? std::string() : problems.front().sMessage;
}

} // namespace modLeagueValidator
