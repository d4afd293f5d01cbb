// Each record of the save file, written with a value of its own in every field
// and held against the offsets its layout gives.
#include "core/modGlobals.h"
#include "persistence/LeagueFixture.h"
#include "persistence/clsRecordLayout.h"
#include "persistence/RecordBytes.h"
#include "persistence/RecordRanges.h"
#include "persistence/modRecAD.h"
#include "persistence/modRecCoach.h"
#include "persistence/modRecConfig.h"
#include "persistence/modRecDefFormation.h"
#include "persistence/modRecDepthChart.h"
#include "persistence/modRecGameplan.h"
#include "persistence/modRecOffFormation.h"
#include "persistence/modRecOptions.h"
#include "persistence/modRecPlayTracker.h"
#include "persistence/modRecPlaybook.h"
#include "persistence/modRecPlayer.h"
#include "persistence/modRecRankIndex.h"
#include "persistence/modRecRanking.h"
#include "persistence/modRecRecordBook.h"
#include "persistence/modRecRecruit.h"
#include "persistence/modRecRecruitPoolHead.h"
#include "persistence/modRecRecruitService.h"
#include "persistence/modRecScheduleGame.h"
#include "persistence/modRecTeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using namespace persistence_test;

// The header mixes values kept in the config object with list sizes taken at the moment of
// writing, so the fixture is made first and the code then works through the global pointers. Three
// per-team tables have entries 0 to 200, which is 201 * 2 = 402 bytes each: 58 to 460, 460 to 862
// and 918 to 1320. A change in the number of teams moves every offset behind the first table.
TEST(SaveRecords, ConfigurationRecordTakesItsCountsFromTheLiveLists) {
    LeagueFixture fx;
    clsConfig& c = *modGlobals::g_oConfig;
    // 99 differs from the two teams in the list, so the 2 expected at offset 44 cannot have come
    // from this member.
    c.iTeams = 99; // the stored member is not what is written
    const RangeOf config = RangesOf(modRecConfig::Layout());
    // The same list is given to ExpectMembers below, and the two must stay alike: a member that is
    // filled but not expected goes unchecked, and one that is expected but not filled is held
    // against a value it was never given. The width follows Int or Long and not the member's
    // prefix: iMultiplayer is a Long and fills 1320 to 1323, right before iInjury at 1324.
    FillMembers<clsConfig>(c, {Int(&clsConfig::iCareerStart, 0), Long(&clsConfig::lNextId, 32),
                               Long(&clsConfig::lNextStaffId, 36), Long(&clsConfig::lNextGameNo, 40),
                               Int(&clsConfig::iOffPlayBooks, 54), Int(&clsConfig::iDefPlayBooks, 56),
                               Int(&clsConfig::iPostseason, 870), Int(&clsConfig::iDeclare, 872),
                               Int(&clsConfig::iSeason, 874), Int(&clsConfig::iPrestigeChange, 876),
                               Int(&clsConfig::iConfMovement, 878), Int(&clsConfig::iYear, 880),
                               Int(&clsConfig::iYearStart, 882), Int(&clsConfig::iWeek, 884),
                               Int(&clsConfig::iTeamSelected, 916), Long(&clsConfig::iMultiplayer, 1320),
                               Int(&clsConfig::iInjury, 1324), Long(&clsConfig::lCoachId, 1326),
                               Int(&clsConfig::iOverallType, 1330), Int(&clsConfig::iVersion, 1332),
                               Int(&clsConfig::iRatingType, 1334), Int(&clsConfig::iAutosave, 1336)},
                           config);
    c.SetSkin("Blue");
    c.SetWeekDay("Saturday");
    c.SetStage("Training Camp");
    // The value comes first and the team second. Team 200 is the last entry of the table, at 918 +
    // 2 * 200 = 1318, so a table one entry short would put iMultiplayer on top of it.
    c.SetTeamHuman(2, 200);
    const Bytes b = WriteRecord(modRecConfig::Layout(), c);
    ASSERT_EQ(b.size(), 1338u);
    ExpectMembers<clsConfig>(b, {Int(&clsConfig::iCareerStart, 0), Long(&clsConfig::lNextId, 32),
                                 Long(&clsConfig::lNextStaffId, 36), Long(&clsConfig::lNextGameNo, 40),
                                 Int(&clsConfig::iOffPlayBooks, 54), Int(&clsConfig::iDefPlayBooks, 56),
                                 Int(&clsConfig::iPostseason, 870), Int(&clsConfig::iDeclare, 872),
                                 Int(&clsConfig::iSeason, 874), Int(&clsConfig::iPrestigeChange, 876),
                                 Int(&clsConfig::iConfMovement, 878), Int(&clsConfig::iYear, 880),
                                 Int(&clsConfig::iYearStart, 882), Int(&clsConfig::iWeek, 884),
                                 Int(&clsConfig::iTeamSelected, 916), Long(&clsConfig::iMultiplayer, 1320),
                                 Int(&clsConfig::iInjury, 1324), Long(&clsConfig::lCoachId, 1326),
                                 Int(&clsConfig::iOverallType, 1330), Int(&clsConfig::iVersion, 1332),
                                 Int(&clsConfig::iRatingType, 1334), Int(&clsConfig::iAutosave, 1336)},
                             0, config);
    // Text fields have a fixed width and are filled up with blanks, not zero bytes: 4 letters and
    // 26 blanks make the 30 bytes that end where lNextId begins at 32.
    EXPECT_EQ(Text(b, 2, 30), "Blue" + std::string(26, ' '));
    EXPECT_EQ(Text(b, 886, 10), "Saturday  ");
    EXPECT_EQ(Text(b, 896, 20), "Training Camp       ");
    // The nine list sizes, from the lists themselves.
    EXPECT_EQ(I16(b, 44), 2);  // teams
    EXPECT_EQ(I16(b, 46), 8);  // coaches
    EXPECT_EQ(I16(b, 48), 8);  // players
    EXPECT_EQ(I16(b, 50), 1);  // recruits
    EXPECT_EQ(I16(b, 52), 1);  // recruiting services
    // The play counts are compared with the live lists and not with a number, so they stay right
    // when the fixture's set of plays changes.
    EXPECT_EQ(I16(b, 862), modGlobals::g_oOffPlays->Count());
    EXPECT_EQ(I16(b, 864), modGlobals::g_oDefPlays->Count());
    EXPECT_EQ(I16(b, 866), 1);
    EXPECT_EQ(I16(b, 868), 1);
    // Per-team tables, entry 0 empty.
    EXPECT_EQ(I16(b, 58 + 2 * kTeamA), 1);
    // The tables at 58 and 460 both hold 1 for the first team, so these lines show that each table
    // has the team at its index, but not which of the two is which.
    EXPECT_EQ(I16(b, 460 + 2 * kTeamA), 1);
    EXPECT_EQ(I16(b, 58 + 2 * kTeamB), 0);
    EXPECT_EQ(I16(b, 918 + 2 * kTeamA), 1);
    EXPECT_EQ(I16(b, 918 + 400), 2);
    EXPECT_EQ(I16(b, 58), 0);
    EXPECT_EQ(I16(b, 918), 0);
}

// After 8 bytes of single switches come twelve tables with entries 0 to 300. Each takes 301 * 2 =
// 602 bytes, so the record is 8 + 12 * 602 = 7232 bytes long, and table k starts at 8 + 602 * k.
TEST(SaveRecords, OptionsBlockKeepsTwelveSwitchTablesOfTeams1To300) {
    clsOptions o;
    o.iAcademics = 1;
    o.iAllSound = 32;
    o.iFireOK = 1;
    o.iPlayoffStats = 1;
    using Set = void (clsOptions::*)(std::int16_t, std::int16_t);
    // The order of these setters is the order of the tables in the file, since the loops below use
    // the index k both to pick the setter and to compute the offset. Moving a line here means
    // claiming another file order.
    const Set tables[] = {&clsOptions::SetHumanBudgetAI,   &clsOptions::SetHumanSchedulingAI, &clsOptions::SetHumanRosterAI,
                          &clsOptions::SetHumanGameplanAI, &clsOptions::SetHumanStaffAI,      &clsOptions::SetHumanTransferAI,
                          &clsOptions::SetHumanRecruitAI,  &clsOptions::SetHumanTrainAI,      &clsOptions::SetHumanAcademicsAI,
                          &clsOptions::SetMPCampAI,        &clsOptions::SetMPSeasonAI,        &clsOptions::SetMPOffseasonAI};
    // Each table gets a mark at a team of its own, 7 + k, so that exchanged tables are noticed.
    // Team 300 is marked in every table to prove that the last entry is written. The setters take
    // the value first and the team second.
    for (int k = 0; k < 12; ++k) {
        (o.*tables[k])(1, static_cast<std::int16_t>(7 + k));
        (o.*tables[k])(1, 300);
    }
    const Bytes b = WriteRecord(modRecOptions::Layout(), o);
    ASSERT_EQ(b.size(), 7232u);
    EXPECT_EQ(I16(b, 0), 1);
    EXPECT_EQ(I16(b, 2), 32);
    EXPECT_EQ(I16(b, 6), 1);
    for (int k = 0; k < 12; ++k) {
        const std::size_t nTable = 8 + 602 * static_cast<std::size_t>(k);
        EXPECT_EQ(I16(b, nTable), 0) << "table " << k;
        EXPECT_EQ(I16(b, nTable + 2 * static_cast<std::size_t>(7 + k)), 1) << "table " << k;
        // Entry 8 + k is where the next table has its mark. For k = 0, a 1 at team 8 would mean
        // that the scheduling table had been laid in the budget table's place.
        EXPECT_EQ(I16(b, nTable + 2 * static_cast<std::size_t>(8 + k)), 0) << "table " << k;
        EXPECT_EQ(I16(b, nTable + 600), 1) << "table " << k;
    }
}

// The three staff records have no gaps between fields, so a field's offset is the sum of the
// widths before it. An eight-byte real may therefore start at an offset that is no multiple of
// eight, such as dCost at 54, and has to be read from the bytes and not through a cast pointer.
TEST(SaveRecords, StaffRecordsLayTheirFieldsInOrder) {
    clsAD ad;
    // One list serves for filling and for checking, so a field added here is covered on both sides
    // at once. Five integers and two longs make 5 * 2 + 2 * 4 = 18 bytes.
    const std::vector<MemberAt<clsAD>> adFields = {Int(&clsAD::Id, 0),         Int(&clsAD::iFinance, 2),
                                                   Int(&clsAD::iCompliance, 4), Int(&clsAD::iAcademics, 6),
                                                   Int(&clsAD::iCurPrestige, 8), Long(&clsAD::lFirstName, 10),
                                                   Long(&clsAD::lLastName, 14)};
    FillMembers(ad, adFields, RangesOf(modRecAD::Layout()));
    const Bytes bAD = WriteRecord(modRecAD::Layout(), ad);
    ASSERT_EQ(bAD.size(), 18u);
    ExpectMembers(bAD, adFields, 0, RangesOf(modRecAD::Layout()));

    clsRecruitService s;
    s.SetName("Premier Scouting");
    s.Id = 4;
    s.iRank = 2;
    // 17500.25 has an exact binary form, so the check below can ask for equality instead of
    // nearness.
    s.dCost = 17500.25;
    s.iRegion = 5;
    const Bytes bS = WriteRecord(modRecRecruitService::Layout(), s);
    ASSERT_EQ(bS.size(), 64u);
    EXPECT_EQ(Text(bS, 0, 50), "Premier Scouting" + std::string(34, ' '));
    EXPECT_EQ(I16(bS, 50), 4);
    EXPECT_EQ(I16(bS, 52), 2);
    EXPECT_EQ(F64(bS, 54), 17500.25);
    EXPECT_EQ(I16(bS, 62), 5);

    using C = clsCoach;
    // The last entry starts at 88 and is two bytes wide, which gives the size of 90. dPrestige is
    // the one real in the list: it moves Salary to 30, eight bytes after 22.
    const std::vector<MemberAt<C>> coachFields = {
        Long(&C::Id, 0),          Int(&C::Team, 4),         Int(&C::iBirthYear, 6),   Int(&C::iJob, 8),
        Int(&C::iExperience, 10), Int(&C::iCollege, 12),    Long(&C::lFirstName, 14), Long(&C::lLastName, 18),
        Dbl(&C::dPrestige, 22),   Long(&C::Salary, 30),     Long(&C::SalaryReq, 34),  Int(&C::ScoutQB, 38),
        Int(&C::ScoutRB, 40),     Int(&C::ScoutWR, 42),     Int(&C::ScoutOL, 44),     Int(&C::ScoutDL, 46),
        Int(&C::ScoutLB, 48),     Int(&C::ScoutDB, 50),     Int(&C::ScoutST, 52),     Int(&C::DevQB, 54),
        Int(&C::DevRB, 56),       Int(&C::DevWR, 58),       Int(&C::DevOL, 60),       Int(&C::DevDL, 62),
        Int(&C::DevLB, 64),       Int(&C::DevDB, 66),       Int(&C::DevST, 68),       Int(&C::OffGameplan, 70),
        Int(&C::DefGameplan, 72), Int(&C::STGameplan, 74),  Int(&C::Motivation, 76),  Int(&C::PrefOffense, 78),
        Int(&C::PrefDefense, 80), Int(&C::iOffPlayBook, 82), Int(&C::iDefPlayBook, 84), Int(&C::iTopTeam, 86),
        Int(&C::iBids, 88)};
    C coach;
    FillMembers(coach, coachFields, RangesOf(modRecCoach::Layout()));
    const Bytes bC = WriteRecord(modRecCoach::Layout(), coach);
    ASSERT_EQ(bC.size(), 90u);
    ExpectMembers(bC, coachFields, 0, RangesOf(modRecCoach::Layout()));
}

// Formation, ranking and game records are each filled through one list of members and offsets.
// Texts and arrays are not in those lists and are set and checked by hand, at the places where the
// lists leave a hole.
TEST(SaveRecords, FormationsRankingsAndGames) {
    clsOffFormation off;
    // The offsets jump from 2 to 22 because the 20-byte name lies between Id and NumRB; it is set
    // by SetName and checked by its text below.
    const std::vector<MemberAt<clsOffFormation>> offFields = {
        Int(&clsOffFormation::Id, 0),     Int(&clsOffFormation::NumRB, 22), Int(&clsOffFormation::NumFB, 24),
        Int(&clsOffFormation::NumWR, 26), Int(&clsOffFormation::NumTE, 28), Int(&clsOffFormation::NumWB, 30)};
    FillMembers(off, offFields, RangesOf(modRecOffFormation::Layout()));
    off.SetName("Shotgun");
    const Bytes bOff = WriteRecord(modRecOffFormation::Layout(), off);
    ASSERT_EQ(bOff.size(), 32u);
    ExpectMembers(bOff, offFields, 0, RangesOf(modRecOffFormation::Layout()));
    EXPECT_EQ(Text(bOff, 2, 20), "Shotgun" + std::string(13, ' '));

    using D = clsDefFormation;
    const std::vector<MemberAt<D>> defFields = {Int(&D::Id, 0),     Int(&D::NumDE, 22), Int(&D::NumDT, 24),
                                                Int(&D::NumOLB, 26), Int(&D::NumILB, 28), Int(&D::NumCB, 30),
                                                Int(&D::NumFS, 32), Int(&D::NumS, 34),  Int(&D::NumSS, 36),
                                                Int(&D::NumDL, 38), Int(&D::NumLB, 40), Int(&D::NumDB, 42)};
    D def;
    FillMembers(def, defFields, RangesOf(modRecDefFormation::Layout()));
    const Bytes bDef = WriteRecord(modRecDefFormation::Layout(), def);
    ASSERT_EQ(bDef.size(), 44u);
    ExpectMembers(bDef, defFields, 0, RangesOf(modRecDefFormation::Layout()));

    using R = clsRanking;
    // Integers of two bytes and reals of eight alternate without padding, so one wrong width moves
    // everything after it. For example MediaPollValue at 4 ends at 12, where MediaPollVotes
    // starts, and Games at 176 closes the record at 178.
    const std::vector<MemberAt<R>> rankFields = {
        Int(&R::TeamId, 0),           Int(&R::MediaPollRank, 2),    Dbl(&R::MediaPollValue, 4),
        Dbl(&R::MediaPollVotes, 12),  Int(&R::PrevMediaRank, 20),   Int(&R::CoachPollRank, 22),
        Dbl(&R::CoachPollValue, 24),  Dbl(&R::CoachPollVotes, 32),  Int(&R::PrevCoachRank, 40),
        Int(&R::ConfRank, 42),        Dbl(&R::CPValue, 44),         Int(&R::CPCSRank, 52),
        Dbl(&R::RPIValue, 54),        Int(&R::RPIRank, 62),         Dbl(&R::DMCSValue, 64),
        Int(&R::DMCSRank, 72),        Int(&R::PrevDMCSRank, 74),    Dbl(&R::SchedStr, 76),
        Int(&R::SchedRank, 84),       Dbl(&R::WinPercent, 86),      Dbl(&R::OppWinPer, 94),
        Dbl(&R::OppOppWinPer, 102),   Dbl(&R::Offset, 110),         Int(&R::TalentRank, 118),
        Dbl(&R::TalentPoints, 120),   Int(&R::PresTalentRank, 128), Dbl(&R::PresTalentPoints, 130),
        Dbl(&R::RecruitClassPts, 138), Int(&R::RecruitRank, 146),   Dbl(&R::OffenseYards, 148),
        Int(&R::OffenseRank, 156),    Dbl(&R::DefenseYards, 158),   Int(&R::DefenseRank, 166),
        Dbl(&R::MarginVict, 168),     Int(&R::Games, 176)};
    R rank;
    FillMembers(rank, rankFields, RangesOf(modRecRanking::Layout()));
    const Bytes bR = WriteRecord(modRecRanking::Layout(), rank);
    ASSERT_EQ(bR.size(), 178u);
    ExpectMembers(bR, rankFields, 0, RangesOf(modRecRanking::Layout()));

    using G = clsSchedule;
    // Two holes are left to the checks below. Bytes 34 to 57 hold the two score arrays of six
    // entries each, 2 * 6 * 2 = 24 bytes, and bytes 112 to 191 hold four texts of 20 bytes each.
    const std::vector<MemberAt<G>> gameFields = {
        Long(&G::GameId, 0),        Int(&G::HomeId, 4),          Int(&G::AwayId, 6),          Int(&G::iDay, 8),
        Dbl(&G::dTime, 10),         Dbl(&G::dSpread, 18),        Int(&G::iSpreadSet, 26),     Int(&G::iConference, 28),
        Long(&G::lAttendance, 30),  Int(&G::HomeWins, 58),       Int(&G::HomeLosses, 60),     Int(&G::HomeTies, 62),
        Int(&G::AwayWins, 64),      Int(&G::AwayLosses, 66),     Int(&G::AwayTies, 68),       Int(&G::iHomePassing, 70),
        Long(&G::lHomePassP, 72),   Int(&G::iHomeRushing, 76),   Long(&G::lHomeRushP, 78),    Int(&G::iHomeReceiving, 82),
        Long(&G::lHomeRecP, 84),    Int(&G::iAwayPassing, 88),   Long(&G::lAwayPassP, 90),    Int(&G::iAwayRushing, 94),
        Long(&G::lAwayRushP, 96),   Int(&G::iAwayReceiving, 100), Long(&G::lAwayRecP, 102),   Int(&G::iBowlId, 106),
        Long(&G::lPOG, 108)};
    G game;
    FillMembers(game, gameFields, RangesOf(modRecScheduleGame::Layout()));
    // Scores take the period first and the score second. Home and away get different tens, 11 to
    // 15 and 21 to 25, so an exchange of the two arrays shows up in the values.
    for (std::int16_t p = 1; p <= 5; ++p) {
        game.SetHomeScore(p, static_cast<std::int16_t>(10 + p));
        game.SetAwayScore(p, static_cast<std::int16_t>(20 + p));
    }
    game.SetPassLeader("Pass L");
    game.SetRushLeader("Rush L");
    game.SetRecLeader("Rec L");
    game.SetPOG("Player Of The Game");
    const Bytes bG = WriteRecord(modRecScheduleGame::Layout(), game);
    ASSERT_EQ(bG.size(), 192u);
    ExpectMembers(bG, gameFields, 0, RangesOf(modRecScheduleGame::Layout()));
    // Entry 0 of a score array has a place in the file but no period, so period 1 lies at 34 + 2
    // and period 5 at 34 + 10, just before the away array at 46.
    EXPECT_EQ(I16(bG, 34), 0);
    EXPECT_EQ(I16(bG, 34 + 2), 11);
    EXPECT_EQ(I16(bG, 34 + 10), 15);
    EXPECT_EQ(I16(bG, 46), 0);
    EXPECT_EQ(I16(bG, 46 + 10), 25);
    EXPECT_EQ(Text(bG, 112, 20), "Pass L" + std::string(14, ' '));
    EXPECT_EQ(Text(bG, 132, 6), "Rush L");
    EXPECT_EQ(Text(bG, 152, 5), "Rec L");
    EXPECT_EQ(Text(bG, 172, 20), "Player Of The Game  ");

    clsRankingList ranks;
    // Each poll gets its own place and its own value, the nth setter writing place n and value 10
    // + n. The calls are made in the file's order of the arrays, which the loop below depends on.
    ranks.SetCoachPoll(1, 11);
    ranks.SetMediaPoll(2, 12);
    ranks.SetDMCSPoll(3, 13);
    ranks.SetComputerPoll(4, 14);
    ranks.SetPresTalentRank(5, 15);
    ranks.SetTalentRank(6, 16);
    ranks.SetRecruitRank(7, 17);
    ranks.SetRPIRank(8, 18);
    ranks.SetScheduleRank(200, 19); // places past 150 are kept
    const Bytes bI = WriteRecord(modRecRankIndex::Layout(), ranks);
    ASSERT_EQ(bI.size(), 3618u);
    // An array has entries 0 to 200, or 402 bytes. For k = 2 the loop reads 804 + 6 = 810 and
    // expects 13, the value given to SetDMCSPoll. The ninth array has its mark at another place
    // and is checked after the loop.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(I16(bI, 402 * static_cast<std::size_t>(k) + 2 * static_cast<std::size_t>(k + 1)), 11 + k) << "array " << k;
    // The ninth array starts at 8 * 402 = 3216. Place 200 is its last entry, and its two bytes end
    // the record at 3618.
    EXPECT_EQ(I16(bI, 3216 + 400), 19);
}

// A slot begins with the team id and goes on with seven arrays of 41 entries, entry 0 unused. The
// arrays take 164, 164, 328, 82, 82, 164 and 82 bytes, which with the id's 4 makes 1070 bytes.
// Records(0) has no slot in the file, so slot n starts at (n - 1) * 1070.
TEST(SaveRecords, RecordBookIsTenSlotsOfFortyCategories) {
    clsTeamRecord book;
    book.TeamId = 42;
    clsTeamRecordInd& s3 = book.Records(3);
    // Each setter uses another category, so a value read through the wrong array would be missed
    // at the offset expected for it. Category 40 is the last one and checks the end of its array.
    s3.BinarySetFName(1, 101);
    s3.BinarySetLName(40, 102);
    s3.BinarySetValue(2, 103.5);
    s3.BinarySetTeam(3, 104);
    s3.BinarySetYear(4, 105);
    s3.BinarySetOpp(5, 106);
    s3.BinarySetHome(6, 107);
    book.Records(0).BinarySetFName(1, 999); // the scratch slot is not kept
    platform::BinaryWriter w;
    modRecRecordBook::WriteRecordBook(book, w);
    const Bytes& b = w.Bytes();
    ASSERT_EQ(b.size(), 10u * 1070u);
    const std::size_t n = 2 * 1070; // slot 3
    // The id is kept once in the object but is written at the head of every slot, including slots
    // without a single record.
    for (std::size_t s = 0; s < 10; ++s)
        EXPECT_EQ(I32(b, s * 1070), 42);
    // The first number after n is the start of the array and the second is category times width:
    // first name 1 is at 4 + 1 * 4, last name 40 at 168 + 40 * 4, value 2 at 332 + 2 * 8.
    EXPECT_EQ(I32(b, n + 4 + 4), 101);
    EXPECT_EQ(I32(b, n + 168 + 160), 102);
    EXPECT_EQ(F64(b, n + 332 + 16), 103.5);
    EXPECT_EQ(I16(b, n + 660 + 6), 104);
    EXPECT_EQ(I16(b, n + 742 + 8), 105);
    EXPECT_EQ(I32(b, n + 824 + 20), 106);
    EXPECT_EQ(I16(b, n + 988 + 12), 107);
    // This is first name 1 of the first slot written. If the scratch slot were written ahead of
    // slot 1, the 999 given to it would be found here.
    EXPECT_EQ(I32(b, 4 + 4), 0); // slot 1 is empty

    // Checking consumes all ten slots and leaves its reader at the end, so the real read needs a
    // second reader that starts from the beginning of the same bytes.
    platform::BinaryReader r1(b), r2(b);
    EXPECT_EQ(modRecRecordBook::CheckRecordBook(r1), 42);
    EXPECT_TRUE(r1.AtEnd());
    auto pRead = modRecRecordBook::ReadRecordBook(r2);
    EXPECT_EQ(pRead->TeamId, 42);
    EXPECT_EQ(pRead->Records(3).BinaryGetHome(6), 107);
}

// A full playbook is a head of 30 bytes followed by five playbooks. Each of these has a fixed part
// of 210 bytes and then 4 bytes for each entry it holds, so where a playbook starts depends on how
// many entries the ones before it have.
TEST(SaveRecords, FullPlaybookIsItsRecordThenEachPlaybookWithItsEntries) {
    ClsOffFullPlaybook book;
    book.Id = 7001;
    book.iTeam = 12;
    book.lCoach = 80002;
    book.SetName("Air Raid");
    auto sp = book.SPPlaybook();
    sp->Id = 90003;
    sp->iType = 3;
    // The shares rise while the ids are added in the order 201, 202. The order by share is
    // therefore the reverse of the order of adding, which the reading part below uses.
    for (auto [id, pct] : {std::pair<int, int>{201, 40}, {202, 60}}) {
        auto e = std::make_shared<clsPlayBookEntry>();
        e->Id = static_cast<std::int16_t>(id);
        e->iPercent = static_cast<std::int16_t>(pct);
        sp->Add(e);
    }
    // The play comes first and the place second. Places 1 and 100 are the ends of the used part of
    // the table, so they pin its start and its length.
    sp->SetPlayOrder(201, 1);
    sp->SetPlayOrder(202, 100);
    platform::BinaryWriter w;
    modRecPlaybook::WriteOffFullPlaybook(book, w);
    const Bytes& b = w.Bytes();
    // With two entries in one of the five playbooks this is 30 + 1050 + 8 = 1088 bytes.
    ASSERT_EQ(b.size(), 30u + 5 * 210 + 2 * 4);
    EXPECT_EQ(I32(b, 0), 7001);
    EXPECT_EQ(I16(b, 4), 12);
    EXPECT_EQ(I32(b, 6), 80002);
    EXPECT_EQ(Text(b, 10, 20), "Air Raid" + std::string(12, ' '));
    // Skipping two playbooks of 210 bytes is right just because they are empty. An entry added to
    // one of them would move this start by four bytes.
    const std::size_t nSP = 30 + 2 * 210; // inside run and outside run come first, both empty
    EXPECT_EQ(I16(b, 30 + 208), 0);
    EXPECT_EQ(I32(b, nSP), 90003);
    EXPECT_EQ(I16(b, nSP + 4), 3);
    // The play order has places 0 to 100 and lies from 6 to 207, so place 1 is at 6 + 2 = 8 and
    // place 100 at 6 + 200 = 206. The number of entries follows at 208, and the entries themselves
    // from 210 on as pairs of id and share.
    EXPECT_EQ(I16(b, nSP + 6), 0);
    EXPECT_EQ(I16(b, nSP + 8), 201);
    EXPECT_EQ(I16(b, nSP + 206), 202);
    EXPECT_EQ(I16(b, nSP + 208), 2);
    EXPECT_EQ(I16(b, nSP + 210), 201);
    EXPECT_EQ(I16(b, nSP + 212), 40);
    EXPECT_EQ(I16(b, nSP + 214), 202);
    EXPECT_EQ(I16(b, nSP + 216), 60);

    // On reading an offensive play order is rebuilt from the shares; a defensive one is kept.
    platform::BinaryReader r(b);
    // The file put play 201 at place 1 and play 202 at place 100. After reading, 202 with its
    // share of 60 comes before 201 with 40, and place 100 is empty, so the stored order has not
    // been taken over.
    auto pRead = modRecPlaybook::ReadOffFullPlaybook(r);
    EXPECT_TRUE(r.AtEnd());
    // The name comes back with its padding: the blanks that fill it to 20 characters are part of
    // what GetName returns after a read.
    EXPECT_EQ(pRead->GetName(), "Air Raid" + std::string(12, ' '));
    EXPECT_EQ(pRead->SPPlaybook()->GetPlayOrder(1), 202);
    EXPECT_EQ(pRead->SPPlaybook()->GetPlayOrder(2), 201);
    EXPECT_EQ(pRead->SPPlaybook()->GetPlayOrder(100), 0);

    ClsDefFullPlayBook dbook;
    dbook.NormalPlaybook()->Id = 1;
    dbook.PassPlaybook()->Id = 2;
    dbook.RunPlaybook()->Id = 3;
    // Place 100 is used again because the offensive book lost its entry there on reading. Finding
    // 55 in the same place below shows the difference between the two kinds of book.
    dbook.RunPlaybook()->SetPlayOrder(55, 100);
    platform::BinaryWriter dw;
    modRecPlaybook::WriteDefFullPlaybook(dbook, dw);
    // Normal, pass, run: not the order of the class's properties.
    EXPECT_EQ(I32(dw.Bytes(), 30), 1);
    EXPECT_EQ(I32(dw.Bytes(), 240), 2);
    EXPECT_EQ(I32(dw.Bytes(), 450), 3);
    platform::BinaryReader dr(dw.Bytes());
    EXPECT_EQ(modRecPlaybook::ReadDefFullPlaybook(dr)->RunPlaybook()->GetPlayOrder(100), 55);
}

// A game plan is 32 bytes of head followed by tables of 576 cells, 1152 bytes each. The offensive
// plan has five tables, 32 + 5 * 1152 = 5792 bytes, and the defensive plan three, 3488 bytes.
TEST(SaveRecords, GamePlansAndTrackers) {
    clsOffGamePlan plan;
    plan.Id = 5;
    plan.SetName("Eleven chars");
    plan.iOffense = 6;
    plan.iType = 3;
    plan.iTeam = 150;
    plan.lCoach = 123456;
    plan.SetOffGameplanIR(1, 1, 1, 1, 1, 11);
    // The first argument runs fastest when five indexes become one cell. With sizes 4, 4, 3, 4 and
    // 3 the steps are 1, 4, 16, 48 and 192, so (3, 2, 1, 2, 3) gives 2 + 4 + 0 + 48 + 384 = 438,
    // or 876 bytes into the table. The same indexes counted with the last one fastest would give
    // cell 329, so the check fixes the direction.
    plan.SetOffGameplanOR(3, 2, 1, 2, 3, 22);
    plan.SetOffGameplanSP(3, 2, 1, 2, 3, 33);
    plan.SetOffGameplanMP(3, 2, 1, 2, 3, 44);
    // These are the largest indexes of each dimension: 3 + 12 + 32 + 144 + 384 = 575, the last of
    // 576 cells. Its offset 4640 + 1150 = 5790 is the last integer of the record.
    plan.SetOffGameplanLP(4, 4, 3, 4, 3, 55);
    const Bytes b = WriteRecord(modRecGameplan::OffLayout(), plan);
    ASSERT_EQ(b.size(), 5792u);
    EXPECT_EQ(I16(b, 0), 5);
    EXPECT_EQ(Text(b, 2, 20), "Eleven chars        ");
    EXPECT_EQ(I16(b, 22), 6);
    EXPECT_EQ(I16(b, 24), 3);
    EXPECT_EQ(I16(b, 26), 150);
    EXPECT_EQ(I32(b, 28), 123456);
    EXPECT_EQ(I16(b, 32), 11);          // first cell of IR
    EXPECT_EQ(I16(b, 1184 + 876), 22);  // cell 438 of OR
    EXPECT_EQ(I16(b, 2336 + 876), 33);
    EXPECT_EQ(I16(b, 3488 + 876), 44);
    EXPECT_EQ(I16(b, 4640 + 1150), 55); // last cell of LP

    clsDefGameplan dplan;
    dplan.Id = 6;
    // Here the cell is given directly, counted from 0, with one value for each of the three
    // tables: cell 438 lies 876 bytes into each.
    dplan.SetDefGameplan(438, 7, 8, 9);
    const Bytes d = WriteRecord(modRecGameplan::DefLayout(), dplan);
    ASSERT_EQ(d.size(), 3488u);
    EXPECT_EQ(I16(d, 32 + 876), 7);
    EXPECT_EQ(I16(d, 1184 + 876), 8);
    EXPECT_EQ(I16(d, 2336 + 876), 9);

    using T = clsPlayTracker;
    // iCompletions is stored as a real of eight bytes in spite of its prefix, which is why
    // iBigPassPlays comes at 40 and not at 34.
    const std::vector<MemberAt<T>> trackerFields = {
        Int(&T::Id, 0),          Int(&T::Formation, 2),     Int(&T::PlayType, 4),   Int(&T::iRuns, 6),
        Dbl(&T::dRushYards, 8),  Int(&T::iLosses, 16),      Int(&T::iBigRunPlays, 18), Int(&T::iRushTDs, 20),
        Int(&T::iPasses, 22),    Dbl(&T::dPassYards, 24),   Dbl(&T::iCompletions, 32), Int(&T::iBigPassPlays, 40),
        Int(&T::iSacked, 42),    Int(&T::iPassTDs, 44),     Int(&T::iInts, 46)};
    T tracker;
    FillMembers(tracker, trackerFields, RangesOf(modRecPlayTracker::Layout()));
    const Bytes t = WriteRecord(modRecPlayTracker::Layout(), tracker);
    ASSERT_EQ(t.size(), 48u);
    ExpectMembers(t, trackerFields, 0, RangesOf(modRecPlayTracker::Layout()));
}

// The recruit's record holds arrays with a place for an unused entry 0, so an array of five uses
// six places and one of ten uses eleven. The member list covers the single values, and the setters
// cover the arrays in the holes between them.
TEST(SaveRecords, RecruitAndTheNationalRanking) {
    using R = clsRecruit;
    const std::vector<MemberAt<R>> fields = {
        Long(&R::Id, 0),          Long(&R::lSchool, 4),     Int(&R::iState, 8),      Int(&R::iYear, 10),
        Int(&R::iPos, 12),        Int(&R::iIneligible, 14), Int(&R::iCommitted, 16), Int(&R::iBids, 18),
        Int(&R::iPitch, 20),      Int(&R::iOffers, 22),     Int(&R::iOutofState, 24), Dbl(&R::dTime40, 202),
        Dbl(&R::dVert, 210),      Int(&R::iSquat, 218),     Int(&R::iBenchMax, 220), Int(&R::iExam, 222),
        Dbl(&R::dGPA, 224),       Int(&R::iBoom, 232),      Int(&R::iBust, 234),     Int(&R::iDMRank, 380),
        Int(&R::iPrevDMRank, 382), Int(&R::iDMRegion, 384), Int(&R::iDMPosition, 386), Int(&R::iDMRegPos, 388),
        Dbl(&R::dGradeDMS, 390)};
    R recruit;
    FillMembers(recruit, fields, RangesOf(modRecRecruit::Layout()));
    // These setters take the entry first and the value second, the other way round from the
    // player's. Entries at both ends and in the middle are used, and the values differ, so a
    // neighbouring array cannot stand in for the one expected.
    recruit.SetFinalStats(1, 1.5);
    recruit.SetCurrentStats(10, 10.5);
    recruit.SetStars(1, 2.5);
    recruit.SetScoutRank(2, 3);
    recruit.SetScoutRegion(3, 4);
    recruit.SetScoutPosition(4, 5);
    recruit.SetScoutRegPos(5, 6);
    recruit.SetGrade(5, 7.5);
    recruit.SetSchoolList(10, 8);
    recruit.SetInterestList(1, 4);
    recruit.SetPassing(1, 10);
    recruit.SetRunning(2, 11);
    recruit.SetCatching(3, 12);
    recruit.SetBlocking(4, 13);
    recruit.SetPassRush(5, 14);
    recruit.SetDefendRun(1, 15);
    recruit.SetTackling(2, 16);
    recruit.SetCovering(5, 17);
    const Bytes b = WriteRecord(modRecRecruit::Layout(), recruit);
    ASSERT_EQ(b.size(), 538u);
    ExpectMembers(b, fields, 0, RangesOf(modRecRecruit::Layout()));
    // Entry 1 of an array of reals is 8 bytes in. The final stats run from 26 for 11 * 8 = 88
    // bytes, so the current stats start at 114 and their entry 10 is at 194, right before dTime40
    // at 202.
    EXPECT_EQ(F64(b, 26 + 8), 1.5);
    EXPECT_EQ(F64(b, 114 + 80), 10.5);
    EXPECT_EQ(F64(b, 236 + 8), 2.5);
    EXPECT_EQ(I16(b, 284 + 4), 3);
    EXPECT_EQ(I16(b, 296 + 6), 4);
    EXPECT_EQ(I16(b, 308 + 8), 5);
    EXPECT_EQ(I16(b, 320 + 10), 6);
    EXPECT_EQ(F64(b, 332 + 40), 7.5);
    EXPECT_EQ(I16(b, 398 + 20), 8);
    EXPECT_EQ(I16(b, 420 + 2), 4);
    // From here eight ratings of six integers follow each other at a step of 12 bytes, from 442 to
    // 526, and the last one ends the record at 538.
    EXPECT_EQ(I16(b, 442 + 2), 10);
    EXPECT_EQ(I16(b, 454 + 4), 11);
    EXPECT_EQ(I16(b, 466 + 6), 12);
    EXPECT_EQ(I16(b, 478 + 8), 13);
    EXPECT_EQ(I16(b, 490 + 10), 14);
    EXPECT_EQ(I16(b, 502 + 2), 15);
    EXPECT_EQ(I16(b, 514 + 4), 16);
    EXPECT_EQ(I16(b, 526 + 10), 17);
    EXPECT_EQ(F64(b, 26), 0.0); // element 0 of every array stays empty

    clsRecruitList list;
    // The head holds places 0 to 4000 as longs, 4001 * 4 = 16004 bytes. Places 1 and 4000 are the
    // two ends of the used part, at 4 and 16000.
    list.SetDMSRank(1, 111);
    list.SetDMSRank(4000, 222);
    const Bytes h = WriteRecord(modRecRecruitPoolHead::Layout(), list);
    ASSERT_EQ(h.size(), 16004u);
    EXPECT_EQ(I32(h, 0), 0);
    EXPECT_EQ(I32(h, 4), 111);
    EXPECT_EQ(I32(h, 16000), 222);
}

// The player's record has single values and arrays up to 410, then four rating blocks: attributes
// of 204 bytes, skills of 266, and the same pair again for the potentials. So 410 + 2 * (204 +
// 266) = 1350 bytes.
TEST(SaveRecords, PlayerRecordWithItsFourRatingBlocks) {
    using P = clsPlayer;
    // Many offsets are odd, because the five-byte photo text at 12 pushes iYear to 17 and nothing
    // is aligned again after it. Removing that text or padding the record would move all later
    // fields.
    const std::vector<MemberAt<P>> fields = {
        Long(&P::Id, 0),             Long(&P::lFirstName, 4),     Long(&P::lLastName, 8),     Int(&P::iYear, 17),
        Dbl(&P::dGPA, 19),           Int(&P::iMonth, 27),         Int(&P::iDYear, 29),        Int(&P::iNumber, 31),
        Int(&P::RecruitPosRank, 33), Int(&P::RecruitRank, 35),    Int(&P::pos, 37),           Int(&P::Height, 39),
        Int(&P::Weight, 41),         Long(&P::lHS, 43),           Long(&P::lJC, 47),          Int(&P::Team, 51),
        Int(&P::Active, 53),         Int(&P::iSuspend, 55),       Int(&P::iRedshirt, 57),     Int(&P::iScholarship, 59),
        Int(&P::iAcadHours, 61),     Int(&P::iLeavePros, 63),     Int(&P::Energy, 65),        Int(&P::Health, 67),
        Int(&P::InjuryReport, 69),   Dbl(&P::TimeInjured, 71),    Int(&P::Morale, 79),        Int(&P::MoraleComment, 81),
        Int(&P::Expectation, 83),    Int(&P::PlayingTime, 85),    Int(&P::Hometown, 87),      Int(&P::PlayWinner, 89),
        Int(&P::Ego, 91),            Int(&P::iTargetWeight, 93),  Int(&P::BoomBust, 95),      Int(&P::iPlayerType, 97),
        Int(&P::iBids, 193),         Int(&P::iTopTeam, 195),      Int(&P::iTransfer, 197),    Dbl(&P::CurrOverall, 295),
        Dbl(&P::FutureOverall, 303), Dbl(&P::dGameScore, 377),    Int(&P::iGames, 385),       Int(&P::CardFB, 396),
        Int(&P::CardPR, 398),        Int(&P::CardKR, 400),        Int(&P::CardDefRet, 402),   Int(&P::CardFG, 404),
        Int(&P::CardKO, 406),        Int(&P::CardPunt, 408)};
    P player;
    FillMembers(player, fields, RangesOf(modRecPlayer::Layout()));
    player.SetPhoto("ab");
    player.SetCardQB("QBCD");
    player.SetCardRB("R");
    // The player's array setters take the value first and the entry second, so this puts 41 at
    // entry 1. Swapping the arguments still compiles, since both are integers.
    player.SetLastYearRatings(41, 1);
    player.SetLastYearRatings(42, 40);
    player.SetScoutPotential(43, 5);
    player.SetCurrValue(4.5, 1);
    player.SetFutureValue(5.5, 5);
    player.SetRecordValue(44, 1);
    player.SetRecordOpp(45, 5);
    player.SetRecordYear(46, 3);
    // For each group of ratings in a block the first and the last member are marked, so a rating
    // dropped or added inside a group moves the last one away from its offset. Plain members are
    // the current values and the setters fill the entries of the scouted levels.
    player.PlayerAttr().Aggressiveness = 51;
    player.PlayerAttr().Leadership = 52;
    player.PlayerAttr().SetAggressiveness(53, 1);
    player.PlayerAttr().SetMaturity(54, 5);
    player.PlayerAttr().Strength = 55;
    player.PlayerAttr().ArmStrength = 56;
    player.PlayerAttr().SetStrength(57, 1);
    player.PlayerAttr().SetArmStrength(58, 5);
    player.PlayerSkills().Hands = 61;
    player.PlayerSkills().SetHands(62, 1);
    player.PlayerSkills().PassAccuracy = 63;
    player.PlayerSkills().PassBlock = 64;
    player.PlayerSkills().SetPassAccuracy(65, 1);
    player.PlayerSkills().SetPassBlock(66, 5);
    player.PlayerSkills().PassRush = 67;
    player.PlayerSkills().Coverage = 68;
    player.PlayerSkills().SetPassRush(69, 1);
    player.PlayerSkills().SetCoverage(70, 5);
    player.PlayerSkills().LongSnapping = 71;
    player.PlayerSkills().KickReturn = 72;
    player.PlayerSkills().SetLongSnapping(73, 1);
    player.PlayerSkills().SetKickReturn(74, 5);
    player.PotPlayerAttr().Discipline = 81;
    player.PotPlayerSkills().KickReturn = 82;
    const Bytes b = WriteRecord(modRecPlayer::Layout(), player);
    ASSERT_EQ(b.size(), 1350u);
    ExpectMembers(b, fields, 0, RangesOf(modRecPlayer::Layout()));
    EXPECT_EQ(Text(b, 12, 5), "ab   ");
    EXPECT_EQ(Text(b, 387, 4), "QBCD");
    EXPECT_EQ(Text(b, 391, 5), "R    ");
    EXPECT_EQ(I16(b, 99 + 2), 41);
    EXPECT_EQ(I16(b, 99 + 80), 42);
    EXPECT_EQ(I16(b, 181 + 10), 43);
    EXPECT_EQ(F64(b, 199 + 8), 4.5);
    EXPECT_EQ(F64(b, 247 + 40), 5.5);
    EXPECT_EQ(I16(b, 311 + 2), 44);
    EXPECT_EQ(I16(b, 333 + 10), 45);
    EXPECT_EQ(I16(b, 355 + 6), 46);
    // Record values have places 0 to 10, 22 bytes from 311 on. Entry 6 was never set, and a step
    // or a start that is wrong would let a neighbour's value appear here.
    EXPECT_EQ(I16(b, 311 + 12), 0); // records 6 to 10 stay empty
    // Current attributes at 410, current skills at 614, potentials at 880 and 1084.
    EXPECT_EQ(I16(b, 410 + 0), 51);
    // The block opens with ten plain values, 0 to 18, and then has runs of six integers from 20
    // on. Maturity's run starts at 80, and its entry 5 at 80 + 10 is the last integer before
    // Strength at 92.
    EXPECT_EQ(I16(b, 410 + 18), 52);
    EXPECT_EQ(I16(b, 410 + 20 + 2), 53);
    EXPECT_EQ(I16(b, 410 + 80 + 10), 54);
    EXPECT_EQ(I16(b, 410 + 92), 55);
    EXPECT_EQ(I16(b, 410 + 106), 56);
    EXPECT_EQ(I16(b, 410 + 108 + 2), 57);
    EXPECT_EQ(I16(b, 410 + 192 + 10), 58);
    // The skills go by groups, each with its plain values first and its runs after them: Hands
    // alone, six from 14, four from 98 and eight from 154. The last run starts at 254 and ends the
    // block at 266.
    EXPECT_EQ(I16(b, 614 + 0), 61);
    EXPECT_EQ(I16(b, 614 + 2 + 2), 62);
    EXPECT_EQ(I16(b, 614 + 14), 63);
    EXPECT_EQ(I16(b, 614 + 24), 64);
    EXPECT_EQ(I16(b, 614 + 26 + 2), 65);
    EXPECT_EQ(I16(b, 614 + 86 + 10), 66);
    EXPECT_EQ(I16(b, 614 + 98), 67);
    EXPECT_EQ(I16(b, 614 + 104), 68);
    EXPECT_EQ(I16(b, 614 + 106 + 2), 69);
    EXPECT_EQ(I16(b, 614 + 142 + 10), 70);
    EXPECT_EQ(I16(b, 614 + 154), 71);
    EXPECT_EQ(I16(b, 614 + 168), 72);
    EXPECT_EQ(I16(b, 614 + 170 + 2), 73);
    EXPECT_EQ(I16(b, 614 + 254 + 10), 74);
    // One mark in each potential block is enough to place it, at the same distance inside the
    // block as in the current one: Discipline is 2 bytes in, and KickReturn 168.
    EXPECT_EQ(I16(b, 880 + 2), 81);
    EXPECT_EQ(I16(b, 1084 + 168), 82);
}

// The team's record is several sections behind each other: single values and arrays up to 1566,
// three depth charts, the roster, the standing, two statistics lines and the number of decisions
// at 4031. The decisions come last since their number varies, 28 bytes each, so this team takes
// 4033 + 84 bytes.
TEST(SaveRecords, TeamRecordSectionsAndDecisions) {
    using T = clsTeam;
    const std::vector<MemberAt<T>> fields = {
        Int(&T::Id, 0),                Int(&T::iPassword, 82),       Long(&T::AthleticDir, 84),    Int(&T::iStrikes, 88),
        Dbl(&T::dPrestige, 90),        Dbl(&T::dAlumniPrestige, 98), Dbl(&T::dAcademics, 106),     Int(&T::iRival, 114),
        Long(&T::HeadCoach, 116),      Long(&T::OffCoord, 120),      Long(&T::DefCoord, 124),      Long(&T::STCoach, 128),
        Long(&T::Trainer, 132),        Long(&T::StrCoach, 136),      Long(&T::Tutors, 140),        Long(&T::ScoutAdvanced, 216),
        Int(&T::ScoutService, 220),    Int(&T::iOffense, 246),       Int(&T::iDefense, 248),       Int(&T::SwitchOff, 250),
        Int(&T::SwitchDef, 252),       Int(&T::iOffGameplan, 254),   Int(&T::iDefGameplan, 256),   Int(&T::iUseOffPlaybook, 258),
        Int(&T::iUseDefPlaybook, 260), Dbl(&T::dMorale, 262),        Dbl(&T::dHealth, 270),        Int(&T::iRecruitClass, 1148),
        Int(&T::iFanInterest, 1150),   Int(&T::iSeasonHours, 1152),  Long(&T::lCapacity, 1154),    Long(&T::lAttendance, 1158),
        Int(&T::iHomeGames, 1162),     Long(&T::RecBudget, 1164),    Long(&T::CurRecBudget, 1168), Long(&T::StaffBudget, 1172),
        Long(&T::RecPerOffer, 1176),   Int(&T::iFourthDown, 1430),   Int(&T::iMaxFG, 1432)};
    T team;
    FillMembers(team, fields, RangesOf(modRecTeam::Layout()));
    // This replaces the value FillMembers chose for Id. For that reason the check below leaves the
    // first list entry out and looks at offset 0 by itself; Id must stay the first entry of the
    // list.
    team.Id = 1; // a team id is 1 to 200
    // 45 characters are five more than the field's 40, so the text must be cut and must not run
    // into the e-mail text at 42.
    team.SetCoachName(std::string(45, 'x'));
    team.SetCoachEmail("c@x.org");
    // The last used entry of each array; entry 0 stays empty.
    team.SetScoutRecruitSalary(8, 1001);
    team.SetScoutRegionSalary(5, 1002);
    team.SetScoutCollegeSalary(2, 1003);
    team.SetServBonus(5, 1004);
    team.SetTeamNeeds(20, 18);
    team.SetTeamTop(20, 1006.5);
    team.SetTeamMin(20, 1007.5);
    team.SetGame(21, 1008);
    team.SetUniformNumber(100, 1009);
    team.SetRBRun(2, 1010);
    team.SetFBRun(2, 1011);
    team.SetQBKeeper(2, 1012);
    team.SetWREnd(2, 1013);
    team.SetShortPrimary(10, 1014);
    team.SetMedPrimary(10, 1015);
    team.SetLongPrimary(10, 1016);
    team.SetInsideRun(15, 1017);
    team.SetOutsideRun(15, 1018);
    team.SetShortPass(15, 1019);
    team.SetMedPass(15, 1020);
    team.SetLongPass(15, 1021);
    team.SetBlitz1(3, 1022);
    team.SetBlitz2(3, 1023);
    team.SetBlitzMore(3, 1024);
    team.SetZoneBlitz(3, 1025);
    team.SetMan(3, 1026);
    team.SetZone(3, 1027);
    team.SetBlitzPos(8, 1028);
    team.SetDefRun(10, 1029);
    team.SetDefNorm(10, 1030);
    team.SetDefPass(10, 1031);
    team.OffDepth()->SetQB(1, 2001);
    // The chart sections are marked at their first and last slots. The test for the depth chart
    // blocks looks at the slots between; here it is the place of each section inside the team that
    // counts.
    team.OffDepth()->SetWingback(5, 2002);
    team.OffDepth()->SetLockPos(100, 1);
    team.OffDepth()->PlayQB = 2003;
    team.OffDepth()->PlayShortQB = 2004;
    team.OffDepth()->PlayWB = 2005;
    team.DefDepth()->SetLDE(1, 2011);
    team.DefDepth()->SetDBDepth(5, 2012);
    team.DefDepth()->PlayLDE = 2013;
    team.DefDepth()->PlayNDB = 2014;
    team.DefDepth()->Captain = 2015;
    team.STDepth()->SetCoverage(12, 2021);
    team.STDepth()->SetLS(1, 2022);
    team.STDepth()->SetHolder(3, 2023);
    team.STDepth()->SetLockPos(1, 1);
    auto roster = team.RosterPlayer();
    roster->QB = 2031;
    roster->LS = 2032;
    // The count decides how many priorities are written as text, so it must agree with the number
    // of SetPriority calls that are to reach the file.
    roster->PriorityCount = 2;
    roster->SetPriority(1, "OLB");
    roster->SetPriority(2, "K");
    roster->Starters = 2033;
    // The roster's number of players is not set anywhere: it comes from the players added. Ids are
    // put into the file in the order of adding, from entry 1.
    for (std::int32_t l : {3001, 3002, 3003}) {
        auto e = std::make_shared<clsRosterPlayer>();
        e->lId = l;
        roster->Add(e);
    }
    team.TeamStanding()->TotalWins = 4001;
    team.TeamStanding()->PostseasonLosses = 4002;
    team.TeamStanding()->iConfChamp = 4003;
    team.TeamStanding()->iNatChamp = 4004;
    team.TeamStanding()->Streak = 4005;
    team.TeamStanding()->GameIndex = 4006;
    team.TeamStanding()->SetLastFour(4, 4007);
    team.TeamStats()->Games = 5001;
    team.TeamStats()->RedzoneAtt = 5002;
    // 40000 does not fit a two-byte integer, whose largest value is 32767, so it comes back right
    // just if the time is kept in four bytes.
    team.TeamStats()->TimeofPos = 40000;
    team.OppTeamStats()->Games = 5003;
    team.OppTeamStats()->TimeofPos = 5004;
    for (int i = 0; i < 3; ++i) {
        auto d = std::make_shared<clsRecruitDecision>();
        d->lId = 6001 + i;
        d->dPoints = 6.5;
        d->dCurrPoints = 7.25;
        d->iVisit = 1;
        d->iOffer = 2;
        d->iPitch = 3;
        d->iScout = 2;
        team.Add(d);
    }
    platform::BinaryWriter w;
    modRecTeam::WriteTeam(team, w);
    const Bytes& b = w.Bytes();
    ASSERT_EQ(b.size(), 4033u + 3 * 28);
    // Id is left out because the object no longer holds the value that FillMembers gave it.
    std::vector<MemberAt<T>> rest(fields.begin() + 1, fields.end());
    ExpectMembers(b, rest, 0, RangesOf(modRecTeam::Layout()));
    EXPECT_EQ(I16(b, 0), 1);
    EXPECT_EQ(Text(b, 2, 40), std::string(40, 'x'));
    EXPECT_EQ(Text(b, 42, 40), "c@x.org" + std::string(33, ' '));
    // Each pair is the start of an array plus the entry times four, and the value. The last entry
    // of the uniform numbers is at 744 + 100 * 4 = 1144, and its end at 1148 is where
    // iRecruitClass starts.
    const std::pair<std::size_t, std::int32_t> longs[] = {{144 + 32, 1001}, {180 + 20, 1002}, {204 + 8, 1003},
                                                          {222 + 20, 1004}, {656 + 84, 1008}, {744 + 400, 1009}};
    for (auto [n, v] : longs)
        EXPECT_EQ(I32(b, n), v) << "offset " << n;
    EXPECT_EQ(I32(b, 144), 0);
    // The same for arrays of integers, entry times two. An array with the last entry n is 2 * (n +
    // 1) bytes long: the needs start at 278, have entries up to 20 and end at 320, where the first
    // array of reals starts.
    const std::pair<std::size_t, std::int16_t> ints[] = {
        {278 + 40, 18},     {1180 + 4, 1010},   {1186 + 4, 1011},   {1192 + 4, 1012},   {1198 + 4, 1013},
        {1204 + 20, 1014},  {1226 + 20, 1015},  {1248 + 20, 1016},  {1270 + 30, 1017},  {1302 + 30, 1018},
        {1334 + 30, 1019},  {1366 + 30, 1020},  {1398 + 30, 1021},  {1434 + 6, 1022},   {1442 + 6, 1023},
        {1450 + 6, 1024},   {1458 + 6, 1025},   {1466 + 6, 1026},   {1474 + 6, 1027},   {1482 + 16, 1028},
        {1500 + 20, 1029},  {1522 + 20, 1030},  {1544 + 20, 1031}};
    for (auto [n, v] : ints)
        EXPECT_EQ(I16(b, n), v) << "offset " << n;
    EXPECT_EQ(F64(b, 320 + 160), 1006.5);
    EXPECT_EQ(F64(b, 488 + 160), 1007.5);
    // Depth charts.
    EXPECT_EQ(I32(b, 1566 + 4), 2001);
    EXPECT_EQ(I32(b, 1566 + 408 + 20), 2002);
    EXPECT_EQ(I16(b, 1566 + 432 + 200), 1);
    EXPECT_EQ(I16(b, 1566 + 634), 2003);
    EXPECT_EQ(I16(b, 1566 + 636), 2004);
    EXPECT_EQ(I16(b, 1566 + 668), 2005);
    EXPECT_EQ(I32(b, 2236 + 4), 2011);
    EXPECT_EQ(I32(b, 2236 + 384 + 20), 2012);
    EXPECT_EQ(I16(b, 2236 + 610), 2013);
    EXPECT_EQ(I16(b, 2236 + 642), 2014);
    EXPECT_EQ(I32(b, 2236 + 644), 2015);
    EXPECT_EQ(I32(b, 2884 + 48), 2021);
    EXPECT_EQ(I32(b, 2884 + 52 + 4), 2022);
    EXPECT_EQ(I32(b, 2884 + 148 + 12), 2023);
    EXPECT_EQ(I16(b, 2884 + 164 + 2), 1);
    // Roster: counters, priorities (past the count: zero bytes), sizes and ids.
    EXPECT_EQ(I16(b, 3250), 2031);
    EXPECT_EQ(I16(b, 3250 + 38), 2032);
    EXPECT_EQ(Text(b, 3250 + 45, 5), "OLB  ");
    EXPECT_EQ(Text(b, 3250 + 50, 5), "K    ");
    // Priorities are five bytes wide, with entry 0 at 40, so the third is at 55. It is past the
    // count of 2 and is left as zero bytes, while a priority that is written gets blanks to fill
    // it up.
    EXPECT_TRUE(ZeroBytes(b, 3250 + 55, 5));
    EXPECT_EQ(I16(b, 3250 + 145), 2);
    EXPECT_EQ(I16(b, 3250 + 147), 2033);
    EXPECT_EQ(I16(b, 3250 + 149), 3);
    // Entry 0 of the ids is at 151 and stays unused, so the first player is at 155, the third at
    // 163, and the first free place after the three at 167 holds 0.
    EXPECT_EQ(I32(b, 3250 + 151 + 4), 3001);
    EXPECT_EQ(I32(b, 3250 + 151 + 12), 3003);
    EXPECT_EQ(I32(b, 3250 + 151 + 16), 0);
    // Standing, both statistics lines and the decisions.
    EXPECT_EQ(I16(b, 3805), 4001);
    EXPECT_EQ(I16(b, 3805 + 18), 4002);
    EXPECT_EQ(I16(b, 3805 + 20), 4003);
    EXPECT_EQ(I16(b, 3805 + 22), 4004);
    EXPECT_EQ(I16(b, 3805 + 24), 4005);
    EXPECT_EQ(I16(b, 3805 + 34), 4006);
    EXPECT_EQ(I16(b, 3805 + 36 + 8), 4007);
    EXPECT_EQ(I16(b, 3851), 5001);
    EXPECT_EQ(I16(b, 3851 + 84), 5002);
    EXPECT_EQ(I32(b, 3851 + 86), 40000);
    EXPECT_EQ(I16(b, 3941), 5003);
    EXPECT_EQ(I32(b, 3941 + 86), 5004);
    EXPECT_EQ(I16(b, 4031), 3);
    EXPECT_EQ(I32(b, 4033), 6001);
    EXPECT_EQ(F64(b, 4033 + 4), 6.5);
    EXPECT_EQ(F64(b, 4033 + 12), 7.25);
    EXPECT_EQ(I16(b, 4033 + 20), 1);
    EXPECT_EQ(I16(b, 4033 + 22), 2);
    EXPECT_EQ(I16(b, 4033 + 24), 3);
    EXPECT_EQ(I16(b, 4033 + 26), 2);
    // The third decision begins two records of 28 bytes after the first.
    EXPECT_EQ(I32(b, 4033 + 56), 6003);
}

// The blocks are tried by themselves here, at offset 0 and slot by slot, so an error in a block
// can be told from an error in the place it has inside the team's record.
TEST(SaveRecords, DepthChartBlocksKeepEverySlotAndShareInItsPlace) {
    using namespace modRecDepthChart;
    using OSet = void (clsOffDepth::*)(std::int16_t, std::int32_t);
    // The table's order is the file's order: slot s is expected at 24 * s, six longs with place 0
    // unused. It differs from the order of the shares in the next list, where the linemen go LT,
    // LG, C, RG, RT.
    const OSet offSlots[] = {&clsOffDepth::SetQB,     &clsOffDepth::SetRB,      &clsOffDepth::SetThirdRB,
                             &clsOffDepth::SetShortQB, &clsOffDepth::SetShortRB, &clsOffDepth::SetFB,
                             &clsOffDepth::SetPassFB, &clsOffDepth::SetSE,      &clsOffDepth::SetFL,
                             &clsOffDepth::SetThirdWR, &clsOffDepth::SetTE,     &clsOffDepth::SetPassTE,
                             &clsOffDepth::SetLT,     &clsOffDepth::SetRT,      &clsOffDepth::SetLG,
                             &clsOffDepth::SetRG,     &clsOffDepth::SetC,       &clsOffDepth::SetWingback};
    using O = clsOffDepth;
    const std::vector<MemberAt<O>> offShares = {
        Int(&O::PlayQB, 634),      Int(&O::PlayShortQB, 636), Int(&O::PlayRB, 638),   Int(&O::PlayShortRB, 640),
        Int(&O::PlayThirdRB, 642), Int(&O::PlayFB, 644),      Int(&O::PlayPassFB, 646), Int(&O::PlaySE, 648),
        Int(&O::PlayFL, 650),      Int(&O::PlayThirdWR, 652), Int(&O::PlayTE, 654),   Int(&O::PlayPassTE, 656),
        Int(&O::PlayLT, 658),      Int(&O::PlayLG, 660),      Int(&O::PlayC, 662),    Int(&O::PlayRG, 664),
        Int(&O::PlayRT, 666),      Int(&O::PlayWB, 668)};
    O off;
    // The value names its own source: 1000 * (s + 1) + i gives 1001 for place 1 of the first slot
    // and 18005 for place 5 of the last, so a wrong number in a failure shows where it came from.
    for (int s = 0; s < 18; ++s)
        for (std::int16_t i = 1; i <= 5; ++i)
            (off.*offSlots[s])(i, 1000 * (s + 1) + i);
    off.SetLockPos(1, 7);
    FillMembers(off, offShares);
    const Bytes bo = WriteRecord(OffDepthLayout(Variant::SaveFile), off);
    ASSERT_EQ(bo.size(), 670u);
    for (int s = 0; s < 18; ++s) {
        EXPECT_EQ(I32(bo, 24 * static_cast<std::size_t>(s)), 0) << "slot " << s;
        for (std::size_t i = 1; i <= 5; ++i)
            EXPECT_EQ(I32(bo, 24 * static_cast<std::size_t>(s) + 4 * i), 1000 * (s + 1) + static_cast<int>(i)) << "slot " << s;
    }
    EXPECT_EQ(I16(bo, 432 + 2), 7);
    ExpectMembers(bo, offShares);
    // The coach file leaves the lock flags out.
    const Bytes bc = WriteRecord(OffDepthLayout(Variant::CoachFile), off);
    ASSERT_EQ(bc.size(), 670u);
    EXPECT_TRUE(ZeroBytes(bc, 432, 202));
    EXPECT_EQ(I32(bc, 4), 1001);

    using DSet = void (clsDefDepth::*)(std::int16_t, std::int32_t);
    // Slots and shares have different orders here as well: RDE is the second slot but the fourth
    // share, and FS comes before SS among the slots and after it among the shares. Neither list
    // can be derived from the other.
    const DSet defSlots[] = {&clsDefDepth::SetLDE, &clsDefDepth::SetRDE,     &clsDefDepth::SetLDT,  &clsDefDepth::SetRDT,
                             &clsDefDepth::SetPDE, &clsDefDepth::SetPDT,     &clsDefDepth::SetDLDepth, &clsDefDepth::SetSLB,
                             &clsDefDepth::SetWLB, &clsDefDepth::SetMLB,     &clsDefDepth::SetRILB, &clsDefDepth::SetLBDepth,
                             &clsDefDepth::SetPCB, &clsDefDepth::SetSCB,     &clsDefDepth::SetFS,   &clsDefDepth::SetSS,
                             &clsDefDepth::SetDBDepth};
    using D = clsDefDepth;
    // The shares start at 610, after 17 slots of 24 bytes and 101 flags of 2. Captain is a long,
    // so it takes the last four bytes, 644 to 647.
    const std::vector<MemberAt<D>> defShares = {
        Int(&D::PlayLDE, 610), Int(&D::PlayLDT, 612), Int(&D::PlayRDT, 614), Int(&D::PlayRDE, 616),
        Int(&D::PlaySLB, 618), Int(&D::PlayMLB, 620), Int(&D::PlayRILB, 622), Int(&D::PlayWLB, 624),
        Int(&D::PlayPCB, 626), Int(&D::PlaySCB, 628), Int(&D::PlaySS, 630), Int(&D::PlayFS, 632),
        Int(&D::PlayPDE, 634), Int(&D::PlayPDT, 636), Int(&D::PlayDL, 638), Int(&D::PlayNLB, 640),
        Int(&D::PlayNDB, 642), Long(&D::Captain, 644)};
    D def;
    for (int s = 0; s < 17; ++s)
        (def.*defSlots[s])(1, 100 + s);
    FillMembers(def, defShares);
    const Bytes bd = WriteRecord(DefDepthLayout(Variant::SaveFile), def);
    ASSERT_EQ(bd.size(), 648u);
    for (int s = 0; s < 17; ++s)
        EXPECT_EQ(I32(bd, 24 * static_cast<std::size_t>(s) + 4), 100 + s) << "slot " << s;
    ExpectMembers(bd, defShares);

    using SSet = void (clsSTDepth::*)(std::int16_t, std::int32_t);
    // Each specialist has four longs, place 0 unused, from 52 on, since the coverage takes 13
    // longs before them. Place 3 of specialist s is at 52 + 16 * s + 12, which for the holder, s =
    // 6, is 160.
    const SSet specialists[] = {&clsSTDepth::SetLS, &clsSTDepth::SetP,  &clsSTDepth::SetK,     &clsSTDepth::SetKO,
                                &clsSTDepth::SetPR, &clsSTDepth::SetKR, &clsSTDepth::SetHolder};
    clsSTDepth st;
    for (std::int16_t i = 1; i <= 12; ++i)
        st.SetCoverage(i, 500 + i);
    for (int s = 0; s < 7; ++s)
        (st.*specialists[s])(3, 600 + s);
    st.SetLockPos(100, 9);
    const Bytes bs = WriteRecord(STDepthLayout(Variant::SaveFile), st);
    ASSERT_EQ(bs.size(), 366u);
    EXPECT_EQ(I32(bs, 4), 501);
    EXPECT_EQ(I32(bs, 48), 512);
    for (int s = 0; s < 7; ++s)
        EXPECT_EQ(I32(bs, 52 + 16 * static_cast<std::size_t>(s) + 12), 600 + s) << "specialist " << s;
    EXPECT_EQ(I16(bs, 164 + 200), 9);

    using R = clsRosterPlayerList;
    // The gap between 38 and 147 is for the priorities and their count, which the team test
    // checks. Starters comes after them and is the last single value before the number of players.
    const std::vector<MemberAt<R>> counters = {
        Int(&R::QB, 0),  Int(&R::RB, 2),  Int(&R::FB, 4),   Int(&R::WR, 6),   Int(&R::TE, 8),  Int(&R::OT, 10),
        Int(&R::OG, 12), Int(&R::C, 14),  Int(&R::DE, 16),  Int(&R::DT, 18),  Int(&R::iLB, 20), Int(&R::OLB, 22),
        Int(&R::CB, 24), Int(&R::SS, 26), Int(&R::FS, 28),  Int(&R::p, 30),   Int(&R::k, 32),  Int(&R::KR, 34),
        Int(&R::PR, 36), Int(&R::LS, 38), Int(&R::Starters, 147)};
    R roster;
    FillMembers(roster, counters, RangesOf(RosterLayout(Variant::SaveFile)));
    const Bytes br = WriteRecord(RosterLayout(Variant::SaveFile), roster);
    ASSERT_EQ(br.size(), 555u);
    ExpectMembers(br, counters, 0, RangesOf(RosterLayout(Variant::SaveFile)));
    EXPECT_EQ(I16(br, 149), 0); // an empty roster
    EXPECT_TRUE(ZeroBytes(br, 151, 404));
}

// A record that cannot be written leaves nothing of itself in the writer.
TEST(SaveRecords, ARecordThatCannotBeWrittenLeavesNothingBehind) {
    platform::BinaryWriter w;
    w.WriteByte(7);
    clsPlayer player;
    // The position is checked while the record is written. The byte 7 written beforehand shows
    // that a refused record takes away what it had laid down itself and nothing older.
    player.pos = 99; // no position
    EXPECT_THROW(modRecPlayer::Layout().Write(player, w), platform::FileFormatError);
    EXPECT_EQ(w.Bytes(), (Bytes{7}));
    player.pos = 1;
    player.PlayerAttr().SetSpeed(50, 2);
    // The same player is mended and written with the same writer, so a refusal must leave both fit
    // for use: afterwards the writer holds the 7 and one whole record.
    modRecPlayer::Layout().Write(player, w);
    EXPECT_EQ(w.Size(), 1u + modRecPlayer::Layout().Size());
}

// Arrays copied whole from the object are held to their field's range and to
// finite reals as every value is: a value the file could not give back stops
// the record, names its entry, and leaves the writer as it was.
TEST(SaveRecords, AWholeArrayWithAValueTheFileCannotHoldIsRefusedByItsEntry) {
    // A case gives the words for the failure message, the change that makes a good player unfit,
    // and the entry's name as the error has to show it, with its index in brackets.
    struct Case {
        const char* sWhy;
        std::function<void(clsPlayer&)> spoil;
        const char* sNamed;
    };
    // One case is not a number and the other infinite, in two arrays and at different entries, so
    // the message has to come from the entry itself and cannot be a fixed text.
    const std::vector<Case> cases = {
        {"a scouted value's real", [](clsPlayer& p) { p.SetCurrValue(std::nan(""), 3); }, "CurrValue(3)"},
        {"a ceiling's real", [](clsPlayer& p) { p.RestoreFutureValue(HUGE_VAL, 5); }, "FutureValue(5)"},
    };
    for (const Case& c : cases) {
        clsPlayer player;
        // A valid position is needed so that the spoiled entry is the one reason for a refusal;
        // without it the error could name the position instead.
        player.pos = 1;
        c.spoil(player);
        platform::BinaryWriter w;
        w.WriteByte(7);
        try {
            modRecPlayer::Layout().Write(player, w);
            ADD_FAILURE() << c.sWhy << " was written";
        } catch (const platform::FileFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.sNamed), std::string::npos) << c.sWhy << ": " << e.what();
        }
        EXPECT_EQ(w.Bytes(), (Bytes{7})) << c.sWhy;
    }

    clsTeamRecord book;
    book.TeamId = 1;
    // The bad team goes into slot 2 and not slot 1, to show how far a refusal reaches: each slot
    // is a record of its own, so slot 1 with its 1070 bytes has already been written and stays.
    book.Records(2).BinarySetTeam(3, static_cast<std::int16_t>(RecordRanges::kMaxTeam + 1));
    platform::BinaryWriter w;
    try {
        modRecRecordBook::WriteRecordBook(book, w);
        ADD_FAILURE() << "a record holder's team beyond the last was written";
    } catch (const platform::FileFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("Team(3)"), std::string::npos) << e.what();
    }
    EXPECT_EQ(w.Size(), 1070u); // the first slot, whole; nothing of the second
}

// A text taken from the object without a copy is laid as through its getter:
// trimmed, cut or padded with blanks to its width, in the game's code page.
TEST(SaveRecords, TextsTakenWithoutACopyAreLaidInTheCodePageCutAndPadded) {
    // Offsets are asked from the layout here, as this test is about the bytes of the texts and not
    // about where they lie.
    const std::size_t nPhoto = modRecPlayer::Layout().OffsetOf("Photo");
    const std::size_t nCardQB = modRecPlayer::Layout().OffsetOf("CardQB");
    struct Case {
        std::string sPhoto, sCardQB;
        std::string sPhotoBytes, sCardQBBytes;
    };
    // The last case is the reason for cutting after conversion. The card text is five bytes in
    // UTF-8 but three in the code page, so it fits the four-byte field with one blank to spare;
    // cut at four bytes beforehand, it would lose its last letter.
    const std::vector<Case> cases = {
        {"ab", "Q", "ab   ", "Q   "},
        {"  x ", "", "x    ", "    "},
        {"abcdefg", "QRSTU", "abcde", "QRST"},
        {"Jos\xC3\xA9", "\xC3\xA9t\xC3\xA9", "Jos\xE9 ", "\xE9t\xE9 "},
    };
    for (const Case& c : cases) {
        clsPlayer player;
        player.pos = 1;
        player.SetPhoto(c.sPhoto);
        player.SetCardQB(c.sCardQB);
        const Bytes b = WriteRecord(modRecPlayer::Layout(), player);
        EXPECT_EQ(std::string(b.begin() + static_cast<long>(nPhoto), b.begin() + static_cast<long>(nPhoto + 5)),
                  c.sPhotoBytes)
            << c.sPhoto;
        EXPECT_EQ(std::string(b.begin() + static_cast<long>(nCardQB), b.begin() + static_cast<long>(nCardQB + 4)),
                  c.sCardQBBytes)
            << c.sCardQB;
    }
    clsOffGamePlan plan;
    // The literal is in two parts because a hexadecimal escape goes on as long as hex digits
    // follow, and the c of the word would be taken as one. The five letters become five bytes,
    // followed by 15 blanks.
    plan.SetName("R\xC3\xA9" "cit");
    const Bytes b = WriteRecord(modRecGameplan::OffLayout(), plan);
    const std::size_t nName = modRecGameplan::OffLayout().OffsetOf("Name");
    EXPECT_EQ(std::string(b.begin() + static_cast<long>(nName), b.begin() + static_cast<long>(nName + 20)),
              "R\xE9" "cit" + std::string(15, ' '));
}

// A player made for loading carries his four rating sets in his own
// allocation: a record reads into them as into sets made on first use, and
// a copy, a move or a moved-into player keeps sets that outlive the block.
TEST(SaveRecords, APlayerMadeWithHisRatingSetsReadsAndMovesAsAnyOther) {
    const auto& L = modRecPlayer::Layout();
    clsPlayer source;
    source.pos = 1;
    // The four sets get four different numbers, 71, 88, 62 and 79, so a current set exchanged with
    // a potential one would be seen after reading, copying or moving.
    source.Id = 4;
    source.PlayerAttr().Speed = 71;
    source.PotPlayerAttr().Speed = 88;
    source.PlayerSkills().Hands = 62;
    source.PotPlayerSkills().Hands = 79;
    const Bytes b = WriteRecord(L, source);

    auto p = clsPlayer::MakeWithRatingSets();
    platform::BinaryReader r(b);
    L.Read(r, *p);
    // Writing the player that was read must give the same bytes again, which compares the whole
    // record without naming its fields.
    EXPECT_EQ(WriteRecord(L, *p), b);

    clsPlayer copy = *p;
    // The change is made in the copy and looked for in the original. Sets shared between the two
    // would show 10 in both.
    copy.PlayerAttr().Speed = 10;
    EXPECT_EQ(p->PlayerAttr().Speed, 71) << "a copy has sets of its own";

    // The object that p points to is used again after this move on purpose: its sets are expected
    // to be still there with their values, and a change through the moved player must not reach
    // them.
    clsPlayer moved = std::move(*p);
    clsPlayer assigned;
    assigned = std::move(copy);
    moved.PotPlayerSkills().Hands = 80;
    EXPECT_EQ(p->PotPlayerSkills().Hands, 79) << "a move leaves the block's sets where they are";
    // The checks after this line are the point of the test. If a moved or assigned player still
    // referred to sets inside the freed allocation, these reads would touch memory that no longer
    // exists.
    p.reset(); // the block and the sets in it are gone
    EXPECT_EQ(moved.PlayerAttr().Speed, 71);
    EXPECT_EQ(moved.PotPlayerAttr().Speed, 88);
    EXPECT_EQ(moved.PlayerSkills().Hands, 62);
    EXPECT_EQ(moved.PotPlayerSkills().Hands, 80);
    EXPECT_EQ(assigned.PlayerAttr().Speed, 10);
    EXPECT_EQ(assigned.PotPlayerAttr().Speed, 88);

    auto q = clsPlayer::MakeWithRatingSets();
    // The set handed over here has an allocation of its own and takes the place of the one that
    // came with the player.
    q->SetPlayerAttr(std::make_shared<clsPlayerAttr>(moved.PlayerAttr()));
    EXPECT_EQ(q->PlayerAttr().Speed, 71) << "a set given replaces the lent one";
    q->SetPlayerSkills(nullptr);
    EXPECT_EQ(q->PlayerSkills().Hands, 0) << "an empty set makes a fresh one on the next read";
}

// A batch made for a load gives each of its players sets of his own, and
// its block stays while any of them is held, whatever went before him.
TEST(SaveRecords, PlayersOfOneBatchKeepTheirOwnSetsAndOutliveIt) {
    // Declared outside the inner block, so this player is still held when the batch and both his
    // neighbours have gone.
    std::shared_ptr<clsPlayer> pSecond;
    {
        clsPlayer::Batch batch(3);
        auto pFirst = batch.Next();
        pSecond = batch.Next();
        auto pThird = batch.Next();
        ASSERT_TRUE(pFirst && pSecond && pThird);
        // Running out is reported by an empty pointer and not by an exception, so code that loads
        // players must ask for no more than the number the batch was made with, or test the
        // result.
        EXPECT_EQ(batch.Next(), nullptr) << "a batch holds no more players than it was made for";
        // The addresses are compared and not the values, since fresh sets of two players would
        // hold equal values even if each had his own.
        EXPECT_NE(&pFirst->PlayerAttr(), &pSecond->PlayerAttr());
        EXPECT_NE(&pSecond->PotPlayerSkills(), &pThird->PotPlayerSkills());
        pFirst->PlayerAttr().Speed = 50;
        pSecond->PlayerAttr().Speed = 60;
        pSecond->PotPlayerSkills().Hands = 70;
        pThird->PlayerAttr().Speed = 80;
        EXPECT_EQ(pFirst->PlayerAttr().Speed, 50);
        EXPECT_EQ(pThird->PotPlayerSkills().Hands, 0);
    } // the batch and the other two players are let go
    EXPECT_EQ(pSecond->PlayerAttr().Speed, 60);
    EXPECT_EQ(pSecond->PotPlayerSkills().Hands, 70);
    clsPlayer copy = *pSecond;
    // Letting go of the second player drops the last player of the batch. The copy must not depend
    // on the batch's memory, so his speed is read after that.
    pSecond.reset();
    EXPECT_EQ(copy.PlayerAttr().Speed, 60);
    EXPECT_EQ(clsPlayer::Batch(0).Next(), nullptr);
}

// A text read back is handed to the player as the code page's text, blanks
// and all, whether its characters are plain ASCII (taken where they lie) or
// not (converted first).
TEST(SaveRecords, TextsReadBackAreTheCodePagesTextTrimmed) {
    const auto& L = modRecPlayer::Layout();
    struct Case {
        std::string sPhotoBytes, sCardRBBytes;
        std::string sPhoto, sCardRB;
    };
    // The second card text keeps its inner blank while the outer ones go. The literal for the
    // third is split because the a after the escape is a hex digit. Its byte 0x80 is the euro sign
    // in the code page and becomes three bytes of UTF-8.
    const std::vector<Case> cases = {
        {"ab   ", "RB12 ", "ab", "RB12"},
        {"     ", " x y ", "", "x y"},
        {"Jos\xE9 ", "\x80" "abc ", "Jos\xC3\xA9", "\xE2\x82\xAC" "abc"},
    };
    for (const Case& c : cases) {
        clsPlayer written;
        written.pos = 1;
        // A valid record is made first and then two texts are replaced in its bytes. This brings
        // in bytes that the writer would not produce, such as a text with a leading blank.
        Bytes b = WriteRecord(L, written);
        std::memcpy(b.data() + L.OffsetOf("Photo"), c.sPhotoBytes.data(), 5);
        std::memcpy(b.data() + L.OffsetOf("CardRB"), c.sCardRBBytes.data(), 5);
        clsPlayer read;
        // The old text makes sure that a field of blanks really empties the member; without it, a
        // read that skipped blank fields would pass the second case too.
        read.SetPhoto("zzzzz");
        platform::BinaryReader r(b);
        L.Read(r, read);
        EXPECT_EQ(read.GetPhoto(), c.sPhoto) << c.sPhotoBytes;
        EXPECT_EQ(read.GetCardRB(), c.sCardRB) << c.sCardRBBytes;
        EXPECT_EQ(std::string(read.CardQBView()), "");
    }
}

// Every entry of the player record that the file can refuse is held at its
// edges, both ways: the last values inside its range (and the largest and
// smallest finite reals) are written and read back, the first outside (and
// infinities and not-a-number) are refused by name on writing and on reading.
// With two entries spoiled, the earlier in the record is the one named.
TEST(SaveRecords, EveryCheckedEntryOfThePlayerRecordHoldsItsEdges) {
    // The test asks the layout for its fields and ranges and does not list them, so a field or a
    // range added to the player is covered without a change here. The counter of checked entries
    // at the end guards against a loop that finds nothing to check.
    const auto& L = modRecPlayer::Layout();
    clsPlayer sound;
    sound.pos = 1;
    const Bytes good = WriteRecord(L, sound);
    // The bytes of good with one entry changed, made the player's and written
    // again: the refusal's text, or "" when both ways take it.
    auto tryEntry = [&](const FieldShape& f, int i, auto value) {
        Bytes b = good;
        std::memcpy(b.data() + f.nOffset + static_cast<std::size_t>(i) * f.ElementWidth(), &value, sizeof value);
        std::string sRead, sWritten;
        try {
            platform::BinaryReader r(b, "spoiled.sav");
            L.Check(r);
        } catch (const platform::FileFormatError& e) {
            sRead = e.what();
        }
        clsPlayer p;
        // Apply puts the bytes into the player without the check that Check has just made. This is
        // how an unfit value gets into the object, so that the writer's own check can be tried as
        // well.
        L.Apply(RecordValues(L.Shape(), b.data()), p);
        // A ceiling is read back never below the current value of its level
        // (0 in the sound record).
        Bytes expected = b;
        if constexpr (std::is_same_v<decltype(value), double>) {
            const std::size_t iFuture = L.OffsetOf("FutureValue") + static_cast<std::size_t>(i) * sizeof value;
            const double dZero = 0.0;
            // A current value above 0 lifts the ceiling of the same level, which is 0 in the good
            // record. With 4.0 in CurrValue(3), the record written again would have 4.0 in
            // FutureValue(3) too, so the expected bytes are changed in the same way.
            if (f.sName == "CurrValue" && value > 0)
                std::memcpy(expected.data() + iFuture, &value, sizeof value);
            // A negative ceiling is lifted to the current value, 0. Negative zero is not less than
            // 0, so it is left alone and must come back with its sign.
            if (f.sName == "FutureValue" && value < 0)
                std::memcpy(expected.data() + iFuture, &dZero, sizeof dZero);
        }
        platform::BinaryWriter w;
        w.WriteByte(7);
        try {
            L.Write(p, w);
            // The first byte is the 7 put in beforehand, so the comparison starts at the second.
            // When the write is refused instead, that 7 has to be all there is.
            EXPECT_EQ(Bytes(w.Bytes().begin() + 1, w.Bytes().end()), expected) << f.sName << f.ElementName(i);
        } catch (const platform::FileFormatError& e) {
            sWritten = e.what();
            EXPECT_EQ(w.Bytes(), (Bytes{7})) << f.sName;
        }
        return std::pair{sRead, sWritten};
    };
    auto expectTaken = [&](const FieldShape& f, int i, auto value) {
        const auto [sRead, sWritten] = tryEntry(f, i, value);
        EXPECT_EQ(sRead, "") << f.sName << f.ElementName(i) << " = " << value;
        EXPECT_EQ(sWritten, "") << f.sName << f.ElementName(i) << " = " << value;
    };
    auto expectRefused = [&](const FieldShape& f, int i, auto value) {
        // The blanks around the name matter: without them a short name could be found inside a
        // longer one, and the wrong field would be accepted.
        const std::string sName = " field " + f.sName + f.ElementName(i) + " ";
        const auto [sRead, sWritten] = tryEntry(f, i, value);
        EXPECT_NE(sRead.find(sName), std::string::npos) << sName << " = " << value << ": " << sRead;
        // A ceiling below the current value comes back as that value, which
        // the writer takes.
        if (f.sName == "FutureValue" && value < 0)
            EXPECT_EQ(sWritten, "") << sName << " = " << value;
        else
            EXPECT_NE(sWritten.find(sName), std::string::npos) << sName << " = " << value << ": " << sWritten;
    };
    int iChecked = 0;
    // Entries run from iFirst to iLast, the ones the file uses; an unused entry 0 is not tried.
    for (const FieldShape& f : L.Fields()) {
        for (int i = f.iFirst; i <= f.iLast; ++i) {
            if (f.type == FieldType::Double) {
                ++iChecked;
                // The finite ends are the largest value of either sign, the smallest value above
                // zero and negative zero, which equals 0 in a comparison but has other bytes.
                for (const double d : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                                       std::numeric_limits<double>::denorm_min(), -0.0})
                    expectTaken(f, i, d);
                // An infinite current value lifts its ceiling to infinity as well, so two entries
                // are unfit on writing. The error must still name CurrValue, which lies before
                // FutureValue in the record.
                for (const double d : {HUGE_VAL, -HUGE_VAL, std::nan("")})
                    expectRefused(f, i, d);
                continue;
            }
            const bool bInteger = f.type == FieldType::Integer;
            const long long lTypeMin = bInteger ? std::numeric_limits<std::int16_t>::min() : std::numeric_limits<std::int32_t>::min();
            const long long lTypeMax = bInteger ? std::numeric_limits<std::int16_t>::max() : std::numeric_limits<std::int32_t>::max();
            // Texts have no numeric range, and a range that covers the whole type leaves no value
            // outside it to try, so both are passed over and not counted.
            if (f.type == FieldType::Text || (f.lMin <= lTypeMin && f.lMax >= lTypeMax))
                continue;
            ++iChecked;
            // The edge arrives as long long, because one step past a range has to be computed
            // before it is narrowed to the field's type.
            auto put = [&](long long l, bool bTaken) {
                if (bInteger)
                    bTaken ? expectTaken(f, i, static_cast<std::int16_t>(l)) : expectRefused(f, i, static_cast<std::int16_t>(l));
                else
                    bTaken ? expectTaken(f, i, static_cast<std::int32_t>(l)) : expectRefused(f, i, static_cast<std::int32_t>(l));
            };
            // A range may be wider than its type, so the edge tried is the nearer of the two. A
            // value outside is tried just where the range ends inside the type; otherwise the step
            // past it would wrap round to another number.
            put(std::max(f.lMin, lTypeMin), true);
            put(std::min(f.lMax, lTypeMax), true);
            if (f.lMin > lTypeMin)
                put(f.lMin - 1, false);
            if (f.lMax < lTypeMax)
                put(f.lMax + 1, false);
        }
    }
    EXPECT_GT(iChecked, 0);

    Bytes b = good;
    // The position is spoiled first here, but iYear comes earlier in the record, at 17 against 37.
    // The error follows the order of the record, so it names iYear.
    const std::int16_t iBadYear = -1, iBadPos = 0;
    std::memcpy(b.data() + L.OffsetOf("pos"), &iBadPos, 2);
    std::memcpy(b.data() + L.OffsetOf("iYear"), &iBadYear, 2);
    platform::BinaryReader r(b, "spoiled.sav");
    try {
        L.Check(r);
        ADD_FAILURE() << "two spoiled entries were read";
    } catch (const platform::FileFormatError& e) {
        EXPECT_NE(std::string(e.what()).find(" field iYear "), std::string::npos) << e.what();
    }
}

namespace {

// Members laid so that some lie next to each other in the object as in the
// record (a and b, the run's used entries after c) and some do not (the long
// between b and c in the record only, the real after the ranged number), with
// a run kept outside the object.
struct NeighbourRecord {
    std::int16_t a = 0, b = 0, c = 0, iRanged = 0;
    std::int32_t l = 0;
    double d = 0;
    std::array<std::int16_t, 4> run{};
    // Holding the run by unique_ptr puts it outside the object's own memory, and also makes the
    // record impossible to copy, which shapes how the refusal cases below are written.
    std::unique_ptr<std::array<std::int16_t, 3>> pOutside = std::make_unique<std::array<std::int16_t, 3>>();
};

// The same members in a type that cannot be made empty.
struct NeighbourWithoutDefault : NeighbourRecord {
    // Declaring this constructor takes away the implicit default one. The member initialisers of
    // the base still run, so the record starts out with the same zeros and its own outside run.
    explicit NeighbourWithoutDefault(int) {}
};

// A template, so that the same description is made for both record types; the layout class can
// then treat a type it is able to construct and one it is not in different ways, with the same
// result asked of both.
template <class R>
clsRecordLayout<R> NeighbourLayout() {
    clsRecordLayout<R> L("neighbour record");
    // The numbers of a run are the places it has in the file, then the first and last entry used:
    // 4, 1, 3 means four places with entry 0 left empty. InObject marks the run that lies inside
    // the record object; the last run is reached through a pointer and does not get the mark.
    L.Integer("a", &R::a)
        .Integer("b", &R::b)
        .Long("l", &R::l)
        .Integer("c", &R::c)
        .IntegerRun("run", 4, 1, 3, [](R& r, int) -> auto& { return r.run; }).InObject()
        .Integer("iRanged", &R::iRanged).Range(0, 9)
        .Double("d", &R::d)
        .IntegerRun("outside", 3, 0, 2, [](R& r, int) -> auto& { return *r.pOutside; });
    return L;
}

// The caller makes both records, since this function cannot create an R without knowing how its
// constructor is called.
template <class R>
void HoldNeighbourRecord(R& written, R& read) {
    const clsRecordLayout<R> L = NeighbourLayout<R>();
    written.a = 11;
    written.b = -12;
    written.l = 1300000;
    written.c = 14;
    // 99 is given to the unused entry so that its absence can be seen: the file must show 0 there,
    // and the record read keeps the 0 it was made with.
    written.run = {99, 21, 22, 23}; // entry 0 is not the file's
    written.iRanged = 9;
    written.d = 2.5;
    *written.pOutside = {31, 32, 33};
    const Bytes b = WriteRecord(L, written);
    ASSERT_EQ(b.size(), L.Size());
    EXPECT_EQ(I16(b, L.OffsetOf("a")), 11);
    EXPECT_EQ(I16(b, L.OffsetOf("b")), -12);
    EXPECT_EQ(I32(b, L.OffsetOf("l")), 1300000);
    EXPECT_EQ(I16(b, L.OffsetOf("c")), 14);
    EXPECT_EQ(I16(b, L.OffsetOf("run")), 0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(I16(b, L.OffsetOf("run") + 2 * static_cast<std::size_t>(i)), 20 + i);
    EXPECT_EQ(I16(b, L.OffsetOf("iRanged")), 9);
    EXPECT_EQ(F64(b, L.OffsetOf("d")), 2.5);
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(I16(b, L.OffsetOf("outside") + 2 * static_cast<std::size_t>(i)), 31 + i);

    platform::BinaryReader r(b);
    L.Read(r, read);
    EXPECT_EQ(read.a, 11);
    EXPECT_EQ(read.b, -12);
    EXPECT_EQ(read.l, 1300000);
    EXPECT_EQ(read.c, 14);
    EXPECT_EQ(read.run, (std::array<std::int16_t, 4>{0, 21, 22, 23}));
    EXPECT_EQ(read.iRanged, 9);
    EXPECT_EQ(read.d, 2.5);
    EXPECT_EQ(*read.pOutside, (std::array<std::int16_t, 3>{31, 32, 33}));

    // A value the file could not give back, among neighbours that move
    // together, stops the record by its name and leaves the writer as it was.
    struct Case {
        const char* sWhy;
        std::function<void(R&)> spoil;
        const char* sNamed;
    };
    const std::vector<Case> cases = {
        {"a number past its range", [](R& o) { o.iRanged = 10; }, "iRanged value 10"},
        {"a real that is not finite", [](R& o) { o.d = std::nan(""); }, "field d holds"},
    };
    for (const Case& c : cases) {
        // The record cannot be copied, so each case spoils the one object in place, and the end of
        // the loop puts both values back. A case that spoils another member needs that member
        // restored there too, or the next case would fail for the wrong reason.
        c.spoil(written);
        platform::BinaryWriter w;
        w.WriteByte(7);
        try {
            L.Write(written, w);
            ADD_FAILURE() << c.sWhy << " was written";
        } catch (const platform::FileFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.sNamed), std::string::npos) << c.sWhy << ": " << e.what();
        }
        EXPECT_EQ(w.Bytes(), (Bytes{7})) << c.sWhy;
        written.iRanged = 9;
        written.d = 2.5;
    }
}

} // namespace

// Fields whose members lie side by side in the object and the record are
// moved together: each still lands in its own place and comes back into its
// own member, and each keeps its own checks, whichever way its neighbours lie.
TEST(SaveRecords, NeighbouringMembersComeBackEachInItsPlaceAndKeepTheirChecks) {
    {
        SCOPED_TRACE("a type that can be made empty");
        NeighbourRecord written, read;
        // Written and read are two separate objects, so what is found in the second can have come
        // through the bytes alone.
        HoldNeighbourRecord(written, read);
    }
    {
        SCOPED_TRACE("a type that cannot");
        NeighbourWithoutDefault written(0), read(0);
        HoldNeighbourRecord(written, read);
    }
}

// Runs of one width one after another at one step in the object and in the
// record (scouted levels: five used entries of six, rating after rating) move
// as one span repeated; a run off the step, of another width, or whose place
// in the object runs the other way still lands in its own place, and no entry
// the file does not hold is written or read.
struct LevelRows {
    // The order of the members is part of the test. Counted in bytes from a, r1 is at 2, r2 at 14,
    // r3 at 26, odd at 38, late at 46 and early at 58; sorting or regrouping them would change
    // which runs can move together.
    std::int16_t a = 0;
    std::array<std::int16_t, 6> r1{}, r2{}, r3{};
    std::array<std::int16_t, 4> odd{};
    std::array<std::int16_t, 6> late{}, early{};
};

TEST(SaveRecords, RunsAtOneStepComeBackEachInItsPlace) {
    using R = LevelRows;
    clsRecordLayout<R> L("level rows");
    // In the record the runs go r1, r2, early, r3, odd, late. From r1 to r2 the step is 12 bytes
    // on both sides. Going on to early it is 12 in the record but 44 in the object, and from early
    // to r3 the object goes back by 32, so neither may be taken as another repeat.
    L.Integer("a", &R::a)
        .IntegerRun("r1", 6, 1, 5, [](R& r, int) -> auto& { return r.r1; }).InObject()
        .IntegerRun("r2", 6, 1, 5, [](R& r, int) -> auto& { return r.r2; }).InObject()
        // The next in the record, but not at the step in the object; and the
        // one after it lies before it in the object.
        .IntegerRun("early", 6, 1, 5, [](R& r, int) -> auto& { return r.early; }).InObject()
        .IntegerRun("r3", 6, 1, 5, [](R& r, int) -> auto& { return r.r3; }).InObject()
        .IntegerRun("odd", 4, 1, 2, [](R& r, int) -> auto& { return r.odd; }).InObject()
        .IntegerRun("late", 6, 1, 5, [](R& r, int) -> auto& { return r.late; }).InObject();
    R written;
    written.a = 5;
    std::int16_t v = 100;
    // The numbers go on from run to run, entry 0 included: r1 has 100 to 105, r2 106 to 111 and so
    // on. Each value belongs to one place, and an entry 0 that slipped into the file would show as
    // a number other than 0.
    for (auto* run : {&written.r1, &written.r2, &written.r3, &written.early, &written.late})
        for (auto& e : *run)
            e = v++;
    written.odd = {-1, -2, -3, -4};
    const Bytes b = WriteRecord(L, written);
    ASSERT_EQ(b.size(), L.Size());
    EXPECT_EQ(I16(b, L.OffsetOf("a")), 5);
    const std::pair<const char*, const std::array<std::int16_t, 6>*> runs[] = {
        {"r1", &written.r1}, {"r2", &written.r2}, {"r3", &written.r3}, {"early", &written.early}, {"late", &written.late}};
    for (const auto& [sName, pRun] : runs) {
        EXPECT_EQ(I16(b, L.OffsetOf(sName)), 0) << sName << ": entry 0 is not the file's";
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(I16(b, L.OffsetOf(sName) + 2 * static_cast<std::size_t>(i)), (*pRun)[static_cast<std::size_t>(i)])
                << sName << " entry " << i;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(I16(b, L.OffsetOf("odd") + 2 * static_cast<std::size_t>(i)), i == 1 || i == 2 ? -1 - i : 0) << i;

    R read;
    // -9 was never written, so an entry that still has it after the read was not touched, and one
    // that should have been read cannot pass by chance.
    for (auto* run : {&read.r1, &read.r2, &read.r3, &read.early, &read.late})
        run->fill(-9);
    read.odd.fill(-9);
    platform::BinaryReader r(b);
    L.Read(r, read);
    EXPECT_EQ(read.a, 5);
    const std::pair<const std::array<std::int16_t, 6>*, const std::array<std::int16_t, 6>*> pairs[] = {
        {&read.r1, &written.r1}, {&read.r2, &written.r2}, {&read.r3, &written.r3},
        {&read.early, &written.early}, {&read.late, &written.late}};
    for (const auto& [pRead, pWritten] : pairs) {
        EXPECT_EQ((*pRead)[0], -9) << "entry 0 is not read";
        for (std::size_t i = 1; i <= 5; ++i)
            EXPECT_EQ((*pRead)[i], (*pWritten)[i]) << i;
    }
    // A span copied too far would have put something over the -9 at either end of this run.
    EXPECT_EQ(read.odd, (std::array<std::int16_t, 4>{-9, -2, -3, -9}));
}

namespace {

// Members a and l serve the first layout and e the second, so one type is enough for both parts of
// the test.
struct RangedRecord {
    std::int16_t a = 0;
    std::int32_t l = 0;
    std::int16_t e = 0;
};

} // namespace

// A range wider than its field's type holds every value the type holds, and a
// range that holds none refuses every record; the quick pass over a record's
// checked entries and the field-by-field check agree at every edge.
TEST(SaveRecords, RangesBeyondTheTypeAndEmptyRangesCheckAsEachFieldSays) {
    using R = RangedRecord;
    clsRecordLayout<R> L("ranged record");
    // The lower bound of a is below what two bytes can hold and the upper bound of l is above what
    // four bytes can hold. Narrowed to the field's type, -100000 would become another number and
    // good values would be refused, so ranges must be compared in a wider type.
    L.Integer("a", &R::a).Range(-100000, 5).Long("l", &R::l).Range(-1, 3'000'000'000LL);
    struct Case {
        std::int16_t a;
        std::int32_t l;
        const char* sRefused; // "" when the record is sound
    };
    // The first two cases are the ends of the types where the range reaches past them. The next
    // two are one step outside the bound that does lie in the type. In the last both fields are
    // bad and a, the earlier, must be named. The smallest long is written as a difference because
    // 2147483648 is no int.
    const std::vector<Case> cases = {
        {-32768, -1, ""},
        {5, 2147483647, ""},
        {6, 0, "field a holds 6, outside -100000 to 5"},
        {0, -2, "field l holds -2, outside -1 to 3000000000"},
        {32767, -2147483647 - 1, "field a holds 32767"},
    };
    for (const Case& c : cases) {
        Bytes b(L.Size(), 0);
        std::memcpy(b.data() + L.OffsetOf("a"), &c.a, 2);
        std::memcpy(b.data() + L.OffsetOf("l"), &c.l, 4);
        std::string sWhat;
        try {
            platform::BinaryReader r(b, "ranged.sav");
            R read;
            L.Read(r, read);
            EXPECT_EQ(read.a, c.a);
            EXPECT_EQ(read.l, c.l);
        } catch (const platform::FileFormatError& e) {
            sWhat = e.what();
        }
        // An empty text in the case means that no error is expected, and sWhat stays empty when
        // nothing is thrown.
        if (*c.sRefused == '\0')
            EXPECT_EQ(sWhat, "") << c.a << " " << c.l;
        else
            EXPECT_NE(sWhat.find(c.sRefused), std::string::npos) << sWhat;
    }

    clsRecordLayout<R> none("empty-range record");
    // With a minimum of 3 above a maximum of 2 there is no value that fits, so even a record of
    // zero bytes has to be refused.
    none.Integer("e", &R::e).Range(3, 2);
    const Bytes b(none.Size(), 0);
    platform::BinaryReader r(b, "empty.sav");
    try {
        none.Check(r);
        ADD_FAILURE() << "a value outside an empty range was taken";
    } catch (const platform::FileFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("field e holds 0, outside 3 to 2"), std::string::npos) << e.what();
    }
}

// A playbook's entries are written together: one the file could not give
// back stops them by its name and leaves none of the book's entries behind.
TEST(SaveRecords, APlaybookEntryThatCannotBeWrittenLeavesNoEntryBehind) {
    clsPlaybookBase book;
    // The bad id 0 stands second, so one good entry has gone before it. The writer must end with
    // the 7 alone: entries of one book are refused as a whole, unlike the record book, where slots
    // already written stay.
    for (auto [id, pct] : {std::pair<int, int>{201, 40}, {0, 60}, {203, 0}}) {
        auto e = std::make_shared<clsPlayBookEntry>();
        e->Id = static_cast<std::int16_t>(id);
        e->iPercent = static_cast<std::int16_t>(pct);
        book.Add(e);
    }
    platform::BinaryWriter w;
    w.WriteByte(7);
    try {
        modRecPlaybook::EntryLayout().WriteEach(book, w);
        ADD_FAILURE() << "an entry without a play id was written";
    } catch (const platform::FileFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("field Id value 0"), std::string::npos) << e.what();
    }
    EXPECT_EQ(w.Bytes(), (Bytes{7}));
}
