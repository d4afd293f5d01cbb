#pragma once
// The save file: everything of a league that lives in memory and not in the two
// databases, written in one pass as a fixed sequence of blocks (save name,
// configuration, options, per-team lists, staff, playbooks, teams, players,
// coaches, recruits, record books, game plans and trackers, formations, rankings
// and the schedule). Each record's layout lives in its own modRec* file.
//
// Reading never touches the open league while it runs: the whole file is read
// into a SaveGameData and checked (every count against the bytes left and the
// format's limits, every id that keys a list for doubles, every team against the
// league database), and only a file found sound is installed as the league.
#include "core/clsCoachList.h"
#include "core/clsConfig.h"
#include "core/clsOptions.h"
#include "core/clsPlayerList.h"
#include "core/clsTeamList.h"
#include "core/clsWatchList.h"
#include "league/clsPlayerTransferList.h"
#include "platform/BinaryFile.h"
#include "platform/Database.h"
#include "playbook/clsDefFormList.h"
#include "playbook/clsDefGameplanList.h"
#include "playbook/clsDefPlaybookList.h"
#include "playbook/clsOffFormList.h"
#include "playbook/clsOffGameplanList.h"
#include "playbook/clsOffPlayBookList.h"
#include "recruiting/clsRecruitList.h"
#include "season/clsRankingList.h"
#include "season/clsScheduleList.h"
#include "staff/clsAD.h"
#include "staff/clsRecruitServiceList.h"
#include "stats/clsPlayTrackerList.h"
#include "stats/clsTeamRecordList.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace modBinary {

// The format version this program writes; files of a later version are refused.
constexpr std::int16_t kFormatVersion = 151;
// From this version on the file ends with the pending game requests of Training
// Camp (the bid table), so that a request stored before a save is answered after
// the load. Older files end with the schedule and, before it, old game lists.
constexpr std::int16_t kBidTableVersion = 151;

constexpr int kTeamSlots = 201;   // team ids 1 to 200
constexpr int kWeekSlots = 22;    // weeks 1 to 21
constexpr int kAwardLists = 14;   // award candidate lists kept in the file
constexpr int kRecordKinds = 7;   // record-book kinds 1 to 6
constexpr int kLegacyGameLists = 17;

// A calendar value the file carries in block 4 and nothing else uses; it keeps
// what the last file read held (0 until then) so a save writes it back.
extern std::int16_t g_iCalendarReserved;

// A league as read from a save file, not yet the open league.
struct SaveGameData {
    std::string sSaveName;
    std::shared_ptr<clsConfig> pConfig;
    std::shared_ptr<clsOptions> pOptions;
    std::int16_t iCalendarReserved = 0;
    std::array<std::int16_t, kTeamSlots> aiGameCount{};
    std::array<std::shared_ptr<clsWatchList>, kAwardLists + 1> apAwardLists;
    std::array<std::shared_ptr<clsWatchList>, kTeamSlots> apWatchLists;
    std::array<std::shared_ptr<clsWatchList>, kTeamSlots> apVisitLists;
    std::shared_ptr<clsPlayerTransferList> pTransfers;
    std::array<std::shared_ptr<clsAD>, kTeamSlots> apAD;
    std::shared_ptr<clsRecruitServiceList> pRecruitServices;
    std::shared_ptr<clsOffPlayBookList> pOffPlaybooks;
    std::shared_ptr<clsDefPlaybookList> pDefPlaybooks;
    std::shared_ptr<clsTeamList> pTeams;
    std::shared_ptr<clsPlayerList> pPlayers;
    std::shared_ptr<clsCoachList> pCoaches;
    std::shared_ptr<clsRecruitList> pRecruits;
    std::array<std::shared_ptr<clsTeamRecordList>, kRecordKinds> apTeamRecords;
    std::array<std::shared_ptr<clsOffGameplanList>, kTeamSlots> apOffGameplans;
    std::array<std::shared_ptr<clsPlayTrackerList>, kTeamSlots> apOffTrackers;
    std::array<std::shared_ptr<clsDefGameplanList>, kTeamSlots> apDefGameplans;
    std::array<std::shared_ptr<clsPlayTrackerList>, kTeamSlots> apDefTrackers;
    std::shared_ptr<clsOffFormList> pOffForms;
    std::shared_ptr<clsDefFormList> pDefForms;
    std::shared_ptr<clsRankingList> pRankings;
    std::array<std::shared_ptr<clsScheduleList>, kWeekSlots> apWeeks;
    std::array<std::array<std::int16_t, 32>, kTeamSlots> aiScheduleBids{};
};

// The open league as the bytes of a save file (sets the configuration's format
// version first). A value that does not fit its field is a FileFormatError.
std::vector<std::uint8_t> BuildSaveFile();

// The largest save file the format can hold: every count at the most the game
// can keep. A larger file is refused before anything of it is read.
std::uint64_t MaxSaveFileSize();

// The bytes of a save file, once its size was found within MaxSaveFileSize. A
// missing, unreadable or oversized file is a FileFormatError.
std::vector<std::uint8_t> ReadSaveFileBytes(const std::filesystem::path& path);

// Writes the open league to the save file at path. The file is replaced only
// once all of it was written; on a failure the previous file stays as it was
// and the user is told. Returns 1 when the file was written, else 0.
std::int16_t SaveGameFile(const std::filesystem::path& path);

// Reads a whole save file. The team rows come from the given databases (the
// save's copies). Changes nothing of the open league; a damaged, truncated or
// foreign file is a FileFormatError whose text says what is wrong.
std::unique_ptr<SaveGameData> ReadSaveFile(platform::BinaryReader& r, platform::Database& dbStats,
                                           platform::Database& dbSetup);

// Makes a read league the open league: resets the league, installs every list
// and table, rebuilds what the file does not carry (name pools, league row,
// play catalogue) from the open databases and, in a single-player league, hands
// every other team's roster to the computer. When any of it fails the league
// that was open before is put back exactly as it was, and the error goes on.
void InstallGame(SaveGameData& data);

// Reads the save file at path with the open working databases and installs it:
// 1 when the league was loaded, 0 when the file could not be read (the open
// league is then left as it was and the reason is shown).
std::int16_t LoadGameFile(const std::filesystem::path& path);

} // namespace modBinary
