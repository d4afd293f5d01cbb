/*
 * Turns one player's record into the texts, colours and ratings of his card and into a four-row
 * statistics grid with a totals line. Loading a card fills the card first, picks a statistic
 * category that suits the position, and then rebuilds the grid. The grid is made in two steps:
 * rows with data are read from the statistics database into m_found, then up to four of them are
 * copied out from the scroll position. A change of category or view reads the rows again, while
 * scrolling only copies from m_found. The player id, category and view must therefore be set
 * before UpdateStats runs.
 */
#include "league/clsPlayerCardModel.h"

#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "league/modRosterAI.h"
#include "common/modScoutingView.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "reports/modPlayerCard.h"
#include "stats/clsPlayerSeasonStats.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>

namespace {

std::string Num(double d) { return platform::FormatNumber(d); }
// Takes long long so that the various integer fields of the statistics can go through one function
// without narrowing.
std::string Int(long long l) { return std::to_string(l); }

// Works on its own copy of the text, so the caller's string keeps its case. The cast to unsigned
// char is needed because toupper is undefined for negative char values, which accented letters can
// have.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// One statistic column of a category: header, tip and the value's text.
struct StatColumn {
    const char* sCaption;
    const char* sTip;
    // Turns a loaded statistics line into the cell's text. Counts go through Int, averages and
    // percentages through Num.
    std::function<std::string(const clsPlayerSeasonStats&)> fnValue;
};
using S = const clsPlayerSeasonStats&;
// The name is also the key: FilterPreset and ComboOptions return these same strings and
// FindCategory compares them exactly, so renaming a category means changing it in all three
// places.
struct Category {
    const char* sName;
    std::vector<StatColumn> columns; // columns 4 onward; the rest are blank
};

// The table is built on the first call and kept for the life of the program, so pointers into it
// stay valid. A category may have at most 12 columns, because they are written to slots 4 to 15 of
// a row; the longest ones here, such as Passing, use all 12. Captions may repeat within a
// category, as "Yds" does, since cells are matched by position and not by caption.
const std::vector<Category>& Categories() {
    static const std::vector<Category> kCategories = {
        {"Passing",
         {{"Att", "Attempts", [](S o) { return Int(o.iQBAttempts); }},
          {"Cmp", "Completions", [](S o) { return Int(o.iQBCompletions); }},
          {"Cmp%", "Completion %", [](S o) { return Num(o.GetQBComplPercent()); }},
          {"Yds", "Passing yards", [](S o) { return Int(o.iQBYardsPassing); }},
          {"Y/Att", "Yards per attempt", [](S o) { return Num(o.GetQBYardsPerAttempt()); }},
          {"TD", "Touchdowns", [](S o) { return Int(o.iQBPassingTDs); }},
          {"Int", "Interceptions", [](S o) { return Int(o.iQBPassingInts); }},
          {"Lng", "Longest pass", [](S o) { return Int(o.iQBLongestCompl); }},
          {"GP", "Great passes", [](S o) { return Int(o.iQBGreatPass); }},
          {"BP", "Bad passes", [](S o) { return Int(o.iQBBadPass); }},
          {"Sack", "Times sacked", [](S o) { return Int(o.iQBSacked); }},
          {"Rat", "Quarterback rating", [](S o) { return Num(o.GetQBRating()); }}}},
        {"Rushing",
         {{"Att", "Rushing attempts", [](S o) { return Int(o.iRBRushes); }},
          {"Yds", "Rushing yards", [](S o) { return Int(o.iRBRushingYards); }},
          {"YPG", "Yards per game", [](S o) { return Num(o.GetRushYardsPerGame()); }},
          {"YPC", "Yards per carry", [](S o) { return Num(o.GetRBYardsPerCarry()); }},
          {"Lng", "Longest run", [](S o) { return Int(o.iRBLongestRun); }},
          {"TD", "Touchdowns", [](S o) { return Int(o.iRBRushingTDs); }},
          {"CR", "Created runs", [](S o) { return Int(o.iRBCreateRuns); }},
          {"MH", "Missed holes", [](S o) { return Int(o.iRBMissedHoles); }},
          {"Fum", "Fumbles", [](S o) { return Int(o.iRBFumbles); }},
          {"FLst", "Fumbles lost", [](S o) { return Int(o.iRBFumblesLost); }}}},
        {"Receiving",
         {{"Att", "Receiving attempts", [](S o) { return Int(o.iWRAttempts); }},
          {"Rec", "Receptions", [](S o) { return Int(o.iWRCatches); }},
          {"Yds", "Receiving yards", [](S o) { return Int(o.iWRYardsReceiving); }},
          {"YPG", "Receiving yards per game", [](S o) { return Num(o.GetRecYardsPerGame()); }},
          {"YPC", "Yards per catch", [](S o) { return Num(o.GetWRYardsPerCatch()); }},
          {"YAC", "Yards after catch", [](S o) { return Int(o.iWRYAC); }},
          {"Lng", "Longest catch", [](S o) { return Int(o.iWRLongestRec); }},
          {"TD", "Touchdowns", [](S o) { return Int(o.iWRReceivingTDs); }},
          {"GC", "Great catches", [](S o) { return Int(o.iWRGreatCatches); }},
          {"Drp", "Dropped passes", [](S o) { return Int(o.iWRDroppedPasses); }},
          {"Drp%", "Dropped pass percentage", [](S o) { return Num(o.GetWRDroppedPercent()); }},
          {"IR", "Incorrect routes", [](S o) { return Int(o.iWRIncorrectRoutes); }}}},
        {"Offensive Line",
         {{"KRB", "Key run blocks", [](S o) { return Int(o.iOLRunBlocks); }},
          {"Pck", "Pancakes", [](S o) { return Int(o.iOLPancakes); }},
          {"SA", "Sacks allowed", [](S o) { return Int(o.iOLSacksAllowed); }},
          {"Hld", "Holding penalties", [](S o) { return Int(o.iOLHoldingCalls); }},
          {"FS", "False starts", [](S o) { return Int(o.iOLFalseStarts); }},
          {"MB", "Missed block opportunities", [](S o) { return Int(o.iOLMissedBlocks); }}}},
        {"Kicking",
         {{"XPM", "Extra points made", [](S o) { return Int(o.iKXPM); }},
          {"XPA", "Extra point attempts", [](S o) { return Int(o.iKXPA); }},
          {"1-29M", "Field goals made (<30 yards)", [](S o) { return Int(o.iKFGM29); }},
          {"1-29A", "Field goal attempts (<30 yards)", [](S o) { return Int(o.iKFGA29); }},
          {"30-39M", "Field goals made (30-39 yards)", [](S o) { return Int(o.iKFGM39); }},
          {"30-39A", "Field goal attempts (30-39 yards)", [](S o) { return Int(o.iKFGA39); }},
          {"40-49M", "Field goals made (40-49 yards)", [](S o) { return Int(o.iKFGM49); }},
          {"40-49A", "Field goal attempts (40-49 yards)", [](S o) { return Int(o.iKFGA49); }},
          {"50+M", "Field goals made (50+ yards)", [](S o) { return Int(o.iKFGM50); }},
          {"50+A", "Field goal attempts (50+ yards)", [](S o) { return Int(o.iKFGA50); }},
          {"TFGM", "Total field goals made", [](S o) { return Int(o.GetTotalFGM()); }},
          {"TFGA", "Total field goal attempts", [](S o) { return Int(o.GetTotalFGA()); }}}},
        {"Punting/Kickoffs",
         {{"Att", "Punt attempts", [](S o) { return Int(o.iPNPunts); }},
          {"Yds", "Total punt yards", [](S o) { return Int(o.iPNYards); }},
          {"Avg", "Gross average punt", [](S o) { return Num(o.GetPuntingAve()); }},
          {"Net", "Net average punt", [](S o) { return Num(o.GetNetPuntingAve()); }},
          {"TB", "Touchbacks", [](S o) { return Int(o.iPNTB); }},
          {"I20", "Inside the 20", [](S o) { return Int(o.iPNIn20); }},
          {"Lng", "Longest punt", [](S o) { return Int(o.iPNLG); }},
          {"Blk", "Punts blocked", [](S o) { return Int(o.iPNBlocked); }},
          {"KO", "Kickoff attempts", [](S o) { return Int(o.iKickOffs); }},
          {"Yds", "Total kickoff yards", [](S o) { return Int(o.iKOYards); }},
          {"AVG", "Average kickoff distance", [](S o) { return Num(o.GetAveKickoff()); }},
          {"TB", "Touchbacks", [](S o) { return Int(o.iKTB); }}}},
        {"Kick/Punt Returns",
         {{"KRet", "Kickoff returns", [](S o) { return Int(o.iKickoffReturns); }},
          {"Yds", "Total kickoff return yards", [](S o) { return Int(o.iKickoffRetYards); }},
          {"Avg", "Average return", [](S o) { return Num(o.GetKickRetAve()); }},
          {"Lng", "Longest return", [](S o) { return Int(o.iLongKickRet); }},
          {"TD", "Touchdowns", [](S o) { return Int(o.iKORetTDs); }},
          {"PRet", "Punt returns", [](S o) { return Int(o.iPuntReturns); }},
          {"Yds", "Total punt return yards", [](S o) { return Int(o.iPuntRetYards); }},
          {"Avg", "Average return", [](S o) { return Num(o.GetPuntRetAve()); }},
          {"Lng", "longest return", [](S o) { return Int(o.iLongPuntRet); }},
          {"TD", "Touchdowns", [](S o) { return Int(o.iPuntRetTDs); }},
          {"FC", "Fair catches", [](S o) { return Int(o.iPuntFC); }}}},
        {"Defense",
         {{"Tack", "Total tackles", [](S o) { return Num(o.GetDefTotalTackles()); }},
          {"Solo", "Solo tackles", [](S o) { return Num(o.iDefSoloTackles); }},
          {"Ast", "Assisted tackles", [](S o) { return Num(o.iDefAstTackles); }},
          {"Sack", "Sacks", [](S o) { return Num(o.iDefSacks); }},
          {"Stf", "Stuffs", [](S o) { return Int(o.iDefStuffs); }},
          {"Hur", "QB hurries", [](S o) { return Int(o.iDefQBHurrys); }},
          {"DP", "Deflected passes", [](S o) { return Int(o.iDefDeflectedPasses); }},
          {"FF", "Forced fumbles", [](S o) { return Int(o.iDefForcedFumbles); }},
          {"PD", "Passes defensed", [](S o) { return Int(o.iDefPassDefenses); }},
          {"MT", "Missed tackles", [](S o) { return Int(o.iDefMissedTackles); }},
          {"OOP", "Out of position errors", [](S o) { return Int(o.iDefOutofPosition); }},
          {"BPA", "Big plays allowed", [](S o) { return Int(o.iDefBigPlaysAllowed); }}}},
        {"Defensive Turnovers",
         {{"Int", "Interceptions", [](S o) { return Int(o.iDefInts); }},
          {"Yds", "Interception return yards", [](S o) { return Int(o.iDefIntYards); }},
          {"Avg", "Average interception return", [](S o) { return Num(o.GetDefYardsPerInt()); }},
          {"Fum", "Fumble recoveries", [](S o) { return Int(o.iDefRecFumbles); }},
          {"Yds", "Fumble return yards", [](S o) { return Int(o.iDefRecFumbleYards); }},
          {"Avg", "Average fumble return", [](S o) { return Num(o.GetDefYardsPerFumble()); }},
          {"TD", "Defensive touchdowns", [](S o) { return Int(o.iDefTDs); }}}},
    };
    return kCategories;
}

// Gives nullptr for a name that is not in the table, including an empty one, so callers must test
// the result before using its columns.
const Category* FindCategory(const std::string& sName) {
    for (const Category& c : Categories())
        if (sName == c.sName) return &c;
    return nullptr;
}

// Marks a row as having no data. The dash in slot 1 is the signal that UpdateStats looks for when
// it decides whether to keep the row, so it must not be used there for anything else.
void Dashes(clsPlayerCardModel::RowTexts& s) {
    for (std::size_t i = 1; i <= 20; ++i) s[i] = "-";
}

// The game log is read only while this holds; in other stages that view has neither rows nor
// totals.
bool IsSeason() { return modGlobals::g_oConfig->GetStage() == "Season"; }

// The cap of 21 matches the highest week that FillPlayerStats will look up in the schedule. In
// week 9 this gives 9; a week number of 23 gives 21.
std::int16_t LastWeek() { return std::min<std::int16_t>(modGlobals::g_oConfig->iWeek, 21); }

} // namespace

// The category a card opens with, by position number from 1 to 17. Position 4 gives "Receiving"
// and 12 gives "Defense". A number outside that range gives an empty text, which LoadPlayerCard
// takes as leaving the current category alone.
std::string clsPlayerCardModel::FilterPreset(std::int16_t iPos) {
    if (iPos == 1) return "Passing";
    if (iPos == 2 || iPos == 3) return "Rushing";
    if (iPos == 4 || iPos == 5) return "Receiving";
    if (iPos >= 6 && iPos <= 8) return "Offensive Line";
    if (iPos >= 9 && iPos <= 15) return "Defense";
    if (iPos == 16) return "Kicking";
    if (iPos == 17) return "Punting/Kickoffs";
    return "";
}

std::string clsPlayerCardModel::OutlinePrefix(std::int16_t iPos) {
    // Indexed directly by position number, so slot 0 is a filler and the order must follow the
    // numbering: 12 gives "lb" and 16 gives "k". The range test below keeps other numbers from
    // reading past the table.
    static const char* const kPrefix[] = {"", "qb", "rb", "rb", "wr", "wr", "ol", "ol", "ol", "dl",
                                          "dl", "lb", "lb", "db", "db", "db", "k", "p"};
    return iPos >= 1 && iPos <= 17 ? kPrefix[iPos] : "";
}

// The tests run in sequence, so the last return is reached only for positions 9 to 15. For
// positions 1 to 17 the list contains the category that FilterPreset picks, and the two must be
// kept in step or the card would open on a category the list does not offer.
std::vector<std::string> clsPlayerCardModel::ComboOptions(std::int16_t iPos) {
    if (iPos < 6) return {"Passing", "Rushing", "Receiving", "Offensive Line", "Kick/Punt Returns"};
    if (iPos < 9) return {"Offensive Line"};
    if (iPos >= 16) return {"Kicking", "Punting/Kickoffs"};
    return {"Defense", "Defensive Turnovers", "Kick/Punt Returns"};
}

// More stars give a smaller height: 1 star gives 2745 and 4.5 stars give 390. Only exact half
// steps match; these are exact in binary, so comparing doubles with == works for them. A value not
// in the table, such as 5 or 2.3, gives 0.
std::int16_t clsPlayerCardModel::GetOutlineHeight(double dStars) {
    static const struct {
        double dStars;
        std::int16_t iHeight;
    } kHeights[] = {{0, 3510}, {0.5, 3090}, {1, 2745}, {1.5, 2435}, {2, 2070},
                    {2.5, 1730}, {3, 1425}, {3.5, 1090}, {4, 735}, {4.5, 390}};
    for (const auto& h : kHeights)
        if (dStars == h.dStars) return h.iHeight;
    return 0;
}

// The returned reference is to m_card, which the next call overwrites. The team comes from the
// caller and not from the player's record; it decides both the scouting levels and the colours of
// the card.
const clsPlayerCardModel::Card& clsPlayerCardModel::LoadPlayerCard(std::int32_t lPlayerId, const std::string& sTeamId) {
    // Starting from an empty card keeps texts that are set only in some cases, such as the injury,
    // from carrying over from the player shown before.
    m_card = Card{};
    lCardPlayerId = lPlayerId;
    g_sTeamId = sTeamId;
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!pPlayer) {
        asCategories.clear();
        // The grid is rebuilt even without a player record, so that the previous player's rows do
        // not stay on the card.
        UpdateStats();
        return m_card;
    }
    const clsPlayer& p = *pPlayer;
    Card& c = m_card;
    c.lId = lPlayerId;
    const std::string sPos = p.GetPos();

    asCategories = ComboOptions(p.pos);
    // This replaces any category the user chose on an earlier card. It has to happen before the
    // UpdateStats call at the end, which reads sStatFilter for both titles and values.
    if (const std::string sPreset = FilterPreset(p.pos); !sPreset.empty()) sStatFilter = sPreset;

    // Key statistics of this season: "0" where he has no line.
    modPlayerCard::KeyStatTexts asCaptions, asValues;
    modPlayerCard::GetKeyStatCaptions(sPos, asCaptions);
    // Slots are filled before the call, so one that GetKeyStatValues leaves alone still shows a
    // number.
    for (std::size_t i = 1; i <= 5; ++i) asValues[i] = "0";
    modPlayerCard::GetKeyStatValues(lPlayerId, sPos, asValues);
    for (std::size_t i = 1; i <= 5; ++i) {
        c.asQuickLabel[i] = asCaptions[i];
        c.asQuickStat[i] = asValues[i];
    }

    modPlayerCard::RatingTexts asNames;
    modPlayerCard::GetPositionRatingNames(sPos, asNames);
    // Slots 1 to 10 hold the ratings of the position; the general attributes follow in slots 11 to
    // 21.
    for (std::size_t i = 1; i <= 10; ++i) c.asRatTitle[i] = asNames[i];

    c.sMood = "Morale: " + p.GetMorale();
    c.sMorale = modPlayerCard::GetMoralePhrase(lPlayerId);

    const auto iTeam = static_cast<std::int16_t>(std::atoi(sTeamId.c_str()));
    // The same levels feed the stars, position ratings and attributes below, so the figures on one
    // card rest on one degree of scouting.
    const auto levels = modScoutingView::GetScoutLevels(iTeam, sPos);

    c.sName = p.GetFullName();
    c.sPos = sPos;
    c.sNum = Int(p.iNumber);
    c.sYear = p.GetYearAbbr();
    c.sHt = modGlobalFunctions::GetHeightText(p.Height);
    c.sWt = Int(p.Weight);
    c.sIdealWt = Int(p.iTargetWeight);
    c.sAge = Int(p.GetAge());
    c.sSchool = p.GetHighSchoolState(0);
    c.sPlayerType = p.GetPlayerType();
    std::string sPrefix;
    c.sPhoto = modGlobalFunctions::GetPlayerPhotoPath(lPlayerId, sPrefix);

    // A national rank of 0 means he was not ranked. A quarterback ranked 120th and 8th at his
    // position would read "#120 nationally, #8 QB", given that position text.
    c.sRecruit = p.RecruitRank != 0 ? "#" + Int(p.RecruitRank) + " nationally, #" + Int(p.RecruitPosRank) + " " + sPos
                                    : "Ranking not available";

    // Status: the first that applies; only an injury shows its marker.
    if (p.iRedshirt == 1) c.sStatus = "Redshirt";
    else if (p.iTransfer == 2) c.sStatus = "Transfer";
    else if (p.iSuspend == 1) c.sStatus = "Suspended";
    else if (p.Health != 0) {
        c.sStatus = "Injured";
        c.bInjuryShown = true;
        c.sInjury = p.GetInjury();
        // Yellow needs both a report of 3 or less and no suspension value above 0; everything else
        // is red.
        c.lInjuryColor = p.iSuspend <= 0 && p.InjuryReport <= 3 ? kYellow : kRed;
        // The estimate is one week either side of the stored time, so 3 reads "2-4 weeks". A
        // report of 4 is red but still gets an estimate; from 5 on only the injury is named.
        if (p.InjuryReport < 5)
            c.sInjury += ", " + Num(p.TimeInjured - 1) + "-" + Num(p.TimeInjured + 1) + " weeks";
    } else c.sStatus = "OK";

    c.sSch = p.iScholarship < 1 ? "No" : "Yes";
    const double dCurr = p.GetCurrStars(levels.iLevel, 0), dFuture = p.GetFutureStars(levels.iLevel, 0);
    c.sOverall = modRosterAI::FormatOverall(dCurr) + "/" + modRosterAI::FormatOverall(dFuture);

    c.sOutlinePrefix = OutlinePrefix(p.pos);
    c.iBlackHeight = GetOutlineHeight(p.GetFutureStars(levels.iLevel, 4));
    c.iPotentialHeight = GetOutlineHeight(p.GetCurrStars(levels.iLevel, 4));

    modPlayerCard::RatingTexts asValuesR;
    modPlayerCard::GetPositionRatingValues(lPlayerId, levels.iLevel, levels.iSTLevel, asValuesR);
    for (std::size_t i = 1; i <= 10; ++i) c.asRating[i] = asValuesR[i];

    std::array<std::string, 6> asTitles;
    std::array<clsRecord, 6> oRecords;
    p.GetPersonalBestList(asTitles, oRecords);
    for (std::size_t i = 1; i <= 5; ++i) {
        const std::string sValue = Num(oRecords[i].dValue);
        // Titles that begin with "Long" come before the value, others after it in lower case. A
        // title "Long Run" with 54 reads "Long Run of 54", while "Rushing Yards" with 210 reads
        // "210 rushing yards".
        std::string s = asTitles[i].substr(0, 4) == "Long" ? asTitles[i] + " of " + sValue : sValue + " " + [&] {
            std::string t = asTitles[i];
            for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            return t;
        }();
        // A record without an opponent id ends in the year alone, as in " - 2015"; one with an
        // opponent ends in " vs. " with the team name and the year in brackets. A team that cannot
        // be found leaves the name empty.
        if (oRecords[i].iOpp <= 0) {
            s += " - " + Int(oRecords[i].iYear);
        } else {
            const auto pOpp = modGlobals::g_oTeams->ItemById(oRecords[i].iOpp);
            s += " vs. " + (pOpp ? pOpp->GetTeamName() : std::string()) + " (" + Int(oRecords[i].iYear) + ")";
        }
        c.asRecords[i] = s;
    }

    static const char* const kAttrTitles[] = {"Arm Strength", "Acceleration", "Agility",  "Speed",
                                              "Strength",     "Jumping",      "Instincts", "Aggressiveness",
                                              "Discipline",   "Intelligence", " Work Ethic"};
    const clsPlayerAttr& a = p.PlayerAttr();
    const std::int16_t iL = levels.iLevel;
    // The order must match kAttrTitles entry for entry, because the loop below pairs title and
    // value by index alone.
    const std::int16_t aiAttr[] = {a.GetArmStrength(iL), a.GetAcceleration(iL), a.GetAgility(iL),
                                   a.GetSpeed(iL),       a.GetStrength(iL),     a.GetJumping(iL),
                                   a.GetInstincts(iL),   a.GetAggressiveness(iL), a.GetDiscipline(iL),
                                   a.GetIntelligence(iL), a.GetWorkEthic(iL)};
    for (std::size_t i = 0; i < 11; ++i) {
        c.asRatTitle[11 + i] = kAttrTitles[i];
        c.asRating[11 + i] = Int(modRosterAI::ScaleRating(aiAttr[i]));
    }

    // The projected-potential sentence appears only when current and future stars are exactly
    // equal at this team's scouting level.
    c.sPotential = dCurr == dFuture ? p.GetFirstName() + " is currently at his projected potential."
                                    : p.GetPotentialReport();

    // When no team has this id, the colours, abbreviation, marquee and logo stay as a new Card has
    // them.
    if (const auto pTeam = modGlobals::g_oTeams->Item(sTeamId)) {
        c.lPrimary = pTeam->GetPrimaryColor();
        c.lSecondary = pTeam->GetSecondaryColor();
        c.lShade = pTeam->GetShadeColor();
        c.lText = pTeam->GetTextColor();
        // A secondary colour of 0 would be black, so these two label colours switch to white;
        // lSecondary itself keeps the 0.
        c.lQuickLabelColor = c.lAbbrColor = c.lSecondary == 0 ? kWhite : c.lSecondary;
        c.sTeamAbbr = pTeam->GetTeamAbbr() + " ";
        const std::string sName = Upper(pTeam->GetFullTeamName());
        // Joins nine copies of the name with eight gaps and none after the last. The gap after the
        // sixth copy is two spaces wide, the others four.
        for (int i = 1; i <= 9; ++i) {
            c.sMarquee += sName;
            if (i < 9) c.sMarquee += i == 6 ? "  " : "    ";
        }
        c.sLogo = modNavigation::GetBlackHelmetPath(pTeam->GetTeamAbbr());
    }
    // Comes last because the grid depends on the player id and category set above.
    UpdateStats();
    return m_card;
}

// Slot 0 is unused, so the indexes match those of the rows. The first three titles follow the view
// and the rest the category; titles beyond the category's columns, or from 4 on for an unknown
// category, stay empty.
std::array<clsPlayerCardModel::Title, 16> clsPlayerCardModel::StatGridColumns() const {
    std::array<Title, 16> t;
    if (iStatType == 1) {
        t[1].sCaption = "Year";
        t[2].sCaption = "GP";
        t[3].sCaption = "GS";
    } else {
        t[1].sCaption = "Week";
        t[2].sCaption = "Opp";
        t[3].sCaption = "Res";
    }
    if (const Category* pCat = FindCategory(sStatFilter))
        for (std::size_t i = 0; i < pCat->columns.size(); ++i)
            t[4 + i] = {pCat->columns[i].sCaption, pCat->columns[i].sTip};
    return t;
}

void clsPlayerCardModel::FillColumns(const clsPlayerSeasonStats& o, const std::string& sCategory, RowTexts& sStats) {
    const Category* pCat = FindCategory(sCategory);
    if (!pCat) return;
    // The caller reuses one row for line after line, so old cells must go first. "Offensive Line"
    // fills only slots 4 to 9, and without this, dashes from an earlier missing line would remain
    // in 10 to 15.
    for (std::size_t k = 4; k <= 15; ++k) sStats[k].clear();
    for (std::size_t i = 0; i < pCat->columns.size(); ++i) sStats[4 + i] = pCat->columns[i].fnValue(o);
}

// iYear has three meanings. With iSeason 1 it is a season, or 0 for the career total; with any
// other iSeason it is a week number. Thus 2018 with 1 reads PlayerStats2018, and 3 with 0 reads
// Week3Stats. A missing table or player line gives a row of dashes instead of an error.
void clsPlayerCardModel::FillPlayerStats(std::int32_t lPId, std::int16_t iYear, RowTexts& sStats,
                                         std::int16_t iSeason) const {
    auto& db = modDatabase::g_dbStats;
    clsPlayerSeasonStats o;
    const bool bSeasonLine = iSeason == 1;
    if (bSeasonLine && iYear != 0) {
        const std::string sTable = "PlayerStats" + Int(iYear);
        if (!db.TableExists(sTable)) return Dashes(sStats);
        // A table name cannot be a bound parameter in SQL, so it is joined into the text from a
        // fixed word and an integer; the player id is bound.
        const auto row = db.QueryRow("Select * from " + sTable + " where PlayerId = ?", {static_cast<long long>(lPId)});
        if (!row) return Dashes(sStats);
        o.LoadRecordsetStats(*row, 1);
    } else if (bSeasonLine) {
        const std::int16_t iLast = modGlobals::g_oConfig->iYearStart;
        // Covers the same five seasons that UpdateStats lists one by one, so the total and the
        // rows span the same years: 2014 to 2018 when iYearStart is 2018.
        modPlayerCard::LoadCareerStats(lPId, o, static_cast<std::int16_t>(iLast - 4), iLast);
    } else {
        // A week without its table has no game for anyone.
        const std::string sTable = "Week" + Int(iYear) + "Stats";
        if (!db.TableExists(sTable)) return Dashes(sStats);
        const auto row = db.QueryRow("Select * from " + sTable + " where PlayerId = ?", {static_cast<long long>(lPId)});
        if (!row) return Dashes(sStats);
        o.LoadRecordsetStats(*row, 2);
    }
    // Besides being shown, this label marks the row as found and is read back as a number by
    // ShowRows.
    sStats[1] = iYear == 0 ? "Total" : Int(iYear);
    if (bSeasonLine) {
        sStats[2] = Int(o.iGames);
        sStats[3] = Int(o.iGameStart);
    } else {
        // These dashes remain when the game is not found in the schedule. Slot 1 already holds the
        // week, so the row is still kept.
        sStats[2] = sStats[3] = "-";
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPId);
        // The range test comes before the lookup because iYear is used directly as an index into
        // the weekly schedules. The game id is the one loaded with the week's line.
        const auto pGame = iYear >= 1 && iYear <= 21 ? modGlobals::g_oWeekSchedule[iYear].ItemById(o.GameId) : nullptr;
        if (pGame) {
            // A player whose team is not the away side is taken to be on the home side, also when
            // his record cannot be found. For an away player in a game that ended 24 to 17 for the
            // visitors, lOwn is 24 and lOther 17, which gives "W".
            const bool bAway = pPlayer && pGame->AwayId == pPlayer->Team;
            const std::int16_t iOpp = bAway ? pGame->HomeId : pGame->AwayId;
            const auto lOwn = bAway ? pGame->GetTotalAwayScore() : pGame->GetTotalHomeScore();
            const auto lOther = bAway ? pGame->GetTotalHomeScore() : pGame->GetTotalAwayScore();
            const auto pOpp = modGlobals::g_oTeams->ItemById(iOpp);
            sStats[2] = pOpp ? pOpp->GetTeamAbbr() : std::string();
            sStats[3] = lOwn > lOther ? "W" : "L";
        }
    }
    FillColumns(o, sStatFilter, sStats);
}

void clsPlayerCardModel::UpdateStats() {
    m_grid = Grid{};
    m_grid.titles = StatGridColumns();
    m_found.clear();
    RowTexts s;
    // Copies the shared row into m_found unless it is marked as missing. Seasons or weeks without
    // a line therefore leave gaps in the numbering but no blank rows. Only slots 1 to 15 are
    // taken, since those are the columns of the grid.
    auto keep = [&] {
        if (s[1] == "-") return;
        std::array<std::string, 16> row;
        for (std::size_t k = 1; k <= 15; ++k) row[k] = s[k];
        m_found.push_back(row);
    };
    const std::int16_t iYearStart = modGlobals::g_oConfig->iYearStart;
    if (lCardPlayerId > 0 && iStatType == 1) {
        // Reads oldest first, so m_found is in rising order, which ShowRows relies on to take the
        // first four rows that qualify.
        for (std::int16_t y = static_cast<std::int16_t>(iYearStart - 4); y <= iYearStart; ++y) {
            FillPlayerStats(lCardPlayerId, y, s, 1);
            keep();
        }
        FillPlayerStats(lCardPlayerId, 0, s, 1);
        // Slot 1, with its "Total" label, is left out of the totals line.
        for (std::size_t k = 2; k <= 15; ++k) m_grid.totals[k] = s[k];
    } else if (lCardPlayerId > 0 && IsSeason()) {
        for (std::int16_t w = 1; w <= LastWeek(); ++w) {
            FillPlayerStats(lCardPlayerId, w, s, 0);
            keep();
        }
        // The totals of the game log come from the stored line of the current season and are not
        // added up from the weeks.
        FillPlayerStats(lCardPlayerId, iYearStart, s, 1);
        // A season line puts games and starts in these two slots, but in this view the columns are
        // headed "Opp" and "Res", so the numbers must not show there.
        s[2] = s[3] = "-";
        for (std::size_t k = 2; k <= 15; ++k) m_grid.totals[k] = s[k];
    }
    iStatRows = static_cast<std::int16_t>(m_found.size());
    m_grid.bScrollEnabled = iStatRows > 4;
    // With all five seasons found, scrolling is enabled and the maximum is 2: place 1 shows the
    // first four and place 2 the last four. The maximum is never below 2, so the clamp in ScrollTo
    // always gets a valid range.
    m_grid.iScrollMax = iStatRows < 7 ? 2 : static_cast<std::int16_t>(iStatRows - 1);
    // Must be set before ShowRows, which reads it to choose the first row.
    m_grid.iScrollValue = 1;
    ShowRows();
}

void clsPlayerCardModel::ShowRows() {
    // The scroll position is a place among the candidates, not among the rows
    // found: in the season view it skips that many less one of the oldest of
    // the five seasons, in the game log it is the week the rows start from.
    // The places after the last row found stay empty, never holding an
    // earlier row.
    const std::int16_t iTop = std::max<std::int16_t>(m_grid.iScrollValue, 1);
    // With iYearStart 2018, place 1 starts from 2014 and place 2 from 2015. In the game log, place
    // 3 starts from week 3, or from the next week found if he has no line for it.
    const int iFrom = iStatType == 1 ? modGlobals::g_oConfig->iYearStart - 5 + iTop : iTop;
    std::size_t r = 1;
    for (std::size_t r2 = 1; r2 <= 4; ++r2) m_grid.rows[r2] = {};
    for (const auto& row : m_found) {
        if (r > 4) break;
        if (std::atoi(row[1].c_str()) >= iFrom) m_grid.rows[r++] = row;
    }
}

// While scrolling is disabled, a request only puts the position back to 1; the rows are already
// drawn from there by UpdateStats. Otherwise the value is held between 1 and the maximum and the
// rows are copied again without touching the database.
void clsPlayerCardModel::ScrollTo(std::int16_t iValue) {
    if (!m_grid.bScrollEnabled) {
        iStatTop = 1;
        m_grid.iScrollValue = 1;
        return;
    }
    m_grid.iScrollValue = std::clamp<std::int16_t>(iValue, 1, m_grid.iScrollMax);
    iStatTop = m_grid.iScrollValue;
    ShowRows();
}

// Only the exact text "Season" selects the season view; any other text selects the game log. The
// rows are read again because the two views use different tables and titles.
void clsPlayerCardModel::SetStatType(const std::string& sType) {
    iStatType = sType == "Season" ? 1 : 2;
    UpdateStats();
}

// The name is not checked here. One that is not in the category table leaves the grid without
// statistic titles. The choice lasts until a card is loaded for a player whose position has a
// preset.
void clsPlayerCardModel::SetStatFilter(const std::string& sCategory) {
    sStatFilter = sCategory;
    UpdateStats();
}
