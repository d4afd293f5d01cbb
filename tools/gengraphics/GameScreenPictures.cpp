// The game screen and the matchup preview:
//   graphics/screens/ingame/ingame.jpg  1014 x 758: the game screen's background,
//       the panels of the scoreboard, the field, the commentary, the play
//       calling and both sides' statistics
//   graphics/screens/ingame/ start, resume, pause, exitgame, callplay, suggest,
//       timeout, gamelog, pbpreport, setlineup (.jpg and lit.jpg): the buttons
//       unlit and lit at each button's size, laid over the button on the
//       screen (the background carries the unlit buttons but START's);
//       minclos, minlit, closelit (.jpg)  40 x 20: the window's minimise and
//       close pair, none, the one or the other lit
//   graphics/screens/ingame/ ball-pointer-left/right.gif  18 x 20,
//       direction-pointer-left/right.gif  26 x 20, flag.gif, injury.gif  20 x 20
//   graphics/fields/ fieldnormal, fieldartificial, fieldsnowy, fieldmuddy (.jpg)
//       480 x 127; graphics/endzones/ defaultleft.jpg, defaultright.jpg  40 x 127;
//       graphics/fieldlogo/defaultlogo.gif  60 x 53
//   graphics/screens/matchup/matchup.jpg  782 x 630: the preview's background
//   graphics/screens/matchup/advantage-indicator-(1..5)(l|r).gif, -none.gif
//       121 x 14: the advantage markers, the bar leaning to the favoured side
#include "Families.h"
#include "Theme.h"

#include <QPainterPath>
#include <QPen>

#include <cstdlib>
#include <utility>

namespace gengraphics {

using namespace theme;

namespace {

// The game screen's buttons and where they stand, in pixels; each has its
// picture unlit and lit at its own size.
struct GameButton {
    const char* sFile;
    const char* sCaption;
    int x, y, w, h;
    bool bOnBackground; // drawn unlit on the background; the others' pictures always show
};
constexpr GameButton kGameButtons[] = {
    {"exitgame", "EXIT GAME", 18, 10, 100, 26, true},    {"start", "START", 122, 10, 100, 26, false},
    {"resume", "RESUME", 122, 10, 100, 26, false},       {"pause", "PAUSE", 122, 10, 100, 26, false},
    {"callplay", "CALL PLAY", 260, 700, 153, 30, true},  {"suggest", "SUGGEST", 423, 700, 153, 30, true},
    {"timeout", "TIMEOUT", 586, 700, 153, 30, true},     {"gamelog", "GAME LOG", 16, 700, 106, 22, true},
    {"pbpreport", "PBP REPORT", 126, 700, 113, 22, true}, {"setlineup", "SET LINEUP", 16, 373, 106, 22, true},
};

QImage GameBackground() {
    QImage image = Blank(1014, 758, kNight);
    QPainter p(&image);
    Smooth(p);
    // The scoreboard and banners: the names, scores and clock stand on its
    // top row, so its bar is slim and ends above their letters.
    Panel(p, QRectF(258.5, 4.5, 486, 160), QString(), Qt::AlignCenter, 8);
    // The sides' panels carry no title: their statistics tabs stand on the title bars.
    // The home side's reach right past its "CPU sub" caption. Each ends above
    // the panel under it (the play lists, the team statistics), clear of it.
    Panel(p, QRectF(4.5, 90.5, 240, 340), QString());
    Panel(p, QRectF(816.5, 90.5, 196, 340), QString());
    Panel(p, QRectF(258.5, 296.5, 486, 170), QStringLiteral("")); // commentary
    Panel(p, QRectF(4.5, 436.5, 250, 290), QStringLiteral(""));   // play lists
    Panel(p, QRectF(258.5, 468.5, 486, 220), QStringLiteral(""));  // diagrams
    Panel(p, QRectF(816.5, 432.5, 196, 320), QStringLiteral(""));  // team statistics and drive
    for (const GameButton& b : kGameButtons)
        if (b.bOnBackground)
            p.drawImage(QPoint(b.x, b.y), Button(b.w, b.h, QString::fromLatin1(b.sCaption), false, kNight));
    // The home side's lineup button, the same picture at the right.
    p.drawImage(QPoint(826, 373), Button(106, 22, QStringLiteral("SET LINEUP"), false, kNight));
    return image;
}

// The window's minimise and close pair, drawn like the title bar's: none lit
// (0), minimise lit (1) or close lit (2).
QImage GameWindowButtons(int iLit) {
    QImage image = Blank(40, 20, kNight);
    QPainter p(&image);
    Smooth(p);
    SmallButton(p, QRectF(1.5, 1.5, 17, 17), Glyph::Minimise, iLit == 1);
    SmallButton(p, QRectF(21.5, 1.5, 17, 17), Glyph::Close, iLit == 2);
    return image;
}

QImage GameScreenPointer(int w, int h, bool bRight, QColor colour) {
    QImage image = Blank(w, h, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    QPainterPath path;
    if (bRight) {
        path.moveTo(w - 1, h / 2.0);
        path.lineTo(1, 1);
        path.lineTo(1, h - 1);
    } else {
        path.moveTo(1, h / 2.0);
        path.lineTo(w - 1, 1);
        path.lineTo(w - 1, h - 1);
    }
    path.closeSubpath();
    p.fillPath(path, colour);
    return image;
}

QImage GameScreenField(QColor grass, QColor lines) {
    QImage image = Blank(480, 127, grass);
    QPainter p(&image);
    p.setPen(QPen(lines, 1));
    // A line every five yards between the goal lines at 40 and 440.
    for (int y = 0; y <= 100; y += 5)
        p.drawLine(QPointF(40 + y * 4, 0), QPointF(40 + y * 4, 127));
    return image;
}

QImage EndZone(bool bLeft) {
    QImage image = Blank(40, 127, QColor(20, 60, 130));
    QPainter p(&image);
    p.setFont(UiFont(11));
    p.setPen(kText);
    p.translate(20, 63);
    p.rotate(bLeft ? -90 : 90);
    p.drawText(QRectF(-60, -8, 120, 16), Qt::AlignCenter, QStringLiteral("SIDELINE"));
    return image;
}

QImage GameScreenMarker(int iLevel) {
    QImage image = Blank(121, 14, kNavy);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(kRim, 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 120, 13), 3, 3);
    p.fillRect(QRectF(60, 2, 1, 10), kMuted);
    const double dWidth = std::abs(iLevel) * 11.5;
    if (iLevel > 0)
        p.fillRect(QRectF(60 - dWidth, 3, dWidth, 8), kGold);
    else if (iLevel < 0)
        p.fillRect(QRectF(61, 3, dWidth, 8), kGold);
    return image;
}

} // namespace

void DrawGameScreenPictures(PictureWriter& out, const LeagueData&) {
    const std::string sIngame = "\\graphics\\screens\\ingame\\";
    out.Write(sIngame + "ingame.jpg", GameBackground());
    for (const GameButton& b : kGameButtons)
        for (const bool bLit : {false, true})
            out.Write(sIngame + b.sFile + (bLit ? "lit.jpg" : ".jpg"),
                      Button(b.w, b.h, QString::fromLatin1(b.sCaption), bLit, kNight));
    out.Write(sIngame + "minclos.jpg", GameWindowButtons(0));
    out.Write(sIngame + "minlit.jpg", GameWindowButtons(1));
    out.Write(sIngame + "closelit.jpg", GameWindowButtons(2));
    out.Write(sIngame + "ball-pointer-left.gif", GameScreenPointer(18, 20, false, kLeather), kNight);
    out.Write(sIngame + "ball-pointer-right.gif", GameScreenPointer(18, 20, true, kLeather), kNight);
    out.Write(sIngame + "direction-pointer-left.gif", GameScreenPointer(26, 20, false, kGold), kNight);
    out.Write(sIngame + "direction-pointer-right.gif", GameScreenPointer(26, 20, true, kGold), kNight);
    {
        QImage flag = Blank(20, 20, Qt::transparent);
        QPainter p(&flag);
        p.fillRect(QRectF(3, 2, 14, 10), QColor(250, 220, 0));
        p.fillRect(QRectF(3, 2, 2, 17), kText);
        out.Write(sIngame + "flag.gif", flag, kNight);
        QImage cross = Blank(20, 20, Qt::transparent);
        QPainter c(&cross);
        c.fillRect(QRectF(7, 2, 6, 16), kAlert);
        c.fillRect(QRectF(2, 7, 16, 6), kAlert);
        out.Write(sIngame + "injury.gif", cross, kNight);
    }
    out.Write("\\graphics\\Fields\\fieldnormal.jpg", GameScreenField(QColor(46, 125, 50), QColor(230, 240, 230)));
    out.Write("\\graphics\\Fields\\fieldartificial.jpg", GameScreenField(QColor(30, 140, 70), QColor(250, 250, 250)));
    out.Write("\\graphics\\Fields\\fieldsnowy.jpg", GameScreenField(QColor(215, 225, 230), QColor(120, 140, 150)));
    out.Write("\\graphics\\Fields\\fieldmuddy.jpg", GameScreenField(QColor(95, 90, 50), QColor(200, 200, 180)));
    out.Write("\\graphics\\Endzones\\defaultleft.jpg", EndZone(true));
    out.Write("\\graphics\\Endzones\\defaultright.jpg", EndZone(false));
    {
        QImage logo = Blank(60, 53, Qt::transparent);
        QPainter p(&logo);
        Smooth(p);
        DrawFootball(p, QRectF(5, 12, 50, 29));
        out.Write("\\graphics\\Fieldlogo\\defaultlogo.gif", logo, QColor(46, 125, 50));
    }

    const std::string sMatchup = "\\graphics\\screens\\matchup\\";
    {
        QImage back = Blank(782, 630, kNight);
        QPainter p(&back);
        Smooth(p);
        // The sides' panels and the centre column's between them: the home
        // side's header and captions start at 455, five pixels after the
        // centre column's markers end, so the centre panel's rim stands
        // between the two and the home panel's rim before them, clear of the
        // captions' first letters. The centre column's first heading stands
        // under the top of its panel, so its bar is slim and ends above the
        // heading's letters.
        Panel(p, QRectF(4.5, 20.5, 318, 390), QStringLiteral(""));
        Panel(p, QRectF(453.5, 20.5, 324, 390), QStringLiteral(""));
        Panel(p, QRectF(326.5, 20.5, 125, 390), QStringLiteral(""), Qt::AlignCenter, 8);
        Panel(p, QRectF(4.5, 414.5, 773, 105), QStringLiteral(""));
        Panel(p, QRectF(4.5, 522.5, 773, 104), QStringLiteral(""));
        out.Write(sMatchup + "matchup.jpg", back);
    }
    out.Write(sMatchup + "advantage-indicator-none.gif", GameScreenMarker(0), kNavy);
    for (int i = 1; i <= 5; ++i) {
        out.Write(sMatchup + "advantage-indicator-" + std::to_string(i) + "l.gif", GameScreenMarker(i), kNavy);
        out.Write(sMatchup + "advantage-indicator-" + std::to_string(i) + "r.gif", GameScreenMarker(-i), kNavy);
    }
}

} // namespace gengraphics
