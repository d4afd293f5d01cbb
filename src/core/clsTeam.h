#pragma once
// One school's team. Filed in the global team list under its Id; other records
// refer to it only by that id, and it refers to its coaches, rival, conference,
// division and city by id too.
//
// Besides its public values and tables the team owns its roster, its standing,
// its own and its opponents' season statistics and its three depth charts, each
// made empty the first time it is asked for. The team is also the keyed list of
// its recruiting decisions: recruits, transferring players or coordinators it has
// a stake in, each under the person's id.
#include "core/FixedText.h"
#include "core/clsKeyedList.h"
#include "core/clsRosterPlayerList.h"
#include "core/clsTeamUniforms.h"
#include "playbook/clsDefDepth.h"
#include "playbook/clsOffDepth.h"
#include "playbook/clsSTDepth.h"
#include "recruiting/clsRecruitDecision.h"
#include "season/clsTeamStanding.h"
#include "stats/clsTeamStats.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>

class clsTeam {
public:
    std::int16_t Id = 0;
    std::int16_t iPassword = 0;     // multiplayer password, 0 none
    std::int16_t CityId = 0;        // City row of the setup database
    std::int16_t iDivision = 0;
    std::int16_t iConference = 0;
    std::int16_t iPrimColor = 0;    // Color_Codes id of the primary colour's name
    std::int16_t iSecColor = 0;
    std::int16_t iRival = 0;        // team id of the rival
    std::int32_t AthleticDir = 0;   // athletic director 1 to 36
    std::int16_t iStrikes = 0;      // the head coach's strikes
    double dPrestige = 0;
    double dAlumniPrestige = 0;
    double dAcademics = 0;          // players suspended by the academic check
    std::int32_t HeadCoach = 0;     // coach ids, 0 while the post is vacant
    std::int32_t OffCoord = 0;
    std::int32_t DefCoord = 0;
    std::int32_t STCoach = 0;
    std::int32_t Trainer = 0;       // staff budgets in dollars
    std::int32_t StrCoach = 0;
    std::int32_t Tutors = 0;
    std::int32_t ScoutAdvanced = 0;
    std::int16_t ScoutService = 0;  // recruiting service id
    std::int16_t iOffense = 0;      // offensive philosophy
    std::int16_t iDefense = 0;      // defensive philosophy, the base front
    std::int16_t SwitchOff = 0;
    std::int16_t SwitchDef = 0;
    std::int16_t iOffGameplan = 0;  // the active game plans
    std::int16_t iDefGameplan = 0;
    std::int16_t iUseOffPlaybook = 0; // 1: calls plays from the coach's playbook by weight
    std::int16_t iUseDefPlaybook = 0;
    std::int16_t iUsePlaybook = 0;
    double dMorale = 0;             // team morale on the player scale 1 to 5
    double dHealth = 0;
    std::int16_t iRecruitClass = 0;
    std::int16_t iFanInterest = 0;
    std::int32_t lCapacity = 0;     // stadium capacity
    std::int32_t lAttendance = 0;   // total attendance of the season's home games
    std::int16_t iSeasonHours = 0;  // study-hall hours
    std::int16_t iHomeGames = 0;    // home games played this season
    std::int32_t RecBudget = 0;
    std::int32_t CurRecBudget = 0;
    std::int32_t StaffBudget = 0;
    std::int32_t RecPerOffer = 0;
    std::int16_t iFourthDown = 0;
    std::int16_t iMaxFG = 0;        // farthest line of scrimmage for a field-goal try

    // --- The team as the keyed list of its recruiting decisions. Adding a person
    // twice keeps the first decision; deleting a missing one changes nothing. ---
    using DecisionList = clsKeyedList<clsRecruitDecision, &clsRecruitDecision::lId,
                                      KeyedListRules{.bIgnoreDuplicateAdd = true, .bIgnoreMissingDelete = true}>;
    template <std::integral I>
    std::shared_ptr<clsRecruitDecision> Item(I iIndex) const { return m_oDecisions.Item(iIndex); }
    std::shared_ptr<clsRecruitDecision> Item(const std::string& sKey) const { return m_oDecisions.Item(sKey); }
    // The same as Item(std::to_string(lRecruit)), without making the text.
    std::shared_ptr<clsRecruitDecision> DecisionById(std::int32_t lRecruit) const { return m_oDecisions.ItemById(lRecruit); }
    void Add(std::shared_ptr<clsRecruitDecision> oRecruit) { m_oDecisions.Add(std::move(oRecruit)); }
    std::int16_t Count() const { return m_oDecisions.Count(); }
    template <std::integral I>
    void Delete(I iIndex) { m_oDecisions.Delete(iIndex); }
    void Delete(const std::string& sKey) { m_oDecisions.Delete(sKey); }
    auto begin() const { return m_oDecisions.begin(); }
    auto end() const { return m_oDecisions.end(); }

    // --- Member objects, made empty on first read ---
    std::shared_ptr<clsRosterPlayerList> RosterPlayer() const { return Member(m_pRosterPlayer); }
    void SetRosterPlayer(std::shared_ptr<clsRosterPlayerList> p) { m_pRosterPlayer = std::move(p); }
    std::shared_ptr<clsTeamStanding> TeamStanding() const { return Member(m_pTeamStanding); }
    void SetTeamStanding(std::shared_ptr<clsTeamStanding> p) { m_pTeamStanding = std::move(p); }
    std::shared_ptr<clsTeamStats> TeamStats() const { return Member(m_pTeamStats); }
    void SetTeamStats(std::shared_ptr<clsTeamStats> p) { m_pTeamStats = std::move(p); }
    std::shared_ptr<clsTeamStats> OppTeamStats() const { return Member(m_pOppTeamStats); }
    void SetOppTeamStats(std::shared_ptr<clsTeamStats> p) { m_pOppTeamStats = std::move(p); }
    std::shared_ptr<clsOffDepth> OffDepth() const { return Member(m_pOffDepth); }
    void SetOffDepth(std::shared_ptr<clsOffDepth> p) { m_pOffDepth = std::move(p); }
    std::shared_ptr<clsDefDepth> DefDepth() const { return Member(m_pDefDepth); }
    void SetDefDepth(std::shared_ptr<clsDefDepth> p) { m_pDefDepth = std::move(p); }
    std::shared_ptr<clsSTDepth> STDepth() const { return Member(m_pSTDepth); }
    void SetSTDepth(std::shared_ptr<clsSTDepth> p) { m_pSTDepth = std::move(p); }

    // --- Formation mixes: the percentage of a play type's snaps run from each
    // formation (offence 1 to 15, defence 1 to 10). ---
    void SetDefRun(std::int16_t iForm, std::int16_t iPercent) { Cell(m_aiDefRun, iForm) = iPercent; }
    double GetDefRun(std::int16_t iForm) const { return Cell(m_aiDefRun, iForm); }
    void SetDefNorm(std::int16_t iForm, std::int16_t iPercent) { Cell(m_aiDefNorm, iForm) = iPercent; }
    double GetDefNorm(std::int16_t iForm) const { return Cell(m_aiDefNorm, iForm); }
    void SetDefPass(std::int16_t iForm, std::int16_t iPercent) { Cell(m_aiDefPass, iForm) = iPercent; }
    double GetDefPass(std::int16_t iForm) const { return Cell(m_aiDefPass, iForm); }
    void SetInsideRun(std::int16_t iForm, std::int16_t iPercent) { Cell(m_aiInsideRun, iForm) = iPercent; }
    double GetInsideRun(std::int16_t iForm) const { return Cell(m_aiInsideRun, iForm); }
    void SetOutsideRun(std::int16_t iForm, std::int16_t iPercent) { Cell(m_aiOutsideRun, iForm) = iPercent; }
    double GetOutsideRun(std::int16_t iForm) const { return Cell(m_aiOutsideRun, iForm); }
    void SetShortPass(std::int16_t iForm, std::int16_t iPercent) { Cell(m_aiShortPass, iForm) = iPercent; }
    double GetShortPass(std::int16_t iForm) const { return Cell(m_aiShortPass, iForm); }
    void SetMedPass(std::int16_t iForm, std::int16_t iPercent) { Cell(m_aiMedPass, iForm) = iPercent; }
    double GetMedPass(std::int16_t iForm) const { return Cell(m_aiMedPass, iForm); }
    void SetLongPass(std::int16_t iForm, std::int16_t iPercent) { Cell(m_aiLongPass, iForm) = iPercent; }
    double GetLongPass(std::int16_t iForm) const { return Cell(m_aiLongPass, iForm); }

    // --- Play choice. Each returns a play id, 0 when none was found (also when
    // the active game plan, the head coach or his playbook is missing). ---
    std::int16_t ChooseOffAudible(std::int16_t iType, std::int16_t iOffForm) const;
    std::int16_t ChooseDefAudible(std::int16_t iType) const;
    std::int16_t ChooseOffPlay(std::int16_t iDown, std::int16_t iDistance, std::int16_t iField, std::int16_t iScore,
                               std::int16_t iTime) const;
    std::int16_t ChooseDefPlay(std::int16_t iDown, std::int16_t iDistance, std::int16_t iField, std::int16_t iScore,
                               std::int16_t iTime) const;
    std::int16_t ChooseDefFormPlay(std::int16_t iFormation, std::int16_t iType) const;

    // --- Uniform numbers: entry n (0 to 100) holds the id of the player wearing n;
    // a number outside the table reads 0 and stores nothing. ---
    void ResetUniformNumber(std::int16_t iIndex) { m_oUniforms.ResetUniformNumber(iIndex); }
    void SetUniformNumber(std::int16_t iIndex, std::int32_t lPId) { m_oUniforms.SetUniformNumber(iIndex, lPId); }
    std::int32_t GetUniformNumber(std::int16_t iIndex) const { return m_oUniforms.GetUniformNumber(iIndex); }
    // Rebuilds the table from the numbers the roster players wear.
    void RefreshNumbers();
    // The whole table, for the save file.
    clsTeamUniforms& Uniforms() { return m_oUniforms; }
    const clsTeamUniforms& Uniforms() const { return m_oUniforms; }

    // --- Scholarships ---
    std::int16_t GetTotalScholarships() const;
    // 66 less the scholarships on the roster and the offers standing; may be negative.
    std::int16_t GetRecruitScholarships() const;

    // --- Names and texts ---
    void SetCoachName(const std::string& sName) { m_sCoachName = sName; }
    std::string GetCoachName() const { return m_sCoachName.Get(); }
    void SetCoachEmail(const std::string& sEmail) { m_sCoachEmail = sEmail; }
    std::string GetCoachEmail() const { return m_sCoachEmail.Get(); }
    std::string GetFullTeamName() const { return GetTeamName() + " " + GetNickname(); }
    void SetTeamName(const std::string& sName) { m_sTeamName = sName; }
    std::string GetTeamName() const { return m_sTeamName.Get(); }
    std::string_view TeamNameView() const { return m_sTeamName.View(); }
    void SetDisplayName(const std::string& sName) { m_sDisplayName = sName; }
    std::string GetDisplayName() const { return m_sDisplayName.Get(); }
    void SetTeamAbbr(const std::string& sName) { m_sTeamAbbr = sName; }
    std::string GetTeamAbbr() const { return m_sTeamAbbr.Get(); }
    std::string_view TeamAbbrView() const { return m_sTeamAbbr.View(); }
    void SetNickname(const std::string& sName) { m_sNickname = sName; }
    std::string GetNickname() const { return m_sNickname.Get(); }
    void SetCity(const std::string& sName) { m_sCity = sName; }
    std::string GetCity() const { return m_sCity.Get(); }
    void SetState(const std::string& sName) { m_sState = sName; }
    std::string GetState() const { return m_sState.Get(); }

    // The division's name from the statistics database; empty without a row.
    std::string GetDivision() const;
    // School colours from the team's Teams row as red + 256 green + 65536 blue; 0 without a row.
    std::int32_t GetPrimaryColor() const;
    std::int32_t GetSecondaryColor() const;
    std::int32_t GetShadeColor() const;
    std::int32_t GetTextColor() const;

    // --- Formation choosers: a formation id drawn by the mix, 0 when the mix is empty. ---
    std::int16_t ChooseInsideRunForm() const;
    std::int16_t ChooseOutsideRunForm() const;
    std::int16_t ChooseShortPassForm() const;
    std::int16_t ChooseMedPassForm() const;
    std::int16_t ChooseLongPassForm() const;
    std::int16_t ChooseDefRunForm() const;
    std::int16_t ChooseDefNormForm() const;
    std::int16_t ChooseDefPassForm() const;

    // --- Week games: the game number of the team's game in week 1 to 21, 0 for none. ---
    std::int32_t GetGame(std::int16_t iWeek) const { return Cell(m_alGames, iWeek); }
    void SetGame(std::int16_t iWeek, std::int32_t lGameId) { Cell(m_alGames, iWeek) = lGameId; }
    std::string GetMorale() const;

    // --- Staff and scouting: salaries and bonuses in dollars ---
    void SetScoutRegionSalary(std::int16_t iIndex, std::int32_t lSalary) { Cell(m_alRegionSalary, iIndex) = lSalary; }
    std::int32_t GetScoutRegionSalary(std::int16_t iIndex) const { return Cell(m_alRegionSalary, iIndex); }
    void SetScoutRecruitSalary(std::int16_t iIndex, std::int32_t lSalary) { Cell(m_alRecruitSalary, iIndex) = lSalary; }
    std::int32_t GetScoutRecruitSalary(std::int16_t iIndex) const { return Cell(m_alRecruitSalary, iIndex); }
    void SetScoutCollegeSalary(std::int16_t iIndex, std::int32_t lSalary) { Cell(m_alCollegeSalary, iIndex) = lSalary; }
    std::int32_t GetScoutCollegeSalary(std::int16_t iIndex) const { return Cell(m_alCollegeSalary, iIndex); }
    // The scouting level (1 most exact to 5) at which the team sees its own players of a position.
    std::int16_t GetCollegeScout(const std::string& sPos) const;
    void SetServBonus(std::int16_t iRegion, std::int32_t lBonus) { Cell(m_alServBonus, iRegion) = lBonus; }
    std::int32_t GetServBonus(std::int16_t iRegion) const { return Cell(m_alServBonus, iRegion); }
    // The scouting level at which the team sees recruits of a position from a region.
    std::int16_t GetRecruitScout(std::int16_t iPos, std::int16_t iRegion) const;
    static std::int16_t GetScoutRating(std::int32_t lSalary);
    static std::int16_t GetCollegeScoutRating(std::int32_t lSalary);
    std::int16_t GetTrainerRating() const { return StaffGrade(Trainer); }
    std::int16_t GetStrCoachRating() const { return StaffGrade(StrCoach); }
    std::int16_t GetTutorsRating() const { return StaffGrade(Tutors); }

    // --- Needs and report-card grades ---
    std::int16_t GetTeamNeeds(std::int16_t iIndex) const { return Cell(m_aiNeeds, iIndex); }
    void SetTeamNeeds(std::int16_t iIndex, std::int16_t iPos) { Cell(m_aiNeeds, iIndex) = iPos; }
    // Grades 1 to 6; any other grade reads 0 and stores nothing.
    double GetGrades(std::int16_t i) const;
    void SetGrades(std::int16_t i, double dScore);
    double GetTeamTop(std::int16_t iIndex) const { return Cell(m_adTop, iIndex); }
    void SetTeamTop(std::int16_t iIndex, double dScore) { Cell(m_adTop, iIndex) = dScore; }
    double GetTeamMin(std::int16_t iIndex) const { return Cell(m_adMin, iIndex); }
    void SetTeamMin(std::int16_t iIndex, double dScore) { Cell(m_adMin, iIndex) = dScore; }
    // The responsible coordinator's scouting grade for a position ("LS" to "PR" list).
    std::int16_t GetScoutTeam(const std::string& sPos) const;

    // --- Tendencies (percentages) ---
    std::int16_t GetRBRun(std::int16_t iRunType) const { return Cell(m_aiRBRun, iRunType); }
    void SetRBRun(std::int16_t iRunType, std::int16_t iPercent) { Cell(m_aiRBRun, iRunType) = iPercent; }
    std::int16_t GetFBRun(std::int16_t iRunType) const { return Cell(m_aiFBRun, iRunType); }
    void SetFBRun(std::int16_t iRunType, std::int16_t iPercent) { Cell(m_aiFBRun, iRunType) = iPercent; }
    std::int16_t GetQBKeeper(std::int16_t iRunType) const { return Cell(m_aiQBKeeper, iRunType); }
    void SetQBKeeper(std::int16_t iRunType, std::int16_t iPercent) { Cell(m_aiQBKeeper, iRunType) = iPercent; }
    std::int16_t GetWREnd(std::int16_t iRunType) const { return Cell(m_aiWREnd, iRunType); }
    void SetWREnd(std::int16_t iRunType, std::int16_t iPercent) { Cell(m_aiWREnd, iRunType) = iPercent; }
    std::int16_t GetShortPrimary(std::int16_t iPrimary) const { return Cell(m_aiShortPrimary, iPrimary); }
    void SetShortPrimary(std::int16_t iPrimary, std::int16_t iPercent) { Cell(m_aiShortPrimary, iPrimary) = iPercent; }
    std::int16_t GetMedPrimary(std::int16_t iPrimary) const { return Cell(m_aiMedPrimary, iPrimary); }
    void SetMedPrimary(std::int16_t iPrimary, std::int16_t iPercent) { Cell(m_aiMedPrimary, iPrimary) = iPercent; }
    std::int16_t GetLongPrimary(std::int16_t iPrimary) const { return Cell(m_aiLongPrimary, iPrimary); }
    void SetLongPrimary(std::int16_t iPrimary, std::int16_t iPercent) { Cell(m_aiLongPrimary, iPrimary) = iPercent; }
    std::int16_t GetBlitz1(std::int16_t iDefType) const { return Cell(m_aiBlitz1, iDefType); }
    void SetBlitz1(std::int16_t iDefType, std::int16_t iPercent) { Cell(m_aiBlitz1, iDefType) = iPercent; }
    std::int16_t GetBlitz2(std::int16_t iDefType) const { return Cell(m_aiBlitz2, iDefType); }
    void SetBlitz2(std::int16_t iDefType, std::int16_t iPercent) { Cell(m_aiBlitz2, iDefType) = iPercent; }
    std::int16_t GetBlitzMore(std::int16_t iDefType) const { return Cell(m_aiBlitzMore, iDefType); }
    void SetBlitzMore(std::int16_t iDefType, std::int16_t iPercent) { Cell(m_aiBlitzMore, iDefType) = iPercent; }
    std::int16_t GetZoneBlitz(std::int16_t iDefType) const { return Cell(m_aiZoneBlitz, iDefType); }
    void SetZoneBlitz(std::int16_t iDefType, std::int16_t iPercent) { Cell(m_aiZoneBlitz, iDefType) = iPercent; }
    std::int16_t GetMan(std::int16_t iDefType) const { return Cell(m_aiMan, iDefType); }
    void SetMan(std::int16_t iDefType, std::int16_t iPercent) { Cell(m_aiMan, iDefType) = iPercent; }
    std::int16_t GetZone(std::int16_t iDefType) const { return Cell(m_aiZone, iDefType); }
    void SetZone(std::int16_t iDefType, std::int16_t iPercent) { Cell(m_aiZone, iDefType) = iPercent; }
    std::int16_t GetBlitzPos(std::int16_t iPos) const { return Cell(m_aiBlitzPos, iPos); }
    // A blitzer slot 1 to 8 drawn by the shares; 0 only when the roll lies beyond them.
    std::int16_t GetBlitzPlayer() const;
    void SetBlitzPos(std::int16_t iPos, std::int16_t iPercent) { Cell(m_aiBlitzPos, iPos) = iPercent; }

    // --- Coordinators, roster, season and history ---
    // The responsible coordinator's scouting grade for a position; 4 when he cannot be found.
    std::int16_t GetTeamScout(const std::string& sPos) const;
    std::string GetTurnoverMargin() const;
    // The responsible coordinator's development rating; 0 while the post is vacant.
    std::int16_t GetTeamDev(const std::string& sPos) const;
    std::int16_t GetTotalPlayers() const;
    std::int16_t GetRedshirts() const;
    std::int16_t GetPlayerCount(std::int16_t iYear) const;
    std::int16_t GetPosCount(std::int16_t iPos) const;
    // Share of this season's games won, 0 before the first game.
    double GetWinPercent() const;
    std::string GetRecruitClassGrade() const;
    double GetAverageAge() const;
    // Percent of the stadium filled on average this season.
    double GetCapacity() const;
    // The staff's total cost: scouts, budgets and the three coordinators (a vacant post costs nothing).
    std::int32_t GetStaffSalary() const;
    std::string GetADName() const;
    std::string GetStadiumName() const;
    std::int32_t GetADSpending() const { return 0; }
    // All-time record: 1 league titles, 2 overall record, 3 conference titles,
    // 4 conference record, 5 postseason appearances, 6 postseason record,
    // 7 average final rank or "-". Slot 0 is not used.
    void GetTeamRecordInfo(std::array<std::string, 8>& sResult) const;
    std::string GetRegion() const;
    static std::string GetShortState(const std::string& sState);

private:
    template <class T>
    static std::shared_ptr<T> Member(std::shared_ptr<T>& p) {
        if (!p)
            p = std::make_shared<T>();
        return p;
    }
    // Table entries are reached by index; an index outside the table is an error.
    template <class A>
    static auto Cell(A& a, long long lIndex) -> decltype(a[0]) {
        if (lIndex < 0 || lIndex >= static_cast<long long>(a.size()))
            ThrowIndex(lIndex);
        return a[static_cast<std::size_t>(lIndex)];
    }
    [[noreturn]] static void ThrowIndex(long long lIndex);
    static std::int16_t StaffGrade(std::int32_t lBudget);
    std::int32_t ColorOf(const char* sSql) const;
    template <class Fn>
    void ForEachRosterPlayer(Fn&& fn) const;

    DecisionList m_oDecisions;
    clsTeamUniforms m_oUniforms;
    mutable std::shared_ptr<clsRosterPlayerList> m_pRosterPlayer;
    mutable std::shared_ptr<clsTeamStanding> m_pTeamStanding;
    mutable std::shared_ptr<clsTeamStats> m_pTeamStats;
    mutable std::shared_ptr<clsTeamStats> m_pOppTeamStats;
    mutable std::shared_ptr<clsOffDepth> m_pOffDepth;
    mutable std::shared_ptr<clsDefDepth> m_pDefDepth;
    mutable std::shared_ptr<clsSTDepth> m_pSTDepth;

    FixedText<40> m_sCoachName;
    FixedText<40> m_sCoachEmail;
    FixedText<30> m_sTeamName;
    FixedText<4> m_sTeamAbbr;
    FixedText<30> m_sNickname;
    FixedText<30> m_sCity;
    FixedText<5> m_sState;
    FixedText<30> m_sDisplayName;

    std::array<std::int32_t, 9> m_alRecruitSalary{};
    std::array<std::int32_t, 6> m_alRegionSalary{};
    std::array<std::int32_t, 3> m_alCollegeSalary{};
    std::array<std::int32_t, 6> m_alServBonus{};
    std::array<std::int16_t, 21> m_aiNeeds{};
    std::array<double, 21> m_adTop{};
    std::array<double, 21> m_adMin{};
    std::array<std::int32_t, 22> m_alGames{};
    std::array<std::int16_t, 3> m_aiRBRun{};
    std::array<std::int16_t, 3> m_aiFBRun{};
    std::array<std::int16_t, 3> m_aiQBKeeper{};
    std::array<std::int16_t, 3> m_aiWREnd{};
    std::array<std::int16_t, 11> m_aiShortPrimary{};
    std::array<std::int16_t, 11> m_aiMedPrimary{};
    std::array<std::int16_t, 11> m_aiLongPrimary{};
    std::array<std::int16_t, 16> m_aiInsideRun{};
    std::array<std::int16_t, 16> m_aiOutsideRun{};
    std::array<std::int16_t, 16> m_aiShortPass{};
    std::array<std::int16_t, 16> m_aiMedPass{};
    std::array<std::int16_t, 16> m_aiLongPass{};
    std::array<std::int16_t, 4> m_aiBlitz1{};
    std::array<std::int16_t, 4> m_aiBlitz2{};
    std::array<std::int16_t, 4> m_aiBlitzMore{};
    std::array<std::int16_t, 4> m_aiZoneBlitz{};
    std::array<std::int16_t, 4> m_aiMan{};
    std::array<std::int16_t, 4> m_aiZone{};
    std::array<std::int16_t, 9> m_aiBlitzPos{};
    std::array<std::int16_t, 11> m_aiDefRun{};
    std::array<std::int16_t, 11> m_aiDefNorm{};
    std::array<std::int16_t, 11> m_aiDefPass{};
};
