/*
 * Shows award winners in a grid of slots three across, with one chosen winner below: portrait,
 * details and a row of statistics. A choice in a drop list calls the matching method of m_model,
 * and Render then writes the model's state back into the widgets, the lists included; m_bRendering
 * keeps that refill from counting as a choice. Open reuses a form already in the area and loads
 * current or archive awards into its model. Double clicks on the names come in through eventFilter
 * and open a player card.
 */
#include "ui/frmAwardWinner.h"

#include "core/modGlobals.h"
#include "reports/modPlayerCard.h"
#include "ui/ctlDropList.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr int kAwardWinnerLeft = 233, kAwardWinnerTop = 36, kAwardWinnerWidth = 782, kAwardWinnerHeight = 630;
constexpr int kSlotCaptionLeft[] = {6, 259, 511};
constexpr int kSlotNameLeft[] = {105, 358, 607};
// The stats line starts 13 below the name and is 17 high, so the first slot ends at 48 + 13 + 17 =
// 78, just above the next row at 79. Rows set closer than 30 would overlap.
constexpr int kSlotTop[] = {48, 79, 110, 141, 174};
constexpr int kAwardWinnerStatLeft = 110, kAwardWinnerStatWidth = 44, kStatTop = 548;

using modScreenParts::Text;

QFont AwardWinnerFace(double dPoints, bool bBold) {
    QFont font(QStringLiteral("Arial"));
    // The sizes can be fractions such as 7.5, which setPointSize, taking a whole number, could not
    // hold.
    font.setPointSizeF(dPoints);
    font.setBold(bBold);
    return font;
}

// The index is set last because adding to an empty box makes its first entry current. An iIndex of
// -1 leaves no entry chosen.
void AwardWinnerFill(QComboBox* pBox, const std::vector<clsAwardWinnerModel::Entry>& items, int iIndex) {
    pBox->clear();
    for (const auto& e : items)
        pBox->addItem(Text(e.sText));
    pBox->setCurrentIndex(iIndex);
}

} // namespace

frmAwardWinner::frmAwardWinner(QWidget* pParent) : QWidget(pParent) {
    setObjectName(QStringLiteral("frmAwardWinner"));
    setGeometry(kAwardWinnerLeft, kAwardWinnerTop, kAwardWinnerWidth, kAwardWinnerHeight);
    setFixedSize(kAwardWinnerWidth, kAwardWinnerHeight);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel { color: white; }"));

    imgBackground = modScreenParts::NewLabel(this, QStringLiteral("imgBackground"), rect(), false);
    imgBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgBackground->setPixmap(modScreenParts::ScreenPicture("awards", "awardwinners.jpg"));
    auto combo = [this](const char* sName, const QRect& place) {
        auto* p = new ctlDropList(this);
        p->setObjectName(QString::fromLatin1(sName));
        p->setGeometry(place);
        return p;
    };
    // Wide enough for "Sagebrush Conference" and "Second team defense".
    cmbConference = combo("cmbConference", QRect(138, 2, 150, 22));
    cmbAwardTeam = combo("cmbAwardTeam", QRect(292, 2, 145, 22));
    lblSeason = modScreenParts::NewLabel(this, QStringLiteral("lblSeason"), QRect(450, 4, 49, 17), false);
    lblSeason->setText(QStringLiteral("Season:"));
    cmbSeason = combo("cmbSeason", QRect(502, 2, 91, 22));
    cmbIndivAward = combo("cmbIndivAward", QRect(9, 446, 182, 22));
    auto label = [this](const QString& sName, const QRect& place, bool bWatched, double dPoints = 7.5,
                        bool bBold = false) {
        QLabel* p = modScreenParts::NewLabel(this, sName, place, bWatched);
        // Keeps a text that happens to contain markup from being shown as rich text, which a label
        // would otherwise detect by itself.
        p->setTextFormat(Qt::PlainText);
        p->setFont(AwardWinnerFace(dPoints, bBold));
        return p;
    };
    for (int n = 1; n <= clsAwardWinnerModel::kSlots; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // Slots count from 1 and run across, then down: n = 14 gives column 13 % 3 = 1 and row 13
        // / 3 = 4, so y is 174. With five entries in kSlotTop, kSlots must not exceed 15.
        const int c = (n - 1) % 3, y = kSlotTop[(n - 1) / 3];
        lblPos[i] = label(QStringLiteral("lblPos_%1").arg(n), QRect(kSlotCaptionLeft[c], y, 92, 17), false, 7.5, true);
        lblTeamName[i] = label(QStringLiteral("lblTeamName_%1").arg(n), QRect(kSlotNameLeft[c], y, 149, 17), true);
        lblTeamStats[i] =
            label(QStringLiteral("lblTeamStats_%1").arg(n), QRect(kSlotNameLeft[c], y + 13, 147, 17), true);
    }
    // These captions last until the first Render, which writes each slot's own caption into
    // lblPos.
    lblPos[13]->setText(QStringLiteral("Offensive POY:"));
    lblPos[14]->setText(QStringLiteral("FOY:"));
    lblPos[15]->setText(QStringLiteral("COY:"));

    imgPlayer = modScreenParts::NewLabel(this, QStringLiteral("imgPlayer"), QRect(12, 474, 84, 104), false);
    // Stretches a portrait of any size to 84 by 104, without keeping its proportions.
    imgPlayer->setScaledContents(true);
    lblName = label(QStringLiteral("lblName"), QRect(110, 474, 320, 18), true, 9, true);
    // The number is the index in lblDescr, while places goes by position: the sixth entry, 12 for
    // "Overall", takes the sixth rectangle at 110, 516. Both tables must keep the same order and
    // length.
    const std::pair<int, const char*> descr[] = {{0, "Ht"}, {1, "Wt"}, {2, "Year"}, {3, "Team"}, {4, "Player type"},
                                                 {12, "Overall"}};
    const QRect places[] = {QRect(110, 496, 30, 17), QRect(200, 496, 30, 17), QRect(440, 474, 40, 17),
                            QRect(440, 496, 40, 17), QRect(270, 496, 70, 17), QRect(110, 516, 50, 17)};
    for (std::size_t k = 0; k < 6; ++k) {
        auto& p = lblDescr[static_cast<std::size_t>(descr[k].first)];
        p = label(QStringLiteral("lblDescr_%1").arg(descr[k].first), places[k], false, 7.5, true);
        p->setText(QString::fromLatin1(descr[k].second));
    }
    lblHt = label(QStringLiteral("lblHt"), QRect(140, 496, 55, 17), false);
    lblWt = label(QStringLiteral("lblWt"), QRect(230, 496, 40, 17), false);
    lblPlayerType = label(QStringLiteral("lblPlayerType"), QRect(340, 496, 95, 17), false);
    lblYear = label(QStringLiteral("lblYear"), QRect(480, 474, 110, 17), false);
    lblTeam = label(QStringLiteral("lblTeam"), QRect(480, 496, 290, 17), false);
    lblOverall = label(QStringLiteral("lblOverall"), QRect(160, 516, 70, 17), false);
    imgAbility = modScreenParts::NewLabel(this, QStringLiteral("imgAbility"), QRect(235, 520, 17, 8), false);
    // The labels use the same indices, 2 to 15, as the model's aStats. Column 2 stands at 110 and
    // column 15 at 110 + 13 * 44 = 682, so the row ends at 726, within the form's 782.
    for (int c = 2; c <= 15; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const int x = kAwardWinnerStatLeft + (c - 2) * kAwardWinnerStatWidth;
        lblStatTitle[i] = label(QStringLiteral("lblStatTitle_%1").arg(c), QRect(x, kStatTop, kAwardWinnerStatWidth, 15), false,
                                7.5, true);
        lblStatTitle[i]->setAlignment(Qt::AlignCenter);
        lblStat[i] = label(QStringLiteral("lblStat_%1").arg(c), QRect(x, kStatTop + 16, kAwardWinnerStatWidth, 15), false);
        lblStat[i]->setAlignment(Qt::AlignCenter);
    }
    imgBottomClose = modScreenParts::NewLabel(this, QStringLiteral("imgBottomClose"), QRect(753, 0, 28, 24), true);
    lblCloseButton = modScreenParts::NewLabel(this, QStringLiteral("lblCloseButton"), QRect(762, 0, 12, 19), true);

    // Ties a list to the model method that takes its index. QComboBox sends activated for a user's
    // choice, not for setCurrentIndex. fn is captured by value because the connection outlives
    // this call.
    auto on = [this](QComboBox* pBox, void (clsAwardWinnerModel::*fn)(std::int16_t)) {
        connect(pBox, QOverload<int>::of(&QComboBox::activated), this, [this, fn](int i) {
            if (m_bRendering)
                return;
            (m_model.*fn)(static_cast<std::int16_t>(i));
            Render();
        });
    };
    on(cmbSeason, &clsAwardWinnerModel::ChooseSeason);
    on(cmbConference, &clsAwardWinnerModel::ChooseConference);
    on(cmbAwardTeam, &clsAwardWinnerModel::ChooseKind);
    on(cmbIndivAward, &clsAwardWinnerModel::ChooseAward);
    modGlobals::g_iScreen = kScreenId;
}

// The id is cleared only while it is still this form's; a screen opened since then has put in its
// own, which must stay.
frmAwardWinner::~frmAwardWinner() {
    if (modGlobals::g_iScreen == kScreenId)
        modGlobals::g_iScreen = 0;
}

frmAwardWinner* frmAwardWinner::Open(QWidget* pArea, bool bArchive) {
    // The search goes by the object name given in the constructor, so the two must match or each
    // call would add another form. Without an area there is nothing to search and a new form is
    // made.
    auto* pForm = pArea ? pArea->findChild<frmAwardWinner*>(QStringLiteral("frmAwardWinner"),
                                                             Qt::FindDirectChildrenOnly)
                        : nullptr;
    if (!pForm) {
        pForm = new frmAwardWinner(pArea);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    // A reused form does not run its constructor again, so the id has to be set here as well.
    modGlobals::g_iScreen = kScreenId;
    if (bArchive)
        pForm->m_model.LoadArchiveAwardInfo();
    else
        pForm->m_model.LoadAwardInfo();
    pForm->Render();
    pForm->show();
    // A reused form may lie beneath its siblings, and show() does not change the stacking order.
    pForm->raise();
    return pForm;
}

void frmAwardWinner::Render() {
    m_bRendering = true;
    const bool bArchive = m_model.ArchiveMode();
    AwardWinnerFill(cmbSeason, m_model.Seasons(), m_model.SeasonIndex());
    // The season list is filled in both modes but can be seen only in archive mode.
    cmbSeason->setVisible(bArchive);
    lblSeason->setVisible(bArchive);
    AwardWinnerFill(cmbConference, m_model.Conferences(), m_model.ConferenceIndex());
    AwardWinnerFill(cmbAwardTeam, m_model.Kinds(), m_model.KindIndex());
    AwardWinnerFill(cmbIndivAward, m_model.Awards(), m_model.AwardIndex());
    for (std::int16_t n = 1; n <= clsAwardWinnerModel::kSlots; ++n) {
        const auto& slot = m_model.GetSlot(n);
        const auto i = static_cast<std::size_t>(n);
        lblPos[i]->setText(Text(slot.sCaption));
        lblTeamName[i]->setText(Text(slot.sName));
        lblTeamStats[i]->setText(Text(slot.sStats));
    }
    const auto& w = m_model.GetWinner();
    lblName->setText(Text(w.sName));
    lblTeam->setText(Text(w.sTeam));
    lblYear->setText(Text(w.sYear));
    lblHt->setText(Text(w.sHt));
    lblWt->setText(Text(w.sWt));
    lblPlayerType->setText(Text(w.sPlayerType));
    lblOverall->setText(Text(w.sOverall));
    // These are the headings Ht, Wt, Player type and Overall. Year and Team, 2 and 3, stay visible
    // without details.
    for (std::size_t k : {0u, 1u, 4u, 12u})
        lblDescr[k]->setVisible(w.bDetails);
    // With no picture named, the null pixmap clears the portrait left by the winner shown before.
    imgPlayer->setPixmap(w.sPicture.empty() ? QPixmap() : modScreenParts::Picture(w.sPicture));
    imgAbility->setPixmap(w.sDot.empty() ? QPixmap() : modScreenParts::Picture(w.sDot));
    imgAbility->setToolTip(Text(w.sDotTip));
    for (std::size_t c = 2; c <= 15; ++c) {
        lblStatTitle[c]->setText(Text(w.aStats[c].sCaption));
        lblStatTitle[c]->setToolTip(Text(w.aStats[c].sTip));
        lblStat[c]->setText(Text(w.aStats[c].sValue));
    }
    m_bRendering = false;
}

bool frmAwardWinner::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose))
        return true;
    if (pEvent->type() == QEvent::MouseButtonDblClick) {
        if (pWatched == lblName) {
            // Without a positive id no card opens, yet the double click still counts as handled.
            if (m_model.GetWinner().lId > 0)
                modNavigation::RunGuarded([this] { modPlayerCard::ShowPlayerCard(m_model.GetWinner().lId); });
            return true;
        }
        for (std::int16_t n = 1; n <= clsAwardWinnerModel::kSlots; ++n) {
            const auto i = static_cast<std::size_t>(n);
            if (pWatched == lblTeamName[i] || pWatched == lblTeamStats[i]) {
                // The name and the stats line of a slot lead to the same card. An id of 0 opens
                // none, and the event ends here all the same.
                if (const std::int32_t lId = m_model.SlotCardAt(n))
                    modNavigation::RunGuarded([lId] { modPlayerCard::ShowPlayerCard(lId); });
                return true;
            }
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

// The background picture lets the mouse through, so moves beside the other labels arrive here and
// put out the close button and the other highlights.
void frmAwardWinner::mouseMoveEvent(QMouseEvent* pEvent) {
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
