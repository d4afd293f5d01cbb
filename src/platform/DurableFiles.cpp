#include "platform/DurableFiles.h"

#include "platform/BinaryFile.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

FileOperationHook& Hook() {
    static FileOperationHook hook;
    return hook;
}

std::string Cause(int err) { return std::strerror(err); }

// An open file descriptor closed on every way out.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return m_fd; }
    // Closes now and reports a failure of the close itself.
    int Close() {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc;
    }

private:
    int m_fd;
};

void WriteAll(int fd, const std::uint8_t* p, std::size_t n, const fs::path& path) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = ::write(fd, p + done, n - done);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            throw FileFormatError("cannot write " + path.string() + ": " + Cause(errno));
        }
        done += static_cast<std::size_t>(w);
    }
}

void SyncAndClose(Fd& fd, const fs::path& path) {
    if (::fsync(fd.Get()) != 0)
        throw FileFormatError("cannot write " + path.string() + " to disk: " + Cause(errno));
    if (fd.Close() != 0)
        throw FileFormatError("cannot write " + path.string() + ": " + Cause(errno));
}

int CreateForWriting(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw FileFormatError("cannot write " + path.string() + ": " + Cause(errno));
    return fd;
}

} // namespace

std::uint32_t Crc32(const std::uint8_t* pData, std::size_t n, std::uint32_t lCrc) {
    // zlib takes the length as a uInt; feed larger blocks in pieces.
    uLong crc = lCrc;
    while (n > 0) {
        const std::size_t nPart = n > (1u << 30) ? (1u << 30) : n;
        crc = ::crc32(crc, pData, static_cast<uInt>(nPart));
        pData += nPart;
        n -= nPart;
    }
    return static_cast<std::uint32_t>(crc);
}

std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes) { return Crc32(bytes.data(), bytes.size()); }

FileStamp WriteFileDurable(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    DurableFileWriter w(path);
    w.Append(bytes.data(), bytes.size());
    return w.Finish();
}

DurableFileWriter::DurableFileWriter(const fs::path& path) : m_path(path) {
    BeforeFileOperation("write");
    m_fd = CreateForWriting(path);
}

DurableFileWriter::~DurableFileWriter() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void DurableFileWriter::Append(const std::uint8_t* pData, std::size_t n) {
    if (m_fd < 0)
        throw FileFormatError("cannot write " + m_path.string() + ": it is already finished");
    WriteAll(m_fd, pData, n, m_path);
    m_stamp.lCrc = Crc32(pData, n, m_stamp.lCrc);
    m_stamp.nSize += n;
    // Start the disk on what has come so far; the final sync then finds most
    // of it written. A system that cannot do so just syncs all at the end.
    constexpr std::uint64_t kPiece = 4u << 20;
    if (m_stamp.nSize - m_nStarted >= kPiece) {
        ::sync_file_range(m_fd, static_cast<off_t>(m_nStarted), static_cast<off_t>(m_stamp.nSize - m_nStarted),
                          SYNC_FILE_RANGE_WRITE);
        m_nStarted = m_stamp.nSize;
    }
}

FileStamp DurableFileWriter::Finish(bool bSync) {
    Fd fd(m_fd);
    m_fd = -1;
    if (bSync)
        SyncAndClose(fd, m_path);
    else if (fd.Close() != 0)
        throw FileFormatError("cannot write " + m_path.string() + ": " + Cause(errno));
    return m_stamp;
}

void SyncFile(const fs::path& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        throw FileFormatError("cannot write " + path.string() + " to disk: " + Cause(errno));
    SyncAndClose(fd, path);
}

namespace {

// Reads a whole file block by block, handing each block to fn; gives its stamp.
template <class Fn>
FileStamp ReadBlocks(const fs::path& path, Fn fn) {
    Fd in(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0)
        throw FileFormatError("cannot read " + path.string() + ": " + Cause(errno));
    std::vector<std::uint8_t> buffer(1 << 20);
    FileStamp stamp;
    for (;;) {
        const ssize_t r = ::read(in.Get(), buffer.data(), buffer.size());
        if (r < 0) {
            if (errno == EINTR)
                continue;
            throw FileFormatError("cannot read " + path.string() + ": " + Cause(errno));
        }
        if (r == 0)
            break;
        const auto n = static_cast<std::size_t>(r);
        fn(buffer.data(), n);
        stamp.lCrc = Crc32(buffer.data(), n, stamp.lCrc);
        stamp.nSize += n;
    }
    return stamp;
}

FileStamp Copy(const fs::path& from, const fs::path& to, bool bSync) {
    BeforeFileOperation("copy");
    if (::access(from.c_str(), R_OK) != 0)
        throw FileFormatError("cannot read " + from.string() + ": " + Cause(errno));
    Fd out(CreateForWriting(to));
    const FileStamp stamp =
        ReadBlocks(from, [&](const std::uint8_t* p, std::size_t n) { WriteAll(out.Get(), p, n, to); });
    if (bSync)
        SyncAndClose(out, to);
    else if (out.Close() != 0)
        throw FileFormatError("cannot write " + to.string() + ": " + Cause(errno));
    return stamp;
}

} // namespace

FileStamp CopyFileDurable(const fs::path& from, const fs::path& to) { return Copy(from, to, true); }
FileStamp CopyFileStamped(const fs::path& from, const fs::path& to) { return Copy(from, to, false); }

FileStamp StampOfFile(const fs::path& path) {
    return ReadBlocks(path, [](const std::uint8_t*, std::size_t) {});
}

void SyncFolder(const fs::path& folder) {
    BeforeFileOperation("sync folder");
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0)
        throw FileFormatError("cannot write the folder " + folder.string() + " to disk: " + Cause(errno));
}

void RenameDurable(const fs::path& from, const fs::path& to) {
    BeforeFileOperation("rename");
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
        throw FileFormatError("cannot move " + from.string() + " to " + to.string() + ": " + ec.message());
}

void MakeFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return;
    BeforeFileOperation("make folder");
    fs::create_directories(folder, ec);
    if (ec)
        throw FileFormatError("cannot make the folder " + folder.string() + ": " + ec.message());
}

void RemoveAll(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec)))
        return;
    BeforeFileOperation("remove");
    fs::remove_all(path, ec);
    if (ec)
        throw FileFormatError("cannot remove " + path.string() + ": " + ec.message());
}

void SetFileOperationHook(FileOperationHook hook) { Hook() = std::move(hook); }

void BeforeFileOperation(const char* sWhat) {
    if (Hook())
        Hook()(sWhat);
}

} // namespace platform
