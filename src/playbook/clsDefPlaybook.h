// Stand-in until game plans and playbooks are built: a defensive playbook of one focus (1 run, 2 normal, 3 pass).
#pragma once
#include "playbook/clsPlaybookBase.h"

class clsDefPlaybook : public clsPlaybookBase {
public:
    // The catalogue play of formation iForm with this playbook's focus (iType) that
    // draws the best random score of 20 to 60; else the playbook's own Nickel or
    // Dime play of that focus with the best score of 10 to 40; 0 when none.
    std::int16_t SelectFormationPlay(std::int16_t iForm) const;
};
