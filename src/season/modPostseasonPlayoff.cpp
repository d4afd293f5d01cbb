// The playoffs: the sixteen-team field and its rounds (weeks 17 to 21), the
// four-team final (week 21), and the yearly deal of the series numbers.
#include "season/modPostseason.h"

#include "season/PostseasonBands.h"
#include "season/modPostseasonShared.h"

#include "league/modRosterAI.h"
#include "common/SortEntry.h"
#include "core/clsConfList.h"
#include "core/clsConfig.h"
#include "core/clsConference.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "season/clsTeamStanding.h"

#include <set>

namespace modPostseason {

using namespace detail;

namespace {

using bands::kField;
using bands::kRankedPlaces;
// Matches the LIMIT 8 of the site query and half of the field, one game for each pair of seeds.
constexpr std::int16_t kFirstRoundSites = 8;

// A team with the seed it carries through the bracket. A default slot, team 0, stands for a winner
// that is not there, and AddRoundGame then schedules nothing.
struct Slot {
    std::int16_t iTeam = 0;
    std::int16_t iSeed = 0;
};

using bands::BracketSlot;
using bands::Pairing;
using bands::RoundPairings;

// Adds a round's game with the better seed at home, its rows and its history
// line; a pairing that lacks a team (a game of last week not played) is not
// scheduled.
void AddRoundGame(const Slot& a, const Slot& b, std::int16_t iWeek, std::int16_t iBowlId, std::int16_t iCode) {
    if (!Team(a.iTeam) || !Team(b.iTeam))
        return;
    // The lower seed number is the better one. AddPostseasonGame takes the visitor before the home
    // team, so with a seeded 9 and b seeded 4 the call passes a, then b.
    const bool bAHome = a.iSeed < b.iSeed;
    if (!AddPostseasonGame(iWeek, bAHome ? b.iTeam : a.iTeam, bAHome ? a.iTeam : b.iTeam, iBowlId))
        return;
    // These rows carry the seeds forward: the next round knows its teams only through Winners,
    // which reads this week's rows once Win is set.
    AddPlayoffRow(a.iTeam, a.iSeed, iWeek);
    AddPlayoffRow(b.iTeam, b.iSeed, iWeek);
    AddBowlHistory(iBowlId, a.iTeam, b.iTeam, iCode);
}

// The teams that won their playoff game in a week of the current season, best seed first. The
// season is keyed by iYearStart, the same key the seeding uses for its delete.
std::vector<Slot> Winners(std::int16_t iWeek) {
    std::vector<Slot> out;
    for (const auto& r : modDatabase::g_dbStats.Query(
             "SELECT TeamId, Seed FROM Playoffs WHERE Week = ? AND Win = 1 AND Year = ? ORDER BY Seed, TeamId",
             {iWeek, modGlobals::g_oConfig->iYearStart}))
        out.push_back({static_cast<std::int16_t>(r["TeamId"].AsInt()), static_cast<std::int16_t>(r["Seed"].AsInt())});
    return out;
}

} // namespace

std::array<std::int16_t, 4> SeriesNumbersForYear(std::int16_t iYear) {
    // Adding 4 and taking the remainder again keeps the case within 0 to 3 for a negative year as
    // well: -1 gives 3. Each case holds 1 to 4 once, and from one year to the next every bowl's
    // number drops by one, with 1 going back to 4. For 2023 the remainder is 3 and the first bowl
    // gets 3; for 2024 it gets 2.
    switch (((iYear % 4) + 4) % 4) {
    case 1: return {1, 2, 3, 4};
    case 2: return {4, 1, 2, 3};
    case 3: return {3, 4, 1, 2};
    default: return {2, 3, 4, 1};
    }
}

void RotateSeriesBowls() {
    auto& db = modDatabase::g_dbStats;
    const auto values = SeriesNumbersForYear(modGlobals::g_oConfig->iYear);
    // The rows are read in full before the first update, and the order by id ties each bowl to its
    // place in the deal. The new numbers are all above 0, so the same bowls are found again next
    // year.
    const auto rows = db.Query("SELECT Id FROM BowlGames WHERE DMCS > 0 ORDER BY Id");
    platform::Database::Savepoint save(db, "RotateSeries");
    for (std::size_t i = 0; i < rows.size() && i < values.size(); ++i)
        db.Execute("UPDATE BowlGames SET DMCS = ? WHERE Id = ?", {values[i], rows[i]["Id"].AsInt()});
    save.Release();
}

// Builds the field in two steps, automatic bids and then at-large places, sorts it by one common
// score into seeds, and writes the Playoffs rows and the week-18 games. It has to run before
// SelectBowlTeams, which skips the teams marked as placed here.
void SeedSixteenTeamPlayoff() {
    g_iTeamPlaced.fill(0);
    auto& db = modDatabase::g_dbStats;
    const auto& cfg = *modGlobals::g_oConfig;

    std::set<std::int32_t> taken; // series places already in the field
    // Element 0 is a filler because the sort works on positions 1 to count; the field's size is
    // therefore always size() - 1.
    std::vector<SortEntry> entries(1);
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        if (entries.size() - 1 >= static_cast<std::size_t>(kField))
            break;
        const auto pConf = modGlobals::g_oConferences->ItemById(pTeam->iConference);
        if (pTeam->TeamStanding()->iConfChamp != 1 || !pConf || pConf->iAutoBid != 1)
            continue;
        const std::int16_t iRank = DMCSRank(pTeam->Id);
        entries.push_back({pTeam->Id, bands::AutoBidScore(iRank, CPCSRank(pTeam->Id))});
        // Only a ranked champion uses up a place in the ranking. One ranked 30th is not noted here
        // and is caught by inField instead.
        if (iRank >= 1 && iRank <= kRankedPlaces)
            taken.insert(iRank);
    }
    std::set<std::int32_t> inField;
    for (std::size_t i = 1; i < entries.size(); ++i)
        inField.insert(entries[i].lId);
    // At large from the best free place; past place 25 only when the ranked
    // teams cannot fill the field.
    for (std::int32_t lPlace = 1; entries.size() - 1 < static_cast<std::size_t>(kField); ++lPlace) {
        const std::int16_t iTeam = SeriesTeamAt(lPlace);
        // An empty place within the ranked ones is only skipped, but past them it means that the
        // ranking has run out. Without this exit a league too small to fill the field would loop
        // on.
        if (iTeam == 0 && lPlace > kRankedPlaces)
            break;
        if (taken.count(lPlace) || !Team(iTeam) || inField.count(iTeam))
            continue;
        // The place itself is the score, on the same scale as AutoBidScore: an at-large team in
        // 12th place is seeded behind a champion in 11th.
        entries.push_back({iTeam, static_cast<double>(lPlace)});
        inField.insert(iTeam);
        taken.insert(lPlace);
    }
    const auto iCount = static_cast<std::int16_t>(entries.size() - 1);
    modRosterAI::SortIdsByScore(entries, iCount, 1);
    // With fewer than sixteen teams the lowest seeds stay 0.
    std::array<std::int16_t, kField + 1> seeds{};
    for (std::int16_t s = 1; s <= iCount; ++s)
        seeds[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(entries[static_cast<std::size_t>(s)].lId);

    platform::Database::Savepoint save(db, "PlayoffSeeding");
    // Clears this season's rows first, so that seeding again does not leave a team with two rows.
    db.Execute("DELETE FROM Playoffs WHERE Year = ?", {cfg.iYearStart});
    for (std::int16_t s = 1; s <= iCount; ++s) {
        AddPlayoffRow(seeds[static_cast<std::size_t>(s)], s, kFirstRoundWeek);
        SetPlaced(seeds[static_cast<std::size_t>(s)]);
    }
    // The series bowls come first, so the top seeds get the highest series numbers.
    // SelectBowlTeams takes only bowls with PlayoffSite = 0 in this format, which keeps the two
    // sets of sites apart.
    const auto sites = ReadBowls("PlayoffSite <> 0 ORDER BY DMCS DESC, Payout DESC, Id LIMIT 8");
    std::string sSummary = "Below are the seeds and matchups for the first round of the playoffs." + kTwoBreaks;
    for (std::int16_t k = 1; k <= kFirstRoundSites; ++k) {
        // The two seeds of a game add up to 17: seed 3 meets seed 14. The better seed is the home
        // team.
        const auto iLow = static_cast<std::int16_t>(kField + 1 - k);
        const std::int16_t iHigh = seeds[static_cast<std::size_t>(k)];
        const std::int16_t iOther = seeds[static_cast<std::size_t>(iLow)];
        const std::int16_t iSite = static_cast<std::size_t>(k) <= sites.size() ? sites[static_cast<std::size_t>(k - 1)].Id
                                                                               : std::int16_t{0};
        // Without a game there is no history line, no summary line and no letter.
        if (!AddPostseasonGame(kFirstRoundWeek, iOther, iHigh, iSite))
            continue;
        AddBowlHistory(iSite, iHigh, iOther, kFirstRoundWeek);
        sSummary += TeamName(iHigh) + " (" + std::to_string(k) + ") vs. " + TeamName(iOther) + " (" +
                    std::to_string(iLow) + ")\r\n";
        if (const auto pair = HumanOfPairing(iHigh, iOther)) {
            const std::int16_t iSeed = pair->first == iHigh ? k : iLow;
            SendLetter("Made the playoffs!",
                       "I have some great news. It was announced today that we have made the college football 16-team "
                       "playoff!" + kTwoBreaks + "We have received a " + std::to_string(iSeed) + " seed and will face " +
                           TeamName(pair->second) + " in the first " + "round during week 18.",
                       pair->first);
        }
    }
    SendLetter("Playoff seeding released", sSummary, 0);
    save.Release();
}

void AdvancePlayoffRound() {
    const std::int16_t iWeek = modGlobals::g_oConfig->iWeek;
    if (iWeek < 19 || iWeek > kFinalWeek)
        return;
    const auto sites = ReadSeriesBowls();
    auto Site = [&](std::size_t k) { return k <= sites.size() ? sites[k - 1].Id : std::int16_t{0}; };
    std::array<Slot, 9> slots{};
    // Last week's winners go to their bracket slots by seed, not by order of arrival, so a missing
    // winner leaves its own slot empty and does not shift the others.
    for (const Slot& w : Winners(static_cast<std::int16_t>(iWeek - 1)))
        if (w.iSeed >= 1 && w.iSeed <= kField)
            slots[BracketSlot(w.iSeed, iWeek)] = w;
    auto& db = modDatabase::g_dbStats;
    platform::Database::Savepoint save(db, "PlayoffRound");
    for (const Pairing& p : RoundPairings(iWeek))
        AddRoundGame(slots[p.a], slots[p.b], iWeek, Site(p.iSite), iWeek);
    save.Release();
}

void SetPlayoffFinal() {
    if (modGlobals::g_oConfig->iWeek != kFinalWeek)
        return;
    const auto sites = ReadBowls("DMCS = 2 ORDER BY Id");
    const std::int16_t iSite = sites.empty() ? std::int16_t{0} : sites.front().Id;
    std::array<Slot, 3> slots{};
    // The semifinals were 1 v 4 and 2 v 3, so the winner's seed tells which game it came from.
    for (const Slot& w : Winners(20))
        slots[w.iSeed == 1 || w.iSeed == 4 ? 1 : 2] = w;
    auto& db = modDatabase::g_dbStats;
    platform::Database::Savepoint save(db, "PlayoffFinal");
    AddRoundGame(slots[1], slots[2], kFinalWeek, iSite, kFourTeamFinal);
    save.Release();
}

std::array<BracketLine, 32> PlayoffBracket(std::int16_t iYear, std::int16_t iWeek) {
    std::array<BracketLine, 32> lines{};
    auto& db = modDatabase::g_dbStats;
    if (!db.IsOpen())
        return lines;
    auto Read = [&](std::int16_t iRoundWeek, bool bWinners) {
        std::vector<BracketLine> out;
        for (const auto& r : db.Query(std::string("SELECT TeamId, Seed FROM Playoffs WHERE Week = ? AND Year = ?") +
                                          (bWinners ? " AND Win = 1" : "") + " ORDER BY Seed, rowid",
                                      {iRoundWeek, iYear}))
            out.push_back({static_cast<std::int16_t>(r[0].AsInt()), static_cast<std::int16_t>(r[1].AsInt())});
        return out;
    };
    std::size_t i = 1;
    for (const auto& line : Read(kFirstRoundWeek, false))
        if (i <= 16)
            lines[i++] = line;
    // The line of each seed's path: the first-round pairings in bracket order
    // 1-16, 8-9, 4-13, 5-12, 3-14, 6-11, 7-10, 2-15.
    constexpr std::array<std::size_t, 9> kFirstRoundLine = {0, 17, 24, 21, 19, 20, 22, 23, 18};
    auto Place = [&](std::int16_t iRoundWeek, auto fnLine) {
        for (const auto& w : Read(iRoundWeek, true))
            if (w.iSeed >= 1 && w.iSeed <= kField)
                lines[fnLine(BracketSlot(w.iSeed, 19))] = w;
    };
    if (iWeek > 18)
        Place(18, [&](std::size_t iEight) { return kFirstRoundLine[iEight]; });
    if (iWeek > 19)
        Place(19, [](std::size_t iEight) {
            const std::size_t iFour = iEight <= 4 ? iEight : 9 - iEight;
            constexpr std::array<std::size_t, 5> kLine = {0, 25, 28, 27, 26};
            return kLine[iFour];
        });
    if (iWeek > 20)
        Place(20, [](std::size_t iEight) {
            const std::size_t iFour = iEight <= 4 ? iEight : 9 - iEight;
            return iFour == 1 || iFour == 4 ? std::size_t{29} : std::size_t{30};
        });
    if (iWeek > 21)
        Place(21, [](std::size_t) { return std::size_t{31}; });
    return lines;
}

std::string BracketCaption(const BracketLine& line) {
    if (line.iTeam <= 0)
        return {};
    return '#' + std::to_string(line.iSeed) + ' ' + TeamName(line.iTeam);
}

double bands::AutoBidScore(std::int16_t iRank, std::int16_t iCPCS) {
    // An unranked champion is scored by its computer place plus 10: computer place 5 gives 15,
    // ahead of an at-large team in 16th place.
    return iRank >= 1 && iRank <= kRankedPlaces ? static_cast<double>(iRank) : iCPCS + 10.0;
}

// The bracket slot of a seed in the round of a week: slot 1 is the path of
// seed 1 (1, 16, 8, 9, ...), and the bracket halves from round to round.
std::size_t bands::BracketSlot(std::int16_t iSeed, std::int16_t iWeek) {
    // Both seeds of a first-round game share a slot, so an upset winner takes over the better
    // seed's path: seed 16 gives 17 - 16 = 1.
    const std::int16_t iEight = iSeed <= 8 ? iSeed : static_cast<std::int16_t>(17 - iSeed);
    if (iWeek == 19)
        return static_cast<std::size_t>(iEight);
    const std::int16_t iFour = iEight <= 4 ? iEight : static_cast<std::int16_t>(9 - iEight);
    if (iWeek == 20)
        return static_cast<std::size_t>(iFour);
    // Reached for every week other than 19 and 20. Seed 12 folds to 5, then 4, and ends in half 1
    // with seed 1.
    return iFour == 1 || iFour == 4 ? 1 : 2;
}

std::vector<bands::Pairing> bands::RoundPairings(std::int16_t iWeek) {
    switch (iWeek) {
    // Each entry is two slots and a site, counted from 1 in the order of ReadSeriesBowls. The
    // slots of a pair add up to 9, then 5, then 3, matching the folds in BracketSlot; changing one
    // without the other would send winners to the wrong opponents.
    case 19: return {{1, 8, 1}, {2, 7, 2}, {3, 6, 3}, {4, 5, 4}};
    case 20: return {{1, 4, 2}, {2, 3, 3}};
    case 21: return {{1, 2, 1}};
    default: return {};
    }
}

} // namespace modPostseason
