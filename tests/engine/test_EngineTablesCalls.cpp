// The keys by which the computer calls a snap and its fourth-down call, held
// against tests/engine/data/play_calls.txt, written down once from the game's
// rules and never from the program: every band at both edges.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "support/EngineFixture.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace engine_test;
using testing_support::ReferenceBand;
using testing_support::ReferenceBlock;
using testing_support::ReferenceFile;
using testing_support::ReferenceInt;
using testing_support::ReferenceWords;

namespace {

// Checks the keys behind the computer's play calls, and the fourth-down call itself, against
// play_calls.txt. The first test compares the band functions directly, since they need nothing but
// their arguments. The second works on the shared game globals: it sets a kicker's card and the
// coach's limit, checks the field goal range, then sets up a fourth down and lets the engine
// choose. ReadRanges and ReferenceFieldBand supply the expected side, leading from card to range,
// from range to field band, and from band to the two calls.
const ReferenceFile& CallFile() {
    static const ReferenceFile file("engine/data/play_calls.txt");
    return file;
}

const ReferenceBlock& CallBlock(const std::string& sKind) {
    return CallFile().Block(sKind);
}

// The field band the reference gives, its rows tried from the top.
int ReferenceFieldBand(int iToGoal, int iRange) {
    // The first row that fits decides, so the order of the rows is part of the rule, and a row
    // placed under "otherwise" would not be reached.
    for (const auto& row : CallBlock("fieldband").aRows) {
        if (row[0] == "otherwise")
            return ReferenceInt(row[1]);
        // This row has no number of its own: R is the range passed in. With a range of 30, 30
        // yards fits and 31 goes on to the next row.
        if (row[0] == "not more than R") {
            if (iToGoal <= iRange)
                return ReferenceInt(row[1]);
        } else if (ReferenceBand(row[0]).Contains(iToGoal)) {
            return ReferenceInt(row[1]);
        }
    }
    // A table with a gap throws here, so no made-up band is compared with the engine's.
    throw std::runtime_error("no field band");
}

// R by the kicker's card grade, and the human coach's limit that overrides it.
struct Ranges {
    // A grade missing from this map takes iOther, so callers must check for the key before reading
    // it.
    std::map<int, int> byCard; // grades named in the table
    int iOther = 0;            // any other card
    int iLimitAbove = 0;       // the coach's limit counts above this
};

// Rows are told apart by their wording: "CardFG" with a grade, "any other card", or a second
// column of "iMaxFG", where the last word of the condition is the limit. A row of another shape
// throws, so an addition to the table cannot be passed over unnoticed.
Ranges ReadRanges() {
    Ranges r;
    for (const auto& row : CallBlock("fieldgoalrange").aRows) {
        const auto w = ReferenceWords(row[0]);
        if (w.size() == 2 && w[0] == "CardFG")
            r.byCard[ReferenceInt(w[1])] = ReferenceInt(row[1]);
        else if (row[0] == "any other card")
            r.iOther = ReferenceInt(row[1]);
        else if (row[1] == "iMaxFG")
            r.iLimitAbove = ReferenceInt(w.at(w.size() - 1));
        else
            throw std::runtime_error("unknown range source " + row[0]);
    }
    return r;
}

} // namespace

TEST(EngineTables, TheSituationKeysOfTheComputersCallsMatchTheReference) {
    const ReferenceFile& file = CallFile();
    for (const auto* pKind : {"distanceband", "scoreband"}) {
        const ReferenceBlock& b = CallBlock(pKind);
        for (std::size_t r = 0; r < b.aRows.size(); ++r)
            for (int v : ReferenceBand(b.aRows[r][0]).Edges(5)) {
                // pKind is a plain character pointer, so it is made a string before the
                // comparison; == on the pointer would compare addresses and not text.
                const int iBand = std::string(pKind) == "distanceband"
                                      ? modSimEngine::DistanceBand(static_cast<std::int16_t>(v))
                                      : modSimEngine::ScoreBand(v);
                EXPECT_EQ(iBand, ReferenceInt(b.aRows[r][1])) << file.Where(b.aRowLines[r]) << " " << pKind << " at " << v;
            }
    }
    const ReferenceBlock& time = CallBlock("timeband");
    for (std::size_t r = 0; r < time.aRows.size(); ++r) {
        const auto& row = time.aRows[r];
        // A row that says "any" has no edges to read, so fixed seconds stand in, among them both
        // sides of two minutes. The key must be the same for all four.
        const std::vector<int> seconds = row[1] == "any" ? std::vector<int>{0, 120, 121, 900} : ReferenceBand(row[1]).Edges(100);
        for (int q : ReferenceBand(row[0]).Edges(2))
            for (int s : seconds)
                EXPECT_EQ(modSimEngine::TimeBand(static_cast<std::int16_t>(q), s), ReferenceInt(row[2]))
                    << file.Where(time.aRowLines[r]) << " quarter " << q << ", " << s << " seconds";
    }
    const Ranges ranges = ReadRanges();
    // Besides the card ranges this takes the smallest coach's limit that counts, and ranges just
    // under, at and past 80. With a range of 85 the distances 79 to 81 all lie within it, which
    // tests which row comes first.
    std::vector<int> rs = {ranges.iOther, ranges.iLimitAbove + 1, 79, 80, 85};
    for (const auto& [iCard, iRange] : ranges.byCard)
        rs.push_back(iRange);
    for (int iRange : rs)
        for (int y : {iRange - 1, iRange, iRange + 1, 79, 80, 81})
            EXPECT_EQ(modSimEngine::FieldBand(static_cast<std::int16_t>(y), static_cast<std::int16_t>(iRange)),
                      ReferenceFieldBand(y, iRange))
                << file.Where(CallBlock("fieldband").iTitleLine) << " " << y << " yards, range " << iRange;
}

TEST(EngineTables, TheFieldGoalRangeAndTheFourthDownCallMatchTheReference) {
    EngineFixture f;
    const ReferenceFile& file = CallFile();
    const Ranges ranges = ReadRanges();
    std::map<int, std::pair<int, int>> calls; // field band -> offence, defence
    for (const auto& row : CallBlock("fourthdown").aRows)
        calls[ReferenceInt(row[0])] = {ReferenceInt(row[1]), ReferenceInt(row[2])};
    clsTeam& home = Home();
    for (int iCard = 0; iCard <= 6; ++iCard) {
        // Grades 0 to 6 are tried whether the table names them or not; one it doesn't name gets
        // the range for any other card.
        const int iRange = ranges.byCard.count(iCard) ? ranges.byCard.at(iCard) : ranges.iOther;
        modGlobals::g_oPlayers->ItemById(home.STDepth()->GetK(1))->CardFG = static_cast<std::int16_t>(iCard);
        for (int iHuman : {0, 1})
            for (int iLimit : {0, ranges.iLimitAbove, ranges.iLimitAbove + 1, 60}) {
                modGlobals::g_oOptions->SetHumanGameplanAI(static_cast<std::int16_t>(iHuman), kHome);
                home.iMaxFG = static_cast<std::int16_t>(iLimit);
                // The limit replaces the card's range only under a human and only above the
                // threshold. A limit equal to the threshold leaves the card's range in force, and
                // one more than that overrides it even where the card reaches further.
                const int iExpected = iHuman > 0 && iLimit > ranges.iLimitAbove ? iLimit : iRange;
                EXPECT_EQ(modSimEngine::FieldGoalRange(home), iExpected)
                    << file.Where(CallBlock("fieldgoalrange").iTitleLine) << " card " << iCard << ", human " << iHuman
                    << ", limit " << iLimit;
            }
        // The loop above ends with the human setting on and a limit of 60, and that limit stays in
        // the team. Turning the setting off makes the card's range the right R for the calls
        // below.
        modGlobals::g_oOptions->SetHumanGameplanAI(0, kHome);
        // Fourth down either side of the range and of the 80.
        for (int y : {iRange, iRange + 1, 79, 80}) {
            // The state is set up again for each distance because the engine writes its calls into
            // the game info. The reference g is taken after this, so that it names the object then
            // in place.
            StartGameState();
            clsGameInfo& g = *modGlobals::g_oGameInfo;
            g.iQuarter = 1;
            g.iSecondsLeft = 600;
            g.sTeamWBall = "Home";
            // Turns yards to the goal into a side and a yard line for a home team with the ball:
            // 79 becomes the Home 21 and 35 becomes the Away 35. Exactly 50 is given as Away.
            g.sField = y > 50 ? "Home" : "Away";
            g.iYardline = static_cast<std::int16_t>(y > 50 ? 100 - y : y);
            g.iDown = 4;
            g.iDistance = 5;
            g.iAction = 0;
            modSimEngine::ChooseAIPlays();
            // The lookup throws if the table has no fourth-down row for this band, so a missing
            // row cannot pass as a call of 0.
            const auto [iOffence, iDefence] = calls.at(ReferenceFieldBand(y, iRange));
            EXPECT_EQ(g.iOffensePlay, iOffence) << file.Where(CallBlock("fourthdown").iTitleLine) << " card " << iCard
                                                << ", " << y << " yards to the goal";
            EXPECT_EQ(g.iDefensePlay, iDefence) << file.Where(CallBlock("fourthdown").iTitleLine) << " card " << iCard
                                                << ", " << y << " yards to the goal";
        }
    }
}
