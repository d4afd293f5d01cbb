// The in-game dialog: its background and the button pictures of its four picture
// sets. The dialog is 516 x 201; the left button sits at (189, 154) and the right
// one at (313, 154); the message fills (197, 29) to (506, 148); the top 25 pixels
// are the drag bar.
#include "Families.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

namespace gengraphics {

using namespace theme;

namespace {

QImage DialogBackground() {
    const int w = 516, h = 201;
    QImage image = Blank(w, h, kNavy);
    QPainter p(&image);
    Smooth(p);

    // body: a gentle fall from the panel colour to the dark one; the button row
    // below y 150 is flat so that the buttons' corners match it
    QLinearGradient body(0, 25, 0, 150);
    body.setColorAt(0.0, kPanel);
    body.setColorAt(1.0, kNavy);
    p.fillRect(QRectF(0, 25, w, 125), body);

    // drag bar
    QLinearGradient bar(0, 0, 0, 25);
    bar.setColorAt(0.0, kPanelLight);
    bar.setColorAt(1.0, kNight);
    p.fillRect(QRectF(0, 0, w, 25), bar);
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(0, 25.5), QPointF(w, 25.5));
    DrawSpacedText(p, QRectF(12, 0, 200, 25), QStringLiteral("SIDELINE"), UiFont(12), kGold, 3.0,
                   Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < 3; ++i) // grip marks at the right of the bar
        p.fillRect(QRectF(w - 40 + i * 9, 9, 5, 7), kRim);

    // the emblem at the left: a ball over a spotlight
    QRadialGradient spot(QPointF(92, 102), 80);
    spot.setColorAt(0.0, QColor(kGold.red(), kGold.green(), kGold.blue(), 70));
    spot.setColorAt(1.0, QColor(kGold.red(), kGold.green(), kGold.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    p.drawEllipse(QPointF(92, 102), 80, 70);
    DrawFootball(p, QRectF(42, 72, 100, 56), -28.0);

    // the message well
    const QRectF well(190.5, 31.5, 318, 116);
    p.setPen(QPen(kRim, 1.0));
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(well, 6, 6);

    // the frame
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold.darker(140), 2.0));
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    return image;
}

} // namespace

void DrawDialogPictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\misc\\";
    out.Write(sFolder + "messagebox.jpg", DialogBackground());

    struct ButtonPicture {
        const char* sUnlit;
        const char* sLit;
        const char* sCaption;
        int w;
    };
    // left pictures are 125 x 45, right ones 128 x 45
    const ButtonPicture buttons[] = {
        {"messageboxcontinue.jpg", "messageboxcontinuelit.jpg", "CONTINUE", 125},
        {"messageboxyesunlit.jpg", "messageboxyeslit.jpg", "YES", 125},
        {"messageboxnounlit.jpg", "messageboxnolit.jpg", "NO", 128},
        {"load.jpg", "loadlit.jpg", "LOAD", 125},
        {"cancel.jpg", "cancellit.jpg", "CANCEL", 128},
    };
    for (const ButtonPicture& b : buttons) {
        out.Write(sFolder + b.sUnlit, Button(b.w, 45, QString::fromLatin1(b.sCaption), false));
        out.Write(sFolder + b.sLit, Button(b.w, 45, QString::fromLatin1(b.sCaption), true));
    }
}

} // namespace gengraphics
