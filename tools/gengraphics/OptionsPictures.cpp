// The options screen (graphics/screens/options/):
//   gameoptions.jpg  782 x 630: the screen's background: the league panel on
//       the left, the panel of the user's team's switches on the right (ending
//       short of the close corner), the Save button unlit at (20, 584) and the
//       close corner
//   savelit.jpg  150 x 32: the Save button lit
// The toggles are the shared ones of graphics/screens/misc/.
#include "Families.h"
#include "Theme.h"

namespace gengraphics {

using namespace theme;

namespace {

QImage OptionsSaveButton(bool bLit) { return Button(150, 32, QStringLiteral("SAVE"), bLit, kNight); }

QImage OptionsBackground() {
    QImage image = Blank(782, 630, kNight);
    QPainter p(&image);
    Smooth(p);
    Panel(p, QRectF(2.5, 14.5, 430, 560), QStringLiteral("LEAGUE OPTIONS"));
    // The right panel ends short of the close corner, which would stand on its frame.
    Panel(p, QRectF(440.5, 14.5, 308, 560), QStringLiteral("COMPUTER HELP FOR YOUR TEAM"));
    p.drawImage(QPoint(20, 584), OptionsSaveButton(false));
    p.drawImage(QPoint(753, 0), Button(28, 24, QStringLiteral("X"), false, kNight));
    return image;
}

} // namespace

void DrawOptionsPictures(PictureWriter& out, const LeagueData&) {
    out.Write("\\graphics\\screens\\options\\gameoptions.jpg", OptionsBackground());
    out.Write("\\graphics\\screens\\options\\savelit.jpg", OptionsSaveButton(true));
}

} // namespace gengraphics
