#pragma once
// The pass routes of an offensive play's diagram: one picture per option slot,
// named from the slot's route code and placed by its receiver's marker, in the
// result colour for the target of a replay. Also the loader of the roll-out
// and play-action pictures.
#include "playbook/DiagramElement.h"

#include <array>
#include <cstdint>
#include <string>

namespace modOffPlayRoutes {

using RouteImages = std::array<DiagramElement, 6>; // route images 1 to 5

// Draws the routes of the play's option slots into images 1 to 5: the slot whose
// code equals iTarget in sColour, the others plain. A play not in the catalogue
// draws nothing; slots without a code are not touched.
void PlaceRoutes(std::int16_t iPlayId, RouteImages& aImages, std::int16_t iTarget, const std::string& sColour);

// A route code's letter (its first character), side (the second of three, else
// empty) and depth (its last character as a number, 0 when none).
void SplitRouteCode(const std::string& sRoute, std::string& sSide, std::string& sLetter, std::int16_t& iDepth);
// "medium-post-right", "long-streak", "flare-left", ... (empty for "r0").
std::string GetRouteImageName(std::int16_t iDepth, const std::string& sLetter, const std::string& sSide);
// Loads the picture of that name (extended in sName by "-" and the colour when
// one is given) from the diagram folder, or empties the image when the file
// is missing; never falls back to the plain picture.
void SetRouteImage(DiagramElement& oImage, std::string& sName, const std::string& sColour);

// One slot's route in each formation: option code, route code, the slot's image
// and its colour. They differ only in their formation's marker spots and rows.
void PlaceDoubleTERoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);
void PlaceFlexboneRoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);
void PlaceGoalLineRoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);
void PlaceIFormRoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);
void PlaceIFormBigRoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);
void PlaceProSetRoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);
void PlaceQuadsRoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);
void PlaceShotgunRoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);
void PlaceSingleBackRoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);
void PlaceSpreadRoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);
void PlaceStrongRoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);
void PlaceTripsRoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);
void PlaceWeakRoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);
void PlaceWingTRoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);
void PlaceWishboneRoutes(std::int16_t iOption, const std::string& sRoute, DiagramElement& oImage, const std::string& sColour);

} // namespace modOffPlayRoutes
