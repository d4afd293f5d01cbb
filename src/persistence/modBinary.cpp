#include "persistence/modBinary.h"

#include "common/modLeagueSetup.h"
#include "common/modNavigation.h"
#include "core/modGlobals.h"
#include "persistence/RecordRanges.h"
#include "persistence/modDatabase.h"
#include "persistence/modRecAD.h"
#include "persistence/modRecCoach.h"
#include "persistence/modRecConfig.h"
#include "persistence/modRecDefFormation.h"
#include "persistence/modRecGameplan.h"
#include "persistence/modRecOffFormation.h"
#include "persistence/modRecOptions.h"
#include "persistence/modRecPlayTracker.h"
#include "persistence/modRecPlaybook.h"
#include "persistence/modRecPlayer.h"
#include "persistence/modRecRankIndex.h"
#include "persistence/modRecRanking.h"
#include "persistence/modRecRecordBook.h"
#include "persistence/modRecRecruit.h"
#include "persistence/modRecRecruitDecision.h"
#include "persistence/modRecRecruitPoolHead.h"
#include "persistence/modRecRecruitService.h"
#include "persistence/modRecScheduleBids.h"
#include "persistence/modRecScheduleGame.h"
#include "persistence/modRecTeam.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "playbook/modPlays.h"
#include "season/modSchedule.h"

#include <limits>

namespace modBinary {

std::int16_t g_iCalendarReserved = 0;

namespace {

using platform::BinaryReader;
using platform::BinaryWriter;
using platform::FileFormatError;

constexpr std::size_t kSaveNameWidth = 20;
constexpr std::size_t kTransferSize = 4 + 2 * 200;

void Tick(long lTicks = 1) { platform::Host().ProgressTick(lTicks); }

std::int16_t CountOf(std::size_t n, const std::string& sWhat) {
    if (n > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw FileFormatError("there are " + std::to_string(n) + " " + sWhat + ", more than a save file can hold");
    return static_cast<std::int16_t>(n);
}

template <class List>
void WriteIdList(const List& list, BinaryWriter& w, const std::string& sWhat) {
    w.WriteInt16(CountOf(list.Size(), sWhat));
    for (const auto& p : list)
        w.WriteInt32(p->Id);
}

// The list at positions 1 to n, where the file has no count of its own and the
// reader takes n from elsewhere: fewer items than that cannot be written.
template <class List>
auto ItemAt(const List& list, long long lPos, const std::string& sWhat) {
    auto p = list.Item(lPos);
    if (!p)
        throw FileFormatError("the " + sWhat + " are incomplete: there is none at place " + std::to_string(lPos));
    return p;
}

// ---- Reading helpers ----

// A count read from the file: never negative, at most lMax, and its items
// (each at least nItemBytes long) must fit in what is left of the file.
std::size_t ReadCount(BinaryReader& r, std::size_t nItemBytes, long long lMax, const std::string& sWhat) {
    const std::size_t nAt = r.Position();
    const long long n = r.ReadInt16();
    if (n < 0 || n > lMax)
        throw FileFormatError(r.Name() + " is damaged: " + std::to_string(n) + " " + sWhat + " at offset " +
                              std::to_string(nAt));
    r.Require(static_cast<std::size_t>(n) * nItemBytes);
    return static_cast<std::size_t>(n);
}

template <class List, class Ptr>
void AddUnique(List& list, Ptr p, long long lKey, BinaryReader& r, const std::string& sWhat) {
    if (list.Exists(lKey))
        throw FileFormatError(r.Name() + " is damaged: it holds " + sWhat + " " + std::to_string(lKey) + " twice");
    list.Add(std::move(p));
}

std::shared_ptr<clsWatchList> ReadIdList(BinaryReader& r, const std::string& sWhat) {
    auto pList = std::make_shared<clsWatchList>();
    const std::size_t n = ReadCount(r, 4, std::numeric_limits<std::int16_t>::max(), sWhat);
    for (std::size_t i = 0; i < n; ++i) {
        auto p = std::make_shared<clsWatch>();
        p->Id = r.ReadInt32();
        pList->Add(std::move(p)); // an id already there is not added twice
    }
    return pList;
}

std::shared_ptr<clsSchedule> ReadGame(BinaryReader& r) {
    auto p = std::make_shared<clsSchedule>();
    modRecScheduleGame::Layout().Read(r, *p);
    return p;
}

} // namespace

// ---------------------------------------------------------------- writing

std::vector<std::uint8_t> BuildSaveFile() {
    using namespace modGlobals;
    BinaryWriter w;
    platform::Host().ProgressMessage("Saving Game");

    w.WriteFixedText(g_oLeague->GetSaveName(), kSaveNameWidth);
    g_oConfig->iVersion = kFormatVersion;
    modRecConfig::Layout().Write(*g_oConfig, w);
    modRecOptions::Layout().Write(*g_oOptions, w);
    w.WriteInt16(g_iCalendarReserved);
    for (int t = 1; t < kTeamSlots; ++t)
        w.WriteInt16(modSchedule::g_iGameCount[static_cast<std::size_t>(t)]);
    for (int k = 1; k <= kAwardLists; ++k)
        WriteIdList(g_oAwardFinalists[k], w, "award candidates");
    for (int t = 1; t < kTeamSlots; ++t)
        WriteIdList(g_aoWatchList[t], w, "recruits on a watch list");
    for (int t = 1; t < kTeamSlots; ++t)
        WriteIdList(g_aoVisitList[t], w, "visit candidates");
    w.WriteInt16(CountOf(g_oTransfers->Size(), "transfer candidates"));
    for (const auto& p : *g_oTransfers) {
        w.WriteInt32(p->Id);
        for (std::int16_t t = 1; t < kTeamSlots; ++t)
            w.WriteInt16(p->GetInterest(t));
    }
    for (int t = 1; t < kTeamSlots; ++t)
        modRecAD::Layout().Write(g_aoAD[t], w);
    for (std::int16_t p = 1; p <= 20; ++p)
        w.WriteInt16(g_oRecruitServices->GetRankId(p));
    for (const auto& p : *g_oRecruitServices)
        modRecRecruitService::Layout().Write(*p, w);
    w.WriteInt16(CountOf(g_oOffPlaybooks->Size(), "offensive playbooks"));
    for (const auto& p : *g_oOffPlaybooks)
        modRecPlaybook::WriteOffFullPlaybook(*p, w);
    w.WriteInt16(CountOf(g_oDefPlaybooks->Size(), "defensive playbooks"));
    for (const auto& p : *g_oDefPlaybooks)
        modRecPlaybook::WriteDefFullPlaybook(*p, w);

    for (const auto& p : *g_oTeams) {
        modRecTeam::WriteTeam(*p, w);
        Tick(2);
    }
    long lPos = 0;
    for (const auto& p : *g_oPlayers) {
        modRecPlayer::Layout().Write(*p, w);
        if (++lPos % 3 == 1)
            Tick();
    }
    for (const auto& p : *g_oCoaches)
        modRecCoach::Layout().Write(*p, w);
    modRecRecruitPoolHead::Layout().Write(*g_oRecruits, w);
    for (const auto& p : *g_oRecruits)
        modRecRecruit::Layout().Write(*p, w);

    // Kinds 1 to 3 hold one book per team; the reader counts them by the teams.
    const long long lTeams = g_oTeams->Count();
    for (int k = 1; k <= 3; ++k)
        for (long long p = 1; p <= lTeams; ++p) {
            modRecRecordBook::WriteRecordBook(*ItemAt(g_oTeamRecords[k], p, "team record books"), w);
            Tick();
        }
    // Kinds 4 to 6 hold the same books (the conferences' and the national one);
    // one count serves all three.
    const std::int16_t iBooks = CountOf(g_oTeamRecords[4].Size(), "conference record books");
    w.WriteInt16(iBooks);
    for (int k = 4; k <= 6; ++k)
        for (long long p = 1; p <= iBooks; ++p) {
            modRecRecordBook::WriteRecordBook(*ItemAt(g_oTeamRecords[k], p, "conference record books"), w);
            Tick();
        }

    for (int t = 1; t < kTeamSlots; ++t)
        for (const auto& p : g_aoOffGameplans[t])
            modRecGameplan::OffLayout().Write(*p, w);
    for (int t = 1; t < kTeamSlots; ++t) {
        w.WriteInt16(CountOf(g_aoOffTrackers[t].Size(), "play trackers"));
        for (const auto& p : g_aoOffTrackers[t])
            modRecPlayTracker::Layout().Write(*p, w);
    }
    for (int t = 1; t < kTeamSlots; ++t)
        for (const auto& p : g_aoDefGameplans[t])
            modRecGameplan::DefLayout().Write(*p, w);
    for (int t = 1; t < kTeamSlots; ++t) {
        w.WriteInt16(CountOf(g_aoDefTrackers[t].Size(), "play trackers"));
        for (const auto& p : g_aoDefTrackers[t])
            modRecPlayTracker::Layout().Write(*p, w);
    }

    for (const auto& p : *g_oOffForms)
        modRecOffFormation::Layout().Write(*p, w);
    for (const auto& p : *g_oDefForms)
        modRecDefFormation::Layout().Write(*p, w);

    modRecRankIndex::Layout().Write(*g_oRankings, w);
    for (long long p = 1; p <= lTeams; ++p)
        modRecRanking::Layout().Write(*ItemAt(*g_oRankings, p, "team rankings"), w);

    for (int wk = 1; wk < kWeekSlots; ++wk) {
        clsScheduleList& week = g_oWeekSchedule[wk];
        w.WriteInt32(week.lGOW);
        w.WriteInt16(CountOf(week.Size(), "games in a week"));
        for (const auto& p : week)
            modRecScheduleGame::Layout().Write(*p, w);
    }
    for (int t = 1; t < kTeamSlots; ++t)
        modRecScheduleBids::Layout().Write(g_iScheduleBids[static_cast<std::size_t>(t)], w);
    return w.Bytes();
}

std::uint64_t MaxSaveFileSize() {
    using U = std::uint64_t;
    const U nMax = std::numeric_limits<std::int16_t>::max(); // any list written with a count
    const U nTeams = modRecConfig::kMaxTeams;
    const U nPlaybook = modRecPlaybook::PlaybookLayout().Size() +
                        RecordRanges::kMaxPlaybookPlays * modRecPlaybook::EntryLayout().Size();
    const U nOffBook = modRecPlaybook::OffFullLayout().Size() + 5 * nPlaybook;
    const U nDefBook = modRecPlaybook::DefFullLayout().Size() + 3 * nPlaybook;
    const U nBook = modRecRecordBook::kSlots * modRecRecordBook::RecordSize();
    const U nGame = modRecScheduleGame::Layout().Size();
    // A team keeps one tracker per play, and play ids are unique.
    const U nTrackers = 2 + (RecordRanges::kMaxPlayId + 1) * modRecPlayTracker::Layout().Size();
    const U nPlans = nMax * (modRecGameplan::OffLayout().Size() + modRecGameplan::DefLayout().Size());
    U n = kSaveNameWidth + modRecConfig::Layout().Size() + modRecOptions::Layout().Size() + 2 + 2 * (kTeamSlots - 1);
    n += (kAwardLists + 2 * nTeams) * (2 + 4 * nMax);
    n += 2 + nMax * kTransferSize;
    n += nTeams * modRecAD::Layout().Size() + 2 * 20 + nMax * modRecRecruitService::Layout().Size();
    n += 2 + nMax * nOffBook + 2 + nMax * nDefBook;
    n += nTeams * (modRecTeam::Layout().Size() + nMax * modRecRecruitDecision::Layout().Size());
    n += nMax * (modRecPlayer::Layout().Size() + modRecCoach::Layout().Size() + modRecRecruit::Layout().Size());
    n += modRecRecruitPoolHead::Layout().Size();
    n += 3 * nTeams * nBook + 2 + 3 * nMax * nBook;
    n += nTeams * (nPlans + 2 * nTrackers);
    n += RecordRanges::kMaxOffFormation * modRecOffFormation::Layout().Size() +
         RecordRanges::kMaxDefFormation * modRecDefFormation::Layout().Size();
    n += modRecRankIndex::Layout().Size() + nTeams * modRecRanking::Layout().Size();
    n += (kWeekSlots - 1) * (4 + 2 + nMax * nGame) + kLegacyGameLists * (2 + nMax * nGame);
    n += nTeams * modRecScheduleBids::Layout().Size();
    return n;
}

std::vector<std::uint8_t> ReadSaveFileBytes(const std::filesystem::path& path) {
    std::error_code ec;
    const auto nSize = std::filesystem::file_size(path, ec);
    if (ec)
        throw FileFormatError("cannot read " + path.string() + ": " + ec.message());
    if (nSize > MaxSaveFileSize())
        throw FileFormatError(path.filename().string() + " is no save file: at " + std::to_string(nSize) +
                              " bytes it is larger than any saved league can be");
    return platform::ReadFileBytes(path);
}

std::int16_t SaveGameFile(const std::filesystem::path& path) {
    try {
        platform::WriteFileAtomic(path, BuildSaveFile());
        return 1;
    } catch (const std::exception& e) {
        platform::Host().ShowMessage("There was an error in saving your game. Make sure you don't have two instances of "
                                     "Sideline running (check your running programs).\n(" +
                                     std::string(e.what()) + ")");
        return 0;
    }
}

// ---------------------------------------------------------------- reading

std::unique_ptr<SaveGameData> ReadSaveFile(BinaryReader& r, platform::Database& dbStats, platform::Database& dbSetup) {
    auto d = std::make_unique<SaveGameData>();
    constexpr long long kMaxList = std::numeric_limits<std::int16_t>::max();

    d->sSaveName = r.ReadFixedText(kSaveNameWidth);
    d->pConfig = std::make_shared<clsConfig>();
    modRecConfig::Layout().Read(r, *d->pConfig);
    d->pOptions = std::make_shared<clsOptions>();
    modRecOptions::Layout().Read(r, *d->pOptions);
    clsConfig& cfg = *d->pConfig;
    const std::int16_t iVersion = cfg.iVersion;
    if (iVersion < 1 || iVersion > kFormatVersion)
        throw FileFormatError(iVersion > kFormatVersion
                                  ? r.Name() + " was saved by a newer version of Sideline (format " + std::to_string(iVersion) + ")"
                                  : r.Name() + " is damaged: format version " + std::to_string(iVersion));
    if (iVersion == 42) {
        d->pOptions->iAcademics = 1;
        cfg.iInjury = 0;
    }
    if (iVersion == 110)
        cfg.iConfMovement = 0;

    d->iCalendarReserved = r.ReadInt16();
    for (int t = 1; t < kTeamSlots; ++t)
        d->aiGameCount[static_cast<std::size_t>(t)] = r.ReadInt16();
    for (int k = 1; k <= kAwardLists; ++k)
        d->apAwardLists[static_cast<std::size_t>(k)] = ReadIdList(r, "award candidates");
    for (int t = 1; t < kTeamSlots; ++t)
        d->apWatchLists[static_cast<std::size_t>(t)] = ReadIdList(r, "recruits on a watch list");
    for (int t = 1; t < kTeamSlots; ++t)
        d->apVisitLists[static_cast<std::size_t>(t)] = ReadIdList(r, "visit candidates");

    d->pTransfers = std::make_shared<clsPlayerTransferList>();
    for (std::size_t n = ReadCount(r, kTransferSize, kMaxList, "transfer candidates"); n > 0; --n) {
        auto p = std::make_shared<clsPlayerTransfer>();
        p->Id = r.ReadInt32();
        for (std::int16_t t = 1; t < kTeamSlots; ++t)
            p->SetInterest(t, r.ReadInt16());
        const auto lId = p->Id;
        AddUnique(*d->pTransfers, std::move(p), lId, r, "transfer candidate");
    }
    for (int t = 1; t < kTeamSlots; ++t) {
        auto p = std::make_shared<clsAD>();
        modRecAD::Layout().Read(r, *p);
        d->apAD[static_cast<std::size_t>(t)] = std::move(p);
    }

    d->pRecruitServices = std::make_shared<clsRecruitServiceList>();
    for (std::int16_t p = 1; p <= 20; ++p)
        d->pRecruitServices->SetRankId(p, r.ReadInt16());
    r.Require(static_cast<std::size_t>(cfg.iRecruitService) * modRecRecruitService::Layout().Size());
    for (int i = 0; i < cfg.iRecruitService; ++i) {
        auto p = std::make_shared<clsRecruitService>();
        modRecRecruitService::Layout().Read(r, *p);
        const auto lId = p->Id;
        AddUnique(*d->pRecruitServices, std::move(p), lId, r, "recruiting service");
    }
    const std::size_t nPlaybookMin = modRecPlaybook::OffFullLayout().Size() + 3 * modRecPlaybook::PlaybookLayout().Size();
    d->pOffPlaybooks = std::make_shared<clsOffPlayBookList>();
    for (std::size_t n = ReadCount(r, nPlaybookMin, kMaxList, "offensive playbooks"); n > 0; --n) {
        auto p = modRecPlaybook::ReadOffFullPlaybook(r);
        const auto lId = p->Id;
        AddUnique(*d->pOffPlaybooks, std::move(p), lId, r, "offensive playbook");
    }
    d->pDefPlaybooks = std::make_shared<clsDefPlaybookList>();
    for (std::size_t n = ReadCount(r, nPlaybookMin, kMaxList, "defensive playbooks"); n > 0; --n) {
        auto p = modRecPlaybook::ReadDefFullPlaybook(r);
        const auto lId = p->Id;
        AddUnique(*d->pDefPlaybooks, std::move(p), lId, r, "defensive playbook");
    }

    d->pTeams = std::make_shared<clsTeamList>();
    r.Require(static_cast<std::size_t>(cfg.iTeams) * modRecTeam::Layout().Size());
    for (int i = 0; i < cfg.iTeams; ++i) {
        auto p = modRecTeam::ReadTeam(r, iVersion, dbStats, dbSetup);
        const auto lId = p->Id;
        AddUnique(*d->pTeams, std::move(p), lId, r, "team");
        Tick(2);
    }
    d->pPlayers = std::make_shared<clsPlayerList>();
    r.Require(static_cast<std::size_t>(cfg.iPlayers) * modRecPlayer::Layout().Size());
    for (int i = 1; i <= cfg.iPlayers; ++i) {
        auto p = std::make_shared<clsPlayer>();
        modRecPlayer::Layout().Read(r, *p);
        const auto lId = p->Id;
        AddUnique(*d->pPlayers, std::move(p), lId, r, "player");
        if (i % 3 == 1)
            Tick();
    }
    d->pCoaches = std::make_shared<clsCoachList>();
    r.Require(static_cast<std::size_t>(cfg.iCoaches) * modRecCoach::Layout().Size());
    for (int i = 0; i < cfg.iCoaches; ++i) {
        auto p = std::make_shared<clsCoach>();
        modRecCoach::Layout().Read(r, *p);
        const auto lId = p->Id;
        AddUnique(*d->pCoaches, std::move(p), lId, r, "coach");
        Tick(2);
    }
    d->pRecruits = std::make_shared<clsRecruitList>();
    modRecRecruitPoolHead::Layout().Read(r, *d->pRecruits);
    r.Require(static_cast<std::size_t>(cfg.iRecruitPool) * modRecRecruit::Layout().Size());
    for (int i = 1; i <= cfg.iRecruitPool; ++i) {
        auto p = std::make_shared<clsRecruit>();
        modRecRecruit::Layout().Read(r, *p);
        const auto lId = p->Id;
        AddUnique(*d->pRecruits, std::move(p), lId, r, "recruit");
        if (i % 3 == 1)
            Tick();
    }

    const std::size_t nBook = modRecRecordBook::kSlots * modRecRecordBook::RecordSize();
    for (int k = 1; k < kRecordKinds; ++k)
        d->apTeamRecords[static_cast<std::size_t>(k)] = std::make_shared<clsTeamRecordList>();
    r.Require(3 * static_cast<std::size_t>(cfg.iTeams) * nBook);
    for (int k = 1; k <= 3; ++k)
        for (int i = 0; i < cfg.iTeams; ++i) {
            auto p = modRecRecordBook::ReadRecordBook(r, iVersion);
            const auto lKey = p->TeamId;
            AddUnique(*d->apTeamRecords[static_cast<std::size_t>(k)], std::move(p), lKey, r, "record book");
            Tick(2);
        }
    const std::size_t nBooks = ReadCount(r, 3 * nBook, kMaxList, "conference record books");
    for (int k = 4; k <= 6; ++k)
        for (std::size_t i = 0; i < nBooks; ++i) {
            auto p = modRecRecordBook::ReadRecordBook(r, iVersion);
            const auto lKey = p->TeamId;
            AddUnique(*d->apTeamRecords[static_cast<std::size_t>(k)], std::move(p), lKey, r, "record book");
            Tick();
        }

    auto readPlans = [&](auto& apLists, auto& layout, auto getCount, const char* sWhat) {
        using ListPtr = typename std::remove_reference_t<decltype(apLists)>::value_type;
        using Plan = typename ListPtr::element_type::ItemPtr::element_type;
        for (int t = 1; t < kTeamSlots; ++t) {
            auto pList = std::make_shared<typename ListPtr::element_type>();
            const auto n = static_cast<std::size_t>(getCount(static_cast<std::int16_t>(t)));
            r.Require(n * layout.Size());
            for (std::size_t i = 0; i < n; ++i) {
                auto p = std::make_shared<Plan>();
                layout.Read(r, *p);
                const auto lId = p->Id;
                AddUnique(*pList, std::move(p), lId, r, sWhat);
            }
            apLists[static_cast<std::size_t>(t)] = std::move(pList);
        }
    };
    auto readTrackers = [&](auto& apLists) {
        for (int t = 1; t < kTeamSlots; ++t) {
            auto pList = std::make_shared<clsPlayTrackerList>();
            for (std::size_t n = ReadCount(r, modRecPlayTracker::Layout().Size(), RecordRanges::kMaxPlayId + 1,
                                           "play trackers");
                 n > 0; --n) {
                auto p = std::make_shared<clsPlayTracker>();
                modRecPlayTracker::Layout().Read(r, *p);
                const auto lId = p->Id;
                AddUnique(*pList, std::move(p), lId, r, "play tracker");
            }
            apLists[static_cast<std::size_t>(t)] = std::move(pList);
        }
    };
    readPlans(d->apOffGameplans, modRecGameplan::OffLayout(), [&](std::int16_t t) { return cfg.GetOffGameplans(t); },
              "offensive game plan");
    readTrackers(d->apOffTrackers);
    readPlans(d->apDefGameplans, modRecGameplan::DefLayout(), [&](std::int16_t t) { return cfg.GetDefGameplans(t); },
              "defensive game plan");
    readTrackers(d->apDefTrackers);

    d->pOffForms = std::make_shared<clsOffFormList>();
    r.Require(static_cast<std::size_t>(cfg.iOffForms) * modRecOffFormation::Layout().Size());
    for (int i = 0; i < cfg.iOffForms; ++i) {
        auto p = std::make_shared<clsOffFormation>();
        modRecOffFormation::Layout().Read(r, *p);
        const auto lId = p->Id;
        AddUnique(*d->pOffForms, std::move(p), lId, r, "offensive formation");
    }
    d->pDefForms = std::make_shared<clsDefFormList>();
    r.Require(static_cast<std::size_t>(cfg.iDefForms) * modRecDefFormation::Layout().Size());
    for (int i = 0; i < cfg.iDefForms; ++i) {
        auto p = std::make_shared<clsDefFormation>();
        modRecDefFormation::Layout().Read(r, *p);
        const auto lId = p->Id;
        AddUnique(*d->pDefForms, std::move(p), lId, r, "defensive formation");
    }

    d->pRankings = std::make_shared<clsRankingList>();
    modRecRankIndex::Layout().Read(r, *d->pRankings);
    r.Require(static_cast<std::size_t>(cfg.iTeams) * modRecRanking::Layout().Size());
    for (int i = 0; i < cfg.iTeams; ++i) {
        auto p = std::make_shared<clsRanking>();
        modRecRanking::Layout().Read(r, *p);
        const auto lKey = p->TeamId;
        AddUnique(*d->pRankings, std::move(p), lKey, r, "team ranking");
    }

    const std::size_t nGame = modRecScheduleGame::Layout().Size();
    for (int wk = 1; wk < kWeekSlots; ++wk) {
        auto pWeek = std::make_shared<clsScheduleList>();
        const std::int32_t lGOW = r.ReadInt32();
        for (std::size_t n = ReadCount(r, nGame, kMaxList, "games in a week"); n > 0; --n) {
            auto p = ReadGame(r);
            const auto lId = p->GameId;
            AddUnique(*pWeek, std::move(p), lId, r, "game");
        }
        pWeek->lGOW = lGOW;
        d->apWeeks[static_cast<std::size_t>(wk)] = std::move(pWeek);
        Tick(2);
    }

    if (iVersion >= kBidTableVersion) {
        r.Require((kTeamSlots - 1) * modRecScheduleBids::Layout().Size());
        for (int t = 1; t < kTeamSlots; ++t)
            modRecScheduleBids::Layout().Read(r, d->aiScheduleBids[static_cast<std::size_t>(t)]);
    } else if (!r.AtEnd()) {
        // Older files end with game lists that are read and dropped.
        for (int k = 1; k <= kLegacyGameLists; ++k)
            for (std::size_t n = ReadCount(r, nGame, kMaxList, "games in an old game list"); n > 0; --n) {
                ReadGame(r);
                Tick(2);
            }
    }
    if (!r.AtEnd())
        throw FileFormatError(r.Name() + " is damaged: " + std::to_string(r.Remaining()) +
                              " unexpected bytes follow the schedule");
    return d;
}

// ---------------------------------------------------------------- installing

namespace {

void Install(SaveGameData& d) {
    using namespace modGlobals;
    ResetGameData(0);

    g_oLeague->SetSaveName(d.sSaveName);
    g_oConfig.Set(d.pConfig);
    g_oOptions.Set(d.pOptions);
    g_iCalendarReserved = d.iCalendarReserved;
    modSchedule::g_iGameCount = d.aiGameCount;
    for (int k = 1; k <= kAwardLists; ++k)
        g_oAwardFinalists.Slot(k).Set(d.apAwardLists[static_cast<std::size_t>(k)]);
    for (int t = 1; t < kTeamSlots; ++t) {
        const auto i = static_cast<std::size_t>(t);
        g_aoWatchList.Slot(t).Set(d.apWatchLists[i]);
        g_aoVisitList.Slot(t).Set(d.apVisitLists[i]);
        g_aoAD.Slot(t).Set(d.apAD[i]);
        g_aoOffGameplans.Slot(t).Set(d.apOffGameplans[i]);
        g_aoDefGameplans.Slot(t).Set(d.apDefGameplans[i]);
        g_aoOffTrackers.Slot(t).Set(d.apOffTrackers[i]);
        g_aoDefTrackers.Slot(t).Set(d.apDefTrackers[i]);
    }
    g_oTransfers.Set(d.pTransfers);
    g_oRecruitServices.Set(d.pRecruitServices);
    g_oOffPlaybooks.Set(d.pOffPlaybooks);
    g_oDefPlaybooks.Set(d.pDefPlaybooks);
    g_oTeams.Set(d.pTeams);
    g_oPlayers.Set(d.pPlayers);
    g_oCoaches.Set(d.pCoaches);
    g_oRecruits.Set(d.pRecruits);
    for (int k = 1; k < kRecordKinds; ++k)
        g_oTeamRecords.Slot(k).Set(d.apTeamRecords[static_cast<std::size_t>(k)]);
    g_oOffForms.Set(d.pOffForms);
    g_oDefForms.Set(d.pDefForms);
    g_oRankings.Set(d.pRankings);
    for (int wk = 1; wk < kWeekSlots; ++wk)
        g_oWeekSchedule.Slot(wk).Set(d.apWeeks[static_cast<std::size_t>(wk)]);
    g_iScheduleBids = d.aiScheduleBids;

    // What the file does not carry: the name pools, the league row with its
    // conferences, the play catalogue and the morale rules.
    modNavigation::LoadNameFiles();
    modLeagueSetup::LoadLeagueInfo();
    modPlays::BuildPlayCatalogue();
    modLeagueSetup::LoadMoraleTable();

    // In a single-player league the computer looks after every other team's roster.
    if (g_oConfig->iMultiplayer == 0)
        for (const auto& p : *g_oTeams)
            if (p->Id != g_oConfig->iTeamSelected)
                g_oOptions->SetHumanRosterAI(0, p->Id);
}

} // namespace

void InstallGame(SaveGameData& d) {
    // The league rows, the play catalogue and the morale rules come from the
    // databases, which may still fail the load after the reset.
    modGlobals::LeagueSnapshot before;
    const std::int16_t iCalendarBefore = g_iCalendarReserved;
    try {
        Install(d);
    } catch (...) {
        before.Restore();
        g_iCalendarReserved = iCalendarBefore;
        throw;
    }
}

std::int16_t LoadGameFile(const std::filesystem::path& path) {
    try {
        BinaryReader r(ReadSaveFileBytes(path), path.filename().string());
        auto pData = ReadSaveFile(r, modDatabase::g_dbStats, modDatabase::g_dbSetup);
        InstallGame(*pData);
        return 1;
    } catch (const std::exception& e) {
        platform::Host().ShowMessage("The saved game could not be loaded: " + std::string(e.what()));
        return 0;
    }
}

} // namespace modBinary
