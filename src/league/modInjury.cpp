// The injury check of a play: the league's setting, the side, the player, the
// severity and its row of table Injury, the time out and the sentence.
#include "league/modInjury.h"

#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modOffEngine.h"
#include "engine/modPBPText.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "engine/SideText.h"
#include "league/InjuryBands.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace modInjury {

namespace {

using modRandom::RandomInteger;
using bands::SeverityClass;
using bands::SparedBelow;

// One outcome of the duration table: a fixed time, or whole weeks lo to hi.
struct Outcome {
    double dTime = 0;      // above 0: the time itself
    std::int16_t iLow = 0; // weeks rolled from iLow to iHigh when dTime is 0
    std::int16_t iHigh = 0;
    std::int16_t iStatus = 0;
};
struct Band {
    std::int16_t iUpTo = 0; // the last roll of 1 to 100 the band covers
    Outcome out;
};
using Row = std::array<Band, 4>;

constexpr Outcome kKnock{0.1}, kMark4{0.15}, kMark5{0.25}, kMark10{0.5}, kGame{0.9};
constexpr Outcome Wk(std::int16_t lo, std::int16_t hi, std::int16_t st) { return {0, lo, hi, st}; }
constexpr Outcome kSeason{20, 0, 0, 5}, kCamp{100, 0, 0, 6}, kCareer{1000, 0, 0, 7};
constexpr Row Quarters(Outcome a, Outcome b, Outcome c, Outcome d) { return {{{25, a}, {50, b}, {75, c}, {100, d}}}; }

// Severity 1 to 25 (index 0 unused) by the final roll of 1 to 100.
constexpr std::array<Row, 26> kDuration{{
    {},
    {{{100, kKnock}}},
    {{{10, kMark4}, {100, kKnock}}},
    {{{10, kMark5}, {20, kMark4}, {100, kKnock}}},
    {{{15, kMark5}, {30, kMark4}, {100, kKnock}}},
    {{{20, kMark5}, {40, kMark4}, {100, kKnock}}},
    {{{25, kMark5}, {50, kMark4}, {100, kKnock}}},
    Quarters(kMark10, kMark5, kMark4, kKnock),
    Quarters(kGame, kMark10, kMark5, kMark4),
    Quarters(Wk(1, 2, 1), kGame, kMark10, kMark5),
    Quarters(Wk(2, 3, 1), Wk(1, 2, 1), kGame, kMark10),
    Quarters(Wk(2, 4, 2), Wk(2, 3, 1), Wk(1, 2, 1), kGame),
    Quarters(Wk(3, 6, 2), Wk(2, 4, 2), Wk(2, 3, 1), Wk(1, 2, 1)),
    Quarters(Wk(3, 6, 2), Wk(2, 5, 2), Wk(2, 4, 1), Wk(2, 3, 1)),
    Quarters(Wk(4, 6, 2), Wk(3, 6, 2), Wk(2, 5, 2), Wk(2, 4, 1)),
    Quarters(Wk(2, 4, 3), Wk(4, 6, 2), Wk(3, 6, 2), Wk(2, 5, 2)),
    Quarters(Wk(3, 5, 3), Wk(5, 6, 2), Wk(4, 6, 2), Wk(3, 6, 2)),
    Quarters(Wk(3, 6, 3), Wk(5, 6, 2), Wk(4, 6, 3), Wk(3, 5, 3)),
    Quarters(Wk(3, 6, 3), Wk(2, 4, 4), Wk(4, 6, 3), Wk(3, 5, 3)),
    Quarters(Wk(3, 6, 4), Wk(2, 4, 4), Wk(5, 7, 3), Wk(4, 7, 3)),
    Quarters(Wk(2, 4, 4), Wk(1, 2, 4), Wk(7, 8, 3), Wk(4, 8, 4)),
    Quarters(Wk(2, 4, 4), Wk(1, 2, 4), Wk(8, 12, 4), Wk(4, 8, 4)),
    Quarters(Wk(2, 4, 4), Wk(12, 16, 4), Wk(8, 12, 4), Wk(4, 8, 4)),
    Quarters(kSeason, Wk(12, 16, 4), Wk(8, 12, 4), Wk(4, 8, 4)),
    {{{30, kSeason}, {60, Wk(12, 16, 4)}, {90, Wk(8, 12, 4)}, {100, kCareer}}},
    Quarters(kSeason, Wk(12, 16, 4), kCamp, kCareer),
}};

constexpr bool Covers(const Row& r) {
    std::int16_t iLast = 0;
    for (const Band& b : r) {
        if (b.iUpTo == 0)
            break;
        if (b.iUpTo <= iLast)
            return false;
        iLast = b.iUpTo;
    }
    return iLast == 100;
}
constexpr bool AllCover() {
    for (std::size_t i = 1; i < kDuration.size(); ++i)
        if (!Covers(kDuration[i]))
            return false;
    return true;
}
static_assert(AllCover(), "every severity reads a time for every roll of 1 to 100");

// The columns of table Injury a check reads.
struct InjuryRow {
    platform::DbValue vId, vMin, vMax;
    std::string sBodyPart;
};

// As the column's "= ?" compares it with a whole number: text never matches.
bool Equals(const platform::DbValue& v, std::int64_t llValue) {
    if (const auto* p = std::get_if<long long>(&v.Raw()))
        return *p == llValue;
    if (const auto* p = std::get_if<double>(&v.Raw()))
        return *p == static_cast<double>(llValue);
    return false;
}

// The rows of a severity class, by Id: their ids, upper severities and body parts.
struct ClassRow {
    std::int16_t iId, iMax;
    std::string sBodyPart;
};

// A copy of table Injury, in the order of Id, with the rows of each severity
// class a check can draw sorted out once. The table is the league's fixed
// reference: nothing in play writes it, and it changes only with the setup
// database, when a league is made or loaded. So the copy stands for as long as
// the table's change counter does (the same opening, nothing written to the
// table and no rollback of a write to it), over every game and week of a
// season, and is read again after any of those. The program writes an open
// file through no other connection.
struct InjuryCopy {
    std::uint64_t lStamp = 0;
    std::vector<InjuryRow> rows;
    std::array<std::vector<ClassRow>, 25> byClass; // classes 1 to 24, as SeverityClass draws them
};
std::optional<InjuryCopy> g_oTable;

const InjuryCopy& InjuryTable() {
    auto& db = modDatabase::g_dbSetup;
    static const std::uint64_t* const pCounter = db.ChangeCounter("Injury");
    if (!g_oTable || g_oTable->lStamp != *pCounter) {
        g_oTable.reset();
        InjuryCopy copy;
        copy.lStamp = *pCounter;
        for (const auto& row : db.Query("Select Id, \"Min\", \"Max\", BodyPart from Injury order by Id"))
            copy.rows.push_back({row[0], row[1], row[2], row[3].AsText()});
        for (const InjuryRow& r : copy.rows)
            for (std::size_t i = 1; i < copy.byClass.size(); ++i)
                if (Equals(r.vMin, static_cast<std::int64_t>(i)))
                    copy.byClass[i].push_back({static_cast<std::int16_t>(r.vId.AsLong()),
                                               static_cast<std::int16_t>(r.vMax.AsLong()), r.sBodyPart});
        g_oTable = std::move(copy);
    }
    return *g_oTable;
}

// The rows of the class (none for a class SeverityClass never draws).
const std::vector<ClassRow>& RowsOfClass(std::int16_t iClass) {
    static const std::vector<ClassRow> kNone;
    const InjuryCopy& t = InjuryTable();
    if (iClass >= 1 && static_cast<std::size_t>(iClass) < t.byClass.size())
        return t.byClass[static_cast<std::size_t>(iClass)];
    return kNone;
}

std::string BodyPartOf(std::int16_t iRow) {
    for (const InjuryRow& r : InjuryTable().rows)
        if (Equals(r.vId, iRow))
            return r.sBodyPart;
    return std::string();
}

// The sentence of the injury, for the game log and a watched game's screen.
// With nothing reading the game's text it is left unmade, body part and all
// (none of it takes a draw), and the game breathes as the line would.
template <class BodyPart>
void Announce(const clsPlayer& p, BodyPart bodyPart, bool bMinor) {
    if (!modGamePBP::TextRead()) {
        platform::Host().DoEvents();
        return;
    }
    const auto pTeam = modGlobals::g_oTeams->ItemById(p.Team);
    std::string s = p.GetPos() + " " + p.GetFullName() + " (" + (pTeam ? pTeam->GetTeamAbbr() : std::string()) +
                    ") was injured on the play (" + bodyPart() + ").";
    s += bMinor ? " It doesn't look too serious and he should return." : " It doesn't look like he will return.";
    if (modSimEngine::g_iWatchMode > 0)
        modPBPText::g_sInjuryText = s;
    modGamePBP::ShowPenaltyLine(s);
}

// The passer or, failing him, a tired or fragile back may take the place of
// the player chosen.
std::int32_t OverrideOnScrimmage(std::int32_t lChosen, const clsTeam& oTeam) {
    const auto& l = modSimEngine::g_oLineup;
    if (l.g_lQB > 0) {
        const clsPlayer* pQB = modGlobals::g_oPlayers->Lookup(l.g_lQB);
        if (pQB && IsPlayerAvailable(oTeam.OffDepth()->GetQB(2)) == 1 && pQB->Team == oTeam.Id &&
            pQB->PlayerAttr().Durability < 45 && RandomInteger(1, 100) > 90)
            return l.g_lQB;
    }
    if (l.g_lRB <= 0)
        return lChosen;
    const clsPlayer* pRB = modGlobals::g_oPlayers->Lookup(l.g_lRB);
    if (!pRB || IsPlayerAvailable(oTeam.OffDepth()->GetRB(2)) != 1 || pRB->Team != oTeam.Id)
        return lChosen;
    const std::int16_t iCode = modOffEngine::CheckRunnerFatigue(l.g_lRB);
    const std::int16_t iDur = pRB->PlayerAttr().Durability;
    if (RandomInteger(1, 100) > 80 && iCode == 4)
        return l.g_lRB;
    if (iDur < 70) {
        if (RandomInteger(1, 100) > 90 && iCode == 3)
            return l.g_lRB;
        if (RandomInteger(1, 100) > 95 && iCode == 2)
            return l.g_lRB;
        if (iDur < 50 && RandomInteger(1, 100) > 90)
            return l.g_lRB;
    }
    return lChosen;
}

void Check() {
    const std::int16_t iSetting = modGlobals::g_oConfig->iInjury;
    const std::int32_t lSpared = SparedBelow(iSetting);
    if (lSpared > 0 && RandomInteger(1, 100) < lSpared)
        return;
    const std::string sSide = RandomInteger(1, 2) == 1 ? "Home" : "Away";
    clsTeam& oTeam = IsHomeSide(sSide) ? *modSimEngine::g_oHomeTeam : *modSimEngine::g_oAwayTeam;
    std::int32_t lHurt = ChooseInjuredPlayer(sSide);
    if (modSimEngine::g_ePlayKind == modSimEngine::ePlayKind::Scrimmage)
        lHurt = OverrideOnScrimmage(lHurt, oTeam);
    if (lHurt == 0)
        return;
    // The league keeps its players through the check: no shared hold is taken.
    clsPlayer* const p = modGlobals::g_oPlayers->Lookup(lHurt);
    if (!p)
        return;
    const std::int16_t iClass = SeverityClass();

    double dTime = 0;
    std::int16_t iStatus = 0;
    std::int16_t iHealth = p->Health;
    if (p->InjuryReport >= 5) {
        // Out for the season or longer already: the worse injury stands.
        dTime = p->TimeInjured;
        iStatus = p->InjuryReport;
    } else if (p->InjuryReport >= 3) {
        iStatus = static_cast<std::int16_t>(RandomInteger(3, 4));
        dTime = p->TimeInjured + RandomInteger(1, 2);
    } else if (p->InjuryReport >= 1) {
        iStatus = p->InjuryReport;
        if (iStatus == 1 && RandomInteger(1, 5) == 1)
            iStatus = 2;
        dTime = p->TimeInjured + RandomInteger(1, 2);
    } else {
        const auto& rows = RowsOfClass(iClass);
        if (rows.empty())
            return;
        const auto lPick = RandomInteger(1, static_cast<std::int32_t>(rows.size()));
        for (std::int32_t i = 1; i < lPick; ++i)
            modGlobalFunctions::YieldIfInputPending();
        const auto& row = rows[static_cast<std::size_t>(lPick - 1)];
        iHealth = row.iId;
        dTime = 0.1;
        RollInjuryDuration(iClass, row.iMax, dTime, iStatus);
        if (dTime < 0.9) {
            if (dTime == 0.15)
                p->TimeInjured = 4;
            else if (dTime == 0.25)
                p->TimeInjured = 5;
            else if (dTime == 0.5)
                p->TimeInjured = 10;
            modSimProbabilities::NoteConditionChanged(lHurt);
            Announce(*p, [&row] { return row.sBodyPart; }, true);
            return;
        }
    }
    TakeOutOfDepthCharts(lHurt, oTeam);
    p->TimeInjured = dTime;
    p->InjuryReport = iStatus;
    p->Health = iHealth;
    modSimProbabilities::NoteConditionChanged(lHurt);
    Announce(*p, [iHealth] { return BodyPartOf(iHealth); }, false);
}

} // namespace

namespace bands {

std::int16_t SeverityClass() {
    const std::int32_t r = RandomInteger(1, 100);
    constexpr std::array<std::int16_t, 15> kUpTo{35, 43, 51, 57, 61, 65, 69, 71, 73, 81, 85, 87, 91, 93, 95};
    for (std::size_t i = 0; i < kUpTo.size(); ++i)
        if (r <= kUpTo[i])
            return static_cast<std::int16_t>(i + 1);
    if (r == 96)
        return static_cast<std::int16_t>(RandomInteger(16, 19));
    if (r <= 99)
        return static_cast<std::int16_t>(RandomInteger(20, 23));
    return 24;
}

std::int32_t SparedBelow(std::int16_t iSetting) { return iSetting == 1 ? 43 : iSetting == 2 ? 28 : iSetting == 0 ? 18 : 0; }

} // namespace bands

void CheckPlayInjury() {
    try {
        Check();
    } catch (const modSimEngine::GameAbandoned&) {
        throw;
    } catch (const std::exception&) {
        // A missing player or a failing look-up costs only this injury.
    }
}

void RollInjuryDuration(std::int16_t iClass, std::int16_t iMax, double& dTime, std::int16_t& iStatus) {
    std::int32_t lSeverity = RandomInteger(iClass, iMax);
    if (lSeverity > 18) {
        if (iClass < 17 && RandomInteger(1, 100) < 45)
            lSeverity = 18 - RandomInteger(1, 3);
    } else if (lSeverity >= 15) {
        if (iClass < 13 && RandomInteger(1, 100) < 45)
            lSeverity = 15 - RandomInteger(1, 3);
    }
    const std::int32_t lRoll = RandomInteger(1, 100);
    if (lSeverity < 1 || lSeverity > 25)
        return;
    for (const Band& b : kDuration[static_cast<std::size_t>(lSeverity)]) {
        if (lRoll > b.iUpTo)
            continue;
        if (b.out.dTime > 0) {
            dTime = b.out.dTime;
            if (b.out.iStatus > 0)
                iStatus = b.out.iStatus;
        } else {
            dTime = RandomInteger(b.out.iLow, b.out.iHigh);
            iStatus = b.out.iStatus;
        }
        return;
    }
}

void ResetTimeInjured(std::int16_t iMode, const clsTeam& oTeam) {
    // Every kick runs mode 1: during a game only the players a reset can change are walked.
    modSimProbabilities::ForEachMarkedPlayer(oTeam, [iMode](clsPlayer& p) {
        if (p.Health != 0)
            return;
        if (iMode == 1) {
            if (p.TimeInjured < 5)
                p.TimeInjured = 0;
        } else if (iMode == 2) {
            if (p.TimeInjured < 6)
                p.TimeInjured = 0;
            else if (p.TimeInjured == 10)
                p.TimeInjured = 5;
        } else if (iMode == 3) {
            p.TimeInjured = 0;
        }
    });
}


} // namespace modInjury
