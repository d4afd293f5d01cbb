#pragma once
// What the academic probation screen shows and does, without the screen: the
// user's players whose average is under 2.00, starters first (the 30 with the
// lowest keys), each with a box for the study hall hours he gets for
// the coming term, and the hours left in the team's season pool as they would
// be after saving. The form in ui/frmAcademics draws this state and hands every
// typed box, click and double click to it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsAcademicsModel {
public:
    static constexpr std::int16_t kScreenId = 45;
    static constexpr std::int16_t kRows = 30;
    static constexpr std::int16_t kMaxHours = 15;

    struct Row {
        std::int32_t lId = 0; // 0: an empty row
        std::string sNum, sName, sPos, sHt, sWt, sSchol, sDot, sDotTip, sOvr, sPot, sStatus, sGPA, sWE, sInt, sRole,
            sStats;
    };

    static std::string Caption(std::int16_t iYear);
    // A rating padded on the left so the column lines up.
    static std::string FormatRating(std::int16_t iRating);

    // Lists the team's players on probation and shows the pool.
    void LoadAcademicList(std::int16_t iTeam);
    // A grid row's hours box as typed (rows 1 to 30); leaving
    // the box takes a whole number from 0 to 15 as the row's hours, shows 15
    // for a larger one and 0 for anything else (those rows keep their hours
    // until the box is taken again), and shows the pool as it would be.
    void SetHoursText(std::int16_t iRow, const std::string& sText);
    void LeaveHours(std::int16_t iRow);
    // Takes every box again and, unless the pool would go below 0, gives each
    // player his hours and the pool what was taken back.
    void Save();
    // The player card of the row's player; returns his id, 0 for an empty row.
    std::int32_t NameDoubleClick(std::int16_t iRow);

    std::int16_t Team() const { return m_iTeam; }
    std::int16_t Count() const { return static_cast<std::int16_t>(m_alIds.size()); }
    const Row& GridRow(std::int16_t iRow) const;
    const std::string& HoursText(std::int16_t iRow) const;
    std::int16_t PendingHours(std::int16_t iRow) const;
    const std::string& TotalText() const { return m_sTotal; }
    // The list in order, for tests.
    const std::vector<std::int32_t>& Ids() const { return m_alIds; }

private:
    void LoadPlayers();
    void ShowPlayers();
    void ValidateRow(std::size_t iPosition);
    void UpdateTotal();
    std::size_t PositionOf(std::int16_t iRow) const; // 0 when the row shows nobody
    std::string GetDepthRole(std::int32_t lId) const;

    std::int16_t m_iTeam = 0;
    std::vector<std::int32_t> m_alIds;
    std::vector<Row> m_aRows;            // by list position, from 0
    std::vector<std::string> m_asHours;  // the boxes, by list position
    std::vector<std::int16_t> m_aiHours; // pending hours, by list position
    std::string m_sTotal;
};
