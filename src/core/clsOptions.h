#pragma once
// The game options and, for every team, the switches that say who does a task:
// 0 the computer does it for that team, 1 the team's human coach does it. One
// instance, modGlobals::g_oOptions; the league reset makes it new (all 0).
#include <array>
#include <cstdint>

class clsOptions {
public:
    std::int16_t iAcademics = 0;    // 1: academic suspensions are on
    std::int16_t iAllSound = 0;     // kept in the save file only
    std::int16_t iFireOK = 0;       // 1: the user may be fired
    std::int16_t iPlayoffStats = 0; // 1: playoff statistics count for records

    // Each switch table has slots 0 to 300 (team ids run 1 to 200); another
    // slot is an error.
    void SetHumanBudgetAI(std::int16_t iValue, std::int16_t iIndex) { Set(Budget, iValue, iIndex); }
    std::int16_t GetHumanBudgetAI(std::int16_t iIndex) const { return Get(Budget, iIndex); }
    void SetHumanSchedulingAI(std::int16_t iValue, std::int16_t iIndex) { Set(Scheduling, iValue, iIndex); }
    std::int16_t GetHumanSchedulingAI(std::int16_t iIndex) const { return Get(Scheduling, iIndex); }
    void SetHumanRosterAI(std::int16_t iValue, std::int16_t iIndex) { Set(Roster, iValue, iIndex); }
    std::int16_t GetHumanRosterAI(std::int16_t iIndex) const { return Get(Roster, iIndex); }
    void SetHumanGameplanAI(std::int16_t iValue, std::int16_t iIndex) { Set(Gameplan, iValue, iIndex); }
    std::int16_t GetHumanGameplanAI(std::int16_t iIndex) const { return Get(Gameplan, iIndex); }
    void SetHumanStaffAI(std::int16_t iValue, std::int16_t iIndex) { Set(Staff, iValue, iIndex); }
    std::int16_t GetHumanStaffAI(std::int16_t iIndex) const { return Get(Staff, iIndex); }
    void SetHumanTransferAI(std::int16_t iValue, std::int16_t iIndex) { Set(Transfer, iValue, iIndex); }
    std::int16_t GetHumanTransferAI(std::int16_t iIndex) const { return Get(Transfer, iIndex); }
    void SetHumanRecruitAI(std::int16_t iValue, std::int16_t iIndex) { Set(Recruit, iValue, iIndex); }
    std::int16_t GetHumanRecruitAI(std::int16_t iIndex) const { return Get(Recruit, iIndex); }
    void SetHumanTrainAI(std::int16_t iValue, std::int16_t iIndex) { Set(Train, iValue, iIndex); }
    std::int16_t GetHumanTrainAI(std::int16_t iIndex) const { return Get(Train, iIndex); }
    void SetHumanAcademicsAI(std::int16_t iValue, std::int16_t iIndex) { Set(Academics, iValue, iIndex); }
    std::int16_t GetHumanAcademicsAI(std::int16_t iIndex) const { return Get(Academics, iIndex); }
    void SetMPCampAI(std::int16_t iValue, std::int16_t iIndex) { Set(MPCamp, iValue, iIndex); }
    std::int16_t GetMPCampAI(std::int16_t iIndex) const { return Get(MPCamp, iIndex); }
    void SetMPSeasonAI(std::int16_t iValue, std::int16_t iIndex) { Set(MPSeason, iValue, iIndex); }
    std::int16_t GetMPSeasonAI(std::int16_t iIndex) const { return Get(MPSeason, iIndex); }
    void SetMPOffseasonAI(std::int16_t iValue, std::int16_t iIndex) { Set(MPOffseason, iValue, iIndex); }
    std::int16_t GetMPOffseasonAI(std::int16_t iIndex) const { return Get(MPOffseason, iIndex); }

    static constexpr std::size_t kTeamSlots = 301;

private:
    enum Table { Budget, Scheduling, Roster, Gameplan, Staff, Transfer, Recruit, Train, Academics, MPCamp, MPSeason, MPOffseason, TableCount };
    void Set(Table t, std::int16_t iValue, std::int16_t iIndex);
    std::int16_t Get(Table t, std::int16_t iIndex) const;

    std::array<std::array<std::int16_t, kTeamSlots>, TableCount> m_aiTables{};
};
