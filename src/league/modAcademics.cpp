/*
 * Works out each roster player's grade average for the term, suspends some of those who stay under
 * 2.0, and mails the result to the teams that get mail. CheckPlayerGPAs takes each team through
 * SendEligibilityReport, which lifts the old suspensions, has UpdateTermGPAs set new ones, and
 * compares the two lists for the mail. A suspension lives on the player as iSuspend and Active,
 * which are changed together. Suspending also takes him off the depth charts, and lifting the
 * suspension does not put him back.
 */
#include "league/modAcademics.h"

#include "common/modEmails.h"
#include "common/modRandom.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <vector>

namespace modAcademics {

namespace {

const char* const kLineBreak = "\r\n";

// The players of the team's roster, in roster order (missing players left out).
template <class Fn>
void ForEachRosterPlayer(const clsTeam& oTeam, Fn&& fn) {
    const auto pRoster = oTeam.RosterPlayer();
    // The count is read once and entries go from 1, so fn must not add or remove roster entries.
    const std::int16_t iCount = pRoster->Count();
    for (std::int16_t i = 1; i <= iCount; ++i) {
        const auto pEntry = pRoster->Item(i);
        if (!pEntry)
            continue;
        if (const auto pPlayer = modGlobals::g_oPlayers->ItemById(pEntry->lId))
            fn(*pPlayer);
    }
}

bool GetsMail(const clsTeam& oTeam) {
    const auto& cfg = *modGlobals::g_oConfig;
    return cfg.GetTeamHuman(oTeam.Id) > 0 || oTeam.Id == cfg.iTeamSelected;
}

void MailFromAD(const clsTeam& oTeam, const std::string& sMessage) {
    const auto& cfg = *modGlobals::g_oConfig;
    modEmails::AddEmail("AD " + oTeam.GetADName(), oTeam.GetTeamName() + " academic eligibility report", sMessage,
                        cfg.iWeek, cfg.GetStage(), 3, oTeam.Id, 1, 0, 0);
}

// 1.996 becomes 2.0, so an average that close no longer counts as under 2 in the suspension test.
double TwoDecimals(double d) { return platform::RoundHalfEven(d * 100.0) / 100.0; }

// The study hall hours the computer gives a player of its own team for the term.
std::int16_t ComputerHours(double dOverall) {
    // The bounds are exclusive: an overall of exactly 80 falls in the second band and 60 in the
    // last.
    if (dOverall > 80) return static_cast<std::int16_t>(modRandom::RandomInteger(10, 12));
    if (dOverall > 70) return static_cast<std::int16_t>(modRandom::RandomInteger(8, 10));
    if (dOverall > 60) return static_cast<std::int16_t>(modRandom::RandomInteger(6, 9));
    return static_cast<std::int16_t>(modRandom::RandomInteger(4, 7));
}

// The term's raw average from the term's work.
double RawGPA(double dScore) {
    double g;
    // With Rnd running from 0 to 1, these three bands reach from 1.75, 1.85 and 1.9 up to 2.2.
    // Above 20 the division gives at least 20 / 9.7 = 2.06, so only scores up to 20 can end under
    // 2.
    if (dScore <= 10) g = 1.75 + 0.45 * platform::Rnd();
    else if (dScore <= 16) g = 1.85 + 0.35 * platform::Rnd();
    else if (dScore <= 20) g = 1.9 + 0.3 * platform::Rnd();
    else g = dScore / (9.2 + 0.5 * platform::Rnd());
    // An average over 4 is drawn again between 3.2 and 4 instead of being cut to 4, so top
    // students do not all share one figure. A score of 40 gives at least 40 / 9.7 = 4.12 and lands
    // here.
    if (g > 4)
        g = 3.2 + 0.8 * platform::Rnd();
    return g;
}

std::string PlayerLine(const clsPlayer& p) { return p.GetPos() + " " + p.GetFirstName() + " " + p.GetLastName(); }

// iFirst is how many ids from the front are searched, not a starting place; the min keeps a
// shorter list from being overrun.
bool Contains(const std::vector<std::int32_t>& ids, std::size_t iFirst, std::int32_t lId) {
    const auto end = ids.begin() + static_cast<std::ptrdiff_t>(std::min(iFirst, ids.size()));
    return std::find(ids.begin(), end, lId) != end;
}

} // namespace

void CheckPlayerGPAs() {
    const std::int16_t iTeams = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    for (std::int16_t i = 1; i <= iTeams; ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        if (!pTeam)
            continue;
        SendEligibilityReport(i, GetsMail(*pTeam) ? 1 : 0);
    }
}

void SendEligibilityReport(std::int16_t iTeamNumber, std::int16_t iReport) {
    const auto pTeam = modGlobals::g_oTeams->Item(iTeamNumber);
    if (!pTeam)
        return;
    const clsTeam& oTeam = *pTeam;
    std::vector<std::int32_t> previous, now, returned;
    // This has to come before UpdateTermGPAs, which sets suspensions but does not clear them.
    // Afterwards a flag of 1 can only mean this term, and the remembered ids tell who is coming
    // back.
    ForEachRosterPlayer(oTeam, [&](clsPlayer& p) {
        if (p.iSuspend == 1) {
            previous.push_back(p.Id);
            p.iSuspend = 0;
            p.Active = 1;
        }
    });
    UpdateTermGPAs(iTeamNumber);
    // Grades and suspensions are already updated here; leaving now skips only the mail.
    if (iReport == 0 || modGlobals::g_oOptions->iAcademics == 0)
        return;
    ForEachRosterPlayer(oTeam, [&](clsPlayer& p) {
        if (p.iSuspend == 1)
            now.push_back(p.Id);
    });
    // UpdateTermGPAs suspends at most one player per position code and none at 16 or 17, so the
    // new list stays within the 20 ids searched.
    for (std::size_t i = 0; i < std::min<std::size_t>(previous.size(), 20); ++i)
        if (!Contains(now, 20, previous[i]))
            returned.push_back(previous[i]);

    const std::string sTeam = oTeam.GetTeamName();
    std::string sMessage;
    if (!returned.empty()) {
        sMessage += "The following " + sTeam + " players are now eligible to return from their academic suspensions:";
        // However many return, the report names the first five.
        for (std::size_t i = 0; i < std::min<std::size_t>(returned.size(), 5); ++i)
            if (const auto p = modGlobals::g_oPlayers->ItemById(returned[i]))
                sMessage += kLineBreak + PlayerLine(*p);
        // The blank line is added only when a second section follows.
        if (!now.empty())
            sMessage += std::string(kLineBreak) + kLineBreak;
    }
    if (!now.empty()) {
        sMessage += "The following " + sTeam + " players are now suspended:";
        for (const std::int32_t lId : now)
            if (const auto p = modGlobals::g_oPlayers->ItemById(lId))
                sMessage += kLineBreak + PlayerLine(*p);
    }
    if (returned.empty() && now.empty())
        sMessage = "Good News! No " + sTeam + " players have been declared academically ineligible!";
    MailFromAD(oTeam, sMessage);
}

void UpdateTermGPAs(std::int16_t iTeamNumber) {
    const auto pTeam = modGlobals::g_oTeams->Item(iTeamNumber);
    if (!pTeam)
        return;
    clsTeam& oTeam = *pTeam;
    const auto& cfg = *modGlobals::g_oConfig;
    const auto& opt = *modGlobals::g_oOptions;
    // Counts this run's suspensions by position, so that no position loses two players in one
    // term.
    std::array<std::int16_t, 18> aiSuspendedAt{}; // by position code 0 to 17
    std::int16_t iSuspended = 0;
    std::int16_t iUnderTwo = 0;

    const auto pRoster = oTeam.RosterPlayer();
    const std::int16_t iCount = pRoster->Count();
    for (std::int16_t i = 1; i <= iCount; ++i) {
        const auto pEntry = pRoster->Item(i);
        const auto pPlayer = pEntry ? modGlobals::g_oPlayers->ItemById(pEntry->lId) : nullptr;
        if (!pPlayer)
            continue;
        clsPlayer& p = *pPlayer;
        const bool bHuman = cfg.GetTeamHuman(p.Team) != 0;
        if (!bHuman) {
            // Hours are set back to 0 at the end of each update, so a computer team's players need
            // new ones every term.
            p.iAcadHours = ComputerHours(p.CurrOverall);
        } else if (opt.GetHumanAcademicsAI(oTeam.Id) == 0 && p.iAcadHours == 0 && p.dGPA < 2.05) {
            // The computer looks after a human team's weak students from its pool.
            p.iAcadHours = 10;
            if (modRandom::RandomInteger(1, 3) == 1)
                oTeam.iSeasonHours = static_cast<std::int16_t>(oTeam.iSeasonHours - 5);
        }

        const clsPlayerAttr& attr = p.PlayerAttr();
        // Three study hours are worth one point. With 9 hours, Intelligence 60 and WorkEthic 50
        // the score is 3 + 42 + 15 - 35 = 25, which RawGPA turns into about 2.58 to 2.72.
        const double dScore = p.iAcadHours / 3.0 + 0.7 * attr.Intelligence + 0.3 * attr.WorkEthic - 35;
        double g = RawGPA(dScore);
        if (g < 2) {
            ++iUnderTwo;
            // Only the thirtieth of the update is pulled up.
            if (iUnderTwo == 30)
                g = 2 + 0.15 * platform::Rnd();
        }

        // p.dGPA still holds the previous average here, so one bad term is not enough: both the
        // old and the new figure must be under 2.
        if (TwoDecimals(g) < 2 && p.dGPA < 2) {
            const std::int16_t iRoll = static_cast<std::int16_t>(modRandom::RandomInteger(1, 100));
            const std::size_t iPos = p.pos >= 0 && p.pos <= 17 ? static_cast<std::size_t>(p.pos) : 0;
            // The first five suspensions pass whatever the roll; from the sixth on a roll of 10 or
            // less is needed. The remaining conditions hold in either case.
            const bool bQualifies = (iRoll <= 10 || iSuspended < 5) && aiSuspendedAt[iPos] == 0 && p.iRedshirt != 1 &&
                                    p.iTransfer != 2 && p.pos != 16 && p.pos != 17;
            if (bQualifies) {
                // With the option off, a player who qualifies keeps his low average but goes on
                // playing.
                if (opt.iAcademics == 1) {
                    oTeam.dAcademics += 1;
                    ++aiSuspendedAt[iPos];
                    p.iSuspend = 1;
                    p.Active = 0;
                    ++iSuspended;
                    RemoveFromDepthCharts(p.Id, iTeamNumber);
                }
            } else {
                // A player spared suspension is lifted to between 2.0 and 2.1, so his stored
                // average does not count against him next term.
                g = 2 + 0.1 * platform::Rnd();
            }
        }
        // Cleared only now, after the score has used the hours.
        p.iAcadHours = 0;
        p.dGPA = TwoDecimals(g);
    }
}

void RemoveFromDepthCharts(std::int32_t lPlayerId, std::int16_t iTeamNumber) {
    const auto pTeam = modGlobals::g_oTeams->Item(iTeamNumber);
    if (!pTeam)
        return;
    // One body serves the three chart types, taking slot and entry counts from each. It does not
    // stop at the first hit, because a player can stand in several slots, and a cleared entry
    // becomes 0 without the others moving up.
    auto clear = [lPlayerId](auto& chart) {
        using Chart = std::remove_reference_t<decltype(chart)>;
        for (std::int16_t s = 0; s < Chart::kSlots; ++s) {
            const auto eSlot = static_cast<typename Chart::eSlot>(s);
            for (std::int16_t e = 1; e <= Chart::SlotEntries(eSlot); ++e)
                if (chart.GetSlotEntry(eSlot, e) == lPlayerId)
                    chart.SetSlotEntry(eSlot, e, 0);
        }
    };
    clear(*pTeam->OffDepth());
    clear(*pTeam->DefDepth());
    clear(*pTeam->STDepth());
}

void LiftSuspensions() {
    const std::int16_t iTeams = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    for (std::int16_t i = 1; i <= iTeams; ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        if (!pTeam)
            continue;
        // Only the suspension is undone; the grade average stays as it was.
        ForEachRosterPlayer(*pTeam, [](clsPlayer& p) {
            if (p.iSuspend == 1) {
                p.iSuspend = 0;
                p.Active = 1;
            }
        });
        // The notice goes out even when nobody was suspended.
        if (modGlobals::g_oOptions->iAcademics == 1 && GetsMail(*pTeam))
            MailFromAD(*pTeam, "With the postseason coming up, we have been able to lift the suspensions for all players.");
    }
}

void SetInitialGPA(clsPlayer& oPlayer) {
    const double x = oPlayer.PlayerAttr().Intelligence - 40.0;
    // Intelligence 70 gives x = 30 and an average of about 3.16 to 3.30. At 60, x is exactly 20
    // and the average is drawn between 1.65 and 2.5 instead.
    double dGPA = x > 20 ? x / (9.1 + 0.4 * platform::Rnd()) : 1.65 + 0.85 * platform::Rnd();
    if (dGPA > 4)
        dGPA = 3.2 + 0.8 * platform::Rnd();
    // Stored unrounded, unlike the averages UpdateTermGPAs writes.
    oPlayer.dGPA = dGPA;
}

} // namespace modAcademics
