/*
 * Drives clsInboxModel the way a screen would, with clicks, hovering, scrolling, a popup and
 * deletes, and checks the state it exposes. Mails go into the Emails table first and Open() then
 * loads them, so changes made directly in the table call for another Open(). Deleting also feeds
 * the deleted-mail list of modMultiplayer, and changes are announced through the modTeamSummary
 * handler, which the fixture replaces with a counter. Page rows count from 1, and row 0 is the
 * header.
 */
#include "EmailFixture.h"

#include "common/clsInboxModel.h"
#include "common/modTeamSummary.h"
#include "persistence/modMultiplayer.h"

using namespace email_test;

namespace {

class Inbox : public EmailFixture {
protected:
    void SetUp() override {
        EmailFixture::SetUp();
        // The deleted-mail list is global and would carry entries over from an earlier test; the
        // tests expect their first delete in slot 1.
        modMultiplayer::ClearDeletedEmails();
        modTeamSummary::SetHandlers({.fnLoadNewEmails = [this] { ++iRecounts; }});
    }
    void TearDown() override {
        // The handler captures this fixture by pointer, so it has to be removed before the fixture
        // is destroyed.
        modTeamSummary::SetHandlers({});
        EmailFixture::TearDown();
    }
    // The subject on each page row, "" for a blank row.
    std::vector<std::string> Subjects() const {
        std::vector<std::string> v;
        for (std::int16_t r = 1; r <= clsInboxModel::kRows; ++r)
            v.push_back(inbox.Row(r).sSubject);
        return v;
    }
    // The subject of the newest-first list position p when n mails were sent.
    static std::string At(int n, int p) { return "Mail " + std::to_string(n + 1 - p); }

    clsInboxModel inbox;
    int iRecounts = 0;
};

TEST_F(Inbox, AnEmptyInbox) {
    inbox.Open();
    for (std::int16_t i = 1; i <= 7; ++i)
        EXPECT_EQ(inbox.Count(i), 0);
    for (const auto& s : Subjects())
        EXPECT_EQ(s, "");
    EXPECT_FALSE(inbox.BarEnabled());
    // The bar keeps a maximum of 2 even when it is disabled, so BarEnabled() tells whether there
    // is anything to scroll.
    EXPECT_EQ(inbox.BarMax(), 2);
    EXPECT_EQ(inbox.BarValue(), 1);
    EXPECT_EQ(inbox.lSelectedEmail, 0);
    EXPECT_FALSE(inbox.ActionLit());
    // The opening click on row 1 finds no mail and puts the pointer back on
    // the selected row, which is row 1; the bare screen hides it again.
    EXPECT_EQ(inbox.PointerRow(), 1);
    inbox.HoverRow(inbox.iPointer);
    EXPECT_EQ(inbox.PointerRow(), 0);
    inbox.PreviewRow(0);
    EXPECT_EQ(inbox.PointerRow(), 1) << "a click on the header brings it back";
    EXPECT_FALSE(inbox.SubjectMarkerShown());

    // Delete asks nothing of the selection: the empty one goes onto the
    // deleted-mail list as it stands, and the summary panel recounts.
    inbox.DeleteSelected();
    EXPECT_EQ(modMultiplayer::g_lDeletedEmailCount, 1);
    EXPECT_EQ(modMultiplayer::g_alDeletedEmailIds[1], 0);
    EXPECT_EQ(iRecounts, 1);
    EXPECT_EQ(inbox.lEmailCount, 0);
    EXPECT_EQ(inbox.PointerRow(), 1);
}

TEST_F(Inbox, PagesOfTwentyTwo) {
    struct Case {
        int n;
        bool bEnabled;
        int iMax;
    };
    // The bar's value is the list position shown in row 1, so its maximum is n - 22 + 1: 23 mails
    // give 2 and 30 give 9. With 22 mails everything fits and the bar is off.
    for (const Case c : {Case{22, false, 2}, Case{23, true, 2}, Case{30, true, 9}}) {
        SCOPED_TRACE(c.n);
        modDatabase::g_dbStats.Execute("DELETE FROM Emails");
        SendMany(c.n);
        // The same model is used for all cases and was left on its last page, so Open() must also
        // return to the top.
        inbox.Open();
        EXPECT_EQ(inbox.lEmailCount, c.n);
        EXPECT_EQ(inbox.BarEnabled(), c.bEnabled);
        EXPECT_EQ(inbox.BarMax(), c.iMax);
        EXPECT_EQ(inbox.Row(1).sSubject, At(c.n, 1)) << "newest first";
        EXPECT_EQ(inbox.PreviewSubject(), At(c.n, 1)) << "the newest is previewed";
        // The wheel toward the user and then the keys, each as far as they go.
        for (int i = 0; i < 12; ++i)
            inbox.ScrollBy(-1);
        // With the bar disabled the maximum still reads 2, but the page cannot leave position 1.
        const int iLast = c.bEnabled ? c.iMax : 1;
        EXPECT_EQ(inbox.BarValue(), iLast);
        EXPECT_EQ(inbox.Row(1).sSubject, At(c.n, iLast));
        EXPECT_EQ(inbox.Row(22).sSubject, At(c.n, iLast + 21));
        inbox.ScrollBy(1);
        EXPECT_EQ(inbox.BarValue(), std::max(1, iLast - 1));
        inbox.ScrollTo(500);
        EXPECT_EQ(inbox.BarValue(), iLast) << "a value past the end stops at the last full page";
    }
}

TEST_F(Inbox, DeletingOnTheLastPageAndTheOnlyEmail) {
    SendMany(30);
    inbox.Open();
    inbox.ScrollTo(9);
    inbox.PreviewRow(22); // "Mail 1", the oldest
    // Kept before the delete, because the selection moves on to another mail afterwards.
    const auto lDeleted = inbox.lSelectedEmail;
    inbox.DeleteSelected();
    EXPECT_EQ(inbox.lEmailCount, 29);
    EXPECT_EQ(inbox.BarMax(), 8);
    EXPECT_EQ(inbox.BarValue(), 8);
    // At() still takes 30 here: the mail removed was the last in the list, so the positions before
    // it have not shifted. Position 8 is "Mail 23".
    EXPECT_EQ(inbox.Row(1).sSubject, At(30, 8));
    EXPECT_EQ(inbox.Row(22).sSubject, "Mail 2");
    EXPECT_EQ(inbox.PreviewSubject(), "Mail 2") << "the mail now on the selected row is previewed";
    EXPECT_EQ(modMultiplayer::g_lDeletedEmailCount, 1);
    EXPECT_EQ(modMultiplayer::g_alDeletedEmailIds[1], lDeleted);
    EXPECT_EQ(iRecounts, 1);
    EXPECT_EQ(inbox.Count(2), 29) << "the total follows the delete";

    modDatabase::g_dbStats.Execute("DELETE FROM Emails");
    const auto lOnly = Send(Mail{.sSubject = "Only"});
    inbox.Open();
    inbox.DeleteSelected();
    EXPECT_EQ(inbox.lEmailCount, 0);
    EXPECT_EQ(inbox.PreviewSubject(), "");
    EXPECT_EQ(inbox.PreviewMessage(), "");
    EXPECT_EQ(inbox.lSelectedEmail, lOnly) << "the selection still names the deleted mail";
    EXPECT_EQ(Rows(), 0);
}

// The summary block follows the read mark as the popup opens; the summary
// panel's corner is recounted only once the popup closes.
TEST_F(Inbox, ThePopupMarksReadAndTheCornerWaitsForItToClose) {
    const auto lUrgent = Send(Mail{.sSubject = "Urgent", .iImportance = 1});
    // Sets the read mark in the table before the inbox opens, to show that the urgent marker does
    // not depend on it.
    modDatabase::g_dbStats.Execute("UPDATE Emails SET \"Read\" = 1 WHERE Id = ?", {lUrgent});
    Send(Mail{.sSubject = "Elsewhere", .iTeam = 2});
    // Team 0 addresses every team, so this mail is listed beside the team's own, unlike the one
    // for team 2.
    const auto lAll = Send(Mail{.sSubject = "To all", .iTeam = 0, .iCategory = 3, .iWeek = 1,
                                .sStage = "Training Camp"});
    inbox.Open();
    EXPECT_EQ(inbox.lEmailCount, 2) << "another team's mail is not listed";
    EXPECT_EQ(inbox.Row(1).sMarker, "unread");
    EXPECT_EQ(inbox.Row(1).sWeek, "TC 01");
    EXPECT_EQ(inbox.Row(1).sCategory, "Athletic Directors / league");
    EXPECT_EQ(inbox.Row(2).sMarker, "urgent") << "urgent though read";
    EXPECT_EQ(inbox.Row(2).sWeek, "SN 03");
    // Index 0 is a filler so that the indexes match Count(1) to Count(7). The first is the unread
    // total and the second the number of mails listed.
    const std::int32_t aiCounts[] = {0, 1, 2, 1, 0, 1, 0, 0};
    for (std::int16_t i = 1; i <= 7; ++i)
        EXPECT_EQ(inbox.Count(i), aiCounts[i]) << i;

    inbox.DoubleClickRow(1);
    EXPECT_EQ(inbox.iPopup, 1);
    // The popup keeps the marker from before the mail was marked read, while the row behind it
    // already shows the new state.
    EXPECT_EQ(inbox.PopupShown().sMarker, "unread") << "opened for the first time";
    EXPECT_EQ(inbox.PopupShown().sWeek, "Training Camp week 1");
    EXPECT_EQ(inbox.Row(1).sMarker, "") << "the row's marker goes at once";
    EXPECT_EQ(Column(lAll, "Read"), 1);
    EXPECT_EQ(inbox.Count(1), 0) << "the summary block counts the read mark at once";
    EXPECT_EQ(inbox.Count(2), 2);
    EXPECT_EQ(iRecounts, 0) << "the summary panel waits for the popup to close";
    // While the popup is open the list stands still.
    inbox.PreviewRow(2);
    EXPECT_EQ(inbox.lSelectedEmail, lAll);
    inbox.ClosePopup();
    EXPECT_EQ(iRecounts, 1) << "the summary panel recounts when the popup closes";

    inbox.DoubleClickRow(2);
    EXPECT_EQ(inbox.PopupShown().sMarker, "urgent");
    inbox.ClosePopup();
    inbox.DoubleClickRow(0);
    // Two mails are listed, so row 3 is blank.
    inbox.DoubleClickRow(3);
    EXPECT_EQ(inbox.iPopup, 0) << "the header and a blank row open nothing";
    // Loading again from the table shows that the read mark was stored and not just counted down
    // in memory.
    inbox.Open();
    EXPECT_EQ(inbox.Count(1), 0);
}

TEST_F(Inbox, TheWheelIsStillWhileThePopupIsOpen) {
    SendMany(30);
    inbox.Open();
    // The popup blocks scrolling by steps as well as jumps to a position, so the page stays at the
    // top.
    inbox.DoubleClickRow(3);
    inbox.ScrollBy(-1);
    inbox.ScrollTo(5);
    EXPECT_EQ(inbox.BarValue(), 1);
    EXPECT_EQ(inbox.Row(1).sSubject, At(30, 1));
}

TEST_F(Inbox, PreviewPointerAndSelectionSurviveScrolling) {
    SendMany(30);
    // Sent last, this mail is on row 1 and previewed by Open(). It carries an action and a player,
    // which the plain mails do not.
    Send(Mail{.sSubject = "Watch him", .iAction = 10, .lPlayer = 77});
    inbox.Open();
    EXPECT_TRUE(inbox.ActionLit());
    EXPECT_EQ(inbox.lPlayer, 77);
    EXPECT_TRUE(inbox.SubjectMarkerShown());
    inbox.PreviewRow(4);
    EXPECT_FALSE(inbox.ActionLit());
    EXPECT_EQ(inbox.PointerRow(), 4);
    // Hovering moves the pointer but not the selection, which is why the click on the header can
    // bring it back to row 4.
    inbox.HoverRow(7);
    EXPECT_EQ(inbox.PointerRow(), 7);
    inbox.PreviewRow(0); // the header puts the pointer back
    EXPECT_EQ(inbox.PointerRow(), 4);
    const auto lChosen = inbox.lSelectedEmail;
    // Row 4 now shows list position 12, so the selection must be held by mail Id and not by row.
    inbox.ScrollTo(9);
    EXPECT_EQ(inbox.lSelectedEmail, lChosen);
    EXPECT_EQ(Column(lChosen, "Read"), 0) << "a preview does not read the mail";
}

TEST_F(Inbox, FixedPitchForTheThreeReportsInExactCase) {
    // The phrase may stand anywhere in the subject, as "Week 4 Recruit Recommendations" shows, but
    // capitals and hyphen must match exactly.
    const std::pair<const char*, bool> cases[] = {
        {"Offensive Post-Game Report (Week 3)", true},
        {"Week 4 Recruit Recommendations", true},
        {"Potential Transfer risks", true},
        {"offensive post-game report", false},
        {"POTENTIAL TRANSFER", false},
        {"Recruit recommendations", false},
        {"Post Game Report", false},
    };
    for (const auto& [s, b] : cases)
        EXPECT_EQ(clsInboxModel::IsFixedPitch(s), b) << s;
    // The week is padded to two digits, so 3 becomes "03" while 18 stays as it is.
    EXPECT_EQ(clsInboxModel::WeekText("SN", 3), "SN 03");
    EXPECT_EQ(clsInboxModel::WeekText("TC", 1), "TC 01");
    EXPECT_EQ(clsInboxModel::WeekText("OS", 18), "OS 18");
}

} // namespace
