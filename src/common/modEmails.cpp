// Stand-in until the game shell is built: the one routine that drops an e-mail into a coach's inbox, as an Emails row of the statistics database.
#include "common/modEmails.h"

#include "core/modGlobals.h"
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

namespace {

struct Instruction {
    const char* sKey;
    const char* sSubject;
    std::int16_t iWeek; // 0: the current week
    const char* sMessage;
};
constexpr Instruction kInstructions[] = {
    {"Budget", "Setting budget and scouting service", 1,
     "Coach, before we move on, set the program's budget and choose a scouting service. Open the stage screen to get "
     "started."},
    {"Formations", "Set offensive and defensive philosophies", 2,
     "Coach, choose the offensive and defensive philosophies for the season this week. Open the stage screen to get "
     "started."},
    {"ScheduleBidding", "Nonconference schedule bidding", 3,
     "Coach, our open dates can be filled by bidding for nonconference games over the next three weeks. Open the stage "
     "screen to get started."},
    {"Redshirts", "Choosing players to redshirt", 6,
     "Coach, decide which players will redshirt this season before the regular season begins. Open the stage screen "
     "to get started."},
    {"Training", "Setting offseason training", 0,
     "Coach, set the players' offseason training. Open the stage screen to get started."},
};

} // namespace

void SendInstructionEmail(const std::string& sKey) {
    for (const auto& m : kInstructions) {
        if (sKey != m.sKey)
            continue;
        const std::int16_t iWeek = m.iWeek != 0 ? m.iWeek : modGlobals::g_oConfig->iWeek;
        AddEmail("Sideline team", m.sSubject, m.sMessage, iWeek, "Training Camp", 4, modGlobals::g_oConfig->iTeamSelected,
                 0, 0, 1);
        return;
    }
}

} // namespace modEmails
