#include "engine/modGamePBP.h"

#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/LineRun.h"
#include "engine/modSimEngine.h"
#include "persistence/modGameFlows.h"
#include "platform/OwnFiles.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "playbook/modFormations.h"
#include "playbook/modPlays.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <fstream>
#include <string_view>

// The sides are compared as views: their length first, without a call.
using namespace std::string_view_literals;

namespace modGamePBP {

namespace fs = std::filesystem;
using namespace modSimEngine;

namespace {

// Makes every line break of any kind in out's characters iFrom to iTo a "\n";
// gives where those characters end now.
std::size_t MendBreaks(std::string& out, std::size_t iFrom, std::size_t iTo) {
    for (std::size_t i = iFrom; i < iTo; ++i) {
        if (out[i] != '\r')
            continue;
        if (i + 1 < iTo && out[i + 1] == '\n') {
            out.erase(i, 1);
            --iTo;
        } else {
            out[i] = '\n';
        }
    }
    return iTo;
}

// Ends the text added to out from iFrom on as lines: every line break of any
// kind becomes "\n", and a "\n" ends the last line.
void EndLines(std::string& out, std::size_t iFrom) {
    if (out.find('\r', iFrom) != std::string::npos)
        MendBreaks(out, iFrom, out.size());
    out += '\n';
}

// The parts of one entry of the log, each ended as lines the way EndLines ends
// a text. A break other than "\n" stands in a part only where a name or a
// message was typed with one, so the entry is searched for them once, when it
// is whole, and only then mended part by part, the last first so that the
// parts before it stay where they are.
class EntryParts {
public:
    // The entry is added to the end of s.
    explicit EntryParts(std::string& s) : m_s(s), m_iStart(s.size()) {}
    // Ends the part added since the last one.
    void EndPart() {
        m_aiEnd.at(m_n++) = m_s.size();
        m_s += '\n';
    }
    void Mend() {
        if (m_s.find('\r', m_iStart) == std::string::npos)
            return;
        for (std::size_t k = m_n; k-- > 0;)
            MendBreaks(m_s, k == 0 ? m_iStart : m_aiEnd[k - 1] + 1, m_aiEnd[k]);
    }

private:
    std::string& m_s;
    std::size_t m_iStart;
    std::array<std::size_t, 4> m_aiEnd{}; // the header, the calls and a message in two
    std::size_t m_n = 0;
};

void AppendLines(std::string& out, std::string_view sText) {
    const std::size_t iFrom = out.size();
    out += sText;
    EndLines(out, iFrom);
}

// Hands finished lines to the file's buffer in one call, each line ended by a
// carriage return and a line feed as the game's text files are: the lines
// gather ended by "\n" alone (every other break already made one), and are
// copied into sOut with each "\n" written as the pair. A call to the stream
// for every line and every line end cost more than the copy.
void Put(std::ofstream& f, std::string_view sLines, std::string& sOut) {
    if (sLines.empty())
        return;
    // Room for the worst case, every character a line end.
    if (sOut.size() < 2 * sLines.size())
        sOut.resize(2 * sLines.size());
    char* q = sOut.data();
    const char* p = sLines.data();
    const char* const pEnd = p + sLines.size();
    while (p < pEnd) {
        const auto* pBreak = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(pEnd - p)));
        const char* const pLineEnd = pBreak ? pBreak : pEnd;
        std::memcpy(q, p, static_cast<std::size_t>(pLineEnd - p));
        q += pLineEnd - p;
        if (!pBreak)
            break;
        *q++ = '\r';
        *q++ = '\n';
        p = pBreak + 1;
    }
    const auto n = static_cast<std::streamsize>(q - sOut.data());
    if (f.rdbuf()->sputn(sOut.data(), n) != n)
        f.setstate(std::ios::badbit);
}

// A file of the game's lines. Finished lines gather in a text of the file's
// own and go to the stream some thousands of characters at a time: every snap
// of every game writes a few, and handing each entry to the stream cost more
// than making it. Whatever has gathered goes on when the file is flushed,
// closed or opened afresh, and when the game ends with the file still open.
class GameFile {
public:
    GameFile() = default;
    GameFile(const GameFile&) = delete;
    GameFile& operator=(const GameFile&) = delete;
    ~GameFile() { Close(); }

    bool IsOpen() const { return m_f.is_open(); }
    void Open(const fs::path& path) {
        Close();
        platform::OpenFreshStream(m_f, path);
    }
    void Close() {
        if (!m_f.is_open())
            return;
        Send();
        m_f.close();
    }
    void Flush() {
        if (!m_f.is_open())
            return;
        Send();
        m_f.flush();
    }
    // The text an entry's finished lines are added to; Added after each entry.
    std::string& Lines() { return m_sLines; }
    void Added() {
        if (m_sLines.size() >= kSendAt)
            Send();
    }

private:
    static constexpr std::size_t kSendAt = std::size_t{1} << 15;

    void Send() {
        Put(m_f, m_sLines, m_sOut);
        m_sLines.clear();
    }

    std::ofstream m_f;
    std::string m_sLines;
    std::string m_sOut; // the lines as they go to the file, kept for its room
};

GameFile g_oGameLog;
GameFile g_oCommentary;

// Writes the text, line breaks of any kind ending lines, and a final line end.
void WriteLines(GameFile& f, const std::string& sText) {
    if (!f.IsOpen())
        return;
    AppendLines(f.Lines(), sText);
    f.Added();
}

// Whether s holds the word. Its letters are sought by the one at iKey, chosen
// as one seldom seen in the game's messages, and compared around it: a search
// by a common letter (the 'a' of "accept") stops at nearly every word.
// The word is a literal, so its comparison is a few loads, not a call.
template <std::size_t N>
[[gnu::always_inline]] inline bool HasWord(std::string_view s, const char (&sWord)[N], std::size_t iKey) {
    constexpr std::size_t n = N - 1;
    if (s.size() < n)
        return false;
    const char* p = s.data() + iKey;
    const char* const pEnd = s.data() + s.size() - (n - iKey) + 1; // one past the key letter's last place
    while (p < pEnd) {
        p = static_cast<const char*>(std::memchr(p, sWord[iKey], static_cast<std::size_t>(pEnd - p)));
        if (!p)
            return false;
        if (std::memcmp(p - iKey, sWord, n) == 0)
            return true;
        ++p;
    }
    return false;
}

// Whether a message holds "penalty" and whether it holds "accept": the two
// share their 'p', so one search by it finds both.
struct PenaltyWords {
    bool bPenalty = false;
    bool bAccept = false;
};

PenaltyWords FindPenaltyWords(std::string_view s) {
    PenaltyWords w;
    const char* const pBegin = s.data();
    const char* const pEnd = pBegin + s.size();
    for (const char* p = pBegin; p < pEnd && !(w.bPenalty && w.bAccept); ++p) {
        p = static_cast<const char*>(std::memchr(p, 'p', static_cast<std::size_t>(pEnd - p)));
        if (!p)
            break;
        if (!w.bPenalty && pEnd - p >= 7 && std::memcmp(p, "penalty", 7) == 0)
            w.bPenalty = true;
        if (!w.bAccept && p - pBegin >= 4 && pEnd - p >= 2 && std::memcmp(p - 4, "accept", 6) == 0)
            w.bAccept = true;
    }
    return w;
}

// A side is "Home" or "Away"; four letters are compared as one word.
bool IsHome(const std::string& sSide) { return sSide.size() == 4 && std::memcmp(sSide.data(), "Home", 4) == 0; }

const clsTeam* Team(const std::string& sSide) { return (IsHome(sSide) ? g_oHomeTeam : g_oAwayTeam).get(); }

std::string_view Name(const std::string& sSide) {
    const clsTeam* p = Team(sSide);
    return p ? p->TeamNameView() : std::string_view();
}

std::string_view Abbr(const std::string& sSide) {
    const clsTeam* p = Team(sSide);
    return p ? p->TeamAbbrView() : std::string_view();
}

} // namespace

fs::path GameLogFolder() {
    if (modGameFlows::g_sSaveFolder.empty())
        return platform::DataPath("gamelogs");
    return modGameFlows::SaveFolderOf(modGameFlows::g_sSaveFolder) / "gamelogs";
}

fs::path GameLogPath(std::int32_t lGameId) { return GameLogFolder() / ("GameLog" + std::to_string(lGameId) + ".txt"); }

fs::path CommentaryPath() { return platform::UserDataFolder() / "PBPOutput.txt"; }

void OpenGameLog(std::int32_t lGameId) { g_oGameLog.Open(GameLogPath(lGameId)); }
void OpenCommentaryFile() { g_oCommentary.Open(CommentaryPath()); }
void CloseGameLog() { g_oGameLog.Close(); }
void CloseCommentaryFile() { g_oCommentary.Close(); }
void FlushGameFiles() {
    g_oGameLog.Flush();
    g_oCommentary.Flush();
}
bool GameLogOpen() { return g_oGameLog.IsOpen(); }
bool CommentaryOpen() { return g_oCommentary.IsOpen(); }
bool TextRead() { return GameLogOpen() || CommentaryOpen() || g_iWatchMode > 0 || static_cast<bool>(g_fnAfterAction); }
void GameLogLine(const std::string& sLine) { WriteLines(g_oGameLog, sLine); }
void CommentaryLine(const std::string& sLine) { WriteLines(g_oCommentary, sLine); }

namespace {

using linerun::LineRun;

// "<team> ball, Q2, 1-10-ABC25 (12:34) 7-3" added to s: the situation the
// action began at, with the clock and the score as they stand.
void AppendDriveHeader(std::string& s) {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int16_t iHome = g.GetTotalHomeScore();
    const std::int16_t iAway = g.GetTotalAwayScore();
    const bool bHomeBall = IsHome(g_sSnapTeamWBall);
    LineRun a(s);
    a += Name(g_sSnapTeamWBall);
    if (g.iQuarter == 5) {
        a += " ball, OT, ";
    } else {
        a += " ball, Q";
        a += g.iQuarter;
        a += ", ";
    }
    a += g_iActionDown;
    a += "-";
    a += g_iActionDistance;
    a += "-";
    a += Abbr(g_sSnapField);
    a += g_iSnapYardline;
    if (g.iQuarter == 5) {
        a += " (-) ";
    } else {
        a += " (";
        a.AddClock(g.iSecondsLeft);
        a += ") ";
    }
    a += bHomeBall ? iHome : iAway;
    a += "-";
    a += bHomeBall ? iAway : iHome;
}

// The two play-call lines added to s; nothing while either play type is unset.
// Every name is added where it stands, without a copy.
void AppendPlayCallLogLine(std::string& s) {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (g.iOPlayType == 0 || g.iDPlayType == 0)
        return;
    LineRun a(s);
    a += "Offense: ";
    a += modPlays::OffPlayTypeNameView(g.iOPlayType);
    if (g.iOPlayType <= 5) {
        const clsOffPlay* p = modGlobals::g_oOffPlays->Lookup(g.iOffensePlay);
        a += ", Set: ";
        if (p)
            a += modFormations::OffFormationNameView(p->Formation);
        a += ", Play: ";
        if (p)
            a += p->NameView();
    }
    a += "\nDefense: ";
    a += modPlays::DefPlayTypeNameView(g.iDPlayType);
    if (g.iDPlayType <= 3) {
        const clsDefPlay* p = modGlobals::g_oDefPlays->Lookup(g.iDefensePlay);
        a += ", Set: ";
        if (p)
            a += modFormations::DefFormationNameView(p->Formation);
        a += ", Play: ";
        if (p)
            a += p->NameView();
    }
}

} // namespace

std::string GetDriveHeader() {
    std::string s;
    AppendDriveHeader(s);
    return s;
}

std::string GetPlayCallLogLine() {
    std::string s;
    AppendPlayCallLogLine(s);
    return s;
}

namespace {

// The texts shown as a text is revealed, one per beat, the whole text last.
// Each beat shows everything before its marker with an ending: a full stop
// just before the marker stands alone, one just after it moves up to the beat,
// and otherwise (a comma after the marker included) three dots close it. The
// marker, with the stop or comma it absorbed, then becomes that ending and a
// line break, so the next line opens with whatever followed. A marker straight
// after another follows the line break the first one left, so it closes a line
// of three dots: a score line's "[B][B]" shows the score alone, then the
// score over a line of dots.
std::vector<std::string> Beats(const std::string& sText) {
    std::vector<std::string> steps;
    std::string s = sText;
    std::size_t iFrom = 0;
    for (;;) {
        const std::size_t k = s.find("[B]", iFrom);
        if (k == std::string::npos || k == 0) {
            steps.push_back(s);
            return steps;
        }
        const char cBefore = s[k - 1];
        const char cAfter = k + 3 < s.size() ? s[k + 3] : '\0';
        const std::string sHead = s.substr(0, k);
        if (cBefore == '.') {
            steps.push_back(sHead + "\n");
            s.replace(k, 3, 1, '\n');
        } else if (cAfter == '.' || cAfter == ',') {
            const std::string sEnding = cAfter == '.' ? ".\n" : "...\n";
            steps.push_back(sHead + sEnding);
            s.replace(k, 4, sEnding);
        } else {
            steps.push_back(sHead + "...\n");
            s.replace(k, 3, "...\n");
        }
        iFrom = k - 1;
    }
}

void Pause(double dSeconds) {
    if (dSeconds <= 0 || g_iWatchMode <= 0)
        return;
    // The commentary's own pauses run through a pause of the game: the play
    // finishes, and the game holds at the pace after it.
    HandleWaitEnd(platform::Host().PaceGame(dSeconds, [] { return false; }));
}

} // namespace

std::vector<std::string> RevealSteps(const std::string& sText) { return Beats(sText); }

std::string RevealWhole(const std::string& sText) { return Beats(sText).back(); }

std::string WithoutBeats(std::string s) {
    for (std::size_t i; (i = s.find("[B]")) != std::string::npos;)
        s.erase(i, 3);
    return s;
}

double LinePause(std::int16_t iSpeed) {
    switch (iSpeed) {
    case 1: return 2.5;
    case 2: return 2.0;
    case 3: return 1.75;
    case 4: return 1.5;
    case 5: return 1.0;
    case 6: return 0.75;
    default: return 0;
    }
}

void ShowPBPText(const std::string& sText, std::int16_t iMode) {
    // An empty text shows nothing and holds the game for no pause.
    if (g_iWatchMode <= 0 || sText.empty())
        return;
    const std::int16_t iTarget = iMode == 5 || iMode == 6 ? std::int16_t{0} : iMode;
    const std::vector<std::string> steps = Beats(sText);
    // Each step, the whole text last, is shown with a pause after it; mode 5
    // shows the first two steps of the text, mode 6 the ones after them.
    const std::size_t iFirst = iMode == 6 ? 2 : 0;
    const std::size_t iEnd = iMode == 5 ? std::min<std::size_t>(2, steps.size()) : steps.size();
    for (std::size_t i = iFirst; i < iEnd && g_iWatchMode > 0; ++i)
        ShowPBPLine(steps[i], iTarget, 0);
}

void ShowPBPLine(const std::string& sText, std::int16_t iTarget, double dPause) {
    if (g_iWatchMode <= 0)
        return;
    // A target other than the three lines shows nothing but still paces.
    if (iTarget >= 0 && iTarget <= 2)
        platform::Host().ShowGameText(sText, iTarget);
    Pause(dPause > 0 ? dPause : LinePause(g_oWatch.iSpeed));
}

std::string GetDownDistanceText() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    static const char* const kDowns[] = {"", "1st", "2nd", "3rd", "4th"};
    const std::string sDown = kDowns[g.iDown >= 1 && g.iDown <= 3 ? g.iDown : 4];
    // Goal to go when the distance reaches the goal line of the half attacked.
    const bool bGoal = g.sTeamWBall != g.sField && g.iDistance >= g.iYardline;
    return bGoal ? sDown + " & G" : sDown + " & " + std::to_string(g.iDistance);
}

std::int32_t GetBallX(const std::string& sHalf, std::int16_t iYardline) {
    if (iYardline == 50)
        return 7505;
    return sHalf == "West" ? 4505 + 60 * iYardline : 10505 - 60 * iYardline;
}

void ShowPenaltyLine(const std::string& sMessageIn) {
    using namespace std::string_view_literals;
    platform::Host().DoEvents();
    if (!g_oGameLog.IsOpen())
        return;
    // The log holds the words only, never the beat markers of the screen; most
    // messages have none, and those are read where they stand.
    std::string sBeatless;
    const bool bBeats = sMessageIn.find("[B]") != std::string::npos;
    if (bBeats)
        sBeatless = WithoutBeats(sMessageIn);
    const std::string& sMessage = bBeats ? sBeatless : sMessageIn;
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const PenaltyWords words = FindPenaltyWords(sMessage);
    const bool bPenalty = words.bPenalty || HasWord(sMessage, "Penalty", 0);
    bool bHeader = !words.bAccept;
    if (bHeader && (bPenalty || HasWord(sMessage, "Timeout", 0))) {
        const std::int32_t lCode = g.GetPenaltyIndex(1);
        bHeader = lCode == 2 || lCode == 4 || lCode == 19;
    }
    std::string& s = g_oGameLog.Lines();
    EntryParts parts(s);
    if (bHeader) {
        AppendDriveHeader(s);
        parts.EndPart();
        if (g.iOPlayType != 0 && g.iDPlayType != 0) {
            AppendPlayCallLogLine(s);
            parts.EndPart();
        }
    }
    // A long message is broken once, after the first space from character 90 on.
    std::size_t iBreak = std::string::npos;
    if (sMessage.size() >= 96)
        for (std::size_t i = 89; i + 1 < sMessage.size(); ++i)
            if (sMessage[i] == ' ') {
                iBreak = i;
                break;
            }
    const std::string_view sText(sMessage);
    if (iBreak == std::string::npos) {
        s += sText;
        parts.EndPart();
    } else {
        s += sText.substr(0, iBreak + 1);
        parts.EndPart();
        s += sText.substr(iBreak + 1);
        parts.EndPart();
    }
    parts.Mend();
    if (!bPenalty)
        s += '\n';
    g_oGameLog.Added();
}

} // namespace modGamePBP
