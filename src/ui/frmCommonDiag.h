#pragma once
// The in-game dialog: the one window through which the game tells the user
// something or asks and waits for the answer. Each operation opens a fresh
// dialog, fills it for its mode, waits until the user answers (window messages
// keep flowing meanwhile), gives the other windows back the enabled state they
// had, closes the dialog and returns the answer.
//
// Keys: Y acts as the left button (Continue, Yes, Load) and N as the right one
// (No, Cancel), in either case, except while the password or reply box is shown.
#include "ui/modUnloadForms.h"

#include <QDialog>
#include <QEventLoop>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

class frmCommonDiag : public QDialog {
    Q_OBJECT
public:
    // A message with a Continue button.
    static void LoadOKMessage(const std::string& sMessage);
    // A yes-or-no question: 1 yes, 0 no.
    static std::int16_t LoadYesNoMessage(const std::string& sMessage);
    // Picks among the saved games (the folders under saves/). No value when the
    // user cancelled, so a save named "None" can still be picked; an empty text
    // when the list was empty.
    static std::optional<std::string> LoadSaveGames();
    static std::optional<std::string> LoadDeleteGames();
    // Picks an exported game plan (offence .ogp for 1, defence .dgp otherwise):
    // the full path of the chosen file, no value when cancelled.
    static std::optional<std::string> LoadGameplans(std::int16_t iGameplan);
    // Team logins. The list holds entries "team name nickname" as the caller
    // fills them. LoadComboMessage has no password box and always gives 0;
    // LoadComboMessage2 gives 1 when a team was logged in (the user's team
    // becomes that team).
    static std::int16_t LoadComboMessage(const std::string& sMessage, const std::vector<std::string>& teamEntries);
    static std::int16_t LoadComboMessage2(const std::string& sMessage, const std::vector<std::string>& teamEntries);
    // A free text reply: what was typed, or "0" after the right button.
    static std::string LoadReplyMessage(const std::string& sMessage);
    // The commissioner password: "1" when the league password was accepted.
    static std::string LoadCommishMessage(const std::string& sMessage);

    // The dialog that is waiting for an answer, if any (for tests and the shell).
    static frmCommonDiag* Active();
    ~frmCommonDiag() override;

    // The dialog's parts by their names.
    QLabel* lblBar = nullptr;
    QLabel* lblMessage = nullptr;
    QScrollArea* scrMessage = nullptr; // holds lblMessage; scrolls a message too long for the box
    QComboBox* cmbTeam = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLabel* imgContinue = nullptr;
    QLabel* imgNo = nullptr;
    QLabel* lblContinue = nullptr;
    QLabel* lblYes = nullptr;
    QLabel* lblNo = nullptr;

    std::int16_t iPictureSet = 1;
    std::int16_t iReplyKind = 0;
    std::int16_t iAccepted = 0;
    std::string sPicked;
    // "2" while waiting, "1" left button, "0" right button.
    int Response() const { return m_iResponse; }

    // The two buttons as the user works them (also what clicks and keys call).
    void LeftButton();
    void RightButton();

public slots:
    void reject() override; // Escape does not close the dialog

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    enum Mode { kMessage, kYesNo, kSavePick, kDeletePick, kGameplanPick, kTeamLogin, kTeamLogin2, kReply, kCommish };

    explicit frmCommonDiag(QWidget* pParent);

    // Opens a dialog for the mode, waits for the answer and closes it again.
    static frmCommonDiag* Open(Mode mode, const QString& sMessage, const std::vector<std::string>& entries = {},
                               std::int16_t iGameplan = 0);
    void Run(Mode mode, const QString& sMessage, const std::vector<std::string>& entries, std::int16_t iGameplan);
    void Answer(int iResponse);
    void FillPick(Mode mode, std::int16_t iGameplan);
    void LoadButtonPictures();
    void SetLit(bool bLeftLit, bool bRightLit);
    bool HandleKey(int iKey);
    void WrongPassword();
    void ShowMessageText(const QString& sText);

    int m_iResponse = 3;
    Mode m_mode = kMessage;
    QEventLoop m_loop;
    QPixmap m_leftUnlit, m_leftLit, m_rightUnlit, m_rightLit;
    QPoint m_dragOffset;
    bool m_bDragging = false;
};
