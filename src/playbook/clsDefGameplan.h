#pragma once
// One defensive game plan of a team: for each of the 576 game situations the
// percentages of snaps defended with the focus stop the run (Run), normal
// (Normal) and stop the pass (Pass). It is read with the offence's down,
// distance, field and time bands and the score band seen from the defence. At
// every snap the team's active plan draws the focus and then picks a play of it,
// by the head coach's playbook percentages or by the team's coverage and blitz
// strategy (found through iTeam).
//
// A table operation with a key outside its range reads 0 and stores nothing.
#include "core/FixedText.h"
#include "playbook/modSituation.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class clsDefGameplan {
public:
    enum Table { Run = 0, Normal = 1, Pass = 2 };
    static constexpr int kTables = 3;

    std::int16_t Id = 0;       // the plan's number in its team's list (the list key)
    std::int16_t iDefense = 0; // the front it was built for
    std::int16_t iType = 0;    // focus style: 1 Run, 2 Normal, 3 Pass
    std::int16_t iTeam = 0;    // the team whose strategy the play calling reads
    std::int32_t lCoach = 0;   // carried along; play calling never reads it

    // 20 characters: cut or padded on the way in, trimmed on the way out.
    void SetName(const std::string& sName) { m_sName = sName; }
    std::string GetName() const { return m_sName.Get(); }

    // The focus of the situation, 1 stop run, 2 normal, 3 stop pass, drawn by one
    // roll of 1 to 100 against the running total; 0 when the three add up to
    // less than the roll.
    std::int16_t ChooseDefType(std::int16_t iDown, std::int16_t iDistance, std::int16_t iFP, std::int16_t iScore,
                               std::int16_t iTime) const;
    // A play of focus iType in formation iFormation from the playbooks of coach
    // lCoach: by the playbook's percentages when iPlaybook is 1, else by the
    // coverage and blitz shares of the plan's team; a formation pick when that
    // finds nothing. 0 when no play is found, and when the coach, his playbook
    // or the team is missing.
    std::int16_t ChooseDefPlay(std::int32_t lCoach, std::int16_t iFormation, std::int16_t iType,
                               std::int16_t iPlaybook) const;

    // The three percentages of one situation.
    void SetDefGameplan(int iDown, int iDistance, int iFP, int iScore, int iTime, std::int16_t iRun,
                        std::int16_t iNormal, std::int16_t iPass);
    // The same by cell number 0..575.
    void SetDefGameplan(int iCell, std::int16_t iRun, std::int16_t iNormal, std::int16_t iPass);
    // 1 when Run + Normal + Pass of the situation is exactly 100, else 0.
    std::int16_t CheckDefGameplan(int iDown, int iDistance, int iFP, int iScore, int iTime) const;

    std::int16_t GetDefGameplanRun(int iDown, int iDistance, int iFP, int iScore, int iTime) const { return Get(Run, iDown, iDistance, iFP, iScore, iTime); }
    std::int16_t GetDefGameplanNormal(int iDown, int iDistance, int iFP, int iScore, int iTime) const { return Get(Normal, iDown, iDistance, iFP, iScore, iTime); }
    std::int16_t GetDefGameplanPass(int iDown, int iDistance, int iFP, int iScore, int iTime) const { return Get(Pass, iDown, iDistance, iFP, iScore, iTime); }
    void SetDefGameplanRun(int iDown, int iDistance, int iFP, int iScore, int iTime, std::int16_t v) { Set(Run, iDown, iDistance, iFP, iScore, iTime, v); }
    void SetDefGameplanNormal(int iDown, int iDistance, int iFP, int iScore, int iTime, std::int16_t v) { Set(Normal, iDown, iDistance, iFP, iScore, iTime, v); }
    void SetDefGameplanPass(int iDown, int iDistance, int iFP, int iScore, int iTime, std::int16_t v) { Set(Pass, iDown, iDistance, iFP, iScore, iTime, v); }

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
