// The helpers that keep a screen's texts readable and whole: a team colour
// moved until it reads on its ground, and the repeated team banner ending
// between two copies of the name, and a text scrolled in a box; and the layout
// check itself.
#include "ui/dtVisualScrollBar.h"
#include "ui/modScreenParts.h"

#include "ScreenLayout.h"
#include "UiApp.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QTextDocument>

TEST(ScreenTextParts, ATextColourIsMovedUntilItReadsOnItsGround) {
    const struct {
        QColor text, back;
        bool bKept;
    } kCases[] = {
        {QColor(0xcc, 0x00, 0x00), QColor(0x36, 0x36, 0x3a), false}, // a red school on a grey capsule
        {QColor(Qt::black), QColor(0x15, 0x29, 0x4e), false},        // black on the card's navy
        {QColor(Qt::white), QColor(0xf0, 0x88, 0x1a), false},        // white on an orange marker
        {QColor(0xe8, 0xed, 0xf5), QColor(0x0e, 0x1d, 0x3a), true},  // the screens' own text
        {QColor(0x10, 0x10, 0x10), QColor(0xcc, 0x00, 0x00), false}, // a school's near-black on its red
        {QColor(Qt::white), QColor(0x00, 0x8c, 0x46), false},        // white on a green no lighter shade reads on
    };
    for (const auto& c : kCases) {
        const QColor got = modScreenParts::ReadableOn(c.text, c.back);
        // Measured apart from the helper's own formula.
        EXPECT_GE(ui_testing::ContrastRatio(got, c.back), 4.5) << c.text.name().toStdString();
        EXPECT_EQ(got == c.text, c.bKept) << c.text.name().toStdString() << " became " << got.name().toStdString();
        if (!c.bKept && c.text.hslSaturation() > 0 && got != Qt::black && got != Qt::white) {
            EXPECT_NEAR(got.hslHue(), c.text.hslHue(), 2) << "the hue stays";
        }
    }
}

TEST(ScreenTextParts, TheBannerEndsAfterTheLastWholeCopyAndNeverGrows) {
    ui_testing::UiApp();
    QWidget screen;
    QLabel banner(&screen);
    banner.setGeometry(0, 0, 400, 20);
    const QString sCopy = QStringLiteral("TARPON BAY MARAUDERS");
    banner.setText(sCopy + QStringLiteral("    ") + sCopy + QStringLiteral("    ") + sCopy);
    modScreenParts::FitBanner(&banner);
    const QFontMetrics metrics(banner.font());
    const int iOne = metrics.horizontalAdvance(sCopy);
    const int iTwo = metrics.horizontalAdvance(sCopy + QStringLiteral("    ") + sCopy);
    ASSERT_LT(iTwo, 400) << "two copies fit the test's banner";
    EXPECT_GE(banner.width(), iTwo);
    EXPECT_LT(banner.width(), iTwo + metrics.horizontalAdvance(QStringLiteral("    T")));
    // A shorter name later takes back no more than the screen's own width.
    banner.setText(QStringLiteral("AB    AB    AB    AB    AB    AB    AB    AB    AB    AB    AB    AB    AB"));
    modScreenParts::FitBanner(&banner);
    EXPECT_LE(banner.width(), 400);
    EXPECT_GT(banner.width(), iOne);
}

// The layout check sees words a picture carries under a combo box, as it sees
// them under a caption; a box on a plain part of the picture passes.
TEST(ScreenTextParts, TheLayoutCheckFindsABoxOverWordsInAPicture) {
    ui_testing::UiApp();
    QWidget window;
    window.resize(300, 120);
    QPixmap picture(300, 120);
    picture.fill(QColor(30, 40, 60));
    {
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(18);
        painter.setFont(font);
        painter.drawText(QRect(10, 10, 200, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("SELECT A TEAM"));
    }
    auto* pBackground = new QLabel(&window);
    pBackground->setGeometry(window.rect());
    pBackground->setPixmap(picture);
    auto* pBox = new QComboBox(&window);
    pBox->addItem(QStringLiteral("Bayside"));
    pBox->setGeometry(10, 10, 200, 30);
    window.show();
    auto faults = ui_testing::LayoutFaults(&window);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("lies over other drawing"), std::string::npos) << faults[0];
    EXPECT_TRUE(pBox->isVisible());
    pBox->move(10, 70);
    faults = ui_testing::LayoutFaults(&window);
    EXPECT_TRUE(faults.empty()) << faults.front();
}


// A fitted label shrinks its text to fit; one too wide even at the smallest
// size ends in an ellipsis inside the label with the whole text in its
// tooltip, and a shorter text later takes the screen's size and drops the tip.
TEST(ScreenTextParts, AFittedTextTooWideEvenAtItsSmallestEndsInAnEllipsis) {
    ui_testing::UiApp();
    QWidget window;
    window.resize(300, 40);
    window.setStyleSheet(QStringLiteral("QLabel { font-size: 11px; }"));
    QLabel label(&window);
    label.setGeometry(10, 10, 116, 15);
    window.show();
    const QString sOwnTip = QStringLiteral("the label's own tip");
    const struct {
        QString sText, sTip;
        bool bWhole;
    } kCases[] = {
        {QStringLiteral("1 Int, 0 PD, 8 Tak"), {}, true},                            // fits as it is
        {QStringLiteral("25-41, 311 Yds, 4 TD"), {}, true},                          // fits smaller
        {QStringLiteral("Lost the Piedmont Crossing Bowl, 2 OT"), {}, false},       // too wide at 8 pixels
        {QStringLiteral("2/3 FG, 4/4 XP, 46 L"), {}, true},                          // the tip goes again
        {QStringLiteral("Lost the Piedmont Crossing Bowl, 2 OT"), sOwnTip, false},  // a tip of its own stays
    };
    for (const auto& c : kCases) {
        if (!c.sTip.isEmpty())
            label.setToolTip(c.sTip);
        modScreenParts::SetFittedText(&label, c.sText);
        EXPECT_EQ(label.text() == c.sText, c.bWhole) << label.text().toStdString();
        if (!c.bWhole) {
            EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
            EXPECT_EQ(label.toolTip(), c.sTip.isEmpty() ? c.sText : c.sTip);
        } else {
            EXPECT_EQ(label.toolTip(), c.sTip);
        }
        const auto faults = ui_testing::LayoutFaults(&window);
        EXPECT_TRUE(faults.empty()) << c.sText.toStdString() << ": " << faults.front();
    }
}

// The whole text in a cut label's tooltip reads as written, even when it
// looks like markup (a name from another coach's file): the tip Qt draws
// holds the same characters.
TEST(ScreenTextParts, ACutTextsTooltipShowsMarkupAsItsCharacters) {
    ui_testing::UiApp();
    QWidget window;
    window.resize(300, 40);
    QLabel label(&window);
    label.setGeometry(10, 10, 60, 15);
    window.show();
    for (const QString& sText : {QStringLiteral("<h1>Northeastern Pennsylvania Tech"),
                                 QStringLiteral("Northeastern &lt;Pennsylvania&gt; Tech"),
                                 QStringLiteral("Northeastern Pennsylvania Tech")}) {
        modScreenParts::SetFittedText(&label, sText);
        const QString sTip = label.toolTip();
        QTextDocument shown;
        if (Qt::mightBeRichText(sTip))
            shown.setHtml(sTip);
        else
            shown.setPlainText(sTip);
        EXPECT_EQ(shown.toPlainText(), sText) << sTip.toStdString();
    }
}

// A panel title that a box of its own screen covers in part shows the rest of
// its letters: a fault. A pop-up panel over the same title hides it whole.
TEST(ScreenTextParts, TheLayoutCheckFindsATitlePartlyUnderABox) {
    ui_testing::UiApp();
    QWidget window;
    window.resize(300, 120);
    window.setStyleSheet(QStringLiteral("QWidget { background: #14294e; } QLabel { color: white; }"));
    auto* pPanel = new QWidget(&window);
    pPanel->setObjectName(QStringLiteral("frmLeaders"));
    pPanel->setGeometry(window.rect());
    auto* pTitle = new QLabel(QStringLiteral("Passing leaders"), pPanel);
    pTitle->setGeometry(10, 40, 150, 20);
    auto* pFilters = new QWidget(pPanel);
    pFilters->setGeometry(0, 30, 300, 40);
    auto* pBox = new QComboBox(pFilters);
    pBox->addItem(QStringLiteral("All"));
    pBox->setGeometry(30, 6, 100, 28);
    window.show();
    auto faults = ui_testing::LayoutFaults(&window);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("'Passing leaders' lies partly under"), std::string::npos) << faults[0];
    pBox->move(170, 6);
    EXPECT_TRUE(ui_testing::LayoutFaults(&window).empty());
    // A pop-up panel (an opaque picture of another parent) over it hides it.
    pBox->move(30, 6);
    pBox->hide();
    QPixmap card(120, 40);
    card.fill(QColor(40, 40, 40));
    auto* pCard = new QLabel(pFilters);
    pCard->setPixmap(card);
    pCard->setGeometry(30, 6, 120, 28);
    pCard->show();
    EXPECT_TRUE(ui_testing::LayoutFaults(&window).empty());
}

// Two texts of one line less than a blank of the first's font apart read as
// one; a blank apart they read as two. A row pointer's glyph against the name
// it points at is meant to read with it, and the blanks that set out a column
// of figures are no letters.
TEST(ScreenTextParts, TheLayoutCheckFindsTwoTextsOfALineRunningTogether) {
    ui_testing::UiApp();
    QWidget window;
    window.resize(500, 40);
    window.setStyleSheet(QStringLiteral("QLabel { font-size: 11px; }"));
    auto* pFirst = new QLabel(&window);
    auto* pSecond = new QLabel(&window);
    window.show();
    pFirst->ensurePolished();
    const QFontMetrics metrics(pFirst->font());
    const int iBlank = metrics.horizontalAdvance(QLatin1Char(' '));
    const struct {
        const char *sFirst, *sSecond;
        int iGap; // pixels between the first's last letter and the second's label
        bool bFault;
    } kCases[] = {
        {"Above Average (65)", "29th", 0, true},
        {"Above Average (65)", "29th", iBlank - 1, true},
        {"Above Average (65)", "29th", iBlank, false},
        {"\u25B6", "Christopher Christensen", 0, false},
        {"W, 30-13 at #1 Red Clay College", "      26      37", 1, false},
        {"W, 30-13 at #1 Red Clay College", "26      37", 1, true},
    };
    for (const auto& c : kCases) {
        const QString sFirst = QString::fromUtf8(c.sFirst);
        const int iWidth = metrics.boundingRect(QRect(0, 0, 400, 20), Qt::AlignLeft, sFirst).width();
        pFirst->setText(sFirst);
        pFirst->setGeometry(10, 10, iWidth, 16);
        pSecond->setText(QString::fromUtf8(c.sSecond));
        pSecond->setGeometry(10 + iWidth + c.iGap, 10, 200, 16);
        const auto faults = ui_testing::LayoutFaults(&window, [](const QWidget*) { return true; });
        EXPECT_EQ(faults.size(), c.bFault ? 1u : 0u) << c.sFirst << " | " << c.sSecond << " " << c.iGap << ":"
                                                      << (faults.empty() ? std::string() : faults.front());
        // Without a choice of texts the check asks nothing of the gap.
        EXPECT_TRUE(ui_testing::LayoutFaults(&window).empty()) << c.sFirst;
    }
}

// A line whose letters a band of the picture under them ends across (a
// panel's title bar over its first line) or runs down (the side of a tab)
// touches the band, when the check is asked; a line two pixels clear of it
// does not, nor does one against a thin rule of the picture, which is no band.
TEST(ScreenTextParts, TheLayoutCheckFindsALineTouchingABandOfItsPicture) {
    ui_testing::UiApp();
    QWidget window;
    window.resize(300, 120);
    window.setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 11px; }"));
    const QColor ground(0x16, 0x2b, 0x52), band(0x23, 0x41, 0x74);
    // A band of a shade the eye tells apart, too close to the ground to count
    // as drawing under a text.
    ASSERT_GE(ui_testing::ContrastRatio(ground, band), 1.25);
    ASSERT_LT(ui_testing::ContrastRatio(ground, band), 2.0);
    QPixmap picture(300, 120);
    auto* pBackground = new QLabel(&window);
    pBackground->setGeometry(window.rect());
    auto* pLine = new QLabel(QStringLiteral("199 attempts vs. Alderpoint University"), &window);
    window.show();
    pLine->ensurePolished();
    const QFontMetrics metrics(pLine->font());
    const int iCapOffset = metrics.ascent() - metrics.capHeight();
    const auto bands = [](const QWidget* p) { return p->objectName().isEmpty(); };
    const struct {
        bool bRule;     // a rule of one pixel in place of a band of twenty
        int iCapTop;    // the row of the tops of the capitals; the band ends at row 40
        bool bTouches;
    } kCases[] = {{false, 36, true}, {false, 40, true}, {false, 42, false}, {true, 40, false}};
    for (const auto& c : kCases) {
        picture.fill(ground);
        {
            QPainter painter(&picture);
            painter.fillRect(c.bRule ? QRect(0, 39, 300, 1) : QRect(0, 20, 300, 20), band);
        }
        pBackground->setPixmap(picture);
        pLine->setGeometry(10, c.iCapTop - iCapOffset, 280, metrics.height());
        const auto faults = ui_testing::LayoutFaults(&window, nullptr, bands);
        ASSERT_EQ(faults.size(), c.bTouches ? 1u : 0u) << c.iCapTop << (c.bRule ? ", a rule" : "") << ": "
                                                         << (faults.empty() ? std::string() : faults.front());
        if (c.bTouches) {
            EXPECT_NE(faults[0].find("touches the edge of a band"), std::string::npos) << faults[0];
        }
        // Unasked, the check leaves the bands alone.
        EXPECT_TRUE(ui_testing::LayoutFaults(&window).empty()) << c.iCapTop;
    }
    // The same down the letters: a band (a tab) whose side ends at column 60
    // runs into a line that starts before it or on it, not into one two pixels
    // past it, nor does a rule of one pixel at its place.
    const struct {
        bool bRule;
        int iLeft;      // the column the line starts at
        bool bTouches;
    } kDown[] = {{false, 40, true}, {false, 60, true}, {false, 62, false}, {true, 40, false}};
    for (const auto& c : kDown) {
        picture.fill(ground);
        {
            QPainter painter(&picture);
            painter.fillRect(c.bRule ? QRect(59, 0, 1, 120) : QRect(0, 0, 60, 120), band);
        }
        pBackground->setPixmap(picture);
        pLine->setGeometry(c.iLeft, 50, 230, metrics.height());
        const auto faults = ui_testing::LayoutFaults(&window, nullptr, bands);
        ASSERT_EQ(faults.size(), c.bTouches ? 1u : 0u) << "from column " << c.iLeft << (c.bRule ? ", a rule" : "")
                                                         << ": " << (faults.empty() ? std::string() : faults.front());
        if (c.bTouches) {
            EXPECT_NE(faults[0].find("touches the edge of a band at column"), std::string::npos) << faults[0];
        }
    }
}

// A box the picture draws under a holder of labels (a capsule) shows whole
// beside the screen's scroll bar, and so does a text: the bar over the box's
// rim, or over the end of a text, hides part of it; beside them, wholly
// inside the box or over the whole of it, it hides nothing in part. A holder
// on plain ground is no box.
TEST(ScreenTextParts, TheLayoutCheckFindsABoxOrATextPartlyUnderTheScrollBar) {
    ui_testing::UiApp();
    QWidget window;
    window.resize(300, 160);
    window.setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 11px; }"));
    auto* pScreen = new QWidget(&window);
    pScreen->setObjectName(QStringLiteral("frmWeekPostseason"));
    pScreen->setGeometry(window.rect());
    QPixmap picture(300, 160);
    picture.fill(QColor(0x0a, 0x16, 0x2d));
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(0x4a, 0x62, 0x8a));
        painter.setBrush(QColor(0x16, 0x2b, 0x52));
        painter.drawRoundedRect(QRectF(10.5, 10.5, 200, 120), 6, 6);
    }
    auto* pBackground = new QLabel(pScreen);
    pBackground->setObjectName(QStringLiteral("imgBackground"));
    pBackground->setGeometry(pScreen->rect());
    pBackground->setPixmap(picture);
    auto* pCapsule = new QWidget(pScreen);
    pCapsule->setObjectName(QStringLiteral("capsule1"));
    pCapsule->setGeometry(10, 10, 200, 120);
    auto* pTitle = new QLabel(QStringLiteral("Magnolia Bowl"), pCapsule);
    pTitle->setGeometry(8, 8, 100, 16);
    auto* pBar = new dtVisualScrollBar(pScreen);
    pBar->setObjectName(QStringLiteral("dtScrollBar"));
    pBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    window.show();
    const struct {
        QRect place; // the scroll bar's
        bool bBox;   // the box lies partly under it
    } kCases[] = {{{206, 20, 16, 100}, true},   {{214, 10, 16, 120}, false}, {{150, 40, 16, 60}, false},
                  {{190, 0, 40, 140}, true},    {{0, 0, 300, 160}, false}};
    for (const auto& c : kCases) {
        pBar->setGeometry(c.place);
        const auto faults = ui_testing::DrawnBoxFaults(&window);
        ASSERT_EQ(faults.size(), c.bBox ? 1u : 0u)
            << c.place.x() << ": " << (faults.empty() ? std::string() : faults.front());
        if (c.bBox) {
            EXPECT_NE(faults[0].find("capsule1's box of the picture lies partly under dtScrollBar"), std::string::npos)
                << faults[0];
        }
    }
    // On plain ground the holder draws no box.
    pBackground->setPixmap(QPixmap());
    pBar->setGeometry(kCases[0].place);
    EXPECT_TRUE(ui_testing::DrawnBoxFaults(&window).empty());

    // A title running under the bar shows the rest of its letters.
    pBackground->setPixmap(picture);
    pBar->setGeometry(60, 20, 16, 100);
    auto faults = ui_testing::LayoutFaults(&window);
    ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? std::string() : faults.back());
    EXPECT_NE(faults[0].find("'Magnolia Bowl' lies partly under dtScrollBar"), std::string::npos) << faults[0];
    pBar->setGeometry(214, 10, 16, 120);
    faults = ui_testing::LayoutFaults(&window);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? std::string() : faults.front());
}

// A thin rule of the picture (a panel's rim) running down a line's letters
// shows through them: asked to, the check finds it, where the line starts
// before the rule or on it, and not where the line starts past it, nor at the
// side of a band (the band check's), nor a rule across the letters.
TEST(ScreenTextParts, TheLayoutCheckFindsARuleOfThePictureDownALine) {
    ui_testing::UiApp();
    QWidget window;
    window.resize(300, 120);
    window.setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 11px; }"));
    // A panel's rim, and a shade close to the ground (a band, or a rule too
    // faint to count as drawing under a text).
    const QColor ground(0x16, 0x2b, 0x52), rim(0x4a, 0x62, 0x8a), band(0x23, 0x41, 0x74);
    QPixmap picture(300, 120);
    auto* pBackground = new QLabel(&window);
    pBackground->setGeometry(window.rect());
    auto* pLine = new QLabel(QStringLiteral("Offense leaders"), &window);
    window.show();
    pLine->ensurePolished();
    const auto rules = [](const QWidget* p) { return p->objectName().isEmpty(); };
    const struct {
        QRect drawn;
        bool bRim; // drawn in the rim's colour, else in the band's
        int iLeft; // the column the line starts at
        bool bRule;
    } kCases[] = {{{60, 0, 1, 120}, true, 40, true},   {{60, 0, 1, 120}, true, 60, true},
                  {{60, 0, 1, 120}, true, 62, false},  {{60, 0, 1, 120}, false, 40, true},
                  {{0, 0, 60, 120}, false, 40, false}, {{0, 55, 300, 1}, false, 40, false}};
    for (const auto& c : kCases) {
        picture.fill(ground);
        {
            QPainter painter(&picture);
            painter.fillRect(c.drawn, c.bRim ? rim : band);
        }
        pBackground->setPixmap(picture);
        pLine->setGeometry(c.iLeft, 50, 200, 16);
        const auto faults = ui_testing::LayoutFaults(&window, nullptr, nullptr, rules);
        ASSERT_EQ(faults.size(), c.bRule ? 1u : 0u) << "from column " << c.iLeft << ": "
                                                      << (faults.empty() ? std::string() : faults.front());
        if (c.bRule) {
            EXPECT_NE(faults[0].find("'Offense leaders' has a rule of the picture down it at column 60"),
                      std::string::npos)
                << faults[0];
        }
        // Unasked, the check leaves the rules alone.
        EXPECT_TRUE(ui_testing::LayoutFaults(&window).empty()) << c.iLeft;
    }
}

// A panel of a screen's picture drawn over part of another leaves the
// other's rims stopping against its own: over the other's foot, wider or
// narrower than it, or over its side. Panels apart, a pixel apart, a box drawn
// inside a panel, boxes side by side and a heading line drawn up to a rim are
// no panel over another.
TEST(ScreenTextParts, TheLayoutCheckFindsAPanelOfThePictureOverAnother) {
    ui_testing::UiApp();
    QWidget window;
    window.resize(320, 240);
    auto* pScreen = new QWidget(&window);
    pScreen->setObjectName(QStringLiteral("frmPanels"));
    pScreen->setGeometry(10, 20, 300, 200);
    auto* pBackground = new QLabel(pScreen);
    pBackground->setObjectName(QStringLiteral("picBackground"));
    pBackground->setGeometry(pScreen->rect());
    window.show();
    const QColor night(0x0a, 0x16, 0x2d), navy(0x0e, 0x1d, 0x3a), panel(0x16, 0x2b, 0x52), bar(0x23, 0x41, 0x74),
        rim(0x4a, 0x62, 0x8a), gold(0xf1, 0xbf, 0x45);
    // The game's panel: a rounded rim, a fill falling from the panel colour to
    // the dark one and a lighter bar across its top.
    const auto drawPanel = [&](QPainter& painter, const QRectF& r) {
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0.0, panel);
        fill.setColorAt(1.0, navy);
        painter.setPen(QPen(rim, 1.0));
        painter.setBrush(fill);
        painter.drawRoundedRect(r, 6, 6);
        painter.fillRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, 20), bar);
    };
    const QRectF first(20.5, 20.5, 160, 100);
    const struct {
        const char* sWhat;
        QRectF second;
        bool bHeading; // a gold heading line across the first, up to its rims
        bool bOver;
    } kCases[] = {
        {"below it", {20.5, 130.5, 200, 50}, false, false},
        {"a pixel below it", {20.5, 122.5, 200, 50}, false, false},
        {"beside it, a pixel apart", {182.5, 20.5, 100, 100}, false, false},
        {"inside it", {40.5, 50.5, 80, 50}, false, false},
        {"below it, the first with a heading line", {20.5, 130.5, 200, 50}, true, false},
        {"over its foot, wider", {10.5, 110.5, 200, 60}, false, true},
        {"over its foot, narrower", {20.5, 112.5, 100, 60}, false, true},
        {"over its side", {150.5, 10.5, 100, 130}, false, true},
    };
    for (const auto& c : kCases) {
        QPixmap picture(300, 200);
        picture.fill(night);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            drawPanel(painter, first);
            if (c.bHeading) {
                painter.setPen(QPen(gold, 1.0));
                painter.drawLine(QPointF(21, 60.5), QPointF(180, 60.5));
            }
            drawPanel(painter, c.second);
        }
        pBackground->setPixmap(picture);
        const auto faults = ui_testing::StackedPanelFaults(&window);
        EXPECT_EQ(!faults.empty(), c.bOver) << c.sWhat << ": " << (faults.empty() ? std::string() : faults.front());
        if (!faults.empty()) {
            EXPECT_EQ(faults[0].rfind("frmPanels's picture draws a panel over another: the rim along ", 0), 0u)
                << faults[0];
        }
    }
    // Held whole by every screen's layout check.
    EXPECT_FALSE(ui_testing::ScreenLayoutFaults(&window).empty());
}

// A text in a scrolling box is whole when the box scrolls to all of it: a
// long text in a box that grows its label passes, however little of it shows
// at once; one in a box that keeps its label at its own size is cut.
TEST(ScreenTextParts, TheLayoutCheckFindsATextCutInItsScrollingBox) {
    ui_testing::UiApp();
    QWidget window;
    window.resize(300, 200);
    window.setStyleSheet(QStringLiteral("QWidget { background: #14294e; } QLabel { color: white; font-size: 11px; }"));
    auto* pText = new QLabel(&window);
    pText->setObjectName(QStringLiteral("lblVotes"));
    modScreenParts::ScrollText(&window, pText, QRect(10, 10, 200, 40));
    window.show();
    pText->setText(QStringLiteral("Neuse College 57, Tidemark College 54, ").repeated(12));
    const auto grown = ui_testing::LayoutFaults(&window);
    EXPECT_TRUE(grown.empty()) << grown.front();
    auto* pFixed = new QScrollArea(&window);
    pFixed->setGeometry(10, 100, 200, 60);
    auto* pKept = new QLabel(pText->text());
    pKept->setObjectName(QStringLiteral("lblKept"));
    pKept->setWordWrap(true);
    pKept->resize(190, 60);
    pFixed->setWidget(pKept);
    pFixed->show();
    const auto faults = ui_testing::LayoutFaults(&window);
    ASSERT_EQ(faults.size(), 1u) << faults.front();
    EXPECT_NE(faults[0].find("lblKept"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("is cut in its scrolling box"), std::string::npos) << faults[0];
}
