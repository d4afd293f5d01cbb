// The depth chart screen (graphics/screens/depth/ and, over a watched game,
// graphics/screens/ingame/):
//   depth/depthchart.jpg  782 x 630: the screen's background: the panel of 18
//       groups in three columns of six (top left), the five-row player list
//       (bottom), the Save changes and Suggest buttons unlit at (532, 400) and
//       the close button unlit at (680, 4)
//   depth/savechangeslit.jpg, depth/suggestlit.jpg  230 x 30: the two buttons
//       with one lit, laid over the background's pair
//   depth/locked.gif, depth/unlocked.gif  12 x 13: an entry's lock, shut or open
//   ingame/depthchartingame.jpg  770 x 627: the same screen over the game, with
//       Cancel unlit at (532, 440) and no close button
//   ingame/depthsavelit.jpg, ingame/depthsuggestlit.jpg  230 x 30: as above
//   ingame/depthcancellit.jpg  110 x 30: Cancel lit
#include "Families.h"
#include "Theme.h"

#include <QPainterPath>
#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kDepthChartButtonsLeft = 532, kDepthChartButtonsTop = 400, kDepthChartButtonW = 110, kDepthChartButtonH = 30, kCancelTop = 440;
constexpr int kGroupLeft = 8, kGroupTop = 36, kGroupW = 168, kGroupH = 78, kListTop = 528;

QImage ButtonPair(int iLit) {
    QImage image = Blank(2 * kDepthChartButtonW + 10, kDepthChartButtonH, kNight);
    QPainter p(&image);
    p.drawImage(QPoint(0, 0), Button(kDepthChartButtonW, kDepthChartButtonH, QStringLiteral("SAVE"), iLit == 1, kNight));
    p.drawImage(QPoint(kDepthChartButtonW + 10, 0), Button(kDepthChartButtonW, kDepthChartButtonH, QStringLiteral("SUGGEST"), iLit == 2, kNight));
    return image;
}

QImage Lock(bool bLocked) {
    QImage image = Blank(12, 13, kNight);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(bLocked ? kGold : QColor(0x9a, 0xa6, 0xb8), 1.6));
    QPainterPath shackle;
    shackle.moveTo(3.5, 6);
    shackle.lineTo(3.5, 3.5);
    shackle.arcTo(QRectF(3.5, 0.8, 5, 5), 180, -180);
    shackle.lineTo(8.5, bLocked ? 6 : 4);
    p.drawPath(shackle);
    p.fillRect(QRectF(1.5, 6, 9, 6.5), bLocked ? kGold : QColor(0x9a, 0xa6, 0xb8));
    return image;
}

QImage DepthChartBackground(int iWidth, int iHeight, bool bGame) {
    QImage image = Blank(iWidth, iHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    // The first groups' titles (36) and entries start just under the panel's
    // top, so its bar is slim: ending at 51, it ran across the first entries.
    Panel(p, QRectF(2.5, 30.5, iWidth - 5, kListTop - 36), QString(), Qt::AlignCenter, 4);
    for (int g = 0; g < 18; ++g)
        p.fillRect(QRectF(kGroupLeft + (g / 6) * kGroupW, kGroupTop + (g % 6) * kGroupH + 12, kGroupW - 6, 62),
                   QColor(255, 255, 255, g % 2 ? 8 : 16));
    p.fillRect(QRectF(4, kListTop, iWidth - 8, 6 * 16 + 2), QColor(255, 255, 255, 10));
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(4, kListTop + 16.5), QPointF(iWidth - 4, kListTop + 16.5));
    p.drawImage(QPoint(kDepthChartButtonsLeft, kDepthChartButtonsTop), ButtonPair(0));
    if (bGame)
        p.drawImage(QPoint(kDepthChartButtonsLeft, kCancelTop), Button(kDepthChartButtonW, kDepthChartButtonH, QStringLiteral("CANCEL"), false, kNight));
    else
        p.drawImage(QPoint(680, 4), Button(96, 26, QStringLiteral("EXIT"), false, kNight));
    return image;
}

} // namespace

void DrawDepthChartPictures(PictureWriter& out, const LeagueData&) {
    const std::string sDepth = "\\graphics\\screens\\depth\\";
    const std::string sGame = "\\graphics\\screens\\ingame\\";
    out.Write(sDepth + "depthchart.jpg", DepthChartBackground(782, 630, false));
    out.Write(sDepth + "savechangeslit.jpg", ButtonPair(1));
    out.Write(sDepth + "suggestlit.jpg", ButtonPair(2));
    out.Write(sDepth + "locked.gif", Lock(true), kNight);
    out.Write(sDepth + "unlocked.gif", Lock(false), kNight);
    out.Write(sGame + "depthchartingame.jpg", DepthChartBackground(770, 627, true));
    out.Write(sGame + "depthsavelit.jpg", ButtonPair(1));
    out.Write(sGame + "depthsuggestlit.jpg", ButtonPair(2));
    out.Write(sGame + "depthcancellit.jpg", Button(kDepthChartButtonW, kDepthChartButtonH, QStringLiteral("CANCEL"), true, kNight));
}

} // namespace gengraphics
