/*
 * Describes the three depth charts and the roster as record layouts, each in a save-file and a
 * coach-file variant. The Build functions add the fields in file order; the Layout functions build
 * both variants on their first call and return the one asked for. Roster ids take a path of their
 * own: the layout decodes them without storing them, and CheckRosterIds turns the decoded values
 * into a list.
 */
#include "persistence/modRecDepthChart.h"

#include "persistence/RecordRanges.h"

#include <set>
#include <utility>

namespace modRecDepthChart {

namespace {

using namespace RecordRanges;

// Serves the three chart classes alike, since each has GetLockPos and SetLockPos. The place of the
// call in a Build function fixes where the locks lie in the block.
template <class D>
void AddLocks(clsRecordLayout<D>& L, Variant v) {
    if (v == Variant::CoachFile) {
        // 101 Integers are 202 bytes, as much as the array below takes, so what follows the locks
        // lies at the same offset in both variants.
        L.Reserved("LockPos", FieldType::Integer, 101);
        return;
    }
    // Place 0 is part of the array but holds no lock. The setter takes the index first, unlike the
    // team setters of the configuration record.
    L.IntegerArray(
        "LockPos", 101, 1, 100, [](D& d, int i) { return d.GetLockPos(static_cast<std::int16_t>(i)); },
        [](D& d, int i, std::int16_t f) { d.SetLockPos(static_cast<std::int16_t>(i), f); });
}

// A chart slot holds a player id, 0 when empty.
#define SIDELINE_SLOT(D, NAME, LAST)                                                                                 \
    L.LongArray(                                                                                                     \
         #NAME, LAST + 1, 1, LAST, [](D& d, int i) { return d.Get##NAME(static_cast<std::int16_t>(i)); },             \
         [](D& d, int i, std::int32_t id) { d.Set##NAME(static_cast<std::int16_t>(i), id); })                        \
        .Range(kIdMin, kMaxCounter);

clsRecordLayout<clsOffDepth> BuildOff(Variant v) {
    using D = clsOffDepth;
    clsRecordLayout<D> L("offensive depth chart block");
    // With LAST 5 a line adds an array of six Longs, 24 bytes, whose places 1 to 5 are the slots.
    // The name is pasted into the getter and setter, so it must match the class exactly.
    SIDELINE_SLOT(D, QB, 5)
    SIDELINE_SLOT(D, RB, 5)
    SIDELINE_SLOT(D, ThirdRB, 5)
    SIDELINE_SLOT(D, ShortQB, 5)
    SIDELINE_SLOT(D, ShortRB, 5)
    SIDELINE_SLOT(D, FB, 5)
    SIDELINE_SLOT(D, PassFB, 5)
    SIDELINE_SLOT(D, SE, 5)
    SIDELINE_SLOT(D, FL, 5)
    SIDELINE_SLOT(D, ThirdWR, 5)
    SIDELINE_SLOT(D, TE, 5)
    SIDELINE_SLOT(D, PassTE, 5)
    SIDELINE_SLOT(D, LT, 5)
    SIDELINE_SLOT(D, RT, 5)
    SIDELINE_SLOT(D, LG, 5)
    SIDELINE_SLOT(D, RG, 5)
    SIDELINE_SLOT(D, C, 5)
    SIDELINE_SLOT(D, Wingback, 5)
    AddLocks(L, v);
    // These fields do not follow the order of the slots: here LT, LG, C, RG, RT, above LT, RT, LG,
    // RG, C. Both orders belong to the format, and bringing one into line with the other would
    // read values into the wrong members.
    L.Integer("PlayQB", &D::PlayQB)
        .Integer("PlayShortQB", &D::PlayShortQB)
        .Integer("PlayRB", &D::PlayRB)
        .Integer("PlayShortRB", &D::PlayShortRB)
        .Integer("PlayThirdRB", &D::PlayThirdRB)
        .Integer("PlayFB", &D::PlayFB)
        .Integer("PlayPassFB", &D::PlayPassFB)
        .Integer("PlaySE", &D::PlaySE)
        .Integer("PlayFL", &D::PlayFL)
        .Integer("PlayThirdWR", &D::PlayThirdWR)
        .Integer("PlayTE", &D::PlayTE)
        .Integer("PlayPassTE", &D::PlayPassTE)
        .Integer("PlayLT", &D::PlayLT)
        .Integer("PlayLG", &D::PlayLG)
        .Integer("PlayC", &D::PlayC)
        .Integer("PlayRG", &D::PlayRG)
        .Integer("PlayRT", &D::PlayRT)
        .Integer("PlayWB", &D::PlayWB);
    return L;
}

clsRecordLayout<clsDefDepth> BuildDef(Variant v) {
    using D = clsDefDepth;
    clsRecordLayout<D> L("defensive depth chart block");
    SIDELINE_SLOT(D, LDE, 5)
    SIDELINE_SLOT(D, RDE, 5)
    SIDELINE_SLOT(D, LDT, 5)
    SIDELINE_SLOT(D, RDT, 5)
    SIDELINE_SLOT(D, PDE, 5)
    SIDELINE_SLOT(D, PDT, 5)
    SIDELINE_SLOT(D, DLDepth, 5)
    SIDELINE_SLOT(D, SLB, 5)
    SIDELINE_SLOT(D, WLB, 5)
    SIDELINE_SLOT(D, MLB, 5)
    SIDELINE_SLOT(D, RILB, 5)
    SIDELINE_SLOT(D, LBDepth, 5)
    SIDELINE_SLOT(D, PCB, 5)
    SIDELINE_SLOT(D, SCB, 5)
    SIDELINE_SLOT(D, FS, 5)
    SIDELINE_SLOT(D, SS, 5)
    SIDELINE_SLOT(D, DBDepth, 5)
    AddLocks(L, v);
    L.Integer("PlayLDE", &D::PlayLDE)
        .Integer("PlayLDT", &D::PlayLDT)
        .Integer("PlayRDT", &D::PlayRDT)
        .Integer("PlayRDE", &D::PlayRDE)
        .Integer("PlaySLB", &D::PlaySLB)
        .Integer("PlayMLB", &D::PlayMLB)
        .Integer("PlayRILB", &D::PlayRILB)
        .Integer("PlayWLB", &D::PlayWLB)
        .Integer("PlayPCB", &D::PlayPCB)
        .Integer("PlaySCB", &D::PlaySCB)
        .Integer("PlaySS", &D::PlaySS)
        .Integer("PlayFS", &D::PlayFS)
        .Integer("PlayPDE", &D::PlayPDE)
        .Integer("PlayPDT", &D::PlayPDT)
        .Integer("PlayDL", &D::PlayDL)
        .Integer("PlayNLB", &D::PlayNLB)
        .Integer("PlayNDB", &D::PlayNDB)
        .Long("Captain", &D::Captain).Range(kIdMin, kMaxCounter);
    return L;
}

clsRecordLayout<clsSTDepth> BuildST(Variant v) {
    using D = clsSTDepth;
    clsRecordLayout<D> L("special-teams depth chart block");
    // Coverage has twelve places and the other charts three, so its array is 13 Longs long against
    // 4.
    SIDELINE_SLOT(D, Coverage, 12)
    SIDELINE_SLOT(D, LS, 3)
    SIDELINE_SLOT(D, P, 3)
    SIDELINE_SLOT(D, K, 3)
    SIDELINE_SLOT(D, KO, 3)
    SIDELINE_SLOT(D, PR, 3)
    SIDELINE_SLOT(D, KR, 3)
    SIDELINE_SLOT(D, Holder, 3)
    AddLocks(L, v);
    return L;
}
#undef SIDELINE_SLOT

clsRecordLayout<clsRosterPlayerList> BuildRoster(Variant v) {
    using R = clsRosterPlayerList;
    clsRecordLayout<R> L("roster block");
    // The per-position counts of the roster.
    for (auto [sName, pCount] : {std::pair{"QB", &R::QB}, {"RB", &R::RB}, {"FB", &R::FB}, {"WR", &R::WR},
                                 {"TE", &R::TE}, {"OT", &R::OT}, {"OG", &R::OG}, {"C", &R::C}, {"DE", &R::DE},
                                 {"DT", &R::DT}, {"iLB", &R::iLB}, {"OLB", &R::OLB}, {"CB", &R::CB}, {"SS", &R::SS},
                                 {"FS", &R::FS}, {"p", &R::p}, {"k", &R::k}, {"KR", &R::KR}, {"PR", &R::PR},
                                 {"LS", &R::LS}})
        L.Integer(sName, pCount).Range(0, kMaxInteger);
    if (v == Variant::CoachFile) {
        // Reserved takes the number of entries before the text width, while TextArray below takes
        // the width first; both describe 21 texts of width 5.
        L.Reserved("Priority", FieldType::Text, kMaxPriorities + 1, 5);
        L.Reserved("PriorityCount", FieldType::Integer, 1);
    } else {
        L.TextArray(
             "Priority", 5, kMaxPriorities + 1, 1, kMaxPriorities,
             [](R& r, int i) { return r.GetPriority(static_cast<std::int16_t>(i)); },
             [](R& r, int i, const std::string& s) { r.SetPriority(static_cast<std::int16_t>(i), s); })
            .CountedBy("PriorityCount");
        L.Integer("PriorityCount", &R::PriorityCount).Range(0, kMaxPriorities);
    }
    L.Integer("Starters", &R::Starters).Range(0, kMaxInteger);
    // Written from the live count, but the setter does nothing: the roster grows only as its ids
    // are added later, and until then the size is found in the decoded values alone.
    L.IntegerBy("Size", [](R& r, int) { return r.Count(); }, [](R&, int, std::int16_t) {}).Range(0, kMaxRoster);
    L.LongArray(
         "Ids", kMaxRoster + 1, 1, kMaxRoster,
         [](R& r, int i) {
             // An entry with no player behind it is written as 0. CheckRosterIds refuses a 0
             // within the size, so such entries may lie only after the last player.
             auto p = r.Item(i);
             return p ? p->lId : 0;
         },
         [](R&, int, std::int32_t) {})
        .CountedBy("Size");
    return L;
}

} // namespace

const clsRecordLayout<clsOffDepth>& OffDepthLayout(Variant v) {
    static const clsRecordLayout<clsOffDepth> save = BuildOff(Variant::SaveFile), coach = BuildOff(Variant::CoachFile);
    return v == Variant::SaveFile ? save : coach;
}

const clsRecordLayout<clsDefDepth>& DefDepthLayout(Variant v) {
    static const clsRecordLayout<clsDefDepth> save = BuildDef(Variant::SaveFile), coach = BuildDef(Variant::CoachFile);
    return v == Variant::SaveFile ? save : coach;
}

const clsRecordLayout<clsSTDepth>& STDepthLayout(Variant v) {
    static const clsRecordLayout<clsSTDepth> save = BuildST(Variant::SaveFile), coach = BuildST(Variant::CoachFile);
    return v == Variant::SaveFile ? save : coach;
}

const clsRecordLayout<clsRosterPlayerList>& RosterLayout(Variant v) {
    static const clsRecordLayout<clsRosterPlayerList> save = BuildRoster(Variant::SaveFile),
                                                       coach = BuildRoster(Variant::CoachFile);
    return v == Variant::SaveFile ? save : coach;
}

// The prefix lets a roster block inside a larger record be checked by the same code. Nothing in
// the league is changed: the caller gets the whole list in file order or an exception. A size of 0
// gives an empty list.
std::vector<std::int32_t> CheckRosterIds(const RecordValues& v, const std::string& sPrefix, const std::string& sFile) {
    const auto n = static_cast<int>(v.Int(sPrefix + "Size"));
    std::vector<std::int32_t> ids;
    std::set<std::int32_t> seen;
    for (int i = 1; i <= n; ++i) {
        const auto lId = static_cast<std::int32_t>(v.Int(sPrefix + "Ids", i));
        // An id of 0 or below stops at the first test and is not inserted. With the ids 12, 40, 12
        // the third insert finds 12 already there, and the error says that player 12 is listed
        // twice.
        if (lId <= 0 || !seen.insert(lId).second)
            throw platform::FileFormatError(sFile + " is damaged: a roster lists " +
                                            (lId <= 0 ? "the player id " + std::to_string(lId)
                                                      : "player " + std::to_string(lId) + " twice"));
        ids.push_back(lId);
    }
    return ids;
}

} // namespace modRecDepthChart
