// The coordinator hiring screen (graphics/screens/coachhire/):
//   coachhire.jpg  782 x 630: the screen's background: the filters and the
//       grid of free coaches (top), the staff panel, the coach card and the
//       budget panel (bottom), the make-offer button unlit at (40, 592) and the
//       bottom close button unlit at (650, 592), in a row below the panels
//   makeofferlit.jpg, firecoachunlit.jpg, firecoachlit.jpg  160 x 32: the
//       button lit to bid, and the button to remove a bid or fire, unlit and lit
#include "Families.h"
#include "Theme.h"

#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kCoachHireWidth = 782, kCoachHireHeight = 630;
constexpr int kCoachHireButtonW = 160, kCoachHireButtonH = 32;

QImage CoachHireBackground() {
    QImage image = Blank(kCoachHireWidth, kCoachHireHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    // The grid's column heads (28 to 43) stand on the bar, which ends above
    // the first row (44), under the heads' gold line.
    Panel(p, QRectF(2.5, 26.5, 776, 384), QStringLiteral(""), Qt::AlignCenter, 16);
    // The bottom panels' bars reach below the coach's name and the first
    // budget heading (426 to 436) and end above the staff's first caption.
    Panel(p, QRectF(2.5, 414.5, 250, 172), QStringLiteral(""), Qt::AlignCenter, 24);
    Panel(p, QRectF(256.5, 414.5, 308, 172), QStringLiteral(""), Qt::AlignCenter, 24);
    Panel(p, QRectF(568.5, 414.5, 210, 172), QStringLiteral(""), Qt::AlignCenter, 24);
    StripedRows(p, 4, 29, 15, 25, 750);
    p.drawImage(QPoint(40, 592), Button(kCoachHireButtonW, kCoachHireButtonH, QStringLiteral("MAKE OFFER"), false, kNight));
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

} // namespace

void DrawCoachHirePictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\coachhire\\";
    out.Write(sFolder + "coachhire.jpg", CoachHireBackground());
    out.Write(sFolder + "makeofferlit.jpg", Button(kCoachHireButtonW, kCoachHireButtonH, QStringLiteral("MAKE OFFER"), true, kNight));
    for (const bool bLit : {false, true})
        out.Write(sFolder + (bLit ? "firecoachlit.jpg" : "firecoachunlit.jpg"),
                  Button(kCoachHireButtonW, kCoachHireButtonH, QStringLiteral("REMOVE / FIRE"), bLit, kNight));
}

} // namespace gengraphics
