/*
 * Opens report pages in windows of their own and prints them. HTML goes to the web view registered
 * through SetWebView if there is one, and otherwise to a QTextBrowser, which also shows plain
 * text. The view is chosen when a window is made, so SetWebView has to run before the windows that
 * should use it. Each window's central widget is a PageArea holding the view, and printing finds
 * the view again through PageView.
 */
#include "ui/frmHTML.h"

#include "persistence/modGameFlows.h"
#include "reports/modPageLinks.h"

#include <QDesktopServices>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QUrl>

#include <filesystem>
#include <vector>

namespace frmHTML {

namespace {

// One set of functions shared by all windows, created on first use; until SetWebView fills it,
// HasWebView reports false.
WebView& Web() {
    static WebView view;
    return view;
}

// The plain view: text pages, and HTML pages while no web view is linked.
QTextBrowser* NewPlainView(QWidget* pWindow, const QString& sFolder) {
    auto* pBrowser = new QTextBrowser(pWindow);
    pBrowser->setObjectName(QStringLiteral("txtPage"));
    // Pages are files of the save; links between them resolve beside the page
    // and lead only to other pages of the save (see modPageLinks).
    pBrowser->setSearchPaths({sFolder});
    // The browser must not navigate by itself; the handler below decides for each clicked link.
    pBrowser->setOpenLinks(false);
    // Links are resolved against these roots: the page's own folder and, when a save is open, its
    // folder.
    std::vector<std::filesystem::path> roots{sFolder.toStdString()};
    if (!modGameFlows::g_sSaveFolder.empty())
        roots.push_back(modGameFlows::SaveFolderOf(modGameFlows::g_sSaveFolder));
    QObject::connect(pBrowser, &QTextBrowser::anchorClicked, pBrowser, [pBrowser, sFolder, roots](const QUrl& url) {
        // The first page is set as text and has no source, so its links start from sFolder. Once a
        // link has been followed, the source is a local file and later links start from that
        // file's folder.
        const QString sShown = pBrowser->source().isLocalFile() ? QFileInfo(pBrowser->source().toLocalFile()).absolutePath()
                                                                : sFolder;
        const auto target = modPageLinks::ResolveLink(url.toString().toStdString(), sShown.toStdString(), roots);
        switch (target.eAction) {
        case modPageLinks::eLinkAction::Anchor:
            pBrowser->scrollToAnchor(QString::fromStdString(target.sTarget));
            break;
        case modPageLinks::eLinkAction::Follow:
            pBrowser->setSource(QUrl::fromLocalFile(QString::fromStdString(target.page.string())));
            break;
        case modPageLinks::eLinkAction::OpenOutside:
            QDesktopServices::openUrl(QUrl(QString::fromStdString(target.sTarget)));
            break;
        case modPageLinks::eLinkAction::Nothing:
            break;
        }
    });
    return pBrowser;
}

// The page area below the menu: while the window is in its normal state the
// view is sized to the area; maximised or minimised, it keeps the size it had,
// and restoring the window sizes it again.
class PageArea : public QWidget {
public:
    explicit PageArea(QMainWindow* pWindow) : QWidget(pWindow), m_pWindow(pWindow) {
        setObjectName(QStringLiteral("pageArea"));
    }
    void Hold(QWidget* pView) {
        m_pView = pView;
        // setParent hides a widget, hence the show() at the end.
        pView->setParent(this);
        pView->setGeometry(rect());
        pView->show();
    }
    QWidget* View() const { return m_pView; }

protected:
    void resizeEvent(QResizeEvent* pEvent) override {
        QWidget::resizeEvent(pEvent);
        // A resize can arrive before Hold has supplied a view, so m_pView may still be null.
        if (m_pView && !(m_pWindow->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
            m_pView->setGeometry(rect());
    }

private:
    QMainWindow* m_pWindow;
    QWidget* m_pView = nullptr;
};

void SetView(QMainWindow* pWindow, QWidget* pView) {
    auto* pArea = new PageArea(pWindow);
    pWindow->setCentralWidget(pArea);
    pArea->Hold(pView);
}

QMainWindow* NewFrame(QWidget* pParent, const std::string& sCaption, int iWidth) {
    auto* pWindow = new QMainWindow(pParent, Qt::Window);
    pWindow->setObjectName(QStringLiteral("frmHTML"));
    // The window deletes itself on closing, so a pointer returned to a caller is valid only while
    // the window is open.
    pWindow->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the last page window never ends the game.
    pWindow->setAttribute(Qt::WA_QuitOnClose, false);
    pWindow->setWindowTitle(QString::fromStdString(sCaption));
    // The captions as the window has always read: only Exit has a key of its own.
    QMenu* pFile = pWindow->menuBar()->addMenu(QStringLiteral("File"));
    pFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* pPrint = pFile->addAction(QStringLiteral("Print"));
    pPrint->setObjectName(QStringLiteral("mnuPrint"));
    QObject::connect(pPrint, &QAction::triggered, pWindow, [pWindow] { PrintPreview(pWindow); });
    pFile->addSeparator()->setObjectName(QStringLiteral("sp1"));
    QAction* pExit = pFile->addAction(QStringLiteral("E&xit"));
    pExit->setObjectName(QStringLiteral("Exit"));
    QObject::connect(pExit, &QAction::triggered, pWindow, &QWidget::close);
    // A width of 0 or less means 815. The menu bar's height is added so that the page area below
    // it gets kInsideHeight.
    pWindow->resize(iWidth > 0 ? iWidth : 815, kInsideHeight + pWindow->menuBar()->sizeHint().height());
    return pWindow;
}

} // namespace

void SetWebView(WebView view) { Web() = std::move(view); }
// Only fnCreate is tested, yet ShowHTMLReport then calls fnLoad or fnShowText unchecked, so a
// registered view must supply all three. fnPrint may be empty, and PrintPage then does nothing.
bool HasWebView() { return static_cast<bool>(Web().fnCreate); }

// Returns the window with an empty view and still hidden; showing it is left to the caller.
QWidget* NewWindow(QWidget* pParent, const std::string& sCaption, int iWidth) {
    QMainWindow* pWindow = NewFrame(pParent, sCaption, iWidth);
    QWidget* pView = HasWebView() ? Web().fnCreate(pWindow) : NewPlainView(pWindow, QString());
    SetView(pWindow, pView);
    return pWindow;
}

QWidget* PageView(QWidget* pWindow) {
    auto* pMain = qobject_cast<QMainWindow*>(pWindow);
    // PageArea has no Q_OBJECT macro, so qobject_cast can't identify it and dynamic_cast is used.
    // A null or foreign window gives null.
    auto* pArea = pMain ? dynamic_cast<PageArea*>(pMain->centralWidget()) : nullptr;
    return pArea ? pArea->View() : nullptr;
}

// Only an empty path gives null. For a missing or unreadable file the window still opens and shows
// kNotWritten, so a non-null result doesn't mean the page was loaded.
QWidget* ShowHTMLReport(QWidget* pParent, const std::string& sPath, const std::string& sCaption, int iWidth,
                        bool bHtml) {
    if (sPath.empty())
        return nullptr;
    const QString sFile = QString::fromStdString(sPath);
    const QFileInfo info(sFile);
    const bool bThere = info.isFile() && info.isReadable();
    QMainWindow* pWindow = NewFrame(pParent, sCaption, iWidth);
    if (bHtml && HasWebView()) {
        QWidget* pView = Web().fnCreate(pWindow);
        SetView(pWindow, pView);
        if (bThere)
            Web().fnLoad(pView, info.absoluteFilePath());
        else
            Web().fnShowText(pView, QString::fromLatin1(kNotWritten));
    } else {
        QTextBrowser* pBrowser = NewPlainView(pWindow, info.absolutePath());
        SetView(pWindow, pBrowser);
        QFile file(sFile);
        // The file can still fail to open after the earlier check, so both cases end in the same
        // message.
        if (!bThere || !file.open(QIODevice::ReadOnly))
            pBrowser->setPlainText(QString::fromLatin1(kNotWritten));
        else if (bHtml)
            pBrowser->setHtml(QString::fromUtf8(file.readAll()));
        else
            pBrowser->setPlainText(QString::fromUtf8(file.readAll()));
    }
    pWindow->show();
    return pWindow;
}

void PrintPage(QWidget* pWindow, QPrinter* pPrinter) {
    QWidget* pView = PageView(pWindow);
    if (!pView)
        return;
    if (auto* pPlain = qobject_cast<QTextBrowser*>(pView)) {
        pPlain->print(pPrinter);
        return;
    }
    if (!Web().fnPrint)
        return;
    // The web view renders in the background: wait here for it.
    QEventLoop loop;
    // The callback may run before fnPrint returns. Its quit() would then have no effect on a loop
    // not yet started, and exec() would wait forever, so the flag skips the loop. The callback
    // refers to these locals, so the method must stay here until it has run.
    bool bDone = false;
    Web().fnPrint(pView, pPrinter, [&loop, &bDone] {
        bDone = true;
        loop.quit();
    });
    if (!bDone)
        loop.exec();
}

void PrintPreview(QWidget* pWindow) {
    if (!PageView(pWindow))
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, pWindow);
    // The preview asks for the pages again when its settings change, so PrintPage can run several
    // times for one preview and must leave the view as it found it.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, pWindow,
                     [pWindow](QPrinter* pPrinter) { PrintPage(pWindow, pPrinter); });
    preview.exec();
}

} // namespace frmHTML
