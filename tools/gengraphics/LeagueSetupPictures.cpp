// The screens that set a league up: the create-league screen, the
// commissioner screen and the toggles both use.
//   graphics/screens/createleague/
//     createleague.jpg  782 x 722: the background: the league panel (left),
//         the conferences-and-teams panel (right), the buttons unlit: Create
//         and Cancel at (500, 666), the conference save at (680, 88), Randomize
//         and Save at (398, 514)
//     createleaguelit.jpg, cancellit.jpg  264 x 40: the Create-Cancel block
//         with one button lit
//     savebotlit.jpg  84 x 24: the conference save lit
//     randomizelit.jpg, savetoplit.jpg  220 x 28: the team buttons with one lit
//   graphics/screens/multiplayer/
//     commish.jpg  782 x 630: the background: the league bar, the 21 team
//         rows, the buttons unlit: Save and Import files at (560, 10), the
//         conference save at (540, 592), Close at (660, 592)
//     savetoplit.jpg, importfileslit.jpg  212 x 30: the top block with one lit
//     savebottomlit.jpg  110 x 30: the conference save lit
//   graphics/screens/misc/toggle-button.gif, toggle-button-lit.gif  16 x 16
#include "Families.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>

#include <vector>

namespace gengraphics {

using namespace theme;

namespace {

// A thin gold rule with a caption, heading a group of rows.
void Heading(QPainter& p, double x, double y, double w, const QString& sCaption) {
    p.setPen(QPen(kGold.darker(130), 1.0));
    p.drawLine(QPointF(x, y + 18.5), QPointF(x + w, y + 18.5));
    DrawSpacedText(p, QRectF(x, y, w, 18), sCaption, UiFont(10), kGold, 1.5, Qt::AlignLeft | Qt::AlignVCenter);
}

// Buttons side by side, one of them (1-based) lit, 0 none.
QImage LeagueSetupButtonRow(int w, int h, const std::vector<QString>& captions, int iLit, QColor back) {
    QImage image = Blank(w * static_cast<int>(captions.size()), h, back);
    QPainter p(&image);
    for (std::size_t i = 0; i < captions.size(); ++i)
        p.drawImage(QPoint(static_cast<int>(i) * w, 0), Button(w, h, captions[i], static_cast<int>(i) + 1 == iLit, back));
    return image;
}

QImage CreateButtons(int iLit) { return LeagueSetupButtonRow(132, 40, {"CREATE", "CANCEL"}, iLit, kNight); }
QImage TeamButtons(int iLit) { return LeagueSetupButtonRow(110, 28, {"RANDOMIZE", "SAVE TEAMS"}, iLit, kNavy); }
QImage TopButtons(int iLit) { return LeagueSetupButtonRow(106, 30, {"SAVE", "IMPORT FILES"}, iLit, kNight); }

QImage CreateLeagueBackground() {
    QImage image = Blank(782, 722, kNight);
    QPainter p(&image);
    Smooth(p);
    Panel(p, QRectF(8.5, 8.5, 370, 700), QStringLiteral("NEW LEAGUE"));
    Heading(p, 20, 324, 346, QStringLiteral("LEAGUE OPTIONS"));
    Heading(p, 20, 446, 346, QStringLiteral("THE COMPUTER RUNS MY TEAM'S"));
    Panel(p, QRectF(386.5, 8.5, 388, 566), QStringLiteral("CONFERENCES AND TEAMS"));
    for (int r = 0; r < 14; r += 2)
        p.fillRect(QRectF(392, 166 + r * 24, 376, 24), QColor(255, 255, 255, 12));
    p.drawImage(QPoint(680, 88), Button(84, 24, QStringLiteral("SAVE"), false));
    p.drawImage(QPoint(398, 514), TeamButtons(0));
    p.drawImage(QPoint(500, 666), CreateButtons(0));
    return image;
}

QImage CommishBackground() {
    QImage image = Blank(782, 630, kNight);
    QPainter p(&image);
    Smooth(p);
    QLinearGradient band(0, 0, 0, 70);
    band.setColorAt(0.0, kPanelLight);
    band.setColorAt(1.0, kNight);
    p.fillRect(QRectF(0, 0, 782, 70), band);
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(0, 70.5), QPointF(782, 70.5));
    // The column captions (84 to 116) stand on the bar under the title, which
    // keeps the bar's top 20 pixels; the bar ends above the first row (118).
    Panel(p, QRectF(6.5, 74.5, 769, 510), QString(), Qt::AlignCenter, 41.5);
    DrawSpacedText(p, QRectF(7.5, 75.5, 767, 20), QStringLiteral("TEAMS OF THE CONFERENCE"), UiFont(11), kGold, 2.0);
    for (int r = 0; r < 21; r += 2)
        p.fillRect(QRectF(10, 118 + r * 22, 762, 22), QColor(255, 255, 255, 12));
    p.drawImage(QPoint(560, 10), TopButtons(0));
    p.drawImage(QPoint(540, 592), Button(110, 30, QStringLiteral("SAVE ROWS"), false, kNight));
    p.drawImage(QPoint(660, 592), Button(110, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

// A round switch: dark when off, a gold light when on.
QImage Toggle(bool bLit) {
    QImage image = Blank(16, 16, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(kRim, 1.2));
    p.setBrush(kNavy);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    if (bLit) {
        QRadialGradient light(QPointF(7, 7), 6);
        light.setColorAt(0.0, kGoldLight);
        light.setColorAt(1.0, kGold.darker(120));
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    }
    return image;
}

} // namespace

void DrawLeagueSetupPictures(PictureWriter& out, const LeagueData&) {
    const std::string sCreate = "\\graphics\\screens\\createleague\\";
    out.Write(sCreate + "createleague.jpg", CreateLeagueBackground());
    out.Write(sCreate + "createleaguelit.jpg", CreateButtons(1));
    out.Write(sCreate + "cancellit.jpg", CreateButtons(2));
    out.Write(sCreate + "savebotlit.jpg", Button(84, 24, QStringLiteral("SAVE"), true));
    out.Write(sCreate + "randomizelit.jpg", TeamButtons(1));
    out.Write(sCreate + "savetoplit.jpg", TeamButtons(2));

    const std::string sCommish = "\\graphics\\screens\\multiplayer\\";
    out.Write(sCommish + "commish.jpg", CommishBackground());
    out.Write(sCommish + "savetoplit.jpg", TopButtons(1));
    out.Write(sCommish + "importfileslit.jpg", TopButtons(2));
    out.Write(sCommish + "savebottomlit.jpg", Button(110, 30, QStringLiteral("SAVE ROWS"), true, kNight));

    const std::string sMisc = "\\graphics\\screens\\misc\\";
    out.Write(sMisc + "toggle-button.gif", Toggle(false), kNavy);
    out.Write(sMisc + "toggle-button-lit.gif", Toggle(true), kNavy);
}

} // namespace gengraphics
