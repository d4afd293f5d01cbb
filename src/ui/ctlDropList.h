#pragma once
// The drop-down list box of every screen. The style's own list shows all its
// entries at once round the chosen one, so a list of every school runs the
// height of the screen, past the game's window. This one opens as a list of at
// most kShownEntries entries with a scroll bar for the rest, against its box:
// below it where the window has room, else above it, else on the side with
// more room, cut to the window; and as wide as its widest entry, inside the
// window. A box on a dialog keeps its list inside the dialog and the main
// window under it.
#include <QComboBox>

class QRect;

class ctlDropList : public QComboBox {
public:
    static constexpr int kShownEntries = 20;

    explicit ctlDropList(QWidget* pParent);

    // The box at place, widened to its widest entry so the chosen one shows
    // whole on its face; it grows rightward from place's left edge, or with
    // bLeftward leftward from its right edge. Called again after a refill.
    void FitTo(const QRect& place, bool bLeftward = false);

    void showPopup() override;
};
