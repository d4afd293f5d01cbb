/*
 * Keeps the fixed tables of formations, philosophies and fronts, and answers questions about them
 * by id or by name. Ids are row positions counted from 1, so the order of the rows also ties the
 * name tables to the columns and rows of the fit tables. BuildFormations turns the formation
 * tables into records in the global collections, which must happen before the snap's personnel is
 * asked for. That lookup goes from the game's formation id to its record, and by the record's name
 * back to a table row, which is remembered while a game's memo lasts. The closing functions copy a
 * team's play shares into a saved mix and back.
 */
#include "playbook/modFormations.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "core/modGlobals.h"
#include "playbook/modPlayerOveralls.h"

namespace modFormations {

namespace {

// The record name goes into the built record and is what FindOffFormationRow matches; the display
// name is what the name lookups return and what GetOffFormationId matches. "Single Back" therefore
// gives 9 there, while "SingleBack" gives 0.
struct OffFormationRow {
    const char* sRecordName;
    const char* sDisplayName;
    // The five counts of a row add up to 5, the men beside the quarterback and the five linemen: I
    // Form has 1 + 1 + 2 + 1 + 0.
    OffPersonnel oPersonnel;
};

// Ids 1 to 15, alphabetical by display name. The record of 9 keeps the name
// without a blank: the personnel lookup compares against the record's name.
constexpr std::array<OffFormationRow, 15> kOffFormations{{
    {"Double TE", "Double TE", {1, 0, 2, 2, 0}},
    {"Flexbone", "Flexbone", {1, 1, 2, 0, 1}},
    {"Goal Line", "Goal Line", {1, 1, 0, 3, 0}},
    {"I Form", "I Form", {1, 1, 2, 1, 0}},
    {"I Form Big", "I Form Big", {1, 1, 1, 2, 0}},
    {"Pro Set", "Pro Set", {1, 1, 2, 1, 0}},
    {"Quads", "Quads", {1, 0, 4, 0, 0}},
    {"Shotgun", "Shotgun", {1, 0, 3, 1, 0}},
    {"SingleBack", "Single Back", {1, 0, 3, 1, 0}},
    {"Spread", "Spread", {0, 0, 5, 0, 0}},
    {"Strong", "Strong", {1, 1, 2, 1, 0}},
    {"Trips", "Trips", {1, 0, 3, 1, 0}},
    {"Weak", "Weak", {1, 1, 2, 1, 0}},
    {"Wing T", "Wing T", {1, 1, 1, 1, 1}},
    {"Wishbone", "Wishbone", {1, 1, 1, 1, 1}},
}};

// The place in this list plus 1 is the philosophy's id and picks the row of kFit, so reordering
// the names means reordering those rows too.
constexpr std::array<const char*, 6> kOffPhilosophies{
    "West Coast", "Vertical Passing", "Smash Mouth", "Run N Gun", "Balanced", "Option"};

// Rows: philosophy 1-6; columns: formation 1-15.
constexpr std::int16_t kFit[6][15] = {
    {1, 0, 1, 1, 0, 2, 1, 1, 2, 1, 1, 0, 1, 0, 0},
    {1, 0, 1, 0, 0, 1, 2, 2, 1, 1, 0, 2, 1, 0, 0},
    {2, 1, 1, 2, 2, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1},
    {0, 0, 1, 1, 0, 1, 2, 2, 1, 2, 1, 1, 1, 0, 0},
    {1, 0, 1, 2, 0, 2, 0, 1, 1, 0, 1, 1, 1, 0, 0},
    {1, 2, 1, 2, 1, 1, 0, 0, 0, 0, 1, 0, 1, 2, 2},
};

struct DefFormationRow {
    const char* sName;
    // The counts of a row add up to the full eleven: Dime has 2 + 2 + 2 + 1 + 1 + 1 + 2.
    DefPersonnel oPersonnel;
};

// The row order fixes the ids 1 to 10 and the columns of kDefFit. The first six rows stand in the
// same order as the first six fronts, which GetBaseDefFormation relies on.
constexpr std::array<DefFormationRow, 10> kDefFormations{{
    {"4-3", {2, 2, 2, 1, 2, 1, 1, 0, 0, 0, 0}},
    {"3-4", {2, 1, 2, 2, 2, 1, 1, 0, 0, 0, 0}},
    {"4-6", {2, 2, 2, 1, 2, 1, 1, 0, 0, 0, 0}},
    {"3-3-5", {2, 1, 2, 1, 2, 1, 1, 1, 0, 0, 0}},
    {"5-2", {2, 2, 0, 0, 2, 1, 1, 0, 1, 2, 0}},
    {"4-4", {2, 2, 2, 2, 2, 0, 0, 1, 0, 0, 0}},
    {"Nickel", {2, 2, 0, 0, 2, 1, 1, 0, 0, 2, 1}},
    {"Dime", {2, 2, 0, 0, 2, 1, 1, 0, 0, 1, 2}},
    {"Goal Line", {2, 2, 2, 1, 2, 0, 1, 0, 1, 0, 0}},
    {"4-2-5", {2, 2, 0, 0, 2, 1, 1, 1, 0, 2, 0}},
}};

// Front 1-7 by name; front 7 plays out of formation 10.
constexpr std::array<const char*, 7> kDefFronts{"4-3", "3-4", "4-6", "3-3-5", "5-2", "4-4", "4-2-5"};

} // namespace

// Throws for an id outside 1 to 15, where the name lookup returns an empty view. The reference
// points into a constant table and stays valid for the whole run.
const OffPersonnel& OffFormationPersonnel(std::int16_t iFormation) {
    if (iFormation < 1 || iFormation > 15)
        throw std::out_of_range("no offensive formation " + std::to_string(iFormation));
    return kOffFormations[static_cast<std::size_t>(iFormation - 1)].oPersonnel;
}

// Same contract as the offensive lookup, with ids 1 to 10.
const DefPersonnel& DefFormationPersonnel(std::int16_t iFormation) {
    if (iFormation < 1 || iFormation > 10)
        throw std::out_of_range("no defensive formation " + std::to_string(iFormation));
    return kDefFormations[static_cast<std::size_t>(iFormation - 1)].oPersonnel;
}

void BuildFormations() {
    BuildOffFormations();
    BuildDefFormations();
}

// Adds one record for each table row to the collection, without emptying it first. The counts are
// copied into the record, but the personnel lookups in this namespace read them from the table.
void BuildOffFormations() {
    for (std::size_t i = 0; i < kOffFormations.size(); ++i) {
        const OffFormationRow& r = kOffFormations[i];
        auto oForm = std::make_shared<clsOffFormation>();
        oForm->Id = static_cast<std::int16_t>(i + 1);
        oForm->NumRB = r.oPersonnel.NumRB;
        oForm->NumFB = r.oPersonnel.NumFB;
        oForm->NumWR = r.oPersonnel.NumWR;
        oForm->NumWB = r.oPersonnel.NumWB;
        oForm->NumTE = r.oPersonnel.NumTE;
        // This must be the record name: with the display name, formation 9 would no longer be
        // found by FindOffFormationRow.
        oForm->SetName(r.sRecordName);
        modGlobals::g_oOffForms->Add(oForm);
    }
}

void BuildDefFormations() {
    for (std::size_t i = 0; i < kDefFormations.size(); ++i) {
        const DefFormationRow& r = kDefFormations[i];
        const DefPersonnel& p = r.oPersonnel;
        auto oForm = std::make_shared<clsDefFormation>();
        oForm->Id = static_cast<std::int16_t>(i + 1);
        oForm->NumDE = p.NumDE;
        oForm->NumDT = p.NumDT;
        oForm->NumOLB = p.NumOLB;
        oForm->NumILB = p.NumILB;
        oForm->NumCB = p.NumCB;
        oForm->NumFS = p.NumFS;
        oForm->NumSS = p.NumSS;
        oForm->NumS = p.NumS;
        oForm->NumDL = p.NumDL;
        oForm->NumLB = p.NumLB;
        oForm->NumDB = p.NumDB;
        oForm->SetName(r.sName);
        modGlobals::g_oDefForms->Add(oForm);
    }
}

// The view looks at a string literal, so it cannot dangle; an id out of range gives an empty view.
std::string_view OffFormationNameView(std::int16_t iFormation) {
    if (iFormation < 1 || iFormation > 15)
        return {};
    return kOffFormations[static_cast<std::size_t>(iFormation - 1)].sDisplayName;
}

std::string GetOffFormationName(std::int16_t iFormation) { return std::string(OffFormationNameView(iFormation)); }

// The match is exact, case and blanks included. The 0 for an unknown name is no valid id, and
// OffFormationPersonnel throws on it.
std::int16_t GetOffFormationId(const std::string& sName) {
    for (std::size_t i = 0; i < kOffFormations.size(); ++i)
        if (sName == kOffFormations[i].sDisplayName)
            return static_cast<std::int16_t>(i + 1);
    return 0;
}

std::string GetOffPhilosophyName(std::int16_t iOffense) {
    if (iOffense < 1 || iOffense > 6)
        return "Balanced";
    return kOffPhilosophies[static_cast<std::size_t>(iOffense - 1)];
}

void SetOffPhilosophyByName(const std::string& sTeamId, const std::string& sName) {
    auto oTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!oTeam)
        return;
    // The default, Balanced, is set before the search, so an unknown name ends there and not at
    // the team's former philosophy. It agrees with the fallback of GetOffPhilosophyName.
    oTeam->iOffense = 5;
    for (std::size_t i = 0; i < kOffPhilosophies.size(); ++i)
        if (sName == kOffPhilosophies[i]) {
            oTeam->iOffense = static_cast<std::int16_t>(i + 1);
            return;
        }
}

// The result runs from 0 to 2, and 1 is also the neutral answer for an id out of range. Philosophy
// 6 with formation 15 reads kFit[5][14], which is 2; philosophy 1 with formation 2 reads 0.
std::int16_t GetFormationFit(std::int16_t iPhilosophy, std::int16_t iFormation) {
    if (iPhilosophy < 1 || iPhilosophy > 6 || iFormation < 1 || iFormation > 15)
        return 1;
    return kFit[iPhilosophy - 1][iFormation - 1];
}

namespace {

// The row of kOffFormations that the formation record of the id names, or -1
// when there is no record or no such row. While a game's memo lives no
// formation record changes, so each id's row is found once a game, not at
// every snap (a copy of the record's name and up to fifteen comparisons).
// The search itself, kept out of line: both sides' personnel ask at every
// snap, and nearly always find the row kept.
[[gnu::noinline]] int FindOffFormationRow(std::int16_t iForm) {
    const clsOffFormation* pForm = modGlobals::g_oOffForms->Lookup(iForm);
    if (!pForm)
        return -1;
    // By the record's name, so the counts follow the formation the record names.
    const std::string_view sName = pForm->NameField().View();
    for (std::size_t i = 0; i < kOffFormations.size(); ++i)
        if (sName == kOffFormations[i].sRecordName)
            return static_cast<int>(i);
    return -1;
}

int OffFormationRowOf(std::int16_t iForm) {
    // It differs from -1, which means searched and not found, so a formation without a row is
    // remembered too and not searched for again at each snap.
    constexpr std::int8_t kUnknown = -2;
    // Memo number 0 never gets as far as the comparison below, so the first real memo always
    // differs from this 0 and refills the array. Its starting zeros are thus never taken for row
    // 0.
    static std::uint64_t llKeptFor = 0;
    static std::array<std::int8_t, 64> aiKept{};
    const std::uint64_t llMemo = modPlayerOveralls::GameMemoNumber();
    // Without a memo, or with an id outside 0 to 63, nothing is kept and each call searches
    // afresh; the range test also guards the array index.
    const bool bKeep = llMemo != 0 && iForm >= 0 && iForm < static_cast<std::int16_t>(aiKept.size());
    if (!bKeep)
        return FindOffFormationRow(iForm);
    // A new memo number forgets all rows at once, since the records may have changed between
    // games.
    if (llKeptFor != llMemo) {
        llKeptFor = llMemo;
        aiKept.fill(kUnknown);
    }
    std::int8_t& iKept = aiKept[static_cast<std::size_t>(iForm)];
    // The cast loses nothing, as the search returns only -1 to 14.
    if (iKept == kUnknown)
        iKept = static_cast<std::int8_t>(FindOffFormationRow(iForm));
    return iKept;
}

} // namespace

// Without a matching row the five arguments keep the values the caller gave them; SnapOffPersonnel
// returns zeros in that case. All five have the same type, so the compiler will not notice two
// passed in the wrong order.
void GetFormationPersonnel(std::int16_t& iRB, std::int16_t& iFB, std::int16_t& iWR, std::int16_t& iTE,
                           std::int16_t& iWB) {
    const int iRow = OffFormationRowOf(modGlobals::g_oGameInfo->iOffForm);
    if (iRow < 0)
        return;
    const OffFormationRow& r = kOffFormations[static_cast<std::size_t>(iRow)];
    iRB = r.oPersonnel.NumRB;
    iFB = r.oPersonnel.NumFB;
    iWR = r.oPersonnel.NumWR;
    iTE = r.oPersonnel.NumTE;
    iWB = r.oPersonnel.NumWB;
}

OffPersonnel SnapOffPersonnel() {
    const int iRow = OffFormationRowOf(modGlobals::g_oGameInfo->iOffForm);
    if (iRow < 0)
        return OffPersonnel{0, 0, 0, 0, 0};
    return kOffFormations[static_cast<std::size_t>(iRow)].oPersonnel;
}

std::string_view DefFormationNameView(std::int16_t iFormation) {
    if (iFormation < 1 || iFormation > 10)
        return {};
    return kDefFormations[static_cast<std::size_t>(iFormation - 1)].sName;
}

std::string GetDefFormationName(std::int16_t iFormation) { return std::string(DefFormationNameView(iFormation)); }

namespace {
// [front 1-7][formation 1-10]: 2 the front's own formation, 0 those it works against.
constexpr std::int16_t kDefFit[7][10] = {
    {2, 0, 1, 0, 0, 1, 1, 1, 1, 1}, // 4-3
    {0, 2, 1, 1, 0, 0, 1, 1, 1, 0}, // 3-4
    {1, 0, 2, 0, 0, 1, 1, 1, 1, 1}, // 4-6
    {0, 1, 1, 2, 0, 0, 1, 1, 1, 0}, // 3-3-5
    {1, 0, 1, 0, 2, 0, 1, 1, 1, 1}, // 5-2
    {1, 0, 1, 0, 0, 2, 1, 1, 1, 1}, // 4-4
    {1, 0, 1, 0, 0, 1, 1, 1, 1, 2}, // 4-2-5
};
} // namespace

// Front 7 with formation 10 reads kDefFit[6][9], its own formation, which gives 2; front 2 with
// formation 1 gives 0. Ids out of range count as neutral, 1.
std::int16_t GetDefFormationFit(std::int16_t iFront, std::int16_t iFormation) {
    if (iFront < 1 || iFront > 7 || iFormation < 1 || iFormation > 10)
        return 1;
    return kDefFit[iFront - 1][iFormation - 1];
}

// Offence and defence number their formations separately: "Goal Line" is 9 here and 3 in
// GetOffFormationId.
std::int16_t GetDefFormationId(const std::string& sName) {
    for (std::size_t i = 0; i < kDefFormations.size(); ++i)
        if (sName == kDefFormations[i].sName)
            return static_cast<std::int16_t>(i + 1);
    return 0;
}

std::string GetDefPhilosophyName(std::int16_t iDefense) {
    if (iDefense < 1 || iDefense > 7)
        return "4-3";
    return kDefFronts[static_cast<std::size_t>(iDefense - 1)];
}

void SetDefPhilosophyByName(const std::string& sTeamId, const std::string& sName) {
    auto oTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!oTeam)
        return;
    // As on offence, the default comes first: an unknown name leaves the team on front 1, the
    // "4-3" that GetDefPhilosophyName also falls back to.
    oTeam->iDefense = 1;
    for (std::size_t i = 0; i < kDefFronts.size(); ++i)
        if (sName == kDefFronts[i]) {
            oTeam->iDefense = static_cast<std::int16_t>(i + 1);
            return;
        }
}

// Fronts 1 to 6 share their number with their formation, but formation 7 is the Nickel, so front 7
// has to be sent to 10. Expects a front from 1 to 7.
std::int16_t GetBaseDefFormation(std::int16_t iDefense) { return iDefense < 7 ? iDefense : static_cast<std::int16_t>(10); }

// --- The week's saved suggestions ---

void FillSavedOffMix(const clsTeam& team, modGlobals::SavedOffMix& mix) {
    for (std::int16_t f = 1; f <= 15; ++f) {
        auto& row = mix.aiForm[static_cast<std::size_t>(f - 1)];
        // The column order, two runs and then three passes by length, is known only by position;
        // WriteSavedOffMix must read it back in the same order.
        row[0] = static_cast<std::int16_t>(team.GetInsideRun(f));
        row[1] = static_cast<std::int16_t>(team.GetOutsideRun(f));
        row[2] = static_cast<std::int16_t>(team.GetShortPass(f));
        row[3] = static_cast<std::int16_t>(team.GetMedPass(f));
        row[4] = static_cast<std::int16_t>(team.GetLongPass(f));
    }
    // Index 1 of the share getters goes with the inside run and 2 with the outside run. The inside
    // row has no WREnd share, so its fourth place is a filler 0 that is not written back.
    mix.aiInsideRun = {team.GetRBRun(1), team.GetFBRun(1), team.GetQBKeeper(1), 0};
    mix.aiOutsideRun = {team.GetRBRun(2), team.GetFBRun(2), team.GetQBKeeper(2), team.GetWREnd(2)};
    for (std::int16_t p = 1; p <= 4; ++p)
        mix.aiTarget[static_cast<std::size_t>(p - 1)] = {team.GetShortPrimary(p), team.GetMedPrimary(p),
                                                         team.GetLongPrimary(p)};
    // Marks the mix as filled. WriteSavedOffMix does not look at the mark, so checking it is up to
    // the caller.
    mix.iSaved = 1;
}

void WriteSavedOffMix(const modGlobals::SavedOffMix& mix, clsTeam& team, bool bAllShares) {
    for (std::int16_t f = 1; f <= 15; ++f) {
        const auto& row = mix.aiForm[static_cast<std::size_t>(f - 1)];
        team.SetInsideRun(f, row[0]);
        team.SetOutsideRun(f, row[1]);
        team.SetShortPass(f, row[2]);
        team.SetMedPass(f, row[3]);
        team.SetLongPass(f, row[4]);
    }
    // Without bAllShares only the formation rows are restored, and the team keeps its present
    // ball-carrier and target shares.
    if (!bAllShares)
        return;
    team.SetRBRun(1, mix.aiInsideRun[0]);
    team.SetFBRun(1, mix.aiInsideRun[1]);
    team.SetQBKeeper(1, mix.aiInsideRun[2]);
    team.SetRBRun(2, mix.aiOutsideRun[0]);
    team.SetFBRun(2, mix.aiOutsideRun[1]);
    team.SetQBKeeper(2, mix.aiOutsideRun[2]);
    team.SetWREnd(2, mix.aiOutsideRun[3]);
    for (std::int16_t p = 1; p <= 4; ++p) {
        const auto& t = mix.aiTarget[static_cast<std::size_t>(p - 1)];
        team.SetShortPrimary(p, t[0]);
        team.SetMedPrimary(p, t[1]);
        team.SetLongPrimary(p, t[2]);
    }
}

void FillSavedDefMix(const clsTeam& team, modGlobals::SavedDefMix& mix) {
    for (std::int16_t f = 1; f <= 10; ++f)
        mix.aiForm[static_cast<std::size_t>(f - 1)] = {static_cast<std::int16_t>(team.GetDefRun(f)),
                                                       static_cast<std::int16_t>(team.GetDefNorm(f)),
                                                       static_cast<std::int16_t>(team.GetDefPass(f))};
    // One row of six coverage shares for each t from 1 to 3; the order of the columns must match
    // the setters in WriteSavedDefMix.
    for (std::int16_t t = 1; t <= 3; ++t)
        mix.aiCoverage[static_cast<std::size_t>(t - 1)] = {team.GetBlitz1(t),     team.GetBlitz2(t),
                                                           team.GetBlitzMore(t),  team.GetZoneBlitz(t),
                                                           team.GetMan(t),        team.GetZone(t)};
    for (std::int16_t p = 1; p <= 8; ++p)
        mix.aiBlitzPos[static_cast<std::size_t>(p - 1)] = team.GetBlitzPos(p);
    mix.iSaved = 1;
}

// The mirror of FillSavedDefMix, column for column. The formation rows are always written; the
// coverage and blitz-position shares only with bAllShares.
void WriteSavedDefMix(const modGlobals::SavedDefMix& mix, clsTeam& team, bool bAllShares) {
    for (std::int16_t f = 1; f <= 10; ++f) {
        const auto& row = mix.aiForm[static_cast<std::size_t>(f - 1)];
        team.SetDefRun(f, row[0]);
        team.SetDefNorm(f, row[1]);
        team.SetDefPass(f, row[2]);
    }
    if (!bAllShares)
        return;
    for (std::int16_t t = 1; t <= 3; ++t) {
        const auto& c = mix.aiCoverage[static_cast<std::size_t>(t - 1)];
        team.SetBlitz1(t, c[0]);
        team.SetBlitz2(t, c[1]);
        team.SetBlitzMore(t, c[2]);
        team.SetZoneBlitz(t, c[3]);
        team.SetMan(t, c[4]);
        team.SetZone(t, c[5]);
    }
    for (std::int16_t p = 1; p <= 8; ++p)
        team.SetBlitzPos(p, mix.aiBlitzPos[static_cast<std::size_t>(p - 1)]);
}

} // namespace modFormations
