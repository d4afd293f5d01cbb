/*
 * Holds the training screen's working state and turns clicks and typed boxes into changes to the
 * players' training shares. Choosing a group fills the id list, which feeds the visible rows;
 * picking a row then fills the side panel and the boxes from the stored player. The selection is
 * kept as a position in the id list, not as a grid row, so it survives scrolling. Box texts are
 * only a draft: they reach the players through Save or ApplyGlobally, and picking another player
 * replaces them.
 */
#include "league/clsTrainingModel.h"

#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "league/modRosterAI.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {

struct PositionGroup {
    const char* sName;
    std::initializer_list<std::int16_t> codes;
};

// Entry 0 is a blank so that a group number is its own index. Each position code from 1 to 17
// stands in exactly one group; a player with another code would appear in none.
constexpr std::array<PositionGroup, clsTrainingModel::kGroups + 1> kGroupTable = {{
    {"", {}},
    {"Quarterback", {1}},
    {"Running back", {2, 3}},
    {"Receiver", {4, 5}},
    {"Offensive tackle", {6}},
    {"Guard/Center", {7, 8}},
    {"Defensive line", {9, 10}},
    {"Linebacker", {11, 12}},
    {"Defensive back", {13, 14, 15}},
    {"Kicker/Punter", {16, 17}},
}};

// The group number is used as an index unchecked, so it must lie within 0 to kGroups; SelectGroup
// lets only 1 to 9 through.
bool InGroup(std::int16_t iGroup, std::int16_t iPos) {
    const auto& codes = kGroupTable[static_cast<std::size_t>(iGroup)].codes;
    return std::find(codes.begin(), codes.end(), iPos) != codes.end();
}

// Position rating rows the side panel fills: six for the backs and receivers,
// four for the line and the ends, five for the rest.
std::size_t RatingRows(std::int16_t iPos) {
    // Six is the most any position gets, which keeps rows 7 to 11 free for the general ratings
    // LoadGridPlayer puts there.
    if (iPos >= 1 && iPos <= 5) return 6;
    if (iPos >= 6 && iPos <= 9) return 4;
    return 5;
}

// Id 0 means nobody and is answered without a lookup. Callers test the result before using it.
std::shared_ptr<clsPlayer> PlayerOf(std::int32_t lId) {
    return lId == 0 ? nullptr : modGlobals::g_oPlayers->ItemById(lId);
}

const char* const kNegative = "You cannot have a negative value for training.";
const char* const kNotHundred = "The total training effort needs to equal 100.";

} // namespace

std::string clsTrainingModel::Caption(std::int16_t iYear) {
    return "Offseason training screen (" + std::to_string(iYear) + ")";
}

std::string clsTrainingModel::GroupName(std::int16_t iGroup) {
    return iGroup >= 1 && iGroup <= kGroups ? kGroupTable[static_cast<std::size_t>(iGroup)].sName : "";
}

std::string clsTrainingModel::GetDevRat(std::int16_t iRating) {
    // The bounds are exclusive: 90 is still "Good", 75 is "Average" and 55 is "Awful".
    if (iRating > 90) return "Very Good";
    if (iRating > 75) return "Good";
    if (iRating > 65) return "Average";
    if (iRating > 55) return "B. Average";
    return "Awful";
}

std::string clsTrainingModel::FormatRating(std::int16_t iRating) {
    return modGlobalFunctions::PadRating(iRating);
}

void clsTrainingModel::LoadTrainingInfo(std::int16_t iTeam) {
    // The team has to be set first, because both calls below look it up through m_iTeam.
    m_iTeam = iTeam;
    UpdateTrainingCount();
    SelectGroup(1);
}

void clsTrainingModel::SelectGroup(std::int16_t iGroup) {
    if (iGroup < 1 || iGroup > kGroups)
        return;
    m_iGroup = iGroup;
    // The order matters: ShowGrid reads the new id list, and SelectGridPlayer reads the id out of
    // the row ShowGrid has just filled. The view goes back to 1 in between, since a position
    // scrolled to in a long group could lie past the end of a short one.
    LoadPlayers();
    m_iFirst = 1;
    ShowGrid();
    SelectGridPlayer(1);
}

void clsTrainingModel::LoadPlayers() {
    // List and selection are emptied before the team is looked up, so an unknown team leaves an
    // empty group instead of the last one's players.
    m_alIds.clear();
    m_iIndex = 0;
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    if (!pTeam)
        return;
    for (const auto& pEntry : *pTeam->RosterPlayer())
        if (const auto p = PlayerOf(pEntry->lId); p && InGroup(m_iGroup, p->pos))
            m_alIds.push_back(p->Id);
}

std::int16_t clsTrainingModel::LastFirst() const {
    // With 45 players the last start is 45 - 20 + 1 = 26, showing 26 to 45; with 12 players the
    // sum is -7 and the result is 1.
    return static_cast<std::int16_t>(std::max<int>(1, Count() - kRows + 1));
}

void clsTrainingModel::ScrollTo(std::int16_t iFirst) {
    m_iFirst = std::clamp<std::int16_t>(iFirst, 1, LastFirst());
    ShowGrid();
}

std::int16_t clsTrainingModel::SelectedRow() const {
    // Selected position 25 with the view starting at 10 is row 16; with the view starting at 1 it
    // would be row 25, out of view, so the answer is 0.
    const int iRow = m_iIndex - m_iFirst + 1;
    return m_iIndex > 0 && iRow >= 1 && iRow <= kRows ? static_cast<std::int16_t>(iRow) : std::int16_t{0};
}

std::int32_t clsTrainingModel::SelectedId() const {
    return m_iIndex >= 1 && m_iIndex <= Count() ? m_alIds[static_cast<std::size_t>(m_iIndex - 1)] : 0;
}

void clsTrainingModel::ShowGrid() {
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    for (std::int16_t r = 1; r <= kRows; ++r) {
        Row& row = m_aRows[static_cast<std::size_t>(r)];
        // Blanking first leaves id 0 in rows past the end of the list or without a player, and
        // SelectGridPlayer takes that 0 as an empty row.
        row = Row{};
        const int iPosition = m_iFirst + r - 1;
        if (!pTeam || iPosition > Count())
            continue;
        const auto p = PlayerOf(m_alIds[static_cast<std::size_t>(iPosition - 1)]);
        if (!p)
            continue;
        // The scouting level comes from the team on screen and goes into the rating calls below,
        // whereas the coach's word further down is taken from the player's own team.
        const std::int16_t iLevel = pTeam->GetTeamScout(p->GetPos());
        row.lId = p->Id;
        row.sNum = modGlobalFunctions::FormatUniformNumber(p->iNumber);
        row.sYear = p->GetYearAbbr();
        row.sName = p->GetFullName();
        row.sWt = std::to_string(p->Weight);
        row.sTar = std::to_string(p->iTargetWeight);
        row.sGPA = modGlobalFunctions::FormatGPA(p->dGPA);
        row.sWE = FormatRating(p->PlayerAttr().GetWorkEthic(iLevel));
        const auto dot = modNavigation::GetRatingImage(p->GetCurrStars(iLevel, 4));
        row.sDot = dot.sPath;
        row.sDotTip = dot.sWord;
        const auto pOwnTeam = modGlobals::g_oTeams->ItemById(p->Team);
        // A player whose team is not found is graded on 0, which reads "Awful".
        row.sCoach = GetDevRat(pOwnTeam ? pOwnTeam->GetTeamDev(p->GetPos()) : std::int16_t{0});
        row.sOvr = modRosterAI::FormatOverall(p->GetCurrStars(iLevel, 0));
        row.sPot = modRosterAI::FormatOverall(p->GetFutureStars(iLevel, 0));
    }
}

void clsTrainingModel::SelectGridPlayer(std::int16_t iRow) {
    if (iRow < 1 || iRow > kRows)
        return;
    const std::int32_t lId = m_aRows[static_cast<std::size_t>(iRow)].lId;
    if (lId == 0)
        return;
    // With the view starting at 26, row 3 is list position 28.
    m_iIndex = static_cast<std::int16_t>(m_iFirst + iRow - 1);
    LoadGridPlayer(lId);
}

void clsTrainingModel::LoadGridPlayer(std::int32_t lId) {
    const auto p = PlayerOf(lId);
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    if (!p || !pTeam)
        return;
    const std::int16_t iLevel = pTeam->GetTeamScout(p->GetPos());
    // The panel is built apart and stored at the end, so the early return above leaves the old one
    // whole. Starting blank also keeps a previous player's ratings out of rows this position does
    // not fill: code 7 fills rows 1 to 4, and 5 and 6 stay empty.
    Panel panel;
    panel.lId = lId;
    panel.sName = p->GetFullName() + ", " + p->GetPos();
    std::string sPrefix;
    panel.sPhoto = modGlobalFunctions::GetPlayerPhotoPath(lId, sPrefix);
    const auto dot = modNavigation::GetRatingImage(p->GetCurrStars(iLevel, 4));
    panel.sDot = dot.sPath;
    panel.sDotTip = dot.sWord;
    panel.sOverall = modRosterAI::FormatOverall(p->GetCurrStars(iLevel, 0)) + " / " +
                     modRosterAI::FormatOverall(p->GetFutureStars(iLevel, 0));
    modPlayerCard::RatingTexts names{}, values{};
    modPlayerCard::GetPositionRatingNames(p->GetPos(), names);
    modPlayerCard::GetPositionRatingValues(lId, iLevel, pTeam->GetTeamScout("ST"), values);
    for (std::size_t i = 1; i <= RatingRows(p->pos); ++i) {
        panel.asRatTitle[i] = names[i];
        panel.asRating[i] = values[i];
    }
    const clsPlayerAttr& a = p->PlayerAttr();
    panel.sYear = p->GetYear();
    panel.sWorkEthic = std::to_string(modRosterAI::ScaleRating(a.GetWorkEthic(iLevel)));
    panel.sIntel = std::to_string(modRosterAI::ScaleRating(a.GetIntelligence(iLevel)));
    const bool bPasser = p->pos == 1;
    panel.asRatTitle[7] = bPasser ? "Arm Strength" : "Strength";
    panel.asRating[7] = std::to_string(modRosterAI::ScaleRating(bPasser ? a.GetArmStrength(iLevel) : a.GetStrength(iLevel)));
    const std::array<std::pair<const char*, std::int16_t>, 4> more = {{{"Acceleration", a.GetAcceleration(iLevel)},
                                                                       {"Agility", a.GetAgility(iLevel)},
                                                                       {"Speed", a.GetSpeed(iLevel)},
                                                                       {"Instincts", a.GetInstincts(iLevel)}}};
    // The four go to rows 8 to 11, and 11 is the last index the panel arrays have.
    for (std::size_t i = 0; i < more.size(); ++i) {
        panel.asRatTitle[8 + i] = more[i].first;
        panel.asRating[8 + i] = std::to_string(modRosterAI::ScaleRating(more[i].second));
    }
    m_panel = panel;
    // This overwrites all five boxes, so typed shares that were not saved are dropped here.
    ShowSplitOf(lId);
}

void clsTrainingModel::ShowSplitOf(std::int32_t lId) {
    const auto p = PlayerOf(lId);
    if (!p)
        return;
    int iSum = 0;
    for (std::int16_t i = 1; i <= 4; ++i) {
        m_asBox[static_cast<std::size_t>(i)] = std::to_string(p->GetTraining(i));
        iSum += p->GetTraining(i);
    }
    m_asBox[5] = std::to_string(iSum);
}

void clsTrainingModel::UpdateTrainingCount() {
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    if (!pTeam)
        return;
    // The count runs over the whole roster, not the group in view, so changing groups does not
    // alter it.
    const auto pRoster = pTeam->RosterPlayer();
    int iTrained = 0;
    for (const auto& pEntry : *pRoster)
        if (const auto p = PlayerOf(pEntry->lId); p && p->GetTraining(1) > 0)
            ++iTrained;
    m_sTrainCount = std::to_string(iTrained) + " / " + std::to_string(pRoster->Count());
}

// The text is kept exactly as typed; reading it as a number waits for LeaveBox or CheckBoxes.
void clsTrainingModel::SetBoxText(std::int16_t iBox, const std::string& sText) {
    if (iBox >= 1 && iBox <= kBoxes)
        m_asBox[static_cast<std::size_t>(iBox)] = sText;
}

// The total is the sum of what Save would store, each share rounded on its own,
// so that the figure shown is the one Save checks.
void clsTrainingModel::LeaveBox() {
    long long llTotal = 0;
    for (std::size_t i = 1; i <= 4; ++i) {
        const auto dValue = modGlobalFunctions::ParseTypedNumber(m_asBox[i]);
        if (!dValue)
            m_asBox[i] = '0';
        else
            llTotal += static_cast<long long>(platform::RoundHalfEven(*dValue));
    }
    m_asBox[5] = std::to_string(llTotal);
}

// Both outputs are usable only when this returns true: a negative share stops the loop halfway,
// and the callers then leave without touching a player.
bool clsTrainingModel::CheckBoxes(std::array<std::int16_t, 5>& aiShares, long long& llTotal) {
    llTotal = 0;
    for (std::size_t i = 1; i <= 4; ++i) {
        const auto dValue = modGlobalFunctions::ParseTypedNumber(m_asBox[i]);
        if (!dValue) {
            m_asBox[i] = '0';
            aiShares[i] = 0;
            continue;
        }
        const double dRounded = platform::RoundHalfEven(*dValue);
        // The sign is tested after rounding, so -0.4 passes as 0 while -0.6 becomes -1 and is
        // refused.
        if (dRounded < 0) {
            modGlobalFunctions::ShowMessage(kNegative);
            return false;
        }
        // The cap keeps the conversion in range for a huge typed number, and the total still ends
        // far above 100.
        llTotal += static_cast<long long>(std::min(dRounded, 1e9));
        // A share over 100 is handed back as 0 because it may not fit the small type. That 0 is
        // not saved: with no negative share to offset it, the total is over 100 and both callers
        // refuse it.
        aiShares[i] = dRounded <= 100 ? static_cast<std::int16_t>(dRounded) : std::int16_t{0};
    }
    return true;
}

void clsTrainingModel::PressButton(std::int16_t iButton) {
    const std::int32_t lId = SelectedId();
    const auto p = PlayerOf(lId);
    if (!p)
        return;
    switch (iButton) {
    case Suggest:
        modOffseason::SuggestTraining(*p);
        // The boxes are read back from the player himself, so they show what he holds after the
        // suggestion, without a Save.
        ShowSplitOf(lId);
        break;
    case Reset:
        // Only the boxes are cleared; the player keeps his stored shares. Pressing Save straight
        // afterwards is refused, since the total is 0.
        for (std::size_t i = 1; i <= kBoxes; ++i) m_asBox[i] = '0';
        break;
    case Save: {
        std::array<std::int16_t, 5> aiShares{};
        long long llTotal = 0;
        if (!CheckBoxes(aiShares, llTotal))
            return;
        if (llTotal == 100) {
            for (std::int16_t i = 1; i <= 4; ++i) p->SetTraining(i, aiShares[static_cast<std::size_t>(i)]);
            modGlobalFunctions::ShowMessage("Your changes have been saved.");
        } else {
            modGlobalFunctions::ShowMessage(kNotHundred);
        }
        break;
    }
    case ApplyGlobally: {
        std::array<std::int16_t, 5> aiShares{};
        long long llTotal = 0;
        if (!CheckBoxes(aiShares, llTotal))
            return;
        m_asBox[5] = std::to_string(llTotal);
        // The total is checked before the question, so the user is not asked to confirm a split
        // that cannot be applied.
        if (llTotal != 100) {
            modGlobalFunctions::ShowMessage(kNotHundred);
        } else if (modGlobalFunctions::AskYesNo("Applying changes global means you will apply these changes to all "
                                                "players in the above grid. Do you with to do this?") == 1) {
            // This covers the whole group, including players scrolled out of view, but no other
            // group.
            for (const std::int32_t lPlayer : m_alIds)
                if (const auto pGrid = PlayerOf(lPlayer))
                    for (std::int16_t i = 1; i <= 4; ++i) pGrid->SetTraining(i, aiShares[static_cast<std::size_t>(i)]);
            modGlobalFunctions::ShowMessage("Your changes have been saved globally.");
        }
        break;
    }
    default:
        return;
    }
    // Reached after each known button, even when a split was refused, except on a negative share
    // or an unknown button, which return earlier.
    UpdateTrainingCount();
    ShowGrid();
}

void clsTrainingModel::SuggestAll() {
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    if (!pTeam)
        return;
    // Unlike the Suggest button, this goes through every roster entry, whatever group is shown.
    for (const auto& pEntry : *pTeam->RosterPlayer())
        modOffseason::SuggestTraining(pEntry->lId);
    // The selected player is loaded again because his boxes still show the split from before the
    // suggestions.
    if (const std::int32_t lId = SelectedId())
        LoadGridPlayer(lId);
    UpdateTrainingCount();
    modGlobalFunctions::ShowMessage("Training suggestions complete.");
}
