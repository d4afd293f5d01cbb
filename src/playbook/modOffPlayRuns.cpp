/*
 * Draws the run pictures of a play by way of a table of placers indexed by formation. PlaceRunPath
 * walks the option slots and calls the placer for the play's formation; each placer passes its
 * fixed number to PlaceRun, which finds the table row, sets the spot and has SetRunImage load the
 * picture. A few plays get a further picture in image 2, drawn right after slot 1.
 */
#include "playbook/modOffPlayRuns.h"

#include "core/modGlobals.h"
#include "playbook/OffPlayDiagramTables.h"
#include "playbook/clsOffPlayList.h"
#include "playbook/modPlayDiagram.h"
#include "platform/Paths.h"

namespace modOffPlayRuns {

namespace {

using namespace offdiagram;

// The formation selects both the picture folder and the table rows, and it indexes kRunFolders
// unchecked, so it must be one the table covers.
void PlaceRun(std::int16_t iFormation, std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage,
              const std::string& sColour) {
    const auto folder = platform::ProgramFolder() / std::string(kFolder) / std::string(kRunFolders[static_cast<std::size_t>(iFormation)]);
    std::string sName;
    if (const RunPathRow* pRow = FindRunPath(iFormation, iPlayId, iOption)) {
        oImage.lLeft = pRow->lLeft;
        oImage.lTop = pRow->lTop;
        sName = pRow->sPicture;
    }
    // Without a row the name is empty and the path ends in the folder itself, so the lookup is for
    // a file named just ".gif" and the picture normally empties.
    SetRunImage(oImage, (folder / sName).string(), sColour);
}

using Placer = void (*)(std::int16_t, std::int16_t, DiagramElement&, const std::string&);
// The position is the formation number; entry 0 is null, which is why callers test for 1 to 15
// first.
constexpr std::array<Placer, 16> kPlacers = {
    nullptr,       PlaceDoubleTERun, PlaceFlexboneRun,   PlaceGoalLineRun, PlaceIFormRun, PlaceIFormBigRun,
    PlaceProSetRun, PlaceQuadsRun,   PlaceShotgunRun,    PlaceSingleBackRun, PlaceSpreadRun, PlaceStrongRun,
    PlaceTripsRun, PlaceWeakRun,     PlaceWingTRun,      PlaceWishboneRun,
};

} // namespace

void PlaceRunPath(std::int16_t iPlayId, RouteImages& aImages, std::int16_t iSlot, const std::string& sColour) {
    const auto pPlay = modGlobals::g_oOffPlays->ItemById(iPlayId);
    if (!pPlay)
        return;
    const std::int16_t iFormation = pPlay->Formation;
    for (std::int16_t i = 1; i <= 5; ++i) {
        const std::int16_t iCode = pPlay->GetOption(i);
        if (iCode < 1)
            continue;
        // The slot's code decides the colour, while its index finds the row: slot 3 holding code 2
        // is coloured when iSlot is 2 but uses the row for 3.
        const std::string sSlotColour = iCode == iSlot ? sColour : std::string();
        if (iFormation >= 1 && iFormation <= 15)
            kPlacers[static_cast<std::size_t>(iFormation)](iPlayId, i, aImages[static_cast<std::size_t>(i)], sSlotColour);
        // The extra picture is drawn once, on the first pass, and only if slot 1 has a code. If
        // slot 2 has a code as well, the next pass draws over image 2.
        if (i != 1)
            continue;
        // Second pictures drawn apart from the option slots; play 88 takes its
        // from the Trips folder and play 116 finds none, as the table stands.
        if (iPlayId == 17 && iFormation == 4)
            PlaceIFormRun(iPlayId, 2, aImages[2], "");
        else if ((iPlayId == 88 && iFormation == 9) || (iPlayId == 116 && iFormation == 12))
            PlaceTripsRun(iPlayId, 2, aImages[2], "");
    }
}

// The path is taken by value, so adding the colour does not reach the caller. A missing coloured
// file empties the picture; the plain one is not tried.
void SetRunImage(DiagramElement& oImage, std::string sPath, const std::string& sColour) {
    if (!sColour.empty())
        sPath += "-" + sColour;
    oImage.sPicture = modPlayDiagram::ExistingPicture(sPath + ".gif");
}

#define SIDELINE_RUN_PLACER(NAME, FORMATION)                                                                       \
    void NAME(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour) {     \
        PlaceRun(FORMATION, iPlayId, iOption, oImage, sColour);                                                    \
    }
// These numbers must agree with the order of kPlacers, since they choose the folder and rows.
SIDELINE_RUN_PLACER(PlaceDoubleTERun, 1)
SIDELINE_RUN_PLACER(PlaceFlexboneRun, 2)
SIDELINE_RUN_PLACER(PlaceGoalLineRun, 3)
SIDELINE_RUN_PLACER(PlaceIFormRun, 4)
SIDELINE_RUN_PLACER(PlaceIFormBigRun, 5)
SIDELINE_RUN_PLACER(PlaceProSetRun, 6)
SIDELINE_RUN_PLACER(PlaceQuadsRun, 7)
SIDELINE_RUN_PLACER(PlaceShotgunRun, 8)
SIDELINE_RUN_PLACER(PlaceSingleBackRun, 9)
SIDELINE_RUN_PLACER(PlaceSpreadRun, 10)
SIDELINE_RUN_PLACER(PlaceStrongRun, 11)
SIDELINE_RUN_PLACER(PlaceTripsRun, 12)
SIDELINE_RUN_PLACER(PlaceWeakRun, 13)
SIDELINE_RUN_PLACER(PlaceWingTRun, 14)
SIDELINE_RUN_PLACER(PlaceWishboneRun, 15)
#undef SIDELINE_RUN_PLACER

} // namespace modOffPlayRuns
