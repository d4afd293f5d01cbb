// Stand-in until game plans and playbooks are built: a coach's offensive full playbook, one playbook per play type.
#pragma once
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

    // The name as stored: 20 characters, blanks included.
    std::string GetName() const { return m_sName.Raw(); }
    void SetName(const std::string& s) { m_sName = s; }

    // Each made empty on first access.
    std::shared_ptr<ClsOffPlaybook> IRPlaybook() { return Get(m_pIR); }
    std::shared_ptr<ClsOffPlaybook> ORPlaybook() { return Get(m_pOR); }
    std::shared_ptr<ClsOffPlaybook> SPPlaybook() { return Get(m_pSP); }
    std::shared_ptr<ClsOffPlaybook> MPPlaybook() { return Get(m_pMP); }
    std::shared_ptr<ClsOffPlaybook> LPPlaybook() { return Get(m_pLP); }
    void SetIRPlaybook(std::shared_ptr<ClsOffPlaybook> p) { m_pIR = std::move(p); }
    void SetORPlaybook(std::shared_ptr<ClsOffPlaybook> p) { m_pOR = std::move(p); }
    void SetSPPlaybook(std::shared_ptr<ClsOffPlaybook> p) { m_pSP = std::move(p); }
    void SetMPPlaybook(std::shared_ptr<ClsOffPlaybook> p) { m_pMP = std::move(p); }
    void SetLPPlaybook(std::shared_ptr<ClsOffPlaybook> p) { m_pLP = std::move(p); }

private:
    static std::shared_ptr<ClsOffPlaybook> Get(std::shared_ptr<ClsOffPlaybook>& p) {
        if (!p)
            p = std::make_shared<ClsOffPlaybook>();
        return p;
    }
    FixedText<20> m_sName;
    std::shared_ptr<ClsOffPlaybook> m_pIR, m_pOR, m_pSP, m_pMP, m_pLP;
};
