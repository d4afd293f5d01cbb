// The formation screens (graphics/screens/offformations/ and defformations/):
//   formationsoffense.jpg, formationsdefense.jpg  782 x 630: the screens'
//       backgrounds: the banner above, the grid of formations by play type or
//       focus with its totals row (left), the combo, description, field and
//       scouting panel (right), the Suggest and Save buttons and the close
//       button unlit along the bottom, all where ui/FormationScreenLayout.h
//       places the form's parts
//   suggestbuttonlit.jpg, savebuttonlit.jpg  110 x 30: one button lit, laid
//       over the background's button
#include "Families.h"
#include "Theme.h"

#include "ui/FormationScreenLayout.h"

#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

QImage FormationBackground(int iRows, int iColumns, const QString& sTitle) {
    QImage image = Blank(formationlayout::kWidth, formationlayout::kHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    DrawSpacedText(p, QRectF(250, 44, 420, 36), sTitle, UiFont(18), kGold, 2.0, Qt::AlignLeft | Qt::AlignVCenter);

    // The grid with the header bar, striped rows and the totals row. The bar
    // holds the whole header row and ends a pixel above the first formation's
    // row: ending inside the header row, it ran across the captions' letters.
    const double dGridBottom = formationlayout::TotalTop(iRows) + formationlayout::kRowHeight + 8;
    const double dGridTop = formationlayout::kHeaderTop - 8.5;
    Panel(p, QRectF(formationlayout::kGridLeft - 4.5, dGridTop, formationlayout::GridWidth(iColumns) + 4, dGridBottom - formationlayout::kHeaderTop + 8),
          QString(), Qt::AlignCenter, formationlayout::kRowTop - 1 - (dGridTop + 1));
    for (int r = 0; r < iRows; r += 2)
        p.fillRect(QRectF(formationlayout::kGridLeft, formationlayout::kRowTop + r * formationlayout::kRowHeight, formationlayout::GridWidth(iColumns) - 4, formationlayout::kRowHeight),
                   QColor(255, 255, 255, 12));
    p.setPen(QPen(kGold, 1.0));
    p.drawLine(QPointF(formationlayout::kGridLeft, formationlayout::TotalTop(iRows) - 2.5), QPointF(formationlayout::kGridLeft + formationlayout::GridWidth(iColumns) - 4, formationlayout::TotalTop(iRows) - 2.5));

    // The side: combo and description, the field's frame, the scouting text.
    Panel(p, QRectF(formationlayout::kSideLeft - 6.5, formationlayout::kComboTop - 8.5, formationlayout::kSideWidth + 12, formationlayout::kScoutingTop + formationlayout::kScoutingHeight - formationlayout::kComboTop + 14),
          QString());
    p.setPen(QPen(kRim, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(formationlayout::kSideLeft - 1.5, formationlayout::kFieldTop - 1.5, formationlayout::kSideWidth + 2, formationlayout::kFieldHeight + 2), 3, 3);

    p.drawImage(QPoint(formationlayout::kSuggestLeft, formationlayout::kButtonTop),
                Button(formationlayout::kButtonWidth, formationlayout::kButtonHeight, QStringLiteral("SUGGEST"), false, kNight));
    p.drawImage(QPoint(formationlayout::kSaveLeft, formationlayout::kButtonTop), Button(formationlayout::kButtonWidth, formationlayout::kButtonHeight, QStringLiteral("SAVE"), false, kNight));
    p.drawImage(QPoint(formationlayout::kCloseLeft, formationlayout::kButtonTop), Button(formationlayout::kCloseWidth, formationlayout::kButtonHeight, QStringLiteral("EXIT"), false, kNight));
    DrawFootball(p, QRectF(40, dGridBottom + 30, 90, 50), -20);
    return image;
}

void DrawSide(PictureWriter& out, const std::string& sFolder, const std::string& sBackground, int iRows, int iColumns,
              const QString& sTitle) {
    const std::string sPath = "\\graphics\\screens\\" + sFolder + "\\";
    out.Write(sPath + sBackground, FormationBackground(iRows, iColumns, sTitle));
    out.Write(sPath + "suggestbuttonlit.jpg", Button(formationlayout::kButtonWidth, formationlayout::kButtonHeight, QStringLiteral("SUGGEST"), true, kNight));
    out.Write(sPath + "savebuttonlit.jpg", Button(formationlayout::kButtonWidth, formationlayout::kButtonHeight, QStringLiteral("SAVE"), true, kNight));
}

} // namespace

void DrawFormationPictures(PictureWriter& out, const LeagueData&) {
    DrawSide(out, "offformations", "formationsoffense.jpg", 15, 5, QStringLiteral("OFFENSIVE FORMATIONS"));
    DrawSide(out, "defformations", "formationsdefense.jpg", 10, 3, QStringLiteral("DEFENSIVE FORMATIONS"));
}

} // namespace gengraphics
