#include "engine/PBPPassNarration.h"

namespace modPBPText {

PBPValues PassNarratorValues(const PassNames& n, const clsGameInfo& g, const PBPPlayInputs& in) {
    PBPValues v = PassValues(n, g, in);
    v.Set("tackler", OrTheDefense(n.sTackler));
    return v;
}

PBPNarration TellGainBand(PBPTable table, std::string_view sBand, std::int16_t n, bool bTackler,
                          const PBPValues& values) {
    const std::int16_t r = DrawVariant(n);
    if (!bTackler)
        return Tell(table, std::string(sBand) + ".notackler", 1, values);
    return Tell(table, sBand, r, values);
}

const char* CatchFumbleBranch(std::int16_t iYardage) {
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
    return "post";
}

} // namespace modPBPText
