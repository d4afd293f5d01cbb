#pragma once
// The budget screen without the screen: the nineteen salaries a team pays its
// scouts and support staffs, each picked from fixed steps, the coordinators'
// fixed salaries, and what is left of the staff budget after them and the
// team's recruiting service. Picks are the screen's own until saved; saving
// and suggesting work only in week 1 of Training Camp.
#include "core/clsTeam.h"
#include "staff/clsRecruitMapModel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class clsBudgetModel {
public:
    // Boxes 1-5 the region scouts, 6-13 the position-group scouts, 14-16 the
    // medical, strength and tutoring staffs, 17-18 the college scouts and 19
    // the advance scout.
    static constexpr int kBoxes = 19;
    enum class eKind { Region, Group, Support, Scout };
    struct Box {
        eKind eWhat = eKind::Region;
        std::int16_t iIndex = 0; // within its kind
        std::string sCaption;
        std::vector<std::int32_t> alSteps;
        std::int32_t lChosen = 0; // 0: nothing picked
        bool bEnabled = true;
    };

    clsBudgetModel() : oMap(true, true) {}

    // Empties every box and gives it its steps.
    void LoadBudget();
    // The team's stored amounts in the boxes, the coordinators' salaries, the
    // total and the remainder; outside week 1 the boxes are locked.
    void LoadTeamBudget(const std::string& sTeamId);
    // Recomputes the total and the remainder from the boxes as they stand.
    void SumBudget();
    // Picks an amount in a box (1-19); anything that is not one of its choices
    // is refused and changes nothing. The remainder follows at once.
    bool Pick(int iBox, std::int32_t lAmount);
    // What a box lists: its steps, and a stored amount that is not a step in
    // its place among them, so that it stays shown and counted.
    std::vector<std::int32_t> Choices(int iBox) const;

    // Saving and suggesting work only in week 1 of Training Camp (here and
    // on the scouting screen).
    static bool CanChange();
    // The team a save or a suggestion may change: none outside that week.
    static std::shared_ptr<clsTeam> ChangeableTeam(const std::string& sTeamId);
    // A negative remainder refuses a save, with its message: true when refused.
    static bool RefuseNegative(std::int32_t lRemain);
    // Writes every picked amount; a negative remainder refuses with a message
    // and keeps the picks. False when nothing was written.
    bool Save();
    // The computer's choice of support and scout salaries, written at once;
    // the recruiting service stays.
    bool Suggest();

    // The amount in the boxes' format (15,000).
    static std::string StepText(std::int32_t lAmount);

    std::string g_sTeamId;
    std::array<Box, kBoxes + 1> aBoxes{}; // slot 0 unused
    std::array<std::int32_t, 3> alCoordinator{}; // offence, defence, special teams
    std::array<std::string, 3> asCoordinator{};
    std::string sTotal, sRemain;
    std::int32_t lRemain = 0;
    bool bRemainShown = false; // false in the Season: "-"
    clsRecruitMapModel oMap;
};
