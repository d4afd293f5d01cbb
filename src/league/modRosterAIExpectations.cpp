// The athletic director's expectations of a team's season: one of 58 texts by
// prestige tier and predicted conference place.
#include "league/modRosterAI.h"

#include "common/modGlobalFunctions.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"

#include <array>

namespace modRosterAI {

namespace {

// How a text's row tests the predicted place R: R = 1, R below the bound, or any.
enum class ePlace : std::int16_t { First, Below, Any };
// One row of the expectations table. The texts are string literals, so the bare pointer stays
// valid for the whole run. iBound is read only in a Below row; the other two kinds carry 0 there.
// The field order matters, since F, B and A fill a row by position.
struct ExpectRow {
    std::int16_t iTier;
    ePlace eTest;
    std::int16_t iBound;
    const char* sText; // {conference}, {rival} and {place} are filled in
};

// Prestige bounds, highest first: the entry at index i opens tier i + 1, and the prestige must be
// strictly above it. 84.5 gives tier 1, while 84 itself fails the first bound, passes 81 and gives
// tier 2. Whatever is not above 29 falls to tier 20, which has no bound here. Keep the descending
// order, because the lookup stops at the first bound passed. A bound added or removed renumbers
// the tiers after it, and the rows of kExpect would have to follow.
constexpr std::array<double, 19> kTierAbove{84, 81, 78, 75, 73, 70, 68, 65, 63, 60, 57, 53, 49, 46, 43, 40, 36, 33, 29};

constexpr ExpectRow F(std::int16_t t, const char* s) { return {t, ePlace::First, 0, s}; }
// The bound itself is outside: B(10, 4, ...) takes places up to 3, and place 4 goes on to the next
// row of the tier.
constexpr ExpectRow B(std::int16_t t, std::int16_t b, const char* s) { return {t, ePlace::Below, b, s}; }
constexpr ExpectRow A(std::int16_t t, const char* s) { return {t, ePlace::Any, 0, s}; }

// The rows are read from the top and the first that fits wins, so within a tier the order is
// First, then the Below rows by rising bound, then Any. In tier 10, place 1 takes the First row, 2
// and 3 the row below 4, 4 to 7 the row below 8, and 8 or worse the last. Tiers 19 and 20 have no
// First row: places 1 and 2 share the text below 3. With the rows of a Below pair swapped, the one
// with the smaller bound could never be chosen.
constexpr std::array<ExpectRow, 58> kExpect{{
    A(1, "Expectations couldn't be higher. The alumni expect you to contend for the national title and finish in the top 5 in the country."),
    A(2, "We are expecting big things this season. Finishing in the top 7 and taking a slot in the DMCS should make most fans happy."),
    A(3, "The alumni expect you to win the {conference} and receive a DMCS bowl bid. Nothing less than a top 10 finish is acceptable."),
    F(4, "We feel this is our year to win the {conference} title. If you can win that or make a DMCS bowl game, we will be happy with your performance."),
    A(4, "The {conference} is stacked this season and we know a conference title will be tough. We feel we have the talent to contend, but would settle for a top 10 finish if we fall a little short."),
    F(5, "We agree with the experts and the {conference} title should be ours. Combine that title with a top 12 finish and the board will consider this season a success."),
    A(5, "The {conference} title is going to be a dogfight this year and many experts think we will fall short in winning. Therefore, we think a top 12 finish should be acceptable on its own."),
    F(6, "This is our year! Come out and win the {conference} title and the board will be happy. We understand these are high hopes, but we have faith in you."),
    A(6, "The alumni feel you should be no worse than {place} in the {conference}. A top 15 finish will be expected."),
    F(7, "You really should find a way to win the {conference} this season. The experts think we have a very good team and the board agrees. This should be a big season for us."),
    A(7, "You are expected to finish in the top 20 nationally. The alumni feel we have the talent to end up around {place} in the {conference}."),
    F(8, "The board is really excited about this season. We all feel the {conference} title is ours and you are the coach to make it happen. Good luck and we are looking forward to a great season!"),
    A(8, "We feel you have the talent to compete in the {conference}. While many other teams are tough this season, a {place} place finish should be doable."),
    F(9, "The {conference} title is ours for the taking. Throw in a top bowl game and you will be in the good graces of the board."),
    B(9, 8, "Good coaching will be vital this season as the {conference} has some very good teams. A {place} place finish and corresponding bowl appearance should be attainable."),
    A(9, "Good coaching will be vital this season as the {conference} has some very good teams. Finishing above the cellar in the conference and corresponding bowl appearance should be attainable."),
    F(10, "This is the year we finish in the top 25 and win the {conference}. These are high expectations, but you have the horses to make it happen - so get to it!"),
    B(10, 4, "We are bunched near the top of the {conference} in the eyes of many. A {place} place finish and top 25 appearance is our goal for this season."),
    B(10, 8, "We look to be a middle of the pack team in the {conference}. A {place} place finish and a bowl win should suffice for this season."),
    A(10, "We look to be a lower-tier team in the {conference}. Finishing above a couple teams and a bowl win should suffice for this season."),
    F(11, "You can feel the excitement on campus this season. It looks like our year to win the {conference}. We have the players, the schedule and the coach to make it happen - so go out and do us proud!"),
    B(11, 4, "We have a decent shot at the {conference} title. A top 3 finish and bowl appearance appear in the cards."),
    B(11, 8, "The alumni expect a better than .500 record and a potential bowl bid. A {place} place finish in the {conference} and a win against {rival} should do as well."),
    A(11, "The alumni expect a decent record and a potential bowl bid. if you can finish above a few teams in the {conference} and win against {rival}, that will help as well."),
    F(12, "It looks like our season to take over the {conference}. If all goes well, a top 25 season could be in our future, but we would settle for a bowl bid and conference title."),
    B(12, 5, "We should be competitive in the {conference}. A top 3 finish seems doable, as well as an outside shot at a bowl."),
    B(12, 8, "This team looks on the cusp of making it into the middle tier in our conference. For now, a good showing against {rival} and a {place} place finish seems fair."),
    A(12, "This team is still on the outside looking in regarding our conference. For now, a good showing against {rival} and few conference wins seem fair."),
    F(13, "We think the {conference} should be ours this season. Throw in a bowl appearance with the conference title and we will be content."),
    B(13, 4, "We have a chance at the {conference} title if we get a few breaks. A top 3 finish is expected, with a potential bowl bid on the horizon."),
    B(13, 8, "The alumni think this is close to a .500 team if all goes right. We expect a {place} place finish in the conference and a win over {rival}."),
    A(13, "The alumni think we can squeak out a few wins this season. If you can avoid a last place finish in the conference and a win over {rival}, you should be OK."),
    F(14, "We should win the {conference} conference with this group of players. Hopefully, we can turn that also into a bowl appearance and strong showing in the postseason."),
    B(14, 4, "We are in the group of top teams for the {conference} conference. At a minimum, we should make the top 3 and find a way to beat {rival}."),
    B(14, 8, "The alumni expect for us to finish near .500. We know this isn't a top season for our program, but a good showing against {rival} will make many of the donors more willing to stick with us."),
    A(14, "We know this isn't a top season for our program, but a few conference wins and a good showing against {rival} will make many of the donors more willing to stick with us."),
    F(15, "The {conference} title is ours for the taking. Turning that into a decent bowl game will be a challenge, but you should win the conference at a minimum."),
    B(15, 4, "We should be in the top 3 of the {conference} conference. Combine that with a win over {rival} and you have the makings of a successful season."),
    B(15, 8, "The alumni think you should be competitive in the {conference} and show improvement. Try to finish around .500 in the conference and shoot for a {place} place finish."),
    A(15, "The alumni think you should be somewhat competitive in the {conference} and show improvement. Try to finish with a few wins the conference and maybe an upset or two."),
    F(16, "We look to be the big fish in a small pond this year. Winning the {conference} and a nice game against {rival} is expected, but we have our fingers crossed for a decent bowl as well."),
    B(16, 5, "We hope to finish in the top 3 of the {conference}. If you can deliver that and a strong showing against {rival}, the board will be pleased."),
    B(16, 8, "We don't have high expectations, but the alumni thinks you should be competitive in the {conference}. Finish around {place} and have a good game against {rival} to also help your cause."),
    A(16, "We don't have high expectations, but the alumni thinks you should be able to manage a few wins in the {conference}. If you can have a good game against {rival}, it will also help your cause."),
    F(17, "We look to be the team to beat in the {conference} this season. If you can win this conference and beat {rival}, we will be very happy."),
    B(17, 5, "The board think a top 3 finish in the {conference} is doable. Focus on that and delivering a good performance against {rival}."),
    A(17, "The alumni think you scratch out a few wins in the {conference}. Add in a good game against {rival} and the board should be OK with your season."),
    F(18, "We should be able to handle the {conference} this season. Throw in a win over {rival} and the board will be pleased."),
    B(18, 5, "We think we have the players to finish in the top 3 of the {conference}. If you can handle that and a strong effort against {rival}, we will be more apt to keep you around."),
    A(18, "The board thinks you should be somewhat competitive in the {conference} this season. Playing a close game against {rival} will also help your cause."),
    B(19, 3, "This is our season to win the {conference}. Focus on beating each conference opponent and the board will be very happy with this team."),
    B(19, 5, "We think our team is capable of a top 3 finish in the {conference}. Combine that with a close game against {rival} and the board will probably hang on to you."),
    B(19, 8, "We know this will be a lean year, but we would like to see you finish {place} in the {conference}. Try not to get blown out by {rival} as well."),
    A(19, "We know this will be a lean year, but we would like to see you finish above last place in the {conference}. Try not to get blown out by {rival} as well."),
    B(20, 3, "We have a great chance at winning the {conference}. There will be some tough games, but try to deliver that conference title this season."),
    B(20, 5, "We think our team can finish in the top 3 of the {conference} conference. It will be a struggle, but a good conference record and strong showing against {rival} should be enough for the board."),
    B(20, 8, "Well, this probably won't be our year. Still, shoot for a {place} place finish in the {conference} and a competitive game against {rival}."),
    A(20, "Well, this probably won't be our year. Still, shoot for a win or two in the {conference} and a competitive game against {rival}."),
}};

// Run by the compiler over the whole table. It demands that a row is of kind Any exactly when it
// is the last of its run of equal tiers. The order of the Below bounds, and that each tier from 1
// to 20 has rows at all, are not tested here and rest on the table.
constexpr bool EveryTierEndsWithAny() {
    for (std::size_t i = 0; i < kExpect.size(); ++i) {
        // The size test comes first so that the last row never looks at an entry past the end.
        const bool bLastOfTier = i + 1 == kExpect.size() || kExpect[i + 1].iTier != kExpect[i].iTier;
        // Unequal in either direction fails: a last row with a condition would leave some places
        // without a text, and an Any row higher up would hide the rows after it.
        if (bLastOfTier != (kExpect[i].eTest == ePlace::Any))
            return false;
    }
    return true;
}
// This also catches a table shorter than its declared 58. The entries left over would be zeroed,
// with tier 0 and the test First, so the final one would end its run without being Any. Too many
// rows do not compile in the first place.
static_assert(EveryTierEndsWithAny(), "each tier's last text takes every remaining place");

// Replaces each occurrence of the key in its own copy of the text and returns that copy. A text
// without the key comes back unchanged, and an empty value simply removes the key.
std::string Fill(std::string s, const std::string& sKey, const std::string& sValue) {
    // The search goes on behind the inserted value, so a value that holds the key itself cannot
    // make the loop endless. In "The {conference} title" the key is 12 characters long and starts
    // at 4; after a name of 6 characters is put in, the next search starts at 10.
    for (std::size_t at = s.find(sKey); at != std::string::npos; at = s.find(sKey, at + sValue.size()))
        s.replace(at, sKey.size(), sValue);
    return s;
}

} // namespace

// Returns 1 for the highest prestige down to 20 for the lowest, by the first bound that is passed.
// 50 fails 53 and passes 49, the entry at index 12, so it gives tier 13.
std::int16_t GetExpectationsTier(double dPrestige) {
    for (std::size_t i = 0; i < kTierAbove.size(); ++i)
        if (dPrestige > kTierAbove[i])
            return static_cast<std::int16_t>(i + 1);
    return 20;
}

// Finds the team's tier, takes the first row of that tier that fits the predicted place, and fills
// in the names. Prestige 50 with place 5 means tier 13: the First row fails, 5 is not below 4, but
// it is below 8, so the third row of the tier is used. An unknown team gives an empty text.
std::string GetExpectationsText(std::int16_t iTeamId) {
    const auto t = modGlobals::g_oTeams->ItemById(iTeamId);
    if (!t)
        return std::string();
    // A team without a ranking, conference or rival reads place 0 and an empty name.
    const auto r = modGlobals::g_oRankings->ItemById(iTeamId);
    // Place 0 fails the First test but passes any Below bound. An unranked team therefore gets the
    // first Below text of its tier, the one for teams near the top, and in tiers without a Below
    // row the Any text.
    const std::int16_t R = r ? r->ConfRank : std::int16_t{0};
    const auto conf = modGlobals::g_oConferences->ItemById(t->iConference);
    const auto rival = modGlobals::g_oTeams->ItemById(t->iRival);
    const std::int16_t iTier = GetExpectationsTier(t->dPrestige);
    for (const ExpectRow& row : kExpect) {
        if (row.iTier != iTier)
            continue;
        // iBound counts only together with Below; the 0 in the other rows is never compared with
        // the place.
        const bool bFits = row.eTest == ePlace::Any || (row.eTest == ePlace::First && R == 1) ||
                           (row.eTest == ePlace::Below && R < row.iBound);
        if (!bFits)
            continue;
        // The keys are filled one after another, each pass working on the result of the one
        // before. A row that lacks one of the keys passes through that step unchanged, so the rows
        // need no note of which keys they use.
        std::string s = Fill(row.sText, "{conference}", conf ? conf->GetConfName() : std::string());
        s = Fill(s, "{rival}", rival ? rival->GetTeamName() : std::string());
        return Fill(s, "{place}", modGlobalFunctions::GetOrdinalSuffix(R));
    }
    // Not reached while the table has rows for each tier from 1 to 20, since the Any row at the
    // end of a tier takes whatever is left. A tier without rows would end here with an empty text.
    return std::string();
}

} // namespace modRosterAI
