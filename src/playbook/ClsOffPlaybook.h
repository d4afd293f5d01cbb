// Stand-in until game plans and playbooks are built: an offensive playbook of one play type (1 inside run .. 5 long pass).
#pragma once
#include "playbook/clsPlaybookBase.h"

class ClsOffPlaybook : public clsPlaybookBase {
public:
    // A play of formation iForm and of this playbook's type (iType), the best of
    // random scores of 20 to 60: the playbook's own plays of the formation, else
    // the catalogue's (a run only when its first option is 1, except in formation 10).
    std::int16_t SelectFormationPlay(std::int16_t iForm) const;
};
