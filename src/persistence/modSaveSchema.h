#pragma once
// The schema of a league database loaded from a save. A save can come from
// another coach, and a database file carries SQL of its own: a trigger runs
// inside the game whenever its table changes, a view whenever it is read, and
// both would go on into the user's next save. A loaded database may hold only
// what the game itself makes: the tables and indexes of the league template
// (psetup.dat, pstats.dat in the program folder), each made exactly as there,
// the tables the game adds as the seasons go (a season's player statistics, a
// team's all-time roster, the recruiting ranks), made exactly as the game
// makes them, and the views the game builds, each exactly as the load would
// build it (any other is dropped, and the load builds its own). No trigger,
// and nothing else; and its file is kept as the game keeps its own (never
// vacuuming itself).
#include <filesystem>
#include <map>
#include <string>

namespace platform {
class Database;
}

namespace modSaveSchema {

// Checks an open copy of a loaded database against the template file and the
// game's own tables. Anything else is a FileFormatError naming it; sFile
// ("setup.dat") names the database there. The views the game builds are left
// to DropForeignViews, which the load calls once the save file has been found
// sound too; until then nothing reads them.
void CheckDatabase(platform::Database& db, const std::filesystem::path& templateFile, const std::string& sFile);

// Drops every view of a checked copy that the game builds but whose statement
// is not exactly the one own gives for its name (own: the statements the load
// would build the views of that database with).
void DropForeignViews(platform::Database& db, const std::map<std::string, std::string>& own);

} // namespace modSaveSchema
