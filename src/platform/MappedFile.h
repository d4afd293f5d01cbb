#pragma once
// A regular file's bytes mapped for reading, for a long file read once from
// front to back: the pages already read can be handed back, so that the file
// never lies in memory whole beside what is built from it. A page handed back
// is read from the file again should it be touched once more.
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace platform {

class MappedFile {
public:
    // Maps the whole file (never through a link, as OpenRegularFile opens
    // it); a file of more than nMost bytes is a FileTooLarge, a missing or
    // unreadable one a FileFormatError.
    explicit MappedFile(const std::filesystem::path& path, std::uint64_t nMost);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const std::uint8_t* Data() const { return m_pBytes; }
    std::size_t Size() const { return m_nBytes; }
    // Hands back the pages that lie wholly before nTo from the one holding
    // nFrom on (a page read again is read from the file); a reader going
    // through the file hands back what lies between its last call and where it
    // now stands.
    void Release(std::size_t nFrom, std::size_t nTo) const;

private:
    const std::uint8_t* m_pBytes = nullptr;
    std::size_t m_nBytes = 0;
};

} // namespace platform
