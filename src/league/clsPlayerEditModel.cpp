/*
 * Runs the league's player and coach editor without its window: it lists a team's people, shows
 * the chosen one in text boxes and writes accepted edits back. Control passes from loading the
 * teams to choosing one, then to listing, selecting a row and filling the panel. A save checks the
 * boxes first, writes second and lists again last. The boxes live in m_fields, and m_shown keeps
 * them as last filled, so a check can tell an untouched box from a typed one. While
 * modGlobals::g_iReady is 0, the handlers for team, position, state and scroll changes return at
 * once, so filling the panel does not set them off.
 */
#include "league/clsPlayerEditModel.h"

#include "common/SortEntry.h"
#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "common/modRandom.h"
#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/clsCoach.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "league/modPlayerCreation.h"
#include "league/modPlayerDev.h"
#include "persistence/modDatabase.h"
#include "platform/ErrorWords.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "reports/modPlayerCard.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>

// Entry in m_alIds counted from 1, with 0 for no one. It counts through the whole list, not the
// visible rows, and is static, so it outlives any one model object.
std::int16_t clsPlayerEditModel::g_iPIndex = 0;

namespace {

// Colours hold red in the lowest byte, then green, then blue, so yellow is 255 + 256 * 255 =
// 65535.
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kYellow = 255 + 256 * 255;
constexpr std::int32_t kWhite = 255 + 256 * 255 + 65536 * 255;

using AttrMember = std::int16_t clsPlayerAttr::*;
using SkillMember = std::int16_t clsPlayerSkills::*;

// The athletic boxes 1 to 13 and the attribute each shows and takes.
constexpr std::array<AttrMember, clsPlayerEditModel::kAttributes + 1> kAttrBoxes = {
    nullptr,
    &clsPlayerAttr::Adaptability,
    &clsPlayerAttr::Discipline,
    &clsPlayerAttr::Durability,
    &clsPlayerAttr::Endurance,
    &clsPlayerAttr::WorkEthic,
    &clsPlayerAttr::Acceleration,
    &clsPlayerAttr::Aggressiveness,
    &clsPlayerAttr::Agility,
    &clsPlayerAttr::Instincts,
    &clsPlayerAttr::Jumping,
    &clsPlayerAttr::Speed,
    &clsPlayerAttr::Strength,
    &clsPlayerAttr::Intelligence,
};

// The skill in each grid row 1 to 7 of a position group; nullptr a blank row.
struct SkillGroup {
    // A group with fewer than three abbreviations leaves the rest nullptr, which GroupOf skips.
    std::array<const char*, 3> asAbbr;
    // Element 0 is unused so that the index equals the grid row.
    std::array<SkillMember, clsPlayerEditModel::kSkillRows + 1> rows;
};
using EditSkills = clsPlayerSkills;
// UpdateRatings shows the value from row r beside caption r from modPlayerCard, so moving a member
// here puts its number under another name. SavePlayer writes the boxes back through the same rows.
const std::array<SkillGroup, 10> kSkillGroups = {{
    {{"QB"}, {nullptr, &EditSkills::PassAccuracy, &EditSkills::PassTouch, &EditSkills::Running, &EditSkills::Hands, &EditSkills::PuntReturn, &EditSkills::KickReturn, nullptr}},
    {{"RB", "FB"}, {nullptr, &EditSkills::Running, &EditSkills::Hands, &EditSkills::RouteRunning, &EditSkills::RunBlock, &EditSkills::PuntReturn, &EditSkills::KickReturn, nullptr}},
    {{"WR"}, {nullptr, &EditSkills::Hands, &EditSkills::RouteRunning, &EditSkills::Running, &EditSkills::RunBlock, &EditSkills::PuntReturn, &EditSkills::KickReturn, nullptr}},
    {{"TE"},
     {nullptr, &EditSkills::Hands, &EditSkills::RouteRunning, &EditSkills::PassBlock, &EditSkills::RunBlock, &EditSkills::PuntReturn, &EditSkills::KickReturn, &EditSkills::LongSnapping}},
    {{"OG", "OT", "C"}, {nullptr, &EditSkills::PassBlock, &EditSkills::RunBlock, &EditSkills::Hands, &EditSkills::LongSnapping, nullptr, nullptr, nullptr}},
    {{"DE", "DT"}, {nullptr, &EditSkills::PassRush, &EditSkills::PointOfAttack, &EditSkills::Hands, &EditSkills::Tackling, &EditSkills::Coverage, nullptr, nullptr}},
    {{"ILB", "OLB"},
     {nullptr, &EditSkills::PassRush, &EditSkills::PointOfAttack, &EditSkills::Hands, &EditSkills::Tackling, &EditSkills::Coverage, &EditSkills::PuntReturn, &EditSkills::KickReturn}},
    {{"CB", "SS", "FS"}, {nullptr, &EditSkills::Hands, &EditSkills::Tackling, &EditSkills::Coverage, &EditSkills::PuntReturn, &EditSkills::KickReturn, nullptr, nullptr}},
    {{"K"}, {nullptr, &EditSkills::KickAccuracy, &EditSkills::KickStrength, &EditSkills::KickoffLength, &EditSkills::PuntAccuracy, &EditSkills::PuntLength, nullptr, nullptr}},
    {{"P"}, {nullptr, &EditSkills::PuntAccuracy, &EditSkills::PuntLength, &EditSkills::KickoffLength, &EditSkills::KickAccuracy, &EditSkills::KickStrength, nullptr, nullptr}},
}};

// RatingSnapshot and the lifting of potentials in UpdateRatings both walk this list. A skill left
// out would neither be lifted nor count as a changed rating in a save.
constexpr std::array<SkillMember, 19> kAllSkills = {
    &EditSkills::KickReturn,    &EditSkills::PuntReturn,   &EditSkills::PassAccuracy,  &EditSkills::PassTouch,    &EditSkills::Running,
    &EditSkills::Hands,         &EditSkills::RouteRunning, &EditSkills::RunBlock,      &EditSkills::PassBlock,    &EditSkills::LongSnapping,
    &EditSkills::PassRush,      &EditSkills::PointOfAttack, &EditSkills::Tackling,     &EditSkills::Coverage,     &EditSkills::KickAccuracy,
    &EditSkills::KickStrength,  &EditSkills::KickoffLength, &EditSkills::PuntAccuracy, &EditSkills::PuntLength,
};

// Gives a pointer into the constant table, or nullptr for an abbreviation in no group; callers
// test for that.
const SkillGroup* GroupOf(const std::string& sAbbr) {
    for (const SkillGroup& g : kSkillGroups)
        for (const char* s : g.asAbbr)
            if (s && sAbbr == s) return &g;
    return nullptr;
}

// How a potential attribute follows a changed current one: a draw from the
// class year's range (Freshman, Sophomore, Junior, then any other year).
struct Growth {
    AttrMember attr;
    // Indexed by class year minus 1. A high bound of 0 means no growth, and no random number is
    // drawn for it.
    std::array<std::int16_t, 4> aiLow, aiHigh;
};
const std::array<Growth, 8> kGrowth = {{
    {&clsPlayerAttr::Aggressiveness, {5, 5, 5, 5}, {10, 10, 10, 10}},
    {&clsPlayerAttr::Instincts, {5, 5, 5, 5}, {10, 10, 10, 10}},
    {&clsPlayerAttr::Endurance, {5, 5, 5, 5}, {10, 10, 10, 10}},
    {&clsPlayerAttr::Acceleration, {7, 4, 1, 0}, {12, 10, 5, 0}},
    {&clsPlayerAttr::Speed, {7, 4, 1, 0}, {12, 10, 5, 0}},
    {&clsPlayerAttr::Agility, {7, 4, 1, 0}, {12, 10, 5, 0}},
    {&clsPlayerAttr::Strength, {12, 10, 5, 0}, {19, 15, 10, 0}},
    {&clsPlayerAttr::Jumping, {7, 4, 1, 0}, {12, 10, 5, 0}},
}};

// Anything but the first three names counts as 4, including an empty text.
std::int16_t YearOfText(const std::string& sYear) {
    if (sYear == "Freshman") return 1;
    if (sYear == "Sophomore") return 2;
    if (sYear == "Junior") return 3;
    return 4;
}

// Must give the same words as RedshirtItems, since SavePlayer compares the box with this text to
// see whether the choice was changed.
std::string RedshirtText(std::int16_t iRedshirt) {
    if (iRedshirt == 0) return "No";
    if (iRedshirt == 1) return "Yes";
    return "Used";
}

std::string EditorPicture(const char* sFile) {
    return platform::AssetPath(std::string("\\graphics\\screens\\Editor\\") + sFile).string();
}

bool FileExists(const std::string& sPath) {
    // The overload with an error code does not throw: a missing or unreadable path simply gives
    // false.
    std::error_code ec;
    return std::filesystem::is_regular_file(sPath, ec);
}

// Every rating the editor can change, current and potential, to tell whether a
// save changed any of them.
std::vector<std::int16_t> RatingSnapshot(const clsPlayer& p) {
    // The order is fixed, so two snapshots can be compared element by element. Current and
    // potential sets of 14 attributes and 19 skills make 2 * 14 + 2 * 19 = 66 values.
    std::vector<std::int16_t> v;
    for (const clsPlayerAttr* pSet : {&p.PlayerAttr(), &p.PotPlayerAttr()}) {
        for (std::size_t k = 1; k < kAttrBoxes.size(); ++k) v.push_back(pSet->*kAttrBoxes[k]);
        v.push_back(pSet->ArmStrength);
    }
    for (const clsPlayerSkills* pSet : {&p.PlayerSkills(), &p.PotPlayerSkills()})
        for (SkillMember m : kAllSkills) v.push_back(pSet->*m);
    return v;
}

// Keeps the ready flag at 0 for a scope and gives 1 back on every way out.
struct EditBusy {
    // The flag is not counted: the destructor sets 1 whatever the value was before, so when scopes
    // are nested the first one to end already raises it.
    EditBusy() { modGlobals::g_iReady = 0; }
    ~EditBusy() { modGlobals::g_iReady = 1; }
};

} // namespace

// Names stand at the same indexes as the members in kAttrBoxes, with an empty element 0. Both
// tables must be changed together, or a box would edit another attribute than its label says.
const std::array<const char*, clsPlayerEditModel::kAttributes + 1>& clsPlayerEditModel::AttributeNames() {
    static const std::array<const char*, kAttributes + 1> k = {
        "",        "Adaptability", "Discipline", "Durability", "Endurance", "Work Ethic", "Acceleration",
        "Aggressiveness", "Agility", "Instincts", "Jumping", "Speed", "Strength", "Intelligence"};
    return k;
}

// The order is alphabetical and carries no code, so a choice has to be matched by its text, not by
// its place in the list.
std::vector<std::string> clsPlayerEditModel::RedshirtItems() { return {"No", "Used", "Yes"}; }
// Alphabetical too: "Junior" is second here but class year 3, which is why YearOfText goes by the
// word.
std::vector<std::string> clsPlayerEditModel::YearItems() { return {"Freshman", "Junior", "Senior", "Sophomore"}; }
std::vector<std::string> clsPlayerEditModel::ScholarshipItems() { return {"No", "Yes"}; }

// Listed by position code, so the entry at index 0 is code 1 and the last one is code 17.
std::vector<std::string> clsPlayerEditModel::PositionItems() {
    std::vector<std::string> v;
    for (std::int16_t i = 1; i <= 17; ++i) v.push_back(modRanking::GetPosName(i));
    return v;
}

// The 50 states and the District of Columbia, 51 entries. LoadSelectedPlayer writes the District's
// name in this same spelling, so the box finds its entry.
std::vector<std::string> clsPlayerEditModel::StateItems() {
    return {"Alabama",       "Alaska",         "Arizona",        "Arkansas",     "California",     "Colorado",
            "Connecticut",   "Delaware",       "District of Columbia", "Florida", "Georgia",        "Hawaii",
            "Idaho",         "Illinois",       "Indiana",        "Iowa",         "Kansas",         "Kentucky",
            "Louisiana",     "Maine",          "Maryland",       "Massachusetts", "Michigan",      "Minnesota",
            "Mississippi",   "Missouri",       "Montana",        "Nebraska",     "Nevada",         "New Hampshire",
            "New Jersey",    "New Mexico",     "New York",       "North Carolina", "North Dakota", "Ohio",
            "Oklahoma",      "Oregon",         "Pennsylvania",   "Rhode Island", "South Carolina", "South Dakota",
            "Tennessee",     "Texas",          "Utah",           "Vermont",      "Virginia",       "Washington",
            "West Virginia", "Wisconsin",      "Wyoming"};
}

// Any mode other than CoachMode gets the player caption; coach mode in 2010 gives "League coach
// editor (2010)".
std::string clsPlayerEditModel::Caption(std::int16_t iYear, std::int16_t iMode) {
    return std::string(iMode == CoachMode ? "League coach editor (" : "League player editor (") +
           std::to_string(iYear) + ")";
}

// --- The frame ---

std::int32_t clsPlayerEditModel::ListId(std::int16_t iEntry) const {
    // Entries count from 1, so entry 1 is element 0. Anything out of range gives 0, which callers
    // read as "no one here".
    return iEntry >= 1 && iEntry <= static_cast<std::int32_t>(m_alIds.size())
               ? m_alIds[static_cast<std::size_t>(iEntry - 1)]
               : 0;
}

std::shared_ptr<clsPlayer> clsPlayerEditModel::SelectedPlayer() const {
    // In coach mode the list holds coach ids, which must not be looked up among the players. The
    // null result also makes the player methods do nothing there.
    if (m_iType == CoachMode) return nullptr;
    const std::int32_t lId = SelectedId();
    return lId == 0 ? nullptr : modGlobals::g_oPlayers->ItemById(lId);
}

template <class Fn>
void clsPlayerEditModel::FillWhole(Fn&& fn) {
    // Hands over g_iPIndex beside the model because the index is static and so not part of *this.
    modNavigation::FillWhole(std::forward<Fn>(fn), *this, g_iPIndex);
}

void clsPlayerEditModel::LoadPlayerEditor() {
    FillWhole([this] {
        modGlobals::g_iReady = 0;
        m_iType = PlayerMode;
        m_iTeamId = modGlobals::g_oConfig->iTeamSelected;
        m_fields.asSchools.clear();
        LoadTeams();
        m_iFirst = 1;
        // ChooseTeam returns at once while the flag is 0, so it has to be raised before the call
        // or no list would be loaded.
        modGlobals::g_iReady = 1;
        // If the configured team is not in the list the entry is -1; ChooseTeam then keeps
        // m_iTeamId, set above, and lists that team.
        ChooseTeam(m_iChosenEntry);
    });
}

void clsPlayerEditModel::LoadCoachEditor() {
    FillWhole([this] {
        modGlobals::g_iReady = 0;
        m_iType = CoachMode;
        m_iTeamId = modGlobals::g_oConfig->iTeamSelected;
        // The schools are loaded before ChooseTeam, which ends by putting the first coach into the
        // panel.
        m_coach.LoadAlmaMaters();
        LoadTeams();
        m_iFirst = 1;
        modGlobals::g_iReady = 1;
        ChooseTeam(m_iChosenEntry);
    });
}

void clsPlayerEditModel::LoadTeams() {
    modGlobals::g_iReady = 0;
    // Stays -1 when no entry has the configured team's id.
    m_iChosenEntry = -1;
    m_aTeams = modEditorBoxes::TeamsByShownText();
    for (std::size_t k = 0; k < m_aTeams.size(); ++k)
        if (m_aTeams[k].iTeamId == modGlobals::g_oConfig->iTeamSelected) m_iChosenEntry = static_cast<int>(k);
    modGlobals::g_iReady = 1;
}

void clsPlayerEditModel::ChooseTeam(int iEntry) {
    // A change of the team box while it is being filled is ignored.
    if (modGlobals::g_iReady == 0) return;
    FillWhole([&] {
        EditBusy busy;
        // An entry outside the list changes nothing about the team but still reloads its people.
        if (iEntry >= 0 && iEntry < static_cast<int>(m_aTeams.size())) {
            m_iChosenEntry = iEntry;
            m_iTeamId = m_aTeams[static_cast<std::size_t>(iEntry)].iTeamId;
        }
        if (m_iType == CoachMode)
            LoadCoachList();
        else
            LoadPlayerList();
    });
}

void clsPlayerEditModel::LoadCoachList() {
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeamId);
    EditBusy busy;
    // The three slots are fixed: offensive, defensive and special teams coach. A missing team
    // leaves three zeros, and a vacant job keeps its place as 0, so the others do not move up.
    m_alIds.assign(3, 0);
    if (pTeam) m_alIds = {pTeam->OffCoord, pTeam->DefCoord, pTeam->STCoach};
    m_iMax = 3;
    m_scroll = ScrollState{};
    // With the first entry at 1, row and entry are the same number, which SelectCoachRow relies
    // on.
    m_iFirst = 1;
    for (std::int16_t r = 1; r <= kRows; ++r) {
        Row& row = m_aRows[static_cast<std::size_t>(r)];
        row = Row{};
        const std::int32_t lId = ListId(r);
        const auto pCoach = lId > 0 ? modGlobals::g_oCoaches->ItemById(lId) : nullptr;
        if (!pCoach) continue;
        row.lId = lId;
        row.sName = pCoach->GetFullName();
        // The label comes from the coach's own job, not from the row he stands in; any job other
        // than 1 or 2 reads "ST".
        row.sSecond = pCoach->iJob == 1 ? "OC" : pCoach->iJob == 2 ? "DC" : "ST";
    }
    // A team without an offensive coordinator shows no one, so Save has
    // no one to write into.
    ClearSelection();
    SelectCoachRow(1);
}

void clsPlayerEditModel::SelectCoachRow(std::int16_t iRow) {
    if (iRow < 1 || iRow > 3) return;
    const std::int32_t lId = ListId(iRow);
    // An empty slot or a coach that does not load leaves the earlier selection as it was, since
    // index and pointer are set after this test.
    if (lId == 0 || !m_coach.LoadSelectedCoach(lId)) return;
    g_iPIndex = iRow;
    m_iPointerRow = iRow;
    m_bPointer = true;
}

void clsPlayerEditModel::ClearSelection() {
    // Entry 0 has no id, so ListId gives 0 for the selection.
    g_iPIndex = 0;
    m_bPointer = false;
    m_coach.Clear();
}

void clsPlayerEditModel::LoadPlayerList() {
    FillWhole([this] { ListPlayers(); });
}

void clsPlayerEditModel::ListPlayers() {
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeamId);
    modGlobals::g_iReady = 0;
    std::vector<SortEntry> entries(1); // the sort counts from element 1
    // Without a team the list holds just the unused element 0, and the rest runs as for an empty
    // roster.
    if (pTeam)
        for (const auto& pEntry : *pTeam->RosterPlayer()) entries.push_back({pEntry->lId, 0});
    // The count leaves out element 0: 53 players make a vector of 54 and a count of 53.
    modRosterAI::SortIdsByName(entries, static_cast<std::int16_t>(entries.size() - 1), 0, 0);
    m_alIds.clear();
    for (const SortEntry& e : std::vector<SortEntry>(entries.begin() + 1, entries.end())) m_alIds.push_back(e.lId);
    m_iMax = static_cast<std::int16_t>(m_alIds.size());

    if (m_iMax >= kRows + 1) {
        m_scroll.bEnabled = true;
    } else {
        // A list that fits on the rows goes back to a fresh scroll state, so a position from a
        // longer roster is not carried over.
        m_scroll = ScrollState{};
    }
    // The last position is the entry at which the final screen starts: a list of 60 that passes
    // the test ends at 60 - 26 = 34. Shorter lists get 2.
    m_scroll.iMax = m_iMax >= kRows + 2 ? static_cast<std::int16_t>(m_iMax - 26) : std::int16_t{2};
    // The position is kept when the same team is listed again, as after a save, but a shorter list
    // must pull it back into range before it becomes the first entry shown.
    m_scroll.iValue = std::clamp(m_scroll.iValue, m_scroll.iMin, m_scroll.iMax);
    m_iFirst = m_scroll.iValue;
    // Without this, an empty team would go on showing the player of the team before, because
    // ShowPlayers finds no one to select.
    if (m_iMax == 0) ClearPanel();
    modGlobals::g_iReady = 1;
    ShowPlayers();
}

void clsPlayerEditModel::ShowPlayers() {
    FillWhole([this] {
        for (std::int16_t r = 1; r <= kRows; ++r) {
            Row& row = m_aRows[static_cast<std::size_t>(r)];
            row = Row{};
            // Row r shows entry r + m_iFirst - 1: with the first entry at 10, row 3 shows entry
            // 12. Rows past the end get id 0 and stay blank.
            const std::int32_t lId = ListId(static_cast<std::int16_t>(r + m_iFirst - 1));
            if (lId <= 0) continue;
            if (const auto p = modGlobals::g_oPlayers->ItemById(lId)) {
                row.lId = lId;
                row.sName = p->GetFullName();
                row.sSecond = p->GetPos();
            }
        }
        // The selection keeps its index while the list still reaches that far; otherwise the first
        // visible entry takes over.
        if (ListId(g_iPIndex) == 0) g_iPIndex = m_iFirst;
        // A selected entry scrolled out of view gives a row outside the visible ones, such as 5 -
        // 10 + 1 = -4. SelectRow turns it back into entry 5, so the panel keeps that player.
        SelectRow(static_cast<std::int16_t>(g_iPIndex - m_iFirst + 1));
    });
}

// Takes a visible row, or the out-of-view number ShowPlayers may pass, and turns it back into a
// list entry. An entry without an id is ignored.
void clsPlayerEditModel::SelectRow(std::int16_t iRow) {
    const std::int16_t iEntry = static_cast<std::int16_t>(iRow + m_iFirst - 1);
    if (ListId(iEntry) == 0) return;
    if (m_iType == CoachMode) return SelectCoachRow(iRow);
    // The selection moves with the panel: a player whose reading is refused
    // is not picked, and the panel keeps the one it showed.
    FillWhole([&] {
        // Must be set before LoadSelectedPlayer, which finds the player through the current
        // selection.
        g_iPIndex = iEntry;
        // The pointer moves just for a row on screen.
        if (iRow >= 1 && iRow <= kRows) m_iPointerRow = iRow;
        LoadSelectedPlayer();
        m_bPointer = true;
    });
}

void clsPlayerEditModel::ScrollChanged(std::int16_t iValue) {
    if (modGlobals::g_iReady == 0) return;
    FillWhole([&] {
        EditBusy busy;
        m_scroll.iValue = std::clamp(iValue, m_scroll.iMin, m_scroll.iMax);
        if (m_iMax > kRows) {
            m_scroll.bEnabled = true;
        } else {
            m_scroll = ScrollState{};
        }
        // A name in the last row means the list fills the screen and can scroll. With that row
        // blank, the view goes back to the first entry.
        if (!m_aRows[kRows].sName.empty()) {
            if (m_scroll.iValue > 0) m_iFirst = m_scroll.iValue;
            ShowPlayers();
        } else {
            m_iFirst = 1;
            m_scroll.iValue = 1;
        }
    });
}

void clsPlayerEditModel::ScrollListUp() {
    // Does nothing at the top; a real step goes through ScrollChanged like a drag of the bar.
    if (m_scroll.iValue > m_scroll.iMin) ScrollChanged(static_cast<std::int16_t>(m_scroll.iValue - 1));
}

void clsPlayerEditModel::ScrollListDown() {
    if (m_scroll.iValue < m_scroll.iMax) ScrollChanged(static_cast<std::int16_t>(m_scroll.iValue + 1));
}

void clsPlayerEditModel::ClearPanel() {
    m_card = Card{};
    m_fields = Fields{};
    // Emptied together with m_fields so that no text of the earlier player stays behind as the one
    // to compare with.
    m_shown = Fields{};
    m_bPointer = false;
}

// --- The player panel ---

void clsPlayerEditModel::LoadSelectedPlayer() {
    const auto p = SelectedPlayer();
    if (!p) return;
    EditBusy busy;
    m_fields.sPos = modRanking::GetPosName(p->pos);
    const std::string sCode = p->GetState();
    // The District of Columbia is named here rather than through GetStateName.
    m_fields.sState = sCode == "DC" ? "District of Columbia" : modGlobalFunctions::GetStateName(sCode);
    // Comes before UpdateRatings because it sets m_iPos, from which the skill captions and rows
    // are chosen.
    LoadPlayerInfo();
    // Goes by the full state name just put in the box. The player's own school is filled in
    // afterwards, whether or not the list holds it.
    LoadHighSchools(m_fields.sState);
    m_fields.sHS = p->GetHighSchool();
    m_fields.sYear = modGlobalFunctions::GetClassYearName(p->iYear);
    m_fields.sRS = RedshirtText(p->iRedshirt);
    m_fields.sScholarship = p->iScholarship == 1 ? "Yes" : "No";
    m_fields.sFirstName = p->GetFirstName();
    m_fields.sLastName = p->GetLastName();
    m_fields.sNumber = std::to_string(p->iNumber);
    m_fields.sHeight = modGlobalFunctions::GetHeightText(p->Height);
    m_fields.sWeight = std::to_string(p->Weight);
    m_fields.sIdealWeight = std::to_string(p->iTargetWeight);
    for (std::size_t k = 1; k < kAttrBoxes.size(); ++k)
        m_fields.asAttr[k] = std::to_string(p->PlayerAttr().*kAttrBoxes[k]);
    UpdateRatings();
    // Taken last, when all boxes are filled: AuditRatings and AuditHeight compare with this copy.
    // Taken earlier, boxes filled later would look edited.
    m_shown = m_fields;
}

void clsPlayerEditModel::LoadPlayerInfo() {
    const auto p = SelectedPlayer();
    if (!p) return;
    Card& c = m_card;
    // The first matching status wins: a redshirt who is also injured reads "Redshirt", and his
    // injury shows once the redshirt no longer applies.
    if (p->iTransfer == 2) {
        c.sInjury = "Transfer";
        c.lInjuryColour = kRed;
    } else if (p->iRedshirt == 1) {
        c.sInjury = "Redshirt";
        c.lInjuryColour = kRed;
    } else if (p->iSuspend == 1) {
        c.sInjury = "Suspended";
        c.lInjuryColour = kRed;
    } else if (p->Health != 0 && p->InjuryReport >= 5) {
        c.sInjury = "O (Year)";
        c.lInjuryColour = kRed;
    } else if (p->Health != 0) {
        const std::string sWord = p->GetInjuryReport();
        // The first letter of the report and a span of one week either side: a word starting with
        // Q and 4 weeks give "Q (3-5 wks)".
        c.sInjury = sWord.substr(0, 1) + " (" + platform::FormatNumber(p->TimeInjured - 1) + "-" +
                    platform::FormatNumber(p->TimeInjured + 1) + " wks)";
        // Reports of 5 and above were taken by the branch before, so red here is for what lies
        // between 3 and 5.
        c.lInjuryColour = p->InjuryReport <= 3 ? kYellow : kRed;
    } else {
        c.sInjury = "OK";
        c.lInjuryColour = kWhite;
    }
    c.sRating = modRosterAI::FormatOverall(p->GetCurrStars(1, 0)) + "/" +
                modRosterAI::FormatOverall(p->GetFutureStars(1, 0));
    std::string sPrefix;
    c.sPhoto = modGlobalFunctions::GetPlayerPhotoPath(p->Id, sPrefix);
    c.sName = p->GetFullName();
    c.sPos = p->GetPos();
    // Position used for the skill grid. ChoosePosition may move it away from the record until a
    // save, and this sets it back.
    m_iPos = p->pos;
    c.sNum = std::to_string(p->iNumber);
    c.sYear = p->GetYearAbbr();

    const auto pTeam = modGlobals::g_oTeams->ItemById(p->Team);
    const std::int32_t lSecondary = pTeam ? pTeam->GetSecondaryColor() : 0;
    c.lPosColour = lSecondary;
    c.sTeamAbbr = pTeam ? pTeam->GetTeamAbbr() + " " : std::string();
    c.sMarquee.clear();
    if (pTeam) {
        const std::string sName = modGlobalFunctions::UpperText(pTeam->GetFullTeamName());
        for (int k = 1; k <= 9; ++k) {
            c.sMarquee += sName;
            // Nine copies with eight gaps: four spaces each, except two after the sixth copy.
            if (k < 9) c.sMarquee += k == 6 ? "  " : "    ";
        }
    }
    c.lMarqueeColour = pTeam ? pTeam->GetTextColor() : 0;
    // A secondary colour of 0 is black and is replaced by white for the abbreviation; the other
    // uses keep the 0.
    c.lAbbrColour = lSecondary != 0 ? lSecondary : kWhite;
    c.lPrimary = pTeam ? pTeam->GetPrimaryColor() : 0;
    c.lShade = pTeam ? pTeam->GetShadeColor() : 0;
    c.lSecondary = lSecondary;
    c.sHelmet = pTeam ? modNavigation::GetBlackHelmetPath(pTeam->GetTeamAbbr()) : std::string();
}

void clsPlayerEditModel::LoadHighSchools(const std::string& sStateName) {
    // Cleared before the query, so a failure cannot leave another state's schools in the list.
    m_fields.asSchools.clear();
    try {
        const auto rows = modDatabase::g_dbSetup.Query(
            "Select ID, HighSchool from HighSchool where State = ? Order by HighSchool ASC",
            {modGlobalFunctions::GetStateAbbr(sStateName)});
        for (const auto& row : rows) m_fields.asSchools.push_back(row["HighSchool"].AsText());
    } catch (const std::exception&) {
        // No school list: the combo stays empty.
    }
}

// Changes the boxes and m_iPos, not the player; his position is written by SavePlayer.
// UpdateRatings then refills the skill and arm strength boxes from the record, so numbers typed
// there before are replaced.
void clsPlayerEditModel::ChoosePosition(const std::string& sPosName) {
    if (modGlobals::g_iReady == 0) return;
    if (!SelectedPlayer()) return;
    m_fields.sPos = sPosName;
    m_iPos = modRanking::GetPosFromAbbr(modRanking::GetAbbrFromPosName(sPosName));
    UpdateRatings();
}

void clsPlayerEditModel::ChooseState(const std::string& sStateName) {
    if (modGlobals::g_iReady == 0) return;
    EditBusy busy;
    m_fields.sState = sStateName;
    LoadHighSchools(sStateName);
    // The school shown belonged to the state chosen before, so the box is emptied.
    m_fields.sHS.clear();
}

// Works on the player at once, without waiting for Save. The status line is then worked out anew,
// so a healed redshirt reads "Redshirt" and not "OK".
void clsPlayerEditModel::ResetInjury() {
    if (m_iType == CoachMode) return;
    const auto p = SelectedPlayer();
    if (!p) return;
    p->InjuryReport = 0;
    p->Health = 0;
    p->TimeInjured = 0;
    modGlobals::ChangeMade();
    LoadPlayerInfo();
}

void clsPlayerEditModel::UpdateRatings() {
    const auto p = SelectedPlayer();
    if (!p) return;
    const std::string sAbbr = modRanking::GetPosAbbr(m_iPos);
    modPlayerCard::RatingTexts asNames{};
    modPlayerCard::GetPositionRatingNames(sAbbr, asNames);
    std::size_t k = 1;
    for (; k <= kSkillRows; ++k) {
        // The skill names end at the first blank or at "Durability": if that stands at 5, captions
        // 1 to 4 stay and the loop below clears the rest. Stale captions would matter, since
        // AuditRatings uses them to decide which rows to check.
        if (asNames[k].empty() || asNames[k] == "Durability") break;
        m_fields.asSkillCaption[k] = asNames[k];
    }
    for (; k <= kSkillRows; ++k) m_fields.asSkillCaption[k].clear();

    // Index 1 is the current value and 2 the potential, as in the skill boxes.
    m_fields.asArmStrength[1] = std::to_string(p->PlayerAttr().ArmStrength);
    m_fields.asArmStrength[2] = std::to_string(p->PotPlayerAttr().ArmStrength);

    // Showing a player lifts every potential skill below its current value.
    clsPlayerSkills& cur = p->PlayerSkills();
    clsPlayerSkills& pot = p->PotPlayerSkills();
    for (SkillMember m : kAllSkills)
        if (cur.*m > pot.*m) pot.*m = cur.*m;

    // A position in no group leaves the skill boxes as they were.
    if (const SkillGroup* pGroup = GroupOf(sAbbr)) {
        for (std::size_t r = 1; r <= kSkillRows; ++r) {
            const SkillMember m = pGroup->rows[r];
            m_fields.asSkill[r][1] = m ? std::to_string(cur.*m) : std::string();
            m_fields.asSkill[r][2] = m ? std::to_string(pot.*m) : std::string();
        }
    }
    // Just these two are renewed, because they were just refilled. The other boxes keep their
    // earlier comparison, so an edited height or attribute still counts as changed.
    m_shown.asSkill = m_fields.asSkill;
    m_shown.asArmStrength = m_fields.asArmStrength;
}

// --- Save ---

std::int16_t clsPlayerEditModel::AuditRatings() const {
    std::int16_t iPass = 1;
    // A box left as the record showed it passes: the game itself keeps some
    // ratings at 0 (the potential arm strength of every player but a
    // quarterback), and a save must not refuse what it did not change.
    auto check = [&iPass](const std::string& sText, const std::string& sShown) {
        // Being unchanged is not enough: the text must also be a whole number, because SavePlayer
        // reads the attribute and arm strength boxes without testing again.
        if (sText == sShown && WholeNumber(sText)) return;
        CheckRating(iPass, sText);
    };
    for (std::size_t k = 1; k <= kAttributes; ++k) check(m_fields.asAttr[k], m_shown.asAttr[k]);
    for (std::size_t i = 1; i <= 2; ++i) {
        check(m_fields.asArmStrength[i], m_shown.asArmStrength[i]);
        // Each group in kSkillGroups has a skill in rows 1 to 4, so those are always checked; a
        // later row counts only when it has a caption.
        for (std::size_t r = 1; r <= kSkillRows; ++r)
            if (r <= 4 || !m_fields.asSkillCaption[r].empty()) check(m_fields.asSkill[r][i], m_shown.asSkill[r][i]);
    }
    return iPass;
}

std::int16_t clsPlayerEditModel::AuditNumber() const {
    // An empty or unreadable box has no value and fails like a number outside 1 to 99.
    const auto i = WholeNumber(m_fields.sNumber);
    return i && *i >= 1 && *i <= 99 ? 1 : 0;
}

std::int16_t clsPlayerEditModel::AuditWeight() const {
    const auto w = WholeNumber(m_fields.sWeight);
    const auto t = WholeNumber(m_fields.sIdealWeight);
    // Both weights must be whole numbers from 130 to 400, ends included.
    return w && t && *w >= 130 && *w <= 400 && *t >= 130 && *t <= 400 ? 1 : 0;
}

std::int16_t clsPlayerEditModel::AuditHeight() const {
    // An untouched height passes even if ConvertHeight could not read it; SavePlayer then leaves
    // the stored height alone.
    if (m_fields.sHeight == m_shown.sHeight) return 1;
    std::int16_t iFeet = 0, iInches = 0;
    return ConvertHeight(m_fields.sHeight, iFeet, iInches);
}

std::int16_t clsPlayerEditModel::AuditPosition() const {
    // The box holds the long name, which goes through its abbreviation to the code.
    const std::int16_t iPos = modRanking::GetPosFromAbbr(modRanking::GetAbbrFromPosName(m_fields.sPos));
    return iPos >= 1 && iPos <= 17 ? 1 : 0;
}

bool clsPlayerEditModel::Save() {
    if (m_iType != CoachMode) return SavePlayer();
    // A refused coach save returns before the list is rebuilt, so the selection and list stay.
    if (!m_coach.SaveCoachChanges(ListId(g_iPIndex))) return false;
    // Saved: the list and card drawn again read the databases after it.
    modGlobals::ChangeMade();
    // Relisted with his new name, from the first row.
    LoadCoachList();
    return true;
}

// Runs in a fixed order: check the boxes, check the names, ask the databases, then write. A
// refused box shows a message and gives false, a failed school lookup throws, and both happen
// before the player is changed.
bool clsPlayerEditModel::SavePlayer() {
    const std::int32_t lId = SelectedId();
    if (!SelectedPlayer()) return false;
    if (AuditRatings() == 0) {
        modGlobalFunctions::ShowMessage(kRatingsMessage);
        return false;
    }
    if (AuditNumber() == 0) {
        modGlobalFunctions::ShowMessage(kNumberMessage);
        return false;
    }
    if (AuditWeight() == 0) {
        modGlobalFunctions::ShowMessage(kWeightMessage);
        return false;
    }
    // A height or position the save cannot take is refused like the other
    // boxes rather than dropped while the rest is written: a position 0 would
    // leave a league that can no longer be saved.
    if (AuditHeight() == 0) {
        modGlobalFunctions::ShowMessage(kHeightMessage);
        return false;
    }
    if (AuditPosition() == 0) {
        modGlobalFunctions::ShowMessage(kPositionMessage);
        return false;
    }
    const auto p = modGlobals::g_oPlayers->ItemById(lId);
    const Fields& f = m_fields;
    const auto typed = [](const std::string& sBox, const std::string& sName) {
        // An empty result means the name was not changed. Spaces around the box's text do not
        // count as a change, so "Smith " against a stored "Smith" stays untouched.
        return modGlobalFunctions::TrimText(sBox) != sName ? std::optional<std::string>(sBox) : std::nullopt;
    };
    const std::optional<std::string> sFirst = typed(f.sFirstName, p->GetFirstName());
    const std::optional<std::string> sLast = typed(f.sLastName, p->GetLastName());
    // A typed name the save file cannot hold is refused before anything changes.
    if (const std::string sRefusal = modEditorBoxes::TypedNameRefusal(sFirst, sLast); !sRefusal.empty()) {
        modGlobalFunctions::ShowMessage(sRefusal);
        return false;
    }
    // What the save asks of the databases comes before any change: a school
    // that cannot be looked up or a name that cannot be stored leaves the
    // player as he was, and the error says which.
    std::optional<std::int32_t> lSchool;
    try {
        // A school shown as it is stays his own row.
        const std::string sState = modGlobalFunctions::GetStateAbbr(f.sState);
        // The school is looked up when its name or the state differs from the record. If no row is
        // found, lSchool stays empty and he keeps his school; of several with the same name, the
        // lowest ID is taken.
        if (!(f.sHS == p->GetHighSchool() && sState == p->GetState())) {
            const auto id = modDatabase::g_dbSetup.QueryValue(
                "Select ID from HighSchool where State = ? AND HighSchool = ? Order by ID", {sState, f.sHS});
            if (!id.IsNull()) lSchool = static_cast<std::int32_t>(id.AsLong());
        }
    } catch (const std::exception& e) {
        throw std::runtime_error("the high school \"" + platform::ShownName(f.sHS) +
                                 "\" could not be looked up, so nothing of the edit was kept (" +
                                 platform::ErrorWords(e) + ")");
    }
    const modEditorBoxes::NameIds names = modEditorBoxes::TypedNameIds(sFirst, sLast);
    {
        EditBusy busy;
        // Taken before the first write; the comparison after the last one decides whether scouting
        // is drawn again.
        const std::vector<std::int16_t> before = RatingSnapshot(*p);
        const std::int16_t iOldPos = p->pos, iOldHeight = p->Height, iOldWeight = p->Weight;

        // Written before the skills, because GroupOf below picks the rows by the player's position
        // and the boxes were laid out for the new one.
        p->pos = modRanking::GetPosFromAbbr(modRanking::GetAbbrFromPosName(f.sPos));
        if (lSchool) p->lHS = *lSchool;

        // The redshirt choice moves his status only when it was changed: an
        // unchanged "No" must not make a transfer sitting out, a suspended or
        // an injured-reserve player eligible.
        if (f.sRS != RedshirtText(p->iRedshirt)) {
            if (f.sRS == "No") {
                p->iRedshirt = 0;
                p->Active = 1;
                p->iTransfer = 0;
            } else if (f.sRS == "Yes") {
                p->iRedshirt = 1;
                p->Active = 2;
            } else {
                // "Used" leaves Active and iTransfer as they are, unlike the other two choices.
                p->iRedshirt = 2;
            }
        }
        // Compared as text, so a stored value other than 1, which shows as "No", is not rewritten
        // when the box was left alone.
        if (f.sScholarship != (p->iScholarship == 1 ? "Yes" : "No")) p->iScholarship = f.sScholarship == "Yes" ? 1 : 0;

        if (names.lFirst) p->lFirstName = *names.lFirst;
        if (names.lLast) p->lLastName = *names.lLast;

        std::int16_t iFeet = 0, iInches = 0;
        // Stored in inches: 6 feet 2 gives 6 * 12 + 2 = 74.
        if (ConvertHeight(f.sHeight, iFeet, iInches) == 1) p->Height = static_cast<std::int16_t>(iFeet * 12 + iInches);
        // AuditNumber and AuditWeight have shown that these three boxes hold whole numbers;
        // without those checks, reading the values here would be undefined.
        p->iNumber = *WholeNumber(f.sNumber);
        p->Weight = *WholeNumber(f.sWeight);
        p->iTargetWeight = *WholeNumber(f.sIdealWeight);

        clsPlayerAttr& attr = p->PlayerAttr();
        clsPlayerAttr& potAttr = p->PotPlayerAttr();
        std::array<std::int16_t, kAttributes + 1> aiOld{};
        for (std::size_t k = 1; k <= kAttributes; ++k) {
            // The old value is needed below to see which attributes changed, and the next line
            // overwrites it.
            aiOld[k] = attr.*kAttrBoxes[k];
            attr.*kAttrBoxes[k] = *WholeNumber(f.asAttr[k]);
        }
        // Only an attribute whose current value changed grows a new potential,
        // never above 100; the others keep theirs.
        const std::int16_t iYear = YearOfText(f.sYear);
        for (const Growth& g : kGrowth) {
            // Finds the attribute's box number, the index of its old value in aiOld. Each
            // attribute in kGrowth must therefore also stand in kAttrBoxes.
            const auto it = std::find(kAttrBoxes.begin(), kAttrBoxes.end(), g.attr);
            if (aiOld[static_cast<std::size_t>(it - kAttrBoxes.begin())] == attr.*g.attr) continue;
            const std::size_t y = static_cast<std::size_t>(iYear - 1);
            const std::int32_t lGrowth =
                g.aiHigh[y] == 0 ? 0 : modRandom::RandomInteger(g.aiLow[y], g.aiHigh[y]);
            // Counted from the new current value, not the old potential: a sophomore's strength
            // set to 92 with a draw of 12 would be 104 and is held at 100. With no growth, the
            // potential equals the current value.
            potAttr.*g.attr = static_cast<std::int16_t>(std::min<std::int32_t>(attr.*g.attr + lGrowth, 100));
        }
        if (f.sYear != modGlobalFunctions::GetClassYearName(p->iYear)) p->iYear = iYear;

        attr.ArmStrength = *WholeNumber(f.asArmStrength[1]);
        potAttr.ArmStrength = *WholeNumber(f.asArmStrength[2]);
        if (const SkillGroup* pGroup = GroupOf(p->GetPos())) {
            for (std::size_t r = 1; r <= kSkillRows; ++r) {
                const SkillMember m = pGroup->rows[r];
                if (!m) continue;
                // Rows above 4 without a caption were not audited, so a box that is not a whole
                // number is passed over and the stored skill stays.
                if (const auto v = WholeNumber(f.asSkill[r][1])) p->PlayerSkills().*m = *v;
                if (const auto v = WholeNumber(f.asSkill[r][2])) p->PotPlayerSkills().*m = *v;
            }
        }

        // Scouted values and overalls follow the ratings; a save that changed
        // none of them leaves the player as he was.
        const bool bRatings = RatingSnapshot(*p) != before;
        if (bRatings) {
            modPlayerCreation::ApplyScoutingNoise(p->PlayerAttr(), p->PlayerSkills());
            modPlayerCreation::ApplyScoutingNoise(p->PotPlayerAttr(), p->PotPlayerSkills());
        }
        // Position, height or weight alone also call for new overalls, though not for new
        // scouting. This runs after the noise so that it works on the final values.
        if (bRatings || p->pos != iOldPos || p->Height != iOldHeight || p->Weight != iOldWeight)
            modPlayerDev::CalcOverall(*p);
        // Saved: his card and the list drawn again (his school, the colours)
        // read the databases after it.
        modGlobals::ChangeMade();
        LoadPlayerInfo();
    }
    // Relisted by name: the selection stays at its index, so a renamed player
    // who sorts elsewhere hands it to whoever now stands there.
    LoadPlayerList();
    return true;
}

// --- Pictures ---

std::string clsPlayerEditModel::SaveLitPicture() const {
    if (m_iType == CoachMode) {
        const std::string s = EditorPicture("savecoachlit.jpg");
        // Without a coach picture on disk, the player picture below is used.
        if (FileExists(s)) return s;
    }
    return EditorPicture("saveplayerlit.jpg");
}

std::string clsPlayerEditModel::ResetLitPicture() const {
    // Empty in coach mode, where ResetInjury does nothing either.
    return m_iType == CoachMode ? std::string() : EditorPicture("resetinjurylit.jpg");
}

// Falls back from the coach to the player picture in the same way as SaveLitPicture; the player
// picture itself is not tested for.
std::string clsPlayerEditModel::BackgroundPicture() const {
    if (m_iType == CoachMode) {
        const std::string s = EditorPicture("coachedit.jpg");
        if (FileExists(s)) return s;
    }
    return EditorPicture("playeredit.jpg");
}
