/*
 * Builds a fixed-size card for one recruit out of absolutely placed labels and two drop lists, and
 * fills it from the card model. ShowCard finds or creates the card, the model loads the recruit,
 * and Render copies the model's record into the widgets. Clicks and the W, O, S and R keys go to
 * the model first and are drawn afterwards by another Render, so the widgets hold no state of
 * their own worth keeping. The list screens behind are reached by object name through Qt's
 * meta-object calls, which keeps the card free of their headers. Render holds m_bRendering and the
 * shared g_iReady down while it writes, so that its own changes are not taken for the user's.
 */
#include "ui/frmRecruitCard.h"

#include "common/modTeamSummary.h"
#include "core/modGlobals.h"
#include "recruiting/clsRecruitBoardModel.h"
#include "ui/ctlDropList.h"
#include "ui/modMainWindowScreens.h"
#include "ui/frmTitleBar.h"
#include "ui/modNavigationScreens.h"
#include "ui/modInterface.h"
#include "ui/modScreenParts.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>
#include <cstdlib>

namespace {

using RecruitCardModel = clsRecruitCardModel;
using modScreenParts::Picture;
using modScreenParts::Text;

// The place within the parent, in pixels. The constructor's coordinates are absolute and the size
// is fixed, so a change of width or height means moving labels by hand.
constexpr int kRecruitCardLeft = 233, kRecruitCardTop = 36, kRecruitCardWidth = 782, kRecruitCardHeight = 630;
// The outline rectangle's height in the screen's units (15 to a pixel).
constexpr int kOutlineTwips = 3510;

// A QPointer turns null by itself when the widget is destroyed, so no one has to clear it when the
// card closes. The constructor overwrites it, so it names the card built last.
QPointer<frmRecruitCard>& OpenCard() {
    static QPointer<frmRecruitCard> p;
    return p;
}

// The packed colour holds red in the lowest byte, then green, then blue: 0x302010 gives red 16,
// green 32, blue 48. Reading it as the usual 0xRRGGBB would swap red and blue.
QColor RecruitCardRgb(std::int32_t l) { return QColor(l & 0xFF, (l >> 8) & 0xFF, (l >> 16) & 0xFF); }
// The same unpacking as above, written as style sheet text.
QString RecruitCardColour(std::int32_t l) { return QStringLiteral("rgb(%1, %2, %3)").arg(l & 0xFF).arg((l >> 8) & 0xFF).arg((l >> 16) & 0xFF); }

// An open screen by its name, wherever it lies.
QWidget* OpenScreen(const char* sName) {
    const QString name = QString::fromLatin1(sName);
    // A top-level window is compared by its own name before its descendants are searched, and the
    // first match wins. Nothing here asks whether the widget is visible.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name) return w;
        if (auto* pChild = w->findChild<QWidget*>(name)) return pChild;
    }
    return nullptr;
}

// Turns the opener's code into the object name that OpenScreen looks for. A null result, as for
// the starting value 0, makes Page do nothing and OpenerCan answer false.
const char* OpenerName() {
    switch (frmRecruitCard::g_iRefer) {
    case 1: return "frmRecruitView";
    case 2: return "frmRecruitVisit";
    case 3: return "frmRecruitPlayer";
    default: return nullptr;
    }
}

QPixmap PlayerCardPicture(const char* sFile) {
    return Picture(clsRecruitBoardModel::ScreenPicture("playercard", sFile));
}

} // namespace

// Sibling widgets stack in the order they are created, later ones on top, so the order of the
// NewLabel calls below decides what covers what and which label gets the mouse. The labels made
// with true as the last argument are those that eventFilter deals with.
frmRecruitCard::frmRecruitCard(QWidget* pParent) : QWidget(pParent) {
    // Held at 0 until the widgets exist; the last line of the constructor sets it to 1.
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmRecruitCard"));
    setGeometry(kRecruitCardLeft, kRecruitCardTop, kRecruitCardWidth, kRecruitCardHeight);
    setFixedSize(kRecruitCardWidth, kRecruitCardHeight);
    setMouseTracking(true);
    // Without a focus policy the card could not take the keyboard by click or tab, and
    // keyPressEvent would not see its keys.
    setFocusPolicy(Qt::StrongFocus);
    // A plain QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmRecruitCard { background: #1b2330; } QLabel { color: #e8edf5; font-size: 11px; }"));
    OpenCard() = this;

    auto* pBackground = NewLabel(QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(Picture(clsRecruitBoardModel::ScreenPicture("recruitcard", "recruitcard.jpg")));
    // The picture covers the whole card. Letting the mouse through it is what brings moves over
    // the empty ground to the form's own mouseMoveEvent.
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The banner along the top.
    for (std::size_t i = 1; i <= 2; ++i) {
        // Index 0 stays null. Frame 1 is the 22 pixel band behind the banner text, frame 2 the 3
        // pixel line under it; Render gives both their colours.
        shTeam[i] = new QFrame(this);
        shTeam[i]->setObjectName(QStringLiteral("shTeam_%1").arg(i));
        shTeam[i]->setGeometry(i == 1 ? QRect(0, 0, 782, 22) : QRect(0, 22, 782, 3));
        // Mouse tracking is not inherited from the parent. Without it, a move over the band with
        // no button held would be lost instead of passing up to the card.
        shTeam[i]->setMouseTracking(true);
    }
    imgLogo = NewLabel(QStringLiteral("imgLogo"), QRect(4, 26, 60, 44), false);
    lblTeamAbbr = NewLabel(QStringLiteral("lblTeamAbbr"), QRect(8, 2, 60, 18), false);
    lblTeamAbbr->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px;"));
    lblTeamMarquee = NewLabel(QStringLiteral("lblTeamMarquee"), QRect(70, 2, 700, 18), false);

    // Who he is.
    imgPlayer = NewLabel(QStringLiteral("imgPlayer"), QRect(70, 28, 64, 80), false);
    // The photo is stretched to the 64 by 80 place whatever its own proportions.
    imgPlayer->setScaledContents(true);
    lblName = NewLabel(QStringLiteral("lblName"), QRect(140, 28, 300, 18), false);
    lblName->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px;"));
    lblSchool = NewLabel(QStringLiteral("lblSchool"), QRect(140, 46, 300, 16), false);
    // One row makes a caption and its value label. The pointer to the member lets the loop store
    // the new label in the right field; the value starts 52 pixels right of its caption, so Ht has
    // its caption at 220 and its value at 272.
    struct Field {
        QLabel** pp;
        const char* sName;
        const char* sCaptionName;
        const char* sCaption;
        int x, y;
    };
    const Field fields[] = {
        {&lblYear, "lblYear", "lblRatTitle_0", "Year", 140, 64},   {&lblHt, "lblHt", "lblRatTitle_7", "Ht", 220, 64},
        {&lblWt, "lblWt", "lblRatTitle_8", "Wt", 300, 64},         {&lblIdealWt, "lblIdealWt", "lblRatTitle_9", "Ideal wt", 140, 80},
        {&lblAge, "lblAge", "lblRatTitle_10", "Age", 260, 80},     {&lblPlayerType, "lblPlayerType", "lblStatTitle_type", "Type", 140, 96},
        {&lblOverall, "lblOverall", "lblOverallTitle", "Overall", 460, 28},
    };
    for (const Field& f : fields) {
        auto* pCaption = NewLabel(QString::fromLatin1(f.sCaptionName), QRect(f.x, f.y, 50, 15), false);
        pCaption->setText(QString::fromLatin1(f.sCaption));
        pCaption->setStyleSheet(QStringLiteral("color: #8d9bb0;"));
        *f.pp = NewLabel(QString::fromLatin1(f.sName), QRect(f.x + 52, f.y, 120, 15), false);
    }
    static const char* const kQuick[6] = {"STATE", "NAT", "REG", "POS", "REG-P", ""};
    // The captions run one step ahead of the table: i = 1 to 4 take NAT, REG, POS and REG-P, and i
    // = 5 wraps to entry 0, STATE. The value labels keep the plain index, so lblQuickStat[5] is
    // the one under STATE, at x = 460 + 4 * 62 = 708.
    for (std::size_t i = 1; i <= 5; ++i) {
        const int x = 460 + static_cast<int>(i - 1) * 62;
        auto* pCaption = NewLabel(QStringLiteral("lblQuickLabel_%1").arg(i % 5), QRect(x, 50, 60, 14), false);
        pCaption->setText(QString::fromLatin1(kQuick[i % 5]));
        pCaption->setStyleSheet(QStringLiteral("color: #8d9bb0;"));
        lblQuickStat[i] = NewLabel(QStringLiteral("lblQuickStat_%1").arg(i), QRect(x, 64, 60, 16), false);
    }
    imgTeamInterest = NewLabel(QStringLiteral("imgTeamInterest"), QRect(460, 84, 300, 24), false);

    // The outline: picture 1 in front of 2 in front of 3.
    for (std::size_t i = 3; i >= 1; --i) {
        imgPOutline[i] = NewLabel(QStringLiteral("imgPOutline_%1").arg(i), QRect(4, 116, 120, kOutlineTwips / 15), false);
        // Top alignment matters to Render, which shortens pictures 1 and 2: the label then cuts
        // the picture off at the bottom and the next one shows through below.
        imgPOutline[i]->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    }
    imgPOutline[3]->setPixmap(PlayerCardPicture("potential.jpg"));

    // Measurables and ratings.
    static const char* const kTitles[19] = {"",       "40 yard dash", "Vertical leap", "Squat", "Bench",   "Exam",
                                            "GPA",    "Durability",   "",              "",      "",        "Passing",
                                            "Running", "Catching",    "Blocking",      "Pass rush", "Defend run",
                                            "Tackling", "Coverage"};
    for (std::size_t k = 1; k <= 18; ++k) {
        // Entries 8 to 10 get no label and stay null in lblRating, so a loop over the array has to
        // test for null as Render does.
        if (k >= 8 && k <= 10) continue;
        // Closes the gap left by the skipped entries: 1 to 7 become rows 0 to 6 in the left
        // column, 11 to 18 become rows 7 to 14 in the right one. Entry 11 is thus at x = 290, y =
        // 116 and entry 18 at y = 116 + 7 * 16 = 228.
        const std::size_t iRow = k <= 7 ? k - 1 : k - 4;
        const int x = iRow < 7 ? 130 : 290;
        const int y = 116 + static_cast<int>(iRow < 7 ? iRow : iRow - 7) * 16;
        // The name lblRatTitle_7 already belongs to the Ht caption above, so the caption of entry
        // 7 is named 19 to keep object names unique.
        auto* pCaption = NewLabel(QStringLiteral("lblRatTitle_%1").arg(k == 7 ? 19 : k), QRect(x, y, 100, 16), false);
        pCaption->setText(QString::fromLatin1(kTitles[k]));
        pCaption->setStyleSheet(QStringLiteral("color: #8d9bb0;"));
        lblRating[k] = NewLabel(QStringLiteral("lblRating_%1").arg(k), QRect(x + 102, y, 50, 16), false);
    }

    // What matters to him.
    for (std::size_t p = 1; p <= 6; ++p)
        lblPref[p] = NewLabel(QStringLiteral("lblPref_%1").arg(p), QRect(130, 250 + static_cast<int>(p - 1) * 16, 320, 15), false);

    // His schools, under the panel's SCHOOLS heading: a long school name on
    // the heading's band would run into the heading's word.
    for (std::size_t j = 1; j <= 10; ++j) {
        // Ten rows of 17 pixels run from 134 to 287; the last ends at 303, just above the scouting
        // report at 306. Another row or a larger step would run into it.
        const int y = 134 + static_cast<int>(j - 1) * 17;
        imgSchool[j] = NewLabel(QStringLiteral("imgSchool_%1").arg(j), QRect(460, y + 2, 12, 12), false);
        lblSchools[j] = NewLabel(QStringLiteral("lblSchools_%1").arg(j), QRect(476, y, 200, 16), false);
    }
    // A scouting report runs to five lines; the panel has room for them below the schools.
    lblPotential = NewLabel(QStringLiteral("lblPotential"), QRect(460, 306, 316, 90), false);
    lblPotential->setWordWrap(true);
    lblPotential->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The high-school line. A column is four pixels wider than its texts, so
    // that the longest title ("Rush Ave") stands a blank clear of the next.
    for (std::size_t c = 0; c <= 10; ++c) {
        // Column 0 stands apart at 6; the others start at 57 and step by 50, so column 10 is at
        // 507.
        const int x = c == 0 ? 6 : 57 + static_cast<int>(c - 1) * 50;
        lblStatTitle[c] = NewLabel(QStringLiteral("lblStatTitle_%1").arg(c), QRect(x, 403, 46, 15), false);
        lblStat1[c] = NewLabel(QStringLiteral("lblStat1_%1").arg(c), QRect(x, 428, 46, 15), false);
        // Render rewrites columns 1 to 10 only. Column 0 keeps the texts given here.
        lblStatTitle[c]->setText(c == 0 ? QStringLiteral("Type") : c == 1 ? QStringLiteral("YEAR") : QStringLiteral("Stat1"));
        lblStat1[c]->setText(c == 0 ? QStringLiteral("HS") : QStringLiteral("-"));
    }

    // The stake and the actions.
    auto* pEffortTitle = NewLabel(QStringLiteral("lblEffortTitle"), QRect(6, 456, 90, 15), false);
    pEffortTitle->setText(QStringLiteral("Recruit effort"));
    cmbEffort = new ctlDropList(this);
    cmbEffort->setObjectName(QStringLiteral("cmbEffort"));
    cmbEffort->setGeometry(100, 454, 80, 20);
    // Both drop lists stay hidden until LoadRecruitCard has filled the card.
    cmbEffort->hide();
    Label2 = NewLabel(QStringLiteral("Label2"), QRect(200, 456, 10, 15), false);
    lblScoutPlayer = NewLabel(QStringLiteral("lblScoutPlayer"), QRect(212, 456, 60, 15), false);
    cmbPitch = new ctlDropList(this);
    cmbPitch->setObjectName(QStringLiteral("cmbPitch"));
    cmbPitch->setGeometry(290, 454, 140, 20);
    cmbPitch->hide();
    // The seven pitches are put in once, here, while Render rebuilds the effort list on each pass.
    for (std::int16_t i = 0; i <= 6; ++i) cmbPitch->addItem(Text(clsRecruitBoardModel::PitchItems()[static_cast<std::size_t>(i)]));
    auto* pNote = NewLabel(QStringLiteral("lbltest_0"), QRect(436, 456, 300, 15), false);
    pNote->setText(QStringLiteral("Note: Changing a pitch saves automatically"));
    // This signal also fires when code changes the list, as Render does by clearing and refilling
    // it. The flag keeps those passing texts out of the model.
    connect(cmbEffort, &QComboBox::currentTextChanged, this, [this](const QString& s) {
        if (!m_bRendering) m_model.SetEffortText(s.toStdString());
    });
    // Unlike currentTextChanged, textActivated answers only to a choice by the user, so Render's
    // setCurrentIndex does not save a pitch.
    connect(cmbPitch, &QComboBox::textActivated, this, [this](const QString& s) {
        if (m_bRendering) return;
        m_model.ChoosePitch(s.toStdString());
    });
    // One strip under all four actions: 4 * 112 = 448 pixels. It is created before them so that
    // the undo pictures and click areas lie over it.
    imgButton = NewLabel(QStringLiteral("imgButton"), QRect(6, 480, 448, 34), false);
    const char* const kActions[4][3] = {{"lblRecruit", "imgClearRecruit", "Recruit"},
                                        {"lblScout", "imgClearScout", "Scout"},
                                        {"lblOffer", "imgRemoveOffer", "Offer scholarship"},
                                        {"lblWatch", "imgRemoveWatch", "Add to watch list"}};
    QLabel** const apAction[4] = {&lblRecruit, &lblScout, &lblOffer, &lblWatch};
    QLabel** const apUndo[4] = {&imgClearRecruit, &imgClearScout, &imgRemoveOffer, &imgRemoveWatch};
    for (std::size_t k = 0; k < 4; ++k) {
        const int x = 6 + static_cast<int>(k) * 112;
        // An action taken shows its undo picture in the action's own place,
        // under its click area, as on the board.
        const QRect place(x, 480, 108, 34);
        *apUndo[k] = NewLabel(QString::fromLatin1(kActions[k][1]), place, false);
        *apAction[k] = NewLabel(QString::fromLatin1(kActions[k][0]), place, true);
        // The button pictures carry the words; the label only names the button.
        (*apAction[k])->setAccessibleName(QString::fromLatin1(kActions[k][2]));
        (*apAction[k])->setCursor(Qt::PointingHandCursor);
    }
    // Shows the lit arrow for whichever of the three labels is under the mouse. Those labels are
    // made after it and cover its 120 pixels in steps of 40, so they get the mouse before it does.
    imgButtons = NewLabel(QStringLiteral("imgButtons"), QRect(470, 480, 120, 40), true);
    lblUp = NewLabel(QStringLiteral("lblUp"), QRect(470, 480, 40, 40), true);
    lblDn = NewLabel(QStringLiteral("lblDn"), QRect(510, 480, 40, 40), true);
    lblTop = NewLabel(QStringLiteral("lblTop"), QRect(550, 480, 40, 40), true);
    imgBottomClose = NewLabel(QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = NewLabel(QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);
    modGlobals::g_iReady = 1;
}

frmRecruitCard::~frmRecruitCard() {
    // Clears the title bar's overlay code only while it is still this card's, so a code set since
    // by something else is left alone.
    if (frmTitleBar::g_iPlayerCard == 2) frmTitleBar::g_iPlayerCard = 0;
}

frmRecruitCard* frmRecruitCard::Current() { return OpenCard().data(); }

frmRecruitCard* frmRecruitCard::ShowCard(QWidget* pParent, std::int32_t lId, const std::string& sTeamId) {
    QWidget* pArea = modMainWindow::IsUp() ? modMainWindow::WorkArea() : pParent;
    // Only direct children of the area are searched, so an open card is reused there and no second
    // one is stacked on it. With no area at all, the last card still alive serves.
    auto* pCard = pArea ? pArea->findChild<frmRecruitCard*>(QStringLiteral("frmRecruitCard"), Qt::FindDirectChildrenOnly)
                        : Current();
    if (!pCard) {
        pCard = new frmRecruitCard(pArea);
        // Closing destroys the card, which in turn empties OpenCard and runs the destructor's
        // reset of the overlay code.
        pCard->setAttribute(Qt::WA_DeleteOnClose);
    }
    pCard->LoadRecruitCard(lId, sTeamId);
    frmTitleBar::g_iPlayerCard = 2;
    if (frmTitleBar* pBar = modMainWindow::TitleBar())
        pBar->imgClosePlayer->setPixmap(Picture(modGlobals::g_sSkinPath + frmTitleBar::ClosePicture(2, false)));
    return pCard;
}

void frmRecruitCard::LoadRecruitCard(std::int32_t lId, const std::string& sTeamId) {
    // atoi gives 0 for an empty or non-numeric id and stops at the first character that is not a
    // digit, so "12" becomes team 12.
    m_model.LoadRecruitCard(lId, static_cast<std::int16_t>(std::atoi(sTeamId.c_str())));
    Render();
    cmbEffort->show();
    cmbPitch->show();
    show();
    // A reused card may lie under other widgets of the work area; raising brings it to the front.
    raise();
}

QLabel* frmRecruitCard::NewLabel(const QString& sName, const QRect& place, bool bWatched) {
    return modScreenParts::NewLabel(this, sName, place, bWatched);
}

// Redraws the whole card from the model, and runs after an action, a load and mouse moves alike.
// Whatever must survive a redraw therefore has to be in the model, not just in a widget.
void frmRecruitCard::Render() {
    m_bRendering = true;
    // The old value is put back at the end rather than a plain 1, so a caller that had already
    // lowered the flag finds it still lowered.
    const std::int16_t iReady = modGlobals::g_iReady;
    modGlobals::g_iReady = 0;
    const auto& c = m_model.Shown();
    lblName->setText(Text(c.sName));
    lblYear->setText(Text(c.sYear));
    lblHt->setText(Text(c.sHt));
    lblWt->setText(Text(c.sWt));
    lblIdealWt->setText(Text(c.sIdealWt));
    lblAge->setText(Text(c.sAge));
    lblPlayerType->setText(Text(c.sType));
    lblSchool->setText(Text(c.sSchool));
    lblOverall->setText(Text(c.sOverall));
    lblPotential->setText(Text(c.sPotential));
    for (std::size_t i = 1; i <= 5; ++i) lblQuickStat[i]->setText(Text(c.asQuick[i]));
    imgPlayer->setPixmap(Picture(c.sPhoto));
    if (!c.sInterestPicture.empty()) imgTeamInterest->setPixmap(Picture(c.sInterestPicture));
    // A position's outline is drawn for the wider player card: it is shown
    // whole in the card's narrower place, scaled down at the place's top on
    // its own ground, and each picture's height is scaled with it so that it
    // covers the same share of the figure (a picture of the whole rectangle
    // still covers all of it).
    const QPixmap black = Picture(c.sOutlineBlack), potential = Picture(c.sOutlinePotential);
    const QSize place(imgPOutline[3]->width(), kOutlineTwips / 15);
    // Both pictures use the scale of the black one: 240 pixels wide in a place of 120 gives 0.5. A
    // narrower or missing black picture gives 1.0, and then nothing is scaled.
    const double dScale = black.width() > place.width() ? static_cast<double>(place.width()) / black.width() : 1.0;
    const auto fitted = [&](const QPixmap& pix) {
        if (dScale >= 1.0 || pix.isNull())
            return pix;
        QPixmap canvas(place);
        // The scaled figure can be shorter than the place; the colour of the picture's top left
        // pixel fills the rest.
        canvas.fill(pix.toImage().pixelColor(0, 0));
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, pix.scaledToWidth(place.width(), Qt::SmoothTransformation));
        return canvas;
    };
    const auto height = [&](std::int16_t iTwips) {
        // Units become whole pixels first, then are scaled: at 0.5, a height of 1500 gives 100 and
        // then 50. From 3510 up the full 234 pixels are used whatever the scale, so the ground
        // below the scaled figure is covered too.
        return iTwips >= kOutlineTwips ? place.height() : static_cast<int>(std::lround(iTwips / 15 * dScale));
    };
    imgPOutline[1]->setPixmap(fitted(black));
    imgPOutline[2]->setPixmap(fitted(potential));
    imgPOutline[1]->resize(imgPOutline[1]->width(), height(c.iBlackHeight));
    imgPOutline[2]->resize(imgPOutline[2]->width(), height(c.iPotentialHeight));
    for (std::size_t p = 1; p <= 6; ++p) {
        lblPref[p]->setText(Text(c.asPref[p]));
        lblPref[p]->setVisible(c.abPref[p]);
    }
    for (std::size_t k = 1; k <= 18; ++k)
        if (lblRating[k]) lblRating[k]->setText(Text(c.asRating[k]));
    for (std::size_t j = 1; j <= 10; ++j) {
        lblSchools[j]->setText(Text(c.asSchool[j]));
        imgSchool[j]->setPixmap(Picture(c.asSchoolDot[j]));
        imgSchool[j]->setToolTip(Text(c.asSchoolTip[j]));
    }
    const auto& b = c.banner;
    shTeam[1]->setStyleSheet(QStringLiteral("background: %1;").arg(RecruitCardColour(b.lShade1)));
    shTeam[2]->setStyleSheet(QStringLiteral("background: %1;").arg(RecruitCardColour(b.lShade2)));
    lblTeamAbbr->setText(Text(b.sAbbr));
    // The banner's text colours, lightened or darkened where they would not read on its band.
    lblTeamAbbr->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 13px;").arg(
        modScreenParts::ReadableOn(RecruitCardRgb(b.lAbbrColor), RecruitCardRgb(b.lShade1)).name()));
    lblTeamMarquee->setText(Text(b.sMarquee));
    lblTeamMarquee->setStyleSheet(QStringLiteral("color: %1;").arg(
        modScreenParts::ReadableOn(RecruitCardRgb(b.lMarqueeColor), RecruitCardRgb(b.lShade1)).name()));
    imgLogo->setPixmap(Picture(b.sLogo));
    for (std::size_t k = 1; k <= 10; ++k) {
        lblStatTitle[k]->setText(Text(c.asStatTitle[k]));
        lblStatTitle[k]->setToolTip(Text(c.asStatTip[k]));
        lblStat1[k]->setText(Text(c.asStatValue[k]));
    }
    cmbEffort->clear();
    for (const auto& s : c.asEffort) cmbEffort->addItem(Text(s));
    // findText gives -1 for a text not in the list, which leaves nothing selected.
    cmbEffort->setCurrentIndex(cmbEffort->findText(Text(c.sEffort)));
    // The change handler was silent during the refill, so the model is told the effort text
    // directly.
    m_model.SetEffortText(c.sEffort);
    // A pitch that is not in the list falls back to the first entry.
    cmbPitch->setCurrentIndex(std::max(0, cmbPitch->findText(Text(c.sPitch))));
    cmbPitch->setEnabled(c.bPitch);
    // Being disabled does more than change the look: eventFilter swallows clicks on a disabled
    // label.
    lblScout->setEnabled(c.bScout);
    lblScoutPlayer->setText(Text(c.sScoutCost));
    Label2->setText(Text(c.sScoutDollar));
    imgClearRecruit->setPixmap(Picture(c.sClearRecruit));
    imgClearScout->setPixmap(Picture(c.sClearScout));
    imgRemoveOffer->setPixmap(Picture(c.sRemoveOffer));
    imgRemoveWatch->setPixmap(Picture(c.sRemoveWatch));
    imgButton->setPixmap(Picture(c.sButton));
    modGlobals::g_iReady = iReady;
    m_bRendering = false;
}

void frmRecruitCard::LeaveBoardBehind() {
    // Only the board, screen 36, is told. Calls by name need the method to be known to Qt's
    // meta-object system, so renaming it there breaks this without a compile error.
    if (modGlobals::g_iScreen == 36)
        if (QWidget* p = OpenScreen("frmRecruitPlayer")) QMetaObject::invokeMethod(p, "LeftBehind");
}

void frmRecruitCard::RepaintList() {
    // The board behind reads the league again before its next action unless
    // its repaint below goes through.
    LeaveBoardBehind();
    // An offer or its withdrawal changes the open scholarships at once: the
    // board's counts and the summary panel's OPEN line follow it.
    modTeamSummary::LoadTeamSummary();
    switch (modGlobals::g_iScreen) {
    case 36:
        if (QWidget* p = OpenScreen("frmRecruitPlayer")) {
            QMetaObject::invokeMethod(p, "ShowRecruits");
            QMetaObject::invokeMethod(p, "LoadPlayerCount");
        }
        break;
    case 24:
        // The argument type is part of the lookup: the call finds ShowRecruits(int), not the
        // version without arguments used for the board.
        if (QWidget* p = OpenScreen("frmRecruitView")) QMetaObject::invokeMethod(p, "ShowRecruits", Q_ARG(int, 0));
        break;
    case 37:
        if (QWidget* p = OpenScreen("frmWatchList")) QMetaObject::invokeMethod(p, "ShowRecruits", Q_ARG(int, 0));
        break;
    default: break;
    }
}

bool frmRecruitCard::Offer() {
    try {
        return m_model.OfferClick();
    } catch (...) {
        // An offer the card could not show has not reached the board behind
        // it either.
        LeaveBoardBehind();
        // The exception goes on to the caller, so neither Render nor RepaintList runs after a
        // failed offer.
        throw;
    }
}

void frmRecruitCard::Page(const char* sMethod) {
    if (const char* sOpener = OpenerName())
        if (QWidget* p = OpenScreen(sOpener)) QMetaObject::invokeMethod(p, sMethod);
}

bool frmRecruitCard::OpenerCan(const char* sMethod) const {
    // Stays false when there is no opener, its screen is not open or the method cannot be called,
    // so the arrow is not lit.
    bool bCan = false;
    if (const char* sOpener = OpenerName())
        if (QWidget* p = OpenScreen(sOpener)) QMetaObject::invokeMethod(p, sMethod, Q_RETURN_ARG(bool, bCan));
    return bCan;
}

void frmRecruitCard::ExtKeyDown(int iKey) {
    bool bOffer = false;
    switch (iKey) {
    case Qt::Key_W: m_model.KeyDown(RecruitCardModel::eKey::Watch); break;
    // The offer goes through Offer rather than the model's KeyDown, because its result decides
    // whether the list behind is repainted.
    case Qt::Key_O: bOffer = Offer(); break;
    case Qt::Key_S: m_model.KeyDown(RecruitCardModel::eKey::Scout); break;
    case Qt::Key_R: m_model.KeyDown(RecruitCardModel::eKey::Recruit); break;
    default: return;
    }
    Render();
    // RepaintList reloads the team summary itself, so the other branch is for S and R alone; the
    // watch list key needs neither.
    if (bOffer) RepaintList();
    // An effort or a scouting order spends the budget the strip's RECR line shows.
    else if (iKey == Qt::Key_S || iKey == Qt::Key_R) modTeamSummary::LoadTeamSummary();
}

void frmRecruitCard::keyPressEvent(QKeyEvent* pEvent) {
    ExtKeyDown(pEvent->key());
    // Every key ends here, handled or not, and none passes on to the parent widget.
    pEvent->accept();
}

// Runs before the watched label sees the event. Close button hovering comes first, then moves,
// then left clicks; returning true keeps the event from the label and from the card beneath.
bool frmRecruitCard::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if ((pWatched == lblCloseButton || pWatched == imgBottomClose) &&
        modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose))
        return true;
    if (pEvent->type() == QEvent::MouseMove) {
        const std::pair<QLabel*, RecruitCardModel::eButton> buttons[] = {{lblRecruit, RecruitCardModel::eButton::Recruit},
                                                              {lblScout, RecruitCardModel::eButton::Scout},
                                                              {lblOffer, RecruitCardModel::eButton::Offer},
                                                              {lblWatch, RecruitCardModel::eButton::Watch}};
        for (const auto& [pLabel, eWhich] : buttons)
            if (pWatched == pLabel) {
                // One button lit at a time, as on the board.
                m_model.HoverBackground();
                m_model.HoverButton(eWhich);
                Render();
            }
        if (pWatched == lblUp)
            imgButtons->setPixmap(OpenerCan("CanPagePrev") ? PlayerCardPicture("buttonuplit.jpg") : QPixmap());
        else if (pWatched == lblDn)
            imgButtons->setPixmap(OpenerCan("CanPageNext") ? PlayerCardPicture("buttondownlit.jpg") : QPixmap());
        else if (pWatched == lblTop)
            imgButtons->setPixmap(PlayerCardPicture("buttontoplit.jpg"));
        else if (pWatched == imgButtons)
            imgButtons->clear();
        // The mouse over a button is not over the card's ground, whose move
        // would put the unlit pictures straight back.
        return true;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent)) return QWidget::eventFilter(pWatched, pEvent);
    // A filter sees clicks even on a disabled widget, so they have to be stopped here or a barred
    // scouting order would still reach the model.
    if (auto* pLabel = qobject_cast<QLabel*>(pWatched); pLabel && !pLabel->isEnabled()) return true;
    if (pWatched == lblRecruit) {
        if (m_model.RecruitClick()) modTeamSummary::LoadTeamSummary();
    } else if (pWatched == lblScout) {
        if (m_model.ScoutClick()) modTeamSummary::LoadTeamSummary();
    } else if (pWatched == lblOffer) {
        // A completed offer draws the card before the list behind it. When Offer returns false,
        // control falls to the common Render at the end.
        if (Offer()) {
            Render();
            RepaintList();
            return true;
        }
    } else if (pWatched == lblWatch) {
        m_model.WatchClick();
    } else if (pWatched == lblUp) {
        // Paging belongs to the opener, which knows the order of its list; the card does not
        // redraw itself here.
        Page("LoadPrev");
        return true;
    } else if (pWatched == lblDn) {
        Page("LoadNext");
        return true;
    } else if (pWatched == lblTop) {
        Page("LoadFirst");
        return true;
    } else if (pWatched == lblCloseButton) {
        // The card's own close button leaves the game, as on the other screens that carry one.
        modMainWindow::Close();
        return true;
    } else {
        // Clicks on the other watched labels, such as the arrow picture, carry on to the label as
        // usual.
        return false;
    }
    Render();
    return true;
}

// Reached when the mouse is over the card's ground or an unwatched part that passes the move up.
// It puts out whatever hovering had lit: arrows, action buttons, close button and the highlights
// outside the card.
void frmRecruitCard::mouseMoveEvent(QMouseEvent* pEvent) {
    imgButtons->clear();
    m_model.HoverBackground();
    Render();
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
