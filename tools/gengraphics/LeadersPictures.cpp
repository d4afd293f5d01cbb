// The stat leaders screens:
//   screens/leaders/leagueleaders.jpg, teamleaders.jpg, singleseasonarchive.jpg
//       and careerarchive.jpg  782 x 630: the selectors' band, the 34-row grid
//       under its heading line with the scroll bar's track at its right
//   screens/leaders/weeklyleaders.jpg  782 x 630: the selectors' band and three
//       groups of ten rows under their headings
// The award and history screens:
//   screens/awards/awardwatchlist.jpg  782 x 630: the award list's band and
//       the 34-row candidate grid with the scroll bar's track at its right
//   screens/awards/awardwinners.jpg  782 x 630: the selectors' band, the
//       fifteen places of an all-team in five rows of three under it, and the
//       individual award's panel (picture, identity, statistics grid) below
//   screens/leaders/postseasonarchive.jpg and teamarchive.jpg  782 x 630:
//       the two lists' band and the 34-row history grid beside its bar
#include "Families.h"
#include "Theme.h"

#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kLeadersWidth = 782, kLeadersHeight = 630;

// The screens' selectors stand on the left of the title bar, so the title
// keeps to its right end; the leader screens also have their qualifying switch
// at that end, and their title stands between the two.
const QRectF kLeadersTitlePlace(404, 31, 152, 20);
// The weekly leaders' title, at the bar's right end, in its top 20 pixels.
const QRectF kWeeklyTitlePlace(560, 31, 208, 20);

// The title bar is 20 pixels high; the leader screens' bar (dBar 34.5) holds
// the selectors' band whole (36 to 66), the qualifier's caption and the side
// of the week's leaders (42 to 62) standing on it, and ends above the grid's
// caption (68).
QImage LeadersScreen(const QString& sTitle, void (*draw)(QPainter&), double dPanelHeight = 554,
                     const QRectF& titlePlace = QRectF(), double dBar = 20, int iTitleAlign = Qt::AlignCenter) {
    QImage image = Blank(kLeadersWidth, kLeadersHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    Panel(p, QRectF(2.5, 30.5, 777, dPanelHeight), titlePlace.isEmpty() ? sTitle : QString(), Qt::AlignRight, dBar);
    if (!titlePlace.isEmpty())
        DrawSpacedText(p, titlePlace, sTitle, UiFont(11), kGold, 2.0, iTitleAlign);
    p.fillRect(QRectF(14, 36, 754, 30), QColor(255, 255, 255, 10));
    draw(p);
    return image;
}

// The leader grid: a heading row and 34 rows of 14 pixels, the bar at the right.
void Grid(QPainter& p, int iLeft, int iWidth, int iBarLeft) {
    StripedRows(p, iLeft, 96, 14, 35, iWidth);
    p.fillRect(QRectF(iBarLeft, 110, 14, 476), QColor(255, 255, 255, 20));
}
void Grid(QPainter& p) { Grid(p, 20, 726, 748); }
// The history screens' grid, a little wider.
void WideGrid(QPainter& p) { Grid(p, 12, 734, 752); }

} // namespace

void DrawLeadersPictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\leaders\\";
    constexpr double kSelectorsBar = 34.5;
    out.Write(sFolder + "leagueleaders.jpg",
              LeadersScreen(QStringLiteral("LEAGUE LEADERS"), Grid, 554, kLeadersTitlePlace, kSelectorsBar));
    out.Write(sFolder + "teamleaders.jpg",
              LeadersScreen(QStringLiteral("TEAM LEADERS"), Grid, 554, kLeadersTitlePlace, kSelectorsBar));
    out.Write(sFolder + "singleseasonarchive.jpg",
              LeadersScreen(QStringLiteral("SINGLE SEASON ARCHIVE"), Grid, 554, kLeadersTitlePlace, kSelectorsBar));
    out.Write(sFolder + "careerarchive.jpg",
              LeadersScreen(QStringLiteral("CAREER ARCHIVE"), Grid, 554, kLeadersTitlePlace, kSelectorsBar));
    out.Write(sFolder + "weeklyleaders.jpg", LeadersScreen(QStringLiteral("WEEKLY LEADERS"), [](QPainter& p) {
                  for (int top : {96, 274, 452})
                      StripedRows(p, 20, top, 14, 11, 742);
              }, 580, kWeeklyTitlePlace, kSelectorsBar, Qt::AlignRight | Qt::AlignVCenter)); // the third group's ten rows end at 606
}

void DrawHistoryPictures(PictureWriter& out, const LeagueData&) {
    out.Write("\\graphics\\screens\\awards\\awardwatchlist.jpg",
              LeadersScreen(QStringLiteral("AWARD WATCH LIST"), Grid));
    out.Write("\\graphics\\screens\\awards\\awardwinners.jpg", [] {
        QImage image = Blank(kLeadersWidth, kLeadersHeight, kNight);
        QPainter p(&image);
        Smooth(p);
        Panel(p, QRectF(2.5, 30.5, 777, 180), QStringLiteral("ALL-CONFERENCE AND NATIONAL TEAMS"));
        // Five rows of three places, each a name line and a season line.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                p.fillRect(QRectF(4 + col * 253, 46 + row * 31 + (row == 4 ? 2 : 0), 249, 29),
                           QColor(255, 255, 255, row % 2 ? 10 : 18));
        Panel(p, QRectF(2.5, 440.5, 777, 150), QStringLiteral("INDIVIDUAL AWARD"));
        p.fillRect(QRectF(10, 472, 88, 108), QColor(255, 255, 255, 22));
        StripedRows(p, 108, 546, 16, 2, 620);
        return image;
    }());
    const std::string sFolder = "\\graphics\\screens\\leaders\\";
    out.Write(sFolder + "postseasonarchive.jpg",
              LeadersScreen(QStringLiteral("POSTSEASON ARCHIVE"), WideGrid));
    // The team archives' column headers stand on the title bar, so it carries no title.
    // The high-school archive shares the picture: its column heads (30 to 45)
    // stand on the bar too, which ends above its first row (48); the team
    // archives' selectors reach below it.
    out.Write(sFolder + "teamarchive.jpg", LeadersScreen(QString(), WideGrid, 554, QRectF(), 16));
}

} // namespace gengraphics
