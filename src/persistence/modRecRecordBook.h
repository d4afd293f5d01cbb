#pragma once
// A record book in the save file: ten slot records, one per rank slot 1 to 10 of
// the book, each carrying the book's key and the seven values of record
// categories 1 to 40. Slot 0 (scratch) is not kept.
#include "persistence/clsRecordLayout.h"
#include "stats/clsTeamRecord.h"

#include <memory>

namespace modRecRecordBook {

// One slot of one book, as the slot record sees it.
struct BookSlot {
    clsTeamRecord* pBook = nullptr;
    std::int16_t iSlot = 0;
};

const clsRecordLayout<BookSlot>& SlotLayout();
constexpr int kSlots = 10;
constexpr std::size_t RecordSize() { return 1070; }

// Writes the book's slots 1 to 10.
void WriteRecordBook(clsTeamRecord& book, platform::BinaryWriter& w);
// Checks the ten slot records of one book and moves past them; gives the book's
// key. Ten records that name different books are a damaged file.
std::int16_t CheckRecordBook(platform::BinaryReader& r);
// Reads ten checked slot records into a new book.
std::shared_ptr<clsTeamRecord> ReadRecordBook(platform::BinaryReader& r);

} // namespace modRecRecordBook
