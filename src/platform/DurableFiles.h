#pragma once
// Files that must survive a crash or a power cut: every byte written here is on
// the disk (fsync) before the call returns (or, for files a caller writes first
// and syncs together after, before SyncFile returns), and a folder whose entries
// changed is synced too, so a rename or a new file cannot be lost after the call.
//
// Each write and copy also gives the file's size and CRC-32 (zlib's), which a
// save's manifest keeps to tell a whole file from a damaged or foreign one.
//
// Every change to the disk made here first passes the file-operation hook, so a
// test can stop the program at any single step of a larger operation.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// A file as the manifest of a save describes it.
struct FileStamp {
    std::uint64_t nSize = 0;
    std::uint32_t lCrc = 0;
    bool operator==(const FileStamp&) const = default;
};

// CRC-32 of a block, or of the block continuing an earlier checksum.
std::uint32_t Crc32(const std::uint8_t* pData, std::size_t n, std::uint32_t lCrc = 0);
std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes);

// Writes a new file (replacing one of that name) and syncs it; the folder is not
// synced (callers sync it once after all their changes). A failure is a
// FileFormatError naming the file and the cause.
FileStamp WriteFileDurable(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// A new file written piece by piece (replacing one of that name) and synced when
// it is finished. Each piece goes to the disk in the background as soon as
// enough has come, so that little is left to wait for at the end. A writer
// dropped unfinished closes the file and leaves it to its caller to remove.
class DurableFileWriter {
public:
    explicit DurableFileWriter(const std::filesystem::path& path);
    ~DurableFileWriter();
    DurableFileWriter(const DurableFileWriter&) = delete;
    DurableFileWriter& operator=(const DurableFileWriter&) = delete;

    void Append(const std::uint8_t* pData, std::size_t n);
    // Syncs and closes the file (or only closes it, for a caller that syncs
    // it later with SyncFile); the stamp of every byte appended.
    FileStamp Finish(bool bSync = true);

private:
    std::filesystem::path m_path;
    int m_fd = -1;
    FileStamp m_stamp;
    std::uint64_t m_nStarted = 0; // bytes already sent on their way to the disk
};

// Files are read, copied and created only as regular files, never through a
// link (platform/OwnFiles.h).
//
// Copies a file and syncs the copy; the stamp is that of the bytes copied.
FileStamp CopyFileDurable(const std::filesystem::path& from, const std::filesystem::path& to);
// The same without syncing, for working copies that a crash may lose. A source
// larger than nMost is a FileTooLarge, found before anything is copied.
FileStamp CopyFileStamped(const std::filesystem::path& from, const std::filesystem::path& to,
                          std::uint64_t nMost = UINT64_MAX);

// Syncs a file written earlier. Several files written first and synced after
// share the disk's work.
void SyncFile(const std::filesystem::path& path);

// The stamp of a file as it lies on disk.
FileStamp StampOfFile(const std::filesystem::path& path);

// Syncs a folder, so the names created, renamed or removed in it are on disk.
void SyncFolder(const std::filesystem::path& folder);

// Renames, makes and removes entries through the hook (a removal goes as deep
// as the tree, never through a link: platform::RemoveTree). Errors are
// FileFormatErrors.
void RenameDurable(const std::filesystem::path& from, const std::filesystem::path& to);
void MakeFolder(const std::filesystem::path& folder);
void RemoveAll(const std::filesystem::path& path);

// Called before every change to the disk made by this file and by WriteFileAtomic,
// with a word on what follows. Empty by default; tests install one.
using FileOperationHook = std::function<void(const char* sWhat)>;
void SetFileOperationHook(FileOperationHook hook);
void BeforeFileOperation(const char* sWhat);

} // namespace platform
