#pragma once
// Reading and writing the game's binary files (save, coach and game-plan files):
// little-endian 16- and 32-bit integers, 32- and 64-bit reals, booleans as 16-bit
// (-1 for true), fixed-length texts cut or padded with blanks and texts with a
// 16-bit length in front, Windows-1252 on disk and UTF-8 in memory.
//
// The reader holds the whole file and checks every read against what is left, so
// a truncated or damaged file is a FileFormatError, never a crash or a silent
// success. The writer collects the bytes and replaces the target file only once
// everything was written (WriteFileAtomic).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {

// What a FileFormatError carries beside its text. It lies in a base of its
// own, with no virtual functions, so that making an error touches no member
// through the error's dynamic type: a walk that ran out of file descriptors
// makes one with none to spare, and checking a dynamic type may need one.
struct FileErrorParts {
    std::shared_ptr<const std::string> pWhole; // shared, so that a copy never throws
    std::error_code code;
};

class FileFormatError : private FileErrorParts, public std::runtime_error {
public:
    explicit FileFormatError(const std::string& sWhat) : std::runtime_error(sWhat) {}
    explicit FileFormatError(const char* sWhat) : std::runtime_error(sWhat) {}
    // An error whose text quotes a received path only as a message may show it
    // (sShown, what()), with its whole text, the full path in it, kept for the
    // standard error (ErrorWords sends it there).
    FileFormatError(const std::string& sShown, const std::string& sWhole)
        : FileErrorParts{std::make_shared<const std::string>(sWhole), {}}, std::runtime_error(sShown) {}
    // Whether the whole text differs from what(), and the whole text.
    bool HasWhole() const noexcept { return pWhole != nullptr; }
    const char* Whole() const noexcept { return pWhole ? pWhole->c_str() : what(); }

protected:
    FileFormatError(const std::string& sWhat, std::error_code c) : FileErrorParts{nullptr, c}, std::runtime_error(sWhat) {}
    std::error_code SystemCode() const noexcept { return code; }
};

// What the system refused (opening, reading, writing, moving or removing a
// file or folder), with its error code. Its text names the path and gives
// the system's own words ("cannot write /home/.../player23.htm.new: File too
// large"), which go to the standard error; a message tells it by its kind in
// the game's words (platform::ErrorWords).
class SystemFileError : public FileFormatError {
public:
    // sWhat, ": " and the system's text of the error.
    SystemFileError(const std::string& sWhat, int iErrno);
    SystemFileError(const std::string& sWhat, std::error_code code);
    std::error_code Code() const noexcept { return SystemCode(); }
};

class BinaryReader {
public:
    explicit BinaryReader(std::vector<std::uint8_t> bytes, std::string sName = "file");
    // Reads bytes held elsewhere, which must outlive the reader.
    BinaryReader(const std::uint8_t* pBytes, std::size_t nBytes, std::string sName);
    BinaryReader(const BinaryReader& o);
    BinaryReader(BinaryReader&& o) noexcept;
    BinaryReader& operator=(const BinaryReader&) = delete;
    BinaryReader& operator=(BinaryReader&&) = delete;
    // Reads the whole file; a missing or unreadable file is a FileFormatError.
    static BinaryReader FromFile(const std::filesystem::path& path);

    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    float ReadSingle();
    double ReadDouble();
    bool ReadBool();
    std::uint8_t ReadByte();
    // N bytes as text; trailing blanks are kept, as the fixed field held them.
    std::string ReadFixedText(std::size_t n);
    // A 16-bit length, then that many bytes.
    std::string ReadText();

    // Checks that n more bytes are there, so a count read from the file can be
    // bounded before anything is allocated for it.
    void Require(std::size_t n) const;
    // The next n bytes in place (checked like a read) without moving on, and
    // moving on by n bytes. The bytes stay valid as long as the reader lives.
    const std::uint8_t* Peek(std::size_t n) const;
    void Skip(std::size_t n);
    std::size_t Position() const { return m_pos; }
    std::size_t Remaining() const { return m_nBytes - m_pos; }
    bool AtEnd() const { return m_pos == m_nBytes; }
    const std::string& Name() const { return m_sName; }

private:
    std::vector<std::uint8_t> m_owned; // empty when the bytes are held elsewhere
    const std::uint8_t* m_pBytes = nullptr;
    std::size_t m_nBytes = 0;
    std::size_t m_pos = 0;
    std::string m_sName;
};

class BinaryWriter {
public:
    // Room for n more bytes without growing again.
    void Reserve(std::size_t n) { m_bytes.reserve(m_bytes.size() + n); }
    // n more zero bytes, handed back to be filled in place; valid until the next write.
    std::uint8_t* Extend(std::size_t n);
    // Drops everything written after the first n bytes.
    void Truncate(std::size_t n);

    void WriteInt16(std::int16_t i);
    void WriteInt32(std::int32_t l);
    void WriteSingle(float f);
    void WriteDouble(double d);
    void WriteBool(bool b);
    void WriteByte(std::uint8_t b);
    // Cut to n bytes or padded with blanks.
    void WriteFixedText(const std::string& sUtf8, std::size_t n);
    // A 16-bit length, then the bytes; a text too long for the length is an error.
    void WriteText(const std::string& sUtf8);

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }
    // Hands the bytes over, leaving the writer empty.
    std::vector<std::uint8_t> Take() { return std::exchange(m_bytes, {}); }

    // A writer can instead hand its bytes on in pieces as they come: once at
    // least nPiece bytes are held, DrainIfFull gives them to drain and starts
    // over. Callers drain only between whole records; Drain hands on the rest.
    using DrainTo = std::function<void(const std::uint8_t*, std::size_t)>;
    void SetDrain(DrainTo drain, std::size_t nPiece);
    void DrainIfFull() {
        if (m_drain && m_bytes.size() >= m_nPiece)
            Drain();
    }
    void Drain();

    // Writes the bytes to path through WriteFileAtomic.
    void SaveTo(const std::filesystem::path& path) const;

private:
    std::vector<std::uint8_t> m_bytes;
    DrainTo m_drain;
    std::size_t m_nPiece = 0;
};

// The whole file, read at once at its size; a missing or unreadable file is a
// FileFormatError. A file of more than nMost bytes is one too, found by its size
// before anything is read (and a file that grows past it while it is read).
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path,
                                        std::uint64_t nMost = std::numeric_limits<std::uint64_t>::max());

// The FileFormatError of a file larger than its kind can be.
class FileTooLarge : public FileFormatError {
public:
    using FileFormatError::FileFormatError;
};

// Writes to a temporary file beside path, flushes it to disk, renames it over
// path and syncs the folder. On any failure the temporary file is removed, path keeps its previous
// contents, and a FileFormatError names the cause.
void WriteFileAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace platform
