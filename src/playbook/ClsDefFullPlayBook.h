#pragma once
// One coach's defensive playbooks: a book for each focus (stop run, normal,
// stop pass). The books belong to the coach (clsCoach.iDefPlayBook holds the Id)
// and serve whichever team he leads as head coach; iTeam follows him. Every book
// of a full playbook carries its Id.
#include "core/FixedText.h"
#include "playbook/clsDefPlaybook.h"

#include <cstdint>
#include <memory>
#include <string>

class ClsDefFullPlayBook {
public:
    std::int32_t Id = 0;
    std::int16_t iTeam = 0;
    std::int32_t lCoach = 0;

    // The name as stored: 20 characters, blanks included. Nothing in the game
    // names a playbook; a new one holds 20 blanks.
    std::string GetName() const { return m_sName.Raw(); }
    void SetName(const std::string& s) { m_sName = s; }

    // A book never set is made empty (Id 0, iType 0) on first access and kept.
    // The book is lent, not shared: the plan picks a play from it at every snap.
    const std::shared_ptr<clsDefPlaybook>& RunPlaybook() { return Get(m_pRun); }
    const std::shared_ptr<clsDefPlaybook>& NormalPlaybook() { return Get(m_pNormal); }
    const std::shared_ptr<clsDefPlaybook>& PassPlaybook() { return Get(m_pPass); }
    void SetRunPlaybook(std::shared_ptr<clsDefPlaybook> p) { m_pRun = std::move(p); }
    void SetNormalPlaybook(std::shared_ptr<clsDefPlaybook> p) { m_pNormal = std::move(p); }
    void SetPassPlaybook(std::shared_ptr<clsDefPlaybook> p) { m_pPass = std::move(p); }

private:
    static const std::shared_ptr<clsDefPlaybook>& Get(std::shared_ptr<clsDefPlaybook>& p) {
        if (!p)
            p = std::make_shared<clsDefPlaybook>();
        return p;
    }
    FixedText<20> m_sName;
    std::shared_ptr<clsDefPlaybook> m_pRun, m_pNormal, m_pPass;
};
