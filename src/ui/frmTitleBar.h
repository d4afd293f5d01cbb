// Stand-in until the game shell is built: the title bar's overlay mark that the close-button hover reads.
#pragma once
#include <cstdint>

class frmTitleBar {
public:
    // 1 while the player card overlay is shown, 4 while the playoff grid is.
    static inline std::int16_t g_iPlayerCard = 0;
};
