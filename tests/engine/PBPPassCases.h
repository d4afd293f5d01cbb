#pragma once
// Cases for the pass narrators: a snap described by its outcome, the roll the
// narrator is to draw, and the branch, variant and number of draws expected.
#include "engine/PBPFixture.h"
#include "engine/PBPNarration.h"

#include <string>

namespace pbp_test {

struct PassCase {
    std::int16_t iSack = 0;
    std::int16_t iFumble = 0;
    std::int16_t iInt = 0;
    std::int16_t iComplete = 1;
    bool bDrop = false;
    bool bTouchdown = false;
    std::int16_t iYards = 0;
    bool bTackler = true;
    std::int16_t iDepth = 2;
    const char* sLetter = "s";
    // The roll scripted for the narrator: result iRoll of a draw from 1 to iOf.
    std::int16_t iRoll = 1;
    std::int16_t iOf = 1;
    const char* sBranch = "";
    std::int16_t iVariant = 1;
    std::size_t iDraws = 0;
};

class PBPPassFixture : public PBPFixture {
protected:
    // Sets the snap of the case and scripts its roll.
    void Snap(const PassCase& c) {
        g = clsGameInfo{};
        g.sTeamWBall = "Home";
        g.lPasser = kQB;
        g.lReceiver = kWR1;
        g.iSack = c.iSack;
        g.iFumble = c.iFumble;
        g.iInt = c.iInt;
        g.lIntPlayer = c.iInt > 0 ? kS : 0;
        g.iComplete = c.iComplete;
        g.lDroppedPass = c.bDrop ? kWR1 : 0;
        g.lScoreReceiver = c.bTouchdown ? kWR1 : 0;
        g.iYardage = c.iYards;
        g.lTackler1 = c.bTackler ? kCB : 0;
        in = modPBPText::PBPPlayInputs{};
        in.sRouteLetter = c.sLetter;
        in.iRouteDepth = c.iDepth;
        Script({(c.iRoll - 0.5) / c.iOf});
    }

    // Runs every case through the narrator and checks branch, variant and draws.
    void Check(modPBPText::PBPNarrator narrate, std::initializer_list<PassCase> cases) {
        int i = 0;
        for (const PassCase& c : cases) {
            Snap(c);
            const modPBPText::PBPNarration n = narrate(State(), in);
            EXPECT_EQ(n.sBranch, c.sBranch) << "case " << i;
            EXPECT_EQ(n.iVariant, c.iVariant) << "case " << i << " " << c.sBranch;
            EXPECT_EQ(DrawsUsed(), c.iDraws) << "case " << i << " " << c.sBranch;
            EXPECT_FALSE(n.sText.empty()) << "case " << i;
            ++i;
        }
    }

    modPBPText::PBPPlayInputs in;
};

} // namespace pbp_test
