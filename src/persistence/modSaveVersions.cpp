#include "persistence/modSaveVersions.h"

#include "core/modGlobals.h"
#include "platform/Numbers.h"

namespace modSaveVersions {

namespace {

using namespace modGlobals;

bool Before(std::int16_t iFile, eSaveVersion e) { return iFile < static_cast<std::int16_t>(e); }
bool Exactly(std::int16_t iFile, eSaveVersion e) { return iFile == static_cast<std::int16_t>(e); }

// One fix-up: for which files, and what it does to the league in memory or to
// the league database (one of the two).
struct FixUp {
    eSaveVersion eVersion;
    bool (*Applies)(std::int16_t iFile, eSaveVersion e);
    void (*League)();
    void (*Database)(platform::Database& db);
};

// In version order.
const FixUp kFixUps[] = {
    // Such files hold no academics or injury setting of their own: academic
    // checks come on and injuries stay off, as those leagues were played.
    {eSaveVersion::NoAcademicsOrInjurySetting, Exactly,
     [] {
         g_oOptions->iAcademics = 1;
         g_oConfig->iInjury = 0;
     },
     nullptr},
    // Before it the books' entries were kept in another form, which the bytes
    // in their place no longer mean: the books keep their keys and start empty.
    {eSaveVersion::RecordBookEntries, Before,
     [] {
         for (std::int16_t k = 1; k < static_cast<std::int16_t>(kRecordKinds); ++k)
             for (const auto& pBook : g_oTeamRecords[k])
                 for (std::int16_t s = 1; s <= 10; ++s)
                     pBook->Records(s) = clsTeamRecordInd{};
     },
     nullptr},
    // Such files hold no conference-movement setting: the conferences stay as they are.
    {eSaveVersion::RecordBookEntries, Exactly, [] { g_oConfig->iConfMovement = 0; }, nullptr},
    // The "Run N Gun" style kept a share of its runs in formation 4, which it no
    // longer uses: the share joins formation 3's.
    {eSaveVersion::RunNGunFormations, Before,
     [] {
         for (const auto& pTeam : *g_oTeams) {
             if (pTeam->iOffense != 4)
                 continue;
             pTeam->SetInsideRun(3, static_cast<std::int16_t>(platform::CInt(pTeam->GetInsideRun(4) + pTeam->GetInsideRun(3))));
             pTeam->SetInsideRun(4, 0);
             pTeam->SetOutsideRun(3, static_cast<std::int16_t>(platform::CInt(pTeam->GetOutsideRun(4) + pTeam->GetOutsideRun(3))));
             pTeam->SetOutsideRun(4, 0);
         }
     },
     nullptr},
    // The conferences' prestige levels were set anew with this version.
    {eSaveVersion::ConferencePrestige, Before, nullptr,
     [](platform::Database& db) {
         platform::Database::Transaction tx(db);
         db.Execute("Update Conference set Prestige = 1 where id < 6 or id = 10 or id = 11");
         db.Execute("Update Conference set Prestige = 2 where id = 6 or id = 9 or id = 13");
         db.Execute("Update Conference set Prestige = 3 where id = 8 or id = 12");
         db.Execute("Update Conference set Prestige = 4 where id = 7");
         tx.Commit();
     }},
};

} // namespace

void FixUpDatabase(std::int16_t iFileVersion, platform::Database& dbStats) {
    for (const FixUp& f : kFixUps)
        if (f.Database && f.Applies(iFileVersion, f.eVersion))
            f.Database(dbStats);
}

void FixUpLeague(std::int16_t iFileVersion) {
    for (const FixUp& f : kFixUps)
        if (f.League && f.Applies(iFileVersion, f.eVersion))
            f.League();
}

} // namespace modSaveVersions
