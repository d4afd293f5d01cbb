// The offensive and defensive playbook screens (graphics/screens/playbook/):
//   offplaybook.jpg, defplaybook.jpg  782 x 630: the backgrounds: the team
//       panel at the top, the list of 19 rows with its total on the left, the
//       play's field and figures on the right, the reset and save buttons
//       unlit at (20, 584) and (174, 584), the bottom close button unlit at
//       (650, 592)
//   resetlit.jpg, savechangeslit.jpg  150 x 32: the two buttons lit
//   pointer.gif  16 x 16: the arrow beside the selected row
#include "Families.h"
#include "Theme.h"

#include <QPainterPath>
#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kPlaybookWidth = 782, kPlaybookHeight = 630;
constexpr int kPlaybookRowTop = 130, kPlaybookRowHeight = 22, kRows = 19;

QImage ResetButton(bool bLit) { return Button(150, 32, QStringLiteral("RESET"), bLit, kNight); }
QImage PlaybookSaveButton(bool bLit) { return Button(150, 32, QStringLiteral("SAVE CHANGES"), bLit, kNight); }

QImage PlaybookBackground() {
    QImage image = Blank(kPlaybookWidth, kPlaybookHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    // The list's column headers (112 to 122) stand on its title bar, so the
    // title is left off; the bar reaches down to the gold line under them.
    Panel(p, QRectF(2.5, 100.5, 466, 474), QString(), Qt::AlignCenter, 26);
    Panel(p, QRectF(474.5, 100.5, 305, 474), QStringLiteral("SELECTED PLAY"));
    for (int r = 1; r <= kRows; r += 2)
        p.fillRect(QRectF(6, kPlaybookRowTop + (r - 1) * kPlaybookRowHeight, 438, kPlaybookRowHeight), QColor(255, 255, 255, 12));
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(6, kPlaybookRowTop - 1.5), QPointF(444, kPlaybookRowTop - 1.5));
    p.drawImage(QPoint(20, 584), ResetButton(false));
    p.drawImage(QPoint(174, 584), PlaybookSaveButton(false));
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

QImage PlaybookPointer() {
    QImage image = Blank(16, 16, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    QPainterPath arrow;
    arrow.moveTo(2, 3);
    arrow.lineTo(14, 8);
    arrow.lineTo(2, 13);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(20, 20, 20), 1.0));
    p.setBrush(kGold);
    p.drawPath(arrow);
    return image;
}

} // namespace

void DrawPlaybookPictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\playbook\\";
    out.Write(sFolder + "offplaybook.jpg", PlaybookBackground());
    out.Write(sFolder + "defplaybook.jpg", PlaybookBackground());
    out.Write(sFolder + "resetlit.jpg", ResetButton(true));
    out.Write(sFolder + "savechangeslit.jpg", PlaybookSaveButton(true));
    out.Write(sFolder + "pointer.gif", PlaybookPointer(), kNavy);
}

} // namespace gengraphics
