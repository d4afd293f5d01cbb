/*
 * Writes, reads and checks full playbooks: a heading, then one playbook per play type or focus,
 * each made of its own record and a run of entries. All of them go through the same layouts, so
 * what is written and what is accepted agree. ReadPlaybook does the work for both reading and
 * checking: given a playbook it fills it, given null it goes over the same bytes and refuses the
 * same damage. Either way the reader ends just past the book.
 */
#include "persistence/modRecPlaybook.h"

#include "persistence/RecordRanges.h"

#include <bitset>
#include <cstring>
#include <limits>

namespace modRecPlaybook {

namespace {

using namespace RecordRanges;

// Both full playbook classes have these members under the same names, so one template gives both
// headings. Id is a Long in the file but limited to kMaxInteger.
template <class B>
clsRecordLayout<B> BuildFull(const char* sRecord) {
    clsRecordLayout<B> L(sRecord);
    L.Long("Id", &B::Id).Range(kIdMin, kMaxInteger) // numbered by the league's playbook counter
        .Integer("iTeam", &B::iTeam).Range(0, kMaxTeam)
        .Long("lCoach", &B::lCoach).Range(kIdMin, kMaxCounter)
        .Text("Name", 20, [](B& b, int) { return b.GetName(); }, [](B& b, int, const std::string& s) { b.SetName(s); });
    return L;
}

void WritePlaybook(clsPlaybookBase& pb, platform::BinaryWriter& w) {
    // The record goes first because its Count, taken from the live list, tells the reader how many
    // entries follow.
    PlaybookLayout().Write(pb, w);
    EntryLayout().WriteEach(pb, w);
}

// One playbook and its entries into pb; without pb, the same checks where the
// bytes lie, with nothing built (a save's first reading, which checks every
// playbook of the league before any is kept).
void ReadPlaybook(platform::BinaryReader& r, clsPlaybookBase* pb) {
    const auto& entry = EntryLayout();
    const RecordValues v = PlaybookLayout().Decode(r);
    const auto n = static_cast<std::size_t>(v.Int("Count"));
    // Asks for all the entry bytes before any memory is taken for them. An entry is two Integers,
    // so a Count of 50 needs 200 bytes.
    r.Require(n * entry.Size());
    // A league keeps every coach's playbooks, hundreds of thousands of
    // entries: a book's entries are made in one allocation, and its list
    // takes room for them at once.
    std::shared_ptr<clsPlayBookEntry[]> pEntries;
    if (pb) {
        PlaybookLayout().Apply(v, *pb);
        if (n > 0)
            pEntries = std::make_shared<clsPlayBookEntry[]>(n);
        pb->Reserve(pb->Size() + n);
    }
    const std::size_t nId = entry.OffsetOf("Id");
    // One bit per play id; the + 1 gives kMaxPlayId a place too. The set is new for each playbook,
    // so a play may stand in two playbooks of a book but not twice in one: the ids 7, 12, 7 fail
    // at the third entry.
    std::bitset<kMaxPlayId + 1> seen;
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<clsPlayBookEntry> pEntry;
        std::int16_t iId = 0;
        if (pb) {
            // This pointer aims at one entry but shares ownership of the whole array, so the block
            // is freed only when the last of its entries is let go.
            pEntry = std::shared_ptr<clsPlayBookEntry>(pEntries, &pEntries[i]);
            entry.Read(r, *pEntry);
            iId = pEntry->Id;
        } else {
            // Peek has to come before Check, which takes the reader past the entry. The id is used
            // only after Check has accepted it, as a number outside the range would have no bit in
            // the set.
            std::memcpy(&iId, r.Peek(entry.Size()) + nId, sizeof iId);
            entry.Check(r);
        }
        // Checked: the id is a play id, 1 to the last.
        if (seen.test(static_cast<std::size_t>(iId)))
            throw platform::FileFormatError(r.Name() + " is damaged: playbook " + std::to_string(v.Int("Id")) +
                                            " names play " + std::to_string(iId) + " twice");
        seen.set(static_cast<std::size_t>(iId));
        if (pb)
            pb->Add(std::move(pEntry));
    }
}

} // namespace

const clsRecordLayout<ClsOffFullPlaybook>& OffFullLayout() {
    static const clsRecordLayout<ClsOffFullPlaybook> layout = BuildFull<ClsOffFullPlaybook>("offensive full playbook record");
    return layout;
}

const clsRecordLayout<ClsDefFullPlayBook>& DefFullLayout() {
    static const clsRecordLayout<ClsDefFullPlayBook> layout = BuildFull<ClsDefFullPlayBook>("defensive full playbook record");
    return layout;
}

const clsRecordLayout<clsPlaybookBase>& PlaybookLayout() {
    static const clsRecordLayout<clsPlaybookBase> layout = [] {
        using P = clsPlaybookBase;
        clsRecordLayout<P> L("playbook record");
        L.Long("Id", &P::Id).Range(kIdMin, kMaxLong)
            .Integer("iType", &P::iType).Range(0, 5) // play type 1 to 5, focus 1 to 3
            .IntegerArray(
                "PlayOrder", P::kPlaces + 1, 1, P::kPlaces,
                [](P& p, int i) { return p.GetPlayOrder(static_cast<std::int16_t>(i)); },
                [](P& p, int i, std::int16_t v) { p.SetPlayOrder(v, static_cast<std::int16_t>(i)); })
            .Range(0, kMaxPlayId) // a play id at each place, 0 after the last
            .IntegerBy("Count", [](P& p, int) { return p.Count(); }, [](P&, int, std::int16_t) {})
            .Range(0, kMaxPlaybookPlays);
        return L;
    }();
    return layout;
}

const clsRecordLayout<clsPlayBookEntry>& EntryLayout() {
    static const clsRecordLayout<clsPlayBookEntry> layout = [] {
        clsRecordLayout<clsPlayBookEntry> L("playbook entry record");
        L.Integer("Id", &clsPlayBookEntry::Id).Range(1, kMaxPlayId).Integer("iPercent", &clsPlayBookEntry::iPercent);
        return L;
    }();
    return layout;
}

void WriteOffFullPlaybook(ClsOffFullPlaybook& book, platform::BinaryWriter& w) {
    OffFullLayout().Write(book, w);
    WritePlaybook(*book.IRPlaybook(), w);
    WritePlaybook(*book.ORPlaybook(), w);
    WritePlaybook(*book.SPPlaybook(), w);
    WritePlaybook(*book.MPPlaybook(), w);
    WritePlaybook(*book.LPPlaybook(), w);
}

void WriteDefFullPlaybook(ClsDefFullPlayBook& book, platform::BinaryWriter& w) {
    DefFullLayout().Write(book, w);
    WritePlaybook(*book.NormalPlaybook(), w);
    WritePlaybook(*book.PassPlaybook(), w);
    WritePlaybook(*book.RunPlaybook(), w);
}

std::shared_ptr<ClsOffFullPlaybook> ReadOffFullPlaybook(platform::BinaryReader& r) {
    auto pBook = std::make_shared<ClsOffFullPlaybook>();
    OffFullLayout().Read(r, *pBook);
    for (auto pb : {pBook->IRPlaybook(), pBook->ORPlaybook(), pBook->SPPlaybook(), pBook->MPPlaybook(), pBook->LPPlaybook()})
        ReadPlaybook(r, pb.get());
    // Sorting waits until all five are read; an exception before this point drops pBook with
    // whatever it had taken in.
    for (auto pb : {pBook->IRPlaybook(), pBook->ORPlaybook(), pBook->SPPlaybook(), pBook->MPPlaybook(), pBook->LPPlaybook()})
        pb->SortPlaybook();
    return pBook;
}

std::shared_ptr<ClsDefFullPlayBook> ReadDefFullPlaybook(platform::BinaryReader& r) {
    auto pBook = std::make_shared<ClsDefFullPlayBook>();
    DefFullLayout().Read(r, *pBook);
    // Must keep the order of WriteDefFullPlaybook: the three have the same form, so a swap would
    // put the pass plays into the normal playbook without an error.
    ReadPlaybook(r, pBook->NormalPlaybook().get());
    ReadPlaybook(r, pBook->PassPlaybook().get());
    ReadPlaybook(r, pBook->RunPlaybook().get());
    return pBook;
}

// Goes over the same bytes as ReadOffFullPlaybook and returns the book's id without building a
// book. The five playbooks share one form, so counting them is enough here.
std::int32_t CheckOffFullPlaybook(platform::BinaryReader& r) {
    const auto iId = static_cast<std::int32_t>(OffFullLayout().Decode(r).Int("Id"));
    for (int i = 0; i < 5; ++i)
        ReadPlaybook(r, nullptr);
    return iId;
}

std::int32_t CheckDefFullPlaybook(platform::BinaryReader& r) {
    const auto iId = static_cast<std::int32_t>(DefFullLayout().Decode(r).Int("Id"));
    // Three playbooks, as in ReadDefFullPlaybook; another number would leave the reader at the
    // wrong place for the next record.
    for (int i = 0; i < 3; ++i)
        ReadPlaybook(r, nullptr);
    return iId;
}

} // namespace modRecPlaybook
