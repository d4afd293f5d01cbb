// The team summary panel, the roster screen and the player card:
//   graphics/skins/default/
//     teamsummaryarea.jpg  782 x 92: the panel's background
//     teamsummarytab.jpg  781 x 23: the tab row plain; teamsummarytab1lit.jpg to
//         teamsummarytab12lit.jpg one opponent tab lit, teamsummarytabreturnlit,
//         teamsummarytabcurrentlit, teamsummarytableftlit, teamsummarytabrightlit
//         and emailtablit the return, own-team, arrow and e-mail tabs lit
//     emailnew.jpg, emailnonew.jpg  78 x 62: the corner with and without new mail
//   graphics/screens/roster/
//     roster.jpg  782 x 630: the screen's background: header, grid of 30 rows,
//         bottom close button unlit at (753, 0)
//     buttonsunlit.jpg, cutplayerlit, changeposlit, redshirtlit, removeredshirtlit
//         503 x 43: the four Training Camp buttons, none or one lit;
//         seasonremoveunlit, seasonremovelit: the remove-redshirt button alone
//   graphics/screens/playercard/
//     playercard.jpg  782 x 630: the card's background
//     buttontoplit, buttonuplit, buttondownlit  37 x 68: the browse buttons, one lit
//     <group>black.jpg, <group>potential.jpg, <group>current.jpg  204 x 234 for the
//         nine groups qb, rb, wr, ol, dl, lb, db, k, p: the silhouette's three layers
#include "Families.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace gengraphics {

using namespace theme;

namespace {

// Places of the tab row, in pixels: return, own team, the eleven opponents,
// the arrows and the e-mail tab.
constexpr int kTabTop = 3, kTabHeight = 17;
constexpr int kOppLeft[12] = {0, 99, 142, 184, 227, 269, 311, 355, 395, 438, 478, 519};

void Tab(QPainter& p, const QRectF& r, const QString& sCaption, bool bLit) {
    p.setPen(QPen(bLit ? kGoldLight : kRim, 1.0));
    p.setBrush(bLit ? kGold : kPanel);
    p.drawRoundedRect(r, 4, 4);
    if (!sCaption.isEmpty()) {
        p.setPen(bLit ? kNavy : kText);
        p.setFont(UiFont(10));
        p.drawText(r, Qt::AlignCenter, sCaption);
    }
}

void TeamArrow(QPainter& p, const QRectF& r, bool bLeft, bool bLit) {
    QPainterPath path;
    const double cx = r.center().x(), cy = r.center().y();
    if (bLeft) {
        path.moveTo(cx - 4, cy);
        path.lineTo(cx + 3, cy - 5);
        path.lineTo(cx + 3, cy + 5);
    } else {
        path.moveTo(cx + 4, cy);
        path.lineTo(cx - 3, cy - 5);
        path.lineTo(cx - 3, cy + 5);
    }
    path.closeSubpath();
    p.fillPath(path, bLit ? kGold : kMuted);
}

// The tab row with one part lit: 1 to 12 an opponent, 13 return, 14 own team,
// 15 left arrow, 16 right arrow, 17 e-mail, 0 none.
QImage TabRow(int iLit) {
    QImage image = Blank(781, 23, kNight);
    QPainter p(&image);
    Smooth(p);
    p.fillRect(QRectF(0, 21, 781, 2), kGold);
    // The own team's and the opponents' tabs are as wide as the captions laid
    // over them (the opponents' centred under theirs), so the widest
    // abbreviation stands a few pixels clear of its tab's rims; the return
    // tab is the narrower for the own team's.
    Tab(p, QRectF(3, kTabTop, 21, kTabHeight), QStringLiteral("<"), iLit == 13);
    Tab(p, QRectF(27, kTabTop, 39, kTabHeight), QString(), iLit == 14);
    for (int n = 1; n <= 11; ++n) Tab(p, QRectF(kOppLeft[n] - 4, kTabTop, 38, kTabHeight), QString(), iLit == n);
    TeamArrow(p, QRectF(559, kTabTop, 19, kTabHeight), true, iLit == 15);
    TeamArrow(p, QRectF(578, kTabTop, 19, kTabHeight), false, iLit == 16);
    Tab(p, QRectF(601, kTabTop, 91, kTabHeight), QStringLiteral("SELECT TEAM"), false);
    Tab(p, QRectF(697, kTabTop, 77, kTabHeight), QStringLiteral("E-MAIL"), iLit == 17);
    return image;
}

QImage SummaryArea() {
    QImage image = Blank(782, 92, kNight);
    QPainter p(&image);
    Smooth(p);
    QLinearGradient fill(0, 22, 0, 92);
    fill.setColorAt(0.0, kPanel);
    fill.setColorAt(1.0, kNavy);
    p.fillRect(QRectF(0, 22, 782, 70), fill);
    p.setPen(QPen(kRim, 1.0));
    p.drawRect(QRectF(0.5, 22.5, 781, 69));
    return image;
}

QImage Corner(bool bNew) {
    QImage image = Blank(78, 62, kNavy);
    QPainter p(&image);
    Smooth(p);
    // The count of new mails (lblMessages, 26-40 across and 37-52 down) is
    // written over the red dot, so the envelope ends above it.
    const QRectF envelope(9, 3, 60, 32);
    p.setPen(QPen(bNew ? kGold : kRim, 2.0));
    p.setBrush(bNew ? kPanelLight : kPanel);
    p.drawRoundedRect(envelope, 4, 4);
    p.drawLine(envelope.topLeft() + QPointF(2, 2), envelope.center() + QPointF(0, 4));
    p.drawLine(envelope.topRight() + QPointF(-2, 2), envelope.center() + QPointF(0, 4));
    if (bNew) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAlert);
        p.drawEllipse(QPointF(33, 45), 8.5, 8.5);
    }
    return image;
}

// --- The roster ---

const char* const kCampButtons[] = {"CUT PLAYER", "CHANGE POSITION", "REDSHIRT", "REMOVE REDSHIRT"};

QImage RosterButtons(int iLit, bool bSeason) {
    QImage image = Blank(503, 43, kNight);
    QPainter p(&image);
    if (bSeason) {
        p.drawImage(QPoint(6, 6), Button(116, 27, QStringLiteral("REMOVE REDSHIRT"), iLit == 1, kNight));
        return image;
    }
    for (int b = 1; b <= 4; ++b)
        p.drawImage(QPoint(6 + (b - 1) * 122, 6), Button(116, 27, QString::fromLatin1(kCampButtons[b - 1]), iLit == b, kNight));
    return image;
}

QImage RosterBackground() {
    QImage image = Blank(782, 630, kNight);
    QPainter p(&image);
    Smooth(p);
    // The filter and column lists and the development toggle stand on the
    // title bar from its middle on, so the title keeps to its left end.
    Panel(p, QRectF(2.5, 82.5, 777, 500), QStringLiteral("ROSTER"), Qt::AlignLeft);
    for (int r = 1; r <= 30; r += 2) p.fillRect(QRectF(6, 129 + (r - 1) * 15, 745, 15), QColor(255, 255, 255, 12));
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(6, 128.5), QPointF(751, 128.5));
    // The development toggle's caption is the screen's own label.
    p.drawImage(QPoint(0, 586), RosterButtons(0, false));
    return image;
}

// --- The player card ---

QImage TeamCardBackground() {
    QImage image = Blank(782, 630, kNight);
    QPainter p(&image);
    Smooth(p);
    p.fillRect(QRectF(0, 0, 782, 73), kNavy);
    Panel(p, QRectF(2.5, 92.5, 777, 302), QStringLiteral("PLAYER"));
    // The statistics lists stand on the title bar, so it carries no title.
    Panel(p, QRectF(2.5, 398.5, 535, 130), QString());
    // The bests' and the potential's first lines stand a few pixels below
    // their panels' title bars, which are the slimmer for it.
    Panel(p, QRectF(542.5, 398.5, 237, 130), QStringLiteral("PERSONAL BESTS"), Qt::AlignCenter, 16);
    Panel(p, QRectF(2.5, 532.5, 777, 95), QString(), Qt::AlignCenter, 14);
    return image;
}

QImage BrowseButtons(int iLit) {
    QImage image = Blank(37, 68, kNavy);
    QPainter p(&image);
    Smooth(p);
    const char* asCaptions[] = {"TOP", "UP", "DN"};
    for (int i = 0; i < 3; ++i) {
        const QRectF r(2, 2 + i * 22, 33, 20);
        p.setPen(QPen(i + 1 == iLit ? kGoldLight : kRim, 1.0));
        p.setBrush(i + 1 == iLit ? kGold : kPanel);
        p.drawRoundedRect(r, 3, 3);
        p.setPen(i + 1 == iLit ? kNavy : kText);
        p.setFont(UiFont(9));
        p.drawText(r, Qt::AlignCenter, QString::fromLatin1(asCaptions[i]));
    }
    return image;
}

// A player's figure in a group's stance, filled with one colour on the card's
// dark ground: head, shoulders, arms and legs, posed by the group.
struct Pose {
    double dArmLeft, dArmRight; // arm angles from straight down, degrees
    double dLegLeft, dLegRight; // leg angles
    double dLean;               // forward lean of the body, pixels at the shoulders
    bool bBall;                 // a ball in the raised hand
};

// A raised arm, and the ball in its hand, stay clear of the picture's top
// edge, where they would be cut off.
Pose PoseOf(const std::string& sGroup) {
    if (sGroup == "qb") return {20, 125, 8, -8, 0, true};
    if (sGroup == "rb") return {40, -30, 25, -20, 10, true};
    if (sGroup == "wr") return {130, 130, 15, -15, 0, true};
    if (sGroup == "ol") return {50, -50, 20, -20, 14, false};
    if (sGroup == "dl") return {70, -70, 25, -25, 18, false};
    if (sGroup == "lb") return {45, -45, 18, -18, 10, false};
    if (sGroup == "db") return {30, -30, 22, -22, 6, false};
    if (sGroup == "k") return {60, -40, 5, -60, 0, false};
    return {90, -20, 5, -50, 0, true}; // the punter
}

QImage Silhouette(const std::string& sGroup, QColor fill) {
    constexpr int w = 204, h = 234;
    QImage image = Blank(w, h, kNight);
    QPainter p(&image);
    Smooth(p);
    const Pose pose = PoseOf(sGroup);
    p.setPen(QPen(fill, 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF neck(w / 2.0 + pose.dLean, 52), hip(w / 2.0, 130);
    p.drawLine(neck, hip);
    const auto limb = [&](QPointF from, double dAngle, double dLength) {
        const double r = dAngle * 3.14159265358979 / 180.0;
        const QPointF to = from + QPointF(std::sin(r) * dLength, std::cos(r) * dLength);
        p.drawLine(from, to);
        return to;
    };
    p.setPen(QPen(fill, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    limb(neck + QPointF(-16, 6), -pose.dArmLeft, 62);
    const QPointF hand = limb(neck + QPointF(16, 6), pose.dArmRight, 62);
    p.setPen(QPen(fill, 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    limb(hip + QPointF(-9, 0), -pose.dLegLeft, 92);
    limb(hip + QPointF(9, 0), -pose.dLegRight, 92);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QPointF(neck.x(), 28), 19, 21);
    p.drawRoundedRect(QRectF(neck.x() - 30, 44, 60, 22), 10, 10); // shoulder pads
    if (pose.bBall) DrawFootball(p, QRectF(hand.x() - 13, hand.y() - 9, 26, 17));
    return image;
}

} // namespace

void DrawTeamPictures(PictureWriter& out, const LeagueData&) {
    const std::string sSkin = "\\graphics\\skins\\default\\";
    out.Write(sSkin + "teamsummaryarea.jpg", SummaryArea());
    out.Write(sSkin + "teamsummarytab.jpg", TabRow(0));
    for (int n = 1; n <= 12; ++n) out.Write(sSkin + "teamsummarytab" + std::to_string(n) + "lit.jpg", TabRow(n));
    out.Write(sSkin + "teamsummarytabreturnlit.jpg", TabRow(13));
    out.Write(sSkin + "teamsummarytabcurrentlit.jpg", TabRow(14));
    out.Write(sSkin + "teamsummarytableftlit.jpg", TabRow(15));
    out.Write(sSkin + "teamsummarytabrightlit.jpg", TabRow(16));
    out.Write(sSkin + "emailtablit.jpg", TabRow(17));
    out.Write(sSkin + "emailnew.jpg", Corner(true));
    out.Write(sSkin + "emailnonew.jpg", Corner(false));

    const std::string sRoster = "\\graphics\\screens\\roster\\";
    out.Write(sRoster + "roster.jpg", RosterBackground());
    out.Write(sRoster + "buttonsunlit.jpg", RosterButtons(0, false));
    const char* asLit[] = {"cutplayerlit.jpg", "changeposlit.jpg", "redshirtlit.jpg", "removeredshirtlit.jpg"};
    for (int b = 1; b <= 4; ++b) out.Write(sRoster + asLit[b - 1], RosterButtons(b, false));
    out.Write(sRoster + "seasonremoveunlit.jpg", RosterButtons(0, true));
    out.Write(sRoster + "seasonremovelit.jpg", RosterButtons(1, true));

    const std::string sCard = "\\graphics\\screens\\playercard\\";
    out.Write(sCard + "playercard.jpg", TeamCardBackground());
    out.Write(sCard + "buttontoplit.jpg", BrowseButtons(1));
    out.Write(sCard + "buttonuplit.jpg", BrowseButtons(2));
    out.Write(sCard + "buttondownlit.jpg", BrowseButtons(3));
    for (const char* sGroup : {"qb", "rb", "wr", "ol", "dl", "lb", "db", "k", "p"}) {
        out.Write(sCard + sGroup + "black.jpg", Silhouette(sGroup, kOutlineDark));
        out.Write(sCard + sGroup + "potential.jpg", Silhouette(sGroup, kMuted));
        out.Write(sCard + sGroup + "current.jpg", Silhouette(sGroup, kGold));
    }
}

} // namespace gengraphics
