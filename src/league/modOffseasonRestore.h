#pragma once
// The league as it stood before the close of a season: the save-file bytes of
// the league in memory and a copy of the working statistics database, both
// files beside the working one. A new year that fails half-way is put back
// from it, so the user can advance again.
#include <filesystem>

namespace modOffseason {

class RolloverRestorePoint {
public:
    // Takes the league's bytes and a consistent copy of the statistics
    // database; a league that cannot be kept so leaves the point empty.
    RolloverRestorePoint();
    ~RolloverRestorePoint();
    RolloverRestorePoint(const RolloverRestorePoint&) = delete;
    RolloverRestorePoint& operator=(const RolloverRestorePoint&) = delete;

    bool IsTaken() const { return m_bTaken; }
    // Puts the statistics database and the league back as they were taken.
    void Restore();

private:
    std::filesystem::path m_copy;
    std::filesystem::path m_league;
    bool m_bTaken = false;
};

} // namespace modOffseason
