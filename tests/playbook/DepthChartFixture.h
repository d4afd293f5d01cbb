#pragma once
// A team of hand-made players for the depth-chart tests. Every player has all
// ratings at 50, stands at his target weight, and is named by a letter; his
// game-day form sets his rank among the players of his position, so a test can
// say "receivers A to G" and read a slot back as "A C D E F".
#include "core/modGlobals.h"
#include "playbook/modDepthChartAI.h"
#include "playbook/modDepthChartAIFrame.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace depthchart_tests {

using namespace modDepthChartAI::frame; // position codes QB .. P

constexpr std::int16_t kTeam = 5;
inline const std::string kTeamId = "5";

class DepthChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        modGlobals::ResetGameData(0);
        auto pTeam = std::make_shared<clsTeam>();
        pTeam->Id = kTeam;
        pTeam->iDefense = 1;
        modGlobals::g_oTeams->Add(pTeam);
        modGlobals::g_oConfig->SetStage("Training Camp");
        modGlobals::g_oConfig->iWeek = 0;
    }
    void TearDown() override { modGlobals::ResetGameData(0); }

public:
    clsTeam& Team() const { return *modGlobals::g_oTeams->ItemById(kTeam); }
    clsOffDepth& Off() const { return *Team().OffDepth(); }
    clsDefDepth& Def() const { return *Team().DefDepth(); }
    clsSTDepth& ST() const { return *Team().STDepth(); }

    // Player cName at iPos on the roster, with game-day form dForm.
    clsPlayer& Add(char cName, std::int16_t iPos, double dForm = 0) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = m_lNextId++;
        p->pos = iPos;
        p->Team = kTeam;
        p->Active = 1;
        p->Weight = 220;
        p->iTargetWeight = 220;
        p->dGameScore = dForm;
        clsPlayerAttr& a = p->PlayerAttr();
        for (std::int16_t* v : {&a.Aggressiveness, &a.Discipline, &a.Intelligence, &a.WorkEthic, &a.Instincts,
                                &a.Maturity, &a.Strength, &a.Speed, &a.Agility, &a.Acceleration, &a.Jumping,
                                &a.Endurance, &a.Durability, &a.ArmStrength})
            *v = 50;
        clsPlayerSkills& s = p->PlayerSkills();
        for (std::int16_t* v : {&s.Hands, &s.PassAccuracy, &s.PassTouch, &s.Running, &s.RouteRunning, &s.RunBlock,
                                &s.PassBlock, &s.PassRush, &s.PointOfAttack, &s.Tackling, &s.Coverage, &s.LongSnapping,
                                &s.PuntAccuracy, &s.PuntLength, &s.KickAccuracy, &s.KickStrength, &s.KickoffLength,
                                &s.PuntReturn, &s.KickReturn})
            *v = 50;
        modGlobals::g_oPlayers->Add(p);
        auto e = std::make_shared<clsRosterPlayer>();
        e->lId = p->Id;
        Team().RosterPlayer()->Add(e);
        m_names[p->Id] = cName;
        m_ids[cName] = p->Id;
        return *p;
    }
    // Players named by the letters in rank order: forms 90, 80, 70, ...
    void Ranked(std::int16_t iPos, std::string_view sNames) {
        double dForm = 90;
        for (char c : sNames) {
            Add(c, iPos, dForm);
            dForm -= 10;
        }
    }
    // A player whose ratings are all 0, so each of his position ratings is his
    // form dBase exactly, with future overall dFuture.
    clsPlayer& Plain(char cName, std::int16_t iPos, double dBase, double dFuture) {
        clsPlayer& p = Add(cName, iPos, dBase);
        p.PlayerAttr() = clsPlayerAttr{};
        p.PlayerSkills() = clsPlayerSkills{};
        p.FutureOverall = dFuture;
        return p;
    }
    std::int32_t Id(char cName) const { return m_ids.at(cName); }
    clsPlayer& Player(char cName) const { return *modGlobals::g_oPlayers->ItemById(Id(cName)); }

    // A slot of any chart by its lock key, as letters: "A C - D" ('-' empty,
    // '?' a player the test did not name). Entries 1 to 5 (1 to 3, or 1).
    std::string Slot(std::string_view sKey) const {
        std::string s;
        const auto add = [&](std::int32_t lId) {
            if (!s.empty())
                s += ' ';
            s += lId == 0 ? '-' : m_names.count(lId) ? m_names.at(lId) : '?';
        };
        ForSlot(sKey, [&](auto& chart, auto eSlot, std::int16_t nEntries) {
            for (std::int16_t e = 1; e <= nEntries; ++e)
                add(chart.GetSlotEntry(eSlot, e));
        });
        return s;
    }
    // Writes entries 1 on of a slot from letters ("A - C").
    void Put(std::string_view sKey, std::string_view sLetters) {
        ForSlot(sKey, [&](auto& chart, auto eSlot, std::int16_t) {
            std::int16_t e = 1;
            for (char c : sLetters) {
                if (c == ' ')
                    continue;
                chart.SetSlotEntry(eSlot, e++, c == '-' ? 0 : Id(c));
            }
        });
    }
    // Sets the lock flag of entry e of a slot, by the screen's numbering.
    void Lock(std::string_view sKey, std::int16_t e) {
        ForSlot(sKey, [&](auto& chart, auto eSlot, std::int16_t) {
            const int s = static_cast<int>(eSlot);
            int iBase = 4 * s;
            if constexpr (std::is_same_v<std::decay_t<decltype(chart)>, clsSTDepth>)
                iBase = s < 12 ? 4 * s : 4 * (s - 1); // coverage place 12 has no group
            chart.SetLockPos(static_cast<std::int16_t>(iBase + e), 1);
        });
    }
    std::int16_t LockOf(std::string_view sKey, std::int16_t e) const {
        std::int16_t iFlag = 0;
        ForSlot(sKey, [&](auto& chart, auto, std::int16_t) { iFlag = chart.GetLockByPos(std::string(sKey), e); });
        return iFlag;
    }

private:
    template <class Fn>
    void ForSlot(std::string_view sKey, Fn&& fn) const {
        for (std::int16_t s = 0; s < clsOffDepth::kSlots; ++s)
            if (clsOffDepth::SlotKey(static_cast<clsOffDepth::eSlot>(s)) == sKey)
                return fn(Off(), static_cast<clsOffDepth::eSlot>(s), clsOffDepth::kEntries);
        for (std::int16_t s = 0; s < clsDefDepth::kSlots; ++s)
            if (clsDefDepth::SlotKey(static_cast<clsDefDepth::eSlot>(s)) == sKey)
                return fn(Def(), static_cast<clsDefDepth::eSlot>(s), clsDefDepth::kEntries);
        for (std::int16_t s = 0; s < clsSTDepth::kSlots; ++s) {
            const auto e = static_cast<clsSTDepth::eSlot>(s);
            if (clsSTDepth::SlotKey(e) == sKey)
                return fn(ST(), e, clsSTDepth::SlotEntries(e));
        }
        ADD_FAILURE() << "no slot " << sKey;
    }

    std::int32_t m_lNextId = 101;
    std::map<std::int32_t, char> m_names;
    std::map<char, std::int32_t> m_ids;
};

} // namespace depthchart_tests
