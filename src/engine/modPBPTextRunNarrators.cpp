// Stand-in: one plain sentence per run family until the run narrators and their tables are written.
#include "engine/PBPNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// The single row that TellRun asks for; its placeholders are filled from RunValues.
constexpr PBPSentence kRun[] = {
    {"run", 1, "{runner} takes the handoff {direction}[B] and gets {gainResult}."},
};

// Shared by the four run narrators below. The names are fetched first because the runner's
// position decides who tells the play.
PBPNarration TellRun(const PBPState& st, const PBPPlayInputs& in) {
    const RunNames n = GetBallCarrierNames(st);
    // Both the position and the play family must match. A quarterback in another family gets the
    // plain run sentence. The route letter is handed over as the tag that NarrateQBKeeper compares
    // with "Keeper".
    if (n.sRunnerPos == "QB" && (in.iPlayFamily == 1 || in.iPlayFamily == 2))
        return NarrateQBKeeper(st, in.iRunKind, n.sRunner, n.sTackler, in.sRouteLetter);
    return Tell(kRun, "run", 1, RunValues(n, st.oGame, in));
}

} // namespace

PBPNarration NarrateInsideRun(const PBPState& st, const PBPPlayInputs& in) { return TellRun(st, in); }
PBPNarration NarrateOutsideRun(const PBPState& st, const PBPPlayInputs& in) { return TellRun(st, in); }
PBPNarration NarrateReverseRun(const PBPState& st, const PBPPlayInputs& in) { return TellRun(st, in); }
PBPNarration NarrateOptionRun(const PBPState& st, const PBPPlayInputs& in) { return TellRun(st, in); }

PBPTable InsideRunSentences() { return kRun; }
PBPTable OutsideRunSentences() { return kRun; }
PBPTable ReverseRunSentences() { return kRun; }
PBPTable OptionRunSentences() { return kRun; }
// An empty table: it offers no sentences.
PBPTable FrameSentences() { return {}; }
PBPTable KickSentences() { return {}; }
PBPTable PenaltySentences() { return {}; }

} // namespace modPBPText
