#include "ui/frmRecruitVisit.h"

#include "core/modGlobals.h"
#include "ui/modScreenParts.h"

#include <QEvent>
#include <QLabel>

namespace {

// Qt gives every key that types a character a code below its special keys.
constexpr int kFirstSpecialKey = 0x01000000;

bool PressesButton(int iKey) {
    if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter || iKey == Qt::Key_Space) return true;
    return iKey > 0 && iKey < kFirstSpecialKey;
}

} // namespace

frmRecruitVisit::frmRecruitVisit(QWidget* pParent)
    : frmRecruitListScreen(std::make_unique<clsRecruitGridModel>(clsRecruitGridModel::eScreen::Visits),
                           "frmRecruitVisit", pParent),
      m_model(static_cast<clsRecruitGridModel&>(m_frame)) {
    modGlobals::g_iScreen = kScreenId;
    imgButton = NewLabel(QStringLiteral("imgButton"), QRect(20, 540, 180, 34), false);
    lblButton = NewLabel(QStringLiteral("lblButton"), QRect(20, 540, 180, 34), true);
    lblButton->setCursor(Qt::PointingHandCursor);
    lblVisits = NewLabel(QStringLiteral("lblVisits"), QRect(330, 549, 40, 16), false);
    lblVisits->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Render();
}

frmRecruitVisit* frmRecruitVisit::Open(QWidget* pParent) {
    auto* pForm = LoadHidden<frmRecruitVisit>(pParent, "frmRecruitVisit");
    pForm->LoadVisitList();
    pForm->ShowFilled();
    return pForm;
}

void frmRecruitVisit::LoadVisitList() {
    m_model.Open();
    Render();
}

void frmRecruitVisit::RenderOwn() {
    lblVisits->setText(modScreenParts::Text(m_model.VisitsText()));
    imgButton->setPixmap(modScreenParts::Picture(m_model.ButtonPicture()));
}

void frmRecruitVisit::HoverBackground() {
    Act([this] { m_model.HoverBackground(); });
}

void frmRecruitVisit::ExtKeyDown(int iKey) {
    if (PressesButton(iKey)) Act([this] { m_model.PressButton(); });
}

bool frmRecruitVisit::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == lblButton) {
        if (pEvent->type() == QEvent::MouseMove) {
            Act([this] { m_model.HoverButton(); });
            return false;
        }
        if (modScreenParts::IsLeftClick(pWatched, pEvent)) {
            Act([this] { m_model.PressButton(); });
            return true;
        }
        return false;
    }
    return frmRecruitListScreen::eventFilter(pWatched, pEvent);
}
