/*
 * Runs the league validator on fresh copies of the built templates, first untouched and then
 * changed by SQL, and checks what it reports. An untouched copy must give no problem; a changed
 * one must give the expected fault or message, whatever else is found with it. Two helpers serve
 * the tests: one looks for a kind of fault in the list, the other turns the list into text for a
 * failure. Each test makes its own copy, so its edits stay out of the others. CheckLeague takes
 * the statistics database first and the setup database second.
 */
#include "league/modLeagueValidator.h"

#include "TemplateCopy.h"
#include "persistence/modDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using modLeagueValidator::CheckLeague;
using modLeagueValidator::LeagueFault;
using modLeagueValidator::LeagueProblem;

namespace {

// Puts each message on an indented line of its own, in the order of the list; an empty list gives
// an empty string.
std::string Describe(const std::vector<LeagueProblem>& problems) {
    std::string s;
    for (const auto& p : problems)
        s += "  " + p.sMessage + "\n";
    return s;
}

// A fault with an empty message does not count, so a validator that finds the fault but gives no
// reason for it still fails the test.
bool Has(const std::vector<LeagueProblem>& problems, LeagueFault eFault) {
    for (const auto& p : problems)
        if (p.eFault == eFault && !p.sMessage.empty())
            return true;
    return false;
}

} // namespace

// The variants further down rest on this test: they look only for a kind of fault, so one already
// present in the template would let its variant pass without the edit having any effect.
TEST(LeagueValidator, ShippedTemplatePasses) {
    testing_support::TemplateCopy league;
    const auto problems = CheckLeague(league.Stats(), league.Setup());
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST(LeagueValidator, OpenLeagueAnswersWithTheFirstProblem) {
    testing_support::TemplateCopy league;
    // The copy has opened both files by now, yet the answer is that they are not open: the check
    // goes by the databases opened through modDatabase, not by the copy's own connections.
    EXPECT_EQ(modLeagueValidator::CheckOpenLeague(), "The league's databases are not open.");
    modDatabase::OpenSetupDatabase();
    modDatabase::OpenStatsDatabase();
    // An empty answer means that no problem was found.
    EXPECT_EQ(modLeagueValidator::CheckOpenLeague(), "");
    // Changes team 1 alone, so team 3 goes on naming another rival. The edit runs on the copy's
    // connection while the check reads through modDatabase, so the two meet in the database file.
    league.Stats().Execute("UPDATE Teams SET Rival = 3 WHERE Id = 1");
    EXPECT_EQ(modLeagueValidator::CheckOpenLeague(),
              "Tarpon Bay (team 1) names Sabal Coast (team 3) as its rival, but that team does not name it back for "
              "the same week.");
    // These were opened outside the copy, whose destructor therefore does not close them. Left
    // open, they could carry over into a later test of the same process, such as one that expects
    // them closed.
    modDatabase::CloseStatsDatabase();
    modDatabase::CloseSetupDatabase();
}

// The tables are the user's edits: a text of them that a message quotes reads
// as a received name does, a direction override as "?" and a long name cut.
TEST(LeagueValidator, MessagesQuoteTheTablesTextsAsReceivedNames) {
    testing_support::TemplateCopy league;
    // U+202E, the right-to-left override; the SQL below writes the same character as char(8238).
    const std::string sOverride = "\u202e";
    // Each row must also break a rule, so that a message has reason to quote it. City 3 gets a
    // name of 80 letters: 40 zero bytes give 80 zeros in hex, and each zero is replaced by W.
    league.Setup().ExecuteScript(
        "UPDATE City SET CityName = 'Hart' || char(8238) || 'ford' WHERE Id = 1;"
        "UPDATE City SET State = 'Connec' || char(8238) || 'ticut' WHERE Id = 2;"
        "UPDATE City SET CityName = replace(hex(zeroblob(40)), '0', 'W') WHERE Id = 3;"
        "UPDATE HighSchool SET HighSchool = 'Fair' || char(8238) || 'bend High', State = 'C' || char(8238) || 'T' "
        "WHERE ID = 1;"
        "UPDATE JuniorCollege SET JuniorCollege = 'Alder' || char(8238) || 'moor', State = 'md' WHERE ID = 1;");
    // The empty nickname of team 1 brings up a message that quotes its school name. Bowls 30 and
    // 31 get the same name, so the message about two equal names has to quote it.
    league.Stats().ExecuteScript(
        "UPDATE Teams SET SchoolName = 'Tarpon' || char(8238) || ' Bay', Nickname = '' WHERE Id = 1;"
        "UPDATE Teams SET Abbr = 'LO' || char(8238) WHERE Id = 2;"
        "UPDATE Conference SET ConfName = 'Magnolia' || char(8238) || ' Conference', "
        "ConfAbbr = 'MA' || char(8238) || 'GN' WHERE Id = 1;"
        "UPDATE BowlGames SET Name = 'Red' || char(8238) || ' Bowl' WHERE Id IN (30, 31);");
    const auto problems = CheckLeague(league.Stats(), league.Setup());
    // Goes through the whole list, so the raw character is also caught in a message that has no
    // entry below.
    for (const auto& p : problems)
        EXPECT_EQ(p.sMessage.find(sOverride), std::string::npos) << p.sMessage;
    // Parts of messages, each found anywhere within one. The override turns into a single question
    // mark, in names as well as in states and abbreviations. Of the 80 letters of city 3, 60
    // remain and an ellipsis follows. New Haven and Liveoak State were not edited: there the fault
    // lies in another column of the row.
    const std::string kQuoted[] = {
        "City 1 (Hart?ford) needs a name",
        "City 2 (New Haven) lies in \"Connec?ticut\"",
        "City 3 (" + std::string(60, 'W') + "\u2026) needs a name",
        "The nickname of Tarpon? Bay (team 1) must be",
        "The abbreviation of Liveoak State (team 2) (\"LO?\")",
        "The abbreviation of Magnolia? Conference (conference 1) must be",
        "Two bowls are named Red? Bowl.",
        "High school 1 (Fair?bend High) lies in \"C?T\"",
        "Junior college 1 (Alder?moor) needs",
    };
    // Any message may hold the part, so the order of the list does not matter.
    for (const std::string& sQuoted : kQuoted)
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                [&](const LeagueProblem& p) { return p.sMessage.find(sQuoted) != std::string::npos; }))
            << sQuoted << " not among:\n" << Describe(problems);
}

// One way to spoil a sound league, with the fault it must raise. An empty script leaves that
// database as it is, but neither pointer may be null, since the test reads the first character of
// both.
struct BrokenLeague {
    // Serves as the variant's part of the test name too, so it has to be unique and made up of
    // letters, digits and underscores.
    const char* sName;
    const char* sStatsSql; // run on the statistics database
    const char* sSetupSql; // run on the setup database
    // Must be the kind that the edit itself causes. SchoolName 'tarpon bay' on team 2 expects
    // DuplicateSchool, although team 1 is written Tarpon Bay, so the comparison has to ignore
    // case.
    LeagueFault eFault;
};

// GoogleTest runs the test body once for each variant as a test of its own, so one failing variant
// does not stop the rest.
class LeagueValidatorRejects : public ::testing::TestWithParam<BrokenLeague> {};

// The edits keep other rules intact where they can. ConferenceOf15 moves team 110 and sets the
// teams columns to 15 and 6 along with it, so the size is at fault and not the stored count.
// RivalsAcrossDivisions pairs 3 with 8 and 5 with 71 in both directions, so no rivalry is left
// one-sided.
TEST_P(LeagueValidatorRejects, WithANamedReason) {
    const BrokenLeague& c = GetParam();
    testing_support::TemplateCopy league;
    // Looks at the first character, so an empty script is skipped and not handed to the database.
    if (*c.sStatsSql)
        league.Stats().ExecuteScript(c.sStatsSql);
    if (*c.sSetupSql)
        league.Setup().ExecuteScript(c.sSetupSql);
    const auto problems = CheckLeague(league.Stats(), league.Setup());
    // Asks only that the expected fault is in the list, because a single edit may bring others
    // with it; on failure the whole list is printed to show what was found instead.
    EXPECT_TRUE(Has(problems, c.eFault)) << c.sName << " found:\n" << Describe(problems);
}

// Each variant breaks one rule of a sound league; a change that needs a second
// one to stay otherwise sound (a rival moved with its pair) makes both.
INSTANTIATE_TEST_SUITE_P(
    Variants, LeagueValidatorRejects,
    ::testing::Values(
        BrokenLeague{"GapInTeamIds", "DELETE FROM Teams WHERE Id = 60;", "", LeagueFault::TeamIdGap},
        BrokenLeague{"ConferenceOf15",
                     "UPDATE Teams SET Conference = 1, Division = 2 WHERE Id = 110;"
                     "UPDATE Conference SET teams = 15 WHERE Id = 1; UPDATE Conference SET teams = 6 WHERE Id = 11;",
                     "", LeagueFault::ConferenceSize},
        BrokenLeague{"StateWithoutHighSchool", "", "DELETE FROM HighSchool WHERE State = 'WY';",
                     LeagueFault::StateWithoutHighSchool},
        BrokenLeague{"OneSidedRivalry", "UPDATE Teams SET Rival = 3 WHERE Id = 1;", "", LeagueFault::OneSidedRival},
        BrokenLeague{"TooFewPlayoffSites", "UPDATE BowlGames SET PlayoffSite = 0 WHERE Id BETWEEN 5 AND 8;", "",
                     LeagueFault::PlayoffSites},
        BrokenLeague{"TeamWithoutRival", "UPDATE Teams SET Rival = NULL WHERE Id = 40;", "", LeagueFault::Rival},
        BrokenLeague{"RivalsInElevenTeamConference",
                     "UPDATE Teams SET Rival = 75 WHERE Id = 74; UPDATE Teams SET Rival = 74 WHERE Id = 75;"
                     "UPDATE Teams SET Rival = 49 WHERE Id = 61; UPDATE Teams SET Rival = 61 WHERE Id = 49;",
                     "", LeagueFault::RivalNeverMeets},
        BrokenLeague{"RivalsAcrossDivisions",
                     "UPDATE Teams SET Rival = 8 WHERE Id = 3; UPDATE Teams SET Rival = 3 WHERE Id = 8;"
                     "UPDATE Teams SET Rival = 5 WHERE Id = 71; UPDATE Teams SET Rival = 71 WHERE Id = 5;",
                     "", LeagueFault::RivalNeverMeets},
        BrokenLeague{"DuplicateAbbreviation", "UPDATE Teams SET Abbr = 'TBU' WHERE Id = 2;", "",
                     LeagueFault::DuplicateAbbr},
        BrokenLeague{"DuplicateSchoolName", "UPDATE Teams SET SchoolName = 'tarpon bay' WHERE Id = 2;", "",
                     LeagueFault::DuplicateSchool},
        BrokenLeague{"AbbreviationWithBlank", "UPDATE Teams SET Abbr = 'T B' WHERE Id = 2;", "", LeagueFault::TeamText},
        BrokenLeague{"BlackSecondaryColour", "UPDATE Teams SET SecR = 0, SecG = 0, SecB = 0 WHERE Id = 9;", "",
                     LeagueFault::TeamColor},
        BrokenLeague{"PrestigeZero", "UPDATE Teams SET Prestige = 0 WHERE Id = 9;", "", LeagueFault::TeamPrestige},
        BrokenLeague{"CityMissing", "UPDATE Teams SET CityId = 5000 WHERE Id = 9;", "", LeagueFault::TeamCity},
        BrokenLeague{"TeamsColumnWrong", "UPDATE Conference SET teams = 9 WHERE Id = 9;", "",
                     LeagueFault::ConferenceTeamCount},
        BrokenLeague{"NoDivisions", "UPDATE Conference SET Divs = 0 WHERE Id = 5;", "", LeagueFault::DivisionCount},
        BrokenLeague{"ThirteenWithoutSeven", "UPDATE Teams SET Division = 3 WHERE Id = 22;", "",
                     LeagueFault::DivisionSplit},
        BrokenLeague{"FourteenSplitByOtherIds",
                     "UPDATE Teams SET Division = 2 WHERE Id = 1; UPDATE Teams SET Division = 1 WHERE Id = 14;", "",
                     LeagueFault::DivisionSplit},
        BrokenLeague{"DivisionWithoutName", "DELETE FROM Division WHERE Id = 6;", "", LeagueFault::DivisionName},
        BrokenLeague{"ConferencePrestigeZero", "UPDATE Conference SET Prestige = 0 WHERE Id = 8;", "",
                     LeagueFault::ConferencePrestige},
        BrokenLeague{"IndependentsWithTitleGame", "UPDATE Conference SET ChampGame = 1 WHERE Id = 12;", "",
                     LeagueFault::ChampGame},
        BrokenLeague{"TwoIndependentGroups", "UPDATE Conference SET IndepRule = 94 WHERE Id = 9;", "",
                     LeagueFault::Independents},
        BrokenLeague{"SevenSeriesBidConferences", "UPDATE Conference SET DMCSBid = 1 WHERE Id IN (6, 7);", "",
                     LeagueFault::BidCount},
        BrokenLeague{"TwoTitleBowls", "UPDATE BowlGames SET DMCS = 4 WHERE Id = 2;", "", LeagueFault::SeriesBowls},
        BrokenLeague{"SeriesBowlNotPlayoffSite", "UPDATE BowlGames SET PlayoffSite = 0 WHERE Id = 3;", "",
                     LeagueFault::SeriesBowls},
        BrokenLeague{"OrdinaryBowlInWeek21", "UPDATE BowlGames SET Week = 21 WHERE Id = 30;", "",
                     LeagueFault::BowlWeek},
        BrokenLeague{"PlayoffSiteBowlInWeek17", "UPDATE BowlGames SET Week = 17 WHERE Id = 6;", "",
                     LeagueFault::BowlWeek},
        BrokenLeague{"RepeatedTieInOrder", "UPDATE BowlGames SET Conf1 = 3, Conf1Rank = 2 WHERE Id = 30;", "",
                     LeagueFault::BowlTieIn},
        BrokenLeague{"OneConferenceInBothSlots", "UPDATE BowlGames SET Conf2 = 3, Conf2Rank = 9 WHERE Id = 9;", "",
                     LeagueFault::BowlTieIn},
        BrokenLeague{"UnknownPresetTeam", "UPDATE BowlGames SET Team2 = 150 WHERE Id = 31;", "", LeagueFault::BowlTeam},
        BrokenLeague{"BowlNameWithApostrophe", "UPDATE BowlGames SET Name = 'Harbor''s Bowl' WHERE Id = 31;", "",
                     LeagueFault::BowlName},
        BrokenLeague{"BowlCityMissing", "UPDATE BowlGames SET City = 9999 WHERE Id = 31;", "", LeagueFault::BowlCity},
        BrokenLeague{"NoLeagueRow", "DELETE FROM League;", "", LeagueFault::LeagueRow},
        BrokenLeague{"AwardWithoutName", "DELETE FROM AwardTitle WHERE Id = 14;", "", LeagueFault::AwardTitle},
        BrokenLeague{"HighSchoolInWrongRegion", "", "UPDATE HighSchool SET Region = 1 WHERE ID = (SELECT MIN(ID) FROM HighSchool WHERE State = 'TX');",
                     LeagueFault::HighSchool},
        BrokenLeague{"HighSchoolLowerCaseState", "", "UPDATE HighSchool SET State = 'tx' WHERE ID = (SELECT MIN(ID) FROM HighSchool WHERE State = 'TX');",
                     LeagueFault::HighSchool},
        BrokenLeague{"RegionWithoutJuniorCollege", "", "DELETE FROM JuniorCollege WHERE Region = 3;",
                     LeagueFault::JuniorCollege},
        BrokenLeague{"StateWithoutCity", "", "DELETE FROM City WHERE State = 'Vermont';", LeagueFault::CityTable},
        BrokenLeague{"InjuryClassMissing", "", "DELETE FROM Injury WHERE \"Min\" = 24;", LeagueFault::Injury},
        BrokenLeague{"MoraleLevelWithoutCatchAll", "", "DELETE FROM Morale WHERE Morale = 3 AND pos IN ('-', 'DEF') AND YearMin = 0;",
                     LeagueFault::Morale},
        BrokenLeague{"ServiceMissing", "", "DELETE FROM RecruitService WHERE Id = 15;", LeagueFault::RecruitService},
        BrokenLeague{"RegionRenamed", "", "UPDATE RecruitRegion SET Recruiting_Region = 'Plains' WHERE Id = 4;",
                     LeagueFault::RecruitRegion},
        BrokenLeague{"MissingTable", "DROP TABLE BowlGames;", "", LeagueFault::MissingTable}),
    [](const ::testing::TestParamInfo<BrokenLeague>& info) { return std::string(info.param.sName); });
