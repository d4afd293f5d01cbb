/*
 * Saves the open league as one binary file and reads such a file back into the globals of
 * modGlobals. WriteBlocks puts the blocks out in a fixed order and SaveWalker::Walk takes them in
 * the same order, so a change to one needs its counterpart in the other and in both size sums. A
 * load goes over the bytes twice: CheckSaveFile validates them and gathers the teams' database
 * rows in a CheckedSave without touching the league, then InstallGame clears the league and builds
 * it from that CheckedSave. Errors travel as exceptions until SaveGameFile or LoadGameFile turns
 * them into a message and a 0.
 */
#include "persistence/modBinary.h"

#include "common/modGlobalFunctions.h"
#include "league/modLeagueSetup.h"
#include "common/modNavigation.h"
#include "core/LeagueWhole.h"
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
#include "platform/ErrorWords.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "platform/OwnFiles.h"
#include "platform/TextCodec.h"
#include "playbook/modPlays.h"
#include "season/modSchedule.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace modBinary {

// Carried through unchanged: the build pass takes it from the file and WriteBlocks puts it back at
// the same place. Nothing here interprets it, but its two bytes must stay, or all that follows
// would shift.
std::int16_t g_iCalendarReserved = 0;

namespace {

using platform::BinaryReader;
using platform::BinaryWriter;
using platform::FileFormatError;

// Writer and reader share this width. The name is a fixed-width field, so changing the number
// would move every later block and make existing files unreadable.
constexpr std::size_t kSaveNameWidth = 20;
// One transfer candidate: a 4-byte id and 200 two-byte interest values, 404 bytes in all.
// WriteBlocks and Walk loop over the team slots instead of using this number, so the two have to
// agree.
constexpr std::size_t kTransferSize = 4 + 2 * 200;
// Lists with a two-byte signed count can hold at most 32767 items.
constexpr long long kMaxList = std::numeric_limits<std::int16_t>::max();
// Far beyond what a century of seasons keeps in the player list.
constexpr std::size_t kMaxPlayers = 2'000'000;

// Through the game's own tick, which keeps quiet under a season run: the run's
// window counts weeks, not the records of its autosave.
void Tick(long lTicks = 1) { modGlobalFunctions::ProgressTick(static_cast<std::int32_t>(lTicks)); }

// Guards the player count ahead of its cast to 32 bits in WriteBlocks. The reader refuses more
// than the same limit, so a file that could not be loaded again is not written.
std::size_t PlayerCountOf(std::size_t n) {
    if (n > kMaxPlayers)
        throw FileFormatError("there are " + std::to_string(n) + " players, more than a save file can hold");
    return n;
}

// Narrows a list size to the two-byte count of the file. 32767 passes and 32768 throws; a plain
// cast would turn the latter into -32768, which ReadCount rejects as damage.
std::int16_t CountOf(std::size_t n, const std::string& sWhat) {
    if (n > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw FileFormatError("there are " + std::to_string(n) + " " + sWhat + ", more than a save file can hold");
    return static_cast<std::int16_t>(n);
}

// Writes the count and then the 4-byte id of each item, the form IdList reads. Only the ids are
// kept, so three items take 2 + 3 * 4 = 14 bytes.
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
    // A missing item has to stop the save: the reader expects a record at each place, and skipping
    // one would make it take the next block's bytes for the missing record.
    auto p = list.Item(lPos);
    if (!p)
        throw FileFormatError("the " + sWhat + " are incomplete: there is none at place " + std::to_string(lPos));
    return p;
}

// One playbook is a fixed head followed by its entries, so its size depends on how many plays it
// holds now.
std::size_t PlaybookSize(clsPlaybookBase& pb) {
    return modRecPlaybook::PlaybookLayout().Size() + pb.Size() * modRecPlaybook::EntryLayout().Size();
}

// The size of the file the open league makes, so that it is written into one
// buffer of the right size.
std::size_t SaveFileSize() {
    using namespace modGlobals;
    // Each term mirrors a write in WriteBlocks, in nearly the same order. The bare numbers are
    // counts and single fields: here the 2 is the calendar value, and the last term is one
    // two-byte game count per team id.
    std::size_t n = kSaveNameWidth + modRecConfig::Layout().Size() + modRecOptions::Layout().Size() + 2 +
                    2 * (kTeamSlots - 1);
    for (int k = 1; k <= kAwardLists; ++k)
        n += 2 + 4 * g_oAwardFinalists[k].Size();
    // The 4 is two list counts of two bytes, one for the watch list and one for the visit list. A
    // team with 3 watched and 2 visiting recruits adds 4 + 4 * 5 = 24 bytes.
    for (int t = 1; t < kTeamSlots; ++t)
        n += 4 + 4 * (g_aoWatchList[t].Size() + g_aoVisitList[t].Size());
    n += 2 + g_oTransfers->Size() * kTransferSize;
    n += (kTeamSlots - 1) * modRecAD::Layout().Size() + 2 * 20 +
         g_oRecruitServices->Size() * modRecRecruitService::Layout().Size();
    // The two-byte counts of the offensive and the defensive playbooks.
    n += 4;
    for (const auto& p : *g_oOffPlaybooks)
        n += modRecPlaybook::OffFullLayout().Size() + PlaybookSize(*p->IRPlaybook()) + PlaybookSize(*p->ORPlaybook()) +
             PlaybookSize(*p->SPPlaybook()) + PlaybookSize(*p->MPPlaybook()) + PlaybookSize(*p->LPPlaybook());
    for (const auto& p : *g_oDefPlaybooks)
        n += modRecPlaybook::DefFullLayout().Size() + PlaybookSize(*p->NormalPlaybook()) +
             PlaybookSize(*p->PassPlaybook()) + PlaybookSize(*p->RunPlaybook());
    // Team records vary in length: each is followed by its recruit decisions, as many as the
    // team's Count() gives.
    for (const auto& p : *g_oTeams)
        n += modRecTeam::Layout().Size() + static_cast<std::size_t>(p->Count()) * modRecRecruitDecision::Layout().Size();
    // The 4 is the player count, the one list count here that is written as 32 bits.
    n += 4 + g_oPlayers->Size() * modRecPlayer::Layout().Size() + g_oCoaches->Size() * modRecCoach::Layout().Size();
    n += modRecRecruitPoolHead::Layout().Size() + g_oRecruits->Size() * modRecRecruit::Layout().Size();
    const std::size_t nBook = modRecRecordBook::kSlots * modRecRecordBook::RecordSize();
    // Kinds 1 to 3 have a book per team and kinds 4 to 6 as many each as kind 4 holds, which is
    // why the size of list 4 is multiplied by three. The 2 is the one count those last three kinds
    // share.
    n += (3 * g_oTeams->Size() + 3 * g_oTeamRecords[4].Size()) * nBook + 2;
    for (int t = 1; t < kTeamSlots; ++t)
        n += g_aoOffGameplans[t].Size() * modRecGameplan::OffLayout().Size() +
             g_aoDefGameplans[t].Size() * modRecGameplan::DefLayout().Size() + 4 +
             (g_aoOffTrackers[t].Size() + g_aoDefTrackers[t].Size()) * modRecPlayTracker::Layout().Size();
    n += g_oOffForms->Size() * modRecOffFormation::Layout().Size() +
         g_oDefForms->Size() * modRecDefFormation::Layout().Size();
    n += modRecRankIndex::Layout().Size() + g_oTeams->Size() * modRecRanking::Layout().Size();
    // Even an empty week takes 6 bytes: the four of lGOW and the two of its game count.
    for (int wk = 1; wk < kWeekSlots; ++wk)
        n += 6 + g_oWeekSchedule[wk].Size() * modRecScheduleGame::Layout().Size();
    n += (kTeamSlots - 1) * modRecScheduleBids::Layout().Size();
    return n;
}

} // namespace

// ---------------------------------------------------------------- writing

namespace {

// The whole file into w, which may hand it on in pieces between records.
void WriteBlocks(BinaryWriter& w) {
    using namespace modGlobals;
    platform::Host().ProgressMessage("Saving Game");

    w.WriteFixedText(g_oLeague->GetSaveName(), kSaveNameWidth);
    // The blocks below are laid out in the current format whatever version the league was loaded
    // from. The version must be set before the settings are written, because the reader decides by
    // it which form the player count has and how the file ends.
    g_oConfig->iVersion = kFormatVersion;
    // The settings also carry the counts of lists that have none of their own in the file:
    // services, teams, coaches, recruits, game plans and formations. Those fields must match the
    // lists when this runs, since Walk reads exactly as many records as they say.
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
    // Interest is stored for every team id from 1 up, not just for teams that exist, so each
    // candidate has the same length and the reader needs no further count.
    for (const auto& p : *g_oTransfers) {
        w.WriteInt32(p->Id);
        for (std::int16_t t = 1; t < kTeamSlots; ++t)
            w.WriteInt16(p->GetInterest(t));
    }
    // One record per team id, whether or not a team uses it. The reader relies on that fixed
    // number.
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

    // Teams, players and recruits can be many, so the writer gets a chance to pass its buffer on
    // after each record. It is asked only between records, never inside one.
    for (const auto& p : *g_oTeams) {
        modRecTeam::WriteTeam(*p, w);
        w.DrainIfFull();
        Tick(2);
    }
    long lPos = 0;
    // Written as 32 bits because a long-running league can outgrow the 32767 that the settings'
    // own player count can express. Walk prefers this count for versions that have it.
    w.WriteInt32(static_cast<std::int32_t>(PlayerCountOf(g_oPlayers->Size())));
    for (const auto& p : *g_oPlayers) {
        modRecPlayer::Layout().Write(*p, w);
        w.DrainIfFull();
        // Ticks on the first of every three players: with ten players at 1, 4, 7 and 10. The
        // reader's Records keeps the same rhythm when given 3.
        if (++lPos % 3 == 1)
            Tick();
    }
    for (const auto& p : *g_oCoaches)
        modRecCoach::Layout().Write(*p, w);
    // The pool's own fields are written from the list object itself, ahead of its recruits. Walk
    // reads them into the new list in the same way before it adds any recruit.
    modRecRecruitPoolHead::Layout().Write(*g_oRecruits, w);
    for (const auto& p : *g_oRecruits) {
        modRecRecruit::Layout().Write(*p, w);
        w.DrainIfFull();
    }

    // Kinds 1 to 3 hold one book per team; the reader counts them by the teams.
    const long long lTeams = g_oTeams->Count();
    // Books are fetched by position, not by walking the list, so that exactly one per team goes
    // out. A list that is too short throws instead of shifting the rest of the file.
    for (int k = 1; k <= 3; ++k)
        for (long long p = 1; p <= lTeams; ++p) {
            modRecRecordBook::WriteRecordBook(*ItemAt(g_oTeamRecords[k], p, "team record books"), w);
            w.DrainIfFull();
            Tick();
        }
    // Kinds 4 to 6 hold the same books (the conferences' and the national one);
    // one count serves all three.
    const std::int16_t iBooks = CountOf(g_oTeamRecords[4].Size(), "conference record books");
    w.WriteInt16(iBooks);
    // The count comes from kind 4 alone. If kind 5 or 6 has fewer books, ItemAt throws; books
    // beyond that count would not be written.
    for (int k = 4; k <= 6; ++k)
        for (long long p = 1; p <= iBooks; ++p) {
            modRecRecordBook::WriteRecordBook(*ItemAt(g_oTeamRecords[k], p, "conference record books"), w);
            w.DrainIfFull();
            Tick();
        }

    // Four separate runs over all teams follow: offensive plans, offensive trackers, defensive
    // plans, defensive trackers. Plans have no count here, because the settings hold one per team,
    // while each tracker list is preceded by its own.
    for (int t = 1; t < kTeamSlots; ++t)
        for (const auto& p : g_aoOffGameplans[t]) {
            modRecGameplan::OffLayout().Write(*p, w);
            w.DrainIfFull();
        }
    for (int t = 1; t < kTeamSlots; ++t) {
        w.WriteInt16(CountOf(g_aoOffTrackers[t].Size(), "play trackers"));
        for (const auto& p : g_aoOffTrackers[t])
            modRecPlayTracker::Layout().Write(*p, w);
        w.DrainIfFull();
    }
    for (int t = 1; t < kTeamSlots; ++t)
        for (const auto& p : g_aoDefGameplans[t]) {
            modRecGameplan::DefLayout().Write(*p, w);
            w.DrainIfFull();
        }
    for (int t = 1; t < kTeamSlots; ++t) {
        w.WriteInt16(CountOf(g_aoDefTrackers[t].Size(), "play trackers"));
        for (const auto& p : g_aoDefTrackers[t])
            modRecPlayTracker::Layout().Write(*p, w);
        w.DrainIfFull();
    }

    for (const auto& p : *g_oOffForms)
        modRecOffFormation::Layout().Write(*p, w);
    for (const auto& p : *g_oDefForms)
        modRecDefFormation::Layout().Write(*p, w);

    // The index fields belong to the ranking list itself and go first. Then comes one ranking per
    // team, counted by the teams and not by the length of the ranking list.
    modRecRankIndex::Layout().Write(*g_oRankings, w);
    for (long long p = 1; p <= lTeams; ++p)
        modRecRanking::Layout().Write(*ItemAt(*g_oRankings, p, "team rankings"), w);

    for (int wk = 1; wk < kWeekSlots; ++wk) {
        clsScheduleList& week = g_oWeekSchedule[wk];
        w.WriteInt32(week.lGOW);
        w.WriteInt16(CountOf(week.Size(), "games in a week"));
        for (const auto& p : week)
            modRecScheduleGame::Layout().Write(*p, w);
        w.DrainIfFull();
    }
    // The pending game requests, one record for each team id.
    for (int t = 1; t < kTeamSlots; ++t)
        modRecScheduleBids::Layout().Write(g_iScheduleBids[static_cast<std::size_t>(t)], w);
}

} // namespace

// Keeps the whole file in memory, so a league that cannot be written throws before the caller has
// any bytes to store.
std::vector<std::uint8_t> BuildSaveFile() {
    BinaryWriter w;
    w.Reserve(SaveFileSize());
    WriteBlocks(w);
    return w.Take();
}

// Hands the file to out piece by piece. An error in a late block, such as a list that is too long,
// can therefore surface after earlier pieces have gone out, and the caller must not take them for
// a finished file.
void WriteSaveFile(const platform::BinaryWriter::DrainTo& out) {
    // Pieces of a few megabytes: the disk starts on each while the next is made.
    constexpr std::size_t kPiece = 4u << 20;
    BinaryWriter w;
    // A piece is passed on only between records, so the buffer can run past the 4 MiB mark by the
    // record being written. The extra 64 KiB is room for that overrun.
    w.Reserve(kPiece + (1u << 16));
    w.SetDrain(out, kPiece);
    WriteBlocks(w);
    // The last piece is usually smaller than kPiece and would otherwise stay in the buffer.
    w.Drain();
}



// The size the format itself permits, with every list at its limit at once. It follows the blocks
// of WriteBlocks but uses limits in place of the open league's sizes, so it needs no league to be
// loaded.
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
    // Award, watch and visit lists share one form: a two-byte count and up to 32767 ids of four
    // bytes, at most 2 + 131068 = 131070 bytes each.
    n += (kAwardLists + 2 * nTeams) * (2 + 4 * nMax);
    n += 2 + nMax * kTransferSize;
    n += nTeams * modRecAD::Layout().Size() + 2 * 20 + nMax * modRecRecruitService::Layout().Size();
    n += 2 + nMax * nOffBook + 2 + nMax * nDefBook;
    n += nTeams * (modRecTeam::Layout().Size() + nMax * modRecRecruitDecision::Layout().Size());
    n += 4 + kMaxPlayers * modRecPlayer::Layout().Size();
    n += nMax * (modRecCoach::Layout().Size() + modRecRecruit::Layout().Size());
    n += modRecRecruitPoolHead::Layout().Size();
    n += 3 * nTeams * nBook + 2 + 3 * nMax * nBook;
    n += nTeams * (nPlans + 2 * nTrackers);
    n += RecordRanges::kMaxOffFormation * modRecOffFormation::Layout().Size() +
         RecordRanges::kMaxDefFormation * modRecDefFormation::Layout().Size();
    n += modRecRankIndex::Layout().Size() + nTeams * modRecRanking::Layout().Size();
    // Counts the old game lists as well as the request table below, though a file ends with one or
    // the other. The sum may be too high but must not be too low.
    n += (kWeekSlots - 1) * (4 + 2 + nMax * nGame) + kLegacyGameLists * (2 + nMax * nGame);
    n += nTeams * modRecScheduleBids::Layout().Size();
    return n;
}

std::uint64_t MostSaveFileSize() {
    // The shipped league of 120 teams saves in about 29 megabytes, so the
    // largest the game makes (200 teams) in about fifty; the file hardly grows
    // with the seasons (record books and lists keep their size; the awards add
    // a few bytes a year). Ten times that leaves room to spare.
    constexpr std::uint64_t kMost = std::uint64_t{512} << 20;
    // 512 << 20 is 536,870,912 bytes. The smaller of the two limits counts, so if the format's own
    // maximum ever fell below this estimate, it would take over.
    return std::min(kMost, MaxSaveFileSize());
}

// Looks at the size before reading anything, so that a huge file picked by mistake gets a clear
// message and is not pulled into memory. A caller can lower the limit with nMost but cannot raise
// it above MostSaveFileSize.
std::vector<std::uint8_t> ReadSaveFileBytes(const std::filesystem::path& path, std::uint64_t nMost) {
    const auto nSize = platform::OwnFileSize(path);
    if (nSize > MostSaveFileSize())
        throw FileFormatError(platform::ShownName(path.filename().string()) + " is no save file: at " + std::to_string(nSize) +
                              " bytes it is larger than any saved league can be");
    return platform::ReadFileBytes(path, std::min(nMost, MostSaveFileSize()));
}

// Returns 1 when the file is written and 0 after showing the player why not. BuildSaveFile
// finishes before WriteFileAtomic is entered, so a league that does not fit the format leaves an
// existing file at path as it was.
std::int16_t SaveGameFile(const std::filesystem::path& path) {
    try {
        platform::WriteFileAtomic(path, BuildSaveFile());
        return 1;
    } catch (const FileFormatError& e) {
        // The league holds what the file cannot, or the disk refused it: no
        // second copy of the game is to blame.
        platform::Host().ShowMessage("There was an error in saving your game: " + platform::ErrorWords(e) + ".");
        // This handler has to stand ahead of the general one, whose advice about a second running
        // copy would mislead here.
        return 0;
    } catch (const std::exception& e) {
        platform::Host().ShowMessage("There was an error in saving your game. Make sure you don't have two instances of "
                                     "Sideline running (check your running programs).\n(" +
                                     platform::ErrorWords(e) + ")");
        return 0;
    }
}

// ---------------------------------------------------------------- reading

namespace {

// The keys of one list as the check pass meets them, for doubles.
class Keys {
public:
    explicit Keys(std::string sWhat) : m_sWhat(std::move(sWhat)) {}
    void Add(long long l) { m_keys.push_back(l); }
    // Sorting brings equal keys together, so one pass over neighbours finds a double: 7, 3, 7
    // becomes 3, 7, 7 and 7 is reported. With several doubles the smallest is named. The order of
    // the keys in the file is lost, which does not matter for this test.
    void Check(const BinaryReader& r) {
        std::sort(m_keys.begin(), m_keys.end());
        const auto it = std::adjacent_find(m_keys.begin(), m_keys.end());
        if (it != m_keys.end())
            throw FileFormatError(r.Name() + " is damaged: it holds " + m_sWhat + " " + std::to_string(*it) + " twice");
        m_keys.clear();
    }

private:
    std::string m_sWhat;
    std::vector<long long> m_keys;
};

// Walks a whole save file block by block, the same way in both passes. The
// check pass checks every record where it lies and every list's keys for
// doubles, takes each team's rows from the databases and builds nothing. The
// build pass reads a file the check pass found sound into the league in
// modGlobals, list by list, with the rows the check pass took.
class SaveWalker {
public:
    // The check pass: the rows of the file's teams are taken into rows.
    SaveWalker(BinaryReader& r, modRecTeam::TeamRows& rows, platform::Database& dbStats, platform::Database& dbSetup)
        : m_r(r), m_bBuild(false), m_rows(rows), m_pRowsTaken(&rows), m_pStats(&dbStats), m_pSetup(&dbSetup) {}
    // The build pass, with the rows the check pass took.
    SaveWalker(BinaryReader& r, const modRecTeam::TeamRows& rows) : m_r(r), m_bBuild(true), m_rows(rows) {}

    // Returns the file's settings (its format version and seasons among them).
    std::shared_ptr<const clsConfig> Walk();

private:
    // Keeps or checks one list's records, each filed under the key field sKey.
    // n records of one layout follow each other; keep receives each item built.
    template <class T, class Keep>
    void Records(std::size_t n, const clsRecordLayout<T>& L, const char* sKey, const std::string& sWhat, Keep keep,
                 int iTickEvery = 0, long lTicks = 1) {
        // Requires all n records to be present before any memory is taken for them, so a damaged
        // count fails here and not in a giant allocation.
        m_r.Require(n * L.Size());
        const FieldShape& key = L.Fields()[L.Shape()->IndexOf(sKey)];
        Keys keys(sWhat);
        // The check pass asks for zero items, so it allocates no batch of players it would never
        // fill.
        NewItems<T> items(m_bBuild ? n : 0);
        for (std::size_t i = 1; i <= n; ++i) {
            if (m_bBuild) {
                auto p = items.Next();
                L.ReadChecked(m_r, *p);
                keep(std::move(p));
            } else {
                // Peek leaves the reader where it is, so the key can be taken from the raw record
                // before Check moves past it. Swapping these two lines would file the next
                // record's key instead.
                keys.Add(RecordShape::NumberAt(key, m_r.Peek(L.Size()), 0));
                L.Check(m_r);
            }
            // The right-hand side is 1 % iTickEvery so that a step of 1 works too: i % 1 is 0 and
            // so is 1 % 1, giving a tick for each record. With a step of 3 it ticks at 1, 4, 7 and
            // so on.
            if (iTickEvery > 0 && i % static_cast<std::size_t>(iTickEvery) == 1 % static_cast<std::size_t>(iTickEvery))
                Tick(lTicks);
            // Pages are given back every 256 records, so a long list does not hold its whole
            // stretch of the file in memory. For 600 records that is after 256, after 512, and
            // once more after the loop for the rest.
            if (i % 256 == 0)
                Passed();
        }
        if (!m_bBuild)
            keys.Check(m_r);
        Passed();
    }

    // The build pass's fresh items of one list, n of them: players come in
    // one batch, each with his rating sets, any other item by itself.
    template <class T>
    struct OneByOne {
        explicit OneByOne(std::size_t) {}
        std::shared_ptr<T> Next() { return std::make_shared<T>(); }
    };
    template <class T>
    using NewItems = std::conditional_t<std::is_same_v<T, clsPlayer>, clsPlayer::Batch, OneByOne<T>>;

    // A count read from the file: never negative, at most lMax, and its items
    // (each at least nItemBytes long) must fit in what is left of the file.
    std::size_t ReadCount(std::size_t nItemBytes, long long lMax, const std::string& sWhat) {
        // The offset is noted before the read so that the message points at the count itself and
        // not at the byte after it.
        const std::size_t nAt = m_r.Position();
        const long long n = m_r.ReadInt16();
        if (n < 0 || n > lMax)
            throw FileFormatError(m_r.Name() + " is damaged: " + std::to_string(n) + " " + sWhat + " at offset " +
                                  std::to_string(nAt));
        // A count can be within its limit and still be false. 1000 transfer candidates, for
        // instance, need 404,000 more bytes, and a shorter file fails here before the caller
        // allocates or loops.
        m_r.Require(static_cast<std::size_t>(n) * nItemBytes);
        return static_cast<std::size_t>(n);
    }

    // The same for a count kept as a Long.
    std::size_t ReadLongCount(std::size_t nItemBytes, std::size_t nMax, const std::string& sWhat) {
        const std::size_t nAt = m_r.Position();
        const long long n = m_r.ReadInt32();
        if (n < 0 || static_cast<unsigned long long>(n) > nMax)
            throw FileFormatError(m_r.Name() + " is damaged: " + std::to_string(n) + " " + sWhat + " at offset " +
                                  std::to_string(nAt));
        m_r.Require(static_cast<std::size_t>(n) * nItemBytes);
        return static_cast<std::size_t>(n);
    }

    // A count and that many ids (an id already there is not added twice).
    std::shared_ptr<clsWatchList> IdList(const std::string& sWhat) {
        const std::size_t n = ReadCount(4, kMaxList, sWhat);
        // The check pass only steps over the ids and returns null. The callers in Walk install a
        // list only when they get one, which keeps that pass from touching the open league.
        if (!m_bBuild) {
            m_r.Skip(4 * n);
            return nullptr;
        }
        auto pList = std::make_shared<clsWatchList>();
        for (std::size_t i = 0; i < n; ++i) {
            auto p = std::make_shared<clsWatch>();
            p->Id = m_r.ReadInt32();
            pList->Add(std::move(p));
        }
        return pList;
    }

    // Full playbooks, each checked where it lies by the check pass (a league
    // keeps every coach's, and their entries run to hundreds of thousands) and
    // read whole by the build pass.
    template <class List, class ReadOne, class CheckOne>
    std::shared_ptr<List> Playbooks(ReadOne readOne, CheckOne checkOne, const char* sWhat, const char* sItem) {
        const std::size_t nMin = modRecPlaybook::OffFullLayout().Size() + 3 * modRecPlaybook::PlaybookLayout().Size();
        auto pList = std::make_shared<List>();
        Keys keys(sItem);
        // The count read at the loop's start covers only a least size per book, because books vary
        // in length. readOne and checkOne each consume one whole book, and checkOne also returns
        // the key to be tested for doubles. In the check pass the returned list is empty and is
        // not installed.
        for (std::size_t n = ReadCount(nMin, kMaxList, sWhat); n > 0; --n) {
            if (m_bBuild)
                pList->Add(readOne(m_r));
            else
                keys.Add(checkOne(m_r));
        }
        if (!m_bBuild)
            keys.Check(m_r);
        return pList;
    }

public:
    // The mapped file the reader reads, whose pages behind it are handed back.
    void ReleaseBehind(const platform::MappedFile* pFile) { m_pFile = pFile; }

private:
    // Releases the stretch between the last release and the reader's position, then moves the mark
    // up, so no stretch is released twice in one walk. InstallGame walks the same mapping again
    // from its start, so released pages must remain readable.
    void Passed() {
        if (!m_pFile)
            return;
        m_pFile->Release(m_nPassed, m_r.Position());
        m_nPassed = m_r.Position();
    }

    BinaryReader& m_r;
    const platform::MappedFile* m_pFile = nullptr;
    std::size_t m_nPassed = 0; // where the pages handed back end
    const bool m_bBuild;
    // Both passes see the rows through this constant reference. Only the check pass has
    // m_pRowsTaken, which points at the same map and lets it add rows.
    const modRecTeam::TeamRows& m_rows;
    modRecTeam::TeamRows* m_pRowsTaken = nullptr;
    // Null in the build pass, like m_pSetup and m_pRowsTaken; they may be used only where m_bBuild
    // is false.
    platform::Database* m_pStats = nullptr;
    platform::Database* m_pSetup = nullptr;
};

// Both passes run through the same reads, so they cannot disagree about where a block starts.
// Globals are assigned only in the build pass; whatever both passes must read goes into local
// objects first. Any new block needs both branches, and each must consume the same number of
// bytes.
std::shared_ptr<const clsConfig> SaveWalker::Walk() {
    using namespace modGlobals;
    const bool bBuild = m_bBuild;
    BinaryReader& r = m_r;

    const std::string sSaveName = r.ReadFixedText(kSaveNameWidth);
    auto pConfig = std::make_shared<clsConfig>();
    modRecConfig::Layout().Read(r, *pConfig);
    auto pOptions = std::make_shared<clsOptions>();
    modRecOptions::Layout().Read(r, *pOptions);
    const clsConfig& cfg = *pConfig;
    // Tested before any global is set and before any block whose form depends on the version.
    // Versions 1 to kFormatVersion are accepted; a higher number gets its own message, because
    // such a file is not damaged but too new.
    const std::int16_t iVersion = cfg.iVersion;
    if (iVersion < 1 || iVersion > kFormatVersion)
        throw FileFormatError(iVersion > kFormatVersion
                                  ? r.Name() + " was saved by a newer version of Sideline (format " + std::to_string(iVersion) + ")"
                                  : r.Name() + " is damaged: format version " + std::to_string(iVersion));
    if (bBuild) {
        g_oLeague->SetSaveName(sSaveName);
        g_oConfig.Set(pConfig);
        g_oOptions.Set(pOptions);
    }

    const std::int16_t iCalendar = r.ReadInt16();
    // Slot 0 has no place in the file and stays zero, since team ids start at 1.
    std::array<std::int16_t, kTeamSlots> aiGameCount{};
    for (int t = 1; t < kTeamSlots; ++t)
        aiGameCount[static_cast<std::size_t>(t)] = r.ReadInt16();
    if (bBuild) {
        g_iCalendarReserved = iCalendar;
        modSchedule::g_iGameCount = aiGameCount;
    }
    for (int k = 1; k <= kAwardLists; ++k)
        if (auto p = IdList("award candidates"))
            g_oAwardFinalists.Slot(k).Set(p);
    for (int t = 1; t < kTeamSlots; ++t)
        if (auto p = IdList("recruits on a watch list"))
            g_aoWatchList.Slot(t).Set(p);
    for (int t = 1; t < kTeamSlots; ++t)
        if (auto p = IdList("visit candidates"))
            g_aoVisitList.Slot(t).Set(p);

    {
        auto pTransfers = std::make_shared<clsPlayerTransferList>();
        // These candidates are read in full by both passes, and the check pass drops them. The key
        // is noted before the item is moved into the list, after which p would be empty.
        Keys keys("transfer candidate");
        for (std::size_t n = ReadCount(kTransferSize, kMaxList, "transfer candidates"); n > 0; --n) {
            auto p = std::make_shared<clsPlayerTransfer>();
            p->Id = r.ReadInt32();
            for (std::int16_t t = 1; t < kTeamSlots; ++t)
                p->SetInterest(t, r.ReadInt16());
            keys.Add(p->Id);
            if (bBuild)
                pTransfers->Add(std::move(p));
        }
        if (bBuild)
            g_oTransfers.Set(pTransfers);
        else
            keys.Check(r);
    }
    // Reads one record for each team id, matching the writer. The check pass validates in place
    // and creates no object.
    for (int t = 1; t < kTeamSlots; ++t) {
        if (!bBuild) {
            modRecAD::Layout().Check(r);
            continue;
        }
        auto p = std::make_shared<clsAD>();
        modRecAD::Layout().Read(r, *p);
        g_aoAD.Slot(t).Set(p);
    }
    // What follows the athletic directors is the league itself.
    if (bBuild)
        platform::Host().ProgressMessage("Loading Game");

    auto pServices = std::make_shared<clsRecruitServiceList>();
    for (std::int16_t p = 1; p <= 20; ++p)
        pServices->SetRankId(p, r.ReadInt16());
    // The count comes from the settings, so a negative one is possible in a damaged file. It is
    // raised to 0 first, because a cast of -1 to an unsigned size would give an enormous number.
    Records(static_cast<std::size_t>(std::max<std::int16_t>(cfg.iRecruitService, 0)), modRecRecruitService::Layout(),
            "Id", "recruiting service", [&](auto p) { pServices->Add(std::move(p)); });
    auto pOffBooks = Playbooks<clsOffPlayBookList>(modRecPlaybook::ReadOffFullPlaybook,
                                                   modRecPlaybook::CheckOffFullPlaybook, "offensive playbooks",
                                                   "offensive playbook");
    auto pDefBooks = Playbooks<clsDefPlaybookList>(modRecPlaybook::ReadDefFullPlaybook,
                                                   modRecPlaybook::CheckDefFullPlaybook, "defensive playbooks",
                                                   "defensive playbook");
    if (bBuild) {
        g_oRecruitServices.Set(pServices);
        g_oOffPlaybooks.Set(pOffBooks);
        g_oDefPlaybooks.Set(pDefBooks);
    }

    {
        const std::int16_t iTeams = std::max<std::int16_t>(cfg.iTeams, 0);
        // Covers only the fixed part of the team records. Their recruit decisions vary in number,
        // so ReadTeam and CheckTeam deal with those team by team.
        r.Require(static_cast<std::size_t>(iTeams) * modRecTeam::Layout().Size());
        auto pTeams = std::make_shared<clsTeamList>();
        Keys keys("team");
        for (int i = 0; i < iTeams; ++i) {
            if (bBuild) {
                pTeams->Add(modRecTeam::ReadTeam(r, m_rows));
            } else {
                const std::int16_t iTeam = modRecTeam::CheckTeam(r);
                keys.Add(iTeam);
                // The databases are asked once per team id. A second team with the same id skips
                // the query and is reported by keys.Check after the loop. Because the rows are
                // gathered now, a failing database stops the load while the open league is still
                // untouched.
                if (!m_pRowsTaken->count(iTeam))
                    m_pRowsTaken->emplace(iTeam, modRecTeam::ReadTeamRow(iTeam, *m_pStats, *m_pSetup, r.Name()));
            }
            Tick(2);
        }
        if (bBuild)
            g_oTeams.Set(pTeams);
        else
            keys.Check(r);
    }
    {
        auto pPlayers = std::make_shared<clsPlayerList>();
        // Older files have only the two-byte count in the settings. Newer ones carry a 32-bit
        // count in front of the players, and it must be read whenever the version has it, or its
        // four bytes would be taken for the start of the first player.
        std::size_t nPlayers = static_cast<std::size_t>(std::max<std::int16_t>(cfg.iPlayers, 0));
        if (modSaveVersions::Holds(cfg.iVersion, modSaveVersions::eSaveVersion::PlayerCountWide))
            nPlayers = ReadLongCount(modRecPlayer::Layout().Size(), kMaxPlayers, "players");
        // The check pass found that many records in the file.
        if (bBuild)
            pPlayers->Reserve(nPlayers);
        Records(nPlayers, modRecPlayer::Layout(), "Id",
                "player", [&](auto p) { pPlayers->Add(std::move(p)); }, 3);
        auto pCoaches = std::make_shared<clsCoachList>();
        Records(static_cast<std::size_t>(std::max<std::int16_t>(cfg.iCoaches, 0)), modRecCoach::Layout(), "Id",
                "coach", [&](auto p) { pCoaches->Add(std::move(p)); }, 1, 2);
        auto pRecruits = std::make_shared<clsRecruitList>();
        modRecRecruitPoolHead::Layout().Read(r, *pRecruits);
        Records(static_cast<std::size_t>(std::max<std::int16_t>(cfg.iRecruitPool, 0)), modRecRecruit::Layout(), "Id",
                "recruit", [&](auto p) { pRecruits->Add(std::move(p)); }, 3);
        if (bBuild) {
            g_oPlayers.Set(pPlayers);
            g_oCoaches.Set(pCoaches);
            g_oRecruits.Set(pRecruits);
        }
    }

    {
        // The lists are built locally by kind, the index being the kind number, and go into the
        // globals together once all six kinds have been read.
        const std::size_t nBook = modRecRecordBook::kSlots * modRecRecordBook::RecordSize();
        std::array<std::shared_ptr<clsTeamRecordList>, kRecordKinds> apBooks;
        for (auto& p : apBooks)
            p = std::make_shared<clsTeamRecordList>();
        auto books = [&](int k, std::size_t n, long lTicks) {
            // A fresh set for each call, because doubles matter only within one kind; the same key
            // may well occur in several kinds.
            Keys keys("record book");
            for (std::size_t i = 0; i < n; ++i) {
                if (bBuild)
                    apBooks[static_cast<std::size_t>(k)]->Add(modRecRecordBook::ReadRecordBook(r));
                else
                    keys.Add(modRecRecordBook::CheckRecordBook(r));
                Tick(lTicks);
            }
            if (!bBuild)
                keys.Check(r);
        };
        const auto nTeams = static_cast<std::size_t>(std::max<std::int16_t>(cfg.iTeams, 0));
        r.Require(3 * nTeams * nBook);
        for (int k = 1; k <= 3; ++k)
            books(k, nTeams, 2);
        // One count serves three kinds, so each unit of it stands for three books: a count of 10
        // requires 30 books to be left in the file.
        const std::size_t nBooks = ReadCount(3 * nBook, kMaxList, "conference record books");
        for (int k = 4; k <= 6; ++k)
            books(k, nBooks, 1);
        if (bBuild)
            for (int k = 1; k < kRecordKinds; ++k)
                g_oTeamRecords.Slot(k).Set(apBooks[static_cast<std::size_t>(k)]);
    }

    // Reads one plan list per team id, with the length taken from the settings through getCount.
    // The list type is derived from the table, so one lambda serves both the offensive and the
    // defensive plans.
    auto plans = [&](auto& table, const auto& layout, auto getCount, const char* sWhat) {
        using List = std::remove_reference_t<decltype(table[1])>;
        for (int t = 1; t < kTeamSlots; ++t) {
            auto pList = std::make_shared<List>();
            const auto n = static_cast<std::size_t>(std::max<std::int16_t>(getCount(static_cast<std::int16_t>(t)), 0));
            Records(n, layout, "Id", sWhat, [&](auto p) { pList->Add(std::move(p)); });
            if (bBuild)
                table.Slot(t).Set(pList);
        }
    };
    auto trackers = [&](auto& table) {
        for (int t = 1; t < kTeamSlots; ++t) {
            auto pList = std::make_shared<clsPlayTrackerList>();
            // The limit is kMaxPlayId + 1 because ids from 0 to kMaxPlayId give that many
            // different trackers.
            const std::size_t n = ReadCount(modRecPlayTracker::Layout().Size(), RecordRanges::kMaxPlayId + 1, "play trackers");
            Records(n, modRecPlayTracker::Layout(), "Id", "play tracker", [&](auto p) { pList->Add(std::move(p)); });
            if (bBuild)
                table.Slot(t).Set(pList);
        }
    };
    // These four calls must keep the writer's order. Plans and trackers alternate, offence first,
    // and a swapped pair would read one kind of record as the other.
    plans(g_aoOffGameplans, modRecGameplan::OffLayout(), [&](std::int16_t t) { return cfg.GetOffGameplans(t); },
          "offensive game plan");
    trackers(g_aoOffTrackers);
    plans(g_aoDefGameplans, modRecGameplan::DefLayout(), [&](std::int16_t t) { return cfg.GetDefGameplans(t); },
          "defensive game plan");
    trackers(g_aoDefTrackers);

    {
        auto pOff = std::make_shared<clsOffFormList>();
        Records(static_cast<std::size_t>(std::max<std::int16_t>(cfg.iOffForms, 0)), modRecOffFormation::Layout(), "Id",
                "offensive formation", [&](auto p) { pOff->Add(std::move(p)); });
        auto pDef = std::make_shared<clsDefFormList>();
        Records(static_cast<std::size_t>(std::max<std::int16_t>(cfg.iDefForms, 0)), modRecDefFormation::Layout(), "Id",
                "defensive formation", [&](auto p) { pDef->Add(std::move(p)); });
        auto pRankings = std::make_shared<clsRankingList>();
        // Fills the list's own index fields, then the rankings follow. They are filed by TeamId,
        // so two rankings for one team count as damage.
        modRecRankIndex::Layout().Read(r, *pRankings);
        Records(static_cast<std::size_t>(std::max<std::int16_t>(cfg.iTeams, 0)), modRecRanking::Layout(), "TeamId",
                "team ranking", [&](auto p) { pRankings->Add(std::move(p)); });
        if (bBuild) {
            g_oOffForms.Set(pOff);
            g_oDefForms.Set(pDef);
            g_oRankings.Set(pRankings);
        }
    }

    const auto& game = modRecScheduleGame::Layout();
    for (int wk = 1; wk < kWeekSlots; ++wk) {
        auto pWeek = std::make_shared<clsScheduleList>();
        pWeek->lGOW = r.ReadInt32();
        const std::size_t n = ReadCount(game.Size(), kMaxList, "games in a week");
        // Doubles are looked for within one week only: each call starts with an empty set of keys,
        // so a GameId that returns in another week passes.
        Records(n, game, "GameId", "game", [&](auto p) { pWeek->Add(std::move(p)); });
        if (bBuild)
            g_oWeekSchedule.Slot(wk).Set(pWeek);
        Tick(2);
    }

    if (modSaveVersions::Holds(iVersion, modSaveVersions::eSaveVersion::BidTable)) {
        // The pending game requests, one record for each team id. A file older
        // than them leaves none pending: the reset before the build cleared them.
        const auto& bids = modRecScheduleBids::Layout();
        r.Require((kTeamSlots - 1) * bids.Size());
        for (int t = 1; t < kTeamSlots; ++t) {
            if (bBuild)
                bids.ReadChecked(r, g_iScheduleBids[static_cast<std::size_t>(t)]);
            else
                bids.Check(r);
        }
    } else if (!r.AtEnd()) {
        // Older files end with game lists that are read and dropped.
        for (int k = 1; k <= kLegacyGameLists; ++k)
            for (std::size_t n = ReadCount(game.Size(), kMaxList, "games in an old game list"); n > 0; --n) {
                game.Check(r);
                Tick(2);
            }
    }
    // Every block must have used up exactly its bytes. Anything left over means the file and the
    // walk disagree somewhere, even if each record looked plausible on its own.
    if (!r.AtEnd())
        throw FileFormatError(r.Name() + " is damaged: " + std::to_string(r.Remaining()) +
                              " unexpected bytes follow the schedule");
    return pConfig;
}

} // namespace

namespace {

void CheckSave(std::int16_t& iVersion, std::int16_t& iCareerStart, std::int16_t& iYear, modRecTeam::TeamRows& rows,
               const std::uint8_t* pBytes, std::size_t nBytes, const std::string& sName,
               const platform::MappedFile* pFile, platform::Database& dbStats, platform::Database& dbSetup) {
    // The reader works on the caller's bytes, which must outlive this call. The three numbers are
    // filled in only after Walk has returned; when it throws, they stay as they were.
    BinaryReader r(pBytes, nBytes, sName);
    // The rows of every team come from the databases in one read transaction.
    std::optional<platform::Database::Transaction> stats, setup;
    // A transaction is opened only where the connection is not in one already, so a caller that
    // holds its own keeps control of it. The optionals end theirs when this function returns or
    // throws.
    if (!dbStats.InTransaction())
        stats.emplace(dbStats);
    if (!dbSetup.InTransaction())
        setup.emplace(dbSetup);
    SaveWalker walker(r, rows, dbStats, dbSetup);
    walker.ReleaseBehind(pFile);
    const auto pConfig = walker.Walk();
    iVersion = pConfig->iVersion;
    iCareerStart = pConfig->iCareerStart;
    iYear = pConfig->iYear;
}

} // namespace

CheckedSave CheckSaveFile(std::vector<std::uint8_t> bytes, std::string sName, platform::Database& dbStats,
                          platform::Database& dbSetup) {
    CheckedSave save;
    // The bytes are moved into the result first and checked there, so what is installed later is
    // the very buffer that passed the check.
    save.m_bytes = std::move(bytes);
    save.m_sName = std::move(sName);
    CheckSave(save.m_iVersion, save.m_iCareerStart, save.m_iYear, save.m_rows, save.m_bytes.data(), save.m_bytes.size(),
              save.m_sName, nullptr, dbStats, dbSetup);
    return save;
}

CheckedSave CheckSaveFile(std::shared_ptr<const platform::MappedFile> pFile, std::string sName,
                          platform::Database& dbStats, platform::Database& dbSetup) {
    CheckedSave save;
    // Sharing ownership keeps the mapping alive as long as the CheckedSave, because InstallGame
    // reads it again.
    save.m_pMapped = std::move(pFile);
    save.m_sName = std::move(sName);
    CheckSave(save.m_iVersion, save.m_iCareerStart, save.m_iYear, save.m_rows, save.m_pMapped->Data(),
              save.m_pMapped->Size(), save.m_sName, save.m_pMapped.get(), dbStats, dbSetup);
    return save;
}

// ---------------------------------------------------------------- installing

void InstallGame(const CheckedSave& save) {
    using namespace modGlobals;
    {
        // What the file does not carry comes from the databases, which may still
        // fail the load: the league that was open stays aside until they gave it.
        modGlobals::LeagueSnapshot before;
        // This value lives outside modGlobals, so it is kept and put back by hand beside the
        // snapshot.
        const std::int16_t iCalendarBefore = g_iCalendarReserved;
        try {
            // The reset comes before the four loaders, so that it cannot wipe out what they bring
            // in.
            ResetGameData(0);
            modNavigation::LoadNameFiles();
            modLeagueSetup::LoadLeagueInfo();
            modPlays::BuildPlayCatalogue();
            modLeagueSetup::LoadMoraleTable();
        } catch (...) {
            // The error goes on as it is, not as a LeagueClosedError: the former league is open
            // again, and the caller can tell the two outcomes apart by the type.
            before.Restore();
            g_iCalendarReserved = iCalendarBefore;
            throw;
        }
    } // the league that was open is let go here
    // From here on there is nothing to return to. Releasing the former league first avoids holding
    // two leagues in memory, at the price that a failure below can only leave an empty one.
    try {
        BinaryReader r(save.Bytes(), save.ByteCount(), save.m_sName);
        SaveWalker walker(r, save.m_rows);
        walker.ReleaseBehind(save.m_pMapped.get());
        walker.Walk();
        // Runs after the walk because it needs the whole league in place. It gets the version the
        // file was saved with; the settings keep that number until the next save sets
        // kFormatVersion.
        modSaveVersions::FixUpLeague(save.m_iVersion);
        // In a single-player league the computer looks after every other team's roster.
        if (g_oConfig->iMultiplayer == 0)
            for (const auto& p : *g_oTeams)
                if (p->Id != g_oConfig->iTeamSelected)
                    g_oOptions->SetHumanRosterAI(0, p->Id);
    } catch (const std::exception& e) {
        // Clears the half-built league before reporting, so nobody works on a mixture of old
        // defaults and loaded lists. The different exception type says that no league is open any
        // more.
        ResetGameData(0);
        throw LeagueClosedError(platform::ErrorWords(e));
    }
}

std::int16_t LoadGameFile(const std::filesystem::path& path) {
    try {
        // The file is read and checked in full before InstallGame is called, so a damaged or
        // missing file ends in the handler below with the open league still in place.
        const CheckedSave save = CheckSaveFile(ReadSaveFileBytes(path), path.filename().string(),
                                               modDatabase::g_dbStats, modDatabase::g_dbSetup);
        InstallGame(save);
        modGlobals::MarkLeagueWhole(); // a save loaded: what broke the league before is gone with it
        return 1;
    } catch (const std::exception& e) {
        platform::Host().ShowMessage("The saved game could not be loaded: " + platform::ErrorWords(e));
        // Reached from a failed check as well as from a failed install, so 0 by itself does not
        // say whether the former league is still open.
        return 0;
    }
}

} // namespace modBinary
