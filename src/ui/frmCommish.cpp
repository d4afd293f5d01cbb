/*
 * Builds the commissioner screen, copies the model's state onto its controls and turns clicks into
 * model calls. A click on a watched label makes a round trip: eventFilter reads the typed boxes
 * into the model, runs the action of that label, and Render draws the result. The form holds
 * g_iReady at 0 while it builds, loads or draws, and clicks that arrive then are dropped.
 * m_bRendering does the same for the two lists. LoadCommishScreen has to run before the form shows
 * anything, since the constructor makes empty controls.
 */
#include "ui/frmCommish.h"

#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>

namespace {

// Where the screen sits in the work area and its size, in pixels; the places
// of the buttons match the background's.
constexpr int kCommishLeft = 121, kCommishTop = 0, kCommishWidth = 782, kCommishHeight = 630;
// Row i starts at 118 + (i - 1) * 22, so row 1 lies at 118 and row 21 at 558, ending at 580, just
// above the bottom buttons at 592.
constexpr int kCommishRowTop = 118, kCommishRowHeight = 22;

using modScreenParts::Text;
// toStdString gives UTF-8, so an accented letter takes more than one byte in the model's strings
// although the boxes limit length in characters.
std::string CommishStd(const QString& s) { return s.toStdString(); }

QPixmap CommishScreenPicture(const char* sFile) { return modScreenParts::ScreenPicture("multiplayer", sFile); }
using modNavigation::TogglePicture;

// The columns of a row: the toggles' left edges and the boxes' places.
constexpr int kHumanX = 14, kTeamX = 34, kFirstX = 168, kLastX = 262, kEmailX = 356, kPassX = 512;
constexpr int kCampX = 570, kSeasonX = 616, kOffseasonX = 662, kOffBookX = 712, kDefBookX = 752;

} // namespace

// g_iReady stays 0 until the last line, so an event that arrives while controls are still null
// pointers is not acted on.
frmCommish::frmCommish(QWidget* pParent) : QWidget(pParent) {
    modGlobals::g_iReady = 0;
    modNavigation::SetUpScreen(this, QStringLiteral("frmCommish"), QRect(kCommishLeft, kCommishTop, kCommishWidth, kCommishHeight),
                               "\\graphics\\screens\\multiplayer\\commish.jpg");

    // The object name comes from the place, for example lblCaption_14_10, so two captions need
    // different corners to have different names. A caption is not watched and its clicks do not
    // reach eventFilter.
    auto caption = [this](const char* sText, const QRect& r) {
        auto* p = NewLabel(QStringLiteral("lblCaption_%1_%2").arg(r.x()).arg(r.y()), r, false);
        p->setText(QString::fromLatin1(sText));
        return p;
    };
    // The league bar.
    caption("Sort by", QRect(14, 10, 70, 22));
    cmbConferences = new ctlDropList(this);
    cmbConferences->setObjectName(QStringLiteral("cmbConferences"));
    cmbConferences->setGeometry(86, 10, 180, 22);
    caption("User team", QRect(280, 10, 70, 22));
    cmbUserTeam = new ctlDropList(this);
    cmbUserTeam->setObjectName(QStringLiteral("cmbUserTeam"));
    cmbUserTeam->setGeometry(352, 10, 190, 22);
    caption("League password", QRect(14, 40, 100, 22));
    txtCommishPassword = NewEdit(QStringLiteral("txtCommishPassword"), QRect(116, 40, 60, 22), 4);
    caption("Delete league emails", QRect(280, 40, 130, 22));
    imgDeleteEmail[1] = NewLabel(QStringLiteral("imgDeleteEmail_1"), QRect(414, 43, 16, 16), true);
    caption("Yes", QRect(432, 40, 30, 22));
    imgDeleteEmail[2] = NewLabel(QStringLiteral("imgDeleteEmail_2"), QRect(466, 43, 16, 16), true);
    caption("No", QRect(484, 40, 30, 22));
    // One picture spans both top buttons: lblTopSave covers 560 to 666 and lblImport 666 to 772.
    // The labels are made after it and therefore lie above it and get the mouse; the picture just
    // shows which of the two is lit.
    imgTopButtons = NewLabel(QStringLiteral("imgTopButtons"), QRect(560, 10, 212, 30), true);
    lblTopSave = NewLabel(QStringLiteral("lblTopSave"), QRect(560, 10, 106, 30), true);
    lblImport = NewLabel(QStringLiteral("lblImport"), QRect(666, 10, 106, 30), true);

    // The column captions and the 21 rows.
    const std::pair<const char*, QRect> kHeads[] = {
        {"Team", {kTeamX, 98, 130, 18}},           {"First name", {kFirstX, 98, 90, 18}},
        {"Last name", {kLastX, 98, 90, 18}},       {"Email", {kEmailX, 98, 150, 18}},
        {"Pass", {kPassX, 98, 50, 18}},            {"Auto camp", {kCampX - 6, 90, 46, 26}},
        {"Auto season", {kSeasonX - 6, 90, 46, 26}}, {"Auto offseason", {kOffseasonX - 6, 90, 50, 26}},
        {"Use playbook", {kOffBookX - 6, 84, 76, 14}}, {"Off", {kOffBookX - 2, 98, 30, 18}},
        {"Def", {kDefBookX - 4, 98, 30, 18}},
    };
    for (const auto& [sText, r] : kHeads) {
        auto* p = caption(sText, r);
        p->setWordWrap(true);
        p->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 10px;"));
    }
    // Slot 0 of the arrays stays null, so the row number is the index here, in the model's rows
    // and in the object names. The offsets centre the controls in the 22 pixel row: 3 + 16 + 3 for
    // a toggle, 1 + 20 + 1 for a box.
    for (int i = 1; i <= kRows; ++i) {
        const int y = kCommishRowTop + (i - 1) * kCommishRowHeight;
        imgHuman[i] = NewLabel(QStringLiteral("imgHuman_%1").arg(i), QRect(kHumanX, y + 3, 16, 16), true);
        lblTeam[i] = NewLabel(QStringLiteral("lblTeam_%1").arg(i), QRect(kTeamX, y, 130, kCommishRowHeight), false);
        txtFName[i] = NewEdit(QStringLiteral("txtFName_%1").arg(i), QRect(kFirstX, y + 1, 90, 20), 15);
        txtLName[i] = NewEdit(QStringLiteral("txtLName_%1").arg(i), QRect(kLastX, y + 1, 90, 20), 15);
        txtEmail[i] = NewEdit(QStringLiteral("txtEmail_%1").arg(i), QRect(kEmailX, y + 1, 150, 20), 40);
        txtPassword[i] = NewEdit(QStringLiteral("txtPassword_%1").arg(i), QRect(kPassX, y + 1, 50, 20), 4);
        imgCamp[i] = NewLabel(QStringLiteral("imgCamp_%1").arg(i), QRect(kCampX + 12, y + 3, 16, 16), true);
        imgSeason[i] = NewLabel(QStringLiteral("imgSeason_%1").arg(i), QRect(kSeasonX + 12, y + 3, 16, 16), true);
        imgOffseason[i] = NewLabel(QStringLiteral("imgOffseason_%1").arg(i), QRect(kOffseasonX + 12, y + 3, 16, 16), true);
        imgOffPlaybook[i] = NewLabel(QStringLiteral("imgOffPlaybook_%1").arg(i), QRect(kOffBookX + 8, y + 3, 16, 16), true);
        imgDefPlaybook[i] = NewLabel(QStringLiteral("imgDefPlaybook_%1").arg(i), QRect(kDefBookX + 4, y + 3, 16, 16), true);
    }
    // Passwords are not shown as they are typed.
    txtCommishPassword->setEchoMode(QLineEdit::Password);
    // Masking changes the display alone: text() still returns the typed characters, which
    // ReadEntries relies on.
    for (int i = 1; i <= kRows; ++i)
        txtPassword[i]->setEchoMode(QLineEdit::Password);

    // The picture comes first and the label of the same place second, so that the label is on top
    // and receives the clicks.
    imgBottomSave = NewLabel(QStringLiteral("imgBottomSave"), QRect(540, 592, 110, 30), true);
    lblBottomSave = NewLabel(QStringLiteral("lblBottomSave"), QRect(540, 592, 110, 30), true);
    imgBottomClose = NewLabel(QStringLiteral("imgBottomClose"), QRect(660, 592, 110, 30), true);
    lblCloseButton = NewLabel(QStringLiteral("lblCloseButton"), QRect(660, 592, 110, 30), true);
    for (QLabel* p : {lblTopSave, lblImport, lblBottomSave, lblCloseButton})
        p->setCursor(Qt::PointingHandCursor);

    // The list counts from 0 and the model from 1, so the first entry selects conference position
    // 1. ReadEntries has to come before SelectConference, while the boxes still belong to the rows
    // the model holds; afterwards the typed text could land in another conference's teams. Render
    // sets g_iReady back to 1.
    connect(cmbConferences, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (m_bRendering || modGlobals::g_iReady == 0)
            return;
        ReadEntries();
        modGlobals::g_iReady = 0;
        modNavigation::RunGuarded([&] { m_model.SelectConference(static_cast<std::int16_t>(i + 1)); });
        Render();
    });
    // No redraw is needed here, because the list already shows the choice and nothing else on the
    // form is drawn from it.
    connect(cmbUserTeam, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (m_bRendering)
            return;
        m_model.SelectUserTeam(static_cast<std::int16_t>(i + 1));
    });
    modGlobals::g_iScreen = kScreenId;
    modGlobals::g_iReady = 1;
}

frmCommish::~frmCommish() = default;

// The form deletes itself when it closes, so the returned pointer is good no longer than the
// screen is open. Loading before show() keeps the empty controls out of sight.
frmCommish* frmCommish::Open(QWidget* pParent) {
    auto* pForm = new frmCommish(pParent);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    pForm->LoadCommishScreen();
    pForm->show();
    return pForm;
}

// Loads the model and draws it. Render ends the g_iReady = 0 set here, so a path that leaves it
// out would leave the screen deaf to clicks.
void frmCommish::LoadCommishScreen() {
    modGlobals::g_iReady = 0;
    modNavigation::RunGuarded([this] { m_model.Load(); });
    Render();
}

// A watched label gets the form as its event filter, which is how its clicks and hovers reach
// eventFilter.
QLabel* frmCommish::NewLabel(const QString& sName, const QRect& place, bool bWatched) {
    return modNavigation::AddScreenLabel(this, sName, place, bWatched ? this : nullptr);
}

QLineEdit* frmCommish::NewEdit(const QString& sName, const QRect& place, int iMaxLength) {
    return modNavigation::AddScreenBox(this, sName, place, iMaxLength, nullptr);
}

// Copies the typed text into the model; the switches need no copy, since a click changes them in
// the model directly. It must run before anything that ends in Render, which writes the model's
// text over the boxes.
void frmCommish::ReadEntries() {
    for (int i = 1; i <= kRows; ++i) {
        auto& r = m_model.rows[static_cast<std::size_t>(i)];
        // A row without a team has blank, hidden boxes, and copying them would put empty text into
        // the model's row.
        if (r.iTeam <= 0)
            continue;
        r.sFirstName = CommishStd(txtFName[i]->text());
        r.sLastName = CommishStd(txtLName[i]->text());
        r.sEmail = CommishStd(txtEmail[i]->text());
        r.sPassword = CommishStd(txtPassword[i]->text());
    }
    m_model.sLeaguePassword = CommishStd(txtCommishPassword->text());
}

// Redraws the whole form from the model, so text typed since the last ReadEntries is lost. Both
// flags are up during the drawing so that a list handler set off by the refill does nothing.
void frmCommish::Render() {
    m_bRendering = true;
    modGlobals::g_iReady = 0;
    cmbConferences->clear();
    for (const auto& e : m_model.ConferenceList())
        cmbConferences->addItem(Text(e.sName));
    // Positions count from 1 and list entries from 0. A position of 0 becomes -1, which a
    // QComboBox shows as no selection.
    cmbConferences->setCurrentIndex(m_model.ConferencePos() - 1);
    cmbUserTeam->clear();
    for (const auto& e : m_model.TeamList())
        cmbUserTeam->addItem(Text(e.sName));
    cmbUserTeam->setCurrentIndex(m_model.UserTeamPos() - 1);
    txtCommishPassword->setText(Text(m_model.sLeaguePassword));
    // Both toggles are drawn from one value, so exactly one of "Yes" and "No" is on.
    imgDeleteEmail[1]->setPixmap(TogglePicture(m_model.DeleteEmails()));
    imgDeleteEmail[2]->setPixmap(TogglePicture(!m_model.DeleteEmails()));
    for (int i = 1; i <= kRows; ++i) {
        const auto& r = m_model.rows[static_cast<std::size_t>(i)];
        // Rows past the last team are blanked and hidden; otherwise a smaller conference would
        // still show teams of the larger one drawn before it.
        const bool bTeam = r.iTeam > 0;
        lblTeam[i]->setText(bTeam ? Text(r.sTeam) : QString());
        txtFName[i]->setText(bTeam ? Text(r.sFirstName) : QString());
        txtLName[i]->setText(bTeam ? Text(r.sLastName) : QString());
        txtEmail[i]->setText(bTeam ? Text(r.sEmail) : QString());
        txtPassword[i]->setText(bTeam ? Text(r.sPassword) : QString());
        const std::pair<QLabel*, bool> toggles[] = {{imgHuman[i], r.bHuman},         {imgCamp[i], r.bCamp},
                                                    {imgSeason[i], r.bSeason},       {imgOffseason[i], r.bOffseason},
                                                    {imgOffPlaybook[i], r.bOffPlaybook}, {imgDefPlaybook[i], r.bDefPlaybook}};
        for (const auto& [pToggle, bOn] : toggles) {
            pToggle->setPixmap(TogglePicture(bOn));
            pToggle->setVisible(bTeam);
        }
        for (QWidget* w : {static_cast<QWidget*>(lblTeam[i]), static_cast<QWidget*>(txtFName[i]),
                           static_cast<QWidget*>(txtLName[i]), static_cast<QWidget*>(txtEmail[i]),
                           static_cast<QWidget*>(txtPassword[i])})
            w->setVisible(bTeam);
    }
    modGlobals::g_iReady = 1;
    m_bRendering = false;
}

// An empty pixmap removes the lit picture and lets the unlit button in the background show
// through.
void frmCommish::ClearLit() {
    imgBottomSave->setPixmap(QPixmap());
    imgTopButtons->setPixmap(QPixmap());
}

// Hovers light a button, and a left click released on a watched label runs its action. Returning
// true ends the event here; false lets it go on to the label.
bool frmCommish::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseMove) {
        if (pWatched == lblBottomSave)
            imgBottomSave->setPixmap(CommishScreenPicture("savebottomlit.jpg"));
        else if (pWatched == lblTopSave)
            imgTopButtons->setPixmap(CommishScreenPicture("savetoplit.jpg"));
        else if (pWatched == lblImport)
            imgTopButtons->setPixmap(CommishScreenPicture("importfileslit.jpg"));
        else if (pWatched == lblCloseButton)
            modNavigation::LightCloseButton();
        else if (pWatched == imgBottomClose)
            modNavigation::UnlightCloseButton();
        // Handled here: the form's own move handler is for its background.
        return true;
    }
    if (pEvent->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(pWatched, pEvent);
    if (!modScreenParts::IsLeftClick(pWatched, pEvent) || modGlobals::g_iReady == 0)
        return false;
    // Gives the row of the clicked label, or 0 when it is not in this array. As 0 counts as false,
    // the chain below tries one array after another until a row is found.
    auto index = [pWatched](const auto& labels) {
        for (std::size_t i = 1; i < labels.size(); ++i)
            if (labels[i] == pWatched)
                return static_cast<std::int16_t>(i);
        return std::int16_t{0};
    };
    // Reads the boxes first, because the Render at the end would undo typing: a name typed in row
    // 3 followed by a click on any toggle would otherwise vanish.
    ReadEntries();
    if (const auto i = index(imgHuman)) {
        m_model.ToggleHuman(i);
    } else if (const auto i = index(imgCamp)) {
        m_model.ToggleCamp(i);
    } else if (const auto i = index(imgSeason)) {
        m_model.ToggleSeason(i);
    } else if (const auto i = index(imgOffseason)) {
        m_model.ToggleOffseason(i);
    } else if (const auto i = index(imgOffPlaybook)) {
        m_model.ToggleOffPlaybook(i);
    } else if (const auto i = index(imgDefPlaybook)) {
        m_model.ToggleDefPlaybook(i);
    } else if (const auto i = index(imgDeleteEmail)) {
        // Slot 1 is "Yes" and gives true; slot 2 is "No" and gives false.
        m_model.SetDeleteEmails(i == 1);
    } else if (pWatched == lblBottomSave) {
        ClearLit();
        modNavigation::RunGuarded([this] { m_model.SaveConference(); });
    } else if (pWatched == lblTopSave) {
        ClearLit();
        modNavigation::RunGuarded([this] { m_model.SaveLeague(); });
    } else if (pWatched == lblImport) {
        ClearLit();
        modNavigation::RunGuarded([this] { m_model.ImportFiles(); });
    } else if (pWatched == lblCloseButton) {
        // Returns before Render, as the form is on its way out and needs no drawing.
        close();
        return true;
    } else {
        return false;
    }
    Render();
    return true;
}

// Reached when the mouse is over the form's own background, so whatever button was lit goes dark
// again.
void frmCommish::mouseMoveEvent(QMouseEvent* pEvent) {
    ClearLit();
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
