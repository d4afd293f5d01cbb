// The offensive and defensive strategy screens (graphics/screens/strategy/):
//   offstrategy.jpg, defstrategy.jpg  782 x 630: the screens' backgrounds: the
//       formation grid (top left), the strategy grids under it, the team panel,
//       the field's frame (436, 166) and the formation figures (right, from x 482), the
//       three buttons unlit at (250, 540), 120 x 34 each, 130 apart, and the
//       bottom close button unlit at (650, 592)
//   suggestlit.jpg, resetlit.jpg, savechangeslit.jpg  380 x 34: the row of
//       three buttons with one lit, laid over the background's row
#include "Families.h"
#include "Theme.h"

#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kStrategyWidth = 782, kStrategyHeight = 630;
constexpr int kStrategyButtonsLeft = 250, kStrategyButtonsTop = 540, kStrategyButtonW = 120, kStrategyButtonH = 34, kButtonStep = 130;
constexpr int kStrategyRowTop = 88, kStrategyRowHeight = 17;

const char* const kStrategyCaptions[3] = {"SUGGEST", "RESET", "SAVE CHANGES"};

QImage StrategyButtonRow(int iLit) {
    QImage image = Blank(2 * kButtonStep + kStrategyButtonW, kStrategyButtonH, kNight);
    QPainter p(&image);
    for (int i = 0; i < 3; ++i)
        p.drawImage(QPoint(i * kButtonStep, 0), Button(kStrategyButtonW, kStrategyButtonH, QString::fromLatin1(kStrategyCaptions[i]), i + 1 == iLit, kNight));
    return image;
}

// iRows formation rows; the strategy part below them is the screen's own.
QImage StrategyBackground(int iRows, bool bDefence) {
    QImage image = Blank(kStrategyWidth, kStrategyHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    // The formation grid ends, its total row included, above the strategy
    // grids. Its column heads (the row above the first, 71 to 88) stand on
    // the bar, which ends at the heads' gold line, above the first row.
    // It reaches far enough right that the last column's head ("Lng pass",
    // centred over its box) ends inside the rim.
    Panel(p, QRectF(4.5, 54.5, 404, kStrategyRowTop - 54 + (iRows + 1) * kStrategyRowHeight + (bDefence ? 8 : 3)),
          QStringLiteral(""), Qt::AlignCenter, 31.5);
    StripedRows(p, 8, kStrategyRowTop - kStrategyRowHeight, kStrategyRowHeight, iRows + 1, 384);
    // The strategy grids: carriers and targets, or coverage and blitzers. The
    // bars hold the grids' captions and column heads, ending above the first
    // row of boxes (321 and 400).
    if (bDefence) {
        // Each stands whole, five pixels below the panel above it: the
        // coverage under the formation grid's foot (283), the blitzers under
        // the coverage's. The coverage is wide enough for "Target pass" over
        // its last column of boxes.
        Panel(p, QRectF(4.5, 289.5, 344, 156), QStringLiteral(""), Qt::AlignCenter, 29);
        Panel(p, QRectF(0.5, 451.5, 400, 68), QStringLiteral(""));
    } else {
        Panel(p, QRectF(2.5, 365.5, 216, 140), QStringLiteral(""), Qt::AlignCenter, 33);
        Panel(p, QRectF(221.5, 365.5, 257, 140), QStringLiteral(""), Qt::AlignCenter, 33);
    }
    Panel(p, QRectF(482.5, 64.5, 296, 100), QStringLiteral(""));
    // The field's frame and the figures under it.
    p.setPen(QPen(kRim, 1.0));
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(436.5, 166.5, 344, 194), 4, 4);
    Panel(p, QRectF(482.5, 384.5, 296, 122), QStringLiteral(""));
    p.drawImage(QPoint(kStrategyButtonsLeft, kStrategyButtonsTop), StrategyButtonRow(0));
    DrawFootball(p, QRectF(640, 520, 90, 50), -20);
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

} // namespace

void DrawStrategyPictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\strategy\\";
    out.Write(sFolder + "offstrategy.jpg", StrategyBackground(15, false));
    out.Write(sFolder + "defstrategy.jpg", StrategyBackground(10, true));
    const char* const kLit[3] = {"suggestlit.jpg", "resetlit.jpg", "savechangeslit.jpg"};
    for (int i = 0; i < 3; ++i)
        out.Write(sFolder + kLit[i], StrategyButtonRow(i + 1));
}

} // namespace gengraphics
