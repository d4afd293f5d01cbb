#pragma once
// The calendar and configuration of the open league: season year, stage and week,
// the user's team and the teams run by people, the id counters, the league
// options and the display formats. One instance, modGlobals::g_oConfig; the
// league reset makes it new (every value 0, every text empty).
#include "core/FixedText.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

class clsConfig {
public:
    std::int16_t iCareerStart = 0;  // first season year of the league
    std::int32_t lNextId = 0;       // last player id issued
    std::int32_t lNextStaffId = 0;  // last coach id issued
    std::int32_t lNextGameNo = 0;   // last game number issued
    // Record counts of the save file being loaded.
    std::int16_t iTeams = 0;
    std::int16_t iCoaches = 0;
    std::int16_t iPlayers = 0;
    std::int16_t iRecruitPool = 0;
    std::int16_t iRecruitService = 0;
    std::int16_t iOffPlayBooks = 0; // offensive full playbooks made so far
    std::int16_t iDefPlayBooks = 0; // defensive full playbooks made so far
    std::int16_t iOffPlays = 0;
    std::int16_t iDefPlays = 0;
    std::int16_t iOffForms = 0;
    std::int16_t iDefForms = 0;
    std::int16_t iTeamSelected = 0; // the user's team
    std::int16_t iPostseason = 0;   // 0 old series, 1 16-team playoffs, 2 4-team playoffs
    std::int16_t iDeclare = 0;      // 1: underclassmen may declare for the pros
    std::int32_t iMultiplayer = 0;  // commissioner password; 0 single player
    std::int32_t lCoachId = 0;      // the coach the user plays as
    std::int16_t iVersion = 0;      // save file format version
    std::int16_t iSeason = 0;       // 1 once a week of the season was simulated
    std::int16_t iWeek = 0;         // week within the stage
    std::int16_t iConfMovement = 0; // 0 none .. 3 high
    std::int16_t iYear = 0;         // current season year; 0 while no league is open
    std::int16_t iYearStart = 0;
    std::int16_t iInjury = 0;       // 0 average, 1 very low, 2 low, 3 high, 4 very high
    std::int16_t iPrestigeChange = 0;
    std::int16_t iOverallType = 0;  // 1 "1-100", 2 "1-20", 3 "1-10", 4 "1.0-5.0"
    std::int16_t iRatingType = 0;   // 1 "1-100", 2 "1-20", 3 "1-10"
    std::int16_t iAutosave = 0;

    // Ids run 1 to 1,000,001 and then start again at 1.
    std::int32_t GetNextStaffId();
    std::int32_t GetNextId();
    // Game numbers never repeat within a season, nor for hundreds of seasons after.
    std::int32_t GetNextGameNo();

    // Team tables, slots 0 to 200 (team ids 1 to 200); another slot is an error.
    void SetTeamHuman(std::int16_t iHuman, std::int16_t iIndex);
    std::int16_t GetTeamHuman(std::int16_t iIndex) const;
    void SetOffGameplans(std::int16_t iGameplans, std::int16_t iIndex);
    std::int16_t GetOffGameplans(std::int16_t iIndex) const;
    void SetDefGameplans(std::int16_t iGameplans, std::int16_t iIndex);
    std::int16_t GetDefGameplans(std::int16_t iIndex) const;

    std::string GetWeekDay() const { return m_sWeekDay.Get(); }
    void SetWeekDay(const std::string& sNewWeekDay) { m_sWeekDay = sNewWeekDay; }
    std::string GetStage() const { return m_sStage.Get(); }
    void SetStage(const std::string& sNewStage) { m_sStage = sNewStage; }
    std::string GetSkin() const { return m_sSkin.Get(); }
    void SetSkin(const std::string& sSkinFolder) { m_sSkin = sSkinFolder; }

    // Week 1 starts on the Monday on or before 12 November of iYear; each later
    // week 7 days after the one before, to week 21.
    void SetStartWeeks(std::int16_t iYear);
    // The start of week iWeek (1 to 21) from the last SetStartWeeks; the empty
    // date (year, month and day 0, not ok()) before any call.
    std::chrono::year_month_day GetStartWeek(std::int16_t iWeek) const;

    static constexpr std::size_t kTeamSlots = 201;
    static constexpr std::int32_t kIdLimit = 1000000;

private:
    FixedText<30> m_sSkin;
    std::array<std::int16_t, kTeamSlots> m_aiOffGameplans{};
    std::array<std::int16_t, kTeamSlots> m_aiDefGameplans{};
    std::array<std::int16_t, kTeamSlots> m_aiHuman{};
    FixedText<10> m_sWeekDay;
    FixedText<20> m_sStage;
    std::array<std::chrono::year_month_day, 25> m_aStartWeeks{};
};
