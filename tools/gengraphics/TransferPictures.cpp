// The transfer screen (graphics/screens/transfer/):
//   transfer.jpg  782 x 630: the screen's background: the candidate grid (top),
//       the detail panel (bottom left), the ratings and the position counts
//       (bottom right), the bid button unlit at (10, 560) and the bottom close
//       button unlit at (650, 592)
//   offerscholarship.jpg, offerscholarshiplit.jpg, removescholarship.jpg,
//   removescholarshiplit.jpg  160 x 32: the bid button, to offer or to remove,
//       unlit and lit
#include "Families.h"
#include "Theme.h"

#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kTransferWidth = 782, kTransferHeight = 630;
constexpr int kTransferButtonW = 160, kTransferButtonH = 32;

QImage TransferBackground() {
    QImage image = Blank(kTransferWidth, kTransferHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    // The grid's column heads (28 to 43) stand on the bar, which ends above
    // the first row (44).
    Panel(p, QRectF(6.5, 26.5, 770, 388), QStringLiteral(""), Qt::AlignCenter, 16);
    Panel(p, QRectF(6.5, 418.5, 396, 136), QStringLiteral(""));
    Panel(p, QRectF(406.5, 418.5, 166, 186), QStringLiteral("RATINGS"));
    // The position counts end at 586; the panel ends above the close button.
    Panel(p, QRectF(576.5, 418.5, 200, 170), QStringLiteral("YOUR ROSTER"));
    // Faint stripes behind every second grid row.
    for (int r = 0; r < 24; r += 2) p.fillRect(QRectF(160, 44 + r * 15.2, 594, 15), QColor(255, 255, 255, 12));
    p.drawImage(QPoint(10, 560), Button(kTransferButtonW, kTransferButtonH, QStringLiteral("OFFER SCHOLARSHIP"), false, kNight));
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

} // namespace

void DrawTransferPictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\transfer\\";
    out.Write(sFolder + "transfer.jpg", TransferBackground());
    for (const bool bLit : {false, true}) {
        const std::string sLit = bLit ? "lit" : "";
        out.Write(sFolder + "offerscholarship" + sLit + ".jpg",
                  Button(kTransferButtonW, kTransferButtonH, QStringLiteral("OFFER SCHOLARSHIP"), bLit, kNight));
        out.Write(sFolder + "removescholarship" + sLit + ".jpg",
                  Button(kTransferButtonW, kTransferButtonH, QStringLiteral("REMOVE OFFER"), bLit, kNight));
    }
}

} // namespace gengraphics
