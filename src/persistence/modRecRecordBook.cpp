/*
 * Stores a record book as ten consecutive slot records and checks or rebuilds it from them. A
 * small view of book and slot number stands in as the record's object, so one layout serves every
 * slot. Checking should come before reading, because only the check compares the keys of the ten
 * records.
 */
#include "persistence/modRecRecordBook.h"

#include "persistence/RecordRanges.h"

namespace modRecRecordBook {

namespace {

// The view doesn't own the book, so pBook must point to a live one for as long as the view is
// used.
clsTeamRecordInd& Slot(BookSlot& s) { return s.pBook->Records(s.iSlot); }

clsRecordLayout<BookSlot> Build() {
    using S = BookSlot;
    clsRecordLayout<S> L("record book slot record");
    // TeamId is 16 bits wide in the book but takes a 4-byte field in the file, so it goes through
    // accessors that convert it.
    L.LongBy("TeamId", [](S& s, int) { return s.pBook->TeamId; }, [](S& s, int, std::int32_t v) {
        s.pBook->TeamId = static_cast<std::int16_t>(v);
    });
    L.Range(0, RecordRanges::kMaxInteger); // a team's id, a conference's, or 0 for the league's own book
    // Index 0 is stored too: 41 elements at 26 bytes per category, plus 4 for the key, give the
    // 1070 of RecordSize().
    const int n = clsTeamRecordInd::kCategories;
#define SIDELINE_CATEGORY(KIND, NAME) L.KIND##Run(#NAME, n + 1, 1, n, [](S& s, int) -> auto& { return Slot(s).NAME##Store(); });
    SIDELINE_CATEGORY(Long, FName)
    SIDELINE_CATEGORY(Long, LName)
    SIDELINE_CATEGORY(Double, Value)
    SIDELINE_CATEGORY(Integer, Team)
    L.Range(0, RecordRanges::kMaxTeam);
    SIDELINE_CATEGORY(Integer, Year)
    SIDELINE_CATEGORY(Long, Opp)
    SIDELINE_CATEGORY(Integer, Home)
#undef SIDELINE_CATEGORY
    return L;
}

} // namespace

const clsRecordLayout<BookSlot>& SlotLayout() {
    static const clsRecordLayout<BookSlot> layout = Build();
    return layout;
}

void WriteRecordBook(clsTeamRecord& book, platform::BinaryWriter& w) {
    for (std::int16_t s = 1; s <= kSlots; ++s) {
        BookSlot slot{&book, s};
        SlotLayout().Write(slot, w);
    }
}

std::int16_t CheckRecordBook(platform::BinaryReader& r) {
    const clsRecordLayout<BookSlot>& L = SlotLayout();
    const FieldShape& key = L.Fields()[0];
    std::int16_t iBook = 0;
    for (std::int16_t s = 1; s <= kSlots; ++s) {
        const std::size_t nAt = r.Position();
        // The key is taken by peeking because Check moves the reader past the record.
        const auto iKey = static_cast<std::int16_t>(RecordShape::NumberAt(key, r.Peek(L.Size()), 0));
        L.Check(r);
        // The first record sets the key, so it is exempt: a book with key 12 would otherwise clash
        // with the starting 0.
        if (s > 1 && iKey != iBook)
            throw platform::FileFormatError(r.Name() + " is damaged: a record book mixes the keys " + std::to_string(iBook) +
                                            " and " + std::to_string(iKey) + " (offset " + std::to_string(nAt) + ")");
        iBook = iKey;
    }
    return iBook;
}

std::shared_ptr<clsTeamRecord> ReadRecordBook(platform::BinaryReader& r) {
    auto pBook = std::make_shared<clsTeamRecord>();
    for (std::int16_t s = 1; s <= kSlots; ++s) {
        // Every slot record writes TeamId again, so the last one read decides it.
        BookSlot slot{pBook.get(), s};
        SlotLayout().Read(r, slot);
    }
    return pBook;
}

} // namespace modRecRecordBook
