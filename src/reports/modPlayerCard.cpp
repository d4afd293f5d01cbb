// Which ratings a position shows and their values, and a player's career totals over several seasons.
#include "reports/modPlayerCard.h"

#include "league/modRosterAI.h"
#include "core/clsPlayer.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "stats/clsPlayerSeasonStats.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace modPlayerCard {

namespace {

// The captions of each position, in the order the panels show them.
struct PositionRatings {
    // Views suffice here because the table fills them from string literals, which last as long as
    // the program.
    std::vector<std::string_view> positions;
    std::vector<std::string_view> captions;
};

// The one source of the caption order for both names and values. A row may hold at most ten
// captions, as RatingTexts has ten usable entries; "TE" and the linebackers already fill them all.
// Each caption must be spelled exactly as in ValueOf, which picks the rating by its text.
const std::vector<PositionRatings>& Table() {
    // Built on the first call and never changed afterwards, so pointers into its rows stay valid
    // for the rest of the run.
    static const std::vector<PositionRatings> table = {
        {{"QB"}, {"Passing Accuracy", "Passing Touch", "Running", "Hands", "Punt Return", "Kick Return", "Durability",
                  "Endurance", "Adaptability"}},
        {{"RB", "FB"}, {"Running", "Hands", "Route Running", "Run Block", "Punt Return", "Kick Return", "Durability",
                        "Endurance", "Adaptability"}},
        {{"WR"}, {"Hands", "Route Running", "Running", "Run Block", "Punt Return", "Kick Return", "Durability",
                  "Endurance", "Adaptability"}},
        {{"TE"}, {"Hands", "Route Running", "Pass Block", "Run Block", "Punt Return", "Kick Return", "Long Snapping",
                  "Durability", "Endurance", "Adaptability"}},
        {{"OT", "OG", "C"}, {"Pass Block", "Run Block", "Hands", "Long Snapping", "Durability", "Endurance",
                             "Adaptability"}},
        {{"DE", "DT"}, {"Pass Rush Moves", "Point of Attack", "Hands", "Tackling", "Coverage", "Durability",
                        "Endurance", "Adaptability"}},
        {{"OLB", "ILB"}, {"Pass Rush Moves", "Point of Attack", "Hands", "Tackling", "Coverage", "Punt Return",
                          "Kick Return", "Durability", "Endurance", "Adaptability"}},
        {{"CB", "FS", "SS"}, {"Hands", "Tackling", "Coverage", "Punt Return", "Kick Return", "Durability", "Endurance",
                              "Adaptability"}},
        {{"K"}, {"Kick Accuracy", "Kick Strength", "Kickoff Length", "Punt Accuracy", "Punt Length", "Durability",
                 "Endurance", "Adaptability"}},
        {{"P"}, {"Punt Accuracy", "Punt Length", "Kickoff Length", "Kick Accuracy", "Kick Strength", "Durability",
                 "Endurance", "Adaptability"}},
    };
    return table;
}

// Finds the row by an exact, case-sensitive match of the position; the result points into the
// static table, and null means that no row lists the position.
const std::vector<std::string_view>* CaptionsOf(const std::string& sPos) {
    for (const auto& row : Table())
        for (const std::string_view s : row.positions)
            if (s == sPos)
                return &row.captions;
    return nullptr;
}

// Fetches the unscaled rating behind a caption. The two levels are kept apart because punt
// returns, kick returns and long snapping are read at iSTLevel and the other levelled ratings at
// iLevel.
std::int16_t ValueOf(const clsPlayer& p, std::string_view sCaption, std::int16_t iLevel, std::int16_t iSTLevel) {
    const clsPlayerSkills& s = p.PlayerSkills();
    const clsPlayerAttr& a = p.PlayerAttr();
    if (sCaption == "Passing Accuracy") return s.GetPassAccuracy(iLevel);
    if (sCaption == "Passing Touch") return s.GetPassTouch(iLevel);
    if (sCaption == "Running") return s.GetRunning(iLevel);
    if (sCaption == "Hands") return s.GetHands(iLevel);
    if (sCaption == "Route Running") return s.GetRouteRunning(iLevel);
    if (sCaption == "Run Block") return s.GetRunBlock(iLevel);
    if (sCaption == "Pass Block") return s.GetPassBlock(iLevel);
    if (sCaption == "Pass Rush Moves") return s.GetPassRush(iLevel);
    if (sCaption == "Point of Attack") return s.GetPointOfAttack(iLevel);
    if (sCaption == "Tackling") return s.GetTackling(iLevel);
    if (sCaption == "Coverage") return s.GetCoverage(iLevel);
    if (sCaption == "Kick Accuracy") return s.GetKickAccuracy(iLevel);
    if (sCaption == "Kick Strength") return s.GetKickStrength(iLevel);
    if (sCaption == "Kickoff Length") return s.GetKickoffLength(iLevel);
    if (sCaption == "Punt Accuracy") return s.GetPuntAccuracy(iLevel);
    if (sCaption == "Punt Length") return s.GetPuntLength(iLevel);
    if (sCaption == "Punt Return") return s.GetPuntReturn(iSTLevel);
    if (sCaption == "Kick Return") return s.GetKickReturn(iSTLevel);
    if (sCaption == "Long Snapping") return s.GetLongSnapping(iSTLevel);
    if (sCaption == "Durability") return a.GetDurability(iLevel);
    if (sCaption == "Endurance") return a.GetEndurance(iLevel);
    // Reached by "Adaptability", which takes no level, but also by any caption not matched above.
    // A new caption in the table therefore needs its own line here, or it would show the
    // adaptability value.
    return a.Adaptability;
}

} // namespace

void GetPositionRatingNames(const std::string& sPos, RatingTexts& asNames) {
    const auto* pCaptions = CaptionsOf(sPos);
    if (!pCaptions)
        return;
    // Entry i takes caption i - 1, since entry 0 is unused. A quarterback has nine captions, so
    // entries 1 to 9 are filled and entry 10 is emptied, which removes text left from a position
    // with more ratings.
    for (std::size_t i = 1; i < asNames.size(); ++i)
        asNames[i] = i <= pCaptions->size() ? std::string((*pCaptions)[i - 1]) : std::string();
}

// Walks the same caption list as GetPositionRatingNames, so value i belongs to name i as long as
// the names were asked for with this player's own position. An unknown player or position returns
// before anything is written, leaving the old texts in place.
void GetPositionRatingValues(std::int32_t lPlayerId, std::int16_t iLevel, std::int16_t iSTLevel, RatingTexts& asValues) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!pPlayer)
        return;
    const auto* pCaptions = CaptionsOf(pPlayer->GetPos());
    if (!pCaptions)
        return;
    for (std::size_t i = 1; i < asValues.size(); ++i) {
        if (i > pCaptions->size()) {
            asValues[i].clear();
            continue;
        }
        const std::int16_t iValue = ValueOf(*pPlayer, (*pCaptions)[i - 1], iLevel, iSTLevel);
        // Every value passes through the scaling here, adaptability included, so ValueOf must
        // return it unscaled.
        asValues[i] = std::to_string(modRosterAI::ScaleRating(iValue));
    }
}

// Sums the seasons in oStats by reading one table per year, in ascending order. With the
// statistics database closed, or with iFirstYear after iLastYear, oStats stays as the caller
// passed it.
void LoadCareerStats(std::int32_t lPlayerId, clsPlayerSeasonStats& oStats, std::int16_t iFirstYear,
                     std::int16_t iLastYear, const std::string& sColumns) {
    auto& db = modDatabase::g_dbStats;
    if (!db.IsOpen())
        return;
    // Stays true until a season has really been read, not merely until the first year has been
    // tried.
    bool bFirst = true;
    // Counting in int lets the loop end even if iLastYear is the largest 16-bit value, where a
    // 16-bit counter could never pass it.
    for (int y = iFirstYear; y <= iLastYear; ++y) {
        const std::string sTable = "PlayerStats" + std::to_string(y);
        if (!db.TableExists(sTable))
            continue;
        // The third argument asks for adding instead of loading. If 2020 has no table, 2021 no row
        // and 2022 and 2023 have one, 2021 and 2022 are called with false and 2023 with true.
        // Clearing the flag after a failed read would add the first real season to whatever oStats
        // held before.
        if (oStats.ReadSeasonRow(sTable, lPlayerId, !bFirst, sColumns))
            bFirst = false;
    }
}

} // namespace modPlayerCard
