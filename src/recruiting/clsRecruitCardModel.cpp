/*
 * Builds everything a recruit card shows for one recruit and one team, and passes the card's
 * clicks and keys on to modRecruitActions. A load runs through LoadRecruitCard into FillCard,
 * which resets the card, then has helpers add the preferences, the team's stake, the banner and
 * the statistics. The helpers share m_card and the four action states, so the recruit, the team
 * and the reset states must be in place before they run. An action first catches up with the
 * league if the last redraw broke off, then makes the change, then loads the card again. The hover
 * methods change picture paths and leave the league alone.
 */
#include "recruiting/clsRecruitCardModel.h"

#include "common/ReadyHold.h"
#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "common/modRecruitScouting.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitBoardModel.h"
#include "recruiting/modRecruitActions.h"
#include "recruiting/PitchOrders.h"
#include "recruiting/modRecruiting.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

using Actions = modRecruitActions::eAsker;

std::string CardPlain(double d) { return platform::FormatNumber(d); }
std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for accented letters.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
std::string CardPicture(const char* sFile) { return clsRecruitBoardModel::ScreenPicture("recruitcard", sFile); }
// Red sits in the lowest byte, so Rgb(135, 18, 24) is 135 + 4608 + 1572864 = 1577607.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// The heights of the outline at the half-star steps 0 to 4.5.
constexpr std::array<std::int16_t, 10> kOutline = {3510, 3090, 2745, 2435, 2070, 1730, 1425, 1090, 735, 390};

// Indexed by pitch code 1 to 6, with slot 0 a filler. Each text ends in a space because
// PreferenceLines joins its own words straight on.
constexpr const char* kPrefText[7] = {"",           "Location ",     "Team prestige ", "Head coach ",
                                      "Playing time ", "Style of play ", "Chance to win "};

struct RegionBanner {
    std::int32_t lShade, lMarquee;
    const char* sLogo;
    const char* sAbbr;
};
// Indexed by region 1 to 5. Entry 0 holds null text pointers that must not reach a std::string,
// which is why FillBanner clamps the region before it looks here.
constexpr RegionBanner kRegionBanners[6] = {
    {},
    {Rgb(135, 18, 24), Rgb(188, 86, 91), "ae.gif", "ATLE "},
    {Rgb(189, 110, 71), Rgb(218, 153, 121), "se.gif", "SEST "},
    {Rgb(230, 221, 166), Rgb(156, 147, 90), "mw.gif", "MIDW "},
    {Rgb(70, 103, 120), Rgb(104, 150, 174), "gp.gif", "GRPL "},
    {Rgb(120, 156, 170), Rgb(70, 110, 126), "we.gif", "WEST "},
};

// The high-school grid: a heading, its tip, the statistic under it and
// whether it is written with one decimal.
struct StatHeading {
    // The title is also the key by which HeadingOf finds the entry again, so two headings with the
    // same title must stand for the same statistic and format.
    const char* sTitle;
    const char* sTip;
    eHSStat eStat;
    bool bDecimal;
};
constexpr StatHeading kComp{"Comp%", "Completion %", eHSStat::CompPercent, true};
constexpr StatHeading kPYds{"P Yds", "Passing yards", eHSStat::PassingYards, false};
constexpr StatHeading kTD{"TD", "Total touchdowns", eHSStat::TDs, false};
// Names the defender's interceptions; FillPlayerStats swaps in the thrown ones for position 1.
constexpr StatHeading kINT{"INT", "Interceptions", eHSStat::DefINTs, false};
constexpr StatHeading kRuYds{"Ru Yds", "Rushing yards", eHSStat::RushYards, false};
// Differs from kRuYds in its tip alone. A lookup by title returns kRuYds for both, which gives the
// same figure because statistic and format match.
constexpr StatHeading kRuYds2{"Ru Yds", "Yards rushing", eHSStat::RushYards, false};
constexpr StatHeading kRushAve{"Rush Ave", "Rushing average", eHSStat::RushAve, true};
constexpr StatHeading kRec{"Rec", "Receptions", eHSStat::Receptions, false};
constexpr StatHeading kReYds{"Re Yds", "Receiving yards", eHSStat::RecYards, false};
constexpr StatHeading kTak{"Tak", "Total tackles", eHSStat::Tackles, false};
constexpr StatHeading kSack{"Sack", "Sacks", eHSStat::Sacks, false};
constexpr StatHeading kTLoss{"TLoss", "Tackles for loss", eHSStat::TackleLoss, false};
constexpr StatHeading kFF{"FF", "Forced fumbles", eHSStat::ForcedFumble, false};
constexpr StatHeading kPD{"PD", "Passes defensed", eHSStat::PassesDefensed, false};
constexpr StatHeading kDTD{"D TD", "Defensive touchdowns", eHSStat::DefTDs, false};
constexpr StatHeading kPRAvg{"PR Avg", "Punt return average", eHSStat::PRAvg, true};
constexpr StatHeading kPRTD{"PR TD", "Punt return touchdowns", eHSStat::PRTDs, false};
constexpr StatHeading kKRAvg{"KR Avg", "Kick return average", eHSStat::KRAvg, true};
constexpr StatHeading kKRTD{"KR TD", "Kick return touchdowns", eHSStat::KRTDs, false};
constexpr StatHeading kFG{"FG%", "Field goal %", eHSStat::FGPercent, true};
constexpr StatHeading kLong{"Long", "Longest field goal", eHSStat::FGLong, false};
constexpr StatHeading kPuAvg{"Pu Avg", "Punting average", eHSStat::PuntAvg, true};
constexpr StatHeading kPuNet{"Pu Net", "Punting NET", eHSStat::PuntNET, true};

using Layout = std::array<const StatHeading*, 10>;

// Turns a title in the grid back into its heading, comparing the characters and not the pointers.
// An empty or unknown title gives null, so a new heading has to be listed in kAll too, or its
// column stays without a value.
const StatHeading* HeadingOf(const std::string& sTitle) {
    static const StatHeading* const kAll[] = {&kComp, &kPYds, &kTD,  &kINT,  &kRuYds, &kRushAve, &kRec, &kReYds,
                                              &kTak,  &kSack, &kTLoss, &kFF, &kPD,    &kDTD,     &kPRAvg, &kPRTD,
                                              &kKRAvg, &kKRTD, &kFG, &kLong, &kPuAvg, &kPuNet};
    for (const StatHeading* p : kAll)
        if (sTitle == p->sTitle) return p;
    return nullptr;
}

// The ten headings of a recruit's line by his position, read from his final line.
Layout LayoutOf(std::int16_t iPos, const clsRecruit& r) {
    // A back or receiver with at least one tackle gets a layout that gives up some columns for
    // defensive ones.
    const bool bTackles = r.GetTackles(0) > 0;
    switch (iPos) {
    // A layout has exactly ten places, and a null pointer marks a column left blank.
    case 1: return {&kComp, &kPYds, &kTD, &kINT, &kRuYds, &kRushAve, &kPRAvg, &kPRTD, &kKRAvg, &kKRTD};
    case 2:
    case 3:
        if (bTackles) return {&kRuYds, &kRushAve, &kTD, &kRec, &kReYds, &kTak, &kSack, &kINT, &kKRAvg, &kKRTD};
        return {&kRuYds, &kRushAve, &kTD, &kRec, &kReYds, nullptr, &kPRAvg, &kPRTD, &kKRAvg, &kKRTD};
    case 4:
        if (bTackles) return {&kRec, &kReYds, &kTD, &kTak, &kPD, &kINT, &kPRAvg, &kPRTD, &kKRAvg, &kKRTD};
        return {&kRec, &kReYds, &kTD, &kRuYds, &kRushAve, nullptr, &kPRAvg, &kPRTD, &kKRAvg, &kKRTD};
    case 5: return {&kRec, &kReYds, &kTD, &kTak, &kSack, &kTLoss, &kINT, &kFF, nullptr, nullptr};
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: return {&kTak, &kSack, &kTLoss, &kINT, &kFF, &kDTD, nullptr, nullptr, nullptr, nullptr};
    case 11:
    case 12: return {&kTak, &kSack, &kTLoss, &kPD, &kINT, &kFF, &kDTD, &kRuYds2, &kRushAve, nullptr};
    case 13:
    case 14:
    case 15: {
        const double dAve = r.GetRushAve(0);
        // Position 13 shows rushing columns for an average above 0 and below 9: 8.5 qualifies,
        // while 0 and 9 go on to the receptions test. This test comes first, so it wins when both
        // would fit.
        if (iPos == 13 && dAve > 0 && dAve < 9)
            return {&kTak, &kSack, &kPD, &kINT, &kFF, &kDTD, &kRuYds2, &kRushAve, &kPRAvg, &kPRTD};
        // The limit is exclusive: 36 receptions bring the receiving columns, 35 leave the return
        // columns.
        if (r.GetReceptions(0) > 35) return {&kTak, &kSack, &kPD, &kINT, &kFF, &kDTD, &kRec, &kReYds, &kPRAvg, &kPRTD};
        return {&kTak, &kSack, &kPD, &kINT, &kFF, &kDTD, &kPRAvg, &kPRTD, &kKRAvg, &kKRTD};
    }
    // Every position code without a case of its own lands on the kicking layout, not just 16 and
    // 17.
    default: return {&kFG, &kLong, &kPuAvg, &kPuNet, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    }
}

} // namespace

// The exact comparison works because multiples of one half have an exact binary form. 3 stars
// match step 6 and give 1425; a value between steps, such as 3.25, or beyond the table, such as 5,
// gives 0.
std::int16_t clsRecruitCardModel::GetOutlineHeight(double dStars) {
    for (std::size_t i = 0; i < kOutline.size(); ++i)
        if (dStars == 0.5 * static_cast<double>(i)) return kOutline[i];
    return 0;
}

// Several positions share one set of outline pictures. A code outside 1 to 17 gives an empty
// prefix, and the picture names are then built without one.
std::string clsRecruitCardModel::OutlinePrefix(std::int16_t iPos) {
    switch (iPos) {
    case 1: return "qb";
    case 2: case 3: return "rb";
    case 4: case 5: return "wr";
    case 6: case 7: case 8: return "ol";
    case 9: case 10: return "dl";
    case 11: case 12: return "lb";
    case 13: case 14: case 15: return "db";
    case 16: return "k";
    case 17: return "p";
    default: return "";
    }
}

// The result is indexed by pitch code, not by importance, and slot 0 stays empty. With the order
// 3, 1, 6, 2, 5, 4 and a preferred pitch of 6, the ranking becomes 6, 2, 5, 4, 3, 1: pitches 6 and
// 2 are very important, 5, 4 and 3 somewhat, and 1 is not.
std::array<std::string, 7> clsRecruitCardModel::PreferenceLines(std::int32_t lId, std::int16_t iPreferred) {
    const auto order = modRecruiting::PitchOrderOf(lId);
    // His own pitch first, then the others as they follow it in his reveal order.
    std::array<std::int16_t, 6> importance{};
    const auto it = std::find(order.begin(), order.end(), iPreferred);
    // A preferred pitch that is not in the order leaves the start at 0, so the reveal order itself
    // serves as the ranking.
    const std::size_t iStart = it == order.end() ? 0 : static_cast<std::size_t>(it - order.begin());
    for (std::size_t k = 0; k < 6; ++k) importance[k] = order[(iStart + k) % 6];
    std::array<std::string, 7> lines{};
    for (std::size_t place = 0; place < 6; ++place) {
        const char* sWord = place < 2 ? "is very important." : place < 5 ? "is somewhat important." : "is not important.";
        const auto iPitch = static_cast<std::size_t>(importance[place]);
        // The code is used as an index into two seven-slot arrays, so a value outside 1 to 6 is
        // passed over.
        if (iPitch >= 1 && iPitch <= 6) lines[iPitch] = std::string(kPrefText[iPitch]) + sWord;
    }
    return lines;
}

void clsRecruitCardModel::CalculateOutline(std::int16_t iPos, double dCurrent, double dPotential) {
    const std::string sPrefix = OutlinePrefix(iPos);
    m_card.sOutlineBlack = clsRecruitBoardModel::ScreenPicture("playercard", sPrefix + "black.jpg");
    m_card.sOutlinePotential = clsRecruitBoardModel::ScreenPicture("playercard", sPrefix + "potential.jpg");
    m_card.iBlackHeight = GetOutlineHeight(dPotential);
    m_card.iPotentialHeight = GetOutlineHeight(dCurrent);
}

void clsRecruitCardModel::LoadRecruitCard(std::int32_t lId, std::int16_t iTeam) {
    // Filled whole or not at all: a reading refused midway (the recruit's
    // school) leaves the card on the recruit it showed, whom its buttons act
    // on, and the error goes on.
    modNavigation::FillWhole([&] { FillCard(lId, iTeam); }, *this);
}

// The order of steps matters: the helpers read the recruit and team from m_card, FillStake raises
// states that must start at 1, and FillPlayerStats reads the titles that LoadStatGridColumns has
// just written.
void clsRecruitCardModel::FillCard(std::int32_t lId, std::int16_t iTeam) {
    ReadyHold hold;
    // The stat grid's headings and the interest picture carry over when there is nothing new to show.
    Card previous = m_card;
    // Starting from an empty card keeps the last recruit's undo pictures, ratings and school dots
    // from showing through; whatever should survive is copied back explicitly.
    m_card = Card{};
    m_card.lId = lId;
    m_card.iTeam = iTeam;
    m_card.asStatTitle = previous.asStatTitle;
    m_card.asStatTip = previous.asStatTip;
    m_card.asStatValue = previous.asStatValue;
    // The effort list and amount carried over here last only if a record is missing, since
    // FillStake rebuilds both.
    m_card.asEffort = previous.asEffort;
    m_card.sEffort = previous.sEffort;
    // State 1 means the action can be taken and 2 that it can be undone. The states go to
    // modRecruitActions with a click and choose the hover picture.
    m_iRecruit = m_iScout = m_iOffer = m_iWatch = 1;
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
    const auto pRecruit = modGlobals::g_oRecruits->ItemById(lId);
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    // With the player, recruit or team missing, the card keeps the requested ids but shows a dash
    // for the name and switches off scouting and pitch. The helpers are not reached, so they may
    // rely on these records.
    if (!pPlayer || !pRecruit || !pTeam) {
        m_card.sName = "-";
        m_card.bScout = m_card.bPitch = false;
        return;
    }
    const clsPlayer& p = *pPlayer;
    const clsRecruit& r = *pRecruit;
    m_card.sName = p.GetFullName() + ", " + p.GetPos();
    m_card.sYear = p.GetYearAbbr();
    m_card.sHt = modGlobalFunctions::GetHeightText(p.Height);
    m_card.sWt = std::to_string(p.Weight);
    m_card.sIdealWt = std::to_string(p.iTargetWeight);
    m_card.sAge = std::to_string(p.GetAge());
    m_card.sType = p.GetPlayerType();
    m_card.sSchool = p.lJC < 1 ? p.GetHighSchoolState(0) : p.GetJCState(0);

    // The user's service decides what is seen, whichever school the card is for.
    const std::int16_t iRank = modRecruitActions::ServiceRank(modGlobals::g_oConfig->iTeamSelected);
    // Raised to at least 1 because the value becomes part of the picture's file name: 0 or less
    // uses interest1.jpg.
    const std::int16_t iInterest = std::max<std::int16_t>(1, modNavigation::GetRecruitInterestValue(iRank, lId, iTeam));
    const std::string sInterest = CardPicture(("interest" + std::to_string(iInterest) + ".jpg").c_str());
    m_card.sInterestPicture = std::filesystem::exists(sInterest) ? sInterest : previous.sInterestPicture;

    m_card.asQuick[1] = "#" + std::to_string(r.iDMRank);
    m_card.asQuick[2] = "#" + std::to_string(r.iDMRegion);
    m_card.asQuick[3] = "#" + std::to_string(r.iDMPosition);
    m_card.asQuick[4] = "#" + std::to_string(r.iDMRegPos);
    m_card.asQuick[5] = modRecruitScouting::GetStateCode(r.iState);
    // The team's scouting value, rounded, is the level at which the ratings further down are read.
    // It has no effect on the card unless the recruit counts as scouted.
    const auto iLevel = static_cast<std::int16_t>(platform::RoundHalfEven(r.GetScout(iTeam)));
    std::string sPrefix;
    m_card.sPhoto = modGlobalFunctions::GetPlayerPhotoPath(lId, sPrefix);
    const double dStars = r.GetTeamStars(iTeam);
    m_card.sOverall = platform::FormatNumber(dStars, 1);
    // The current value is passed as 0, so the potential picture gets the height 3510 while the
    // team's stars set the black one: 3 stars give 1425.
    CalculateOutline(p.pos, 0, dStars);

    // The stake is kept in the team under the recruit's id written as text. A null result means
    // this team has no stake in him, and the code below allows for it.
    const auto pStake = pTeam->Count() >= 1 ? pTeam->Item(std::to_string(lId)) : nullptr;
    // Only 2 reveals the ratings. A value of 1 already reads as "Scouted" in FillStake, but it can
    // still be cleared and the ratings stay dashes.
    const bool bScouted = pStake && pStake->iScout == 2;
    FillPreferences(r, pStake ? pStake->iPitch : std::int16_t{0}, bScouted);

    const std::int16_t iWeek = modGlobals::g_oConfig->iWeek;
    m_card.asRating[1] = platform::FormatNumber(r.dTime40, 2);
    m_card.asRating[2] = platform::FormatNumber(r.dVert, 1);
    m_card.asRating[3] = std::to_string(r.iSquat);
    m_card.asRating[4] = std::to_string(r.iBenchMax);
    // Both conditions must hold: a score on record in week 10 still shows a dash, and so does a
    // score of 0 in week 11.
    m_card.asRating[5] = iWeek >= 11 && r.iExam != 0 ? std::to_string(r.iExam) : "-";
    m_card.asRating[6] = platform::FormatNumber(r.dGPA, 1);
    if (bScouted) {
        const std::int16_t aiRatings[8] = {r.GetPassing(iLevel),  r.GetRunning(iLevel),   r.GetCatching(iLevel),
                                           r.GetBlocking(iLevel), r.GetPassRush(iLevel),  r.GetDefendRun(iLevel),
                                           r.GetTackling(iLevel), r.GetCovering(iLevel)};
        // The eight ratings fill slots 11 to 18 in the order of the array above, so reordering
        // that array moves the figures to other labels.
        for (std::size_t k = 0; k < 8; ++k) m_card.asRating[11 + k] = std::to_string(aiRatings[k]);
        m_card.asRating[7] = std::to_string(p.PlayerAttr().GetDurability(iLevel));
    } else {
        for (std::size_t k = 11; k <= 18; ++k) m_card.asRating[k] = "-";
        m_card.asRating[7] = '-';
    }

    // GetDisplaySchool's results are read from places 1 to 10; slot 0 is not used.
    std::array<std::int16_t, 11> aiSchool{}, aiInterest{};
    r.GetDisplaySchool(aiSchool, aiInterest);
    for (std::size_t j = 1; j <= 10; ++j) {
        // An id below 1 is an empty place and is not looked up. The dash then stands alone, since
        // dot and tip are still empty from the reset.
        const auto pSchool = aiSchool[j] >= 1 ? modGlobals::g_oTeams->ItemById(aiSchool[j]) : nullptr;
        if (!pSchool) {
            m_card.asSchool[j] = "-";
            continue;
        }
        const auto d = pSchool->Count() >= 1 ? pSchool->Item(std::to_string(lId)) : nullptr;
        // The asterisk marks a school that has an offer out to this recruit.
        m_card.asSchool[j] = pSchool->GetTeamName() + (d && d->iOffer > 0 ? "*" : "");
        const auto dot = modNavigation::GetRecruitInterestImage(iRank, lId, aiSchool[j]);
        m_card.asSchoolDot[j] = dot.sPath;
        m_card.asSchoolTip[j] = dot.sWord;
    }
    m_card.sPotential = p.GetPotentialReport();

    FillStake(r);
    FillBanner(r);
    LoadStatGridColumns();
    FillPlayerStats();
    // Cleared last, once every part has been read. An error on the way, or the early return for a
    // missing record, does not get this far.
    m_bBehind = false;
}

// All six lines are written whether or not he is scouted; abPref says which of them are revealed.
void clsRecruitCardModel::FillPreferences(const clsRecruit& r, std::int16_t iStakePitch, bool bScouted) {
    m_card.abPref.fill(false);
    m_card.asPref = PreferenceLines(r.Id, r.iPitch);
    if (!bScouted) return;
    // A stake pitch of 1 to 9 is settled. One above 10 is a choice that can still be cleared,
    // stored as the pitch plus 10, and does not count as final here.
    const bool bFinal = iStakePitch >= 1 && iStakePitch <= 9;
    const std::int16_t iWeek = modGlobals::g_oConfig->iWeek;
    // One more preference opens each week from week 9: none up to week 8, one in week 9, three in
    // week 11, five in week 13 and all six from week 14. A settled pitch opens all six at once.
    const int iShown = bFinal || iWeek >= 14 ? 6 : std::clamp(iWeek - 8, 0, 6);
    const auto order = modRecruiting::PitchOrderOf(r.Id);
    // Preferences open in the recruit's plain reveal order, not in the rotated ranking of
    // PreferenceLines, so his favourite need not be the first one shown.
    for (int k = 0; k < iShown; ++k) m_card.abPref[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])] = true;
    // The asterisk goes on the recruit's own preferred pitch, which may differ from the pitch the
    // team made.
    if (bFinal && r.iPitch >= 1 && r.iPitch <= 6)
        m_card.asPref[static_cast<std::size_t>(r.iPitch)] = "*" + m_card.asPref[static_cast<std::size_t>(r.iPitch)];
}

// Translates the team's stake into button states, undo pictures and texts. It relies on FillCard
// having checked that the team exists and having set the four states to 1.
void clsRecruitCardModel::FillStake(const clsRecruit& r) {
    Card& c = m_card;
    const auto pTeam = modGlobals::g_oTeams->ItemById(c.iTeam);
    if (modGlobals::g_aoWatchList[c.iTeam].Exists(r.Id)) {
        c.sRemoveWatch = CardPicture("removewatch.jpg");
        m_iWatch = 2;
    }
    double dCurrent = 0;
    if (const auto d = pTeam->Count() >= 1 ? pTeam->Item(std::to_string(r.Id)) : nullptr) {
        if (d->iOffer == 1) {
            c.sRemoveOffer = CardPicture("removeoffer.jpg");
            m_iOffer = 2;
        }
        if (d->iScout == 1) {
            c.sScoutCost = "Scouted";
            c.sClearScout = CardPicture("clearscout.jpg");
            m_iScout = 2;
        } else if (d->iScout == 2) {
            // This scouting can no longer be taken back: the button is switched off, no undo
            // picture is set and the state stays 1.
            c.sScoutCost = "Scouted";
            c.bScout = false;
        }
        // Points already committed make the recruit action undoable, and the rounded amount is
        // kept to preselect the effort further down.
        if (d->dCurrPoints > 0) {
            dCurrent = platform::RoundHalfEven(d->dCurrPoints);
            c.sClearRecruit = CardPicture("clearaction.jpg");
            m_iRecruit = 2;
        }
        // A settled pitch is shown and locked, with no way to clear it from here.
        if (d->iPitch >= 1 && d->iPitch <= 9) {
            c.sPitch = modRecruiting::GetPitchName(d->iPitch);
            c.bPitch = false;
        } else if (d->iPitch > 10) {
            // The marker of 10 is taken off before the name is looked up: 13 gives the name of
            // pitch 3. Such a pitch makes the recruit action undoable even when no points are
            // spent.
            c.sPitch = modRecruiting::GetPitchName(static_cast<std::int16_t>(d->iPitch - 10));
            c.sClearRecruit = CardPicture("clearaction.jpg");
            m_iRecruit = 2;
        }
    }
    // Still empty when neither scouting case applied, so the cost is worked out just for a recruit
    // who can yet be scouted.
    if (c.sScoutCost.empty()) {
        c.sScoutDollar = "$";
        c.sScoutCost = std::to_string(modRecruiting::GetScoutingCost(r.Id, c.iTeam));
    }
    const std::int32_t lBase = modRecruiting::GetBaseEffort(r.Id, c.iTeam);
    c.asEffort.clear();
    // Five amounts in steps of 250: a base of 500 offers 500, 750, 1000, 1250 and 1500.
    for (std::int32_t k = 0; k <= 4; ++k) c.asEffort.push_back(std::to_string(lBase + 250 * k));
    c.sEffort = c.asEffort.front();
    // The amounts are compared as text. With a base of 500, a current effort of 750 is
    // preselected, while 600 is not in the list and leaves the lowest amount.
    if (dCurrent > 0 && std::find(c.asEffort.begin(), c.asEffort.end(), CardPlain(dCurrent)) != c.asEffort.end())
        c.sEffort = CardPlain(dCurrent);
}

// A recruit committed to a school that can be found gets its colours, helmet and name; any other
// gets the banner of his region.
void clsRecruitCardModel::FillBanner(const clsRecruit& r) {
    Banner& b = m_card.banner;
    const auto pSchool = r.iCommitted >= 1 ? modGlobals::g_oTeams->ItemById(r.iCommitted) : nullptr;
    if (!pSchool) {
        // A region outside the table moves to the nearest end, 0 to 1 and 7 to 5, which keeps the
        // lookup off the empty entry.
        const std::int16_t iRegion = std::clamp<std::int16_t>(r.GetRecRegionId(), 1, 5);
        const RegionBanner& rb = kRegionBanners[iRegion];
        b.lShade1 = rb.lShade;
        b.lMarqueeColor = rb.lMarquee;
        b.sLogo = clsRecruitBoardModel::ScreenPicture("misc", rb.sLogo);
        b.sAbbr = rb.sAbbr;
        b.lShade2 = b.lAbbrColor = kWhite;
        const std::string sOne = Upper(modRecruitScouting::GetRegionName(iRegion)) + " REGION     ";
        b.sMarquee = sOne + sOne + sOne;
        return;
    }
    b.lShade1 = pSchool->GetPrimaryColor();
    b.lShade2 = pSchool->GetSecondaryColor();
    b.lMarqueeColor = pSchool->GetTextColor();
    b.sLogo = modNavigation::GetBlackHelmetPath(pSchool->GetTeamAbbr());
    b.sAbbr = Upper(pSchool->GetTeamAbbr()) + " ";
    const std::string sName = Upper(pSchool->GetFullTeamName());
    b.sMarquee = sName + "    " + sName + "    " + sName;
    // Black is 0 in this colour form. The abbreviation turns white in that case, while the second
    // shade itself stays black.
    b.lAbbrColor = b.lShade2 == 0 ? kWhite : b.lShade2;
}

// Layout places 0 to 9 go to grid slots 1 to 10. If a record is missing the earlier headings stay
// as they are.
void clsRecruitCardModel::LoadStatGridColumns() {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(m_card.lId);
    const auto pRecruit = modGlobals::g_oRecruits->ItemById(m_card.lId);
    if (!pPlayer || !pRecruit) return;
    const Layout layout = LayoutOf(pPlayer->pos, *pRecruit);
    for (std::size_t k = 0; k < 10; ++k) {
        m_card.asStatTitle[k + 1] = layout[k] ? layout[k]->sTitle : "";
        m_card.asStatTip[k + 1] = layout[k] ? layout[k]->sTip : "";
    }
}

void clsRecruitCardModel::FillPlayerStats() {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(m_card.lId);
    const auto pRecruit = modGlobals::g_oRecruits->ItemById(m_card.lId);
    if (!pPlayer || !pRecruit) return;
    for (std::size_t k = 1; k <= 10; ++k) {
        // The heading is found from the title on the card, so titles and values agree only when
        // LoadStatGridColumns has run for the same recruit.
        const StatHeading* h = HeadingOf(m_card.asStatTitle[k]);
        // Under an empty heading nothing stays from an earlier recruit.
        if (!h) {
            m_card.asStatValue[k] = "";
            continue;
        }
        // A quarterback's interceptions are the ones he threw.
        const eHSStat e = h == &kINT && pPlayer->pos == 1 ? eHSStat::INTs : h->eStat;
        const double d = pRecruit->GetStat(e, 1);
        m_card.asStatValue[k] = h->bDecimal ? platform::FormatNumber(d, 1) : CardPlain(d);
    }
}

// ------------------------------------------------------------------ actions

void clsRecruitCardModel::ChoosePitch(const std::string& sText) {
    // While g_iReady is 0 a pitch choice is dropped and does not reach the league.
    if (modGlobals::g_iReady == 0) return;
    ReadyHold hold;
    // The card takes over the new text only if the action accepts it; otherwise it keeps the pitch
    // it showed.
    if (modRecruitActions::ChoosePitch(m_card.lId, m_card.iTeam, sText)) m_card.sPitch = sText;
}

// Runs after the league has already changed. If the redraw fails, the card is marked as behind and
// the error passed on, so that the next click reads the league before it acts.
void clsRecruitCardModel::ShowChange() {
    try {
        LoadRecruitCard(m_card.lId, m_card.iTeam);
    } catch (...) {
        m_bBehind = true;
        throw;
    }
}

// Must come before an action reads its state: an old state of 1 could repeat something already
// done instead of undoing it. If this reload fails too, the error leaves the click before anything
// is changed.
void clsRecruitCardModel::CatchUp() {
    if (m_bBehind) LoadRecruitCard(m_card.lId, m_card.iTeam);
}

// Returns true when the league has changed and the card is redrawn. Effort and pitch are read
// after the catch-up, so a reload there replaces the texts that were on the card.
bool clsRecruitCardModel::RecruitClick() {
    CatchUp();
    if (!modRecruitActions::Effort(Actions::Card, m_card.lId, m_card.iTeam, m_iRecruit, m_card.sEffort, m_card.sPitch))
        return false;
    ShowChange();
    return true;
}

bool clsRecruitCardModel::ScoutClick() {
    CatchUp();
    if (!modRecruitActions::Scout(Actions::Card, m_card.lId, m_card.iTeam, m_iScout)) return false;
    ShowChange();
    return true;
}

bool clsRecruitCardModel::OfferClick() {
    CatchUp();
    if (!modRecruitActions::Offer(Actions::Card, m_card.lId, m_card.iTeam, m_iOffer)) return false;
    ShowChange();
    return true;
}

bool clsRecruitCardModel::WatchClick() {
    // Tested before the catch-up, so a closed week or a card without a recruit causes no reload at
    // all.
    if (modRecruitActions::IsClosedWeek() || m_card.lId == 0) return false;
    CatchUp();
    const bool bChanged = modRecruitActions::Watch(m_card.lId, m_card.iTeam, m_iWatch);
    // Redraws even when Watch reports no change, unlike the other three actions, which return
    // early.
    ShowChange();
    return bChanged;
}

// Passes on the result of the offer alone. The other keys return false even after a successful
// change, so false does not mean that nothing happened.
bool clsRecruitCardModel::KeyDown(eKey eWhich) {
    switch (eWhich) {
    case eKey::Watch: WatchClick(); return false;
    case eKey::Offer: return OfferClick();
    case eKey::Scout: ScoutClick(); return false;
    case eKey::Recruit: RecruitClick(); return false;
    }
    return false;
}

// State 1 lights the button through the shared sButton picture; state 2 lights that action's own
// undo picture. In a closed week nothing lights up.
void clsRecruitCardModel::HoverButton(eButton eWhich) {
    if (modRecruitActions::IsClosedWeek()) return;
    Card& c = m_card;
    switch (eWhich) {
    case eButton::Recruit:
        if (m_iRecruit == 1) c.sButton = CardPicture("recruitlit.jpg");
        else if (m_iRecruit == 2) c.sClearRecruit = CardPicture("clearactionlit.jpg");
        break;
    case eButton::Scout:
        if (m_iScout == 1) c.sButton = CardPicture("scoutlit.jpg");
        else if (m_iScout == 2) c.sClearScout = CardPicture("clearscoutlit.jpg");
        break;
    case eButton::Offer:
        if (m_iOffer == 1) c.sButton = CardPicture("offerscholarshiplit.jpg");
        else if (m_iOffer == 2) c.sRemoveOffer = CardPicture("removeofferlit.jpg");
        break;
    case eButton::Watch:
        if (m_iWatch == 1) c.sButton = CardPicture("addtowatchlit.jpg");
        else if (m_iWatch == 2) c.sRemoveWatch = CardPicture("removewatchlit.jpg");
        break;
    }
}

// Puts back what HoverButton lit. An undo picture is restored only in state 2, because otherwise
// it would appear for an action that was not taken. The unlit pictures must match those FillStake
// sets.
void clsRecruitCardModel::HoverBackground() {
    Card& c = m_card;
    c.sButton.clear();
    if (m_iRecruit == 2) c.sClearRecruit = CardPicture("clearaction.jpg");
    if (m_iScout == 2) c.sClearScout = CardPicture("clearscout.jpg");
    if (m_iOffer == 2) c.sRemoveOffer = CardPicture("removeoffer.jpg");
    if (m_iWatch == 2) c.sRemoveWatch = CardPicture("removewatch.jpg");
}
