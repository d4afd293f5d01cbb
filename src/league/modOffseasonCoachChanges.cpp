// The new year's head-coaching changes: retirements, firings, promotions of
// coordinators, the staff check, and the user's coach changing teams.
#include "league/modOffseason.h"

#include "common/SortEntry.h"
#include "common/modEmails.h"
#include "league/modLeagueSetup.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"
#include "core/modGlobals.h"
#include "season/clsRanking.h"
#include "staff/modStaff.h"

#include <array>
#include <limits>
#include <vector>

namespace modOffseason {

// Set to 1 by FiringStep when the user loses his post and cleared at the next
// RetireAndFireCoaches. OfferJobToFiredCoach reads it, so it has to run after that method.
std::int16_t g_iUserFired = 0;
// Written only when the user is fired and not cleared with the flag, so it belongs to the current
// year only while g_iUserFired is 1.
std::int32_t g_lFiredCoachId = 0;

namespace {

// Retirement by age: from this age on he goes when a roll of 1 to 100 is above
// the mark (0: always).
struct RetireRow {
    std::int16_t iFromAge;
    std::int16_t iRollAbove;
};
// Rows run from the highest age down, because the first one that fits decides. From 69 on an
// assistant always goes; from 61 to 68 he goes on a roll of 41 to 100, a chance of 60 percent.
constexpr std::array<RetireRow, 2> kAssistantRetires{{{69, 0}, {61, 40}}};
// From 61 to 70 the chance is 50 percent, from 71 to 75 it is 80 percent, and from 76 on it is
// certain.
constexpr std::array<RetireRow, 3> kHeadCoachRetires{{{76, 0}, {71, 20}, {61, 50}}};

template <std::size_t N>
bool Retires(const std::array<RetireRow, N>& rows, std::int16_t iAge) {
    // No random number is drawn below the lowest age or on a row marked 0, so the sequence of
    // later rolls depends on the coaches' ages.
    for (const RetireRow& row : rows)
        if (iAge >= row.iFromAge)
            return row.iRollAbove == 0 || modRandom::RandomInteger(1, 100) > row.iRollAbove;
    return false;
}

std::string Title(std::int16_t iJob) {
    switch (iJob) {
    case 1: return "Off Coordinator";
    case 2: return "Def Coordinator";
    case 3: return "ST Coach";
    default: return "Head Coach";
    }
}

// Returns a reference, so the caller can empty the post by assigning 0. Any job other than 1 to 3
// means the head coach.
std::int32_t& Post(clsTeam& oTeam, std::int16_t iJob) {
    switch (iJob) {
    case 1: return oTeam.OffCoord;
    case 2: return oTeam.DefCoord;
    case 3: return oTeam.STCoach;
    default: return oTeam.HeadCoach;
    }
}

// Indexes by team id without a check, so it must be called with a real team's id.
std::string AD(std::int16_t iTeam) { return "AD " + modGlobals::g_aoAD[iTeam].GetFullName(); }

// The last two arguments carry data for mails that can be acted on: a job offer passes the
// offering team's id as lPlayer, with action 5.
void Mail(const std::string& sFrom, const std::string& sSubject, const std::string& sText, const std::string& sStage,
          std::int16_t iCategory, std::int16_t iTeam, std::int16_t iImportance, std::int32_t lPlayer = 0,
          std::int16_t iAction = 0) {
    modEmails::AddEmail(sFrom, sSubject, sText, modGlobals::g_oConfig->iWeek, sStage, iCategory, iTeam, iImportance,
                        lPlayer, iAction);
}

// A head coach who loses his post stays in the game as a coordinator of the
// side he plans better.
void DemoteToCoordinator(clsCoach& oCoach, std::int32_t lSalaryLow, std::int32_t lSalaryHigh) {
    // Changes only the coach; the caller has to empty or refill the team's post. With no team and
    // job 1 or 2 he becomes a candidate in HiringStep. Equal game plan ratings make him a
    // defensive coordinator.
    oCoach.Team = 0;
    oCoach.iJob = oCoach.OffGameplan > oCoach.DefGameplan ? 1 : 2;
    oCoach.Salary = modRandom::RandomRounded25000(lSalaryLow, lSalaryHigh);
}

// An id that no longer names a coach counts as vacant too, not just 0.
bool Vacant(std::int32_t lCoachId) { return lCoachId == 0 || !modGlobals::g_oCoaches->Exists(lCoachId); }

struct Pools {
    modLeagueSetup::NamePool first, last;
    std::vector<std::int16_t> colleges;
};

std::shared_ptr<clsCoach> NewCoach(const Pools& pools, std::int16_t iJob, std::int16_t iTeam, std::int16_t iTier,
                                   std::int16_t iStyle) {
    return modStaff::CreateCoach(iJob, pools.first, pools.last, pools.colleges, iTeam, iTier, iStyle);
}

// Works in two passes: the first ages the staff and collects who retires, the second announces,
// deletes and replaces them.
void RetirementPass(const Pools& pools) {
    const auto& config = *modGlobals::g_oConfig;
    // Ids are collected because deleting inside the first loop would change the list it walks by
    // position.
    std::vector<std::int32_t> retirees;
    const std::int32_t n = modGlobals::g_oCoaches->Count();
    for (std::int32_t i = 1; i <= n; ++i) {
        clsCoach& c = *modGlobals::g_oCoaches->Item(i);
        // A year on a staff adds one, up to the most the field holds (an
        // editor can give a coach that much).
        if (c.Team > 0 && c.iExperience < std::numeric_limits<std::int16_t>::max())
            ++c.iExperience;
        // A coach without a team follows the assistants' ages whatever his job number. Employed
        // head coaches retire only in single player, on teams no human runs, and with job exactly
        // 4, so a user does not lose his own coach to age.
        const bool bHeadCoach = c.Team != 0 && c.iJob >= 4;
        bool bRetires = false;
        if (!bHeadCoach)
            bRetires = Retires(kAssistantRetires, c.GetAge());
        else if (c.Team > 0 && config.iMultiplayer == 0 && config.GetTeamHuman(c.Team) == 0 && c.iJob == 4)
            bRetires = Retires(kHeadCoachRetires, c.GetAge());
        if (bRetires)
            retirees.push_back(c.Id);
    }
    for (const std::int32_t lId : retirees) {
        const auto pCoach = modGlobals::g_oCoaches->ItemById(lId);
        // Title, name and team are taken while he is still on the list, since the mails and his
        // replacement need them.
        const std::string sTitle = Title(pCoach->iJob);
        const std::string sName = pCoach->GetFullName();
        const std::int16_t iTeam = pCoach->Team;
        if (iTeam > 0) {
            // Emptying the post is what lets HiringStep and StaffCheck see the vacancy.
            if (const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam))
                Post(*pTeam, pCoach->iJob) = 0;
            Mail(AD(iTeam), "Retirement Announcement", sTitle + " " + sName + " has announced his retirement.",
                 "Offseason", 3, iTeam, 0);
            if (config.GetTeamHuman(iTeam) > 0)
                Mail(sTitle + " " + sName, "Retirement Announcement",
                     "I have decided to step away from the game and announce my retirement, effective immediately. "
                     "I appreciate your understanding and wish you the best for this season. I have setup an interim "
                     "replacement with one of our better positional coaches.",
                     "Offseason", 1, iTeam, 0);
        }
        const std::int16_t iJob = pCoach->iJob;
        modGlobals::g_oCoaches->Delete(std::to_string(lId));
        // An assistant is replaced at once by a new coach in the same job and on the same team.
        // One who was out of work is replaced by another without a team, which keeps the pool from
        // shrinking.
        if (iJob < 4) {
            NewCoach(pools, iJob, iTeam > 0 ? iTeam : 0, 0, 0);
        } else {
            // A head coach's successor comes by promotion; the pool gains a coordinator.
            const std::int16_t iNewJob = modRandom::RandomInteger(1, 100) > 50 ? 1 : 2;
            // The job comes from an even draw between offensive and defensive coordinator. Without
            // a team he joins those HiringStep may promote.
            NewCoach(pools, iNewJob, 0, static_cast<std::int16_t>(modRandom::RandomInteger(2, 5)), 0);
        }
    }
}

// Fires the team's head coach when the athletic director has run out of
// patience; warns the user when he is one strike from it.
void FiringStep(clsTeam& oTeam, std::vector<std::int32_t>& firedBy) {
    auto& config = *modGlobals::g_oConfig;
    const bool bUser = oTeam.Id == config.iTeamSelected;
    // The user's team is judged only when the firing option is on; teams run by other humans are
    // left alone.
    if (bUser ? modGlobals::g_oOptions->iFireOK != 1 : config.GetTeamHuman(oTeam.Id) != 0)
        return;
    const auto pCoach = oTeam.HeadCoach > 0 ? modGlobals::g_oCoaches->ItemById(oTeam.HeadCoach) : nullptr;
    bool bFire = false;
    // Three strikes are enough only with an overall report card below 50, and then on a roll of 71
    // to 100, a 30 percent chance.
    if (pCoach) {
        // Only the fourth strike fires: a count built past it in protected
        // years neither fires nor warns until the report cards bring it back.
        if (oTeam.iStrikes == 4)
            bFire = true;
        else if (oTeam.iStrikes == 3 && modGlobals::g_aReportCards[static_cast<std::size_t>(oTeam.Id)].iOverall < 50)
            bFire = modRandom::RandomInteger(1, 100) > 70;
    }
    if (bFire && !bUser) {
        // Noted before he is demoted: as a coordinator without a team he would otherwise be a
        // candidate for the very post he has just lost.
        firedBy[static_cast<std::size_t>(oTeam.Id)] = pCoach->Id;
        Mail(AD(oTeam.Id), "Coaching vacancy",
             "Head Coach " + pCoach->GetFullName() + " has been fired from the " + oTeam.GetFullTeamName() + ".",
             "Offseason", 3, 0, 0);
        DemoteToCoordinator(*pCoach, 450000, 650000);
        oTeam.HeadCoach = 0;
    } else if (bFire) {
        // The user's coach is not demoted. He keeps his job number, which keeps a head coach out
        // of HiringStep's candidates, and his id stays in config.lCoachId so that MoveUserToTeam
        // can place him.
        g_lFiredCoachId = pCoach->Id;
        g_iUserFired = 1;
        config.lCoachId = pCoach->Id;
        pCoach->Team = 0;
        oTeam.HeadCoach = 0;
        Mail(AD(oTeam.Id), "You've Been Fired!",
             "I think it's time the team went as different direction. I feel that I have been fair with my "
             "expectations and you have not met them. Therefore, you are no longer our head coach.",
             "Offseason", 3, oTeam.Id, 1);
    } else if (bUser && oTeam.iStrikes == 3) {
        // Reached with three strikes when the firing roll spared him or his report card was good
        // enough to avoid one.
        Mail(AD(oTeam.Id), "Losing patience",
             "The board and alumni are starting to pressure me regarding your job. I am able to get you atleast one "
             "more season, but don't make me regret this decision.",
             "Offseason", 3, oTeam.Id, 1);
    }
}

// A vacant head-coaching post goes to the best coordinator in the league,
// never to the coach this team has just let go. Without any candidate the
// staff check fills it.
void HiringStep(clsTeam& oTeam, std::int32_t lFiredHere) {
    // Only 0 counts as vacant here; a post naming a coach who no longer exists is left to
    // StaffCheck.
    if (oTeam.HeadCoach != 0)
        return;
    auto& config = *modGlobals::g_oConfig;
    std::vector<SortEntry> candidates(1);
    // Jobs below 3 are the two coordinators, employed or not, so a promotion may take one from any
    // team, the user's included. Special teams coaches are not considered.
    for (const auto& pCoach : *modGlobals::g_oCoaches)
        if (pCoach->iJob < 3 && pCoach->Id != lFiredHere)
            candidates.push_back({pCoach->Id, static_cast<double>(pCoach->GetOverall())});
    const auto n = static_cast<std::int16_t>(candidates.size() - 1);
    if (n < 1)
        return;
    // Only the first place is read: the coordinators out of work pile up as
    // the league ages, and a full order of them was most of the new year's
    // coaching changes.
    modRosterAI::SortIdsByScoreTop(candidates, n, 0, 1);
    clsCoach& c = *modGlobals::g_oCoaches->ItemById(candidates[1].lId);
    oTeam.HeadCoach = c.Id;
    oTeam.iStrikes = 0;
    // The old post is found through his job and team, so it must be emptied before both are
    // overwritten below. The gap he leaves is filled by StaffCheck.
    const auto pOldTeam = c.Team > 0 ? modGlobals::g_oTeams->ItemById(c.Team) : nullptr;
    if (pOldTeam) {
        if (c.iJob == 1)
            pOldTeam->OffCoord = 0;
        else if (c.iJob == 2)
            pOldTeam->DefCoord = 0;
    }
    const std::string sStage = config.GetStage();
    const std::string sNewTeam = oTeam.GetTeamName() + " " + oTeam.GetNickname();
    // The choice of mail also rests on the team he is leaving, which is why c.Team changes only
    // after it.
    if (c.Team == config.iTeamSelected)
        Mail("Assistant Coach " + c.GetFullName(), "Leaving for a head coach opportunity",
             "I have been offered the head coaching position for the " + sNewTeam +
                 ". I am going to accept it and want to thank you for your guidance and support.",
             sStage, 3, config.iTeamSelected, 0);
    else if (c.Team > 0)
        Mail("League", "New head coach",
             "The " + sNewTeam + " have a new head coach in " + c.GetFullName() + ". He was an assistant for " +
                 (pOldTeam ? pOldTeam->GetTeamName() : std::string()) + " last season.",
             sStage, 3, 0, 0);
    else
        Mail("League", "New head coach",
             "The " + sNewTeam + " have a new head coach in " + c.GetFullName() + ". He was not employed last season.",
             sStage, 3, 0, 0);
    c.Salary = modRandom::RandomRounded25000(1000000, 2100000);
    c.iJob = 4;
    c.Team = oTeam.Id;
    // Comes last, when his job and team are already those of the new post.
    modStaff::CreateCoachPlaybooks(c, oTeam.Id);
}

// Must run after the retirements, firings and promotions, since each of them can empty a post. New
// coordinators are created with the team's own offense or defense as their style. In multiplayer,
// where no promotion takes place, vacant head coaching posts are filled here as well.
void StaffCheck(const Pools& pools) {
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        if (Vacant(pTeam->OffCoord))
            NewCoach(pools, 1, pTeam->Id, 0, pTeam->iOffense);
        if (Vacant(pTeam->DefCoord))
            NewCoach(pools, 2, pTeam->Id, 0, pTeam->iDefense);
        if (Vacant(pTeam->STCoach))
            NewCoach(pools, 3, pTeam->Id, 0, 0);
        if (Vacant(pTeam->HeadCoach))
            NewCoach(pools, 4, pTeam->Id, 0, 0);
        else if (const auto pHead = modGlobals::g_oCoaches->ItemById(pTeam->HeadCoach); pHead->Team != pTeam->Id)
            pHead->Team = pTeam->Id;
    }
}

// Job offers to a user who kept his job: by how far the offering program
// stands behind (or ahead of) his in the media poll and by his overall score.
struct OfferRow {
    bool bBehind;          // the offering team is placed behind the user's
    std::int16_t iScoreAbove; // the row applies above this score
    std::int16_t iRollAbove;  // 100: no draw
};
// Within each group the rows go from the highest score down and the first match decides. For a
// team placed behind the user's, a score of 75 passes 69 but not 89 and needs a roll above 94, a 6
// percent chance. The rows with -32768 catch the remaining scores; for a team not behind, that
// means no offer.
constexpr std::array<OfferRow, 7> kOfferRows{{{true, 89, 91},
                                              {true, 69, 94},
                                              {true, 49, 96},
                                              {true, -32768, 99},
                                              {false, 90, 94},
                                              {false, 78, 98},
                                              {false, -32768, 100}}};

bool OfferDrawn(bool bBehind, std::int16_t iScore) {
    for (const OfferRow& row : kOfferRows)
        if (row.bBehind == bBehind && iScore > row.iScoreAbove)
            return row.iRollAbove < 100 && modRandom::RandomInteger(1, 100) > row.iRollAbove;
    return false;
}

// A lower number is a better place. A team without a ranking is taken as last, so it still has a
// usable place.
std::int16_t MediaPlace(std::int16_t iTeam) {
    const auto pRank = modGlobals::g_oRankings->ItemById(iTeam);
    return pRank ? pRank->MediaPollRank : static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
}

} // namespace

// The order matters: retirements open posts, then each team fires and hires in turn, and the staff
// check closes what is left. The firing round is skipped in multiplayer.
void RetireAndFireCoaches() {
    Pools pools;
    modLeagueSetup::BuildNamePools(pools.first, pools.last);
    modLeagueSetup::GetTeamIds(pools.colleges);

    RetirementPass(pools);

    g_iUserFired = 0;
    if (modGlobals::g_oConfig->iMultiplayer == 0) {
        // Indexed by team id and holding the coach each team fired this year, 0 for none.
        std::vector<std::int32_t> firedBy(modGlobals::kTeamSlots, 0);
        // Hiring follows firing within the same team, so a coach let go by an earlier team can be
        // hired by a later one, and a coordinator promoted away leaves his gap until the staff
        // check.
        for (const auto& pTeam : *modGlobals::g_oTeams) {
            FiringStep(*pTeam, firedBy);
            HiringStep(*pTeam, firedBy[static_cast<std::size_t>(pTeam->Id)]);
        }
    }
    StaffCheck(pools);
}

// A fired user is moved to a new team straight away. One who kept his job only gets offers by mail
// and stays where he is.
void OfferJobToFiredCoach() {
    const auto& config = *modGlobals::g_oConfig;
    if (config.iMultiplayer > 0)
        return;
    if (g_iUserFired == 1) {
        const auto n = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
        // Draws one of the last eleven places in the computer poll: with 120 teams, 110 to 120.
        const auto iPlace = static_cast<std::int16_t>(modRandom::RandomInteger(n - 10, n));
        const auto pTeam = modGlobals::g_oTeams->ItemById(modGlobals::g_oRankings->GetComputerPoll(iPlace));
        if (!pTeam)
            return;
        // The move comes before the mail, which is addressed to the user's new team. With no swap,
        // the head coach found there is demoted to coordinator.
        MoveUserToTeam(pTeam->Id, 0);
        Mail(AD(pTeam->Id), "Fired!", "After being let go, you have been given another chance by the " +
                                          pTeam->GetFullTeamName(),
             "Offseason", 3, pTeam->Id, 1);
        return;
    }
    const std::int16_t iUser = config.iTeamSelected;
    const std::int16_t u = MediaPlace(iUser);
    const std::int16_t s = modGlobals::g_aReportCards[static_cast<std::size_t>(iUser)].iOverall;
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        // The top nine make no offers, nor do teams twelve or more places above the user's. For a
        // user placed 40th, offers can come from 29th place downward.
        const std::int16_t t = MediaPlace(pTeam->Id);
        if (t < 10 || t <= u - 12)
            continue;
        // The draw is made before the user's own team is ruled out, so that team can use up a
        // random number too; turning the conditions round would shift every later roll.
        if (OfferDrawn(t > u, s) && pTeam->Id != iUser)
            Mail(AD(pTeam->Id), "Job Opportunity",
                 "The " + pTeam->GetFullTeamName() +
                     " would like to offer you a spot on our team as head football coach. Let us know ASAP.",
                 "Offseason", 3, iUser, 1, pTeam->Id, 5);
    }
}

// Moves the user's coach, the selected team and the human settings together. The settings are
// saved first, cleared on the old team and written to the new one last, so the result also holds
// when both are the same team.
void MoveUserToTeam(std::int16_t iNewTeam, std::int16_t iSwap) {
    auto& config = *modGlobals::g_oConfig;
    auto& options = *modGlobals::g_oOptions;
    const std::int16_t iOld = config.iTeamSelected;
    using Get = std::int16_t (clsOptions::*)(std::int16_t) const;
    using Set = void (clsOptions::*)(std::int16_t, std::int16_t);
    // The user's own ways of running a team go with him: budget, game plans,
    // recruiting, roster, scheduling, staff, training, transfers, academics.
    static constexpr std::array<std::pair<Get, Set>, 9> kSwitches{{
        {&clsOptions::GetHumanBudgetAI, &clsOptions::SetHumanBudgetAI},
        {&clsOptions::GetHumanGameplanAI, &clsOptions::SetHumanGameplanAI},
        {&clsOptions::GetHumanRecruitAI, &clsOptions::SetHumanRecruitAI},
        {&clsOptions::GetHumanRosterAI, &clsOptions::SetHumanRosterAI},
        {&clsOptions::GetHumanSchedulingAI, &clsOptions::SetHumanSchedulingAI},
        {&clsOptions::GetHumanStaffAI, &clsOptions::SetHumanStaffAI},
        {&clsOptions::GetHumanTrainAI, &clsOptions::SetHumanTrainAI},
        {&clsOptions::GetHumanTransferAI, &clsOptions::SetHumanTransferAI},
        {&clsOptions::GetHumanAcademicsAI, &clsOptions::SetHumanAcademicsAI},
    }};
    // Filled before the old team's switches are set to 0; afterwards the values would be gone.
    std::array<std::int16_t, 9> aiKept{};
    for (std::size_t i = 0; i < kSwitches.size(); ++i)
        aiKept[i] = (options.*kSwitches[i].first)(iOld);
    config.SetTeamHuman(0, iOld);
    for (const auto& sw : kSwitches)
        (options.*sw.second)(0, iOld);

    const auto pNew = modGlobals::g_oTeams->ItemById(iNewTeam);
    const auto pOld = modGlobals::g_oTeams->ItemById(iOld);
    // Null when the new team does not exist or has no head coach, and then nobody has to make way.
    if (const auto pHead = pNew ? modGlobals::g_oCoaches->ItemById(pNew->HeadCoach) : nullptr) {
        // With a swap, the displaced coach takes over the user's old team with no strikes. Without
        // one he becomes a coordinator and the old team's post is left as it is; after a firing,
        // HiringStep or StaffCheck has already filled it.
        if (iSwap != 0) {
            pHead->Team = iOld;
            if (pOld) {
                pOld->HeadCoach = pHead->Id;
                pOld->iStrikes = 0;
            }
        } else {
            DemoteToCoordinator(*pHead, 450000, 600000);
        }
    }
    if (const auto pUser = modGlobals::g_oCoaches->ItemById(config.lCoachId))
        pUser->Team = iNewTeam;
    // The new head coach starts without the strikes his predecessor collected.
    if (pNew) {
        pNew->HeadCoach = config.lCoachId;
        pNew->iStrikes = 0;
    }
    config.iTeamSelected = iNewTeam;
    config.SetTeamHuman(1, iNewTeam);
    // Uses the same index as the saving loop, so each value returns through the setter paired with
    // its getter.
    for (std::size_t i = 0; i < kSwitches.size(); ++i)
        (options.*kSwitches[i].second)(aiKept[i], iNewTeam);
}

} // namespace modOffseason
