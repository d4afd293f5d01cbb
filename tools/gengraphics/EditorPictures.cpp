// The league editor (graphics/screens/editor/):
//   playeredit.jpg, coachedit.jpg  782 x 630: the screen's backgrounds in
//       player and coach mode: the chooser and list column on the left, the
//       panel on the right, the button strip at (0, 578) with Save and Reset
//       injury unlit (coach mode has Save alone) and the close corner
//   saveplayerlit.jpg, savecoachlit.jpg, resetinjurylit.jpg  246 x 36: the
//       button strip with one button lit, laid over the strip
#include "Families.h"
#include "Theme.h"

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kEditorStripW = 246, kEditorStripH = 36;
constexpr int kEditorButtonW = 114, kEditorButtonH = 26;

// The strip under the list; iLit 1 lights Save, 2 Reset injury, 0 none.
QImage EditorStrip(bool bCoach, int iLit) {
    QImage image = Blank(kEditorStripW, kEditorStripH, kNight);
    QPainter p(&image);
    p.drawImage(QPoint(6, 6), Button(kEditorButtonW, kEditorButtonH, QStringLiteral("SAVE"), iLit == 1, kNight));
    if (!bCoach) p.drawImage(QPoint(128, 8), Button(kEditorButtonW, kEditorButtonH, QStringLiteral("RESET INJURY"), iLit == 2, kNight));
    return image;
}

QImage EditorBackground(bool bCoach) {
    QImage image = Blank(782, 630, kNight);
    QPainter p(&image);
    Smooth(p);
    // The chooser's caption (Team, 28 to 37) stands on the left panel's bar,
    // which ends below its letters and above the box. Its left rim stands at
    // the screen's edge, left of the row pointer at 2.
    Panel(p, QRectF(0.5, 14.5, 202, 560), QStringLiteral(""), Qt::AlignCenter, 27);
    Panel(p, QRectF(208.5, 148.5, 570, 192), bCoach ? QStringLiteral("COACH") : QStringLiteral("PLAYER"));
    Panel(p, QRectF(208.5, 344.5, 570, 232), QStringLiteral("RATINGS"));
    p.drawImage(QPoint(0, 578), EditorStrip(bCoach, 0));
    p.drawImage(QPoint(753, 0), Button(28, 24, QStringLiteral("X"), false, kNight));
    return image;
}

} // namespace

void DrawEditorPictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\editor\\";
    out.Write(sFolder + "playeredit.jpg", EditorBackground(false));
    out.Write(sFolder + "coachedit.jpg", EditorBackground(true));
    out.Write(sFolder + "saveplayerlit.jpg", EditorStrip(false, 1));
    out.Write(sFolder + "savecoachlit.jpg", EditorStrip(true, 1));
    out.Write(sFolder + "resetinjurylit.jpg", EditorStrip(false, 2));
}

} // namespace gengraphics
