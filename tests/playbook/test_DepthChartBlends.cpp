// How much of a player's future overall the fillers weigh, by stage, week and
// the team's wins, and which fillers use which blend.
#include "DepthChartFixture.h"

#include <vector>

using namespace depthchart_tests;
using namespace modDepthChartAI;

namespace {

struct BlendCase {
    eBlend eKind;
    const char* sStage;
    std::int16_t iWeek;
    std::int16_t iWins;
    double dBase, dFuture; // expected weights of X and F
};

TEST(DepthChartBlends, WeightsByStageWeekAndWins) {
    const std::vector<BlendCase> cases = {
        // Late in the season (weeks 9 to 17 of any stage but the offseason) a
        // team with fewer wins than half the week, rounded half to even, is losing.
        {eBlend::Standard, "Season", 9, 3, 0.6, 0.4},
        {eBlend::Standard, "Season", 9, 4, 0.8, 0.2},
        {eBlend::Standard, "Season", 13, 5, 0.6, 0.4},
        {eBlend::Standard, "Season", 13, 6, 0.8, 0.2}, // half of 13 rounds to 6
        {eBlend::Standard, "Season", 15, 7, 0.6, 0.4}, // half of 15 rounds to 8
        {eBlend::Standard, "Season", 8, 0, 0.8, 0.2},
        {eBlend::Standard, "Season", 18, 0, 0.8, 0.2},
        {eBlend::Standard, "Training Camp", 10, 0, 0.6, 0.4},
        {eBlend::Standard, "Offseason", 10, 0, 0.8, 0.2},
        // The quarterback's window is weeks 12 to 15 of the season; outside it
        // the potential only adds a tenth.
        {eBlend::Quarterback, "Season", 12, 5, 0.6, 0.4},
        {eBlend::Quarterback, "Season", 12, 6, 0.8, 0.2},
        {eBlend::Quarterback, "Season", 15, 7, 0.6, 0.4},
        {eBlend::Quarterback, "Season", 11, 0, 1, 0.1},
        {eBlend::Quarterback, "Season", 16, 0, 1, 0.1},
        {eBlend::Quarterback, "Training Camp", 12, 0, 1, 0.1},
        // The line of a winning team plays its plain overall late in the season.
        {eBlend::Line, "Season", 10, 5, 1, 0},
        {eBlend::Line, "Season", 10, 4, 0.6, 0.4},
        {eBlend::Line, "Season", 8, 0, 0.8, 0.2},
        {eBlend::Defence, "Season", 9, 3, 0.6, 0.4},
        {eBlend::Defence, "Season", 9, 4, 1, 0},
        {eBlend::Defence, "Season", 18, 0, 1, 0},
        {eBlend::Defence, "Offseason", 9, 0, 1, 0},
        {eBlend::None, "Season", 9, 0, 1, 0},
    };
    for (const BlendCase& c : cases) {
        FillContext ctx;
        ctx.SetSeason(c.sStage, c.iWeek, c.iWins);
        EXPECT_DOUBLE_EQ(ctx.Blend(c.eKind, 50, 90), c.dBase * 50 + c.dFuture * 90)
            << static_cast<int>(c.eKind) << " " << c.sStage << " week " << c.iWeek << " wins " << c.iWins;
    }
}

// Two players of one position: A rates 20 higher now, B's future overall is
// higher by dGap. Who starts shows the blend the filler used.
struct UseCase {
    const char* sName;
    std::int16_t iPos;
    eFillStatus (*fill)(const std::string&);
    const char* sSlot;
    const char* sStage;
    std::int16_t iWeek, iWins;
    double dGap;
    char cStarter;
};

void PrintTo(const UseCase& c, std::ostream* os) { *os << c.sName; }

class DepthChartBlendUse : public DepthChartTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(DepthChartBlendUse, StarterShowsTheBlend) {
    const UseCase& c = GetParam();
    modGlobals::g_oConfig->SetStage(c.sStage);
    modGlobals::g_oConfig->iWeek = c.iWeek;
    Team().TeamStanding()->TotalWins = c.iWins;
    Add('A', c.iPos, 20).FutureOverall = 50;
    Add('B', c.iPos, 0).FutureOverall = 50 + c.dGap;
    c.fill(kTeamId);
    EXPECT_EQ(Slot(c.sSlot)[0], c.cStarter);
}

// Differences A - B: 0.6/0.4 gives 12 - 0.4 gap, 0.8/0.2 16 - 0.2 gap,
// X + 0.1 F 20 - 0.1 gap, X alone 20.
INSTANTIATE_TEST_SUITE_P(
    DepthChart, DepthChartBlendUse,
    ::testing::Values(UseCase{"QuarterbackLosingInWeek12", QB, FillQB, "QB", "Season", 12, 5, 60, 'B'},
                      UseCase{"QuarterbackWinningInWeek12", QB, FillQB, "QB", "Season", 12, 6, 60, 'A'},
                      UseCase{"QuarterbackWinningInWeek12Weighs02", QB, FillQB, "QB", "Season", 12, 6, 100, 'B'},
                      UseCase{"QuarterbackInWeek11AddsATenth", QB, FillQB, "QB", "Season", 11, 0, 100, 'A'},
                      UseCase{"CenterOfAWinningTeamPlain", C, FillCenter, "C", "Season", 10, 5, 100, 'A'},
                      UseCase{"CenterOfALosingTeam", C, FillCenter, "C", "Season", 10, 4, 60, 'B'},
                      UseCase{"TightEndOfAWinningTeamStandard", TE, FillTE, "TE", "Season", 10, 5, 100, 'B'},
                      UseCase{"GuardsOfAWinningTeamPlain", OG, FillGuards, "LG", "Season", 10, 5, 100, 'A'},
                      UseCase{"EndsOfALosingTeam", DE, FillDefensiveEnds, "LDE", "Season", 9, 3, 60, 'B'},
                      UseCase{"EndsOfAWinningTeamPlain", DE, FillDefensiveEnds, "LDE", "Season", 9, 4, 100, 'A'},
                      UseCase{"PassRushEndsNeverBlend", DE, FillPassRushEnds, "PDE", "Season", 9, 0, 100, 'A'},
                      UseCase{"PassingDownBackNeverBlends", FB, FillPassFB, "PassFB", "Season", 9, 0, 100, 'A'}),
    [](const auto& info) { return std::string(info.param.sName); });

} // namespace
