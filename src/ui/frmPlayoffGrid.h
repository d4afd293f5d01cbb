#pragma once
// The sixteen-team playoff bracket (router key "PlayoffGrid"), an overlay over
// the postseason week screen: the seeds of the first round and each later
// round's winners up to the champion, as the bracket lines give them. It only
// reads; the title bar's overlay close button closes it.
#include <QWidget>

#include <array>

class QLabel;

class frmPlayoffGrid : public QWidget {
    Q_OBJECT
public:
    explicit frmPlayoffGrid(QWidget* pParent = nullptr);
    ~frmPlayoffGrid() override;

    // The overlay made, filled for the current season and week, and shown.
    static frmPlayoffGrid* Open(QWidget* pParent = nullptr);
    // Fills the 31 lines for the current season and week, clearing them first.
    void LoadPlayoffGrid();

    std::array<QLabel*, 6> lblRound{};
    std::array<QLabel*, 32> lblPlayoff{};
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    // The bottom close button lights while the mouse is over it.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};
