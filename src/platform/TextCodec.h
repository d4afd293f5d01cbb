#pragma once
// Texts live in memory as UTF-8 and on disk (save, coach and game-plan files) as
// Windows-1252, one byte a character.
#include <cstddef>
#include <string>

namespace platform {

// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(const std::string& sUtf8);
std::string Cp1252ToUtf8(const std::string& sBytes);
std::string Cp1252ToUtf8(const char* pBytes, std::size_t n);

// The characters of a text that Windows-1252 cannot hold, each once, in the order
// they first appear (as UTF-8); empty when the whole text can be stored.
std::string Cp1252Misfits(const std::string& sUtf8);

} // namespace platform
