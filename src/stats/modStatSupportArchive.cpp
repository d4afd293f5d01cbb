// The record archives and the team hall of fame: the statements over the
// season and career views and the all-time rosters, and the archive grid's
// columns, whose fields the statements order on and the rows show.
#include "stats/modStatSupport.h"

#include "season/modRanking.h"
#include "platform/Numbers.h"

#include <array>

namespace modStatSupport {

namespace {

// How an archive cell shows its field.
enum class eCell : std::uint8_t { Blank, Text, OneDecimal, Position, TimesHundred, MadeOfTried };

// One entry serves two readers: ArchiveSQL orders on its fields and GetArchiveCell prints them, so
// a changed field name alters both the sort and the display. Entries are filled by position and
// the trailing members may be left off. An entry written {} has no field, no caption and no
// tooltip, which makes it an empty column.
struct ArchiveColumn {
    const char* sCaption = "";
    const char* sTip = "";
    const char* sField = nullptr; // the season view's field; nullptr: shows and orders nothing
    // The career view's field is the season one with this appended: "S" a
    // sum, "M" a maximum, "" a figure worked out from the sums.
    const char* sCareer = "";
    bool bDesc = true;            // the natural order: most first
    // Text suits plain counts. Any column with another form has to name it, and MadeOfTried also
    // needs sThen, because its cell is built from both fields.
    eCell eShow = eCell::Text;
    // Both fields take the one sCareer, so a pair has to be stored under the same suffix: DefSacks
    // with DefSacksYL becomes DefSacksS with DefSacksYLS.
    const char* sThen = nullptr;  // a second order key, same suffix and direction
};

// The position in kArchive is the category number that LeaderCategoryIndex returns, so the entries
// must stay in the order of the leader categories. Slot 0 is left empty because 0 means an unknown
// category.
struct ArchiveCategory {
    const char* sSeasonView;
    const char* sCareerView;
    // The text opens with " where", so a filter that follows it has to continue with AND. Marks
    // that contain an "or" are held in brackets, otherwise a later AND would bind to their second
    // half only.
    const char* sQualifier;       // nullptr: the category has none
    // Set exactly where sQualifier is set, which lets ArchiveSQL test just one of the two. The
    // same mark is held against the career sum: a passer with 60 attempts in each of two seasons
    // fails it in both seasons but passes it with 120 over the career.
    const char* sCareerQualifier;
    // The 15 slots let a column code from 1 to 14 serve as the index directly. Captions repeat, as
    // the three "Yds" of the punting entry do, so a column is known by its code and not by its
    // caption.
    std::array<ArchiveColumn, 15> aColumns; // by code; slot 0 unused
};

// The values for bDesc, kept to one letter so that the rows of the table stay readable. D puts the
// highest figure first, A the lowest, which suits figures such as interceptions thrown and gives
// names their alphabetical order.
constexpr bool D = true;
constexpr bool A = false;
constexpr auto O1 = eCell::OneDecimal;

// The passing, kicking and punting entries go straight from this column to kGames, while the
// others put kPos between them. Games is therefore code 2 in those three categories and code 3 in
// the rest, and every later code shifts with it.
constexpr ArchiveColumn kTeam{"Tm", "Team abbr.", "ABBR", "S", A};
// The view holds the position as a number, which GetArchiveCell turns into its abbreviation.
// Sorting works on that number, so the abbreviations do not come out alphabetically.
constexpr ArchiveColumn kPos{"Pos", "Player position", "pos", "S", A, eCell::Position};
constexpr ArchiveColumn kGames{"G", "Games played", "Games", "S", D};

// clang-format off
const std::array<ArchiveCategory, kLeaderCategories + 1> kArchive{{
    {},
    {"SeasonPassingStats", "CareerPassingStats", " where QBAttempts > 100", " where QBAttemptsS > 100", {{{},
        kTeam, kGames,
        {"Att", "Attempts", "QBAttempts", "S", D},
        {"Cmp", "Completions", "QBCompletions", "S", D},
        {"Cmp%", "Completion %", "CompP", "", D, O1},
        {"Yds", "Passing yards", "QBYardsPassing", "S", D},
        {"Y/Att", "Yards per attempt", "YPA", "", D, O1},
        {"TD", "Touchdowns", "QBPassingTDs", "S", D},
        {"Int", "Interceptions", "QBPassingInts", "S", A},
        {"Lng", "Longest pass", "QBLongestCompl", "M", D},
        {"GP", "Great passes", "QBGreatPass", "S", D},
        {"BP", "Bad passes", "QBBadPass", "S", A},
        {"Sack", "Times sacked", "QBSacked", "S", A},
        {"Rat", "Quarterback rating", "RAT", "", D, O1}}}},
    {"SeasonRushingStats", "CareerRushingStats", " where RBRushes > 100", " where RBRushesS > 100", {{{},
        kTeam, kPos, kGames,
        {"Att", "Rushing attempts", "RBRushes", "S", D},
        {"Yds", "Rushing yards", "RBRushingYards", "S", D},
        {"YPG", "Yards per game", "YPG", "", D, O1},
        {"YPC", "Yards per carry", "YPC", "", D, O1},
        {"Lng", "Longest run", "RBLongestRun", "M", D},
        {"TD", "Touchdowns", "RBRushingTDs", "S", D},
        {"CR", "Created runs", "RBCreateRun", "S", D},
        {"MH", "Missed holes", "RBMissedHoles", "S", A},
        {"Fum", "Fumbles", "RBFumbles", "S", A},
        {"FLst", "Fumbles lost", "RBFumblesLost", "S", A},
        {}}}},
    {"SeasonReceivingStats", "CareerReceivingStats", " where WRCatches > 20", " where WRCatchesS > 20", {{{},
        kTeam, kPos, kGames,
        {"Att", "Receiving attempts", "WRAttempts", "S", D},
        {"Rec", "Receptions", "WRCatches", "S", D},
        {"Yds", "Receiving yards", "WRYardsReceiving", "S", D},
        {"YPG", "Receiving yards per game", "YPG", "", D, O1},
        {"YPC", "Yards per catch", "YPC", "", D, O1},
        {"YAC", "Yards after catch", "WRYAC", "S", D},
        {"Lng", "Longest catch", "WRLongestRec", "M", D},
        {"TD", "Touchdowns", "WRReceivingTDs", "S", D},
        {"GC", "Great catches", "WRGreatCatches", "S", D},
        {"Drp", "Dropped passes", "WRDroppedPasses", "S", A},
        {"Drp%", "Dropped pass percentage", "DPP", "", A, eCell::TimesHundred}}}},
    {"SeasonOLStats", "CareerOLStats", " where GameStarted > 9", " where GameStartedS > 9", {{{},
        kTeam, kPos, kGames,
        {"KRB", "Key run blocks", "OLRunBlocks", "S", D},
        {"Pck", "Pancakes", "OLPancakes", "S", D},
        {"SA", "Sacks allowed", "OLSacksAllowed", "S", A},
        {"Hld", "Holding penalties", "OLHoldingCalls", "S", A},
        {"FS", "False starts", "OLFalseStarts", "S", A},
        {"MB", "Missed block opportunities", "OLMissedBlocks", "S", A},
        {}, {}, {}, {}, {}}}},
    {"SeasonKickStats", "CareerKickStats", nullptr, nullptr, {{{},
        kTeam, kGames,
        {"XP", "Extra points made-attempted", "KXPA", "S", D, eCell::MadeOfTried, "KXPM"},
        {"1-29M", "Field goals made (<30 yards)", "KFGM29", "S", D},
        {"1-29A", "Field goal attempts (<30 yards)", "KFGA29", "S", D},
        {"30-39M", "Field goals made (30-39 yards)", "KFGM39", "S", D},
        {"30-39A", "Field goal attempts (30-39 yards)", "KFGA39", "S", D},
        {"40-49M", "Field goals made (40-49 yards)", "KFGM49", "S", D},
        {"40-49A", "Field goal attempts (40-49 yards)", "KFGA49", "S", D},
        {"50+M", "Field goals made (50+ yards)", "KFGM50", "S", D},
        {"50+A", "Field goal attempts (50+ yards)", "KFGA50", "S", D},
        {"TFGM", "Total field goals made", "FGM", "", D},
        {"TFGA", "Total field goal attempts", "FGA", "", D},
        {"Lng", "Longest field goal", "KFGLong", "M", D}}}},
    {"SeasonPuntStats", "CareerPuntStats", " where (PUPunts > 20 or Kickoffs > 20)",
     " where (PUPuntsS > 20 or KickoffsS > 20)", {{{},
        kTeam, kGames,
        {"Att", "Punt attempts", "PUPunts", "S", D},
        {"Yds", "Total punt yards", "PUYards", "S", D},
        {"Avg", "Gross average punt", "AVG", "", D, O1},
        {"Net", "Net average punt", "NET", "", D, O1},
        {"TB", "Touchbacks", "PUTB", "S", D},
        {"I20", "Inside the 20", "PUIn20", "S", D},
        {"Lng", "Longest punt", "PULG", "M", D},
        {"Ret", "Returns allowed", "PUPReturns", "S", A},
        {"Yds", "Return yards allowed", "PUPRetYards", "S", A},
        {"KO", "Kickoff attempts", "Kickoffs", "S", D},
        {"Yds", "Total kickoff yards", "KOYards", "S", D},
        {"TB", "Touchbacks", "KTB", "S", D}}}},
    {"SeasonReturnStats", "CareerReturnStats", " where (STPuntReturns > 15 or STKickoffReturns > 15)",
     " where (STPuntReturnsS > 15 or STKickoffReturnsS > 15)", {{{},
        kTeam, kPos, kGames,
        {"KRet", "Kickoff returns", "STKickoffReturns", "S", D},
        {"Yds", "Total kickoff return yards", "STKickoffRetYards", "S", D},
        {"Avg", "Average return", "KRAVG", "", D, O1},
        {"Lng", "Longest return", "STLongKickRet", "M", D},
        {"TD", "Touchdowns", "STKORetTDs", "S", D},
        {"PRet", "Punt returns", "STPuntReturns", "S", D},
        {"Yds", "Total punt return yards", "STPuntRetYards", "S", D},
        {"Avg", "Average return", "PRAVG", "", D, O1},
        {"Lng", "longest return", "STLongPuntRet", "M", D},
        {"TD", "Touchdowns", "STPuntRetTDs", "S", D},
        {"FC", "Fair catches", "STPuntFC", "S", D}}}},
    {"SeasonDefenseStats", "CareerDefenseStats", nullptr, nullptr, {{{},
        kTeam, kPos, kGames,
        {"Tack", "Total tackles", "Tackles", "", D},
        {"Solo", "Solo tackles", "DefSoloTackles", "S", D},
        {"Sack", "Sacks", "DefSacks", "S", D, eCell::Text, "DefSacksYL"},
        {"Stf", "Stuffs", "DefStuffs", "S", D, eCell::Text, "DefStuffsYL"},
        {"Hur", "QB hurries", "DefQBHurrys", "S", D},
        {"DP", "Deflected passes", "DefDeflectedPasses", "S", D},
        {"FF", "Forced fumbles", "DefForcedFumbles", "S", D},
        {"PD", "Passes defensed", "DefPassDefenses", "S", D},
        {"MT", "Missed tackles", "DefMissedTackles", "S", A},
        {"OOP", "Out of position errors", "DefOutofPosition", "S", A},
        {"BPA", "Big plays allowed", "DefBigPlaysAllowed", "S", A}}}},
    {"SeasonTurnoverStats", "CareerTurnoverStats", nullptr, nullptr, {{{},
        kTeam, kPos, kGames,
        {"Int", "Interceptions", "DefInts", "S", D},
        {"Yds", "Interception return yards", "DefIntYards", "S", D},
        {"Avg", "Average interception return", "IAVG", "", D, O1},
        {"Fum", "Fumble recoveries", "DefRecFumbles", "S", D},
        {"Yds", "Fumble return yards", "DefRecFumbleYards", "S", D},
        {"Avg", "Average fumble return", "FAVG", "", D, O1},
        {"TD", "Defensive touchdowns", "DefTDs", "S", D},
        {}, {}, {}, {}}}},
}};
// clang-format on

const ArchiveColumn kBlank{};

// Gives the blank column for codes outside the table, so callers need to test only sField. The
// reference points at a constant of this file and stays valid.
const ArchiveColumn& Column(std::int16_t iCategory, std::int16_t iColumn) {
    // The check has to come before the casts: a negative code would become a huge index, and the
    // array's operator[] does not check its range. The name and year codes, 20 and 21, also end
    // here as blank.
    if (iCategory < 1 || iCategory > kLeaderCategories || iColumn < 1 || iColumn > 14)
        return kBlank;
    return kArchive[static_cast<std::size_t>(iCategory)].aColumns[static_cast<std::size_t>(iColumn)];
}

// Gives the name a field has in the chosen view. For the career view QBAttempts becomes
// QBAttemptsS, QBLongestCompl becomes QBLongestComplM, and CompP, whose suffix is empty, stays as
// it is. sField must not be null, so callers test it first.
std::string Field(const char* sField, const ArchiveColumn& c, bool bCareer) {
    return bCareer ? std::string(sField) + c.sCareer : std::string(sField);
}

// The archive statement shared by both kinds: view, qualifier, filter, order.
StatQuery ArchiveSQL(std::int16_t iColumn, const std::string& sCategory, std::int16_t& iQualify,
                     std::int16_t iDirection, std::int16_t iTeam, bool bCareer, const std::string* pYear) {
    // Stays without a statement when the category is unknown; callers have to look for an empty
    // sSql before running it. In that case iQualify is left as it was.
    StatQuery q;
    const std::int16_t iCategory = LeaderCategoryIndex(sCategory);
    if (iCategory == 0)
        return q;
    const ArchiveCategory& cat = kArchive[static_cast<std::size_t>(iCategory)];
    // View and field names come out of kArchive and are joined into the text, because SQL cannot
    // bind names. The team and the year are values and go through placeholders.
    q.sSql = std::string("Select * from ") + (bCareer ? cat.sCareerView : cat.sSeasonView);

    const char* sQualifier = bCareer ? cat.sCareerQualifier : cat.sQualifier;
    // A category with no qualifying mark turns the screen's toggle off.
    if (!cat.sQualifier)
        iQualify = 0;
    // Exactly 1 switches the mark on. The result also decides the joining word below, since the
    // mark already brings the "where" with it.
    const bool bQualified = iQualify == 1 && sQualifier;
    if (bQualified)
        q.sSql += sQualifier;
    // At most one of the two filters is used: a team takes precedence, and the year counts only
    // when no team is chosen. For passing with the mark on and team 5, the season text reads
    // "Select * from SeasonPassingStats where QBAttempts > 100 AND TeamId = ?" with 5 as its
    // parameter.
    if (iTeam > 0) {
        q.sSql += std::string(bQualified ? " AND " : " where ") + (bCareer ? "TeamIdS = ?" : "TeamId = ?");
        q.aParams.emplace_back(iTeam);
    } else if (pYear) {
        q.sSql += std::string(bQualified ? " AND " : " where ") + "Year = ?";
        q.aParams.emplace_back(*pYear); // the view holds the year as text
    }

    // The columns' natural order, reversed for direction 2.
    auto word = [iDirection](bool bDesc) { return (iDirection == 2 ? !bDesc : bDesc) ? " DESC" : " ASC"; };
    // Left empty when the code orders nothing, and then no "Order by" is added and the rows come
    // as the view delivers them.
    std::string sOrder;
    // Codes 20 and 21 are the player name and the year. They lie outside the 14 table columns and
    // need their own branches. Both parts of the name turn round together for direction 2.
    if (iColumn == 20) {
        sOrder = std::string("LName") + word(false) + ", FName" + word(false);
    } else if (iColumn == 21) {
        // A career row covers several years, so there is no single year to order on and the career
        // statement stays unordered for this code.
        if (!bCareer)
            sOrder = std::string("Year") + word(false);
    } else {
        const ArchiveColumn& c = Column(iCategory, iColumn);
        if (c.sField) {
            // For passing, code 9 is interceptions with A as its natural order: the career
            // statement ends in "QBPassingIntsS ASC", and in "QBPassingIntsS DESC" for direction
            // 2.
            sOrder = Field(c.sField, c, bCareer) + word(c.bDesc);
            if (c.sThen)
                sOrder += ", " + Field(c.sThen, c, bCareer) + word(c.bDesc);
        }
    }
    if (!sOrder.empty())
        q.sSql += " Order by " + sOrder;
    return q;
}

} // namespace

// iQualify is both read and written: it comes back as 0 when the category has no qualifying mark,
// so the caller should take its toggle from it after the call.
StatQuery GetSeasonArchiveSQL(std::int16_t iColumn, const std::string& sCategory, std::int16_t& iQualify,
                              std::int16_t iDirection, std::int16_t iTeam, std::int16_t iMode, std::int16_t iYear) {
    const std::string sYear = std::to_string(iYear);
    // The year reaches the statement in mode 7 alone; in other modes the null pointer means no
    // year filter and iYear has no effect.
    return ArchiveSQL(iColumn, sCategory, iQualify, iDirection, iTeam, false, iMode == 7 ? &sYear : nullptr);
}

StatQuery GetCareerArchiveSQL(std::int16_t iColumn, const std::string& sCategory, std::int16_t& iQualify,
                              std::int16_t iDirection, std::int16_t iTeam) {
    return ArchiveSQL(iColumn, sCategory, iQualify, iDirection, iTeam, true, nullptr);
}

// Answers by category number what ArchiveSQL decides by name when it clears iQualify. Kicking,
// defense and turnovers have no mark and give false, as does a number out of range.
bool ArchiveHasQualifier(std::int16_t iCategory) {
    return iCategory >= 1 && iCategory <= kLeaderCategories &&
           kArchive[static_cast<std::size_t>(iCategory)].sQualifier != nullptr;
}

// The career flag matters for the year column alone, since a caption does not change between the
// views. An unused or unknown code gives an empty caption and tooltip.
ArchiveHeader GetArchiveHeader(std::int16_t iCategory, std::int16_t iColumn, bool bCareer) {
    if (iColumn == 20)
        return {"Player", "Player name"};
    if (iColumn == 21)
        return bCareer ? ArchiveHeader{"Years", "Years played"} : ArchiveHeader{"Year", "Year played"};
    const ArchiveColumn& c = Column(iCategory, iColumn);
    return {c.sCaption, c.sTip};
}

// The row must come from a statement built for the same category and the same bCareer, because the
// field names of the two views differ by their suffix. Codes 20 and 21 have no table entry and
// give an empty text here.
std::string GetArchiveCell(std::int16_t iCategory, std::int16_t iColumn, bool bCareer, const platform::DbRow& row) {
    const ArchiveColumn& c = Column(iCategory, iColumn);
    if (!c.sField)
        return {};
    const auto& value = row[Field(c.sField, c, bCareer)];
    switch (c.eShow) {
    case eCell::Blank:
        return {};
    case eCell::Text:
        // A missing figure is shown as 0, so the cell does not stay empty.
        return value.IsNull() ? "0" : platform::FormatNumber(value.AsDouble());
    case eCell::OneDecimal:
        return platform::FormatPattern(value.AsDouble(), "0.0");
    case eCell::TimesHundred:
        // The view holds this rate as a fraction, so 0.053 is handed to the formatter as 5.3.
        return platform::FormatPattern(value.AsDouble() * 100, "0.0");
    case eCell::Position:
        return modRanking::GetPosAbbr(static_cast<std::int16_t>(value.AsLong()));
    case eCell::MadeOfTried:
        // The second key is the number made and the main field the number tried: KXPM 38 with KXPA
        // 40 shows "38/40". sThen must be set for a column of this form, since Field cannot take a
        // null name.
        return std::to_string(row[Field(c.sThen, c, bCareer)].AsLong()) + "/" + std::to_string(value.AsLong());
    }
    return {};
}

// Lists the players of one team who have a TeamHOF value above zero. The roster holds ids for the
// names, so it is joined to the two name tables, and a player whose name id is not found there
// drops out.
StatQuery GetTeamHOFSQL(std::int16_t iColumn, std::int16_t iDirection, std::int16_t iTeam) {
    StatQuery q;
    // The team number is part of the table's name, Team5Players for team 5, and so cannot be a
    // placeholder. The caller has to pass a team whose table exists.
    q.sSql = "Select FName, LName, PlayerId, Pos, StartYear, FinishYear, TeamHOF from Team" + std::to_string(iTeam) +
             "Players, FirstNames, LastNames  where FirstName = FirstNames.Id and LastName = LastNames.Id and "
             "TeamHOF > 0";
    // The columns have no natural order of their own here, unlike in the archive: each one runs
    // ascending, and direction 2 turns it descending. In the cases with two keys the direction
    // must follow each key, because SQL applies it to one key at a time.
    const char* d = iDirection == 2 ? " DESC" : " ASC";
    switch (iColumn) {
    case 1:
        q.sSql += std::string(" Order by LName") + d + ", FName" + d;
        break;
    case 2:
        q.sSql += std::string(" Order by StartYear") + d + ", FinishYear" + d;
        break;
    case 3:
        q.sSql += std::string(" Order by Pos") + d;
        break;
    case 4:
        q.sSql += std::string(" Order by TeamHOF") + d;
        break;
    default:
        break; // the statistics column does not sort: the table's own order
    }
    return q;
}

} // namespace modStatSupport
