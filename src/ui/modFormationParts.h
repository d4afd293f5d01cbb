#pragma once
// Parts the formation and strategy screens share: the column of formation
// names with the fit dot beside each and the pointer at the formation shown,
// and the field on which one formation is drawn (a click on a marker opens its
// player's card, ctlOffPlayField and ctlDefPlayField).
#include "ui/FormationScreenLayout.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QObject;
class QWidget;
class ctlDefPlayField;
class ctlOffPlayField;

namespace modFormationParts {

// The picture of a fit: 2 the blue dot, 0 the red one, other values none (as
// a game path; empty for none).
std::string FitDotPath(std::int16_t iFit);

struct FormationColumn {
    std::vector<QLabel*> imgFormName; // rows 1..n (0 unused): the fit dots
    std::vector<QLabel*> lblFormName; // rows 1..n: the names, clickable
    QLabel* imgPointer = nullptr;
    // The row of a name label; 0 for any other object.
    std::int16_t Row(const QObject* pWatched) const;
};

// The column on the form: row r at iTop + (r - 1) * iRowHeight, the dots at
// iLeft + 4, the names after them, the pointer after the names (hidden until
// PointAt). The names' events pass pWatcher's filter.
FormationColumn AddFormationColumn(QWidget* pForm, std::int16_t iRows,
                                   const std::function<std::string(std::int16_t)>& fnName, QObject* pWatcher,
                                   int iLeft = formationlayout::kGridLeft, int iTop = formationlayout::kRowTop,
                                   int iRowHeight = formationlayout::kRowHeight);
// Every row's dot from aiFit (rows 1..n).
void ShowFitDots(const FormationColumn& column, const std::vector<std::int16_t>& aiFit);
// The pointer beside row iRow and shown; row 0 hides it.
void PointAt(const FormationColumn& column, std::int16_t iRow);

// The fields, fitted into the panel given (the formation screens' place by
// default), hidden until a formation is drawn.
QRect FieldPanel();
ctlOffPlayField* AddOffFormationField(QWidget* pForm, const QRect& panel = FieldPanel());
ctlDefPlayField* AddDefFormationField(QWidget* pForm, const QRect& panel = FieldPanel());

} // namespace modFormationParts
