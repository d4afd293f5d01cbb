#pragma once
// Whether the players' outlines of a window show whole, beside the layout
// check of its texts (ScreenLayout.h).
#include "ScreenLayout.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ui_testing {

// Every outline figure of the window that runs off its picture: a player's
// outline (the pictures named imgPOutline) is drawn on its picture's ground
// and may stand on the picture's foot, but a part of him on the top edge or on
// a side edge is cut off there. The ground is the picture's commonest colour;
// the figure is what stands out against it at a contrast of 2 or more.
inline std::vector<std::string> CutFigures(QWidget* pWindow) {
    std::vector<std::string> faults;
    for (QLabel* pLabel : pWindow->findChildren<QLabel*>()) {
        if (!pLabel->objectName().startsWith(QStringLiteral("imgPOutline")) || !pLabel->isVisibleTo(pWindow) ||
            pLabel->pixmap().isNull())
            continue;
        const QImage image = pLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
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
        const QColor ground(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(bl / n));
        const auto figure = [&](int x, int y) { return ContrastRatio(QColor(image.pixel(x, y)), ground) >= 2.0; };
        int iTop = 0, iLeft = 0, iRight = 0;
        for (int x = 0; x < image.width(); ++x)
            iTop += figure(x, 0);
        for (int y = 0; y < image.height(); ++y) {
            iLeft += figure(0, y);
            iRight += figure(image.width() - 1, y);
        }
        const std::pair<int, const char*> edges[] = {{iTop, "top"}, {iLeft, "left side"}, {iRight, "right side"}};
        for (const auto& [iPixels, sEdge] : edges)
            if (iPixels > 0)
                faults.push_back(layout_detail::Name(pLabel) + ": the figure is cut at its " + sEdge + " (" +
                                 std::to_string(iPixels) + " of its pixels on the edge)");
    }
    return faults;
}

} // namespace ui_testing
