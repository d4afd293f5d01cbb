// The quarterback's own run: a designed keeper or draw, or a broken pass play
// he had to run himself. Every outcome has one sentence, so nothing is drawn.
#include "engine/PBPNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// Keys are joined at run time from the kind, the outcome or yardage band, and sometimes ".oob", so
// the compiler cannot catch a missing row. "draw." and "keeper." need the same twelve endings;
// "broken." has ten, because its fumble is not split by yardage. Each key has one row, numbered 1.
constexpr PBPSentence kQBKeeper[] = {
    // A designed draw.
    {"draw.fumble.short", 1, "{runner} runs a draw.[B] {tackler} reacted quick and makes a big hit![B] Fumble!"},
    {"draw.fumble.mid", 1, "{runner} runs a draw.[B] He catches the defense on its heels and sprints through for a nice pickup[B]. Whoah! Big hit by {tackler}[B], Fumble!"},
    {"draw.fumble.long", 1, "{runner} runs a draw.[B] The defense isn't ready for this. There's some daylight there![B] He races for the endzone but gets hammered by {tackler}![B] The ball's out - fumble!"},
    {"draw.sack", 1, "{runner} runs a draw.[B] He doesn't get far, though, as {tackler} brings him down in the backfield for a sack."},
    {"draw.td.short", 1, "{runner} runs a draw.[B] There's some daylight there[B] and he find the endzone - touchdown!"},
    {"draw.td.long", 1, "{runner} runs a draw.[B] The defense isn't ready for this[B]. There's some daylight there![B] He races down he field and scores the touchdown! Great run by the quarterback!"},
    {"draw.short", 1, "{runner} runs a draw.[B] {tackler} reacted quick[B], but not before he could gain {gainPhrase}."},
    {"draw.short.oob", 1, "{runner} runs a draw.[B] The defense reacted quick[B], but not before he could gain {gainPhrase} and get out of bounds."},
    {"draw.mid", 1, "{runner} runs a draw.[B] He catches the defense on its heels[B] and sprints through for a nice pickup. Whoah! Big hit by {tackler}[B]."},
    {"draw.mid.oob", 1, "{runner} runs a draw.[B] He catches the defense on its heels[B] and sprints through for a nice pickup and gets out of bounds."},
    {"draw.long", 1, "{runner} runs a draw.[B] The defense isn't ready for this[B]. There's some daylight there![B] He races for the endzone but gets tripped at the end by {tackler}."},
    {"draw.long.oob", 1, "{runner} runs a draw.[B] The defense isn't ready for this[B]. There's some daylight there![B] He races for the endzone but gets shoved out of bounds."},
    // A designed keeper.
    {"keeper.fumble.short", 1, "{runner} runs a keeper.[B] But it gets sniffed out quickly by {tackler}[B], who sizes him up and makes a huge hit![B] The ball pops loose - fumble!"},
    {"keeper.fumble.mid", 1, "{runner} runs a keeper.[B] He slips a tackle into to the open field[B] and ends up with a nice run before getting smacked hard by {tackler}[B] - fumble!"},
    {"keeper.fumble.long", 1, "{runner} runs a keeper.[B] He makes a few guys miss and it's off to the races![B] Oh, {tackler} makes a monster hit from behind![B] The ball is loose - fumble!"},
    {"keeper.sack", 1, "{runner} runs a keeper.[B] But it gets sniffed out quickly by {tackler}[B], who brings him down for a sack."},
    {"keeper.td.short", 1, "{runner} runs a keeper.[B] He slips a couple defenders and dives for the endzone[B] - Touchdown!"},
    {"keeper.td.long", 1, "{runner} runs a keeper.[B] He makes a few guys miss and it's off to the races![B] He outruns them all and it's a touchdown! Great run by the quarterback!"},
    {"keeper.short", 1, "{runner} runs a keeper.[B] He makes one man miss[B] and squirts through the line to pick up {gainPhrase} before {tackler} makes the tackle."},
    {"keeper.short.oob", 1, "{runner} runs a keeper.[B] He makes one man miss[B] and squirts through the line to pick up {gainPhrase} before stepping out of bounds."},
    {"keeper.mid", 1, "{runner} runs a keeper.[B] He slips a tackle into to the open field[B] and ends up with a nice run before getting smacked by {tackler}."},
    {"keeper.mid.oob", 1, "{runner} runs a keeper.[B] He slips a tackle into to the open field[B] and ends up with a nice run, avoiding the big hit by stepping out of bounds."},
    {"keeper.long", 1, "{runner} runs a keeper.[B] He makes a few guys miss and it's off to the races![B] Oh, {tackler} caught him in the end. Man, that was close."},
    {"keeper.long.oob", 1, "{runner} runs a keeper.[B] He makes a few guys miss and it's off to the races![B] He feels the heat of two defenders closing in and steps out of bounds."},
    // A broken pass play.
    {"broken.fumble", 1, "It\u2019s a broken play, and {runner} is going to try and run it himself.[B] He's hit hard by {tackler} and the ball comes lose - Fumble!"},
    {"broken.sack", 1, "It\u2019s a broken play, and {runner} is going to try and run it himself.[B] He's immediately hit[B] and dropped for sack by {tackler}."},
    {"broken.td.short", 1, "It\u2019s a broken play, and {runner} is going to try and run it himself.[B] He slips a couple defenders and dives for the endzone[B] - Touchdown!"},
    {"broken.td.long", 1, "It\u2019s a broken play, and {runner} is going to try and run it himself.[B] He breaks past the line and finds a seam![B] No one can catch him  now - it's a touchdown! Great run by the quarterback!"},
    {"broken.short", 1, "It\u2019s a broken play, and {runner} is going to try and run it himself.[B] Not much was there as he gets stopped for {gainResult} by {tackler}."},
    {"broken.short.oob", 1, "It\u2019s a broken play, and {runner} is going to try and run it himself.[B] Not much was there, and he ducks out of bounds for {gainResult}."},
    {"broken.mid", 1, "It\u2019s a broken play, and {runner} is going to try and run it himself.[B] He shows some nice moves[B], makes one man miss and picks up positive yardage before {tackler} makes the play."},
    {"broken.mid.oob", 1, "It\u2019s a broken play, and {runner} is going to try and run it himself.[B] He shows some nice moves[B], makes one man miss and picks up positive yardage before heading out of bounds."},
    {"broken.long", 1, "It\u2019s a broken play, and {runner} is going to try and run it himself.[B] He breaks past the line and finds a seam![B] He gets caught as {tackler} made a great play to prevent the touchdown. He also ran out of steam a little."},
    {"broken.long.oob", 1, "It\u2019s a broken play, and {runner} is going to try and run it himself.[B] He breaks past the line and finds a seam![B] He races down the sideline for a sure touchdown[B], but the ref says he stepped out of bounds. Tough break."},
};

// The band of a run that did not score: 5 or less, 6 to 19, 20 and more.
const char* Band(std::int16_t iYardage) {
    // Losses and zero gains land here as well, so a run of -3 with no sack recorded is "short".
    // Touchdowns and designed-run fumbles do not use these limits; they have their own in
    // NarrateQBKeeper.
    if (iYardage <= 5)
        return "short";
    if (iYardage <= 19)
        return "mid";
    return "long";
}

} // namespace

// The array has static storage, so the table handed out can refer to it at any time.
PBPTable QBKeeperSentences() { return kQBKeeper; }

// Tests the outcomes in a fixed order: fumble, sack, touchdown, then plain yardage. A play with
// several of these set is told by the first that matches, so a fumble on a scoring run hides the
// score. The names arrive ready-made from the caller; st is read only for the game info.
PBPNarration NarrateQBKeeper(const PBPState& st, std::int16_t iRunKind, const std::string& sRunner,
                             const std::string& sTackler, const std::string& sTag) {
    const clsGameInfo& g = st.oGame;
    // The tag "Keeper" selects the "broken." rows, not the "keeper." rows, which belong to
    // designed runs. The match is exact and case-sensitive, and any other tag means a designed
    // run.
    const bool bBroken = sTag == "Keeper";
    PBPValues v;
    // Both wordings of the gain are set up front because the rows differ: the short designed runs
    // use gainPhrase, the short broken ones gainResult.
    v.Set("runner", sRunner)
        .Set("tackler", sTackler)
        .Set("gainPhrase", GainPhrase(g.iYardage))
        .Set("gainResult", GainResult(g.iYardage));
    // The fumble and sack sentences name the tackler without asking whether
    // there was one, "none" included.
    const std::string sOob = sTackler == kNobody ? ".oob" : "";

    // Each path in this block returns, so iRunKind is ignored for a broken play and the code after
    // it deals with designed runs only.
    if (bBroken) {
        // Here iFumble is enough by itself, while the designed runs below also ask for
        // GetRecFumble(1).
        if (g.iFumble >= 1)
            return Tell(kQBKeeper, "broken.fumble", 1, v);
        if (g.iSack >= 1)
            return Tell(kQBKeeper, "broken.sack", 1, v);
        // The split is at 10 yards: a 9-yard score is "broken.td.short", a 10-yard one
        // "broken.td.long".
        if (g.lScoreRunner >= 1)
            return Tell(kQBKeeper, g.iYardage < 10 ? "broken.td.short" : "broken.td.long", 1, v);
        // An 8-yard run without a tackler gives "broken." + "mid" + ".oob". The first part must be
        // a std::string, because two plain character pointers cannot be added.
        return Tell(kQBKeeper, std::string("broken.") + Band(g.iYardage) + sOob, 1, v);
    }

    // Run kind 1 is the draw; every other value is told as a keeper. The trailing dot belongs to
    // the key, so the endings added below start without one.
    const std::string sKind = iRunKind == 1 ? "draw." : "keeper.";
    // Both conditions must hold. A fumble without GetRecFumble(1) falls through and is told as a
    // sack, a touchdown or a plain run.
    if (g.iFumble >= 1 && g.GetRecFumble(1) >= 1) {
        // These limits differ from Band: below 5, 5 to 14, and 15 or more. A 5-yard run is "mid"
        // with a fumble but "short" without, and a 17-yard run is "long" here but "mid" there.
        const char* sBand = g.iYardage < 5 ? "short" : g.iYardage <= 14 ? "mid" : "long";
        return Tell(kQBKeeper, sKind + "fumble." + sBand, 1, v);
    }
    // Tested before the yardage, since a sack left to Band would come out as "short" and be told
    // as a gain.
    if (g.iSack >= 1)
        return Tell(kQBKeeper, sKind + "sack", 1, v);
    // The parentheses let the yardage choose the ending before it is joined to the kind: a 12-yard
    // draw gives "draw.td.long".
    if (g.lScoreRunner >= 1)
        return Tell(kQBKeeper, sKind + (g.iYardage < 10 ? "td.short" : "td.long"), 1, v);
    // Takes whatever is left, losses included. A keeper of 23 yards with a tackler becomes
    // "keeper.long"; one of -2 with nobody named becomes "keeper.short.oob".
    return Tell(kQBKeeper, sKind + Band(g.iYardage) + sOob, 1, v);
}

} // namespace modPBPText
