// The bidding screen (graphics/screens/schedule/):
//   schedule.jpg  782 x 630: the screen's background: the team header band, the
//       week column (left), the list of teams to ask (middle), the opponent
//       panel (right), the four request buttons unlit at (560, 520) and the
//       bottom close button unlit at (650, 592)
//   reqhomelit.jpg, reqawaylit.jpg, clearlit.jpg, reqbothlit.jpg  210 x 64: the
//       button block with one button lit, laid over the background's block
#include "Families.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kScheduleWidth = 782, kScheduleHeight = 630;
constexpr int kScheduleButtonsLeft = 560, kScheduleButtonsTop = 520, kScheduleButtonW = 105, kScheduleButtonH = 32;

const char* const kScheduleCaptions[4] = {"ASK HOME", "ASK AWAY", "CLEAR", "ASK SERIES"};

// The block of four request buttons, two by two, with button iLit (1 to 4) lit.
QImage ScheduleButtonBlock(int iLit) {
    QImage image = Blank(2 * kScheduleButtonW, 2 * kScheduleButtonH, kNavy);
    QPainter p(&image);
    for (int i = 0; i < 4; ++i) {
        const QImage button = Button(kScheduleButtonW, kScheduleButtonH, QString::fromLatin1(kScheduleCaptions[i]), i + 1 == iLit, kNavy);
        p.drawImage(QPoint((i % 2) * kScheduleButtonW, (i / 2) * kScheduleButtonH), button);
    }
    return image;
}

QImage ScheduleBackground() {
    QImage image = Blank(kScheduleWidth, kScheduleHeight, kNight);
    QPainter p(&image);
    Smooth(p);

    // The team header band across the top.
    QLinearGradient band(0, 0, 0, 88);
    band.setColorAt(0.0, kPanelLight);
    band.setColorAt(1.0, kNight);
    p.fillRect(QRectF(0, 0, kScheduleWidth, 88), band);
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(0, 88.5), QPointF(kScheduleWidth, 88.5));

    Panel(p, QRectF(6.5, 94.5, 258, 494), QStringLiteral("YOUR SCHEDULE"));
    Panel(p, QRectF(272.5, 94.5, 282, 494), QStringLiteral("TEAMS TO ASK"));
    Panel(p, QRectF(562.5, 94.5, 212, 416), QStringLiteral("OPPONENT"));

    // Faint stripes behind every second row of the week column and the list.
    for (int w = 0; w < 15; w += 2) p.fillRect(QRectF(10, 120 + w * 24, 250, 24), QColor(255, 255, 255, 12));
    for (int r = 0; r < 21; r += 2) p.fillRect(QRectF(276, 140 + r * 21, 252, 21), QColor(255, 255, 255, 12));

    p.drawImage(QPoint(kScheduleButtonsLeft, kScheduleButtonsTop), ScheduleButtonBlock(0));
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

} // namespace

void DrawSchedulePictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\schedule\\";
    out.Write(sFolder + "schedule.jpg", ScheduleBackground());
    const char* const kLit[4] = {"reqhomelit.jpg", "reqawaylit.jpg", "clearlit.jpg", "reqbothlit.jpg"};
    for (int i = 0; i < 4; ++i) out.Write(sFolder + kLit[i], ScheduleButtonBlock(i + 1));
}

} // namespace gengraphics
