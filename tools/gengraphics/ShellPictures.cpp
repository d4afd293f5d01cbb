// The game shell's pictures.
// graphics/screens/status/ (the stage task screen):
//   status.jpg  782 x 630: the background: the timeline panel on the left, the
//       checklist panel on the right, the bottom close button unlit at (650, 592)
//   advanceweek.jpg, advanceweeklit.jpg, advancestage.jpg, advancestagelit.jpg
//       200 x 40: the Advance button for a week and for a stage, unlit and lit
//   indicatorcamp.jpg, indicatorseason.jpg, indicatorpostseason.jpg,
//   indicatorjoboffers.jpg, indicatorhirefire.jpg, indicatortransfers.jpg,
//   indicatorrecruiting.jpg  200 x 64: the stage badge
//   checkbox-checked.gif, checkbox-unchecked.gif  18 x 18
//   marker.gif  16 x 16: the current step of the timeline
// graphics/screens/intro/ (the title screen):
//   introscreen.jpg  1024 x 768, with the six menu buttons unlit at (392, 300),
//       52 pixels apart; buttons1lit.jpg to buttons6lit.jpg  240 x 304: the menu
//       with one button lit
// graphics/skins/default/ (the shell's frame):
//   titlebar.jpg  782 x 36, buttonhelplit.jpg  24 x 24
//   controlpanel.jpg  233 x 760: the New, Load and Save buttons, the item area,
//       the laces, the View stage, Game options and Print report buttons
//   lacescamp.jpg ... lacesonline.jpg  111 x 255: the laces with one tab lit
//   statuscamp.jpg ... statusrecruiting.jpg  134 x 108: the stage's status picture
//   buttonnewlit.jpg, buttonloadlit.jpg, buttonsavelit.jpg  178 x 77 and
//   buttonviewstagelit.jpg, buttongameoptionslit.jpg, buttonprintreportlit.jpg
//       178 x 72: the button groups with one button lit
// graphics/screens/misc/progressbox.jpg  260 x 130: the progress windows
// graphics/icons/icoapp.png  64 x 64: the program's icon
#include "Families.h"
#include "Theme.h"

#include <QPainterPath>
#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

// Paints the shell's pictures in memory and hands each finished QImage to the PictureWriter under
// its game path. DrawShellPictures at the end is the entry point, and the functions before it each
// build one picture and keep no state between calls. Blocks with a lit form are painted by one
// function for both uses: the background embeds the block with nothing lit, and the lit files come
// from the same call with an index. A lit block therefore lines up with its background only while
// both calls pass the same sizes and steps.
constexpr int kShellWidth = 782, kShellHeight = 630;

// The painter is declared after the image it paints on, so it is destroyed first; Qt requires a
// paint device to outlive its painter. The other drawing functions keep the same order.
QImage StatusBackground() {
    QImage image = Blank(kShellWidth, kShellHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    Panel(p, QRectF(12.5, 84.5, 346, 450), QStringLiteral("THE YEAR"));
    Panel(p, QRectF(364.5, 84.5, 408, 450), QStringLiteral("THIS WEEK"));
    // A one-pixel pen centred on y = 80.5 covers exactly the pixel row 80. On a whole number it
    // would straddle two rows and come out blurred when smoothed.
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(20, 80.5), QPointF(762, 80.5));
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

// The ball ends at x = 54 and the caption's box runs from 58 to 196, so a caption has 138 pixels
// before it reaches the rim. TRAINING CAMP is the longest one passed in.
QImage Indicator(const QString& sCaption) {
    QImage image = Blank(200, 64, kNight);
    QPainter p(&image);
    Smooth(p);
    // The pen lies half inside and half outside the outline: 2 wide on an edge at 2, it covers 1
    // to 3 and is not cut off by the picture's border.
    p.setPen(QPen(kGold, 2.0));
    p.setBrush(kPanel);
    p.drawRoundedRect(QRectF(2, 2, 196, 60), 10, 10);
    DrawFootball(p, QRectF(10, 16, 44, 32));
    DrawSpacedText(p, QRectF(58, 0, 138, 64), sCaption, UiFont(15), kGoldLight, 1.0);
    return image;
}

// Both states share the box, so swapping one picture for the other changes nothing but the tick.
QImage Checkbox(bool bChecked) {
    QImage image = Blank(18, 18, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(kRim, 1.5));
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(1, 1, 16, 16), 3, 3);
    if (bChecked) {
        QPainterPath tick;
        tick.moveTo(4, 9);
        tick.lineTo(8, 13);
        tick.lineTo(14, 4);
        p.setPen(QPen(kGold, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // drawPath also fills an open path, as if its ends were joined. Without this the navy
        // brush still set from the box would fill the tick's angle.
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    return image;
}

// An arrowhead pointing right, its tip at (14, 8) on the middle line of the 16-pixel picture. The
// ground stays transparent around it.
QImage ShellMarker() {
    QImage image = Blank(16, 16, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    QPainterPath arrow;
    arrow.moveTo(2, 2);
    arrow.lineTo(14, 8);
    arrow.lineTo(2, 14);
    arrow.closeSubpath();
    p.fillPath(arrow, kGold);
    return image;
}

// The empty first entry makes the captions count from 1, so that 0 can mean "none lit" in
// TitleMenu and the index equals the number in buttons1lit.jpg to buttons6lit.jpg.
constexpr const char* kTitleButtons[] = {"", "NEW LEAGUE", "LOAD LEAGUE", "DELETE SAVE", "HOME PAGE", "MANUAL", "EXIT"};

// iLit runs from 1 to 6, and 0 lights nothing. Buttons 44 high at a step of 52 leave gaps of 8,
// and the sixth starts at 5 * 52 = 260 and ends at 304, exactly the picture's height. Another
// button or a larger step needs a taller picture.
QImage TitleMenu(int iLit) {
    QImage image = Blank(240, 304, kNight);
    QPainter p(&image);
    for (int i = 1; i <= 6; ++i)
        p.drawImage(QPoint(0, (i - 1) * 52), Button(240, 44, QString::fromLatin1(kTitleButtons[i]), i == iLit, kNight));
    return image;
}

// Everything is centred on x = 512: the menu's left edge is (1024 - 240) / 2 = 392, and the ball
// spans 412 to 612.
QImage IntroScreen() {
    QImage image = Blank(1024, 768, kNight);
    QPainter p(&image);
    Smooth(p);
    DrawFootball(p, QRectF(412, 80, 200, 130), -25.0);
    DrawSpacedText(p, QRectF(0, 220, 1024, 60), QStringLiteral("SIDELINE"), UiFont(52), kGold, 8.0);
    DrawSpacedText(p, QRectF(0, 270, 1024, 24), QStringLiteral("COLLEGE FOOTBALL PROGRAM MANAGEMENT"), UiFont(14), kMuted,
                   3.0);
    // The menu brings its own ground and covers what lies beneath it, so the lines above must end
    // before y = 300; the lower one's box ends at 294.
    p.drawImage(QPoint(392, 300), TitleMenu(0));
    return image;
}

// The help box must match HelpLit: with its one-pixel rim it fills x 690 to 714 and y 6 to 30, the
// same 24 x 24 that the lit picture has.
QImage TitleBar() {
    QImage image = Blank(782, 36, kNight);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(0, 35.5), QPointF(782, 35.5));
    p.setPen(QPen(kRim, 1.0));
    p.setBrush(kPanel);
    p.drawRoundedRect(QRectF(690.5, 6.5, 23, 23), 4, 4);
    DrawSpacedText(p, QRectF(690, 6, 24, 24), QStringLiteral("?"), UiFont(14), kText, 0.0);
    // No pen or brush is set again after the question mark, so these two boxes get the help box's
    // rim and fill only if DrawSpacedText leaves the painter's state as it found it.
    p.drawRoundedRect(QRectF(723.5, 7.5, 21, 21), 4, 4);
    p.drawRoundedRect(QRectF(751.5, 7.5, 21, 21), 4, 4);
    p.setPen(QPen(kText, 2.0, Qt::SolidLine, Qt::RoundCap));
    // The dash and the cross are centred in their boxes: the dash runs from 729 to 739 around 734,
    // the middle of 723.5 to 744.5, and the cross is centred on (762, 18).
    p.drawLine(QPointF(729, 22), QPointF(739, 22));
    p.drawLine(QPointF(757.5, 13.5), QPointF(766.5, 22.5));
    p.drawLine(QPointF(757.5, 22.5), QPointF(766.5, 13.5));
    return image;
}

// The rectangle starts at 0.5 as the unlit box does at 690.5, so rim and corners fall on the same
// pixels when this is laid at (690, 6).
QImage HelpLit() {
    QImage image = Blank(24, 24, kNight);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(kGoldLight, 1.0));
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4, 4);
    DrawSpacedText(p, QRectF(0, 0, 24, 24), QStringLiteral("?"), UiFont(14), kNavy, 0.0);
    return image;
}

// The order of both caption lists is the index passed as iLit, and the lit file names in
// DrawShellPictures follow it.
constexpr const char* kFileButtons[] = {"NEW", "LOAD", "SAVE"};
constexpr const char* kAdvanceButtons[] = {"VIEW STAGE", "GAME OPTIONS", "PRINT REPORT"};

// A group of three buttons, one lit (-1 none), as the panel paints it.
QImage ButtonGroup(int w, int h, const char* const (&captions)[3], int iLit, int iButtonH, int iStep) {
    // The captions come as a reference to an array of exactly three, so a list of another length
    // does not compile. The last button must end inside h: 3 + 2 * 25 + 22 = 75 of 77 for the file
    // group, and 3 + 2 * 23 + 20 = 69 of 72 for the other.
    QImage image = Blank(w, h, kNight);
    QPainter p(&image);
    for (int i = 0; i < 3; ++i)
        p.drawImage(QPoint(9, 3 + i * iStep), Button(150, iButtonH, QString::fromLatin1(captions[i]), i == iLit, kNight));
    return image;
}

// These captions, kTabTops and the file names in kLaces are parallel lists of six; a change of
// order in one must be made in all three.
constexpr const char* kTabs[] = {"CAMP", "SEASON", "OFFSEASON", "HISTORY", "OPTIONS", "ONLINE"};
// The tabs' tops inside the laces picture (the laces stand at 253, 252 on the panel).
constexpr int kTabTops[] = {4, 48, 92, 138, 185, 228};

// iLit counts from 0 here, unlike TitleMenu, so "none lit" is -1.
QImage Laces(int iLit) {
    QImage image = Blank(111, 255, kNight);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(QColor(240, 240, 240), 3.0, Qt::SolidLine, Qt::RoundCap));
    // Eleven slanted strokes, starting at y = 14, 36 and so on to 234; the last ends at 242,
    // inside the height of 255. They begin at x = 97, clear of the tabs, which end at 93.5.
    for (int y = 14; y < 250; y += 22)
        p.drawLine(QPointF(97, y), QPointF(108, y + 8));
    for (int i = 0; i < 6; ++i) {
        const bool bLit = i == iLit;
        // Pen and brush are set anew for each tab, since a lit tab would otherwise pass its gold
        // on to those after it.
        p.setPen(QPen(bLit ? kGoldLight : kRim, 1.0));
        p.setBrush(bLit ? kGold : kPanel);
        p.drawRoundedRect(QRectF(4.5, kTabTops[i] + 0.5, 89, 24), 5, 5);
        DrawSpacedText(p, QRectF(4, kTabTops[i], 90, 25), QString::fromLatin1(kTabs[i]), UiFont(10), bLit ? kNavy : kText,
                       1.0);
    }
    return image;
}

QImage ControlPanel() {
    QImage image = Blank(233, 760, kNight);
    QPainter p(&image);
    Smooth(p);
    DrawSpacedText(p, QRectF(0, 4, 233, 24), QStringLiteral("SIDELINE"), UiFont(18), kGold, 4.0);
    DrawFootball(p, QRectF(80, 32, 70, 44), -20.0);
    p.drawImage(QPoint(0, 106), ButtonGroup(178, 77, kFileButtons, -1, 22, 25));
    p.setPen(QPen(kRim, 1.0));
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(6.5, 186.5, 118, 386), 6, 6); // the last item line ends at 566
    // The laces are 111 wide, so at x = 122 they end flush with the panel's edge at 233. They
    // overlap the item box by a few pixels and are drawn after it to lie on top.
    p.drawImage(QPoint(122, 252), Laces(-1));
    p.drawImage(QPoint(0, 578), ButtonGroup(178, 72, kAdvanceButtons, -1, 20, 23));
    return image;
}

// Laid out downwards, unlike Indicator: the ball is centred over the caption, 42 + 25 = 67 being
// half of 134.
QImage Status(const QString& sCaption) {
    QImage image = Blank(134, 108, kNight);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(kGold, 1.5));
    p.setBrush(kPanel);
    p.drawRoundedRect(QRectF(4, 4, 126, 100), 10, 10);
    DrawFootball(p, QRectF(42, 14, 50, 34));
    DrawSpacedText(p, QRectF(4, 56, 126, 40), sCaption, UiFont(12), kGoldLight, 1.0);
    return image;
}

// Only the frame and its ground, with no text. The 1.5 pen on an edge at 1 reaches out to 0.25, so
// the rim is not cut off.
QImage ProgressBox() {
    QImage image = Blank(260, 130, kNight);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(kGold, 1.5));
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(1, 1, 258, 128), 8, 8);
    return image;
}

// Without an outline the rounded square can fill the whole picture, as no pen would reach past its
// edge. The corners outside the rounding stay transparent, which PNG can hold.
QImage ShellIcon() {
    QImage image = Blank(64, 64, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(kNight);
    p.drawRoundedRect(QRectF(0, 0, 64, 64), 12, 12);
    DrawFootball(p, QRectF(8, 16, 48, 32));
    return image;
}

} // namespace

// File names and captions are paired by hand throughout, and a caption may differ from its file
// name, as indicatorhirefire.jpg shows STAFF.
void DrawShellPictures(PictureWriter& out, const LeagueData&) {
    const std::string sStatus = "\\graphics\\screens\\status\\";
    out.Write(sStatus + "status.jpg", StatusBackground());
    out.Write(sStatus + "advanceweek.jpg", Button(200, 40, QStringLiteral("ADVANCE WEEK"), false, kNight));
    out.Write(sStatus + "advanceweeklit.jpg", Button(200, 40, QStringLiteral("ADVANCE WEEK"), true, kNight));
    out.Write(sStatus + "advancestage.jpg", Button(200, 40, QStringLiteral("ADVANCE STAGE"), false, kNight));
    out.Write(sStatus + "advancestagelit.jpg", Button(200, 40, QStringLiteral("ADVANCE STAGE"), true, kNight));
    const std::pair<const char*, const char*> indicators[] = {
        {"indicatorcamp.jpg", "TRAINING CAMP"},   {"indicatorseason.jpg", "SEASON"},
        {"indicatorpostseason.jpg", "POSTSEASON"}, {"indicatorjoboffers.jpg", "JOB OFFERS"},
        {"indicatorhirefire.jpg", "STAFF"},        {"indicatortransfers.jpg", "TRANSFERS"},
        {"indicatorrecruiting.jpg", "RECRUITING"},
    };
    for (const auto& [sFile, sCaption] : indicators)
        out.Write(sStatus + sFile, Indicator(QString::fromLatin1(sCaption)));
    out.Write(sStatus + "checkbox-checked.gif", Checkbox(true), kNavy);
    out.Write(sStatus + "checkbox-unchecked.gif", Checkbox(false), kNavy);
    out.Write(sStatus + "marker.gif", ShellMarker(), kNavy);

    const std::string sIntro = "\\graphics\\screens\\intro\\";
    out.Write(sIntro + "introscreen.jpg", IntroScreen());
    // Starts at 1 because 0 would write the unlit menu that introscreen.jpg already contains.
    for (int i = 1; i <= 6; ++i)
        out.Write(sIntro + "buttons" + std::to_string(i) + "lit.jpg", TitleMenu(i));

    const std::string sSkin = "\\graphics\\skins\\Default\\";
    out.Write(sSkin + "titlebar.jpg", TitleBar());
    out.Write(sSkin + "buttonhelplit.jpg", HelpLit());
    out.Write(sSkin + "controlpanel.jpg", ControlPanel());
    // Entry i is written with tab i lit, so the order must be that of kTabs.
    const char* kLaces[] = {"lacescamp.jpg", "lacesseason.jpg", "lacesoffseason.jpg",
                            "laceshistory.jpg", "lacesoptions.jpg", "lacesonline.jpg"};
    for (int i = 0; i < 6; ++i)
        out.Write(sSkin + kLaces[i], Laces(i));
    const std::pair<const char*, const char*> statuses[] = {
        {"statuscamp.jpg", "TRAINING CAMP"},     {"statusseason.jpg", "SEASON"},
        {"statuspostseason.jpg", "POSTSEASON"},  {"statusjoboffers.jpg", "JOB OFFERS"},
        {"statushirecoaches.jpg", "HIRE COACHES"}, {"statustransfers.jpg", "TRANSFERS"},
        {"statusrecruiting.jpg", "RECRUITING"},
    };
    for (const auto& [sFile, sCaption] : statuses)
        out.Write(sSkin + sFile, Status(QString::fromLatin1(sCaption)));
    const char* kFileLit[] = {"buttonnewlit.jpg", "buttonloadlit.jpg", "buttonsavelit.jpg"};
    const char* kAdvanceLit[] = {"buttonviewstagelit.jpg", "buttongameoptionslit.jpg", "buttonprintreportlit.jpg"};
    // One index serves both groups. The sizes and steps repeat those in ControlPanel and must
    // change together with them, or the buttons would shift when a lit picture is laid over the
    // panel.
    for (int i = 0; i < 3; ++i) {
        out.Write(sSkin + kFileLit[i], ButtonGroup(178, 77, kFileButtons, i, 22, 25));
        out.Write(sSkin + kAdvanceLit[i], ButtonGroup(178, 72, kAdvanceButtons, i, 20, 23));
    }
    out.Write("\\graphics\\screens\\misc\\progressbox.jpg", ProgressBox());
    out.Write("\\graphics\\icons\\icoapp.png", ShellIcon());
}

} // namespace gengraphics
