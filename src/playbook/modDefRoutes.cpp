/*
 * Turns a defensive play into spots and pictures for its eleven defender slots.
 * PlaceDefAssignments clears the pictures and hands the play to its formation's placer, which
 * finds the play's table row, places the line's rush and then the row's blitz and zone calls in
 * order. A later step writes over an earlier one in the same slot, so that order decides what a
 * slot finally shows. Picture names are completed in SetDefImage, and at most one slot carries a
 * suffix when the placing starts from a play.
 */
#include "playbook/modDefRoutes.h"

#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "playbook/DefPlayDiagramTables.h"
#include "playbook/clsDefPlay.h"
#include "playbook/clsDefPlayList.h"
#include "playbook/modPlayDiagram.h"

#include <iterator>

namespace modDefRoutes {

namespace {

using defdiagram::Placement;

// Formation codes index the tables below, so a code has to pass this test before it is used.
bool IsFormation(std::int16_t iFormation) { return iFormation >= 1 && iFormation <= 10; }

std::string FolderName(std::string_view sPicture) { return std::string(defdiagram::kFolder) + std::string(sPicture); }

// Takes the spot alone and ignores the picture name, which lets PlaceLineRush pass records with an
// empty name.
void Move(DiagramElement& oPicture, const Placement& place) {
    oPicture.lLeft = place.iLeft;
    oPicture.lTop = place.iTop;
}

// The row (slots 0 to 11) of a zone code in a formation's table; nullptr when it has none.
const Placement* ZoneRow(std::int16_t iFormation, std::int16_t iZone) {
    if (!IsFormation(iFormation))
        return nullptr;
    // A code's place in kZoneCodes is also its index in kZoneDrops, so the two tables must keep
    // the same order.
    for (std::size_t z = 0; z < std::size(defdiagram::kZoneCodes); ++z) {
        if (defdiagram::kZoneCodes[z] != iZone)
            continue;
        const Placement* pRow = defdiagram::kZoneDrops[iFormation][z];
        // A row without a single picture counts as no row: the formation does not have that zone.
        for (std::size_t s = 1; s <= 11; ++s)
            if (!pRow[s].sPicture.empty())
                return pRow;
        return nullptr;
    }
    return nullptr;
}

// Slot 5 sets entry 5 alone; slot 0, or any other outside 1 to 11, leaves all suffixes empty.
Suffixes SlotSuffixes(std::int16_t iSlot, const std::string& sSuffix) {
    Suffixes as;
    if (iSlot >= 1 && iSlot <= 11)
        as[static_cast<std::size_t>(iSlot)] = sSuffix;
    return as;
}

void PlaceFormationAssignments(std::int16_t iFormation, std::int16_t iPlayId, Pictures& aPictures, std::int16_t iSlot,
                               const std::string& sSuffix) {
    const Suffixes asSuffixes = SlotSuffixes(iSlot, sSuffix);
    for (const defdiagram::AssignmentRow& row : defdiagram::kAssignmentRows) {
        if (row.iFormation != iFormation || row.iPlayId != iPlayId)
            continue;
        // The rush goes first so that a call for a lineman's slot replaces his rush picture. In
        // the other order the rush would write over the call.
        PlaceLineRush(iFormation, row.iRush, aPictures, asSuffixes);
        for (std::int8_t c = 0; c < row.iCalls; ++c) {
            const defdiagram::AssignmentCall call = row.aCalls[static_cast<std::size_t>(c)];
            // iCode has two meanings: for 'Z' a zone code that can fill several slots, for any
            // other kind the slot of one blitzer. That slot is used as an index right here, so the
            // table must keep it within the arrays.
            if (call.cKind == 'Z') {
                PlaceZoneDrops(iFormation, call.iCode, aPictures, asSuffixes);
            } else {
                const auto s = static_cast<std::size_t>(call.iCode);
                PlaceBlitzPaths(iFormation, call.iCode, aPictures[s], asSuffixes[s]);
            }
        }
        return;
    }
}

} // namespace

// Name "x" with suffix "y" becomes "x-y.gif", and without a suffix "x.gif".
void SetDefImage(DiagramElement& oPicture, const std::string& sName, const std::string& sSuffix) {
    std::string sPath = sName;
    if (!sSuffix.empty())
        sPath += "-" + sSuffix;
    sPath += ".gif";
    oPicture.sPicture = modPlayDiagram::ExistingPicture(platform::AssetPath(sPath));
}

void PlaceLineRush(std::int16_t iFormation, std::int16_t iRush, Pictures& aPictures, const Suffixes& asSuffixes) {
    if (!IsFormation(iFormation))
        return;
    // The line holds slots 1 to n; this routine leaves the slots beyond n as they are.
    const auto n = static_cast<std::size_t>(defdiagram::kLineSize[iFormation]);
    std::array<std::string_view, 12> asNames{};
    if (iRush >= 1 && iRush <= 3) {
        for (std::size_t s = 1; s <= n; ++s) {
            Move(aPictures[s], {"", defdiagram::kRushLefts[iFormation][iRush][s], defdiagram::kRushTop});
            asNames[s] = defdiagram::kRushPictures[iRush];
        }
    } else if (iRush == 4 && !defdiagram::kZoneBlitzEnds[iFormation][0].sPicture.empty()) {
        // Rush 4 gives the inner linemen the picture and spots of rush 1 and the two ends their
        // own. On a line of four, slots 2 and 3 rush while slots 1 and 4 come from kZoneBlitzEnds.
        for (std::size_t s = 2; s < n; ++s) {
            Move(aPictures[s], {"", defdiagram::kRushLefts[iFormation][1][s], defdiagram::kRushTop});
            asNames[s] = defdiagram::kRushPictures[1];
        }
        const Placement& first = defdiagram::kZoneBlitzEnds[iFormation][0];
        const Placement& last = defdiagram::kZoneBlitzEnds[iFormation][1];
        Move(aPictures[1], first);
        asNames[1] = first.sPicture;
        Move(aPictures[n], last);
        asNames[n] = last.sPicture;
    } else {
        // Reached by codes outside 1 to 4, and by code 4 in a formation without end pictures. The
        // line then shows no pictures, though its spots stay.
        for (std::size_t s = 1; s <= n; ++s)
            aPictures[s].sPicture.clear();
        return;
    }
    for (std::size_t s = 1; s <= n; ++s)
        SetDefImage(aPictures[s], FolderName(asNames[s]), asSuffixes[s]);
}

void PlaceBlitzPaths(std::int16_t iFormation, std::int16_t iSlot, DiagramElement& oPicture,
                     const std::string& sSuffix) {
    const Placement* pPlace = IsFormation(iFormation) && iSlot >= 1 && iSlot <= 11
                                  ? &defdiagram::kBlitzPaths[iFormation][iSlot]
                                  : nullptr;
    // A slot without a path loses its picture, whereas a missing zone in PlaceZoneDrops leaves the
    // pictures alone.
    if (!pPlace || pPlace->sPicture.empty()) {
        oPicture.sPicture.clear();
        return;
    }
    Move(oPicture, *pPlace);
    SetDefImage(oPicture, FolderName(pPlace->sPicture), sSuffix);
}

void PlaceZoneDrops(std::int16_t iFormation, std::int16_t iZone, Pictures& aPictures, const Suffixes& asSuffixes) {
    const Placement* pRow = ZoneRow(iFormation, iZone);
    if (!pRow)
        return;
    // Slots without a picture in the row are skipped, so a rush or blitz placed there earlier
    // stays.
    for (std::size_t s = 1; s <= 11; ++s)
        if (!pRow[s].sPicture.empty())
            Move(aPictures[s], pRow[s]);
    for (std::size_t s = 1; s <= 11; ++s)
        if (!pRow[s].sPicture.empty())
            SetDefImage(aPictures[s], FolderName(pRow[s].sPicture), asSuffixes[s]);
}

void PlaceDefAssignments(std::int16_t iPlayId, Pictures& aPictures, std::int16_t iSlot, const std::string& sSuffix) {
    // An unknown play returns before the clearing, so the earlier play's pictures remain.
    const auto pPlay = modGlobals::g_oDefPlays->Item(std::to_string(iPlayId));
    if (!pPlay)
        return;
    // Needed because the placers write just the slots their row names; without it, pictures of the
    // play drawn before would show through.
    for (std::size_t s = 1; s <= 11; ++s)
        aPictures[s].sPicture.clear();
    using Placer = void (*)(std::int16_t, Pictures&, std::int16_t, const std::string&);
    static constexpr Placer kPlacers[11] = {nullptr,
                                            Place43Assignments,
                                            Place34Assignments,
                                            Place46Assignments,
                                            Place335Assignments,
                                            Place52Assignments,
                                            Place44Assignments,
                                            PlaceNickelAssignments,
                                            PlaceDimeAssignments,
                                            PlaceGoalLineAssignments,
                                            Place425Assignments};
    // A formation outside 1 to 10 places nothing and leaves all eleven pictures cleared.
    if (IsFormation(pPlay->Formation))
        kPlacers[pPlay->Formation](iPlayId, aPictures, iSlot, sSuffix);
}

// A placer is the shared routine with its formation fixed. It does not clear first, so a direct
// call draws over what is already there.
#define SIDELINE_DEF_PLACER(NAME, FORMATION)                                                                   \
    void NAME(std::int16_t iPlayId, Pictures& aPictures, std::int16_t iSlot, const std::string& sSuffix) {    \
        PlaceFormationAssignments(FORMATION, iPlayId, aPictures, iSlot, sSuffix);                              \
    }
// The number must equal the placer's index in kPlacers: Place425Assignments is entry 10 and passes
// 10. Otherwise the play would be looked up among another formation's rows.
SIDELINE_DEF_PLACER(Place43Assignments, 1)
SIDELINE_DEF_PLACER(Place34Assignments, 2)
SIDELINE_DEF_PLACER(Place46Assignments, 3)
SIDELINE_DEF_PLACER(Place335Assignments, 4)
SIDELINE_DEF_PLACER(Place52Assignments, 5)
SIDELINE_DEF_PLACER(Place44Assignments, 6)
SIDELINE_DEF_PLACER(PlaceNickelAssignments, 7)
SIDELINE_DEF_PLACER(PlaceDimeAssignments, 8)
SIDELINE_DEF_PLACER(PlaceGoalLineAssignments, 9)
SIDELINE_DEF_PLACER(Place425Assignments, 10)
#undef SIDELINE_DEF_PLACER

} // namespace modDefRoutes
