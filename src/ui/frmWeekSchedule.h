#pragma once
// The regular-season week screen (screen id 21, router key "WeekSched"): the
// games of one week six at a time in capsules, as its schedule or its
// results, a filter, a scroll bar, and the two buttons that sim the current
// week or the rest of the regular season. Everything it shows comes from
// clsWeekScheduleModel; the form draws it and passes clicks, hovers, keys and
// wheel turns on. Weeks 16 to 21 belong to the postseason twin, which the
// router loads hidden beside this screen as it loads; the twin hands a week up
// to 15 back through ShowWeek.
#include "season/clsWeekScheduleModel.h"

#include "ui/frmListScreen.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class dtVisualScrollBar;

class frmWeekSchedule : public frmListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = 21;
    static constexpr std::int16_t kPostseasonScreenId = 38;
    // The router key of the postseason twin. The twin it opens is asked to
    // show the chosen week through its invokable ShowWeek(int).
    static constexpr const char* kPostseasonKey = "WeekPostseason";
    // The key that loads the twin hidden, with no page drawn: this screen's
    // load loads it so, and the pair then stays open together.
    static constexpr const char* kPostseasonLoadKey = "WeekPostseasonHidden";
    static constexpr int kCapsules = clsWeekScheduleModel::kCapsules;
    // The control panel's stage picture and items after a button's action,
    // once the shell has them.
    static inline std::function<void()> g_fnRefreshShell;

    explicit frmWeekSchedule(QWidget* pParent = nullptr);
    ~frmWeekSchedule() override;

    // What the router does for "WeekSched": the screen on the league's week
    // and the user's conference with its twin loaded hidden beside it,
    // handed to the twin when the week is past 15.
    static frmWeekSchedule* Open(QWidget* pParent = nullptr);

    // The week combo's choice, also the twin's way back for weeks up to 15.
    Q_INVOKABLE void ShowWeek(int iWeek);
    // Draws the view of the shown week (results once its first game is played).
    void LoadWeek();
    // The buttons' week: the current week played, its results drawn.
    // iSeasonRun 1 inside the season run (the filter then stays "All Games").
    void SimWeek(std::int16_t iSeasonRun);
    // A wheel turn from the shell's hook (negative towards the user).
    void scrollmove(std::int32_t lDelta) override;
    void ScrollListUp() override;
    void ScrollListDown() override;

    clsWeekScheduleModel& Model() { return m_model; }

    // The controls by their names (index 0 unused). Capsule k holds the score
    // labels 6(k-1)+1 to 6k and the data labels 4(k-1)+1 to 4k.
    QComboBox* cmbWeek = nullptr;
    QComboBox* cmbConference = nullptr;
    dtVisualScrollBar* dtScrollBar = nullptr;
    std::array<QLabel*, kCapsules + 1> lblAway{}, lblHome{}, lblAwayLab{}, lblHomeLab{};
    std::array<QLabel*, 6 * kCapsules + 1> lblAwayScore{}, lblHomeScore{};
    std::array<QLabel*, 4 * kCapsules + 1> lblAData{}, lblHData{}, lblCData{};
    std::array<QLabel*, kCapsules + 1> lblTemp{}, imgWeather{};
    std::array<QLabel*, kCapsules + 1> imgGamelog{}, lblGameLog{}, lblActionLog{};
    std::array<QLabel*, kCapsules + 1> imgPlay{}, lblPlay{}, lblPlayAction{};
    std::array<QLabel*, kCapsules + 1> lblSimGame{};
    std::array<QLabel*, 3> lblButton{};
    QLabel* imgButtons = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

    // The player behind each data label (0 none).
    std::array<std::int32_t, 4 * kCapsules + 1> alADataPlayer{}, alHDataPlayer{}, alCDataPlayer{};
    // The game of each capsule (0 blank).
    std::array<std::int32_t, kCapsules + 1> alGameId{};

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QLabel* NewLabel(const QString& sName, const QRect& place, bool bWatched);
    void BuildCapsule(int k, const QPoint& origin);
    // Fills the combos from the model.
    void LoadOptions();
    // Copies the model's view onto the capsules, the scroll bar and the title.
    void Render();
    void DrawCapsule(int k, const clsWeekScheduleModel::Capsule& c);
    void ClearCell(int k);
    void SetScroll();
    void SetCaption(const std::string& sCaption);
    // Hands a week past 15 to the twin; false when the router has none yet.
    bool HandToPostseason(std::int16_t iWeek);
    void SimButton(std::int16_t iButton);
    void EnableChoosers(bool bEnabled);
    void ShowPage(const clsWeekScheduleModel::GamePage& page, bool bHtml);
    void ShowButtonsPicture(std::int16_t iButton);
    void SetPlayPicture(int k, bool bLit);
    void SetLogPicture(int k, bool bLit);

    clsWeekScheduleModel m_model;
    bool m_bRendering = false;
    std::int16_t m_iBusy = 0;
    std::array<std::int16_t, kCapsules + 1> m_aiPlayLit{}, m_aiLogLit{};
};
