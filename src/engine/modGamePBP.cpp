#include "engine/modGamePBP.h"

#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modGameFlows.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "playbook/modFormations.h"
#include "playbook/modPlays.h"

#include <fstream>

namespace modGamePBP {

namespace fs = std::filesystem;
using namespace modSimEngine;

namespace {

std::ofstream g_oGameLog;
std::ofstream g_oCommentary;

void OpenFile(std::ofstream& f, const fs::path& path) {
    if (f.is_open())
        f.close();
    fs::create_directories(path.parent_path());
    f.open(path, std::ios::binary | std::ios::trunc);
    if (!f)
        throw std::runtime_error("cannot write " + path.string());
}

// Writes the text, line breaks of any kind ending lines, and a final line end.
void WriteLines(std::ofstream& f, const std::string& sText) {
    if (!f.is_open())
        return;
    std::string s;
    s.reserve(sText.size() + 1);
    for (std::size_t i = 0; i < sText.size(); ++i) {
        if (sText[i] == '\r') {
            if (i + 1 < sText.size() && sText[i + 1] == '\n')
                ++i;
            s += '\n';
        } else {
            s += sText[i];
        }
    }
    s += '\n';
    f << s;
}

bool Contains(const std::string& s, const char* sPart) { return s.find(sPart) != std::string::npos; }

const clsTeam* Team(const std::string& sSide) {
    return (sSide == "Home" ? g_oHomeTeam : g_oAwayTeam).get();
}

std::string Name(const std::string& sSide) {
    const clsTeam* p = Team(sSide);
    return p ? p->GetTeamName() : std::string();
}

std::string Abbr(const std::string& sSide) {
    const clsTeam* p = Team(sSide);
    return p ? p->GetTeamAbbr() : std::string();
}

} // namespace

fs::path GameLogFolder() {
    if (modGameFlows::g_sSaveFolder.empty())
        return platform::DataPath("gamelogs");
    return modGameFlows::SaveFolderOf(modGameFlows::g_sSaveFolder) / "gamelogs";
}

fs::path GameLogPath(std::int32_t lGameId) { return GameLogFolder() / ("GameLog" + std::to_string(lGameId) + ".txt"); }

fs::path CommentaryPath() { return platform::UserDataFolder() / "PBPOutput.txt"; }

void OpenGameLog(std::int32_t lGameId) { OpenFile(g_oGameLog, GameLogPath(lGameId)); }
void OpenCommentaryFile() { OpenFile(g_oCommentary, CommentaryPath()); }
void CloseGameLog() {
    if (g_oGameLog.is_open())
        g_oGameLog.close();
}
void CloseCommentaryFile() {
    if (g_oCommentary.is_open())
        g_oCommentary.close();
}
bool GameLogOpen() { return g_oGameLog.is_open(); }
bool CommentaryOpen() { return g_oCommentary.is_open(); }
void GameLogLine(const std::string& sLine) { WriteLines(g_oGameLog, sLine); }
void CommentaryLine(const std::string& sLine) { WriteLines(g_oCommentary, sLine); }

std::string GetDriveHeader() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int16_t iHome = g.GetTotalHomeScore();
    const std::int16_t iAway = g.GetTotalAwayScore();
    const bool bHomeBall = g_sSnapTeamWBall == "Home";
    const std::string sScore = std::to_string(bHomeBall ? iHome : iAway) + "-" + std::to_string(bHomeBall ? iAway : iHome);
    const std::string sSpot = std::to_string(g_iSnapDown) + "-" + std::to_string(g_iSnapDistance) + "-" +
                              Abbr(g_sSnapField) + std::to_string(g_iSnapYardline);
    if (g.iQuarter == 5)
        return Name(g_sSnapTeamWBall) + " ball, OT, " + sSpot + " (-) " + sScore;
    return Name(g_sSnapTeamWBall) + " ball, Q" + std::to_string(g.iQuarter) + ", " + sSpot + " (" +
           modRandom::FormatClock(g.iSecondsLeft) + ") " + sScore;
}

std::string GetPlayCallLogLine() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (g.iOPlayType == 0 || g.iDPlayType == 0)
        return {};
    std::string s = "Offense: " + modPlays::GetOffPlayTypeName(g.iOPlayType);
    if (g.iOPlayType <= 5) {
        const auto p = modGlobals::g_oOffPlays->ItemById(g.iOffensePlay);
        s += ", Set: " + (p ? modFormations::GetOffFormationName(p->Formation) : std::string()) +
             ", Play: " + (p ? p->GetName() : std::string());
    }
    s += "\nDefense: " + modPlays::GetDefPlayTypeName(g.iDPlayType);
    if (g.iDPlayType <= 3) {
        const auto p = modGlobals::g_oDefPlays->ItemById(g.iDefensePlay);
        s += ", Set: " + (p ? modFormations::GetDefFormationName(p->Formation) : std::string()) +
             ", Play: " + (p ? p->GetName() : std::string());
    }
    return s;
}

void ShowPBPText(const std::string& sText, std::int16_t iMode) {
    if (g_iWatchMode > 0)
        platform::Host().ShowGameText(sText, iMode);
}

void ShowPenaltyLine(const std::string& sMessage) {
    platform::Host().DoEvents();
    if (!g_oGameLog.is_open())
        return;
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const bool bPenalty = Contains(sMessage, "penalty") || Contains(sMessage, "Penalty");
    bool bHeader = !Contains(sMessage, "accept");
    if (bHeader && (bPenalty || Contains(sMessage, "Timeout"))) {
        const std::int32_t lCode = g.GetPenaltyIndex(1);
        bHeader = lCode == 2 || lCode == 4 || lCode == 19;
    }
    if (bHeader) {
        GameLogLine(GetDriveHeader());
        if (g.iOPlayType != 0 && g.iDPlayType != 0)
            GameLogLine(GetPlayCallLogLine());
    }
    // A long message is broken once, after the first space from character 90 on.
    std::size_t iBreak = std::string::npos;
    if (sMessage.size() >= 96)
        for (std::size_t i = 89; i + 1 < sMessage.size(); ++i)
            if (sMessage[i] == ' ') {
                iBreak = i;
                break;
            }
    if (iBreak == std::string::npos) {
        GameLogLine(sMessage);
    } else {
        GameLogLine(sMessage.substr(0, iBreak + 1));
        GameLogLine(sMessage.substr(iBreak + 1));
    }
    if (!bPenalty)
        GameLogLine("");
}

} // namespace modGamePBP
