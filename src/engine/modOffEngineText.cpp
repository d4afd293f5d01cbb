// The play's line of text: who ran or threw, where and for how many yards, who
// made the tackle, the touchdown and two-point banners, and one grade sentence
// per credit or blame mark; sent to the game log with the play's penalty lines,
// followed by the snap's injury roll.
#include "engine/modOffEngine.h"

#include "core/modGlobals.h"
#include "engine/Involvement.h"
#include "engine/LineRun.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "league/modInjury.h"
#include "platform/Host.h"
#include "playbook/clsOffPlay.h"

#include <cstdlib>
#include <iterator>
#include <type_traits>
#include <string_view>
#include <utility>

namespace modOffEngine {

using namespace modSimEngine;
using involvement::D100;
using involvement::PlayerOf;
using namespace std::string_view_literals;

namespace {

// The sentence of a play nobody reads (no log open, no screen, no watcher):
// the words are dropped, and only the draws they take are made, in their place.
struct Unread {
    Unread& operator+=(std::string_view) { return *this; }
    Unread& operator+=(char) { return *this; }
    void clear() {}
};

// "RB J. Smith": position text, a space and the abbreviated name; the parts of
// a player who cannot be found are empty.
// Added to the end of s: a play's sentence is built in one string.
void AppendPosAndName(std::string& s, std::int32_t lId) {
    const auto p = PlayerOf(lId);
    if (!p) {
        s += ' ';
        return;
    }
    modSimProbabilities::AppendGamePosAndName(s, *p);
}

// The abbreviated name added to s; nothing for a player who cannot be found.
void AppendAbbrName(std::string& s, std::int32_t lId) {
    if (const auto p = PlayerOf(lId))
        modSimProbabilities::AppendGameAbbrName(s, *p);
}

// The sentence is made in a run: its words and numbers stay on the stack, and
// only a name, added to the string by the name memo, sends them on first.
void AppendPosAndName(linerun::LineRun& r, std::int32_t lId) { AppendPosAndName(r.Whole(), lId); }
void AppendAbbrName(linerun::LineRun& r, std::int32_t lId) { AppendAbbrName(r.Whole(), lId); }
void AppendNumber(linerun::LineRun& r, int iValue) { r += iValue; }

// Names and numbers of an unread sentence are not looked up.
void AppendPosAndName(Unread&, std::int32_t) {}
void AppendAbbrName(Unread&, std::int32_t) {}
void AppendNumber(Unread&, int) {}

// The hole of a run by the called play's side and kind, added to s. Its d100
// is drawn whether or not the words are kept.
template <class Text>
void AppendHoleWords(Text& s, const clsOffPlay& oPlay) {
    const std::string_view sDir = oPlay.PlayDirView();
    const bool bInside = oPlay.PlayType == 1;
    if (sDir == "L" || sDir == "R") {
        s += sDir == "L" ? "left "sv : "right "sv;
        if (D100() <= 25)
            s += "tackle "sv;
        else
            s += bInside ? "guard "sv : "end "sv;
        return;
    }
    s += bInside ? "up the middle "sv : "outside "sv;
}

// " (T1, T2). " of the tacklers, added to s; the second alone when there is no first.
template <class Text>
void AppendTacklerPart(Text& s, const clsGameInfo& g) {
    const bool bFirst = g.lTackler1 >= 1;
    if (bFirst) {
        s += " ("sv;
        AppendPosAndName(s, g.lTackler1);
    }
    if (g.lTackler2 > 0) {
        s += ", "sv;
        AppendPosAndName(s, g.lTackler2);
    }
    if (bFirst)
        s += "). "sv;
}

// How a gain ended, then the fumble's text F: " (OOB)." when the carrier went
// out of bounds (said only without a fumble), otherwise the tacklers.
template <class Text>
void AppendEndOfGain(Text& s, const clsGameInfo& g, bool bOutOfBounds, const std::string& F) {
    if (bOutOfBounds) {
        if (g.iFumble == 0)
            s += " (OOB)."sv;
    } else {
        AppendTacklerPart(s, g);
    }
    s += F;
}

constexpr std::string_view kTwoPoints = " ****Two Points!*****";
constexpr std::string_view kTouchdown = " ****Touchdown!*****";

// The passer ("QB" and his name) and the receiver (" None" when there is none).
template <class Text>
void AppendPasser(Text& s) {
    s += "QB "sv;
    if (g_lQB >= 1)
        AppendAbbrName(s, g_lQB);
}

template <class Text>
void AppendReceiver(Text& s, const clsGameInfo& g) {
    if (g.lReceiver >= 1)
        AppendPosAndName(s, g.lReceiver);
    else
        s += " None"sv;
}

// The play's sentence in m (a run into g.sPBPMes, its room kept from snap to
// snap, or an Unread that keeps nothing); F is the fumble's text, said after the play.
template <class Text>
void BuildSentence(clsGameInfo& g, Text& m, const std::string& F) {
    constexpr bool bWords = !std::is_same_v<Text, Unread>;
    const std::int16_t N = g.iYardage;
    const bool bScores = N >= g.GetTotalDistance();
    if (g.iInt == 1) {
        m += F;
    } else if (g.iSack == 1) {
        m.clear();
        AppendPasser(m);
        m += g.iOPlayType < 3 || g.iComplete == -1 ? " scrambles out of the pocket and gets sacked for a "sv
                                                    : " gets sacked for a "sv;
        AppendNumber(m, std::abs(g.iYardslost));
        m += " yard loss "sv;
        if (g.lTackler1 >= 1) {
            m += '(';
            AppendPosAndName(m, g.lTackler1);
            m += "). "sv;
        }
        m += F;
    } else if (g.iComplete == -1 || g.iOPlayType <= 2) {
        m.clear();
        if (g.lRunner != 0)
            AppendPosAndName(m, g.lRunner);
        else
            AppendPasser(m);
        m += " runs "sv;
        if (const clsOffPlay* pPlay = modGlobals::g_oOffPlays->Lookup(g.iOffensePlay))
            AppendHoleWords(m, *pPlay);
        m += "for "sv;
        AppendNumber(m, N);
        m += N == 1 ? " yard"sv : " yards"sv;
        if (g.iAction == 2 && bScores) {
            m += kTwoPoints;
        } else if (bScores) {
            m += kTouchdown;
        } else if (g.iSack == 2) {
            if (g.lTackler1 >= 1) {
                m += " ("sv;
                AppendPosAndName(m, g.lTackler1);
                m += ")."sv;
            }
        } else {
            AppendEndOfGain(m, g, g.iOB != 0 || g.iFumble != 0, F);
        }
    } else if (g.iComplete == 1) {
        if constexpr (bWords) {
            const auto sRoute = GetRouteName();
            m.clear();
            AppendPasser(m);
            m += " completes a "sv;
            AppendNumber(m, N);
            m += " yard "sv;
            if (sRoute)
                m += *sRoute;
            m += "to "sv;
            AppendReceiver(m, g);
            if (g.iAction == 2 && bScores) {
                m += kTwoPoints;
            } else if (bScores) {
                m += kTouchdown;
            } else {
                AppendEndOfGain(m, g, g.iOB != 0, F);
            }
        }
    } else if (g.iComplete == 0) {
        m.clear();
        AppendPasser(m);
        m += " throws an incomplete pass to "sv;
        AppendReceiver(m, g);
        if (g.lPassDefense < 1) {
            m += '.';
        } else {
            m += " ("sv;
            AppendPosAndName(m, g.lPassDefense);
            m += ")."sv;
        }
    }
}

} // namespace

std::optional<std::string_view> GetRouteName() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int16_t c = GetLineupSlotCode(g.lReceiver);
    if (c <= 0)
        return "pass "sv;
    const clsOffPlay* pPlay = modGlobals::g_oOffPlays->Lookup(g.iOffensePlay);
    if (!pPlay)
        return std::nullopt;
    static constexpr std::pair<char, std::string_view> kRoutes[] = {
        {'s', "streak "}, {'f', "dump off "}, {'p', "post "}, {'o', "out "},   {'c', "corner "},
        {'h', "hook "},   {'i', "in "},       {'x', "cross "}, {'a', "angle "}, {'u', "out-and-up "}};
    std::string_view sWords = "pass "sv;
    for (std::int16_t i = 1; i <= 5; ++i) {
        if (pPlay->GetOption(i) != c)
            continue;
        if (pPlay->PlayCode == 5) {
            sWords = "screen "sv;
            continue;
        }
        const std::string_view sRoute = pPlay->RouteView(i);
        if (sRoute.empty())
            continue;
        for (const auto& [cLetter, sName] : kRoutes)
            if (sRoute.front() == cLetter)
                sWords = sName;
    }
    return sWords;
}

namespace {

// The grade sentence added to the end of s (the play's own text), with no
// text of its own made and copied.
void AppendGradeText(std::string& s, std::int32_t lPlayerId, std::int16_t iCode) {
    static constexpr std::string_view kMessages[] = {
        "",
        " with the great pass.",
        " created the big run with his own skills.",
        " made a great catch.",
        " made a bad pass.",
        " missed a hole that could have resulted in a bigger gain.",
        " ran an incorrect route.",
        " missed a block that hurt the play.",
        " allowed the sack.",
        " earned a pancake on the play.",
        " had a key block on the run.",
        " missed a tackle.",
        " was out of position on the play.",
        " hurried the QB.",
        " broke up the pass.",
        " allowed the big play.",
        " dropped the pass.",
    };
    static_assert(std::size(kMessages) == 17);
    if (iCode < 1 || iCode > 16)
        return;
    const auto p = PlayerOf(lPlayerId);
    if (!p)
        return;
    // The passer, the back and the catch name the player alone; the others with his position.
    s += ' ';
    if (iCode > 5)
        modSimProbabilities::AppendGamePosAndName(s, *p);
    else
        modSimProbabilities::AppendGameAbbrName(s, *p);
    s += kMessages[iCode];
}

} // namespace

std::string BuildGradeText(std::int32_t lPlayerId, std::int16_t iCode) {
    std::string s;
    AppendGradeText(s, lPlayerId, iCode);
    return s;
}

void BuildOffensePlayText(bool bRead) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    // A loss that ends behind the offence's own goal line is told by the safety's own line.
    const bool bSafety = g.sTeamWBall == g.sField && g.iYardslost < 0 && g.iYardline <= 0;
    if (!bRead) {
        // Nobody reads the line: its draws are taken, and the game breathes as
        // it does at each line it writes.
        if (!bSafety) {
            Unread oUnread;
            BuildSentence(g, oUnread, g.sPBPMes);
        }
        platform::Host().DoEvents();
    } else {
        const std::string F = g.iFumble == 1 ? g.sPBPMes : std::string();
        if (!bSafety) {
            linerun::LineRun oSentence(g.sPBPMes);
            BuildSentence(g, oSentence, F);
        }

        const std::pair<std::int32_t, std::int16_t> aGrades[] = {
            {g.lGreatPass, 1},  {g.lCreateRun, 2},     {g.lGreatCatch, 3},   {g.lBadPass, 4},
            {g.lMissedHole, 5}, {g.lIncorrectRoute, 6}, {g.lMissBlock, 7},    {g.lSackAllowed, 8},
            {g.lPancake, 9},    {g.lRunBlock, 10},      {g.lDroppedPass, 16}, {g.lMissedTackle, 11},
            {g.lOutofPosition, 12}, {g.lQBHurry, 13},   {g.lPassDefense, 14}, {g.lBigPlayAllowed, 15}};
        for (const auto& [lId, iCode] : aGrades)
            if (lId > 0)
                AppendGradeText(g.sPBPMes, lId, iCode);

        if (!g.sPBPMes.empty())
            modGamePBP::ShowPenaltyLine(g.sPBPMes);
        for (std::int16_t i = 1; i <= 3; ++i)
            if (g.GetPenaltyOrder(i) > 0)
                modGamePBP::ShowPenaltyLine(g.GetPenaltyMes(i));
    }

    if (g.iInjury == 1)
        modInjury::CheckPlayInjury();
    else if (modGlobals::g_oConfig->iInjury == 4 && D100() <= 2)
        modInjury::CheckPlayInjury();
}

} // namespace modOffEngine
