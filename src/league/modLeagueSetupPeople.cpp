// The people side of league setup: weighted name pools, face pictures and the
// athletic directors' numbers.
#include "league/modLeagueSetup.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "platform/Paths.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <bitset>
#include <system_error>

namespace modLeagueSetup {

namespace {

// The face-picture group of each position and the chance in 100 that a
// player of it takes a face of the second set (numbered from 500).
struct PhotoGroup {
    const char* sPrefix;
    std::int16_t iSecondSetChance;
};

constexpr std::array<PhotoGroup, 18> kPhotoGroups = {{
    {"", 0},                                      // no position
    {"qb", 35},                                   // 1 QB
    {"rb", 90}, {"rb", 90},                       // 2 RB, 3 FB
    {"wr", 86},                                   // 4 WR
    {"te", 40},                                   // 5 TE
    {"ol", 50}, {"ol", 50}, {"ol", 50},           // 6 OT, 7 OG, 8 C
    {"dl", 80}, {"dl", 80},                       // 9 DE, 10 DT
    {"lb", 85}, {"lb", 85},                       // 11 ILB, 12 OLB
    {"db", 83}, {"db", 83}, {"db", 83},           // 13 CB, 14 FS, 15 SS
    {"k", 15}, {"k", 15},                         // 16 K, 17 P
}};
static_assert(kPhotoGroups[1].iSecondSetChance == 35 && kPhotoGroups[17].iSecondSetChance == 15);

constexpr std::int16_t kSecondSetStart = 500;
constexpr int kPhotoTries = 1999;

// What the last count found: per position the size of each set, and the
// picture numbers on disk (so a draw needs no look at the disk).
struct PhotoCounts {
    std::array<std::int16_t, 18> aiFirst{};
    std::array<std::int16_t, 18> aiSecond{};
    // A bit per three-digit number: a try, made up to 1999 times a player,
    // costs no more than a look at one bit.
    std::array<std::bitset<1000>, 18> aNumbers;
};

PhotoCounts& Counts() {
    static PhotoCounts counts;
    return counts;
}

bool ValidPos(std::int16_t iPos) { return iPos >= 1 && iPos <= 17; }

// A picture number as "%03d" writes it, without the format parser for the
// whole numbers drawn (a new league gives some twelve thousand players one).
std::string PictureNumber(std::int32_t n) {
    if (n < 0) {
        char sNumber[16];
        std::snprintf(sNumber, sizeof sNumber, "%03d", static_cast<int>(n));
        return sNumber;
    }
    std::string s = std::to_string(n);
    if (s.size() < 3)
        s.insert(0, 3 - s.size(), '0');
    return s;
}

} // namespace

void BuildNamePools(NamePool& firstPool, NamePool& lastPool) {
    for (const auto& pName : *modGlobals::g_oFirstNames)
        for (std::int16_t i = 0; i < pName->iChances; ++i)
            firstPool.push_back(pName->Id);
    for (const auto& pName : *modGlobals::g_oLastNames)
        for (std::int16_t i = 0; i < pName->iChances; ++i)
            lastPool.push_back(pName->Id);
}

void CountPlayerPhotos() {
    PhotoCounts counts;
    std::vector<std::string> asFiles;
    std::error_code ec;
    const auto folder = platform::AssetPath("\\graphics\\fac\\");
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            asFiles.push_back(it->path().filename().string());
    for (std::int16_t iPos = 1; iPos <= 17; ++iPos) {
        const std::string sPrefix = kPhotoGroups[static_cast<std::size_t>(iPos)].sPrefix;
        for (const std::string& sFile : asFiles) {
            // <group>*b.jpg, the picture number in the three characters after the group.
            if (sFile.size() < sPrefix.size() + 5 || sFile.compare(0, sPrefix.size(), sPrefix) != 0 ||
                sFile.compare(sFile.size() - 5, 5, "b.jpg") != 0)
                continue;
            if (sFile.size() < sPrefix.size() + 3 + 5)
                continue;
            const std::string sDigits = sFile.substr(sPrefix.size(), 3);
            if (!std::isdigit(static_cast<unsigned char>(sDigits[0])) ||
                !std::isdigit(static_cast<unsigned char>(sDigits[1])) ||
                !std::isdigit(static_cast<unsigned char>(sDigits[2])))
                continue; // no number, no picture
            const int n = std::stoi(sDigits);
            auto& iCount = n >= kSecondSetStart ? counts.aiSecond[static_cast<std::size_t>(iPos)]
                                                : counts.aiFirst[static_cast<std::size_t>(iPos)];
            ++iCount;
            // Only the exact name <group><nnn>b.jpg is a picture a draw can take.
            if (sFile.size() == sPrefix.size() + 3 + 5)
                counts.aNumbers[static_cast<std::size_t>(iPos)].set(static_cast<std::size_t>(n));
        }
    }
    Counts() = std::move(counts);
}

std::int16_t GetPhotoCount(std::int16_t iPos, bool bSecondSet) {
    if (!ValidPos(iPos))
        return 0;
    return bSecondSet ? Counts().aiSecond[static_cast<std::size_t>(iPos)]
                      : Counts().aiFirst[static_cast<std::size_t>(iPos)];
}

void AssignPlayerPhoto(clsPlayer& oPlayer) {
    if (!ValidPos(oPlayer.pos))
        return; // no group, no picture
    const auto i = static_cast<std::size_t>(oPlayer.pos);
    const PhotoGroup& group = kPhotoGroups[i];
    const bool bSecond = modRandom::RandomInteger(1, 100) <= group.iSecondSetChance;
    const std::int16_t iCount = bSecond ? Counts().aiSecond[i] : Counts().aiFirst[i];
    // Every try lets the window breathe. An empty set takes all of them too:
    // each draws the set's first number, which has no picture, and the photo
    // stays as it was.
    platform::IHost& host = platform::Host();
    const std::bitset<1000>& pictures = Counts().aNumbers[i];
    const std::int32_t lLow = bSecond ? kSecondSetStart : 1;
    const std::int32_t lHigh = lLow - 1 + iCount;
    for (int iTry = 0; iTry < kPhotoTries; ++iTry) {
        host.DoEvents();
        const std::int32_t n = modRandom::RandomInteger(lLow, lHigh);
        if (n >= 0 && static_cast<std::size_t>(n) < pictures.size() && pictures[static_cast<std::size_t>(n)]) {
            oPlayer.SetPhoto(group.sPrefix + PictureNumber(n));
            return;
        }
    }
}

void AssignADPersonalities() {
    std::int32_t lNext = modRandom::RandomInteger(1, 36);
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        pTeam->AthleticDir = lNext;
        lNext = lNext >= 36 ? 1 : lNext + 1;
    }
}

std::int32_t FindOrAddName(bool bFirst, const std::string& sName) {
    auto& db = modDatabase::g_dbStats;
    const std::string sTable = bFirst ? "FirstNames" : "LastNames";
    const std::string sColumn = bFirst ? "FName" : "LName";
    const auto id = db.QueryValue("SELECT Id FROM " + sTable + " WHERE " + sColumn + " = ? ORDER BY Id LIMIT 1", {sName});
    if (!id.IsNull())
        return static_cast<std::int32_t>(id.AsLong());
    db.Execute("INSERT INTO " + sTable + " (" + sColumn + ") VALUES (?)", {sName});
    return static_cast<std::int32_t>(db.LastInsertId());
}

} // namespace modLeagueSetup
