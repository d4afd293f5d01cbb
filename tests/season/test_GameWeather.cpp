/*
 * Checks game weather in two layers: the functions for outdoor values, month and dome, called with
 * plain arguments, and GetGameWeather, which combines them with a City row from a setup database.
 * The month picks the columns, the away team's id modulo 6 shifts the values, and the results
 * decide the sky text and the picture. GameWeatherCity supplies a temporary database, one home
 * team and two picture files, so the expected numbers can be worked out by hand.
 */
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "season/modWeek.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The first four fields are the input and the rest the expected result. dRain is the climate's
// rain figure, while lPrecip is a percentage chance after scaling and adjustment.
struct OutdoorCase {
    double dTemp, dWind, dRain;
    std::int16_t iAway;
    long lTemp, lWind, lPrecip;
    const char* sSky;
    const char* sPicture;
};

// The cases come in pairs at 41 and 40 degrees because the sky text changes between them, while
// the picture changes only in the pair at 50. A negative chance becomes 5, but that is not a
// minimum: the last two cases keep 1 and 2.
TEST(GameWeather, OutdoorValuesSkyAndPictureFollowClimateAndAwayTeam) {
    // rain figure x 800 is the base chance; k = away id mod 6 adjusts all three.
    const OutdoorCase cases[] = {
        // k 3 (-5, -3, -1): 20 - 1 = 19 is still sunny
        {50, 10, 0.025, 3, 45, 7, 19, "Sunny", "sunny.gif"},
        // k 1 (-4, +1, +3): 17 + 3 = 20 at 41 and at 40 degrees
        {45, 5, 0.02125, 1, 41, 6, 20, "Partly cloudy", "partly-cloudy.gif"},
        {44, 5, 0.02125, 1, 40, 6, 20, "Cloudy", "partly-cloudy.gif"},
        // k 1: 32 + 3 = 35
        {45, 5, 0.04, 1, 41, 6, 35, "Overcast", "mostly-cloudy.gif"},
        {44, 5, 0.04, 1, 40, 6, 35, "Light snow", "mostly-cloudy.gif"},
        // k 1: 47 + 3 = 50
        {45, 5, 0.05875, 1, 41, 6, 50, "Rain", "rainy.gif"},
        {44, 5, 0.05875, 1, 40, 6, 50, "Snow", "snowy.gif"},
        // k 0 (+4): 99 + 4 = 103 becomes 85
        {60, 5, 0.12375, 12, 64, 8, 85, "Rain", "rainy.gif"},
        // k 2 (-2): 0 - 2 = -2 becomes 5
        {60, 5, 0.0, 2, 65, 3, 5, "Sunny", "sunny.gif"},
        // k 4 (+8, -1, +1), k 5 (-8, +2, +2)
        {30, 1, 0.0, 4, 38, 0, 1, "Sunny", "sunny.gif"},
        {30, 1, 0.0, 5, 22, 3, 2, "Sunny", "sunny.gif"},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, since all rows share the same checks.
        SCOPED_TRACE(testing::Message() << c.dTemp << " " << c.dRain << " k" << c.iAway % 6);
        const auto w = modWeek::OutdoorWeather(c.dTemp, c.dWind, c.dRain, c.iAway);
        EXPECT_EQ(w.lTemp, c.lTemp);
        EXPECT_EQ(w.lWind, c.lWind);
        EXPECT_EQ(w.lPrecip, c.lPrecip);
        EXPECT_EQ(w.sSky, c.sSky);
        EXPECT_EQ(w.sPicture, std::string("graphics/screens/misc/") + c.sPicture);
    }
}

// Both weeks matter. Week 15 is December while the league is at 16 and January once it is at 17,
// but week 13 stays in November even with the league at 20.
TEST(GameWeather, MonthByWeekAndJanuaryOnceTheLeagueIsPastWeek16) {
    struct {
        std::int16_t iWeek, iLeagueWeek;
        const char* sMonth;
    } const cases[] = {{1, 1, "SEP"},   {4, 4, "SEP"},   {5, 5, "OCT"},   {9, 9, "OCT"},   {10, 10, "NOV"},
                       {13, 13, "NOV"}, {14, 14, "DEC"}, {15, 15, "DEC"}, {15, 16, "DEC"}, {15, 17, "JAN"},
                       {21, 21, "JAN"}, {13, 20, "NOV"}};
    for (const auto& c : cases)
        EXPECT_EQ(modWeek::WeatherMonth(c.iWeek, c.iLeagueWeek), c.sMonth) << c.iWeek << " " << c.iLeagueWeek;
}

TEST(GameWeather, DomeValuesByAwayTeam) {
    const long alTemp[] = {72, 71, 70, 69, 70, 72}, alWind[] = {1, 0, 1, 0, 2, 1};
    for (std::int16_t k = 0; k < 6; ++k) {
        // Away ids 12 to 17 give remainders 0 to 5, matching the order of the arrays above.
        const auto w = modWeek::DomeWeather(static_cast<std::int16_t>(12 + k));
        EXPECT_EQ(w.lTemp, alTemp[k]);
        EXPECT_EQ(w.lWind, alWind[k]);
        EXPECT_EQ(w.lPrecip, 0);
        EXPECT_EQ(w.sSky, "Dome");
    }
}

class GameWeatherCity : public testing::Test {
protected:
    void SetUp() override {
        // Runs before the team is added and the week is set, so that neither comes from an earlier
        // test.
        modGlobals::ResetGameData(0);
        auto& db = modDatabase::g_dbSetup;
        db.Open(folders.DataFolder() / "setup.dat", true);
        db.ExecuteScript("CREATE TABLE City (Id INTEGER, CityName TEXT, State TEXT, SEPmt REAL, SEPws REAL, SEPrp REAL,"
                         " OCTmt REAL, OCTws REAL, OCTrp REAL, NOVmt REAL, NOVws REAL, NOVrp REAL, DECmt REAL,"
                         " DECws REAL, DECrp REAL, JANmt REAL, JANws REAL, JANrp REAL);"
                         "INSERT INTO City VALUES (5, 'Dayton', 'Ohio', 70, 6, 0.01, 60, 7, 0.02, 50, 8, 0.03,"
                         " 40, 9, 0.04, 30, 10, 0.05);");
        auto pTeam = std::make_shared<clsTeam>();
        pTeam->Id = 7;
        pTeam->CityId = 5;
        // The team holds "OH" while the City row holds "Ohio", so the search by state has to match
        // the short form with the full name.
        pTeam->SetState("OH");
        modGlobals::g_oTeams->Add(pTeam);
        std::filesystem::create_directories(folders.ProgramFolder() / "graphics/screens/misc");
        // Just the sunny and dome pictures exist, which lets a test see the empty path returned
        // for a missing one.
        std::ofstream(folders.ProgramFolder() / "graphics/screens/misc/sunny.gif") << "x";
        std::ofstream(folders.ProgramFolder() / "graphics/screens/misc/dome.gif") << "x";
        modGlobals::g_oConfig->iWeek = 4;
    }
    // Runs before the fixture's members are destroyed, so the database is closed before its
    // temporary folder object goes.
    void TearDown() override { modDatabase::CloseSetupDatabase(); }
    // Team 7 is at home and team 12 away. City 0 means the home team's own city, here 5. In the
    // result, 1 is temperature, 2 sky, 3 wind, 4 chance of rain and 5 the picture path.
    std::array<std::string, 6> Get(std::int16_t iWeek, std::int16_t iDome = 0, std::int16_t iCity = 0) {
        std::array<std::string, 6> a;
        modWeek::GetGameWeather(iWeek, 7, 12, a, iDome, iCity);
        return a;
    }
    testing_support::TempFolders folders;
};

TEST_F(GameWeatherCity, ReadsTheMonthColumnsOfTheHomeCity) {
    // Away 12: k 0, +4 degrees, +3 wind, +4 chance.
    auto a = Get(4);
    // September gives 70 + 4 = 74 degrees, 6 + 3 = 9 wind and 0.01 x 800 + 4 = 12 per cent.
    EXPECT_EQ(a[1], "74");
    EXPECT_EQ(a[2], "Sunny");
    EXPECT_EQ(a[3], "9");
    EXPECT_EQ(a[4], "12");
    EXPECT_EQ(a[5], (folders.ProgramFolder() / "graphics/screens/misc/sunny.gif").generic_string());
    a = Get(5); // October: 60 degrees, 16 + 4 = 20
    EXPECT_EQ(a[1], "64");
    EXPECT_EQ(a[4], "20");
    EXPECT_EQ(a[2], "Partly cloudy");
    EXPECT_EQ(a[5], ""); // no such picture file
    // The league week alone moves the same game from December (40 + 4 = 44) to January (30 + 4 =
    // 34).
    modGlobals::g_oConfig->iWeek = 16;
    EXPECT_EQ(Get(15)[1], "44");
    modGlobals::g_oConfig->iWeek = 17;
    EXPECT_EQ(Get(15)[1], "34");
}

TEST_F(GameWeatherCity, DomeReadsNothingAndMissingCitiesFallBack) {
    auto a = Get(4, 1);
    EXPECT_EQ(a[1], "72");
    EXPECT_EQ(a[2], "Dome");
    EXPECT_EQ(a[3], "1");
    EXPECT_EQ(a[4], "0");
    EXPECT_NE(a[5], "");
    // An unknown city: the first city of the home team's state.
    EXPECT_EQ(Get(4, 0, 99)[1], "74");
    // No city in the state either: the fixed sunny day.
    modGlobals::g_oTeams->ItemById(7)->SetState("TX");
    a = Get(4, 0, 99);
    // 73 differs from the 74 that Dayton's row would give, which shows that the row was not used.
    EXPECT_EQ(a[1], "73");
    EXPECT_EQ(a[2], "Sunny");
    EXPECT_EQ(a[3], "3");
    EXPECT_EQ(a[4], "14");
}

} // namespace
