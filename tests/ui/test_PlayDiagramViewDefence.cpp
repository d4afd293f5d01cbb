// The defensive diagram on its field widget, offscreen: markers in their band
// colours at their spots, each assignment line beginning by its defender's
// marker, a label click opening that player's card; and the game screen
// showing the defence of a snap.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "playbook/DefPlayDiagramTables.h"
#include "playbook/clsDefDepth.h"
#include "playbook/modDefPlayDiag.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "playbook/clsOffPlay.h"
#include "playbook/clsOffPlayList.h"
#include "playbook/modOffPlayDiag.h"
#include "ui/QtHost.h"
#include "ui/ctlDefPlayField.h"
#include "ui/ctlOffPlayField.h"
#include "ui/frmMDIMain.h"
#include "ui/frmPBP.h"
#include "ui/modInterface.h"
#include "SchoolColours.h"
#include "ScreenLayout.h"
#include "UiApp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Records the card pages the widget opens.
class PlayDiagramViewDefenceCardHost : public testing_support::ScriptedHost {
public:
    void ShowPageWindow(const std::string& sPath, const std::string&, int, bool) override { asPages.push_back(sPath); }
    std::vector<std::string> asPages;
};

int Px(std::int32_t lTwips) { return TwipsToPixels(lTwips); }

// The slot's defender: the label (and marker) a slot's picture belongs to.
std::size_t MarkerOfSlot(std::int16_t iFormation, std::size_t s) {
    return static_cast<std::size_t>(defdiagram::SlotLabel(iFormation, static_cast<std::int16_t>(s)));
}

TEST(PlayDiagramViewDefence, AFourThreeBlitzOnTheField) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    PlayDiagramViewDefenceCardHost host;
    modDefPlayDiag::DefPlayDiagram d;
    modDefPlayDiag::DrawDefPlay(d, 64, "1", 0); // "43-pass-Man-B7,8": the line, two blitzes
    ctlDefPlayField field(nullptr);
    field.Apply(d);
    const QImage shot = field.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.width(), Px(defdiagram::kFieldWidth));

    for (std::size_t i = 1; i <= 11; ++i) {
        SCOPED_TRACE("marker " + std::to_string(i));
        ASSERT_FALSE(d.aMarkers[i].sPicture.empty());
        // A corner of the marker, clear of its label's text, has the marker picture's colour.
        const QImage marker = QImage(QString::fromStdString(d.aMarkers[i].sPicture)).convertToFormat(QImage::Format_RGB32);
        const QPoint at(Px(d.aMarkers[i].lLeft) + 3, Px(d.aMarkers[i].lTop) + 1);
        EXPECT_EQ(shot.pixel(at), marker.pixel(3, 1));
    }

    int iLines = 0;
    for (std::size_t s = 1; s <= 11; ++s) {
        if (d.aRoutes[s].sPicture.empty())
            continue;
        ++iLines;
        SCOPED_TRACE("slot " + std::to_string(s));
        const QImage picture = QImage(QString::fromStdString(d.aRoutes[s].sPicture));
        const std::size_t m = MarkerOfSlot(1, s);
        const QRect markerRect(Px(d.aMarkers[m].lLeft), Px(d.aMarkers[m].lTop), Px(defdiagram::kMarkerWidth),
                               Px(defdiagram::kMarkerHeight));
        // The line's point nearest its defender's marker lies within a few pixels of it...
        double dNearest = std::numeric_limits<double>::max();
        QPoint nearest;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) < 200)
                    continue;
                const QPoint p(Px(d.aRoutes[s].lLeft) + x, Px(d.aRoutes[s].lTop) + y);
                const double dx = std::max({markerRect.left() - p.x(), 0, p.x() - markerRect.right()});
                const double dy = std::max({markerRect.top() - p.y(), 0, p.y() - markerRect.bottom()});
                if (std::hypot(dx, dy) < dNearest) {
                    dNearest = std::hypot(dx, dy);
                    nearest = QPoint(x, y);
                }
            }
        EXPECT_LE(dNearest, 4.0);
        // ...and the field shows the line there, unless the marker covers it.
        const QPoint onField(Px(d.aRoutes[s].lLeft) + nearest.x(), Px(d.aRoutes[s].lTop) + nearest.y());
        if (!markerRect.contains(onField)) {
            EXPECT_EQ(QColor(shot.pixel(onField)).rgb(), QColor(picture.pixel(nearest)).rgb());
        }
    }
    EXPECT_EQ(iLines, 6); // four rushing linemen, two blitzers

    // A label opens the card of its player; a spot without a player opens nothing.
    field.ClickLabel(8);
    ASSERT_EQ(host.asPages.size(), 1u);
    EXPECT_NE(host.asPages[0].find(std::to_string(modDefPlayDiag::g_alDefDiagIds[8])), std::string::npos);
    modGlobals::g_oTeams->ItemById(1)->DefDepth()->SetPCB(1, 0);
    modDefPlayDiag::DrawDefPlay(d, 64, "1", 0);
    field.Apply(d);
    field.ClickLabel(8);
    EXPECT_EQ(host.asPages.size(), 1u);
}

// The driver's snap reaches the game screen: both sides' diagrams drawn on
// their fields, then put away between plays.
TEST(PlayDiagramViewDefence, TheGameScreenShowsBothDiagramsOfASnap) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    QtHost host;
    platform::SetHost(&host);
    host.OpenGameScreen();
    frmPBP& screen = *host.GameScreen();
    auto* pDef = qobject_cast<ctlDefPlayField*>(screen.Control("picDefPlay"));
    auto* pOff = qobject_cast<ctlOffPlayField*>(screen.Control("picOffPlay"));
    ASSERT_TRUE(pDef && pOff);
    // Fitted into its panel at one scale.
    EXPECT_LE(pDef->width(), TwipsToPixels(3500));
    EXPECT_LE(pDef->height(), TwipsToPixels(2400));
    EXPECT_FALSE(pDef->MarkerAt(1)->isVisibleTo(&screen));

    std::int16_t iOffPlay = 0;
    for (const auto& p : *modGlobals::g_oOffPlays)
        if (iOffPlay == 0 && p->Formation > 0)
            iOffPlay = p->Id;
    modOffPlayDiag::DrawOffPlay(iOffPlay, "2", 1, 0);
    modDefPlayDiag::DrawDefPlay(64, "1", 1);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_TRUE(pDef->MarkerAt(i)->isVisibleTo(&screen)) << i;
        EXPECT_TRUE(pOff->MarkerAt(i)->isVisibleTo(&screen)) << i;
        EXPECT_EQ(pDef->LabelAt(i)->text().toStdString(),
                  modDefPlayDiag::g_oGameDefDiagram.aLabels[static_cast<std::size_t>(i)].sCaption);
    }
    EXPECT_EQ(pDef->LabelAt(1)->text(), QStringLiteral("RDE"));
    EXPECT_TRUE(pDef->PictureAt(7)->isVisibleTo(&screen)); // the strong-side linebacker's blitz
    EXPECT_FALSE(pDef->PictureAt(7)->pixmap().isNull());

    platform::GameScreenValue v;
    v.sControl = "ResetPlayDiags";
    screen.ShowValue(v);
    EXPECT_FALSE(pDef->MarkerAt(1)->isVisibleTo(&screen));
    EXPECT_FALSE(pDef->PictureAt(7)->isVisibleTo(&screen));
    host.CloseGameScreen();
    platform::SetHost(nullptr);
}

// Every formation of both sides on every field a diagram is drawn at, the
// game screen's small one and those of the formation, playbook and strategy
// screens, where the screen sets the labels' size: each position's letters,
// the longest ("WR3", "TE2", "MLB") among them, stand inside their marker,
// clear of its edges.
TEST(PlayDiagramViewDefence, EveryFormationsPositionsStandInsideTheirMarkers) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost scripted;
    scripted.AllowMessages();
    frmMDIMain window;
    window.show();
    window.ShowLeague();
    QtHost host(&window);
    platform::SetHost(&host);
    host.OpenGameScreen();
    frmPBP& screen = *host.GameScreen();
    screen.show();
    // Each formation of a side (its diagram and count) drawn on a field.
    const auto formations = [](auto* pField, auto diagram, std::int16_t iCount, const std::string& sWhere) {
        ASSERT_TRUE(pField) << sWhere;
        for (std::int16_t f = 1; f <= iCount; ++f) {
            pField->Apply(diagram(f));
            const auto faults = ui_testing::ScreenLayoutFaults(pField);
            EXPECT_TRUE(faults.empty()) << sWhere << ", formation " << f << ":" << ui_testing::FaultLines(faults);
        }
    };
    const auto offence = [](std::int16_t f) {
        modOffPlayDiag::OffPlayDiagram d;
        modOffPlayDiag::PlaceOffFormation(d, f, "1", 0);
        return d;
    };
    const auto defence = [](std::int16_t f) {
        modDefPlayDiag::DefPlayDiagram d;
        modDefPlayDiag::PlaceDefFormation(d, f, "1", 0);
        return d;
    };
    formations(qobject_cast<ctlOffPlayField*>(screen.Control("picOffPlay")), offence, 15, "the game screen");
    formations(qobject_cast<ctlDefPlayField*>(screen.Control("picDefPlay")), defence, 10, "the game screen");
    // One screen of the work area at a time.
    for (const char* sKey : {"OffForm", "OffPlaybook", "OffStrategy"}) {
        QWidget* pForm = modInterface::LoadScreen(sKey);
        ASSERT_TRUE(pForm) << sKey;
        formations(pForm->findChild<ctlOffPlayField*>(), offence, 15, sKey);
    }
    for (const char* sKey : {"DefForm", "DefPlaybook", "DefStrategy"}) {
        QWidget* pForm = modInterface::LoadScreen(sKey);
        ASSERT_TRUE(pForm) << sKey;
        formations(pForm->findChild<ctlDefPlayField*>(), defence, 10, sKey);
    }
    host.CloseGameScreen();
    platform::SetHost(&scripted);
}

} // namespace
