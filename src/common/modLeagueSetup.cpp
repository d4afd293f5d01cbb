#include "common/modLeagueSetup.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace modLeagueSetup {

bool FileExists(const std::string& sPath) {
    if (sPath.empty()) return false;
    std::error_code ec;
    if (std::filesystem::is_directory(sPath, ec)) return false;
    std::ifstream in(sPath, std::ios::binary);
    return static_cast<bool>(in);
}

void CopyFileIfExists(const std::string& sSource, const std::string& sTarget) {
    if (!FileExists(sSource)) return;
    // Copied beside the target first and renamed over it, so a failed copy
    // never leaves the target half written.
    std::error_code ec;
    const std::filesystem::path target(sTarget);
    std::filesystem::path temp = target;
    temp += ".copying";
    std::filesystem::copy_file(sSource, temp, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return;
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) std::filesystem::remove(temp, ec);
}

} // namespace modLeagueSetup
