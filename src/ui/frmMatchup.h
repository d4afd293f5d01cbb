#pragma once
// The matchup preview (id 44, overlay code 3): two teams side by side before
// their game, the away team on the left. Opened from the week screens over
// the work area; the title bar's overlay-close button closes it and gives
// the current-screen id back to the screen that opened it. Any two teams can
// be set against each other with the two selectors.
#include "season/clsMatchupModel.h"

#include <QWidget>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class QComboBox;
class QLabel;

class frmMatchup : public QWidget {
    Q_OBJECT
public:
    explicit frmMatchup(QWidget* pParent = nullptr);
    ~frmMatchup() override;

    // The week screens' entry: the preview made (or found), filled for the two
    // teams, shown, and the title bar's overlay-close button set to close it.
    static frmMatchup* LoadOutsideMatchup(std::int16_t iAway, std::int16_t iHome, std::int16_t iReferForm,
                                          QWidget* pParent);
    // Loads the whole screen for a pair of teams.
    void LoadMatchup(std::int16_t iAway, std::int16_t iHome);
    // A selector's choice, by row (0 first): the screen reloads for that team.
    void ChooseTeam(int iSide, int iRow);
    // A breakdown box's choice: 0 "Offense", 1 "Defense".
    void ChooseBreakdown(int iSide, int iIndex);

    QLabel* Label(const std::string& sName) const;
    QComboBox* Combo(const std::string& sName) const;

    std::int16_t g_iAway = 0;
    std::int16_t g_iHome = 0;
    std::int16_t g_iReferForm = 0;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QLabel* Add(const std::string& sName, int iLeft, int iTop, int iWidth, int iHeight, const std::string& sText = "");
    QComboBox* AddCombo(const std::string& sName, int iLeft, int iTop, int iWidth, int iHeight = 22);
    void LoadMatchupInfo(std::int16_t iTeamId, int iSide);
    void LoadBreakdown(int iSide);
    void FillSelector(QComboBox* pBox, std::vector<std::int16_t>& aiTeams, std::int16_t iTeamId);

    std::map<std::string, QWidget*> m_controls;
    std::vector<std::int16_t> m_aiAwayTeams, m_aiHomeTeams; // the team behind each selector row
    bool m_bLoading = false;
};
