#include "ui/frmHTML.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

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
    // Pages are files of the save; links between them resolve beside the page.
    pBrowser->setSearchPaths({QFileInfo(file).absolutePath()});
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
