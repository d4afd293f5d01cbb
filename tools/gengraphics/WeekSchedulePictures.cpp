// The week screen (graphics/screens/weekschedule/) and the game-day weather
// (graphics/screens/misc/):
//   gamepreview.jpg  782 x 630: the screen's background: the combo band (top),
//       six capsules in two columns of three, each with its two team bands,
//       score columns, data rows and button well, the two simulation buttons
//       unlit at (16, 592) and the bottom close button unlit at (650, 592)
//   simweeklit.jpg, simseasonlit.jpg  240 x 30: the block of both simulation
//       buttons with one lit, laid over the background's block
//   sunny.gif, partly-cloudy.gif, mostly-cloudy.gif, rainy.gif, snowy.gif,
//       dome.gif  28 x 28: the sky of a game, on the capsule's panel
#include "Families.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kWeekScheduleWidth = 782, kWeekScheduleHeight = 630;
constexpr int kWeekScheduleCapsuleW = 370, kWeekScheduleCapsuleH = 176;
constexpr int kCapsuleLeft[2] = {8, 382};
// Rows stand 6 pixels apart (44 + 176 = 220, then 226), and the last ends at 584, above the
// buttons at 592. The scroll track's height of 3 * 176 + 12 counts on these two gaps, so change
// them together.
constexpr int kCapsuleTop[3] = {44, 226, 408};
constexpr int kWeekScheduleButtonsLeft = 16, kWeekScheduleButtonsTop = 592, kWeekScheduleButtonW = 120, kWeekScheduleButtonH = 30;
constexpr int kIcon = 28;

// iLit counts from 1: 0 lights neither button, 1 SIM WEEK, 2 SIM SEASON. The background and the
// lit pictures share this drawing, so a lit block laid at the same spot has the same size and
// button edges.
QImage WeekScheduleButtonBlock(int iLit) {
    QImage image = Blank(2 * kWeekScheduleButtonW, kWeekScheduleButtonH, kNight);
    QPainter p(&image);
    const char* const kCaptions[2] = {"SIM WEEK", "SIM SEASON"};
    for (int i = 0; i < 2; ++i)
        p.drawImage(QPoint(i * kWeekScheduleButtonW, 0), Button(kWeekScheduleButtonW, kWeekScheduleButtonH, QString::fromLatin1(kCaptions[i]), i + 1 == iLit, kNight));
    return image;
}

// Draws one capsule with its top left at o, from which every offset is measured. The painter's
// font, pen and brush are left changed, so a caller sets its own before drawing more.
void Capsule(QPainter& p, const QPointF& o) {
    // With antialiasing on, a one-pixel line centred on a half coordinate fills one row of pixels
    // instead of blurring over two; hence the .5 here, in the wells and in the rule below.
    Panel(p, QRectF(o.x() + 0.5, o.y() + 0.5, kWeekScheduleCapsuleW, kWeekScheduleCapsuleH), QString());
    // The period headings over the score columns.
    p.setFont(UiFont(9));
    p.setPen(kMuted);
    const char* const kPeriods[6] = {"1", "2", "3", "4", "OT", "T"};
    for (int i = 0; i < 6; ++i) {
        // Five columns of 22 run from 222 to 332; the total stands apart at 334 and ends at 364,
        // inside the well (220.5 to 366.5).
        const double x = i < 5 ? o.x() + 222 + i * 22 : o.x() + 334;
        const double w = i < 5 ? 22 : 30;
        p.drawText(QRectF(x, o.y() + 24, w, 14), Qt::AlignCenter, QString::fromLatin1(kPeriods[i]));
    }
    // Wells behind the scores and the data rows.
    p.setPen(QPen(kRim, 1.0));
    p.setBrush(kNight);
    p.drawRoundedRect(QRectF(o.x() + 220.5, o.y() + 2.5, 146, 20), 3, 3);
    p.drawRoundedRect(QRectF(o.x() + 220.5, o.y() + 38.5, 146, 20), 3, 3);
    for (int r = 0; r < 4; r += 2) p.fillRect(QRectF(o.x() + 3, o.y() + 80 + r * 15, kWeekScheduleCapsuleW - 6, 15), QColor(255, 255, 255, 12));
    // The button well along the bottom.
    p.setPen(QPen(kRim, 1.0));
    p.drawLine(QPointF(o.x() + 6, o.y() + 140.5), QPointF(o.x() + kWeekScheduleCapsuleW - 6, o.y() + 140.5));
}

QImage WeekScheduleBackground() {
    QImage image = Blank(kWeekScheduleWidth, kWeekScheduleHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    QLinearGradient band(0, 0, 0, 40);
    band.setColorAt(0.0, kPanelLight);
    band.setColorAt(1.0, kNight);
    p.fillRect(QRectF(0, 0, kWeekScheduleWidth, 40), band);
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(0, 40.5), QPointF(kWeekScheduleWidth, 40.5));
    // k % 2 picks the column and k / 2 the row: k = 3 gives the right column's middle capsule, at
    // (382, 226).
    for (int k = 0; k < 6; ++k) Capsule(p, QPointF(kCapsuleLeft[k % 2], kCapsuleTop[k / 2]));
    // The scroll bar's track.
    p.fillRect(QRectF(kWeekScheduleWidth - 24, kCapsuleTop[0], 16, 3 * kWeekScheduleCapsuleH + 12), kNavy);
    p.drawImage(QPoint(kWeekScheduleButtonsLeft, kWeekScheduleButtonsTop), WeekScheduleButtonBlock(0));
    DrawFootball(p, QRectF(330, 592, 60, 32), -20);
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

// ---- the sky pictures

void Sun(QPainter& p, const QPointF& c, double r) {
    p.setPen(QPen(kGoldLight, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        // setAngle turns a line about its first point and keeps its length, so the end points lie
        // on circles of r + 4 and r + 1.5. Only the piece between them is drawn: for r = 6.5 a ray
        // runs from 8 to 10.5 from the centre.
        QLineF ray(c, c + QPointF(r + 4, 0));
        ray.setAngle(i * 45.0);
        QLineF inner(c, c + QPointF(r + 1.5, 0));
        inner.setAngle(i * 45.0);
        p.drawLine(inner.p2(), ray.p2());
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(c, r, r);
}

// The lobes are placed in fractions of r and together touch its four sides, so r is the cloud's
// extent at any size.
void Cloud(QPainter& p, const QRectF& r, QColor colour) {
    QPainterPath path;
    path.addEllipse(QRectF(r.left(), r.top() + r.height() * 0.35, r.width() * 0.45, r.height() * 0.65));
    path.addEllipse(QRectF(r.left() + r.width() * 0.22, r.top(), r.width() * 0.5, r.height() * 0.8));
    path.addEllipse(QRectF(r.left() + r.width() * 0.5, r.top() + r.height() * 0.25, r.width() * 0.5, r.height() * 0.75));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path.simplified());
}

QImage WeekScheduleIcon(const QString& sKind) {
    QImage image = Blank(kIcon, kIcon, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    const QColor kCloud(0xd8, 0xde, 0xe8), kDark(0x9a, 0xa6, 0xb8);
    if (sKind == QStringLiteral("sunny")) {
        Sun(p, QPointF(14, 14), 6.5);
    } else if (sKind == QStringLiteral("partly-cloudy")) {
        // The sun goes first, so that the cloud covers its lower right part.
        Sun(p, QPointF(10, 10), 5);
        Cloud(p, QRectF(8, 12, 18, 12), kCloud);
    } else if (sKind == QStringLiteral("mostly-cloudy")) {
        Cloud(p, QRectF(1, 4, 16, 11), kDark);
        Cloud(p, QRectF(7, 10, 20, 14), kCloud);
    } else if (sKind == QStringLiteral("rainy") || sKind == QStringLiteral("snowy")) {
        Cloud(p, QRectF(3, 3, 22, 14), kDark);
        const bool bRain = sKind == QStringLiteral("rainy");
        p.setPen(QPen(bRain ? QColor(0x5a, 0xb4, 0xff) : QColor(Qt::white), bRain ? 1.6 : 1.0, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i) {
            // The tops alternate in height: (7, 19), (12, 21), (17, 19), (22, 21). Rain slants
            // down from them to 26 at most and snow crosses on them, so both stay inside the 28
            // pixels.
            const QPointF top(7 + i * 5, 19 + (i % 2) * 2);
            if (bRain) {
                p.drawLine(top, top + QPointF(-2, 5));
            } else {
                p.drawLine(top + QPointF(-2, 0), top + QPointF(2, 0));
                p.drawLine(top + QPointF(0, -2), top + QPointF(0, 2));
            }
        }
    } else { // the dome
        QPainterPath roof;
        roof.moveTo(3, 21);
        // The control points at 6 only pull the curve upwards; its top lies at 0.25 * 21 + 0.75 *
        // 6 = 9.75, so the middle rib starts near there, at 9.
        roof.cubicTo(3, 6, 25, 6, 25, 21);
        roof.closeSubpath();
        p.setPen(QPen(kText, 1.0));
        p.setBrush(kPanelLight);
        p.drawPath(roof);
        p.drawLine(QPointF(14, 9), QPointF(14, 21));
        p.drawLine(QPointF(7, 12), QPointF(9, 21));
        p.drawLine(QPointF(21, 12), QPointF(19, 21));
        p.fillRect(QRectF(2, 21, 24, 3), kRim);
    }
    return image;
}

} // namespace

void DrawWeekSchedulePictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\weekschedule\\";
    out.Write(sFolder + "gamepreview.jpg", WeekScheduleBackground());
    out.Write(sFolder + "simweeklit.jpg", WeekScheduleButtonBlock(1));
    out.Write(sFolder + "simseasonlit.jpg", WeekScheduleButtonBlock(2));
    const std::string sMisc = "\\graphics\\screens\\misc\\";
    // Each name is both the file's name and the key WeekScheduleIcon compares. A name it does not
    // know is drawn as the dome, without an error, so change both places together.
    for (const char* sKind : {"sunny", "partly-cloudy", "mostly-cloudy", "rainy", "snowy", "dome"})
        out.Write(sMisc + sKind + ".gif", WeekScheduleIcon(QString::fromLatin1(sKind)), kPanel);
}

} // namespace gengraphics
