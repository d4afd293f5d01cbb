// The season report card (graphics/screens/reportcard/):
//   reportcard.jpg  782 x 630: the screen's background: the bare ground at
//       the top that the team header and its ranks stand on, the panel of the
//       grade badges on the left (from 92 down, under the header's colour
//       bars), the panel of the texts and the schedule strip on the right
//       (from 150 down, under the ranks and the helmet) and the bottom close
//       button unlit at (650, 592)
//   A.jpg, B.jpg, C.jpg, D.jpg, F.jpg and the signed letters A+ to D-  50 x 50:
//       one badge per grade letter, coloured from green (A) to red (F)
#include "Families.h"
#include "Theme.h"

#include <QPainterPath>
#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kReportCardWidth = 782, kReportCardHeight = 630, kBadge = 50;

QColor LetterColour(QChar cLetter) {
    switch (cLetter.toLatin1()) {
    case 'A': return QColor(0x2e, 0x9e, 0x4f);
    case 'B': return QColor(0x2f, 0x7d, 0xc1);
    case 'C': return QColor(0xc9, 0x9a, 0x1c);
    case 'D': return QColor(0xd0, 0x6a, 0x1f);
    default: return QColor(0xb8, 0x2b, 0x2b);
    }
}

QImage ReportCardBadge(const QString& sLetter) {
    QImage image = Blank(kBadge, kBadge, kNight);
    QPainter p(&image);
    Smooth(p);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(1.5, 1.5, kBadge - 3, kBadge - 3), 8, 8);
    p.fillPath(shape, LetterColour(sLetter.at(0)));
    p.setPen(QPen(kGold, 1.5));
    p.drawPath(shape);
    p.setPen(Qt::white);
    p.setFont(UiFont(sLetter.size() > 1 ? 22 : 28));
    p.drawText(QRectF(0, 0, kBadge, kBadge), Qt::AlignCenter, sLetter);
    return image;
}

QImage ReportCardBackground() {
    QImage image = Blank(kReportCardWidth, kReportCardHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    // The panels keep below the team header, so none runs through the
    // school's banner, abbreviation, colour bars or helmet.
    Panel(p, QRectF(2.5, 92.5, 240, 492), QStringLiteral("SEASON REPORT CARD"));
    Panel(p, QRectF(244.5, 150.5, 535, 434), QString());
    for (int g = 0; g < 6; ++g)
        p.fillRect(QRectF(14, 114 + g * 56, 220, 54), QColor(255, 255, 255, g % 2 ? 8 : 16));
    p.fillRect(QRectF(514, 250, 262, 16 * 20), QColor(255, 255, 255, 10));
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(514, 269.5), QPointF(776, 269.5));
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

} // namespace

void DrawReportCardPictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\reportcard\\";
    out.Write(sFolder + "reportcard.jpg", ReportCardBackground());
    for (const char* sLetter : {"A", "B", "C", "D", "F", "A+", "A-", "B+", "B-", "C+", "C-", "D+", "D-"})
        out.Write(sFolder + sLetter + ".jpg", ReportCardBadge(QString::fromLatin1(sLetter)));
}

} // namespace gengraphics
