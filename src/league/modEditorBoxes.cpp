/*
 * Turns what is typed in editor boxes into values the league data can take, and lists the teams
 * for display. The number helpers share one conversion that gives nothing for unusable text, and
 * the rating and height checks build on it, answering 1 or 0. PoolText shapes a name both when it
 * is checked and when it is stored, so the two steps work from the same text. TypedNameIds settles
 * names in the database first and adds them to the name pools in memory afterwards.
 */
#include "league/modEditorBoxes.h"

#include "common/modGlobalFunctions.h"
#include "core/clsName.h"
#include "core/clsNameList.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/ErrorWords.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>
#include <utility>

namespace modEditorBoxes {

namespace {

// A name of 14 characters is shown in full; from 15 on the abbreviation takes its place.
std::string ShownTeamText(const clsTeam& team) {
    const std::string sName = team.GetTeamName();
    return platform::CharacterCount(sName) < 15 ? sName : team.GetTeamAbbr();
}

struct NameRows {
    const char* sWhat;
    const char* sSelect;
    const char* sInsert;
    const char* sSelectName;
    GlobalObject<clsNameList>* pPool;
};

// Where the table holds a name more than once the lowest id is taken, so repeated lookups agree.
const NameRows kFirstNames = {"first name", "SELECT Id FROM FirstNames WHERE FName = ? ORDER BY Id LIMIT 1",
                              "INSERT INTO FirstNames (FName) VALUES (?)", "SELECT FName FROM FirstNames WHERE Id = ?",
                              &modGlobals::g_oFirstNames};
const NameRows kLastNames = {"last name", "SELECT Id FROM LastNames WHERE LName = ? ORDER BY Id LIMIT 1",
                             "INSERT INTO LastNames (LName) VALUES (?)", "SELECT LName FROM LastNames WHERE Id = ?",
                             &modGlobals::g_oLastNames};

} // namespace

// Trims twice because the cut to 15 can leave a space at the end: fourteen letters, a space and a
// second word come out as the fourteen letters.
std::string PoolText(const std::string& sTyped) {
    return modGlobalFunctions::TrimText(platform::LeftCharacters(modGlobalFunctions::TrimText(sTyped), 15));
}

std::vector<TeamEntry> TeamsByShownText() {
    std::vector<TeamEntry> teams;
    for (const auto& pTeam : *modGlobals::g_oTeams) teams.push_back({ShownTeamText(*pTeam), pTeam->Id});
    // A stable sort, so teams whose texts are equal apart from case keep the order of the team
    // list.
    std::stable_sort(teams.begin(), teams.end(), [](const TeamEntry& a, const TeamEntry& b) {
        return std::lexicographical_compare(a.sText.begin(), a.sText.end(), b.sText.begin(), b.sText.end(),
                                            [](char x, char y) {
                                                // tolower is undefined for negative values other
                                                // than EOF, and a plain char can be negative, hence
                                                // the casts.
                                                return std::tolower(static_cast<unsigned char>(x)) <
                                                       std::tolower(static_cast<unsigned char>(y));
                                            });
    });
    return teams;
}

namespace {
// The typed number rounded half to even, when it fits the type.
template <class T>
std::optional<T> WholeNumberOf(const std::string& sText) {
    const auto d = modGlobalFunctions::ParseTypedNumber(sText);
    if (!d) return std::nullopt;
    const double dWhole = platform::RoundHalfEven(*d);
    // Tested after rounding and before the cast, since casting a double that does not fit is
    // undefined. For 16 bits 32767.4 becomes 32767 and passes, while 32767.5 rounds to 32768 and
    // gives nothing.
    if (dWhole < static_cast<double>(std::numeric_limits<T>::min()) ||
        dWhole > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(dWhole);
}
} // namespace

std::optional<std::int16_t> WholeNumber(const std::string& sText) { return WholeNumberOf<std::int16_t>(sText); }

std::optional<std::int32_t> WholeNumber32(const std::string& sText) { return WholeNumberOf<std::int32_t>(sText); }

// Judges the rounded number: 0.5 rounds to 0 and fails, 100.5 rounds to 100 and passes.
std::int16_t CheckValue(const std::string& sValue) {
    const auto i = WholeNumber(sValue);
    return i && *i >= 1 && *i <= 100 ? 1 : 0;
}

// Clears the flag but never sets it, so one flag set beforehand can go through a row of calls and
// ends at 0 if any value failed.
void CheckRating(std::int16_t& iCurrent, const std::string& sValue) {
    if (CheckValue(sValue) == 0) iCurrent = 0;
}

// The first character is the feet and everything from the third on the inches; the second is
// skipped unread, so 6-11 gives 6 and 11. Both outputs are written before the range test and may
// have changed even when the answer is 0.
std::int16_t ConvertHeight(const std::string& sHeight, std::int16_t& iFeet, std::int16_t& iInches) {
    const auto feet = WholeNumber(sHeight.substr(0, 1));
    if (!feet) return 0;
    iFeet = *feet;
    const auto inches = WholeNumber(sHeight.size() > 2 ? sHeight.substr(2) : std::string());
    if (!inches) return 0;
    iInches = *inches;
    // Twelve inches are accepted as written (6-12 is 84); a typed minus sign
    // in the inches is refused rather than taken off the feet.
    return iFeet >= 5 && iFeet <= 7 && iInches >= 0 && iInches <= 12 ? 1 : 0;
}

// Returns the first refusal, or an empty text when both names pass. An absent box is tested as
// empty text.
std::string TypedNameRefusal(const std::optional<std::string>& sFirst, const std::optional<std::string>& sLast) {
    for (const auto& [sBox, sKept] :
         {std::pair{"first name's initial", sFirst ? platform::LeftCharacters(PoolText(*sFirst), 1) : std::string()},
          std::pair{"last name", sLast ? PoolText(*sLast) : std::string()}})
        if (std::string sRefusal = modGameFlows::CheckTypedText(sBox, sKept); !sRefusal.empty()) return sRefusal;
    return std::string();
}

// An id stays unset when its box is absent or PoolText leaves nothing of it; with neither name
// wanted the database is not touched.
NameIds TypedNameIds(const std::optional<std::string>& sFirst, const std::optional<std::string>& sLast) {
    struct Wanted {
        const NameRows* pRows;
        std::string sName;
        std::optional<std::int32_t>* pId;
    };
    NameIds ids;
    std::vector<Wanted> wanted;
    const auto want = [&wanted](const NameRows& rows, const std::optional<std::string>& sTyped,
                                std::optional<std::int32_t>& id) {
        if (!sTyped) return;
        if (std::string sName = PoolText(*sTyped); !sName.empty()) wanted.push_back({&rows, std::move(sName), &id});
    };
    want(kFirstNames, sFirst, ids.lFirst);
    want(kLastNames, sLast, ids.lLast);
    if (wanted.empty()) return ids;

    struct NewInPool {
        GlobalObject<clsNameList>* pPool;
        std::int32_t lId;
        std::string sName;
    };
    std::vector<NewInPool> newInPools;
    // The name being worked on, for the error text. It is null while the savepoint is opened or
    // released, and an error there speaks of the names as a whole.
    const Wanted* pAt = nullptr;
    try {
        auto& db = modDatabase::g_dbStats;
        platform::Database::Savepoint rows(db, "editor_names");
        for (const Wanted& w : wanted) {
            pAt = &w;
            platform::DbValue id = db.QueryValue(w.pRows->sSelect, {w.sName});
            if (id.IsNull()) {
                db.Execute(w.pRows->sInsert, {w.sName});
                // Repeats the same lookup after the insert, so a new name gets its id just as one
                // already stored does.
                id = db.QueryValue(w.pRows->sSelect, {w.sName});
            }
            if (id.IsNull()) throw std::runtime_error("the table does not give the row back");
            const auto lId = static_cast<std::int32_t>(id.AsLong());
            *w.pId = lId;
            // A name can be in the table and still be absent from the pool, so this is tested for
            // found and inserted names alike. Entries are only gathered here; a later failure then
            // leaves the pools unchanged.
            if (!w.pRows->pPool->Get().Exists(lId))
                newInPools.push_back({w.pRows->pPool, lId, db.QueryValue(w.pRows->sSelectName, {lId}).AsText()});
        }
        pAt = nullptr;
        rows.Release();
    } catch (const std::exception& e) {
        const std::string sWhat = pAt ? std::string("the ") + pAt->pRows->sWhat + " \"" +
                                            platform::ShownName(pAt->sName) + "\""
                                      : std::string("the names");
        throw std::runtime_error(sWhat + " could not be stored, so nothing of the edit was kept (" +
                                 platform::ErrorWords(e) + ")");
    }
    // Reached only once Release has gone through, so the pools do not take a name whose storing
    // failed.
    for (const NewInPool& n : newInPools) {
        auto pName = std::make_shared<clsName>();
        pName->Id = n.lId;
        pName->iChances = 1;
        pName->SetName(n.sName);
        n.pPool->Get().Add(pName);
    }
    return ids;
}

} // namespace modEditorBoxes
