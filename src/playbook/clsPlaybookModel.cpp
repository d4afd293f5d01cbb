/*
 * Shows a head coach's plays of one type as a scrolling page of rows, takes typed percentages and
 * writes them back to the book. The team leads to its coach, the coach to a full playbook, and
 * that to the book of the chosen type, which GetPlays keeps in m_pBook. Percentages are edited in
 * m_aiPercent, indexed by place in the book's play order, and LoadRows copies one page of them
 * into the boxes. SavePlays changes the entries, and only when the total is 100.
 */
#include "playbook/clsPlaybookModel.h"

#include "common/modGlobalFunctions.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "playbook/modFormations.h"

#include <algorithm>

namespace {

// The order of the names is binding: a name's position plus one becomes m_iType, by which FindBook
// and StoreBook pick the book.
const std::vector<std::string> kOffTypes = {"Inside run", "Outside run", "Short pass", "Medium pass", "Long pass"};
const std::vector<std::string> kDefTypes = {"Normal", "Target run", "Target pass"};

// The selector's defensive codes.
constexpr std::int16_t kNormal = 1, kTargetRun = 2;
// The trackers' and the plays' focus (DefPlayType).
constexpr std::int16_t kStopRunPlays = 1, kNormalPlays = 2, kStopPassPlays = 3;

std::shared_ptr<clsTeam> TeamOf(const std::string& sTeamId) { return modGlobals::g_oTeams->Item(sTeamId); }

std::shared_ptr<clsCoach> HeadCoachOf(const std::string& sTeamId) {
    const auto pTeam = TeamOf(sTeamId);
    return pTeam ? modGlobals::g_oCoaches->ItemById(pTeam->HeadCoach) : nullptr;
}

std::shared_ptr<ClsOffFullPlaybook> OffFullBook(const std::string& sTeamId) {
    const auto pCoach = HeadCoachOf(sTeamId);
    return pCoach ? modGlobals::g_oOffPlaybooks->Item(std::to_string(pCoach->iOffPlayBook)) : nullptr;
}

std::shared_ptr<ClsDefFullPlayBook> DefFullBook(const std::string& sTeamId) {
    const auto pCoach = HeadCoachOf(sTeamId);
    return pCoach ? modGlobals::g_oDefPlaybooks->Item(std::to_string(pCoach->iDefPlayBook)) : nullptr;
}

} // namespace

const std::vector<std::string>& clsPlaybookModel::TypeNames() const { return m_bOffense ? kOffTypes : kDefTypes; }

// The clamp keeps the lookup in range when m_iType does not fit the current list: 5 with the three
// defensive names gives the third, 0 gives the first.
const std::string& clsPlaybookModel::TypeText() const {
    const auto& names = TypeNames();
    return names.at(static_cast<std::size_t>(std::clamp<int>(m_iType, 1, static_cast<int>(names.size())) - 1));
}

// m_sTeamId has to be set first, since the later steps look the team up by it. LoadPlays selects
// row 1 for the offence alone, so the last call is what gives the defence its first picture.
void clsPlaybookModel::LoadPlaybook(const std::string& sTeamId) {
    m_sTeamId = sTeamId;
    LoadTeamStrategy();
    ChooseType(TypeNames().front());
    SelectRow(1);
}

// An unknown text means the fifth type for the offence and no change for the defence. The plays
// are reloaded in either case, which drops percentages typed but not saved.
void clsPlaybookModel::ChooseType(const std::string& sText) {
    const auto& names = TypeNames();
    const auto it = std::find(names.begin(), names.end(), sText);
    if (it != names.end())
        m_iType = static_cast<std::int16_t>(it - names.begin() + 1);
    else if (m_bOffense)
        m_iType = 5;
    LoadPlays();
}

// The percentages are cleared because GetPlays fills only places that have an entry. The toggle is
// read from the team again too, so an unsaved change to it is lost.
void clsPlaybookModel::LoadPlays() {
    m_iFirst = 1;
    m_aiPercent.fill(0);
    GetPlays();
    const auto pTeam = TeamOf(m_sTeamId);
    m_iUsePlayBook = pTeam ? (m_bOffense ? pTeam->iUseOffPlaybook : pTeam->iUseDefPlaybook) : 0;
    LoadRows();
    // The offence shows the first play of the type; the defence keeps the
    // pointer and the picture where they were.
    if (m_bOffense)
        SelectRow(1);
}

// Other type numbers fall to the default: the long pass book or the defence's pass book. The
// result is null when the team, its coach or the full playbook is not found.
std::shared_ptr<clsPlaybookBase> clsPlaybookModel::FindBook() const {
    if (m_bOffense) {
        const auto pFull = OffFullBook(m_sTeamId);
        if (!pFull)
            return nullptr;
        switch (m_iType) {
        case 1: return pFull->IRPlaybook();
        case 2: return pFull->ORPlaybook();
        case 3: return pFull->SPPlaybook();
        case 4: return pFull->MPPlaybook();
        default: return pFull->LPPlaybook();
        }
    }
    const auto pFull = DefFullBook(m_sTeamId);
    if (!pFull)
        return nullptr;
    switch (m_iType) {
    case kNormal: return pFull->NormalPlaybook();
    case kTargetRun: return pFull->RunPlaybook();
    default: return pFull->PassPlaybook();
    }
}

// The casts are unchecked. They hold because FindBook fetched m_pBook under the same m_bOffense,
// so neither that flag nor m_iType may change between GetPlays and this call; another type would
// file the book in the wrong slot.
void clsPlaybookModel::StoreBook() {
    if (m_bOffense) {
        const auto pFull = OffFullBook(m_sTeamId);
        const auto pBook = std::static_pointer_cast<ClsOffPlaybook>(m_pBook);
        if (!pFull || !pBook)
            return;
        switch (m_iType) {
        case 1: pFull->SetIRPlaybook(pBook); break;
        case 2: pFull->SetORPlaybook(pBook); break;
        case 3: pFull->SetSPPlaybook(pBook); break;
        case 4: pFull->SetMPPlaybook(pBook); break;
        default: pFull->SetLPPlaybook(pBook); break;
        }
        return;
    }
    const auto pFull = DefFullBook(m_sTeamId);
    const auto pBook = std::static_pointer_cast<clsDefPlaybook>(m_pBook);
    if (!pFull || !pBook)
        return;
    switch (m_iType) {
    case kNormal: pFull->SetNormalPlaybook(pBook); break;
    case kTargetRun: pFull->SetRunPlaybook(pBook); break;
    default: pFull->SetPassPlaybook(pBook); break;
    }
}

// Place p of m_aiPercent belongs to the play at place p of the play order, not to a play id.
// Places without an entry are skipped, not reset, so LoadPlays and SavePlays clear the array
// beforehand.
void clsPlaybookModel::GetPlays() {
    m_pBook = FindBook();
    // A book holds at most as many plays as its order has places.
    m_iPlayCount = m_pBook ? static_cast<std::int16_t>(std::min<std::int32_t>(m_pBook->Count(), clsPlaybookBase::kPlaces))
                           : 0;
    for (std::int16_t p = 1; p <= m_iPlayCount; ++p) {
        const auto pEntry = m_pBook->Item(std::to_string(m_pBook->GetPlayOrder(p)));
        if (pEntry)
            m_aiPercent[static_cast<std::size_t>(p)] = pEntry->iPercent;
    }
    SumPlays();
    m_iFirst = 1;
}

void clsPlaybookModel::SumPlays() {
    m_lTotal = 0;
    for (std::int16_t p = 1; p <= m_iPlayCount; ++p)
        m_lTotal += m_aiPercent[static_cast<std::size_t>(p)];
}

// Box text comes from m_aiPercent and not from the entries, so percentages typed but not yet saved
// survive scrolling.
void clsPlaybookModel::LoadRows() {
    const auto pTeam = TeamOf(m_sTeamId);
    std::int16_t r = 0;
    const std::int16_t iLast = std::min<std::int16_t>(m_iPlayCount, static_cast<std::int16_t>(m_iFirst + kRows - 1));
    for (std::int16_t p = m_iFirst; p <= iLast && m_pBook; ++p) {
        const auto pEntry = m_pBook->Item(std::to_string(m_pBook->GetPlayOrder(p)));
        if (!pEntry)
            continue;
        ++r;
        Row row;
        row.iPlayId = pEntry->Id;
        if (m_bOffense) {
            // A play missing from the catalogue leaves the texts blank, but the row still has its
            // iPlayId and counts as filled.
            if (const auto pPlay = modGlobals::g_oOffPlays->ItemById(pEntry->Id)) {
                row.sName = pPlay->GetName();
                row.sFormation = modFormations::GetOffFormationName(pPlay->Formation);
                row.sDotPath =
                    modGlobalFunctions::MarkOffFormationFit(pTeam ? pTeam->iOffense : 0, pPlay->Formation);
                const std::int16_t iCode = pPlay->GetOption(1);
                const auto pPlayer =
                    modGlobals::g_oPlayers->ItemById(modGlobalFunctions::GetOffDepthStarter(iCode, m_sTeamId));
                row.sPrimary = pPlayer ? pPlayer->GetPos() + " " + pPlayer->GetAbbrName()
                                       : modGlobalFunctions::GetOffSlotPosition(iCode, m_sTeamId);
            }
        } else if (const auto pPlay = modGlobals::g_oDefPlays->ItemById(pEntry->Id)) {
            row.sName = pPlay->GetName();
            row.sFormation = modFormations::GetDefFormationName(pPlay->Formation);
            row.sDotPath = modGlobalFunctions::MarkDefFormationFit(pTeam ? pTeam->iDefense : 0, pPlay->Formation);
            row.sPrimary = pPlay->CovType == 1 ? "Man" : "Zone";
        }
        m_aRows[static_cast<std::size_t>(r)] = std::move(row);
        m_asBoxes[static_cast<std::size_t>(r)] = std::to_string(m_aiPercent[static_cast<std::size_t>(p)]);
    }
    // Clears what an earlier, longer page left behind; the other methods take an iPlayId of 0 as a
    // blank row.
    for (++r; r <= kRows; ++r) {
        m_aRows[static_cast<std::size_t>(r)] = Row{};
        m_asBoxes[static_cast<std::size_t>(r)].clear();
    }
    // Redrawn boxes hold what the list holds: nothing is being typed any more.
    m_iFocused = 0;
}

// The highest first place that still fills the page: with kRows + 4 plays it is 5, which puts the
// last play on the bottom row.
std::int16_t clsPlaybookModel::ScrollMax() const {
    return ScrollEnabled() ? static_cast<std::int16_t>(m_iPlayCount - (kRows - 1)) : 1;
}

void clsPlaybookModel::ScrollTo(std::int16_t iValue) {
    if (m_aRows[kRows].iPlayId == 0) {
        // Fewer plays than rows: the page stays as it is.
        m_iFirst = 1;
        return;
    }
    // A box being typed in is left before its row moves away.
    if (m_iFocused > 0)
        LeaveBox(m_iFocused);
    // Values past the end stop at ScrollMax; zero and negative ones keep the current place.
    if (iValue > 0)
        m_iFirst = std::min(iValue, ScrollMax());
    LoadRows();
    // The offence keeps the pointer on its row and shows the play now there.
    if (m_bOffense)
        SelectRow(m_iPointer);
}

// Moves one place per call whatever the size of lDelta: -120 and -1 both go down by one.
void clsPlaybookModel::Wheel(std::int32_t lDelta) {
    if (!ScrollEnabled())
        return;
    if (lDelta < 0) {
        if (m_iFirst < ScrollMax())
            ScrollTo(static_cast<std::int16_t>(m_iFirst + 1));
    } else if (m_iFirst > 1) {
        ScrollTo(static_cast<std::int16_t>(m_iFirst - 1));
    }
}

void clsPlaybookModel::TypeBox(std::int16_t r, const std::string& sText) {
    if (r < 1 || r > kRows)
        return;
    m_asBoxes[static_cast<std::size_t>(r)] = sText;
    m_iFocused = r;
}

// The focus is released before the blank-row test, so a blank row gives it up too. The number goes
// to m_aiPercent; the book's entry keeps its percentage until SavePlays.
void clsPlaybookModel::LeaveBox(std::int16_t r) {
    if (r < 1 || r > kRows)
        return;
    if (m_iFocused == r)
        m_iFocused = 0;
    const std::int16_t p = Position(r);
    if (m_aRows[static_cast<std::size_t>(r)].iPlayId == 0 || p > m_iPlayCount)
        return;
    // A number outside 16 bits is no number: the box keeps its old value.
    if (const auto iValue = modGlobalFunctions::ParseTypedInt16(m_asBoxes[static_cast<std::size_t>(r)]))
        m_aiPercent[static_cast<std::size_t>(p)] = *iValue;
    SumPlays();
}

bool clsPlaybookModel::SavePlays() {
    // The box the user is still typing in counts as left: clicking Save takes
    // no focus from it.
    if (m_iFocused > 0)
        LeaveBox(m_iFocused);
    SumPlays();
    if (m_lTotal != 100 || !m_pBook) {
        modGlobalFunctions::ShowMessage(kTotalMessage);
        return false;
    }
    // Must come before the sort, because m_aiPercent still follows the old order. Take A at place
    // 1 and B at place 2, retyped as 30 and 70: once sorted, B leads, and reading place 1 then
    // would give it 30.
    for (std::int16_t p = 1; p <= m_pBook->Count() && p <= clsPlaybookBase::kPlaces; ++p)
        if (const auto pEntry = m_pBook->Item(std::to_string(m_pBook->GetPlayOrder(p))))
            pEntry->iPercent = m_aiPercent[static_cast<std::size_t>(p)];
    m_pBook->SortPlaybook();
    StoreBook();
    // The sort may have moved plays to other places, so the percentages are read afresh; GetPlays
    // also returns the page to the top.
    m_aiPercent.fill(0);
    GetPlays();
    LoadRows();
    if (m_bOffense && m_aRows[kRows].iPlayId != 0)
        SelectRow(m_iPointer);
    // Reached only after a valid total, so a refused save leaves the team's setting as it was.
    if (const auto pTeam = TeamOf(m_sTeamId))
        (m_bOffense ? pTeam->iUseOffPlaybook : pTeam->iUseDefPlaybook) = m_iUsePlayBook;
    modGlobalFunctions::ShowMessage(kSavedMessage);
    return true;
}

// Pointer and picture can part: on a blank row the pointer moves there, while DrawPlay keeps the
// play drawn before.
void clsPlaybookModel::SelectRow(std::int16_t r) {
    // The pointer has a place beside rows 1 to 20; any other row leaves it.
    if (r >= 1 && r <= kRows + 1)
        m_iPointer = r;
    if (r > 0)
        DrawPlay(r);
}

// Draws the play of the clicked row but leaves the pointer where it is.
void clsPlaybookModel::ClickBox(std::int16_t r) { DrawPlay(r); }

void clsPlaybookModel::DrawPlay(std::int16_t r) {
    // A blank row has no play to draw.
    if (r < 1 || r > kRows || m_aRows[static_cast<std::size_t>(r)].iPlayId == 0 || !m_pBook)
        return;
    const std::int16_t iPlay = m_pBook->GetPlayOrder(Position(r));
    if (iPlay == 0)
        return;
    if (m_bOffense) {
        modOffPlayDiag::DrawOffPlay(m_oOffDiagram, iPlay, m_sTeamId, 0, 0);
        modOffPlayDiag::ShowOffPlayInfo(iPlay, m_sTeamId, m_oOffInfo);
    } else {
        // The information first: when it fails the diagram still shows the
        // play the information is about.
        modDefPlayDiag::ShowDefPlayInfo(iPlay, m_sTeamId, m_oDefInfo);
        modDefPlayDiag::DrawDefPlay(m_oDefDiagram, iPlay, m_sTeamId, 0);
    }
    // Set only once both calls above have returned. The drawing count rises even when the same
    // play is drawn again.
    m_iDrawnPlay = iPlay;
    ++m_lDrawings;
}

void clsPlaybookModel::LoadTeamStrategy() {
    m_asPanel.clear();
    const auto pTeam = TeamOf(m_sTeamId);
    // The id indexes the tracker arrays, hence the range test. Without a usable team the panel
    // still gets its 5 or 3 lines, all blank.
    if (!pTeam || pTeam->Id < 1 || static_cast<std::size_t>(pTeam->Id) >= modGlobals::kTeamSlots) {
        m_sPhilosophy.clear();
        m_asPanel.assign(m_bOffense ? 5 : 3, std::string());
        return;
    }
    const std::int16_t iGames = pTeam->TeamStats()->Games;
    if (m_bOffense) {
        const clsPlayTrackerList& trackers = modGlobals::g_aoOffTrackers[pTeam->Id];
        m_sPhilosophy = modFormations::GetOffPhilosophyName(pTeam->iOffense);
        for (std::int16_t t = 1; t <= 5; ++t) {
            const clsPlayTracker track = trackers.GetPlayTrack(0, t);
            m_asPanel.push_back(t <= 2 ? platform::FormatNumber(track.GetRushYardsPerCarry()) + " ypc, " +
                                             platform::FormatNumber(track.GetRushYardsPerGame(iGames)) + " ypg"
                                       : platform::FormatNumber(track.GetPassYardsPerAttempt()) + " ypa, " +
                                             platform::FormatNumber(track.GetPassYardsPerGame(iGames)) + " ypg");
        }
        return;
    }
    const clsPlayTrackerList& trackers = modGlobals::g_aoDefTrackers[pTeam->Id];
    m_sPhilosophy = modFormations::GetDefPhilosophyName(pTeam->iDefense);
    // The panel lines follow the trackers' focus (run, normal, pass), whereas the type selector
    // puts Normal first: the first line here matches selector code 2.
    for (std::int16_t t : {kStopRunPlays, kNormalPlays, kStopPassPlays}) {
        const clsPlayTracker track = trackers.GetPlayTrack(0, t);
        m_asPanel.push_back(platform::FormatNumber(track.GetTotalYardsPerPlay()) + " yapp, " + platform::FormatNumber(track.GetTotalYardsPerGame(iGames)) +
                            " yapg");
    }
}
