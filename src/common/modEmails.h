// The e-mail store: every piece of news the game has for a coach is one row of
// the Emails table of the statistics database. Senders hand over finished texts;
// the inbox lists, marks and deletes the rows.
#pragma once
#include <cstdint>
#include <string>

namespace modEmails {

// Adds one unread e-mail for a team (0 = every team) to the Emails table of the
// open statistics database. Every value is stored as given, nothing is capped
// or checked; the stage name is stored as its code (StageCodeFromName). The
// database gives the row its Id. Errors go back to the sender.
void AddEmail(const std::string& sFrom, const std::string& sSubject, const std::string& sMessage, std::int16_t iWeek,
              const std::string& sStage, std::int16_t iCategory, std::int16_t iTeamId, std::int16_t iImportance,
              std::int32_t lPlayerId, std::int16_t iActionButton);

// "Training Camp" "TC", "Season" "SN", "Offseason" "OS"; anything else "".
std::string StageCodeFromName(const std::string& sStage);
// The reverse; anything but the three codes gives "".
std::string StageNameFromCode(const std::string& sCode);
// The inbox caption of a category 1 to 5; any other number gives "".
std::string GetCategoryName(std::int16_t iCategory);

// Files the canned instruction e-mail of a key ("Budget", "Formations",
// "ScheduleBidding", "Redshirts", "Training") for the user's team, from
// "Sideline team", category 4, with the take-action code 1. The four Training
// Camp e-mails carry the camp week their tasks belong to and the stage "TC";
// "Training" carries the current week and the stage "OS", since it is sent in
// the offseason. An unknown key files nothing.
void SendInstructionEmail(const std::string& sKey);
// The body of a key's instruction e-mail (empty for an unknown key).
std::string InstructionMessage(const std::string& sKey);

} // namespace modEmails
