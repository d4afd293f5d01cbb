/*
 * Lays fresh copies of the league templates out as the working databases, lets the user edit
 * conferences and teams in them, and builds a new league from the result. Load comes first: it
 * opens both databases and fills the lists that the position-based selections index, counting from
 * 1. Typed or randomized team rows stay in memory until SaveTeamRows writes them, and selecting
 * another conference or division loads other rows over them. Create checks the entry boxes and
 * then builds inside a transaction. When the build or the save fails, the edited templates are put
 * back so that the user can try again.
 */
#include "league/clsCreateLeagueModel.h"

#include "common/modEmails.h"
#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "common/modRandom.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "league/modEditorBoxes.h"
#include "league/modLeagueValidator.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/ErrorWords.h"
#include "platform/OwnFiles.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <stdexcept>

using modGlobalFunctions::TrimText;
using modGlobalFunctions::UpperText;

namespace {

namespace fs = std::filesystem;

// The most characters each entry box holds.
constexpr std::size_t kLeagueNameWidth = 22;
constexpr std::size_t kLeagueAbbrWidth = 5;
constexpr std::size_t kSaveNameWidth = 20;
constexpr std::size_t kTrophyWidth = 22;
constexpr std::size_t kCoachNameWidth = 15;
// What a team row's texts may hold (the team record's fields).
constexpr std::size_t kSchoolWidth = 30;
constexpr std::size_t kNicknameWidth = 25;
constexpr std::size_t kTeamAbbrWidth = 4;
constexpr std::size_t kCityWidth = 30;

// Both ends are allowed. An entry that is no number counts as year 0 in CheckEntries, so it falls
// below this range and gets the same refusal.
constexpr std::int16_t kFirstYear = 1800;
constexpr std::int16_t kLastYear = 3000;

// The entry as its box would hold it: as typed, blanks and all, cut to the box
// (whose width counts characters).
std::string AsBoxHolds(const std::string& s, std::size_t nWidth) { return platform::LeftCharacters(s, nWidth); }

// Returns false so that a check can show its message and fail in one statement, as in "return
// Refuse(...)".
bool Refuse(const std::string& sMessage) {
    platform::Host().ShowMessage(sMessage);
    return false;
}

void Yield() { modGlobalFunctions::YieldIfInputPending(); }

// The user's edits of the templates, kept aside while a league is built from
// them, so that a build that fails can start again from the same edits.
class EditedTemplates {
public:
    // A copy that fails throws out of the constructor. BuildAndSave makes this object before it
    // changes anything, so its outer handler can report the failure without restoring files.
    EditedTemplates() {
        modGameFlows::WorkingFilesWhole whole;
        platform::CopyFileReplacing(modDatabase::SetupDatabasePath(), Aside(modDatabase::SetupDatabasePath()));
        platform::CopyFileReplacing(modDatabase::StatsDatabasePath(), Aside(modDatabase::StatsDatabasePath()));
    }
    // The error-code form of remove is used because a destructor must not throw. A copy that is
    // already gone or cannot be deleted is passed over silently.
    ~EditedTemplates() {
        std::error_code ec;
        fs::remove(Aside(modDatabase::SetupDatabasePath()), ec);
        fs::remove(Aside(modDatabase::StatsDatabasePath()), ec);
    }
    EditedTemplates(const EditedTemplates&) = delete;
    EditedTemplates& operator=(const EditedTemplates&) = delete;

    // The guard is taken before the first copy and lives until the second is done, because both
    // database files are replaced underneath their connections. A copy that fails throws to the
    // caller.
    void Restore() {
        modDatabase::DatabasesClosed closed;
        platform::CopyFileReplacing(Aside(modDatabase::SetupDatabasePath()), modDatabase::SetupDatabasePath());
        platform::CopyFileReplacing(Aside(modDatabase::StatsDatabasePath()), modDatabase::StatsDatabasePath());
    }

private:
    // The copy lies in the same folder as its original, under the full name with the suffix added,
    // so a file x.dat is kept as x.dat.edited.
    static fs::path Aside(const fs::path& p) { return p.string() + ".edited"; }
};

} // namespace

// ---------------------------------------------------------------- opening

void clsCreateLeagueModel::ApplyScreenConfig() {
    // Writes straight into the shared configuration, not into a copy. It runs on opening and again
    // after a failed build, and takes the postseason from the current position, so the user's
    // choice survives the second run. Position 1 reads value 0 of the table, so the position must
    // be at least 1 before this is called.
    clsConfig& config = *modGlobals::g_oConfig;
    config.iMultiplayer = 0;
    config.iPostseason = kPostseasonValues[static_cast<std::size_t>(m_iPostseasonPos - 1)];
    config.iWeek = 1;
    config.SetStage("Training Camp");
    config.SetSkin("Default");
    config.iRatingType = 1;
}

// Gives false, after a message, when the templates are missing or cannot be laid out. The lists
// and rows are filled only after that point, so a caller must not go on with the screen after
// false.
bool clsCreateLeagueModel::Load() {
    modGlobals::g_iScreen = 100;
    m_iPostseasonPos = 1;
    ApplyScreenConfig();
    modLeagueSetup::CountPlayerPhotos();
    // Both databases are closed before their files are replaced below, and opened again once the
    // new copies are in place.
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    try {
        platform::EnsureUserFolders();
        const fs::path setupTemplate = platform::AssetPath("\\psetup.dat");
        const fs::path statsTemplate = platform::AssetPath("\\pstats.dat");
        if (!fs::is_regular_file(setupTemplate) || !fs::is_regular_file(statsTemplate))
            return Refuse("The league templates psetup.dat and pstats.dat are missing from the program folder, so no "
                          "league can be created. Please install the game again.");
        // The working files are made anew, never written through what lies at their names.
        platform::CopyFileReplacing(setupTemplate, modDatabase::SetupDatabasePath());
        platform::CopyFileReplacing(statsTemplate, modDatabase::StatsDatabasePath());
        modDatabase::SetWorkingFilesToldDamaged(false); // what was told of the files before is not of these
        // Empties the data folder of the current league so that nothing from an earlier one mixes
        // with the new. Subfolders stay, and a file that cannot be deleted ends the whole opening
        // through the handler below.
        for (const auto& e : fs::directory_iterator(platform::DataPath("current\\data")))
            if (e.is_regular_file())
                fs::remove(e.path());
        modDatabase::OpenSetupDatabase();
        modDatabase::OpenStatsDatabase();
    } catch (const std::exception& e) {
        return Refuse("The league templates could not be laid out for a new league (" + platform::ErrorWords(e) + ").");
    }
    // Entry 0 is a filler in both lists, since options and switches are counted from 1, as the
    // loops in CheckEntries show. Every real entry starts at 1.
    m_aiOptions = {0, 1, 1, 1, 1};
    m_aiAssist = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    m_aiConfModified.clear();
    // The order matters: FillConferences copies from the shared conference objects loaded here,
    // and SelectConference refuses any position beyond the list that FillConferences makes.
    modLeagueSetup::LoadConferences();
    FillConferences();
    RefreshTeams();
    if (!m_conferences.empty())
        SelectConference(1);
    return true;
}

// Keeps the id beside each name because the other methods turn a list position into a conference
// through that id. It must run again after a name changes, or the list would go on showing the old
// one.
void clsCreateLeagueModel::FillConferences() {
    m_conferences.clear();
    for (const auto& p : *modGlobals::g_oConferences)
        m_conferences.push_back({p->Id, p->GetConfName()});
}

void clsCreateLeagueModel::RefreshTeams() {
    m_teams = modLeagueSetup::GetTeamsByName();
    const auto n = static_cast<std::int16_t>(m_teams.size());
    // The inner max keeps the range valid when there are no teams: the limits become 1 and 1, and
    // the position becomes 1. That position then points at nothing, which is why CheckEntries
    // tests for an empty list before using it. With 100 teams, a position of 120 becomes 100 and
    // one of 0 becomes 1.
    m_iUserTeamPos = std::clamp<std::int16_t>(m_iUserTeamPos, 1, std::max<std::int16_t>(n, 1));
    m_iAlmaMaterPos = std::clamp<std::int16_t>(m_iAlmaMaterPos, 1, std::max<std::int16_t>(n, 1));
}

// Gives 1 when the text may be used and 0 when it is empty or holds a character outside letters,
// digits, blank, ampersand, hyphen and apostrophe. With iSpace at 1 a blank is refused too. So
// "North A&M" passes with 0 and fails with 1, while "St. Paul" fails either way because of the
// full stop. Accented letters fail as well, since their bytes lie outside the ranges tested.
std::int16_t clsCreateLeagueModel::AuditEntry(const std::string& sEntry, std::int16_t iSpace) {
    if (sEntry.empty())
        return 0;
    for (unsigned char c : sEntry) {
        const bool bLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool bDigit = c >= '0' && c <= '9';
        if (c == ' ' && iSpace == 1)
            return 0;
        if (!(bLetter || bDigit || c == '&' || c == '-' || c == '\'' || c == ' '))
            return 0;
    }
    return 1;
}

// A position outside the list is ignored and the former choice stays, so the stored position
// remains one that CheckEntries can index.
void clsCreateLeagueModel::SelectUserTeam(std::int16_t iPos) {
    if (iPos >= 1 && iPos <= static_cast<std::int16_t>(m_teams.size()))
        m_iUserTeamPos = iPos;
}

void clsCreateLeagueModel::SelectAlmaMater(std::int16_t iPos) {
    if (iPos >= 1 && iPos <= static_cast<std::int16_t>(m_teams.size()))
        m_iAlmaMaterPos = iPos;
}

void clsCreateLeagueModel::SelectPostseason(std::int16_t iPos) {
    if (iPos < 1 || iPos > static_cast<std::int16_t>(kPostseasons.size()))
        return;
    m_iPostseasonPos = iPos;
    // The configuration follows the choice at once, while the position is kept so that
    // ApplyScreenConfig can write the same value again later.
    modGlobals::g_oConfig->iPostseason = kPostseasonValues[static_cast<std::size_t>(iPos - 1)];
}

// ---------------------------------------------------------------- conferences and teams

void clsCreateLeagueModel::SelectConference(std::int16_t iPos) {
    if (iPos < 1 || iPos > static_cast<std::int16_t>(m_conferences.size()))
        return;
    modNavigation::FillWhole([&] { ShowConference(iPos); }, *this);
}

void clsCreateLeagueModel::ShowConference(std::int16_t iPos) {
    m_iConfPos = iPos;
    // The position is used unchecked here, so callers must have tested it against the list, as
    // SelectConference does.
    const auto pConf = modGlobals::g_oConferences->ItemById(m_conferences[static_cast<std::size_t>(iPos - 1)].iConference);
    if (!pConf)
        return;
    sConfName = pConf->GetConfName();
    sConfAbbr = pConf->GetConfAbbr();
    m_divisions.clear();
    m_sDivisionName.clear();
    m_iDivisionPos = 0;
    // A conference without two divisions shows all its teams at once.
    if (pConf->iDivCount <= 1) {
        m_bDivisionEnabled = false;
        LoadConferenceTeams();
        return;
    }
    m_bDivisionEnabled = true;
    // The list must be filled before SelectDivision is called, because that method refuses
    // positions beyond it. The rows are loaded there, so this branch does not load them itself.
    m_divisions = {"1", "2"};
    SelectDivision(1);
}

void clsCreateLeagueModel::SelectDivision(std::int16_t iPos) {
    if (iPos < 1 || iPos > static_cast<std::int16_t>(m_divisions.size()) || m_iConfPos < 1)
        return;
    modNavigation::FillWhole(
        [&] {
            // Set before the teams are loaded, because LoadConferenceTeams picks the division for
            // its query from this position.
            m_iDivisionPos = iPos;
            if (const auto pConf = modGlobals::g_oConferences->ItemById(
                    m_conferences[static_cast<std::size_t>(m_iConfPos - 1)].iConference))
                m_sDivisionName = pConf->GetDivName(iPos);
            LoadConferenceTeams();
        },
        *this);
}

// Needs a chosen conference, and for one with two divisions a chosen division as well. Both
// positions are read from the members and not passed in.
void clsCreateLeagueModel::LoadConferenceTeams() {
    const auto pConf =
        modGlobals::g_oConferences->ItemById(m_conferences[static_cast<std::size_t>(m_iConfPos - 1)].iConference);
    if (!pConf)
        return;
    auto& db = modDatabase::g_dbStats;
    const platform::DbRows teams =
        pConf->iDivCount <= 1
            ? db.Query("SELECT * FROM Teams WHERE Conference = ? ORDER BY Id", {pConf->Id})
            : db.Query("SELECT * FROM Teams WHERE Conference = ? AND Division = ? ORDER BY Id",
                       {pConf->Id, pConf->GetDivIds(m_iDivisionPos)});
    // The old rows are dropped only after the team query has come back, so a query that throws
    // leaves them standing. Clearing the whole array also removes leftovers when the new
    // conference has fewer teams than the last.
    rows = {};
    m_iTeamRows = 0;
    for (const auto& t : teams) {
        if (m_iTeamRows >= kTeamRows)
            break; // the screen shows 14 teams; the league has no larger conference
        // The count goes up before it is used as an index, so the first team lands in row 1 and
        // row 0 stays unused. The count is then also the number of the last filled row.
        TeamRow& r = rows[static_cast<std::size_t>(++m_iTeamRows)];
        r.iTeam = static_cast<std::int16_t>(t["Id"].AsLong());
        r.sSchool = t["SchoolName"].AsText();
        r.sNickname = t["Nickname"].AsText();
        r.sAbbr = t["Abbr"].AsText();
        // The city table holds the state's name while the row shows its abbreviation; SaveTeams
        // turns it back the other way. When no city has the team's id, both texts stay empty.
        if (const auto city =
                modDatabase::g_dbSetup.QueryRow("SELECT CityName, State FROM City WHERE Id = ?", {t["CityId"]})) {
            r.sCity = TrimText((*city)["CityName"].AsText());
            r.sState = modGlobalFunctions::GetStateAbbr(TrimText((*city)["State"].AsText()));
        }
    }
}

void clsCreateLeagueModel::SaveConference() {
    if (m_iConfPos < 1)
        return;
    // Checked as typed, stored without the blanks around them.
    if (AuditEntry(sConfName, 0) == 0) {
        Refuse("Please remove all non alpha-numeric characters from the conference name.");
        return;
    }
    // The abbreviation is checked before it is trimmed, so a blank in front of or behind it is
    // refused. The same blanks around the conference name are accepted and cut off when it is
    // stored.
    if (AuditEntry(sConfAbbr, 1) == 0) {
        Refuse("Please remove all spaces or non alpha-numeric characters from the conference abbreviation.");
        return;
    }
    const auto pConf =
        modGlobals::g_oConferences->ItemById(m_conferences[static_cast<std::size_t>(m_iConfPos - 1)].iConference);
    if (!pConf)
        return;
    // The row first: one the database refuses leaves the conference as it was
    // in memory too.
    modDatabase::g_dbStats.Execute(
        "UPDATE Conference SET ConfName = ?, ConfAbbr = ?, ChampGame = ?, DMCSBid = ? WHERE Id = ?",
        {TrimText(sConfName), TrimText(sConfAbbr), pConf->iChampGame == 1 ? 1 : 0, pConf->iDMCSBid == 1 ? 1 : 0,
         pConf->Id});
    pConf->SetConfName(TrimText(sConfName));
    pConf->SetConfAbbr(TrimText(sConfAbbr));
    // Read back so that the boxes show the stored, trimmed text: " Northern " becomes "Northern"
    // on the screen too.
    sConfName = pConf->GetConfName();
    sConfAbbr = pConf->GetConfAbbr();
    platform::Host().ShowMessage("Changes saved");
    FillConferences();
}

// Changes the rows on the screen and nothing in the database. The result still has to pass
// SaveTeams to be stored.
void clsCreateLeagueModel::Randomize() {
    if (platform::Host().AskYesNo("Do you want to randomize the cities and nicknames?") == 1)
        RandomizeTeams(m_iTeamRows);
}

void clsCreateLeagueModel::RandomizeTeams(std::int16_t iCount) {
    const platform::DbRows cities = modDatabase::g_dbSetup.Query("SELECT CityName, State, Abbr FROM City ORDER BY Id");
    const platform::DbRows nicknames = modDatabase::g_dbSetup.Query("SELECT Nickname FROM Nicknames ORDER BY Id");
    iCount = std::clamp<std::int16_t>(iCount, 0, kTeamRows);
    // Counts the rows that hold a team, since only those draw a city. With none there is nothing
    // to do, and no message is shown.
    std::int16_t nTeams = 0;
    for (std::int16_t i = 1; i <= iCount; ++i)
        nTeams += rows[static_cast<std::size_t>(i)].iTeam > 0;
    if (nTeams == 0)
        return;
    // Every team of one go takes its own city, so there must be enough.
    if (cities.size() < static_cast<std::size_t>(nTeams) || nicknames.empty()) {
        Refuse("There are not enough cities and nicknames to give each of these " + std::to_string(nTeams) +
               " teams its own city.");
        return;
    }
    // One entry longer than the city list because the drawn numbers run from 1 to the number of
    // cities. Entry 0 is not used.
    std::vector<bool> abTaken(cities.size() + 1, false);
    const auto nCities = static_cast<std::int32_t>(cities.size());
    for (std::int16_t i = 1; i <= iCount; ++i) {
        TeamRow& r = rows[static_cast<std::size_t>(i)];
        if (r.iTeam <= 0)
            continue;
        std::int32_t k = modRandom::RandomInteger(1, nCities);
        // Draws again until a free city comes up. This ends because the check above made sure
        // there are at least as many cities as teams. With three teams and three cities, the last
        // team keeps drawing until it hits the one left. Nicknames are drawn without such a
        // record, so two teams may get the same one.
        while (abTaken[static_cast<std::size_t>(k)]) {
            Yield();
            k = modRandom::RandomInteger(1, nCities);
        }
        abTaken[static_cast<std::size_t>(k)] = true;
        const platform::DbRow& city = cities[static_cast<std::size_t>(k - 1)];
        r.sCity = TrimText(city["CityName"].AsText());
        r.sSchool = r.sCity;
        r.sAbbr = TrimText(city["Abbr"].AsText());
        r.sState = modGlobalFunctions::GetStateAbbr(TrimText(city["State"].AsText()));
        const auto m = modRandom::RandomInteger(1, static_cast<std::int32_t>(nicknames.size()));
        r.sNickname = nicknames[static_cast<std::size_t>(m - 1)]["Nickname"].AsText();
    }
}

bool clsCreateLeagueModel::SaveTeamRows() {
    const bool bSaved = SaveTeams(m_iTeamRows);
    // The rows are stored: the team lists read again after them are the screen's.
    if (bSaved)
        modGlobals::ChangeMade();
    // The lists are read again after a refusal as well as after a save, and the chosen positions
    // are fitted to them.
    RefreshTeams();
    return bSaved;
}

// Works in stages: check every row, compare names across the league, settle each team's city, then
// write. Everything that can be refused with a message comes before the first write, so a refusal
// leaves both databases as they were.
bool clsCreateLeagueModel::SaveTeams(std::int16_t iCount) {
    iCount = std::clamp<std::int16_t>(iCount, 0, kTeamRows);
    struct Planned {
        std::int16_t iTeam;
        std::string sSchool, sNickname, sAbbr, sState, sCity;
        std::int64_t lCityId = 0; // 0: a new city, copied from the state's first
        std::size_t iNewCity = 0;
    };
    std::vector<Planned> planned;
    for (std::int16_t i = 1; i <= iCount; ++i) {
        const TeamRow& r = rows[static_cast<std::size_t>(i)];
        // Stored as typed: the checks below decide what a row may hold.
        Planned p{r.iTeam, r.sSchool, r.sNickname, r.sAbbr, r.sState, r.sCity};
        if (modGlobalFunctions::IsKnownState(p.sState) == 0)
            return Refuse("Invalid state entry. Make sure you use a valid two-digit state abbreviation.");
        // The size counts bytes, which equals characters here because AuditEntry has already
        // refused everything outside plain ASCII. The city check further down runs before its
        // character check and therefore has to count characters.
        if (AuditEntry(p.sSchool, 0) == 0 || p.sSchool.size() > kSchoolWidth)
            return Refuse("Please remove all non alpha-numeric characters from the school names.");
        if (AuditEntry(p.sNickname, 0) == 0 || p.sNickname.size() > kNicknameWidth)
            return Refuse("Please remove all non alpha-numeric characters from the nicknames.");
        if (AuditEntry(p.sAbbr, 1) == 0 || p.sAbbr.size() > kTeamAbbrWidth)
            return Refuse("Please remove all non alpha-numeric characters and spaces from the abbreviations.");
        // The team record holds a city of 30 characters. A new city joins the
        // city table, which Create refuses with a name of other characters
        // than a school name's: such a city is refused here, as typed.
        if (platform::CharacterCount(p.sCity) > kCityWidth)
            return Refuse("A city name may be at most 30 characters long. Please shorten it and save again.");
        if (!modLeagueValidator::IsCityName(p.sCity))
            return Refuse("Please remove all non alpha-numeric characters from the city names.");
        // A row without a team goes through the same checks, but is not planned for writing.
        if (p.iTeam > 0)
            planned.push_back(std::move(p));
    }

    // No two teams of the league may share a school name or an abbreviation.
    std::map<std::string, std::int16_t> schools, abbrs;
    for (const auto& row : modDatabase::g_dbStats.Query("SELECT Id, SchoolName, Abbr FROM Teams")) {
        const auto iTeam = static_cast<std::int16_t>(row[0].AsLong());
        // Teams about to be rewritten are left out with their old names, because those names are
        // being given up. That lets teams 3 and 7 swap school names in one save: neither old name
        // is in the map when the new ones are entered.
        const bool bEdited = std::any_of(planned.begin(), planned.end(), [iTeam](const Planned& p) { return p.iTeam == iTeam; });
        if (bEdited)
            continue;
        schools.emplace(UpperText(TrimText(row[1].AsText())), iTeam);
        abbrs.emplace(UpperText(TrimText(row[2].AsText())), iTeam);
    }
    for (const Planned& p : planned) {
        // A name already in the map makes the insertion fail, whether it came from a team outside
        // these rows or from an earlier row of this save. Case and outer blanks are ignored, so
        // "Dover" and "DOVER " count as the same name.
        if (!schools.emplace(UpperText(TrimText(p.sSchool)), p.iTeam).second)
            return Refuse(platform::ShownName(p.sSchool) +
                          " is the school name of another team. Please choose another name.");
        if (!abbrs.emplace(UpperText(TrimText(p.sAbbr)), p.iTeam).second)
            return Refuse(platform::ShownName(p.sAbbr) +
                          " is the abbreviation of another team. Please choose another abbreviation.");
    }

    // Each team's city: the one of that name in its state, else a new one that
    // takes the weather of the state's first city.
    auto& setup = modDatabase::g_dbSetup;
    // The pointers lead into the planned list, which must not grow from here on, or they would be
    // left dangling.
    std::vector<std::pair<Planned*, platform::DbRow>> newCities;
    std::map<std::pair<std::string, std::string>, std::size_t> newByName;
    for (Planned& p : planned) {
        const std::string sStateName = modGlobalFunctions::GetCityStateName(p.sState);
        if (const auto id = setup.QueryValue("SELECT Id FROM City WHERE CityName = ? AND State = ? ORDER BY Id LIMIT 1",
                                             {p.sCity, sStateName});
            !id.IsNull()) {
            p.lCityId = id.AsLong();
            continue;
        }
        // Two rows that type the same new city in the same state share one new record. The record
        // takes its spelling and abbreviation from the first of those rows.
        const auto key = std::make_pair(UpperText(p.sCity), p.sState);
        if (const auto it = newByName.find(key); it != newByName.end()) {
            p.iNewCity = it->second;
            continue;
        }
        const platform::DbRows stateCities = modGlobalFunctions::GetStateCities(p.sState);
        if (stateCities.empty())
            return Refuse("Invalid state entry. Could not find the listed state in our weather database.");
        newCities.emplace_back(&p, stateCities.front());
        // Taken after the insertion, so it counts from 1: the first new city gets 1 and later
        // finds its id at position 0 of newIds. The value 0 stays free for teams whose city
        // already exists.
        p.iNewCity = newCities.size();
        newByName.emplace(key, p.iNewCity);
    }

    // The new cities and the teams go in together: the cities' transaction
    // stays open until the teams are written, so a team row the database
    // refuses takes the cities back with it.
    std::vector<std::int64_t> newIds;
    {
        platform::Database::Transaction cities(setup);
        for (const auto& [pPlanned, model] : newCities) {
            // Copied column by column by name: the new city is the state's
            // first city under the typed name and abbreviation.
            std::string sColumns, sMarks;
            std::vector<platform::DbValue> values;
            for (std::size_t c = 0; c < model.Columns().size(); ++c) {
                const std::string& sColumn = model.Columns()[c];
                // The id is left out so that the database assigns a new one; copying the model's
                // id would collide with the model itself.
                if (UpperText(sColumn) == "ID")
                    continue;
                sColumns += (sColumns.empty() ? "\"" : ", \"") + sColumn + "\"";
                // One mark goes in for each column kept, in step with the values, so CityName,
                // State and Abbr would give "?, ?, ?".
                sMarks += sMarks.empty() ? "?" : ", ?";
                if (UpperText(sColumn) == "CITYNAME")
                    values.emplace_back(pPlanned->sCity);
                else if (UpperText(sColumn) == "ABBR")
                    values.emplace_back(pPlanned->sAbbr);
                else
                    values.push_back(model[c]);
            }
            setup.Execute("INSERT INTO City (" + sColumns + ") VALUES (" + sMarks + ")", values);
            // The ids are gathered in the order of newCities, which is what makes the numbers in
            // iNewCity match them.
            newIds.push_back(setup.LastInsertId());
        }
        auto& stats = modDatabase::g_dbStats;
        platform::Database::Transaction teams(stats);
        for (const Planned& p : planned) {
            const std::int64_t lCity = p.lCityId > 0 ? p.lCityId : newIds[p.iNewCity - 1];
            stats.Execute("UPDATE Teams SET SchoolName = ?, Nickname = ?, Abbr = ?, CityId = ? WHERE Id = ?",
                          {p.sSchool, p.sNickname, p.sAbbr, static_cast<long long>(lCity), p.iTeam});
        }
        // The cities are kept before the teams that name them.
        cities.Commit();
        // The two databases commit separately. If this second commit failed, the new cities would
        // remain without a team, whereas the reverse order could leave teams pointing at cities
        // that do not exist.
        teams.Commit();
    }
    // The conference is noted once however often it is saved, because ConferenceCountText uses the
    // length of this list as its count. Without a chosen conference the id is 0 and nothing is
    // noted.
    const std::int16_t iConf = m_iConfPos >= 1 ? m_conferences[static_cast<std::size_t>(m_iConfPos - 1)].iConference : 0;
    if (iConf > 0 && std::find(m_aiConfModified.begin(), m_aiConfModified.end(), iConf) == m_aiConfModified.end())
        m_aiConfModified.push_back(iConf);
    return true;
}

std::string clsCreateLeagueModel::ConferenceCountText() const {
    return std::to_string(m_aiConfModified.size()) + " of " + std::to_string(m_conferences.size()) +
           " conferences modified";
}

// ---------------------------------------------------------------- create

bool clsCreateLeagueModel::CheckEntries(modLeagueSetup::NewLeagueSettings& s) {
    // The settings are filled while the checks run, so after false they may be half filled and
    // must not be used. The checks see the text as cut to its box, not the longer text a caller
    // may have set.
    s.sLeagueName = AsBoxHolds(sLeagueName, kLeagueNameWidth);
    s.sLeagueAbbr = AsBoxHolds(sLeagueAbbr, kLeagueAbbrWidth);
    s.sSaveName = AsBoxHolds(sSaveName, kSaveNameWidth);
    s.sTrophy = AsBoxHolds(sTrophy, kTrophyWidth);
    if (AuditEntry(s.sLeagueName, 0) == 0)
        return Refuse("Please remove all non alpha-numeric characters from the league name.");
    if (AuditEntry(s.sLeagueAbbr, 1) == 0)
        return Refuse("Please remove all spaces or non alpha-numeric characters from the league abbreviation.");
    if (AuditEntry(s.sSaveName, 1) == 0)
        return Refuse("Please remove all spaces or non alpha-numeric characters from the save name.");
    if (AuditEntry(s.sTrophy, 0) == 0)
        return Refuse("Please remove all non alpha-numeric characters from the championship trophy.");
    const std::string sYear = TrimText(sStartYear);
    // At most four digits get through, so the conversion can neither throw nor overflow. "1999"
    // gives 1999, while "19x9", "12345" and an empty entry give 0 and are refused by the range
    // test.
    const bool bDigits = !sYear.empty() && sYear.size() <= 4 &&
                         std::all_of(sYear.begin(), sYear.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    const int iYear = bDigits ? std::stoi(sYear) : 0;
    if (iYear < kFirstYear || iYear > kLastYear)
        return Refuse("Please input a valid year (1800-3000) for starting season.");
    s.iStartYear = static_cast<std::int16_t>(iYear);
    // The coach's names join the name pools that name new recruits, whose
    // initial and last name the save file keeps in its texts: names it could
    // not hold are refused as the editors refuse them, before anything is
    // asked or built.
    s.sCoachFirst = AsBoxHolds(sCoachFirst, kCoachNameWidth);
    s.sCoachLast = AsBoxHolds(sCoachLast, kCoachNameWidth);
    if (const std::string sRefusal = modEditorBoxes::TypedNameRefusal(s.sCoachFirst, s.sCoachLast); !sRefusal.empty())
        return Refuse(sRefusal);

    std::error_code ec;
    // Asked only after the typed entries have passed, so the user is not asked about overwriting
    // for an entry that would be refused anyway. Any answer but yes ends Create without a further
    // message. If the folder cannot be examined, it counts as not there.
    if (fs::exists(modGameFlows::SaveFolderOf(s.sSaveName), ec) &&
        platform::Host().AskYesNo(
            "A save game already exists with this name. Do you wish to continue and overwrite it?") != 1)
        return false;

    const std::string sProblem = modLeagueValidator::CheckOpenLeague();
    if (!sProblem.empty())
        return Refuse("The league cannot be created: " + sProblem);

    s.iPostseason = kPostseasonValues[static_cast<std::size_t>(m_iPostseasonPos - 1)];
    // Must come before the two lookups below, since with an empty list the positions are still 1
    // and would read past its end.
    if (m_teams.empty())
        return Refuse("The league has no teams.");
    s.iUserTeam = m_teams[static_cast<std::size_t>(m_iUserTeamPos - 1)].iTeam;
    s.iAlmaMater = m_teams[static_cast<std::size_t>(m_iAlmaMaterPos - 1)].iTeam;
    for (std::int16_t i = 1; i <= kOptions; ++i)
        s.aiOptions[static_cast<std::size_t>(i)] = OptionYes(i) ? 1 : 0;
    for (std::int16_t i = 1; i <= kSwitches; ++i)
        s.aiAssist[static_cast<std::size_t>(i)] = m_aiAssist[static_cast<std::size_t>(i)];
    return true;
}

// The inner handler catches a failed build, after which the templates are restored. The outer one
// catches a failure to set the templates aside or to put them back. Both keep the message for the
// end, so it is shown after the screen's state has been set up again.
bool clsCreateLeagueModel::BuildAndSave(const modLeagueSetup::NewLeagueSettings& settings) {
    std::string sFailure;
    try {
        EditedTemplates edits;
        try {
            {
                // The settings, the league and the coach's names in one commit;
                // a failure rolls them back before the templates are put back.
                platform::Database::Transaction tx(modDatabase::g_dbStats);
                modLeagueSetup::ApplyNewLeagueSettings(settings);
                modLeagueSetup::CreateNewLeague();
                modLeagueSetup::SetUserHeadCoach(settings);
                // The new coach's first mail: how to start the camp.
                modEmails::SendInstructionEmail("Budget");
                // Committed before SaveNewLeague is called, so the save runs with no transaction
                // open. A save that fails can therefore no longer be rolled back, and the edited
                // templates are copied back instead.
                tx.Commit();
            }
            if (modGameFlows::SaveNewLeague() == 1) {
                modGlobals::g_iScreen = 20;
                // Created and saved: the shell that opens on it reads the
                // databases again, and what it meets is the screen's.
                modGlobals::ChangeMade();
                // Leaving here destroys the set-aside copies, which are no longer needed once the
                // save has succeeded.
                return true;
            }
            // The save has said why it failed.
        } catch (const std::exception& e) {
            sFailure = "The league could not be created (" + platform::ErrorWords(e) + ").";
        }
        // Back to the screen as it was before Create: the edited templates, no league.
        modGlobals::ResetGameData(0);
        edits.Restore();
    } catch (const std::exception& e) {
        sFailure = "The league could not be created (" + platform::ErrorWords(e) + ").";
        modGlobals::ResetGameData(0);
    }
    // The reset came first, so the screen's configuration and the conference objects are set up
    // anew here. Selecting a conference looks up its id among those objects.
    ApplyScreenConfig();
    modLeagueSetup::LoadConferences();
    if (!sFailure.empty())
        platform::Host().ShowMessage(sFailure + " Nothing was saved; your changes to the conferences and teams are kept.");
    return false;
}

bool clsCreateLeagueModel::Create() {
    // The settings live only for this one attempt, so each new try reads the boxes afresh and
    // nothing is carried over from a refused or failed one.
    modLeagueSetup::NewLeagueSettings settings;
    if (!CheckEntries(settings))
        return false;
    return BuildAndSave(settings);
}
