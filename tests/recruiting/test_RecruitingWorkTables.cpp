// What a school's own work adds to a recruit's interest, how the services blur
// the interest they show, what scouting and effort cost, and the inner limits
// of the computer's recruiting, held cell by cell and at both sides of every
// edge against the copy in data/recruiting_interest_tables.txt.
#include "common/modNavigation.h"
#include "season/modRanking.h"
#include "recruiting/RecruitingBands.h"
#include "recruiting/RecruitingFixture.h"
#include "recruiting/clsRecruitGridModel.h"
#include "recruiting/modRecruiting.h"
#include "season/clsSchedule.h"
#include "season/clsScheduleList.h"
#include "support/ReferenceTables.h"

#include <algorithm>
#include <map>
#include <tuple>

using namespace recruiting_test;
using namespace modRecruiting::bands;
using platform::RandomSourceScope;
using platform::ScriptedRandom;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

// Parsed once, on the first call, and kept for the whole run, so rows and tables taken from it by
// reference stay good in the tests below.
const ReferenceTables& WorkRef() {
    static const ReferenceTables ref("tests/recruiting/data/recruiting_interest_tables.txt");
    return ref;
}

// One named value of a "name | value" table.
const ReferenceRow& Named(const std::string& sTable, const std::string& sName) {
    // Each table is indexed by its first column once and then reused. References to rows may be
    // handed out because a std::map does not move its entries when others are added.
    static std::map<std::string, std::map<std::string, ReferenceRow>> cache;
    auto it = cache.find(sTable);
    if (it == cache.end())
        it = cache.emplace(sTable, WorkRef().ByKey(sTable)).first;
    // ADD_FAILURE records the failure but does not leave the function, so a missing name still
    // needs something to return. That is an empty row with static lifetime, never a reference to a
    // temporary.
    const auto row = it->second.find(sName);
    if (row == it->second.end())
        ADD_FAILURE() << sTable << ": no row \"" << sName << "\"";
    static const ReferenceRow kNone;
    return row == it->second.end() ? kNone : row->second;
}
// In these tables column 0 is the name and column 1 the value. Value and Whole read that cell as a
// real or a whole number, and At gives its place for the failure message, so a mismatch points at
// the cell to compare.
double Value(const std::string& sTable, const std::string& sName) { return Named(sTable, sName).Real(1); }
int Whole(const std::string& sTable, const std::string& sName) { return Named(sTable, sName).Int(1); }
std::string At(const std::string& sTable, const std::string& sName) { return Named(sTable, sName).Where(1); }

// Scripted draws for the two ends of the random range; the upper one stops just short of 1.
constexpr double kWorkLowest = 0.0;
constexpr double kWorkHighest = 0.999999;

} // namespace

// ---------------------------------------------------------------- the interest update

TEST(RecruitingWorkTables, CoachPitchPointsOfferAndVisitTerms) {
    const std::string w = "interest_work";
    // Linear in prestige with no constant part: 60 gives 60 times the factor, and 0 gives exactly
    // 0.
    EXPECT_DOUBLE_EQ(InterestHeadCoach(60), 60 * Value(w, "head coach prestige factor")) << At(w, "head coach prestige factor");
    EXPECT_DOUBLE_EQ(InterestHeadCoach(0), 0);

    // Each term counts only above 0: the pitch its value, the points their share, any offer in full.
    const double dPitch = Value(w, "pitch divisor"), dPoints = Value(w, "points divisor"), dOffer = Value(w, "offer bonus");
    for (const std::int16_t p : {1, 6, 11, 16})
        EXPECT_DOUBLE_EQ(InterestDecision(p, 0, 0), p / dPitch) << At(w, "pitch divisor") << " pitch " << p;
    for (const double d : {1.0, 250.0, 9000.0})
        EXPECT_DOUBLE_EQ(InterestDecision(0, d, 0), d / dPoints) << At(w, "points divisor") << " points " << d;
    // An offer of 2 earns the same bonus as an offer of 1, so the offer works as a yes or no and
    // is not multiplied.
    for (const std::int16_t o : {1, 2})
        EXPECT_DOUBLE_EQ(InterestDecision(0, 0, o), dOffer) << At(w, "offer bonus") << " offer " << o;
    EXPECT_DOUBLE_EQ(InterestDecision(0, 0, 0), 0);
    EXPECT_DOUBLE_EQ(InterestDecision(-1, -500, -1), 0) << "nothing below 0 counts";
    // With all three present the terms simply add up, with no cap and no weighting between them.
    EXPECT_DOUBLE_EQ(InterestDecision(4, 1000, 1), 4 / dPitch + 1000 / dPoints + dOffer);

    const std::pair<VisitGame, const char*> visits[] = {{VisitGame::Offseason, "visit bonus offseason"},
                                                        {VisitGame::Won, "visit game won"},
                                                        {VisitGame::NotWon, "visit game not won"},
                                                        {VisitGame::NoGame, "visit no game"}};
    for (const auto& [e, sName] : visits)
        EXPECT_DOUBLE_EQ(InterestVisit(e), Value(w, sName)) << At(w, sName);
}

TEST(RecruitingWorkTables, ChanceStandingCrowdingAndDreamAtTheirEdges) {
    const std::string w = "interest_work";
    // The two draws must land on the table's low and high values, which pins both ends of the
    // chance term without testing what lies between.
    for (const auto& [d, sName] : {std::pair{kWorkLowest, "chance low"}, std::pair{kWorkHighest, "chance high"}}) {
        // A fresh script with a single number for each end. The scope is declared after the script
        // it refers to, so it is destroyed first.
        ScriptedRandom rnd({d});
        RandomSourceScope scope(rnd);
        EXPECT_DOUBLE_EQ(InterestChance(), Value(w, sName)) << At(w, sName);
        // Nothing left in the script means the one number was used. A change in the number of
        // draws would also shift every later result that depends on the same random sequence.
        EXPECT_EQ(rnd.Remaining(), 0u) << "one draw";
    }

    const auto& standing = WorkRef().Table("interest_standing");
    // Guards the loop below, which would pass quietly over a shortened table. The places 0 and 11
    // tested after it are the neighbours just outside a list of ten.
    EXPECT_EQ(standing.size(), 10u);
    for (const ReferenceRow& row : standing)
        EXPECT_DOUBLE_EQ(InterestStanding(static_cast<std::int16_t>(row.Int(0))), row.Int(1)) << row.Where(1);
    EXPECT_DOUBLE_EQ(InterestStanding(0), 0) << "a school off his list";
    EXPECT_DOUBLE_EQ(InterestStanding(11), 0);

    const ReferenceRow& crowd = WorkRef().Table("interest_crowding").front();
    // Column 0 is the count where crowding starts, column 1 the divisor. One below it 300 stays
    // 300; at the edge and three past it 300 is divided by the same number, so the cut is a single
    // step that does not deepen as the count grows.
    const double dFrom = crowd.Int(0);
    EXPECT_DOUBLE_EQ(InterestCrowding(300, dFrom - 1), 300) << crowd.Where(0) << " just below";
    EXPECT_DOUBLE_EQ(InterestCrowding(300, dFrom), 300 / crowd.Real(1)) << crowd.Where(1) << " at the edge";
    EXPECT_DOUBLE_EQ(InterestCrowding(300, dFrom + 3), 300 / crowd.Real(1)) << crowd.Where(1);

    const ReferenceRow& dream = WorkRef().Table("interest_dream").front();
    // The bonus holds strictly below this number and is gone at it. The fixed probe at 7 expects
    // the full bonus, so it relies on the limit in the table being above 7.
    const auto iBelow = static_cast<std::int16_t>(dream.Int(0));
    EXPECT_DOUBLE_EQ(InterestDream(static_cast<std::int16_t>(iBelow - 1)), dream.Int(1)) << dream.Where(1);
    EXPECT_DOUBLE_EQ(InterestDream(7), dream.Int(1)) << dream.Where(1);
    EXPECT_DOUBLE_EQ(InterestDream(iBelow), 0) << dream.Where(0) << " signing week";
}

// ---------------------------------------------------------------- interest as shown

TEST(RecruitingShownTables, NumberBeforeTheBlurByPlaceAndEstimate) {
    for (const ReferenceRow& row : WorkRef().Table("shown_by_place"))
        EXPECT_EQ(modNavigation::interest::ShownOfPlace(static_cast<std::int16_t>(row.Int(0))), row.Int(1)) << row.Where(1);
    // Off his list the number is the table's minuend less the estimate, so each step up in the
    // estimate, from 5 to 10, lowers what is shown by one.
    const int iMinuend = WorkRef().Table("shown_off_list").front().Int(0);
    for (std::int16_t e = 5; e <= 10; ++e)
        EXPECT_EQ(modNavigation::interest::ShownOffList(e), iMinuend - e) << WorkRef().Table("shown_off_list").front().Where(0);
}

TEST(RecruitingShownTables, BlurByKindRegionAndIdAtEveryBase) {
    // The small blur is looked up by id modulo 8 and the large one by id modulo 7, hence 8 and 7
    // rows. The 56 ids from 5600 on meet each pair of remainders once: 5613 takes row 5 of the
    // small table and row 6 of the large one.
    const auto small = WorkRef().ByKey("blur_small");
    const auto large = WorkRef().ByKey("blur_large");
    EXPECT_EQ(small.size(), 8u);
    EXPECT_EQ(large.size(), 7u);
    const ReferenceRow& range = WorkRef().Table("shown_range").front();
    const int iLow = range.Int(0), iHigh = range.Int(1);
    for (const ReferenceRow& kind : WorkRef().Table("blur_by_kind"))
        for (const bool bIn : {true, false}) {
            // Column 1 holds the blur for a recruit inside his region, column 2 the one outside,
            // so the same kind can be blurred differently in each.
            const std::size_t iCol = bIn ? 1 : 2;
            const std::string sBlur = kind.Text(iCol);
            const auto iKind = static_cast<std::int16_t>(kind.Int(0));
            // Ids in two different hundreds give every key of either blur.
            for (std::int32_t lId = 5600; lId < 5656; lId += 1)
                for (int iBase = iLow; iBase <= iHigh; ++iBase) {
                    // The expected number starts as the base itself, which is what the kind "none"
                    // leaves untouched.
                    int iExpected = iBase;
                    std::string sWhere = kind.Where(iCol);
                    if (sBlur == "hidden") {
                        // Hidden interest is 0 whatever the base or the id, and it is not pulled
                        // into the shown range as the blurred numbers are.
                        iExpected = 0;
                    } else if (sBlur == "small") {
                        const ReferenceRow& row = small.at(std::to_string(lId % 8));
                        // The offset is added first and the sum clamped afterwards, so a base at
                        // the top of the range with a positive offset stays at the top and does
                        // not run over.
                        iExpected = std::clamp(iBase + row.Int(1), iLow, iHigh);
                        sWhere = row.Where(1);
                    } else if (sBlur == "large") {
                        const ReferenceRow& row = large.at(std::to_string(lId % 7));
                        iExpected = std::clamp(iBase + row.Int(1), iLow, iHigh);
                        sWhere = row.Where(1);
                    } else {
                        // Reached for any word that is not one of the three above, so a misspelt
                        // kind in the table fails here and does not pass as unblurred.
                        EXPECT_EQ(sBlur, "none") << kind.Where(iCol);
                    }
                    EXPECT_EQ(modNavigation::interest::Shown(iKind, bIn, lId, iBase), iExpected)
                        << sWhere << ": kind " << iKind << (bIn ? " in" : " outside") << " his region, id " << lId
                        << ", base " << iBase;
                }
        }
}

TEST(RecruitingShownTables, DotsAndBandsAtEveryInterestValue) {
    // Which kinds and regions see each way.
    const std::map<std::string, std::vector<std::pair<std::int16_t, bool>>> views{
        {"exact", {{1, true}, {1, false}}},
        {"small", {{2, true}}},
        {"large", {{3, true}, {2, false}}},
        {"hidden", {{3, false}}}};
    // Pictures are keyed by the dot's word, and the lookup by at() throws for a word without a
    // picture, which fails the test.
    const auto pictures = WorkRef().ByKey("dot_picture");
    std::map<std::string, int> covered;
    for (const ReferenceRow& row : WorkRef().Table("interest_dot")) {
        const auto& picture = pictures.at(row.Text(3));
        // Columns 1 and 2 are the first and last interest value of the row, both included; column
        // 3 is the word and column 4 the band expected for all of them.
        for (std::int32_t c = row.Int(1); c <= row.Int(2); ++c) {
            // Counted once per value and outside the loop over kinds, so a view shared by two
            // kinds, such as "exact", still adds up to 10 and not 20.
            ++covered[row.Text(0)];
            for (const auto& [iKind, bIn] : views.at(row.Text(0))) {
                const auto c16 = static_cast<std::int16_t>(c);
                const modNavigation::RatingDot dot = modNavigation::interest::Dot(iKind, bIn, c16);
                EXPECT_EQ(dot.sWord, row.Text(3)) << row.Where(3) << " at " << c;
                const std::string sPath = picture.Text(1);
                // Only the end of the path is compared, since the table holds no leading folders.
                // The length must be tested first: the subtraction is unsigned and would wrap
                // round for a path shorter than the expected ending.
                EXPECT_TRUE(dot.sPath.size() >= sPath.size() &&
                            dot.sPath.compare(dot.sPath.size() - sPath.size(), sPath.size(), sPath) == 0)
                    << picture.Where(1) << ": " << dot.sPath;
                EXPECT_EQ(modNavigation::interest::Band(iKind, bIn, c16), row.Int(4)) << row.Where(4) << " at " << c;
            }
        }
    }
    // Rows for 1 to 3, 4 to 6 and 7 to 10 give 3 + 3 + 4 = 10. A gap alone leaves the sum short
    // and an overlap alone pushes it over.
    for (const auto& [sView, n] : covered)
        EXPECT_EQ(n, 10) << "interest_dot: the " << sView << " rows cover 1 to 10 once";
}

TEST(RecruitingShownTables, DistanceCostsAndEfforts) {
    for (const ReferenceRow& row : WorkRef().Table("distance")) {
        // Any word other than "state" or "region" is taken as the distant case. Column 1 is the
        // scouting cost and column 2 the base effort for that distance.
        const Where e = row.Text(0) == "state" ? Where::State : row.Text(0) == "region" ? Where::Region : Where::Distant;
        EXPECT_DOUBLE_EQ(ScoutingCostOf(e), row.Int(1)) << row.Where(1);
        EXPECT_DOUBLE_EQ(BaseEffortOf(e), row.Int(2)) << row.Where(2);
    }
}

// ---------------------------------------------------------------- computer recruiting

TEST(RecruitingCpuTables, BoardCountsAndPositionNeedAtTheirEdges) {
    const std::string l = "cpu_limits";
    // The argument is the offer state of one decision: 2 for a commitment, 1 for an open offer, 0
    // for neither. Each weighs differently in the count that the position need is measured
    // against.
    EXPECT_DOUBLE_EQ(CpuBoardCount(2), Value(l, "count per commitment")) << At(l, "count per commitment");
    EXPECT_DOUBLE_EQ(CpuBoardCount(1), Value(l, "count per open offer")) << At(l, "count per open offer");
    EXPECT_DOUBLE_EQ(CpuBoardCount(0), Value(l, "count per decision without offer")) << At(l, "count per decision without offer");

    // The need targets themselves are pinned with the interest update's.
    static const ReferenceTables targets("tests/recruiting/data/recruiting_tables.txt");
    for (const ReferenceRow& row : targets.Table("need_target")) {
        const std::int16_t iPos = modRanking::GetPosFromAbbr(row.Text(0));
        const double dTarget = row.Int(1);
        const bool bExtra = row.Text(0) == "QB" || row.Text(0) == "RB";
        // Up to the target the need is target less count: the whole target at a count of 0, 0.5
        // when half a player short, 0 when filled.
        EXPECT_DOUBLE_EQ(CpuPositionNeed(iPos, 0), dTarget) << row.Where(1);
        EXPECT_DOUBLE_EQ(CpuPositionNeed(iPos, dTarget - 0.5), 0.5) << row.Where(1);
        EXPECT_DOUBLE_EQ(CpuPositionNeed(iPos, dTarget), 0) << row.Where(1) << " at the target";
        // These two counts bound a window, open at both ends, in which quarterbacks and runners
        // keep a small need. It is probed half a player inside each edge. Positions whose target
        // is not the lower edge are skipped, as their count at those probes would not be just past
        // their own target.
        const double dAbove = Value(l, "quarterback and runner count above");
        const double dBelow = Value(l, "quarterback and runner count below");
        // Past the target only quarterbacks and runners are still wanted a little;
        // the others of the same target are not.
        if (dTarget != dAbove)
            continue;
        const double dPast = bExtra ? Value(l, "quarterback and runner need") : 0;
        EXPECT_DOUBLE_EQ(CpuPositionNeed(iPos, dAbove + 0.5), dPast) << At(l, "quarterback and runner count above") << " " << row.Text(0);
        EXPECT_DOUBLE_EQ(CpuPositionNeed(iPos, dBelow - 0.5), dPast) << At(l, "quarterback and runner count below") << " " << row.Text(0);
        // At the upper edge the need is 0 for quarterbacks and runners too, so the window closes
        // there.
        EXPECT_DOUBLE_EQ(CpuPositionNeed(iPos, dBelow), 0) << At(l, "quarterback and runner count below") << " " << row.Text(0);
    }
}

TEST(RecruitingCpuTables, OfferListAndPrestigePassesAtBothSidesOfEveryLimit) {
    const std::string l = "cpu_limits";
    // A target already on the board: offered while he has few offers, or from a top place.
    const auto iBelow = static_cast<std::int16_t>(Whole(l, "existing target offer below offers"));
    const auto iTop = static_cast<std::int16_t>(Whole(l, "existing target top places"));
    // The two reasons are tested apart. With place 0 only the number of offers can speak for him,
    // and one below the limit is enough.
    EXPECT_TRUE(CpuOffersOnBoard(static_cast<std::int16_t>(iBelow - 1), 0)) << At(l, "existing target offer below offers");
    // Place 0 means no place on his list. It is numerically below the top places yet must not
    // count as one of them, so the place test needs a lower bound of 1 as well as the upper one.
    EXPECT_FALSE(CpuOffersOnBoard(iBelow, 0)) << At(l, "existing target offer below offers");
    EXPECT_TRUE(CpuOffersOnBoard(iBelow, 1)) << At(l, "existing target top places");
    EXPECT_TRUE(CpuOffersOnBoard(iBelow, iTop)) << At(l, "existing target top places");
    EXPECT_FALSE(CpuOffersOnBoard(iBelow, static_cast<std::int16_t>(iTop + 1))) << At(l, "existing target top places");

    // The school-list pass stops a well-bid recruit late in the order at one place only.
    const auto iEntries = static_cast<std::size_t>(Whole(l, "list pass entries before the stop"));
    // Bids and place have to match exactly, since one less and one more both let the pass go on.
    // The entries are a threshold and must be exceeded.
    const int iBids = Whole(l, "list pass stop bids");
    const auto iStop = static_cast<std::int16_t>(Whole(l, "list pass stop place"));
    EXPECT_TRUE(CpuListPassStops(iEntries + 1, iBids, iStop)) << At(l, "list pass stop place");
    EXPECT_FALSE(CpuListPassStops(iEntries, iBids, iStop)) << At(l, "list pass entries before the stop");
    for (const int b : {iBids - 1, iBids + 1})
        EXPECT_FALSE(CpuListPassStops(iEntries + 1, b, iStop)) << At(l, "list pass stop bids") << " bids " << b;
    for (const int p : {iStop - 1, iStop + 1})
        EXPECT_FALSE(CpuListPassStops(iEntries + 1, iBids, static_cast<std::int16_t>(p))) << At(l, "list pass stop place");

    // Near places go unless a far recruit would take more than the budget allows per need.
    const auto iNear = static_cast<std::int16_t>(Whole(l, "list pass near places to"));
    const auto lFar = Whole(l, "list pass far effort");
    // The budget is compared per unit of need. For a need of 2 the edge is 2 * dPerNeed: one less
    // refuses the far recruit, the exact amount lets him through.
    const double dPerNeed = Value(l, "list pass budget per need below");
    for (const std::int16_t p : {std::int16_t{1}, iNear}) {
        EXPECT_FALSE(CpuListPassGoes(p, lFar, 2 * dPerNeed - 1, 2)) << At(l, "list pass budget per need below");
        EXPECT_TRUE(CpuListPassGoes(p, lFar, 2 * dPerNeed, 2)) << At(l, "list pass budget per need below");
        // With a need of 0 there is nothing to divide the budget by, so the test must be left out
        // and not evaluated.
        EXPECT_TRUE(CpuListPassGoes(p, lFar, 0, 0)) << At(l, "list pass far effort") << ": no need, no budget test";
        // Below the far effort the budget plays no part: even a budget of 0 with a need of 2 goes.
        EXPECT_TRUE(CpuListPassGoes(p, lFar - 1000, 0, 2)) << At(l, "list pass far effort");
    }
    // Middle and last places go only for near enough recruits.
    for (const auto& [sTo, sEffort, iFrom] :
         {std::tuple{"list pass middle places to", "list pass middle effort up to", iNear + 1},
          std::tuple{"list pass last places to", "list pass last effort up to", Whole(l, "list pass middle places to") + 1}}) {
        const int lEffort = Whole(l, sEffort);
        // Both ends of each group of places are tried. The last group starts one past the end of
        // the middle one, so the two adjoin and a shifted border shows up in one of them.
        for (const int p : {iFrom, Whole(l, sTo)}) {
            const auto p16 = static_cast<std::int16_t>(p);
            // A budget of 1e6 for a need of 1 keeps the budget rule out of the way, so the answer
            // depends on the effort alone. The effort limit itself still goes; one more does not.
            EXPECT_TRUE(CpuListPassGoes(p16, lEffort, 1e6, 1)) << At(l, sEffort) << " place " << p;
            EXPECT_FALSE(CpuListPassGoes(p16, lEffort + 1, 1e6, 1)) << At(l, sEffort) << " place " << p;
        }
    }

    // The prestige pass: recruits with few bids, near ones only, offers while he has few.
    const int iLooks = Whole(l, "prestige pass bids below");
    EXPECT_TRUE(CpuPrestigePassLooks(iLooks - 1)) << At(l, "prestige pass bids below");
    EXPECT_FALSE(CpuPrestigePassLooks(iLooks)) << At(l, "prestige pass bids below");
    const int lUpTo = Whole(l, "prestige pass effort up to");
    EXPECT_TRUE(CpuPrestigePassGoes(lUpTo)) << At(l, "prestige pass effort up to");
    EXPECT_FALSE(CpuPrestigePassGoes(lUpTo + 1)) << At(l, "prestige pass effort up to");
    const auto iOffers = static_cast<std::int16_t>(Whole(l, "prestige pass offers up to"));
    // Half an offer left is enough, so what remains only has to be above 0 and need not reach a
    // whole offer.
    EXPECT_TRUE(CpuPrestigePassOffers(0.5, iOffers)) << At(l, "prestige pass offers up to");
    EXPECT_FALSE(CpuPrestigePassOffers(0.5, static_cast<std::int16_t>(iOffers + 1))) << At(l, "prestige pass offers up to");
    EXPECT_FALSE(CpuPrestigePassOffers(0, 0)) << "no offers left";

    EXPECT_DOUBLE_EQ(kCpuNeedPerAction, Value(l, "need drop per action")) << At(l, "need drop per action");
}

TEST(RecruitingCpuTables, LateOffersAndLeftoverMoneyLimits) {
    const std::string l = "cpu_limits";
    // The named week itself is still too early; late offers begin in the week after it.
    const auto iWeek = static_cast<std::int16_t>(Whole(l, "late offers week above"));
    EXPECT_FALSE(CpuLateOffersWeek(iWeek)) << At(l, "late offers week above");
    EXPECT_TRUE(CpuLateOffersWeek(static_cast<std::int16_t>(iWeek + 1))) << At(l, "late offers week above");
    EXPECT_EQ(kCpuLateEntries, static_cast<std::size_t>(Whole(l, "late offers entries"))) << At(l, "late offers entries");
    EXPECT_EQ(kCpuLateOffersBelow, Whole(l, "late offers recruit offers below")) << At(l, "late offers recruit offers below");
    EXPECT_EQ(kCpuLatePlaces, Whole(l, "late offers places")) << At(l, "late offers places");
    EXPECT_EQ(kCpuLatePerRecruit, Whole(l, "late offers per recruit")) << At(l, "late offers per recruit");
    // One constant serves as both the chunk that is spent and the budget needed to start, so the
    // two table rows must hold the same number. Changing one of them alone fails here.
    EXPECT_EQ(kCpuLeftoverStep, Whole(l, "leftover chunk")) << At(l, "leftover chunk");
    EXPECT_EQ(kCpuLeftoverStep, Whole(l, "leftover budget from")) << At(l, "leftover budget from");
    EXPECT_EQ(kCpuLeftoverSteps, Whole(l, "leftover chunks per decision")) << At(l, "leftover chunks per decision");
}

// ---------------------------------------------------------------- limits in a week's passes

namespace {

// Adds schools, home games and a booking count to the shared league, for tests that run the weekly
// visit passes over whole lists and not a single limit function.
class RecruitingWorkLimits : public RecruitingLeague {
protected:
    // Runs after the base part is built and needs the rankings to exist by then. Each new school
    // gets its own number as its rank, so ranks 4 and 5 are not shared between them.
    RecruitingWorkLimits() {
        // Two more schools, so that a recruit's list can run past three.
        AddTeam(4, "FL", 60, "Tampa", "Owls");
        AddTeam(5, "AL", 60, "Mobile", "Jays");
        modGlobals::g_oRankings->SetPresTalentRank(4, 4);
        modGlobals::g_oRankings->SetPresTalentRank(5, 5);
    }
    // The game goes into the week's schedule and its id into the home team's own calendar; the two
    // must agree. Ids are 100 plus the home school, so games for schools 2 and 3 become 102 and
    // 103 and do not collide.
    static void HomeGame(std::int16_t iWeek, std::int16_t iHome) {
        auto g = std::make_shared<clsSchedule>();
        g->GameId = 100 + iHome;
        g->HomeId = iHome;
        modGlobals::g_oWeekSchedule[iWeek].Add(g);
        Team(iHome).SetGame(iWeek, g->GameId);
    }
    // Counts the team's decisions whose visit falls in the given week. The comparison yields 0 or
    // 1 and is added directly.
    static int Booked(std::int16_t iTeam, std::int16_t iWeek) {
        int n = 0;
        for (const auto& d : Team(iTeam))
            n += d->iVisit == iWeek;
        return n;
    }
};

} // namespace

TEST_F(RecruitingWorkLimits, InSeasonListsHoldSoManyAWeekAndTheComputerBooksOne) {
    const std::string v = "visit_limits";
    const int iPerTeam = Whole(v, "season candidates per team");
    // Stage, week and home games must be in place before the lists are built, as the bookings
    // checked at the end are for this same week 4.
    modGlobals::g_oConfig->SetStage("Season");
    modGlobals::g_oConfig->iWeek = 4;
    HomeGame(4, 2);
    HomeGame(4, 3);
    // One more recruit than team 2 may hold; each would go to team 3 next.
    for (int i = 0; i <= iPerTeam; ++i)
        Ranked(100 + i, {2, 3});
    // Only the higher mark keeps a recruit off the season's lists.
    const int iOff = Whole(v, "season ineligible from");
    // Three recruits who name only school 3, so their eligibility mark alone decides: 1 and one
    // below the limit are listed, the limit itself is not.
    Ranked(200, {3}).iIneligible = 1;
    Ranked(201, {3}).iIneligible = static_cast<std::int16_t>(iOff - 1);
    Ranked(202, {3}).iIneligible = static_cast<std::int16_t>(iOff);
    modRecruiting::BuildInSeasonVisitList();
    std::vector<std::int32_t> first;
    for (int i = 0; i < iPerTeam; ++i)
        first.push_back(100 + i);
    // Whole vectors are compared, so the order counts as well as the members: the first recruits
    // added hold the places.
    EXPECT_EQ(Candidates(2), first) << At(v, "season candidates per team");
    // The recruit who found team 2 full comes here, ahead of 200 and 201. Those already listed at
    // team 2 are absent although they name team 3 second, which shows the limit of one school per
    // recruit.
    EXPECT_EQ(Candidates(3), (std::vector<std::int32_t>{100 + iPerTeam, 200, 201}))
        << At(v, "season teams per recruit") << ", " << At(v, "season ineligible from");
    EXPECT_EQ(Whole(v, "season teams per recruit"), 1);

    // Works from the lists just built, so it has to come after them. Team 3 has three candidates,
    // more than the single booking allowed, so the limit and not a lack of recruits sets the
    // number.
    modRecruiting::SetCpuInSeasonVisits();
    EXPECT_EQ(Booked(2, 4), Whole(v, "season bookings per computer team")) << At(v, "season bookings per computer team");
    EXPECT_EQ(Booked(3, 4), Whole(v, "season bookings per computer team")) << At(v, "season bookings per computer team");
}

TEST_F(RecruitingWorkLimits, OffseasonListsTakeSoManySchoolsAndTheComputerBooksFive) {
    const std::string v = "visit_limits";
    const int iSchools = Whole(v, "offseason schools per recruit");
    const int iBookings = Whole(v, "offseason bookings per computer team");
    modGlobals::g_oConfig->iWeek = 10;
    // Five schools each: the first few stand on his lists; one visit moves him on by one.
    Ranked(100, {1, 2, 3, 4, 5});
    Ranked(101, {1, 2, 3, 4, 5});
    // A visit to school 1 in week 9, already past in week 10, takes that school out of this
    // recruit's choice. His schools then run from 2 to iSchools + 1, while recruit 100 keeps 1 to
    // iSchools.
    Decide(1, 101).iVisit = 9;
    modRecruiting::BuildOffseasonVisitList();
    for (std::int16_t t = 1; t <= 5; ++t) {
        const bool bFirst = t <= iSchools, bSecond = t >= 2 && t <= iSchools + 1;
        const auto c = Candidates(t);
        EXPECT_EQ(std::count(c.begin(), c.end(), 100), bFirst ? 1 : 0) << At(v, "offseason schools per recruit") << " team " << t;
        EXPECT_EQ(std::count(c.begin(), c.end(), 101), bSecond ? 1 : 0) << At(v, "offseason schools per recruit") << " team " << t;
    }

    // One candidate more than a computer team books, for the week that begins.
    modGlobals::g_oRecruits->Clear();
    // Recruits, players and decisions from the first half all have to go. Team 5's decisions are
    // counted as a total further down, and any left over would spoil that count.
    modGlobals::g_oPlayers->Clear();
    for (std::int16_t t = 1; t <= 5; ++t)
        while (Team(t).Count() > 0)
            Team(t).Delete(1);
    for (int i = 0; i <= iBookings; ++i)
        Ranked(300 + i, {5});
    const int iOff = Whole(v, "offseason ineligible from");
    // School 4 gets one recruit for each reason to be left out and one who stays. A mark of 1 is
    // enough to be dropped here, though the season's lists accept it.
    Ranked(400, {4}).iIneligible = 1;
    Ranked(401, {4}).iIneligible = static_cast<std::int16_t>(iOff);
    Ranked(402, {4}).iCommitted = 1;
    Ranked(403, {4}).iIneligible = static_cast<std::int16_t>(iOff - 1);
    // No separate booking call follows, unlike in the season: building the offseason lists also
    // books for the computer teams.
    modRecruiting::BuildOffseasonVisitList();
    // Bookings are made for the counter's week plus the table's offset, not for the week the
    // counter shows.
    const auto iNext = static_cast<std::int16_t>(10 + Whole(v, "offseason booked week after counter"));
    EXPECT_EQ(Booked(5, iNext), iBookings) << At(v, "offseason bookings per computer team");
    // The total equals the bookings, so the candidate beyond the limit gets no decision at all,
    // not merely one without a visit.
    EXPECT_EQ(Team(5).Count(), iBookings) << At(v, "offseason bookings per computer team");
    EXPECT_FALSE(Team(5).Item(std::to_string(300 + iBookings))) << "the last candidate waits";
    EXPECT_EQ(Candidates(4), (std::vector<std::int32_t>{403})) << At(v, "offseason ineligible from");
    EXPECT_EQ(modRecruiting::bands::kOffseasonVisitsPerTeam, iBookings);
    EXPECT_EQ(clsRecruitGridModel::kVisitsAWeek, Whole(v, "visits a week on the visit screen"))
        << At(v, "visits a week on the visit screen");
}
