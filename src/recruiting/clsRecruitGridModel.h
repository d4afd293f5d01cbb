#pragma once
// The watch list (screen id 37, "WatchList", 34 rows) and the official visits
// screen (id 39, "RecruitVisit", 30 rows) without their screens: one grid of
// eight fixed columns, nine view columns chosen in the view box and the
// interest column. The watch list lists the user's watched recruits, yellow
// where the team holds a stake; the visits screen lists the week's visit
// candidates, green when booked this week and yellow for any other stake, and
// books or clears visits, five a week.
#include "recruiting/clsRecruitListModel.h"

class clsRecruitGridModel : public clsRecruitListModel {
public:
    enum class eScreen { WatchList, Visits };
    enum View : std::int16_t { Recruiting = 1, Ratings, OffStats, DefStats, STStats };
    static constexpr std::int16_t kVisitsAWeek = 5;

    explicit clsRecruitGridModel(eScreen eWhich);

    // The view box's entries.
    static std::vector<std::string> ViewItems();

    // The router's opening: the watch list's LoadWatchList, the visits
    // screen's LoadVisitList (nothing selected, accept mode, the count).
    void Open();
    // The headers and tips of view columns 1 to 9 for the view.
    void SetupColumns();

    std::int16_t ScreenId() const override { return m_eScreen == eScreen::Visits ? 39 : 37; }
    std::int16_t Referrer() const override { return m_eScreen == eScreen::Visits ? 2 : 0; }
    bool IsVisits() const { return m_eScreen == eScreen::Visits; }
    std::int16_t ViewType() const { return m_iType; }
    // The watch list's selected recruit, 0 when none.
    std::int32_t GetCurrentPlayer() const { return ListId(m_iPlayer); }

    // --- The visits screen ---
    // Five less this week's visits on the team's stakes, however booked.
    std::int16_t VisitsLeft() const;
    const std::string& VisitsText() const { return m_sVisits; }
    void UpdateVisitCount();
    // 0 accept, 1 clear.
    std::int16_t ButtonMode() const { return m_iVisit; }
    const std::string& ButtonPicture() const { return m_sButton; }
    // The visit button: books or clears the selected recruit's visit.
    void PressButton();
    void HoverButton();
    void HoverBackground();
    void SelectRow(std::int16_t iRow) override;

protected:
    void Gather(std::vector<std::int32_t>& alIds) const override;
    void AfterRebuild() override;
    void BeforePaint() override;
    void FillRow(Row& row, const clsPlayer& p, const clsRecruit& r) const override;
    void ChooseOther(const std::string& sBox, const std::string& sText) override;
    bool SortsToTop() const override { return true; }
    bool TakesClicks(std::size_t iColumn) const override;

private:
    std::string ButtonFile(const char* sFile) const;

    eScreen m_eScreen;
    std::int16_t m_iType = Recruiting;
    std::int16_t m_iServiceRank = 3;
    std::int16_t m_iVisit = 0;
    std::string m_sVisits, m_sButton;
};
