// The league site's pictures (htmlfiles/):
//   sidelinecol.jpg   266 x 111  the page header's logo
//   sidelinelogo.jpg  200 x 83   the control panel's logo
//   checkmark.jpg     14 x 14    the check mark of the data tables
// The logos sit on the dark header colour of the style sheet.
#include "Families.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPen>

#include <algorithm>

namespace gengraphics {

using namespace theme;

namespace {

// A field's yard lines behind the ball and the name, scaled to the picture.
QImage HtmlLogo(int w, int h) {
    QImage image = Blank(w, h, kNavy);
    QPainter p(&image);
    Smooth(p);
    QLinearGradient turf(0, 0, 0, h);
    turf.setColorAt(0.0, kPanel);
    turf.setColorAt(1.0, kNight);
    p.fillRect(image.rect(), turf);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1.0));
    for (double x = w * 0.06; x < w; x += w / 10.0)
        p.drawLine(QPointF(x, 0), QPointF(x - h * 0.25, h));

    const double u = h / 111.0; // layout unit of the large logo
    DrawFootball(p, QRectF(w * 0.5 - 34 * u, 8 * u, 68 * u, 38 * u), -20.0);
    QFont name = UiFont(static_cast<int>(40 * u));
    DrawSpacedText(p, QRectF(0, 44 * u, w, 42 * u), QStringLiteral("SIDELINE"), name, kGold, 4 * u);
    p.setPen(QPen(kGold, std::max(1.0, 1.2 * u)));
    p.drawLine(QPointF(w * 0.12, 88 * u), QPointF(w * 0.88, 88 * u));
    DrawSpacedText(p, QRectF(0, 90 * u, w, 18 * u), QStringLiteral("COLLEGE FOOTBALL"),
                   UiFont(std::max(8, static_cast<int>(12 * u))), kText, 3 * u);
    return image;
}

QImage CheckMark() {
    QImage image = Blank(14, 14, QColor(0xf6, 0xf8, 0xfb)); // the name cells' colour
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(QColor(0x2e, 0x9a, 0x3e), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2.5, 7.5), QPointF(5.5, 10.8), QPointF(11.6, 3.2)}));
    return image;
}

} // namespace

void DrawHtmlPictures(PictureWriter& out, const LeagueData&) {
    out.Write("\\htmlfiles\\sidelinecol.jpg", HtmlLogo(266, 111));
    out.Write("\\htmlfiles\\sidelinelogo.jpg", HtmlLogo(200, 83));
    out.Write("\\htmlfiles\\checkmark.jpg", CheckMark(), Qt::black, 95);
}

} // namespace gengraphics
