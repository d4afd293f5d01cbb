#include "common/modQuickSort.h"

#include <cctype>
#include <stdexcept>
#include <utility>

namespace modQuickSort {

namespace {

void CheckRange(const std::vector<SortTextEntry>& entries, std::int32_t lLast) {
    if (lLast >= static_cast<std::int32_t>(entries.size()))
        throw std::out_of_range("sort range passes the end of the array");
}

// The shared steps: pivot is the first key; i climbs over keys not after the
// pivot, j drops over keys after it, out-of-place pairs are exchanged, and the
// pivot goes to j. The smaller side recurses and the larger one loops, so a
// long sorted list cannot exhaust the stack; the two sides are independent,
// so the result is the same as sorting left then right.
template <class After>
void Sort(std::vector<SortTextEntry>& a, std::int32_t lo, std::int32_t hi, After after) {
    while (lo < hi) {
        if (hi == lo + 1) {
            if (after(a[lo], a[hi])) std::swap(a[lo], a[hi]);
            return;
        }
        const SortTextEntry pivot = a[lo];
        std::int32_t i = lo + 1;
        while (!after(a[i], pivot) && i < hi) ++i;
        std::int32_t j = hi;
        while (after(a[j], pivot)) --j;
        while (i < j) {
            std::swap(a[i], a[j]);
            do ++i; while (i <= hi && !after(a[i], pivot));
            do --j; while (j > lo && after(a[j], pivot));
        }
        std::swap(a[lo], a[j]);
        if (j - lo < hi - j) {
            Sort(a, lo, j - 1, after);
            lo = j + 1;
        } else {
            Sort(a, j + 1, hi, after);
            hi = j - 1;
        }
    }
}

} // namespace

int CompareTextNoCase(const std::string& a, const std::string& b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t k = 0; k < n; ++k) {
        const int ca = std::tolower(static_cast<unsigned char>(a[k]));
        const int cb = std::tolower(static_cast<unsigned char>(b[k]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

void QuickSortByValue(std::vector<SortTextEntry>& entries, std::int32_t lFirst, std::int32_t lLast) {
    if (lFirst >= lLast) return;
    CheckRange(entries, lLast);
    Sort(entries, lFirst, lLast, [](const SortTextEntry& x, const SortTextEntry& y) { return x.dValue > y.dValue; });
}

void QuickSortByText(std::vector<SortTextEntry>& entries, std::int32_t lFirst, std::int32_t lLast) {
    if (lFirst >= lLast) return;
    CheckRange(entries, lLast);
    Sort(entries, lFirst, lLast,
         [](const SortTextEntry& x, const SortTextEntry& y) { return CompareTextNoCase(x.sText, y.sText) > 0; });
}

void QuickSort(std::vector<SortTextEntry>& entries, std::int16_t iCount, std::int16_t iReverse, std::int16_t iByValue) {
    if (iByValue == 1)
        QuickSortByValue(entries, 1, iCount);
    else
        QuickSortByText(entries, 1, iCount);
    if (iReverse != 1) return;
    CheckRange(entries, iCount);
    // The buffer is as large as the list, however long the list is.
    std::vector<SortTextEntry> buffer(static_cast<std::size_t>(iCount > 0 ? iCount : 0) + 1);
    for (std::int32_t k = 1; k <= iCount; ++k) buffer[k] = std::move(entries[iCount - k + 1]);
    for (SortTextEntry& e : entries) e = SortTextEntry{};
    for (std::int32_t k = 1; k <= iCount; ++k) entries[k] = std::move(buffer[k]);
}

} // namespace modQuickSort
