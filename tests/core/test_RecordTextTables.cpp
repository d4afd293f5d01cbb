// The fixed texts of the player and team records held against the copy in
// data/record_texts.txt, every cell: the playing style of each position and
// code, the titles of the career bests, the rating names of the development
// store and the state codes of the team's state names.
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace record_texts {

const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/core/data/record_texts.txt");
    return ref;
}

std::string TextOf(const std::string& sCell) { return sCell == "-" ? std::string() : sCell; }

// "C, OT, OG" as its three texts.
std::vector<std::string> ListOf(const std::string& s) {
    std::vector<std::string> a;
    std::istringstream in(s);
    for (std::string w; std::getline(in, w, ',');) {
        w.erase(0, w.find_first_not_of(' '));
        w.erase(w.find_last_not_of(' ') + 1);
        a.push_back(w);
    }
    return a;
}

// "1", "2, 3" or "6 to 8" as the codes it names.
std::vector<std::int16_t> CodesOf(const std::string& s) {
    std::vector<std::int16_t> a;
    if (const auto at = s.find(" to "); at != std::string::npos) {
        for (int i = std::stoi(s.substr(0, at)); i <= std::stoi(s.substr(at + 4)); ++i)
            a.push_back(static_cast<std::int16_t>(i));
        return a;
    }
    for (const std::string& w : ListOf(s))
        a.push_back(static_cast<std::int16_t>(std::stoi(w)));
    return a;
}

TEST(RecordTextTables, PlayingStyleOfEveryPositionAndCode) {
    std::set<std::string> listed;
    for (const ReferenceRow& row : Ref().Table("playing_styles")) {
        for (const std::string& sPos : ListOf(row.Text(0))) {
            listed.insert(sPos);
            clsPlayer p;
            p.SetPos(sPos);
            ASSERT_EQ(p.GetPos(), sPos) << row.Where(0);
            for (std::int16_t iType = 0; iType <= 5; ++iType) {
                p.iPlayerType = iType;
                const std::string sExpected = iType >= 1 && iType <= 4 ? TextOf(row.Text(static_cast<std::size_t>(iType))) : "";
                EXPECT_EQ(p.GetPlayerType(), sExpected) << row.Where(0) << ": " << sPos << " code " << iType;
            }
        }
    }
    EXPECT_EQ(listed.size(), 17u); // every position has its row
}

TEST(RecordTextTables, CareerBestTitlesByPositionCode) {
    for (const ReferenceRow& row : Ref().Table("best_titles")) {
        for (std::int16_t iPos : CodesOf(row.Text(0))) {
            clsPlayer p;
            p.pos = iPos;
            std::array<std::string, 6> asTitles;
            asTitles.fill("keep");
            std::array<clsRecord, 6> aoRecords{};
            p.GetPersonalBestList(asTitles, aoRecords);
            for (std::size_t i = 1; i <= 5; ++i)
                EXPECT_EQ(asTitles[i], TextOf(row.Text(i))) << row.Where(i) << ": position " << iPos;
        }
    }
}

TEST(RecordTextTables, DevelopmentStoreSlotsByRatingName) {
    clsPlayer p;
    const auto& rows = Ref().Table("dev_slots");
    for (const ReferenceRow& row : rows) {
        const auto iSlot = static_cast<std::int16_t>(row.Int(0));
        const auto iValue = static_cast<std::int16_t>(100 + iSlot);
        p.SetDevValue(iValue, row.Text(1));
        EXPECT_EQ(p.GetLastYearRatings(iSlot), iValue) << row.Where(1);
        EXPECT_EQ(p.GetDevValue(row.Text(1)), iValue) << row.Where(1);
    }
    // Every named slot holds its own value; the slots without a name stay empty.
    std::set<std::int16_t> named;
    for (const ReferenceRow& row : rows)
        named.insert(static_cast<std::int16_t>(row.Int(0)));
    for (std::int16_t i = 1; i <= 40; ++i)
        EXPECT_EQ(p.GetLastYearRatings(i), named.count(i) ? 100 + i : 0) << "slot " << i;
}

TEST(RecordTextTables, StateNamesShortenToTheirCodes) {
    for (const ReferenceRow& row : Ref().Table("short_states"))
        EXPECT_EQ(clsTeam::GetShortState(row.Text(0)), row.Text(1)) << row.Where(0);
    for (const char* s : {"Ontario", "texas", "DC", "New  York", ""})
        EXPECT_EQ(clsTeam::GetShortState(s), "NA") << s;
}

} // namespace record_texts
