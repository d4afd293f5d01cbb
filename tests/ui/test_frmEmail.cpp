// The inbox, offscreen, opened by its router key in the game's main window on
// the small league: paged with the wheel, opened, acted on and deleted by clicks.
#include "ui/frmEmail.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "common/modEmails.h"
#include "common/modTeamSummary.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "support/OtherProgramLock.h"
#include "support/ReferenceTables.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmCreateLeague.h"
#include "ui/frmMDIMain.h"
#include "ui/frmTeamSummary.h"
#include "ui/frmOpen.h"
#include "ui/frmStage.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>
#include <vector>

namespace {

void EmailDoubleClick(QWidget* p) {
    const QPointF inside(3, 3);
    QMouseEvent twice(QEvent::MouseButtonDblClick, inside, p->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(p, &twice);
}

void EmailWheel(QWidget* p, int iDelta) {
    const QPointF inside(10, 10);
    QWheelEvent turn(inside, p->mapToGlobal(inside), QPoint(), QPoint(0, iDelta), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(p, &turn);
}

TEST(InboxScreen, TheBarIsStoredFromZeroTo500UntilTheFirstFill) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    frmEmail form;
    EXPECT_EQ(form.dtScrollBar->Min(), 0);
    EXPECT_EQ(form.dtScrollBar->Max(), 500);
    EXPECT_EQ(form.dtScrollBar->Value(), 0);
}

TEST(InboxScreen, PagedOpenedActedOnAndDeletedByClicks) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    auto& cfg = *modGlobals::g_oConfig;
    modDatabase::g_dbStats.Execute("DELETE FROM Emails");
    int iRecounts = 0;
    modTeamSummary::SetHandlers({.fnLoadNewEmails = [&] { ++iRecounts; }});
    modEmails::AddEmail("QB Al Bo", "I'd like to attend <b>State</b>", "Coach & staff <i>rock</i>", cfg.iWeek,
                        cfg.GetStage(), 2, cfg.iTeamSelected, 1, 4242, 10);
    for (int i = 1; i <= 29; ++i)
        modEmails::AddEmail("AD", "Mail " + std::to_string(i), "Text " + std::to_string(i), 3, "Season", 3,
                            i % 2 ? cfg.iTeamSelected : 0, 0, 0, 0);
    modEmails::AddEmail("Coaching Staff", "Offensive Post-Game Report (Week 3)", "QB  10/20", 3, "Season", 1,
                        cfg.iTeamSelected, 0, 0, 0);

    frmMDIMain window;
    QPointer<frmEmail> pForm = dynamic_cast<frmEmail*>(modInterface::LoadScreen("Email"));
    ASSERT_TRUE(pForm);
    EXPECT_EQ(pForm->parent(), window.WorkArea());
    EXPECT_EQ(modGlobals::g_iScreen, 10);
    EXPECT_EQ(pForm->lblSubject[1]->text(), "Offensive Post-Game Report (Week 3)");
    EXPECT_EQ(pForm->lblPrevMessage->font().family(), "Courier New");
    EXPECT_EQ(pForm->lblEmailData[2]->text(), "31");
    EXPECT_TRUE(pForm->dtScrollBar->Enabled());
    EXPECT_EQ(pForm->dtScrollBar->Max(), 10);

    // The wheel toward the user pages down a row a turn; the letter is last.
    for (int i = 0; i < 20; ++i)
        EmailWheel(pForm, -120);
    EXPECT_EQ(pForm->dtScrollBar->Value(), 10);
    EXPECT_EQ(pForm->lblSubject[22]->text(), "I'd like to attend <b>State</b>") << "markup is shown, not read";
    EXPECT_EQ(pForm->lblSubject[22]->textFormat(), Qt::PlainText);
    ASSERT_FALSE(pForm->imgEmail[22]->pixmap().isNull()) << "urgent";

    // Opened in the popup and acted on from there.
    ui_testing::Click(pForm->lblSubject[22]);
    EmailDoubleClick(pForm->lblSubject[22]);
    EXPECT_FALSE(pForm->picPopup->isHidden());
    EXPECT_EQ(pForm->txtMessage->toPlainText(), "Coach & staff <i>rock</i>");
    EXPECT_EQ(pForm->txtMessage->font().family(), "Arial");
    EXPECT_TRUE(pForm->imgEmail[22]->pixmap().isNull()) << "the row's marker goes at once";
    EXPECT_EQ(iRecounts, 0) << "the summary panel waits for the popup to close";
    EmailWheel(pForm, -120);
    EmailWheel(pForm, 120);
    EXPECT_EQ(pForm->dtScrollBar->Value(), 10) << "the wheel waits for the popup";
    host.ExpectMessage("He has been added to your WatchList");
    ui_testing::Click(pForm->lblPopUpButton[2]);
    EXPECT_TRUE(pForm->picPopup->isHidden());
    EXPECT_EQ(iRecounts, 1) << "recounted as the popup closed";
    EXPECT_TRUE(modGlobals::g_aoWatchList[cfg.iTeamSelected].Exists(4242));

    // Deleted without a question; the mail now on the row is previewed.
    ui_testing::Click(pForm->lblDelete);
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails").AsLong(), 30);
    EXPECT_EQ(pForm->dtScrollBar->Value(), 9);
    EXPECT_EQ(pForm->lblPrevSubject->text(), "Mail 1");
    EXPECT_EQ(pForm->lblEmailData[2]->text(), "30") << "the counts follow the delete";

    // A mail without an action leaves the button dark.
    ui_testing::Hover(pForm->lblAction);
    EXPECT_TRUE(pForm->imgEmailButton->pixmap().isNull());
    ui_testing::Click(pForm->lblAction);
    modTeamSummary::SetHandlers({});
    delete pForm.data();
    EXPECT_EQ(modGlobals::g_iScreen, 0);
}

// Every control of the inbox and its popup stands where the written-down
// layout puts it, to within a pixel of its twips.
TEST(InboxScreen, ControlsStandWhereTheLayoutPutsThem) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    auto& cfg = *modGlobals::g_oConfig;
    modDatabase::g_dbStats.Execute("DELETE FROM Emails");
    for (int i = 1; i <= 22; ++i)
        modEmails::AddEmail("AD", "Mail " + std::to_string(i), "Text", 3, "Season", 3, cfg.iTeamSelected, 0, 0, 0);
    frmMDIMain window;
    QPointer<frmEmail> pForm = dynamic_cast<frmEmail*>(modInterface::LoadScreen("Email"));
    ASSERT_TRUE(pForm);
    const testing_support::ReferenceTables ref("tests/ui/data/inbox_layout.txt");

    // A twips value against a pixel one, rounded to the nearest pixel (15
    // twips to a pixel: never half way); "-" is a value the layout leaves open.
    const auto near = [](const testing_support::ReferenceRow& row, std::size_t iCol, int iPixels) {
        if (row.Text(iCol) == "-")
            return;
        EXPECT_NEAR(iPixels, row.Int(iCol) / 15.0, 0.5) << row.Where(iCol);
    };
    const auto place = [&](const testing_support::ReferenceRow& row, QWidget* pWidget, QWidget* pWithin) {
        ASSERT_TRUE(pWidget) << row.Where(0) << ": no such control";
        const QPoint at = pWidget->mapTo(pWithin, QPoint(0, 0));
        near(row, 1, at.x());
        near(row, 2, at.y());
        near(row, 3, pWidget->width());
        near(row, 4, pWidget->height());
    };
    const auto control = [](QWidget* pIn, const std::string& sName) {
        // The preview text scrolls in its pane: the pane holds the label's place.
        const QString s = QString::fromStdString(sName == "lblPrevMessage" ? "scrPrevMessage" : sName);
        return pIn->findChild<QWidget*>(s);
    };

    const auto& window_row = ref.Table("window").front();
    near(window_row, 1, pForm->x());
    near(window_row, 2, pForm->y());
    near(window_row, 3, pForm->width());
    near(window_row, 4, pForm->height());
    for (const auto& row : ref.Table("controls"))
        place(row, control(pForm, row.Text(0)), pForm);
    for (const auto& row : ref.Table("popup controls"))
        place(row, control(pForm->picPopup, row.Text(0)), pForm->picPopup);

    const auto tops = ref.Table("row tops");
    ASSERT_EQ(tops.size(), static_cast<std::size_t>(frmEmail::kRows + 1));
    for (const auto& column : ref.Table("columns")) {
        for (const auto& top : tops) {
            const int r = top.Int(0);
            QWidget* p = control(pForm, column.Text(0) + "_" + std::to_string(r));
            ASSERT_TRUE(p) << column.Where(0) << " row " << r;
            near(column, 1, p->x());
            near(column, 2, p->width());
            near(top, 1, p->y());
            EXPECT_NEAR(p->height(), 255 / 15.0, 1.0);
        }
        EXPECT_EQ(static_cast<QLabel*>(control(pForm, column.Text(0) + "_0"))->text().toStdString(), column.Text(3));
    }
    const auto& picture = ref.Table("row picture").front();
    for (const auto& top : tops) {
        const int r = top.Int(0);
        if (r == 0)
            continue;
        QLabel* p = pForm->imgEmail[static_cast<std::size_t>(r)];
        near(picture, 1, p->x());
        near(picture, 2, p->width());
        near(picture, 3, p->height());
        EXPECT_NEAR(p->y(), top.Int(1) / 15.0, 5 / 15.0 + 1.0) << top.Where(1);
    }
    for (const auto& row : ref.Table("summary")) {
        const auto i = static_cast<std::size_t>(row.Int(0));
        EXPECT_EQ(pForm->lblSummary[i]->text().toStdString(), row.Text(1)) << row.Where(1);
        near(row, 2, pForm->lblSummary[i]->x());
        near(row, 3, pForm->lblSummary[i]->y());
        EXPECT_NEAR(pForm->lblSummary[i]->width(), 2265 / 15.0, 1.0);
        near(row, 3, pForm->lblEmailData[i + 1]->y());
        EXPECT_NEAR(pForm->lblEmailData[i + 1]->x(), 10725 / 15.0, 1.0);
        EXPECT_NEAR(pForm->lblEmailData[i + 1]->width(), 450 / 15.0, 1.0);
    }
    for (const auto& row : ref.Table("pointer tops")) {
        ui_testing::Hover(pForm->lblSubject[static_cast<std::size_t>(row.Int(0))]);
        ASSERT_FALSE(pForm->imgPointer->isHidden()) << row.Where(0);
        near(row, 1, pForm->imgPointer->y());
        EXPECT_NEAR(pForm->imgPointer->x(), 3600 / 15.0, 1.0);
    }
    delete pForm.data();
}

// Loading a mail into a pane puts out the lit button picture of that pane: a
// row clicked or a Delete for the preview, another row double-clicked beside
// the open popup for the popup.
TEST(InboxScreen, AMailLoadedPutsOutItsPanesLitButton) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    auto& cfg = *modGlobals::g_oConfig;
    modDatabase::g_dbStats.Execute("DELETE FROM Emails");
    for (int i = 1; i <= 3; ++i)
        modEmails::AddEmail("AD", "Mail " + std::to_string(i), "Text", 3, "Season", 3, cfg.iTeamSelected, 0, 0, 0);
    frmMDIMain window;
    QPointer<frmEmail> pForm = dynamic_cast<frmEmail*>(modInterface::LoadScreen("Email"));
    ASSERT_TRUE(pForm);

    ui_testing::Hover(pForm->lblPrint);
    ASSERT_FALSE(pForm->imgEmailButton->pixmap().isNull());
    ui_testing::Click(pForm->lblSubject[2]);
    EXPECT_TRUE(pForm->imgEmailButton->pixmap().isNull()) << "a row clicked";
    ui_testing::Hover(pForm->lblDelete);
    ASSERT_FALSE(pForm->imgEmailButton->pixmap().isNull());
    ui_testing::Click(pForm->lblDelete);
    EXPECT_EQ(pForm->lblPrevSubject->text(), "Mail 1");
    EXPECT_TRUE(pForm->imgEmailButton->pixmap().isNull()) << "the mail that moved up is previewed";

    EmailDoubleClick(pForm->lblWeek[1]);
    ASSERT_FALSE(pForm->picPopup->isHidden());
    ui_testing::Hover(pForm->lblPopUpButton[3]);
    ASSERT_FALSE(pForm->imgPopupButton->pixmap().isNull());
    EmailDoubleClick(pForm->lblWeek[2]); // beside the popup, which covers the subjects
    EXPECT_EQ(pForm->lblPopSubject->text(), "Mail 1");
    EXPECT_TRUE(pForm->imgPopupButton->pixmap().isNull());
    delete pForm.data();
}

// A mail longer than the preview pane is read there in full: the pane scrolls
// by the page keys and by the wheel over it, and the next mail starts at its top.
TEST(InboxScreen, ALongMailScrollsInThePreviewPane) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    auto& cfg = *modGlobals::g_oConfig;
    modDatabase::g_dbStats.Execute("DELETE FROM Emails");
    std::string sLong;
    for (int i = 1; i <= 40; ++i)
        sLong += "Line " + std::to_string(i) + " of a welcome that goes on and on.\n";
    modEmails::AddEmail("AD", "Short", "Two words", 3, "Season", 3, cfg.iTeamSelected, 0, 0, 0);
    modEmails::AddEmail("AD", "Welcome", sLong, 3, "Season", 3, cfg.iTeamSelected, 0, 0, 0);
    frmMDIMain window;
    window.show();
    QPointer<frmEmail> pForm = dynamic_cast<frmEmail*>(modInterface::LoadScreen("Email"));
    ASSERT_TRUE(pForm);
    const int iRow = pForm->lblSubject[1]->text() == "Welcome" ? 1 : 2;
    ui_testing::Click(pForm->lblSubject[iRow]);
    ASSERT_EQ(pForm->lblPrevSubject->text(), "Welcome");
    QCoreApplication::processEvents();
    // The light text stays on the screen's dark background: the pane paints none of its own.
    EXPECT_FALSE(pForm->lblPrevMessage->autoFillBackground());
    EXPECT_FALSE(pForm->scrPrevMessage->viewport()->autoFillBackground());
    QScrollBar* pBar = pForm->scrPrevMessage->verticalScrollBar();
    ASSERT_GT(pBar->maximum(), 0) << "the whole text is in the pane, below its fold";
    EXPECT_EQ(pBar->value(), 0);
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(pForm, &pageDown);
    const int iPaged = pBar->value();
    EXPECT_GT(iPaged, 0);
    EmailWheel(pForm->scrPrevMessage->viewport(), -120);
    EXPECT_GT(pBar->value(), iPaged);
    QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    QCoreApplication::sendEvent(pForm, &pageUp);
    EXPECT_LT(pBar->value(), pBar->maximum());
    ui_testing::Click(pForm->lblSubject[3 - iRow]);
    EXPECT_EQ(pForm->lblPrevMessage->text(), "Two words");
    EXPECT_EQ(pBar->value(), 0);
}

} // namespace

namespace {

template <class TScreen>
TScreen* EmailScreen(frmMDIMain& window, const char* sName) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.WorkArea()->findChild<TScreen*>(QString::fromLatin1(sName), Qt::FindDirectChildrenOnly);
}

// Another program holds the statistics while the coach picks another mail:
// by a click on its row (the mail's reading refused) or, with the popup open,
// by a double click on its row beside the popup (its read mark refused while
// the other program reads the file). The pick is refused in words and the
// inbox keeps the mail it showed, its row and its action; once the lock has
// gone, Delete removes that mail and the one picked stays.
TEST(InboxScreen, APickBrokenOffByALockLeavesTheMailShownToBeDeleted) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    auto& cfg = *modGlobals::g_oConfig;
    using Hold = testing_support::OtherProgramLock::eHold;
    struct Case {
        const char* sName;
        Hold eHold;
        bool bPopup; // the shown mail is open in the popup
    };
    const Case cases[] = {
        {"a row clicked, the statistics held", Hold::Writing, false},
        {"a row double-clicked beside the popup, the statistics read", Hold::Reading, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        modDatabase::g_dbStats.Execute("DELETE FROM Emails");
        // Listed newest first: the picked mail, which asks to watch a recruit, on row 2.
        modEmails::AddEmail("Recruit", "Picked mail", "Watch me", cfg.iWeek, cfg.GetStage(), 2, cfg.iTeamSelected, 0,
                            4242, 10);
        modEmails::AddEmail("AD", "Shown mail", "Read me", cfg.iWeek, cfg.GetStage(), 3, cfg.iTeamSelected, 0, 0, 0);
        const auto count = [](const char* sSubject) {
            return modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails WHERE Subject = ?", {sSubject})
                .AsLong();
        };
        frmMDIMain window;
        QPointer<frmEmail> pForm = dynamic_cast<frmEmail*>(modInterface::LoadScreen("Email"));
        ASSERT_TRUE(pForm);
        ASSERT_EQ(pForm->lblPrevSubject->text(), "Shown mail");
        if (c.bPopup) {
            EmailDoubleClick(pForm->lblSubject[1]);
        }
        const int iPointerTop = pForm->imgPointer->y();

        host.ExpectMessage("That could not be done: another program holds the league's files");
        {
            testing_support::OtherProgramLock other(modDatabase::StatsDatabasePath(), c.eHold);
            if (c.bPopup) {
                EmailDoubleClick(pForm->lblWeek[2]);
            } else {
                ui_testing::Click(pForm->lblSubject[2]);
            }
        }
        ui_testing::Hover(pForm); // the screen drawn again from what it holds
        EXPECT_EQ(pForm->lblPrevSubject->text(), "Shown mail");
        EXPECT_EQ(pForm->lblPrevMessage->text(), "Read me");
        EXPECT_EQ(pForm->imgPointer->y(), iPointerTop);
        EXPECT_EQ(pForm->picPopup->isHidden(), !c.bPopup);
        if (c.bPopup) {
            EXPECT_EQ(pForm->lblPopSubject->text(), "Shown mail");
        }
        EXPECT_FALSE(pForm->Model().ActionLit());

        ui_testing::Click(c.bPopup ? pForm->lblPopUpButton[4] : pForm->lblDelete);
        EXPECT_EQ(count("Shown mail"), 0);
        EXPECT_EQ(count("Picked mail"), 1);
        EXPECT_FALSE(modGlobals::g_aoWatchList[cfg.iTeamSelected].Exists(4242));
        delete pForm.data();
    }
}

// Another program holds the statistics while the coach moves the page, by a
// click on the bar's track (ten rows) or a wheel turn (one row): the move is
// refused in words and the page stays where it was, its rows and its bar, so
// a click on a row previews the mail that row shows and Delete removes that
// one. Once the lock has gone the page moves, and its rows are the new place's.
TEST(InboxScreen, APageBrokenOffByALockStaysWhereItWas) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    auto& cfg = *modGlobals::g_oConfig;
    struct Case {
        const char* sName;
        std::function<void(frmEmail&)> move;
        std::int32_t lMovedFirst; // the first row's position once the page moves
    };
    const Case cases[] = {
        {"the bar's track clicked", [](frmEmail& form) { ui_testing::Click(form.dtScrollBar); }, 11},
        {"the wheel turned toward the user", [](frmEmail& form) { EmailWheel(&form, -120); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        modDatabase::g_dbStats.Execute("DELETE FROM Emails");
        for (int i = 1; i <= 40; ++i)
            modEmails::AddEmail("AD", "Mail " + std::to_string(i), "Text " + std::to_string(i), cfg.iWeek,
                                cfg.GetStage(), 3, cfg.iTeamSelected, 0, 0, 0);
        // The list, newest first: position p holds "Mail 41-p".
        std::vector<std::string> asListed;
        for (int i = 40; i >= 1; --i)
            asListed.push_back("Mail " + std::to_string(i));
        frmMDIMain window;
        QPointer<frmEmail> pForm = dynamic_cast<frmEmail*>(modInterface::LoadScreen("Email"));
        ASSERT_TRUE(pForm);
        const auto expectPage = [&](std::int32_t lFirst) {
            EXPECT_EQ(pForm->dtScrollBar->Value(), lFirst);
            for (std::size_t r = 1; r <= frmEmail::kRows; ++r)
                EXPECT_EQ(pForm->lblSubject[r]->text().toStdString(), asListed[static_cast<std::size_t>(lFirst) + r - 2])
                    << "row " << r;
        };

        host.ExpectMessage("That could not be done: another program holds the league's files");
        {
            testing_support::OtherProgramLock other(modDatabase::StatsDatabasePath(),
                                                    testing_support::OtherProgramLock::eHold::Writing);
            c.move(*pForm);
        }
        expectPage(1);
        ui_testing::Hover(pForm); // the screen drawn again from what it holds
        expectPage(1);

        ui_testing::Click(pForm->lblSubject[5]);
        EXPECT_EQ(pForm->lblPrevSubject->text().toStdString(), "Mail 36");
        ui_testing::Click(pForm->lblDelete);
        EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails WHERE Subject = 'Mail 36'").AsLong(),
                  0);
        EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails").AsLong(), 39);
        asListed.erase(asListed.begin() + 4);
        expectPage(1);

        // The lock gone, the same move moves the page.
        c.move(*pForm);
        expectPage(c.lMovedFirst);
        ui_testing::Click(pForm->lblSubject[5]);
        EXPECT_EQ(pForm->lblPrevSubject->text().toStdString(), asListed[static_cast<std::size_t>(c.lMovedFirst) + 3]);
        delete pForm.data();
    }
}

// The unread mail of the user's team, as the team summary panel's corner
// counts it; with bEveryTeam the mail to every team too, as the inbox lists it.
long long NewMails(bool bEveryTeam = false) {
    return modDatabase::g_dbStats
        .QueryValue(std::string("SELECT COUNT(*) FROM Emails WHERE (TeamId = ?") + (bEveryTeam ? " OR TeamId = 0" : "") +
                        ") AND \"Read\" = 0",
                    {modGlobals::g_oConfig->iTeamSelected})
        .AsLong();
}

TEST(InboxScreen, ANewCoachFindsHisFirstMails) {
    ui_testing::UiApp();
    testing_support::SmallTemplateProgramFolder folders;
    testing_support::ScriptedHost host;
    host.AllowMessages();
    host.AnswerEveryQuestion(1);
    modGlobals::ResetGameData(0);
    {
        frmMDIMain window;
        window.show();
        ui_testing::Click(window.TitleScreen()->lblCreateLeague);
        auto* pCreate = EmailScreen<frmCreateLeague>(window, "frmCreateLeague");
        ASSERT_TRUE(pCreate);
        ui_testing::Type(pCreate->txtSaveName, "Mailbox");
        ui_testing::Click(pCreate->lblButtons[1]);

        auto* pInbox = dynamic_cast<frmEmail*>(modInterface::LoadScreen("Email"));
        ASSERT_TRUE(pInbox);
        EXPECT_EQ(pInbox->lblSubject[1]->text(), "Setting budget and scouting service");
        EXPECT_EQ(pInbox->lblWeek[1]->text(), "TC 01");
        EXPECT_EQ(pInbox->lblFrom[1]->text(), "Sideline team");
        // Read, and the inbox left with the popup still open: the popup never
        // closed, so the corner keeps its count until its next recount.
        const long long llUnread = NewMails();
        ASSERT_TRUE(window.TeamSummary());
        ASSERT_EQ(window.TeamSummary()->lblMessages->text().toLongLong(), llUnread);
        EmailDoubleClick(pInbox->lblSubject[1]);
        modInterface::LoadScreen("Status");
        EXPECT_EQ(window.TeamSummary()->lblMessages->text().toLongLong(), llUnread);

        auto* pStage = EmailScreen<frmStage>(window, "frmStage");
        ASSERT_TRUE(pStage);
        ui_testing::Click(pStage->lblAdvanceWeek);
        ASSERT_EQ(modGlobals::g_oConfig->iWeek, 2);

        // A mail to every team: the inbox lists it and counts it new, the
        // corner tells of the user's team's mail alone.
        modEmails::AddEmail("Sideline team", "To every coach", "Read by all.", 2, "Training Camp", 4, 0, 0, 0, 0);
        modTeamSummary::LoadNewEmails();
        pInbox = dynamic_cast<frmEmail*>(modInterface::LoadScreen("Email"));
        ASSERT_TRUE(pInbox);
        EXPECT_EQ(pInbox->lblSubject[2]->text(), "Set offensive and defensive philosophies");
        EXPECT_EQ(pInbox->lblWeek[2]->text(), "TC 02");
        const long long llBefore = NewMails();
        const long long llListed = NewMails(true);
        ASSERT_EQ(llListed, llBefore + 1);
        ASSERT_TRUE(window.TeamSummary());
        EXPECT_EQ(window.TeamSummary()->lblMessages->text().toLongLong(), llBefore);
        EXPECT_EQ(pInbox->lblEmailData[1]->text().toLongLong(), llListed) << "New Messages counts every team's mail";
        EmailDoubleClick(pInbox->lblSubject[1]);
        EXPECT_EQ(window.TeamSummary()->lblMessages->text().toLongLong(), llBefore) << "the corner never counted it";
        EXPECT_EQ(pInbox->lblEmailData[1]->text().toLongLong(), llListed - 1);
        ui_testing::Click(pInbox->lblPopUpButton[3]);
        EmailDoubleClick(pInbox->lblSubject[2]);
        // Read: New Messages falls at once, the corner only as the popup closes.
        EXPECT_EQ(window.TeamSummary()->lblMessages->text().toLongLong(), llBefore);
        EXPECT_EQ(pInbox->lblEmailData[1]->text().toLongLong(), llListed - 2);
        ui_testing::Click(pInbox->lblPopUpButton[3]);
        EXPECT_EQ(window.TeamSummary()->lblMessages->text().toLongLong(), llBefore - 1)
            << "the summary panel's count falls once the popup closes";

        // Take action on an instruction mail opens the stage task screen.
        ui_testing::Click(pInbox->lblAction);
        EXPECT_TRUE(EmailScreen<frmStage>(window, "frmStage"));
        EXPECT_FALSE(EmailScreen<frmEmail>(window, "frmEmail"));
        // Closing ends the program; the tests after this one in the process
        // get an application that still runs its waits.
        window.close();
        ui_testing::ClearQuit();
    }
    modTeamSummary::SetHandlers({});
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    modGlobals::ResetGameData(0);
}

} // namespace
