/*
 * Supplies the screens with names, pictures and grades: the first and last name lists, the large
 * window flag, helmet paths, rating dots and a recruit's interest in a team. Loading names merges
 * a text file with its database table, the file first, into one global list. The rating functions
 * cut a number into one of five grades, and Dot turns the grade into a picture and a word. The
 * three recruit functions normalise the view kind and test the home region the same way, then
 * leave the result to the functions of the interest namespace, which work only from the values
 * passed in.
 */
#include "common/modNavigation.h"

#include "common/clsDelimitedReader.h"
#include "common/modGlobalFunctions.h"
#include "playbook/DiagramElement.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"
#include "recruiting/modRecruiting.h"
#include <algorithm>
#include <array>
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_set>

namespace modNavigation {

namespace {

// --- Name files ---

struct NameTable {
    const char* sFile;
    // Items to skip at the start of the file before the first name.
    int iHeadings;
    // Takes the name as its one parameter and yields the lowest id holding it.
    const char* sSelectId;
    const char* sInsert;
    // LoadNameFile reads the result by position, so the columns must stay in the order id, weight,
    // name.
    const char* sSelectAll;
    GlobalObject<clsNameList>* pList;
};

// A weight item: a whole number that fits 16 bits, else 0.
std::int16_t ReadWeight(const std::string& sItem) {
    if (sItem.empty()) return 0;
    const char* p = sItem.c_str();
    char* pEnd = nullptr;
    const double d = std::strtod(p, &pEnd);
    // Text left over after the number, as in "12x", makes the item 0. The finite test is needed
    // because strtod also reads "inf" and "nan".
    if (pEnd == p || *pEnd != '\0' || !std::isfinite(d)) return 0;
    // Rounded before the range test: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768 and
    // gives 0. The test precedes the cast because converting a double outside the range is
    // undefined.
    const double dRounded = platform::RoundHalfEven(d);
    if (dRounded < std::numeric_limits<std::int16_t>::min() || dRounded > std::numeric_limits<std::int16_t>::max())
        return 0;
    return static_cast<std::int16_t>(dRounded);
}

// Returns whether the entry went in. A name that occurs twice in a file resolves to the same id,
// so its first weight wins.
bool AddIfNew(clsNameList& list, std::int32_t lId, std::int16_t iChances, const std::string& sName) {
    if (list.Exists(lId)) return false; // the entry already held keeps its weight
    auto pName = std::make_shared<clsName>();
    pName->Id = lId;
    pName->iChances = iChances;
    pName->SetName(sName);
    list.Add(pName);
    return true;
}

// The id of a name in its table, adding a row with the name alone when missing
// (bAdded says so).
std::optional<std::int32_t> IdOfName(const NameTable& table, const std::string& sName, bool& bAdded) {
    // Cleared before anything can throw, so a failed lookup does not report an added row.
    bAdded = false;
    try {
        auto& db = modDatabase::g_dbStats;
        platform::DbValue id = db.QueryValue(table.sSelectId, {sName});
        if (id.IsNull()) {
            db.Execute(table.sInsert, {sName});
            bAdded = true;
            // No row held the name, so the new row's id (the table's row id) is
            // the one the lookup would find: a file adds some fifteen hundred.
            return static_cast<std::int32_t>(db.LastInsertId());
        }
        return static_cast<std::int32_t>(id.AsLong());
    } catch (const std::exception&) {
        // No id means this one name is left out; the caller goes on with the next.
        return std::nullopt;
    }
}

// Returns false when the file is missing or empty: then nothing further loads.
bool LoadNameFile(const NameTable& table) {
    auto reader = clsDelimitedReader::Open(platform::AssetPath(table.sFile));
    if (!reader || reader->AtEnd()) return false;
    clsNameList& list = table.pList->Get();

    // One transaction for the whole file: a thousand names added one commit at
    // a time would keep the player waiting for half a minute.
    std::optional<platform::Database::Transaction> batch;
    // When the database is closed or the transaction cannot begin, batch stays empty and the file
    // is read all the same.
    if (modDatabase::g_dbStats.IsOpen()) {
        try {
            batch.emplace(modDatabase::g_dbStats);
        } catch (const std::exception&) {
        }
    }
    for (int i = 0; i < table.iHeadings && !reader->AtEnd(); ++i) reader->ReadItem();
    // The items alternate between name and weight, and the name is read one step ahead. For "Al",
    // 5, "Bo", 3 the loop starts holding Al, reads 5, lists Al, then picks up Bo for the next
    // round. A last name without a weight is not listed, because the loop ends on reaching the end
    // of the file.
    std::string sName = reader->ReadItem();
    std::unordered_set<long long> newRows; // names listed under rows the batch added
    while (!reader->AtEnd()) {
        const std::int16_t iWeight = ReadWeight(reader->ReadItem());
        bool bAdded = false;
        // Only entries that are new both in the table and in the list are noted, so undoing the
        // batch leaves names with older rows alone.
        if (auto lId = IdOfName(table, sName, bAdded))
            if (AddIfNew(list, *lId, iWeight, sName) && bAdded) newRows.insert(*lId);
        if (!reader->AtEnd()) sName = reader->ReadItem();
    }
    if (batch) {
        try {
            batch->Commit();
        } catch (const std::exception&) {
            // Rolled back, the table as before: the names whose rows went with
            // it leave the list too, or a name drawn from it would carry an id
            // the table does not hold (or later gives another name).
            list.DeleteIds(newRows);
        }
    }

    // Names of the table that the file does not carry, in name order.
    try {
        // Runs after the file, and AddIfNew refuses ids already listed, so the file's weight takes
        // precedence over the table's.
        for (const platform::DbRow& row : modDatabase::g_dbStats.Query(table.sSelectAll)) {
            const std::int32_t lId = static_cast<std::int32_t>(row[0].AsLong());
            const platform::DbValue& chances = row[1];
            // A weight that is NULL or does not fit 16 bits counts as 1 here, whereas an
            // unreadable weight in the file counts as 0.
            std::int16_t iChances = 1;
            if (!chances.IsNull()) {
                const long long ll = chances.AsLong();
                if (ll >= std::numeric_limits<std::int16_t>::min() && ll <= std::numeric_limits<std::int16_t>::max())
                    iChances = static_cast<std::int16_t>(ll);
            }
            AddIfNew(list, lId, iChances, row[2].AsText());
        }
    } catch (const std::exception&) {
        // The table cannot be read: the names from the file stay.
    }
    // True even when the table could not be read: the result speaks only of the file.
    return true;
}

// --- Helmets ---

std::string HelmetPath(const std::string& sAbbr, const char* sFolder, const char* sSuffix) {
    std::string sName;
    // "AB ST" becomes "ab_st". The cast to unsigned char matters because tolower is undefined for
    // negative values, which accented letters can have.
    for (char c : sAbbr) sName += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The abbreviation is editable: it only ever names a file inside the folder.
    const auto folder = platform::ProgramFolder() / "graphics" / "helmets" / sFolder;
    const auto candidate = platform::ChildPath(folder, sName + sSuffix);
    std::error_code ec;
    // The error code form does not throw, so an unreadable path simply moves on to default.gif,
    // and to empty text when that is missing too.
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
    const auto fallback = folder / "default.gif";
    if (std::filesystem::is_regular_file(fallback, ec)) return fallback.string();
    return "";
}

// --- Rating dots ---

enum Grade { kVeryGood, kGood, kAverage, kBelowAverage, kPoor };

// The grade indexes both arrays, so their order must match the enum's, best first.
RatingDot Dot(Grade g) {
    static const char* const kFiles[] = {"blue-dot.gif", "green-dot.gif", "yellow-dot.gif", "orange-dot.gif",
                                         "red-dot.gif"};
    static const char* const kWords[] = {"Very Good", "Good", "Average", "Below Average", "Poor"};
    return {(platform::ProgramFolder() / "graphics" / "screens" / "misc" / kFiles[g]).string(), kWords[g]};
}

} // namespace

void LoadNameFiles() {
    static const NameTable kFirst = {"\\Names\\firstnames.txt", 6,
                                     "SELECT Id FROM FirstNames WHERE FName = ? ORDER BY Id LIMIT 1",
                                     "INSERT INTO FirstNames (FName) VALUES (?)",
                                     "SELECT Id, Chances, FName FROM FirstNames ORDER BY FName, Id",
                                     &modGlobals::g_oFirstNames};
    static const NameTable kLast = {"\\Names\\lastnames.txt", 5,
                                    "SELECT Id FROM LastNames WHERE LName = ? ORDER BY Id LIMIT 1",
                                    "INSERT INTO LastNames (LName) VALUES (?)",
                                    "SELECT Id, Chances, LName FROM LastNames ORDER BY LName, Id",
                                    &modGlobals::g_oLastNames};
    // Last names are not loaded when the first name file is missing or empty.
    if (!LoadNameFile(kFirst)) return;
    LoadNameFile(kLast);
}

// Returns the flag passed in when the file is missing or has no key line. Otherwise the first key
// line decides: "Large=False" gives 0 in any letter case, and every other value, "0" and an empty
// one included, gives 1.
std::int16_t ReadLargeWindowFlag(const std::filesystem::path& iniFile, std::int16_t iFlag) {
    auto reader = clsDelimitedReader::Open(iniFile);
    if (!reader) return iFlag;
    bool bKeyLineSeen = false;
    while (!reader->AtEnd()) {
        const std::string sItem = reader->ReadItem();
        // Section headings and empty items do not count as the key line.
        if (sItem.empty() || sItem.front() == '[') continue;
        if (bKeyLineSeen) continue; // only the first key line counts
        bKeyLineSeen = true;
        const auto eq = sItem.find('=');
        // A line without "=" is taken as the value itself.
        std::string sValue = eq == std::string::npos ? sItem : sItem.substr(eq + 1);
        for (char& c : sValue) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        iFlag = sValue == "FALSE" ? 0 : 1;
    }
    return iFlag;
}

void ReadIniFile() {
    // The present flag goes in as the default, so a missing file leaves it unchanged.
    modGlobals::g_iLargeWindow = ReadLargeWindowFlag(platform::AssetPath("\\sideline.ini"), modGlobals::g_iLargeWindow);
}

// "ABC" looks for team/abc-t.gif; the black helmets below carry no "-t", so the same team looks
// for black/abc.gif.
std::string GetHelmetPath(const std::string& sAbbr) { return HelmetPath(sAbbr, "team", "-t.gif"); }

std::string GetBlackHelmetPath(const std::string& sAbbr) { return HelmetPath(sAbbr, "black", ".gif"); }

// The bounds lie halfway between whole stars and a value on a bound takes the better grade: 3.4 is
// Average, 3.5 is Good.
RatingDot GetRatingImage(double dStars) {
    if (dStars < 1.5) return Dot(kPoor);
    if (dStars < 2.5) return Dot(kBelowAverage);
    if (dStars < 3.5) return Dot(kAverage);
    if (dStars < 4.5) return Dot(kGood);
    return Dot(kVeryGood);
}

// Uses the same bounds as GetRatingImage, so marker and dot agree in colour. It also sets the
// label's colour: black on the yellow marker, white on the other four.
std::string GetPlayerMarkerImage(double dStars, DiagramElement& oLabel) {
    oLabel.lColour = kDiagramWhite;
    const char* sBand = "blue";
    if (dStars < 1.5) {
        sBand = "red";
    } else if (dStars < 2.5) {
        sBand = "orange";
    } else if (dStars < 3.5) {
        sBand = "yellow";
        oLabel.lColour = kDiagramBlack;
    } else if (dStars < 4.5) {
        sBand = "green";
    }
    return (platform::ProgramFolder() / "graphics" / "screens" / "offplaydiagram" / (std::string(sBand) + "-player.gif"))
        .string();
}

// Runs the other way from stars: 1 is the best level. The comparison is exact, so 2.5, like 5,
// gives Poor.
RatingDot GetScoutLevelImage(double dLevel) {
    if (dLevel == 1) return Dot(kVeryGood);
    if (dLevel == 2) return Dot(kGood);
    if (dLevel == 3) return Dot(kAverage);
    if (dLevel == 4) return Dot(kBelowAverage);
    return Dot(kPoor);
}

// Lower bounds are inclusive: 81 is Very Good and 80 is Good.
RatingDot GetGameplanRatingImage(std::int16_t iRating) {
    if (iRating >= 81) return Dot(kVeryGood);
    if (iRating >= 66) return Dot(kGood);
    if (iRating >= 51) return Dot(kAverage);
    if (iRating >= 36) return Dot(kBelowAverage);
    return Dot(kPoor);
}

// Stricter than the game plan scale: 81 is only Good here, and Very Good starts at 91.
RatingDot GetDevelopRatingImage(std::int16_t iRating) {
    if (iRating >= 91) return Dot(kVeryGood);
    if (iRating >= 76) return Dot(kGood);
    if (iRating >= 66) return Dot(kAverage);
    if (iRating >= 56) return Dot(kBelowAverage);
    return Dot(kPoor);
}

// The bounds are exclusive and the value is a real: 79 is Good, 79.5 already Very Good.
RatingDot GetPercentRatingImage(double dValue) {
    if (dValue > 79) return Dot(kVeryGood);
    if (dValue > 69) return Dot(kGood);
    if (dValue > 49) return Dot(kAverage);
    if (dValue > 29) return Dot(kBelowAverage);
    return Dot(kPoor);
}

// Only three grades are used, and any rank other than 2 or 3, such as 0, shows as Very Good.
RatingDot GetServiceRankImage(std::int16_t iRank) {
    if (iRank == 2) return Dot(kAverage);
    if (iRank == 3) return Dot(kPoor);
    return Dot(kVeryGood);
}

} // namespace modNavigation

// ---------------------------------------------------------------- recruit interest

namespace modNavigation {


namespace {

// Brings a kind outside 1 to 3 to the nearest end, so 0 acts as 1 and 7 as 3; the interest
// functions rely on that range.
std::int16_t Kind(std::int16_t iViewKind) { return std::clamp<std::int16_t>(iViewKind, 1, 3); }

// Whether the team lies in the recruit's home region.
bool InRegion(const clsRecruit& r, std::int16_t iTeam) {
    // An unknown team counts as outside the region.
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    return pTeam && modGlobalFunctions::GetRegionNumber(pTeam->GetRegion()) == r.GetRecRegionId();
}

// Offsets that blur a shown value, picked by recruit id. Each array adds up to 0, so before
// clamping the blur favours neither side when ids are spread evenly.
constexpr std::array<int, 8> kSmallBlur{1, 1, -1, -1, 0, 0, 2, -2};
constexpr std::array<int, 7> kLargeBlur{2, 2, -2, -2, 0, 1, -1};

RatingDot InterestDot(const char* sFile, const char* sWord) {
    return {(platform::ProgramFolder() / "graphics" / "screens" / "misc" / sFile).string(), sWord};
}

} // namespace

namespace interest {

// Places 1 to 6 on the recruit's list step down in pairs, 10, 9 and 8; the rest of the list gives
// 7.
int ShownOfPlace(std::int16_t iPlace) {
    if (iPlace >= 1 && iPlace <= 2) return 10;
    if (iPlace >= 3 && iPlace <= 4) return 9;
    if (iPlace >= 5 && iPlace <= 6) return 8;
    return 7;
}

// Turns the scale round, since a low estimate means strong interest: 1 shows as 10 and 10 as 1.
int ShownOffList(std::int16_t iEstimate) { return 11 - iEstimate; }

// Kind 1 shows the base as it is, kind 2 blurs it slightly in the region and more outside, and
// kind 3 blurs it more in the region and hides it outside as 0. With base 9 and recruit 10, kind 2
// gives 8 in the region (10 % 8 = 2, offset -1) and 7 outside (10 % 7 = 3, offset -2). The id
// drives the offset, so repeated calls agree.
std::int16_t Shown(std::int16_t iKind, bool bIn, std::int32_t lRecruit, int iBase) {
    if (iKind == 3 && !bIn)
        return 0;
    // Widened before the sign changes, because the lowest 32-bit value has no positive counterpart
    // in 32 bits.
    const std::size_t lId = static_cast<std::size_t>(lRecruit < 0 ? -static_cast<long long>(lRecruit) : lRecruit);
    if (iKind == 2 && bIn)
        iBase += kSmallBlur[lId % 8];
    else if (iKind >= 2)
        iBase += lId % 7 < kLargeBlur.size() ? kLargeBlur[lId % 7] : 0;
    // Keeps a visible value at 1 or more, so 0 remains the mark of a hidden one.
    return static_cast<std::int16_t>(std::clamp(iBase, 1, 10));
}

// Here c is the raw estimate, where low is strong. The less a view may know, the coarser the
// scale: five grades for kind 1, three for kind 2 in the region, two for the remaining visible
// cases.
RatingDot Dot(std::int16_t iKind, bool bIn, std::int16_t c) {
    if (iKind == 3 && !bIn)
        return InterestDot("black-dot.gif", "Unknown");
    if (iKind == 1) {
        if (c <= 2) return InterestDot("blue-dot.gif", "Very High");
        if (c <= 4) return InterestDot("green-dot.gif", "High");
        if (c <= 6) return InterestDot("yellow-dot.gif", "Medium");
        if (c <= 8) return InterestDot("orange-dot.gif", "Low");
        return InterestDot("red-dot.gif", "Very Low");
    }
    if (iKind == 2 && bIn) {
        if (c <= 4) return InterestDot("green-dot.gif", "High");
        if (c <= 7) return InterestDot("yellow-dot.gif", "Medium");
        return InterestDot("orange-dot.gif", "Low");
    }
    return c <= 5 ? InterestDot("yellow-dot.gif", "Some") : InterestDot("orange-dot.gif", "Little");
}

// Numbers the dots of the function above from 1 (blue) to 5 (red), with the hidden case in the
// middle at 3. The limits must change together with those in Dot.
std::int16_t Band(std::int16_t iKind, bool bIn, std::int16_t c) {
    if (iKind == 3 && !bIn)
        return 3;
    // Integer division pairs the estimates: 1 and 2 give 1, 7 and 8 give 4, 10 gives 5.
    if (iKind == 1)
        return static_cast<std::int16_t>((c + 1) / 2);
    if (iKind == 2 && bIn)
        return c <= 4 ? 2 : c <= 7 ? 3 : 4;
    return c <= 5 ? 3 : 4;
}

} // namespace interest

// An unknown recruit gives 0. A team on the recruit's list is valued by its place, fourth giving a
// base of 9; only a team off the list needs the estimate.
std::int16_t GetRecruitInterestValue(std::int16_t iViewKind, std::int32_t lRecruit, std::int16_t iTeam) {
    const auto pRecruit = modGlobals::g_oRecruits->ItemById(lRecruit);
    if (!pRecruit)
        return 0;
    const clsRecruit& r = *pRecruit;
    std::int16_t iPlace = 0;
    // Stops at the first place that matches. The test for a positive team id keeps a 0 from
    // matching a list entry that holds 0.
    for (std::int16_t i = 1; i <= 10 && iPlace == 0; ++i)
        if (iTeam > 0 && r.GetSchoolList(i) == iTeam)
            iPlace = i;
    const int iBase = iPlace > 0 ? interest::ShownOfPlace(iPlace)
                                 : interest::ShownOffList(modRecruiting::GetInterestInTeam(iTeam, lRecruit));
    return interest::Shown(Kind(iViewKind), InRegion(r, iTeam), r.Id, iBase);
}

// The dot comes from the estimate alone; a place on the recruit's list is not looked up here,
// unlike in GetRecruitInterestValue.
RatingDot GetRecruitInterestImage(std::int16_t iViewKind, std::int32_t lRecruit, std::int16_t iTeam) {
    const auto pRecruit = modGlobals::g_oRecruits->ItemById(lRecruit);
    const std::int16_t iKind = Kind(iViewKind);
    const bool bIn = pRecruit && InRegion(*pRecruit, iTeam);
    // Answers before the estimate is worked out, since the hidden case does not use it. An unknown
    // recruit counts as outside the region and ends here for kind 3.
    if (iKind == 3 && !bIn)
        return interest::Dot(iKind, bIn, 0);
    return interest::Dot(iKind, bIn, modRecruiting::GetInterestInTeam(iTeam, lRecruit));
}

// Follows the same steps as GetRecruitInterestImage, so band and dot agree for the same arguments.
std::int16_t GetRecruitInterestBand(std::int16_t iViewKind, std::int32_t lRecruit, std::int16_t iTeam) {
    const auto pRecruit = modGlobals::g_oRecruits->ItemById(lRecruit);
    const std::int16_t iKind = Kind(iViewKind);
    const bool bIn = pRecruit && InRegion(*pRecruit, iTeam);
    if (iKind == 3 && !bIn)
        return interest::Band(iKind, bIn, 0);
    return interest::Band(iKind, bIn, modRecruiting::GetInterestInTeam(iTeam, lRecruit));
}

} // namespace modNavigation
