#pragma once
// The position change window: opened by the roster's position button in
// Training Camp, it shows one player's standing, offers every other position,
// and for the chosen one the projected abilities and the weight range; the
// change button asks, moves the player and closes the window, Cancel closes it
// with no change. While it is up the other windows are disabled. What it
// shows and does lives in clsChangePosModel; the form draws and forwards.
#include "league/clsChangePosModel.h"

#include <QDialog>
#include <QEventLoop>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <string>

class QComboBox;
class QLabel;

class frmChangePos : public QDialog {
    Q_OBJECT
public:
    // Shows the window for the player of team sTeamId and returns when it has
    // closed. A player or team that is not there opens no window.
    static void LoadChangePlayer(std::int32_t lPId, const std::string& sTeamId);
    // The window that is waiting for the user, if any (for tests).
    static frmChangePos* Active();
    ~frmChangePos() override;

    clsChangePosModel& Model() { return m_model; }
    // "2" while the user decides, "1" after a move, "0" after a cancel.
    int Response() const { return m_iResponse; }

    // The buttons as the user works them.
    void ChangeClicked();
    void CancelClicked();

    QLabel *lblName = nullptr, *lblRating = nullptr, *lblTotal = nullptr, *lblYear = nullptr, *lblCurrent = nullptr,
           *lblTarget = nullptr, *lblProjTotal = nullptr, *lblProjCurrent = nullptr, *lblProjPotential = nullptr,
           *lblProjTarget = nullptr, *lblChangePos = nullptr, *lblCancel = nullptr, *imgChangePos = nullptr,
           *imgCancel = nullptr, *lblResponse = nullptr;
    std::array<QLabel*, 9> Label1{};
    QComboBox* cmbPos = nullptr;

public slots:
    void reject() override; // Escape cancels like the Cancel button

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    explicit frmChangePos(QWidget* pParent);
    void Run();
    void Render();
    void TargetChosen();
    void Answer(int iResponse);
    void Light(bool bChange, bool bCancel);

    clsChangePosModel m_model;
    int m_iResponse = 3;
    QEventLoop m_loop;
    QPixmap m_changeLit, m_cancelLit;
};
