// The coaching staff's film reports after a game: one table per unit of the
// team's players with their figures of the game, in fixed-width columns.
#include "league/modRosterAI.h"

#include "common/modEmails.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"
#include "stats/clsPlayerSeasonStats.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace modRosterAI {

namespace {

constexpr const char* kCrLf = "\r\n";

using Stats = clsPlayerSeasonStats;

// One column: its figure and its width, the blank after it included (0 for the last).
struct Column {
    std::function<double(const Stats&)> figure;
    // The width has to match the section's header, where the titles are separated by one blank:
    // "Comp Att GreatP BadP" asks for 5, 4, 7 and 0. When a title changes, its width changes with
    // it, or the figures no longer stand under their titles.
    std::int16_t iWidth;
};

// What sets one unit's table apart from another's, so that BuildReport can run them all with the
// same loop. The member pointer query makes the list of players, load then brings in the figures
// of the player just looked up, and rowTest and the columns read those figures. The columns must
// stand in the order of the titles in sHeader.
struct Section {
    const char* sHeading;
    const char* sHeader;
    void (Stats::*query)(std::int16_t, std::int16_t);
    void (Stats::*load)();
    std::function<bool(const Stats&)> rowTest;
    std::vector<std::int16_t> positions; // empty: any position
    std::vector<Column> columns;
};

// Text padded with blanks to the width; text that fills or outgrows its column
// still gets one blank, so nothing is cut and the columns stay apart.
std::string Padded(const std::string& s, std::size_t iWidth) {
    // Counted in characters, not bytes, so a name with accented letters lines up too. The
    // comparison also keeps the unsigned subtraction from wrapping: "12" in a column of 4 gets two
    // blanks, while "1234" gets one and moves the rest of its line by one place.
    const std::size_t nChars = platform::CharacterCount(s);
    return nChars < iWidth ? s + std::string(iWidth - nChars, ' ') : s + " ";
}

std::string Figure(double d) { return platform::FormatNumber(d); }

// The name column is 21 characters wide for passers and 23 for the others, who have their position
// in front. These widths equal "Player" plus the 15 or 17 blanks of the header line in
// BuildReport, so both places change together. The limits of 20 and 22 leave room for the blank
// after the name; a longer name gives way to the abbreviated one.
std::string NameColumn(const clsPlayer& p, bool bPassing) {
    if (bPassing) {
        const std::string sFull = p.GetFullName();
        return Padded(platform::CharacterCount(sFull) <= 20 ? sFull : p.GetAbbrName(), 21);
    }
    const std::string sFull = p.GetPos() + " " + p.GetFullName();
    return Padded(platform::CharacterCount(sFull) <= 22 ? sFull : p.GetPos() + " " + p.GetAbbrName(), 23);
}

double Tackles(const Stats& s) { return s.GetDefTotalTackles(); }

// The first and last rowid of the team's rows in the week's table, found in
// one read of it: the seven leader lists of the two reports then read those
// rows alone instead of every game's. An empty span when the team has no row;
// none when the table cannot be read so, and the lists read it whole.
using RowSpan = std::optional<std::pair<long long, long long>>;

// The span only bounds the rows: with team rows at 40, 41 and 57 it runs from 40 to 57, and other
// teams' rows may lie in between. The leader queries are still given the team for that reason.
RowSpan TeamRows(std::int16_t iTeam) {
    auto& db = modDatabase::g_dbStats;
    if (!db.IsOpen())
        return std::nullopt;
    try {
        // A table name cannot be a bound parameter, so the week is written into the statement,
        // while the team is bound. An aggregate without GROUP BY returns one row even if nothing
        // matches, with null in both columns.
        const auto row = db.QueryRow("SELECT min(rowid), max(rowid) FROM Week" +
                                         std::to_string(modGlobals::g_oConfig->iWeek) + "Stats WHERE TeamId = ?",
                                     {iTeam});
        if (!row || row->Size() != 2)
            return std::nullopt;
        // From 1 to 0 is a range no row can fall in. It must not become nullopt, which means no
        // limit at all.
        if ((*row)[0].IsNull())
            return std::make_pair(1LL, 0LL);
        return std::make_pair((*row)[0].AsLong(), (*row)[1].AsLong());
    } catch (const platform::TransactionLost&) {
        // Handlers are tried in order, so this one has to stand before the general one.
        throw; // the game's writes are gone: the game does not count
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Goes through the sections in order and appends each to one text: heading, column titles, then a
// line per player who passes the section's tests. An exception leaves the function without any
// text, so a half-built report is never mailed.
std::string BuildReport(const std::string& sTitle, const std::vector<Section>& sections, std::int16_t iTeam,
                        const RowSpan& teamRows) {
    const std::int16_t iWeek = modGlobals::g_oConfig->iWeek;
    std::string sText = sTitle + kCrLf + kCrLf;
    bool bFirst = true;
    for (const Section& sec : sections) {
        // A fresh object for each section, so no list, row limit or loaded figures carry over from
        // the one before.
        Stats s;
        s.OpenGameRecordset(iWeek);
        // Tests only whether a span is there; the empty span of a team without rows counts as one
        // and is applied too. The limit has to be set before the query runs.
        if (teamRows)
            s.LimitLeadersToRows(teamRows->first, teamRows->second);
        if (!bFirst)
            sText += kCrLf;
        bFirst = false;
        // The passing table is known by its header beginning with "Comp". Another first title
        // there would switch it to the wider name column with the position.
        const bool bPassing = std::string(sec.sHeader).rfind("Comp", 0) == 0;
        sText += std::string(sec.sHeading) + kCrLf + kCrLf;
        sText += "Player" + std::string(bPassing ? 15 : 17, ' ') + sec.sHeader + kCrLf;
        (s.*sec.query)(iWeek, iTeam);
        const std::int16_t n = s.iRecords;
        // The ids are copied out first, because the loop after it looks up and loads players on
        // the same object that holds the list.
        std::vector<std::int32_t> ids;
        for (std::int16_t k = 1; k <= n; ++k)
            ids.push_back(s.GetPlayerRecord(k));
        for (const std::int32_t lId : ids) {
            if (lId <= 0 || !s.FindPlayerRecord(lId))
                continue;
            (s.*sec.load)();
            const auto p = modGlobals::g_oPlayers->ItemById(lId);
            // Ends the whole report, not just this line: the caller catches it and sends no mail.
            if (!p)
                throw std::runtime_error("a listed player is not in the league");
            // Only valid after the load above, since the test reads the loaded figures.
            if (!sec.rowTest(s))
                continue;
            if (!sec.positions.empty() &&
                std::find(sec.positions.begin(), sec.positions.end(), p->pos) == sec.positions.end())
                continue;
            std::string sLine = NameColumn(*p, bPassing);
            for (std::size_t c = 0; c < sec.columns.size(); ++c) {
                const std::string sFigure = Figure(sec.columns[c].figure(s));
                // The last figure is added without padding, so lines do not end in blanks and the
                // last column's width of 0 is never used.
                sLine += c + 1 < sec.columns.size() ? Padded(sFigure, static_cast<std::size_t>(sec.columns[c].iWidth)) : sFigure;
            }
            sText += sLine + kCrLf;
        }
        s.CloseRecordset();
    }
    return sText;
}

void Mail(const std::string& sSubject, const std::string& sText, std::int16_t iTeam) {
    const auto& cfg = *modGlobals::g_oConfig;
    modEmails::AddEmail("Coaching Staff", sSubject, sText, cfg.iWeek, cfg.GetStage(), 1, iTeam, 0, 0, 0);
}

// An unknown opponent gives an empty name, and the report still goes out with a gap in its title
// and subject.
std::string OpponentName(std::int16_t iOpponent) {
    const auto t = modGlobals::g_oTeams->ItemById(iOpponent);
    return t ? t->GetTeamName() : std::string();
}

void SendOffensive(std::int16_t iTeam, std::int16_t iOpponent, const RowSpan& teamRows) {
    const std::vector<Section> sections{
        {"FILM REPORT ON PASSING GAME", "Comp Att GreatP BadP", &Stats::GetWeeklyPassingLeaders, &Stats::LoadQBStats,
         [](const Stats& s) { return s.iQBAttempts > 0; }, {},
         {{[](const Stats& s) { return s.iQBCompletions; }, 5}, {[](const Stats& s) { return s.iQBAttempts; }, 4},
          {[](const Stats& s) { return s.iQBGreatPass; }, 7}, {[](const Stats& s) { return s.iQBBadPass; }, 0}}},
        {"FILM REPORT ON RUSHING ATTACK", "Rush CreateR MissH Fumble", &Stats::GetWeeklyRushingLeaders, &Stats::LoadRBStats,
         [](const Stats& s) { return s.iRBRushes > 0; }, {},
         {{[](const Stats& s) { return s.iRBRushes; }, 5}, {[](const Stats& s) { return s.iRBCreateRuns; }, 8},
          {[](const Stats& s) { return s.iRBMissedHoles; }, 6}, {[](const Stats& s) { return s.iRBFumbles; }, 0}}},
        {"FILM REPORT ON RECEIVING CORPS", "Tar Rec YAC GrtC Drop BadR", &Stats::GetWeeklyReceivingLeaders,
         &Stats::LoadWRStats, [](const Stats& s) { return s.iWRAttempts > 0; }, {},
         {{[](const Stats& s) { return s.iWRAttempts; }, 4}, {[](const Stats& s) { return s.iWRCatches; }, 4},
          {[](const Stats& s) { return s.iWRYAC; }, 4}, {[](const Stats& s) { return s.iWRGreatCatches; }, 5},
          {[](const Stats& s) { return s.iWRDroppedPasses; }, 5}, {[](const Stats& s) { return s.iWRIncorrectRoutes; }, 0}}},
        {"FILM REPORT ON OFFENSIVE LINE PLAY", "RB Pan SA False Miss Hold", &Stats::GetWeeklyOLLeaders, &Stats::LoadOLStats,
         [](const Stats& s) {
             // The same six figures as the columns, so a line is listed as soon as one of them is
             // not zero: a single holding call is enough.
             return s.iOLRunBlocks + s.iOLPancakes + s.iOLMissedBlocks + s.iOLHoldingCalls + s.iOLFalseStarts +
                        s.iOLSacksAllowed > 0;
         },
         {},
         {{[](const Stats& s) { return s.iOLRunBlocks; }, 3}, {[](const Stats& s) { return s.iOLPancakes; }, 4},
          {[](const Stats& s) { return s.iOLSacksAllowed; }, 3}, {[](const Stats& s) { return s.iOLFalseStarts; }, 6},
          {[](const Stats& s) { return s.iOLMissedBlocks; }, 5}, {[](const Stats& s) { return s.iOLHoldingCalls; }, 0}}},
    };
    const std::string sName = OpponentName(iOpponent);
    // Building and mailing share one try block, so a failure while reading means the mail is never
    // attempted.
    try {
        const std::string sText =
            BuildReport("Post-Game Offensive Scouting Report for the " + sName + " game.", sections, iTeam, teamRows) +
            kCrLf;
        Mail("Offensive Post-Game Report (" + sName + ")", sText, iTeam);
    } catch (const platform::TransactionLost&) {
        throw; // the game's writes are gone: the game does not count
    } catch (const std::exception&) {
        // A report that cannot be read from the week's table is not sent; the game goes on.
    }
}

void SendDefensive(std::int16_t iTeam, std::int16_t iOpponent, const RowSpan& teamRows) {
    // The position lists narrow each table to its own unit. In the first table the row test and
    // the columns differ: tackles and hurries, sacks and stuffs earn a line, tackles without
    // having a column, while a player with nothing but missed tackles or deflected passes is left
    // out.
    const std::vector<Section> sections{
        {"FILM REPORT ON DEFENSIVE LINE PLAY", "Sck Stf DP Hur MT OutP", &Stats::GetWeeklyDLLeaders, &Stats::LoadDefStats,
         [](const Stats& s) { return Tackles(s) + s.iDefSacks + s.iDefQBHurrys + s.iDefStuffs > 0; }, {9, 10},
         {{[](const Stats& s) { return s.iDefSacks; }, 4}, {[](const Stats& s) { return s.iDefStuffs; }, 4},
          {[](const Stats& s) { return s.iDefDeflectedPasses; }, 3}, {[](const Stats& s) { return s.iDefQBHurrys; }, 4},
          {[](const Stats& s) { return s.iDefMissedTackles; }, 3}, {[](const Stats& s) { return s.iDefOutofPosition; }, 0}}},
        {"FILM REPORT ON LINEBACKING CORPS", "Tak Sck Stf PD MT BPA OutP", &Stats::GetWeeklyLBLeaders, &Stats::LoadDefStats,
         [](const Stats& s) {
             // Hurries count here though the table does not show them. Pass defenses are shown but
             // do not count, so a player with one of those and nothing else gets no line.
             return Tackles(s) + s.iDefSacks + s.iDefQBHurrys + s.iDefStuffs + s.iDefMissedTackles + s.iDefOutofPosition +
                        s.iDefBigPlaysAllowed > 0;
         },
         {11, 12},
         {{Tackles, 4}, {[](const Stats& s) { return s.iDefSacks; }, 4}, {[](const Stats& s) { return s.iDefStuffs; }, 4},
          {[](const Stats& s) { return s.iDefPassDefenses; }, 3}, {[](const Stats& s) { return s.iDefMissedTackles; }, 3},
          {[](const Stats& s) { return s.iDefBigPlaysAllowed; }, 4}, {[](const Stats& s) { return s.iDefOutofPosition; }, 0}}},
        {"FILM REPORT ON DEFENSIVE SECONDARY", "Tak Sck PD Int MT BPA OutP", &Stats::GetWeeklyDBLeaders, &Stats::LoadDefStats,
         [](const Stats& s) {
             // These seven terms are the seven columns, so no listed player has a line of zeros
             // only.
             return s.iDefSacks + s.iDefMissedTackles + s.iDefInts + s.iDefOutofPosition + s.iDefPassDefenses +
                        s.iDefBigPlaysAllowed + Tackles(s) > 0;
         },
         {13, 14, 15},
         {{Tackles, 4}, {[](const Stats& s) { return s.iDefSacks; }, 4}, {[](const Stats& s) { return s.iDefPassDefenses; }, 3},
          {[](const Stats& s) { return s.iDefInts; }, 4}, {[](const Stats& s) { return s.iDefMissedTackles; }, 3},
          {[](const Stats& s) { return s.iDefBigPlaysAllowed; }, 4}, {[](const Stats& s) { return s.iDefOutofPosition; }, 0}}},
    };
    const std::string sName = OpponentName(iOpponent);
    try {
        const std::string sText =
            BuildReport("Post-Game Defensive Scouting Report for " + sName + " game.", sections, iTeam, teamRows);
        Mail("Defensive Post-Game Report (" + sName + ")", sText, iTeam);
    } catch (const platform::TransactionLost&) {
        throw;
    } catch (const std::exception&) {
    }
}

} // namespace

// The row span is looked up outside the handlers of SendOffensive. TeamRows turns ordinary errors
// into no span by itself, and a lost transaction goes straight up to the caller.
void SendOffensiveFilmReport(std::int16_t iTeam, std::int32_t, std::int16_t iOpponent) {
    SendOffensive(iTeam, iOpponent, TeamRows(iTeam));
}

void SendDefensiveFilmReport(std::int16_t iTeam, std::int32_t, std::int16_t iOpponent) {
    SendDefensive(iTeam, iOpponent, TeamRows(iTeam));
}

void SendFilmReports(std::int16_t iTeam, std::int32_t, std::int16_t iOpponent) {
    // The offensive report's mail does not touch the week's table, so one
    // span serves both reports.
    const RowSpan teamRows = TeamRows(iTeam);
    // An ordinary failure in this report is swallowed and the defensive one still follows; a lost
    // transaction leaves here and skips it.
    SendOffensive(iTeam, iOpponent, teamRows);
    SendDefensive(iTeam, iOpponent, teamRows);
}

} // namespace modRosterAI
