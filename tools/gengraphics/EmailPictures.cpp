// The inbox (graphics/screens/emails/):
//   email.jpg  782 x 630: the screen's background: the list of 22 rows under
//       its column band, the summary block, the preview pane, the Delete, Take
//       action and Print buttons unlit along the bottom and the close corner
//   deletelit.jpg, takeactionlit.jpg, printlit.jpg  370 x 38: the strip under
//       the preview with one of its three buttons lit, laid over it at (0, 584)
//   popup.jpg  515 x 467: the message popup with its four buttons unlit
//   popupprintlit.jpg, popuptakeactionlit.jpg, popupcloselit.jpg,
//       popupdeletelit.jpg  124 x 133: the popup's button column with one lit,
//       laid over it at (14, 321)
//   emailurgent.gif, emailunread.gif  13 x 14: the row markers
//   pointer.gif  7 x 7: the row pointer and the preview's subject marker
#include "Families.h"
#include "Theme.h"

#include <QPainterPath>
#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kEmailWidth = 782, kEmailHeight = 630;
constexpr int kEmailButtonW = 113, kEmailButtonH = 28;
// The bottom buttons' places on the strip that starts at (0, 584).
constexpr int kStripTop = 584;
const QPoint kStripButtons[] = {{8, 8}, {132, 9}, {253, 8}};
const char* const kStripCaptions[] = {"DELETE", "TAKE ACTION", "PRINT"};
// The popup's buttons, stacked; the lit column starts at (14, 321).
constexpr int kPopupW = 515, kPopupH = 467;
const int kPopupTops[] = {322, 354, 388, 422};
const char* const kPopupCaptions[] = {"PRINT", "TAKE ACTION", "CLOSE", "DELETE"};
constexpr int kColumnLeft = 14, kColumnTop = 321;

QImage EmailStrip(int iLit) {
    QImage image = Blank(370, 38, kNight);
    QPainter p(&image);
    for (int i = 0; i < 3; ++i)
        p.drawImage(kStripButtons[i], Button(kEmailButtonW, kEmailButtonH, QString::fromLatin1(kStripCaptions[i]), i == iLit, kNight));
    return image;
}

QImage PopupColumn(int iLit) {
    QImage image = Blank(124, 133, kNavy);
    QPainter p(&image);
    for (int i = 0; i < 4; ++i)
        p.drawImage(QPoint(19 - kColumnLeft, kPopupTops[i] - kColumnTop),
                    Button(115, 27, QString::fromLatin1(kPopupCaptions[i]), i == iLit, kNavy));
    return image;
}

QImage EmailBackground() {
    QImage image = Blank(kEmailWidth, kEmailHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    Panel(p, QRectF(2.5, 1.5, 748, 385), QStringLiteral("INBOX"));
    // The column band and the row stripes.
    p.fillRect(QRectF(6, 27, 724, 18), kPanelLight);
    for (int r = 1; r <= 22; r += 2)
        p.fillRect(QRectF(6, 44 + (r - 1) * 15.1, 724, 15), QColor(255, 255, 255, 10));
    Panel(p, QRectF(2.5, 410.5, 480, 172), QStringLiteral("PREVIEW"));
    Panel(p, QRectF(490.5, 410.5, 289, 172), QStringLiteral("SUMMARY"));
    p.drawImage(QPoint(0, kStripTop), EmailStrip(-1));
    p.drawImage(QPoint(753, 0), Button(28, 24, QStringLiteral("X"), false, kNight));
    return image;
}

QImage Popup() {
    QImage image = Blank(kPopupW, kPopupH, kNight);
    QPainter p(&image);
    Smooth(p);
    // The bar holds the pop-up's title (12 to 22) and ends above the first
    // line (Priority, 38).
    Panel(p, QRectF(1.5, 1.5, kPopupW - 3, kPopupH - 3), QString(), Qt::AlignCenter, 24);
    p.setPen(QPen(kRim, 1.0));
    p.drawRect(QRectF(141.5, 118.5, 364, 337));
    p.drawImage(QPoint(kColumnLeft, kColumnTop), PopupColumn(-1));
    return image;
}

QImage EmailMarker(bool bUrgent) {
    QImage image = Blank(13, 14, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    if (bUrgent) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAlert);
        p.drawEllipse(QRectF(0.5, 1, 12, 12));
        DrawSpacedText(p, QRectF(0, 1, 13, 12), QStringLiteral("!"), UiFont(10), Qt::white, 0.0);
    } else {
        // A closed envelope.
        p.setPen(QPen(kText, 1.0));
        p.setBrush(kPanelLight);
        p.drawRect(QRectF(0.5, 3.5, 12, 8));
        p.drawLine(QPointF(0.5, 3.5), QPointF(6.5, 8));
        p.drawLine(QPointF(12.5, 3.5), QPointF(6.5, 8));
    }
    return image;
}

QImage EmailPointer() {
    QImage image = Blank(7, 7, Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(7, 3.5);
    path.lineTo(0, 7);
    path.closeSubpath();
    p.fillPath(path, kGold);
    return image;
}

} // namespace

void DrawEmailPictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\emails\\";
    out.Write(sFolder + "email.jpg", EmailBackground());
    out.Write(sFolder + "popup.jpg", Popup());
    const char* const asStrip[] = {"deletelit.jpg", "takeactionlit.jpg", "printlit.jpg"};
    for (int i = 0; i < 3; ++i)
        out.Write(sFolder + asStrip[i], EmailStrip(i));
    const char* const asPopup[] = {"popupprintlit.jpg", "popuptakeactionlit.jpg", "popupcloselit.jpg",
                                   "popupdeletelit.jpg"};
    for (int i = 0; i < 4; ++i)
        out.Write(sFolder + asPopup[i], PopupColumn(i));
    out.Write(sFolder + "emailurgent.gif", EmailMarker(true), kNight);
    out.Write(sFolder + "emailunread.gif", EmailMarker(false), kNight);
    out.Write(sFolder + "pointer.gif", EmailPointer(), kNight);
}

} // namespace gengraphics
