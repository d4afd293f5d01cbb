// Stand-in until the card pages are built: nothing is written or shown yet.
#include "reports/modPlayerCard.h"

namespace modPlayerCard {

void ShowPlayerCard(std::int32_t) {}
void WritePlayerCard(std::int32_t) {}
void GetKeyStatCaptions(const std::string&, KeyStatTexts&) {}
void GetKeyStatValues(std::int32_t, const std::string&, KeyStatTexts&) {}
std::string GetMoralePhrase(std::int32_t) { return {}; }
std::int16_t FindArchivedPlayer(std::int32_t, std::int16_t&, std::string&, std::string&, std::int16_t&) { return 0; }
void ShowBoxScore(std::int16_t, std::int32_t) {}
void PrintEmail(std::int32_t) {}

} // namespace modPlayerCard
