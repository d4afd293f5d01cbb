/*
 * Closes a league week that is advanced rather than played: AdvanceWeek asks the user, runs the
 * week's events through WeekEvents, then either moves the week number on or lets ChangeStage set a
 * new stage and week. The events work on the shared league objects in modGlobals, largely through
 * the callbacks that Services() hands out, so each call finds what the earlier ones left. In the
 * recruiting weeks the budget is refilled first, then spent, then floored. The shell is refreshed
 * last, after the change scope has closed.
 */
#include "common/modEmails.h"
#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "core/clsCoach.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/LeagueWhole.h"
#include "core/TaskMarks.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "league/ModPlayerTransfer.h"
#include "league/modOffseason.h"
#include "league/modOffseasonRestore.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/ErrorWords.h"
#include "platform/Host.h"
#include "platform/TextCodec.h"
#include "playbook/modDepthChartAI.h"
#include "playbook/modGameplan.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/modRecruiting.h"
#include "season/clsRanking.h"
#include "season/clsTeamStanding.h"
#include "season/modSchedule.h"
#include "season/modScheduleAI.h"
#include "season/modWeek.h"
#include "staff/modStaff.h"
#include "stats/clsTeamStats.h"

#include <cmath>
#include <exception>
#include <optional>

namespace modWeek {

// Every member gets a target here, since calling an empty std::function throws
// std::bad_function_call. The report card and shell members do nothing by default, so an advance
// can run without a shell.
AdvanceServices LeagueAdvanceServices() {
    AdvanceServices s;
    const auto none = [] {};
    s.SetCpuBudgets = modStaff::SetCpuBudgets;
    // The transfer market.
    s.ReportTransferRisks = ModPlayerTransfer::ReportTransferRisks;
    s.RunTransferBidding = ModPlayerTransfer::RunTransferBidding;
    s.DecideTransfers = ModPlayerTransfer::DecideTransfers;
    s.AnnounceEarlyDeclarations = modOffseason::AnnounceEarlyDeclarations;
    s.ClearRecruitClass = modRecruiting::ClearRecruitClass;
    // The weekly recruiting cycle.
    s.SendRecruitLetters = modRecruiting::SendRecruitLetters;
    s.BuildOffseasonVisitList = modRecruiting::BuildOffseasonVisitList;
    s.CheckEligibility = modRecruiting::CheckEligibility;
    s.ProcessCommitments = modRecruiting::ProcessCommitments;
    s.SendServiceReport = modRecruiting::SendServiceReport;
    s.CreditHighSchools = modRecruiting::CreditHighSchools;
    s.SignRecruits = modRecruiting::SignRecruits;
    s.RunCpuRecruiting = modRecruiting::RunCpuRecruiting;
    s.RecommendPitches = modRecruiting::RecommendPitches;
    // The report cards and the coaching carousel.
    s.GradeReportCards = modOffseason::GradeReportCards;
    s.CoordinatorsOptOut = modOffseason::CoordinatorsOptOut;
    s.MakeCoachBids = modOffseason::MakeCoachBids;
    s.ResolveCoachOffers = modOffseason::ResolveCoachOffers;
    s.BuildNextRecruitClass = modRecruiting::BuildNextRecruitClass;
    s.SetPreseasonWatchLists = modRanking::SetPreseasonWatchLists;
    s.ShowReportCard = [](const std::string&) {};
    s.DisableForms = s.EnableForms = none;
    s.RefreshShell = [](const std::string&) {};

    s.SendInstructionEmail = modEmails::SendInstructionEmail;
    // The name is overloaded, and std::function cannot be assigned from an overload set, so a
    // lambda picks the one-argument form.
    s.ProcessScheduleBids = [](std::int16_t iRound) { modScheduleAI::ProcessScheduleBids(iRound); };
    s.UpdateRecruitInterest = modRecruiting::UpdateRecruitInterest;
    s.RedshirtAndFillDepth = modRosterAI::RedshirtAndFillDepth;
    s.BuildInSeasonVisitList = modRecruiting::BuildInSeasonVisitList;
    // The autosave of a season run shows in the run's window.
    s.SaveGame = [] {
        if (modSimEngine::g_iNoProgress == 1)
            modGameFlows::SaveGameInRun();
        else
            modGameFlows::SaveGame();
    };
    s.RollOverYear = modOffseason::RollOverYear;
    s.CreateLeagueSchedule = modSchedule::CreateLeagueSchedule;
    s.SetPreseasonRankings = modRanking::SetPreseasonRankings;
    s.SetGameOfTheWeek = modSchedule::SetGameOfTheWeek;
    s.SetAllTeamNeeds = modRosterAI::SetAllTeamNeeds;
    s.UpdatePlayerMorale = [] { modRosterAI::UpdatePlayerMorale(0); };
    s.UpdateFanInterest = modRanking::UpdateFanInterest;
    s.ChooseGameplansForGame = modGameplan::ChooseGameplansForGame;
    s.SetPlayerGameScore = modRosterAI::SetPlayerGameScore;
    s.FillDepthCharts = [](const std::string& sTeam) { modDepthChartAI::FillDepthCharts(sTeam, 0); };
    return s;
}

namespace {

std::optional<AdvanceServices>& Installed() {
    static std::optional<AdvanceServices> services;
    return services;
}

std::string Title() { return "Game Status (" + std::to_string(modGlobals::g_oConfig->iYear) + ")"; }

std::string SimmingMessage() {
    const auto& c = *modGlobals::g_oConfig;
    return "Simming " + c.GetStage() + ", week " + std::to_string(c.iWeek) + " (" + std::to_string(c.iYear) + ")";
}

// The message-only progress window of a week's events; a quiet advance opens none.
class EventWindow {
public:
    explicit EventWindow(bool bShow) : m_bShow(bShow) {}
    void Show(const std::string& sMessage) {
        if (m_bShow)
            m_oWindow.Show(sMessage);
    }
    void Close() { m_oWindow.Close(); }

private:
    bool m_bShow;
    platform::ProgressScope m_oWindow;
};

template <class Fn>
void EachTeam(Fn fn) {
    for (const auto& pTeam : *modGlobals::g_oTeams)
        fn(*pTeam);
}

// Entry 1 goes each time and the count is read again, so no index can run past the shrinking list.
// DoEvents lets the host handle its events between deletes.
void EmptyDecisions(clsTeam& oTeam) {
    while (oTeam.Count() > 0) {
        oTeam.Delete(1);
        platform::Host().DoEvents();
    }
}

// iPosition is the team's place in g_oTeams counted from 1, not its Id. A place outside 1 to
// kTeamSlots - 1 is ignored instead of being used as an index.
void EmptyWatchList(const clsTeam& oTeam, std::int16_t iPosition) {
    (void)oTeam;
    if (iPosition >= 1 && iPosition < static_cast<std::int16_t>(modGlobals::kTeamSlots))
        modGlobals::g_aoWatchList[iPosition] = clsWatchList();
}

} // namespace

AdvanceServices& Services() {
    if (!Installed())
        Installed() = LeagueAdvanceServices();
    return *Installed();
}
void SetAdvanceServices(AdvanceServices services) { Installed() = std::move(services); }
// The next Services() call builds the league's defaults again. References handed out earlier point
// to the destroyed table and must not be used after this.
void ResetAdvanceServices() { Installed().reset(); }

// ---------------------------------------------------------------- the question

std::string AdvanceQuestion(const std::string& sStage, std::int16_t iWeek) {
    const std::string sNext = "Would you like to advance to week " + std::to_string(iWeek + 1) + "?";
    if (sStage == "Training Camp") {
        switch (iWeek) {
        case 1: return sNext + " You will not be able to change your budget again once you move on.";
        case 2: return sNext + " You will not be able to modify your offensive and defensive philosophies once you move on.";
        case 3:
        case 4:
        case 5: return sNext + " Make sure you have submitted all your schedule bids before advancing.";
        case 6: return "Would you like to advance to the regular season?";
        default: return {};
        }
    }
    if (sStage == "Season")
        return "Would you like to advance to the offseason?";
    if (sStage == "Offseason") {
        if (iWeek >= 1 && iWeek <= 17)
            return sNext;
        if (iWeek == 18)
            return "Would you like to advance to training camp?";
    }
    // An empty text means there is nothing to ask. ConfirmAdvance turns it into 0, and
    // AdvanceWeek(0) then leaves the league untouched.
    return {};
}

std::int16_t ConfirmAdvance() {
    const auto& c = *modGlobals::g_oConfig;
    const std::string sQuestion = AdvanceQuestion(c.GetStage(), c.iWeek);
    if (sQuestion.empty())
        return 0;
    return platform::Host().AskYesNo(sQuestion) == 1 ? 1 : 0;
}

// ---------------------------------------------------------------- the recruiting passes

double PitchBonus(std::int16_t iWeek) {
    // An early pitch counts for more: the bonus falls by 500 a week from 3000 in week 8 to 1000 in
    // week 12, stays there to week 16 and is 0 in other weeks.
    switch (iWeek) {
    case 8: return 3000;
    case 9: return 2500;
    case 10: return 2000;
    case 11: return 1500;
    default: return iWeek >= 12 && iWeek <= 16 ? 1000 : 0;
    }
}

// Both branches put the dash in the same column: a 13-character text gets 12 spaces and then the
// dash, while one of 25 or more is cut to 24 characters, a space and the dash.
std::string PitchMailLine(const std::string& sPosAndName, const std::string& sPitch1, const std::string& sPitch2) {
    std::string s = sPosAndName;
    // Widths count characters, so a name with an accent keeps the dash in its column.
    if (const std::size_t nChars = platform::CharacterCount(s); nChars < 25)
        s = s + std::string(25 - nChars, ' ') + "- ";
    else
        s = platform::LeftCharacters(s, 24) + " - ";
    return s + sPitch1 + ", " + sPitch2 + "\r\n";
}

// Runs before the week's ProcessCommitments, so the bonus for a matching pitch is already in
// dPoints by then. The recommendations of all decisions are gathered into one mail per team.
void PitchAndScoutingPass(clsTeam& oTeam, std::int16_t iWeek, const std::string& sStage) {
    const bool bHuman = oTeam.Id > 0 && modGlobals::g_oConfig->GetTeamHuman(oTeam.Id) > 0;
    std::string sMail = "After scouting the selected group of players last week, here's some recommended pitch "
                        "choices:\r\n\r\n";
    bool bLines = false;
    for (const auto& pDecision : oTeam) {
        clsRecruitDecision& d = *pDecision;
        if (d.iScout == 1 || d.iScout == 2) {
            // A scout mark of 1 becomes 2 and a 2 stays, so a human team gets the recommendation
            // again at each pass while the recruit has no pitch and iOffer is below 2.
            d.iScout = 2;
            if (d.iOffer < 2 && d.iPitch == 0 && bHuman) {
                const auto asPitches = Services().RecommendPitches(d.lId);
                const auto pPlayer = modGlobals::g_oPlayers->ItemById(d.lId);
                const std::string sName = pPlayer ? pPlayer->GetPos() + " " + pPlayer->GetFullName() : std::string();
                sMail += PitchMailLine(sName, asPitches[0], asPitches[1]);
                bLines = true;
            }
        }
        if (d.iPitch >= 11 && d.iPitch <= 49) {
            // A value of 11 to 49 is a pitch not yet recorded; taking off 10 leaves the number to
            // compare with the recruit's own. A 13 becomes 3, and if the recruit's iPitch is 3 as
            // well, week 9 adds 2500 points. The 3 lies below the range, so the next pass does not
            // pay for it again.
            d.iPitch = static_cast<std::int16_t>(d.iPitch - 10);
            const auto pRecruit = modGlobals::g_oRecruits->ItemById(d.lId);
            if (pRecruit && pRecruit->iPitch == d.iPitch)
                d.dPoints += PitchBonus(iWeek);
        }
    }
    if (bLines)
        modEmails::AddEmail("Staff", "Recommended recruit pitches", sMail, iWeek, sStage, 2, oTeam.Id, 1, 0, 0);
}

void SpendEffort(clsTeam& oTeam) {
    if (oTeam.Id <= 0 || modGlobals::g_oOptions->GetHumanRecruitAI(oTeam.Id) <= 0)
        return;
    for (const auto& pDecision : oTeam) {
        clsRecruitDecision& d = *pDecision;
        if (d.iOffer >= 2)
            continue;
        // Money goes in list order, and an effort that does not fit is set to 0 without ending the
        // loop, so a cheaper one behind it may still be paid. With 100 left and efforts of 60, 50
        // and 40, the first leaves 40, the second becomes 0 and the third leaves 0.
        if (oTeam.CurRecBudget >= d.dCurrPoints) {
            d.dPoints += d.dCurrPoints;
            oTeam.CurRecBudget = static_cast<std::int32_t>(std::nearbyint(oTeam.CurRecBudget - d.dCurrPoints));
        } else {
            d.dCurrPoints = 0;
        }
    }
}

void BudgetFloor(clsTeam& oTeam) {
    const bool bComputer = modGlobals::g_oOptions->GetHumanRecruitAI(oTeam.Id) == 0;
    // Outside a season run, a team that recruits for itself keeps its negative balance. The floor
    // looks only at the balance as it stands, so it has to follow the calls that spend.
    if ((bComputer || modSimEngine::g_iSimSeason == 1) && oTeam.CurRecBudget < 0)
        oTeam.CurRecBudget = 0;
}

void ScholarshipTrim(clsTeam& oTeam) {
    if (oTeam.Id <= 0 || modGlobals::g_oConfig->GetTeamHuman(oTeam.Id) <= 0)
        return;
    // Every decision with iOffer above 0 is counted as if it will fill a scholarship: 60
    // scholarships and 9 such offers give 60 - 66 + 9 = 3 too many. At 0 or less nothing is
    // withdrawn.
    int iExcess = oTeam.GetTotalScholarships() - kScholarshipLimit;
    for (const auto& pDecision : oTeam)
        if (pDecision->iOffer > 0)
            ++iExcess;
    // Walks back from the end of the list. An iOffer other than 1 is passed over even though
    // values above 1 were counted, so the loop can end with some excess left.
    for (std::int16_t i = oTeam.Count(); i >= 1 && iExcess > 0; --i) {
        const auto pDecision = oTeam.Item(i);
        if (!pDecision || pDecision->iOffer != 1)
            continue;
        pDecision->iOffer = 0;
        if (const auto pRecruit = modGlobals::g_oRecruits->ItemById(pDecision->lId))
            --pRecruit->iOffers;
        --iExcess;
    }
}

// ---------------------------------------------------------------- coordinators

void ReleaseStaleCoordinators() {
    for (const auto& pCoach : *modGlobals::g_oCoaches) {
        if (pCoach->Team == 0 || pCoach->iJob < 1 || pCoach->iJob > 3)
            continue;
        const auto pTeam = modGlobals::g_oTeams->ItemById(pCoach->Team);
        if (!pTeam)
            continue;
        // Jobs 1, 2 and 3 are checked against OffCoord, DefCoord and STCoach. The team's listing
        // decides: a coach with job 2 whose team holds another Id in DefCoord gets Team 0, and the
        // team itself is not changed.
        const std::int32_t lListed =
            pCoach->iJob == 1 ? pTeam->OffCoord : pCoach->iJob == 2 ? pTeam->DefCoord : pTeam->STCoach;
        if (lListed != pCoach->Id)
            pCoach->Team = 0;
    }
}

// ---------------------------------------------------------------- the week advance

namespace {

void OffseasonWeekEvents(std::int16_t iWeek, EventWindow& window) {
    AdvanceServices& s = Services();
    const std::string sStage = modGlobals::g_oConfig->GetStage();
    switch (iWeek) {
    case 1:
        ReleaseStaleCoordinators();
        s.CoordinatorsOptOut();
        s.MakeCoachBids(0);
        return;
    case 2:
    case 3:
        s.ResolveCoachOffers(0);
        s.MakeCoachBids(0);
        return;
    case 4:
        s.ResolveCoachOffers(0);
        // Week 4 makes its bids and resolves them in the same advance, because no later week calls
        // ResolveCoachOffers.
        s.MakeCoachBids(1);
        s.ResolveCoachOffers(1);
        ReleaseStaleCoordinators();
        // Transfer bidding starts from empty decision lists. Week 7 empties them again, but only
        // after DecideTransfers(1) and before the recruiting calls.
        EachTeam(EmptyDecisions);
        s.RunTransferBidding(1);
        return;
    case 5:
    case 6:
        s.DecideTransfers(0);
        s.RunTransferBidding(0);
        return;
    case 7: {
        window.Show("Setting up Recruits");
        s.DecideTransfers(0);
        s.RunTransferBidding(0);
        s.DecideTransfers(1);
        std::int16_t iPosition = 0;
        EachTeam([&](clsTeam& t) {
            ++iPosition;
            t.RefreshNumbers();
            EmptyDecisions(t);
            t.CurRecBudget = t.RecBudget;
            EmptyWatchList(t, iPosition);
        });
        window.Show("Taking CPU actions");
        s.SendRecruitLetters();
        s.UpdateRecruitInterest(0, 0);
        s.RunCpuRecruiting(1);
        s.BuildOffseasonVisitList();
        EachTeam(BudgetFloor);
        window.Close();
        return;
    }
    case 17:
        window.Show("Signing final recruits");
        // Commitments and the last interest update run before SignRecruits. Training is cleared
        // after it, so the loop goes over the rosters as the signing left them.
        s.ProcessCommitments();
        s.UpdateRecruitInterest(0, 1);
        s.CreditHighSchools();
        s.SignRecruits();
        EachTeam([](clsTeam& t) {
            for (const auto& pEntry : *t.RosterPlayer()) {
                if (const auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId))
                    p->ClearTraining();
                platform::Host().DoEvents();
            }
        });
        window.Close();
        return;
    default:
        break;
    }
    if (iWeek < 8 || iWeek > 16)
        return;
    window.Show("Taking CPU actions");
    // Sets the balance to the full budget instead of adding to it, so unused money is not carried
    // over: with a budget of 500, a balance of 120 becomes 500, not 620. SpendEffort draws on it
    // further down.
    EachTeam([](clsTeam& t) { t.CurRecBudget = t.RecBudget; });
    if (iWeek == 11) {
        s.CheckEligibility();
        if (modGlobals::g_oConfig->iDeclare == 1)
            s.AnnounceEarlyDeclarations();
    }
    EachTeam([&](clsTeam& t) { PitchAndScoutingPass(t, iWeek, sStage); });
    window.Show("Recruits considering offers");
    s.ProcessCommitments();
    window.Show("Taking CPU actions");
    s.UpdateRecruitInterest(0, 0);
    s.RunCpuRecruiting(0);
    s.BuildOffseasonVisitList();
    // The efforts are paid after this week's ProcessCommitments, so the points they add are first
    // there for next week's call.
    EachTeam(SpendEffort);
    EachTeam(BudgetFloor);
    // A fault in one team's trim must not cost the other teams theirs.
    EachTeam([](clsTeam& t) {
        try {
            ScholarshipTrim(t);
        } catch (const std::exception&) {
        }
    });
    s.SendServiceReport();
    window.Close();
}

} // namespace

std::int16_t AdvanceFromStageScreen() {
    const auto& config = *modGlobals::g_oConfig;
    if (config.iMultiplayer > 0 && modGlobals::g_iCommishLogin != 1) {
        platform::Host().ShowMessage("Only the league commissioner can advance weeks.");
        return 0;
    }
    const std::string sStage = config.GetStage();
    if (sStage == "Season" && config.iWeek < 22)
        return 0;
    if (sStage == "Offseason" && config.iWeek >= 8 && config.iWeek <= 17 &&
        modGlobals::g_oOptions->GetHumanRecruitAI(config.iTeamSelected) > 0) {
        if (const auto pTeam = modGlobals::g_oTeams->ItemById(config.iTeamSelected)) {
            int iVisits = 0;
            for (const auto& pDecision : *pTeam)
                if (pDecision->iVisit != 0)
                    ++iVisits;
            // Either leftover is enough to ask: five visits with 1 still in the balance, or four
            // visits with nothing left. After a yes, AdvanceWeek(0) still puts its own question.
            if ((iVisits < kVisitsPerWeek || pTeam->CurRecBudget > 0) &&
                platform::Host().AskYesNo("You still have funds available or visit requests available. Are you sure "
                                          "you want to proceed to the next week without using them?") != 1)
                return 0;
        }
    }
    AdvanceWeek(0);
    return 1;
}

namespace {

// The change of stage: false when it was undone whole (a new year that failed).
bool ChangeStage();

// A week's events, or the change of stage that closes its stage.
struct WeekDone {
    bool bStageChange = false;
    bool bChanged = true; // false: a change of stage undone whole
};
// Runs the events of the week being closed and reports whether a stage change ended it.
// AdvanceWeek must not add 1 to the week in that case, since a stage change sets the week itself,
// or brings the old one back when undone.
WeekDone WeekEvents(AdvanceServices& s, const std::string& sStage, std::int16_t iWeek, std::int16_t iQuiet) {
    EventWindow window(iQuiet == 0);
    if (sStage == "Training Camp") {
        if (iWeek == 1) {
            s.SetCpuBudgets();
            s.SendInstructionEmail("Formations");
        } else if (iWeek == 2) {
            s.SendInstructionEmail("ScheduleBidding");
        } else if (iWeek >= 3 && iWeek <= 5) {
            // Training Camp weeks 3, 4 and 5 are bidding rounds 1, 2 and 3.
            s.ProcessScheduleBids(static_cast<std::int16_t>(iWeek - 2));
            if (iWeek == 5) {
                s.SendInstructionEmail("Redshirts");
                std::int16_t iPosition = 0;
                EachTeam([&](clsTeam&) { s.ReportTransferRisks(++iPosition); });
            }
        } else if (iWeek == 6) {
            return {true, ChangeStage()};
        }
    } else if (sStage == "Season") {
        if (iWeek == 22) {
            return {true, ChangeStage()};
        }
    } else if (sStage == "Offseason") {
        if (iWeek == 18) {
            // The old class has to go before ChangeStage, because StartNewSeason builds the new
            // one.
            s.ClearRecruitClass();
            return {true, ChangeStage()};
        }
        OffseasonWeekEvents(iWeek, window);
    }
    return {};
}

// The advance has made its last change: the shell shows the league's week,
// and what its reading of the databases meets is the screen's, not the
// advance's.
void ShowAdvanced(bool bChanged) {
    if (bChanged)
        modGlobals::ChangeMade();
    // Also runs after an undone change, since the restore has installed the league anew and the
    // screens must show that one.
    Services().RefreshShell(Title());
}

// Under a season run a change of stage is one of the run's weeks.
void TickRunForStage() {
    if (modSimEngine::g_iNoProgress == 1) {
        platform::Host().ProgressMessage(SimmingMessage());
        platform::Host().ProgressTick(1);
    }
}

} // namespace

void AdvanceWeek(std::int16_t iQuiet) {
    if (iQuiet == 0 && ConfirmAdvance() == 0)
        return;
    // Declared outside the block so that the change scope ends before the shell is redrawn. An
    // error in the redraw then cannot count as an advance broken off half-way.
    WeekDone done;
    {
        // The week's events change the league one after another: an error that
        // breaks them off leaves a league no save may keep.
        const modGlobals::LeagueChangeScope change;
        modGlobals::g_aiTaskChecked.fill(0);
        ClearSavedFormationMixes();
        AdvanceServices& s = Services();
        const std::string sStage = modGlobals::g_oConfig->GetStage();
        done = WeekEvents(s, sStage, modGlobals::g_oConfig->iWeek, iQuiet);
        if (!done.bStageChange) {
            // Taken after the events, never across them: a change of stage
            // undone (the new year) installs the league anew, settings and all.
            auto& config = *modGlobals::g_oConfig;
            ++config.iWeek;
            // The training screen's week: the coach is told how to set the split.
            if (sStage == "Offseason" && config.iWeek == 18)
                s.SendInstructionEmail("Training");
        }
    }
    // This tick depends on g_iNoProgress, through TickRunForStage, while the ordinary week below
    // goes by iQuiet.
    if (done.bStageChange) {
        ShowAdvanced(done.bChanged);
        TickRunForStage();
        return;
    }
    if (iQuiet == 1) {
        platform::Host().ProgressMessage(SimmingMessage());
        platform::Host().ProgressTick(1);
    }
    ShowAdvanced(true);
}

// ---------------------------------------------------------------- the stage changes

long OffseasonProgressMax(long lPlayers, long lTeams) {
    // For example, 10000 players and 120 teams give 9500 + 360 = 9860.
    return std::lround(static_cast<double>(lPlayers) * 0.95 + lTeams * 3);
}

namespace {

// The screens disabled for a stage change, given back however the change ends.
class FormsDisabled {
public:
    FormsDisabled() { Services().DisableForms(); }
    // Covers the paths that never reach Enable(), an exception among them.
    ~FormsDisabled() {
        if (!m_bEnabled)
            Services().EnableForms();
    }
    FormsDisabled(const FormsDisabled&) = delete;
    FormsDisabled& operator=(const FormsDisabled&) = delete;
    void Enable() {
        // Set before the call, so an error from EnableForms does not make the destructor call it a
        // second time.
        m_bEnabled = true;
        Services().EnableForms();
    }

private:
    bool m_bEnabled = false;
};

void IntoSeason() {
    AdvanceServices& s = Services();
    ClearSavedFormationMixes();
    FormsDisabled forms;
    // Under a season run the run's own progress window is in use, so this change opens none and
    // leaves that one alone.
    const bool bProgress = modSimEngine::g_iNoProgress != 1;
    const long lTeams = modGlobals::g_oTeams->Count();
    if (bProgress)
        platform::Host().ProgressOpen(lTeams, "Advancing to regular season");
    s.RedshirtAndFillDepth();
    s.SetPreseasonWatchLists();
    EachTeam([&](clsTeam& t) {
        const std::int16_t iOpponent = modGameplan::GetNextOpponent(t.Id);
        s.ChooseGameplansForGame(std::to_string(t.Id), std::to_string(iOpponent));
    });
    std::int32_t lPosition = 0;
    for (const auto& pPlayer : *modGlobals::g_oPlayers) {
        // Inactive players are counted too, because SetPlayerGameScore takes the place in
        // g_oPlayers. With the second of three players inactive, the calls get 1 and 3; counting
        // only active ones would score the wrong player.
        ++lPosition;
        if (pPlayer->Active != 1)
            continue;
        s.SetPlayerGameScore(lPosition);
        pPlayer->iSuspend = 0;
    }
    if (bProgress) {
        platform::Host().ProgressTick(lTeams);
        platform::Host().ProgressClose();
    }
    auto& config = *modGlobals::g_oConfig;
    // Week and stage are set before the visit list and the autosave, so the saved league already
    // stands in Season week 1.
    config.iWeek = 1;
    config.SetStage("Season");
    s.BuildInSeasonVisitList();
    forms.Enable();
    if (config.iAutosave == 1)
        s.SaveGame();
}

// False when the new year failed and the league was put back as it was.
bool IntoOffseason() {
    AdvanceServices& s = Services();
    // A new year that fails half-way is put back whole, so the user can advance again.
    modOffseason::RolloverRestorePoint restore;
    s.GradeReportCards();
    s.ShowReportCard(std::to_string(modGlobals::g_oConfig->iTeamSelected));
    FormsDisabled forms;
    const bool bProgress = modSimEngine::g_iNoProgress != 1;
    const long lMax = OffseasonProgressMax(modGlobals::g_oPlayers->Count(), modGlobals::g_oTeams->Count());
    if (bProgress)
        platform::Host().ProgressOpen(lMax, "Advancing to offseason");
    try {
        s.RollOverYear();
    } catch (const std::exception& e) {
        if (bProgress)
            platform::Host().ProgressClose();
        // With no restore point taken there is nothing to put back, so the error goes on to the
        // caller through the change scope, and the forms guard enables the screens on the way.
        if (!restore.IsTaken())
            throw;
        restore.Restore();
        platform::Host().ShowMessage("The new year could not be started (" + platform::ErrorWords(e) +
                                     "). The league is back at the end of the season; you may advance again.");
        forms.Enable();
        return false;
    }
    if (bProgress) {
        platform::Host().ProgressTick(lMax);
        platform::Host().ProgressClose();
    }
    // Only the week and stage are set here; the year was moved on by RollOverYear.
    modGlobals::g_oConfig->iWeek = 1;
    modGlobals::g_oConfig->SetStage("Offseason");
    forms.Enable();
    return true;
}

} // namespace

namespace {

bool ChangeStage() {
    // A new year that fails is put back whole (IntoOffseason) and leaves by no
    // error; any other error that breaks a change of stage off leaves a league
    // no save may keep.
    const modGlobals::LeagueChangeScope change;
    // Read as values: the new year undone installs the league anew.
    const std::string sStage = modGlobals::g_oConfig->GetStage();
    // The week is tested for Training Camp alone. WeekEvents comes here only at Season week 22 or
    // Offseason week 18, and any other caller must see to the week itself.
    if (sStage == "Training Camp" && modGlobals::g_oConfig->iWeek == 6)
        IntoSeason();
    else if (sStage == "Season")
        return IntoOffseason();
    else if (sStage == "Offseason")
        StartNewSeason();
    return true;
}

} // namespace

// Changes the stage without a question, the week's other events or clearing the task marks, which
// AdvanceWeek handles around its own call. ChangeStage holds a change scope of its own, so the
// redraw falls outside it here too.
void AdvanceStage() {
    ShowAdvanced(ChangeStage());
    TickRunForStage();
}

} // namespace modWeek
