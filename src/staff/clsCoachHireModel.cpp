/*
 * Runs the screen on which a team bids for free coordinators and special-teams coaches, takes bids
 * back and fires its own. The filters set job, salary band and view; LoadHireFire then collects
 * the matching coach ids, SortData orders them, UpdateGrid fills the visible rows, and
 * SelectGridCoach puts one coach on the card. m_iCurrCoach decides what the card and the button
 * mean: 0 for a coach from the list, 1 to 3 for the team's own man or bid in that job. The filter
 * and scroll handlers do nothing while g_iReady is 0, and they clear it themselves while they
 * rebuild. The list holds ids, so coaches are looked up again at each use.
 */
#include "staff/clsCoachHireModel.h"

#include "common/SortEntry.h"
#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "league/modRosterAI.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The index is the job number. The names are joined into the SQL because a table name cannot be a
// bound parameter, so the job must be 1 to 3 before it gets here.
const std::array<const char*, 4> kJobTables = {"", "OffCoord", "DefCoord", "STCoach"};

// The coordinators' bands and the special-teams coach's, highest first.
constexpr clsCoachHireModel::SalaryBand kCoordinatorBands[] = {
    {8, "> 650,000", 650000, INT32_MAX},          {7, "600,000 - 650,000", 600000, 650000},
    {6, "550,000 - 600,000", 550000, 600000},     {5, "500,000 - 550,000", 500000, 550000},
    {4, "450,000 - 500,000", 450000, 500000},     {3, "400,000 - 450,000", 400000, 450000},
    {2, "350,000 - 400,000", 350000, 400000},     {1, "< 350,000", INT32_MIN, 350000}};
// The band numbers start again at 1, so band 3 means 200,000 to 250,000 here but 400,000 to
// 450,000 for a coordinator. A band number has no meaning without its job.
constexpr clsCoachHireModel::SalaryBand kSTBands[] = {{4, "> 250,000", 250000, INT32_MAX},
                                                      {3, "200,000 - 250,000", 200000, 250000},
                                                      {2, "150,000 - 200,000", 150000, 200000},
                                                      {1, "< 150,000", INT32_MIN, 150000}};

// Offers move in steps of this size, and a coach's request is rounded to it before the list is
// built.
constexpr std::int32_t kOfferStep = 25000;
// Offers below one step are no offer a coach could take.
constexpr std::int32_t kLowestOffer = kOfferStep;

// Headers of columns 4 to 8 by view and job ('#' stands for the season's two digits).
constexpr const char* kHeaders[5][4][5] = {
    {},
    {{},
     {"Alma Mater", "# Team", "Bids", "Top team", "Pref Off"},
     {"Alma Mater", "# Team", "Bids", "Top team", "Pref Def"},
     {"Alma Mater", "# Team", "Bids", "Top team", ""}},
    {{},
     {"Gameplan", "Scout QB", "Scout RB", "Scout WR/TE", "Scout OL"},
     {"Gameplan", "Scout DL", "Scout LB", "Scout DB", ""},
     {"Gameplan", "Scout ST", "", "", ""}},
    {{},
     {"Motivation", "Dev QB", "Dev RB", "Dev WR/TE", "Dev OL"},
     {"Motivation", "Dev DL", "Dev LB", "Dev DB", ""},
     {"Motivation", "Dev ST", "", "", ""}},
    {{},
     {"Record", "Offense", "Rushing", "Passing", "Points"},
     {"Record", "Defense", "Rushing", "Passing", "Points"},
     {"Record", "Net Punt", "Punt Ret", "Kick Ret", ""}},
};

std::int16_t LastSeason() { return static_cast<std::int16_t>(modGlobals::g_oConfig->iYearStart - 1); }

// Gives a dash for no team, since the result is shown in the grid and on the card. SchoolName
// gives an empty text instead, which lets the sort put its own substitute in place.
std::string Abbr(std::int32_t iTeam) {
    const auto p = iTeam > 0 ? modGlobals::g_oTeams->ItemById(static_cast<std::int16_t>(iTeam)) : nullptr;
    return p ? p->GetTeamAbbr() : "-";
}

std::string SchoolName(std::int32_t iTeam) {
    const auto p = iTeam > 0 ? modGlobals::g_oTeams->ItemById(static_cast<std::int16_t>(iTeam)) : nullptr;
    return p ? p->GetTeamName() : std::string();
}

// Style 0 stands for no preference to show, and the upper check keeps a stored number from reading
// past the style list. A special-teams coach gets an empty text.
std::string Philosophy(const clsCoach& c, std::int16_t iJob) {
    if (iJob == 1 && c.PrefOffense >= 1 && c.PrefOffense < static_cast<std::int16_t>(clsCoach::kOffenseStyles.size()))
        return clsCoach::kOffenseStyles[static_cast<std::size_t>(c.PrefOffense)];
    if (iJob == 2 && c.PrefDefense >= 1 && c.PrefDefense < static_cast<std::int16_t>(clsCoach::kDefenseStyles.size()))
        return clsCoach::kDefenseStyles[static_cast<std::size_t>(c.PrefDefense)];
    return "";
}

// Any job other than 1 and 2 is read as special teams, here and in the helpers below.
std::int16_t Gameplan(const clsCoach& c, std::int16_t iJob) {
    return iJob == 1 ? c.OffGameplan : iJob == 2 ? c.DefGameplan : c.STGameplan;
}

// The four scouting grades and development ratings of a job (slot 0 unused;
// a job with fewer has 0 and no caption in the rest).
std::array<std::int16_t, 5> Scouts(const clsCoach& c, std::int16_t iJob) {
    if (iJob == 1) return {0, c.ScoutQB, c.ScoutRB, c.ScoutWR, c.ScoutOL};
    if (iJob == 2) return {0, c.ScoutDL, c.ScoutLB, c.ScoutDB, 0};
    return {0, c.ScoutST, 0, 0, 0};
}
std::array<std::int16_t, 5> Devs(const clsCoach& c, std::int16_t iJob) {
    if (iJob == 1) return {0, c.DevQB, c.DevRB, c.DevWR, c.DevOL};
    if (iJob == 2) return {0, c.DevDL, c.DevLB, c.DevDB, 0};
    return {0, c.DevST, 0, 0, 0};
}
// Must agree with the slots that Scouts and Devs fill: the card and grid loops stop at this count
// and would otherwise show zeros as grades.
int Skills(std::int16_t iJob) { return iJob == 1 ? 4 : iJob == 2 ? 3 : 1; }

// A coach's last season in his job: the team's record and the unit's four
// figures with their ranks (the special-teams coach has three).
struct SeasonLine {
    // The figures use slots 1 to 4, so figure k belongs in grid column 4 + k.
    std::int32_t lCoach = 0;
    std::int32_t lWins = 0, lLosses = 0, lConfWins = 0, lConfLosses = 0;
    std::array<double, 5> adValue{};
    std::array<std::int32_t, 5> alRank{};
};

// Returns the same thirteen columns for each job, so that one reader serves all: the coach, four
// record numbers and four pairs of value and rank. The special-teams table has three pairs, and
// "0, 0" fills the fourth. The parameters are the season and, with bOneCoach, the coach id after
// it.
std::string SeasonSql(std::int16_t iJob, bool bOneCoach) {
    const std::string sFirst = iJob == 1   ? "h.OffenseYards, h.OffenseRank"
                               : iJob == 2 ? "h.DefenseYards, h.DefenseRank"
                                           : "j.PuntNet, j.PuntNetRank";
    const std::string sRest = iJob == 3 ? "j.PuntRetAve, j.PuntRetRank, j.KickRetAve, j.KickRetRank, 0, 0"
                                        : "j.RushingYards, j.RushingRank, j.PassingYards, j.PassingRank, "
                                          "j.SeasonPoints, j.PointsRank";
    return "Select j.CoachId, h.SeasonWins, h.SeasonLosses, h.ConfWins, h.ConfLosses, " + sFirst + ", " + sRest +
           " from " + kJobTables[static_cast<std::size_t>(iJob)] +
           " j inner join TeamHistory h on h.TeamId = j.TeamId and h.Season = j.Season where j.Season = ?" +
           (bOneCoach ? " and j.CoachId = ?" : "") + " order by j.Id";
}

SeasonLine ReadLine(const platform::DbRow& r) {
    SeasonLine l;
    l.lCoach = static_cast<std::int32_t>(r[0].AsLong());
    l.lWins = static_cast<std::int32_t>(r[1].AsLong());
    l.lLosses = static_cast<std::int32_t>(r[2].AsLong());
    l.lConfWins = static_cast<std::int32_t>(r[3].AsLong());
    l.lConfLosses = static_cast<std::int32_t>(r[4].AsLong());
    // Value and rank alternate from column 5 on: k = 1 reads columns 5 and 6, k = 4 reads 11 and
    // 12.
    for (std::size_t k = 1; k <= 4; ++k) {
        l.adValue[k] = r[3 + 2 * k].AsDouble();
        l.alRank[k] = static_cast<std::int32_t>(r[4 + 2 * k].AsLong());
    }
    return l;
}

// Each listed coach's first row of last season, by coach id.
std::map<std::int32_t, SeasonLine> SeasonLines(std::int16_t iJob) {
    std::map<std::int32_t, SeasonLine> lines;
    for (const auto& r : modDatabase::g_dbStats.Query(SeasonSql(iJob, false), {LastSeason()})) {
        SeasonLine l = ReadLine(r);
        // emplace leaves an existing entry alone, so a coach with several rows keeps the one with
        // the lowest Id. FillRow asks for its row in the same order, which keeps the sort in step
        // with the figures shown.
        lines.emplace(l.lCoach, l);
    }
    return lines;
}

// The school of each coach's first row of last season in the job's table.
std::map<std::int32_t, std::int32_t> SeasonSchools(std::int16_t iJob) {
    // One query covers the whole job, so sorting the list does not need a query for each coach.
    std::map<std::int32_t, std::int32_t> schools;
    const std::string sSql = std::string("Select CoachId, TeamId from ") + kJobTables[static_cast<std::size_t>(iJob)] +
                             " where Season = ? order by Id";
    for (const auto& r : modDatabase::g_dbStats.Query(sSql, {LastSeason()}))
        schools.emplace(static_cast<std::int32_t>(r[0].AsLong()), static_cast<std::int32_t>(r[1].AsLong()));
    return schools;
}

std::string Figure(double dValue, std::int32_t lRank) {
    return platform::FormatNumber(dValue) + "(" + std::to_string(lRank) + ")";
}

std::string Money(std::int32_t l, const char* sPattern) { return platform::FormatPattern(l, sPattern); }

} // namespace

// Hands the handler on together with this model and the ready flag, the two things the handlers
// below change. The template's body is in this source file, so its callers have to be here as
// well.
template <class Fn>
void clsCoachHireModel::FillWhole(Fn&& fn) {
    modNavigation::FillWhole(std::forward<Fn>(fn), *this, modGlobals::g_iReady);
}

// The place in the array is the job number, and ChooseJob compares the chosen text with these same
// strings, so a title serves as a key as well as a caption.
const std::array<const char*, 4>& clsCoachHireModel::JobTitles() {
    static const std::array<const char*, 4> k = {"", "Off coordinator", "Def coordinator", "ST coach"};
    return k;
}

const std::array<const char*, 5>& clsCoachHireModel::ViewNames() {
    static const std::array<const char*, 5> k = {"", "Personal", "Scouting", "Development", "Stats"};
    return k;
}

std::vector<clsCoachHireModel::SalaryBand> clsCoachHireModel::SalaryBands(std::int16_t iJob) {
    if (iJob == STCoach)
        return {std::begin(kSTBands), std::end(kSTBands)};
    return {std::begin(kCoordinatorBands), std::end(kCoordinatorBands)};
}

// Both ends count, so a coordinator who asks exactly 600,000 is found in band 6 and in band 7.
// Band 0 lets everyone through, and a number the job does not have lets nobody through.
bool clsCoachHireModel::InBand(std::int16_t iJob, std::int16_t iBand, std::int32_t lSalary) {
    if (iBand == 0)
        return true;
    for (const SalaryBand& b : SalaryBands(iJob))
        if (b.iBand == iBand)
            return lSalary >= b.lLow && lSalary <= b.lHigh;
    return false;
}

// A coordinator who asks 410,000 is rounded to 400,000: the list starts four steps lower at
// 300,000, reaches 400,000, and goes on to 700,000. For a special-teams coach asking 60,000 the
// base is 50,000 and the lower start would be -50,000, so just 25,000 and 50,000 remain below the
// upward part. A base above the top gets no higher amounts but keeps its five lower ones.
std::vector<std::int32_t> clsCoachHireModel::OfferAmounts(std::int16_t iJob, std::int32_t lReqSalary) {
    const std::int32_t lBase = platform::CLng(static_cast<double>(lReqSalary) / kOfferStep) * kOfferStep;
    const std::int32_t lTop = iJob == STCoach ? 300000 : 700000;
    std::vector<std::int32_t> amounts;
    for (std::int32_t l = lBase - 4 * kOfferStep; l <= lBase; l += kOfferStep)
        if (l >= kLowestOffer)
            amounts.push_back(l);
    for (std::int32_t l = lBase + kOfferStep; l <= lTop; l += kOfferStep)
        if (l >= kLowestOffer)
            amounts.push_back(l);
    return amounts;
}

std::string clsCoachHireModel::ColumnHeader(std::int16_t iView, std::int16_t iJob, std::int16_t iColumn,
                                            const std::string& sYY) {
    if (iColumn == 1) return "Name";
    if (iColumn == 2) return "Age";
    if (iColumn == 3) return "Salary Req";
    // Checks all three numbers before the table is read, as each is an index into it. The first
    // three columns are the same in each view and are answered above.
    if (iView < 1 || iView > 4 || iJob < 1 || iJob > 3 || iColumn < 4 || iColumn > 8) return "";
    std::string s = kHeaders[iView][iJob][iColumn - 4];
    // Only the first mark is replaced: "# Team" with "07" becomes "07 Team".
    if (const auto n = s.find('#'); n != std::string::npos)
        s.replace(n, 1, sYY);
    return s;
}

// The pointer is borrowed from the global team list and is null when the id finds no team, so
// callers test it and do not keep it.
clsTeam* clsCoachHireModel::UserTeam() const { return modGlobals::g_oTeams->ItemById(m_iTeam).get(); }

// Positions count from 1 while the vector counts from 0. Outside the list the answer is 0, which
// the grid treats as an empty row.
std::int32_t clsCoachHireModel::ListId(std::int16_t iPos) const {
    if (iPos < 1 || iPos > Count()) return 0;
    return m_alCoachIds[static_cast<std::size_t>(iPos - 1)];
}

// ------------------------------------------------------------------ filters

void clsCoachHireModel::LoadCoachScreen() {
    // While the flag is 0, change events that the screen raises as its controls are filled are
    // ignored by the Choose methods and ScrollChanged. It goes back to 1 only when the list is
    // complete.
    modGlobals::g_iReady = 0;
    m_iTeam = modGlobals::g_oConfig->iTeamSelected;
    m_iCoach = OffCoordinator;
    m_iType = Personal;
    m_iSalary = 0;
    // The salary choices stay empty until ChooseJob fills them for a job.
    m_asSalaryItems.clear();
    m_sSalaryText = "All";
    m_iFirst = 1;
    ReloadList();
    modGlobals::g_iReady = 1;
}

// The order is fixed: the ids must be there before the grid can sort them, and the first row must
// be filled before it can be put on the card.
void clsCoachHireModel::ReloadList() {
    LoadHireFire();
    LoadCoachGrid();
    SelectGridCoach(1);
}

void clsCoachHireModel::ChooseJob(const std::string& sText) {
    if (modGlobals::g_iReady == 0) return;
    FillWhole([&] {
        modGlobals::g_iReady = 0;
        // Any text other than the first two titles selects the special-teams coach.
        m_iCoach = sText == JobTitles()[1] ? OffCoordinator : sText == JobTitles()[2] ? DefCoordinator : STCoach;
        m_asSalaryItems = {"All"};
        for (const SalaryBand& b : SalaryBands(m_iCoach))
            m_asSalaryItems.emplace_back(b.sText);
        // The salary filter goes back to "All" because the new job may use other bands, where the
        // old number would mean a different range.
        m_sSalaryText = "All";
        m_iSalary = 0;
        m_iFirst = 1;
        ReloadList();
        modGlobals::g_iReady = 1;
    });
}

void clsCoachHireModel::ChooseSalaryLevel(const std::string& sText) {
    if (modGlobals::g_iReady == 0) return;
    FillWhole([&] {
        modGlobals::g_iReady = 0;
        // Only the text is stored here; LoadHireFire turns it into a band number when the list is
        // reloaded.
        m_sSalaryText = sText;
        m_iFirst = 1;
        ReloadList();
        modGlobals::g_iReady = 1;
    });
}

void clsCoachHireModel::ChooseType(const std::string& sText) {
    if (modGlobals::g_iReady == 0) return;
    FillWhole([&] {
        modGlobals::g_iReady = 0;
        // Starts from Stats and looks through the views before it, so an unknown text also ends in
        // Stats.
        m_iType = Stats;
        for (std::int16_t i = Personal; i < Stats; ++i)
            if (sText == ViewNames()[static_cast<std::size_t>(i)]) m_iType = i;
        m_iFirst = 1;
        // The view changes columns, not coaches, so the ids are kept and the databases are asked
        // only for what the new columns show. The order goes back to names.
        LoadCoachGrid();
        SelectGridCoach(1);
        modGlobals::g_iReady = 1;
    });
}

bool clsCoachHireModel::ChooseOffer(std::int32_t lAmount) {
    // The offers are cleared when the card shows the team's own coach or bid, so no amount can be
    // chosen then.
    if (std::find(m_alOffers.begin(), m_alOffers.end(), lAmount) == m_alOffers.end()) return false;
    m_lOffer = lAmount;
    return true;
}

// ------------------------------------------------------------- list, panel

void clsCoachHireModel::LoadHireFire() {
    if (m_sSalaryText == "All") {
        m_iSalary = 0;
    } else {
        // A text that names no band leaves the band as it was.
        for (const SalaryBand& b : SalaryBands(m_iCoach))
            if (m_sSalaryText == b.sText) m_iSalary = b.iBand;
    }
    m_alCoachIds.clear();
    // Takes free coaches of the chosen job only; a coach with a team does not appear, even when it
    // is the user's own.
    for (const auto& p : *modGlobals::g_oCoaches)
        if (p->iJob == m_iCoach && p->Team == 0 && InBand(m_iCoach, m_iSalary, p->SalaryReq))
            m_alCoachIds.push_back(p->Id);

    m_alJobCoach = {};
    m_asCurrCoach = {};
    const clsTeam* pTeam = UserTeam();
    if (pTeam) {
        // Bids are read first and the staff second, so that a coach on the staff replaces a bid in
        // the same job. The star after a name marks a bid; "none" is set only where neither was
        // found.
        for (const auto& pBid : *pTeam)
            if (pBid->iOffer >= 1 && pBid->iOffer <= 3) {
                m_alJobCoach[static_cast<std::size_t>(pBid->iOffer)] = pBid->lId;
                const auto pCoach = modGlobals::g_oCoaches->ItemById(pBid->lId);
                SetStaffLabel(pBid->iOffer, (pCoach ? pCoach->GetFullName() : std::string()) + "*");
            }
        const std::array<std::int32_t, 4> alSlot = {0, pTeam->OffCoord, pTeam->DefCoord, pTeam->STCoach};
        for (std::int16_t j = 1; j <= 3; ++j) {
            const auto uj = static_cast<std::size_t>(j);
            if (alSlot[uj] >= 1) {
                // A coach on the staff hides a bid for his job.
                m_alJobCoach[uj] = alSlot[uj];
                const auto pCoach = modGlobals::g_oCoaches->ItemById(alSlot[uj]);
                SetStaffLabel(j, pCoach ? pCoach->GetFullName() : std::string());
            } else if (m_alJobCoach[uj] == 0) {
                SetStaffLabel(j, "none");
            }
        }
    }
    // Bids and hired coaches both cost money, so the panel's sums follow them.
    SumBudget();
}

void clsCoachHireModel::SetStaffLabel(std::int16_t iJob, const std::string& sText) {
    m_asCurrCoach.at(static_cast<std::size_t>(iJob)) = sText;
}

// An open bid counts as if it were already paid: its dPoints hold the amount offered and are added
// to the salaries of the coaches on the staff. With offers of 400,000 and a hired coach at 500,000
// the coaches' line reads 900,000. The remainder may go below zero here. Without a team the former
// figures stay.
void clsCoachHireModel::SumBudget() {
    const clsTeam* pTeam = UserTeam();
    if (!pTeam) return;
    const clsTeam& t = *pTeam;
    std::int32_t lRecruit = 0, lCollege = 0, lCoaches = 0;
    for (std::int16_t i = 1; i <= 5; ++i) lRecruit += t.GetScoutRegionSalary(i);
    for (std::int16_t i = 1; i <= 8; ++i) lRecruit += t.GetScoutRecruitSalary(i);
    for (std::int16_t i = 1; i <= 2; ++i) lCollege += t.GetScoutCollegeSalary(i);
    const std::int32_t lOther = t.Trainer + t.StrCoach + t.Tutors;
    for (const auto& pBid : t)
        if (pBid->iOffer > 0) lCoaches += platform::CLng(pBid->dPoints);
    for (const std::int32_t lSlot : {t.OffCoord, t.DefCoord, t.STCoach})
        if (lSlot > 0)
            if (const auto pCoach = modGlobals::g_oCoaches->ItemById(lSlot)) lCoaches += pCoach->Salary;
    m_lRemainder = t.StaffBudget - lOther - lCoaches - t.ScoutAdvanced - lCollege - lRecruit;
    // The order is that of the panel's lines from 1 to 7, with the total budget sixth and the
    // remainder last.
    const std::array<std::int32_t, 8> alLines = {0,          lCoaches,      lOther,        lRecruit,
                                                 lCollege, t.ScoutAdvanced, t.StaffBudget, m_lRemainder};
    for (std::size_t i = 1; i <= 7; ++i) m_asBudget[i] = Money(alLines[i], "#,###,##0");
}

// -------------------------------------------------------------------- card

void clsCoachHireModel::ClearCard() {
    // Card, offers and amount are cleared together, so no offer outlives the coach it was made up
    // for.
    m_card = Card{};
    m_alOffers.clear();
    m_lOffer = 0;
    m_sButtonPicture.clear();
}

// Fills the card in one of three ways: a listed coach with his request and an offer list, a coach
// bid for with the current bid, or a coach on the staff with his salary. m_iCurrCoach must be set
// before the call, as it chooses between the first case and the other two.
void clsCoachHireModel::LoadGridCoach(std::int32_t lCoachId) {
    const auto pCoach = modGlobals::g_oCoaches->ItemById(lCoachId);
    if (!pCoach) {
        ClearCard();
        return;
    }
    const clsCoach& c = *pCoach;
    const clsTeam* pTeam = UserTeam();
    Card card;
    card.lId = c.Id;
    m_alOffers.clear();
    m_lOffer = 0;
    if (m_iCurrCoach < 1) {
        m_alOffers = OfferAmounts(c.iJob, c.SalaryReq);
        // The offer nearest to his request is preselected: 410,000 selects 400,000. A request of
        // 10,000 rounds to 0, which is not in the list, so the lowest offer of 25,000 is taken.
        const std::int32_t lBase = platform::CLng(static_cast<double>(c.SalaryReq) / kOfferStep) * kOfferStep;
        if (!ChooseOffer(lBase) && !m_alOffers.empty()) m_lOffer = m_alOffers.front();
        card.sSalaryCaption = "Salary req";
        card.sSalary = "$" + Money(c.SalaryReq, "#,000,000");
        card.bOfferList = true;
        m_sButtonPicture.clear();
    } else if (c.Team < 1) {
        // Bids are kept under the coach's id as text. If none is found the card shows 0.
        const auto pBid = pTeam ? pTeam->Item(std::to_string(c.Id)) : nullptr;
        card.sSalaryCaption = "Current Bid";
        card.sSalary = "$" + Money(pBid ? platform::CLng(pBid->dPoints) : 0, "#,000,000");
        m_sButtonPicture = "firecoachunlit.jpg";
    } else {
        card.sSalaryCaption = "Current salary";
        card.sSalary = "$" + Money(c.Salary, "#,000,000");
        m_sButtonPicture = "firecoachunlit.jpg";
    }
    card.sAge = std::to_string(c.GetAge()) + " (" + std::to_string(c.iExperience) + ")";
    card.sAlmaMater = Abbr(c.iCollege);
    card.motivation = modNavigation::GetPercentRatingImage(c.Motivation);

    // A coach from the staff panel may have another job than the one the list is filtered by, so
    // his own job wins.
    const std::int16_t iJob = m_iCurrCoach >= 1 ? m_iCurrCoach : m_iCoach;
    static const char* const kTitles[] = {"", ", offensive coordinator", ", defensive coordinator",
                                          ", special teams coach"};
    // Keeps the job within 1 to 3, since it is the index of the caption tables that follow.
    const auto uJob = static_cast<std::size_t>(std::clamp<std::int16_t>(iJob, 1, 3));
    card.sName = c.GetFullName() + kTitles[uJob];
    card.sPrefCaption = uJob == 1 ? "Preferred offense" : uJob == 2 ? "Preferred defense" : "";
    card.sPref = Philosophy(c, static_cast<std::int16_t>(uJob));
    card.gameplan = modNavigation::GetGameplanRatingImage(Gameplan(c, static_cast<std::int16_t>(uJob)));
    const auto scouts = Scouts(c, static_cast<std::int16_t>(uJob));
    const auto devs = Devs(c, static_cast<std::int16_t>(uJob));
    static const char* const kScoutCaptions[4][5] = {
        {}, {"", "Scout QB", "Scout RB", "Scout WR/TE", "Scout OL"}, {"", "Scout DL", "Scout LB", "Scout DB", ""},
        {"", "Scout ST", "", "", ""}};
    static const char* const kDevCaptions[4][5] = {
        {},
        {"", "Develop QB", "Develop RB", "Develop WR/TE", "Develop OL"},
        {"", "Develop DL", "Develop LB", "Develop DB", ""},
        {"", "Develop ST", "", "", ""}};
    for (std::size_t k = 1; k <= 4; ++k) {
        card.asScoutCaption[k] = kScoutCaptions[uJob][k];
        card.asDevCaption[k] = kDevCaptions[uJob][k];
        // The captions are written for all four lines, empty where the job has no such skill, but
        // pictures are set only for real skills, so a padded zero does not appear as a grade.
        if (static_cast<int>(k) <= Skills(static_cast<std::int16_t>(uJob))) {
            card.aScout[k] = modNavigation::GetScoutLevelImage(scouts[k]);
            card.aDev[k] = modNavigation::GetDevelopRatingImage(devs[k]);
        }
    }
    // The card is put together apart and moved in whole, so the old one stays until the new one is
    // complete.
    m_card = std::move(card);
}

// A coach already on the staff does not stand in the way of a bid; an open bid for the same job
// does. The job is the one the list is filtered by, and a free slot is answered without going
// through the bids.
bool clsCoachHireModel::AllowOffer() const {
    const std::int16_t iJob = m_iCoach;
    if (m_alJobCoach[static_cast<std::size_t>(iJob)] == 0) return true;
    const clsTeam* pTeam = UserTeam();
    if (!pTeam) return false;
    for (const auto& pBid : *pTeam)
        if (pBid->iOffer == iJob) return false;
    return true;
}

// -------------------------------------------------------------------- grid

void clsCoachHireModel::LoadCoachGrid() {
    std::string sYY = std::to_string(LastSeason() % 100);
    // Keeps two digits for early years of a century: 2008 gives "08".
    if (sYY.size() < 2) sYY = "0" + sYY;
    for (std::int16_t k = 1; k <= kColumns; ++k)
        m_asHeader[static_cast<std::size_t>(k)] = ColumnHeader(m_iType, m_iCoach, k, sYY);
    // Forgetting the sorted column makes SortData treat the names as a new choice, so they run A
    // to Z. With column 1 still remembered, each reload would turn the order round.
    m_iColSort = 0;
    SortData(1);
    m_scroll = ScrollBar{};
    if (Count() > kRows) {
        m_scroll.bEnabled = true;
        // The last position still fills the page: with five coaches more than rows, the bar runs
        // up to 6.
        m_scroll.lMax = Count() - (kRows - 1);
    }
}

// Fills one row for the current view. The row must come in empty, since cells without a value are
// left as they are.
void clsCoachHireModel::FillRow(Row& row, const clsCoach& c) const {
    row.lId = c.Id;
    auto& s = row.asCell;
    s[1] = c.GetFullName();
    s[2] = std::to_string(c.GetAge());
    s[3] = Money(c.SalaryReq, "###,000");
    const std::int16_t iJob = m_iCoach;
    switch (m_iType) {
    case Personal: {
        s[4] = Abbr(c.iCollege);
        const std::string sSql = std::string("Select TeamId from ") + kJobTables[static_cast<std::size_t>(iJob)] +
                                 " where Season = ? and CoachId = ? order by Id";
        // Asked for one visible row at a time. A coach without a job last season has no row, and
        // his cell stays empty.
        if (const auto r = modDatabase::g_dbStats.QueryRow(sSql, {LastSeason(), c.Id}))
            s[5] = Abbr(static_cast<std::int32_t>((*r)[0].AsLong()));
        s[6] = std::to_string(c.iBids);
        s[7] = Abbr(c.iTopTeam);
        s[8] = Philosophy(c, iJob);
        break;
    }
    case Scouting: {
        s[4] = clsCoach::GetSkillRat(Gameplan(c, iJob));
        const auto scouts = Scouts(c, iJob);
        for (int k = 1; k <= Skills(iJob); ++k) s[static_cast<std::size_t>(4 + k)] = clsCoach::GetScoutDesc(scouts[static_cast<std::size_t>(k)]);
        break;
    }
    case Development: {
        s[4] = clsCoach::GetSkillRat(c.Motivation);
        const auto devs = Devs(c, iJob);
        for (int k = 1; k <= Skills(iJob); ++k) s[static_cast<std::size_t>(4 + k)] = clsCoach::GetDevRat(devs[static_cast<std::size_t>(k)]);
        break;
    }
    default: {
        const auto r = modDatabase::g_dbStats.QueryRow(SeasonSql(iJob, true), {LastSeason(), c.Id});
        // Without a line for last season, columns 4 to 8 stay empty.
        if (!r) break;
        const SeasonLine l = ReadLine(*r);
        // The overall record comes first and the conference record in brackets, as in "9-3 (6-2)".
        s[4] = std::to_string(l.lWins) + "-" + std::to_string(l.lLosses) + " (" + std::to_string(l.lConfWins) + "-" +
               std::to_string(l.lConfLosses) + ")";
        // The special-teams coach's fourth pair is only filler in the query, so it is not written.
        for (std::size_t k = 1; k <= (iJob == STCoach ? 3u : 4u); ++k) s[4 + k] = Figure(l.adValue[k], l.alRank[k]);
        break;
    }
    }
}

// Row r shows list position m_iFirst + r - 1: with m_iFirst at 6 the top row is the sixth coach.
// Each row is emptied first, so rows past the end of the list hold no old names.
void clsCoachHireModel::UpdateGrid() {
    for (std::int16_t r = 1; r <= kRows; ++r) {
        Row& row = m_aRows[static_cast<std::size_t>(r)];
        row = Row{};
        if (const auto pCoach = modGlobals::g_oCoaches->ItemById(ListId(static_cast<std::int16_t>(m_iFirst + r - 1))))
            FillRow(row, *pCoach);
    }
}

void clsCoachHireModel::SortData(std::int16_t iCode) {
    if (iCode < 1 || iCode > kColumns) return;
    const auto n = static_cast<std::int16_t>(m_alCoachIds.size());
    const std::int16_t iJob = m_iCoach;
    const bool bDC = iJob == DefCoordinator;

    // The key of each coach and the first direction: text keys A to Z, number
    // keys highest (bHigh) or lowest first.
    bool bText = iCode == 1 || (m_iType == Personal && (iCode == 4 || iCode == 5 || iCode == 7 || iCode == 8));
    bool bHigh = true;
    // Last season's data is read only for the columns that sort by it, once for the whole list and
    // not just for the rows in sight.
    std::map<std::int32_t, SeasonLine> lines;
    std::map<std::int32_t, std::int32_t> schools;
    if (m_iType == Stats && iCode >= 4) lines = SeasonLines(iJob);
    if (m_iType == Personal && iCode == 5) schools = SeasonSchools(iJob);
    if (iCode == 2 || iCode == 3) bHigh = !(m_iType == Stats && !bDC);
    else if (m_iType == Scouting) bHigh = iCode == 4; // the gameplan rating, then the grades (1 best)
    else if (m_iType == Stats && iCode == 4) bHigh = !bDC;

    // The sort entries count from 1 and slot 0 is unused, hence the extra place; the id at
    // m_alCoachIds[0] goes into entry 1.
    std::vector<SortEntry> numbers(static_cast<std::size_t>(n) + 1);
    std::vector<SortTextEntry> texts(static_cast<std::size_t>(n) + 1);
    for (std::int16_t i = 1; i <= n; ++i) {
        const std::int32_t lId = m_alCoachIds[static_cast<std::size_t>(i - 1)];
        const auto ui = static_cast<std::size_t>(i);
        numbers[ui].lId = lId;
        texts[ui].lId = lId;
        const auto pCoach = modGlobals::g_oCoaches->ItemById(lId);
        // His id was stored before this test, so a coach who cannot be found keeps a place in the
        // list with an empty key.
        if (!pCoach) continue;
        const clsCoach& c = *pCoach;
        double dKey = 0;
        std::string sKey;
        const auto scouts = Scouts(c, iJob);
        const auto devs = Devs(c, iJob);
        // Column 5 gives skill 1 and column 8 skill 4. The lower limit of 0 keeps columns 2 and 3
        // from a negative index; they do not use it.
        const auto k = static_cast<std::size_t>(std::max(iCode - 4, 0)); // the skill of columns 5 to 8
        switch (iCode) {
        case 2: dKey = c.GetAge(); break;
        case 3: dKey = c.SalaryReq; break;
        default:
            if (m_iType == Personal) {
                if (iCode == 4) sKey = SchoolName(c.iCollege);
                else if (iCode == 5) {
                    const auto it = schools.find(c.Id);
                    sKey = it == schools.end() ? std::string() : SchoolName(it->second);
                    // A coach without a school last season sorts behind the school names when they
                    // run A to Z, and to the front when the order is turned. The "zz" for no top
                    // team works the same way.
                    if (sKey.empty()) sKey = "zzz";
                } else if (iCode == 6) dKey = c.iBids;
                else if (iCode == 7) sKey = c.iTopTeam < 1 ? "zz" : Abbr(c.iTopTeam);
                else sKey = Philosophy(c, iJob);
            } else if (m_iType == Scouting) {
                dKey = iCode == 4 ? Gameplan(c, iJob) : scouts[k];
            } else if (m_iType == Development) {
                dKey = iCode == 4 ? c.Motivation : devs[k];
            } else if (const auto it = lines.find(c.Id); it != lines.end()) {
                const SeasonLine& l = it->second;
                // The record counts as wins less losses, so 9-3 and 6-0 are equal at 6. A coach
                // without a line keeps the key 0.
                if (iCode == 4) dKey = l.lWins - l.lLosses;
                else if (iCode == 5) dKey = l.adValue[1];
                else dKey = l.alRank[k]; // the special-teams coach's fourth rank reads 0
            }
        }
        numbers[ui].dScore = dKey;
        texts[ui].sText = sKey;
    }

    // The same column again turns the direction and another column starts in its first direction,
    // so a third click on one column gives the order of the first.
    if (iCode == m_iColSort) {
        m_iSortDir = m_iSortDir == 1 ? 2 : 1;
    } else {
        m_iColSort = iCode;
        m_iSortDir = 1;
    }
    const bool bReverse = m_iSortDir == 2;
    // A new order makes the old scroll position meaningless, so the view goes back to the top.
    // This must precede UpdateGrid, which reads m_iFirst.
    m_iFirst = 1;
    m_scroll.lValue = 1;
    if (iCode == 1) {
        modRosterAI::SortIdsByName(numbers, n, bReverse ? 1 : 0, 1);
    } else if (bText) {
        modRosterAI::SortEntriesByName(texts, n, bReverse ? 1 : 0);
        // The text sort orders its own entries, so the ids are copied across and the write-back
        // below works for all three sorts.
        for (std::size_t i = 1; i < texts.size(); ++i) numbers[i].lId = texts[i].lId;
    } else {
        // Turning the direction flips whichever first direction the column has: highest first
        // becomes lowest first and the other way round.
        const bool bHighFirst = bHigh != bReverse;
        modRosterAI::SortIdsByScore(numbers, n, bHighFirst ? 0 : 1);
    }
    // The list itself is put in the new order, so positions, scrolling and row clicks all follow
    // it.
    for (std::size_t i = 1; i < numbers.size(); ++i) m_alCoachIds[i - 1] = numbers[i].lId;
    UpdateGrid();
}

// Depends on rows that UpdateGrid has filled, as the id is taken from the row. A click on an empty
// row below the last coach leaves the card as it is.
void clsCoachHireModel::SelectGridCoach(std::int16_t iRow) {
    if (iRow < 1 || iRow > kRows) return;
    const std::int32_t lId = m_aRows[static_cast<std::size_t>(iRow)].lId;
    if (lId == 0) {
        // An empty row (or an empty list): the card keeps nobody but a listed
        // coach, so the button has nothing to act on.
        if (iRow == 1 && Count() == 0) {
            m_iIndex = 0;
            m_iCurrCoach = 0;
            m_iPointerRow = 0;
            m_iPointerJob = 0;
            ClearCard();
        }
        return;
    }
    m_iIndex = iRow;
    // Must be 0 before the card is loaded, or LoadGridCoach would show the listed coach as one of
    // the team's own.
    m_iCurrCoach = 0;
    m_iPointerRow = iRow;
    m_iPointerJob = 0;
    LoadGridCoach(lId);
}

// ----------------------------------------------------------------- actions

void clsCoachHireModel::GridClick(std::int16_t iColumn, std::int16_t iRow) {
    if (iColumn < 1 || iColumn > kColumns || iRow < 0 || iRow > kRows) return;
    FillWhole([&] {
        // Row 0 is the header: a click there sorts by its column and puts the new first coach on
        // the card.
        if (iRow == 0) {
            SortData(iColumn);
            SelectGridCoach(1);
        } else {
            SelectGridCoach(iRow);
        }
    });
}

void clsCoachHireModel::CurrCoachClick(std::int16_t iJob) {
    // A job with neither a coach nor a bid has nobody to show, so the card stays unchanged.
    if (iJob < 1 || iJob > 3 || JobCoach(iJob) < 1) return;
    m_iPointerRow = 0;
    m_iPointerJob = iJob;
    // With no grid row marked, ScrollChanged leaves this card alone while the list moves behind
    // it.
    m_iIndex = 0;
    m_iCurrCoach = iJob;
    LoadGridCoach(JobCoach(iJob));
}

void clsCoachHireModel::ButtonClick() {
    clsTeam* pTeam = UserTeam();
    if (!pTeam) return;
    if (m_iCurrCoach < 1) {
        // The coach the card shows is the one bid for.
        const auto pCoach = modGlobals::g_oCoaches->ItemById(m_card.lId);
        // The coach is looked up afresh and must still be without a team. The offer must be above
        // 0 and the job free of an open bid; otherwise nothing happens.
        if (!pCoach || pCoach->Team != 0 || m_lOffer <= 0 || !AllowOffer()) return;
        if (!modOffseason::OfferCoach(m_iTeam, pCoach->Id, m_lOffer, pCoach->iJob)) return;
        // The bid stands: a row the grid cannot read again is a screen not
        // redrawn, not a bid not made.
        modGlobals::ChangeMade();
        // From here on the card counts as the team's own bid, so the next press asks to withdraw
        // it and does not bid again.
        m_iCurrCoach = pCoach->iJob;
        m_alJobCoach.at(static_cast<std::size_t>(pCoach->iJob)) = pCoach->Id;
        SetStaffLabel(pCoach->iJob, pCoach->GetFullName() + "*");
        // His row's Bids counts the bid at once; the rows keep their order
        // and place, and the card stays as it is.
        UpdateGrid();
    } else {
        const std::int16_t iJob = m_iCurrCoach;
        const auto pCoach = modGlobals::g_oCoaches->ItemById(JobCoach(iJob));
        if (!pCoach) return;
        // A coach in the panel without a team can only be there through a bid, so this tells a
        // withdrawal from a firing. Both ask first, and any answer but 1 returns before something
        // has changed.
        if (pCoach->Team <= 0) {
            if (modGlobalFunctions::AskYesNo("Are you sure you want to remove your bid from " + pCoach->GetFullName() +
                                             "?") != 1)
                return;
            modOffseason::WithdrawCoachOffer(m_iTeam, pCoach->Id);
        } else {
            if (modGlobalFunctions::AskYesNo("Are you sure you want to fire " + pCoach->GetFullName() + "?") != 1)
                return;
            // A reference, so that clearing it empties the team's own field. The coach's Team is
            // cleared with it: the two must agree, or he would be missing from both the staff and
            // the list of free coaches.
            std::int32_t& lSlot = iJob == 1 ? pTeam->OffCoord : iJob == 2 ? pTeam->DefCoord : pTeam->STCoach;
            lSlot = 0;
            pCoach->Team = 0;
        }
        // The bid is gone or the coach let go, whatever the list's reading
        // of the databases then meets.
        modGlobals::ChangeMade();
        m_alJobCoach.at(static_cast<std::size_t>(iJob)) = 0;
        SetStaffLabel(iJob, "none");
        // The panel, the budget and the list are rebuilt with the filters as
        // they stand, and the first row goes on the card.
        m_iFirst = 1;
        ReloadList();
    }
    // After a bid this is the only place where the budget is summed again; the other branch has
    // already done it while reloading.
    SumBudget();
}

// Other keys are ignored. The button key goes through ButtonClick, so it meets the same checks and
// questions as a click.
void clsCoachHireModel::KeyDown(std::int16_t iKeyCode) {
    if (iKeyCode == KeyScrollUp) ScrollListUp();
    else if (iKeyCode == KeyScrollDown) ScrollListDown();
    else if (iKeyCode == KeyButton) ButtonClick();
}

void clsCoachHireModel::ScrollChanged(std::int32_t lValue) {
    if (modGlobals::g_iReady == 0) return;
    FillWhole([&] {
        modGlobals::g_iReady = 0;
        if (Count() > kRows) {
            m_scroll.bEnabled = true;
        } else {
            m_scroll = ScrollBar{};
        }
        // Without an enabled bar the position is forced to 1 before it is kept within the bar's
        // limits.
        m_scroll.lValue = std::clamp(m_scroll.bEnabled ? lValue : 1, m_scroll.lMin, m_scroll.lMax);
        // An empty last row means the list does not fill the page, so there is nothing to scroll
        // and the view returns to the top.
        if (m_aRows[kRows].lId != 0) {
            if (m_scroll.lValue > 0) m_iFirst = static_cast<std::int16_t>(m_scroll.lValue);
            UpdateGrid();
            // The marked screen row stays and the coach in it changes: with row 3 marked, moving
            // from position 1 to 2 takes the card from the third coach to the fourth.
            if (m_iIndex > 0) SelectGridCoach(m_iIndex);
        } else {
            m_iFirst = 1;
            m_scroll.lValue = 1;
        }
        modGlobals::g_iReady = 1;
    });
}

// Goes through ScrollChanged by one position, so the keys obey the same ready flag and limits as
// the bar.
void clsCoachHireModel::ScrollListUp() {
    if (m_scroll.lValue > m_scroll.lMin) ScrollChanged(m_scroll.lValue - 1);
}

void clsCoachHireModel::ScrollListDown() {
    if (m_scroll.lValue < m_scroll.lMax) ScrollChanged(m_scroll.lValue + 1);
}

// The offer picture appears only when the card has a coach and a bid is allowed, so it shows in
// advance whether a press could bid.
void clsCoachHireModel::HoverButton() {
    if (m_iCurrCoach >= 1) m_sButtonPicture = "firecoachlit.jpg";
    else if (m_card.lId != 0 && AllowOffer()) m_sButtonPicture = "makeofferlit.jpg";
}

// Away from the button a listed coach has no picture at all, while the team's own coach or bid
// keeps the unlit one.
void clsCoachHireModel::HoverBackground() { m_sButtonPicture = m_iCurrCoach >= 1 ? "firecoachunlit.jpg" : ""; }
