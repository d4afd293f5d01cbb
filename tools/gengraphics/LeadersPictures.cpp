// The stat leaders screens:
//   screens/leaders/leagueleaders.jpg, teamleaders.jpg, singleseasonarchive.jpg
//       and careerarchive.jpg  782 x 630: the selectors' band, the 34-row grid
//       under its heading line with the scroll bar's track at its right
//   screens/leaders/weeklyleaders.jpg  782 x 630: the selectors' band and three
//       groups of ten rows under their headings
#include "Families.h"
#include "Theme.h"

#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kWidth = 782, kHeight = 630;

void Rows(QPainter& p, double dTop, double dHeight, int iRows, double dWidth) {
    for (int r = 1; r < iRows; r += 2)
        p.fillRect(QRectF(20, dTop + r * dHeight, dWidth, dHeight), QColor(255, 255, 255, 12));
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(20, dTop + dHeight - 0.5), QPointF(20 + dWidth, dTop + dHeight - 0.5));
}

QImage Screen(const QString& sTitle, void (*draw)(QPainter&)) {
    QImage image = Blank(kWidth, kHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    Panel(p, QRectF(2.5, 30.5, 777, 554), sTitle);
    p.fillRect(QRectF(14, 36, 754, 30), QColor(255, 255, 255, 10));
    draw(p);
    return image;
}

// The leader grid: a heading row and 34 rows of 14 pixels, the bar at the right.
void Grid(QPainter& p) {
    Rows(p, 96, 14, 35, 726);
    p.fillRect(QRectF(748, 110, 14, 476), QColor(255, 255, 255, 20));
}

} // namespace

void DrawLeadersPictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\leaders\\";
    out.Write(sFolder + "leagueleaders.jpg", Screen(QStringLiteral("LEAGUE LEADERS"), Grid));
    out.Write(sFolder + "teamleaders.jpg", Screen(QStringLiteral("TEAM LEADERS"), Grid));
    out.Write(sFolder + "singleseasonarchive.jpg", Screen(QStringLiteral("SINGLE SEASON ARCHIVE"), Grid));
    out.Write(sFolder + "careerarchive.jpg", Screen(QStringLiteral("CAREER ARCHIVE"), Grid));
    out.Write(sFolder + "weeklyleaders.jpg", Screen(QStringLiteral("WEEKLY LEADERS"), [](QPainter& p) {
                  for (int top : {96, 274, 452})
                      Rows(p, top, 14, 11, 742);
              }));
}

} // namespace gengraphics
