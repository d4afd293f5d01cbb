#pragma once
// The league's own names: its name, abbreviation and the save name that names its
// save folder. One instance, modGlobals::g_oLeague.
#include "core/FixedText.h"

#include <cstdint>
#include <string>

class clsLeague {
public:
    std::int16_t Id = 0;
    std::int16_t iConfCount = 0;

    void SetLeagueName(const std::string& sName) { m_sName = sName; }
    std::string GetLeagueName() const { return m_sName.Get(); }
    void SetSaveName(const std::string& sSave) { m_sSaveName = sSave; }
    std::string GetSaveName() const { return m_sSaveName.Get(); }
    void SetLeagueAbbr(const std::string& sAbbr) { m_sAbbr = sAbbr; }
    std::string GetLeagueAbbr() const { return m_sAbbr.Get(); }

private:
    FixedText<75> m_sName;
    FixedText<5> m_sAbbr;
    FixedText<20> m_sSaveName;
};
