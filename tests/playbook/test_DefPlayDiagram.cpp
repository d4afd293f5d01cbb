// The defensive diagram's formations, labels and players, its game-screen
// entry, and the information beside it.
#include "playbook/modDefPlayDiag.h"

#include "stats/clsPlayerGameStats.h"
#include "stats/clsPlayTracker.h"
#include "stats/clsPlayTrackerList.h"

#include "DefDiagramFixture.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

namespace {

using namespace playbook_tests;
using modDefPlayDiag::DefPlayDiagram;

// The ids match AddTeams, where team 7 stands first in the list and team 1 second, so a lookup by
// list position would read the other team's chart and fail here. The drawing calls take the same
// ids as text, "1" and "7".
constexpr std::int16_t kUser = 1, kOther = 7;

// A player on file with a team and a number; names missing from the pools read
// as "John Smith".
void AddNumbered(std::int32_t lId, std::int16_t iTeam, std::int16_t iNumber) {
    // The id doubles as the seed of the ratings. The position code is 10 for everyone, so both
    // teams' players ask for the same scout when a test compares staff levels.
    auto p = AddPlayer(lId, 10, static_cast<int>(lId));
    p->Team = iTeam;
    p->iNumber = iNumber;
}

// Two teams, the user's (1) and another (7); each chart slot's entry e holds
// the player base + e, every one of them on file with a number.
class DefPlayDiagramTest : public DefDiagramTest {
protected:
    void SetUp() override {
        DefDiagramTest::SetUp();
        modGlobals::g_oConfig->iTeamSelected = kUser;
        // The teams must be on the list before the loop, which reaches each chart through
        // ItemById.
        AddTeams();
        for (std::int16_t iTeam : {kUser, kOther}) {
            clsDefDepth& d = *modGlobals::g_oTeams->ItemById(iTeam)->DefDepth();
            // An id tells where it came from: team * 10000 + k * 10 + n, with k the slot's place
            // in the list below, counted from 1. PCB is eleventh, so the user's first PCB is 10111
            // and the other team's is 70111.
            const std::int32_t lTeamBase = iTeam * 10000;
            int k = 0;
            for (const clsDefDepth::eSlot e :
                 {clsDefDepth::eSlot::LDE, clsDefDepth::eSlot::RDE, clsDefDepth::eSlot::LDT, clsDefDepth::eSlot::RDT,
                  clsDefDepth::eSlot::DLDepth, clsDefDepth::eSlot::SLB, clsDefDepth::eSlot::WLB,
                  clsDefDepth::eSlot::MLB, clsDefDepth::eSlot::RILB, clsDefDepth::eSlot::LBDepth,
                  clsDefDepth::eSlot::PCB, clsDefDepth::eSlot::SCB, clsDefDepth::eSlot::SS, clsDefDepth::eSlot::FS,
                  clsDefDepth::eSlot::DBDepth}) {
                ++k;
                for (std::int16_t n = 1; n <= 2; ++n) {
                    const std::int32_t lId = lTeamBase + k * 10 + n;
                    d.SetSlotEntry(e, n, lId);
                    // k * 2 + n runs from 3 to 32 without a repeat inside a team: the first PCB
                    // wears 11 * 2 + 1 = 23.
                    AddNumbered(lId, iTeam, static_cast<std::int16_t>(k * 2 + n));
                }
            }
        }
    }
    void TearDown() override {
        // The game statistics are global and one test writes energies into them; a fresh object
        // keeps those from reaching the next test.
        modSimEngine::g_oGameStats = clsPlayerGameStats{};
        DefDiagramTest::TearDown();
    }
    // Hands out the live chart, so a change made through it shows in the next drawing. The team
    // has to be on the list.
    clsDefDepth& Chart(std::int16_t iTeam) { return *modGlobals::g_oTeams->ItemById(iTeam)->DefDepth(); }
};

TEST_F(DefPlayDiagramTest, EveryFormationPlacesItsLabelsAndMarkers) {
    for (int f = 1; f <= 10; ++f) {
        SCOPED_TRACE("formation " + std::to_string(f));
        // A fresh diagram for each formation, so a value left by the one before cannot satisfy the
        // checks.
        DefPlayDiagram d;
        modDefPlayDiag::PlaceDefFormation(d, static_cast<std::int16_t>(f), "1", 0);
        for (int i = 1; i <= 11; ++i) {
            const auto& [sName, sCode] = Data().formations.at({f, i});
            // The goal line (9) has a table of its own keyed by label index; the other formations
            // find the spot through the marker code.
            const auto spot = f == 9 ? Data().goalLine.at(i) : Data().spots.at(sCode);
            const auto u = static_cast<std::size_t>(i);
            EXPECT_EQ(d.aLabels[u].sCaption, sName) << "label " << i;
            EXPECT_EQ(d.aMarkers[u].lLeft, spot.first) << "marker " << i;
            EXPECT_EQ(d.aMarkers[u].lTop, spot.second) << "marker " << i;
            EXPECT_EQ(d.aLabels[u].lLeft, spot.first) << "label " << i;
            // A label shares its marker's left edge and stands 25 lower: a marker at top 1395 has
            // its label at 1420.
            EXPECT_EQ(d.aLabels[u].lTop, spot.second + 25) << "label " << i;
            EXPECT_TRUE(d.aLabels[u].bVisible && d.aMarkers[u].bVisible);
        }
    }
}

TEST_F(DefPlayDiagramTest, NamedSpots) {
    DefPlayDiagram d;
    // 4-3: the label "RDE" stands at the left end of the line.
    modDefPlayDiag::PlaceDefFormation(d, 1, "1", 0);
    EXPECT_EQ(d.aLabels[1].sCaption, "RDE");
    EXPECT_EQ(std::tie(d.aMarkers[1].lLeft, d.aMarkers[1].lTop, d.aLabels[1].lLeft, d.aLabels[1].lTop),
              std::make_tuple(1230, 1395, 1230, 1420));
    EXPECT_EQ(std::tie(d.aMarkers[11].lLeft, d.aMarkers[11].lTop, d.aLabels[11].lTop), std::make_tuple(3525, 390, 415));
    // 5-2: the middle lineman is "DT" at the code "DT", the chart's extra lineman.
    modDefPlayDiag::PlaceDefFormation(d, 5, "1", 0);
    EXPECT_EQ(d.aLabels[3].sCaption, "DT");
    EXPECT_EQ(std::tie(d.aMarkers[3].lLeft, d.aMarkers[3].lTop), std::make_tuple(2235, 1395));
    // "DT" reads the first entry of the DLDepth slot, the fifth in SetUp's list, so the id
    // expected for the user's team is 10051.
    EXPECT_EQ(d.aLabels[3].lPlayerId, Chart(kUser).GetDLDepth(1));
    // Goal line: the strong-side linebacker on the line, the corners wide.
    modDefPlayDiag::PlaceDefFormation(d, 9, "1", 0);
    EXPECT_EQ(d.aLabels[6].sCaption, "SLB");
    EXPECT_EQ(std::tie(d.aMarkers[6].lLeft, d.aMarkers[6].lTop), std::make_tuple(3900, 1395));
    EXPECT_EQ(std::tie(d.aMarkers[10].lLeft, d.aMarkers[10].lTop), std::make_tuple(120, 900));
    EXPECT_EQ(std::tie(d.aMarkers[11].lLeft, d.aMarkers[11].lTop), std::make_tuple(4530, 900));
}

TEST_F(DefPlayDiagramTest, ExtraSafetyRuleInTheDepthChart) {
    clsDefDepth& c = Chart(kUser);
    // Read before the loop, because SetSS overwrites the second entry in each case. The four men
    // are 10131, 10132, 10141 and 10151, all different.
    const std::int32_t lSS1 = c.GetSS(1), lSS2 = c.GetSS(2), lFS1 = c.GetFS(1), lDB1 = c.GetDBDepth(1);
    struct Case {
        std::int32_t lSecondSS;
        std::int32_t lShown;
    };
    // A second strong safety of his own is shown. If that entry repeats the first free safety or
    // the first strong safety, the first man of DBDepth takes the spot, so nobody stands in the
    // diagram twice.
    for (const Case& k : {Case{lSS2, lSS2}, Case{lFS1, lDB1}, Case{lSS1, lDB1}}) {
        c.SetSS(2, k.lSecondSS);
        // The last argument 0 asks for the depth chart, although the lineup is handed over as
        // well.
        EXPECT_EQ(modDefPlayDiag::DefPositionPlayer("S", c, modSimEngine::g_oLineup, 0), k.lShown);
        // The 3-3-5 and the 4-2-5 label him "S".
        DefPlayDiagram d;
        modDefPlayDiag::PlaceDefFormation(d, 4, "1", 0);
        // The extra safety is label 10 in formation 4 but label 8 in formation 10, so both
        // drawings are checked against the direct lookup.
        EXPECT_EQ(d.aLabels[10].lPlayerId, k.lShown);
        modDefPlayDiag::PlaceDefFormation(d, 10, "1", 0);
        EXPECT_EQ(d.aLabels[8].lPlayerId, k.lShown);
    }
}

TEST_F(DefPlayDiagramTest, LineupNamesTheMenOnTheField) {
    using namespace modSimEngine;
    // Each lineup place gets its own number from 11 to 28, so reading a neighbouring place gives a
    // wrong id. None of these equals a chart id, which start at 10011, so a lookup that falls back
    // to the chart shows too.
    g_lLDE = 11, g_lRDE = 12, g_lLDT = 13, g_lRDT = 14, g_lDL5 = 15, g_lSLB = 16, g_lWLB = 17;
    g_alILB[1] = 18, g_alILB[2] = 19, g_alLB[1] = 20, g_alLB[2] = 21, g_alCB[1] = 22, g_alCB[2] = 23;
    g_lSS = 24, g_lFS = 25, g_lS = 26, g_alDB[1] = 27, g_alDB[2] = 28;
    const clsDefDepth& c = Chart(kUser);
    // Some names share or cross places: "LDT" and "NT" both read g_lLDT, "DT" reads g_lDL5, and
    // "MLB" and "ILB" read entries 1 and 2 of g_alILB. A name that is no defensive place, or an
    // empty one, gives 0.
    const std::pair<const char*, std::int32_t> kNames[] = {
        {"LDE", 11}, {"RDE", 12}, {"LDT", 13}, {"NT", 13}, {"RDT", 14}, {"DT", 15},  {"SLB", 16},
        {"WLB", 17}, {"MLB", 18}, {"ILB", 19}, {"LB1", 20}, {"LB2", 21}, {"PCB", 22}, {"SCB", 23},
        {"SS", 24},  {"FS", 25},  {"S", 26},   {"NDB", 27}, {"DDB", 28}, {"QB", 0},   {"", 0}};
    for (const auto& [sName, lId] : kNames)
        EXPECT_EQ(modDefPlayDiag::DefPositionPlayer(sName, c, g_oLineup, 1), lId) << sName;
    // An empty free-safety slot shows the extra safety.
    g_lFS = 0;
    // The free safety was 25 above; with his place at 0 the answer is g_lS, which is 26.
    EXPECT_EQ(modDefPlayDiag::DefPositionPlayer("FS", c, g_oLineup, 1), 26);
}

TEST_F(DefPlayDiagramTest, TipsCarryTheEnergyOfTheUsersOwnPlayersOnTheField) {
    const std::int32_t lMine = Chart(kUser).GetPCB(1), lTheirs = Chart(kOther).GetPCB(1);
    // Both men get an energy, so a tip without one later on comes from the rule about teams and
    // not from a missing value.
    modSimEngine::g_oGameStats.Line(lMine)->Energy = 73;
    modSimEngine::g_oGameStats.Line(lTheirs)->Energy = 64;
    // Builds the expected tip from the number on file; for the user's first PCB that is "#23 John
    // Smith".
    const auto Tip = [](std::int32_t lId) {
        const clsPlayer& p = *modGlobals::g_oPlayers->ItemById(lId);
        return "#" + std::to_string(p.iNumber) + " John Smith";
    };
    DefPlayDiagram d;
    modDefPlayDiag::PlaceDefFormation(d, 1, "1", 0);
    // Place 0 shows no percentage, even though his energy of 73 is already recorded.
    EXPECT_EQ(d.aLabels[8].sTooltip, Tip(lMine));
    // Place 1 reads the lineup instead of the chart, so the man has to be put on the field first.
    modSimEngine::g_alCB[1] = lMine;
    modDefPlayDiag::PlaceDefFormation(d, 1, "1", 1);
    EXPECT_EQ(d.aLabels[8].sTooltip, Tip(lMine) + " (73%)");
    modSimEngine::g_alCB[1] = lTheirs;
    modDefPlayDiag::PlaceDefFormation(d, 1, "7", 1);
    // The other team's man is on the field with an energy of 64, yet his tip ends after the name.
    EXPECT_EQ(d.aLabels[8].sTooltip, Tip(lTheirs));
    // The global id list follows the latest drawing and uses the same index as the labels.
    EXPECT_EQ(modDefPlayDiag::g_alDefDiagIds[8], lTheirs);
    EXPECT_FALSE(d.aMarkers[8].sPicture.empty());
}

TEST_F(DefPlayDiagramTest, MarkersAtTheUsersStaffLevelForOwnPlayersElseTheCollegeScouts) {
    // A different band at every level: level 1 red ... level 5 blue.
    const double kValues[] = {0, 40, 48, 60, 66, 80};
    const char* const kBands[] = {"", "red", "orange", "yellow", "green", "blue"};
    const std::int32_t lMine = Chart(kUser).GetPCB(1), lTheirs = Chart(kOther).GetPCB(1);
    // Both men get the same five values, so a difference between their markers can come only from
    // the level chosen.
    for (std::int32_t lId : {lMine, lTheirs})
        for (std::int16_t level = 1; level <= 5; ++level)
            modGlobals::g_oPlayers->ItemById(lId)->SetCurrValue(kValues[level], level);
    // The levels are taken from the user's team in both cases, also when the other team's player
    // is drawn.
    const auto pUser = modGlobals::g_oTeams->ItemById(kUser);
    const std::string sPos = modGlobals::g_oPlayers->ItemById(lMine)->GetPos();
    // With equal levels both expectations below would name the same picture and the test would
    // prove nothing, so it stops here.
    ASSERT_NE(pUser->GetTeamScout(sPos), pUser->GetCollegeScout(sPos)) << "the fixture cannot tell them apart";
    DefPlayDiagram d;
    modDefPlayDiag::PlaceDefFormation(d, 1, "1", 0);
    EXPECT_EQ(NameOf(d.aMarkers[8]), std::string(kBands[pUser->GetTeamScout(sPos)]) + "-player");
    modDefPlayDiag::PlaceDefFormation(d, 1, "7", 0);
    EXPECT_EQ(NameOf(d.aMarkers[8]), std::string(kBands[pUser->GetCollegeScout(sPos)]) + "-player");
    // Black text belongs to the yellow marker; with any other colour the label is white.
    EXPECT_EQ(d.aLabels[8].lColour, NameOf(d.aMarkers[8]) == "yellow-player" ? kDiagramBlack : kDiagramWhite);
}

// An empty chart entry keeps the label's caption but shows no player: no tip,
// no marker, no id, so a click opens nobody's card.
TEST_F(DefPlayDiagramTest, EmptyEntryLeavesNoEarlierPlayerBehind) {
    DefPlayDiagram d;
    modDefPlayDiag::PlaceDefFormation(d, 1, "1", 0);
    ASSERT_GT(d.aLabels[8].lPlayerId, 0);
    // Only the first entry is emptied. The second still holds 10112, so the checks below also show
    // that he does not move up into the label.
    Chart(kUser).SetPCB(1, 0);
    // The same diagram is drawn again on purpose: a fresh one would hide a tip, picture or id left
    // from the first drawing.
    modDefPlayDiag::PlaceDefFormation(d, 1, "1", 0);
    EXPECT_EQ(d.aLabels[8].sCaption, "PCB");
    EXPECT_EQ(d.aLabels[8].sTooltip, "");
    EXPECT_EQ(d.aMarkers[8].sPicture, "");
    EXPECT_EQ(d.aLabels[8].lPlayerId, 0);
    EXPECT_EQ(modDefPlayDiag::g_alDefDiagIds[8], 0);
    // The next label keeps its player, so the empty entry cleared its own id and not the whole
    // list.
    EXPECT_GT(modDefPlayDiag::g_alDefDiagIds[9], 0);
}

TEST_F(DefPlayDiagramTest, BadCodesKeepTheEarlierDrawing) {
    DefPlayDiagram d;
    modDefPlayDiag::DrawDefPlay(d, 65, "1", 0);
    // A full copy, so the comparison covers every field that the diagram's equality looks at,
    // pictures and spots included.
    const DefPlayDiagram before = d;
    for (std::int16_t id : {0, 2000, -1}) {
        modDefPlayDiag::DrawDefPlay(d, id, "1", 0);
        EXPECT_EQ(d, before) << "play " << id;
    }
    // A formation outside 1 to 10 keeps names and spots; the labels are filled and shown.
    for (auto& l : d.aLabels)
        l.bVisible = false;
    // The first entry now names the second man, 10072, so the label shows him only if the call
    // below really filled it again.
    Chart(kUser).SetWLB(1, Chart(kUser).GetWLB(2));
    modDefPlayDiag::PlaceDefFormation(d, 11, "1", 0);
    EXPECT_EQ(d.aLabels[5].sCaption, "WLB");
    EXPECT_EQ(d.aLabels[5].lPlayerId, Chart(kUser).GetWLB(2));
    EXPECT_EQ(d.aMarkers[5].lLeft, before.aMarkers[5].lLeft);
    EXPECT_TRUE(d.aLabels[5].bVisible);
    // An unknown marker code moves only the label to its marker.
    d.aLabels[2].lLeft = 1;
    // The label was pushed to left 1 just above. It must come back to the marker's left edge while
    // the marker stays where it was.
    modDefPlayDiag::StyleDefPositionLabels(d, 2, "XYZ");
    EXPECT_EQ(d.aMarkers[2].lLeft, before.aMarkers[2].lLeft);
    EXPECT_EQ(d.aLabels[2].lLeft, before.aMarkers[2].lLeft);
}

TEST_F(DefPlayDiagramTest, APlayShowsAllElevenAssignmentPictures) {
    DefPlayDiagram d;
    modDefPlayDiag::DrawDefPlay(d, 165, "1", 0);
    // Visible and filled are separate things: play 165 draws five rushers, so slots 6 to 11 are
    // shown with an empty picture.
    for (std::size_t s = 1; s <= 11; ++s)
        EXPECT_TRUE(d.aRoutes[s].bVisible) << "slot " << s;
    EXPECT_EQ(NameOf(d.aRoutes[1]), "dl-rush-middle");
    EXPECT_EQ(NameOf(d.aRoutes[6]), "");
    // Drawing a formation alone keeps the assignment pictures.
    modDefPlayDiag::PlaceDefFormation(d, 2, "1", 0);
    EXPECT_EQ(NameOf(d.aRoutes[1]), "dl-rush-middle");
}

TEST_F(DefPlayDiagramTest, GameScreenPlaceDrawsTheLineupAndTellsTheScreen) {
    testing_support::ScriptedHost host;
    // 555 is in no depth chart, so the label can show him only if the lineup was read.
    modSimEngine::g_alCB[1] = 555;
    AddNumbered(555, kUser, 5);
    // Without a diagram argument the call draws into g_oGameDefDiagram, which the checks below
    // read.
    modDefPlayDiag::DrawDefPlay(64, "1", 1);
    EXPECT_EQ(modDefPlayDiag::g_oGameDefDiagram.aLabels[8].lPlayerId, 555);
    EXPECT_EQ(NameOf(modDefPlayDiag::g_oGameDefDiagram.aRoutes[8]), "pcb-blitz");
    ASSERT_EQ(host.GameValues().size(), 1u);
    EXPECT_EQ(host.GameValues()[0].sControl, modDefPlayDiag::kShowGameDefDiagram);
    // Another place, or a play outside the catalogue, draws and sends nothing.
    modDefPlayDiag::DrawDefPlay(65, "1", 0);
    modDefPlayDiag::DrawDefPlay(3000, "1", 1);
    // Still the one value from the first draw: neither of the two calls above sent another.
    EXPECT_EQ(host.GameValues().size(), 1u);
    EXPECT_EQ(NameOf(modDefPlayDiag::g_oGameDefDiagram.aRoutes[8]), "pcb-blitz");
    modDefPlayDiag::HideGameDefDiagram();
    EXPECT_FALSE(modDefPlayDiag::g_oGameDefDiagram.aMarkers[1].bVisible);
    EXPECT_FALSE(modDefPlayDiag::g_oGameDefDiagram.aRoutes[8].bVisible);
    // The game diagram is global and outlives the test, so it is put back to empty here.
    modDefPlayDiag::g_oGameDefDiagram = {};
}

// ---------------------------------------------------------------- information

const std::array<std::string, 13> kCaptions = {"",       "Rushes",       "Rush yards",        "Yards per carry",
                                               "Big plays (> 9)", "Losses", "Touchdowns",   "Passes",
                                               "Completion %",    "Yards per attempt", "Big plays (> 25)", "Sacked",
                                               "TD/INT"};

using PlayInfoDefence = DefPlayDiagramTest;

TEST_F(PlayInfoDefence, PlayNameFormationAndBlitzers) {
    modDefPlayDiag::DefPlayInfo info;
    // Filled beforehand, so that an empty line afterwards proves it was cleared and not just never
    // written.
    info.asInfo[1] = "Focus";
    modDefPlayDiag::ShowDefPlayInfo(72, "1", info); // "43-norm-Man", nobody blitzes
    EXPECT_EQ(info.sSelectPlay, "43-norm-Man");
    EXPECT_EQ(info.asInfo[1], "") << "the first line is emptied, whatever it held";
    EXPECT_EQ(info.asInfo[2], "4-3");
    EXPECT_EQ(info.asInfo[3], "None");
    EXPECT_EQ(info.asStat, kCaptions);

    // The weak-side and strong-side linebackers blitz; an empty entry is named by his place alone.
    const auto Abbr = [](std::int32_t lId) { return modGlobals::g_oPlayers->ItemById(lId)->GetAbbrName(); };
    info.asInfo[1] = "Focus";
    modDefPlayDiag::ShowDefPlayInfo(68, "1", info);
    EXPECT_EQ(info.asInfo[1], "") << "on every call";
    // The names come from the first entry of each chart slot, weak side before strong side, joined
    // by a comma.
    EXPECT_EQ(info.asInfo[3], "WLB " + Abbr(Chart(kUser).GetWLB(1)) + ", SLB " + Abbr(Chart(kUser).GetSLB(1)));
    Chart(kUser).SetWLB(1, 0);
    modDefPlayDiag::ShowDefPlayInfo(68, "1", info);
    EXPECT_EQ(info.asInfo[3], "WLB, SLB " + Abbr(Chart(kUser).GetSLB(1)));

    const modDefPlayDiag::DefPlayInfo before = info;
    modDefPlayDiag::ShowDefPlayInfo(999, "1", info);
    EXPECT_EQ(info, before);
    // Blitzers of a team that cannot be found are no "None": the call fails
    // and what was shown stays.
    EXPECT_THROW(modDefPlayDiag::ShowDefPlayInfo(68, "42", info), std::exception);
    EXPECT_EQ(info, before);
}

TEST_F(PlayInfoDefence, StatisticsOfThePlaysTracker) {
    modDefPlayDiag::DefPlayInfo info;
    // No tracker of the play: zeros.
    modDefPlayDiag::ShowDefPlayInfo(72, "1", info);
    // Without runs or passes the averages read "0" as well, so nothing is divided by zero.
    EXPECT_EQ(info.asValue,
              (std::array<std::string, 13>{"", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0/0"}));
    auto t = std::make_shared<clsPlayTracker>();
    t->Id = 72;
    t->Formation = 1;
    // Chosen so the derived lines are easy to trace: 17 yards on 4 runs give "4.25", 5 completions
    // of 8 give "62.5", and 61 yards on 8 passes are 7.625, shown as "7.6". "Touchdowns" counts
    // the 1 rushing score, while the 2 passing scores stand in "2/1".
    t->iRuns = 4, t->dRushYards = 17, t->iBigRunPlays = 1, t->iLosses = 2, t->iRushTDs = 1;
    t->iPasses = 8, t->iCompletions = 5, t->dPassYards = 61, t->iBigPassPlays = 1, t->iSacked = 3;
    t->iPassTDs = 2, t->iInts = 1;
    // Filed under the user's team alone, which is what makes the last check on team 7 meaningful.
    modGlobals::g_aoDefTrackers[kUser].Add(t);
    modDefPlayDiag::ShowDefPlayInfo(72, "1", info);
    EXPECT_EQ(info.asValue,
              (std::array<std::string, 13>{"", "4", "17", "4.25", "1", "2", "1", "8", "62.5", "7.6", "1", "3", "2/1"}));
    // Another team has no such tracker.
    modDefPlayDiag::ShowDefPlayInfo(72, "7", info);
    EXPECT_EQ(info.asValue[12], "0/0");
}

TEST_F(PlayInfoDefence, FormationStatisticsSumEveryPlayType) {
    modDefPlayDiag::DefFormationStats stats;
    // Three Nickel plays of types 1, 3 and 2 add up to 3 + 4 + 5 = 12 runs. Play 72 belongs to
    // formation 1; if it were counted, its 100 runs would turn the sum into 112.
    for (const auto& [id, iType, iRuns] : {std::tuple{51, 1, 3}, {52, 3, 4}, {83, 2, 5}, {72, 2, 100}}) {
        auto t = std::make_shared<clsPlayTracker>();
        t->Id = static_cast<std::int16_t>(id);
        t->Formation = id == 72 ? 1 : 7;
        t->PlayType = static_cast<std::int16_t>(iType);
        t->iRuns = static_cast<std::int16_t>(iRuns);
        modGlobals::g_aoDefTrackers[kUser].Add(t);
    }
    modDefPlayDiag::ShowDefFormationStats(7, "1", stats);
    EXPECT_EQ(stats.sFormation, "Nickel");
    EXPECT_EQ(stats.asStat, kCaptions);
    EXPECT_EQ(stats.asValue[1], "12");
    // A formation the team never played shows zeros.
    modDefPlayDiag::ShowDefFormationStats(8, "1", stats);
    EXPECT_EQ(stats.sFormation, "Dime");
    EXPECT_EQ(stats.asValue[1], "0");
    EXPECT_EQ(stats.asValue[12], "0/0");
    // Formation 0 changes nothing.
    const modDefPlayDiag::DefFormationStats before = stats;
    modDefPlayDiag::ShowDefFormationStats(0, "1", stats);
    EXPECT_EQ(stats, before);
}

} // namespace
