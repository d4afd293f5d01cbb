// The commentary's quoted texts held against the copy in
// data/commentary_texts.txt: each text, blanks and punctuation as they stand,
// must be found inside a sentence of its own table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/PBPNarration.h"
#include "support/ReferenceFile.h"

using testing_support::ReferenceFile;

namespace commentary_texts {

TEST(CommentaryTexts, EveryQuotedTextStandsInItsTable) {
    const ReferenceFile ref("engine/data/commentary_texts.txt");
    std::map<std::string, modPBPText::PBPTable, std::less<>> tables;
    for (const auto& e : modPBPText::AllSentenceTables())
        tables.emplace(std::string(e.sName), e.table);

    const auto blocks = ref.Blocks("texts");
    ASSERT_FALSE(blocks.empty());
    for (const auto* b : blocks) {
        const auto it = tables.find(b->Word(1));
        ASSERT_NE(it, tables.end()) << ref.Where(b->iTitleLine) << ": no table " << b->Word(1);
        for (std::size_t i = 0; i < b->aRows.size(); ++i) {
            const std::string& sCell = b->aRows[i].at(0);
            ASSERT_TRUE(sCell.size() >= 2 && sCell.front() == '"' && sCell.back() == '"') << ref.Where(b->aRowLines[i]);
            const std::string sText = sCell.substr(1, sCell.size() - 2);
            bool bFound = false;
            for (const auto& s : it->second)
                if (s.sText.find(sText) != std::string_view::npos)
                    bFound = true;
            EXPECT_TRUE(bFound) << ref.Where(b->aRowLines[i]) << ": not in " << b->Word(1) << ": [" << sText << "]";
        }
    }
}

} // namespace commentary_texts
