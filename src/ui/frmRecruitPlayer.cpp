/*
 * Shows the recruit board: filter boxes, a grid of 24 rows, a panel for the selected recruit,
 * action buttons and two toggles. Open finds or builds the screen, loads it while hidden and then
 * shows it. Input goes to m_model, and Render copies the model's whole state back into the
 * controls, so what is seen comes from the model and not from the click. Effort and pitch texts
 * are the exception: they go to the model without a redraw. m_bRendering and g_iReady silence the
 * controls while Render sets them.
 */
#include "ui/frmRecruitPlayer.h"

#include "common/modNavigation.h"
#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmRecruitCard.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

using RecruitPlayerModel = clsRecruitBoardModel;

// Where the screen sits in the work area and its size, in pixels.
constexpr int kRecruitPlayerLeft = 233, kRecruitPlayerTop = 36, kRecruitPlayerWidth = 782, kRecruitPlayerHeight = 630;
// The row pointer's tops in the screen's units (15 to a pixel), rows 1 to 24.
constexpr std::array<int, 25> kRecruitPlayerPointerTwips = {0,    670,  910,  1140, 1370, 1590, 1810, 2040, 2260,
                                               2490, 2710, 2940, 3170, 3390, 3610, 3840, 4060, 4290,
                                               4510, 4740, 4960, 5190, 5410, 5640, 5860};
// 2295 / 15 = 153 pixels. The pointer is 14 wide and so ends at 167, just before the names at 170.
constexpr int kRecruitPlayerPointerLeft = 2295 / 15;
// The header ends at 28 + 15 = 43, one pixel above row 1 at 44.
constexpr int kRecruitPlayerHeaderTop = 28, kRecruitPlayerRowHeight = 15;
// Eight columns of 50 pixels run from 352 to 752, which leaves room for the scroll bar at 762.
constexpr int kRecruitPlayerStatLeft = 352, kRecruitPlayerStatWidth = 50;
// Top of the area under the grid. Row 24 starts at 390 and ends at 405, so 412 clears it by 7
// pixels; the counts, buttons and toggles are all placed from here.
constexpr int kBottom = 412;

// Row 1 gives 670 / 15 = 44 and row 2 gives 910 / 15 = 60. The steps in the table are uneven, so a
// row's place cannot be had by multiplying. iRow must lie between 0 and 24, as there is no check;
// element 0 only fills the place of the header.
int RecruitPlayerRowTop(std::size_t iRow) { return kRecruitPlayerPointerTwips[iRow] / 15; }

using modScreenParts::Picture;
using modScreenParts::Text;

// Takes red from the lowest byte, then green, then blue: 0x0000FF is pure red, rgb(255, 0, 0).
QString RecruitPlayerColour(std::int32_t l) {
    return QStringLiteral("color: rgb(%1, %2, %3);").arg(l & 0xFF).arg((l >> 8) & 0xFF).arg((l >> 16) & 0xFF);
}

// Adding the first entry to an empty box also selects it, so a filled box never stands without a
// choice, and the change raises the box's signals.
void RecruitPlayerFill(QComboBox* p, const std::vector<std::string>& items) {
    p->clear();
    for (const auto& s : items) p->addItem(Text(s));
}

// Selects the entry that matches exactly, case included. A text that is not in the list leaves the
// selection alone.
void ShowText(QComboBox* p, const std::string& s) {
    const int i = p->findText(Text(s));
    if (i >= 0) p->setCurrentIndex(i);
}

} // namespace

frmRecruitPlayer::frmRecruitPlayer(QWidget* pParent) : frmListScreen(kScreenId, pParent) {
    // Lowered before any control exists, so the filter and scroll handlers ignore whatever is
    // raised during the build. Render puts back the value it finds, so its call at the end does
    // not raise the flag by itself.
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmRecruitPlayer"));
    setGeometry(kRecruitPlayerLeft, kRecruitPlayerTop, kRecruitPlayerWidth, kRecruitPlayerHeight);
    setFixedSize(kRecruitPlayerWidth, kRecruitPlayerHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));

    // The background has to be the first label, since later siblings are stacked above it. Being
    // transparent to the mouse, it leaves moves over bare ground to the screen.
    auto* pBackground = NewLabel(QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(Picture(RecruitPlayerModel::ScreenPicture("recruitplayers", "recruitplayers.jpg")));
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Each box is made hidden, and Open shows them once the model is loaded.
    auto combo = [this](const char* sName, const QRect& place) {
        auto* p = new ctlDropList(this);
        p->setObjectName(QString::fromLatin1(sName));
        p->setGeometry(place);
        p->hide();
        return p;
    };
    // Each filter as wide as its longest entry ("Scholarship offers", "Outside
    // Linebacker", "District of Columbia", "5 star recruits") needs on its
    // face; the view and region lists, whose entries are short, give room.
    cmbFilter = combo("cmbFilter", QRect(4, 4, 124, 20));
    cmbType = combo("cmbType", QRect(132, 4, 84, 20));
    cmbPos = combo("cmbPos", QRect(220, 4, 131, 20));
    cmbRegion = combo("cmbRegion", QRect(355, 4, 96, 20));
    cmbState = combo("cmbState", QRect(455, 4, 132, 20));
    cmbOverall = combo("cmbOverall", QRect(591, 4, 101, 20));
    cmbInterest = combo("cmbInterest", QRect(696, 4, 82, 20));
    // These two belong to the recruit's panel, not the filter row: each sits 16 pixels below the
    // top of its title, 314 to 330 and 354 to 370.
    cmbEffort = combo("cmbEffort", QRect(4, 330, 80, 20));
    cmbPitch = combo("cmbPitch", QRect(4, 370, 140, 20));
    // Filled before the signals are connected below, so these first selections do not reach the
    // model. cmbState and cmbEffort are missing here because their entries depend on the model's
    // state and Render fills them.
    RecruitPlayerFill(cmbFilter, RecruitPlayerModel::FilterItems());
    RecruitPlayerFill(cmbType, RecruitPlayerModel::ViewItems());
    RecruitPlayerFill(cmbPos, RecruitPlayerModel::PositionItems());
    RecruitPlayerFill(cmbRegion, RecruitPlayerModel::RegionItems());
    RecruitPlayerFill(cmbOverall, RecruitPlayerModel::StarsItems());
    RecruitPlayerFill(cmbInterest, RecruitPlayerModel::InterestItems());
    RecruitPlayerFill(cmbPitch, RecruitPlayerModel::PitchItems());
    // Pairs each filter box with the model method that takes its text, so one handler serves all
    // seven.
    const std::pair<QComboBox*, void (RecruitPlayerModel::*)(const std::string&)> choices[] = {
        {cmbFilter, &RecruitPlayerModel::ChooseFilter},   {cmbType, &RecruitPlayerModel::ChooseView},     {cmbPos, &RecruitPlayerModel::ChoosePosition},
        {cmbRegion, &RecruitPlayerModel::ChooseRegion},   {cmbState, &RecruitPlayerModel::ChooseState},   {cmbOverall, &RecruitPlayerModel::ChooseStars},
        {cmbInterest, &RecruitPlayerModel::ChooseInterest}};
    for (const auto& [pBox, fn] : choices) {
        // The init capture copies the method pointer, because a structured binding could not be
        // captured by name before C++20.
        connect(pBox, &QComboBox::textActivated, this, [this, fn = fn](const QString& s) {
            if (m_bRendering || modGlobals::g_iReady == 0) return;
            // A choice refused midway is told, and the box shows the choice
            // the board kept.
            modNavigation::RunGuarded([&] { (m_model.*fn)(s.toStdString()); });
            Render();
        });
    }
    // This signal also fires when code changes the box. Render clears and refills cmbEffort, and
    // without the test that would send an empty text to the model and overwrite the effort chosen.
    // No redraw follows, as the box already shows the new text.
    connect(cmbEffort, &QComboBox::currentTextChanged, this, [this](const QString& s) {
        if (!m_bRendering) m_model.SetEffortText(s.toStdString());
    });
    // Render can move this box's selection too, so the same test keeps a drawn pitch from being
    // stored as a choice.
    connect(cmbPitch, &QComboBox::currentTextChanged, this, [this](const QString& s) {
        if (!m_bRendering) m_model.SetPitchText(s.toStdString());
    });

    // The grid: headers in element 0, rows 1 to 24.
    struct GridColumn {
        // Points at the screen's own array of labels, which the loop below fills from the header
        // down.
        Column* pLabels;
        QString sName;
        int iLeft, iWidth;
    };
    std::vector<GridColumn> columns{{&lblGridName, QStringLiteral("lblGridName"), 170, 130},
                                    {&lblGridPos, QStringLiteral("lblGridPos"), 302, 36}};
    // The statistic columns count from 1, as the model does. Column 3 starts at 352 + 2 * 50 = 452
    // and is 48 wide, leaving a gap of 2 pixels before column 4.
    for (std::size_t k = 1; k <= 8; ++k)
        columns.push_back({&lblStat[k], QStringLiteral("lblStat%1").arg(k),
                           kRecruitPlayerStatLeft + static_cast<int>(k - 1) * kRecruitPlayerStatWidth, kRecruitPlayerStatWidth - 2});
    for (const GridColumn& c : columns) {
        // Header and rows are made alike and all watched, so eventFilter can sort on a header
        // click and select on a row click through one lookup.
        for (std::size_t r = 0; r <= kRows; ++r) {
            const int y = r == 0 ? kRecruitPlayerHeaderTop : RecruitPlayerRowTop(r);
            auto* p = NewLabel(QStringLiteral("%1_%2").arg(c.sName).arg(r), QRect(c.iLeft, y, c.iWidth, kRecruitPlayerRowHeight), true);
            if (r == 0) {
                p->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
                p->setCursor(Qt::PointingHandCursor);
            }
            (*c.pLabels)[r] = p;
        }
    }
    lblGridName[0]->setText(QStringLiteral("Name"));
    lblGridPos[0]->setText(QStringLiteral("Pos"));
    // Ten pixels square in the gap between the position column, which ends at 338, and the first
    // statistic at 352. The 2 added to the top roughly centres it in a row 15 high.
    for (std::size_t r = 1; r <= kRows; ++r)
        imgGridAbility[r] = NewLabel(QStringLiteral("imgGridAbility_%1").arg(r), QRect(340, RecruitPlayerRowTop(r) + 2, 10, 10), false);
    imgPointer = NewLabel(QStringLiteral("imgPointer"), QRect(kRecruitPlayerPointerLeft, RecruitPlayerRowTop(1), 14, kRecruitPlayerRowHeight), false);
    imgPointer->setText(QStringLiteral("\u25B6"));
    imgPointer->setStyleSheet(QStringLiteral("color: #f1bf45;"));
    imgPointer->hide();

    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    // Spans the 24 rows exactly: 390 + 15 - 44 = 361 pixels high.
    dtScrollBar->setGeometry(762, RecruitPlayerRowTop(1), 16, RecruitPlayerRowTop(24) + kRecruitPlayerRowHeight - RecruitPlayerRowTop(1));
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        // Without the test, a Change raised while Render sets the bar would scroll the model and
        // start another Render.
        if (m_bRendering || modGlobals::g_iReady == 0) return;
        modNavigation::RunGuarded([this] { m_model.ScrollChanged(dtScrollBar->Value()); });
        Render();
    });

    // The panel of the selected recruit, left of the grid.
    imgPlayer = NewLabel(QStringLiteral("imgPlayer"), QRect(4, 30, 60, 75), false);
    // A picture of any size is stretched to the 60 by 75 frame.
    imgPlayer->setScaledContents(true);
    imgAbility = NewLabel(QStringLiteral("imgAbility"), QRect(70, 32, 12, 12), false);
    lblName = NewLabel(QStringLiteral("lblName"), QRect(4, 108, 148, 16), false);
    lblName->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // A long caption takes room from its value, which is a short word or number.
    auto line = [this](const QString& sCaptionName, const QString& sCaption, QLabel*& pValue, const QString& sValueName,
                       int y, int iCaptionWidth = 96) {
        auto* pCaption = NewLabel(sCaptionName, QRect(4, y, iCaptionWidth, 15), false);
        pCaption->setText(sCaption);
        pCaption->setStyleSheet(QStringLiteral("color: #8d9bb0;"));
        pValue = NewLabel(sValueName, QRect(4 + iCaptionWidth, y, 148 - iCaptionWidth, 15), false);
    };
    line(QStringLiteral("lblDescr_0"), QStringLiteral("Ht"), lblHt, QStringLiteral("lblHt"), 126);
    line(QStringLiteral("lblDescr_1"), QStringLiteral("Wt"), lblWt, QStringLiteral("lblWt"), 142);
    auto* pSchoolDesc = NewLabel(QStringLiteral("lblSchoolDesc"), QRect(4, 158, 148, 15), false);
    pSchoolDesc->setText(QStringLiteral("High School"));
    pSchoolDesc->setStyleSheet(QStringLiteral("color: #8d9bb0;"));
    // High enough for a wrapped second line: it ends at 200, just above the next line at 202.
    lblSchool = NewLabel(QStringLiteral("lblSchool"), QRect(4, 172, 148, 28), false);
    lblSchool->setWordWrap(true);
    line(QStringLiteral("lblDescr_12"), QStringLiteral("Interest"), lblOverall, QStringLiteral("lblOverall"), 202);
    line(QStringLiteral("lblDescr_13"), QStringLiteral("DMS Overall"), lblDMS, QStringLiteral("lblDMS"), 218);
    // A blank short of its rank: the longest group ("DMS Outside Linebackers")
    // is set a size smaller rather than run into the figure.
    lblDMSPosLabel = NewLabel(QStringLiteral("lblDMSPosLabel"), QRect(4, 234, 124, 15), false);
    lblDMSPos = NewLabel(QStringLiteral("lblDMSPos"), QRect(131, 234, 21, 15), false);
    lblDMSRegLabel = NewLabel(QStringLiteral("lblDMSRegLabel"), QRect(4, 250, 120, 15), false);
    lblDMSReg = NewLabel(QStringLiteral("lblDMSReg"), QRect(124, 250, 28, 15), false);
    line(QStringLiteral("Label6"), QStringLiteral("Visited your program"), lblVisit, QStringLiteral("lblVisit"), 266, 122);
    line(QStringLiteral("Label5"), QStringLiteral("Offered scholarship"), lblScholarship,
         QStringLiteral("lblScholarship"), 282, 122);
    auto* pScoutTitle = NewLabel(QStringLiteral("lblRatTitle_7"), QRect(4, 298, 80, 15), false);
    pScoutTitle->setText(QStringLiteral("Scout player"));
    lblDollar = NewLabel(QStringLiteral("lblRatTitle_0"), QRect(88, 298, 10, 15), false);
    lblScoutPlayer = NewLabel(QStringLiteral("lblScoutPlayer"), QRect(100, 298, 52, 15), false);
    auto* pEffortTitle = NewLabel(QStringLiteral("lblRatTitle_9"), QRect(4, 314, 120, 15), false);
    pEffortTitle->setText(QStringLiteral("Recruit effort"));
    auto* pPitchTitle = NewLabel(QStringLiteral("lblRatTitle_11"), QRect(4, 354, 120, 15), false);
    pPitchTitle->setText(QStringLiteral("Recruit pitch"));

    // The position counts, open scholarships and budget.
    static const char* const kStatus[19] = {"",   "QB",  "RB",  "FB", "WR", "TE", "OT", "OG", "C",  "DE",
                                            "DT", "ILB", "OLB", "CB", "FS", "SS", "K",  "P",  "ATH"};
    for (std::size_t k = 1; k <= 18; ++k) {
        // Nine counts to a row, 66 pixels apart. Number 9 lands at x = 170 + 8 * 66 = 698 in the
        // first row, and number 10 starts the second at x = 170, y = 428.
        const int x = 170 + static_cast<int>((k - 1) % 9) * 66;
        const int y = kBottom + static_cast<int>((k - 1) / 9) * 16;
        lblStatus[k] = NewLabel(QStringLiteral("lblStatus_%1").arg(k), QRect(x, y, 26, 15), false);
        lblStatus[k]->setText(QString::fromLatin1(kStatus[k]));
        lblStatus[k]->setStyleSheet(QStringLiteral("color: #8d9bb0;"));
        lblPos[k] = NewLabel(QStringLiteral("lblPos_%1").arg(k), QRect(x + 26, y, 40, 15), false);
    }
    // For captions whose text is fixed, so no member keeps a pointer to them.
    auto caption = [this](const char* sName, const char* sText, const QRect& place) {
        auto* p = NewLabel(QString::fromLatin1(sName), place, false);
        p->setText(QString::fromLatin1(sText));
        p->setStyleSheet(QStringLiteral("color: #8d9bb0;"));
    };
    caption("lblBudgetCaption", "Recruiting budget", QRect(170, kBottom + 36, 110, 15));
    lblRecBudget = NewLabel(QStringLiteral("lblRecBudget"), QRect(282, kBottom + 36, 70, 15), false);
    caption("lblScholarsCaption", "Scholarships open", QRect(360, kBottom + 36, 110, 15));
    lblScholars = NewLabel(QStringLiteral("lblScholars"), QRect(472, kBottom + 36, 40, 15), false);

    // The four actions and the hover picture. An action taken shows its undo
    // picture in the action's own place, under its click area: the click
    // there is the action's second state, so what reads REMOVE OFFER is what
    // withdraws the offer.
    imgButton = NewLabel(QStringLiteral("imgButton"), QRect(170, kBottom + 60, 448, 34), false);
    // Holds the addresses of the member pointers, so the loop can store each new label straight in
    // its member. The order must match the names below.
    const std::pair<QLabel**, QLabel**> actions[] = {{&lblRecruit, &imgClearRecruit},
                                                     {&lblScout, &imgClearScout},
                                                     {&lblOffer, &imgRemoveOffer},
                                                     {&lblWatch, &imgRemoveWatch}};
    const char* const kActionNames[4][3] = {{"lblRecruit", "imgClearRecruit", "Recruit"},
                                            {"lblScout", "imgClearScout", "Scout"},
                                            {"lblOffer", "imgRemoveOffer", "Offer scholarship"},
                                            {"lblWatch", "imgRemoveWatch", "Add to watch list"}};
    for (std::size_t k = 0; k < 4; ++k) {
        const int x = 170 + static_cast<int>(k) * 112;
        // Each button is 108 wide in a step of 112, so 4 pixels part it from the next. The undo
        // picture is made before the click label in the same place; the other way round it would
        // cover the label and take its clicks.
        const QRect place(x, kBottom + 60, 108, 34);
        *actions[k].second = NewLabel(QString::fromLatin1(kActionNames[k][1]), place, false);
        *actions[k].first = NewLabel(QString::fromLatin1(kActionNames[k][0]), place, true);
        // The button pictures carry the words; the label only names the button.
        (*actions[k].first)->setAccessibleName(QString::fromLatin1(kActionNames[k][2]));
        (*actions[k].first)->setCursor(Qt::PointingHandCursor);
    }

    // The two toggles.
    caption("lblCommitCaption", "Hide committed", QRect(620, kBottom + 56, 120, 15));
    caption("lblQualCaption", "Hide non-qualifiers", QRect(620, kBottom + 96, 140, 15));
    // Index 1 is Yes and 2 is No, and the same numbers go to CommitToggle, QualToggle and the
    // picture lookups. Element 0 is left unused.
    for (std::size_t i = 1; i <= 2; ++i) {
        const int x = 620 + static_cast<int>(i - 1) * 60;
        imgCommit[i] = NewLabel(QStringLiteral("imgCommit_%1").arg(i), QRect(x, kBottom + 72, 16, 16), false);
        lblCommit[i] = NewLabel(QStringLiteral("lblCommit_%1").arg(i), QRect(x + 18, kBottom + 72, 36, 16), true);
        lblCommit[i]->setText(i == 1 ? QStringLiteral("Yes") : QStringLiteral("No"));
        imgQual[i] = NewLabel(QStringLiteral("imgQual_%1").arg(i), QRect(x, kBottom + 112, 16, 16), false);
        lblQual[i] = NewLabel(QStringLiteral("lblQual_%1").arg(i), QRect(x + 18, kBottom + 112, 36, 16), true);
        lblQual[i]->setText(i == 1 ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
    // Both labels fill the same rectangle. The one made second lies on top, so the mouse meets
    // lblCloseButton first for as long as it is visible.
    imgBottomClose = NewLabel(QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = NewLabel(QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);

    // Render writes to the labels and boxes made above, so it can only run once they all exist,
    // and the model must be loaded before it is drawn.
    m_model.Load();
    Render();
}

frmRecruitPlayer::~frmRecruitPlayer() = default;

// Looks only among the parent's direct children. A screen found there is reused with its model;
// without a parent a new one is made each time. WA_DeleteOnClose frees the screen when it closes,
// so the returned pointer must not be kept past that.
frmRecruitPlayer* frmRecruitPlayer::Open(QWidget* pParent) {
    auto* pForm = pParent ? pParent->findChild<frmRecruitPlayer*>(QStringLiteral("frmRecruitPlayer"),
                                                                  Qt::FindDirectChildrenOnly)
                          : nullptr;
    if (!pForm) {
        pForm = new frmRecruitPlayer(pParent);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The screen number is set before loading, so code that runs during the load already sees this
    // screen as the current one.
    modGlobals::g_iScreen = kScreenId;
    // Hidden while it loads, since a reused screen may still be showing; the boxes and the screen
    // appear only after the model has been drawn.
    pForm->hide();
    pForm->LoadRecruitPlayer();
    for (QComboBox* p : {pForm->cmbEffort, pForm->cmbFilter, pForm->cmbInterest, pForm->cmbOverall, pForm->cmbPitch,
                         pForm->cmbPos, pForm->cmbRegion, pForm->cmbState, pForm->cmbType})
        p->show();
    pForm->show();
    return pForm;
}

// Runs for a new screen as well as a reused one, so a new screen is loaded twice: by the
// constructor, then here.
void frmRecruitPlayer::LoadRecruitPlayer() {
    m_model.LoadRecruitPlayer();
    Render();
}

// Only the counts are reloaded, but the redraw covers the whole screen.
void frmRecruitPlayer::LoadPlayerCount() {
    m_model.LoadPlayerCount();
    Render();
}

// Lets the model take in what the card did with an offer, then redraws the grid and panel.
void frmRecruitPlayer::ShowRecruits() {
    m_model.ShowCardOffer();
    Render();
}

void frmRecruitPlayer::LeftBehind() { m_model.LeftBehind(); }

void frmRecruitPlayer::ShowRecruitCard(std::int32_t lId) {
    // An id of 0 means there is no recruit to show, and the card is left as it is.
    if (lId == 0) return;
    frmRecruitCard::g_iRefer = 3;
    // The card is given this screen's parent, so it opens beside the screen and not inside it. The
    // referrer is already set by then.
    frmRecruitCard::ShowCard(parentWidget(), lId, std::to_string(m_model.TeamId()));
}

// The card's place in the list moves with a card shown whole, or stays with
// the recruit the card still shows.
void frmRecruitPlayer::LoadPrev() {
    // CardPrev is called inside the lambda, so the step through the list and the opening of the
    // card go to FillWhole as one action, together with the model they affect. Calling it
    // beforehand would leave the step outside that action.
    modNavigation::FillWhole([this] { ShowRecruitCard(m_model.CardPrev()); }, m_model);
}
void frmRecruitPlayer::LoadNext() {
    modNavigation::FillWhole([this] { ShowRecruitCard(m_model.CardNext()); }, m_model);
}
void frmRecruitPlayer::LoadFirst() {
    modNavigation::FillWhole([this] { ShowRecruitCard(m_model.CardFirst()); }, m_model);
}

QLabel* frmRecruitPlayer::NewLabel(const QString& sName, const QRect& place, bool bWatched) {
    return modScreenParts::NewLabel(this, sName, place, bWatched);
}

// The order matters: Render reads the model, so the action must be done first. If it throws, the
// redraw is skipped and the error goes to the caller, unlike the filter boxes, which go through
// RunGuarded and then draw.
template <class Fn>
void frmRecruitPlayer::Act(Fn&& fn) {
    fn();
    Render();
}

// Redraws the whole screen from the model. The model is only read here, so a repeated call with an
// unchanged model shows the same thing.
void frmRecruitPlayer::Render() {
    m_bRendering = true;
    // Saved so that the end can restore it. Code that had already set it to 0, such as the
    // constructor, stays silenced afterwards.
    const std::int16_t iReady = modGlobals::g_iReady;
    modGlobals::g_iReady = 0;
    // Filter() is used directly as an index from 0, while ViewType() counts from 1 and needs the 1
    // taken off. Neither is checked, so the model must keep both within their lists.
    ShowText(cmbFilter, RecruitPlayerModel::FilterItems()[static_cast<std::size_t>(m_model.Filter())]);
    ShowText(cmbType, RecruitPlayerModel::ViewItems()[static_cast<std::size_t>(m_model.ViewType() - 1)]);
    // Position and region numbers are used as places in their boxes, so the order of PositionItems
    // and RegionItems must match the model's numbering.
    cmbPos->setCurrentIndex(m_model.PositionFilter());
    cmbRegion->setCurrentIndex(m_model.Region());
    // The list of states belongs to the model and may differ from the last draw, so it is rebuilt
    // each time. Refilling selects the first entry, and ShowText then restores the state in force.
    cmbState->clear();
    for (const auto& s : m_model.States()) cmbState->addItem(Text(s));
    ShowText(cmbState, m_model.StateText());
    // Entry 0 means no star filter and the rest run downward: 5 stars is entry 6 - 5 = 1, and 1
    // star is entry 5.
    cmbOverall->setCurrentIndex(m_model.Stars() == 0 ? 0 : 6 - m_model.Stars());
    // The same turned order over ten levels: 10 is entry 11 - 10 = 1, and 1 is entry 10.
    cmbInterest->setCurrentIndex(m_model.Interest() == 0 ? 0 : 11 - m_model.Interest());

    // The eight headings come from the model at each draw, because what these columns show depends
    // on the view chosen.
    for (std::size_t k = 1; k <= 8; ++k) {
        lblStat[k][0]->setText(Text(m_model.Caption(static_cast<std::int16_t>(k))));
        lblStat[k][0]->setToolTip(Text(m_model.Tip(static_cast<std::int16_t>(k))));
    }
    for (std::size_t r = 1; r <= kRows; ++r) {
        const auto& row = m_model.GridRow(static_cast<std::int16_t>(r));
        // One colour serves the whole row, so the sheet text is built once for its ten labels.
        const QString sColour = RecruitPlayerColour(row.lColor);
        lblGridName[r]->setText(Text(row.sName));
        lblGridPos[r]->setText(Text(row.sPos));
        lblGridName[r]->setStyleSheet(sColour);
        lblGridPos[r]->setStyleSheet(sColour);
        imgGridAbility[r]->setPixmap(Picture(row.sDot));
        imgGridAbility[r]->setToolTip(Text(row.sDotTip));
        for (std::size_t k = 1; k <= 8; ++k) {
            lblStat[k][r]->setText(Text(row.asStat[k]));
            lblStat[k][r]->setStyleSheet(sColour);
        }
    }
    const auto& scroll = m_model.Scroll();
    dtScrollBar->SetMin(scroll.lMin);
    dtScrollBar->SetMax(scroll.lMax);
    dtScrollBar->SetValue(scroll.lValue);
    dtScrollBar->SetEnabled(scroll.bEnabled);

    imgPointer->setVisible(m_model.PointerVisible());
    // With no row to point at, the pointer keeps its place. The test also guards the cast: a
    // negative row would become a huge index into the table of tops.
    if (m_model.PointerRow() >= 1) imgPointer->move(kRecruitPlayerPointerLeft, RecruitPlayerRowTop(static_cast<std::size_t>(m_model.PointerRow())));

    const auto& pn = m_model.SelectedPanel();
    modScreenParts::SetFittedText(lblName, Text(pn.sName));
    lblHt->setText(Text(pn.sHt));
    lblWt->setText(Text(pn.sWt));
    imgPlayer->setPixmap(Picture(pn.sPhoto));
    lblSchool->setText(Text(pn.sSchool));
    lblOverall->setText(Text(pn.sInterest));
    imgAbility->setPixmap(Picture(pn.sDot));
    imgAbility->setToolTip(Text(pn.sDotTip));
    // A rank of four digits is set smaller to fit its narrow place.
    modScreenParts::SetFittedText(lblDMS, Text(pn.sDMS), 8);
    modScreenParts::SetFittedText(lblDMSPos, Text(pn.sDMSPos), 8);
    modScreenParts::SetFittedText(lblDMSReg, Text(pn.sDMSReg), 8);
    modScreenParts::SetFittedText(lblDMSPosLabel, Text(pn.sDMSPosLabel));
    lblDMSRegLabel->setText(Text(pn.sDMSRegLabel));
    lblVisit->setText(Text(pn.sVisit));
    lblScholarship->setText(Text(pn.sScholarship));
    lblScoutPlayer->setText(Text(pn.sScoutCost));
    lblDollar->setText(Text(pn.sScoutDollar));
    // The entries come with the recruit's panel, so they are rebuilt at each draw. If sEffort is
    // not among them, the first entry stays selected.
    cmbEffort->clear();
    for (const auto& s : pn.asEffort) cmbEffort->addItem(Text(s));
    ShowText(cmbEffort, pn.sEffort);
    // This list is fixed from the constructor on, so only the selection moves.
    ShowText(cmbPitch, pn.sPitch);
    // A disabled label still passes through eventFilter, which swallows the click on it. lblWatch
    // gets no such flag here, so it can always be clicked.
    lblScout->setEnabled(pn.bScout);
    lblRecruit->setEnabled(pn.bRecruit);
    lblOffer->setEnabled(pn.bOffer);
    cmbEffort->setEnabled(pn.bEffort);
    cmbPitch->setEnabled(pn.bPitch);
    // The undo pictures lie above the shared button picture, so an action already taken shows its
    // undo wording over its own part of it.
    imgClearRecruit->setPixmap(Picture(pn.sClearRecruit));
    imgClearScout->setPixmap(Picture(pn.sClearScout));
    imgRemoveOffer->setPixmap(Picture(pn.sRemoveOffer));
    imgRemoveWatch->setPixmap(Picture(pn.sRemoveWatch));
    imgButton->setPixmap(Picture(pn.sButton));

    for (std::size_t k = 1; k <= 18; ++k) lblPos[k]->setText(Text(m_model.PositionCount(static_cast<std::int16_t>(k))));
    lblScholars->setText(Text(m_model.Scholarships()));
    lblRecBudget->setText(Text(m_model.Budget()));
    for (std::int16_t i = 1; i <= 2; ++i) {
        imgCommit[static_cast<std::size_t>(i)]->setPixmap(Picture(m_model.CommitPicture(i)));
        imgQual[static_cast<std::size_t>(i)]->setPixmap(Picture(m_model.QualPicture(i)));
    }
    // Lifted only after the last control is set; earlier, the remaining changes could reach the
    // model as if the user had made them.
    modGlobals::g_iReady = iReady;
    m_bRendering = false;
}

void frmRecruitPlayer::ScrollListUp() {
    Act([this] { m_model.KeyDown(RecruitPlayerModel::eKey::ScrollUp); });
}

void frmRecruitPlayer::ScrollListDown() {
    Act([this] { m_model.KeyDown(RecruitPlayerModel::eKey::ScrollDown); });
}

// Letters go to the model's KeyDown, the same entry the scroll keys use. A key not listed here
// changes nothing and causes no redraw.
void frmRecruitPlayer::ExtKeyDown(int iKey) {
    switch (iKey) {
    case Qt::Key_O: Act([this] { m_model.KeyDown(RecruitPlayerModel::eKey::Offer); }); break;
    case Qt::Key_R: Act([this] { m_model.KeyDown(RecruitPlayerModel::eKey::Recruit); }); break;
    case Qt::Key_S: Act([this] { m_model.KeyDown(RecruitPlayerModel::eKey::Scout); }); break;
    case Qt::Key_W: Act([this] { m_model.KeyDown(RecruitPlayerModel::eKey::Watch); }); break;
    default: break;
    }
}

bool frmRecruitPlayer::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Which grid column (0 the name, 1 the position, 2 to 9 the view's eight)
    // and row (0 the header) the widget is.
    auto find = [this, pWatched](std::int16_t& iCol, std::int16_t& iRow) {
        // Puts the ten label arrays in the order the model numbers its columns: lblStat[1] becomes
        // column 2 and lblStat[8] column 9. The ability pictures are not among them, so they never
        // count as a cell. When nothing matches, iCol and iRow are left alone.
        std::array<const Column*, 10> columns{&lblGridName, &lblGridPos};
        for (std::size_t k = 1; k <= 8; ++k) columns[k + 1] = &lblStat[k];
        for (std::size_t c = 0; c < columns.size(); ++c)
            for (std::size_t r = 0; r <= kRows; ++r)
                if ((*columns[c])[r] == pWatched) {
                    iCol = static_cast<std::int16_t>(c);
                    iRow = static_cast<std::int16_t>(r);
                    return true;
                }
        return false;
    };
    const std::pair<QLabel*, RecruitPlayerModel::eButton> buttons[] = {{lblRecruit, RecruitPlayerModel::eButton::Recruit},
                                                          {lblScout, RecruitPlayerModel::eButton::Scout},
                                                          {lblOffer, RecruitPlayerModel::eButton::Offer},
                                                          {lblWatch, RecruitPlayerModel::eButton::Watch}};
    // Moves are dealt with before clicks and always return here. For a button or the close labels
    // the result is true, which ends the event; for a grid cell it is false, and the label handles
    // it as usual.
    if (pEvent->type() == QEvent::MouseMove) {
        bool bButton = pWatched == lblCloseButton || pWatched == imgBottomClose;
        for (const auto& [pLabel, eWhich] : buttons)
            if (pWatched == pLabel) {
                // One button lit at a time: the mouse may pass from one to the
                // next without crossing the ground between them.
                Act([&, eWhich = eWhich] {
                    m_model.HoverBackground();
                    m_model.HoverButton(eWhich);
                });
                bButton = true;
            }
        // The upper label lights the button and the picture beneath it puts the light out.
        if (pWatched == lblCloseButton) modNavigation::LightCloseButton();
        else if (pWatched == imgBottomClose) modNavigation::UnlightCloseButton();
        // The mouse over a button is not over the screen's ground, whose
        // move would put the unlit pictures straight back.
        return bButton;
    }
    std::int16_t iCol = 0, iRow = 0;
    // A double click on a name below the header opens that recruit's card. Any other is let
    // through with false, and none goes on to the click code, so it cannot run an action a second
    // time from here.
    if (pEvent->type() == QEvent::MouseButtonDblClick) {
        if (find(iCol, iRow) && iCol == 0 && iRow > 0) {
            ShowRecruitCard(m_model.GridDoubleClick(iRow));
            return true;
        }
        return false;
    }
    // Events that are not a left click, such as painting or resizing, take the usual path.
    if (!modScreenParts::IsLeftClick(pWatched, pEvent)) return QWidget::eventFilter(pWatched, pEvent);
    auto* pLabel = qobject_cast<QLabel*>(pWatched);
    // Returning true uses up the click on a disabled action, so it neither runs nor falls through
    // to the screen behind.
    if (pLabel && !pLabel->isEnabled()) return true;
    // The grid comes first, header row included: GridClick gets row 0 for a heading and 1 to 24
    // for a recruit.
    if (find(iCol, iRow)) {
        Act([&] { m_model.GridClick(iCol, iRow); });
    } else if (pWatched == lblRecruit) {
        Act([this] { m_model.RecruitClick(); });
    } else if (pWatched == lblScout) {
        Act([this] { m_model.ScoutClick(); });
    } else if (pWatched == lblOffer) {
        Act([this] { m_model.OfferClick(); });
    } else if (pWatched == lblWatch) {
        Act([this] { m_model.WatchClick(); });
    } else if (pWatched == lblCommit[1] || pWatched == lblCommit[2]) {
        // The condition above has narrowed it to two labels, so what is not Yes must be No, and
        // the model gets 1 or 2.
        Act([&] { m_model.CommitToggle(pWatched == lblCommit[1] ? 1 : 2); });
    } else if (pWatched == lblQual[1] || pWatched == lblQual[2]) {
        Act([&] { m_model.QualToggle(pWatched == lblQual[1] ? 1 : 2); });
    } else {
        // A watched label with no action here, such as the close button, keeps its click, which
        // goes on to the label itself.
        return false;
    }
    return true;
}

// With mouse tracking on, this runs for moves over bare ground with no button held. It puts the
// lit action button, the close button and the interface highlights back to unlit, at the price of
// a full Render for each move.
void frmRecruitPlayer::mouseMoveEvent(QMouseEvent* pEvent) {
    Act([this] { m_model.HoverBackground(); });
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
