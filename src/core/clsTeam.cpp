/*
 * Answers questions about one team: which play to call, how well its staff scouts and develops,
 * what its roster adds up to and what its history shows. A play call settles the play type first,
 * then rolls a formation from the team's own mixes and asks the game plan or the head coach's
 * playbook for a play that fits. Roster figures walk the team's entries and look each player up in
 * the global list. Coordinator grades first map a position to a coach and a grade field. The
 * global lists, the game plans and the statistics database must be in place before these calls.
 */
#include "core/clsTeam.h"

#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

std::string RecordText(int iWins, int iLosses) { return std::to_string(iWins) + "-" + std::to_string(iLosses); }

// The walk of every formation chooser: a roll of 1 to 100 against the running
// total of the mix; when the mix totals less than the roll, the first formation
// with a share among formations 1 to iLastFallback; 0 when there is none.
template <std::size_t N>
std::int16_t ChooseFormation(const std::array<std::int16_t, N>& aiMix, std::size_t iLastFallback = N - 1) {
    const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
    std::int32_t lTotal = 0;
    // Starts at 1 because 0 is the answer for no formation. With shares 30, 50 and 20 a roll of 30
    // gives formation 1, 31 to 80 give formation 2 and 81 to 100 give formation 3. As the roll is
    // at least 1, a formation with share 0 is never picked.
    for (std::size_t i = 1; i < N; ++i) {
        lTotal += aiMix[i];
        if (lTotal >= lRoll)
            return static_cast<std::int16_t>(i);
    }
    // With shares of 20 and 30 only, rolls 51 to 100 end up here and give formation 1.
    for (std::size_t i = 1; i <= iLastFallback && i < N; ++i)
        if (aiMix[i] > 0)
            return static_cast<std::int16_t>(i);
    return 0;
}

std::shared_ptr<clsCoach> CoachById(std::int32_t lId) { return modGlobals::g_oCoaches->ItemById(lId); }

// The head coach's offensive playbook for play type 1 to 5; none for another
// type or when the coach or his full playbook is missing.
std::shared_ptr<ClsOffPlaybook> CoachOffPlaybook(std::int32_t lCoach, std::int16_t iType) {
    const auto pCoach = CoachById(lCoach);
    if (!pCoach)
        return nullptr;
    // The coach only names his playbook by id, so a second look-up is needed, and it can fail even
    // when the coach exists.
    const auto pFull = modGlobals::g_oOffPlaybooks->ItemById(pCoach->iOffPlayBook);
    if (!pFull)
        return nullptr;
    switch (iType) {
    case 1: return pFull->IRPlaybook();
    case 2: return pFull->ORPlaybook();
    case 3: return pFull->SPPlaybook();
    case 4: return pFull->MPPlaybook();
    case 5: return pFull->LPPlaybook();
    default: return nullptr;
    }
}

// The head coach's defensive playbook for focus 1 (run), 2 (normal) or 3 (pass), the same
// numbering as in DefFormFor, so that formation and playbook agree. Null for another focus or when
// the coach or his full playbook is missing.
std::shared_ptr<clsDefPlaybook> CoachDefPlaybook(std::int32_t lCoach, std::int16_t iFocus) {
    const auto pCoach = CoachById(lCoach);
    if (!pCoach)
        return nullptr;
    const auto pFull = modGlobals::g_oDefPlaybooks->ItemById(pCoach->iDefPlayBook);
    if (!pFull)
        return nullptr;
    switch (iFocus) {
    case 1: return pFull->RunPlaybook();
    case 2: return pFull->NormalPlaybook();
    case 3: return pFull->PassPlaybook();
    default: return nullptr;
    }
}

// None marks a position that no coordinator answers for; the grade getters return 0 for it before
// looking up a coach.
enum class Side { Off, Def, ST, None };

// Which coordinator answers for a position, and which of his grades.
struct CoordinatorGrade {
    Side side = Side::None;
    // Pointers to members, so that the same entry can be applied to whichever coach holds the
    // post. They stay null when side is None and must not be followed then.
    std::int16_t clsCoach::*pScout = nullptr;
    std::int16_t clsCoach::*pDev = nullptr;
};

// Codes must match exactly, including case. The flag changes only the edges: with true, "DL",
// "LS", "KR" and "PR" are known and "ST" is not; with false it is the other way round. A code that
// matches nothing gives Side::None.
CoordinatorGrade GradeFor(const std::string& sPos, bool bScoutTeamList) {
    // Held as views, so that a code of another length is passed over on its
    // length: the ratings of every player shown or scouted come through here.
    auto is = [&](std::initializer_list<std::string_view> names) {
        return std::any_of(names.begin(), names.end(), [&](std::string_view s) { return std::string_view(sPos) == s; });
    };
    if (is({"QB"}))
        return {Side::Off, &clsCoach::ScoutQB, &clsCoach::DevQB};
    if (is({"RB", "FB"}))
        return {Side::Off, &clsCoach::ScoutRB, &clsCoach::DevRB};
    if (is({"WR", "TE"}))
        return {Side::Off, &clsCoach::ScoutWR, &clsCoach::DevWR};
    if (is({"OT", "OG", "C"}))
        return {Side::Off, &clsCoach::ScoutOL, &clsCoach::DevOL};
    if (is({"DE", "DT"}) || (bScoutTeamList && is({"DL"})))
        return {Side::Def, &clsCoach::ScoutDL, &clsCoach::DevDL};
    if (is({"ILB", "OLB"}))
        return {Side::Def, &clsCoach::ScoutLB, &clsCoach::DevLB};
    if (is({"CB", "FS", "SS"}))
        return {Side::Def, &clsCoach::ScoutDB, &clsCoach::DevDB};
    if (is({"P", "K"}) || (bScoutTeamList ? is({"LS", "KR", "PR"}) : is({"ST"})))
        return {Side::ST, &clsCoach::ScoutST, &clsCoach::DevST};
    return {};
}

} // namespace

void clsTeam::ThrowIndex(long long lIndex) { throw std::out_of_range("team table index " + std::to_string(lIndex)); }

// Calls fn for each roster entry whose id is found in the global player list and skips the rest,
// so totals built on it can be lower than GetTotalPlayers, which counts entries. The template is
// defined here and so serves this source file only.
template <class Fn>
void clsTeam::ForEachRosterPlayer(Fn&& fn) const {
    for (const auto& pEntry : *RosterPlayer())
        if (const auto pPlayer = modGlobals::g_oPlayers->ItemById(pEntry->lId))
            fn(*pPlayer);
}

// --- Play choice ---

std::int16_t clsTeam::ChooseInsideRunForm() const { return ChooseFormation(m_aiInsideRun); }
std::int16_t clsTeam::ChooseOutsideRunForm() const { return ChooseFormation(m_aiOutsideRun); }
std::int16_t clsTeam::ChooseShortPassForm() const { return ChooseFormation(m_aiShortPass); }
std::int16_t clsTeam::ChooseMedPassForm() const { return ChooseFormation(m_aiMedPass); }
std::int16_t clsTeam::ChooseLongPassForm() const { return ChooseFormation(m_aiLongPass); }
std::int16_t clsTeam::ChooseDefRunForm() const { return ChooseFormation(m_aiDefRun); }
std::int16_t clsTeam::ChooseDefNormForm() const { return ChooseFormation(m_aiDefNorm); }
// A pass-defence mix that falls short of the roll looks for a share among the
// first six formations only; past them it gives no formation, and the defence
// then calls a nickel or dime play of its playbook.
std::int16_t clsTeam::ChooseDefPassForm() const { return ChooseFormation(m_aiDefPass, 6); }

namespace {
// Uses the same type numbers 1 to 5 as CoachOffPlaybook; the two switches must stay in step, or an
// audible would look for a run formation in a pass playbook.
std::int16_t OffFormFor(const clsTeam& team, std::int16_t iType) {
    switch (iType) {
    case 1: return team.ChooseInsideRunForm();
    case 2: return team.ChooseOutsideRunForm();
    case 3: return team.ChooseShortPassForm();
    case 4: return team.ChooseMedPassForm();
    case 5: return team.ChooseLongPassForm();
    default: return 0;
    }
}

std::int16_t DefFormFor(const clsTeam& team, std::int16_t iFocus) {
    switch (iFocus) {
    case 1: return team.ChooseDefRunForm();
    case 2: return team.ChooseDefNormForm();
    case 3: return team.ChooseDefPassForm();
    default: return 0;
    }
}

// Each try rolls a new formation, so one without a suitable play does not end the search; the
// limit ends it when no formation yields a play.
constexpr int kPlayTries = 20;
} // namespace

std::int16_t clsTeam::ChooseOffPlay(std::int16_t iDown, std::int16_t iDistance, std::int16_t iField, std::int16_t iScore,
                                    std::int16_t iTime) const {
    // The plans are held per team, so Id selects the team's list and iOffGameplan the plan within
    // it.
    const clsOffGamePlan* pPlan = modGlobals::g_aoOffGameplans[Id].Lookup(iOffGameplan);
    if (!pPlan)
        return 0;
    // Drawn once, outside the loop: the retries change the formation but never the type of play
    // decided for this situation.
    const std::int16_t iType = pPlan->ChooseOffType(iDown, iDistance, iField, iScore, iTime);
    std::int16_t iPlay = 0;
    for (int iTry = 0; iTry < kPlayTries && iPlay == 0; ++iTry) {
        const std::int16_t iForm = OffFormFor(*this, iType);
        iPlay = pPlan->ChooseOffPlay(iDown, iDistance, iField, iScore, iTime, HeadCoach, iForm, iType, Id, iUseOffPlaybook);
    }
    // Still 0 when all twenty tries found nothing, the same answer as for a missing plan.
    return iPlay;
}

std::int16_t clsTeam::ChooseDefPlay(std::int16_t iDown, std::int16_t iDistance, std::int16_t iField, std::int16_t iScore,
                                    std::int16_t iTime) const {
    const clsDefGameplan* pPlan = modGlobals::g_aoDefGameplans[Id].Lookup(iDefGameplan);
    if (!pPlan)
        return 0;
    // Down, distance, field, score and time matter only here. The play itself is then chosen from
    // focus and formation, unlike on offence, where the plan gets the situation again.
    const std::int16_t iFocus = pPlan->ChooseDefType(iDown, iDistance, iField, iScore, iTime);
    std::int16_t iPlay = 0;
    for (int iTry = 0; iTry < kPlayTries && iPlay == 0; ++iTry) {
        const std::int16_t iForm = DefFormFor(*this, iFocus);
        iPlay = pPlan->ChooseDefPlay(HeadCoach, iForm, iFocus, iUseDefPlaybook);
    }
    return iPlay;
}

// For a caller that has already settled the formation: nothing is rolled here, and a 0 from the
// plan is passed on without another try.
std::int16_t clsTeam::ChooseDefFormPlay(std::int16_t iFormation, std::int16_t iType) const {
    const auto pPlan = modGlobals::g_aoDefGameplans[Id].ItemById(iDefGameplan);
    if (!pPlan)
        return 0;
    return pPlan->ChooseDefPlay(HeadCoach, iFormation, iType, iUseDefPlaybook);
}

std::int16_t clsTeam::ChooseOffAudible(std::int16_t iType, std::int16_t iOffForm) const {
    const auto pPlaybook = CoachOffPlaybook(HeadCoach, iType);
    if (!pPlaybook)
        return 0;
    // Only a team set to use its playbook, with no formation demanded by the caller, may take a
    // play from the whole playbook. A 0 from that choice falls through to the choice by formation.
    if (iUseOffPlaybook == 1 && iOffForm == 0) {
        if (const std::int16_t iPlay = pPlaybook->SelectPlay(); iPlay != 0)
            return iPlay;
    }
    // An iOffForm of 0 means that the caller leaves the formation open, so it is rolled from the
    // team's mix for this type.
    const std::int16_t iForm = iOffForm == 0 ? OffFormFor(*this, iType) : iOffForm;
    return pPlaybook->SelectFormationPlay(iForm);
}

// Takes a focus of 1 to 3 as iType; another value finds no playbook and gives 0. There is a single
// attempt, without the retries of ChooseDefPlay.
std::int16_t clsTeam::ChooseDefAudible(std::int16_t iType) const {
    const auto pPlaybook = CoachDefPlaybook(HeadCoach, iType);
    if (!pPlaybook)
        return 0;
    if (iUseDefPlaybook == 1) {
        if (const std::int16_t iPlay = pPlaybook->SelectPlay(); iPlay != 0)
            return iPlay;
    }
    return pPlaybook->SelectFormationPlay(DefFormFor(*this, iType));
}

// --- Uniform numbers ---

void clsTeam::RefreshNumbers() {
    // Takes the id of every entry, even one whose player is not in the global list.
    std::vector<std::int32_t> alRosterIds;
    for (const auto& pEntry : *RosterPlayer())
        alRosterIds.push_back(pEntry->lId);
    m_oUniforms.RefreshNumbers(alRosterIds, *modGlobals::g_oPlayers);
}

// --- Scholarships ---

std::int16_t clsTeam::GetTotalScholarships() const {
    long long llTotal = 0;
    ForEachRosterPlayer([&](const clsPlayer& player) { llTotal += player.iScholarship; });
    return platform::NarrowToInt16(llTotal);
}

// What remains of 66 after the scholarships on the roster and the open offers. Each offer above 0
// counts as one, whatever its value. With 50 on the roster and 10 offers, 6 remain; with 60 and 10
// the result is -4, so callers must expect negative numbers.
std::int16_t clsTeam::GetRecruitScholarships() const {
    long long llOffers = 0;
    for (const auto& pDecision : m_oDecisions)
        if (pDecision->iOffer > 0)
            ++llOffers;
    return platform::NarrowToInt16(66 - GetTotalScholarships() - llOffers);
}

// --- Database look-ups ---

std::string clsTeam::GetDivision() const {
    const auto row = modDatabase::g_dbStats.QueryRow("Select Name from Division where Id = ?", {iDivision});
    if (!row)
        return std::string();
    const std::string s = (*row)["Name"].AsText();
    const auto first = s.find_first_not_of(' ');
    // Cuts the blanks at both ends: " East " has its first letter at 1 and its last at 4, so four
    // characters are taken from 1. A name of blanks only must be caught first, because substr
    // throws when given npos as its start.
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Packs three colour parts into one number with red in the lowest byte, the layout of a Windows
// COLORREF. The parts are read by column position, so sSql must select red, green and blue in that
// order and take the team id as its one parameter. Parts 255, 128 and 0 give 255 + 128 * 256 =
// 33023. A team without a row gets 0, which is black.
std::int32_t clsTeam::ColorOf(const char* sSql) const {
    const auto row = modDatabase::g_dbStats.QueryRow(sSql, {Id});
    if (!row)
        return 0;
    std::int32_t lColor = 0;
    std::int32_t lFactor = 1;
    for (std::size_t i = 0; i < 3; ++i, lFactor *= 256) {
        const std::int16_t iPart = platform::NarrowToInt16((*row)[i].AsLong());
        // Without the clamp a part above 255 would spill into the next colour's byte, and a
        // negative one would borrow from it.
        lColor += std::clamp<std::int32_t>(iPart, 0, 255) * lFactor;
    }
    return lColor;
}

std::int32_t clsTeam::GetPrimaryColor() const { return ColorOf("Select PrimR, PrimG, PrimB from Teams where Id = ?"); }
std::int32_t clsTeam::GetSecondaryColor() const { return ColorOf("Select SecR, SecG, SecB from Teams where Id = ?"); }
std::int32_t clsTeam::GetShadeColor() const { return ColorOf("Select PShadeR, PShadeG, PShadeB from Teams where Id = ?"); }
std::int32_t clsTeam::GetTextColor() const { return ColorOf("Select TextR, TextG, TextB from Teams where Id = ?"); }

std::string clsTeam::GetStadiumName() const {
    const auto row = modDatabase::g_dbStats.QueryRow("Select StadiumName from teams where Id = ?", {Id});
    return row ? (*row)["StadiumName"].AsText() : std::string();
}

std::string clsTeam::GetMorale() const {
    // The limits are exclusive and tested from the top down: exactly 4.2 is "High", and 2.4 or
    // less is "Mutiny".
    if (dMorale > 4.2) return "Very High";
    if (dMorale > 3.8) return "High";
    if (dMorale > 3.3) return "Content";
    if (dMorale > 2.9) return "Low";
    if (dMorale > 2.4) return "Very Low";
    return "Mutiny";
}

// --- Staff and scouting grades ---

std::int16_t clsTeam::GetScoutRating(std::int32_t lSalary) {
    // Higher pay gives a lower number, with 1 at the top. The tests run from the highest limit
    // down and the first match wins, so 74999 gives 3.
    if (lSalary >= 85000) return 1;
    if (lSalary >= 75000) return 2;
    if (lSalary >= 60000) return 3;
    if (lSalary >= 45000) return 4;
    return 5;
}

std::int16_t clsTeam::GetCollegeScoutRating(std::int32_t lSalary) {
    // The same grades for less money: 75000 earns a 1 here but a 2 in GetScoutRating.
    if (lSalary >= 75000) return 1;
    if (lSalary >= 60000) return 2;
    if (lSalary >= 45000) return 3;
    if (lSalary >= 30000) return 4;
    return 5;
}

std::int16_t clsTeam::StaffGrade(std::int32_t lBudget) {
    // The steepest of the three scales: 85000 gives a 2 here and a 1 in GetScoutRating.
    if (lBudget >= 100000) return 1;
    if (lBudget >= 85000) return 2;
    if (lBudget >= 70000) return 3;
    if (lBudget >= 55000) return 4;
    return 5;
}

std::int16_t clsTeam::GetRecruitScout(std::int16_t iPos, std::int16_t iRegion) const {
    // The group for every position not listed below, such as 16 or an unknown 0.
    std::int16_t iGroup = 8;
    switch (iPos) {
    case 1: iGroup = 1; break;
    case 2: case 3: iGroup = 2; break;
    case 4: case 5: iGroup = 3; break;
    case 6: case 7: case 8: iGroup = 4; break;
    case 9: case 10: iGroup = 5; break;
    case 11: case 12: iGroup = 6; break;
    case 13: case 14: case 15: iGroup = 7; break;
    default: break;
    }
    // Position group, region and bonus are pooled before grading: 40000 + 25000 + 5000 = 70000
    // gives a 3. The sum is taken in 64 bits and clamped before the cast, so that a huge total
    // cannot wrap into a low or negative salary.
    const long long llSum = static_cast<long long>(GetScoutRecruitSalary(iGroup)) + GetScoutRegionSalary(iRegion) + GetServBonus(iRegion);
    return GetScoutRating(static_cast<std::int32_t>(std::clamp<long long>(llSum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

std::int16_t clsTeam::GetCollegeScout(const std::string& sPos) const {
    static const char* const kOffence[] = {"QB", "RB", "FB", "WR", "TE", "OT", "OG", "C"};
    const bool bOffence = std::any_of(std::begin(kOffence), std::end(kOffence), [&](const char* s) { return sPos == s; });
    // There are just two college budgets: 1 for the offensive positions above and 2 for everything
    // else, which includes kickers and unknown codes.
    return GetCollegeScoutRating(GetScoutCollegeSalary(bOffence ? 1 : 2));
}

namespace {
// Null for a vacant post as well as for Side::None, so callers need one test for both.
std::shared_ptr<clsCoach> Coordinator(const clsTeam& team, Side side) {
    switch (side) {
    case Side::Off: return CoachById(team.OffCoord);
    case Side::Def: return CoachById(team.DefCoord);
    case Side::ST: return CoachById(team.STCoach);
    default: return nullptr;
    }
}
} // namespace

namespace {
// A coordinator's scouting grade, 4 when it cannot be read: a vacant post, or a
// coach who has no grade from 1 to 5 (one made without his ratings). Every
// screen reads ratings at this grade, and a grade outside 1 to 5 would read
// them all as 0.
std::int16_t ScoutGrade(const clsTeam& team, const CoordinatorGrade& grade) {
    const auto pCoach = Coordinator(team, grade.side);
    // A missing coach becomes grade 0, so that the range test below turns both cases into 4.
    const std::int16_t iGrade = pCoach ? (*pCoach).*grade.pScout : std::int16_t{0};
    return iGrade >= 1 && iGrade <= 5 ? iGrade : std::int16_t{4};
}
} // namespace

// Gives 0 only for a position without a coordinator; otherwise the result is from 1 to 5.
std::int16_t clsTeam::GetTeamScout(const std::string& sPos) const {
    const CoordinatorGrade grade = GradeFor(sPos, false);
    if (grade.side == Side::None)
        return 0;
    return ScoutGrade(*this, grade);
}

// A vacant post scouts like its twin GetTeamScout: grade 4.
std::int16_t clsTeam::GetScoutTeam(const std::string& sPos) const {
    // The flag makes "DL", "LS", "KR" and "PR" count here, while "ST" gives 0.
    const CoordinatorGrade grade = GradeFor(sPos, true);
    if (grade.side == Side::None)
        return 0;
    return ScoutGrade(*this, grade);
}

std::int16_t clsTeam::GetTeamDev(const std::string& sPos) const {
    const CoordinatorGrade grade = GradeFor(sPos, false);
    if (grade.side == Side::None)
        return 0;
    const auto pCoach = Coordinator(*this, grade.side);
    // Unlike the scouting grades, a vacant post gives 0 here rather than 4, and the coach's value
    // is passed on without a range check.
    return pCoach ? (*pCoach).*grade.pDev : std::int16_t{0};
}

// Six grades stored at the ends of two tables: 1 to 3 read m_adTop at 18 to 20, and 4 to 6 read
// m_adMin at 18 to 20. SetGrades must use the same offsets.
double clsTeam::GetGrades(std::int16_t i) const {
    if (i >= 1 && i <= 3)
        return m_adTop[static_cast<std::size_t>(17 + i)];
    if (i >= 4 && i <= 6)
        return m_adMin[static_cast<std::size_t>(14 + i)];
    return 0;
}

// An index outside 1 to 6 is ignored without an error, matching the 0 that GetGrades returns for
// it.
void clsTeam::SetGrades(std::int16_t i, double dScore) {
    if (i >= 1 && i <= 3)
        m_adTop[static_cast<std::size_t>(17 + i)] = dScore;
    else if (i >= 4 && i <= 6)
        m_adMin[static_cast<std::size_t>(14 + i)] = dScore;
}

// The first slot whose running total of shares is above the roll sends the
// blitz; a roll at or past the total sends nobody, and the one-man blitz
// choice then takes any one-man blitz of the formation.
std::int16_t clsTeam::GetBlitzPlayer() const {
    const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
    std::int32_t lSum = 0;
    for (std::size_t i = 1; i <= 8; ++i) {
        lSum += m_aiBlitzPos[i];
        if (lRoll < lSum)
            return static_cast<std::int16_t>(i);
    }
    return 0;
}

// --- Roster, season and history ---

std::string clsTeam::GetTurnoverMargin() const {
    const auto pOwn = TeamStats();
    const auto pOpp = OppTeamStats();
    // The opponents' giveaways minus the team's own: 10 + 5 against 8 + 4 gives "+3".
    const std::int16_t iMargin = platform::NarrowToInt16((pOpp->TotalHadIntercepted + pOpp->TotalFumblesLost) -
                                                         (pOwn->TotalHadIntercepted + pOwn->TotalFumblesLost));
    // Zero counts as positive and reads "+0"; a negative number brings its own sign.
    return iMargin >= 0 ? '+' + std::to_string(iMargin) : std::to_string(iMargin);
}

// Counts entries with a positive id without looking the players up, so an id missing from the
// global list still counts.
std::int16_t clsTeam::GetTotalPlayers() const {
    int iCount = 0;
    for (const auto& pEntry : *RosterPlayer())
        if (pEntry->lId > 0)
            ++iCount;
    return platform::NarrowToInt16(iCount);
}

std::int16_t clsTeam::GetRedshirts() const {
    int iCount = 0;
    ForEachRosterPlayer([&](const clsPlayer& player) { iCount += player.iRedshirt == 1; });
    return platform::NarrowToInt16(iCount);
}

std::int16_t clsTeam::GetPlayerCount(std::int16_t iYear) const {
    int iCount = 0;
    ForEachRosterPlayer([&](const clsPlayer& player) { iCount += player.iYear == iYear; });
    return platform::NarrowToInt16(iCount);
}

std::int16_t clsTeam::GetPosCount(std::int16_t iPos) const {
    int iCount = 0;
    ForEachRosterPlayer([&](const clsPlayer& player) { iCount += player.pos == iPos; });
    return platform::NarrowToInt16(iCount);
}

double clsTeam::GetWinPercent() const {
    const auto pStanding = TeamStanding();
    const double dWins = pStanding->TotalWins;
    const double dGames = dWins + pStanding->TotalLosses;
    // A fraction rather than a percentage: 9 wins and 3 losses give 0.75. Without a game played
    // the result is 0, which avoids dividing by zero.
    return dGames > 0 ? dWins / dGames : 0.0;
}

std::string clsTeam::GetRecruitClassGrade() const {
    // Matches exact values in steps of five, not ranges; a value that is not listed, such as 30,
    // gives "F".
    switch (iRecruitClass) {
    case 100: return "A+";
    case 95:
    case 90: return "A";
    case 85: return "A-";
    case 80: return "B+";
    case 75: return "B";
    case 70: return "B-";
    case 65:
    case 60: return "C+";
    case 55: return "C";
    case 50: return "C-";
    case 45: return "D+";
    case 40: return "D";
    case 35: return "D-";
    default: return "F";
    }
}

double clsTeam::GetAverageAge() const {
    double dTotal = 0;
    int iPlayers = 0;
    ForEachRosterPlayer([&](const clsPlayer& player) {
        dTotal += player.GetAge();
        ++iPlayers;
    });
    // Divides by the players actually found, not by the roster entries, so entries without a
    // player do not pull the average down.
    return iPlayers > 0 ? dTotal / iPlayers : 0.0;
}

double clsTeam::GetCapacity() const {
    // Average attendance per home game as a percentage of the seats: 480000 over 6 games with
    // 100000 seats gives 80. The cast keeps the divisions from dropping fractions, and the test
    // keeps both divisors above zero.
    if (iHomeGames > 0 && lCapacity > 0)
        return static_cast<double>(lAttendance) / iHomeGames / lCapacity * 100.0;
    return 0;
}

std::int32_t clsTeam::GetStaffSalary() const {
    long long llTotal = 0;
    // The salary tables are counted from 1; slot 0 is not part of the total.
    for (std::size_t i = 1; i <= 8; ++i)
        llTotal += m_alRecruitSalary[i];
    for (std::size_t i = 1; i <= 5; ++i)
        llTotal += m_alRegionSalary[i];
    llTotal += m_alCollegeSalary[1] + m_alCollegeSalary[2];
    // The cast on the first term makes the whole line add in 64 bits.
    llTotal += static_cast<long long>(ScoutAdvanced) + StrCoach + Tutors + Trainer;
    // The head coach's salary is not included, and a vacant post adds nothing.
    for (const std::int32_t lCoach : {OffCoord, DefCoord, STCoach})
        if (const auto pCoach = CoachById(lCoach))
            llTotal += pCoach->Salary;
    return platform::NarrowToInt32(llTotal);
}

std::string clsTeam::GetADName() const { return modGlobals::g_aoAD[Id].GetFullName(); }

// Joins the stored seasons with the current standing and fills slots 1 to 7: league titles,
// overall record, conference titles, conference record, postseason appearances, postseason record
// and average rank. Slot 0 is left as the caller passed it.
void clsTeam::GetTeamRecordInfo(std::array<std::string, 8>& sResult) const {
    int iSeasons = 0, iWins = 0, iLosses = 0, iConfWins = 0, iConfLosses = 0, iPostWins = 0, iPostLosses = 0;
    int iConfTitles = 0, iLeagueTitles = 0, iAvgRank = 0, iAppearances = 0;

    const auto row = modDatabase::g_dbStats.QueryRow(
        "Select Count(*), SUM(SeasonWins), SUM(SeasonLosses), SUM(ConfWins), SUM(ConfLosses), "
        "SUM(PostseasonWins), SUM(PostseasonLosses), SUM(ConfChamp), SUM(LeagueChamp), SUM(CPURank) "
        "from TeamHistory where TeamId = ?",
        {Id});
    // An aggregate query returns a row even when no season matches, with a count of 0 and sums of
    // NULL, so the first sum is tested as well as the row.
    if (row && !(*row)[1].IsNull()) {
        auto at = [&](std::size_t i) { return static_cast<int>(platform::NarrowToInt16((*row)[i].AsLong())); };
        iSeasons = at(0);
        iWins = at(1);
        iLosses = at(2);
        iConfWins = at(3);
        iConfLosses = at(4);
        iPostWins = at(5);
        iPostLosses = at(6);
        iConfTitles = at(7);
        iLeagueTitles = at(8);
        if (iSeasons > 0)
            iAvgRank = platform::CInt(static_cast<double>(at(9)) / iSeasons);
    }
    // Counts seasons with at least one postseason result, which the sums above cannot tell: three
    // wins may come from one season or from three.
    const auto count = modDatabase::g_dbStats.QueryValue(
        "Select Count(*) from TeamHistory where TeamId = ? and (PostseasonWins > 0 or PostseasonLosses > 0)", {Id});
    if (!count.IsNull())
        iAppearances = static_cast<int>(count.AsLong());

    // Only the win and loss figures take in the current standing, and only outside the "Offseason"
    // stage. Titles, appearances and average rank come from TeamHistory alone.
    if (modGlobals::g_oConfig->GetStage() != "Offseason") {
        const auto pStanding = TeamStanding();
        iWins += pStanding->TotalWins;
        iLosses += pStanding->TotalLosses;
        iConfWins += pStanding->ConfWins;
        iConfLosses += pStanding->ConfLosses;
        iPostWins += pStanding->PostseasonWins;
        iPostLosses += pStanding->PostseasonLosses;
    }

    sResult[1] = std::to_string(iLeagueTitles);
    sResult[2] = RecordText(iWins, iLosses);
    sResult[3] = std::to_string(iConfTitles);
    sResult[4] = RecordText(iConfWins, iConfLosses);
    sResult[5] = std::to_string(iAppearances);
    sResult[6] = RecordText(iPostWins, iPostLosses);
    // An average of 0 means that there is no ranked history to show, so a dash is given in place
    // of a number.
    sResult[7] = iAvgRank == 0 ? std::string("-") : std::to_string(iAvgRank);
}

std::string clsTeam::GetRegion() const { return modGlobalFunctions::GetRegionOfState(GetState()); }

std::string clsTeam::GetShortState(const std::string& sState) {
    static const std::pair<const char*, const char*> kStates[] = {
        {"Alaska", "AK"}, {"Alabama", "AL"}, {"Arkansas", "AR"}, {"Arizona", "AZ"}, {"California", "CA"},
        {"Colorado", "CO"}, {"Connecticut", "CT"}, {"District of Columbia", "DC"}, {"Delaware", "DE"},
        {"Florida", "FL"}, {"Georgia", "GA"}, {"Hawaii", "HI"}, {"Iowa", "IA"}, {"Idaho", "ID"},
        {"Illinois", "IL"}, {"Indiana", "IN"}, {"Kansas", "KS"}, {"Kentucky", "KY"}, {"Louisiana", "LA"},
        {"Massachusetts", "MA"}, {"Maryland", "MD"}, {"Maine", "ME"}, {"Michigan", "MI"}, {"Minnesota", "MN"},
        {"Missouri", "MO"}, {"Mississippi", "MS"}, {"Montana", "MT"}, {"New Mexico", "NM"},
        {"North Carolina", "NC"}, {"North Dakota", "ND"}, {"Nebraska", "NE"}, {"New Hampshire", "NH"},
        {"New Jersey", "NJ"}, {"Nevada", "NV"}, {"New York", "NY"}, {"Ohio", "OH"}, {"Oklahoma", "OK"},
        {"Oregon", "OR"}, {"Pennsylvania", "PA"}, {"Rhode Island", "RI"}, {"South Carolina", "SC"},
        {"South Dakota", "SD"}, {"Tennessee", "TN"}, {"Texas", "TX"}, {"Utah", "UT"}, {"Virginia", "VA"},
        {"Vermont", "VT"}, {"Washington", "WA"}, {"Wisconsin", "WI"}, {"West Virginia", "WV"}, {"Wyoming", "WY"},
    };
    // Looks for the full name, spelled exactly as in the table; anything else, even a code such as
    // "TX", gives "NA".
    for (const auto& [sName, sCode] : kStates)
        if (sState == sName)
            return sCode;
    return "NA";
}
