/*
 * Edits the league's options and the user's team's switches through clsOptionsModel. The
 * constructor builds the controls, and LoadOptions fills them from the model; after that, edits
 * and clicks go to the model at once, and Render redraws the toggles and the prestige box.
 * SaveOptions reads the text boxes once more before the model saves. Two flags keep filling apart
 * from user input: m_bRendering belongs to this form, g_iReady is global.
 */
#include "ui/frmOptions.h"

#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

constexpr int kOptionsLeft = 233, kOptionsTop = 36, kOptionsWidth = 782, kOptionsHeight = 630;
constexpr int kOptionsCaptionLeft = 20, kControlLeft = 200, kSwitchLeft = 460;

using eList = clsOptionsModel::eList;
using modScreenParts::Text;

QPixmap OptionsTogglePicture(bool bLit) {
    return modScreenParts::ScreenPicture("misc", bLit ? "toggle-button-lit.gif" : "toggle-button.gif");
}

// List rows count from 0 and switch rows from 1: ListTop(0) is 280 and ListTop(6) is 460, while
// SwitchTop(1) is 50 and SwitchTop(2) is 80.
int ListTop(int i) { return 280 + i * 30; }
int SwitchTop(int i) { return 50 + (i - 1) * 30; }

} // namespace

frmOptions::frmOptions(QWidget* pParent) : QWidget(pParent) {
    // Holds off the two team lists' handlers during construction. LoadOptions puts back the value
    // it found, so the flag is still 0 after that call and turns 1 only on the constructor's last
    // line.
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmOptions"));
    setGeometry(kOptionsLeft, kOptionsTop, kOptionsWidth, kOptionsHeight);
    setFixedSize(kOptionsWidth, kOptionsHeight);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));
    auto* pBackground = modScreenParts::NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(modScreenParts::ScreenPicture("options", "gameoptions.jpg"));
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto caption = [this](const QString& sText, const QRect& place) {
        // The object name is built from the text, so equal captions get equal names; callers that
        // need a distinct one set it on the returned label. Plain text keeps Qt from reading a
        // caption as markup.
        QLabel* p = modScreenParts::NewLabel(this, QStringLiteral("lblCaption_") + sText, place, false);
        p->setTextFormat(Qt::PlainText);
        p->setText(sText);
        return p;
    };
    auto box = [this, &caption](const QString& sName, const QString& sCaption, int iTop, int iMax) {
        caption(sCaption, QRect(kOptionsCaptionLeft, iTop, 170, 20));
        auto* p = new QLineEdit(this);
        p->setObjectName(sName);
        p->setGeometry(kControlLeft, iTop, 200, 20);
        p->setMaxLength(iMax);
        // The edit boxes and lists start hidden; LoadOptions shows them once they hold their
        // values.
        p->hide();
        return p;
    };
    txtLeagueName = box(QStringLiteral("txtLeagueName"), QStringLiteral("League name"), 50, clsOptionsModel::kNameLength);
    txtLeagueAbbr = box(QStringLiteral("txtLeagueAbbr"), QStringLiteral("League abbreviation"), 80,
                        clsOptionsModel::kAbbrLength);
    txtSaveName = box(QStringLiteral("txtSaveName"), QStringLiteral("Save name"), 110, clsOptionsModel::kSaveLength);
    txtTrophy = box(QStringLiteral("txtTrophy"), QStringLiteral("Championship trophy"), 140,
                    clsOptionsModel::kTrophyLength);

    // The yes-or-no pairs: picture k with its label over it, "Yes" and "No" beside.
    auto pair = [this, &caption](const QString& sName, const QString& sCaption, int iTop, std::array<QLabel*, 3>& lbl,
                                 std::array<QLabel*, 3>& img) {
        caption(sCaption, QRect(kOptionsCaptionLeft, iTop, 170, 20));
        for (int k = 1; k <= 2; ++k) {
            // Picture and click label share one 16 by 16 square, at x 200 for "Yes" and 270 for
            // "No". The label is made second so that it lies on top and gets the click; the word
            // beside it is a separate label.
            const QRect place(kControlLeft + (k - 1) * 70, iTop + 2, 16, 16);
            img[static_cast<std::size_t>(k)] =
                modScreenParts::NewLabel(this, QStringLiteral("img%1_%2").arg(sName).arg(k), place, false);
            lbl[static_cast<std::size_t>(k)] =
                modScreenParts::NewLabel(this, QStringLiteral("lbl%1_%2").arg(sName).arg(k), place, true);
            modScreenParts::NewLabel(this, QStringLiteral("lbl%1Caption_%2").arg(sName).arg(k),
                                     QRect(place.left() + 20, iTop, 40, 20), false)
                ->setText(k == 1 ? QStringLiteral("Yes") : QStringLiteral("No"));
        }
    };
    pair(QStringLiteral("Suspend"), QStringLiteral("Academic suspensions"), 180, lblSuspend, imgSuspend);
    pair(QStringLiteral("Fired"), QStringLiteral("Allow user to be fired"), 210, lblFired, imgFired);
    pair(QStringLiteral("Autosave"), QStringLiteral("Autosave after stages"), 240, lblAutosave, imgAutosave);

    caption(QStringLiteral("Injury settings"), QRect(kOptionsCaptionLeft, ListTop(0), 170, 20));
    cmbInjury = NewList(QStringLiteral("cmbInjury"), QRect(kControlLeft, ListTop(0), 200, 22), eList::Injury);
    caption(QStringLiteral("Skills rating format"), QRect(kOptionsCaptionLeft, ListTop(1), 170, 20));
    cmbRatings = NewList(QStringLiteral("cmbRatings"), QRect(kControlLeft, ListTop(1), 200, 22), eList::Ratings);
    caption(QStringLiteral("Overall rating format"), QRect(kOptionsCaptionLeft, ListTop(2), 170, 20));
    cmbOverall = NewList(QStringLiteral("cmbOverall"), QRect(kControlLeft, ListTop(2), 200, 22), eList::Overall);
    caption(QStringLiteral("Yearly prestige change"), QRect(kOptionsCaptionLeft, ListTop(3), 170, 20));
    cmbPrestige = NewList(QStringLiteral("cmbPrestige"), QRect(kControlLeft, ListTop(3), 200, 22), eList::Prestige);
    caption(QStringLiteral("Change user team"), QRect(kOptionsCaptionLeft, ListTop(4), 170, 20));
    cmbUserTeam = new ctlDropList(this);
    cmbUserTeam->setObjectName(QStringLiteral("cmbUserTeam"));
    cmbUserTeam->setGeometry(kControlLeft, ListTop(4), 200, 22);
    cmbUserTeam->hide();
    // The list counts from 0 and the model's team positions from 1, so the first entry is sent as
    // 1. The model gets the position, not the team id stored with the entry. The guard matters
    // because clearing the list gives index -1, which would be sent as position 0.
    connect(cmbUserTeam, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_bRendering || modGlobals::g_iReady == 0)
            return;
        m_model.ChooseUserTeam(static_cast<std::int16_t>(i + 1));
    });
    caption(QStringLiteral("Conference movement"), QRect(kOptionsCaptionLeft, ListTop(5), 170, 20));
    cmbMovement = NewList(QStringLiteral("cmbMovement"), QRect(kControlLeft, ListTop(5), 200, 22), eList::Movement);
    caption(QStringLiteral("Update team prestige values"), QRect(kOptionsCaptionLeft, ListTop(6), 175, 20));
    cmbTeamPrestige = new ctlDropList(this);
    cmbTeamPrestige->setObjectName(QStringLiteral("cmbTeamPrestige"));
    cmbTeamPrestige->setGeometry(kControlLeft, ListTop(6), 150, 22);
    cmbTeamPrestige->hide();
    txtTeamPrestige = new QLineEdit(this);
    txtTeamPrestige->setObjectName(QStringLiteral("txtTeamPrestige"));
    txtTeamPrestige->setGeometry(kControlLeft + 155, ListTop(6), 45, 22);
    txtTeamPrestige->setMaxLength(22);
    txtTeamPrestige->hide();
    // textEdited fires for typing but not for setText, so the text written by Render does not come
    // back through here.
    connect(txtTeamPrestige, &QLineEdit::textEdited, this, [this](const QString& s) { m_model.sPrestige = s.toStdString(); });
    connect(cmbTeamPrestige, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_bRendering || modGlobals::g_iReady == 0)
            return;
        // The box's text goes to the model before the team changes, and Render then overwrites the
        // box with the model's sPrestige. Done the other way round, the old text would replace
        // whatever the model had just set.
        m_model.sPrestige = txtTeamPrestige->text().toStdString();
        m_model.ChoosePrestigeTeam(static_cast<std::int16_t>(i + 1));
        Render();
    });
    // One handler serves all four boxes, so an edit in any of them copies all four texts to the
    // model.
    for (QLineEdit* p : {txtLeagueName, txtLeagueAbbr, txtSaveName, txtTrophy})
        connect(p, &QLineEdit::textEdited, this, [this] {
            m_model.sLeagueName = txtLeagueName->text().toStdString();
            m_model.sLeagueAbbr = txtLeagueAbbr->text().toStdString();
            m_model.sSaveName = txtSaveName->text().toStdString();
            m_model.sTrophy = txtTrophy->text().toStdString();
        });

    // The user's team's switches.
    for (int i = 1; i <= clsOptionsModel::kSwitches; ++i) {
        const auto u = static_cast<std::size_t>(i);
        caption(QString::fromLatin1(clsOptionsModel::SwitchCaption(static_cast<std::int16_t>(i))),
                QRect(kSwitchLeft, SwitchTop(i), 150, 20));
        const QRect yes(kSwitchLeft + 160, SwitchTop(i) + 2, 16, 16), no(kSwitchLeft + 230, SwitchTop(i) + 2, 16, 16);
        imgOptionYes[u] = modScreenParts::NewLabel(this, QStringLiteral("imgOptionYes_%1").arg(i), yes, false);
        lblOptionYes[u] = modScreenParts::NewLabel(this, QStringLiteral("lblOptionYes_%1").arg(i), yes, true);
        imgOptionNo[u] = modScreenParts::NewLabel(this, QStringLiteral("imgOptionNo_%1").arg(i), no, false);
        lblOptionNo[u] = modScreenParts::NewLabel(this, QStringLiteral("lblOptionNo_%1").arg(i), no, true);
        // Renamed because caption() would give every one of these labels the same name,
        // "lblCaption_Yes" or "lblCaption_No".
        caption(QStringLiteral("Yes"), QRect(yes.left() + 20, SwitchTop(i), 30, 20))->setObjectName(QStringLiteral("lblYes_%1").arg(i));
        caption(QStringLiteral("No"), QRect(no.left() + 20, SwitchTop(i), 30, 20))->setObjectName(QStringLiteral("lblNo_%1").arg(i));
    }
    const char* asNotes[] = {"HOTKEY OPTIONS", "Type ' to scroll up a list inside a grid",
                             "Type / to scroll down a list inside a grid",
                             "Mouse over other buttons to see a hotkey option"};
    for (int i = 0; i < 4; ++i)
        caption(QString::fromLatin1(asNotes[i]), QRect(kSwitchLeft, 360 + i * 22, 310, 20));

    imgSave = modScreenParts::NewLabel(this, QStringLiteral("imgSave"), QRect(20, 584, 150, 32), false);
    lblSave = modScreenParts::NewLabel(this, QStringLiteral("lblSave"), QRect(20, 584, 150, 32), true);
    imgBottomClose = modScreenParts::NewLabel(this, QStringLiteral("imgBottomClose"), QRect(753, 0, 28, 24), true);
    lblCloseButton = modScreenParts::NewLabel(this, QStringLiteral("lblCloseButton"), QRect(760, 0, 14, 19), true);

    modGlobals::g_iScreen = kScreenId;
    // The selected team's id is noted before the first load, while g_iReady is still 0.
    g_sTeamId = std::to_string(modGlobals::g_oConfig->iTeamSelected);
    LoadOptions();
    modGlobals::g_iReady = 1;
}

frmOptions::~frmOptions() = default;

// Makes a new form on each call, already filled by its constructor. It deletes itself on closing,
// so a caller must not use the returned pointer after that.
frmOptions* frmOptions::Open(QWidget* pParent) {
    auto* pForm = new frmOptions(pParent);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    pForm->show();
    return pForm;
}

QComboBox* frmOptions::NewList(const QString& sName, const QRect& place, eList e) {
    auto* p = new ctlDropList(this);
    p->setObjectName(sName);
    p->setGeometry(place);
    p->hide();
    // currentTextChanged also fires when code changes the selection: clear() empties the text, and
    // the first addItem selects itself. Without the guard, LoadOptions would write those passing
    // texts into the model as choices. g_iReady is not tested here, so m_bRendering alone protects
    // these lists.
    connect(p, &QComboBox::currentTextChanged, this, [this, e](const QString& s) {
        if (m_bRendering)
            return;
        m_model.ChooseList(e, s.toStdString());
    });
    return p;
}

// Links each list kind to its control. LoadOptions uses the result without a null test, so a kind
// added to its loop needs a case here too.
QComboBox* frmOptions::ListOf(eList e) const {
    switch (e) {
    case eList::Injury:
        return cmbInjury;
    case eList::Ratings:
        return cmbRatings;
    case eList::Overall:
        return cmbOverall;
    case eList::Prestige:
        return cmbPrestige;
    case eList::Movement:
        return cmbMovement;
    }
    return nullptr;
}

void frmOptions::LoadOptions() {
    // Remembered rather than simply set to 1 at the end: during construction it is 0 and must stay
    // so, while a later reload gets back what was there.
    const std::int16_t iReady = modGlobals::g_iReady;
    modGlobals::g_iReady = 0;
    m_model.Load();
    // Covers all the filling below. It has to follow Load, whose values the boxes show, and
    // precede the first clear().
    m_bRendering = true;
    txtLeagueAbbr->setText(Text(m_model.sLeagueAbbr));
    txtLeagueName->setText(Text(m_model.sLeagueName));
    txtSaveName->setText(Text(m_model.sSaveName));
    txtTrophy->setText(Text(m_model.sTrophy));
    for (eList e : {eList::Injury, eList::Ratings, eList::Overall, eList::Prestige, eList::Movement}) {
        QComboBox* p = ListOf(e);
        p->clear();
        for (const auto& entry : clsOptionsModel::Entries(e))
            p->addItem(QString::fromLatin1(entry.sText));
        // findText gives -1 when no entry equals the model's text, case included, and the list
        // then shows no selection.
        p->setCurrentIndex(p->findText(Text(m_model.ListText(e)), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    // Both lists hold the same teams in the same order, so a position from the model means the
    // same team in either.
    for (QComboBox* p : {cmbUserTeam, cmbTeamPrestige}) {
        p->clear();
        for (const auto& team : m_model.Teams())
            p->addItem(Text(team.sName), QVariant(static_cast<int>(team.iId)));
    }
    // Positions start at 1 and list indexes at 0: position 3 selects index 2, and 0 would give -1,
    // no selection.
    cmbUserTeam->setCurrentIndex(m_model.UserTeamPosition() - 1);
    cmbTeamPrestige->setCurrentIndex(m_model.PrestigePosition() - 1);
    for (QWidget* p : std::initializer_list<QWidget*>{txtLeagueName, txtLeagueAbbr, txtSaveName, txtTrophy,
                                                      txtTeamPrestige, cmbInjury, cmbRatings, cmbOverall, cmbPrestige,
                                                      cmbMovement, cmbUserTeam, cmbTeamPrestige})
        p->show();
    cmbUserTeam->setEnabled(m_model.UserTeamEnabled());
    cmbTeamPrestige->setEnabled(m_model.PrestigeEnabled());
    txtTeamPrestige->setEnabled(m_model.PrestigeEnabled());
    // Render sets and clears this flag itself and does not restore an earlier value. Called in the
    // middle of the filling, it would leave the rest of it unguarded.
    m_bRendering = false;
    Render();
    modGlobals::g_iReady = iReady;
}

void frmOptions::Render() {
    m_bRendering = true;
    // State 1 lights "Yes" and 2 lights "No"; with any other value both stay unlit.
    auto pair = [](std::array<QLabel*, 3>& img, std::int16_t iState) {
        img[1]->setPixmap(OptionsTogglePicture(iState == 1));
        img[2]->setPixmap(OptionsTogglePicture(iState == 2));
    };
    pair(imgSuspend, m_model.Toggle(clsOptionsModel::Suspensions));
    pair(imgFired, m_model.Toggle(clsOptionsModel::Fired));
    pair(imgAutosave, m_model.Toggle(clsOptionsModel::Autosave));
    for (std::int16_t i = 1; i <= clsOptionsModel::kSwitches; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // The switches are coded differently from the pairs above: 0 lights "Yes" and 1 lights
        // "No". Mixing up the two codings would show a switch's opposite.
        imgOptionYes[u]->setPixmap(OptionsTogglePicture(m_model.Switch(i) == 0));
        imgOptionNo[u]->setPixmap(OptionsTogglePicture(m_model.Switch(i) == 1));
    }
    // Locked in a multiplayer league without the commissioner, the box still
    // shows the user's school's prestige.
    txtTeamPrestige->setText(Text(m_model.sPrestige));
    m_bRendering = false;
}

// Reads every text box again, so the model saves what is on the screen. Render afterwards rewrites
// the prestige box but not the four name boxes, which keep the typed text.
void frmOptions::SaveOptions() {
    m_model.sLeagueName = txtLeagueName->text().toStdString();
    m_model.sLeagueAbbr = txtLeagueAbbr->text().toStdString();
    m_model.sSaveName = txtSaveName->text().toStdString();
    m_model.sTrophy = txtTrophy->text().toStdString();
    m_model.sPrestige = txtTeamPrestige->text().toStdString();
    m_model.Save();
    Render();
}

bool frmOptions::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Consumed here so that the move does not go on to the form, whose mouseMoveEvent would remove
    // the lit picture at once.
    if (pEvent->type() == QEvent::MouseMove && pWatched == lblSave) {
        imgSave->setPixmap(modScreenParts::ScreenPicture("options", "savelit.jpg"));
        return true;
    }
    if (modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose))
        return true;
    // From here on only left clicks are handled; other events take the normal way.
    if (!modScreenParts::IsLeftClick(pWatched, pEvent))
        return QWidget::eventFilter(pWatched, pEvent);
    // Returns early because SaveOptions has already rendered.
    if (pWatched == lblSave) {
        SaveOptions();
        return true;
    }
    // k is 1 for "Yes" and 2 for "No", the same numbers Render compares with. Each label is a
    // separate object, so at most one test matches and the loops can run on without a break.
    for (std::int16_t k = 1; k <= 2; ++k) {
        const auto u = static_cast<std::size_t>(k);
        if (pWatched == lblSuspend[u])
            m_model.ClickToggle(clsOptionsModel::Suspensions, k);
        else if (pWatched == lblFired[u])
            m_model.ClickToggle(clsOptionsModel::Fired, k);
        else if (pWatched == lblAutosave[u])
            m_model.ClickToggle(clsOptionsModel::Autosave, k);
    }
    for (std::int16_t i = 1; i <= clsOptionsModel::kSwitches; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // Here "Yes" is passed as true, although the model's Switch value for a lit "Yes" is 0.
        if (pWatched == lblOptionYes[u])
            m_model.ClickSwitch(i, true);
        else if (pWatched == lblOptionNo[u])
            m_model.ClickSwitch(i, false);
    }
    // Redraws all toggles from the model instead of flipping a picture, so the screen shows the
    // state the model ended up with.
    Render();
    return true;
}

void frmOptions::mouseMoveEvent(QMouseEvent* pEvent) {
    // Reached when the pointer is over the bare form: an empty pixmap removes the lit Save
    // picture, and the close button is unlit too. It relies on the mouse tracking set in the
    // constructor.
    imgSave->setPixmap(QPixmap());
    modNavigation::UnlightCloseButton();
    QWidget::mouseMoveEvent(pEvent);
}
