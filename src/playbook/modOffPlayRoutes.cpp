/*
 * Turns the option slots of a catalogue play into named and placed route pictures. PlaceRoutes
 * looks up the play and picks its formation's placer from kPlacers; the placers differ only in the
 * formation number they hand to PlaceRoute. PlaceRoute splits the route code, looks for a spot,
 * builds the picture name and passes it to SetRouteImage, which loads the file. Only the images
 * handed in are changed, and an image for which no spot is found keeps the one from its earlier
 * drawing.
 */
#include "playbook/modOffPlayRoutes.h"

#include "core/modGlobals.h"
#include "playbook/OffPlayDiagramTables.h"
#include "playbook/clsOffPlayList.h"
#include "playbook/modPlayDiagram.h"
#include "platform/Paths.h"

namespace modOffPlayRoutes {

namespace {

using namespace offdiagram;

// The depth a back's route is drawn at: from a deep spot always long, from an
// up-back spot at least medium, from the wing spots as coded. Flares keep theirs.
std::int16_t DrawnDepth(std::int16_t iOption, const std::string& sLetter, std::int16_t iDepth, const MarkerSpot* pSpot) {
    // Only option codes 1, 2 and 10 have their depth adjusted; other receivers are drawn as coded.
    const bool bBack = iOption == 1 || iOption == 2 || iOption == 10;
    if (!bBack || sLetter == "f" || !pSpot)
        return iDepth;
    // With a coded depth of 1, a spot at top 2400 gives 3 and one at 2230 gives 2; a coded 3 at
    // 2230 stays 3.
    if (pSpot->lTop >= 2400)
        return 3;
    if ((pSpot->lTop == 2230 || pSpot->lTop == 2235) && iDepth < 2)
        return 2;
    return iDepth;
}

void PlaceRoute(std::int16_t iFormation, std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage,
                const std::string& sColour) {
    std::string sSide, sLetter;
    std::int16_t iDepth = 0;
    SplitRouteCode(sRoute, sSide, sLetter, iDepth);
    const std::string_view sKey = OptionKey(iOption);
    const MarkerSpot* pSpot = KeySpot(iFormation, sKey);
    std::int16_t iDrawn = DrawnDepth(iOption, sLetter, iDepth, pSpot);
    // An empty route code gives an empty letter, so the size test must come before sLetter[0] is
    // used. Without a kind the spot is left alone, but the picture is still set below.
    const RouteKind* pKind = sLetter.size() == 1 ? FindRouteKind(sLetter[0]) : nullptr;
    std::string sName;
    bool bPlaced = false;
    if (pKind) {
        // Special rows come first and match the route as coded, not the drawn depth. A row gives
        // both spot and picture name; with duplicate rows the last one wins, as the loop does not
        // stop.
        for (const SpecialRoute& r : kSpecialRoutes)
            if (r.iFormation == iFormation && r.sKey == sKey && r.sRoute == sRoute) {
                oImage.lLeft = r.lLeft;
                oImage.lTop = r.lTop;
                sName = r.sPicture;
                bPlaced = true;
            }
        // A flare row gives only the spot, so the name is still built below. A flare without a row
        // keeps the image's earlier spot, because the offset branch excludes flares.
        if (!bPlaced && pKind->cLetter == 'f') {
            for (const FlareSpot& f : kFlareSpots)
                if (f.iFormation == iFormation && f.sKey == sKey && f.sRoute == sRoute) {
                    oImage.lLeft = f.lLeft;
                    oImage.lTop = f.lTop;
                    bPlaced = true;
                }
        }
        if (!bPlaced && pKind->cLetter != 'f' && pSpot) {
            // The offset is taken for the drawn depth, the same one the picture name uses, so a
            // deepened route and its picture stay aligned.
            const RouteOffset o = RouteOffsetOf(pKind->cLetter, iDrawn, sSide);
            if (o.bDrawn) {
                oImage.lLeft = pSpot->lLeft + o.lLeft;
                // A right hook from the sideline spot replaces the left offset just applied; the
                // top offset is the usual one.
                if (pKind->cLetter == 'h' && sSide == "R" && pSpot->lLeft == kSidelineSpotLeft)
                    oImage.lLeft = pSpot->lLeft + kSidelineHookRight;
                oImage.lTop = pSpot->lTop + o.lTop;
            }
        }
    }
    if (sName.empty())
        sName = GetRouteImageName(iDrawn, sLetter, sSide);
    SetRouteImage(oImage, sName, sColour);
}

using Placer = void (*)(std::int16_t, const std::string&, DiagramElement&, const std::string&);
// Indexed by formation number, so the order must follow the numbers given to the macro below.
// Entry 0 is null and must never be called.
constexpr std::array<Placer, 16> kPlacers = {
    nullptr,          PlaceDoubleTERoutes, PlaceFlexboneRoutes, PlaceGoalLineRoutes, PlaceIFormRoutes,
    PlaceIFormBigRoutes, PlaceProSetRoutes, PlaceQuadsRoutes, PlaceShotgunRoutes, PlaceSingleBackRoutes,
    PlaceSpreadRoutes, PlaceStrongRoutes, PlaceTripsRoutes,  PlaceWeakRoutes,    PlaceWingTRoutes,
    PlaceWishboneRoutes,
};

} // namespace

void PlaceRoutes(std::int16_t iPlayId, RouteImages& aImages, std::int16_t iTarget, const std::string& sColour) {
    const auto pPlay = modGlobals::g_oOffPlays->ItemById(iPlayId);
    if (!pPlay)
        return;
    for (std::int16_t i = 1; i <= 5; ++i) {
        const std::int16_t iOption = pPlay->GetOption(i);
        // A skipped slot keeps whatever picture it had, so clearing old routes is left to the
        // caller.
        if (iOption <= 0)
            continue;
        // Codes here are above 0, so a target of 0 colours no slot, and two slots sharing the
        // target's code are both coloured.
        const std::string sSlotColour = iOption == iTarget ? sColour : std::string();
        if (pPlay->Formation >= 1 && pPlay->Formation <= 15)
            kPlacers[static_cast<std::size_t>(pPlay->Formation)](iOption, pPlay->GetRoute(i),
                                                                 aImages[static_cast<std::size_t>(i)], sSlotColour);
    }
}

// "hR2" splits into letter "h", side "R" and depth 2; "r0" gives "r", no side and 0. An empty code
// gives empty parts and depth 0.
void SplitRouteCode(const std::string& sRoute, std::string& sSide, std::string& sLetter, std::int16_t& iDepth) {
    sLetter = sRoute.substr(0, 1);
    sSide = sRoute.size() == 3 ? sRoute.substr(1, 1) : std::string();
    iDepth = 0;
    if (!sRoute.empty() && sRoute.back() >= '0' && sRoute.back() <= '9')
        iDepth = static_cast<std::int16_t>(sRoute.back() - '0');
}

std::string GetRouteImageName(std::int16_t iDepth, const std::string& sLetter, const std::string& sSide) {
    return RouteImageName(iDepth, sLetter, sSide);
}

// The colour goes in before the extension, and the caller's sName keeps it afterwards.
void SetRouteImage(DiagramElement& oImage, std::string& sName, const std::string& sColour) {
    if (!sColour.empty())
        sName += "-" + sColour;
    oImage.sPicture =
        modPlayDiagram::ExistingPicture(platform::ProgramFolder() / std::string(kFolder) / (sName + ".gif"));
}

#define SIDELINE_ROUTE_PLACER(NAME, FORMATION)                                                                   \
    void NAME(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour) { \
        PlaceRoute(FORMATION, iOption, sRoute, oImage, sColour);                                                   \
    }
// Each number must equal the placer's index in kPlacers, or a formation would be drawn with
// another one's spots.
SIDELINE_ROUTE_PLACER(PlaceDoubleTERoutes, 1)
SIDELINE_ROUTE_PLACER(PlaceFlexboneRoutes, 2)
SIDELINE_ROUTE_PLACER(PlaceGoalLineRoutes, 3)
SIDELINE_ROUTE_PLACER(PlaceIFormRoutes, 4)
SIDELINE_ROUTE_PLACER(PlaceIFormBigRoutes, 5)
SIDELINE_ROUTE_PLACER(PlaceProSetRoutes, 6)
SIDELINE_ROUTE_PLACER(PlaceQuadsRoutes, 7)
SIDELINE_ROUTE_PLACER(PlaceShotgunRoutes, 8)
SIDELINE_ROUTE_PLACER(PlaceSingleBackRoutes, 9)
SIDELINE_ROUTE_PLACER(PlaceSpreadRoutes, 10)
SIDELINE_ROUTE_PLACER(PlaceStrongRoutes, 11)
SIDELINE_ROUTE_PLACER(PlaceTripsRoutes, 12)
SIDELINE_ROUTE_PLACER(PlaceWeakRoutes, 13)
SIDELINE_ROUTE_PLACER(PlaceWingTRoutes, 14)
SIDELINE_ROUTE_PLACER(PlaceWishboneRoutes, 15)
#undef SIDELINE_ROUTE_PLACER

} // namespace modOffPlayRoutes
