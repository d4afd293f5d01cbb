// The offensive play diagram, graphics/screens/offplaydiagram:
//   offensefield.jpg  340 x 190: the field the diagram is laid over, the line
//       of scrimmage at the linemen's markers
//   red-, orange-, yellow-, green-, blue-player.gif  31 x 15 (465 x 225 twips):
//       the player markers by star band
//   every route picture a pass play can draw (short-corner-left ...
//       long-streak, flare-left/right), plain and in the five result colours
//       (name-red.gif ...); roll-out-left/right and play-action-straight, plain
//   <formation folder>/<run path>.gif: every run path of the run-path table,
//       plain and in the five result colours
// Every picture is drawn for the spot its table gives: its line starts at its
// player's marker (the top middle for routes and run paths) and runs the way
// and depth its name says. Names and spots come from the diagram's own tables.
#include "Families.h"
#include "Theme.h"

#include "playbook/DiagramElement.h"
#include "playbook/OffPlayDiagramTables.h"

#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace gengraphics {

using namespace theme;

namespace {

const QColor kGrass{0x2e, 0x6b, 0x34};
const QColor kGrassDark{0x27, 0x5e, 0x2d};
const QColor kChalk{0xe8, 0xee, 0xe8};
const QColor kOffPlayDiagramScrimmage{0x6f, 0xa8, 0xe8};

std::string Path(const std::string& sName) { return "\\graphics\\screens\\offplaydiagram\\" + sName; }
// A picture named by a constant of the tables. Built by appending: g++ 12 takes
// the concatenation of a short temporary for a copy past its end (-Warray-bounds).
std::string GifPath(std::string_view sName) {
    std::string s = Path(std::string());
    s.append(sName).append(".gif");
    return s;
}

QColor ResultColour(std::string_view sColour) {
    if (sColour == "red") return QColor(0xe0, 0x2b, 0x20);
    if (sColour == "orange") return QColor(0xf2, 0x8a, 0x1c);
    if (sColour == "yellow") return QColor(0xf5, 0xe0, 0x2a);
    if (sColour == "green") return QColor(0x3c, 0xe0, 0x5a);
    if (sColour == "blue") return QColor(0x3a, 0x8c, 0xff);
    return kChalk;
}

int Pixels(double dTwips) { return std::max(1, static_cast<int>(std::ceil(dTwips / kTwipsPerPixel))); }

// A picture of w x h twips with a line through the points (twips), an arrow at its end.
QImage LinePicture(double w, double h, const std::vector<QPointF>& points, QColor colour, bool bDashed = false) {
    QImage image = Blank(Pixels(w), Pixels(h), Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    QPen pen(colour, 30, bDashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    p.drawPath(path);
    // The arrow head along the last leg.
    const QPointF tip = points.back();
    const QPointF from = points[points.size() - 2];
    const double a = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    QPainterPath head(tip);
    head.lineTo(tip - QPointF(std::cos(a - 0.5) * 110, std::sin(a - 0.5) * 110));
    head.lineTo(tip - QPointF(std::cos(a + 0.5) * 110, std::sin(a + 0.5) * 110));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(head, colour);
    return image;
}

// Writes a picture plain and in the five result colours.
template <class Draw>
void WriteColoured(PictureWriter& out, const std::string& sName, Draw draw) {
    out.Write(Path(sName + ".gif"), draw(kChalk), kGrass);
    for (std::string_view sColour : offdiagram::kBandColours)
        out.Write(Path(sName + "-" + std::string(sColour) + ".gif"), draw(ResultColour(sColour)), kGrass);
}

QImage OffPlayDiagramField() {
    QImage image = Blank(Pixels(offdiagram::kFieldWidth), Pixels(offdiagram::kFieldHeight), kGrass);
    QPainter p(&image);
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    // Stripes every five yards upfield and down from the line of scrimmage.
    for (int i = -6; i <= 4; ++i) {
        const double y = offdiagram::kLineOfScrimmage + i * 300.0;
        if (i % 2 == 0)
            p.fillRect(QRectF(0, y, offdiagram::kFieldWidth, 300), kGrassDark);
        p.fillRect(QRectF(0, y - 8, offdiagram::kFieldWidth, 16), kChalk);
    }
    // Hash marks.
    for (double y = offdiagram::kLineOfScrimmage - 1800; y < offdiagram::kFieldHeight; y += 60)
        for (double x : {1500.0, 3600.0})
            p.fillRect(QRectF(x, y - 6, 90, 12), kChalk);
    p.fillRect(QRectF(0, offdiagram::kLineOfScrimmage - 15, offdiagram::kFieldWidth, 30), kOffPlayDiagramScrimmage);
    return image;
}

// A marker is its colour alone, with no dark rim: on the game screen's small
// diagram a rim smoothed into the field took a row of the marker's inside
// from its letters, which then ran against it.
QImage OffPlayDiagramMarker(QColor fill) {
    QImage image = Blank(Pixels(offdiagram::kMarkerWidth), Pixels(offdiagram::kMarkerHeight), Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0, 0, image.width(), image.height()), 5, 5);
    return image;
}

// ---- routes: each picture's line starts at the top middle of the marker its
// offset is measured from, and ends near the picture's top.

constexpr double kMarkerMiddle = offdiagram::kMarkerWidth / 2.0;
constexpr double kOffPlayDiagramTop = 45;

// How far a right-going route breaks sideways.
double RightBreak(char cLetter, std::int16_t iDepth) {
    switch (cLetter) {
    case 'x': return iDepth == 1 ? 1250 : 1650;
    case 'h': return 130;
    case 'u': return 280;
    case 'i':
    case 'o': return 330;
    default: return iDepth == 1 ? 300 : 420;
    }
}

QImage Route(char cLetter, std::int16_t iDepth, std::string_view sSide, offdiagram::RouteOffset o, QColor colour) {
    const QPointF s(kMarkerMiddle - o.lLeft, -o.lTop);
    const double h = s.y() + 45;
    const bool bLeft = sSide == "L";
    const double endX = bLeft ? 45.0 : s.x() + (sSide == "R" ? RightBreak(cLetter, iDepth) : 0.0);
    const double w = std::max(s.x(), endX) + 90;
    const double rise = s.y() - kOffPlayDiagramTop;
    std::vector<QPointF> points{s};
    switch (cLetter) {
    case 's':
        if (!sSide.empty())
            points.push_back({s.x(), s.y() - rise * 0.5});
        points.push_back({endX, kOffPlayDiagramTop});
        break;
    case 'h':
        points.push_back({s.x(), kOffPlayDiagramTop});
        points.push_back({bLeft ? std::max(45.0, s.x() - 130) : endX, kOffPlayDiagramTop + 160});
        break;
    case 'i':
    case 'o':
        points.push_back({s.x(), kOffPlayDiagramTop + 40});
        points.push_back({endX, kOffPlayDiagramTop + 40});
        break;
    case 'x':
        points.push_back({s.x(), s.y() - rise * 0.3});
        points.push_back({endX, kOffPlayDiagramTop});
        break;
    case 'u':
        points.push_back({s.x(), s.y() - rise * 0.45});
        points.push_back({endX, s.y() - rise * 0.45});
        points.push_back({endX, kOffPlayDiagramTop});
        break;
    default: // post and corner: a stem, then the break
        points.push_back({s.x(), s.y() - rise * 0.55});
        points.push_back({endX, kOffPlayDiagramTop});
        break;
    }
    return LinePicture(w, h, points, colour);
}

// A flare runs from the side of a back's marker out to the flat.
QImage Flare(bool bLeft, QColor colour) {
    const double w = 990, h = 240;
    const std::vector<QPointF> points = bLeft
                                            ? std::vector<QPointF>{{900, 90}, {560, 110}, {220, 80}, {45, 40}}
                                            : std::vector<QPointF>{{55, 90}, {400, 110}, {740, 80}, {945, 40}};
    return LinePicture(w, h, points, colour);
}

QImage RollOut(bool bLeft) {
    const std::vector<QPointF> points = bLeft ? std::vector<QPointF>{{920, 20}, {700, 160}, {300, 230}, {50, 200}}
                                              : std::vector<QPointF>{{20, 20}, {240, 160}, {640, 230}, {900, 200}};
    return LinePicture(960, 300, points, kGoldLight);
}

// The back's fake run straight ahead, from his spot through the line.
QImage PlayActionStraight() {
    return LinePicture(170, 1500, {{72, 1440}, {72, 40}}, kGoldLight, true);
}

// ---- run paths

// The marker a run path starts at, by the runner its name begins with.
std::string_view RunnerKey(std::string_view sName) {
    if (sName.starts_with("fb")) return "FB";
    if (sName.starts_with("qb")) return "QB";
    if (sName.starts_with("wb")) return "WB";
    if (sName.starts_with("wr")) return "SE";
    return "RB";
}

bool WideRun(std::string_view sName) {
    for (std::string_view s : {"toss", "sweep", "option", "end-around", "outside", "tr-op"})
        if (sName.find(s) != std::string_view::npos)
            return true;
    return false;
}

QImage RunPath(const offdiagram::RunPathRow& row, QColor colour) {
    const offdiagram::MarkerSpot* pSpot = offdiagram::KeySpot(row.iFormation, RunnerKey(row.sPicture));
    if (!pSpot)
        pSpot = offdiagram::KeySpot(row.iFormation, "QB");
    const double sx = std::max(30.0, pSpot->lLeft + kMarkerMiddle - row.lLeft);
    const double sy = std::max(300.0, static_cast<double>(pSpot->lTop - row.lTop));
    const std::string_view n = row.sPicture;
    const bool bLeft = n.ends_with("-l") || n.ends_with("-left");
    const double endX = bLeft ? 45.0 : sx + (WideRun(n) ? 1100.0 : 350.0);
    const double w = std::max({sx, endX, 300.0}) + 90;
    const double h = sy + 45;
    const std::vector<QPointF> points{{sx, sy}, {sx + (endX - sx) * 0.2, sy * 0.6}, {endX, kOffPlayDiagramTop + 120}, {endX, kOffPlayDiagramTop}};
    return LinePicture(w, h, points, colour);
}

} // namespace

void DrawOffPlayDiagramPictures(PictureWriter& out, const LeagueData&) {
    out.Write(Path(std::string(offdiagram::kFieldPicture)), OffPlayDiagramField());
    const QColor kBands[] = {QColor(0xd8, 0x2a, 0x22), QColor(0xf0, 0x88, 0x1a), QColor(0xf2, 0xdc, 0x30),
                             QColor(0x2f, 0xa8, 0x48), QColor(0x2f, 0x6f, 0xe0)};
    for (std::size_t b = 0; b < offdiagram::kBandColours.size(); ++b)
        out.Write(Path(std::string(offdiagram::kBandColours[b]) + "-player.gif"), OffPlayDiagramMarker(kBands[b]), kGrass);

    // Every route picture the offset table places.
    for (const offdiagram::RouteKind& k : offdiagram::kRouteKinds) {
        if (k.cLetter == 'f')
            continue;
        const std::string sLetter(1, k.cLetter);
        for (std::int16_t d = 1; d <= 3; ++d)
            for (std::string_view sSide : {"", "L", "R"}) {
                const offdiagram::RouteOffset o = offdiagram::RouteOffsetOf(k.cLetter, d, sSide);
                if (!o.bDrawn)
                    continue;
                WriteColoured(out, offdiagram::RouteImageName(d, sLetter, sSide),
                              [&](QColor c) { return Route(k.cLetter, d, sSide, o, c); });
            }
    }
    for (bool bLeft : {true, false})
        WriteColoured(out, offdiagram::RouteImageName(1, "f", bLeft ? "L" : "R"), [&](QColor c) { return Flare(bLeft, c); });
    out.Write(GifPath(offdiagram::kRollOutLeft), RollOut(true), kGrass);
    out.Write(GifPath(offdiagram::kRollOutRight), RollOut(false), kGrass);
    out.Write(GifPath(offdiagram::kPlayAction), PlayActionStraight(), kGrass);

    // Every run path, drawn for the first row that names it in its folder.
    std::set<std::pair<std::int16_t, std::string_view>> done;
    for (const offdiagram::RunPathRow& row : offdiagram::kRunPaths) {
        if (!done.insert({row.iFormation, row.sPicture}).second)
            continue;
        const std::string sName =
            std::string(offdiagram::kRunFolders[static_cast<std::size_t>(row.iFormation)]) + "\\" + std::string(row.sPicture);
        WriteColoured(out, sName, [&](QColor c) { return RunPath(row, c); });
    }
}

} // namespace gengraphics
