/*
 * Builds the season's games from most to least constrained: conference round robins first, then
 * rivalry games, agreed match-ups and finally random fill-ins. The stages here place their games
 * through AddGame, which refuses a pairing when either team is busy, so an earlier stage has first
 * claim on a week. A game lives in three places that must agree: the week's game list, the week
 * slots of both teams and the per-team game count. Teams are passed as slot numbers into a small
 * array that starts at 1, where 0 means nobody.
 */
#include "season/modSchedule.h"

#include "common/modEmails.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "season/modScheduleAI.h"
#include "season/modScheduleTables.h"
#include "stats/modDBStats.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace modSchedule {

// Games given to each team, indexed by team id, so ids up to 200 fit. AddGame raises the counts
// and CreateLeagueSchedule clears them.
std::array<std::int16_t, 201> g_iGameCount{};

namespace {

using modGlobals::g_oConfig;
using modGlobals::g_oTeams;

constexpr std::int16_t kFirstWeek = 1;
constexpr std::int16_t kLastWeek = 21;
constexpr std::int16_t kRivalryWeek = 15;
constexpr std::int16_t kRivalFallbackWeek = 14;
constexpr std::int16_t kLeagueFillTarget = 8;
// A group of teams without conference play (the independents) counts four.
constexpr std::int16_t kGroupWithoutConferencePlay = 4;

// Ids of 0 or less, such as an empty slot, give null without a lookup.
std::shared_ptr<clsTeam> Team(long long lId) { return lId > 0 ? g_oTeams->ItemById(lId) : nullptr; }

// An id past the array throws, which is why AddGame compares ids with the array size before
// counting.
std::int16_t& Count(std::int16_t iTeam) { return g_iGameCount.at(static_cast<std::size_t>(iTeam)); }

bool InSeason() { return g_oConfig->GetStage() == "Season"; }
bool OddYear() { return g_oConfig->iYear % 2 != 0; }

// A slot outside the array reads as 0, the same as an empty one, so callers can probe slot 14 even
// when the array holds just two teams.
std::int16_t SlotTeam(std::span<const std::int16_t> aiSlots, std::int16_t iSlot) {
    return iSlot >= 0 && static_cast<std::size_t>(iSlot) < aiSlots.size() ? aiSlots[static_cast<std::size_t>(iSlot)] : 0;
}

// A conference whose rivals meet in week 15: 14 teams, or exactly 9.
bool PlaysRivalryWeek(std::span<const std::int16_t> aiSlots) {
    return SlotTeam(aiSlots, 14) != 0 || (SlotTeam(aiSlots, 9) != 0 && SlotTeam(aiSlots, 10) == 0);
}

bool BothFree(const clsTeam& a, const clsTeam& b, std::int16_t iWeek) { return a.GetGame(iWeek) == 0 && b.GetGame(iWeek) == 0; }

void SendFillInEmail(const clsTeam& to, const clsTeam& other, const char* sPlace, std::int16_t iWeek) {
    modEmails::AddEmail("AD", "Scheduled fill-in game",
                        "The " + other.GetFullTeamName() + " have agreed to play us to fill in " +
                            "our schedule. The game will be at " + sPlace + " place on week " + std::to_string(iWeek) + ".",
                        g_oConfig->iWeek, g_oConfig->GetStage(), 3, to.Id, 0, 0, 0);
}

} // namespace

// Places one game, or returns false and changes nothing. On success iWeek holds the week really
// used, which differs from the one asked for when a rivalry game is moved.
bool AddGame(std::int16_t& iWeek, std::int16_t iFirst, std::int16_t iSecond, std::int16_t iDay, double dTime,
             std::int16_t iConference, std::span<const std::int16_t> aiSlots, std::span<const SortEntry> rivals,
             std::int16_t iBowlId, std::int16_t iEmail) {
    const std::int16_t iA = SlotTeam(aiSlots, iFirst);
    const std::int16_t iB = SlotTeam(aiSlots, iSecond);
    const auto pA = Team(iA);
    const auto pB = Team(iB);
    if (!pA || !pB || iA == iB || iA >= static_cast<std::int16_t>(g_iGameCount.size()) ||
        iB >= static_cast<std::int16_t>(g_iGameCount.size()))
        return false;
    const bool bSeason = InSeason();
    // The limit holds only while the schedule is being built; games added during the season may
    // exceed it.
    if (!bSeason && (Count(iA) >= kGameLimit || Count(iB) >= kGameLimit)) return false;

    std::int16_t iGameWeek = iWeek;
    // The rivals list is indexed by slot and carries the rival's team id in dScore, as
    // AddConferenceGames fills it. If slot 3 names team 42 and the second team is 42, the game
    // tries to move to the rivalry week.
    if (iConference >= 0 && iFirst >= 0 && static_cast<std::size_t>(iFirst) < rivals.size() &&
        rivals[static_cast<std::size_t>(iFirst)].dScore == iB) {
        if (PlaysRivalryWeek(aiSlots) && BothFree(*pA, *pB, kRivalryWeek))
            iGameWeek = kRivalryWeek;
        else if (BothFree(*pA, *pB, kRivalFallbackWeek))
            iGameWeek = kRivalFallbackWeek;
        // With week 14 taken too the game keeps its own week: a team never
        // plays twice in one week.
    }
    // This covers the requested week as well as a moved one, and must come before the first change
    // below so that a refusal leaves nothing half done.
    if (iGameWeek < kFirstWeek || iGameWeek > kLastWeek || !BothFree(*pA, *pB, iGameWeek)) return false;
    iWeek = iGameWeek;

    // The first team is home in even years and away in odd ones, so a pairing that keeps its slot
    // order changes venue every year. In-season games and the away-home code put the first team
    // away regardless of the year.
    const bool bFirstAway = bSeason || OddYear() || iConference == kNonConferenceAwayHome;
    const auto& pHome = bFirstAway ? pB : pA;
    const auto& pAway = bFirstAway ? pA : pB;

    auto pGame = std::make_shared<clsSchedule>();
    // The game number is drawn only after every check has passed, so refused pairings do not ask
    // for one.
    pGame->GameId = g_oConfig->GetNextGameNo();
    pGame->HomeId = pHome->Id;
    pGame->AwayId = pAway->Id;
    pGame->iDay = iDay;
    pGame->dTime = dTime;
    pGame->iBowlId = iBowlId;
    // Negative codes steer the placement but are stored as 0.
    pGame->iConference = iConference >= 0 ? iConference : 0;
    modGlobals::g_oWeekSchedule[iWeek].Add(pGame);
    // A nonzero game number is what marks the week as taken, so both teams must be set or a later
    // call could book one of them again.
    pHome->SetGame(iWeek, pGame->GameId);
    pAway->SetGame(iWeek, pGame->GameId);
    ++Count(pHome->Id);
    ++Count(pAway->Id);

    if (iEmail == 1) {
        // Only teams run by a human get mail, and each message is worded from the receiver's side.
        if (g_oConfig->GetTeamHuman(pAway->Id) > 0) SendFillInEmail(*pAway, *pHome, "their", iWeek);
        if (g_oConfig->GetTeamHuman(pHome->Id) > 0) SendFillInEmail(*pHome, *pAway, "our", iWeek);
    }
    return true;
}

void SetGameOfTheWeek() {
    const std::int16_t iWeek = g_oConfig->iWeek;
    if (iWeek < kFirstWeek || iWeek > kLastWeek) return;
    clsScheduleList& games = modGlobals::g_oWeekSchedule[iWeek];
    // The lowest sum of media ranks wins: 3 and 12 make 15 and beat 1 and 20. The first game keeps
    // a tie, and if no sum is below 100 the choice is 0.
    int iBest = 100;
    std::int32_t lChosen = 0;
    for (const auto& pGame : games) {
        const auto pAway = modGlobals::g_oRankings->ItemById(pGame->AwayId);
        const auto pHome = modGlobals::g_oRankings->ItemById(pGame->HomeId);
        if (!pAway || !pHome) continue;
        const int iSum = pAway->MediaPollRank + pHome->MediaPollRank;
        if (iSum < iBest) {
            iBest = iSum;
            lChosen = pGame->GameId;
        }
    }
    games.lGOW = lChosen;
}

std::shared_ptr<clsSchedule> GetTeamGame(std::int16_t iTeam, std::int16_t iWeek) {
    const auto pTeam = Team(iTeam);
    if (!pTeam || iWeek < kFirstWeek || iWeek > kLastWeek) return nullptr;
    const std::int32_t lGame = pTeam->GetGame(iWeek);
    // A null result covers an unknown team, a week out of range and an open week alike.
    return lGame > 0 ? modGlobals::g_oWeekSchedule[iWeek].ItemById(lGame) : nullptr;
}

void CreateLeagueSchedule() {
    for (std::int16_t w = kFirstWeek; w <= kLastWeek; ++w)
        modGlobals::g_oWeekSchedule.Slot(w).Create();
    // A new season starts from empty week slots as a new league does, so that
    // no number of last season's games blocks a week.
    for (const auto& pTeam : *g_oTeams)
        for (std::int16_t w = kFirstWeek; w <= kLastWeek; ++w)
            pTeam->SetGame(w, 0);
    // The counts must go back to 0 together with the week slots, or last season's games would
    // count against the limit in AddGame.
    g_iGameCount.fill(0);
    modDBStats::FixRivalWeek();

    for (const auto& row : modDatabase::g_dbStats.Query("Select Id, teams from Conference Order by Id ASC")) {
        const long long llSize = row["teams"].AsLong();
        if (llSize >= tables::kSmallestConference && llSize <= tables::kLargestConference)
            ScheduleConference(static_cast<std::int16_t>(row["Id"].AsLong()), static_cast<std::int16_t>(llSize));
    }
    // Rivalry games come after the conferences because they take only a week that both teams still
    // have open. The fill-in stage goes last, since it works from the counts the others leave
    // behind.
    ScheduleRivalryGames();
    ScheduleCustomMatches();
    FillNonConferenceGames(kLeagueFillTarget);
}

void ScheduleConference(std::int16_t iConference, std::int16_t iSize) {
    std::vector<std::int16_t> aiFound;
    for (const auto& pTeam : *g_oTeams)
        if (pTeam->iConference == iConference) aiFound.push_back(pTeam->Id);
    // The table is chosen by the number of teams actually found, not by iSize, so a stored size
    // that is out of date cannot pick a table with too many slots. Without a table for that number
    // the conference gets no games.
    const auto* pTable = tables::FindRoundRobin(static_cast<std::int16_t>(aiFound.size()));
    if (!pTable) return;
    const std::size_t nFirst = static_cast<std::size_t>(pTable->iFirstGroup);

    // The first group in team-list order; a conference split by division puts
    // the division the table names first when it holds the group's count.
    std::vector<std::int16_t> aiFirst(aiFound.begin(), aiFound.begin() + static_cast<std::ptrdiff_t>(nFirst));
    std::vector<std::int16_t> aiSecond(aiFound.begin() + static_cast<std::ptrdiff_t>(nFirst), aiFound.end());
    // Only sizes 12 and 13 are split by division. For 12 the conference's first division leads;
    // for 13 it is the division with 7 teams, if there is one.
    if (pTable->iSize == iSize && (iSize == 12 || iSize == 13)) {
        const auto pConference = modGlobals::g_oConferences->ItemById(iConference);
        std::int16_t iDivision = pConference ? pConference->GetDivIds(1) : 0;
        if (iSize == 13)
            for (const auto& row : modDatabase::g_dbStats.Query(
                     "Select Count(*) as TeamCount, Division from Teams where conference = ? group by Division",
                     {iConference}))
                if (row["TeamCount"].AsLong() == 7) iDivision = static_cast<std::int16_t>(row["Division"].AsLong());
        if (iDivision != 0) {
            std::vector<std::int16_t> aiIn, aiOut;
            for (std::int16_t iTeam : aiFound)
                (Team(iTeam)->iDivision == iDivision ? aiIn : aiOut).push_back(iTeam);
            // When the division does not hold exactly the number the table expects, the plain
            // list-order split stays in place.
            if (aiIn.size() == nFirst) {
                aiFirst = std::move(aiIn);
                aiSecond = std::move(aiOut);
            }
        }
    }

    std::array<std::int16_t, 15> aiSlots{};
    // The rotation follows a five-year cycle. Adding 5 before the second remainder keeps the index
    // from going negative: -3 becomes 2.
    const std::int16_t k = pTable->aiOffset[static_cast<std::size_t>((g_oConfig->iYear % 5 + 5) % 5)];
    std::size_t nBase = 0;
    for (const auto* pGroup : {&aiFirst, &aiSecond}) {
        const std::int16_t m = static_cast<std::int16_t>(pGroup->size());
        if (m == 0) continue;
        std::vector<SortEntry> group(static_cast<std::size_t>(m) + 1);
        for (std::int16_t p = 1; p <= m; ++p)
            group[static_cast<std::size_t>(p)] = {(*pGroup)[static_cast<std::size_t>(p - 1)], static_cast<double>((*pGroup)[static_cast<std::size_t>(p - 1)])};
        modRosterAI::SortIdsByScore(group, m, 1);
        for (std::int16_t p = 1; p <= m; ++p)
            aiSlots[nBase + static_cast<std::size_t>((p - 1 + k) % m) + 1] =
                static_cast<std::int16_t>(group[static_cast<std::size_t>(p)].lId);
        nBase += static_cast<std::size_t>(m);
    }
    AddConferenceGames(pTable->iSize, aiSlots, iConference);
}

void AddConferenceGames(std::int16_t iSize, std::span<const std::int16_t> aiSlots, std::int16_t iConference) {
    const auto* pTable = tables::FindRoundRobin(iSize);
    if (!pTable) return;
    std::vector<SortEntry> rivals(static_cast<std::size_t>(iSize) + 1);
    for (std::int16_t i = 1; i <= iSize; ++i) {
        const std::int16_t iTeam = SlotTeam(aiSlots, i);
        // A score of 0 means no rival to look for, and it matches no team because real ids are
        // above 0. Only rivals set for week 15 replace it.
        rivals[static_cast<std::size_t>(i)] = {iTeam, 0};
        const auto row = modDatabase::g_dbStats.QueryRow("Select Rival, RivalWeek from Teams where Id = ?", {iTeam});
        if (row && !(*row)["Rival"].IsNull() && (*row)["RivalWeek"].AsLong() == kRivalryWeek)
            rivals[static_cast<std::size_t>(i)].dScore = static_cast<double>((*row)["Rival"].AsLong());
    }
    for (const auto& game : pTable->games) {
        // AddGame may rewrite the week, so it gets a copy and the shared table stays unchanged. A
        // refused game is dropped without another try.
        std::int16_t iWeek = game.iWeek;
        AddGame(iWeek, game.iFirst, game.iSecond, kGameDay, kKickoff, iConference, aiSlots, rivals, 0, 0);
    }
}

void ScheduleRivalryGames() {
    std::array<bool, 201> abMarked{};
    auto marked = [&](long long lId) { return lId >= 0 && lId <= 200 && abMarked[static_cast<std::size_t>(lId)]; };
    for (const auto& row : modDatabase::g_dbStats.Query("Select Id, Rival, RivalWeek from Teams Order By Id Asc")) {
        if (row["RivalWeek"].AsLong() != kRivalryWeek || row["Id"].IsNull() || row["Rival"].IsNull()) continue;
        const auto pA = Team(row["Id"].AsLong());
        const auto pB = Team(row["Rival"].AsLong());
        // Two teams that name each other appear in two rows; the marks make sure the pair is
        // booked once. If several teams name the same rival, the lowest id comes first.
        if (!pA || !pB || marked(pA->Id) || marked(pB->Id)) continue;
        if (pA->iConference == pB->iConference) {
            const auto pConference = modGlobals::g_oConferences->ItemById(pA->iConference);
            // Rivals in the same conference are left to the conference schedule, except in a group
            // of four, which has none.
            if (!pConference || pConference->GetTotalTeams() != kGroupWithoutConferencePlay) continue;
        }
        if (!BothFree(*pA, *pB, kRivalryWeek)) continue;
        const std::array<std::int16_t, 3> aiSlots{0, pA->Id, pB->Id};
        std::int16_t iWeek = kRivalryWeek;
        if (AddGame(iWeek, 1, 2, kGameDay, kKickoff, kNonConference, aiSlots, {}, 0, 0)) {
            // AddGame has already refused ids past the count array, which is the same size as this
            // one, so these writes stay in range.
            abMarked[static_cast<std::size_t>(pA->Id)] = true;
            abMarked[static_cast<std::size_t>(pB->Id)] = true;
        }
    }
}

void ScheduleCustomMatches() {
    const std::int16_t iYear = g_oConfig->iYear;
    for (const auto& row : modDatabase::g_dbStats.Query("Select Team1, Team2, YearExpire from SchedMatch Order By Id Asc")) {
        // Ids may be stored as negative numbers, so the sign is dropped before the lookup.
        const auto p1 = Team(std::llabs(row["Team1"].AsLong()));
        const auto p2 = Team(std::llabs(row["Team2"].AsLong()));
        if (!p1 || !p2) continue;
        const long long llExpire = row["YearExpire"].AsLong();
        std::int16_t iCode = kNonConference;
        std::array<std::int16_t, 3> aiSlots{0, p1->Id, p2->Id};
        if (llExpire > 0 && llExpire == iYear)
            iCode = kNonConferenceAwayHome; // a series' return game: the second team hosts in its last year
        else if (!(llExpire > 0 || iYear % 2 != 0))
            aiSlots = {0, p2->Id, p1->Id};
        for (std::int16_t iWeek : tables::kMatchWeeks) {
            if (!BothFree(*p1, *p2, iWeek)) continue;
            AddGame(iWeek, 1, 2, kGameDay, kKickoff, iCode, aiSlots, {}, 0, 0);
            // One attempt is made, in the first week both teams have open; a refusal there does
            // not move on to the next week.
            break;
        }
    }
}

void FillNonConferenceGames(std::int16_t iTarget) {
    const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
    const tables::FillOrder* pOrder = &tables::kFillOrders[0];
    for (const auto& order : tables::kFillOrders)
        if (lRoll >= order.iRollFrom) {
            pOrder = &order;
            break;
        }
    for (std::int16_t iWeek : pOrder->aiWeeks) {
        // The pool is rebuilt for every week because the pairing of the week before may have
        // changed counts and slots. Entry 0 is unused, as the candidates are numbered from 1,
        // which is why n is one less than the size.
        std::vector<SortEntry> pool(1);
        for (const auto& pTeam : *g_oTeams)
            if (Count(pTeam->Id) < iTarget + 1 && pTeam->GetGame(iWeek) == 0)
                pool.push_back({pTeam->Id, static_cast<double>(pTeam->iConference)});
        const auto n = static_cast<std::int16_t>(pool.size() - 1);
        modScheduleAI::PairScheduleCandidates(pool, n, iWeek, iTarget, 0);
    }
}

void DeleteExpiredSchedMatches() {
    // An expiry of 0 means the series has no end and is kept, as is one that ends in the current
    // year.
    modDatabase::g_dbStats.Execute("Delete from SchedMatch where YearExpire < ? and YearExpire <> 0", {g_oConfig->iYear});
}

} // namespace modSchedule
