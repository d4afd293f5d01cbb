/*
 * A set of mostly independent helpers: they turn codes and numbers into display text, read typed
 * numbers, count over rosters and schedules, and find picture files. The state and region
 * functions rest on the code tables, where index 0 means not found, and ParseTypedInt16 rests on
 * ParseTypedReal. Team, player, ranking and schedule data come from the shared collections in
 * modGlobals, which have to be loaded before the functions that read them are called. Messages,
 * progress and waiting are passed to the platform host.
 */
#include "common/modGlobalFunctions.h"

#include "common/CodeTables.h"
#include "common/modRecruitScouting.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "playbook/modFormations.h"

#include <cctype>
#include <cstdio>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace modGlobalFunctions {

std::string GetClassYearName(std::int16_t iClassYear) {
    switch (iClassYear) {
    case 1: return "Freshman";
    case 2: return "Sophomore";
    case 3: return "Junior";
    case 4: return "Senior";
    default: return "";
    }
}

// 74 inches give 74 / 12 = 6 feet and 74 - 72 = 2 left over, so "6-2".
std::string GetHeightText(std::int16_t iInches) {
    const int iFeet = iInches / 12;
    const int iRest = iInches - 12 * iFeet;
    return std::to_string(iFeet) + "-" + std::to_string(iRest);
}

std::string GetOrdinalSuffix(std::int16_t iNumber) {
    // Widened to int before abs, so that -32768 has a positive counterpart. Without abs a negative
    // number would leave negative remainders and miss the cases below.
    const int iAbs = std::abs(static_cast<int>(iNumber));
    const int iLastTwo = iAbs % 100;
    const char* sSuffix = "th";
    // 11, 12 and 13 keep "th" in every hundred: 112 leaves 12 and gives "112th", while 122 leaves
    // 22, goes on to its last digit and gives "122nd".
    if (iLastTwo < 11 || iLastTwo > 13) {
        switch (iAbs % 10) {
        case 1: sSuffix = "st"; break;
        case 2: sSuffix = "nd"; break;
        case 3: sSuffix = "rd"; break;
        default: break;
        }
    }
    return std::to_string(iNumber) + sSuffix;
}

// A code that isn't in the table comes back unchanged, so the caller has something to show.
std::string GetStateName(const std::string& sCode) {
    const std::int16_t i = modRecruitScouting::GetStateIndex(sCode);
    return i == 0 ? sCode : std::string(codetables::kStates[i].sName);
}

// The search starts at 1 because entry 0 isn't a state. A name that isn't found gives "NA", not an
// empty string.
std::string GetStateAbbr(const std::string& sName) {
    if (sName == "District of Columbia") return "DC";
    for (std::size_t i = 1; i < codetables::kStates.size(); ++i) {
        // DC's table name is its code; only the full name finds it.
        if (std::string(codetables::kStates[i].sCode) == "DC") continue;
        if (sName == codetables::kStates[i].sName) return codetables::kStates[i].sCode;
    }
    return "NA";
}

// Removes tabs as well as spaces, which TrimSpaces leaves in place. Once a first character to keep
// has been found, a last one must exist, so the second search can't fail.
std::string TrimText(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

std::string TrimSpaces(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Changes just the letters a to z. Other bytes, such as those of accented letters, pass through,
// and the locale has no say.
std::string UpperText(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Five names with nShown 3 give "A; B; C; and 2 more"; with nShown 0 they give "5 more". When the
// names all fit, no count is added.
std::string ListedNames(const std::vector<std::string>& asNames, std::size_t nShown) {
    std::string sList;
    for (std::size_t i = 0; i < asNames.size() && i < nShown; ++i)
        sList += (i ? "; " : "") + asNames[i];
    if (asNames.size() > nShown)
        sList += (nShown ? "; and " : "") + std::to_string(asNames.size() - nShown) + " more";
    return sList;
}

std::string GetCityStateName(const std::string& sCode) {
    // The code table names DC by its code; the cities carry the full name.
    if (modRecruitScouting::GetStateIndex(sCode) != 0 && GetStateName(sCode) == "DC") return "District of Columbia";
    return GetStateName(sCode);
}

// An unknown code returns no rows without asking the database. The State column is matched by full
// name, so the code is translated first.
platform::DbRows GetStateCities(const std::string& sCode) {
    if (modRecruitScouting::GetStateIndex(sCode) == 0) return {};
    return modDatabase::g_dbSetup.Query("SELECT * FROM City WHERE State = ? ORDER BY Id", {GetCityStateName(sCode)});
}

std::int16_t IsKnownState(const std::string& sCode) {
    return codetables::FindStateCode(sCode.c_str(), sCode.size()) != 0 ? 1 : 0;
}

// A state that isn't found falls to region 1, whereas GetRegionNumber falls to 5 for an unknown
// region name. The two defaults differ, so they can't stand in for each other.
std::int16_t GetRegionNumberOfState(const std::string& sCode) {
    const std::int16_t i = codetables::FindStateCode(sCode.c_str(), sCode.size());
    return i == 0 ? std::int16_t{1} : codetables::kStates[i].iRegion;
}

std::string GetRegionOfState(const std::string& sCode) {
    return codetables::kRegions[GetRegionNumberOfState(sCode)].sName;
}

std::int16_t GetRegionNumber(const std::string& sRegion) {
    for (std::int16_t i = 1; i <= 5; ++i)
        if (sRegion == codetables::kRegions[i].sName) return i;
    return 5;
}

std::string GetRegionAbbr(std::int16_t iRegion) {
    if (iRegion >= 1 && iRegion <= 5) return codetables::kRegions[iRegion].sAbbr;
    return "W";
}

// Accepts an optional sign, digits and at most one point, with spaces allowed around the whole: "
// -12.5 " gives -12.5. Exponents are refused here; ParseTypedReal takes them.
std::optional<double> ParseTypedNumber(const std::string& sText) {
    std::size_t b = 0, e = sText.size();
    while (b < e && sText[b] == ' ') ++b;
    while (e > b && sText[e - 1] == ' ') --e;
    std::size_t i = b;
    if (i < e && (sText[i] == '+' || sText[i] == '-')) ++i;
    std::size_t iDigits = 0, iPoints = 0;
    for (std::size_t j = i; j < e; ++j) {
        const unsigned char c = static_cast<unsigned char>(sText[j]);
        if (std::isdigit(c)) ++iDigits;
        else if (c == '.') ++iPoints;
        else return std::nullopt;
    }
    // Turns away an empty text, a lone sign or point, and "1.2.3". It also guarantees at least one
    // character, so reading the first one below stays inside the text.
    if (iDigits == 0 || iPoints > 1)
        return std::nullopt;
    // Read without the locale: a decimal point is always a point.
    const bool bMinus = sText[b] == '-';
    double d = 0;
    // A number beyond what a double holds (hundreds of digits) is no number:
    // read as 0 it would save a salary or an age of 0 without a word.
    const auto r = std::from_chars(sText.data() + i, sText.data() + e, d);
    // Both tests are needed: ec reports a value out of range, and ptr shows that the text was read
    // to its end.
    if (r.ec != std::errc() || r.ptr != sText.data() + e)
        return std::nullopt;
    return bMinus ? -d : d;
}

// Like ParseTypedNumber, but an exponent may follow: "1.5e3" gives 1500, while "1e" and "e3" are
// refused.
std::optional<double> ParseTypedReal(const std::string& sText) {
    std::size_t b = 0, e = sText.size();
    while (b < e && sText[b] == ' ') ++b;
    while (e > b && sText[e - 1] == ' ') --e;
    std::size_t i = b;
    if (i < e && (sText[i] == '+' || sText[i] == '-')) ++i;
    // Remembers where the number starts after its sign, because i moves on through the exponent
    // and the conversion needs the start again.
    const std::size_t iMantissa = i;
    std::size_t iDigits = 0, iPoints = 0;
    for (; i < e; ++i) {
        const unsigned char c = static_cast<unsigned char>(sText[i]);
        if (std::isdigit(c)) ++iDigits;
        else if (c == '.') ++iPoints;
        else break;
    }
    if (iDigits == 0 || iPoints > 1)
        return std::nullopt;
    if (i < e) {
        if (sText[i] != 'e' && sText[i] != 'E')
            return std::nullopt;
        ++i;
        if (i < e && (sText[i] == '+' || sText[i] == '-')) ++i;
        std::size_t iExpDigits = 0;
        for (; i < e; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(sText[i])))
                return std::nullopt;
            ++iExpDigits;
        }
        if (iExpDigits == 0)
            return std::nullopt;
    }
    // from_chars takes no leading plus; the sign is applied after.
    double d = 0;
    const auto r = std::from_chars(sText.data() + iMantissa, sText.data() + e, d);
    // An exponent can be well formed and still too large for a double: "1e999" passes the checks
    // above and is refused here.
    if (r.ec != std::errc() || r.ptr != sText.data() + e)
        return std::nullopt;
    if (sText[b] == '-') d = -d;
    return d;
}

std::optional<std::int16_t> ParseTypedInt16(const std::string& sText) {
    const std::optional<double> oValue = ParseTypedReal(sText);
    if (!oValue)
        return std::nullopt;
    const double d = *oValue;
    // Half to even, whatever the rounding mode: the nearest whole number, and
    // at an exact half the even one of the two.
    double dWhole = std::floor(d);
    const double dFrac = d - dWhole;
    // 2.5 has the even floor 2 and stays 2; 3.5 has the odd floor 3 and becomes 4. For -2.5 the
    // floor is -3, which is odd, so the result is -2. The remainder is compared with 0 and not 1
    // because fmod gives -1 for a negative odd number.
    if (dFrac > 0.5 || (dFrac == 0.5 && std::fmod(dWhole, 2.0) != 0.0))
        dWhole += 1.0;
    // The range is tested after rounding, since rounding can leave it: 32767.4 becomes 32767 and
    // fits, but 32767.5 becomes 32768 and is refused. The cast below is defined just for values
    // that fit.
    if (!(dWhole >= -32768.0 && dWhole <= 32767.0))
        return std::nullopt;
    return static_cast<std::int16_t>(dWhole);
}

// At least two digits: 7 gives "07", 12 stays "12" and 100 keeps its three.
std::string FormatUniformNumber(std::int16_t iNumber) {
    char s[16];
    std::snprintf(s, sizeof s, "%02d", static_cast<int>(iNumber));
    return s;
}

std::string FormatGPA(double dGPA) {
    char s[32];
    std::snprintf(s, sizeof s, "%.2f", dGPA);
    return s;
}

// The padding doesn't aim at a fixed number of characters: 7 becomes four characters, 45 becomes
// three and 100 stays at three.
std::string PadRating(std::int16_t iRating) {
    const std::string s = std::to_string(iRating);
    if (iRating < 10) return "   " + s;
    if (iRating < 100) return " " + s;
    return s;
}

void ShowMessage(const std::string& sMessage) { platform::Host().ShowMessage(sMessage); }

// An answer other than 1 from the host counts as no.
std::int16_t AskYesNo(const std::string& sMessage) {
    return platform::Host().AskYesNo(sMessage) == 1 ? std::int16_t{1} : std::int16_t{0};
}

void YieldIfInputPending() { platform::Host().DoEvents(); }

// A step of 0 is passed on as 1, so a call without a real step still moves the bar. A nonzero
// g_iNoProgress silences it altogether.
void ProgressTick(std::int32_t lStep) {
    if (modSimEngine::g_iNoProgress != 0) return;
    platform::Host().ProgressTick(lStep == 0 ? 1 : lStep);
}

void Wait(double dSeconds) { platform::Host().Wait(dSeconds); }

void AddToWatchList(std::int32_t lRecruitId, std::int16_t iTeamId) {
    clsWatchList& list = modGlobals::g_aoWatchList[iTeamId];
    // A recruit already on the list is left alone, so repeated calls don't add a second entry.
    // iTeamId is used directly as an index and must be a valid one.
    if (list.Exists(lRecruitId)) return;
    auto pWatch = std::make_shared<clsWatch>();
    pWatch->Id = lRecruitId;
    list.Add(pWatch);
}

// The results are set to 0 before anything can return, so an unknown team gives 0 and 0 and not
// the caller's old values.
void GetRecordVsTop25(std::int16_t& iWins, std::int16_t& iLosses, const std::string& sTeamId, std::int16_t iPoll) {
    iWins = 0;
    iLosses = 0;
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam) return;
    for (std::int16_t iWeek = 1; iWeek <= 15; ++iWeek) {
        const std::int32_t lGame = pTeam->GetGame(iWeek);
        if (lGame <= 0) continue;
        const auto pGame = modGlobals::g_oWeekSchedule[iWeek].ItemById(lGame);
        // A week without a stored game, or with a game whose lPOG is 0, counts neither as a win
        // nor as a loss.
        if (!pGame || pGame->lPOG == 0) continue;
        const bool bHome = pGame->HomeId == pTeam->Id;
        const std::int16_t iOpponent = bHome ? pGame->AwayId : pGame->HomeId;
        const auto pRank = modGlobals::g_oRankings->ItemById(iOpponent);
        if (!pRank) continue;
        // iPoll 1 picks the media poll and every other value the coaches' poll. The rank comes
        // from the one ranking table for all weeks, not from the week in which the game took
        // place.
        const std::int16_t iRank = iPoll == 1 ? pRank->MediaPollRank : pRank->CoachPollRank;
        if (iRank >= 26) continue;
        const std::int16_t iOwn = bHome ? pGame->GetTotalHomeScore() : pGame->GetTotalAwayScore();
        const std::int16_t iTheirs = bHome ? pGame->GetTotalAwayScore() : pGame->GetTotalHomeScore();
        if (iOwn > iTheirs) ++iWins;
        else ++iLosses;
    }
}

// Adds to what counts already holds, so the caller has to pass it zeroed. Inactive and redshirted
// players are left out, and an unknown team leaves the counts as they were.
void CountPlayersByPosition(std::int16_t iTeamId, PositionCounts& counts) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeamId);
    if (!pTeam) return;
    for (const auto& pEntry : *pTeam->RosterPlayer()) {
        if (!pEntry || pEntry->lId <= 0) continue;
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(pEntry->lId);
        if (!pPlayer || pPlayer->Active != 1 || pPlayer->iRedshirt == 1) continue;
        if (pPlayer->pos >= 0 && pPlayer->pos < static_cast<std::int16_t>(counts.size())) ++counts[pPlayer->pos];
    }
}

// Returns 1 when the team has enough players who can play at the position. The limits are strict:
// "c > 3" asks for at least four.
std::int16_t PositionDepthIsEnough(std::int16_t iPos, std::int16_t iTeamId, std::int16_t iRelaxed) {
    PositionCounts counts{};
    CountPlayersByPosition(iTeamId, counts);
    if (iPos < 0 || iPos >= static_cast<std::int16_t>(counts.size())) return 0;
    const std::int16_t c = counts[iPos];
    bool bEnough = false;
    switch (iPos) {
    case 1: case 2: case 3: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 14: case 15:
        bEnough = c > 3;
        break;
    case 13: bEnough = c > 5; break;
    case 4: bEnough = c > 6; break;
    case 16: case 17: bEnough = c > 2; break;
    default: bEnough = false; break;
    }
    // The relaxed limits can turn a no into a yes but never the reverse, and they touch just
    // positions 4, 14 and 15. Five players at position 4 fail "c > 6" and pass "c > 4".
    if (!bEnough && iRelaxed == 1) {
        if (iPos == 4) bEnough = c > 4;
        else if (iPos == 14 || iPos == 15) bEnough = c > 1;
    }
    return bEnough ? 1 : 0;
}

namespace {

bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    // This form reports trouble through ec and doesn't throw, so a missing or unreadable path
    // simply counts as no file.
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

// Looks first for a photo of the player by team and name, then for a drawn face chosen by code and
// morale, and returns an empty string when neither exists. sPrefix is changed on the way: it comes
// back as the face folder, so each call needs a fresh prefix.
std::string GetPlayerPhotoPath(std::int32_t lPlayerId, std::string& sPrefix) {
    if (lPlayerId == 0) return "";
    const auto graphics = platform::ProgramFolder() / "graphics";
    std::string sFaceFolder, sPhotoFolder;
    if (sPrefix.empty()) {
        sFaceFolder = (graphics / "fac").string() + "/";
        sPhotoFolder = (graphics / "players").string() + "/";
    } else {
        sFaceFolder = sPrefix + "/fac/";
        sPhotoFolder = sPrefix + "/players/";
    }
    sPrefix = sFaceFolder;

    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!pPlayer) return "";
    if (pPlayer->Team > 0) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(pPlayer->Team);
        std::string sName = (pTeam ? pTeam->GetTeamAbbr() : std::string()) + "_" + pPlayer->GetFullName() + ".jpg";
        for (char& c : sName)
            if (c == ' ') c = '_';
        // Team abbreviations and player names can be edited: the name is made
        // safe, so it always names a file inside the photo folder.
        sName = platform::SafeFileName(sName);
        if (IsFile(graphics / "players" / sName)) return sPhotoFolder + sName;
    }

    const std::string sPos = pPlayer->GetPos();
    // Kickers and punters use the first 4 characters of the photo code, other positions 5. A
    // shorter code is used whole, as substr stops at the end.
    const std::size_t nCode = (sPos == "K" || sPos == "P") ? 4 : 5;
    const std::string sCode = pPlayer->GetPhoto().substr(0, nCode);
    std::string sLetter = "a";
    // A player without a team keeps "a" whatever his morale. On a team, "Happy" picks "b",
    // "Content" and "Unsure" pick "a", and everything else picks "c".
    if (pPlayer->Team > 0) {
        const std::string sMorale = pPlayer->GetMorale();
        if (sMorale == "Happy") sLetter = "b";
        else if (sMorale == "Content" || sMorale == "Unsure") sLetter = "a";
        else sLetter = "c";
    }
    const std::string sFace = platform::SafeFileName(sCode + sLetter + ".jpg");
    if (IsFile(graphics / "fac" / sFace)) return sFaceFolder + sFace;
    return "";
}

std::string GetCoachPhotoPath(std::string& sPrefix) {
    // An empty prefix is filled in for the caller too, here with the graphics folder and not the
    // face folder that GetPlayerPhotoPath leaves behind.
    if (sPrefix.empty()) sPrefix = (platform::ProgramFolder() / "graphics").string();
    // Looked for in the program's own picture folder whatever the prefix, as
    // for the players' pictures.
    if (!IsFile(platform::ProgramFolder() / "graphics" / "fac" / "alumni.jpg")) return "";
    return sPrefix + "/fac/alumni.jpg";
}

// --- The playbook screens' columns ---

namespace {

// Ties an option code to a depth chart slot, the entry within that slot counted from 1, and the
// position label to show.
struct OptionSpot {
    clsOffDepth::eSlot eSlot;
    std::int16_t iEntry;
    const char* sPosition;
};

// Option codes 1 to 15.
const OptionSpot kOptionSpots[] = {
    {clsOffDepth::eSlot::RB, 1, "RB"},       {clsOffDepth::eSlot::FB, 1, "FB"},
    {clsOffDepth::eSlot::SE, 1, "WR"},       {clsOffDepth::eSlot::FL, 1, "WR"},
    {clsOffDepth::eSlot::ThirdWR, 1, "WR"},  {clsOffDepth::eSlot::TE, 1, "TE"},
    {clsOffDepth::eSlot::QB, 1, "QB"},       {clsOffDepth::eSlot::RB, 2, "RB"},
    {clsOffDepth::eSlot::RB, 3, "RB"},       {clsOffDepth::eSlot::Wingback, 1, "WB"},
    {clsOffDepth::eSlot::Wingback, 2, "WB"}, {clsOffDepth::eSlot::TE, 2, "TE"},
    {clsOffDepth::eSlot::TE, 3, "TE"},       {clsOffDepth::eSlot::ThirdWR, 2, "WR"},
    {clsOffDepth::eSlot::ThirdWR, 3, "WR"},
};

// Fit 2 gives the blue dot and 0 the red one. Other values give an empty string, which means no
// dot.
std::string FitDot(std::int16_t iFit) {
    const char* sFile = iFit == 2 ? "blue-dot.gif" : iFit == 0 ? "red-dot.gif" : nullptr;
    return sFile ? (platform::ProgramFolder() / "graphics" / "screens" / "misc" / sFile).string() : std::string();
}

} // namespace

std::int32_t GetOffDepthStarter(std::int16_t iCode, const std::string& sTeamId) {
    if (iCode < 1 || iCode > 15)
        return 0;
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam)
        return 0;
    // Codes start at 1 and the table at 0: code 8 reads index 7, the second RB entry. The range
    // check above must match the table's 15 rows.
    const OptionSpot& s = kOptionSpots[iCode - 1];
    return pTeam->OffDepth()->GetSlotEntry(s.eSlot, s.iEntry);
}

// The label depends on the code alone; the team id is accepted but has no effect.
std::string GetOffSlotPosition(std::int16_t iCode, const std::string&) {
    return iCode >= 1 && iCode <= 15 ? kOptionSpots[iCode - 1].sPosition : std::string();
}

std::string MarkOffFormationFit(std::int16_t iPhilosophy, std::int16_t iFormation) {
    constexpr std::int16_t kBalanced = 5;
    // A philosophy outside 1 to 6 is judged as balanced, so the fit lookup gets a number from 1 to
    // 6.
    const std::int16_t iNamed = iPhilosophy >= 1 && iPhilosophy <= 6 ? iPhilosophy : kBalanced;
    return FitDot(modFormations::GetFormationFit(iNamed, iFormation));
}

std::string MarkDefFormationFit(std::int16_t iFront, std::int16_t iFormation) {
    const std::int16_t iNamed = iFront >= 1 && iFront <= 7 ? iFront : 1; // "4-3"
    return FitDot(modFormations::GetDefFormationFit(iNamed, iFormation));
}

} // namespace modGlobalFunctions
