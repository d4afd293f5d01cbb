#include "platform/OwnFiles.h"

#include "platform/Paths.h"
#include "platform/OpenFd.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// "." and "..", which a folder's listing holds beside its entries.
bool IsDotEntry(const char* sName) {
    return sName[0] == '.' && (sName[1] == '\0' || (sName[1] == '.' && sName[2] == '\0'));
}

// An entry's kind as the listing gives it (DT_LNK, DT_DIR, DT_REG, ...), looked
// at on its own, never through a link, only when the listing does not say;
// DT_UNKNOWN when it cannot be looked at.
unsigned char EntryKind(DIR* pDir, const dirent* e) {
    if (e->d_type != DT_UNKNOWN)
        return e->d_type;
    struct stat st {};
    if (::fstatat(::dirfd(pDir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return DT_UNKNOWN;
    return S_ISLNK(st.st_mode) ? DT_LNK : S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_FIFO;
}

// The path below the user data folder, or nothing when it lies outside it.
std::optional<fs::path> BelowDataFolder(const fs::path& p) {
    const fs::path root = UserDataFolder().lexically_normal();
    const fs::path rel = p.lexically_normal().lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..")
        return std::nullopt;
    return rel;
}

// A link under the user data folder is quoted below it, shown as a message
// may show a received name; the whole path goes to the standard error.
LinkRefused LinkAt(const fs::path& p, const char* sWhat) {
    const std::string sWhy = std::string(" is a link, where the game keeps ") + sWhat + " of its own";
    if (!BelowDataFolder(p))
        return LinkRefused(p.string() + sWhy);
    return LinkRefused(ShownPath(p) + sWhy, p.string() + sWhy);
}

// What lies at p itself: 0 when nothing does, else its mode.
mode_t EntryMode(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0)
        return 0;
    return st.st_mode;
}

void CheckOneFolder(const fs::path& p, bool bMake) {
    mode_t mode = EntryMode(p);
    if (mode == 0 && bMake) {
        if (::mkdir(p.c_str(), 0755) != 0 && errno != EEXIST)
            throw SystemFileError("cannot make the folder " + p.string(), errno);
        mode = EntryMode(p);
    }
    if (mode == 0)
        return; // missing: whatever is opened in it fails on its own
    if (S_ISLNK(mode))
        throw LinkAt(p, "a folder");
    if (!S_ISDIR(mode))
        throw FileFormatError(ShownPath(p) + " is not a folder", p.string() + " is not a folder");
}

void WriteWhole(int fd, const char* p, std::size_t n, const fs::path& path) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            throw SystemFileError("cannot write " + path.string(), errno);
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}

// Puts a finished temporary file in place; on failure it is removed.
void PutInPlace(OpenFd& out, const fs::path& tmp, const fs::path& path) {
    const int rc = out.Close();
    const int err = errno;
    if (rc != 0 || ::rename(tmp.c_str(), path.c_str()) != 0) {
        const int iCause = rc != 0 ? err : errno;
        ::unlink(tmp.c_str());
        throw SystemFileError("cannot write " + path.string(), iCause);
    }
}

} // namespace

std::string ShownBelow(const fs::path& base, const fs::path& p) {
    const fs::path rel = p.lexically_normal().lexically_relative(base.lexically_normal());
    const bool bBelow = !rel.empty() && *rel.begin() != "..";
    return ShownName((bBelow ? rel : p).string());
}

std::string ShownPath(const fs::path& p) {
    return BelowDataFolder(p) ? ShownBelow(UserDataFolder(), p) : ShownName(p.string());
}

void CheckRealFolder(const fs::path& folder, bool bMake) {
    const auto rel = BelowDataFolder(folder);
    if (!rel) {
        std::error_code ec;
        if (bMake && EntryMode(folder) == 0)
            fs::create_directories(folder, ec);
        CheckOneFolder(folder, false);
        return;
    }
    fs::path at = UserDataFolder();
    if (bMake && EntryMode(at) == 0) {
        std::error_code ec;
        fs::create_directories(at, ec);
    }
    for (const fs::path& part : *rel) {
        if (part.empty() || part == ".")
            continue;
        at /= part;
        CheckOneFolder(at, bMake);
    }
}

int CreateFreshFile(const fs::path& path) {
    CheckRealFolder(path.parent_path(), true);
    for (int iTry = 0;; ++iTry) {
        // Whatever has the name goes first: a link is removed itself, never
        // what it points at.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            throw SystemFileError("cannot write " + path.string(), errno);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST || iTry > 0)
            throw SystemFileError("cannot write " + path.string(), errno);
    }
}

int OpenRegularFile(const fs::path& path) {
    const bool bOwn = BelowDataFolder(path).has_value();
    if (bOwn)
        CheckRealFolder(path.parent_path());
    // Not blocking: a pipe planted under a file's name must not hang the open.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    if (bOwn)
        flags |= O_NOFOLLOW;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        if (errno == ELOOP && bOwn)
            throw LinkAt(path, "a file");
        throw SystemFileError("cannot read " + path.string(), errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileFormatError("cannot read " + ShownPath(path) + ": it is not a file",
                              "cannot read " + path.string() + ": it is not a file");
    }
    const int iFlags = ::fcntl(fd, F_GETFL);
    if (iFlags >= 0)
        ::fcntl(fd, F_SETFL, iFlags & ~O_NONBLOCK);
    return fd;
}

bool IsOwnFile(const fs::path& path) { return S_ISREG(EntryMode(path)); }
bool IsOwnFolder(const fs::path& path) { return S_ISDIR(EntryMode(path)); }

std::uint64_t OwnFileSize(const fs::path& path) {
    OpenFd fd(OpenRegularFile(path));
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        throw SystemFileError("cannot read " + path.string(), errno);
    return static_cast<std::uint64_t>(st.st_size);
}

std::vector<fs::path> OwnFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    const bool bOwn = BelowDataFolder(folder).has_value();
    if (bOwn)
        CheckRealFolder(folder);
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (bOwn && it->is_symlink(ec))
            throw LinkAt(it->path(), "a file");
        if (it->is_regular_file(ec))
            files.push_back(it->path());
    }
    if (ec)
        throw SystemFileError("cannot read the folder " + folder.string(), ec);
    // Entries of one folder differ only in their last name, so the order of
    // their whole texts is the order of the paths, without the paths' walk
    // over their parts at each comparison (a saved league folder holds
    // many files, each with a long path).
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
    return files;
}

std::vector<fs::path> OtherEntriesIn(const fs::path& folder) {
    std::vector<fs::path> entries;
    DIR* const pDir = ::opendir(folder.c_str());
    if (!pDir)
        return entries;
    // A save's faces folder holds thousands of pictures: their kinds come with
    // the listing, and only an entry of unknown kind is looked at on its own.
    while (const dirent* e = ::readdir(pDir)) {
        if (!IsDotEntry(e->d_name) && EntryKind(pDir, e) != DT_REG)
            entries.push_back(folder / e->d_name);
    }
    ::closedir(pDir);
    std::sort(entries.begin(), entries.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
    return entries;
}

std::optional<fs::path> FindLink(const fs::path& folder, std::initializer_list<std::string_view> asPassedOver) {
    if (S_ISLNK(EntryMode(folder)))
        return folder;
    // An old league's save folder holds tens of thousands of pages: the walk
    // reads each folder's entries with their kinds and builds a path only for
    // the folders it goes into, depth first in the order the folder lists them.
    // A folder is opened without following a link, so one put in its place
    // meanwhile is not walked into. One descriptor stays open a level, so the
    // depth is bounded well inside the open-file limit; a folder that cannot
    // be opened, or a tree past the bounds, is not one the game made, and is
    // refused rather than passed over (a link could hide below it).
    struct Level {
        DIR* pDir;
        fs::path path;
    };
    std::vector<Level> stack;
    std::size_t nEntries = 0;
    auto enter = [&stack, &folder](int atFd, const char* sName, fs::path path) {
        if (stack.size() >= kMostFolderDepth) {
            const std::string sWhy =
                " lies more than " + std::to_string(kMostFolderDepth) + " folders deep, deeper than the game makes its folders";
            throw FileFormatError(ShownBelow(folder.parent_path(), path) + sWhy, path.string() + sWhy);
        }
        const int fd = ::openat(atFd, sName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        DIR* pDir = fd < 0 ? nullptr : ::fdopendir(fd);
        if (!pDir) {
            const int err = errno;
            if (fd >= 0)
                ::close(fd);
            throw SystemFileError("cannot open the folder " + path.string(), err);
        }
        stack.push_back({pDir, std::move(path)});
    };
    struct CloseAll {
        std::vector<Level>& s;
        ~CloseAll() {
            for (const Level& l : s)
                ::closedir(l.pDir);
        }
    } closeAll{stack};
    enter(AT_FDCWD, folder.c_str(), folder);
    while (!stack.empty()) {
        DIR* const pDir = stack.back().pDir;
        errno = 0;
        const dirent* e = ::readdir(pDir);
        if (!e) {
            if (errno != 0)
                throw SystemFileError("cannot read the folder " + stack.back().path.string(), errno);
            ::closedir(pDir);
            stack.pop_back();
            continue;
        }
        const char* sName = e->d_name;
        if (IsDotEntry(sName))
            continue;
        if (stack.size() == 1 && std::find(asPassedOver.begin(), asPassedOver.end(), std::string_view(sName)) !=
                                     asPassedOver.end())
            continue;
        if (++nEntries > kMostFolderEntries) {
            const std::string sWhy = " holds more than " + std::to_string(kMostFolderEntries) +
                                     " files and folders, more than the game ever writes there";
            throw FileFormatError(ShownBelow(folder.parent_path(), folder) + sWhy, folder.string() + sWhy);
        }
        const unsigned char type = EntryKind(pDir, e);
        if (type == DT_UNKNOWN)
            throw SystemFileError("cannot read " + (stack.back().path / sName).string(), errno);
        if (type == DT_LNK)
            return stack.back().path / sName;
        if (type == DT_DIR)
            enter(::dirfd(pDir), sName, stack.back().path / sName);
    }
    return std::nullopt;
}

void RemoveTree(const fs::path& path) {
    auto fail = [&](const std::string& sEntry, const std::string& sCause) {
        return FileFormatError("cannot remove " +
                                   (sEntry.empty() ? ShownPath(path) : ShownName(sEntry) + " in " + ShownPath(path)) +
                                   ": " + sCause,
                               "cannot remove " + (sEntry.empty() ? path.string() : sEntry + " in " + path.string()) +
                                   ": " + sCause);
    };
    auto refused = [&](const std::string& sEntry, int err) {
        return SystemFileError("cannot remove " + (sEntry.empty() ? path.string() : sEntry + " in " + path.string()), err);
    };
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return;
        throw refused("", errno);
    }
    if (!S_ISDIR(st.st_mode)) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            throw refused("", errno);
        return;
    }
    // A level of the walk: the folder's name in the one above, which folder it
    // is, and the folders in it still to be removed (its other entries go as
    // they are listed, so each folder is listed once).
    struct Level {
        std::string sName;
        dev_t dev;
        ino_t ino;
        std::vector<std::string> asFolders;
    };
    std::vector<Level> levels;
    OpenFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // Lists the folder fd holds: its files and links go, its folders are kept for later.
    auto enter = [&](std::string sName) {
        struct stat at {};
        if (fd.Get() < 0 || ::fstat(fd.Get(), &at) != 0)
            throw refused(sName, errno);
        Level level{std::move(sName), at.st_dev, at.st_ino, {}};
        const int fdList = ::dup(fd.Get());
        DIR* const pDir = fdList < 0 ? nullptr : ::fdopendir(fdList);
        if (!pDir) {
            const int err = errno;
            if (fdList >= 0)
                ::close(fdList);
            throw refused(level.sName, err);
        }
        const std::unique_ptr<DIR, int (*)(DIR*)> closer(pDir, ::closedir);
        for (;;) {
            errno = 0;
            const dirent* e = ::readdir(pDir);
            if (!e) {
                if (errno != 0)
                    throw refused(level.sName, errno);
                break;
            }
            if (IsDotEntry(e->d_name))
                continue;
            if (EntryKind(pDir, e) == DT_DIR)
                level.asFolders.emplace_back(e->d_name);
            else if (::unlinkat(fd.Get(), e->d_name, 0) != 0 && errno != ENOENT)
                throw refused(e->d_name, errno);
        }
        levels.push_back(std::move(level));
    };
    enter(std::string());
    while (true) {
        Level& top = levels.back();
        if (!top.asFolders.empty()) {
            std::string sName = std::move(top.asFolders.back());
            top.asFolders.pop_back();
            const int fdChild = ::openat(fd.Get(), sName.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fdChild < 0) {
                if (errno == ENOENT)
                    continue;
                // No longer a folder (a link or a file took its name): it goes itself.
                if ((errno == ENOTDIR || errno == ELOOP) && ::unlinkat(fd.Get(), sName.c_str(), 0) == 0)
                    continue;
                throw refused(sName, errno);
            }
            fd.Reset(fdChild);
            enter(std::move(sName));
            continue;
        }
        if (levels.size() == 1)
            break;
        // Emptied: back into the folder above, which must be the one the walk came from.
        const int fdUp = ::openat(fd.Get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fdUp < 0)
            throw refused(top.sName, errno);
        fd.Reset(fdUp);
        struct stat above {};
        const Level& up = levels[levels.size() - 2];
        if (::fstat(fd.Get(), &above) != 0)
            throw refused(top.sName, errno);
        if (above.st_dev != up.dev || above.st_ino != up.ino)
            throw fail(top.sName, "its folder was moved while it was being removed");
        const std::string sName = std::move(top.sName);
        levels.pop_back();
        if (::unlinkat(fd.Get(), sName.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
            throw refused(sName, errno);
    }
    fd.Close();
    if (::rmdir(path.c_str()) != 0 && errno != ENOENT)
        throw refused("", errno);
}

void WriteFileReplacing(const fs::path& path, std::string_view sBytes, const char* sSuffix) {
    const fs::path tmp = path.string() + sSuffix;
    OpenFd out(CreateFreshFile(tmp));
    try {
        WriteWhole(out.Get(), sBytes.data(), sBytes.size(), tmp);
    } catch (const FileFormatError&) {
        out.Close();
        ::unlink(tmp.c_str());
        throw;
    }
    PutInPlace(out, tmp, path);
}

void CopyFileReplacing(const fs::path& from, const fs::path& to, const char* sSuffix) {
    OpenFd in(OpenRegularFile(from));
    const fs::path tmp = to.string() + sSuffix;
    OpenFd out(CreateFreshFile(tmp));
    try {
        // Left unfilled: every byte written out is one just read in, and a new
        // league copies its hundred-odd data files through here.
        constexpr std::size_t kPiece = 1 << 16;
        const auto buffer = std::make_unique_for_overwrite<char[]>(kPiece);
        for (;;) {
            const ssize_t r = ::read(in.Get(), buffer.get(), kPiece);
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0)
                throw SystemFileError("cannot read " + from.string(), errno);
            if (r == 0)
                break;
            WriteWhole(out.Get(), buffer.get(), static_cast<std::size_t>(r), tmp);
        }
    } catch (const FileFormatError&) {
        out.Close();
        ::unlink(tmp.c_str());
        throw;
    }
    PutInPlace(out, tmp, to);
}

void OpenFreshStream(std::ofstream& f, const fs::path& path) {
    if (f.is_open())
        f.close();
    OpenFd fd(CreateFreshFile(path));
    // Opened again through the descriptor, the stream writes the very file
    // just made, whatever takes its name meanwhile; without /proc, by its name.
    f.open("/proc/self/fd/" + std::to_string(fd.Get()), std::ios::binary | std::ios::trunc);
    if (!f)
        f.open(path, std::ios::binary | std::ios::trunc);
    if (!f)
        throw FileFormatError("cannot write " + ShownPath(path), "cannot write " + path.string());
}

} // namespace platform
