#include "common/modQuickSort.h"
#include "league/modRosterAI.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modRosterAI;

namespace {

std::vector<SortEntry> Scores(const std::vector<double>& scores) {
    std::vector<SortEntry> v(scores.size() + 1);
    for (std::size_t i = 0; i < scores.size(); ++i) v[i + 1] = {static_cast<std::int32_t>(i + 1), scores[i]};
    return v;
}

std::vector<std::int32_t> Ids(const std::vector<SortEntry>& v) {
    std::vector<std::int32_t> ids;
    for (std::size_t i = 1; i < v.size(); ++i) ids.push_back(v[i].lId);
    return ids;
}

std::vector<SortTextEntry> Texts(const std::vector<std::string>& texts) {
    std::vector<SortTextEntry> v(texts.size() + 1);
    for (std::size_t i = 0; i < texts.size(); ++i) v[i + 1] = {static_cast<std::int32_t>(i + 1), 0, texts[i]};
    return v;
}

std::vector<std::int32_t> Ids(const std::vector<SortTextEntry>& v) {
    std::vector<std::int32_t> ids;
    for (std::size_t i = 1; i < v.size(); ++i) ids.push_back(v[i].lId);
    return ids;
}

} // namespace

// The selection sort's exchanges decide the order of ties.
TEST(Sorting, SortIdsByScoreTieCases) {
    struct Case { std::vector<double> scores; std::int16_t dir; std::vector<std::int32_t> want; };
    const Case cases[] = {
        {{5, 7, 7, 3}, 0, {2, 3, 1, 4}},
        {{5, 7, 7, 3}, 1, {4, 1, 3, 2}},
        {{2, 2, 1}, 1, {3, 2, 1}}, // the first exchange moves id 1 behind id 2
        {{1, 9, 4}, 2, {1, 2, 3}}, // an unknown direction leaves the order
    };
    for (const Case& c : cases) {
        auto v = Scores(c.scores);
        SortIdsByScore(v, static_cast<std::int16_t>(c.scores.size()), c.dir);
        EXPECT_EQ(Ids(v), c.want);
    }
    // Count 0 and 1 touch nothing.
    auto v = Scores({3, 9});
    SortIdsByScore(v, 1, 0);
    SortIdsByScore(v, 0, 0);
    EXPECT_EQ(Ids(v), (std::vector<std::int32_t>{1, 2}));
}

// A sort of the first places puts there what the whole sort does, ties and
// both directions alike, and keeps every entry with its score.
TEST(Sorting, SortingTheFirstPlacesPutsThereWhatTheWholeSortDoes) {
    platform::Randomize(11);
    for (int n : {2, 7, 40, 1001}) {
        std::vector<double> scores;
        for (int i = 0; i < n; ++i) scores.push_back(std::floor(platform::Rnd() * 6)); // many ties
        for (std::int16_t dir : {0, 1}) {
            auto whole = Scores(scores);
            SortIdsByScore(whole, static_cast<std::int16_t>(n), dir);
            for (int places : {0, 1, 3, 12, n - 1, n, n + 5}) {
                auto top = Scores(scores);
                SortIdsByScoreTop(top, static_cast<std::int16_t>(n), dir, static_cast<std::int16_t>(places));
                for (int i = 1; i <= std::min(places, n); ++i)
                    ASSERT_EQ(top[i].lId, whole[i].lId) << n << " entries, " << places << " places, place " << i;
                std::vector<bool> seen(n + 1, false);
                for (int i = 1; i <= n; ++i) {
                    ASSERT_EQ(top[i].dScore, scores[top[i].lId - 1]);
                    ASSERT_FALSE(seen[top[i].lId]);
                    seen[top[i].lId] = true;
                }
            }
        }
    }
}

// Above 1,000 entries the quicksort takes over; league-wide lists pass 10,000,
// so a 15,000-entry list must sort whole in both directions.
TEST(Sorting, LargeScoreListsSwitchToQuicksortAndKeepScoreOrder) {
    for (int n : {1001, 15000}) {
        platform::Randomize(7);
        std::vector<double> scores;
        for (int i = 0; i < n; ++i) scores.push_back(std::floor(platform::Rnd() * 100)); // many ties
        for (std::int16_t dir : {0, 1}) {
            auto v = Scores(scores);
            SortIdsByScore(v, static_cast<std::int16_t>(n), dir);
            std::vector<bool> seen(n + 1, false);
            for (int i = 1; i <= n; ++i) {
                ASSERT_EQ(v[i].dScore, scores[v[i].lId - 1]) << "score travels with its id";
                ASSERT_FALSE(seen[v[i].lId]);
                seen[v[i].lId] = true;
                if (i > 1) {
                    if (dir == 0) ASSERT_GE(v[i - 1].dScore, v[i].dScore);
                    else ASSERT_LE(v[i - 1].dScore, v[i].dScore);
                }
            }
        }
    }
    // An already sorted long list (the worst case for a first-element pivot).
    std::vector<double> ascending;
    for (int i = 0; i < 15000; ++i) ascending.push_back(i);
    auto v = Scores(ascending);
    SortIdsByScore(v, 15000, 0);
    EXPECT_EQ(v[1].lId, 15000);
    EXPECT_EQ(v[15000].lId, 1);
}

TEST(Sorting, SortEntriesByNameIgnoresCaseAndKeepsTies) {
    auto v = Texts({"McKay", "Mcdonald", "adams", "Adams", "Zed"});
    SortEntriesByName(v, 5, 0);
    EXPECT_EQ(Ids(v), (std::vector<std::int32_t>{3, 4, 2, 1, 5}));
    v = Texts({"b", "A", "a", "C"});
    SortEntriesByName(v, 4, 1);
    EXPECT_EQ(Ids(v), (std::vector<std::int32_t>{4, 1, 2, 3}));
    v = Texts({"b", "a"});
    SortEntriesByName(v, 2, 7); // any direction but 0 is Z to A
    EXPECT_EQ(Ids(v), (std::vector<std::int32_t>{1, 2}));
}

TEST(Sorting, QuickSortReverseAndTextOrder) {
    std::vector<SortTextEntry> v(5);
    v[1] = {1, 1, ""};
    v[2] = {2, 2, ""};
    v[3] = {3, 3, ""};
    v[4] = {9, 9, "outside"};
    modQuickSort::QuickSort(v, 3, 1, 1);
    EXPECT_EQ(v[1].dValue, 3);
    EXPECT_EQ(v[2].dValue, 2);
    EXPECT_EQ(v[3].dValue, 1);
    EXPECT_EQ(v[4].lId, 0) << "reversal leaves elements outside the range cleared";

    // The text quicksort on a mixed list sorts without regard to case.
    const std::vector<std::string> names = {"delta", "Alpha", "charlie", "Bravo", "echo", "alpha", "Delta", "bravo"};
    auto t = Texts(names);
    modQuickSort::QuickSort(t, static_cast<std::int16_t>(names.size()), 0, 0);
    for (std::size_t i = 2; i < t.size(); ++i)
        EXPECT_LE(modQuickSort::CompareTextNoCase(t[i - 1].sText, t[i].sText), 0);
}
