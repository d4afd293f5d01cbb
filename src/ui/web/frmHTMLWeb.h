#pragma once
// The page window's web view: pages load as files with their frames and
// scripts, a page that opens a window (window.open, target _blank or a frame
// the page does not have) opens a new page window, and only files inside the
// user data folder are loaded: the pages come from saves other players hand
// around, so nothing they hold reaches the network or another folder.
//
// Only the game and the browser tests link this library; without it the page
// window shows HTML in its plain view.
#include <QString>
#include <QUrl>

namespace frmHTMLWeb {

// Sets what the web engine needs before the application object is made: the
// shared OpenGL contexts, and no sandbox when run as root (the engine refuses
// it there).
void PrepareApplication();
// Installs the web view into the page window (frmHTML::SetWebView).
void Install();
// Whether the view may load the address: a file inside the user data folder.
bool MayLoad(const QUrl& url);

} // namespace frmHTMLWeb
