#pragma once
// The recruit view (screen id 24, router keys "RecruitView" and
// "RecruitMonitor") without its screen: the whole class in national rank
// order, 34 rows a page, filtered by position, region and state, with each
// recruit's stat line from week 4 and his interest in the user's team as the
// team's recruiting service shows it. Rows of the recruits the team is
// involved with light up at the times of the calendar that say so, and from
// Offseason week 8 a name opens the recruit card, which pages through this list.
#include "recruiting/clsRecruitListModel.h"

class clsRecruitViewModel : public clsRecruitListModel {
public:
    static constexpr std::int16_t kScreenId = 24;
    static constexpr std::int16_t kRows = 34;
    static constexpr std::int16_t kListSize = 4000;

    clsRecruitViewModel();

    // The form's load: the picture by the calendar, every filter open, the
    // list built in rank order and its first page painted.
    void Load();

    std::int16_t ScreenId() const override { return kScreenId; }
    std::int16_t Referrer() const override { return 1; }
    std::int16_t Region() const { return m_iRegion; }
    const std::string& State() const { return m_sState; }
    // 1 when the recruit passes the region and state filters (the state wins).
    bool CheckLocation(std::int32_t lId) const;
    std::int32_t ShowRecruitCard(std::int16_t iRow) override;
    // "Interest" sorts by the band the service shows.
    void Sort(const std::string& sCode) override;

protected:
    void Gather(std::vector<std::int32_t>& alIds) const override;
    void AfterRebuild() override;
    void BeforePaint() override;
    void FillRow(Row& row, const clsPlayer& p, const clsRecruit& r) const override;
    std::string SortCode(std::size_t iColumn) const override;
    void ChooseOther(const std::string& sBox, const std::string& sText) override;
    bool SortsToTop() const override { return false; }

private:
    void LoadStates();

    std::int16_t m_iRegion = 0;
    std::string m_sState = "All";
    std::int16_t m_iServiceRank = 3;
};
