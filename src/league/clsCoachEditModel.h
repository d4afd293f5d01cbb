#pragma once
// The coach panel of the league editor without the screen: one coordinator's
// names, alma mater, age, experience, prestige, salary, motivation, preferred
// scheme and the gameplan, scouting and development ratings of his role, as
// box texts, and the save that checks them all before it writes any. The
// editor's model (clsPlayerEditModel) lists the coordinators and hands the
// selected one to this panel.
#include "league/modEditorBoxes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsCoach;

class clsCoachEditModel {
public:
    static constexpr std::size_t kRows = 4; // scouting and development rows 1 to 4

    static constexpr const char* kRatingsMessage =
        "Not all ratings values are between 1-100 and Scout values between 1-5. Please correct and click save again.";
    static constexpr const char* kSalaryNumberMessage = "A coach's salary needs to be a number.";
    static constexpr const char* kSalaryHighMessage = "A coach's salary needs to be less than $1,000,000.";
    static constexpr const char* kSalaryNegativeMessage =
        "A coach's salary cannot be negative. Please correct and click save again.";
    // Experience and the birth year (the league year minus the age) are 16-bit
    // whole numbers: a text that gives no such number, or a negative one (no
    // coach has it), is refused, and so is an age whose birth year lies before
    // year 0 (a later season's age would not fit its 16 bits).
    static constexpr const char* kExperienceMessage =
        "A coach's experience needs to be a whole number from 0 to 32767. Please correct and click save again.";
    static constexpr const char* kAgeMessage =
        "A coach's age needs to be a whole number from 0 to the league's year. Please correct and click save again.";

    using TeamEntry = modEditorBoxes::TeamEntry;
    // A row's caption names what its box holds; an empty caption hides the row.
    struct Fields {
        std::string sFirstName, sLastName, sRole, sAge, sExperience, sPrestige, sSalary, sMotivation;
        int iAlmaMater = -1; // entry of AlmaMaters(), -1 none
        std::string sPrefCaption, sPref;
        std::vector<std::string> asPrefItems;
        std::string sGameplanCaption, sGameplan;
        std::array<std::string, kRows + 1> asScoutCaption{}, asScout{}, asDevCaption{}, asDev{}; // 1 to 4
    };

    // The schemes as the sorted preference list shows them.
    static std::vector<std::string> OffenseItems();
    static std::vector<std::string> DefenseItems();

    // Clears the flag unless the text is exactly "1" to "5"; never sets it.
    static void CheckScoutRating(std::int16_t& iCurrent, const std::string& sValue);

    void LoadAlmaMaters() { m_aAlmaMaters = modEditorBoxes::TeamsByShownText(); }
    const std::vector<TeamEntry>& AlmaMaters() const { return m_aAlmaMaters; }

    // Fills the panel from the coach; false (panel unchanged) when there is none.
    bool LoadSelectedCoach(std::int32_t lCoachId);
    void Clear() { m_fields = Fields{}; }

    // 1 when every shown rating box passes, else 0.
    std::int16_t AuditCoachRatings() const;
    // Checks, then writes the panel into the coach; false after a refusal (its
    // message shown) or when there is no such coach. His team and role never
    // change. A name the database refuses throws, naming it, before anything
    // of him has changed.
    bool SaveCoachChanges(std::int32_t lCoachId);

    const Fields& Panel() const { return m_fields; }
    Fields& Edit() { return m_fields; }

private:
    std::vector<TeamEntry> m_aAlmaMaters;
    Fields m_fields;
    // What the panel showed when the coach was loaded, so that a box left as it
    // was keeps the stored value exactly.
    Fields m_shown;
};
