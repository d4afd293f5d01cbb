// The faces the screens ask for must resolve to families of the same metrics,
// or captions laid out to Arial's widths clip. A machine without them fails
// here, by name, rather than in a screen check far away.
#include "ui/modFonts.h"

#include "UiApp.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>

namespace {

std::string Resolved(const QFont& font) { return QFontInfo(font).family().toStdString(); }

// The face itself, where a machine carries it, does as well as its twin.
bool Fits(const std::string& sGot, const char* sFace) {
    for (const auto& face : modFonts::Substitutes())
        if (face.sAsked == QLatin1String(sFace))
            return face.sAsked.toStdString() == sGot || face.substitutes.contains(QString::fromStdString(sGot));
    return false;
}

std::string Missing(const char* sFace, const std::string& sGot) {
    return std::string(sFace) + " resolves to " + sGot + ": install " + modFonts::kFontPackage +
           " (scripts/setup.sh lists it)";
}

} // namespace

TEST(GameFonts, EachFaceTheScreensNameResolvesToItsMetricTwin) {
    ui_testing::UiApp();
    const struct {
        const char* sFace;
        bool bFixed;
    } kCases[] = {{"Arial", false}, {"Courier New", true}, {"Times New Roman", false}};
    for (const auto& c : kCases) {
        const QFont font(QString::fromLatin1(c.sFace));
        const std::string sGot = Resolved(font);
        EXPECT_TRUE(Fits(sGot, c.sFace)) << Missing(c.sFace, sGot);
        EXPECT_EQ(QFontInfo(font).fixedPitch(), c.bFixed) << c.sFace;
    }
}

TEST(GameFonts, AWidgetThatNamesNoFaceReadsInArialAtTwelvePixels) {
    ui_testing::UiApp();
    QLabel label(QStringLiteral("TARPON BAY"));
    label.setStyleSheet(QStringLiteral("font-weight: bold;"));
    label.ensurePolished();
    const QFontInfo info(label.font());
    EXPECT_TRUE(Fits(info.family().toStdString(), "Arial")) << Missing("the default face", info.family().toStdString());
    EXPECT_EQ(info.pixelSize(), 12);
    EXPECT_TRUE(info.bold());
}
