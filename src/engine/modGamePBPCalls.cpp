// The game screen's play calling: the play-type, formation and play lists the
// user picks his call from, the call buttons and the switches. Everything here
// writes only the lists record, the watch switches and the game screen's two
// diagrams; the driver reads them when its prompt comes back.
#include "core/clsConfig.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "playbook/modFormations.h"
#include "playbook/modDefPlayDiag.h"
#include "playbook/modOffPlayDiag.h"
#include "playbook/modPlays.h"

// The sides are compared as views: their length first, without a call.
using namespace std::string_view_literals;

namespace modGamePBP {

using namespace modSimEngine;

namespace {

// While false, a box's selection made by code fills nothing: the lists are
// being prepared and only the last selection fills the play list.
bool g_bReady = true;

const std::array<std::int32_t, 13> kPointerTops = {0,    7395, 7625, 7845, 8075, 8305, 8525,
                                                   8745, 8965, 9195, 9415, 9645, 9865};

PlayCallLists& L() { return g_oCallLists; }

void SetupPlays();

// Selecting an entry by code works as the user's pick: the list follows while ready.
void SetTypeIndex(int i) {
    L().iType = i;
    if (g_bReady)
        SetupPlays();
}

void SetFormationIndex(int i) {
    L().iFormation = i;
    if (g_bReady)
        SetupPlays();
}

std::string TypeText() {
    const PlayCallLists& l = L();
    if (l.iType < 0 || l.iType >= static_cast<int>(l.asTypes.size()))
        return {};
    return l.asTypes[static_cast<std::size_t>(l.iType)];
}

void ClearGrid() {
    for (std::size_t r = 1; r <= 12; ++r)
        L().asRows[r].clear();
}

void HighlightPlay(int iRow) {
    if (iRow >= 1 && iRow <= 12)
        L().iPointerRow = iRow;
}

// The selection and what it is: a play (or a clock call) unless a kickoff row
// set it. Written together, so no selection keeps the mark of the one before.
void SetSelection(std::int16_t iValue, bool bKickoffChoice = false) {
    L().iSelectPlay = iValue;
    L().bKickoffChoice = bKickoffChoice;
}

void SelectPlay(int iRow) {
    SetSelection(L().aiPlayIds[static_cast<std::size_t>(iRow)]);
    ClickPlayRow(iRow);
}

// A row the diagram cannot draw hides its markers on the game screen: left
// standing, they would show the last drawn play, which is not the one picked.
void HideOffMarkers() {
    modOffPlayDiag::HideGameOffDiagram();
    platform::GameScreenValue v;
    v.sControl = modOffPlayDiag::kShowGameOffDiagram;
    platform::Host().ShowGameValue(v);
}

void HideDefMarkers() {
    modDefPlayDiag::HideGameDefDiagram();
    platform::GameScreenValue v;
    v.sControl = modDefPlayDiag::kShowGameDefDiagram;
    platform::Host().ShowGameValue(v);
}

// A row click's caption goes to the screen as it is written, as its diagram
// does. The caption under a diagram is the last one written for it: the
// driver's before the snap, or that side's row click. Filling the lists for
// the other side never writes it again, so a coach on offence is never told
// his last defensive call.
void SetCaption(std::string& sCaption, const char* sControl, const std::string& sText) {
    sCaption = sText;
    platform::GameScreenValue v;
    v.sControl = sControl;
    v.sText = sText;
    platform::Host().ShowGameValue(v);
}

void SetOffenceCaption(const std::string& sText) { SetCaption(L().sOffensePlay, "lblOffensePlay", sText); }
void SetDefenceCaption(const std::string& sText) { SetCaption(L().sDefensePlay, "lblDefensePlay", sText); }

// Whether a call may be the offence's previous call, where its next prompt
// opens: a play of the five scrimmage types, never a kick or a clock call.
bool IsScrimmagePlay(std::int16_t iCall) {
    const auto p = iCall >= 1 ? modGlobals::g_oOffPlays->ItemById(iCall) : nullptr;
    return p && p->PlayType >= 1 && p->PlayType <= 5;
}

// Lists the plays of a list (1 offence, 2 defence, 3 special teams) and type
// in the selected formation, then selects the first row.
void ShowPlays(std::int16_t iList, std::int16_t iType) {
    PlayCallLists& l = L();
    l.iOff = iList;
    g_bReady = false;
    const std::int16_t iForm = l.iFormation >= 0 && l.iFormation < static_cast<int>(l.asFormations.size())
                                   ? static_cast<std::int16_t>(l.iFormation + 1)
                                   : std::int16_t{0};
    ClearGrid();
    std::size_t r = 0;
    const auto Put = [&](const std::string& sCaption, std::int16_t iId) {
        if (r >= 12)
            return;
        ++r;
        l.asRows[r] = sCaption;
        l.aiPlayIds[r] = iId;
    };
    if (iList == 2) {
        for (const auto& p : *modGlobals::g_oDefPlays)
            if (!p->GetName().empty() && p->PlayType == iType && p->Formation == iForm)
                Put(p->GetName(), p->Id);
    } else {
        for (const auto& p : *modGlobals::g_oOffPlays) {
            if (p->GetName().empty())
                continue;
            if (iList == 1 && p->PlayType == iType && p->Formation == iForm)
                Put(p->GetName(), p->Id);
            else if (iList == 3 && p->PlayType > 5) {
                if (g_iTryState != 1)
                    Put(p->GetName(), p->Id);
                else if (p->GetName() == "Field Goal")
                    Put("Extra Point", p->Id);
            }
        }
    }
    g_bReady = true;
    // A list that shows no play leaves the last selection, its pointer and
    // its caption as they were: row 1 is empty and its click does nothing.
    ClickPlayRow(1);
}

void SetupPlays() {
    const std::string s = TypeText();
    struct Entry {
        const char* sText;
        std::int16_t iList, iType;
    };
    static constexpr Entry kEntries[] = {{"Inside Run", 1, 1}, {"Outside Run", 1, 2}, {"Short Pass", 1, 3},
                                         {"Med Pass", 1, 4},   {"Long Pass", 1, 5},   {"ST Plays", 3, 0},
                                         {"Normal", 2, 2},     {"Def Run", 2, 1},     {"Def Pass", 2, 3}};
    if (s == "Clock") {
        ClearGrid();
        L().asRows[1] = "Spike Ball";
        L().aiPlayIds[1] = -2;
        L().asRows[2] = "Take Knee";
        L().aiPlayIds[2] = -3;
        return;
    }
    for (const Entry& e : kEntries)
        if (s == e.sText) {
            ShowPlays(e.iList, e.iType);
            return;
        }
}

int OffTypeIndex(std::int16_t iPlayType) { return iPlayType >= 1 && iPlayType <= 5 ? iPlayType - 1 : 5; }

int DefTypeIndex(std::int16_t iPlayType) {
    switch (iPlayType) {
    case 2: return 0;
    case 1: return 1;
    case 3: return 2;
    default: return -1;
    }
}

std::vector<std::string> FormationNames(bool bOffence) {
    std::vector<std::string> names;
    for (std::int16_t i = 1; i <= (bOffence ? 15 : 10); ++i)
        names.push_back(bOffence ? modFormations::GetOffFormationName(i) : modFormations::GetDefFormationName(i));
    return names;
}

void SelectRowOf(std::int16_t iPlay) {
    for (int r = 1; r <= 12; ++r)
        if (L().aiPlayIds[static_cast<std::size_t>(r)] == iPlay) {
            SelectPlay(r);
            return;
        }
}

bool UserIsHome() {
    return g_oHomeTeam && g_oHomeTeam->Id == modGlobals::g_oConfig->iTeamSelected;
}

bool TeamIsUsers(const std::shared_ptr<clsTeam>& p) {
    return p && p->Id == modGlobals::g_oConfig->iTeamSelected;
}

} // namespace

const std::vector<std::string>& OffensiveTypeTexts() {
    static const std::vector<std::string> k = {"Inside Run", "Outside Run", "Short Pass", "Med Pass",
                                               "Long Pass",  "ST Plays",    "Clock"};
    return k;
}

const std::vector<std::string>& DefensiveTypeTexts() {
    static const std::vector<std::string> k = {"Normal", "Def Run", "Def Pass"};
    return k;
}

std::int32_t PointerTop(int iRow) { return iRow >= 1 && iRow <= 12 ? kPointerTops[static_cast<std::size_t>(iRow)] : 0; }

void SelectPlayType(int iIndex) { SetTypeIndex(iIndex); }
void SelectFormation(int iIndex) { SetFormationIndex(iIndex); }

void ClickPlayRow(int iRow) {
    if (iRow < 1 || iRow > 12)
        return;
    PlayCallLists& l = L();
    const auto r = static_cast<std::size_t>(iRow);
    const std::string& sCaption = l.asRows[r];
    const std::int16_t iValue = l.aiPlayIds[r];
    if (sCaption.empty() || iValue == 0)
        return;
    if (sCaption == "Normal kickoff" || sCaption == "Onside kick") {
        HideOffMarkers();
        SetSelection(iValue, true);
        HighlightPlay(iRow);
        SetOffenceCaption(sCaption);
        return;
    }
    g_iUserPick = iValue;
    SetSelection(iValue);
    HighlightPlay(iRow);
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const bool bHomeBall = g.sTeamWBall == "Home"sv;
    const auto& pBall = bHomeBall ? g_oHomeTeam : g_oAwayTeam;
    const auto& pOther = bHomeBall ? g_oAwayTeam : g_oHomeTeam;
    const std::string sA = pBall ? pBall->GetTeamAbbr() : std::string();
    const std::string sD = pOther ? pOther->GetTeamAbbr() : std::string();
    const std::string sUserTeam = std::to_string(modGlobals::g_oConfig->iTeamSelected);
    if (l.iOff == 3) {
        HideOffMarkers();
        SetOffenceCaption(sCaption);
    } else if (l.iOff == 1) {
        if (const auto p = modGlobals::g_oOffPlays->ItemById(iValue)) {
            // The diagram names the players on the field: the picked play's own
            // men, not whoever stood there at the last snap.
            if (pBall && pOther)
                SetOffensivePersonnel(*p);
            modOffPlayDiag::DrawOffPlay(iValue, sUserTeam, 1, 0);
            SetOffenceCaption(sA + " ball on offense, they run " + p->GetName());
        } else {
            HideOffMarkers();
            SetOffenceCaption(sCaption);
        }
    } else if (l.iOff == 2) {
        if (auto p = modGlobals::g_oDefPlays->ItemById(iValue)) {
            if (pBall && pOther)
                SetDefensivePersonnel(p);
            modDefPlayDiag::DrawDefPlay(iValue, sUserTeam, 1);
            SetDefenceCaption(sD + " comes out on defense, they run " + p->GetName());
        } else {
            HideDefMarkers();
            SetDefenceCaption(sCaption);
        }
    }
}

void LoadKickoffOptions() {
    ClearGrid();
    L().asRows[1] = "Normal kickoff";
    L().aiPlayIds[1] = 1;
    L().asRows[2] = "Onside kick";
    L().aiPlayIds[2] = 2;
    SelectPlay(1);
}

void FillPlayCallLists() {
    PlayCallLists& l = L();
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    g_bReady = false;
    const std::string sUserSide = g_oWatch.iUser == 1 ? "Away" : "Home";
    const bool bOffence = sUserSide == g.sTeamWBall;
    std::int16_t p = 0;
    if (bOffence) {
        p = g_oWatch.iOldOffPlay != 0 && g.iAction != 2 ? g_oWatch.iOldOffPlay : g.iOffensePlay;
        l.asTypes = OffensiveTypeTexts();
        l.iType = -1;
        l.sPrimary = "Primary:";
        l.asFormations = FormationNames(true);
        l.iFormation = -1;
        const auto pPlay = p >= 1 ? modGlobals::g_oOffPlays->ItemById(p) : nullptr;
        if (!pPlay) {
            SetTypeIndex(0);
            g_bReady = true;
            SetFormationIndex(0);
        } else {
            const int iIndex = OffTypeIndex(pPlay->PlayType);
            if (iIndex == 5)
                g_bReady = true;
            SetTypeIndex(iIndex);
            g_bReady = true;
            if (iIndex < 5)
                SetFormationIndex(pPlay->Formation - 1);
        }
    } else {
        p = g_oWatch.iOldDefPlay != 0 ? g_oWatch.iOldDefPlay : g.iDefensePlay;
        l.asTypes = DefensiveTypeTexts();
        l.iType = -1;
        l.sPrimary = "Blitzers:";
        l.asFormations = FormationNames(false);
        l.iFormation = -1;
        const auto pPlay = p >= 1 ? modGlobals::g_oDefPlays->ItemById(p) : nullptr;
        if (!pPlay) {
            SetTypeIndex(0);
            g_bReady = true;
            SetFormationIndex(0);
        } else {
            const int iIndex = DefTypeIndex(pPlay->PlayType);
            if (iIndex >= 0)
                SetTypeIndex(iIndex);
            g_bReady = true;
            if (iIndex >= 0)
                SetFormationIndex(pPlay->Formation - 1);
        }
    }
    g_bReady = true;
    if (p > 0)
        SelectRowOf(p);
    if ((l.asRows[1] == "Normal kickoff" && g.iAction == 0) || l.asRows[1].empty())
        Suggest();
}

platform::PlayCall CallPlay() {
    PlayCallLists& l = L();
    platform::PlayCall call;
    if (l.iPause == 0)
        return call;
    const std::int16_t iCall = l.iSelectPlay;
    // Nothing picked: the prompt keeps waiting, as it does for no call at all.
    if (iCall == 0)
        return call;
    const std::string sType = TypeText();
    // A kickoff choice (1 or 2) is no play: kept as a previous call, the next
    // prompt would open at the play of that number, the kickoff play, on the
    // special-teams list at the punt. It is made while the play-type box still
    // shows the last scrimmage type, and it stays the selection when a type or
    // formation picked after it lists no play, so neither the box nor the list
    // tells it: the selection does.
    // A kick or a clock call is no previous call either: the next series would
    // open on the special-teams list at the kick, or at the first inside run of
    // the first formation for a clock call. The box tells it while it shows that
    // list or the clock; a kick or clock call still selected after a type
    // whose list shows no play is told by its own type.
    if (sType != "Clock" && sType != "ST Plays" && !l.bKickoffChoice && (l.iOff != 1 || IsScrimmagePlay(iCall))) {
        if (l.iOff == 1)
            g_oWatch.iOldOffPlay = iCall;
        else
            g_oWatch.iOldDefPlay = iCall;
    }
    if (l.asRows[1] == "Extra Point")
        g_iTryState = 0;
    if (iCall == -2) {
        call.eCall = platform::PlayCall::eKind::Spike;
        return call;
    }
    if (iCall == -3) {
        call.eCall = platform::PlayCall::eKind::Kneel;
        return call;
    }
    g_iUserPick = iCall;
    call.eCall = platform::PlayCall::eKind::Play;
    call.iPlayId = iCall;
    return call;
}

void Suggest() {
    PlayCallLists& l = L();
    if (l.iPause == 0)
        return;
    g_bReady = true;
    if (modGlobals::g_oGameInfo->iAction == 1)
        return;
    if (l.iOff != 1 && l.iOff != 3) {
        const std::int16_t s = g_iCPUDefCall;
        g_oWatch.iSuggestPlay = s;
        g_iUserPick = s;
        const auto pPlay = s >= 1 ? modGlobals::g_oDefPlays->ItemById(s) : nullptr;
        if (s == 0) {
            SetTypeIndex(0);
            SetFormationIndex(0);
        } else if (pPlay) {
            const int iIndex = DefTypeIndex(pPlay->PlayType);
            if (iIndex >= 0) {
                SetTypeIndex(iIndex);
                SetFormationIndex(pPlay->Formation - 1);
            }
        }
        if (s < 1)
            return;
        SelectRowOf(s);
        SetSelection(s);
        g_iUserPick = s;
    } else {
        const std::int16_t s = g_iCPUOffCall;
        g_oWatch.iSuggestPlay = s;
        const auto pPlay = s >= 1 ? modGlobals::g_oOffPlays->ItemById(s) : nullptr;
        if (s == 0) {
            g_bReady = false;
            SetTypeIndex(0);
            g_bReady = true;
            SetFormationIndex(0);
        } else if (pPlay) {
            const int iIndex = OffTypeIndex(pPlay->PlayType);
            SetTypeIndex(iIndex);
            if (iIndex < 5)
                SetFormationIndex(pPlay->Formation - 1);
        }
        if (s < 1)
            return;
        SelectRowOf(s);
        SetSelection(s);
        g_iUserPick = s;
    }
}

bool CallTimeout() {
    if (L().iPause == 0)
        return false;
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    std::int16_t& iLeft = UserIsHome() ? g.iHomeTO : g.iAwayTO;
    if (iLeft < 1)
        return false;
    g_oWatch.iTimeoutCalled = 1;
    --iLeft;
    platform::Host().ShowMessage("You call timeout and stop the clock. This will prevent more time from going off the "
                                 "clock during the playcalling process.");
    return true;
}

bool TogglePlayCalling() {
    if (!TeamIsUsers(g_oAwayTeam) && !TeamIsUsers(g_oHomeTeam))
        return false;
    if (g_oWatch.iCallPlays != 0) {
        g_oWatch.iCallPlays = 0;
        g_aiUserCalls[1] = 0;
        g_aiUserCalls[2] = 0;
        L().bCallButtons = false;
    } else {
        g_oWatch.iCallPlays = 1;
        g_aiUserCalls[UserIsHome() ? 2 : 1] = 1;
        L().bCallButtons = true;
    }
    return true;
}

bool ToggleCPUSub(std::int16_t iSide) {
    if (iSide != 1 && iSide != 2)
        return false;
    if (!TeamIsUsers(iSide == 1 ? g_oAwayTeam : g_oHomeTeam))
        return false;
    std::int16_t& iFlag = g_oWatch.aiCPUSub[static_cast<std::size_t>(iSide)];
    iFlag = iFlag == 0 ? 1 : 0;
    return true;
}

void SetupSubs() {
    g_oWatch.aiCPUSub[1] = 1;
    g_oWatch.aiCPUSub[2] = 1;
    ToggleCPUSub(1);
    ToggleCPUSub(2);
}

void PressStartPause() {
    PlayCallLists& l = L();
    if (l.iPause == 2) {
        g_iGamePaused = 1;
        l.iPause = 1;
    } else {
        g_iGamePaused = 0;
        l.iPause = 2;
    }
}

} // namespace modGamePBP
