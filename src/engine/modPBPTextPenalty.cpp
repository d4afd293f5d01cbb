// The officials' side of an action: pre-snap fouls, safeties, onside and fake
// kicks told whole, and the flag commentary that follows a play.
#include "engine/modPBPText.h"

#include "core/clsPlayer.h"
#include "core/modGlobals.h"
#include "engine/PBPNarration.h"
#include "engine/clsGameInfo.h"
#include "engine/modSimEngine.h"

namespace modPBPText {

namespace {

// Keys ending in ".line" go to g_sPenaltyText and the plain ones to g_sPlayText. The safety has no
// ".line" row because it sets play text only.
constexpr PBPSentence kPenalty[] = {
    {"safety", 1, "The ball carrier gets tackled in the endzone for a safety!"},
    {"delay", 1, "Here's the snap. Wait[B] The ref blows his whistle, looks the offense took too much time on that one."},
    {"delay.line", 1, "Delay of game, loss of 5 yards on the penalty."},
    {"falsestart", 1, "There was movement on the OL before the snap. Flags are down. The refs get together."},
    {"falsestart.line", 1, "False Start, loss of 5 yards on the penalty."},
    {"kickout", 1, "{kicker} gets ready to kick[B].He shanked it! and it falls out of bounds. Penalty flags are everywhere."},
    {"kickout.line", 1, "Kick out of Bounds, the receiving team takes over at the 40 yardline."},
};

// The code alone is not enough: a matching index whose order is 0 or less does not count as a
// flag.
bool SlotOneHolds(const clsGameInfo& g, std::int32_t lCode) {
    return g.GetPenaltyIndex(1) == lCode && g.GetPenaltyOrder(1) > 0;
}

// Keeps just the text of the narration. The empty default suits the rows without placeholders;
// only "kickout" needs a value.
std::string Line(std::string_view sBranch, const PBPValues& v = {}) { return Tell(kPenalty, sBranch, 1, v).sText; }

} // namespace

PBPTable PenaltySentences() { return kPenalty; }

// Cuts the first penalty message down to the call. For "Holding on State. The Penalty is ..." the
// marker sits at 18, so the first 16 characters remain: "Holding on State". No penalty or no
// marker gives an empty string.
std::string GetShortCall(const clsGameInfo& g) {
    if (g.GetPenaltyOrder(1) <= 0)
        return {};
    const std::string sMes = g.GetPenaltyMes(1);
    const std::size_t p = sMes.find("The Penalty");
    // The position is unsigned, so with 0 or 1 the subtraction below would wrap to a huge length
    // and return the whole message.
    if (p == std::string::npos || p < 2)
        return {};
    // The message runs "... on School. The Penalty is ..."; the call ends before ". ".
    return sMes.substr(0, p - 2);
}

// True means g_sPlayText was written here; false means neither text was touched. The first
// matching case wins, so the order of the tests is their priority.
bool GetPreSnapText() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (modSimEngine::g_iFakeKick == 1 || modSimEngine::g_iOnsideKick == 1) {
        g_sPlayText = g.sPBPMes + "[B]";
        return true;
    }
    // Two points count as a safety only when iAction is not 2.
    if (g.iAction != 2 && g.iPoints == 2) {
        g_sPlayText = Line("safety");
        return true;
    }
    if (SlotOneHolds(g, 2)) {
        g_sPlayText = Line("delay");
        g_sPenaltyText = Line("delay.line");
        return true;
    }
    if (SlotOneHolds(g, 4) || SlotOneHolds(g, 19)) {
        g_sPlayText = Line("falsestart");
        g_sPenaltyText = Line("falsestart.line");
        return true;
    }
    // Without a kicker id this case is passed over and the function returns false.
    if (SlotOneHolds(g, 17) && g.lKicker != 0) {
        const auto p = modGlobals::g_oPlayers->ItemById(g.lKicker);
        PBPValues v;
        // An id that finds no player gives an empty name instead of dereferencing a null pointer.
        v.Set("kicker", p ? p->GetFullName() : std::string());
        g_sPlayText = Line("kickout", v);
        g_sPenaltyText = Line("kickout.line");
        return true;
    }
    return false;
}

void GetPenaltyText() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::string sCall = GetShortCall(g);
    // The second slot is tested first, since the single-flag text below would otherwise be used
    // for a double foul too.
    if (g.GetPenaltyOrder(2) > 0) {
        if (g.GetPenaltyTeam(1) != g.GetPenaltyTeam(2))
            g_sFlagText = "Wait, there are multiple flags on the field[B].The first is " + g.GetPenaltyMes(1) +
                          "[B]But, that will be nullified by " + g.GetPenaltyMes(2) +
                          "The penalties against the offense and defense offset. The down will be replayed.";
        else
            g_sFlagText = "Looks like ref has thrown a flag.";
        return;
    }
    // With no penalty in either slot g_sFlagText keeps its earlier value.
    if (g.GetPenaltyOrder(1) <= 0)
        return;
    const std::int32_t c = g.GetPenaltyIndex(1);
    // These four codes are the ones GetPreSnapText tests for, so the flag is not announced as a
    // surprise again and only the official call follows.
    if (c != 2 && c != 4 && c != 17 && c != 19)
        g_sFlagText = "Wait, the ref has thrown a flag[B].It looks like " + sCall + "[B].";
    else
        g_sFlagText = "Here's the official call: " + sCall + "[B].";
}

} // namespace modPBPText
