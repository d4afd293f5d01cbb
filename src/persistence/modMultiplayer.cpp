#include "persistence/modMultiplayer.h"

#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "persistence/RecordRanges.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "persistence/modRecDepthChart.h"
#include "persistence/modRecGameplan.h"
#include "persistence/modRecPlayerSettings.h"
#include "persistence/modRecPlaybook.h"
#include "persistence/modRecRecruitDecision.h"
#include "persistence/modRecTeamSettings.h"
#include "platform/Database.h"
#include "platform/DurableFiles.h"
#include "platform/ErrorWords.h"
#include "platform/OwnFiles.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "playbook/modDepthChartAI.h"
#include "playbook/modGameplan.h"
#include "season/modScheduleAI.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <map>
#include <set>
#include <unistd.h>
#include <vector>

namespace modMultiplayer {

std::array<std::int32_t, kMaxDeletedEmails + 1> g_alDeletedEmailIds{};
std::int32_t g_lDeletedEmailCount = 0;

namespace {

namespace fs = std::filesystem;
using platform::BinaryReader;
using platform::BinaryWriter;
using platform::FileFormatError;

constexpr std::int16_t kSwitchMarker = 87;
constexpr std::size_t kLeagueNameWidth = 75;
constexpr std::size_t kStageWidth = 20;
constexpr std::size_t kHeaderSize = kLeagueNameWidth + 2 + kStageWidth + 2;
constexpr std::size_t kScheduleBids = 32;
constexpr std::size_t kSwitchCount = 9;
constexpr long long kMaxList = std::numeric_limits<std::int16_t>::max();

std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return std::string();
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::int16_t CountOf(std::size_t n, std::size_t nMax, const std::string& sWhat) {
    if (n > nMax)
        throw FileFormatError("the team has " + std::to_string(n) + " " + sWhat + ", more than a coach file can hold (" +
                              std::to_string(nMax) + ")");
    return static_cast<std::int16_t>(n);
}

// The nine task switches in the file's order.
using SwitchGet = std::int16_t (clsOptions::*)(std::int16_t) const;
using SwitchSet = void (clsOptions::*)(std::int16_t, std::int16_t);
const std::array<std::pair<SwitchGet, SwitchSet>, kSwitchCount> kSwitches = {{
    {&clsOptions::GetHumanBudgetAI, &clsOptions::SetHumanBudgetAI},
    {&clsOptions::GetHumanSchedulingAI, &clsOptions::SetHumanSchedulingAI},
    {&clsOptions::GetHumanRosterAI, &clsOptions::SetHumanRosterAI},
    {&clsOptions::GetHumanGameplanAI, &clsOptions::SetHumanGameplanAI},
    {&clsOptions::GetHumanStaffAI, &clsOptions::SetHumanStaffAI},
    {&clsOptions::GetHumanTransferAI, &clsOptions::SetHumanTransferAI},
    {&clsOptions::GetHumanRecruitAI, &clsOptions::SetHumanRecruitAI},
    {&clsOptions::GetHumanTrainAI, &clsOptions::SetHumanTrainAI},
    {&clsOptions::GetHumanAcademicsAI, &clsOptions::SetHumanAcademicsAI},
}};

// ---------------------------------------------------------------- export

std::vector<std::uint8_t> BuildCoachFile(clsTeam& team) {
    using namespace modGlobals;
    const std::int16_t t = team.Id;
    BinaryWriter w;
    w.WriteFixedText(g_oLeague->GetLeagueName(), kLeagueNameWidth);
    w.WriteInt16(t);
    w.WriteFixedText(g_oConfig->GetStage(), kStageWidth);
    w.WriteInt16(g_oConfig->iWeek);
    modRecTeamSettings::Layout().Write(team, w);

    auto pCoach = g_oCoaches->ItemById(team.HeadCoach);
    if (!pCoach)
        throw FileFormatError("the team has no head coach");
    auto pOff = g_oOffPlaybooks->ItemById(pCoach->iOffPlayBook);
    auto pDef = g_oDefPlaybooks->ItemById(pCoach->iDefPlayBook);
    if (!pOff || !pDef)
        throw FileFormatError("the head coach's playbook is missing");
    modRecPlaybook::WriteOffFullPlaybook(*pOff, w);
    modRecPlaybook::WriteDefFullPlaybook(*pDef, w);

    clsOffGameplanList& offPlans = g_aoOffGameplans[t];
    w.WriteInt16(CountOf(offPlans.Size(), kMaxList, "offensive game plans"));
    for (const auto& p : offPlans)
        modRecGameplan::OffLayout().Write(*p, w);
    clsDefGameplanList& defPlans = g_aoDefGameplans[t];
    w.WriteInt16(CountOf(defPlans.Size(), kMaxList, "defensive game plans"));
    for (const auto& p : defPlans)
        modRecGameplan::DefLayout().Write(*p, w);

    auto pRoster = team.RosterPlayer();
    w.WriteInt16(CountOf(pRoster->Size(), modRecDepthChart::kMaxRoster, "roster players"));
    for (const auto& pEntry : *pRoster) {
        auto pPlayer = g_oPlayers->ItemById(pEntry->lId);
        if (!pPlayer)
            throw FileFormatError("roster player " + std::to_string(pEntry->lId) + " is missing");
        modRecPlayerSettings::Layout().Write(*pPlayer, w);
    }
    w.WriteInt16(CountOf(static_cast<std::size_t>(team.Count()), kMaxList, "recruiting decisions"));
    for (const auto& pDecision : team)
        modRecRecruitDecision::Layout().Write(*pDecision, w);
    clsWatchList& watch = g_aoWatchList[t];
    w.WriteInt16(CountOf(watch.Size(), kMaxList, "recruits on the watch list"));
    for (const auto& p : watch)
        w.WriteInt32(p->Id);
    for (std::int16_t iBid : g_iScheduleBids[static_cast<std::size_t>(t)])
        w.WriteInt16(iBid);
    w.WriteInt32(g_lDeletedEmailCount);
    for (std::int32_t i = 1; i <= g_lDeletedEmailCount; ++i)
        w.WriteInt32(g_alDeletedEmailIds[static_cast<std::size_t>(i)]);
    w.WriteInt16(kSwitchMarker);
    for (const auto& [get, set] : kSwitches)
        w.WriteInt16(((*g_oOptions).*get)(t));
    return w.Bytes();
}

// The season's checks: both active game plans valid and the lineup complete.
bool TeamCanPlay(clsTeam& team) {
    std::string sExplanation;
    if (modGameplan::ValidateOffGameplan(team.Id, team.iOffGameplan, sExplanation) == 0) {
        platform::Host().ShowMessage(sExplanation + "\r\n Please select a valid gameplan before exporting the game file.");
        return false;
    }
    if (modGameplan::ValidateDefGameplan(team.Id, team.iDefGameplan, sExplanation) == 0) {
        platform::Host().ShowMessage(sExplanation + "\r\nPlease select a valid gameplan before exporting the game file.");
        return false;
    }
    const std::int16_t iResult = modDepthChartAI::ValidateDepthCharts(team.Id);
    if (iResult < 0) {
        static const char* const kSpecial[] = {"Special Teams Coverage", "K", "P", "KO Specialist", "LS",
                                               "Holder", "KR", "PR"};
        const int c = -iResult;
        const std::string sSlot = c < 40 ? modDepthChartAI::GetDepthSlotName(static_cast<std::int16_t>(c))
                                  : c <= 47 ? kSpecial[c - 40]
                                            : std::string();
        platform::Host().ShowMessage("The " + team.GetTeamName() + " lineup is not set up correctly! The problem is at the " +
                                     sSlot + " position.\r\nPlease correct the issue(s) before exporting the game file.");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- import

// Everything a coach file holds, read and checked before any of it is applied.
struct CoachFile {
    std::string sLeague, sStage;
    std::int16_t iTeam = 0, iWeek = 0;
    RecordValues settings;
    std::vector<std::int32_t> alRosterIds;
    std::shared_ptr<ClsOffFullPlaybook> pOffBook;
    std::shared_ptr<ClsDefFullPlayBook> pDefBook;
    std::vector<std::shared_ptr<clsOffGamePlan>> offPlans;
    std::vector<std::shared_ptr<clsDefGameplan>> defPlans;
    std::vector<RecordValues> players;
    std::vector<std::shared_ptr<clsRecruitDecision>> decisions;
    std::vector<std::int32_t> alWatch;
    std::array<std::int16_t, kScheduleBids> aiBids{};
    std::vector<std::int32_t> alEmails;
    bool bSwitches = false;
    std::array<std::int16_t, kSwitchCount> aiSwitches{};
};

// A file that can be read but holds what the game never writes; its text says why.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::size_t ReadCount(BinaryReader& r, std::size_t nItem, long long lMax, const std::string& sWhat) {
    const long long n = r.ReadInt16();
    if (n < 0 || n > lMax)
        throw FileFormatError(r.Name() + " is damaged: " + std::to_string(n) + " " + sWhat);
    r.Require(static_cast<std::size_t>(n) * nItem);
    return static_cast<std::size_t>(n);
}

void ReadHeader(BinaryReader& r, CoachFile& f) {
    f.sLeague = r.ReadFixedText(kLeagueNameWidth);
    f.iTeam = r.ReadInt16();
    f.sStage = r.ReadFixedText(kStageWidth);
    f.iWeek = r.ReadInt16();
}

void ReadBody(BinaryReader& r, CoachFile& f) {
    f.settings = modRecTeamSettings::Layout().Decode(r);
    if (f.settings.Int("Id") != f.iTeam)
        throw FileFormatError(r.Name() + " is damaged: the file of team " + std::to_string(f.iTeam) +
                              " holds the settings of team " + std::to_string(f.settings.Int("Id")));
    f.alRosterIds = modRecDepthChart::CheckRosterIds(f.settings, "Roster.", r.Name());
    f.pOffBook = modRecPlaybook::ReadOffFullPlaybook(r);
    f.pDefBook = modRecPlaybook::ReadDefFullPlaybook(r);
    for (std::size_t n = ReadCount(r, modRecGameplan::OffLayout().Size(), kMaxList, "offensive game plans"); n > 0; --n) {
        auto p = std::make_shared<clsOffGamePlan>();
        modRecGameplan::OffLayout().Read(r, *p);
        f.offPlans.push_back(std::move(p));
    }
    for (std::size_t n = ReadCount(r, modRecGameplan::DefLayout().Size(), kMaxList, "defensive game plans"); n > 0; --n) {
        auto p = std::make_shared<clsDefGameplan>();
        modRecGameplan::DefLayout().Read(r, *p);
        f.defPlans.push_back(std::move(p));
    }
    // One record a roster entry, and a roster names each player once: a second
    // record of one player would have his hours counted twice and applied once.
    std::set<long long> seen;
    for (std::size_t n = ReadCount(r, modRecPlayerSettings::Layout().Size(), modRecDepthChart::kMaxRoster, "players");
         n > 0; --n) {
        f.players.push_back(modRecPlayerSettings::Layout().Decode(r));
        const long long lId = f.players.back().Int("Id");
        if (!seen.insert(lId).second)
            throw FileFormatError(r.Name() + " is damaged: it holds the settings of player " + std::to_string(lId) +
                                  " twice");
    }
    for (std::size_t n = ReadCount(r, modRecRecruitDecision::Layout().Size(), kMaxList, "recruiting decisions"); n > 0; --n) {
        auto p = std::make_shared<clsRecruitDecision>();
        modRecRecruitDecision::Layout().Read(r, *p);
        f.decisions.push_back(std::move(p));
    }
    for (std::size_t n = ReadCount(r, 4, kMaxList, "watch-list entries"); n > 0; --n)
        f.alWatch.push_back(r.ReadInt32());
    for (auto& iBid : f.aiBids)
        iBid = r.ReadInt16();
    const std::int32_t lEmails = r.ReadInt32();
    if (lEmails < 0 || lEmails > kMaxDeletedEmails)
        throw FileFormatError(r.Name() + " is damaged: " + std::to_string(lEmails) + " deleted e-mails");
    r.Require(static_cast<std::size_t>(lEmails) * 4);
    for (std::int32_t i = 0; i < lEmails; ++i)
        f.alEmails.push_back(r.ReadInt32());
    // The task switches follow their marker; a file that ends before them, or
    // whose marker is not there, leaves the switches as they are.
    if (!r.AtEnd() && r.ReadInt16() == kSwitchMarker) {
        for (auto& iSwitch : f.aiSwitches)
            iSwitch = r.ReadInt16();
        f.bSwitches = true;
    }
    if (!r.AtEnd())
        throw FileFormatError(r.Name() + " is damaged: " + std::to_string(r.Remaining()) + " unexpected bytes at its end");
}

// What the coach spends on staff: the support staffs and every scout.
long long StaffSpending(const std::function<long long(const std::string&, int)>& value) {
    long long l = value("Trainer", 0) + value("StrCoach", 0) + value("Tutors", 0) + value("ScoutAdvanced", 0);
    for (int i = 1; i <= 8; ++i)
        l += value("ScoutRecruitSalary", i);
    for (int i = 1; i <= 5; ++i)
        l += value("ScoutRegionSalary", i);
    for (int i = 1; i <= 2; ++i)
        l += value("ScoutCollegeSalary", i);
    return l;
}

constexpr double kMostMorale = 5;

// A number as the file holds it, without rounding (a huge value reads as itself).
std::string AsRead(double d) {
    char buf[64];
    const double dSize = std::fabs(d);
    const auto res = d == 0 || (dSize >= 1e-6 && dSize < 1e15) ? std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed)
                                                               : std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, res.ptr);
}

// A whole-number field of the team-settings record as the master copy holds it.
long long MasterNumber(clsTeam& team, const std::string& sField, int i = 0) {
    const auto& layout = modRecTeamSettings::Layout();
    const auto& fields = layout.Fields();
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (fields[k].sName == sField)
            return layout.GetNumber(k, team, i);
    return 0;
}

// The most a bid of the early offseason can hold. In the staff weeks a bid is
// a salary offer for a coach: the hiring screen offers up to 700,000 (a
// special-teams coach 300,000), or his asking salary when that is higher, and
// the computer's bids stay below that. In the transfer weeks it is a
// candidate's interest in the team: prestige, home and the fixed terms of the
// bid scores, with the whole of each random draw.
double MostBid(const clsRecruitDecision& bid, const clsTeam& team) {
    using namespace modGlobals;
    constexpr double kMostSalaryOffer = 700000;
    if (g_oConfig->iWeek <= 4) {
        const auto pCoach = g_oCoaches->ItemById(bid.lId);
        return std::max(kMostSalaryOffer, pCoach ? static_cast<double>(pCoach->SalaryReq) : 0.0);
    }
    double dHome = 0;
    if (const auto pPlayer = g_oPlayers->ItemById(bid.lId))
        dHome = std::max({0.0, pPlayer->Hometown / 6.0 + 45, pPlayer->Hometown / 10.0 + 30});
    // Another conference 70, the need term at most 150 with a draw of up to 45,
    // and the interest rank at most 70.
    constexpr double kFixedTerms = 70 + 150 + 45 + 70;
    return 0.65 * std::max(team.dPrestige, 0.0) + dHome + kFixedTerms;
}

// The values of a read file that the game never produces, against the master
// copy: money the coach could not have, and entries that would change another
// team. Ranges and finite reals were checked while the file was read.
void CheckValues(const CoachFile& f, clsTeam& team) {
    using namespace modGlobals;
    const std::int16_t t = team.Id;
    const RecordValues& v = f.settings;

    // The budgets are set by the athletic director in the master copy; a coach
    // cannot raise them, nor spend on staff beyond them.
    const std::pair<const char*, std::int32_t> budgets[] = {{"StaffBudget", team.StaffBudget},
                                                             {"RecBudget", team.RecBudget}};
    for (const auto& [sField, lMaster] : budgets)
        if (v.Int(sField) > lMaster)
            throw Refused("it raises the team's " + std::string(sField) + " from " + std::to_string(lMaster) + " to " +
                          std::to_string(v.Int(sField)));
    const long long lFileStaff = StaffSpending([&](const std::string& s, int i) { return v.Int(s, i); });
    const long long lMasterStaff =
        StaffSpending([&](const std::string& s, int i) { return MasterNumber(team, s, i); });
    if (lFileStaff > team.StaffBudget && lFileStaff > lMasterStaff)
        throw Refused("it spends " + std::to_string(lFileStaff) + " on staff, more than the staff budget of " +
                      std::to_string(team.StaffBudget));

    // The staff: the team's own coaches, or what the master copy holds. A
    // coordinator's post may be empty (the coach let him go); the head coach's never.
    for (const char* sField : {"HeadCoach", "OffCoord", "DefCoord", "STCoach"}) {
        const long long lId = v.Int(sField);
        const long long lMaster = MasterNumber(team, sField);
        if (lId == lMaster || (lId == 0 && std::string(sField) != "HeadCoach"))
            continue;
        const auto pCoach = lId > 0 && lId <= std::numeric_limits<std::int32_t>::max()
                                ? g_oCoaches->ItemById(static_cast<std::int32_t>(lId))
                                : nullptr;
        if (!pCoach)
            throw Refused("its " + std::string(sField) + " " + std::to_string(lId) + " names no coach of the league");
        if (pCoach->Team != t)
            throw Refused("its " + std::string(sField) + " " + std::to_string(lId) + " is a coach of team " +
                          std::to_string(pCoach->Team));
    }

    // Morale is the mean of the players' levels 1 to 5 (0 before the first
    // count), and the health figure is kept as it came: neither is the coach's.
    const double dMorale = v.Real("dMorale");
    if (dMorale != team.dMorale && (dMorale < 0 || dMorale > kMostMorale))
        throw Refused("its dMorale " + AsRead(dMorale) + " lies outside 0 to " + AsRead(kMostMorale));
    if (v.Real("dHealth") != team.dHealth)
        throw Refused("its dHealth " + AsRead(v.Real("dHealth")) + " is not the team's " + AsRead(team.dHealth));

    // The switches and choices the coach makes name what the game has: a
    // scouting service of the league, a game plan the team keeps (its own or
    // one the file brings) or none. The two style switches nothing sets stay
    // as the master copy holds them.
    auto refuseUnless = [&](const char* sField, bool bKnown, const char* sNone) {
        const long long lValue = v.Int(sField);
        if (lValue != MasterNumber(team, sField) && lValue != 0 && !bKnown)
            throw Refused("its " + std::string(sField) + " " + std::to_string(lValue) + " names " + sNone);
    };
    refuseUnless("ScoutService", g_oRecruitServices->ItemById(static_cast<std::int16_t>(v.Int("ScoutService"))) != nullptr,
                 "no scouting service of the league");
    auto hasPlan = [](const auto& master, const auto& plans, long long lId) {
        if (master.ItemById(static_cast<std::int16_t>(lId)))
            return true;
        return std::any_of(plans.begin(), plans.end(), [&](const auto& p) { return p->Id == lId; });
    };
    refuseUnless("iOffGameplan", hasPlan(g_aoOffGameplans[t], f.offPlans, v.Int("iOffGameplan")), "no game plan of the team");
    refuseUnless("iDefGameplan", hasPlan(g_aoDefGameplans[t], f.defPlans, v.Int("iDefGameplan")), "no game plan of the team");
    for (const char* sField : {"SwitchOff", "SwitchDef"})
        if (v.Int(sField) != MasterNumber(team, sField))
            throw Refused("its " + std::string(sField) + " " + std::to_string(v.Int(sField)) + " is not the team's " +
                          std::to_string(MasterNumber(team, sField)));

    // Study hall hours only move between the pool and the players on the
    // academics screen, and the computer only takes from the pool: the pool
    // and the hours of the players the file names add up to no more than in
    // the master copy.
    long long lFileHours = v.Int("iSeasonHours");
    long long lMasterHours = team.iSeasonHours;
    for (const auto& pv : f.players) {
        const auto p = g_oPlayers->ItemById(static_cast<std::int32_t>(pv.Int("Id")));
        if (!p || p->Team != t || pv.Int("Active") < 1 || pv.Int("Active") > 5)
            continue; // left out of the import
        lFileHours += pv.Int("iAcadHours");
        lMasterHours += p->iAcadHours;
    }
    if (lFileHours > lMasterHours)
        throw Refused("it gives " + std::to_string(lFileHours) + " study hall hours where the team has " +
                      std::to_string(lMasterHours));
    // The screen saves no hand-out that leaves the pool below zero. A pool the
    // computer's hand-out took below zero stays as the master copy holds it.
    const long long lPool = v.Int("iSeasonHours");
    if (lPool < 0 && lPool != team.iSeasonHours)
        throw Refused("it spends more study hall hours than the team has: its pool of " +
                      std::to_string(team.iSeasonHours) + " hours ends at " + std::to_string(lPool));

    // The week's recruiting money is what the master copy holds, less what the
    // coach spent, plus the standing weekly efforts he may take back (each
    // given back in whole dollars). Spending never takes it below zero.
    const long long lMoney = v.Int("CurRecBudget");
    double dMostMoney = team.CurRecBudget;
    for (const auto& p : team)
        dMostMoney += std::ceil(std::max(p->dCurrPoints, 0.0));
    if (static_cast<double>(lMoney) > dMostMoney)
        throw Refused("it raises the team's CurRecBudget from " + std::to_string(team.CurRecBudget) + " to " +
                      std::to_string(lMoney));
    if (lMoney < std::min<long long>(0, team.CurRecBudget))
        throw Refused("its CurRecBudget " + std::to_string(lMoney) + " is below zero");

    for (const auto& p : f.decisions)
        if (p->dPoints < 0 || p->dCurrPoints < 0)
            throw Refused("its points on " + std::to_string(p->lId) + " are below zero");
    // Recruiting points grow in the coach's week only by the effort he pays for
    // from his recruiting money (bids on coaches and transfer candidates in the
    // early offseason are no recruiting points).
    const bool bBids = Trim(g_oConfig->GetStage()) == "Offseason" && g_oConfig->iWeek <= 7;
    if (bBids) {
        for (const auto& p : f.decisions) {
            const double dMost = MostBid(*p, team);
            if (p->dPoints > dMost || p->dCurrPoints > dMost)
                throw Refused("its bid on " + std::to_string(p->lId) + " holds " +
                              AsRead(std::max(p->dPoints, p->dCurrPoints)) + " points, more than such a bid can (" +
                              AsRead(dMost) + ")");
        }
    } else {
        double dGained = 0;
        for (const auto& p : f.decisions) {
            const auto pMaster = team.Item(std::to_string(p->lId));
            dGained += p->dPoints - (pMaster ? pMaster->dPoints : 0.0);
        }
        const double dSpent = static_cast<double>(team.CurRecBudget) - static_cast<double>(v.Int("CurRecBudget"));
        // Each effort is charged in whole dollars.
        if (dGained > dSpent + 0.5 * static_cast<double>(f.decisions.size()) + 0.5)
            throw Refused("it gains " + AsRead(dGained) + " recruiting points for " + AsRead(dSpent) +
                          " of recruiting money");
    }

    // The head coach's playbooks, never those of a coach of another team.
    auto checkBook = [&](std::int32_t lId, auto member, const char* sKind) {
        if (lId == 0)
            return; // no coach's: a coach without books holds 0
        for (const auto& c : *g_oCoaches)
            if ((*c).*member == lId && c->Team != 0 && c->Team != t)
                throw Refused("its " + std::string(sKind) + " playbook " + std::to_string(lId) +
                              " is that of a coach of team " + std::to_string(c->Team));
    };
    checkBook(f.pOffBook->Id, &clsCoach::iOffPlayBook, "offensive");
    checkBook(f.pDefBook->Id, &clsCoach::iDefPlayBook, "defensive");

    for (int wk = 1; wk <= 15; ++wk) {
        const std::int16_t iOpponent = f.aiBids[static_cast<std::size_t>(wk)];
        if (iOpponent < -RecordRanges::kMaxTeam || iOpponent > RecordRanges::kMaxTeam ||
            f.aiBids[static_cast<std::size_t>(16 + wk)] < 0)
            throw Refused("its schedule request for week " + std::to_string(wk) + " is out of range");
    }
}

bool PlaysFor(std::int32_t lId, std::int16_t t) {
    auto p = modGlobals::g_oPlayers->ItemById(lId);
    return p && p->Team == t;
}

// Where an entry of the team-settings record stands, in the words of the screens.
std::string EntryName(const std::string& sField, int i) {
    static const std::pair<const char*, const char*> kCharts[] = {
        {"OffDepth.", "offensive chart "}, {"DefDepth.", "defensive chart "}, {"STDepth.", "special-teams chart "}};
    for (const auto& [sPrefix, sWords] : kCharts)
        if (sField.rfind(sPrefix, 0) == 0)
            return sWords + sField.substr(std::string(sPrefix).size()) + (i > 0 ? " " + std::to_string(i) : "");
    if (sField == "UniformNumber")
        return "uniform number " + std::to_string(i);
    return sField;
}

bool IsChartOrUniform(const FieldShape& field) {
    if (field.sName == "UniformNumber")
        return true;
    return field.type == FieldType::Long && (field.sName.rfind("OffDepth.", 0) == 0 ||
                                             field.sName.rfind("DefDepth.", 0) == 0 ||
                                             field.sName.rfind("STDepth.", 0) == 0);
}

// Puts a checked file into the master copy. Returns, by player id, what was
// left out because that player no longer plays for the team; the weeks whose
// game request was left out go to aiRefusedWeeks, the watched recruits the
// league no longer has to alGoneRecruits.
std::map<std::int32_t, std::vector<std::string>> Apply(const CoachFile& f, clsTeam& team,
                                                       std::vector<std::int16_t>& aiRefusedWeeks,
                                                       std::vector<std::int32_t>& alGoneRecruits) {
    using namespace modGlobals;
    const std::int16_t t = team.Id;
    const std::string sStage = Trim(g_oConfig->GetStage());
    const std::int16_t iWeek = g_oConfig->iWeek;
    std::map<std::int32_t, std::vector<std::string>> leftOut;

    // The deleted e-mails first, in one transaction: the one step that can fail
    // leaves the league untouched. Only the team's own and the league-wide ones.
    {
        platform::Database::Transaction tx(modDatabase::g_dbStats);
        for (std::int32_t lId : f.alEmails)
            modDatabase::g_dbStats.Execute("Delete from Emails where Id = ? and TeamId in (?, 0)",
                                           {lId, static_cast<int>(t)});
        tx.Commit();
    }

    // Coordinators the coach let go leave the team (offseason staff weeks).
    if (sStage == "Offseason" && iWeek < 5) {
        const std::pair<const char*, std::int32_t> posts[] = {
            {"OffCoord", team.OffCoord}, {"DefCoord", team.DefCoord}, {"STCoach", team.STCoach}};
        for (const auto& [sField, lCurrent] : posts)
            if (f.settings.Int(sField) == 0)
                if (auto pCoach = g_oCoaches->ItemById(lCurrent))
                    pCoach->Team = 0;
    }
    modRecTeamSettings::Layout().Apply(f.settings, team);

    // A chart entry or uniform naming a player who has left the team (a charted
    // player who left in the offseason) is left out; in a chart the entries
    // behind him move up, so the slot keeps no hole.
    const auto& layout = modRecTeamSettings::Layout();
    for (std::size_t k = 0; k < layout.Fields().size(); ++k) {
        const FieldShape& field = layout.Fields()[k];
        if (!IsChartOrUniform(field))
            continue;
        const bool bUniform = field.sName == "UniformNumber";
        std::vector<std::int32_t> kept;
        bool bDropped = false;
        for (int i = field.iFirst; i <= field.iLast; ++i) {
            const auto lId = static_cast<std::int32_t>(layout.GetNumber(k, team, i));
            if (lId != 0 && !PlaysFor(lId, t)) {
                leftOut[lId].push_back(EntryName(field.sName, i));
                bDropped = true;
                if (bUniform)
                    kept.push_back(0);
            } else {
                kept.push_back(lId);
            }
        }
        if (!bDropped)
            continue;
        kept.resize(static_cast<std::size_t>(field.iLast - field.iFirst + 1), 0);
        for (int i = field.iFirst; i <= field.iLast; ++i)
            layout.SetNumber(k, team, i, kept[static_cast<std::size_t>(i - field.iFirst)]);
    }

    // The roster is only pruned: entries the coach cut go when the file's
    // roster size differs from the master's. Nobody is ever added, so a file
    // naming a player of another team changes nothing by him; he is named.
    for (std::int32_t lId : f.alRosterIds)
        if (!PlaysFor(lId, t))
            leftOut[lId].push_back("roster");
    auto pRoster = team.RosterPlayer();
    if (pRoster->Size() != f.alRosterIds.size()) {
        const std::set<std::int32_t> keep(f.alRosterIds.begin(), f.alRosterIds.end());
        std::vector<std::int32_t> cut;
        for (const auto& pEntry : *pRoster)
            if (!keep.count(pEntry->lId))
                cut.push_back(pEntry->lId);
        for (std::int32_t lId : cut)
            pRoster->Delete(std::to_string(lId));
    }

    auto replaceBook = [](auto& list, auto pBook) {
        if (list.Exists(pBook->Id))
            list.Delete(std::to_string(pBook->Id));
        list.Add(pBook);
    };
    replaceBook(*g_oOffPlaybooks, f.pOffBook);
    replaceBook(*g_oDefPlaybooks, f.pDefBook);

    auto mergePlans = [](auto& list, const auto& plans) {
        for (const auto& p : plans) {
            if (p->Id == 0)
                continue;
            if (auto pOld = list.ItemById(p->Id))
                *pOld = *p; // in place: its position and identity stay
            else
                list.Add(std::make_shared<std::remove_reference_t<decltype(*p)>>(*p));
        }
    };
    mergePlans(g_aoOffGameplans[t], f.offPlans);
    mergePlans(g_aoDefGameplans[t], f.defPlans);

    for (const auto& pv : f.players) {
        const auto lId = static_cast<std::int32_t>(pv.Int("Id"));
        auto p = g_oPlayers->ItemById(lId);
        if (!p || pv.Int("Active") < 1 || pv.Int("Active") > 5)
            continue;
        if (p->Team != t) {
            leftOut[lId].push_back("player settings");
            continue;
        }
        modRecPlayerSettings::Layout().Apply(pv, *p);
    }

    for (const auto& pFile : f.decisions) {
        auto pDecision = team.Item(std::to_string(pFile->lId));
        if (!pDecision) {
            pDecision = std::make_shared<clsRecruitDecision>();
            pDecision->lId = pFile->lId;
            team.Add(pDecision);
            if (sStage == "Offseason") {
                if (iWeek >= 2 && iWeek <= 4) {
                    if (auto pCoach = g_oCoaches->ItemById(pFile->lId))
                        ++pCoach->iBids;
                } else if (iWeek >= 5 && iWeek <= 7) {
                    if (auto pPlayer = g_oPlayers->ItemById(pFile->lId))
                        ++pPlayer->iBids;
                }
            }
        }
        pDecision->dPoints = pFile->dPoints;
        pDecision->dCurrPoints = pFile->dCurrPoints;
        if (iWeek >= 8 && iWeek <= 17 && pDecision->iOffer == 0 && pFile->iOffer > 0)
            if (auto pRecruit = g_oRecruits->ItemById(pFile->lId))
                ++pRecruit->iOffers;
        pDecision->iOffer = pFile->iOffer;
        pDecision->iPitch = pFile->iPitch;
        pDecision->iScout = pFile->iScout;
        pDecision->iVisit = pFile->iVisit;
    }

    clsWatchList& watch = g_aoWatchList[t];
    watch.Clear();
    for (std::int32_t lId : f.alWatch)
        if (lId > 0 && !g_oRecruits->ItemById(lId)) {
            alGoneRecruits.push_back(lId);
        } else if (lId > 0) {
            auto p = std::make_shared<clsWatch>();
            p->Id = lId;
            watch.Add(std::move(p));
        }

    // A game request only for a team the league would answer (an existing team
    // of another conference, a series mark of 0 or the next year); another
    // request is left out and named in the import's message.
    auto& bids = g_iScheduleBids[static_cast<std::size_t>(t)];
    for (std::int16_t wk = 1; wk <= 15; ++wk) {
        const auto iRequest = static_cast<std::size_t>(wk);
        const auto iMark = static_cast<std::size_t>(modScheduleAI::kSeriesOffset + wk);
        const bool bValid = modScheduleAI::IsValidRequest(t, f.aiBids[iRequest], f.aiBids[iMark]);
        bids[iRequest] = bValid ? f.aiBids[iRequest] : 0;
        bids[iMark] = bValid ? f.aiBids[iMark] : 0;
        if (!bValid) aiRefusedWeeks.push_back(wk);
    }

    if (f.bSwitches)
        for (std::size_t i = 0; i < kSwitches.size(); ++i)
            if (f.aiSwitches[i] == 0 || f.aiSwitches[i] == 1)
                ((*g_oOptions).*kSwitches[i].second)(f.aiSwitches[i], t);
    return leftOut;
}

std::string DescribeLeftOut(const std::map<std::int32_t, std::vector<std::string>>& leftOut) {
    std::string s;
    for (const auto& [lId, asWhere] : leftOut) {
        auto p = modGlobals::g_oPlayers->ItemById(lId);
        std::string sWho = p ? p->GetFullName() : std::string();
        if (sWho.find_first_not_of(' ') == std::string::npos)
            sWho = "player " + std::to_string(lId);
        s += "\n" + sWho + ":";
        for (std::size_t i = 0; i < asWhere.size(); ++i)
            s += (i ? ", " : " ") + asWhere[i];
    }
    return s;
}

// Whether an import failed in the league's own files, found damaged (the
// deletion of the coach's e-mails is the import's one use of them), rather
// than in the coach's file.
bool IsLeagueDamage(const std::exception& e, const std::string& sWords) {
    return dynamic_cast<const platform::DatabaseError*>(&e) != nullptr && sWords == "the league's files are damaged";
}

std::string LeagueDamageWords() {
    return std::string("the league's files are damaged. The coach file is kept as it was, to be imported again once "
                       "the league is loaded.\n") +
           modGameFlows::kDamagedSaveRefused;
}

// ---------------------------------------------------------------- imports not yet saved

// A coach file imported since the league's last save: its folder and team, and
// the school's name as it read then (the league may be another by the time it
// is told).
struct UnsavedImport {
    fs::path folder;
    std::int16_t iTeam = 0;
    std::string sTeam;
};

// Held by the process that imported them and by nothing on disk: a .old file
// says only that some import once read it, not that no save kept it.
std::vector<UnsavedImport>& UnsavedImports() {
    static std::vector<UnsavedImport> v;
    return v;
}

void NoteUnsavedImport(const fs::path& folder, std::int16_t iTeam, const std::string& sTeam) {
    auto& v = UnsavedImports();
    std::erase_if(v, [&](const UnsavedImport& u) { return u.folder == folder && u.iTeam == iTeam; });
    v.push_back({folder, iTeam, sTeam});
}

fs::path TeamFile(const UnsavedImport& u, const char* sExtension) {
    return u.folder / ("Team" + std::to_string(u.iTeam) + sExtension);
}

// Moves a file to a name no entry holds; false, and nothing moved, when one is
// there (a newer file, or a link, someone put there). Neither name is followed.
bool MoveToFreeName(const fs::path& from, const fs::path& to) {
    platform::BeforeFileOperation("rename");
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS)
        throw platform::SystemFileError("cannot move " + from.string() + " to " + to.string(), errno);
    // A file system that cannot refuse the name in the move: a second name,
    // which is never made over an entry, and then the first one goes.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST)
            return false;
        throw platform::SystemFileError("cannot move " + from.string() + " to " + to.string(), errno);
    }
    if (::unlink(from.c_str()) != 0)
        throw platform::SystemFileError("cannot remove " + from.string(), errno);
    return true;
}

} // namespace

void AddDeletedEmail(std::int32_t lId) {
    if (g_lDeletedEmailCount >= kMaxDeletedEmails)
        return;
    g_alDeletedEmailIds[static_cast<std::size_t>(++g_lDeletedEmailCount)] = lId;
}

void ClearDeletedEmails() {
    g_lDeletedEmailCount = 0;
    g_alDeletedEmailIds.fill(0);
}

fs::path CoachFilePath(std::int16_t iTeam) {
    return platform::ChildPath(platform::DataPath("multiplayer"), modGlobals::g_oLeague->GetLeagueAbbr()) /
           ("Team" + std::to_string(iTeam) + ".coa");
}

// Every list at the most its count allows, each playbook at its 100 plays.
std::uint64_t MaxCoachFileSize() {
    using U = std::uint64_t;
    const U nPlaybook = modRecPlaybook::PlaybookLayout().Size() +
                        RecordRanges::kMaxPlaybookPlays * modRecPlaybook::EntryLayout().Size();
    U n = kHeaderSize + modRecTeamSettings::Layout().Size();
    n += modRecPlaybook::OffFullLayout().Size() + 5 * nPlaybook + modRecPlaybook::DefFullLayout().Size() + 3 * nPlaybook;
    n += 2 + kMaxList * modRecGameplan::OffLayout().Size() + 2 + kMaxList * modRecGameplan::DefLayout().Size();
    n += 2 + modRecDepthChart::kMaxRoster * modRecPlayerSettings::Layout().Size();
    n += 2 + kMaxList * modRecRecruitDecision::Layout().Size() + 2 + kMaxList * 4;
    n += 2 * kScheduleBids + 4 + 4 * static_cast<U>(kMaxDeletedEmails) + 2 + 2 * kSwitchCount;
    return n;
}

void ExportCoachFile(std::int16_t iTeam) {
    // A league an error left part-way through an action is not handed on, as
    // it is never saved: the commissioner's league would take in the half-made
    // change. Nothing under multiplayer/ changes, the team's earlier file included.
    if (!modGlobals::LeagueIsWhole()) {
        platform::Host().ShowMessage(modGlobals::kNotWholeSaveRefused);
        return;
    }
    try {
        const fs::path path = CoachFilePath(iTeam);
        platform::MakeRealFolder(path.parent_path());
        // The team's earlier file goes first, so that an export refused below
        // leaves none that the commissioner could take for this week's.
        fs::remove(path);
        auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
        if (!pTeam)
            throw FileFormatError("there is no team " + std::to_string(iTeam));
        if (Trim(modGlobals::g_oConfig->GetStage()) == "Season" && !TeamCanPlay(*pTeam))
            return;
        platform::WriteFileAtomic(path, BuildCoachFile(*pTeam));
        platform::Host().ShowMessage("Your multiplayer file is stored here: " + path.string());
    } catch (const std::exception&) {
        platform::Host().ShowMessage("There was an error with your export. Please save the game and try again.");
    }
}

std::int16_t ImportCoachFile(std::int16_t iTeam, std::string* psWhy) {
    using namespace modGlobals;
    const fs::path path = CoachFilePath(iTeam);
    std::error_code ec;
    // A link in the file's place is read no further than to refuse it by name.
    if (!platform::IsOwnFile(path) && !fs::is_symlink(path, ec))
        return -1;
    auto pTeam = g_oTeams->ItemById(iTeam);
    const std::string sTeam = pTeam ? pTeam->GetTeamName() : "team " + std::to_string(iTeam);
    std::map<std::int32_t, std::vector<std::string>> leftOut;
    std::vector<std::int16_t> aiRefusedWeeks;
    std::vector<std::int32_t> alGoneRecruits;
    try {
        // The size first: a file larger than any coach file is not read at all.
        const auto nSize = platform::OwnFileSize(path);
        if (nSize > MaxCoachFileSize())
            throw FileFormatError(path.filename().string() + " is no coach file: at " + std::to_string(nSize) +
                                  " bytes it is larger than any coach file can be");
        BinaryReader r(platform::ReadFileBytes(path, MaxCoachFileSize()), path.filename().string());
        CoachFile f;
        ReadHeader(r, f);
        if (Trim(f.sLeague) != g_oLeague->GetLeagueName())
            return -2;
        if (f.iWeek != g_oConfig->iWeek)
            return -3;
        if (f.iTeam != iTeam)
            return -4;
        if (Trim(f.sStage) != Trim(g_oConfig->GetStage()))
            return -5;
        if (!pTeam)
            throw Refused("the league has no team " + std::to_string(iTeam));
        ReadBody(r, f);
        CheckValues(f, *pTeam);
        leftOut = Apply(f, *pTeam, aiRefusedWeeks, alGoneRecruits);
    } catch (const std::exception& e) {
        const std::string sWords = platform::ErrorWords(e);
        if (IsLeagueDamage(e, sWords)) {
            const std::string sWhy = LeagueDamageWords();
            if (psWhy)
                *psWhy = sWhy;
            else
                platform::Host().ShowMessage("The coach file of " + sTeam + " was not imported: " + sWhy);
            return kLeagueFilesDamaged;
        }
        if (psWhy)
            *psWhy = sWords;
        else
            platform::Host().ShowMessage("The coach file of " + sTeam + " was not imported; nothing was changed.\n(" +
                                         sWords + ")");
        return 0;
    }
    // Set the imported file aside; a failure here leaves it where it is. Until
    // a save keeps the import, the file is noted to be put back should the
    // league be replaced unsaved.
    fs::path old = path;
    old.replace_extension(".old");
    fs::remove(old, ec);
    fs::rename(path, old, ec);
    if (!ec)
        NoteUnsavedImport(path.parent_path(), iTeam, sTeam);
    if (!leftOut.empty())
        platform::Host().ShowMessage("The coach file of " + sTeam +
                                     " was imported. Left out, for players who no longer play for the team:" +
                                     DescribeLeftOut(leftOut));
    auto list = [](const auto& values) {
        std::string s;
        for (std::size_t i = 0; i < values.size(); ++i)
            s += (i ? ", " : " ") + std::to_string(values[i]);
        return s;
    };
    if (!aiRefusedWeeks.empty())
        platform::Host().ShowMessage("The coach file of " + sTeam +
                                     " was imported. Left out, game requests for no team of another conference, "
                                     "weeks" + list(aiRefusedWeeks) + ".");
    if (!alGoneRecruits.empty())
        platform::Host().ShowMessage("The coach file of " + sTeam +
                                     " was imported. Left out of the watch list, recruits the league no longer has:" +
                                     list(alGoneRecruits) + ".");
    return 1;
}

void ImportsSaved() { UnsavedImports().clear(); }

void PutBackUnsavedImports() {
    const std::vector<UnsavedImport> imports = std::move(UnsavedImports());
    UnsavedImports().clear();
    if (imports.empty())
        return;
    std::vector<std::string> asBack, asNamed;
    std::set<fs::path> folders;
    for (const UnsavedImport& u : imports) {
        const fs::path old = TeamFile(u, ".old");
        const fs::path coa = TeamFile(u, ".coa");
        const std::string sWho = platform::ShownName(u.sTeam);
        try {
            // Nothing in a folder reached through a link, nor what is no file of its own.
            platform::CheckRealFolder(u.folder);
            if (!platform::IsOwnFile(old)) {
                asNamed.push_back(sWho + "'s file, imported since the last save, is no longer at " +
                                  platform::ShownPath(old) + ": ask its coach to export it again.");
                continue;
            }
            if (!MoveToFreeName(old, coa)) {
                asNamed.push_back(sWho + "'s file, imported since the last save, is kept as " + platform::ShownPath(old) +
                                  ", beside the newer " + coa.filename().string() +
                                  " its coach has sent since, which is left as it is: import that one, or put " +
                                  old.filename().string() + " in its place to import the file imported before.");
                continue;
            }
            folders.insert(u.folder);
            asBack.push_back(sWho + " (" + platform::ShownPath(coa) + ")");
        } catch (const std::exception& e) {
            asNamed.push_back(sWho + "'s file, imported since the last save, could not be put back from " +
                              platform::ShownPath(old) + " (" + platform::ErrorWords(e) + "): rename it to " +
                              coa.filename().string() + " to import it again.");
        }
    }
    for (const fs::path& folder : folders) {
        try {
            platform::SyncFolder(folder);
        } catch (const std::exception&) {
            // The names are in place; the disk keeps them with its next change.
        }
    }
    std::string sMessage;
    if (!asBack.empty()) {
        sMessage = "No save kept the coach files imported since the league was last saved; they are back in the "
                   "Multiplayer folder, to be imported again:";
        for (std::size_t i = 0; i < asBack.size(); ++i)
            sMessage += (i ? ", " : " ") + asBack[i];
        sMessage += ".";
    }
    for (const std::string& s : asNamed)
        sMessage += (sMessage.empty() ? "" : "\n") + s;
    platform::Host().ShowMessage(sMessage);
}

} // namespace modMultiplayer
