#include "league/clsCoachEditModel.h"

#include "common/modGlobalFunctions.h"
#include "core/clsCoach.h"
#include "core/modGlobals.h"
#include "league/modEditorBoxes.h"
#include "platform/Numbers.h"
#include "playbook/modFormations.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace {

using CoachMember = std::int16_t clsCoach::*;
constexpr std::size_t kRows = clsCoachEditModel::kRows;

// What the panel shows of each role: the role's name, the preference list's
// caption (none for special teams), the gameplan row and the scouting and
// development rows 1 to 4 (a row without caption is hidden and never read).
struct Role {
    const char* sRole;
    const char* sPrefCaption;
    const char* sGameplanCaption;
    CoachMember gameplan;
    std::array<const char*, kRows + 1> asScoutCaption;
    std::array<CoachMember, kRows + 1> scouts;
    std::array<const char*, kRows + 1> asDevCaption;
    std::array<CoachMember, kRows + 1> devs;
};
using C = clsCoach;
const Role kOffense = {"Off Coordinator",
                       "Pref Offense",
                       "Off Gameplan",
                       &C::OffGameplan,
                       {"", "Scout QB", "Scout RB", "Scout WR", "Scout OL"},
                       {nullptr, &C::ScoutQB, &C::ScoutRB, &C::ScoutWR, &C::ScoutOL},
                       {"", "Develop QB", "Develop RB", "Develop WR", "Develop OL"},
                       {nullptr, &C::DevQB, &C::DevRB, &C::DevWR, &C::DevOL}};
const Role kDefense = {"Def Coordinator",
                       "Pref Defense",
                       "Def Gameplan",
                       &C::DefGameplan,
                       {"", "Scout DL", "Scout LB", "Scout DB", ""},
                       {nullptr, &C::ScoutDL, &C::ScoutLB, &C::ScoutDB, nullptr},
                       {"", "Develop DL", "Develop LB", "Develop DB", ""},
                       {nullptr, &C::DevDL, &C::DevLB, &C::DevDB, nullptr}};
const Role kSpecialTeams = {"ST Coordinator",
                            "",
                            "ST Gameplan",
                            &C::STGameplan,
                            {"", "Scout ST", "", "", ""},
                            {nullptr, &C::ScoutST, nullptr, nullptr, nullptr},
                            {"", "Develop ST", "", "", ""},
                            {nullptr, &C::DevST, nullptr, nullptr, nullptr}};

const Role& RoleOf(const clsCoach& c) { return c.iJob == 1 ? kOffense : c.iJob == 2 ? kDefense : kSpecialTeams; }

std::vector<std::string> SortedNames(std::int16_t iCount, std::string (*fnName)(std::int16_t)) {
    std::vector<std::string> v;
    for (std::int16_t i = 1; i <= iCount; ++i) v.push_back(fnName(i));
    std::sort(v.begin(), v.end());
    return v;
}

struct NotReady {
    NotReady() { modGlobals::g_iReady = 0; }
    ~NotReady() { modGlobals::g_iReady = 1; }
};

} // namespace

std::vector<std::string> clsCoachEditModel::OffenseItems() { return SortedNames(6, modFormations::GetOffPhilosophyName); }
std::vector<std::string> clsCoachEditModel::DefenseItems() { return SortedNames(7, modFormations::GetDefPhilosophyName); }

void clsCoachEditModel::CheckScoutRating(std::int16_t& iCurrent, const std::string& sValue) {
    if (sValue.size() != 1 || sValue[0] < '1' || sValue[0] > '5') iCurrent = 0;
}

bool clsCoachEditModel::LoadSelectedCoach(std::int32_t lCoachId) {
    const auto pCoach = lCoachId == 0 ? nullptr : modGlobals::g_oCoaches->ItemById(lCoachId);
    if (!pCoach) return false;
    const clsCoach& c = *pCoach;
    NotReady busy;
    Fields& f = m_fields;
    f.iAlmaMater = -1;
    for (std::size_t k = 0; k < m_aAlmaMaters.size(); ++k)
        if (m_aAlmaMaters[k].iTeamId == c.iCollege) f.iAlmaMater = static_cast<int>(k);
    f.sFirstName = c.GetFirstName();
    f.sLastName = c.GetLastName();
    f.sAge = std::to_string(modGlobals::g_oConfig->iYear - c.iBirthYear);
    f.sExperience = std::to_string(c.iExperience);
    f.sPrestige = platform::FormatNumber(c.dPrestige);
    f.sSalary = std::to_string(c.Salary);
    f.sMotivation = std::to_string(c.Motivation);

    const Role& role = RoleOf(c);
    f.sRole = role.sRole;
    f.sPrefCaption = role.sPrefCaption;
    if (c.iJob == 1) {
        f.asPrefItems = OffenseItems();
        f.sPref = modFormations::GetOffPhilosophyName(c.PrefOffense);
    } else if (c.iJob == 2) {
        f.asPrefItems = DefenseItems();
        f.sPref = modFormations::GetDefPhilosophyName(c.PrefDefense);
    } else {
        f.asPrefItems.clear();
        f.sPref.clear();
    }
    f.sGameplanCaption = role.sGameplanCaption;
    f.sGameplan = std::to_string(c.*role.gameplan);
    for (std::size_t r = 1; r <= kRows; ++r) {
        f.asScoutCaption[r] = role.asScoutCaption[r];
        if (role.scouts[r]) f.asScout[r] = std::to_string(c.*role.scouts[r]);
        f.asDevCaption[r] = role.asDevCaption[r];
        if (role.devs[r]) f.asDev[r] = std::to_string(c.*role.devs[r]);
    }
    m_shown = f;
    return true;
}

std::int16_t clsCoachEditModel::AuditCoachRatings() const {
    std::int16_t iPass = 1;
    modEditorBoxes::CheckRating(iPass, m_fields.sPrestige);
    modEditorBoxes::CheckRating(iPass, m_fields.sGameplan);
    modEditorBoxes::CheckRating(iPass, m_fields.sMotivation);
    for (std::size_t r = 1; r <= kRows; ++r)
        if (!m_fields.asScoutCaption[r].empty()) CheckScoutRating(iPass, m_fields.asScout[r]);
    for (std::size_t r = 1; r <= kRows; ++r)
        if (!m_fields.asDevCaption[r].empty()) modEditorBoxes::CheckRating(iPass, m_fields.asDev[r]);
    return iPass;
}

bool clsCoachEditModel::SaveCoachChanges(std::int32_t lCoachId) {
    const auto pCoach = lCoachId == 0 ? nullptr : modGlobals::g_oCoaches->ItemById(lCoachId);
    if (!pCoach) return false;
    const Fields& f = m_fields;
    if (AuditCoachRatings() == 0) {
        modGlobalFunctions::ShowMessage(kRatingsMessage);
        return false;
    }
    const auto dSalary = modGlobalFunctions::ParseTypedNumber(f.sSalary);
    if (!dSalary) {
        modGlobalFunctions::ShowMessage(kSalaryNumberMessage);
        return false;
    }
    const auto lSalary = modEditorBoxes::WholeNumber32(f.sSalary);
    if (*dSalary >= 1000000 || !lSalary || *lSalary >= 1000000) {
        modGlobalFunctions::ShowMessage(kSalaryHighMessage);
        return false;
    }
    if (*lSalary < 0) {
        modGlobalFunctions::ShowMessage(kSalaryNegativeMessage);
        return false;
    }
    // Experience is stored as its whole number; one its field cannot hold, or
    // a negative one, is refused.
    const auto iExperience = modEditorBoxes::WholeNumber(f.sExperience);
    if (!iExperience || *iExperience < 0) {
        modGlobalFunctions::ShowMessage(kExperienceMessage);
        return false;
    }

    // An age box left as it was, or holding no number, keeps the birth year;
    // a typed age gives the birth year back as the league year minus it, and
    // is refused only when it is negative or the age the game works out from
    // the birth year could not be held in a later season: each year's age is
    // a 16-bit number, so the birth year may not lie before year 0.
    std::optional<std::int16_t> iBirthYear;
    if (f.sAge != m_shown.sAge && modGlobalFunctions::ParseTypedNumber(f.sAge)) {
        const auto iAge = modEditorBoxes::WholeNumber(f.sAge);
        const int iBirth = iAge ? modGlobals::g_oConfig->iYear - *iAge : 0;
        if (!iAge || *iAge < 0 || iBirth < 0) {
            modGlobalFunctions::ShowMessage(kAgeMessage);
            return false;
        }
        iBirthYear = static_cast<std::int16_t>(iBirth);
    }

    // The names come before any change. A typed name joins the pools that name
    // new recruits, so one the save file could not keep in their texts is
    // refused as the player editor refuses it; one that cannot be stored
    // leaves the coach as he was, and the error says which.
    const auto typed = [](const std::string& sBox, const std::string& sShown) {
        return sBox != sShown ? std::optional<std::string>(sBox) : std::nullopt;
    };
    const std::optional<std::string> sFirst = typed(f.sFirstName, m_shown.sFirstName);
    const std::optional<std::string> sLast = typed(f.sLastName, m_shown.sLastName);
    if (const std::string sRefusal = modEditorBoxes::TypedNameRefusal(sFirst, sLast); !sRefusal.empty()) {
        modGlobalFunctions::ShowMessage(sRefusal);
        return false;
    }
    const modEditorBoxes::NameIds names = modEditorBoxes::TypedNameIds(sFirst, sLast);

    NotReady busy;
    clsCoach& c = *pCoach;
    if (f.iAlmaMater >= 0 && f.iAlmaMater < static_cast<int>(m_aAlmaMaters.size()))
        c.iCollege = m_aAlmaMaters[static_cast<std::size_t>(f.iAlmaMater)].iTeamId;
    if (names.lFirst) c.lFirstName = *names.lFirst;
    if (names.lLast) c.lLastName = *names.lLast;
    if (iBirthYear) c.iBirthYear = *iBirthYear;
    c.iExperience = *iExperience;
    // The audit passes a prestige that rounds into 1 to 100 ("100.4", "0.6");
    // what is stored stays inside that range.
    if (f.sPrestige != m_shown.sPrestige)
        c.dPrestige = std::clamp(*modGlobalFunctions::ParseTypedNumber(f.sPrestige), 1.0, 100.0);
    c.Salary = *lSalary;
    c.Motivation = *modEditorBoxes::WholeNumber(f.sMotivation);

    const Role& role = RoleOf(c);
    c.*role.gameplan = *modEditorBoxes::WholeNumber(f.sGameplan);
    for (std::size_t r = 1; r <= kRows; ++r) {
        if (role.scouts[r]) c.*role.scouts[r] = *modEditorBoxes::WholeNumber(f.asScout[r]);
        if (role.devs[r]) c.*role.devs[r] = *modEditorBoxes::WholeNumber(f.asDev[r]);
    }
    if (f.sPref != m_shown.sPref) {
        if (c.iJob == 1) c.SetCoachOffense(f.sPref);
        if (c.iJob == 2) c.SetCoachDefense(f.sPref);
    }
    return true;
}
