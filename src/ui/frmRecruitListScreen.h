#pragma once
// The one frame the four recruit list screens draw themselves with: the
// background, the filter boxes, a header row and a page of rows built from
// the model's columns, the scroll bar and the row marker. It shows a
// clsRecruitListFrame and hands every click, double click, box choice, key,
// wheel turn and scroll move back to it; values it sets in code are drawn
// once and raise nothing. Each screen adds its own opening and controls.
#include "recruiting/clsRecruitListFrame.h"

#include "ui/frmListScreen.h"

#include <cstdint>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class clsRecruitListModel;
class dtVisualScrollBar;

class frmRecruitListScreen : public frmListScreen {
    Q_OBJECT
public:
    ~frmRecruitListScreen() override;

    // The card's repaint after an offer (the flag is always 0).
    Q_INVOKABLE void ShowRecruits(int iFlag = 0);
    // The card's paging through this list (the recruit view and the visits screen).
    Q_INVOKABLE void LoadPrev();
    Q_INVOKABLE void LoadNext();
    Q_INVOKABLE void LoadFirst();
    Q_INVOKABLE bool CanPagePrev() const;
    Q_INVOKABLE bool CanPageNext() const;

    void ScrollListUp() override;
    void ScrollListDown() override;
    void scrollmove(std::int32_t lDelta) override;

    // The controls by their names: each column's labels (0 the header, 1 to N
    // the rows) in the model's column order, and the boxes in its box order.
    std::vector<std::vector<QLabel*>> aColumns;
    std::vector<QComboBox*> aBoxes;
    QComboBox* Box(const char* sName) const;
    QLabel* Cell(const char* sColumn, int iRow) const;
    QLabel *picBackground = nullptr, *lblHeader = nullptr, *imgPlayerPoint = nullptr;
    QLabel *lblCloseButton = nullptr, *imgBottomClose = nullptr;
    dtVisualScrollBar* dtScrollBar = nullptr;

protected:
    // The router's part shared by the four: the screen already loaded in the
    // work area (kept with its state) or a new one, hidden while it fills.
    template <class TScreen>
    static TScreen* LoadHidden(QWidget* pParent, const char* sName) {
        auto* pForm = pParent ? pParent->findChild<TScreen*>(QString::fromLatin1(sName), Qt::FindDirectChildrenOnly)
                              : nullptr;
        if (!pForm) {
            pForm = new TScreen(pParent);
            pForm->setAttribute(Qt::WA_DeleteOnClose);
        }
        pForm->hide();
        return pForm;
    }
    // Shows the boxes and the screen.
    void ShowFilled();

    // The screen owns its model.
    frmRecruitListScreen(std::unique_ptr<clsRecruitListFrame> pFrame, const char* sName, QWidget* pParent);

    // The recruit screens' list (nullptr for the archive).
    virtual clsRecruitListModel* RecruitModel() { return nullptr; }
    const clsRecruitListModel* RecruitModel() const { return const_cast<frmRecruitListScreen*>(this)->RecruitModel(); }
    // Opens the card on a recruit of this list (nothing for 0).
    void OpenCard(std::int32_t lId);
    // The card paged through this list: its place moves only when the card
    // opens on the recruit it reaches.
    void PageCard(std::int32_t (clsRecruitListModel::*fnPage)());
    // What a screen adds to a double click on a row's name, and to the drawing.
    virtual void DoubleClickName(std::int16_t iRow);
    virtual void RenderOwn() {}
    virtual void HoverBackground() {}
    // Draws the whole model.
    void Render();
    // Runs an action of the model and draws the result.
    template <class Fn>
    void Act(Fn&& fn) {
        fn();
        Render();
    }
    QLabel* NewLabel(const QString& sName, const QRect& place, bool bWatched);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

    std::unique_ptr<clsRecruitListFrame> m_pFrame;
    clsRecruitListFrame& m_frame;
    bool m_bRendering = false;
};
