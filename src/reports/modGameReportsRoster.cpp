// A team's four roster pages (roster, attributes, offence and defence ratings,
// special-teams ratings) and its depth chart page. Ratings and stars are
// shown as the user's team sees them, by the rule the player cards share.
#include "reports/modGameReports.h"

#include "common/modGlobalFunctions.h"
#include "league/modRosterAI.h"
#include "common/modScoutingView.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace modGameReports {

using modHTML::HtmlEscape;

namespace {

// One section of a roster page: its heading and the position codes it gathers, matched against
// clsPlayer::pos. Each code from 1 to 17 sits in exactly one group, so no player is listed twice;
// a player with a code in no group gets no row at all.
struct Group {
    const char* sTitle;
    std::vector<std::int16_t> positions;
};
// The order here is the order on the page. WriteRosterGroup takes a number from 1, so group 1 is
// kGroups[0], and WriteRosterPage counts to 8, the length of this array. A group added here needs
// that bound raised too.
const Group kGroups[] = {
    {"Quarterbacks", {1}},           {"Running Backs", {2, 3}},        {"Receivers", {4, 5}},
    {"Offensive Lineman", {6, 7, 8}}, {"Defensive Lineman", {9, 10}},  {"Linebackers", {11, 12}},
    {"Defensive Backs", {13, 14, 15}}, {"Special teams", {16, 17}},
};

// Indexed by the page kind, 1 to 4; the blank at 0 only keeps index and kind equal.
const char* const kSubtitles[] = {"", "Team Roster", "Player Attributes", "Off/Def Ratings", "Special Teams Ratings"};

// A player seen at his viewing levels.
struct Seen {
    // A reference, not a copy, so a Seen must not outlive the player it was made from.
    // WriteRosterGroup makes one per row and drops it at the end of that row.
    const clsPlayer& p;
    modScoutingView::ScoutLevels levels;
};
using Value = std::function<std::string(const Seen&)>;
// A heading and the function that makes the cell's text from a Seen. Both go into the page as they
// are, so a function returning league text, such as POS or High School, must escape it itself.
struct Column {
    const char* sCaption;
    // Empty only for NAME: that cell is a card link with a starter mark, which needs the team's
    // id, and a Seen does not carry it.
    Value fnValue;
};

// Turns a pointer to a rating getter into a cell function: the getter is called at the viewing
// level, and its result passes through ScaleRating before it is printed. The pointer is captured
// by value, so the function can be kept in the static column lists.
Value Scaled(std::int16_t (clsPlayerAttr::*fn)(std::int16_t) const) {
    return [fn](const Seen& s) { return N(modRosterAI::ScaleRating((s.p.PlayerAttr().*fn)(s.levels.iLevel))); };
}
// The same for skill getters. The class of the pointer picks the overload, which lets one column
// list mix attributes and skills.
Value Scaled(std::int16_t (clsPlayerSkills::*fn)(std::int16_t) const) {
    return [fn](const Seen& s) { return N(modRosterAI::ScaleRating((s.p.PlayerSkills().*fn)(s.levels.iLevel))); };
}

// Stars go through FormatOverall, not ScaleRating, so they cannot be made with Scaled. These two
// are shared by all four lists, under the captions OVR or CUR and POT.
std::string Current(const Seen& s) { return modRosterAI::FormatOverall(s.p.GetCurrStars(s.levels.iLevel, 0)); }
std::string Potential(const Seen& s) { return modRosterAI::FormatOverall(s.p.GetFutureStars(s.levels.iLevel, 0)); }

// Gives the column list for a page kind. The lists are built on the first call and then kept, so
// the returned reference stays valid and later calls only choose.
const std::vector<Column>& Columns(std::int16_t iKind) {
    using A = clsPlayerAttr;
    using S = clsPlayerSkills;
    // The first six columns of every kind; the name column is written apart.
    static const std::vector<Column> kCommon = {
        {"#", [](const Seen& s) { return UniformNumber(s.p.iNumber); }},
        {"POS", [](const Seen& s) { return HtmlEscape(s.p.GetPos()); }},
        {"NAME", nullptr},
        {"HT", [](const Seen& s) { return modGlobalFunctions::GetHeightText(s.p.Height); }},
        {"WT", [](const Seen& s) { return N(s.p.Weight); }},
        {"YR", [](const Seen& s) { return s.p.GetYearAbbr(); }},
    };
    // Copies the six common columns and adds the page's own after them. It reads kCommon, so
    // kCommon has to be initialised above the four lists that are built through here.
    auto with = [](std::vector<Column> more) {
        std::vector<Column> all = kCommon;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // Work ethic and intelligence are printed as the getter returns them, without the ScaleRating
    // step that the other pages' ratings take. STATUS passes only the id, and RosterStatusText
    // looks the player up again.
    static const std::vector<Column> kRoster = with({
        {"GPA", [](const Seen& s) { return platform::FormatPattern(s.p.dGPA, "0.00"); }},
        {"WE", [](const Seen& s) { return N(s.p.PlayerAttr().GetWorkEthic(s.levels.iLevel)); }},
        {"INT", [](const Seen& s) { return N(s.p.PlayerAttr().GetIntelligence(s.levels.iLevel)); }},
        {"STATUS", [](const Seen& s) { return RosterStatusText(s.p.Id); }},
        {"High School", [](const Seen& s) { return ' ' + HtmlEscape(s.p.GetHighSchoolState(1)); }},
        {"OVR", Current},
        {"POT", Potential},
    });
    static const std::vector<Column> kAttributes = with({
        {"ACC", Scaled(&A::GetAcceleration)}, {"AGGR", Scaled(&A::GetAggressiveness)}, {"AGL", Scaled(&A::GetAgility)},
        {"INS", Scaled(&A::GetInstincts)},     {"JMP", Scaled(&A::GetJumping)},         {"SPD", Scaled(&A::GetSpeed)},
        {"STR", Scaled(&A::GetStrength)},      {"DISC", Scaled(&A::GetDiscipline)},     {"DUR", Scaled(&A::GetDurability)},
        {"EN", Scaled(&A::GetEndurance)},      {"CUR", Current},                        {"POT", Potential},
    });
    // Arm strength is the one rating here that comes from the attributes; the rest are skills.
    static const std::vector<Column> kOffDef = with({
        {"AS", Scaled(&A::GetArmStrength)}, {"PA", Scaled(&S::GetPassAccuracy)}, {"PT", Scaled(&S::GetPassTouch)},
        {"RUN", Scaled(&S::GetRunning)},    {"HND", Scaled(&S::GetHands)},       {"RR", Scaled(&S::GetRouteRunning)},
        {"RB", Scaled(&S::GetRunBlock)},    {"PB", Scaled(&S::GetPassBlock)},    {"PR", Scaled(&S::GetPassRush)},
        {"POA", Scaled(&S::GetPointOfAttack)}, {"TAK", Scaled(&S::GetTackling)}, {"COV", Scaled(&S::GetCoverage)},
        {"CUR", Current},                   {"POT", Potential},
    });
    // Every rating of the pages, snapping and returning too, is seen at the
    // level of the scout in charge of the player's position.
    static const std::vector<Column> kSpecial = with({
        {"LS", Scaled(&S::GetLongSnapping)}, {"PNA", Scaled(&S::GetPuntAccuracy)},
        {"PNL", Scaled(&S::GetPuntLength)},  {"KA", Scaled(&S::GetKickAccuracy)},
        {"KS", Scaled(&S::GetKickStrength)}, {"KOL", Scaled(&S::GetKickoffLength)},
        {"PR", Scaled(&S::GetPuntReturn)},   {"KR", Scaled(&S::GetKickReturn)},
        {"CUR", Current},                    {"POT", Potential},
    });
    switch (iKind) {
    case 1: return kRoster;
    case 2: return kAttributes;
    case 3: return kOffDef;
    case 4: return kSpecial;
    // WriteRosterPage relies on this exception to refuse a bad kind before it does any work.
    default: throw std::invalid_argument("no roster page of kind " + N(iKind));
    }
}

} // namespace

// Reduces a player's state to one short text. The tests run in order and the first match wins, so
// an injured player who is also redshirted reads Redshirt, and his injury is not shown. An id the
// player list does not know gives an empty text.
std::string RosterStatusText(std::int32_t lPlayerId) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!pPlayer)
        return {};
    const clsPlayer& p = *pPlayer;
    if (p.iRedshirt == 1)
        return "Redshirt";
    if (p.iTransfer == 2)
        return "Transfer";
    if (p.iSuspend == 1)
        return "Suspended";
    // Must come before the injury tests: past this point the player is taken to be hurt and the
    // injury fields are read.
    if (p.Health == 0)
        return " OK";
    // From 5 upwards no range of weeks is given.
    if (p.InjuryReport >= 5)
        return " O (Year)";
    // The first letter of the injury report, then a range of one week either side of TimeInjured:
    // a report beginning with Q and a time of 4 give "Q (3-5 wks)" after a leading space.
    return ' ' + p.GetInjuryReport().substr(0, 1) + " (" + platform::FormatNumber(p.TimeInjured - 1) + "-" +
           platform::FormatNumber(p.TimeInjured + 1) + " wks)";
}

// Appends one group as a table inside a row of the page's outer table. Every call goes through the
// whole roster and keeps its order, so players stay sorted within the group. A group without
// players still gets its title and headings.
void WriteRosterGroup(PageLines& page, std::int16_t iGroup, const std::vector<SortEntry>& roster, std::int16_t iCount,
                      std::int16_t iTeamId, std::int16_t iKind) {
    // The number is not checked here; callers must pass 1 to 8.
    const Group& g = kGroups[iGroup - 1];
    const std::vector<Column>& columns = Columns(iKind);
    page.push_back("<tr><td width=100% align=center colspan=4>");
    page.push_back(modScreenReports::ContentTable());
    // The title spans however many columns the kind has: 13 for the roster page, which is six
    // common ones and seven of its own.
    page.push_back("<tr><td class=c2 colspan=" + N(static_cast<long long>(columns.size())) + "><b>" + g.sTitle +
                   "</b></td></tr>");
    std::string sHead = "<tr>";
    for (const Column& c : columns)
        sHead += std::string("<td class=c7>") + c.sCaption + "</td>";
    page.push_back(sHead + "</tr>");
    // Entries are numbered from 1, so slot 0 is not read and the vector must hold at least iCount
    // + 1 elements.
    for (std::int16_t i = 1; i <= iCount; ++i) {
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(roster[static_cast<std::size_t>(i)].lId);
        if (!pPlayer || std::find(g.positions.begin(), g.positions.end(), pPlayer->pos) == g.positions.end())
            continue;
        const clsPlayer& p = *pPlayer;
        // The levels depend on the player's position as well as the team, so they are fetched for
        // each row, once, and then serve all its cells.
        const Seen seen{p, modScoutingView::GetScoutLevels(iTeamId, p.GetPos())};
        std::string s = "<tr>";
        for (const Column& c : columns) {
            if (!c.fnValue) {
                // A starter role above 0 for this team adds the (S) mark to the name, inside the
                // link.
                const std::string sName =
                    p.GetFullName() + (modRosterAI::GetStarterRole(p.Id, iTeamId) > 0 ? " (S)" : "");
                s += "<td class=c6>" + CardLink(p.Id, sName) + "</td>";
            } else {
                s += "<td class=c3>" + c.fnValue(seen) + "</td>";
            }
        }
        page.push_back(s + "</tr>");
    }
    page.insert(page.end(), {"</table>", "", "</td></tr>"});
}

void WriteRosterPage(std::int16_t iTeamId, const std::filesystem::path& path, std::int16_t iKind) {
    // Called only for its exception. It has to stand before kSubtitles is indexed below, as
    // nothing else checks the kind.
    Columns(iKind); // an unknown kind writes nothing
    std::int16_t iCount = 0;
    const std::vector<SortEntry> roster = ListRosterPlayers(iTeamId, iCount);
    PageLines page;
    OpenTeamPage(page, iTeamId, " Roster", kSubtitles[iKind], 4);
    for (std::int16_t g = 1; g <= 8; ++g) {
        page.push_back("");
        WriteRosterGroup(page, g, roster, iCount, iTeamId, iKind);
    }
    page.insert(page.end(), {"", "</table>", "", "</body>"});
    // The page is saved in one go at the end, so an exception while the lines are being built
    // leaves the file at path untouched.
    modScreenReports::SavePage(path, page);
}

// --- The depth chart ---

namespace {

// A cell of a chart row: nothing (an empty cell) or an entry, whose id may be 0.
using ChartCell = std::optional<std::int32_t>;
// One column of the chart. The function takes the team and an entry number from 1 and returns a
// player id.
struct ChartColumn {
    const char* sCaption;
    std::function<std::int32_t(const clsTeam&, std::int16_t)> fnEntry; // empty: the column is always empty
};
// Six columns that share one rule for filling their four rows. The rule is handed the group
// itself, so plain functions such as Entries1To4 can serve several groups.
struct ChartGroup {
    ChartColumn columns[6];
    // The cell of row r (1 to 4) and column c (0 to 5).
    std::function<ChartCell(const ChartGroup&, const clsTeam&, int, int)> fnCell;
};

// The row number is the entry number. This rule alone accepts a column without a function, which
// the last defensive group needs for its blank sixth column.
ChartCell Entries1To4(const ChartGroup& g, const clsTeam& t, int r, int c) {
    if (!g.columns[c].fnEntry)
        return std::nullopt;
    return g.columns[c].fnEntry(t, static_cast<std::int16_t>(r));
}
// Coverage places hold one player each: only the first row shows them.
ChartCell Coverage(const ChartGroup& g, const clsTeam& t, int r, int c) {
    // Rows 2 to 4 are left blank instead of showing a dash, since a dash stands for a place with
    // nobody in it.
    if (r > 1)
        return std::nullopt;
    // The 1 is only there to fill the argument: the COV functions carry their place number and
    // ignore the entry.
    return g.columns[c].fnEntry(t, 1);
}
// Coverage places 7 to 11, then the holder's three entries and a blank fourth.
ChartCell CoverageAndHolder(const ChartGroup& g, const clsTeam& t, int r, int c) {
    // Columns 0 to 4 are coverage places; column 5 is the holder.
    if (c < 5)
        return Coverage(g, t, r, c);
    return r <= 3 ? g.columns[c].fnEntry(t, static_cast<std::int16_t>(r)) : 0;
}
// Specialists have three entries; the fourth row reads as empty entries.
ChartCell Specialists(const ChartGroup& g, const clsTeam& t, int r, int c) {
    // The getter is not called for row 4. The 0 returned instead is an entry without a player, so
    // ChartCellText prints a dash.
    return r <= 3 ? g.columns[c].fnEntry(t, static_cast<std::int16_t>(r)) : 0;
}

// Each macro pastes its argument onto Get to name the getter: OFF(QB) makes a function that calls
// GetQB(e) on the team's offensive chart. They are undefined again after the table.
#define OFF(NAME) [](const clsTeam& t, std::int16_t e) { return t.OffDepth()->Get##NAME(e); }
#define DEF(NAME) [](const clsTeam& t, std::int16_t e) { return t.DefDepth()->Get##NAME(e); }
#define ST(NAME) [](const clsTeam& t, std::int16_t e) { return t.STDepth()->Get##NAME(e); }
#define COV(PLACE) [](const clsTeam& t, std::int16_t) { return t.STDepth()->GetCoverage(PLACE); }

// The order carries meaning: WriteDepthChartPage takes the groups three at a time, 0 to 2 for
// offence, 3 to 5 for defence and 6 to 8 for special teams. A group put in between would move the
// later ones into the wrong block.
const std::vector<ChartGroup>& ChartGroups() {
    static const std::vector<ChartGroup> k = {
        {{{"QUARTERBACK (2)", OFF(QB)}, {"HALFBACK (2)", OFF(RB)}, {"FULLBACK (2)", OFF(FB)},
          {"SPLIT END(3)", OFF(SE)}, {"FLANKER (3)", OFF(FL)}, {"TIGHT END (2)", OFF(TE)}},
         Entries1To4},
        {{{"LEFT TACKLE (2)", OFF(LT)}, {"LEFT GUARD(2)", OFF(LG)}, {"CENTER (2)", OFF(C)},
          {"RIGHT GUARD (2)", OFF(RG)}, {"RIGHT TACKLE (2)", OFF(RT)}, {"WING BACK", OFF(Wingback)}},
         Entries1To4},
        {{{"SHORT YARD QB (2)", OFF(ShortQB)}, {"SHORT YARD RB (2)", OFF(ShortRB)}, {"3RD DOWN RB (2)", OFF(ThirdRB)},
          {"PASS DOWN FB (2)", OFF(PassFB)}, {"3RD WR (2)", OFF(ThirdWR)}, {"PASS DOWN TE (2)", OFF(PassTE)}},
         Entries1To4},
        {{{"LEFT DE (2)", DEF(LDE)}, {"NOSE TACKLE (2)", DEF(LDT)}, {"4-3 DT (2)", DEF(RDT)},
          {"RIGHT DE (2)", DEF(RDE)}, {"PASS DE (3)", DEF(PDE)}, {"PASS DT (3)", DEF(PDT)}},
         Entries1To4},
        {{{"5TH DL (2)", DEF(DLDepth)}, {"STRONGSIDE LB (2)", DEF(SLB)}, {"WEAKSIDE LB (2)", DEF(WLB)},
          {"MIDDLE LB (2)", DEF(MLB)}, {"3-4 RIGHT ILB (2)", DEF(RILB)}, {"NICKEL LB (2)", DEF(LBDepth)}},
         Entries1To4},
        {{{"PRIMARY CB (2)", DEF(PCB)}, {"SECONDARY CB (2)", DEF(SCB)}, {"FREE SAFETY (2)", DEF(FS)},
          {"STRONG SAFETY (2)", DEF(SS)}, {"NICKEL DB (2)", DEF(DBDepth)}, {"", nullptr}},
         Entries1To4},
        {{{"GUNNER (1)", COV(1)}, {"COV. #2 (1)", COV(2)}, {"COV. #3 (1)", COV(3)}, {"COV. #4 (1)", COV(4)},
          {"COV. #5 (1)", COV(5)}, {"COV. #6 (1)", COV(6)}},
         Coverage},
        {{{"COV. #7 (1)", COV(7)}, {"COV. #8 (1)", COV(8)}, {"COV. #9 (1)", COV(9)}, {"COV. #10 (1)", COV(10)},
          {"COV. #11 (1)", COV(11)}, {"HOLDER (1)", ST(Holder)}},
         CoverageAndHolder},
        {{{"KICKER (1)", ST(K)}, {"PUNTER (1)", ST(P)}, {"KICKOFF (1)", ST(KO)}, {"LONG SNAPPER (1)", ST(LS)},
          {"KICK RETURNER (2)", ST(KR)}, {"PUNT RETURNER (2)", ST(PR)}},
         Specialists},
    };
    return k;
}

#undef OFF
#undef DEF
#undef ST
#undef COV

std::string ChartCellText(const ChartCell& cell) {
    // Tested first because the optional is dereferenced below.
    if (!cell)
        return "<td class=c3></td>";
    // An empty entry, or one whose player has left, is a plain dash: there is no card to link to.
    const auto pPlayer = *cell > 0 ? modGlobals::g_oPlayers->ItemById(*cell) : nullptr;
    if (!pPlayer)
        return "<td class=c3>-</td>";
    return "<td class=c3>" + CardLink(pPlayer->Id, pPlayer->GetAbbrName()) + "</td>";
}

} // namespace

void WriteDepthChartPage(std::int16_t iTeamId, const std::filesystem::path& path) {
    const clsTeam& t = modScreenReports::SiteTeam(iTeamId);
    PageLines page;
    OpenTeamPage(page, iTeamId, " Overview", "Depth Chart", 2);
    page.push_back("");
    static const char* const kBlocks[] = {"Offense", "Defense", "Special Teams"};
    const auto& groups = ChartGroups();
    for (int b = 0; b < 3; ++b) {
        page.insert(page.end(), {"<tr><td width=100% align=center colspan=4>", "",
                                 "<table cellspacing=1 cellPadding=2 width=100% class=standard>",
                                 std::string("<tr><td class=c2 colspan=6><b><center>") + kBlocks[b] +
                                     "</center></b></td></tr>"});
        // Block b owns groups 3b to 3b + 2, so the defence, b = 1, writes groups 3, 4 and 5.
        for (int gi = 3 * b; gi < 3 * b + 3; ++gi) {
            const ChartGroup& g = groups[static_cast<std::size_t>(gi)];
            std::string sCaptions = "<tr>";
            for (const ChartColumn& c : g.columns)
                sCaptions += std::string("<td class=c7>") + c.sCaption + "</td>";
            page.push_back(sCaptions + "</tr>");
            // Each group gets four rows, whatever number stands in brackets in its captions; the
            // group's rule decides what the surplus rows show.
            for (int r = 1; r <= 4; ++r) {
                std::string s = "<tr>";
                for (int c = 0; c < 6; ++c)
                    s += ChartCellText(g.fnCell(g, t, r, c));
                page.push_back(s + "</tr>");
            }
        }
        page.insert(page.end(), {"", "</table>", "", "</td></tr>"});
        // Affects only the blank lines in the page's source, not what is displayed.
        if (b != 1)
            page.push_back("");
    }
    page.insert(page.end(), {"</table>", "", "</body>"});
    modScreenReports::SavePage(path, page);
}

} // namespace modGameReports
