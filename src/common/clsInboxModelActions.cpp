// The take-action button of the inbox: the screens an e-mail is about, and the
// offers and requests it carries (a head-coach job, a move to a better
// conference, a recruit to watch, an official visit to book).
#include "common/SortEntry.h"
#include "common/clsInboxModel.h"
#include "common/modEmails.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"
#include "common/modTeamSummary.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "staff/modStaff.h"

#include <memory>
#include <vector>

namespace {

constexpr const char* kOldEmail = "This email is old and no longer valid.";

void Say(const std::string& s) { platform::Host().ShowMessage(s); }

} // namespace

std::string clsInboxModel::TakeAction() {
    const auto& cfg = *modGlobals::g_oConfig;
    switch (iAction) {
    case 1:
        return "Status";
    case 2:
        return "Awards";
    case 3:
        // The weeks the study hall mails come; the stage does not matter.
        for (std::int16_t iWeek : {2, 3, 6, 9, 12})
            if (cfg.iWeek == iWeek)
                return "AcademicProbation";
        return {};
    case 5:
        if (cfg.GetStage() == "Offseason" && cfg.iWeek == 1)
            JobOffer();
        return {};
    case 10:
        WatchRecruit();
        return {};
    case 15:
        BookVisit();
        return {};
    case 20:
        SwitchConference();
        return {};
    default:
        return {};
    }
}

void clsInboxModel::JobOffer() {
    auto& cfg = *modGlobals::g_oConfig;
    auto& teams = *modGlobals::g_oTeams;
    auto& coaches = *modGlobals::g_oCoaches;
    const auto pOld = teams.ItemById(cfg.iTeamSelected);
    const auto pOffer = teams.ItemById(lPlayer);
    // Everything an acceptance needs is checked before anything moves: an offer
    // from the school the user already coaches (he took it, or came there
    // another way) would otherwise demote his own coach.
    bool bValid = pOld && pOffer && pOffer->Id != pOld->Id && coaches.ItemById(pOld->HeadCoach);
    if (bValid) {
        // The offering school's head coach steps down to coordinator, so he
        // is a candidate for the old post even when nobody else is.
        bool bCandidate = coaches.ItemById(pOffer->HeadCoach) != nullptr;
        for (const auto& pCoach : coaches)
            bCandidate = bCandidate || pCoach->iJob < 3;
        bValid = bCandidate;
    }
    if (!bValid) {
        Say(kOldEmail);
        return;
    }
    if (platform::Host().AskYesNo("Would you like to leave " + pOld->GetTeamName() + " for a head coaching job at " +
                                  pOffer->GetTeamName() + "?") != 1)
        return;

    {
        // Two schools' coaches, the news and the mail change in turn: an error
        // between them leaves a league no save may keep.
        const modGlobals::LeagueChangeScope change;
        cfg.lCoachId = pOld->HeadCoach;
        modOffseason::MoveUserToTeam(pOffer->Id, 0);
        pOld->HeadCoach = 0;

        std::vector<SortEntry> entries(1);
        for (const auto& pCoach : coaches)
            if (pCoach->iJob < 3)
                entries.push_back(SortEntry{pCoach->Id, static_cast<double>(pCoach->GetOverall())});
        const auto iCount = static_cast<std::int16_t>(entries.size() - 1);
        modRosterAI::SortIdsByScore(entries, iCount, 0);
        const auto pNew = coaches.ItemById(entries[1].lId);
        pOld->HeadCoach = pNew->Id;
        pOld->iStrikes = 0;

        std::string sNews = "The " + pOld->GetTeamName() + " " + pOld->GetNickname() + " have a new head coach in " +
                            pNew->GetFullName();
        if (const auto pFormer = pNew->Team > 0 ? teams.ItemById(pNew->Team) : nullptr) {
            if (pNew->iJob == 1)
                pFormer->OffCoord = 0;
            else if (pNew->iJob == 2)
                pFormer->DefCoord = 0;
            sNews += ". He was an assistant for " + pFormer->GetTeamName() + " last season.";
        } else {
            sNews += ". He was an not employed last season.";
        }
        modEmails::AddEmail("League", "New head coach", sNews, cfg.iWeek, cfg.GetStage(), 3, 0, 0, 0, 0);
        pNew->Salary = modRandom::RandomRounded25000(1000000, 2100000);
        pNew->iJob = 4;
        pNew->Team = pOld->Id;
        modStaff::CreateCoachPlaybooks(*pNew, pOld->Id);
        modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE Id = ?", {lSelectedEmail});
    }
    // The job is taken: the inbox and the summary panel, read again from the
    // databases after it, are the screen's and no part of the change.
    modGlobals::ChangeMade();
    AfterRemoval();
    modTeamSummary::ResetTeam();
}

void clsInboxModel::WatchRecruit() {
    if (lPlayer <= 0)
        return;
    auto pEntry = std::make_shared<clsWatch>();
    pEntry->Id = lPlayer;
    // A recruit already on the list stays there once.
    modGlobals::g_aoWatchList[modGlobals::g_oConfig->iTeamSelected].Add(pEntry);
    Say("He has been added to your WatchList");
}

void clsInboxModel::BookVisit() {
    const auto& cfg = *modGlobals::g_oConfig;
    const auto pTeam = modGlobals::g_oTeams->ItemById(cfg.iTeamSelected);
    if (!pTeam)
        return;
    for (const auto& pCandidate : modGlobals::g_aoVisitList[cfg.iTeamSelected]) {
        const auto pDecision = pTeam->Item(std::to_string(pCandidate->Id));
        if (pDecision && pDecision->iVisit != 0) {
            Say("You have already chosen your visit for this week.");
            return;
        }
    }
    if (iEmailWeek != cfg.iWeek) {
        Say(kOldEmail);
        return;
    }
    if (const auto pDecision = pTeam->Item(std::to_string(lPlayer))) {
        if (pDecision->iVisit != 0) {
            Say("You have already setup a visit with this player.");
            return;
        }
        pDecision->iVisit = cfg.iWeek;
    } else {
        auto pNew = std::make_shared<clsRecruitDecision>();
        pNew->lId = lPlayer;
        pNew->iVisit = cfg.iWeek;
        pTeam->Add(pNew);
    }
    Say("You have successfully setup this week's visit.");
}

void clsInboxModel::SwitchConference() {
    if (lPlayer <= 0)
        return;
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    const auto pUser = modGlobals::g_oTeams->ItemById(iUser);
    const auto pDown = modGlobals::g_oTeams->ItemById(lPlayer);
    if (!pUser || !pDown)
        return;
    const std::int16_t iBefore = pUser->iConference;
    {
        const modGlobals::LeagueChangeScope change;
        modOffseason::SwapConferenceTeams(1, {0, iUser}, {0, static_cast<std::int16_t>(lPlayer)}, 1);
        // The swap moves nothing for an answer that comes too late (after the
        // offseason, or once the teams have changed places): no success is claimed.
        const auto pAfter = modGlobals::g_oTeams->ItemById(iUser);
        if (!pAfter || pAfter->iConference == iBefore) {
            Say(kOldEmail);
            return;
        }
        Say("You have switched conferences.");
        // Answered once: a second press would move the teams back.
        modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE Id = ?", {lSelectedEmail});
    }
    modGlobals::ChangeMade();
    AfterRemoval();
}
