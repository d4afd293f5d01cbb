#pragma once
// The league editor (screen id 55, router keys "PlayerEditor" and
// "CoachEditor"): the team chooser and the team's list on the left with Save
// and Reset injury below, the panel of the selected player (or coordinator) on
// the right. All it knows lives in clsPlayerEditModel; the form copies what the
// user typed into the model before each action and draws the model's state
// after it.
#include "league/clsPlayerEditModel.h"

#include "ui/frmListScreen.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class dtVisualScrollBar;

class frmPlayerEdit : public frmListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsPlayerEditModel::kScreenId;
    static constexpr std::size_t kRows = clsPlayerEditModel::kRows;
    using Column = std::array<QLabel*, kRows + 1>; // 0 the heading, 1 to 27 the rows
    using Pair = std::array<QLineEdit*, 3>;        // 1 current, 2 potential

    explicit frmPlayerEdit(QWidget* pParent = nullptr);
    ~frmPlayerEdit() override;

    // What the router does for "PlayerEditor": an open editor is closed and the
    // screen made afresh, in player mode on the user's team.
    static frmPlayerEdit* Open(QWidget* pParent = nullptr);

    // What the router does for "CoachEditor": the open editor (or a new one)
    // switched to coach mode on the user's team.
    static frmPlayerEdit* OpenCoach(QWidget* pParent = nullptr);

    void LoadPlayerEditor();
    void LoadCoachEditor();
    // The mouse wheel does not move this list.
    void scrollmove(std::int32_t) override {}
    void ScrollListUp() override;
    void ScrollListDown() override;

    clsPlayerEditModel& Model() { return m_model; }

    // The controls by their names.
    QLabel *lblHeader = nullptr, *Label1 = nullptr;
    QComboBox* cmbTeam = nullptr;
    Column lblName{}, lblRAT2{};
    dtVisualScrollBar* dtScrollBar = nullptr;
    QLabel* imgPlayerPoint = nullptr;
    QLabel *lblSave = nullptr, *lblReset = nullptr, *imgButtons = nullptr;
    QLabel *lblCloseButton = nullptr, *imgBottomClose = nullptr;
    QLabel* picBackground = nullptr;

    // The player panel.
    QWidget* fraPlayer = nullptr;
    QLabel *lblInjury = nullptr, *lblPlayerRating = nullptr, *imgPlayer = nullptr, *lblPlayerName = nullptr,
           *lblPos = nullptr, *lblNum = nullptr, *lblYear = nullptr, *lblTeamAbbr = nullptr,
           *lblTeamMarquee = nullptr, *shTeam1 = nullptr, *shTeam2 = nullptr, *imgLogo = nullptr;
    std::array<QLabel*, 3> shTeam{}; // 1 and 2
    QComboBox *cmbPos = nullptr, *cmbState = nullptr, *cmbHS = nullptr, *cmbYear = nullptr, *cmbRS = nullptr,
              *cmbScholarship = nullptr;
    QLineEdit *txtFirstName = nullptr, *txtLastName = nullptr, *txtNumber = nullptr, *txtHeight = nullptr,
              *txtWeight = nullptr, *txtIdealWeight = nullptr;
    std::array<QLineEdit*, clsPlayerEditModel::kAttributes + 1> txtAttr{}; // 1 to 13, in the model's order
    std::array<QLabel*, clsPlayerEditModel::kSkillRows + 1> lblSkill{};    // 1 to 7
    std::array<Pair, clsPlayerEditModel::kSkillRows + 1> txtSkill{};       // rows 1 to 7
    Pair txtAS{};

    // The coach panel.
    using CoachRows = std::array<QLineEdit*, clsCoachEditModel::kRows + 1>; // 1 to 4
    using CoachCaptions = std::array<QLabel*, clsCoachEditModel::kRows + 1>;
    QWidget* fraCoach = nullptr;
    QLineEdit *txtCoachFirstName = nullptr, *txtCoachLastName = nullptr, *txtCoachRole = nullptr, *txtAge = nullptr,
              *txtExperience = nullptr, *txtPrestige = nullptr, *txtSalary = nullptr, *txtMotivation = nullptr,
              *txtGameplan = nullptr;
    QComboBox *cmbAlmaMater = nullptr, *cmbPref = nullptr;
    QLabel *lblPref = nullptr, *lblGameplan = nullptr;
    CoachCaptions lblScout{}, lblDev{};
    CoachRows txtScout{}, txtDev{};

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    QLabel* NewLabel(QWidget* pParent, const QString& sName, const QRect& place, bool bWatched);
    QLabel* NewCaption(QWidget* pParent, const QString& sName, const QString& sText, const QRect& place);
    QWidget* NewPanel(const QString& sName);
    QLineEdit* NewBox(QWidget* pParent, const QString& sName, const QRect& place);
    QComboBox* NewCombo(QWidget* pParent, const QString& sName, const QRect& place,
                        const std::vector<std::string>& items);
    void BuildPlayerPanel();
    void BuildCoachPanel();
    void RenderCoach();
    // Copies the boxes and combos into the model, as the user left them.
    void Gather();
    // Copies the model's state onto the controls.
    void Render();
    // Runs a user's action through the guard, which tells a failure, then
    // draws the model as the action left it.
    template <class Fn>
    void Act(Fn&& fn);

    clsPlayerEditModel m_model;
    bool m_bRendering = false;
};
