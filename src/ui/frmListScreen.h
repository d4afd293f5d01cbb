#pragma once
// The base of the work-area screens that page a long list. What a wheel turn or
// a key does goes by the current-screen id: the wheel moves the current list one
// row per turn on the screens that take it, the ' and / keys one row up and
// down, and the shell's windows hand their other keys on to the four screens
// that answer letters (coach hiring, transfers, the board, the visits). Each
// screen only says how its list moves a row and which keys of its own it takes.
// Tab and Shift+Tab move the focus, as Qt has them, except on the visits
// screen, whose every key but the two scroll keys presses its button: there
// they are keys like any other, on the screen and on the shell's windows.
#include <QWidget>

#include <cstdint>

class frmListScreen : public QWidget {
    Q_OBJECT
public:
    frmListScreen(std::int16_t iScreenId, QWidget* pParent);
    ~frmListScreen() override;

    std::int16_t ScreenId() const { return m_iScreenId; }

    // A wheel turn: toward the user (negative) moves the list down one row, any
    // other turn up one row, whatever its size; nothing while maximised.
    virtual void scrollmove(std::int32_t lDelta);
    virtual void ScrollListUp() = 0;
    virtual void ScrollListDown() = 0;
    // A key the screen answers of its own beyond the two scroll keys; a screen
    // that takes none drops it.
    virtual void ExtKeyDown(int iKey);

    // The open list screen that the current-screen id names; nullptr while that
    // screen is closed (or the id names no list screen), so a stale id does nothing.
    static frmListScreen* Current();

protected:
    // Takes Tab and Shift+Tab as keys on a screen that answers them, before Qt
    // spends them on the focus.
    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;

private:
    std::int16_t m_iScreenId;
};
