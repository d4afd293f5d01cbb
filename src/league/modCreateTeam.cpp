/*
 * Builds one team of a new league from its Teams row and random draws, and holds the rules that
 * grade its players. CreateTeam reads the row and the city, checks that the region can supply
 * players, and sets up the athletic director, ranking and record books. The team's prestige picks
 * one set of tier cuts, and the roster loop takes each slot through home state, tier, personality,
 * class year and position maker. Each player record is filled step by step, with the expectation
 * worked out near the end from what is already on it. The roster's database rows are written after
 * the loop.
 */
#include "league/modCreateTeam.h"

#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "common/modRecruitScouting.h"
#include "core/modGlobals.h"
#include "league/modAcademics.h"
#include "league/modOffseason.h"
#include "league/modPlayerCreation.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"
#include "recruiting/modRecruiting.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace modCreateTeam {

using modGlobalFunctions::TrimText;

namespace {

// --- Talent tiers by team prestige ---

struct TierBand {
    double dAbove; // the band takes prestiges above this (the first row takes exactly 0)
    TierCuts cuts;
};

// Prestige of exactly 0 has its own row outside the bands: rolls 1 to 7 give tier 5, 8 to 23 tier
// 4, 24 to 50 tier 3, 51 to 78 tier 2 and 79 to 100 tier 1.
constexpr TierCuts kZeroPrestigeCuts{8, 24, 51, 79, 2};
// Rows run from the highest floor to the lowest and the first match wins, so a new band must keep
// that order. A cut of 0 cannot catch a roll of 1 to 100: in the last row tiers 5 and 4 are out of
// reach, 1 to 14 give tier 3, 15 to 49 tier 2 and the rest tier 1.
constexpr std::array<TierBand, 11> kTierBands = {{
    {74, {45, 81, 101, 0, 3}},
    {69, {37, 70, 101, 0, 3}},
    {64, {21, 61, 94, 101, 2}},
    {59, {16, 49, 87, 101, 2}},
    {54, {11, 42, 84, 101, 2}},
    {49, {4, 21, 63, 94, 1}},
    {44, {0, 8, 50, 75, 1}},
    {39, {0, 3, 40, 70, 1}},
    {34, {0, 0, 28, 65, 1}},
    {29, {0, 0, 21, 55, 1}},
    {-1, {0, 0, 15, 50, 1}}, // 29 or less
}};
// A cut of 101 always catches: the two top bands never go below tier 3.
static_assert(kTierBands[0].cuts.iTier3 == 101 && kTierBands[1].cuts.iTier3 == 101);

// Personality ranges of a talent tier (slots 1 to 59) or of a reserve grade
// (slots 60 to 65), drawn Ego, PlayingTime, PlayWinner.
struct Personality {
    std::int16_t iEgoLow, iEgoHigh, iTimeLow, iTimeHigh, iWinLow, iWinHigh;
};
// Indexed by the tier itself, so row 0 is a filler that the tiers 1 to 5 of TierForRoll do not
// reach.
constexpr std::array<Personality, 6> kTierPersonality = {{
    {0, 0, 0, 0, 0, 0},
    {20, 60, 25, 60, 20, 60},   // tier 1
    {25, 75, 35, 75, 25, 75},   // tier 2
    {30, 85, 40, 85, 30, 85},   // tier 3
    {40, 100, 50, 100, 40, 100}, // tier 4
    {50, 100, 60, 100, 50, 100}, // tier 5
}};
// Indexed by the team's reserve grade, not by the tier the player draws: a tier 1 reserve of a
// grade 3 team still gets the grade 3 ranges.
constexpr std::array<Personality, 4> kReservePersonality = {{
    {0, 0, 0, 0, 0, 0},
    {20, 50, 20, 50, 20, 50}, // grade 1
    {20, 70, 30, 70, 20, 70}, // grade 2
    {20, 75, 30, 75, 20, 75}, // grade 3
}};
constexpr Personality kWalkOnPersonality{20, 50, 20, 50, 20, 50};

// --- The roster plan: the generator of each slot 1 to 75 ---

enum class eMaker : std::uint8_t { QB, RB, FB, WR, TE, OT, OG, C, DE, DT, ILB, OLB, CB, SS, FS, P, K, Snapper, OffBack, Linebacker, Lineman };

// Index 0 keeps the value-initialised maker, which is QB, and is not used because slots count from
// 1. The ranges must cover 1 to 75 without a gap, or a missed slot would silently become a
// quarterback.
constexpr std::array<eMaker, kRosterSize + 1> MakeRosterPlan() {
    std::array<eMaker, kRosterSize + 1> plan{};
    auto fill = [&plan](int iFirst, int iLast, eMaker e) {
        for (int i = iFirst; i <= iLast; ++i)
            plan[static_cast<std::size_t>(i)] = e;
    };
    fill(1, 4, eMaker::QB);
    fill(5, 8, eMaker::RB);
    fill(9, 10, eMaker::FB);
    fill(11, 15, eMaker::WR);
    fill(16, 18, eMaker::TE);
    fill(19, 23, eMaker::OT);
    fill(24, 28, eMaker::OG);
    fill(29, 30, eMaker::C);
    fill(31, 35, eMaker::DE);
    fill(36, 39, eMaker::DT);
    fill(40, 43, eMaker::ILB);
    fill(44, 47, eMaker::OLB);
    fill(48, 52, eMaker::CB);
    fill(53, 54, eMaker::SS);
    fill(55, 56, eMaker::FS);
    fill(57, 58, eMaker::P);
    fill(59, 60, eMaker::K);
    fill(61, 61, eMaker::Snapper);
    fill(62, 62, eMaker::WR);
    fill(63, 63, eMaker::TE);
    fill(64, 64, eMaker::SS);
    fill(65, 65, eMaker::FS);
    fill(66, 66, eMaker::FB);
    fill(67, 67, eMaker::OLB);
    fill(68, 68, eMaker::CB);
    // From here to slot 75 the plan names only a group; MakePlayer rolls the actual position.
    fill(69, 71, eMaker::OffBack);
    fill(72, 73, eMaker::Linebacker);
    fill(74, 75, eMaker::Lineman);
    return plan;
}
constexpr auto kRosterPlan = MakeRosterPlan();
static_assert(kRosterPlan[61] == eMaker::Snapper && kRosterPlan[75] == eMaker::Lineman);

constexpr std::int16_t kTierSlots = 59;    // slots 1 to 59 take the rolled tier
constexpr std::int16_t kSnapperSlot = 61;  // always a tier-1 long-snapping centre
constexpr std::int16_t kHomeStateRoll = 40; // a roll up to this picks any state of the region
// Compared with less than, so 24 rolls of 100 (1 to 24) redshirt a player.
constexpr std::int16_t kRedshirtBelow = 25;

// The states of each recruiting region (1 to 5).
constexpr std::array<std::int16_t, 6> kRegionStates = {0, 15, 9, 6, 9, 12};

std::int16_t Draw(std::int32_t lLow, std::int32_t lHigh) {
    return static_cast<std::int16_t>(modRandom::RandomInteger(lLow, lHigh));
}

// An empty pool throws, because there is nothing to draw between 1 and 0; sWhat only names the
// pool in the error. The draw counts from 1 and the index from 0, hence the minus 1: with 3
// entries, draws 1 to 3 read places 0 to 2.
template <class Pool>
auto DrawFrom(const Pool& pool, const char* sWhat) {
    if (pool.empty())
        throw std::runtime_error(std::string("the ") + sWhat + " is empty");
    return pool[static_cast<std::size_t>(modRandom::RandomInteger(1, static_cast<std::int32_t>(pool.size())) - 1)];
}

// Hands the slot's tier on to the generator, except for the snapper, whose tier is fixed at 1
// whatever DealSlot drew. The third argument of CreateOL tells tackle (3), guard (2) and centre
// (1) apart.
void MakePlayer(eMaker eKind, std::int16_t iTier, clsPlayer& p) {
    using namespace modPlayerCreation;
    switch (eKind) {
    case eMaker::QB: CreateQB(iTier, p); break;
    case eMaker::RB: CreateRB(iTier, p); break;
    case eMaker::FB: CreateFB(iTier, p); break;
    case eMaker::WR: CreateWR(iTier, p); break;
    case eMaker::TE: CreateTE(iTier, p, 0); break;
    case eMaker::OT: CreateOL(iTier, p, 3, 0); break;
    case eMaker::OG: CreateOL(iTier, p, 2, 0); break;
    case eMaker::C: CreateOL(iTier, p, 1, 0); break;
    case eMaker::DE: CreateDE(iTier, p); break;
    case eMaker::DT: CreateDT(iTier, p); break;
    case eMaker::ILB: CreateILB(iTier, p); break;
    case eMaker::OLB: CreateOLB(iTier, p); break;
    case eMaker::CB: CreateCB(iTier, p); break;
    case eMaker::SS: CreateSS(iTier, p); break;
    case eMaker::FS: CreateFS(iTier, p); break;
    case eMaker::P: CreateP(iTier, p); break;
    case eMaker::K: CreateK(iTier, p); break;
    case eMaker::Snapper: CreateOL(1, p, 1, 1); break;
    // Of 100 rolls, 34 give a quarterback (67 to 100), 33 a running back (34 to 66) and 33 a
    // receiver (1 to 33).
    case eMaker::OffBack: {
        const auto r = modRandom::RandomInteger(1, 100);
        if (r > 66)
            CreateQB(iTier, p);
        else if (r > 33)
            CreateRB(iTier, p);
        else
            CreateWR(iTier, p);
        break;
    }
    case eMaker::Linebacker:
        if (modRandom::RandomInteger(1, 100) > 50)
            CreateILB(iTier, p);
        else
            CreateOLB(iTier, p);
        break;
    case eMaker::Lineman:
        CreateOL(iTier, p, modRandom::RandomInteger(1, 100) > 50 ? 3 : 2, 0);
        break;
    }
}

std::int16_t AgeForClassYear(std::int16_t iYear) {
    switch (iYear) {
    case 1: return Draw(17, 19);
    case 2: return Draw(20, 21);
    case 3: return Draw(21, 22);
    default: return Draw(22, 23);
    }
}

// Slot group: scholarship, talent tier and personality (drawn in that order).
void DealSlot(clsPlayer& p, std::int16_t iSlot, const TierCuts& cuts, std::int16_t& iTier) {
    Personality pers;
    if (iSlot <= kTierSlots) {
        p.iScholarship = 1;
        iTier = TierForRoll(cuts, modRandom::RandomInteger(1, 100));
        pers = kTierPersonality[static_cast<std::size_t>(iTier)];
    } else if (iSlot <= kScholarshipSlots) {
        p.iScholarship = 1;
        // Grade 3 draws tier 1 to 3, grade 2 draws 1 or 2, and grade 1 takes tier 1 without using
        // up a random number.
        iTier = cuts.iReserveGrade == 3 ? Draw(1, 3) : cuts.iReserveGrade == 2 ? Draw(1, 2) : std::int16_t{1};
        pers = kReservePersonality[static_cast<std::size_t>(cuts.iReserveGrade)];
    } else {
        // Walk-ons do not get iScholarship set here, and only a grade 3 team can have one of tier
        // 2.
        iTier = cuts.iReserveGrade == 3 ? Draw(1, 2) : std::int16_t{1};
        pers = kWalkOnPersonality;
    }
    p.Ego = Draw(pers.iEgoLow, pers.iEgoHigh);
    p.PlayingTime = Draw(pers.iTimeLow, pers.iTimeHigh);
    p.PlayWinner = Draw(pers.iWinLow, pers.iWinHigh);
}

// The team's row of Teams onto the team record.
void ReadTeamRow(clsTeam& team) {
    // The caller must have set team.Id, which picks the row; a team without one stops the build.
    const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM Teams WHERE Id = ?", {team.Id});
    if (!row)
        throw std::runtime_error("the league has no team " + std::to_string(team.Id));
    const auto& r = *row;
    auto i16 = [&r](const char* s) { return static_cast<std::int16_t>(r[s].AsLong()); };
    team.iDivision = i16("Division");
    team.iConference = i16("Conference");
    team.lCapacity = static_cast<std::int32_t>(r["Capacity"].AsLong());
    team.dPrestige = r["Prestige"].AsDouble();
    team.CityId = i16("CityId");
    team.SetNickname(r["Nickname"].AsText());
    team.SetTeamAbbr(r["Abbr"].AsText());
    team.SetTeamName(r["SchoolName"].AsText());
    team.iPrimColor = i16("PrimaryColor");
    team.iSecColor = i16("SecondaryColor");
    team.iRival = i16("Rival");
}

} // namespace

// The floors are exclusive: prestige 74 falls in the second row, 74.5 in the first. The loop stops
// short of the last row, which is returned for whatever is left, negative values included.
TierCuts GetTierCuts(double dPrestige) {
    if (dPrestige == 0)
        return kZeroPrestigeCuts;
    for (std::size_t i = 0; i + 1 < kTierBands.size(); ++i)
        if (dPrestige > kTierBands[i].dAbove)
            return kTierBands[i].cuts;
    return kTierBands.back().cuts;
}

// Cuts are tested from the best tier down and are exclusive. With the cuts 16, 49, 87 and 101, a
// roll of 16 misses tier 5 and gives 4, 87 gives 2, and tier 1 cannot occur.
std::int16_t TierForRoll(const TierCuts& cuts, std::int32_t lRoll) {
    if (lRoll < cuts.iTier5) return 5;
    if (lRoll < cuts.iTier4) return 4;
    if (lRoll < cuts.iTier3) return 3;
    if (lRoll < cuts.iTier2) return 2;
    return 1;
}

// The regional draw can also return the team's own place, so that is kept in more than 60 of 100
// cases: with 9 states about 60 + 40/9, or 64.
std::int16_t ChooseHomePlace(std::int16_t iOwnPlace, std::int16_t iStates) {
    if (modRandom::RandomInteger(1, 100) <= kHomeStateRoll)
        return Draw(1, iStates);
    return iOwnPlace;
}

// Four neighbouring slots hold four different class years, which spreads the years over a position
// group. Offset 1 makes slots 1 to 4 years 2, 3, 4 and 1; offset 4 makes them 1, 2, 3 and 4.
std::int16_t ClassYearOfSlot(std::int16_t iSlot, std::int16_t iOffset) {
    return static_cast<std::int16_t>(((iSlot % 4) + iOffset - 1) % 4 + 1);
}

void CreateTeam(std::int16_t iTeam, const modLeagueSetup::NamePool& firstPool,
                const modLeagueSetup::NamePool& lastPool, const modLeagueSetup::HighSchoolPicks& picks) {
    using namespace modGlobals;
    auto pTeam = std::make_shared<clsTeam>();
    clsTeam& team = *pTeam;
    team.Id = iTeam;
    team.SetTeamStats(std::make_shared<clsTeamStats>());
    ReadTeamRow(team);

    std::string sState;
    if (const auto city = modDatabase::g_dbSetup.QueryRow("SELECT CityName, State FROM City WHERE Id = ?", {team.CityId})) {
        team.SetCity(TrimText((*city)["CityName"].AsText()));
        sState = modGlobalFunctions::GetStateAbbr(TrimText((*city)["State"].AsText()));
    }
    team.SetState(sState);

    // Every player comes from a high school of the team's region: its own
    // state, or any state of the region.
    const std::int16_t iOwnPlace = modRecruitScouting::GetStateRegionIndex(sState);
    const std::int16_t iRegion = modGlobalFunctions::GetRegionNumber(modGlobalFunctions::GetRegionOfState(sState));
    const modLeagueSetup::RegionPickLists& region = picks[static_cast<std::size_t>(iRegion)];
    const std::int16_t iStates = kRegionStates[static_cast<std::size_t>(iRegion)];
    // This check and the next come before the director, ranking and record books are filled, so a
    // team without a usable region leaves none of them behind.
    if (iOwnPlace == 0)
        throw std::runtime_error(platform::ShownName(team.GetTeamName()) + " has no home city in a known state");
    // Every state of the region is checked, not just the team's own, because ChooseHomePlace may
    // pick any of them for any slot.
    for (std::int16_t i = 1; i <= iStates; ++i)
        if (region[static_cast<std::size_t>(i)].empty())
            throw std::runtime_error(platform::ShownName(team.GetTeamName()) +
                                     "'s recruiting region has a state without high schools");

    clsAD& ad = g_aoAD[iTeam];
    ad.Id = iTeam;
    ad.lFirstName = DrawFrom(firstPool, "first-name pool");
    ad.lLastName = DrawFrom(lastPool, "last-name pool");
    ad.iCurPrestige = static_cast<std::int16_t>(platform::RoundHalfEven(team.dPrestige));
    // Must come before SetFinance, which is handed the alumni prestige drawn here.
    SetAlumniPrestige(team);
    ad.SetFinance(team.dPrestige, team.dAlumniPrestige, static_cast<double>(modRandom::RandomInteger(45, 55)));
    ad.iAcademics = 60;
    ad.iCompliance = 60;
    team.StaffBudget = static_cast<std::int32_t>(platform::RoundHalfEven(ad.SetTeamBudget(team.dPrestige, 3.0)));
    team.iUseOffPlaybook = 0;
    team.iUseDefPlaybook = 0;

    auto pRanking = std::make_shared<clsRanking>();
    pRanking->TeamId = iTeam;
    g_oRankings->Add(pRanking);
    for (int iKind = 1; iKind <= 3; ++iKind) {
        auto pBook = std::make_shared<clsTeamRecord>();
        pBook->TeamId = iTeam;
        g_oTeamRecords[iKind].Add(pBook);
    }
    g_oTeams->Add(pTeam);

    const TierCuts cuts = GetTierCuts(team.dPrestige);
    const std::int32_t lOffsetRoll = modRandom::RandomInteger(1, 100);
    // Rolled once per team and kept for the whole roster. The 75 slots make 18 rounds of four with
    // three left over, so the offset decides which class year gets 18 players while the others get
    // 19, before redshirts.
    const std::int16_t iOffset = lOffsetRoll <= 25 ? 1 : lOffsetRoll <= 50 ? 2 : lOffsetRoll <= 75 ? 3 : 4;

    // The all-time roster rows, written together once the roster is made.
    struct RosterRow {
        std::int32_t lId, lFirst, lLast;
        std::int16_t iPos;
    };
    std::vector<RosterRow> rows;
    rows.reserve(kRosterSize);
    const std::int16_t iStartYear = g_oConfig->iYearStart;
    auto& roster = *team.RosterPlayer();

    for (std::int16_t iSlot = 1; iSlot <= kRosterSize; ++iSlot) {
        modGlobalFunctions::ProgressTick(0);
        const std::int16_t iPlace = ChooseHomePlace(iOwnPlace, iStates);

        auto pPlayer = std::make_shared<clsPlayer>();
        clsPlayer& p = *pPlayer;
        p.Id = g_oConfig->GetNextId();
        p.lFirstName = DrawFrom(firstPool, "first-name pool");
        p.lLastName = DrawFrom(lastPool, "last-name pool");
        p.lHS = DrawFrom(region[static_cast<std::size_t>(iPlace)], "high-school list");

        std::int16_t iTier = 1;
        DealSlot(p, iSlot, cuts, iTier);
        p.Hometown = Draw(10, 100);
        const std::int16_t iClassYear = ClassYearOfSlot(iSlot, iOffset);
        p.iYear = iClassYear;
        p.CreateBirthdate(AgeForClassYear(iClassYear));

        MakePlayer(kRosterPlan[static_cast<std::size_t>(iSlot)], iTier, p);

        // Redshirted players are rated and aged for their years in the program.
        if (modRandom::RandomInteger(1, 100) < kRedshirtBelow && iClassYear > 1) {
            p.iRedshirt = 2;
            --p.iYear;
        }
        // Tests the year after the redshirt step. A redshirted fourth-year player now counts as
        // year 3 and keeps his future ratings; for the others the future is set equal to the
        // present at all five levels.
        if (p.iYear == 4) {
            p.FutureOverall = p.CurrOverall;
            for (std::int16_t iLevel = 1; iLevel <= 5; ++iLevel)
                p.SetFutureValue(p.GetCurrValue(iLevel), iLevel);
        }

        modLeagueSetup::AssignPlayerPhoto(p);
        p.Energy = 100;
        modAcademics::SetInitialGPA(p);
        p.FindNumber(iTeam);
        modPlayerCreation::SetCardPR(p);
        modPlayerCreation::SetCardKR(p);
        modPlayerCreation::SetCardDefRet(p);
        p.Team = iTeam;
        p.Morale = 4;
        modRecruiting::SetPlayerType(p);

        auto pEntry = std::make_shared<clsRosterPlayer>();
        // The roster entry carries only the id; the player object itself goes into g_oPlayers.
        pEntry->lId = p.Id;
        roster.Add(pEntry);
        g_oPlayers->Add(pPlayer);
        // Needs the overalls, year, redshirt, Ego and PlayingTime in their final state, so it must
        // stay behind the redshirt and fourth-year steps.
        SetPlayerExpectation(p);

        rows.push_back({p.Id, p.lFirstName, p.lLastName, p.pos});
    }

    // One statement for the team's rows, prepared once and run per player.
    const std::string sSql =
        "INSERT INTO " + modOffseason::TeamPlayersTable(iTeam) + " (PlayerId, FirstName, LastName, Pos, StartYear) VALUES (?, ?, ?, ?, ?)";
    // The table name is joined into the statement because SQL placeholders stand only for values.
    // The five values are bound in the order of the column list.
    for (const RosterRow& r : rows)
        modDatabase::g_dbStats.Execute(sSql, {r.lId, r.lFirst, r.lLast, r.iPos, iStartYear});
}

// The player list is keyed by the id as text; an id that is not in it changes nothing.
void SetPlayerExpectation(std::int32_t lPlayerId) {
    if (const auto p = modGlobals::g_oPlayers->Item(std::to_string(lPlayerId)))
        SetPlayerExpectation(*p);
}

// The first matching case decides, so each later one may assume that the earlier ones failed. The
// average of PlayingTime and Ego then picks between two neighbouring grades, the better one for
// the more demanding player. A second-year player without a redshirt, rated 52 now and 78 later
// with an average of 57.5, reaches the case c > 50 and f > 75, misses 60 and gets 4.
void SetPlayerExpectation(clsPlayer& oPlayer) {
    const double c = oPlayer.CurrOverall;
    const double f = oPlayer.FutureOverall;
    const double a = (oPlayer.PlayingTime + oPlayer.Ego) / 2.0;
    const std::int16_t iYear = oPlayer.iYear;
    auto pick = [](bool bHigher, std::int16_t iHigh, std::int16_t iLow) { return bHigher ? iHigh : iLow; };
    if (iYear < 1 || iYear > 4)
        return; // graduated or unknown: keeps his expectation
    std::int16_t e = 5;
    if (c > 79) {
        e = 1;
    } else if (c > 69) {
        e = pick(a > 70, 1, 2);
    } else if (iYear == 4) {
        // Fourth-year players are judged on present ability alone; f plays no part.
        if (c > 59) e = pick(a > 65, 2, 3);
        else if (c > 54) e = pick(a > 60, 3, 4);
        else e = 5;
    } else if (c > 60 && f > 70) {
        // High potential lowers the bar: an average above 50 is enough for 2 here, while the next
        // case asks for more than 65.
        e = pick(a > 50, 2, 3);
    } else if (c > 59) {
        e = pick(a > 65, 2, 3);
    } else if (c > 55 && f > 70) {
        e = pick(a > 75, 2, 3);
    } else {
        // A player who has used his redshirt year is judged one class on.
        const bool bRedshirted = oPlayer.iRedshirt == 2;
        const bool bJunior = iYear == 3 || (iYear == 2 && bRedshirted);
        // A redshirted second-year player already counts as a junior, so he has to be ruled out
        // here.
        const bool bSophomore = !bJunior && (iYear == 2 || (iYear == 1 && bRedshirted));
        if (bJunior) {
            if (c > 54) e = pick(a > 65, 3, 4);
            else if (c > 50 && f > 70) e = pick(a > 65, 3, 4);
            else e = 5;
        } else if (bSophomore) {
            if (c > 54 && f > 70) e = pick(a > 55, 3, 4);
            else if (c > 50 && f > 75) e = pick(a > 60, 3, 4);
            else if (c > 54) e = pick(a > 65, 3, 4);
            else e = 5;
        } else {
            if (c > 54 && f > 75) e = pick(a > 55, 3, 4);
            else if (c > 50 && f > 80) e = pick(a > 60, 3, 4);
            else if (c > 54 && f > 65) e = pick(a > 40, 4, 5);
            else e = 5;
        }
    }
    oPlayer.Expectation = e;
}

// Prestige of 29 or less keeps the opening range of 30 to 40. Neighbouring ranges can overlap: a
// team at 70 draws 75 to 90 and one at 75 draws 85 to 95, so the weaker team may come out ahead.
void SetAlumniPrestige(clsTeam& oTeam) {
    const double p = oTeam.dPrestige;
    std::int32_t lLow = 30, lHigh = 40;
    if (p > 79) { lLow = 95; lHigh = 100; }
    else if (p > 74) { lLow = 85; lHigh = 95; }
    else if (p > 69) { lLow = 75; lHigh = 90; }
    else if (p > 54) { lLow = 60; lHigh = 80; }
    else if (p > 49) { lLow = 55; lHigh = 70; }
    else if (p > 39) { lLow = 45; lHigh = 55; }
    else if (p > 29) { lLow = 35; lHigh = 45; }
    oTeam.dAlumniPrestige = static_cast<double>(modRandom::RandomInteger(lLow, lHigh));
}

} // namespace modCreateTeam
