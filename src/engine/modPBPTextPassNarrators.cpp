// Stand-in: one plain sentence per pass family until the pass narrators and their tables are written.
#include "engine/PBPNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// Tell is asked for a row by its key and number, so a key renamed here must also be renamed in
// TellPass.
constexpr PBPSentence kPass[] = {
    {"complete", 1, "{passer} drops back to pass[B] and finds {receiver} for {gainResult}."},
    {"incomplete", 1, "{passer} drops back to pass[B] and the pass falls incomplete."},
};

// Shared body of the eight pass narrators below. It gathers the receiver names and play values
// first, then lets the completion flag alone choose the sentence.
PBPNarration TellPass(const PBPState& st, const PBPPlayInputs& in) {
    const PBPValues v = PassValues(GetReceiverNames(st), st.oGame, in);
    // Only the value 1 tells a completion; 0 or anything else reads as incomplete, and that
    // sentence uses neither the receiver nor the gain.
    return Tell(kPass, st.oGame.iComplete == 1 ? "complete" : "incomplete", 1, v);
}

} // namespace

PBPNarration NarratePlayAction(const PBPState& st, const PBPPlayInputs& in) { return TellPass(st, in); }
PBPNarration NarrateScreenPass(const PBPState& st, const PBPPlayInputs& in) { return TellPass(st, in); }
PBPNarration NarrateFlareRoute(const PBPState& st, const PBPPlayInputs& in) { return TellPass(st, in); }
PBPNarration NarrateHookRoute(const PBPState& st, const PBPPlayInputs& in) { return TellPass(st, in); }
PBPNarration NarrateOutRoute(const PBPState& st, const PBPPlayInputs& in) { return TellPass(st, in); }
PBPNarration NarrateCrossingRoute(const PBPState& st, const PBPPlayInputs& in) { return TellPass(st, in); }
PBPNarration NarrateCornerRoute(const PBPState& st, const PBPPlayInputs& in) { return TellPass(st, in); }
PBPNarration NarrateDeepRoute(const PBPState& st, const PBPPlayInputs& in) { return TellPass(st, in); }

// All eight tables are the same array, which has static storage, so a returned table can refer to
// it for the whole run.
PBPTable PlayActionSentences() { return kPass; }
PBPTable ScreenPassSentences() { return kPass; }
PBPTable FlareRouteSentences() { return kPass; }
PBPTable HookRouteSentences() { return kPass; }
PBPTable OutRouteSentences() { return kPass; }
PBPTable CrossingRouteSentences() { return kPass; }
PBPTable CornerRouteSentences() { return kPass; }
PBPTable DeepRouteSentences() { return kPass; }

} // namespace modPBPText
