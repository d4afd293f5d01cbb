#pragma once
// The one way the game creates, reads, walks and copies files under the user
// data folder (saves/, current/, multiplayer/, ...). Save folders and coach
// files come from other coaches, so whatever lies there may have been planted:
// a symbolic link where the game keeps its own file would make a write land,
// or a read come from, anywhere the user may write or read.
//
// - Every folder from the user data folder down to the one used is a real
//   folder, never a link (made when missing).
// - A file the game creates is created fresh: an entry of that name is removed
//   first (a link itself, never what it points at) and the file is opened with
//   O_CREAT | O_EXCL | O_NOFOLLOW, so it can never be an existing file or a
//   link. A file replaced whole is written to a fresh temporary name beside it
//   and renamed over it.
// - A file the game reads or copies is a regular file, opened with O_NOFOLLOW.
// A link met on the way is a LinkRefused naming it.
//
// The program folder's read-only assets are the game's own install: read as
// they lie, links included.
#include "platform/BinaryFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A link (or another kind of entry) where the game keeps its own file or folder.
class LinkRefused : public FileFormatError {
public:
    using FileFormatError::FileFormatError;
};

// Checks that the folder and every folder above it, up to the user data
// folder, is a real folder; with bMake the missing ones are made. Outside the
// user data folder only the folder itself is checked.
void CheckRealFolder(const std::filesystem::path& folder, bool bMake = false);
inline void MakeRealFolder(const std::filesystem::path& folder) { CheckRealFolder(folder, true); }

// Opens a new file for writing, its folders made and checked: any entry of
// that name goes first, and the file is created fresh. The descriptor is the
// caller's to close.
int CreateFreshFile(const std::filesystem::path& path);

// Opens a regular file for reading (never through a link under the user data
// folder); a missing file is a FileFormatError, a link a LinkRefused.
int OpenRegularFile(const std::filesystem::path& path);

// Whether the entry itself (never what a link points at) is a regular file /
// a folder. False when it is missing.
bool IsOwnFile(const std::filesystem::path& path);
bool IsOwnFolder(const std::filesystem::path& path);

// The size of a regular file (LinkRefused for a link).
std::uint64_t OwnFileSize(const std::filesystem::path& path);

// The regular files directly in a folder, in name order; a link among them is a
// LinkRefused. Folders and other entries are passed over. A missing folder has
// none.
std::vector<std::filesystem::path> OwnFilesIn(const std::filesystem::path& folder);

// The entries directly in a folder that are no regular file (links, pipes,
// folders, ...), in name order, read with their kinds from the folder's own
// listing; a missing folder has none.
std::vector<std::filesystem::path> OtherEntriesIn(const std::filesystem::path& folder);

// The bounds of a walk for links: far above what the game writes (a save's
// deepest page lies a handful of folders down; decades of box scores, logs
// and cards come to a few hundred thousand entries).
constexpr std::size_t kMostFolderDepth = 64;
constexpr std::size_t kMostFolderEntries = 4'000'000;

// A path as a message quotes it: the part below base (a received save
// folder's name and what lies in it, below the saves folder) through
// ShownName; the whole path, shown, when it does not lie below base.
std::string ShownBelow(const std::filesystem::path& base, const std::filesystem::path& p);
// A path as a message quotes it wherever it lies: below the user data folder
// when it lies there, else whole; shown either way.
std::string ShownPath(const std::filesystem::path& p);

// The first link anywhere inside a folder (the folder itself included), found
// without following any; nothing when there is none. A folder inside that
// cannot be opened or read (a SystemFileError), one more than
// kMostFolderDepth levels down, or more than kMostFolderEntries entries in
// all is a FileFormatError naming it: its text names the path below the
// folder's own parent (ShownBelow), its whole text the full path. An entry
// directly in the folder named in asPassedOver is neither looked at nor
// walked into (one whose contents nothing reads, only removes).
std::optional<std::filesystem::path> FindLink(const std::filesystem::path& folder,
                                              std::initializer_list<std::string_view> asPassedOver = {});

// Removes an entry and, when it is a folder, everything below it, however
// deep: a link is removed itself, never followed. The walk holds one folder
// open at a time (a received tree may be deeper than the open-file limit or
// than a path can name) and climbs back only into the very folder it came
// from. Nothing there is no error; a failure is a FileFormatError naming the
// entry and the cause, with whatever was removed by then gone.
void RemoveTree(const std::filesystem::path& path);

// Writes a whole file: a fresh temporary file beside it (path + sSuffix),
// renamed over it, so the file is whole or as it was, and a link in its place
// is replaced rather than followed.
void WriteFileReplacing(const std::filesystem::path& path, std::string_view sBytes, const char* sSuffix = ".new");
// Copies a regular file the same way.
void CopyFileReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                       const char* sSuffix = ".copying");

// Opens a stream on a file created fresh (CreateFreshFile), for a file written
// as the game goes. A failure is a FileFormatError.
void OpenFreshStream(std::ofstream& f, const std::filesystem::path& path);

} // namespace platform
