/*
 * Builds the title bar's labels and turns mouse moves, clicks and keys on them into lit pictures,
 * window commands and the closing of overlays. Events reach eventFilter from the watched labels,
 * while mouseMoveEvent gets the moves over the bare bar. The shared code g_iPlayerCard links the
 * parts: it picks the overlay-close picture in ClosePicture and the window that CloseOverlay looks
 * up by object name. The constructor resets that code and installs g_fnClearOverlay, which the
 * destructor takes away again.
 */
#include "ui/frmTitleBar.h"

#include "core/modGlobals.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <QWindow>

#include <filesystem>

namespace {

// An empty name gives a null pixmap, which blanks the label it is set on; without the test the
// skin folder itself would be loaded as a picture.
QPixmap TitleBarSkinPicture(const std::string& sFile) {
    return sFile.empty() ? QPixmap() : modScreenParts::Picture(modGlobals::g_sSkinPath + sFile);
}

// An open window or screen by its name, wherever it lies.
QWidget* OpenWindow(const char* sName) {
    // Top-level widgets are tried first, then their descendants at any depth. Visibility isn't
    // checked, so a hidden window is found too; nullptr means no widget has that object name.
    const QString name = QString::fromLatin1(sName);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            return w;
        if (auto* pChild = w->findChild<QWidget*>(name))
            return pChild;
    }
    return nullptr;
}

} // namespace

frmTitleBar::frmTitleBar(QWidget* pParent) : QWidget(pParent) {
    setObjectName(QStringLiteral("frmTitleBar"));
    setGeometry(kLeft, kTop, kWidth, kHeight);
    setMouseTracking(true);
    auto* pBackground = modScreenParts::NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(TitleBarSkinPicture("titlebar.jpg"));
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Siblings made later lie on top. The title covers the drag strip but lets the mouse through,
    // so a press on the title text still reaches lblDrag.
    lblDrag = modScreenParts::NewLabel(this, QStringLiteral("lblDrag"), QRect(0, 0, 530, kHeight), true);
    lblTitle = modScreenParts::NewLabel(this, QStringLiteral("lblTitle"), QRect(12, 0, 520, kHeight), false);
    lblTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblTitle->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 16px; font-weight: bold;"));
    imgClosePlayer = modScreenParts::NewLabel(this, QStringLiteral("imgClosePlayer"), QRect(540, 6, 140, 24), true);
    lblClosePlayer = modScreenParts::NewLabel(this, QStringLiteral("lblClosePlayer"), QRect(540, 6, 140, 24), true);
    imgHelp = modScreenParts::NewLabel(this, QStringLiteral("imgHelp"), QRect(690, 6, 24, 24), true);
    lblHelp = modScreenParts::NewLabel(this, QStringLiteral("lblHelp"), QRect(690, 6, 24, 24), true);
    // The picture spans x 722 to 774 and lies under both captions. Only the gap from 746 to 750
    // between them is left to it, and a move there puts the light out.
    imgMinClose = modScreenParts::NewLabel(this, QStringLiteral("imgMinClose"), QRect(722, 6, 52, 24), true);
    lblMin = modScreenParts::NewLabel(this, QStringLiteral("lblMin"), QRect(722, 6, 24, 24), true);
    lblClose = modScreenParts::NewLabel(this, QStringLiteral("lblClose"), QRect(750, 6, 24, 24), true);
    g_iPlayerCard = 0;
    // The hook keeps a raw pointer to this bar. It is static, so the bar built last owns it.
    g_fnClearOverlay = [this] { imgClosePlayer->clear(); };
}

// Drops the hook before the labels go, as a later call would otherwise use a deleted
// imgClosePlayer.
frmTitleBar::~frmTitleBar() { g_fnClearOverlay = nullptr; }

// Both card codes share one picture. For example, code 3 lit gives "closematchuplit.jpg" and code
// 0 gives "", which ends up as a blank label.
std::string frmTitleBar::ClosePicture(std::int16_t iCode, bool bLit) {
    const char* sBase = nullptr;
    switch (iCode) {
    case 1:
    case 2: sBase = "closeplayercard"; break;
    case 3: sBase = "closematchup"; break;
    case 4: sBase = "closebracket"; break;
    default: return "";
    }
    return std::string(sBase) + (bLit ? "lit.jpg" : ".jpg");
}

void frmTitleBar::OpenManual() {
    const auto manual = platform::AssetPath("\\help\\sidelinemanual.pdf");
    // Without a program for PDF files nothing would open at all.
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, so an
    // unreadable path also ends in the message.
    if (!std::filesystem::is_regular_file(manual, ec))
        platform::Host().ShowMessage("The manual could not be found: " + manual.string());
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(manual.string()))))
        platform::Host().ShowMessage("No program to show PDF files could be started. The manual is the file " +
                                     manual.string() + "; open it with a PDF reader.");
}

void frmTitleBar::ShowOverlayPicture(bool bLit) {
    imgClosePlayer->setPixmap(TitleBarSkinPicture(ClosePicture(g_iPlayerCard, bLit)));
}

void frmTitleBar::CloseOverlay(bool bFromLabel) {
    // The code is copied because the shared one is set to 0 before the overlay is looked up and
    // closed. The range test also keeps the index inside kOverlays, whose element 0 is only a
    // filler.
    const std::int16_t iCode = g_iPlayerCard;
    if (iCode < 1 || iCode > 4)
        return;
    imgClosePlayer->clear();
    g_iPlayerCard = 0;
    const char* kOverlays[] = {"", "frmPlayerCard", "frmRecruitCard", "frmMatchup", "frmPlayoffGrid"};
    QWidget* pOverlay = OpenWindow(kOverlays[iCode]);
    if (iCode == 1) {
        // The player card stays loaded, only hidden.
        if (pOverlay)
            pOverlay->hide();
        return;
    }
    // The recruit board's count is reloaded by method name, so this file needs no header of that
    // class, but the method must stay invokable through Qt's meta-object system. It happens only
    // for a click on the caption label while screen 36 is current.
    if (iCode == 2 && bFromLabel && modGlobals::g_iScreen == 36)
        if (QWidget* pBoard = OpenWindow("frmRecruitPlayer"))
            QMetaObject::invokeMethod(pBoard, "LoadPlayerCount");
    // The matchup window carries the screen to go back to as a property. It is read before
    // close(), while the window surely exists; without the property the screen id stays as it is.
    if (iCode == 3)
        if (pOverlay)
            if (const QVariant refer = pOverlay->property("g_iReferForm"); refer.isValid())
                modGlobals::g_iScreen = static_cast<std::int16_t>(refer.toInt());
    if (pOverlay)
        pOverlay->close();
}

bool frmTitleBar::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseMove) {
        if (pWatched == lblDrag) {
            ShowOverlayPicture(false);
            imgHelp->clear();
        } else if (pWatched == imgClosePlayer) {
            ShowOverlayPicture(false);
        } else if (pWatched == lblClosePlayer) {
            ShowOverlayPicture(true);
            imgHelp->clear();
        } else if (pWatched == imgHelp) {
            imgHelp->clear();
        } else if (pWatched == lblHelp) {
            imgHelp->setPixmap(TitleBarSkinPicture("buttonhelplit.jpg"));
        } else if (pWatched == imgMinClose) {
            modNavigation::UnlightCloseButton();
        } else if (pWatched == lblClose) {
            modNavigation::LightCloseButton();
        } else if (pWatched == lblMin) {
            modNavigation::UnlightCloseButton();
            imgMinClose->setPixmap(TitleBarSkinPicture("minbuttonlit.jpg"));
        }
        // Moves over watched labels stop here, so mouseMoveEvent doesn't run and put out the light
        // just set.
        return true;
    }
    if (pEvent->type() == QEvent::MouseButtonPress && pWatched == lblDrag) {
        // The platform carries out the drag from here on. The handle is null until the main window
        // has a native window.
        if (QWindow* pWindow = window()->windowHandle())
            pWindow->startSystemMove();
        return true;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent))
        return QWidget::eventFilter(pWatched, pEvent);
    if (pWatched == lblClose)
        window()->close();
    else if (pWatched == lblMin)
        window()->showMinimized();
    else if (pWatched == lblHelp)
        OpenManual();
    else if (pWatched == lblClosePlayer || pWatched == imgClosePlayer)
        CloseOverlay(pWatched == lblClosePlayer);
    else
        return QWidget::eventFilter(pWatched, pEvent);
    return true;
}

// The pointer is on the bar but on none of its watched labels, so the highlights are put out,
// those of the other panels included.
void frmTitleBar::mouseMoveEvent(QMouseEvent* pEvent) {
    ShowOverlayPicture(false);
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    imgHelp->clear();
    QWidget::mouseMoveEvent(pEvent);
}

// The shell's keys move the current list screen or go on to its own keys.
bool frmTitleBar::event(QEvent* pEvent) { return modInterface::ShellTabKey(pEvent) || QWidget::event(pEvent); }

// Accepting the event for each key keeps it from going on to the parent widget as well.
void frmTitleBar::keyPressEvent(QKeyEvent* pEvent) {
    modInterface::ShellKeyDown(pEvent->key());
    pEvent->accept();
}
