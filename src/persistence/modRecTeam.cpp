/*
 * Turns a clsTeam into its save-file record and back. BuildFields lists the team's own fields and
 * BuildRecord appends the depth charts, roster, standing, statistics and decision count, after
 * which the recruiting decisions follow as records of their own. WriteTeam, CheckTeam and ReadTeam
 * go through the same Layout(), so the three agree on offsets and ranges. ReadTeamRow fetches what
 * the league databases hold about a team, and its results must be gathered into a TeamRows map
 * before ReadTeam is called, since that function looks the team up there and does no query itself.
 */
#include "persistence/modRecTeam.h"

#include "common/modGlobalFunctions.h"
#include "persistence/RecordRanges.h"
#include "persistence/modRecDepthChart.h"
#include "persistence/modRecRecruitDecision.h"
#include "persistence/modRecStanding.h"
#include "persistence/modRecTeamStats.h"
#include "platform/Numbers.h"

#include <vector>

#include <limits>

namespace modRecTeam {

namespace {

using T = clsTeam;
using modRecDepthChart::Variant;
using namespace RecordRanges;

// Adds an array field for a numbered Get and Set pair, using the name as the field's name too. It
// reserves LAST + 1 places and uses 1 to LAST: TeamNeeds with 20 takes 21 places of 2 bytes, 42 in
// all. The setter's auto parameter lets one macro serve Integer, Long and Double. It expects a
// local L, and its closing semicolon means a Range must start a new statement.
#define SIDELINE_ARRAY(KIND, NAME, LAST)                                                                              \
    L.KIND##Array(                                                                                                    \
        #NAME, LAST + 1, 1, LAST, [](T& t, int i) { return t.Get##NAME(static_cast<std::int16_t>(i)); },             \
        [](T& t, int i, auto v) { t.Set##NAME(static_cast<std::int16_t>(i), v); });
// The formation mixes are kept as whole numbers and read back as reals.
#define SIDELINE_MIX(NAME, LAST)                                                                                      \
    L.IntegerArray(                                                                                                   \
        #NAME, LAST + 1, 1, LAST, [](T& t, int i) { return platform::CInt(t.Get##NAME(static_cast<std::int16_t>(i))); }, \
        [](T& t, int i, std::int16_t v) { t.Set##NAME(static_cast<std::int16_t>(i), v); });

// The order of the calls is the file format. The fields add up to 1566 bytes, so the first block
// of BuildRecord starts at offset 1566, and a change of size here moves everything behind it.
clsRecordLayout<T> BuildFields() {
    clsRecordLayout<T> L("team record");
    L.Integer("Id", &T::Id).Range(1, kMaxTeamId);
    L.Text("CoachName", 40, [](T& t, int) { return t.GetCoachName(); },
           [](T& t, int, const std::string& s) { t.SetCoachName(s); });
    L.Text("CoachEmail", 40, [](T& t, int) { return t.GetCoachEmail(); },
           [](T& t, int, const std::string& s) { t.SetCoachEmail(s); });
    L.Integer("iPassword", &T::iPassword)
        .Long("AthleticDir", &T::AthleticDir).Range(kIdMin, kMaxLong)
        .Integer("iStrikes", &T::iStrikes).Range(0, kMaxInteger)
        .Double("dPrestige", &T::dPrestige)
        .Double("dAlumniPrestige", &T::dAlumniPrestige)
        .Double("dAcademics", &T::dAcademics)
        .Integer("iRival", &T::iRival).Range(0, kMaxTeam)
        .Long("HeadCoach", &T::HeadCoach).Range(kIdMin, kMaxCounter)
        .Long("OffCoord", &T::OffCoord).Range(kIdMin, kMaxCounter)
        .Long("DefCoord", &T::DefCoord).Range(kIdMin, kMaxCounter)
        .Long("STCoach", &T::STCoach).Range(kIdMin, kMaxCounter)
        .Long("Trainer", &T::Trainer)
        .Long("StrCoach", &T::StrCoach)
        .Long("Tutors", &T::Tutors);
    SIDELINE_ARRAY(Long, ScoutRecruitSalary, 8)
    SIDELINE_ARRAY(Long, ScoutRegionSalary, 5)
    SIDELINE_ARRAY(Long, ScoutCollegeSalary, 2)
    L.Long("ScoutAdvanced", &T::ScoutAdvanced).Integer("ScoutService", &T::ScoutService).Range(kIdMin, kMaxInteger);
    SIDELINE_ARRAY(Long, ServBonus, 5)
    L.Integer("iOffense", &T::iOffense).Range(1, kMaxOffense)
        .Integer("iDefense", &T::iDefense).Range(1, kMaxDefense)
        .Integer("SwitchOff", &T::SwitchOff)
        .Integer("SwitchDef", &T::SwitchDef)
        .Integer("iOffGameplan", &T::iOffGameplan).Range(kIdMin, kMaxInteger)
        .Integer("iDefGameplan", &T::iDefGameplan).Range(kIdMin, kMaxInteger)
        .Integer("iUseOffPlaybook", &T::iUseOffPlaybook)
        .Integer("iUseDefPlaybook", &T::iUseDefPlaybook)
        .Double("dMorale", &T::dMorale)
        .Double("dHealth", &T::dHealth);
    // L.Range in the next statement still reaches this array, because the layout applies it to the
    // field added last.
    SIDELINE_ARRAY(Integer, TeamNeeds, 20)
    L.Range(0, kAthlete); // a position code at each place of need, 0 for none
    SIDELINE_ARRAY(Double, TeamTop, 20)
    SIDELINE_ARRAY(Double, TeamMin, 20)
    SIDELINE_ARRAY(Long, Game, 21)
    L.Range(kIdMin, kMaxCounter); // the game number of each week, 0 for none
    SIDELINE_ARRAY(Long, UniformNumber, 100)
    L.Range(kIdMin, kMaxCounter); // the player wearing each number, 0 when free
    L.Integer("iRecruitClass", &T::iRecruitClass)
        .Integer("iFanInterest", &T::iFanInterest)
        .Integer("iSeasonHours", &T::iSeasonHours)
        .Long("lCapacity", &T::lCapacity)
        .Long("lAttendance", &T::lAttendance)
        .Integer("iHomeGames", &T::iHomeGames).Range(0, kMaxInteger)
        .Long("RecBudget", &T::RecBudget)
        .Long("CurRecBudget", &T::CurRecBudget)
        .Long("StaffBudget", &T::StaffBudget)
        .Long("RecPerOffer", &T::RecPerOffer);
    SIDELINE_ARRAY(Integer, RBRun, 2)
    SIDELINE_ARRAY(Integer, FBRun, 2)
    SIDELINE_ARRAY(Integer, QBKeeper, 2)
    SIDELINE_ARRAY(Integer, WREnd, 2)
    SIDELINE_ARRAY(Integer, ShortPrimary, 10)
    SIDELINE_ARRAY(Integer, MedPrimary, 10)
    SIDELINE_ARRAY(Integer, LongPrimary, 10)
    SIDELINE_MIX(InsideRun, 15)
    SIDELINE_MIX(OutsideRun, 15)
    SIDELINE_MIX(ShortPass, 15)
    SIDELINE_MIX(MedPass, 15)
    SIDELINE_MIX(LongPass, 15)
    L.Integer("iFourthDown", &T::iFourthDown).Integer("iMaxFG", &T::iMaxFG);
    SIDELINE_ARRAY(Integer, Blitz1, 3)
    SIDELINE_ARRAY(Integer, Blitz2, 3)
    SIDELINE_ARRAY(Integer, BlitzMore, 3)
    SIDELINE_ARRAY(Integer, ZoneBlitz, 3)
    SIDELINE_ARRAY(Integer, Man, 3)
    SIDELINE_ARRAY(Integer, Zone, 3)
    SIDELINE_ARRAY(Integer, BlitzPos, 8)
    SIDELINE_MIX(DefRun, 10)
    SIDELINE_MIX(DefNorm, 10)
    SIDELINE_MIX(DefPass, 10)
    return L;
}
#undef SIDELINE_ARRAY
#undef SIDELINE_MIX

// Starts from BuildFields so that the team's fields have the same offsets in both layouts. The
// block accessors dereference what the team returns, so a team must already own its charts,
// roster, standing and statistics when it is written or filled.
clsRecordLayout<T> BuildRecord() {
    clsRecordLayout<T> L = BuildFields();
    L.Block("OffDepth", modRecDepthChart::OffDepthLayout(Variant::SaveFile), [](T& t) -> clsOffDepth& { return *t.OffDepth(); });
    L.Block("DefDepth", modRecDepthChart::DefDepthLayout(Variant::SaveFile), [](T& t) -> clsDefDepth& { return *t.DefDepth(); });
    L.Block("STDepth", modRecDepthChart::STDepthLayout(Variant::SaveFile), [](T& t) -> clsSTDepth& { return *t.STDepth(); });
    // The block's name is also the prefix "Roster." that CheckTeam and ReadTeam give to
    // CheckRosterIds; rename them together.
    L.Block("Roster", modRecDepthChart::RosterLayout(Variant::SaveFile),
            [](T& t) -> clsRosterPlayerList& { return *t.RosterPlayer(); });
    L.Block("Standing", modRecStanding::Layout(), [](T& t) -> clsTeamStanding& { return *t.TeamStanding(); });
    L.Block("TeamStats", modRecTeamStats::Layout(), [](T& t) -> clsTeamStats& { return *t.TeamStats(); });
    L.Block("OppTeamStats", modRecTeamStats::Layout(), [](T& t) -> clsTeamStats& { return *t.OppTeamStats(); });
    // The count is taken from the team when writing, and its setter does nothing because the count
    // grows as ReadTeam adds decisions. The lower bound of 0 matters: the readers cast the value
    // to an unsigned size, where -1 would become an enormous number. It fills the last 2 of the
    // 4033 bytes, from offset 4031.
    L.IntegerBy("DecisionCount", [](T& t, int) { return t.Count(); }, [](T&, int, std::int16_t) {})
        .Range(0, std::numeric_limits<std::int16_t>::max());
    return L;
}

} // namespace

const clsRecordLayout<clsTeam>& FieldsLayout() {
    static const clsRecordLayout<clsTeam> layout = BuildFields();
    return layout;
}

const clsRecordLayout<clsTeam>& Layout() {
    static const clsRecordLayout<clsTeam> layout = BuildRecord();
    return layout;
}

// No marker or length separates the record from its decisions, so the loop must write exactly as
// many as DecisionCount says, or a reader would take the following bytes for the wrong thing.
void WriteTeam(clsTeam& team, platform::BinaryWriter& w) {
    Layout().Write(team, w);
    for (const auto& pDecision : team)
        modRecRecruitDecision::Layout().Write(*pDecision, w);
}

// A missing Teams row is an error, but a missing City row is not: the city and state then stay
// empty.
TeamRow ReadTeamRow(std::int16_t iTeam, platform::Database& dbStats, platform::Database& dbSetup,
                    const std::string& sFile) {
    const auto row = dbStats.QueryRow("Select * from Teams where Id = ?", {static_cast<int>(iTeam)});
    if (!row)
        throw platform::FileFormatError(sFile + " does not belong to its league database: the database has no team " +
                                        std::to_string(iTeam));
    TeamRow t;
    t.iDivision = static_cast<std::int16_t>((*row)["Division"].AsLong());
    t.iConference = static_cast<std::int16_t>((*row)["Conference"].AsLong());
    t.lCapacity = static_cast<std::int32_t>((*row)["Capacity"].AsLong());
    t.CityId = static_cast<std::int16_t>((*row)["CityId"].AsLong());
    t.sNickname = (*row)["Nickname"].AsText();
    t.sAbbr = (*row)["Abbr"].AsText();
    t.sName = (*row)["SchoolName"].AsText();
    t.iPrimColor = static_cast<std::int16_t>((*row)["PrimaryColor"].AsLong());
    t.iSecColor = static_cast<std::int16_t>((*row)["SecondaryColor"].AsLong());

    // City lies in the setup database and Teams in the statistics database, so the CityId read
    // above carries over to a second query.
    const auto city = dbSetup.QueryRow("Select CityName, State from City where Id = ?", {static_cast<int>(t.CityId)});
    if (city) {
        auto trim = [](std::string s) {
            const auto a = s.find_first_not_of(' ');
            // Without this test a text of blanks alone would make substr throw, as its start would
            // be npos. Otherwise "  Ames " has its first letter at 2 and its last at 5, giving a
            // length of 4.
            if (a == std::string::npos)
                return std::string();
            return s.substr(a, s.find_last_not_of(' ') - a + 1);
        };
        t.sCity = trim((*city)["CityName"].AsText());
        t.sState = modGlobalFunctions::GetStateAbbr(trim((*city)["State"].AsText()));
    }
    return t;
}

// Runs the same checks on the bytes as a read but builds no team, leaving the reader at the next
// record. The id fits 16 bits because Decode holds it to 1 to 200.
std::int16_t CheckTeam(platform::BinaryReader& r) {
    const RecordValues v = Layout().Decode(r);
    modRecDepthChart::CheckRosterIds(v, "Roster.", r.Name());
    const auto n = static_cast<std::size_t>(v.Int("DecisionCount"));
    // Asks for the room of all n decisions at once, so a count larger than the rest of the file
    // fails here and not midway through the loop.
    r.Require(n * modRecRecruitDecision::Layout().Size());
    for (std::size_t i = 0; i < n; ++i)
        modRecRecruitDecision::Layout().Check(r);
    return static_cast<std::int16_t>(v.Int("Id"));
}

// The record, roster ids, remaining size and database row are checked before the team is created,
// so those failures leave nothing half built.
std::shared_ptr<clsTeam> ReadTeam(platform::BinaryReader& r, const TeamRows& rows) {
    const RecordValues v = Layout().Decode(r);
    const std::vector<std::int32_t> ids = modRecDepthChart::CheckRosterIds(v, "Roster.", r.Name());
    const auto n = static_cast<std::size_t>(v.Int("DecisionCount"));
    r.Require(n * modRecRecruitDecision::Layout().Size());
    const auto it = rows.find(static_cast<std::int16_t>(v.Int("Id")));
    if (it == rows.end())
        throw platform::FileFormatError(r.Name() + " does not belong to its league database: the database has no team " +
                                        std::to_string(v.Int("Id")));

    auto pTeam = std::make_shared<clsTeam>();
    Layout().Apply(v, *pTeam);
    auto pRoster = pTeam->RosterPlayer();
    // Apply does not create the roster's entries; they are made here, with only the player's id
    // filled in.
    for (std::int32_t lId : ids) {
        auto pEntry = std::make_shared<clsRosterPlayer>();
        pEntry->lId = lId;
        pRoster->Add(std::move(pEntry));
    }
    // This must come after Apply: the record holds a capacity of its own, and the database's value
    // is meant to replace it.
    const TeamRow& row = it->second;
    pTeam->iDivision = row.iDivision;
    pTeam->iConference = row.iConference;
    pTeam->lCapacity = row.lCapacity;
    pTeam->CityId = row.CityId;
    pTeam->SetDisplayName("");
    pTeam->SetNickname(row.sNickname);
    pTeam->SetTeamAbbr(row.sAbbr);
    pTeam->SetTeamName(row.sName);
    pTeam->iPrimColor = row.iPrimColor;
    pTeam->iSecColor = row.iSecColor;
    pTeam->SetCity(row.sCity);
    pTeam->SetState(row.sState);
    // Runs n times even if Add turns a duplicate away, since the reader must move past that record
    // too. The team's Count() can then be lower than the number stored.
    for (std::size_t i = 0; i < n; ++i) {
        auto pDecision = std::make_shared<clsRecruitDecision>();
        modRecRecruitDecision::Layout().Read(r, *pDecision);
        pTeam->Add(std::move(pDecision)); // a person already there keeps his first decision
    }
    return pTeam;
}

} // namespace modRecTeam
