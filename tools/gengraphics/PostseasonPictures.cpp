// The postseason week screen and the playoff bracket:
//   graphics/screens/weekschedule/
//     gamepreviewpost.jpg, gamepreviewpost2.jpg  782 x 630: the screen's
//         background, four capsule frames two by two (from 8, 40, four
//         pixels apart across, clear of the scroll bar at 760), the button strip at
//         (80, 586) with two buttons or (2) with the bracket button as third
//     simpostweeklit.jpg, simpostseasonlit.jpg (and ...2.jpg)  420 x 34: the
//         strip with the week or postseason button lit
//     playoffbracketlit.jpg  420 x 34: the strip with the bracket button lit
//     playoffbracket.jpg  782 x 630: the bracket overlay's background, five
//         round columns and the lines that join each pairing to its winner
//   graphics/bowls/dmcslogo.jpg, dmlogo.jpg  64 x 64: the championship
//       series and playoff logo, and the logo of the other bowls
#include "Families.h"
#include "Theme.h"

#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kPostseasonWidth = 782, kPostseasonHeight = 630;
constexpr int kPostseasonStripW = 420, kPostseasonStripH = 34, kPostseasonButtonW = 132, kGap = 140;
constexpr int kPostseasonCapsuleW = 372, kPostseasonCapsuleH = 262;
// The capsules two by two from the left edge, four pixels apart: the right-hand
// ones end three pixels before the screen's scroll bar at 760.
constexpr int kPostseasonCapsuleLeft = 8, kPostseasonCapsuleGap = 4, kPostseasonCapsuleTop = 40, kPostseasonRowGap = 8;

QImage PostseasonStrip(int iButtons, int iLit) {
    QImage image = Blank(kPostseasonStripW, kPostseasonStripH, kNight);
    QPainter p(&image);
    const char* const kCaptions[3] = {"SIM WEEK", "SIM POSTSEASON", "PLAYOFF BRACKET"};
    for (int i = 0; i < iButtons; ++i)
        p.drawImage(QPoint(i * kGap, 0), Button(kPostseasonButtonW, kPostseasonStripH, QString::fromLatin1(kCaptions[i]), i + 1 == iLit, kNavy));
    return image;
}

QImage PostseasonBackground(int iButtons) {
    QImage image = Blank(kPostseasonWidth, kPostseasonHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    for (int i = 0; i < 4; ++i)
        Panel(p,
              QRectF(kPostseasonCapsuleLeft + 0.5 + (i % 2) * (kPostseasonCapsuleW + kPostseasonCapsuleGap),
                     kPostseasonCapsuleTop + 0.5 + (i / 2) * (kPostseasonCapsuleH + kPostseasonRowGap),
                     kPostseasonCapsuleW, kPostseasonCapsuleH),
              QString());
    p.drawImage(QPoint(80, kPostseasonHeight - 44), PostseasonStrip(iButtons, 0));
    return image;
}

QImage Bracket() {
    QImage image = Blank(kPostseasonWidth, kPostseasonHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(kGold, 1.0));
    // Line i of round r sits at the rows the overlay uses; each pair joins its winner.
    auto RowY = [](double dRow) { return 60 + dRow * 32 + 21; };
    for (int r = 0, n = 16; r < 4; ++r, n /= 2) {
        const double dStep = 1 << r;
        for (int k = 0; k < n; ++k) {
            const double dRow = k * dStep + (dStep - 1) / 2.0;
            const double x = 12 + r * 150;
            p.drawLine(QPointF(x, RowY(dRow)), QPointF(x + 142, RowY(dRow)));
            if (k % 2 == 1) {
                const double dPrev = (k - 1) * dStep + (dStep - 1) / 2.0;
                p.drawLine(QPointF(x + 142, RowY(dPrev)), QPointF(x + 142, RowY(dRow)));
            }
        }
    }
    p.drawLine(QPointF(612, RowY(7.5)), QPointF(754, RowY(7.5)));
    return image;
}

QImage PostseasonLogo(const QString& sText, QColor ring) {
    QImage image = Blank(64, 64, kNight);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(ring, 3.0));
    p.setBrush(kNavy);
    p.drawEllipse(QRectF(4, 4, 56, 56));
    p.setPen(ring);
    p.setFont(UiFont(14));
    p.drawText(QRectF(4, 4, 56, 56), Qt::AlignCenter, sText);
    return image;
}

} // namespace

void DrawPostseasonPictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\weekschedule\\";
    out.Write(sFolder + "gamepreviewpost.jpg", PostseasonBackground(2));
    out.Write(sFolder + "gamepreviewpost2.jpg", PostseasonBackground(3));
    out.Write(sFolder + "simpostweeklit.jpg", PostseasonStrip(2, 1));
    out.Write(sFolder + "simpostseasonlit.jpg", PostseasonStrip(2, 2));
    out.Write(sFolder + "simpostweeklit2.jpg", PostseasonStrip(3, 1));
    out.Write(sFolder + "simpostseasonlit2.jpg", PostseasonStrip(3, 2));
    out.Write(sFolder + "playoffbracketlit.jpg", PostseasonStrip(3, 3));
    out.Write(sFolder + "playoffbracket.jpg", Bracket());
    out.Write("\\graphics\\bowls\\dmcslogo.jpg", PostseasonLogo(QStringLiteral("DMCS"), kGold));
    out.Write("\\graphics\\bowls\\dmlogo.jpg", PostseasonLogo(QStringLiteral("BOWL"), QColor(200, 210, 225)));
}

} // namespace gengraphics
