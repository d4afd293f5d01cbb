// Stand-in until the offseason grading is built: one team's end-of-season report-card scores, kept in memory only; the league reset sets every member to 0.
#pragma once
#include <cstdint>

struct ReportCardScores {
    std::int16_t iPolls = 0;
    std::int16_t iTalent = 0;
    std::int16_t iRecruiting = 0;
    std::int16_t iPrestigeGap = 0;
    std::int16_t iFans = 0;
    std::int16_t iExpectations = 0;
    std::int16_t iOverall = 0;
};
