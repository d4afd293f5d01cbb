#pragma once
// The game screen (id 200): a watched game's scoreboard, field, commentary,
// play calling, lineups and live statistics. It is a view of the game the
// driver runs: the driver's values and texts reach it through the host, and
// every click only writes the watch switches and the play-call lists of the
// core, or answers the wait the game is in.
#include "platform/Host.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

class QComboBox;
class QLabel;
class ctlDefPlayField;
class ctlOffPlayField;

class frmPBP : public QWidget {
    Q_OBJECT
public:
    explicit frmPBP(platform::IHost& host, QWidget* pParent = nullptr);
    ~frmPBP() override;

    // Opens a team's depth chart during the game: the screen, the team and
    // whether the chart is only to be looked at. Installed by the shell.
    static inline std::function<void(QWidget* pGameScreen, std::int16_t iTeamId, bool bReadOnly)> g_fnOpenLineup;

    // What the driver sends: a value for a named place, or the name of one of
    // the screen's routines (UpdatePBPStats, ResetPlayDiags, LoadKickoffOptions,
    // FillPlayCallLists, ShowImages).
    void ShowValue(const platform::GameScreenValue& v);
    // A commentary text on the line its mode names (0 commentary, 1 result, 2 penalty).
    void ShowText(const std::string& sText, int iMode);
    // The driver's prompt begins: the lists it had filled for the call (its
    // FillPlayCallLists or LoadKickoffOptions value) are shown.
    void BeginPrompt();

    // The screen's controls by name ("lblPBP", "lblPlayName(3)", "cmbSpeed").
    QWidget* Control(const std::string& sName) const;
    QLabel* Label(const std::string& sName) const;

    // The click of each button, as the user makes it (tests call them too).
    void ClickStart();
    void ClickExit();
    void ClickToggle();
    void ClickCallPlay();
    void ClickSuggest();
    void ClickTimeout();
    void ClickLineup(bool bHome);
    void ClickCPUSub(bool bHome);
    void ClickGameLog();
    void ClickPBPReport();
    void ClickStatShow(bool bHome, int iCategory);
    void DoubleClickGridName(bool bHome, int iRow);
    void ChooseSpeed(int iIndex);

    // The statistics panels, refreshed from the game's records.
    void UpdatePBPStats();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    // Over the form itself every lit overlay goes out.
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    QLabel* Add(const std::string& sName, int iLeft, int iTop, int iWidth, int iHeight, const std::string& sText = "",
                bool bWatched = false);
    void Build();
    void RenderCallLists();
    void RenderSwitches();
    void ResetPlayDiags();
    void LoadGrid(bool bHome);
    void ShowPicture(QLabel* pLabel, const std::string& sPath);
    // A colour the game gives a text (a school's, the temperature's), kept
    // where it reads on the screen's ground under the label, else lightened
    // or darkened until it does.
    QColor ReadableText(std::int32_t lColour, const QLabel* pLabel);
    // A button label: no text of its own, its name for the reader.
    void Button(QLabel* pLabel, const char* sName);
    // A button's picture overlay, laid under the button label so the label keeps the pointer.
    void Overlay(QLabel* pOverlay, const std::string& sButton);
    void Hover(QObject* pWatched);
    // Every lit button picture back to its unlit look.
    void PutOutLights();

    platform::IHost& m_host; // the host whose waits the buttons answer
    std::map<std::string, QWidget*> m_controls;
    std::map<const QLabel*, std::pair<QRect, QColor>> m_grounds; // the ground under each coloured text, by its place
    ctlOffPlayField* m_pOffField = nullptr;
    ctlDefPlayField* m_pDefField = nullptr;
    QComboBox* m_pType = nullptr;
    QComboBox* m_pFormation = nullptr;
    QComboBox* m_pSpeed = nullptr;
    bool m_bFilling = false; // the boxes are being filled by code
    bool m_bLit = false;     // a button's picture may show lit
    std::int16_t m_iATab = 1, m_iHTab = 1;
    std::array<std::int32_t, 17> m_alAwayGridIds{}, m_alHomeGridIds{};
};
