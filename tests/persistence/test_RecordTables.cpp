// Every record of the save and coach files held against its byte table
// (data/record_tables.txt): each field written with a value of its own must
// stand at the table's offset in the table's width, so two fields of one type
// swapped in a layout, or two blocks swapped in a writer, fail here even though
// the file still reads back as it was written.
#include "core/modGlobals.h"
#include "persistence/LeagueFixture.h"
#include "persistence/RecordTables.h"
#include "persistence/modBinary.h"
#include "persistence/modMultiplayer.h"
#include "persistence/modRecAD.h"
#include "persistence/modRecCoach.h"
#include "persistence/modRecConfig.h"
#include "persistence/modRecDefFormation.h"
#include "persistence/modRecDepthChart.h"
#include "persistence/modRecGameplan.h"
#include "persistence/modRecOffFormation.h"
#include "persistence/modRecOptions.h"
#include "persistence/modRecPlayTracker.h"
#include "persistence/modRecPlaybook.h"
#include "persistence/modRecPlayer.h"
#include "persistence/modRecPlayerSettings.h"
#include "persistence/modRecRankIndex.h"
#include "persistence/modRecRanking.h"
#include "persistence/modRecRecordBook.h"
#include "persistence/modRecRecruit.h"
#include "persistence/modRecRecruitDecision.h"
#include "persistence/modRecRecruitPoolHead.h"
#include "persistence/modRecRecruitService.h"
#include "persistence/modRecScheduleBids.h"
#include "persistence/modRecScheduleGame.h"
#include "persistence/modRecStanding.h"
#include "persistence/modRecTeam.h"
#include "persistence/modRecTeamSettings.h"
#include "persistence/modRecTeamStats.h"
#include "playbook/modSituation.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace persistence_test;
using modRecDepthChart::Variant;

namespace {

// ---------------------------------------------------------------- the ways in

using Config = clsConfig;
// The RT_DERIVED fields have no setter: each expected value is read from the live lists in
// modGlobals when the field is checked, so those lists must stand before this list is used. The
// game plan counts use the entry number as the array index directly, which agrees with FileWalk,
// where team t's count is read 2 * t bytes into the field.
std::vector<Bound<Config>> ConfigFields() {
    using namespace modGlobals;
    return {RT_MEMBER(Config, iCareerStart),
            RT_ENTRIES(Config, "Skin", o.GetSkin(), o.SetSkin(v.s)),
            RT_MEMBER(Config, lNextId),
            RT_MEMBER(Config, lNextStaffId),
            RT_MEMBER(Config, lNextGameNo),
            RT_DERIVED(Config, "iTeams", g_oTeams->Count()),
            RT_DERIVED(Config, "iCoaches", g_oCoaches->Count()),
            RT_DERIVED(Config, "iPlayers", g_oPlayers->Count()),
            RT_DERIVED(Config, "iRecruitPool", g_oRecruits->Count()),
            RT_DERIVED(Config, "iRecruitService", g_oRecruitServices->Count()),
            RT_MEMBER(Config, iOffPlayBooks),
            RT_MEMBER(Config, iDefPlayBooks),
            RT_DERIVED(Config, "OffGameplans", g_aoOffGameplans[i].Count()),
            RT_DERIVED(Config, "DefGameplans", g_aoDefGameplans[i].Count()),
            RT_DERIVED(Config, "iOffPlays", g_oOffPlays->Count()),
            RT_DERIVED(Config, "iDefPlays", g_oDefPlays->Count()),
            RT_DERIVED(Config, "iOffForms", g_oOffForms->Count()),
            RT_DERIVED(Config, "iDefForms", g_oDefForms->Count()),
            RT_MEMBER(Config, iPostseason),
            RT_MEMBER(Config, iDeclare),
            RT_MEMBER(Config, iSeason),
            RT_MEMBER(Config, iPrestigeChange),
            RT_MEMBER(Config, iConfMovement),
            RT_MEMBER(Config, iYear),
            RT_MEMBER(Config, iYearStart),
            RT_MEMBER(Config, iWeek),
            RT_ENTRIES(Config, "WeekDay", o.GetWeekDay(), o.SetWeekDay(v.s)),
            RT_ENTRIES(Config, "Stage", o.GetStage(), o.SetStage(v.s)),
            RT_MEMBER(Config, iTeamSelected),
            RT_ENTRIES(Config, "TeamHuman", o.GetTeamHuman(Entry(i)), o.SetTeamHuman(v.I16(), Entry(i))),
            RT_MEMBER(Config, iMultiplayer),
            RT_MEMBER(Config, iInjury),
            RT_MEMBER(Config, lCoachId),
            RT_MEMBER(Config, iOverallType),
            RT_MEMBER(Config, iVersion),
            RT_MEMBER(Config, iRatingType),
            RT_MEMBER(Config, iAutosave)};
}

// These setters take the value first and the entry second, the reverse of the team, schedule and
// ranking setters bound below. Both arguments are numbers, so a swapped pair could compile and
// write to the wrong entry.
#define RT_SWITCHES(NAME) RT_ENTRIES(clsOptions, #NAME, o.Get##NAME(Entry(i)), o.Set##NAME(v.I16(), Entry(i)))
std::vector<Bound<clsOptions>> OptionsFields() {
    return {RT_MEMBER(clsOptions, iAcademics),      RT_MEMBER(clsOptions, iAllSound),
            RT_MEMBER(clsOptions, iFireOK),         RT_MEMBER(clsOptions, iPlayoffStats),
            RT_SWITCHES(HumanBudgetAI),             RT_SWITCHES(HumanSchedulingAI),
            RT_SWITCHES(HumanRosterAI),             RT_SWITCHES(HumanGameplanAI),
            RT_SWITCHES(HumanStaffAI),              RT_SWITCHES(HumanTransferAI),
            RT_SWITCHES(HumanRecruitAI),            RT_SWITCHES(HumanTrainAI),
            RT_SWITCHES(HumanAcademicsAI),          RT_SWITCHES(MPCampAI),
            RT_SWITCHES(MPSeasonAI),                RT_SWITCHES(MPOffseasonAI)};
}
#undef RT_SWITCHES

std::vector<Bound<clsAD>> ADFields() {
    return {RT_MEMBER(clsAD, Id),           RT_MEMBER(clsAD, iFinance),   RT_MEMBER(clsAD, iCompliance),
            RT_MEMBER(clsAD, iAcademics),   RT_MEMBER(clsAD, iCurPrestige), RT_MEMBER(clsAD, lFirstName),
            RT_MEMBER(clsAD, lLastName)};
}

using Service = clsRecruitService;
// The name goes through its getter and setter as text, while the other fields are bound straight
// to members.
std::vector<Bound<Service>> ServiceFields() {
    return {RT_ENTRIES(Service, "Name", o.GetName(), o.SetName(v.s)), RT_MEMBER(Service, Id), RT_MEMBER(Service, iRank),
            RT_MEMBER(Service, dCost), RT_MEMBER(Service, iRegion)};
}

std::vector<Bound<clsCoach>> CoachFields() {
    using C = clsCoach;
    return {RT_MEMBER(C, Id),          RT_MEMBER(C, Team),        RT_MEMBER(C, iBirthYear),  RT_MEMBER(C, iJob),
            RT_MEMBER(C, iExperience), RT_MEMBER(C, iCollege),    RT_MEMBER(C, lFirstName),  RT_MEMBER(C, lLastName),
            RT_MEMBER(C, dPrestige),   RT_MEMBER(C, Salary),      RT_MEMBER(C, SalaryReq),   RT_MEMBER(C, ScoutQB),
            RT_MEMBER(C, ScoutRB),     RT_MEMBER(C, ScoutWR),     RT_MEMBER(C, ScoutOL),     RT_MEMBER(C, ScoutDL),
            RT_MEMBER(C, ScoutLB),     RT_MEMBER(C, ScoutDB),     RT_MEMBER(C, ScoutST),     RT_MEMBER(C, DevQB),
            RT_MEMBER(C, DevRB),       RT_MEMBER(C, DevWR),       RT_MEMBER(C, DevOL),       RT_MEMBER(C, DevDL),
            RT_MEMBER(C, DevLB),       RT_MEMBER(C, DevDB),       RT_MEMBER(C, DevST),       RT_MEMBER(C, OffGameplan),
            RT_MEMBER(C, DefGameplan), RT_MEMBER(C, STGameplan),  RT_MEMBER(C, Motivation),  RT_MEMBER(C, PrefOffense),
            RT_MEMBER(C, PrefDefense), RT_MEMBER(C, iOffPlayBook), RT_MEMBER(C, iDefPlayBook), RT_MEMBER(C, iTopTeam),
            RT_MEMBER(C, iBids)};
}

using FullBook = ClsOffFullPlaybook;
// This covers just the head of a full playbook. In the files the head is followed by a run of
// playbooks, each with its own entries, and FileWalk::FullPlaybook steps over those.
std::vector<Bound<FullBook>> FullPlaybookFields() {
    return {RT_MEMBER(FullBook, Id), RT_MEMBER(FullBook, iTeam), RT_MEMBER(FullBook, lCoach),
            RT_ENTRIES(FullBook, "Name", o.GetName(), o.SetName(v.s))};
}

using Book = clsPlaybookBase;
// The list is typed on the base class, so it serves a derived book through a base reference. Count
// comes from the entries the book holds, so they have to be added before the record is checked.
// The PlayOrder setter takes the value first, then the entry.
std::vector<Bound<Book>> PlaybookFields() {
    return {RT_MEMBER(Book, Id), RT_MEMBER(Book, iType),
            RT_ENTRIES(Book, "PlayOrder", o.GetPlayOrder(Entry(i)), o.SetPlayOrder(v.I16(), Entry(i))),
            RT_DERIVED(Book, "Count", o.Count())};
}

std::vector<Bound<clsPlayBookEntry>> EntryFields() {
    return {RT_MEMBER(clsPlayBookEntry, Id), RT_MEMBER(clsPlayBookEntry, iPercent)};
}

std::vector<Bound<clsOffFormation>> OffFormationFields() {
    using F = clsOffFormation;
    return {RT_MEMBER(F, Id), RT_ENTRIES(F, "Name", o.GetName(), o.SetName(v.s)), RT_MEMBER(F, NumRB),
            RT_MEMBER(F, NumFB), RT_MEMBER(F, NumWR), RT_MEMBER(F, NumTE), RT_MEMBER(F, NumWB)};
}

// The group totals NumS, NumDL, NumLB and NumDB are bound as members like the single positions.
// They are not worked out as sums, so the test values need not add up the way a real formation's
// would.
std::vector<Bound<clsDefFormation>> DefFormationFields() {
    using F = clsDefFormation;
    return {RT_MEMBER(F, Id),    RT_ENTRIES(F, "Name", o.GetName(), o.SetName(v.s)),
            RT_MEMBER(F, NumDE), RT_MEMBER(F, NumDT), RT_MEMBER(F, NumOLB), RT_MEMBER(F, NumILB), RT_MEMBER(F, NumCB),
            RT_MEMBER(F, NumFS), RT_MEMBER(F, NumSS), RT_MEMBER(F, NumS),   RT_MEMBER(F, NumDL),  RT_MEMBER(F, NumLB),
            RT_MEMBER(F, NumDB)};
}

std::vector<Bound<clsRanking>> RankingFields() {
    using R = clsRanking;
    return {RT_MEMBER(R, TeamId),         RT_MEMBER(R, MediaPollRank),   RT_MEMBER(R, MediaPollValue),
            RT_MEMBER(R, MediaPollVotes), RT_MEMBER(R, PrevMediaRank),   RT_MEMBER(R, CoachPollRank),
            RT_MEMBER(R, CoachPollValue), RT_MEMBER(R, CoachPollVotes),  RT_MEMBER(R, PrevCoachRank),
            RT_MEMBER(R, ConfRank),       RT_MEMBER(R, CPValue),         RT_MEMBER(R, CPCSRank),
            RT_MEMBER(R, RPIValue),       RT_MEMBER(R, RPIRank),         RT_MEMBER(R, DMCSValue),
            RT_MEMBER(R, DMCSRank),       RT_MEMBER(R, PrevDMCSRank),    RT_MEMBER(R, SchedStr),
            RT_MEMBER(R, SchedRank),      RT_MEMBER(R, WinPercent),      RT_MEMBER(R, OppWinPer),
            RT_MEMBER(R, OppOppWinPer),   RT_MEMBER(R, Offset),          RT_MEMBER(R, TalentRank),
            RT_MEMBER(R, TalentPoints),   RT_MEMBER(R, PresTalentRank),  RT_MEMBER(R, PresTalentPoints),
            RT_MEMBER(R, RecruitClassPts), RT_MEMBER(R, RecruitRank),    RT_MEMBER(R, OffenseYards),
            RT_MEMBER(R, OffenseRank),    RT_MEMBER(R, DefenseYards),    RT_MEMBER(R, DefenseRank),
            RT_MEMBER(R, MarginVict),     RT_MEMBER(R, Games)};
}

// HomeScore and AwayScore take the entry first and the value second. lPOG and POG are two separate
// fields: the first is a plain member, the second a text reached through its getter and setter, as
// the three leader texts are.
std::vector<Bound<clsSchedule>> GameFields() {
    using G = clsSchedule;
    return {RT_MEMBER(G, GameId),        RT_MEMBER(G, HomeId),       RT_MEMBER(G, AwayId),
            RT_MEMBER(G, iDay),          RT_MEMBER(G, dTime),        RT_MEMBER(G, dSpread),
            RT_MEMBER(G, iSpreadSet),    RT_MEMBER(G, iConference),  RT_MEMBER(G, lAttendance),
            RT_ENTRIES(G, "HomeScore", o.GetHomeScore(Entry(i)), o.SetHomeScore(Entry(i), v.I16())),
            RT_ENTRIES(G, "AwayScore", o.GetAwayScore(Entry(i)), o.SetAwayScore(Entry(i), v.I16())),
            RT_MEMBER(G, HomeWins),      RT_MEMBER(G, HomeLosses),   RT_MEMBER(G, HomeTies),
            RT_MEMBER(G, AwayWins),      RT_MEMBER(G, AwayLosses),   RT_MEMBER(G, AwayTies),
            RT_MEMBER(G, iHomePassing),  RT_MEMBER(G, lHomePassP),   RT_MEMBER(G, iHomeRushing),
            RT_MEMBER(G, lHomeRushP),    RT_MEMBER(G, iHomeReceiving), RT_MEMBER(G, lHomeRecP),
            RT_MEMBER(G, iAwayPassing),  RT_MEMBER(G, lAwayPassP),   RT_MEMBER(G, iAwayRushing),
            RT_MEMBER(G, lAwayRushP),    RT_MEMBER(G, iAwayReceiving), RT_MEMBER(G, lAwayRecP),
            RT_MEMBER(G, iBowlId),       RT_MEMBER(G, lPOG),
            RT_ENTRIES(G, "PassLeader", o.GetPassLeader(), o.SetPassLeader(v.s)),
            RT_ENTRIES(G, "RushLeader", o.GetRushLeader(), o.SetRushLeader(v.s)),
            RT_ENTRIES(G, "RecLeader", o.GetRecLeader(), o.SetRecLeader(v.s)),
            RT_ENTRIES(G, "POG", o.GetPOG(), o.SetPOG(v.s))};
}

// Here the entry comes first and the value second, the reverse of the option switches.
#define RT_PLACES(NAME) RT_ENTRIES(clsRankingList, #NAME, o.Get##NAME(Entry(i)), o.Set##NAME(Entry(i), v.I16()))
// Each ranking is an array with a leading entry before place 1: the save file test finds the team
// in first place of CoachPoll two bytes into the field, not at its start.
std::vector<Bound<clsRankingList>> RankIndexFields() {
    return {RT_PLACES(CoachPoll),     RT_PLACES(MediaPoll),  RT_PLACES(DMCSPoll),    RT_PLACES(ComputerPoll),
            RT_PLACES(PresTalentRank), RT_PLACES(TalentRank), RT_PLACES(RecruitRank), RT_PLACES(RPIRank),
            RT_PLACES(ScheduleRank)};
}
#undef RT_PLACES

using Slot = modRecRecordBook::BookSlot;
// The object under test is a pair of a book and a slot number, so every access goes through the
// book to that one slot. The value expression is a parameter because the categories differ in
// type: Value is a double, FName, LName and Opp are 32-bit, and Team, Year and Home are 16-bit.
#define RT_CATEGORY(NAME, VALUE)                                                                                 \
    RT_ENTRIES(Slot, #NAME, o.pBook->Records(o.iSlot).BinaryGet##NAME(Entry(i)),                                \
               o.pBook->Records(o.iSlot).BinarySet##NAME(Entry(i), VALUE))
// TeamId belongs to the book and not to the slot, so it is set with an assignment in place of a
// setter call. Setting it through one slot changes it for the whole book.
std::vector<Bound<Slot>> RecordSlotFields() {
    return {RT_ENTRIES(Slot, "TeamId", o.pBook->TeamId, o.pBook->TeamId = v.I16()),
            RT_CATEGORY(FName, v.I32()), RT_CATEGORY(LName, v.I32()), RT_CATEGORY(Value, v.d),
            RT_CATEGORY(Team, v.I16()),  RT_CATEGORY(Year, v.I16()),  RT_CATEGORY(Opp, v.I32()),
            RT_CATEGORY(Home, v.I16())};
}
#undef RT_CATEGORY

// The team's own fields, shared by the save file's team record and, most of
// them, by the coach file's team settings.
#define RT_TEAM_ARRAY(NAME, VALUE) RT_ENTRIES(clsTeam, #NAME, o.Get##NAME(Entry(i)), o.Set##NAME(Entry(i), VALUE))
// The depth charts, roster, standing and team statistics are left out because they are blocks with
// lists of their own. DecisionCount is derived from the decisions the team holds, so they must be
// added before the fields are checked; FilledTeam adds two and the count is then 2.
std::vector<Bound<clsTeam>> TeamFields() {
    using T = clsTeam;
    return {RT_MEMBER(T, Id),
            RT_ENTRIES(T, "CoachName", o.GetCoachName(), o.SetCoachName(v.s)),
            RT_ENTRIES(T, "CoachEmail", o.GetCoachEmail(), o.SetCoachEmail(v.s)),
            RT_MEMBER(T, iPassword),        RT_MEMBER(T, AthleticDir),   RT_MEMBER(T, iStrikes),
            RT_MEMBER(T, dPrestige),        RT_MEMBER(T, dAlumniPrestige), RT_MEMBER(T, dAcademics),
            RT_MEMBER(T, iRival),           RT_MEMBER(T, HeadCoach),     RT_MEMBER(T, OffCoord),
            RT_MEMBER(T, DefCoord),         RT_MEMBER(T, STCoach),       RT_MEMBER(T, Trainer),
            RT_MEMBER(T, StrCoach),         RT_MEMBER(T, Tutors),
            RT_TEAM_ARRAY(ScoutRecruitSalary, v.I32()), RT_TEAM_ARRAY(ScoutRegionSalary, v.I32()),
            RT_TEAM_ARRAY(ScoutCollegeSalary, v.I32()),
            RT_MEMBER(T, ScoutAdvanced),    RT_MEMBER(T, ScoutService),
            RT_TEAM_ARRAY(ServBonus, v.I32()),
            RT_MEMBER(T, iOffense),         RT_MEMBER(T, iDefense),      RT_MEMBER(T, SwitchOff),
            RT_MEMBER(T, SwitchDef),        RT_MEMBER(T, iOffGameplan),  RT_MEMBER(T, iDefGameplan),
            RT_MEMBER(T, iUseOffPlaybook),  RT_MEMBER(T, iUseDefPlaybook), RT_MEMBER(T, iUsePlaybook),
            RT_MEMBER(T, dMorale),          RT_MEMBER(T, dHealth),
            RT_TEAM_ARRAY(TeamNeeds, v.I16()), RT_TEAM_ARRAY(TeamTop, v.d), RT_TEAM_ARRAY(TeamMin, v.d),
            RT_TEAM_ARRAY(Game, v.I32()),   RT_TEAM_ARRAY(UniformNumber, v.I32()),
            RT_MEMBER(T, iRecruitClass),    RT_MEMBER(T, iFanInterest),  RT_MEMBER(T, iSeasonHours),
            RT_MEMBER(T, lCapacity),        RT_MEMBER(T, lAttendance),   RT_MEMBER(T, iHomeGames),
            RT_MEMBER(T, RecBudget),        RT_MEMBER(T, CurRecBudget),  RT_MEMBER(T, StaffBudget),
            RT_MEMBER(T, RecPerOffer),
            RT_TEAM_ARRAY(RBRun, v.I16()),  RT_TEAM_ARRAY(FBRun, v.I16()), RT_TEAM_ARRAY(QBKeeper, v.I16()),
            RT_TEAM_ARRAY(WREnd, v.I16()),  RT_TEAM_ARRAY(ShortPrimary, v.I16()),
            RT_TEAM_ARRAY(MedPrimary, v.I16()), RT_TEAM_ARRAY(LongPrimary, v.I16()),
            RT_TEAM_ARRAY(InsideRun, v.I16()), RT_TEAM_ARRAY(OutsideRun, v.I16()),
            RT_TEAM_ARRAY(ShortPass, v.I16()), RT_TEAM_ARRAY(MedPass, v.I16()), RT_TEAM_ARRAY(LongPass, v.I16()),
            RT_MEMBER(T, iFourthDown),      RT_MEMBER(T, iMaxFG),
            RT_TEAM_ARRAY(Blitz1, v.I16()), RT_TEAM_ARRAY(Blitz2, v.I16()), RT_TEAM_ARRAY(BlitzMore, v.I16()),
            RT_TEAM_ARRAY(ZoneBlitz, v.I16()), RT_TEAM_ARRAY(Man, v.I16()), RT_TEAM_ARRAY(Zone, v.I16()),
            RT_TEAM_ARRAY(BlitzPos, v.I16()),
            RT_TEAM_ARRAY(DefRun, v.I16()), RT_TEAM_ARRAY(DefNorm, v.I16()), RT_TEAM_ARRAY(DefPass, v.I16()),
            RT_DERIVED(T, "DecisionCount", o.Count())};
}
#undef RT_TEAM_ARRAY

std::vector<Bound<clsTeamStanding>> StandingFields() {
    using S = clsTeamStanding;
    return {RT_MEMBER(S, TotalWins),    RT_MEMBER(S, TotalLosses),      RT_MEMBER(S, HomeWins),
            RT_MEMBER(S, HomeLosses),   RT_MEMBER(S, RoadWins),         RT_MEMBER(S, RoadLosses),
            RT_MEMBER(S, ConfWins),     RT_MEMBER(S, ConfLosses),       RT_MEMBER(S, PostseasonWins),
            RT_MEMBER(S, PostseasonLosses), RT_MEMBER(S, iConfChamp),   RT_MEMBER(S, iNatChamp),
            RT_MEMBER(S, Streak),       RT_MEMBER(S, PtsFor),           RT_MEMBER(S, PtsAllowed),
            RT_MEMBER(S, ConfPtsFor),   RT_MEMBER(S, ConfPtsAllowed),   RT_MEMBER(S, GameIndex),
            RT_ENTRIES(S, "LastFour", o.GetLastFour(Entry(i)), o.SetLastFour(Entry(i), v.I16()))};
}

// This is one decision by itself. In the save file the decisions do not sit inside the team record
// but follow it, as many as its DecisionCount says.
std::vector<Bound<clsRecruitDecision>> DecisionFields() {
    using D = clsRecruitDecision;
    return {RT_MEMBER(D, lId),    RT_MEMBER(D, dPoints), RT_MEMBER(D, dCurrPoints), RT_MEMBER(D, iVisit),
            RT_MEMBER(D, iOffer), RT_MEMBER(D, iPitch),  RT_MEMBER(D, iScout)};
}

// Depth chart slots hold 32-bit values. LockPos is 16-bit and so can't use this macro; it is bound
// by hand in each of the three lists that need it.
#define RT_SLOT(D, NAME) RT_ENTRIES(D, #NAME, o.Get##NAME(Entry(i)), o.Set##NAME(Entry(i), v.I32()))
std::vector<Bound<clsOffDepth>> OffDepthFields() {
    using D = clsOffDepth;
    return {RT_SLOT(D, QB),     RT_SLOT(D, RB),      RT_SLOT(D, ThirdRB), RT_SLOT(D, ShortQB), RT_SLOT(D, ShortRB),
            RT_SLOT(D, FB),     RT_SLOT(D, PassFB),  RT_SLOT(D, SE),      RT_SLOT(D, FL),      RT_SLOT(D, ThirdWR),
            RT_SLOT(D, TE),     RT_SLOT(D, PassTE),  RT_SLOT(D, LT),      RT_SLOT(D, RT),      RT_SLOT(D, LG),
            RT_SLOT(D, RG),     RT_SLOT(D, C),       RT_SLOT(D, Wingback),
            RT_ENTRIES(D, "LockPos", o.GetLockPos(Entry(i)), o.SetLockPos(Entry(i), v.I16())),
            RT_MEMBER(D, PlayQB),     RT_MEMBER(D, PlayShortQB), RT_MEMBER(D, PlayRB),     RT_MEMBER(D, PlayShortRB),
            RT_MEMBER(D, PlayThirdRB), RT_MEMBER(D, PlayFB),     RT_MEMBER(D, PlayPassFB), RT_MEMBER(D, PlaySE),
            RT_MEMBER(D, PlayFL),     RT_MEMBER(D, PlayThirdWR), RT_MEMBER(D, PlayTE),     RT_MEMBER(D, PlayPassTE),
            RT_MEMBER(D, PlayLT),     RT_MEMBER(D, PlayLG),      RT_MEMBER(D, PlayC),      RT_MEMBER(D, PlayRG),
            RT_MEMBER(D, PlayRT),     RT_MEMBER(D, PlayWB)};
}

std::vector<Bound<clsDefDepth>> DefDepthFields() {
    using D = clsDefDepth;
    return {RT_SLOT(D, LDE),  RT_SLOT(D, RDE),  RT_SLOT(D, LDT),  RT_SLOT(D, RDT),     RT_SLOT(D, PDE),
            RT_SLOT(D, PDT),  RT_SLOT(D, DLDepth), RT_SLOT(D, SLB), RT_SLOT(D, WLB),   RT_SLOT(D, MLB),
            RT_SLOT(D, RILB), RT_SLOT(D, LBDepth), RT_SLOT(D, PCB), RT_SLOT(D, SCB),   RT_SLOT(D, FS),
            RT_SLOT(D, SS),   RT_SLOT(D, DBDepth),
            RT_ENTRIES(D, "LockPos", o.GetLockPos(Entry(i)), o.SetLockPos(Entry(i), v.I16())),
            RT_MEMBER(D, PlayLDE), RT_MEMBER(D, PlayLDT), RT_MEMBER(D, PlayRDT), RT_MEMBER(D, PlayRDE),
            RT_MEMBER(D, PlaySLB), RT_MEMBER(D, PlayMLB), RT_MEMBER(D, PlayRILB), RT_MEMBER(D, PlayWLB),
            RT_MEMBER(D, PlayPCB), RT_MEMBER(D, PlaySCB), RT_MEMBER(D, PlaySS), RT_MEMBER(D, PlayFS),
            RT_MEMBER(D, PlayPDE), RT_MEMBER(D, PlayPDT), RT_MEMBER(D, PlayDL), RT_MEMBER(D, PlayNLB),
            RT_MEMBER(D, PlayNDB), RT_MEMBER(D, Captain)};
}

std::vector<Bound<clsSTDepth>> STDepthFields() {
    using D = clsSTDepth;
    return {RT_SLOT(D, Coverage), RT_SLOT(D, LS), RT_SLOT(D, P),  RT_SLOT(D, K),      RT_SLOT(D, KO),
            RT_SLOT(D, PR),       RT_SLOT(D, KR), RT_SLOT(D, Holder),
            RT_ENTRIES(D, "LockPos", o.GetLockPos(Entry(i)), o.SetLockPos(Entry(i), v.I16()))};
}
#undef RT_SLOT

// Size and Ids come from the roster's own items. Where Item(i) gives null, the entry is expected
// to hold 0, so a roster of three players must leave the remaining places of the Ids field at
// zero.
std::vector<Bound<clsRosterPlayerList>> RosterFields() {
    using R = clsRosterPlayerList;
    return {RT_MEMBER(R, QB), RT_MEMBER(R, RB), RT_MEMBER(R, FB), RT_MEMBER(R, WR),  RT_MEMBER(R, TE),
            RT_MEMBER(R, OT), RT_MEMBER(R, OG), RT_MEMBER(R, C),  RT_MEMBER(R, DE),  RT_MEMBER(R, DT),
            RT_MEMBER(R, iLB), RT_MEMBER(R, OLB), RT_MEMBER(R, CB), RT_MEMBER(R, SS), RT_MEMBER(R, FS),
            RT_MEMBER(R, p),  RT_MEMBER(R, k),  RT_MEMBER(R, KR), RT_MEMBER(R, PR),  RT_MEMBER(R, LS),
            RT_ENTRIES(R, "Priority", o.GetPriority(Entry(i)), o.SetPriority(Entry(i), v.s)),
            RT_MEMBER(R, PriorityCount), RT_MEMBER(R, Starters),
            RT_DERIVED(R, "Size", o.Count()),
            RT_DERIVED(R, "Ids", o.Item(i) ? o.Item(i)->lId : 0)};
}

#define RT_STAT(NAME) RT_MEMBER(clsTeamStats, NAME)
// One list serves both the team's own statistics and those of its opponents, since the two blocks
// share a layout and a table. Only different values in the two objects can show them swapped.
std::vector<Bound<clsTeamStats>> TeamStatsFields() {
    return {RT_STAT(Games),          RT_STAT(FDRun),            RT_STAT(FDPass),          RT_STAT(FDPen),
            RT_STAT(ThirdDownConv),  RT_STAT(ThirdDownAtt),     RT_STAT(FourthDownConv),  RT_STAT(FourthDownAtt),
            RT_STAT(NetYardsRushing), RT_STAT(TotalRushes),     RT_STAT(NetYardsPassing), RT_STAT(TotalPassCompletions),
            RT_STAT(TotalPassAttempts), RT_STAT(TotalSacked),   RT_STAT(TotalYardsLost),  RT_STAT(TotalHadIntercepted),
            RT_STAT(TotalPunts),     RT_STAT(TotalPuntYardage), RT_STAT(TotalPuntNet),    RT_STAT(TotalPuntReturns),
            RT_STAT(TotalPuntRetYardage), RT_STAT(TotalKickReturns), RT_STAT(TotalKickRetYardage),
            RT_STAT(TotalIntReturns), RT_STAT(TotalIntRetYardage), RT_STAT(TotalPenalties), RT_STAT(TotalPenaltyYards),
            RT_STAT(TotalFumbles),   RT_STAT(TotalFumblesLost), RT_STAT(KRB),             RT_STAT(Pancakes),
            RT_STAT(Drops),          RT_STAT(RushingTds),       RT_STAT(PassingTds),      RT_STAT(KRTDs),
            RT_STAT(PRTDs),          RT_STAT(DefTDs),           RT_STAT(ExtraPointsConv), RT_STAT(ExtraPointsAtt),
            RT_STAT(FGConv),         RT_STAT(FGAtt),            RT_STAT(RedzoneConv),     RT_STAT(RedzoneAtt),
            RT_STAT(TimeofPos)};
}
#undef RT_STAT

// The four rating blocks are not in this list; they have tables of their own and are checked by
// AttrFields and SkillsFields. The indexed setters here take the value first and the entry second,
// unlike those of clsTeam. CurrValue and FutureValue are doubles, while the ratings, scouting and
// record arrays are 16-bit.
std::vector<Bound<clsPlayer>> PlayerFields() {
    using P = clsPlayer;
    return {RT_MEMBER(P, Id),            RT_MEMBER(P, lFirstName),    RT_MEMBER(P, lLastName),
            RT_ENTRIES(P, "Photo", o.GetPhoto(), o.SetPhoto(v.s)),
            RT_MEMBER(P, iYear),         RT_MEMBER(P, dGPA),          RT_MEMBER(P, iMonth),
            RT_MEMBER(P, iDYear),        RT_MEMBER(P, iNumber),       RT_MEMBER(P, RecruitPosRank),
            RT_MEMBER(P, RecruitRank),   RT_MEMBER(P, pos),           RT_MEMBER(P, Height),
            RT_MEMBER(P, Weight),        RT_MEMBER(P, lHS),           RT_MEMBER(P, lJC),
            RT_MEMBER(P, Team),          RT_MEMBER(P, Active),        RT_MEMBER(P, iSuspend),
            RT_MEMBER(P, iRedshirt),     RT_MEMBER(P, iScholarship),  RT_MEMBER(P, iAcadHours),
            RT_MEMBER(P, iLeavePros),    RT_MEMBER(P, Energy),        RT_MEMBER(P, Health),
            RT_MEMBER(P, InjuryReport),  RT_MEMBER(P, TimeInjured),   RT_MEMBER(P, Morale),
            RT_MEMBER(P, MoraleComment), RT_MEMBER(P, Expectation),   RT_MEMBER(P, PlayingTime),
            RT_MEMBER(P, Hometown),      RT_MEMBER(P, PlayWinner),    RT_MEMBER(P, Ego),
            RT_MEMBER(P, iTargetWeight), RT_MEMBER(P, BoomBust),      RT_MEMBER(P, iPlayerType),
            RT_ENTRIES(P, "LastYearRatings", o.GetLastYearRatings(Entry(i)), o.SetLastYearRatings(v.I16(), Entry(i))),
            RT_ENTRIES(P, "ScoutPotential", o.GetScoutPotential(Entry(i)), o.SetScoutPotential(v.I16(), Entry(i))),
            RT_MEMBER(P, iBids),         RT_MEMBER(P, iTopTeam),      RT_MEMBER(P, iTransfer),
            RT_ENTRIES(P, "CurrValue", o.GetCurrValue(Entry(i)), o.SetCurrValue(v.d, Entry(i))),
            RT_ENTRIES(P, "FutureValue", o.GetFutureValue(Entry(i)), o.SetFutureValue(v.d, Entry(i))),
            RT_MEMBER(P, CurrOverall),   RT_MEMBER(P, FutureOverall),
            RT_ENTRIES(P, "RecordValue", o.GetRecordValue(Entry(i)), o.SetRecordValue(v.I16(), Entry(i))),
            RT_ENTRIES(P, "RecordOpp", o.GetRecordOpp(Entry(i)), o.SetRecordOpp(v.I16(), Entry(i))),
            RT_ENTRIES(P, "RecordYear", o.GetRecordYear(Entry(i)), o.SetRecordYear(v.I16(), Entry(i))),
            RT_MEMBER(P, dGameScore),    RT_MEMBER(P, iGames),
            RT_ENTRIES(P, "CardQB", o.GetCardQB(), o.SetCardQB(v.s)),
            RT_ENTRIES(P, "CardRB", o.GetCardRB(), o.SetCardRB(v.s)),
            RT_MEMBER(P, CardFB),        RT_MEMBER(P, CardPR),        RT_MEMBER(P, CardKR),
            RT_MEMBER(P, CardDefRet),    RT_MEMBER(P, CardFG),        RT_MEMBER(P, CardKO),
            RT_MEMBER(P, CardPunt)};
}

// The scouted values of a rating are kept between 1 and 99 by their setters.
template <class T>
Bound<T> Levels(Bound<T> b) {
    // A test value such as 150 would not come back from the setter as it went in, and the
    // comparison would then fail on a correct layout. The bounds keep the values for these fields
    // within what the setters accept. The binding is taken by value, so the changed copy has to be
    // returned.
    b.lLow = 1;
    b.lHigh = 99;
    return b;
}
// This does the same as RT_MEMBER. It sets the plain rating apart from its scouted levels, which
// share the name in the lists below.
#define RT_RATING(T, NAME) RT_MEMBER(T, NAME)
// The rating name and "Levels" are joined into one table name, while the accessors keep the bare
// name: RT_LEVELS(A, Speed) binds "SpeedLevels" to GetSpeed(entry) and SetSpeed(value, entry).
// RT_RATING(A, Speed) is the member Speed itself, so the two need different table names.
#define RT_LEVELS(T, NAME)                                                                                       \
    Levels(RT_ENTRIES(T, #NAME "Levels", o.Get##NAME(Entry(i)), o.Set##NAME(v.I16(), Entry(i))))
// The same list is used for the player's current and potential attributes, which are two objects
// of one class. The plain ratings and their levels are listed in groups, and each levels field
// goes through Levels to get its bounds.
std::vector<Bound<clsPlayerAttr>> AttrFields() {
    using A = clsPlayerAttr;
    return {RT_RATING(A, Aggressiveness), RT_RATING(A, Discipline),   RT_RATING(A, Intelligence),
            RT_RATING(A, WorkEthic),      RT_RATING(A, Instincts),    RT_RATING(A, Maturity),
            RT_RATING(A, CharacterRisk),  RT_RATING(A, Adaptability), RT_RATING(A, Dirtiness),
            RT_RATING(A, Leadership),
            RT_LEVELS(A, Aggressiveness), RT_LEVELS(A, Discipline),   RT_LEVELS(A, Intelligence),
            RT_LEVELS(A, WorkEthic),      RT_LEVELS(A, Instincts),    RT_LEVELS(A, Maturity),
            RT_RATING(A, Strength),       RT_RATING(A, Speed),        RT_RATING(A, Agility),
            RT_RATING(A, Acceleration),   RT_RATING(A, Jumping),      RT_RATING(A, Endurance),
            RT_RATING(A, Durability),     RT_RATING(A, ArmStrength),
            RT_LEVELS(A, Strength),       RT_LEVELS(A, Speed),        RT_LEVELS(A, Agility),
            RT_LEVELS(A, Acceleration),   RT_LEVELS(A, Jumping),      RT_LEVELS(A, Endurance),
            RT_LEVELS(A, Durability),     RT_LEVELS(A, ArmStrength)};
}

// As with the attributes, this list is applied both to the current and to the potential skills.
// Hands stands with its levels ahead of the others, which come in groups of ratings followed by
// groups of levels.
std::vector<Bound<clsPlayerSkills>> SkillsFields() {
    using S = clsPlayerSkills;
    return {RT_RATING(S, Hands),         RT_LEVELS(S, Hands),
            RT_RATING(S, PassAccuracy),  RT_RATING(S, PassTouch),     RT_RATING(S, Running),
            RT_RATING(S, RouteRunning),  RT_RATING(S, RunBlock),      RT_RATING(S, PassBlock),
            RT_LEVELS(S, PassAccuracy),  RT_LEVELS(S, PassTouch),     RT_LEVELS(S, Running),
            RT_LEVELS(S, RouteRunning),  RT_LEVELS(S, RunBlock),      RT_LEVELS(S, PassBlock),
            RT_RATING(S, PassRush),      RT_RATING(S, PointOfAttack), RT_RATING(S, Tackling),
            RT_RATING(S, Coverage),
            RT_LEVELS(S, PassRush),      RT_LEVELS(S, PointOfAttack), RT_LEVELS(S, Tackling),
            RT_LEVELS(S, Coverage),
            RT_RATING(S, LongSnapping),  RT_RATING(S, PuntAccuracy),  RT_RATING(S, PuntLength),
            RT_RATING(S, KickAccuracy),  RT_RATING(S, KickStrength),  RT_RATING(S, KickoffLength),
            RT_RATING(S, PuntReturn),    RT_RATING(S, KickReturn),
            RT_LEVELS(S, LongSnapping),  RT_LEVELS(S, PuntAccuracy),  RT_LEVELS(S, PuntLength),
            RT_LEVELS(S, KickAccuracy),  RT_LEVELS(S, KickStrength),  RT_LEVELS(S, KickoffLength),
            RT_LEVELS(S, PuntReturn),    RT_LEVELS(S, KickReturn)};
}
#undef RT_RATING
#undef RT_LEVELS

// The ranking is held by the recruit list as a whole and not by a single recruit, so the binding
// is on clsRecruitList. Its entries are 32-bit.
std::vector<Bound<clsRecruitList>> NationalRankingFields() {
    return {RT_ENTRIES(clsRecruitList, "DMSRank", o.GetDMSRank(Entry(i)), o.SetDMSRank(Entry(i), v.I32()))};
}

// The value expression is passed in because the arrays differ: FinalStats, CurrentStats, Stars and
// Grade hold doubles, the others 16-bit numbers. The entry comes first in these setters.
#define RT_RECRUIT_ARRAY(NAME, VALUE) RT_ENTRIES(clsRecruit, #NAME, o.Get##NAME(Entry(i)), o.Set##NAME(Entry(i), VALUE))
std::vector<Bound<clsRecruit>> RecruitFields() {
    using R = clsRecruit;
    return {RT_MEMBER(R, Id),          RT_MEMBER(R, lSchool),    RT_MEMBER(R, iState),     RT_MEMBER(R, iYear),
            RT_MEMBER(R, iPos),        RT_MEMBER(R, iIneligible), RT_MEMBER(R, iCommitted), RT_MEMBER(R, iBids),
            RT_MEMBER(R, iPitch),      RT_MEMBER(R, iOffers),    RT_MEMBER(R, iOutofState),
            RT_RECRUIT_ARRAY(FinalStats, v.d), RT_RECRUIT_ARRAY(CurrentStats, v.d),
            RT_MEMBER(R, dTime40),     RT_MEMBER(R, dVert),      RT_MEMBER(R, iSquat),     RT_MEMBER(R, iBenchMax),
            RT_MEMBER(R, iExam),       RT_MEMBER(R, dGPA),       RT_MEMBER(R, iBoom),      RT_MEMBER(R, iBust),
            RT_RECRUIT_ARRAY(Stars, v.d), RT_RECRUIT_ARRAY(ScoutRank, v.I16()), RT_RECRUIT_ARRAY(ScoutRegion, v.I16()),
            RT_RECRUIT_ARRAY(ScoutPosition, v.I16()), RT_RECRUIT_ARRAY(ScoutRegPos, v.I16()),
            RT_RECRUIT_ARRAY(Grade, v.d),
            RT_MEMBER(R, iDMRank),     RT_MEMBER(R, iPrevDMRank), RT_MEMBER(R, iDMRegion), RT_MEMBER(R, iDMPosition),
            RT_MEMBER(R, iDMRegPos),   RT_MEMBER(R, dGradeDMS),
            RT_RECRUIT_ARRAY(SchoolList, v.I16()), RT_RECRUIT_ARRAY(InterestList, v.I16()),
            RT_RECRUIT_ARRAY(Passing, v.I16()),   RT_RECRUIT_ARRAY(Running, v.I16()), RT_RECRUIT_ARRAY(Catching, v.I16()),
            RT_RECRUIT_ARRAY(Blocking, v.I16()),  RT_RECRUIT_ARRAY(PassRush, v.I16()),
            RT_RECRUIT_ARRAY(DefendRun, v.I16()), RT_RECRUIT_ARRAY(Tackling, v.I16()),
            RT_RECRUIT_ARRAY(Covering, v.I16())};
}
#undef RT_RECRUIT_ARRAY

// A situation's cell from its number, as the game plans number them: down,
// distance band, field zone, score state and time band, the first running fastest.
struct Situation {
    // All five parts count from 1, as the game plan getters and setters are called with them,
    // while the cell number they come from starts at 0.
    int iDown, iDistance, iField, iScore, iTime;
};
Situation SituationOf(int iCell) {
    // Down, distance, field and score take 4, 4, 3 and 4 values, so one time band covers 4 * 4 * 3
    // * 4 = 192 cells. Cell 0 is 1, 1, 1, 1, 1. Cell 200 gives down 1, distance 3, field 1, score
    // 1 and time 2, since 200 = 192 + 2 * 4. The time band has no remainder taken, so a cell
    // number past the table would run on into bands that don't exist.
    return {iCell % 4 + 1, iCell / 4 % 4 + 1, iCell / 16 % 3 + 1, iCell / 48 % 4 + 1, iCell / 192 + 1};
}
// The accessors want five indexes but the table counts cells in one run, so the cell must first be
// split up. RT_ENTRIES takes expressions, and the split needs a statement, hence a lambda called
// on the spot. Because it runs at once, capturing i, o and v by reference is enough. If the cell
// order in SituationOf and in the record disagreed, the values would land on the wrong offsets.
#define RT_OFF_TABLE(NAME)                                                                                       \
    RT_ENTRIES(clsOffGamePlan, #NAME,                                                                            \
               [&] { const Situation s = SituationOf(i);                                                        \
                     return o.GetOffGameplan##NAME(s.iDown, s.iDistance, s.iField, s.iScore, s.iTime); }(),     \
               [&] { const Situation s = SituationOf(i);                                                        \
                     o.SetOffGameplan##NAME(s.iDown, s.iDistance, s.iField, s.iScore, s.iTime, v.I16()); }())
// Each of the five tables is bound as one flat array of cells, so the order of the cells is
// checked along with the place of the table itself.
std::vector<Bound<clsOffGamePlan>> OffPlanFields() {
    using P = clsOffGamePlan;
    return {RT_MEMBER(P, Id),    RT_ENTRIES(P, "Name", o.GetName(), o.SetName(v.s)), RT_MEMBER(P, iOffense),
            RT_MEMBER(P, iType), RT_MEMBER(P, iTeam), RT_MEMBER(P, lCoach),
            RT_OFF_TABLE(IR),    RT_OFF_TABLE(OR),    RT_OFF_TABLE(SP), RT_OFF_TABLE(MP), RT_OFF_TABLE(LP)};
}
#undef RT_OFF_TABLE

// This is the offensive macro over again for clsDefGameplan, with the same split of the cell
// number, so offensive and defensive tables are held to one cell order.
#define RT_DEF_TABLE(NAME)                                                                                       \
    RT_ENTRIES(clsDefGameplan, #NAME,                                                                            \
               [&] { const Situation s = SituationOf(i);                                                        \
                     return o.GetDefGameplan##NAME(s.iDown, s.iDistance, s.iField, s.iScore, s.iTime); }(),     \
               [&] { const Situation s = SituationOf(i);                                                        \
                     o.SetDefGameplan##NAME(s.iDown, s.iDistance, s.iField, s.iScore, s.iTime, v.I16()); }())
std::vector<Bound<clsDefGameplan>> DefPlanFields() {
    using P = clsDefGameplan;
    return {RT_MEMBER(P, Id),    RT_ENTRIES(P, "Name", o.GetName(), o.SetName(v.s)), RT_MEMBER(P, iDefense),
            RT_MEMBER(P, iType), RT_MEMBER(P, iTeam), RT_MEMBER(P, lCoach),
            RT_DEF_TABLE(Run),   RT_DEF_TABLE(Normal), RT_DEF_TABLE(Pass)};
}
#undef RT_DEF_TABLE

std::vector<Bound<clsPlayTracker>> TrackerFields() {
    using T = clsPlayTracker;
    return {RT_MEMBER(T, Id),       RT_MEMBER(T, Formation),   RT_MEMBER(T, PlayType),   RT_MEMBER(T, iRuns),
            RT_MEMBER(T, dRushYards), RT_MEMBER(T, iLosses),   RT_MEMBER(T, iBigRunPlays), RT_MEMBER(T, iRushTDs),
            RT_MEMBER(T, iPasses),  RT_MEMBER(T, dPassYards),  RT_MEMBER(T, iCompletions), RT_MEMBER(T, iBigPassPlays),
            RT_MEMBER(T, iSacked),  RT_MEMBER(T, iPassTDs),    RT_MEMBER(T, iInts)};
}

// The object is again a clsPlayer, but the record is the small one of the coach file: a few
// members also found in PlayerFields, plus the Training entries, which PlayerFields does not have.
std::vector<Bound<clsPlayer>> PlayerSettingsFields() {
    using P = clsPlayer;
    return {RT_MEMBER(P, Id), RT_MEMBER(P, Active), RT_MEMBER(P, iRedshirt), RT_MEMBER(P, iAcadHours),
            RT_ENTRIES(P, "Training", o.GetTraining(Entry(i)), o.SetTraining(Entry(i), v.I16()))};
}

using Bids = modRecScheduleBids::TeamBids;
// One flat array carries two fields: requests start at index 0 and series marks at index 16. Entry
// 9 of Request is o[9] and entry 9 of SeriesMark is o[25], the same split as in g_iScheduleBids.
// The entry number is used as it is, so index 0 and index 16 belong to the fields too.
std::vector<Bound<Bids>> BidFields() {
    return {RT_ENTRIES(Bids, "Request", o[static_cast<std::size_t>(i)], o[static_cast<std::size_t>(i)] = v.I16()),
            RT_ENTRIES(Bids, "SeriesMark", o[static_cast<std::size_t>(16 + i)],
                       o[static_cast<std::size_t>(16 + i)] = v.I16())};
}

template <class L, class T>
Bytes Written(const L& layout, T& obj) {
    platform::BinaryWriter w;
    layout.Write(obj, w);
    return w.Bytes();
}

} // namespace

// ---------------------------------------------------------------- records one by one

TEST(RecordTables, RecordsOfTheirOwnHoldEveryFieldWhereItsTableSays) {
    // The counter is handed from call to call and never reset within a test, so that values go on
    // changing from one record to the next.
    int k = 0;
    clsOptions options;
    HoldToTable("OptionsBlock", modRecOptions::Layout(), options, OptionsFields(), k);
    clsAD ad;
    HoldToTable("ADRecord", modRecAD::Layout(), ad, ADFields(), k);
    clsRecruitService service;
    HoldToTable("RecruitServiceRecord", modRecRecruitService::Layout(), service, ServiceFields(), k);
    clsCoach coach;
    HoldToTable("CoachRecord", modRecCoach::Layout(), coach, CoachFields(), k);
    ClsOffFullPlaybook full;
    HoldToTable("FullPlaybookRecord", modRecPlaybook::OffFullLayout(), full, FullPlaybookFields(), k);
    ClsOffPlaybook book;
    // Count is derived from the book's entries, so three are put in first. An empty book would
    // give a count of 0, which could not be told from a field that was never written.
    for (std::int16_t id : {201, 202, 203}) {
        auto e = std::make_shared<clsPlayBookEntry>();
        e->Id = id;
        book.Add(e);
    }
    // The layout and PlaybookFields are typed on clsPlaybookBase, so the offensive book is passed
    // as a reference to its base. It is the same object, and its three entries still count.
    clsPlaybookBase& base = book;
    HoldToTable("PlaybookRecord", modRecPlaybook::PlaybookLayout(), base, PlaybookFields(), k);
    clsPlayBookEntry entry;
    HoldToTable("PlaybookEntryRecord", modRecPlaybook::EntryLayout(), entry, EntryFields(), k);
    clsOffFormation off;
    HoldToTable("OffFormationRecord", modRecOffFormation::Layout(), off, OffFormationFields(), k);
    clsDefFormation def;
    HoldToTable("DefFormationRecord", modRecDefFormation::Layout(), def, DefFormationFields(), k);
    clsRanking ranking;
    HoldToTable("RankingRecord", modRecRanking::Layout(), ranking, RankingFields(), k);
    clsSchedule game;
    HoldToTable("ScheduleGameRecord", modRecScheduleGame::Layout(), game, GameFields(), k);
    Bids bids{};
    // Indexes 0 and 16 are entry 0 of Request and entry 0 of SeriesMark. Starting them off at
    // something other than zero lets the check tell a slot written empty from one copied as it
    // stands.
    bids[0] = 77; // the slots no request uses are written empty whatever they hold
    bids[16] = 78;
    HoldToTable("ScheduleBidsRecord", modRecScheduleBids::Layout(), bids, BidFields(), k);
    clsRankingList rankings;
    HoldToTable("RankIndexBlock", modRecRankIndex::Layout(), rankings, RankIndexFields(), k);
    clsTeamRecord bookOfRecords;
    // The slot keeps a plain pointer to the book, so the book must be declared first and outlive
    // it.
    modRecRecordBook::BookSlot slot{&bookOfRecords, 4};
    HoldToTable("RecordSlotRecord", modRecRecordBook::SlotLayout(), slot, RecordSlotFields(), k);
    clsTeamStanding standing;
    HoldToTable("StandingBlock", modRecStanding::Layout(), standing, StandingFields(), k);
    clsRecruitDecision decision;
    HoldToTable("RecruitDecisionRecord", modRecRecruitDecision::Layout(), decision, DecisionFields(), k);
    clsTeamStats stats;
    HoldToTable("TeamStatsBlock", modRecTeamStats::Layout(), stats, TeamStatsFields(), k);
    clsRecruitList recruits;
    HoldToTable("NationalRankingRecord", modRecRecruitPoolHead::Layout(), recruits, NationalRankingFields(), k);
    clsRecruit recruit;
    HoldToTable("RecruitRecord", modRecRecruit::Layout(), recruit, RecruitFields(), k);
    clsOffGamePlan offPlan;
    HoldToTable("OffGameplanRecord", modRecGameplan::OffLayout(), offPlan, OffPlanFields(), k);
    clsDefGameplan defPlan;
    HoldToTable("DefGameplanRecord", modRecGameplan::DefLayout(), defPlan, DefPlanFields(), k);
    clsPlayTracker tracker;
    HoldToTable("PlayTrackerRecord", modRecPlayTracker::Layout(), tracker, TrackerFields(), k);
    // A second, new player is used here because the settings record is read from the same class as
    // the player record but holds other fields.
    clsPlayer settings;
    HoldToTable("PlayerSettingsRecord", modRecPlayerSettings::Layout(), settings, PlayerSettingsFields(), k);
}

TEST(RecordTables, TheConfigurationRecordCarriesTheLiveCounts) {
    // The derived counts read the global lists, so a league has to be in place. The objects added
    // below go into those lists, and the record is then written from the global configuration
    // itself.
    LeagueFixture fx;
    using namespace modGlobals;
    // Lists of sizes of their own, so that two counts swapped show.
    auto coach = std::make_shared<clsCoach>();
    coach->Id = 3001;
    g_oCoaches->Add(coach);
    auto service = std::make_shared<clsRecruitService>();
    service->Id = 9;
    g_oRecruitServices->Add(service);
    auto form = std::make_shared<clsDefFormation>();
    form->Id = 2;
    g_oDefForms->Add(form);
    int k = 0;
    // The configuration's settable fields are overwritten here with test values. This comes after
    // the additions, because the counts are taken from the lists as they stand at this point.
    HoldToTable("ConfigRecord", modRecConfig::Layout(), *g_oConfig, ConfigFields(), k);
}

// Records made of blocks: each block where the table puts it, written as its
// own record would be, and each block's contents of their own.
TEST(RecordTables, ThePlayerRecordLaysItsFourRatingBlocksInTheirPlaces) {
    clsPlayer player;
    int k = 0;
    // PlayerFields leaves the rating blocks alone, so these bytes are from before the blocks got
    // their values. They are kept for their length, to be compared at the end.
    const Bytes b = HoldToTable("PlayerRecord", modRecPlayer::Layout(), player, PlayerFields(), k);
    // Each rating block with values of its own, current and potential apart.
    clsPlayerAttr& attr = player.PlayerAttr();
    clsPlayerSkills& skills = player.PlayerSkills();
    clsPlayerAttr& potAttr = player.PotPlayerAttr();
    clsPlayerSkills& potSkills = player.PotPlayerSkills();
    // The four references point into the player, so each check leaves its test values in the
    // player's own block. The counter runs on between the calls, which gives the current and the
    // potential blocks different contents although they share a table and a field list.
    HoldToTable("PlayerAttrBlock", modRecPlayer::AttrLayout(), attr, AttrFields(), k);
    HoldToTable("PlayerSkillsBlock", modRecPlayer::SkillsLayout(), skills, SkillsFields(), k);
    HoldToTable("PlayerAttrBlock", modRecPlayer::AttrLayout(), potAttr, AttrFields(), k);
    HoldToTable("PlayerSkillsBlock", modRecPlayer::SkillsLayout(), potSkills, SkillsFields(), k);
    // The player is written again now that all four blocks are filled; the earlier bytes would not
    // hold these values.
    const Bytes whole = Written(modRecPlayer::Layout(), player);
    EXPECT_EQ(BlockBytes("PlayerRecord", "PlayerAttr", whole), Written(modRecPlayer::AttrLayout(), attr));
    EXPECT_EQ(BlockBytes("PlayerRecord", "PlayerSkills", whole), Written(modRecPlayer::SkillsLayout(), skills));
    EXPECT_EQ(BlockBytes("PlayerRecord", "PotPlayerAttr", whole), Written(modRecPlayer::AttrLayout(), potAttr));
    EXPECT_EQ(BlockBytes("PlayerRecord", "PotPlayerSkills", whole), Written(modRecPlayer::SkillsLayout(), potSkills));
    // The comparisons above prove the order of the blocks only if the two attribute blocks differ.
    // With equal contents, current and potential could change places unnoticed.
    EXPECT_NE(BlockBytes("PlayerRecord", "PlayerAttr", whole), BlockBytes("PlayerRecord", "PotPlayerAttr", whole));
    // The record's length must not depend on what is in it, since FileWalk steps over players by
    // the table's fixed size.
    EXPECT_EQ(b.size(), whole.size());
}

namespace {

// A team with a value of its own in every field of its record and its blocks,
// three roster entries and two recruiting decisions.
clsTeam& FilledTeam(clsTeam& team, const std::string& sFieldsTable, const clsRecordLayout<clsTeam>& fields, int& k) {
    auto roster = team.RosterPlayer();
    for (std::int32_t l : {5001, 5002, 5003}) {
        auto e = std::make_shared<clsRosterPlayer>();
        e->lId = l;
        roster->Add(e);
    }
    for (std::int16_t i = 1; i <= clsRosterPlayerList::kPrioritySlots; ++i)
        roster->SetPriority(i, "P" + std::to_string(i));
    // Two decisions with different ids let the caller check both their number and their order.
    for (std::int32_t l : {6001, 6002}) {
        auto d = std::make_shared<clsRecruitDecision>();
        d->lId = l;
        team.Add(d);
    }
    HoldToTable(sFieldsTable, fields, team, TeamFields(), k);
    // The blocks are filled through the save file layouts even when the caller is testing the
    // coach file. What matters to that caller is that they end up holding values of their own; it
    // compares the coach file variants afterwards.
    HoldToTable("OffDepthBlock", modRecDepthChart::OffDepthLayout(Variant::SaveFile), *team.OffDepth(), OffDepthFields(), k);
    HoldToTable("DefDepthBlock", modRecDepthChart::DefDepthLayout(Variant::SaveFile), *team.DefDepth(), DefDepthFields(), k);
    HoldToTable("STDepthBlock", modRecDepthChart::STDepthLayout(Variant::SaveFile), *team.STDepth(), STDepthFields(), k);
    HoldToTable("RosterBlock", modRecDepthChart::RosterLayout(Variant::SaveFile), *roster, RosterFields(), k);
    return team;
}

} // namespace

TEST(RecordTables, TheTeamRecordLaysItsFieldsBlocksAndDecisionsInTheirPlaces) {
    clsTeam team;
    int k = 0;
    FilledTeam(team, "TeamFields", modRecTeam::FieldsLayout(), k);
    // FilledTeam does not touch the standing or the two sets of statistics, so they get their
    // values here. Both sets use one table, and the running counter keeps their contents apart.
    HoldToTable("StandingBlock", modRecStanding::Layout(), *team.TeamStanding(), StandingFields(), k);
    HoldToTable("TeamStatsBlock", modRecTeamStats::Layout(), *team.TeamStats(), TeamStatsFields(), k);
    HoldToTable("TeamStatsBlock", modRecTeamStats::Layout(), *team.OppTeamStats(), TeamStatsFields(), k);

    platform::BinaryWriter w;
    modRecTeam::WriteTeam(team, w);
    const Bytes& b = w.Bytes();
    const RecordTable& t = Table("TeamSaveRecord");
    // The team is written as a record of fixed size followed by its two decisions. The test stops
    // here if the length is wrong, because the slice and the reads below count on these bytes
    // being there.
    ASSERT_EQ(b.size(), t.nBytes + 2 * Table("RecruitDecisionRecord").nBytes);
    // The decisions are cut off so that the blocks are looked up in the fixed record alone; the
    // full bytes are still needed for the decisions at the end.
    const Bytes record(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(t.nBytes));
    using namespace modRecDepthChart;
    EXPECT_EQ(BlockBytes("TeamSaveRecord", "Fields", record), Written(modRecTeam::FieldsLayout(), team));
    EXPECT_EQ(BlockBytes("TeamSaveRecord", "OffDepth", record), Written(OffDepthLayout(Variant::SaveFile), *team.OffDepth()));
    EXPECT_EQ(BlockBytes("TeamSaveRecord", "DefDepth", record), Written(DefDepthLayout(Variant::SaveFile), *team.DefDepth()));
    EXPECT_EQ(BlockBytes("TeamSaveRecord", "STDepth", record), Written(STDepthLayout(Variant::SaveFile), *team.STDepth()));
    EXPECT_EQ(BlockBytes("TeamSaveRecord", "Roster", record), Written(RosterLayout(Variant::SaveFile), *team.RosterPlayer()));
    EXPECT_EQ(BlockBytes("TeamSaveRecord", "Standing", record), Written(modRecStanding::Layout(), *team.TeamStanding()));
    EXPECT_EQ(BlockBytes("TeamSaveRecord", "TeamStats", record), Written(modRecTeamStats::Layout(), *team.TeamStats()));
    EXPECT_EQ(BlockBytes("TeamSaveRecord", "OppTeamStats", record),
              Written(modRecTeamStats::Layout(), *team.OppTeamStats()));
    // As with the player's ratings, the two blocks must differ, or the two comparisons above would
    // pass with the blocks swapped.
    EXPECT_NE(BlockBytes("TeamSaveRecord", "TeamStats", record), BlockBytes("TeamSaveRecord", "OppTeamStats", record));
    EXPECT_EQ(I16(record, t.Field("DecisionCount").nOffset), 2);
    // The decisions follow the record, in the team's order.
    EXPECT_EQ(I32(b, t.nBytes), 6001);
    EXPECT_EQ(I32(b, t.nBytes + Table("RecruitDecisionRecord").nBytes), 6002);
}

TEST(RecordTables, TheCoachFilesTeamSettingsLayTheirFieldsAndBlocksInTheirPlaces) {
    clsTeam team;
    int k = 0;
    FilledTeam(team, "TeamSettingsRecord", modRecTeamSettings::Layout(), k);
    // The settings are written again after FilledTeam is done. It checks the team's own fields
    // first and fills the depth charts and roster afterwards, so bytes from that first check would
    // miss the blocks' values.
    const Bytes b = Written(modRecTeamSettings::Layout(), team);
    using namespace modRecDepthChart;
    // The coach file has its own variant of each depth chart and of the roster. The same variant
    // must be used on both sides, since the settings record is compared with the block byte for
    // byte.
    EXPECT_EQ(BlockBytes("TeamSettingsRecord", "OffDepth", b), Written(OffDepthLayout(Variant::CoachFile), *team.OffDepth()));
    EXPECT_EQ(BlockBytes("TeamSettingsRecord", "DefDepth", b), Written(DefDepthLayout(Variant::CoachFile), *team.DefDepth()));
    EXPECT_EQ(BlockBytes("TeamSettingsRecord", "STDepth", b), Written(STDepthLayout(Variant::CoachFile), *team.STDepth()));
    EXPECT_EQ(BlockBytes("TeamSettingsRecord", "RosterPlayer", b),
              Written(RosterLayout(Variant::CoachFile), *team.RosterPlayer()));
}

// Punt returns 3 for 41 yards, net punting 205 of 230 gross: each number in its
// own member after a save and a load, for the team and for its opponents.
TEST(RecordTables, PuntingFiguresComeBackEachInItsOwnMember) {
    LeagueFixture fx;
    using namespace modGlobals;
    // Both objects get the same four figures in this loop; the net yardage of the opponents is
    // changed after it.
    for (auto pStats : {g_oTeams->Item(1)->TeamStats(), g_oTeams->Item(1)->OppTeamStats()}) {
        pStats->TotalPuntReturns = 3;
        pStats->TotalPuntRetYardage = 41;
        pStats->TotalPuntNet = 205;
        pStats->TotalPuntYardage = 230;
    }
    // With 190 for the opponents against 205 for the team, a load that swapped the two objects or
    // read one of them twice would show.
    g_oTeams->Item(1)->OppTeamStats()->TotalPuntNet = 190;
    const auto path = fx.folders.DataFolder() / "punts.sav";
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    // The league is reset between the save and the load, so the figures checked below have to come
    // from the file and not from what was still in memory.
    ResetGameData(0);
    ASSERT_EQ(modBinary::LoadGameFile(path), 1);
    // The statistics are looked up again after the load, so that the checks read the loaded league
    // and not objects held from before the reset.
    const auto own = g_oTeams->Item(1)->TeamStats();
    const auto opp = g_oTeams->Item(1)->OppTeamStats();
    EXPECT_EQ(own->TotalPuntReturns, 3);
    EXPECT_EQ(own->TotalPuntRetYardage, 41);
    EXPECT_EQ(own->TotalPuntNet, 205);
    EXPECT_EQ(own->TotalPuntYardage, 230);
    EXPECT_EQ(opp->TotalPuntNet, 190);
    EXPECT_EQ(opp->TotalPuntYardage, 230);
}

// ---------------------------------------------------------------- the files block by block

namespace {

// Walks a file by the shapes of its blocks and gives where each block begins;
// the walk must end exactly at the end of the file.
class FileWalk {
public:
    // The walker keeps a reference to the bytes and copies nothing, so they must outlive it. Its
    // position starts at 0 and only moves forward, so each walker is good for one walk.
    explicit FileWalk(const Bytes& b) : m_b(b) {}

    // The start of a block is noted before Step moves past it. Once block 2 has been passed, the
    // place of the configuration is remembered, because later shapes take their number of records
    // from its counts. A shape that asks for such a count must therefore stand after block 2;
    // before that the place is still 0 and the numbers would be read from the head of the file.
    std::map<int, std::size_t> SaveFile() {
        std::map<int, std::size_t> at;
        for (const FileBlock& block : FileBlocks("SaveFile")) {
            at[block.iNumber] = m_n;
            Step(block.shape);
            if (block.iNumber == 2)
                m_nConfig = at[2];
        }
        // EXPECT is used and not ASSERT because the function returns a value, and a fatal
        // assertion of GoogleTest can be used only in a function returning void. The map is
        // returned even when the end does not fit.
        EXPECT_EQ(m_n, m_b.size()) << "the save file does not end after its last block";
        return at;
    }

    // The coach file walk takes nothing from a configuration record. Counts are items of their
    // own, so each is kept under its item number for a later item to look up. Shapes that need no
    // such count go on to Step.
    std::map<int, std::size_t> CoachFile() {
        std::map<int, std::size_t> at;
        std::map<int, long long> counts;
        for (const FileBlock& block : FileBlocks("CoachFile")) {
            at[block.iNumber] = m_n;
            // The table may give an item a fixed offset, which the walk must then reach exactly. A
            // negative lAt means there is none to check, as for items whose place depends on the
            // lists before them.
            if (block.lAt >= 0) {
                EXPECT_EQ(m_n, static_cast<std::size_t>(block.lAt)) << "coach file item " << block.iNumber;
            }
            const auto& s = block.shape;
            if (s[0] == "count") {
                counts[block.iNumber] = I16(m_b, m_n);
                m_n += 2;
            } else if (s[0] == "longcount") {
                counts[block.iNumber] = I32(m_b, m_n);
                // "records" must be handled before the final branch: Step knows a shape of that
                // name as well, but takes its number from the configuration, whose place is never
                // set in this walk.
                m_n += 4;
            } else if (s[0] == "records" || s[0] == "longs") {
                // The last word of the shape names the item with the count: four characters are
                // dropped and the rest is read as its number, so a word of four letters and 12
                // leads to item 12. The count must already have been passed; a map returns 0 for
                // an unknown key, and the walk would then not move at all.
                const long long n = counts[std::stoi(s.back().substr(4))];
                // An array of longs takes 4 bytes an element, so a count of 2 moves the walk 8
                // bytes. Records take their size from their table.
                m_n += static_cast<std::size_t>(n) * (s[0] == "longs" ? 4 : Table(s[1]).nBytes);
            } else if (s[0] == "fullplaybook") {
                FullPlaybook(std::stoi(s[1]));
            } else {
                Step(s);
            }
        }
        EXPECT_EQ(m_n, m_b.size()) << "the coach file does not end after its last item";
        return at;
    }

private:
    std::size_t Size(const std::string& sRecord) { return Table(sRecord).nBytes; }
    // The count is read from the file's own bytes and not from the live lists, so the walk depends
    // on what was written. For an array field, i picks the 16-bit entry.
    long long Config(const std::string& sField, int i = 0) {
        const TableField& f = Table("ConfigRecord").Field(sField);
        return I16(m_b, m_nConfig + f.nOffset + 2 * static_cast<std::size_t>(i));
    }
    // Unlike Config, this moves the walk past the two bytes it reads. Calling it twice reads two
    // different counts.
    std::int16_t Count() {
        const std::int16_t n = I16(m_b, m_n);
        m_n += 2;
        return n;
    }
    void FullPlaybook(int iPlaybooks) {
        m_n += Size("FullPlaybookRecord");
        for (int p = 0; p < iPlaybooks; ++p) {
            // The entry count lies inside the playbook record, so it is read ahead from there
            // without moving. The walk then passes the record and its entries in one go: a
            // playbook with three entries takes one PlaybookRecord and three PlaybookEntryRecords.
            const auto n = I16(m_b, m_n + Table("PlaybookRecord").Field("Count").nOffset);
            m_n += Size("PlaybookRecord") + static_cast<std::size_t>(n) * Size("PlaybookEntryRecord");
        }
    }
    // A record book is its ten slots.
    std::size_t BookSize() { return 10 * Size("RecordSlotRecord"); }

    // Moves the walk past one block. The first word of the shape selects the rule, and the words
    // after it are sizes, repeat counts, record names or configuration fields, depending on the
    // rule.
    void Step(const std::vector<std::string>& s) {
        const std::string& sKind = s[0];
        if (sKind == "fixed") {
            m_n += std::stoul(s[1]);
        } else if (sKind == "record") {
            m_n += Size(s[1]);
        } else if (sKind == "idlists") {
            // Each list is a 16-bit count and then that many 4-byte ids, so three ids take 2 + 12
            // = 14 bytes and an empty list takes 2. Count() moves m_n itself while the sum is
            // being worked out; since C++17 the right side of += is evaluated first, so neither
            // move is lost. The other lines that add a product with Count() rely on the same
            // order.
            for (int i = std::stoi(s[1]); i > 0; --i)
                m_n += 4 * static_cast<std::size_t>(Count());
        } else if (sKind == "counted") {
            m_n += std::stoul(s[1]) * static_cast<std::size_t>(Count());
        } else if (sKind == "repeat") {
            m_n += std::stoul(s[1]) * Size(s[2]);
        } else if (sKind == "records") {
            // These records have no count in front of them. Their number is the configuration
            // field named by the third word.
            m_n += static_cast<std::size_t>(Config(s[2])) * Size(s[1]);
        } else if (sKind == "longcounted") {
            // The count is 32-bit here, so it is read directly and its 4 bytes are added by hand;
            // Count() would read and skip just 2.
            const std::int32_t n = I32(m_b, m_n);
            m_n += 4 + static_cast<std::size_t>(n) * Size(s[1]);
        } else if (sKind == "fullplaybooks") {
            // Count() stands in the loop's start, so it is read once, before the first playbook.
            // In the condition it would eat bytes on every round.
            for (int n = Count(); n > 0; --n)
                FullPlaybook(std::stoi(s[1]));
        } else if (sKind == "teams") {
            // Teams differ in length, so they are passed one at a time. Each team's number of
            // decisions is read ahead from inside its record, and then the record and its
            // decisions are skipped together.
            for (long long n = Config("iTeams"); n > 0; --n) {
                const auto iDecisions = I16(m_b, m_n + Table("TeamSaveRecord").Field("DecisionCount").nOffset);
                m_n += Size("TeamSaveRecord") + static_cast<std::size_t>(iDecisions) * Size("RecruitDecisionRecord");
            }
        } else if (sKind == "books") {
            // The second word is the number of books kept for each team, and the number of teams
            // comes from the configuration.
            m_n += std::stoul(s[1]) * static_cast<std::size_t>(Config("iTeams")) * BookSize();
        } else if (sKind == "countedbooks") {
            m_n += std::stoul(s[1]) * static_cast<std::size_t>(Count()) * BookSize();
        } else if (sKind == "plans") {
            // The plans stand in team order with no counts among them; how many belong to each of
            // the 200 team numbers is in the configuration's array. Entry t is team t, so the loop
            // starts at 1 and leaves entry 0 out.
            for (int t = 1; t <= 200; ++t)
                m_n += static_cast<std::size_t>(Config(s[2], t)) * Size(s[1]);
        } else if (sKind == "countedperteam") {
            // Here each of the 200 team numbers has its own count in the block, just ahead of its
            // records. A team with none still takes 2 bytes.
            for (int t = 1; t <= 200; ++t)
                m_n += static_cast<std::size_t>(Count()) * Size(s[1]);
        } else if (sKind == "weeks") {
            for (int w = std::stoi(s[1]); w > 0; --w) {
                // Each week opens with 4 bytes ahead of its game count. They must be skipped in a
                // step of their own, before Count() reads at the new position. A week with one
                // game takes 4 + 2 bytes and one ScheduleGameRecord.
                m_n += 4;
                m_n += static_cast<std::size_t>(Count()) * Size("ScheduleGameRecord");
            }
        } else if (sKind != "none") {
            // An unknown shape is reported and not passed over silently, since every later block
            // would otherwise seem misplaced with nothing to show why. The shape "none" takes no
            // bytes and is no error.
            ADD_FAILURE() << "no walk for a block shaped " << sKind;
        }
    }

    const Bytes& m_b;
    std::size_t m_n = 0;
    std::size_t m_nConfig = 0;
};

// The place of a team's entry in a block of per-team lists (count, then Longs).
std::size_t ListOfTeam(const Bytes& b, std::size_t nBlock, int iTeam) {
    // A team's list can be found only by passing the lists of the teams before it. If team 1 has
    // no ids and team 2 has one, team 3's list begins 2 + 6 = 8 bytes into the block. The result
    // points at the count, so the first id is 2 bytes further on.
    std::size_t n = nBlock;
    for (int t = 1; t < iTeam; ++t)
        n += 2 + 4 * static_cast<std::size_t>(I16(b, n));
    return n;
}

// Gives a place within a record; the tests add it to the place where the block or record begins.
std::size_t Off(const std::string& sRecord, const std::string& sField) { return Table(sRecord).Field(sField).nOffset; }

} // namespace

// Each block of the save file where the order of blocks puts it, told by what
// the small league keeps in it.
TEST(RecordTables, TheSaveFileLaysItsBlocksInOrder) {
    LeagueFixture fx;
    using namespace modGlobals;
    // Values are planted where the league is given none by this test's other means, so that these
    // blocks can be told by their contents: the reserved number for block 4, and below it a
    // request and its series mark for the bids.
    modBinary::g_iCalendarReserved = 4321;
    g_iScheduleBids[kTeamB][9] = -kTeamA;
    g_iScheduleBids[kTeamB][16 + 9] = 2013;
    const Bytes b = modBinary::BuildSaveFile();
    // The number is global, so it is put back as soon as the bytes are built. Done after the
    // checks, it could be skipped by a failing ASSERT and be left for the tests that follow.
    modBinary::g_iCalendarReserved = 0;
    auto at = FileWalk(b).SaveFile();
    // The later lines look blocks up by number with operator[], which would quietly give 0 for one
    // that is missing, so the number of blocks is settled first.
    ASSERT_EQ(at.size(), 32u);

    EXPECT_EQ(Text(b, at[1], 12), "Small League");
    EXPECT_EQ(I16(b, at[2] + Off("ConfigRecord", "iYear")), 2012);
    // The field is an array of 16-bit switches, and this reads entry 300, which lies 600 bytes
    // into it.
    EXPECT_EQ(I16(b, at[3] + Off("OptionsBlock", "MPOffseasonAI") + 2 * 300), 1);
    EXPECT_EQ(I16(b, at[4]), 4321);
    // This block has no leading entry for a team 0: team 1 stands at the start, so a team's number
    // less one gives its place.
    EXPECT_EQ(I16(b, at[5] + 2 * (kTeamA - 1)), 12);
    EXPECT_EQ(I16(b, at[5] + 2 * (kTeamB - 1)), 11);
    // The block starts with a 16-bit count, so the first id is found 2 bytes in.
    EXPECT_EQ(I16(b, at[6]), 1);
    EXPECT_EQ(I32(b, at[6] + 2), 1010);
    // The watch list is team A's, the visit list team B's.
    EXPECT_EQ(I16(b, ListOfTeam(b, at[7], kTeamA)), 1);
    EXPECT_EQ(I32(b, ListOfTeam(b, at[7], kTeamA) + 2), 4000);
    EXPECT_EQ(I16(b, ListOfTeam(b, at[7], kTeamB)), 0);
    EXPECT_EQ(I16(b, ListOfTeam(b, at[8], kTeamA)), 0);
    EXPECT_EQ(I16(b, ListOfTeam(b, at[8], kTeamB)), 1);
    EXPECT_EQ(I16(b, at[9]), 1);
    EXPECT_EQ(I32(b, at[9] + 2), 2011);
    EXPECT_EQ(I16(b, at[10] + (kTeamA - 1) * Table("ADRecord").nBytes + Off("ADRecord", "Id")), 9);
    EXPECT_EQ(I16(b, at[11]), 2);
    EXPECT_EQ(I16(b, at[12] + Off("RecruitServiceRecord", "Id")), 2);
    // The 2 bytes passed over are the number of full playbooks, which stands ahead of the first
    // one.
    EXPECT_EQ(Text(b, at[13] + 2 + Off("FullPlaybookRecord", "Name"), 6), "Spread");
    EXPECT_EQ(Text(b, at[14] + 2 + Off("FullPlaybookRecord", "Name"), 5), "Blitz");
    EXPECT_EQ(I16(b, at[15] + Off("TeamFields", "Id")), kTeamA);
    // The players are counted with a 32-bit number, so the first player begins 4 bytes in, not 2
    // as after the 16-bit counts.
    EXPECT_EQ(I32(b, at[16]), static_cast<std::int32_t>(g_oPlayers->Count()));
    EXPECT_EQ(I32(b, at[16] + 4 + Off("PlayerRecord", "Id")), 1010);
    EXPECT_EQ(I32(b, at[17] + Off("CoachRecord", "Id")), 1001);
    // The ranking array has a leading entry, so the first place is its second 32-bit number.
    EXPECT_EQ(I32(b, at[18] + 4), 4000);
    EXPECT_EQ(I32(b, at[19] + Off("RecruitRecord", "Id")), 4000);
    EXPECT_EQ(I32(b, at[20] + Off("RecordSlotRecord", "TeamId")), kTeamA);
    EXPECT_EQ(I16(b, at[21]), 1);
    EXPECT_EQ(I32(b, at[21] + 2 + Off("RecordSlotRecord", "TeamId")), 0);
    EXPECT_EQ(Text(b, at[22] + Off("OffGameplanRecord", "Name"), 8), "Balanced");
    EXPECT_EQ(I16(b, ListOfTeam(b, at[23], kTeamA)), 1);
    EXPECT_EQ(Text(b, at[24] + Off("DefGameplanRecord", "Name"), 4), "Base");
    EXPECT_EQ(I16(b, at[25] + 2 * (kTeamB - 1)), 1);
    EXPECT_EQ(Text(b, at[26] + Off("OffFormationRecord", "Name"), 6), "I-Form");
    EXPECT_EQ(Text(b, at[27] + Off("DefFormationRecord", "Name"), 3), "4-3");
    EXPECT_EQ(I16(b, at[28] + Off("RankIndexBlock", "CoachPoll") + 2), kTeamA);
    EXPECT_EQ(I16(b, at[29] + Off("RankingRecord", "TeamId")), kTeamA);
    // The first week opens with a 32-bit number, here 31, followed by its 16-bit count of one
    // game.
    EXPECT_EQ(I32(b, at[30]), 31);
    EXPECT_EQ(I16(b, at[30] + 4), 1);
    // Every team has a bids record of fixed size, beginning with team 1, so the place of team B's
    // follows from its number. Entry 9 of each half is then 18 bytes into its field.
    const std::size_t nBidsB = at[31] + (kTeamB - 1) * Table("ScheduleBidsRecord").nBytes;
    EXPECT_EQ(I16(b, nBidsB + Off("ScheduleBidsRecord", "Request") + 2 * 9), -kTeamA);
    EXPECT_EQ(I16(b, nBidsB + Off("ScheduleBidsRecord", "SeriesMark") + 2 * 9), 2013);
    EXPECT_EQ(at[32], b.size()); // nothing is written for the old game lists
}

// Each item of a coach file where the order of items puts it.
TEST(RecordTables, TheCoachFileLaysItsItemsInOrder) {
    LeagueFixture fx;
    using namespace modGlobals;
    // Stage, deleted mail, watch list and bids are all set before the export, because the file is
    // written from the live league at that moment. The checks further down look for these values.
    g_oConfig->SetStage("Training Camp");
    modMultiplayer::AddDeletedEmail(2);
    g_aoWatchList[kTeamA].Add(std::make_shared<clsWatch>());
    g_iScheduleBids[kTeamA][4] = -37;
    // The export tells the user where the file is stored, so the message is announced to the test
    // host before the call.
    fx.host.ExpectMessage("Your multiplayer file is stored here");
    modMultiplayer::ExportCoachFile(kTeamA);
    std::ifstream in(modMultiplayer::CoachFilePath(kTeamA), std::ios::binary);
    const Bytes b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that was not written or could not be opened gives no bytes. The test stops here,
    // since the walk would start reading counts that aren't there.
    ASSERT_FALSE(b.empty());
    auto at = FileWalk(b).CoachFile();
    ASSERT_EQ(at.size(), 22u);
    EXPECT_EQ(Text(b, at[1], 11), "Test League");
    EXPECT_EQ(I16(b, at[2]), kTeamA);
    EXPECT_EQ(Text(b, at[3], 13), "Training Camp");
    EXPECT_EQ(I16(b, at[4]), 5);
    EXPECT_EQ(I16(b, at[5] + Off("TeamSettingsRecord", "Id")), kTeamA);
    EXPECT_EQ(Text(b, at[6] + Off("FullPlaybookRecord", "Name"), 6), "Spread");
    EXPECT_EQ(Text(b, at[7] + Off("FullPlaybookRecord", "Name"), 5), "Blitz");
    EXPECT_EQ(I16(b, at[8]), 1);
    EXPECT_EQ(Text(b, at[9] + Off("OffGameplanRecord", "Name"), 8), "Balanced");
    EXPECT_EQ(I16(b, at[10]), 1);
    EXPECT_EQ(Text(b, at[11] + Off("DefGameplanRecord", "Name"), 4), "Base");
    EXPECT_EQ(I16(b, at[12]), 4);
    EXPECT_EQ(I32(b, at[13] + Off("PlayerSettingsRecord", "Id")), 1010);
    // The count item gives the number of decisions, and the records after it are plain, with the
    // first one's id readable at once.
    EXPECT_EQ(I16(b, at[14]), 2);
    EXPECT_EQ(I32(b, at[15] + Off("RecruitDecisionRecord", "lId")), 1500);
    // One of the two watched recruits is the one the league starts with, id 4000, which comes
    // first in the list; the other was added above.
    EXPECT_EQ(I16(b, at[16]), 2);
    EXPECT_EQ(I32(b, at[17]), 4000);
    // The item holds 16-bit bids counted from 0, so the bid set in entry 4 lies 8 bytes in.
    EXPECT_EQ(I16(b, at[18] + 2 * 4), -37);
    // One deleted message was added above, so the count is 1 and the item after it holds that
    // message's number, 2.
    EXPECT_EQ(I32(b, at[19]), 1);
    EXPECT_EQ(I32(b, at[20]), 2);
    EXPECT_EQ(I16(b, at[21]), 87);
}
