#pragma once
// The four flows that move a league between memory, the working files and the
// save folders: starting a new league, loading a saved game, saving the open game
// (also the autosave at the change into the season) and deleting a saved game.
//
// Each save lives in its own folder under <user data>/saves/: the save file,
// copies of setup.dat and stats.dat, data/ (a copy of current/data/), backup/
// (the previous save) and the folders of the league's pages and pictures. A new
// league's folder is named after its save name through the safe file-name
// helper; a loaded league keeps saving into the folder it came from as long as
// it keeps its save name.
//
// A save is written as a new generation beside the current one and committed by
// its manifest (modSaveFolder), so a save that is cut short, even by killing
// the program, leaves the old save or the new one whole. A load reads and checks
// the whole save before it touches the open league; a failure on either side
// leaves things as they were and says why.
#include "persistence/modDatabase.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace modGameFlows {

// The folder (under saves/) and the save file of the open league; empty for a
// league that was neither loaded nor saved yet.
extern std::string g_sSaveFolder;
extern std::string g_sSaveFile;

// The picker the load and delete flows show: a prompt and the save folders to
// choose from; the chosen folder, or nothing when the user declines. The screens
// install the in-game dialog; without one every pick is declined.
enum class eSavePick { Load, Delete };
using SavePicker = std::function<std::optional<std::string>(eSavePick eKind, const std::string& sPrompt,
                                                              const std::vector<std::string>& asSaves)>;
void SetSavePicker(SavePicker picker);

// <user data>/saves/, and the folder a new league of that save name saves into.
std::filesystem::path SavesFolder();
std::filesystem::path SaveFolderOf(const std::string& sSaveName);
// The names of the save folders, in name order, exactly as they are on disk.
// A new league's first save that was cut short is first finished or undone
// (see SaveNewLeague), so each name is listed once, with a whole save.
std::vector<std::string> ListSaveGames();

// The file name of a team's helmet in a save's helmets folder, as the pages
// link it: the abbreviation in lower case with "_" for spaces, then "-t.gif",
// made a safe file name.
std::string SaveHelmetName(const std::string& sAbbr);

// Empty when the save file can hold every character of a typed text; otherwise
// the message that refuses it where it is typed, naming its box ("save name",
// "last name", ...) and each character the file cannot keep, once. sChoose
// says what to type instead ("a name", "an address"). Every box whose text
// reaches a text of the save file, as it is or inside a text the game makes
// from it, passes its text through here before anything is changed.
std::string CheckTypedText(const std::string& sBox, const std::string& sText, const std::string& sChoose = "a name");
// The save name's check.
std::string CheckSaveName(const std::string& sSaveName);

// Clears an open league (closing its databases) before the create-league screen opens.
void NewLeague();

// Lets the user pick a save and loads it: 1 when a league was loaded, 0 otherwise.
// iFromTitle is 1 when called from the title screen.
std::int16_t LoadGame(std::int16_t iFromTitle);
// Loads the save in that folder of saves/ (a name as ListSaveGames gives it).
std::int16_t LoadSave(const std::string& sFolder);

// The check of a received database's pages, which the load runs on both
// databases once their schema is found to be the game's, and every save on
// the copies of the working files it stages: SQLite's own integrity check
// (every page and record, and every index against its table's rows), and
// then every page of the file accounted for, as SQLite's check of a schema
// with views does not always do: each is a table's or an index's (as dbstat
// lists them), on the freelist, which lies inside the file and holds the
// count its header gives, or the lock-byte page. A file that vacuums itself
// (none the game writes does) is not one the account can take. A fault
// throws a FileFormatError that names sFile. The integrity check looks at
// each column of each row and finds each row's entry in each index of its
// table, so its cost follows the records the database holds; the account
// reads each page of the tables and indexes once more, and of the freelist
// only its trunk pages. In a generation with a manifest, the load takes a
// fault for a generation that is not whole and goes on to the next one. The
// freelist is read from the file, which holds every commit of a database
// with a rollback journal.
void CheckPages(platform::Database& db, const char* sFile);
// The page of a database file of that page size (512 to 65536) that holds the
// bytes SQLite locks, from the byte at 1 GiB on: it belongs to no table, index
// or freelist, and a file of that many pages or more has it all the same.
std::uint32_t LockBytePage(std::uint32_t nPageSize);

// Saves the open league: 1 when the save is complete.
std::int16_t SaveGame();
// The same under a progress window that is already up (a season run's, whose
// bar must not be taken over): the window shows "Saving Game" meanwhile.
std::int16_t SaveGameInRun();
// The first save of a league just created: written whole into a fresh folder
// beside the saves, which then takes the place of any save folder of the same
// name. The new league inherits nothing of a save it replaces (no data files,
// pages or backup), and a save that fails leaves that folder as it was. Cut
// short between the old folder stepping aside and the new one taking its
// name, the next list of the saves puts the new one in place (or the old one
// back), never neither. 1 when the save is complete.
std::int16_t SaveNewLeague();

// Told when a save finds a working database inside a transaction, which
// marks the league not whole: every save is refused from then on, as for any
// league an action left part-way.
inline constexpr const char* kUnfinishedSaveRefused =
    "The league cannot be saved: a change to the league's files was left unfinished, so the league is not whole. "
    "Your last save is as it was; load it to go on.";

// Told when SQLite has said a working database is damaged (a read or a write
// failed as "malformed" or "not a database"): no save copies the files over
// a whole one until a save is loaded (which, its last generation damaged
// too, loads the backup) or a league created.
inline constexpr const char* kDamagedSaveRefused =
    "The league cannot be saved: its files were found damaged while the game used them, and a save would put that "
    "damage in place of your last save. Your last save is as it was; load it to go on.";

// Told when a save's own check of the working files' copies finds one damaged
// (the load's reading of them): the working file is then marked as if SQLite
// had told it damaged.
inline constexpr const char* kDamagedCopySaveRefused =
    "The league cannot be saved: its files were found damaged as they were saved, and a save would put that damage "
    "in place of your last save. Your last save is as it was; load it to go on.";

// The same two refusals for a league that was never saved (just created): it
// has no save to go back to, and one of its name may be another league's.
inline constexpr const char* kDamagedNewLeagueSaveRefused =
    "The new league cannot be saved: its files were found damaged while the game used them, and it has never been "
    "saved, so there is no save of it to go back to. Create the league again to play it.";
inline constexpr const char* kDamagedCopyNewLeagueSaveRefused =
    "The new league cannot be saved: its files were found damaged as they were saved, and it has never been saved, "
    "so there is no save of it to go back to. Create the league again to play it.";

// What a coach can do when a save is refused for what another program made of
// the working files (a table, trigger or view the game does not make, a file
// kept to vacuum itself), after the refusal's own words.
inline constexpr const char* kLoadTheLastSave = "Your last save is as it was; load it to go on.";
inline constexpr const char* kCreateItAgain =
    "The league has never been saved, so there is no save of it to go back to. Create the league again to play it.";

// Both working databases' files stand whole on disk for the life of the scope,
// to be copied. With a rollback journal every commit is already in the file,
// so the connections stay open as they are (opening them again would read
// each schema anew, and a league has hundreds of tables), each inside a read
// of its file for the scope: no other program can write a page into either
// file meanwhile, uncommitted or committed. Otherwise (a write-ahead log, a
// database not open) both are closed for the scope and opened again after
// it, as modDatabase::DatabasesClosed does. A transaction under way is never
// given up for the copy, and the files are not copied while another program
// is writing them (the read is refused): both throw
// modSaveFolder::SaveRefused, saying so.
class WorkingFilesWhole {
public:
    WorkingFilesWhole();
    WorkingFilesWhole(const WorkingFilesWhole&) = delete;
    WorkingFilesWhole& operator=(const WorkingFilesWhole&) = delete;

private:
    std::optional<modDatabase::DatabasesClosed> m_closed;
    std::optional<platform::Database::Transaction> m_setupRead, m_statsRead;
};

// Lets the user pick a save and, after asking, removes that save's folder
// whole, however deep; when the disk will not let all of it go, says why.
void DeleteSavedGame();
// The same for a folder already chosen (a name as ListSaveGames gives it).
void DeleteSave(const std::string& sFolder);

} // namespace modGameFlows
