/*
 * Reshapes an already open stats database with one SQL script, so that no row left in the tables
 * it edits points at a removed team or conference.
 */
#include "SmallTemplate.h" // found beside this file from the benchmarks' build too

#include "platform/Database.h"

namespace testing_support {

void MakeSmallTemplate(platform::Database& db) {
    // Rivals pair neighbours: an odd Id takes Id + 1, an even one Id - 1, so 3 and 4 name each
    // other and both stay in one division. Bowl slots of removed conferences or teams become 0,
    // but a fixed match-up is deleted if either team is gone.
    db.ExecuteScript(
        "DELETE FROM Teams WHERE Id > 12;"
        "UPDATE Teams SET Conference = 1, Division = 1 WHERE Id BETWEEN 1 AND 4;"
        "UPDATE Teams SET Conference = 1, Division = 2 WHERE Id BETWEEN 5 AND 8;"
        "UPDATE Teams SET Conference = 12, Division = 0 WHERE Id BETWEEN 9 AND 12;"
        "UPDATE Teams SET Rival = CASE WHEN Id % 2 = 1 THEN Id + 1 ELSE Id - 1 END, RivalWeek = 15;"
        "DELETE FROM Conference WHERE Id NOT IN (1, 12);"
        "UPDATE Conference SET teams = 8 WHERE Id = 1;"
        "UPDATE Conference SET IndepRule = 9 WHERE Id = 12;"
        "UPDATE BowlGames SET Conf1 = 0, Conf1Rank = 0 WHERE Conf1 NOT IN (0, 1, 12);"
        "UPDATE BowlGames SET Conf2 = 0, Conf2Rank = 0 WHERE Conf2 NOT IN (0, 1, 12);"
        "UPDATE BowlGames SET Team1 = 0 WHERE Team1 > 12;"
        "UPDATE BowlGames SET Team2 = 0 WHERE Team2 > 12;"
        "DELETE FROM SchedMatch WHERE Team1 > 12 OR Team2 > 12;");
}

} // namespace testing_support
