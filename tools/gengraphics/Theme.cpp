/*
 * Holds the drawing primitives that the picture files share, so that buttons, panels, striped
 * lists and captions look alike on each screen. Blank makes the canvas and Smooth sets up a
 * painter on it; the other functions paint onto it in call order, later shapes covering earlier
 * ones. Captions of buttons and panels go through DrawSpacedText, which shrinks them to their
 * width. Some helpers restore the painter's state and others leave their pen and brush set, so
 * callers set their own before drawing on.
 */
#include "Theme.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace gengraphics::theme {

QFont UiFont(int iPixelSize, bool bBold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(iPixelSize);
    font.setBold(bBold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QImage Blank(int w, int h, QColor fill) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void Smooth(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// The area outside the rounded body keeps the back colour, so pass the colour the button will be
// laid on. Lit and unlit buttons of one size share the same body, so one can replace the other
// without a shift.
QImage Button(int w, int h, const QString& sCaption, bool bLit, QColor back) {
    QImage image = Blank(w, h, back);
    QPainter p(&image);
    Smooth(p);
    // The inset leaves room for the glow: its outline lies 1.5 pixels in and its pen is 3 wide, so
    // it just reaches the picture's edge.
    const QRectF body(2.5, 2.5, w - 5.0, h - 5.0);
    const double radius = h / 5.0;
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    if (bLit) {
        fill.setColorAt(0.0, kGoldLight);
        fill.setColorAt(0.55, kGold);
        fill.setColorAt(1.0, kGold.darker(125));
        // a soft glow around the lit button
        p.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 90), 3.0));
        p.setBrush(Qt::NoBrush);
        // Drawn before the body, which then covers the inner part of the glow.
        p.drawRoundedRect(body.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
    } else {
        fill.setColorAt(0.0, kPanelLight);
        fill.setColorAt(1.0, kPanel.darker(115));
    }
    p.setPen(QPen(bLit ? kGoldLight : kRim, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(body, radius, radius);
    // the upper sheen
    QRectF sheen = body.adjusted(2, 2, -2, -body.height() / 2.0);
    QLinearGradient gloss(sheen.topLeft(), sheen.bottomLeft());
    gloss.setColorAt(0.0, QColor(255, 255, 255, bLit ? 90 : 40));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(sheen, radius - 1, radius - 1);
    // The caption takes two fifths of the height, held between 9 and 16 pixels: height 30 gives
    // 12, while 22 gives 8 and is raised to 9.
    const int iPixel = std::max(9, std::min(h * 2 / 5, 16));
    DrawSpacedText(p, body, sCaption, UiFont(iPixel), bLit ? kNavy : kText, iPixel / 8.0);
    return image;
}

void DrawFootball(QPainter& painter, const QRectF& r, double dAngleDegrees) {
    painter.save();
    // From here on the origin is the ball's centre, so the shape, stripes and laces turn together;
    // the final restore undoes it.
    painter.translate(r.center());
    painter.rotate(dAngleDegrees);
    const double a = r.width() / 2.0, b = r.height() / 2.0;
    QPainterPath ball;
    // pointed ends: two arcs meeting at the tips
    ball.moveTo(-a, 0);
    // The control points lie beyond the rectangle, but a cubic reaches only three quarters of
    // their height: 0.75 * 1.32 * b is 0.99 b, so the outline just fills it.
    ball.cubicTo(-a * 0.55, -b * 1.32, a * 0.55, -b * 1.32, a, 0);
    ball.cubicTo(a * 0.55, b * 1.32, -a * 0.55, b * 1.32, -a, 0);
    QLinearGradient leather(QPointF(0, -b), QPointF(0, b));
    leather.setColorAt(0.0, kLeather.lighter(135));
    leather.setColorAt(0.5, kLeather);
    leather.setColorAt(1.0, kLeather.darker(150));
    painter.setPen(QPen(kLeather.darker(220), std::max(0.8, b / 8.0)));
    painter.setBrush(leather);
    painter.drawPath(ball);
    // stripes near the tips and the laces
    const QPen white(QColor(250, 250, 245), std::max(0.8, b / 7.0), Qt::SolidLine, Qt::RoundCap);
    painter.setPen(white);
    for (double sx : {-0.62, 0.62}) {
        const double x = sx * a;
        const double half = b * 0.62;
        painter.drawLine(QPointF(x, -half), QPointF(x, half));
    }
    painter.drawLine(QPointF(-a * 0.28, -b * 0.05), QPointF(a * 0.28, -b * 0.05));
    const QPen lace(QColor(250, 250, 245), std::max(0.7, b / 9.0), Qt::SolidLine, Qt::RoundCap);
    painter.setPen(lace);
    for (int i = -2; i <= 2; ++i) {
        const double x = i * a * 0.11;
        painter.drawLine(QPointF(x, -b * 0.22), QPointF(x, b * 0.12));
    }
    painter.restore();
}

void DrawSpacedText(QPainter& painter, const QRectF& r, const QString& sText, const QFont& font, QColor colour,
                    double dSpacing, int iAlign) {
    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, dSpacing);
    // A caption too long for its place is set smaller rather than cut at both
    // ends: the longest line, with its spacing, fits inside the rectangle.
    auto widest = [&](const QFont& f) {
        const QFontMetricsF metrics(f);
        double d = 0;
        for (const QString& sLine : sText.split(QLatin1Char('\n')))
            d = std::max(d, metrics.horizontalAdvance(sLine));
        return d;
    };
    // Shrinking stops at 6 pixels even if the text is still too wide. Spacing is scaled from the
    // original font each time, so spacing 2 at 11 pixels becomes 1 at 5.5 and rounding doesn't
    // build up. The font must be set in pixels, as UiFont does.
    while (spaced.pixelSize() > 6 && widest(spaced) > r.width() - 4) {
        spaced.setPixelSize(spaced.pixelSize() - 1);
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, dSpacing * spaced.pixelSize() / font.pixelSize());
    }
    painter.save();
    painter.setFont(spaced);
    painter.setPen(colour);
    painter.drawText(r, iAlign, sText);
    painter.restore();
}

void StripedRows(QPainter& painter, double dLeft, double dTop, double dHeight, int iRows, double dWidth) {
    // Row 0 holds the column heads and stays plain; with 16 rows the stripes fall on 1, 3 and so
    // on to 15. The white is nearly transparent, so the background has to be painted first.
    for (int r = 1; r < iRows; r += 2)
        painter.fillRect(QRectF(dLeft, dTop + r * dHeight, dWidth, dHeight), QColor(255, 255, 255, 12));
    // The gold pen stays set on the painter afterwards.
    painter.setPen(QPen(kGold, 1.0));
    painter.drawLine(QPointF(dLeft, dTop + dHeight - 0.5), QPointF(dLeft + dWidth, dTop + dHeight - 0.5));
}

void Panel(QPainter& painter, const QRectF& r, const QString& sTitle, Qt::Alignment iTitleAlign, double dBar) {
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0.0, kPanel);
    fill.setColorAt(1.0, kNavy);
    painter.save();
    painter.setPen(QPen(kRim, 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(r, 6, 6);
    // One pixel in from the rim, so the bar doesn't paint over the outline.
    const QRectF bar(r.left() + 1, r.top() + 1, r.width() - 2, dBar);
    painter.fillRect(bar, kPanelLight);
    painter.restore();
    // Only the bar's width shrinks a title, not its height, so very slim bars go with an empty
    // title. For other alignments just the horizontal part counts; the title is always centred
    // vertically.
    if (iTitleAlign & Qt::AlignHCenter)
        DrawSpacedText(painter, bar, sTitle, UiFont(11), kGold, 2.0);
    else
        DrawSpacedText(painter, bar.adjusted(10, 0, -10, 0), sTitle, UiFont(11), kGold, 2.0,
                       static_cast<int>((iTitleAlign & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter));
}

void SmallButton(QPainter& p, const QRectF& r, Glyph glyph, bool bLit) {
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    // Unlit buttons share one base colour; the glyph matters only when lit, where it also decides
    // the ink below.
    const QColor base = !bLit ? kPanel : glyph == Glyph::Close ? kAlert : kGold;
    fill.setColorAt(0.0, base.lighter(bLit ? 125 : 115));
    fill.setColorAt(1.0, base.darker(bLit ? 115 : 125));
    p.setPen(QPen(bLit ? base.lighter(150) : kRim, 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(r, 4, 4);
    const QColor ink = bLit && glyph == Glyph::Minimise ? kNavy : bLit ? QColor(Qt::white) : kText;
    p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = r.center();
    if (glyph == Glyph::Close) {
        p.drawLine(c + QPointF(-4.5, -4.5), c + QPointF(4.5, 4.5));
        p.drawLine(c + QPointF(-4.5, 4.5), c + QPointF(4.5, -4.5));
    } else {
        p.drawLine(c + QPointF(-5, 4), c + QPointF(5, 4));
    }
}

} // namespace gengraphics::theme
