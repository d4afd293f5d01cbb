#pragma once
// The small league in the transfer market: Offseason week 4, no candidate
// listed and no decision pending, every team of prestige 50 in the
// prestige-and-talent order of its id, teams 1-4 in one state, 5-8 in another
// state of the same region and 9-12 in a state of another region. Nobody holds
// a scholarship until a test gives some, so every team needs every position.
#include "OffseasonFixture.h"

#include "common/modRecruitScouting.h"
#include "core/clsConfig.h"
#include "core/clsOptions.h"
#include "league/ModPlayerTransfer.h"
#include "league/clsPlayerTransferList.h"
#include "season/clsRankingList.h"

namespace transfer_test {

using namespace offseason_test;

// Whether any of the team's three charts names the player.
inline bool InCharts(const clsTeam& t, std::int32_t lId) {
    auto in = [lId](const auto& chart) {
        using Chart = std::decay_t<decltype(chart)>;
        for (std::int16_t s = 0; s < Chart::kSlots; ++s)
            for (std::int16_t e = 1; e <= Chart::SlotEntries(static_cast<typename Chart::eSlot>(s)); ++e)
                if (chart.GetSlotEntry(static_cast<typename Chart::eSlot>(s), e) == lId) return true;
        return false;
    };
    return in(*t.OffDepth()) || in(*t.DefDepth()) || in(*t.STDepth());
}

// States 1 and 2 lie in region 1, state 40 in region 5.
constexpr std::int16_t kStateA = 1, kStateB = 2, kStateC = 40;

class TransferFixture : public OffseasonFixture {
protected:
    void SetUp() override {
        OffseasonFixture::SetUp();
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Offseason");
        cfg.iWeek = 4;
        // The season just played, whose table the rollover into this
        // offseason leaves beside the new one.
        if (!modDatabase::g_dbStats.TableExists(SeasonTable(static_cast<std::int16_t>(cfg.iYearStart - 1))))
            modDBStats::CreatePlayerStatsTable(static_cast<std::int16_t>(cfg.iYearStart - 1));
        modGlobals::g_oTransfers->Clear();
        std::int16_t iRank = 0;
        for (const auto& pTeam : *modGlobals::g_oTeams) {
            while (pTeam->Count() > 0) pTeam->Delete(1);
            pTeam->dPrestige = 50;
            pTeam->SetState(modRecruitScouting::GetStateCode(StateOfTeam(pTeam->Id)));
            modGlobals::g_oRankings->SetPresTalentRank(++iRank, pTeam->Id);
            modGlobals::g_oOptions->SetHumanTransferAI(0, pTeam->Id);
        }
        for (const auto& p : *modGlobals::g_oPlayers) {
            p->iTransfer = 0;
            p->iScholarship = 0;
            p->iBids = 0;
        }
    }

    static std::int16_t StateOfTeam(std::int16_t iTeam) { return iTeam <= 4 ? kStateA : iTeam <= 8 ? kStateB : kStateC; }

    // A high school of the state, so a player's home is there.
    static std::int32_t SchoolIn(std::int16_t iState) {
        return static_cast<std::int32_t>(modDatabase::g_dbSetup
                                             .QueryValue("SELECT ID FROM HighSchool WHERE State = ? ORDER BY ID LIMIT 1",
                                                         {modRecruitScouting::GetStateCode(iState)})
                                             .AsLong());
    }

    // The iSkip-th player of the team at the position, listed with that
    // potential and home state; he holds a scholarship.
    static clsPlayer& List(std::int16_t iTeam, std::int16_t iPos, double dFuture, std::int16_t iState,
                           int iSkip = 0) {
        clsPlayer& p = At(iTeam, iPos, iSkip);
        p.FutureOverall = dFuture;
        p.iScholarship = 1;
        p.lHS = SchoolIn(iState);
        p.Hometown = 60;
        AddCandidate(p);
        return p;
    }
    static void AddCandidate(const clsPlayer& p) {
        auto pCandidate = std::make_shared<clsPlayerTransfer>();
        pCandidate->Id = p.Id;
        modGlobals::g_oTransfers->Add(pCandidate);
        const_cast<clsPlayer&>(p).iTransfer = ModPlayerTransfer::Listed;
    }
    static clsPlayerTransfer& Candidate(const clsPlayer& p) { return *modGlobals::g_oTransfers->ItemById(p.Id); }
    static std::shared_ptr<clsRecruitDecision> Offer(std::int16_t iTeam, const clsPlayer& p) {
        return Team(iTeam).Item(std::to_string(p.Id));
    }
    static void GiveOffer(std::int16_t iTeam, const clsPlayer& p, double dPoints, std::int16_t iOffer = 1) {
        auto pOffer = std::make_shared<clsRecruitDecision>();
        pOffer->lId = p.Id;
        pOffer->iOffer = iOffer;
        pOffer->dPoints = dPoints;
        Team(iTeam).Add(pOffer);
    }
    // Gives n players of the team at the position a scholarship and that potential.
    static void Scholars(std::int16_t iTeam, std::int16_t iPos, int n, double dFuture) {
        for (const auto& p : Roster(iTeam))
            if (p->pos == iPos && p->iScholarship == 0 && p->iTransfer == 0 && n > 0) {
                p->iScholarship = 1;
                p->FutureOverall = dFuture;
                --n;
            }
    }
    static bool InCharts(std::int16_t iTeam, std::int32_t lId) { return transfer_test::InCharts(Team(iTeam), lId); }
    static std::string Mail(const std::string& sSubject, std::int16_t iTeam) {
        return modDatabase::g_dbStats
            .QueryValue("SELECT Message FROM Emails WHERE Subject = ? AND TeamId = ? ORDER BY Id DESC LIMIT 1",
                        {sSubject, static_cast<int>(iTeam)})
            .AsText();
    }
    // The teams holding an offer for the player, in team order.
    static std::vector<std::int16_t> Offerers(const clsPlayer& p) {
        std::vector<std::int16_t> v;
        for (const auto& t : *modGlobals::g_oTeams)
            if (t->Item(std::to_string(p.Id))) v.push_back(t->Id);
        return v;
    }
};

} // namespace transfer_test
