/*
 * Runs a grid of formations by columns on top of a clsFormationMixModel, with names, headings and
 * pictures taken from a Design, so that one class can serve several screens. Typed text goes into
 * the model cell by cell, and leaving a box sums the columns again. The combo and the Suggest and
 * Save buttons call the model and then redraw what may have changed. m_bRendering keeps the form's
 * own writing to the boxes from coming back as typing, and g_iReady keeps the combo quiet during a
 * load. After construction Present must run, as it loads the data and shows the combo and boxes,
 * which start hidden.
 */
#include "ui/frmFormationScreen.h"

#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

using modScreenParts::Text;

// Takes over the model, which must not be null, since the body uses it at once.
frmFormationScreen::frmFormationScreen(QWidget* pParent, std::unique_ptr<clsFormationMixModel> pModel, Design design)
    : QWidget(pParent), m_pModel(std::move(pModel)), m_design(std::move(design)) {
    modGlobals::g_iReady = 0;
    // Goes through the member because pModel has been moved from and is empty by now.
    clsFormationMixModel& m = *m_pModel;
    modNavigation::SetUpScreen(this, QString::fromLatin1(m_design.sName), QRect(233, 36, formationlayout::kWidth, formationlayout::kHeight),
                               std::string("\\graphics\\screens\\") + m_design.sFolder + "\\" + m_design.sBackground);
    modScreenParts::AddTeamBanner(this);
    const auto label = [this](const QString& sName, const QRect& place) {
        return modScreenParts::NewLabel(this, sName, place, true);
    };

    // The combo and the description of its choice.
    cmbPhilosophy = new ctlDropList(this);
    cmbPhilosophy->setObjectName(QString::fromLatin1(m_design.sCombo));
    cmbPhilosophy->setGeometry(formationlayout::kSideLeft, formationlayout::kComboTop, 200, formationlayout::kComboHeight);
    cmbPhilosophy->setEditable(false);
    for (const std::string& sName : m.PhilosophyNames())
        cmbPhilosophy->addItem(Text(sName));
    cmbPhilosophy->hide();
    // QComboBox sends activated for a choice by the user, not for setCurrentIndex, so Render can
    // set the combo without landing in Chosen.
    connect(cmbPhilosophy, &QComboBox::activated, this, [this](int i) { Chosen(i); });
    lblDescription = label(QString::fromLatin1(m_design.sDescription),
                           QRect(formationlayout::kSideLeft, formationlayout::kDescriptionTop, formationlayout::kSideWidth, formationlayout::kDescriptionHeight));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The grid: captions, names with their dots, boxes and totals.
    const std::int16_t iRows = m.Rows(), iColumns = m.Columns();
    // Heading 0 stands over the names, the others over the boxes. Each of those is a full step
    // wide and starts half the gap left of its box, which centres it: with a step of 60 and a box
    // of 40 it would start 10 pixels to the left.
    for (std::size_t c = 0; c < m_design.asHeader.size(); ++c) {
        const QRect place = c == 0 ? QRect(formationlayout::kNameLeft, formationlayout::kHeaderTop, formationlayout::kNameWidth, formationlayout::kRowHeight)
                                   : QRect(formationlayout::BoxLeft(iColumns, static_cast<int>(c)) - (formationlayout::BoxStep(iColumns) - formationlayout::kBoxWidth) / 2, formationlayout::kHeaderTop,
                                           formationlayout::BoxStep(iColumns), formationlayout::kRowHeight);
        QLabel* pHeader = label(QStringLiteral("lblHeader_%1").arg(c), place);
        pHeader->setText(Text(m_design.asHeader[c]));
        pHeader->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
        if (c > 0)
            pHeader->setAlignment(Qt::AlignCenter);
        lblHeader.push_back(pHeader);
    }
    oFormations = modFormationParts::AddFormationColumn(
        this, iRows, [&m](std::int16_t r) { return m.FormationName(r); }, this);
    // The boxes lie row by row in one flat list. With 4 columns, row 2 column 3 sits at (2 - 1) *
    // 4 + (3 - 1) = 6; Box uses the same sum, so the two must change together.
    m_apBox.assign(static_cast<std::size_t>(iRows * iColumns), nullptr);
    for (std::int16_t r = 1; r <= iRows; ++r)
        for (std::int16_t c = 1; c <= iColumns; ++c) {
            const QString sName = QStringLiteral("%1_%2").arg(Text(m_design.asBoxName[static_cast<std::size_t>(c - 1)])).arg(r);
            QLineEdit* pBox = modNavigation::AddScreenBox(
                this, sName, QRect(formationlayout::BoxLeft(iColumns, c), formationlayout::kRowTop + (r - 1) * formationlayout::kRowHeight + 1, formationlayout::kBoxWidth, formationlayout::kBoxHeight),
                0, this);
            pBox->setAlignment(Qt::AlignRight);
            pBox->hide();
            // textChanged also fires when code sets the text, hence the flag. Row and column are
            // captured by value so that each box keeps its own cell after the loops have moved on.
            connect(pBox, &QLineEdit::textChanged, this, [this, r, c](const QString& sText) {
                if (!m_bRendering)
                    m_pModel->SetBox(r, c, sText.toStdString());
            });
            m_apBox[static_cast<std::size_t>((r - 1) * iColumns + (c - 1))] = pBox;
        }
    // Tab runs from the combo through the boxes row by row.
    QWidget* pPrevious = cmbPhilosophy;
    // Each call links one pair, so the chain can be built only once all the boxes exist, and it
    // follows the order of m_apBox.
    for (QLineEdit* pBox : m_apBox) {
        setTabOrder(pPrevious, pBox);
        pPrevious = pBox;
    }
    // Column 0 holds the caption, so lblTotal can be indexed by column number and ShowTotals
    // starts at 1.
    for (std::int16_t c = 0; c <= iColumns; ++c) {
        const QRect place = c == 0 ? QRect(formationlayout::kNameLeft, formationlayout::TotalTop(iRows), formationlayout::kNameWidth, formationlayout::kRowHeight)
                                   : QRect(formationlayout::BoxLeft(iColumns, c), formationlayout::TotalTop(iRows), formationlayout::kBoxWidth, formationlayout::kRowHeight);
        QLabel* pTotal = label(QStringLiteral("lblTotal_%1").arg(c), place);
        pTotal->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        pTotal->setText(c == 0 ? QStringLiteral("Total") : QString());
        lblTotal.push_back(pTotal);
    }
    lblStrWeakness = label(QStringLiteral("lblStrWeakness"), QRect(formationlayout::kSideLeft, formationlayout::kScoutingTop, formationlayout::kSideWidth, formationlayout::kScoutingHeight));
    lblStrWeakness->setWordWrap(true);
    lblStrWeakness->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The buttons: hot areas over the background's, the lit one under them.
    imgSuggestSave = label(QStringLiteral("imgSuggestSave"), QRect(formationlayout::kSuggestLeft, formationlayout::kButtonTop, formationlayout::kButtonWidth, formationlayout::kButtonHeight));
    // Made after imgSuggestSave so that it lies above the lit picture and keeps getting the mouse
    // while lit. The one picture label serves both buttons; ShowLit moves it.
    lblButton[1] = label(QStringLiteral("lblButton_1"), QRect(formationlayout::kSuggestLeft, formationlayout::kButtonTop, formationlayout::kButtonWidth, formationlayout::kButtonHeight));
    lblButton[2] = label(QStringLiteral("lblButton_2"), QRect(formationlayout::kSaveLeft, formationlayout::kButtonTop, formationlayout::kButtonWidth, formationlayout::kButtonHeight));
    imgBottomClose = label(QStringLiteral("imgBottomClose"), QRect(formationlayout::kCloseLeft, formationlayout::kButtonTop, formationlayout::kCloseWidth, formationlayout::kButtonHeight));
    lblCloseButton = label(QStringLiteral("lblCloseButton"), QRect(formationlayout::kCloseLeft, formationlayout::kButtonTop, formationlayout::kCloseWidth, formationlayout::kButtonHeight));

    modGlobals::g_iScreen = m_design.iScreenId;
    // The team is read from the configuration here, once per form; the loads below go by this key
    // and do not look at the selection again. g_oConfig must be set before a form is made.
    m.g_sTeamId = std::to_string(modGlobals::g_oConfig->iTeamSelected);
}

frmFormationScreen::~frmFormationScreen() = default;

// Row and column count from 1. at() throws only when the flat index is outside the list, so a
// column one too high gives the first box of the next row instead of an error.
QLineEdit* frmFormationScreen::Box(std::int16_t iRow, std::int16_t iColumn) const {
    return m_apBox.at(static_cast<std::size_t>((iRow - 1) * m_pModel->Columns() + (iColumn - 1)));
}

// Hides the form first so that the filling is not seen, then shows it complete. The focus goes to
// the combo only if Render left it enabled.
void frmFormationScreen::Present() {
    hide();
    LoadFormationInfo();
    cmbPhilosophy->show();
    for (QLineEdit* pBox : m_apBox)
        pBox->show();
    show();
    if (cmbPhilosophy->isEnabled())
        cmbPhilosophy->setFocus();
}

void frmFormationScreen::LoadFormationInfo() {
    {
        // Holds g_iReady at 0 so that Chosen ignores the combo during the load. The inner block
        // ends the scope before the flag is set to 1, so nothing done on leaving the scope can
        // undo that.
        modScreenParts::FlagScope notReady(modGlobals::g_iReady, 0);
        m_pModel->LoadFormationInfo();
        Render();
        modNavigation::LoadTeamHeader(m_pModel->g_sTeamId, this);
    }
    modGlobals::g_iReady = 1;
}

void frmFormationScreen::Render() {
    const clsFormationMixModel& m = *m_pModel;
    // Without this flag each setText below would send the shown text back into the model through
    // SetBox.
    m_bRendering = true;
    // findText gives -1 for a name not in the list, and setCurrentIndex(-1) then leaves the combo
    // with no choice.
    cmbPhilosophy->setCurrentIndex(cmbPhilosophy->findText(Text(m.sCombo)));
    cmbPhilosophy->setEnabled(m.bComboEnabled);
    lblDescription->setText(Text(m.sDescription));
    modFormationParts::ShowFitDots(oFormations, m.aiFit);
    for (std::int16_t r = 1; r <= m.Rows(); ++r)
        for (std::int16_t c = 1; c <= m.Columns(); ++c) Box(r, c)->setText(Text(m.Box(r, c)));
    lblStrWeakness->setText(Text(m.sScouting));
    m_bRendering = false;
    ShowTotals();
    modFormationParts::PointAt(oFormations, m.iShown);
    if (m.iShown > 0)
        ShowPicture();
}

// Shows the sums the model holds and adds up nothing itself, so after an edit SumFields has to run
// first, as in LeaveBox.
void frmFormationScreen::ShowTotals() {
    for (std::int16_t c = 1; c <= m_pModel->Columns(); ++c)
        lblTotal[static_cast<std::size_t>(c)]->setText(QString::number(m_pModel->Total(c)));
}

void frmFormationScreen::Chosen(int iIndex) {
    if (modGlobals::g_iReady == 0 || iIndex < 0)
        return;
    // Kept from before the call because ChoosePhilosophy may move the model to another formation;
    // the pointer and picture are redrawn only if it did. The boxes are not rewritten here.
    const std::int16_t iShown = m_pModel->iShown;
    m_pModel->ChoosePhilosophy(cmbPhilosophy->itemText(iIndex).toStdString());
    lblDescription->setText(Text(m_pModel->sDescription));
    modFormationParts::ShowFitDots(oFormations, m_pModel->aiFit);
    if (m_pModel->iShown != iShown) {
        modFormationParts::PointAt(oFormations, m_pModel->iShown);
        ShowPicture();
    }
}

// The model gets each keystroke at once, but the totals wait for the box to lose focus. If a
// column holds 30 and 40 and the 30 is retyped as 50, the total stays 70 until then and becomes
// 90.
void frmFormationScreen::LeaveBox() {
    m_pModel->SumFields();
    ShowTotals();
}

void frmFormationScreen::Suggest() {
    ShowLit(0);
    modNavigation::RunGuarded([this] {
        // A false answer leaves the screen as it is; on true everything is loaded and drawn again,
        // the banner included.
        if (m_pModel->Suggest())
            LoadFormationInfo();
    });
}

void frmFormationScreen::Save() {
    ShowLit(0);
    modNavigation::RunGuarded([this] {
        m_pModel->Save();
        // Boxes that held no number now read "0"; the totals stay as shown.
        m_bRendering = true;
        // Written under m_bRendering, so the texts that Save settled on are not stored a second
        // time as typing.
        for (std::int16_t r = 1; r <= m_pModel->Rows(); ++r)
            for (std::int16_t c = 1; c <= m_pModel->Columns(); ++c) Box(r, c)->setText(Text(m_pModel->Box(r, c)));
        m_bRendering = false;
    });
}

void frmFormationScreen::ShowLit(std::int16_t iButton) {
    // The empty first name lets the button number, 1 or 2, pick its picture directly; 0 stands for
    // no light and returns before the list is used.
    static const char* const kLit[] = {"", "suggestbuttonlit.jpg", "savebuttonlit.jpg"};
    if (iButton == 0) {
        imgSuggestSave->setPixmap(QPixmap());
        return;
    }
    imgSuggestSave->setGeometry(lblButton[iButton]->geometry());
    imgSuggestSave->setPixmap(modScreenParts::ScreenPicture(m_design.sFolder, kLit[iButton]));
}

bool frmFormationScreen::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Box events are only observed: returning false lets the line edit handle them as well. The
    // selection waits for a zero timer because the mouse press that brings the focus goes on to
    // place the cursor, which would clear it. With pBox as context the timer does nothing if the
    // box is gone.
    if (auto* pBox = qobject_cast<QLineEdit*>(pWatched)) {
        // Entering a box selects its text; leaving it sums the columns.
        if (pEvent->type() == QEvent::FocusIn)
            QTimer::singleShot(0, pBox, &QLineEdit::selectAll);
        else if (pEvent->type() == QEvent::FocusOut)
            LeaveBox();
        return false;
    }
    if (pEvent->type() == QEvent::MouseMove) {
        if (pWatched == lblButton[1] || pWatched == lblButton[2])
            ShowLit(pWatched == lblButton[1] ? 1 : 2);
        else if (pWatched == imgSuggestSave)
            ShowLit(0);
        else if (pWatched == lblCloseButton)
            modNavigation::LightCloseButton();
        else if (pWatched == imgBottomClose)
            modNavigation::UnlightCloseButton();
        else
            return false;
        // Stops the move here. Passed on, it could reach the form's mouseMoveEvent, which would
        // put out the light just lit.
        return true;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent))
        return QWidget::eventFilter(pWatched, pEvent);
    // Row gives 0 for a label outside the formation column, which sends the click on to the
    // buttons. The model is told of the new row before the picture is drawn.
    if (const std::int16_t iRow = oFormations.Row(pWatched)) {
        m_pModel->SelectFormation(iRow);
        modFormationParts::PointAt(oFormations, iRow);
        ShowPicture();
    } else if (pWatched == lblButton[1]) {
        Suggest();
    } else if (pWatched == lblButton[2]) {
        Save();
    } else if (pWatched == lblCloseButton) {
        // window() is the form itself when it is a window of its own, otherwise the top-level
        // window that holds it.
        window()->close();
    } else {
        return false;
    }
    return true;
}

// Reached when the pointer is on none of the buttons, so each light goes out.
void frmFormationScreen::mouseMoveEvent(QMouseEvent* pEvent) {
    ShowLit(0);
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
