#pragma once
// One rank place of a record book across every record category: the holder's
// name ids, the value, his team, the year, the opponent (single games; a
// career entry keeps the holder's player id there) and the home mark. Elements
// 1 to 38 carry the categories; 39 and 40 are spare and saved like the rest;
// element 0 takes any name outside the table.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class clsTeamRecordInd {
public:
    static constexpr std::int16_t kCategories = 40;

    // NAME##Store is the save file's plain access to the whole column, entry i
    // for category i.
#define SIDELINE_RECORD_ENTRY(NAME, TYPE, MEMBER)                                                                  \
    TYPE BinaryGet##NAME(std::int16_t i) const { return Valid(i) ? MEMBER[At(i)] : TYPE{}; }                     \
    void BinarySet##NAME(std::int16_t i, TYPE v) {                                                                \
        if (Valid(i))                                                                                             \
            MEMBER[At(i)] = v;                                                                                    \
    }                                                                                                             \
    std::array<TYPE, kCategories + 1>& NAME##Store() { return MEMBER; }
    SIDELINE_RECORD_ENTRY(FName, std::int32_t, m_alFName)
    SIDELINE_RECORD_ENTRY(LName, std::int32_t, m_alLName)
    SIDELINE_RECORD_ENTRY(Value, double, m_adValue)
    SIDELINE_RECORD_ENTRY(Team, std::int16_t, m_aiTeam)
    SIDELINE_RECORD_ENTRY(Year, std::int16_t, m_aiYear)
    SIDELINE_RECORD_ENTRY(Opp, std::int32_t, m_alOpp)
    SIDELINE_RECORD_ENTRY(Home, std::int16_t, m_aiHome)
#undef SIDELINE_RECORD_ENTRY

    // The category index (1 to 38) of a name, exact case; 0 for any other text.
    static std::int16_t GetRecordIndex(std::string_view sName);
    static const std::array<const char*, 39>& CategoryNames(); // [0] is empty

    void SetRecordHome(std::string_view s, std::int16_t v) { BinarySetHome(GetRecordIndex(s), v); }
    std::int16_t GetRecordHome(std::string_view s) const { return BinaryGetHome(GetRecordIndex(s)); }
    void SetRecordOpp(std::string_view s, std::int32_t v) { BinarySetOpp(GetRecordIndex(s), v); }
    std::int32_t GetRecordOpp(std::string_view s) const { return BinaryGetOpp(GetRecordIndex(s)); }
    void SetRecordTeam(std::string_view s, std::int16_t v) { BinarySetTeam(GetRecordIndex(s), v); }
    std::int16_t GetRecordTeam(std::string_view s) const { return BinaryGetTeam(GetRecordIndex(s)); }
    void SetRecordYear(std::string_view s, std::int16_t v) { BinarySetYear(GetRecordIndex(s), v); }
    std::int16_t GetRecordYear(std::string_view s) const { return BinaryGetYear(GetRecordIndex(s)); }
    void SetRecordValue(std::string_view s, double v) { BinarySetValue(GetRecordIndex(s), v); }
    double GetRecordValue(std::string_view s) const { return BinaryGetValue(GetRecordIndex(s)); }
    void SetRecordFirstName(std::string_view s, std::int32_t v) { BinarySetFName(GetRecordIndex(s), v); }
    void SetRecordLastName(std::string_view s, std::int32_t v) { BinarySetLName(GetRecordIndex(s), v); }
    // The stored name ids as decimal text.
    std::string GetRecordFirstName(std::string_view s) const { return std::to_string(BinaryGetFName(GetRecordIndex(s))); }
    std::string GetRecordLastName(std::string_view s) const { return std::to_string(BinaryGetLName(GetRecordIndex(s))); }
    // The holder's names looked up in the statistics database; empty when the id has no row.
    std::string GetRecordFirstNameDisplay(std::string_view s) const;
    std::string GetRecordLastNameDisplay(std::string_view s) const;
    std::string GetRecordFullName(std::string_view s) const;
    std::string GetRecordAbbrName(std::string_view s) const;

    // Copies the seven fields of one category from another place.
    void CopyCategory(std::int16_t i, const clsTeamRecordInd& from) {
        BinarySetFName(i, from.BinaryGetFName(i));
        BinarySetLName(i, from.BinaryGetLName(i));
        BinarySetValue(i, from.BinaryGetValue(i));
        BinarySetTeam(i, from.BinaryGetTeam(i));
        BinarySetYear(i, from.BinaryGetYear(i));
        BinarySetOpp(i, from.BinaryGetOpp(i));
        BinarySetHome(i, from.BinaryGetHome(i));
    }
    void ClearCategory(std::int16_t i) { CopyCategory(i, clsTeamRecordInd{}); }

private:
    // Category 0 is kept for the callers' scratch use, like the other entries.
    static bool Valid(std::int16_t i) { return i >= 0 && i <= kCategories; }
    static std::size_t At(std::int16_t i) { return static_cast<std::size_t>(i); }
    std::array<std::int32_t, kCategories + 1> m_alFName{}, m_alLName{}, m_alOpp{};
    std::array<double, kCategories + 1> m_adValue{};
    std::array<std::int16_t, kCategories + 1> m_aiTeam{}, m_aiYear{}, m_aiHome{};
};
