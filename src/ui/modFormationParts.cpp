/*
 * Builds the labels and fields that formation screens put on their form, and redraws them later.
 * AddFormationColumn creates the labels and returns their pointers in a FormationColumn, which the
 * caller keeps and passes to ShowFitDots and PointAt, or asks through Row which label an event
 * came from. Slot 0 of both vectors stays null, so an index equals its row number and 0 can mean
 * no row.
 */
#include "ui/modFormationParts.h"

#include "ui/ctlDefPlayField.h"
#include "ui/ctlOffPlayField.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QLabel>

namespace modFormationParts {


std::string FitDotPath(std::int16_t iFit) {
    if (iFit == 2)
        return "\\graphics\\screens\\misc\\blue-dot.gif";
    if (iFit == 0)
        return "\\graphics\\screens\\misc\\red-dot.gif";
    return std::string();
}

// The search starts at slot 1, so in a built column a null pWatched gives 0 and is not matched
// against the empty slot.
std::int16_t FormationColumn::Row(const QObject* pWatched) const {
    for (std::size_t r = 1; r < lblFormName.size(); ++r)
        if (lblFormName[r] == pWatched)
            return static_cast<std::int16_t>(r);
    return 0;
}

FormationColumn AddFormationColumn(QWidget* pForm, std::int16_t iRows,
                                   const std::function<std::string(std::int16_t)>& fnName, QObject* pWatcher,
                                   int iLeft, int iTop, int iRowHeight) {
    FormationColumn column;
    column.imgFormName.assign(static_cast<std::size_t>(iRows) + 1, nullptr);
    column.lblFormName.assign(static_cast<std::size_t>(iRows) + 1, nullptr);
    // The layout constants are positions for a column at kGridLeft. Subtracting it turns them into
    // offsets, so dots, names and pointer all move together with iLeft.
    const int iDotLeft = iLeft + (formationlayout::kDotLeft - formationlayout::kGridLeft), iNameLeft = iLeft + (formationlayout::kNameLeft - formationlayout::kGridLeft);
    for (std::int16_t r = 1; r <= iRows; ++r) {
        const int y = iTop + (r - 1) * iRowHeight;
        const auto i = static_cast<std::size_t>(r);
        // Half the spare height goes above the dot: a 12 pixel dot in a 20 pixel row would start 4
        // pixels down.
        column.imgFormName[i] = modScreenParts::NewLabel(pForm, QStringLiteral("imgFormName_%1").arg(r),
                                                         QRect(iDotLeft, y + (iRowHeight - formationlayout::kDotSize) / 2, formationlayout::kDotSize, formationlayout::kDotSize),
                                                         false);
        column.imgFormName[i]->setScaledContents(true);
        QLabel* pName = modScreenParts::NewLabel(pForm, QStringLiteral("lblFormName_%1").arg(r),
                                                 QRect(iNameLeft, y, formationlayout::kNameWidth, iRowHeight), false);
        pName->setText(modScreenParts::Text(fnName(r)));
        pName->setCursor(Qt::PointingHandCursor);
        if (pWatcher)
            pName->installEventFilter(pWatcher);
        column.lblFormName[i] = pName;
    }
    column.imgPointer = modScreenParts::NewLabel(
        pForm, QStringLiteral("imgPointer"),
        QRect(iLeft + (formationlayout::kPointerLeft - formationlayout::kGridLeft), iTop, formationlayout::kPointerWidth, iRowHeight), false);
    column.imgPointer->setText(QStringLiteral("\u25C0"));
    column.imgPointer->setStyleSheet(QStringLiteral("color: #f1bf45;"));
    // Mouse events pass through to what lies beneath, so the pointer takes no click or hover
    // itself.
    column.imgPointer->setAttribute(Qt::WA_TransparentForMouseEvents);
    column.imgPointer->hide();
    return column;
}

void ShowFitDots(const FormationColumn& column, const std::vector<std::int16_t>& aiFit) {
    // Stops at the shorter of the two lists: a short aiFit leaves the remaining dots as they were,
    // and aiFit[0] is not read.
    for (std::size_t r = 1; r < column.imgFormName.size() && r < aiFit.size(); ++r) {
        const std::string sPath = FitDotPath(aiFit[r]);
        // The null pixmap wipes a dot left over from an earlier fit.
        column.imgFormName[r]->setPixmap(sPath.empty() ? QPixmap() : modNavigation::ScreenPicture(sPath));
    }
}

void PointAt(const FormationColumn& column, std::int16_t iRow) {
    // A negative row or one past the last name hides the pointer, just as row 0 does.
    if (iRow < 1 || static_cast<std::size_t>(iRow) >= column.lblFormName.size()) {
        column.imgPointer->hide();
        return;
    }
    column.imgPointer->move(column.imgPointer->x(), column.lblFormName[static_cast<std::size_t>(iRow)]->y());
    column.imgPointer->show();
}

QRect FieldPanel() { return QRect(formationlayout::kSideLeft, formationlayout::kFieldTop, formationlayout::kSideWidth, formationlayout::kFieldHeight); }

ctlOffPlayField* AddOffFormationField(QWidget* pForm, const QRect& panel) {
    auto* pField = new ctlOffPlayField(pForm);
    pField->FitInto(panel);
    pField->hide();
    return pField;
}

ctlDefPlayField* AddDefFormationField(QWidget* pForm, const QRect& panel) {
    auto* pField = new ctlDefPlayField(pForm);
    pField->FitInto(panel);
    pField->hide();
    return pField;
}

} // namespace modFormationParts
