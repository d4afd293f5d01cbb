#pragma once
// The player card panel (overlay code 1): one player over the current work-area screen, with his identity,
// status, ratings as the user's scouts see them, silhouette bar, morale, personal bests and the statistics
// grid of his seasons or this season's games. One panel per main window: loaded once, then hidden and shown.
// Everything it shows comes from clsPlayerCardModel; the panel only draws.
#include "league/clsPlayerCardModel.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class dtVisualScrollBar;

class frmPlayerCard : public QWidget {
    Q_OBJECT
public:
    explicit frmPlayerCard(QWidget* pParent = nullptr);
    ~frmPlayerCard() override;

    // The one entry of the screens that open a card: the panel of the main
    // window's work area (else of pParent), made on first use, filled for the
    // player as seen by team sTeamId and shown with the title bar's close
    // button set to close it. iRefer 1 when the roster opens it (its browse
    // buttons then ask the browser below), 0 from the depth chart.
    static frmPlayerCard* ShowCard(QWidget* pParent, std::int32_t lPlayerId, const std::string& sTeamId,
                                   std::int16_t iRefer = 0);

    // What the browse buttons ask of the roster that opened the card: the id of
    // the previous, next or first player of its list (0 at an end), and whether
    // the previous and next buttons may light.
    struct Browser {
        std::function<std::int32_t()> fnPrev, fnNext, fnFirst;
        std::function<bool()> fnHasPrev, fnHasNext;
    };
    Browser oBrowser;

    void LoadPlayerCard(std::int32_t lPlayerId, const std::string& sTeamId);
    void UpdateStats();
    clsPlayerCardModel& Model() { return m_model; }
    std::int16_t& g_iRefer() { return m_model.g_iRefer; }

    QLabel *lblName = nullptr, *lblPos = nullptr, *lblNum = nullptr, *lblYear = nullptr, *imgPlayer = nullptr;
    QLabel *lblHt = nullptr, *lblWt = nullptr, *lblIdealWt = nullptr, *lblAge = nullptr, *lblSch = nullptr;
    QLabel *lblStatus = nullptr, *lblInjury = nullptr, *imgInjury = nullptr, *lblPlayerType = nullptr;
    QLabel *lblOverall = nullptr, *lblMood = nullptr, *lblMorale = nullptr, *lblSchool = nullptr, *lblRecruit = nullptr;
    QLabel *lblPotential = nullptr, *lblTeamAbbr = nullptr, *lblTeamMarquee = nullptr, *imgLogo = nullptr;
    QLabel *imgButtons = nullptr, *lblTop = nullptr, *lblUp = nullptr, *lblDn = nullptr;
    QLabel *lblCloseButton = nullptr, *imgBottomClose = nullptr;
    std::array<QLabel*, 6> lblQuickLabel{}, lblQuickStat{}, lblRecords{};
    std::array<QLabel*, 22> lblRatTitle{}, lblRating{};
    std::array<QLabel*, 4> imgPOutline{};
    std::array<QWidget*, 3> shTeam{}; // 1 the band, 2 the line under it
    QWidget *shTeam1 = nullptr, *shTeam2 = nullptr;
    QComboBox *cmbStatType = nullptr, *cmbStatFilter = nullptr;
    std::array<QLabel*, 16> lblStatTitle{}, lblStatT{};
    std::array<std::array<QLabel*, 5>, 16> lblStat{}; // [column 1..15][row 1..4]
    dtVisualScrollBar* dtScrollBar = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    void ShowCardFields();
    void ShowGrid();
    void Browse(const std::function<std::int32_t()>& fn);
    clsPlayerCardModel m_model;
    bool m_bFilling = false;
};
