#pragma once
// The map of the five recruiting regions that the budget and scouting screens
// carry beside their money: how many recruits of the class play each position
// in the region under the pointer, and how that region's crop of top recruits
// at each position ranks against the other four (a quality dot 1 to 5). The
// hit test turns a point of the map into a region; the hover state remembers
// the region pointed at and the one fixed by a click.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class clsRecruitMapModel {
public:
    static constexpr int kPositions = 18;
    static constexpr int kRegions = 5;
    // The national ranking places whose recruits make the quality dots.
    static constexpr std::int16_t kQualityPlaces = 600;

    // bRecordShown: showing a region also makes it the region pointed at, so
    // leaving the map returns to the fixed region (the budget screen); without
    // it the region last hovered on the map stays pointed at (the scouting
    // screen). bEmptyAfterSigning: after the class has signed (Offseason week
    // 18) the tables stay empty.
    clsRecruitMapModel(bool bRecordShown, bool bEmptyAfterSigning)
        : m_bRecordShown(bRecordShown), m_bEmptyAfterSigning(bEmptyAfterSigning) {}

    // Builds both tables from the current recruit class.
    void LoadRecruits();
    // Recruits of a position code 1-18 from a region (0 all regions).
    std::int16_t Count(std::int16_t iPos, std::int16_t iRegion) const;
    // The region's place 1-5 among the regions at a position (1 best), 0 for
    // none (and always for region 0).
    std::int16_t Quality(std::int16_t iPos, std::int16_t iRegion) const;
    // The position of a recruit row 1-18: the centres sit above the guards and
    // the tackles below them (row 6 C, row 8 OT).
    static std::int16_t RowPosition(int iRow);

    // The region a point of the map (in twips from its top left corner) lies
    // in, 0 when no rule covers it.
    static std::int16_t RegionAt(int iX, int iY);
    // The caption over the rows of a region ("All recruits" for 0 and any other).
    static std::string RegionCaption(std::int16_t iRegion);
    struct Place {
        int iLeft, iTop; // twips
    };
    // Where the pointer stands for a region 1-5; none for the others.
    static std::optional<Place> PointerPlace(std::int16_t iRegion);

    // --- Hover state ---
    // The mouse over the map: the region under it, else the one pointed at.
    void MoveOverMap(int iX, int iY);
    // A click on the map or on the view-all button fixes the region pointed at.
    void Stick() { iStuckRegion = iRegion; }
    // The view-all button: all regions pointed at and shown.
    void MoveOverViewAll();
    // The mouse off the map: the pointer hides, then the fixed region shows.
    void MoveOffMap();
    // Shows a region's rows and places the pointer (the screens' own load).
    void ShowRegion(std::int16_t iNew);

    std::int16_t iRegion = 0;      // pointed at
    std::int16_t iStuckRegion = 0; // fixed by a click
    std::int16_t iShown = 0;       // whose rows show
    bool bPointerVisible = false;

private:
    bool m_bRecordShown, m_bEmptyAfterSigning;
    std::array<std::array<std::int16_t, kRegions + 1>, kPositions + 1> m_aiCount{};
    std::array<std::array<std::int16_t, kRegions + 1>, kPositions + 1> m_aiQuality{};
};
