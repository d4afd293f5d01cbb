#pragma once
// The elements of the arrays the sorting helpers reorder. Arrays are 1-based:
// callers fill elements 1..count and element 0 is never read.
#include <cstdint>
#include <string>

struct SortEntry {
    std::int32_t lId = 0;
    double dScore = 0;
};

struct SortTextEntry {
    std::int32_t lId = 0;
    double dValue = 0;
    std::string sText;
};
