/*
 * Checks the mail that warns a team of young players who may leave, and the score and level
 * functions behind it. The fixture sets week 5 of Training Camp and makes each player a junior, so
 * just the players a test passes through Young can appear in a report. ReportTransferRisks is then
 * called for a team, and its result is read back from the mail by subject. The last test calls
 * RiskScore, RiskLevel and RiskWord directly, without any mail.
 */
#include "TransferFixture.h"

#include "core/clsName.h"
#include "core/clsNameList.h"

using namespace transfer_test;

namespace {

constexpr const char* kNoRisk = "We feel that you have no significant transfer risks for this season. Feel free to "
                                "set the depth chart and redshirts as you see fit.";

class TransferRisk : public TransferFixture {
protected:
    void SetUp() override {
        TransferFixture::SetUp();
        modGlobals::g_oConfig->SetStage("Training Camp");
        modGlobals::g_oConfig->iWeek = 5;
        // Only the players a test makes young are reported.
        for (const auto& p : *modGlobals::g_oPlayers) p->iYear = 3;
        // This is well above the limit of 45, so prestige does not suppress the report unless a
        // test lowers it.
        Team(1).dPrestige = 60;
    }
    static std::string Report(std::int16_t iTeam) { return Mail("Potential Transfer risks", iTeam); }
    static void Name(clsPlayer& p, const std::string& sFirst, const std::string& sLast) {
        // The counter outlives the call and is shared by first and last names, so no two names
        // added here get the same id. The first one is 9000001.
        static std::int32_t lNext = 9000000;
        auto pFirst = std::make_shared<clsName>();
        pFirst->Id = ++lNext;
        pFirst->SetName(sFirst);
        modGlobals::g_oFirstNames->Add(pFirst);
        auto pLast = std::make_shared<clsName>();
        pLast->Id = ++lNext;
        pLast->SetName(sLast);
        modGlobals::g_oLastNames->Add(pLast);
        p.lFirstName = pFirst->Id;
        p.lLastName = pLast->Id;
    }
    // Changes a player already on team 1 and returns a reference to him, so a test can still
    // adjust him, for example to make him a sophomore.
    static clsPlayer& Young(std::int16_t iPos, double dCurr, double dFuture, std::int16_t iEgo, std::int16_t iTime) {
        clsPlayer& p = At(1, iPos);
        p.iYear = 1;
        p.CurrOverall = dCurr;
        p.FutureOverall = dFuture;
        p.Ego = iEgo;
        p.PlayingTime = iTime;
        return p;
    }
};

} // namespace

TEST_F(TransferRisk, OnlyHumanTeamsAboveFortyFiveWithYoungPlayersGetAList) {
    Young(1, 60, 70, 50, 50);
    ModPlayerTransfer::ReportTransferRisks(2); // a computer team
    EXPECT_EQ(Mails("Potential Transfer risks", 2), 0);

    // The limit itself is outside: 45 gives the no-risk text although a freshman is on the team.
    Team(1).dPrestige = 45;
    ModPlayerTransfer::ReportTransferRisks(1);
    EXPECT_EQ(Report(1), kNoRisk) << "prestige 45";

    Team(1).dPrestige = 46;
    // He is the same freshman as above. With prestige now at 46, his listing is the one reason
    // left for an empty report.
    At(1, 1).iTransfer = 1; // a listed player is not reported
    ModPlayerTransfer::ReportTransferRisks(1);
    EXPECT_EQ(Report(1), kNoRisk) << "no freshman or sophomore off the market";
}

TEST_F(TransferRisk, TheListByPositionWithItsWordsAndWidths) {
    clsPlayer& rb = Young(2, 80, 90, 60, 80); // R 90/1.8 + 160 + 60 = 270, M 70: High
    clsPlayer& qb = Young(1, 40, 50, 20, 20); // low: Very Low
    qb.iYear = 2;
    Name(rb, "Alan", "Moore");                    // "RB Alan Moore" is 13 characters
    // The name keeps 25 letters: 11 for the first name, a space, and 13 of the 15 in the last
    // name, which ends at "son".
    Name(qb, "Bartholomew", "Fitzgeraldsonns"); // 30 with "QB "
    ModPlayerTransfer::ReportTransferRisks(1);
    // The whole body is compared, line ends included. The quarterback comes first although the
    // running back was set up before him, so the order follows position.
    EXPECT_EQ(Report(1),
              "Below you will see a list of underclassmen with the chance they will transfer next season if "
              "everything is equal.This is just a guideline and things could change throughout the season, but you "
              "should keep this advice in mind when setting playing time and redshirt status for the following "
              "players:\r\n\r\n"
              "QB Bartholomew Fitzgeraldson - Very Low\r\n"
              "RB Alan Moore                 - High\r\n");
    // Making the report must leave the league's stage as it was.
    EXPECT_EQ(modGlobals::g_oConfig->GetStage(), "Training Camp");
}

// The widths count letters: an accented name is padded to the same column
// and a long one keeps 25 whole letters.
TEST_F(TransferRisk, AccentedNamesKeepTheColumnAndAreCutAtWholeLetters) {
    clsPlayer& rb = Young(2, 80, 90, 60, 80);
    clsPlayer& qb = Young(1, 40, 50, 20, 20);
    qb.iYear = 2;
    Name(rb, "\u00c9mile", "\u00c7elebi"); // "RB \u00c9mile \u00c7elebi": 15 letters, 17 bytes
    Name(qb, "Bartholom\u00e9w\u00e9\u00e9\u00e9\u00e9", "Fitzg\u00e9raldsonns");
    ModPlayerTransfer::ReportTransferRisks(1);
    const std::string sReport = Report(1);
    EXPECT_NE(sReport.find("QB Bartholom\u00e9w\u00e9\u00e9\u00e9\u00e9 Fitzg\u00e9ral - Very Low\r\n"),
              std::string::npos)
        << sReport;
    EXPECT_NE(sReport.find("RB \u00c9mile \u00c7elebi               - High\r\n"), std::string::npos) << sReport;
}

TEST_F(TransferRisk, TheScoreFactorAndTheLevelTableEdges) {
    clsPlayer p;
    p.Ego = 0;
    p.CurrOverall = 44;
    p.FutureOverall = 70;
    // The current rating counts double, 2 * 44 = 88, and an Ego of 0 adds nothing, which leaves
    // about 126.9. With a potential of 58 below, the sum of about 120.2 is multiplied by 0.85.
    EXPECT_DOUBLE_EQ(ModPlayerTransfer::RiskScore(p), 70 / 1.8 + 88) << "44 and 70: no factor";
    p.FutureOverall = 58;
    EXPECT_DOUBLE_EQ(ModPlayerTransfer::RiskScore(p), (58 / 1.8 + 88) * 0.85);

    struct Case {
        double dScore, dMood;
        std::int16_t iLevel;
    };
    // The pairs sit on the edges of the table. At mood 76, 215.5 gives level 1 but 215 gives 2,
    // and at score 215 a mood of 75 instead of 76 gives 3.
    for (const Case c : {Case{215.5, 76, 1}, Case{215, 76, 2}, Case{215, 75, 3}, Case{215, 60, 4}, Case{205, 75, 4},
                         Case{197, 60, 6}, Case{175, 90, 6}, Case{198, 61, 4}})
        EXPECT_EQ(ModPlayerTransfer::RiskLevel(c.dScore, c.dMood), c.iLevel) << c.dScore << " " << c.dMood;
    EXPECT_EQ(ModPlayerTransfer::RiskWord(4), "Below Averag");
}
