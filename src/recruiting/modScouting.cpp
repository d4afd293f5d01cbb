/*
 * Writes a scouting report of a player's potential as up to five comment numbers on his own
 * record. ScoutPotential picks a function by the player's position code, and that function hands
 * Scout a table of categories, a way of choosing among them and a comment lookup. Scout settles
 * the scouts' level from the team, reads the potential ratings once at that level, and grades the
 * chosen categories with their formulas. Each grade becomes a level from 1 to 4, which together
 * with the category's name gives the comment number.
 */
#include "recruiting/modScouting.h"

#include "common/modRandom.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "league/modFutureComments.h"
#include "league/modPlayerDev.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace modScouting {

namespace {

// A player's potential ratings as scouts of one level see them. The athletic
// ones are graded for his position (A(x)); the rest are read as they are.
struct Potentials {
    // Read passes these seven through the position adjustments. Hands is among them although it
    // comes from the skills, not the attributes.
    double Agility, Speed, Acceleration, Strength, Aggressiveness, Hands, Jumping;
    // Taken over without adjustment. Instincts and ArmStrength come from the attributes, the
    // others from the skills.
    double Instincts, ArmStrength, Running, RouteRunning, RunBlock, PassBlock, PassRush, PointOfAttack, Tackling,
        Coverage, PassAccuracy, PassTouch, PuntLength, PuntAccuracy, KickStrength, KickAccuracy, KickoffLength;
};

// Takes the potential records, not the current ratings, and asks every getter at the same level,
// so one report never mixes scouting levels. A rating added to Potentials must be filled here too,
// or formulas will see it as 0.
Potentials Read(const clsPlayer& p, std::int16_t iLevel) {
    const clsPlayerAttr& a = p.PotPlayerAttr();
    const clsPlayerSkills& s = p.PotPlayerSkills();
    const std::int16_t iPos = p.pos;
    Potentials v{};
    v.Agility = modPlayerDev::AdjustAgilityForPos(a.GetAgility(iLevel), iPos);
    v.Speed = modPlayerDev::AdjustSpeedForPos(a.GetSpeed(iLevel), iPos);
    // Acceleration has no adjustment of its own here and is graded on the speed scale.
    v.Acceleration = modPlayerDev::AdjustSpeedForPos(a.GetAcceleration(iLevel), iPos);
    v.Strength = modPlayerDev::AdjustStrengthForPos(a.GetStrength(iLevel), iPos);
    v.Aggressiveness = modPlayerDev::AdjustAggressivenessForPos(a.GetAggressiveness(iLevel), iPos);
    v.Hands = modPlayerDev::AdjustHandsForPos(s.GetHands(iLevel), iPos);
    v.Jumping = modPlayerDev::AdjustJumpingForPos(a.GetJumping(iLevel), iPos);
    v.Instincts = a.GetInstincts(iLevel);
    v.ArmStrength = a.GetArmStrength(iLevel);
    v.Running = s.GetRunning(iLevel);
    v.RouteRunning = s.GetRouteRunning(iLevel);
    v.RunBlock = s.GetRunBlock(iLevel);
    v.PassBlock = s.GetPassBlock(iLevel);
    v.PassRush = s.GetPassRush(iLevel);
    v.PointOfAttack = s.GetPointOfAttack(iLevel);
    v.Tackling = s.GetTackling(iLevel);
    v.Coverage = s.GetCoverage(iLevel);
    v.PassAccuracy = s.GetPassAccuracy(iLevel);
    v.PassTouch = s.GetPassTouch(iLevel);
    v.PuntLength = s.GetPuntLength(iLevel);
    v.PuntAccuracy = s.GetPuntAccuracy(iLevel);
    v.KickStrength = s.GetKickStrength(iLevel);
    v.KickAccuracy = s.GetKickAccuracy(iLevel);
    v.KickoffLength = s.GetKickoffLength(iLevel);
    return v;
}

using Formula = double (*)(const Potentials&);
// The order of categories in a table is also the order in which their comments fill the player's
// slots.
struct Category {
    const char* sName; // also the key of the group's comment numbers
    // A plain function pointer, so a lambda in the tables may not capture anything.
    Formula value;
};

// Formulas several groups share, summed term by term from the left.
double Tackling(const Potentials& v) {
    // The weights add up to one, so the result stays on the scale of the ratings. With Tackling at
    // 80 and the rest at 50 it gives 56 + 15 = 71, which is level 2.
    return 0.05 * v.Agility + 0.7 * v.Tackling + 0.05 * v.Instincts + 0.1 * v.Strength + 0.1 * v.Aggressiveness;
}
double PursuitSpeed(const Potentials& v) { return 0.7 * v.Speed + 0.15 * v.Agility + 0.15 * v.Acceleration; }
double LineRunBlock(const Potentials& v) {
    return 0.05 * v.Agility + 0.05 * v.Instincts + 0.2 * v.Strength + 0.55 * v.RunBlock + 0.15 * v.Aggressiveness;
}
double LinePassBlock(const Potentials& v) {
    return 0.05 * v.Agility + 0.05 * v.Instincts + 0.2 * v.Strength + 0.6 * v.PassBlock + 0.1 * v.Aggressiveness;
}
double LinebackerBlitz(const Potentials& v) {
    return 0.1 * v.Agility + 0.3 * v.Speed + 0.1 * v.Aggressiveness + 0.1 * v.Instincts + 0.4 * v.PassRush;
}
// This and the next six hand back a single rating, as named functions that several tables can
// share.
double Agility(const Potentials& v) { return v.Agility; }
double Strength(const Potentials& v) { return v.Strength; }
double Aggressiveness(const Potentials& v) { return v.Aggressiveness; }
double Instincts(const Potentials& v) { return v.Instincts; }
double Hands(const Potentials& v) { return v.Hands; }
double Routes(const Potentials& v) { return v.RouteRunning; }
double PointOfAttack(const Potentials& v) { return v.PointOfAttack; }

const std::vector<Category> kQB{
    {"Accuracy", [](const Potentials& v) { return v.PassAccuracy; }},
    {"Touch", [](const Potentials& v) { return v.PassTouch; }},
    {"Arm Strength", [](const Potentials& v) { return v.ArmStrength; }},
    // Only the running term is divided, so running weighs a quarter.
    {"Scrambling",
     [](const Potentials& v) {
         // The weights come to 1.05 in all, so a quarterback with 80 in every rating used here
         // grades 84.
         return 0.4 * v.Speed + 0.2 * v.Agility + 0.1 * v.Acceleration + 0.1 * v.Instincts + v.Running * 0.2 / 0.8;
     }},
    {"Instincts", Instincts}};

const std::vector<Category> kRB{
    {"Inside Run",
     [](const Potentials& v) {
         // The weights add up to 0.85, and dividing by 0.85 turns the sum back into a true
         // average.
         return (0.1 * v.Agility + 0.35 * v.Running + 0.1 * v.Acceleration + 0.05 * v.Instincts + 0.2 * v.Strength +
                 0.05 * v.Speed) / 0.85;
     }},
    {"Outside Run",
     [](const Potentials& v) {
         // Inside Run with the weights of strength and speed exchanged. With Speed 90, Strength 60
         // and the rest 75, the inside grade is 61.5 / 0.85 = 72.4, level 2, and the outside grade
         // is 66 / 0.85 = 77.6, level 1.
         return (0.1 * v.Agility + 0.35 * v.Running + 0.1 * v.Acceleration + 0.05 * v.Instincts + 0.05 * v.Strength +
                 0.2 * v.Speed) / 0.85;
     }},
    {"Receiving",
     [](const Potentials& v) {
         // Here the weights add up to 0.7, hence the other divisor.
         return (0.2 * v.Hands + 0.1 * v.RouteRunning + 0.15 * v.Agility + 0.05 * v.Instincts + 0.1 * v.Strength +
                 0.1 * v.Speed) / 0.7;
     }},
    {"Breakaway Speed",
     [](const Potentials& v) { return 0.05 * v.Instincts + 0.15 * v.Agility + 0.7 * v.Speed + 0.1 * v.Acceleration; }},
    {"Blocking",
     [](const Potentials& v) { return 0.2 * v.Agility + 0.1 * v.Instincts + 0.6 * v.Strength + 0.1 * v.RunBlock; }},
    {"Break Tackles",
     [](const Potentials& v) { return 0.2 * v.Agility + 0.3 * v.Running + 0.1 * v.Instincts + 0.4 * v.Strength; }},
    {"Instincts", Instincts}};

const std::vector<Category> kFB{
    {"Inside Run",
     [](const Potentials& v) {
         return (0.1 * v.Agility + 0.25 * v.Running + 0.05 * v.Acceleration + 0.05 * v.Instincts + 0.25 * v.Strength +
                 0.1 * v.Aggressiveness + 0.05 * v.Speed) / 0.85;
     }},
    {"Run Block",
     [](const Potentials& v) {
         return 0.1 * v.Agility + 0.05 * v.Instincts + 0.25 * v.Strength + 0.5 * v.RunBlock + 0.1 * v.Aggressiveness;
     }},
    {"Receiving",
     [](const Potentials& v) {
         return (0.2 * v.Hands + 0.1 * v.RouteRunning + 0.1 * v.Agility + 0.05 * v.Instincts + 0.2 * v.Strength +
                 0.05 * v.Speed) / 0.7;
     }},
    {"Break Tackles",
     [](const Potentials& v) { return 0.1 * v.Agility + 0.3 * v.Running + 0.1 * v.Instincts + 0.5 * v.Strength; }},
    {"Agility", Agility}};

const std::vector<Category> kWR{
    {"Hands", Hands},
    {"Routes", Routes},
    {"Speed",
     [](const Potentials& v) { return 0.05 * v.Instincts + 0.15 * v.Agility + 0.7 * v.Speed + 0.1 * v.Acceleration; }},
    {"Run Block",
     [](const Potentials& v) {
         return 0.2 * v.Agility + 0.05 * v.Instincts + 0.25 * v.Strength + 0.35 * v.RunBlock + 0.15 * v.Aggressiveness;
     }},
    // The weights already add up to one; the division lifts the grade.
    {"Running",
     [](const Potentials& v) {
         // Ratings of 64 throughout give 64 / 0.85 = 75.3 and reach level 1, where the plain
         // average would stop at level 2. Ratings of 100 give about 117.6, which GetScoutLevel
         // takes like any value above 75.
         return (0.15 * v.Agility + 0.25 * v.Acceleration + 0.1 * v.Instincts + 0.5 * v.Speed) / 0.85;
     }}};

// Six categories with one withheld fill all five slots. A table used with WithholdOne must not
// grow beyond six, since Scout clears only slots 1 to 5.
const std::vector<Category> kTE{
    {"Hands", Hands},
    {"Routes", Routes},
    {"Speed",
     [](const Potentials& v) { return 0.2 * v.Agility + 0.05 * v.Instincts + 0.6 * v.Speed + 0.15 * v.Acceleration; }},
    {"Aggressiveness", Aggressiveness},
    {"Run Block", LineRunBlock},
    {"Pass Block", LinePassBlock}};

const std::vector<Category> kOL{
    {"Run Block", LineRunBlock}, {"Pass Block", LinePassBlock}, {"Agility", Agility},
    {"Aggressiveness", Aggressiveness}, {"Strength", Strength}};

// TackleCategories copies this table and replaces an entry by its index, so keep Speed fifth or
// change the index there as well.
const std::vector<Category> kDE{
    {"Rush Moves", [](const Potentials& v) { return v.PassRush; }},
    {"POA", PointOfAttack},
    {"Tackling", Tackling},
    {"Aggressiveness", Aggressiveness},
    {"Speed", [](const Potentials& v) { return 0.2 * v.Agility + 0.6 * v.Speed + 0.2 * v.Acceleration; }},
    {"Agility", Agility},
    {"Strength", Strength}};

std::vector<Category> TackleCategories() {
    std::vector<Category> c = kDE;
    // Index 4 is Speed. Only the formula changes; the name stays, so the comment lookup gets the
    // same key. With Agility 40, Speed 70 and Acceleration 60 an end grades 62, level 2, and a
    // tackle 59, level 3.
    c[4].value = [](const Potentials& v) { return 0.3 * v.Agility + 0.5 * v.Speed + 0.2 * v.Acceleration; };
    return c;
}
// Objects in one file are initialised in the order they are defined, so kDE must stay above this
// line. The same holds for kILB and kOLB.
const std::vector<Category> kDT = TackleCategories();

// Dividing Coverage by 0.9 makes level 1 easier to reach: a rating of 68 grades 75.6.
const std::vector<Category> kILB{
    {"Blitzing", LinebackerBlitz}, {"POA", PointOfAttack}, {"Speed", PursuitSpeed},
    {"Agility", Agility},          {"Strength", Strength}, {"Aggressiveness", Aggressiveness},
    {"Tackling", Tackling},
    // Not capped: a strong cover linebacker can pass 100.
    {"Coverage", [](const Potentials& v) { return v.Coverage / 0.9; }}};

std::vector<Category> OutsideCategories() {
    std::vector<Category> c = kILB;
    // Added at the end, so the copied categories keep their places and Instincts, when drawn,
    // takes the last slot used.
    c.push_back({"Instincts", Instincts});
    return c;
}
const std::vector<Category> kOLB = OutsideCategories();

// One table serves position codes 13, 14 and 15. Nine categories with four drawn means two reports
// on the same player can differ widely.
const std::vector<Category> kDB{
    {"Blitzing",
     [](const Potentials& v) {
         // Unlike the linebackers' blitz, this leaves PassRush out and rests mostly on speed,
         // agility and instincts.
         return 0.2 * v.Agility + 0.35 * v.Speed + 0.15 * v.Aggressiveness + 0.2 * v.Instincts + 0.1 * v.Acceleration;
     }},
    {"Man Cover",
     [](const Potentials& v) {
         return 0.05 * v.Acceleration + 0.25 * v.Speed + 0.5 * v.Coverage + 0.1 * v.Agility + 0.05 * v.Jumping +
                0.05 * v.Instincts;
     }},
    {"Speed", PursuitSpeed},
    {"Agility", Agility},
    {"Strength", Strength},
    {"Interceptions",
     [](const Potentials& v) { return 0.1 * v.Aggressiveness + 0.3 * v.Coverage + 0.4 * v.Hands + 0.2 * v.Instincts; }},
    {"Tackling", Tackling},
    {"Zone Coverage",
     [](const Potentials& v) {
         // Against man cover, weight moves from speed to agility and instincts, and coverage
         // itself counts slightly less.
         return 0.1 * v.Acceleration + 0.1 * v.Speed + 0.45 * v.Coverage + 0.2 * v.Agility + 0.05 * v.Jumping +
                0.1 * v.Instincts;
     }},
    {"Instincts", Instincts}};

// Consistency is the Instincts rating under another name, and Corner is half Instincts and half
// PuntAccuracy, so these grades tend to move together.
const std::vector<Category> kP{
    {"Leg Strength", [](const Potentials& v) { return v.PuntLength; }},
    {"Accuracy", [](const Potentials& v) { return v.PuntAccuracy; }},
    {"Corner", [](const Potentials& v) { return 0.5 * v.Instincts + 0.5 * v.PuntAccuracy; }},
    {"Consistency", Instincts},
    {"Kickoffs", [](const Potentials& v) { return v.KickoffLength; }}};

// Holds exactly four categories, to match the AllFour scheme in ScoutPotentialK.
const std::vector<Category> kK{
    {"Leg Strength", [](const Potentials& v) { return v.KickStrength; }},
    {"Accuracy", [](const Potentials& v) { return v.KickAccuracy; }},
    {"Consistency", Instincts},
    {"Kickoffs", [](const Potentials& v) { return v.KickoffLength; }}};

// The player of a report; no player is an error for the caller.
clsPlayer& PlayerOf(std::int32_t lPlayerId) {
    // The caller keeps a reference after this local pointer is gone, so the player must stay in
    // g_oPlayers while the report is written.
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!pPlayer)
        throw std::runtime_error("player " + std::to_string(lPlayerId) + " is not in the league");
    return *pPlayer;
}

// How a group picks the categories it reports: all but one drawn out, four drawn
// in, or always the same four.
enum class eScheme { WithholdOne, DrawFour, AllFour };
using CommentNum = std::int16_t (*)(const std::string&, std::int16_t);

// Both lookups come before anything is written, so an unknown player or team throws and leaves the
// old report as it was.
void Scout(std::int32_t lPlayerId, std::int16_t iTeam, const std::vector<Category>& categories, eScheme eHow,
           CommentNum comment) {
    clsPlayer& oPlayer = PlayerOf(lPlayerId);
    // The level used when no team is given, that is when iTeam is 0 or less.
    std::int16_t iLevel = 3;
    if (iTeam > 0) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
        if (!pTeam)
            throw std::runtime_error("team " + std::to_string(iTeam) + " is not in the league");
        iLevel = pTeam->GetTeamScout(oPlayer.GetPos());
    }
    const auto n = static_cast<std::int32_t>(categories.size());
    // One flag more than there are categories, because the draws run from 1 to n; index 0 is never
    // chosen.
    std::vector<bool> abChosen(static_cast<std::size_t>(n) + 1, false);
    // All five slots are cleared because most schemes fill only four, and a comment from an
    // earlier report would otherwise remain in the fifth.
    for (std::int16_t i = 1; i <= 5; ++i)
        oPlayer.SetScoutPotential(0, i);
    switch (eHow) {
    case eScheme::WithholdOne:
        std::fill(abChosen.begin() + 1, abChosen.end(), true);
        // Starts with everything chosen and takes one back, so n - 1 categories are reported.
        abChosen[static_cast<std::size_t>(modRandom::RandomInteger(1, n))] = false;
        break;
    case eScheme::DrawFour:
        for (int i = 1; i <= 4; ++i) {
            std::int32_t r = modRandom::RandomInteger(1, n);
            // Draws again until it hits a category not yet chosen, which keeps the four distinct.
            // The table needs at least four entries, or this loop would never end.
            while (abChosen[static_cast<std::size_t>(r)])
                r = modRandom::RandomInteger(1, n);
            abChosen[static_cast<std::size_t>(r)] = true;
        }
        break;
    case eScheme::AllFour:
        std::fill(abChosen.begin() + 1, abChosen.end(), true);
        break;
    }
    const Potentials v = Read(oPlayer, iLevel);
    std::int16_t iSlot = 0;
    // Walks the table rather than the draws, so slots follow table order without gaps. Draws of 6,
    // 2, 7 and 1 put categories 1, 2, 6 and 7 into slots 1 to 4.
    for (std::int32_t k = 1; k <= n; ++k) {
        if (!abChosen[static_cast<std::size_t>(k)])
            continue;
        const Category& c = categories[static_cast<std::size_t>(k - 1)];
        ++iSlot;
        // The lookup gets the category's name and its level, and the number it returns is what the
        // player keeps; the grade itself is not stored.
        oPlayer.SetScoutPotential(comment(c.sName, GetScoutLevel(c.value(v))), iSlot);
    }
}

} // namespace

// Level 1 is the best. The limits are exclusive: 75 gives 2, 60 gives 3 and 40 gives 4. This
// grades the player's potential and is not the scouts' level that Scout reads the ratings with.
std::int16_t GetScoutLevel(double dValue) {
    if (dValue > 75) return 1;
    if (dValue > 60) return 2;
    if (dValue > 40) return 3;
    return 4;
}

void ScoutPotentialQB(std::int32_t l, std::int16_t t) { Scout(l, t, kQB, eScheme::WithholdOne, modFutureComments::GetQBCommentNum); }
void ScoutPotentialRB(std::int32_t l, std::int16_t t) { Scout(l, t, kRB, eScheme::DrawFour, modFutureComments::GetRBCommentNum); }
void ScoutPotentialFB(std::int32_t l, std::int16_t t) { Scout(l, t, kFB, eScheme::WithholdOne, modFutureComments::GetFBCommentNum); }
void ScoutPotentialWR(std::int32_t l, std::int16_t t) { Scout(l, t, kWR, eScheme::WithholdOne, modFutureComments::GetWRCommentNum); }
void ScoutPotentialTE(std::int32_t l, std::int16_t t) { Scout(l, t, kTE, eScheme::WithholdOne, modFutureComments::GetTECommentNum); }
void ScoutPotentialOL(std::int32_t l, std::int16_t t) { Scout(l, t, kOL, eScheme::WithholdOne, modFutureComments::GetOLCommentNum); }
void ScoutPotentialDE(std::int32_t l, std::int16_t t) { Scout(l, t, kDE, eScheme::DrawFour, modFutureComments::GetDLCommentNum); }
// Ends and tackles share one comment lookup, which works with one set of keys because kDT keeps
// the category names of kDE.
void ScoutPotentialDT(std::int32_t l, std::int16_t t) { Scout(l, t, kDT, eScheme::DrawFour, modFutureComments::GetDLCommentNum); }
void ScoutPotentialILB(std::int32_t l, std::int16_t t) { Scout(l, t, kILB, eScheme::DrawFour, modFutureComments::GetILBCommentNum); }
void ScoutPotentialOLB(std::int32_t l, std::int16_t t) { Scout(l, t, kOLB, eScheme::DrawFour, modFutureComments::GetOLBCommentNum); }
void ScoutPotentialDB(std::int32_t l, std::int16_t t) { Scout(l, t, kDB, eScheme::DrawFour, modFutureComments::GetDBCommentNum); }
void ScoutPotentialP(std::int32_t l, std::int16_t t) { Scout(l, t, kP, eScheme::DrawFour, modFutureComments::GetPCommentNum); }
// Nothing is drawn for a kicker, so his report always covers the same four categories.
void ScoutPotentialK(std::int32_t l, std::int16_t t) { Scout(l, t, kK, eScheme::AllFour, modFutureComments::GetKCommentNum); }

// Throws for an unknown player before any function is picked. For codes of 18 and beyond Scout is
// not reached, so the slots on the record stay untouched.
void ScoutPotential(std::int32_t lPlayerId, std::int16_t iTeam) {
    const clsPlayer& oPlayer = PlayerOf(lPlayerId);
    // An athlete is judged at the real position his player record keeps, not
    // at the 18 he is listed at.
    switch (oPlayer.pos) {
    case 1: ScoutPotentialQB(lPlayerId, iTeam); break;
    case 2: ScoutPotentialRB(lPlayerId, iTeam); break;
    case 3: ScoutPotentialFB(lPlayerId, iTeam); break;
    case 4: ScoutPotentialWR(lPlayerId, iTeam); break;
    case 5: ScoutPotentialTE(lPlayerId, iTeam); break;
    case 9: ScoutPotentialDE(lPlayerId, iTeam); break;
    case 10: ScoutPotentialDT(lPlayerId, iTeam); break;
    case 11: ScoutPotentialILB(lPlayerId, iTeam); break;
    case 12: ScoutPotentialOLB(lPlayerId, iTeam); break;
    case 13: case 14: case 15: ScoutPotentialDB(lPlayerId, iTeam); break;
    // The kicker's code comes before the punter's, the reverse of the order of their tables and
    // functions above.
    case 16: ScoutPotentialK(lPlayerId, iTeam); break;
    case 17: ScoutPotentialP(lPlayerId, iTeam); break;
    default:
        // Every other code below 9 is a lineman; 18 and beyond get no report.
        if (oPlayer.pos < 9)
            ScoutPotentialOL(lPlayerId, iTeam);
        break;
    }
}

} // namespace modScouting
