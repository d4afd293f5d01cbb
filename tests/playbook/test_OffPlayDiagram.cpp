/*
 * Checks the offensive play diagram, from the tables it is built on up to complete drawings. The
 * tables are compared with a text file written down apart, and then PlaceOffFormation and
 * DrawOffPlay fill a diagram whose spots, labels, pictures and visibility are read back. A diagram
 * keeps what an earlier draw left in it, so some tests draw twice to see what stays, and others
 * assign a fresh one first. Lineup, last play's result, play catalogue and marker Ids are globals
 * that a draw reads or writes, so tests set them beforehand. The last test takes every play with a
 * formation through all replay colours.
 */
#include "common/modNavigation.h"
#include "engine/clsGameInfo.h"
#include "playbook/OffPlayDiagramTables.h"
#include "playbook/modOffPlayRoutes.h"
#include "playbook/modOffPlayRuns.h"

#include "OffPlayDiagramFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace playbook_tests;
using modOffPlayDiag::OffPlayDiagram;

// ---------------------------------------------------------------- the tables as written down

TEST(OffPlayDiagramTables, MatchTheTablesWrittenDownApart) {
    std::ifstream in(testing_support::TempFolders::SourceFolder() / "tests/playbook/data/off_play_diagram_tables.txt");
    // Stops at once with a clear reason; without it a missing file would only show up as wrong row
    // counts at the end.
    ASSERT_TRUE(in) << "the table file is missing";
    // The text file spells the route kinds out, the code knows them by letter. An unknown word
    // makes at() throw, so a typing error in the file cannot pass unnoticed.
    const std::map<std::string, char> kKinds = {{"corner", 'c'}, {"cross", 'x'}, {"hook", 'h'},    {"in", 'i'},
                                                {"out", 'o'},    {"post", 'p'},  {"streak", 's'},  {"out-and-up", 'u'}};
    int iMarkers = 0, iOffsets = 0, iRuns = 0, iFlares = 0;
    std::string sLine;
    while (std::getline(in, sLine)) {
        if (sLine.empty() || sLine[0] == '#')
            continue;
        std::istringstream row(sLine);
        std::string sWhat;
        // The first word of a row decides which columns follow and which table the row is compared
        // with.
        row >> sWhat;
        SCOPED_TRACE(sLine);
        if (sWhat == "marker") {
            std::string sCode;
            std::int32_t l, t;
            row >> sCode >> l >> t;
            const auto* p = offdiagram::FindMarkerSpot(sCode);
            // An assertion and not an expectation, because the pointer is used right after it.
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->lLeft, l);
            EXPECT_EQ(p->lTop, t);
            ++iMarkers;
        } else if (sWhat == "formation") {
            std::size_t f;
            row >> f;
            // A formation row lists six cells of the form key/code, in the table's order. The
            // linemen are not part of it.
            for (std::size_t m = 0; m < 6; ++m) {
                std::string sCell;
                row >> sCell;
                const auto& spot = offdiagram::kFormationSpots[f][m];
                EXPECT_EQ(std::string(spot.sKey) + "/" + std::string(spot.sCode), sCell);
            }
        } else if (sWhat == "offset") {
            std::string sKind, sSide;
            std::int16_t d;
            std::int32_t l, t;
            row >> sKind >> sSide >> d >> l >> t;
            // The file writes "-" for a route without a side, since reading by words cannot yield
            // an empty column; it is turned back into the empty string here.
            const auto o = offdiagram::RouteOffsetOf(kKinds.at(sKind), d, sSide == "-" ? "" : sSide);
            EXPECT_TRUE(o.bDrawn);
            EXPECT_EQ(o.lLeft, l);
            EXPECT_EQ(o.lTop, t);
            ++iOffsets;
        } else if (sWhat == "special") {
            std::int16_t f;
            std::string sKey, sRoute, sPicture;
            std::int32_t l, t;
            row >> f >> sKey >> sRoute >> sPicture >> l >> t;
            bool bFound = false;
            // The whole row has to match in one entry. Comparing the columns separately would
            // accept values gathered from different entries.
            for (const auto& r : offdiagram::kSpecialRoutes)
                bFound = bFound || (r.iFormation == f && r.sKey == sKey && r.sRoute == sRoute &&
                                    r.sPicture == sPicture && r.lLeft == l && r.lTop == t);
            EXPECT_TRUE(bFound);
        } else if (sWhat == "flare") {
            std::int16_t f;
            std::string sKey, sRoute;
            std::int32_t l, t;
            row >> f >> sKey >> sRoute >> l >> t;
            bool bFound = false;
            for (const auto& r : offdiagram::kFlareSpots)
                bFound = bFound || (r.iFormation == f && r.sKey == sKey && r.sRoute == sRoute && r.lLeft == l &&
                                    r.lTop == t);
            EXPECT_TRUE(bFound);
            ++iFlares;
        } else if (sWhat == "run") {
            std::int16_t f, p, o;
            std::string sPicture;
            std::int32_t l, t;
            row >> f >> p >> o >> sPicture >> l >> t;
            const auto* r = offdiagram::FindRunPath(f, p, o);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->sPicture, sPicture);
            EXPECT_EQ(r->lLeft, l);
            EXPECT_EQ(r->lTop, t);
            ++iRuns;
        } else {
            ADD_FAILURE() << "unknown row";
        }
    }
    // Every row of the code's tables was written down.
    EXPECT_EQ(iMarkers, static_cast<int>(offdiagram::kMarkerSpots.size()));
    EXPECT_EQ(iRuns, static_cast<int>(offdiagram::kRunPaths.size()));
    EXPECT_EQ(iFlares, static_cast<int>(offdiagram::kFlareSpots.size()));
    // The loop above only proves that written rows exist in the code. Counting covers the other
    // direction: each kind is tried with three depths and three sides, and the drawn combinations
    // must be as many as the offset rows.
    int iDrawn = 0;
    for (const auto& k : offdiagram::kRouteKinds)
        for (std::int16_t d = 1; d <= 3; ++d)
            for (std::string_view s : {"", "L", "R"})
                iDrawn += offdiagram::RouteOffsetOf(k.cLetter, d, s).bDrawn ? 1 : 0;
    EXPECT_EQ(iOffsets, iDrawn);
}

// ---------------------------------------------------------------- markers and labels

TEST(OffPlayDiagramMarkers, BandsAndLabelColours) {
    struct Case {
        double dStars;
        const char* sFile;
        std::int32_t lColour;
    };
    // The bands change at the halves, and a half belongs to the upper one: 1.4 is still red, 1.5
    // already orange, 4.5 blue. The yellow marker is the only one with black text, the others have
    // white.
    const Case kCases[] = {
        {1, "red-player.gif", kDiagramWhite},    {1.4, "red-player.gif", kDiagramWhite},
        {1.5, "orange-player.gif", kDiagramWhite}, {2.5, "yellow-player.gif", kDiagramBlack},
        {3, "yellow-player.gif", kDiagramBlack}, {3.5, "green-player.gif", kDiagramWhite},
        {4.5, "blue-player.gif", kDiagramWhite}, {5, "blue-player.gif", kDiagramWhite},
    };
    for (const Case& c : kCases) {
        DiagramElement label;
        // A colour no band uses, so a call that forgot to set the label's colour would be noticed.
        label.lColour = 12345;
        const std::string sPath = modNavigation::GetPlayerMarkerImage(c.dStars, label);
        EXPECT_EQ(std::filesystem::path(sPath).filename().string(), c.sFile) << c.dStars;
        EXPECT_EQ(std::filesystem::path(sPath).parent_path(),
                  platform::ProgramFolder() / "graphics/screens/offplaydiagram");
        EXPECT_EQ(label.lColour, c.lColour) << c.dStars;
    }
}

class OffPlayDiagramFormation : public OffDiagramTest {};

TEST_F(OffPlayDiagramFormation, ShotgunSpotsAndLabelsBelowTheirMarkers) {
    // The last argument selects where the players come from: 0 takes the depth chart, 1 the
    // current lineup.
    modOffPlayDiag::PlaceOffFormation(m_d, 8, "1", 0);
    // Entry 0 is a filler, so an index equals the marker number. Markers 1 to 6 are the players
    // whose spots depend on the formation, 7 to 11 the linemen.
    const std::pair<std::int32_t, std::int32_t> kSpots[] = {
        {0, 0}, {2340, 2550}, {2900, 2400}, {745, 1920}, {375, 1650}, {4590, 1650}, {3740, 1920},
        {1405, 1650}, {1875, 1650}, {2340, 1650}, {2805, 1650}, {3270, 1650}};
    const char* const kCaptions[] = {"", "QB", "RB", "WR3", "SE", "FL", "TE", "LT", "LG", "C", "RG", "RT"};
    for (std::size_t i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_d.aMarkers[i].lLeft, kSpots[i].first);
        EXPECT_EQ(m_d.aMarkers[i].lTop, kSpots[i].second);
        EXPECT_EQ(m_d.aLabels[i].sCaption, kCaptions[i]);
        EXPECT_EQ(m_d.aLabels[i].lLeft, m_d.aMarkers[i].lLeft);
        // Moved labels stand 25 below their marker; the linemen's keep their design spot.
        EXPECT_EQ(m_d.aLabels[i].lTop, i <= 6 ? m_d.aMarkers[i].lTop + 25 : 1680);
        EXPECT_TRUE(m_d.aLabels[i].bVisible && m_d.aMarkers[i].bVisible);
    }
    EXPECT_EQ(m_d.aLabels[1].lTop, 2575);
    // Labels name the depth chart's starters; the marker table follows.
    EXPECT_EQ(m_d.aLabels[2].lPlayerId, 1002);
    // The marker table must hold the same player as the drawing, as it is a second record of who
    // stands where.
    EXPECT_EQ(modOffPlayDiag::g_alOffDiagIds[6], 1009);
    EXPECT_EQ(Name(m_d.aMarkers[3]), "green-player.gif");
}

TEST_F(OffPlayDiagramFormation, FormationOutsideTheRangeKeepsTheEarlierSpotsButFillsAndShows) {
    modOffPlayDiag::PlaceOffFormation(m_d, 8, "1", 0);
    OffPlayDiagram before = m_d;
    modOffPlayDiag::PlaceOffFormation(m_d, 16, "1", 0);
    // Formation 16 sets no spots, so those of formation 8 remain; team and mode are the same, so
    // refilling the labels gives an equal diagram.
    EXPECT_EQ(m_d, before);
    // A code without a marker spot must leave the marker alone: 2900 is still the back's place
    // from the shotgun formation.
    modOffPlayDiag::StyleOffPositionLabels(m_d, 2, "XX9");
    EXPECT_EQ(m_d.aMarkers[2].lLeft, 2900);
}

TEST_F(OffPlayDiagramFormation, TipsInBothLabelModes) {
    using namespace modSimEngine;
    // Set before the mode 0 draw too, where the tip must leave the energy out.
    modSimEngine::g_oGameStats.Line(1001)->Energy = 87;
    modOffPlayDiag::PlaceOffFormation(m_d, 4, "1", 0);
    EXPECT_EQ(m_d.aLabels[1].sTooltip, "#11 John Smith");
    // Mode 1 reads the lineup; the user's players carry their energy, the other team's do not.
    g_lQB = 1001;
    // A player of the other team in the user's lineup slot. The missing percentage shows that the
    // tip goes by the player's own team and not by the team the diagram is drawn for.
    g_lRB = 2002;
    modOffPlayDiag::PlaceOffFormation(m_d, 4, "1", 1);
    EXPECT_EQ(m_d.aLabels[1].sTooltip, "#11 John Smith (87%)");
    EXPECT_EQ(m_d.aLabels[3].sCaption, "RB");
    EXPECT_EQ(m_d.aLabels[3].sTooltip, "#12 John Smith");
    EXPECT_EQ(modOffPlayDiag::g_alOffDiagIds[3], 2002);
}

TEST_F(OffPlayDiagramFormation, AnEmptySpotKeepsItsCaptionButLosesTipMarkerAndId) {
    modOffPlayDiag::PlaceOffFormation(m_d, 4, "1", 0);
    // Makes sure that the spot was filled, so the 0 further down is a change made by the second
    // draw.
    ASSERT_EQ(modOffPlayDiag::g_alOffDiagIds[4], 1004);
    modGlobals::g_oTeams->Item("1")->OffDepth()->SetSE(1, 0);
    modOffPlayDiag::PlaceOffFormation(m_d, 4, "1", 0);
    EXPECT_EQ(m_d.aLabels[4].sCaption, "SE");
    EXPECT_EQ(m_d.aLabels[4].sTooltip, "");
    EXPECT_EQ(m_d.aMarkers[4].sPicture, "");
    EXPECT_EQ(m_d.aLabels[4].lPlayerId, 0);
    EXPECT_EQ(modOffPlayDiag::g_alOffDiagIds[4], 0);
    // The same in the lineup: an empty slot names nobody.
    modOffPlayDiag::PlaceOffFormation(m_d, 4, "1", 1);
    // This test puts nobody into the lineup, so mode 1 finds eleven empty slots and has to
    // overwrite the Ids the depth chart draw left behind.
    for (std::size_t i = 1; i <= 11; ++i)
        EXPECT_EQ(modOffPlayDiag::g_alOffDiagIds[i], 0) << i;
}

TEST_F(OffPlayDiagramFormation, MarkersAtTheScoutingLevelOfTheUsersStaffForOwnPlayersElseTheCollegeScouts) {
    const auto pUser = modGlobals::g_oTeams->Item("1");
    // A different band at every level: level 1 red ... level 5 blue.
    const double kValues[] = {0, 40, 48, 60, 66, 80};
    for (std::int32_t lId : {1001, 2001}) {
        auto p = modGlobals::g_oPlayers->ItemById(lId);
        for (std::int16_t level = 1; level <= 5; ++level)
            p->SetCurrValue(kValues[level], level);
    }
    const char* const kBands[] = {"", "red", "orange", "yellow", "green", "blue"};
    // If both scouts had the same level, the two draws below would give one colour and prove
    // nothing.
    ASSERT_NE(pUser->GetTeamScout("QB"), pUser->GetCollegeScout("QB")) << "the fixture cannot tell them apart";
    modOffPlayDiag::PlaceOffFormation(m_d, 4, "1", 0);
    EXPECT_EQ(Name(m_d.aMarkers[1]), std::string(kBands[pUser->GetTeamScout("QB")]) + "-player.gif");
    modOffPlayDiag::PlaceOffFormation(m_d, 4, "2", 0);
    // Team 2's player is still judged by the staff of the user's team, here by its college scout;
    // team 2's own staff plays no part.
    EXPECT_EQ(Name(m_d.aMarkers[1]), std::string(kBands[pUser->GetCollegeScout("QB")]) + "-player.gif");
}

// ---------------------------------------------------------------- routes

TEST(OffPlayDiagramRouteNames, FromTheRouteCode) {
    struct Case {
        const char* sRoute;
        const char* sName;
    };
    // A code is a kind letter, an optional side and a depth digit; the name puts them as depth,
    // kind, side, so "pR2" gives "medium-post-right". A flare drops its depth. Letters are
    // case-sensitive: "P" is no kind, which leaves "medium-right". Depth 9 has no word, which
    // leaves a leading dash.
    const Case kCases[] = {
        {"s3", "long-streak"},   {"sL2", "medium-streak-left"}, {"fR1", "flare-right"}, {"fL3", "flare-left"},
        {"pR2", "medium-post-right"}, {"cL1", "short-corner-left"}, {"uR3", "long-out-and-up-right"},
        {"PR2", "medium-right"}, {"r0", ""},  {"xL9", "-cross-left"},
    };
    for (const Case& c : kCases) {
        std::string sSide, sLetter;
        // Starts at a value no code contains, so a split that failed to set the depth would show
        // in the name.
        std::int16_t iDepth = -1;
        modOffPlayRoutes::SplitRouteCode(c.sRoute, sSide, sLetter, iDepth);
        EXPECT_EQ(modOffPlayRoutes::GetRouteImageName(iDepth, sLetter, sSide), c.sName) << c.sRoute;
    }
}

class OffPlayDiagramRoutes : public OffDiagramTest {
protected:
    // The last argument is the replay flag. At 0 the pictures stay uncoloured, whatever the last
    // play's result was.
    void Draw(std::int16_t iPlay) { modOffPlayDiag::DrawOffPlay(m_d, iPlay, "1", 0, 0); }
};

TEST_F(OffPlayDiagramRoutes, WorkedRowsOfThePlacement) {
    struct Case {
        std::int16_t iPlay;
        // The play's own receiver slot, which is also the index of the route image. It is not the
        // marker number.
        std::size_t iSlot;
        const char* sName;
        std::int32_t lLeft, lTop;
    };
    // From the wide spots the picture follows the coded depth: "pR1" short, "pL2" medium, "pR3"
    // long. Players standing further back get a longer picture for the same code: "oR1" from the
    // up-back spot is medium, and "s1" and "pL2" from deep spots are both long. Play 80 uses one
    // hook picture twice, and only the spot decides where it goes.
    const Case kCases[] = {
        {78, 1, "long-post-right.gif", 590, 155},      // Single Back SE "pR3"
        {22, 1, "medium-post-left.gif", 4230, 870},    // I Form FL "pL2"
        {126, 4, "long-in-right.gif", 3900, 395},      // Spread WR5 "iR3"
        {114, 3, "short-post-right.gif", 265, 1125},   // Trips SE "pR1"
        {77, 3, "long-streak.gif", 2515, 1000},        // Single Back RB "s1" from a deep spot
        {48, 2, "short-cross-left.gif", 3355, 1150},   // Shotgun FL "xL1"
        {80, 2, "short-hook-right.gif", 4710, 1440},   // FL's hook from the sideline spot
        {80, 3, "short-hook-right.gif", 950, 1440},    // the same hook from the slot
        {53, 3, "long-post-left.gif", 2685, 1045},     // Wishbone WB "pL2" from a deep spot
        {91, 3, "medium-out-right.gif", 2540, 1320},   // Wishbone FB "oR1" from the up-back spot
        {25, 4, "medium-in-left.gif", 2040, 1335},     // I Form RB "iL1": its own row
        {78, 4, "flare-left.gif", 1410, 2565},         // Single Back RB "fL1"
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.iPlay);
        Draw(c.iPlay);
        const DiagramElement& e = m_d.aRoutes[c.iSlot];
        EXPECT_EQ(Name(e), c.sName);
        EXPECT_EQ(e.lLeft, c.lLeft);
        EXPECT_EQ(e.lTop, c.lTop);
        EXPECT_TRUE(e.bVisible);
    }
}

TEST_F(OffPlayDiagramRoutes, OnlyTheSlotsOfThePlayAreDrawnAndShown) {
    Draw(126); // five receivers
    Draw(22);  // three: images 4 and 5 keep the earlier drawing but are hidden
    EXPECT_EQ(Name(m_d.aRoutes[4]), "long-in-right.gif");
    // The old picture is still there, so whoever shows the diagram has to go by bVisible and not
    // by whether sPicture is filled.
    EXPECT_FALSE(m_d.aRoutes[4].bVisible);
    EXPECT_FALSE(m_d.aRoutes[5].bVisible);
    EXPECT_TRUE(m_d.aRoutes[3].bVisible);
}

TEST_F(OffPlayDiagramRoutes, ALetterWithoutAKindKeepsTheImageWhereItStoodAndFindsNoPicture) {
    // This is the play in the global catalogue and not a copy, which is why the next Draw sees the
    // changed route.
    auto pPlay = modGlobals::g_oOffPlays->ItemById(22);
    Draw(22);
    // The image needs a known place first, since the point is that a code without a kind clears
    // the picture but does not move it.
    const DiagramElement before = m_d.aRoutes[1];
    pPlay->SetRoute("PL2", 1);
    Draw(22);
    EXPECT_EQ(m_d.aRoutes[1].lLeft, before.lLeft);
    EXPECT_EQ(m_d.aRoutes[1].lTop, before.lTop);
    EXPECT_EQ(m_d.aRoutes[1].sPicture, ""); // "medium-left" is no picture
}

TEST_F(OffPlayDiagramRoutes, RollOutsAndPlayAction) {
    struct Case {
        std::int16_t iPlay;
        const char* sName; // image 5
        std::int32_t lLeft, lTop;
    };
    // Roll-outs and play-action share image 5, which is also the fifth receiver's image. The place
    // of the play-action picture varies from play to play, so several plays are listed.
    const Case kCases[] = {
        {211, "roll-out-left.gif", 1650, 2030},
        {138, "roll-out-right.gif", 2650, 2030},
        {38, "play-action-straight.gif", 1860, 1105},  // Pro Set, no back among the options
        {60, "play-action-straight.gif", 3060, 980},
        {218, "play-action-straight.gif", 2500, 1105},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.iPlay);
        // A fresh diagram for each case; otherwise the picture of the previous play could still be
        // in image 5 and satisfy the check.
        m_d = OffPlayDiagram{};
        Draw(c.iPlay);
        EXPECT_EQ(Name(m_d.aRoutes[5]), c.sName);
        EXPECT_EQ(m_d.aRoutes[5].lLeft, c.lLeft);
        EXPECT_EQ(m_d.aRoutes[5].lTop, c.lTop);
        EXPECT_TRUE(m_d.aRoutes[5].bVisible);
    }
    // Play 211's quarterback slot "r0" names no picture.
    m_d = OffPlayDiagram{};
    Draw(211);
    EXPECT_EQ(m_d.aRoutes[3].sPicture, "");
    EXPECT_TRUE(m_d.aRoutes[3].bVisible);
    // Play 84 has its back among the options: no play-action picture, image 5 untouched and hidden.
    m_d = OffPlayDiagram{};
    Draw(84);
    // Compared with the image of an untouched diagram, so a changed place or visibility would be
    // noticed as well as a picture.
    EXPECT_EQ(m_d.aRoutes[5], OffPlayDiagram{}.aRoutes[5]);
}

// The replay's colours: the last play's result on the receiver's or runner's slot.
class OffPlayDiagramReplay : public OffDiagramTest {
protected:
    void SetUp() override {
        OffDiagramTest::SetUp();
        // The colour is found in two steps: the player's Id is looked up in the lineup to get a
        // slot code, and that code is looked up among the play's options. Both players have to
        // stand in the lineup for the cases below.
        modSimEngine::g_alWR[2] = 1005; // the flanker, slot code 4
        modSimEngine::g_lRB = 1002;     // slot code 1
    }
};

TEST_F(OffPlayDiagramReplay, ColoursByTheResult) {
    struct Case {
        bool bPass;
        std::int16_t iInt, iComplete, iFumble, iYardage;
        std::int32_t lScore;
        const char* sColour;
    };
    // Bad results come first: an interception is red even on a completed scoring catch. A
    // completed pass is yellow up to 14 yards and green from 15; for a run green starts at 10. A
    // score turns green into blue but lifts nothing else: a five-yard scoring pass stays yellow.
    const Case kCases[] = {
        {true, 1, 1, 0, 30, 1005, "red"},    {true, 0, 0, 0, 0, 0, "orange"}, {true, 0, 1, 0, 14, 0, "yellow"},
        {true, 0, 1, 0, 15, 0, "green"},     {true, 0, 1, 0, 20, 1005, "blue"}, {true, 0, 1, 0, 5, 1005, "yellow"},
        {false, 0, 0, 1, 40, 0, "red"},      {false, 0, 0, 0, 3, 0, "orange"}, {false, 0, 0, 0, 9, 0, "yellow"},
        {false, 0, 0, 0, 10, 0, "green"},    {false, 0, 0, 0, 10, 1002, "blue"},
    };
    for (const Case& c : kCases) {
        clsGameInfo& g = *modGlobals::g_oGameInfo;
        // Clears the previous case's result. A receiver left over from a pass would otherwise
        // still be set when the run cases are drawn.
        g = clsGameInfo{};
        g.iInt = c.iInt;
        g.iComplete = c.iComplete;
        g.iFumble = c.iFumble;
        g.iYardage = c.iYardage;
        if (c.bPass) {
            g.lReceiver = 1005;
            g.lScoreReceiver = c.lScore;
        } else {
            g.lRunner = 1002;
            g.lScoreRunner = c.lScore;
        }
        SCOPED_TRACE(c.sColour);
        // Pass play 22: FL "pL2" in slot 1, TE and SE plain. Run play 134: the back's path.
        modOffPlayDiag::DrawOffPlay(m_d, c.bPass ? 22 : 134, "1", 1, 1);
        if (c.bPass) {
            EXPECT_EQ(Name(m_d.aRoutes[1]), std::string("medium-post-left-") + c.sColour + ".gif");
            // The other two routes must stay plain, so the colour is tied to the receiver's slot
            // and not to the play.
            EXPECT_EQ(Name(m_d.aRoutes[2]), "short-out-right.gif");
            EXPECT_EQ(Name(m_d.aRoutes[3]), "medium-post-right.gif");
        } else {
            EXPECT_EQ(Name(m_d.aRoutes[1]), std::string("doublete/hb-tackle-left-") + c.sColour + ".gif");
        }
    }
}

TEST_F(OffPlayDiagramReplay, ATargetOnNoSlotColoursNothing) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.lReceiver = 1002; // the back is on none of play 22's slots
    g.iComplete = 1;
    // A complete pass of 20 yards would be green if a slot were found, so the plain picture is due
    // to the missing slot alone.
    g.iYardage = 20;
    modOffPlayDiag::DrawOffPlay(m_d, 22, "1", 1, 1);
    EXPECT_EQ(Name(m_d.aRoutes[1]), "medium-post-left.gif");
    // Without the replay flag nothing is coloured either.
    g.lReceiver = 1005;
    modOffPlayDiag::DrawOffPlay(m_d, 22, "1", 1, 0);
    EXPECT_EQ(Name(m_d.aRoutes[1]), "medium-post-left.gif");
}

TEST_F(OffPlayDiagramRoutes, AMissingColouredPictureLeavesTheImageEmpty) {
    DiagramElement e;
    std::string sName = "medium-post-left";
    modOffPlayRoutes::SetRouteImage(e, sName, "purple");
    // The name is passed by reference and gets the colour added even when no such picture exists;
    // only the element's picture stays empty.
    EXPECT_EQ(sName, "medium-post-left-purple");
    EXPECT_EQ(e.sPicture, "");
    // Unlike the route helper, this one is given the full path, without colour and extension.
    modOffPlayRuns::SetRunImage(e, (platform::ProgramFolder() / "graphics/screens/offplaydiagram/doublete/hb-tackle-left").string(), "purple");
    EXPECT_EQ(e.sPicture, "");
}

// ---------------------------------------------------------------- run paths

TEST_F(OffPlayDiagramRoutes, RunPaths) {
    struct Case {
        std::int16_t iPlay;
        std::size_t iImage;
        const char* sName;
        std::int32_t lLeft, lTop;
    };
    // A play may draw up to three paths, one for each player involved, as play 207 does. The
    // picture's folder does not have to fit the play's formation: play 88 takes one picture from
    // singleback and one from trips, the latter also being play 116's only path.
    const Case kCases[] = {
        {134, 1, "doublete/hb-tackle-left.gif", 1350, 1275},
        {207, 1, "flexbone/rb-tr-op-r.gif", 1365, 1155},
        {207, 2, "flexbone/qb-tr-op-r.gif", 2775, 1210},
        {207, 3, "flexbone/fb-tr-op-r.gif", 2775, 1400},
        {17, 1, "iform/hb-toss-right.gif", 2790, 1305},
        {17, 2, "iform/fb-fake-toss-l.gif", 2175, 1260},
        {88, 1, "singleback/wr-end-around-r.gif", 1005, 1035},
        {88, 2, "trips/rb-blast-l.gif", 2235, 1275},
        {116, 1, "trips/rb-blast-l.gif", 2235, 1275},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.iPlay);
        Draw(c.iPlay);
        const DiagramElement& e = m_d.aRoutes[c.iImage];
        EXPECT_EQ(Name(e), c.sName);
        EXPECT_EQ(e.lLeft, c.lLeft);
        EXPECT_EQ(e.lTop, c.lTop);
        EXPECT_TRUE(e.bVisible);
    }
    // Play 116's second image is emptied but shown; play 228 draws no path at all.
    Draw(116);
    // Play 88 was drawn into the same diagram before and left a picture in image 2, so an empty
    // one here shows that the draw clears it.
    EXPECT_EQ(m_d.aRoutes[2].sPicture, "");
    EXPECT_TRUE(m_d.aRoutes[2].bVisible);
    Draw(228);
    // Play 116 left its picture in image 1, so this too has to be cleared and not just left alone.
    EXPECT_EQ(m_d.aRoutes[1].sPicture, "");
    EXPECT_EQ(m_d.aRoutes[2].sPicture, "");
    EXPECT_TRUE(m_d.aRoutes[1].bVisible && m_d.aRoutes[2].bVisible);
    EXPECT_FALSE(m_d.aRoutes[3].bVisible);
}

TEST_F(OffPlayDiagramReplay, OnlyTheRunnersPathIsColouredAndTheSecondPicturesStayPlain) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.lRunner = 1002;
    g.iYardage = 2;
    // Two yards give orange, and only on image 1, the runner's. The quarterback's path in image 2
    // stays plain although it belongs to the same play.
    modOffPlayDiag::DrawOffPlay(m_d, 207, "1", 1, 1);
    EXPECT_EQ(Name(m_d.aRoutes[1]), "flexbone/rb-tr-op-r-orange.gif");
    EXPECT_EQ(Name(m_d.aRoutes[2]), "flexbone/qb-tr-op-r.gif");
    modOffPlayDiag::DrawOffPlay(m_d, 17, "1", 1, 1);
    EXPECT_EQ(Name(m_d.aRoutes[1]), "iform/hb-toss-right-orange.gif");
    EXPECT_EQ(Name(m_d.aRoutes[2]), "iform/fb-fake-toss-l.gif");
}

// ---------------------------------------------------------------- bad input and the game screen

TEST_F(OffPlayDiagramRoutes, APlayOutsideTheCatalogueChangesNothing) {
    Draw(22);
    const OffPlayDiagram before = m_d;
    // The marker Ids are compared along with the diagram, because an unknown play must be turned
    // down before the formation is placed, which would rewrite both.
    const auto ids = modOffPlayDiag::g_alOffDiagIds;
    // One number beyond the catalogue and 0, the value an unset play would have.
    Draw(9999);
    Draw(0);
    EXPECT_EQ(m_d, before);
    EXPECT_EQ(modOffPlayDiag::g_alOffDiagIds, ids);
}

TEST_F(OffPlayDiagramRoutes, TheGameScreensDiagramIsDrawnOnlyForItsPlace) {
    // This overload draws into a global diagram that lives on between tests, so it is emptied
    // first; otherwise an earlier drawing could pass for a new one.
    modOffPlayDiag::g_oGameOffDiagram = OffPlayDiagram{};
    // The third argument is the place asked for. With 2 the call must leave the game's diagram
    // untouched, with 1 it draws.
    modOffPlayDiag::DrawOffPlay(22, "1", 2, 0);
    EXPECT_EQ(modOffPlayDiag::g_oGameOffDiagram, OffPlayDiagram{});
    modOffPlayDiag::DrawOffPlay(22, "1", 1, 0);
    EXPECT_EQ(Name(modOffPlayDiag::g_oGameOffDiagram.aRoutes[1]), "medium-post-left.gif");
    // Hiding is expected to switch off the visibility of routes and labels alike.
    modOffPlayDiag::HideGameOffDiagram();
    EXPECT_FALSE(modOffPlayDiag::g_oGameOffDiagram.aRoutes[1].bVisible);
    EXPECT_FALSE(modOffPlayDiag::g_oGameOffDiagram.aLabels[1].bVisible);
    // Puts the global back to empty for whatever test runs next in this process.
    modOffPlayDiag::g_oGameOffDiagram = OffPlayDiagram{};
}

// ---------------------------------------------------------------- every play's pictures

class PlayDiagramPicturesOffence : public OffDiagramTest {};

// Every play composed through the diagram, its replay colours included, names
// only pictures the built program folder holds (r0 and play 228 name none).
TEST_F(PlayDiagramPicturesOffence, EveryOffensivePlayFindsItsPictures) {
    int iPlays = 0;
    for (const auto& pPlay : *modGlobals::g_oOffPlays) {
        // Catalogue entries without a formation cannot be placed and are not counted.
        if (pPlay->Formation < 1)
            continue;
        SCOPED_TRACE(pPlay->Id);
        m_d = OffPlayDiagram{};
        modOffPlayDiag::DrawOffPlay(m_d, pPlay->Id, "1", 0, 0);
        for (std::size_t m = 1; m <= 11; ++m)
            EXPECT_FALSE(m_d.aMarkers[m].sPicture.empty()) << "marker " << m;
        // Image 5 counts only if it is shown, since a play with one of these codes may leave it
        // hidden, as play 84 shows for play-action.
        if (m_d.aRoutes[5].bVisible && (pPlay->PlayCode == 9 || pPlay->PlayCode == 10)) {
            EXPECT_FALSE(m_d.aRoutes[5].sPicture.empty());
        }
        // These two plays draw a second path, which the slot loop below would not ask for by
        // itself.
        if (pPlay->Id == 17 || pPlay->Id == 88) {
            EXPECT_FALSE(m_d.aRoutes[2].sPicture.empty());
        }
        // The empty string stands for the plain picture, the rest are the five replay colours.
        for (const char* sColour : {"", "red", "orange", "yellow", "green", "blue"})
            for (std::int16_t i = 1; i <= 5; ++i) {
                const std::int16_t iCode = pPlay->GetOption(i);
                // Options of 0 or less are unused slots, which have no picture to look for.
                if (iCode <= 0)
                    continue;
                // Each combination works on a copy, so a picture emptied for one colour does not
                // carry over to the next. The slot's own option code is passed as the target, so
                // it is this slot that gets coloured.
                modOffPlayRoutes::RouteImages images = m_d.aRoutes;
                if (pPlay->RunPass == 1)
                    modOffPlayRoutes::PlaceRoutes(pPlay->Id, images, iCode, sColour);
                else
                    modOffPlayRuns::PlaceRunPath(pPlay->Id, images, iCode, sColour);
                const bool bNone = (pPlay->RunPass == 1 && pPlay->GetRoute(i) == "r0") || pPlay->Id == 228;
                // Checked both ways: a picture must be there unless the slot is one of the known
                // exceptions, and the exceptions must really be empty. A missing coloured file
                // leaves the image empty and is reported with slot and colour.
                EXPECT_EQ(images[static_cast<std::size_t>(i)].sPicture.empty(), bNone)
                    << "slot " << i << " " << sColour;
            }
        ++iPlays;
    }
    // Guards against a catalogue that is empty or cut short, with which the loop would pass
    // without having checked much.
    EXPECT_GT(iPlays, 200);
}

} // namespace
