// The recruit list screens:
//   graphics/screens/seasonrecruit/seasonrecruit.jpg and offseasonrecruit.jpg
//       782 x 630: the recruit view's and watch list's background, the
//       filters' band and 34 rows under their heading line, in the season's
//       blue or the offseason's deeper tone
//   graphics/screens/recruitvisit/recruitvisit.jpg  782 x 630: the visits
//       screen, 30 rows and the band of the visit button and the count
//   graphics/screens/recruitvisit/acceptvisit.jpg, acceptvisitlit.jpg,
//       clearvisit.jpg, clearvisitlit.jpg  180 x 34: the visit button in its
//       two modes, unlit and lit
//   graphics/screens/leaders/teamarchive.jpg  782 x 630: the rankings archive,
//       the heading line and 34 rows
#include "Families.h"
#include "Theme.h"

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kRecruitListWidth = 782, kRecruitListHeight = 630;
// The grid's rows: the first at 48 pixels, one every 15.07 down to row 34.
constexpr double kFirstRow = 48, kRowPitch = 15.07;

QImage RecruitListScreen(const QString& sTitle, int iRows, QColor tint) {
    QImage image = Blank(kRecruitListWidth, kRecruitListHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    p.fillRect(QRectF(0, 0, kRecruitListWidth, 26), tint);
    Panel(p, QRectF(2.5, 26.5, 777, iRows * kRowPitch + 30), sTitle);
    StripedRows(p, 6, kFirstRow, kRowPitch, iRows, 750);
    p.fillRect(QRectF(766, kFirstRow, 14, iRows * kRowPitch), QColor(255, 255, 255, 20));
    return image;
}

} // namespace

void DrawRecruitListPictures(PictureWriter& out, const LeagueData&) {
    const std::string sRecruit = "\\graphics\\screens\\seasonrecruit\\";
    out.Write(sRecruit + "seasonrecruit.jpg", RecruitListScreen(QString(), 34, kPanel));
    out.Write(sRecruit + "offseasonrecruit.jpg", RecruitListScreen(QString(), 34, kPanelLight));

    const std::string sVisit = "\\graphics\\screens\\recruitvisit\\";
    QImage visits = RecruitListScreen(QString(), 30, kPanel);
    {
        QPainter p(&visits);
        Smooth(p);
        // No bar: the visits left (552 to 561) stand beside the button on
        // the panel's ground.
        Panel(p, QRectF(12.5, 532.5, 400, 50), QString(), Qt::AlignCenter, 0);
        p.drawImage(QPoint(20, 540), Button(180, 34, QStringLiteral("ACCEPT VISIT"), false));
        DrawSpacedText(p, QRectF(214, 546, 110, 22), QStringLiteral("VISITS LEFT"), UiFont(11), kMuted, 1.0,
                       Qt::AlignLeft | Qt::AlignVCenter);
    }
    out.Write(sVisit + "recruitvisit.jpg", visits);
    out.Write(sVisit + "acceptvisit.jpg", Button(180, 34, QStringLiteral("ACCEPT VISIT"), false));
    out.Write(sVisit + "acceptvisitlit.jpg", Button(180, 34, QStringLiteral("ACCEPT VISIT"), true));
    out.Write(sVisit + "clearvisit.jpg", Button(180, 34, QStringLiteral("CLEAR VISIT"), false));
    out.Write(sVisit + "clearvisitlit.jpg", Button(180, 34, QStringLiteral("CLEAR VISIT"), true));

    out.Write("\\graphics\\screens\\leaders\\teamarchive.jpg", RecruitListScreen(QString(), 34, kPanel));
}

} // namespace gengraphics
