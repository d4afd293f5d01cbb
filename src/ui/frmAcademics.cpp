/*
 * Builds the probation grid from labels and edit boxes and keeps it in step with m_model.
 * LoadAcademicList fills the model and Render copies it into the widgets; a finished hours box or
 * a click on the save label changes the model, and Act then renders again, so the model's own text
 * replaces what was typed. Two flags hold input back: the global g_iReady while the form is built
 * or loaded, and m_bRendering while Render writes. Mouse input on watched labels arrives in
 * eventFilter, moves over the bare form in mouseMoveEvent.
 */
#include "ui/frmAcademics.h"

#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>

namespace {

constexpr int kAcademicsLeft = 233, kAcademicsTop = 36, kAcademicsWidth = 782, kAcademicsHeight = 630;
constexpr int kAcademicsHeaderTop = 40, kAcademicsRowTop = 58, kAcademicsRowHeight = 17;
constexpr int kAcademicsButtonLeft = 300, kAcademicsButtonTop = 584, kAcademicsButtonW = 150, kAcademicsButtonH = 32;

QPixmap AcademicsPicture(const char* sFile) { return modScreenParts::ScreenPicture("academics", sFile); }

using modScreenParts::Picture;
using modScreenParts::Text;

// Rows count from 1, as in the model and the label arrays: row 1 sits at 58, row 2 at 75, row 3 at
// 92.
int AcademicsRowTop(int r) { return kAcademicsRowTop + (r - 1) * kAcademicsRowHeight; }

} // namespace

frmAcademics::frmAcademics(QWidget* pParent) : QWidget(pParent) {
    // Act does nothing while this is 0, so no edit is handled before the widgets exist. The last
    // line of the constructor opens it again.
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmAcademics"));
    setGeometry(kAcademicsLeft, kAcademicsTop, kAcademicsWidth, kAcademicsHeight);
    setFixedSize(kAcademicsWidth, kAcademicsHeight);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));

    auto* pBackground = NewLabel(QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(AcademicsPicture("academics.jpg"));
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    // One grid column. pLabels points at the member array to fill and sName is the stem of the
    // object names, so lblOvr gives lblOvr_0 for the heading and lblOvr_1 for row 1.
    struct Column {
        std::array<QLabel*, kRows + 1>* pLabels;
        const char* sName;
        const char* sHeader; // nullptr: no heading in element 0
        int iLeft, iWidth;
        bool bPicture;
    };
    // Places are in pixels and have to be kept apart by hand. lblInt ends at 472 + 32 = 504 and
    // lblRole starts at 548; the hours boxes, which are no labels and so not in this table, use
    // 508 to 544 in between.
    const Column columns[] = {
        {&lblNum, "lblNum", "#", 6, 24, false},          {&lblName, "lblName", " Name", 32, 110, false},
        {&lblPos, "lblPos", "Pos", 144, 30, false},      {&lblHt, "lblHt", "Ht", 176, 34, false},
        {&lblWt, "lblWt", "Wt", 212, 34, false},         {&lblSchol, "lblSchol", "Sch", 248, 30, false},
        {&imgRosterPlayer, "imgRosterPlayer", nullptr, 282, 14, true},
        {&lblOvr, "lblOvr", "Ovr", 300, 36, false},      {&lblPot, "lblPot", "Pot", 338, 36, false},
        {&imgStatus, "imgStatus", nullptr, 378, 16, true},
        {&lblGPA, "lblGPA", "GPA", 398, 38, false},      {&lblWE, "lblWE", "WE", 438, 32, false},
        {&lblInt, "lblInt", "INT", 472, 32, false},      {&lblRole, "lblRole", "Role", 548, 72, false},
        {&lblStats, "lblStats", "Stats", 622, 136, false},
    };
    for (const Column& c : columns) {
        // Without a heading, element 0 of the array stays nullptr.
        if (c.sHeader) {
            QLabel* pHeader = NewLabel(QStringLiteral("%1_0").arg(QString::fromLatin1(c.sName)),
                                       QRect(c.iLeft, kAcademicsHeaderTop, c.iWidth, kAcademicsRowHeight), false);
            pHeader->setText(QString::fromLatin1(c.sHeader));
            pHeader->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
            (*c.pLabels)[0] = pHeader;
        }
        for (int r = 1; r <= kRows; ++r) {
            // An icon cell is 13 high and set 2 down, which centres it in the 17 pixel row. Name
            // cells alone are watched, for their double click.
            const QRect place = c.bPicture ? QRect(c.iLeft, AcademicsRowTop(r) + 2, c.iWidth, 13)
                                           : QRect(c.iLeft, AcademicsRowTop(r), c.iWidth, kAcademicsRowHeight);
            (*c.pLabels)[static_cast<std::size_t>(r)] =
                NewLabel(QStringLiteral("%1_%2").arg(QString::fromLatin1(c.sName)).arg(r), place, c.pLabels == &lblName);
        }
    }
    lblStatus = NewLabel(QStringLiteral("lblStatus"), QRect(376, kAcademicsHeaderTop, 20, kAcademicsRowHeight), false);
    lblStatus->setText(QStringLiteral("St"));
    lblHours = NewLabel(QStringLiteral("lblHours"), QRect(506, kAcademicsHeaderTop, 40, kAcademicsRowHeight), false);
    lblHours->setText(QStringLiteral("Hours"));
    for (QLabel* pHeading : {lblStatus, lblHours}) pHeading->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
    for (int r = 1; r <= kRows; ++r) {
        auto* pBox = new QLineEdit(this);
        pBox->setObjectName(QStringLiteral("txtHours_%1").arg(r));
        pBox->setGeometry(508, AcademicsRowTop(r), 36, kAcademicsRowHeight - 1);
        // Hidden explicitly, so showing the form does not bring the box up; Render does that once
        // its row has a player.
        pBox->hide();
        connect(pBox, &QLineEdit::editingFinished, this, [this, r, pBox] {
            if (m_bRendering) return;
            Act([&] {
                // LeaveHours receives only the row, so the typed text has to be in the model
                // first.
                m_model.SetHoursText(static_cast<std::int16_t>(r), pBox->text().toStdString());
                m_model.LeaveHours(static_cast<std::int16_t>(r));
            });
        });
        txtHours[static_cast<std::size_t>(r)] = pBox;
    }

    NewLabel(QStringLiteral("lblTotalCaption"), QRect(20, 590, 150, 20), false)->setText(QStringLiteral("Hours left in the pool:"));
    lblTotal = NewLabel(QStringLiteral("lblTotal"), QRect(172, 590, 60, 20), false);
    lblTotal->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // Both labels share one place and the later sibling lies on top. lblButton therefore gets the
    // mouse while imgButton beneath it carries the lit picture; in the other order the save click
    // would not be recognised.
    imgButton = NewLabel(QStringLiteral("imgButton"), QRect(kAcademicsButtonLeft, kAcademicsButtonTop, kAcademicsButtonW, kAcademicsButtonH), true);
    lblButton = NewLabel(QStringLiteral("lblButton"), QRect(kAcademicsButtonLeft, kAcademicsButtonTop, kAcademicsButtonW, kAcademicsButtonH), true);
    imgBottomClose = NewLabel(QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = NewLabel(QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);

    modGlobals::g_iScreen = clsAcademicsModel::kScreenId;
    modGlobals::g_iReady = 1;
}

frmAcademics::~frmAcademics() = default;

// Each call makes a new form that deletes itself when closed, so a caller must not use the pointer
// after that. g_oConfig has to exist before the call, since the year and the team come from it.
frmAcademics* frmAcademics::Open(QWidget* pParent) {
    auto* pForm = new frmAcademics(pParent);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    pForm->setWindowTitle(Text(clsAcademicsModel::Caption(modGlobals::g_oConfig->iYear)));
    pForm->LoadAcademicList();
    pForm->show();
    return pForm;
}

void frmAcademics::LoadAcademicList() {
    modGlobals::g_iReady = 0;
    m_model.LoadAcademicList(modGlobals::g_oConfig->iTeamSelected);
    modGlobals::g_iReady = 1;
    Render();
}

QLabel* frmAcademics::NewLabel(const QString& sName, const QRect& place, bool bWatched) {
    return modScreenParts::NewLabel(this, sName, place, bWatched);
}

// Runs fn and then redraws the whole grid, so fn need not know which widgets its change affects.
// While g_iReady is 0, fn is not run at all.
template <class Fn>
void frmAcademics::Act(Fn&& fn) {
    if (modGlobals::g_iReady == 0) return;
    fn();
    Render();
}

void frmAcademics::Render() {
    // Hiding a box that has the focus takes the focus away, which can emit editingFinished in the
    // middle of the loop. The flag makes that handler return instead of changing the model during
    // the redraw.
    m_bRendering = true;
    for (std::int16_t r = 1; r <= kRows; ++r) {
        const auto& row = m_model.GridRow(r);
        const auto i = static_cast<std::size_t>(r);
        lblNum[i]->setText(Text(row.sNum));
        lblName[i]->setText(Text(row.sName));
        lblPos[i]->setText(Text(row.sPos));
        lblHt[i]->setText(Text(row.sHt));
        lblWt[i]->setText(Text(row.sWt));
        lblSchol[i]->setText(Text(row.sSchol));
        imgRosterPlayer[i]->setPixmap(Picture(row.sDot));
        imgRosterPlayer[i]->setToolTip(Text(row.sDotTip));
        lblOvr[i]->setText(Text(row.sOvr));
        lblPot[i]->setText(Text(row.sPot));
        imgStatus[i]->setPixmap(Picture(row.sStatus));
        lblGPA[i]->setText(Text(row.sGPA));
        lblWE[i]->setText(Text(row.sWE));
        lblInt[i]->setText(Text(row.sInt));
        lblRole[i]->setText(Text(row.sRole));
        lblStats[i]->setText(Text(row.sStats));
        // The box only on rows that show a player.
        txtHours[i]->setVisible(row.lId != 0);
        txtHours[i]->setText(Text(m_model.HoursText(r)));
    }
    lblTotal->setText(Text(m_model.TotalText()));
    m_bRendering = false;
}

void frmAcademics::ShowSaveLit(bool bLit) {
    // A null pixmap empties the label, so the background picture shows through again.
    imgButton->setPixmap(bLit ? AcademicsPicture("savechangeslit.jpg") : QPixmap());
}

bool frmAcademics::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Gives the row of a label, or 0 if it is not in the array. 0 is free for this because element
    // 0 holds the heading and the search starts at 1.
    auto index = [pWatched](const auto& labels) {
        for (std::size_t i = 1; i < labels.size(); ++i)
            if (labels[i] == pWatched) return static_cast<std::int16_t>(i);
        return std::int16_t{0};
    };
    switch (pEvent->type()) {
    case QEvent::MouseMove:
        if (pWatched == lblButton) ShowSaveLit(true);
        else if (pWatched == lblCloseButton) modNavigation::LightCloseButton();
        else if (pWatched == imgBottomClose) modNavigation::UnlightCloseButton();
        // Handled here: the form's own move handler is for its background.
        return true;
    case QEvent::MouseButtonDblClick:
        if (const auto r = index(lblName)) {
            modNavigation::RunGuarded([&] { m_model.NameDoubleClick(r); });
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease: {
        if (!modScreenParts::IsLeftClick(pWatched, pEvent)) return false;
        if (pWatched == lblButton) {
            // Labels take no focus by default, so this click can leave a box still in editing with
            // its editingFinished not yet sent; the loop below therefore fetches the texts before
            // Save. isHidden() asks for the box's own state, whereas isVisible() would also be
            // false while the form is not shown.
            ShowSaveLit(false);
            // The boxes as they stand, typed into or not.
            for (std::int16_t r = 1; r <= kRows; ++r)
                if (!txtHours[static_cast<std::size_t>(r)]->isHidden())
                    m_model.SetHoursText(r, txtHours[static_cast<std::size_t>(r)]->text().toStdString());
            Act([this] { m_model.Save(); });
            return true;
        }
        if (pWatched == lblCloseButton) {
            window()->close();
            return true;
        }
        return false;
    }
    default:
        return QWidget::eventFilter(pWatched, pEvent);
    }
}

// Moves over watched labels end in eventFilter. If they were passed on to here, the light just
// switched on would go out again.
void frmAcademics::mouseMoveEvent(QMouseEvent* pEvent) {
    ShowSaveLit(false);
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
