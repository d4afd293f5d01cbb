// The offseason training screen (graphics/screens/training/):
//   playertraining.jpg  782 x 630: the screen's background: the grid of one
//       position group (top left), the player panel (right), the training
//       boxes and the buttons (bottom left; the four buttons unlit at
//       (300, 392), Suggest all unlit at (300, 474)) and the bottom close
//       button unlit at (650, 592)
//   suggestlit.jpg, resetlit.jpg, savelit.jpg, applygloballylit.jpg  260 x 68:
//       the block of four buttons with one lit, laid over the background's block
//   suggestalllit.jpg  260 x 34: the Suggest all button lit
#include "Families.h"
#include "Theme.h"

#include <QLinearGradient>
#include <QPen>

namespace gengraphics {

using namespace theme;

namespace {

constexpr int kTrainingWidth = 782, kTrainingHeight = 630;
constexpr int kTrainingButtonsLeft = 300, kTrainingButtonsTop = 392, kTrainingButtonW = 130, kTrainingButtonH = 34;
constexpr int kSuggestAllTop = 474;

const char* const kTrainingCaptions[4] = {"SUGGEST", "RESET", "SAVE", "APPLY TO ALL"};

QImage TrainingButtonBlock(int iLit) {
    QImage image = Blank(2 * kTrainingButtonW, 2 * kTrainingButtonH, kNavy);
    QPainter p(&image);
    for (int i = 0; i < 4; ++i)
        p.drawImage(QPoint((i % 2) * kTrainingButtonW, (i / 2) * kTrainingButtonH),
                    Button(kTrainingButtonW, kTrainingButtonH, QString::fromLatin1(kTrainingCaptions[i]), i + 1 == iLit, kNavy));
    return image;
}

QImage SuggestAll(bool bLit) { return Button(2 * kTrainingButtonW, kTrainingButtonH, QStringLiteral("SUGGEST ALL"), bLit, kNavy); }

QImage TrainingBackground() {
    QImage image = Blank(kTrainingWidth, kTrainingHeight, kNight);
    QPainter p(&image);
    Smooth(p);
    Panel(p, QRectF(2.5, 24.5, 598, 334), QStringLiteral(""));
    Panel(p, QRectF(602.5, 24.5, 176, 456), QStringLiteral(""));
    Panel(p, QRectF(8.5, 364.5, 584, 180), QStringLiteral(""));
    // Faint stripes behind every second grid row, under the header bar.
    for (int r = 1; r <= 20; r += 2) p.fillRect(QRectF(6, 45 + (r - 1) * 15.3, 576, 15), QColor(255, 255, 255, 12));
    // The boxes' wells.
    p.setPen(QPen(kRim, 1.0));
    p.setBrush(kNight);
    for (int i = 0; i < 5; ++i) p.drawRoundedRect(QRectF(193.5, 389.5 + i * 26, 66, 27), 3, 3);
    p.drawImage(QPoint(kTrainingButtonsLeft, kTrainingButtonsTop), TrainingButtonBlock(0));
    p.drawImage(QPoint(kTrainingButtonsLeft, kSuggestAllTop), SuggestAll(false));
    DrawFootball(p, QRectF(470, 560, 90, 50), -20);
    p.drawImage(QPoint(650, 592), Button(120, 30, QStringLiteral("EXIT"), false, kNight));
    return image;
}

} // namespace

void DrawTrainingPictures(PictureWriter& out, const LeagueData&) {
    const std::string sFolder = "\\graphics\\screens\\training\\";
    out.Write(sFolder + "playertraining.jpg", TrainingBackground());
    const char* const kLit[4] = {"suggestlit.jpg", "resetlit.jpg", "savelit.jpg", "applygloballylit.jpg"};
    for (int i = 0; i < 4; ++i) out.Write(sFolder + kLit[i], TrainingButtonBlock(i + 1));
    out.Write(sFolder + "suggestalllit.jpg", SuggestAll(true));
}

} // namespace gengraphics
