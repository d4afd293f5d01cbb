#pragma once
// Where the parts of the two formation screens lie, in pixels of the 782 by
// 630 screen: the form places its boxes, labels and hot areas here and the
// picture generator draws the panels and buttons at the same places, so a
// button's hot area lies on the button drawn. No Qt: the generator reads it.
namespace formationlayout {

inline constexpr int kWidth = 782, kHeight = 630;
// The grid: a header row, then one row per formation; the name column holds
// the fit dot, the name and the pointer, then one box column per play type.
inline constexpr int kGridLeft = 8, kHeaderTop = 164, kRowTop = 186, kRowHeight = 20;
inline constexpr int kDotLeft = 12, kDotSize = 11;
inline constexpr int kNameLeft = 28, kNameWidth = 92;
inline constexpr int kPointerLeft = 122, kPointerWidth = 14;
inline constexpr int kBoxLeft = 140, kBoxWidth = 54, kBoxHeight = 18;
// The step from one box column to the next: wider where there are few
// columns, so their captions fit.
inline constexpr int BoxStep(int iColumns) { return iColumns > 3 ? 60 : 84; }
inline constexpr int BoxLeft(int iColumns, int iColumn) { return kBoxLeft + (iColumn - 1) * BoxStep(iColumns); }
// The grid panel's width for a number of box columns.
inline constexpr int GridWidth(int iColumns) { return kBoxLeft + iColumns * BoxStep(iColumns) - kGridLeft + 4; }
// The totals row under a grid of that many rows.
inline constexpr int TotalTop(int iRows) { return kRowTop + iRows * kRowHeight + 4; }

// The right-hand side: the combo with its description, then the field.
inline constexpr int kSideLeft = 458, kSideWidth = 316;
inline constexpr int kComboTop = 164, kComboHeight = 24;
inline constexpr int kDescriptionTop = 194, kDescriptionHeight = 92;
inline constexpr int kFieldTop = 292, kFieldHeight = 180;
inline constexpr int kScoutingTop = 478, kScoutingHeight = 108;

// The buttons along the bottom.
inline constexpr int kButtonTop = 592, kButtonWidth = 110, kButtonHeight = 30;
inline constexpr int kSuggestLeft = 400, kSaveLeft = 520, kCloseLeft = 650, kCloseWidth = 120;

} // namespace formationlayout
