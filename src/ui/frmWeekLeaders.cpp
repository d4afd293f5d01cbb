/*
 * Lays out a week list, a type list and three groups of ten player rows, and repaints them from a
 * single model. The constructor builds the labels and opens the model, and Open then draws and
 * shows the form. After that a choice in either list changes the model and calls Render, which
 * rebuilds the lists as well as the rows. The lists' handlers do nothing while g_iReady is 0 or
 * m_bRendering is set, and a double click on a row's label goes through eventFilter to the
 * player's card.
 */
#include "ui/frmWeekLeaders.h"

#include "core/modGlobals.h"
#include "reports/modPlayerCard.h"
#include "ui/ctlDropList.h"
#include "ui/modInterface.h"
#include "ui/modMainWindowScreens.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kWeekLeadersLeft = 233, kWeekLeadersTop = 36, kWeekLeadersWidth = 782, kWeekLeadersHeight = 630;
// Indexed by group from 1; slot 0 is unused. The groups stand 178 pixels apart: eleven rows of 14
// take 154, so group 1 ends at 96 + 154 = 250 and group 2's title, 20 above its rows, starts at
// 254.
constexpr int kGroupTop[] = {0, 96, 274, 452};
constexpr int kWeekLeadersRowHeight = 14;

using modScreenParts::Text;

QFont WeekLeadersFace(bool bBold, bool bFixed = false) {
    QFont font(bFixed ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
    font.setStyleHint(bFixed ? QFont::TypeWriter : QFont::SansSerif);
    // The statistics lines are columns of blanks and figures, some seventy
    // characters: at eight pixels a fixed-pitch line fits its label whole.
    if (bFixed) {
        font.setPixelSize(8);
        // Narrows the letters to 97 percent of their normal width.
        font.setStretch(97);
    } else
        font.setPointSizeF(7.5);
    font.setBold(bBold);
    return font;
}

} // namespace

frmWeekLeaders::frmWeekLeaders(QWidget* pParent) : QWidget(pParent) {
    // Shuts the two list handlers while the form is built; the constructor's last line opens them
    // again.
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmWeekLeaders"));
    setGeometry(kWeekLeadersLeft, kWeekLeadersTop, kWeekLeadersWidth, kWeekLeadersHeight);
    setFixedSize(kWeekLeadersWidth, kWeekLeadersHeight);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel { color: white; }"));
    auto* pBackground = modScreenParts::NewLabel(this, QStringLiteral("imgBackground"), rect(), false);
    pBackground->setPixmap(modScreenParts::ScreenPicture("leaders", "weeklyleaders.jpg"));
    // Without this the picture, which covers the whole form, would take the mouse moves that
    // mouseMoveEvent waits for.
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    cmbWeek = new ctlDropList(this);
    cmbWeek->setObjectName(QStringLiteral("cmbWeek"));
    cmbWeek->setGeometry(20, 40, 110, 22);
    cmbType = new ctlDropList(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->setGeometry(140, 40, 140, 22);
    lblHeader[1] = modScreenParts::NewLabel(this, QStringLiteral("lblHeader_1"), QRect(300, 40, 300, 22), false);
    lblHeader[1]->setFont(WeekLeadersFace(true));
    for (int g = 1; g <= kGroups; ++g) {
        const int y = kGroupTop[g];
        // Group g's title goes to slot g + 1, because slot 1 holds the type's title; slot 0 stays
        // null.
        lblHeader[static_cast<std::size_t>(g + 1)] =
            modScreenParts::NewLabel(this, QStringLiteral("lblHeader_%1").arg(g + 1), QRect(20, y - 20, 300, 18), false);
        lblHeader[static_cast<std::size_t>(g + 1)]->setFont(WeekLeadersFace(true));
        // Row 0 is the heading, in bold, and rows 1 to 10 are players. Only players get a dot, so
        // imgGrade[g][0] stays null and must not be touched.
        for (int r = 0; r <= kRows; ++r) {
            const int top = y + r * kWeekLeadersRowHeight;
            auto label = [&](const char* sName, int x, int w, bool bFixed) {
                QLabel* p = modScreenParts::NewLabel(this, QStringLiteral("%1%2_%3").arg(QLatin1String(sName)).arg(g).arg(r),
                                                     QRect(x, top, w, kWeekLeadersRowHeight), r > 0);
                p->setTextFormat(Qt::PlainText);
                p->setFont(WeekLeadersFace(r == 0, bFixed));
                return p;
            };
            const auto gi = static_cast<std::size_t>(g), ri = static_cast<std::size_t>(r);
            if (r > 0)
                imgGrade[gi][ri] = label("imgGrade", 20, 13, false);
            lblName[gi][ri] = label("lblName", 36, 110, false);
            lblSchool[gi][ri] = label("lblSchool", 150, 120, false);
            lblResult[gi][ri] = label("lblResult", 274, 146, false);
            // The statistics line runs to the screen's right edge: its heading is the widest line.
            lblStats[gi][ri] = label("lblStats", 422, 358, true);
            if (r == 0) {
                lblName[gi][ri]->setText(QStringLiteral("Name"));
                lblSchool[gi][ri]->setText(QStringLiteral("School"));
                lblResult[gi][ri]->setText(QStringLiteral("Result"));
            }
        }
    }
    imgBottomClose = modScreenParts::NewLabel(this, QStringLiteral("imgBottomClose"), QRect(753, 0, 28, 24), true);
    lblCloseButton = modScreenParts::NewLabel(this, QStringLiteral("lblCloseButton"), QRect(762, 0, 12, 19), true);

    // activated fires for the user's own choice and not for setCurrentIndex, so Render can set the
    // row without coming back here.
    connect(cmbWeek, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (m_bRendering || modGlobals::g_iReady == 0)
            return;
        m_model.ChooseWeek(static_cast<std::int16_t>(i));
        Render();
    });
    connect(cmbType, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (m_bRendering || modGlobals::g_iReady == 0)
            return;
        // ChooseType is given the list's row, counted from 0, whereas Type() counts from 1; Render
        // takes one off to get back to the row.
        m_model.ChooseType(static_cast<std::int16_t>(i));
        Render();
    });
    modGlobals::g_iScreen = kScreenId;
    // The model is opened here but nothing is drawn yet: the rows stay blank until Open calls
    // Render.
    m_model.Open();
    modGlobals::g_iReady = 1;
}

frmWeekLeaders* frmWeekLeaders::Open(QWidget* pArea) {
    auto* pForm = new frmWeekLeaders(pArea);
    // The form deletes itself when closed, so the pointer returned is good only until then.
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    pForm->Render();
    pForm->show();
    return pForm;
}

void frmWeekLeaders::Render() {
    m_bRendering = true;
    // Clearing a list drops its selection, so the current row can be set only after the entries
    // are back.
    cmbWeek->clear();
    for (const auto& s : m_model.Weeks())
        cmbWeek->addItem(Text(s));
    cmbWeek->setCurrentIndex(m_model.WeekIndex());
    cmbType->clear();
    for (const auto& s : m_model.Types())
        cmbType->addItem(Text(s));
    cmbType->setCurrentIndex(m_model.Type() - 1);
    lblHeader[1]->setText(Text(m_model.TypeTitle()));
    for (std::int16_t g = 1; g <= kGroups; ++g) {
        const auto& group = m_model.GroupAt(g);
        const auto gi = static_cast<std::size_t>(g);
        lblHeader[gi + 1]->setText(Text(group.sTitle));
        lblStats[gi][0]->setText(Text(group.sHeading));
        // Starts at 1 because row 0 keeps its fixed headings; only the statistics heading changes,
        // with the group, and is set above.
        for (std::size_t r = 1; r <= static_cast<std::size_t>(kRows); ++r) {
            const auto& row = group.aRows[r];
            imgGrade[gi][r]->setPixmap(modScreenParts::Picture(row.sDot));
            imgGrade[gi][r]->setToolTip(Text(row.sDotTip));
            lblName[gi][r]->setText(Text(row.sName));
            lblSchool[gi][r]->setText(Text(row.sSchool));
            // A ranked opponent's long name is set smaller rather than cut.
            modScreenParts::SetFittedText(lblResult[gi][r], Text(row.sResult), 8);
            lblStats[gi][r]->setText(Text(row.sStats));
        }
    }
    if (modMainWindow::IsUp())
        modMainWindow::SetCaption(m_model.Caption());
    m_bRendering = false;
}

bool frmWeekLeaders::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose))
        return true;
    // The watched label is matched against rows 1 to 10 of each group. Headings and dots are not
    // compared, so a double click on them falls through to QWidget.
    if (pEvent->type() == QEvent::MouseButtonDblClick) {
        for (std::int16_t g = 1; g <= kGroups; ++g)
            for (std::int16_t r = 1; r <= kRows; ++r) {
                const auto gi = static_cast<std::size_t>(g), ri = static_cast<std::size_t>(r);
                if (pWatched == lblName[gi][ri] || pWatched == lblSchool[gi][ri] || pWatched == lblResult[gi][ri] ||
                    pWatched == lblStats[gi][ri]) {
                    // An id of 0 means there is no player to show. The double click is still used
                    // up, as the return below stands outside this test.
                    if (const std::int32_t lId = m_model.CardPlayerAt(g, r))
                        modNavigation::RunGuarded([lId] { modPlayerCard::ShowPlayerCard(lId); });
                    return true;
                }
            }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void frmWeekLeaders::mouseMoveEvent(QMouseEvent* pEvent) {
    // The mouse over the screen's ground puts out the shell's highlights and
    // the close button.
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
