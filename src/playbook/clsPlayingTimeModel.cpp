/*
 * Fills, suggests, tests and stores the playing-time boxes by walking two constant tables, one per
 * side of the ball, in which row i - 1 describes box i. A row ties the caption to the chart member
 * holding the share, the depth slot naming the players, a rating function and the scale that turns
 * a rating gap into a share. LoadPT must run first: it remembers the team id that SuggestPT and
 * SavePT look up again. Boxes hold plain text, so SavePT parses them before it writes the chart.
 */
#include "playbook/clsPlayingTimeModel.h"

#include "common/modGlobalFunctions.h"
#include "core/modGlobals.h"

#include <charconv>
#include <optional>

namespace {

using eScale = clsPlayingTimeModel::eScale;
using OverallOf = double (*)(const clsPlayer&);

// pStored is a pointer to member, so one loop can read or write differently named chart fields
// through chart.*pStored. A new row shifts the box numbers after it and needs the fixed counts of
// 18 changed too.
struct OffSlot {
    const char* sCaption;
    std::int16_t clsOffDepth::*pStored;
    clsOffDepth::eSlot eSlot;
    OverallOf Overall;
    eScale eScaleUsed;
};

// The two pass-down line slots set iBehind to 3, the others 2. An empty entry 3 therefore gives 90
// for those two even when entry 2 holds a player.
struct DefSlot {
    const char* sCaption;
    std::int16_t clsDefDepth::*pStored;
    clsDefDepth::eSlot eSlot;
    std::int16_t iBehind; // the entry compared with the starter
    OverallOf Overall;
    eScale eScaleUsed;
};

using O = clsOffDepth::eSlot;
using D = clsDefDepth::eSlot;

// Boxes 1 to 18 of the offence, in box order.
const OffSlot kOffSlots[] = {
    {"Quarterback", &clsOffDepth::PlayQB, O::QB, [](const clsPlayer& p) { return p.GetQBOverall(0); }, eScale::Quarterback},
    {"Running back", &clsOffDepth::PlayRB, O::RB, [](const clsPlayer& p) { return p.GetRBOverall(0); }, eScale::NineStep},
    {"Fullback", &clsOffDepth::PlayFB, O::FB, [](const clsPlayer& p) { return p.GetFBOverall(0); }, eScale::NineStep},
    {"Split end", &clsOffDepth::PlaySE, O::SE, [](const clsPlayer& p) { return p.GetWROverall(1, 0); }, eScale::NineStep},
    {"Flanker", &clsOffDepth::PlayFL, O::FL, [](const clsPlayer& p) { return p.GetWROverall(1, 0); }, eScale::NineStep},
    {"Tight end", &clsOffDepth::PlayTE, O::TE, [](const clsPlayer& p) { return p.GetTEOverall(0); }, eScale::NineStep},
    {"Left tackle", &clsOffDepth::PlayLT, O::LT, [](const clsPlayer& p) { return p.GetOLOverall(2); }, eScale::OffensiveLine},
    {"Left guard", &clsOffDepth::PlayLG, O::LG, [](const clsPlayer& p) { return p.GetOLOverall(2); }, eScale::OffensiveLine},
    {"Center", &clsOffDepth::PlayC, O::C, [](const clsPlayer& p) { return p.GetOLOverall(2); }, eScale::OffensiveLine},
    {"Right guard", &clsOffDepth::PlayRG, O::RG, [](const clsPlayer& p) { return p.GetOLOverall(2); }, eScale::OffensiveLine},
    {"Right tackle", &clsOffDepth::PlayRT, O::RT, [](const clsPlayer& p) { return p.GetOLOverall(2); }, eScale::OffensiveLine},
    {"Wingback", &clsOffDepth::PlayWB, O::Wingback, [](const clsPlayer& p) { return p.GetWingBackOverall(0); }, eScale::NineStep},
    {"Short yardage QB", &clsOffDepth::PlayShortQB, O::ShortQB, [](const clsPlayer& p) { return p.GetQBOverall(1); }, eScale::Quarterback},
    {"Short yardage RB", &clsOffDepth::PlayShortRB, O::ShortRB, [](const clsPlayer& p) { return p.GetRBOverall(1); }, eScale::Situational},
    {"3rd down RB", &clsOffDepth::PlayThirdRB, O::ThirdRB, [](const clsPlayer& p) { return p.GetRBOverall(2); }, eScale::Situational},
    {"Passing down FB", &clsOffDepth::PlayPassFB, O::PassFB, [](const clsPlayer& p) { return p.GetFBOverall(1); }, eScale::Situational},
    {"Third WR", &clsOffDepth::PlayThirdWR, O::ThirdWR, [](const clsPlayer& p) { return p.GetWROverall(1, 0); }, eScale::Situational},
    {"Passing down TE", &clsOffDepth::PlayPassTE, O::PassTE, [](const clsPlayer& p) { return p.GetTEOverall(1); }, eScale::Situational},
};

// Boxes 1 to 17 of the defence. Box 2 edits the LDT slot, which a one-tackle
// front fills and the depth chart heads "NT"; box 3 the RDT slot, "4-3 DT".
const DefSlot kDefSlots[] = {
    {"Left DE", &clsDefDepth::PlayLDE, D::LDE, 2, [](const clsPlayer& p) { return p.GetDEOverall(2); }, eScale::NineStep},
    {"Nose tackle", &clsDefDepth::PlayLDT, D::LDT, 2, [](const clsPlayer& p) { return p.GetDTOverall(2); }, eScale::NineStep},
    {"4-3 DT", &clsDefDepth::PlayRDT, D::RDT, 2, [](const clsPlayer& p) { return p.GetDTOverall(2); }, eScale::NineStep},
    {"Right DE", &clsDefDepth::PlayRDE, D::RDE, 2, [](const clsPlayer& p) { return p.GetDEOverall(2); }, eScale::NineStep},
    {"Strong side LB", &clsDefDepth::PlaySLB, D::SLB, 2, [](const clsPlayer& p) { return p.GetOLBOverall(2); }, eScale::Linebacker},
    {"Middle LB", &clsDefDepth::PlayMLB, D::MLB, 2, [](const clsPlayer& p) { return p.GetILBOverall(2); }, eScale::Linebacker},
    {"Right inside LB", &clsDefDepth::PlayRILB, D::RILB, 2, [](const clsPlayer& p) { return p.GetILBOverall(2); }, eScale::Linebacker},
    {"Weak side LB", &clsDefDepth::PlayWLB, D::WLB, 2, [](const clsPlayer& p) { return p.GetOLBOverall(2); }, eScale::Linebacker},
    {"Primary CB", &clsDefDepth::PlayPCB, D::PCB, 2, [](const clsPlayer& p) { return p.GetCBOverall(1); }, eScale::Secondary},
    {"Secondary CB", &clsDefDepth::PlaySCB, D::SCB, 2, [](const clsPlayer& p) { return p.GetCBOverall(1); }, eScale::Secondary},
    {"Strong safety", &clsDefDepth::PlaySS, D::SS, 2, [](const clsPlayer& p) { return p.GetSSOverall(2); }, eScale::Secondary},
    {"Free safety", &clsDefDepth::PlayFS, D::FS, 2, [](const clsPlayer& p) { return p.GetFSOverall(2); }, eScale::Secondary},
    {"Pass downs DE", &clsDefDepth::PlayPDE, D::PDE, 3, [](const clsPlayer& p) { return p.GetDEOverall(1); }, eScale::NineStep},
    {"Pass downs DT", &clsDefDepth::PlayPDT, D::PDT, 3, [](const clsPlayer& p) { return p.GetDTOverall(1); }, eScale::NineStep},
    {"Fifth DL", &clsDefDepth::PlayDL, D::DLDepth, 2, [](const clsPlayer& p) { return p.GetDTOverall(2); }, eScale::NineStep},
    {"Nickel LB", &clsDefDepth::PlayNLB, D::LBDepth, 2, [](const clsPlayer& p) { return p.GetOLBOverall(0); }, eScale::Linebacker},
    {"Nickel DB", &clsDefDepth::PlayNDB, D::DBDepth, 2, [](const clsPlayer& p) { return p.GetCBOverall(1); }, eScale::Secondary},
};

constexpr const char* kAllStartersCaption = "All starters' playing time";

// The number a box holds as typed, before rounding; the grammar is the typed
// whole-number reader's, which must have accepted the text first. Read without
// the locale, which the windowing library sets from the environment.
std::optional<double> TypedValue(const std::string& sText) {
    // The code below relies on accepted text holding at least one character that is not a space:
    // otherwise find_first_not_of would give npos and sText[b] would index with it.
    if (!modGlobalFunctions::ParseTypedInt16(sText))
        return std::nullopt;
    std::size_t b = sText.find_first_not_of(' ');
    std::size_t e = sText.find_last_not_of(' ') + 1;
    // from_chars reads a leading minus but not a plus, so "+50" has to lose its sign here or it
    // would give no value.
    if (sText[b] == '+')
        ++b;
    double d = 0;
    // from_chars stops at the first character it cannot use and still reports success, so p is
    // compared with the end to make sure the whole text was the number.
    const auto [p, ec] = std::from_chars(sText.data() + b, sText.data() + e, d);
    if (ec != std::errc() || p != sText.data() + e)
        return std::nullopt;
    return d;
}

std::int16_t Suggest(std::int32_t lFirst, std::int32_t lBehind, OverallOf Overall, eScale eScaleUsed) {
    // Entries hold player ids, and anything below 1 is an empty place. Without two players there
    // is no gap to measure, so the fixed share of 90 is used.
    if (lFirst < 1 || lBehind < 1)
        return 90;
    const auto pFirst = modGlobals::g_oPlayers->ItemById(lFirst);
    const auto pBehind = modGlobals::g_oPlayers->ItemById(lBehind);
    // An entry that names no player counts as an empty one.
    if (!pFirst || !pBehind)
        return 90;
    // A starter rated 0 is treated like a missing one. Without this test the gap to a player rated
    // 0 or more would be 0 or less, and the scale would answer with its lowest share, such as 50
    // on NineStep.
    const double dStarter = Overall(*pFirst);
    if (dStarter == 0)
        return 90;
    // The gap is negative when the player behind is rated higher; it then falls in the scale's
    // first band. Ratings 60 and 66 on NineStep give -6 and so 50.
    return clsPlayingTimeModel::ScaleValue(eScaleUsed, dStarter - Overall(*pBehind));
}

} // namespace

// Bands are tried from the left and the first limit not exceeded wins, so each list must stay in
// ascending order of limit. On NineStep a difference of 7 passes over 2, 4 and 6, meets 8 and
// gives 65; 20.5 exceeds the last limit, 20, and gives the closing value, 90.
std::int16_t clsPlayingTimeModel::ScaleValue(eScale eWhich, double dDifference) {
    struct Band {
        double dLimit;
        std::int16_t iValue;
    };
    auto Pick = [dDifference](std::initializer_list<Band> bands, std::int16_t iAbove) {
        for (const Band& b : bands)
            if (dDifference <= b.dLimit)
                return b.iValue;
        return iAbove;
    };
    switch (eWhich) {
    case eScale::NineStep:
        return Pick({{2, 50}, {4, 55}, {6, 60}, {8, 65}, {10, 70}, {13, 75}, {16, 80}, {20, 85}}, 90);
    case eScale::Quarterback: return Pick({{5, 60}, {15, 80}}, 100);
    case eScale::OffensiveLine: return Pick({{5, 60}, {10, 70}, {15, 80}}, 100);
    case eScale::Situational: return Pick({{5, 80}, {10, 90}}, 100);
    case eScale::Linebacker: return Pick({{5, 70}, {10, 75}, {15, 80}, {20, 85}}, 90);
    case eScale::Secondary: return Pick({{5, 70}, {10, 75}, {15, 80}, {20, 85}, {25, 90}}, 95);
    }
    // Reached only for a value outside the enumerators, since each case above returns.
    return 90;
}

std::string clsPlayingTimeModel::Caption(bool bOffense, std::int16_t iBox) {
    // Box 19 is beyond both tables, so it is answered before the range tests, which would give it
    // an empty caption.
    if (iBox == kAllStarters)
        return kAllStartersCaption;
    if (iBox < 1)
        return {};
    if (bOffense)
        return iBox <= 18 ? kOffSlots[iBox - 1].sCaption : std::string();
    return iBox <= 17 ? kDefSlots[iBox - 1].sCaption : std::string();
}

// The id is kept before the team is looked up. For an unknown id the boxes keep their earlier
// text, and the later calls look up that same id.
void clsPlayingTimeModel::LoadPT(const std::string& sTeamId) {
    m_sTeamId = sTeamId;
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam)
        return;
    if (m_bOffense) {
        const clsOffDepth& chart = *pTeam->OffDepth();
        for (std::int16_t i = 1; i <= 18; ++i)
            SetBox(i, std::to_string(chart.*kOffSlots[i - 1].pStored));
    } else {
        const clsDefDepth& chart = *pTeam->DefDepth();
        for (std::int16_t i = 1; i <= 17; ++i)
            SetBox(i, std::to_string(chart.*kDefSlots[i - 1].pStored));
    }
    // Zero means no global share: SavePT applies this box only when it is not 0. Resetting it here
    // keeps a value typed for one team from being offered for the next.
    SetBox(kAllStarters, "0");
}

// Box 19 is left alone, so a non-zero value there can still replace these suggestions when SavePT
// runs.
void clsPlayingTimeModel::SuggestPT() {
    const auto pTeam = modGlobals::g_oTeams->Item(m_sTeamId);
    if (!pTeam)
        return;
    if (m_bOffense) {
        const clsOffDepth& chart = *pTeam->OffDepth();
        for (std::int16_t i = 1; i <= 18; ++i) {
            const OffSlot& s = kOffSlots[i - 1];
            // Example for the left tackle: ratings of 78 and 70 differ by 8, which is over 5 but
            // within 10 on the OffensiveLine scale, so the box gets "70".
            SetBox(i, std::to_string(Suggest(chart.GetSlotEntry(s.eSlot, 1), chart.GetSlotEntry(s.eSlot, 2), s.Overall,
                                             s.eScaleUsed)));
        }
    } else {
        const clsDefDepth& chart = *pTeam->DefDepth();
        for (std::int16_t i = 1; i <= 17; ++i) {
            const DefSlot& s = kDefSlots[i - 1];
            SetBox(i, std::to_string(Suggest(chart.GetSlotEntry(s.eSlot, 1), chart.GetSlotEntry(s.eSlot, s.iBehind),
                                             s.Overall, s.eScaleUsed)));
        }
    }
}

// Tests come first, then the question, then the writes, so each return of false happens with the
// chart untouched. An unknown team or a declined question gives false without a further message.
bool clsPlayingTimeModel::SavePT(const std::string& s4thDownAttempts, const std::string& sMaxFGRange) {
    const auto pTeam = modGlobals::g_oTeams->Item(m_sTeamId);
    if (!pTeam)
        return false;
    const std::int16_t n = SlotCount();
    for (std::int16_t i = 1; i <= n; ++i) {
        const auto dTyped = TypedValue(Box(i));
        // The upper limit is tested on the number as typed and the lower one after rounding: 100.4
        // is refused although it rounds to 100, while 0.6 passes as 1. TypedValue has already
        // accepted the same text by the time the last test runs, so the parsed result there has a
        // value.
        if (!dTyped || *dTyped > 100 || *modGlobalFunctions::ParseTypedInt16(Box(i)) < 1) {
            modGlobalFunctions::ShowMessage(kInvalidBoxMessage);
            return false;
        }
    }
    // The two team values are checked before anything is asked or stored, so a
    // refusal leaves the chart and the team as they were.
    std::int16_t iFourthDown = 0, iMaxFG = 0;
    if (m_bOffense) {
        const auto iAttempts = modGlobalFunctions::ParseTypedInt16(s4thDownAttempts);
        const auto iRange = modGlobalFunctions::ParseTypedInt16(sMaxFGRange);
        // The subtraction is done in int, so the cast below cannot wrap: a range under -32750 is
        // refused here. A range of 55 is stored as 37.
        if (!iAttempts || !iRange || *iRange - 18 < -32768) {
            modGlobalFunctions::ShowMessage(kTeamValuesMessage);
            return false;
        }
        iFourthDown = *iAttempts;
        iMaxFG = static_cast<std::int16_t>(*iRange - 18);
    }
    // Text that does not parse counts as no global share, just like 0, and the slot boxes are
    // stored as they stand.
    const auto iAll = modGlobalFunctions::ParseTypedInt16(Box(kAllStarters));
    if (iAll && *iAll != 0) {
        // Any answer but 1 ends the save before a box is changed.
        if (modGlobalFunctions::AskYesNo(kAllStartersQuestion) != 1)
            return false;
        const std::string sAll = Box(kAllStarters);
        for (std::int16_t i = 1; i <= n; ++i)
            SetBox(i, sAll);
    }
    if (m_bOffense) {
        clsOffDepth& chart = *pTeam->OffDepth();
        // Each text was parsed above, either in the box test or as the all-starters value, so the
        // dereference has a value. The chart gets the rounded number while the box keeps the typed
        // text until it is next filled.
        for (std::int16_t i = 1; i <= 18; ++i)
            chart.*kOffSlots[i - 1].pStored = *modGlobalFunctions::ParseTypedInt16(Box(i));
        pTeam->iFourthDown = iFourthDown;
        pTeam->iMaxFG = iMaxFG;
    } else {
        clsDefDepth& chart = *pTeam->DefDepth();
        for (std::int16_t i = 1; i <= 17; ++i)
            chart.*kDefSlots[i - 1].pStored = *modGlobalFunctions::ParseTypedInt16(Box(i));
    }
    modGlobalFunctions::ShowMessage(kSavedMessage);
    return true;
}
