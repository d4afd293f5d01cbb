// Stand-in until game plans and playbooks are built: one play of a playbook with its share in percent.
#pragma once
#include <cstdint>

class clsPlayBookEntry {
public:
    std::int16_t Id = 0; // play id
    std::int16_t iPercent = 0;
};
