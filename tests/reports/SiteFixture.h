#pragma once
// The small league for the league site's pages: two conferences (one with two
// divisions), a dozen teams, a school whose name needs escaping, and a host
// that records the page windows it is asked for. Games are made played by
// hand, so the pages do not move when the game engine changes.
#include "core/clsConfig.h"
#include "core/clsLeague.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "reports/modPlayerCard.h"
#include "reports/modScreenReports.h"
#include "season/clsRankingList.h"
#include "season/clsScheduleList.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace site_test {

namespace fs = std::filesystem;

struct PageWindow {
    std::string sPath, sCaption;
    int iWidth = 0;
    std::size_t nToldBefore = 0; // the messages told before the window opened
};

class SiteHost : public testing_support::ScriptedHost {
public:
    void ShowPageWindow(const std::string& sPath, const std::string& sCaption, int iWidth, bool) override {
        windows.push_back({sPath, sCaption, iWidth, Messages().size()});
    }
    std::vector<PageWindow> windows;
};

using testing_support::ReadText;

// The page's lines without their CR LF ends.
inline std::vector<std::string> ReadLines(const fs::path& path) {
    const std::string s = ReadText(path);
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t j = s.find("\r\n", i);
        if (j == std::string::npos) {
            lines.push_back(s.substr(i));
            break;
        }
        lines.push_back(s.substr(i, j - i));
        i = j + 2;
    }
    return lines;
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& sLine) {
    for (const auto& s : lines)
        if (s == sLine)
            return true;
    return false;
}

inline int CountContaining(const std::vector<std::string>& lines, const std::string& sPart) {
    int n = 0;
    for (const auto& s : lines)
        if (s.find(sPart) != std::string::npos)
            ++n;
    return n;
}

class SiteLeague : public ::testing::Test {
protected:
    static constexpr const char* kOddName = "Bay <City> & \"Co\"";
    static constexpr const char* kOddEscaped = "Bay &lt;City&gt; &amp; &quot;Co&quot;";

    void SetUp() override {
        host.AllowMessages();
        Team(3).SetTeamName(kOddName);
        modGlobals::g_oLeague->SetLeagueAbbr("TL");
    }

    static clsTeam& Team(std::int16_t i) { return *modGlobals::g_oTeams->ItemById(i); }
    static fs::path Reports() { return modPlayerCard::SavePageFolder("reports"); }
    static std::vector<std::string> Page(const std::string& sFile) { return ReadLines(Reports() / sFile); }

    // The first game of the week, made played with these points.
    static clsSchedule& Played(std::int16_t iWeek, std::int32_t iIndex, std::int16_t iAway, std::int16_t iHome,
                               std::int32_t lPOG, const std::string& sPOG) {
        clsSchedule& g = *modGlobals::g_oWeekSchedule[iWeek].Item(iIndex);
        g.SetAwayScore(1, iAway);
        g.SetHomeScore(1, iHome);
        g.lPOG = lPOG;
        g.SetPOG(sPOG);
        return g;
    }
    // The first week with games, and its first game.
    static std::int16_t FirstWeek() {
        for (std::int16_t w = 1; w <= 21; ++w)
            if (modGlobals::g_oWeekSchedule[w].Count() > 0)
                return w;
        return 0;
    }
    static void SetMediaRank(std::int16_t iTeam, std::int16_t iRank) {
        modGlobals::g_oRankings->ItemById(iTeam)->MediaPollRank = iRank;
    }

    testing_support::TestLeague league{testing_support::eLeague::Small};
    SiteHost host;
};

} // namespace site_test
