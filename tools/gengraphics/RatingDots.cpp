// The rating and interest dots, 12 x 12, shown in grid rows on the dark screens:
// five grades from blue (best) to red (worst) and black for "unknown".
#include "Families.h"
#include "Theme.h"

#include <QPen>
#include <QRadialGradient>

namespace gengraphics {

using namespace theme;

namespace {

QImage Dot(QColor colour, QColor rim) {
    QImage image = Blank(12, 12, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    QRadialGradient ball(QPointF(4.4, 4.2), 7.5);
    ball.setColorAt(0.0, colour.lighter(165));
    ball.setColorAt(0.45, colour);
    ball.setColorAt(1.0, colour.darker(170));
    p.setPen(QPen(rim, 1.0));
    p.setBrush(ball);
    p.drawEllipse(QRectF(1, 1, 10, 10));
    return image;
}

} // namespace

void DrawRatingDots(PictureWriter& out, const LeagueData&) {
    struct DotPicture {
        const char* sFile;
        QColor colour;
        QColor rim;
    };
    const DotPicture dots[] = {
        {"blue-dot.gif", QColor(0x2f, 0x7f, 0xe0), QColor(10, 10, 10)},
        {"green-dot.gif", QColor(0x3a, 0xb0, 0x4a), QColor(10, 10, 10)},
        {"yellow-dot.gif", QColor(0xf2, 0xd0, 0x2e), QColor(10, 10, 10)},
        {"orange-dot.gif", QColor(0xf0, 0x86, 0x1e), QColor(10, 10, 10)},
        {"red-dot.gif", QColor(0xd8, 0x32, 0x28), QColor(10, 10, 10)},
        // unknown: dark, with a light rim so that it shows on the dark screens
        {"black-dot.gif", QColor(0x2a, 0x2a, 0x2a), kMuted},
    };
    for (const DotPicture& d : dots)
        out.Write(std::string("\\graphics\\screens\\misc\\") + d.sFile, Dot(d.colour, d.rim), kNavy);
}

} // namespace gengraphics
