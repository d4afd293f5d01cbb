// One team's end-of-season report-card scores, kept in memory only: the league
// reset and each season's grading set every member to 0 before it is filled.
#pragma once
#include <cstdint>

struct ReportCardScores {
    std::int16_t iPolls = 0;        // 25 to 100
    std::int16_t iTalent = 0;       // 25 to 100
    std::int16_t iRecruiting = 0;   // 25 to 100
    std::int16_t iPrestigeGap = 0;  // the season's target minus the prestige it started from
    std::int16_t iFans = 0;         // fan interest at grading time
    std::int16_t iExpectations = 0; // 30 to 100
    std::int16_t iOverall = 0;      // at most 100
};
