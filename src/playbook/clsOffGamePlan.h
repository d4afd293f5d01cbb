#pragma once
// One offensive game plan of a team: for each of the 576 game situations the
// percentages of inside runs (IR), outside runs (OR), short (SP), medium (MP) and
// long passes (LP). At every snap the team's active plan draws the play type of
// the situation and then picks a play of that type, by the head coach's playbook
// percentages or by the team's strategy. A plan holds ids, never references.
//
// The situation keys are down 1-4, distance band 1-4, field band 1-3, score band
// 1-4 and time band 1-3 (modSituation). A table operation with a key outside its
// range reads 0 and stores nothing.
#include "core/FixedText.h"
#include "playbook/modSituation.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class clsOffGamePlan {
public:
    enum Table { IR = 0, OR = 1, SP = 2, MP = 3, LP = 4 };
    static constexpr int kTables = 5;

    std::int16_t Id = 0;       // the plan's number in its team's list (the list key)
    std::int16_t iOffense = 0; // the offensive philosophy it was built for
    std::int16_t iType = 0;    // style: 0 Normal, 1 inside run, 2 outside run, 3 pass
    std::int16_t iTeam = 0;
    std::int32_t lCoach = 0;   // carried along; play calling never reads it

    // 20 characters: cut or padded on the way in, trimmed on the way out.
    void SetName(const std::string& sName) { m_sName = sName; }
    std::string GetName() const { return m_sName.Get(); }

    // The play type of the situation, 1 inside run to 5 long pass, drawn by one
    // roll of 1 to 100 against the running total of the five percentages; 0 when
    // they add up to less than the roll.
    std::int16_t ChooseOffType(std::int16_t iDown, std::int16_t iDistance, std::int16_t iFP, std::int16_t iScore,
                               std::int16_t iTime) const;
    // A play of type iType in formation iFormation from the playbooks of coach
    // lCoach: by the playbook's percentages when iPlaybook is 1, else by the
    // runner or target shares of team iTeamId; a formation pick when that finds
    // nothing. 0 when no play is found, and when the coach, his playbook or the
    // team is missing. The situation keys are not used.
    std::int16_t ChooseOffPlay(std::int16_t iDown, std::int16_t iDistance, std::int16_t iFP, std::int16_t iScore,
                               std::int16_t iTime, std::int32_t lCoach, std::int16_t iFormation, std::int16_t iType,
                               std::int16_t iTeamId, std::int16_t iPlaybook) const;

    // The five percentages of one situation.
    void SetOffGameplan(int iDown, int iDistance, int iFP, int iScore, int iTime, std::int16_t iIR, std::int16_t iOR,
                        std::int16_t iSP, std::int16_t iMeP, std::int16_t iLP);
    // The same by cell number 0..575.
    void SetOffGameplan(int iCell, std::int16_t iIR, std::int16_t iOR, std::int16_t iSP, std::int16_t iMeP,
                        std::int16_t iLP);
    // 1 when the five percentages of the situation add up to exactly 100, else 0.
    std::int16_t CheckOffGameplan(int iDown, int iDistance, int iFP, int iScore, int iTime) const;

    std::int16_t GetOffGameplanIR(int iDown, int iDistance, int iFP, int iScore, int iTime) const { return Get(IR, iDown, iDistance, iFP, iScore, iTime); }
    std::int16_t GetOffGameplanOR(int iDown, int iDistance, int iFP, int iScore, int iTime) const { return Get(OR, iDown, iDistance, iFP, iScore, iTime); }
    std::int16_t GetOffGameplanSP(int iDown, int iDistance, int iFP, int iScore, int iTime) const { return Get(SP, iDown, iDistance, iFP, iScore, iTime); }
    std::int16_t GetOffGameplanMP(int iDown, int iDistance, int iFP, int iScore, int iTime) const { return Get(MP, iDown, iDistance, iFP, iScore, iTime); }
    std::int16_t GetOffGameplanLP(int iDown, int iDistance, int iFP, int iScore, int iTime) const { return Get(LP, iDown, iDistance, iFP, iScore, iTime); }
    void SetOffGameplanIR(int iDown, int iDistance, int iFP, int iScore, int iTime, std::int16_t v) { Set(IR, iDown, iDistance, iFP, iScore, iTime, v); }
    void SetOffGameplanOR(int iDown, int iDistance, int iFP, int iScore, int iTime, std::int16_t v) { Set(OR, iDown, iDistance, iFP, iScore, iTime, v); }
    void SetOffGameplanSP(int iDown, int iDistance, int iFP, int iScore, int iTime, std::int16_t v) { Set(SP, iDown, iDistance, iFP, iScore, iTime, v); }
    void SetOffGameplanMP(int iDown, int iDistance, int iFP, int iScore, int iTime, std::int16_t v) { Set(MP, iDown, iDistance, iFP, iScore, iTime, v); }
    void SetOffGameplanLP(int iDown, int iDistance, int iFP, int iScore, int iTime, std::int16_t v) { Set(LP, iDown, iDistance, iFP, iScore, iTime, v); }

    // The save file's plain access: one table whole by its number (0 to
    // kTables - 1), and the name as shown, without a copy.
    std::array<std::int16_t, modSituation::kCells>& TableStore(int iTable) {
        return m_aaiTables.at(static_cast<std::size_t>(iTable));
    }
    std::string_view NameView() const { return m_sName.View(); }

    // One cell of one table by cell number (the file layouts); outside the
    // tables reads 0 and stores nothing.
    std::int16_t GetCell(int iTable, int iCell) const {
        return ValidAt(iTable, iCell) ? m_aaiTables[static_cast<std::size_t>(iTable)][static_cast<std::size_t>(iCell)] : 0;
    }
    void SetCell(int iTable, int iCell, std::int16_t iValue) {
        if (ValidAt(iTable, iCell))
            m_aaiTables[static_cast<std::size_t>(iTable)][static_cast<std::size_t>(iCell)] = iValue;
    }

private:
    static bool ValidAt(int iTable, int iCell) { return iTable >= 0 && iTable < kTables && modSituation::ValidCell(iCell); }
    std::int16_t Get(int iTable, int iDown, int iDistance, int iFP, int iScore, int iTime) const {
        return GetCell(iTable, modSituation::CellOf(iDown, iDistance, iFP, iScore, iTime));
    }
    void Set(int iTable, int iDown, int iDistance, int iFP, int iScore, int iTime, std::int16_t iValue) {
        SetCell(iTable, modSituation::CellOf(iDown, iDistance, iFP, iScore, iTime), iValue);
    }

    FixedText<20> m_sName;
    std::array<std::array<std::int16_t, modSituation::kCells>, kTables> m_aaiTables{};
};
