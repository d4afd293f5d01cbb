#include "platform/MappedFile.h"

#include "platform/BinaryFile.h"
#include "platform/OpenFd.h"
#include "platform/OwnFiles.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

MappedFile::MappedFile(const std::filesystem::path& path, std::uint64_t nMost) {
    OpenFd fd(OpenRegularFile(path));
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        throw SystemFileError("cannot read " + path.string(), errno);
    const auto nSize = static_cast<std::uint64_t>(st.st_size);
    if (nSize > nMost)
    {
        const std::string sWhy = " holds " + std::to_string(nSize) + " bytes, more than " + std::to_string(nMost);
        throw FileTooLarge(ShownName(path.filename().string()) + sWhy, path.string() + sWhy);
    }
    m_nBytes = static_cast<std::size_t>(nSize);
    if (m_nBytes == 0)
        return;
    void* p = ::mmap(nullptr, m_nBytes, PROT_READ, MAP_PRIVATE, fd.Get(), 0);
    if (p == MAP_FAILED)
        throw SystemFileError("cannot read " + path.string(), errno);
    m_pBytes = static_cast<const std::uint8_t*>(p);
    // Read front to back: the system reads ahead and drops what is behind.
    ::madvise(p, m_nBytes, MADV_SEQUENTIAL);
}

MappedFile::~MappedFile() {
    if (m_pBytes)
        ::munmap(const_cast<std::uint8_t*>(m_pBytes), m_nBytes);
}

void MappedFile::Release(std::size_t nFrom, std::size_t nTo) const {
    static const auto nPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t nStart = nFrom / nPage * nPage;
    const std::size_t nEnd = std::min(nTo, m_nBytes) / nPage * nPage;
    if (!m_pBytes || nEnd <= nStart)
        return;
    ::madvise(const_cast<std::uint8_t*>(m_pBytes) + nStart, nEnd - nStart, MADV_DONTNEED);
}

} // namespace platform
