/*
 * Checks that mails land in the Emails table of modDatabase::g_dbStats with the values they were
 * sent with, and that the instruction texts read as written. Most tests file a mail and read its
 * row back with SQL, so they judge the stored columns and not what the sender holds in memory.
 * Stage names become two-letter codes on the way in: a mail sent with "Season" is read back as
 * "SN". The last test files nothing and compares the message texts with a table on disk.
 */
#include "EmailFixture.h"

#include "common/modEmails.h"
#include "support/ReferenceTables.h"

#include <string>

using namespace email_test;

namespace {

class EmailStore : public EmailFixture {};

TEST_F(EmailStore, StoresEveryValueAsGivenUnreadWithTheStagePassed) {
    // The calendar is in the offseason; the sender says "Season".
    modGlobals::g_oConfig->SetStage("Offseason");
    const auto lFirst = Send(Mail{.sSubject = "Hi", .iTeam = 0, .iCategory = 9, .iImportance = 1, .iAction = 42,
                                  .lPlayer = 70001, .iWeek = 12, .sStage = "Season", .sFrom = "League office"});
    // The same mail again, field for field: it must get a row of its own and a higher Id. The
    // instruction test below relies on rising Ids when it takes the highest one as the newest
    // mail.
    const auto lSecond = Send(Mail{.sSubject = "Hi", .iTeam = 0, .iCategory = 9, .iImportance = 1, .iAction = 42,
                                   .lPlayer = 70001, .iWeek = 12, .sStage = "Season", .sFrom = "League office"});
    EXPECT_EQ(Rows(), 2) << "no duplicate check";
    EXPECT_GT(lSecond, lFirst);
    const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM Emails WHERE Id = ?", {lFirst});
    // This has to be an ASSERT, because the checks that follow dereference the row and must not
    // run without one.
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["From"].AsText(), "League office");
    EXPECT_EQ((*row)["Subject"].AsText(), "Hi");
    EXPECT_EQ((*row)["Stage"].AsText(), "SN");
    EXPECT_EQ((*row)["Week"].AsLong(), 12);
    EXPECT_EQ((*row)["Category"].AsLong(), 9) << "stored unchanged";
    EXPECT_EQ((*row)["TeamId"].AsLong(), 0);
    EXPECT_EQ((*row)["Read"].AsLong(), 0);
    EXPECT_EQ((*row)["Importance"].AsLong(), 1);
    EXPECT_EQ((*row)["Player"].AsLong(), 70001);
    EXPECT_EQ((*row)["ActionButton"].AsLong(), 42);

    // Texts that look like SQL or markup are stored as they stand.
    const auto lOdd = Send(Mail{.sSubject = "O'Neil <b>\"; DROP TABLE Emails; --", .sStage = "Preseason"});
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT Subject FROM Emails WHERE Id = ?", {lOdd}).AsText(),
              "O'Neil <b>\"; DROP TABLE Emails; --");
    // "Preseason" is not a known stage name, so its code is empty, yet the mail is still filed.
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT Stage FROM Emails WHERE Id = ?", {lOdd}).AsText(), "");
}

TEST_F(EmailStore, StageCodesBothWaysAndCategoryCaptions) {
    const std::pair<const char*, const char*> stages[] = {
        {"Training Camp", "TC"}, {"Season", "SN"}, {"Offseason", "OS"}};
    for (const auto& [sName, sCode] : stages) {
        EXPECT_EQ(modEmails::StageCodeFromName(sName), sCode);
        EXPECT_EQ(modEmails::StageNameFromCode(sCode), sName);
    }
    // Matching is exact in case and length: "season" differs by one capital and "TC " by a
    // trailing space. Both directions answer an unknown text with an empty one and do not fall
    // back on some default stage.
    for (const char* s : {"", "season", "Postseason", "TC "}) {
        EXPECT_EQ(modEmails::StageCodeFromName(s), "") << s;
        EXPECT_EQ(modEmails::StageNameFromCode(s), "") << s;
    }
    // Captions exist for 1 to 5; the values just outside that range, 0 and 6, and a negative one
    // give an empty text.
    const std::pair<std::int16_t, const char*> categories[] = {
        {0, ""}, {1, "Players / staff"}, {2, "Recruiting"}, {3, "Athletic Directors / league"},
        {4, "Media / Sideline"}, {5, "Advance scouting"}, {6, ""}, {-1, ""}};
    for (const auto& [i, s] : categories)
        EXPECT_EQ(modEmails::GetCategoryName(i), s) << i;
}

TEST_F(EmailStore, TheFiveInstructionMailsAndTheirWeeks) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iTeamSelected = 7;
    // The calendar stands at week 18 of the offseason, so the first four cases show that week and
    // stage come with the key: "Budget" must be filed under TC week 1 all the same.
    cfg.iWeek = 18;
    cfg.SetStage("Offseason");
    struct Case {
        const char* sKey;
        const char* sSubject;
        std::int16_t iWeek;
        const char* sStage;
        const char* sOpening;
    };
    const Case cases[] = {
        {"Budget", "Setting budget and scouting service", 1, "TC", "Welcome to the Training Camp stage of Sideline."},
        {"Formations", "Set offensive and defensive philosophies", 2, "TC", "It is important for a coach"},
        {"ScheduleBidding", "Nonconference schedule bidding", 3, "TC", "Setting a good nonconference schedule"},
        {"Redshirts", "Choosing players to redshirt", 6, "TC", "Using redshirts to develop players"},
        {"Training", "Setting offseason training", 18, "OS", "Setting the offseason training schedule"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sKey);
        modEmails::SendInstructionEmail(c.sKey);
        // The highest Id comes first, so the row taken is the mail just filed and not one from an
        // earlier case.
        const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM Emails ORDER BY Id DESC");
        ASSERT_TRUE(row);
        EXPECT_EQ((*row)["Subject"].AsText(), c.sSubject);
        EXPECT_EQ((*row)["From"].AsText(), "Sideline team");
        EXPECT_EQ((*row)["Week"].AsLong(), c.iWeek);
        EXPECT_EQ((*row)["Stage"].AsText(), c.sStage);
        EXPECT_EQ((*row)["Category"].AsLong(), 4);
        EXPECT_EQ((*row)["TeamId"].AsLong(), 7);
        EXPECT_EQ((*row)["ActionButton"].AsLong(), 1);
        EXPECT_EQ((*row)["Read"].AsLong(), 0);
        EXPECT_EQ((*row)["Importance"].AsLong(), 0);
        EXPECT_EQ((*row)["Player"].AsLong(), 0) << "the column's default";
        const std::string sMessage = (*row)["Message"].AsText();
        // A search backwards from position 0 can match at the very start or not at all, so this
        // tests that the message begins with the opening.
        EXPECT_EQ(sMessage.rfind(c.sOpening, 0), 0u);
        EXPECT_NE(sMessage.find("'Take Action' button"), std::string::npos);
        // Line breaks separate paragraphs and must not trail after the last one.
        EXPECT_NE(sMessage.back(), '\n');
    }
    EXPECT_EQ(Rows(), 5);
    modEmails::SendInstructionEmail("Budget");
    EXPECT_EQ(Rows(), 6) << "a second call files a second mail";
    // Keys are compared in exact case, so "budget" is as unknown as "Playbooks".
    modEmails::SendInstructionEmail("budget");
    modEmails::SendInstructionEmail("Playbooks");
    EXPECT_EQ(Rows(), 6) << "unknown keys file nothing";
}

TEST_F(EmailStore, InstructionParagraphsStandApart) {
    const std::string sBudget = modEmails::InstructionMessage("Budget");
    EXPECT_NE(sBudget.find("and scouting service.\r\n\r\nFirst, set your team's budget"), std::string::npos)
        << "paragraphs stand apart by an empty line";
    EXPECT_EQ(modEmails::InstructionMessage("Nothing"), "");
}

} // namespace

namespace {

// This uses plain TEST, since the texts need no database. The suite name must differ from
// EmailStore because GoogleTest does not allow TEST and TEST_F to share one suite.
TEST(EmailStoreTexts, InstructionMessagesHeldAgainstTheWrittenCopy) {
    const testing_support::ReferenceTables ref("tests/common/data/instruction_emails.txt");
    // The mails read letter for letter as written, slips and all.
    for (const char* sKey : {"Budget", "Formations", "ScheduleBidding", "Redshirts", "Training"}) {
        std::string sWant;
        for (const auto& row : ref.Table(sKey)) {
            const std::string& s = row.Text(0);
            // The size check comes first for a reason: a lone quote is both front and back of its
            // text, and size() - 2 would then wrap round to a huge length.
            ASSERT_TRUE(s.size() >= 2 && s.front() == '"' && s.back() == '"') << row.Where(0);
            if (!sWant.empty())
                sWant += "\r\n\r\n";
            // Drops the quotes around the paragraph: a text of 10 characters keeps the 8 from
            // index 1 on.
            sWant += s.substr(1, s.size() - 2);
        }
        EXPECT_EQ(modEmails::InstructionMessage(sKey), sWant) << sKey;
    }
}

} // namespace
