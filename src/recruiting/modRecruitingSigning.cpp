// Signing day: the committed recruits join their teams, the computer's teams
// fill their rooms from the leftovers, the classes are ranked, the human
// coaches hear whom they signed, recruiting ends for the year and short rosters
// get walk-ons. Also the walk-on himself, the class points and the high
// schools' credit for the seniors they produced.
#include "recruiting/modRecruiting.h"

#include <array>
#include <functional>

#include "common/modEmails.h"
#include "common/modGlobalFunctions.h"
#include "league/modLeagueSetup.h"
#include "common/modRandom.h"
#include "season/modRanking.h"
#include "core/clsConfig.h"
#include "core/clsOptions.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsRosterPlayerList.h"
#include "core/clsTeamList.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "league/modAcademics.h"
#include "league/modOffseason.h"
#include "league/modPlayerCreation.h"
#include "persistence/modDatabase.h"
#include "platform/ErrorWords.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "recruiting/RecruitingShared.h"
#include "recruiting/clsRecruitList.h"
#include "season/clsRankingList.h"

namespace modRecruiting {

using namespace shared;

namespace {

// Players a roster should hold at each position code 1 to 17 (75 in all).
constexpr std::array<std::int16_t, 18> kRosterTarget{0, 5, 5, 3, 7, 4, 6, 6, 3, 5, 5, 5, 5, 6, 3, 3, 2, 2};
// Index 0 is unused. Changing one target without balancing another stops the build here until the
// total is changed too.
static_assert(kRosterTarget[1] + kRosterTarget[2] + kRosterTarget[3] + kRosterTarget[4] + kRosterTarget[5] +
                  kRosterTarget[6] + kRosterTarget[7] + kRosterTarget[8] + kRosterTarget[9] + kRosterTarget[10] +
                  kRosterTarget[11] + kRosterTarget[12] + kRosterTarget[13] + kRosterTarget[14] + kRosterTarget[15] +
                  kRosterTarget[16] + kRosterTarget[17] ==
              75);

// The database work of one signing day, kept until the end and written in one
// transaction, so a failing write costs no signing made in memory.
using PendingWrites = std::vector<std::function<void()>>;

// Carries what the steps of SignRecruits share: players per team and position, roster totals, and
// the writes put off to the end.
struct SigningDay {
    TeamPosTable counts;
    // Indexed by team id, hence one more than the highest id.
    std::vector<int> totals = std::vector<int>(static_cast<std::size_t>(MaxTeamId()) + 1, 0);
    // Stays false while the committed recruits sign. SignRecruits then fills the totals from the
    // teams themselves, and only signings after that are added one by one.
    bool bTotals = false;
    PendingWrites writes;

    // An id outside the table gets a spare counter that is set to 0 on each such call, so it reads
    // as 0 and additions to it are lost.
    int& Total(std::int16_t t) {
        static int iSpare = 0;
        return t >= 0 && static_cast<std::size_t>(t) < totals.size() ? totals[static_cast<std::size_t>(t)] : (iSpare = 0);
    }

    // Team, uniform number, all-time roster row, roster entry and the counts.
    void Join(clsPlayer& oPlayer, clsTeam& oTeam) {
        oPlayer.Team = oTeam.Id;
        oPlayer.FindNumber(oTeam.Id);
        const std::string sSql = "INSERT INTO " + modOffseason::TeamPlayersTable(oTeam.Id) +
                                 " (PlayerId, FirstName, LastName, Pos, StartYear) VALUES (?, ?, ?, ?, ?)";
        // Copied into the write, which runs much later and must not depend on the player object.
        // His id must therefore be set before he joins.
        const std::int32_t lId = oPlayer.Id, lFirst = oPlayer.lFirstName, lLast = oPlayer.lLastName;
        const std::int16_t iPos = oPlayer.pos, iYear = modGlobals::g_oConfig->iYear;
        writes.push_back([sSql, lId, lFirst, lLast, iPos, iYear] {
            modDatabase::g_dbStats.Execute(sSql, {lId, lFirst, lLast, iPos, iYear});
            modGlobalFunctions::YieldIfInputPending();
        });
        auto pEntry = std::make_shared<clsRosterPlayer>();
        pEntry->lId = oPlayer.Id;
        oTeam.RosterPlayer()->Add(pEntry);
        // Both the search for leftovers and the walk-on loop look at this count to see whether a
        // position is full; the walk-on loop would not end without it.
        counts.At(oTeam.Id, oPlayer.pos) += 1;
        if (bTotals)
            ++Total(oTeam.Id);
    }

    // A recruit signs: his scholarship and the grade point average he brings.
    void Sign(clsRecruit& r, clsPlayer& oPlayer, clsTeam& oTeam) {
        // Walk-ons go straight to Join and so get no scholarship here.
        oPlayer.iScholarship = 1;
        oPlayer.dGPA = r.dGPA;
        Join(oPlayer, oTeam);
    }
};

void AddMail(PendingWrites& writes, const std::string& sFrom, const std::string& sSubject, const std::string& sBody,
             std::int16_t iTeam) {
    // Week and stage are read when the mail is queued, not when it is written.
    const std::int16_t iWeek = Week();
    const std::string sStage = Stage();
    writes.push_back([=] { modEmails::AddEmail(sFrom, sSubject, sBody, iWeek, sStage, 2, iTeam, 0, 0, 0); });
}

// One team's class. Stars are counted at indexes 1 to 5, and index 0 is unused.
struct ClassRow {
    std::int16_t iTeam = 0;
    std::array<int, 6> aiStars{};
    int iTotal = 0;
    double dAve = 0;
    std::int16_t iPoints = 0;
    std::int16_t iRank = 0;
};

// Scores every class into the ranking records and ranks them; the rows to write.
std::vector<ClassRow> ScoreClasses() {
    // Counts each class from the team's own decisions, so it has to run before SignRecruits
    // deletes them.
    std::vector<ClassRow> rows;
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        ClassRow row;
        row.iTeam = pTeam->Id;
        double dSum = 0;
        for (const auto& d : *pTeam) {
            const auto pRecruit = RecruitOf(d->lId);
            // Both sides must agree: the team's decision says signed and the recruit names this
            // team.
            if (d->iOffer != 2 || !pRecruit || pRecruit->iCommitted != pTeam->Id)
                continue;
            const int s = static_cast<int>(pRecruit->GetStars(1));
            // A rating outside 1 to 5 falls in no star count but still enters the total and the
            // average.
            if (s >= 1 && s <= 5)
                ++row.aiStars[static_cast<std::size_t>(s)];
            ++row.iTotal;
            dSum += s;
        }
        row.dAve = row.iTotal > 0 ? dSum / row.iTotal : 0;
        row.iPoints = platform::CInt(ClassPoints(row.aiStars[5], row.aiStars[4], row.aiStars[3], row.iTotal, row.dAve));
        if (const auto pRank = modGlobals::g_oRankings->ItemById(row.iTeam))
            pRank->RecruitClassPts = row.iPoints;
        rows.push_back(row);
    }
    // Ranking waits until every team's points are stored; the ranks are then read back in a second
    // round.
    modRanking::RankTeamsByCategory("Recruit");
    for (ClassRow& row : rows)
        if (const auto pRank = modGlobals::g_oRankings->ItemById(row.iTeam))
            row.iRank = pRank->RecruitRank;
    return rows;
}

void QueueClassRows(PendingWrites& writes, const std::vector<ClassRow>& rows) {
    const std::int16_t iSeason = modGlobals::g_oConfig->iYear;
    // Each write holds its own copy of the row, because the vector passed in may be gone by the
    // time the writes run.
    for (const ClassRow& r : rows)
        writes.push_back([r, iSeason] {
            modDatabase::g_dbStats.Execute(
                "INSERT INTO RecruitRanking (Season, TeamId, Rank, Total, FiveStar, FourStar, ThreeStar, TwoStar, "
                "OneStar, Ave, Points) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {iSeason, r.iTeam, r.iRank, r.iTotal, r.aiStars[5], r.aiStars[4], r.aiStars[3], r.aiStars[2],
                 r.aiStars[1], r.dAve, r.iPoints});
        });
}

// Runs the writes in the order they were queued. An exception leaves before the commit and passes
// to the caller: SignRecruits catches it, RankRecruitingClasses does not.
void RunWrites(const PendingWrites& writes) {
    auto& db = modDatabase::g_dbStats;
    platform::Database::Transaction tx(db);
    for (const auto& fn : writes)
        fn();
    tx.Commit();
}

// Lists the signees from the team's decisions, so the text must be made while these still exist.
std::string SigningsMail(const clsTeam& oTeam) {
    std::string sBody = "The following recruits ended up coming to " + oTeam.GetTeamName() + ":" + kCrLf + kCrLf;
    std::vector<SortEntry> signees(1);
    for (const auto& d : oTeam)
        if (d->iOffer == 2)
            if (const auto pRecruit = RecruitOf(d->lId))
                signees.push_back({d->lId, pRecruit->GetTeamStars(oTeam.Id)});
    Sort(signees, 0);
    for (std::size_t i = 1; i < signees.size(); ++i) {
        const auto pRecruit = RecruitOf(signees[i].lId);
        const auto pPlayer = PlayerOf(signees[i].lId);
        if (!pPlayer)
            continue;
        // A first-year player comes from high school; anyone older is shown with his junior
        // college and then his high school state.
        const std::string sSchool = pPlayer->iYear == 1
                                        ? pPlayer->GetHighSchoolState(0)
                                        : pPlayer->GetJCState(0) + ", HS - " + pPlayer->GetState();
        // Half stars round to the even number: 3.5 is printed as 4, but 2.5 as 2.
        sBody += pPlayer->GetPos() + " " + pPlayer->GetFullName() + ", " + platform::FormatNumber(platform::RoundHalfEven(signees[i].dScore)) +
                 "-stars" + kCrLf + sSchool + kCrLf + "National Rank: " + std::to_string(pRecruit->iDMRank) +
                 ", Regional: " + std::to_string(pRecruit->iDMRegion) + ", Position: " +
                 std::to_string(pRecruit->iDMPosition) + kCrLf + kCrLf;
    }
    return sBody;
}

} // namespace

// One- and two-star recruits count only through the total and the average. One five-star, four
// four-star and ten three-star recruits in a class of 20 averaging 3.05 make 480 + 1000 + 1000 +
// 6000 + 60 = 8540, and a fifth of that is 1708. An empty class still gets 32: 6000 - 3600 - 2240
// = 160, divided by 5.
double ClassPoints(int iFive, int iFour, int iThree, int iTotal, double dAve) {
    // Each signing missing from 16 costs 140 before the division; a class above 16 gains nothing
    // for its size alone.
    const int iShort = iTotal <= 16 ? 16 - iTotal : 0;
    const double dRaw = 480.0 * iFive + 250.0 * iFour + 100.0 * iThree + 6000 + 1200 * (dAve - 3) - 140.0 * iShort;
    return platform::RoundHalfEven(dRaw / 5);
}

// An unknown position has a target of 0, so it always counts as full.
std::int16_t RosterTarget(std::int16_t iPos) {
    return iPos >= 1 && iPos <= 17 ? kRosterTarget[static_cast<std::size_t>(iPos)] : 0;
}

// The order of the steps matters: commitments first, then the leftovers, then scores and mails
// while the decisions still exist, then their deletion, and last the walk-ons. The database is
// written only after all of that.
void SignRecruits() {
    SigningDay day;
    // Taken before anyone joins; from here on Join keeps the counts current.
    for (const auto& pTeam : *modGlobals::g_oTeams)
        for (std::int16_t iPos = 1; iPos <= 17; ++iPos)
            day.counts.At(pTeam->Id, iPos) = pTeam->GetPosCount(iPos);

    modOffseason::DrawRecruitBoomBust();

    for (const auto& pRecruit : *modGlobals::g_oRecruits) {
        if (pRecruit->iCommitted <= 0)
            continue;
        const auto pPlayer = PlayerOf(pRecruit->Id);
        const auto pTeam = TeamOf(pRecruit->iCommitted);
        // A player already on that team is not signed again, which would give him a second roster
        // entry and history row.
        if (pPlayer && pTeam && pPlayer->Team != pTeam->Id)
            day.Sign(*pRecruit, *pPlayer, *pTeam);
    }

    // Built after the commitments are settled and sorted by grade just once; the passes below keep
    // its order.
    std::vector<SortEntry> pool(1);
    for (const auto& pRecruit : *modGlobals::g_oRecruits) {
        if (IsOpen(*pRecruit))
            pool.push_back({pRecruit->Id, pRecruit->GetGrade(1)});
        modGlobalFunctions::YieldIfInputPending();
    }
    Sort(pool, 0);

    // These figures replace whatever the totals held, so they must be set before bTotals lets Join
    // add to them.
    for (const auto& pTeam : *modGlobals::g_oTeams)
        day.Total(pTeam->Id) = pTeam->GetTotalPlayers();
    day.bTotals = true;

    const std::int32_t lTeams = modGlobals::g_oTeams->Count();
    // The search widens by pass: the first 40 teams by rank look in their own state, then all
    // teams in their own region, then all teams anywhere. Within a pass the higher ranked team
    // chooses from the whole pool before the next one sees it.
    for (int iPass = 1; iPass <= 3; ++iPass) {
        // A league of fewer than 40 teams ends the first pass at its last ranked team.
        const std::int32_t lRanks = iPass == 1 ? std::min<std::int32_t>(40, lTeams) : lTeams;
        const int iLimit = iPass == 1 ? 77 : 80;
        for (std::int32_t k = 1; k <= lRanks; ++k) {
            const auto pTeam = TeamOf(modGlobals::g_oRankings->GetPresTalentRank(static_cast<std::int16_t>(k)));
            if (!pTeam)
                continue;
            clsTeam& team = *pTeam;
            // Asked once per team and pass, not before each signing. A team at 76 in the first
            // pass may therefore go past 77 if it has several open positions; within its turn only
            // the position targets stop it.
            if (day.Total(team.Id) >= iLimit || !ComputerRecruits(team.Id) || team.GetTotalScholarships() >= 66)
                continue;
            const std::int16_t iState = TeamStateIndex(team), iRegion = TeamRegion(team);
            // Signed recruits are marked and removed after the loop, so the indexes stay valid
            // while the pool is being read.
            std::vector<bool> signedHere(pool.size(), false);
            for (std::size_t i = 1; i < pool.size(); ++i) {
                const auto pRecruit = RecruitOf(pool[i].lId);
                const auto pPlayer = PlayerOf(pool[i].lId);
                if (!pRecruit || !pPlayer)
                    continue;
                // Counts include the signings just made, so a team holding 4 at position 1 takes
                // one more, reaches the target of 5 and passes over the next.
                if (day.counts.At(team.Id, pPlayer->pos) >= RosterTarget(pPlayer->pos))
                    continue;
                // The third pass has no condition on where he lives.
                if ((iPass == 1 && pRecruit->iState != iState) || (iPass == 2 && pRecruit->GetRecRegionId() != iRegion))
                    continue;
                // A team that was recruiting him has its stake turned into the commitment.
                auto d = DecisionOn(team, pRecruit->Id);
                // Without a decision on the team's list he would be missing from its class score
                // and from the coach's mail, which both go through that list.
                if (!d) {
                    d = std::make_shared<clsRecruitDecision>();
                    d->lId = pRecruit->Id;
                    team.Add(d);
                }
                d->iOffer = 2;
                pRecruit->iCommitted = team.Id;
                day.Sign(*pRecruit, *pPlayer, team);
                signedHere[i] = true;
            }
            std::vector<SortEntry> left(1);
            for (std::size_t i = 1; i < pool.size(); ++i)
                if (!signedHere[i])
                    left.push_back(pool[i]);
            // What is left keeps its order and its filler at 0, ready for the next team.
            pool.swap(left);
        }
    }

    // Scores and ranks are set in memory now; only their rows wait for the end.
    QueueClassRows(day.writes, ScoreClasses());

    // The body is composed at once and only the sending is put off, since the next step empties
    // the lists it is made from.
    for (const auto& pTeam : *modGlobals::g_oTeams)
        if (IsHuman(pTeam->Id))
            AddMail(day.writes, "AD " + pTeam->GetADName(), "Final recruit signings", SigningsMail(*pTeam), pTeam->Id);

    for (const auto& pTeam : *modGlobals::g_oTeams)
        while (pTeam->Count() > 0)
            pTeam->Delete(1);

    // Built once and used for every walk-on of every team.
    modLeagueSetup::NamePool firstPool, lastPool;
    modLeagueSetup::BuildNamePools(firstPool, lastPool);
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        clsTeam& team = *pTeam;
        // The total is looked at once per team. Below 82, every position is filled up to its
        // target.
        if (day.Total(team.Id) >= 82)
            continue;
        for (std::int16_t iPos = 1; iPos <= 17; ++iPos) {
            // Join counts the new man under his own position code, so the loop ends only if the
            // routine CreateWalkOn picks for iPos gives him that same code.
            while (day.counts.At(team.Id, iPos) < RosterTarget(iPos)) {
                auto pPlayer = std::make_shared<clsPlayer>();
                pPlayer->Team = team.Id;
                // Also gives him his id, which the player list and Join both need.
                CreateWalkOn(team.GetState(), iPos, *pPlayer, firstPool, lastPool);
                // He brings an average like every new player of a new team.
                modAcademics::SetInitialGPA(*pPlayer);
                modGlobals::g_oPlayers->Add(pPlayer);
                day.Join(*pPlayer, team);
            }
        }
    }

    // By now all changes in memory are made, so a failure here is reported and the league marked,
    // not undone.
    try {
        RunWrites(day.writes);
    } catch (const std::exception& e) {
        // The signings stand in memory without their rows (the players' places
        // in their teams' histories, the class rankings, the mails): a league
        // no save may keep.
        modGlobals::MarkLeagueNotWhole();
        platform::Host().ShowMessage("The signing day records could not be written (" + platform::ErrorWords(e) +
                                     "). The signings stand." + modGlobals::NotWholeNote());
    }
}

// Fills in a first-year player: school, names, id, age, character, ratings and photo. The caller
// sets his team and puts him on the lists.
void CreateWalkOn(const std::string& sState, std::int16_t iPos, clsPlayer& oPlayer,
                  const std::vector<std::int32_t>& firstPool, const std::vector<std::int32_t>& lastPool) {
    // The fixed order ties a given draw to the same school each time. A state without schools
    // leaves his school as it was.
    const auto rows = modDatabase::g_dbSetup.Query("SELECT ID FROM HighSchool WHERE State = ? ORDER BY ID", {sState});
    if (!rows.empty()) {
        // Draws an index from 0 directly, while the name draws below run from 1 and subtract 1;
        // both cover the whole list.
        const std::int32_t k = modRandom::RandomInteger(0, static_cast<std::int32_t>(rows.size()) - 1);
        oPlayer.lHS = static_cast<std::int32_t>(rows[static_cast<std::size_t>(k)]["ID"].AsLong());
    }
    if (!firstPool.empty())
        oPlayer.lFirstName = firstPool[static_cast<std::size_t>(modRandom::RandomInteger(1, static_cast<std::int32_t>(firstPool.size())) - 1)];
    if (!lastPool.empty())
        oPlayer.lLastName = lastPool[static_cast<std::size_t>(modRandom::RandomInteger(1, static_cast<std::int32_t>(lastPool.size())) - 1)];
    oPlayer.Id = modGlobals::g_oConfig->GetNextId();
    oPlayer.iRedshirt = 0;
    oPlayer.iYear = 1;
    oPlayer.CreateBirthdate(static_cast<std::int16_t>(modRandom::RandomInteger(18, 19)));
    oPlayer.Ego = static_cast<std::int16_t>(modRandom::RandomInteger(20, 60));
    oPlayer.PlayingTime = static_cast<std::int16_t>(modRandom::RandomInteger(25, 60));
    oPlayer.PlayWinner = static_cast<std::int16_t>(modRandom::RandomInteger(20, 60));
    oPlayer.Hometown = static_cast<std::int16_t>(modRandom::RandomInteger(10, 100));
    // One walk-on in a hundred gets the mark.
    oPlayer.BoomBust = modRandom::RandomInteger(1, 100) == 1 ? 1 : 0;
    using namespace modPlayerCreation;
    switch (iPos) {
    case 1: CreateQB(1, oPlayer); break;
    case 2: CreateRB(1, oPlayer); break;
    case 3: CreateFB(1, oPlayer); break;
    case 4: CreateWR(1, oPlayer); break;
    case 5: CreateTE(1, oPlayer, 0); break;
    // Positions 6, 7 and 8 share one routine and differ only in its third argument, which runs
    // down from 3 to 1 as the code goes up.
    case 6: CreateOL(1, oPlayer, 3, 0); break;
    case 7: CreateOL(1, oPlayer, 2, 0); break;
    case 8: CreateOL(1, oPlayer, 1, 0); break;
    case 9: CreateDE(1, oPlayer); break;
    case 10: CreateDT(1, oPlayer); break;
    case 11: CreateILB(1, oPlayer); break;
    case 12: CreateOLB(1, oPlayer); break;
    case 13: CreateCB(1, oPlayer); break;
    case 14: CreateFS(1, oPlayer); break;
    case 15: CreateSS(1, oPlayer); break;
    case 16: CreateK(1, oPlayer); break;
    case 17: CreateP(1, oPlayer); break;
    // An unknown code gets no ratings, but the remaining steps still run.
    default: break;
    }
    modLeagueSetup::AssignPlayerPhoto(oPlayer);
    SetCardPR(oPlayer);
    SetCardKR(oPlayer);
    SetCardDefRet(oPlayer);
    oPlayer.Morale = 4;
}

// Scores and writes the classes apart from signing day. The teams' decisions must still be there,
// or every class counts as empty.
void RankRecruitingClasses() {
    PendingWrites writes;
    QueueClassRows(writes, ScoreClasses());
    RunWrites(writes);
}

// Adds one to a star column of the school of each first-year recruit who passes the test below.
// The counters only grow, so a second call on the same recruits counts them twice.
void CreditHighSchools() {
    // A column name cannot be bound as a parameter, so it is taken from this fixed list and joined
    // into the statement.
    static constexpr std::array<const char*, 6> kColumns{"FiveStar", "OneStar", "TwoStar", "ThreeStar", "FourStar", "FiveStar"};
    auto& db = modDatabase::g_dbSetup;
    // One transaction covers all schools, so a failure halfway does not commit part of the credit.
    platform::Database::Transaction tx(db);
    for (const auto& pRecruit : *modGlobals::g_oRecruits) {
        if (pRecruit->iIneligible < 1000 && pRecruit->iYear == 1) {
            const int s = static_cast<int>(pRecruit->GetStars(1));
            // Ratings 1 to 4 use their own index and everything else uses 5, so index 0 is never
            // read.
            const std::string sColumn = kColumns[static_cast<std::size_t>(s >= 1 && s <= 4 ? s : 5)];
            db.Execute("UPDATE HighSchool SET " + sColumn + " = " + sColumn + " + 1 WHERE ID = ?", {pRecruit->lSchool});
        }
        modGlobalFunctions::YieldIfInputPending();
    }
    tx.Commit();
}

} // namespace modRecruiting
