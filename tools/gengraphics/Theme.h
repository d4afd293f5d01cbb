#pragma once
// The game's look, shared by every family of pictures: colours, fonts and the
// few shapes that recur (buttons, the football emblem).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace gengraphics::theme {

// Screens and panels
inline const QColor kNight{0x0a, 0x16, 0x2d};     // deepest background, title bar
inline const QColor kNavy{0x0e, 0x1d, 0x3a};      // panel background
inline const QColor kPanel{0x16, 0x2b, 0x52};     // raised panel
inline const QColor kPanelLight{0x23, 0x41, 0x74}; // panel highlight
inline const QColor kRim{0x4a, 0x62, 0x8a};       // thin borders
inline const QColor kGold{0xf1, 0xbf, 0x45};      // accent
inline const QColor kGoldLight{0xff, 0xdc, 0x7e};
inline const QColor kText{0xe8, 0xed, 0xf5};
inline const QColor kMuted{0x8d, 0x9b, 0xb0};
inline const QColor kAlert{0xd2, 0x3c, 0x2e};     // close buttons when lit
inline const QColor kLeather{0x8a, 0x4b, 0x22};   // the football
// The part of a player's outline above his stars: dark, yet standing out from
// the cards' grounds (a contrast above 2 on kNight and kNavy), so that the head
// and shoulders it covers read as a figure and not as a blot.
inline const QColor kOutlineDark{0x4c, 0x54, 0x64};

// A font of the interface at a pixel size.
QFont UiFont(int iPixelSize, bool bBold = true);

// A blank picture filled with one colour (transparent when the colour is).
QImage Blank(int w, int h, QColor fill);

// A painter with antialiasing on.
void Smooth(QPainter& painter);

// A push button with its caption: unlit is a dark panel with a thin rim, lit is
// gold with dark text. The corners outside the rounded shape show `back`.
QImage Button(int w, int h, const QString& sCaption, bool bLit, QColor back = kNavy);

// A window's small minimise or close button, lit or not, drawn into r.
enum class Glyph { Minimise, Close };
void SmallButton(QPainter& painter, const QRectF& r, Glyph glyph, bool bLit);

// A screen's panel: a rounded body falling from the panel colour to the dark
// one, with its title in gold on a lighter bar across the top. A screen that
// puts its own lists on the bar has the title kept to one end, clear of them.
// The bar is dBar pixels high.
void Panel(QPainter& painter, const QRectF& r, const QString& sTitle, Qt::Alignment iTitleAlign = Qt::AlignCenter,
           double dBar = 20);

// Rows of a table from dLeft, striped every second row, under a gold heading line.
void StripedRows(QPainter& painter, double dLeft, double dTop, double dHeight, int iRows, double dWidth);

// A football seen from the side, inside the rectangle, with white laces.
void DrawFootball(QPainter& painter, const QRectF& r, double dAngleDegrees = -30.0);

// Text with letter spacing, centred in the rectangle; set smaller, as far as
// needed, so that its longest line fits the rectangle's width.
void DrawSpacedText(QPainter& painter, const QRectF& r, const QString& sText, const QFont& font,
                    QColor colour, double dSpacing, int iAlign = Qt::AlignCenter);

} // namespace gengraphics::theme
