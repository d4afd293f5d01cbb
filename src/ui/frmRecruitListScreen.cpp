/*
 * Draws a recruit list held by a clsRecruitListFrame and turns mouse, box and scroll input into
 * calls on it. The constructor builds the labels, boxes and scroll bar once from the frame's
 * columns, boxes and row count; Render then fills them by index, so aColumns and aBoxes must keep
 * the frame's order. Input runs through Act: the frame changes first, then Render redraws the
 * whole screen. While Render works, m_bRendering is true and g_iReady is 0, which keeps the
 * controls it sets from calling back. A derived screen supplies RecruitModel for the card and
 * RenderOwn for extra drawing.
 */
#include "ui/frmRecruitListScreen.h"

#include "core/modGlobals.h"
#include "recruiting/clsRecruitListModel.h"
#include "ui/ctlDropList.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmRecruitCard.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <string>

namespace {

using Frame = clsRecruitListFrame;
using modScreenParts::Picture;
using modScreenParts::Text;

// Whole-number division drops the remainder: 135 gives 9 pixels, and so would 149.
int RecruitListScreenPx(int iTwips) { return iTwips / 15; }
constexpr int kRecruitListScreenRowHeight = 15;

// The lowest byte is red, the next green, the third blue, so 0x45BFF1 becomes rgb(241, 191, 69).
// Anything above the third byte is masked off.
QString RecruitListScreenColour(std::int32_t l) {
    return QStringLiteral("color: rgb(%1, %2, %3);").arg(l & 0xFF).arg((l >> 8) & 0xFF).arg((l >> 16) & 0xFF);
}

// A cell's text cut to its label with an ellipsis; the whole text goes to the
// tooltip. A figure (a rank of four digits) is never cut: it is set smaller.
void SetCellText(QLabel* p, const std::string& s, const std::string& sTip) {
    const QString sFull = Text(s);
    // Text made only of digits, points and # counts as a figure. A minus sign or a space sends it
    // down the cutting path, and so does an empty string, which would otherwise pass the test.
    if (!s.empty() && s.find_first_not_of("0123456789.#") == std::string::npos) {
        modScreenParts::SetFittedText(p, sFull, 7);
        p->setToolTip(Text(sTip));
        return;
    }
    // The style sheet's font reaches a label when it is polished; measuring before that could use
    // the wrong font and cut in the wrong place.
    p->ensurePolished();
    const int iWidth = p->contentsRect().width() - 2 * p->margin();
    const QString sShown = p->fontMetrics().horizontalAdvance(sFull) > iWidth
                               ? p->fontMetrics().elidedText(sFull, Qt::ElideRight, iWidth)
                               : sFull;
    p->setText(sShown);
    // A cut text takes over the tooltip, so the cell's own tip shows only while the text fits
    // whole.
    p->setToolTip(sShown != sFull ? modScreenParts::PlainTip(sFull) : Text(sTip));
}

} // namespace

// The base class is built first and reads ScreenId while pFrame still owns the frame. Then
// m_pFrame takes it over and m_frame binds to it, which relies on m_pFrame being declared before
// m_frame. From there on pFrame is empty, so the body uses m_frame.
frmRecruitListScreen::frmRecruitListScreen(std::unique_ptr<clsRecruitListFrame> pFrame, const char* sName,
                                           QWidget* pParent)
    : frmListScreen(pFrame->ScreenId(), pParent), m_pFrame(std::move(pFrame)), m_frame(*m_pFrame) {
    setObjectName(QString::fromLatin1(sName));
    setGeometry(RecruitListScreenPx(Frame::kLeft), RecruitListScreenPx(Frame::kTop), RecruitListScreenPx(Frame::kWidth), RecruitListScreenPx(Frame::kHeight));
    setFixedSize(RecruitListScreenPx(Frame::kWidth), RecruitListScreenPx(Frame::kHeight));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));

    // Made first so that the labels and boxes added later lie above it. It lets the mouse through,
    // so a move over bare ground reaches mouseMoveEvent.
    picBackground = NewLabel(QStringLiteral("picBackground"), rect(), false);
    picBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblHeader = NewLabel(QStringLiteral("lblHeader"), QRect(RecruitListScreenPx(135), 6, 200, 16), false);
    lblHeader->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));

    const auto& boxes = m_frame.Boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto* p = new ctlDropList(this);
        p->setObjectName(QString::fromStdString(boxes[i].sName));
        p->setGeometry(RecruitListScreenPx(boxes[i].iLeft), 2, RecruitListScreenPx(boxes[i].iWidth), 22);
        // Boxes stay hidden until ShowFilled, so a list still being filled is not seen.
        p->hide();
        connect(p, &QComboBox::textActivated, this, [this, i](const QString& s) {
            // Choices are dropped during a Render and also while g_iReady is 0 elsewhere in the
            // program. The captured i is the box's place in Boxes(), which Choose expects.
            if (m_bRendering || modGlobals::g_iReady == 0) return;
            Act([&] { m_frame.Choose(i, s.toStdString()); });
        });
        aBoxes.push_back(p);
    }

    const auto& columns = m_frame.Columns();
    const auto iRows = static_cast<std::size_t>(m_frame.RowCount());
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const Frame::Column& c = columns[k];
        // Element 0 is the header, so a page of N rows needs N + 1 places and row numbers serve as
        // indexes unchanged.
        std::vector<QLabel*> labels(iRows + 1, nullptr);
        const QString sName = QString::fromStdString(c.sName);
        // A header reaches over the picture columns beside it, which have none.
        int iHeaderWidth = c.iWidth;
        // Finds the next column that is not a captionless picture and stops the header 15 units,
        // one pixel, before it. With a column at 1500 of width 600 and the next such column at
        // 2400, the header gets max(600, 885) = 885 units, or 59 pixels. Without such a column it
        // keeps its own width.
        for (std::size_t n = k + 1; n < columns.size(); ++n)
            if (!columns[n].bImage || !columns[n].sCaption.empty()) {
                iHeaderWidth = std::max<int>(c.iWidth, columns[n].iLeft - c.iLeft - 15);
                break;
            }
        auto* pHeader = NewLabel(QStringLiteral("%1_0").arg(sName),
                                 QRect(RecruitListScreenPx(c.iLeft), RecruitListScreenPx(Frame::kHeaderTop), RecruitListScreenPx(iHeaderWidth), kRecruitListScreenRowHeight), true);
        pHeader->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
        pHeader->setCursor(Qt::PointingHandCursor);
        labels[0] = pHeader;
        for (std::size_t r = 1; r <= iRows; ++r) {
            // A text cell may start right of its column's left edge, so its width is what remains
            // up to the column's right edge. Picture cells are a fixed 12 by 12 pixels.
            const QRect place(RecruitListScreenPx(c.CellLeft()), RecruitListScreenPx(Frame::RowTop(static_cast<std::int16_t>(r))),
                              c.bImage ? 12 : RecruitListScreenPx(c.iWidth + c.iLeft - c.CellLeft()), c.bImage ? 12 : kRecruitListScreenRowHeight);
            labels[r] = NewLabel(QStringLiteral("%1_%2").arg(sName).arg(r), place, !c.bImage);
        }
        aColumns.push_back(std::move(labels));
    }
    imgPlayerPoint = NewLabel(QStringLiteral("imgPlayerPoint"), QRect(RecruitListScreenPx(Frame::kMarkerLeft), 0, 8, kRecruitListScreenRowHeight), false);
    imgPlayerPoint->setText(QStringLiteral("\u25B6"));
    imgPlayerPoint->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 8px;"));
    imgPlayerPoint->hide();

    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    // The bar runs from the top of row 1 to the foot of the last row, whatever the page size.
    const int iTop = RecruitListScreenPx(Frame::RowTop(1));
    dtScrollBar->setGeometry(width() - 16, iTop, 14, RecruitListScreenPx(Frame::RowTop(m_frame.RowCount())) + kRecruitListScreenRowHeight - iTop);
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        // A Change raised while Render sets the bar must not come back as a scroll, or Act would
        // start a second Render inside the first.
        if (m_bRendering || modGlobals::g_iReady == 0) return;
        Act([this] { m_frame.ScrollChanged(dtScrollBar->Value()); });
    });

    imgBottomClose = NewLabel(QStringLiteral("imgBottomClose"), QRect(753, 0, 28, 24), true);
    lblCloseButton = NewLabel(QStringLiteral("lblCloseButton"), QRect(762, 0, 12, 19), true);
}

frmRecruitListScreen::~frmRecruitListScreen() = default;

QLabel* frmRecruitListScreen::NewLabel(const QString& sName, const QRect& place, bool bWatched) {
    return modScreenParts::NewLabel(this, sName, place, bWatched);
}

void frmRecruitListScreen::ShowFilled() {
    for (QComboBox* p : aBoxes) p->show();
    show();
}

// Compares whole object names, which the constructor took from the frame's box names; an unknown
// name gives nullptr.
QComboBox* frmRecruitListScreen::Box(const char* sName) const {
    for (QComboBox* p : aBoxes)
        if (p->objectName() == QLatin1String(sName)) return p;
    return nullptr;
}

// Row 0 is the header. An unknown column, a negative row or one past the page gives nullptr, so
// the caller must check.
QLabel* frmRecruitListScreen::Cell(const char* sColumn, int iRow) const {
    const auto& columns = m_frame.Columns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].sName == sColumn && iRow >= 0 && static_cast<std::size_t>(iRow) < aColumns[i].size())
            return aColumns[i][static_cast<std::size_t>(iRow)];
    return nullptr;
}

// Copies the frame's present state into the controls without changing the frame. g_iReady is saved
// and put back as found rather than set to 1, so a caller that had already lowered it keeps it
// lowered.
void frmRecruitListScreen::Render() {
    m_bRendering = true;
    const std::int16_t iReady = modGlobals::g_iReady;
    modGlobals::g_iReady = 0;
    picBackground->setPixmap(Picture(m_frame.Background()));
    lblHeader->setText(Text(m_frame.Heading()));
    const auto& boxes = m_frame.Boxes();
    for (std::size_t i = 0; i < boxes.size() && i < aBoxes.size(); ++i) {
        QComboBox* p = aBoxes[i];
        QStringList items;
        for (const auto& s : boxes[i].asItems) items << Text(s);
        // The list is rebuilt only when its count or one of its entries differs; otherwise just
        // the selection is set.
        bool bSame = p->count() == items.size();
        for (int k = 0; bSame && k < items.size(); ++k) bSame = p->itemText(k) == items[k];
        if (!bSame) {
            p->clear();
            p->addItems(items);
        }
        // A text that is not in the list falls back to the first entry.
        const int k = p->findText(Text(boxes[i].sText));
        p->setCurrentIndex(k >= 0 ? k : 0);
    }
    const auto& columns = m_frame.Columns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        aColumns[c][0]->setText(Text(columns[c].sCaption));
        aColumns[c][0]->setToolTip(Text(columns[c].sTip));
        for (std::size_t r = 1; r < aColumns[c].size(); ++r) {
            // Frame rows count from 1, like the label index, and a row's cells follow the column
            // order, so c serves both sides.
            const auto& row = m_frame.GridRow(static_cast<std::int16_t>(r));
            const Frame::Cell& cell = row.aCells[c];
            QLabel* p = aColumns[c][r];
            if (columns[c].bImage) {
                p->setPixmap(Picture(cell.sPicture));
                p->setToolTip(Text(cell.sTip));
            } else {
                p->setStyleSheet(RecruitListScreenColour(row.lColor));
                SetCellText(p, cell.sText, cell.sTip);
            }
        }
    }
    const auto& scroll = m_frame.Scroll();
    dtScrollBar->SetMin(scroll.lMin);
    dtScrollBar->SetMax(scroll.lMax);
    dtScrollBar->SetValue(scroll.lValue);
    dtScrollBar->SetEnabled(scroll.bEnabled);
    imgPlayerPoint->setVisible(m_frame.MarkerVisible());
    // A marker row below 1 means no row to point at, so the marker stays where it was. The 4 is in
    // pixels, taken off after the conversion.
    if (m_frame.MarkerRow() >= 1) imgPlayerPoint->move(RecruitListScreenPx(Frame::kMarkerLeft), RecruitListScreenPx(Frame::MarkerTop(m_frame.MarkerRow())) - 4);
    // Runs before the guards are lifted, so a derived screen can set its own controls here under
    // the same silence.
    RenderOwn();
    modGlobals::g_iReady = iReady;
    m_bRendering = false;
}

// The flag is ignored. The screen is redrawn even when there is no recruit model to refresh.
void frmRecruitListScreen::ShowRecruits(int) {
    if (clsRecruitListModel* p = RecruitModel()) p->ShowRecruits();
    Render();
}

void frmRecruitListScreen::OpenCard(std::int32_t lId) {
    const clsRecruitListModel* p = RecruitModel();
    if (lId == 0 || !p) return;
    // The referrer is stored before ShowCard so that it is in place when the card opens. The card
    // gets this screen's parent, making the two siblings in the work area.
    frmRecruitCard::g_iRefer = p->Referrer();
    frmRecruitCard::ShowCard(parentWidget(), lId, std::to_string(p->TeamId()));
}

// fnPage steps the model to another recruit and returns its id, which OpenCard then shows. Both
// run inside the try: if either throws, ReturnCardTo puts the saved index back and the error goes
// on to the caller.
void frmRecruitListScreen::PageCard(std::int32_t (clsRecruitListModel::*fnPage)()) {
    clsRecruitListModel* p = RecruitModel();
    if (!p) return;
    const std::int16_t iWas = p->CardIndex();
    try {
        OpenCard((p->*fnPage)());
    } catch (...) {
        p->ReturnCardTo(iWas);
        throw;
    }
}
void frmRecruitListScreen::LoadPrev() { PageCard(&clsRecruitListModel::CardPrev); }
void frmRecruitListScreen::LoadNext() { PageCard(&clsRecruitListModel::CardNext); }
void frmRecruitListScreen::LoadFirst() { PageCard(&clsRecruitListModel::CardFirst); }
bool frmRecruitListScreen::CanPagePrev() const { return RecruitModel() && RecruitModel()->CanPagePrev(); }
bool frmRecruitListScreen::CanPageNext() const { return RecruitModel() && RecruitModel()->CanPageNext(); }

void frmRecruitListScreen::DoubleClickName(std::int16_t iRow) {
    // The row is turned into a recruit id by the model; an id of 0 opens nothing.
    if (clsRecruitListModel* p = RecruitModel()) OpenCard(p->ShowRecruitCard(iRow));
}

void frmRecruitListScreen::ScrollListUp() {
    Act([this] { m_frame.ScrollUp(); });
}

void frmRecruitListScreen::ScrollListDown() {
    Act([this] { m_frame.ScrollDown(); });
}

void frmRecruitListScreen::scrollmove(std::int32_t lDelta) {
    Act([&] { m_frame.Wheel(lDelta, isMaximized()); });
}

bool frmRecruitListScreen::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Close button hover is dealt with first, and false lets the label still receive the event.
    if (modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose)) return false;
    // Finds a label by its address and gives its column and row. When nothing matches, iCol and
    // iRow keep their values, so the result must be tested before they are used.
    auto find = [this, pWatched](std::size_t& iCol, std::int16_t& iRow) {
        for (std::size_t c = 0; c < aColumns.size(); ++c)
            for (std::size_t r = 0; r < aColumns[c].size(); ++r)
                if (aColumns[c][r] == pWatched) {
                    iCol = c;
                    iRow = static_cast<std::int16_t>(r);
                    return true;
                }
        return false;
    };
    std::size_t iCol = 0;
    std::int16_t iRow = 0;
    // Handled before the click test so that a double click never reaches CellClick from here. Only
    // a name below the header opens a card.
    if (pEvent->type() == QEvent::MouseButtonDblClick) {
        if (find(iCol, iRow) && iRow > 0 && m_frame.Columns()[iCol].sName == "lblName") {
            DoubleClickName(iRow);
            return true;
        }
        return false;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent)) return QWidget::eventFilter(pWatched, pEvent);
    if (!find(iCol, iRow)) return false;
    // A click gives the screen the keys, as on the background.
    setFocus();
    // Row 0 is passed on as well, so the frame learns of header clicks through the same call.
    Act([&] { m_frame.CellClick(iCol, iRow); });
    return true;
}

void frmRecruitListScreen::mouseMoveEvent(QMouseEvent* pEvent) {
    modInterface::ResetHighlights();
    HoverBackground();
    QWidget::mouseMoveEvent(pEvent);
}

void frmRecruitListScreen::mousePressEvent(QMouseEvent* pEvent) {
    setFocus();
    QWidget::mousePressEvent(pEvent);
}
