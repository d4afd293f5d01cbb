/*
 * Describes field by field how a player is laid out in the save file, and hands the descriptions
 * out as shared layouts. Attributes and skills each have a block layout of their own, and the
 * player layout embeds both blocks twice, once for the current and once for the potential ratings.
 * The order of the calls is the order of the fields in the record, so moving, adding or dropping a
 * call changes the format and makes existing saves unreadable. Each layout is built on first use
 * and shared afterwards.
 */
#include "persistence/modRecPlayer.h"

#include "persistence/RecordRanges.h"

namespace modRecPlayer {

namespace {

using namespace RecordRanges;

// The scouted values of rating iRating (its place in the class's list of scouted
// ratings) at levels 1 to 5, stored as they come.
template <class R>
void AddLevels(clsRecordLayout<R>& L, const char* sName, int iRating) {
    // The run has six elements with 1 to 5 in use, so level n sits at index n and index 0 holds no
    // level. iRating goes in as the last argument and comes back to the accessor as iOf, which
    // picks the rating whose levels are meant. Nothing ties sName to iRating: a wrong number still
    // compiles and puts another rating's levels under this name.
    L.IntegerRun(
        std::string(sName) + "Levels", 6, 1, 5, [](R& r, int iOf) -> auto& { return r.ScoutedLevelsOf(iOf); }, iRating)
        .InObject();
}

clsRecordLayout<clsPlayerAttr> BuildAttr() {
    using A = clsPlayerAttr;
    // Holds 18 ratings, of which 14 have scouted levels. CharacterRisk, Adaptability, Dirtiness
    // and Leadership are stored as a single value each.
    clsRecordLayout<A> L("player attribute block");
    L.Integer("Aggressiveness", &A::Aggressiveness)
        .Integer("Discipline", &A::Discipline)
        .Integer("Intelligence", &A::Intelligence)
        .Integer("WorkEthic", &A::WorkEthic)
        .Integer("Instincts", &A::Instincts)
        .Integer("Maturity", &A::Maturity)
        .Integer("CharacterRisk", &A::CharacterRisk)
        .Integer("Adaptability", &A::Adaptability)
        .Integer("Dirtiness", &A::Dirtiness)
        .Integer("Leadership", &A::Leadership);
    // The numbers follow the class's list of scouted ratings, not the position in the chain above.
    // They agree here because the six ratings with levels come first in it, Aggressiveness 0 to
    // Maturity 5.
    AddLevels(L, "Aggressiveness", 0);
    AddLevels(L, "Discipline", 1);
    AddLevels(L, "Intelligence", 2);
    AddLevels(L, "WorkEthic", 3);
    AddLevels(L, "Instincts", 4);
    AddLevels(L, "Maturity", 5);
    L.Integer("Strength", &A::Strength)
        .Integer("Speed", &A::Speed)
        .Integer("Agility", &A::Agility)
        .Integer("Acceleration", &A::Acceleration)
        .Integer("Jumping", &A::Jumping)
        .Integer("Endurance", &A::Endurance)
        .Integer("Durability", &A::Durability)
        .Integer("ArmStrength", &A::ArmStrength);
    // Numbering carries on from Maturity at 5, since the four ratings without levels take no
    // number: Strength is the eleventh rating of the block but number 6 in the list.
    AddLevels(L, "Strength", 6);
    AddLevels(L, "Speed", 7);
    AddLevels(L, "Agility", 8);
    AddLevels(L, "Acceleration", 9);
    AddLevels(L, "Jumping", 10);
    AddLevels(L, "Endurance", 11);
    AddLevels(L, "Durability", 12);
    AddLevels(L, "ArmStrength", 13);
    return L;
}

clsRecordLayout<clsPlayerSkills> BuildSkills() {
    using S = clsPlayerSkills;
    clsRecordLayout<S> L("player skills block");
    // Hands is followed at once by its own levels, while the later skills come in groups of values
    // with the groups of levels behind them. The grouping is part of the format, so it can't be
    // evened out without breaking old saves.
    L.Integer("Hands", &S::Hands);
    AddLevels(L, "Hands", 0);
    L.Integer("PassAccuracy", &S::PassAccuracy)
        .Integer("PassTouch", &S::PassTouch)
        .Integer("Running", &S::Running)
        .Integer("RouteRunning", &S::RouteRunning)
        .Integer("RunBlock", &S::RunBlock)
        .Integer("PassBlock", &S::PassBlock);
    // Unlike the attributes, all 19 skills have levels, so the numbers run from 0 for Hands to 18
    // for KickReturn without a gap across the groups.
    AddLevels(L, "PassAccuracy", 1);
    AddLevels(L, "PassTouch", 2);
    AddLevels(L, "Running", 3);
    AddLevels(L, "RouteRunning", 4);
    AddLevels(L, "RunBlock", 5);
    AddLevels(L, "PassBlock", 6);
    L.Integer("PassRush", &S::PassRush)
        .Integer("PointOfAttack", &S::PointOfAttack)
        .Integer("Tackling", &S::Tackling)
        .Integer("Coverage", &S::Coverage);
    AddLevels(L, "PassRush", 7);
    AddLevels(L, "PointOfAttack", 8);
    AddLevels(L, "Tackling", 9);
    AddLevels(L, "Coverage", 10);
    L.Integer("LongSnapping", &S::LongSnapping)
        .Integer("PuntAccuracy", &S::PuntAccuracy)
        .Integer("PuntLength", &S::PuntLength)
        .Integer("KickAccuracy", &S::KickAccuracy)
        .Integer("KickStrength", &S::KickStrength)
        .Integer("KickoffLength", &S::KickoffLength)
        .Integer("PuntReturn", &S::PuntReturn)
        .Integer("KickReturn", &S::KickReturn);
    AddLevels(L, "LongSnapping", 11);
    AddLevels(L, "PuntAccuracy", 12);
    AddLevels(L, "PuntLength", 13);
    AddLevels(L, "KickAccuracy", 14);
    AddLevels(L, "KickStrength", 15);
    AddLevels(L, "KickoffLength", 16);
    AddLevels(L, "PuntReturn", 17);
    AddLevels(L, "KickReturn", 18);
    return L;
}

clsRecordLayout<clsPlayer> BuildPlayer() {
    using P = clsPlayer;
    clsRecordLayout<P> L("player record");
    // A Range call bounds the field named just before it, so the pairs must stay together when
    // lines move; fields without one have no bound set here. For example, iNumber accepts 0 to
    // 100, while Height takes what the file holds. The three Record runs are 11 elements wide
    // although places 1 to 5 are used, and the width counts towards the layout. SetFutureValue
    // takes the value first and the level second, the reverse of most indexed setters in these
    // records; swapped arguments would still compile through implicit conversion.
    L.Long("Id", &P::Id).Range(kIdMin, kMaxCounter)
        .Long("lFirstName", &P::lFirstName).Range(kIdMin, kMaxLong)
        .Long("lLastName", &P::lLastName).Range(kIdMin, kMaxLong)
        .Text("Photo", 5, [](P& p, int) { return p.PhotoView(); }, [](P& p, int, std::string_view s) { p.SetPhoto(s); })
        .Integer("iYear", &P::iYear).Range(0, kGraduated)
        .Double("dGPA", &P::dGPA)
        .Integer("iMonth", &P::iMonth).Range(0, 12)
        .Integer("iDYear", &P::iDYear)
        .Integer("iNumber", &P::iNumber).Range(0, 100)
        .Integer("RecruitPosRank", &P::RecruitPosRank)
        .Integer("RecruitRank", &P::RecruitRank)
        .Integer("pos", &P::pos).Range(1, kMaxPosition)
        .Integer("Height", &P::Height)
        .Integer("Weight", &P::Weight)
        .Long("lHS", &P::lHS).Range(kIdMin, kMaxLong)
        .Long("lJC", &P::lJC).Range(kIdMin, kMaxLong)
        .Integer("Team", &P::Team).Range(kUnsignedRecruit, kMaxTeam)
        .Integer("Active", &P::Active).Range(0, 5) // 0 suspended .. 5 injured reserve
        .Integer("iSuspend", &P::iSuspend)
        .Integer("iRedshirt", &P::iRedshirt).Range(0, 2)
        .Integer("iScholarship", &P::iScholarship)
        .Integer("iAcadHours", &P::iAcadHours)
        .Integer("iLeavePros", &P::iLeavePros).Range(0, 2)
        .Integer("Energy", &P::Energy)
        .Integer("Health", &P::Health).Range(kIdMin, kMaxInteger) // row of the Injury table
        .Integer("InjuryReport", &P::InjuryReport).Range(0, 7)
        .Double("TimeInjured", &P::TimeInjured)
        .Integer("Morale", &P::Morale)
        .Integer("MoraleComment", &P::MoraleComment).Range(kIdMin, kMaxInteger)
        .Integer("Expectation", &P::Expectation)
        .Integer("PlayingTime", &P::PlayingTime)
        .Integer("Hometown", &P::Hometown)
        .Integer("PlayWinner", &P::PlayWinner)
        .Integer("Ego", &P::Ego)
        .Integer("iTargetWeight", &P::iTargetWeight)
        .Integer("BoomBust", &P::BoomBust)
        .Integer("iPlayerType", &P::iPlayerType)
        .IntegerRun("LastYearRatings", 41, 1, 40, [](P& p, int) -> auto& { return p.LastYearRatingsStore(); }).InObject()
        .IntegerRun("ScoutPotential", 6, 1, 5, [](P& p, int) -> auto& { return p.ScoutPotentialStore(); }).InObject()
        .Integer("iBids", &P::iBids)
        .Integer("iTopTeam", &P::iTopTeam)
        .Integer("iTransfer", &P::iTransfer).Range(0, 3)
        .DoubleRun("CurrValue", 6, 1, 5, [](P& p, int) -> auto& { return p.CurrValueStore(); }).InObject()
        // Read back through the setter after the current values, so a ceiling
        // below the current value of its level comes back as that value.
        .DoubleArray(
            "FutureValue", 6, 1, 5, [](P& p, int i) { return p.GetFutureValue(static_cast<std::int16_t>(i)); },
            [](P& p, int i, double d) { p.SetFutureValue(d, static_cast<std::int16_t>(i)); })
        .Double("CurrOverall", &P::CurrOverall)
        .Double("FutureOverall", &P::FutureOverall)
        .IntegerRun("RecordValue", 11, 1, 5, [](P& p, int) -> auto& { return p.RecordValueStore(); }).InObject()
        .IntegerRun("RecordOpp", 11, 1, 5, [](P& p, int) -> auto& { return p.RecordOppStore(); }).InObject()
        .IntegerRun("RecordYear", 11, 1, 5, [](P& p, int) -> auto& { return p.RecordYearStore(); }).InObject()
        .Double("dGameScore", &P::dGameScore)
        .Integer("iGames", &P::iGames)
        .Text("CardQB", 4, [](P& p, int) { return p.CardQBView(); }, [](P& p, int, std::string_view s) { p.SetCardQB(s); })
        .Text("CardRB", 5, [](P& p, int) { return p.CardRBView(); }, [](P& p, int, std::string_view s) { p.SetCardRB(s); })
        .Integer("CardFB", &P::CardFB)
        .Integer("CardPR", &P::CardPR)
        .Integer("CardKR", &P::CardKR)
        .Integer("CardDefRet", &P::CardDefRet)
        .Integer("CardFG", &P::CardFG)
        .Integer("CardKO", &P::CardKO)
        .Integer("CardPunt", &P::CardPunt);
    // Current and potential sets share one block layout each, so a change in BuildAttr or
    // BuildSkills alters the player record in two places. The accessors return references because
    // reading has to fill the player's own objects; a returned copy would lose the values.
    L.Block("PlayerAttr", AttrLayout(), [](P& p) -> clsPlayerAttr& { return p.PlayerAttr(); });
    L.Block("PlayerSkills", SkillsLayout(), [](P& p) -> clsPlayerSkills& { return p.PlayerSkills(); });
    L.Block("PotPlayerAttr", AttrLayout(), [](P& p) -> clsPlayerAttr& { return p.PotPlayerAttr(); });
    L.Block("PotPlayerSkills", SkillsLayout(), [](P& p) -> clsPlayerSkills& { return p.PotPlayerSkills(); });
    return L;
}

} // namespace

const clsRecordLayout<clsPlayerAttr>& AttrLayout() {
    // A local static is built once, on the first call, even when several threads arrive together,
    // and lives until the program ends, so callers may keep the reference. Building on demand also
    // lets BuildPlayer call this without depending on the order in which globals are set up.
    static const clsRecordLayout<clsPlayerAttr> layout = BuildAttr();
    return layout;
}

const clsRecordLayout<clsPlayerSkills>& SkillsLayout() {
    static const clsRecordLayout<clsPlayerSkills> layout = BuildSkills();
    return layout;
}

const clsRecordLayout<clsPlayer>& Layout() {
    static const clsRecordLayout<clsPlayer> layout = BuildPlayer();
    return layout;
}

} // namespace modRecPlayer
