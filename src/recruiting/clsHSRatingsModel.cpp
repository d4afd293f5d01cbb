/*
 * Fills one 34-row page with either high schools or signed recruit classes, both drawn in the same
 * twelve columns and filtered by the same two boxes. Opening a mode, clicking a header or choosing
 * in a box ends in one of the two recordset builders, which put together the conditions and order
 * and hand them to Run. Run keeps the whole result in m_aResult, goes back to the first row and
 * has Repaint copy the visible part into the cells. m_iType must be set before any of this, since
 * it decides the database, the captions and the fields read.
 */
#include "recruiting/clsHSRatingsModel.h"

#include "common/ReadyHold.h"
#include "core/clsConfig.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "recruiting/clsRecruitBoardModel.h"

#include <array>

namespace {

// Positions in m_aColumns and in a row's cells. From cHS = 1 to cPoints = 11 they are also the
// sort codes, so reordering them means reordering the order tables and the constructor's column
// list too.
enum ArchiveColumn : std::size_t { cNum, cHS, cHometown, cState, cRegion, cPrestige, cFive, cFour, cThree, cTwo, cOne, cPoints };

// One sortable column and the way it runs when the direction is 1; direction 0 turns it round.
struct OrderKey {
    const char* sColumn;
    bool bAscending; // the first order
};
// Codes 1 to 5 of each mode; 6 to 11, the stars and points, are the same in both.
constexpr std::array<OrderKey, 6> kHSOrder = {
    {{"", true}, {"HighSchool", true}, {"Hometown", true}, {"State", true}, {"Region", true}, {"Prestige", true}}};
// Total and Ave start with the largest value, the text columns and Season with the smallest. Entry
// 0 only keeps the index equal to the code, as OrderBy turns code 0 away.
constexpr std::array<OrderKey, 6> kClassOrder = {
    {{"", true}, {"SchoolName", true}, {"ConfAbbr", true}, {"Season", true}, {"Total", false}, {"Ave", false}}};
// Indexed by code minus 6: code 6 reads FiveStar at 0 and code 11 reads Points at 5. All of them
// start with the largest count.
constexpr std::array<OrderKey, 6> kCountOrder = {{{"FiveStar", false},
                                                  {"FourStar", false},
                                                  {"ThreeStar", false},
                                                  {"TwoStar", false},
                                                  {"OneStar", false},
                                                  {"Points", false}}};

constexpr const char* kHSSelect =
    "SELECT ID, HighSchool, Hometown, State, Region, Prestige, FiveStar, FourStar, ThreeStar, TwoStar, OneStar, "
    "Points FROM HSPoints";
// The aliases are the names Repaint reads and OrderBy sorts by, so the three must change together.
// Both joins are inner: a class whose team or conference has no row does not appear.
constexpr const char* kClassSelect =
    "SELECT RecruitRanking.Id AS RowId, RecruitRanking.Rank AS Rank, Teams.SchoolName AS SchoolName, "
    "Conference.ConfAbbr AS ConfAbbr, RecruitRanking.Season AS Season, RecruitRanking.Total AS Total, "
    "RecruitRanking.Ave AS Ave, RecruitRanking.OneStar AS OneStar, RecruitRanking.TwoStar AS TwoStar, "
    "RecruitRanking.ThreeStar AS ThreeStar, RecruitRanking.FourStar AS FourStar, RecruitRanking.FiveStar AS FiveStar, "
    "RecruitRanking.Points AS Points FROM RecruitRanking JOIN Teams ON Teams.Id = RecruitRanking.TeamId "
    "JOIN Conference ON Conference.Id = Teams.Conference";

// The first condition gets WHERE and the later ones AND, so two give " WHERE a AND b" and none
// gives an empty string that leaves the query unfiltered.
std::string Joined(const std::vector<std::string>& asConditions) {
    std::string s;
    for (const auto& c : asConditions) s += (s.empty() ? " WHERE " : " AND ") + c;
    return s;
}

} // namespace

clsHSRatingsModel::clsHSRatingsModel() : clsRecruitListFrame(kRows) {
    // Listed in ArchiveColumn order, because cells and captions are reached by that index. The
    // blank captions of columns 1 to 5 are filled by SetColumns, as they differ between the modes.
    m_aColumns = {{"lblNum", 60, 480, "", "", false},          {"lblHS", 555, 2500, "", "", false},
                  {"lblHometown", 3070, 1600, "", "", false},   {"lblState", 4685, 660, "", "", false},
                  {"lblRegion", 5360, 1300, "", "", false},     {"lblPrestige", 6675, 1000, "", "", false},
                  {"lbl5star", 7690, 555, "5-star", "", false}, {"lbl4star", 8260, 555, "4-star", "", false},
                  {"lbl3star", 8830, 555, "3-star", "", false}, {"lbl2star", 9400, 555, "2-star", "", false},
                  {"lbl1star", 9970, 555, "1-star", "", false}, {"lblPoints", 10540, 800, "Points", "", false}};
    m_iSentinel = cHS;
    Box& region = BoxNamed("cmbRegion");
    region.iLeft = 3645;
    region.iWidth = 1590;
    Box& state = BoxNamed("cmbState");
    state.iLeft = 5325;
    state.iWidth = 2700;
    m_sBackground = clsRecruitBoardModel::ScreenPicture("leaders", "teamarchive.jpg");
    BlankRows();
}

// The scale runs downward, 1 being the best, which is why the ascending first order on Prestige
// puts the strongest schools on top. Anything outside 1 to 4, 0 included, reads as the lowest
// word.
std::string clsHSRatingsModel::PrestigeWord(std::int64_t lPrestige) {
    switch (lPrestige) {
    case 1: return "Very High";
    case 2: return "High";
    case 3: return "Average";
    case 4: return "Low";
    default: return "Very Low";
    }
}

// Column names cannot be bound as query values, so they come from the tables above by code. For
// high schools, code 1 with direction 1 gives "HighSchool ASC" and code 6 with direction 1 gives
// "FiveStar DESC"; direction 0 gives the opposite of each.
std::string clsHSRatingsModel::OrderBy(std::int16_t iMode, std::int16_t iCode, std::int16_t iDir) {
    if (iCode < 1 || iCode > 11) return "";
    const auto i = static_cast<std::size_t>(iCode);
    const OrderKey& k = i >= 6 ? kCountOrder[i - 6] : (iMode == Classes ? kClassOrder : kHSOrder)[i];
    const bool bAscending = iDir == 1 ? k.bAscending : !k.bAscending;
    return std::string(k.sColumn) + (bAscending ? " ASC" : " DESC");
}

// Relabels only the five columns whose meaning depends on the mode; the star and points captions
// stay as the constructor set them.
void clsHSRatingsModel::SetColumns() {
    const bool bHS = m_iType == HighSchools;
    m_aColumns[cHS].sCaption = bHS ? "High School" : "School";
    m_aColumns[cHometown].sCaption = bHS ? "Hometown" : "Conf";
    m_aColumns[cState].sCaption = bHS ? "State" : "Year";
    m_aColumns[cRegion].sCaption = bHS ? "Region" : "Total";
    m_aColumns[cPrestige].sCaption = bHS ? "Prestige" : "Average";
    m_sHeading = bHS ? "High School rankings" : "Recruit class rankings";
}

// Offers the states of m_iRegion, so the region must be set first. The state filter is cleared as
// well, or a state of the former region could stay in force and match nothing.
void clsHSRatingsModel::LoadStates() {
    Box& state = BoxNamed("cmbState");
    state.asItems = StateItems(m_iRegion);
    state.sText = "All states";
    m_sState = "All";
}

// Puts both filters back to all before querying. The boxes are refilled inside the hold, and
// g_iReady becomes 1 only after it, because Choose ignores changes while that flag is 0.
void clsHSRatingsModel::LoadHSRanking() {
    {
        ReadyHold hold;
        modGlobals::g_iScreen = kScreenId;
        Box& region = BoxNamed("cmbRegion");
        region.asItems = RegionItems();
        region.sText = "All regions";
        m_iRegion = 0;
        LoadStates();
        m_iType = HighSchools;
    }
    modGlobals::g_iReady = 1;
    SetColumns();
    CreateHSRecordset(1);
}

// Reuses the region box for seasons and the state box for schools, so in this mode their names say
// nothing about what they hold.
void clsHSRatingsModel::LoadRecruitRanking() {
    {
        ReadyHold hold;
        modGlobals::g_iScreen = kScreenId;
        const auto& cfg = *modGlobals::g_oConfig;
        Box& season = BoxNamed("cmbRegion");
        season.asItems = {"All"};
        // The first season offered is the one after the career start: a start of 2020 in the year
        // 2023 lists 2021, 2022 and 2023, and in the starting year only "All" remains.
        for (int y = cfg.iCareerStart + 1; y <= cfg.iYear; ++y) season.asItems.push_back(std::to_string(y));
        season.sText = "All";
        m_sSeason = "All";
        Box& school = BoxNamed("cmbState");
        school.asItems = {"All"};
        try {
            for (const auto& row : modDatabase::g_dbStats.Query("SELECT SchoolName FROM Teams ORDER BY SchoolName"))
                school.asItems.push_back(row[0].AsText());
        } catch (const std::exception&) {
            // No school list: the box offers "All" alone.
        }
        school.sText = "All";
        m_sSchool = "All";
        m_iType = Classes;
    }
    modGlobals::g_iReady = 1;
    SetColumns();
    CreateRecruitRecordset(1);
}

void clsHSRatingsModel::CreateHSRecordset(std::int16_t iStart) {
    std::vector<std::string> asWhere;
    std::vector<platform::DbValue> params;
    // Region 0 stands for all regions and adds no condition. Values are pushed in step with their
    // conditions, since each ? takes the next value in order.
    if (m_iRegion >= 1 && m_iRegion <= 5) {
        asWhere.push_back("Region = ?");
        params.emplace_back(RegionItems().at(static_cast<std::size_t>(m_iRegion)));
    }
    if (m_sState != "All") {
        asWhere.push_back("State = ?");
        params.emplace_back(m_sState);
    }
    // Start flag 1 ignores the stored sort without clearing it, so a later click on the same
    // header still flips its direction.
    const std::string sOrder = iStart == 1 ? "Points DESC" : OrderBy(HighSchools, m_iSortCode, m_iSortDir);
    // Ties list alike on every run.
    Run(kHSSelect + Joined(asWhere) + (sOrder.empty() ? "" : " ORDER BY " + sOrder + ", ID"), params);
}

void clsHSRatingsModel::CreateRecruitRecordset(std::int16_t iStart) {
    std::vector<std::string> asWhere;
    std::vector<platform::DbValue> params;
    if (m_sSeason != "All") {
        asWhere.push_back("RecruitRanking.Season = ?");
        // The box holds the season as text, while the rows carry it as a number.
        params.emplace_back(std::atoi(m_sSeason.c_str()));
    }
    if (m_sSchool != "All") {
        asWhere.push_back("Teams.SchoolName = ?");
        params.emplace_back(m_sSchool);
    }
    const std::string sOrder = iStart == 1 ? "Points DESC" : OrderBy(Classes, m_iSortCode, m_iSortDir);
    Run(kClassSelect + Joined(asWhere) + (sOrder.empty() ? "" : " ORDER BY " + sOrder + ", RowId"), params);
}

// Each table lives in its own database: HSPoints in the setup one, RecruitRanking in the
// statistics one.
void clsHSRatingsModel::Run(const std::string& sSql, const std::vector<platform::DbValue>& params) {
    auto& db = m_iType == HighSchools ? modDatabase::g_dbSetup : modDatabase::g_dbStats;
    try {
        m_aResult = db.Query(sSql, params);
    } catch (const std::exception&) {
        // A query that cannot run shows the empty page.
        m_aResult.clear();
    }
    {
        ReadyHold hold;
        // Back to the top before the bounds are set, as an offset kept from a longer result could
        // lie past the end of this one.
        m_iFirst = 1;
        SetBounds(m_scroll, RowsFound(), kRows);
    }
    Repaint();
}

// Blanks the page first, so rows beyond the end of the result stay empty when the loop breaks off.
// With m_iFirst at 35, row 1 shows place 35, which is element 34 of the result.
void clsHSRatingsModel::Repaint() {
    BlankRows();
    const std::int32_t lCount = RowsFound();
    for (std::int16_t r = 1; r <= kRows; ++r) {
        const std::int32_t lPlace = m_iFirst + r - 1;
        if (lPlace < 1 || lPlace > lCount) break;
        const platform::DbRow& d = m_aResult[static_cast<std::size_t>(lPlace - 1)];
        Row& row = m_aRows[static_cast<std::size_t>(r)];
        row.bFilled = true;
        auto& c = row.aCells;
        if (m_iType == HighSchools) {
            // A high school is numbered by its place in the current order, so the number changes
            // with the sort; a class below shows its stored Rank whatever the order.
            c[cNum].sText = std::to_string(lPlace) + ".";
            c[cHS].sText = d["HighSchool"].AsText();
            c[cHometown].sText = d["Hometown"].AsText();
            c[cState].sText = d["State"].AsText();
            c[cRegion].sText = d["Region"].AsText();
            c[cPrestige].sText = PrestigeWord(d["Prestige"].AsLong());
        } else {
            c[cNum].sText = std::to_string(d["Rank"].AsLong()) + ".";
            c[cHS].sText = d["SchoolName"].AsText();
            c[cHometown].sText = d["ConfAbbr"].AsText();
            c[cState].sText = std::to_string(d["Season"].AsLong());
            c[cRegion].sText = std::to_string(d["Total"].AsLong());
            c[cPrestige].sText = platform::FormatPattern(d["Ave"].AsDouble(), "0.00");
        }
        c[cFive].sText = std::to_string(d["FiveStar"].AsLong());
        c[cFour].sText = std::to_string(d["FourStar"].AsLong());
        c[cThree].sText = std::to_string(d["ThreeStar"].AsLong());
        c[cTwo].sText = std::to_string(d["TwoStar"].AsLong());
        c[cOne].sText = std::to_string(d["OneStar"].AsLong());
        c[cPoints].sText = std::to_string(d["Points"].AsLong());
    }
}

void clsHSRatingsModel::SortColumnValue(std::int16_t iCode) {
    if (iCode < 1 || iCode > 11) return;
    // From a fresh model, clicking Points gives direction 1 (highest first), clicking it again
    // gives 0 (lowest first), and another header starts at 1. The direction has to be worked out
    // before m_iSortCode is overwritten.
    m_iSortDir = iCode == m_iSortCode ? static_cast<std::int16_t>(m_iSortDir == 1 ? 0 : 1) : std::int16_t{1};
    m_iSortCode = iCode;
    if (m_iType == HighSchools)
        CreateHSRecordset(0);
    else
        CreateRecruitRecordset(0);
}

void clsHSRatingsModel::CellClick(std::size_t iColumn, std::int16_t iRow) {
    // Only the headers react; rows are read-only.
    if (iRow == 0 && iColumn >= cHS && iColumn <= cPoints) SortColumnValue(static_cast<std::int16_t>(iColumn));
}

// Does nothing for an unknown box or while g_iReady is 0. A class filter keeps the stored sort,
// whereas a new region or state goes back to points order.
void clsHSRatingsModel::Choose(std::size_t iBox, const std::string& sText) {
    if (iBox >= m_aBoxes.size() || modGlobals::g_iReady == 0) return;
    const bool bFirstBox = m_aBoxes[iBox].sName == "cmbRegion";
    ReadyHold hold;
    m_aBoxes[iBox].sText = sText;
    if (m_iType == Classes) {
        (bFirstBox ? m_sSeason : m_sSchool) = sText;
        CreateRecruitRecordset(0);
        return;
    }
    if (bFirstBox) {
        const std::int16_t iRegion = RegionOf(sText);
        // Choosing the region already in force stops here, which keeps the chosen state and the
        // page position.
        if (iRegion == m_iRegion) return;
        m_iRegion = iRegion;
        LoadStates();
    } else {
        const std::string sState = StateOf(sText);
        if (sState == m_sState) return;
        m_sState = sState;
    }
    CreateHSRecordset(1);
}
