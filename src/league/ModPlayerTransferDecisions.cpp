// The candidates' weekly answers to their offers: stay, wait or move. A move
// changes both rosters and both all-time rosters, takes the player out of his
// old school's depth charts, charges the budgets and tells the athletic
// directors; the league gets a summary of the week.
#include "league/ModPlayerTransfer.h"

#include "common/SortEntry.h"
#include "common/modEmails.h"
#include "common/modRandom.h"
#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/clsPlayerTransferList.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace ModPlayerTransfer {

namespace {

constexpr const char* kDecisionCrLf = "\r\n";
constexpr std::size_t kDecisionPositions = 19; // codes 0 to 18
// The mails to the winner and to the losers spell out this $500 as plain text, so a new value here
// has to be written into both of them as well.
constexpr std::int32_t kHumanOfferCost = 500;

std::string Money(std::int32_t l) { return platform::FormatPattern(l, "##,000"); }

// Numbers below 1 are answered without asking the configuration, so a player without an old school
// can be tested too.
bool IsHuman(std::int16_t iTeam) { return iTeam >= 1 && modGlobals::g_oConfig->GetTeamHuman(iTeam) > 0; }

void SendAdMail(std::int16_t iTeam, const std::string& sSubject, const std::string& sMessage) {
    const auto& cfg = *modGlobals::g_oConfig;
    modEmails::AddEmail("AD", sSubject, sMessage, cfg.iWeek, cfg.GetStage(), 3, iTeam, 1, 0, 0);
}

struct MoveTexts {
    std::string sPos, sName, sFirst, sLast, sWinner, sNick;
};

// The text quotes the budget as it stands, so the caller has to charge the $500 and the two
// RecPerOffer first.
void MailWinner(const clsTeam& oWinner, const MoveTexts& m) {
    SendAdMail(oWinner.Id, m.sName + " agrees to transfer here",
               "Great News, " + m.sPos + " " + m.sName + " has decided to transfer to " + m.sWinner +
                   "! This will take a lot of pressure off our " +
                   "recruiting season and gets us a more proven guy to boot. The cost on our recruiting " +
                   "budget was the initial $500 plus an extra $" + Money(2 * oWinner.RecPerOffer) +
                   ". So, our weekly budget now sits at $" + Money(oWinner.RecBudget) +
                   ". Still, that is a small price to pay for a player with the upside of " + m.sLast + ".");
}

void MailOldSchool(std::int16_t iSchool, const MoveTexts& m) {
    SendAdMail(iSchool, m.sName + " goes elsewhere",
               "Unfortunately, " + m.sPos + " " + m.sName + " has decided to leave our school and head to " +
                   m.sWinner + ". This will make our upcoming recruiting season even more " +
                   "crucial. Therefore, I will try and get you a little extra money for recruiting since we now have "
                   "another open " +
                   "scholarship. Still, we need to be careful when setting playing time to make sure our top kids "
                   "stay happy. " +
                   "We can't afford to keep losing players of " + m.sFirst + "'s ability.");
}

void MailLoser(const clsTeam& oLoser, const MoveTexts& m) {
    SendAdMail(oLoser.Id, m.sName + " transfers elsewhere",
               "Unfortunately, " + m.sPos + " " + m.sName + " has decided to transfer to " + m.sWinner +
                   ". It would have been great if we could have landed " + "him, but the opportunity with the " +
                   m.sNick + " was too much " +
                   "for him to pass up. We did lose the $500 from our weekly recruiting budget, putting us now at " +
                   "$" + Money(oLoser.RecBudget) + ". Yet, I think we had to take a " +
                   "shot at landing a player with the upside of " + m.sLast + ". Better luck next time.");
}

// His row in the old school's all-time roster is closed and the new school's
// gets one, unless it has him already. Table names come from team numbers only.
void MoveAllTimeRows(const clsPlayer& oPlayer, std::int16_t iOld, std::int16_t iNew) {
    auto& db = modDatabase::g_dbStats;
    const std::int16_t iYear = modGlobals::g_oConfig->iYear;
    const auto lId = static_cast<long long>(oPlayer.Id);
    if (iOld >= 1 && db.TableExists(modOffseason::TeamPlayersTable(iOld)))
        db.Execute("UPDATE " + modOffseason::TeamPlayersTable(iOld) + " SET FinishYear = ? WHERE PlayerId = ?",
                   {static_cast<int>(iYear), lId});
    // The existence test above covers the old school's table; this one is queried at once and has
    // to exist before a move. A row he already has here is left as it is, with its first
    // StartYear.
    const std::string sNew = modOffseason::TeamPlayersTable(iNew);
    if (!db.QueryRow("SELECT PlayerId FROM " + sNew + " WHERE PlayerId = ?", {lId}))
        db.Execute("INSERT INTO " + sNew + " (PlayerId, FirstName, LastName, Pos, StartYear) VALUES (?, ?, ?, ?, ?)",
                   {lId, static_cast<long long>(oPlayer.lFirstName), static_cast<long long>(oPlayer.lLastName),
                    static_cast<int>(oPlayer.pos), static_cast<int>(iYear)});
}

// The state of one round, carried from candidate to candidate: moves by position, arrivals by
// team, and which team has filled which position. A new object starts these counts again, so the
// limits hold per round. Decide runs once for a candidate, and Finish once after the last of them.
class Decisions {
public:
    explicit Decisions(std::int16_t iFinal) : m_iFinal(iFinal) {
        // The tables get the highest team id plus one slots, so that an id is its own index: ids
        // up to 120 give 121 slots.
        std::size_t n = 1;
        for (const auto& t : *modGlobals::g_oTeams) n = std::max(n, static_cast<std::size_t>(std::max<std::int16_t>(t->Id, 0)) + 1);
        m_aiArrivals.assign(n, 0);
        m_abTaken.assign(n, {});
    }

    void Decide(clsPlayer& oPlayer) {
        const std::int16_t iPos = oPlayer.pos;
        const std::size_t p = iPos >= 0 && static_cast<std::size_t>(iPos) < kDecisionPositions ? static_cast<std::size_t>(iPos) : 0;
        // Two moves at a position are the limit for a week. A further candidate there keeps his
        // listing and his offers for a later round; the final round lifts the limit.
        if (m_aiMoves[p] >= 2 && m_iFinal != 1) return;
        const std::string sKey = std::to_string(oPlayer.Id);

        // Element 0 is a filler, because the sort and the loops below count from 1. After the sort
        // offers[1] is the best offer.
        std::vector<SortEntry> offers(1);
        for (const auto& pTeam : *modGlobals::g_oTeams) {
            if (pTeam->Count() == 0) continue;
            const auto pOffer = pTeam->Item(sKey);
            // A team that has already won a player at this position in this round is passed over,
            // so a school does not collect several at once.
            if (!pOffer || Taken(pTeam->Id, p)) continue;
            // The draw helps a team without an arrival in this round and hurts one that has any:
            // with 100 points and a draw of 20, the first scores 120 and the second 80. This
            // spreads the transfers over more schools.
            const std::int32_t lDraw = modRandom::RandomInteger(10, 30);
            const bool bArrived = m_aiArrivals[Slot(pTeam->Id)] > 0;
            offers.push_back({pTeam->Id, pOffer->dPoints + (bArrived ? -lDraw : lDraw)});
        }
        const auto n = static_cast<std::int16_t>(offers.size() - 1);
        if (n >= 2) modRosterAI::SortIdsByScore(offers, n, 0);

        const std::int16_t iSchool = oPlayer.Team;
        const std::string sPos = modRanking::GetPosAbbr(iPos);
        // He stays when the final round finds him no offer that counts, or when his own school
        // holds the best one. The n >= 1 test guards offers[1], which does not exist without an
        // offer.
        if ((m_iFinal == 1 && n == 0) || (n >= 1 && offers[1].lId == iSchool)) {
            const auto pSchool = modGlobals::g_oTeams->ItemById(iSchool);
            m_sSummary += sPos + " " + oPlayer.GetFullName() + " has decided to stay with " +
                          (pSchool ? pSchool->GetTeamName() : std::string()) + " and not transfer." + kDecisionCrLf;
            oPlayer.iTransfer = NotListed;
            for (std::int16_t i = 2; i <= n; ++i) TeamOf(offers[static_cast<std::size_t>(i)].lId).Delete(sKey);
            m_alDecided.push_back(oPlayer.Id);
            return;
        }
        if (n == 0) return; // he waits for another week

        clsTeam& oWinner = TeamOf(offers[1].lId);
        Taken(oWinner.Id, p) = true;
        ++m_aiMoves[p];
        // Computer and human winners both pay this part. From a budget of 10,000 with RecPerOffer
        // at 400, 9,200 is left; a human winner then pays another 500 and reads 8,700 in his mail.
        oWinner.RecBudget -= 2 * oWinner.RecPerOffer;
        const auto pSchool = iSchool >= 1 ? modGlobals::g_oTeams->ItemById(iSchool) : nullptr;
        if (pSchool) {
            // The old roster, the depth charts, the all-time row and the mails go by iSchool,
            // which was saved because Team is overwritten below.
            pSchool->RosterPlayer()->Delete(sKey);
            // No team may field another school's player.
            modRosterAI::RemoveFromDepthCharts(oPlayer.Id, iSchool);
        }
        oPlayer.Team = oWinner.Id;
        ++m_aiArrivals[Slot(oWinner.Id)];
        MoveAllTimeRows(oPlayer, iSchool, oWinner.Id);
        oPlayer.iTransfer = Moved;
        oPlayer.Active = 2;
        auto pEntry = std::make_shared<clsRosterPlayer>();
        pEntry->lId = oPlayer.Id;
        oWinner.RosterPlayer()->Add(pEntry);
        oPlayer.Morale = 4;
        oPlayer.MoraleComment = 0;
        m_alDecided.push_back(oPlayer.Id);

        const MoveTexts m{sPos, oPlayer.GetFullName(), oPlayer.GetFirstName(), oPlayer.GetLastName(),
                          oWinner.GetTeamName(), oWinner.GetNickname()};
        if (IsHuman(oWinner.Id)) {
            oWinner.RecBudget -= kHumanOfferCost;
            MailWinner(oWinner, m);
        }
        if (pSchool && IsHuman(iSchool)) MailOldSchool(iSchool, m);
        m_sSummary += sPos + " " + m.sName + " has decided to transfer to " + m.sWinner + " from " +
                      (pSchool ? pSchool->GetTeamName() : std::string()) + "." + kDecisionCrLf;
        oWinner.Delete(sKey);
        // The other bidders start at 2, since offers[1] won. A human loser is charged before his
        // mail, which quotes what is left.
        for (std::int16_t i = 2; i <= n; ++i) {
            clsTeam& oLoser = TeamOf(offers[static_cast<std::size_t>(i)].lId);
            if (IsHuman(oLoser.Id)) {
                oLoser.RecBudget -= kHumanOfferCost;
                MailLoser(oLoser, m);
            }
            oLoser.Delete(sKey);
        }
    }

    void Finish() {
        const auto& cfg = *modGlobals::g_oConfig;
        const std::string sSubject =
            m_iFinal == 1 ? std::string("Final Transfer Summary") : "Week " + std::to_string(cfg.iWeek) + " Transfer Summary";
        modEmails::AddEmail("League", sSubject, m_sSummary, cfg.iWeek, cfg.GetStage(), 3, 0, 0, 0, 0);
        // Decided candidates leave the transfer list here, after the last decision. Those who wait
        // are not in m_alDecided and so stay listed.
        for (const std::int32_t lId : m_alDecided) modGlobals::g_oTransfers->Delete(std::to_string(lId));
    }

private:
    std::size_t Slot(std::int32_t lTeam) const {
        return lTeam >= 0 && static_cast<std::size_t>(lTeam) < m_aiArrivals.size() ? static_cast<std::size_t>(lTeam) : 0;
    }
    bool& Taken(std::int32_t lTeam, std::size_t p) { return m_abTaken[Slot(lTeam)][p]; }
    // There is no null test, so pass ids that were read from g_oTeams itself, as those of the
    // offers are.
    static clsTeam& TeamOf(std::int32_t lTeam) { return *modGlobals::g_oTeams->ItemById(lTeam); }

    std::int16_t m_iFinal;
    std::array<std::int16_t, kDecisionPositions> m_aiMoves{};
    std::vector<std::int16_t> m_aiArrivals;
    std::vector<std::array<bool, kDecisionPositions>> m_abTaken;
    std::vector<std::int32_t> m_alDecided;
    std::string m_sSummary;
};

} // namespace

// The candidates answer in order of FutureOverall, highest first, and the order matters because
// earlier moves use up places. With three at one position rated 90, 80 and 70, the first two can
// take both moves of the week, and the third waits. Ids without a player are dropped while the
// order is built, which the dereference in the loop relies on.
void DecideTransfers(std::int16_t iFinal) {
    std::vector<SortEntry> order(1);
    for (const auto& pCandidate : *modGlobals::g_oTransfers)
        if (const auto p = modGlobals::g_oPlayers->ItemById(pCandidate->Id))
            order.push_back({pCandidate->Id, p->FutureOverall});
    const auto n = static_cast<std::int16_t>(order.size() - 1);
    if (n > 1) modRosterAI::SortIdsByScore(order, n, 0);

    // The week's rows and mails go in together or not at all.
    platform::Database::Savepoint sp(modDatabase::g_dbStats, "transfer_decisions");
    Decisions decisions(iFinal);
    for (std::int16_t i = 1; i <= n; ++i)
        decisions.Decide(*modGlobals::g_oPlayers->ItemById(order[static_cast<std::size_t>(i)].lId));
    // Finish comes before Release so that the league's summary shares the savepoint with the other
    // mails and the roster rows.
    decisions.Finish();
    sp.Release();
}

} // namespace ModPlayerTransfer
