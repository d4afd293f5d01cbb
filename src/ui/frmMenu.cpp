/*
 * Builds the control panel from a skin picture with labels laid over it, and turns mouse moves and
 * clicks on those labels into menu changes, screens and league actions. Label events come in
 * through eventFilter, which sends moves to the hover code and left clicks to ClickTab, ClickItem
 * or ClickButton. The model holds the chosen menu, its lines and the pointer in use; the labels
 * only mirror it, so LoadMenuItems has to follow a change of menu before the lines show it.
 * Hovering alters pictures but not the chosen menu, which lets ResetMenu bring the panel back from
 * the model at any moment.
 */
#include "ui/frmMenu.h"

#include "core/modGlobals.h"
#include "persistence/modGameFlows.h"
#include "persistence/modMultiplayer.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "reports/modGameReports.h"
#include "reports/modScreenReports.h"
#include "ui/frmCommonDiag.h"
#include "ui/frmLeaders.h"
#include "ui/frmWeekPostseason.h"
#include "ui/frmWeekSchedule.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

namespace {

// Places are written in twips, 15 to a pixel. The division drops the remainder, so a top of 2905
// lands on pixel 193.
constexpr int MenuPx(int iTwips) { return iTwips / 15; }

constexpr int kItemTops[] = {2905, 3135, 3355, 3585, 3805, 4035, 4255, 4485, 4710, 4930, 5155, 5380, 5605,
                             5835, 6060, 6285, 6505, 6735, 6965, 7195, 7415, 7650, 7855, 8095, 8305};
// Left and top of tab t at index t - 1, in twips. The constructor reads one entry for each menu,
// so kMenus must not pass the six given here.
constexpr QPoint kTabs[] = {{1890, 3855}, {1950, 4515}, {2070, 5175}, {2070, 5865}, {1980, 6570}, {1890, 7215}};

// An empty name gives an empty pixmap instead of a request for the skin folder itself. The skin
// path is read at each call, so a picture set after a change of skin comes from the new one.
QPixmap MenuSkinPicture(const std::string& sFile) {
    return sFile.empty() ? QPixmap() : modScreenParts::Picture(modGlobals::g_sSkinPath + sFile);
}
// Pictures the panel always takes from the default skin.
QPixmap DefaultSkinPicture(const std::string& sFile) {
    return modScreenParts::Picture(platform::AssetPath("\\graphics\\skins\\default\\" + sFile).string());
}

// Normal leaves the switch for the final return, so a value outside the three cases is drawn in
// the normal colour too.
QString LineColour(clsMenuModel::eColour colour) {
    switch (colour) {
    case clsMenuModel::eColour::Dimmed: return QStringLiteral("#1d4f5b");
    case clsMenuModel::eColour::DimmedScheduling: return QStringLiteral("#22535f");
    case clsMenuModel::eColour::Normal: break;
    }
    return QStringLiteral("#bbf5ff");
}

// A league counts as open once it has at least one team. The team collection itself must already
// exist.
bool LeagueOpen() { return modGlobals::g_oTeams->Count() > 0; }

// 1605 twips are 107 pixels. A line starts at pixel 15 (225 twips) and so ends at 122, short of
// the rim at 124.
constexpr int kItemWidthTwips = 1605;

QRect MenuPlace(int iLeft, int iTop, int iWidth, int iHeight) { return {MenuPx(iLeft), MenuPx(iTop), MenuPx(iWidth), MenuPx(iHeight)}; }

} // namespace

// Order matters: a child made later lies above the earlier ones. The background therefore comes
// first, and imgFile and imgAdvance come before the buttons that sit on them, or they would cover
// those buttons and take their mouse events. RefreshMenuOptions runs last because it writes to
// labels made above it.
frmMenu::frmMenu(QWidget* pParent) : QWidget(pParent) {
    setObjectName(QStringLiteral("frmMenu"));
    setGeometry(0, 0, kWidth, kHeight);
    // Without tracking, Qt reports moves only while a button is held, and passing over the bare
    // panel would not reset the menu.
    setMouseTracking(true);
    auto* pBackground = modScreenParts::NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(MenuSkinPicture("controlpanel.jpg"));
    // The picture covers the whole panel, so it must let the mouse through for the panel's own
    // mouseMoveEvent to run.
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblDrag = modScreenParts::NewLabel(this, QStringLiteral("lblDrag"), MenuPlace(15, 0, 3510, 450), true);
    imgFile = modScreenParts::NewLabel(this, QStringLiteral("imgFile"), MenuPlace(0, 1600, 2670, 1155), true);
    lblNew = modScreenParts::NewLabel(this, QStringLiteral("lblNew"), MenuPlace(135, 1650, 2190, 330), true);
    lblLoad = modScreenParts::NewLabel(this, QStringLiteral("lblLoad"), MenuPlace(135, 2025, 2250, 330), true);
    lblSave = modScreenParts::NewLabel(this, QStringLiteral("lblSave"), MenuPlace(135, 2400, 2400, 330), true);
    imgLaces = modScreenParts::NewLabel(this, QStringLiteral("imgLaces"), MenuPlace(1830, 3790, 1665, 3825), false);
    for (int i = 1; i <= clsMenuModel::kLines; ++i) {
        // The line ends inside the item box the picture draws (its right rim
        // stands at 124 pixels), so a long item shrinks before it meets it.
        auto* pLine = modScreenParts::NewLabel(this, QStringLiteral("lblItem_%1").arg(i),
                                               MenuPlace(225, kItemTops[i - 1], kItemWidthTwips, 195), true);
        pLine->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 11px; font-weight: bold;"));
        // Lines, tabs and pointers are stored from slot 1, matching the model's numbers.
        // eventFilter relies on this when it uses 0 for "no match".
        lblItem[static_cast<std::size_t>(i)] = pLine;
    }
    for (int p = 1; p <= 2; ++p) {
        // This rectangle is already in pixels, unlike the MenuPlace ones. Only the top changes
        // later, when SetItemPosition moves the pointer to its line.
        auto* pPointer = modScreenParts::NewLabel(this, QStringLiteral("imgPointer_%1").arg(p), QRect(14, 0, 7, 7), false);
        pPointer->setStyleSheet(p == 1 ? QStringLiteral("background: #2a5db0;") : QStringLiteral("background: #6a9be8;"));
        pPointer->hide();
        imgPointer[static_cast<std::size_t>(p)] = pPointer;
    }
    for (int t = 1; t <= clsMenuModel::kMenus; ++t)
        lblMenu[static_cast<std::size_t>(t)] = modScreenParts::NewLabel(
            this, QStringLiteral("lblMenu_%1").arg(t), MenuPlace(kTabs[t - 1].x(), kTabs[t - 1].y(), 1365, 375), true);
    imgAdvance = modScreenParts::NewLabel(this, QStringLiteral("imgAdvance"), MenuPlace(0, 8670, 2670, 1080), true);
    lblViewStage = modScreenParts::NewLabel(this, QStringLiteral("lblViewStage"), MenuPlace(135, 8730, 2370, 285), true);
    lblGameOptions = modScreenParts::NewLabel(this, QStringLiteral("lblGameOptions"), MenuPlace(165, 9075, 2265, 285), true);
    lblPrintReport = modScreenParts::NewLabel(this, QStringLiteral("lblPrintReport"), MenuPlace(150, 9420, 2190, 285), true);
    imgStage = modScreenParts::NewLabel(this, QStringLiteral("imgStage"), MenuPlace(0, 9750, 2010, 1620), false);
    for (QLabel* p : {imgFile, imgAdvance, imgStage})
        p->setToolTip(QStringLiteral("View Game Status screen"));
    // A strip that resets the menu as the mouse leaves the tabs to the right. It is made after
    // them because it overlaps some: tab 3 runs from pixel 138 to 229, and the strip starts at
    // 218.
    lblFocus = modScreenParts::NewLabel(this, QStringLiteral("lblFocus"), MenuPlace(3270, 3165, 240, 4530), true);
    RefreshMenuOptions();
}

frmMenu::~frmMenu() = default;

// Sets the panel up afresh for the league's present state. The pointer goes to 1 first because
// ResetMenu uses it as an index and slot 0 holds no label. The model must refresh before the last
// two steps, which read the menu it settles on.
void frmMenu::RefreshMenuOptions() {
    m_model.iPointer = 1;
    LoadStatus();
    m_model.RefreshMenuOptions();
    SetMenuPosition(m_model.iMenu);
    LoadMenuItems();
}

// Ends all hover effects: the pointer goes, the lit button pictures are cleared and the laces
// return to the chosen menu. The lines are left as they are.
void frmMenu::ResetMenu() {
    imgPointer[static_cast<std::size_t>(m_model.iPointer)]->hide();
    imgAdvance->clear();
    imgFile->clear();
    SetMenuPosition(m_model.iMenu);
}

// An empty picture name means no change, so the stage picture already shown stays.
void frmMenu::LoadStatus() {
    const auto& c = *modGlobals::g_oConfig;
    const std::string sPicture = clsMenuModel::StatusAfterLoad(c.GetStage(), c.iWeek);
    if (!sPicture.empty())
        imgStage->setPixmap(MenuSkinPicture(sPicture));
}

// Two pointer pictures share the work, and the model picks one by line. The other is hidden so
// that one shows at a time, and the choice is kept in iPointer so that later hides reach the right
// label.
void frmMenu::SetItemPosition(int iLine) {
    const std::int16_t iPicture = clsMenuModel::PointerPicture(iLine);
    m_model.iPointer = iPicture;
    imgPointer[iPicture == 1 ? 2u : 1u]->hide();
    QLabel* pPointer = imgPointer[static_cast<std::size_t>(iPicture)];
    pPointer->move(14, MenuPx(clsMenuModel::PointerTop(iLine)));
    pPointer->show();
}

// Moves the laces only; the model's iMenu is untouched. That is how hovering can light a tab that
// has not been chosen.
void frmMenu::SetMenuPosition(std::int16_t iMenu) {
    const std::string sLaces = clsMenuModel::LacesPicture(iMenu);
    if (!sLaces.empty())
        imgLaces->setPixmap(MenuSkinPicture(sLaces));
}

void frmMenu::LoadMenuItems() {
    m_model.LoadMenuItems();
    for (int i = 1; i <= clsMenuModel::kLines; ++i) {
        const auto& line = m_model.lines[static_cast<std::size_t>(i)];
        QLabel* pLine = lblItem[static_cast<std::size_t>(i)];
        // The new style sheet replaces the constructor's whole sheet, so the font has to be
        // repeated beside the colour.
        pLine->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 11px; font-weight: bold; color: %1;")
                                 .arg(LineColour(line.colour)));
        // A long item shrinks to its line rather than running onto the laces.
        modScreenParts::SetFittedText(pLine, QString::fromStdString(line.sCaption), 9);
        // A dimmed line is faint on purpose: it reads as an item out of reach.
        pLine->setProperty("dimmed", line.colour != clsMenuModel::eColour::Normal);
    }
}

// Called for a stage that has moved on. The model picks the menu first, since both the laces and
// the lines are drawn from its choice.
void frmMenu::UpdateMenuStage() {
    const auto& c = *modGlobals::g_oConfig;
    const std::string sPicture = clsMenuModel::StatusAfterAdvance(c.GetStage(), c.iWeek);
    if (!sPicture.empty())
        imgStage->setPixmap(DefaultSkinPicture(sPicture));
    m_model.UpdateMenuStage();
    // The lit tab follows the stage's menu at once, not at the next mouse-out.
    SetMenuPosition(m_model.iMenu);
    LoadMenuItems();
}

// A refused tab leaves the chosen menu alone and gives a message only if the model has a reason to
// show. The laces need no step here, because moving onto an available tab has already set them.
void frmMenu::ClickTab(std::int16_t iTab) {
    if (!clsMenuModel::TabAvailable(iTab)) {
        if (const std::string sWhy = clsMenuModel::TabRefusal(iTab); !sWhy.empty())
            platform::Host().ShowMessage(sWhy);
        return;
    }
    m_model.iMenu = iTab;
    LoadMenuItems();
}

void frmMenu::ClickItem(int iLine) {
    // After New the lines are empty while their flags wait for the new
    // league's menu: nothing acts on a league that is not there.
    if (!LeagueOpen() || iLine < 1 || iLine > clsMenuModel::kLines)
        return;
    // The busy flag turns away a click that arrives while an earlier item is still at work, for
    // instance from within a dialog it opened.
    if (m_model.aiItemEnabled[static_cast<std::size_t>(iLine)] == 0 || m_model.iBusy == 1)
        return;
    m_model.iBusy = 1;
    // The destructor does the tidying on every way out, an exception included; otherwise iBusy
    // could stay 1 and block all later item clicks. It uses the panel, so an action must not
    // delete it.
    struct Done {
        frmMenu* p;
        ~Done() {
            modInterface::ResetHighlights();
            p->ResetMenu(); // also while no league is open, where the reset does nothing
            p->m_model.iBusy = 0;
        }
    } done{this};
    // A line with a key opens that screen; one without a key is an action handled by RunOwnAction.
    const std::string sKey = m_model.ItemKey(iLine);
    if (!sKey.empty())
        modInterface::LoadScreen(sKey);
    else
        RunOwnAction(iLine);
}

// The numbers are line positions within the chosen menu, so an item moved in the model must be
// moved here as well. Lines not listed do nothing, as do the simulation items while their
// callbacks are unset.
void frmMenu::RunOwnAction(int iLine) {
    switch (m_model.iMenu) {
    case clsMenuModel::Offseason:
        if (iLine == 18)
            modScreenReports::WriteLeagueReport(14);
        break;
    case clsMenuModel::Options:
        if (iLine == 2 && fnSimSeason)
            fnSimSeason();
        else if (iLine == 3 && fnSimSeasons)
            fnSimSeasons();
        else if (iLine >= 8 && iLine <= 10) // league, conference and team records
            modScreenReports::WriteLeagueReport(static_cast<std::int16_t>(iLine - 2));
        else if (iLine == 12)
            modScreenReports::CreateWebsite();
        else if (iLine == 13)
            modGameReports::UpdateTeamReports();
        else if (iLine == 14)
            modScreenReports::UpdateRecordReports();
        else if (iLine == 15)
            modScreenReports::UpdatePlayerCards();
        break;
    case clsMenuModel::Online:
        if (iLine == 2)
            modMultiplayer::ExportCoachFile(modGlobals::g_oConfig->iTeamSelected);
        else if (iLine == 4) {
            // The lines are loaded again only after a successful login, so that they show what the
            // model then allows.
            if (m_model.CommishLogin(frmCommonDiag::LoadCommishMessage("Please enter the Commissioner password.")))
                LoadMenuItems();
        } else if (iLine == 6)
            clsMenuModel::FixHumanOptions();
        else if (iLine == 7)
            clsMenuModel::FixDepthCharts();
        break;
    default: break;
    }
}

// Three buttons share imgFile and three share imgAdvance, so lighting one replaces its neighbour's
// lit picture. Print Report lights only if the current screen has a report; otherwise the picture
// is cleared, so that a neighbour does not stay lit.
void frmMenu::HoverButton(QLabel* pButton) {
    if (!LeagueOpen())
        return;
    if (pButton == lblNew)
        imgFile->setPixmap(DefaultSkinPicture("buttonnewlit.jpg"));
    else if (pButton == lblLoad)
        imgFile->setPixmap(DefaultSkinPicture("buttonloadlit.jpg"));
    else if (pButton == lblSave)
        imgFile->setPixmap(DefaultSkinPicture("buttonsavelit.jpg"));
    else if (pButton == lblViewStage)
        imgAdvance->setPixmap(DefaultSkinPicture("buttonviewstagelit.jpg"));
    else if (pButton == lblGameOptions)
        imgAdvance->setPixmap(DefaultSkinPicture("buttongameoptionslit.jpg"));
    else if (pButton == lblPrintReport && clsMenuModel::HasPrintReport(modGlobals::g_iScreen))
        imgAdvance->setPixmap(DefaultSkinPicture("buttonprintreportlit.jpg"));
    else if (pButton == lblPrintReport)
        imgAdvance->clear();
}

void frmMenu::ClickButton(QLabel* pButton) {
    if (!LeagueOpen())
        return;
    if (pButton == lblNew) {
        // Any answer but 1 leaves the league and the panel as they were.
        if (platform::Host().AskYesNo("Are you sure you want to create a new league? Answering 'Yes' will lose all "
                                      "changes in this league since you last saved.") != 1)
            return;
        // Only the captions are emptied. The model keeps its lines, and the next LoadMenuItems
        // writes the captions again.
        for (int i = 1; i <= clsMenuModel::kLines; ++i)
            lblItem[static_cast<std::size_t>(i)]->setText(QString());
        if (fnNewLeague)
            fnNewLeague();
    } else if (pButton == lblLoad) {
        if (platform::Host().AskYesNo("Are you sure you want to load a new league? Answering 'Yes' will lose all "
                                      "changes in this league since you last saved.") != 1)
            return;
        if (fnLoadLeague)
            fnLoadLeague();
    } else if (pButton == lblSave) {
        ResetMenu();
        // A save that fails or is refused says so itself.
        modGameFlows::SaveGame();
    } else if (pButton == lblViewStage) {
        ResetMenu();
        modInterface::LoadScreen("Status");
    } else if (pButton == lblGameOptions) {
        ResetMenu();
        modInterface::LoadScreen("GameOptions");
    } else if (pButton == lblPrintReport) {
        ResetMenu();
        PrintReport();
    }
}

void frmMenu::PrintReport() {
    const std::int16_t iScreen = modGlobals::g_iScreen;
    if (!clsMenuModel::HasPrintReport(iScreen))
        return;
    QWidget* pScreen = modNavigation::OpenScreen(iScreen);
    if (!pScreen)
        return; // the id outlived its screen
    // The week shown on a schedule or postseason screen can differ from the league's current week,
    // so both go to the model. For other screens it stays 0, as does the mode when the screen is
    // not the leaders one.
    std::int16_t iShownWeek = 0;
    if (auto* pWeek = qobject_cast<frmWeekSchedule*>(pScreen))
        iShownWeek = pWeek->Model().iWeek;
    else if (auto* pPostseason = qobject_cast<frmWeekPostseason*>(pScreen))
        iShownWeek = pPostseason->Model().Week();
    auto* pLeaders = qobject_cast<frmLeaders*>(pScreen);
    const std::int16_t iLeadersMode = pLeaders ? std::int16_t{pLeaders->Model().Mode()} : std::int16_t{0};
    const auto report =
        clsMenuModel::PrintReportFor(iScreen, iShownWeek, modGlobals::g_oConfig->iWeek, iLeadersMode);
    if (report.kind != clsMenuModel::PrintReport::eKind::None && fnPrintReport)
        fnPrintReport(report);
}

bool frmMenu::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Gives the slot of the watched label, or 0 if it is not in the array. Starting at 1 keeps 0
    // free to read as false in the tests below.
    auto index = [pWatched](const auto& labels) {
        for (std::size_t i = 1; i < labels.size(); ++i)
            if (labels[i] == pWatched)
                return static_cast<int>(i);
        return 0;
    };
    auto* pLabel = qobject_cast<QLabel*>(pWatched);
    const bool bButton = pLabel && (pLabel == lblNew || pLabel == lblLoad || pLabel == lblSave ||
                                    pLabel == lblViewStage || pLabel == lblGameOptions || pLabel == lblPrintReport);
    if (pEvent->type() == QEvent::MouseMove) {
        if (const int i = index(lblItem)) {
            const auto* pMove = static_cast<QMouseEvent*>(pEvent);
            // The model measures in twips, so the pixel position is scaled back up: 100 becomes
            // 1500. The old pointer must be hidden before SetItemPosition changes iPointer, and a
            // line that is not an item gets no new one.
            if (m_model.PointerLeaves(i, static_cast<std::int32_t>(pMove->position().x() * 15))) {
                imgPointer[static_cast<std::size_t>(m_model.iPointer)]->hide();
                if (m_model.IsItem(i))
                    SetItemPosition(i);
            }
        } else if (const int t = index(lblMenu)) {
            if (clsMenuModel::TabAvailable(static_cast<std::int16_t>(t)))
                SetMenuPosition(static_cast<std::int16_t>(t));
        } else if (bButton) {
            HoverButton(pLabel);
        } else if (pWatched == lblFocus) {
            ResetMenu();
        } else if (pWatched == imgAdvance) {
            // Between the buttons of this block no button is under the mouse, so both lit pictures
            // go. The pointer and laces stay.
            imgAdvance->clear();
            imgFile->clear();
        }
        // Moves over labels stop here. Passed on, they would reach the panel's mouseMoveEvent,
        // whose reset would undo the hover effect just set.
        return true;
    }
    // The drag starts on the press, as the window system has to take over while the button is
    // down. The handle is null until the window has been created natively.
    if (pEvent->type() == QEvent::MouseButtonPress && pWatched == lblDrag) {
        if (QWindow* pWindow = window()->windowHandle())
            pWindow->startSystemMove();
        return true;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent))
        return QWidget::eventFilter(pWatched, pEvent);
    if (const int i = index(lblItem))
        ClickItem(i);
    else if (const int t = index(lblMenu))
        ClickTab(static_cast<std::int16_t>(t));
    else if (bButton)
        ClickButton(pLabel);
    else
        return QWidget::eventFilter(pWatched, pEvent);
    return true;
}

// Reached when the mouse is over bare panel, since eventFilter keeps the moves over watched
// labels.
void frmMenu::mouseMoveEvent(QMouseEvent* pEvent) {
    ResetMenu();
    QWidget::mouseMoveEvent(pEvent);
}

// The shell's keys move the current list screen or go on to its own keys.
bool frmMenu::event(QEvent* pEvent) { return modInterface::ShellTabKey(pEvent) || QWidget::event(pEvent); }

// The key is accepted whether or not the shell used it, so it does not travel on to the parent
// widget.
void frmMenu::keyPressEvent(QKeyEvent* pEvent) {
    modInterface::ShellKeyDown(pEvent->key());
    pEvent->accept();
}
