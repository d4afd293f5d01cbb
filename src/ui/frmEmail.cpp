/*
 * Shows the inbox as a page of rows with a preview pane, seven counts and a popup, and draws them
 * from m_model. Open builds the form and calls Render before it is shown. After that, mouse events
 * on the watched labels reach eventFilter, which changes the model and calls Render to copy the
 * new state to the widgets; the lit button pictures are set directly, outside the model. The
 * scroll bar takes the same path through its Change signal, which m_bRendering and g_iReady
 * silence while the code itself sets the bar. TakeAction can replace this screen, so it has to be
 * the last step of any handler.
 */
#include "ui/frmEmail.h"

#include "common/modNavigation.h"
#include "core/modGlobals.h"
#include "reports/modPlayerCard.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

// Places are the screen's twips turned into pixels (15 to a pixel), each to
// the nearest pixel, above or below 0 alike.
constexpr int EmailPx(int iTwips) { return iTwips >= 0 ? (iTwips + 7) / 15 : -((7 - iTwips) / 15); }
// Integer division cuts towards 0, so adding 7 to a negative number as well would turn -15 into -8
// / 15 = 0. The close button's top is -15 twips and needs the negative branch to land on -1.
static_assert(EmailPx(-15) == -1 && EmailPx(-8) == -1 && EmailPx(-7) == 0 && EmailPx(7) == 0 && EmailPx(8) == 1);
// Position and size are rounded separately. Row 1 has top 670 and height 255, giving pixels 45 and
// 17, so it ends one pixel into row 2, whose top 910 gives 61.
QRect EmailPlace(int iLeft, int iTop, int iWidth, int iHeight) {
    return QRect(EmailPx(iLeft), EmailPx(iTop), EmailPx(iWidth), EmailPx(iHeight));
}

// These are already pixels and go to setGeometry as they are; the tables below are twips and must
// pass through EmailPx or EmailPlace.
constexpr int kEmailLeft = 233, kEmailTop = 36, kEmailWidth = 782, kEmailHeight = 630;
// Element 0 is the header line and elements 1 to 22 are the page rows. The constructor indexes
// this up to kRows without a range check, so kRows may not grow past 22 unless tops are added
// here.
constexpr std::array<int, 23> kEmailRowTop{420,  670,  910,  1140, 1365, 1585, 1815, 2045, 2265, 2490, 2715, 2935,
                                      3160, 3390, 3620, 3840, 4065, 4290, 4510, 4745, 4965, 5195, 5420};
// Tops of the seven summary lines, in the order of the captions below; both are indexed 0 to 6.
constexpr std::array<int, 7> kSummaryTop{6560, 6845, 7065, 7285, 7510, 7740, 7965};
constexpr const char* kSummaryCaptions[] = {"New Messages", "Total Messages", "Players / staff", "Recruiting",
                                            "Athletic Directors / League", "Media / Sideline", "Advance scouting"};

QPixmap EmailPicture(const char* sFile) { return modScreenParts::ScreenPicture("emails", sFile); }

// Any other marker gives a null pixmap. Setting that on a label clears it, so a row that showed a
// marker loses it when an unmarked mail takes its place.
QPixmap MarkerPicture(const std::string& sMarker) {
    if (sMarker == "urgent")
        return EmailPicture("emailurgent.gif");
    if (sMarker == "unread")
        return EmailPicture("emailunread.gif");
    return {};
}

QFont ArialFont(bool bBold, double dPoints = 8.25) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(dPoints);
    font.setBold(bBold);
    return font;
}

// The column-aligned reports read in a fixed-pitch face; the rest in Arial.
void SetMessageFont(QWidget* pWidget, bool bFixed) {
    // Starting from the widget's current font keeps its size and weight; just the face changes.
    // The style hint steers Qt to a similar face where the named one is not installed.
    QFont font = pWidget->font();
    font.setFamily(bFixed ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
    font.setStyleHint(bFixed ? QFont::TypeWriter : QFont::SansSerif);
    pWidget->setFont(font);
}

// The pointer's top for a page row: 740 twips for row 1, then 230 for each even
// row and 220 for each odd one.
int PointerTop(int r) {
    // Rows 1 to 4 give 740, 970, 1190 and 1420 twips. The steps are summed in twips and rounded
    // once by the caller, so rounding errors do not add up down the page.
    int iTop = 740;
    for (int i = 2; i <= r; ++i)
        iTop += i % 2 == 0 ? 230 : 220;
    return iTop;
}

using modScreenParts::Text;

} // namespace

// Builds the widgets, then opens the model. g_iReady stays 0 until both are done, so a Change
// raised by the half-built bar is ignored. Nothing from the model is drawn here; Open calls Render
// for that. Creation order matters too, since later siblings lie above earlier ones.
frmEmail::frmEmail(QWidget* pParent) : frmListScreen(kScreenId, pParent) {
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmEmail"));
    setGeometry(kEmailLeft, kEmailTop, kEmailWidth, kEmailHeight);
    setFixedSize(kEmailWidth, kEmailHeight);
    // Without tracking, mouseMoveEvent would arrive just while a button is held, and the lit
    // pictures would stay on after the mouse left a button.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QLabel { color: white; }"));

    // Made first so that it lies under everything else, and transparent to the mouse so that moves
    // and presses on the bare screen reach the form's own handlers.
    auto* pBackground = NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(EmailPicture("email.jpg"));
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    const char* asHeads[] = {"Week", "Category", "Subject", "From"};
    struct Column {
        std::array<QLabel*, kRows + 1>* pLabels;
        const char* sName;
        int iLeft, iWidth;
    };
    // Each entry points at the member array it fills, so one loop can build all four columns. The
    // order must match asHeads, which is read with the same index.
    const Column columns[] = {{&lblWeek, "lblWeek", 325, 750},
                              {&lblCategory, "lblCategory", 1245, 2310},
                              {&lblSubject, "lblSubject", 3735, 4680},
                              {&lblFrom, "lblFrom", 8670, 2115}};
    for (std::size_t c = 0; c < std::size(columns); ++c) {
        const Column& col = columns[c];
        for (int r = 0; r <= kRows; ++r) {
            // Row 0, the header, is watched as well, so RowOf reports it as 0 and the model gets
            // hovers and clicks for it like those of a mail row.
            QLabel* p = NewLabel(this, QStringLiteral("%1_%2").arg(QString::fromLatin1(col.sName)).arg(r),
                                 EmailPlace(col.iLeft, kEmailRowTop[static_cast<std::size_t>(r)], col.iWidth, 255), true);
            p->setFont(ArialFont(true));
            if (r == 0)
                p->setText(QString::fromLatin1(asHeads[c]));
            (*col.pLabels)[static_cast<std::size_t>(r)] = p;
        }
    }
    for (int r = 1; r <= kRows; ++r)
        imgEmail[static_cast<std::size_t>(r)] = NewLabel(this, QStringLiteral("imgEmail_%1").arg(r),
                                                         EmailPlace(120, kEmailRowTop[static_cast<std::size_t>(r)], 195, 210), false);
    // The pointer sits in the gap between two columns: Category ends at 1245 + 2310 = 3555 twips
    // and Subject starts at 3735. Render moves it vertically and keeps this left edge.
    imgPointer = NewLabel(this, QStringLiteral("imgPointer"), EmailPlace(3600, 740, 105, 105), false);
    imgPointer->setPixmap(EmailPicture("pointer.gif"));
    imgPointer->hide();

    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    // The inbox's bar is stored with Min 0 and Max 500, unlike the other
    // lists' bars; the first fill sets its own range.
    dtVisualScrollBar::PropertyBag settings = dtVisualScrollBar::ListScrollerSettings();
    settings.insert(QStringLiteral("Min"), 0);
    settings.insert(QStringLiteral("Max"), 500);
    dtScrollBar->ReadProperties(settings);
    dtScrollBar->setGeometry(EmailPlace(11040, 660, 180, 4970));
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        // Render sets the bar's value itself; taking that for a user's drag would page the model
        // and start a second Render inside the first. The popup leaves the bar uncovered, so the
        // open popup has to be tested here.
        if (m_bRendering || modGlobals::g_iReady == 0 || m_model.iPopup == 1)
            return;
        // A page that cannot be read is told, and the bar goes back to the
        // page the screen still shows.
        modNavigation::RunGuarded([this] { m_model.ScrollTo(dtScrollBar->Value()); });
        Render();
    });

    for (int i = 0; i < 7; ++i) {
        // The first two lines are totals and start at 7485; the other five are indented by 150
        // twips, which is 10 pixels.
        QLabel* p = NewLabel(this, QStringLiteral("lblSummary_%1").arg(i),
                             EmailPlace(i < 2 ? 7485 : 7635, kSummaryTop[static_cast<std::size_t>(i)], 2265, 255), false);
        p->setFont(ArialFont(true));
        p->setText(QString::fromLatin1(kSummaryCaptions[i]));
        lblSummary[static_cast<std::size_t>(i)] = p;
        // The count labels are numbered from 1, one more than their captions, because Render fills
        // them with m_model.Count(1) to Count(7).
        QLabel* pCount = NewLabel(this, QStringLiteral("lblEmailData_%1").arg(i + 1),
                                  EmailPlace(10725, kSummaryTop[static_cast<std::size_t>(i)], 450, 255), false);
        pCount->setFont(ArialFont(true));
        lblEmailData[static_cast<std::size_t>(i + 1)] = pCount;
    }

    imgSubject = NewLabel(this, QStringLiteral("imgSubject"), EmailPlace(120, 6610, 105, 105), false);
    imgSubject->setPixmap(EmailPicture("pointer.gif"));
    imgSubject->hide();
    lblPrevSubject = NewLabel(this, QStringLiteral("lblPrevSubject"), EmailPlace(255, 6555, 6285, 255), false);
    lblPrevSubject->setFont(ArialFont(true));
    lblPrevMessage = NewLabel(this, QStringLiteral("lblPrevMessage"), EmailPlace(120, 6855, 6990, 1915), true);
    lblPrevMessage->setFont(ArialFont(false));
    lblPrevMessage->setWordWrap(true);
    lblPrevMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A welcome mail is longer than the pane: it scrolls rather than being cut.
    scrPrevMessage = new QScrollArea(this);
    scrPrevMessage->setObjectName(QStringLiteral("scrPrevMessage"));
    // The geometry must be read before setWidget below, which moves the label into the viewport,
    // where its coordinates no longer refer to the form.
    scrPrevMessage->setGeometry(lblPrevMessage->geometry());
    scrPrevMessage->setFrameShape(QFrame::NoFrame);
    scrPrevMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label follows the pane's width, so its text wraps there and a long mail grows downwards
    // into the vertical scroll range.
    scrPrevMessage->setWidgetResizable(true);
    // The pane shows the screen's own background behind the text, as the label did.
    scrPrevMessage->setStyleSheet(QStringLiteral(
        "QScrollArea { background: transparent; } QWidget#qt_scrollarea_viewport { background: transparent; }"));
    scrPrevMessage->viewport()->setAutoFillBackground(false);
    // The scroll area owns the label from here on; lblPrevMessage stays valid as long as
    // scrPrevMessage keeps it.
    scrPrevMessage->setWidget(lblPrevMessage);
    lblPrevMessage->setAutoFillBackground(false); // the scroll area turns it on

    // One picture strip lies under all three buttons: it spans 0 to 5550 twips and Print ends at
    // 5490. Lighting a button swaps the whole strip, so two can't be lit at once. It ignores the
    // mouse, so gaps between the buttons count as bare screen.
    imgEmailButton = NewLabel(this, QStringLiteral("imgEmailButton"), EmailPlace(0, 8760, 5550, 570), false);
    imgEmailButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblDelete = NewLabel(this, QStringLiteral("lblDelete"), EmailPlace(120, 8880, 1695, 420), true);
    lblAction = NewLabel(this, QStringLiteral("lblAction"), EmailPlace(1980, 8895, 1695, 420), true);
    lblPrint = NewLabel(this, QStringLiteral("lblPrint"), EmailPlace(3795, 8880, 1695, 420), true);
    // This larger label surrounds lblCloseButton, which is made after it and lies on top. Moving
    // from the button onto the rim puts the button's light out.
    imgBottomClose = NewLabel(this, QStringLiteral("imgBottomClose"), EmailPlace(11295, 0, 420, 360), true);
    lblCloseButton = NewLabel(this, QStringLiteral("lblCloseButton"), EmailPlace(11430, -15, 180, 285), true);

    // The popup over the list.
    picPopup = new QWidget(this);
    picPopup->setObjectName(QStringLiteral("picPopup"));
    // The popup ends at 2955 + 7725 = 10680 twips, short of the scroll bar at 11040, and starts
    // right of the Week column. Parts of the list can therefore still get mouse events while it is
    // open, which is why handlers test iPopup.
    picPopup->setGeometry(EmailPlace(2955, 15, 7725, 7005));
    picPopup->setMouseTracking(true);
    picPopup->installEventFilter(this);
    // rect() has its final size here because the popup's geometry was set first.
    auto* pPopupBack = NewLabel(picPopup, QStringLiteral("picPopupBackground"), picPopup->rect(), false);
    pPopupBack->setPixmap(EmailPicture("popup.jpg"));
    pPopupBack->setAttribute(Qt::WA_TransparentForMouseEvents);
    QLabel* pTitle = NewLabel(picPopup, QStringLiteral("lblPopupTitle"), EmailPlace(300, 120, 3000, 255), false);
    pTitle->setFont(ArialFont(true, 9.75));
    pTitle->setText(QStringLiteral("Email message"));
    const std::pair<const char*, int> titles[] = {
        {"Priority", 520}, {"Week", 750}, {"Category", 975}, {"From", 1200}, {"Subject", 1440}};
    for (const auto& [sCaption, iTop] : titles) {
        QLabel* p = NewLabel(picPopup, QStringLiteral("lblTitle_%1").arg(QString::fromLatin1(sCaption)),
                             EmailPlace(sCaption[0] == 'S' ? 135 : 150, iTop, 900, 255), false);
        p->setFont(ArialFont(true));
        p->setText(QString::fromLatin1(sCaption));
    }
    imgPopup = NewLabel(picPopup, QStringLiteral("imgPopup"), EmailPlace(1065, 525, 195, 210), false);
    lblPopWeek = NewLabel(picPopup, QStringLiteral("lblPopWeek"), EmailPlace(1080, 750, 6345, 255), false);
    lblPopCategory = NewLabel(picPopup, QStringLiteral("lblPopCategory"), EmailPlace(1080, 975, 6345, 255), false);
    lblPopFrom = NewLabel(picPopup, QStringLiteral("lblPopFrom"), EmailPlace(1080, 1200, 6345, 255), false);
    lblPopSubject = NewLabel(picPopup, QStringLiteral("lblPopSubject"), EmailPlace(1080, 1440, 6345, 255), false);
    for (QLabel* p : {lblPopWeek, lblPopCategory, lblPopFrom, lblPopSubject})
        p->setFont(ArialFont(false));
    txtMessage = new QPlainTextEdit(picPopup);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setGeometry(EmailPlace(2130, 1785, 5445, 5040));
    txtMessage->setReadOnly(true);
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setStyleSheet(QStringLiteral("QPlainTextEdit { color: white; background: rgb(32, 43, 45); }"));
    txtMessage->setFont(ArialFont(false));
    // Watched, unlike the strip on the main screen, so that a move between the popup's buttons
    // clears the lit picture. The buttons are made after it and so receive their own events.
    imgPopupButton = NewLabel(picPopup, QStringLiteral("imgPopupButton"), EmailPlace(210, 4810, 1860, 1995), true);
    // Element 0 is a filler so that the index equals the button number eventFilter uses: 1 prints,
    // 2 takes the action, 3 closes, 4 deletes.
    const int aiButtonTop[] = {0, 4830, 5310, 5820, 6330};
    for (int i = 1; i <= 4; ++i)
        lblPopUpButton[static_cast<std::size_t>(i)] =
            NewLabel(picPopup, QStringLiteral("lblPopUpButton_%1").arg(i), EmailPlace(i == 4 ? 270 : 285, aiButtonTop[i], 1725, 400), true);
    picPopup->hide();

    modGlobals::g_iScreen = kScreenId;
    m_model.Open();
    modGlobals::g_iReady = 1;
}

// The id is cleared just when it is still this screen's. If another screen has set its own id
// before this form is destroyed, that id must survive.
frmEmail::~frmEmail() {
    if (modGlobals::g_iScreen == kScreenId)
        modGlobals::g_iScreen = 0;
}

// The form deletes itself when closed, so callers must not keep the returned pointer beyond that.
// Rendering before show means the first paint already has the mails.
frmEmail* frmEmail::Open(QWidget* pParent) {
    auto* pForm = new frmEmail(pParent);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    pForm->Render();
    pForm->show();
    pForm->setFocus();
    return pForm;
}

QLabel* frmEmail::NewLabel(QWidget* pOn, const QString& sName, const QRect& place, bool bWatched) {
    QLabel* p = modScreenParts::NewLabel(pOn, sName, place, false);
    // Mail text is shown literally. With Qt's default format, text that looks like markup would be
    // laid out as rich text.
    p->setTextFormat(Qt::PlainText);
    if (bWatched)
        p->installEventFilter(this);
    return p;
}

// Render calls this while m_bRendering is still true, so a Change raised by these setters does not
// reach the model.
void frmEmail::RenderBar() {
    dtScrollBar->SetMin(1);
    dtScrollBar->SetMax(m_model.BarMax());
    dtScrollBar->SetValue(m_model.BarValue());
    dtScrollBar->SetEnabled(m_model.BarEnabled());
}

// A sender's name and title ("Def Coordinator Christopher Christensen") is
// set smaller to fit its column; one still too long ends in "..." with the
// whole name in its tip, and the pop-up shows it whole.
static void EmailSenderText(QLabel* pLabel, const QString& sFrom) {
    modScreenParts::SetFittedText(pLabel, sFrom, 8);
    // Applies the style sheet and final font before measuring; a label that has not been shown yet
    // may otherwise report another font's widths.
    pLabel->ensurePolished();
    const QFontMetrics metrics(pLabel->font());
    // The column is 2115 twips, or 141 pixels, less any frame and margins. A name measuring 150
    // pixels in the fitted font is therefore elided.
    const int iWidth = pLabel->contentsRect().width() - 2 * pLabel->margin();
    const bool bLong = metrics.horizontalAdvance(sFrom) > iWidth;
    pLabel->setText(bLong ? metrics.elidedText(sFrom, Qt::ElideRight, iWidth) : sFrom);
    // The empty tip matters: labels are reused from page to page, and a short name would otherwise
    // keep the previous sender's tip.
    pLabel->setToolTip(bLong ? sFrom : QString());
}

// Copies the whole model state to the widgets and can be called after any change, even a failed
// one. Rows start at 1, so the header texts stay as the constructor set them.
void frmEmail::Render() {
    m_bRendering = true;
    for (std::int16_t r = 1; r <= kRows; ++r) {
        const auto& row = m_model.Row(r);
        const auto i = static_cast<std::size_t>(r);
        imgEmail[i]->setPixmap(MarkerPicture(row.sMarker));
        lblWeek[i]->setText(Text(row.sWeek));
        lblCategory[i]->setText(Text(row.sCategory));
        modScreenParts::SetFittedText(lblSubject[i], Text(row.sSubject), 8);
        EmailSenderText(lblFrom[i], Text(row.sFrom));
    }
    for (std::int16_t i = 1; i <= 7; ++i)
        lblEmailData[static_cast<std::size_t>(i)]->setText(QString::number(m_model.Count(i)));
    // Row 0 means that there is no row to point at, so the pointer is hidden.
    if (const std::int16_t r = m_model.PointerRow()) {
        imgPointer->move(EmailPx(3600), EmailPx(PointerTop(r)));
        imgPointer->show();
    } else {
        imgPointer->hide();
    }
    imgSubject->setVisible(m_model.SubjectMarkerShown());
    lblPrevSubject->setText(Text(m_model.PreviewSubject()));
    SetMessageFont(lblPrevMessage, m_model.PreviewFixedPitch());
    const QString sPreview = Text(m_model.PreviewMessage());
    // Render also runs on each mouse move over the list. Resetting the scroll position without
    // this test would throw the reader back to the top each time.
    if (sPreview != lblPrevMessage->text()) {
        lblPrevMessage->setText(sPreview);
        scrPrevMessage->verticalScrollBar()->setValue(0); // another e-mail starts at its top
    }

    // A mail loaded into a pane puts out that pane's lit button until the
    // mouse moves over a button again.
    if (m_model.PreviewLoads() != m_uPreviewLoadsShown) {
        // Comparing load counters makes a new load clear the picture, while repeated calls of
        // Render with nothing loaded leave it alone.
        m_uPreviewLoadsShown = m_model.PreviewLoads();
        imgEmailButton->setPixmap(QPixmap());
    }
    if (m_model.PopupLoads() != m_uPopupLoadsShown) {
        m_uPopupLoadsShown = m_model.PopupLoads();
        imgPopupButton->setPixmap(QPixmap());
    }

    const auto& popup = m_model.PopupShown();
    if (m_model.iPopup == 1) {
        imgPopup->setPixmap(MarkerPicture(popup.sMarker));
        lblPopWeek->setText(Text(popup.sWeek));
        lblPopCategory->setText(Text(popup.sCategory));
        lblPopFrom->setText(Text(popup.sFrom));
        lblPopSubject->setText(Text(popup.sSubject));
        SetMessageFont(txtMessage, popup.bFixedPitch);
        txtMessage->setPlainText(Text(popup.sMessage));
        picPopup->show();
        picPopup->raise();
    } else {
        picPopup->hide();
    }
    RenderBar();
    m_bRendering = false;
}

// The list stays on its page while the popup is open; otherwise the base class handles the
// movement.
void frmEmail::scrollmove(std::int32_t lDelta) {
    if (m_model.iPopup == 1)
        return;
    frmListScreen::scrollmove(lDelta);
}

void frmEmail::ExtKeyDown(int iKey) {
    // Page Up and Page Down move the preview text by one page, not the list. The slider action
    // stops at the ends of its range.
    if (iKey != Qt::Key_PageDown && iKey != Qt::Key_PageUp)
        return;
    QScrollBar* pBar = scrPrevMessage->verticalScrollBar();
    pBar->triggerAction(iKey == Qt::Key_PageDown ? QAbstractSlider::SliderPageStepAdd
                                                 : QAbstractSlider::SliderPageStepSub);
}

void frmEmail::ScrollListUp() {
    // The Render that follows runs whether or not the step succeeded, so the rows and the bar
    // match what the model holds.
    modNavigation::RunGuarded([this] { m_model.ScrollBy(1); });
    Render();
}

void frmEmail::ScrollListDown() {
    modNavigation::RunGuarded([this] { m_model.ScrollBy(-1); });
    Render();
}

void frmEmail::TakeAction() {
    // An empty key means that there is no screen to open, and this one stays. Render comes first
    // because the form may be gone once LoadScreen has run.
    const std::string sKey = m_model.TakeAction();
    Render();
    // Opening another screen closes this one: nothing of it is touched after.
    if (!sKey.empty())
        modInterface::LoadScreen(sKey, parentWidget());
}

// Finds the row by comparing label pointers over the four columns. 0 is the header and -1 is no
// list label, so callers test for r >= 0.
std::int16_t frmEmail::RowOf(QObject* pWatched) const {
    for (const auto* pColumn : {&lblWeek, &lblCategory, &lblSubject, &lblFrom})
        for (std::size_t r = 0; r < pColumn->size(); ++r)
            if ((*pColumn)[r] == pWatched)
                return static_cast<std::int16_t>(r);
    return -1;
}

// Handles the mouse for all watched labels. It first works out whether the label is a list row (r)
// or a popup button (iButton, 0 for none), then acts by event type. Returning true keeps the event
// from the label and its parents; false lets it go on.
bool frmEmail::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const std::int16_t r = RowOf(pWatched);
    const bool bPopup = m_model.iPopup == 1;
    std::int16_t iButton = 0;
    for (std::size_t i = 1; i < lblPopUpButton.size(); ++i)
        if (lblPopUpButton[i] == pWatched)
            iButton = static_cast<std::int16_t>(i);
    switch (pEvent->type()) {
    case QEvent::MouseMove:
        if (r >= 0) {
            m_model.HoverRow(r);
            Render();
        } else if (pWatched == lblDelete && !bPopup) {
            imgEmailButton->setPixmap(EmailPicture("deletelit.jpg"));
        } else if (pWatched == lblAction && !bPopup) {
            // An unlit action clears the strip, so moving straight from Delete to Action does not
            // leave Delete lit.
            imgEmailButton->setPixmap(m_model.ActionLit() ? EmailPicture("takeactionlit.jpg") : QPixmap());
        } else if (pWatched == lblPrint && !bPopup) {
            imgEmailButton->setPixmap(EmailPicture("printlit.jpg"));
        } else if (pWatched == lblPrevMessage) {
            // A fast mouse can jump from a button to the preview without a move over the bare
            // screen, so the strip is cleared here too.
            imgEmailButton->setPixmap(QPixmap());
        } else if (iButton == 1) {
            imgPopupButton->setPixmap(EmailPicture("popupprintlit.jpg"));
        } else if (iButton == 2) {
            if (m_model.ActionLit())
                imgPopupButton->setPixmap(EmailPicture("popuptakeactionlit.jpg"));
        } else if (iButton == 3) {
            imgPopupButton->setPixmap(EmailPicture("popupcloselit.jpg"));
        } else if (iButton == 4) {
            imgPopupButton->setPixmap(EmailPicture("popupdeletelit.jpg"));
        } else if (pWatched == picPopup || pWatched == imgPopupButton) {
            imgPopupButton->setPixmap(QPixmap());
        } else if (pWatched == lblCloseButton) {
            modNavigation::LightCloseButton();
        } else if (pWatched == imgBottomClose) {
            modNavigation::UnlightCloseButton();
        }
        // Swallowing the move is essential: passed on, it would reach the form's mouseMoveEvent,
        // which clears the strip and would put out the picture just lit.
        return true;
    case QEvent::MouseButtonDblClick:
        // Qt delivers the first click's release before the double-click, so the release branch
        // below has normally previewed this row already.
        if (r >= 0) {
            m_model.DoubleClickRow(r);
            Render();
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease: {
        if (!modScreenParts::IsLeftClick(pWatched, pEvent))
            return false;
        if (r >= 0) {
            m_model.PreviewRow(r);
            Render();
            return true;
        }
        if (iButton != 0) {
            imgPopupButton->setPixmap(QPixmap());
            if (iButton == 1) {
                modNavigation::RunGuarded([this] { modPlayerCard::PrintEmail(m_model.lSelectedEmail); });
            } else if (iButton == 2) {
                // The popup is closed and redrawn first because TakeAction may replace the screen.
                // After it, this path returns without touching a member.
                m_model.ClosePopup();
                Render();
                if (m_model.ActionLit())
                    TakeAction();
            } else if (iButton == 3) {
                m_model.ClosePopup();
                Render();
            } else {
                modNavigation::RunGuarded([this] { m_model.DeleteSelected(); });
                Render();
            }
            return true;
        }
        // With the popup open, clicks on the three bottom buttons are swallowed without effect;
        // clicks on other watched labels go on to those labels.
        if (bPopup)
            return pWatched == lblDelete || pWatched == lblAction || pWatched == lblPrint;
        if (pWatched == lblDelete) {
            modNavigation::RunGuarded([this] { m_model.DeleteSelected(); });
            Render();
        } else if (pWatched == lblPrint) {
            modNavigation::RunGuarded([this] { modPlayerCard::PrintEmail(m_model.lSelectedEmail); });
        } else if (pWatched == lblAction) {
            if (m_model.ActionLit())
                TakeAction();
        } else {
            return false;
        }
        return true;
    }
    default:
        return QWidget::eventFilter(pWatched, pEvent);
    }
}

void frmEmail::mouseMoveEvent(QMouseEvent* pEvent) {
    // No list row is under the mouse here, so the model is handed its own iPointer back instead of
    // a new row.
    m_model.HoverRow(m_model.iPointer);
    imgEmailButton->setPixmap(QPixmap());
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    Render();
    QWidget::mouseMoveEvent(pEvent);
}

void frmEmail::mousePressEvent(QMouseEvent* pEvent) {
    // A click on the bare screen gives it the keys again, for ' and /.
    setFocus();
    QWidget::mousePressEvent(pEvent);
}
