// Conference standings, the week-16 champions and title games, and what the
// other postseason steps share: the placed flags, the bowl rows, the games
// and the athletic director's letters.
#include "season/modPostseason.h"
#include "season/modPostseasonShared.h"

#include "common/modEmails.h"
#include "league/modRosterAI.h"
#include "common/SortEntry.h"
#include "core/clsConfList.h"
#include "core/clsConfig.h"
#include "core/clsConference.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "season/clsRanking.h"
#include "season/clsRankingList.h"
#include "season/clsScheduleList.h"
#include "season/clsTeamStanding.h"
#include "season/modSchedule.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace modPostseason {

// Element n is the flag of team id n. IsPlaced reads any value but 0 as placed, so the number
// stored can tell callers more than yes or no.
std::array<std::int16_t, kMaxTeamId + 1> g_iTeamPlaced{};

// An id outside 1 to kMaxTeamId reads as not placed. The range is tested on the 32-bit id before
// it becomes an index.
bool IsPlaced(std::int32_t lTeam) {
    return lTeam >= 1 && lTeam <= kMaxTeamId && g_iTeamPlaced[static_cast<std::size_t>(lTeam)] != 0;
}

// Ids out of range are dropped silently, so an empty slot (team 0) can be passed without a check.
// A value of 0 takes the flag back.
void SetPlaced(std::int32_t lTeam, std::int16_t iValue) {
    if (lTeam >= 1 && lTeam <= kMaxTeamId)
        g_iTeamPlaced[static_cast<std::size_t>(lTeam)] = iValue;
}

namespace detail {

// Null for 0 or a negative id, which stand for an empty slot. The helpers below turn a null into a
// neutral value, so their callers need no check of their own.
std::shared_ptr<clsTeam> Team(std::int32_t lTeam) {
    return lTeam > 0 ? modGlobals::g_oTeams->ItemById(lTeam) : nullptr;
}

std::string TeamName(std::int32_t lTeam) {
    const auto p = Team(lTeam);
    return p ? p->GetTeamName() : std::string();
}

// A missing team gives -1 and not 0, so it can't be taken for a member of a conference numbered 0.
std::int16_t ConferenceOf(std::int32_t lTeam) {
    const auto p = Team(lTeam);
    return p ? p->iConference : std::int16_t{-1};
}

std::int16_t Wins(std::int32_t lTeam) {
    const auto p = Team(lTeam);
    return p ? p->TeamStanding()->TotalWins : std::int16_t{0};
}

// 0 means the team has no ranking entry. It sorts ahead of rank 1, so a caller comparing ranks has
// to treat it separately.
std::int16_t DMCSRank(std::int32_t lTeam) {
    const auto p = modGlobals::g_oRankings->ItemById(lTeam);
    return p ? p->DMCSRank : std::int16_t{0};
}

std::int16_t CPCSRank(std::int32_t lTeam) {
    const auto p = modGlobals::g_oRankings->ItemById(lTeam);
    return p ? p->CPCSRank : std::int16_t{0};
}

std::int16_t SeriesTeamAt(std::int32_t lPlace) {
    // The range is tested before the cast to 16 bits: place 65537 would otherwise wrap round to 1
    // and name the top team.
    if (lPlace < 1 || lPlace > 32767)
        return 0;
    return modGlobals::g_oRankings->GetDMCSPoll(static_cast<std::int16_t>(lPlace));
}

bool IsHuman(std::int32_t lTeam) {
    return lTeam > 0 && lTeam <= kMaxTeamId &&
           modGlobals::g_oConfig->GetTeamHuman(static_cast<std::int16_t>(lTeam)) == 1;
}

// False when either team doesn't exist, otherwise whatever AddGame reports.
// ScheduleConferenceTitleGame relies on that result to fall back on the standings. The pairing
// sits in elements 1 and 2 of the slots, element 0 being filler.
bool AddPostseasonGame(std::int16_t iWeek, std::int32_t lAway, std::int32_t lHome, std::int16_t iBowlId) {
    if (!Team(lAway) || !Team(lHome))
        return false;
    // In the season the first team of a pairing is the away team.
    const std::array<std::int16_t, 3> aiSlots = {0, static_cast<std::int16_t>(lAway), static_cast<std::int16_t>(lHome)};
    std::int16_t iGameWeek = iWeek;
    return modSchedule::AddGame(iGameWeek, 1, 2, modSchedule::kGameDay, modSchedule::kKickoff,
                                modSchedule::kNonConference, aiSlots, {}, iBowlId, 0);
}

void SendLetter(const std::string& sSubject, const std::string& sMessage, std::int16_t iTeam) {
    const auto& cfg = *modGlobals::g_oConfig;
    modEmails::AddEmail("AD", sSubject, sMessage, cfg.iWeek, cfg.GetStage(), 3, iTeam, 0, 0, 0);
}

// Gives the human team first and its opponent second, whichever side the human is on: for (12, 40)
// with 40 human the result is (40, 12). When both are human the first one is returned.
std::optional<std::pair<std::int16_t, std::int16_t>> HumanOfPairing(std::int16_t iFirst, std::int16_t iSecond) {
    if (IsHuman(iFirst))
        return std::make_pair(iFirst, iSecond);
    if (IsHuman(iSecond))
        return std::make_pair(iSecond, iFirst);
    return std::nullopt;
}

// Without a code the Playoffs column is left out of the statement, so the row gets the column's
// default and not a 0 written here. The year is the one the season started in, also for games
// played after New Year.
void AddBowlHistory(std::int16_t iBowlId, std::int16_t iTeam1, std::int16_t iTeam2, std::optional<std::int16_t> iCode) {
    auto& db = modDatabase::g_dbStats;
    const std::int16_t iYear = modGlobals::g_oConfig->iYearStart;
    if (iCode)
        db.Execute("INSERT INTO BowlHistory (BowlId, Year, Team1, Team2, Playoffs) VALUES (?, ?, ?, ?, ?)",
                   {iBowlId, iYear, iTeam1, iTeam2, *iCode});
    else
        db.Execute("INSERT INTO BowlHistory (BowlId, Year, Team1, Team2) VALUES (?, ?, ?, ?)",
                   {iBowlId, iYear, iTeam1, iTeam2});
}

void AddPlayoffRow(std::int16_t iTeam, std::int16_t iSeed, std::int16_t iWeek) {
    modDatabase::g_dbStats.Execute("INSERT INTO Playoffs (TeamId, Seed, Week, Year) VALUES (?, ?, ?, ?)",
                                   {iTeam, iSeed, iWeek, modGlobals::g_oConfig->iYearStart});
}

// The row must carry all the columns named here, which is why the readers select *. The pair
// arrays count from 1 with a 0 in front, so aiConf[1] belongs with aiConfRank[1] and aiTeam[1].
BowlSite SiteFromRow(const platform::DbRow& r) {
    BowlSite b;
    b.Id = static_cast<std::int16_t>(r["Id"].AsInt());
    b.sName = r["Name"].AsText();
    b.iWeek = static_cast<std::int16_t>(r["Week"].AsInt());
    b.aiConf = {0, static_cast<std::int16_t>(r["Conf1"].AsInt()), static_cast<std::int16_t>(r["Conf2"].AsInt())};
    b.aiConfRank = {0, static_cast<std::int16_t>(r["Conf1Rank"].AsInt()),
                    static_cast<std::int16_t>(r["Conf2Rank"].AsInt())};
    b.aiTeam = {0, static_cast<std::int16_t>(r["Team1"].AsInt()), static_cast<std::int16_t>(r["Team2"].AsInt())};
    b.iDMCS = static_cast<std::int16_t>(r["DMCS"].AsInt());
    b.bPlayoffSite = r["PlayoffSite"].AsInt() != 0;
    return b;
}

// The argument is SQL text placed after WHERE, so it can bring its own ORDER BY, and the result
// keeps that order.
std::vector<BowlSite> ReadBowls(const std::string& sWhereOrder) {
    std::vector<BowlSite> out;
    for (const auto& r : modDatabase::g_dbStats.Query("SELECT * FROM BowlGames WHERE " + sWhereOrder))
        out.push_back(SiteFromRow(r));
    return out;
}

} // namespace detail

using namespace detail;

std::vector<BowlSite> ReadSeriesBowls() {
    // The highest DMCS value comes first. The Id settles equal values, so the order is the same on
    // each call.
    return ReadBowls("DMCS > 0 ORDER BY DMCS DESC, Id");
}

// An unknown id gives a default BowlSite, not an error.
BowlSite ReadBowl(std::int16_t iBowlId) {
    const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM BowlGames WHERE Id = ?", {iBowlId});
    return row ? SiteFromRow(*row) : BowlSite{};
}

bool IsIndoorStadium(const std::string& sStadium) {
    return sStadium == "New Orleans" || sStadium == "Atlanta";
}

// Up to kSelectionWeek the home team's stadium decides and iBowlId is ignored; after it the bowl's
// row decides and iHomeId is ignored. A closed database or a missing row leaves the defaults of
// Venue.
Venue GameVenue(std::int16_t iWeek, std::int16_t iHomeId, std::int16_t iBowlId) {
    Venue v;
    auto& db = modDatabase::g_dbStats;
    if (!db.IsOpen())
        return v;
    if (iWeek <= kSelectionWeek) {
        const auto row = db.QueryRow("SELECT * FROM Teams WHERE Id = ?", {iHomeId});
        // The column is looked for first because a Teams table without it is accepted and keeps
        // the default.
        if (row && row->Has("Stadium Type"))
            v.bDome = (*row)["Stadium Type"].AsInt() == 2;
        return v;
    }
    const auto row = db.QueryRow("SELECT City, Capacity, Stadium FROM BowlGames WHERE Id = ?", {iBowlId});
    if (!row)
        return v;
    v.bDome = IsIndoorStadium((*row)["Stadium"].AsText());
    // A dome keeps the default city, while the capacity is filled in either way.
    if (!v.bDome)
        v.iCity = static_cast<std::int16_t>((*row)["City"].AsInt());
    v.lCapacity = static_cast<std::int32_t>((*row)["Capacity"].AsLong());
    return v;
}

// Finds the file whatever its case and returns the name as spelled on disk, which matters on a
// case-sensitive file system. A safe name of "Sun Bowl" looks for Sun_Bowl.jpg and also accepts
// sun_bowl.JPG. Empty when nothing matches.
std::string BowlPicturePath(const std::string& sBowlName) {
    std::string sWanted = platform::SafeFileName(sBowlName);
    std::replace(sWanted.begin(), sWanted.end(), ' ', '_');
    sWanted += ".jpg";
    auto Lower = [](std::string s) {
        // The parameter is unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold for accented letters.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    // The x is a dummy file name: the path is resolved as for a file, and parent_path then yields
    // the folder.
    const auto folder = platform::AssetPath("/graphics/bowls/x").parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return {};
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && Lower(entry.path().filename().string()) == Lower(sWanted))
            return "/graphics/bowls/" + entry.path().filename().string();
    return {};
}

// ---------------------------------------------------------------- standings

namespace {

// iOverall goes on to GetRecordGrade: the standings sort with 0 and use 1 only as the last
// tie-break.
double Grade(std::int32_t lTeam, std::int16_t iOverall) {
    const auto p = Team(lTeam);
    return p ? p->TeamStanding()->GetRecordGrade(iOverall) : 0.0;
}

std::int16_t Id16(const SortEntry& e) {
    return static_cast<std::int16_t>(e.lId);
}

} // namespace

// Wins divided by decided games against up to three opponents, with 0 for an unused opponent. Two
// wins and one loss give 0.667. Equal scores count on neither side, and a team that never met the
// others gets 0, the same as one that lost every meeting.
double GetHeadToHeadPercent(std::int16_t iTeam, std::int16_t iOpp1, std::int16_t iOpp2, std::int16_t iOpp3) {
    const auto pTeam = Team(iTeam);
    if (!pTeam)
        return 0;
    // The test for 0 keeps the unused opponent slots from matching a game side whose id is 0.
    auto IsOpponent = [&](std::int16_t iId) { return iId != 0 && (iId == iOpp1 || iId == iOpp2 || iId == iOpp3); };
    int iWins = 0, iLosses = 0;
    // Only the regular season counts: title games and bowls never break a tie.
    for (std::int16_t w = 1; w <= 15; ++w) {
        const std::int32_t lGame = pTeam->GetGame(w);
        if (lGame < 1)
            continue;
        const auto pGame = modGlobals::g_oWeekSchedule[w].ItemById(lGame);
        if (!pGame)
            continue;
        const std::int16_t iHome = pGame->GetTotalHomeScore();
        const std::int16_t iAway = pGame->GetTotalAwayScore();
        std::int16_t iFor = 0, iAgainst = 0;
        if (pGame->AwayId == iTeam && IsOpponent(pGame->HomeId)) {
            iFor = iAway;
            iAgainst = iHome;
        } else if (pGame->HomeId == iTeam && IsOpponent(pGame->AwayId)) {
            iFor = iHome;
            iAgainst = iAway;
        } else {
            continue;
        }
        iWins += iFor > iAgainst;
        iLosses += iFor < iAgainst;
    }
    return iWins + iLosses == 0 ? 0.0 : static_cast<double>(iWins) / (iWins + iLosses);
}

// Returns team ids, best first; division 0 takes the whole conference. Entry 0 of e is a filler,
// so places run from 1 to n, and a conference without teams gives an empty list.
std::vector<std::int16_t> ConferenceStandings(std::int16_t iConference, std::int16_t iDivision) {
    std::vector<SortEntry> e(1);
    for (const auto& pTeam : *modGlobals::g_oTeams)
        if (pTeam->iConference == iConference && (iDivision == 0 || pTeam->iDivision == iDivision))
            e.push_back({pTeam->Id, pTeam->TeamStanding()->GetRecordGrade(0)});
    const auto n = static_cast<std::int16_t>(e.size() - 1);
    auto Sort = [&] { modRosterAI::SortIdsByScore(e, n, 0); };
    // Takes places in e, not team ids; 0 for b or c means no further opponent.
    auto H2H = [&](std::size_t i, std::size_t a, std::size_t b, std::size_t c) {
        return GetHeadToHeadPercent(Id16(e[i]), Id16(e[a]), b ? Id16(e[b]) : 0, c ? Id16(e[c]) : 0);
    };
    Sort();
    // Ties are broken at the top only, by the games among the tied teams.
    if (n >= 4 && e[1].dScore == e[2].dScore && e[2].dScore == e[3].dScore && e[3].dScore == e[4].dScore) {
        // All four percentages are taken before Sort moves the entries, since H2H finds teams by
        // place. None is below 0, so a tied team can't drop behind one with a lower grade.
        const double d1 = H2H(1, 2, 3, 4), d2 = H2H(2, 1, 3, 4), d3 = H2H(3, 2, 1, 4), d4 = H2H(4, 2, 3, 1);
        e[1].dScore += d1;
        e[2].dScore += d2;
        e[3].dScore += d3;
        e[4].dScore += d4;
        Sort();
    } else if (n >= 3 && e[1].dScore == e[2].dScore && e[2].dScore == e[3].dScore) {
        const double d1 = H2H(1, 2, 3, 0), d2 = H2H(2, 1, 3, 0), d3 = H2H(3, 2, 1, 0);
        e[1].dScore += d1;
        e[2].dScore += d2;
        e[3].dScore += d3;
        Sort();
    }
    // Also runs after the steps above. If four tied teams went 2-1, 2-1, 1-2 and 1-2 among
    // themselves, the first two are still level at 0.667 added, and now only their own meeting
    // counts: its winner gains 1, the loser 0.
    if (n >= 2 && e[1].dScore == e[2].dScore) {
        const double d1 = H2H(1, 2, 0, 0), d2 = H2H(2, 1, 0, 0);
        e[1].dScore += d1;
        e[2].dScore += d2;
        if (e[1].dScore == e[2].dScore) {
            // The grade with 1 replaces both scores. They are no longer comparable with the other
            // entries, so the two are swapped below and the list is not sorted again.
            e[1].dScore = Grade(e[1].lId, 1);
            e[2].dScore = Grade(e[2].lId, 1);
        }
        // Only a strictly higher score swaps, so a pair level to the end keeps the order of the
        // last sort.
        if (e[2].dScore > e[1].dScore)
            std::swap(e[1], e[2]);
    }
    std::vector<std::int16_t> out;
    out.reserve(static_cast<std::size_t>(n));
    for (std::size_t i = 1; i < e.size(); ++i)
        out.push_back(Id16(e[i]));
    return out;
}

// Fills aiTeams from element 1, leader first, and returns the number of teams. With no teams it
// returns 0 and leaves aiTeams as it was, so the caller must look at the result before reading the
// list.
std::int16_t GetConferenceStandings(std::int16_t iConference, std::vector<std::int16_t>& aiTeams,
                                    std::int16_t iDivision) {
    const auto order = ConferenceStandings(iConference, iDivision);
    if (order.empty())
        return 0;
    aiTeams.assign(1, 0);
    aiTeams.insert(aiTeams.end(), order.begin(), order.end());
    return static_cast<std::int16_t>(order.size());
}

// ---------------------------------------------------------------- week 16

namespace {

bool HasDivisions(const clsConference& c) {
    return c.iDivCount > 1;
}

// 0 when no team matches. A division id of 0 would give the leader of the whole conference.
std::int16_t Leader(std::int16_t iConference, std::int16_t iDivision) {
    const auto order = ConferenceStandings(iConference, iDivision);
    return order.empty() ? std::int16_t{0} : order.front();
}

} // namespace

// Marks the champion from the standings alone. It only sets the flag and never clears another
// team's, so old flags must be gone first, as SetConferenceChampionships sees to.
void CrownConferenceChampion(std::int16_t iConference) {
    const auto pConf = modGlobals::g_oConferences->ItemById(iConference);
    if (!pConf)
        return;
    std::int16_t iChamp = 0;
    if (!HasDivisions(*pConf)) {
        iChamp = Leader(iConference, 0);
    } else {
        const std::int16_t iL1 = Leader(iConference, pConf->GetDivIds(1));
        const std::int16_t iL2 = Leader(iConference, pConf->GetDivIds(2));
        if (iL1 == 0 || iL2 == 0) {
            // An empty division: the other division's leader stands alone.
            iChamp = iL1 != 0 ? iL1 : iL2;
        } else {
            // The two leaders come from separate lists, so the tie-breaks are repeated here in the
            // same order: grade, head-to-head, then the grade with 1. Leaders who never met both
            // add 0 and go on to the last step.
            double d1 = Grade(iL1, 0), d2 = Grade(iL2, 0);
            if (d1 == d2) {
                d1 += GetHeadToHeadPercent(iL1, iL2, 0, 0);
                d2 += GetHeadToHeadPercent(iL2, iL1, 0, 0);
            }
            if (d1 == d2) {
                d1 = Grade(iL1, 1);
                d2 = Grade(iL2, 1);
            }
            // Leaders still level after all three steps give the title to the second division's.
            iChamp = d1 > d2 ? iL1 : iL2;
        }
    }
    // With both divisions empty iChamp is 0, Team returns null and nobody is marked.
    if (const auto p = Team(iChamp))
        p->TeamStanding()->iConfChamp = 1;
}

// Slot 1 travels and slot 2 is at home. Without divisions these are the first and second of the
// standings.
void ScheduleConferenceTitleGame(std::int16_t iConference) {
    const auto pConf = modGlobals::g_oConferences->ItemById(iConference);
    if (!pConf)
        return;
    std::int16_t iSlot1 = 0, iSlot2 = 0;
    if (!HasDivisions(*pConf)) {
        const auto order = ConferenceStandings(iConference, 0);
        iSlot1 = order.size() >= 1 ? order[0] : std::int16_t{0};
        iSlot2 = order.size() >= 2 ? order[1] : std::int16_t{0};
    } else {
        const std::int16_t iL1 = Leader(iConference, pConf->GetDivIds(1));
        const std::int16_t iL2 = Leader(iConference, pConf->GetDivIds(2));
        // The division that hosts changes with the season year.
        const bool bOdd = modGlobals::g_oConfig->iYearStart % 2 != 0;
        // In an odd year such as 2025 the second division's leader is away and the first's is at
        // home; in 2026 it is the reverse.
        iSlot1 = bOdd ? iL2 : iL1;
        iSlot2 = bOdd ? iL1 : iL2;
    }
    // Without two teams to meet there is no game: the standings name the champion.
    if (iSlot1 == 0 || iSlot2 == 0 || iSlot1 == iSlot2 ||
        !AddPostseasonGame(kTitleGameWeek, iSlot1, iSlot2, 0)) {
        // Reached also when AddPostseasonGame returns false. That call stands last in the
        // condition, so it adds a game only for two different teams.
        CrownConferenceChampion(iConference);
        return;
    }
    // The letter goes out only once the game is on the schedule. pair->first is the human team
    // that receives it, pair->second the opponent it names.
    if (const auto pair = HumanOfPairing(iSlot1, iSlot2))
        SendLetter("Conference championship game!",
                   "Congratulations! You have made the conference championship game in the " + pConf->GetConfName() +
                       "." + kTwoBreaks + "We will face " + TeamName(pair->second) + " on week 16 to see who will be named " +
                       "this season's champion. Good luck!",
                   pair->first);
}

void SetConferenceChampionships() {
    // All flags are cleared before the first conference is handled, because the loop below may
    // already set some. A conference whose title game was scheduled leaves here with no champion
    // marked.
    for (const auto& pTeam : *modGlobals::g_oTeams)
        pTeam->TeamStanding()->iConfChamp = 0;
    for (const auto& pConf : *modGlobals::g_oConferences) {
        if (pConf->iChampGame == 1)
            ScheduleConferenceTitleGame(pConf->Id);
        else
            CrownConferenceChampion(pConf->Id);
    }
}

} // namespace modPostseason
