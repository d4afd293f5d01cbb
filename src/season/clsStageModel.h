#pragma once
// What the stage task screen shows, without the screen: the stage and week
// line, the week's description, the timeline step that is current and those
// already passed, the Advance button's picture, and the user's checklist of
// the week with the tasks the computer does for him ticked. The Advance
// button's checks live here too, so they can be tried without widgets.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class clsStageModel {
public:
    static constexpr std::int16_t kScreenId = 20;
    static constexpr int kTaskRows = 12;
    // The timeline's steps in screen order.
    enum eStep : int {
        None = 0,
        Camp1, Camp2, Camp3, Camp4,
        RegularSeason,
        Postseason1, Postseason2,
        JobOffers, HireFire, Transfers,
        Recruiting1, Recruiting2,
        kStepCount = Recruiting2
    };
    // The switch of the user's options whose 0 (the computer does it) ticks a task.
    enum class eSwitch { None, Budget, Scheduling, Roster, Gameplan, Staff, Transfer, Recruit, Train };

    struct Task {
        std::string sText;
        std::string sKey; // the router key its text opens
        eSwitch eTickedBy = eSwitch::None;
    };

    struct View {
        std::string sStageMain;
        // Unset: the description stays as it was (weeks the calendar never shows).
        std::optional<std::string> sDescription;
        std::string sIndicator; // picture file under the status folder
        int iCurrentStep = None;
        std::array<bool, kStepCount + 1> abPassed{}; // element 0 unused
        std::string sAdvancePicture;                  // game path; empty: no picture
        std::vector<Task> tasks;
    };

    // The header, timeline and tasks of a stage and week; iPostseason is the
    // league's postseason format.
    static View Build(const std::string& sStage, std::int16_t iWeek, std::int16_t iPostseason);
    // The tasks of a stage and week (none for a stage the calendar does not know).
    static std::vector<Task> Tasks(const std::string& sStage, std::int16_t iWeek, std::int16_t iPostseason);
    // The Advance button's picture, unlit or lit, as a game path; empty for none.
    static std::string AdvancePicture(const std::string& sStage, std::int16_t iWeek, bool bLit);
    // The value of a switch of the user's options for a team.
    static std::int16_t SwitchValue(eSwitch eSwitch, std::int16_t iTeam);

    // The league's own view now: the build for the league's stage and week,
    // and the tasks the computer does for the user's team ticked in the marks.
    static View Load();
    // A task text clicked: the row's key ("" when the row has none) and the
    // row ticked either way.
    static std::string ClickTask(int iRow);
    // The checkbox of a row: ticked becomes unticked and the other way round.
    static void ToggleTask(int iRow);

    // 1 when the week's recruiting of the team is spent: five visits booked for
    // this week and no money left.
    static std::int16_t CheckRecruitingUsed(std::int16_t iTeam);

    enum class eAdvance { Busy, NotCommissioner, PlayedWeek, RecruitingLeft, Advanced };
    // The Advance button after its picture is reset: the commissioner's rule,
    // nothing in the played Season weeks, the question about recruiting left
    // unused, then the marks cleared, fnBeforeAdvance (the screen's resets)
    // and the week advance, which asks its own question. The busy flag is
    // down while the advance runs.
    static eAdvance Advance(std::int16_t iTeam, const std::function<void()>& fnBeforeAdvance = {},
                            const std::function<void()>& fnAdvanceWeek = {});
};
