// The week's healing and the training staff's mails about it.
#include "league/modInjury.h"

#include "common/modEmails.h"
#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/InjuryBands.h"

#include <array>
#include <vector>

namespace modInjury {

namespace bands {

// The roll a week of healing needs, by trainer grade 1 (best) to 5.
std::int32_t TrainerThreshold(std::int16_t iGrade) {
    // Slot 0 only pads the array so that the grade itself is the index; the range test below keeps
    // it from being read.
    constexpr std::array<std::int32_t, 6> kAbove{30, 10, 15, 20, 25, 30};
    // RecoverTeam heals on a roll above this number, so at grade 1 a roll of 11 is enough, while
    // grade 5 needs 31. A grade outside 1 to 5 counts as the worst one, which also keeps the index
    // inside the array.
    return iGrade >= 1 && iGrade <= 5 ? kAbove[static_cast<std::size_t>(iGrade)] : 30;
}

// The roll a step toward "Probable" needs by the weeks left; 0 never.
std::int32_t StepThreshold(double dLeft) {
    // The limits are tested in rising order and the first that fits decides: 4 weeks left fail the
    // tests for 2 and 3, pass the one for 5 and give 60. The 0 for 8 weeks or more is a marker,
    // not a threshold; the caller must test for it, since any roll would beat it.
    if (dLeft < 2) return 30;
    if (dLeft < 3) return 45;
    if (dLeft < 5) return 60;
    if (dLeft < 8) return 80;
    return 0;
}

} // namespace bands

namespace {

using modRandom::RandomInteger;
using bands::StepThreshold;
using bands::TrainerThreshold;

constexpr const char* kCrLf = "\r\n";

// The mail carries the week and stage the configuration holds at the moment of the call, so it has
// to go out before the calendar moves on if it is to belong to the old week.
void Mail(const std::string& sSubject, const std::string& sText, std::int16_t iTeam) {
    const auto& cfg = *modGlobals::g_oConfig;
    modEmails::AddEmail("Training staff", sSubject, sText, cfg.iWeek, cfg.GetStage(), 1, iTeam, 1, 0, 0);
}

// The report level picks the case. At levels 1 to 4 the weeks left choose the wording, at 5 and 6
// it depends on whether the player is in year 4, and level 7 has one text for all. Any other level
// gives an empty string.
std::string ReportSentence(const clsPlayer& p) {
    const std::string P = p.GetPos(), N = p.GetFullName(), I = p.GetInjuryType();
    const double T = p.TimeInjured;
    const bool bSenior = p.iYear == 4;
    switch (p.InjuryReport) {
    case 1:
        return T < 3 ? P + " " + N + " is recovering from an injury to his " + I +
                           ". He seems to be progressing well and we recommend playing him this week."
                     : P + " " + N + " is currently battling an injury to his " + I +
                           ". He is getting better and able to play, but you might want to sit him out one more week.";
    case 2:
        return T < 4 ? P + " " + N + " is trying to play through an injury to his " + I +
                           ". He seems willing to give it a go, but we would recommend giving him another week to recover."
                     : P + " " + N + " is struggling with an injury to his " + I +
                           ". He is able to play this weekend, but I don't think he would be anywhere close to 100%. "
                           "The smart move would be to let him sit and check again next week.";
    case 3:
        return T < 4 ? P + " " + N + " is saddled with an injury to his " + I +
                           ". His performance would certainly suffer if you played him so we recommend letting have a "
                           "little more time to get back closer to 100%."
                     : P + " " + N + " is really hampered by an injury to his " + I +
                           ". He could play as an absolute last resort, but we would strongly advise against it.";
    case 4:
        // Three spans instead of two: 6 weeks left fail this test, pass the next one for 8 and
        // give the "month" text; exactly 8 weeks already give the last text.
        if (T < 5)
            return P + " " + N + " will not be playing this week because of his " + I +
                   ". We are making good progress, though, so keep monitoring him over the next few weeks.";
        if (T < 8)
            return P + " " + N + " is out for atleast a month with his " + I +
                   ". You need to look at other options while we continue his rehab.";
        return P + " " + N + " is out a couple months with his " + I +
               ". We will do what we can to get him back into action as soon as possible, but we can't make any "
               "promises at this point.";
    case 5:
        return bSenior ? P + " " + N + " seriously injured his " + I +
                             ". We must face the reality that his college career is over."
                       : "As you know, " + P + " " + N + " suffered a very serious injury to his " + I +
                             ". He faces a tough road and we will try to get him back to 100% by next spring.";
    case 6:
        return bSenior ? P + " " + N + " suffered a very serious injury to his " + I +
                             ". We must face the reality that his college career is over."
                       : "As you know, " + P + " " + N + " suffered a very serious injury to his " + I +
                             ". The damage is severe and he will be lucky if he's playing football at next year's camp.";
    case 7:
        return "As you know, " + P + " " + N + " had his college career ended by an  unfortunate injury to his " + I +
               ". You never want to see something like this happen to a college athlete. It's a real shame and we "
               "will always wonder what could have been.";
    default:
        return std::string();
    }
}

// Each player hurt at levels 1 to 4 gets a roll for a week of healing; if weeks remain and his
// level is 2 or more, a second roll may ease the level, even when the first one failed. For
// example, at trainer grade 1 a player at level 3 with 4 weeks left rolls 50, beats 10 and has 3
// weeks left; 3 weeks need more than 60, so a second roll of 61 brings him to level 2.
void RecoverTeam(const clsTeam& oTeam) {
    std::string sText = std::string("Team Recovery Report ") + kCrLf + kCrLf;
    std::int32_t lHealed = 0;
    const std::int32_t lThreshold = TrainerThreshold(oTeam.GetTrainerRating());
    const auto& cfg = *modGlobals::g_oConfig;
    for (const auto& pEntry : *oTeam.RosterPlayer()) {
        const auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId);
        if (!p)
            continue;
        if (p->InjuryReport == 0) {
            // A game's knock or a game missed leaves nothing behind.
            p->Health = 0;
            p->TimeInjured = 0;
            continue;
        }
        // Levels 5 and up take no part in the weekly healing: their weeks and level stay as they
        // are here.
        if (p->InjuryReport >= 5)
            continue;
        if (RandomInteger(1, 100) > lThreshold)
            p->TimeInjured -= 1;
        // Only players of human teams are written up and counted, so for a computer team lHealed
        // stays 0 and no mail is sent. The others still heal in the block below.
        if (cfg.GetTeamHuman(p->Team) > 0 && p->TimeInjured == 0) {
            sText += p->GetPos() + " " + p->GetFullName() + " has fully recovered from the injury to his " +
                     p->GetInjuryType() + "." + kCrLf;
            ++lHealed;
        }
        if (p->TimeInjured == 0) {
            p->InjuryReport = 0;
            p->Health = 0;
        } else if (p->InjuryReport >= 2) {
            // The weeks are read after this week's healing. Level 1 never gets here, so a level
            // reaches 0 only through the branch above, together with Health.
            const std::int32_t lStep = StepThreshold(p->TimeInjured);
            // Testing for 0 first means that a long injury neither eases nor uses up a random
            // number.
            if (lStep > 0 && RandomInteger(1, 100) > lStep)
                --p->InjuryReport;
        }
    }
    if (lHealed > 0)
        Mail("Team Recovery Report", sText, oTeam.Id);
}

} // namespace

void RecoverInjuries() {
    const std::int32_t lTeams = modGlobals::g_oTeams->Count();
    for (std::int32_t t = 1; t <= lTeams; ++t)
        if (const auto pTeam = modGlobals::g_oTeams->Item(t))
            RecoverTeam(*pTeam);
}

void SendInjuryReports() {
    const auto& cfg = *modGlobals::g_oConfig;
    const std::int32_t lTeams = modGlobals::g_oTeams->Count();
    for (std::int32_t t = 1; t <= lTeams; ++t) {
        const auto pTeam = modGlobals::g_oTeams->Item(t);
        // The week is tested before GetGame, so no game is looked up from week 22 on. A team
        // without a game this week gets no report.
        if (pTeam && cfg.GetTeamHuman(pTeam->Id) == 1 && cfg.iWeek < 22 && pTeam->GetGame(cfg.iWeek) > 0)
            SendTeamInjuryReport(pTeam->Id);
    }
}

// The report words each injury from the level and weeks as they stand now, so running it before or
// after RecoverInjuries changes the text. An unknown team id sends nothing, but a team with nobody
// hurt still gets its mail.
void SendTeamInjuryReport(std::int16_t iTeamId) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeamId);
    if (!pTeam)
        return;
    std::string sText = std::string("Weekly injury report") + kCrLf + kCrLf;
    // Slot 0 is a filler so that the entries count from 1: three injured players make a size of 4
    // and an iCount of 3.
    std::vector<SortEntry> injured(1);
    for (const auto& pEntry : *pTeam->RosterPlayer()) {
        const auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId);
        // Health decides who is listed, not the report level; RecoverTeam sets it back to 0 when a
        // player heals.
        if (p && p->Health > 0)
            injured.push_back({p->Id, 0});
        modGlobalFunctions::YieldIfInputPending();
    }
    const auto iCount = static_cast<std::int16_t>(injured.size() - 1);
    if (iCount == 0) {
        sText += "No players are injured this week.";
    } else {
        modRosterAI::SortPlayersByPosition(injured, iCount);
        for (std::int32_t k = 1; k <= iCount; ++k)
            if (const auto p = modGlobals::g_oPlayers->ItemById(injured[static_cast<std::size_t>(k)].lId))
                sText += ReportSentence(*p) + kCrLf + kCrLf;
    }
    Mail("Weekly injury report", sText, iTeamId);
}

} // namespace modInjury
