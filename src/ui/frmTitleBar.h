#pragma once
// The title bar across the top of the work area, right of the control panel:
// the current screen's title, help, minimise and close, a drag strip that
// moves the main window, and the button that closes the overlay shown over the
// screens (player card, recruit card, matchup preview, playoff bracket).
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QLabel;

class frmTitleBar : public QWidget {
    Q_OBJECT
public:
    explicit frmTitleBar(QWidget* pParent = nullptr);
    ~frmTitleBar() override;

    static constexpr int kLeft = 233, kTop = 0, kWidth = 782, kHeight = 36;

    // The overlay open over the work area: 0 none, 1 player card, 2 recruit
    // card, 3 matchup preview, 4 playoff bracket.
    static inline std::int16_t g_iPlayerCard = 0;
    // Empties the overlay-close button's picture of the open title bar.
    static inline std::function<void()> g_fnClearOverlay;
    // The unlit and lit pictures of the overlay-close button for a code ("" none).
    static std::string ClosePicture(std::int16_t iCode, bool bLit);
    // Opens the manual in the desktop's viewer; a missing manual, or no
    // program to show it, is told in a message.
    static void OpenManual();

    // The overlay-close button: closes the overlay of the current code.
    void CloseOverlay(bool bFromLabel);

    QLabel* lblTitle = nullptr;
    QLabel* lblHelp = nullptr;
    QLabel* imgHelp = nullptr;
    QLabel* lblMin = nullptr;
    QLabel* lblClose = nullptr;
    QLabel* imgMinClose = nullptr;
    QLabel* lblClosePlayer = nullptr;
    QLabel* imgClosePlayer = nullptr;
    QLabel* lblDrag = nullptr;

protected:
    // Tab and Shift+Tab as the shell's keys while the visits screen is current.
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void ShowOverlayPicture(bool bLit);
};
