#pragma once
// What the player and the coach editor share: a box text read as a whole
// number, the rating and height checks, the typed names turned into name ids,
// and the team list both panels choose from. Both editors use it; neither
// needs the other's header for it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace modEditorBoxes {

struct TeamEntry {
    std::string sText;
    std::int16_t iTeamId = 0;
};

// Every team by its shown text (its name when shorter than 15 characters,
// else its abbreviation), sorted without regard to case as the editor's
// lists sort; each entry keeps its team's id, so teams shown alike stay apart.
std::vector<TeamEntry> TeamsByShownText();

// The whole number of a typed text (rounded half to even); nothing when the
// text is no number or its whole number does not fit 16 (32) bits.
std::optional<std::int16_t> WholeNumber(const std::string& sText);
std::optional<std::int32_t> WholeNumber32(const std::string& sText);
// 1 when the text is a number whose whole number is 1 to 100, else 0.
std::int16_t CheckValue(const std::string& sValue);
// Clears the flag when CheckValue fails; never sets it.
void CheckRating(std::int16_t& iCurrent, const std::string& sValue);
// Feet from the first character, inches from the third on; 1 when the feet
// are 5 to 7 and the inches 0 to 12, else 0: "6--2" or "6-13" is no height.
std::int16_t ConvertHeight(const std::string& sHeight, std::int16_t& iFeet, std::int16_t& iInches);

// A typed name as the pools keep it: trimmed, at most 15 characters (a longer
// name would show cut anyway), cut as the pools cut it, never inside a letter.
std::string PoolText(const std::string& sTyped);

// The refusal of typed names the save file could not keep, empty when it can
// keep them. The save file holds a player's name inside the schedule's leader
// and player-of-the-game texts ("RB J. Smith (ABC)"), in Windows-1252: his
// first name's initial and his last name as the pools keep them. A name one
// editor adds to the pools can name a new recruit, so both editors check
// their typed names here before anything changes. A text not given passes.
std::string TypedNameRefusal(const std::optional<std::string>& sFirst, const std::optional<std::string>& sLast);

// The ids of the names one save of an editor takes: each typed text trimmed
// and cut to the pools' 15 characters, found without regard to case, else
// added to its table and then to its pool. A text not given, or empty, is not
// looked up and gives no id. The rows go in together and join the pools only
// once all are in: a name the database refuses leaves the tables and the
// pools as they were and throws, quoting the name as a message quotes a
// received one (platform::ShownName), so the save can leave its
// player or coach as he was.
struct NameIds {
    std::optional<std::int32_t> lFirst, lLast;
};
NameIds TypedNameIds(const std::optional<std::string>& sFirst, const std::optional<std::string>& sLast);

} // namespace modEditorBoxes
