// The coordinators' market of Offseason weeks 1 to 4: opt-outs and asking
// salaries, the computer's bids, the coaches' answers, and in the last week
// the athletic directors' fill and new coaches for every job still empty.
#include "league/modOffseason.h"

#include "common/SortEntry.h"
#include "common/modEmails.h"
#include "common/modGlobalFunctions.h"
#include "league/modLeagueSetup.h"
#include "common/modRandom.h"
#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Numbers.h"
#include "recruiting/clsRecruitDecision.h"
#include "staff/modStaff.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace modOffseason {

namespace {

// The team's post for a coordinator's job; special teams take every other job.
std::int32_t& Slot(clsTeam& oTeam, std::int16_t iJob) {
    // Hands back a reference, so callers both read and assign the post through it. Any job other
    // than 1 or 2 lands on STCoach, which is why the market loops let only jobs 1 to 3 through.
    return iJob == 1 ? oTeam.OffCoord : iJob == 2 ? oTeam.DefCoord : oTeam.STCoach;
}

bool IsHuman(std::int16_t iTeam) { return modGlobals::g_oConfig->GetTeamHuman(iTeam) > 0; }

// Salaries in mails: dollars with thousands grouped ("#,###,##0").
std::string Money(double d) { return '$' + platform::FormatNumber(d, 0, true); }

// --- Opt-outs ---

// The roll an employed coordinator must beat to opt out, by his team's
// prestige and his score band (high, middle, low); 0 where he never does.
struct OptOutRow {
    // The edge itself is outside the row: a prestige of exactly 40 belongs to the next row.
    double dPrestigeBelow;
    std::array<std::int16_t, 3> aiBar;
};
constexpr std::int16_t kNever = 0;
// Rows must stay in rising order of prestige, because OptOutBar takes the first one that fits. At
// prestige 60 a middle-band coordinator has a bar of 65, so he needs a roll of 66 or more.
constexpr std::array<OptOutRow, 5> kOptOutBars{{{40, {30, 50, 70}},
                                                {55, {40, 55, 80}},
                                                {65, {50, 65, 85}},
                                                {75, {60, 80, kNever}},
                                                {1e300, {kNever, kNever, kNever}}}};
// The low edges of the high, middle and low score bands.
constexpr std::array<double, 3> kCoordinatorBands{160, 140, 125};
constexpr std::array<double, 3> kSpecialTeamsBands{55, 45, 40};
// A coach this cheap for his score always looks around, against this bar.
constexpr double kBargainRatio = 30;
constexpr std::int16_t kBargainBar = 20;

// The bargain test comes before score and prestige, so an underpaid coach can leave even a team
// whose row says kNever. Otherwise a coordinator scoring 145 at prestige 50 misses 160, meets 140
// and so gets the middle bar of the second row, 55.
std::int16_t OptOutBar(const clsCoach& oCoach, double dPrestige) {
    if (oCoach.GetCoachRatio() >= kBargainRatio)
        return kBargainBar;
    const auto& bands = oCoach.iJob == 3 ? kSpecialTeamsBands : kCoordinatorBands;
    const double dScore = oCoach.GetCoachScore();
    // One past the last band stands for "no band reached"; a score under the lowest edge keeps it
    // and the coach stays.
    std::size_t iBand = bands.size();
    // The edges fall from high to low, so the first one he meets is his best band and the search
    // must stop there.
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (dScore >= bands[i]) {
            iBand = i;
            break;
        }
    if (iBand == bands.size())
        return kNever;
    for (const OptOutRow& row : kOptOutBars)
        if (dPrestige < row.dPrestigeBelow)
            return row.aiBar[iBand];
    return kNever;
}

std::string JobTitle(std::int16_t iJob) {
    switch (iJob) {
    case 1: return "Off Coordinator";
    case 2: return "Def Coordinator";
    case 3: return "ST Coach";
    default: return "Head Coach";
    }
}

// The asking salary from his score, held within the limits of his job.
void SetSalaryRequest(clsCoach& oCoach) {
    // A lower roll means a higher request. With a score of 140 and a roll of 25 he asks 560000,
    // which is 22.4 steps of 25000 and becomes 550000.
    const std::int32_t r = modRandom::RandomInteger(24, 29);
    const std::int32_t lReq = 25000 * platform::CLng(oCoach.GetCoachScore() / r * 100000 / 25000);
    oCoach.SalaryReq = lReq;
    // A request outside the limits is drawn anew from a narrow range just inside them, so the best
    // and the weakest coaches don't all ask for one identical sum. BidFor counts on the upper
    // limits: they keep a request from exceeding the highest caps in kBidRules.
    if (oCoach.iJob == 3) {
        if (lReq > 300000)
            oCoach.SalaryReq = modRandom::RandomRounded25000(275000, 300000);
        else if (lReq < 100000)
            oCoach.SalaryReq = modRandom::RandomRounded25000(100000, 125000);
    } else {
        if (lReq > 700000)
            oCoach.SalaryReq = modRandom::RandomRounded25000(650000, 700000);
        else if (lReq < 300000)
            oCoach.SalaryReq = modRandom::RandomRounded25000(300000, 350000);
    }
}

// --- The market ---

// Every coach without a team, cheapest for his worth first.
std::vector<SortEntry> FreeCoaches() {
    // Entry 0 is a placeholder. Real entries start at 1, here and in OffersFor, so the count is
    // size minus one and loops over these lists begin at 1.
    std::vector<SortEntry> list(1);
    for (const auto& pCoach : *modGlobals::g_oCoaches)
        if (pCoach->Team == 0)
            list.push_back({pCoach->Id, pCoach->GetCoachRatio()});
    const auto n = static_cast<std::int16_t>(list.size() - 1);
    modRosterAI::SortIdsByScore(list, n, 0);
    return list;
}

// Each team holding an offer for the coach, by team-list order, valued by the
// team's prestige, the money and a little chance.
std::vector<SortEntry> OffersFor(std::int32_t lCoachId) {
    // The result is best offer first, and callers treat offers[1] as the winner. A size of 1 means
    // nobody has bid.
    std::vector<SortEntry> offers(1);
    const std::string sKey = std::to_string(lCoachId);
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        if (pTeam->Count() == 0)
            continue;
        const auto pOffer = pTeam->Item(sKey);
        if (!pOffer)
            continue;
        // One point of prestige weighs as much as 1000 dollars. Prestige 70 with 400000 makes
        // 470000 and prestige 50 with 425000 makes 475000, so the chance part can just about close
        // that gap. It is drawn anew on every call, so close offers may change places between
        // MakeCoachBids and ResolveCoachOffers.
        offers.push_back({pTeam->Id, pTeam->dPrestige * 1000 + pOffer->dPoints + modRandom::RandomInteger(5000, 10000)});
    }
    const auto k = static_cast<std::int16_t>(offers.size() - 1);
    if (k > 1)
        modRosterAI::SortIdsByScore(offers, k, 0);
    return offers;
}

// A bid rule: who may bid for a job at a team of this prestige, and how much.
struct BidRule {
    std::int16_t iJob;          // 1 stands for both coordinators
    double dPrestigeAbove;      // the band's lower edge
    std::int16_t iScoreBar;     // 0 none, else 1 to 4 for T1 to T4
    std::int32_t lReqAtMost;    // 0 no limit
    std::int32_t lReqBelow;     // 0 no limit; tested before the ratio
    // Not consulted in the final round, nor for a coordinator whose scheme fits the team.
    std::int16_t iRollAbove;
    // The step widens the range above the coach's request from which the bid is drawn; the cap
    // then limits the result.
    std::int32_t lStep, lCap;
};
// Within a job the prestige edges must fall from row to row, because RuleFor takes the first
// match. The last row of each job has an edge low enough to catch every remaining team.
constexpr std::array<BidRule, 7> kBidRules{{{1, 68, 1, 0, 0, 40, 75000, 700000},
                                           {1, 55, 2, 600000, 0, 40, 50000, 625000},
                                           {1, 40, 3, 500000, 0, 40, 25000, 525000},
                                           {1, -1e300, 0, 450000, 0, 40, 25000, 450000},
                                           {3, 55, 4, 0, 0, 30, 50000, 300000},
                                           {3, 40, 0, 0, 225000, 30, 25000, 225000},
                                           {3, -1e300, 0, 0, 200000, 30, 25000, 225000}}};

// Both coordinators share the rows of job 1. A team of prestige 60 looking for job 2 fails the
// edge of 68, passes 55 and gets the second row; a prestige of exactly 55 would fall to the third.
const BidRule& RuleFor(std::int16_t iJob, double dPrestige) {
    const std::int16_t iKind = iJob == 3 ? 3 : 1;
    for (const BidRule& rule : kBidRules)
        if (rule.iJob == iKind && dPrestige > rule.dPrestigeAbove)
            return rule;
    return kBidRules.back();
}

// False for a special teams coach in every case. In BidFor he therefore always needs the roll
// outside the final round, and in DirectorHires a human team never takes him from the free list.
bool SchemeFits(const clsCoach& oCoach, const clsTeam& oTeam) {
    return (oCoach.iJob == 1 && oCoach.PrefOffense == oTeam.iOffense) ||
           (oCoach.iJob == 2 && oCoach.PrefDefense == oTeam.iDefense);
}

// The team's bid for the coach when its rule lets it make one; a roll only
// where the test reaches it.
std::int32_t BidFor(const clsCoach& oCoach, const clsTeam& oTeam, double dBar, const std::array<double, 5>& adScoreBar,
                    bool bFinal) {
    // Returns 0 for no bid, which MakeCoachBids tests for. The roll stands last so that coaches
    // ruled out by money, ratio or score use up no random number.
    const BidRule& rule = RuleFor(oCoach.iJob, oTeam.dPrestige);
    if (rule.lReqBelow != 0 && !(oCoach.SalaryReq < rule.lReqBelow))
        return 0;
    // The bar is the ratio of the man now in the post, or 0 when the post is empty. Equal value is
    // not enough to replace him.
    if (!(oCoach.GetCoachRatio() > dBar))
        return 0;
    if (rule.iScoreBar != 0 && !(oCoach.GetCoachScore() > adScoreBar[static_cast<std::size_t>(rule.iScoreBar)]))
        return 0;
    if (rule.lReqAtMost != 0 && oCoach.SalaryReq > rule.lReqAtMost)
        return 0;
    if (!bFinal && !(rule.iJob == 1 && SchemeFits(oCoach, oTeam)) && !(modRandom::RandomInteger(1, 100) > rule.iRollAbove))
        return 0;
    // A request of 690000 at prestige 70 draws from 690000 to 780000, and anything over 700000 is
    // cut to the cap. The request limits tested above stop lower-prestige teams before their cap
    // could fall below what he asked.
    const std::int32_t lBid =
        modRandom::RandomRounded25000(oCoach.SalaryReq, oCoach.SalaryReq + rule.lStep + 15000);
    return lBid > rule.lCap ? rule.lCap : lBid;
}

// What a coach's mails call him and his job.
struct JobWords {
    const char* sPrefix;
    const char* sAfterNew;  // follows "'s new "
    const char* sEnding;    // the creation mail's ending
    const char* sSubject;   // the creation mail's subject
};
constexpr std::array<JobWords, 3> kJobWords{{{"OC ", " offensive coordinator.", "'s new offensive coordinator.", "New OC"},
                                            {"DC ", " defensive coordinator.", "'s new defensive coordinator.", "New DC"},
                                            {"ST ", " special teams coach.", "'s new special teams coach.", "New ST coach"}}};

// Any job other than 1 or 2 gets the special teams words, matching Slot.
const JobWords& WordsFor(std::int16_t iJob) {
    return kJobWords[static_cast<std::size_t>(iJob == 1 ? 0 : iJob == 2 ? 1 : 2)];
}

// A market mail to a human team.
void MarketMail(std::int16_t iTeam, const std::string& sFrom, const std::string& sSubject, const std::string& sText) {
    // Callers send mail for every team without checking; computer teams drop out here.
    if (!IsHuman(iTeam))
        return;
    const auto& config = *modGlobals::g_oConfig;
    modEmails::AddEmail(sFrom, sSubject, sText, config.iWeek, config.GetStage(), 3, iTeam, 0, 0, 0);
}

// Needs at least one real entry in offers, with the winner at index 1 and his offer still in the
// team's list. The salary comes from that offer, not from the coach's request.
void Sign(clsCoach& oCoach, const std::vector<SortEntry>& offers) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(offers[1].lId);
    const std::string sKey = std::to_string(oCoach.Id);
    const auto pOffer = pTeam->Item(sKey);
    oCoach.Team = pTeam->Id;
    oCoach.Salary = platform::CLng(pOffer->dPoints);
    // Marks a coach hired in this market. MakeCoachBids sees the mark on the holder of a post and
    // leaves that post closed.
    oCoach.iBids = -1;
    Slot(*pTeam, oCoach.iJob) = oCoach.Id;
    const JobWords& w = WordsFor(oCoach.iJob);
    const std::string sFrom = w.sPrefix + oCoach.GetFullName();
    MarketMail(pTeam->Id, sFrom, "Accepted your offer",
               "I accept your offer of " + Money(oCoach.Salary) + " to become " + pTeam->GetTeamName() + "'s new " +
                   w.sAfterNew);
    // Starts at 2, since entry 1 is the winner and has had the acceptance.
    for (std::size_t i = 2; i < offers.size(); ++i)
        MarketMail(static_cast<std::int16_t>(offers[i].lId), sFrom, "Rejected your offer",
                   "I decided to accept " + pTeam->GetTeamName() + "'s offer to become their new " + w.sAfterNew +
                       " Thanks again for your interest.");
    // Starts at 1 because the winner's offer must go too. An offer left behind would keep that job
    // closed for its team in the next MakeCoachBids. It runs last, after everything needed from
    // the offers has been read.
    for (std::size_t i = 1; i < offers.size(); ++i)
        if (const auto pBidder = modGlobals::g_oTeams->ItemById(offers[i].lId))
            pBidder->Delete(sKey);
}

// Whether the athletic director may hire the free coach for the vacant post.
bool DirectorHires(const clsCoach& oCoach, const clsTeam& oTeam) {
    // Uses the prestige edges of the coordinator bid rules: over 68 any request passes, over 55 up
    // to 600000, over 40 up to 500000, below that 450000. At prestige 60 a coach asking 625000 is
    // refused. The limits apply to all three jobs, but a special teams request stays under each of
    // them.
    const double p = oTeam.dPrestige;
    const bool bAffordable = p > 68 || (p > 55 && oCoach.SalaryReq <= 600000) ||
                             (p > 40 && p <= 55 && oCoach.SalaryReq <= 500000) ||
                             (p <= 40 && oCoach.SalaryReq <= 450000);
    if (!bAffordable)
        return false;
    // A human coach's staff takes only a coordinator who runs his scheme.
    return !IsHuman(oTeam.Id) || SchemeFits(oCoach, oTeam);
}

// The list was drawn up before this round's signings, so each coach's Team is checked again before
// he is hired.
void FinalFill(const std::vector<SortEntry>& free) {
    const auto nTeams = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    // Teams choose one after another in rank order, and each fills all the posts it can before the
    // next has its turn.
    for (std::int16_t iRank = 1; iRank <= nTeams; ++iRank) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(modGlobals::g_oRankings->GetPresTalentRank(iRank));
        if (!pTeam)
            continue;
        // Evaluated afresh on each call, so the search through the coaches ends as soon as the
        // third post is filled.
        const auto full = [&] { return pTeam->OffCoord > 0 && pTeam->DefCoord > 0 && pTeam->STCoach > 0; };
        if (full())
            continue;
        for (std::size_t i = 1; i < free.size(); ++i) {
            const auto pCoach = modGlobals::g_oCoaches->ItemById(free[i].lId);
            if (!pCoach || pCoach->Team != 0 || pCoach->iJob < 1 || pCoach->iJob > 3)
                continue;
            // The list runs from best value down, so the first coach who passes takes the post,
            // and later ones for the same job are turned away by the Slot test.
            if (Slot(*pTeam, pCoach->iJob) != 0 || !DirectorHires(*pCoach, *pTeam))
                continue;
            pCoach->Team = pTeam->Id;
            // No bidding here: he gets exactly what he asked.
            pCoach->Salary = pCoach->SalaryReq;
            pCoach->iBids = -1;
            Slot(*pTeam, pCoach->iJob) = pCoach->Id;
            const JobWords& w = WordsFor(pCoach->iJob);
            MarketMail(pTeam->Id, w.sPrefix + pCoach->GetFullName(), "Accepted the offer from your AD",
                       "I accept the offer of " + Money(pCoach->Salary) + " from your AD to become " +
                           pTeam->GetTeamName() + "'s new " + w.sAfterNew);
            if (full())
                break;
        }
    }
}

// A post counts as empty when it names nobody in the coach list.
bool CoachVacant(std::int32_t lCoachId) { return lCoachId == 0 || !modGlobals::g_oCoaches->Exists(lCoachId); }

void CreateMissingCoaches() {
    // Built once and shared by every coach created below, for all teams.
    modLeagueSetup::NamePool firstPool, lastPool;
    modLeagueSetup::BuildNamePools(firstPool, lastPool);
    std::vector<std::int16_t> aiColleges;
    modLeagueSetup::GetTeamIds(aiColleges);
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        // One broken team record must not keep the other teams' posts empty.
        const auto step = [](auto fn) {
            // Each post runs as its own step, so a failure on one job also leaves the team's other
            // posts and its head coach to be handled. Only exceptions derived from std::exception
            // are held back.
            try {
                fn();
            } catch (const std::exception&) {
            }
        };
        for (std::int16_t iJob = 1; iJob <= 3; ++iJob)
            step([&] {
                if (!CoachVacant(Slot(*pTeam, iJob)))
                    return;
                std::int16_t iTier = 0;
                // The new coordinator is created for the scheme his team already runs; special
                // teams have none and pass 0.
                const std::int16_t iStyle = iJob == 1 ? pTeam->iOffense : iJob == 2 ? pTeam->iDefense : 0;
                const auto pCoach =
                    modStaff::CreateCoach(iJob, firstPool, lastPool, aiColleges, pTeam->Id, iTier, iStyle);
                const JobWords& w = WordsFor(iJob);
                MarketMail(pTeam->Id, w.sPrefix + pCoach->GetFullName(), w.sSubject,
                           "I accept the offer from your AD to become " + pTeam->GetTeamName() + w.sEnding);
            });
        // A missing head coach is created without a mail. If he exists but his own record names
        // another team, the team's HeadCoach field decides and his record is brought into line.
        // ItemById needs no null test here, as CoachVacant has just found him in the list.
        step([&] {
            if (CoachVacant(pTeam->HeadCoach)) {
                std::int16_t iTier = 0;
                modStaff::CreateCoach(4, firstPool, lastPool, aiColleges, pTeam->Id, iTier, 0);
            } else if (const auto pHead = modGlobals::g_oCoaches->ItemById(pTeam->HeadCoach);
                       pHead->Team != pTeam->Id) {
                pHead->Team = pTeam->Id;
            }
        });
    }
}

} // namespace

// ---------------------------------------------------------------- offers

bool OfferCoach(std::int16_t iTeam, std::int32_t lCoachId, double dSalary, std::int16_t iJob) {
    // A team can hold only one offer per coach, so a second call returns false and leaves the
    // first salary standing. To change a bid, withdraw it first.
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    const auto pCoach = modGlobals::g_oCoaches->ItemById(lCoachId);
    if (!pTeam || !pCoach || pTeam->Item(std::to_string(lCoachId)))
        return false;
    auto pOffer = std::make_shared<clsRecruitDecision>();
    // Offers reuse the recruiting record: dPoints holds the salary and iOffer the job. OffersFor
    // and Sign read the first, MakeCoachBids the second.
    pOffer->lId = lCoachId;
    pOffer->dPoints = dSalary;
    pOffer->iOffer = iJob;
    // Raised at once, so that teams bidding later in the same round see the new count against
    // their limit.
    ++pCoach->iBids;
    pTeam->Add(std::move(pOffer));
    return true;
}

bool WithdrawCoachOffer(std::int16_t iTeam, std::int32_t lCoachId) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    const std::string sKey = std::to_string(lCoachId);
    if (!pTeam || !pTeam->Item(sKey))
        return false;
    pTeam->Delete(sKey);
    // The test for more than 0 protects the -1 of a hired coach and keeps the count from going
    // negative.
    if (const auto pCoach = modGlobals::g_oCoaches->ItemById(lCoachId); pCoach && pCoach->iBids > 0)
        --pCoach->iBids;
    return true;
}

// Counts the offers the teams actually hold instead of relying on the coach's iBids.
std::int16_t CountCoachOffers(std::int32_t lCoachId) {
    const std::string sKey = std::to_string(lCoachId);
    std::int16_t n = 0;
    for (const auto& pTeam : *modGlobals::g_oTeams)
        if (pTeam->Item(sKey))
            ++n;
    return n;
}

// ---------------------------------------------------------------- opt-outs

void CoordinatorsOptOut() {
    const auto& config = *modGlobals::g_oConfig;
    const std::int32_t n = modGlobals::g_oCoaches->Count();
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto pCoach = modGlobals::g_oCoaches->Item(i);
        if (pCoach->iJob >= 4)
            continue;
        // Coaches already without a team skip the roll and go straight to a new salary request.
        if (pCoach->Team != 0) {
            const auto pTeam = modGlobals::g_oTeams->ItemById(pCoach->Team);
            // A team that can't be found counts as prestige 0, which gives the lowest bars and so
            // the likeliest departure.
            const std::int16_t iBar = OptOutBar(*pCoach, pTeam ? pTeam->dPrestige : 0);
            // A coach who stays also skips SetSalaryRequest and keeps his old request.
            if (iBar == kNever || !(modRandom::RandomInteger(1, 100) > iBar))
                continue;
            if (pTeam && pCoach->Team > 0) {
                // Both ends of the link must be cleared: MakeCoachBids looks at the post,
                // FreeCoaches at the coach's Team.
                Slot(*pTeam, pCoach->iJob) = 0;
                if (IsHuman(pTeam->Id))
                    modEmails::AddEmail(
                        JobTitle(pCoach->iJob) + " " + pCoach->GetFullName(), "Opting out of my contract",
                        "I have decided to opt out of my rolling contract for next season and check out some offers "
                        "from other teams. The reason for this is that I really don't feel I am being paid what I "
                        "deserve and this allows me a chance to change that. Feel free to make me an offer, but "
                        "understand I am looking for more than what I made last season.",
                        config.iWeek, "Offseason", 1, pTeam->Id, 1, 0, 0);
            }
            pCoach->Team = 0;
        }
        SetSalaryRequest(*pCoach);
    }
}

// ---------------------------------------------------------------- bids

void MakeCoachBids(std::int16_t iFinal) {
    const bool bFinal = iFinal == 1;
    const auto& config = *modGlobals::g_oConfig;
    const std::vector<SortEntry> free = FreeCoaches();
    // Indexed by iScoreBar; entry 0 is unused because 0 means no score test. The final round
    // lowers the bars, for instance from 150 to 120 for coordinators at the top teams.
    const std::array<double, 5> adScoreBar =
        bFinal ? std::array<double, 5>{0, 120, 100, 80, 20} : std::array<double, 5>{0, 150, 120, 110, 47};
    if (bFinal)
        for (const auto& pTeam : *modGlobals::g_oTeams)
            while (pTeam->Count() > 0)
                pTeam->Delete(1);
    // A coach with this many bids gets no more from this routine: in week 2 one with three is
    // passed over. OfferCoach itself sets no limit.
    const std::int16_t iLimit = bFinal ? 1 : config.iWeek == 1 ? 4 : config.iWeek == 2 ? 3 : 2;

    std::vector<std::int16_t> aiOrder;
    // The order matters, because earlier teams can use up a coach's limit before later ones reach
    // him.
    modRanking::SortTeamsByPrestige(aiOrder);
    for (std::size_t t = 1; t < aiOrder.size(); ++t) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(aiOrder[t]);
        if (!pTeam)
            continue;
        if (!bFinal && modGlobals::g_oOptions->GetHumanStaffAI(pTeam->Id) != 0 && modSimEngine::g_iSimSeason != 1)
            continue;
        // Both arrays are indexed by job, with entry 0 idle. A bar left at 0 means an empty post,
        // where any positive ratio will do.
        std::array<bool, 4> abClosed{};
        std::array<double, 4> adBar{};
        // An offer still standing closes its job, so a team pursues one coach per job at a time.
        for (const auto& pBid : *pTeam)
            if (pBid->iOffer >= 1 && pBid->iOffer <= 3)
                abClosed[static_cast<std::size_t>(pBid->iOffer)] = true;
        for (std::int16_t j = 1; j <= 3; ++j) {
            const std::int32_t lHeld = Slot(*pTeam, j);
            if (lHeld < 1 || abClosed[static_cast<std::size_t>(j)])
                continue;
            const auto pHeld = modGlobals::g_oCoaches->ItemById(lHeld);
            if (!pHeld)
                continue;
            // A post held by a newly hired coach, or by anyone in the final round, is closed.
            // Otherwise the holder's ratio becomes the bar and the team may bid for better value.
            // The closed flag is tested before the bar, so the 1000 is never compared.
            if (bFinal || pHeld->iBids == -1) {
                adBar[static_cast<std::size_t>(j)] = 1000;
                abClosed[static_cast<std::size_t>(j)] = true;
            } else {
                adBar[static_cast<std::size_t>(j)] = pHeld->GetCoachRatio();
            }
        }
        for (std::size_t i = 1; i < free.size(); ++i) {
            modGlobalFunctions::YieldIfInputPending();
            const auto pCoach = modGlobals::g_oCoaches->ItemById(free[i].lId);
            if (!pCoach || pCoach->iJob < 1 || pCoach->iJob > 3)
                continue;
            const auto j = static_cast<std::size_t>(pCoach->iJob);
            if (abClosed[j] || pCoach->iBids >= iLimit)
                continue;
            const std::int32_t lBid = BidFor(*pCoach, *pTeam, adBar[j], adScoreBar, bFinal);
            if (lBid == 0)
                continue;
            // Coaches come best value first, so the first to pass the rule gets the team's only
            // bid for this job.
            abClosed[j] = true;
            OfferCoach(pTeam->Id, pCoach->Id, lBid, pCoach->iJob);
            if (abClosed[1] && abClosed[2] && abClosed[3])
                break;
        }
    }
    if (bFinal)
        return;
    // Recounts from the offers really held, which brings iBids and iTopTeam into line for every
    // free coach, including those with no offers left.
    for (std::size_t i = 1; i < free.size(); ++i) {
        const auto pCoach = modGlobals::g_oCoaches->ItemById(free[i].lId);
        if (!pCoach)
            continue;
        const auto offers = OffersFor(pCoach->Id);
        pCoach->iTopTeam = offers.size() > 1 ? static_cast<std::int16_t>(offers[1].lId) : std::int16_t{0};
        pCoach->iBids = static_cast<std::int16_t>(offers.size() - 1);
    }
}

// ---------------------------------------------------------------- answers

void ResolveCoachOffers(std::int16_t iFinal) {
    const auto& config = *modGlobals::g_oConfig;
    const std::vector<SortEntry> free = FreeCoaches();
    for (std::size_t i = 1; i < free.size(); ++i) {
        const auto pCoach = modGlobals::g_oCoaches->ItemById(free[i].lId);
        if (!pCoach)
            continue;
        const auto offers = OffersFor(pCoach->Id);
        const auto k = static_cast<std::int16_t>(offers.size() - 1);
        // Four offers always settle it; three need a roll above 30, two a roll above 65, and a
        // single one makes him wait.
        bool bSign = k >= 4;
        if (k == 3)
            bSign = modRandom::RandomInteger(1, 100) > 30;
        else if (k == 2)
            bSign = modRandom::RandomInteger(1, 100) > 65;
        // As the weeks run out he settles for fewer: two offers in week 3, one in week 4.
        if ((config.iWeek == 3 && k >= 2) || (config.iWeek == 4 && k >= 1))
            bSign = true;
        // He will not take much less than he asked for.
        if (bSign && pCoach->SalaryReq - modGlobals::g_oTeams->ItemById(offers[1].lId)
                                                 ->Item(std::to_string(pCoach->Id))
                                                 ->dPoints >
                         75000)
            bSign = false;
        // The salary test overrides even the week 4 rule. Asking 500000 he signs for 425000 but
        // not for 400000. Only the best-valued offer is tested, so a richer one ranked lower
        // doesn't make him sign.
        if (bSign) {
            Sign(*pCoach, offers);
        } else if (k >= 1) {
            // He waits, and his offers stay with the teams for the next round.
            pCoach->iTopTeam = static_cast<std::int16_t>(offers[1].lId);
            pCoach->iBids = k;
        }
    }
    if (iFinal != 1)
        return;
    // The order matters: free coaches get the empty posts first, and new ones are created only for
    // what remains. The other way round, no vacancy would be left for the free coaches.
    FinalFill(free);
    CreateMissingCoaches();
}

} // namespace modOffseason
