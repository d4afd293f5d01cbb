// The rush, blitz and zone placers and the assignments of every defensive play,
// against the tables copied apart from the code.
#include "playbook/clsDefPlay.h"
#include "playbook/clsDefPlayList.h"
#include "playbook/modDefRoutes.h"

#include "DefDiagramFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace playbook_tests;
using modDefRoutes::Pictures;
using modDefRoutes::Suffixes;

// What an untouched sentinel looks like: slot 3 is "old-3" at 7003, 9003. The numbers differ by
// slot and lie far beyond the spots in these tests, so a picture that was moved or swapped stands
// out. They must agree with what Sentinels fills in.
Seen kOld(std::size_t s) { return {"old-" + std::to_string(s), static_cast<std::int32_t>(7000 + s), static_cast<std::int32_t>(9000 + s)}; }
// A picture emptied where it stood.
Seen kEmptied(std::size_t s) { return {"", static_cast<std::int32_t>(7000 + s), static_cast<std::int32_t>(9000 + s)}; }

using DefPlayDiagramPlacers = DefDiagramTest;

TEST_F(DefPlayDiagramPlacers, LineRushOfEveryFormationAndKind) {
    // Formations 0 and 11 and rush kinds 0 and 5 lie just outside the ones the plays use (1 to 10
    // and 1 to 4), so the loops also cover codes with nothing to place.
    for (int f = 0; f <= 11; ++f) {
        for (int k = 0; k <= 5; ++k) {
            SCOPED_TRACE("formation " + std::to_string(f) + " rush " + std::to_string(k));
            Pictures a = Sentinels<12>();
            modDefRoutes::PlaceLineRush(static_cast<std::int16_t>(f), static_cast<std::int16_t>(k), a, Suffixes{});
            const auto it = Data().rush.find({f, k});
            for (std::size_t s = 1; s <= 11; ++s) {
                // Three outcomes for a slot: the table's picture and spot if it has an entry, an
                // emptied picture if the slot belongs to the line without an entry, and no change
                // at all beyond the line.
                if (it != Data().rush.end() && it->second.count(static_cast<int>(s)))
                    EXPECT_EQ(SeenOf(a[s]), it->second.at(static_cast<int>(s))) << "slot " << s;
                else if (static_cast<int>(s) <= Data().LineSize(f))
                    EXPECT_EQ(SeenOf(a[s]), kEmptied(s)) << "slot " << s; // no entry: emptied, not moved
                else
                    EXPECT_EQ(SeenOf(a[s]), kOld(s)) << "slot " << s;
            }
        }
    }
}

TEST_F(DefPlayDiagramPlacers, BlitzPathOfEveryFormationAndSlot) {
    for (int f = 0; f <= 11; ++f) {
        for (int s = 0; s <= 12; ++s) {
            SCOPED_TRACE("formation " + std::to_string(f) + " slot " + std::to_string(s));
            // A lone picture made as sentinel 0, so when emptied it still stands at 7000, 9000
            // whatever slot number is passed.
            DiagramElement e = Sentinels<1>()[0];
            modDefRoutes::PlaceBlitzPaths(static_cast<std::int16_t>(f), static_cast<std::int16_t>(s), e, "");
            const auto it = Data().blitz.find({f, s});
            // A blitz without an entry empties the picture it was given, for slots 0 and 12 as
            // well, but leaves it in place.
            EXPECT_EQ(SeenOf(e), it != Data().blitz.end() ? it->second : kEmptied(0));
        }
    }
}

TEST_F(DefPlayDiagramPlacers, ZoneDropsMoveOnlyTheirRow) {
    for (int f = 0; f <= 11; ++f) {
        for (int z : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}) {
            SCOPED_TRACE("formation " + std::to_string(f) + " zone " + std::to_string(z));
            Pictures a = Sentinels<12>();
            modDefRoutes::PlaceZoneDrops(static_cast<std::int16_t>(f), static_cast<std::int16_t>(z), a, Suffixes{});
            const auto it = Data().zones.find({f, z});
            for (std::size_t s = 1; s <= 11; ++s) {
                // Unlike the line rush, a drop empties nothing: slots outside its row keep both
                // name and place. That is what lets a play lay several drops and blitzes over each
                // other.
                if (it != Data().zones.end() && it->second.count(static_cast<int>(s)))
                    EXPECT_EQ(SeenOf(a[s]), it->second.at(static_cast<int>(s))) << "slot " << s;
                else
                    EXPECT_EQ(SeenOf(a[s]), kOld(s)) << "slot " << s;
            }
        }
    }
}

TEST_F(DefPlayDiagramPlacers, SuffixNamesOneSlotsPictureAndAMissingOneIsEmpty) {
    Suffixes as;
    // The index is the slot, so of the four linemen only the second asks for a coloured picture.
    as[2] = "red";
    Pictures a = Sentinels<12>();
    modDefRoutes::PlaceLineRush(1, 1, a, as);
    EXPECT_EQ(SeenOf(a[1]), (Seen{"dl-rush-middle", 1410, 1605}));
    EXPECT_EQ(SeenOf(a[2]), (Seen{"", 2100, 1605})); // placed, but no such file
    EXPECT_EQ(SeenOf(a[4]), (Seen{"dl-rush-middle", 3540, 1605}));

    // With the file now present the same call finds a picture for slot 2; before, the name with
    // "red" had no file behind it and came out empty.
    Touch(DefPictureFolder() / "dl-rush-middle-blue.gif");
    as[2] = "blue";
    modDefRoutes::PlaceLineRush(1, 1, a, as);
    EXPECT_EQ(NameOf(a[2]), "dl-rush-middle-blue");
    EXPECT_EQ(NameOf(a[3]), "dl-rush-middle");
}

TEST_F(DefPlayDiagramPlacers, BlitzLaidOverAZoneBlitzWins) {
    Pictures a = Sentinels<12>();
    // Zone code 4 already draws slot 5 as a blitz. The picture's name is the same as in the blitz
    // below, so only the spot, 960, 990 against 880, 1020, tells which placer came last.
    modDefRoutes::PlaceZoneDrops(1, 4, a, Suffixes{});
    EXPECT_EQ(SeenOf(a[5]), (Seen{"wlb-blitz", 960, 990}));
    modDefRoutes::PlaceBlitzPaths(1, 5, a[5], "");
    EXPECT_EQ(SeenOf(a[5]), (Seen{"wlb-blitz", 880, 1020}));
}

// ---------------------------------------------------------------- the plays

// What a play's row draws, replayed from the copied tables: the pictures start
// emptied where they stand, the line rush, then each call in order.
std::array<Seen, 12> Expected(const DefDiagramData::Row& row) {
    std::array<Seen, 12> out;
    for (std::size_t s = 0; s < 12; ++s)
        out[s] = kEmptied(s);
    const int f = row.iFormation;
    const auto rush = Data().rush.find({f, row.iRush});
    // Only the slots of the line are filled from the rush table; a lineman without an entry stays
    // emptied.
    for (int s = 1; s <= Data().LineSize(f); ++s)
        if (rush != Data().rush.end() && rush->second.count(s))
            out[static_cast<std::size_t>(s)] = rush->second.at(s);
    for (const std::string& c : row.asCalls) {
        // A call is a letter and a number: "Z4" is zone code 4, while any other letter makes the
        // number a slot that blitzes.
        const int n = std::stoi(c.substr(1));
        // A zone call may fill several slots, and later calls overwrite earlier ones, so the order
        // in the row matters. A zone without a row changes nothing.
        if (c[0] == 'Z') {
            const auto zone = Data().zones.find({f, n});
            if (zone != Data().zones.end())
                for (const auto& [s, p] : zone->second)
                    out[static_cast<std::size_t>(s)] = p;
        } else {
            // Here the number is also the index into the result, so it has to lie within 0 to 11.
            // Without an entry only the name is cleared, and the spot stays where an earlier zone
            // call may have moved it.
            const auto blitz = Data().blitz.find({f, n});
            if (blitz != Data().blitz.end())
                out[static_cast<std::size_t>(n)] = blitz->second;
            else
                out[static_cast<std::size_t>(n)].sName.clear();
        }
    }
    return out;
}

using DefPlayDiagramPlays = DefDiagramTest;

TEST_F(DefPlayDiagramPlays, EveryPlayDrawsItsRow) {
    int iPlays = 0;
    for (std::int16_t id = 20; id <= 181; ++id) {
        SCOPED_TRACE("play " + std::to_string(id));
        const auto pPlay = modGlobals::g_oDefPlays->ItemById(id);
        const auto row = Data().rows.find(id);
        // Both must hold before going on, because the play and its row are read straight away
        // below.
        ASSERT_TRUE(pPlay);
        ASSERT_NE(row, Data().rows.end());
        ++iPlays;
        EXPECT_EQ(pPlay->Formation, row->second.iFormation);
        // The rush follows the play's side and its zone blitz.
        const int iRush = pPlay->PlayCode == 8 ? 4 : pPlay->GetPlayDir() == "L" ? 2 : pPlay->GetPlayDir() == "R" ? 3 : 1;
        EXPECT_EQ(row->second.iRush, iRush);
        Pictures a = Sentinels<12>();
        modDefRoutes::PlaceDefAssignments(id, a, 0, "");
        // Names and spots are both compared, so a right picture at a wrong place fails too.
        const std::array<Seen, 12> expected = Expected(row->second);
        for (std::size_t s = 1; s <= 11; ++s)
            EXPECT_EQ(SeenOf(a[s]), expected[s]) << "slot " << s;
    }
    // 181 - 20 + 1 = 162, so no id in the range was skipped.
    EXPECT_EQ(iPlays, 162);
}

// Named plays, slot by slot ("" an empty picture, wherever it stands).
struct NamedPlay {
    std::int16_t iId;
    // Entry 0 is a filler, so that the index is the slot number.
    std::array<const char*, 12> asSlots; // "name left top"
};

std::string Describe(const DiagramElement& e) {
    // An empty picture gives "" whatever its place, since the sentinel's numbers would otherwise
    // have to be written into each case. A filled one reads like "dl-rush-middle 1110 1605".
    return e.sPicture.empty() ? "" : NameOf(e) + " " + std::to_string(e.lLeft) + " " + std::to_string(e.lTop);
}

TEST_F(DefPlayDiagramPlays, NamedPlaysDrawWhatTheirRowsSay) {
    // These spots are written out by hand and not taken from Data(), so they still catch a mistake
    // that the copied tables and the placers might share.
    const NamedPlay kCases[] = {
        // The line's rush alone.
        {165, {"", "dl-rush-middle 1110 1605", "dl-rush-middle 1755 1605", "dl-rush-middle 2415 1605",
               "dl-rush-middle 3105 1605", "dl-rush-middle 3795 1605", "", "", "", "", "", ""}},
        {102, {"", "dl-rush-middle 1410 1605", "dl-rush-middle 2100 1605", "dl-rush-middle 2835 1605",
               "dl-rush-middle 3540 1605", "", "", "", "", "", "", ""}},
        {110, {"", "dl-rush-middle 825 1605", "dl-rush-middle 1515 1605", "dl-rush-middle 2145 1605",
               "dl-rush-middle 2775 1605", "dl-rush-middle 3405 1605", "dl-rush-middle 4170 1605", "", "", "", "",
               ""}},
        // The free safety's drop, then the middle linebacker's.
        {70, {"", "dl-rush-middle 1410 1605", "dl-rush-middle 2100 1605", "dl-rush-middle 2835 1605",
              "dl-rush-middle 3540 1605", "", "db-lb-zone-up 2475 585", "", "", "", "db-lb-zone-up-right 1485 15",
              ""}},
        // In the 3-3-5 code 11 draws slot 10 and code 10 slot 11.
        {156, {"", "dl-rush-middle 1410 1605", "dl-rush-middle 2460 1605", "dl-rush-middle 3540 1605", "", "", "",
               "", "", "", "db-lb-zone-up-right 4200 405", "db-lb-zone-left 2010 240"}},
        // A slant left, medium zones, then two blitzes over two of the drops.
        {65, {"", "dl-rush-left 1185 1605", "dl-rush-left 1905 1605", "dl-rush-left 2640 1605",
              "dl-rush-left 3345 1605", "db-lb-zone-left 1095 945", "mlb-blitz 2460 1050", "slb-blitz 3435 1020",
              "db-lb-zone-up-right 450 645", "db-lb-zone-up-left 4230 675", "db-lb-zone-up-left 1005 15",
              "db-lb-zone-up-right 3900 135"}},
        // Five blitzes and no zone.
        {106, {"", "dl-rush-middle 825 1605", "dl-rush-middle 1515 1605", "dl-rush-middle 2145 1605",
               "dl-rush-middle 2775 1605", "dl-rush-middle 3405 1605", "dl-rush-middle 4170 1605",
               "mlb-blitz 1155 1065", "mlb-blitz 2460 1065", "mlb-blitz 3735 780", "pcb-blitz 285 1065",
               "scb-blitz 4335 1065"}},
        // Its name says slot 5 blitzes; its row draws the first cornerback's blitz.
        {100, {"", "dl-rush-left 1185 1605", "dl-rush-left 1905 1605", "dl-rush-left 2640 1605",
               "dl-rush-left 3345 1605", "", "pcb-blitz 390 1050", "", "", "", "db-lb-zone-up-left 990 15", ""}},
    };
    for (const NamedPlay& c : kCases) {
        SCOPED_TRACE("play " + std::to_string(c.iId));
        Pictures a = Sentinels<12>();
        modDefRoutes::PlaceDefAssignments(c.iId, a, 0, "");
        for (std::size_t s = 1; s <= 11; ++s)
            EXPECT_EQ(Describe(a[s]), c.asSlots[s]) << "slot " << s;
    }
}

TEST_F(DefPlayDiagramPlays, SuffixReachesItsSlotWhicheverPlacerDrawsIt) {
    Touch(DefPictureFolder() / "slb-blitz-green.gif");
    Touch(DefPictureFolder() / "db-lb-zone-right-green.gif");
    // Slot 1 draws "dl-rush-left". With a green file for it present, a suffix that leaked to that
    // slot would show as a green name and fail the check below.
    Touch(DefPictureFolder() / "dl-rush-left-green.gif");
    // Play 65: slot 7 is placed by the zones, then by its blitz.
    Pictures a = Sentinels<12>();
    // The suffix is meant for slot 7 alone and must survive two placers, the zone drop and the
    // blitz laid over it.
    modDefRoutes::PlaceDefAssignments(65, a, 7, "green");
    EXPECT_EQ(NameOf(a[7]), "slb-blitz-green");
    for (std::size_t s : {1, 5, 6, 8, 11})
        EXPECT_EQ(NameOf(a[s]).find("green"), std::string::npos) << "slot " << s;
    // Slot 0, or an empty suffix, draws everything plain.
    for (const auto& [iSlot, sSuffix] : {std::pair<std::int16_t, std::string>{0, "green"}, {7, ""}}) {
        modDefRoutes::PlaceDefAssignments(65, a, iSlot, sSuffix);
        EXPECT_EQ(NameOf(a[7]), "slb-blitz");
        EXPECT_EQ(NameOf(a[1]), "dl-rush-left");
    }
}

TEST_F(DefPlayDiagramPlays, UnknownPlaysAndOtherFormationsPlays) {
    // Not in the catalogue: nothing changes.
    for (std::int16_t id : {0, 19, 182, -3}) {
        Pictures a = Sentinels<12>();
        modDefRoutes::PlaceDefAssignments(id, a, 0, "");
        EXPECT_EQ(a, Sentinels<12>()) << "play " << id;
    }
    // A return play has no formation: every picture emptied, none placed.
    Pictures a = Sentinels<12>();
    // Play 1 is in the catalogue, which is why its pictures are emptied here, while the unknown
    // ids above left the sentinels alone.
    modDefRoutes::PlaceDefAssignments(1, a, 0, "");
    for (std::size_t s = 1; s <= 11; ++s)
        EXPECT_EQ(SeenOf(a[s]), kEmptied(s));
    // A formation's procedure makes no call for another formation's play (20 is a 3-4 play).
    a = Sentinels<12>();
    // Called directly, without the choice by formation that PlaceDefAssignments makes, so the
    // procedure itself has to turn the play away.
    modDefRoutes::Place43Assignments(20, a, 0, "");
    EXPECT_EQ(a, Sentinels<12>());
    // The counterpart: the same play id and the same untouched array, but now the matching
    // procedure, which does draw.
    modDefRoutes::Place34Assignments(20, a, 0, "");
    EXPECT_EQ(NameOf(a[5]), "db-lb-zone-up");
}

} // namespace

namespace {

// The pictures the game loads are in the program folder the build lays out:
// every play of the catalogue composes with each picture its row names present.
class PlayDiagramPicturesDefence : public LeagueTest {
protected:
    // As a member it is set up before SetUp runs and goes away after TearDown, so the folder holds
    // for the whole test.
    testing_support::BuiltProgramFolder m_folders;
};

TEST_F(PlayDiagramPicturesDefence, EveryPlayFindsEachOfItsPictures) {
    // The SetUp of LeagueTest resets game data and lineup only, so the plays are built here; a
    // play that is not in the catalogue would draw nothing.
    modPlays::BuildPlayCatalogue();
    EXPECT_TRUE(std::filesystem::is_regular_file(DefPictureFolder() / "defensefield.jpg"));
    for (const std::string& s : PictureNames())
        EXPECT_TRUE(std::filesystem::is_regular_file(DefPictureFolder() / (s + ".gif"))) << s;
    for (std::int16_t id = 20; id <= 181; ++id) {
        // Starts empty instead of with sentinels, so a name found afterwards was put there by the
        // placer.
        Pictures a{};
        modDefRoutes::PlaceDefAssignments(id, a, 0, "");
        const std::array<Seen, 12> expected = Expected(Data().rows.at(id));
        // A picture whose file is missing comes out with an empty name, so comparing names is
        // enough to find a missing file. The spots are left to the tests above.
        for (std::size_t s = 1; s <= 11; ++s)
            EXPECT_EQ(NameOf(a[s]), expected[s].sName) << "play " << id << " slot " << s;
    }
}

} // namespace
