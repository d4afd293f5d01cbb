// The position change window (graphics/screens/misc/):
//   changepos.jpg  520 x 330: the window's background: a title bar, the
//       player's panel (left), the target's panel (right) and the two buttons
//       unlit, Change at (120, 266) and Cancel at (270, 266)
//   changeposlit.jpg, changeposcancellit.jpg  130 x 40: each button lit, laid
//       over its place on the background
#include "Families.h"
#include "Theme.h"

#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kChangePosWidth = 520, kChangePosHeight = 330;
constexpr int kChangePosButtonW = 130, kChangePosButtonH = 40, kButtonTop = 266, kChangeLeft = 120, kCancelLeft = 270;

QImage ChangeButton(bool bLit) { return Button(kChangePosButtonW, kChangePosButtonH, QStringLiteral("CHANGE"), bLit, kNavy); }
QImage CancelButton(bool bLit) { return Button(kChangePosButtonW, kChangePosButtonH, QStringLiteral("CANCEL"), bLit, kNavy); }

QImage ChangePosBackground() {
    QImage image = Blank(kChangePosWidth, kChangePosHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    p.fillRect(QRectF(0, 0, kChangePosWidth, 26), kPanel);
    p.setFont(UiFont(14));
    p.setPen(kGold);
    p.drawText(QRectF(12, 0, kChangePosWidth - 24, 26), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("CHANGE POSITION"));
    Panel(p, QRectF(10.5, 62.5, 245, 138), QStringLiteral(""));
    Panel(p, QRectF(262.5, 62.5, 248, 138), QStringLiteral(""));
    p.setPen(QPen(kRim, 1.0));
    p.drawLine(QPointF(20, 60), QPointF(kChangePosWidth - 20, 60));
    DrawFootball(p, QRectF(22, 262, 70, 44), -20);
    p.drawImage(QPoint(kChangeLeft, kButtonTop), ChangeButton(false));
    p.drawImage(QPoint(kCancelLeft, kButtonTop), CancelButton(false));
    p.setPen(QPen(kGold, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, kChangePosWidth - 2, kChangePosHeight - 2));
    return image;
}

} // namespace

void DrawChangePosPictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\misc\\";
    out.Write(sFolder + "changepos.jpg", ChangePosBackground());
    out.Write(sFolder + "changeposlit.jpg", ChangeButton(true));
    out.Write(sFolder + "changeposcancellit.jpg", CancelButton(true));
}

} // namespace gengraphics
