// The standings, polls and computer rankings screens:
//   screens/standings/standings.jpg  782 x 630: one table of 26 rows with its
//       heading band, the bottom close button unlit at (650, 592)
//   screens/standings/standingsdiv.jpg  782 x 630: two division tables of 13
//       and 12 rows, each under its own heading band
//   screens/polls/top25.jpg  782 x 630: the top 25 table of 26 rows of 17 from 52
//       and the two lists below it
//   screens/polls/polls.jpg  782 x 630: the 34-row table of the computer
//       rankings with the group band over its columns and the scroll bar's track
#include "Families.h"
#include "Theme.h"

#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kRankingWidth = 782, kRankingHeight = 630;

QImage RankingScreen(const QString& sTitle, void (*draw)(QPainter&), double dBar = 20) {
    QImage image = Blank(kRankingWidth, kRankingHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    Panel(p, QRectF(2.5, 30.5, 777, 554), sTitle, Qt::AlignCenter, dBar);
    draw(p);
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

} // namespace

void DrawRankingPictures(PictureWriter& out, const LeagueData&) {
    const std::string sStandings = "\\graphics\\screens\\standings\\";
    // The screen's own title stands above the panel and its column groups'
    // captions on the title bar, so the bar carries no title; it reaches
    // below the captions (40 to 58), whose letters it would otherwise end
    // across, and stops short of the heading row at 64.
    constexpr double kStandingsBar = 28;
    out.Write(sStandings + "standings.jpg",
              RankingScreen(QString(), [](QPainter& p) { StripedRows(p, 6, 64, 19, 27, 766); }, kStandingsBar));
    out.Write(sStandings + "standingsdiv.jpg", RankingScreen(QString(), [](QPainter& p) {
                  StripedRows(p, 6, 64, 19, 14, 766);
                  StripedRows(p, 6, 64 + 14 * 19, 19, 13, 766);
              }, kStandingsBar));
    const std::string sPolls = "\\graphics\\screens\\polls\\";
    out.Write(sPolls + "top25.jpg", RankingScreen(QStringLiteral("TOP 25"), [](QPainter& p) {
                  // The rows start clear of the title bar; the lists below
                  // them run down to the panel's rim.
                  StripedRows(p, 6, 52, 17, 26, 766);
                  p.fillRect(QRectF(6, 496, 766, 86), QColor(255, 255, 255, 8));
              }));
    // The poll captions stand on the title bar, so it carries no title.
    out.Write(sPolls + "polls.jpg", RankingScreen(QString(), [](QPainter& p) {
                  StripedRows(p, 6, 52, 15, 35, 754);
                  p.fillRect(QRectF(kRankingWidth - 18, 67, 14, 510), QColor(255, 255, 255, 20));
              }));
}

} // namespace gengraphics
