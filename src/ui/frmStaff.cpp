/*
 * Builds the form at fixed pixel places and copies clsStaffModel's fields into its labels. Open
 * sets the team id, LoadStaff has the model load that team, and ShowHead and ShowAssistant then
 * draw one half each, ending with its scroll bar through ShowBar. A choice in the list or a move
 * of a bar goes to the model first, and the matching half is drawn again from it. Two flags hold
 * the handlers back: the global g_iReady during construction, and m_bRendering while a bar is
 * being set.
 */
#include "ui/frmStaff.h"

#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kStaffLeft = 233, kStaffTop = 36, kStaffWidth = 782, kStaffHeight = 630;
// Row 0 of a grid is its header, so data row r of the head grid is at 30 + r * 15: row 16 is at
// 270 and ends at 285, above the assistant grid's top.
constexpr int kHeadGridLeft = 250, kHeadGridTop = 30, kHeadRowHeight = 15;
constexpr int kAstGridLeft = 250, kAstGridTop = 320, kAstRowHeight = 17;

using modScreenParts::Text;

// One column of a grid: its labels at rows 0 to iRows.
template <std::size_t N>
void StaffColumn(QWidget* pForm, std::array<QLabel*, N>& column, const char* sName, int x, int iWidth, int iTop,
            int iRowHeight, const char* sHeader) {
    // N comes from the member array, so the labels made match the rows it can hold. Object names
    // carry the row: row 3 of the years is "lblYear_3" at y 30 + 3 * 15 = 75.
    for (std::size_t r = 0; r < N; ++r) {
        column[r] = modScreenParts::NewLabel(pForm, QStringLiteral("%1_%2").arg(QString::fromLatin1(sName)).arg(r),
                                             QRect(x, iTop + static_cast<int>(r) * iRowHeight, iWidth, iRowHeight),
                                             false);
    }
    // ShowHead starts at row 1, so a head grid header set here stays as it is. Row 0 of the
    // assistant grid is written by ShowAssistant instead.
    column[0]->setText(QString::fromLatin1(sHeader));
    column[0]->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
}

} // namespace

frmStaff::frmStaff(QWidget* pParent) : QWidget(pParent) {
    // The handlers connected below return while this is 0. It becomes 1 on the last line, when
    // every label they write to exists.
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmStaff"));
    setGeometry(kStaffLeft, kStaffTop, kStaffWidth, kStaffHeight);
    setFixedSize(kStaffWidth, kStaffHeight);
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent would
    // miss a plain hover.
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));
    // Made first because Qt stacks later siblings on top; made last, the picture would cover the
    // labels.
    auto* pBackground = modScreenParts::NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(modScreenParts::ScreenPicture("staff", "coaches.jpg"));
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto label = [this](const QString& sName, const QRect& place, bool bWatched = false) {
        return modScreenParts::NewLabel(this, sName, place, bWatched);
    };

    // The head coach panel.
    lblHeadName = label(QStringLiteral("lblHeadName"), QRect(14, 30, 230, 22));
    lblHeadName->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 14px; font-weight: bold;"));
    imgHelmet = label(QStringLiteral("imgHelmet"), QRect(14, 56, 80, 64));
    const char* asHead[] = {"Prestige", "Salary", "Age (Exp)", "Alma mater", "Record", "Postseason", "Titles (conf)"};
    // Value 1 is the prestige label and the others shift down by one: i = 2 gives the caption
    // lblStatus[2] and the value lblHeadOption[1], both at y 142.
    for (int i = 1; i <= 7; ++i) {
        const int y = 124 + (i - 1) * 18;
        lblStatus[static_cast<std::size_t>(i)] = label(QStringLiteral("lblStatus_%1").arg(i), QRect(14, y, 90, 18));
        lblStatus[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(asHead[i - 1]));
        QLabel* pValue = label(i == 1 ? QStringLiteral("lblHeadPrestige") : QStringLiteral("lblHeadOption_%1").arg(i - 1),
                               QRect(106, y, 140, 18));
        if (i == 1)
            lblHeadPrestige = pValue;
        else
            lblHeadOption[static_cast<std::size_t>(i - 1)] = pValue;
    }
    // The figures take what their widest value needs, so the season's outcome
    // ("Lost the " and a bowl's name) has the most room the grid can give.
    const int aiHeadX[] = {0, 34, 176, 238, 268, 328, 388};
    // Both tables are read by column number, with places relative to the grid's left edge. The
    // last column runs from 250 + 388 = 638 to 752, just short of the scroll bar at 754.
    const int aiHeadW[] = {32, 140, 60, 28, 58, 58, 114};
    const auto headColumn = [&](auto& column, const char* sName, int c, const char* sHeader) {
        StaffColumn(this, column, sName, kHeadGridLeft + aiHeadX[c], aiHeadW[c], kHeadGridTop, kHeadRowHeight, sHeader);
    };
    headColumn(lblYear, "lblYear", 0, "Year");
    headColumn(lblName, "lblName", 1, "Team");
    headColumn(lblRecord, "lblRecord", 2, "Record");
    headColumn(lblRole, "lblRole", 3, "Role");
    headColumn(lblOffense, "lblOffense", 4, "Offense");
    headColumn(lblDefense, "lblDefense", 5, "Defense");
    headColumn(lblResult, "lblResult", 6, "Result");
    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    // Starts one row down and is as tall as the data rows, so the header has no bar beside it.
    dtScrollBar->setGeometry(kHeadGridLeft + 504, kHeadGridTop + kHeadRowHeight, 16, kHeadRows * kHeadRowHeight);

    // The assistant panel.
    cmbAssistants = new ctlDropList(this);
    cmbAssistants->setObjectName(QStringLiteral("cmbAssistants"));
    cmbAssistants->setGeometry(14, 320, 200, 22);
    lblAstName = label(QStringLiteral("lblAstName"), QRect(14, 346, 230, 20));
    lblAstName->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 13px; font-weight: bold;"));
    // Captions 8 to 21 run down one column but lead to two arrays: 8 to 11 stand beside
    // lblAstOption[1] to [4], and 12 to 21 beside imgAssistant[1] to [10]. ShowAssistant relies on
    // the same offsets.
    for (int i = 8; i <= 21; ++i) {
        const int y = 368 + (i - 8) * 15;
        lblStatus[static_cast<std::size_t>(i)] = label(QStringLiteral("lblStatus_%1").arg(i), QRect(14, y, 100, 15));
        if (i <= 11)
            lblAstOption[static_cast<std::size_t>(i - 7)] =
                label(QStringLiteral("lblAstOption_%1").arg(i - 7), QRect(116, y, 130, 15));
        else
            imgAssistant[static_cast<std::size_t>(i - 11)] =
                label(QStringLiteral("imgAssistant_%1").arg(i - 11), QRect(120, y + 2, 12, 12));
    }
    const int aiAstX[] = {0, 40, 180, 250, 280, 340, 400, 460};
    const int aiAstW[] = {38, 138, 68, 28, 58, 58, 58, 58};
    const auto astColumn = [&](auto& column, const char* sName, int c) {
        StaffColumn(this, column, sName, kAstGridLeft + aiAstX[c], aiAstW[c], kAstGridTop, kAstRowHeight, "");
    };
    astColumn(lblAstYear, "lblAstYear", 0);
    astColumn(lblAstTeam, "lblAstTeam", 1);
    astColumn(lblAstRecord, "lblAstRecord", 2);
    astColumn(lblAstRole, "lblAstRole", 3);
    astColumn(lblAstStat1, "lblAstStat1", 4);
    astColumn(lblAstStat2, "lblAstStat2", 5);
    astColumn(lblAstStat3, "lblAstStat3", 6);
    astColumn(lblAstStat4, "lblAstStat4", 7);
    dtScrollAst = new dtVisualScrollBar(this);
    dtScrollAst->setObjectName(QStringLiteral("dtScrollAst"));
    dtScrollAst->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    dtScrollAst->setGeometry(kAstGridLeft + 522, kAstGridTop + kAstRowHeight, 16, kAstRows * kAstRowHeight);
    // Starting values only; ShowBar replaces them before Open shows the form. The Change handlers
    // are not connected yet, so nothing here reaches the model.
    for (dtVisualScrollBar* pBar : {dtScrollBar, dtScrollAst}) {
        pBar->SetMax(200);
        pBar->SetValue(1);
        pBar->setFocusPolicy(Qt::NoFocus);
    }
    imgBottomClose = label(QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = label(QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);

    modGlobals::g_iScreen = kScreenId;
    // The item's text is what the handler below gives to ChoosePost, so the list must show the
    // posts as kPosts spells them.
    for (const char* sPost : clsStaffModel::kPosts)
        cmbAssistants->addItem(QString::fromLatin1(sPost));
    cmbAssistants->setCurrentIndex(0);
    // Qt sends activated only for the user's own choice, so the setCurrentIndex calls here and in
    // LoadStaff do not run this.
    connect(cmbAssistants, &QComboBox::activated, this, [this](int) {
        if (modGlobals::g_iReady == 0)
            return;
        m_model.ChoosePost(cmbAssistants->currentText().toStdString());
        ShowAssistant();
    });
    // The value goes to the model before ShowHead redraws from it and writes the bar again.
    // m_bRendering keeps a Change raised by that writing from coming back in here.
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        if (m_bRendering || modGlobals::g_iReady == 0)
            return;
        m_model.ScrollHead(dtScrollBar->Value());
        ShowHead();
    });
    connect(dtScrollAst, &dtVisualScrollBar::Change, this, [this] {
        if (m_bRendering || modGlobals::g_iReady == 0)
            return;
        m_model.ScrollAst(dtScrollAst->Value());
        ShowAssistant();
    });
    modGlobals::g_iReady = 1;
}

frmStaff::~frmStaff() = default;

// The team id must be in place before LoadStaff reads it, and show comes after because LoadStaff
// hides the form. Closing deletes the form, so the returned pointer must not be used past that.
frmStaff* frmStaff::Open(QWidget* pArea, const std::string& sTeamId) {
    auto* pForm = new frmStaff(pArea);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    pForm->g_sTeamId = sTeamId;
    pForm->LoadStaff();
    pForm->show();
    pForm->cmbAssistants->show();
    return pForm;
}

// Leaves the form hidden, so a caller that reloads must show it again afterwards.
void frmStaff::LoadStaff() {
    hide();
    m_model.LoadStaff(g_sTeamId);
    // Puts the list back on the first post without calling ChoosePost; ShowAssistant draws
    // whatever the model holds after its load.
    cmbAssistants->setCurrentIndex(0);
    ShowHead();
    ShowAssistant();
}

// The flag stays set around all four calls, so a Change from any of them is dropped. Otherwise
// drawing a bar could scroll the model and start another drawing.
void frmStaff::ShowBar(dtVisualScrollBar* pBar, const clsStaffModel::Bar& bar) {
    m_bRendering = true;
    pBar->SetMin(bar.lMin);
    pBar->SetMax(bar.lMax);
    pBar->SetValue(bar.lValue);
    pBar->SetEnabled(bar.bEnabled);
    m_bRendering = false;
}

void frmStaff::ShowHead() {
    const clsStaffModel& m = m_model;
    lblHeadName->setText(Text(m.sHeadName));
    lblHeadPrestige->setText(Text(m.sPrestige));
    // The order must follow the constructor's captions from "Salary" on: asValues[0] goes to
    // lblHeadOption[1], beside lblStatus[2].
    const std::string* asValues[] = {&m.sSalary, &m.sAge, &m.sAlma, &m.sRecord, &m.sPostseason, &m.sTitles};
    for (std::size_t i = 1; i <= 6; ++i)
        lblHeadOption[i]->setText(Text(*asValues[i - 1]));
    imgHelmet->setPixmap(modScreenParts::Picture(m.sHelmet));
    for (std::size_t r = 1; r <= kHeadRows; ++r) {
        const auto& row = m.aHead[r];
        lblYear[r]->setText(Text(row.sYear));
        modScreenParts::SetFittedText(lblName[r], Text(row.sTeam));
        lblRecord[r]->setText(Text(row.sRecord));
        lblRole[r]->setText(Text(row.sRole));
        lblOffense[r]->setText(Text(row.sOffense));
        lblDefense[r]->setText(Text(row.sDefense));
        modScreenParts::SetFittedText(lblResult[r], Text(row.sResult));
    }
    ShowBar(dtScrollBar, m.headBar);
}

// Both panels share lblStatus. This writes elements 8 to 21 only, so 1 to 7 keep the head coach's
// captions.
void frmStaff::ShowAssistant() {
    const clsStaffModel& m = m_model;
    lblAstName->setText(Text(m.sAstName));
    const char* asFixed[] = {"Salary", "Age", "Alma mater"};
    for (std::size_t i = 0; i < 3; ++i)
        lblStatus[8 + i]->setText(m.bAstCaptions ? QString::fromLatin1(asFixed[i]) : QString());
    lblStatus[11]->setText(Text(m.sPrefCaption));
    lblAstOption[1]->setText(Text(m.sAstSalary));
    lblAstOption[2]->setText(Text(m.sAstAge));
    lblAstOption[3]->setText(Text(m.sAstAlma));
    lblAstOption[4]->setText(Text(m.sAstPref));
    for (std::size_t i = 1; i <= clsStaffModel::kAstLines; ++i) {
        lblStatus[11 + i]->setText(Text(m.aLine[i].sCaption));
        imgAssistant[i]->setPixmap(modScreenParts::Picture(m.aLine[i].dot.sPath));
        imgAssistant[i]->setToolTip(Text(m.aLine[i].dot.sWord));
    }
    const char* asHeads[] = {"Year", "Team", "Record", "Role"};
    std::array<QLabel*, 4> apHead = {lblAstYear[0], lblAstTeam[0], lblAstRecord[0], lblAstRole[0]};
    for (std::size_t c = 0; c < 4; ++c)
        apHead[c]->setText(m.bAstCaptions ? QString::fromLatin1(asHeads[c]) : QString());
    // The model counts these headers from 1 but a row's asStat from 0, so lblAstStat1 takes
    // asStatHeader[1] here and asStat[0] below.
    lblAstStat1[0]->setText(Text(m.asStatHeader[1]));
    lblAstStat2[0]->setText(Text(m.asStatHeader[2]));
    lblAstStat3[0]->setText(Text(m.asStatHeader[3]));
    lblAstStat4[0]->setText(Text(m.asStatHeader[4]));
    for (std::size_t r = 1; r <= kAstRows; ++r) {
        const auto& row = m.aAst[r];
        lblAstYear[r]->setText(Text(row.sYear));
        modScreenParts::SetFittedText(lblAstTeam[r], Text(row.sTeam));
        lblAstRecord[r]->setText(Text(row.sRecord));
        lblAstRole[r]->setText(Text(row.sRole));
        lblAstStat1[r]->setText(Text(row.asStat[0]));
        lblAstStat2[r]->setText(Text(row.asStat[1]));
        lblAstStat3[r]->setText(Text(row.asStat[2]));
        lblAstStat4[r]->setText(Text(row.asStat[3]));
    }
    ShowBar(dtScrollAst, m.astBar);
}

// HoverCloseButton sees the event first; when it answers true the event ends here, and otherwise
// it goes on to QWidget.
bool frmStaff::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose))
        return true;
    return QWidget::eventFilter(pWatched, pEvent);
}

void frmStaff::mouseMoveEvent(QMouseEvent* pEvent) {
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
