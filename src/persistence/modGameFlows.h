#pragma once
// The four flows that move a league between memory, the working files and the
// save folders: starting a new league, loading a saved game, saving the open game
// (also the autosave at the change into the season) and deleting a saved game.
//
// Each save lives in its own folder under <user data>/saves/, named after the
// save through the safe file-name helper: the save file, copies of setup.dat and
// stats.dat, backup/ (the previous generation of those three), data/ (a copy of
// current/data/) and the folders of the league's pages and pictures.
//
// A save is written beside the previous one and replaces it only once all of it
// was written; a load reads and checks the whole save before it touches the open
// league; a failure on either side leaves things as they were and says why.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace modGameFlows {

// The folder (under saves/) and the save file of the open league.
extern std::string g_sSaveFolder;
extern std::string g_sSaveFile;

// The picker the load and delete flows show: a prompt and the saves to choose
// from; the chosen name, or nothing when the user declines. The screens install
// the in-game dialog; without one every pick is declined.
enum class eSavePick { Load, Delete };
using SavePicker = std::function<std::optional<std::string>(eSavePick eKind, const std::string& sPrompt,
                                                              const std::vector<std::string>& asSaves)>;
void SetSavePicker(SavePicker picker);

// <user data>/saves/ and the folder of one save in it.
std::filesystem::path SavesFolder();
std::filesystem::path SaveFolderOf(const std::string& sSaveName);
// The names of the save folders, in name order.
std::vector<std::string> ListSaveGames();

// Clears an open league (closing its databases) before the create-league screen opens.
void NewLeague();

// Lets the user pick a save and loads it: 1 when a league was loaded, 0 otherwise.
// iFromTitle is 1 when called from the title screen.
std::int16_t LoadGame(std::int16_t iFromTitle);
// Loads the save of that name (the picker's answer).
std::int16_t LoadSave(const std::string& sSaveName);

// Saves the open league under its save name: 1 when the save is complete.
std::int16_t SaveGame();

// Lets the user pick a save and, after asking, removes that save's folder.
void DeleteSavedGame();
// The same for a save already chosen.
void DeleteSave(const std::string& sSaveName);

} // namespace modGameFlows
