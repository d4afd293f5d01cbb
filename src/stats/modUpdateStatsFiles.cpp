// The league's two text files of a season, written after the last regular
// week: the per-game team averages of the whole league and the ten leaders of
// nine categories. Nothing in the game reads them; they are for the coach.
#include "stats/modUpdateStats.h"

#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "season/modRanking.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/ErrorWords.h"
#include "platform/OwnFiles.h"
#include "stats/modDBStats.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "stats/StatRatio.h"

#include <fstream>

namespace modUpdateStats {

namespace {

namespace fs = std::filesystem;

// No number of decimals is passed here, unlike the box score's averages, so a figure that needs
// fixed precision has to be rounded before it comes in, as Rounded does.
std::string FileNum(double d) { return platform::FormatNumber(d); }

// Joins the lines into one text and hands it over in a single call. The callers build their lines
// as an argument of this call, so when a query or a sum throws, nothing has been written yet and
// last time's file stays as it was.
void WriteTextFile(const fs::path& path, const std::vector<std::string>& asLines) {
    std::string sText;
    // The last line gets its line end too, so the file closes with one; an empty list would give
    // an empty file.
    for (const std::string& s : asLines)
        sText += s + "\r\n";
    platform::WriteFileReplacing(path, sText);
}

// Runs the writing of one file: a failure is shown and goes no further.
void WriteLeagueFile(const std::string& sFile, const std::function<void()>& fnWrite) {
    // The whole job runs inside fnWrite, from finding the folder to building the lines and
    // writing, so a failure at any of these points ends in the same message.
    try {
        fnWrite();
    } catch (const modSimEngine::GameAbandoned&) {
        // An abandoned game is not a failed file: it has to travel on to whoever ends the game.
        // This handler must stay ahead of the general one, which would swallow it if the type
        // derives from std::exception.
        throw;
    } catch (const std::exception& e) {
        // sFile is set into the middle of a sentence, so callers pass words such as "statistics
        // file of 2031", giving "could not write the league's statistics file of 2031: ...".
        modGlobalFunctions::ShowMessage("Sideline could not write the league's " + sFile + ": " +
                                        platform::ErrorWords(e) + ".");
    }
}

// Works in three steps whose order matters: sum every team's season, shift the sums, then divide
// while the lines are laid out. The lines come back in the order they stand in the file.
std::vector<std::string> LeagueStatsLines() {
    // The league's totals over every team's season; G counts team-games.
    struct Totals {
        // All of these are doubles, counts included, because the shifts further down are fractions
        // of a game count; 1.4 plays times 3 team-games is 4.2, which an integer would cut to 4.
        double P = 0, G = 0, Yards = 0, Plays = 0, PassAtt = 0, PassComp = 0, PassYards = 0, PassTD = 0, Ints = 0,
               Sacked = 0, Rushes = 0, RushYards = 0, RushTD = 0, Fumbles = 0, FumblesLost = 0, KR = 0, KRYards = 0,
               KRTD = 0, PR = 0, PRYards = 0, PRTD = 0, FGConv = 0, FGAtt = 0, XPConv = 0, XPAtt = 0, Punts = 0,
               PuntYards = 0, PuntNet = 0, FDPass = 0, FDPen = 0, FDRun = 0, ThirdConv = 0, ThirdAtt = 0,
               FourthConv = 0, FourthAtt = 0, Penalties = 0, PenaltyYards = 0, DefTD = 0;
    } t;
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        const clsTeamStats& s = *pTeam->TeamStats();
        // Both teams of a game add it to their own count, so one game raises G by 2. If they
        // gained 400 and 300 yards, the average is 700 / 2 = 350, a figure per team and game.
        t.G += s.Games;
        // Points are the one sum taken from the standings; the others come from the team's season
        // statistics.
        t.P += pTeam->TeamStanding()->PtsFor;
        t.Yards += s.GetTotalYards();
        t.Plays += s.GetTotalPlays();
        t.PassAtt += s.TotalPassAttempts;
        t.PassComp += s.TotalPassCompletions;
        t.PassYards += s.NetYardsPassing;
        t.PassTD += s.PassingTds;
        t.Ints += s.TotalHadIntercepted;
        t.Sacked += s.TotalSacked;
        t.Rushes += s.TotalRushes;
        t.RushYards += s.NetYardsRushing;
        t.RushTD += s.RushingTds;
        t.Fumbles += s.TotalFumbles;
        t.FumblesLost += s.TotalFumblesLost;
        t.KR += s.TotalKickReturns;
        t.KRYards += s.TotalKickRetYardage;
        t.KRTD += s.KRTDs;
        t.PR += s.TotalPuntReturns;
        t.PRYards += s.TotalPuntRetYardage;
        t.PRTD += s.PRTDs;
        t.FGConv += s.FGConv;
        t.FGAtt += s.FGAtt;
        t.XPConv += s.ExtraPointsConv;
        t.XPAtt += s.ExtraPointsAtt;
        t.Punts += s.TotalPunts;
        t.PuntYards += s.TotalPuntYardage;
        t.PuntNet += s.TotalPuntNet;
        t.FDPass += s.FDPass;
        t.FDPen += s.FDPen;
        t.FDRun += s.FDRun;
        t.ThirdConv += s.ThirdDownConv;
        t.ThirdAtt += s.ThirdDownAtt;
        t.FourthConv += s.FourthDownConv;
        t.FourthAtt += s.FourthDownAtt;
        t.Penalties += s.TotalPenalties;
        t.PenaltyYards += s.TotalPenaltyYards;
        t.DefTD += s.DefTDs;
    }
    // The file is set against the college game at large: each of these totals
    // moves by a fixed amount for every team-game before anything is written.
    const double G = t.G;
    // Multiplying by G makes the shift come out whole in the average: at 1200 team-games the sum
    // loses 12000 yards, and yards per game drop by exactly 10. This must wait until the loop is
    // done, since G is complete only then, and may run only once on the same sums. Sums not named
    // in this block, such as completions, sacks and extra point attempts, stay as counted. Without
    // any games each shift is 0.
    t.Yards -= 10 * G;
    t.Plays -= 1.4 * G;
    t.Penalties += 0.4 * G;
    t.PenaltyYards += 4 * G;
    t.PassAtt -= 1.2 * G;
    t.PassYards -= 18 * G;
    t.PassTD += 0.1 * G;
    t.Ints -= 0.15 * G;
    t.Rushes += 1 * G;
    t.RushYards += 6.9 * G;
    t.RushTD += 0.1 * G;
    t.KR -= 0.7 * G;
    t.KRYards -= 23 * G;
    t.PR += 0.4 * G;
    t.PRYards += 0.8 * G;
    t.FGConv -= 0.08 * G;
    t.FGAtt += 0.04 * G;
    t.XPConv -= 0.05 * G;
    t.Punts -= 0.23 * G;
    t.PuntYards -= 6 * G;
    t.PuntNet -= 4.5 * G;
    // A figure with nothing to divide by is written as 0.
    const auto perGame = [&t](const char* sLabel, double d) { return sLabel + FileNum(StatRatio(d, t.G)); };
    // Ratios divide the shifted sums, so they move as well: 400 yards on 70 plays a game become
    // 390 on 68.6, about 5.69 a play instead of 5.71. Where only one side is shifted, as with
    // completions over attempts, the ratio moves by that side alone.
    const auto ratio = [](const char* sLabel, double a, double b) { return sLabel + FileNum(StatRatio(a, b)); };
    return {
        "All Stats are per game",
        "",
        "Total League Stats",
        // The points line shows a draw near the college game's scoring, not the league's own.
        [&t] {
            // P cancels out in the next line: an average of 24 with a draw of 26.8 gives 24 - (24
            // - 26.8) = 26.8. Writing the file again can therefore show another figure, and one
            // appears even when no game has been counted.
            const double P = StatRatio(t.P, t.G);
            return "Total Points, " + FileNum(P - (P - modRandom::RandomReal(26.6, 27.1)));
        }(),
        perGame("Total Yards, ", t.Yards),
        perGame("Total Plays, ", t.Plays),
        ratio("Total Yards Per Play, ", t.Yards, t.Plays),
        perGame("First Downs (Pass), ", t.FDPass),
        perGame("First Downs (Run), ", t.FDRun),
        perGame("First Downs (Pen), ", t.FDPen),
        perGame("Third Down Conv, ", t.ThirdConv),
        perGame("Third Down Att, ", t.ThirdAtt),
        ratio("Third Down %, ", t.ThirdConv, t.ThirdAtt),
        perGame("Fourth Down Conv, ", t.FourthConv),
        perGame("Fourth Down Att, ", t.FourthAtt),
        ratio("Fourth Down %, ", t.FourthConv, t.FourthAtt),
        perGame("Penalties, ", t.Penalties),
        perGame("Penalty Yards, ", t.PenaltyYards),
        "",
        "League Passing Stats",
        perGame("Attempts, ", t.PassAtt),
        perGame("Completions, ", t.PassComp),
        perGame("Yards, ", t.PassYards),
        ratio("%, ", t.PassComp, t.PassAtt),
        ratio("YPA, ", t.PassYards, t.PassAtt),
        perGame("TDs, ", t.PassTD),
        perGame("INTs, ", t.Ints),
        perGame("Sacks, ", t.Sacked),
        "",
        "League Rushing Stats",
        perGame("Rushes, ", t.Rushes),
        perGame("Yards, ", t.RushYards),
        ratio("YPA, ", t.RushYards, t.Rushes),
        perGame("TDs, ", t.RushTD),
        perGame("Fumbles, ", t.Fumbles),
        perGame("Fumbles Lost, ", t.FumblesLost),
        "",
        "League Return Stats",
        perGame("Kick Returns, ", t.KR),
        perGame("Kick Return Yardage, ", t.KRYards),
        ratio("Kick Return Ave, ", t.KRYards, t.KR),
        perGame("Kick Return TDs, ", t.KRTD),
        perGame("Punt Returns, ", t.PR),
        perGame("Punt Return Yardage, ", t.PRYards),
        ratio("Punt Return Ave, ", t.PRYards, t.PR),
        perGame("Punt Return TDs, ", t.PRTD),
        "",
        "FG Stats",
        perGame("FG Converted, ", t.FGConv),
        perGame("FG Attempts, ", t.FGAtt),
        ratio("FG %, ", t.FGConv, t.FGAtt),
        perGame("XP converted, ", t.XPConv),
        perGame("XP attempted, ", t.XPAtt),
        ratio("XP %, ", t.XPConv, t.XPAtt),
        "",
        "Punting Stats",
        perGame("Punts, ", t.Punts),
        perGame("Punt Yards, ", t.PuntYards),
        ratio("Punt Ave, ", t.PuntYards, t.Punts),
        perGame("Net Punting Yards, ", t.PuntNet),
        ratio("Net Ave, ", t.PuntNet, t.Punts),
        "",
        "Defense Stats",
        perGame("Defense TDs, ", t.DefTD),
    };
}

// One category of the leaders file: the season view, its ranking column and
// how the rest of a leader's line is made from his row.
struct LeaderCategory {
    // The heading is written as it stands, on a line of its own above the leaders.
    const char* sHeading;
    const char* sView;
    // Must name a column of sView, since it goes straight into the ORDER BY.
    const char* sOrder;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they need
    // has to be in the row.
    std::string (*fnRest)(const platform::DbRow&);
};

std::string Col(const platform::DbRow& r, const char* s) { return FileNum(r[s].AsDouble()); }
// Rounds before formatting, so 4.8372 with two places is written as 4.84, while a value that
// rounds to a whole number shows no decimals.
std::string Rounded(const platform::DbRow& r, const char* s, int n) { return FileNum(platform::RoundTo(r[s].AsDouble(), n)); }

// The order here is the order of the file. Several categories may share one view and differ only
// in the ranking column, as the three from SeasonDefenseStats do.
const LeaderCategory kCategories[] = {
    {"Passing leaders", "SeasonPassingStats", "QBYardsPassing",
     [](const platform::DbRow& r) {
         return Col(r, "QBCompletions") + "-" + Col(r, "QBAttempts") + " (" + Rounded(r, "CompP", 1) + "), " +
                Col(r, "QBYardsPassing") + ", " + Col(r, "QBPassingTds") + "-" + Col(r, "QBPassingInts");
     }},
    {"Rushing leaders", "SeasonRushingStats", "RBRushingYards",
     [](const platform::DbRow& r) {
         // A row with 250 rushes, 1200 yards, an average of 4.8 and 11 touchdowns reads "250, 1200
         // (4.8), 11".
         return Col(r, "RBRushes") + ", " + Col(r, "RBRushingYards") + " (" + Rounded(r, "YPC", 2) + "), " +
                Col(r, "RBRushingTDs");
     }},
    {"Receiving leaders", "SeasonReceivingStats", "WRYardsReceiving",
     [](const platform::DbRow& r) {
         return Col(r, "WRCatches") + ", " + Col(r, "WRYardsReceiving") + " (" + Rounded(r, "YPC", 2) + "), " +
                Col(r, "WRReceivingTDs");
     }},
    {"Tackles leaders", "SeasonDefenseStats", "Tackles",
     [](const platform::DbRow& r) {
         return Col(r, "Tackles") + ", " + Col(r, "DefSoloTackles") + ", " + Col(r, "DefAstTackles");
     }},
    {"Sack leaders", "SeasonDefenseStats", "DefSacks", [](const platform::DbRow& r) { return Col(r, "DefSacks"); }},
    {"Stuffs leaders", "SeasonDefenseStats", "DefStuffs", [](const platform::DbRow& r) { return Col(r, "DefStuffs"); }},
    {"Int leaders", "SeasonTurnoverStats", "DefInts",
     [](const platform::DbRow& r) { return Col(r, "DefInts") + ", " + Col(r, "DefIntYards") + ", " + Col(r, "DefTDs"); }},
    // The return leaders are ranked by their touchdowns.
    {"KR leaders", "SeasonReturnStats", "STKORetTDs",
     [](const platform::DbRow& r) {
         // The ranking figure stands last here, so a man with 300 yards and 2 touchdowns is listed
         // above one with 900 yards and 1.
         return Col(r, "STKickoffReturns") + ", " + Col(r, "STKickoffRetYards") + " (" + Rounded(r, "KRAVG", 2) + "), " +
                Col(r, "STKORetTDs");
     }},
    {"PR leaders", "SeasonReturnStats", "STPuntRetTDs",
     [](const platform::DbRow& r) {
         return Col(r, "STPuntReturns") + ", " + Col(r, "STPuntRetYards") + " (" + Rounded(r, "PRAVG", 2) + "), " +
                Col(r, "STPuntRetTDs");
     }},
};

std::vector<std::string> LeagueLeadersLines() {
    auto& db = modDatabase::g_dbStats;
    const std::int16_t iYear = modGlobals::g_oConfig->iYear;
    std::vector<std::string> asLines;
    bool bFirst = true;
    for (const LeaderCategory& c : kCategories) {
        if (!bFirst)
            asLines.emplace_back();
        // Cleared before the check that may skip a category, so a category without leaders still
        // gets its heading and the next one still gets its blank line.
        bFirst = false;
        asLines.emplace_back(c.sHeading);
        asLines.emplace_back();
        // The season views come with the statistics database; a league without
        // them yet lists no leaders.
        if (!db.IsOpen() || !(db.ViewExists(c.sView) || db.TableExists(c.sView)))
            continue;
        // The year is compared as text, as the view writes it; equal leaders
        // come in the order the database returns them.
        // Only the view's own select of this season is read where it has one:
        // the whole view names every season's table, and preparing it cost more
        // the older the league, for the same rows.
        const auto season = modDBStats::SeasonViewSelect(c.sView, iYear);
        // The season's own select has to stand in parentheses to serve as a table in the FROM;
        // without one, the view's name is used and the year condition does the narrowing.
        const std::string sFrom = season ? "(" + *season + ")" : std::string(c.sView);
        // Names of views and columns cannot be bound as parameters, so they are joined into the
        // text from the fixed table above, while the year is bound. No minimum is asked for: a
        // season with few sacks can list men with 0, and one with fewer than ten rows gives a
        // shorter list.
        const auto rows = db.Query("SELECT * FROM " + sFrom + " WHERE year = ? ORDER BY " + c.sOrder + " DESC LIMIT 10",
                                   {std::to_string(iYear)});
        // Places simply count up within a category, so two men with equal figures still get
        // different numbers.
        int k = 0;
        for (const platform::DbRow& r : rows) {
            // Made a string so that the text is compared and not the two pointers. Passing lines
            // leave the position out; the others show it in brackets between the name and the
            // colon.
            const bool bPassing = std::string(c.sView) == "SeasonPassingStats";
            asLines.push_back(std::to_string(++k) + ". " + r["FName"].AsText() + " " + r["LName"].AsText() +
                              (bPassing ? std::string(": ")
                                        : " (" + modRanking::GetPosAbbr(static_cast<std::int16_t>(r["pos"].AsLong())) +
                                              "): ") +
                              c.fnRest(r));
        }
    }
    return asLines;
}

} // namespace

fs::path LeagueFilesFolder() {
    // With no save folder set, the files go to the program's own data folder.
    if (modGameFlows::g_sSaveFolder.empty())
        return platform::DataPath("stats");
    return modGameFlows::SaveFolderOf(modGameFlows::g_sSaveFolder) / "stats";
}

void WriteLeagueStatsFile() {
    const std::string sYear = std::to_string(modGlobals::g_oConfig->iYear);
    // Capturing the year by reference is fine because WriteLeagueFile runs the function before it
    // returns.
    WriteLeagueFile("statistics file of " + sYear, [&sYear] {
        WriteTextFile(LeagueFilesFolder() / ("LeagueStats" + sYear + ".txt"), LeagueStatsLines());
    });
    // Writes the leaders as well, so a caller of this function need not ask for them. They follow
    // even when the statistics file failed, since that failure ended in its message; only an
    // abandoned game, or something thrown that is no std::exception, skips them.
    WriteLeagueLeadersFile();
}

void WriteLeagueLeadersFile() {
    const std::string sYear = std::to_string(modGlobals::g_oConfig->iYear);
    WriteLeagueFile("leaders file of " + sYear, [&sYear] {
        WriteTextFile(LeagueFilesFolder() / ("LeagueLeaders" + sYear + ".txt"), LeagueLeadersLines());
    });
}

} // namespace modUpdateStats
