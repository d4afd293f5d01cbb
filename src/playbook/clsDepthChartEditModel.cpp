/*
 * Runs the editing of one team's offense, defense and special-teams depth charts without any
 * drawing. The team's charts are copied into working copies, the unit in view is laid out as
 * numbered boxes, and drops and removals change the boxes and then that unit's working copy. The
 * team itself receives the entries on Save or Suggest, while a lock toggle reaches it at once.
 * Opening must come first, because the team id, the statistics recordset and the right to store
 * that it sets are used by what follows. Save refuses while a starter check fails; Suggest stores
 * without that check, lets the computer fill the unit in view and reads the result back.
 */
#include "playbook/clsDepthChartEditModel.h"

#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "league/modRosterAI.h"
#include "common/modScoutingView.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"
#include "playbook/modDepthChartAI.h"

#include <initializer_list>

namespace {

using eUnit = clsDepthChartEditModel::eUnit;
using Ids = std::array<std::int32_t, clsDepthChartEditModel::kEntries + 1>;

// Boxes run from 1 in groups of four, so box 23 is group 6, entry 3: (23 - 1) / 4 + 1 = 6 and 22 %
// 4 + 1 = 3. Index turns the pair back: (6 - 1) * 4 + 3 = 23. The fixed box ranges used further
// down rest on this layout.
constexpr std::int16_t Group(std::int16_t i) { return static_cast<std::int16_t>((i - 1) / 4 + 1); }
constexpr std::int16_t EntryOf(std::int16_t i) { return static_cast<std::int16_t>((i - 1) % 4 + 1); }
constexpr std::int16_t Index(std::int16_t g, std::int16_t e) { return static_cast<std::int16_t>((g - 1) * 4 + e); }

// A caption's place is its group number less one, and for offense and defense that is also the
// chart's slot number. Reordering a line here without the slots would put players under the wrong
// heading.
const char* const kOffenseCaptions[] = {
    "QUARTERBACK (2)", "HALFBACK (2)",    "FULLBACK (2)",    "SPLIT END (3)",   "FLANKER (3)",    "TIGHT END (2)",
    "LEFT TACKLE (2)", "LEFT GUARD (2)",  "CENTER (2)",      "RIGHT GUARD (2)", "RIGHT TACKLE (2)", "WING BACK",
    "SHORT YD QB (2)", "SHORT YD RB (2)", "3RD DOWN RB (2)", "PASS DN FB (2)",  "3RD WR (2)",     "PASS DN TE (2)"};
// The empty eighteenth caption keeps the list as long as the other two, since LoadHeaders reads
// one for each group. That group holds no players on defense.
const char* const kDefenseCaptions[] = {
    "LDE (2)", "NT (2)",        "4-3 DT (2)", "RDE (2)", "PASS DE (3)", "PASS DT (3)", "5th DL (2)",    "SLB (2)", "WLB (2)",
    "MLB (2)", "3-4 RILB (2)", "Nickel LB (2)", "PCB (2)", "SCB (2)",     "FS (2)",      "SS (2)", "Nickel DB (2)", ""};
const char* const kSpecialCaptions[] = {
    "Gunner (1)",   "Cov. #2 (1)", "Cov. #3 (1)",  "Cov. #4 (1)",  "Cov. #5 (1)", "Cov. #6 (1)",
    "Cov. #7 (1)",  "Cov. #8 (1)", "Cov. #9 (1)",  "Cov. #10 (1)", "Cov. #11 (1)", "Holder (1)",
    "Kicker (1)",   "Punter (1)",  "Kickoff (1)",  "LS (1)",       "KR (2)",       "PR (2)"};

// Group g of the special-teams panel: coverage places 1 to 11, then the
// specialists in the chart's own order (place 12 has no group).
clsSTDepth::eSlot SpecialSlot(std::int16_t g) { return static_cast<clsSTDepth::eSlot>(g <= 11 ? g - 1 : g); }

// How many entries of group g hold a player on the unit's panel.
std::int16_t GroupEntries(eUnit eWhich, std::int16_t g) {
    // ChartEntry and StoreDepthChart both go by this count, so what is not read into the panel is
    // not written back either. Special teams hold one player in each coverage group and three in
    // the groups after them.
    switch (eWhich) {
    case eUnit::Offense: return 4;
    case eUnit::Defense: return g <= 17 ? 4 : 0;
    default: return g <= 11 ? 1 : 3;
    }
}

// The comparison is made on the string's content with exact case, as s is a std::string; no prefix
// or partial match counts.
bool Has(std::initializer_list<const char*> list, const std::string& s) {
    for (const char* p : list)
        if (s == p)
            return true;
    return false;
}

// Accepts "LB" itself and anything ending in it, such as "ILB". The length test must come first:
// for a shorter text size() - 2 would wrap around and compare would throw.
bool EndsInLB(const std::string& s) { return s.size() >= 2 && s.compare(s.size() - 2, 2, "LB") == 0; }

std::string Number(double d) { return platform::FormatNumber(d); }

// The result can be null for an id that names no team, so callers test it before reaching for a
// chart.
std::shared_ptr<clsTeam> TeamOf(const std::string& sTeamId) { return modGlobals::g_oTeams->Item(sTeamId); }

// Text that does not start with a number, or is too large for an int, gives 0 instead of an
// exception. std::stoi stops at the first character that is no digit, so "12x" would give 12.
std::int16_t TeamNumber(const std::string& sTeamId) {
    try {
        return static_cast<std::int16_t>(std::stoi(sTeamId));
    } catch (...) {
        return 0;
    }
}

} // namespace

// --- Opening ---

void clsDepthChartEditModel::LoadDepthChartInfo(const std::string& sTeamId, std::int16_t iGame) {
    // The id is set before anything else because the refresh, the lock copy and the drawing all
    // look the team up through it.
    m_sTeamId = sTeamId;
    m_iGame = iGame == 1 ? 1 : 0;
    // The old recordset is closed before its object is replaced, and the new one is opened before
    // the panel is drawn, since drawing a box outside a game looks up the player's season line.
    m_oPStats.CloseRecordset();
    m_oPStats = clsPlayerSeasonStats{};
    m_oPStats.OpenPlayerRecordset(modGlobals::g_oConfig->iYearStart, TeamNumber(sTeamId));
    // Starting from blank charts matters when the id names no team: RefreshDepthChart then returns
    // without writing, and the previous team's entries would otherwise stay.
    m_oOffDepth = clsOffDepth{};
    m_oDefDepth = clsDefDepth{};
    m_oSTDepth = clsSTDepth{};
    RefreshDepthChart();
    CopyLocksFromTeam();

    const auto& config = *modGlobals::g_oConfig;
    // Outside a game the user's selected team can be stored. Another team can be stored only in a
    // multiplayer league with the commissioner logged in. ToggleLock and Suggest refuse when this
    // flag is false.
    if (m_iGame == 1)
        m_bCanStore = true; // the caller takes it away for the opponent
    else if (TeamNumber(sTeamId) == config.iTeamSelected)
        m_bCanStore = true;
    else if (config.iMultiplayer < 1)
        m_bCanStore = false;
    else
        m_bCanStore = modGlobals::g_iCommishLogin != 0;
    LoadDepthChart();
}

// Copies entries from the team over the working charts and leaves the lock flags alone;
// CopyLocksFromTeam brings those. Unsaved edits in all three units are lost, which is why Suggest
// stores first.
void clsDepthChartEditModel::RefreshDepthChart() {
    const auto pTeam = TeamOf(m_sTeamId);
    if (!pTeam)
        return;
    const clsOffDepth& off = *pTeam->OffDepth();
    for (std::int16_t s = 0; s < clsOffDepth::kSlots; ++s)
        for (std::int16_t e = 1; e <= clsOffDepth::kEntries; ++e)
            m_oOffDepth.SetSlotEntry(static_cast<clsOffDepth::eSlot>(s), e,
                                     off.GetSlotEntry(static_cast<clsOffDepth::eSlot>(s), e));
    const clsDefDepth& def = *pTeam->DefDepth();
    for (std::int16_t s = 0; s < clsDefDepth::kSlots; ++s)
        for (std::int16_t e = 1; e <= clsDefDepth::kEntries; ++e)
            m_oDefDepth.SetSlotEntry(static_cast<clsDefDepth::eSlot>(s), e,
                                     def.GetSlotEntry(static_cast<clsDefDepth::eSlot>(s), e));
    const clsSTDepth& st = *pTeam->STDepth();
    // Special-teams slots differ in length, so the bound is asked per slot. The slot that has no
    // group on the panel is copied as well, and SaveChangesDepth carries it back unchanged.
    for (std::int16_t s = 0; s < clsSTDepth::kSlots; ++s) {
        const auto eSlot = static_cast<clsSTDepth::eSlot>(s);
        for (std::int16_t e = 1; e <= clsSTDepth::SlotEntries(eSlot); ++e)
            m_oSTDepth.SetSlotEntry(eSlot, e, st.GetSlotEntry(eSlot, e));
    }
}

void clsDepthChartEditModel::CopyLocksFromTeam() {
    const auto pTeam = TeamOf(m_sTeamId);
    // The flags are copied by number, whichever slot they belong to. With no team they are all set
    // to 0.
    for (std::int16_t f = 1; f <= 100; ++f) {
        m_oOffDepth.SetLockPos(f, pTeam ? pTeam->OffDepth()->GetLockPos(f) : 0);
        m_oDefDepth.SetLockPos(f, pTeam ? pTeam->DefDepth()->GetLockPos(f) : 0);
        m_oSTDepth.SetLockPos(f, pTeam ? pTeam->STDepth()->GetLockPos(f) : 0);
    }
}

// An unknown name leaves the unit and the panel as they were. Edits survive the switch because
// Drop and Remove have already put them into the working chart from which the panel is redrawn.
void clsDepthChartEditModel::SelectUnit(const std::string& sUnit) {
    if (sUnit == "Offense")
        m_eUnit = eUnit::Offense;
    else if (sUnit == "Defense")
        m_eUnit = eUnit::Defense;
    else if (sUnit == "Special Teams")
        m_eUnit = eUnit::SpecialTeams;
    else
        return;
    LoadDepthChart();
}

void clsDepthChartEditModel::CloseStatistics() { m_oPStats.CloseRecordset(); }

// --- Drawing ---

void clsDepthChartEditModel::LoadHeaders() {
    const char* const* asCaptions = m_eUnit == eUnit::Offense   ? kOffenseCaptions
                                    : m_eUnit == eUnit::Defense ? kDefenseCaptions
                                                                : kSpecialCaptions;
    for (std::int16_t g = 1; g <= kGroups; ++g)
        m_asCaptions[static_cast<std::size_t>(g)] = asCaptions[g - 1];
    for (std::int16_t i = 1; i <= kEntries; ++i) {
        // A fresh view wipes what the previous unit showed in this box, as LoadDepthChart later
        // fills only the boxes that have a player.
        m_aEntries[static_cast<std::size_t>(i)] = EntryView{};
        // Special-teams groups from 12 on have all four boxes enabled although GroupEntries gives
        // them three. AuditDrop turns away a drop on the fourth.
        m_aEntries[static_cast<std::size_t>(i)].bEnabled = EntryOf(i) <= GroupEntries(m_eUnit, Group(i)) ||
                                                           (m_eUnit == eUnit::SpecialTeams && Group(i) >= 12);
    }
}

// Reads the working chart, not the boxes. The entry test comes first so that a box without a place
// in the chart, such as defense box 69 in group 18, never becomes a slot number.
std::int32_t clsDepthChartEditModel::ChartEntry(eUnit eWhich, std::int16_t i) const {
    const std::int16_t g = Group(i), e = EntryOf(i);
    if (e > GroupEntries(eWhich, g))
        return 0;
    switch (eWhich) {
    case eUnit::Offense: return m_oOffDepth.GetSlotEntry(static_cast<clsOffDepth::eSlot>(g - 1), e);
    case eUnit::Defense: return m_oDefDepth.GetSlotEntry(static_cast<clsDefDepth::eSlot>(g - 1), e);
    default: return m_oSTDepth.GetSlotEntry(SpecialSlot(g), e);
    }
}

void clsDepthChartEditModel::LoadDepthChart() {
    LoadHeaders();
    // The ids are cleared first, so an empty place or an id without a player stays 0. The next
    // StoreDepthChart then writes that 0 into the working chart.
    m_alDepthIds.fill(0);
    for (std::int16_t i = 1; i <= kEntries; ++i) {
        const std::int32_t lId = ChartEntry(m_eUnit, i);
        // An id that names no player of the league shows as an empty entry.
        if (lId != 0 && modGlobals::g_oPlayers->ItemById(lId))
            UpdateEntry(lId, i);
    }
}

// Gives the lock flag of a box in the unit's chart, or 0 when it has none. Offense and defense
// number flags like the boxes, so box 23 has flag 23.
std::int16_t clsDepthChartEditModel::LockIndex(std::int16_t i) const {
    const std::int16_t g = Group(i), e = EntryOf(i);
    if (m_eUnit != eUnit::SpecialTeams)
        return i;
    // The special-teams chart numbers its flags by its own slot bases, which
    // the computer's fill reads too.
    const std::int16_t iBase = clsSTDepth::LockBase(SpecialSlot(g));
    return iBase < 0 ? 0 : static_cast<std::int16_t>(iBase + e);
}

// Puts a player into one box, or empties it for id 0 or an unknown id. It changes the panel alone;
// callers that edit must follow with StoreDepthChart. Locks belong to the box and do not travel
// with the player: the flag is read again for whoever now stands there.
void clsDepthChartEditModel::UpdateEntry(std::int32_t lId, std::int16_t i) {
    EntryView& view = m_aEntries.at(static_cast<std::size_t>(i));
    const auto pPlayer = lId != 0 ? modGlobals::g_oPlayers->ItemById(lId) : nullptr;
    if (!pPlayer) {
        m_alDepthIds[static_cast<std::size_t>(i)] = 0;
        view.sName.clear();
        view.sInfo.clear();
        view.sDotPath.clear();
        view.sDotTip.clear();
        return;
    }
    const clsPlayer& p = *pPlayer;
    const std::string sFirst = p.GetFirstName();
    view.sName = platform::LeftCharacters(sFirst, 1) + ". " + platform::LeftCharacters(p.GetLastName(), 12);

    // The flag shown is the team's own, which the lock toggle keeps equal.
    std::int16_t iLock = 0;
    if (const auto pTeam = TeamOf(m_sTeamId); pTeam && LockIndex(i) > 0) {
        const std::int16_t f = LockIndex(i);
        iLock = m_eUnit == eUnit::Offense   ? pTeam->OffDepth()->GetLockPos(f)
                : m_eUnit == eUnit::Defense ? pTeam->DefDepth()->GetLockPos(f)
                                            : pTeam->STDepth()->GetLockPos(f);
    }
    m_aiDepthLocks[static_cast<std::size_t>(i)] = iLock;

    // The scouting level depends on the player's position, and the ratings shown below are all
    // read at that level.
    const auto levels = modScoutingView::GetScoutLevels(TeamNumber(m_sTeamId), p.GetPos());
    const std::int16_t s = levels.iLevel;
    // Red is tested first: a suspension or an injury report of 4 or more wins over the rest. A
    // report of 1 to 3 gives yellow, and below 1 white.
    view.eColour = (p.iSuspend < 1 && p.InjuryReport < 4)
                       ? (p.InjuryReport < 1 ? eNameColour::White : eNameColour::Yellow)
                       : eNameColour::Red;
    m_alDepthIds[static_cast<std::size_t>(i)] = lId;
    view.sInfo = modRosterAI::FormatOverall(p.GetCurrStars(s, 0)) + "/" +
                 modRosterAI::FormatOverall(p.GetFutureStars(s, 0));
    // Boxes 1 to 44 are the eleven coverage groups and 45 to 48 the holder's. The later groups add
    // no attribute here.
    if (m_eUnit == eUnit::SpecialTeams) {
        if (i <= 44)
            view.sInfo += " " + std::to_string(p.PlayerAttr().GetAggressiveness(s)) + " Aggr";
        else if (i <= 48)
            view.sInfo += " " + std::to_string(p.PlayerSkills().GetHands(s)) + " Hands";
    }
    const auto dot = modNavigation::GetRatingImage(p.GetCurrStars(s, 4));
    view.sDotPath = dot.sPath;
    view.sDotTip = dot.sWord;
    // During a game no lock picture is drawn and energy takes the place of season statistics.
    view.eLock = m_iGame == 1 ? eLockPicture::None : iLock == 1 ? eLockPicture::Locked : eLockPicture::Unlocked;
    if (m_iGame == 1) {
        if (const auto pLine = modSimEngine::g_oGameStats.Item(std::to_string(lId)))
            view.sInfo += ", " + std::to_string(pLine->Energy) + "%";
    } else {
        view.sInfo += StatisticSuffix(lId, i);
    }
}

// Returns an empty text for a player without a season record. It moves the shared recordset to the
// player and loads his figures before reading them, so it cannot be const.
std::string clsDepthChartEditModel::StatisticSuffix(std::int32_t lId, std::int16_t i) {
    if (!m_oPStats.FindPlayerRecord(lId))
        return {};
    clsPlayerSeasonStats& o = m_oPStats;
    switch (m_eUnit) {
    case eUnit::Offense:
        o.LoadAllStats();
        // Boxes 1 to 4 and 49 to 52 are groups 1 and 13, the quarterbacks. The ranges below follow
        // the same rule, 4g - 3 to 4g for group g.
        if (i <= 4 || (i >= 49 && i <= 52))
            return ", " + Number(o.GetQBRating()) + " RAT";
        if ((i >= 5 && i <= 12) || (i >= 53 && i <= 60))
            return ", " + Number(o.GetRBYardsPerCarry()) + " YPC";
        // The line shows the larger of the two counts, and pancakes on a tie: 7 pancakes and 7 run
        // blocks read "7 PAN".
        if (i >= 25 && i <= 44)
            return o.iOLPancakes >= o.iOLRunBlocks ? ", " + std::to_string(o.iOLPancakes) + " PAN"
                                                   : ", " + std::to_string(o.iOLRunBlocks) + " KRB";
        return ", " + Number(o.GetRecYardsPerGame()) + " YPG";
    case eUnit::Defense:
        o.LoadDefStats();
        if (i <= 28)
            return ", " + Number(o.iDefSacks) + " Sacks";
        if (i <= 48)
            return ", " + Number(o.GetDefTotalTackles()) + " Tackles";
        return ", " + std::to_string(o.iDefInts) + " Ints";
    default:
        o.LoadAllStats();
        // Holder, long snapper and coverage boxes match none of these ranges and get no figure.
        if (i >= 49 && i <= 52)
            return ", " + std::to_string(o.GetTotalFGM()) + "-" + std::to_string(o.GetTotalFGA()) + " FG";
        if (i >= 53 && i <= 56)
            return ", " + Number(o.GetNetPuntingAve()) + " NET";
        if (i >= 57 && i <= 60)
            return ", " + Number(o.GetAveKickoff()) + " Avg";
        if (i >= 65 && i <= 68)
            return ", " + Number(o.GetKickRetAve()) + " Avg";
        if (i >= 69)
            return ", " + Number(o.GetPuntRetAve()) + " Avg";
        return {};
    }
}

// --- Editing ---

std::int16_t clsDepthChartEditModel::AuditDrop(std::int32_t lId, std::int16_t i) const {
    // Answers 1 when the player may stand in the box and 0 when not. Drop asks it for both ends of
    // a swap.
    if (i < 1 || i > kEntries)
        return 0;
    const std::int16_t g = Group(i);
    if (m_eUnit == eUnit::SpecialTeams && EntryOf(i) > GroupEntries(m_eUnit, g))
        return 0;
    if (m_eUnit == eUnit::Defense && g == 18)
        return lId == 0 ? 1 : 0;
    // An empty entry fits, which lets a player be dragged to a free box: the free box's 0 goes
    // back to where he came from.
    if (lId == 0)
        return 1;
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
    if (!pPlayer)
        return 0;
    const std::string sPos = pPlayer->GetPos();
    bool bOk = false;
    switch (m_eUnit) {
    case eUnit::Offense:
        // The order of the tests matters. Groups 16 and up are taken before the line's "g <= 11",
        // which by then means 7 to 11, and the last branch is left with group 12 alone.
        if (g == 1 || g == 13)
            bOk = sPos == "QB";
        else if (g == 2 || g == 3 || g == 14 || g == 15)
            bOk = Has({"RB", "FB"}, sPos);
        else if (g == 4 || g == 5 || g >= 16)
            bOk = Has({"WR", "TE", "RB", "FB"}, sPos);
        else if (g == 6)
            bOk = Has({"TE", "FB"}, sPos);
        else if (g <= 11)
            bOk = Has({"OT", "OG", "C"}, sPos);
        else
            bOk = Has({"RB", "FB", "TE"}, sPos);
        break;
    case eUnit::Defense:
        // Linebackers of any kind may play in the line's groups, but linemen may not stand in the
        // linebacker groups 8 to 12.
        if (g <= 7)
            bOk = Has({"DE", "DT"}, sPos) || EndsInLB(sPos);
        else if (g <= 12)
            bOk = EndsInLB(sPos);
        else
            bOk = Has({"CB", "FS", "SS"}, sPos);
        break;
    default:
        if (g <= 11)
            bOk = !Has({"K", "P", "QB"}, sPos);
        else if (g == 12)
            bOk = Has({"QB", "P"}, sPos);
        else if (g <= 15)
            bOk = Has({"K", "P"}, sPos);
        else if (g == 16)
            bOk = Has({"C", "OG", "OT", "TE"}, sPos);
        else
            bOk = Has({"RB", "FB", "WR", "CB", "FS", "SS"}, sPos);
        break;
    }
    return bOk ? 1 : 0;
}

void clsDepthChartEditModel::StartDragFromList(std::int32_t lId) {
    // An id of 0 or less becomes 0, and dropping that empties the target box. Clearing the swap
    // box marks the drag as coming from the list, so the target's player is replaced instead of
    // exchanged.
    m_lSource = lId > 0 ? lId : 0;
    m_iDepthSwap = 0;
}

bool clsDepthChartEditModel::StartDragFromEntry(std::int16_t i) {
    if (i < 1 || i > kEntries || EntryId(i) == 0)
        return false;
    m_iDepthSwap = i;
    m_lSource = EntryId(i);
    return true;
}

bool clsDepthChartEditModel::Drop(std::int16_t i) {
    if (AuditDrop(m_lSource, i) == 0)
        return false;
    // Both directions are checked before either box changes, so a refused swap leaves the panel
    // untouched. The target's id is taken first because the second update overwrites it.
    if (m_iDepthSwap > 0) {
        const std::int32_t lTarget = EntryId(i);
        if (AuditDrop(lTarget, m_iDepthSwap) == 0)
            return false;
        UpdateEntry(lTarget, m_iDepthSwap);
    }
    UpdateEntry(m_lSource, i);
    StoreDepthChart();
    return true;
}

void clsDepthChartEditModel::Remove(std::int16_t i) {
    if (i < 1 || i > kEntries)
        return;
    UpdateEntry(0, i);
    StoreDepthChart();
}

// Writes the boxes of the unit in view into its working chart, not into the team. Without it a
// change of unit or a Save would miss the edit.
void clsDepthChartEditModel::StoreDepthChart() {
    for (std::int16_t g = 1; g <= kGroups; ++g)
        for (std::int16_t e = 1; e <= GroupEntries(m_eUnit, g); ++e) {
            const std::int32_t lId = EntryId(Index(g, e));
            switch (m_eUnit) {
            case eUnit::Offense: m_oOffDepth.SetSlotEntry(static_cast<clsOffDepth::eSlot>(g - 1), e, lId); break;
            case eUnit::Defense: m_oDefDepth.SetSlotEntry(static_cast<clsDefDepth::eSlot>(g - 1), e, lId); break;
            default: m_oSTDepth.SetSlotEntry(SpecialSlot(g), e, lId); break;
            }
        }
}

bool clsDepthChartEditModel::ToggleLock(std::int16_t i) {
    // An empty box cannot be locked, and locks are fixed during a game.
    if (m_iGame == 1 || i < 1 || i > kEntries || EntryId(i) == 0 || !m_bCanStore)
        return false;
    const std::int16_t f = LockIndex(i);
    if (f <= 0)
        return false;
    auto& iFlag = m_aiDepthLocks[static_cast<std::size_t>(i)];
    iFlag = iFlag != 0 ? 0 : 1;
    m_aEntries[static_cast<std::size_t>(i)].eLock = iFlag == 1 ? eLockPicture::Locked : eLockPicture::Unlocked;
    // The flag goes to the team at once and to the working chart as well. UpdateEntry shows the
    // team's flag and Save writes the working one over it, so setting just one would let the lock
    // change back.
    if (const auto pTeam = TeamOf(m_sTeamId)) {
        switch (m_eUnit) {
        case eUnit::Offense: pTeam->OffDepth()->SetLockPos(f, iFlag); break;
        case eUnit::Defense: pTeam->DefDepth()->SetLockPos(f, iFlag); break;
        default: pTeam->STDepth()->SetLockPos(f, iFlag); break;
        }
    }
    switch (m_eUnit) {
    case eUnit::Offense: m_oOffDepth.SetLockPos(f, iFlag); break;
    case eUnit::Defense: m_oDefDepth.SetLockPos(f, iFlag); break;
    default: m_oSTDepth.SetLockPos(f, iFlag); break;
    }
    return true;
}

std::int32_t clsDepthChartEditModel::CardPlayer(std::int16_t i) const {
    if (i < 1 || i > kEntries)
        return 0;
    return EntryId(i) > 0 ? EntryId(i) : 0;
}

// --- The check ---

std::int32_t clsDepthChartEditModel::CheckUnit(eUnit eWhich, const Ids& alIds) {
    // The sign of the result carries the kind of error: minus the id for a player twice in one
    // group, plus the id for a starter in two places, 0 when nothing is wrong. CheckMessage relies
    // on it.
    const auto id = [&](std::int16_t i) { return alIds[static_cast<std::size_t>(i)]; };
    const auto starter = [&](std::int16_t g) { return id(Index(g, 1)); };

    // A player twice in one group; the highest such group names him.
    std::int32_t lRepeat = 0;
    for (std::int16_t g = 1; g <= kGroups; ++g) {
        bool bFound = false;
        // All pairs of the four entries are compared and empty ones skipped. Entries 5, 0, 7, 5
        // match at places 1 and 4 and give -5. The search ends for this group only, so a later
        // group can replace the result.
        for (std::int16_t a = 1; a <= 3 && !bFound; ++a)
            for (std::int16_t b = static_cast<std::int16_t>(a + 1); b <= 4 && !bFound; ++b)
                if (id(Index(g, a)) != 0 && id(Index(g, a)) == id(Index(g, b))) {
                    lRepeat = id(Index(g, a));
                    bFound = true;
                }
    }
    // A repeat within a group is reported ahead of any conflict between starters.
    if (lRepeat != 0)
        return -lRepeat;

    std::int32_t lConflict = 0;
    // Each group's starter against the later groups' starters; the first match
    // of a group counts and each later conflict replaces the one before.
    const auto pairwise = [&](std::initializer_list<std::int16_t> groups) {
        for (auto a = groups.begin(); a != groups.end(); ++a)
            for (auto b = a + 1; b != groups.end(); ++b)
                if (starter(*a) != 0 && starter(*a) == starter(*b)) {
                    lConflict = starter(*a);
                    // This leaves the inner loop only. With starters 10, 20, 10, 20 in groups 1 to
                    // 4, 10 is found first, then 20 replaces it and is the one reported.
                    break;
                }
    };
    switch (eWhich) {
    case eUnit::Offense:
        pairwise({1, 2, 3, 4, 5, 6});
        pairwise({7, 8, 9, 10, 11});
        // All four entries of group 16 are held against the starters of groups 4 and 5, not just
        // the first. A match returns at once and so goes ahead of a conflict found above.
        for (std::int16_t e = 1; e <= 4; ++e) {
            const std::int32_t lId = id(Index(16, e));
            if (lId != 0 && (lId == starter(4) || lId == starter(5)))
                return lId;
        }
        break;
    case eUnit::Defense:
        pairwise({1, 2, 3, 4});
        pairwise({5, 6});
        // Group 7 is compared with groups 1 to 4 but not with 5 and 6, so its starter may also
        // start in either of those. Groups 12 and 17 are in no comparison on defense.
        for (std::int16_t g = 1; g <= 4; ++g)
            if (starter(7) != 0 && starter(7) == starter(g)) {
                lConflict = starter(7);
                break;
            }
        pairwise({8, 9, 10, 11});
        pairwise({13, 14, 15, 16});
        break;
    default:
        pairwise({1, 2, 3, 4});
        break;
    }
    return lConflict;
}

// For the unit in view the boxes themselves are used; the others come from their working charts.
// Ids without a player become 0 there too, so a stale id cannot count as a repeat.
Ids clsDepthChartEditModel::PanelIds(eUnit eWhich) const {
    if (eWhich == m_eUnit)
        return m_alDepthIds;
    Ids alIds{};
    for (std::int16_t i = 1; i <= kEntries; ++i) {
        const std::int32_t lId = ChartEntry(eWhich, i);
        alIds[static_cast<std::size_t>(i)] = lId != 0 && modGlobals::g_oPlayers->ItemById(lId) ? lId : 0;
    }
    return alIds;
}

std::int32_t clsDepthChartEditModel::CheckStarters() const {
    // Save stores all three units, so all three are checked, the one in view first.
    if (const std::int32_t r = CheckUnit(m_eUnit, PanelIds(m_eUnit)); r != 0)
        return r;
    for (const eUnit eWhich : {eUnit::Offense, eUnit::Defense, eUnit::SpecialTeams})
        if (eWhich != m_eUnit)
            if (const std::int32_t r = CheckUnit(eWhich, PanelIds(eWhich)); r != 0)
                return r;
    return 0;
}

// The sign picks the sentence and the id without it finds the player. If he is not found, the name
// is left blank.
std::string clsDepthChartEditModel::CheckMessage(std::int32_t lResult) {
    if (lResult == 0)
        return {};
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lResult < 0 ? -lResult : lResult);
    return (pPlayer ? pPlayer->GetFullName() : std::string()) + " is listed in an invalid manner. He is " +
           (lResult < 0 ? "listed twice in one position group. Please correct and save again."
                        : "listed as a starter in multiple positions. Please correct and save again.");
}

// --- Storing ---

void clsDepthChartEditModel::SaveChangesDepth() {
    // Overwrites the team's entries and flags with the working copies of all three units, not just
    // the one in view, and makes no check of its own.
    const auto pTeam = TeamOf(m_sTeamId);
    if (!pTeam)
        return;
    clsOffDepth& off = *pTeam->OffDepth();
    for (std::int16_t s = 0; s < clsOffDepth::kSlots; ++s)
        for (std::int16_t e = 1; e <= 4; ++e) {
            const auto eSlot = static_cast<clsOffDepth::eSlot>(s);
            off.SetSlotEntry(eSlot, e, m_oOffDepth.GetSlotEntry(eSlot, e));
        }
    for (std::int16_t f = 1; f <= 100; ++f)
        off.SetLockPos(f, m_oOffDepth.GetLockPos(f));
    clsDefDepth& def = *pTeam->DefDepth();
    for (std::int16_t s = 0; s < clsDefDepth::kSlots; ++s)
        for (std::int16_t e = 1; e <= 4; ++e) {
            const auto eSlot = static_cast<clsDefDepth::eSlot>(s);
            def.SetSlotEntry(eSlot, e, m_oDefDepth.GetSlotEntry(eSlot, e));
        }
    for (std::int16_t f = 1; f <= 100; ++f)
        def.SetLockPos(f, m_oDefDepth.GetLockPos(f));
    clsSTDepth& st = *pTeam->STDepth();
    for (std::int16_t s = 0; s < clsSTDepth::kSlots; ++s) {
        const auto eSlot = static_cast<clsSTDepth::eSlot>(s);
        for (std::int16_t e = 1; e <= clsSTDepth::SlotEntries(eSlot); ++e)
            st.SetSlotEntry(eSlot, e, m_oSTDepth.GetSlotEntry(eSlot, e));
    }
    for (std::int16_t f = 1; f <= 100; ++f)
        st.SetLockPos(f, m_oSTDepth.GetLockPos(f));
}

bool clsDepthChartEditModel::Save() {
    // The check runs before anything is written, so a failing unit keeps all three from being
    // stored, and the user's edits remain in the working charts.
    const std::int32_t r = CheckStarters();
    if (r != 0) {
        modGlobalFunctions::ShowMessage(CheckMessage(r));
        return false;
    }
    SaveChangesDepth();
    modGlobalFunctions::ShowMessage("Your changes have been saved.");
    return true;
}

bool clsDepthChartEditModel::Suggest() {
    if (!m_bCanStore)
        return false;
    // All three units are stored as they stand, without the starter check and
    // without a word: a unit that breaks the rules is kept and shown, and the
    // next Save names the player.
    SaveChangesDepth();
    // The fill is given the team's id, not the working charts, so it can take account of the
    // user's edits and locks only because they were stored just before. The other two units are
    // not filled.
    switch (m_eUnit) {
    case eUnit::Offense: modDepthChartAI::FillOffenseDepth(m_sTeamId, 0); break;
    case eUnit::Defense: modDepthChartAI::FillDefenseDepth(m_sTeamId, 0); break;
    default: modDepthChartAI::FillSpecialTeamsDepth(m_sTeamId, 0); break;
    }
    RefreshDepthChart();
    // The fill clears the lock of a player it could not keep; the working
    // flags follow, or the next Save would lock his replacement.
    CopyLocksFromTeam();
    LoadDepthChart();
    return true;
}
