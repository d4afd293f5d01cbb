/*
 * Lays out one team's situation screen as labels at fixed places, then fills them from the
 * screen's model. Open is the way in: it finds or makes the form, hands it the team key, has the
 * banner filled and calls LoadExpectations, which runs the model and copies its texts, dots, strip
 * and almanac across. The constructor knows no team, so the values stay blank or at a placeholder
 * until that load. Clicks come back through eventFilter, which asks the model for a player or game
 * number and opens a card or box score when it is above zero.
 */
#include "ui/frmExpectations.h"

#include "core/modGlobals.h"
#include "reports/modPlayerCard.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kExpectationsLeft = 233, kExpectationsTop = 36, kExpectationsWidth = 782, kExpectationsHeight = 630;
// Three columns: the texts, the team's lines (caption and value), the strip
// with the almanac under it.
constexpr int kTextLeft = 16, kTextWidth = 232;
// The captions end at 260 + 132 = 392, so the values start 2 pixels further on; they end at 394 +
// 142 = 536, 8 short of the strip at 544.
constexpr int kExpectationsCaptionLeft = 260, kExpectationsCaptionWidth = 132, kValueLeft = 394, kValueWidth = 142;
constexpr int kLinesTop = 160, kExpectationsLineHeight = 18;
// The strip's heading takes row 0 and week w takes row w. Fifteen weeks end at 156 + 16 * 18 =
// 444, above the almanac at 456; a sixteenth would end at 462 and run into it.
constexpr int kExpectationsStripLeft = 544, kExpectationsStripTop = 156, kExpectationsRowHeight = 18;
constexpr int kAlmanacTop = 456, kAlmanacRow = 16;

using modScreenParts::ShowDot;
using modScreenParts::Text;

// Light enough to read at its small size on the lighter panels.
const QString kExpectationsCaptionStyle = QStringLiteral("color: #a9b5c8; font-size: 10px;");
const QString kExpectationsHeadStyle = QStringLiteral("color: #f1bf45; font-weight: bold;");

} // namespace

frmExpectations::frmExpectations(QWidget* pParent) : QWidget(pParent) {
    // The shared ready flag stays 0 while the labels are being made and goes to 1 as the
    // constructor's last act.
    modGlobals::g_iReady = 0;
    modNavigation::SetUpScreen(this, QStringLiteral("frmExpectations"), QRect(kExpectationsLeft, kExpectationsTop, kExpectationsWidth, kExpectationsHeight),
                               "/graphics/screens/expectations/expectations.jpg");
    // The labels that eventFilter tests for are made with bWatched set; a new clickable label
    // needs it as well as a branch there.
    const auto label = [this](const QString& sName, const QRect& place, bool bWatched = false) {
        return modScreenParts::NewLabel(this, sName, place, bWatched);
    };
    // Returns the label so that a caller can restyle it. A second setStyleSheet replaces the first
    // one whole, so a heading loses the 10px size along with the caption colour.
    const auto caption = [&](const QString& sName, const char* sText, const QRect& place) {
        QLabel* p = label(sName, place);
        p->setText(QString::fromLatin1(sText));
        p->setStyleSheet(kExpectationsCaptionStyle);
        return p;
    };

    // The banner and ranks that the team header fills.
    modScreenParts::AddTeamBanner(this);

    // The director's expectations and the two scouting paragraphs.
    lblExpectations = label(QStringLiteral("lblExpectations"), QRect(kTextLeft, 156, kTextWidth, 116));
    caption(QStringLiteral("lblTitleOffense"), "Offense", QRect(kTextLeft, 280, kTextWidth, 16))->setStyleSheet(kExpectationsHeadStyle);
    lblOffense = label(QStringLiteral("lblOffense"), QRect(kTextLeft, 298, kTextWidth, 120));
    caption(QStringLiteral("lblTitleDefense"), "Defense", QRect(kTextLeft, 424, kTextWidth, 16))->setStyleSheet(kExpectationsHeadStyle);
    lblDefense = label(QStringLiteral("lblDefense"), QRect(kTextLeft, 442, kTextWidth, 120));
    // These three hold paragraphs. Without the top alignment a short text would float in the
    // middle of its box instead of starting right under its heading.
    for (QLabel* p : {lblExpectations, lblOffense, lblDefense}) {
        p->setWordWrap(true);
        p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // The team's lines: the classes, then who and what the team is.
    struct Line {
        const char* sCaption;
        const char* sName;
        // Points at the form's member, not at a label, because no label exists yet when the table
        // is built; the loop below stores each new one through it.
        QLabel** ppValue;
    };
    // The order here is the order on the screen, 18 pixels a line, so a row put in the middle
    // moves the rest down. The fifth class line has no caption because its whole text comes from
    // the model.
    const Line lines[] = {
        {"Seniors", "lblRosterB_1", &lblRosterB[1]},
        {"Juniors", "lblRosterB_2", &lblRosterB[2]},
        {"Sophomores", "lblRosterB_3", &lblRosterB[3]},
        {"Freshmen", "lblRosterB_4", &lblRosterB[4]},
        {"", "lblRosterB_5", &lblRosterB[5]},
        {"Rival", "lblRival", &lblRival},
        {"Team colors", "lblTeamColor", &lblTeamColor},
        {"Stadium", "lblStadium", &lblStadium},
        {"Capacity", "lblCapacity", &lblCapacity},
        {"Head Coach", "lblHeadCoach", &lblHeadCoach},
        {"Record", "lblHCRecord", &lblHCRecord},
        {"Best off player", "lblOffPlayer", &lblOffPlayer},
        {"Best def player", "lblDefPlayer", &lblDefPlayer},
        {"Athletic director", "lblAD", &lblAD},
        {"School Fundraising", "imgFunds", &imgFunds},
        {"School Academics", "imgAcademics", &imgAcademics},
        {"Alumni funding", "imgAlumni", &imgAlumni},
        {"Pro draft picks (1st round)", "lblProPicks", &lblProPicks},
    };
    int y = kLinesTop;
    int iLine = 0;
    for (const Line& l : lines) {
        caption(QStringLiteral("lblLineTitle_%1").arg(iLine++), l.sCaption, QRect(kExpectationsCaptionLeft, y, kExpectationsCaptionWidth, kExpectationsLineHeight));
        // Compares the addresses of the members. Their contents would not do, as the label for
        // this line has not been made yet.
        const bool bWatched = l.ppValue == &lblOffPlayer || l.ppValue == &lblDefPlayer;
        *l.ppValue = label(QString::fromLatin1(l.sName), QRect(kValueLeft, y, kValueWidth, kExpectationsLineHeight), bWatched);
        if (bWatched)
            (*l.ppValue)->setCursor(Qt::PointingHandCursor);
        y += kExpectationsLineHeight;
    }
    lblProPicks->setText(QStringLiteral("0 (0)"));

    // The strip.
    const char* asHeads[] = {" Week", "Opponent", "Result"};
    // The columns run 544 to 584, 586 to 724 and 726 to 778, which leaves 4 pixels to the form's
    // right edge at 782.
    const int aiLeft[] = {kExpectationsStripLeft, kExpectationsStripLeft + 42, kExpectationsStripLeft + 182};
    const int aiWidth[] = {40, 138, 52};
    for (int c = 0; c < 3; ++c)
        caption(QStringLiteral("lblStripHead_%1").arg(c), asHeads[c], QRect(aiLeft[c], kExpectationsStripTop, aiWidth[c], kExpectationsRowHeight))
            ->setStyleSheet(kExpectationsHeadStyle);
    // Weeks count from 1, so element 0 of the three arrays stays null and loops over them must
    // start at 1. The week numbers are written here once, since they do not depend on the team.
    for (int w = 1; w <= kWeeks; ++w) {
        const int top = kExpectationsStripTop + w * kExpectationsRowHeight;
        const auto i = static_cast<std::size_t>(w);
        lblWeekS[i] = label(QStringLiteral("lblWeekS_%1").arg(w), QRect(aiLeft[0], top, aiWidth[0], kExpectationsRowHeight));
        lblWeekS[i]->setText(QString::number(w));
        lblOpp[i] = label(QStringLiteral("lblOpp_%1").arg(w), QRect(aiLeft[1], top, aiWidth[1], kExpectationsRowHeight));
        lblResult[i] = label(QStringLiteral("lblResult_%1").arg(w), QRect(aiLeft[2], top, aiWidth[2], kExpectationsRowHeight), true);
    }

    // The almanac.
    const char* asAlmanac[] = {"",
                               "National championships",
                               "All-time record",
                               "Conference championships",
                               "All-time conference record",
                               "Postseason appearances",
                               "Postseason record",
                               "Ave CPU rank"};
    // The empty first caption lets a index the texts directly. There are captions for 1 to 7, so a
    // larger kAlmanac needs more of them.
    for (int a = 1; a <= kAlmanac; ++a) {
        const int top = kAlmanacTop + (a - 1) * kAlmanacRow;
        caption(QStringLiteral("lblAlmanacTitle_%1").arg(a), asAlmanac[a], QRect(kExpectationsStripLeft, top, 150, kAlmanacRow));
        lblAlmanac[static_cast<std::size_t>(a)] =
            label(QStringLiteral("lblAlmanac_%1").arg(a), QRect(kExpectationsStripLeft + 152, top, 80, kAlmanacRow));
    }
    imgBottomClose = label(QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    // Made after imgBottomClose at the same place, so it lies on top and gets the mouse first; Qt
    // stacks later siblings above earlier ones.
    lblCloseButton = label(QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);

    modGlobals::g_iScreen = kScreenId;
    modGlobals::g_iReady = 1;
}

frmExpectations::~frmExpectations() = default;

frmExpectations* frmExpectations::Open(QWidget* pParent, const std::string& sTeamId) {
    // Looks among the parent's direct children only, so a form nested deeper is not reused.
    // Without a parent a new form is made on each call.
    auto* pForm = pParent ? pParent->findChild<frmExpectations*>(QStringLiteral("frmExpectations"),
                                                                 Qt::FindDirectChildrenOnly)
                          : nullptr;
    if (!pForm) {
        pForm = new frmExpectations(pParent);
        // Closing the form deletes it, so the pointer Open returns must not be kept past that.
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Set again although the constructor does it, because a form that was already open does not
    // pass through the constructor.
    modGlobals::g_iScreen = kScreenId;
    pForm->g_sTeamId = sTeamId;
    modNavigation::LoadTeamHeader(sTeamId, pForm);
    pForm->LoadExpectations();
    pForm->show();
    return pForm;
}

void frmExpectations::LoadExpectations() {
    // The model must load first: m refers to the same object, so the labels below read what this
    // call has just worked out.
    m_model.LoadExpectations(g_sTeamId);
    const clsTeamSituationModel& m = m_model;
    lblExpectations->setText(Text(m.sExpectations));
    lblOffense->setText(Text(m.sOffense));
    lblDefense->setText(Text(m.sDefense));
    for (std::size_t i = 1; i < lblRosterB.size(); ++i)
        lblRosterB[i]->setText(Text(m.asRosterB[i]));
    // Pairs each label with the address of its text, so no string is copied to build the table.
    // The addresses lead into m_model and are used within this call only.
    const std::pair<QLabel*, const std::string*> texts[] = {
        {lblRival, &m.sRival},       {lblTeamColor, &m.sTeamColor}, {lblStadium, &m.sStadium},
        {lblCapacity, &m.sCapacity}, {lblHeadCoach, &m.sHeadCoach}, {lblHCRecord, &m.sHCRecord},
        {lblOffPlayer, &m.sOffPlayer}, {lblDefPlayer, &m.sDefPlayer}, {lblAD, &m.sAD},
        {lblProPicks, &m.sProPicks}};
    for (const auto& [pLabel, pText] : texts)
        pLabel->setText(Text(*pText));
    ShowDot(imgFunds, m.funds);
    ShowDot(imgAcademics, m.academics);
    ShowDot(imgAlumni, m.alumni);
    for (std::int16_t w = 1; w <= kWeeks; ++w) {
        lblOpp[static_cast<std::size_t>(w)]->setText(Text(m.Opp(w)));
        lblResult[static_cast<std::size_t>(w)]->setText(Text(m.Result(w)));
    }
    for (std::size_t a = 1; a <= kAlmanac; ++a)
        lblAlmanac[a]->setText(Text(m.asAlmanac[a]));
}

bool frmExpectations::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Hovering is dealt with before the click test, which would pass a mouse move straight on to
    // the base class.
    if (modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose))
        return true;
    if (!modScreenParts::IsLeftClick(pWatched, pEvent))
        return QWidget::eventFilter(pWatched, pEvent);
    if (pWatched == lblOffPlayer || pWatched == lblDefPlayer) {
        // The model numbers the best offensive player 1 and the defensive one 2. With no player
        // the number is not above zero, and the click is still taken but opens nothing.
        const std::int32_t lId = m_model.KeyPlayer(pWatched == lblOffPlayer ? 1 : 2);
        if (lId > 0)
            modNavigation::RunGuarded([lId] { modPlayerCard::ShowPlayerCard(lId); });
        return true;
    }
    for (std::size_t w = 1; w <= kWeeks; ++w)
        if (pWatched == lblResult[w]) {
            const auto iWeek = static_cast<std::int16_t>(w);
            // A week without a game number opens nothing. The lambda takes week and game by value,
            // so it does not lean on the loop's variables.
            if (const std::int32_t lGame = m_model.ResultGame(iWeek); lGame > 0)
                modNavigation::RunGuarded([iWeek, lGame] { modPlayerCard::ShowBoxScore(iWeek, lGame); });
            return true;
        }
    return QWidget::eventFilter(pWatched, pEvent);
}

// A move that reaches the form itself means the pointer is off the close button, so its light and
// the interface's other highlights go out.
void frmExpectations::mouseMoveEvent(QMouseEvent* pEvent) {
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
