/*
 * Carries text between two grids of edit boxes and clsOffStrategyModel, which holds the values and
 * supplies the totals. Open points the form at a team, and LoadOffensiveStrategy loads the model
 * before RenderBoxes and RenderFormation read it. Typing travels back through TakeBoxes, which
 * runs before a button's action and before new totals are summed. Grid rows and columns count from
 * 1, so slot 0 of the arrays holds a caption or stays unused.
 */
#include "ui/frmOffStrategy.h"

#include "core/modGlobals.h"
#include "playbook/modFormations.h"
#include "ui/ctlOffPlayField.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using modScreenParts::Text;

// The carrier and target grids stand in their panels under the formation grid.
constexpr int kStratTop = 400, kStratRowHeight = 20, kRunLeft = 124, kPassCaptions = 224, kPassLeft = 334, kStratStep = 48;
constexpr const char* kTypeHeaders[6] = {"Formation", "In run", "Out run", "Sh pass", "Med pass", "Lng pass"};

// The strategy grid's box of column c, row r on the screen.
QRect StratPlace(int c, int r) {
    // Columns 1 and 2 are the run side and 3 to 5 the pass side, each counted from its own left
    // edge: column 2 starts at 124 + 48 = 172, column 3 at 334. Row 5 falls at 400 + 4 * 20 = 480,
    // the line used for the totals.
    const int x = c <= 2 ? kRunLeft + (c - 1) * kStratStep : kPassLeft + (c - 3) * kStratStep;
    return QRect(x, kStratTop + (r - 1) * kStratRowHeight, 44, 18);
}

} // namespace

frmOffStrategy::frmOffStrategy(QWidget* pParent)
    : frmStrategyBase(pParent, "frmOffStrategy", "/graphics/screens/strategy/offstrategy.jpg",
                      clsOffStrategyModel::kFormations, modFormations::GetOffFormationName, 56) {
    // Stays 0 until the boxes, labels and field all exist; the constructor's last line sets it to
    // 1.
    modGlobals::g_iReady = 0;
    for (int t = 0; t <= 5; ++t)
        NewColumnHeader(QStringLiteral("lblHeader_%1").arg(t), t == 0 ? QRect(kFormNameLeft, kRowTop, 84, 16) : BoxPlace(1, t),
                        t == 0 ? 84 : ColumnStep() - 2, kTypeHeaders[t]);
    std::vector<QLineEdit*> tabOrder;
    // Boxes are collected row by row, so Tab passes through the five play types of one formation
    // before it reaches the next. The boxes of the lower grid follow in the same list.
    for (int f = 1; f <= 15; ++f)
        for (int t = 1; t <= 5; ++t) {
            const char* asNames[6] = {"", "txtOffIR", "txtOffOR", "txtOffSP", "txtOffMP", "txtOffLP"};
            QLineEdit* pBox = NewBox(QStringLiteral("%1_%2").arg(QString::fromLatin1(asNames[t])).arg(f), BoxPlace(f, t));
            txtOff[static_cast<std::size_t>(f)][static_cast<std::size_t>(t)] = pBox;
            tabOrder.push_back(pBox);
        }
    lblTotal[0] = NewLabel(QStringLiteral("lblTotal_0"), QRect(kFormNameLeft, kRowTop + 15 * kRowHeight + 2, 84, 16), false);
    lblTotal[0]->setText(QStringLiteral("Total"));
    // Row 16 is one past the last formation, so BoxPlace puts each total under its own column.
    for (int t = 1; t <= 5; ++t) {
        lblTotal[static_cast<std::size_t>(t)] =
            NewLabel(QStringLiteral("lblTotal_%1").arg(t), BoxPlace(16, t).translated(0, 2), false);
        lblTotal[static_cast<std::size_t>(t)]->setAlignment(Qt::AlignRight);
    }

    // The carrier and target grids.
    const auto caption = [this](const QString& sName, const QRect& place, const char* sText, bool bHeader) {
        QLabel* p = NewLabel(sName, place, false);
        p->setText(QString::fromLatin1(sText));
        if (bHeader)
            p->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
    };
    caption(QStringLiteral("lblBottom_1"), QRect(8, kStratTop - 30, 110, 16), "Running strategy", true);
    caption(QStringLiteral("lblBottom_4"), QRect(kPassCaptions, kStratTop - 30, 110, 16), "Passing strategy", true);
    // The two captions above already use numbers 1 and 4, so the headers step over 4: columns 1
    // and 2 become lblBottom_2 and lblBottom_3, columns 3 to 5 become lblBottom_5 to lblBottom_7.
    for (int c = 1; c <= 5; ++c)
        NewColumnHeader(QStringLiteral("lblBottom_%1").arg(c + 1 + (c > 2 ? 1 : 0)), StratPlace(c, 1), kStratStep - 2,
                        kTypeHeaders[c]);
    const char* asRunRows[5] = {"", "RB carry %", "FB/Wingback carry %", "QB carry %", "WR end around %"};
    const char* asPassRows[5] = {"", "Target RB", "Target FB", "Target WR", "Target TE/Wingback"};
    for (int r = 1; r <= 4; ++r) {
        caption(QStringLiteral("lblBottom1_%1").arg(r), QRect(3, kStratTop + (r - 1) * kStratRowHeight, 120, 18), asRunRows[r], false);
        caption(QStringLiteral("lblBottom2_%1").arg(r), QRect(kPassCaptions, kStratTop + (r - 1) * kStratRowHeight, kPassLeft - kPassCaptions - 2, 18), asPassRows[r], false);
    }
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c) {
            // A column can have fewer than four rows. The slots skipped here stay null in
            // txtStrCat, so a loop over that array must stop at StratRows(c) or it would call
            // through a null pointer.
            if (r > clsOffStrategyModel::StratRows(static_cast<std::int16_t>(c)))
                continue;
            QLineEdit* pBox = NewBox(QStringLiteral("txtStrCat%1_%2").arg(c).arg(r), StratPlace(c, r));
            txtStrCat[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = pBox;
            tabOrder.push_back(pBox);
        }
    lblStratTotal[0] = NewLabel(QStringLiteral("lblStratTotal_0"), QRect(8, kStratTop + 4 * kStratRowHeight, 100, 16), false);
    lblStratTotal[0]->setText(QStringLiteral("Total"));
    for (int c = 1; c <= 5; ++c) {
        lblStratTotal[static_cast<std::size_t>(c)] =
            NewLabel(QStringLiteral("lblStratTotal_%1").arg(c), StratPlace(c, 5), false);
        lblStratTotal[static_cast<std::size_t>(c)]->setAlignment(Qt::AlignRight);
    }
    SetTabOrder(tabOrder);

    // The team panel.
    const char* asPanel[6] = {"Off philosophy", "Inside run", "Outside run", "Short pass", "Medium pass", "Long pass"};
    const char* asValues[6] = {"lblPhilosophy", "lblIR", "lblOR", "lblSP", "lblMP", "lblLP"};
    for (int i = 0; i <= 5; ++i) {
        const int y = kSideRowTop + i * kSideRowStep;
        caption(QStringLiteral("Label2_%1").arg(i), QRect(kSidePanelLeft, y, 118, 16), asPanel[i], false);
        // Row 0 is the philosophy, whose value goes to lblPhilosophy and needs no label here. Rows
        // 1 to 5 are stored under their play type's number, which is how TypeYards is asked for
        // them.
        if (i > 0)
            lblTypeYards[static_cast<std::size_t>(i)] =
                NewLabel(QString::fromLatin1(asValues[i]), QRect(kSidePanelLeft + 120, y, kSidePanelWidth - 120, 16), false);
    }

    picOffPlay = modFormationParts::AddOffFormationField(this, FieldPanel());
    picField = picOffPlay;

    modGlobals::g_iScreen = kScreenId;
    // Only a starting value: Open replaces it with its own team id before it loads anything.
    g_sTeamId = std::to_string(modGlobals::g_oConfig->iTeamSelected);
    modGlobals::g_iReady = 1;
}

frmOffStrategy* frmOffStrategy::Open(QWidget* pArea, std::int16_t iTeamId) {
    auto* pForm = modScreenParts::OpenOnce<frmOffStrategy>(pArea, QStringLiteral("frmOffStrategy"));
    // Set here as well as in the constructor, because a reused form does not run its constructor
    // again.
    modGlobals::g_iScreen = kScreenId;
    pForm->g_sTeamId = std::to_string(iTeamId);
    pForm->LoadOffensiveStrategy();
    pForm->show();
    return pForm;
}

void frmOffStrategy::LoadOffensiveStrategy() {
    // Nothing below shows the form again, so a caller has to call show() afterwards, as Open does.
    hide();
    // Must come first: every label, box and dot below is filled from what this call loads for
    // g_sTeamId.
    m_model.LoadOffensiveStrategy(g_sTeamId);
    g_iUsePlayBook = m_model.UsePlayBook();
    modNavigation::LoadTeamMarquee(g_sTeamId, this, 0);
    lblPhilosophy->setText(Text(m_model.Philosophy()));
    for (std::int16_t t = 1; t <= 5; ++t)
        lblTypeYards[static_cast<std::size_t>(t)]->setText(Text(m_model.TypeYards(t)));
    modFormationParts::ShowFitDots(formations, m_model.Fits());
    RenderBoxes();
    RenderFormation();
}

void frmOffStrategy::RenderBoxes() {
    // This object lives to the end of the function, so its hold on g_iReady spans every setText
    // below.
    modScreenParts::FlagScope notReady(modGlobals::g_iReady, 0);
    for (std::int16_t f = 1; f <= 15; ++f)
        for (std::int16_t t = 1; t <= 5; ++t)
            txtOff[static_cast<std::size_t>(f)][static_cast<std::size_t>(t)]->setText(Text(m_model.FormBox(f, t)));
    for (std::int16_t c = 1; c <= 5; ++c)
        for (std::int16_t r = 1; r <= clsOffStrategyModel::StratRows(c); ++r)
            txtStrCat[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]->setText(Text(m_model.StratBox(c, r)));
    for (std::int16_t c = 1; c <= 5; ++c) {
        lblTotal[static_cast<std::size_t>(c)]->setText(QString::number(m_model.FormTotal(c)));
        lblStratTotal[static_cast<std::size_t>(c)]->setText(QString::number(m_model.StratTotal(c)));
    }
    ShowToggle(m_model.TogglePicture());
}

void frmOffStrategy::RenderFormation() {
    // 0 means that no formation is selected; the field, the figures and the pointer are then left
    // as they were.
    if (m_model.SelectedFormation() == 0)
        return;
    picOffPlay->Apply(m_model.Diagram());
    const auto& stats = m_model.FormationStats();
    ShowStats(stats.asStat, stats.asValue, stats.sFormation);
    modFormationParts::PointAt(formations, m_model.SelectedFormation());
    picOffPlay->show();
}

// Passes the text of every box on as typed, with no check or conversion here. The loops have the
// same bounds as those in RenderBoxes, so a box that is drawn is also read back.
void frmOffStrategy::TakeBoxes() {
    for (std::int16_t f = 1; f <= 15; ++f)
        for (std::int16_t t = 1; t <= 5; ++t)
            m_model.SetFormBox(f, t, txtOff[static_cast<std::size_t>(f)][static_cast<std::size_t>(t)]->text().toStdString());
    for (std::int16_t c = 1; c <= 5; ++c)
        for (std::int16_t r = 1; r <= clsOffStrategyModel::StratRows(c); ++r)
            m_model.SetStratBox(c, r, txtStrCat[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]->text().toStdString());
}

void frmOffStrategy::PressButton(int iButton) {
    // Taken before the action so that Save works on what is in the boxes now. After Suggest or
    // Reset the boxes are filled again from the model, which replaces the typed text.
    TakeBoxes();
    if (iButton == 1)
        m_model.Suggest();
    else if (iButton == 2)
        m_model.Reset();
    else
        m_model.Save();
    // Save leaves the boxes as typed; Suggest and Reset show the team's values.
    if (iButton != 3)
        RenderBoxes();
}

void frmOffStrategy::PressToggle() {
    m_model.ToggleUsePlayBook();
    // g_iUsePlayBook is a copy of the model's setting and has to be refreshed after each change,
    // as LoadOffensiveStrategy also does.
    g_iUsePlayBook = m_model.UsePlayBook();
    ShowToggle(m_model.TogglePicture());
}

void frmOffStrategy::PressFormation(std::int16_t iFormation) {
    m_model.SelectFormation(iFormation);
    RenderFormation();
}

void frmOffStrategy::LeaveBox(QLineEdit*) {
    // Without a team the typed text is not taken over and the totals stay as they are.
    if (!m_model.HasTeam())
        return;
    // All boxes are read, not just the one being left. SumFields has to run between this and the
    // labels, or they would show the sums from before the edit. The boxes themselves are not
    // rewritten.
    TakeBoxes();
    m_model.SumFields();
    for (std::int16_t c = 1; c <= 5; ++c) {
        lblTotal[static_cast<std::size_t>(c)]->setText(QString::number(m_model.FormTotal(c)));
        lblStratTotal[static_cast<std::size_t>(c)]->setText(QString::number(m_model.StratTotal(c)));
    }
}
