#include "platform/BinaryFile.h"

#include "platform/DurableFiles.h"
#include "platform/OwnFiles.h"
#include "platform/TextCodec.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");

namespace {

// Room for n bytes in a fresh buffer. A large buffer is asked to be backed by
// huge pages: every 4 KiB page touched for the first time costs a fault, and
// for a save file of tens of megabytes those faults took longer than reading
// and checking its bytes (a league of 200 teams: about 11,000 of them).
void ReserveLarge(std::vector<std::uint8_t>& bytes, std::size_t n) {
    bytes.reserve(n);
    constexpr std::uintptr_t kHuge = std::uintptr_t{1} << 21;
    if (n < 4 * kHuge)
        return;
    const auto a = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t first = (a + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t last = (a + n) & ~(kHuge - 1);
    if (last > first) // only advice: where huge pages cannot be had the buffer works as ever
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

} // namespace

SystemFileError::SystemFileError(const std::string& sWhat, int iErrno)
    : SystemFileError(sWhat, std::error_code(iErrno, std::system_category())) {}

SystemFileError::SystemFileError(const std::string& sWhat, std::error_code code)
    : FileFormatError(sWhat + ": " + code.message(), code) {}

// ---- BinaryReader ----

BinaryReader::BinaryReader(std::vector<std::uint8_t> bytes, std::string sName)
    : m_owned(std::move(bytes)), m_pBytes(m_owned.data()), m_nBytes(m_owned.size()), m_sName(std::move(sName)) {}

BinaryReader::BinaryReader(const std::uint8_t* pBytes, std::size_t nBytes, std::string sName)
    : m_pBytes(pBytes), m_nBytes(nBytes), m_sName(std::move(sName)) {}

BinaryReader::BinaryReader(const BinaryReader& o)
    : m_owned(o.m_owned), m_pBytes(o.m_owned.empty() ? o.m_pBytes : m_owned.data()), m_nBytes(o.m_nBytes),
      m_pos(o.m_pos), m_sName(o.m_sName) {}

BinaryReader::BinaryReader(BinaryReader&& o) noexcept
    : m_owned(std::move(o.m_owned)), m_pBytes(o.m_pBytes), m_nBytes(o.m_nBytes), m_pos(o.m_pos),
      m_sName(std::move(o.m_sName)) {
    o.m_pBytes = nullptr;
    o.m_nBytes = 0;
    o.m_pos = 0;
}

std::vector<std::uint8_t> ReadFileBytes(const fs::path& path, std::uint64_t nMost) {
    // A regular file, never read through a link under the user data folder.
    const int fd = OpenRegularFile(path);
    auto tooLarge = [&](std::uint64_t nSize) {
        ::close(fd);
        const std::string sWhy = " is larger than such a file can be: " + std::to_string(nSize) +
                                 " bytes where it holds at most " + std::to_string(nMost);
        return FileTooLarge(ShownPath(path) + sWhy, path.string() + sWhy);
    };
    // Reads into p up to n bytes, to the end of the file; -1 on an error.
    auto readInto = [fd](std::uint8_t* p, std::size_t n) -> ssize_t {
        std::size_t done = 0;
        while (done < n) {
            const ssize_t r = ::read(fd, p + done, n - done);
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0)
                return -1;
            if (r == 0)
                break;
            done += static_cast<std::size_t>(r);
        }
        return static_cast<ssize_t>(done);
    };
    // One read of the size the file has; a file that grew meanwhile is read on
    // to its end.
    struct stat st {};
    std::vector<std::uint8_t> bytes;
    int err = ::fstat(fd, &st) == 0 ? 0 : errno;
    if (err == 0) {
        const auto nSize = static_cast<std::uint64_t>(st.st_size > 0 ? st.st_size : 0);
        if (nSize > nMost)
            throw tooLarge(nSize);
        ReserveLarge(bytes, static_cast<std::size_t>(nSize));
        bytes.resize(static_cast<std::size_t>(nSize));
        ssize_t n = readInto(bytes.data(), bytes.size());
        if (n >= 0 && static_cast<std::size_t>(n) < bytes.size())
            bytes.resize(static_cast<std::size_t>(n));
        std::uint8_t more[1 << 14];
        while (n >= 0 && (n = readInto(more, sizeof more)) > 0) {
            bytes.insert(bytes.end(), more, more + n);
            if (bytes.size() > nMost)
                throw tooLarge(bytes.size());
        }
        if (n < 0)
            err = errno;
    }
    ::close(fd);
    if (err != 0)
        throw SystemFileError("cannot read " + path.string(), err);
    return bytes;
}

BinaryReader BinaryReader::FromFile(const fs::path& path) {
    return BinaryReader(ReadFileBytes(path), path.filename().string());
}

void BinaryReader::Require(std::size_t n) const {
    if (n > Remaining())
        throw FileFormatError(m_sName + " is truncated or damaged: " + std::to_string(n) + " bytes needed at offset " +
                              std::to_string(m_pos) + ", " + std::to_string(Remaining()) + " left");
}

const std::uint8_t* BinaryReader::Peek(std::size_t n) const {
    Require(n);
    return m_pBytes + m_pos;
}

void BinaryReader::Skip(std::size_t n) {
    Require(n);
    m_pos += n;
}

std::uint8_t BinaryReader::ReadByte() {
    Require(1);
    return m_pBytes[m_pos++];
}

std::int16_t BinaryReader::ReadInt16() {
    Require(2);
    std::int16_t v;
    std::memcpy(&v, m_pBytes + m_pos, 2);
    m_pos += 2;
    return v;
}

std::int32_t BinaryReader::ReadInt32() {
    Require(4);
    std::int32_t v;
    std::memcpy(&v, m_pBytes + m_pos, 4);
    m_pos += 4;
    return v;
}

float BinaryReader::ReadSingle() {
    Require(4);
    float v;
    std::memcpy(&v, m_pBytes + m_pos, 4);
    m_pos += 4;
    return v;
}

double BinaryReader::ReadDouble() {
    Require(8);
    double v;
    std::memcpy(&v, m_pBytes + m_pos, 8);
    m_pos += 8;
    return v;
}

bool BinaryReader::ReadBool() { return ReadInt16() != 0; }

std::string BinaryReader::ReadFixedText(std::size_t n) {
    Require(n);
    const char* p = reinterpret_cast<const char*>(m_pBytes + m_pos);
    m_pos += n;
    return Cp1252ToUtf8(p, n);
}

std::string BinaryReader::ReadText() {
    const std::int16_t len = ReadInt16();
    if (len < 0)
        throw FileFormatError(m_sName + " is damaged: negative text length at offset " + std::to_string(m_pos - 2));
    return ReadFixedText(static_cast<std::size_t>(len));
}

// ---- BinaryWriter ----

namespace {
template <class T>
void Append(std::vector<std::uint8_t>& bytes, T v) {
    const std::size_t n = bytes.size();
    bytes.resize(n + sizeof(T));
    std::memcpy(bytes.data() + n, &v, sizeof(T));
}
} // namespace

std::uint8_t* BinaryWriter::Extend(std::size_t n) {
    const std::size_t nAt = m_bytes.size();
    m_bytes.resize(nAt + n);
    return m_bytes.data() + nAt;
}

void BinaryWriter::SetDrain(DrainTo drain, std::size_t nPiece) {
    m_drain = std::move(drain);
    m_nPiece = nPiece;
}

void BinaryWriter::Drain() {
    if (!m_drain)
        return;
    if (!m_bytes.empty())
        m_drain(m_bytes.data(), m_bytes.size());
    m_bytes.clear();
}

void BinaryWriter::Truncate(std::size_t n) {
    if (n < m_bytes.size())
        m_bytes.resize(n);
}

void BinaryWriter::WriteInt16(std::int16_t i) { Append(m_bytes, i); }
void BinaryWriter::WriteInt32(std::int32_t l) { Append(m_bytes, l); }
void BinaryWriter::WriteSingle(float f) { Append(m_bytes, f); }
void BinaryWriter::WriteDouble(double d) { Append(m_bytes, d); }
void BinaryWriter::WriteBool(bool b) { WriteInt16(b ? -1 : 0); }
void BinaryWriter::WriteByte(std::uint8_t b) { m_bytes.push_back(b); }

void BinaryWriter::WriteFixedText(const std::string& sUtf8, std::size_t n) {
    const std::string s = Utf8ToCp1252(sUtf8);
    std::uint8_t* p = Extend(n);
    const std::size_t nText = s.size() < n ? s.size() : n;
    std::memcpy(p, s.data(), nText);
    std::memset(p + nText, ' ', n - nText);
}

void BinaryWriter::WriteText(const std::string& sUtf8) {
    const std::string s = Utf8ToCp1252(sUtf8);
    if (s.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw FileFormatError("a text of " + std::to_string(s.size()) + " characters is too long to save");
    WriteInt16(static_cast<std::int16_t>(s.size()));
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
}

void BinaryWriter::SaveTo(const fs::path& path) const { WriteFileAtomic(path, m_bytes); }

// ---- WriteFileAtomic ----

void WriteFileAtomic(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    const fs::path tmp = path.string() + ".tmp";
    std::error_code ec;
    BeforeFileOperation("write");
    // Made fresh: whatever had the temporary name (a link included) is not written through.
    int fd = -1;
    try {
        fd = CreateFreshFile(tmp);
    } catch (const SystemFileError&) {
        throw; // it names the file it could not write
    } catch (const FileFormatError& e) {
        // Quoted as a message shows a path (below the user data folder); the
        // full path, and the whole text of what refused it, to the standard error.
        throw FileFormatError("cannot write " + ShownPath(path) + ": " + e.what(),
                              "cannot write " + path.string() + ": " + e.Whole());
    }
    std::size_t done = 0;
    bool bOk = true;
    int err = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            bOk = false;
            err = errno;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (bOk && ::fsync(fd) != 0) {
        bOk = false;
        err = errno;
    }
    if (::close(fd) != 0 && bOk) {
        bOk = false;
        err = errno;
    }
    if (!bOk) {
        fs::remove(tmp, ec);
        throw SystemFileError("cannot write " + path.string(), err);
    }
    BeforeFileOperation("rename");
    fs::rename(tmp, path, ec);
    if (ec) {
        std::error_code ec2;
        fs::remove(tmp, ec2);
        throw SystemFileError("cannot replace " + path.string(), ec);
    }
    // The new name is on disk only once its folder is; the file is already in
    // place, so a folder that cannot be synced is not reported as a failed write.
    try {
        SyncFolder(path.has_parent_path() ? path.parent_path() : fs::path("."));
    } catch (const FileFormatError&) {
    }
}

} // namespace platform
