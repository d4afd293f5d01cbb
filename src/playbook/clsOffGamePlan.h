// Stand-in until game plans are built: one offensive game plan of a team, a percentage per situation for each of the five play types (inside run, outside run, short, medium and long pass).
#pragma once
#include "core/FixedText.h"
#include "playbook/modSituation.h"

#include <array>
#include <cstdint>
#include <string>

class clsOffGamePlan {
public:
    enum Table { IR = 0, OR = 1, SP = 2, MP = 3, LP = 4 };
    static constexpr int kTables = 5;

    std::int16_t Id = 0; // unique within the team's list
    std::int16_t iOffense = 0;
    std::int16_t iType = 0; // 0 Normal, 1 inside run, 2 outside run, 3 Pass
    std::int16_t iTeam = 0;
    std::int32_t lCoach = 0;

    std::string GetName() const { return m_sName.Get(); }
    void SetName(const std::string& s) { m_sName = s; }

#define SIDELINE_OFF_TABLE(NAME, TABLE)                                                                             \
    std::int16_t GetOffGameplan##NAME(int iDown, int iDistance, int iField, int iScore, int iTime) const {          \
        return GetCell(TABLE, modSituation::CellNumber(iDown, iDistance, iField, iScore, iTime));                   \
    }                                                                                                              \
    void SetOffGameplan##NAME(int iDown, int iDistance, int iField, int iScore, int iTime, std::int16_t iValue) { \
        SetCell(TABLE, modSituation::CellNumber(iDown, iDistance, iField, iScore, iTime), iValue);                  \
    }
    SIDELINE_OFF_TABLE(IR, IR)
    SIDELINE_OFF_TABLE(OR, OR)
    SIDELINE_OFF_TABLE(SP, SP)
    SIDELINE_OFF_TABLE(MP, MP)
    SIDELINE_OFF_TABLE(LP, LP)
#undef SIDELINE_OFF_TABLE

    // The five percentages of one situation (cell number 0..575).
    void SetOffGameplan(int iSituation, std::int16_t iIR, std::int16_t iOR, std::int16_t iSP, std::int16_t iMeP,
                        std::int16_t iLP) {
        SetCell(IR, iSituation, iIR);
        SetCell(OR, iSituation, iOR);
        SetCell(SP, iSituation, iSP);
        SetCell(MP, iSituation, iMeP);
        SetCell(LP, iSituation, iLP);
    }

    // The play type (1 to 5) of a situation drawn by the plan's percentages; 0 when
    // they total less than the roll.
    std::int16_t ChooseOffType(std::int16_t iDown, std::int16_t iDistance, std::int16_t iField, std::int16_t iScore,
                               std::int16_t iTime) const;
    // A play of the type from the coach's playbook: by weight with the playbook
    // switch 1, else (and when that gives none) a play of formation iForm; 0 when none.
    std::int16_t ChooseOffPlay(std::int16_t iDown, std::int16_t iDistance, std::int16_t iField, std::int16_t iScore,
                               std::int16_t iTime, std::int32_t lCoach, std::int16_t iForm, std::int16_t iType,
                               std::int16_t iTeamId, std::int16_t iUsePlaybook) const;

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
