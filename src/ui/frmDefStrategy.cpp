/*
 * Shows a team's defensive strategy as editable boxes and passes their text to and from m_model,
 * which holds the figures. Loading fills the model first and then draws boxes, totals and the
 * selected formation from it. The base's hooks for buttons, toggle, formations and left boxes are
 * overridden here. The model sees no typing until TakeBoxes runs, so the buttons and a left
 * formation box call that before anything else. The box grids count from 1, and their index 0
 * stays null.
 */
#include "ui/frmDefStrategy.h"

#include "core/modGlobals.h"
#include "playbook/modFormations.h"
#include "ui/ctlDefPlayField.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using modScreenParts::Text;
using C = modDefFocus::eDefColumn;

// The coverage grid and the blitzer row stand in their panels of the
// picture, each panel whole below the one above it.
constexpr int kCoverTop = 321, kCoverRowHeight = 20, kBlitzTop = 493, kBlitzLeft = 104, kBlitzStep = 36, kColumnStep = 76;
constexpr const char* kColumnHeaders[4] = {"Formation", "Normal", "Target run", "Target pass"};

// Rows and columns count from 1. Row 3, column 2 lies one step of 76 right of kBoxesLeft and two
// steps of 20 below 321, at y 361; a height of 18 leaves 2 pixels between rows.
QRect CoverPlace(int r, int c) {
    return QRect(frmStrategyBase::kBoxesLeft + (c - 1) * kColumnStep, kCoverTop + (r - 1) * kCoverRowHeight,
                 frmStrategyBase::kBoxWidth, 18);
}
QRect BlitzPlace(int p, int iTop) { return QRect(kBlitzLeft + (p - 1) * kBlitzStep, iTop, 32, 18); }

} // namespace

frmDefStrategy::frmDefStrategy(QWidget* pParent)
    : frmStrategyBase(pParent, "frmDefStrategy", "/graphics/screens/strategy/defstrategy.jpg",
                      clsDefStrategyModel::kFormations, modFormations::GetDefFormationName, kColumnStep) {
    // Stays down until the last control exists. No team data is loaded here, so the boxes are
    // still empty when the constructor ends.
    modGlobals::g_iReady = 0;
    const auto caption = [this](const QString& sName, const QRect& place, const char* sText, bool bHeader) {
        QLabel* p = NewLabel(sName, place, false);
        p->setText(QString::fromLatin1(sText));
        if (bHeader)
            p->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
        return p;
    };
    for (int c = 0; c <= 3; ++c) {
        NewColumnHeader(QStringLiteral("lblHeader_%1").arg(c), c == 0 ? QRect(kFormNameLeft, kRowTop, 84, 16) : BoxPlace(1, c),
                        c == 0 ? 84 : kColumnStep - 2, kColumnHeaders[c]);
        NewColumnHeader(QStringLiteral("lblBotHeader_%1").arg(c), c == 0 ? QRect(8, kCoverTop, 100, 18) : CoverPlace(1, c),
                        c == 0 ? 100 : kColumnStep - 2, c == 0 ? "Coverage" : kColumnHeaders[c]);
    }
    // Collects the boxes in the order they are made: 30 formation boxes row by row, 18 coverage
    // boxes, then 8 blitzer boxes. Moving one of these loops also moves its boxes in the tab
    // order.
    std::vector<QLineEdit*> tabOrder;
    const char* asFormBoxes[4] = {"", "txtDefN", "txtDefRun", "txtDefPass"};
    for (int f = 1; f <= 10; ++f)
        for (int c = 1; c <= 3; ++c) {
            QLineEdit* pBox = NewBox(QStringLiteral("%1_%2").arg(QString::fromLatin1(asFormBoxes[c])).arg(f), BoxPlace(f, c));
            txtDef[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)] = pBox;
            tabOrder.push_back(pBox);
        }
    caption(QStringLiteral("lblTotal_0"), QRect(kFormNameLeft, kRowTop + 10 * kRowHeight + 2, 84, 16), "Total", false);
    for (int c = 1; c <= 3; ++c) {
        // Row 11 is the one after the last formation, which keeps each total in its own column;
        // the shift of 2 pixels matches the Total caption.
        lblTotal[static_cast<std::size_t>(c)] = NewLabel(QStringLiteral("lblTotal_%1").arg(c), BoxPlace(11, c).translated(0, 2), false);
        lblTotal[static_cast<std::size_t>(c)]->setAlignment(Qt::AlignRight);
    }
    const char* asCoverRows[7] = {"", "Blitz one player", "Blitz two players", "All out blitz (3+)", "Zone blitz",
                                  "Play man", "Play zone "};
    const char* asCoverBoxes[4] = {"", "txtCoverNorm", "txtCoverRun", "txtCoverPass"};
    for (int r = 1; r <= 6; ++r) {
        caption(QStringLiteral("lblCover_%1").arg(r), QRect(8, kCoverTop + (r - 1) * kCoverRowHeight, 104, 18), asCoverRows[r], false);
        for (int c = 1; c <= 3; ++c) {
            QLineEdit* pBox = NewBox(QStringLiteral("%1_%2").arg(QString::fromLatin1(asCoverBoxes[c])).arg(r), CoverPlace(r, c));
            txtCover[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = pBox;
            tabOrder.push_back(pBox);
        }
    }
    caption(QStringLiteral("lblBottom_0"), QRect(8, kBlitzTop - 36, 200, 16), "Blitz strategy", true);
    caption(QStringLiteral("lblBottom_9"), QRect(4, kBlitzTop, kBlitzLeft - 4, 18), "Tendency to blitz", false);
    const char* asBlitzers[9] = {"", "ILB", "SLB", "WLB", "PCB", "SCB", "FS", "SS", "NDB"};
    for (int p = 1; p <= 8; ++p) {
        caption(QStringLiteral("lblBottom_%1").arg(p), BlitzPlace(p, kBlitzTop - 18), asBlitzers[p], false)
            ->setAlignment(Qt::AlignHCenter);
        QLineEdit* pBox = NewBox(QStringLiteral("txtBlitzPos_%1").arg(p), BlitzPlace(p, kBlitzTop));
        txtBlitzPos[static_cast<std::size_t>(p)] = pBox;
        tabOrder.push_back(pBox);
    }
    SetTabOrder(tabOrder);

    // The team panel: the front and the yards allowed in each focus.
    caption(QStringLiteral("Label2_0"), QRect(kSidePanelLeft, kSideRowTop, 118, 16), "Def philosophy", false);
    const char* asValues[4] = {"", "lblNorm", "lblTR", "lblTP"};
    // The caption number also picks the row: the number less 2, in steps below the philosophy
    // line. Normal (4) lands two steps down, Target run (3) one and Target pass (5) three, so the
    // panel reads run, normal, pass.
    const int aiCaption[4] = {0, 4, 3, 5};
    for (int c = 1; c <= 3; ++c) {
        const int y = kSideRowTop + (aiCaption[c] - 2) * kSideRowStep;
        caption(QStringLiteral("Label2_%1").arg(aiCaption[c]), QRect(kSidePanelLeft, y, 118, 16), kColumnHeaders[c], false);
        lblFocusYards[static_cast<std::size_t>(c)] =
            NewLabel(QString::fromLatin1(asValues[c]), QRect(kSidePanelLeft + 120, y, kSidePanelWidth - 120, 16), false);
    }

    picDefPlay = modFormationParts::AddDefFormationField(this, FieldPanel());
    picField = picDefPlay;

    modGlobals::g_iScreen = kScreenId;
    // A starting value from the configuration, which must exist by now; Open puts its own team
    // here before it loads.
    g_sTeamId = std::to_string(modGlobals::g_oConfig->iTeamSelected);
    modGlobals::g_iReady = 1;
}

// Screen id and team are set on each call and not left to the constructor, so they are right for a
// form built earlier too. The load hides the form, so show has to come after it.
frmDefStrategy* frmDefStrategy::Open(QWidget* pArea, std::int16_t iTeamId) {
    auto* pForm = modScreenParts::OpenOnce<frmDefStrategy>(pArea, QStringLiteral("frmDefStrategy"));
    modGlobals::g_iScreen = kScreenId;
    pForm->g_sTeamId = std::to_string(iTeamId);
    pForm->LoadDefensiveStrategy();
    pForm->show();
    return pForm;
}

// The model is loaded first because the drawing below reads from it. The form is hidden here and
// not shown again; that is left to the caller.
void frmDefStrategy::LoadDefensiveStrategy() {
    hide();
    m_model.LoadDefensiveStrategy(g_sTeamId);
    g_iUsePlayBook = m_model.UsePlayBook();
    modNavigation::LoadTeamMarquee(g_sTeamId, this, 1);
    lblPhilosophy->setText(Text(m_model.Philosophy()));
    for (std::int16_t c = 1; c <= 3; ++c)
        lblFocusYards[static_cast<std::size_t>(c)]->setText(Text(m_model.FocusYards(static_cast<C>(c))));
    modFormationParts::ShowFitDots(formations, m_model.Fits());
    RenderBoxes();
    RenderFormation();
}

// Holds the ready flag at 0 while code, not the user, fills the boxes. The casts to C need its
// values 1 to 3 to mean the same columns as the arrays. Totals are shown as the model has them;
// nothing is summed here.
void frmDefStrategy::RenderBoxes() {
    modScreenParts::FlagScope notReady(modGlobals::g_iReady, 0);
    for (std::int16_t c = 1; c <= 3; ++c) {
        for (std::int16_t f = 1; f <= 10; ++f)
            txtDef[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)]->setText(Text(m_model.FormBox(f, static_cast<C>(c))));
        for (std::int16_t r = 1; r <= 6; ++r)
            txtCover[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->setText(Text(m_model.CoverBox(r, static_cast<C>(c))));
    }
    for (std::int16_t p = 1; p <= 8; ++p)
        txtBlitzPos[static_cast<std::size_t>(p)]->setText(Text(m_model.BlitzerBox(p)));
    RenderTotals();
    ShowToggle(m_model.TogglePicture());
}

void frmDefStrategy::RenderTotals() {
    for (std::int16_t c = 1; c <= 3; ++c)
        lblTotal[static_cast<std::size_t>(c)]->setText(QString::number(m_model.FormTotal(static_cast<C>(c))));
}

// With no formation selected (0), the field, the figures and the marker stay as they were.
void frmDefStrategy::RenderFormation() {
    if (m_model.SelectedFormation() == 0)
        return;
    picDefPlay->Apply(m_model.Diagram());
    const auto& stats = m_model.FormationStats();
    ShowStats(stats.asStat, stats.asValue, stats.sFormation);
    modFormationParts::PointAt(formations, m_model.SelectedFormation());
    picDefPlay->show();
}

// Hands over the raw text of all 56 boxes; nothing is parsed or checked on this side.
void frmDefStrategy::TakeBoxes() {
    for (std::int16_t c = 1; c <= 3; ++c) {
        for (std::int16_t f = 1; f <= 10; ++f)
            m_model.SetFormBox(f, static_cast<C>(c), txtDef[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)]->text().toStdString());
        for (std::int16_t r = 1; r <= 6; ++r)
            m_model.SetCoverBox(r, static_cast<C>(c), txtCover[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->text().toStdString());
    }
    for (std::int16_t p = 1; p <= 8; ++p)
        m_model.SetBlitzerBox(p, txtBlitzPos[static_cast<std::size_t>(p)]->text().toStdString());
}

// The typing is taken first, so each button works on what the screen shows: 1 suggests, 2 resets,
// any other number saves. Suggest and Reset work on the model, so the boxes are filled again from
// it; after button 3 they keep the text as typed.
void frmDefStrategy::PressButton(int iButton) {
    TakeBoxes();
    if (iButton == 1)
        m_model.Suggest();
    else if (iButton == 2)
        m_model.Reset();
    else
        m_model.Save();
    if (iButton != 3)
        RenderBoxes();
}

// The boxes are neither read nor redrawn, so typing not yet taken stays on the screen.
// g_iUsePlayBook is the form's copy of the flag and has to follow the model.
void frmDefStrategy::PressToggle() {
    m_model.ToggleUsePlayBook();
    g_iUsePlayBook = m_model.UsePlayBook();
    ShowToggle(m_model.TogglePicture());
}

void frmDefStrategy::PressFormation(std::int16_t iFormation) {
    m_model.SelectFormation(iFormation);
    RenderFormation();
}

void frmDefStrategy::LeaveBox(QLineEdit* pBox) {
    // Only the formation boxes refresh the totals; the coverage and blitzer boxes have none.
    bool bFormation = false;
    for (const auto& row : txtDef)
        for (const QLineEdit* p : row)
            bFormation = bFormation || (p && p == pBox);
    if (!bFormation || !m_model.HasTeam())
        return;
    // SumFields takes no texts itself, so the boxes must go into the model first, or the totals
    // would lag one edit behind. Only the total labels are redrawn.
    TakeBoxes();
    m_model.SumFields();
    RenderTotals();
}
