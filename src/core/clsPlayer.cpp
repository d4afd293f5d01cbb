/*
 * Turns a player's stored ratings into the texts, display values and scores the game asks for. The
 * position code pos selects the weight tables, titles, comment texts and number ranges. An overall
 * runs from the raw rating sets through position grades, one weighted column and the weight
 * adjustment to the game-day form; the engine scores take a similar route without the form. While
 * a game memo number is set, grades and scores are kept in two fixed tables filed by object
 * address, so ratings, weights and the players' places in memory must not change until that number
 * does.
 */
#include "core/clsPlayer.h"

#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "common/modRecruitScouting.h"
#include "core/modGlobals.h"
#include "league/modFutureComments.h"
#include "league/modPlayerDev.h"
#include "playbook/modPlayerOveralls.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Indexed by position code 1 to 17; entry 0 is empty so that code 0 has no text. SetPos,
// GetPosView and every switch on pos in this code depend on this order, so a code cannot be moved
// here alone.
const char* const kPositionAbbr[18] = {"",   "QB", "RB", "FB", "WR",  "TE",  "OT", "OG", "C",
                                       "DE", "DT", "ILB", "OLB", "CB", "FS", "SS", "K",  "P"};

// The development store's slots by rating name.
struct DevSlotName {
    const char* sName;
    eDevSlot eSlot;
};
// DevSlotOf walks this table and compares names exactly, capitals included. A rating whose name is
// not listed here cannot be reached through the text versions of SetDevValue and GetDevValue.
const DevSlotName kDevSlots[] = {
    {"Aggressiveness", eDevSlot::Aggressiveness}, {"Discipline", eDevSlot::Discipline},
    {"Intelligence", eDevSlot::Intelligence},     {"WorkEthic", eDevSlot::WorkEthic},
    {"Instincts", eDevSlot::Instincts},           {"Maturity", eDevSlot::Maturity},
    {"Strength", eDevSlot::Strength},             {"Speed", eDevSlot::Speed},
    {"Agility", eDevSlot::Agility},               {"Acceleration", eDevSlot::Acceleration},
    {"Jumping", eDevSlot::Jumping},               {"Endurance", eDevSlot::Endurance},
    {"Durability", eDevSlot::Durability},         {"ArmStrength", eDevSlot::ArmStrength},
    {"Hands", eDevSlot::Hands},                   {"PassAccuracy", eDevSlot::PassAccuracy},
    {"PassTouch", eDevSlot::PassTouch},           {"Running", eDevSlot::Running},
    {"RouteRunning", eDevSlot::RouteRunning},     {"RunBlock", eDevSlot::RunBlock},
    {"PassBlock", eDevSlot::PassBlock},           {"PassRush", eDevSlot::PassRush},
    {"PointOfAttack", eDevSlot::PointOfAttack},   {"Tackling", eDevSlot::Tackling},
    {"Coverage", eDevSlot::Coverage},             {"LongSnapping", eDevSlot::LongSnapping},
    {"PuntAccuracy", eDevSlot::PuntAccuracy},     {"PuntLength", eDevSlot::PuntLength},
    {"KickAccuracy", eDevSlot::KickAccuracy},     {"KickStrength", eDevSlot::KickStrength},
    {"KickoffLength", eDevSlot::KickoffLength},   {"PuntReturn", eDevSlot::PuntReturn},
    {"KickReturn", eDevSlot::KickReturn},         {"Weight", eDevSlot::Weight},
};

template <class A>
bool InRange(const A& a, std::int16_t iIndex) {
    // Slot 0 counts as in range. The sign is tested before the cast because a negative index
    // turned into std::size_t becomes a huge number.
    return iIndex >= 0 && static_cast<std::size_t>(iIndex) < a.size();
}
template <class A>
auto ReadAt(const A& a, std::int16_t iIndex) -> typename A::value_type {
    // An index outside the array reads as the element type's zero, so a caller cannot tell a
    // stored 0 from a slot that does not exist.
    return InRange(a, iIndex) ? a[static_cast<std::size_t>(iIndex)] : typename A::value_type{};
}
template <class A>
void WriteAt(A& a, std::int16_t iIndex, typename A::value_type v) {
    // A write outside the array is dropped without a report, the counterpart of ReadAt giving 0.
    // Callers that need to know must check the index themselves.
    if (InRange(a, iIndex))
        a[static_cast<std::size_t>(iIndex)] = v;
}

using modGlobalFunctions::TrimSpaces;

std::optional<platform::DbRow> SetupRow(const std::string& sSql, long long llId) {
    // The id fills the one ? of the statement, so every query passed here needs exactly one
    // placeholder. An id without a row comes back as an empty optional, which each caller turns
    // into its own fallback text.
    return modDatabase::g_dbSetup.QueryRow(sSql, {llId});
}

// The seven position grades of one rating pair (current or potential) at one
// position.
struct Grades {
    // Held as doubles so that they can stand beside raw ratings in the value arrays that
    // WeightedColumn multiplies.
    double dSpeed, dAcceleration, dAgility, dStrength, dJumping, dAggressiveness, dHands;
};

Grades ComputeGradesAt(const clsPlayerAttr& a, const clsPlayerSkills& s, std::int16_t iPos) {
    using namespace modPlayerDev;
    // The values are listed in the order the fields are declared in Grades; changing one order
    // without the other would swap grades silently, since all are doubles. Speed and acceleration
    // share one adjustment, and hands is the one grade taken from the skills instead of the
    // attributes.
    return Grades{
        static_cast<double>(AdjustSpeedForPos(a.Speed, iPos)),
        static_cast<double>(AdjustSpeedForPos(a.Acceleration, iPos)),
        static_cast<double>(AdjustAgilityForPos(a.Agility, iPos)),
        static_cast<double>(AdjustStrengthForPos(a.Strength, iPos)),
        static_cast<double>(AdjustJumpingForPos(a.Jumping, iPos)),
        static_cast<double>(AdjustAggressivenessForPos(a.Aggressiveness, iPos)),
        static_cast<double>(AdjustHandsForPos(s.Hands, iPos)),
    };
}

// The grades a game has worked out, while its memo lives: a game grades the
// same players at the same positions at every snap, and no rating changes
// during a game. Filed by the rating sets' addresses and the position in an
// open-addressed table whose slots carry the number of the memo that filled
// them, so a new game starts with none and nothing is cleared.
class PlayerGradesMemo {
public:
    // Returns a reference into the table or to m_scratch. The scratch grades are overwritten by
    // the next call that finds the table full, so the result must be copied before another call;
    // GradesAt does so by returning by value.
    const Grades& At(const clsPlayerAttr& a, const clsPlayerSkills& s, std::int16_t iPos, std::uint64_t llMemo) {
        // A new memo number resets the count alone. The old slots still hold their earlier number,
        // which is what marks them as free for the new game.
        if (llMemo != m_llMemo) {
            m_llMemo = llMemo;
            m_iUsed = 0;
        }
        const auto uA = reinterpret_cast<std::uintptr_t>(&a);
        // The address is shifted by four bits because the low bits of aligned objects hardly
        // differ. The mask keeps the result within 0 to 2047, which works as a remainder only
        // while kSlots is a power of two.
        std::size_t h = static_cast<std::size_t>(((uA >> 4) ^ static_cast<std::uint16_t>(iPos)) * 0x9E3779B1u) & kMask;
        for (;; h = (h + 1) & kMask) {
            Slot& slot = m_aSlots[h];
            // The first slot of another memo ends the search: nothing is removed during a memo, so
            // an entry filed earlier would have been met before this gap.
            if (slot.llMemo != llMemo) {
                // Filling stops at 1024 of the 2048 slots. That keeps the probe chains short and
                // guarantees a free slot, without which the endless loop around this test could
                // not finish for grades that are not in the table.
                if (m_iUsed >= kSlots / 2) {
                    m_scratch = ComputeGradesAt(a, s, iPos); // full: no more are kept this game
                    return m_scratch;
                }
                ++m_iUsed;
                slot = Slot{llMemo, &a, &s, iPos, ComputeGradesAt(a, s, iPos)};
                return slot.g;
            }
            // The attribute address alone went into the hash, so the skills address and the
            // position have to be compared as well. The same player graded at positions 6 and 9
            // takes two slots.
            if (slot.pAttr == &a && slot.pSkills == &s && slot.iPos == iPos)
                return slot.g;
        }
    }

private:
    struct Slot {
        // Number 0 means the slot was never filled. GradesAt does not call At while the memo
        // number is 0, so an untouched slot cannot be mistaken for a kept one.
        std::uint64_t llMemo = 0;
        const clsPlayerAttr* pAttr = nullptr;
        const clsPlayerSkills* pSkills = nullptr;
        std::int16_t iPos = 0;
        Grades g{};
    };
    static constexpr std::size_t kSlots = 2048; // a power of two, twice the most kept
    static constexpr std::size_t kMask = kSlots - 1;
    // In place, not on the heap: the memo is then set up before the program
    // starts (zeroed storage), not cleared slot by slot at the first game's first grade.
    std::array<Slot, kSlots> m_aSlots{};
    std::uint64_t m_llMemo = 0;
    std::size_t m_iUsed = 0;
    // Holds the latest grades worked out after the table reached its limit, so that At can return
    // a reference in that case too.
    Grades m_scratch{};
};

Grades GradesAt(const clsPlayerAttr& a, const clsPlayerSkills& s, std::int16_t iPos) {
    const std::uint64_t llMemo = modPlayerOveralls::GameMemoNumber();
    // Number 0 says that no game memo is alive. Ratings may change between two calls then, so the
    // grades are worked out afresh and nothing is kept.
    if (llMemo == 0)
        return ComputeGradesAt(a, s, iPos);
    // One table for all players, kept between calls. With constinit it is ready before any code
    // runs, and the function needs no first-use check on this often used path.
    constinit static PlayerGradesMemo memo;
    return memo.At(a, s, iPos, llMemo);
}

// The ball, tackle and cover scores a game has worked out, while its memo
// lives: the play choosers score the same players for the same jobs at many
// snaps, and no rating, skill or weight changes during a game. Filed by the
// player's address and the job (score, column, grading position, potential)
// like the grades above.
class PlayerScoreMemo {
public:
    template <class Make>
    double At(const clsPlayer* pPlayer, std::uint64_t llJob, Make make) {
        const std::uint64_t llMemo = modPlayerOveralls::GameMemoNumber();
        // Outside a game memo the score is made anew each time, so a change of rating or weight
        // shows at once.
        if (llMemo == 0)
            return make();
        if (llMemo != m_llMemo) {
            m_llMemo = llMemo;
            m_iUsed = 0;
        }
        const auto uP = reinterpret_cast<std::uintptr_t>(pPlayer);
        // The multiplication spreads player and job over the upper bits; the shift brings bits 40
        // and up down, and the mask keeps twelve of them for a slot from 0 to 4095.
        std::size_t h = static_cast<std::size_t>(((uP >> 4) ^ llJob) * 0x9E3779B97F4A7C15ULL >> 40) & kMask;
        // Stops at the first slot of another memo, leaving h on the place where a new score may
        // go. Matching needs both player and job, since different pairs can land on the same slot.
        for (; m_aSlots[h].llMemo == llMemo; h = (h + 1) & kMask)
            if (m_aSlots[h].pPlayer == pPlayer && m_aSlots[h].llJob == llJob)
                return m_aSlots[h].dValue;
        if (m_iUsed >= kSlots / 2)
            return make(); // full: no more are kept this game
        // The score is made before the slot is claimed, because making it may call At again for
        // the same table. Such a nested call can also raise the count: starting from 2047 used,
        // inner and outer entry bring it to 2049, still far below the 4096 slots, so the search
        // for a free one ends.
        const double d = make();
        // The making may have kept a score of its own (a weighed score keeps
        // its ball score) in the free slot found: the next free one is taken.
        while (m_aSlots[h].llMemo == llMemo)
            h = (h + 1) & kMask;
        ++m_iUsed;
        m_aSlots[h] = Slot{llMemo, pPlayer, llJob, d};
        return d;
    }

private:
    struct Slot {
        // As in the grades' table, 0 marks a slot never filled, and At leaves before looking at
        // slots when the memo number is 0.
        std::uint64_t llMemo = 0;
        const clsPlayer* pPlayer = nullptr;
        std::uint64_t llJob = 0;
        double dValue = 0;
    };
    static constexpr std::size_t kSlots = 4096; // a power of two, twice the most kept
    static constexpr std::size_t kMask = kSlots - 1;
    std::array<Slot, kSlots> m_aSlots{}; // in place, as the grades' memo's
    std::uint64_t m_llMemo = 0;
    std::size_t m_iUsed = 0;
};

// Shared by all players and filed under their addresses. A player destroyed during a memo would
// leave scores that another player made at the same address could pick up, so the players of a
// game must outlive its memo.
constinit PlayerScoreMemo g_scoreMemo;

// The kind keeps scores apart whose column numbers overlap: column 0 exists for ball, tackle,
// cover and open scores alike. WeighedBall uses the ball columns a second time, for the values
// after the weight adjustment.
enum class eScore : std::uint64_t { Ball = 1, Tackle = 2, Cover = 3, Open = 4, WeighedBall = 5 };
// The columns of the open scores.
enum OpenColumn : std::size_t { kOpenBack, kOpenReceiver };

std::uint64_t ScoreJob(eScore eKind, std::size_t iColumn, std::int16_t iGradePos, bool bPotential) {
    // Packs the job without overlap: column in bits 0 to 31, grading position in 32 to 47,
    // potential in bit 48, kind from bit 56. Ball score, column 1, position 6, current ratings
    // gives 0x0100000600000001. The cast to 16 unsigned bits keeps a negative position from
    // spilling into the fields above.
    return static_cast<std::uint64_t>(eKind) << 56 | static_cast<std::uint64_t>(bPotential) << 48 |
           static_cast<std::uint64_t>(static_cast<std::uint16_t>(iGradePos)) << 32 |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(iColumn));
}

// Sum of weight times value down one column of a weight table laid out as the
// rating rows by situation columns.
template <std::size_t R, std::size_t C>
double WeightedColumn(const double (&adWeights)[R][C], const double (&adValues)[R], std::size_t iColumn) {
    // Row r of the weights belongs to entry r of the values. The compiler checks that both have
    // the same number of rows, but not that they are in the same order; a row moved in a table has
    // to be moved in the value array too.
    double dSum = 0;
    for (std::size_t r = 0; r < R; ++r)
        dSum += adWeights[r][iColumn] * adValues[r];
    return dSum;
}

// The column of a three-column table (situation 1 | 0 | anything else).
std::size_t PassRunOther(std::int16_t iPass) {
    // The order of the columns is pass, run, general: 1 gives column 0, 0 gives column 1, and the
    // 3 that GetOverall passes gives column 2.
    return iPass == 1 ? 0 : iPass == 0 ? 1 : 2;
}
// The column of a two-column table (situation 1 | anything else).
std::size_t OneOrOther(std::int16_t iPass) {
    // Unlike PassRunOther this has no general column: 0 and 3 both lead to the second one.
    return iPass == 1 ? 0 : 1;
}

} // namespace

// --- Status and position ---

struct clsPlayer::Batch::Block {
    // Player and rating sets of one player lie side by side in the batch's single allocation,
    // which saves separate allocations when many players are made at once.
    clsPlayer player;
    clsPlayerSkills skills, potSkills;
    clsPlayerAttr attr, potAttr;
};

// A count of 0 allocates nothing; Next then finds no block left and returns nullptr at its first
// call.
clsPlayer::Batch::Batch(std::size_t n) : m_p(n > 0 ? std::make_shared<Block[]>(n) : nullptr), m_n(n) {}

// Hands out the blocks in order, each one once, and gives nullptr when they are used up. The four
// sets are lent to the player before he leaves, so his ratings lie in the same block as he does.
std::shared_ptr<clsPlayer> clsPlayer::Batch::Next() {
    if (m_iNext >= m_n)
        return nullptr;
    Block& b = m_p[m_iNext++];
    clsPlayer& p = b.player;
    p.m_oPlayerSkills.Lend(b.skills);
    p.m_oPlayerAttr.Lend(b.attr);
    p.m_oPotPlayerSkills.Lend(b.potSkills);
    p.m_oPotPlayerAttr.Lend(b.potAttr);
    // This pointer shares ownership of the whole array while pointing at one player. One player
    // still held therefore keeps every block of the batch in memory, together with the sets lent
    // to him.
    return std::shared_ptr<clsPlayer>(m_p, &p);
}

void clsPlayer::MakeRatingSets() const {
    // With all four holders empty, one allocation serves them all. As soon as one holder is
    // filled, the lines at the end deal with the holders one by one instead, so that the filled
    // one is not given a new set.
    if (m_oPlayerSkills.Empty() && m_oPlayerAttr.Empty() && m_oPotPlayerSkills.Empty() && m_oPotPlayerAttr.Empty()) {
        struct FourSets {
            clsPlayerSkills skills, potSkills;
            clsPlayerAttr attr, potAttr;
        };
        const auto pSets = std::make_shared<FourSets>();
        // Each pointer refers to its own set but shares ownership of the common block, which is
        // freed when the last of the four, and any copy of them, is gone.
        m_oPlayerSkills.Fill(std::shared_ptr<clsPlayerSkills>(pSets, &pSets->skills));
        m_oPlayerAttr.Fill(std::shared_ptr<clsPlayerAttr>(pSets, &pSets->attr));
        m_oPotPlayerSkills.Fill(std::shared_ptr<clsPlayerSkills>(pSets, &pSets->potSkills));
        m_oPotPlayerAttr.Fill(std::shared_ptr<clsPlayerAttr>(pSets, &pSets->potAttr));
        return;
    }
    // No ready-made set is offered here, in contrast to the calls above that pass a part of the
    // common block.
    m_oPlayerSkills.Fill(nullptr);
    m_oPlayerAttr.Fill(nullptr);
    m_oPotPlayerSkills.Fill(nullptr);
    m_oPotPlayerAttr.Fill(nullptr);
}

std::string clsPlayer::GetActive() const {
    // Codes 1, 3 and 5 have a text of their own; any other code, 0 included, reads as inactive.
    switch (Active) {
    case 1: return "Active";
    case 3: return "Practice";
    case 5: return "Injured Reserve";
    default: return "Inactive";
    }
}

void clsPlayer::SetPos(const std::string& sPOS) {
    // The search starts at 1, so an empty text does not match entry 0. A text that is no
    // abbreviation leaves the position as it was, without an error.
    for (std::int16_t i = 1; i <= 17; ++i)
        if (sPOS == kPositionAbbr[i]) {
            pos = i;
            return;
        }
}

std::string clsPlayer::GetPos() const { return std::string(GetPosView()); }

// The view refers to string literals, so it stays valid after the player is gone. A code outside 1
// to 17 gives an empty view instead of reading past the table.
std::string_view clsPlayer::GetPosView() const { return pos >= 1 && pos <= 17 ? kPositionAbbr[pos] : ""; }

// --- Cards ---

std::int16_t clsPlayer::GetCardFB() const {
    // A card that was set explicitly wins. Without one the card follows from his overall, which
    // includes weight and game-day form, so the answer can differ from one day to the next.
    if (CardFB > 0)
        return CardFB;
    const double dOverall = GetOverall();
    // The bounds are exclusive: an overall of exactly 75 falls through to 31, exactly 60 to 32,
    // and exactly 50 to 2. The tests must stay in falling order, since the first one that holds
    // decides.
    if (dOverall > 75)
        return 42;
    if (dOverall > 60)
        return 31;
    if (dOverall > 50)
        return 32;
    return 2;
}

// --- Names ---

std::string clsPlayer::GetFirstName() const {
    // A name missing from the pool reads as a stock name, never as a failure.
    const auto pName = modGlobals::g_oFirstNames->ItemById(lFirstName);
    return pName ? pName->GetName() : std::string("John");
}

std::string clsPlayer::GetLastName() const {
    // Looked up separately from the first name, so a player missing from one pool still keeps his
    // real name from the other.
    const auto pName = modGlobals::g_oLastNames->ItemById(lLastName);
    return pName ? pName->GetName() : std::string("Smith");
}

std::string clsPlayer::GetFullName() const {
    return GetFirstName() + " " + GetLastName();
}

std::string clsPlayer::GetAbbrName() const {
    std::string s;
    AppendAbbrName(s);
    return s;
}

// Appends to s instead of returning a text, so that a caller building a long line needs no
// temporary string. What s already holds stays as it is.
void clsPlayer::AppendAbbrName(std::string& s) const {
    // The initial, ". " and the last name, trimmed, read from the name pools
    // in place: the play-by-play and the box score name players by the score.
    // A name missing from a pool reads as the stock name.
    const clsName* pFirst = modGlobals::g_oFirstNames->Lookup(lFirstName);
    // Lookup gives a bare pointer, without reference counting. The name lists own the entries, so
    // both views below are valid as long as no name is removed before the text is complete.
    const clsName* pLast = modGlobals::g_oLastNames->Lookup(lLastName);
    const std::string_view sFirst = pFirst ? pFirst->NameView() : std::string_view("John");
    const std::string_view sLast = pLast ? pLast->NameView() : std::string_view("Smith");
    // Remembers where the name begins, so that trimming in front does not touch the text that was
    // there before.
    const std::size_t nStart = s.size();
    // Cuts by a byte count made for one whole character, because a letter outside ASCII may take
    // several bytes and half of it would be broken text.
    s += sFirst.substr(0, platform::FirstCharacters(sFirst, 1).nBytes); // the initial, a whole letter
    s.append(". ", 2);
    s += sLast;
    // Trimmed as a text of its own: never past the '.' the name holds.
    s.erase(s.find_last_not_of(' ') + 1);
    // The search starts at the name's own beginning and is bound to find something, as the '.' is
    // no space. First name "Tom" and last name "Lee " give "T. Lee"; an empty last name leaves
    // "T.".
    const std::size_t nFirstKept = s.find_first_not_of(' ', nStart);
    s.erase(nStart, nFirstKept - nStart);
}

// --- School texts ---

std::string clsPlayer::GetHighSchool() const {
    // The stored text is returned untrimmed here, while GetHighSchoolState trims the same column
    // before building on it. An unknown id gives an empty text.
    const auto row = SetupRow("Select HighSchool from HighSchool where Id = ?", lHS);
    return row ? (*row)["HighSchool"].AsText() : std::string();
}

std::string clsPlayer::GetJC() const {
    const auto row = SetupRow("Select JuniorCollege from JuniorCollege where Id = ?", lJC);
    return row ? TrimSpaces((*row)["JuniorCollege"].AsText()) : std::string();
}

std::string clsPlayer::GetHighSchoolState(std::int16_t iCut) const {
    const auto row = SetupRow("Select HighSchool, Hometown, State from HighSchool where Id = ?", lHS);
    if (!row)
        return std::string();
    const std::string sSchool = TrimSpaces((*row)["HighSchool"].AsText());
    const std::string sState = (*row)["State"].AsText();
    std::string s = sSchool + " (" + TrimSpaces((*row)["Hometown"].AsText()) + ", " + sState + ")";
    // The limit counts characters, not bytes, and 37 still fits. A 20-character school with a
    // 14-character hometown and a two-letter state makes 41, so with iCut 1 the hometown goes and
    // 25 remain. Other values of iCut leave the long form.
    if (platform::CharacterCount(s) > 37 && iCut == 1)
        s = sSchool + " (" + sState + ")";
    return s;
}

std::string clsPlayer::GetJCState(std::int16_t iCut) const {
    std::string sPrefix;
    // A player without a junior college row just gets no prefix; the text then consists of his
    // hometown and state.
    if (const auto jc = SetupRow("Select JuniorCollege, State from JuniorCollege where Id = ?", lJC))
        sPrefix = TrimSpaces((*jc)["JuniorCollege"].AsText()) + " (" + (*jc)["State"].AsText() + "), ";
    const auto hs = SetupRow("Select Hometown, State from HighSchool where Id = ?", lHS);
    // The high school row is required: without it the result is empty even when a junior college
    // was found.
    if (!hs)
        return std::string();
    const std::string sState = (*hs)["State"].AsText();
    std::string s = sPrefix + TrimSpaces((*hs)["Hometown"].AsText()) + ", " + sState;
    // Same limit as in GetHighSchoolState, but what goes is the hometown with its comma; the
    // junior college prefix is kept whole, so the shortened text can still exceed 37 characters.
    if (platform::CharacterCount(s) > 37 && iCut == 1)
        s = sPrefix + sState;
    return s;
}

// --- Home state and region ---

std::string clsPlayer::GetState() const {
    // Read from the setup database at each call, so GetIdState, GetRegion and GetIdRegion, which
    // all start here, cost a query apiece.
    const auto row = SetupRow("Select State from HighSchool where Id = ?", lHS);
    if (row) {
        std::string sState = (*row)["State"].AsText();
        for (char& c : sState)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The text is put in capitals first because it is compared with the known states and
        // returned in that form.
        if (modGlobalFunctions::IsKnownState(sState) == 1)
            return sState;
    }
    // Reached both when the school has no row and when its state is not a known one. Callers thus
    // get a state they can look up, and the region functions need no case for an empty text.
    return "CA";
}

std::int16_t clsPlayer::GetIdState() const {
    return modRecruitScouting::GetStateIndex(GetState());
}

std::string clsPlayer::GetRegion() const {
    return modGlobalFunctions::GetRegionOfState(GetState());
}

std::int16_t clsPlayer::GetIdRegion() const {
    return modGlobalFunctions::GetRegionNumber(GetRegion());
}

// --- Values per scouting level ---

double clsPlayer::GetCurrValue(std::int16_t iIndex) const {
    return ReadAt(m_adCurrValue, iIndex);
}
void clsPlayer::SetCurrValue(double dCurrStars, std::int16_t iIndex) {
    WriteAt(m_adCurrValue, iIndex, dCurrStars);
}
double clsPlayer::GetFutureValue(std::int16_t iIndex) const {
    return ReadAt(m_adFutureValue, iIndex);
}
// Stores the value as given, without the comparison SetFutureValue makes. Use it where the exact
// number matters more than its relation to the current value.
void clsPlayer::RestoreFutureValue(double dFutureStars, std::int16_t iIndex) {
    WriteAt(m_adFutureValue, iIndex, dFutureStars);
}
void clsPlayer::SetFutureValue(double dFutureStars, std::int16_t iIndex) {
    // His ceiling is never shown below what he is now.
    const double dCurr = GetCurrValue(iIndex);
    // With a current value of 70, a future value of 64 is stored as 70. The current value
    // therefore has to be set first; a later SetCurrValue does not lift the future one again.
    WriteAt(m_adFutureValue, iIndex, dFutureStars < dCurr ? dCurr : dFutureStars);
}

namespace {
// A value in the display form of the given type: 1 as it is, 2 twenty-point,
// 3 ten-point, anything else stars.
double DisplayForm(double dValue, std::int16_t iType) {
    // Takes the value on its full scale and converts for display alone; the stored values stay
    // unconverted, so changing the league's display option loses nothing.
    switch (iType) {
    case 1: return dValue;
    case 2: return modPlayerDev::ConvertToTwentyScale(dValue);
    case 3: return modPlayerDev::ConvertToTenScale(dValue);
    default: return modPlayerDev::ConvertToStars(dValue);
    }
}
std::int16_t DisplayType(std::int16_t iOverride) {
    // An override above 0 decides; 0 or less means the league's own option. An option of 0, as in
    // a newly reset configuration, ends in the star form through the default case of DisplayForm.
    return iOverride > 0 ? iOverride : modGlobals::g_oConfig->iOverallType;
}
} // namespace

double clsPlayer::GetCurrStars(std::int16_t iIndex, std::int16_t iOverride) const {
    return DisplayForm(GetCurrValue(iIndex), DisplayType(iOverride));
}

double clsPlayer::GetFutureStars(std::int16_t iIndex, std::int16_t iOverride) const {
    return DisplayForm(GetFutureValue(iIndex), DisplayType(iOverride));
}

double clsPlayer::GetStarDiff(std::int16_t iIndex) const {
    const double dDiff = modPlayerDev::ConvertToStars(GetFutureValue(iIndex)) - GetCurrStars(iIndex, 0);
    return dDiff < 0 ? 0 : dDiff;
}

// --- Development store ---

std::int16_t clsPlayer::GetLastYearRatings(std::int16_t iIndex) const {
    // This one array holds two kinds of data: ratings filed by eDevSlot and, in slots 36 to 39,
    // the training values. The index methods can reach both, so a loop over all slots also covers
    // the training.
    return ReadAt(m_aiLastYearRatings, iIndex);
}
void clsPlayer::SetLastYearRatings(std::int16_t iLastYearRatings, std::int16_t iIndex) {
    WriteAt(m_aiLastYearRatings, iIndex, iLastYearRatings);
}
eDevSlot clsPlayer::DevSlotOf(const std::string& sValue) {
    // A plain walk through the table. Code that asks for the same rating many times can fetch the
    // slot once and use the versions that take an eDevSlot.
    for (const auto& slot : kDevSlots)
        if (sValue == slot.sName)
            return slot.eSlot;
    return eDevSlot::None;
}
void clsPlayer::SetDevValue(std::int16_t iRating, eDevSlot eSlot) {
    // None must be caught before the cast: the array access should not depend on which number that
    // enumerator has.
    if (eSlot != eDevSlot::None)
        WriteAt(m_aiLastYearRatings, static_cast<std::int16_t>(eSlot), iRating);
}
std::int16_t clsPlayer::GetDevValue(eDevSlot eSlot) const {
    // An unknown rating reads as 0, matching SetDevValue, which drops a write to it.
    return eSlot != eDevSlot::None ? ReadAt(m_aiLastYearRatings, static_cast<std::int16_t>(eSlot)) : std::int16_t{0};
}
void clsPlayer::SetDevValue(std::int16_t iRating, const std::string& sValue) { SetDevValue(iRating, DevSlotOf(sValue)); }
std::int16_t clsPlayer::GetDevValue(const std::string& sValue) const { return GetDevValue(DevSlotOf(sValue)); }
std::int16_t clsPlayer::GetTraining(std::int16_t iIndex) const {
    if (iIndex < 1 || iIndex > 4)
        return 0;
    // Training 1 to 4 lies in slots 36 to 39, for example training 3 in slot 38. The access itself
    // is unchecked, so the range test above is what keeps it inside this part of the array.
    return m_aiLastYearRatings[static_cast<std::size_t>(35 + iIndex)];
}
void clsPlayer::SetTraining(std::int16_t iIndex, std::int16_t iValue) {
    if (iIndex < 1 || iIndex > 4)
        return;
    // Uses the same offset as GetTraining; ClearTraining names the slots 36 to 39 outright, so all
    // three must change together.
    m_aiLastYearRatings[static_cast<std::size_t>(35 + iIndex)] = iValue;
}
void clsPlayer::ClearTraining() {
    for (std::size_t i = 36; i <= 39; ++i)
        m_aiLastYearRatings[i] = 0;
}

// --- Class year, birth date, morale ---

std::string clsPlayer::GetYearAbbr() const {
    std::string s;
    // A year outside 1 to 4 leaves the text empty. Parentheses mark a redshirt: year 2 gives "So",
    // or "(So)" when iRedshirt is above 0.
    switch (iYear) {
    case 1: s = "Fr"; break;
    case 2: s = "So"; break;
    case 3: s = "Jr"; break;
    case 4: s = "Sr"; break;
    default: break;
    }
    return iRedshirt > 0 ? "(" + s + ")" : s;
}

std::string clsPlayer::GetYear() const {
    std::string s;
    switch (iYear) {
    case 1: s = "Freshman"; break;
    case 2: s = "Sophomore"; break;
    case 3: s = "Junior"; break;
    case 4: s = "Senior"; break;
    default: break;
    }
    return iRedshirt > 0 ? "(" + s + ")" : s;
}

std::int16_t clsPlayer::GetAge() const {
    // Counts calendar years and leaves the birth month out. A player born in 2005 is 19 throughout
    // league year 2024.
    return static_cast<std::int16_t>(modGlobals::g_oConfig->iYear - iDYear);
}

// Takes two random draws, one for the birth year and one for the month. For age 18 in league year
// 2024 the birth year is 2005 or 2006. The return value is 0 in every case and carries no
// information.
std::int16_t clsPlayer::CreateBirthdate(std::int16_t iAge) {
    const std::int16_t iLeagueYear = modGlobals::g_oConfig->iYear;
    // Half the players have not yet had this year's birthday.
    if (modRandom::RandomInteger(1, 100) <= 50)
        iDYear = static_cast<std::int16_t>(iLeagueYear - iAge - 1);
    else
        iDYear = static_cast<std::int16_t>(iLeagueYear - iAge);
    iMonth = static_cast<std::int16_t>(modRandom::RandomInteger(1, 12));
    return 0;
}

std::string clsPlayer::GetSortBirthdate() const {
    return std::to_string(iDYear) + std::to_string(iMonth);
}

std::string clsPlayer::GetMorale() const {
    // Runs downward from 5; any value without its own case, 1 and 0 among them, reads as the
    // lowest mood.
    switch (Morale) {
    case 5: return "Happy";
    case 4: return "Content";
    case 3: return "Unsure";
    case 2: return "Frustrated";
    default: return "Upset";
    }
}

// --- Injury texts ---

std::string clsPlayer::GetInjuryReport() const {
    switch (InjuryReport) {
    case 1: return "Probable";
    case 2: return "Questionable";
    case 3: return "Doubtful";
    case 4: return "Out";
    case 5: return "Out for the Season";
    case 6: return "Out until next Camp";
    case 7: return "Career Over";
    default: return "";
    }
}

std::string clsPlayer::GetInjuryAbbr() const {
    // Grades 4 to 7, which differ in how long he is out, share one short form. The default also
    // catches 0, so ask for the abbreviation only after finding that the player is hurt.
    switch (InjuryReport) {
    case 1: return "Prob";
    case 2: return "Ques";
    case 3: return "Doubt";
    default: return "Out";
    }
}

std::string clsPlayer::GetInjury() const {
    // Health holds the id of the injury and InjuryReport its grade; he counts as hurt only when
    // both are set. This test also spares healthy players the database query.
    if (Health == 0 || InjuryReport == 0)
        return "OK";
    const auto row = SetupRow("Select BodyPart, InjuryType from Injury where Id = ?", Health);
    // The grade is known without the database, so an injury id missing from the table still yields
    // a useful text.
    if (!row)
        return GetInjuryReport();
    return GetInjuryReport() + " - " + (*row)["BodyPart"].AsText() + " (" + (*row)["InjuryType"].AsText() + ")";
}

std::string clsPlayer::GetInjuryType() const {
    if (Health == 0 || InjuryReport == 0)
        return "OK";
    const auto row = SetupRow("Select BodyPart, InjuryType from Injury where Id = ?", Health);
    // Without the row there is neither body part nor type to name, and this method does not give
    // the grade, hence the same text as for a healthy player.
    if (!row)
        return "OK";
    return (*row)["BodyPart"].AsText() + " (" + (*row)["InjuryType"].AsText() + ")";
}

std::string clsPlayer::GetInjuryPart() const {
    if (Health == 0 || InjuryReport == 0)
        return "OK";
    const auto row = SetupRow("Select BodyPart from Injury where Id = ?", Health);
    return row ? (*row)["BodyPart"].AsText() : std::string("OK");
}

// --- Playing style ---

std::string clsPlayer::GetPlayerType() const {
    // Made once, at the first call. Each row joins the positions that share a list of styles;
    // iPlayerType is the 1-based place in that list, so adding a style anywhere but at the end
    // changes the meaning of stored numbers.
    static const struct {
        std::vector<const char*> positions;
        std::vector<const char*> styles;
    } kStyles[] = {
        {{"QB"}, {"Mobile QB", "Drop back passer", "West Coast QB", "Balanced"}},
        {{"RB"}, {"Inside runner", "Outside runner", "Third down back", "Balanced"}},
        {{"FB"}, {"Blocking FB", "Rushing FB", "Receiving FB", "Balanced"}},
        {{"WR"}, {"Speed WR", "Possession WR", "Balanced"}},
        {{"TE"}, {"Blocking TE", "Receiving TE", "Balanced"}},
        {{"C", "OT", "OG"}, {"Power", "Finesse", "Balanced"}},
        {{"K", "P"}, {"Power", "Accuracy", "Balanced"}},
        {{"DT", "DE"}, {"Pass rusher", "Run stopper", "Balanced"}},
        {{"OLB", "ILB"}, {"Blitzing LB", "Coverage LB", "Run stopper", "Balanced"}},
        {{"CB"}, {"Cover corner", "Press corner", "Zone corner", "Balanced"}},
        {{"SS", "FS"}, {"Cover safety", "Blitzing safety", "Run stopper", "Balanced"}},
    };
    const std::string sPos = GetPos();
    for (const auto& row : kStyles)
        for (const char* p : row.positions)
            if (sPos == p) {
                // The lists differ in length, so the type is checked against the row found. Type 3
                // is "Third down back" for an RB; type 4 is "Balanced" for a CB but gives an empty
                // text for a WR, who has three styles.
                if (iPlayerType < 1 || static_cast<std::size_t>(iPlayerType) > row.styles.size())
                    return "";
                return row.styles[static_cast<std::size_t>(iPlayerType - 1)];
            }
    return "";
}

// --- Rating audit ---

std::int16_t clsPlayer::ClampRating(std::int16_t& iValue, std::int16_t iPotential) {
    // Changes the rating in place and returns the result as well. The caps come first: 105 with a
    // potential of 88 becomes 100 and then 88. Only then is the lower bound tested, where 10 is
    // kept and 9 is redrawn.
    if (iValue > 100)
        iValue = 100;
    if (iValue > iPotential)
        iValue = iPotential;
    if (iValue < 10)
        iValue = static_cast<std::int16_t>(modRandom::RandomInteger(1, 10));
    return iValue;
}

void clsPlayer::AuditSkills() {
    clsPlayerSkills& s = PlayerSkills();
    // The potential sets are read as limits and stay unchanged, so they must hold their final
    // values before this runs; a potential still at 0 would pull the current rating down with it.
    const clsPlayerSkills& ps = PotPlayerSkills();
    clsPlayerAttr& a = PlayerAttr();
    const clsPlayerAttr& pa = PotPlayerAttr();
    // The order matters: every rating below 10 takes one draw.
    ClampRating(s.Coverage, ps.Coverage);
    ClampRating(s.Hands, ps.Hands);
    ClampRating(s.KickAccuracy, ps.KickAccuracy);
    ClampRating(s.KickoffLength, ps.KickoffLength);
    ClampRating(s.KickReturn, ps.KickReturn);
    ClampRating(s.KickStrength, ps.KickStrength);
    ClampRating(s.LongSnapping, ps.LongSnapping);
    ClampRating(s.PassAccuracy, ps.PassAccuracy);
    ClampRating(s.PassBlock, ps.PassBlock);
    ClampRating(s.PassRush, ps.PassRush);
    ClampRating(s.PassTouch, ps.PassTouch);
    ClampRating(s.PointOfAttack, ps.PointOfAttack);
    ClampRating(s.PuntAccuracy, ps.PuntAccuracy);
    ClampRating(s.PuntLength, ps.PuntLength);
    ClampRating(s.PuntReturn, ps.PuntReturn);
    ClampRating(s.RouteRunning, ps.RouteRunning);
    ClampRating(s.RunBlock, ps.RunBlock);
    ClampRating(s.Running, ps.Running);
    ClampRating(s.Tackling, ps.Tackling);
    // The attributes follow after all skills. Discipline, WorkEthic and Dirtiness, which other
    // methods read from the same set, are not audited here.
    ClampRating(a.Acceleration, pa.Acceleration);
    ClampRating(a.Aggressiveness, pa.Aggressiveness);
    ClampRating(a.Agility, pa.Agility);
    ClampRating(a.ArmStrength, pa.ArmStrength);
    ClampRating(a.Endurance, pa.Endurance);
    ClampRating(a.Instincts, pa.Instincts);
    ClampRating(a.Intelligence, pa.Intelligence);
    ClampRating(a.Jumping, pa.Jumping);
    ClampRating(a.Speed, pa.Speed);
    ClampRating(a.Strength, pa.Strength);
}

// --- Career bests ---

void clsPlayer::SetRecordValue(std::int16_t iValue, std::int16_t iRecord) {
    WriteAt(m_aiRecordValue, iRecord, iValue);
}
std::int16_t clsPlayer::GetRecordValue(std::int16_t iRecord) const {
    // A record number outside the array reads as 0, the same as a record not yet set.
    return ReadAt(m_aiRecordValue, iRecord);
}
void clsPlayer::SetRecordYear(std::int16_t iYear_, std::int16_t iRecord) {
    WriteAt(m_aiRecordYear, iRecord, iYear_);
}
std::int16_t clsPlayer::GetRecordYear(std::int16_t iRecord) const {
    return ReadAt(m_aiRecordYear, iRecord);
}
void clsPlayer::SetRecordOpp(std::int16_t iOpp, std::int16_t iRecord) {
    WriteAt(m_aiRecordOpp, iRecord, iOpp);
}
std::int16_t clsPlayer::GetRecordOpp(std::int16_t iRecord) const {
    return ReadAt(m_aiRecordOpp, iRecord);
}
void clsPlayer::SetRecord(std::int16_t iValue, std::int16_t iOpp, std::int16_t iYear_, std::int16_t iRecord) {
    // Overwrites whatever was there, without comparing. Whether the new value beats the old one
    // has to be decided before the call. Value, opponent and year are written together so that
    // they describe the same game.
    SetRecordValue(iValue, iRecord);
    SetRecordOpp(iOpp, iRecord);
    SetRecordYear(iYear_, iRecord);
}
clsRecord clsPlayer::GetRecord(std::int16_t iRecord) const {
    clsRecord o;
    // The stored 16-bit value is widened because clsRecord carries its value as a double. A record
    // number out of range gives a record of zeros.
    o.dValue = static_cast<double>(GetRecordValue(iRecord));
    o.iOpp = GetRecordOpp(iRecord);
    o.iYear = GetRecordYear(iRecord);
    return o;
}

void clsPlayer::GetPersonalBestList(std::array<std::string, 6>& sTitles, std::array<clsRecord, 6>& oRecords) const {
    // In each title list, entry 0 names record 1, entry 1 names record 2 and so on. The meaning of
    // a record number thus depends on the position group, and reordering a list would mislabel the
    // numbers already stored.
    static const std::array<const char*, 5> kQB = {"Attempts", "Completions", "Passing yards", "Longest pass", "Touchdowns"};
    static const std::array<const char*, 5> kBack = {"Rushes", "Rushing yards", "Longest run", "Receiving yards", "Touchdowns"};
    static const std::array<const char*, 5> kWR = {"Receptions", "Receiving yards", "Longest catch", "Rushing Yards", "Touchdowns"};
    static const std::array<const char*, 5> kTE = {"Receptions", "Receiving yards", "Longest catch", "Run blocks", "Touchdowns"};
    static const std::array<const char*, 5> kOL = {"Run blocks", "Pancakes", "", "", ""};
    static const std::array<const char*, 5> kDL = {"Sacks", "Stuffs", "Tackles", "Hurries", "Interceptions"};
    static const std::array<const char*, 5> kLB = {"Tackles", "Sacks", "Stuffs", "Interceptions", "TD"};
    static const std::array<const char*, 5> kDB = {"Tackles", "Sacks", "Passes defensed", "Interceptions", "TD"};
    static const std::array<const char*, 5> kK = {"FGs made", "FG attempts", "Longest FG", "Points", ""};
    static const std::array<const char*, 5> kP = {"Punts", "Punting yards", "Net yards", "Longest punt", "Inside 20"};

    const std::array<const char*, 5>* pTitles = nullptr;
    // Positions whose records are counted alike share a list. A code outside 1 to 17 leaves
    // pTitles null.
    switch (pos) {
    case 1: pTitles = &kQB; break;
    case 2: case 3: pTitles = &kBack; break;
    case 4: pTitles = &kWR; break;
    case 5: pTitles = &kTE; break;
    case 6: case 7: case 8: pTitles = &kOL; break;
    case 9: case 10: pTitles = &kDL; break;
    case 11: case 12: pTitles = &kLB; break;
    case 13: case 14: case 15: pTitles = &kDB; break;
    case 16: pTitles = &kK; break;
    case 17: pTitles = &kP; break;
    default: break;
    }
    // Fills elements 1 to 5 and leaves element 0 of both arrays untouched. Without a title list
    // the caller's titles stay as they were while the records are still written; offensive linemen
    // get empty titles from the third on.
    for (std::int16_t i = 1; i <= 5; ++i) {
        if (pTitles)
            sTitles[static_cast<std::size_t>(i)] = (*pTitles)[static_cast<std::size_t>(i - 1)];
        oRecords[static_cast<std::size_t>(i)] = GetRecord(i);
    }
}

// --- Scouting comments on potential ---

void clsPlayer::SetScoutPotential(std::int16_t iComment, std::int16_t iIndex) {
    WriteAt(m_aiScoutPotential, iIndex, iComment);
}
std::int16_t clsPlayer::GetScoutPotential(std::int16_t iIndex) const {
    // Gives the comment number stored for one aspect of his potential; GetPotentialReport turns
    // numbers 1 to 5 into sentences. GetPotentialComments reads the same array in the same way.
    return ReadAt(m_aiScoutPotential, iIndex);
}
std::int16_t clsPlayer::GetPotentialComments(std::int16_t iIndex) const {
    return ReadAt(m_aiScoutPotential, iIndex);
}

// --- Weight adjustment ---

void clsPlayer::AdjustForWeight(double& dOverall) const {
    // Ordered from the widest gap to the narrowest, since the first band that fits ends the
    // search. In rising order, a gap of 80 would already stop at the band for 3 and lose 5 percent
    // instead of 60.
    static const struct {
        int iAbove;
        double dFactor;
    } kBands[] = {{75, 0.40}, {65, 0.50}, {55, 0.55}, {45, 0.60}, {35, 0.65},
                  {25, 0.75}, {17, 0.80}, {8, 0.90},  {3, 0.95}};
    // Too heavy and too light count alike. With a target of 220 and a weight of 248 the distance
    // is 28, which is above 25, so a score of 80 becomes 60. A distance of 3 or less changes
    // nothing.
    const int iDistance = std::abs(static_cast<int>(iTargetWeight) - static_cast<int>(Weight));
    for (const auto& band : kBands)
        if (iDistance > band.iAbove) {
            dOverall *= band.dFactor;
            return;
        }
}

// The last steps every position overall shares: the weight adjustment, then
// the game-day form.
double clsPlayer::FinishOverall(double dSum) const {
    // The form is added after the weight factor and is therefore not scaled by it: a sum of 80 at
    // a distance of 10 becomes 72, and a form of 2 makes 74.
    AdjustForWeight(dSum);
    return dSum + dGameScore;
}

// --- Overalls: offence ---

double clsPlayer::GetQBOverall(std::int16_t iIncludeRun) const {
    const clsPlayerAttr& a = PlayerAttr();
    const clsPlayerSkills& s = PlayerSkills();
    // Graded at position 1 whatever his own position is, so the method also answers how good any
    // player would be as a quarterback. The other overalls fix their grading position in the same
    // way, except GetWingBackOverall.
    const Grades g = GradesAt(a, s, 1);
    double dSum = 0.35 * s.PassAccuracy + 0.15 * s.PassTouch + 0.30 * a.ArmStrength + 0.10 * a.Instincts +
                  0.02 * a.Intelligence + 0.08 * g.dAgility;
    // Passing keeps 85 percent of the value when running counts. A passing sum of 80 and a
    // scrambling score of 60 give 68 plus 9, so 77 before the last steps.
    if (iIncludeRun == 1)
        dSum = 0.85 * dSum + 0.15 * GetQBScrambling(0);
    return FinishOverall(dSum);
}

double clsPlayer::GetRBOverall(std::int16_t iSituation) const {
    const clsPlayerAttr& a = PlayerAttr();
    const clsPlayerSkills& s = PlayerSkills();
    const Grades g = GradesAt(a, s, 2);
    // Columns: iSituation 1 (running) | 2 (receiving) | anything else (general).
    static constexpr double W[8][3] = {
        {0.40, 0.25, 0.35}, // Running
        {0.05, 0.20, 0.12}, // hands grade
        {0.05, 0.10, 0.05}, // RouteRunning
        {0.20, 0.10, 0.00}, // strength grade (general column below)
        {0.10, 0.10, 0.00}, // speed grade (general column below)
        {0.10, 0.15, 0.10}, // agility grade
        {0.00, 0.00, 0.10}, // acceleration grade
        {0.10, 0.10, 0.08}, // Instincts
    };
    // Listed in the row order of the table above. Raw skills and position grades are mixed on
    // purpose of the table, so take care which of the two a row names before changing it.
    const double v[8] = {double(s.Running), g.dHands,    double(s.RouteRunning), g.dStrength,
                         g.dSpeed,          g.dAgility,  g.dAcceleration,        double(a.Instincts)};
    const std::size_t iColumn = iSituation == 1 ? 0 : iSituation == 2 ? 1 : 2;
    double dSum = WeightedColumn(W, v, iColumn);
    // The general column adds up to 0.80 in the table; this step supplies the missing 0.20. A
    // strength grade of 80 and a speed grade of 70 add 12 and 3.5. When both are equal the two
    // branches give the same sum.
    if (iColumn == 2) {
        // A general back counts the better of his power and his speed more.
        if (g.dStrength > g.dSpeed)
            dSum += 0.15 * g.dStrength + 0.05 * g.dSpeed;
        else
            dSum += 0.05 * g.dStrength + 0.15 * g.dSpeed;
    }
    return FinishOverall(dSum);
}

double clsPlayer::GetFBOverall(std::int16_t iPass) const {
    const clsPlayerAttr& a = PlayerAttr();
    const clsPlayerSkills& s = PlayerSkills();
    const Grades g = GradesAt(a, s, 3);
    // Columns: iPass 1 | anything else.
    static constexpr double W[10][2] = {
        {0.20, 0.25}, // Running
        {0.20, 0.10}, // hands grade
        {0.15, 0.05}, // RouteRunning
        {0.05, 0.15}, // RunBlock
        {0.12, 0.12}, // strength grade
        {0.00, 0.10}, // aggressiveness grade
        {0.10, 0.05}, // agility grade
        {0.05, 0.05}, // speed grade
        {0.05, 0.05}, // acceleration grade
        {0.08, 0.08}, // Instincts
    };
    const double v[10] = {double(s.Running), g.dHands,   double(s.RouteRunning), double(s.RunBlock),
                          g.dStrength,       g.dAggressiveness, g.dAgility,      g.dSpeed,
                          g.dAcceleration,   double(a.Instincts)};
    // Both columns add up to 1, so the result stays on the scale of the ratings; keep that when
    // changing a weight. GetOverall passes 0 and gets the second column.
    return FinishOverall(WeightedColumn(W, v, OneOrOther(iPass)));
}

double clsPlayer::GetWingBackOverall(std::int16_t iPass) const {
    const clsPlayerAttr& a = PlayerAttr();
    const clsPlayerSkills& s = PlayerSkills();
    // Uses his own position for the grades, because no position code stands for a wing back. Two
    // players with equal ratings can therefore score differently here if their positions differ.
    const Grades g = GradesAt(a, s, pos);
    // Columns: iPass 1 | anything else.
    static constexpr double W[10][2] = {
        {0.24, 0.20}, // hands grade
        {0.19, 0.25}, // Running
        {0.15, 0.10}, // RouteRunning
        {0.03, 0.05}, // RunBlock
        {0.03, 0.03}, // PassBlock
        {0.10, 0.11}, // strength grade
        {0.04, 0.07}, // aggressiveness grade
        {0.05, 0.03}, // agility grade
        {0.12, 0.11}, // speed grade
        {0.05, 0.05}, // Instincts
    };
    const double v[10] = {g.dHands,           double(s.Running), double(s.RouteRunning), double(s.RunBlock),
                          double(s.PassBlock), g.dStrength,       g.dAggressiveness,      g.dAgility,
                          g.dSpeed,           double(a.Instincts)};
    return FinishOverall(WeightedColumn(W, v, OneOrOther(iPass)));
}

// Kept in the score memo: the target choice scores each receiver of the
// lineup at every pass.
double clsPlayer::GetOpenScoreRB() const {
    const auto compute = [&] {
        const clsPlayerAttr& a = PlayerAttr();
        const clsPlayerSkills& s = PlayerSkills();
        const Grades g = GradesAt(a, s, pos);
        // Takes the raw Hands rating, not the position grade that the overalls of the backs use.
        // The game-day form is left out as well.
        double dSum = 0.40 * s.Hands + 0.20 * s.RouteRunning + 0.21 * g.dSpeed + 0.08 * g.dAcceleration +
                      0.11 * a.Instincts;
        AdjustForWeight(dSum);
        return dSum;
    };
    // The position belongs to the key because the grades depend on it, and the column separates
    // this score from the receivers' one for the same player.
    return g_scoreMemo.At(this, ScoreJob(eScore::Open, kOpenBack, pos, false), compute);
}

double clsPlayer::GetOpenScoreWR() const {
    const auto compute = [&] {
        const clsPlayerAttr& a = PlayerAttr();
        const clsPlayerSkills& s = PlayerSkills();
        const Grades g = GradesAt(a, s, pos);
        // Compared with the backs' score, hands and route running trade their weights, 0.20
        // against 0.40, and strength and aggressiveness grades count a little.
        double dSum = 0.20 * s.Hands + 0.40 * s.RouteRunning + 0.21 * g.dSpeed + 0.05 * g.dAcceleration +
                      0.05 * g.dStrength + 0.03 * g.dAggressiveness + 0.06 * a.Instincts;
        AdjustForWeight(dSum);
        return dSum;
    };
    return g_scoreMemo.At(this, ScoreJob(eScore::Open, kOpenReceiver, pos, false), compute);
}

double clsPlayer::GetWROverall(std::int16_t iPass, std::int16_t iNoWeight) const {
    const clsPlayerAttr& a = PlayerAttr();
    const clsPlayerSkills& s = PlayerSkills();
    const Grades g = GradesAt(a, s, 4);
    double dSum;
    // Only 0 takes the blocking branch; any other value gives the receiving sum. The inner call
    // asks for 1 and so cannot lead back here, and its second argument leaves the weight
    // adjustment to this call, so that the factor is not applied twice.
    if (iPass == 0) {
        // A blocking receiver is mostly his unadjusted receiving value, game-day
        // form included.
        dSum = 0.65 * GetWROverall(1, 1) + 0.20 * s.RunBlock + 0.10 * g.dStrength + 0.05 * g.dAggressiveness;
    } else {
        dSum = 0.25 * g.dHands + 0.20 * s.RouteRunning + 0.06 * g.dStrength + 0.03 * g.dAggressiveness +
               0.05 * g.dAgility + 0.20 * g.dSpeed + 0.09 * g.dAcceleration + 0.05 * g.dJumping +
               0.07 * a.Instincts;
    }
    // iNoWeight leaves out the weight factor alone; the form is added either way. That is why this
    // method does not end in FinishOverall as the others do.
    if (iNoWeight == 0)
        AdjustForWeight(dSum);
    return dSum + dGameScore;
}

double clsPlayer::GetTEOverall(std::int16_t iPass) const {
    const clsPlayerAttr& a = PlayerAttr();
    const clsPlayerSkills& s = PlayerSkills();
    const Grades g = GradesAt(a, s, 5);
    // Columns: iPass 1 | anything else.
    static constexpr double W[11][2] = {
        {0.25, 0.20}, // hands grade
        {0.15, 0.12}, // RouteRunning
        {0.05, 0.10}, // RunBlock
        {0.05, 0.10}, // PassBlock
        {0.10, 0.11}, // strength grade
        {0.03, 0.07}, // aggressiveness grade
        {0.06, 0.03}, // agility grade
        {0.14, 0.11}, // speed grade
        {0.08, 0.08}, // acceleration grade
        {0.04, 0.03}, // jumping grade
        {0.05, 0.05}, // Instincts
    };
    const double v[11] = {g.dHands,    double(s.RouteRunning), double(s.RunBlock), double(s.PassBlock),
                          g.dStrength, g.dAggressiveness,      g.dAgility,         g.dSpeed,
                          g.dAcceleration, g.dJumping,         double(a.Instincts)};
    // As for the fullback there is no general column, so the 0 that GetOverall passes selects the
    // second one.
    return FinishOverall(WeightedColumn(W, v, OneOrOther(iPass)));
}

double clsPlayer::GetOLOverall(std::int16_t iPass) const {
    const clsPlayerAttr& a = PlayerAttr();
    const clsPlayerSkills& s = PlayerSkills();
    // Guards and centers are graded as tackles.
    const Grades g = GradesAt(a, s, 6);
    // Columns: iPass 1 (pass blocking) | 0 (run blocking) | anything else.
    static constexpr double W[8][3] = {
        {0.30, 0.20, 0.25}, // PassBlock
        {0.20, 0.30, 0.25}, // RunBlock
        {0.05, 0.05, 0.05}, // hands grade
        {0.15, 0.15, 0.15}, // strength grade
        {0.05, 0.15, 0.10}, // aggressiveness grade
        {0.15, 0.05, 0.10}, // agility grade
        {0.05, 0.05, 0.05}, // acceleration grade
        {0.05, 0.05, 0.05}, // Instincts
    };
    const double v[8] = {double(s.PassBlock), double(s.RunBlock), g.dHands,        g.dStrength,
                         g.dAggressiveness,   g.dAgility,         g.dAcceleration, double(a.Instincts)};
    // The three columns each add up to 1. Between pass and run blocking the weights of the two
    // blocking skills change places, and so do those of the aggressiveness and agility grades.
    return FinishOverall(WeightedColumn(W, v, PassRunOther(iPass)));
}

double clsPlayer::GetOLPenalty() const {
    const clsPlayerAttr& a = PlayerAttr();
    // Built from raw attributes only, with no position grades, weight adjustment or form, so it is
    // not on a par with the overalls and gives the same number in every game.
    return 0.3 * a.Discipline + 0.5 * a.Dirtiness + 0.2 * a.Instincts;
}

// --- Overalls: defence and kickers ---

// Rows shared by the front seven: PassRush, PointOfAttack, Tackling, Coverage,
// strength, aggressiveness, agility, speed, acceleration grades, Instincts.
double clsPlayer::FrontSevenOverall(const double (&W)[10][3], std::int16_t iGradePos, std::int16_t iPass) const {
    const clsPlayerAttr& a = PlayerAttr();
    const clsPlayerSkills& s = PlayerSkills();
    const Grades g = GradesAt(a, s, iGradePos);
    // Four weight tables, those of DE, DT, ILB and OLB, rely on this order. A row added here needs
    // a row in each of them, and the array bound in the signature has to follow.
    const double v[10] = {double(s.PassRush), double(s.PointOfAttack), double(s.Tackling), double(s.Coverage),
                          g.dStrength,        g.dAggressiveness,       g.dAgility,         g.dSpeed,
                          g.dAcceleration,    double(a.Instincts)};
    return FinishOverall(WeightedColumn(W, v, PassRunOther(iPass)));
}

double clsPlayer::GetDEOverall(std::int16_t iPass) const {
    // Columns: iPass 1 (pass) | 0 (run) | anything else.
    static constexpr double W[10][3] = {
        {0.30, 0.10, 0.25}, // PassRush
        {0.06, 0.20, 0.15}, // PointOfAttack
        {0.12, 0.15, 0.10}, // Tackling
        {0.00, 0.00, 0.00}, // Coverage
        {0.06, 0.15, 0.10}, // strength grade
        {0.10, 0.10, 0.10}, // aggressiveness grade
        {0.10, 0.14, 0.10}, // agility grade
        {0.12, 0.05, 0.10}, // speed grade
        {0.08, 0.05, 0.05}, // acceleration grade
        {0.06, 0.06, 0.05}, // Instincts
    };
    // Passes 9 as the grading position; the ends differ from the tackles and linebackers just in
    // this number and the table. Coverage keeps a row of zeros because the row layout is shared.
    return FrontSevenOverall(W, 9, iPass);
}

double clsPlayer::GetDTOverall(std::int16_t iPass) const {
    static constexpr double W[10][3] = {
        {0.23, 0.05, 0.15}, // PassRush
        {0.12, 0.25, 0.18}, // PointOfAttack
        {0.15, 0.22, 0.18}, // Tackling
        {0.00, 0.00, 0.00}, // Coverage
        {0.15, 0.15, 0.15}, // strength grade
        {0.10, 0.10, 0.10}, // aggressiveness grade
        {0.09, 0.09, 0.09}, // agility grade
        {0.05, 0.03, 0.05}, // speed grade
        {0.05, 0.05, 0.05}, // acceleration grade
        {0.06, 0.06, 0.05}, // Instincts
    };
    // Graded at position 10. The columns have the same meaning as in GetDEOverall, since
    // FrontSevenOverall picks them for both.
    return FrontSevenOverall(W, 10, iPass);
}

double clsPlayer::GetILBOverall(std::int16_t iPass) const {
    static constexpr double W[10][3] = {
        {0.12, 0.06, 0.06}, // PassRush
        {0.05, 0.12, 0.11}, // PointOfAttack
        {0.20, 0.22, 0.25}, // Tackling
        {0.15, 0.06, 0.06}, // Coverage
        {0.08, 0.12, 0.10}, // strength grade
        {0.10, 0.12, 0.12}, // aggressiveness grade
        {0.07, 0.07, 0.07}, // agility grade
        {0.10, 0.10, 0.10}, // speed grade
        {0.05, 0.05, 0.05}, // acceleration grade
        {0.08, 0.08, 0.08}, // Instincts
    };
    // Here Coverage has a real weight, highest at 0.15 in the pass column. With the general
    // column, tackling counts most at 0.25.
    return FrontSevenOverall(W, 11, iPass);
}

double clsPlayer::GetOLBOverall(std::int16_t iPass) const {
    static constexpr double W[10][3] = {
        {0.12, 0.06, 0.10}, // PassRush
        {0.05, 0.11, 0.08}, // PointOfAttack
        {0.20, 0.25, 0.21}, // Tackling
        {0.15, 0.06, 0.10}, // Coverage
        {0.06, 0.10, 0.10}, // strength grade
        {0.10, 0.12, 0.11}, // aggressiveness grade
        {0.07, 0.07, 0.07}, // agility grade
        {0.12, 0.10, 0.10}, // speed grade
        {0.05, 0.05, 0.05}, // acceleration grade
        {0.08, 0.08, 0.08}, // Instincts
    };
    // Graded at 12, so the same ratings can give other grades than for an inside linebacker even
    // where the weights agree, as they nearly do in the run column.
    return FrontSevenOverall(W, 12, iPass);
}

// Rows shared by the secondary: Coverage, Tackling, Hands (raw), strength,
// aggressiveness, agility, speed, acceleration grades, Instincts.
double clsPlayer::SecondaryOverall(const double (&W)[9][3], std::int16_t iGradePos, std::size_t iColumn) const {
    // Takes a finished column number instead of iPass, since cornerbacks order their columns
    // differently from the safeties.
    const clsPlayerAttr& a = PlayerAttr();
    const clsPlayerSkills& s = PlayerSkills();
    const Grades g = GradesAt(a, s, iGradePos);
    const double v[9] = {double(s.Coverage), double(s.Tackling), double(s.Hands), g.dStrength, g.dAggressiveness,
                         g.dAgility,         g.dSpeed,           g.dAcceleration, double(a.Instincts)};
    return FinishOverall(WeightedColumn(W, v, iColumn));
}

double clsPlayer::GetCBOverall(std::int16_t iPass) const {
    // Two columns only: iPass 0 (run) | anything else (pass); the third is unused.
    static constexpr double W[9][3] = {
        {0.15, 0.25, 0}, // Coverage
        {0.20, 0.10, 0}, // Tackling
        {0.00, 0.05, 0}, // Hands (raw)
        {0.10, 0.05, 0}, // strength grade
        {0.10, 0.09, 0}, // aggressiveness grade
        {0.10, 0.10, 0}, // agility grade
        {0.17, 0.18, 0}, // speed grade
        {0.10, 0.10, 0}, // acceleration grade
        {0.08, 0.08, 0}, // Instincts
    };
    // The run column comes first in this table, the reverse of the safeties' tables, so
    // PassRunOther would pick the wrong one. The 3 from GetOverall gives column 1, the pass
    // weights.
    return SecondaryOverall(W, 13, iPass == 0 ? 0 : 1);
}

double clsPlayer::GetSSOverall(std::int16_t iPass) const {
    // Columns: iPass 1 (pass) | 0 (run) | anything else.
    static constexpr double W[9][3] = {
        {0.20, 0.10, 0.15}, // Coverage
        {0.15, 0.25, 0.20}, // Tackling
        {0.08, 0.00, 0.05}, // Hands (raw)
        {0.05, 0.10, 0.07}, // strength grade
        {0.10, 0.15, 0.12}, // aggressiveness grade
        {0.10, 0.10, 0.10}, // agility grade
        {0.15, 0.15, 0.15}, // speed grade
        {0.09, 0.07, 0.08}, // acceleration grade
        {0.08, 0.08, 0.08}, // Instincts
    };
    // Graded at 15, the strong safety's code; GetFSOverall uses 14. The two are easily swapped,
    // because their tables have the same shape.
    return SecondaryOverall(W, 15, PassRunOther(iPass));
}

double clsPlayer::GetFSOverall(std::int16_t iPass) const {
    static constexpr double W[9][3] = {
        {0.22, 0.12, 0.18}, // Coverage
        {0.14, 0.23, 0.18}, // Tackling
        {0.08, 0.00, 0.05}, // Hands (raw)
        {0.05, 0.08, 0.07}, // strength grade
        {0.08, 0.15, 0.10}, // aggressiveness grade
        {0.10, 0.10, 0.10}, // agility grade
        {0.16, 0.15, 0.15}, // speed grade
        {0.09, 0.09, 0.09}, // acceleration grade
        {0.08, 0.08, 0.08}, // Instincts
    };
    // The run column gives no weight to Hands, while the pass column counts it at 0.08; the
    // general column lies between them.
    return SecondaryOverall(W, 14, PassRunOther(iPass));
}

double clsPlayer::GetPOverall() const {
    const clsPlayerSkills& s = PlayerSkills();
    // Kickers and punters use raw ratings without position grades, yet still pass through
    // FinishOverall, so weight and form affect them too. The four weights add up to 1.
    return FinishOverall(0.45 * s.PuntAccuracy + 0.37 * s.PuntLength + 0.05 * s.KickoffLength +
                         0.13 * PlayerAttr().Instincts);
}

double clsPlayer::GetKOverall() const {
    const clsPlayerSkills& s = PlayerSkills();
    return FinishOverall(0.35 * s.KickAccuracy + 0.30 * s.KickStrength + 0.20 * s.KickoffLength +
                         0.15 * PlayerAttr().Instincts);
}

// By the position's code (the order of kPositionAbbr) rather than its text:
// weekly passes ask it of every player.
double clsPlayer::GetOverall() const {
    // The arguments choose each position's general view: 3 selects the third column where there is
    // one, 0 the second column for FB and TE, and the receiver is judged as a pass catcher with
    // his weight counted. A code outside 1 to 17 gives 0.
    switch (pos) {
    case 1: return GetQBOverall(0);
    case 2: return GetRBOverall(3);
    case 3: return GetFBOverall(0);
    case 4: return GetWROverall(1, 0);
    case 5: return GetTEOverall(0);
    case 6: case 7: case 8: return GetOLOverall(3);
    case 9: return GetDEOverall(3);
    case 10: return GetDTOverall(3);
    case 11: return GetILBOverall(3);
    case 12: return GetOLBOverall(3);
    case 13: return GetCBOverall(3);
    case 14: return GetFSOverall(3);
    case 15: return GetSSOverall(3);
    case 16: return GetKOverall();
    case 17: return GetPOverall();
    default: return 0;
    }
}

// --- Engine scores ---
// Three weight tables, laid out as the rating rows by one column per score.
// Each score takes the plain weighted sum of its column; the methods add their
// own last step (draws, weight adjustment).

namespace {

std::int16_t LineType(std::int16_t iDLType) {
    // Any value but 1 means a tackle. The result is a position code for grading, not a column
    // number.
    return iDLType == 1 ? 9 : 10; // DE or DT
}
std::int16_t LinebackerType(std::int16_t iILB) {
    return iILB == 1 ? 11 : 12; // ILB or OLB
}
std::int16_t BackType(std::int16_t iDBType) {
    // 1 and 2 are tested, and everything else is treated as a strong safety, so a wrong type does
    // not show as an error.
    return iDBType == 1 ? 13 : iDBType == 2 ? 14 : 15; // CB, FS or SS
}

// The numbers are the column indices of the table in BallScore. A new score needs its name at the
// same place here as its column has there.
enum BallColumn { kQBScrambling, kPassBlock, kRunBlock, kCarrying, kHolder, kINTScore, kFumbleScore, kSTCover };
// Column order of the table in TackleScore: three run columns first, then man and zone in pairs
// for line, linebackers and backs.
enum TackleColumn { kDLRun, kLBRun, kDBRun, kDLMan, kDLZone, kLBMan, kLBZone, kDBMan, kDBZone };
// Column order of the table in CoverScore: four coverage scores, then the four pass rush and blitz
// scores.
enum CoverColumn { kLBCoverMan, kLBCoverZone, kDBCoverMan, kDBCoverZone, kDEPassRush, kDTPassRush, kLBBlitz, kDBBlitz };

} // namespace

// Gives the plain sum, without the weight adjustment that TackleScore and CoverScore include,
// because some callers add a random draw before that step and others want no adjustment at all.
double clsPlayer::BallScore(std::size_t iColumn, std::int16_t iGradePos, bool bPotential) const {
    const auto compute = [&] {
        // QBScr PassBlk RunBlk Carry Holder INT Fumble STCover
        static constexpr double W[15][8] = {
            {0.4, 0, 0, 0, 0, 0, 0, 0},                   // speed grade
            {0.1, 0, 0.05, 0, 0, 0, 0, 0},                // acceleration grade
            {0.2, 0.15, 0, 0, 0, 0, 0, 0},                // agility grade
            {0, 0.2, 0.2, 0.2, 0, 0, 0.2, 0},             // strength grade
            {0, 0, 0.15, 0, 0, 0, 0, 0},                  // aggressiveness grade
            {0, 0.05, 0, 0.3, 0.7, 0, 0, 0},              // hands grade
            {0.1, 0, 0, 0.5, 0.3, 0.2, 0.3, 0.2},         // Instincts
            {0, 0, 0, 0, 0, 0.2, 0.5, 0.5},               // Aggressiveness (raw)
            {0, 0, 0, 0, 0, 0, 0, 0.2},                   // WorkEthic
            {0, 0, 0, 0, 0, 0, 0, 0.1},                   // Speed (raw)
            {0, 0, 0, 0, 0, 0, 0, 0.1},                   // Acceleration (raw)
            {0.2 / 0.8, 0, 0, 0, 0, 0, 0, 0},             // Running
            {0, 0.6, 0, 0, 0, 0, 0, 0},                   // PassBlock
            {0, 0, 0.6, 0, 0, 0, 0, 0},                   // RunBlock
            {0, 0, 0, 0, 0, 0.6, 0, 0},                   // Hands (raw)
        };
        // Attributes and skills are switched together, so that a potential score does not mix in a
        // current rating. bPotential is also part of the key below, which keeps both results for
        // one player apart.
        const clsPlayerAttr& a = bPotential ? PotPlayerAttr() : PlayerAttr();
        const clsPlayerSkills& s = bPotential ? PotPlayerSkills() : PlayerSkills();
        const Grades g = GradesAt(a, s, iGradePos);
        const double v[15] = {g.dSpeed,
                              g.dAcceleration,
                              g.dAgility,
                              g.dStrength,
                              g.dAggressiveness,
                              g.dHands,
                              double(a.Instincts),
                              double(a.Aggressiveness),
                              double(a.WorkEthic),
                              double(a.Speed),
                              double(a.Acceleration),
                              double(s.Running),
                              double(s.PassBlock),
                              double(s.RunBlock),
                              double(s.Hands)};
        return WeightedColumn(W, v, iColumn);
    };
    return g_scoreMemo.At(this, ScoreJob(eScore::Ball, iColumn, iGradePos, bPotential), compute);
}

// The kept value already contains the weight adjustment, so callers must not apply it again. For a
// lineman against the run, grades of 70 strength and 60 aggressiveness with PointOfAttack 80 and
// Tackling 90 give 14 + 6 + 32 + 27, or 79 before that adjustment.
double clsPlayer::TackleScore(std::size_t iColumn, std::int16_t iGradePos) const {
    const auto compute = [&] {
        // DLRun LBRun DBRun DLMan DLZone LBMan LBZone DBMan DBZone
        static constexpr double W[7][9] = {
            {0, 0, 0.2, 0.2, 0, 0.2, 0, 0.2, 0},                 // speed grade
            {0, 0, 0.1, 0, 0.2, 0, 0.2, 0, 0.2},                 // agility grade
            {0.2, 0.15, 0.15, 0, 0, 0, 0, 0, 0},                 // strength grade
            {0.1, 0.15, 0.15, 0.1, 0.1, 0.1, 0.15, 0.1, 0.15},   // aggressiveness grade
            {0.4, 0.25, 0, 0, 0, 0, 0, 0, 0},                    // PointOfAttack
            {0, 0, 0, 0, 0, 0.25, 0.2, 0.35, 0.3},               // Coverage
            {0.3, 0.45, 0.4, 0.7, 0.7, 0.45, 0.45, 0.35, 0.35},  // Tackling
        };
        const clsPlayerAttr& a = PlayerAttr();
        const clsPlayerSkills& s = PlayerSkills();
        const Grades g = GradesAt(a, s, iGradePos);
        const double v[7] = {g.dSpeed, g.dAgility, g.dStrength, g.dAggressiveness,
                             double(s.PointOfAttack), double(s.Coverage), double(s.Tackling)};
        double dSum = WeightedColumn(W, v, iColumn);
        // Done inside the lambda so that it is kept with the sum; this is sound because weights do
        // not change while a memo lives.
        AdjustForWeight(dSum);
        return dSum;
    };
    return g_scoreMemo.At(this, ScoreJob(eScore::Tackle, iColumn, iGradePos, false), compute);
}

// Works like TackleScore with its own table and kind. For a tackle's pass rush, grades of 60
// agility, 80 strength and 70 aggressiveness with PassRush 90 give 9 + 20 + 7 + 45, or 81 before
// the weight adjustment.
double clsPlayer::CoverScore(std::size_t iColumn, std::int16_t iGradePos) const {
    const auto compute = [&] {
        // LBMan LBZone DBMan DBZone DEPassRush DTPassRush LBBlitz DBBlitz
        static constexpr double W[9][8] = {
            {0.25, 0.15, 0.25, 0.1, 0.2, 0, 0.25, 0.3},     // speed grade
            {0.05, 0.05, 0.05, 0.1, 0, 0, 0.1, 0.2},        // acceleration grade
            {0.1, 0.2, 0.1, 0.2, 0.1, 0.15, 0.1, 0.2},      // agility grade
            {0, 0, 0, 0, 0, 0.25, 0, 0},                    // strength grade
            {0.05, 0.05, 0, 0, 0.1, 0.1, 0.1, 0.15},        // aggressiveness grade
            {0, 0, 0.05, 0.05, 0, 0, 0, 0},                 // jumping grade
            {0.05, 0.1, 0.05, 0.1, 0, 0, 0.15, 0.2},        // Instincts
            {0.5, 0.45, 0.5, 0.45, 0, 0, 0, 0},             // Coverage
            {0, 0, 0, 0, 0.6, 0.5, 0.35, 0},                // PassRush
        };
        const clsPlayerAttr& a = PlayerAttr();
        const clsPlayerSkills& s = PlayerSkills();
        const Grades g = GradesAt(a, s, iGradePos);
        const double v[9] = {g.dSpeed,    g.dAcceleration, g.dAgility,          g.dStrength,         g.dAggressiveness,
                             g.dJumping,  double(a.Instincts), double(s.Coverage), double(s.PassRush)};
        double dSum = WeightedColumn(W, v, iColumn);
        AdjustForWeight(dSum);
        return dSum;
    };
    return g_scoreMemo.At(this, ScoreJob(eScore::Cover, iColumn, iGradePos, false), compute);
}

namespace {

// A ball score with the weight adjustment, kept whole in the score memo: the
// snaps ask for the carrier's and the passer's at every play.
template <class Score>
double WeighedScore(const clsPlayer& p, std::size_t iColumn, std::int16_t iGradePos, Score score) {
    // Files the adjusted value under its own kind, as the plain ball score of the same column is
    // kept too, by the call inside. The score passed in must not contain a random draw, or one
    // draw would be repeated for the whole game.
    return g_scoreMemo.At(&p, ScoreJob(eScore::WeighedBall, iColumn, iGradePos, false), [&] {
        double dSum = score();
        p.AdjustForWeight(dSum);
        return dSum;
    });
}

} // namespace

double clsPlayer::GetQBScrambling(std::int16_t iPotential) const {
    // His ceiling is judged without his present weight.
    if (iPotential != 0)
        return BallScore(kQBScrambling, 1, true);
    // Graded at position 1 for any player, so a running back throwing the ball is measured as a
    // quarterback.
    return WeighedScore(*this, kQBScrambling, 1, [&] { return BallScore(kQBScrambling, 1); });
}

double clsPlayer::GetPassBlock() const {
    // Graded at tackle, position 6, like GetOLOverall, so a back or tight end who blocks is
    // measured on the linemen's scale.
    return WeighedScore(*this, kPassBlock, 6, [&] { return BallScore(kPassBlock, 6); });
}

double clsPlayer::GetRunBlock() const {
    return WeighedScore(*this, kRunBlock, 6, [&] { return BallScore(kRunBlock, 6); });
}

double clsPlayer::GetCarrying() const {
    // Graded at his own position, since any player may end up with the ball. The position stands
    // in the key and in the score alike; both must name the same one.
    return WeighedScore(*this, kCarrying, pos, [&] { return BallScore(kCarrying, pos); });
}

double clsPlayer::GetHolder(std::int16_t iPos) const {
    // The caller chooses the grading position. Weight and form play no part in holding, so the
    // plain ball score is the answer.
    return BallScore(kHolder, iPos);
}

double clsPlayer::GetINTScore() const {
    // The kept ball score is the steady part. The draw follows outside the memo, so that each call
    // gets a fresh one, and repeated calls for the same player can differ.
    double dSum = BallScore(kINTScore, pos);
    // Linemen and backs on offence, and the defensive line, rarely hold on.
    if (pos < 11)
        dSum -= modRandom::RandomInteger(5, 10);
    // Applied after the draw, so the factor scales the deduction too: 60 less a draw of 8 is 52,
    // and at a weight distance of 10 that becomes 46.8.
    AdjustForWeight(dSum);
    return dSum;
}

double clsPlayer::GetFumbleScore() const {
    // Built like GetINTScore, but here the draw raises the score and the limit is 13, which leaves
    // out the secondary and the kickers. Each call draws anew for the players below it.
    double dSum = BallScore(kFumbleScore, pos);
    // Players near the pile (QB to OLB) get to loose balls more often.
    if (pos < 13)
        dSum += modRandom::RandomInteger(5, 10);
    AdjustForWeight(dSum);
    return dSum;
}

double clsPlayer::GetSTCover(std::int16_t /*iPos*/) const {
    // Graded at his own position; the parameter is accepted but not used. The plain score comes
    // from the memo, and the weight adjustment is worked out at each call.
    double dSum = BallScore(kSTCover, pos);
    AdjustForWeight(dSum);
    return dSum;
}

// The type arguments of the tackle scores name a position within the group: 1 is DE for linemen,
// ILB for linebackers and CB for backs, and for backs 2 is FS. The helper turns it into the
// grading position, whatever position the player himself has.
double clsPlayer::GetDLTackleRun(std::int16_t iDLType) const { return TackleScore(kDLRun, LineType(iDLType)); }
double clsPlayer::GetLBTackleRun(std::int16_t iILB) const { return TackleScore(kLBRun, LinebackerType(iILB)); }
double clsPlayer::GetDBTackleRun(std::int16_t iDBType) const { return TackleScore(kDBRun, BackType(iDBType)); }
double clsPlayer::GetDLTackleMan(std::int16_t iDLType) const { return TackleScore(kDLMan, LineType(iDLType)); }
double clsPlayer::GetDLTackleZone(std::int16_t iDLType) const { return TackleScore(kDLZone, LineType(iDLType)); }
double clsPlayer::GetLBTackleMan(std::int16_t iILB) const { return TackleScore(kLBMan, LinebackerType(iILB)); }
double clsPlayer::GetLBTackleZone(std::int16_t iILB) const { return TackleScore(kLBZone, LinebackerType(iILB)); }
double clsPlayer::GetDBTackleMan(std::int16_t iDBType) const { return TackleScore(kDBMan, BackType(iDBType)); }
double clsPlayer::GetDBTackleZone(std::int16_t iDBType) const { return TackleScore(kDBZone, BackType(iDBType)); }

// The coverage and blitz scores read the type arguments like the tackle scores. The column and the
// type must belong to the same group, as nothing checks the pair.
double clsPlayer::GetLBCoverMan(std::int16_t iILB) const { return CoverScore(kLBCoverMan, LinebackerType(iILB)); }
double clsPlayer::GetLBCoverZone(std::int16_t iILB) const { return CoverScore(kLBCoverZone, LinebackerType(iILB)); }
double clsPlayer::GetDBCoverMan(std::int16_t iDBType) const { return CoverScore(kDBCoverMan, BackType(iDBType)); }
double clsPlayer::GetDBCoverZone(std::int16_t iDBType) const { return CoverScore(kDBCoverZone, BackType(iDBType)); }
// The two pass rush scores have the grading position built in, 9 for an end and 10 for a tackle,
// because each has a column of its own.
double clsPlayer::GetDEPassRush() const { return CoverScore(kDEPassRush, 9); }
double clsPlayer::GetDTPassRush() const { return CoverScore(kDTPassRush, 10); }
double clsPlayer::GetLBBlitzing(std::int16_t iLBType) const { return CoverScore(kLBBlitz, LinebackerType(iLBType)); }
double clsPlayer::GetDBBlitzing(std::int16_t iDBType) const { return CoverScore(kDBBlitz, BackType(iDBType)); }

std::string clsPlayer::GetPotentialReport() const {
    using CommentText = std::string (*)(std::int16_t);
    // All comment functions have the same signature, so the position needs to be looked at once
    // and the loop below serves them all. Free and strong safety share one.
    CommentText pText = nullptr;
    switch (pos) {
    case 1: pText = modFutureComments::GetQBCommentText; break;
    case 2: pText = modFutureComments::GetRBCommentText; break;
    case 3: pText = modFutureComments::GetFBCommentText; break;
    case 4: pText = modFutureComments::GetWRCommentText; break;
    case 5: pText = modFutureComments::GetTECommentText; break;
    case 6: case 7: case 8: pText = modFutureComments::GetOLCommentText; break;
    case 9: pText = modFutureComments::GetDECommentText; break;
    case 10: pText = modFutureComments::GetDTCommentText; break;
    case 11: pText = modFutureComments::GetILBCommentText; break;
    case 12: pText = modFutureComments::GetOLBCommentText; break;
    case 13: pText = modFutureComments::GetCBCommentText; break;
    case 14: case 15: pText = modFutureComments::GetSCommentText; break;
    case 16: pText = modFutureComments::GetKCommentText; break;
    case 17: pText = modFutureComments::GetPCommentText; break;
    default: return std::string();
    }
    // Joins the sentences for comment slots 1 to 5 in that order. A space follows each, so the
    // report ends in a space.
    std::string sReport;
    for (std::int16_t i = 1; i <= 5; ++i)
        sReport += pText(GetScoutPotential(i)) + " ";
    return sReport;
}

// --- Uniform number ---

std::int16_t clsPlayer::FindNumber(std::int16_t iTeam) {
    // Picks a free number at random from the range customary for his position, widening the range
    // when it is full. The result is stored in the player and, if the team exists, entered in its
    // table under his id.
    std::int32_t lLow = 0;
    std::int32_t lHigh = 0;
    // Compared as a view: a code of another length is passed over on its length.
    const std::string sPosText = GetPos();
    const std::string_view sPos = sPosText;
    // The chain assigns both bounds, inclusive. Ranges of different positions overlap, for example
    // 40 to 49 for backs and linebackers, so a number may have gone to a player of another group.
    if (sPos == "P" || sPos == "QB" || sPos == "K") {
        lLow = 1;
        lHigh = 20;
    } else if (sPos == "FB" || sPos == "RB" || sPos == "CB" || sPos == "FS" || sPos == "SS") {
        lLow = 21;
        lHigh = 49;
    } else if (sPos.size() >= 2 && sPos.substr(sPos.size() - 2) == "LB") {
        // Matches ILB and OLB by their ending. The length is tested first because a center's "C"
        // comes through here as well, and substr would throw for a start beyond its end.
        lLow = 40;
        lHigh = 59;
    } else if (sPos == "C") {
        lLow = 50;
        lHigh = 79;
    } else if (sPos == "OG") {
        lLow = 60;
        lHigh = 79;
    } else if (sPos == "OT") {
        lLow = 65;
        lHigh = 79;
    } else if (sPos == "TE" || sPos == "WR") {
        lLow = 80;
        lHigh = 89;
    } else if (sPos == "DT" || sPos == "DE") {
        lLow = 90;
        lHigh = 99;
    }

    // Without a team nothing is taken and nothing is recorded.
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    const auto IsTaken = [&](std::int32_t lNumber) {
        // The table holds the id of the wearer, so a value above 0 means taken. Without a team the
        // answer is no, and the first number drawn is kept.
        return pTeam && pTeam->GetUniformNumber(static_cast<std::int16_t>(lNumber)) > 0;
    };

    bool bRangeFull = true;
    // Looks for one free number before any draw. Without this pass a full range would use up all
    // the draws for nothing.
    for (std::int32_t l = lLow; l <= lHigh; ++l)
        if (!pTeam || pTeam->GetUniformNumber(static_cast<std::int16_t>(l)) == 0) {
            bRangeFull = false;
            break;
        }
    // A quarterback whose team has 1 to 20 all in use now draws from 1 to 99, so he may get a
    // number usual for other positions.
    if (bRangeFull) {
        lLow = 1;
        lHigh = 99;
    }

    // Limits the loop, which would otherwise not end if all numbers from 1 to 99 were taken.
    constexpr int kMaxDraws = 500;
    int iDraws = 1;
    std::int32_t lNumber = modRandom::RandomInteger(lLow, lHigh);
    while (IsTaken(lNumber) && iDraws < kMaxDraws) {
        lNumber = modRandom::RandomInteger(lLow, lHigh);
        ++iDraws;
        // Lets the host handle its pending events between draws, as many draws may be needed when
        // few numbers are free.
        platform::Host().DoEvents();
    }
    // Both conditions are needed, as the last draw may have hit a free number. Because the numbers
    // are drawn at random, a result of 0 does not prove that none was free.
    if (iDraws == kMaxDraws && IsTaken(lNumber))
        lNumber = 0;

    iNumber = static_cast<std::int16_t>(lNumber);
    if (pTeam)
        pTeam->SetUniformNumber(iNumber, Id);
    return iNumber;
}
