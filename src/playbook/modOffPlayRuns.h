#pragma once
// The run paths of an offensive run play's diagram: one picture per option
// slot from its formation's folder, at the spot its row of the run-path table
// gives, in the result colour for the runner of a replay.
#include "playbook/DiagramElement.h"
#include "playbook/modOffPlayRoutes.h"

#include <cstdint>
#include <string>

namespace modOffPlayRuns {

using modOffPlayRoutes::RouteImages;

// Draws the run paths of the play's option slots into images 1 to 5, the slot
// whose code equals iSlot in sColour. Plays 17, 88 and 116 take a second,
// always plain picture in image 2. A play not in the catalogue draws nothing.
void PlaceRunPath(std::int16_t iPlayId, RouteImages& aImages, std::int16_t iSlot, const std::string& sColour);
// Loads sPath (without its extension), extended by "-" and the colour when one
// is given, or empties the image when that file is missing.
void SetRunImage(DiagramElement& oImage, std::string sPath, const std::string& sColour);

// One option slot's path in each formation: play, option index, image, colour.
// A play and index without a row keep the image's spot and empty its picture.
void PlaceDoubleTERun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);
void PlaceFlexboneRun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);
void PlaceGoalLineRun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);
void PlaceIFormRun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);
void PlaceIFormBigRun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);
void PlaceProSetRun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);
void PlaceQuadsRun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);
void PlaceShotgunRun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);
void PlaceSingleBackRun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);
void PlaceSpreadRun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);
void PlaceStrongRun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);
void PlaceTripsRun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);
void PlaceWeakRun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);
void PlaceWingTRun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);
void PlaceWishboneRun(std::int16_t iPlayId, std::int16_t iOption, DiagramElement& oImage, const std::string& sColour);

} // namespace modOffPlayRuns
