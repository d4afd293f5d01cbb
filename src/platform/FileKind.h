#pragma once
// What kind of entry a path names, asked of the system for a path given as
// its plain text.
#include <string>

#include <sys/stat.h>

namespace platform {

// Whether the path text names a regular file (a link followed), as
// std::filesystem::is_regular_file answers, without making a path of it: a
// path splits itself into its parts when made, which cost a box score's
// seventy look-ups of player cards more than the look-ups themselves.
inline bool RegularFileThere(const std::string& sNative) {
    struct stat st {};
    return ::stat(sNative.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace platform
