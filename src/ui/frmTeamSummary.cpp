/*
 * Draws the strip at the foot of the main window: the chosen team's summary, a row of schedule
 * tabs, a hidden team list and the new-mail count. The constructor only builds widgets and
 * registers handlers; LoadSummaryOptions must follow to fill them. A choice of team ends in
 * AfterTeamChosen, which redraws the strip and then the open screen. One pixmap, imgTabs, shows
 * whichever tab, arrow or e-mail tab is lit, and g_iTabLit, g_iArrowLit and g_iEmailLit remember
 * what was drawn so that mouse moves need not redraw it.
 */
#include "ui/frmTeamSummary.h"

#include "common/modAudio.h"
#include "common/modTeamSummary.h"
#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/frmLeaders.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>

namespace {

// Fifteen units make one pixel. Each number is divided alone and its remainder dropped, so (50,
// 330, 3300, 965) becomes (3, 22, 220, 64).
QRect TeamSummaryTwips(int l, int t, int w, int h) { return QRect(l / 15, t / 15, w / 15, h / 15); }

using modScreenParts::Text;

// Red sits in the lowest byte, then green, then blue; higher bits are dropped. So 49407, hex C0FF,
// gives red 255, green 192, blue 0 and the name "#ffc000".
QString TeamSummaryColour(std::int32_t l) { return QColor(l & 0xFF, (l >> 8) & 0xFF, (l >> 16) & 0xFF).name(); }

QPixmap Skin(const std::string& sFile) { return modScreenParts::Picture(modGlobals::g_sSkinPath + sFile); }

// The strip stands at the foot of the main window, so its team list opens
// upward from its box; the box grows leftward from its place beside the
// e-mail tab to the widest school.
const QRect kTeamListPlace = TeamSummaryTwips(9000, 30, 1380, 315);

// The width the letters of a tab's caption have, two pixels clear of the
// rims of its tab in the tab row's picture (the own team's tab 39 pixels
// wide, each opponent's 38).
constexpr int kOwnTabRoom = 33, kOppTabRoom = 32;

// Holds the panel built last, or null. It returns a reference so that the constructor and
// destructor can write to it.
frmTeamSummary*& CurrentPanel() {
    static frmTeamSummary* pPanel = nullptr;
    return pPanel;
}

template <class Array>
int TeamSummaryIndexOf(const Array& labels, const QObject* p) {
    for (std::size_t i = 1; i < labels.size(); ++i)
        if (labels[i] == p) return static_cast<int>(i);
    return 0;
}

} // namespace

frmTeamSummary::frmTeamSummary(QWidget* pParent) : QWidget(pParent) {
    setObjectName(QStringLiteral("frmTeamSummary"));
    setGeometry(kLeft, kTop, kWidth, kHeight);
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QLabel { color: white; font-family: Arial; font-size: 11px; font-weight: bold; }"));
    const auto label = [this](QWidget* pIn, const QString& sName, const QRect& place, bool bWatched) {
        auto* p = modScreenParts::NewLabel(pIn, sName, place, false);
        if (bWatched) p->installEventFilter(this);
        return p;
    };
    // The picture covers the whole strip, so it must let the mouse through for moves on bare
    // ground to reach mouseMoveEvent.
    auto* pBackground = label(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    pBackground->setObjectName(QStringLiteral("picBackground"));
    imgTabs = label(this, QStringLiteral("imgTabs"), TeamSummaryTwips(15, 0, 11715, 345), true);

    picColor = new QFrame(this);
    picColor->setObjectName(QStringLiteral("picColor"));
    picColor->setGeometry(TeamSummaryTwips(50, 330, 3300, 965));
    imgHelmet = label(picColor, QStringLiteral("imgHelmet"), TeamSummaryTwips(15, 30, 975, 900), false);
    imgHelmet->setScaledContents(true);
    // The box of the rows lies over the team box's right end (from 3175 in the
    // team box): the school's names end three pixels short of it, so a long
    // one ("EMBARCADERO") is set smaller rather than run under the rows.
    constexpr int kNamesEnd = 3225 - 50 - 45;
    lblConf = label(picColor, QStringLiteral("lblConf"), TeamSummaryTwips(1020, 50, kNamesEnd - 1020, 180), false);
    auto* pLine = new QFrame(picColor);
    pLine->setObjectName(QStringLiteral("lnTeam"));
    pLine->setGeometry(TeamSummaryTwips(1030, 260, 2230, 15));
    lblTeam = label(picColor, QStringLiteral("lblTeam"), TeamSummaryTwips(1010, 280, kNamesEnd - 1010, 435), false);
    lblTeam->setStyleSheet(QStringLiteral("font-size: 22px;"));
    lblNick = label(picColor, QStringLiteral("lblNick"), TeamSummaryTwips(1020, 640, kNamesEnd - 1020, 345), false);

    shColor1 = new QFrame(this);
    shColor1->setObjectName(QStringLiteral("shColor_1"));
    shColor1->setGeometry(TeamSummaryTwips(3225, 330, 7155, 960));
    shColor2 = new QFrame(this);
    shColor2->setObjectName(QStringLiteral("shColor_2"));
    shColor2->setGeometry(TeamSummaryTwips(3210, 570, 7170, 240));
    shColor3 = new QFrame(this);
    shColor3->setObjectName(QStringLiteral("shColor_3"));
    shColor3->setGeometry(TeamSummaryTwips(3210, 1035, 7155, 255));
    const int aiTop[] = {345, 570, 810, 1050};
    // Rows 1 to 4 stand on the left and 5 to 8 on the right, at the same four heights. For k = 6,
    // 5 % 4 = 1 gives top 570, the height of the shColor2 stripe. Even rows must stay on the
    // stripes, as LoadTeamSummary picks text colours by odd and even k.
    for (std::size_t k = 1; k <= 8; ++k) {
        const bool bLeft = k <= 4;
        const int t = aiTop[(k - 1) % 4];
        lblRow[k] = label(this, QStringLiteral("lblRow_%1").arg(k), TeamSummaryTwips(bLeft ? 3365 : 5775, t, 850, 255), false);
        lblValues[k] = label(this, QStringLiteral("lblValues_%1").arg(k),
                             TeamSummaryTwips(bLeft ? 4220 : 6360, t, bLeft ? 1575 : 4200, 255), true);
        lblValues[k]->setStyleSheet(QStringLiteral("font-weight: normal;"));
    }
    auto* pDivider = new QFrame(this);
    pDivider->setObjectName(QStringLiteral("Line1"));
    pDivider->setGeometry(TeamSummaryTwips(5685, 330, 15, 965));
    pDivider->setStyleSheet(QStringLiteral("background-color: white;"));

    // The tab row.
    lblClear = label(this, QStringLiteral("lblClear"), TeamSummaryTwips(0, 0, 11685, 120), true);
    lblReturn = label(this, QStringLiteral("lblReturn"), TeamSummaryTwips(45, 60, 375, 180), true);
    // Each tab's caption as wide as its tab in the picture, so the widest
    // abbreviations ("MORO", "RDWD") show whole, and centred in it a few
    // pixels inside its rims: the margins leave the room the letters have
    // (kOwnTabRoom, kOppTabRoom), and an abbreviation wider than that is set
    // smaller.
    lblSchedTeam = label(this, QStringLiteral("lblSchedTeam"), TeamSummaryTwips(420, 70, 585, 180), true);
    const int aiOppLeft[] = {0, 1485, 2130, 2760, 3405, 4035, 4665, 5325, 5925, 6570, 7170, 7785};
    for (std::size_t n = 1; n <= 11; ++n)
        lblSchedOpp[n] = label(this, QStringLiteral("lblSchedOpp_%1").arg(n), TeamSummaryTwips(aiOppLeft[n] - 60, 70, 600, 180), true);
    for (QLabel* p : TabCaptions()) {
        p->setAlignment(Qt::AlignCenter);
        // The own team's label is 39 pixels wide, so 39 - 33 leaves margins of 3 and 3; an
        // opponent's is 40, so 40 - 32 leaves 4 and 4. The right margin takes the remainder, so an
        // odd difference would not change the room.
        const int iRoom = p == lblSchedTeam ? kOwnTabRoom : kOppTabRoom;
        const int iLeft = (p->width() - iRoom) / 2;
        p->setContentsMargins(iLeft, 0, p->width() - iRoom - iLeft, 0);
    }
    lblTabLeft = label(this, QStringLiteral("lblTabLeft"), TeamSummaryTwips(8385, 120, 285, 135), true);
    lblTabRight = label(this, QStringLiteral("lblTabRight"), TeamSummaryTwips(8670, 105, 270, 165), true);
    lblSelectTeam = label(this, QStringLiteral("lblSelectTeam"), TeamSummaryTwips(9015, 75, 1380, 255), true);
    lblEmail = label(this, QStringLiteral("lblEmail"), TeamSummaryTwips(10455, 75, 1155, 240), true);
    imgCorner = label(this, QStringLiteral("imgCorner"), TeamSummaryTwips(10420, 340, 1170, 930), true);
    lblMessages = label(this, QStringLiteral("lblMessages"), TeamSummaryTwips(10810, 900, 210, 225), false);
    lblMessages->setAlignment(Qt::AlignCenter);

    cmbTeam = new ctlDropList(this);
    cmbTeam->setObjectName(QStringLiteral("cmbTeam"));
    cmbTeam->setGeometry(kTeamListPlace);
    cmbTeam->installEventFilter(this);
    cmbTeam->hide();
    // activated comes from the user's choice and not from setCurrentIndex. The beep sounds even
    // when the guards then refuse the choice. Marking the list held keeps later mouse moves from
    // hiding it.
    connect(cmbTeam, &QComboBox::activated, this, [this](int iIndex) {
        modAudio::PlaySoundFile(true, "\\audio\\interface\\beep.wav");
        if (m_bFilling || modGlobals::g_iReady == 0) return;
        g_iComboHeld = 1;
        ChooseEntry(iIndex);
    });

    // The handlers are kept outside the form and can outlast it. The QPointer turns null when the
    // form is destroyed, which makes each of them do nothing.
    CurrentPanel() = this;
    QPointer<frmTeamSummary> pSelf(this);
    modTeamSummary::SetHandlers({[pSelf] { if (pSelf) pSelf->LoadTeamSummary(); },
                                 [pSelf] { if (pSelf) pSelf->LoadNewEmails(); },
                                 [pSelf] { if (pSelf) pSelf->ResetTeam(); }});
}

frmTeamSummary::~frmTeamSummary() {
    // Only the current panel cleans up. If a newer one has taken its place, its handlers and
    // chosen team must survive the end of the old one.
    if (CurrentPanel() == this) {
        CurrentPanel() = nullptr;
        modTeamSummary::SetHandlers({});
        modInterface::g_iSummaryTeam = 0;
    }
}

frmTeamSummary* frmTeamSummary::Current() { return CurrentPanel(); }

void frmTeamSummary::LoadSummaryOptions() {
    if (auto* pBackground = findChild<QLabel*>(QStringLiteral("picBackground")))
        pBackground->setPixmap(Skin("teamsummaryarea.jpg"));
    imgCorner->setPixmap(Skin("emailnonew.jpg"));
    // Both marks are first set to lit. LoadTab returns early when the index is unchanged and
    // LoadEmailTab when its mark is 0, so without this the plain tab picture might not be drawn.
    g_iEmailLit = 1;
    g_iTabLit = 1;
    g_iComboHeld = 0;
    LoadTab(0);
    LoadEmailTab();
    setGeometry(kLeft, kTop, kWidth, kHeight);
    m_model.LoadSummaryOptions();
    // The entries must be loaded before LoadTeamSummary, which looks up the team's place among
    // them.
    LoadComboTeam();
    LoadTeamSummary();
    LoadNewEmails();
}

void frmTeamSummary::LoadComboTeam() {
    // Item numbers in the box equal positions in aEntries, and ChooseEntry relies on that. The
    // activated handler refuses choices while the flag is set.
    m_bFilling = true;
    m_model.LoadComboTeam();
    cmbTeam->clear();
    for (const auto& e : m_model.aEntries) cmbTeam->addItem(Text(e.sText));
    static_cast<ctlDropList*>(cmbTeam)->FitTo(kTeamListPlace, true);
    cmbTeam->setCurrentIndex(m_model.EntryOf(clsTeamSummaryModel::ChosenTeam()));
    m_bFilling = false;
}

void frmTeamSummary::LoadTeamSummary() {
    const std::int16_t iTeam = clsTeamSummaryModel::ChosenTeam();
    clsTeamSummaryModel::Summary s;
    modNavigation::RunGuarded([&] { s = clsTeamSummaryModel::LoadTeamSummary(iTeam); });
    lblTeam->setText(Text(s.sTeam));
    lblNick->setText(Text(s.sNick));
    lblConf->setText(Text(s.sConf));
    imgHelmet->setPixmap(modScreenParts::Picture(s.sHelmet));
    UpdateTabs();
    const QString sPrimary = TeamSummaryColour(s.lPrimary), sSecondary = TeamSummaryColour(s.lSecondary);
    // The school's name in its first colour, made to read on its second.
    const QString sName =
        modScreenParts::ReadableOn(QColor(sPrimary), QColor(TeamSummaryColour(s.lSecondary))).name();
    // The full size is set again on each load, so a short name after a long one is large again. It
    // has to come before SetFittedText, since setting the style afterwards would undo a smaller
    // size.
    lblTeam->setStyleSheet(QStringLiteral("font-size: 22px; color: %1;").arg(sName));
    // A long name ("YADKIN STATE") takes a smaller size rather than lose its end.
    modScreenParts::SetFittedText(lblTeam, Text(s.sTeam));
    lblNick->setStyleSheet(QStringLiteral("color: %1;").arg(sName));
    lblConf->setStyleSheet(QStringLiteral("color: %1;").arg(sName));
    for (QWidget* p : {shColor2, shColor3, picColor->findChild<QWidget*>(QStringLiteral("lnTeam"))})
        p->setStyleSheet(QStringLiteral("background-color: %1;").arg(sPrimary));
    shColor1->setStyleSheet(QStringLiteral("background-color: %1;").arg(TeamSummaryColour(s.lShade)));
    // The #picColor selector keeps the background on the frame; a bare rule would pass to the
    // labels inside it.
    picColor->setStyleSheet(QStringLiteral("#picColor { background-color: %1; }").arg(sSecondary));
    for (std::size_t k = 1; k <= 8; ++k) {
        lblRow[k]->setText(Text(s.asCaption[k]));
        // A point smaller than the values, so the longest caption fits its place;
        // the school's second colour, made to read on its row (the first and
        // third rows lie on the shade, the others on the first colour).
        const std::int32_t lRow = k % 2 == 1 ? s.lShade : s.lPrimary;
        // With four rows to a column, odd and even mean the same on both sides: k = 6 is the
        // second row on the right and takes lPrimary.
        const QColor caption = modScreenParts::ReadableOn(QColor(TeamSummaryColour(s.lSecondary)), QColor(TeamSummaryColour(lRow)));
        lblRow[k]->setStyleSheet(QStringLiteral("color: %1; font-size: 10px;").arg(caption.name()));
        lblValues[k]->setText(Text(s.asValue[k]));
        // The values white, or dark where the row is a light colour (a gold, a white).
        lblValues[k]->setStyleSheet(QStringLiteral("font-weight: normal; color: %1;")
                                        .arg(modScreenParts::ReadableOn(Qt::white, QColor(TeamSummaryColour(lRow))).name()));
    }
    m_bFilling = true;
    cmbTeam->setCurrentIndex(m_model.EntryOf(iTeam));
    m_bFilling = false;
}

// Can run before the list was ever filled, so it loads the model's entries when there are none.
void frmTeamSummary::ResetTeam() {
    if (m_model.aEntries.empty()) m_model.LoadComboTeam();
    ChooseEntry(m_model.EntryOf(modGlobals::g_oConfig->iTeamSelected));
}

void frmTeamSummary::ChooseEntry(int iEntry) {
    // Refuses a negative index, such as the -1 of a box without a selection, and the size check
    // covers an empty list. Either way the chosen team stays.
    if (iEntry < 0 || static_cast<std::size_t>(iEntry) >= m_model.aEntries.size()) return;
    m_model.ChooseTeam(m_model.aEntries[static_cast<std::size_t>(iEntry)].iTeam);
    AfterTeamChosen();
}

// ReloadFor decides from the screen number and, for the leaders screen, its mode: Route opens the
// screen again by key, Leaders updates the one already open, and other answers leave it alone.
// pLeaders is null when another screen or none is open, and mode 0 is passed then.
void frmTeamSummary::AfterTeamChosen() {
    LoadTeamSummary();
    // The open screen follows the team, where it shows one.
    auto* pLeaders = qobject_cast<frmLeaders*>(modNavigation::OpenScreen(modGlobals::g_iScreen));
    const auto reload =
        clsTeamSummaryModel::ReloadFor(modGlobals::g_iScreen, pLeaders ? static_cast<std::int16_t>(pLeaders->Model().Mode()) : std::int16_t{0});
    if (reload.eWhat == clsTeamSummaryModel::eReload::Route)
        modNavigation::RunGuarded([&] { modInterface::LoadScreen(reload.sKey, parentWidget()); });
    else if (reload.eWhat == clsTeamSummaryModel::eReload::Leaders && pLeaders)
        modNavigation::RunGuarded([&] { pLeaders->SummaryTeamChanged(modInterface::g_iSummaryTeam); });
}

void frmTeamSummary::UpdateTabs() {
    m_model.UpdateTabs();
    for (std::size_t n = 1; n <= 11; ++n) modScreenParts::SetFittedText(lblSchedOpp[n], Text(m_model.asTabs[n]));
    modScreenParts::SetFittedText(lblSchedTeam, Text(m_model.sStripTeam));
}

std::vector<QLabel*> frmTeamSummary::TabCaptions() const {
    std::vector<QLabel*> captions(lblSchedOpp.begin() + 1, lblSchedOpp.end());
    captions.push_back(lblSchedTeam);
    return captions;
}

void frmTeamSummary::SetTabColour(QLabel* pCaption, const QString& sColour) {
    // Only the colour changes: a size the caption was fitted to stays.
    static const QRegularExpression kColour(QStringLiteral("(^| )color: *[^;]*;"));
    // The pattern needs the start or a space before "color", so "background-color" is left alone.
    // "color: white; font-size: 9px;" becomes "color: black; font-size: 9px;", and repeated calls
    // do not make the text grow. The comparison spares Qt a new style pass on mouse moves that
    // change nothing.
    QString sStyle = pCaption->styleSheet();
    sStyle.remove(kColour);
    sStyle = QStringLiteral("color: %1;").arg(sColour) + sStyle;
    if (sStyle != pCaption->styleSheet())
        pCaption->setStyleSheet(sStyle);
}

void frmTeamSummary::SetTabPicture(const std::string& sFile) { imgTabs->setPixmap(Skin(sFile)); }

// 0 is the plain row, 1 to 11 the opponents, 13 the return tab and 14 the own team. Clearing
// g_iArrowLit lets an arrow light again later. The arrows set g_iTabLit to -1, which no caller
// passes, so the next call redraws whatever its index.
void frmTeamSummary::LoadTab(std::int16_t iIndex) {
    if (iIndex == g_iTabLit) return;
    g_iArrowLit = 0;
    if (iIndex == 0) SetTabPicture("teamsummarytab.jpg");
    else if (iIndex >= 1 && iIndex <= 12) SetTabPicture("teamsummarytab" + std::to_string(iIndex) + "lit.jpg");
    else if (iIndex == 13) SetTabPicture("teamsummarytabreturnlit.jpg");
    else if (iIndex == 14) SetTabPicture("teamsummarytabcurrentlit.jpg");
    g_iTabLit = iIndex;
}

void frmTeamSummary::LoadEmailTab() {
    // Acts only when the e-mail tab is marked lit, so a move elsewhere does not wipe another tab's
    // light.
    if (g_iEmailLit != 1) return;
    SetTabPicture("teamsummarytab.jpg");
    g_iEmailLit = 0;
}

void frmTeamSummary::LoadEmailLitTab() {
    if (g_iEmailLit != 0) return;
    SetTabPicture("emailtablit.jpg");
    g_iEmailLit = 1;
}

void frmTeamSummary::LoadNewEmails() {
    const std::int32_t lCount = clsTeamSummaryModel::CountNewEmails();
    imgCorner->setPixmap(Skin(lCount > 0 ? "emailnew.jpg" : "emailnonew.jpg"));
    const QString sCount = QString::number(lCount);
    lblMessages->setText(sCount);
    // The corner's red dot holds two digits; a wider count gets a red badge of
    // its own, as wide as its digits, round the dot's centre.
    lblMessages->ensurePolished();
    const QRect dot = TeamSummaryTwips(10810, 900, 210, 225);
    // The label was polished first so that these metrics come from the style sheet's font. The
    // eight extra pixels pad the badge, four on each side.
    const int iWidth = lblMessages->fontMetrics().horizontalAdvance(sCount) + 8;
    // The drawn dot is 14 pixels wide. Digits 20 wide do not fit: iWidth is 28, the centre (727,
    // 67), and the badge goes to x = 713, y = 59. When the count fits, clearing the style removes
    // an earlier badge.
    if (iWidth - 8 <= dot.width()) {
        lblMessages->setGeometry(dot);
        lblMessages->setStyleSheet(QString());
        return;
    }
    const QPoint centre(dot.left() + 7, dot.top() + 7);
    lblMessages->setGeometry(centre.x() - iWidth / 2, centre.y() - 8, iWidth, 17);
    lblMessages->setStyleSheet(QStringLiteral("background-color: #d23c2e; border-radius: 8px;"));
}

void frmTeamSummary::StripWhite() {
    for (QLabel* p : TabCaptions()) SetTabColour(p, QStringLiteral("white"));
}

void frmTeamSummary::HideCombo() {
    // A list opened by a click stays until it loses the focus; one shown only by hovering goes.
    if (g_iComboHeld != 1) cmbTeam->hide();
}

bool frmTeamSummary::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == cmbTeam) {
        // Opening the popup can also take the focus from the box. Hiding the box then would close
        // the list under the user, so it stays while the view is visible.
        if (pEvent->type() == QEvent::FocusOut && !cmbTeam->view()->isVisible()) {
            cmbTeam->hide();
            g_iComboHeld = 0;
        }
        return QWidget::eventFilter(pWatched, pEvent);
    }
    if (pEvent->type() == QEvent::MouseMove) {
        if (pWatched == imgTabs || pWatched == lblClear) {
            StripWhite();
            LoadTab(0);
            HideCombo();
        } else if (TeamSummaryIndexOf(lblValues, pWatched) > 0) {
            StripWhite();
            LoadTab(0);
            LoadEmailTab();
            HideCombo();
        } else if (pWatched == lblEmail) {
            LoadEmailLitTab();
            HideCombo();
        } else if (pWatched == imgCorner) {
            LoadEmailTab();
        } else if (pWatched == lblReturn) {
            LoadTab(13);
        } else if (const int n = TeamSummaryIndexOf(lblSchedOpp, pWatched); n > 0) {
            LoadTab(static_cast<std::int16_t>(n));
            // All captions go white before this one goes black; the other way round StripWhite
            // would undo it.
            StripWhite();
            SetTabColour(lblSchedOpp[static_cast<std::size_t>(n)], QStringLiteral("black"));
        } else if (pWatched == lblSchedTeam) {
            LoadTab(14);
            StripWhite();
            SetTabColour(lblSchedTeam, QStringLiteral("black"));
        } else if (pWatched == lblTabLeft && m_model.CanScrollLeft() && g_iArrowLit != 2) {
            // Reached only when there is something to scroll to and the arrow is not lit yet. The
            // -1 matches no tab, so the next LoadTab redraws, even for 0, and clears g_iArrowLit.
            StripWhite();
            g_iArrowLit = 2;
            g_iTabLit = -1;
            SetTabPicture("teamsummarytableftlit.jpg");
        } else if (pWatched == lblTabRight && m_model.CanScrollRight() && g_iArrowLit != 3) {
            StripWhite();
            g_iArrowLit = 3;
            g_iTabLit = -1;
            SetTabPicture("teamsummarytabrightlit.jpg");
        } else if (pWatched == lblSelectTeam) {
            cmbTeam->show();
        }
        return false;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent)) return QWidget::eventFilter(pWatched, pEvent);
    if (pWatched == lblSelectTeam) {
        // The box is shown before it is given the focus, which a hidden widget cannot hold. It
        // needs the focus because FocusOut is what hides a held box.
        cmbTeam->show();
        g_iComboHeld = 1;
        cmbTeam->setFocus();
        cmbTeam->showPopup();
    } else if (pWatched == lblReturn) {
        if (m_model.ResetTeam()) AfterTeamChosen();
    } else if (pWatched == lblSchedTeam) {
        if (m_model.ClickStripTeam()) AfterTeamChosen();
    } else if (const int n = TeamSummaryIndexOf(lblSchedOpp, pWatched); n > 0) {
        if (m_model.ClickOpponent(n)) AfterTeamChosen();
    } else if (pWatched == lblTabLeft) {
        m_model.ScrollLeft();
        UpdateTabs();
    } else if (pWatched == lblTabRight) {
        m_model.ScrollRight();
        UpdateTabs();
    } else if (pWatched == lblEmail || pWatched == imgCorner) {
        modNavigation::RunGuarded([this] { modInterface::LoadScreen("Email", parentWidget()); });
        SetTabPicture("teamsummarytab.jpg");
    } else {
        return QWidget::eventFilter(pWatched, pEvent);
    }
    return true;
}

// The shell sees the event first, because QWidget::event uses Tab itself to move the focus.
bool frmTeamSummary::event(QEvent* pEvent) { return modInterface::ShellTabKey(pEvent) || QWidget::event(pEvent); }

void frmTeamSummary::keyPressEvent(QKeyEvent* pEvent) {
    modInterface::ShellKeyDown(pEvent->key());
    pEvent->accept();
}

void frmTeamSummary::mouseMoveEvent(QMouseEvent* pEvent) {
    // The e-mail tab and the other tabs have separate marks, so both calls are needed to return to
    // the plain row.
    StripWhite();
    LoadEmailTab();
    LoadTab(0);
    QWidget::mouseMoveEvent(pEvent);
}
