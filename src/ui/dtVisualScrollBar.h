#pragma once
// A scroll bar drawn from pictures: a background, two arrow pairs (up/down for a
// vertical bar, left/right for a horizontal one) and a thumb. It holds a whole
// Value between Min and Max, steps by SmallChange on an arrow and LargeChange on
// the track, and lets the user drag the thumb. Change is raised inside every
// Value assignment (also one that leaves Value as it was), so inside every Min
// and Max assignment that passes its tests; a handler that sets them again
// receives a nested Change. Scroll is raised at each drag step.
//
// Places and sizes are kept in twips (15 to a pixel) so the layout arithmetic
// stays the control's own; only painting and the mouse convert to pixels.
#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <functional>

class dtVisualScrollBar : public QWidget {
    Q_OBJECT
public:
    // Stored settings by key ("Max", "PictureUp", ...); a missing key is its default.
    using PropertyBag = QMap<QString, QVariant>;

    explicit dtVisualScrollBar(QWidget* pParent = nullptr);

    // A newly placed instance: the first layout then picks orientation and thickness.
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    PropertyBag WriteProperties() const;
    // The settings every list screen's row scroller carries: Min 1, the rest at
    // its defaults (vertical, thumb at the left edge, arrows shown, steps 1 and
    // 10), with plain pictures drawn in the sizes of the standard artwork.
    static PropertyBag ListScrollerSettings();

    std::int32_t Value() const { return m_lValue; }
    void SetValue(std::int32_t lValue);
    std::int32_t Min() const { return m_lMin; }
    void SetMin(std::int32_t lMin);
    std::int32_t Max() const { return m_lMax; }
    void SetMax(std::int32_t lMax);
    std::int32_t SmallChange() const { return m_lSmallChange; }
    void SetSmallChange(std::int32_t l);
    std::int32_t LargeChange() const { return m_lLargeChange; }
    void SetLargeChange(std::int32_t l);
    std::int16_t Orientation() const { return m_iOrientation; }
    void SetOrientation(std::int16_t i);
    std::int16_t ThumbAlignment() const { return m_iThumbAlignment; }
    void SetThumbAlignment(std::int16_t i);
    bool ButtonsVisible() const { return m_bButtonsVisible; }
    void SetButtonsVisible(bool b);
    bool AutoSize() const { return m_bAutoSize; }
    void SetAutoSize(bool b);
    QColor BackColor() const { return m_backColor; }
    void SetBackColor(const QColor& c);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool b);

    // Pictures: nullptr removes the picture; a null pixmap is a picture object
    // without an image; anything else is shown and sizes its piece.
    void SetPictureBackground(const QPixmap* p);
    void SetPictureUp(const QPixmap* p);
    void SetPictureDown(const QPixmap* p);
    void SetPictureLeft(const QPixmap* p);
    void SetPictureRight(const QPixmap* p);
    void SetPictureThumb(const QPixmap* p);

    // The control's layout pass (also run on every size change).
    void Resize();

    // Where a piece is, in twips inside the control (for tests and screens).
    enum PieceId { picBG, picUP, picDN, picLeft, picRight, picTHUMB };
    QRectF PieceRect(PieceId id) const;
    bool PieceVisible(PieceId id) const;

    // Where error messages go (a modal box by default); tests replace it.
    static void SetMessageHandler(std::function<void(const QString&)> handler);

signals:
    void Change();
    void Scroll();
    // A stored setting changed (the holder saves its layout).
    void PropertyChanged(const QString& sKey);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    struct Piece {
        double dLeft = 0, dTop = 0, dWidth = 0, dHeight = 0;
        bool bVisible = true;
        QPixmap picture;
        bool bHasPicture = false;
        QRectF Rect() const { return QRectF(dLeft, dTop, dWidth, dHeight); }
    };

    bool IsVertical() const { return m_iOrientation == 1; }
    double W() const { return width() * 15.0; }
    double H() const { return height() * 15.0; }
    void SetValueWide(long long llValue);
    void Step(long long llDelta);
    void FirstLayout();
    void ShowPieces();
    void PlaceThumb();
    void MapAlignment();
    void SetArrowPicture(Piece& piece, const QPixmap* p, bool bZeroWhenRemoved);
    void SetSizeTwips(double dWidth, double dHeight);
    PieceId HitTest(const QPointF& twips) const;
    static void ShowError(const QString& sText);

    Piece m_pieces[6];
    std::int32_t m_lValue = 0;
    std::int32_t m_lMin = 0;
    std::int32_t m_lMax = 2147483647;
    std::int32_t m_lSmallChange = 1;
    std::int32_t m_lLargeChange = 10;
    std::int16_t m_iOrientation = 1;
    std::int16_t m_iThumbAlignment = 0;
    bool m_bButtonsVisible = true;
    bool m_bAutoSize = false;
    bool m_bBgAutoSize = false;
    QColor m_backColor = QColor(224, 224, 224);
    bool m_bFirstLayout = false;
    bool m_bInLayout = false;

    // Drag and click state.
    bool m_bDragging = false;
    std::int32_t m_lGrab = 0;
    std::int32_t m_lLastPos = 0;
    bool m_bMoved = false;
    int m_iPressedArrow = -1;
};
