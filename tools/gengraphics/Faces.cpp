// The players' faces and the coaches' picture, 60 x 80, head and shoulders
// against a photo-day backdrop.
//   graphics/fac/<group><nnn><mood>.jpg  groups qb rb wr te ol dl lb db k; the
//       first set numbered 001 upward, the second 500 upward, both without gaps;
//       mood a neutral, b happy, c unhappy (the same face in all three)
//   graphics/fac/alumni.jpg  the one picture every coach shares
// Each face is drawn from its own seed, so every run draws the same faces.
#include "Families.h"
#include "Theme.h"
#include "platform/Random.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace gengraphics {

using namespace theme;

namespace {

// Faces per set and group. Both sets of every group must hold pictures, or a
// player drawn into an empty set gets none.
constexpr int kFacesPerSet = 30;

// Mood changes the eyebrows, the height of the eye openings and the mouth; the rest of the
// portrait comes from FaceTraits, which keeps one player recognisable in his three pictures.
enum class Mood { Neutral, Happy, Unhappy };

// Afro, Locks and Shaggy are painted in two layers, one behind the head and one on top of it. The
// others have only the top layer, and Shaved has neither.
enum class Hair { Shaved, Buzz, Crop, FlatTop, Afro, Shaggy, Locks, SidePart };

// Stubble uses the shape of Full at a low alpha, and Goatee brings the moustache with it.
enum class Beard { None, Moustache, Goatee, Full, Stubble };

// The group table fills this by position, so the order of the fields matters. Widths are in pixels
// of the 60-wide picture.
struct Build {
    double headW0, headW1; // head width range
    double neckW0, neckW1;
    double shoulders;      // half width of the shoulders
};

// What PaintPortrait needs to draw one person. Here jaw and eyeGap are fractions of headW and
// shoulders is a half width; the other sizes are pixels. MakeTraits leaves bGlasses and bCap
// false, while the coaches' picture sets both and relies on the defaults for browWeight, noseW and
// eyeGap.
struct FaceTraits {
    QColor skin, hair, eyes, jersey, backdrop;
    Hair hairStyle = Hair::Crop;
    Beard beard = Beard::None;
    double headW = 28, headH = 36, jaw = 0.85, neckW = 16, shoulders = 30;
    double browWeight = 1.6, noseW = 1.6, eyeGap = 0.2;
    bool bGlasses = false, bCap = false;
};

// Gives an index from 0 to n - 1. The min keeps a draw of exactly 1.0 inside the table: with n =
// 10 it would otherwise give 10, one past the end.
int Pick(int n) { return std::min(n - 1, static_cast<int>(platform::Rnd() * n)); }
double Between(double a, double b) { return a + (b - a) * platform::Rnd(); }

const QColor kSkins[] = {
    {255, 226, 200}, {243, 200, 170}, {230, 180, 146}, {214, 160, 122}, {196, 138, 100},
    {172, 114, 78},  {148, 96, 64},   {124, 80, 52},   {102, 64, 42},   {82, 52, 36},
};

// Takes its random draws in a fixed order from the generator seeded by the caller. Adding,
// removing or moving a draw shifts the ones after it and so changes the faces. The numbers given
// to Pick must match the lengths of the tables they index.
FaceTraits MakeTraits(const Build& build) {
    FaceTraits t;
    const int iSkin = Pick(10);
    t.skin = kSkins[iSkin];
    // Indexes 5 to 9, from {172, 114, 78} on, take the dark hair colours and a fixed eye colour.
    // This branch therefore makes one draw fewer than the other, which does no harm because each
    // face is seeded anew.
    const bool bDark = iSkin >= 5;
    if (bDark) {
        const QColor dark[] = {{24, 20, 18}, {36, 28, 24}, {48, 36, 30}};
        t.hair = dark[Pick(3)];
        t.eyes = QColor(52, 34, 24);
    } else {
        const QColor hairs[] = {{30, 24, 20},   {62, 44, 30},   {96, 66, 40},    {140, 100, 60},
                                {196, 160, 98}, {220, 190, 120}, {150, 70, 34}, {80, 56, 38}};
        t.hair = hairs[Pick(8)];
        const QColor eyes[] = {{70, 46, 30}, {52, 34, 24}, {60, 100, 150}, {80, 110, 80}};
        t.eyes = eyes[Pick(4)];
    }
    const QColor jerseys[] = {{125, 132, 143}, {232, 232, 232}, {36, 58, 102}, {60, 60, 64}, {110, 30, 40}};
    t.jersey = jerseys[Pick(5)];
    const int iShade = Pick(3);
    t.backdrop = QColor(196 + iShade * 6, 206 + iShade * 4, 222);

    // These are the lengths of the two tables below. A style listed twice is twice as likely: Buzz
    // and Crop each have 2 chances in 8 in the dark table, and Crop has 2 in 6 in the light one.
    const int styles = bDark ? 8 : 6;
    const Hair darkStyles[] = {Hair::Shaved, Hair::Buzz, Hair::Crop, Hair::FlatTop,
                               Hair::Afro,   Hair::Locks, Hair::Buzz, Hair::Crop};
    const Hair lightStyles[] = {Hair::Buzz, Hair::Crop, Hair::Shaggy, Hair::SidePart, Hair::Crop, Hair::Shaved};
    t.hairStyle = bDark ? darkStyles[Pick(styles)] : lightStyles[Pick(styles)];
    // Values 0 to 5 mean no beard, so about six faces in ten are clean-shaven and each kind of
    // beard gets about one in ten.
    const int iBeard = Pick(10);
    t.beard = iBeard < 6 ? Beard::None
              : iBeard == 6 ? Beard::Moustache
              : iBeard == 7 ? Beard::Goatee
              : iBeard == 8 ? Beard::Full
                            : Beard::Stubble;

    t.headW = Between(build.headW0, build.headW1);
    t.headH = Between(38, 42);
    t.jaw = Between(0.72, 0.92);
    t.neckW = Between(build.neckW0, build.neckW1);
    t.shoulders = build.shoulders + Between(-2, 2);
    t.browWeight = Between(1.2, 2.2);
    t.noseW = Between(1.3, 2.2);
    t.eyeGap = Between(0.18, 0.22);
    return t;
}

// Joins the skull's ellipse and a narrower rounded jaw into one path, so that the outline pen does
// not trace the edges where they overlap. With headW 30, jaw 0.8, headH 40 and top 11, the jaw is
// 24 wide and runs from y 27.8 to 50.2, just inside the ellipse's bottom at 51.
QPainterPath HeadShape(const FaceTraits& t, double top) {
    const double left = 30 - t.headW / 2;
    QPainterPath head;
    head.addEllipse(QRectF(left, top, t.headW, t.headH));
    QPainterPath jaw;
    const double jw = t.headW * t.jaw;
    jaw.addRoundedRect(QRectF(30 - jw / 2, top + t.headH * 0.42, jw, t.headH * 0.56), jw * 0.38, jw * 0.38);
    return head.united(jaw);
}

// Must run before the neck, ears and head are painted, since they cover its inner part and leave
// only what sticks out. For a head 30 wide the Afro reaches 19.8 from the middle against the
// head's 15, so 4.8 pixels show at each side.
void PaintHairBehind(QPainter& p, const FaceTraits& t, double top) {
    p.setPen(Qt::NoPen);
    p.setBrush(t.hair);
    if (t.hairStyle == Hair::Afro)
        p.drawEllipse(QPointF(30, top + t.headH * 0.3), t.headW * 0.66, t.headH * 0.42);
    if (t.hairStyle == Hair::Locks) {
        p.setPen(QPen(t.hair, 3.2, Qt::SolidLine, Qt::RoundCap));
        // Each further strand starts lower and a little farther out and hangs longer, from 0.55 to
        // 0.79 of the head's height, mirrored about x = 30.
        for (int i = 0; i < 5; ++i) {
            const double dx = t.headW / 2 - 1 + i * 0.3;
            const double len = t.headH * (0.55 + 0.06 * i);
            p.drawLine(QPointF(30 - dx, top + 6 + i * 1.5), QPointF(30 - dx - 1.5, top + len));
            p.drawLine(QPointF(30 + dx, top + 6 + i * 1.5), QPointF(30 + dx + 1.5, top + len));
        }
    }
    if (t.hairStyle == Hair::Shaggy) {
        p.drawRoundedRect(QRectF(30 - t.headW / 2 - 2, top - 1, t.headW + 4, t.headH * 0.6), 8, 8);
    }
}

// Runs after the head, so the hair lies over the forehead. It intersects a slightly enlarged skull
// with the area above the hairline; Afro and Locks get the same cap of hair as Crop here.
void PaintHairOnTop(QPainter& p, const FaceTraits& t, double top) {
    if (t.hairStyle == Hair::Shaved)
        return;
    // the hair follows the skull a little outside it, down to the hairline
    const double thick = t.hairStyle == Hair::Buzz ? 0.6 : t.hairStyle == Hair::Shaggy ? 2.4 : 1.4;
    const double line = t.hairStyle == Hair::Buzz ? 0.22 : t.hairStyle == Hair::Shaggy ? 0.34 : 0.27;
    QPainterPath skull;
    skull.addEllipse(QRectF(30 - t.headW / 2 - thick, top - thick * 1.3, t.headW + 2 * thick, t.headH + thick));
    const double y0 = top + t.headH * line;
    QPainterPath above; // the hairline: higher in the middle, lower at the temples
    above.moveTo(0, 0);
    above.lineTo(60, 0);
    above.lineTo(60, y0 + 3.5);
    // The curve passes through y0 at the middle, because its control point lies as far above y0 as
    // its ends lie below. At the temples of a head 30 wide it is about 0.9 lower.
    above.quadTo(30, y0 - 3.5, 0, y0 + 3.5);
    above.closeSubpath();
    QPainterPath hair = skull.intersected(above);
    // The block rises 6 pixels above the skull. It is united with the hair so that both are filled
    // as one shape.
    if (t.hairStyle == Hair::FlatTop)
        hair = hair.united([&] {
            QPainterPath block;
            block.addRoundedRect(QRectF(30 - t.headW / 2 + 2, top - 6, t.headW - 4, 12), 2, 2);
            return block;
        }());
    QColor colour = t.hair;
    // A translucent fill lets the skin show through the short hair.
    if (t.hairStyle == Hair::Buzz)
        colour.setAlpha(190);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(hair);
    if (t.hairStyle == Hair::SidePart) {
        p.setPen(QPen(t.hair.lighter(150), 0.8));
        p.drawLine(QPointF(30 - t.headW * 0.18, top - 1), QPointF(30 - t.headW * 0.21, top + t.headH * 0.18));
    }
}

// Paints the parts in the order they must overlap: the beard goes before the mouth, which would
// otherwise vanish under a full beard. The lip colour is the skin with each channel lowered and
// green and blue held at 0 or more: skin {82, 52, 36} gives {52, 0, 0}.
void PaintFeatures(QPainter& p, const FaceTraits& t, double top, Mood mood) {
    const QColor shade = t.skin.darker(135);
    const double eyeY = top + t.headH * 0.5;
    const double eyeDx = t.headW * t.eyeGap;

    // eyebrows
    const QColor brow = t.hair.darker(115);
    p.setPen(QPen(brow, t.browWeight, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        // Side mirrors the brow, with inner the end next to the nose. As y grows downward, the
        // unhappy branch lowers the inner ends and lifts the outer ones into a frown, while the
        // happy one lifts both.
        const double inner = 30 + side * (eyeDx - 3.2), outer = 30 + side * (eyeDx + 3.6);
        double innerY = eyeY - 4.2, outerY = eyeY - 4.4;
        if (mood == Mood::Unhappy) {
            innerY += 1.6;
            outerY -= 0.4;
        } else if (mood == Mood::Happy) {
            innerY -= 0.6;
            outerY -= 0.2;
        }
        p.drawLine(QPointF(inner, innerY), QPointF(outer, outerY));
    }

    // eyes
    for (int side : {-1, 1}) {
        const QPointF c(30 + side * eyeDx, eyeY);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 242, 236));
        // The happy eye is narrowed to a half height of 1.3, the radius of the iris, so the iris
        // still fits in the white.
        p.drawEllipse(c, 2.6, mood == Mood::Happy ? 1.3 : 1.6);
        p.setBrush(t.eyes);
        p.drawEllipse(c, 1.3, 1.3);
        p.setBrush(QColor(10, 10, 10));
        p.drawEllipse(c, 0.6, 0.6);
    }

    // nose
    p.setPen(QPen(shade, 1.0, Qt::SolidLine, Qt::RoundCap));
    // Without this the nose would be filled with the pupils' brush.
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    nose.moveTo(30 - 0.6, eyeY + 1.5);
    nose.lineTo(30 - t.noseW, eyeY + 7.2);
    nose.quadTo(30, eyeY + 8.6, 30 + t.noseW, eyeY + 7.2);
    p.drawPath(nose);

    // beard under the mouth
    const double mouthY = top + t.headH * 0.82;
    QColor beard = t.hair;
    if (t.beard == Beard::Stubble)
        beard.setAlpha(90);
    p.setPen(Qt::NoPen);
    p.setBrush(beard);
    if (t.beard == Beard::Full || t.beard == Beard::Stubble) {
        QPainterPath chin;
        // Starts at the jaw's side below the eye, dips 1.5 below the chin, climbs the other side
        // and closes across a 12-wide edge above the mouth.
        chin.moveTo(30 - t.headW * t.jaw / 2 + 0.5, eyeY + 5);
        chin.quadTo(30 - t.headW * 0.38, top + t.headH + 1.5, 30, top + t.headH + 1.5);
        chin.quadTo(30 + t.headW * 0.38, top + t.headH + 1.5, 30 + t.headW * t.jaw / 2 - 0.5, eyeY + 5);
        chin.lineTo(30 + 6, mouthY - 2.5);
        chin.lineTo(30 - 6, mouthY - 2.5);
        chin.closeSubpath();
        p.drawPath(chin);
    }
    if (t.beard == Beard::Goatee)
        p.drawRoundedRect(QRectF(30 - 3.5, mouthY + 1.8, 7, top + t.headH - mouthY - 1.5), 2.5, 2.5);
    if (t.beard == Beard::Moustache || t.beard == Beard::Goatee)
        p.drawRoundedRect(QRectF(30 - 5, mouthY - 2.8, 10, 2.2), 1, 1);

    // mouth
    const QColor lips(std::min(255, t.skin.red() - 30), std::max(0, t.skin.green() - 70),
                      std::max(0, t.skin.blue() - 60));
    if (mood == Mood::Happy) {
        QPainterPath smile;
        smile.moveTo(30 - 5.2, mouthY - 0.8);
        // The two curves make the upper and lower lip. At the middle they lie at mouthY - 0.3 and
        // mouthY + 2.1, and the teeth are laid across the upper part of that opening.
        smile.quadTo(30, mouthY + 0.2, 30 + 5.2, mouthY - 0.8);
        smile.quadTo(30, mouthY + 5.0, 30 - 5.2, mouthY - 0.8);
        p.setPen(QPen(lips.darker(140), 0.8));
        p.setBrush(QColor(90, 30, 30));
        p.drawPath(smile);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(246, 244, 238));
        p.drawRect(QRectF(30 - 3.8, mouthY - 0.4, 7.6, 1.4));
    } else {
        // A quadratic curve goes only halfway to its control point. Unhappy ends at mouthY + 1.6
        // with its middle at mouthY - 0.5, so the corners hang; neutral sags by just 0.25.
        const double bend = mood == Mood::Unhappy ? -2.6 : 0.5;
        const double ends = mood == Mood::Unhappy ? 1.6 : 0.0;
        QPainterPath line;
        line.moveTo(30 - 4.6, mouthY + ends);
        line.quadTo(30, mouthY + bend, 30 + 4.6, mouthY + ends);
        p.setPen(QPen(lips.darker(125), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
    }
}

// Paints from back to front, so the order of the steps is what hides the joins. Positions are
// measured from the middle x = 30 and from top, and hold only for a 60 x 80 picture.
QImage PaintPortrait(const FaceTraits& t, Mood mood) {
    QImage image = Blank(60, 80, t.backdrop);
    QPainter p(&image);
    Smooth(p);
    QRadialGradient backdrop(QPointF(30, 30), 55);
    backdrop.setColorAt(0.0, t.backdrop.lighter(112));
    backdrop.setColorAt(1.0, t.backdrop.darker(135));
    p.fillRect(image.rect(), backdrop);

    const double top = 11;
    const double chin = top + t.headH;
    PaintHairBehind(p, t, top);

    // the neck, then the jersey with its round neckline over it
    const QColor shade = t.skin.darker(120);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    // The neck starts 8 pixels above the chin, where the head painted later covers its upper end,
    // and runs to the bottom edge.
    p.drawRoundedRect(QRectF(30 - t.neckW / 2, chin - 8, t.neckW, 80 - chin + 8), 3, 3);
    QPainterPath jersey;
    // The ellipse's top is at chin + 9 and its lower part falls outside the picture. The neckline
    // reaches down to chin + 15, so cutting it out leaves an opening 6 deep at the middle through
    // which the neck shows.
    jersey.addEllipse(QPointF(30, chin + 33), t.shoulders, 24);
    const QRectF neckline(30 - t.neckW / 2 - 2, chin + 3, t.neckW + 4, 12);
    QPainterPath opening;
    opening.addEllipse(neckline);
    jersey = jersey.subtracted(opening);
    QLinearGradient cloth(QPointF(0, chin + 9), QPointF(0, 80));
    cloth.setColorAt(0.0, t.jersey.lighter(110));
    cloth.setColorAt(1.0, t.jersey.darker(130));
    p.setPen(QPen(t.jersey.darker(160), 0.8));
    p.setBrush(cloth);
    p.drawPath(jersey);
    p.setPen(QPen(t.jersey.darker(140), 2.0));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 200
    // over 140 degrees is the lower rim of the neckline, which forms the collar.
    p.drawArc(neckline, 200 * 16, 140 * 16);

    // ears, then the head over them
    p.setPen(QPen(shade.darker(115), 0.6));
    p.setBrush(t.skin);
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(30 + side * t.headW / 2, top + t.headH * 0.52), 2.6, 4.2);
    const QPainterPath head = HeadShape(t, top);
    // The centre lies left of the middle, so the face is lit from the left and darkens towards the
    // right.
    QRadialGradient face(QPointF(26, top + t.headH * 0.4), t.headH * 0.75);
    face.setColorAt(0.0, t.skin.lighter(108));
    face.setColorAt(0.7, t.skin);
    face.setColorAt(1.0, t.skin.darker(118));
    p.setPen(QPen(t.skin.darker(150), 0.7));
    p.setBrush(face);
    p.drawPath(head);

    PaintHairOnTop(p, t, top);
    PaintFeatures(p, t, top, mood);

    if (t.bGlasses) {
        // Repeats the eye position from PaintFeatures; the two must change together or the lenses
        // leave the eyes.
        const double eyeY = top + t.headH * 0.5, eyeDx = t.headW * t.eyeGap;
        p.setPen(QPen(QColor(40, 40, 44), 0.9));
        p.setBrush(QColor(255, 255, 255, 40));
        for (int side : {-1, 1})
            p.drawRoundedRect(QRectF(30 + side * eyeDx - 3.8, eyeY - 2.8, 7.6, 5.4), 1.5, 1.5);
        p.drawLine(QPointF(30 - eyeDx + 3.8, eyeY - 0.8), QPointF(30 + eyeDx - 3.8, eyeY - 0.8));
    }
    if (t.bCap) {
        // a ball cap: the crown over the head, the bill in front
        QPainterPath crown;
        crown.addEllipse(QRectF(30 - t.headW / 2 - 1.5, top - 4, t.headW + 3, t.headH * 0.62));
        QPainterPath cut;
        // Removes the crown below the brow. With headH 40 the cut is at y 19.8, and the bill, from
        // 17.8 to 22.8, covers the cut edge.
        cut.addRect(QRectF(0, top + t.headH * 0.22, 60, 40));
        crown = crown.subtracted(cut);
        QLinearGradient capFill(QPointF(0, top - 4), QPointF(0, top + 8));
        capFill.setColorAt(0.0, kPanelLight);
        capFill.setColorAt(1.0, kNavy);
        p.setPen(QPen(kNight, 0.8));
        p.setBrush(capFill);
        p.drawPath(crown);
        p.setBrush(kNavy.darker(120));
        p.drawEllipse(QRectF(30 - t.headW / 2 - 1, top + t.headH * 0.17, t.headW + 2, 5));
        DrawSpacedText(p, QRectF(24, top - 3, 12, 10), QStringLiteral("S"), UiFont(8), kGold, 0);
    }
    return image;
}

// Letters other than b and c, a among them, give Neutral.
Mood MoodOf(char cLetter) {
    return cLetter == 'b' ? Mood::Happy : cLetter == 'c' ? Mood::Unhappy : Mood::Neutral;
}

} // namespace

void DrawFaces(PictureWriter& out, const LeagueData&) {
    struct Group {
        const char* sPrefix;
        Build build;
    };
    // The position in this table enters the seed, so new groups belong at the end; inserting or
    // reordering would change the faces of the groups that move.
    const Group groups[] = {
        {"qb", {29, 32, 16, 19, 31}}, {"rb", {29, 33, 17, 21, 32}}, {"wr", {28, 31, 15, 18, 30}},
        {"te", {30, 34, 18, 21, 34}}, {"ol", {33, 37, 22, 26, 38}}, {"dl", {32, 36, 21, 25, 37}},
        {"lb", {30, 34, 19, 22, 34}}, {"db", {28, 31, 15, 18, 30}}, {"k", {27, 30, 14, 17, 28}},
    };
    const char moods[] = {'a', 'b', 'c'};
    for (std::size_t g = 0; g < std::size(groups); ++g) {
        for (int first : {1, 500}) {
            // With more than 499 faces per set the first set would run into number 500 and
            // overwrite files of the second.
            for (int i = 0; i < kFacesPerSet; ++i) {
                const int number = first + i;
                // Steps of 1000 keep the groups' seeds apart, as numbers stay below 1000: the qb
                // faces add 1 to 529, the rb faces start at 1001. Seeding per face also lets the
                // set grow without changing the faces already in it.
                platform::Randomize(0x5EED0000ull + g * 1000u + static_cast<unsigned>(number));
                // Made once, outside the loop over the moods. Inside it, each mood would draw
                // fresh random traits and show a different person.
                const FaceTraits traits = MakeTraits(groups[g].build);
                char sName[32];
                for (char m : moods) {
                    std::snprintf(sName, sizeof sName, "%s%03d%c.jpg", groups[g].sPrefix, number, m);
                    out.Write(std::string("\\graphics\\fac\\") + sName, PaintPortrait(traits, MoodOf(m)), Qt::black, 82);
                }
            }
        }
    }

    // the coaches' picture: an older man in a cap and glasses
    FaceTraits coach;
    coach.skin = QColor(232, 186, 152);
    coach.hair = QColor(168, 168, 164);
    coach.eyes = QColor(70, 90, 110);
    coach.jersey = kNavy;
    coach.backdrop = QColor(200, 208, 222);
    coach.hairStyle = Hair::Crop;
    coach.beard = Beard::Moustache;
    coach.headW = 32;
    coach.headH = 40;
    coach.jaw = 0.86;
    coach.neckW = 16;
    coach.shoulders = 31;
    coach.bGlasses = true;
    coach.bCap = true;
    out.Write("\\graphics\\fac\\alumni.jpg", PaintPortrait(coach, Mood::Neutral), Qt::black, 82);
}

} // namespace gengraphics
