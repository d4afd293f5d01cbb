/*
 * Builds the card's controls once, then refills the same ones for each player. ShowCard finds or
 * makes the card, and LoadPlayerCard has the model work out the player before ShowCardFields draws
 * the identity part and ShowGrid the statistics. A choice in a drop list or a move of the scroll
 * bar goes to the model first, and ShowGrid then redraws from the model's answer. Two flags keep
 * filling and user input apart: the global g_iReady, lowered by ReadyScope, and the card's own
 * m_bFilling. The browse buttons call the functions in oBrowser and load the player id they
 * return.
 */
#include "ui/frmPlayerCard.h"

#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/modMainWindowScreens.h"
#include "ui/frmTitleBar.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <initializer_list>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Already in pixels, unlike the places handed to PlayerCardTwips: 782 by 630 pixels is 11730 by
// 9450 twips, the space the twip places below have to fit into.
constexpr int kPlayerCardLeft = 233, kPlayerCardTop = 36, kPlayerCardWidth = 782, kPlayerCardHeight = 630;

// The card's places are laid out in twips, fifteen to a pixel.
QRect PlayerCardTwips(int l, int t, int w, int h) { return QRect(l / 15, t / 15, w / 15, h / 15); }

using modScreenParts::Text;

// Team colours are stored as red + 256 green + 65536 blue.
QString PlayerCardColour(std::int32_t l) { return QColor(l & 0xFF, (l >> 8) & 0xFF, (l >> 16) & 0xFF).name(); }

// Replaces the label's whole style sheet, so anything set on the label itself before is lost; the
// 11px size still comes down from the panel's own sheet.
void SetColour(QLabel* p, std::int32_t l) { p->setStyleSheet(QStringLiteral("color: %1;").arg(PlayerCardColour(l))); }

// A school colour as text, moved until it reads on each ground it lies on
// (the card's dark panel, the school's bands), and bold: thin strokes
// smoothed over two pixels never reach the colour they are given.
void SetReadableColour(QLabel* p, std::int32_t l, std::initializer_list<QColor> grounds) {
    // Moving the text away from one ground can bring it too near another, so the list is gone
    // through three times, each step starting from the colour the last one left.
    QColor text(PlayerCardColour(l));
    for (int iPass = 0; iPass < 3; ++iPass)
        for (const QColor& ground : grounds)
            text = modScreenParts::ReadableOn(text, ground);
    // This too overwrites the label's sheet: a size or other extra has to be added after the call,
    // as ShowCardFields does for lblTeamAbbr.
    p->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(text.name()));
}

// The card's dark panel.
const QColor kPlayerCardPanel(0x0e, 0x1d, 0x3a);
// For example 3808526 is 14 + 256 * 29 + 65536 * 58, which gives #0e1d3a.
void PlayerCardSetFill(QWidget* p, std::int32_t l) {
    p->setStyleSheet(QStringLiteral("background-color: %1;").arg(PlayerCardColour(l)));
}

// The first column starts clear of the statistics panel's rim; the second
// three pixels right of its place, so that the totals row's "TOTAL" stands a
// blank clear of its first figure.
constexpr int kPlayerCardColumnLeft[16] = {0, 90, 630, 990, 1380, 1845, 2370, 3060, 3585, 4365, 4710, 5070, 5445, 5955, 6570, 7185};
// Entry 0 is a filler in this and the two neighbouring tables, so that columns count 1 to 15 and
// rows 1 to 4 as in the model's grid.
constexpr int kPlayerCardColumnWidth[16] = {0, 495, 355, 400, 465, 510, 690, 495, 780, 345, 360, 345, 510, 585, 585, 645};
// The uneven steps come out even once cut to pixels: 443, 458, 473 and 488, fifteen apart. The
// labels are fifteen pixels high, so the rows meet without gap or overlap.
constexpr int kPlayerCardRowTop[5] = {0, 6645, 6870, 7100, 7320};

// The busy flag down while the card fills itself, up again on every way out.
class ReadyScope {
public:
    // The flag is set to 0 and 1 outright; the value found is not kept. Scopes must therefore not
    // be nested, or the inner one would raise the flag while the outer is still filling.
    ReadyScope() { modGlobals::g_iReady = 0; }
    ~ReadyScope() { modGlobals::g_iReady = 1; }
    ReadyScope(const ReadyScope&) = delete;
    ReadyScope& operator=(const ReadyScope&) = delete;
};

} // namespace

// Makes every control empty and in its fixed place; the player's data comes later through
// LoadPlayerCard. The order of creation matters, since a later child lies over an earlier one: the
// background comes first, and the coloured shapes before the labels that stand on them.
frmPlayerCard::frmPlayerCard(QWidget* pParent) : QWidget(pParent) {
    ReadyScope busy;
    setObjectName(QStringLiteral("frmPlayerCard"));
    setGeometry(kPlayerCardLeft, kPlayerCardTop, kPlayerCardWidth, kPlayerCardHeight);
    setFixedSize(kPlayerCardWidth, kPlayerCardHeight);
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent could not put
    // the lights out as the pointer crosses the panel.
    setMouseTracking(true);
    setAutoFillBackground(true);
    // The background is tied to the object name so that it does not pass to the children, while
    // the QLabel rule is the default for each label that sets nothing of its own.
    setStyleSheet(QStringLiteral("#frmPlayerCard { background: #0a162d; } QLabel { color: rgb(224,224,224); "
                                 "font-size: 11px; }"));
    auto* pBackground = modScreenParts::NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(modScreenParts::ScreenPicture("playercard", "playercard.jpg"));
    // Moves and presses over the picture go to the panel itself, as if the picture were not there.
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    // True is passed for bWatched only for the labels that eventFilter deals with: the browse and
    // close labels and the pictures beneath them.
    const auto label = [this](const QString& sName, const QRect& place, bool bWatched = false) {
        return modScreenParts::NewLabel(this, sName, place, bWatched);
    };
    const auto shape = [this](const QString& sName, const QRect& place) {
        auto* p = new QFrame(this);
        p->setObjectName(sName);
        p->setGeometry(place);
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
        return p;
    };

    // shTeam1 fills the whole block behind position, number and year; shTeam2, made after it,
    // covers the middle third, where the number stands.
    shTeam1 = shape(QStringLiteral("shTeam1"), PlayerCardTwips(15, 45, 510, 975));
    shTeam2 = shape(QStringLiteral("shTeam2"), PlayerCardTwips(15, 390, 510, 330));
    lblPos = label(QStringLiteral("lblPos"), PlayerCardTwips(15, 60, 495, 300));
    lblNum = label(QStringLiteral("lblNum"), PlayerCardTwips(15, 405, 495, 300));
    lblYear = label(QStringLiteral("lblYear"), PlayerCardTwips(15, 720, 495, 300));
    for (QLabel* p : {lblPos, lblNum, lblYear}) p->setAlignment(Qt::AlignCenter);
    imgPlayer = label(QStringLiteral("imgPlayer"), PlayerCardTwips(540, 30, 730, 975));
    imgPlayer->setScaledContents(true);
    lblName = label(QStringLiteral("lblName"), PlayerCardTwips(1370, 15, 3940, 510));
    const int aiQuickLeft[] = {0, 1400, 2175, 2950, 3700, 4450};
    for (std::size_t i = 1; i <= 5; ++i) {
        lblQuickLabel[i] = label(QStringLiteral("lblQuickLabel_%1").arg(i), PlayerCardTwips(aiQuickLeft[i], 495, 750, 255));
        lblQuickStat[i] = label(QStringLiteral("lblQuickStat_%1").arg(i), PlayerCardTwips(aiQuickLeft[i], 735, 750, 255));
    }
    // The picture lies under the three browse labels made next: they take the pointer, and it
    // shows which one is lit. Only its rim and the gaps between them receive events of their own.
    imgButtons = label(QStringLiteral("imgButtons"), PlayerCardTwips(5340, 0, 555, 1020), true);
    lblTop = label(QStringLiteral("lblTop"), PlayerCardTwips(5370, 30, 495, 285), true);
    lblUp = label(QStringLiteral("lblUp"), PlayerCardTwips(5370, 360, 495, 315), true);
    lblDn = label(QStringLiteral("lblDn"), PlayerCardTwips(5370, 705, 510, 315), true);
    lblTeamAbbr = label(QStringLiteral("lblTeamAbbr"), PlayerCardTwips(7365, 0, 2490, 990));
    lblTeamAbbr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imgLogo = label(QStringLiteral("imgLogo"), PlayerCardTwips(10035, 90, 1140, 900));
    imgLogo->setScaledContents(true);
    imgBottomClose = label(QStringLiteral("imgBottomClose"), PlayerCardTwips(11295, 0, 420, 360), true);
    lblCloseButton = label(QStringLiteral("lblCloseButton"), PlayerCardTwips(11475, 0, 180, 330), true);
    shTeam[1] = shape(QStringLiteral("shTeam_1"), PlayerCardTwips(0, 1095, 11625, 225));
    lblTeamMarquee = label(QStringLiteral("lblTeamMarquee"), PlayerCardTwips(30, 1095, 11610, 225));
    // Raises the text over the band. With the band 775 pixels wide from 0, its right() is 774, and
    // the label starts at 2, so the width stored below is 774 - 2 - 2 = 770.
    lblTeamMarquee->raise();
    // The banner's copies end two pixels short of the band's right end, not
    // against it (the label runs a pixel past the band).
    lblTeamMarquee->setProperty("bannerWidth", shTeam[1]->geometry().right() - 2 - lblTeamMarquee->x());
    // Made after the marquee label and so above it: the label ends on pixel row 87, where this
    // line begins.
    shTeam[2] = shape(QStringLiteral("shTeam_2"), PlayerCardTwips(0, 1305, 11625, 75));
    for (std::size_t i = 1; i <= 3; ++i) {
        imgPOutline[i] = label(QStringLiteral("imgPOutline_%1").arg(i), PlayerCardTwips(705, 1935, 3060, 3510));
        // ShowCardFields shortens these labels to show only the top of a picture. The picture has
        // to hang from the top left corner for that; centred, it would shift as the height
        // changes.
        imgPOutline[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The black mask in front, the potential picture behind it, the current one at the back.
    imgPOutline[2]->raise();
    // Raised last to end in front. With the two raises swapped, the potential picture would hide
    // the mask.
    imgPOutline[1]->raise();
    lblPlayerType = label(QStringLiteral("lblPlayerType"), PlayerCardTwips(3870, 2145, 1620, 210));
    const char* asStatic[] = {"Ht", " Wt", "Ideal wt", "Age", "Scholarship", "Status"};
    for (int i = 0; i < 6; ++i)
        label(QStringLiteral("lblStatic_%1").arg(i + 1), PlayerCardTwips(3870, 2370 + 225 * i, 900, 225))
            ->setText(QString::fromLatin1(asStatic[i]));
    lblHt = label(QStringLiteral("lblHt"), PlayerCardTwips(4815, 2370, 700, 225));
    lblWt = label(QStringLiteral("lblWt"), PlayerCardTwips(4815, 2595, 700, 225));
    lblIdealWt = label(QStringLiteral("lblIdealWt"), PlayerCardTwips(4815, 2820, 700, 225));
    lblAge = label(QStringLiteral("lblAge"), PlayerCardTwips(4815, 3045, 700, 225));
    lblSch = label(QStringLiteral("lblSch"), PlayerCardTwips(4905, 3270, 700, 225));
    lblStatus = label(QStringLiteral("lblStatus"), PlayerCardTwips(4545, 3495, 1000, 225));
    imgInjury = label(QStringLiteral("imgInjury"), PlayerCardTwips(3870, 3780, 180, 180));
    QPixmap marker(12, 12);
    marker.fill(QColor(200, 0, 0));
    imgInjury->setPixmap(marker);
    lblInjury = label(QStringLiteral("lblInjury"), PlayerCardTwips(4095, 3780, 1425, 1200));
    lblInjury->setWordWrap(true);
    lblInjury->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label(QStringLiteral("lblOverallTitle"), PlayerCardTwips(5820, 1920, 1500, 225))->setText(QStringLiteral("Overall"));
    lblOverall = label(QStringLiteral("lblOverall"), PlayerCardTwips(7620, 1920, 1100, 225));
    // Entries 1 to 10 go in the left column, 11 to 21 in the right. The left one starts a row
    // lower because the Overall line stands above it, and both end level: 2160 + 225 * 9 and 1935
    // + 225 * 10 are each 4185.
    for (std::size_t i = 1; i <= 21; ++i) {
        const bool bPosition = i <= 10;
        const int iTop = bPosition ? 2160 + 225 * static_cast<int>(i - 1) : 1935 + 225 * static_cast<int>(i - 11);
        lblRatTitle[i] = label(QStringLiteral("lblRatTitle_%1").arg(i), PlayerCardTwips(bPosition ? 5820 : 8820, iTop, 2200, 225));
        lblRating[i] = label(QStringLiteral("lblRating_%1").arg(i), PlayerCardTwips(bPosition ? 8085 : 11085, iTop, 500, 225));
    }
    lblMood = label(QStringLiteral("lblMood"), PlayerCardTwips(5790, 4875, 5685, 225));
    lblMorale = label(QStringLiteral("lblMorale"), PlayerCardTwips(5790, 5130, 5685, 600));
    lblMorale->setWordWrap(true);
    const int aiRecordTop[] = {0, 6150, 6480, 6795, 7110, 7425};
    // Each best on the foot of its line, so that the first stands clear of
    // the panel's title bar above it and all five keep one spacing whatever
    // size a long one is set in.
    for (std::size_t i = 1; i <= 5; ++i) {
        lblRecords[i] = label(QStringLiteral("lblRecords_%1").arg(i), PlayerCardTwips(8190, aiRecordTop[i], 3270, 315));
        lblRecords[i]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    label(QStringLiteral("lblSchoolLabel"), PlayerCardTwips(90, 8310, 1400, 225))->setText(QStringLiteral("High School:"));
    label(QStringLiteral("Label1"), PlayerCardTwips(90, 8535, 1400, 225))->setText(QStringLiteral("Ranking:"));
    lblSchool = label(QStringLiteral("lblSchool"), PlayerCardTwips(1575, 8310, 4000, 225));
    lblRecruit = label(QStringLiteral("lblRecruit"), PlayerCardTwips(1575, 8535, 4000, 225));
    lblPotential = label(QStringLiteral("lblPotential"), PlayerCardTwips(5790, 8250, 5745, 1245));
    lblPotential->setWordWrap(true);
    lblPotential->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The statistics grid.
    cmbStatType = new ctlDropList(this);
    cmbStatType->setObjectName(QStringLiteral("cmbStatType"));
    cmbStatType->setGeometry(PlayerCardTwips(60, 6075, 2025, 300));
    // Both order and wording count: ShowCardFields selects by index, 0 for Season and 1 for
    // Gamelog, while the handler below passes the item's text to the model.
    cmbStatType->addItems({QStringLiteral("Season"), QStringLiteral("Gamelog")});
    cmbStatFilter = new ctlDropList(this);
    cmbStatFilter->setObjectName(QStringLiteral("cmbStatFilter"));
    cmbStatFilter->setGeometry(PlayerCardTwips(2295, 6075, 2025, 300));
    // The flags are tested before ReadyScope is made; the other way round the scope would lower
    // the flag itself and the test would always fail. An early return also leaves the flag as
    // another fill has set it. Only the grid is redrawn, so the filter list stays as the last load
    // filled it.
    connect(cmbStatType, &QComboBox::activated, this, [this] {
        if (modGlobals::g_iReady != 1 || m_bFilling) return;
        ReadyScope busy;
        modNavigation::RunGuarded([this] {
            m_model.SetStatType(cmbStatType->currentText().toStdString());
            ShowGrid();
        });
    });
    // Same guard and order as above. The filter goes to the model by its text, which is one of the
    // asCategories entries put in by ShowCardFields.
    connect(cmbStatFilter, &QComboBox::activated, this, [this] {
        if (modGlobals::g_iReady != 1 || m_bFilling) return;
        ReadyScope busy;
        modNavigation::RunGuarded([this] {
            m_model.SetStatFilter(cmbStatFilter->currentText().toStdString());
            ShowGrid();
        });
    });
    for (std::size_t k = 1; k <= 15; ++k) {
        const int l = kPlayerCardColumnLeft[k], w = kPlayerCardColumnWidth[k];
        lblStatTitle[k] = label(QStringLiteral("lblStatTitle_%1").arg(k), PlayerCardTwips(l, 6420, w, 225));
        for (std::size_t r = 1; r <= 4; ++r)
            lblStat[k][r] = label(QStringLiteral("lblStat%1_%2").arg(k).arg(r),
                                  PlayerCardTwips(l, kPlayerCardRowTop[r], w, 225));
        // Column 1 has no total label, since "TOTAL" takes its place, so lblStatT[1] stays null.
        // ShowGrid must keep the same k >= 2 test.
        if (k >= 2) lblStatT[k] = label(QStringLiteral("lblStatT_%1").arg(k), PlayerCardTwips(l, 7590, w, 225));
    }
    modScreenParts::SetFittedText(label(QStringLiteral("lblStatic_0"), PlayerCardTwips(90, 7590, 495, 225)),
                                  QStringLiteral("TOTAL"));
    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    // 900 twips are 60 pixels, the height of the four rows beside it.
    dtScrollBar->setGeometry(PlayerCardTwips(7830, 6645, 180, 900));
    // A range to start with, and the bar disabled, until the first ShowGrid sets the real figures.
    dtScrollBar->SetMin(1);
    dtScrollBar->SetMax(2);
    dtScrollBar->SetValue(1);
    dtScrollBar->SetEnabled(false);
    // ShowGrid sets the bar's value and range itself; the test of m_bFilling keeps a Change raised
    // by that from coming back here and scrolling the model again.
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        if (modGlobals::g_iReady != 1 || m_bFilling) return;
        ReadyScope busy;
        m_model.ScrollTo(static_cast<std::int16_t>(dtScrollBar->Value()));
        ShowGrid();
    });
}

// Clears the title bar's code only while it still stands for the card, so that another value set
// since then is kept.
frmPlayerCard::~frmPlayerCard() {
    if (frmTitleBar::g_iPlayerCard == 1) frmTitleBar::g_iPlayerCard = 0;
}

// Returns null when there is no area to put the card in. The refer code is stored before loading,
// so the model already has it when it works out the player.
frmPlayerCard* frmPlayerCard::ShowCard(QWidget* pParent, std::int32_t lPlayerId, const std::string& sTeamId,
                                       std::int16_t iRefer) {
    // While the main window is up pParent is ignored, so that each caller gets the same card in
    // the work area.
    QWidget* pArea = modMainWindow::IsUp() ? modMainWindow::WorkArea() : pParent;
    if (!pArea) return nullptr;
    // The card is found again by the object name its constructor gives it. If the two names
    // differed, each call would make another card on top of the last.
    auto* pCard = pArea->findChild<frmPlayerCard*>(QStringLiteral("frmPlayerCard"), Qt::FindDirectChildrenOnly);
    if (!pCard) pCard = new frmPlayerCard(pArea);
    pCard->m_model.g_iRefer = iRefer;
    // The card outlives the screen that opened it, so an earlier roster's functions are dropped
    // here. With iRefer 1 the browser already held stays until it is replaced.
    if (iRefer != 1) pCard->oBrowser = Browser{};
    pCard->LoadPlayerCard(lPlayerId, sTeamId);
    // Set after the load: if that throws, the title bar keeps its code and picture.
    frmTitleBar::g_iPlayerCard = 1;
    if (frmTitleBar* pBar = modMainWindow::TitleBar())
        pBar->imgClosePlayer->setPixmap(
            modScreenParts::Picture(modGlobals::g_sSkinPath + frmTitleBar::ClosePicture(1, false)));
    return pCard;
}

// Also the way Browse changes player. The inner block ends the busy state before the card is
// shown, so it can take input as soon as it is visible; raise() then puts it over its sibling
// widgets.
void frmPlayerCard::LoadPlayerCard(std::int32_t lPlayerId, const std::string& sTeamId) {
    {
        ReadyScope busy;
        m_model.LoadPlayerCard(lPlayerId, sTeamId);
        ShowCardFields();
        ShowGrid();
    }
    show();
    raise();
}

// Leaves g_iReady alone; for this redraw only m_bFilling in ShowGrid holds back the scroll bar's
// handler.
void frmPlayerCard::UpdateStats() {
    m_model.UpdateStats();
    ShowGrid();
}

// Copies everything but the grid from the model's current card, so ShowGrid has to follow for a
// new player. Arrays are read from 1, as the labels are numbered.
void frmPlayerCard::ShowCardFields() {
    const auto& c = m_model.Current();
    m_bFilling = true;
    cmbStatFilter->clear();
    for (const std::string& s : m_model.asCategories) cmbStatFilter->addItem(Text(s));
    // Set after the items are in, since the choice is looked up among them.
    cmbStatFilter->setCurrentText(Text(m_model.sStatFilter));
    // Type 1 is Season; any other value shows Gamelog.
    cmbStatType->setCurrentIndex(m_model.iStatType == 1 ? 0 : 1);
    m_bFilling = false;
    for (std::size_t i = 1; i <= 5; ++i) {
        lblQuickLabel[i]->setText(Text(c.asQuickLabel[i]));
        SetReadableColour(lblQuickLabel[i], c.lQuickLabelColor, {kPlayerCardPanel});
        lblQuickStat[i]->setText(Text(c.asQuickStat[i]));
        lblQuickStat[i]->setStyleSheet(QStringLiteral("color: white;"));
        // A best against a school of a long name is set smaller rather than cut.
        modScreenParts::SetFittedText(lblRecords[i], Text(c.asRecords[i]), 8);
    }
    for (std::size_t i = 1; i <= 21; ++i) {
        lblRatTitle[i]->setText(Text(c.asRatTitle[i]));
        lblRating[i]->setText(Text(c.asRating[i]));
    }
    lblMood->setText(Text(c.sMood));
    lblMorale->setText(Text(c.sMorale));
    lblName->setText(Text(c.sName));
    lblPos->setText(Text(c.sPos));
    lblNum->setText(Text(c.sNum));
    lblYear->setText(Text(c.sYear));
    const QColor primary(PlayerCardColour(c.lPrimary)), shade(PlayerCardColour(c.lShade));
    // The number stands on the shade's band, the position and the year on the
    // primary colour above and below it: each reads on its own ground.
    for (QLabel* p : {lblPos, lblYear}) SetReadableColour(p, c.lSecondary, {primary});
    SetReadableColour(lblNum, c.lSecondary, {shade});
    lblHt->setText(Text(c.sHt));
    lblWt->setText(Text(c.sWt));
    lblIdealWt->setText(Text(c.sIdealWt));
    lblAge->setText(Text(c.sAge));
    lblSchool->setText(Text(c.sSchool));
    lblPlayerType->setText(Text(c.sPlayerType));
    imgPlayer->setPixmap(modScreenParts::Picture(c.sPhoto));
    lblRecruit->setText(Text(c.sRecruit));
    lblStatus->setText(Text(c.sStatus));
    imgInjury->setVisible(c.bInjuryShown);
    lblInjury->setText(Text(c.sInjury));
    if (c.bInjuryShown) SetColour(lblInjury, c.lInjuryColor);
    lblSch->setText(Text(c.sSch));
    lblOverall->setText(Text(c.sOverall));
    // Black as the card names it, lightened to read on the card's dark panel.
    lblOverall->setStyleSheet(
        QStringLiteral("color: %1;").arg(modScreenParts::ReadableOn(Qt::black, QColor(0x15, 0x29, 0x4e)).name()));
    // The silhouette: the masks show only their top parts.
    const char* asFiles[] = {"", "black.jpg", "potential.jpg", "current.jpg"};
    // Heights in twips, laid one over another from the top. With a black height of 1500 and a
    // potential height of 2100, the mask covers the first 100 pixels, the potential picture shows
    // in the next 40, and the current one in the remaining 94 of 234. A height of 0 hides its
    // picture.
    const int aiHeights[] = {0, c.iBlackHeight, c.iPotentialHeight, 3510};
    for (std::size_t i = 1; i <= 3; ++i) {
        // Without a prefix an empty pixmap is set, or the last player's silhouette would stay on
        // the card.
        imgPOutline[i]->setPixmap(c.sOutlinePrefix.empty()
                                      ? QPixmap()
                                      : modScreenParts::ScreenPicture("playercard", c.sOutlinePrefix + asFiles[i]));
        imgPOutline[i]->setFixedHeight(aiHeights[i] / 15);
        imgPOutline[i]->setVisible(aiHeights[i] > 0);
    }
    lblPotential->setText(Text(c.sPotential));
    lblPotential->setStyleSheet(QStringLiteral("font-size: 8pt;"));
    lblTeamAbbr->setText(Text(c.sTeamAbbr));
    // The abbreviation stands on the card's dark top, above the school's band.
    SetReadableColour(lblTeamAbbr, c.lAbbrColor, {kPlayerCardPanel});
    // Added to the sheet SetReadableColour has just written. Set before that call, the size would
    // be overwritten.
    lblTeamAbbr->setStyleSheet(lblTeamAbbr->styleSheet() + QStringLiteral(" font-size: 40px; font-weight: bold;"));
    lblTeamMarquee->setText(Text(c.sMarquee));
    // The school's text colour, moved until it reads on the school's band.
    SetReadableColour(lblTeamMarquee, c.lText, {primary});
    // Comes after the text and the bold style, since both change how wide the banner runs.
    modScreenParts::FitBanner(lblTeamMarquee);
    PlayerCardSetFill(shTeam1, c.lPrimary);
    PlayerCardSetFill(shTeam2, c.lShade);
    PlayerCardSetFill(shTeam[1], c.lPrimary);
    PlayerCardSetFill(shTeam[2], c.lSecondary);
    imgLogo->setPixmap(modScreenParts::Picture(c.sLogo));
}

// Draws the four rows the model has picked for the present scroll position, with titles and
// totals, then sets the bar to match. It is called after each change to the model's grid.
void frmPlayerCard::ShowGrid() {
    const auto& g = m_model.StatGrid();
    for (std::size_t k = 1; k <= 15; ++k) {
        lblStatTitle[k]->setText(Text(g.titles[k].sCaption));
        lblStatTitle[k]->setToolTip(Text(g.titles[k].sTip));
        // The indices are crossed: labels go by column then row, the model's rows by row then
        // column.
        for (std::size_t r = 1; r <= 4; ++r) lblStat[k][r]->setText(Text(g.rows[r][k]));
        if (k >= 2) lblStatT[k]->setText(Text(g.totals[k]));
    }
    m_bFilling = true;
    // Down to 1 first, so that the old value never lies above a smaller new maximum, and to the
    // real value only once the range can hold it. From 9 of 12 to 3 of 3 the bar goes 1, then
    // maximum 3, then 3.
    dtScrollBar->SetValue(1);
    dtScrollBar->SetMax(g.iScrollMax);
    dtScrollBar->SetValue(g.iScrollValue);
    dtScrollBar->SetEnabled(g.bScrollEnabled);
    m_bFilling = false;
}

// Does nothing unless the roster opened the card and the function is set. An id of 0 or less, as
// at the end of the list, leaves the present player; otherwise he is replaced and the team stays
// the same.
void frmPlayerCard::Browse(const std::function<std::int32_t()>& fn) {
    if (m_model.g_iRefer != 1 || !fn) return;
    modNavigation::RunGuarded([&] {
        if (const std::int32_t lId = fn(); lId > 0) LoadPlayerCard(lId, m_model.g_sTeamId);
    });
}

bool frmPlayerCard::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // The close button's hover is tried first; when that call reports the event handled, nothing
    // below sees it.
    if (modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose)) return true;
    if (pEvent->type() == QEvent::MouseMove) {
        const bool bRoster = m_model.g_iRefer == 1;
        const char* sLit = nullptr;
        // Previous and next light only if the roster says there is a player that way. Each
        // function is tested before it is called, because calling an empty std::function throws.
        if (pWatched == lblTop) sLit = "buttontoplit.jpg";
        else if (pWatched == lblUp && bRoster && oBrowser.fnHasPrev && oBrowser.fnHasPrev()) sLit = "buttonuplit.jpg";
        else if (pWatched == lblDn && bRoster && oBrowser.fnHasNext && oBrowser.fnHasNext()) sLit = "buttondownlit.jpg";
        // Over the strip between the labels the light goes out. The move is not used up, so the
        // label still gets it.
        if (sLit) imgButtons->setPixmap(modScreenParts::ScreenPicture("playercard", sLit));
        else if (pWatched == imgButtons) imgButtons->setPixmap(QPixmap());
        return false;
    }
    if (modScreenParts::IsLeftClick(pWatched, pEvent)) {
        if (pWatched == lblCloseButton) {
            // The card does not hide itself here; closing is left to modMainWindow.
            modMainWindow::Close();
            return true;
        }
        if (pWatched == lblTop) Browse(oBrowser.fnFirst);
        else if (pWatched == lblUp) Browse(oBrowser.fnPrev);
        else if (pWatched == lblDn) Browse(oBrowser.fnNext);
        // A click on a browse label counts as handled even when Browse had no player to load;
        // other left clicks go on to their widget.
        return pWatched == lblTop || pWatched == lblUp || pWatched == lblDn;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

// Reached when the pointer is on the card's open ground: puts out the browse and close lights,
// which have no leave handling here.
void frmPlayerCard::mouseMoveEvent(QMouseEvent* pEvent) {
    imgButtons->setPixmap(QPixmap());
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}

void frmPlayerCard::mousePressEvent(QMouseEvent* pEvent) {
    // A click on the card gives the scroll bar the focus, but only when ShowGrid has enabled it
    // for the present grid.
    if (dtScrollBar->Enabled()) dtScrollBar->setFocus();
    QWidget::mousePressEvent(pEvent);
}
