#pragma once
// One coach's offensive playbooks: a book for each play type (inside run,
// outside run, short, medium and long pass). The books belong to the coach
// (clsCoach.iOffPlayBook holds the Id) and serve whichever team he leads as head
// coach; iTeam follows him. Every book of a full playbook carries its Id.
#include "core/FixedText.h"
#include "playbook/ClsOffPlaybook.h"

#include <cstdint>
#include <memory>
#include <string>

class ClsOffFullPlaybook {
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
    const std::shared_ptr<ClsOffPlaybook>& IRPlaybook() { return Get(m_pIR); }
    const std::shared_ptr<ClsOffPlaybook>& ORPlaybook() { return Get(m_pOR); }
    const std::shared_ptr<ClsOffPlaybook>& SPPlaybook() { return Get(m_pSP); }
    const std::shared_ptr<ClsOffPlaybook>& MPPlaybook() { return Get(m_pMP); }
    const std::shared_ptr<ClsOffPlaybook>& LPPlaybook() { return Get(m_pLP); }
    void SetIRPlaybook(std::shared_ptr<ClsOffPlaybook> p) { m_pIR = std::move(p); }
    void SetORPlaybook(std::shared_ptr<ClsOffPlaybook> p) { m_pOR = std::move(p); }
    void SetSPPlaybook(std::shared_ptr<ClsOffPlaybook> p) { m_pSP = std::move(p); }
    void SetMPPlaybook(std::shared_ptr<ClsOffPlaybook> p) { m_pMP = std::move(p); }
    void SetLPPlaybook(std::shared_ptr<ClsOffPlaybook> p) { m_pLP = std::move(p); }

private:
    static const std::shared_ptr<ClsOffPlaybook>& Get(std::shared_ptr<ClsOffPlaybook>& p) {
        if (!p)
            p = std::make_shared<ClsOffPlaybook>();
        return p;
    }
    FixedText<20> m_sName;
    std::shared_ptr<ClsOffPlaybook> m_pIR, m_pOR, m_pSP, m_pMP, m_pLP;
};
