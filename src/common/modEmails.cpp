// Stand-in until the game shell is built: the one routine that drops an e-mail into a coach's inbox, as an Emails row of the statistics database.
#include "common/modEmails.h"

#include "persistence/modDatabase.h"

namespace modEmails {

std::string GetStageCode(const std::string& sStage) {
    if (sStage == "Training Camp") return "TC";
    if (sStage == "Season") return "SN";
    if (sStage == "Offseason") return "OS";
    return sStage;
}

void AddEmail(const std::string& sFrom, const std::string& sSubject, const std::string& sMessage, std::int16_t iWeek,
              const std::string& sStage, std::int16_t iCategory, std::int16_t iTeamId, std::int16_t iImportance,
              std::int32_t lPlayerId, std::int16_t iActionButton) {
    modDatabase::g_dbStats.Execute(
        "INSERT INTO Emails (\"From\", Subject, Message, Week, Stage, Category, TeamId, \"Read\", Importance, Player, "
        "ActionButton) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)",
        {sFrom, sSubject, sMessage, iWeek, GetStageCode(sStage), iCategory, iTeamId, iImportance, lPlayerId,
         iActionButton});
}

} // namespace modEmails
