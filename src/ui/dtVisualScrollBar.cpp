/*
 * A scroll bar that draws itself from six pieces (background, four arrows, thumb) whose places and
 * sizes are kept in twips and turned into pixels only for painting. Settings and mouse steps
 * change the value, and PlaceThumb derives the thumb's place from it; a drag goes the other way
 * and derives the value from the thumb's place. Resize lays out the arrows before the thumb,
 * because the thumb's track ends where they stand. Steps and SetValue emit Change at once, while a
 * drag emits Scroll as it moves and Change when it ends.
 */
#include "ui/dtVisualScrollBar.h"

#include "platform/Numbers.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The largest distance allowed between Min and Max, so that it still fits a signed 32-bit number.
constexpr double kMaxSpan = 2147483647.0;
constexpr double kVisualScrollBarTwipsPerPixel = 15.0;

// One handler shared by all scroll bars, created on the first call.
std::function<void(const QString&)>& MessageHandler() {
    static std::function<void(const QString&)> handler;
    return handler;
}

double Round(double d) { return platform::RoundHalfEven(d); }
// a \ 2: rounded to a whole number, then halved with truncation toward zero.
double HalfWhole(double d) { return static_cast<double>(static_cast<long long>(Round(d)) / 2); }

} // namespace

dtVisualScrollBar::dtVisualScrollBar(QWidget* pParent) : QWidget(pParent) {
    // Until a screen gives pictures the pieces keep the sizes of the standard
    // artwork (up 12 x 15, down 12 x 13, left and right 16 x 21, thumb 12 x 20 pixels).
    auto size = [this](PieceId id, double wPx, double hPx) {
        m_pieces[id].dWidth = wPx * kVisualScrollBarTwipsPerPixel;
        m_pieces[id].dHeight = hPx * kVisualScrollBarTwipsPerPixel;
    };
    size(picUP, 12, 15);
    size(picDN, 12, 13);
    size(picLeft, 16, 21);
    size(picRight, 16, 21);
    size(picTHUMB, 12, 20);
    // The background covers the whole bar; Resize keeps it so.
    m_pieces[picBG].dWidth = W();
    m_pieces[picBG].dHeight = H();
    ShowPieces();
    // Without tracking, moves arrive only while a button is held, which is all a drag needs.
    setMouseTracking(false);
}

// An empty function brings the message box back.
void dtVisualScrollBar::SetMessageHandler(std::function<void(const QString&)> handler) {
    MessageHandler() = std::move(handler);
}

void dtVisualScrollBar::ShowError(const QString& sText) {
    // With a handler set no box opens, so the caller is not held up waiting for the user.
    if (MessageHandler()) {
        MessageHandler()(sText);
        return;
    }
    QMessageBox::critical(nullptr, QStringLiteral("Error"), sText);
}

// --- Stored settings ---

void dtVisualScrollBar::InitProperties() {
    // Starting values for a new bar, written straight to the members so that no signal goes out.
    // Max starts at 32767 here, while ReadProperties takes 2147483647 when the key is missing.
    m_lSmallChange = 1;
    m_lLargeChange = 10;
    m_lValue = 0;
    m_lMin = 0;
    m_lMax = 32767;
    m_bButtonsVisible = true;
    // Makes the Resize below choose the orientation from the bar's shape.
    m_bFirstLayout = true;
    Resize();
}

void dtVisualScrollBar::ReadProperties(const PropertyBag& bag) {
    auto number = [&bag](const char* sKey, long long llDefault) {
        return bag.contains(sKey) ? bag.value(sKey).toLongLong() : llDefault;
    };
    auto flag = [&bag](const char* sKey, bool bDefault) { return bag.contains(sKey) ? bag.value(sKey).toBool() : bDefault; };
    auto picture = [&bag, this](const char* sKey, void (dtVisualScrollBar::*setter)(const QPixmap*)) {
        // A missing key passes null, which removes the picture; a stored but empty pixmap is
        // passed on and only sizes the piece.
        if (!bag.contains(sKey)) {
            (this->*setter)(nullptr);
            return;
        }
        const QPixmap pixmap = bag.value(sKey).value<QPixmap>();
        (this->*setter)(&pixmap);
    };
    // Taken as stored: no range test, no message, no event.
    m_lMax = static_cast<std::int32_t>(number("Max", 2147483647));
    m_lMin = static_cast<std::int32_t>(number("Min", 0));
    m_bButtonsVisible = flag("ButtonsVisible", true);
    m_iOrientation = static_cast<std::int16_t>(number("Orientation", 1));
    m_iThumbAlignment = static_cast<std::int16_t>(number("ThumbAlignment", 0));
    // Each picture setter lays the bar out again, so the orientation, alignment and button
    // settings have to be in place before this.
    picture("PictureBackground", &dtVisualScrollBar::SetPictureBackground);
    picture("PictureUp", &dtVisualScrollBar::SetPictureUp);
    picture("PictureDown", &dtVisualScrollBar::SetPictureDown);
    picture("PictureRight", &dtVisualScrollBar::SetPictureRight);
    picture("PictureLeft", &dtVisualScrollBar::SetPictureLeft);
    picture("PictureThumb", &dtVisualScrollBar::SetPictureThumb);
    m_lValue = static_cast<std::int32_t>(number("Value", 0));
    m_backColor = bag.contains("BackColor") ? bag.value("BackColor").value<QColor>() : QColor(224, 224, 224);
    m_lLargeChange = static_cast<std::int32_t>(number("LargeChange", 10));
    m_lSmallChange = static_cast<std::int32_t>(number("SmallChange", 1));
    m_bAutoSize = flag("AutoSize", false);
    setEnabled(flag("Enabled", true));
    // The layouts run by the picture setters used the earlier value; this last one puts the thumb
    // where the value just read belongs.
    ShowPieces();
    Resize();
}

// Stores only what differs from the defaults in ReadProperties, so the two lists of defaults must
// stay equal. A bar with Min 0 and Max 32767 stores Max but not Min.
dtVisualScrollBar::PropertyBag dtVisualScrollBar::WriteProperties() const {
    PropertyBag bag;
    auto put = [&bag](const char* sKey, const QVariant& v, bool bIsDefault) {
        if (!bIsDefault) bag.insert(sKey, v);
    };
    put("ButtonsVisible", m_bButtonsVisible, m_bButtonsVisible);
    put("Orientation", m_iOrientation, m_iOrientation == 1);
    put("ThumbAlignment", m_iThumbAlignment, m_iThumbAlignment == 0);
    // The keys and the piece ids below are matched by index; keep both in the same order.
    const char* const keys[] = {"PictureBackground", "PictureUp", "PictureDown", "PictureRight", "PictureLeft", "PictureThumb"};
    const PieceId ids[] = {picBG, picUP, picDN, picRight, picLeft, picTHUMB};
    for (int i = 0; i < 6; ++i)
        put(keys[i], m_pieces[ids[i]].picture, !m_pieces[ids[i]].bHasPicture);
    put("Min", m_lMin, m_lMin == 0);
    put("Max", m_lMax, m_lMax == 2147483647);
    put("Value", m_lValue, m_lValue == 0);
    put("BackColor", m_backColor, m_backColor == QColor(224, 224, 224));
    put("LargeChange", m_lLargeChange, m_lLargeChange == 10);
    put("SmallChange", m_lSmallChange, m_lSmallChange == 1);
    put("AutoSize", m_bAutoSize, !m_bAutoSize);
    put("Enabled", isEnabled(), isEnabled());
    return bag;
}

namespace {

// Plain pictures in the sizes of the list scrollers' artwork, drawn here until
// the screens bring their own.
QPixmap DrawnPiece(int w, int h, int iArrow) {
    QPixmap pixmap(w, h);
    pixmap.fill(QColor(176, 176, 176));
    QPainter painter(&pixmap);
    painter.setPen(QColor(96, 96, 96));
    // The outline is one pixel wider and higher than the size given, so the 1 taken off keeps its
    // right and bottom edges inside the pixmap.
    painter.drawRect(0, 0, w - 1, h - 1);
    if (iArrow == 0) return pixmap;
    const QPointF c(w / 2.0, h / 2.0);
    // The arrow head reaches a quarter of the shorter side from the centre. For 12 x 15 pixels
    // that is 3, so an up arrow has its tip at (6, 4.5) and its base at y 10.5 from x 3 to 9.
    const double d = std::min(w, h) / 4.0;
    QPolygonF head;
    // 1 points up, 2 down, 3 left and any other number right; 0 has already returned without an
    // arrow.
    switch (iArrow) {
    case 1: head << QPointF(c.x(), c.y() - d) << QPointF(c.x() - d, c.y() + d) << QPointF(c.x() + d, c.y() + d); break;
    case 2: head << QPointF(c.x(), c.y() + d) << QPointF(c.x() - d, c.y() - d) << QPointF(c.x() + d, c.y() - d); break;
    case 3: head << QPointF(c.x() - d, c.y()) << QPointF(c.x() + d, c.y() - d) << QPointF(c.x() + d, c.y() + d); break;
    default: head << QPointF(c.x() + d, c.y()) << QPointF(c.x() - d, c.y() - d) << QPointF(c.x() - d, c.y() + d); break;
    }
    painter.setBrush(QColor(48, 48, 48));
    painter.drawPolygon(head);
    return pixmap;
}

} // namespace

// A bag to hand to ReadProperties. Keys left out take the defaults there, so Max becomes
// 2147483647.
dtVisualScrollBar::PropertyBag dtVisualScrollBar::ListScrollerSettings() {
    PropertyBag bag;
    QPixmap background(12, 720);
    background.fill(QColor(224, 224, 224));
    bag.insert("PictureBackground", background);
    bag.insert("PictureUp", DrawnPiece(12, 15, 1));
    bag.insert("PictureDown", DrawnPiece(12, 13, 2));
    bag.insert("PictureRight", DrawnPiece(16, 21, 4));
    bag.insert("PictureLeft", DrawnPiece(16, 21, 3));
    bag.insert("PictureThumb", DrawnPiece(12, 20, 0));
    bag.insert("Min", 1);
    return bag;
}

// --- Value, Min, Max ---

void dtVisualScrollBar::SetValueWide(long long llValue) {
    // All value changes except a drag and the stored settings end here. A value outside the range
    // is moved to the nearer limit without a message: 5 stepped by -10 with Min 0 becomes 0.
    // Change goes out even when the value stays the same, and by then the thumb is already in its
    // new place.
    if (llValue < m_lMin) llValue = m_lMin;
    if (llValue > m_lMax) llValue = m_lMax;
    m_lValue = static_cast<std::int32_t>(llValue);
    PlaceThumb();
    update();
    emit Change();
    emit PropertyChanged(QStringLiteral("Value"));
}

void dtVisualScrollBar::SetValue(std::int32_t lValue) { SetValueWide(lValue); }

// Added in 64 bits: 2147483640 plus 10 would overflow 32 bits, but here it reaches the range test
// and stops at Max.
void dtVisualScrollBar::Step(long long llDelta) { SetValueWide(static_cast<long long>(m_lValue) + llDelta); }

void dtVisualScrollBar::SetMin(std::int32_t lMin) {
    // Subtracted as doubles, since the difference of two 32-bit numbers may not fit in 32 bits.
    // With Max 2147483647 a Min of -1 gives 2147483648 and is refused, leaving everything
    // unchanged.
    if (static_cast<double>(m_lMax) - lMin > kMaxSpan) {
        ShowError(QStringLiteral("Invalid property value. Difference between Min and Max values cannot exceed 2,147,483,647"));
        return;
    }
    const std::int32_t lOld = m_lValue;
    m_lMin = lMin;
    // Min is stored first because SetValue tests against it. The call also announces Change when
    // the value did not have to move.
    SetValue(lOld < lMin ? lMin : lOld);
    Resize();
    emit PropertyChanged(QStringLiteral("Min"));
}

void dtVisualScrollBar::SetMax(std::int32_t lMax) {
    // Tested before the span, so an equal or lower Max gets its own message; both refusals leave
    // the old Max.
    if (lMax <= m_lMin) {
        ShowError(QStringLiteral("Invalid property value. Max property must be larger than Min property."));
        return;
    }
    if (static_cast<double>(lMax) - m_lMin > kMaxSpan) {
        ShowError(QStringLiteral("Invalid property value. Difference between Min and Max values cannot exceed 2147483647"));
        return;
    }
    const std::int32_t lOld = m_lValue;
    m_lMax = lMax;
    // A value above the new limit comes down to it: 70 becomes 40 when Max is set to 40.
    SetValue(lMax < lOld ? lMax : lOld);
    Resize();
    emit PropertyChanged(QStringLiteral("Max"));
}

void dtVisualScrollBar::SetSmallChange(std::int32_t l) {
    // A number outside 1 to 32767 is reported and replaced by 1, not by the previous step;
    // PropertyChanged follows in both cases.
    if (l >= 1 && l <= 32767) {
        m_lSmallChange = l;
    } else {
        ShowError(QStringLiteral("Invalid property value"));
        m_lSmallChange = 1;
    }
    emit PropertyChanged(QStringLiteral("SmallChange"));
}

void dtVisualScrollBar::SetLargeChange(std::int32_t l) {
    // Same rule as the small step: a refused number leaves 1, not the default 10.
    if (l >= 1 && l <= 32767) {
        m_lLargeChange = l;
    } else {
        ShowError(QStringLiteral("Invalid property value"));
        m_lLargeChange = 1;
    }
    emit PropertyChanged(QStringLiteral("LargeChange"));
}

// --- Look and layout settings ---

void dtVisualScrollBar::MapAlignment() {
    // Alignments 0 to 2 (left, centre, right) belong to a vertical bar and 3 to 5 (top, middle,
    // bottom) to a horizontal one. Turning the bar keeps the matching choice, so centre 1 becomes
    // middle 4 and back. Numbers outside 0 to 5 stay as they are.
    if (m_iOrientation == 0) {
        if (m_iThumbAlignment >= 0 && m_iThumbAlignment <= 2) m_iThumbAlignment = static_cast<std::int16_t>(m_iThumbAlignment + 3);
    } else {
        if (m_iThumbAlignment >= 3 && m_iThumbAlignment <= 5) m_iThumbAlignment = static_cast<std::int16_t>(m_iThumbAlignment - 3);
    }
}

void dtVisualScrollBar::SetOrientation(std::int16_t i) {
    m_iOrientation = i;
    // Needs the new orientation, and must come before Resize, which places nothing when alignment
    // and orientation do not match.
    MapAlignment();
    const bool bVertical = i == 1;
    // Visibility follows the orientation alone here; with the buttons switched off, Resize puts
    // them beyond the bar's ends, where they are neither seen nor hit.
    m_pieces[picUP].bVisible = bVertical;
    m_pieces[picDN].bVisible = bVertical;
    m_pieces[picLeft].bVisible = i == 0;
    m_pieces[picRight].bVisible = i == 0;
    Resize();
}

void dtVisualScrollBar::SetThumbAlignment(std::int16_t i) {
    m_iThumbAlignment = i;
    // An alignment given for the other orientation is translated, so 0 on a horizontal bar becomes
    // 3.
    MapAlignment();
    Resize();
}

void dtVisualScrollBar::SetButtonsVisible(bool b) {
    m_bButtonsVisible = b;
    // All four are hidden first, so the pair of the other orientation cannot stay visible.
    for (PieceId id : {picUP, picDN, picLeft, picRight}) m_pieces[id].bVisible = false;
    if (m_iOrientation == 1) m_pieces[picUP].bVisible = m_pieces[picDN].bVisible = b;
    else if (m_iOrientation == 0) m_pieces[picLeft].bVisible = m_pieces[picRight].bVisible = b;
    Resize();
    emit PropertyChanged(QStringLiteral("ButtonsVisible"));
}

void dtVisualScrollBar::SetAutoSize(bool b) {
    m_bAutoSize = b;
    // SetPictureBackground reads this copy to decide whether a new picture sets the size.
    m_bBgAutoSize = b;
    Piece& bg = m_pieces[picBG];
    if (b && bg.bHasPicture && !bg.picture.isNull()) {
        // Resize takes the bar's size from the background piece, so the picture's size has to be
        // there first. Switching the setting off leaves the bar at its present size.
        bg.dWidth = bg.picture.width() * kVisualScrollBarTwipsPerPixel;
        bg.dHeight = bg.picture.height() * kVisualScrollBarTwipsPerPixel;
    }
    Resize();
    emit PropertyChanged(QStringLiteral("AutoSize"));
}

void dtVisualScrollBar::SetBackColor(const QColor& c) {
    m_backColor = c;
    // Resize ends in a repaint, which brings the new colour onto the screen.
    Resize();
}

void dtVisualScrollBar::SetEnabled(bool b) {
    setEnabled(b);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

// --- Pictures ---

void dtVisualScrollBar::SetArrowPicture(Piece& piece, const QPixmap* p, bool bZeroWhenRemoved) {
    // Three cases: null removes the picture, a filled pixmap sets picture and size, and an empty
    // pixmap changes only the size.
    if (!p) {
        piece.picture = QPixmap();
        piece.bHasPicture = false;
        // A piece of size 0 is not painted and takes nothing from the track: a down arrow without
        // height stands at the bar's end, so the thumb can travel all the way there.
        if (bZeroWhenRemoved) piece.dWidth = piece.dHeight = 0;
    } else if (!p->isNull()) {
        piece.picture = *p;
        piece.bHasPicture = true;
        piece.dWidth = p->width() * kVisualScrollBarTwipsPerPixel;
        piece.dHeight = p->height() * kVisualScrollBarTwipsPerPixel;
    } else {
        // The piece becomes a square as wide as the bar's shorter side, 315 twips on a bar of 315
        // x 3000.
        const double dSide = std::min(W(), H());
        piece.dWidth = piece.dHeight = dSide;
    }
    ShowPieces();
    Resize();
    update();
}

void dtVisualScrollBar::SetPictureUp(const QPixmap* p) {
    SetArrowPicture(m_pieces[picUP], p, false);
    emit PropertyChanged(QStringLiteral("PictureUp"));
}
// Down and left pass true and shrink to nothing when their picture is removed; up, right and the
// thumb keep their size and are then painted plain.
void dtVisualScrollBar::SetPictureDown(const QPixmap* p) {
    SetArrowPicture(m_pieces[picDN], p, true);
    emit PropertyChanged(QStringLiteral("PictureDown"));
}
void dtVisualScrollBar::SetPictureLeft(const QPixmap* p) {
    SetArrowPicture(m_pieces[picLeft], p, true);
    emit PropertyChanged(QStringLiteral("PictureLeft"));
}
void dtVisualScrollBar::SetPictureRight(const QPixmap* p) {
    SetArrowPicture(m_pieces[picRight], p, false);
    emit PropertyChanged(QStringLiteral("PictureRight"));
}
void dtVisualScrollBar::SetPictureThumb(const QPixmap* p) {
    SetArrowPicture(m_pieces[picTHUMB], p, false);
    emit PropertyChanged(QStringLiteral("PictureThumb"));
}

void dtVisualScrollBar::SetPictureBackground(const QPixmap* p) {
    Piece& bg = m_pieces[picBG];
    if (!p) {
        bg.picture = QPixmap();
        bg.bHasPicture = false;
    } else if (!p->isNull()) {
        bg.picture = *p;
        bg.bHasPicture = true;
        if (m_bBgAutoSize) {
            bg.dWidth = p->width() * kVisualScrollBarTwipsPerPixel;
            bg.dHeight = p->height() * kVisualScrollBarTwipsPerPixel;
        }
        // With automatic size the bar grows or shrinks to the picture; otherwise the piece
        // normally still has the bar's size from the last layout and nothing changes.
        SetSizeTwips(bg.dWidth, bg.dHeight);
    } else {
        bg.dWidth = W();
        bg.dHeight = H();
    }
    ShowPieces();
    update();
    emit PropertyChanged(QStringLiteral("PictureBackground"));
}

// --- Layout ---

void dtVisualScrollBar::SetSizeTwips(double dWidth, double dHeight) {
    const QSize newSize(static_cast<int>(Round(dWidth / kVisualScrollBarTwipsPerPixel)), static_cast<int>(Round(dHeight / kVisualScrollBarTwipsPerPixel)));
    // Ends the mutual calls between this method and Resize once the size is right.
    if (newSize == size()) return;
    resize(newSize);
    Resize(); // a hidden widget gets its resize event only when shown
}

// Shows the thumb always and, when buttons are wanted, just the pair that fits the orientation.
void dtVisualScrollBar::ShowPieces() {
    for (PieceId id : {picUP, picDN, picLeft, picRight}) m_pieces[id].bVisible = false;
    m_pieces[picTHUMB].bVisible = true;
    if (!m_bButtonsVisible) return;
    if (m_iOrientation == 1) m_pieces[picUP].bVisible = m_pieces[picDN].bVisible = true;
    else if (m_iOrientation == 0) m_pieces[picLeft].bVisible = m_pieces[picRight].bVisible = true;
}

void dtVisualScrollBar::FirstLayout() {
    // Cleared first, because SetSizeTwips below runs Resize again and would otherwise come back
    // here without end.
    m_bFirstLayout = false;
    // The longer side decides; a square bar counts as vertical.
    m_iOrientation = H() >= W() ? 1 : 0;
    Piece& bg = m_pieces[picBG];
    bg.dLeft = bg.dTop = 0;
    bg.dWidth = W();
    bg.dHeight = H();
    ShowPieces();
    if (m_iOrientation == 1) {
        m_iThumbAlignment = 1;
        // The bar is made 315 twips (21 pixels) across and keeps its length. The alignment is set
        // before this because the call may already lay the pieces out.
        SetSizeTwips(315, H());
    } else {
        m_iThumbAlignment = 4;
        SetSizeTwips(W(), 315);
    }
}

void dtVisualScrollBar::Resize() {
    // A call made while a layout is running is dropped; the running one finishes the work.
    if (m_bInLayout) return;
    m_bInLayout = true;
    // Clears the flag on every way out, including the early return for an alignment that does not
    // fit.
    struct Guard {
        bool& b;
        ~Guard() { b = false; }
    } guard{m_bInLayout};

    if (m_bFirstLayout) {
        m_bInLayout = false; // the size change inside lays out again
        FirstLayout();
        m_bInLayout = true;
        ShowPieces();
    }
    Piece& bg = m_pieces[picBG];
    if (m_bAutoSize && bg.bHasPicture && !bg.picture.isNull()) {
        // Lifted for this one call, so that the layout for the new size is not dropped.
        m_bInLayout = false;
        SetSizeTwips(bg.dWidth, bg.dHeight);
        m_bInLayout = true;
    }
    // Read only now, since both steps above may have changed the bar's size.
    const double w = W(), h = H();
    bg.dLeft = bg.dTop = 0;
    bg.dWidth = w;
    bg.dHeight = h;

    Piece& up = m_pieces[picUP];
    Piece& dn = m_pieces[picDN];
    Piece& lf = m_pieces[picLeft];
    Piece& rt = m_pieces[picRight];
    const std::int16_t a = m_iThumbAlignment;
    // Arrows and thumb are placed only when alignment and orientation agree; otherwise they stay
    // where they were and the bar is just repainted.
    if (IsVertical() && a >= 0 && a <= 2) {
        auto across = [&](const Piece& p) {
            // Centring on a vertical bar drops the half twip: a piece of 180 in a bar of 315
            // leaves 135 and stands at 67. The horizontal branch below halves exactly.
            return a == 0 ? 0.0 : a == 1 ? HalfWhole(w - p.dWidth) : w - p.dWidth;
        };
        up.dLeft = across(up);
        dn.dLeft = across(dn);
        if (m_bButtonsVisible) {
            up.dTop = 0;
            dn.dTop = h - dn.dHeight;
        } else {
            // Hidden arrows stand just outside the ends. The drag code relies on this, as it
            // measures the track from the arrows without asking whether they are shown.
            up.dTop = -up.dHeight;
            dn.dTop = h;
        }
    } else if (!IsVertical() && a >= 3 && a <= 5) {
        auto across = [&](const Piece& p) {
            return a == 3 ? 0.0 : a == 4 ? (h - p.dHeight) / 2 : h - p.dHeight;
        };
        lf.dTop = across(lf);
        rt.dTop = across(rt);
        if (m_bButtonsVisible) {
            lf.dLeft = 0;
            rt.dLeft = w - rt.dWidth;
        } else {
            lf.dLeft = -lf.dWidth;
            rt.dLeft = w;
        }
    } else {
        update();
        return;
    }
    // Last, because the track's end is read from the down or right arrow just placed.
    PlaceThumb();
    update();
}

void dtVisualScrollBar::PlaceThumb() {
    Piece& th = m_pieces[picTHUMB];
    const double w = W(), h = H();
    // Taken as doubles, since the difference may not fit in 32 bits.
    const double span = static_cast<double>(m_lMax) - m_lMin;
    // Min at or above Max never happens on the game's screens; the thumb then
    // stays at the start instead of dividing by zero.
    const double f = span > 0 ? (static_cast<double>(m_lValue) - m_lMin) / span : 0.0;
    const std::int16_t a = m_iThumbAlignment;
    if (IsVertical()) {
        // The thumb's top edge runs from s to e. In a bar 3000 high with arrows of 225 and 195 and
        // a thumb of 300, s is 225 and e is 2805 - 300 = 2505; value 25 of 0 to 100 puts it at 225
        // + 0.25 * 2280 = 795.
        const double s = m_bButtonsVisible ? m_pieces[picUP].dHeight : 0.0;
        const double e = m_bButtonsVisible ? m_pieces[picDN].dTop - th.dHeight : h - th.dHeight;
        th.dTop = s + f * (e - s);
        if (a == 0) th.dLeft = 0;
        else if (a == 1) th.dLeft = HalfWhole(w - th.dWidth);
        else if (a == 2) th.dLeft = w - th.dWidth;
    } else {
        // The same sum along the other axis, with the left and right arrows as ends.
        const double s = m_bButtonsVisible ? m_pieces[picLeft].dWidth : 0.0;
        const double e = m_bButtonsVisible ? m_pieces[picRight].dLeft - th.dWidth : w - th.dWidth;
        th.dLeft = s + f * (e - s);
        if (a == 3) th.dTop = 0;
        else if (a == 4) th.dTop = (h - th.dHeight) / 2;
        else if (a == 5) th.dTop = h - th.dHeight;
    }
}

// In twips relative to the bar, not in pixels.
QRectF dtVisualScrollBar::PieceRect(PieceId id) const { return m_pieces[id].Rect(); }
bool dtVisualScrollBar::PieceVisible(PieceId id) const { return m_pieces[id].bVisible; }

void dtVisualScrollBar::resizeEvent(QResizeEvent* pEvent) {
    QWidget::resizeEvent(pEvent);
    Resize();
}

// --- Drawing ---

void dtVisualScrollBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double k = 1.0 / kVisualScrollBarTwipsPerPixel;
    auto px = [k](const QRectF& r) { return QRectF(r.left() * k, r.top() * k, r.width() * k, r.height() * k); };
    painter.fillRect(rect(), m_backColor);
    const Piece& bg = m_pieces[picBG];
    // Drawn at its own size from the corner, never stretched; the back colour shows wherever it
    // does not reach.
    if (bg.bHasPicture) painter.drawPixmap(QPointF(0, 0), bg.picture);
    // The thumb comes last and so lies over an arrow it overlaps; HitTest asks for it first to
    // match.
    for (PieceId id : {picUP, picDN, picLeft, picRight, picTHUMB}) {
        const Piece& p = m_pieces[id];
        if (!p.bVisible || p.dWidth <= 0 || p.dHeight <= 0) continue;
        const QRectF r = px(p.Rect());
        if (p.bHasPicture) {
            // Also at its own size: the piece's width and height matter for layout and clicks, not
            // for scaling the picture.
            painter.drawPixmap(r.topLeft(), p.picture);
            continue;
        }
        // No artwork given: a plain raised piece, an arrow head on the arrows.
        painter.setPen(QColor(96, 96, 96));
        // Plain pieces turn paler on a disabled bar; pictures look the same either way.
        painter.setBrush(isEnabled() ? QColor(176, 176, 176) : QColor(208, 208, 208));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        if (id == picTHUMB) continue;
        const QPointF c = r.center();
        const double d = std::min(r.width(), r.height()) / 4;
        QPolygonF head;
        if (id == picUP) head << QPointF(c.x(), c.y() - d) << QPointF(c.x() - d, c.y() + d) << QPointF(c.x() + d, c.y() + d);
        else if (id == picDN) head << QPointF(c.x(), c.y() + d) << QPointF(c.x() - d, c.y() - d) << QPointF(c.x() + d, c.y() - d);
        else if (id == picLeft) head << QPointF(c.x() - d, c.y()) << QPointF(c.x() + d, c.y() - d) << QPointF(c.x() + d, c.y() + d);
        else head << QPointF(c.x() + d, c.y()) << QPointF(c.x() - d, c.y() - d) << QPointF(c.x() - d, c.y() + d);
        painter.setBrush(QColor(48, 48, 48));
        painter.drawPolygon(head);
    }
}

// --- Mouse ---

dtVisualScrollBar::PieceId dtVisualScrollBar::HitTest(const QPointF& t) const {
    // Hidden pieces are passed over, and a point on none of the others counts as background.
    for (PieceId id : {picTHUMB, picUP, picDN, picLeft, picRight}) {
        const Piece& p = m_pieces[id];
        if (p.bVisible && p.Rect().contains(t)) return id;
    }
    return picBG;
}

void dtVisualScrollBar::mousePressEvent(QMouseEvent* pEvent) {
    const QPointF t = pEvent->position() * kVisualScrollBarTwipsPerPixel;
    const PieceId id = HitTest(t);
    // Forgets an arrow whose press was never completed by a left release.
    m_iPressedArrow = -1;
    const Piece& th = m_pieces[picTHUMB];
    switch (id) {
    case picTHUMB:
        m_bDragging = true;
        // How far into the thumb the pointer took hold; the drag keeps this distance, so the thumb
        // does not jump to the pointer.
        m_lGrab = static_cast<std::int32_t>(Round(IsVertical() ? t.y() - th.dTop : t.x() - th.dLeft));
        m_bMoved = false;
        m_lLastPos = static_cast<std::int32_t>(Round(IsVertical() ? th.dTop : th.dLeft));
        break;
    case picUP: case picDN: case picLeft: case picRight:
        // An arrow is only remembered here and steps on release, whereas the background pages at
        // once.
        if (pEvent->button() == Qt::LeftButton) m_iPressedArrow = id;
        break;
    case picBG:
        // Pages toward the click. The step is widened before its sign is changed because
        // ReadProperties stores it without a range test, and the lowest 32-bit number has no
        // positive counterpart.
        if (IsVertical()) Step(t.y() > th.dTop ? m_lLargeChange : -static_cast<long long>(m_lLargeChange));
        else Step(t.x() > th.dLeft ? m_lLargeChange : -static_cast<long long>(m_lLargeChange));
        break;
    }
}

void dtVisualScrollBar::mouseMoveEvent(QMouseEvent* pEvent) {
    if (!m_bDragging) return;
    Piece& th = m_pieces[picTHUMB];
    const QPointF t = pEvent->position() * kVisualScrollBarTwipsPerPixel;
    double c, d, edge, pointer;
    if (IsVertical()) {
        // The first and last places for the thumb's top edge. With buttons off the up arrow stands
        // at minus its height, so this gives 0, and the down arrow stands at the bar's end.
        c = Round(m_pieces[picUP].dTop + m_pieces[picUP].dHeight);
        d = Round(m_pieces[picDN].dTop - th.dHeight);
        edge = th.dTop;
        pointer = t.y() - th.dTop; // inside the thumb
    } else {
        c = Round(m_pieces[picLeft].dLeft + m_pieces[picLeft].dWidth);
        d = Round(m_pieces[picRight].dLeft - th.dWidth);
        edge = th.dLeft;
        pointer = t.x() - th.dLeft;
    }
    // The edge cancels out, leaving the pointer's place less the grab distance: pointer at 895
    // with a grab of 100 gives 795.
    double p = Round(edge + pointer - m_lGrab);
    // The end is tested before the start, so on a track shorter than the thumb the start wins.
    if (p >= d) p = d;
    if (p <= c) p = c;
    // No Scroll for a move that leaves the thumb in place, such as one sideways or beyond an end.
    if (static_cast<std::int32_t>(p) == m_lLastPos) return;
    if (IsVertical()) th.dTop = p;
    else th.dLeft = p;
    // A track exactly as long as the thumb leaves nowhere to go: Min.
    const double f = d != c ? (p - c) / (d - c) : 0.0;
    // The reverse of PlaceThumb: 795 on a track from 225 to 2505 is a quarter of the way, so value
    // 25 of 0 to 100. The member is set directly, which leaves the thumb under the pointer and
    // holds Change back until the release.
    m_lValue = static_cast<std::int32_t>(Round(f * (static_cast<double>(m_lMax) - m_lMin) + m_lMin));
    update();
    emit Scroll();
    m_lLastPos = static_cast<std::int32_t>(p);
    m_bMoved = true;
}

void dtVisualScrollBar::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (m_bDragging) {
        m_bDragging = false;
        // One Change for the whole drag, and none when the thumb was pressed but not moved.
        if (m_bMoved) emit Change();
        return;
    }
    if (m_iPressedArrow >= 0 && pEvent->button() == Qt::LeftButton) {
        const PieceId id = static_cast<PieceId>(m_iPressedArrow);
        m_iPressedArrow = -1;
        // Letting go outside the arrow cancels the step.
        if (!m_pieces[id].Rect().contains(pEvent->position() * kVisualScrollBarTwipsPerPixel)) return;
        const bool bBack = id == picUP || id == picLeft;
        Step(bBack ? -static_cast<long long>(m_lSmallChange) : m_lSmallChange);
    }
}

// Qt's own handler would call mousePressEvent and start a second step; the release that follows
// finds no remembered arrow and does nothing.
void dtVisualScrollBar::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double click is no click and no mouse down.
}
