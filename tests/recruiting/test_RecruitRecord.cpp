// The recruit record and the pool: which slot each high-school statistic
// takes at each position (shared slots included), the school list in display
// order, the rounded readers, the pool's keys and order, and the school
// lookups against the template's setup tables.
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "data/TemplateCopy.h"
#include "recruiting/RecruitFixture.h"
#include "season/modRanking.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace recruit_test;
using S = eHSStat;

namespace {

// Adds nothing to the empty league; it gives these tests a suite name of their own.
class RecruitRecord : public EmptyLeague {};

} // namespace

TEST_F(RecruitRecord, EachStatisticTakesItsPositionsSlot) {
    struct Case {
        std::int16_t iPos;
        S eStat;
        std::int16_t iSlot;
    };
    // A slot of 0 means that the position does not keep the statistic. Two statistics may share a
    // slot: at position 13 both RushAve and Receptions sit in 3, so writing one changes what the
    // other reads.
    const Case cases[] = {
        {1, S::RushAve, 1},        {1, S::PRAvg, 3},         {1, S::KRTDs, 6},          {1, S::CompPercent, 7},
        {1, S::INTs, 10},          {1, S::Tackles, 0},       {2, S::Tackles, 5},        {2, S::Sacks, 7},
        {2, S::PRAvg, 7},          {3, S::DefINTs, 8},       {3, S::PRTDs, 8},          {4, S::DefINTs, 1},
        {4, S::RushAve, 1},        {4, S::Tackles, 5},       {4, S::PassesDefensed, 5}, {4, S::Sacks, 0},
        {5, S::Tackles, 1},        {5, S::Sacks, 2},         {5, S::DefINTs, 7},        {5, S::KRAvg, 0},
        {6, S::Tackles, 0},        {8, S::RushYards, 0},     {9, S::DefTDs, 7},         {10, S::ForcedFumble, 4},
        {11, S::RushAve, 8},       {12, S::TDs, 10},         {13, S::RushAve, 3},       {13, S::Receptions, 3},
        {13, S::KRAvg, 9},         {13, S::RushYards, 9},    {13, S::ForcedFumble, 0},  {14, S::RushAve, 0},
        {15, S::RecYards, 9},      {15, S::KRTDs, 10},       {16, S::FGLong, 2},        {17, S::PuntNET, 4},
        {17, S::Tackles, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsRecruit::StatSlot(c.iPos, c.eStat), c.iSlot)
            << "position " << c.iPos << " statistic " << static_cast<int>(c.eStat);
}

TEST_F(RecruitRecord, AccessorsFollowTheRealPositionAndShareSlots) {
    // An athlete keeps the slots of his real position.
    clsRecruit& corner = AddRecruit(1, 13, 18);
    // The second argument picks the line, 0 for the final and 1 for the current one. Position 13
    // decides the slot here, not the 18 that marks the athlete.
    corner.SetRushAve(5.5, 0);
    EXPECT_EQ(corner.GetFinalStats(3), 5.5);
    EXPECT_EQ(corner.GetReceptions(0), 5.5);

    clsRecruit& receiver = AddRecruit(2, 4);
    receiver.SetTackles(9, 1);
    // Tackles and passes defensed share slot 5 at position 4, so the 9 is read back under the
    // other name.
    EXPECT_EQ(receiver.GetPassesDefensed(1), 9);
    EXPECT_EQ(receiver.GetPassesDefensed(0), 0) << "the final line is another line";

    clsRecruit& quarterback = AddRecruit(3, 1);
    // Written by slot number and read back by name, which proves that RushAve at position 1 is
    // slot 1 on both lines.
    quarterback.SetFinalStats(1, 4.2);
    quarterback.SetCurrentStats(1, 3.1);
    EXPECT_EQ(quarterback.GetRushAve(0), 4.2);
    EXPECT_EQ(quarterback.GetRushAve(1), 3.1);

    clsRecruit& kicker = AddRecruit(4, 16);
    // Slot 1 is filled first, so a write that wrongly landed there would show. RushAve has no slot
    // at position 16 and reads as 0.
    kicker.SetFinalStats(1, 4.2);
    kicker.SetRushAve(7, 0);
    EXPECT_EQ(kicker.GetRushAve(0), 0);
    EXPECT_EQ(kicker.GetFinalStats(1), 4.2) << "a statistic without a slot writes nothing";

    clsRecruit& lineman = AddRecruit(5, 7);
    lineman.SetTackles(40, 0);
    // Looks through all ten slots, since a value put in the wrong one would not show through
    // GetTackles.
    for (std::int16_t s = 1; s <= 10; ++s)
        EXPECT_EQ(lineman.GetFinalStats(s), 0);
}

TEST_F(RecruitRecord, InterceptionsAndLongestKickReadRoundedHalvesToEven) {
    clsRecruit& end = AddRecruit(1, 9);
    // A half goes to the even neighbour: 2.5 reads as 2 and 3.5 as 4, where plain rounding up
    // would give 3 for the first. In the same way 45.5 reads as 46.
    end.SetDefINTs(2.5, 0);
    EXPECT_EQ(end.GetDefINTs(0), 2);
    end.SetDefINTs(3.5, 0);
    EXPECT_EQ(end.GetDefINTs(0), 4);
    clsRecruit& kicker = AddRecruit(2, 16);
    kicker.SetFGLong(45.5, 1);
    EXPECT_EQ(kicker.GetFGLong(1), 46);
    // The rounding happens on reading; the slot keeps the fraction.
    EXPECT_EQ(kicker.GetCurrentStats(2), 45.5) << "stored as written";
}

TEST_F(RecruitRecord, DisplaySchoolsSortByNameWithEmptyPlacesFirst) {
    const std::pair<std::int16_t, const char*> teams[] = {{4, "tarpon Bay"}, {7, "Alder Ridge"}, {9, "Marsh Hollow"}};
    for (const auto& [iId, sName] : teams) {
        auto p = std::make_shared<clsTeam>();
        p->Id = iId;
        p->SetTeamName(sName);
        modGlobals::g_oTeams->Add(p);
    }
    clsRecruit& r = AddRecruit(1, 1);
    // Each school and its interest go to the same place, and the interests 1, 2 and 3 are all
    // different, so the check below can see whether they move along with their schools.
    r.SetSchoolList(1, 4), r.SetInterestList(1, 1);
    r.SetSchoolList(2, 9), r.SetInterestList(2, 2);
    r.SetSchoolList(3, 7), r.SetInterestList(3, 3);
    // Places run from 1 to 10 and index 0 is left unused, hence eleven elements.
    std::array<std::int16_t, 11> aiSchool{}, aiInterest{};
    r.GetDisplaySchool(aiSchool, aiInterest);
    // Three schools out of ten places leave seven empty ones, which sort ahead of the names, so
    // the real schools end up in 8 to 10.
    for (std::size_t k = 1; k <= 7; ++k)
        EXPECT_EQ(aiSchool[k] + aiInterest[k], 0) << k;
    EXPECT_EQ((std::array<int, 3>{aiSchool[8], aiSchool[9], aiSchool[10]}), (std::array<int, 3>{7, 9, 4}));
    EXPECT_EQ((std::array<int, 3>{aiInterest[8], aiInterest[9], aiInterest[10]}), (std::array<int, 3>{3, 2, 1}));
    EXPECT_EQ(r.GetSchoolList(1), 4) << "his own list is left alone";
}

TEST_F(RecruitRecord, PoolKeepsKeysAndOrder) {
    auto& pool = *modGlobals::g_oRecruits;
    AddRecruit(11, 1);
    AddRecruit(12, 2);
    AddRecruit(13, 3);
    // A string is looked up as a key and a number as a 1-based position; both give a null pointer
    // when nothing is there, while Delete throws for an unknown key.
    EXPECT_EQ(pool.Item("99"), nullptr);
    EXPECT_EQ(pool.Item(4), nullptr);
    auto pDuplicate = std::make_shared<clsRecruit>();
    pDuplicate->Id = 12;
    EXPECT_THROW(pool.Add(pDuplicate), KeyedListError);
    // The rejected duplicate must not have been added before the error was thrown.
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_THROW(pool.Delete("99"), KeyedListError);

    // Storing a recruit moves him to the end.
    pool.StoreItem("11", pool.Item("11"));
    EXPECT_EQ(pool.Item(3)->Id, 11);
    EXPECT_EQ(pool.Item(1)->Id, 12);

    pool.SetDMSRank(1, 13);
    // The table leads from a rank to a recruit's id, and a rank nobody was given reads as 0.
    EXPECT_EQ(pool.GetDMSRank(1), 13);
    EXPECT_EQ(pool.GetDMSRank(2), 0);
    // Rank 4001 lies beyond the range the pool keeps: the write is ignored without an error and
    // the read gives 0.
    pool.SetDMSRank(4001, 12);
    EXPECT_EQ(pool.GetDMSRank(4001), 0);
}

TEST_F(RecruitRecord, TeamViewReadsTheLevelOfItsScouts) {
    auto pTeam = std::make_shared<clsTeam>();
    pTeam->Id = 3;
    modGlobals::g_oTeams->Add(pTeam);
    clsRecruit& r = AddRecruit(1, 13, 18);
    r.iState = 20; // Louisiana: the Southeast
    for (std::int16_t i = 1; i <= 5; ++i) {
        // Stars and grades differ at each of the five levels, so the values read back reveal the
        // level used: level 2 would give 4 stars and a grade of 202.
        r.SetStars(i, 6 - i);
        r.SetGrade(i, 200 + i);
    }
    // Asked for with the real position 13 and region 2, the same pair the recruit has to work out
    // for himself from his position and state.
    const auto iLevel = pTeam->GetRecruitScout(13, 2);
    EXPECT_EQ(r.GetScout(3), iLevel);
    EXPECT_EQ(r.GetTeamStars(3), 6 - iLevel);
    EXPECT_EQ(r.GetTeamRate(3), 200 + iLevel);
    EXPECT_EQ(r.GetRecRegionId(), 2);
    EXPECT_EQ(r.GetRegion(), "Southeast");
    EXPECT_EQ(r.GetScout(99), 0) << "no such team";
}

TEST_F(RecruitRecord, SchoolLookupsReadTheSetupTables) {
    testing_support::TemplateCopy templates;
    modDatabase::OpenSetupDatabase();
    clsRecruit senior;
    // The year decides which kind of school lSchool refers to: a high school for 1, a community
    // college for 3. The same number therefore means different schools for the two recruits.
    senior.iYear = 1;
    senior.lSchool = 14; // Cranehaven Christian of Newark, Delaware, prestige 1
    EXPECT_EQ(senior.GetSchoolPrestige(), 1);
    EXPECT_EQ(senior.GetSchoolName(), "Cranehaven Christian (1)");
    EXPECT_EQ(senior.GetLongSchool(), "Cranehaven Christian (Newark,DE)");

    clsRecruit transfer;
    transfer.iYear = 3;
    transfer.lSchool = 1; // Aldermoor Community College, prestige 2
    EXPECT_EQ(transfer.GetSchoolPrestige(), 2);
    EXPECT_EQ(transfer.GetSchoolName(), "Aldermoor Community College (2)");
    EXPECT_EQ(transfer.GetLongSchool(), "-");

    // A number with no school behind it: the prestige falls back to 3 and both names to "-", so
    // callers get a usable value and no error.
    senior.lSchool = 32000;
    EXPECT_EQ(senior.GetSchoolPrestige(), 3);
    EXPECT_EQ(senior.GetSchoolName(), "-");
    EXPECT_EQ(senior.GetLongSchool(), "-");
    // The checks above are EXPECTs, which let the test run on after a failure, so the database is
    // closed in that case too.
    modDatabase::CloseSetupDatabase();
}

// Needs no league, since StatSlot is static and depends on nothing but its two arguments.
TEST(RecruitRecordTables, EveryStatisticSlotHeldAgainstTheWrittenCopy) {
    const testing_support::ReferenceTables ref("tests/recruiting/data/recruit_record_tables.txt");
    // The index of a name is cast to eHSStat further down, so the order here must match the
    // enumeration; a name in the wrong place would compare the wrong statistic.
    static const char* const kNames[kHSStats] = {
        "RushAve", "RushYards", "Receptions", "RecYards", "CompPercent", "PassingYards", "TDs", "INTs",
        "Tackles", "Sacks", "TackleLoss", "ForcedFumble", "PassesDefensed", "DefINTs", "DefTDs", "PRAvg",
        "PRTDs", "KRAvg", "KRTDs", "FGPercent", "FGLong", "PuntAvg", "PuntNET"};
    std::map<std::string, S> byName;
    for (int i = 0; i < kHSStats; ++i)
        byName[kNames[i]] = static_cast<S>(i);
    auto split = [](const std::string& s, char c) {
        std::vector<std::string> v;
        std::stringstream in(s);
        for (std::string part; std::getline(in, part, c);) {
            // Blanks around a part are cut off, and a part made of blanks alone is dropped.
            const auto b = part.find_first_not_of(' '), e = part.find_last_not_of(' ');
            if (b != std::string::npos) v.push_back(part.substr(b, e - b + 1));
        }
        return v;
    };
    // Index 0 is unused, so that a position from 1 to 17 can serve as the index.
    std::vector<bool> seen(18, false);
    for (const auto& row : ref.Table("stat_slots")) {
        // Every statistic a row does not name has no slot at its positions.
        std::map<S, std::int16_t> want;
        // Column 0 names the positions and columns 1 to 10 are the slots. A cell such as "A/B"
        // lists statistics that share a slot, and "-" marks an empty one.
        for (std::size_t iSlot = 1; iSlot <= 10; ++iSlot)
            for (const std::string& sName : split(row.Text(iSlot), '/'))
                if (sName != "-") {
                    const auto it = byName.find(sName);
                    ASSERT_NE(it, byName.end()) << row.Where(iSlot) << ": unknown statistic " << sName;
                    want[it->second] = static_cast<std::int16_t>(iSlot);
                }
        for (const std::string& sPos : split(row.Text(0), ',')) {
            const std::int16_t iPos = modRanking::GetPosFromAbbr(sPos);
            // Stops the test here because the number is about to be used as an index into seen.
            ASSERT_GT(iPos, 0) << row.Where(0) << ": unknown position " << sPos;
            seen[static_cast<std::size_t>(iPos)] = true;
            // Goes through all the statistics and not just those named in the row, so a slot given
            // to one that should have none is found as well.
            for (int i = 0; i < kHSStats; ++i) {
                const auto it = want.find(static_cast<S>(i));
                EXPECT_EQ(clsRecruit::StatSlot(iPos, static_cast<S>(i)), it == want.end() ? 0 : it->second)
                    << row.Where(0) << " " << sPos << " " << kNames[i];
            }
        }
    }
    // A position left out of the table would otherwise go unchecked without any sign of it.
    for (std::int16_t iPos = 1; iPos <= 17; ++iPos)
        EXPECT_TRUE(seen[static_cast<std::size_t>(iPos)]) << "position " << iPos << " missing";
}
