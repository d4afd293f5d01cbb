/*
 * Shows the staff budget as drop lists and labels, with the amounts and rules taken from the
 * model. The constructor builds the widgets and the map part, then Open sets the team id and loads
 * the general and the team's figures, in that order. ShowAmounts refills every box and label from
 * the model, while Picked sends one choice back and refreshes only the two sums. m_bFilling links
 * the two, so that a refill is not handled as a pick.
 */
#include "ui/frmBudget.h"

#include "core/modGlobals.h"
#include "ui/ctlBudgetParts.h"
#include "ui/ctlDropList.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kBudgetLeft = 233, kBudgetTop = 36, kBudgetWidth = 782, kBudgetHeight = 630;
constexpr int kBoxTop = 44, kBoxRow = 22;

using modScreenParts::Text;

// Gives only the text shown; the number itself is kept as the entry's data and read from there by
// Picked.
QString Amount(std::int32_t l) { return Text(clsBudgetModel::StepText(l)); }

} // namespace

frmBudget::frmBudget(QWidget* pParent) : QWidget(pParent) {
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmBudget"));
    setGeometry(kBudgetLeft, kBudgetTop, kBudgetWidth, kBudgetHeight);
    setFixedSize(kBudgetWidth, kBudgetHeight);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));
    auto* pBackground = modScreenParts::NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(modScreenParts::ScreenPicture("budget", "budget.jpg"));
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto label = [this](const QString& sName, const QRect& place, bool bWatched = false) {
        return modScreenParts::NewLabel(this, sName, place, bWatched);
    };

    // Must come before the loop, which takes the captions from the model's boxes.
    m_model.LoadBudget();
    // Boxes count from 1 and element 0 of the arrays stays unused. Box 1 lies at y 44 and box 3 at
    // 44 + 2 * 22 = 88.
    for (int b = 1; b <= clsBudgetModel::kBoxes; ++b) {
        const auto i = static_cast<std::size_t>(b);
        const int y = kBoxTop + (b - 1) * kBoxRow;
        lblDescr[i] = label(QStringLiteral("lblDescr_%1").arg(b), QRect(16, y, 170, kBoxRow - 2));
        lblDescr[i]->setText(Text(m_model.aBoxes[i].sCaption));
        cmbBox[i] = new ctlDropList(this);
        cmbBox[i]->setObjectName(QStringLiteral("cmbBox_%1").arg(b));
        cmbBox[i]->setGeometry(190, y, 96, kBoxRow - 2);
        cmbBox[i]->setEditable(false);
        // Capturing b by value gives each box its own number to report.
        connect(cmbBox[i], &QComboBox::activated, this, [this, b](int) { Picked(b); });
    }
    const char* asFixed[] = {"Offensive coordinator", "Defensive coordinator", "Special teams coach", "Total budget",
                             "Remaining"};
    // Holds the addresses of the label members, so the loop can fill them. The three lists run in
    // parallel and must keep the same order.
    QLabel** apValue[] = {&lblOC, &lblDC, &lblST, &lblTotal, &lblRemain};
    const char* asNames[] = {"lblOC", "lblDC", "lblST", "lblTotal", "lblRemain"};
    for (int r = 0; r < 5; ++r) {
        const int y = kBoxTop + clsBudgetModel::kBoxes * kBoxRow + 4 + r * 20;
        label(QStringLiteral("lblFixed_%1").arg(r), QRect(16, y, 170, 18))->setText(QString::fromLatin1(asFixed[r]));
        *apValue[r] = label(QString::fromLatin1(asNames[r]), QRect(190, y, 96, 18));
        (*apValue[r])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*apValue[r])->setText(QStringLiteral("0"));
    }
    // The first callback redraws the amounts only when Suggest reports true; the second saves and
    // leaves the display as it is.
    oMap = new ctlBudgetParts(
        this, m_model.oMap, "budget",
        [this] {
            if (m_model.Suggest())
                ShowAmounts();
        },
        [this] { m_model.Save(); });

    modGlobals::g_iScreen = kScreenId;
    oMap->lblRecRegion->setText(QStringLiteral("All"));
    // The recruits are loaded before a region is chosen, and the rows are drawn last, from the
    // result.
    m_model.oMap.LoadRecruits();
    m_model.oMap.ShowRegion(0);
    oMap->ShowRows();
    m_model.oMap.iStuckRegion = 0;
    modGlobals::g_iReady = 1;
}

frmBudget::~frmBudget() = default;

frmBudget* frmBudget::Open(QWidget* pArea, const std::string& sTeamId) {
    auto* pForm = new frmBudget(pArea);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    // LoadTeamBudget reads this member, so it has to be set first. Each call makes a new form and
    // does not look for an open one.
    pForm->g_sTeamId = sTeamId;
    pForm->LoadBudget();
    pForm->LoadTeamBudget();
    pForm->show();
    return pForm;
}

void frmBudget::LoadBudget() {
    m_model.LoadBudget();
    ShowAmounts();
}

void frmBudget::LoadTeamBudget() {
    m_model.LoadTeamBudget(g_sTeamId);
    ShowAmounts();
}

void frmBudget::ShowAmounts() {
    m_bFilling = true;
    for (std::size_t b = 1; b <= clsBudgetModel::kBoxes; ++b) {
        QComboBox* pBox = cmbBox[b];
        pBox->clear();
        const auto choices = m_model.Choices(static_cast<int>(b));
        // Each amount is added twice, as text to read and as data to find it by.
        for (const std::int32_t l : choices)
            pBox->addItem(Amount(l), l);
        // findData gives -1 when the chosen amount is not among the choices, and the box then
        // shows no selection.
        pBox->setCurrentIndex(pBox->findData(m_model.aBoxes[b].lChosen));
        pBox->setEnabled(m_model.aBoxes[b].bEnabled);
    }
    lblOC->setText(Text(m_model.asCoordinator[0]));
    lblDC->setText(Text(m_model.asCoordinator[1]));
    lblST->setText(Text(m_model.asCoordinator[2]));
    lblTotal->setText(Text(m_model.sTotal));
    lblRemain->setText(Text(m_model.sRemain));
    m_bFilling = false;
}

// The other boxes keep their lists after a pick; their choices are rebuilt only by ShowAmounts.
void frmBudget::Picked(int iBox) {
    if (m_bFilling)
        return;
    const auto i = static_cast<std::size_t>(iBox);
    m_model.Pick(iBox, cmbBox[i]->currentData().toInt());
    lblTotal->setText(Text(m_model.sTotal));
    lblRemain->setText(Text(m_model.sRemain));
}

void frmBudget::mouseMoveEvent(QMouseEvent* pEvent) {
    oMap->MoveOffMap();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
