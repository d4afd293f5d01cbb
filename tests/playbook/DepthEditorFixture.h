#pragma once
// The depth chart screen's league: the user's team 5 of hand-made players
// (DepthChartFixture), a statistics database with this season's table, and a
// scripted host that holds the messages. Players named by a letter also get a
// first and a last name, and their overall and potential read 60 and 80 as
// the team's own vacant coordinators see them (grade 4) and 50 and 70 through
// college scouting (grade 5), on the raw display scale.
#include "DepthChartFixture.h"

#include "persistence/modDatabase.h"
#include "stats/modDBStats.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"

#include <utility>
#include <vector>

namespace depthchart_tests {

constexpr std::int16_t kSeason = 2015;

class DepthEditorTest : public DepthChartTest {
protected:
    void SetUp() override {
        DepthChartTest::SetUp();
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iTeamSelected = kTeam;
        cfg.iYear = kSeason;
        cfg.iYearStart = kSeason;
        cfg.iOverallType = 1;
        cfg.iRatingType = 1;
        modDatabase::g_dbStats.Open(folders.DataFolder() / "stats.dat", true);
        modDBStats::CreatePlayerStatsTable(kSeason);
    }
    void TearDown() override {
        modDatabase::g_dbStats.Close();
        DepthChartTest::TearDown();
    }

public:
    // Player cName at iPos, named sFirst sLast.
    clsPlayer& Named(char cName, std::int16_t iPos, const std::string& sFirst, const std::string& sLast) {
        clsPlayer& p = Add(cName, iPos);
        for (auto* pool : {&modGlobals::g_oFirstNames, &modGlobals::g_oLastNames}) {
            auto n = std::make_shared<clsName>();
            n->Id = p.Id;
            n->SetName(pool == &modGlobals::g_oFirstNames ? sFirst : sLast);
            (*pool)->Add(n);
        }
        p.lFirstName = p.lLastName = p.Id;
        p.SetCurrValue(60, 4);
        p.SetFutureValue(80, 4);
        p.SetCurrValue(50, 5);
        p.SetFutureValue(70, 5);
        return p;
    }
    clsPlayer& Named(char cName, std::int16_t iPos) {
        return Named(cName, iPos, std::string("First") + cName, std::string("Last") + cName);
    }
    // This season's row of a player of team 5: the columns given, the rest 0.
    void SeasonRow(char cName, const std::vector<std::pair<const char*, double>>& values) {
        std::string sColumns = "PlayerId, TeamId", sValues = "?, ?";
        std::vector<platform::DbValue> params{platform::DbValue(static_cast<long long>(Id(cName))),
                                              platform::DbValue(static_cast<int>(kTeam))};
        for (const auto& [sColumn, dValue] : values) {
            sColumns += std::string(", ") + sColumn;
            sValues += ", ?";
            params.emplace_back(dValue);
        }
        modDatabase::g_dbStats.Execute(
            "INSERT INTO PlayerStats" + std::to_string(kSeason) + " (" + sColumns + ") VALUES (" + sValues + ")", params);
    }

    testing_support::TempFolders folders;
    testing_support::ScriptedHost host;
};

} // namespace depthchart_tests
