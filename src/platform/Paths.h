#pragma once
// Where things are: the program folder holds the read-only assets that ship with
// the game (graphics/, names/, htmlfiles/, the league templates); the user data
// folder holds everything the game writes (saves/, current/, multiplayer/, ...).
// Paths written the game's way ("\graphics\Fields\") map onto forward slashes
// with lower-case names; a name a user typed is joined with ChildPath instead.
#include <filesystem>
#include <string>

namespace platform {

namespace fs = std::filesystem;

// The folder of the running executable unless set otherwise.
const fs::path& ProgramFolder();
void SetProgramFolder(const fs::path& folder);

// $XDG_DATA_HOME/sideline, else ~/.local/share/sideline, unless set otherwise.
const fs::path& UserDataFolder();
void SetUserDataFolder(const fs::path& folder);

// The folders the game writes into, made when missing:
// saves/, current/, current/data/, testing/, multiplayer/, gameplan/, gamelogs/.
void EnsureUserFolders();

// A game-style relative path ("\graphics\skins\Default\close.jpg") as a path under
// the program folder or the user data folder. Every component becomes lower-case,
// as the program folder is laid out. A ".." component is refused.
fs::path AssetPath(const std::string& sGamePath);
fs::path DataPath(const std::string& sGamePath);

// Maps a game-style relative path onto a relative path with forward slashes and
// lower-case names. Throws std::invalid_argument on "..".
fs::path MapGamePath(const std::string& sGamePath);

// A file or folder name made from text a user typed (a save name, a league or
// team abbreviation, a player's name): separators, "..", control and reserved
// characters are removed, so the result always names an entry directly inside
// the folder it is joined to. Never empty.
std::string SafeFileName(const std::string& sName);

// folder / SafeFileName(sName)
fs::path ChildPath(const fs::path& folder, const std::string& sName);

} // namespace platform
