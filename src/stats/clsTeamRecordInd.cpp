#include "stats/clsTeamRecordInd.h"

#include "persistence/modDatabase.h"
#include "platform/TextCodec.h"

#include <unordered_map>

namespace {

// The record categories in save order; every one is ranked highest first.
constexpr std::array<const char*, 39> kNames = {
    "",                                                                                        // 0: none
    "QBAttempts",     "QBCompletions", "QBComplPercent", "QBYardsPassing", "QBRating",         // 1-5
    "QBPassingTds",   "QBLongestPass", "RBRushes",       "RBYardsRushing", "RBLongestRun",     // 6-10
    "RBRushTDs",      "RBRushYPC",     "WRReceptions",   "WRYardsReceiving", "WRLongestRec",   // 11-15
    "WRRecTDs",       "WRRecYPC",      "OLKeyRunBlocks", "OLPancakes",     "RetLongPunt",      // 16-20
    "RetAvePunt",     "RetPuntTDs",    "RetLongKick",    "RetAveKick",     "RetKickTDs",       // 21-25
    "DefSacks",       "DefSoloTackles", "DefTackles",    "DefInts",        "DefTDs",           // 26-30
    "PuntGrossAve",   "PuntNetAve",    "PuntIn20",       "PuntLong",       "FGMade",           // 31-35
    "FGAttempts",     "FGPercent",     "FGLong"};                                              // 36-38
static_assert(std::string_view(kNames[38]) == "FGLong" && std::string_view(kNames[19]) == "OLPancakes");

// The names as views, their lengths known: a game's record check looks
// categories up by name for every player who played, and a view compares a
// length before any character.
constexpr auto kNameViews = [] {
    std::array<std::string_view, kNames.size()> a{};
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = kNames[i];
    return a;
}();

std::string NameById(const char* sSql, std::int32_t lId) {
    auto& db = modDatabase::g_dbStats;
    if (!db.IsOpen())
        return {};
    const auto v = db.QueryValue(sSql, {static_cast<long long>(lId)});
    return v.IsNull() ? std::string{} : v.AsText();
}

} // namespace

std::int16_t clsTeamRecordInd::GetRecordIndex(std::string_view sName) {
    // Hashed once: a game's record check and the season's records pass look
    // a category up for each figure of each player.
    static const std::unordered_map<std::string_view, std::int16_t> byName = [] {
        std::unordered_map<std::string_view, std::int16_t> m;
        for (std::size_t i = 1; i < kNameViews.size(); ++i)
            m.emplace(kNameViews[i], static_cast<std::int16_t>(i));
        return m;
    }();
    const auto it = byName.find(sName);
    return it == byName.end() ? std::int16_t{0} : it->second;
}

const std::array<const char*, 39>& clsTeamRecordInd::CategoryNames() { return kNames; }

std::string clsTeamRecordInd::GetRecordFirstNameDisplay(std::string_view s) const {
    return NameById("SELECT FName FROM FirstNames WHERE Id = ?", BinaryGetFName(GetRecordIndex(s)));
}

std::string clsTeamRecordInd::GetRecordLastNameDisplay(std::string_view s) const {
    return NameById("SELECT LName FROM LastNames WHERE Id = ?", BinaryGetLName(GetRecordIndex(s)));
}

std::string clsTeamRecordInd::GetRecordFullName(std::string_view s) const {
    return GetRecordFirstNameDisplay(s) + " " + GetRecordLastNameDisplay(s);
}

std::string clsTeamRecordInd::GetRecordAbbrName(std::string_view s) const {
    const std::string sFirst = GetRecordFirstNameDisplay(s);
    return platform::LeftCharacters(sFirst, 1) + " " + GetRecordLastNameDisplay(s);
}
