#include "playbook/modFormations.h"

#include <array>
#include <memory>
#include <stdexcept>

#include "core/modGlobals.h"

namespace modFormations {

namespace {

struct OffFormationRow {
    const char* sRecordName;
    const char* sDisplayName;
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
    DefPersonnel oPersonnel;
};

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

const OffPersonnel& OffFormationPersonnel(std::int16_t iFormation) {
    if (iFormation < 1 || iFormation > 15)
        throw std::out_of_range("no offensive formation " + std::to_string(iFormation));
    return kOffFormations[static_cast<std::size_t>(iFormation - 1)].oPersonnel;
}

const DefPersonnel& DefFormationPersonnel(std::int16_t iFormation) {
    if (iFormation < 1 || iFormation > 10)
        throw std::out_of_range("no defensive formation " + std::to_string(iFormation));
    return kDefFormations[static_cast<std::size_t>(iFormation - 1)].oPersonnel;
}

void BuildFormations() {
    BuildOffFormations();
    BuildDefFormations();
}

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

std::string GetOffFormationName(std::int16_t iFormation) {
    if (iFormation < 1 || iFormation > 15)
        return std::string();
    return kOffFormations[static_cast<std::size_t>(iFormation - 1)].sDisplayName;
}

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
    oTeam->iOffense = 5;
    for (std::size_t i = 0; i < kOffPhilosophies.size(); ++i)
        if (sName == kOffPhilosophies[i]) {
            oTeam->iOffense = static_cast<std::int16_t>(i + 1);
            return;
        }
}

std::int16_t GetFormationFit(std::int16_t iPhilosophy, std::int16_t iFormation) {
    if (iPhilosophy < 1 || iPhilosophy > 6 || iFormation < 1 || iFormation > 15)
        return 1;
    return kFit[iPhilosophy - 1][iFormation - 1];
}

void GetFormationPersonnel(std::int16_t& iRB, std::int16_t& iFB, std::int16_t& iWR, std::int16_t& iTE,
                           std::int16_t& iWB) {
    // By the record's name, so the counts follow the formation the record names.
    auto oForm = modGlobals::g_oOffForms->ItemById(modGlobals::g_oGameInfo->iOffForm);
    if (!oForm)
        return;
    const std::string sName = oForm->GetName();
    for (const OffFormationRow& r : kOffFormations)
        if (sName == r.sRecordName) {
            iRB = r.oPersonnel.NumRB;
            iFB = r.oPersonnel.NumFB;
            iWR = r.oPersonnel.NumWR;
            iTE = r.oPersonnel.NumTE;
            iWB = r.oPersonnel.NumWB;
            return;
        }
}

std::string GetDefFormationName(std::int16_t iFormation) {
    if (iFormation < 1 || iFormation > 10)
        return std::string();
    return kDefFormations[static_cast<std::size_t>(iFormation - 1)].sName;
}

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
    oTeam->iDefense = 1;
    for (std::size_t i = 0; i < kDefFronts.size(); ++i)
        if (sName == kDefFronts[i]) {
            oTeam->iDefense = static_cast<std::int16_t>(i + 1);
            return;
        }
}

std::int16_t GetBaseDefFormation(std::int16_t iDefense) { return iDefense < 7 ? iDefense : static_cast<std::int16_t>(10); }

} // namespace modFormations
