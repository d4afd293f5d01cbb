#pragma once
// The playing-time panel of the game plan screens without its widgets: one box
// per depth chart slot holding the starter's share of the slot's snaps in
// percent, and box 19, the all-starters box, which holds no stored value. The
// boxes are a working copy: LoadPT fills them from the team's chart, the user
// and SuggestPT change only the boxes, and SavePT tests them and writes the
// chart (the offence also writes the team's fourth-down and field-goal values,
// which the game plan screen shows beside the panel).
#include <array>
#include <cstdint>
#include <string>

class clsPlayingTimeModel {
public:
    static constexpr std::int16_t kBoxes = 19;
    static constexpr std::int16_t kAllStarters = 19;

    static constexpr const char* kInvalidBoxMessage =
        "Please enter a valid number from 1 to 100 for playing time for each option.";
    static constexpr const char* kAllStartersQuestion =
        "You have set the global setting for 'All starters' to a non-zero value. Do you wish to "
        "accept this change and set the playing time for each position to this value?";
    static constexpr const char* kSavedMessage = "Your changes have been saved.";
    // "4th down attempts" and "Max FG range" need numbers before anything is stored.
    static constexpr const char* kTeamValuesMessage =
        "Please enter a number for 4th down attempts and for Max FG range.";

    // How much better the starter must be than the player behind him for each
    // share; a difference at a band's limit falls into that band.
    enum class eScale : std::int16_t { NineStep, Quarterback, OffensiveLine, Situational, Linebacker, Secondary };
    static std::int16_t ScaleValue(eScale eWhich, double dDifference);

    explicit clsPlayingTimeModel(bool bOffense) : m_bOffense(bOffense) {}
    bool Offense() const { return m_bOffense; }
    // Slot boxes 1 to 18 on the offence, 1 to 17 on the defence (no box 18).
    std::int16_t SlotCount() const { return m_bOffense ? 18 : 17; }
    // The caption over box i (1 to 19); empty for a box the side lacks.
    static std::string Caption(bool bOffense, std::int16_t iBox);

    const std::string& Box(std::int16_t i) const { return m_asBoxes.at(static_cast<std::size_t>(i)); }
    void SetBox(std::int16_t i, std::string sText) { m_asBoxes.at(static_cast<std::size_t>(i)) = std::move(sText); }
    const std::string& TeamId() const { return m_sTeamId; }

    // The stored values of the team's chart, and 0 in the all-starters box.
    void LoadPT(const std::string& sTeamId);
    // A share for every slot box from how much better the slot's first player
    // is than the one behind him; a slot without both players gets 90.
    void SuggestPT();
    // Tests the boxes, applies the all-starters box when the user agrees and
    // stores; true when stored. The offence stores s4thDownAttempts and
    // sMaxFGRange (the range shown, stored less 18) as well.
    bool SavePT(const std::string& s4thDownAttempts = {}, const std::string& sMaxFGRange = {});

private:
    bool m_bOffense;
    std::string m_sTeamId;
    std::array<std::string, kBoxes + 1> m_asBoxes{}; // boxes 1 to 19; element 0 unused
};
