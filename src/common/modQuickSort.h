#pragma once
// The quicksort the sorting helpers switch to for large arrays. Its exact steps
// are kept (first element as pivot), so equal keys land where they always did.
#include "common/SortEntry.h"

#include <cstdint>
#include <vector>

namespace modQuickSort {

// Sorts elements 1..count ascending by value (byValue 1) or by text (case
// ignored), then reverses them when reverse is 1. Reversing clears every element
// of the array before 1..count are written back, so elements outside 1..count
// come back cleared.
void QuickSort(std::vector<SortTextEntry>& entries, std::int16_t iCount, std::int16_t iReverse, std::int16_t iByValue);
void QuickSortByValue(std::vector<SortTextEntry>& entries, std::int32_t lFirst, std::int32_t lLast);
void QuickSortByText(std::vector<SortTextEntry>& entries, std::int32_t lFirst, std::int32_t lLast);

// Text order without regard to case: <0, 0 or >0.
int CompareTextNoCase(const std::string& a, const std::string& b);

} // namespace modQuickSort
