/*
 * Builds and adjusts the labels screens are made of: it fits texts, loads pictures, works out
 * readable text colours and lays out the team banner. SetFittedText and FitBanner append a marked
 * font size to a label's style sheet and strip the earlier one first, so they can run repeatedly
 * on one label. Picture does the loading for the other routines here and shares its set of failed
 * paths with MissingPictures and ClearMissingPictures. AddTeamBanner creates the names that
 * modNavigation::LoadTeamHeader fills later, and HoverCloseButton leaves the painting to
 * modNavigation.
 */
#include "ui/modScreenParts.h"

#include "platform/Paths.h"
#include "ui/modNavigationScreens.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QRect>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <cmath>
#include <set>

namespace modScreenParts {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A text such as <b>Lee</b> would lose its tags and turn bold; escaped, it shows the tags as
// typed. The pre-wrap paragraph keeps runs of blanks and line breaks, which rich text would
// otherwise fold into one blank.
QString PlainTip(const QString& s) {
    if (!Qt::mightBeRichText(s))
        return s;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + s.toHtmlEscaped() + QStringLiteral("</p>");
}

// The size a fitting routine set, marked so a later text starts from the screen's own.
const QRegularExpression kFitted(QStringLiteral(" ?font-size: *\\d+px; */\\*fitted\\*/"));

void SetFittedText(QLabel* pLabel, const QString& sText, int iMinPixels) {
    // The size this routine set is marked, so a later text starts from the
    // screen's own size and any colour the label carries stays.
    QString sStyle = pLabel->styleSheet();
    // The comparison after this spares a needless setStyleSheet, which makes Qt style the label
    // anew.
    sStyle.remove(kFitted);
    if (sStyle != pLabel->styleSheet())
        pLabel->setStyleSheet(sStyle);
    pLabel->setText(sText);
    static const char* const kElided = "fittedElided";
    // The property records that the tip came from an earlier cut text. Such a tip is cleared; one
    // the screen set itself stays.
    if (pLabel->property(kElided).toBool()) {
        pLabel->setToolTip(QString());
        pLabel->setProperty(kElided, false);
    }
    // A style sheet's font reaches the label when it is polished, normally at first show. Without
    // this call a label not yet shown would be measured in the wrong font.
    pLabel->ensurePolished();
    QFont font = pLabel->font();
    const int iWidth = pLabel->contentsRect().width() - 2 * pLabel->margin();
    if (QFontMetrics(font).horizontalAdvance(sText) <= iWidth)
        return;
    // QFontInfo gives the pixel size in use; QFont::pixelSize() is -1 for a font set in points.
    int iPixels = QFontInfo(font).pixelSize();
    // From 11 pixels with a minimum of 8 this tries 10, 9 and 8, stopping at the first size that
    // fits, or at 8 even when the text is still too wide.
    do {
        font.setPixelSize(--iPixels);
    } while (iPixels > iMinPixels && QFontMetrics(font).horizontalAdvance(sText) > iWidth);
    // The size is added behind the label's own declarations, so those must be bare (no selector)
    // and end in a semicolon. A later font-size overrides an earlier one, and the text added here
    // must keep matching kFitted or it could not be removed again.
    pLabel->setStyleSheet(sStyle + QStringLiteral(" font-size: %1px; /*fitted*/").arg(iPixels));
    // Cut letters would read as another word: the line ends in an ellipsis.
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(sText) > iWidth) {
        pLabel->setText(metrics.elidedText(sText, Qt::ElideRight, iWidth));
        // A tip the screen gave the label is not overwritten, and then the mark stays unset too.
        if (pLabel->toolTip().isEmpty()) {
            pLabel->setToolTip(PlainTip(sText));
            pLabel->setProperty(kElided, true);
        }
    }
}

namespace {
// Each path once, so a picture asked for again and again costs nothing more.
std::set<std::string>& Missing() {
    // Created on first use and kept until the program ends; Picture, MissingPictures and
    // ClearMissingPictures all work on this one set.
    static std::set<std::string> missing;
    return missing;
}
} // namespace

QPixmap Picture(const std::string& sPath) {
    if (sPath.empty())
        return QPixmap();
    QPixmap picture(QString::fromStdString(sPath));
    // A null pixmap covers a file Qt can't decode as well as one that isn't there.
    if (picture.isNull())
        Missing().insert(sPath);
    return picture;
}

// Returns a copy in sorted order, so a later clear doesn't touch a list already taken.
std::vector<std::string> MissingPictures() { return {Missing().begin(), Missing().end()}; }

void ClearMissingPictures() { Missing().clear(); }

// The order of the two colours makes no difference. White against black gives (1 + 0.05) / (0 +
// 0.05) = 21, and two equal colours give 1; the 0.05 also keeps black from dividing by zero.
double ContrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& text, const QColor& back, double dLeast) {
    if (ContrastRatio(text, back) >= dLeast)
        return text;
    // Away from the background's lightness: lighter on a dark ground, darker on a light one.
    const QColor hsl = text.toHsl();
    const bool bLighter = back.lightness() < 128;
    for (int iStep = 1; iStep <= 255; ++iStep) {
        // Each pass starts from the original lightness and moves one step further, so the first
        // shade that passes is the one nearest to the given colour. Once 0 or 255 is reached, more
        // steps would only repeat it, hence the break below.
        const int iLight = std::clamp(hsl.lightness() + (bLighter ? iStep : -iStep), 0, 255);
        // Measured as drawn: in whole red, green and blue steps.
        const QColor c = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), iLight).toRgb();
        const QColor drawn(c.red(), c.green(), c.blue());
        if (ContrastRatio(drawn, back) >= dLeast)
            return drawn;
        if (iLight == 0 || iLight == 255)
            break;
    }
    // The chosen direction can run out. On a grey of (127, 127, 127) a grey text is lightened up
    // to white, which reaches only about 4.0; black gives about 5.2, so with a least ratio of 4.5
    // black is returned.
    const QColor white(Qt::white), black(Qt::black);
    return ContrastRatio(white, back) >= ContrastRatio(black, back) ? white : black;
}

QColor PictureGroundUnder(const QLabel* pPicture, const QWidget* pPlace) {
    const QPixmap pixmap = pPicture->pixmap();
    if (pixmap.isNull() || pPicture->width() <= 0 || pPicture->height() <= 0)
        return QColor(Qt::black);
    const QImage image = pixmap.toImage();
    // Both corners are mapped to the same window and subtracted, which gives the place in the
    // picture label's own coordinates. The two widgets must therefore sit in one window, as mapTo
    // needs an ancestor.
    const QRect place(pPlace->mapTo(pPicture->window(), QPoint(0, 0)) - pPicture->mapTo(pPicture->window(), QPoint(0, 0)),
                      pPlace->size());
    // Scale from label to image, taking the picture as filling the label: an image 800 wide in a
    // label 400 wide gives 2, so x = 10 reads pixel 20.
    const double dX = image.width() / static_cast<double>(pPicture->width());
    const double dY = image.height() / static_cast<double>(pPicture->height());
    std::map<QRgb, std::pair<int, QRgb>> shades; // by shade: how often, and one colour of it
    // Every second row and column is enough for a count of shades and reads a quarter of the
    // pixels.
    for (int y = place.top(); y <= place.bottom(); y += 2)
        for (int x = place.left(); x <= place.right(); x += 2) {
            const int px = static_cast<int>(x * dX), py = static_cast<int>(y * dY);
            // Points beyond the image are skipped, so a place that overlaps it partly is judged by
            // the shared part alone.
            if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
                continue;
            const QRgb c = image.pixel(px, py);
            // The mask drops the low four bits of each channel and the alpha, so near colours
            // count together: 0x123456 and 0x1F3B5A both fall under 0x103050. The first pixel met
            // is kept, so the result is a colour the picture really holds.
            auto& [iCount, first] = shades[c & 0xF0F0F0];
            if (iCount++ == 0)
                first = c;
        }
    if (shades.empty())
        return QColor(Qt::black);
    const auto most = std::max_element(shades.begin(), shades.end(),
                                       [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
    return QColor(most->second.second);
}

void FitBanner(QLabel* pLabel) {
    // The resize at the end narrows the label, so its width can't serve as the room next time. The
    // first call stores the width it finds; a width the screen sets later doesn't change that
    // stored room.
    const QVariant designed = pLabel->property("bannerWidth");
    const int iRoom = designed.isValid() ? designed.toInt() : pLabel->width();
    if (!designed.isValid())
        pLabel->setProperty("bannerWidth", iRoom);
    // A size an earlier, longer name needed goes; this name is measured afresh.
    QString sStyle = pLabel->styleSheet();
    sStyle.remove(kFitted);
    if (sStyle != pLabel->styleSheet())
        pLabel->setStyleSheet(sStyle);
    pLabel->ensurePolished();
    const QString sText = pLabel->text();
    // The width of the copies that show whole in the room, 0 when not even one does.
    const auto wholeWidth = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        int iWhole = 0;
        // A copy ends where the text ends or two blanks follow (a name holds single blanks).
        for (int i = 1; i <= sText.size(); ++i) {
            const bool bEnd = i == sText.size() || (sText[i] == QLatin1Char(' ') && i + 1 < sText.size() &&
                                                     sText[i + 1] == QLatin1Char(' '));
            // In a gap of four blanks the second and third are also followed by two blanks or by
            // one; looking at the character before keeps the end of a copy from being found again
            // inside the gap.
            if (!bEnd || sText[i - 1] == QLatin1Char(' '))
                continue;
            // Measured from the start of the text, with the earlier copies and gaps. With copies
            // of 100 pixels, gaps of 20 and a room of 420, the ends lie at 100, 220, 340 and 460,
            // so the result is 340.
            const int iAdvance = metrics.horizontalAdvance(sText.left(i));
            if (iAdvance > iRoom)
                break;
            iWhole = iAdvance;
        }
        return iWhole;
    };
    QFont font = pLabel->font();
    int iWhole = wholeWidth(font);
    // A blank text has no copy to fit, so its font is left alone.
    if (iWhole == 0 && !sText.trimmed().isEmpty()) {
        // Not one copy of a long name fits: its letters shrink until one does.
        int iPixels = QFontInfo(font).pixelSize();
        // The shrinking stops at 6 pixels. A name too wide even then leaves iWhole at 0, and the
        // label takes its full room.
        while (iWhole == 0 && iPixels > 6) {
            font.setPixelSize(--iPixels);
            iWhole = wholeWidth(font);
        }
        pLabel->setStyleSheet(sStyle + QStringLiteral(" font-size: %1px; /*fitted*/").arg(iPixels));
    }
    // A whole width of 340 with no margin gives 342 pixels, never more than the room.
    pLabel->resize(iWhole > 0 ? std::min(iRoom, iWhole + 2 + 2 * pLabel->margin()) : iRoom, pLabel->height());
}

QPixmap ScreenPicture(const std::string& sFolder, const std::string& sFile) {
    return Picture(platform::AssetPath("\\graphics\\screens\\" + sFolder + "\\" + sFile).string());
}

QLabel* NewLabel(QWidget* pForm, const QString& sName, const QRect& place, bool bWatched) {
    auto* pLabel = new QLabel(pForm);
    // Every text shows as written: a name from another coach's file or a
    // folder is never read as markup.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setObjectName(sName);
    pLabel->setGeometry(place);
    pLabel->setMouseTracking(true);
    if (bWatched) pLabel->installEventFilter(pForm);
    return pLabel;
}

namespace {
// One key for MarkGround and IsGround. A widget without the property yields an invalid QVariant,
// which toBool turns into false.
constexpr const char* kGround = "formGround";
}

void MarkGround(QWidget* pWidget) {
    pWidget->setProperty(kGround, true);
    pWidget->setMouseTracking(true);
}

bool IsGround(const QWidget* pWidget) { return pWidget->property(kGround).toBool(); }

void ScrollText(QWidget* pForm, QLabel* pLabel, const QRect& place) {
    auto* pBox = new QScrollArea(pForm);
    // The box is named after the label, so the label needs its name before this call: lblNote
    // gives scrlblNote.
    pBox->setObjectName(QStringLiteral("scr") + pLabel->objectName());
    pBox->setGeometry(place);
    pBox->setFrameShape(QFrame::NoFrame);
    pBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label takes the width of the visible area, so word wrap has a width to work with and the
    // height can grow past the box.
    pBox->setWidgetResizable(true);
    pBox->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                                       "QScrollBar:vertical { background: #16294f; width: 10px; margin: 0; }"
                                       "QScrollBar::handle:vertical { background: #4a628a; min-height: 16px; }"
                                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"));
    pLabel->setWordWrap(true);
    // setWidget moves the label into the box's viewport and hands over its ownership. It is then
    // no longer a direct child of the form, though a recursive findChild still reaches it.
    pBox->setWidget(pLabel);
}

bool IsLeftClick(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() != QEvent::MouseButtonRelease) return false;
    const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
    const auto* pWidget = qobject_cast<QWidget*>(pWatched);
    // Qt sends the release to the widget that was pressed, even when the mouse has left it. The
    // position is local to that widget, so a press dragged outside before letting go doesn't
    // count.
    return pMouse->button() == Qt::LeftButton && pWidget && pWidget->rect().contains(pMouse->position().toPoint());
}

void ShowDot(QLabel* pLabel, const modNavigation::RatingDot& dot) {
    pLabel->setPixmap(Picture(dot.sPath));
    pLabel->setToolTip(Text(dot.sWord));
}

// The names have to match those LoadTeamMarquee and LoadTeamHeader look up. The marquee's 420
// pixels become the room FitBanner stores on its first run.
void AddTeamBanner(QWidget* pForm) {
    const auto label = [pForm](const QString& sName, const QRect& place) { return NewLabel(pForm, sName, place, false); };
    label(QStringLiteral("lblTeamMarquee"), QRect(20, 8, 420, 30))
        ->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 18px; font-weight: bold;"));
    label(QStringLiteral("lblTeamAbbr"), QRect(20, 40, 120, 20));
    label(QStringLiteral("imgLogo"), QRect(690, 8, 80, 80));
    for (int i = 1; i <= 2; ++i) {
        auto* pColor = new QFrame(pForm);
        pColor->setObjectName(QStringLiteral("shColor_%1").arg(i));
        // The bars start at x = 20 and x = 80; at 56 wide they leave a gap of 4.
        pColor->setGeometry(20 + (i - 1) * 60, 64, 56, 8);
    }
    const char* asRankCaptions[] = {"Coach poll rank", "Media poll rank", "Recruit Class rank",
                                    "Prestige",        "Strength of Schedule", "Conference Projection"};
    // Runs parallel to the captions above: both arrays need the same order and six entries.
    const char* asRankLabels[] = {"lblCoachPoll", "lblMediaPoll", "lblRecruitRank", "lblPrestige", "lblSOS", "lblConfProj"};
    // The three rows end above the panels the screens' pictures draw from 150 down.
    for (int i = 0; i < 6; ++i) {
        // Two columns of three rows: i = 4 gives column 1, row 1, so the caption is at (510, 110)
        // and its value at x = 642.
        const int x = 250 + (i / 3) * 260, y = 92 + (i % 3) * 18;
        label(QStringLiteral("Label2_%1").arg(i), QRect(x, y, 130, 18))->setText(QString::fromLatin1(asRankCaptions[i]));
        label(QString::fromLatin1(asRankLabels[i]), QRect(x + 132, y, 120, 18));
    }
}

// Moves arrive without a pressed button only because the labels track the mouse, as NewLabel sets
// up. The labels are compared by address, so a null one simply never matches.
bool HoverCloseButton(QObject* pWatched, QEvent* pEvent, const QLabel* pCloseButton, const QLabel* pBottomClose) {
    if (pEvent->type() != QEvent::MouseMove)
        return false;
    if (pWatched == pCloseButton)
        modNavigation::LightCloseButton();
    else if (pWatched == pBottomClose)
        modNavigation::UnlightCloseButton();
    else
        return false; // another control's move, for the screen's own hover
    return true;
}

} // namespace modScreenParts
