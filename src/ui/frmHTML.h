#pragma once
// The page window: a written page (site and team pages, cards, box scores,
// e-mails, game logs) shown in a window of its own, so several can be open at
// once beside the game, each with a File menu to print (through a preview)
// and to close. HTML pages are shown in the web view when the game links it
// (frmHTMLWeb), else in a plain view; text pages always in the plain view.
#include <functional>
#include <string>

class QPrinter;
class QString;
class QWidget;

namespace frmHTML {

// The line a page that has not been written shows in place of the page.
inline constexpr const char* kNotWritten = "This page has not been written yet.";
// The window's inside height; the width is the caller's.
inline constexpr int kInsideHeight = 714;

// Opens a new page window over pParent showing the file. A file that is not
// there shows kNotWritten. Returns the window (owned by Qt, deleted on close).
QWidget* ShowHTMLReport(QWidget* pParent, const std::string& sPath, const std::string& sCaption, int iWidth,
                        bool bHtml = true);

// A new page window with an empty page view, for a page that opens a window
// of its own; the view is the window's PageView.
QWidget* NewWindow(QWidget* pParent, const std::string& sCaption, int iWidth);
// The view that shows the window's page.
QWidget* PageView(QWidget* pWindow);
// Asks for the print preview of the window's page (the File menu's Print).
void PrintPreview(QWidget* pWindow);
// Renders the window's page onto the printer; returns when it is done.
void PrintPage(QWidget* pWindow, QPrinter* pPrinter);

// The web view, installed by the library that links the web engine.
struct WebView {
    std::function<QWidget*(QWidget* pParent)> fnCreate;
    std::function<void(QWidget* pView, const QString& sPath)> fnLoad;
    std::function<void(QWidget* pView, const QString& sHtml)> fnShowText;
    // Renders the page onto the printer and calls fnDone when it is finished.
    std::function<void(QWidget* pView, QPrinter* pPrinter, std::function<void()> fnDone)> fnPrint;
};
void SetWebView(WebView view);
bool HasWebView();

} // namespace frmHTML
