/*
 * Holds one scout as plain public fields; only the two name parts sit behind accessors, because
 * they are stored as fixed-width text and turned into std::string on each read.
 */
#pragma once
// A scout record with his grades per position group and skill area.
#include "core/FixedText.h"

#include <cstdint>
#include <string>

class clsScout {
public:
    // The key under which clsScoutList files the record.
    std::int32_t Id = 0;
    std::int16_t Team = 0;

    void SetFirstName(const std::string& sName) { m_sFirstName = sName; }
    std::string GetFirstName() const { return m_sFirstName.Get(); }
    void SetLastName(const std::string& sName) { m_sLastName = sName; }
    std::string GetLastName() const { return m_sLastName.Get(); }
    // Built anew on each call, so it follows a changed name; the separating space is added
    // unconditionally.
    std::string GetFullName() const { return GetFirstName() + " " + GetLastName(); }

private:
    FixedText<20> m_sFirstName;
    FixedText<20> m_sLastName;

public:
    std::int16_t Age = 0;
    double Cost = 0;
    std::int16_t ScoutQB = 0;
    std::int16_t ScoutRB = 0;
    std::int16_t ScoutWR = 0;
    std::int16_t ScoutOL = 0;
    std::int16_t ScoutDL = 0;
    std::int16_t ScoutLB = 0;
    std::int16_t ScoutDB = 0;
    std::int16_t ScoutST = 0;
    std::int16_t ScoutAthl = 0;
    std::int16_t ScoutOffSkills = 0;
    std::int16_t ScoutDefSkills = 0;
    std::int16_t ScoutPotential = 0;
    std::int16_t ScoutGemBust = 0;
};
