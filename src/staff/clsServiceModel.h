#pragma once
// The scouting screen without the screen: the league's recruiting services 1
// to 15 with their quality, the detail of the service pointed at, what would
// be left of the staff budget with it, the suggestion of a service of the
// team's own region the budget pays for, and the save of the choice (week 1 of
// Training Camp only). The map of the regions rides along as on the budget
// screen.
#include "staff/clsRecruitMapModel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class clsServiceModel {
public:
    static constexpr std::int16_t kServices = 15;

    struct Row {
        std::string sName;
        std::int16_t iRank = 0; // 0: no such service
    };

    clsServiceModel() : oMap(false, false) {}

    // Fills the list and shows the team's saved service, pointed at.
    void LoadServiceOptions(const std::string& sTeamId);
    void LoadServices();
    // Shows a service in the detail and makes it the one Save writes; a
    // detail that cannot be read changes neither.
    void LoadService(std::int16_t iId);
    // Moves the list's marker to a row 1-15; any other id leaves it.
    void PointToService(std::int16_t iId);
    // Recomputes the remainder with the service shown.
    void SumBudget();

    // The marker's top beside a row 1-15, in twips (its left is always 130).
    static int MarkerTop(std::int16_t iRow);
    static constexpr int kMarkerLeft = 130;

    // Shows (does not save) the dearest service of the team's region that the
    // money for a service covers, else the cheapest. The money is the staff
    // budget less the stored staff salaries, whichever service is shown.
    bool Suggest();
    // Writes the service shown as the team's; a negative remainder refuses
    // with a message. False when nothing was written.
    bool Save();

    std::string g_sTeamId;
    std::int16_t g_iService = 0;
    std::array<Row, kServices + 1> aRows{}; // slot 0 unused
    std::int16_t iMarkerRow = 0;            // 0: the marker is not shown
    // The detail of the service shown.
    std::string sName, sCost, sQuality, sRegion, sFounder, sDescription, sLogo;
    std::int16_t iRank = 0;
    std::optional<double> dShownCost; // none for a service outside the list
    std::string sRemain = "-";
    std::int32_t lRemain = 0;
    clsRecruitMapModel oMap;
};
