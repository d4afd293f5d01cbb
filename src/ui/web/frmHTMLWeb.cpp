/*
 * Supplies the page window with a browser view and holds what it loads to the user data folder.
 * Install hands frmHTML the callbacks that create, load, fill and print a view; each view made
 * here owns a Page, and the pages share one profile. MayLoad is asked twice, by Page when a frame
 * navigates and by RequestGuard for the requests that follow. PrepareApplication has to run before
 * the application object exists, Install before the first page window is made.
 */
#include "ui/web/frmHTMLWeb.h"

#include "platform/Paths.h"
#include "ui/frmHTML.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <filesystem>
#include <unistd.h>

namespace frmHTMLWeb {

namespace {

namespace fs = std::filesystem;

// Every request of every page (frames, pictures, scripts, style sheets) is
// held to the files the view may load; the page's own text is a data address.
class RequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        if (!MayLoad(url) && url.scheme() != QStringLiteral("data"))
            info.block(true);
    }
};

QWebEngineProfile* Profile() {
    static QWebEngineProfile* pProfile = [] {
        // Off the record: nothing of the pages is kept on disk.
        auto* p = new QWebEngineProfile(QCoreApplication::instance());
        p->setUrlRequestInterceptor(new RequestGuard(p));
        QWebEngineSettings* s = p->settings();
        s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
        // Lets a script's window.open reach Page::createWindow even without a click behind it.
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
        return p;
    }();
    return pProfile;
}

QWidget* NewView(QWidget* pParent);

class Page : public QWebEnginePage {
public:
    explicit Page(QObject* pParent) : QWebEnginePage(Profile(), pParent) {}

    void ShowText(const QString& sText) {
        // setHtml arrives at acceptNavigationRequest as a data address, which MayLoad would
        // refuse. The flag admits one such main-frame navigation and is then cleared, so a page's
        // own link to a data address is still turned down.
        m_bOwnText = true;
        setHtml(QStringLiteral("<html><body><p>") + sText.toHtmlEscaped() + QStringLiteral("</p></body></html>"));
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool bMainFrame) override {
        if (url.scheme() == QStringLiteral("data") && m_bOwnText && bMainFrame) {
            m_bOwnText = false;
            return true;
        }
        if (!MayLoad(url))
            return false;
        // A missing file in the main frame is replaced by the kNotWritten line; in a subframe the
        // navigation is just refused, leaving the rest of the page as it is.
        if (!QFileInfo(url.toLocalFile()).isFile()) {
            if (bMainFrame)
                ShowText(QString::fromLatin1(frmHTML::kNotWritten));
            return false;
        }
        (void)type;
        return true;
    }

    // window.open, target _blank and targets that name no frame of the page.
    QWebEnginePage* createWindow(WebWindowType) override {
        QWebEngineView* pOwnView = QWebEngineView::forPage(this);
        QWidget* pOpener = pOwnView ? pOwnView->window() : nullptr;
        // The new window gets the opener's parent, not the opener, so it does not depend on the
        // opener staying open.
        QWidget* pWindow = frmHTML::NewWindow(pOpener ? pOpener->parentWidget() : nullptr,
                                              pOpener ? pOpener->windowTitle().toStdString() : std::string(),
                                              pOpener ? pOpener->width() : 815);
        auto* pView = static_cast<QWebEngineView*>(frmHTML::PageView(pWindow));
        QObject::connect(pView, &QWebEngineView::titleChanged, pWindow, [pWindow](const QString& sTitle) {
            if (!sTitle.isEmpty())
                pWindow->setWindowTitle(sTitle);
        });
        pWindow->show();
        return pView->page();
    }

private:
    bool m_bOwnText = false;
};

QWidget* NewView(QWidget* pParent) {
    auto* pView = new QWebEngineView(pParent);
    pView->setObjectName(QStringLiteral("WebBrowser1"));
    // The page must be a Page, because fnShowText casts to it unchecked. As the view's child it is
    // deleted with the view.
    pView->setPage(new Page(pView));
    return pView;
}

} // namespace

bool MayLoad(const QUrl& url) {
    if (!url.isLocalFile())
        return false;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(platform::UserDataFolder(), ec);
    if (ec)
        return false;
    // Links and dot-dot parts are resolved before comparing, and the file need not exist yet. With
    // root /d, /d/saves/../../x.htm becomes /x.htm, whose relative path ../x.htm starts with
    // dot-dot and is refused; /d/saves/a.htm gives saves/a.htm and passes. Comparing whole parts
    // also keeps out a neighbour such as /d2.
    const fs::path file = fs::weakly_canonical(fs::path(url.toLocalFile().toStdString()), ec);
    if (ec)
        return false;
    const fs::path rel = file.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

void PrepareApplication() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void Install() {
    frmHTML::WebView web;
    web.fnCreate = [](QWidget* pParent) { return NewView(pParent); };
    web.fnLoad = [](QWidget* pView, const QString& sPath) {
        static_cast<QWebEngineView*>(pView)->load(QUrl::fromLocalFile(sPath));
    };
    web.fnShowText = [](QWidget* pView, const QString& sText) {
        static_cast<Page*>(static_cast<QWebEngineView*>(pView)->page())->ShowText(sText);
    };
    web.fnPrint = [](QWidget* pView, QPrinter* pPrinter, std::function<void()> fnDone) {
        auto* pWeb = static_cast<QWebEngineView*>(pView);
        // Printing is asynchronous, so pPrinter must live until fnDone runs, whether printing
        // succeeded or not. The connection is shared because the lambda needs it to disconnect
        // itself; otherwise a later print would call this fnDone again.
        auto pConnection = std::make_shared<QMetaObject::Connection>();
        *pConnection = QObject::connect(pWeb, &QWebEngineView::printFinished, pWeb, [pConnection, fnDone](bool) {
            QObject::disconnect(*pConnection);
            fnDone();
        });
        pWeb->print(pPrinter);
    };
    frmHTML::SetWebView(std::move(web));
}

} // namespace frmHTMLWeb
