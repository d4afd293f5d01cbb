/*
 * Turns the facts of a finished snap into commentary text by filling named slots in sentence
 * templates. The name routines read the game state and the lineup, PassValues and RunValues turn
 * those names and the yardage into a PBPValues map, and Tell finds the table row and renders it
 * with that map. A narrator has to choose its branch and variant before calling Tell. The code
 * here only reads the game state; the one thing it advances is the random source, through
 * DrawVariant.
 */
#include "engine/PBPNarration.h"

#include "common/modRandom.h"
#include "core/clsPlayer.h"
#include "core/modGlobals.h"
#include "engine/OnFieldLineup.h"
#include "engine/clsGameInfo.h"

#include <algorithm>
#include <stdexcept>

namespace modPBPText {

namespace {

std::shared_ptr<clsPlayer> FindPlayer(std::int32_t lId) {
    if (lId == 0)
        return nullptr;
    return modGlobals::g_oPlayers->ItemById(lId);
}

// An empty slot holds 0, so without the test on lSlot a play with no receiver (id 0) would match
// the first empty slot and be called "FB".
bool Is(std::int32_t lPlayer, std::int32_t lSlot) { return lSlot > 0 && lPlayer == lSlot; }

// Rendering never consults this list; it replaces whatever name has a value. Some entries, such as
// route and kickReturn, are set by neither PassValues nor RunValues.
constexpr std::string_view kPlaceholders[] = {
    "passer",      "receiver",      "receiverSlot", "runner",      "runnerPos",  "tackler",
    "missedTackler", "beatenDefender", "blocker",   "interceptor", "yards",      "gainPhrase",
    "gainResult",  "direction",     "route",        "routePhrase", "kicker",     "returner",
    "spot",        "receivingTeam", "kickReturn",   "kickLength",  "fgLength",   "returnYards",
    "snapAbbr",    "ballAbbr",      "timeoutTeam",  "recoveringTeam", "recoverer",
};

} // namespace

std::string PlayerName(std::int32_t lPlayerId, std::string_view sFallback) {
    const auto p = FindPlayer(lPlayerId);
    if (!p)
        return std::string(sFallback);
    return p->GetPos() + " " + p->GetFullName();
}

// The slot word comes from where the man lined up, while sReceiver carries his own listed
// position, so the two can differ. A receiver found in none of the tested slots, id 0 included,
// gets "RB".
PassNames GetReceiverNames(const PBPState& st) {
    const clsGameInfo& g = st.oGame;
    const OnFieldLineup& l = st.oLineup;
    PassNames n;
    const std::int32_t r = g.lReceiver;
    if (Is(r, l.g_lFB))
        n.sReceiverSlot = "FB";
    else if (Is(r, l.g_alTE[1]) || Is(r, l.g_alTE[2]))
        n.sReceiverSlot = "TE";
    else if (Is(r, l.g_alWR[1]))
        n.sReceiverSlot = "SE";
    else if (Is(r, l.g_alWR[2]))
        n.sReceiverSlot = "FL";
    else if (Is(r, l.g_alWR[3]) || Is(r, l.g_alWR[4]) || Is(r, l.g_alWR[5]))
        n.sReceiverSlot = "Slot WR";
    else
        n.sReceiverSlot = "RB";
    n.sReceiver = PlayerName(r, "the receiver");
    n.sPasser = PlayerName(l.g_lQB, "QB");
    n.sTackler = PlayerName(g.lTackler1, kNobody);
    n.sMissedTackler = PlayerName(g.lMissedTackle, kNobody);
    n.sBeatenDefender = PlayerName(g.lBigPlayAllowed, kNobody);
    return n;
}

RunNames GetBallCarrierNames(const PBPState& st) {
    const clsGameInfo& g = st.oGame;
    const OnFieldLineup& l = st.oLineup;
    RunNames n;
    const std::int32_t r = g.lRunner;
    n.sRunnerPos = Is(r, l.g_lQB) ? "QB" : Is(r, l.g_lFB) ? "FB" : "RB";
    // The tailback is announced as "RB" whatever his listed position, so PlayerName, which uses
    // the listed one, does not serve here. The passer below is likewise always "QB".
    if (const auto p = FindPlayer(r))
        n.sRunner = Is(r, l.g_lRB) ? "RB " + p->GetFullName() : p->GetPos() + " " + p->GetFullName();
    else
        n.sRunner = "RB";
    if (const auto p = FindPlayer(l.g_lQB))
        n.sPasser = "QB " + p->GetFullName();
    else
        n.sPasser = "QB";
    n.sTackler = PlayerName(g.lTackler1, kNobody);
    n.sMissedTackler = PlayerName(g.lMissedTackle, kNobody);
    n.sBlocker = PlayerName(g.lRunBlock, kNobody);
    return n;
}

// Replaces the value of a name already present, so each name is held once and a narrator can
// override a standard value. Returning the object allows the chained calls below.
PBPValues& PBPValues::Set(std::string_view sName, std::string sValue) {
    for (auto& [sKey, sOld] : m_values)
        if (sKey == sName) {
            sOld = std::move(sValue);
            return *this;
        }
    m_values.emplace_back(std::string(sName), std::move(sValue));
    return *this;
}

// The pointer refers into the vector, so a later Set that adds a name may invalidate it.
const std::string* PBPValues::Find(std::string_view sName) const {
    for (const auto& [sKey, sValue] : m_values)
        if (sKey == sName)
            return &sValue;
    return nullptr;
}

std::int16_t DrawVariant(std::int16_t n) { return static_cast<std::int16_t>(modRandom::RandomInteger(1, n)); }

const PBPSentence* FindSentence(PBPTable table, std::string_view sBranch, std::int16_t iVariant) {
    for (const PBPSentence& s : table)
        if (s.sBranch == sBranch && s.iVariant == iVariant)
            return &s;
    return nullptr;
}

// One pass from left to right. Inserted values go straight to the output and are not scanned
// again, so braces inside a player's name stay as they are.
std::string RenderSentence(std::string_view sTemplate, const PBPValues& values) {
    std::string s;
    s.reserve(sTemplate.size() + 64);
    std::size_t i = 0;
    while (i < sTemplate.size()) {
        if (sTemplate[i] == '{') {
            const std::size_t iEnd = sTemplate.find('}', i + 1);
            if (iEnd != std::string_view::npos) {
                if (const std::string* pValue = values.Find(sTemplate.substr(i + 1, iEnd - i - 1))) {
                    s += *pValue;
                    i = iEnd + 1;
                    continue;
                }
            }
        }
        // Also reached by a brace with no partner or an unknown name: only the brace is copied and
        // the scan resumes right after it. In "{a{runner}" the name "a{runner" is unknown, so "{a"
        // is copied and {runner} is still replaced.
        s += sTemplate[i++];
    }
    return s;
}

PBPNarration Tell(PBPTable table, std::string_view sBranch, std::int16_t iVariant, const PBPValues& values) {
    const PBPSentence* p = FindSentence(table, sBranch, iVariant);
    // A draw wider than the branch fails only when the missing variant comes up: DrawVariant(4) on
    // three rows throws on a 4 alone.
    if (!p)
        throw std::logic_error("commentary has no sentence " + std::string(sBranch) + " " + std::to_string(iVariant));
    return PBPNarration{std::string(sBranch), iVariant, RenderSentence(p->sText, values)};
}

// Each test relies on the earlier ones having returned: 2 and 3 give "a few yards", 4 to 6 "some
// yards", 7 and up "a bunch of yards".
std::string GainPhrase(std::int16_t iYardage) {
    if (iYardage < 0)
        return "a loss";
    if (iYardage == 0)
        return "almost a yard";
    if (iYardage == 1)
        return "about a yard";
    if (iYardage <= 3)
        return "a few yards";
    if (iYardage <= 6)
        return "some yards";
    return "a bunch of yards";
}

// Same bands as GainPhrase with other words: 5 yards is "some yards" there and "a short gain"
// here.
std::string GainResult(std::int16_t iYardage) {
    if (iYardage < 0)
        return "a loss";
    if (iYardage == 0)
        return "no gain";
    if (iYardage == 1)
        return "about a yard";
    if (iYardage <= 3)
        return "a minimal gain";
    if (iYardage <= 6)
        return "a short gain";
    return "a nice gain";
}

// The code alone is not enough; a slot whose order is 0 does not count even when its index
// matches.
bool PenaltySlotOneHolds(const clsGameInfo& g, std::int32_t lCode) {
    return g.GetPenaltyIndex(1) == lCode && g.GetPenaltyOrder(1) > 0;
}

std::string DirectionWord(std::string_view sDirection) { return sDirection == "R" ? "right" : "left"; }

// The interceptor is looked up here because PassNames has no field for him. Yards keep their sign,
// so a loss of 4 inserts "-4". A missing tackler goes in as "none", so the narrator must pick a
// branch that does not mention him.
PBPValues PassValues(const PassNames& n, const clsGameInfo& g, const PBPPlayInputs& in) {
    PBPValues v;
    v.Set("passer", n.sPasser)
        .Set("receiver", n.sReceiver)
        .Set("receiverSlot", n.sReceiverSlot)
        .Set("tackler", n.sTackler)
        .Set("missedTackler", n.sMissedTackler)
        .Set("beatenDefender", n.sBeatenDefender)
        .Set("interceptor", PlayerName(g.lIntPlayer, "the defender"))
        .Set("yards", std::to_string(g.iYardage))
        .Set("gainPhrase", GainPhrase(g.iYardage))
        .Set("gainResult", GainResult(g.iYardage))
        .Set("direction", DirectionWord(in.sDirection));
    return v;
}

// No receiver or interceptor is set, so a run sentence using {receiver} would show the braces.
PBPValues RunValues(const RunNames& n, const clsGameInfo& g, const PBPPlayInputs& in) {
    PBPValues v;
    v.Set("passer", n.sPasser)
        .Set("runner", n.sRunner)
        .Set("runnerPos", n.sRunnerPos)
        .Set("tackler", n.sTackler)
        .Set("missedTackler", n.sMissedTackler)
        .Set("blocker", n.sBlocker)
        .Set("yards", std::to_string(g.iYardage))
        .Set("gainPhrase", GainPhrase(g.iYardage))
        .Set("gainResult", GainResult(g.iYardage))
        .Set("direction", DirectionWord(in.sDirection));
    return v;
}

// NarrateQBKeeper takes other parameters and so cannot be returned as a PBPNarrator.
PBPNarrator NarratorOfFamily(std::int16_t iPlayFamily) {
    switch (iPlayFamily) {
    case 1: return &NarrateInsideRun;
    case 2: return &NarrateOutsideRun;
    case 3: return &NarrateReverseRun;
    case 4: return &NarrateOptionRun;
    case 5: return &NarratePlayAction;
    case 6: return &NarrateScreenPass;
    case 7: return &NarrateFlareRoute;
    case 8: return &NarrateHookRoute;
    case 9: return &NarrateOutRoute;
    case 10: return &NarrateCrossingRoute;
    case 11: return &NarrateCornerRoute;
    default: return &NarrateDeepRoute;
    }
}

// The entries are spans over the tables' own rows; only the vector is built anew on each call.
std::vector<PBPTableEntry> AllSentenceTables() {
    return {
        {"InsideRun", InsideRunSentences()},     {"OutsideRun", OutsideRunSentences()},
        {"ReverseRun", ReverseRunSentences()},   {"OptionRun", OptionRunSentences()},
        {"PlayAction", PlayActionSentences()},   {"ScreenPass", ScreenPassSentences()},
        {"FlareRoute", FlareRouteSentences()},   {"HookRoute", HookRouteSentences()},
        {"OutRoute", OutRouteSentences()},       {"CrossingRoute", CrossingRouteSentences()},
        {"CornerRoute", CornerRouteSentences()}, {"DeepRoute", DeepRouteSentences()},
        {"QBKeeper", QBKeeperSentences()},       {"Frame", FrameSentences()},
        {"Kick", KickSentences()},               {"Penalty", PenaltySentences()},
    };
}

std::span<const std::string_view> KnownPlaceholders() { return kPlaceholders; }

} // namespace modPBPText
