// The academic probation screen (graphics/screens/academics/) and the status
// marks of roster grids (graphics/screens/roster/):
//   academics.jpg  782 x 630: the screen's background: the grid of 30 rows, the
//       pool figure and the save button unlit at (300, 584), the bottom close
//       button unlit at (650, 592)
//   savechangeslit.jpg  150 x 32: the save button lit
//   redshirt.gif, academic.gif, injury.gif  16 x 13: a player redshirted or
//       sitting out his transfer year, academically suspended, injured
#include "Families.h"
#include "Theme.h"

#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kAcademicsWidth = 782, kAcademicsHeight = 630;

QImage AcademicsSaveButton(bool bLit) { return Button(150, 32, QStringLiteral("SAVE CHANGES"), bLit, kNight); }

QImage AcademicsBackground() {
    QImage image = Blank(kAcademicsWidth, kAcademicsHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    Panel(p, QRectF(2.5, 16.5, 777, 560), QStringLiteral("ACADEMIC PROBATION"));
    for (int r = 1; r <= 30; r += 2) p.fillRect(QRectF(5, 58 + (r - 1) * 17, 755, 17), QColor(255, 255, 255, 12));
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(6, 57.5), QPointF(760, 57.5));
    p.drawImage(QPoint(300, 584), AcademicsSaveButton(false));
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

// A small rounded badge with a mark in it.
QImage AcademicsBadge(QColor fill, const QString& sMark) {
    QImage image = Blank(16, 13, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(QColor(20, 20, 20), 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 12), 3, 3);
    DrawSpacedText(p, QRectF(0, 0, 16, 13), sMark, UiFont(9), Qt::white, 0.0);
    return image;
}

QImage Cross() {
    QImage image = Blank(16, 13, Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRectF(6, 1, 4, 11), QColor(0xd8, 0x32, 0x28));
    p.fillRect(QRectF(2.5, 4.5, 11, 4), QColor(0xd8, 0x32, 0x28));
    return image;
}

} // namespace

void DrawAcademicsPictures(PictureWriter& out, const LeagueData&) {
    out.Write("\\graphics\\screens\\academics\\academics.jpg", AcademicsBackground());
    out.Write("\\graphics\\screens\\academics\\savechangeslit.jpg", AcademicsSaveButton(true));
    const std::string sRoster = "\\graphics\\screens\\roster\\";
    out.Write(sRoster + "redshirt.gif", AcademicsBadge(QColor(0xb0, 0x24, 0x24), QStringLiteral("RS")), kNavy);
    out.Write(sRoster + "academic.gif", AcademicsBadge(QColor(0x2f, 0x5f, 0xb0), QStringLiteral("A")), kNavy);
    out.Write(sRoster + "injury.gif", Cross(), kNavy);
}

} // namespace gengraphics
