/*
 * Turns the result of a pass play into a branch key and has Tell pick the sentence for it. The
 * outcome tests run in a fixed order and the first that fits wins; those that return an optional
 * give back nothing when none fits, so a caller can go on to its next test. The route helpers are
 * plain lookups on a route letter and keep no state.
 */
#include "engine/PBPPassNarration.h"

#include "engine/clsGameInfo.h"

namespace modPBPText {

PBPNarration TellGainBand(PBPTable table, std::string_view sBand, std::int16_t n, bool bTackler,
                          const PBPValues& values) {
    // Stays above the tackler test so that both paths use up the same draw; moved below it, a play
    // without a tackler would shift the rolls that follow.
    const std::int16_t r = DrawVariant(n);
    if (!bTackler)
        return Tell(table, std::string(sBand) + ".notackler", 1, values);
    return Tell(table, sBand, r, values);
}

const char* CatchFumbleBranch(std::int16_t iYardage) {
    // Losses land here too. 9 yards gives the first branch, 10 and 24 the second, 25 the third.
    if (iYardage < 10)
        return "fumble.<10";
    return iYardage < 25 ? "fumble.10-24" : "fumble.25+";
}

const char* TouchdownBranch(std::int16_t iYardage) {
    if (iYardage < 10)
        return "td.<10";
    if (iYardage < 20)
        return "td.10-19";
    return iYardage < 30 ? "td.20-29" : "td.30+";
}

std::string DeepRouteWord(std::string_view sRouteLetter, std::int16_t iYardage) {
    // Tested before the letter, so a streak of 6 yards reads as a comeback and one of 7 as a
    // streak.
    if (iYardage < 7)
        return "comeback";
    if (sRouteLetter == "s")
        return "streak";
    if (sRouteLetter == "p")
        return "post";
    if (sRouteLetter == "u")
        return "out-and-up";
    return "";
}

std::string CrossingRouteWord(std::string_view sRouteLetter) {
    if (sRouteLetter == "x")
        return "crossing";
    if (sRouteLetter == "i")
        return "in";
    return "";
}

std::string CrossingRoutePhrase(std::string_view sRouteLetter) {
    if (sRouteLetter == "x")
        return "a crossing";
    if (sRouteLetter == "i")
        return "an inside";
    return "";
}

std::string PlayActionRouteWord(std::string_view sRouteLetter) {
    if (sRouteLetter == "f")
        return "flare";
    if (sRouteLetter == "h")
        return "hook";
    if (sRouteLetter == "o")
        return "out";
    if (sRouteLetter == "x")
        return "crossing";
    if (sRouteLetter == "i")
        return "in";
    if (sRouteLetter == "c")
        return "corner";
    // Takes every letter not listed above, an empty one included, so this word is never blank.
    return "post";
}

std::optional<PBPNarration> TellSackOrPick(PBPTable table, const clsGameInfo& g, std::int16_t iSack, std::int16_t iInt,
                                           const PBPValues& values) {
    // Must come before the plain sack test, which would otherwise claim the sack with a fumble as
    // well.
    if (g.iSack > 0 && g.iFumble == 1)
        return Tell(table, "sack.fumble", 1, values);
    if (g.iSack > 0)
        return Tell(table, "sack", DrawVariant(iSack), values);
    if (g.iInt >= 1)
        return Tell(table, "int", DrawVariant(iInt), values);
    return std::nullopt;
}

PBPNarration TellDepthIncompletion(PBPTable table, const clsGameInfo& g, const PBPPlayInputs& in,
                                   const std::int16_t (&aiVariants)[3], const PBPValues& values) {
    static constexpr const char* kSets[] = {"inc.1", "inc.2", "inc.3"};
    static constexpr const char* kDrops[] = {"inc.1.drop", "inc.2.drop", "inc.3.drop"};
    // Any depth other than 1 or 2 uses the third set, which keeps the index inside all three
    // arrays.
    const std::size_t i = in.iRouteDepth == 1 ? 0 : in.iRouteDepth == 2 ? 1 : 2;
    if (g.lDroppedPass >= 1)
        return Tell(table, kDrops[i], 1, values);
    return Tell(table, kSets[i], DrawVariant(aiVariants[i]), values);
}

PBPNarration TellGainBands(PBPTable table, std::int16_t iYardage, bool bTackler, std::span<const GainBand> bands,
                           const PBPValues& values) {
    // Needs at least one band, sorted by rising iMaxYards. The loop leaves out the last band,
    // whose limit is never read: with limits 4 and 9 before it, 7 yards takes the second band and
    // 10 the last.
    for (std::size_t i = 0; i + 1 < bands.size(); ++i)
        if (iYardage <= bands[i].iMaxYards)
            return TellGainBand(table, bands[i].sBranch, bands[i].iVariants, bTackler, values);
    return TellGainBand(table, bands.back().sBranch, bands.back().iVariants, bTackler, values);
}

std::optional<PBPNarration> TellCatchFumbleOrScore(PBPTable table, const clsGameInfo& g, const PBPValues& values) {
    // A fumble outranks a score, so a play carrying both is told as a fumble.
    if (g.iFumble == 1)
        return Tell(table, CatchFumbleBranch(g.iYardage), 1, values);
    if (g.lScoreReceiver >= 1)
        return Tell(table, TouchdownBranch(g.iYardage), 1, values);
    return std::nullopt;
}

} // namespace modPBPText
