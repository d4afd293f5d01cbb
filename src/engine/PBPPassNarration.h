#pragma once
// What the pass narrators share beyond the narrator frame: the sack and pick,
// the incompletion by route depth, the fumble or score after the catch, the
// gain bands with their no-tackler sentences, and the route words.
//
// Branch names of the pass tables: "sack.fumble", "sack", "int", "inc.<set>"
// and "inc.<set>.drop" for the incompletions (the set is a route depth or
// "short"/"long"), "fumble.<yards>" and "td.<yards>" for a fumble after the
// catch and a touchdown, "gain.<yards>" for a gain and "gain.<yards>.notackler"
// for its sentence when nobody made the tackle. A band's yards are written as
// "<10", "10-24", "25+".
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/PBPNarration.h"

namespace modPBPText {

// A gain band with a roll of n: the roll is drawn first; then a play with no
// tackler takes the band's no-tackler sentence whatever the roll gave.
PBPNarration TellGainBand(PBPTable table, std::string_view sBand, std::int16_t n, bool bTackler,
                          const PBPValues& values);

// The pass that went wrong before any catch, in the order every pass narrator
// tests it: a sack with a fumble (one sentence), a sack (a roll of iSack), an
// interception (a roll of iInt). Empty when the pass was none of them.
std::optional<PBPNarration> TellSackOrPick(PBPTable table, const clsGameInfo& g, std::int16_t iSack, std::int16_t iInt,
                                           const PBPValues& values);

// An incompletion of a route narrator with three route depths: a drop takes the
// depth's one drop sentence, anything else a roll of the depth's count.
PBPNarration TellDepthIncompletion(PBPTable table, const clsGameInfo& g, const PBPPlayInputs& in,
                                   const std::int16_t (&aiVariants)[3], const PBPValues& values);

// A gain band: gains up to iMaxYards (the last band takes every gain above the
// others) with a roll of iVariants.
struct GainBand {
    std::int16_t iMaxYards;
    const char* sBranch;
    std::int16_t iVariants;
};
PBPNarration TellGainBands(PBPTable table, std::int16_t iYardage, bool bTackler, std::span<const GainBand> bands,
                           const PBPValues& values);

// A completion that ended in a fumble or a touchdown, told by the route
// narrators' usual yard cuts; empty for any other completion.
std::optional<PBPNarration> TellCatchFumbleOrScore(PBPTable table, const clsGameInfo& g, const PBPValues& values);

// The branch of a fumble after the catch: "fumble.<10", "fumble.10-24" or
// "fumble.25+"; and of a touchdown: "td.<10", "td.10-19", "td.20-29" or
// "td.30+". Every route narrator but the flare and the screen cuts them so.
const char* CatchFumbleBranch(std::int16_t iYardage);
const char* TouchdownBranch(std::int16_t iYardage);

// Route words. The comparisons are exact (case counts).
// Streak "s", post "p", out-and-up "u", else empty; "comeback" for any gain below 7.
std::string DeepRouteWord(std::string_view sRouteLetter, std::int16_t iYardage);
// {route} and {routePhrase} of a crossing ("x") or in ("i") route; empty for any other letter.
std::string CrossingRouteWord(std::string_view sRouteLetter);
std::string CrossingRoutePhrase(std::string_view sRouteLetter);
// The route of a play-action pass: flare, hook, out, crossing, in, corner, else post.
std::string PlayActionRouteWord(std::string_view sRouteLetter);

} // namespace modPBPText
