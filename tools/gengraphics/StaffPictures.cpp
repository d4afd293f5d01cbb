// The budget, scouting and coaching staff screens:
//   graphics/screens/budget/budget.jpg, graphics/screens/scouting/scouting.jpg
//       782 x 630: the panels of the salaries (budget) or the service list and
//       detail (scouting) on the left, the map of the five recruiting regions
//       at (300, 66), 340 x 220, the recruit rows under it, the Suggest and
//       Save buttons at (400, 592) and (530, 592) and the close button at (650, 592)
//   savelit.jpg, suggestlit.jpg  110 x 30; allregionslit.jpg  100 x 22;
//       pointer.gif  16 x 16 (the region's marker on the map); scouting's
//       marker.gif  14 x 14 (the service list's arrow)
//   graphics/screens/staff/coaches.jpg  782 x 630: the head coach panel and
//       grid on top, the assistant panel and grid below
//   graphics/service/1.jpg .. 15.jpg  80 x 80: the recruiting services' logos
#include "Families.h"
#include "Theme.h"

#include "staff/RegionMapRules.h"

#include <QPainterPath>
#include <QPen>

#include <array>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kStaffWidth = 782, kStaffHeight = 630;
constexpr int kMapLeft = 300, kMapTop = 66, kMapWidth = 340, kMapHeight = 220;

const std::array<QColor, 6> kRegionColours = {QColor(0x1b, 0x2c, 0x4c), QColor(0x3d, 0x7f, 0xb8),
                                              QColor(0x4f, 0x9a, 0x5b), QColor(0xc2, 0x8a, 0x2b),
                                              QColor(0xa8, 0x5a, 0x3c), QColor(0x7b, 0x5f, 0xa8)};

// The map: each pixel coloured by the region the hit test gives its centre.
void DrawMap(QPainter& p) {
    QImage map(kMapWidth, kMapHeight, QImage::Format_RGB32);
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) {
            const std::int16_t iRegion = regionmap::RegionAt(x * 15 + 7, y * 15 + 7);
            map.setPixelColor(x, y, kRegionColours[static_cast<std::size_t>(iRegion)]);
        }
    p.drawImage(QPoint(kMapLeft, kMapTop), map);
    p.setPen(QPen(kGold, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(kMapLeft - 0.5, kMapTop - 0.5, kMapWidth + 1, kMapHeight + 1));
}

QImage BudgetBackground(const QString& sTitle, bool bService) {
    QImage image = Blank(kStaffWidth, kStaffHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    Panel(p, QRectF(2.5, 2.5, 292, 580), bService ? QStringLiteral("RECRUITING SERVICES") : sTitle);
    Panel(p, QRectF(296.5, 2.5, 483, 580), QStringLiteral("RECRUITING REGIONS"));
    if (bService) {
        StripedRows(p, 12, 16, 15, 16, 270);
        p.fillRect(QRectF(12, 286, 276, 290), QColor(255, 255, 255, 10));
    } else {
        StripedRows(p, 12, 22, 22, 20, 276);
    }
    DrawMap(p);
    StripedRows(p, kMapLeft, 302, 16, 10, 340);
    p.drawImage(QPoint(400, 592), Button(110, 30, QStringLiteral("SUGGEST"), false, kNight));
    p.drawImage(QPoint(530, 592), Button(110, 30, QStringLiteral("SAVE"), false, kNight));
    p.drawImage(QPoint(540, 290), Button(100, 22, QStringLiteral("ALL REGIONS"), false, kNavy));
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

QImage StaffArrow(int iSize, QColor colour) {
    QImage image = Blank(iSize, iSize, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(iSize - 1, iSize / 2.0);
    arrow.lineTo(1, iSize - 1);
    arrow.closeSubpath();
    p.fillPath(arrow, colour);
    return image;
}

QImage Pin() {
    QImage image = Blank(16, 16, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(kAlert);
    p.drawEllipse(QRectF(2, 2, 12, 12));
    return image;
}

QImage StaffBackground() {
    QImage image = Blank(kStaffWidth, kStaffHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    Panel(p, QRectF(2.5, 2.5, 777, 290), QStringLiteral("HEAD COACH"));
    Panel(p, QRectF(2.5, 296.5, 777, 288), QStringLiteral("ASSISTANTS"));
    StripedRows(p, 250, 30, 15, 17, 520);
    StripedRows(p, 250, 320, 17, 15, 520);
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

// A service's logo: a badge in its region's colour with its number.
QImage StaffLogo(int iId) {
    QImage image = Blank(80, 80, kNight);
    QPainter p(&image);
    Smooth(p);
    const QColor colour = kRegionColours[static_cast<std::size_t>((iId - 1) / 3 + 1)];
    p.setPen(QPen(kGold, 2.0));
    p.setBrush(colour);
    p.drawEllipse(QRectF(4, 4, 72, 72));
    DrawFootball(p, QRectF(18, 14, 44, 26));
    p.setPen(Qt::white);
    p.setFont(UiFont(20));
    p.drawText(QRectF(0, 40, 80, 30), Qt::AlignCenter, QString::number(iId));
    return image;
}

} // namespace

void DrawStaffPictures(PictureWriter& out, const LeagueData&) {
    for (const char* sFolder : {"budget", "scouting"}) {
        const bool bService = std::string(sFolder) == "scouting";
        const std::string sPath = std::string("\\graphics\\screens\\") + sFolder + "\\";
        out.Write(sPath + (bService ? "scouting.jpg" : "budget.jpg"),
                  BudgetBackground(QStringLiteral("STAFF BUDGET"), bService));
        out.Write(sPath + "savelit.jpg", Button(110, 30, QStringLiteral("SAVE"), true, kNight));
        out.Write(sPath + "suggestlit.jpg", Button(110, 30, QStringLiteral("SUGGEST"), true, kNight));
        out.Write(sPath + "allregionslit.jpg", Button(100, 22, QStringLiteral("ALL REGIONS"), true, kNavy));
        out.Write(sPath + "pointer.gif", Pin());
        if (bService)
            out.Write(sPath + "marker.gif", StaffArrow(14, kGold));
    }
    out.Write("\\graphics\\screens\\staff\\coaches.jpg", StaffBackground());
    for (int i = 1; i <= 15; ++i)
        out.Write("\\graphics\\service\\" + std::to_string(i) + ".jpg", StaffLogo(i));
}

} // namespace gengraphics
