#include "persistence/modMultiplayer.h"

#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "persistence/modRecDepthChart.h"
#include "persistence/modRecGameplan.h"
#include "persistence/modRecPlayerSettings.h"
#include "persistence/modRecPlaybook.h"
#include "persistence/modRecRecruitDecision.h"
#include "persistence/modRecTeamSettings.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "playbook/modDepthChartAI.h"
#include "playbook/modGameplan.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <set>

namespace modMultiplayer {

std::array<std::int32_t, kMaxDeletedEmails + 1> g_alDeletedEmailIds{};
std::int32_t g_lDeletedEmailCount = 0;

namespace {

namespace fs = std::filesystem;
using platform::BinaryReader;
using platform::BinaryWriter;
using platform::FileFormatError;

// The coach file of this program: a version follows the week, and the file
// ends with a signature keyed with the team's password, so the commissioner only
// takes a file from whoever knows the password, while the password itself never
// stands in a file that the other coaches can read.
constexpr std::int16_t kCoachFileVersion = 3;
constexpr std::size_t kSignatureSize = 32;
constexpr std::int16_t kSwitchMarker = 87;
constexpr std::size_t kLeagueNameWidth = 75;
constexpr std::size_t kStageWidth = 20;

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
const std::array<std::pair<SwitchGet, SwitchSet>, 9> kSwitches = {{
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

// HMAC-SHA-256 of the file's bytes, keyed with the team and its password.
std::array<std::uint8_t, kSignatureSize> Signature(std::int16_t iTeam, std::int16_t iPassword,
                                                    const std::vector<std::uint8_t>& bytes) {
    const std::string sKey = "sideline coach file " + std::to_string(iTeam) + " " + std::to_string(iPassword);
    std::array<std::uint8_t, kSignatureSize> mac{};
    unsigned int nLength = 0;
    if (!HMAC(EVP_sha256(), sKey.data(), static_cast<int>(sKey.size()), bytes.data(), bytes.size(), mac.data(),
              &nLength) ||
        nLength != kSignatureSize)
        throw FileFormatError("the coach file cannot be signed");
    return mac;
}

// ---------------------------------------------------------------- export

std::vector<std::uint8_t> BuildCoachFile(clsTeam& team) {
    using namespace modGlobals;
    const std::int16_t t = team.Id;
    BinaryWriter w;
    w.WriteFixedText(g_oLeague->GetLeagueName(), kLeagueNameWidth);
    w.WriteInt16(t);
    w.WriteFixedText(g_oConfig->GetStage(), kStageWidth);
    w.WriteInt16(g_oConfig->iWeek);
    w.WriteInt16(kCoachFileVersion);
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
    w.WriteInt16(CountOf(offPlans.Size(), 32767, "offensive game plans"));
    for (const auto& p : offPlans)
        modRecGameplan::OffLayout().Write(*p, w);
    clsDefGameplanList& defPlans = g_aoDefGameplans[t];
    w.WriteInt16(CountOf(defPlans.Size(), 32767, "defensive game plans"));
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
    w.WriteInt16(CountOf(static_cast<std::size_t>(team.Count()), 32767, "recruiting decisions"));
    for (const auto& pDecision : team)
        modRecRecruitDecision::Layout().Write(*pDecision, w);
    clsWatchList& watch = g_aoWatchList[t];
    w.WriteInt16(CountOf(watch.Size(), 32767, "recruits on the watch list"));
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
    std::vector<std::uint8_t> bytes = w.Bytes();
    const auto signature = Signature(team.Id, team.iPassword, bytes);
    bytes.insert(bytes.end(), signature.begin(), signature.end());
    return bytes;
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
    std::int16_t iTeam = 0, iWeek = 0, iVersion = 0;
    RecordValues settings;
    std::vector<std::int32_t> alRosterIds;
    std::shared_ptr<ClsOffFullPlaybook> pOffBook;
    std::shared_ptr<ClsDefFullPlayBook> pDefBook;
    std::vector<std::shared_ptr<clsOffGamePlan>> offPlans;
    std::vector<std::shared_ptr<clsDefGameplan>> defPlans;
    std::vector<RecordValues> players;
    std::vector<std::shared_ptr<clsRecruitDecision>> decisions;
    std::vector<std::int32_t> alWatch;
    std::array<std::int16_t, 32> aiBids{};
    std::vector<std::int32_t> alEmails;
    std::array<std::int16_t, 9> aiSwitches{};
};

// A refusal of a sound file that does not fit this league; its text says why.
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
    f.iVersion = r.ReadInt16();
}

void ReadBody(BinaryReader& r, CoachFile& f) {
    f.settings = modRecTeamSettings::Layout().Decode(r);
    f.alRosterIds = modRecDepthChart::CheckRosterIds(f.settings, "Roster.", r.Name());
    f.pOffBook = modRecPlaybook::ReadOffFullPlaybook(r);
    f.pDefBook = modRecPlaybook::ReadDefFullPlaybook(r);
    for (std::size_t n = ReadCount(r, modRecGameplan::OffLayout().Size(), 32767, "offensive game plans"); n > 0; --n) {
        auto p = std::make_shared<clsOffGamePlan>();
        modRecGameplan::OffLayout().Read(r, *p);
        f.offPlans.push_back(std::move(p));
    }
    for (std::size_t n = ReadCount(r, modRecGameplan::DefLayout().Size(), 32767, "defensive game plans"); n > 0; --n) {
        auto p = std::make_shared<clsDefGameplan>();
        modRecGameplan::DefLayout().Read(r, *p);
        f.defPlans.push_back(std::move(p));
    }
    for (std::size_t n = ReadCount(r, modRecPlayerSettings::Layout().Size(), modRecDepthChart::kMaxRoster, "players");
         n > 0; --n)
        f.players.push_back(modRecPlayerSettings::Layout().Decode(r));
    for (std::size_t n = ReadCount(r, modRecRecruitDecision::Layout().Size(), 32767, "recruiting decisions"); n > 0; --n) {
        auto p = std::make_shared<clsRecruitDecision>();
        modRecRecruitDecision::Layout().Read(r, *p);
        f.decisions.push_back(std::move(p));
    }
    for (std::size_t n = ReadCount(r, 4, 32767, "watch-list entries"); n > 0; --n)
        f.alWatch.push_back(r.ReadInt32());
    for (auto& iBid : f.aiBids)
        iBid = r.ReadInt16();
    const std::int32_t lEmails = r.ReadInt32();
    if (lEmails < 0 || lEmails > kMaxDeletedEmails)
        throw FileFormatError(r.Name() + " is damaged: " + std::to_string(lEmails) + " deleted e-mails");
    r.Require(static_cast<std::size_t>(lEmails) * 4);
    for (std::int32_t i = 0; i < lEmails; ++i)
        f.alEmails.push_back(r.ReadInt32());
    if (r.ReadInt16() != kSwitchMarker)
        throw FileFormatError(r.Name() + " is damaged: the task switches are missing");
    for (auto& iSwitch : f.aiSwitches)
        iSwitch = r.ReadInt16();
    if (!r.AtEnd())
        throw FileFormatError(r.Name() + " is damaged: " + std::to_string(r.Remaining()) + " unexpected bytes at its end");
}

// The ids and values of a read file against the master copy of the league.
void CheckAgainstLeague(const CoachFile& f, clsTeam& team) {
    using namespace modGlobals;
    const std::int16_t t = team.Id;
    const RecordValues& v = f.settings;
    auto playerOfTeam = [&](std::int32_t lId) {
        auto p = g_oPlayers->ItemById(lId);
        return p && p->Team == t;
    };
    if (v.Int("Id") != t)
        throw Refused("its team settings are those of team " + std::to_string(v.Int("Id")));
    if (v.Int("HeadCoach") != team.HeadCoach)
        throw Refused("its head coach " + std::to_string(v.Int("HeadCoach")) + " is not the team's");
    for (const char* s : {"OffCoord", "DefCoord", "STCoach"}) {
        const long long lId = v.Int(s);
        if (lId == 0)
            continue;
        auto pCoach = g_oCoaches->ItemById(lId);
        if (!pCoach || (pCoach->Team != t && pCoach->Team != 0))
            throw Refused("coach " + std::to_string(lId) + " is not free to work for the team");
    }
    // Every player in the charts and the uniform table plays for the team.
    for (const auto& field : modRecTeamSettings::Layout().Fields()) {
        const bool bChart = field.type == FieldType::Long &&
                            (field.sName.rfind("OffDepth.", 0) == 0 || field.sName.rfind("DefDepth.", 0) == 0 ||
                             field.sName.rfind("STDepth.", 0) == 0);
        if (!bChart && field.sName != "UniformNumber")
            continue;
        for (int i = field.iFirst; i <= field.iLast; ++i) {
            const long long lId = v.Int(field.sName, i);
            if (lId != 0 && !playerOfTeam(static_cast<std::int32_t>(lId)))
                throw Refused("player " + std::to_string(lId) + " (" + field.sName + ") does not play for the team");
        }
    }
    for (std::int32_t lId : f.alRosterIds) {
        auto p = g_oPlayers->ItemById(lId);
        if (p && p->Team != t)
            throw Refused("its roster lists player " + std::to_string(lId) + " of another team");
    }
    auto pCoach = g_oCoaches->ItemById(team.HeadCoach);
    if (!pCoach || f.pOffBook->Id != pCoach->iOffPlayBook || f.pDefBook->Id != pCoach->iDefPlayBook)
        throw Refused("its playbooks are not those of the team's head coach");
    auto checkBook = [](clsPlaybookBase& pb, auto& catalogue) {
        for (const auto& e : pb)
            if (!catalogue.Exists(e->Id) || e->iPercent < 0 || e->iPercent > 100)
                throw Refused("its playbook names play " + std::to_string(e->Id) + " at " + std::to_string(e->iPercent) +
                              "%");
    };
    for (auto pb : {f.pOffBook->IRPlaybook(), f.pOffBook->ORPlaybook(), f.pOffBook->SPPlaybook(), f.pOffBook->MPPlaybook(),
                    f.pOffBook->LPPlaybook()})
        checkBook(*pb, *g_oOffPlays);
    for (auto pb : {f.pDefBook->NormalPlaybook(), f.pDefBook->PassPlaybook(), f.pDefBook->RunPlaybook()})
        checkBook(*pb, *g_oDefPlays);
    auto checkPlan = [t](const auto& p, int iTables) {
        if (p->Id == 0)
            return;
        if (p->iTeam != t)
            throw Refused("its game plan " + std::to_string(p->Id) + " belongs to team " + std::to_string(p->iTeam));
        for (int k = 0; k < iTables; ++k)
            for (int c = 0; c < modSituation::kCells; ++c)
                if (p->GetCell(k, c) < 0 || p->GetCell(k, c) > 100)
                    throw Refused("its game plan " + p->GetName() + " holds a share of " +
                                  std::to_string(p->GetCell(k, c)) + "%");
    };
    for (const auto& p : f.offPlans)
        checkPlan(p, clsOffGamePlan::kTables);
    for (const auto& p : f.defPlans)
        checkPlan(p, clsDefGameplan::kTables);
    for (const auto& pv : f.players) {
        const long long lId = pv.Int("Id");
        auto p = g_oPlayers->ItemById(lId);
        if (p && p->Team != t)
            throw Refused("it sets player " + std::to_string(lId) + " of another team");
        if (pv.Int("iRedshirt") < 0 || pv.Int("iRedshirt") > 2 || pv.Int("iAcadHours") < 0)
            throw Refused("it sets player " + std::to_string(lId) + " out of range");
    }
    for (const auto& p : f.decisions)
        if (p->lId <= 0 || p->iOffer < 0 || p->iOffer > 2)
            throw Refused("a recruiting decision on " + std::to_string(p->lId) + " is out of range");
    for (int wk = 1; wk <= 15; ++wk)
        if (f.aiBids[static_cast<std::size_t>(wk)] < -200 || f.aiBids[static_cast<std::size_t>(wk)] > 200 ||
            f.aiBids[static_cast<std::size_t>(16 + wk)] < 0)
            throw Refused("its schedule request for week " + std::to_string(wk) + " is out of range");
    for (std::int32_t lId : f.alEmails) {
        const auto row = modDatabase::g_dbStats.QueryRow("SELECT TeamId FROM Emails WHERE Id = ?", {lId});
        if (row && (*row)["TeamId"].AsLong() != t && (*row)["TeamId"].AsLong() != 0)
            throw Refused("it deletes e-mail " + std::to_string(lId) + " of another team");
    }
}

void Apply(const CoachFile& f, clsTeam& team) {
    using namespace modGlobals;
    const std::int16_t t = team.Id;
    const std::string sStage = Trim(g_oConfig->GetStage());
    const std::int16_t iWeek = g_oConfig->iWeek;

    // The deleted e-mails first: the one step that can fail leaves the league untouched.
    {
        platform::Database::Transaction tx(modDatabase::g_dbStats);
        for (std::int32_t lId : f.alEmails)
            modDatabase::g_dbStats.Execute("Delete from Emails where Id = ? and TeamId = ?", {lId, static_cast<int>(t)});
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
        auto p = g_oPlayers->ItemById(pv.Int("Id"));
        if (!p || pv.Int("Active") < 1 || pv.Int("Active") > 5)
            continue;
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
        if (lId > 0) {
            auto p = std::make_shared<clsWatch>();
            p->Id = lId;
            watch.Add(std::move(p));
        }

    auto& bids = g_iScheduleBids[static_cast<std::size_t>(t)];
    for (std::size_t s = 1; s < bids.size(); ++s)
        if (s != 16)
            bids[s] = f.aiBids[s];

    for (std::size_t i = 0; i < kSwitches.size(); ++i)
        if (f.aiSwitches[i] == 0 || f.aiSwitches[i] == 1)
            ((*g_oOptions).*kSwitches[i].second)(f.aiSwitches[i], t);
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

void ExportCoachFile(std::int16_t iTeam) {
    try {
        auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
        if (!pTeam)
            throw FileFormatError("there is no team " + std::to_string(iTeam));
        if (Trim(modGlobals::g_oConfig->GetStage()) == "Season" && !TeamCanPlay(*pTeam))
            return;
        const std::vector<std::uint8_t> bytes = BuildCoachFile(*pTeam);
        const fs::path path = CoachFilePath(iTeam);
        fs::create_directories(path.parent_path());
        platform::WriteFileAtomic(path, bytes);
        platform::Host().ShowMessage("Your multiplayer file is stored here: " + path.string());
    } catch (const std::exception& e) {
        platform::Host().ShowMessage("There was an error with your export. Please save the game and try again.\n(" +
                                     std::string(e.what()) + ")");
    }
}

std::int16_t ImportCoachFile(std::int16_t iTeam) {
    using namespace modGlobals;
    const fs::path path = CoachFilePath(iTeam);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return -1;
    auto pTeam = g_oTeams->ItemById(iTeam);
    try {
        const std::vector<std::uint8_t> bytes = platform::ReadFileBytes(path);
        if (bytes.size() < kSignatureSize)
            throw FileFormatError(path.filename().string() + " is truncated or damaged");
        const auto split = bytes.end() - static_cast<std::ptrdiff_t>(kSignatureSize);
        const std::vector<std::uint8_t> signature(split, bytes.end());
        const std::vector<std::uint8_t> body(bytes.begin(), split);
        BinaryReader r(body, path.filename().string());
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
        if (f.iVersion != kCoachFileVersion)
            throw FileFormatError(path.filename().string() + " was made by another version of Sideline");
        if (!pTeam)
            throw Refused("the league has no team " + std::to_string(iTeam));
        const auto expected = Signature(iTeam, pTeam->iPassword, body);
        if (CRYPTO_memcmp(expected.data(), signature.data(), kSignatureSize) != 0)
            throw Refused("it is damaged, or not signed with the team's password");
        ReadBody(r, f);
        CheckAgainstLeague(f, *pTeam);
        Apply(f, *pTeam);
    } catch (const std::exception& e) {
        const std::string sTeam = pTeam ? pTeam->GetTeamName() : "team " + std::to_string(iTeam);
        platform::Host().ShowMessage("The coach file of " + sTeam + " was not imported; nothing was changed.\n(" +
                                     std::string(e.what()) + ")");
        return 0;
    }
    // Set the imported file aside; a failure here leaves it where it is.
    fs::path old = path;
    old.replace_extension(".old");
    fs::remove(old, ec);
    fs::rename(path, old, ec);
    return 1;
}

} // namespace modMultiplayer
