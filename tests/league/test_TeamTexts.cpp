/*
 * Builds a small league in the global game data, scores its players to chosen values, and checks
 * the roster code's sentences, averages, top players, need ranks and expectation tiers. Both
 * fixtures start from SetUp, which resets the globals, so the tests share no league state. Some
 * tests compare with literals written in the code. Others walk the rows of a reference table, try
 * both ends of each band, and fill in names, year and place before comparing. Band tables are read
 * from the top row down, because each row's upper limit is the bound of the row before it.
 */
#include "league/modRosterAI.h"
#include "support/ReferenceTables.h"
#include "support/RosterFixture.h"
#include "support/TextPattern.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>

using namespace roster_test;

namespace {

class TeamTexts : public ::testing::Test {
public:
    // The reset comes first because it clears the global game data that the next lines fill. The
    // year 2016 turns up in the preview sentences, and 99 is the number of no team added here, so
    // team 1 is not the selected one.
    void SetUp() override {
        modGlobals::ResetGameData(0);
        AddTeam(1, 1);
        modGlobals::g_oConfig->iYear = 2016;
        modGlobals::g_oConfig->iTeamSelected = 99;
    }
    // Adds a new ranking row each time, so a test calls it once for team 1 and afterwards edits
    // that row through ItemById.
    static void Rank(std::int16_t iTalent) {
        auto r = std::make_shared<clsRanking>();
        r->TeamId = 1;
        r->TalentRank = iTalent;
        modGlobals::g_oRankings->Add(r);
    }
    // A starter whose score in his slot is exactly dScore.
    static std::int32_t Scored(std::int32_t lId, std::int16_t iPos, double dScore,
                               const std::function<double(const clsPlayer&)>& overall) {
        clsPlayer& p = AddPlayer(lId, 1, iPos);
        // The overall is measured with a game score of 0, and the difference to the target becomes
        // the game score. A player who measures 35 and should read 80 gets 45. This works only
        // while the overall takes dGameScore in as a plain addend.
        p.dGameScore = 0;
        p.dGameScore = dScore - overall(p);
        return lId;
    }
};

// These give Scored and Rescore the rating to aim at. A player's slot, not his own position,
// decides which rating counts for him, so the lambda has to fit the slot for the target score to
// hold.
const auto kOL = [](const clsPlayer& p) { return p.GetOLOverall(0); };
const auto kWR = [](const clsPlayer& p) { return p.GetWROverall(0, 0); };
const auto kDE = [](const clsPlayer& p) { return p.GetDEOverall(3); };
const auto kOLB = [](const clsPlayer& p) { return p.GetOLBOverall(3); };
const auto kCB = [](const clsPlayer& p) { return p.GetCBOverall(3); };

} // namespace

TEST_F(TeamTexts, EmptyChartsGiveNobodyAndTheWeakestSentences) {
    Rank(75);
    EXPECT_EQ(modRosterAI::GetTopOffensivePlayer(1), 0);
    EXPECT_EQ(modRosterAI::GetOffensiveLineAverage(1), 0);
    // The second argument picks the part: 0 gives offense and defense, 1 the offense, 2 the
    // defense. With 0 as the third argument the preview sentence stands in front; the calls with 1
    // start at the offense or defense sentence.
    EXPECT_EQ(modRosterAI::GetTeamScoutingText(1, 0, 0),
              "Team1 looks to be a bottom-feeder in 2016. "
              "The Owls run a Balanced offense."
              " This team really needs some help on the offensive line. This unit will have a very "
              "difficult time protecting the QB and giving the backs even small holes to run through."
              " The Owls also run a 4-3 defense."
              " While the team's DBs are well below average, they are the best unit as a whole on this "
              "defense. This team will struggle all season unless their DC can work miracles.");
    // rfind with position 0 can match only at the start, so this also shows that neither a preview
    // nor a leading space comes first.
    EXPECT_EQ(modRosterAI::GetTeamScoutingText(1, 2, 1).rfind("The Owls also run a 4-3 defense.", 0), 0u);
}

TEST_F(TeamTexts, PreviewByTalentRank) {
    struct Case { std::int16_t iRank; const char* sTail; };
    const Case cases[] = {
        {9, " is one of the elite teams in college football and will be a tough matchup for anyone."},
        {10, " is a very talented team and should challenge for its conference title."},
        {45, " is a dark horse for 2016 and could surprise some people."},
        {59, " is one of those teams no one really wants to play, but they will probably struggle to win games."},
        {69, " will struggle against the better teams in college football."},
        {70, " looks to be a bottom-feeder in 2016."},
    };
    for (const Case& c : cases) {
        // The first pass finds no ranking row and adds one; later passes change that row instead
        // of adding a second for the same team. The cast to void is needed because both arms of
        // the conditional must have one type, and Rank returns void.
        modGlobals::g_oRankings->ItemById(1) ? void(modGlobals::g_oRankings->ItemById(1)->TalentRank = c.iRank) : Rank(c.iRank);
        EXPECT_EQ(modRosterAI::GetTeamPreviewText(1), std::string("Team1") + c.sTail);
    }
}

TEST_F(TeamTexts, LineSentenceAtItsEdges) {
    clsOffDepth& o = *Team(1).OffDepth();
    // Only two line slots are filled, and the average is still 80: 160 is divided by the two
    // players present, not by all the slots of the line. A defensive unit is different and is
    // divided by three even when a slot is empty.
    o.SetRG(1, Scored(1, 7, 80, kOL));
    o.SetLT(1, Scored(2, 6, 80, kOL));
    const std::string sName = Player(1).GetFullName();
    EXPECT_NEAR(modRosterAI::GetOffensiveLineAverage(1), 80, 1e-9);
    EXPECT_EQ(modRosterAI::GetTopOffensiveLineman(1), 1) << "a tie goes to the slot listed first";
    EXPECT_NE(modRosterAI::GetTeamScoutingText(1, 1, 1).find(
                  " One of the team's strengths is its offensive line. OG " + sName +
                  " will help make this unit become a tough matchup for most opponents."),
              std::string::npos);
    // The guard drops to 8, so (8 + 80) / 2 = 44 moves the line to its weakest sentence. The
    // tackle now has the best score, so the name after the sentence changes from OG to OT.
    Player(1).dGameScore -= 72; // 8 and 80: an average of 44
    Player(2).dGameScore += 0;
    EXPECT_NE(modRosterAI::GetTeamScoutingText(1, 1, 1).find(" This team really needs some help on the offensive line. OT "),
              std::string::npos);
}

TEST_F(TeamTexts, UnitsTopPlayersAndTotals) {
    clsOffDepth& o = *Team(1).OffDepth();
    o.SetSE(1, Scored(1, 4, 70, kWR));
    o.SetFL(1, Scored(2, 4, 70, kWR));
    EXPECT_EQ(modRosterAI::GetTopOffensivePlayer(1), 1) << "equal receivers: SE comes before FL";
    clsDefDepth& d = *Team(1).DefDepth();
    d.SetRDT(1, Scored(10, 9, 99, kDE)); // an end playing tackle is scored as a tackle
    // Scored fixed this player's end rating at 99, which says nothing about his tackle rating. It
    // is read here because the expected top defender depends on it.
    const double dRDT = Player(10).GetDTOverall(3);
    d.SetLDE(1, Scored(11, 9, 60, kDE));
    d.SetSLB(1, Scored(12, 12, 70, kOLB));
    d.SetWLB(1, Scored(13, 12, 70, kOLB));
    d.SetSCB(1, Scored(14, 13, 99, kCB));
    // 60 + 70 + 70 = 200, from LDE, SLB and WLB.
    EXPECT_NEAR(modRosterAI::GetDefenseStarterTotal(1), 200, 1e-9) << "RDT and SCB do not count";
    // The tackle in RDT can be the top defender although the total leaves him out. The 99 in SCB
    // does not win here either. Between the two linebackers at 70, SLB comes before WLB.
    EXPECT_EQ(modRosterAI::GetTopDefensivePlayer(1), dRDT > 70 ? 10 : 12);
    double dAverage = 0;
    // Linebackers sum 140 against the line's 60, but MLB is empty: unit 0.
    EXPECT_EQ(modRosterAI::GetTopDefensiveUnit(1, dAverage), 0);
    // The sum is divided by the unit's three slots, the empty MLB included: 140 / 3 is about
    // 46.67.
    EXPECT_NEAR(dAverage, 140.0 / 3, 1e-9);
    // A score of 0 leaves the linebackers' sum at 140. What changes the answer from 0 to 2 is that
    // MLB, the slot that names the unit, now has a player.
    d.SetMLB(1, Scored(15, 11, 0, [](const clsPlayer& p) { return p.GetILBOverall(3); }));
    EXPECT_EQ(modRosterAI::GetTopDefensiveUnit(1, dAverage), 2);
    // Player 16 takes LDE from player 11, which lifts the line from 60 to 140, level with the
    // linebackers.
    d.SetLDE(1, Scored(16, 9, 140, kDE));
    EXPECT_EQ(modRosterAI::GetTopDefensiveUnit(1, dAverage), 1) << "a tie goes to the line";
}

TEST_F(TeamTexts, NeedsRankWeakestFirst) {
    modRosterAI::SetAllTeamNeeds();
    // Nobody anywhere: the quarterback and the back first, then code order, the centre and kickers last.
    const std::int16_t want[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 8, 16, 17};
    // GetTeamNeeds takes a rank from 1 to 17 and gives the position code standing there, so
    // want[0] is the greatest need.
    for (std::int16_t i = 1; i <= 17; ++i)
        EXPECT_EQ(Team(1).GetTeamNeeds(i), want[i - 1]) << i;
    // Receivers: the best three over 2.7; a player out for the season does not count.
    for (std::int32_t id = 1; id <= 4; ++id) {
        clsPlayer& p = AddPlayer(id, 1, 4);
        p.CurrOverall = 10 * id;
        p.FutureOverall = 10 * id;
    }
    // Without the injury the best three would be 40, 30 and 20, and the score 315 / 2.7. With
    // player 4 left out they are 30, 20 and 10, which gives 210 / 2.7, about 77.8.
    Player(4).InjuryReport = 5;
    // A player rated 10 now and in future adds 35 here. That fits 2 x CurrOverall + 1.5 x
    // FutureOverall for each player.
    EXPECT_NEAR(modRosterAI::GetPositionNeedScore(4, 1), (35 + 70 + 105) / 2.7, 1e-9);
    // In the 4-3 two tackles count and one inside linebacker; in the 3-4 the other way.
    for (std::int32_t id = 11; id <= 12; ++id) {
        AddPlayer(id, 1, 10).CurrOverall = id == 11 ? 40 : 20;
        AddPlayer(id + 10, 1, 11).CurrOverall = id == 11 ? 40 : 20;
    }
    // Only CurrOverall is set for these four. Two counted players give (2 x 40 + 2 x 20) / 2 = 60,
    // while one counted player gives 2 x 40 = 80.
    EXPECT_NEAR(modRosterAI::GetPositionNeedScore(10, 1), 60, 1e-9);
    EXPECT_NEAR(modRosterAI::GetPositionNeedScore(11, 1), 80, 1e-9);
    // This switches the team to the 3-4, and the two expected scores change places although no
    // player has changed.
    Team(1).iDefense = 2;
    EXPECT_NEAR(modRosterAI::GetPositionNeedScore(10, 1), 80, 1e-9);
    EXPECT_NEAR(modRosterAI::GetPositionNeedScore(11, 1), 60, 1e-9);
}

namespace {

// Adds what the expectation texts name: a conference, a rival, and a ranking row that carries the
// place in the conference.
class TeamTextsExpectations : public TeamTexts {
public:
    void SetUp() override {
        // The base SetUp has to run first, since its reset would wipe the conference, rival and
        // ranking added below.
        TeamTexts::SetUp();
        auto c = std::make_shared<clsConference>();
        c->Id = 3;
        c->SetConfName("Plains");
        modGlobals::g_oConferences->Add(c);
        AddTeam(2).SetTeamName("Rivals U");
        Team(1).iConference = 3;
        Team(1).iRival = 2;
        // The talent rank is of no interest here. The row must exist because For writes the
        // conference place through it without checking.
        Rank(0);
    }
    // Writes prestige and place into the global team and ranking, then reads the text. Both values
    // stay set until the next call, so every call passes both.
    static std::string For(double dPrestige, std::int16_t iPlace) {
        Team(1).dPrestige = dPrestige;
        modGlobals::g_oRankings->ItemById(1)->ConfRank = iPlace;
        return modRosterAI::GetExpectationsText(1);
    }
};

} // namespace

TEST_F(TeamTextsExpectations, TiersAtTheirBounds) {
    struct Case { double dPrestige; std::int16_t iTier; };
    // A tier's lower bound belongs to the tier below it: 84.01 is tier 1, while 84 itself is tier
    // 2. Below the last bound, 29, everything is tier 20, negative prestige included.
    const Case cases[] = {{84.01, 1}, {84, 2}, {81.5, 2}, {81, 3}, {75.01, 4}, {29.01, 19}, {29, 20}, {-5, 20}};
    for (const Case& c : cases)
        EXPECT_EQ(modRosterAI::GetExpectationsTier(c.dPrestige), c.iTier) << c.dPrestige;
    EXPECT_EQ(For(84.01, 1), For(84.01, 12)) << "the top tiers read no place";
    EXPECT_EQ(For(84, 3).find("Plains"), std::string::npos);
    EXPECT_EQ(For(72, 12), "The alumni feel you should be no worse than 12th in the Plains. A top 15 finish will be expected.");
    // Two identical calls have to agree, which would fail now and then if the wording were picked
    // at random.
    EXPECT_EQ(For(72, 1), For(72, 1)) << "no draw";
    EXPECT_NE(For(72, 1), For(72, 2));
    EXPECT_EQ(For(29, 1), For(29, 2)) << "the bottom tiers share the title text";
    EXPECT_EQ(For(29, 3), "We think our team can finish in the top 3 of the Plains conference. It will be a struggle, but a good "
                          "conference record and strong showing against Rivals U should be enough for the board.");
    EXPECT_EQ(For(30, 8), "We know this will be a lean year, but we would like to see you finish above last place in the Plains. "
                          "Try not to get blown out by Rivals U as well.");
    EXPECT_EQ(For(58, 5), "The alumni expect a better than .500 record and a potential bowl bid. A 5th place finish in the Plains "
                          "and a win against Rivals U should do as well.");
}

TEST_F(TeamTextsExpectations, EveryTextIsReached) {
    const double prestige[] = {90, 82, 79, 76, 74, 71, 69, 66, 64, 61, 58, 54, 50, 47, 44, 41, 37, 34, 30, 20};
    std::set<std::string> texts;
    // Ordinals are masked because a sentence with the place filled in would otherwise count once
    // for each place, \"4th\" and \"5th\" making two texts out of one.
    for (const double d : prestige)
        for (const std::int16_t r : {1, 2, 3, 4, 5, 8, 12})
            texts.insert(testing_support::ReplaceAll(For(d, r), "[0-9]+(st|nd|rd|th)", "#"));
    EXPECT_EQ(texts.size(), 58u);
    // A team without ranking, conference or rival still reads a text: place 0 and empty names.
    modGlobals::ResetGameData(0);
    // The reset has removed the ranking row, so For cannot be used and the text is read directly.
    // Place 0 gets the title text that the bottom tier also gives to places 1 and 2.
    AddTeam(1).dPrestige = 20;
    EXPECT_EQ(modRosterAI::GetExpectationsText(1),
              "We have a great chance at winning the . There will be some tough games, but try to deliver that conference title this season.");
}

namespace {

// The places a row of the written copy is read at: the edges of its range.
std::vector<std::int16_t> PlacesOf(const std::string& sPlace) {
    static const std::map<std::string, std::vector<std::int16_t>> kPlaces{
        {"any", {1, 2, 9, 14}},          {"1", {1}},                   {"not 1", {2, 9, 14}},
        {"below 8, not 1", {2, 7}},      {"8 or more", {8, 14}},       {"below 4, not 1", {2, 3}},
        {"4 to 7", {4, 7}},              {"below 5, not 1", {2, 4}},   {"5 to 7", {5, 7}},
        {"5 or more", {5, 14}},          {"below 3", {1, 2}},          {"3 to 4", {3, 4}}};
    const auto it = kPlaces.find(sPlace);
    EXPECT_NE(it, kPlaces.end()) << "unknown place \"" << sPlace << "\"";
    // An unknown place has already failed above; the empty list makes the caller's loop do nothing
    // instead of reading past the end of the map.
    return it == kPlaces.end() ? std::vector<std::int16_t>{} : it->second;
}

// Works out the suffix on its own, so the expected text does not lean on the code being checked.
// The last two digits are looked at first: 12 gives \"12th\", while 2 and 22 give \"2nd\" and
// \"22nd\".
std::string Ordinal(std::int16_t i) {
    const int iTens = i % 100;
    const char* s = iTens >= 11 && iTens <= 13 ? "th" : i % 10 == 1 ? "st" : i % 10 == 2 ? "nd" : i % 10 == 3 ? "rd" : "th";
    return std::to_string(i) + s;
}

} // namespace

TEST_F(TeamTextsExpectations, EveryTextAndTierHeldAgainstTheWrittenCopy) {
    const testing_support::ReferenceTables ref("tests/league/data/expectations_texts.txt");
    // Each tier is read at its top and just above its floor.
    std::map<int, std::pair<double, double>> range;
    double dTop = 100;
    for (const auto& row : ref.Table("expectations_tier")) {
        const double dAbove = row.Real(1);
        EXPECT_EQ(modRosterAI::GetExpectationsTier(dAbove + 0.01), row.Int(0)) << row.Where(1);
        EXPECT_EQ(modRosterAI::GetExpectationsTier(dAbove), row.Int(0) + 1) << row.Where(1);
        // The previous row's bound is this tier's highest value, since bounds belong to the tier
        // below. With a first bound of 84, tier 1 is read at 100 and 84.01, and tier 2 starts at
        // 84.
        range[row.Int(0)] = {dTop, dAbove + 0.01};
        dTop = dAbove;
    }
    // The last tier has no lower bound, so it gets -10 as an arbitrary low end.
    range[20] = {dTop, -10};

    const auto& texts = ref.Table("expectations_text");
    EXPECT_EQ(texts.size(), 58u);
    for (const auto& row : texts) {
        // Indexing the map with a tier it lacks would quietly add the range {0, 0}, so the tier
        // table has to be read before the texts.
        const auto [dHigh, dLow] = range[row.Int(0)];
        for (const std::int16_t iPlace : PlacesOf(row.Text(1))) {
            // ReplaceAll takes a regular expression, so the square brackets are escaped to match
            // as plain characters.
            std::string sWant = testing_support::ReplaceAll(row.Text(2), "\\[conference\\]", "Plains");
            sWant = testing_support::ReplaceAll(sWant, "\\[rival\\]", "Rivals U");
            sWant = testing_support::ReplaceAll(sWant, "\\[place\\]", Ordinal(iPlace));
            for (const double dPrestige : {dHigh, dLow})
                EXPECT_EQ(For(dPrestige, iPlace), sWant) << row.Where(2) << " at prestige " << dPrestige << ", place " << iPlace;
        }
    }
}

namespace {

// The table is loaded on the first call and then shared by the tests that use it.
const testing_support::ReferenceTables& ScoutingRef() {
    static const testing_support::ReferenceTables ref("tests/league/data/scouting_texts.txt");
    return ref;
}

// A quoted cell of the written copy without its quotes.
std::string Quoted(const testing_support::ReferenceRow& row, std::size_t iCol) {
    const std::string& s = row.Text(iCol);
    EXPECT_TRUE(s.size() >= 2 && s.front() == '"' && s.back() == '"') << row.Where(iCol);
    // A cell shorter than two characters is returned as it is, because size() - 2 would wrap round
    // to a huge length.
    return s.size() >= 2 ? s.substr(1, s.size() - 2) : s;
}

// The two edges of a band row: "above X" is read just above X and at the next
// row's bound (or 99 at the top); "X or less" at X and well below it.
std::vector<double> Edges(const std::string& sBand, double& dTop) {
    // dTop carries the upper limit from row to row, so the caller sets it to 99 before each pass
    // and reads the rows in order. \"above 70\" then gives 70.01 and 99, and a following \"above
    // 60\" gives 60.01 and 70.
    double dBound = 0;
    std::vector<double> v;
    if (std::sscanf(sBand.c_str(), "above %lf", &dBound) == 1)
        v = {dBound + 0.01, dTop};
    else if (std::sscanf(sBand.c_str(), "%lf or less", &dBound) == 1)
        v = {dBound, dBound - 20};
    else
        ADD_FAILURE() << "unknown band \"" << sBand << "\"";
    // Updated only after v is built, since v needs the previous row's bound.
    dTop = dBound;
    return v;
}

// Does what Scored does for a player who already exists, so one player can be moved through many
// scores without being added again.
void Rescore(std::int32_t lId, double dScore, const std::function<double(const clsPlayer&)>& overall) {
    clsPlayer& p = Player(lId);
    p.dGameScore = 0;
    p.dGameScore = dScore - overall(p);
}

} // namespace

TEST_F(TeamTexts, PreviewSentencesHeldAgainstTheWrittenCopy) {
    Rank(1);
    for (const auto& row : ScoutingRef().Table("preview")) {
        int iLow = 0, iHigh = 0;
        const std::string& sRanks = row.Text(0);
        // \"below 10\" becomes ranks 1 to 9, the limit itself being left out. If the \"to\" form
        // reads both numbers, the && stops there and keeps them; otherwise \"or more\" is tried,
        // with 200 as a distant upper rank.
        if (std::sscanf(sRanks.c_str(), "below %d", &iHigh) == 1) {
            iLow = 1;
            --iHigh;
        } else if (std::sscanf(sRanks.c_str(), "%d to %d", &iLow, &iHigh) != 2 &&
                   std::sscanf(sRanks.c_str(), "%d or more", &iLow) == 1) {
            iHigh = 200;
        }
        const std::string sWant = "Team1" + testing_support::ReplaceAll(Quoted(row, 1), "\\[year\\]", "2016");
        for (const int iRank : {iLow, iHigh}) {
            modGlobals::g_oRankings->ItemById(1)->TalentRank = static_cast<std::int16_t>(iRank);
            EXPECT_EQ(modRosterAI::GetTeamPreviewText(1), sWant) << row.Where(1) << " at rank " << iRank;
        }
    }
}

TEST_F(TeamTexts, LineAndUnitSentencesHeldAgainstTheWrittenCopy) {
    Rank(1);
    const auto kILB = [](const clsPlayer& p) { return p.GetILBOverall(3); };
    // One guard makes the line: his score is its average and he leads it.
    Team(1).OffDepth()->SetRG(1, Scored(1, 7, 50, kOL));
    const std::string sGuard = "OG " + Player(1).GetFullName();
    const auto& lines = ScoutingRef().Table("line");
    double dTop = 99;
    for (const auto& row : lines)
        for (const double dAverage : Edges(row.Text(0), dTop)) {
            Rescore(1, dAverage, kOL);
            // Columns 3 and 4 hold the sentence on either side of the player's name. Columns 1 and
            // 2 hold the wording for a line with nobody to name.
            EXPECT_EQ(modRosterAI::GetTeamScoutingText(1, 1, 1),
                      "The Owls run a Balanced offense." + Quoted(row, 3) + sGuard + Quoted(row, 4))
                << row.Where(3) << " at an average of " << dAverage;
        }
    // With nobody on the line the average is 0: the weakest row without a name.
    Team(1).OffDepth()->SetRG(1, 0);
    // The rows run from strongest to weakest, so the last one covers an average of 0.
    EXPECT_EQ(modRosterAI::GetTeamScoutingText(1, 1, 1),
              "The Owls run a Balanced offense." + Quoted(lines.back(), 1) + Quoted(lines.back(), 2));

    // One starter makes each unit, scored three times the unit average; the
    // others stay empty. The unit's first slot names it.
    struct Unit { std::int32_t lId; std::int16_t iPos; const char* sPos; std::function<double(const clsPlayer&)> overall; };
    const Unit units[] = {{11, 9, "DE", kDE}, {12, 11, "ILB", kILB}, {13, 13, "CB", kCB}};
    clsDefDepth& d = *Team(1).DefDepth();
    for (std::size_t u = 0; u < 3; ++u) {
        const Unit& unit = units[u];
        // Adds the player once with a placeholder score; Rescore sets the real one for each band
        // edge.
        Scored(unit.lId, unit.iPos, 0, unit.overall);
        // Writing 0 into the other two slots also removes the starter of the previous pass, so
        // just one unit has a player.
        d.SetLDE(1, u == 0 ? unit.lId : 0);
        d.SetMLB(1, u == 1 ? unit.lId : 0);
        d.SetPCB(1, u == 2 ? unit.lId : 0);
        const std::string sLead = std::string(unit.sPos) + " " + Player(unit.lId).GetFullName();
        // Each unit walks the whole table again, so the upper limit has to start over at 99.
        dTop = 99;
        for (const auto& row : ScoutingRef().Table("unit"))
            for (const double dAverage : Edges(row.Text(0), dTop)) {
                // The unit's sum is divided by its three slots, so a lone starter needs 210 for an
                // average of 70.
                Rescore(unit.lId, 3 * dAverage, unit.overall);
                EXPECT_EQ(modRosterAI::GetTeamScoutingText(1, 2, 1),
                          "The Owls also run a 4-3 defense and rely on " + sLead + "." + Quoted(row, 1 + u))
                    << row.Where(1 + u) << " at an average of " << dAverage;
            }
    }
}
