// The offensive diagram's field widget drawn offscreen: markers in their band
// colours at their spots, each route and run path starting by its player's
// marker, a label click opening that player's card, and the game screen
// showing the diagram of a snap.
#include "core/clsConfig.h"
#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "playbook/OffPlayDiagramTables.h"
#include "playbook/modOffPlayDiag.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/QtHost.h"
#include "ui/ctlOffPlayField.h"
#include "ui/frmMDIMain.h"
#include "ui/frmPBP.h"
#include "UiApp.h"
#include "UiEvents.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>

#include <filesystem>

namespace {

using modOffPlayDiag::OffPlayDiagram;

// The hue a marker band shows.
bool HueFits(const std::string& sBand, int iHue) {
    if (sBand == "red") return iHue <= 12 || iHue >= 345;
    if (sBand == "orange") return iHue >= 18 && iHue <= 42;
    if (sBand == "yellow") return iHue >= 45 && iHue <= 66;
    if (sBand == "green") return iHue >= 90 && iHue <= 160;
    if (sBand == "blue") return iHue >= 195 && iHue <= 245;
    return false;
}

std::string Band(const DiagramElement& marker) {
    const std::string s = std::filesystem::path(marker.sPicture).filename().string();
    return s.substr(0, s.find('-'));
}

// True when the picture has a drawn pixel within iSlack pixels of the rectangle.
bool Touches(const QLabel& picture, const QRect& marker, int iSlack) {
    const QImage image = picture.pixmap().toImage();
    const QRect near = marker.adjusted(-iSlack, -iSlack, iSlack, iSlack);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128 && near.contains(picture.geometry().topLeft() + QPoint(x, y)))
                return true;
    return false;
}

class PlayDiagramViewOffence : public ::testing::Test {
protected:
    PlayDiagramViewOffence() : m_league(testing_support::eLeague::Small) { ui_testing::UiApp(); }

    // Draws a play for team 1 at full size and checks the markers and lines.
    void CheckDrawing(std::int16_t iPlay) {
        SCOPED_TRACE(iPlay);
        OffPlayDiagram d;
        modOffPlayDiag::DrawOffPlay(d, iPlay, "1", 0, 0);
        ctlOffPlayField field(nullptr);
        field.Apply(d);
        ASSERT_DOUBLE_EQ(field.Scale(), 1.0);
        const QImage image = field.grab().toImage();
        for (int i = 1; i <= 11; ++i) {
            const DiagramElement& m = d.aMarkers[static_cast<std::size_t>(i)];
            ASSERT_FALSE(m.sPicture.empty()) << i;
            // 15 twips a pixel: the marker's picture stands where its spot says.
            EXPECT_EQ(field.MarkerAt(i)->geometry(), QRect(TwipsToPixels(m.lLeft), TwipsToPixels(m.lTop), 31, 15));
            // The top row of the marker, above its label.
            const QColor seen = image.pixelColor(TwipsToPixels(m.lLeft) + 15, TwipsToPixels(m.lTop) + 1);
            EXPECT_TRUE(HueFits(Band(m), seen.hue())) << "marker " << i << " " << Band(m) << " hue " << seen.hue();
        }
        const auto pPlay = modGlobals::g_oOffPlays->ItemById(iPlay);
        for (int s = 1; s <= 5; ++s) {
            const std::int16_t iCode = pPlay->GetOption(static_cast<std::int16_t>(s));
            if (iCode <= 0)
                continue;
            QLabel* pPicture = field.PictureAt(s);
            ASSERT_TRUE(pPicture->isVisibleTo(&field)) << s;
            ASSERT_FALSE(pPicture->pixmap().isNull()) << s;
            // The slot's player's marker: the label whose key the option code names.
            const std::string_view sKey = offdiagram::OptionKey(iCode);
            int iMarker = 0;
            for (int i = 1; i <= 11; ++i)
                if (d.aLabels[static_cast<std::size_t>(i)].sCaption == sKey)
                    iMarker = i;
            ASSERT_GT(iMarker, 0) << s;
            EXPECT_TRUE(Touches(*pPicture, field.MarkerAt(iMarker)->geometry(), 3)) << "slot " << s;
        }
    }

    testing_support::TestLeague m_league;
};

TEST_F(PlayDiagramViewOffence, AShotgunPassAndAnIFormRunStartByTheirMarkers) {
    CheckDrawing(48); // Shotgun: crosses and flares
    CheckDrawing(10); // I Form: the tailback's run
    CheckDrawing(22); // I Form: posts and an out
}

// A recording host: the card pages a click opens.
class PlayDiagramViewCardHost : public testing_support::ScriptedHost {
public:
    void ShowPageWindow(const std::string& sPath, const std::string&, int, bool) override { pages.push_back(sPath); }
    std::vector<std::string> pages;
};

TEST_F(PlayDiagramViewOffence, ALabelClickOpensThatPlayersCardAndAnEmptySpotNothing) {
    PlayDiagramViewCardHost host;
    OffPlayDiagram d;
    modOffPlayDiag::DrawOffPlay(d, 48, "1", 0, 0);
    ctlOffPlayField field(nullptr);
    field.Apply(d);
    const std::int32_t lQB = modOffPlayDiag::g_alOffDiagIds[1];
    ASSERT_GT(lQB, 0);
    ui_testing::Click(field.LabelAt(1));
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_NE(host.pages[0].find(std::to_string(lQB)), std::string::npos);
    // A spot without a player opens nothing.
    modGlobals::g_oTeams->Item("1")->OffDepth()->SetQB(1, 0);
    modOffPlayDiag::DrawOffPlay(d, 48, "1", 0, 0);
    field.Apply(d);
    ui_testing::Click(field.LabelAt(1));
    EXPECT_EQ(host.pages.size(), 1u);
    EXPECT_TRUE(field.LabelAt(1)->toolTip().isEmpty());
    EXPECT_EQ(field.LabelAt(1)->text(), QStringLiteral("QB"));
}

TEST_F(PlayDiagramViewOffence, TheGameScreenShowsTheOffenceOfASnapFittedToItsPanel) {
    frmMDIMain window;
    QtHost host(&window);
    platform::SetHost(&host);
    host.OpenGameScreen();
    frmPBP* pScreen = host.GameScreen();
    ASSERT_NE(pScreen, nullptr);
    auto* pField = qobject_cast<ctlOffPlayField*>(pScreen->Control("picOffPlay"));
    ASSERT_NE(pField, nullptr);
    // One scale fits the field into the 3500 x 2400 twip panel.
    EXPECT_LE(pField->width(), 3500 / 15 + 1);
    EXPECT_LE(pField->height(), 2400 / 15 + 1);
    EXPECT_TRUE(pField->width() >= 3500 / 15 - 1 || pField->height() >= 2400 / 15 - 1);
    modOffPlayDiag::DrawOffPlay(22, "1", 1, 0);
    EXPECT_TRUE(pField->LabelAt(2)->isVisibleTo(pScreen));
    EXPECT_EQ(pField->LabelAt(2)->text(), QStringLiteral("FB"));
    EXPECT_FALSE(pField->PictureAt(1)->pixmap().isNull());
    EXPECT_TRUE(pField->PictureAt(1)->isVisibleTo(pScreen));
    const QRect spot = pField->MarkerAt(1)->geometry();
    EXPECT_EQ(spot.left(), static_cast<int>(std::lround(2340 * pField->Scale() / 15)));
    // Between plays the diagram is put away.
    platform::GameScreenValue reset;
    reset.sControl = "ResetPlayDiags";
    host.ShowGameValue(reset);
    EXPECT_FALSE(pField->LabelAt(2)->isVisibleTo(pScreen));
    EXPECT_FALSE(pField->PictureAt(1)->isVisibleTo(pScreen));
    host.CloseGameScreen();
    platform::SetHost(nullptr);
}

} // namespace
