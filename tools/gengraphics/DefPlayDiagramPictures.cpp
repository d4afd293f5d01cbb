// The defensive play diagram (graphics/screens/defplaydiagram/):
//   defensefield.jpg  340 x 150: the field behind the defence, the line of
//       scrimmage across at 108 (just below the linemen's markers)
//   the 24 assignment pictures (.gif, transparent): rush arrows, the ends'
//       drops, the zone drops and the blitz paths. Each is one line with an
//       arrowhead (rush, blitz) or a zone bubble (drops) at its end.
//
// A picture is laid over the field at many spots, one per formation and slot
// the diagram's tables give it. Its line starts where it lies nearest to the
// markers of all those defenders (a search over the start points the line's
// length leaves room for), so the line begins by its player's marker wherever
// it is placed and runs the way and depth its name says.
#include "Families.h"
#include "Theme.h"

#include "playbook/DefPlayDiagramTables.h"

#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace gengraphics {

using namespace theme;

namespace {

constexpr double kTwips = 15.0;
constexpr int kDefPlayDiagramScrimmage = 108;

enum class eKind { Rush, Drop, Blitz };

// The line of a picture: its end, in pixels from its start, and its kind.
struct Shape {
    std::string_view sName;
    double dX;
    double dY;
    eKind eWhat;
};

// Rushes run down past the line of scrimmage; drops run back (up) or across
// by their names; blitzes run down to the line, the safeties' from deep.
constexpr Shape kShapes[] = {
    {"dl-rush-middle", 0, 14, eKind::Rush},        {"dl-rush-left", -10, 12, eKind::Rush},
    {"dl-rush-right", 10, 12, eKind::Rush},        {"lde-zone", 14, -18, eKind::Drop},
    {"rde-zone", -14, -18, eKind::Drop},           {"db-lb-zone-up", 0, -18, eKind::Drop},
    {"db-lb-zone-down", 0, 16, eKind::Drop},       {"db-lb-zone-left", -20, 0, eKind::Drop},
    {"db-lb-zone-right", 20, 0, eKind::Drop},      {"db-lb-zone-up-left", -14, -14, eKind::Drop},
    {"db-lb-zone-up-right", 14, -14, eKind::Drop}, {"db-lb-zone-down-left", -14, 12, eKind::Drop},
    {"db-lb-zone-down-right", 14, 12, eKind::Drop}, {"wlb-blitz", -30, 22, eKind::Blitz},
    {"mlb-blitz", 0, 26, eKind::Blitz},            {"slb-blitz", 24, 22, eKind::Blitz},
    {"lolb-blitz", 12, 20, eKind::Blitz},          {"lilb-blitz", -8, 24, eKind::Blitz},
    {"rilb-blitz", 8, 24, eKind::Blitz},           {"rolb-blitz", -8, 20, eKind::Blitz},
    {"pcb-blitz", 20, 22, eKind::Blitz},           {"scb-blitz", -20, 22, eKind::Blitz},
    {"fs-blitz", -28, 60, eKind::Blitz},           {"ss-blitz", 14, 56, eKind::Blitz},
};

// A defender's marker relative to a picture's top left corner, in pixels.
struct Rect {
    double dLeft, dTop;
};

defdiagram::Spot MarkerOf(std::int16_t iFormation, std::int16_t iSlot) {
    const std::int16_t iLabel = defdiagram::SlotLabel(iFormation, iSlot);
    if (iFormation == 9)
        return defdiagram::kGoalLineSpots[iLabel];
    const std::string_view sCode = defdiagram::kFormations[iFormation][iLabel].sCode;
    for (const defdiagram::MarkerSpot& spot : defdiagram::kMarkerSpots)
        if (spot.sCode == sCode)
            return {spot.iLeft, spot.iTop};
    return {};
}

// Every spot the tables lay each picture at, as its defender's marker seen from the picture.
std::map<std::string_view, std::vector<Rect>> Placements() {
    std::map<std::string_view, std::vector<Rect>> out;
    const auto Add = [&](std::string_view sName, int iFormation, int iSlot, int iLeft, int iTop) {
        const defdiagram::Spot m = MarkerOf(static_cast<std::int16_t>(iFormation), static_cast<std::int16_t>(iSlot));
        out[sName].push_back({(m.iLeft - iLeft) / kTwips, (m.iTop - iTop) / kTwips});
    };
    for (int f = 1; f <= 10; ++f) {
        const int n = defdiagram::kLineSize[f];
        for (int k = 1; k <= 3; ++k)
            for (int s = 1; s <= n; ++s)
                Add(defdiagram::kRushPictures[k], f, s, defdiagram::kRushLefts[f][k][s], defdiagram::kRushTop);
        for (int e = 0; e < 2; ++e) {
            const defdiagram::Placement& p = defdiagram::kZoneBlitzEnds[f][e];
            if (!p.sPicture.empty())
                Add(p.sPicture, f, e == 0 ? 1 : n, p.iLeft, p.iTop);
        }
        for (int s = 1; s <= 11; ++s) {
            const defdiagram::Placement& p = defdiagram::kBlitzPaths[f][s];
            if (!p.sPicture.empty())
                Add(p.sPicture, f, s, p.iLeft, p.iTop);
        }
        for (const auto& row : defdiagram::kZoneDrops[f])
            for (int s = 1; s <= 11; ++s)
                if (!row[s].sPicture.empty())
                    Add(row[s].sPicture, f, s, row[s].iLeft, row[s].iTop);
    }
    return out;
}

double Distance(double x, double y, const Rect& r) {
    const double dx = std::max({r.dLeft - x, 0.0, x - (r.dLeft + defdiagram::kMarkerWidth / kTwips)});
    const double dy = std::max({r.dTop - y, 0.0, y - (r.dTop + defdiagram::kMarkerHeight / kTwips)});
    return std::hypot(dx, dy);
}

// The start nearest (in sum) to the markers among those that keep the whole line inside the picture.
QPointF StartOf(const Shape& shape, const std::vector<Rect>& markers) {
    QPointF best(2, 2);
    double dBest = std::numeric_limits<double>::max();
    for (int x = 2; x <= 80; ++x) {
        for (int y = 2; y <= 60; ++y) {
            if (x + shape.dX < 2 || y + shape.dY < 2)
                continue;
            double d = 0;
            for (const Rect& r : markers)
                d += Distance(x, y, r);
            if (d < dBest - 1e-9) {
                dBest = d;
                best = QPointF(x, y);
            }
        }
    }
    return best;
}

QColor DefPlayDiagramColourOf(eKind e) {
    switch (e) {
    case eKind::Rush: return QColor(250, 240, 200);
    case eKind::Drop: return QColor(120, 200, 255);
    case eKind::Blitz: return QColor(235, 60, 45);
    }
    return Qt::white;
}

QImage Assignment(const Shape& shape, QPointF start) {
    const QPointF end(start.x() + shape.dX, start.y() + shape.dY);
    const int w = static_cast<int>(std::ceil(std::max(start.x(), end.x()))) + 5;
    const int h = static_cast<int>(std::ceil(std::max(start.y(), end.y()))) + 5;
    QImage image = Blank(w, h, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    const QColor colour = DefPlayDiagramColourOf(shape.eWhat);
    p.setPen(QPen(colour, 2.0, shape.eWhat == eKind::Drop ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap));
    p.drawLine(start, end);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    if (shape.eWhat == eKind::Drop) {
        p.drawEllipse(end, 3.5, 3.5);
    } else {
        const double dLength = std::hypot(shape.dX, shape.dY);
        const QPointF u(shape.dX / dLength, shape.dY / dLength);
        const QPointF n(-u.y(), u.x());
        QPainterPath head;
        head.moveTo(end + u * 2.0);
        head.lineTo(end - u * 4.0 + n * 3.5);
        head.lineTo(end - u * 4.0 - n * 3.5);
        head.closeSubpath();
        p.drawPath(head);
    }
    return image;
}

QImage DefenseField() {
    const int w = static_cast<int>(defdiagram::kFieldWidth / kTwips), h = static_cast<int>(defdiagram::kFieldHeight / kTwips);
    QImage image = Blank(w, h, QColor(46, 125, 50));
    QPainter p(&image);
    // Stripes of mowing, yard lines every five yards back from the line, hash marks.
    for (int y = kDefPlayDiagramScrimmage; y > -25; y -= 25)
        p.fillRect(QRectF(0, y - 25, w, 12.5), QColor(52, 134, 56));
    p.setPen(QPen(QColor(225, 235, 225), 1));
    for (int y = kDefPlayDiagramScrimmage - 25; y > 0; y -= 25)
        p.drawLine(QPointF(0, y), QPointF(w, y));
    for (int y = h - 5; y > 0; y -= 5) {
        p.drawLine(QPointF(w * 0.37, y), QPointF(w * 0.37 + 4, y));
        p.drawLine(QPointF(w * 0.63 - 4, y), QPointF(w * 0.63, y));
    }
    p.setPen(QPen(QColor(90, 160, 240), 2));
    p.drawLine(QPointF(0, kDefPlayDiagramScrimmage), QPointF(w, kDefPlayDiagramScrimmage));
    return image;
}

} // namespace

void DrawDefPlayDiagramPictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder(defdiagram::kFolder);
    out.Write(sFolder + std::string(defdiagram::kFieldPicture), DefenseField());
    const auto placements = Placements();
    for (std::string_view sName : defdiagram::kPictureNames) {
        const Shape* pShape = nullptr;
        for (const Shape& shape : kShapes)
            if (shape.sName == sName)
                pShape = &shape;
        const auto it = placements.find(sName);
        if (!pShape || it == placements.end())
            continue;
        out.Write(sFolder + std::string(sName) + ".gif", Assignment(*pShape, StartOf(*pShape, it->second)),
                  QColor(46, 125, 50));
    }
}

} // namespace gengraphics
