// The real create-league screen, offscreen: from the main window's new-league
// button through the typed entries and a conference's saved rows to a created
// league and the game's status caption.
#include "ui/frmCreateLeague.h"
#include "ui/frmMenu.h"
#include "ui/frmOpen.h"
#include "ui/frmStage.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "support/OtherProgramLock.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/frmMDIMain.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include <functional>
#include <QFontMetrics>
#include <QTextDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ui_testing::Click;
using ui_testing::Hover;
using ui_testing::Type;

namespace {

frmCreateLeague* OpenScreen(frmMDIMain& window) {
    return window.WorkArea()->findChild<frmCreateLeague*>(QStringLiteral("frmCreateLeague"));
}

// The caption a control of the screen reads by: the text standing nearest
// before it on its row with no other control between them, or, for a team
// row's box, the heading over the first row of its column ("" none).
QString CaptionOf(const QWidget* pScreen, const QWidget* pControl) {
    const QRect place = pControl->geometry();
    const bool bTeamRow = pControl->objectName().endsWith(QStringLiteral("_1"));
    const QLabel* pCaption = nullptr;
    for (const QLabel* p : pScreen->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect at = p->geometry();
        if (p->text().isEmpty() || !p->isVisibleTo(pScreen))
            continue;
        if (bTeamRow) {
            if (at.left() == place.left() && at.bottom() < place.top() && place.top() - at.bottom() < 30)
                pCaption = p;
        } else if (at.top() <= place.center().y() && at.bottom() >= place.center().y() && at.right() < place.left() &&
                   (!pCaption || at.right() > pCaption->geometry().right())) {
            pCaption = p;
        }
    }
    if (!pCaption)
        return {};
    for (const QWidget* p : pScreen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (p != pControl && (qobject_cast<const QLineEdit*>(p) || qobject_cast<const QComboBox*>(p)) && !bTeamRow &&
            p->geometry().intersects(QRect(pCaption->geometry().right(), place.top(), place.left() - pCaption->geometry().right(), place.height())))
            return {};
    return pCaption->text();
}

} // namespace

TEST(CreateLeagueScreenForm, CreatesALeagueFromTheMainWindow) {
    ui_testing::UiApp();
    testing_support::SmallTemplateProgramFolder folders;
    testing_support::ScriptedHost host;
    modGlobals::ResetGameData(0);
    frmMDIMain window;
    ASSERT_TRUE(window.TitleScreen());
    Click(window.TitleScreen()->lblCreateLeague);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window.TitleScreen());
    ASSERT_TRUE(window.ControlPanel());
    frmCreateLeague* pScreen = OpenScreen(window);
    ASSERT_TRUE(pScreen);
    EXPECT_EQ(window.Caption(), "Create New League");
    EXPECT_EQ(modGlobals::g_iScreen, 100);
    // At its place in the work area, beside the control panel rather than over
    // its captions, and each caption whole in its label.
    EXPECT_EQ(pScreen->geometry(), QRect(233, 36, 782, 722));
    EXPECT_FALSE(pScreen->geometry().intersects(window.ControlPanel()->geometry()));
    for (const QLabel* pLabel : pScreen->findChildren<QLabel*>()) {
        if (pLabel->text().isEmpty() || Qt::mightBeRichText(pLabel->text()))
            continue;
        EXPECT_LE(QFontMetrics(pLabel->font()).horizontalAdvance(pLabel->text()), pLabel->contentsRect().width())
            << pLabel->objectName().toStdString() << " '" << pLabel->text().toStdString() << "'";
    }
    // The conference and team controls read by their captions, and the
    // division list by none: it only chooses the division the box names.
    const std::pair<QWidget*, const char*> kCaptions[] = {
        {pScreen->cmbConferences, "Conferences"},       {pScreen->txtConfName, "Conference name"},
        {pScreen->txtConfAbbr, "Conference abbr."},     {pScreen->cmbDivision, ""},
        {pScreen->txtDivisionName, "Division name"},    {pScreen->txtSchoolName[1], "School name"},
        {pScreen->txtNickname[1], "Nickname"},          {pScreen->txtAbbr[1], "Abbr."},
        {pScreen->txtState[1], "State"},                {pScreen->txtCity[1], "City"}};
    for (const auto& [pControl, sCaption] : kCaptions)
        EXPECT_EQ(CaptionOf(pScreen, pControl).toStdString(), sCaption) << pControl->objectName().toStdString();
    EXPECT_EQ(pScreen->txtLeagueName->text(), "New College League");
    EXPECT_EQ(pScreen->cmbConferences->count(), 2);
    EXPECT_EQ(pScreen->txtDivisionName->text(), "Bayside");
    EXPECT_FALSE(pScreen->txtPassword->isEnabled());
    EXPECT_FALSE(pScreen->txtSchoolName[5]->isEnabled()); // a division of four teams
    EXPECT_EQ(pScreen->lblConfCount->text(), "0 of 2 conferences modified");

    // A lit button, and a refused entry keeps the screen as typed.
    Hover(pScreen->lblButtons[1]);
    EXPECT_FALSE(pScreen->imgButtons->pixmap().isNull());
    Type(pScreen->txtStartYear, "20a5");
    host.ExpectMessage("Please input a valid year (1800-3000) for starting season.");
    Click(pScreen->lblButtons[1]);
    EXPECT_EQ(pScreen->txtStartYear->text(), "20a5");

    // A team row saved: the new name reaches the lists.
    Type(pScreen->txtSchoolName[2], "Harbor Point");
    Click(pScreen->lblTeamButton[2]);
    EXPECT_EQ(pScreen->lblConfCount->text(), "1 of 2 conferences modified");
    EXPECT_NE(pScreen->cmbUserTeam->findText("Harbor Point"), -1);

    // The user's team, an option and a switch, then Create.
    pScreen->cmbUserTeam->setCurrentIndex(pScreen->cmbUserTeam->findText("Harbor Point"));
    emit pScreen->cmbUserTeam->activated(pScreen->cmbUserTeam->currentIndex());
    Click(pScreen->lblOptionToggleNo[1]);
    Click(pScreen->imgOptionYes[7]);
    Type(pScreen->txtStartYear, "2031");
    Type(pScreen->txtLeagueName, "Harbor League");
    Type(pScreen->txtSaveName, "Harbor");
    Click(pScreen->lblButtons[1]);

    EXPECT_EQ(modGlobals::g_oLeague->GetLeagueName(), "Harbor League");
    EXPECT_EQ(modGlobals::g_oConfig->iYear, 2031);
    EXPECT_EQ(modGlobals::g_oTeams->ItemById(modGlobals::g_oConfig->iTeamSelected)->GetTeamName(), "Harbor Point");
    EXPECT_EQ(modGlobals::g_oOptions->iFireOK, 0);
    EXPECT_EQ(modGlobals::g_oOptions->GetHumanRecruitAI(modGlobals::g_oConfig->iTeamSelected), 0);
    EXPECT_EQ(window.Caption(), "Game status (2031)");
    EXPECT_EQ(modGlobals::g_iScreen, 20);
    EXPECT_TRUE(std::filesystem::is_regular_file(modGameFlows::SaveFolderOf("Harbor") / "Harbor.sav"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(OpenScreen(window));
    auto* pStage = window.WorkArea()->findChild<frmStage*>(QStringLiteral("frmStage"));
    ASSERT_TRUE(pStage);
    EXPECT_EQ(pStage->lblStageMain->text(), "Training Camp (week 1 of 6)");
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    modGlobals::ResetGameData(0);
}

// Another program holds one of the working databases while the coach chooses
// the other conference or division: the choice is refused in words and the
// screen keeps the conference and division it showed, its name and its teams
// with what was typed into them, which SAVE then writes to those teams.
TEST(CreateLeagueScreenForm, AChoiceBrokenOffByALockLeavesTheConferenceShownToBeSaved) {
    ui_testing::UiApp();
    testing_support::SmallTemplateProgramFolder folders;
    testing_support::ScriptedHost host;
    modGlobals::ResetGameData(0);
    frmMDIMain window;
    ASSERT_TRUE(window.TitleScreen());
    Click(window.TitleScreen()->lblCreateLeague);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmCreateLeague* pScreen = OpenScreen(window);
    ASSERT_TRUE(pScreen);
    const QString sConference = pScreen->txtConfName->text(), sSchool = pScreen->txtSchoolName[1]->text(),
                  sState = pScreen->txtState[1]->text();
    const auto choose = [](QComboBox* pList, int i) {
        pList->setCurrentIndex(i);
        emit pList->activated(i);
    };
    struct Case {
        const char* sName;
        std::filesystem::path held;
        std::function<void()> fnChoose;
        const char* sTyped;
    };
    const Case cases[] = {
        {"the conference, its teams held", modDatabase::StatsDatabasePath(),
         [&] { choose(pScreen->cmbConferences, 1); }, "Harbor Point"},
        {"the conference, its cities held", modDatabase::SetupDatabasePath(),
         [&] { choose(pScreen->cmbConferences, 1); }, "Harbor Cove"},
        {"the division, its cities held", modDatabase::SetupDatabasePath(),
         [&] { choose(pScreen->cmbDivision, 1); }, "Harbor Bend"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        Type(pScreen->txtSchoolName[2], c.sTyped);
        host.ExpectMessage("That could not be done: another program holds the league's files");
        {
            testing_support::OtherProgramLock other(c.held, testing_support::OtherProgramLock::eHold::Writing);
            c.fnChoose();
        }
        EXPECT_EQ(pScreen->cmbConferences->currentIndex(), 0);
        EXPECT_EQ(pScreen->cmbDivision->currentIndex(), 0);
        EXPECT_EQ(pScreen->txtConfName->text(), sConference);
        EXPECT_EQ(pScreen->txtDivisionName->text(), "Bayside");
        EXPECT_EQ(pScreen->txtSchoolName[1]->text(), sSchool);
        EXPECT_EQ(pScreen->txtState[1]->text(), sState);
        EXPECT_EQ(pScreen->txtSchoolName[2]->text(), c.sTyped);
        EXPECT_FALSE(pScreen->txtSchoolName[5]->isEnabled());

        Click(pScreen->lblTeamButton[2]);
        EXPECT_EQ(pScreen->lblConfCount->text(), "1 of 2 conferences modified");
        EXPECT_NE(pScreen->cmbUserTeam->findText(c.sTyped), -1);
    }
    Click(pScreen->lblButtons[2]);
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    modGlobals::ResetGameData(0);
}

// What the league could not keep is refused where it is typed, and the box
// keeps it: the coach's names the save file cannot hold at Create, a team
// row's city Create would refuse at the rows' save, and the characters past
// the 30 the team record holds in the city's box.
TEST(CreateLeagueScreenForm, ANameOrCityTheLeagueCannotKeepIsRefusedFromItsBox) {
    ui_testing::UiApp();
    testing_support::SmallTemplateProgramFolder folders;
    testing_support::ScriptedHost host;
    modGlobals::ResetGameData(0);
    frmMDIMain window;
    window.NewLeague();
    frmCreateLeague* pScreen = OpenScreen(window);
    ASSERT_TRUE(pScreen);
    const QString sLast = QString::fromUtf8("\u041f\u0435\u0442\u0440\u043e\u0432");
    Type(pScreen->txtLastName, sLast);
    host.ExpectMessage("The last name cannot hold these characters: \"\u041f\", \"\u0435\"");
    Click(pScreen->lblButtons[1]);
    EXPECT_EQ(pScreen->txtLastName->text(), sLast);
    EXPECT_EQ(modGlobals::g_oTeams->Count(), 0);

    // The rows' save refuses a city Create would refuse; the box holds the
    // 30 characters the team record does, and the save takes them.
    const struct {
        const char *sTyped, *sKept, *sRefused;
    } cities[] = {
        {"Harbor\u202eCity", "Harbor\u202eCity", "Please remove all non alpha-numeric characters from the city names."},
        {"Harbor Points on the Bay Shores", "Harbor Points on the Bay Shore", nullptr},
    };
    for (const auto& c : cities) {
        SCOPED_TRACE(c.sTyped);
        Type(pScreen->txtCity[1], QString::fromUtf8(c.sTyped));
        EXPECT_EQ(pScreen->txtCity[1]->text(), QString::fromUtf8(c.sKept));
        if (c.sRefused)
            host.ExpectMessage(c.sRefused);
        Click(pScreen->lblTeamButton[2]);
        EXPECT_EQ(pScreen->txtCity[1]->text(), QString::fromUtf8(c.sKept));
        EXPECT_EQ(pScreen->lblConfCount->text(),
                  c.sRefused ? "0 of 2 conferences modified" : "1 of 2 conferences modified");
    }
    Click(pScreen->lblButtons[2]);
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    modGlobals::ResetGameData(0);
}

TEST(CreateLeagueScreenForm, CancelGoesBackToTheMainWindow) {
    ui_testing::UiApp();
    testing_support::SmallTemplateProgramFolder folders;
    testing_support::ScriptedHost host;
    modGlobals::ResetGameData(0);
    frmMDIMain window;
    window.NewLeague();
    frmCreateLeague* pScreen = OpenScreen(window);
    ASSERT_TRUE(pScreen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window.TitleScreen());
    EXPECT_EQ(window.Caption(), "Create New League");
    Click(pScreen->lblButtons[2]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(OpenScreen(window));
    ASSERT_TRUE(window.TitleScreen());
    EXPECT_FALSE(window.TitleScreen()->isHidden());
    EXPECT_FALSE(window.ControlPanel());
    EXPECT_EQ(modGlobals::g_oTeams->Count(), 0);
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
}
