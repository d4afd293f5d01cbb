#include "platform/BinaryFile.h"

#include "platform/DurableFiles.h"
#include "platform/TextCodec.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");

// ---- BinaryReader ----

BinaryReader::BinaryReader(std::vector<std::uint8_t> bytes, std::string sName)
    : m_bytes(std::move(bytes)), m_sName(std::move(sName)) {}

std::vector<std::uint8_t> ReadFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileFormatError("cannot open " + path.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw FileFormatError("cannot read " + path.string());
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

std::uint8_t BinaryReader::ReadByte() {
    Require(1);
    return m_bytes[m_pos++];
}

std::int16_t BinaryReader::ReadInt16() {
    Require(2);
    std::int16_t v;
    std::memcpy(&v, &m_bytes[m_pos], 2);
    m_pos += 2;
    return v;
}

std::int32_t BinaryReader::ReadInt32() {
    Require(4);
    std::int32_t v;
    std::memcpy(&v, &m_bytes[m_pos], 4);
    m_pos += 4;
    return v;
}

float BinaryReader::ReadSingle() {
    Require(4);
    float v;
    std::memcpy(&v, &m_bytes[m_pos], 4);
    m_pos += 4;
    return v;
}

double BinaryReader::ReadDouble() {
    Require(8);
    double v;
    std::memcpy(&v, &m_bytes[m_pos], 8);
    m_pos += 8;
    return v;
}

bool BinaryReader::ReadBool() { return ReadInt16() != 0; }

std::string BinaryReader::ReadFixedText(std::size_t n) {
    Require(n);
    std::string raw(reinterpret_cast<const char*>(&m_bytes[m_pos]), n);
    m_pos += n;
    return Cp1252ToUtf8(raw);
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
    std::uint8_t buf[sizeof(T)];
    std::memcpy(buf, &v, sizeof(T));
    bytes.insert(bytes.end(), buf, buf + sizeof(T));
}
} // namespace

void BinaryWriter::WriteInt16(std::int16_t i) { Append(m_bytes, i); }
void BinaryWriter::WriteInt32(std::int32_t l) { Append(m_bytes, l); }
void BinaryWriter::WriteSingle(float f) { Append(m_bytes, f); }
void BinaryWriter::WriteDouble(double d) { Append(m_bytes, d); }
void BinaryWriter::WriteBool(bool b) { WriteInt16(b ? -1 : 0); }
void BinaryWriter::WriteByte(std::uint8_t b) { m_bytes.push_back(b); }

void BinaryWriter::WriteFixedText(const std::string& sUtf8, std::size_t n) {
    std::string s = Utf8ToCp1252(sUtf8);
    s.resize(n, ' ');
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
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
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw FileFormatError("cannot write " + path.string() + ": " + std::strerror(errno));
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
        throw FileFormatError("cannot write " + path.string() + ": " + std::strerror(err));
    }
    BeforeFileOperation("rename");
    fs::rename(tmp, path, ec);
    if (ec) {
        std::error_code ec2;
        fs::remove(tmp, ec2);
        throw FileFormatError("cannot replace " + path.string() + ": " + ec.message());
    }
    // The new name is on disk only once its folder is; the file is already in
    // place, so a folder that cannot be synced is not reported as a failed write.
    try {
        SyncFolder(path.has_parent_path() ? path.parent_path() : fs::path("."));
    } catch (const FileFormatError&) {
    }
}

} // namespace platform
