#pragma once
// The recruit card (overlay code 2 of the title bar): one recruit in full over
// the list screen that opened it, with the school's stake and the weekly
// actions, each asked first. All it knows lives in clsRecruitCardModel; the
// form draws it, pages through the opener's list (found by name) and, after
// an offer, repaints the list screen in the work area.
#include "recruiting/clsRecruitCardModel.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class QComboBox;
class QFrame;
class QLabel;

class frmRecruitCard : public QWidget {
    Q_OBJECT
public:
    // The list that opened the card: 1 the recruit view, 2 the visit list, 3
    // the recruiting board; anything else and the paging does nothing.
    static inline std::int16_t g_iRefer = 0;

    explicit frmRecruitCard(QWidget* pParent = nullptr);
    ~frmRecruitCard() override;

    // An opener's part: the card loaded in the work area (or the one open)
    // and filled, and the title bar's overlay close set to close it.
    static frmRecruitCard* ShowCard(QWidget* pParent, std::int32_t lId, const std::string& sTeamId);
    // The open card, nullptr when none is.
    static frmRecruitCard* Current();

    void LoadRecruitCard(std::int32_t lId, const std::string& sTeamId);
    // W, O, S and R: the watch-list, offer, scouting and effort actions.
    void ExtKeyDown(int iKey);

    clsRecruitCardModel& Model() { return m_model; }

    QLabel *lblName = nullptr, *lblYear = nullptr, *lblHt = nullptr, *lblWt = nullptr, *lblIdealWt = nullptr,
           *lblAge = nullptr, *lblPlayerType = nullptr, *lblSchool = nullptr, *lblOverall = nullptr,
           *lblPotential = nullptr, *lblScoutPlayer = nullptr, *Label2 = nullptr;
    std::array<QLabel*, 6> lblQuickStat{};
    QLabel *imgPlayer = nullptr, *imgTeamInterest = nullptr;
    std::array<QLabel*, 4> imgPOutline{}; // 1 to 3
    std::array<QLabel*, 7> lblPref{};     // 1 to 6
    std::array<QLabel*, 19> lblRating{};  // 1 to 7, 11 to 18
    std::array<QLabel*, 11> lblSchools{}, imgSchool{};
    std::array<QFrame*, 3> shTeam{}; // 1 and 2
    QLabel *lblTeamMarquee = nullptr, *lblTeamAbbr = nullptr, *imgLogo = nullptr;
    QComboBox *cmbEffort = nullptr, *cmbPitch = nullptr;
    QLabel *lblRecruit = nullptr, *lblScout = nullptr, *lblOffer = nullptr, *lblWatch = nullptr;
    QLabel *imgClearRecruit = nullptr, *imgClearScout = nullptr, *imgRemoveOffer = nullptr, *imgRemoveWatch = nullptr,
           *imgButton = nullptr;
    QLabel *lblUp = nullptr, *lblDn = nullptr, *lblTop = nullptr, *imgButtons = nullptr;
    QLabel *lblCloseButton = nullptr, *imgBottomClose = nullptr;
    std::array<QLabel*, 11> lblStatTitle{}, lblStat1{}; // 0 to 10

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    QLabel* NewLabel(const QString& sName, const QRect& place, bool bWatched);
    void Render();
    // After an offer: the list screen in the work area draws itself again.
    void RepaintList();
    // The board in the work area, when it is there, reads the league again
    // before its next action (an offer it has not shown yet).
    void LeaveBoardBehind();
    // The offer or its withdrawal; true when it went through.
    bool Offer();
    // The opener's paging by name; nothing when it is not open.
    void Page(const char* sMethod);
    bool OpenerCan(const char* sMethod) const;

    clsRecruitCardModel m_model;
    bool m_bRendering = false;
};
