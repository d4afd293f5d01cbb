#pragma once
// The rankings archive (screen id 51, router keys "HSArchive" and
// "RecruitArchive"): high schools by the points of the recruits they have
// produced, or the signed classes of every season, filtered, sorted by a
// header and paged. All it knows lives in clsHSRatingsModel.
#include "recruiting/clsHSRatingsModel.h"

#include "ui/frmRecruitListScreen.h"

class frmHSRatings : public frmRecruitListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsHSRatingsModel::kScreenId;

    explicit frmHSRatings(QWidget* pParent = nullptr);

    // What the router does: the screen loaded hidden (or the one open kept
    // with its sort), the mode opened, the boxes and the screen shown.
    static frmHSRatings* Open(QWidget* pParent, clsHSRatingsModel::eMode eMode);
    void LoadHSRanking();
    void LoadRecruitRanking();

    clsHSRatingsModel& Model() { return m_model; }

private:
    clsHSRatingsModel& m_model;
};
