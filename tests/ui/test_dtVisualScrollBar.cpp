/*
 * Drives a dtVisualScrollBar that is not shown on screen, through its setters and through made-up
 * mouse events, and checks its value, its signals and where its pieces lie. The fixture sets up a
 * bar for the test, collects the control's error messages in a list and counts Change and Scroll.
 * Piece rectangles are in twips, 15 to the pixel: a test takes a point from PieceRect and hands it
 * to Mouse, which turns it into pixels. A new value moves the thumb, so a rectangle read earlier
 * no longer tells where the thumb is.
 */
#include "ui/dtVisualScrollBar.h"

#include "UiApp.h"

#include <gtest/gtest.h>

#include <QMouseEvent>

#include <memory>

namespace {

// A list scroller as the screens place it: 21 x 300 pixels, Min 1, Max 100.
class ScrollBar : public ::testing::Test {
protected:
    // The message handler goes in first, so a message raised during the set-up lands in the list
    // too. The signals are connected last, so the Change from SetValue(1) is not counted and both
    // counters start at 0.
    void SetUp() override {
        ui_testing::UiApp();
        dtVisualScrollBar::SetMessageHandler([this](const QString& s) { messages.push_back(s); });
        bar = std::make_unique<dtVisualScrollBar>();
        bar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
        bar->setGeometry(0, 0, 21, 300);
        bar->SetMax(100);
        bar->SetValue(1);
        QObject::connect(bar.get(), &dtVisualScrollBar::Change, [this] { ++changes; });
        QObject::connect(bar.get(), &dtVisualScrollBar::Scroll, [this] { ++scrolls; });
    }
    // The handler is static and captures this fixture: left in place, it would write into a
    // destroyed list when a later bar reports a message.
    void TearDown() override { dtVisualScrollBar::SetMessageHandler(nullptr); }

    // Mouse events in twips inside the control.
    void Mouse(QEvent::Type type, double xTwips, double yTwips, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF px(xTwips / 15.0, yTwips / 15.0);
        // A release reports no button as still held; a press or a move reports the given one, so a
        // move looks like a drag.
        QMouseEvent e(type, px, bar->mapToGlobal(px), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        QCoreApplication::sendEvent(bar.get(), &e);
    }
    void ClickPiece(dtVisualScrollBar::PieceId id) {
        // Taken once, so the release lands on the same spot even if the press moves the piece.
        const QPointF c = bar->PieceRect(id).center();
        Mouse(QEvent::MouseButtonPress, c.x(), c.y());
        Mouse(QEvent::MouseButtonRelease, c.x(), c.y());
    }

    std::unique_ptr<dtVisualScrollBar> bar;
    std::vector<QString> messages;
    int changes = 0;
    int scrolls = 0;
};

} // namespace

TEST_F(ScrollBar, ValueClampsAndAlwaysRaisesChange) {
    bar->SetValue(1);
    EXPECT_EQ(changes, 1) << "an unchanged value still raises Change";
    bar->SetValue(-50);
    EXPECT_EQ(bar->Value(), 1);
    bar->SetValue(500);
    EXPECT_EQ(bar->Value(), 100);
    // One Change for each of the three calls: 1 stays 1, -50 is held at Min, 500 at Max.
    EXPECT_EQ(changes, 3);
    // A handler that sets Value again receives a nested Change at once.
    int depth = 0, maxDepth = 0;
    QObject::connect(bar.get(), &dtVisualScrollBar::Change, [&] {
        maxDepth = std::max(maxDepth, ++depth);
        // This condition ends the recursion, since setting an equal value raises Change too. 80
        // enters at depth 1 and sets 50, which enters at depth 2 and stops.
        if (bar->Value() > 50) bar->SetValue(50);
        --depth;
    });
    bar->SetValue(80);
    EXPECT_EQ(bar->Value(), 50);
    EXPECT_EQ(maxDepth, 2);
}

TEST_F(ScrollBar, MinAndMaxSettersTestMoveValueAndRaiseChange) {
    bar->SetValue(40);
    changes = 0;
    bar->SetMin(60);
    EXPECT_EQ(bar->Value(), 60);
    EXPECT_EQ(changes, 1);
    bar->SetMax(70);
    bar->SetValue(70);
    bar->SetMax(65);
    EXPECT_EQ(bar->Value(), 65);
    changes = 0;

    // Min is 60 here, so an equal Max is refused as well as a smaller one.
    bar->SetMax(60); // not above Min
    EXPECT_EQ(bar->Max(), 65);
    EXPECT_EQ(bar->Value(), 65);
    EXPECT_EQ(changes, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Invalid property value. Max property must be larger than Min property.");

    bar->SetMin(0);
    // From 0 the span is exactly 2147483647, the largest allowed. A Min of -1 would make it
    // 2147483648.
    bar->SetMax(2147483647);
    EXPECT_EQ(bar->Max(), 2147483647);
    bar->SetMin(-1);
    EXPECT_EQ(bar->Min(), 0);
    EXPECT_EQ(messages.back(), "Invalid property value. Difference between Min and Max values cannot exceed 2,147,483,647");
    bar->SetMax(100);
    // With Max back at 100 a Min of -1 is accepted, so the next call breaks the limit from the
    // other end. SetMax writes the number without the commas SetMin uses.
    bar->SetMin(-1);
    bar->SetMax(2147483647);
    EXPECT_EQ(bar->Max(), 100);
    EXPECT_EQ(messages.back(), "Invalid property value. Difference between Min and Max values cannot exceed 2147483647");

    for (std::int32_t bad : {0, 40000}) {
        // 5 goes in first to show that a refused value resets SmallChange to 1 and does not leave
        // the earlier one.
        bar->SetSmallChange(5);
        bar->SetSmallChange(bad);
        EXPECT_EQ(bar->SmallChange(), 1);
        EXPECT_EQ(messages.back(), "Invalid property value");
    }
}

TEST_F(ScrollBar, ArrowAndTrackClicks) {
    bar->SetValue(100);
    changes = 0;
    ClickPiece(dtVisualScrollBar::picDN);
    EXPECT_EQ(bar->Value(), 100);
    EXPECT_EQ(changes, 1);
    ClickPiece(dtVisualScrollBar::picUP);
    EXPECT_EQ(bar->Value(), 99);

    // At the top of a huge range the step does not wrap round.
    bar->SetMin(0);
    bar->SetMax(2147483647);
    bar->SetValue(2147483647);
    // 2147483647 + 1 does not fit a signed 32-bit integer, so the step has to stop at Max.
    ClickPiece(dtVisualScrollBar::picDN);
    EXPECT_EQ(bar->Value(), 2147483647);

    bar->SetMax(100);
    bar->SetValue(50);
    const QRectF thumb = bar->PieceRect(dtVisualScrollBar::picTHUMB);
    // A press alone pages, here by 10, and the right button does it too. 30 twips put the point
    // two pixels off the thumb.
    Mouse(QEvent::MouseButtonPress, 2, thumb.top() - 30, Qt::RightButton); // above: up a page
    EXPECT_EQ(bar->Value(), 40);
    const QRectF thumb2 = bar->PieceRect(dtVisualScrollBar::picTHUMB);
    Mouse(QEvent::MouseButtonPress, 2, thumb2.bottom() + 30); // below: down a page
    EXPECT_EQ(bar->Value(), 50);
    // Beside the thumb, level with its top edge: up a page.
    const QRectF thumb3 = bar->PieceRect(dtVisualScrollBar::picTHUMB);
    Mouse(QEvent::MouseButtonPress, thumb3.right() + 60, thumb3.top());
    EXPECT_EQ(bar->Value(), 40);
    // thumb3 was read at value 50. The thumb has moved up to 40 since, so this point lies below
    // its new top edge.
    Mouse(QEvent::MouseButtonPress, thumb3.right() + 60, thumb3.top() + 15);
    EXPECT_EQ(bar->Value(), 50);
}

TEST_F(ScrollBar, ThumbDragStopsAtTheEndsAndReportsOnRelease) {
    bar->SetValue(50);
    changes = 0;
    const QPointF c = bar->PieceRect(dtVisualScrollBar::picTHUMB).center();
    Mouse(QEvent::MouseButtonPress, c.x(), c.y());
    Mouse(QEvent::MouseButtonRelease, c.x(), c.y());
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(changes, 0) << "press and release without moving";

    Mouse(QEvent::MouseButtonPress, c.x(), c.y());
    // 60000 twips is far beyond the bar's 4500, so the drag is held at Max. Value and Scroll
    // follow the move at once.
    Mouse(QEvent::MouseMove, c.x(), c.y() + 60000);
    EXPECT_EQ(bar->Value(), 100);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(changes, 0) << "a dragged value is reported on release";
    Mouse(QEvent::MouseMove, c.x(), c.y() - 60000);
    EXPECT_EQ(bar->Value(), 1);
    Mouse(QEvent::MouseButtonRelease, c.x(), c.y() - 60000);
    // The two moves, to 100 and to 1, end in a single Change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(bar->PieceRect(dtVisualScrollBar::picTHUMB).top(), 225) << "just below the up arrow";
}

TEST_F(ScrollBar, LayoutFollowsArrowsOrientationAndPictures) {
    const double height = 300 * 15;
    bar->SetValue(100);
    // 4500 - 195 = 4305: the down arrow takes 13 pixels.
    EXPECT_EQ(bar->PieceRect(dtVisualScrollBar::picTHUMB).bottom(), height - 13 * 15) << "above the down arrow";
    bar->SetButtonsVisible(false);
    EXPECT_EQ(bar->PieceRect(dtVisualScrollBar::picTHUMB).bottom(), height) << "the whole length is track";
    bar->SetValue(1);
    EXPECT_EQ(bar->PieceRect(dtVisualScrollBar::picTHUMB).top(), 0);
    bar->SetButtonsVisible(true);

    // Clearing the down picture empties its piece; clearing the up one keeps its space.
    bar->SetPictureDown(nullptr);
    EXPECT_EQ(bar->PieceRect(dtVisualScrollBar::picDN).size(), QSizeF(0, 0));
    bar->SetValue(100);
    EXPECT_EQ(bar->PieceRect(dtVisualScrollBar::picTHUMB).bottom(), height);
    bar->SetPictureUp(nullptr);
    bar->SetValue(1);
    // 15 pixels stay reserved at the top, while the track now runs to the very bottom.
    EXPECT_EQ(bar->PieceRect(dtVisualScrollBar::picTHUMB).top(), 15 * 15);

    // A picture object without an image makes the piece a square as thick as the bar.
    const QPixmap empty;
    bar->SetPictureThumb(&empty);
    // 21 pixels of thickness x 15 = 315 twips.
    EXPECT_EQ(bar->PieceRect(dtVisualScrollBar::picTHUMB).size(), QSizeF(315, 315));

    bar->SetThumbAlignment(1);
    bar->SetOrientation(0);
    // Turning the bar replaces alignment 1 with 4, the value a new horizontal bar starts with.
    EXPECT_EQ(bar->ThumbAlignment(), 4);
    EXPECT_TRUE(bar->PieceVisible(dtVisualScrollBar::picLeft));
    EXPECT_FALSE(bar->PieceVisible(dtVisualScrollBar::picUP));
}

TEST_F(ScrollBar, NewInstanceLaysItselfOutAndSettingsRoundTrip) {
    dtVisualScrollBar fresh;
    fresh.resize(200, 40); // wider than high: horizontal
    // The size has to be set before this call, which derives the orientation from it and brings
    // the thickness from 40 to 21 pixels.
    fresh.InitProperties();
    EXPECT_EQ(fresh.Orientation(), 0);
    EXPECT_EQ(fresh.ThumbAlignment(), 4);
    EXPECT_EQ(fresh.height(), 21);
    EXPECT_EQ(fresh.Max(), 32767);

    const auto stored = bar->WriteProperties();
    EXPECT_EQ(stored.value("Min").toInt(), 1);
    EXPECT_EQ(stored.value("Max").toInt(), 100);
    EXPECT_FALSE(stored.contains("SmallChange")) << "defaults are not stored";
    dtVisualScrollBar loaded;
    loaded.ReadProperties(stored);
    EXPECT_EQ(loaded.Min(), 1);
    EXPECT_EQ(loaded.Max(), 100);
    EXPECT_EQ(loaded.LargeChange(), 10);
}
