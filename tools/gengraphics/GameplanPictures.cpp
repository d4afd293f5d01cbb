// The game plan screens (graphics/screens/offgameplan/ and defgameplan/):
//   offensivegameplan.jpg, defensivegameplan.jpg  782 x 630: the background:
//       the plan and situation panel (top), the results panel (right), the
//       grid's panel with its cell wells, the top option strip unlit at
//       (20, 178), the playing-time panel (lower part), the bottom option
//       strip unlit at (20, 594) and the close button unlit at (650, 594)
//   creategameplanlit, suggestgameplanlit, savegameplanlit, importgameplanlit,
//   exportgameplanlit .jpg  614 x 30: the top strip with one option lit
//   resetlit, suggestlit, savechangeslit .jpg  368 x 30: the bottom strip with
//       one option lit
#include "Families.h"
#include "Theme.h"

#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kGameplanWidth = 782, kGameplanHeight = 630;
constexpr int kGameplanButtonW = 122, kButtonGap = 1, kGameplanButtonH = 30;
constexpr int kTopStripTop = 178, kBottomStripTop = 594, kStripLeft = 20;

const char* const kGameplanTop[5] = {"CREATE", "SUGGEST", "SAVE", "IMPORT", "EXPORT"};
const char* const kBottom[3] = {"RESET", "SUGGEST", "SAVE CHANGES"};

QImage GameplanStrip(const char* const* asCaptions, int iButtons, int iLit) {
    QImage image = Blank(iButtons * kGameplanButtonW + (iButtons - 1) * kButtonGap, kGameplanButtonH, kNight);
    QPainter p(&image);
    for (int i = 0; i < iButtons; ++i)
        p.drawImage(QPoint(i * (kGameplanButtonW + kButtonGap), 0),
                    Button(kGameplanButtonW, kGameplanButtonH, QString::fromLatin1(asCaptions[i]), i + 1 == iLit, kNight));
    return image;
}

QImage GameplanBackground(int iRows) {
    QImage image = Blank(kGameplanWidth, kGameplanHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    // The plan's and the situation's first lines (82) and the playing time's
    // (470) start a few pixels under the tops of their panels, whose bars are
    // slim for it.
    Panel(p, QRectF(8.5, 76.5, 626, 96), QStringLiteral(""), Qt::AlignCenter, 4);
    Panel(p, QRectF(638.5, 90.5, 140, 300), QStringLiteral(""));
    Panel(p, QRectF(8.5, 210.5, 626, 28.0 + (iRows + 1) * 24), QStringLiteral(""));
    // The wells of the cells and the totals, the totals' row in gold.
    for (int r = 1; r <= iRows + 1; ++r)
        for (int c = 1; c <= 12; ++c) {
            p.setPen(QPen(r > iRows ? kGold : kRim, 1.0));
            p.setBrush(kNight);
            p.drawRoundedRect(QRectF(128.5 + (c - 1) * 42, 232.5 + (r - 1) * 24, 41, 25), 3, 3);
        }
    Panel(p, QRectF(6.5, 464.5, 768, 126), QStringLiteral(""), Qt::AlignCenter, 4);
    p.drawImage(QPoint(kStripLeft, kTopStripTop), GameplanStrip(kGameplanTop, 5, 0));
    p.drawImage(QPoint(kStripLeft, kBottomStripTop), GameplanStrip(kBottom, 3, 0));
    DrawFootball(p, QRectF(500, 420, 80, 40), -20);
    p.drawImage(QPoint(650, kBottomStripTop), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

} // namespace

void DrawGameplanPictures(PictureWriter& out, const LeagueData&) {
    struct Side {
        const char* sFolder;
        const char* sBackground;
        int iRows;
    };
    const char* const kTopLit[5] = {"creategameplanlit.jpg", "suggestgameplanlit.jpg", "savegameplanlit.jpg",
                                    "importgameplanlit.jpg", "exportgameplanlit.jpg"};
    const char* const kBottomLit[3] = {"resetlit.jpg", "suggestlit.jpg", "savechangeslit.jpg"};
    for (const Side& side : {Side{"offgameplan", "offensivegameplan.jpg", 5}, Side{"defgameplan", "defensivegameplan.jpg", 3}}) {
        const std::string sFolder = std::string("\\graphics\\screens\\") + side.sFolder + "\\";
        out.Write(sFolder + side.sBackground, GameplanBackground(side.iRows));
        for (int i = 0; i < 5; ++i) out.Write(sFolder + kTopLit[i], GameplanStrip(kGameplanTop, 5, i + 1));
        for (int i = 0; i < 3; ++i) out.Write(sFolder + kBottomLit[i], GameplanStrip(kBottom, 3, i + 1));
    }
}

} // namespace gengraphics
