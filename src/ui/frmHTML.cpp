#include "ui/frmHTML.h"

#include "persistence/modGameFlows.h"
#include "reports/modPageLinks.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <filesystem>
#include <vector>

namespace frmHTML {

QWidget* ShowHTMLReport(QWidget* pParent, const std::string& sPath, const std::string& sCaption, int iWidth,
                        bool bHtml) {
    if (sPath.empty())
        return nullptr;
    QFile file(QString::fromStdString(sPath));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QString sText = QString::fromUtf8(file.readAll());
    auto* pWindow = new QWidget(pParent, Qt::Window);
    pWindow->setObjectName(QStringLiteral("frmHTML"));
    pWindow->setAttribute(Qt::WA_DeleteOnClose);
    pWindow->setWindowTitle(QString::fromStdString(sCaption));
    auto* pLayout = new QVBoxLayout(pWindow);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pBrowser = new QTextBrowser(pWindow);
    pBrowser->setObjectName(QStringLiteral("txtPage"));
    // Pages are files of the save; links between them resolve beside the page
    // and lead only to other pages of the save (see modPageLinks).
    const QString sFolder = QFileInfo(file).absolutePath();
    pBrowser->setSearchPaths({sFolder});
    pBrowser->setOpenLinks(false);
    std::vector<std::filesystem::path> roots{sFolder.toStdString()};
    if (!modGameFlows::g_sSaveFolder.empty())
        roots.push_back(modGameFlows::SaveFolderOf(modGameFlows::g_sSaveFolder));
    QObject::connect(pBrowser, &QTextBrowser::anchorClicked, pBrowser, [pBrowser, sFolder, roots](const QUrl& url) {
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
    if (bHtml)
        pBrowser->setHtml(sText);
    else
        pBrowser->setPlainText(sText);
    pLayout->addWidget(pBrowser);
    pWindow->resize(iWidth > 0 ? iWidth : 815, 600);
    pWindow->show();
    return pWindow;
}

} // namespace frmHTML
