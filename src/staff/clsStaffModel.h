#pragma once
// The coaching staff screen without the screen: the head coach's figures and
// season-by-season history, and one assistant at a time (offensive or
// defensive coordinator, special-teams coach) with his ratings as dots and his
// history in his post. It only reads. Each history is a grid of fixed rows
// over a list of history rows, moved by a scroll bar whose state is kept here:
// the bar reports every assignment of its bounds and value as a change, and a
// change moves the grid only while the grid's last row is filled, so a post
// chosen after a scrolled one starts where the bar stands.
#include "common/modNavigation.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsStaffModel {
public:
    static constexpr int kHeadRows = 16;
    static constexpr int kAstRows = 14;
    static constexpr int kAstLines = 10; // dot rows

    struct Bar {
        bool bEnabled = true;
        std::int32_t lMin = 1, lMax = 200, lValue = 1;
    };
    struct HeadRow {
        std::string sYear, sTeam, sRecord, sRole, sOffense, sDefense, sResult;
    };
    struct AstRow {
        std::string sYear, sTeam, sRecord, sRole;
        std::array<std::string, 4> asStat;
    };
    struct Line {
        std::string sCaption;
        modNavigation::RatingDot dot; // an empty path: no picture
    };

    // Fills the whole screen for a team (its id as the team list's key).
    void LoadStaff(const std::string& sTeamId);
    void LoadHeadCoach();
    void LoadHCGrid();
    // The post shown by the list's text: "Offensive coordinator" 1,
    // "Defensive coordinator" 2, any other 3.
    void ChoosePost(const std::string& sPost);
    void LoadAssistant();
    void ClearAssistant();
    void LoadAstGrid();
    // A move of a grid's bar to a value by the user.
    void ScrollHead(std::int32_t lValue);
    void ScrollAst(std::int32_t lValue);

    // The list's posts in order.
    static const std::array<const char*, 3> kPosts;

    std::string g_sTeamId;
    std::int16_t iAstType = 1;

    // Head coach.
    std::string sHeadName, sPrestige, sSalary, sAge, sAlma, sRecord, sPostseason, sTitles, sHelmet;
    std::vector<std::int32_t> alHCHistory;
    std::int32_t iHeadTop = 1;
    std::array<HeadRow, kHeadRows + 1> aHead{}; // rows 1-16
    Bar headBar;

    // Assistant.
    std::string sAstName, sAstSalary, sAstAge, sAstAlma, sAstPref, sPrefCaption;
    bool bAstCaptions = false; // "Salary", "Age", "Alma mater", "Motivation" and the grid's first headers
    std::array<Line, kAstLines + 1> aLine{};  // 1-10: Motivation, then by post
    std::array<std::string, 5> asStatHeader{}; // 1-4
    std::vector<std::int32_t> alAstHistory;
    std::int32_t iAstTop = 1;
    std::array<AstRow, kAstRows + 1> aAst{}; // rows 1-14
    Bar astBar;

    // Texts of the model's own: a money amount, a prestige.
    static std::string Salary(std::int32_t lSalary);
    static std::string Prestige(double dPrestige);

private:
    bool m_bReady = true;
    void SetBar(Bar& bar, std::int32_t lMin, std::int32_t lMax, std::int32_t lValue, bool bHead);
    void BarChanged(bool bHead);
};
