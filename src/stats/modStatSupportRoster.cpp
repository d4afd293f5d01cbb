// Stand-in until the roster sort is built: the ids above 0 move to the front, in the order they stood.
#include "stats/modStatSupport.h"

namespace modStatSupport {

std::int16_t SortRosterGrid(const std::string&, std::string&, std::vector<std::int32_t>& alIds, std::int16_t iCount,
                            std::int16_t&, const std::string&) {
    std::int16_t n = 0;
    for (std::int16_t i = 1; i <= iCount && static_cast<std::size_t>(i) < alIds.size(); ++i)
        if (alIds[static_cast<std::size_t>(i)] > 0)
            alIds[static_cast<std::size_t>(++n)] = alIds[static_cast<std::size_t>(i)];
    return n;
}

} // namespace modStatSupport
