#pragma once
// The rankings archive (screen id 51, router keys "HSArchive" and
// "RecruitArchive") without its screen. High-school mode lists the setup
// database's HSPoints rows by region and state; class mode lists the signed
// classes of RecruitRanking by season and school. Filters are bound values;
// the order comes from a fixed table of eleven column codes, each with its
// first and second direction. A query is read whole and paged 34 rows at a time.
#include "platform/Database.h"
#include "recruiting/clsRecruitListFrame.h"

#include <cstdint>
#include <string>
#include <vector>

class clsHSRatingsModel : public clsRecruitListFrame {
public:
    static constexpr std::int16_t kScreenId = 51;
    static constexpr std::int16_t kRows = 34;
    enum eMode : std::int16_t { HighSchools = 1, Classes = 2 };

    clsHSRatingsModel();

    std::int16_t ScreenId() const override { return kScreenId; }

    // The two modes' openings: boxes refilled, headers set, the query run in
    // points order. The stored sort stays as it was.
    void LoadHSRanking();
    void LoadRecruitRanking();
    // A header click by column code 1 to 11: the same code flips the
    // direction, another starts at 1; the mode's query runs in that order.
    void SortColumnValue(std::int16_t iCode);

    // The prestige word of a school's prestige.
    static std::string PrestigeWord(std::int64_t lPrestige);
    // The ORDER BY of a mode, code and direction (1 first, 0 second); ""
    // for code 0 or a code outside the table.
    static std::string OrderBy(std::int16_t iMode, std::int16_t iCode, std::int16_t iDir);

    std::int16_t Mode() const { return m_iType; }
    std::int16_t Region() const { return m_iRegion; }
    const std::string& State() const { return m_sState; }
    std::int16_t SortCode() const { return m_iSortCode; }
    std::int16_t SortDirection() const { return m_iSortDir; }
    std::int32_t RowsFound() const { return static_cast<std::int32_t>(m_aResult.size()); }

    void CellClick(std::size_t iColumn, std::int16_t iRow) override;
    void Choose(std::size_t iBox, const std::string& sText) override;

protected:
    std::int32_t ListCount() const override { return RowsFound(); }
    void Repaint() override;

private:
    void LoadStates();
    void SetColumns();
    // Runs the mode's query, start flag 1 in points order, 0 by the stored sort.
    void CreateHSRecordset(std::int16_t iStart);
    void CreateRecruitRecordset(std::int16_t iStart);
    void Run(const std::string& sSql, const std::vector<platform::DbValue>& params);

    std::int16_t m_iType = HighSchools;
    std::int16_t m_iRegion = 0;
    std::string m_sState = "All";
    std::string m_sSeason = "All", m_sSchool = "All";
    std::int16_t m_iSortCode = 0;
    std::int16_t m_iSortDir = 0;
    platform::DbRows m_aResult;
};
