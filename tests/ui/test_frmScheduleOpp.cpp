/*
 * Drives the opponent-request screen offscreen with synthetic mouse, wheel and key events, then
 * reads the outcome from its labels, its model and the bids held by modScheduleAI. A fixture
 * builds the league, makes team 1 the user's and opens the form last, so the screen loads finished
 * data. A request is made in three clicks: a week, a row of the list, then the request button,
 * which acts on the week and team selected at that moment. The tests follow such a request to its
 * answer, move the list, light the buttons, and check that a pick refused under a database lock
 * leaves the selection intact.
 */
#include "ui/frmScheduleOpp.h"

#include "UiApp.h"
#include "platform/Random.h"
#include "season/ScheduleFixture.h"
#include "persistence/modDatabase.h"
#include "season/modScheduleAI.h"
#include "support/OtherProgramLock.h"
#include "support/TempFolders.h"
#include "ui/dtVisualScrollBar.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>


namespace {

// Sends a press and a release to the centre of the widget. sendEvent delivers at once, so the
// caller can check the result on its next line without running an event loop. The release carries
// NoButton as its held buttons because Qt reports the state after the button went up.
void ScheduleOppClick(QWidget* pTarget) {
    const QPointF inside(pTarget->width() / 2.0, pTarget->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, inside, pTarget->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, pTarget->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &release);
}

// Sends a bare move with no button held, which the screen takes as the pointer resting on that
// widget.
void ScheduleOppHover(QWidget* pTarget) {
    const QPointF inside(pTarget->width() / 2.0, pTarget->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, inside, pTarget->mapToGlobal(inside), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &move);
}

// The user's team 1 of conference 1 and thirty teams of conference 2 to ask,
// ranked by id; Training Camp week 3.
class BiddingScreenForm : public ::testing::Test {
protected:
    BiddingScreenForm() {
        ui_testing::UiApp();
        league.AddConference(1, 8);
        league.AddConference(2, 8);
        league.AddTeam(1, 1);
        std::vector<std::int16_t> aiPoll;
        for (std::int16_t t = 101; t <= 130; ++t) {
            league.AddTeam(t, 2, 0, 60);
            aiPoll.push_back(t);
        }
        // Team 1 goes last in the poll, so teams 101 to 130 take ranks 1 to 30 and a team's rank
        // is its id less 100: School 103 is #3.
        aiPoll.push_back(1);
        season_test::ScheduleLeague::SetMediaPoll(aiPoll);
        league.AddHeadCoach(103, 7, "Sam", "Ortiz");
        modGlobals::g_oConfig->iTeamSelected = 1;
        modGlobals::g_oConfig->SetTeamHuman(1, 1);
        pForm = frmScheduleOpp::Open();
    }
    // The form goes before the league and picture folder it was opened on, since members are
    // destroyed after this body. QPointer turns null if the form was already deleted, and deleting
    // null does nothing.
    ~BiddingScreenForm() override { delete pForm.data(); }

    season_test::ScheduleLeague league;
    testing_support::BuiltProgramFolder pictures; // the screen's pictures as the build drew them
    QPointer<frmScheduleOpp> pForm;
};

TEST_F(BiddingScreenForm, AStoredRequestIsAnsweredAfterTheAdvance) {
    EXPECT_EQ(modGlobals::g_iScreen, 7);
    EXPECT_EQ(pForm->lblOpp[1]->text(), "OPEN");
    EXPECT_EQ(pForm->lblWeek->text(), "Week 1 opponent");
    EXPECT_EQ(pForm->lblPossTeam[3]->text(), "School 103");
    EXPECT_EQ(pForm->lblTotal->text(), "0");

    // The week is picked before the team, as the request is stored under the week selected: week 2
    // here, not the week 1 the screen opened on.
    ScheduleOppClick(pForm->lblOpp[2]);
    ScheduleOppClick(pForm->lblPossTeam[3]);
    EXPECT_EQ(pForm->lblOppName->text(), "NICK103");
    ScheduleOppClick(pForm->lblButton[1]);
    // The asterisk marks a request still waiting for its answer; it is gone from the same label
    // once the team has accepted.
    EXPECT_EQ(pForm->lblOpp[2]->text(), "#3 School 103*");
    EXPECT_EQ(modScheduleAI::GetBid(1, 2), 103);

    // Leaving week 3: team 103 says yes on a roll of 100.
    std::vector<double> draws(5000, 0.5);
    // The first draw decides the reply, so it alone is set; the 0.5 values behind it feed whatever
    // else the processing draws.
    draws[0] = season_test::Draw(100);
    platform::ScriptedRandom script(draws);
    platform::RandomSourceScope scope(script);
    modScheduleAI::ProcessScheduleBids(1);
    const auto emails = league.Emails();
    ASSERT_EQ(emails.size(), 1u);
    EXPECT_EQ(emails[0].sFrom, "Sam Ortiz");
    EXPECT_EQ(emails[0].sMessage, "The School 103 Nick103 accept your invitation to play at your place this season in week 2.");
    // The bids were processed outside the form, so the schedule is loaded again before its labels
    // are read.
    pForm->LoadSchedule(0);
    EXPECT_EQ(pForm->lblOpp[2]->text(), "#3 School 103");
    EXPECT_NE(pForm->lblTotal->text(), "0");
}

TEST_F(BiddingScreenForm, SortsWheelAndKeysMoveTheList) {
    ASSERT_TRUE(pForm->dtScrollBar->isEnabled());
    // Thirty teams over 21 rows give 30 - 21 + 1 = 10 starting positions.
    EXPECT_EQ(pForm->dtScrollBar->Max(), 10);
    // The list opened with School 101 on top, so this sort turns it round and School 130 leads.
    ScheduleOppClick(pForm->lblSort[1]);
    EXPECT_EQ(pForm->lblPossTeam[1]->text(), "School 130");

    // An angle delta of -120 is one wheel notch towards the user, and it moves the list by one
    // row.
    QWheelEvent wheel(QPointF(10, 10), pForm->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pForm, &wheel);
    EXPECT_EQ(pForm->dtScrollBar->Value(), 2);
    EXPECT_EQ(pForm->lblPossTeam[1]->text(), "School 129");
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Slash, Qt::NoModifier, QStringLiteral("/"));
    QCoreApplication::sendEvent(pForm, &down);
    EXPECT_EQ(pForm->lblPossTeam[1]->text(), "School 128");
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Apostrophe, Qt::NoModifier, QStringLiteral("'"));
    QCoreApplication::sendEvent(pForm, &up);
    // Two steps up undo the wheel and the slash key: the bar goes from 3 to 1.
    QCoreApplication::sendEvent(pForm, &up);
    EXPECT_EQ(pForm->lblPossTeam[1]->text(), "School 130");

    // From position 10 the rows run from School 121 down to School 101, which fills row 21, the
    // last one.
    pForm->dtScrollBar->SetValue(10); // dragged to the bottom
    EXPECT_EQ(pForm->lblPossTeam[21]->text(), "School 101");
}

TEST_F(BiddingScreenForm, ButtonsLightUnderThePointerAndCloseTakesTheWayOut) {
    ScheduleOppHover(pForm->lblButton[4]);
    EXPECT_FALSE(pForm->imgButtons->pixmap().isNull());
    ScheduleOppHover(pForm->imgButtons);
    EXPECT_TRUE(pForm->imgButtons->pixmap().isNull());
    // Shown first, so that the check after the click proves the close button hid the form.
    pForm->show();
    ScheduleOppClick(pForm->lblCloseButton);
    EXPECT_FALSE(pForm->isVisible());
}

// Another program holds the statistics while the coach picks another opponent:
// a team of the list, another week, the list sorted by name. The pick is
// refused in words and the screen keeps the week, the row and the panel it
// showed; once the lock has gone, Request Home asks the team the panel shows
// for the week it shows, and no other.
TEST_F(BiddingScreenForm, APickBrokenOffByALockLeavesTheOpponentShownToBeAsked) {
    struct Case {
        const char* sName;
        QLabel* pPick;
    };
    const Case cases[] = {
        {"a team of the list", pForm->lblPossTeam[3]},
        {"another week", pForm->lblOpp[2]},
        {"the list sorted by name", pForm->lblSort[1]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        // Puts the form back on week 1 and team 101 before the lock is taken, so the three cases
        // start from the same selection.
        ScheduleOppClick(pForm->lblOpp[1]);
        ASSERT_EQ(pForm->lblOppName->text(), "NICK101");
        const int iWeekPointer = pForm->imgPointer[2]->y(), iRowPointer = pForm->imgPointer[3]->y();
        league.Host().ExpectMessage("That could not be done: another program holds the league's files");
        {
            // The lock lasts for this block only; the request further down needs the files free
            // again.
            testing_support::OtherProgramLock other(modDatabase::g_dbStats.Path(),
                                                    testing_support::OtherProgramLock::eHold::Writing);
            ScheduleOppClick(c.pPick);
        }
        ScheduleOppHover(pForm); // the pointers go back to the week and the row selected
        EXPECT_EQ(pForm->Model().SelectedWeek(), 1);
        EXPECT_EQ(pForm->Model().OpponentPanel().iTeam, 101);
        EXPECT_EQ(pForm->lblWeek->text(), "Week 1 opponent");
        EXPECT_EQ(pForm->lblOppName->text(), "NICK101");
        EXPECT_EQ(pForm->lblPossTeam[1]->text(), "School 101");
        EXPECT_EQ(pForm->imgPointer[2]->y(), iWeekPointer);
        EXPECT_EQ(pForm->imgPointer[3]->y(), iRowPointer);

        ScheduleOppClick(pForm->lblButton[1]);
        EXPECT_EQ(modScheduleAI::GetBid(1, 1), 101);
        // A bid under another week would mean the refused pick had half taken effect, as in the
        // second case, which clicked week 2.
        for (std::int16_t w = 2; w <= 15; ++w) EXPECT_EQ(modScheduleAI::GetBid(1, w), 0) << "week " << w;
        ScheduleOppClick(pForm->lblButton[3]); // cleared for the next case
        // A bid left over here would satisfy the next case's check even if its own request was
        // never stored.
        ASSERT_EQ(modScheduleAI::GetBid(1, 1), 0);
    }
}

} // namespace
