#pragma once
// The postseason week screen (screen id 38, router key "WeekPostseason"):
// weeks 16 to 21 in pages of four game capsules, the week and filter lists,
// paging, the capsule actions and the three buttons (play the week, play the
// rest of the postseason, open the playoff bracket). It is paired with the
// regular-season week screen, which hands it weeks 16 to 21. All it knows
// lives in clsWeekPostseasonModel; the form draws that state and passes each
// click, key and wheel turn on.
#include "season/clsWeekPostseasonModel.h"

#include "ui/frmListScreen.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class dtVisualScrollBar;

class frmWeekPostseason : public frmListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsWeekPostseasonModel::kScreenId;

    explicit frmWeekPostseason(QWidget* pParent = nullptr);
    ~frmWeekPostseason() override;

    // What the router does for "WeekPostseason": the screen on the current
    // week (21 after the season), the user's conference as the filter, shown.
    static frmWeekPostseason* Open(QWidget* pParent = nullptr);
    // The same screen as the regular-season screen's load makes it: hidden,
    // on the current week and filter, with no page drawn yet (the marks to
    // play are emptied all the same).
    static frmWeekPostseason* Load(QWidget* pParent = nullptr);

    // A week of 15 or less chosen here goes back to the regular-season screen:
    // the pair's wiring installs how (by default the screen id changes and
    // this screen hides).
    static inline std::function<void(std::int16_t)> g_fnShowRegularWeek;
    // The control panel and team summary after a button's action, once the
    // shell has them.
    static inline std::function<void()> g_fnRefreshShell;

    // Builds the displayed list and draws the view the week needs.
    void LoadWeek();
    // The week chosen by the combo or handed over by the regular-season screen;
    // a week of 15 or less goes back there.
    Q_INVOKABLE void ShowWeek(int iWeek);
    // A wheel turn (negative toward the user) moves the page by one step.
    void scrollmove(std::int32_t lDelta) override;
    void ScrollListUp() override;
    void ScrollListDown() override;
    // The three screen buttons, 1 to 3.
    void PressButton(std::int16_t iButton);
    // The capsule buttons and player links of capsule i (1 to 4), row r (1 to 4).
    void ClickPlay(int i);
    void ClickLog(int i);

    clsWeekPostseasonModel& Model() { return m_model; }
    // The last page a capsule button opened in a plain window (for the shell and tests).
    QWidget* LastDocumentWindow() const { return m_pDocument; }

    // The controls by their names (index 0 unused).
    static constexpr int kCapsules = clsWeekPostseasonModel::kCapsules;
    std::array<QLabel*, kCapsules + 1> lblBowlName{}, imgBowl{}, lblHeaderAway{}, lblHeaderHome{}, imgAway{},
        imgHome{}, lblAway{}, lblHome{}, lblAwayLab{}, lblHomeLab{}, imgWeather{}, lblTemp{}, imgPlay{}, lblPlay{},
        imgGamelog{}, lblGameLog{}, lblPlayAction{}, lblActionLog{};
    std::array<QLabel*, 4 * kCapsules + 1> lblAData{}, lblCData{}, lblHData{};
    std::array<QLabel*, 6 * kCapsules + 1> lblAwayScore{}, lblHomeScore{};
    std::array<QLabel*, 4> lblButton{};
    QComboBox* cmbWeek = nullptr;
    QComboBox* cmbConference = nullptr;
    dtVisualScrollBar* dtScrollBar = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblSimGame = nullptr;
    QLabel* imgButtons = nullptr;
    QLabel* imgBackground = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QLabel* NewLabel(const QString& sName, const QRect& place, QWidget* pParent = nullptr);
    void BuildCapsule(int i);
    void LoadOptions();
    // Copies the model's page onto the controls: read whole first, so a
    // reading refused leaves the screen as it stood, still painting.
    void Render();
    // The boxes and the bar set to the model's week, conference and page.
    void ShowControls();
    // A page or a conference chosen and drawn whole, or the model, the boxes
    // and the bar kept on the page shown; the error goes on.
    template <class Fn>
    void ShowWhole(Fn&& fnChoose);
    void RenderCapsule(int i, const clsWeekPostseasonModel::Capsule& c);
    void SyncScrollBar();
    void ShowDocument(const clsWeekPostseasonModel::Document& doc);
    void OnWeekGamePlayed(std::int32_t lListPos);

    clsWeekPostseasonModel m_model;
    QWidget* m_pDocument = nullptr;
};
