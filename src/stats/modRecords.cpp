#include "stats/modRecords.h"

#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "reports/modPlayerCard.h"
#include "stats/clsGameStats.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace modRecords {

namespace {

// The averages need volume: each count must be strictly above its minimum.
struct Minimums {
    std::int32_t iAttempts, iRushes, iCatches, iPuntReturns, iKickReturns, iPunts, iFGA;
};
constexpr Minimums kGameMinimums = {19, 14, 4, 2, 2, 2, 2};
constexpr Minimums kSeasonMinimums = {200, 150, 40, 15, 15, 21, 25};

enum Pos : std::int16_t { QB = 1, RB, FB, WR, TE, OT, OG, C, DE, DT, ILB, OLB, CB, FS, SS, K, P };

// Which categories of a line a position is offered. A game line and a season
// or career line carry the same names. Groups whose counts are all 0 offer
// zeros, which enter no book.
template <class Line, class Offer>
void OfferTotals(const Line& s, std::int16_t iPos, Offer offer) {
    if (iPos == QB) {
        offer("QBAttempts", s.iQBAttempts);
        offer("QBCompletions", s.iQBCompletions);
        offer("QBYardsPassing", s.iQBYardsPassing);
        offer("QBLongestPass", s.iQBLongestCompl);
        offer("QBPassingTds", s.iQBPassingTDs);
    }
    if (iPos >= QB && iPos <= WR) {
        offer("RBLongestRun", s.iRBLongestRun);
        offer("RBRushes", s.iRBRushes);
        offer("RBRushTDs", s.iRBRushingTDs);
        offer("RBYardsRushing", s.iRBRushingYards);
    }
    if (iPos >= QB && iPos <= TE) {
        offer("WRLongestRec", s.iWRLongestRec);
        offer("WRReceptions", s.iWRCatches);
        offer("WRRecTDs", s.iWRReceivingTDs);
        offer("WRYardsReceiving", s.iWRYardsReceiving);
    }
    if (iPos == FB || (iPos >= TE && iPos <= C)) {
        offer("OLKeyRunBlocks", s.iOLRunBlocks);
        offer("OLPancakes", s.iOLPancakes);
    }
    if (s.iPuntReturns > 0) {
        offer("RetPuntTDs", s.iPuntRetTDs);
        offer("RetLongPunt", s.iLongPuntRet);
    }
    if (s.iKickoffReturns > 0) {
        offer("RetKickTDs", s.iKORetTDs);
        offer("RetLongKick", s.iLongKickRet);
    }
    if (iPos >= DE && iPos <= SS) {
        offer("DefInts", s.iDefInts);
        offer("DefTDs", s.iDefTDs);
        offer("DefSacks", s.iDefSacks);
        offer("DefSoloTackles", s.iDefSoloTackles);
        offer("DefTackles", s.GetDefTotalTackles());
    }
    if (s.iPNPunts > 0) {
        offer("PuntIn20", s.iPNIn20);
        offer("PuntLong", s.iPNLG);
    }
    if (s.GetTotalFGA() > 0) {
        offer("FGAttempts", s.GetTotalFGA());
        offer("FGMade", s.GetTotalFGM());
        offer("FGLong", s.iKFGLong);
    }
}

template <class Line, class Offer>
void OfferAverages(const Line& s, std::int16_t iPos, const Minimums& m, Offer offer) {
    if (iPos == QB && s.iQBAttempts > m.iAttempts) {
        offer("QBComplPercent", s.GetQBComplPercent());
        offer("QBRating", s.GetQBRating());
    }
    if (iPos >= QB && iPos <= WR && s.iRBRushes > m.iRushes)
        offer("RBRushYPC", s.GetRBYardsPerCarry());
    if (iPos >= QB && iPos <= TE && s.iWRCatches > m.iCatches)
        offer("WRRecYPC", s.GetWRYardsPerCatch());
    if (s.iPuntReturns > m.iPuntReturns)
        offer("RetAvePunt", s.GetPuntRetAve());
    if (s.iKickoffReturns > m.iKickReturns)
        offer("RetAveKick", s.GetKickRetAve());
    if (s.iPNPunts > m.iPunts) {
        offer("PuntGrossAve", s.GetPuntingAve());
        offer("PuntNetAve", s.GetNetPuntingAve());
    }
    if (s.GetTotalFGA() > m.iFGA)
        offer("FGPercent", s.GetFGPercent(0));
}

// The sides of the game being checked: the team the entry is credited to, the
// other side and the home mark (2 home, 1 visitor).
struct GameSide {
    std::int16_t iTeam = 0, iOpp = 0, iHome = 0;
};
GameSide g_side;

clsTeamRecord* Book(RecordType type, bool bTeamList, std::int16_t iKey) {
    const int iKind = static_cast<int>(type) + (bTeamList ? 0 : 3);
    const auto p = modGlobals::g_oTeamRecords[iKind].ItemById(iKey);
    return p.get();
}

clsTeamRecord* ChosenBook(RecordType type, std::int16_t iTeamId, std::int16_t iScope) {
    if (iTeamId != 0 && iScope < 1)
        return Book(type, true, iTeamId);
    return Book(type, false, iTeamId == 0 ? std::int16_t{0} : iScope);
}

bool Beats(const clsTeamRecord* pBook, std::string_view sCategory, double dValue) {
    return pBook && dValue > const_cast<clsTeamRecord*>(pBook)->Records(10).GetRecordValue(sCategory);
}

// The five personal bests of a game line, by position; fewer for linemen and kickers.
std::array<double, 5> PersonalBests(const clsGameStats& g, std::int16_t iPos, int& iUsed) {
    iUsed = 5;
    switch (iPos) {
    case QB: return {double(g.iQBAttempts), double(g.iQBCompletions), double(g.iQBYardsPassing),
                     double(g.iQBLongestCompl), double(g.iQBPassingTDs)};
    case RB:
    case FB:
        return {double(g.iRBRushes), double(g.iRBRushingYards), double(g.iRBLongestRun), double(g.iWRYardsReceiving),
                double(static_cast<std::int16_t>(g.iRBRushingTDs + g.iWRReceivingTDs))};
    case WR:
        return {double(g.iWRCatches), double(g.iWRYardsReceiving), double(g.iWRLongestRec), double(g.iRBRushingYards),
                double(static_cast<std::int16_t>(g.iRBRushingTDs + g.iWRReceivingTDs))};
    case TE:
        return {double(g.iWRCatches), double(g.iWRYardsReceiving), double(g.iWRLongestRec), double(g.iOLRunBlocks),
                double(g.iWRReceivingTDs)};
    case OT:
    case OG:
    case C: iUsed = 2; return {double(g.iOLRunBlocks), double(g.iOLPancakes), 0, 0, 0};
    case DE:
    case DT:
        return {g.iDefSacks, double(g.iDefStuffs), g.GetDefTotalTackles(), double(g.iDefQBHurrys), double(g.iDefInts)};
    case ILB:
    case OLB:
        return {g.GetDefTotalTackles(), g.iDefSacks, double(g.iDefStuffs), double(g.iDefInts), double(g.iDefTDs)};
    case CB:
    case FS:
    case SS:
        return {g.GetDefTotalTackles(), g.iDefSacks, double(g.iDefPassDefenses), double(g.iDefInts),
                double(g.iDefTDs)};
    case K:
        iUsed = 4;
        return {double(g.GetTotalFGM()), double(g.GetTotalFGA()), double(g.iKFGLong), double(g.GetPoints()), 0};
    case P: return {double(g.iPNPunts), double(g.iPNYards), double(g.iPNNetYards), double(g.iPNLG), double(g.iPNIn20)};
    default: iUsed = 0; return {};
    }
}

} // namespace

void RemoveCareerEntry(std::int32_t lPlayerId, std::string_view sCategory, std::int16_t iTeamId, std::int16_t iScope) {
    clsTeamRecord* pBook = ChosenBook(RecordType::Career, iTeamId, iScope);
    if (!pBook)
        return;
    const std::int16_t iCat = clsTeamRecordInd::GetRecordIndex(sCategory);
    for (std::int16_t i = 1; i <= 10; ++i) {
        if (pBook->Records(i).BinaryGetOpp(iCat) != lPlayerId)
            continue;
        for (std::int16_t j = i; j <= 9; ++j)
            pBook->Records(j).CopyCategory(iCat, pBook->Records(static_cast<std::int16_t>(j + 1)));
        pBook->Records(10).ClearCategory(iCat);
        return;
    }
}

void InsertRecord(RecordType type, std::string_view sCategory, std::int32_t lPlayerId, std::int16_t iTeamId,
                  double dValue, std::int16_t iScope) {
    clsTeamRecord* pBook = ChosenBook(type, iTeamId, iScope);
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!pBook || !pPlayer)
        return;
    if (type == RecordType::Career)
        RemoveCareerEntry(lPlayerId, sCategory, iTeamId, iScope);
    std::int16_t iSpot = 0;
    for (std::int16_t i = 1; i <= 10; ++i)
        if (pBook->Records(i).GetRecordValue(sCategory) < dValue) {
            iSpot = i;
            break;
        }
    auto& entry = pBook->Records(0);
    entry.SetRecordFirstName(sCategory, pPlayer->lFirstName);
    entry.SetRecordLastName(sCategory, pPlayer->lLastName);
    switch (type) {
    case RecordType::Game:
        entry.SetRecordHome(sCategory, g_side.iHome);
        entry.SetRecordOpp(sCategory, g_side.iOpp);
        entry.SetRecordTeam(sCategory, g_side.iTeam);
        break;
    case RecordType::Season:
        entry.SetRecordHome(sCategory, 0);
        entry.SetRecordOpp(sCategory, 0);
        entry.SetRecordTeam(sCategory, pPlayer->Team);
        break;
    case RecordType::Career:
        entry.SetRecordHome(sCategory, 0);
        entry.SetRecordOpp(sCategory, lPlayerId);
        entry.SetRecordTeam(sCategory, pPlayer->Team);
        break;
    }
    entry.SetRecordValue(sCategory, dValue);
    entry.SetRecordYear(sCategory, modGlobals::g_oConfig->iYear);
    if (iSpot >= 1)
        pBook->CascadeRecords(sCategory, iSpot);
}

namespace {

// The team and conference whose books a player's entries are offered to.
struct Offerer {
    std::int16_t iTeam = 0, iConf = 0;
};

std::optional<Offerer> OffererOf(std::int32_t lPlayerId) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!pPlayer)
        return std::nullopt;
    const auto pTeam = modGlobals::g_oTeams->ItemById(pPlayer->Team);
    return Offerer{pPlayer->Team, pTeam ? pTeam->iConference : std::int16_t{0}};
}

// pTeamBook is the team's book of the type, found by the caller: a line's
// dozen offers go to the same one.
void OfferRecordBy(RecordType type, std::int32_t lPlayerId, const Offerer& by, const clsTeamRecord* pTeamBook,
                   std::string_view sCategory, double dValue) {
    const std::int16_t iTeam = by.iTeam, iConf = by.iConf;
    if (!Beats(pTeamBook, sCategory, dValue))
        return;
    InsertRecord(type, sCategory, lPlayerId, iTeam, dValue, 0);
    // A team outside every conference (or one whose conference has no book)
    // goes from its own book straight to the national one; the key 0 is the
    // nation's, never a conference's.
    if (iConf > 0 && Book(type, false, iConf)) {
        if (!Beats(Book(type, false, iConf), sCategory, dValue))
            return;
        InsertRecord(type, sCategory, lPlayerId, iTeam, dValue, iConf);
    }
    if (Beats(Book(type, false, 0), sCategory, dValue))
        InsertRecord(type, sCategory, lPlayerId, 0, dValue, iConf);
}

} // namespace

void OfferRecord(RecordType type, std::int32_t lPlayerId, std::string_view sCategory, double dValue) {
    if (const auto by = OffererOf(lPlayerId))
        OfferRecordBy(type, lPlayerId, *by, Book(type, true, by->iTeam), sCategory, dValue);
}

void OfferGameRecord(std::int32_t lPlayerId, std::string_view sCategory, double dValue) {
    OfferRecord(RecordType::Game, lPlayerId, sCategory, dValue);
}
void OfferSeasonRecord(std::int32_t lPlayerId, std::string_view sCategory, double dValue) {
    OfferRecord(RecordType::Season, lPlayerId, sCategory, dValue);
}
void OfferCareerRecord(std::int32_t lPlayerId, std::string_view sCategory, double dValue) {
    OfferRecord(RecordType::Career, lPlayerId, sCategory, dValue);
}

namespace {

// A category's index by the address of its name. The names a line offers are
// literals, each at one address for the whole run, so each text is looked up
// once: a game offers some four hundred figures, and a lookup by text cost
// more than the test it serves.
std::int16_t CategoryAt(const char* sCategory) {
    static std::unordered_map<const char*, std::int16_t> byAddress;
    const auto [it, bNew] = byAddress.try_emplace(sCategory, std::int16_t{0});
    if (bNew)
        it->second = clsTeamRecordInd::GetRecordIndex(sCategory);
    return it->second;
}

} // namespace

void CheckGameRecords(std::int32_t lPlayerId, std::int16_t iLinePos) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    const auto pLine = modSimEngine::g_oGameStats.Item(iLinePos);
    if (!pPlayer || !pLine)
        return;
    const clsGameStats& g = *pLine;
    const std::int16_t iYear = modGlobals::g_oConfig->iYear;

    int iUsed = 0;
    const auto adBest = PersonalBests(g, pPlayer->pos, iUsed);
    for (int i = 0; i < iUsed; ++i) {
        const auto iIndex = static_cast<std::int16_t>(i + 1);
        if (adBest[static_cast<std::size_t>(i)] > pPlayer->GetRecordValue(iIndex))
            pPlayer->SetRecord(static_cast<std::int16_t>(platform::RoundHalfEven(adBest[static_cast<std::size_t>(i)])),
                               g.OppId, iYear, iIndex);
    }

    // The entry is credited to the player's side of this game.
    const auto& pHome = modSimEngine::g_oHomeTeam;
    const auto& pAway = modSimEngine::g_oAwayTeam;
    if (pHome && pAway)
        g_side = pPlayer->Team == pHome->Id ? GameSide{pHome->Id, pAway->Id, 2} : GameSide{pAway->Id, pHome->Id, 1};
    else
        g_side = GameSide{g.TeamId != 0 ? g.TeamId : pPlayer->Team, g.OppId,
                          static_cast<std::int16_t>(g.iHome == 1 ? 2 : 1)};
    // The player, his team and its book are found once, not for each of the
    // line's offers.
    const Offerer by = OffererOf(lPlayerId).value_or(Offerer{});
    const clsTeamRecord* pTeamBook = Book(RecordType::Game, true, by.iTeam);
    const auto offer = [lPlayerId, &by, pTeamBook](const char* sCategory, double dValue) {
        // Nearly every figure falls short of the team's tenth place; that test
        // comes first, by the category's index, as OfferRecordBy makes it.
        if (!pTeamBook ||
            !(dValue > const_cast<clsTeamRecord*>(pTeamBook)->Records(10).BinaryGetValue(CategoryAt(sCategory))))
            return;
        OfferRecordBy(RecordType::Game, lPlayerId, by, pTeamBook, sCategory, dValue);
    };
    OfferTotals(g, pPlayer->pos, offer);
    OfferAverages(g, pPlayer->pos, kGameMinimums, offer);
}

namespace {

// The season's rows of the pass that lives, read once; none outside a pass.
std::unique_ptr<clsPlayerSeasonStats> g_pPassLines;
std::int16_t g_iPassYear = 0;

} // namespace

SeasonRecordsPass::SeasonRecordsPass() {
    g_iPassYear = modGlobals::g_oConfig->iYearStart;
    g_pPassLines = std::make_unique<clsPlayerSeasonStats>();
    g_pPassLines->OpenPlayerRecordset(g_iPassYear, 0);
    // The lines as numbers alone, from the season's rows kept in memory when
    // those are current: rows of every value, made for each player, cost more
    // than the checks that read them.
    g_pPassLines->ReadWholeTableLines();
}

SeasonRecordsPass::~SeasonRecordsPass() { g_pPassLines.reset(); }

void CheckSeasonRecords(std::int32_t lPlayerId) {
    // A row whose player has left the list has no team to credit.
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!pPlayer || pPlayer->Team < 1)
        return;
    const std::string sTable = "PlayerStats" + std::to_string(modGlobals::g_oConfig->iYearStart);
    auto& db = modDatabase::g_dbStats;
    if (!db.IsOpen() || !db.TableExists(sTable))
        return;
    clsPlayerSeasonStats s;
    const clsPlayerSeasonStats* pLine = &s;
    if (g_pPassLines && g_iPassYear == modGlobals::g_oConfig->iYearStart) {
        // The pass's lines carry every statistic; the line is loaded in the
        // pass's own reader (its games, which no season record reads, are
        // the row's).
        if (!g_pPassLines->FindPlayerRecord(lPlayerId))
            return;
        g_pPassLines->LoadAllStats();
        pLine = g_pPassLines.get();
    } else {
        const auto row =
            db.QueryRow("SELECT * FROM " + sTable + " WHERE PlayerId = ?", {static_cast<long long>(lPlayerId)});
        if (!row)
            return;
        s.LoadRecordsetStats(*row, 0);
    }
    const auto offer = [lPlayerId](const char* sCategory, double dValue) {
        OfferSeasonRecord(lPlayerId, sCategory, dValue);
    };
    OfferTotals(*pLine, pPlayer->pos, offer);
    OfferAverages(*pLine, pPlayer->pos, kSeasonMinimums, offer);
}

namespace {

// The player's last five seasons, when he has a team: the columns named, or all.
bool CareerLine(std::int32_t lPlayerId, clsPlayerSeasonStats& s, std::int16_t& iPos,
                const std::string& sColumns = "*") {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!pPlayer || pPlayer->Team < 1)
        return false;
    iPos = pPlayer->pos;
    const std::int16_t iLast = modGlobals::g_oConfig->iYearStart;
    modPlayerCard::LoadCareerStats(lPlayerId, s, static_cast<std::int16_t>(iLast - 4), iLast, sColumns);
    return true;
}

// What a departing player's line is read for: every figure OfferTotals and
// OfferAverages offer at any position, and the stuffs that with them decide
// his team's hall of fame group (modOffseason::GetTeamHOFFlag). A departing
// class reads thousands of season rows, and each column read costs; a column
// added to either must be added here.
const std::string& DepartingColumns() {
    static const std::string s =
        "Games, GameStarted, QBAttempts, QBCompletions, QBYardsPassing, QBLongestCompl, QBPassingTds, "
        "QBPassingInts, RBLongestRun, RBRushes, RBRushingTDs, RBRushingYards, WRLongestRec, WRCatches, "
        "WRReceivingTDs, WRYardsReceiving, OLRunBlocks, OLPancakes, STPuntReturns, STPuntRetTDs, STLongPuntRet, "
        "STPuntRetYards, STKickoffReturns, STKORetTDs, STLongKickRet, STKickoffRetYards, DefInts, DefTDs, "
        "DefSacks, DefSoloTackles, DefAstTackles, DefStuffs, PUPunts, PUIn20, PULG, PUYards, PUNetYards, "
        "KFGA29, KFGA39, KFGA49, KFGA50, KFGM29, KFGM39, KFGM49, KFGM50, KFGLong";
    return s;
}

} // namespace

void CheckCareerTotalRecords(std::int32_t lPlayerId) {
    clsPlayerSeasonStats s;
    std::int16_t iPos = 0;
    if (!CareerLine(lPlayerId, s, iPos))
        return;
    OfferTotals(s, iPos, [lPlayerId](const char* sCategory, double dValue) {
        OfferCareerRecord(lPlayerId, sCategory, dValue);
    });
}

clsPlayerSeasonStats CheckCareerRecords(std::int32_t lPlayerId) {
    clsPlayerSeasonStats s;
    std::int16_t iPos = 0;
    if (!CareerLine(lPlayerId, s, iPos, DepartingColumns()))
        return clsPlayerSeasonStats{};
    const auto offer = [lPlayerId](const char* sCategory, double dValue) {
        OfferCareerRecord(lPlayerId, sCategory, dValue);
    };
    OfferTotals(s, iPos, offer);
    OfferAverages(s, iPos, kSeasonMinimums, offer);
    return s;
}

clsPlayerSeasonStats CheckCareerAverageRecords(std::int32_t lPlayerId) {
    clsPlayerSeasonStats s;
    std::int16_t iPos = 0;
    if (!CareerLine(lPlayerId, s, iPos))
        return clsPlayerSeasonStats{};
    OfferAverages(s, iPos, kSeasonMinimums, [lPlayerId](const char* sCategory, double dValue) {
        OfferCareerRecord(lPlayerId, sCategory, dValue);
    });
    return s;
}

} // namespace modRecords
