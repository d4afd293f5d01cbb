// The team's preview sentence and scouting paragraph, from its talent rank,
// its styles and the strength of its units.
#include "league/modRosterAI.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "playbook/modFormations.h"

#include <array>

namespace modRosterAI {

namespace {

// Builds English text about a team by picking ready-made sentences from tables and joining names
// into them. GetTeamScoutingText drives the work: it may start with GetTeamPreviewText, then adds
// an offensive part, a defensive part or both. Averages choose a table row through RowFor, and
// Named turns player ids into words or into an empty string, which switches to wording without a
// name. The functions only read the global lists and return a new string, so they can be called in
// any order.
struct LineRow {
    double dAbove; // the row holds for a line average above this
    // Two versions of the same remark: sOpening and sClosing join into one that names nobody,
    // while sLeadIn and sTail go around a player's name. The spaces at the ends of the pieces are
    // part of the text, since the pieces are joined with nothing between them.
    const char *sOpening, *sClosing, *sLeadIn, *sTail;
};
// Rows run from the highest limit down because the first match wins; a lower row placed earlier
// would hide those after it. The limit of -1e300 lets the last row take whatever the others leave.
constexpr std::array<LineRow, 6> kLine{{
    {80, " Their offensive line is one of the most dominating in the game. Teams facing this unit ",
     "will be in for a long day on defense.",
     " Their offensive line is one of the most dominating in the game. Led by ",
     ", they have shown the ability to make big holes in the running game and protect the quarterback."},
    {70, " One of the team's strengths is its offensive line. They work well as a unit ",
     "and will be a tough matchup for most opponents.", " One of the team's strengths is its offensive line. ",
     " will help make this unit become a tough matchup for most opponents."},
    {60, " The OL has some talent, but it is not very consistent. If they can play smart, they ",
     "should be able to open a few holes in the running game and provide decent protection.",
     " The OL has some talent, but it is not very consistent. ",
     " is the one guy that will be counted on if this team wants to have some success on offense."},
    {52, " The OL is a capable unit. They can often hold their own but ",
     "need to improve their technique if they want to be an asset for the team.", " The OL is a capable unit. While ",
     " is a nice player, the whole group will need to improve its overall form and technique to be successful."},
    {44, " The OL has some weak spots and struggles at times. The group will probably need to ",
     "continue to improve if they want to be an asset on this team.",
     " The OL has some weak spots and struggles at times. ",
     " is their best option and most of the successful plays rely on his protection."},
    {-1e300, " This team really needs some help on the offensive line. This unit will have a very ",
     "difficult time protecting the QB and giving the backs even small holes to run through.",
     " This team really needs some help on the offensive line. ",
     " is their best player on the line, but he will need some help if this unit wants to be successful."},
}};

// A row covers one band of averages and holds a remark for each of the three defensive units, so
// the band picks the row and the unit picks the pair inside it.
struct UnitRow {
    double dAbove;
    std::array<const char*, 6> asText; // line, linebackers, secondary: two pieces each
};
// Same limits and same descending order as kLine. The remark is about the team's best defensive
// unit, which is why the low rows speak of a poor defense as a whole: if the best unit averages 44
// or less, the others are no better.
constexpr std::array<UnitRow, 6> kUnit{{
    {80,
     {" Their defensive line is one that strikes fear in both OCs and QBs. Their ends get ",
      "constant pressure on the QB and the tackle spot is very stout against the run.",
      " The team's linebacking crew can completely disrupt opposing offenses. They have the ",
      "speed to cover the field and the strength to stuff the run right in its tracks.",
      " Their defensive backfield in of the best groups in college football. They have CBs that ",
      "can blanket an opposing receiver and some safeties that both cover and tackle."}},
    {70,
     {" The team's defensive line is clearly the strength of the team and a formidable unit. ",
      "They get great penatration upfield and will give most offensive lines all they can handle.",
      " Their linebackers make up the team's top unit with their speed and tackling ability. ",
      "A group like this allows DC the flexibility to blitz, stuff the run and play coverage with a high level of success.",
      " Their group of DBs give the DC a lot of options when gameplanning. The CBs can blitz ",
      "off the corner as well as cover and their safeties can lay major hits against the run."}},
    {60,
     {" They rely on their defensive line for both QB pressure and to stuff the run. They have ",
      "above average talent on this unit and should be up to the task against most opponents.",
      " Their linebackers are the team's strength on defense. They have the athleticism to make ",
      "plays and give an above average effort each week.",
      " The team's DBs have continued to improve each season. This year may be the group's ",
      "breakout season if they can keep a consistent effort and play smart."}},
    {52,
     {" The team looks to the DL to set the tone on defense. This group is up-and-down in its ",
      "performance, but it should help cover some weakness in the defensive backfield.",
      " They rely on their linebackers to carry the defense. The groups of LBs should be able ",
      "to hold up against most opponents but could wear down as the season goes on.",
      " Their DBs makeup the team's top defensive unit and one that will be under a lot of ",
      "pressure this season. They have the talent to carry the defense for stretches, but not for the entire season."}},
    {44,
     {" Their defensive line is in a tough spot as it will be counted on all season. While this ",
      "unit certainly gives a great effort, it simply lacks the talent to pose much of a threat.",
      " Their LBs will try and lead what looks to be a poor defense this season. The don't have ",
      "a great deal of talent and will probably struggle in most weeks.",
      " They rely on their DBs to cover a long time because of a poor pass rush and will struggle ",
      "against the run. The DBs have some talent, but not enough to make much of a difference."}},
    {-1e300,
     {" Their DL is the best of a bad lot on defense. It looks like it will be a tough ",
      "season for this group as a whole with little hope against most offenses.",
      " They will rely on a below average set of linebackers to carry a dreadful defensive ",
      "unit. Most OCs will be chimping at the bit to draw up plays against this group.",
      " While the team's DBs are well below average, they are the best unit as a whole on this ",
      "defense. This team will struggle all season unless their DC can work miracles."}},
}};

// Finds the first row whose limit lies below d. The comparison is strict, so a value equal to a
// limit drops to the next row: 80.0 gets the row for 70, and 80.1 the row for 80. With 65.5 the
// rows for 80 and 70 fail and the one for 60 is returned. The result refers into the table passed
// in, so that table must outlive it.
template <class Row, std::size_t N>
const Row& RowFor(const std::array<Row, N>& rows, double d) {
    for (const Row& r : rows)
        if (d > r.dAbove)
            return r;
    // Reached only when no comparison holds, as with a NaN average; the reference returned is then
    // still a valid row.
    return rows.back();
}

// "QB John Smith", or nothing when the id names no player.
std::string Named(std::int32_t lId) {
    // An id of zero or below is taken as no player and isn't looked up. Callers test the result
    // for empty to choose their wording, so an id that matches nobody must not leave a stray space
    // or position here.
    const auto p = lId > 0 ? modGlobals::g_oPlayers->ItemById(lId) : nullptr;
    return p ? p->GetPos() + " " + p->GetFullName() : std::string();
}

std::int16_t TalentRankOf(std::int16_t iTeamId) {
    const auto r = modGlobals::g_oRankings->ItemById(iTeamId);
    return r ? r->TalentRank : std::int16_t{0};
}

} // namespace

// Gives one sentence that starts with the team's name and has no space at either end, so a caller
// adding more text supplies the space. An unknown team gives an empty string.
std::string GetTeamPreviewText(std::int16_t iTeamId) {
    const auto t = modGlobals::g_oTeams->ItemById(iTeamId);
    if (!t)
        return std::string();
    const std::int16_t r = TalentRankOf(iTeamId);
    const std::string Y = std::to_string(modGlobals::g_oConfig->iYear);
    std::string s = t->GetTeamName();
    // Each test relies on the ones before it having failed, so the order matters. The limits are
    // exclusive: rank 9 is still elite, rank 10 gets the conference title sentence, and rank 70 or
    // worse falls to the last one.
    if (r < 10) s += " is one of the elite teams in college football and will be a tough matchup for anyone.";
    else if (r < 20) s += " is a very talented team and should challenge for its conference title.";
    else if (r < 30) s += " looks to be one of the better teams out there.";
    else if (r < 40) s += " may sneak up into the top 25 if the team can play to its ability.";
    else if (r < 50) s += " is a dark horse for " + Y + " and could surprise some people.";
    else if (r < 60) s += " is one of those teams no one really wants to play, but they will probably struggle to win games.";
    else if (r < 70) s += " will struggle against the better teams in college football.";
    else s += " looks to be a bottom-feeder in " + Y + ".";
    return s;
}

// An iSide of 1 gives the offense only, 2 the defense only, and other values give both. The
// preview is put in front only when iNoPreview is 0. An unknown team gives an empty string.
std::string GetTeamScoutingText(std::int16_t iTeamId, std::int16_t iSide, std::int16_t iNoPreview) {
    const auto t = modGlobals::g_oTeams->ItemById(iTeamId);
    if (!t)
        return std::string();
    const std::string K = t->GetNickname();
    // The space added here separates the preview from the "The ..." sentence that follows,
    // whichever side that one describes.
    std::string s = iNoPreview == 0 ? GetTeamPreviewText(iTeamId) + " " : std::string();
    const bool bOffence = iSide != 2;
    if (bOffence) {
        const std::string P = Named(GetTopOffensivePlayer(iTeamId));
        // Without a named player the sentence stops after the style of play, so the full stop
        // belongs to each branch.
        s += "The " + K + " run a " + modFormations::GetOffPhilosophyName(t->iOffense) + " offense" +
             (P.empty() ? std::string(".") : " and rely on " + P + ".");
        // No space is added before this remark because each piece that can open it starts with
        // one.
        const LineRow& row = RowFor(kLine, GetOffensiveLineAverage(iTeamId));
        const std::string L = Named(GetTopOffensiveLineman(iTeamId));
        // The std::string around the first piece is needed, as two plain character pointers can't
        // be added; in the other branch L is already a string.
        s += L.empty() ? std::string(row.sOpening) + row.sClosing : row.sLeadIn + L + row.sTail;
    }
    if (iSide != 1) {
        // Needed only after the offensive part, which ends in a full stop with no space. With the
        // defense alone, the text so far is either empty or the preview with its space.
        if (bOffence)
            s += " ";
        const std::string D = Named(GetTopDefensivePlayer(iTeamId));
        s += "The " + K + " also run a " + modFormations::GetDefPhilosophyName(t->iDefense) + " defense" +
             (D.empty() ? std::string(".") : " and rely on " + D + ".");
        double dAverage = 0;
        // Has to run before the row is chosen, since the row depends on dAverage as it stands
        // after this call. If it stays 0, the last row is used.
        const std::int16_t u = GetTopDefensiveUnit(iTeamId, dAverage);
        // Turns the unit into the index of its first text piece: 1 gives 0 for the line, 2 gives 2
        // for the linebackers, and any other value gives 4 for the secondary. So unit 2 with an
        // average of 63 takes the row for 60 and joins pieces 2 and 3. The index can't pass 4,
        // which keeps c + 1 within the six pieces.
        const std::size_t c = u == 1 ? 0 : u == 2 ? 2 : 4;
        const UnitRow& row = RowFor(kUnit, dAverage);
        s += std::string(row.asText[c]) + row.asText[c + 1];
    }
    return s;
}

} // namespace modRosterAI
