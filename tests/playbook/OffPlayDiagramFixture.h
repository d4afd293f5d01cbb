#pragma once
// A small team for the offensive diagram: the catalogue, the user's team 1 and
// another team 2, each with a depth chart of its own players (ids 1000 + slot
// for team 1, 2000 + slot for team 2) whose stars are the same at every
// scouting level unless a test says otherwise, and the built program folder's
// pictures.
#include "core/clsConfig.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "playbook/clsOffDepth.h"
#include "playbook/modOffPlayDiag.h"
#include "playbook/modPlays.h"
#include "platform/Paths.h"
#include "support/TempFolders.h"

#include "PlaybookFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace playbook_tests {

// The offensive slots by position key, with the id offset of their player.
struct KeyedSlot {
    const char* sKey;
    int iOffset;
    std::int16_t iPos;
};
inline constexpr KeyedSlot kOffSlots[] = {
    {"QB", 1, 1},   {"RB", 2, 2},   {"FB", 3, 3},   {"SE", 4, 4},   {"FL", 5, 4},   {"WR3", 6, 4},
    {"WR4", 7, 4},  {"WR5", 8, 4},  {"TE", 9, 5},   {"TE2", 10, 5}, {"TE3", 11, 5}, {"WB", 12, 2},
    {"LT", 13, 6},  {"LG", 14, 7},  {"C", 15, 8},   {"RG", 16, 7},  {"RT", 17, 6},
};

class OffDiagramTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        modPlays::BuildPlayCatalogue();
        modGlobals::g_oConfig->iTeamSelected = 1;
        for (std::int16_t t : {1, 2}) {
            auto pTeam = std::make_shared<clsTeam>();
            pTeam->Id = t;
            modGlobals::g_oTeams->Add(pTeam);
            clsOffDepth& c = *pTeam->OffDepth();
            for (const KeyedSlot& s : kOffSlots) {
                const std::int32_t lId = t * 1000 + s.iOffset;
                auto p = AddPlayer(lId, s.iPos, s.iOffset);
                p->Team = t;
                p->iNumber = static_cast<std::int16_t>(s.iOffset + 10);
                SetStars(*p, 66); // 3.5 stars at every level
                const std::string k = s.sKey;
                if (k == "QB") c.SetQB(1, lId);
                else if (k == "RB") c.SetRB(1, lId);
                else if (k == "FB") c.SetFB(1, lId);
                else if (k == "SE") c.SetSE(1, lId);
                else if (k == "FL") c.SetFL(1, lId);
                else if (k == "WR3") c.SetThirdWR(1, lId);
                else if (k == "WR4") c.SetThirdWR(2, lId);
                else if (k == "WR5") c.SetThirdWR(3, lId);
                else if (k == "TE") c.SetTE(1, lId);
                else if (k == "TE2") c.SetTE(2, lId);
                else if (k == "TE3") c.SetTE(3, lId);
                else if (k == "WB") c.SetWingback(1, lId);
                else if (k == "LT") c.SetLT(1, lId);
                else if (k == "LG") c.SetLG(1, lId);
                else if (k == "C") c.SetC(1, lId);
                else if (k == "RG") c.SetRG(1, lId);
                else if (k == "RT") c.SetRT(1, lId);
            }
        }
        modOffPlayDiag::g_alOffDiagIds = {};
    }
    void TearDown() override {
        modSimEngine::g_oGameStats = clsPlayerGameStats{};
        LeagueTest::TearDown();
    }

    static void SetStars(clsPlayer& p, double dValue) {
        for (std::int16_t level = 1; level <= 5; ++level)
            p.SetCurrValue(dValue, level);
    }

    // A picture's name inside the diagram folder ("medium-post-left.gif",
    // "iform/hb-toss-right.gif"); empty for no picture.
    static std::string Name(const DiagramElement& e) {
        if (e.sPicture.empty())
            return "";
        return std::filesystem::path(e.sPicture)
            .lexically_relative(platform::ProgramFolder() / "graphics/screens/offplaydiagram")
            .generic_string();
    }

    testing_support::BuiltProgramFolder m_folders;
    modOffPlayDiag::OffPlayDiagram m_d;
};

} // namespace playbook_tests
