/*
 * Runs a modal window that moves one player to another position. LoadChangePlayer builds the form,
 * lets the model load the player and hands over to Run, which fills the labels and waits in a
 * nested event loop. m_iResponse carries the state: clicks count only while it is 2, and Answer
 * sets 1 or 0 and ends the loop. The global g_iReady is 0 while the list is filled or the model
 * recalculates, so that the list's own signals are not taken for choices.
 */
#include "ui/frmChangePos.h"

#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "ui/ctlDropList.h"
#include "ui/modUnloadForms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>

#include <memory>

namespace {

// The window whose loop is running now. Run saves the earlier value and puts it back, so nested
// windows unwind in order, and the destructor clears it so that no dangling pointer stays behind.
frmChangePos* g_pChangePosActive = nullptr;

constexpr int kChangePosWidth = 520, kChangePosHeight = 330;
// Shared by the lit picture, the label that takes the clicks and the drawn background, so the
// three stay in line when it is moved.
const QRect kChangeButton(120, 266, 130, 40);
// The lines' tops: five on the left from 70, four on the right under the
// list, closer together so that the last ends above its panel's rim at 200.
int RowTop(bool bLeft, int iRow) { return bLeft ? 70 + iRow * 26 : 98 + iRow * 24; }
const QRect kCancelButton(270, 266, 130, 40);

QPixmap MiscPicture(const char* sFile) {
    const auto path = platform::ProgramFolder() / "graphics" / "screens" / "misc" / sFile;
    return QPixmap(QString::fromStdString(path.string()));
}

// Plain stand-ins for when the artwork is missing.
QPixmap ChangePosDrawnButton(const QString& sText, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(214, 150, 20));
    QPainter painter(&pixmap);
    painter.setPen(QColor(20, 24, 32));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, sText);
    return pixmap;
}

// The outlines use the same rectangles as the click labels, so the buttons can be found without
// the artwork.
QPixmap ChangePosDrawnBackground() {
    QPixmap pixmap(kChangePosWidth, kChangePosHeight);
    QPainter painter(&pixmap);
    QLinearGradient fill(0, 0, 0, kChangePosHeight);
    fill.setColorAt(0, QColor(28, 38, 60));
    fill.setColorAt(1, QColor(10, 14, 24));
    painter.fillRect(pixmap.rect(), fill);
    painter.setPen(QColor(240, 240, 240));
    painter.drawRect(kChangeButton);
    painter.drawText(kChangeButton, Qt::AlignCenter, QStringLiteral("Change"));
    painter.drawRect(kCancelButton);
    painter.drawText(kCancelButton, Qt::AlignCenter, QStringLiteral("Cancel"));
    return pixmap;
}

QPixmap ChangePosPictureOr(const char* sFile, const QString& sText) {
    QPixmap pixmap = MiscPicture(sFile);
    return pixmap.isNull() ? ChangePosDrawnButton(sText, kChangeButton.size()) : pixmap;
}

// Gives the first visible main window, or null when there is none; the dialog then has no parent
// and is not centred by the constructor.
QWidget* ChangePosMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}

QString ChangePosText(const std::string& s) { return QString::fromStdString(s); }

} // namespace

frmChangePos* frmChangePos::Active() { return g_pChangePosActive; }

frmChangePos::frmChangePos(QWidget* pParent) : QDialog(pParent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmChangePos"));
    setWindowTitle(QStringLiteral("Change Position"));
    setWindowModality(Qt::ApplicationModal); // the roster under it waits too
    setFixedSize(kChangePosWidth, kChangePosHeight);
    setMouseTracking(true);
    // A dialog is a window of its own, so the position is in screen coordinates: the parent's
    // centre less 260 across and 165 down.
    if (pParent) move(pParent->geometry().center() - QPoint(kChangePosWidth / 2, kChangePosHeight / 2));

    // Made before the other labels, because Qt stacks later siblings on top; created last, it
    // would cover them.
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("picBackground"));
    background->setGeometry(rect());
    const QPixmap picture = MiscPicture("changepos.jpg");
    background->setPixmap(picture.isNull() ? ChangePosDrawnBackground() : picture);
    // Without tracking, moves arrive only while a mouse button is held. This label fills the form,
    // so its moves are what put the button lights out.
    background->setMouseTracking(true);
    background->installEventFilter(this);
    m_changeLit = ChangePosPictureOr("changeposlit.jpg", QStringLiteral("Change"));
    m_cancelLit = ChangePosPictureOr("changeposcancellit.jpg", QStringLiteral("Cancel"));

    auto label = [this](const char* sName, QRect place, bool bBold = false) {
        auto* l = new QLabel(this);
        // Plain text keeps Qt from reading a name or caption with angle brackets as markup.
        l->setTextFormat(Qt::PlainText);
        l->setObjectName(QString::fromLatin1(sName));
        l->setGeometry(place);
        l->setMouseTracking(true);
        l->setStyleSheet(bBold ? QStringLiteral("color: white; font-weight: bold;") : QStringLiteral("color: white;"));
        return l;
    };
    lblName = label("lblName", QRect(20, 34, 480, 24), true);
    // The two empty titles, 1 and 5, depend on the player and the chosen position: Run fills the
    // first and Render the second.
    const char* const kTitles[9] = {"Current rating", "", "Year", "Current weight", "Current target weight",
                                    "", "Projected current ability", "Project future ability", "New target weight"};
    // Titles 0 to 4 go down the left and 5 to 8 down the right. Title 6, for example, is row 1 on
    // the right, at x 270 and y 98 + 24 = 122.
    for (int i = 0; i < 9; ++i) {
        const bool bLeft = i < 5;
        const int iRow = bLeft ? i : i - 5;
        Label1[static_cast<std::size_t>(i)] =
            label("Label1", QRect(bLeft ? 20 : 270, RowTop(bLeft, iRow), 150, 22));
        Label1[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(kTitles[i]));
    }
    auto value = [&](const char* sName, int iCol, int iRow) {
        return label(sName, QRect(iCol == 0 ? 175 : 425, RowTop(iCol == 0, iRow), 85, 22), true);
    };
    lblRating = value("lblRating", 0, 0);
    lblTotal = value("lblTotal", 0, 1);
    lblYear = value("lblYear", 0, 2);
    lblCurrent = value("lblCurrent", 0, 3);
    lblTarget = value("lblTarget", 0, 4);
    lblProjTotal = value("lblProjTotal", 1, 0);
    lblProjCurrent = value("lblProjCurrent", 1, 1);
    lblProjPotential = value("lblProjPotential", 1, 2);
    lblProjTarget = value("lblProjTarget", 1, 3);
    for (QLabel* l : {lblProjCurrent, lblProjPotential}) l->setGeometry(l->geometry().adjusted(-20, 0, 20, 0));

    cmbPos = new ctlDropList(this);
    cmbPos->setObjectName(QStringLiteral("cmbPos"));
    cmbPos->setGeometry(270, 70, 90, 24);
    // This signal also fires when code clears, fills or sets the list, so TargetChosen has to
    // check g_iReady to tell a user's choice from Run's filling.
    connect(cmbPos, &QComboBox::currentTextChanged, this, [this] { TargetChosen(); });

    // The pictures come before the text labels with the same rectangles, so the latter lie on top
    // and receive the mouse.
    imgChangePos = label("imgChangePos", kChangeButton);
    imgCancel = label("imgCancel", kCancelButton);
    lblChangePos = label("lblChangePos", kChangeButton);
    lblCancel = label("lblCancel", kCancelButton);
    for (QLabel* l : {lblChangePos, lblCancel}) {
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }
    lblResponse = label("lblResponse", QRect(0, 0, 0, 0));
    lblResponse->hide();
}

frmChangePos::~frmChangePos() {
    if (g_pChangePosActive == this) g_pChangePosActive = nullptr;
}

void frmChangePos::LoadChangePlayer(std::int32_t lPId, const std::string& sTeamId) {
    // The pointer owns the form even though it has a Qt parent; the form is destroyed on return
    // and takes itself off the parent's child list.
    auto pForm = std::unique_ptr<frmChangePos>(new frmChangePos(ChangePosMainWindow()));
    modGlobals::g_iReady = 0; // the list's clicks wait until the window is filled
    // A failed load must open g_iReady again before leaving, or handlers that test it would stay
    // blocked.
    if (!pForm->m_model.LoadChangePlayer(lPId, sTeamId)) {
        modGlobals::g_iReady = 1;
        return;
    }
    pForm->Run();
}

// Expects a loaded model and g_iReady at 0, and returns only after the user has answered.
void frmChangePos::Run() {
    show();
    const modUnloadForms::DisabledForms disabled = modUnloadForms::DisableFormsExcept(objectName());
    Label1[1]->setText(ChangePosText(m_model.sTotalCaption));
    lblName->setText(ChangePosText(m_model.sName));
    lblRating->setText(ChangePosText(m_model.sRating));
    lblTotal->setText(ChangePosText(m_model.sTotal));
    lblYear->setText(ChangePosText(m_model.sYear));
    lblCurrent->setText(ChangePosText(m_model.sCurrent));
    lblTarget->setText(ChangePosText(m_model.sTarget));
    cmbPos->clear();
    for (const std::string& s : m_model.targets) cmbPos->addItem(ChangePosText(s));
    cmbPos->setCurrentText(ChangePosText(m_model.sChosen));
    Render();
    // Opened only when the list and both halves of the window are filled; from here a change in
    // the list reaches the model.
    modGlobals::g_iReady = 1;
    activateWindow();

    // Until now the value was 3, at which both buttons do nothing. The loop below starts again if
    // it ends while the value is still 2, so only Answer gets the window past it.
    m_iResponse = 2;
    lblResponse->setText(QStringLiteral("2"));
    frmChangePos* pOuter = g_pChangePosActive;
    g_pChangePosActive = this;
    while (m_iResponse == 2) m_loop.exec();
    g_pChangePosActive = pOuter;

    // Every way out gives the other windows back the state they had.
    modUnloadForms::RestoreForms(disabled);
    hide();
}

// Redraws just the projected half, the part that depends on the chosen position. The player's
// present figures are written once, in Run.
void frmChangePos::Render() {
    Label1[5]->setText(ChangePosText(m_model.sProjTotalCaption));
    lblProjTotal->setText(ChangePosText(m_model.sProjTotal));
    lblProjCurrent->setText(ChangePosText(m_model.sProjCurrent));
    lblProjPotential->setText(ChangePosText(m_model.sProjPotential));
    lblProjTarget->setText(ChangePosText(m_model.sProjTarget));
}

void frmChangePos::TargetChosen() {
    if (modGlobals::g_iReady == 0) return;
    // Closed during the update so that a signal raised by the redraw cannot enter here a second
    // time.
    modGlobals::g_iReady = 0;
    m_model.UpdatePlayerOptions(cmbPos->currentText().toStdString());
    Render();
    modGlobals::g_iReady = 1;
}

void frmChangePos::ChangeClicked() {
    if (m_iResponse != 2 || !m_model.CanChange()) return;
    // When the model reports that no move was made, the response stays 2 and the window goes on
    // waiting.
    if (m_model.ChangePosition()) Answer(1);
}

void frmChangePos::CancelClicked() {
    // After an answer a second click, Escape or close must not cancel a move already made.
    if (m_iResponse != 2) return;
    m_model.Cancel();
    Answer(0);
}

// The response must differ from 2 by the time the loop returns, or Run would enter it again.
void frmChangePos::Answer(int iResponse) {
    m_iResponse = iResponse;
    lblResponse->setText(QString::number(iResponse));
    m_loop.quit();
}

void frmChangePos::Light(bool bChange, bool bCancel) {
    // A null pixmap empties the label, and the background's unlit button shows through.
    imgChangePos->setPixmap(bChange ? m_changeLit : QPixmap());
    imgCancel->setPixmap(bCancel ? m_cancelLit : QPixmap());
}

// The base version is not called, since it would hide the dialog itself; Run does that after
// restoring the other windows.
void frmChangePos::reject() { CancelClicked(); }

void frmChangePos::closeEvent(QCloseEvent* pEvent) {
    // While Run waits, a close request becomes a cancel and the event is refused, so the window is
    // hidden by Run in its usual order. Once answered, it closes normally.
    if (m_iResponse == 2) {
        CancelClicked();
        pEvent->ignore();
        return;
    }
    QDialog::closeEvent(pEvent);
}

void frmChangePos::mouseMoveEvent(QMouseEvent* pEvent) {
    Light(false, false);
    QDialog::mouseMoveEvent(pEvent);
}

bool frmChangePos::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseMove) {
        // Over a button the event stops here, or the form's own move would
        // put the picture out again.
        if (pWatched == lblChangePos || pWatched == lblCancel) {
            // Change lights up only when the model would accept a click, the same test
            // ChangeClicked makes.
            Light(pWatched == lblChangePos && m_model.CanChange(), pWatched == lblCancel);
            return true;
        }
        Light(false, false);
    } else if (pEvent->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton) {
        if (pWatched == lblChangePos) {
            ChangeClicked();
            return true;
        }
        if (pWatched == lblCancel) {
            CancelClicked();
            return true;
        }
    }
    return QDialog::eventFilter(pWatched, pEvent);
}
