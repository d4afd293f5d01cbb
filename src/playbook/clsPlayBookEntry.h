#pragma once
// One play of a coach's playbook: a catalogue play id and the chance, in
// percent, that the weighted pick calls it.
#include <cstdint>

class clsPlayBookEntry {
public:
    std::int16_t Id = 0; // play id (offence 10 to 230, defence 20 to 181)
    std::int16_t iPercent = 0;
};
