/*
 * Builds a grid of labels beside a scroll bar, fills it with the texts and pictures handed in, and
 * turns mouse events on the labels into signals. SetHeader and SetRow write to the label arrays,
 * in which element 0 is the header, and SetBar sets the bar. Going the other way, eventFilter asks
 * Find which column and row an event belongs to and emits HeaderClicked or RowDoubleClicked, while
 * the bar's changes leave as BarMoved. No listing is stored here, so whoever receives BarMoved has
 * to fill the rows again.
 */
#include "ui/ctlLeaderGrid.h"

#include "ui/dtVisualScrollBar.h"
#include "ui/modScreenParts.h"

#include <QEvent>
#include <QFont>
#include <QLabel>

namespace {

constexpr int kLeaderGridRowHeight = 14;
constexpr int kLeaderGridHeaderTop = 0;
constexpr int kFirstRowTop = 18;
constexpr int kNumLeft = 0, kNumWidth = 30;
constexpr int kDotLeft = 31, kDotWidth = 13;
constexpr int kNameLeft = 46, kNameWidth = 112;
constexpr int kTeamLeft = 160, kTeamWidth = 42;
constexpr int kCellLeft = 204, kCellWidth = 37;
constexpr int kLeaderGridBarLeft = 728, kLeaderGridBarWidth = 14;

QFont LeaderGridGridFont(bool bBold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(7.5);
    font.setBold(bBold);
    return font;
}

// The header sits at 0 and row 1 at 18, past a small gap; row 34 starts at 18 + 33 * 14 = 480 and
// ends at 494, the grid's full height.
int Top(int r) { return r == 0 ? kLeaderGridHeaderTop : kFirstRowTop + (r - 1) * kLeaderGridRowHeight; }

} // namespace

ctlLeaderGrid::ctlLeaderGrid(QWidget* pParent) : QWidget(pParent) {
    setObjectName(QStringLiteral("ctlLeaderGrid"));
    setGeometry(20, 92, kLeaderGridBarLeft + kLeaderGridBarWidth, kFirstRowTop + kRows * kLeaderGridRowHeight);
    auto label = [this](const QString& sName, const QRect& place, bool bBold, Qt::Alignment align) {
        QLabel* p = modScreenParts::NewLabel(this, sName, place, true);
        p->setTextFormat(Qt::PlainText);
        p->setFont(LeaderGridGridFont(bBold));
        p->setAlignment(align | Qt::AlignVCenter);
        return p;
    };
    for (int r = 0; r <= kRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const int y = Top(r);
        const bool bHead = r == 0;
        // The header has no rank or dot, so element 0 of both arrays stays null. SetRow uses them
        // directly, so its rows run from 1 to 34.
        if (!bHead) {
            m_lblNum[i] = label(QStringLiteral("lblNum_%1").arg(r), QRect(kNumLeft, y, kNumWidth, kLeaderGridRowHeight), false,
                                Qt::AlignRight);
            m_imgLeader[i] = label(QStringLiteral("imgLeader_%1").arg(r), QRect(kDotLeft, y + 1, kDotWidth, 12),
                                   false, Qt::AlignCenter);
        }
        m_lblName[i] = label(QStringLiteral("lblName_%1").arg(r), QRect(kNameLeft, y, kNameWidth, kLeaderGridRowHeight), bHead,
                             Qt::AlignLeft);
        m_lblTM[i] = label(QStringLiteral("lblTM_%1").arg(r), QRect(kTeamLeft, y, kTeamWidth, kLeaderGridRowHeight), bHead,
                           Qt::AlignHCenter);
        // Column 14 starts at 204 + 13 * 37 = 685 and ends at 722, just short of the bar at 728.
        for (int c = 1; c <= 14; ++c)
            m_lblCat[static_cast<std::size_t>(c)][i] =
                label(QStringLiteral("lblCat%1_%2").arg(c).arg(r),
                      QRect(kCellLeft + (c - 1) * kCellWidth, y, kCellWidth, kLeaderGridRowHeight), bHead, Qt::AlignHCenter);
    }
    m_pBar = new dtVisualScrollBar(this);
    m_pBar->setObjectName(QStringLiteral("dtScrollBar"));
    m_pBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    m_pBar->setGeometry(kLeaderGridBarLeft, kFirstRowTop, kLeaderGridBarWidth, kRows * kLeaderGridRowHeight);
    // A starting range until SetBar gives the listing's own; it is set before the connect below,
    // so it emits no BarMoved.
    m_pBar->SetMin(1);
    m_pBar->SetMax(200);
    m_pBar->SetValue(1);
    connect(m_pBar, &dtVisualScrollBar::Change, this, [this] {
        if (!m_bSetting)
            emit BarMoved(m_pBar->Value());
    });
}

// An unknown column code gives null, while a known one with a row past 34 throws std::out_of_range
// from at().
QLabel* ctlLeaderGrid::Label(int iColumn, int r) const {
    const auto i = static_cast<std::size_t>(r);
    if (iColumn == kNameColumn)
        return m_lblName.at(i);
    if (iColumn == kTeamColumn)
        return m_lblTM.at(i);
    if (iColumn >= 1 && iColumn <= 14)
        return m_lblCat[static_cast<std::size_t>(iColumn)].at(i);
    return nullptr;
}

void ctlLeaderGrid::SetHeader(int iColumn, const std::string& sCaption, const std::string& sTip) {
    if (QLabel* p = Label(iColumn, 0)) {
        p->setText(modScreenParts::Text(sCaption));
        p->setToolTip(modScreenParts::Text(sTip));
    }
}

void ctlLeaderGrid::SetRow(int r, const RowData& row) {
    const auto i = static_cast<std::size_t>(r);
    m_lblNum.at(i)->setText(modScreenParts::Text(row.sNum));
    m_imgLeader.at(i)->setPixmap(modScreenParts::Picture(row.sDot));
    m_imgLeader.at(i)->setToolTip(modScreenParts::Text(row.sDotTip));
    m_lblName.at(i)->setText(modScreenParts::Text(row.sName));
    m_lblTM.at(i)->setText(modScreenParts::Text(row.sTeam));
    for (int c = 1; c <= 14; ++c)
        m_lblCat[static_cast<std::size_t>(c)][i]->setText(modScreenParts::Text(row.asCells[static_cast<std::size_t>(c)]));
    // The user's own players stand out in orange-red; the dot keeps its colour.
    const QString sColour = row.bOwn ? QStringLiteral("color: #FD5A1E;") : QString();
    // The sheet is set only when it differs, since Qt restyles a label on setStyleSheet and a full
    // refill passes over 34 * 16 = 544 labels.
    for (QLabel* p : {m_lblName.at(i), m_lblTM.at(i)})
        if (p->styleSheet() != sColour)
            p->setStyleSheet(sColour);
    for (int c = 1; c <= 14; ++c)
        if (QLabel* p = m_lblCat[static_cast<std::size_t>(c)][i]; p->styleSheet() != sColour)
            p->setStyleSheet(sColour);
}

void ctlLeaderGrid::SetBar(std::int32_t lMax, std::int32_t lValue, bool bEnabled) {
    // While this flag is up, changes the bar raises are dropped; without it the owner could be
    // told of its own update, with the range only half set.
    m_bSetting = true;
    m_pBar->SetMin(1);
    m_pBar->SetMax(lMax);
    m_pBar->SetValue(lValue);
    m_pBar->SetEnabled(bEnabled);
    m_bSetting = false;
}

std::pair<int, int> ctlLeaderGrid::Find(QObject* pWatched) const {
    for (int r = 0; r <= kRows; ++r) {
        for (int c : {kNameColumn, kTeamColumn})
            if (Label(c, r) == pWatched)
                return {c, r};
        for (int c = 1; c <= 14; ++c)
            if (Label(c, r) == pWatched)
                return {c, r};
    }
    // Rank and dot labels are not searched, so they too give code 0, which no column uses, and
    // eventFilter leaves their events to QWidget.
    return {0, 0};
}

bool ctlLeaderGrid::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const auto [iColumn, r] = Find(pWatched);
    if (iColumn == 0)
        return QWidget::eventFilter(pWatched, pEvent);
    if (pEvent->type() == QEvent::MouseButtonDblClick) {
        // A double click on the header emits nothing but still ends here.
        if (r > 0)
            emit RowDoubleClicked(r);
        return true;
    }
    if (modScreenParts::IsLeftClick(pWatched, pEvent)) {
        // Any click on the grid gives the moving bar the keys.
        if (m_pBar->Enabled())
            m_pBar->setFocus();
        if (r == 0)
            emit HeaderClicked(iColumn);
        return true;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}
