// The choice of the player hurt on a play held against the copy in
// data/injury_choice_tables.txt: every kick unit's candidates in their places
// with the backups they need, the starters a kick never hurts, the scrimmage
// candidates of offence and defence in their order, the secondary's backups,
// and every roll at both ends by candidate, durability, form and rushes.
#include "DevFixture.h"
#include "InjuryFixture.h"

#include "league/modInjury.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <map>
#include <functional>
#include <optional>
#include <set>

using namespace league_test;
using modSimEngine::ePlayKind;
using roster_test::Player;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

// Built on the first call and kept for the whole run. The tests store pointers to its rows, so the
// tables have to outlive them.
const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/league/data/injury_choice_tables.txt");
    return ref;
}

using Off = clsOffDepth::eSlot;
using Def = clsDefDepth::eSlot;
using ST = clsSTDepth::eSlot;

const std::map<std::string, Off>& OffSlots() {
    static const std::map<std::string, Off> m{
        {"QB", Off::QB}, {"RB", Off::RB}, {"FB", Off::FB}, {"SE", Off::SE}, {"FL", Off::FL}, {"TE", Off::TE},
        {"LT", Off::LT}, {"LG", Off::LG}, {"C", Off::C}, {"RG", Off::RG}, {"RT", Off::RT}, {"Wingback", Off::Wingback},
        {"ShortQB", Off::ShortQB}, {"ShortRB", Off::ShortRB}, {"ThirdRB", Off::ThirdRB}, {"PassFB", Off::PassFB},
        {"ThirdWR", Off::ThirdWR}, {"PassTE", Off::PassTE}};
    return m;
}
const std::map<std::string, Def>& DefSlots() {
    static const std::map<std::string, Def> m{
        {"LDE", Def::LDE}, {"LDT", Def::LDT}, {"RDT", Def::RDT}, {"RDE", Def::RDE}, {"PDE", Def::PDE},
        {"PDT", Def::PDT}, {"DLDepth", Def::DLDepth}, {"SLB", Def::SLB}, {"WLB", Def::WLB}, {"MLB", Def::MLB},
        {"RILB", Def::RILB}, {"LBDepth", Def::LBDepth}, {"PCB", Def::PCB}, {"SCB", Def::SCB}, {"FS", Def::FS},
        {"SS", Def::SS}, {"DBDepth", Def::DBDepth}};
    return m;
}
// Walked in alphabetical order, not as written: Holder, K, KO, KR, LS, P, PR. The player numbers
// of the kick unit follow that walk.
const std::map<std::string, ST>& Specialists() {
    static const std::map<std::string, ST> m{{"K", ST::K},   {"P", ST::P},   {"KO", ST::KO},    {"LS", ST::LS},
                                             {"PR", ST::PR}, {"KR", ST::KR}, {"Holder", ST::Holder}};
    return m;
}
const std::map<std::string, ePlayKind>& Plays() {
    static const std::map<std::string, ePlayKind> m{
        {"field goal", ePlayKind::FieldGoal}, {"punt", ePlayKind::Punt}, {"kickoff", ePlayKind::Kickoff}};
    return m;
}

// A slot and an entry in two cells from iCol.
std::pair<std::string, std::int16_t> SlotEntry(const ReferenceRow& row, std::size_t iCol) {
    return {row.Text(iCol), static_cast<std::int16_t>(row.Int(iCol + 1))};
}

// The draws: every roll at its low end after the values given.
std::vector<double> ChoiceLows(std::vector<double> first = {}) {
    // With equal rolls for everyone, candidates whose rolls have the same low end differ in score
    // by durability alone.
    first.insert(first.end(), 300, kLow);
    return first;
}

// A kick case runs in a fixed order: Fresh() empties the world, FillKickUnit() fills the home
// charts, the test then changes a player or two, and HurtOnKick() asks who is hurt. The score is
// the roll plus 100 minus durability, so a durability of 1 puts a candidate ahead of the rest as
// long as the rolls are equal.
class InjuryChoiceTables : public InjuryFixture {
public:
    // The home side's full kick unit: coverage 101-112, each specialist slot's
    // entries 1 to 3 from 120, 130, ... in the order of Specialists().
    std::int32_t KickPlayer(const std::string& sSlot, std::int16_t iEntry) {
        if (sSlot == "Coverage")
            return 100 + iEntry;
        // Ten numbers to a slot leave room for its three entries without overlap: Holder has 121
        // to 123, K 131 to 133, and so on to PR with 181 to 183. So K entry 2 is player 132, and
        // Coverage entry 12 is 112.
        std::int32_t lBase = 120;
        for (const auto& [sName, eSlot] : Specialists()) {
            if (sName == sSlot)
                return lBase + iEntry;
            lBase += 10;
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, so a value is
        // still needed; 0 is also what an empty entry holds.
        ADD_FAILURE() << "no kick slot " << sSlot;
        return 0;
    }
    // Fills 12 coverage places and three entries in each of seven specialist slots, 33 different
    // players in all. As nobody holds two places, a player's number tells which place was picked.
    void FillKickUnit() {
        clsSTDepth& st = *Home().STDepth();
        for (std::int16_t i = 1; i <= 12; ++i)
            st.SetCoverage(i, Make(KickPlayer("Coverage", i), 1, 13));
        for (const auto& [sName, eSlot] : Specialists())
            for (std::int16_t e = 1; e <= 3; ++e)
                st.SetSlotEntry(eSlot, e, Make(KickPlayer(sName, e), 1, 16));
    }
    // Every player, chart and game line gone; the two teams stay.
    static void Fresh() {
        // The charts are replaced and the defence goes back to 1, so a test that wants another
        // defence sets it after this call. The lineup, the play kind and the side with the ball
        // are left as they are; the scrimmage tests reset the lineup themselves.
        modGlobals::g_oPlayers->Clear();
        modSimEngine::g_oGameStats.Clear();
        for (clsTeam* t : {&Home(), &Away()}) {
            *t->OffDepth() = clsOffDepth{};
            *t->DefDepth() = clsDefDepth{};
            *t->STDepth() = clsSTDepth{};
            t->RosterPlayer()->Clear();
            t->iDefense = 1;
        }
    }
    // The player hurt on the kick, every roll low.
    static std::int32_t HurtOnKick(const std::string& sPlay, const std::string& sSide) {
        modSimEngine::g_ePlayKind = Plays().at(sPlay);
        // The question is always put for the home side. Giving it the ball makes it the kicking
        // unit, giving the ball to the other side makes it the receiving one.
        modSimEngine::g_sPlayBallSide = sSide == "kicking" ? "Home" : "Away";
        // A new script for each call starts the draws from the top, so two calls on the same setup
        // differ only by what the test changed in between.
        Script draws(ChoiceLows());
        return modInjury::ChooseInjuredPlayer("Home");
    }
};

} // namespace

TEST_F(InjuryChoiceTables, EveryKickUnitsCandidatesInTheirPlacesWithTheirBackups) {
    // Grouped by play and side. Within a group the rows keep the order of the table, which the
    // check of neighbouring places below relies on.
    std::map<std::pair<std::string, std::string>, std::vector<const ReferenceRow*>> units;
    for (const ReferenceRow& row : Ref().Table("kick_unit"))
        units[{row.Text(0), row.Text(1)}].push_back(&row);
    for (const auto& [unit, rows] : units) {
        const auto& [sPlay, sSide] = unit;
        std::set<std::int32_t> listed;
        for (const ReferenceRow* row : rows)
            for (int iPlace = row->Int(2); iPlace <= row->Int(3); ++iPlace) {
                // Column 5 is the entry at the row's first place, and the entry rises with the
                // place: for places 3 to 5 starting at entry 1, place 4 is entry 2.
                const std::int16_t iEntry = static_cast<std::int16_t>(row->Int(5) + iPlace - row->Int(2));
                const std::int32_t lId = KickPlayer(row->Text(4), iEntry);
                listed.insert(lId);
                Fresh();
                FillKickUnit();
                Player(lId).PlayerAttr().Durability = 1;
                EXPECT_EQ(HurtOnKick(sPlay, sSide), lId) << row->Where(4) << " place " << iPlace;
                if (row->Text(6) == "-")
                    continue;
                const auto [sNeed, iNeed] = SlotEntry(*row, 6);
                // Only the backup changes here and the candidate keeps his durability of 1, so if
                // he is passed over now, the hurt backup is the reason.
                Player(KickPlayer(sNeed, iNeed)).TimeInjured = 1;
                EXPECT_NE(HurtOnKick(sPlay, sSide), lId) << row->Where(6) << " place " << iPlace << " without the backup";
            }
        // Nobody else of the unit is a candidate.
        std::vector<std::int32_t> others;
        for (std::int16_t i = 1; i <= 12; ++i)
            others.push_back(KickPlayer("Coverage", i));
        for (const auto& [sName, eSlot] : Specialists())
            for (std::int16_t e = 1; e <= 3; ++e)
                others.push_back(KickPlayer(sName, e));
        for (const std::int32_t lId : others) {
            // What remains are players with no row in this unit. Each in turn gets the lowest
            // durability, which would make him the one hurt if he were a candidate at all.
            if (listed.count(lId))
                continue;
            Fresh();
            FillKickUnit();
            Player(lId).PlayerAttr().Durability = 1;
            EXPECT_NE(HurtOnKick(sPlay, sSide), lId) << rows.front()->Where(0) << " " << sSide << ": player " << lId << " is no candidate";
        }
        // Places in order: on equal scores the earlier place is hurt.
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            const ReferenceRow& a = *rows[i];
            const ReferenceRow& b = *rows[i + 1];
            const std::int32_t lA = KickPlayer(a.Text(4), static_cast<std::int16_t>(a.Int(5) + a.Int(3) - a.Int(2)));
            const std::int32_t lB = KickPlayer(b.Text(4), static_cast<std::int16_t>(b.Int(5)));
            Fresh();
            FillKickUnit();
            Player(lA).PlayerAttr().Durability = 1;
            Player(lB).PlayerAttr().Durability = 1;
            EXPECT_EQ(HurtOnKick(sPlay, sSide), lA) << a.Where(3) << " comes before " << b.Where(2);
        }
    }
}

TEST_F(InjuryChoiceTables, AKickNeverHurtsAStarterOfTheListedSlots) {
    const auto& rows = Ref().Table("scrimmage_starter");
    std::set<std::string> always;
    std::map<std::string, std::string> byFront; // "4-3" or "other" to its slot
    // A row headed 4-3 or other gives one slot that counts under that defence only. In the
    // remaining rows each cell names a slot that counts under both.
    for (const ReferenceRow& row : rows) {
        if (row.Text(0) == "4-3" || row.Text(0) == "other")
            byFront[row.Text(0)] = row.Text(1);
        else
            for (std::size_t i = 0; i < row.Size(); ++i)
                always.insert(row.Text(i));
    }
    // He holds a coverage place throughout, so he is a candidate of the kicking side, and a second
    // place as a starter is the one thing that can spare him.
    const std::int32_t lId = KickPlayer("Coverage", 1);
    for (const std::int16_t iDefense : {1, 2}) {
        const std::string sOwn = byFront.at(iDefense == 1 ? "4-3" : "other");
        // The order matters: Fresh() resets the defence and the charts, so the defence is set
        // after it, and place() comes last to add the second place on top of the filled unit.
        const auto Check = [&](const std::string& sSlot, auto place) {
            Fresh();
            Home().iDefense = iDefense;
            FillKickUnit();
            Player(lId).PlayerAttr().Durability = 1;
            place();
            // The check works both ways: a listed slot has to spare him, an unlisted one must not.
            // The other front's slot counts as unlisted unless it is also in the common list. "QB
            // 2" is the name of no slot, so the last check expects him hurt.
            const bool bStarter = always.count(sSlot) || sSlot == sOwn;
            EXPECT_EQ(HurtOnKick("kickoff", "kicking") == lId, !bStarter)
                << rows.front().Where(0) << " " << sSlot << " with defence " << iDefense;
        };
        // The slot is copied into the lambda as e because a structured binding cannot be captured
        // by name before C++20.
        for (const auto& [sSlot, eSlot] : OffSlots())
            Check(sSlot, [&, e = eSlot] { Home().OffDepth()->SetSlotEntry(e, 1, lId); });
        for (const auto& [sSlot, eSlot] : DefSlots())
            Check(sSlot, [&, e = eSlot] { Home().DefDepth()->SetSlotEntry(e, 1, lId); });
        // A backup of a listed slot is no starter.
        Check("QB 2", [&] { Home().OffDepth()->SetSlotEntry(Off::QB, 2, lId); });
    }
}

namespace {

// The lineup slots of the scrimmage rows, each with every place it names.
std::vector<std::int32_t*> LineupSlots(const std::string& sName) {
    // The pointers lead into the global lineup itself, so callers can both set a place and read
    // who stands there. They come in place order, which lets the order test take front() and
    // back() as a row's first and last place. The arrays are used from index 1, and an unknown
    // name throws from at().
    auto& l = modSimEngine::g_oLineup;
    static const std::map<std::string, std::vector<std::int32_t*> (*)(OnFieldLineup&)> m{
        {"passer", [](OnFieldLineup& x) { return std::vector{&x.g_lQB}; }},
        {"left tackle", [](OnFieldLineup& x) { return std::vector{&x.g_lLT}; }},
        {"left guard", [](OnFieldLineup& x) { return std::vector{&x.g_lLG}; }},
        {"centre", [](OnFieldLineup& x) { return std::vector{&x.g_lC}; }},
        {"right guard", [](OnFieldLineup& x) { return std::vector{&x.g_lRG}; }},
        {"right tackle", [](OnFieldLineup& x) { return std::vector{&x.g_lRT}; }},
        {"running back", [](OnFieldLineup& x) { return std::vector{&x.g_lRB}; }},
        {"fullback", [](OnFieldLineup& x) { return std::vector{&x.g_lFB}; }},
        {"receivers 1-5", [](OnFieldLineup& x) { return std::vector{&x.g_alWR[1], &x.g_alWR[2], &x.g_alWR[3], &x.g_alWR[4], &x.g_alWR[5]}; }},
        {"wingbacks 1-2", [](OnFieldLineup& x) { return std::vector{&x.g_alWB[1], &x.g_alWB[2]}; }},
        {"tight ends 1-3", [](OnFieldLineup& x) { return std::vector{&x.g_alTE[1], &x.g_alTE[2], &x.g_alTE[3]}; }},
        {"left end", [](OnFieldLineup& x) { return std::vector{&x.g_lLDE}; }},
        {"right end", [](OnFieldLineup& x) { return std::vector{&x.g_lRDE}; }},
        {"first tackle", [](OnFieldLineup& x) { return std::vector{&x.g_lLDT}; }},
        {"second tackle", [](OnFieldLineup& x) { return std::vector{&x.g_lRDT}; }},
        {"extra lineman", [](OnFieldLineup& x) { return std::vector{&x.g_lDL5}; }},
        {"strong linebacker", [](OnFieldLineup& x) { return std::vector{&x.g_lSLB}; }},
        {"weak linebacker", [](OnFieldLineup& x) { return std::vector{&x.g_lWLB}; }},
        {"middle linebacker", [](OnFieldLineup& x) { return std::vector{&x.g_alILB[1]}; }},
        {"right inside linebacker", [](OnFieldLineup& x) { return std::vector{&x.g_alILB[2]}; }},
        {"first corner", [](OnFieldLineup& x) { return std::vector{&x.g_alCB[1]}; }},
        {"second corner", [](OnFieldLineup& x) { return std::vector{&x.g_alCB[2]}; }},
        {"strong safety, extra safety", [](OnFieldLineup& x) { return std::vector{&x.g_lSS, &x.g_lS}; }},
        {"free safety", [](OnFieldLineup& x) { return std::vector{&x.g_lFS}; }},
        {"extra backs 1-2", [](OnFieldLineup& x) { return std::vector{&x.g_alDB[1], &x.g_alDB[2]}; }},
    };
    return m.at(sName)(l);
}

// Sets entry iEntry of a named slot of the home side's offence or defence.
void SetEntry(const std::string& sSlot, std::int16_t iEntry, std::int32_t lId) {
    // Offence is searched first and defence takes the rest, which works because the two maps share
    // no name. A name in neither throws from at(), and a player number of 0 empties the entry.
    if (const auto it = OffSlots().find(sSlot); it != OffSlots().end())
        InjuryFixture::Home().OffDepth()->SetSlotEntry(it->second, iEntry, lId);
    else
        InjuryFixture::Home().DefDepth()->SetSlotEntry(DefSlots().at(sSlot), iEntry, lId);
}

} // namespace

TEST_F(InjuryChoiceTables, ScrimmageCandidatesInOrderWithTheirBackups) {
    // Each table is played on its own, with only its own rows in the lineup, so candidates of
    // another table cannot win. For the offence the home side has the ball; for the other two it
    // defends.
    for (const char* sTable : {"offence", "defence", "secondary"}) {
        const bool bOffence = std::string(sTable) == "offence";
        std::vector<const ReferenceRow*> rows;
        for (const ReferenceRow& row : Ref().Table(sTable))
            rows.push_back(&row);
        // Every place of every row filled (ids 1000 + order * 10 + place) with
        // an able backup (ids 2000 + ...), all durable.
        const auto Fill = [&] {
            Fresh();
            modSimEngine::g_oLineup = OnFieldLineup{};
            modSimEngine::g_ePlayKind = ePlayKind::Scrimmage;
            modSimEngine::g_sPlayBallSide = bOffence ? "Home" : "Away";
            for (const ReferenceRow* row : rows) {
                auto places = LineupSlots(row->Text(1));
                // Row 3 puts 1030, 1031 and so on in its places and 2003 as its backup. A row has
                // at most five places, so the tens keep rows apart. At durability 99 everyone
                // scores just 1 above his roll, far below the 99 a durability of 1 adds.
                for (std::size_t i = 0; i < places.size(); ++i)
                    *places[i] = Make(1000 + row->Int(0) * 10 + static_cast<int>(i), 1, 2, 99);
                const auto [sBackup, iEntry] = SlotEntry(*row, 2);
                SetEntry(sBackup, iEntry, Make(2000 + row->Int(0), 1, 2, 99));
            }
        };
        const auto Hurt = [] {
            Script draws(ChoiceLows());
            return modInjury::ChooseInjuredPlayer("Home");
        };
        for (const ReferenceRow* row : rows) {
            const auto [sBackup, iEntry] = SlotEntry(*row, 2);
            for (std::size_t i = 0; i < LineupSlots(row->Text(1)).size(); ++i) {
                // Filled anew for each place, since the checks below leave the backup hurt and his
                // entry empty.
                Fill();
                const std::int32_t lId = *LineupSlots(row->Text(1))[i];
                Player(lId).PlayerAttr().Durability = 1;
                EXPECT_EQ(Hurt(), lId) << row->Where(1) << " place " << i + 1;
                Player(2000 + row->Int(0)).TimeInjured = 1;
                EXPECT_NE(Hurt(), lId) << row->Where(3) << " without the backup";
                // An empty entry is a case apart from a hurt backup: there is no player to look
                // at, and the candidate must still be passed over.
                SetEntry(sBackup, iEntry, 0);
                EXPECT_NE(Hurt(), lId) << row->Where(3) << " with the backup's entry empty";
            }
            if (std::string(sTable) != "secondary")
                continue;
            // The backup must not start at once at every other slot named.
            const std::vector<std::string> others(row->asCells.begin() + 4, row->asCells.end());
            // One pass more than there are other slots. With three of them, passes 0 to 2 each
            // leave one slot without the backup as its starter, and the candidate is hurt; pass 3
            // leaves none out, and he must not be.
            for (std::size_t skip = 0; skip <= others.size(); ++skip) {
                Fill();
                const std::int32_t lId = *LineupSlots(row->Text(1)).front();
                Player(lId).PlayerAttr().Durability = 1;
                for (std::size_t k = 0; k < others.size(); ++k)
                    if (k != skip)
                        SetEntry(others[k], 1, 2000 + row->Int(0));
                const bool bEverywhere = skip == others.size();
                // others[skip] is read only when a slot was left out; on the last pass skip equals
                // the size and would be past the end.
                EXPECT_EQ(Hurt() == lId, !bEverywhere)
                    << row->Where(4) << (bEverywhere ? " backup starting at all" : " backup not starting at " + others[skip]);
            }
        }
        // Order: on equal scores the earlier row's last place is hurt before the next row's first.
        for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
            Fill();
            // The tie is set up where two rows meet, so a row with several places must be finished
            // before the next one begins.
            const std::int32_t lA = *LineupSlots(rows[r]->Text(1)).back(), lB = *LineupSlots(rows[r + 1]->Text(1)).front();
            Player(lA).PlayerAttr().Durability = 1;
            Player(lB).PlayerAttr().Durability = 1;
            EXPECT_EQ(Hurt(), lA) << rows[r]->Where(0) << " comes before " << rows[r + 1]->Where(0);
        }
    }
}

namespace {

// The first roll row of the reference that fits the candidate.
const ReferenceRow* RollRow(bool bQB, int iDurability, int iForm, int iRushes) {
    // Both bounds are inclusive and sit in neighbouring columns; a dash leaves that side open.
    const auto In = [](const ReferenceRow& row, std::size_t iFrom, int v) {
        return (row.Text(iFrom) == "-" || v >= row.Int(iFrom)) && (row.Text(iFrom + 1) == "-" || v <= row.Int(iFrom + 1));
    };
    // The first fitting row wins, so a narrow row has to stand above a wider one that would also
    // fit. A first cell other than quarterback or other fits both kinds of candidate. Rushes must
    // exceed their bound: with 5 in the cell, 5 rushes do not fit and 6 do.
    for (const ReferenceRow& row : Ref().Table("scrimmage_roll")) {
        const std::string& who = row.Text(0);
        if (who == "quarterback" && !bQB)
            continue;
        if (who == "other" && bQB)
            continue;
        if (In(row, 1, iDurability) && In(row, 3, iForm) && (row.Text(5) == "-" || iRushes > row.Int(5)))
            return &row;
    }
    // Reached when the table has a gap; the caller turns this into a failure before it uses the
    // row.
    return nullptr;
}

} // namespace

TEST_F(InjuryChoiceTables, EveryRollAtBothEndsByCandidateDurabilityFormAndRushes) {
    // The candidate X comes first; a plain candidate Y after him scores exactly
    // X's expected score (X is hurt on the tie) or one more (Y is hurt).
    for (const bool bQB : {true, false})
        for (const int iDurability : {20, 29, 30, 59, 60, 99})
            for (const int iForm : {1, 30, 31, 70, 71, 100})
                for (const int iRushes : {0, 5, 6, 25, 26}) {
                    if (!bQB && iForm != 1)
                        continue; // the form is read for a quarterback only
                    const ReferenceRow* row = RollRow(bQB, iDurability, iForm, iRushes);
                    ASSERT_NE(row, nullptr) << "no roll row for durability " << iDurability << ", form " << iForm;
                    // Each end of the roll is paired with the column that holds it, 6 for the low
                    // and 7 for the high.
                    for (const auto& [dRoll, iCol] : {std::pair{kLow, std::size_t{6}}, std::pair{kHigh, std::size_t{7}}})
                        for (const int iMore : {0, 1}) {
                            const int iScore = row->Int(iCol) + 100 - iDurability + iMore;
                            // Y's roll 1 or 40 at its ends; his durability makes up the rest.
                            const bool bYHigh = iScore > 100;
                            const int iYDurability = (bYHigh ? 40 : 1) + 100 - iScore;
                            ASSERT_TRUE(iYDurability >= 1 && iYDurability <= 100) << iScore;
                            Fresh();
                            auto& l = modSimEngine::g_oLineup;
                            l = OnFieldLineup{};
                            modSimEngine::g_ePlayKind = ePlayKind::Scrimmage;
                            modSimEngine::g_sPlayBallSide = "Home";
                            clsOffDepth& o = *Home().OffDepth();
                            // X the passer (before the left tackle) or a back (before the fullback).
                            const std::int32_t lX = Make(1, 1, bQB ? 1 : 2, static_cast<std::int16_t>(iDurability));
                            const std::int32_t lY = Make(2, 1, 6, static_cast<std::int16_t>(iYDurability));
                            (bQB ? l.g_lQB : l.g_lRB) = lX;
                            (bQB ? l.g_lLT : l.g_lFB) = lY;
                            // Both need an able backup at entry 2, or they would drop out as
                            // candidates whatever their score. The backups are not in the lineup
                            // and so do not compete.
                            o.SetSlotEntry(bQB ? Off::QB : Off::RB, 2, Make(3, 1, 2));
                            o.SetSlotEntry(bQB ? Off::LT : Off::FB, 2, Make(4, 1, 6));
                            // The rushes belong to player 1, who is X. They are set after Fresh(),
                            // which clears the game lines.
                            modSimEngine::g_oGameStats.Item("1")->iRBRushes = static_cast<std::int16_t>(iRushes);
                            // Two draws for each candidate, form and then roll, X before Y. A back
                            // uses up a form draw as well, although his form has no effect.
                            Script draws({Roll(iForm), dRoll, kLow, bYHigh ? kHigh : kLow}, 0);
                            const std::int32_t lHurt = modInjury::ChooseInjuredPlayer("Home");
                            // The two runs together pin X's score exactly. If he scored less than
                            // expected he would lose the tie, and if he scored more, Y's one extra
                            // point would not be enough to pass him.
                            EXPECT_EQ(lHurt, iMore == 0 ? lX : lY)
                                << row->Where(iCol) << (bQB ? " quarterback" : " back") << " durability " << iDurability << ", form "
                                << iForm << ", rushes " << iRushes;
                            modSimEngine::g_oGameStats.Item("1")->iRBRushes = 0;
                        }
                }
}

TEST_F(InjuryChoiceTables, AKickRollAtBothEnds) {
    const ReferenceRow& row = Ref().Table("kick_roll").front();
    for (const auto& [dRoll, iCol] : {std::pair{kLow, std::size_t{1}}, std::pair{kHigh, std::size_t{2}}})
        for (const int iMore : {0, 1}) {
            Fresh();
            clsSTDepth& st = *Home().STDepth();
            // X has durability 70, which adds 30 to his roll: a roll of 40 scores 70, and Y is
            // built to score 70 or 71.
            const int iScore = row.Int(iCol) + 100 - 70 + iMore;
            const bool bYHigh = iScore > 100;
            st.SetCoverage(1, Make(101, 1, 13, 70));
            // Y draws from the same range as X, and his durability makes up the difference. At a
            // score of 70 with a low roll of 1 he gets 1 + 100 - 70 = 31. Nobody else is in the
            // charts, so these two places must need no backup.
            st.SetCoverage(2, Make(102, 1, 13, static_cast<std::int16_t>((bYHigh ? row.Int(2) : row.Int(1)) + 100 - iScore)));
            modSimEngine::g_ePlayKind = ePlayKind::Kickoff;
            modSimEngine::g_sPlayBallSide = "Home";
            // A kick takes one draw for each candidate, with no form draw in front of it as in
            // scrimmage.
            Script draws({dRoll, bYHigh ? kHigh : kLow}, 0);
            EXPECT_EQ(modInjury::ChooseInjuredPlayer("Home"), iMore == 0 ? 101 : 102) << row.Where(iCol);
        }
}
