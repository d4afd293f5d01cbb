// The page window with the real web view, offscreen: the league site's index
// with its frames and scripts, the control panel's Go, a page that opens a
// window, the File menu, printing, a page not written and a link that
// leads out of the save.
#include "reports/SiteFixture.h"

#include "common/modInterfaceRoutes.h"
#include "platform/Paths.h"
#include "reports/modGameReports.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"
#include "ui/QtHost.h"
#include "ui/frmHTML.h"
#include "ui/frmMDIMain.h"
#include "ui/web/frmHTMLWeb.h"
#include "ui/UiApp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QTest>
#include <QWebEngineView>

#include <functional>

namespace {

using namespace site_test;

// The screen tests' application, made with what the web engine needs before
// it and the web view installed after it.
QApplication& App() {
    static const bool bPrepared = [] {
        frmHTMLWeb::PrepareApplication();
        return true;
    }();
    (void)bPrepared;
    QApplication& app = ui_testing::UiApp();
    static const bool bInstalled = [] {
        frmHTMLWeb::Install();
        return true;
    }();
    (void)bInstalled;
    return app;
}

// Lets the engine work until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& fnDone, int iMs = 20000) {
    QElapsedTimer t;
    t.start();
    while (!fnDone()) {
        if (t.elapsed() > iMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

QWebEngineView* ViewOf(QWidget* pWindow) { return qobject_cast<QWebEngineView*>(frmHTML::PageView(pWindow)); }

// The script's answer, as text ("" when it gives none in time).
QString RunScript(QWebEngineView* pView, const QString& sScript) {
    QString sAnswer;
    bool bDone = false;
    pView->page()->runJavaScript(sScript, [&](const QVariant& v) {
        sAnswer = v.toString();
        bDone = true;
    });
    WaitFor([&] { return bDone; }, 10000);
    return sAnswer;
}

// The detail frame's page title, read from the frameset.
QString DetailTitle(QWebEngineView* pView) {
    return RunScript(pView, "(function(){try{return window.frames['detail'].document.title;}catch(e){return 'denied';}})()");
}

std::vector<QWidget*> PageWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmHTML") && w->isVisible())
            windows.push_back(w);
    return windows;
}

class ReportViewer : public SiteLeague {
protected:
    void SetUp() override {
        App();
        SiteLeague::SetUp();
    }
    void TearDown() override {
        for (QWidget* w : PageWindows())
            w->close();
        WaitFor([] { return PageWindows().empty(); }, 5000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QWidget* Show(const fs::path& path, const std::string& sCaption = "Page") {
        QWidget* pWindow = frmHTML::ShowHTMLReport(nullptr, path.string(), sCaption, 815);
        QWebEngineView* pView = ViewOf(pWindow);
        bool bLoaded = false;
        QObject::connect(pView, &QWebEngineView::loadFinished, pView, [&bLoaded](bool) { bLoaded = true; });
        EXPECT_TRUE(WaitFor([&] { return bLoaded; })) << "the page did not load: " << path;
        return pWindow;
    }
    // The site's front: the team pages of team 3, then the top 25, index and
    // control panel, which link the team pages written before them.
    void WriteSite() {
        ASSERT_TRUE(modGameReports::WriteTeamPages(modGameReports::WriteOnly, 3).Ok());
        for (std::int16_t iType : {5, 10})
            ASSERT_TRUE(modScreenReports::WriteLeagueReport(iType, 1).Ok());
        host.windows.clear();
    }
};

TEST_F(ReportViewer, TheIndexShowsTheTop25InTheDetailFrameAndGoOpensATeamThere) {
    WriteSite();
    QWidget* pWindow = Show(Reports() / "index.htm", "TL League Site");
    ASSERT_NE(ViewOf(pWindow), nullptr) << "the window has no web view";
    EXPECT_EQ(pWindow->windowTitle(), QStringLiteral("TL League Site"));
    EXPECT_EQ(pWindow->width(), 815);
    EXPECT_EQ(frmHTML::PageView(pWindow)->height(), frmHTML::kInsideHeight);
    QWebEngineView* pView = ViewOf(pWindow);
    ASSERT_TRUE(WaitFor([&] { return DetailTitle(pView) == QStringLiteral("TL Top 25 polls"); }))
        << DetailTitle(pView).toStdString();
    // The control panel's team list: choose the school of team 3 and press Go.
    const QString sChoose =
        "(function(){var cp=window.frames['controlpanel'].document;var s=cp.getElementById('Teamlinks');"
        "for(var i=0;i<s.options.length;i++){if(s.options[i].value=='detail?team3.htm'){s.selectedIndex=i;"
        "window.frames['controlpanel'].LinkUp('Teamlinks');return 'chosen';}}return 'none';})()";
    EXPECT_EQ(RunScript(pView, sChoose), QStringLiteral("chosen"));
    const QString sOverview = QString::fromStdString("Sideline - " + std::to_string(modGlobals::g_oConfig->iYear) + " " +
                                                     Team(3).GetFullTeamName() + " Overview");
    EXPECT_TRUE(WaitFor([&] { return DetailTitle(pView) == sOverview; })) << DetailTitle(pView).toStdString();
    EXPECT_EQ(PageWindows().size(), 1u);
    // Maximised, the page keeps the size it had; restored, it fills the window again.
    QWidget* pPage = frmHTML::PageView(pWindow);
    const QSize normal = pPage->size();
    QWidget* pArea = pPage->parentWidget();
    pWindow->showMaximized();
    WaitFor([&] { return pWindow->isMaximized() && pArea->size() != normal; }, 3000);
    EXPECT_NE(pArea->size(), normal) << "the window did not change its size";
    EXPECT_EQ(pPage->size(), normal);
    pWindow->showNormal();
    pWindow->resize(900, pWindow->height());
    WaitFor([&] { return pPage->width() == 900; }, 3000);
    EXPECT_EQ(pPage->width(), 900);
}

TEST_F(ReportViewer, APageThatOpensAWindowOpensASecondPageWindow) {
    WriteSite();
    QWidget* pWindow = Show(Reports() / "top25.htm");
    RunScript(ViewOf(pWindow), "OpenBrowserWindow('team3.htm','team','');");
    ASSERT_TRUE(WaitFor([] { return PageWindows().size() == 2; }));
    QWidget* pSecond = PageWindows()[0] == pWindow ? PageWindows()[1] : PageWindows()[0];
    EXPECT_TRUE(WaitFor([&] { return pSecond->windowTitle().endsWith(QStringLiteral(" Overview")); }))
        << pSecond->windowTitle().toStdString();
}

// The File menu reads "File" with "Print", a separator and "E&xit": only
// Exit has a key of its own. Opened from the menu bar, its X closes the window.
TEST_F(ReportViewer, TheFileMenuReadsAsWrittenAndItsXCloses) {
    WriteSite();
    QWidget* pWindow = Show(Reports() / "top25.htm");
    QPointer<QWidget> pGuard(pWindow);
    auto* pFile = pWindow->findChild<QMenu*>(QStringLiteral("mnuFile"));
    ASSERT_NE(pFile, nullptr);
    EXPECT_EQ(pFile->title(), QStringLiteral("File"));
    QStringList items;
    for (QAction* pAction : pFile->actions())
        items << (pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
    EXPECT_EQ(items, (QStringList{QStringLiteral("Print"), QStringLiteral("-"), QStringLiteral("E&xit")}));
    pWindow->activateWindow();
    auto* pBar = pWindow->findChild<QMenuBar*>();
    ASSERT_NE(pBar, nullptr);
    QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->actionGeometry(pFile->menuAction()).center());
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000)) << "no File menu";
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_X);
    EXPECT_TRUE(WaitFor([&] { return pGuard.isNull() || !pGuard->isVisible(); }, 5000));
}

TEST_F(ReportViewer, PrintRendersThePage) {
    WriteSite();
    QWidget* pWindow = Show(Reports() / "top25.htm");
    const fs::path pdf = platform::UserDataFolder() / "top25.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    frmHTML::PrintPage(pWindow, &printer);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 1000u);
    EXPECT_EQ(ReadText(pdf).rfind("%PDF", 0), 0u);
}

TEST_F(ReportViewer, APageNotWrittenShowsItsLineAndNoLinkLeavesTheSave) {
    QWidget* pMissing = Show(Reports() / "team3.htm");
    QWebEngineView* pView = ViewOf(pMissing);
    EXPECT_TRUE(WaitFor([&] {
        return RunScript(pView, "document.body ? document.body.innerText : ''") == QString::fromLatin1(frmHTML::kNotWritten);
    }));

    fs::create_directories(Reports());
    const fs::path page = Reports() / "links.htm";
    std::ofstream(page) << "<html><head><title>Links</title></head><body>"
                           "<a id=web href=\"http://127.0.0.1:9/\">web</a>"
                           "<a id=out href=\"file:///etc/hostname\">out</a></body></html>";
    QWidget* pWindow = Show(page);
    QWebEngineView* pLinks = ViewOf(pWindow);
    const QUrl shown = pLinks->url();
    for (const char* sId : {"web", "out"}) {
        RunScript(pLinks, QString("document.getElementById('%1').click(); 'clicked'").arg(sId));
        WaitFor([] { return false; }, 500);
        EXPECT_EQ(pLinks->url(), shown) << sId;
        EXPECT_EQ(RunScript(pLinks, "document.title"), QStringLiteral("Links")) << sId;
    }
    EXPECT_EQ(PageWindows().size(), 2u);
}

TEST_F(ReportViewer, LongWorkLeavesThePageWindowsUsable) {
    WriteSite();
    QWidget main;
    QtHost shell(&main);
    shell.ShowPageWindow((Reports() / "top25.htm").string(), "Top 25", 815, true);
    QWidget* pPage = main.findChild<QWidget*>(QStringLiteral("frmHTML"));
    ASSERT_NE(pPage, nullptr);
    shell.ProgressOpen(3, "Working");
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(pPage->isEnabled());
    shell.ProgressClose();
    EXPECT_TRUE(pPage->isEnabled());
    delete pPage;
}

// With the web view installed, as in the game, start-up finds its page
// viewer and has no warning to give.
TEST(ReportViewerAtStartUp, TheGameWithItsWebViewGivesNoWarning) {
    App();
    ASSERT_TRUE(frmHTML::HasWebView());
    testing_support::BuiltProgramFolder folders;
    testing_support::ScriptedHost host; // fails the test on any message
    frmMDIMain::g_bPageViewerChecked = false;
    frmMDIMain window;
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frmMDIMain::g_bPageViewerChecked);
    EXPECT_TRUE(host.Messages().empty());
}

TEST(ReportViewerAddresses, OnlyFilesInsideTheUserDataFolderMayLoad) {
    testing_support::TempFolders folders;
    const fs::path data = platform::UserDataFolder();
    struct Case {
        QUrl url;
        bool bMay;
    };
    const Case cases[] = {
        {QUrl::fromLocalFile(QString::fromStdString((data / "saves" / "a" / "reports" / "top25.htm").string())), true},
        {QUrl::fromLocalFile(QString::fromStdString((data / "saves" / ".." / ".." / "x.htm").string())), false},
        {QUrl::fromLocalFile(QStringLiteral("/etc/hostname")), false},
        {QUrl(QStringLiteral("http://127.0.0.1/")), false},
        {QUrl(QStringLiteral("https://example.invalid/page.htm")), false},
        {QUrl(QStringLiteral("javascript:alert(1)")), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmHTMLWeb::MayLoad(c.url), c.bMay) << c.url.toString().toStdString();
}

} // namespace
