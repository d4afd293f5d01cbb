/*
 * Runs the commissioner's screen of a multiplayer league: it shows one conference's teams as
 * editable rows, saves them, saves the league settings and brings in the coaches' files. Load has
 * to come first, since it fills the conference and team lists that the selections index from 1.
 * Clicks and typing change just the rows and selections held here; SaveConference and SaveLeague
 * check them, ask the user and then write to the league. ImportFiles works on the league directly
 * and does not read the rows.
 */
#include "league/clsCommishModel.h"

#include "common/modGlobalFunctions.h"
#include "league/modLeagueSetup.h"
#include "common/modNavigation.h"
#include "common/modRandom.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "persistence/modMultiplayer.h"
#include "platform/Host.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

using modGlobalFunctions::TrimText;

namespace {

// The task switches a human team takes on when its coach runs the stage:
// which stage's automatic switch decides, and the switches it sets to 1.
enum eTask : std::uint16_t {
    // Each task is one bit, so a stage's set is a single number: kSeasonTasks is 1 + 4 + 8 = 13. A
    // new task needs its own free bit and a line in SetTasks, or it is never written.
    Academics = 1 << 0, Budget = 1 << 1, Gameplan = 1 << 2, Roster = 1 << 3, Scheduling = 1 << 4,
    Recruit = 1 << 5, Staff = 1 << 6, Train = 1 << 7, Transfer = 1 << 8
};
constexpr std::uint16_t kCampTasks = Academics | Budget | Gameplan | Roster | Scheduling;
constexpr std::uint16_t kSeasonTasks = Academics | Gameplan | Roster;
constexpr std::uint16_t kOffseasonTasks = Gameplan | Roster | Budget | Recruit | Staff | Train | Transfer;

// Writes all nine switches, not just those in the mask: a task left out is set to 0. A call
// therefore replaces the team's earlier set, and a mask of 0 clears it.
void SetTasks(std::int16_t iTeam, std::uint16_t uTasks) {
    clsOptions& o = *modGlobals::g_oOptions;
    auto v = [uTasks](eTask t) { return static_cast<std::int16_t>((uTasks & t) != 0 ? 1 : 0); };
    o.SetHumanAcademicsAI(v(Academics), iTeam);
    o.SetHumanBudgetAI(v(Budget), iTeam);
    o.SetHumanGameplanAI(v(Gameplan), iTeam);
    o.SetHumanRecruitAI(v(Recruit), iTeam);
    o.SetHumanRosterAI(v(Roster), iTeam);
    o.SetHumanSchedulingAI(v(Scheduling), iTeam);
    o.SetHumanStaffAI(v(Staff), iTeam);
    o.SetHumanTrainAI(v(Train), iTeam);
    o.SetHumanTransferAI(v(Transfer), iTeam);
}

// What the import says of a coach file it could not bring in, after the team's name.
std::string ImportFailure(std::int16_t iResult) {
    // Each text is joined straight onto the team's name, so it begins with "'s" or a space. A
    // result without a case of its own, 0 included, gets the general text at the end.
    switch (iResult) {
    case -1: return "'s file isn't found. The import will continue after you click OK.";
    case -2: return " had an invalid file - the league name is not correct. The import will continue after you click OK.";
    case -3: return " had an invalid file - the week is not correct. The import will continue after you click OK.";
    case -4:
        return " had an invalid file - the team is different than the ID would suggest. The import will continue after "
               "you click OK.";
    case -5: return " had an invalid file - the stage is incorrect. The import will continue after you click OK.";
    default: return " had an invalid file and it errored out. The import will continue after you click OK.";
    }
}

// Both weeks are included: ImportFiles counts the offers again in weeks 8 and 17, but not in 7 or
// 18.
constexpr std::int16_t kFirstRecountWeek = 8;
constexpr std::int16_t kLastRecountWeek = 17;

} // namespace

// Pads to four digits so that the text passes ReadPassword again: 42 becomes "0042", which reads
// back as 42. Zero is the exception: "0" is too short for ReadPassword, and ToggleHuman looks for
// exactly this text to tell that a team has no password yet.
std::string clsCommishModel::PasswordText(std::int32_t lPassword) {
    if (lPassword == 0)
        return "0";
    char s[16];
    std::snprintf(s, sizeof s, "%04d", static_cast<int>(lPassword));
    return s;
}

// Takes exactly four digits, so a sign, a space or a fifth character fails; callers trim the text
// first. On failure lPassword keeps its value. The check also means std::stoi always gets a number
// it can convert. "0000" passes and gives 0.
bool clsCommishModel::ReadPassword(const std::string& sText, std::int32_t& lPassword) {
    if (sText.size() != 4 || !std::all_of(sText.begin(), sText.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
        return false;
    lPassword = std::stoi(sText);
    return true;
}

void clsCommishModel::Load() {
    modGlobals::g_iScreen = 54;
    m_conferences.clear();
    m_iConfPos = 0;
    const auto pUser = modGlobals::g_oTeams->ItemById(modGlobals::g_oConfig->iTeamSelected);
    for (const auto& p : *modGlobals::g_oConferences) {
        m_conferences.push_back({p->Id, p->GetConfName()});
        // The size just after the push is the 1-based position of this conference, so 0 stays free
        // to mean that the user's team has no conference in the list.
        if (pUser && p->Id == pUser->iConference)
            m_iConfPos = static_cast<std::int16_t>(m_conferences.size());
    }
    // Without a conference to select, the rows are blanked, so none from an earlier visit remain
    // to be edited or saved.
    if (m_iConfPos > 0)
        SelectConference(m_iConfPos);
    else
        rows = {};
    LoadTeams();
    sLeaguePassword = PasswordText(modGlobals::g_oConfig->iMultiplayer);
    m_bDeleteEmails = false;
}

// Sets the 1-based position of the user's team. A selected team that is not in the list falls back
// to the first entry, and an empty list gives 0, which SaveLeague takes as no choice.
void clsCommishModel::LoadTeams() {
    m_teams = modLeagueSetup::GetTeamsByName();
    m_iUserTeamPos = m_teams.empty() ? 0 : 1;
    for (std::size_t i = 0; i < m_teams.size(); ++i)
        if (m_teams[i].iTeam == modGlobals::g_oConfig->iTeamSelected)
            m_iUserTeamPos = static_cast<std::int16_t>(i + 1);
}

void clsCommishModel::SelectConference(std::int16_t iPos) {
    if (iPos < 1 || iPos > static_cast<std::int16_t>(m_conferences.size()))
        return;
    // Its teams read whole or the screen keeps the conference it showed, with
    // what was typed into its rows.
    modNavigation::FillWhole(
        [&] {
            // The position has to change before the load, because LoadConferenceTeams reads the
            // conference id through it.
            m_iConfPos = iPos;
            LoadConferenceTeams();
        },
        m_iConfPos, rows);
}

// Moves the selection alone; the league's selected team changes when SaveLeague runs. A position
// outside the list is ignored.
void clsCommishModel::SelectUserTeam(std::int16_t iPos) {
    if (iPos >= 1 && iPos <= static_cast<std::int16_t>(m_teams.size()))
        m_iUserTeamPos = iPos;
}

// Rebuilds the rows from the league, dropping whatever was typed into them. The order comes from
// the database query, but the values come from the teams in memory. Rows count from 1, and those
// after the last team stay blank with iTeam 0, which the other methods take as an empty row.
void clsCommishModel::LoadConferenceTeams() {
    using namespace modGlobals;
    rows = {};
    std::int16_t n = 0;
    for (const auto& row : modDatabase::g_dbStats.Query("SELECT Id FROM Teams WHERE Conference = ? ORDER BY SchoolName",
                                                        {m_conferences[static_cast<std::size_t>(m_iConfPos - 1)].iId})) {
        const auto pTeam = g_oTeams->ItemById(row[0].AsLong());
        // Skipped before n is raised, so a team that is not in memory leaves no gap between the
        // rows.
        if (!pTeam)
            continue;
        if (n >= kRows)
            break; // the screen holds 21 rows; the league has no larger conference
        Row& r = rows[static_cast<std::size_t>(++n)];
        r.iTeam = pTeam->Id;
        r.sTeam = pTeam->GetTeamName();
        // A team without a head coach on record keeps blank name boxes, and SaveConference leaves
        // blank names out of the coach's record.
        if (const auto pCoach = g_oCoaches->ItemById(pTeam->HeadCoach)) {
            r.sFirstName = pCoach->GetFirstName();
            r.sLastName = pCoach->GetLastName();
        }
        r.sEmail = pTeam->GetCoachEmail();
        r.sPassword = PasswordText(pTeam->iPassword);
        r.bHuman = g_oConfig->GetTeamHuman(pTeam->Id) > 0;
        r.bCamp = g_oOptions->GetMPCampAI(pTeam->Id) != 0;
        r.bSeason = g_oOptions->GetMPSeasonAI(pTeam->Id) != 0;
        r.bOffseason = g_oOptions->GetMPOffseasonAI(pTeam->Id) != 0;
        r.bOffPlaybook = pTeam->iUseOffPlaybook > 0;
        r.bDefPlaybook = pTeam->iUseDefPlaybook > 0;
    }
}

// Gives the row for a click, or null for a number outside 1 to kRows or a row without a team. The
// toggles go through it, so a click on an empty row does nothing.
clsCommishModel::Row* clsCommishModel::TeamRowAt(std::int16_t iRow) {
    if (iRow < 1 || iRow > kRows || rows[static_cast<std::size_t>(iRow)].iTeam <= 0)
        return nullptr;
    return &rows[static_cast<std::size_t>(iRow)];
}

// Turns over the one flag that pFlag points to. The five toggles for stages and playbooks share
// it, so the rule that a computer team's boxes do not react is kept in one place.
void clsCommishModel::Flip(std::int16_t iRow, bool Row::*pFlag) {
    if (Row* r = TeamRowAt(iRow); r && r->bHuman)
        r->*pFlag = !(r->*pFlag);
}

void clsCommishModel::ToggleHuman(std::int16_t iRow) {
    Row* r = TeamRowAt(iRow);
    if (!r)
        return;
    r->bHuman = !r->bHuman;
    // SaveConference refuses a human row whose password is not four digits, so a team without one
    // gets a number from 1000 to 9999 here. An existing password is kept, and turning the row back
    // to computer leaves the password and the other boxes as they are.
    if (r->bHuman && r->sPassword == "0")
        r->sPassword = std::to_string(modRandom::RandomInteger(1000, 9999));
}

void clsCommishModel::ToggleCamp(std::int16_t iRow) { Flip(iRow, &Row::bCamp); }
void clsCommishModel::ToggleSeason(std::int16_t iRow) { Flip(iRow, &Row::bSeason); }
void clsCommishModel::ToggleOffseason(std::int16_t iRow) { Flip(iRow, &Row::bOffseason); }
void clsCommishModel::ToggleOffPlaybook(std::int16_t iRow) { Flip(iRow, &Row::bOffPlaybook); }
void clsCommishModel::ToggleDefPlaybook(std::int16_t iRow) { Flip(iRow, &Row::bDefPlaybook); }

// Works in three passes over the rows: passwords, typed texts, then the writing after the user's
// Yes. Since both checks cover the whole conference first, a refusal at the last row still leaves
// the first team unchanged.
bool clsCommishModel::SaveConference() {
    using namespace modGlobals;
    for (std::int16_t i = 1; i <= kRows; ++i) {
        const Row& r = rows[static_cast<std::size_t>(i)];
        std::int32_t lPassword = 0;
        // Only human rows are held to four digits; a computer row may still show "0".
        if (r.iTeam > 0 && r.bHuman && !ReadPassword(TrimText(r.sPassword), lPassword)) {
            platform::Host().ShowMessage(r.sTeam +
                                         "'s password needs to be a 4-digit numeric value. Please change and save again.");
            return false;
        }
    }
    // A name or an e-mail typed here goes into the team's record of the save
    // file, which keeps Windows-1252 only: one it cannot hold is refused
    // before anything is asked or changed. What a row shows as the league
    // holds it is not typed, and passes.
    for (std::int16_t i = 1; i <= kRows; ++i) {
        const Row& r = rows[static_cast<std::size_t>(i)];
        const auto pTeam = r.iTeam > 0 ? g_oTeams->ItemById(r.iTeam) : nullptr;
        if (!pTeam)
            continue;
        const auto pCoach = g_oCoaches->ItemById(pTeam->HeadCoach);
        const std::string sCoach = r.sTeam + "'s coach";
        // Pairs each box with the value the league holds now, so that the loop below checks just
        // the boxes that differ. A missing coach counts as blank names, so any name typed for him
        // is checked.
        const struct {
            const std::string& sTyped;
            std::string sHeld, sBox;
            const char* sChoose;
        } boxes[] = {{r.sFirstName, pCoach ? pCoach->GetFirstName() : std::string(), "first name of " + sCoach, "a name"},
                     {r.sLastName, pCoach ? pCoach->GetLastName() : std::string(), "last name of " + sCoach, "a name"},
                     {r.sEmail, pTeam->GetCoachEmail(), "e-mail of " + sCoach, "an address"}};
        for (const auto& b : boxes)
            if (b.sTyped != b.sHeld)
                if (const std::string sRefusal = modGameFlows::CheckTypedText(b.sBox, b.sTyped, b.sChoose);
                    !sRefusal.empty()) {
                    platform::Host().ShowMessage(sRefusal);
                    return false;
                }
    }
    if (platform::Host().AskYesNo("Are you sure you want to save your changes for this conference?") != 1)
        return false;
    // Team by team, with new names written to the database on the way: an
    // error between them leaves a league no save may keep.
    const modGlobals::LeagueChangeScope change;
    const std::string sStage = g_oConfig->GetStage();
    for (std::int16_t i = 1; i <= kRows; ++i) {
        const Row& r = rows[static_cast<std::size_t>(i)];
        const auto pTeam = r.iTeam > 0 ? g_oTeams->ItemById(r.iTeam) : nullptr;
        if (!pTeam)
            continue;
        // The names are kept as typed, like the e-mail.
        const std::string& sFirst = r.sFirstName;
        const std::string& sLast = r.sLastName;
        pTeam->SetCoachName(sFirst + " " + sLast);
        pTeam->SetCoachEmail(r.sEmail);
        // A computer row's password is not checked: a number of up to four
        // digits is kept, anything else leaves the team's password as it was.
        const std::string sPassword = TrimText(r.sPassword);
        // Four digits at most keep the number at 9999 or below, which fits the 16-bit field. Human
        // rows have already passed the stricter check, so theirs is always stored.
        if (!sPassword.empty() && sPassword.size() <= 4 &&
            std::all_of(sPassword.begin(), sPassword.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
            pTeam->iPassword = static_cast<std::int16_t>(std::stoi(sPassword));
        // Clears all nine switches first. A computer team, or a human team whose current stage the
        // computer runs, needs no further call and ends with none set.
        SetTasks(pTeam->Id, 0);
        const auto pCoach = g_oCoaches->ItemById(pTeam->HeadCoach);
        // A blank box keeps the coach's stored name. Otherwise the name is looked up, or added, to
        // get the id that the coach's record holds.
        if (pCoach && !sFirst.empty())
            pCoach->lFirstName = modLeagueSetup::FindOrAddName(true, sFirst);
        if (pCoach && !sLast.empty())
            pCoach->lLastName = modLeagueSetup::FindOrAddName(false, sLast);
        if (r.bHuman) {
            g_oConfig->SetTeamHuman(1, pTeam->Id);
            g_oOptions->SetMPCampAI(r.bCamp ? 1 : 0, pTeam->Id);
            g_oOptions->SetMPSeasonAI(r.bSeason ? 1 : 0, pTeam->Id);
            g_oOptions->SetMPOffseasonAI(r.bOffseason ? 1 : 0, pTeam->Id);
            pTeam->iUseOffPlaybook = r.bOffPlaybook ? 1 : 0;
            pTeam->iUseDefPlaybook = r.bDefPlaybook ? 1 : 0;
            // The coach runs this stage's tasks himself unless the computer runs his team now.
            if (sStage == "Training Camp") {
                // Only the box of the current stage decides. In the season, with its box off, the
                // academics, gameplan and roster switches become 1 and the other six stay 0,
                // whatever the camp and offseason boxes say. A stage that is neither "Training
                // Camp" nor "Season" counts as offseason.
                if (!r.bCamp)
                    SetTasks(pTeam->Id, kCampTasks);
            } else if (sStage == "Season") {
                if (!r.bSeason)
                    SetTasks(pTeam->Id, kSeasonTasks);
            } else if (!r.bOffseason) {
                SetTasks(pTeam->Id, kOffseasonTasks);
            }
        } else {
            // The row may still show ticks from when it was human, since ToggleHuman leaves them.
            // They are not read here: the team's stage and playbook settings all go to 0.
            g_oConfig->SetTeamHuman(0, pTeam->Id);
            g_oOptions->SetMPCampAI(0, pTeam->Id);
            g_oOptions->SetMPSeasonAI(0, pTeam->Id);
            g_oOptions->SetMPOffseasonAI(0, pTeam->Id);
            pTeam->iUseOffPlaybook = 0;
            pTeam->iUseDefPlaybook = 0;
        }
    }
    // Names just added join the name lists in memory.
    modNavigation::LoadNameFiles();
    platform::Host().ShowMessage("Changes saved.");
    return true;
}

// Saves the league password, the user's team and, if chosen, the deletion of all e-mails. Nothing
// changes before the password has passed and the user has said Yes. The conference rows are not
// part of it; SaveConference writes those.
bool clsCommishModel::SaveLeague() {
    std::int32_t lPassword = 0;
    if (!ReadPassword(TrimText(sLeaguePassword), lPassword)) {
        platform::Host().ShowMessage("The league password needs to be a 4-digit numeric value. Please change and save again.");
        return false;
    }
    const std::string sQuestion = m_bDeleteEmails ? "Are you sure you want to save your league settings and delete all "
                                                    "emails? (this action cannot be reversed)"
                                                  : "Are you sure you want to save your league settings?";
    if (platform::Host().AskYesNo(sQuestion) != 1)
        return false;
    const modGlobals::LeagueChangeScope change;
    modGlobals::g_oConfig->iMultiplayer = lPassword;
    // The position counts from 1 and the list from 0, hence the minus 1. With an empty list the
    // position is 0 and the selected team stays as it was.
    if (m_iUserTeamPos >= 1 && m_iUserTeamPos <= static_cast<std::int16_t>(m_teams.size()))
        modGlobals::g_oConfig->iTeamSelected = m_teams[static_cast<std::size_t>(m_iUserTeamPos - 1)].iTeam;
    if (m_bDeleteEmails)
        modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE Id > 0");
    return true;
}

// Imports the file of each human team in turn. One that fails is reported and the loop goes on, so
// the closing message appears even after failures. A league whose password is 0 returns at once,
// without a message.
void clsCommishModel::ImportFiles() {
    using namespace modGlobals;
    if (g_oConfig->iMultiplayer == 0)
        return;
    for (const auto& pTeam : *g_oTeams) {
        if (g_oConfig->GetTeamHuman(pTeam->Id) <= 0)
            continue;
        // One message a file: a refused file's reason follows the import's own words.
        std::string sWhy;
        // A result of 1 or more is silent. The others show a message, with sWhy added when the
        // import filled it in.
        const std::int16_t iResult = modMultiplayer::ImportCoachFile(pTeam->Id, &sWhy);
        // The league's own files found damaged are no fault of the coach's file.
        if (iResult == modMultiplayer::kLeagueFilesDamaged)
            platform::Host().ShowMessage(pTeam->GetTeamName() + "'s file was not imported: " + sWhy);
        else if (iResult < 1)
            platform::Host().ShowMessage(pTeam->GetTeamName() + ImportFailure(iResult) +
                                         (sWhy.empty() ? std::string() : "\n(" + sWhy + ")"));
    }
    // Comes after the whole import loop, because the count below reads every team's decisions and
    // an imported file may have changed them. It runs in these weeks whether or not the imports
    // succeeded.
    if (g_oConfig->iWeek >= kFirstRecountWeek && g_oConfig->iWeek <= kLastRecountWeek) {
        // Every open recruit's offers, counted again from all teams' decisions.
        auto& recruits = *g_oRecruits;
        platform::ProgressScope progress(recruits.Count(), "Updating recruiting");
        modGlobalFunctions::YieldIfInputPending();
        for (const auto& pRecruit : recruits) {
            if (pRecruit->iIneligible < 1000 && pRecruit->iIneligible != 1 && pRecruit->iCommitted == 0) {
                // Set to 0 first so that the recount replaces the old number instead of adding to
                // it. If three teams hold a decision on this recruit with iOffer above 0, the
                // result is 3, whatever stood here before. Recruits left out by the condition
                // above keep their number.
                pRecruit->iOffers = 0;
                const std::string sKey = std::to_string(pRecruit->Id);
                for (const auto& pTeam : *g_oTeams) {
                    // A team's decisions are looked up by the recruit's id as text. A team with no
                    // decision on him, or one without an offer, adds nothing.
                    if (const auto pDecision = pTeam->Item(sKey); pDecision && pDecision->iOffer > 0)
                        ++pRecruit->iOffers;
                    modGlobalFunctions::YieldIfInputPending();
                }
            }
            // Outside the condition, so that skipped recruits move the progress on too; its total
            // was set from the count of all recruits.
            modGlobalFunctions::YieldIfInputPending();
            modGlobalFunctions::ProgressTick(0);
        }
    }
    platform::Host().ShowMessage("Files Imported");
}
