// The close buttons of the default skin (graphics/skins/default/):
//   closebuttonlit.jpg, minbuttonlit.jpg  52 x 24: the title bar's minimise and
//       close pair with the close or the minimise button lit (one picture
//       covers both buttons; the unlit pair belongs to the title bar's background)
//   closebuttonbottomlit.jpg  120 x 30: a screen's bottom close button, lit
//   closeplayercard, closematchup, closebracket (.jpg and lit.jpg)  140 x 24:
//       the title bar's button that closes the overlay in front
#include "Families.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPen>

#include <algorithm>

namespace gengraphics {

using namespace theme;

namespace {

QImage TitleBarPair(bool bCloseLit) {
    QImage image = Blank(52, 24, kNight);
    QPainter p(&image);
    Smooth(p);
    SmallButton(p, QRectF(1.5, 1.5, 21, 21), Glyph::Minimise, !bCloseLit);
    SmallButton(p, QRectF(29.5, 1.5, 21, 21), Glyph::Close, bCloseLit);
    return image;
}

// A wide button with a close mark and its caption.
QImage CaptionedClose(int w, int h, const QString& sCaption, bool bLit, QColor back) {
    QImage image = Blank(w, h, back);
    QPainter p(&image);
    Smooth(p);
    const QRectF body(1.5, 1.5, w - 3.0, h - 3.0);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, bLit ? kGoldLight : kPanelLight);
    fill.setColorAt(1.0, bLit ? kGold.darker(115) : kPanel.darker(115));
    p.setPen(QPen(bLit ? kGoldLight : kRim, 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(body, 5, 5);
    const QColor ink = bLit ? kNavy : kText;
    const double cx = body.left() + h * 0.55, cy = body.center().y(), d = h * 0.17;
    p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - d, cy - d), QPointF(cx + d, cy + d));
    p.drawLine(QPointF(cx - d, cy + d), QPointF(cx + d, cy - d));
    DrawSpacedText(p, body.adjusted(h * 0.9, 0, -4, 0), sCaption, UiFont(std::max(10, h * 2 / 5)), ink, 1.0);
    return image;
}

} // namespace

void DrawSkinCloseButtons(PictureWriter& out, const LeagueData&) {
    const std::string sSkin = "\\graphics\\skins\\Default\\";
    out.Write(sSkin + "closebuttonlit.jpg", TitleBarPair(true));
    out.Write(sSkin + "minbuttonlit.jpg", TitleBarPair(false));
    out.Write(sSkin + "closebuttonbottomlit.jpg", CaptionedClose(120, 30, QStringLiteral("EXIT"), true, kNavy));

    struct Overlay {
        const char* sStem;
        const char* sCaption;
    };
    const Overlay overlays[] = {
        {"closeplayercard", "CLOSE CARD"},
        {"closematchup", "CLOSE MATCHUP"},
        {"closebracket", "CLOSE BRACKET"},
    };
    for (const Overlay& o : overlays) {
        const QString sCaption = QString::fromLatin1(o.sCaption);
        out.Write(sSkin + o.sStem + ".jpg", CaptionedClose(140, 24, sCaption, false, kNight));
        out.Write(sSkin + o.sStem + "lit.jpg", CaptionedClose(140, 24, sCaption, true, kNight));
    }
}

} // namespace gengraphics
