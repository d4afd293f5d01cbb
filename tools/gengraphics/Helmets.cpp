// The team helmets, facing right, in each team's colours: the shell in the
// primary colour with a stripe in the secondary colour and the abbreviation on
// the side in the text colour.
//   graphics/helmets/team/<abbr>-t.gif  80 x 64, transparent (league site, screens)
//   graphics/helmets/black/<abbr>.gif   64 x 52 on black (banners, capsules, cards)
// plus default.gif in both folders for a team without its own picture.
#include "Families.h"
#include "Theme.h"
#include "platform/Paths.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <optional>

namespace gengraphics {

using namespace theme;

namespace {

struct HelmetLook {
    QColor shell;
    QColor stripe;
    std::optional<QColor> letters; // none: a plain shell
    QString sLetters;
};

double Luma(QColor c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); }

bool IsNone(QColor c) { return c.red() == 0 && c.green() == 0 && c.blue() == 0; }

HelmetLook LookOf(const TeamColours& team) {
    HelmetLook look;
    look.shell = team.primary;
    // a secondary colour of 0 means none; the stripe is then white
    look.stripe = IsNone(team.secondary) ? QColor(Qt::white) : team.secondary;
    QColor letters = team.text;
    if (std::abs(Luma(letters) - Luma(look.shell)) < 60)
        letters = std::abs(Luma(look.stripe) - Luma(look.shell)) >= 60 ? look.stripe
                  : Luma(look.shell) < 128                              ? QColor(Qt::white)
                                                                         : QColor(20, 20, 20);
    look.letters = letters;
    look.sLetters = QString::fromStdString(team.sAbbr).trimmed().toUpper();
    return look;
}

// The helmet in a 100 x 80 box.
void PaintHelmet(QPainter& p, const HelmetLook& look, QColor outline) {
    const QRectF dome(10, 6, 78, 66);
    QPainterPath shell;
    shell.addEllipse(dome);
    QPainterPath opening;
    opening.moveTo(104, 43);
    opening.lineTo(72, 43);
    opening.cubicTo(64, 43, 61, 50, 61, 60);
    opening.lineTo(61, 90);
    opening.lineTo(104, 90);
    opening.closeSubpath();
    shell = shell.subtracted(opening);

    QLinearGradient body(QPointF(18, 8), QPointF(74, 70));
    body.setColorAt(0.0, look.shell.lighter(140));
    body.setColorAt(0.45, look.shell);
    body.setColorAt(1.0, look.shell.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(shell);

    p.save();
    p.setClipPath(shell);
    // the stripe along the crown, with thin edges
    QPainterPath crown;
    crown.arcMoveTo(dome, 38);
    crown.arcTo(dome, 38, 130);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 15, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(crown);
    p.setPen(QPen(look.stripe, 12, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(crown);
    // sheen
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QRectF(22, 17, 26, 12));
    p.restore();

    if (look.letters && !look.sLetters.isEmpty()) {
        const int n = static_cast<int>(look.sLetters.size());
        const int iSize = n <= 2 ? 22 : n == 3 ? 18 : 13;
        QPainterPath text;
        text.addText(0, 0, UiFont(iSize), look.sLetters);
        const QRectF bounds = text.boundingRect();
        text.translate(40 - bounds.center().x(), 39 - bounds.center().y());
        p.setPen(QPen(Luma(*look.letters) < 128 ? QColor(235, 235, 235) : QColor(25, 25, 25), 2.2,
                      Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
        p.setPen(Qt::NoPen);
        p.setBrush(*look.letters);
        p.drawPath(text);
    }

    // ear hole
    p.setPen(QPen(outline, 1.2));
    p.setBrush(look.shell.darker(220));
    p.drawEllipse(QPointF(56, 58), 3.2, 3.2);

    // shell outline
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shell);

    // face mask: dark outline under light bars
    QPainterPath mask;
    mask.moveTo(66, 47);
    mask.lineTo(64, 69);
    mask.moveTo(65, 50);
    mask.lineTo(95, 48);
    mask.moveTo(64, 59);
    mask.lineTo(95, 58);
    mask.moveTo(64, 68);
    mask.lineTo(90, 69);
    mask.moveTo(95, 47);
    mask.cubicTo(97, 56, 95, 64, 90, 69);
    mask.moveTo(81, 49);
    mask.lineTo(80, 68);
    p.setPen(QPen(outline, 4.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mask);
    p.setPen(QPen(QColor(0xd4, 0xd7, 0xdc), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mask);
}

QImage TeamHelmet(const HelmetLook& look) {
    QImage image = Blank(80, 64, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    p.scale(0.8, 0.8);
    PaintHelmet(p, look, QColor(16, 16, 16));
    return image;
}

QImage BlackHelmet(const HelmetLook& look) {
    QImage image = Blank(64, 52, Qt::black);
    QPainter p(&image);
    Smooth(p);
    p.translate(0, 0.4);
    p.scale(0.64, 0.64);
    PaintHelmet(p, look, QColor(0x70, 0x70, 0x70));
    return image;
}

} // namespace

void DrawHelmets(PictureWriter& out, const LeagueData& league) {
    // a dark rim makes the transparent helmets read on light and dark pages alike
    const QColor matte(0x80, 0x80, 0x80);
    const HelmetLook plain{QColor(0x9a, 0xa3, 0xae), QColor(0x1b, 0x35, 0x63), std::nullopt, QString()};
    out.Write("\\graphics\\helmets\\team\\default.gif", TeamHelmet(plain), matte);
    out.Write("\\graphics\\helmets\\black\\default.gif", BlackHelmet(plain), Qt::black);
    for (const TeamColours& team : league.teams) {
        const std::string sStem = HelmetFileStem(team.sAbbr);
        // an abbreviation that cannot name a file of its own gets the default
        if (sStem.empty() || sStem == "default" || platform::SafeFileName(sStem) != sStem)
            continue;
        const HelmetLook look = LookOf(team);
        out.Write("\\graphics\\helmets\\team\\" + sStem + "-t.gif", TeamHelmet(look), matte);
        out.Write("\\graphics\\helmets\\black\\" + sStem + ".gif", BlackHelmet(look), Qt::black);
    }
}

} // namespace gengraphics
