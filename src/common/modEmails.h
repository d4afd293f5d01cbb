// Stand-in until the game shell is built: the one routine that drops an e-mail into a coach's inbox, as an Emails row of the statistics database.
#pragma once
#include <cstdint>
#include <string>

namespace modEmails {

// Adds one unread e-mail for a team (0 = every team) to the Emails table of the
// open statistics database. The stage name is stored as its short code ("TC",
// "SN", "OS"); any other stage text is stored as given.
void AddEmail(const std::string& sFrom, const std::string& sSubject, const std::string& sMessage, std::int16_t iWeek,
              const std::string& sStage, std::int16_t iCategory, std::int16_t iTeamId, std::int16_t iImportance,
              std::int32_t lPlayerId, std::int16_t iActionButton);

// Files the canned instruction mail of a key ("Budget", "Formations",
// "ScheduleBidding", "Redshirts", "Training") for the user's team; an unknown
// key files nothing.
void SendInstructionEmail(const std::string& sKey);

// The short code of a stage name.
std::string GetStageCode(const std::string& sStage);

} // namespace modEmails
