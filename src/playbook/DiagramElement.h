#pragma once
// One part of a play diagram as a screen shows it: a position label, a player
// marker, or an assignment picture (route, run path, rush lane, blitz, zone).
// The diagram routines fill these records without any screen; the field widget
// of each side applies them, 15 twips to a pixel.
#include <cmath>
#include <cstdint>
#include <string>

// Text colours of the labels, red + 256 green + 65536 blue.
inline constexpr std::int32_t kDiagramWhite = 0xFFFFFF;
inline constexpr std::int32_t kDiagramBlack = 0;

// Diagram coordinates are twips; the screens draw at 15 twips a pixel.
inline constexpr std::int32_t kTwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel (halves away from zero).
inline int TwipsToPixels(std::int32_t lTwips) {
    return static_cast<int>(std::lround(static_cast<double>(lTwips) / kTwipsPerPixel));
}

struct DiagramElement {
    std::string sPicture;        // full path of the picture shown; empty: no picture
    std::int32_t lLeft = 0;      // twips from the field picture's top left corner
    std::int32_t lTop = 0;
    std::string sCaption;        // a label's text
    std::string sTooltip;        // a label's tip: the player standing there
    std::int32_t lColour = kDiagramWhite; // a label's text colour
    bool bVisible = false;
    std::int32_t lPlayerId = 0;  // a label's player, 0 none

    bool operator==(const DiagramElement&) const = default;
};
