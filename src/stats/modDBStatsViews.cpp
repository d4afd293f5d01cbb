// The stored views of the two databases: the season and career views of the
// nine statistics categories over every season table, and the archive and
// high-school views. Readers select them by name and filter and sort them by
// column name, so names, columns and column order are fixed.
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "stats/modDBStats.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace modDBStats {

namespace {

// A column of a category after the eight leading ones. A season expression of
// nullptr is the season table's column of that name; kYear marks the season
// year. Career columns refer to the summed columns by their career names.
struct ViewColumn {
    const char* sName;
    const char* sExpr = nullptr;
};
constexpr const char* kYear = "\x01";

// Sum ("S" appended) or maximum ("M" appended) of a season column, or a
// quotient over the career columns.
struct CareerColumn {
    const char* sName;
    const char* sSource; // the season column summed or maximised; nullptr for a computed one
    const char* sExpr = nullptr;
};

struct Category {
    const char* sWord;
    std::span<const ViewColumn> season;
    std::span<const CareerColumn> career;
    const char* sFilter; // over the season table's columns, written with "T." in front
};

// Quotients are real divisions, and a zero divisor gives NULL, which readers read as 0.
#define DIV(a, b) "(" a ") * 1.0 / NULLIF(" b ", 0)"
#define IIFDIV(a, b) "CASE WHEN " b " > 0 THEN " a " * 1.0 / " b " ELSE 0 END"

constexpr ViewColumn kPassing[] = {
    {"QBAttempts"}, {"QBCompletions"}, {"QBYardsPassing"}, {"QBPassingTDs"}, {"QBPassingInts"}, {"QBLongestCompl"},
    {"QBSacked"}, {"QBSackedYL"}, {"QBBadPass"}, {"QBGreatPass"}, {"Year", kYear},
    {"CompP", DIV("T.QBCompletions", "T.QBAttempts") " * 100"},
    {"TDP", DIV("T.QBPassingTDs", "T.QBAttempts") " * 100"},
    {"INTP", DIV("T.QBPassingInts", "T.QBAttempts") " * 100"},
    {"YPA", DIV("T.QBYardsPassing", "T.QBAttempts")},
    {"RAT", "(" DIV("T.QBCompletions", "T.QBAttempts") " * 100 + 3.3 * " DIV("T.QBPassingTDs", "T.QBAttempts")
            " * 100 - 2 * " DIV("T.QBPassingInts", "T.QBAttempts") " * 100 + 8.4 * "
            DIV("T.QBYardsPassing", "T.QBAttempts") ")"},
};
constexpr CareerColumn kPassingCareer[] = {
    {"QBAttemptsS", "QBAttempts"}, {"QBCompletionsS", "QBCompletions"}, {"QBYardsPassingS", "QBYardsPassing"},
    {"QBPassingTDsS", "QBPassingTDs"}, {"QBPassingIntsS", "QBPassingInts"}, {"QBLongestComplM", "QBLongestCompl"},
    {"QBSackedS", "QBSacked"}, {"QBSackedYLS", "QBSackedYL"}, {"QBBadPassS", "QBBadPass"},
    {"QBGreatPassS", "QBGreatPass"},
    {"CompP", nullptr, DIV("QBCompletionsS", "QBAttemptsS") " * 100"},
    {"TDP", nullptr, DIV("QBPassingTDsS", "QBAttemptsS") " * 100"},
    {"INTP", nullptr, DIV("QBPassingIntsS", "QBAttemptsS") " * 100"},
    {"YPA", nullptr, DIV("QBYardsPassingS", "QBAttemptsS")},
    {"RAT", nullptr,
     "(" DIV("QBCompletionsS", "QBAttemptsS") " * 100 + 3.3 * " DIV("QBPassingTDsS", "QBAttemptsS")
     " * 100 - 2 * " DIV("QBPassingIntsS", "QBAttemptsS") " * 100 + 8.4 * " DIV("QBYardsPassingS", "QBAttemptsS") ")"},
};

constexpr ViewColumn kRushing[] = {
    {"RBRushes"}, {"RBRushingYards"}, {"RBLongestRun"}, {"RBRushingTDs"}, {"RBFumbles"}, {"RBFumblesLost"},
    {"RBMissedHoles"}, {"RBCreateRun"}, {"Year", kYear},
    {"YPG", DIV("T.RBRushingYards", "T.Games")}, {"YPC", DIV("T.RBRushingYards", "T.RBRushes")},
};
constexpr CareerColumn kRushingCareer[] = {
    {"RBRushesS", "RBRushes"}, {"RBRushingYardsS", "RBRushingYards"}, {"RBRushingTDsS", "RBRushingTDs"},
    {"RBLongestRunM", "RBLongestRun"}, {"RBFumblesS", "RBFumbles"}, {"RBFumblesLostS", "RBFumblesLost"},
    {"RBMissedHolesS", "RBMissedHoles"}, {"RBCreateRunS", "RBCreateRun"},
    {"YPG", nullptr, DIV("RBRushingYardsS", "GamesS")}, {"YPC", nullptr, DIV("RBRushingYardsS", "RBRushesS")},
};

constexpr ViewColumn kReceiving[] = {
    {"WRAttempts"}, {"WRCatches"}, {"WRYardsReceiving"}, {"WRReceivingTDs"}, {"RBFumbles"}, {"RBFumblesLost"},
    {"WRYAC"}, {"WRLongestRec"}, {"Year", kYear}, {"WRDroppedPasses"}, {"WRIncorrectRoutes"}, {"WRGreatCatches"},
    {"YPG", DIV("T.WRYardsReceiving", "T.Games")}, {"YPC", DIV("T.WRYardsReceiving", "T.WRCatches")},
    {"DPP", DIV("T.WRDroppedPasses", "T.WRAttempts")},
};
constexpr CareerColumn kReceivingCareer[] = {
    {"WRAttemptsS", "WRAttempts"}, {"WRCatchesS", "WRCatches"}, {"WRYardsReceivingS", "WRYardsReceiving"},
    {"WRReceivingTDsS", "WRReceivingTDs"}, {"WRLongestRecM", "WRLongestRec"}, {"RBFumblesS", "RBFumbles"},
    {"RBFumblesLostS", "RBFumblesLost"}, {"WRIncorrectRoutesS", "WRIncorrectRoutes"}, {"WRYACS", "WRYAC"},
    {"WRDroppedPassesS", "WRDroppedPasses"}, {"WRGreatCatchesS", "WRGreatCatches"},
    {"YPG", nullptr, DIV("WRYardsReceivingS", "GamesS")}, {"YPC", nullptr, DIV("WRYardsReceivingS", "WRCatchesS")},
    {"DPP", nullptr, DIV("WRDroppedPassesS", "WRAttemptsS")},
};

constexpr ViewColumn kOL[] = {
    {"OLRunBlocks"}, {"OLPancakes"}, {"OLMissedBlocks"}, {"OLHoldingCalls"}, {"OLFalseStarts"}, {"OLSacksAllowed"},
    {"Year", kYear},
};
constexpr CareerColumn kOLCareer[] = {
    {"OLRunBlocksS", "OLRunBlocks"}, {"OLPancakesS", "OLPancakes"}, {"OLMissedBlocksS", "OLMissedBlocks"},
    {"OLHoldingCallsS", "OLHoldingCalls"}, {"OLFalseStartsS", "OLFalseStarts"}, {"OLSacksAllowedS", "OLSacksAllowed"},
};

constexpr ViewColumn kKick[] = {
    {"KFGM29"}, {"KFGM39"}, {"KFGM49"}, {"KFGM50"}, {"KFGA29"}, {"KXPM"}, {"KFGA39"}, {"KFGA49"}, {"KFGA50"},
    {"KFGLong"}, {"Year", kYear}, {"KXPA"},
    {"FGM", "(T.KFGM29 + T.KFGM39 + T.KFGM49 + T.KFGM50)"}, {"FGA", "(T.KFGA29 + T.KFGA39 + T.KFGA49 + T.KFGA50)"},
};
constexpr CareerColumn kKickCareer[] = {
    {"KFGM29S", "KFGM29"}, {"KFGM39S", "KFGM39"}, {"KFGM49S", "KFGM49"}, {"KFGM50S", "KFGM50"},
    {"KFGA29S", "KFGA29"}, {"KFGA39S", "KFGA39"}, {"KFGA49S", "KFGA49"}, {"KFGA50S", "KFGA50"},
    {"KFGLongM", "KFGLong"}, {"KXPMS", "KXPM"}, {"KXPAS", "KXPA"},
    {"FGM", nullptr, "(KFGM29S + KFGM39S + KFGM49S + KFGM50S)"},
    {"FGA", nullptr, "(KFGA29S + KFGA39S + KFGA49S + KFGA50S)"},
};

constexpr ViewColumn kPunt[] = {
    {"PUPunts"}, {"PUYards"}, {"PUNetYards"}, {"PUIn20"}, {"PUTB"}, {"PULG"}, {"PUBlocked"}, {"PUPReturns"},
    {"PUPRetYards"}, {"Kickoffs"}, {"Year", kYear}, {"KOYards"}, {"KTB"},
    {"AVG", IIFDIV("T.PUYards", "T.PUPunts")}, {"NET", IIFDIV("T.PUNetYards", "T.PUPunts")},
};
constexpr CareerColumn kPuntCareer[] = {
    {"PUPuntsS", "PUPunts"}, {"PUYardsS", "PUYards"}, {"PUNetYardsS", "PUNetYards"}, {"PUIn20S", "PUIn20"},
    {"PUTBS", "PUTB"}, {"PUBlockedS", "PUBlocked"}, {"PUPReturnsS", "PUPReturns"},
    {"PUPRetYardsS", "PUPRetYards"}, {"PULGM", "PULG"}, {"KickoffsS", "Kickoffs"}, {"KOYardsS", "KOYards"},
    {"KTBS", "KTB"},
    {"AVG", nullptr, IIFDIV("PUYardsS", "PUPuntsS")}, {"NET", nullptr, IIFDIV("PUNetYardsS", "PUPuntsS")},
};

constexpr ViewColumn kReturn[] = {
    {"STPuntReturns"}, {"STPuntRetYards"}, {"STPuntRetTDs"}, {"STLongPuntRet"}, {"STPuntFC"},
    {"STKickoffReturns"}, {"STKickoffRetYards"}, {"STKORetTDs"}, {"Year", kYear}, {"STLongKickRet"},
    {"PRAVG", IIFDIV("T.STPuntRetYards", "T.STPuntReturns")},
    {"KRAVG", IIFDIV("T.STKickoffRetYards", "T.STKickoffReturns")},
};
constexpr CareerColumn kReturnCareer[] = {
    {"STPuntReturnsS", "STPuntReturns"}, {"STPuntRetYardsS", "STPuntRetYards"}, {"STPuntRetTDsS", "STPuntRetTDs"},
    {"STLongPuntRetM", "STLongPuntRet"}, {"STPuntFCS", "STPuntFC"}, {"STKickoffReturnsS", "STKickoffReturns"},
    {"STKickoffRetYardsS", "STKickoffRetYards"}, {"STKORetTDsS", "STKORetTDs"},
    {"STLongKickRetM", "STLongKickRet"},
    {"PRAVG", nullptr, IIFDIV("STPuntRetYardsS", "STPuntReturnsS")},
    {"KRAVG", nullptr, IIFDIV("STKickoffRetYardsS", "STKickoffReturnsS")},
};

constexpr ViewColumn kDefense[] = {
    {"DefStuffs"}, {"DefStuffsYL"}, {"DefQBHurrys"}, {"DefDeflectedPasses"}, {"DefSoloTackles"}, {"DefSacks"},
    {"DefSacksYL"}, {"DefAstTackles"}, {"DefMissedTackles"}, {"DefPassDefenses"}, {"Year", kYear},
    {"DefOutofPosition"}, {"DefForcedFumbles"}, {"DefBigPlaysAllowed"},
    {"Tackles", "(T.DefSoloTackles + T.DefAstTackles)"},
};
constexpr CareerColumn kDefenseCareer[] = {
    {"DefStuffsS", "DefStuffs"}, {"DefStuffsYLS", "DefStuffsYL"}, {"DefQBHurrysS", "DefQBHurrys"},
    {"DefDeflectedPassesS", "DefDeflectedPasses"}, {"DefSoloTacklesS", "DefSoloTackles"},
    {"DefSacksS", "DefSacks"}, {"DefSacksYLS", "DefSacksYL"}, {"DefAstTacklesS", "DefAstTackles"},
    {"DefMissedTacklesS", "DefMissedTackles"}, {"DefPassDefensesS", "DefPassDefenses"},
    {"DefOutofPositionS", "DefOutofPosition"}, {"DefForcedFumblesS", "DefForcedFumbles"},
    {"DefBigPlaysAllowedS", "DefBigPlaysAllowed"},
    {"Tackles", nullptr, "(DefSoloTacklesS + DefAstTacklesS)"},
};

constexpr ViewColumn kTurnover[] = {
    {"DefRecFumbles"}, {"DefRecFumbleYards"}, {"DefInts"}, {"DefIntYards"}, {"DefTDs"}, {"Year", kYear},
    {"FAVG", IIFDIV("T.DefRecFumbleYards", "T.DefRecFumbles")}, {"IAVG", IIFDIV("T.DefIntYards", "T.DefInts")},
};
constexpr CareerColumn kTurnoverCareer[] = {
    {"DefRecFumblesS", "DefRecFumbles"}, {"DefRecFumbleYardsS", "DefRecFumbleYards"}, {"DefIntsS", "DefInts"},
    {"DefIntYardsS", "DefIntYards"}, {"DefTDsS", "DefTDs"},
    {"FAVG", nullptr, IIFDIV("DefRecFumbleYardsS", "DefRecFumblesS")},
    {"IAVG", nullptr, IIFDIV("DefIntYardsS", "DefIntsS")},
};

#undef DIV
#undef IIFDIV

// In the order the rebuild makes them.
const std::array<Category, 9> kCategories = {{
    {"Passing", kPassing, kPassingCareer, "T.QBAttempts > 0"},
    {"Rushing", kRushing, kRushingCareer, "T.RBRushes > 0"},
    {"Receiving", kReceiving, kReceivingCareer, "T.WRCatches > 0"},
    {"OL", kOL, kOLCareer, "(T.OLRunBlocks + T.OLPancakes) > 0"},
    // A kicking season counts only with an extra-point attempt.
    {"Kick", kKick, kKickCareer, "T.KXPA > 0"},
    {"Punt", kPunt, kPuntCareer, "(T.PUPunts > 0 OR T.Kickoffs > 0)"},
    {"Return", kReturn, kReturnCareer, "(T.STPuntReturns + T.STKickoffReturns) > 0"},
    {"Defense", kDefense, kDefenseCareer,
     "(T.DefSoloTackles + T.DefAstTackles + T.DefStuffs + T.DefSacks + T.DefPassDefenses) > 0"},
    {"Turnover", kTurnover, kTurnoverCareer, "(T.DefInts + T.DefRecFumbles) > 0"},
}};

constexpr const char* kLeading[] = {"PlayerId", "FName", "LName", "ABBR", "pos", "TeamId", "Games", "GameStarted"};

// One season's rows of a category.
std::string SeasonSelect(const Category& cat, int iYear) {
    const std::string sYear = std::to_string(iYear);
    std::string s = "SELECT T.PlayerId AS PlayerId, FirstNames.FName AS FName, LastNames.LName AS LName, "
                    "Teams.ABBR AS ABBR, T.pos AS pos, T.TeamId AS TeamId, T.Games AS Games, "
                    "T.GameStarted AS GameStarted";
    for (const ViewColumn& c : cat.season) {
        s += ", ";
        if (c.sExpr == kYear)
            s += "'" + sYear + "'";
        else if (c.sExpr)
            s += c.sExpr;
        else
            s += std::string("T.") + c.sName;
        s += std::string(" AS ") + c.sName;
    }
    return s + " FROM PlayerStats" + sYear +
           " AS T JOIN FirstNames ON FirstNames.Id = T.FirstName JOIN LastNames ON LastNames.Id = T.LastName "
           "JOIN Teams ON Teams.Id = T.TeamId WHERE " + cat.sFilter;
}

// The same columns without rows, for a league without a season table yet.
std::string EmptySelect(const Category& cat) {
    std::string s = "SELECT ";
    bool bFirst = true;
    for (const char* sName : kLeading) {
        s += std::string(bFirst ? "" : ", ") + "NULL AS " + sName;
        bFirst = false;
    }
    for (const ViewColumn& c : cat.season)
        s += std::string(", NULL AS ") + c.sName;
    return s + " LIMIT 0";
}

std::string SeasonView(platform::Database& db, const Category& cat, int iFirst, int iLast) {
    std::string s;
    // Only seasons with a table: one missing table would fail every read.
    for (int y = iFirst; y <= iLast; ++y) {
        if (!db.TableExists("PlayerStats" + std::to_string(y)))
            continue;
        s += (s.empty() ? "" : "\r\nUNION ALL ") + SeasonSelect(cat, y);
    }
    return s.empty() ? EmptySelect(cat) : s;
}

// One row per player: sums and maxima of his season rows, the averages from
// those, and team, abbreviation and position of his latest season row. The
// season rows are read once: the totals are taken over each player's rows as
// they pass, and his latest row carries them out.
std::string CareerView(const Category& cat) {
    const std::string sSeason = std::string("Season") + cat.sWord + "Stats";
    std::string sInner = "SELECT PlayerId, FName, LName, TeamId, ABBR, pos, SUM(Games) OVER w AS GamesS, "
                         "SUM(GameStarted) OVER w AS GameStartedS";
    std::string sOuter = "SELECT PlayerId AS PlayerId, FName AS FName, LName AS LName, TeamId AS TeamIdS, "
                         "ABBR AS ABBRS, pos AS PosS, GamesS AS GamesS, GameStartedS AS GameStartedS";
    for (const CareerColumn& c : cat.career) {
        if (c.sSource) {
            const bool bMax = std::string_view(c.sName).back() == 'M' &&
                              std::string_view(c.sName) == std::string(c.sSource) + "M";
            sInner += std::string(", ") + (bMax ? "MAX(" : "SUM(") + c.sSource + ") OVER w AS " + c.sName;
            sOuter += std::string(", ") + c.sName + " AS " + c.sName;
        } else {
            sOuter += std::string(", ") + c.sExpr + " AS " + c.sName;
        }
    }
    sInner += ", ROW_NUMBER() OVER (w ORDER BY Year DESC) AS SeasonsBack FROM " + sSeason +
              " WINDOW w AS (PARTITION BY PlayerId, FName, LName)";
    return sOuter + " FROM (" + sInner + ") WHERE SeasonsBack = 1";
}

const char* const kBowlArchive =
    "SELECT BowlGames.Name AS Name, BowlHistory.Year AS Year, Teams.SchoolName AS Away, "
    "Teams_1.SchoolName AS Home, BowlHistory.Team1Score AS AwayScore, BowlHistory.Team2Score AS HomeScore, "
    "Teams_2.SchoolName AS Winner, BowlHistory.POG AS POG, BowlHistory.Playoffs AS Playoffs "
    "FROM BowlHistory JOIN BowlGames ON BowlHistory.BowlId = BowlGames.Id "
    "JOIN Teams ON BowlHistory.Team1 = Teams.Id JOIN Teams AS Teams_1 ON BowlHistory.Team2 = Teams_1.Id "
    "JOIN Teams AS Teams_2 ON BowlHistory.Winner = Teams_2.Id";

const char* const kTeamArchive =
    "SELECT TeamHistory.Season AS Season, Teams.SchoolName AS SchoolName, Teams.Nickname AS Nickname, "
    "Teams.Abbr AS Abbr, FirstNames.FName AS FName, LastNames.LName AS LName, "
    "TeamHistory.SeasonWins AS SeasonWins, TeamHistory.SeasonLosses AS SeasonLosses, "
    "TeamHistory.ConfWins AS ConfWins, TeamHistory.ConfLosses AS ConfLosses, "
    "TeamHistory.PostseasonWins AS PostseasonWins, TeamHistory.PostseasonLosses AS PostseasonLosses, "
    "TeamHistory.ConfChamp AS ConfChamp, TeamHistory.LeagueChamp AS LeagueChamp, "
    "TeamHistory.CoachPoll AS CoachPoll, TeamHistory.MediaPoll AS MediaPoll, TeamHistory.CPURank AS CPURank, "
    "TeamHistory.DMCSRank AS DMCSRank, TeamHistory.Result AS Result, TeamHistory.OffenseYards AS OffenseYards, "
    "TeamHistory.OffenseRank AS OffenseRank, TeamHistory.DefenseYards AS DefenseYards, "
    "TeamHistory.DefenseRank AS DefenseRank, TeamHistory.PassingValue AS PassingValue, "
    "TeamHistory.PassingLeader AS PassingLeader, TeamHistory.RushingLeader AS RushingLeader, "
    "TeamHistory.RushingValue AS RushingValue, TeamHistory.ReceivingLeader AS ReceivingLeader, "
    "TeamHistory.ReceivingValue AS ReceivingValue, TeamHistory.TeamMVP AS TeamMVP, "
    "TeamHistory.OverallGrade AS OverallGrade, TeamHistory.CoachId AS CoachId, TeamHistory.TeamId AS TeamId "
    "FROM TeamHistory JOIN Teams ON TeamHistory.TeamId = Teams.Id "
    "JOIN FirstNames ON TeamHistory.FirstName = FirstNames.Id JOIN LastNames ON TeamHistory.LastName = LastNames.Id";

const char* const kHSPoints =
    "SELECT HighSchool.ID AS ID, HighSchool.HighSchool AS HighSchool, HighSchool.Hometown AS Hometown, "
    "HighSchool.State AS State, RecruitRegion.Recruiting_Region AS Region, HighSchool.Prestige AS Prestige, "
    "HighSchool.FiveStar AS FiveStar, HighSchool.FourStar AS FourStar, HighSchool.ThreeStar AS ThreeStar, "
    "HighSchool.TwoStar AS TwoStar, HighSchool.OneStar AS OneStar, "
    "HighSchool.FiveStar * 250 + HighSchool.FourStar * 100 + HighSchool.ThreeStar * 25 + HighSchool.TwoStar * 10 "
    "+ HighSchool.OneStar * 5 AS Points "
    "FROM HighSchool JOIN RecruitRegion ON HighSchool.Region = RecruitRegion.Id";

std::string ViewStatement(const std::string& sName, const std::string& sSelect) {
    return "CREATE VIEW " + sName + " AS " + sSelect;
}

std::string SeasonViewName(const Category& cat) { return std::string("Season") + cat.sWord + "Stats"; }
std::string CareerViewName(const Category& cat) { return std::string("Career") + cat.sWord + "Stats"; }

// bCheck has the engine work out the view's columns (below); a view that reads
// only a checked one of the game's views needs no check of its own.
void ReplaceView(platform::Database& db, const std::string& sName, const std::string& sSelect, bool bCheck = true) {
    // A view the file already holds as the same text stays: a load would
    // otherwise replace every one unchanged, and a season view names every
    // season's table, so each replacement costs more the older the league.
    const std::string sCreate = ViewStatement(sName, sSelect);
    const auto stored = db.QueryRow("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = ?", {sName});
    if (!stored || (*stored)[0].AsText() != sCreate) {
        db.Execute("DROP VIEW IF EXISTS " + sName);
        db.Execute(sCreate);
    }
    // The engine checks a view's tables only when it is read: have it work out
    // the view's columns once, so a view that cannot open fails the rebuild
    // instead of its screen. That finds every missing table, column or
    // function a read would, without planning the read: a season view joins
    // every season's table, and planning it cost three times its making.
    if (bCheck)
        db.Query("PRAGMA table_info(" + sName + ")");
}

// Each database's views are replaced together or not at all, so a failure
// keeps the views of the last rebuild for the screens.
bool RebuildStatsViews(std::int16_t iCareerStart, std::int16_t iYear) {
    try {
        platform::Database::Savepoint sp(modDatabase::g_dbStats, "RebuildStatViews");
        BuildBowlArchiveQuery();
        BuildTeamArchiveQuery();
        for (std::size_t i = 0; i < kCategories.size(); ++i)
            BuildCategoryViews(i, iCareerStart, iYear);
        sp.Release();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool RebuildSetupViews() {
    try {
        platform::Database::Savepoint sp(modDatabase::g_dbSetup, "RebuildSetupViews");
        BuildHSPointsQuery();
        sp.Release();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Drops every view of db that the rebuild makes.
void DropBuiltViews(platform::Database& db) {
    std::vector<std::string> asViews;
    for (const auto& row : db.Query("SELECT name FROM sqlite_master WHERE type = 'view'"))
        if (IsBuiltView(row[0].AsText()))
            asViews.push_back(row[0].AsText());
    for (const std::string& sView : asViews)
        db.Execute("DROP VIEW \"" + sView + "\"");
}

} // namespace

void BuildBowlArchiveQuery() { ReplaceView(modDatabase::g_dbStats, "BowlArchive", kBowlArchive); }
void BuildTeamArchiveQuery() { ReplaceView(modDatabase::g_dbStats, "TeamArchive", kTeamArchive); }
void BuildHSPointsQuery() { ReplaceView(modDatabase::g_dbSetup, "HSPoints", kHSPoints); }

void BuildCategoryViews(std::size_t iCategory, std::int16_t iCareerStart, std::int16_t iYear) {
    auto& db = modDatabase::g_dbStats;
    const Category& cat = kCategories.at(iCategory);
    // The season view is checked, every season's arm of it. The career view
    // reads nothing but the season view, by the columns the game's own text
    // gives both, so it opens wherever the season view does: a check through
    // it worked out the season view's arms twice over (once for the season
    // view's own columns, once for the copy read in its place).
    ReplaceView(db, SeasonViewName(cat), SeasonView(db, cat, iCareerStart, iYear));
    ReplaceView(db, CareerViewName(cat), CareerView(cat), false);
}

std::map<std::string, std::string> StatsViewStatements(platform::Database& db, std::int16_t iCareerStart,
                                                       std::int16_t iYear) {
    std::map<std::string, std::string> views{
        {"BowlArchive", ViewStatement("BowlArchive", kBowlArchive)},
        {"TeamArchive", ViewStatement("TeamArchive", kTeamArchive)},
    };
    for (const Category& cat : kCategories) {
        views[SeasonViewName(cat)] = ViewStatement(SeasonViewName(cat), SeasonView(db, cat, iCareerStart, iYear));
        views[CareerViewName(cat)] = ViewStatement(CareerViewName(cat), CareerView(cat));
    }
    return views;
}

std::optional<std::string> SeasonViewSelect(const std::string& sView, std::int16_t iYear) {
    const auto it = std::find_if(kCategories.begin(), kCategories.end(),
                                 [&](const Category& cat) { return SeasonViewName(cat) == sView; });
    auto& db = modDatabase::g_dbStats;
    if (it == kCategories.end() || !db.IsOpen())
        return std::nullopt;
    const auto stored = db.QueryRow("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = ?", {sView});
    if (!stored)
        return std::nullopt;
    // One whole arm of the stored union: right after the view's head or a
    // "UNION ALL", and ending the text or followed by the next arm.
    const std::string sStored = (*stored)[0].AsText();
    const std::string sSelect = SeasonSelect(*it, iYear);
    const std::string sHead = ViewStatement(sView, "");
    const std::string sNext = "\r\nUNION ALL ";
    for (std::size_t i = sStored.find(sSelect); i != std::string::npos; i = sStored.find(sSelect, i + 1)) {
        const bool bStarts = i == sHead.size() ? sStored.compare(0, i, sHead) == 0
                                               : i >= sNext.size() && sStored.compare(i - sNext.size(), sNext.size(), sNext) == 0;
        const std::size_t iEnd = i + sSelect.size();
        const bool bEnds = iEnd == sStored.size() || sStored.compare(iEnd, sNext.size(), sNext) == 0;
        if (bStarts && bEnds)
            return sSelect;
    }
    return std::nullopt;
}

std::map<std::string, std::string> SetupViewStatements() {
    return {{"HSPoints", ViewStatement("HSPoints", kHSPoints)}};
}

std::size_t StatCategoryCount() { return kCategories.size(); }

bool IsBuiltView(const std::string& sName) {
    auto same = [](const std::string& a, const std::string& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const char* s : {"BowlArchive", "TeamArchive", "HSPoints"})
        if (same(sName, s))
            return true;
    for (const Category& cat : kCategories)
        for (const char* sKind : {"Season", "Career"})
            if (same(sName, std::string(sKind) + cat.sWord + "Stats"))
                return true;
    return false;
}

bool RebuildStatQueries() {
    const auto& cfg = *modGlobals::g_oConfig;
    return RebuildStatsViews(cfg.iCareerStart, cfg.iYear) && RebuildSetupViews();
}

void RebuildLoadedStatQueries(std::int16_t iCareerStart, std::int16_t iYear) {
    // The views a loaded file brought stay only where the rebuild confirms
    // them; a database whose rebuild fails (or, after the statistics, is not
    // reached) keeps none of them.
    const bool bStats = RebuildStatsViews(iCareerStart, iYear);
    if (!bStats)
        DropBuiltViews(modDatabase::g_dbStats);
    if (!bStats || !RebuildSetupViews())
        DropBuiltViews(modDatabase::g_dbSetup);
}

} // namespace modDBStats
