/*
 * Draws the league's year as a timeline on the left and the week's tasks on the right, with the
 * button that advances time. The constructor makes the labels once and then calls LoadStageInfo,
 * which resets the timeline and fills them from the view clsStageModel::Load returns. eventFilter
 * turns moves and clicks on watched labels into hover pictures or into Advance, ClickTask and
 * ToggleTask. These hand the action to the model, then reload the screen, open another or redraw
 * one checkbox. The label arrays are used from element 1, so step and row numbers index them
 * directly.
 */
#include "ui/frmStage.h"

#include "core/TaskMarks.h"
#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

namespace {

constexpr int kStageLeft = 233, kStageTop = 36, kStageWidth = 782, kStageHeight = 630;
// Both lists start below the title bars of their panels in the background
// picture (which end at 105) and end above the panels' bottom (534).
constexpr int kStageLineHeight = 22, kTimelineTop = 110, kTaskTop = 110, kTaskHeight = 35;

using modScreenParts::Text;

// A game path of the program folder ("/graphics/screens/status/x.jpg") as a picture.
QPixmap StatusPicture(const std::string& sGamePath) {
    // An empty path gives a null pixmap, so the label shows no picture and AssetPath is not asked.
    if (sGamePath.empty())
        return {};
    return modScreenParts::Picture(platform::AssetPath(sGamePath).string());
}

// Pads to the six digits a style sheet colour needs: 0x6D7275 gives "#6d7275", and 0x00FF00 gives
// "#00ff00" rather than the too short "#ff00".
QString StageColour(unsigned rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')); }

// A heading with the steps listed under it, first and last included; a heading with a single step
// has both equal.
struct Heading {
    int iHeading;
    const char* sCaption;
    int iFirstStep, iLastStep;
};
// Together the ranges must cover each step from 1 to kSteps. The constructor makes step labels
// only from them, and ResetStages then uses every one without a null check.
constexpr Heading kHeadings[] = {
    {1, "Training camp", clsStageModel::Camp1, clsStageModel::Camp4},
    {2, "Season", clsStageModel::RegularSeason, clsStageModel::RegularSeason},
    {3, "Postseason", clsStageModel::Postseason1, clsStageModel::Postseason2},
    {4, "Job offers", clsStageModel::JobOffers, clsStageModel::JobOffers},
    {5, "Hire/fire staff", clsStageModel::HireFire, clsStageModel::HireFire},
    {6, "College transfers", clsStageModel::Transfers, clsStageModel::Transfers},
    {7, "Recruiting", clsStageModel::Recruiting1, clsStageModel::Recruiting2},
};
// Indexed by step number, so the order must follow clsStageModel's step values. Element 0 only
// fills the place that no step uses.
constexpr const char* kStepCaptions[] = {
    "",
    "Set budget and recruiting service (week 1)",
    "Set offensive and defensive philosophies (week 2)",
    "Nonconference schedule bidding (weeks 3-5)",
    "Assign redshirts and set depth charts (week 6)",
    "Regular season (weeks 1-15)",
    "Conference championships (week 16)",
    "Postseason (weeks 17-21)",
    "Job offers (week 1)",
    "Hire/fire staff (weeks 2-4)",
    "Transfer bidding process (weeks 5-7)",
    "Recruiting (weeks 8-17)",
    "Set player training (week 18)",
};
// Object names under the same numbering as kStepCaptions: element 5 is "lblSeason" here and the
// regular season there. A step added to one table has to be added at the same place in the other.
constexpr const char* kStepNames[] = {
    "",           "lblCamp_1",      "lblCamp_2",         "lblCamp_3",         "lblCamp_4",
    "lblSeason",  "lblPostseason_1", "lblPostseason_2",  "lblJobOffers",      "lblHireFire",
    "lblTransfers", "lblRecruiting_1", "lblRecruiting_2",
};

} // namespace

frmStage::frmStage(QWidget* pParent) : QWidget(pParent) {
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmStage"));
    setGeometry(kStageLeft, kStageTop, kStageWidth, kStageHeight);
    setFixedSize(kStageWidth, kStageHeight);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel { color: #e0e0e0; font-size: 12px; }"));

    auto* pBackground = modScreenParts::NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(StatusPicture("/graphics/screens/status/status.jpg"));
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblStageMain = modScreenParts::NewLabel(this, QStringLiteral("lblStageMain"), QRect(24, 22, 480, 28), false);
    lblStageMain->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 20px; font-weight: bold;"));
    lblStageDesc = modScreenParts::NewLabel(this, QStringLiteral("lblStageDesc"), QRect(24, 54, 480, 22), false);
    lblStageDesc->setStyleSheet(QStringLiteral("font-size: 14px;"));
    imgStage = modScreenParts::NewLabel(this, QStringLiteral("imgStage"), QRect(566, 14, 200, 64), false);

    int iLine = 0;
    for (const Heading& h : kHeadings) {
        auto* pHeading = modScreenParts::NewLabel(this, QStringLiteral("lblStage_%1").arg(h.iHeading),
                                                  QRect(24, kTimelineTop + iLine * kStageLineHeight, 320, kStageLineHeight), false);
        pHeading->setText(QString::fromLatin1(h.sCaption));
        pHeading->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
        lblStage[static_cast<std::size_t>(h.iHeading)] = pHeading;
        ++iLine;
        for (int s = h.iFirstStep; s <= h.iLastStep; ++s) {
            const int iY = kTimelineTop + iLine * kStageLineHeight;
            auto* pMarker = modScreenParts::NewLabel(this, QStringLiteral("imgStep_%1").arg(s), QRect(30, iY + 3, 16, 16),
                                                     false);
            // Each step has its own marker in place from the start; LoadStageInfo later shows just
            // the current step's.
            pMarker->setPixmap(StatusPicture("/graphics/screens/status/marker.gif"));
            imgStep[static_cast<std::size_t>(s)] = pMarker;
            auto* pStep = modScreenParts::NewLabel(this, QString::fromLatin1(kStepNames[s]),
                                                   QRect(52, iY, 300, kStageLineHeight), false);
            pStep->setText(QString::fromLatin1(kStepCaptions[s]));
            lblStep[static_cast<std::size_t>(s)] = pStep;
            ++iLine;
        }
    }

    for (int r = 1; r <= kRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const int iY = kTaskTop + (r - 1) * kTaskHeight;
        // A row has three labels: the checkbox picture, a watched click area two pixels larger on
        // every side and laid over it, and the watched task text. Row 3 starts at 110 + 2 * 35 =
        // 180.
        imgChecklist[i] = modScreenParts::NewLabel(this, QStringLiteral("imgChecklist_%1").arg(r),
                                                   QRect(374, iY + 8, 18, 18), false);
        lblTasklist[i] = modScreenParts::NewLabel(this, QStringLiteral("lblTasklist_%1").arg(r),
                                                  QRect(372, iY + 6, 22, 22), true);
        lblTasks[i] = modScreenParts::NewLabel(this, QStringLiteral("lblTasks_%1").arg(r),
                                               QRect(400, iY, 366, kTaskHeight - 2), true);
        lblTasks[i]->setWordWrap(true);
    }

    // The label made next lies over this picture and is smaller by 10 pixels at each side and 4 at
    // top and bottom. eventFilter lights the button over the label and unlights it over the rim
    // left around it.
    imgAdvanceWeek = modScreenParts::NewLabel(this, QStringLiteral("imgAdvanceWeek"), QRect(470, 546, 200, 40), true);
    lblAdvanceWeek = modScreenParts::NewLabel(this, QStringLiteral("lblAdvanceWeek"), QRect(480, 550, 180, 32), true);
    imgBottomClose = modScreenParts::NewLabel(this, QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = modScreenParts::NewLabel(this, QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);

    modGlobals::g_iScreen = clsStageModel::kScreenId;
    // The global configuration must exist before this form is made. LoadStageInfo has to come
    // after the labels, since it writes to them without null checks.
    g_sTeamId = std::to_string(modGlobals::g_oConfig->iTeamSelected);
    LoadStageInfo();
    modGlobals::g_iReady = 1;
}

frmStage::~frmStage() = default;

// The constructor has already filled the form, so only showing it is left. Closing deletes it, and
// the returned pointer is then no longer valid.
frmStage* frmStage::Open(QWidget* pParent) {
    auto* pForm = new frmStage(pParent);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    pForm->show();
    return pForm;
}

// The colour and the "dimmed" property come from the same value, so painting a step with
// kStepColour again also clears the property. iStep must be 1 to kSteps.
void frmStage::PaintStep(int iStep, unsigned rgb) {
    // A step the year has passed is greyed on purpose, as a dimmed menu line is.
    lblStep[static_cast<std::size_t>(iStep)]->setProperty("dimmed", rgb == kPassedColour);
    lblStep[static_cast<std::size_t>(iStep)]->setStyleSheet(QStringLiteral("color: %1;").arg(StageColour(rgb)));
}

void frmStage::ResetStages() {
    for (int r = 1; r <= kRows; ++r)
        imgChecklist[static_cast<std::size_t>(r)]->hide();
    for (int s = 1; s <= kSteps; ++s) {
        imgStep[static_cast<std::size_t>(s)]->hide();
        PaintStep(s, kStepColour);
    }
}

// Reads the stage and week at each call instead of keeping them, so the picture also fits after an
// advance has changed them.
void frmStage::ClearButton() {
    const auto& config = *modGlobals::g_oConfig;
    imgAdvanceWeek->setPixmap(StatusPicture(clsStageModel::AdvancePicture(config.GetStage(), config.iWeek, false)));
}

// Refills the existing labels, so it can run again after an advance. ResetStages must come first:
// the code below only shows a marker and greys steps, and those of the earlier week would
// otherwise remain.
void frmStage::LoadStageInfo() {
    ResetStages();
    const clsStageModel::View v = clsStageModel::Load();
    imgAdvanceWeek->setPixmap(StatusPicture(v.sAdvancePicture));
    // An empty main text leaves the label as it was. The description is tested for being present,
    // so one that is present but empty clears its label.
    if (!v.sStageMain.empty())
        lblStageMain->setText(Text(v.sStageMain));
    if (v.sDescription)
        lblStageDesc->setText(Text(*v.sDescription));
    if (!v.sIndicator.empty())
        imgStage->setPixmap(StatusPicture("/graphics/screens/status/" + v.sIndicator));
    // With None no step is current, and the markers all stay hidden from the reset.
    if (v.iCurrentStep != clsStageModel::None)
        imgStep[static_cast<std::size_t>(v.iCurrentStep)]->show();
    for (int s = 1; s <= kSteps; ++s)
        if (v.abPassed[static_cast<std::size_t>(s)])
            PaintStep(s, kPassedColour);
    // Tasks count from 0 and rows from 1, so row 1 shows tasks[0]. With 4 tasks, rows 1 to 4 are
    // shown and the others hidden with their checkboxes; a task beyond kRows gets no row.
    for (int r = 1; r <= kRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const bool bShown = i <= v.tasks.size();
        lblTasks[i]->setVisible(bShown);
        imgChecklist[i]->setVisible(bShown);
        lblTasklist[i]->setVisible(bShown);
        if (!bShown)
            continue;
        lblTasks[i]->setText(Text(v.tasks[i - 1].sText));
        // The mark is kept in the global array under the row number, not in the view, and only the
        // value 1 counts as checked.
        imgChecklist[i]->setPixmap(StatusPicture(modGlobals::g_aiTaskChecked[i] == 1
                                                     ? "/graphics/screens/status/checkbox-checked.gif"
                                                     : "/graphics/screens/status/checkbox-unchecked.gif"));
    }
}

void frmStage::Advance() {
    ClearButton();
    // The advance can delete this form while it runs. Qt sets the QPointer to null when that
    // happens, so members are used afterwards only if pSelf still holds.
    QPointer<frmStage> pSelf(this);
    // An empty id counts as team 0; std::stoi throws on text that does not start with a number.
    const std::int16_t iTeam = static_cast<std::int16_t>(std::stoi(g_sTeamId.empty() ? "0" : g_sTeamId));
    // The callback captures the QPointer and not this, in case the form has gone when it is
    // called. The close button and highlights are reset either way, as that does not need the
    // form.
    const auto eResult = clsStageModel::Advance(iTeam, [pSelf] {
        if (pSelf)
            pSelf->ClearButton();
        modNavigation::UnlightCloseButton();
        modInterface::ResetHighlights();
    });
    // The week advance's shell refresh normally rebuilds the screen; a screen
    // still standing shows the week it left the league in.
    if (eResult == clsStageModel::eAdvance::Advanced && pSelf)
        pSelf->LoadStageInfo();
}

// The model answers with the key of the screen that belongs to the task; an empty key opens
// nothing.
void frmStage::ClickTask(int iRow) {
    const std::string sKey = clsStageModel::ClickTask(iRow);
    if (!sKey.empty())
        modInterface::LoadScreen(sKey);
}

// The model is called first and the picture then follows the global array, so the box shows the
// stored mark. Only this row is redrawn. iRow must be 1 to kRows.
void frmStage::ToggleTask(int iRow) {
    clsStageModel::ToggleTask(iRow);
    imgChecklist[static_cast<std::size_t>(iRow)]->setPixmap(
        StatusPicture(modGlobals::g_aiTaskChecked[static_cast<std::size_t>(iRow)] == 1
                          ? "/graphics/screens/status/checkbox-checked.gif"
                          : "/graphics/screens/status/checkbox-unchecked.gif"));
}

bool frmStage::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Gives the row whose label is being watched, or 0 for none, which lets the result double as
    // the test. This works because element 0 is unused.
    auto row = [pWatched](const auto& labels) {
        for (std::size_t i = 1; i < labels.size(); ++i)
            if (labels[i] == pWatched)
                return static_cast<int>(i);
        return 0;
    };
    // A move over a watched label ends here with true. The form's mouseMoveEvent does not get it
    // and so cannot undo the hover state just set.
    if (pEvent->type() == QEvent::MouseMove) {
        if (pWatched == lblAdvanceWeek) {
            const auto& config = *modGlobals::g_oConfig;
            imgAdvanceWeek->setPixmap(
                StatusPicture(clsStageModel::AdvancePicture(config.GetStage(), config.iWeek, true)));
        } else if (pWatched == imgAdvanceWeek) {
            ClearButton();
        } else if (row(lblTasks) != 0) {
            // The system's pointing hand is the task's pointer.
            setCursor(QCursor(Qt::PointingHandCursor));
        } else if (pWatched == lblCloseButton) {
            modNavigation::LightCloseButton();
        } else if (pWatched == imgBottomClose) {
            modNavigation::UnlightCloseButton();
        }
        return true;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent))
        return QWidget::eventFilter(pWatched, pEvent);
    if (pWatched == lblAdvanceWeek) {
        // The form may be deleted by the time this returns, so nothing after it touches a member.
        // The same holds for opening a task's screen below.
        modNavigation::RunGuarded([this] { Advance(); });
        return true;
    }
    if (const int r = row(lblTasks)) {
        modNavigation::RunGuarded([this, r] { ClickTask(r); });
        return true;
    }
    // Only the area over the checkbox toggles the mark; a click on the text beside it was taken
    // above and opens the task.
    if (const int r = row(lblTasklist)) {
        ToggleTask(r);
        return true;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

// Reached when the pointer is on the form outside the watched labels, so it takes back what
// eventFilter set: the lit buttons and the hand cursor, which was set on the form as a whole.
void frmStage::mouseMoveEvent(QMouseEvent* pEvent) {
    ClearButton();
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    unsetCursor();
    QWidget::mouseMoveEvent(pEvent);
}
