// Stand-in until game plans are built: one defensive game plan of a team, a percentage per situation for each of the three focuses (run, normal, pass).
#pragma once
#include "core/FixedText.h"
#include "playbook/modSituation.h"

#include <array>
#include <cstdint>
#include <string>

class clsDefGameplan {
public:
    enum Table { Run = 0, Normal = 1, Pass = 2 };
    static constexpr int kTables = 3;

    std::int16_t Id = 0; // unique within the team's list
    std::int16_t iDefense = 0;
    std::int16_t iType = 0; // 1 Run, 2 Normal, 3 Pass
    std::int16_t iTeam = 0;
    std::int32_t lCoach = 0;

    std::string GetName() const { return m_sName.Get(); }
    void SetName(const std::string& s) { m_sName = s; }

    // One cell (situation 0..575) of one focus table.
    std::int16_t GetDefGameplanRun(int iSituation) const { return GetCell(Run, iSituation); }
    void SetDefGameplanRun(int iSituation, std::int16_t iValue) { SetCell(Run, iSituation, iValue); }
    std::int16_t GetDefGameplanNormal(int iSituation) const { return GetCell(Normal, iSituation); }
    void SetDefGameplanNormal(int iSituation, std::int16_t iValue) { SetCell(Normal, iSituation, iValue); }
    std::int16_t GetDefGameplanPass(int iSituation) const { return GetCell(Pass, iSituation); }
    void SetDefGameplanPass(int iSituation, std::int16_t iValue) { SetCell(Pass, iSituation, iValue); }
    void SetDefGameplan(int iSituation, std::int16_t iRun, std::int16_t iNormal, std::int16_t iPass) {
        SetCell(Run, iSituation, iRun);
        SetCell(Normal, iSituation, iNormal);
        SetCell(Pass, iSituation, iPass);
    }

    // The focus (1 to 3) of a situation drawn by the plan's percentages; 0 when
    // they total less than the roll.
    std::int16_t ChooseDefType(std::int16_t iDown, std::int16_t iDistance, std::int16_t iField, std::int16_t iScore,
                               std::int16_t iTime) const;
    // A play of the focus from the coach's playbook: by weight with the playbook
    // switch 1, else (and when that gives none) a play of formation iForm; 0 when none.
    std::int16_t ChooseDefPlay(std::int32_t lCoach, std::int16_t iForm, std::int16_t iFocus, std::int16_t iUsePlaybook) const;

    // One cell of one table by cell number; outside the tables reads 0 and stores nothing.
    std::int16_t GetCell(int iTable, int iCell) const {
        return ValidAt(iTable, iCell) ? m_aaiTables[static_cast<std::size_t>(iTable)][static_cast<std::size_t>(iCell)] : 0;
    }
    void SetCell(int iTable, int iCell, std::int16_t iValue) {
        if (ValidAt(iTable, iCell))
            m_aaiTables[static_cast<std::size_t>(iTable)][static_cast<std::size_t>(iCell)] = iValue;
    }

private:
    static bool ValidAt(int iTable, int iCell) { return iTable >= 0 && iTable < kTables && modSituation::ValidCell(iCell); }
    FixedText<20> m_sName;
    std::array<std::array<std::int16_t, modSituation::kCells>, kTables> m_aaiTables{};
};
