/*
 * Builds the league editor's screen out of fixed-place labels, boxes and drop-down lists, and runs
 * it as a loop around one model object. Two panels of the form's full size lie on the same spot,
 * one for players and one for coaches, and the model's mode decides which is visible. A user's
 * action goes through Act, which changes the model and then has Render redraw every control of the
 * active mode. Actions that depend on typed text call Gather first, since the redraw overwrites
 * the boxes. While Render runs, m_bRendering keeps the controls' own change signals from being
 * taken for user input.
 */
#include "ui/frmPlayerEdit.h"

#include "core/modGlobals.h"
#include "platform/Host.h"
#include "ui/ctlDropList.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <utility>

namespace {

// Where the screen sits in the work area and its size, in pixels.
constexpr int kPlayerEditLeft = 233, kPlayerEditTop = 36, kPlayerEditWidth = 782, kPlayerEditHeight = 630;
// The pointer's tops in the screen's units (15 to a pixel), rows 1 to 27.
constexpr std::array<int, 28> kPlayerEditPointerTwips = {0,    2045, 2265, 2495, 2710, 2940, 3160, 3390, 3610, 3840,
                                               4060, 4290, 4510, 4740, 4960, 5190, 5410, 5640, 5860, 6090,
                                               6310, 6540, 6760, 6990, 7210, 7440, 7660, 7890};
constexpr int kPlayerEditPointerLeft = 30 / 15;

// Top in pixels of list row iRow, counted from 1: row 1 gives 1980 / 15 = 132, row 2 gives 2205 /
// 15 = 147 and row 27 gives 7830 / 15 = 522, so rows are 15 pixels apart. Row 0, the heading, has
// no place in this formula; the constructor gives it its own top of 116.
int PlayerEditRowTop(std::size_t iRow) { return (1980 + 225 * static_cast<int>(iRow - 1)) / 15; }

// Colours in the model hold red in the lowest byte, then green, then blue, the reverse of a style
// sheet's #rrggbb. So 255 becomes rgb(255, 0, 0), and 0x45BFF1 becomes rgb(241, 191, 69).
QString PlayerEditColour(std::int32_t lColour) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(lColour & 0xFF).arg((lColour >> 8) & 0xFF).arg((lColour >> 16) & 0xFF);
}

using modScreenParts::Picture;
using modScreenParts::Text;

// The grid and the athletic block: left edge, top of the first row, row step.
constexpr int kPlayerEditPanelLeft = 214, kFieldTop = 176, kRatingTop = 392, kStep = 23;
// The header card's width: it ends short of the close button the background
// draws in the screen's top right corner (753 to 781, 0 to 24), which would
// otherwise show only above it.
constexpr int kCardWidth = 532;

} // namespace

// The order of creation matters: Qt stacks a later sibling above an earlier one, so the background
// comes first, then the panels, then the list and buttons. The controls stay unfilled until
// LoadPlayerEditor or LoadCoachEditor runs; Open and OpenCoach do that before showing the form.
frmPlayerEdit::frmPlayerEdit(QWidget* pParent) : frmListScreen(kScreenId, pParent) {
    // Open and OpenCoach find an existing editor by this name, so it must match the text they
    // search for.
    setObjectName(QStringLiteral("frmPlayerEdit"));
    setGeometry(kPlayerEditLeft, kPlayerEditTop, kPlayerEditWidth, kPlayerEditHeight);
    setFixedSize(kPlayerEditWidth, kPlayerEditHeight);
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent could
    // not put the highlights out as the pointer passes.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));
    modGlobals::g_iScreen = kScreenId;

    picBackground = NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    // The picture fills the whole form; letting the mouse through it keeps moves over the ground
    // coming to the form itself.
    picBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The panel lies under the list and the buttons, which are made after it.
    BuildPlayerPanel();
    // Both panels are built once and kept, so switching modes only shows one and hides the other.
    BuildCoachPanel();

    lblHeader = NewLabel(this, QStringLiteral("lblHeader"), QRect(8, 26, 179, 14), false);
    lblHeader->setText(QStringLiteral("Team"));
    cmbTeam = new ctlDropList(this);
    cmbTeam->setObjectName(QStringLiteral("cmbTeam"));
    cmbTeam->setGeometry(6, 50, 170, 22);
    // The signal also fires when Render refills the list or sets its index, and clearing the list
    // reports -1; both cases are dropped here. A real choice skips Gather, so text typed for the
    // current player is not handed to the model first.
    connect(cmbTeam, &QComboBox::currentIndexChanged, this, [this](int iIndex) {
        if (m_bRendering || iIndex < 0) return;
        Act([&] { m_model.ChooseTeam(iIndex); });
    });
    Label1 = NewLabel(this, QStringLiteral("Label1"), QRect(8, 94, 179, 14), false);
    Label1->setText(QStringLiteral("Select player"));
    // Row 0 is the heading: it has its own top, takes no clicks because bWatched is false for it,
    // and is styled apart. Rows 1 to 27 are watched, so eventFilter can turn a click on the name
    // or on the second column into a selection.
    for (std::size_t r = 0; r <= kRows; ++r) {
        const int y = r == 0 ? 1740 / 15 : PlayerEditRowTop(r);
        lblName[r] = NewLabel(this, QStringLiteral("lblName_%1").arg(r), QRect(10, y, 133, 17), r > 0);
        lblRAT2[r] = NewLabel(this, QStringLiteral("lblRAT2_%1").arg(r), QRect(140, y, 35, 17), r > 0);
        if (r == 0) {
            lblName[r]->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
            lblRAT2[r]->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
        } else {
            lblName[r]->setCursor(Qt::PointingHandCursor);
            lblRAT2[r]->setCursor(Qt::PointingHandCursor);
        }
    }
    lblName[0]->setText(QStringLiteral("Name"));
    lblRAT2[0]->setText(QStringLiteral("Pos"));
    // Starts at row 11's place, 4290 / 15 - 2 = 284, but hidden; Render moves it to the model's
    // row and decides whether it shows.
    imgPlayerPoint = NewLabel(this, QStringLiteral("imgPlayerPoint"), QRect(kPlayerEditPointerLeft, 4290 / 15 - 2, 8, 12), false);
    imgPlayerPoint->setText(QStringLiteral("\u25B6"));
    imgPlayerPoint->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 8px;"));
    imgPlayerPoint->hide();

    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    // In pixels this is left 181, top 133, width 12 and height 401, just right of the second
    // column, which ends at 175.
    dtScrollBar->setGeometry(2715 / 15, 1995 / 15, 12, 6015 / 15);
    // Starting values only, set before the signal is connected so that they cannot reach the
    // model. Render replaces them with the model's range.
    dtScrollBar->SetMin(1);
    dtScrollBar->SetMax(200);
    dtScrollBar->SetValue(1);
    // Render sets the bar's value too, and the flag keeps that from coming back as a user's
    // scroll. The model may settle on another value, which the redraw then puts on the bar.
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        if (m_bRendering) return;
        Act([this] { m_model.ScrollChanged(static_cast<std::int16_t>(dtScrollBar->Value())); });
    });

    // The strip carrying the lit button pictures is made before the Save and Reset labels, so they
    // lie on top and get the mouse first. The strip sees only moves beside them, which eventFilter
    // uses to put the light out.
    imgButtons = NewLabel(this, QStringLiteral("imgButtons"), QRect(0, 8670 / 15, 3690 / 15, 540 / 15), true);
    lblSave = NewLabel(this, QStringLiteral("lblSave"), QRect(6, 8760 / 15, 1710 / 15, 390 / 15), true);
    lblSave->setCursor(Qt::PointingHandCursor);
    lblReset = NewLabel(this, QStringLiteral("lblReset"), QRect(128, 8790 / 15, 1710 / 15, 390 / 15), true);
    lblReset->setCursor(Qt::PointingHandCursor);
    // The same layering as the buttons: the small label made next lies inside this one and lights
    // the close button, while the rim around it puts the light out.
    imgBottomClose = NewLabel(this, QStringLiteral("imgBottomClose"), QRect(753, 0, 28, 24), true);
    lblCloseButton = NewLabel(this, QStringLiteral("lblCloseButton"), QRect(762, 0, 12, 19), true);

    // Rows 4 to 27 wait for the opening to show them.
    for (std::size_t r = 4; r <= kRows; ++r) {
        lblName[r]->hide();
        lblRAT2[r]->hide();
    }
}

frmPlayerEdit::~frmPlayerEdit() = default;

// Places are given in the form's own coordinates, because the panel starts at 0, 0 and is as large
// as the form. Combos are filled here before their signals are connected, so building never calls
// the model.
void frmPlayerEdit::BuildPlayerPanel() {
    fraPlayer = NewPanel(QStringLiteral("fraPlayer"));
    QWidget* p = fraPlayer;

    // The header card.
    shTeam1 = NewLabel(p, QStringLiteral("shTeam1"), QRect(kPlayerEditPanelLeft, 8, kCardWidth, 112), false);
    shTeam2 = NewLabel(p, QStringLiteral("shTeam2"), QRect(kPlayerEditPanelLeft, 120, kCardWidth, 22), false);
    // Two small colour swatches, at 626 and 660 from the left. The array counts from 1, and entry
    // 0 stays null.
    shTeam[1] = NewLabel(p, QStringLiteral("shTeam_1"), QRect(kPlayerEditPanelLeft + kCardWidth - 120, 92, 30, 14), false);
    shTeam[2] = NewLabel(p, QStringLiteral("shTeam_2"), QRect(kPlayerEditPanelLeft + kCardWidth - 86, 92, 30, 14), false);
    imgPlayer = NewLabel(p, QStringLiteral("imgPlayer"), QRect(kPlayerEditPanelLeft + 8, 14, 76, 98), false);
    imgPlayer->setScaledContents(true);
    lblPlayerName = NewLabel(p, QStringLiteral("lblPlayerName"), QRect(kPlayerEditPanelLeft + 94, 14, 300, 24), false);
    lblPlayerName->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: bold;"));
    lblPos = NewLabel(p, QStringLiteral("lblPos"), QRect(kPlayerEditPanelLeft + 94, 42, 40, 18), false);
    lblNum = NewLabel(p, QStringLiteral("lblNum"), QRect(kPlayerEditPanelLeft + 138, 42, 34, 18), false);
    lblYear = NewLabel(p, QStringLiteral("lblYear"), QRect(kPlayerEditPanelLeft + 176, 42, 50, 18), false);
    lblTeamAbbr = NewLabel(p, QStringLiteral("lblTeamAbbr"), QRect(kPlayerEditPanelLeft + 94, 66, 160, 18), false);
    lblPlayerRating = NewLabel(p, QStringLiteral("lblPlayerRating"), QRect(kPlayerEditPanelLeft + 330, 42, 90, 20), false);
    lblPlayerRating->setText(QStringLiteral("2.5/3.5"));
    lblInjury = NewLabel(p, QStringLiteral("lblInjury"), QRect(kPlayerEditPanelLeft + 330, 66, 126, 18), false);
    imgLogo = NewLabel(p, QStringLiteral("imgLogo"), QRect(kPlayerEditPanelLeft + kCardWidth - 74, 16, 64, 64), false);
    imgLogo->setScaledContents(true);
    lblTeamMarquee =
        NewLabel(p, QStringLiteral("lblTeamMarquee"), QRect(kPlayerEditPanelLeft + 2, 122, kCardWidth - 4, 18), false);

    // The identity fields in two columns of six.
    auto caption = [this, p](const QString& sName, const QString& sText, int x, int y) {
        return NewCaption(p, sName, sText, QRect(x, y + 3, 90, 16));
    };
    const int xLeft = kPlayerEditPanelLeft + 6, xRight = kPlayerEditPanelLeft + 290;
    // Top of field row k, counted from 0: at(0) is 176 and at(5) is 176 + 5 * 23 = 291.
    auto at = [](int k) { return kFieldTop + kStep * k; };
    caption(QStringLiteral("lblFirstName"), QStringLiteral("First name"), xLeft, at(0));
    txtFirstName = NewBox(p, QStringLiteral("txtFirstName"), QRect(xLeft + 92, at(0), 150, 20));
    caption(QStringLiteral("lblLastName"), QStringLiteral("Last name"), xLeft, at(1));
    txtLastName = NewBox(p, QStringLiteral("txtLastName"), QRect(xLeft + 92, at(1), 150, 20));
    caption(QStringLiteral("lblPosition"), QStringLiteral("Position"), xLeft, at(2));
    cmbPos = NewCombo(p, QStringLiteral("cmbPos"), QRect(xLeft + 92, at(2), 150, 20), clsPlayerEditModel::PositionItems());
    caption(QStringLiteral("lblState"), QStringLiteral("Home state"), xLeft, at(3));
    cmbState = NewCombo(p, QStringLiteral("cmbState"), QRect(xLeft + 92, at(3), 150, 20), clsPlayerEditModel::StateItems());
    caption(QStringLiteral("lblHS"), QStringLiteral("High school"), xLeft, at(4));
    // The longest high schools ("Hawthornwick Heights High") take more than
    // the other fields; the box runs on towards the right-hand column.
    cmbHS = NewCombo(p, QStringLiteral("cmbHS"), QRect(xLeft + 92, at(4), 180, 20), {});
    caption(QStringLiteral("lblClass"), QStringLiteral("Class"), xLeft, at(5));
    cmbYear = NewCombo(p, QStringLiteral("cmbYear"), QRect(xLeft + 92, at(5), 150, 20), clsPlayerEditModel::YearItems());
    caption(QStringLiteral("lblRS"), QStringLiteral("Redshirt"), xRight, at(0));
    cmbRS = NewCombo(p, QStringLiteral("cmbRS"), QRect(xRight + 92, at(0), 90, 20), clsPlayerEditModel::RedshirtItems());
    caption(QStringLiteral("lblScholarship"), QStringLiteral("Scholarship"), xRight, at(1));
    cmbScholarship = NewCombo(p, QStringLiteral("cmbScholarship"), QRect(xRight + 92, at(1), 90, 20),
                              clsPlayerEditModel::ScholarshipItems());
    caption(QStringLiteral("lblNumber"), QStringLiteral("Number"), xRight, at(2));
    txtNumber = NewBox(p, QStringLiteral("txtNumber"), QRect(xRight + 92, at(2), 50, 20));
    caption(QStringLiteral("lblHeight"), QStringLiteral("Height"), xRight, at(3));
    txtHeight = NewBox(p, QStringLiteral("txtHeight"), QRect(xRight + 92, at(3), 50, 20));
    caption(QStringLiteral("lblWeight"), QStringLiteral("Weight"), xRight, at(4));
    txtWeight = NewBox(p, QStringLiteral("txtWeight"), QRect(xRight + 92, at(4), 50, 20));
    caption(QStringLiteral("lblIdealWeight"), QStringLiteral("Ideal weight"), xRight, at(5));
    txtIdealWeight = NewBox(p, QStringLiteral("txtIdealWeight"), QRect(xRight + 92, at(5), 50, 20));

    // By the time this fires the combo already shows the new position. Gather saves what is typed
    // in the other fields before Act redraws them all, and the model then gets the chance to react
    // to the new position. The redraw sets this same combo again, and the flag stops that from
    // starting a second round.
    connect(cmbPos, &QComboBox::currentTextChanged, this, [this](const QString& s) {
        if (m_bRendering) return;
        Gather();
        Act([&] { m_model.ChoosePosition(s.toStdString()); });
    });
    // Works as for the position: typed text is gathered first, then the model is told of the new
    // state. The school list is refilled by the redraw that follows.
    connect(cmbState, &QComboBox::currentTextChanged, this, [this](const QString& s) {
        if (m_bRendering) return;
        Gather();
        Act([&] { m_model.ChooseState(s.toStdString()); });
    });

    // The athletic ratings in two columns, the skill grid beside them.
    auto* pAthletic = caption(QStringLiteral("Label4"), QStringLiteral("Athletic ratings"), xLeft, kRatingTop - 24);
    pAthletic->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
    pAthletic->resize(140, pAthletic->height()); // the heading is wider than a field's caption
    // Indexed like the model's attributes, from 1, with an empty entry at 0. The order must match
    // AttributeNames(), since caption and box are paired by index alone.
    static const char* const kBoxNames[clsPlayerEditModel::kAttributes + 1] = {
        "",           "txtAdaptability", "txtDiscipline",     "txtDurability", "txtEndurance",
        "txtWorkEthic", "txtAcceleration", "txtAggressiveness", "txtAgility",  "txtInstincts",
        "txtJumping", "txtSpeed",        "txtStrength",       "txtIntelligence"};
    // Attributes 1 to 7 fill the left column and 8 to 13 the right. Number 7 lands in row 6, at
    // top 392 + 6 * 23 = 530; number 8 starts the second column in row 0, 140 pixels to the right
    // at top 392.
    for (std::size_t k = 1; k <= clsPlayerEditModel::kAttributes; ++k) {
        const int iCol = k <= 7 ? 0 : 1;
        const int iRow = static_cast<int>(k <= 7 ? k - 1 : k - 8);
        const int x = xLeft + iCol * 140, y = kRatingTop + kStep * iRow;
        caption(QStringLiteral("lblRatTitle_a%1").arg(k), QString::fromLatin1(clsPlayerEditModel::AttributeNames()[k]), x, y);
        txtAttr[k] = NewBox(p, QString::fromLatin1(kBoxNames[k]), QRect(x + 92, y, 40, 20));
    }
    auto* pSkills = caption(QStringLiteral("Label8"), QStringLiteral("Skill ratings"), xRight, kRatingTop - 24);
    pSkills->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
    caption(QStringLiteral("Label5"), QStringLiteral("Current"), xRight + 130, kRatingTop - 24);
    caption(QStringLiteral("Label6"), QStringLiteral("Potential"), xRight + 190, kRatingTop - 24);
    // Runs one row past the skills for arm strength, which shares the grid but is kept in txtAS
    // rather than txtSkill. With 7 skill rows, r = 8 is the arm row, at top 392 + 7 * 23 = 553.
    for (std::size_t r = 1; r <= clsPlayerEditModel::kSkillRows + 1; ++r) {
        const int y = kRatingTop + kStep * static_cast<int>(r - 1);
        const bool bArm = r > clsPlayerEditModel::kSkillRows;
        QLabel* pCaption = NewLabel(p, bArm ? QStringLiteral("lblRatTitle_8") : QStringLiteral("lblSkill_%1").arg(r),
                                    QRect(xRight, y + 3, 126, 16), false);
        pCaption->setStyleSheet(QStringLiteral("color: #8d9bb0;"));
        // A reference, so the boxes made below are stored straight into the member array. Entry 1
        // is the current rating at left 634, entry 2 the potential at 694.
        Pair& boxes = bArm ? txtAS : txtSkill[r];
        for (std::size_t i = 1; i <= 2; ++i) {
            const QString sName = bArm ? QStringLiteral("txtAS_%1").arg(i) : QStringLiteral("txtSkill%1_%2").arg(r).arg(i);
            boxes[i] = NewBox(p, sName, QRect(xRight + 130 + 60 * static_cast<int>(i - 1), y, 40, 20));
        }
        if (bArm) {
            pCaption->setText(QStringLiteral("Arm Strength"));
        } else {
            // A stand-by text: Render writes the model's caption over it, which is why the label
            // is kept in lblSkill. The arm caption is fixed and needs no member.
            pCaption->setText(QStringLiteral("Skill %1").arg(r));
            lblSkill[r] = pCaption;
        }
    }
}

// Uses the same columns and row step as the player panel, with wider captions. Captions created
// with an empty text are set by RenderCoach from the model, and their labels are therefore kept as
// members.
void frmPlayerEdit::BuildCoachPanel() {
    fraCoach = NewPanel(QStringLiteral("fraCoach"));
    // Hidden until Render finds the model in coach mode; otherwise it would cover the player
    // panel, which was made earlier.
    fraCoach->hide();
    QWidget* p = fraCoach;
    auto caption = [this, p](const QString& sName, const QString& sText, int x, int y) {
        return NewCaption(p, sName, sText, QRect(x, y + 3, 126, 16));
    };
    const int xLeft = kPlayerEditPanelLeft + 6, xRight = kPlayerEditPanelLeft + 290;
    auto at = [](int k) { return kFieldTop + kStep * k; };
    caption(QStringLiteral("lblCoachFirstName"), QStringLiteral("First name"), xLeft, at(0));
    txtCoachFirstName = NewBox(p, QStringLiteral("txtCoachFirstName"), QRect(xLeft + 110, at(0), 150, 20));
    caption(QStringLiteral("lblCoachLastName"), QStringLiteral("Last name"), xLeft, at(1));
    txtCoachLastName = NewBox(p, QStringLiteral("txtCoachLastName"), QRect(xLeft + 110, at(1), 150, 20));
    caption(QStringLiteral("lblCoachRole"), QStringLiteral("Coach Role"), xLeft, at(2));
    txtCoachRole = NewBox(p, QStringLiteral("txtCoachRole"), QRect(xLeft + 110, at(2), 150, 20));
    // The role is shown but cannot be typed over, and Gather accordingly leaves it out.
    txtCoachRole->setReadOnly(true);
    caption(QStringLiteral("lblAlmaMater"), QStringLiteral("Alma Mater"), xLeft, at(3));
    cmbAlmaMater = NewCombo(p, QStringLiteral("cmbAlmaMater"), QRect(xLeft + 110, at(3), 150, 20), {});
    lblPref = caption(QStringLiteral("lblPref"), QString(), xLeft, at(4));
    cmbPref = NewCombo(p, QStringLiteral("cmbPref"), QRect(xLeft + 110, at(4), 150, 20), {});
    caption(QStringLiteral("lblAge"), QStringLiteral("Age"), xRight, at(0));
    txtAge = NewBox(p, QStringLiteral("txtAge"), QRect(xRight + 110, at(0), 60, 20));
    caption(QStringLiteral("lblExperience"), QStringLiteral("Experience"), xRight, at(1));
    txtExperience = NewBox(p, QStringLiteral("txtExperience"), QRect(xRight + 110, at(1), 60, 20));
    caption(QStringLiteral("lblPrestige"), QStringLiteral("Coach Prestige"), xRight, at(2));
    txtPrestige = NewBox(p, QStringLiteral("txtPrestige"), QRect(xRight + 110, at(2), 60, 20));
    caption(QStringLiteral("lblSalary"), QStringLiteral("Salary"), xRight, at(3));
    txtSalary = NewBox(p, QStringLiteral("txtSalary"), QRect(xRight + 110, at(3), 80, 20));
    caption(QStringLiteral("lblMotivation"), QStringLiteral("Motivation"), xRight, at(4));
    txtMotivation = NewBox(p, QStringLiteral("txtMotivation"), QRect(xRight + 110, at(4), 60, 20));

    auto* pScouting = caption(QStringLiteral("lblScoutHeading"), QStringLiteral("Scouting Ratings (1=Great, 5=Poor)"),
                              xLeft, kRatingTop - 24);
    // The heading is longer than a field's caption; 260 pixels end at 480, short of the right
    // column at 504.
    pScouting->resize(260, 16);
    pScouting->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
    auto* pDev = caption(QStringLiteral("lblDevHeading"), QStringLiteral("Dev Ratings"), xRight, kRatingTop - 24);
    pDev->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
    lblGameplan = caption(QStringLiteral("lblGameplan"), QString(), xLeft, kRatingTop);
    txtGameplan = NewBox(p, QStringLiteral("txtGameplan"), QRect(xLeft + 110, kRatingTop, 40, 20));
    // The gameplan box takes the first line of the left column, so the scouting rows start one
    // step lower than the development rows. For r = 1 the scouting box is at 415 and the
    // development box at 392; for r = 4 they are at 484 and 461.
    for (std::size_t r = 1; r <= clsCoachEditModel::kRows; ++r) {
        const int y = kRatingTop + kStep * static_cast<int>(r);
        lblScout[r] = caption(QStringLiteral("lblScout_%1").arg(r), QString(), xLeft, y);
        txtScout[r] = NewBox(p, QStringLiteral("txtScout_%1").arg(r), QRect(xLeft + 110, y, 40, 20));
        lblDev[r] = caption(QStringLiteral("lblDev_%1").arg(r), QString(), xRight, y - kStep);
        txtDev[r] = NewBox(p, QStringLiteral("txtDev_%1").arg(r), QRect(xRight + 110, y - kStep, 40, 20));
    }
}

// A watched label reports its events to this form's eventFilter before handling them itself. The
// filter tells labels apart by comparing pointers with the members, so a watched label needs a
// member to be recognised.
QLabel* frmPlayerEdit::NewLabel(QWidget* pParent, const QString& sName, const QRect& place, bool bWatched) {
    QLabel* pLabel = modScreenParts::NewLabel(pParent, sName, place, false);
    if (bWatched) pLabel->installEventFilter(this);
    return pLabel;
}

QLabel* frmPlayerEdit::NewCaption(QWidget* pParent, const QString& sName, const QString& sText, const QRect& place) {
    QLabel* pLabel = NewLabel(pParent, sName, place, false);
    pLabel->setText(sText);
    pLabel->setStyleSheet(QStringLiteral("color: #8d9bb0;"));
    return pLabel;
}

// The panel fills the form from its top left corner, so a child's place in the panel is also its
// place on the screen.
QWidget* frmPlayerEdit::NewPanel(const QString& sName) {
    auto* pPanel = new QWidget(this);
    pPanel->setObjectName(sName);
    pPanel->setGeometry(0, 0, kPlayerEditWidth, kPlayerEditHeight);
    // The panel covers the whole form: the mouse over it is over the form.
    modScreenParts::MarkGround(pPanel);
    return pPanel;
}

// The box sets no limit on length or characters; its text goes to the model as a plain string
// through Gather.
QLineEdit* frmPlayerEdit::NewBox(QWidget* pParent, const QString& sName, const QRect& place) {
    auto* pBox = new QLineEdit(pParent);
    pBox->setObjectName(sName);
    pBox->setGeometry(place);
    return pBox;
}

// An empty list is allowed and is used where the entries depend on loaded data. Qt selects the
// first entry added to an empty combo and signals it, so connect to the combo only after this
// returns.
QComboBox* frmPlayerEdit::NewCombo(QWidget* pParent, const QString& sName, const QRect& place,
                                   const std::vector<std::string>& items) {
    auto* pCombo = new ctlDropList(pParent);
    pCombo->setObjectName(sName);
    pCombo->setGeometry(place);
    for (const auto& s : items) pCombo->addItem(Text(s));
    return pCombo;
}

frmPlayerEdit* frmPlayerEdit::Open(QWidget* pParent) {
    // The player editor always starts from the screen's design.
    if (pParent)
        if (auto* pOld = pParent->findChild<frmPlayerEdit*>(QStringLiteral("frmPlayerEdit"), Qt::FindDirectChildrenOnly))
            delete pOld;
    // Any earlier editor under this parent has been deleted at once, not merely closed, so a later
    // search by name cannot find the old one. Text typed into it but not saved goes with it.
    auto* pForm = new frmPlayerEdit(pParent);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    // Loaded and drawn before show, so the form first appears with its data. No guard is used
    // here, and an exception from the model would reach the caller.
    pForm->LoadPlayerEditor();
    // Undoes the hiding done by the constructor. OpenCoach has no such step, so on a form it
    // creates itself rows 4 to 27 stay hidden, while a form made by Open keeps them shown.
    for (std::size_t r = 4; r <= kRows; ++r) {
        pForm->lblName[r]->show();
        pForm->lblRAT2[r]->show();
    }
    pForm->show();
    return pForm;
}

frmPlayerEdit* frmPlayerEdit::OpenCoach(QWidget* pParent) {
    // Without a parent there is nothing to search, and a new form is made each time. Only direct
    // children count, so an editor nested deeper is not taken over.
    auto* pForm = pParent ? pParent->findChild<frmPlayerEdit*>(QStringLiteral("frmPlayerEdit"),
                                                               Qt::FindDirectChildrenOnly)
                          : nullptr;
    if (!pForm) {
        pForm = new frmPlayerEdit(pParent);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    // A reused form does not run its constructor again, so the current screen has to be set here;
    // for a new form this only repeats the value.
    modGlobals::g_iScreen = kScreenId;
    pForm->LoadCoachEditor();
    pForm->show();
    return pForm;
}

// Switches the model to the coach data and redraws; Render follows the mode and swaps the panels.
void frmPlayerEdit::LoadCoachEditor() {
    m_model.LoadCoachEditor();
    Render();
}

void frmPlayerEdit::LoadPlayerEditor() {
    m_model.LoadPlayerEditor();
    Render();
}

template <class Fn>
void frmPlayerEdit::Act(Fn&& fn) {
    modNavigation::RunGuarded(std::forward<Fn>(fn));
    Render();
}

void frmPlayerEdit::Gather() {
    // The two modes write to separate edit records, and only the visible panel is read. The early
    // return keeps the hidden player fields, which may belong to an earlier selection, out of the
    // model.
    if (m_model.Mode() == clsPlayerEditModel::CoachMode) {
        auto& c = m_model.CoachEdit().Edit();
        c.sFirstName = txtCoachFirstName->text().toStdString();
        c.sLastName = txtCoachLastName->text().toStdString();
        // The school is passed as its position in the list, -1 when none is chosen, unlike the
        // preference below, which goes as text.
        c.iAlmaMater = cmbAlmaMater->currentIndex();
        c.sAge = txtAge->text().toStdString();
        c.sExperience = txtExperience->text().toStdString();
        c.sPrestige = txtPrestige->text().toStdString();
        c.sSalary = txtSalary->text().toStdString();
        c.sMotivation = txtMotivation->text().toStdString();
        c.sPref = cmbPref->currentText().toStdString();
        c.sGameplan = txtGameplan->text().toStdString();
        for (std::size_t r = 1; r <= clsCoachEditModel::kRows; ++r) {
            c.asScout[r] = txtScout[r]->text().toStdString();
            c.asDev[r] = txtDev[r]->text().toStdString();
        }
        return;
    }
    // Everything is copied as raw text with no checking or conversion. A combo with no selection
    // gives an empty string.
    auto& f = m_model.Edit();
    auto text = [](const QLineEdit* p) { return p->text().toStdString(); };
    f.sPos = cmbPos->currentText().toStdString();
    f.sState = cmbState->currentText().toStdString();
    f.sHS = cmbHS->currentText().toStdString();
    f.sYear = cmbYear->currentText().toStdString();
    f.sRS = cmbRS->currentText().toStdString();
    f.sScholarship = cmbScholarship->currentText().toStdString();
    f.sFirstName = text(txtFirstName);
    f.sLastName = text(txtLastName);
    f.sNumber = text(txtNumber);
    f.sHeight = text(txtHeight);
    f.sWeight = text(txtWeight);
    f.sIdealWeight = text(txtIdealWeight);
    // All these arrays count from 1, in the form and in the model alike; entry 0 is never read,
    // and on the form it is a null pointer.
    for (std::size_t k = 1; k <= clsPlayerEditModel::kAttributes; ++k) f.asAttr[k] = text(txtAttr[k]);
    for (std::size_t r = 1; r <= clsPlayerEditModel::kSkillRows; ++r)
        for (std::size_t i = 1; i <= 2; ++i) f.asSkill[r][i] = text(txtSkill[r][i]);
    for (std::size_t i = 1; i <= 2; ++i) f.asArmStrength[i] = text(txtAS[i]);
}

void frmPlayerEdit::Render() {
    // Setting controls below fires their change signals, and the handlers leave at once while this
    // is set. Each way out of the function has to clear it again, or the combos and the scroll bar
    // would stop reacting to the user.
    m_bRendering = true;
    picBackground->setPixmap(Picture(m_model.BackgroundPicture()));

    // Refilled only when the league's teams changed: the chooser's own change
    // signal must not find its list rebuilt under it.
    if (cmbTeam->count() != static_cast<int>(m_model.Teams().size())) {
        cmbTeam->clear();
        for (const auto& e : m_model.Teams()) cmbTeam->addItem(Text(e.sText));
    }
    // Runs on every redraw, so the chooser returns to the model's team even if the choice was not
    // accepted.
    cmbTeam->setCurrentIndex(m_model.ChosenTeamEntry());

    for (std::size_t r = 1; r <= kRows; ++r) {
        const auto& row = m_model.ListRow(static_cast<std::int16_t>(r));
        lblName[r]->setText(Text(row.sName));
        lblRAT2[r]->setText(Text(row.sSecond));
    }
    const auto& scroll = m_model.Scroll();
    // The range goes in before the value, so that the new value is not set against the limits of
    // the previous list.
    dtScrollBar->SetMin(scroll.iMin);
    dtScrollBar->SetMax(scroll.iMax);
    dtScrollBar->SetValue(scroll.iValue);
    dtScrollBar->SetEnabled(scroll.bEnabled);
    // PointerRow() indexes the table unchecked and must lie in 0 to 27. Row 1 gives 2045 / 15 - 2
    // = 134, two pixels below the top of its text at 132.
    imgPlayerPoint->move(kPlayerEditPointerLeft, kPlayerEditPointerTwips[static_cast<std::size_t>(m_model.PointerRow())] / 15 - 2);
    imgPlayerPoint->setVisible(m_model.PointerVisible());

    const bool bCoach = m_model.Mode() == clsPlayerEditModel::CoachMode;
    lblRAT2[0]->setText(bCoach ? QStringLiteral("Role") : QStringLiteral("Pos"));
    // The list holds the team's coordinators in the coach editor.
    Label1->setText(bCoach ? QStringLiteral("Select coordinator") : QStringLiteral("Select player"));
    // Exactly one panel is visible after these two lines, as they cover the same area.
    fraPlayer->setVisible(!bCoach);
    fraCoach->setVisible(bCoach);
    // In coach mode the player controls keep their old contents behind the hidden panel; they are
    // refreshed by the first redraw in player mode.
    if (bCoach) {
        RenderCoach();
        m_bRendering = false;
        return;
    }

    const auto& c = m_model.HeaderCard();
    lblInjury->setText(Text(c.sInjury));
    lblInjury->setStyleSheet(QStringLiteral("color: %1;").arg(PlayerEditColour(c.lInjuryColour)));
    lblPlayerRating->setText(Text(c.sRating));
    imgPlayer->setPixmap(Picture(c.sPhoto));
    lblPlayerName->setText(Text(c.sName));
    // School colours as text, made to read on the school's bands they lie on.
    auto rgb = [](std::int32_t l) { return QColor(l & 0xFF, (l >> 8) & 0xFF, (l >> 16) & 0xFF); };
    const QColor primary = rgb(c.lPrimary), shade = rgb(c.lShade);
    // Adjusting a colour to read on one band may spoil it on the other, so the pair of adjustments
    // is repeated three times and the last one is against the shade. The result is a #rrggbb name
    // that the style sheet takes directly.
    auto readable = [&](std::int32_t lColour) {
        QColor text = rgb(lColour);
        for (int iPass = 0; iPass < 3; ++iPass)
            text = modScreenParts::ReadableOn(modScreenParts::ReadableOn(text, primary), shade);
        return text.name();
    };
    for (QLabel* pLabel : {lblPos, lblNum, lblYear})
        pLabel->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(readable(c.lPosColour)));
    lblPos->setText(Text(c.sPos));
    lblNum->setText(Text(c.sNum));
    lblYear->setText(Text(c.sYear));
    lblTeamAbbr->setText(Text(c.sTeamAbbr));
    lblTeamAbbr->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(readable(c.lAbbrColour)));
    lblTeamMarquee->setText(Text(c.sMarquee));
    lblTeamMarquee->setStyleSheet(QStringLiteral("color: %1;").arg(PlayerEditColour(c.lMarqueeColour)));
    // Comes after the text and the style are set, so that the fitting works on what will be shown.
    modScreenParts::FitBanner(lblTeamMarquee);
    shTeam1->setStyleSheet(QStringLiteral("background-color: %1;").arg(PlayerEditColour(c.lPrimary)));
    shTeam2->setStyleSheet(QStringLiteral("background-color: %1;").arg(PlayerEditColour(c.lShade)));
    shTeam[1]->setStyleSheet(QStringLiteral("background-color: %1;").arg(PlayerEditColour(c.lPrimary)));
    shTeam[2]->setStyleSheet(QStringLiteral("background-color: %1;").arg(PlayerEditColour(c.lSecondary)));
    imgLogo->setPixmap(Picture(c.sHelmet));

    const auto& f = m_model.Panel();
    // A text that is not in the list makes findText return -1, which leaves the combo without a
    // selection. The match is exact and case-sensitive, and the next Gather would read such a
    // combo as an empty string.
    auto choose = [](QComboBox* p, const std::string& s) { p->setCurrentIndex(p->findText(Text(s))); };
    // The schools are replaced on each redraw, as they come with the panel's data, and must be in
    // place before the school is chosen below.
    cmbHS->clear();
    for (const auto& s : f.asSchools) cmbHS->addItem(Text(s));
    choose(cmbPos, f.sPos);
    choose(cmbState, f.sState);
    choose(cmbHS, f.sHS);
    choose(cmbYear, f.sYear);
    choose(cmbRS, f.sRS);
    choose(cmbScholarship, f.sScholarship);
    txtFirstName->setText(Text(f.sFirstName));
    txtLastName->setText(Text(f.sLastName));
    txtNumber->setText(Text(f.sNumber));
    txtHeight->setText(Text(f.sHeight));
    txtWeight->setText(Text(f.sWeight));
    txtIdealWeight->setText(Text(f.sIdealWeight));
    for (std::size_t k = 1; k <= clsPlayerEditModel::kAttributes; ++k) txtAttr[k]->setText(Text(f.asAttr[k]));
    for (std::size_t r = 1; r <= clsPlayerEditModel::kSkillRows; ++r) {
        lblSkill[r]->setText(Text(f.asSkillCaption[r]));
        for (std::size_t i = 1; i <= 2; ++i) txtSkill[r][i]->setText(Text(f.asSkill[r][i]));
    }
    for (std::size_t i = 1; i <= 2; ++i) txtAS[i]->setText(Text(f.asArmStrength[i]));
    m_bRendering = false;
}

// Called by Render with m_bRendering set and the coach panel already made visible. It draws from
// Panel(), while Gather writes to Edit().
void frmPlayerEdit::RenderCoach() {
    const auto& f = m_model.Coach().Panel();
    // An empty caption means the field does not apply: caption and box are hidden together. The
    // box still gets its text below, so Gather reads the model's own value back from a hidden
    // field.
    auto show = [](QLabel* pCaption, QWidget* pBox, const std::string& sCaption) {
        pCaption->setText(Text(sCaption));
        pCaption->setVisible(!sCaption.empty());
        pBox->setVisible(!sCaption.empty());
    };
    txtCoachFirstName->setText(Text(f.sFirstName));
    txtCoachLastName->setText(Text(f.sLastName));
    txtCoachRole->setText(Text(f.sRole));
    // The first redraw finds the combo empty and fills it; later ones find the counts equal and
    // leave the list alone. The index set next refers to this order.
    if (cmbAlmaMater->count() != static_cast<int>(m_model.Coach().AlmaMaters().size())) {
        cmbAlmaMater->clear();
        for (const auto& e : m_model.Coach().AlmaMaters()) cmbAlmaMater->addItem(Text(e.sText));
    }
    cmbAlmaMater->setCurrentIndex(f.iAlmaMater);
    txtAge->setText(Text(f.sAge));
    txtExperience->setText(Text(f.sExperience));
    txtPrestige->setText(Text(f.sPrestige));
    txtSalary->setText(Text(f.sSalary));
    txtMotivation->setText(Text(f.sMotivation));
    // The choices belong to the coach shown, so they are rebuilt each time before the saved
    // preference is looked up; one that is not found leaves the combo without a selection.
    cmbPref->clear();
    for (const auto& s : f.asPrefItems) cmbPref->addItem(Text(s));
    cmbPref->setCurrentIndex(cmbPref->findText(Text(f.sPref)));
    show(lblPref, cmbPref, f.sPrefCaption);
    show(lblGameplan, txtGameplan, f.sGameplanCaption);
    txtGameplan->setText(Text(f.sGameplan));
    for (std::size_t r = 1; r <= clsCoachEditModel::kRows; ++r) {
        show(lblScout[r], txtScout[r], f.asScoutCaption[r]);
        txtScout[r]->setText(Text(f.asScout[r]));
        show(lblDev[r], txtDev[r], f.asDevCaption[r]);
        txtDev[r]->setText(Text(f.asDev[r]));
    }
}

// These calls come from outside the form's signals, so no check of m_bRendering is needed. The
// redraw updates the list, the pointer and the scroll bar together.
void frmPlayerEdit::ScrollListUp() {
    Act([this] { m_model.ScrollListUp(); });
}

void frmPlayerEdit::ScrollListDown() {
    Act([this] { m_model.ScrollListDown(); });
}

// Gets the events of the labels made with bWatched. Moves only change the highlights and are
// passed on; left clicks on a row, on Save or on Reset run an action and are consumed by returning
// true.
bool frmPlayerEdit::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseMove) {
        if (pWatched == lblSave) {
            imgButtons->setPixmap(Picture(m_model.SaveLitPicture()));
        } else if (pWatched == lblReset) {
            // The model gives an empty name when the reset button has nothing to light, and then
            // the strip keeps the picture it has.
            const std::string sLit = m_model.ResetLitPicture();
            if (!sLit.empty()) imgButtons->setPixmap(Picture(sLit));
        } else if (pWatched == imgButtons) {
            // The pointer is on the strip but beside both labels, so an empty picture takes the
            // light away.
            imgButtons->setPixmap(QPixmap());
        } else if (pWatched == lblCloseButton) {
            modNavigation::LightCloseButton();
        } else if (pWatched == imgBottomClose) {
            modNavigation::UnlightCloseButton();
        }
        return false;
    }
    // Everything but a left click goes to the base class; from here on the event is known to be
    // one.
    if (!modScreenParts::IsLeftClick(pWatched, pEvent)) return QWidget::eventFilter(pWatched, pEvent);
    for (std::size_t r = 1; r <= kRows; ++r) {
        if (pWatched == lblName[r] || pWatched == lblRAT2[r]) {
            // Selecting another row skips Gather, so edits to the previous player that were not
            // saved are not handed over before the panel is redrawn.
            Act([&] { m_model.SelectRow(static_cast<std::int16_t>(r)); });
            return true;
        }
    }
    if (pWatched == lblSave) {
        // Must come before Save, which works on the model and cannot see the boxes.
        Gather();
        Act([this] {
            // The edit changes the league in memory only: the user is told so.
            if (m_model.Save())
                platform::Host().ShowMessage(clsPlayerEditModel::kSavedMessage);
        });
        return true;
    }
    if (pWatched == lblReset) {
        // The injury is reset by the model, but the redraw touches every box, so the typed text is
        // handed over first.
        Gather();
        Act([this] { m_model.ResetInjury(); });
        return true;
    }
    // Left clicks on the remaining watched labels, such as the close button's, are not consumed
    // and go on to the label.
    return false;
}

// The pointer is on the form's ground and no longer on a button, so the lit button, the close
// button and the interface's other highlights are all put out, and the cursor returns to the
// inherited one.
void frmPlayerEdit::mouseMoveEvent(QMouseEvent* pEvent) {
    imgButtons->setPixmap(QPixmap());
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    unsetCursor();
    QWidget::mouseMoveEvent(pEvent);
}
