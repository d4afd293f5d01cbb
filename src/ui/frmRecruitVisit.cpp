/*
 * Runs the visit screen on the recruit grid model in its Visits mode. The base screen holds the
 * model and m_model is a typed reference to it. Hovers, clicks and keys go through Act to the
 * model, and RenderOwn then writes the visit count and button picture from it.
 */
#include "ui/frmRecruitVisit.h"

#include "core/modGlobals.h"
#include "ui/modScreenParts.h"

#include <QEvent>
#include <QLabel>

frmRecruitVisit::frmRecruitVisit(QWidget* pParent)
    : frmRecruitListScreen(std::make_unique<clsRecruitGridModel>(clsRecruitGridModel::eScreen::Visits),
                           "frmRecruitVisit", pParent),
      m_model(static_cast<clsRecruitGridModel&>(m_frame)) {
    modGlobals::g_iScreen = kScreenId;
    imgButton = NewLabel(QStringLiteral("imgButton"), QRect(20, 540, 180, 34), false);
    // It covers the same rectangle as imgButton and is created after it, so it lies on top and
    // gets the mouse.
    lblButton = NewLabel(QStringLiteral("lblButton"), QRect(20, 540, 180, 34), true);
    lblButton->setCursor(Qt::PointingHandCursor);
    lblVisits = NewLabel(QStringLiteral("lblVisits"), QRect(330, 549, 40, 16), false);
    lblVisits->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // This comes last because RenderOwn writes to lblVisits and imgButton without a null check.
    Render();
}

frmRecruitVisit* frmRecruitVisit::Open(QWidget* pParent) {
    auto* pForm = LoadHidden<frmRecruitVisit>(pParent, "frmRecruitVisit");
    // The list is loaded while the form is still hidden, so it appears already filled.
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

// The scroll keys never come here: every other key presses the visit button.
void frmRecruitVisit::ExtKeyDown(int) {
    Act([this] { m_model.PressButton(); });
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
