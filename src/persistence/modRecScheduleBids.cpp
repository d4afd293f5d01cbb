/*
 * Maps one team's 32 bid slots onto two 16-place arrays of the save file, Request and then
 * SeriesMark, in a single layout that later calls share.
 */
#include "persistence/modRecScheduleBids.h"

#include "persistence/RecordRanges.h"

namespace modRecScheduleBids {

const clsRecordLayout<TeamBids>& Layout() {
    static const clsRecordLayout<TeamBids> layout = [] {
        using namespace RecordRanges;
        constexpr int kSeries = 16;
        clsRecordLayout<TeamBids> L("schedule request record");
        L.IntegerArray(
             "Request", kSeries, 1, 15, [](TeamBids& a, int w) { return a[static_cast<std::size_t>(w)]; },
             [](TeamBids& a, int w, std::int16_t v) { a[static_cast<std::size_t>(w)] = v; })
            .Range(-kMaxTeam, kMaxTeam);
        // Place w sits 16 slots further on: the mark of week 3 is slot 19, beside its request in
        // slot 3.
        L.IntegerArray(
             "SeriesMark", kSeries, 1, 15, [](TeamBids& a, int w) { return a[static_cast<std::size_t>(kSeries + w)]; },
             [](TeamBids& a, int w, std::int16_t v) { a[static_cast<std::size_t>(kSeries + w)] = v; })
            .Range(0, kMaxInteger); // the next league year for a series, else 0
        return L;
    }();
    return layout;
}

} // namespace modRecScheduleBids
