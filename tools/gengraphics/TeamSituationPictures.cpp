// The team situation screen (graphics/screens/expectations/):
//   expectations.jpg  782 x 630: the screen's background: the banner, the
//       director's texts (left), the team's lines (middle), the schedule strip
//       and the almanac (right) and the bottom close button unlit at (650, 592)
#include "Families.h"
#include "Theme.h"

#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kTeamSituationWidth = 782, kTeamSituationHeight = 630;

QImage TeamSituationBackground() {
    QImage image = Blank(kTeamSituationWidth, kTeamSituationHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    // The director's paragraph and the team's first line start a few pixels
    // under the tops of their panels, whose bars are slim for it; the strip's
    // heads and the almanac's first line stand on whole bars.
    Panel(p, QRectF(2.5, 150.5, 252, 432), QStringLiteral(""), Qt::AlignCenter, 4);
    Panel(p, QRectF(256.5, 150.5, 284, 432), QStringLiteral(""), Qt::AlignCenter, 4);
    Panel(p, QRectF(542.5, 150.5, 236, 296), QStringLiteral(""));
    Panel(p, QRectF(542.5, 450.5, 236, 132), QStringLiteral(""));
    // Every second line of the team's lines and of the strip a shade lighter.
    for (int r = 0; r < 18; r += 2) p.fillRect(QRectF(258, 160 + r * 18, 280, 18), QColor(255, 255, 255, 10));
    StripedRows(p, 544, 174, 18, 15, 232);
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

} // namespace

void DrawTeamSituationPictures(PictureWriter& out, const LeagueData&) {
    out.Write("\\graphics\\screens\\expectations\\expectations.jpg", TeamSituationBackground());
}

} // namespace gengraphics
