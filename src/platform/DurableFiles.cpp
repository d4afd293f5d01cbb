#include "platform/DurableFiles.h"

#include "platform/BinaryFile.h"
#include "platform/OwnFiles.h"
#include "platform/OpenFd.h"

#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

FileOperationHook& Hook() {
    static FileOperationHook hook;
    return hook;
}

void WriteAll(int fd, const std::uint8_t* p, std::size_t n, const fs::path& path) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = ::write(fd, p + done, n - done);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            throw SystemFileError("cannot write " + path.string(), errno);
        }
        done += static_cast<std::size_t>(w);
    }
}

void SyncAndClose(OpenFd& fd, const fs::path& path) {
    if (::fsync(fd.Get()) != 0)
        throw SystemFileError("cannot write " + path.string() + " to disk", errno);
    if (fd.Close() != 0)
        throw SystemFileError("cannot write " + path.string(), errno);
}

// A file of a save is always made anew, never written through what lies at its name.
int CreateForWriting(const fs::path& path) { return CreateFreshFile(path); }

#if defined(__x86_64__)
// One fold: a carried 128 bits further (its halves times the two constants
// of k), added to b.
__attribute__((target("pclmul,sse4.1"))) __m128i Fold(__m128i k, __m128i a, __m128i b) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(a, k, 0x11), b), _mm_clmulepi64_si128(a, k, 0x00));
}
// The checksum of n bytes, n a multiple of 16 and at least 64, with the
// processor's carry-less multiply: sixteen bytes are folded at a time into
// four running remainders, which are folded into one and reduced to 32 bits.
// crc is the register as it stands (not inverted). A first save is tens of
// megabytes, and the byte-table way takes about four instructions a byte.
__attribute__((target("pclmul,sse4.1")))
std::uint32_t FoldCrc(const std::uint8_t* p, std::size_t n, std::uint32_t crc) {
    alignas(16) static const std::uint64_t k1k2[] = {0x0154442bd4, 0x01c6e41596};
    alignas(16) static const std::uint64_t k3k4[] = {0x01751997d0, 0x00ccaa009e};
    alignas(16) static const std::uint64_t k5k0[] = {0x0163cd6124, 0x0000000000};
    alignas(16) static const std::uint64_t poly[] = {0x01db710641, 0x01f7011641};
    __m128i x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 0x00));
    __m128i x2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 0x10));
    __m128i x3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 0x20));
    __m128i x4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 0x30));
    x1 = _mm_xor_si128(x1, _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
    p += 64;
    n -= 64;
    while (n >= 64) {
        const __m128i x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
        const __m128i x6 = _mm_clmulepi64_si128(x2, x0, 0x00);
        const __m128i x7 = _mm_clmulepi64_si128(x3, x0, 0x00);
        const __m128i x8 = _mm_clmulepi64_si128(x4, x0, 0x00);
        x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
        x2 = _mm_clmulepi64_si128(x2, x0, 0x11);
        x3 = _mm_clmulepi64_si128(x3, x0, 0x11);
        x4 = _mm_clmulepi64_si128(x4, x0, 0x11);
        x1 = _mm_xor_si128(_mm_xor_si128(x1, x5), _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 0x00)));
        x2 = _mm_xor_si128(_mm_xor_si128(x2, x6), _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 0x10)));
        x3 = _mm_xor_si128(_mm_xor_si128(x3, x7), _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 0x20)));
        x4 = _mm_xor_si128(_mm_xor_si128(x4, x8), _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 0x30)));
        p += 64;
        n -= 64;
    }
    x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
    x1 = Fold(x0, x1, x2);
    x1 = Fold(x0, x1, x3);
    x1 = Fold(x0, x1, x4);
    while (n >= 16) {
        x1 = Fold(x0, x1, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
        p += 16;
        n -= 16;
    }
    // 128 bits to 64, then Barrett's reduction to 32.
    __m128i t = _mm_clmulepi64_si128(x1, x0, 0x10);
    const __m128i mask = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), t);
    x0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
    t = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask), x0, 0x00), t);
    x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
    t = _mm_clmulepi64_si128(_mm_and_si128(x1, mask), x0, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, mask), x0, 0x00);
    x1 = _mm_xor_si128(x1, t);
    return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}

bool HasCarrylessMultiply() {
    static const bool b = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return b;
}
#endif

} // namespace

std::uint32_t Crc32(const std::uint8_t* pData, std::size_t n, std::uint32_t lCrc) {
#if defined(__x86_64__)
    if (n >= 64 && HasCarrylessMultiply()) {
        const std::size_t nBlocks = n & ~std::size_t{15};
        lCrc = ~FoldCrc(pData, nBlocks, ~lCrc);
        pData += nBlocks;
        n -= nBlocks;
    }
#endif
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
    OpenFd fd(m_fd);
    m_fd = -1;
    if (bSync)
        SyncAndClose(fd, m_path);
    else if (fd.Close() != 0)
        throw SystemFileError("cannot write " + m_path.string(), errno);
    return m_stamp;
}

void SyncFile(const fs::path& path) {
    OpenFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.Get() < 0)
        throw SystemFileError("cannot write " + path.string() + " to disk", errno);
    SyncAndClose(fd, path);
}

namespace {

// Reads a whole regular file block by block, handing each block to fn; gives
// its stamp. A file larger than nMost is a FileTooLarge, found by its size
// before anything is read and checked again as each block comes.
template <class Fn>
FileStamp ReadBlocks(OpenFd& in, const fs::path& path, Fn fn, std::uint64_t nMost) {
    auto tooLarge = [&](std::uint64_t nSize) {
        const std::string sWhy = " is larger than such a file can be: " + std::to_string(nSize) +
                                 " bytes where it holds at most " + std::to_string(nMost);
        return FileTooLarge(ShownPath(path) + sWhy, path.string() + sWhy);
    };
    struct stat st {};
    if (::fstat(in.Get(), &st) == 0 && static_cast<std::uint64_t>(st.st_size) > nMost)
        throw tooLarge(static_cast<std::uint64_t>(st.st_size));
    // Left unfilled: only the bytes just read are handed on.
    constexpr std::size_t kBlock = 1 << 20;
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kBlock);
    FileStamp stamp;
    for (;;) {
        const ssize_t r = ::read(in.Get(), buffer.get(), kBlock);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            throw SystemFileError("cannot read " + path.string(), errno);
        }
        if (r == 0)
            break;
        const auto n = static_cast<std::size_t>(r);
        if (stamp.nSize + n > nMost)
            throw tooLarge(stamp.nSize + n);
        fn(buffer.get(), n);
        stamp.lCrc = Crc32(buffer.get(), n, stamp.lCrc);
        stamp.nSize += n;
    }
    return stamp;
}

FileStamp Copy(const fs::path& from, const fs::path& to, bool bSync, std::uint64_t nMost) {
    BeforeFileOperation("copy");
    // The source is checked before anything is made: a link or a file too
    // large leaves nothing behind.
    OpenFd in(OpenRegularFile(from));
    struct stat st {};
    if (::fstat(in.Get(), &st) == 0 && static_cast<std::uint64_t>(st.st_size) > nMost)
    {
        const std::string sWhy = " is larger than such a file can be: " + std::to_string(st.st_size) +
                                 " bytes where it holds at most " + std::to_string(nMost);
        throw FileTooLarge(ShownPath(from) + sWhy, from.string() + sWhy);
    }
    OpenFd out(CreateForWriting(to));
    const FileStamp stamp =
        ReadBlocks(in, from, [&](const std::uint8_t* p, std::size_t n) { WriteAll(out.Get(), p, n, to); }, nMost);
    if (bSync)
        SyncAndClose(out, to);
    else if (out.Close() != 0)
        throw SystemFileError("cannot write " + to.string(), errno);
    return stamp;
}

} // namespace

FileStamp CopyFileDurable(const fs::path& from, const fs::path& to) {
    return Copy(from, to, true, std::numeric_limits<std::uint64_t>::max());
}
FileStamp CopyFileStamped(const fs::path& from, const fs::path& to, std::uint64_t nMost) {
    return Copy(from, to, false, nMost);
}

FileStamp StampOfFile(const fs::path& path) {
    OpenFd in(OpenRegularFile(path));
    return ReadBlocks(in, path, [](const std::uint8_t*, std::size_t) {}, std::numeric_limits<std::uint64_t>::max());
}

void SyncFolder(const fs::path& folder) {
    BeforeFileOperation("sync folder");
    OpenFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0)
        throw SystemFileError("cannot write the folder " + folder.string() + " to disk", errno);
}

void RenameDurable(const fs::path& from, const fs::path& to) {
    BeforeFileOperation("rename");
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
        throw SystemFileError("cannot move " + from.string() + " to " + to.string(), ec);
}

void MakeFolder(const fs::path& folder) {
    if (IsOwnFolder(folder)) {
        CheckRealFolder(folder);
        return;
    }
    BeforeFileOperation("make folder");
    MakeRealFolder(folder);
}

void RemoveAll(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec)))
        return;
    BeforeFileOperation("remove");
    RemoveTree(path);
}

void SetFileOperationHook(FileOperationHook hook) { Hook() = std::move(hook); }

void BeforeFileOperation(const char* sWhat) {
    if (Hook())
        Hook()(sWhat);
}

} // namespace platform
