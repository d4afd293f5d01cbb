/*
 * Builds and runs the game plan screen for offence or defence. The constructor places the widgets
 * at fixed pixels, ShowFor fills them for a team, and afterwards a pick or an option goes to
 * m_model and Render draws the model back into the widgets. Typed text travels the other way
 * through TakeBoxes or, for a single column, when the focus leaves a grid cell. Filling a combo
 * fires the same signal as a user's pick, so m_bRendering and g_iReady silence the handlers during
 * a fill. The playing-time panel runs beside this cycle, with its own load, suggest and save.
 */
#include "ui/frmGameplanBase.h"

#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/ctlPlayingTime.h"
#include "ui/frmCommonDiag.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Where the screen sits in the work area and its size, in pixels.
constexpr int kGameplanBaseLeft = 233, kGameplanBaseTop = 36, kGameplanBaseWidth = 782, kGameplanBaseHeight = 630;
// The grid: row captions at the left, then twelve columns.
constexpr int kGameplanBaseCaptionLeft = 20, kGridLeft = 130, kGameplanBaseColumnWidth = 42, kGameplanBaseBoxWidth = 38;
// Rows are 24 pixels apart and the totals follow directly under the last one: with five rows they
// stand at 234 + 5 * 24 = 354, with three at 306.
constexpr int kHeadTop = 214, kGameplanBaseRowTop = 234, kGameplanBaseRowHeight = 24;
// The option strips drawn on the background, their buttons side by side.
constexpr int kGameplanBaseStripLeft = 20, kButtonWidth = 122, kGameplanBaseButtonGap = 1, kButtonHeight = 30;
constexpr int kTopStripTop = 178, kBottomStripTop = 594;
// The results panel and the team boxes at the right.
constexpr int kSideLeft = 644, kSideWidth = 132;

using modScreenParts::Text;

// Indexed by button number from 1. Element 0 only keeps the numbers aligned, as ShowOptionPictures
// clears the strip for 0 instead of reading it.
const char* const kTopLit[6] = {"", "creategameplanlit.jpg", "suggestgameplanlit.jpg", "savegameplanlit.jpg",
                                "importgameplanlit.jpg", "exportgameplanlit.jpg"};
const char* const kBottomLit[4] = {"", "resetlit.jpg", "suggestlit.jpg", "savechangeslit.jpg"};

// Buttons count from 1: the third starts at 20 + 2 * (122 + 1) = 266. The strips are sized from
// the same constants, so the fifth button ends at 634, exactly where the 614 pixel wide top strip
// does.
QRect ButtonPlace(int iTop, int i) {
    return QRect(kGameplanBaseStripLeft + (i - 1) * (kButtonWidth + kGameplanBaseButtonGap), iTop, kButtonWidth, kButtonHeight);
}

} // namespace

frmGameplanBase::frmGameplanBase(QWidget* pParent, bool bOffense) : QWidget(pParent), m_model(bOffense) {
    // Holds the ready flag at 0 while the widgets are made, so the handlers connected below would
    // ignore a combo that changes during construction.
    modScreenParts::FlagScope ready(modGlobals::g_iReady, 0);
    setObjectName(bOffense ? QStringLiteral("frmOffGameplan") : QStringLiteral("frmDefGameplan"));
    setGeometry(kGameplanBaseLeft, kGameplanBaseTop, kGameplanBaseWidth, kGameplanBaseHeight);
    setFixedSize(kGameplanBaseWidth, kGameplanBaseHeight);
    // Without tracking, mouseMoveEvent would arrive only while a mouse button is held, and a lit
    // option would stay lit after the pointer moved off it.
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));
    g_sTeamId = std::to_string(modGlobals::g_oConfig->iTeamSelected);

    // Made first, because later siblings are stacked above earlier ones and this picture covers
    // the whole form.
    auto* pBackground = NewLabel(QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(modScreenParts::ScreenPicture(
        Folder(), bOffense ? "offensivegameplan.jpg" : "defensivegameplan.jpg"));
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The team banner.
    NewLabel(QStringLiteral("lblTeamMarquee"), QRect(20, 8, 600, 30), false)
        ->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 18px; font-weight: bold;"));
    NewLabel(QStringLiteral("lblTeamAbbr"), QRect(20, 40, 120, 20), false);
    NewLabel(QStringLiteral("imgLogo"), QRect(690, 8, 80, 80), false);
    for (int i = 1; i <= 2; ++i) {
        auto* pColor = new QFrame(this);
        pColor->setObjectName(QStringLiteral("shColor_%1").arg(i));
        pColor->setGeometry(20 + (i - 1) * 60, 64, 56, 8);
    }

    // The plan, its name and the toggle.
    NewLabel(QStringLiteral("lblCurrentGameplan"), QRect(20, 82, 108, 20), false)->setText(QStringLiteral("Current gameplan"));
    cmbGameplan = new ctlDropList(this);
    cmbGameplan->setObjectName(QStringLiteral("cmbGameplan"));
    cmbGameplan->setGeometry(130, 80, 200, 22);
    // Render clears and refills this combo, which emits the signal again; without the m_bRendering
    // test SelectPlan would run on a half-filled list and start a Render inside Render. An emptied
    // combo reports -1, which is no plan.
    connect(cmbGameplan, &QComboBox::currentIndexChanged, this, [this](int iIndex) {
        if (m_bRendering || modGlobals::g_iReady == 0 || iIndex < 0) return;
        m_model.SelectPlan(iIndex);
        Render();
    });
    NewLabel(QStringLiteral("lblName"), QRect(20, 108, 108, 20), false)->setText(QStringLiteral("Name"));
    txtName = NewBox(QStringLiteral("txtName"), QRect(130, 106, 200, 22), 20);
    imgToggle = NewLabel(QStringLiteral("imgToggle"), QRect(130, 136, 16, 16), false);
    // Lies exactly over the picture and is made after it, so this label receives the click;
    // eventFilter tests for it and not for imgToggle.
    lblToggle = NewLabel(QStringLiteral("lblToggle"), QRect(130, 136, 16, 16), true);
    lblToggle->setToolTip(QStringLiteral("Click to use current gameplan this week"));
    NewLabel(QStringLiteral("lblUseThisWeek"), QRect(150, 134, 180, 20), false)->setText(QStringLiteral("Use for this week's game"));

    // The situation.
    NewLabel(QStringLiteral("lblGameSituation"), QRect(350, 60, 270, 18), false)->setText(QStringLiteral("Game situation"));
    const char* const kBands[3] = {"Field position", "Score", "Time remaining"};
    for (int b = clsGameplanModel::kField; b <= clsGameplanModel::kTime; ++b) {
        // The three bands are 24 pixels apart, at y = 80, 104 and 128. The caption array starts at
        // 0 while b starts at kField, hence the subtraction.
        const int y = 80 + (b - clsGameplanModel::kField) * 24;
        NewLabel(QStringLiteral("lblBand_%1").arg(b), QRect(350, y + 2, 100, 20), false)
            ->setText(QString::fromLatin1(kBands[b - clsGameplanModel::kField]));
        auto* pCombo = new ctlDropList(this);
        pCombo->setObjectName(QStringLiteral("cmbOption_%1").arg(b));
        pCombo->setGeometry(452, y, 176, 22);
        // b is captured by value, since the loop variable is gone by the time the user picks
        // something.
        connect(pCombo, &QComboBox::currentIndexChanged, this, [this, b](int iIndex) {
            if (m_bRendering || modGlobals::g_iReady == 0 || iIndex < 0) return;
            m_model.SelectSituation(b, iIndex);
            Render();
        });
        cmbOption[static_cast<std::size_t>(b)] = pCombo;
    }

    // The top options over their strip.
    imgTopOptions = NewLabel(QStringLiteral("imgTopOptions"), QRect(kGameplanBaseStripLeft, kTopStripTop, 5 * kButtonWidth + 4 * kGameplanBaseButtonGap, kButtonHeight), true);
    // Made after the strip, so the buttons lie above it and meet the pointer first. The strip
    // itself is met only in the one-pixel gaps, where eventFilter puts the lights out.
    for (int i = 1; i <= 5; ++i)
        lblTopOptions[static_cast<std::size_t>(i)] = NewLabel(QStringLiteral("lblTopOptions_%1").arg(i), ButtonPlace(kTopStripTop, i), true);
    lblTopOptions[1]->setToolTip(QStringLiteral("Creates gameplan using current one as a template"));

    // The grid.
    static const char* const kOffRows[6] = {"", "txtIR", "txtOR", "txtSP", "txtMP", "txtLP"};
    static const char* const kDefRows[4] = {"", "txtRun", "txtNormal", "txtPass"};
    NewLabel(QStringLiteral("lblDownDistance"), QRect(kGameplanBaseCaptionLeft, kHeadTop, 108, 18), false)
        ->setText(QStringLiteral("Down & distance"));
    for (int c = 1; c <= kColumns; ++c) {
        // The heading starts 2 pixels left of its box and is 42 wide against 38, so both share one
        // centre: for column 1 that is 128 + 21 = 130 + 19 = 149.
        QLabel* pHead = NewLabel(QStringLiteral("lblDD_%1").arg(c), QRect(kGridLeft + (c - 1) * kGameplanBaseColumnWidth - 2, kHeadTop, kGameplanBaseColumnWidth, 18), false);
        pHead->setText(Text(clsGameplanModel::ColumnCaption(c)));
        pHead->setAlignment(Qt::AlignCenter);
        pHead->setStyleSheet(QStringLiteral("font-size: 9px;"));
        lblDD[static_cast<std::size_t>(c)] = pHead;
    }
    const int iRows = m_model.Rows();
    // Runs once more than the model has rows; the extra pass makes the TOTAL caption and the total
    // boxes.
    for (int r = 1; r <= iRows + 1; ++r) {
        const int y = kGameplanBaseRowTop + (r - 1) * kGameplanBaseRowHeight;
        QLabel* pCaption = NewLabel(QStringLiteral("lblPercent_%1").arg(r), QRect(kGameplanBaseCaptionLeft, y, 108, 22), false);
        pCaption->setText(r <= iRows ? Text(m_model.RowCaption(r)) : QStringLiteral("TOTAL"));
        // The TOTAL caption stays out of lblPercent, whose last element belongs to row kMostRows;
        // storing it on a screen with that many rows would write past the array.
        if (r <= iRows) lblPercent[static_cast<std::size_t>(r)] = pCaption;
        for (int c = 1; c <= kColumns; ++c) {
            const QRect place(kGridLeft + (c - 1) * kGameplanBaseColumnWidth, y, kGameplanBaseBoxWidth, 22);
            if (r > iRows) {
                QLineEdit* pTotal = NewBox(QStringLiteral("txtTotal_%1").arg(c), place, 3);
                // Totals come from the model, so the box refuses typing and neither Tab nor a
                // click gives it the focus.
                pTotal->setReadOnly(true);
                pTotal->setFocusPolicy(Qt::NoFocus);
                txtTotal[static_cast<std::size_t>(c)] = pTotal;
                continue;
            }
            const char* sRow = bOffense ? kOffRows[r] : kDefRows[r];
            txtCell[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                NewBox(QStringLiteral("%1_%2").arg(QString::fromLatin1(sRow)).arg(c), place, 3);
        }
    }

    // The results panel.
    static const char* const kOffResults[6] = {"", "lblIR", "lblOR", "lblSP", "lblMP", "lblLP"};
    static const char* const kDefResults[4] = {"", "lblTR", "lblNorm", "lblTP"};
    Label2[0] = NewLabel(QStringLiteral("Label2_0"), QRect(kSideLeft, 96, kSideWidth, 14), false);
    Label2[0]->setText(bOffense ? QStringLiteral("Off philosophy") : QStringLiteral("Def philosophy"));
    lblPhilosophy = NewLabel(QStringLiteral("lblPhilosophy"), QRect(kSideLeft, 110, kSideWidth, 16), false);
    for (int r = 1; r <= iRows; ++r) {
        // The defence's captions are Label2(3) to Label2(5), as its twin's last three.
        const int iCaption = bOffense ? r : r + 2;
        // Caption and value form a pair every 32 pixels: row 1 has its caption at 128 and its
        // value at 142. The model's caption list counts from 0, the rows from 1.
        const int y = 96 + r * 32;
        QLabel* pCaption = NewLabel(QStringLiteral("Label2_%1").arg(iCaption), QRect(kSideLeft, y, kSideWidth, 14), false);
        pCaption->setText(Text(m_model.ResultCaptions()[static_cast<std::size_t>(r - 1)]));
        Label2[static_cast<std::size_t>(iCaption)] = pCaption;
        lblResult[static_cast<std::size_t>(r)] = NewLabel(
            QString::fromLatin1(bOffense ? kOffResults[r] : kDefResults[r]), QRect(kSideLeft, y + 14, kSideWidth, 16), false);
    }

    // The team's two boxes.
    if (bOffense) {
        // On defence both box pointers stay null. The other methods test txtFourthDown alone
        // before using either box, so the two must be created together.
        NewLabel(QStringLiteral("lblPercent_6"), QRect(kSideLeft, 300, kSideWidth, 16), false)->setText(QStringLiteral("4th down attempts"));
        txtFourthDown = NewBox(QStringLiteral("txtPercent_6"), QRect(kSideLeft, 318, 40, 22), 3);
        NewLabel(QStringLiteral("lblAverage"), QRect(kSideLeft + 46, 320, 80, 18), false)->setText(QStringLiteral("50 = avg"));
        NewLabel(QStringLiteral("lblPercent_7"), QRect(kSideLeft, 346, kSideWidth, 16), false)->setText(QStringLiteral("Max FG range"));
        txtMaxFG = NewBox(QStringLiteral("txtPercent_7"), QRect(kSideLeft, 364, 40, 22), 2);
    }

    // The playing-time panel in the lower part, its options under it.
    m_pPT = new ctlPlayingTime(this, bOffense);
    // Gives the panel's starter boxes the same select-on-entry behaviour as the form's own boxes.
    // Elements may be null, and leaving a starter box matches no grid cell, so it changes nothing
    // in the model.
    for (QLineEdit* pBox : m_pPT->txtStarter)
        if (pBox) pBox->installEventFilter(this);
    imgBottomOptions = NewLabel(QStringLiteral("imgBottomOptions"), QRect(kGameplanBaseStripLeft, kBottomStripTop, 3 * kButtonWidth + 2 * kGameplanBaseButtonGap, kButtonHeight), true);
    for (int i = 1; i <= 3; ++i)
        lblBottomOptions[static_cast<std::size_t>(i)] = NewLabel(QStringLiteral("lblBottomOptions_%1").arg(i), ButtonPlace(kBottomStripTop, i), true);
    imgBottomClose = NewLabel(QStringLiteral("imgBottomClose"), QRect(650, kBottomStripTop, 120, 30), true);
    lblCloseButton = NewLabel(QStringLiteral("lblCloseButton"), QRect(650, kBottomStripTop, 120, 30), true);

    modGlobals::g_iScreen = m_model.ScreenId();
}

frmGameplanBase::~frmGameplanBase() = default;

std::string frmGameplanBase::Folder() const { return m_model.Offense() ? "offgameplan" : "defgameplan"; }

QLabel* frmGameplanBase::NewLabel(const QString& sName, const QRect& place, bool bWatched) {
    return modScreenParts::NewLabel(this, sName, place, bWatched);
}

QLineEdit* frmGameplanBase::NewBox(const QString& sName, const QRect& place, int iMaxLength) {
    auto* pBox = new QLineEdit(this);
    pBox->setObjectName(sName);
    pBox->setGeometry(place);
    pBox->setMaxLength(iMaxLength);
    // Routes the box's focus events through eventFilter, which selects the text on entry and, for
    // a grid cell, sums the column on leaving.
    pBox->installEventFilter(this);
    return pBox;
}

// The screen id is set again because a reused form doesn't pass through the constructor. The team
// must be stored before LoadGameplan, which reads g_sTeamId, and the form is shown only once it is
// filled.
void frmGameplanBase::ShowFor(std::int16_t iTeam) {
    modGlobals::g_iScreen = m_model.ScreenId();
    g_sTeamId = std::to_string(iTeam);
    LoadGameplan();
    show();
    cmbGameplan->setFocus();
}

// Loads the combos, banner, model and panel with the handlers silenced, then raises g_iReady
// whatever it was before and draws. The situation items must be in place before Render, which
// selects among them by index.
void frmGameplanBase::LoadGameplan() {
    modGlobals::g_iReady = 0;
    {
        m_bRendering = true;
        for (int b = clsGameplanModel::kField; b <= clsGameplanModel::kTime; ++b) {
            QComboBox* pCombo = cmbOption[static_cast<std::size_t>(b)];
            // Adding the first item to an empty combo moves its index from -1 to 0 and emits a
            // change, which would hand the model a situation nobody picked.
            pCombo->clear();
            for (const std::string& s : m_model.SituationItems(b)) pCombo->addItem(Text(s));
        }
        m_bRendering = false;
        // Empty text counts as team 0. Other text has to begin with a number, or std::stol throws;
        // the result is narrowed to 16 bits for the model.
        const auto lTeam = std::stol(g_sTeamId.empty() ? std::string("0") : g_sTeamId);
        modNavigation::LoadTeamMarquee(g_sTeamId, this, m_model.Offense() ? 0 : 1);
        m_model.Load(static_cast<std::int16_t>(lTeam));
        m_pPT->LoadPT(g_sTeamId);
    }
    modGlobals::g_iReady = 1;
    Render();
}

// Redraws the whole form from the model, so text typed but not yet handed over is overwritten.
// Callers that must keep it run TakeBoxes first.
void frmGameplanBase::Render() {
    modScreenParts::FlagScope ready(modGlobals::g_iReady, 0);
    m_bRendering = true;
    cmbGameplan->clear();
    // The id travels as item data, but SelectPlan receives the position in the list, so the combo
    // has to keep the order of Plans().
    for (const auto& entry : m_model.Plans()) cmbGameplan->addItem(Text(entry.sName), QVariant(entry.Id));
    cmbGameplan->setCurrentIndex(m_model.PlanIndex());
    txtName->setText(Text(m_model.Name()));
    for (int b = clsGameplanModel::kField; b <= clsGameplanModel::kTime; ++b)
        cmbOption[static_cast<std::size_t>(b)]->setCurrentIndex(m_model.SituationIndex(b));
    imgToggle->setPixmap(modScreenParts::ScreenPicture("misc", m_model.ToggleLit() ? "toggle-button-lit.gif" : "toggle-button.gif"));
    lblPhilosophy->setText(Text(m_model.Philosophy()));
    for (int r = 1; r <= m_model.Rows(); ++r)
        lblResult[static_cast<std::size_t>(r)]->setText(Text(m_model.Results()[static_cast<std::size_t>(r - 1)]));
    if (txtFourthDown) {
        txtFourthDown->setText(Text(m_model.FourthDown()));
        txtMaxFG->setText(Text(m_model.MaxFG()));
    }
    // The grid boxes have no change signal connected, so they can be written without this flag;
    // g_iReady still stays 0 until the method returns.
    m_bRendering = false;
    for (int c = 1; c <= kColumns; ++c) RenderColumn(c);
}

void frmGameplanBase::RenderColumn(int iColumn) {
    const auto c = static_cast<std::size_t>(iColumn);
    for (int r = 1; r <= m_model.Rows(); ++r) {
        QLineEdit* pBox = txtCell[static_cast<std::size_t>(r)][c];
        const QString sText = Text(m_model.Cell(r, iColumn));
        // setText would reset the cursor, selection and undo history, so a box that already shows
        // the value is left alone.
        if (pBox->text() != sText) pBox->setText(sText);
    }
    txtTotal[c]->setText(Text(m_model.Total(iColumn)));
}

// What the boxes hold, typed or not.
void frmGameplanBase::TakeBoxes() {
    // Copies the whole grid, because the box being edited may still have the focus, and its value
    // would then not have reached the model.
    for (int r = 1; r <= m_model.Rows(); ++r)
        for (int c = 1; c <= kColumns; ++c)
            m_model.SetCell(r, c, txtCell[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->text().toStdString());
    m_model.SetName(txtName->text().toStdString());
    if (txtFourthDown) {
        m_model.SetFourthDown(txtFourthDown->text().toStdString());
        m_model.SetMaxFG(txtMaxFG->text().toStdString());
    }
}

// Sets both strips on each call, so lighting a button in one puts out the other: (2, 0) shows
// suggestgameplanlit.jpg above and empties the lower strip, and (0, 0) clears both.
void frmGameplanBase::ShowOptionPictures(int iTop, int iBottom) {
    imgTopOptions->setPixmap(iTop > 0 ? modScreenParts::ScreenPicture(Folder(), kTopLit[iTop]) : QPixmap());
    imgBottomOptions->setPixmap(iBottom > 0 ? modScreenParts::ScreenPicture(Folder(), kBottomLit[iBottom]) : QPixmap());
}

// A click on a label need not take the focus from a box, so the boxes are read first; otherwise
// the option would work on old values and Render would wipe the typed ones. An unknown number
// returns without drawing.
void frmGameplanBase::Option(int iOption) {
    TakeBoxes();
    switch (iOption) {
    case 1: m_model.Create(); break;
    case 2: m_model.Suggest(); break;
    case 3: m_model.Save(); break;
    case 4: m_model.Import([](std::int16_t iKind) { return frmCommonDiag::LoadGameplans(iKind); }); break;
    case 5: m_model.Export(); break;
    default: return;
    }
    Render();
}

// These options act on the panel alone. They call neither TakeBoxes nor Render, so plan values
// typed in the upper part stay as they are.
void frmGameplanBase::BottomOption(int iOption) {
    switch (iOption) {
    // Reset is the same load that filled the panel when the screen opened.
    case 1: m_pPT->LoadPT(g_sTeamId); break;
    case 2: m_pPT->SuggestPT(); break;
    case 3:
        // The offence's save stores the two team boxes with the playing times.
        if (txtFourthDown)
            m_pPT->SavePT(txtFourthDown->text().toStdString(), txtMaxFG->text().toStdString());
        else
            m_pPT->SavePT();
        break;
    default: break;
    }
}

bool frmGameplanBase::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Returns the element's number, or 0 when the widget isn't in the array, so the result can
    // serve directly as a condition. Element 0 is skipped and null elements never match.
    auto index = [pWatched](const auto& labels) {
        for (std::size_t i = 1; i < labels.size(); ++i)
            if (labels[i] && labels[i] == pWatched) return static_cast<int>(i);
        return 0;
    };
    // Entering a box selects its whole text, so typing replaces it.
    if (pEvent->type() == QEvent::FocusIn) {
        // The selection waits for the event loop, because the mouse press that gave the focus is
        // handled afterwards and would undo it. With the box as context, the call is dropped if
        // the box is destroyed first.
        if (auto* pBox = qobject_cast<QLineEdit*>(pWatched)) QTimer::singleShot(0, pBox, &QLineEdit::selectAll);
        return false;
    }
    // Leaving a grid cell sums its column.
    if (pEvent->type() == QEvent::FocusOut) {
        // If the focus moves while the screen is being filled, nothing is read back, as the boxes
        // may hold old and new values mixed.
        if (m_bRendering || modGlobals::g_iReady == 0) return false;
        for (int r = 1; r <= m_model.Rows(); ++r)
            if (const int c = index(txtCell[static_cast<std::size_t>(r)])) {
                // The whole column is handed over, not just the box left, so the sum rests on what
                // is visible. Leaving row 2 of column 7 gives c = 7, stores each row of that
                // column, then sums and redraws only it.
                for (int k = 1; k <= m_model.Rows(); ++k)
                    m_model.SetCell(k, c, txtCell[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)]->text().toStdString());
                m_model.SumFields(c);
                RenderColumn(c);
            }
        return false;
    }
    if (pEvent->type() == QEvent::MouseMove) {
        // Moves over text boxes pass on, or dragging to select text would stop working.
        if (!qobject_cast<QLabel*>(pWatched)) return false;
        if (const int i = index(lblTopOptions)) ShowOptionPictures(i, 0);
        else if (const int j = index(lblBottomOptions)) ShowOptionPictures(0, j);
        else if (pWatched == imgTopOptions || pWatched == imgBottomOptions) ShowOptionPictures(0, 0);
        else if (pWatched == lblCloseButton) modNavigation::LightCloseButton();
        else if (pWatched == imgBottomClose) modNavigation::UnlightCloseButton();
        // Consumes the move; passed on to the form, it would reach mouseMoveEvent and clear the
        // picture just lit.
        return true;
    }
    if (pEvent->type() != QEvent::MouseButtonRelease || !modScreenParts::IsLeftClick(pWatched, pEvent))
        return QWidget::eventFilter(pWatched, pEvent);
    if (const int i = index(lblTopOptions)) {
        Option(i);
    } else if (const int j = index(lblBottomOptions)) {
        BottomOption(j);
    } else if (pWatched == lblToggle) {
        // Same order as in Option: typed values go to the model before Render draws over them.
        TakeBoxes();
        m_model.Toggle();
        Render();
    } else {
        // A click on any other watched widget, the close button included, isn't handled here and
        // goes on to that widget.
        return false;
    }
    return true;
}

// Reached when the pointer is over the bare form or the background picture, so no option is under
// it and both strips go dark.
void frmGameplanBase::mouseMoveEvent(QMouseEvent* pEvent) {
    ShowOptionPictures(0, 0);
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
