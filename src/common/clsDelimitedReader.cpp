/*
 * Loads a whole file into memory, then cuts it into items with one position that moves only
 * forward, each ReadItem call starting where the last one stopped.
 */
#include "common/clsDelimitedReader.h"

#include <fstream>
#include <iterator>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

} // namespace

std::optional<clsDelimitedReader> clsDelimitedReader::Open(const std::filesystem::path& path) {
    std::error_code ec;
    const std::uintmax_t nSize = std::filesystem::file_size(path, ec);
    if (ec || nSize > kMostSize) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string sContent(static_cast<std::size_t>(nSize), '\0');
    in.read(sContent.data(), static_cast<std::streamsize>(nSize));
    // A file that shrank after its size was taken gives fewer bytes; uncut, the text would end in
    // NULs.
    sContent.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return clsDelimitedReader(std::move(sContent));
}

std::string clsDelimitedReader::ReadItem() {
    const std::size_t n = m_sText.size();
    while (m_pos < n && IsBlank(m_sText[m_pos])) ++m_pos;

    std::string sItem;
    if (m_pos < n && m_sText[m_pos] == '"') {
        ++m_pos;
        while (m_pos < n && m_sText[m_pos] != '"') sItem += m_sText[m_pos++];
        // A quote never closed takes the rest of the text, line ends included.
        if (m_pos < n) ++m_pos; // closing quote
        // Anything between the closing quote and the delimiter is dropped.
        while (m_pos < n && m_sText[m_pos] != ',' && !IsLineEnd(m_sText[m_pos])) ++m_pos;
    } else {
        while (m_pos < n && m_sText[m_pos] != ',' && !IsLineEnd(m_sText[m_pos])) sItem += m_sText[m_pos++];
        while (!sItem.empty() && IsBlank(sItem.back())) sItem.pop_back();
    }

    // Consume the delimiter: a comma, or one line end (CR LF, LF or CR).
    if (m_pos < n) {
        // One delimiter goes per call: "a,,b" gives a, an empty item and b, while "a," gives a and
        // is then at its end.
        if (m_sText[m_pos] == ',') {
            ++m_pos;
        } else if (m_sText[m_pos] == '\r') {
            ++m_pos;
            // Left behind, the LF would come back as an extra empty item.
            if (m_pos < n && m_sText[m_pos] == '\n') ++m_pos;
        } else if (m_sText[m_pos] == '\n') {
            ++m_pos;
        }
    }
    return sItem;
}
