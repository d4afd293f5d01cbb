/*
 * Shows a team's depth chart above a sortable player list and turns the mouse into edits: dragging
 * a player onto an entry, right-clicking an entry, clicking a lock. m_editor holds the chart and
 * m_list the list; a change goes to them first, and the labels are then redrawn from them. The
 * watched labels send their events through eventFilter, which tells hover, drag, press, double
 * click and click apart. Open puts the chart in the work area, ShowInGame puts it over a disabled
 * game screen. While code moves combos or scroller, the global ready flag is 0 and their handlers
 * return at once.
 */
#include "ui/frmDepthChart.h"

#include "common/modInterfaceRoutes.h"
#include "core/modGlobals.h"
#include "reports/modPlayerCard.h"
#include "ui/ctlDropList.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmTitleBar.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>

namespace {

using modScreenParts::Text;
using L = clsDepthPlayerListModel;

constexpr int kDepthChartLeft = 233, kDepthChartTop = 36, kDepthChartWidth = 782, kDepthChartHeight = 630;
// Left and top are an offset from the game screen's corner, not a place in the work area; width
// and height replace the size the constructor gave the form.
constexpr int kGameLeft = 180, kGameTop = 40, kGameWidth = 770, kGameHeight = 627;
// The panel: three columns of six groups.
constexpr int kDepthChartPanelLeft = 8, kDepthChartPanelTop = 36, kGroupWidth = 168, kGroupHeight = 78, kDepthChartEntryHeight = 15;
// What an entry's name keeps free before its rating: a blank of the screen's font.
constexpr int kNameGap = 3;
// The list under the panel.
constexpr int kListTop = 528, kDepthChartRowHeight = 16;
// Left edge and width of the list's columns, by clsDepthPlayerListModel::eColumn.
constexpr std::array<int, L::kColumns> kDepthChartColumnLeft = {8,   44,  132, 162, 192, 222, 252, 282, 312, 342,
                                                      372, 402, 432, 462, 492, 522, 552, 582, 612, 642};
constexpr std::array<int, L::kColumns> kDepthChartColumnWidth = {22, 86, 30, 30, 30, 30, 30, 30, 30, 30,
                                                       30, 30, 30, 30, 30, 30, 30, 30, 30, 30};

QPixmap DepthPicture(const char* sFile) { return modScreenParts::ScreenPicture("depth", sFile); }
QPixmap GamePicture(const char* sFile) { return modScreenParts::ScreenPicture("ingame", sFile); }
// The rating dots come as files of the program folder already.
QPixmap Dot(const std::string& sPath) { return modScreenParts::Picture(sPath); }

// Slot 0 is skipped, so 0 can mean "not found" and callers can test the result as a condition. For
// the list's labels this also means that a header, which sits in slot 0, does not count as a
// player row.
template <std::size_t N>
int IndexIn(const std::array<QLabel*, N>& labels, const QObject* p) {
    for (std::size_t i = 1; i < N; ++i)
        if (labels[i] == p)
            return static_cast<int>(i);
    return 0;
}

// Keeps the ready flag down while code changes controls, and gives it back.
struct NotReady {
    // The member is initialised before the constructor body clears the flag, so it holds the old
    // value. Scopes can nest: when LoadPlayers runs inside another hold, its own ends by putting
    // back 0, and only the outer one puts back 1.
    std::int16_t iWas = modGlobals::g_iReady;
    NotReady() { modGlobals::g_iReady = 0; }
    ~NotReady() { modGlobals::g_iReady = iWas; }
};

} // namespace

frmDepthChart::frmDepthChart(QWidget* pParent) : frmListScreen(kScreenId, pParent) {
    modGlobals::g_iReady = 0;
    modNavigation::SetUpScreen(this, QStringLiteral("frmDepthChart"), QRect(kDepthChartLeft, kDepthChartTop, kDepthChartWidth, kDepthChartHeight),
                               "\\graphics\\screens\\depth\\depthchart.jpg");
    setFocusPolicy(Qt::StrongFocus);

    // The combos get their items before their signals are connected further down, so filling them
    // starts no loading.
    cmbDepth = new ctlDropList(this);
    cmbDepth->setObjectName(QStringLiteral("cmbDepth"));
    cmbDepth->setGeometry(kDepthChartPanelLeft, 8, 130, 22);
    for (const char* s : {"Offense", "Defense", "Special Teams"})
        cmbDepth->addItem(QString::fromLatin1(s));
    cmbPos = new ctlDropList(this);
    cmbPos->setObjectName(QStringLiteral("cmbPos"));
    cmbPos->setGeometry(kDepthChartPanelLeft + 3 * kGroupWidth + 20, 40, 150, 22);
    for (const std::string& s : L::GroupNames())
        cmbPos->addItem(Text(s));
    cmbSort = new ctlDropList(this);
    cmbSort->setObjectName(QStringLiteral("cmbSort"));
    cmbSort->setGeometry(kDepthChartPanelLeft + 3 * kGroupWidth + 20, 70, 150, 22);
    cmbSort->addItem(QStringLiteral("Ratings"));
    cmbSort->addItem(QStringLiteral("Stats"));

    // Groups run down a column of six before the next column starts, with four entries each. Group
    // 8 is second in the second column, at x 8 + 168 = 176 and y 36 + 78 = 114. Its third entry
    // has index 7 * 4 + 3 = 31 and stands at y 114 + 14 + 30 = 158. DrawEntry and the mouse code
    // use the same index.
    for (int g = 1; g <= kGroups; ++g) {
        const int x = kDepthChartPanelLeft + ((g - 1) / 6) * kGroupWidth, y = kDepthChartPanelTop + ((g - 1) % 6) * kGroupHeight;
        lblDepthCat[static_cast<std::size_t>(g)] =
            NewLabel(QStringLiteral("lblDepthCat_%1").arg(g), QRect(x, y, kGroupWidth - 4, 14), false);
        lblDepthCat[static_cast<std::size_t>(g)]->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
        for (int e = 1; e <= 4; ++e) {
            const auto i = static_cast<std::size_t>((g - 1) * 4 + e);
            const int yRow = y + 14 + (e - 1) * kDepthChartEntryHeight;
            imgDepthPlayer[i] = NewLabel(QStringLiteral("imgDepthPlayer_%1").arg(i), QRect(x, yRow + 2, 10, 10), false);
            imgDepthPlayer[i]->setScaledContents(true);
            lblDepthPlayer[i] = NewLabel(QStringLiteral("lblDepthPlayer_%1").arg(i), QRect(x + 12, yRow, 75, kDepthChartEntryHeight), true);
            // A name ends a blank before its rating, or the two read as one.
            lblDepthPlayer[i]->setContentsMargins(0, 0, kNameGap, 0);
            lblDepthInfo[i] = NewLabel(QStringLiteral("lblDepthInfo_%1").arg(i), QRect(x + 87, yRow, 66, kDepthChartEntryHeight), true);
            imgDepthLock[i] = NewLabel(QStringLiteral("imgDepthLock_%1").arg(i), QRect(x + 153, yRow + 1, 12, 13), true);
            imgDepthLock[i]->setScaledContents(true);
        }
    }
    // Slot 0 belongs to no group and carries the note. It starts at y 504, under the sixth group,
    // and its 24 pixels end at 528, where the list begins.
    lblDepthCat[0] = NewLabel(QStringLiteral("lblDepthCat_0"), QRect(kDepthChartPanelLeft, kDepthChartPanelTop + 6 * kGroupHeight, 520, 24), false);
    lblDepthCat[0]->setStyleSheet(QStringLiteral("font-size: 10px;"));
    lblDepthCat[0]->setText(QStringLiteral(
        "*Make sure to click the Save button after locking the depth chart slots to ensure your changes get registered."));
    lblDepthCat[0]->setWordWrap(true);

    // The position in this array is the column number. The digits in the names are no guide to it:
    // lblRAT13 is column 17 and lblRAT15 is column 18.
    const char* asColumnNames[] = {"lblNum",   "lblName",  "lblHt",    "lblWt",    "lblYr",    "lblEgy",  "lblRAT2",
                                   "lblRAT3",  "lblRAT4",  "lblRAT5",  "lblRAT6",  "lblRAT7",  "lblRAT8", "lblRAT9",
                                   "lblRAT10", "lblRAT11", "lblRAT12", "lblRAT13", "lblRAT15", "lblRAT16"};
    // Row 0 is the header. Every cell is watched, since a click on a header sorts and a press on a
    // name starts a drag.
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r <= kRows; ++r) {
            QLabel* p = NewLabel(QStringLiteral("%1_%2").arg(QString::fromLatin1(asColumnNames[c])).arg(r),
                                 QRect(kDepthChartColumnLeft[static_cast<std::size_t>(c)], kListTop + r * kDepthChartRowHeight,
                                       kDepthChartColumnWidth[static_cast<std::size_t>(c)], kDepthChartRowHeight),
                                 true);
            if (r == 0)
                p->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
            lblList[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = p;
        }
    // The dot stands in the gap between two columns: the number ends at x 30, the dot covers 32 to
    // 42 and the name starts at 44.
    for (int r = 1; r <= kRows; ++r) {
        imgPlayerList[static_cast<std::size_t>(r)] =
            NewLabel(QStringLiteral("imgPlayerList_%1").arg(r), QRect(32, kListTop + r * kDepthChartRowHeight + 3, 10, 10), false);
        imgPlayerList[static_cast<std::size_t>(r)]->setScaledContents(true);
    }
    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    dtScrollBar->setGeometry(676, kListTop + kDepthChartRowHeight, 14, kRows * kDepthChartRowHeight);
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] { ScrollChanged(); });

    const int xButtons = kDepthChartPanelLeft + 3 * kGroupWidth + 20;
    // Made before the button labels, so it lies beneath them and they get the mouse. Its 230
    // pixels span SAVE, the gap of 10 and SUGGEST, because a lit picture covers the whole row.
    imgButtons = NewLabel(QStringLiteral("imgButtons"), QRect(xButtons, 400, 230, 30), true);
    lblSave = NewLabel(QStringLiteral("lblSave"), QRect(xButtons, 400, 110, 30), true);
    lblRecommend = NewLabel(QStringLiteral("lblRecommend"), QRect(xButtons + 120, 400, 110, 30), true);
    lblCancel = NewLabel(QStringLiteral("lblCancel"), QRect(xButtons, 440, 110, 30), true);
    lblCancel->hide();
    imgBottomClose = NewLabel(QStringLiteral("imgBottomClose"), QRect(680, 4, 96, 26), true);
    lblCloseButton = NewLabel(QStringLiteral("lblCloseButton"), QRect(680, 4, 96, 26), true);

    lblDrag = NewLabel(QStringLiteral("lblDrag"), QRect(0, 0, 10, 10), false);
    // Needed for dropping: childAt passes over widgets with this attribute. Without it EntryAt
    // would find the drag label itself under the pointer, and no entry could take the player.
    lblDrag->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblDrag->setStyleSheet(QStringLiteral("color: #ffffff; background: rgba(40, 60, 90, 200);"));
    lblDrag->hide();

    g_sTeamId = std::to_string(modInterface::SummaryTeam());
    // All three combo handlers do nothing while the ready flag is 0, so an index set by code, as
    // in LoadDepthChartInfo, does not load the data a second time.
    connect(cmbDepth, &QComboBox::currentTextChanged, this, [this](const QString& sText) {
        if (modGlobals::g_iReady == 0)
            return;
        NotReady hold;
        m_editor.SelectUnit(sText.toStdString());
        LoadDepthChart();
    });
    connect(cmbPos, &QComboBox::currentTextChanged, this, [this](const QString& sText) {
        if (modGlobals::g_iReady == 0)
            return;
        {
            NotReady hold;
            m_list.SelectGroup(sText.toStdString());
            LoadPlayers();
        }
        // Runs after the hold has ended; LoadPlayerGrid takes its own hold for the one step that
        // needs it.
        LoadPlayerGrid();
    });
    connect(cmbSort, &QComboBox::currentTextChanged, this, [this](const QString& sText) {
        if (modGlobals::g_iReady == 0)
            return;
        m_list.SelectView(sText.toStdString());
        LoadPlayerGrid();
    });
    modGlobals::g_iReady = 1;
}

frmDepthChart::~frmDepthChart() {
    // The screen id is cleared only if it is still this screen's. Another screen may have set its
    // own by now, and a chart over a game does not set the id at all.
    if (!m_editor.InGame() && modGlobals::g_iScreen == kScreenId)
        modGlobals::g_iScreen = 0;
    m_editor.CloseStatistics();
    // However the chart closes over a game, the game screen is usable again,
    // and a game screen of its own window has the keys back.
    if (m_pGame) {
        m_pGame->setEnabled(true);
        if (m_pGame->isWindow() && m_pGame->isVisible())
            m_pGame->activateWindow();
    }
}

QLabel* frmDepthChart::NewLabel(const QString& sName, const QRect& place, bool bWatched) {
    return modNavigation::AddScreenLabel(this, sName, place, bWatched ? this : nullptr);
}

// Looks for a chart that is already a direct child of pArea and loads the team into it; otherwise
// it makes one. Without an area a new form is made on each call. The chart over a game carries
// another object name, so it is not picked up here.
frmDepthChart* frmDepthChart::Open(QWidget* pArea, std::int16_t iTeamId) {
    frmDepthChart* pForm =
        pArea ? pArea->findChild<frmDepthChart*>(QStringLiteral("frmDepthChart"), Qt::FindDirectChildrenOnly) : nullptr;
    if (!pForm) {
        pForm = new frmDepthChart(pArea);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    pForm->g_sTeamId = std::to_string(iTeamId);
    pForm->LoadDepthChartInfo(0);
    pForm->show();
    return pForm;
}

frmDepthChart* frmDepthChart::ShowInGame(QWidget* pGameScreen, std::int16_t iTeamId, bool bReadOnly) {
    if (!pGameScreen)
        return nullptr;
    // Disabled before the chart exists, so each way out has to enable it again: the destructor
    // does so once m_pGame is set, and the catch block covers a failure before that, when pForm
    // may still be null.
    pGameScreen->setEnabled(false);
    frmDepthChart* pForm = nullptr;
    try {
        // Not a child of the game screen, which stays disabled underneath: a
        // disabled parent would take the chart's input with it. A game screen
        // that is a window of its own over the main window (the watched game's)
        // gets the chart as a window of its own beside it, stacked above it; a
        // chart made inside the main window would lie hidden under the game.
        const bool bOwnWindow = pGameScreen->isWindow();
        pForm = new frmDepthChart(pGameScreen->parentWidget());
        if (bOwnWindow) {
            pForm->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
            pForm->setWindowTitle(QStringLiteral("Sideline"));
        }
        pForm->setAttribute(Qt::WA_DeleteOnClose);
        pForm->setObjectName(QStringLiteral("frmDepthChartInGame"));
        pForm->m_pGame = pGameScreen;
        pForm->g_sTeamId = std::to_string(iTeamId);
        pForm->LoadDepthChartInfo(1);
        // A chart with its own window, or with no parent, needs screen coordinates; a child needs
        // those of the shared parent. For a child game screen at (0, 30) the chart goes to (180,
        // 70).
        const QPoint at = bOwnWindow || !pGameScreen->parentWidget()
                              ? pGameScreen->mapToGlobal(QPoint(kGameLeft, kGameTop))
                              : pGameScreen->pos() + QPoint(kGameLeft, kGameTop);
        pForm->setFixedSize(kGameWidth, kGameHeight);
        pForm->setGeometry(QRect(at, QSize(kGameWidth, kGameHeight)));
        if (auto* pBackground = pForm->findChild<QLabel*>(QStringLiteral("picBackground")))
            pBackground->setPixmap(modNavigation::ScreenPicture("\\graphics\\screens\\ingame\\depthchartingame.jpg"));
        // Comes after the load, because LoadDepthChartInfo ends by setting the two buttons from
        // the editor's CanStore and could switch them on again.
        if (bReadOnly) {
            pForm->m_editor.SetCanStore(false);
            pForm->ShowStoreButtons(false);
        }
        pForm->show();
        pForm->raise();
        if (bOwnWindow)
            pForm->activateWindow();
        return pForm;
    } catch (...) {
        delete pForm;
        pGameScreen->setEnabled(true);
        return nullptr;
    }
}

// Fills the chart from scratch; iGame is 1 over a game and 0 in the work area. The combo goes back
// to its first group under the hold, so its handler does not ask the list for players before the
// list knows the team.
void frmDepthChart::LoadDepthChartInfo(std::int16_t iGame) {
    {
        NotReady hold;
        cmbPos->setCurrentIndex(0);
        m_editor.LoadDepthChartInfo(g_sTeamId, iGame);
        // The list gets the address of the editor's statistics, so the editor has to be loaded
        // first, and it has to outlast the list's use of them.
        m_list.SetTeam(g_sTeamId, &m_editor.SeasonStats(), m_editor.InGame() ? 1 : 0);
        m_list.SelectGroup(cmbPos->currentText().toStdString());
        LoadPlayers();
    }
    LoadDepthChart();
    LoadPlayerGrid();
    const bool bGame = m_editor.InGame();
    lblCancel->setVisible(bGame);
    lblCloseButton->setVisible(!bGame);
    imgBottomClose->setVisible(!bGame);
    // Over a game the screen id is left alone, as it is in the destructor.
    if (!bGame)
        modGlobals::g_iScreen = kScreenId;
    ShowStoreButtons(m_editor.CanStore());
}

void frmDepthChart::ShowStoreButtons(bool bOn) {
    // Out of reach (a chart only looked at), SAVE and SUGGEST are shaded over
    // their pictures, so they no longer look like buttons that can be pressed.
    for (QLabel* pButton : {lblSave, lblRecommend}) {
        pButton->setEnabled(bOn);
        pButton->setStyleSheet(bOn ? QString() : QStringLiteral("background-color: rgba(12, 12, 16, 170);"));
    }
    // A lit picture from an earlier hover would otherwise stay under the shading.
    if (!bOn)
        imgButtons->clear();
}

// --- Drawing ---

void frmDepthChart::LoadDepthChart() {
    // Only draws: captions and entries are read from the editor as they stand, so any change must
    // be made there before this is called.
    for (int g = 1; g <= kGroups; ++g)
        lblDepthCat[static_cast<std::size_t>(g)]->setText(Text(m_editor.Caption(static_cast<std::int16_t>(g))));
    for (int i = 1; i <= kEntries; ++i)
        DrawEntry(i);
}

void frmDepthChart::DrawEntry(int i) {
    const auto& view = m_editor.Entry(static_cast<std::int16_t>(i));
    const auto k = static_cast<std::size_t>(i);
    const char* sColour = view.eColour == clsDepthChartEditModel::eNameColour::White    ? "#ffffff"
                          : view.eColour == clsDepthChartEditModel::eNameColour::Yellow ? "#ffff00"
                                                                                         : "#ff0000";
    // The style sheet is replaced whole on each draw, so the colour of the entry's previous player
    // does not linger.
    lblDepthPlayer[k]->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromLatin1(sColour)));
    // The widest names the pool gives (a W. or M. before Cunningham or
    // Montgomery) are set a pixel smaller to end before the rating.
    modScreenParts::SetFittedText(lblDepthPlayer[k], Text(view.sName), 9);
    // A rating pair with a season figure runs longer than the cell: it is set
    // smaller, down to 7 pixels, which a receiver's "4.0/4.5, 107.5 YPG" needs.
    modScreenParts::SetFittedText(lblDepthInfo[k], Text(view.sInfo), 7);
    lblDepthPlayer[k]->setEnabled(view.bEnabled);
    lblDepthInfo[k]->setEnabled(view.bEnabled);
    imgDepthPlayer[k]->setPixmap(Dot(view.sDotPath));
    imgDepthPlayer[k]->setToolTip(Text(view.sDotTip));
    switch (view.eLock) {
    case clsDepthChartEditModel::eLockPicture::Locked: imgDepthLock[k]->setPixmap(DepthPicture("locked.gif")); break;
    case clsDepthChartEditModel::eLockPicture::Unlocked: imgDepthLock[k]->setPixmap(DepthPicture("unlocked.gif")); break;
    // An entry with neither lock state gets an empty picture, which also wipes the one left from
    // the last draw.
    default: imgDepthLock[k]->setPixmap(QPixmap()); break;
    }
}

// Puts the scroller back to the top for a new group and lets it move only if the list needs it.
// Despite its name it fetches no rows; callers run LoadPlayerGrid afterwards.
void frmDepthChart::LoadPlayers() {
    NotReady hold;
    dtScrollBar->SetEnabled(true);
    dtScrollBar->SetValue(1);
    if (!m_list.ScrollEnabled())
        dtScrollBar->SetEnabled(false);
}

// The rows are loaded before the scroller's maximum is read and before anything is drawn. The hold
// around SetMax matters because ScrollChanged calls this method: a Change raised here would
// otherwise lead straight back in.
void frmDepthChart::LoadPlayerGrid() {
    m_list.LoadPlayerGrid();
    {
        NotReady hold;
        dtScrollBar->SetMax(m_list.ScrollMax());
    }
    DrawList();
}

void frmDepthChart::DrawList() {
    for (int c = 0; c < kColumns; ++c) {
        const auto& header = m_list.Header(static_cast<std::int16_t>(c));
        QLabel* pHeader = lblList[static_cast<std::size_t>(c)][0];
        pHeader->setText(Text(header.sCaption));
        pHeader->setToolTip(Text(header.sTooltip));
        for (int r = 1; r <= kRows; ++r)
            lblList[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]->setText(
                Text(m_list.Row(static_cast<std::int16_t>(r)).asCells[static_cast<std::size_t>(c)]));
    }
    for (int r = 1; r <= kRows; ++r) {
        const auto& row = m_list.Row(static_cast<std::int16_t>(r));
        imgPlayerList[static_cast<std::size_t>(r)]->setPixmap(Dot(row.sDotPath));
        imgPlayerList[static_cast<std::size_t>(r)]->setToolTip(Text(row.sDotTip));
    }
}

// --- Scrolling ---

void frmDepthChart::ScrollChanged() {
    if (modGlobals::g_iReady == 0)
        return;
    bool bRedraw = false;
    {
        NotReady hold;
        // With fewer than six players the scroller is shut off and parked at 1 in a range of 1 to
        // 2.
        if (m_list.Count() >= 6) {
            dtScrollBar->SetEnabled(true);
        } else {
            dtScrollBar->SetEnabled(false);
            dtScrollBar->SetMax(2);
            dtScrollBar->SetMin(1);
            dtScrollBar->SetValue(1);
        }
        // A name in the last visible row shows that the list fills the screen, so the first row
        // follows the scroller. If that row is blank there is nothing to scroll to: both go back
        // to 1 and the rows are not loaded again.
        if (!lblList[L::kName][kRows]->text().isEmpty()) {
            m_list.SetFirst(static_cast<std::int16_t>(dtScrollBar->Value()));
            bRedraw = true;
        } else {
            m_list.SetFirst(1);
            dtScrollBar->SetValue(1);
        }
    }
    if (bRedraw)
        LoadPlayerGrid();
}

// Moves the scroller by one and stops at its minimum. The rows are not touched here; redrawing
// them is left to ScrollChanged, which is connected to the scroller's Change.
void frmDepthChart::ScrollListUp() {
    if (dtScrollBar->Value() > dtScrollBar->Min())
        dtScrollBar->SetValue(dtScrollBar->Value() - 1);
}

void frmDepthChart::ScrollListDown() {
    if (dtScrollBar->Value() < dtScrollBar->Max())
        dtScrollBar->SetValue(dtScrollBar->Value() + 1);
}

// --- The mouse ---

int frmDepthChart::EntryOf(const QObject* pLabel) const {
    // The name and the rating text of an entry give the same number, so either can be dragged or
    // dropped on. Dot and lock give 0.
    if (const int i = IndexIn(lblDepthPlayer, pLabel))
        return i;
    return IndexIn(lblDepthInfo, pLabel);
}

int frmDepthChart::EntryAt(const QPointF& globalPos) const {
    // childAt works in the form's own coordinates and returns null outside it, so a drop beyond
    // the edge counts as no entry.
    const QWidget* pUnder = childAt(mapFromGlobal(globalPos.toPoint()));
    return pUnder ? EntryOf(pUnder) : 0;
}

// The editor must know the drag's source before this is called, since MoveDrag asks it at once
// whether the entry under the pointer would accept. The label is narrower than the text's own
// cell: an entry name of 75 pixels gives 75 / 1.8, cut to 41. MoveDrag then centres it on the
// pointer, so of the geometry set here only the size lasts.
void frmDepthChart::BeginDrag(QLabel* pPressed, const QPointF& globalPos) {
    m_bDragging = true;
    const int iLine = QFontMetrics(font()).height();
    const QPoint at = mapFromGlobal(globalPos.toPoint());
    lblDrag->setText(pPressed->text());
    lblDrag->setGeometry(pPressed->x(), at.y() - iLine / 2, static_cast<int>(pPressed->width() / 1.8), iLine);
    lblDrag->show();
    lblDrag->raise();
    MoveDrag(globalPos);
}

void frmDepthChart::MoveDrag(const QPointF& globalPos) {
    const QPoint at = mapFromGlobal(globalPos.toPoint());
    lblDrag->move(at.x() - lblDrag->width() / 2, at.y() - lblDrag->height() / 2);
    const int i = EntryAt(globalPos);
    // AuditDrop is asked on each move just to choose the cursor; the chart is changed by Drop,
    // when the button is let go.
    const bool bAccepted = i > 0 && m_editor.AuditDrop(m_editor.DragSource(), static_cast<std::int16_t>(i)) == 1;
    setCursor(bAccepted ? Qt::ArrowCursor : Qt::ForbiddenCursor);
}

void frmDepthChart::EndDrag(const QPointF& globalPos) {
    m_bDragging = false;
    lblDrag->hide();
    unsetCursor();
    // The drag state is cleared before the drop is tried, so a refused drop or one beside the
    // entries also ends the drag. After an accepted drop the whole chart is redrawn, not just the
    // target entry.
    if (const int i = EntryAt(globalPos); i > 0 && m_editor.Drop(static_cast<std::int16_t>(i)))
        LoadDepthChart();
}

// While a button is held, Qt keeps sending moves and the release to the label that was pressed, so
// pWatched does not tell what is under the pointer. That is why the drag code works from the
// global position. A return of true keeps the event from the label and the form.
bool frmDepthChart::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const auto type = pEvent->type();
    if (type == QEvent::MouseMove) {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (m_bDragging) {
            MoveDrag(pMouse->globalPosition());
            return true;
        }
        ShowButtonPicture(qobject_cast<QLabel*>(pWatched));
        return true;
    }
    // Comes before the click handling, so the release that ends a drag is not also taken for a
    // click.
    if (type == QEvent::MouseButtonRelease && m_bDragging) {
        EndDrag(static_cast<QMouseEvent*>(pEvent)->globalPosition());
        return true;
    }
    const int iEntry = EntryOf(pWatched);
    const int iRow = IndexIn(lblList[L::kName], pWatched);
    if (type == QEvent::MouseButtonPress) {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (iEntry > 0) {
            // The right button empties the entry and starts no drag. Any other button starts one,
            // provided the editor agrees that this entry can be dragged.
            if (pMouse->button() == Qt::RightButton) {
                m_editor.Remove(static_cast<std::int16_t>(iEntry));
                DrawEntry(iEntry);
            } else if (m_editor.StartDragFromEntry(static_cast<std::int16_t>(iEntry))) {
                BeginDrag(static_cast<QLabel*>(pWatched), pMouse->globalPosition());
            }
            return true;
        }
        if (iRow > 0) {
            m_editor.StartDragFromList(m_list.RowId(static_cast<std::int16_t>(iRow)));
            BeginDrag(static_cast<QLabel*>(pWatched), pMouse->globalPosition());
            return true;
        }
        // Other labels let the press go on, and it reaches the form's mousePressEvent, which gives
        // the scroller the focus.
        return false;
    }
    if (type == QEvent::MouseButtonDblClick) {
        if (iEntry > 0)
            OpenCard(m_editor.CardPlayer(static_cast<std::int16_t>(iEntry)));
        else if (iRow > 0)
            OpenCard(m_list.RowId(static_cast<std::int16_t>(iRow)));
        // The header opens nothing.
        return true;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent))
        return QWidget::eventFilter(pWatched, pEvent);
    for (int c = 0; c < kColumns; ++c)
        if (pWatched == lblList[static_cast<std::size_t>(c)][0]) {
            // Caption and tooltip together tell the list what to sort by; the rows are then loaded
            // again in the new order.
            const auto& header = m_list.Header(static_cast<std::int16_t>(c));
            m_list.SetSort(header.sCaption, header.sTooltip);
            LoadPlayerGrid();
            return true;
        }
    if (const int iLock = IndexIn(imgDepthLock, pWatched)) {
        if (m_editor.ToggleLock(static_cast<std::int16_t>(iLock)))
            DrawEntry(iLock);
    } else if (pWatched == lblSave) {
        // The filter sees the click before the label does, and so before Qt would drop it for a
        // disabled widget. The enabled state therefore has to be tested here, and again for
        // SUGGEST.
        if (lblSave->isEnabled())
            modNavigation::RunGuarded([this] { OnSave(); });
    } else if (pWatched == lblRecommend) {
        if (lblRecommend->isEnabled())
            modNavigation::RunGuarded([this] {
                m_editor.Suggest();
                LoadDepthChart();
            });
    } else if (pWatched == lblCancel) {
        if (m_editor.InGame())
            close();
    } else if (pWatched == lblCloseButton) {
        // The way out of every work-area screen is the main window's exit path.
        window()->close();
    } else {
        return false;
    }
    return true;
}

// In the work area the chart stays open whether or not the save worked. Over a game a good save
// closes it, and the destructor then enables the game screen again.
void frmDepthChart::OnSave() {
    const bool bSaved = m_editor.Save();
    if (!m_editor.InGame())
        return;
    if (bSaved) {
        close();
    } else if (m_pGame) {
        // The message's close enabled every screen; the game stays behind the open chart.
        m_pGame->setEnabled(false);
    }
}

void frmDepthChart::OpenCard(std::int32_t lId) {
    // An empty entry or row has no player id to show.
    if (lId <= 0)
        return;
    if (m_editor.InGame()) {
        modNavigation::RunGuarded([lId] { modPlayerCard::ShowPlayerCard(lId); });
    } else if (g_fnShowCardPanel) {
        modNavigation::RunGuarded([&] {
            g_fnShowCardPanel(this, lId, m_list.Ids());
            frmTitleBar::g_iPlayerCard = 1;
        });
    }
}

void frmDepthChart::ShowButtonPicture(const QLabel* pButton) {
    // Receives the label under the pointer, or null for a watched object that is not a label,
    // which matches no button. SAVE and SUGGEST share one picture for their row; over a game it
    // moves between that row at y 400 and CANCEL's at y 440.
    const bool bGame = m_editor.InGame();
    // Over a game the lit face goes to the row of the button under the pointer.
    if (bGame && (pButton == lblSave || pButton == lblRecommend || pButton == lblCancel))
        imgButtons->move(imgButtons->x(), pButton == lblCancel ? lblCancel->y() : lblSave->y());
    if (pButton == lblSave && lblSave->isEnabled()) {
        imgButtons->setPixmap(bGame ? GamePicture("depthsavelit.jpg") : DepthPicture("savechangeslit.jpg"));
    } else if (pButton == lblRecommend && lblRecommend->isEnabled()) {
        imgButtons->setPixmap(bGame ? GamePicture("depthsuggestlit.jpg") : DepthPicture("suggestlit.jpg"));
    } else if (pButton == lblCancel && bGame) {
        imgButtons->setPixmap(GamePicture("depthcancellit.jpg"));
    } else if (pButton == lblCloseButton) {
        modNavigation::LightCloseButton();
    } else if (pButton == imgBottomClose) {
        modNavigation::UnlightCloseButton();
    } else if (pButton == imgButtons) {
        // The picture itself is under the pointer only where no button covers it, such as the gap
        // between SAVE and SUGGEST, so neither should be lit.
        imgButtons->setPixmap(QPixmap());
    }
}

// Reached when the pointer is over the form's background, so every highlight goes out. During a
// drag only the dragged name moves.
void frmDepthChart::mouseMoveEvent(QMouseEvent* pEvent) {
    if (m_bDragging) {
        MoveDrag(pEvent->globalPosition());
        return;
    }
    imgButtons->setPixmap(QPixmap());
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}

void frmDepthChart::mousePressEvent(QMouseEvent* pEvent) {
    // A press on the background gives the keyboard to the scroller, unless the list is too short
    // to scroll.
    if (dtScrollBar->isEnabled())
        dtScrollBar->setFocus();
    QWidget::mousePressEvent(pEvent);
}

void frmDepthChart::mouseReleaseEvent(QMouseEvent* pEvent) {
    // A drag let go over the background changes nothing.
    if (m_bDragging)
        EndDrag(pEvent->globalPosition());
    QWidget::mouseReleaseEvent(pEvent);
}
