/*
 * Builds the kicking and return plays from two small local tables, and turns the rows of the
 * scrimmage tables into play objects through AddOffPlays and AddDefPlays. Each play is made fresh,
 * filled from its row and added to a global list; a scrimmage play also goes to the list of its
 * formation, which supplies its personnel counts. The global lists must exist before a builder
 * runs, since the builders only add to them. The type-name functions stand apart and touch none of
 * this state.
 */
#include "playbook/modPlays.h"

#include <memory>

#include "core/modGlobals.h"
#include "playbook/modFormations.h"
#include "playbook/modPlaysRows.h"

namespace modPlays {

// The call order is the list order: the five kicks lead the offensive list and the two returns the
// defensive one, ahead of the scrimmage plays.
void BuildPlayCatalogue() {
    BuildSpecialTeamsPlays();
    BuildOffPlaysA();
    BuildOffPlaysB();
    BuildOffPlaysC();
    BuildDefPlaysA();
    BuildDefPlaysB();
    BuildDefPlaysC();
}

void BuildSpecialTeamsPlays() {
    // Rows are filled by position, and the last six fields share one type, so two swapped numbers
    // would still compile. The five counts of a row add up to eleven: 9 + 1 + 1 for the punt, 8 +
    // 1 + 1 + 1 for the field goal.
    struct KickRow {
        std::int16_t iId;
        const char* sName; // nullptr: the kick-off has no name, so no screen offers it
        std::int16_t iPlayType, iNumCov, iNumLS, iNumP, iNumK, iNumHolder;
    };
    // The fake kicks line up exactly as the real ones.
    static constexpr KickRow kKicks[] = {
        {1, nullptr, 6, 10, 0, 0, 1, 0},
        {2, "Punt", 7, 9, 1, 1, 0, 0},
        {3, "Field Goal", 8, 8, 1, 0, 1, 1},
        {9, "Fake Punt", 7, 9, 1, 1, 0, 0},
        {-1, "Fake Field Goal", 8, 8, 1, 0, 1, 1},
    };
    for (const KickRow& r : kKicks) {
        auto oPlay = std::make_shared<clsOffPlay>();
        oPlay->Id = r.iId;
        if (r.sName)
            oPlay->SetName(r.sName);
        oPlay->NumCov = r.iNumCov;
        oPlay->NumHolder = r.iNumHolder;
        oPlay->NumK = r.iNumK;
        oPlay->NumLS = r.iNumLS;
        oPlay->NumP = r.iNumP;
        // A fake has the type of the real kick (7 for Ids 2 and 9), so only its Id and name tell
        // the two apart.
        oPlay->PlayType = r.iPlayType;
        modGlobals::g_oOffPlays->Add(oPlay);
    }

    // Ids 1 and 2 also belong to kicks, which does not clash because returns go to the other list.
    // The counts again make eleven, 9 + 2.
    struct ReturnRow {
        std::int16_t iId;
        const char* sName;
        std::int16_t iPlayType, iNumCov, iNumKR, iNumPR;
    };
    static constexpr ReturnRow kReturns[] = {
        {1, "Kick Return", 4, 9, 2, 0},
        {2, "Punt Return", 5, 9, 0, 2},
    };
    for (const ReturnRow& r : kReturns) {
        auto oPlay = std::make_shared<clsDefPlay>();
        oPlay->Id = r.iId;
        oPlay->SetName(r.sName);
        oPlay->NumCov = r.iNumCov;
        oPlay->NumKR = r.iNumKR;
        oPlay->NumPR = r.iNumPR;
        oPlay->PlayType = r.iPlayType;
        modGlobals::g_oDefPlays->Add(oPlay);
    }
}

// The views point at string literals, so they stay valid for the whole run. An unknown type gives
// a view with a null data pointer, which must not be handed on as a C string.
std::string_view OffPlayTypeNameView(std::int16_t iType) {
    switch (iType) {
    case 1: return "Inside Run";
    case 2: return "Outside Run";
    case 3: return "Short Pass";
    case 4: return "Medium Pass";
    case 5: return "Long Pass";
    case 6: return "Kick Off";
    case 7: return "Punt";
    case 8: return "Field Goal";
    case 9: return "Safety KO";
    default: return {};
    }
}

std::string GetOffPlayTypeName(std::int16_t iType) { return std::string(OffPlayTypeNameView(iType)); }

// Numbered separately from the offensive types: 4 is "Kick Return" here but "Medium Pass" there,
// so a type must go to the function of its own side.
std::string_view DefPlayTypeNameView(std::int16_t iType) {
    switch (iType) {
    case 1: return "Stop Run";
    case 2: return "Normal";
    case 3: return "Stop Pass";
    case 4: return "Kick Return";
    case 5: return "Punt Return";
    default: return {};
    }
}

std::string GetDefPlayTypeName(std::int16_t iType) { return std::string(DefPlayTypeNameView(iType)); }

namespace detail {

// The formation number indexes the formation lists as it stands, with no range check here, so a
// new row must use a number that both those lists and the personnel look-up know.
void AddOffPlays(std::span<const OffPlayRow> rows) {
    for (const OffPlayRow& r : rows) {
        auto oPlay = std::make_shared<clsOffPlay>();
        oPlay->Id = r.iId;
        // Slots count from 1 in the play and from 0 in the row. All five are set, zeros included.
        for (std::int16_t i = 1; i <= 5; ++i)
            oPlay->SetOption(r.aiOption[static_cast<std::size_t>(i - 1)], i);
        // A null route is skipped, so a run with empty braces never calls SetRoute.
        for (std::int16_t i = 1; i <= 5; ++i)
            if (const char* sRoute = r.asRoute[static_cast<std::size_t>(i - 1)])
                oPlay->SetRoute(sRoute, i);
        oPlay->SetName(r.sName);
        oPlay->PlayType = r.iPlayType;
        // Types 1 and 2 are the runs and give 0; 3, 4 and 5 are the passes and give 1.
        oPlay->RunPass = r.iPlayType >= 3 ? 1 : 0;
        oPlay->PlayCode = r.iPlayCode;
        oPlay->SetPlayDir(r.sDir);
        oPlay->Formation = r.iFormation;
        // Personnel follows from the formation alone, so two plays of one formation cannot differ
        // in it.
        const modFormations::OffPersonnel& p = modFormations::OffFormationPersonnel(r.iFormation);
        oPlay->NumFB = p.NumFB;
        oPlay->NumRB = p.NumRB;
        oPlay->NumTE = p.NumTE;
        oPlay->NumWR = p.NumWR;
        oPlay->NumWB = p.NumWB;
        // The kicking counts stay 0.
        modGlobals::g_oOffPlays->Add(oPlay);
        // The same object goes to both lists. The global Add comes first, so a duplicate Id that
        // makes it throw leaves the formation list untouched.
        modGlobals::g_aoOffFormPlays[r.iFormation].Add(oPlay);
    }
}

void AddDefPlays(std::span<const DefPlayRow> rows) {
    // Turns one bit of the row's blitz mask into 0 or 1: with bSAM | bWIL, BlitzSAM and BlitzWIL
    // become 1 and the other nine flags 0.
    auto flag = [](DefBlitz u, DefBlitz b) -> std::int16_t { return (u & b) ? 1 : 0; };
    for (const DefPlayRow& r : rows) {
        auto oPlay = std::make_shared<clsDefPlay>();
        oPlay->Id = r.iId;
        oPlay->SetName(r.sName);
        oPlay->PlayType = r.iPlayType;
        oPlay->CovType = r.iCovType;
        oPlay->PlayCode = r.iPlayCode;
        oPlay->SetPlayDir(r.sSide);
        oPlay->Formation = r.iFormation;
        oPlay->BlitzSAM = flag(r.uBlitz, bSAM);
        oPlay->BlitzWIL = flag(r.uBlitz, bWIL);
        oPlay->BlitzMIKE = flag(r.uBlitz, bMIKE);
        oPlay->BlitzRILB = flag(r.uBlitz, bRILB);
        oPlay->BlitzRCB = flag(r.uBlitz, bRCB);
        oPlay->BlitzSS = flag(r.uBlitz, bSS);
        oPlay->BlitzFS = flag(r.uBlitz, bFS);
        oPlay->BlitzS = flag(r.uBlitz, bS);
        oPlay->BlitzLCB = flag(r.uBlitz, bLCB);
        oPlay->BlitzDB1 = flag(r.uBlitz, bDB1);
        oPlay->BlitzDB2 = flag(r.uBlitz, bDB2);
        const modFormations::DefPersonnel& p = modFormations::DefFormationPersonnel(r.iFormation);
        oPlay->NumDE = p.NumDE;
        oPlay->NumDT = p.NumDT;
        oPlay->NumOLB = p.NumOLB;
        oPlay->NumILB = p.NumILB;
        oPlay->NumCB = p.NumCB;
        oPlay->NumFS = p.NumFS;
        oPlay->NumSS = p.NumSS;
        oPlay->NumS = p.NumS;
        oPlay->NumDL = p.NumDL;
        oPlay->NumLB = p.NumLB;
        oPlay->NumDB = p.NumDB;
        // The return counts stay 0.
        modGlobals::g_oDefPlays->Add(oPlay);
        // Indexed by the row's formation number, like the offensive lists, and reached only once
        // the global list has accepted the Id.
        modGlobals::g_aoDefFormPlays[r.iFormation].Add(oPlay);
    }
}

} // namespace detail

} // namespace modPlays
