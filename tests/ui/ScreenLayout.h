#pragma once
// Whether a window reads whole, as a player sees it: every shown text inside
// its control and inside what holds it, no two texts over one another (words
// a picture carries count as text), and every text readable against what lies
// under it. Texts are measured in the font they are drawn in; what lies under
// a text is found by drawing the window once with every caption blanked and
// every combo box put away (a box over words in a picture hides them).
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStringList>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace ui_testing {

// The contrast of two colours as the ratio of their relative luminances
// (1 for the same colour, 21 for black on white).
inline double ContrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace layout_detail {

// A team banner (the marquee, or a label the screen fits as a banner)
// repeats a name past its edge on purpose; it may end only between two
// copies, never inside one.
inline bool EndsBetweenCopies(const QWidget* p, const QString& sText, int iShown) {
    if (p->objectName() != QStringLiteral("lblTeamMarquee") && !p->property("bannerWidth").isValid())
        return false;
    const QFontMetrics metrics(p->font());
    int i = 0;
    while (i < sText.size() && metrics.horizontalAdvance(sText.left(i + 1)) <= iShown)
        ++i;
    return i == sText.size() || sText[i] == QLatin1Char(' ');
}

// The contrast a text needs to be read: large letters (24 pixels, or 19
// bold) read at 3; a smaller caption needs more (a bright red on a dark
// grey or a lavender on crimson, at 3, blur in the real window, while the
// screens' grey-blue captions on their panels, at 3.6, read).
inline double LeastContrast(const QFont& font) {
    const QFontInfo info(font);
    const bool bLarge = info.pixelSize() >= 24 || (info.pixelSize() >= 19 && info.bold());
    return bLarge ? 3.0 : 3.5;
}

// A text a screen draws in a school's colour keeps 4.5 on what lies under it,
// whatever its size, in the colour it is given and in its letters as drawn:
// the screens lighten or darken such a colour to that
// (modScreenParts::ReadableOn), as a caption of the game's own colours need not.
constexpr double kSchoolColourContrast = 4.5;
constexpr const char* kSchoolColour = "schoolColour";

inline QRect InWindow(const QWidget* p, const QWidget* pWindow) {
    return QRect(p->mapTo(pWindow, QPoint(0, 0)), p->size());
}

// The window drawn once with the widgets put away, with no signal of theirs
// reaching the screen and the focus given back where it was.
inline QImage GrabWithout(QWidget* pWindow, const std::vector<QPointer<QWidget>>& away) {
    QPointer<QWidget> pFocus = QApplication::focusWidget();
    for (const auto& p : away)
        if (p) {
            p->blockSignals(true);
            p->hide();
        }
    const QImage under = pWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const auto& p : away)
        if (p) {
            p->show();
            p->blockSignals(false);
        }
    if (pFocus && QApplication::focusWidget() != pFocus)
        pFocus->setFocus(Qt::OtherFocusReason);
    return under;
}

// The part of a widget its ancestors let show.
inline QRect ShownPart(const QWidget* p, const QWidget* pWindow) {
    QRect r = InWindow(p, pWindow);
    for (const QWidget* pUp = p->parentWidget(); pUp && pUp != pWindow; pUp = pUp->parentWidget())
        r &= InWindow(pUp, pWindow);
    return r & pWindow->rect();
}

// The screen a widget belongs to: its outermost ancestor below the window
// whose name marks a form, else the window.
inline const QWidget* ScreenOf(const QWidget* p, const QWidget* pWindow) {
    const QWidget* pScreen = pWindow;
    for (const QWidget* pUp = p->parentWidget(); pUp && pUp != pWindow; pUp = pUp->parentWidget())
        if (pUp->objectName().startsWith(QStringLiteral("frm")))
            pScreen = pUp;
    return pScreen;
}

struct TextItem {
    QWidget* pWidget = nullptr;
    QString sText;
    QRect ink;   // in window coordinates, where the letters fall
    QRect shown; // the part of the widget its ancestors show
    bool bLabel = false;
    std::size_t iOrder = 0; // painting order
};

// Where a label's letters fall: the line boxes the label lays its text in,
// trimmed to the letters' cap height and descent.
inline QRect LabelInk(QLabel* pLabel) {
    const QFontMetrics metrics(pLabel->font());
    const int m = pLabel->margin();
    const QRect box = pLabel->contentsRect().adjusted(m, m, -m, -m);
    int iFlags = static_cast<int>(pLabel->alignment());
    if (pLabel->wordWrap())
        iFlags |= Qt::TextWordWrap;
    const QString sText = pLabel->text();
    QRect r = metrics.boundingRect(box, iFlags, sText);
    const QString sLast = sText.split(QLatin1Char('\n')).constLast();
    const int iDescent = std::max(0, metrics.tightBoundingRect(sLast.isEmpty() ? sText : sLast).bottom());
    r.setTop(r.top() + metrics.ascent() - metrics.capHeight());
    r.setBottom(r.bottom() - metrics.descent() + iDescent);
    return r;
}

// The game's own scroll bar, which a list screen stands beside its list: it
// paints the whole of its place.
inline bool ListScroller(const QWidget* p) { return p->inherits("dtVisualScrollBar"); }

inline bool Opaque(const QWidget* p) {
    if (const auto* pLabel = qobject_cast<const QLabel*>(p))
        return !pLabel->pixmap().isNull() && !pLabel->pixmap().hasAlphaChannel();
    return p->autoFillBackground() || qobject_cast<const QComboBox*>(p) || qobject_cast<const QLineEdit*>(p) ||
           qobject_cast<const QAbstractScrollArea*>(p) || ListScroller(p);
}

inline std::string Name(const QWidget* p) {
    const std::string s = p->objectName().toStdString();
    return s.empty() ? std::string(p->metaObject()->className()) : s;
}

inline std::string Quoted(const QString& s) {
    QString t = s;
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return "'" + t.toStdString() + "'";
}

inline void InPaintOrder(QWidget* p, std::vector<QWidget*>& out) {
    for (QObject* pChild : p->children()) {
        auto* pWidget = qobject_cast<QWidget*>(pChild);
        if (!pWidget || pWidget->isWindow() || pWidget->isHidden())
            continue;
        out.push_back(pWidget);
        InPaintOrder(pWidget, out);
    }
}

inline bool Within(const QWidget* p, const QWidget* pAncestor) {
    for (; p; p = p->parentWidget())
        if (p == pAncestor)
            return true;
    return false;
}

// A row pointer drawn as a glyph (a triangle) stands against the text it
// points at on purpose: the two are meant to read together.
inline bool PointerGlyph(const QString& s) {
    const QString t = s.trimmed();
    static const QString kPointers = QStringLiteral("\u25B6\u25B8\u25BA\u25C0\u25C2\u25C4");
    return t.size() == 1 && kPointers.contains(t[0]);
}

// Where a one-line text's letters begin: blanks that lead it (a column of
// figures set out with spaces) are no ink.
inline QRect LettersOf(const TextItem& t) {
    QRect r = t.ink;
    const auto* pLabel = qobject_cast<const QLabel*>(t.pWidget);
    if (t.sText.contains(QLatin1Char('\n')) || (pLabel && pLabel->wordWrap()))
        return r;
    qsizetype n = 0;
    while (n < t.sText.size() && t.sText[n].isSpace())
        ++n;
    r.setLeft(r.left() + QFontMetrics(t.pWidget->font()).horizontalAdvance(t.sText.left(n)));
    return r;
}

// Two texts side by side on one line with less than a blank of the first's
// font between them read as one ("Above Average (65)29th"): a line, empty
// when they stand apart.
inline std::string RunTogether(const TextItem& ta, const TextItem& tb) {
    // Texts of other lines first, at the cost of a rectangle each.
    const QRect lineA = ta.ink & ta.shown, lineB = tb.ink & tb.shown;
    if (lineA.isEmpty() || lineB.isEmpty())
        return {};
    const int iShared = std::min(lineA.bottom(), lineB.bottom()) - std::max(lineA.top(), lineB.top()) + 1;
    if (iShared * 2 < std::min(lineA.height(), lineB.height()))
        return {};
    if (PointerGlyph(ta.sText) || PointerGlyph(tb.sText))
        return {};
    const QRect a = LettersOf(ta) & ta.shown, b = LettersOf(tb) & tb.shown;
    if (a.isEmpty() || b.isEmpty())
        return {};
    const bool bAFirst = a.left() <= b.left();
    const TextItem& first = bAFirst ? ta : tb;
    const TextItem& second = bAFirst ? tb : ta;
    const int iGap = (bAFirst ? b.left() - a.right() : a.left() - b.right()) - 1;
    const int iBlank = QFontMetrics(first.pWidget->font()).horizontalAdvance(QLatin1Char(' '));
    if (iGap < 0 || iGap >= iBlank)
        return {};
    return Name(first.pWidget) + " " + Quoted(first.sText) + " runs into " + Name(second.pWidget) + " " +
           Quoted(second.sText) + " (" + std::to_string(iGap) + " pixels apart)";
}

// The scrolling box a text is the content of (a label a box scrolls), or null.
inline const QAbstractScrollArea* ScrollBoxOf(const QWidget* p) {
    const QWidget* pView = p->parentWidget();
    return pView ? qobject_cast<const QAbstractScrollArea*>(pView->parentWidget()) : nullptr;
}

// What a scrolling box can bring into view, in window coordinates as its
// content now lies: the shown part of its viewport, stretched by as far as its
// bars scroll each way.
inline QRect ScrollReach(const QAbstractScrollArea* pBox, const QWidget* pWindow) {
    const QRect view = ShownPart(pBox->viewport(), pWindow);
    const QScrollBar* pAcross = pBox->horizontalScrollBar();
    const QScrollBar* pDown = pBox->verticalScrollBar();
    return QRect(view.left() - (pAcross->value() - pAcross->minimum()), view.top() - (pDown->value() - pDown->minimum()),
                 view.width() + pAcross->maximum() - pAcross->minimum(),
                 view.height() + pDown->maximum() - pDown->minimum());
}

// The relative luminance of a pixel, from a table of its channels: the band
// check looks at every pixel round every text of a screen.
inline double Luminance(QRgb c) {
    static const std::array<double, 256> kChannel = [] {
        std::array<double, 256> a{};
        for (std::size_t i = 0; i < a.size(); ++i) {
            const double v = static_cast<double>(i) / 255.0;
            a[i] = v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return a;
    }();
    return 0.2126 * kChannel[static_cast<std::size_t>(qRed(c))] + 0.7152 * kChannel[static_cast<std::size_t>(qGreen(c))] +
           0.0722 * kChannel[static_cast<std::size_t>(qBlue(c))];
}

// Whether two pixels of a drawing (points in window coordinates, the drawing
// dScale of its pixels to one of the window's) step apart by a contrast of
// 1.25 or more, the least the eye tells apart; a point outside it steps from
// nothing.
inline bool StepApart(const QImage& drawing, double dScale, QPoint a, QPoint b) {
    const auto at = [&](QPoint w) {
        const int px = static_cast<int>(w.x() * dScale), py = static_cast<int>(w.y() * dScale);
        const bool bOutside = px < 0 || py < 0 || px >= drawing.width() || py >= drawing.height();
        return bOutside ? -1.0 : Luminance(drawing.pixel(px, py));
    };
    const double la = at(a), lb = at(b);
    return la >= 0 && lb >= 0 && (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05) >= 1.25;
}

// Where a band of the drawing under a text (a ground of another shade, as a
// panel's title bar or the rim of a tab) ends across the text's letters: from
// their top row to their foot, or, running down them, from their first column
// to their last: the line touches the band. The edge is a step of a contrast
// of 1.25 or more between two pixels two apart, as on the team headers,
// running along half the letters' width (or down half their height), with
// each ground holding for two pixels more beyond it; a thin rule (a line of a
// pixel or two on one ground) is no band. Empty when the letters stand clear
// of every band.
inline std::string BandEdgeAlong(const QImage& under, double dScale, const QRect& letters) {
    const auto differ = [&](QPoint a, QPoint b) { return StepApart(under, dScale, a, b); };
    // An edge at e: step one row down for an edge across the letters, one
    // column along for an edge running down them.
    const auto edge = [&](QPoint e, QPoint step) {
        return differ(e - step, e + step) && !differ(e - step, e - 3 * step) && !differ(e + step, e + 3 * step);
    };
    for (int e = letters.top(); e <= letters.bottom(); ++e) {
        int iAlong = 0;
        for (int x = letters.left(); x <= letters.right(); ++x)
            iAlong += edge(QPoint(x, e), QPoint(0, 1)) ? 1 : 0;
        if (iAlong * 2 >= letters.width())
            return "row " + std::to_string(e);
    }
    for (int e = letters.left(); e <= letters.right(); ++e) {
        int iDown = 0;
        for (int y = letters.top(); y <= letters.bottom(); ++y)
            iDown += edge(QPoint(e, y), QPoint(1, 0)) ? 1 : 0;
        if (iDown * 2 >= letters.height())
            return "column " + std::to_string(e);
    }
    return {};
}

// Where a thin rule of the drawing under a text (the rim of a panel, a frame
// line) runs down the text's letters: a column of pixels standing out by a
// contrast of 1.25 from the pixels two off on either side, which hold one
// ground, down half the letters' height. Empty when no rule runs down them.
inline std::string RuleDownAlong(const QImage& under, double dScale, const QRect& letters) {
    const auto differ = [&](int xa, int xb, int y) { return StepApart(under, dScale, QPoint(xa, y), QPoint(xb, y)); };
    for (int x = letters.left(); x <= letters.right(); ++x) {
        int iDown = 0;
        for (int y = letters.top(); y <= letters.bottom(); ++y)
            iDown += differ(x, x - 2, y) && differ(x, x + 2, y) && !differ(x - 2, x + 2, y) ? 1 : 0;
        if (iDown * 2 >= letters.height())
            return "column " + std::to_string(x);
    }
    return {};
}

} // namespace layout_detail

// Marks texts a screen shows in a school's colours: LayoutFaults holds them
// to the contrast of such a colour (kSchoolColourContrast).
inline void ShowsSchoolColour(std::initializer_list<QWidget*> texts) {
    for (QWidget* p : texts)
        if (p)
            p->setProperty(layout_detail::kSchoolColour, true);
}

// Every fault of the window's shown texts, one line each. Given fnApart, also
// every text it picks that stands beside another on one line less than a
// blank apart, the two reading as one. Given fnBands, also every text it picks
// whose letters a band of the drawing under them ends across: a first line
// touching its panel's title bar. Given fnRules, also every text it picks
// that a thin rule of the drawing runs down: a caption over a panel's rim.
inline std::vector<std::string> LayoutFaults(QWidget* pWindow,
                                             const std::function<bool(const QWidget*)>& fnApart = nullptr,
                                             const std::function<bool(const QWidget*)>& fnBands = nullptr,
                                             const std::function<bool(const QWidget*)>& fnRules = nullptr) {
    using namespace layout_detail;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The layouts a text just given asks for settle, as they do before the
    // window paints: a scrolling box grows its label to its new text.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::vector<QWidget*> widgets;
    InPaintOrder(pWindow, widgets);

    std::vector<TextItem> items;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        QWidget* p = widgets[i];
        if (!p->isVisibleTo(pWindow))
            continue;
        p->ensurePolished();
        TextItem item;
        item.pWidget = p;
        item.iOrder = i;
        item.shown = ShownPart(p, pWindow);
        const QPoint at = p->mapTo(pWindow, QPoint(0, 0));
        if (auto* pLabel = qobject_cast<QLabel*>(p)) {
            if (!pLabel->pixmap().isNull() || pLabel->text().trimmed().isEmpty() || Qt::mightBeRichText(pLabel->text()))
                continue;
            item.sText = pLabel->text();
            item.ink = LabelInk(pLabel).translated(at);
            item.bLabel = true;
        } else if (auto* pBox = qobject_cast<QComboBox*>(p)) {
            if (pBox->currentText().isEmpty())
                continue;
            QStyleOptionComboBox option;
            option.initFrom(pBox);
            option.editable = pBox->isEditable();
            const QRect field =
                pBox->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, pBox);
            const QFontMetrics metrics(pBox->font());
            item.sText = pBox->currentText();
            item.ink = QRect(field.left(), field.top(), metrics.horizontalAdvance(item.sText), field.height())
                           .translated(at);
            // The style draws the current text a pixel inside the edit field.
            item.shown &= field.translated(at).adjusted(1, -2, -1, 2);
        } else {
            continue;
        }
        items.push_back(item);
    }

    // A text wholly under a later, opaque widget is not seen at all, nor is
    // one that a pop-up (an opaque widget of another parent) lies over. One
    // that a box or a scroll bar of its own screen covers in part shows the
    // rest of its letters (a stray "s" beside a combo box).
    std::vector<std::string> partly;
    auto covered = [&](const TextItem& t) {
        for (std::size_t j = t.iOrder + 1; j < widgets.size(); ++j) {
            const QWidget* p = widgets[j];
            if (Within(p, t.pWidget) || !p->isVisibleTo(pWindow) || !Opaque(p))
                continue;
            const QRect place = ShownPart(p, pWindow);
            const QRect letters = t.ink & t.shown;
            if (place.contains(letters))
                return true;
            if (!place.intersects(letters))
                continue;
            const bool bBox = qobject_cast<const QComboBox*>(p) || qobject_cast<const QLineEdit*>(p) || ListScroller(p);
            if (bBox && ScreenOf(p, pWindow) == ScreenOf(t.pWidget, pWindow)) {
                const QRect both = place & letters;
                if (both.width() < 2 || both.height() < 2)
                    continue;
                partly.push_back(Name(t.pWidget) + " " + Quoted(t.sText) + " lies partly under " + Name(p));
                return true;
            }
            if (p->parentWidget() != t.pWidget->parentWidget())
                return true;
        }
        return false;
    };
    std::erase_if(items, covered);

    std::vector<std::string> faults = partly;
    for (const TextItem& t : items) {
        // Text in a scrolling box shows as far as the reader scrolls: whole
        // in its own control, and no further than the box scrolls to.
        if (const auto* pBox = ScrollBoxOf(t.pWidget)) {
            const QRect own = InWindow(t.pWidget, pWindow).adjusted(-1, -1, 1, 1);
            const QRect reach = ScrollReach(pBox, pWindow).adjusted(-1, -1, 1, 1);
            if (!own.contains(t.ink) || !reach.contains(t.ink))
                faults.push_back(Name(t.pWidget) + " " + Quoted(t.sText) + " is cut in its scrolling box: needs " +
                                 std::to_string(t.ink.width()) + "x" + std::to_string(t.ink.height()) +
                                 ", its control holds " + std::to_string(own.width() - 2) + "x" +
                                 std::to_string(own.height() - 2) + " and the box reaches " +
                                 std::to_string(reach.width() - 2) + "x" + std::to_string(reach.height() - 2));
            continue;
        }
        const QRect inside = t.shown.adjusted(-1, -1, 1, 1);
        if (!inside.contains(t.ink) && !EndsBetweenCopies(t.pWidget, t.sText, t.shown.right() + 1 - t.ink.left())) {
            faults.push_back(Name(t.pWidget) + " " + Quoted(t.sText) + " is cut: needs " +
                             std::to_string(t.ink.width()) + "x" + std::to_string(t.ink.height()) + " at " +
                             std::to_string(t.ink.x()) + "," + std::to_string(t.ink.y()) + ", shows " +
                             std::to_string(t.shown.width()) + "x" + std::to_string(t.shown.height()) + " at " +
                             std::to_string(t.shown.x()) + "," + std::to_string(t.shown.y()));
        }
    }
    for (std::size_t a = 0; a < items.size(); ++a)
        for (std::size_t b = a + 1; b < items.size(); ++b) {
            const TextItem& ta = items[a];
            const TextItem& tb = items[b];
            if (ScreenOf(ta.pWidget, pWindow) != ScreenOf(tb.pWidget, pWindow))
                continue;
            const QRect both = (ta.ink & ta.shown) & (tb.ink & tb.shown);
            if (both.width() >= 2 && both.height() >= 2)
                faults.push_back(Name(ta.pWidget) + " " + Quoted(ta.sText) + " and " + Name(tb.pWidget) + " " +
                                 Quoted(tb.sText) + " overlap");
            else if (fnApart && (fnApart(ta.pWidget) || fnApart(tb.pWidget))) {
                if (const std::string sGap = RunTogether(ta, tb); !sGap.empty())
                    faults.push_back(sGap);
            }
        }

    // What lies under each caption and each combo box: the window drawn with
    // the captions blanked and the boxes put away.
    std::vector<std::pair<QPointer<QLabel>, QString>> blanked;
    std::vector<QPointer<QComboBox>> boxes;
    for (const TextItem& t : items)
        if (t.bLabel) {
            auto* pLabel = static_cast<QLabel*>(t.pWidget);
            blanked.emplace_back(pLabel, pLabel->text());
            pLabel->setText(QString());
        } else if (auto* pBox = qobject_cast<QComboBox*>(t.pWidget)) {
            boxes.emplace_back(pBox);
        }
    std::vector<QPointer<QWidget>> away;
    for (const auto& pBox : boxes)
        away.emplace_back(pBox.data());
    const QImage under = GrabWithout(pWindow, away);
    for (auto& [pLabel, sText] : blanked)
        if (pLabel)
            pLabel->setText(sText);
    const double dScale = under.width() / std::max(1.0, static_cast<double>(pWindow->width()));
    // A school's colour is read as drawn: the letters' strongest pixel, which
    // a thin stroke smoothed over two pixels never brings to the colour set.
    QImage drawn;
    if (std::any_of(items.begin(), items.end(),
                    [](const TextItem& t) { return t.bLabel && t.pWidget->property(kSchoolColour).toBool(); }))
        drawn = pWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const TextItem& t : items) {
        if (!t.bLabel) {
            // A box over words or drawing of a picture: only its field is
            // looked at, the rim a picture may draw round it left out.
            const QRect area = (InWindow(t.pWidget, pWindow) & t.shown).adjusted(4, 4, -4, -4);
            if (area.width() < 4 || area.height() < 4)
                continue;
            std::map<QRgb, int> counts;
            std::vector<QRgb> pixels;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const int px = static_cast<int>(x * dScale), py = static_cast<int>(y * dScale);
                    if (px < 0 || py < 0 || px >= under.width() || py >= under.height())
                        continue;
                    const QRgb c = under.pixel(px, py);
                    pixels.push_back(c);
                    ++counts[c & 0xF0F0F0];
                }
            if (pixels.empty())
                continue;
            const QRgb key = std::max_element(counts.begin(), counts.end(), [](const auto& x, const auto& y) {
                                 return x.second < y.second;
                             })->first;
            QColor back;
            for (QRgb c : pixels)
                if ((c & 0xF0F0F0) == key) {
                    back = QColor(c);
                    break;
                }
            int iBusy = 0;
            for (QRgb c : pixels)
                if (ContrastRatio(QColor(c), back) >= 2.0)
                    ++iBusy;
            if (iBusy * 100 > static_cast<int>(pixels.size()) * 6)
                faults.push_back(Name(t.pWidget) + " " + Quoted(t.sText) + " lies over other drawing (" +
                                 std::to_string(iBusy * 100 / static_cast<int>(pixels.size())) + "% of its place)");
            continue;
        }
        const QRect area = (t.ink & t.shown).adjusted(1, 1, -1, -1);
        if (area.width() < 2 || area.height() < 2)
            continue;
        std::map<QRgb, int> counts;
        std::vector<QRgb> pixels;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const int px = static_cast<int>(x * dScale), py = static_cast<int>(y * dScale);
                if (px < 0 || py < 0 || px >= under.width() || py >= under.height())
                    continue;
                const QRgb c = under.pixel(px, py);
                pixels.push_back(c);
                ++counts[c & 0xF0F0F0];
            }
        if (pixels.empty())
            continue;
        const QRgb key = std::max_element(counts.begin(), counts.end(), [](const auto& x, const auto& y) {
                             return x.second < y.second;
                         })->first;
        // The typical colour of the commonest shade.
        long r = 0, g = 0, bl = 0, n = 0;
        for (QRgb c : pixels)
            if ((c & 0xF0F0F0) == key) {
                r += qRed(c);
                g += qGreen(c);
                bl += qBlue(c);
                ++n;
            }
        const QColor back(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(bl / n));
        int iBusy = 0;
        for (QRgb c : pixels)
            if (ContrastRatio(QColor(c), back) >= 2.0)
                ++iBusy;
        if (iBusy * 100 > static_cast<int>(pixels.size()) * 6)
            faults.push_back(Name(t.pWidget) + " " + Quoted(t.sText) + " lies over other drawing (" +
                             std::to_string(iBusy * 100 / static_cast<int>(pixels.size())) + "% of its place)");
        else {
            if (fnBands && fnBands(t.pWidget)) {
                if (const std::string sEdge = BandEdgeAlong(under, dScale, LettersOf(t) & t.shown); !sEdge.empty())
                    faults.push_back(Name(t.pWidget) + " " + Quoted(t.sText) + " touches the edge of a band at " +
                                     sEdge);
            }
            if (fnRules && fnRules(t.pWidget)) {
                if (const std::string sRule = RuleDownAlong(under, dScale, LettersOf(t) & t.shown); !sRule.empty())
                    faults.push_back(Name(t.pWidget) + " " + Quoted(t.sText) + " has a rule of the picture down it at " +
                                     sRule);
            }
        }
        // Text out of reach (a disabled control, a dimmed menu line) is faint on purpose.
        if (!t.pWidget->isEnabled() || t.pWidget->property("dimmed").toBool())
            continue;
        const QPalette::ColorGroup group = t.pWidget->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QColor text = t.pWidget->palette().color(group, t.pWidget->foregroundRole());
        const double dRatio = ContrastRatio(text, back);
        const double dLeast = t.pWidget->property(kSchoolColour).toBool() ? kSchoolColourContrast
                                                                          : LeastContrast(t.pWidget->font());
        if (dRatio < dLeast)
            faults.push_back(Name(t.pWidget) + " " + Quoted(t.sText) + " reads " + text.name().toStdString() +
                             " on " + back.name().toStdString() + ", contrast " +
                             std::to_string(std::lround(dRatio * 10) / 10.0).substr(0, 3));
        if (drawn.isNull() || !t.pWidget->property(kSchoolColour).toBool() || dRatio < dLeast)
            continue;
        double dDrawn = 0;
        QColor strongest;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const int px = static_cast<int>(x * dScale), py = static_cast<int>(y * dScale);
                if (px < 0 || py < 0 || px >= drawn.width() || py >= drawn.height())
                    continue;
                const QColor c(drawn.pixel(px, py));
                if (const double d = ContrastRatio(c, back); d > dDrawn) {
                    dDrawn = d;
                    strongest = c;
                }
            }
        if (dDrawn < dLeast)
            faults.push_back(Name(t.pWidget) + " " + Quoted(t.sText) + " is drawn at best " +
                             strongest.name().toStdString() + " on " + back.name().toStdString() + ", contrast " +
                             std::to_string(std::lround(dDrawn * 100) / 100.0).substr(0, 4));
    }
    return faults;
}

namespace layout_detail {

// A screen's own picture: the background label under its controls, by either
// name the screens give it.
inline const QLabel* BackgroundOf(const QWidget* pScreen) {
    for (const char* sName : {"picBackground", "imgBackground"}) {
        const auto* p = pScreen->findChild<QLabel*>(QLatin1String(sName), Qt::FindDirectChildrenOnly);
        if (p && !p->pixmap().isNull())
            return p;
    }
    return nullptr;
}

// A rim of a panel of a picture that another panel drawn after it covers in
// part, in the picture's pixels.
struct CoveredRim {
    bool bRow;      // the rim runs along a row (else down a column)
    int iAt;        // its row (or column)
    int iFrom, iTo; // its first and last pixel along it
    int iAgainst;   // the column (or row) of the line it stops at
};

// Where a picture draws a panel over part of another: the covered panel's
// rims stop against the other's rim. A rim is a thin line (standing out by a
// contrast of 1.25 from the pixels two off on either side) running 30 pixels
// or more that turns in a corner at one end, into a line of 12 or more leaving
// it to one side; it is covered when its other end stops one or two pixels
// short of a line crossing it (running on both sides of it) with nothing of it
// beyond. Boxes side by side (the cells of a grid) run on past the line they
// meet, a heading line drawn up to a panel's rim turns in no corner, and a
// panel's own corners cross nothing: none of them is a covered rim.
inline std::vector<CoveredRim> CoveredRims(const QImage& picture) {
    // Raw loops over the pixels: the check looks at every pixel of every
    // screen's picture, in the unoptimised test build too.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (w < 5 || h < 5)
        return {};
    // Each pixel's luminance plus 0.05: two step apart when one is 1.25 times the other.
    std::vector<double> lum(n);
    for (int y = 0; y < h; ++y) {
        const auto* pLine = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        double* pOut = lum.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x)
            pOut[x] = Luminance(pLine[x]) + 0.05;
    }
    // The pixels of thin lines: along a row (standing out from the pixels two
    // above and two below), by rows; down a column (from those two to either
    // side), by columns, so that each runs along its lines.
    std::vector<char> alongRow(n, 0), downColumn(n, 0);
    const double* pLum = lum.data();
    for (int y = 2; y + 2 < h; ++y) {
        const double* pAt = pLum + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        const double* pUp = pAt - 2 * w;
        const double* pDown = pAt + 2 * w;
        char* pOut = alongRow.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x) {
            const double l = pAt[x], a = pUp[x], b = pDown[x];
            pOut[x] = (l >= 1.25 * a || a >= 1.25 * l) && (l >= 1.25 * b || b >= 1.25 * l);
        }
    }
    for (int y = 0; y < h; ++y) {
        const double* pAt = pLum + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 2; x + 2 < w; ++x) {
            const double l = pAt[x], a = pAt[x - 2], b = pAt[x + 2];
            downColumn[static_cast<std::size_t>(x) * static_cast<std::size_t>(h) + static_cast<std::size_t>(y)] =
                (l >= 1.25 * a || a >= 1.25 * l) && (l >= 1.25 * b || b >= 1.25 * l);
        }
    }
    constexpr int kRim = 30, kSide = 12, kCorner = 8;
    std::vector<CoveredRim> rims;
    for (const bool bRow : {true, false}) {
        // The lines of this direction (rows, or columns) are nLines runs of
        // nAlong pixels; a runs along a line, b across the lines. The lines
        // across them are the other direction's mask, looked up by (a, b).
        const int nLines = bRow ? h : w, nAlong = bRow ? w : h;
        const char* pOn = bRow ? alongRow.data() : downColumn.data();
        const char* pAcross = bRow ? downColumn.data() : alongRow.data();
        const auto on = [&](int a, int b) {
            return a >= 0 && b >= 0 && a < nAlong && b < nLines &&
                   pOn[static_cast<std::size_t>(b) * static_cast<std::size_t>(nAlong) + static_cast<std::size_t>(a)] != 0;
        };
        const auto across = [&](int a, int b) {
            return a >= 0 && b >= 0 && a < nAlong && b < nLines &&
                   pAcross[static_cast<std::size_t>(a) * static_cast<std::size_t>(nLines) + static_cast<std::size_t>(b)] != 0;
        };
        for (int b = 0; b < nLines; ++b) {
            // How far past iEnd (one or two pixels) a line crosses this one; 0 none.
            const auto crossed = [&](int iEnd, int iDir) {
                for (int k = 1; k <= 2; ++k) {
                    int iBefore = 0, iAfter = 0;
                    for (int d = 1; d <= 4; ++d) {
                        iBefore += across(iEnd + iDir * k, b - d) ? 1 : 0;
                        iAfter += across(iEnd + iDir * k, b + d) ? 1 : 0;
                    }
                    if (iBefore >= 1 && iAfter >= 1 && iBefore + iAfter >= 5)
                        return k;
                }
                return 0;
            };
            // Whether the line goes on past the one it meets.
            const auto runsOn = [&](int iEnd, int iDir) {
                for (int k = 3; k <= 6; ++k)
                    for (int d = -1; d <= 1; ++d)
                        if (on(iEnd + iDir * k, b + d))
                            return true;
                return false;
            };
            // Whether it turns past iEnd into a side leaving it.
            const auto turns = [&](int iEnd, int iDir) {
                for (int k = 1; k <= kCorner; ++k)
                    for (const int iSide : {-1, 1}) {
                        int d = 1;
                        while (d <= kCorner && !across(iEnd + iDir * k, b + iSide * d))
                            ++d;
                        int iRun = 0;
                        while (d <= kCorner && across(iEnd + iDir * k, b + iSide * (d + iRun)))
                            ++iRun;
                        if (iRun >= kSide)
                            return true;
                    }
                return false;
            };
            const char* pLine = pOn + static_cast<std::size_t>(b) * static_cast<std::size_t>(nAlong);
            for (int a = 0; a < nAlong;) {
                if (pLine[a] == 0) {
                    ++a;
                    continue;
                }
                const int iFrom = a;
                while (a < nAlong && pLine[a] != 0)
                    ++a;
                const int iTo = a - 1;
                if (iTo - iFrom + 1 < kRim)
                    continue;
                for (const bool bAtStart : {true, false}) {
                    const int iEnd = bAtStart ? iFrom : iTo, iDir = bAtStart ? -1 : 1;
                    const int iOther = bAtStart ? iTo : iFrom;
                    const int iCrossed = crossed(iEnd, iDir);
                    if (iCrossed > 0 && !runsOn(iEnd, iDir) && crossed(iOther, -iDir) == 0 && turns(iOther, -iDir)) {
                        const int iAgainst = iEnd + iDir * iCrossed;
                        // A rim two pixels thick is one rim.
                        const bool bSeen = std::any_of(rims.begin(), rims.end(), [&](const CoveredRim& r) {
                            return r.bRow == bRow && std::abs(r.iAt - b) <= 2 && std::abs(r.iAgainst - iAgainst) <= 2;
                        });
                        if (!bSeen)
                            rims.push_back({bRow, b, iFrom, iTo, iAgainst});
                    }
                }
            }
        }
    }
    return rims;
}

} // namespace layout_detail

// Every screen's picture draws its panels whole: none lies over part of
// another (the strategy grid's panel over the foot of the one above it), so
// that the covered panel's rims would stop against the other's. Each covered
// rim one line, in window coordinates.
inline std::vector<std::string> StackedPanelFaults(QWidget* pWindow) {
    using namespace layout_detail;
    // A picture is looked at once: the walks meet each again and again, often
    // loaded afresh, so a new pixmap is known by its pixels too.
    static std::map<qint64, std::vector<CoveredRim>> seen;
    static std::map<std::tuple<std::size_t, int, int>, std::vector<CoveredRim>> seenPixels;
    std::vector<std::string> faults;
    for (QLabel* pBackground : pWindow->findChildren<QLabel*>()) {
        QWidget* pScreen = pBackground->parentWidget();
        if (!pScreen || BackgroundOf(pScreen) != pBackground || !pBackground->isVisibleTo(pWindow) ||
            (pScreen != pWindow && !pScreen->isVisibleTo(pWindow)))
            continue;
        const QPixmap picture = pBackground->pixmap();
        auto it = seen.find(picture.cacheKey());
        if (it == seen.end()) {
            const QImage image = picture.toImage();
            const std::tuple<std::size_t, int, int> pixels{
                qHashBits(image.constBits(), static_cast<std::size_t>(image.sizeInBytes())), image.width(), image.height()};
            auto itPixels = seenPixels.find(pixels);
            if (itPixels == seenPixels.end())
                itPixels = seenPixels.emplace(pixels, CoveredRims(image)).first;
            it = seen.emplace(picture.cacheKey(), itPixels->second).first;
        }
        const double dScale = picture.width() / std::max(1.0, static_cast<double>(pBackground->width()));
        const QPoint origin = pBackground->mapTo(pWindow, QPoint(0, 0));
        const auto shown = [&](int i, int iOrigin) { return std::to_string(iOrigin + static_cast<int>(i / dScale)); };
        for (const CoveredRim& r : it->second) {
            const int iAtOrigin = r.bRow ? origin.y() : origin.x(), iAlongOrigin = r.bRow ? origin.x() : origin.y();
            faults.push_back(Name(pScreen) + "'s picture draws a panel over another: the rim along " +
                             (r.bRow ? "row " : "column ") + shown(r.iAt, iAtOrigin) + " from " +
                             shown(r.iFrom, iAlongOrigin) + " to " + shown(r.iTo, iAlongOrigin) +
                             " stops against a line at " + (r.bRow ? "column " : "row ") +
                             shown(r.iAgainst, iAlongOrigin));
        }
    }
    return faults;
}

// LayoutFaults as every screen of the game is held to it: its lines clear of
// the bands and the thin rules of its picture (the play diagrams' position
// labels on their markers included), and its picture's panels each whole
// (StackedPanelFaults).
inline std::vector<std::string> ScreenLayoutFaults(QWidget* pWindow,
                                                   const std::function<bool(const QWidget*)>& fnApart = nullptr) {
    const auto everyText = [](const QWidget*) { return true; };
    std::vector<std::string> faults = LayoutFaults(pWindow, fnApart, everyText, everyText);
    for (std::string& sFault : StackedPanelFaults(pWindow))
        faults.push_back(std::move(sFault));
    return faults;
}

// How many pixels of the drawing under a place stand out against its commonest
// colour (a contrast of 2 or more): the window drawn once with every caption
// blanked, every combo box put away and the widgets named hidden. A text or a
// box on plain ground has none; one over a picture's words or a panel's rim has
// some.
inline int MarksUnder(QWidget* pWindow, const QRect& place, const std::vector<QWidget*>& hidden = {}) {
    std::vector<std::pair<QPointer<QLabel>, QString>> blanked;
    for (QLabel* pLabel : pWindow->findChildren<QLabel*>())
        if (pLabel->isVisibleTo(pWindow) && pLabel->pixmap().isNull() && !pLabel->text().isEmpty()) {
            blanked.emplace_back(pLabel, pLabel->text());
            pLabel->setText(QString());
        }
    std::vector<QPointer<QWidget>> away;
    for (QComboBox* pBox : pWindow->findChildren<QComboBox*>())
        if (pBox->isVisibleTo(pWindow))
            away.emplace_back(pBox);
    for (QWidget* p : hidden)
        if (p->isVisibleTo(pWindow))
            away.emplace_back(p);
    const QImage under = layout_detail::GrabWithout(pWindow, away);
    for (auto& [pLabel, sText] : blanked)
        if (pLabel)
            pLabel->setText(sText);
    const double dScale = under.width() / std::max(1.0, static_cast<double>(pWindow->width()));
    std::vector<QRgb> pixels;
    std::map<QRgb, int> counts;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) {
            const int px = static_cast<int>(x * dScale), py = static_cast<int>(y * dScale);
            if (px < 0 || py < 0 || px >= under.width() || py >= under.height())
                continue;
            pixels.push_back(under.pixel(px, py));
            ++counts[pixels.back()];
        }
    if (pixels.empty())
        return 0;
    const QColor back(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first);
    return static_cast<int>(
        std::count_if(pixels.begin(), pixels.end(), [&](QRgb c) { return ContrastRatio(QColor(c), back) >= 2.0; }));
}

// The line box a label's text stands in, in window coordinates: from the top
// of its letters to the foot of its descenders.
inline QRect TextBox(QLabel* pLabel, const QWidget* pWindow) {
    const QFontMetrics metrics(pLabel->font());
    const int m = pLabel->margin();
    const QRect box = pLabel->contentsRect().adjusted(m, m, -m, -m);
    int iFlags = static_cast<int>(pLabel->alignment());
    if (pLabel->wordWrap())
        iFlags |= Qt::TextWordWrap;
    return metrics.boundingRect(box, iFlags, pLabel->text()).translated(pLabel->mapTo(pWindow, QPoint(0, 0)));
}

namespace layout_detail {

// A box of colour: a widget that carries no text, picture or list and paints
// the ground a style sheet gives it (the strip's rows, a school's colour bar).
inline bool ColourBox(const QWidget* p) {
    if (!p->testAttribute(Qt::WA_StyledBackground) || qobject_cast<const QLabel*>(p) ||
        qobject_cast<const QComboBox*>(p) || qobject_cast<const QLineEdit*>(p))
        return false;
    for (const QWidget* pUp = p; pUp; pUp = pUp->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(pUp))
            return false;
    return true;
}

} // namespace layout_detail

// Every caption whose letters run partly under a box of colour of its own
// screen painted after it, or touch its edge: the letters past the edge are
// lost (a school's name under the strip's rows).
inline std::vector<std::string> TextsRunningUnder(QWidget* pWindow) {
    using namespace layout_detail;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<QWidget*> widgets;
    InPaintOrder(pWindow, widgets);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        auto* pLabel = qobject_cast<QLabel*>(widgets[i]);
        if (!pLabel || !pLabel->isVisibleTo(pWindow) || !pLabel->pixmap().isNull() ||
            pLabel->text().trimmed().isEmpty() || Qt::mightBeRichText(pLabel->text()))
            continue;
        pLabel->ensurePolished();
        const QRect letters =
            LabelInk(pLabel).translated(pLabel->mapTo(pWindow, QPoint(0, 0))) & ShownPart(pLabel, pWindow);
        if (letters.isEmpty())
            continue;
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            const QWidget* p = widgets[j];
            if (Within(p, pLabel) || !p->isVisibleTo(pWindow) || !ColourBox(p) ||
                ScreenOf(p, pWindow) != ScreenOf(pLabel, pWindow))
                continue;
            const QRect place = ShownPart(p, pWindow);
            // Letters wholly under it are not seen at all, and are not cut.
            if (place.contains(letters) || !place.adjusted(-1, -1, 1, 1).intersects(letters))
                continue;
            faults.push_back(Name(pLabel) + " " + Quoted(pLabel->text()) + " runs to the edge of " + Name(p));
            break;
        }
    }
    return faults;
}

// A screen's team header (the school's banner, abbreviation, colour bars and
// helmet) keeps clear of the panels its screen's picture draws: no rim or edge
// of a bar runs through one of its parts (the panel's title bar through the
// abbreviation). A band the picture draws for the header, shading evenly,
// has no edge. Each part an edge runs through, one line each.
inline std::vector<std::string> TeamHeaderFaults(QWidget* pWindow) {
    std::vector<std::string> faults;
    for (QLabel* pMarquee : pWindow->findChildren<QLabel*>(QStringLiteral("lblTeamMarquee"))) {
        QWidget* pScreen = pMarquee->parentWidget();
        const auto part = [pScreen](const char* sName) {
            return pScreen->findChild<QWidget*>(QString::fromLatin1(sName), Qt::FindDirectChildrenOnly);
        };
        const auto* pBackground = qobject_cast<QLabel*>(part("picBackground"));
        // Only a screen's full header: the banner with the abbreviation and the helmet.
        if (!pScreen->isVisibleTo(pWindow) || !part("lblTeamAbbr") || !part("imgLogo") || !pBackground ||
            pBackground->pixmap().isNull())
            continue;
        const QImage picture = pBackground->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const double dScale = picture.width() / std::max(1.0, static_cast<double>(pBackground->width()));
        const auto colour = [&](int x, int y) {
            const int px = std::clamp(static_cast<int>((x - pBackground->x()) * dScale), 0, picture.width() - 1);
            const int py = std::clamp(static_cast<int>((y - pBackground->y()) * dScale), 0, picture.height() - 1);
            return QColor(picture.pixel(px, py));
        };
        for (const char* sPart : {"lblTeamMarquee", "lblTeamAbbr", "shColor_1", "shColor_2", "imgLogo"}) {
            const QWidget* pPart = part(sPart);
            if (!pPart || !pPart->isVisibleTo(pWindow))
                continue;
            const QRect place = QRect(pPart->mapTo(pScreen, QPoint(0, 0)), pPart->size()) & pBackground->geometry();
            // An edge is a step between two pixels two apart, so that one
            // smoothed over a pixel row counts whole.
            int iEdges = 0;
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x) {
                    const QColor here = colour(x, y);
                    if ((x + 2 <= place.right() && ContrastRatio(here, colour(x + 2, y)) >= 1.25) ||
                        (y + 2 <= place.bottom() && ContrastRatio(here, colour(x, y + 2)) >= 1.25))
                        ++iEdges;
                }
            if (iEdges >= 20)
                faults.push_back(layout_detail::Name(pScreen) + "'s " + sPart +
                                 " has an edge of the picture running through it (" + std::to_string(iEdges) +
                                 " pixels)");
        }
    }
    return faults;
}

namespace layout_detail {

// The screen whose picture lies under a widget: its nearest ancestor with a
// background picture of its own.
inline QWidget* PictureScreenOf(const QWidget* p) {
    for (QWidget* pUp = p->parentWidget(); pUp; pUp = pUp->parentWidget()) {
        const auto* pBackground = pUp->findChild<QLabel*>(QStringLiteral("picBackground"), Qt::FindDirectChildrenOnly);
        if (pBackground && !pBackground->pixmap().isNull())
            return pUp;
    }
    return nullptr;
}

// A button's picture: the control a screen lights under the mouse over an
// unlit button drawn in its background (the close button, a strip of buttons,
// a save button). Its place is the button's.
inline bool ButtonPicture(const QLabel* p) {
    const QString s = p->objectName();
    return s.startsWith(QStringLiteral("img")) &&
           (s.contains(QStringLiteral("Button")) || s.contains(QStringLiteral("Close")) || s.contains(QStringLiteral("Save")));
}

// Whether a widget paints over what lies under it: a box, a picture or a
// ground of its own.
inline bool PaintsOver(const QWidget* p) {
    if (Opaque(p) || p->testAttribute(Qt::WA_StyledBackground))
        return true;
    const auto* pLabel = qobject_cast<const QLabel*>(p);
    return pLabel && (!pLabel->pixmap().isNull() || pLabel->styleSheet().contains(QStringLiteral("background")));
}

} // namespace layout_detail

// Every button a screen's picture draws shows whole, as the player sees it at
// rest: no control of the screen lies over part of it (a card over the close
// button), and no line of the picture runs into it from outside (a panel's
// frame line through the button). A button's picture is the last picture of
// the screen (a control named pic...) that holds its whole place: the
// screen's background, or the picture of a pop-up over it. Each fault one line.
inline std::vector<std::string> ButtonFaults(QWidget* pWindow) {
    using namespace layout_detail;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<std::string> faults;
    for (QLabel* pBackground : pWindow->findChildren<QLabel*>(QStringLiteral("picBackground"))) {
        QWidget* pScreen = pBackground->parentWidget();
        if (!pScreen || pBackground->pixmap().isNull() || !pScreen->isVisibleTo(pWindow) ||
            !pBackground->isVisibleTo(pWindow))
            continue;
        std::vector<QWidget*> order;
        InPaintOrder(pScreen, order);
        std::vector<QLabel*> buttons, pictures;
        for (QWidget* p : order)
            if (auto* pLabel = qobject_cast<QLabel*>(p); pLabel && p->isVisibleTo(pScreen) && PictureScreenOf(p) == pScreen) {
                if (ButtonPicture(pLabel))
                    buttons.push_back(pLabel);
                else if (pLabel->objectName().startsWith(QStringLiteral("pic")) && !pLabel->pixmap().isNull())
                    pictures.push_back(pLabel);
            }
        if (buttons.empty())
            continue;
        const auto placeOf = [pScreen](const QWidget* p) { return QRect(p->mapTo(pScreen, QPoint(0, 0)), p->size()); };

        // The screen at rest: its captions blanked and the button pictures put
        // away, so that only the drawing of the buttons' places is left.
        std::vector<std::pair<QPointer<QLabel>, QString>> blanked;
        for (QLabel* pLabel : pScreen->findChildren<QLabel*>())
            if (pLabel->pixmap().isNull() && !pLabel->text().isEmpty()) {
                blanked.emplace_back(pLabel, pLabel->text());
                pLabel->setText(QString());
            }
        std::vector<QPointer<QWidget>> away(buttons.begin(), buttons.end());
        const QImage shown = GrabWithout(pScreen, away);
        for (auto& [pLabel, sText] : blanked)
            if (pLabel)
                pLabel->setText(sText);
        const double dShown = shown.width() / std::max(1.0, static_cast<double>(pScreen->width()));

        const std::string sScreen = Name(pScreen) + "'s ";
        for (QLabel* pButton : buttons) {
            const QRect place = placeOf(pButton);
            const auto buttonAt = std::find(order.begin(), order.end(), pButton);
            QLabel* pPicture = nullptr;
            for (QLabel* p : pictures)
                if (std::find(order.begin(), buttonAt, p) != buttonAt && placeOf(p).contains(place))
                    pPicture = p;
            if (!pPicture || place.width() < 8 || place.height() < 8)
                continue;
            const QRect pictureRect = placeOf(pPicture);
            const QImage picture = pPicture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            const double dScale = picture.width() / std::max(1.0, static_cast<double>(pPicture->width()));
            const auto colour = [&](int x, int y) {
                const int px = std::clamp(static_cast<int>((x - pictureRect.x()) * dScale), 0, picture.width() - 1);
                const int py = std::clamp(static_cast<int>((y - pictureRect.y()) * dScale), 0, picture.height() - 1);
                return QColor(picture.pixel(px, py));
            };

            int iCovered = 0;
            QRect under;
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x) {
                    const int sx = static_cast<int>(x * dShown), sy = static_cast<int>(y * dShown);
                    if (sx >= shown.width() || sy >= shown.height())
                        continue;
                    if (ContrastRatio(QColor(shown.pixel(sx, sy)), colour(x, y)) >= 1.25) {
                        ++iCovered;
                        under |= QRect(x, y, 1, 1);
                    }
                }
            if (iCovered >= 20) {
                std::string sBy;
                for (auto it = std::find(order.begin(), order.end(), pPicture) + 1; it != order.end(); ++it)
                    if (QWidget* p = *it; p->isVisibleTo(pScreen) && PaintsOver(p) && placeOf(p).intersects(under) &&
                                          std::find(buttons.begin(), buttons.end(), p) == buttons.end())
                        sBy += (sBy.empty() ? "" : ", ") + Name(p);
                faults.push_back(sScreen + Name(pButton) + " is covered by " + (sBy.empty() ? "a control" : sBy) +
                                 " (" + std::to_string(iCovered) + " of its pixels)");
            }

            // A line of the picture running into the button: six pixels of a
            // thin line (standing out from the pixels two off on either side)
            // up to one of its sides, clear of its corners.
            const auto lineAlongRow = [&](int x, int y) {
                const QColor c = colour(x, y);
                return ContrastRatio(c, colour(x, y - 2)) >= 1.25 && ContrastRatio(c, colour(x, y + 2)) >= 1.25;
            };
            const auto lineAlongColumn = [&](int x, int y) {
                const QColor c = colour(x, y);
                return ContrastRatio(c, colour(x - 2, y)) >= 1.25 && ContrastRatio(c, colour(x + 2, y)) >= 1.25;
            };
            constexpr int kRun = 6, kCorner = 3;
            struct Side {
                const char* sName;
                bool bRow;    // the line runs along a row (into a left or right side)
                int iFrom;    // the first pixel of the run outside the side
                int iStep;    // outward
                bool bInside; // whether the run lies inside the picture
            };
            const Side sides[] = {
                {"left", true, place.left() - 1, -1, place.left() - kRun >= pictureRect.left()},
                {"right", true, place.right() + 1, 1, place.right() + kRun <= pictureRect.right()},
                {"top", false, place.top() - 1, -1, place.top() - kRun >= pictureRect.top()},
                {"bottom", false, place.bottom() + 1, 1, place.bottom() + kRun <= pictureRect.bottom()},
            };
            for (const Side& side : sides) {
                if (!side.bInside)
                    continue;
                const int iFirst = side.bRow ? place.top() + kCorner : place.left() + kCorner;
                const int iLast = side.bRow ? place.bottom() - kCorner : place.right() - kCorner;
                for (int a = iFirst; a <= iLast; ++a) {
                    bool bLine = true;
                    for (int k = 0; k < kRun && bLine; ++k) {
                        const int b = side.iFrom + side.iStep * k;
                        bLine = side.bRow ? lineAlongRow(b, a) : lineAlongColumn(a, b);
                    }
                    if (bLine) {
                        faults.push_back(sScreen + Name(pButton) + " has a line of the picture running into its " +
                                         side.sName + " side at " + (side.bRow ? "row " : "column ") +
                                         std::to_string(a));
                        break;
                    }
                }
            }
        }
    }
    return faults;
}

namespace layout_detail {

// A plain holder of a screen's controls (a capsule holding its labels): a
// widget of no kind of its own that paints nothing.
inline bool Holder(const QWidget* p) {
    return p->metaObject() == &QWidget::staticMetaObject && !p->autoFillBackground() &&
           !p->testAttribute(Qt::WA_StyledBackground) &&
           !p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

} // namespace layout_detail

// Every box a screen's picture draws under a holder of its controls (a
// capsule, a panel) shows whole: no control of the screen that paints its
// place lies over part of the box's rim (a scroll bar over the capsules' right
// side). A holder stands for a box of the picture when the picture draws an
// edge along each of its four sides: within two pixels of the side, a step of
// 1.25 to the pixel three further in, along four fifths of the side clear of
// its rounded corners. A control inside the box, or hiding the whole of it,
// is left out. Each fault one line.
inline std::vector<std::string> DrawnBoxFaults(QWidget* pWindow) {
    using namespace layout_detail;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<std::string> faults;
    std::vector<QWidget*> order;
    InPaintOrder(pWindow, order);
    for (QWidget* pBox : order) {
        if (!Holder(pBox) || !pBox->isVisibleTo(pWindow))
            continue;
        const QLabel* pBackground = nullptr;
        for (const QWidget* pUp = pBox->parentWidget(); pUp && !pBackground; pUp = pUp->parentWidget())
            pBackground = BackgroundOf(pUp);
        if (!pBackground || !pBackground->isVisibleTo(pWindow))
            continue;
        const QImage picture = pBackground->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const double dScale = picture.width() / std::max(1.0, static_cast<double>(pBackground->width()));
        const QPoint origin = pBackground->mapTo(pWindow, QPoint(0, 0));
        const auto differ = [&](QPoint a, QPoint b) { return StepApart(picture, dScale, a - origin, b - origin); };

        // The rim the picture draws along the holder's sides.
        const QRect place = InWindow(pBox, pWindow);
        constexpr int kCorner = 8;
        struct Side {
            QPoint from, along, in;
            int iLength;
        };
        const Side sides[] = {
            {place.topLeft() + QPoint(kCorner, 0), {1, 0}, {0, 1}, place.width() - 2 * kCorner},
            {place.bottomLeft() + QPoint(kCorner, 0), {1, 0}, {0, -1}, place.width() - 2 * kCorner},
            {place.topLeft() + QPoint(0, kCorner), {0, 1}, {1, 0}, place.height() - 2 * kCorner},
            {place.topRight() + QPoint(0, kCorner), {0, 1}, {-1, 0}, place.height() - 2 * kCorner},
        };
        std::vector<QPoint> rim;
        bool bDrawn = true;
        for (const Side& side : sides) {
            int iFound = 0;
            for (int a = 0; a < side.iLength; ++a)
                for (int d = -2; d <= 2; ++d)
                    if (const QPoint at = side.from + side.along * a + side.in * d; differ(at, at + side.in * 3)) {
                        rim.push_back(at);
                        ++iFound;
                        break;
                    }
            bDrawn = bDrawn && side.iLength >= kCorner && iFound * 5 >= side.iLength * 4;
        }
        if (!bDrawn)
            continue;

        // The controls of its screen painted over the picture.
        const auto backAt = std::find(order.begin(), order.end(), pBackground);
        for (auto it = backAt == order.end() ? backAt : backAt + 1; it != order.end(); ++it) {
            QWidget* p = *it;
            if (Within(p, pBox) || Within(pBox, p) || !p->isVisibleTo(pWindow) || !(Opaque(p) || PaintsOver(p)) ||
                ScreenOf(p, pWindow) != ScreenOf(pBox, pWindow))
                continue;
            const QRect over = ShownPart(p, pWindow);
            if (over.contains(place))
                continue;
            const auto iCovered = std::count_if(rim.begin(), rim.end(), [&](QPoint at) { return over.contains(at); });
            if (iCovered >= 4)
                faults.push_back(Name(pBox) + "'s box of the picture lies partly under " + Name(p) + " (" +
                                 std::to_string(iCovered) + " pixels of its rim)");
        }
    }
    return faults;
}

// A combo box's list as it opens: inside the game's window (the main window
// under a dialog), against the box it drops from, and every entry whole across
// the list's width and on the box's face once chosen. The list is closed
// again. A box without entries opens no list.
inline std::vector<std::string> OpenListFaults(QComboBox* pBox) {
    std::vector<std::string> faults;
    const std::string sBox = layout_detail::Name(pBox);
    QWidget* pWindow = pBox->window();
    while (pWindow->parentWidget())
        pWindow = pWindow->parentWidget()->window();
    pBox->show();
    pBox->ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(pBox);
    option.editable = pBox->isEditable();
    const QRect field = pBox->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, pBox);
    // The style draws the current text a pixel inside the edit field.
    for (int r = 0; r < pBox->count(); ++r)
        if (const int iFace = QFontMetrics(pBox->font()).horizontalAdvance(pBox->itemText(r)); iFace > field.width() - 2)
            faults.push_back(sBox + " shows " + layout_detail::Quoted(pBox->itemText(r)) + " cut: needs " +
                             std::to_string(iFace) + ", its face has " + std::to_string(field.width() - 2));
    if (pBox->count() == 0)
        return faults;
    pBox->showPopup();
    QAbstractItemView* pView = pBox->view();
    QWidget* pList = pView->window();
    if (!pList->isVisible()) {
        faults.push_back(sBox + "'s list does not open");
        return faults;
    }
    const QRect list(pList->mapToGlobal(QPoint(0, 0)), pList->size());
    const QRect window(pWindow->mapToGlobal(QPoint(0, 0)), pWindow->size());
    const QRect box(pBox->mapToGlobal(QPoint(0, 0)), pBox->size());
    const auto at = [](const QRect& r) {
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
               std::to_string(r.y());
    };
    if (!window.contains(list))
        faults.push_back(sBox + "'s list of " + at(list) + " runs out of the window of " + at(window));
    if (!list.intersects(box.adjusted(-2, -2, 2, 2)))
        faults.push_back(sBox + "'s list of " + at(list) + " stands away from its box of " + at(box));
    // A list that shows part of its entries has a scroll bar to reach the
    // rest. (Only the rows' heights count: a view may lay its rows out wider
    // than it shows them.)
    {
        const QModelIndex last = pView->model()->index(pBox->count() - 1, pBox->modelColumn(), pView->rootIndex());
        const QModelIndex first = pView->model()->index(0, pBox->modelColumn(), pView->rootIndex());
        const QRect shown = pView->viewport()->rect();
        const QRect top = pView->visualRect(first), bottom = pView->visualRect(last);
        const bool bAll = top.isValid() && bottom.isValid() && top.top() >= shown.top() && bottom.bottom() <= shown.bottom();
        if (!bAll && !(pView->verticalScrollBar() && pView->verticalScrollBar()->isVisible()))
            faults.push_back(sBox + "'s list shows part of its " + std::to_string(pBox->count()) +
                             " entries and has no scroll bar");
    }
    const QFontMetrics metrics(pView->font());
    const int iMargin = 2 * (pView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pView) + 1);
    const int iRoom = pView->viewport()->width();
    for (int r = 0; r < pBox->count(); ++r) {
        const int iNeeds = metrics.horizontalAdvance(pBox->itemText(r)) + iMargin;
        if (iNeeds > iRoom)
            faults.push_back(sBox + "'s entry " + layout_detail::Quoted(pBox->itemText(r)) + " is cut: needs " +
                             std::to_string(iNeeds) + ", the list has " + std::to_string(iRoom));
    }
    pBox->hidePopup();
    return faults;
}

// The list of every combo box a coach can open in the window (shown, and
// taking clicks), each opened in turn.
inline std::vector<std::string> EveryOpenListFaults(QWidget* pWindow) {
    std::vector<std::string> faults;
    for (QComboBox* pBox : pWindow->findChildren<QComboBox*>())
        if (pBox->isVisibleTo(pWindow) && pBox->isEnabled())
            for (const std::string& sFault : OpenListFaults(pBox))
                faults.push_back(sFault);
    return faults;
}

} // namespace ui_testing
