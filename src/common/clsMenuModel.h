#pragma once
// The control panel without its widgets: which of the six menus is open, the
// 25 item lines of that menu with their captions, colours and whether they
// react, by stage and week; the tabs that may be used; the pointer's place;
// and the status picture of the stage and week.
#include <array>
#include <cstdint>
#include <string>

class clsMenuModel {
public:
    static constexpr int kLines = 25;
    static constexpr int kMenus = 6;
    enum eMenu : std::int16_t { Camp = 1, Season, Offseason, History, Options, Online };
    enum class eColour { Normal, Dimmed, DimmedScheduling };

    struct Line {
        std::string sCaption;
        eColour colour = eColour::Normal;
    };

    std::int16_t iMenu = Camp;
    std::int16_t iPointer = 1;
    std::int16_t iBusy = 0;
    std::array<std::int16_t, kLines + 1> aiItemEnabled{}; // element 0 unused
    std::array<Line, kLines + 1> lines{};                 // element 0 unused

    // Rebuilds the lines of iMenu for the league's stage and week.
    void LoadMenuItems();
    // The menu of the league's stage (Season 2, Offseason 3, else Camp) and the lines.
    void RefreshMenuOptions();
    // After an advance: the stage's menu and the lines; the status picture is
    // StatusAfterAdvance's.
    void UpdateMenuStage();

    // Whether tab i reacts to the mouse now.
    static bool TabAvailable(std::int16_t iTab);
    // What a click on a tab that does not react tells the user ("" for nothing).
    static std::string TabRefusal(std::int16_t iTab);
    // The laces picture of a menu ("" for none).
    static std::string LacesPicture(std::int16_t iMenu);
    // The status picture after a load and after an advance, the same for both
    // ("" leaves it as it was).
    static std::string StatusAfterLoad(const std::string& sStage, std::int16_t iWeek);
    static std::string StatusAfterAdvance(const std::string& sStage, std::int16_t iWeek);
    // The pointer's top in twips for an item line, and which of the two pictures.
    static std::int32_t PointerTop(int iLine);
    static std::int16_t PointerPicture(int iLine) { return iLine % 2 == 0 ? 2 : 1; }
    // Whether a mouse move at iX twips into line i takes the pointer from
    // where it is: near the line's left edge of a line whose flag is set. It
    // comes back beside the line when the line is an item; a line left empty
    // by a shorter menu keeps its flag and only puts the pointer out.
    bool PointerLeaves(int iLine, std::int32_t iX) const;
    // A line is an item (not a heading) when its caption begins with a blank.
    bool IsItem(int iLine) const;
    // The router key an item opens ("" for an action of the panel's own or none).
    std::string ItemKey(int iLine) const;

    // The Online menu's commissioner tools. The login takes the password box's
    // answer: "1" logs the commissioner in and rebuilds the menu.
    bool CommishLogin(const std::string& sAnswer);
    // After the user's yes: every human team's scheduling, staff, transfer and
    // recruiting switches set to manual.
    static void FixHumanOptions();
    // After the user's yes: every human team whose charts miss a required
    // entry has them refilled (locked entries stay).
    static void FixDepthCharts();
    // The progress maximum of updating the record pages: three kinds for
    // each team, and 33 for the conferences and the league, room for ten
    // conferences. With more, the last steps find the bar full already.
    static std::int32_t RecordReportsMax(std::int32_t lTeams) { return 3 * lTeams + 33; }

    // The web page Print report writes for the screen in view: a league page
    // by its number or a page of the summary team by its kind, or none.
    struct PrintReport {
        enum class eKind { None, LeaguePage, TeamPage };
        eKind kind = eKind::None;
        std::int16_t iPage = 0;
        std::int16_t iWeek = 0; // the week a week page shows (pages 1 and 2)
        bool operator==(const PrintReport&) const = default;
    };
    // Whether the screen of a current-screen id has a report (the button lights over it).
    static bool HasPrintReport(std::int16_t iScreen);
    // The report of the screen iScreen. A week screen gives the week it shows
    // (iShownWeek): its results before the league's week iCurrentWeek, else its
    // schedule; the stat leaders give their mode (iLeadersMode).
    static PrintReport PrintReportFor(std::int16_t iScreen, std::int16_t iShownWeek, std::int16_t iCurrentWeek,
                                      std::int16_t iLeadersMode);
};
