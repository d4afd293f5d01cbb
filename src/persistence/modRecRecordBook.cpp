#include "persistence/modRecRecordBook.h"

#include "persistence/RecordRanges.h"

namespace modRecRecordBook {

namespace {

clsTeamRecordInd& Slot(BookSlot& s) { return s.pBook->Records(s.iSlot); }

clsRecordLayout<BookSlot> Build() {
    using S = BookSlot;
    clsRecordLayout<S> L("record book slot record");
    L.LongBy("TeamId", [](S& s, int) { return s.pBook->TeamId; }, [](S& s, int, std::int32_t v) {
        s.pBook->TeamId = static_cast<std::int16_t>(v);
    });
    L.Range(0, RecordRanges::kMaxInteger); // a team's id, a conference's, or 0 for the league's own book
    const int n = clsTeamRecordInd::kCategories;
#define SIDELINE_CATEGORY(KIND, NAME)                                                                                \
    L.KIND##Array(                                                                                                   \
        #NAME, n + 1, 1, n, [](S& s, int c) { return Slot(s).BinaryGet##NAME(static_cast<std::int16_t>(c)); },       \
        [](S& s, int c, auto v) { Slot(s).BinarySet##NAME(static_cast<std::int16_t>(c), v); });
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

std::shared_ptr<clsTeamRecord> ReadRecordBook(platform::BinaryReader& r, std::int16_t iVersion) {
    auto pBook = std::make_shared<clsTeamRecord>();
    for (std::int16_t s = 1; s <= kSlots; ++s) {
        const std::size_t nAt = r.Position();
        const RecordValues v = SlotLayout().Decode(r);
        const auto iKey = static_cast<std::int16_t>(v.Int("TeamId"));
        if (s > 1 && iKey != pBook->TeamId)
            throw platform::FileFormatError(r.Name() + " is damaged: a record book mixes the keys " +
                                            std::to_string(pBook->TeamId) + " and " + std::to_string(iKey) +
                                            " (offset " + std::to_string(nAt) + ")");
        pBook->TeamId = iKey;
        if (iVersion >= 110) {
            BookSlot slot{pBook.get(), s};
            SlotLayout().Apply(v, slot);
        }
    }
    return pBook;
}

} // namespace modRecRecordBook
