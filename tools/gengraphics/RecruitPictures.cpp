// The recruiting board and the recruit card:
//   graphics/screens/recruitplayers/recruitplayers.jpg  782 x 630: the board's
//       background: the filters (top), the grid (right), the panel (left), the
//       position counts, the four actions and the toggles (bottom)
//   graphics/screens/recruitcard/recruitcard.jpg  782 x 630: the card's background
//   in both folders:
//     recruitlit.jpg, scoutlit.jpg, offerscholarshiplit.jpg, addtowatchlit.jpg
//         448 x 34: the row of four action buttons with one of them lit
//     clearaction.jpg, clearscout.jpg, removeoffer.jpg, removewatch.jpg and
//         the same with "lit"  108 x 34: the undo buttons, each shown in the
//         place of the action it undoes
//   graphics/screens/recruitcard/interest1.jpg .. interest10.jpg  300 x 24:
//       his interest as a bar of ten steps
//   graphics/screens/playercard/black.jpg, potential.jpg  120 x 234: the
//       outline of a recruit listed at no one position
//   graphics/screens/misc/ae.gif, se.gif, mw.gif, gp.gif, we.gif  60 x 44: the
//       region badges of the card's banner
#include "Families.h"
#include "Theme.h"

#include <QPainterPath>
#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kRecruitWidth = 782, kRecruitHeight = 630;
constexpr int kActionW = 108, kActionH = 34, kActionStep = 112;
const char* const kActions[4] = {"RECRUIT", "SCOUT", "OFFER SCHOLARSHIP", "ADD TO WATCH LIST"};

// The four action buttons in a row, the one at iLit (0 none) lit.
QImage ActionRow(int iLit) {
    QImage image = Blank(3 * kActionStep + kActionW, kActionH, kNavy);
    QPainter p(&image);
    for (int k = 0; k < 4; ++k)
        p.drawImage(QPoint(k * kActionStep, 0), Button(kActionW, kActionH, QString::fromLatin1(kActions[k]), k + 1 == iLit));
    return image;
}

QImage BoardBackground() {
    QImage image = Blank(kRecruitWidth, kRecruitHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    // The recruit's panel ends left of the row pointer. The grid's column
    // heads (28 to 43) stand on the bars, which end above the first row (44)
    // so that its letters stand clear of them.
    Panel(p, QRectF(2.5, 26.5, 149, 380), QStringLiteral(""), Qt::AlignCenter, 16);
    Panel(p, QRectF(164.5, 26.5, 614, 380), QStringLiteral(""), Qt::AlignCenter, 16);
    for (int r = 0; r < 24; r += 2) p.fillRect(QRectF(168, 44 + r * 15.2, 590, 15), QColor(255, 255, 255, 12));
    // The position counts and, under them, the budget and open scholarships.
    Panel(p, QRectF(164.5, 408.5, 612, 58), QStringLiteral(""));
    p.drawImage(QPoint(170, 472), ActionRow(0));
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

QImage RecruitCardBackground() {
    QImage image = Blank(kRecruitWidth, kRecruitHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    Panel(p, QRectF(2.5, 110.5, 450, 286), QStringLiteral(""));
    Panel(p, QRectF(456.5, 110.5, 322, 286), QStringLiteral("SCHOOLS"));
    Panel(p, QRectF(2.5, 398.5, 776, 50), QStringLiteral(""));
    p.drawImage(QPoint(6, 480), ActionRow(0));
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

// Interest as ten steps from red to blue, the first `iLevel` filled.
QImage InterestBar(int iLevel) {
    QImage image = Blank(300, 24, kNavy);
    QPainter p(&image);
    Smooth(p);
    for (int i = 0; i < 10; ++i) {
        const QRectF cell(2 + i * 29.6, 4, 26, 16);
        const QColor on = QColor::fromHsv(i * 24, 200, 230);
        p.setPen(QPen(kRim, 1));
        p.setBrush(i < iLevel ? on : kPanel);
        p.drawRoundedRect(cell, 3, 3);
    }
    return image;
}

// A standing player seen from the front, filled with one colour.
QImage Figure(QColor fill) {
    QImage image = Blank(120, 234, kNavy);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(44, 8, 32, 36));
    QPainterPath body;
    body.moveTo(30, 50);
    body.lineTo(90, 50);
    body.lineTo(100, 130);
    body.lineTo(84, 130);
    body.lineTo(80, 226);
    body.lineTo(64, 226);
    body.lineTo(60, 150);
    body.lineTo(56, 226);
    body.lineTo(40, 226);
    body.lineTo(36, 130);
    body.lineTo(20, 130);
    body.closeSubpath();
    p.drawPath(body);
    return image;
}

QImage RegionBadge(const QString& sText, QColor fill) {
    QImage image = Blank(60, 44, QColor(0, 0, 0, 0));
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(kText, 2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(2, 2, 56, 40), 8, 8);
    p.setFont(UiFont(16));
    p.drawText(QRectF(2, 2, 56, 40), Qt::AlignCenter, sText);
    return image;
}

void WriteActions(PictureWriter& out, const std::string& sFolder) {
    const char* const kLit[4] = {"recruitlit.jpg", "scoutlit.jpg", "offerscholarshiplit.jpg", "addtowatchlit.jpg"};
    for (int k = 0; k < 4; ++k) out.Write(sFolder + kLit[k], ActionRow(k + 1));
    const char* const kUndo[4][2] = {{"clearaction", "CLEAR ACTIONS"},
                                     {"clearscout", "CLEAR SCOUTING"},
                                     {"removeoffer", "REMOVE OFFER"},
                                     {"removewatch", "REMOVE WATCH"}};
    for (const auto& undo : kUndo)
        for (const bool bLit : {false, true})
            out.Write(sFolder + undo[0] + (bLit ? "lit.jpg" : ".jpg"),
                      Button(kActionW, kActionH, QString::fromLatin1(undo[1]), bLit));
}

} // namespace

void DrawRecruitPictures(PictureWriter& out, const LeagueData&) {
    const std::string sBoard = "\\graphics\\screens\\recruitplayers\\";
    out.Write(sBoard + "recruitplayers.jpg", BoardBackground());
    WriteActions(out, sBoard);

    const std::string sCard = "\\graphics\\screens\\recruitcard\\";
    out.Write(sCard + "recruitcard.jpg", RecruitCardBackground());
    WriteActions(out, sCard);
    for (int i = 1; i <= 10; ++i) out.Write(sCard + "interest" + std::to_string(i) + ".jpg", InterestBar(i));

    const std::string sPlayerCard = "\\graphics\\screens\\playercard\\";
    out.Write(sPlayerCard + "black.jpg", Figure(kOutlineDark));
    out.Write(sPlayerCard + "potential.jpg", Figure(kMuted));

    const struct {
        const char* sFile;
        const char* sText;
        QColor fill;
    } kBadges[] = {{"ae.gif", "AE", QColor(135, 18, 24)},
                   {"se.gif", "SE", QColor(189, 110, 71)},
                   {"mw.gif", "MW", QColor(156, 147, 90)},
                   {"gp.gif", "GP", QColor(70, 103, 120)},
                   {"we.gif", "W", QColor(120, 156, 170)}};
    for (const auto& b : kBadges)
        out.Write(std::string("\\graphics\\screens\\misc\\") + b.sFile, RegionBadge(QString::fromLatin1(b.sText), b.fill));
}

} // namespace gengraphics
