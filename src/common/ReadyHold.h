#pragma once
// Holds the shell's ready flag down while a screen fills or rebuilds itself,
// so the change events its own updates raise are ignored, and gives back the
// value it found: a fill nested inside a rebuild never raises the flag early.
#include "core/modGlobals.h"

#include <cstdint>

class ReadyHold {
public:
    ReadyHold() : m_iFound(modGlobals::g_iReady) { modGlobals::g_iReady = 0; }
    ~ReadyHold() { modGlobals::g_iReady = m_iFound; }
    ReadyHold(const ReadyHold&) = delete;
    ReadyHold& operator=(const ReadyHold&) = delete;

private:
    std::int16_t m_iFound;
};
