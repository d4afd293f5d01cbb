/*
 * Works out a game's weather as display strings. GetGameWeather takes a dome entry, the city's
 * figures for the month or a fixed fallback, and Fill writes the result into the caller's array.
 * Nothing is random: variation comes from the away team's id, so the same inputs give the same
 * weather.
 */
#include "common/modGlobalFunctions.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Paths.h"
#include "season/modWeek.h"

#include <cmath>
#include <filesystem>
#include <optional>

namespace modWeek {

namespace {

// In kOutdoor these are offsets added to the city's figures; in kDome the temperature and wind are
// the final values.
struct Adjust {
    int iTemp, iWind, iPrecip;
};
// By the away team's id mod 6, so that two games in one city differ.
constexpr std::array<Adjust, 6> kOutdoor{{{4, 3, 4}, {-4, 1, 3}, {5, -2, -2}, {-5, -3, -1}, {8, -1, 1}, {-8, 2, 2}}};
constexpr std::array<Adjust, 6> kDome{{{72, 1, 0}, {71, 0, 0}, {70, 1, 0}, {69, 0, 0}, {70, 2, 0}, {72, 1, 0}}};
static_assert(kOutdoor.size() == 6 && kDome.size() == 6);

// The remainder keeps the sign of the id in C++, so -1 gives -1 and is moved to 5. The result
// always fits the six-entry tables.
int AdjustIndex(std::int16_t iAway) {
    const int k = iAway % 6;
    return k < 0 ? k + 6 : k;
}

// Gives an empty string when the file is missing. The error code overload makes a failed lookup
// count as missing too, instead of throwing.
std::string PicturePath(const std::string& sName) {
    if (sName.empty())
        return {};
    const auto path = platform::ProgramFolder() / sName;
    std::error_code ec;
    return std::filesystem::exists(path, ec) ? path.generic_string() : std::string();
}

// Slot 0 is left untouched; the values start at slot 1.
void Fill(const Weather& w, std::array<std::string, 6>& asWeather) {
    asWeather[1] = std::to_string(w.lTemp);
    asWeather[2] = w.sSky;
    asWeather[3] = std::to_string(w.lWind);
    asWeather[4] = std::to_string(w.lPrecip);
    asWeather[5] = PicturePath(w.sPicture);
}

} // namespace

std::string WeatherMonth(std::int16_t iWeek, std::int16_t iLeagueWeek) {
    if (iWeek <= 4)
        return "SEP";
    if (iWeek <= 9)
        return "OCT";
    if (iWeek <= 13)
        return "NOV";
    // The last split goes by the league's current week, not the game's: a week 17 game reads DEC
    // while the league is in week 16 and JAN from week 17 on.
    return iLeagueWeek > 16 ? "JAN" : "DEC";
}

Weather DomeWeather(std::int16_t iAway) {
    const Adjust& a = kDome[static_cast<std::size_t>(AdjustIndex(iAway))];
    return {a.iTemp, a.iWind, 0, "Dome", "graphics/screens/misc/dome.gif"};
}

// With 50.4 degrees, rain 0.05 and away id 7, index 1 applies: 50 - 4 = 46 degrees and 40 + 3 = 43
// precipitation, which gives "Overcast".
Weather OutdoorWeather(double dTemp, double dWind, double dRain, std::int16_t iAway) {
    const Adjust& a = kOutdoor[static_cast<std::size_t>(AdjustIndex(iAway))];
    Weather w;
    w.lTemp = std::lround(dTemp) + a.iTemp;
    w.lWind = std::lround(dWind) + a.iWind;
    // To one decimal, then to a whole number, halves to the even number both times.
    const double dTenths = std::nearbyint(dRain * 8 * 100 * 10) / 10;
    w.lPrecip = static_cast<long>(std::nearbyint(dTenths)) + a.iPrecip;
    // Totals outside 0 to 100 jump to 85 or 5 rather than to the nearest limit, so 101 becomes 85.
    if (w.lPrecip > 100)
        w.lPrecip = 85;
    else if (w.lPrecip < 0)
        w.lPrecip = 5;
    // Exactly 40 degrees counts as cold, so heavy precipitation is then snow.
    const bool bWarm = w.lTemp > 40;
    if (w.lPrecip < 20) {
        w.sSky = "Sunny";
        w.sPicture = "sunny.gif";
    } else if (w.lPrecip < 35) {
        w.sSky = bWarm ? "Partly cloudy" : "Cloudy";
        w.sPicture = "partly-cloudy.gif";
    } else if (w.lPrecip < 50) {
        w.sSky = bWarm ? "Overcast" : "Light snow";
        w.sPicture = "mostly-cloudy.gif";
    } else {
        w.sSky = bWarm ? "Rain" : "Snow";
        w.sPicture = bWarm ? "rainy.gif" : "snowy.gif";
    }
    w.sPicture = "graphics/screens/misc/" + w.sPicture;
    return w;
}

void GetGameWeather(std::int16_t iWeek, std::int16_t iHome, std::int16_t iAway, std::array<std::string, 6>& asWeather,
                    std::int16_t iDome, std::int16_t iCity) {
    const auto pHome = modGlobals::g_oTeams->ItemById(iHome);
    // City 0 stands for the home team's own city.
    if (iCity == 0 && pHome)
        iCity = pHome->CityId;
    if (iDome == 1) {
        Fill(DomeWeather(iAway), asWeather);
        return;
    }
    auto& db = modDatabase::g_dbSetup;
    std::optional<platform::DbRow> row;
    if (db.IsOpen()) {
        row = db.QueryRow("SELECT * FROM City WHERE Id = ?", {static_cast<int>(iCity)});
        if (!row && pHome) {
            // An unknown city falls back to the first one listed for the home team's state.
            const auto rows = modGlobalFunctions::GetStateCities(pHome->GetState());
            if (!rows.empty())
                row = rows.front();
        }
    }
    if (!row) {
        Fill({73, 3, 14, "Sunny", "graphics/screens/misc/sunny.gif"}, asWeather);
        return;
    }
    const std::string sMonth = WeatherMonth(iWeek, modGlobals::g_oConfig->iWeek);
    // Joins month and suffix into a column name such as "SEPmt"; a missing column counts as 0.
    const auto Value = [&](const char* sSuffix) {
        const std::string sColumn = sMonth + sSuffix;
        return row->Has(sColumn) ? (*row)[sColumn].AsDouble() : 0.0;
    };
    Fill(OutdoorWeather(Value("mt"), Value("ws"), Value("rp"), iAway), asWeather);
}

} // namespace modWeek
