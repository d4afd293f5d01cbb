/*
 * Runs the title screen: transparent click labels lie over one menu picture, and eventFilter turns
 * moves over them into a lit picture and left clicks into actions. Starting or loading a league
 * calls a callback supplied by the owner and then closes the form. The remaining actions leave it
 * open, except that a confirmed exit ends the program.
 */
#include "ui/frmOpen.h"

#include "common/clsDelimitedReader.h"
#include "common/modAudio.h"
#include "core/modGlobals.h"
#include "persistence/modGameFlows.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "ui/modMainWindowScreens.h"
#include "ui/frmTitleBar.h"
#include "ui/modScreenParts.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>
#include <QWindow>

#include <cctype>
#include <fstream>

namespace {

constexpr int kVersionMajor = 1, kVersionMinor = 0, kVersionRevision = 0;
// The six buttons down the menu picture.
constexpr int kMenuLeft = 392, kMenuTop = 300, kOpenButtonW = 240, kOpenButtonH = 44, kOpenButtonGap = 52;

} // namespace

frmOpen::frmOpen(QWidget* pParent) : QWidget(pParent) {
    setObjectName(QStringLiteral("frmOpen"));
    setGeometry(0, 0, 1024, 768);
    // Without tracking, moves would arrive only while a button is held, and mouseMoveEvent could
    // not clear the lit picture.
    setMouseTracking(true);
    auto* pBackground = modScreenParts::NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(modScreenParts::ScreenPicture("intro", "introscreen.jpg"));
    // The picture covers the whole form, so it must let the mouse through for the form to see
    // moves.
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgMenu = modScreenParts::NewLabel(this, QStringLiteral("imgMenu"),
                                       QRect(kMenuLeft, kMenuTop, kOpenButtonW, 5 * kOpenButtonGap + kOpenButtonH), false);
    imgMenu->setAttribute(Qt::WA_TransparentForMouseEvents);
    const char* kNames[] = {"", "lblCreateLeague", "lblLoadSavedGame", "lblMultiplayer",
                            "lblUpdate", "lblHelp", "lblExitGame"};
    // Button i starts at 300 + (i - 1) * 52, so the sixth runs from 560 to 604. The menu picture,
    // 5 * 52 + 44 = 304 high, ends at the same 604.
    for (int i = 1; i <= 6; ++i)
        lblButtons[static_cast<std::size_t>(i)] = modScreenParts::NewLabel(
            this, QString::fromLatin1(kNames[i]),
            QRect(kMenuLeft, kMenuTop + (i - 1) * kOpenButtonGap, kOpenButtonW, kOpenButtonH), true);
    lblGameVersion = modScreenParts::NewLabel(this, QStringLiteral("lblGameVersion"), QRect(20, 736, 200, 20), false);
    lblGameVersion->setStyleSheet(QStringLiteral("color: #8d9bb0; font-size: 12px;"));
    lblGameVersion->setText(
        QString::fromStdString(VersionText(kVersionMajor, kVersionMinor, kVersionRevision)));
    lblDrag = modScreenParts::NewLabel(this, QStringLiteral("lblDrag"), QRect(0, 0, 1024, 40), true);
}

frmOpen::~frmOpen() = default;

// Only one point is written: 1, 0, 0 gives "Version: 1.00".
std::string frmOpen::VersionText(int iMajor, int iMinor, int iRevision) {
    return "Version: " + std::to_string(iMajor) + "." + std::to_string(iMinor) + std::to_string(iRevision);
}

std::string frmOpen::HomePage() {
    // The settings file is read only at a size a settings file can have.
    std::error_code ec;
    // With ec a missing file sets an error instead of throwing, and the result is then an empty
    // address.
    const auto nSize = std::filesystem::file_size(platform::AssetPath("\\sideline.ini"), ec);
    if (ec || nSize > clsDelimitedReader::kMostSize)
        return "";
    std::ifstream in(platform::AssetPath("\\sideline.ini"));
    std::string sLine;
    while (std::getline(in, sLine)) {
        // The split is at the first '=', so an address may contain more of them. The key is
        // compared in lower case but not trimmed: "HomePage=" matches, "homepage =" does not.
        const auto eq = sLine.find('=');
        if (eq == std::string::npos)
            continue;
        std::string sKey = sLine.substr(0, eq);
        for (char& c : sKey)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (sKey != "homepage")
            continue;
        std::string sValue = sLine.substr(eq + 1);
        // Drops trailing blanks and a carriage return left by Windows line ends. Leading blanks
        // stay and make the prefix test fail. The first homepage line decides, even when its value
        // is refused.
        while (!sValue.empty() && std::isspace(static_cast<unsigned char>(sValue.back())))
            sValue.pop_back();
        // Only a web address is opened: never a file or a program.
        if (sValue.rfind("https://", 0) == 0 || sValue.rfind("http://", 0) == 0)
            return sValue;
        return "";
    }
    return "";
}

void frmOpen::SetMenuPosition(std::int16_t iIndex) {
    imgMenu->setPixmap(modScreenParts::ScreenPicture("intro", "buttons" + std::to_string(iIndex) + "lit.jpg"));
}

void frmOpen::CreateLeague() {
    modAudio::PlaySoundFile(true, "\\audio\\interface\\open.wav");
    // An empty std::function throws when called, hence the test; the form closes either way.
    if (fnNewLeague)
        fnNewLeague();
    close();
}

void frmOpen::LoadSavedGame() {
    imgMenu->clear();
    // Becomes null if the form is destroyed while LoadGame runs; reading fnLoaded or calling
    // close() would then touch freed memory. Any result other than 1 keeps the title screen open.
    QPointer<frmOpen> pSelf(this);
    if (modGameFlows::LoadGame(1) != 1)
        return;
    if (!pSelf)
        return;
    if (fnLoaded)
        fnLoaded();
    close();
}

void frmOpen::DeleteSavedGame() { modGameFlows::DeleteSavedGame(); }

void frmOpen::OpenHomePage() {
    modAudio::PlaySoundFile(true, "\\audio\\interface\\button.wav");
    const std::string sAddress = HomePage();
    if (!sAddress.empty())
        QDesktopServices::openUrl(QUrl(QString::fromStdString(sAddress)));
}

void frmOpen::ExitGame() {
    imgMenu->clear();
    // Any answer but 1 returns to the title screen with the music still playing.
    if (platform::Host().AskYesNo("Really Exit?") != 1)
        return;
    modGlobals::g_oMusic->StopPlay();
    modMainWindow::EndProgram();
}

bool frmOpen::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseMove) {
        for (int i = 1; i <= 6; ++i)
            if (pWatched == lblButtons[static_cast<std::size_t>(i)])
                SetMenuPosition(static_cast<std::int16_t>(i));
        if (pWatched == lblDrag)
            imgMenu->clear();
        // Moves over the watched labels end here. Passed on, they would reach the form, whose
        // mouseMoveEvent would clear the picture just lit.
        return true;
    }
    if (pEvent->type() == QEvent::MouseButtonPress && pWatched == lblDrag) {
        // windowHandle() is null while the window has no native handle; the press is consumed even
        // then.
        if (QWindow* pWindow = window()->windowHandle())
            pWindow->startSystemMove();
        return true;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent))
        return QWidget::eventFilter(pWatched, pEvent);
    // Some names differ from the action: lblMultiplayer deletes a saved game, lblUpdate opens the
    // home page and lblHelp opens the manual.
    if (pWatched == lblCreateLeague)
        CreateLeague();
    else if (pWatched == lblLoadSavedGame)
        LoadSavedGame();
    else if (pWatched == lblMultiplayer)
        DeleteSavedGame();
    else if (pWatched == lblUpdate)
        OpenHomePage();
    else if (pWatched == lblHelp)
        frmTitleBar::OpenManual();
    else if (pWatched == lblExitGame)
        ExitGame();
    else
        return QWidget::eventFilter(pWatched, pEvent);
    return true;
}

void frmOpen::mouseMoveEvent(QMouseEvent* pEvent) {
    // The pointer is over the bare form, so no button stays lit.
    imgMenu->clear();
    QWidget::mouseMoveEvent(pEvent);
}
