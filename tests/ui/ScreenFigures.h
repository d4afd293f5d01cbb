#pragma once
// Whether the players' outlines of a window show whole, beside the layout
// check of its texts (ScreenLayout.h).
#include "ScreenLayout.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ui_testing {

namespace layout_detail {

// The ground of an outline picture: the typical colour of its commonest shade.
inline QColor OutlineGround(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) & 0xF0F0F0];
    const QRgb key = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                         return a.second < b.second;
                     })->first;
    long r = 0, g = 0, bl = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb c = image.pixel(x, y); (c & 0xF0F0F0) == key) {
                r += qRed(c);
                g += qGreen(c);
                bl += qBlue(c);
                ++n;
            }
    return QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(bl / n));
}

// A player's outline shown in a window (the pictures named imgPOutline): its
// picture, the picture's ground, and whether a pixel of it stands out from
// that ground as part of the figure (a contrast of 2 or more).
struct Outline {
    QLabel* pLabel;
    QImage image;
    QColor ground;
    bool Stands(int x, int y) const { return ContrastRatio(QColor(image.pixel(x, y)), ground) >= 2.0; }
};

inline std::vector<Outline> Outlines(QWidget* pWindow) {
    std::vector<Outline> outlines;
    for (QLabel* pLabel : pWindow->findChildren<QLabel*>()) {
        if (!pLabel->objectName().startsWith(QStringLiteral("imgPOutline")) || !pLabel->isVisibleTo(pWindow) ||
            pLabel->pixmap().isNull())
            continue;
        QImage image = pLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor ground = OutlineGround(image);
        outlines.push_back({pLabel, std::move(image), ground});
    }
    return outlines;
}

} // namespace layout_detail

// Every outline figure of the window that runs off its picture: a player's
// outline (the pictures named imgPOutline) is drawn on its picture's ground
// and may stand on the picture's foot, but a part of him on the top edge or on
// a side edge is cut off there. The ground is the picture's commonest colour;
// the figure is what stands out against it at a contrast of 2 or more.
inline std::vector<std::string> CutFigures(QWidget* pWindow) {
    std::vector<std::string> faults;
    for (const layout_detail::Outline& outline : layout_detail::Outlines(pWindow)) {
        const QImage& image = outline.image;
        int iTop = 0, iLeft = 0, iRight = 0;
        for (int x = 0; x < image.width(); ++x)
            iTop += outline.Stands(x, 0);
        for (int y = 0; y < image.height(); ++y) {
            iLeft += outline.Stands(0, y);
            iRight += outline.Stands(image.width() - 1, y);
        }
        const std::pair<int, const char*> edges[] = {{iTop, "top"}, {iLeft, "left side"}, {iRight, "right side"}};
        for (const auto& [iPixels, sEdge] : edges)
            if (iPixels > 0)
                faults.push_back(layout_detail::Name(outline.pLabel) + ": the figure is cut at its " + sEdge + " (" +
                                 std::to_string(iPixels) + " of its pixels on the edge)");
    }
    return faults;
}

// Every outline figure of the window with a part drawn so near the colour of
// its picture's ground that it reads as a dark blot (the head and shoulders
// under the layer that marks what is above his stars). A pixel of such a part
// is drawn off the ground's colour but does not stand out from it (a contrast
// under 2, which the figure's other layers and its cut check ask for) and lies
// away from the figure's edge (no pixel that stands out within four of it).
// The picture's noise leaves a few dozen such pixels round a figure; a blot
// is an area of more than 150, the size of a small head. Only the part of each
// picture its place shows is looked at.
inline std::vector<std::string> BlottedFigures(QWidget* pWindow) {
    std::vector<std::string> faults;
    for (const layout_detail::Outline& outline : layout_detail::Outlines(pWindow)) {
        const QImage& image = outline.image;
        const QColor& ground = outline.ground;
        const int w = std::min(image.width(), outline.pLabel->width());
        const int h = std::min(image.height(), outline.pLabel->height());
        const auto drawn = [&](int x, int y) {
            const QColor c(image.pixel(x, y));
            return std::max({std::abs(c.red() - ground.red()), std::abs(c.green() - ground.green()),
                             std::abs(c.blue() - ground.blue())}) >= 12;
        };
        int iFaint = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!drawn(x, y) || outline.Stands(x, y))
                    continue;
                bool bEdge = false;
                for (int dy = -4; dy <= 4 && !bEdge; ++dy)
                    for (int dx = -4; dx <= 4 && !bEdge; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        bEdge = nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height() &&
                            outline.Stands(nx, ny);
                    }
                iFaint += !bEdge;
            }
        if (iFaint > 150)
            faults.push_back(layout_detail::Name(outline.pLabel) + ": " + std::to_string(iFaint) +
                             " pixels of the figure hardly stand out from the ground, a dark blot");
    }
    return faults;
}

} // namespace ui_testing
