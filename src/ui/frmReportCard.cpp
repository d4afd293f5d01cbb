/*
 * Builds the report card's labels once in the constructor and fills them from clsReportCardModel
 * when LoadReportCard runs. The caller sets g_sTeamId first; LoadReportCard passes it to the
 * model, writes the three texts, calls LoadSchedule for the weeks and then sets the grades. The
 * event filter handles the close button and turns a click on a result into a call to
 * g_fnShowBoxScore.
 */
#include "ui/frmReportCard.h"

#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kReportCardLeft = 233, kReportCardTop = 36, kReportCardWidth = 782, kReportCardHeight = 630;
constexpr int kGradeLeft = 20, kGradeTop = 120, kGradeStep = 56;
constexpr int kReportCardStripLeft = 520, kReportCardStripTop = 250, kReportCardRowHeight = 20;

using modScreenParts::Text;

} // namespace

frmReportCard::frmReportCard(QWidget* pParent) : QWidget(pParent) {
    // g_iReady stays 0 while the labels are being made and turns 1 on the constructor's last line,
    // after the screen id is set.
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmReportCard"));
    setGeometry(kReportCardLeft, kReportCardTop, kReportCardWidth, kReportCardHeight);
    setFixedSize(kReportCardWidth, kReportCardHeight);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));
    auto* pBackground = modScreenParts::NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(modScreenParts::ScreenPicture("reportcard", "reportcard.jpg"));
    // The picture covers the whole form, so without this it would take the mouse moves that
    // mouseMoveEvent needs to unlight the close button.
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto label = [this](const QString& sName, const QRect& place, bool bWatched = false) {
        return modScreenParts::NewLabel(this, sName, place, bWatched);
    };

    // The banner and ranks that the team header fills.
    modScreenParts::AddTeamBanner(this);
    // The banner's labels are looked up by object name, so AddTeamBanner must run first. A name it
    // did not create leaves a null pointer here.
    for (int i = 0; i < 6; ++i)
        Label2[static_cast<std::size_t>(i)] = findChild<QLabel*>(QStringLiteral("Label2_%1").arg(i));

    // The grades, top to bottom, each beside its caption.
    const char* asTitles[] = {"Defense", "Offense", "Team performance", "Talent", "Recruiting", "Board expectations",
                              "Prestige", "Overall"};
    // All eight captions start at the origin. The grade loop moves those from index 2 on; 0 and 1
    // are moved further down, above the defense and offense texts.
    for (int i = 0; i < 8; ++i)
        lblTitle[static_cast<std::size_t>(i)] = label(QStringLiteral("lblTitle_%1").arg(i), QRect(0, 0, 160, 18));
    for (int i = 0; i < 8; ++i)
        lblTitle[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(asTitles[i]));
    // Grade g uses caption g + 1, because captions 0 and 1 belong to the texts. Grade 3 takes
    // caption 4, "Recruiting": its picture is at y = 120 + 2 * 56 = 232 and the caption at 248.
    // With eight captions, g may not go above 6.
    for (int g = 1; g <= kGrades; ++g) {
        const int y = kGradeTop + (g - 1) * kGradeStep;
        lblTitle[static_cast<std::size_t>(g + 1)]->move(kGradeLeft + 60, y + 16);
        imgEval[static_cast<std::size_t>(g)] = label(QStringLiteral("imgEval_%1").arg(g), QRect(kGradeLeft, y, 50, 50));
        imgEval[static_cast<std::size_t>(g)]->setAlignment(Qt::AlignCenter);
        imgEval[static_cast<std::size_t>(g)]->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: bold;"));
    }
    // Below the title bar of the panel the picture draws from 150 down.
    lblExpectations = label(QStringLiteral("lblExpectations"), QRect(250, 176, 250, 110));
    lblTitle[1]->move(250, 290);
    lblOffense = label(QStringLiteral("lblOffense"), QRect(250, 310, 250, 110));
    lblTitle[0]->move(250, 430);
    lblDefense = label(QStringLiteral("lblDefense"), QRect(250, 450, 250, 110));
    for (QLabel* p : {lblExpectations, lblOffense, lblDefense}) {
        p->setWordWrap(true);
        p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // The schedule strip.
    const char* asHeads[] = {" Week", "Opponent", "Result"};
    const int aiLeft[] = {kReportCardStripLeft, kReportCardStripLeft + 40, kReportCardStripLeft + 196};
    const int aiWidth[] = {38, 154, 60};
    for (int c = 0; c < 3; ++c) {
        Label1[static_cast<std::size_t>(c)] =
            label(QStringLiteral("Label1_%1").arg(c), QRect(aiLeft[c], kReportCardStripTop, aiWidth[c], kReportCardRowHeight));
        Label1[static_cast<std::size_t>(c)]->setText(QString::fromLatin1(asHeads[c]));
        Label1[static_cast<std::size_t>(c)]->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
    }
    // Row 0 of the strip is the heading, so week 1 stands at 250 + 20 = 270. Index 0 of the three
    // week arrays stays null, and loops over them must start at 1.
    for (int w = 1; w <= kWeeks; ++w) {
        const int y = kReportCardStripTop + w * kReportCardRowHeight;
        const auto i = static_cast<std::size_t>(w);
        lblWeekS[i] = label(QStringLiteral("lblWeekS_%1").arg(w), QRect(aiLeft[0], y, aiWidth[0], kReportCardRowHeight));
        lblWeekS[i]->setText(QString::number(w));
        lblOpp[i] = label(QStringLiteral("lblOpp_%1").arg(w), QRect(aiLeft[1], y, aiWidth[1], kReportCardRowHeight));
        lblResult[i] = label(QStringLiteral("lblResult_%1").arg(w), QRect(aiLeft[2], y, aiWidth[2], kReportCardRowHeight), true);
    }
    imgBottomClose = label(QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    // This shares its rectangle with imgBottomClose and is created later, so it lies above the
    // picture and is the one the mouse meets.
    lblCloseButton = label(QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);

    modGlobals::g_iScreen = 53;
    modGlobals::g_iReady = 1;
}

frmReportCard::~frmReportCard() = default;

void frmReportCard::LoadReportCard() {
    m_model.LoadReportCard(g_sTeamId);
    lblExpectations->setText(Text(m_model.sExpectations));
    lblOffense->setText(Text(m_model.sOffense));
    lblDefense->setText(Text(m_model.sDefense));
    LoadSchedule();
    for (std::size_t g = 1; g <= kGrades; ++g) {
        const QPixmap picture = modScreenParts::Picture(platform::AssetPath(m_model.asPicture[g]).string());
        // Without its picture a grade still shows as its letter.
        if (picture.isNull()) {
            // Both branches reset the other kind of content, so a second load for another team
            // leaves no old picture or letter behind.
            imgEval[g]->setPixmap(QPixmap());
            imgEval[g]->setText(Text(m_model.asLetter[g]));
        } else {
            imgEval[g]->setText(QString());
            imgEval[g]->setPixmap(picture);
        }
    }
}

void frmReportCard::LoadSchedule() {
    // LoadSchedule takes no argument in the model, so the team goes in through the model's own
    // field. This also lets LoadSchedule be called by itself once g_sTeamId is set.
    m_model.g_sTeamId = g_sTeamId;
    m_model.LoadSchedule();
    for (std::size_t w = 1; w <= kWeeks; ++w) {
        lblOpp[w]->setText(Text(m_model.asOpp[w]));
        lblResult[w]->setText(Text(m_model.asResult[w]));
    }
}

bool frmReportCard::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose))
        return true;
    if (modScreenParts::IsLeftClick(pWatched, pEvent))
        for (std::size_t w = 1; w <= kWeeks; ++w)
            if (pWatched == lblResult[w]) {
                const auto iWeek = static_cast<std::int16_t>(w);
                // The box score opens only for a game number above 0 and only when a handler has
                // been set, since calling an empty std::function throws. The click counts as
                // handled either way.
                if (const std::int32_t lGame = m_model.ResultGame(iWeek); lGame > 0 && g_fnShowBoxScore)
                    modNavigation::RunGuarded([iWeek, lGame] { g_fnShowBoxScore(iWeek, lGame); });
                return true;
            }
    return QWidget::eventFilter(pWatched, pEvent);
}

void frmReportCard::mouseMoveEvent(QMouseEvent* pEvent) {
    // A move that reaches the form itself, not a watched label, puts the lit close button and
    // other highlights back.
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
