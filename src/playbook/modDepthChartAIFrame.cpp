#include "playbook/modDepthChartAIFrame.h"

#include "league/modRosterAI.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace modDepthChartAI::frame {

// --- The team, the stage and the week ---

namespace {

// The innermost open roster scope, nullptr outside any refill.
const RosterScope* g_pDepthFrameInnermostScope = nullptr;

std::shared_ptr<const RosterRecords> ResolveDepthFrameRoster(const clsTeam& team) {
    const auto pRoster = team.RosterPlayer();
    auto pRecords = std::make_shared<RosterRecords>();
    pRecords->reserve(pRoster->Size());
    for (const auto& pEntry : *pRoster) {
        const clsPlayer* pPlayer = modGlobals::g_oPlayers->Lookup(pEntry->lId);
        pRecords->push_back({pEntry->lId, pPlayer, pPlayer ? Positions::BitOf(pPlayer->pos) : 0u});
    }
    return pRecords;
}

} // namespace

RosterScope::RosterScope(const std::string& sTeamId) : m_pOuter(g_pDepthFrameInnermostScope) {
    if (const auto pTeam = modGlobals::g_oTeams->Item(sTeamId)) {
        m_pTeam = pTeam.get();
        m_pRoster = RecordsOf(*pTeam);
    }
    g_pDepthFrameInnermostScope = this;
    // Made once the scope is open, so that it takes the roster just resolved.
    if (m_pTeam)
        m_context = FillContext::For(sTeamId);
}

RosterScope::~RosterScope() { g_pDepthFrameInnermostScope = m_pOuter; }

std::shared_ptr<const RosterRecords> RosterScope::RecordsOf(const clsTeam& team) {
    for (const RosterScope* pScope = g_pDepthFrameInnermostScope; pScope; pScope = pScope->m_pOuter)
        if (pScope->m_pTeam == &team)
            return pScope->m_pRoster;
    return ResolveDepthFrameRoster(team);
}

const FillContext* FillContext::Open(const std::string& sTeamId) {
    for (const RosterScope* pScope = g_pDepthFrameInnermostScope; pScope; pScope = pScope->m_pOuter)
        if (pScope->m_context.pTeam && pScope->m_context.sTeamId == sTeamId)
            return &pScope->m_context;
    return nullptr;
}

FillContext FillContext::For(const std::string& sTeamId) {
    FillContext ctx;
    ctx.pTeam = modGlobals::g_oTeams->Item(sTeamId);
    ctx.sTeamId = sTeamId;
    if (!ctx.pTeam)
        return ctx;
    ctx.pRoster = RosterScope::RecordsOf(*ctx.pTeam);
    ctx.SetSeason(modGlobals::g_oConfig->GetStage(), modGlobals::g_oConfig->iWeek, ctx.pTeam->TeamStanding()->TotalWins);
    return ctx;
}

void FillContext::SetSeason(std::string_view sStage, std::int16_t iWeek, std::int16_t iWins) {
    m_bLateWeeks = sStage != "Offseason" && iWeek >= 9 && iWeek <= 17;
    m_bQuarterbackWeeks = sStage == "Season" && iWeek >= 12 && iWeek <= 15;
    // Half the week rounded half to even: 13 gives 6, 15 gives 8.
    m_bLosing = iWins < platform::RoundHalfEven(iWeek / 2.0);
}

namespace {

// When a blend looks at the team's record: weeks 9 to 17 of any stage but the
// offseason, or (the quarterback's) weeks 12 to 15 of the season.
enum class eWindow : std::int16_t { Late, QuarterbackWeeks };

struct BlendRow {
    eBlend eKind;
    eWindow eWhen;
    BlendWeights outside; // outside the window
    BlendWeights losing;  // in the window, the team losing
    BlendWeights winning; // in the window, the team not losing
};

constexpr BlendRow kBlends[] = {
    {eBlend::None, eWindow::Late, {1, 0}, {1, 0}, {1, 0}},
    {eBlend::Standard, eWindow::Late, {0.8, 0.2}, {0.6, 0.4}, {0.8, 0.2}},
    {eBlend::Quarterback, eWindow::QuarterbackWeeks, {1, 0.1}, {0.6, 0.4}, {0.8, 0.2}},
    {eBlend::Line, eWindow::Late, {0.8, 0.2}, {0.6, 0.4}, {1, 0}},
    {eBlend::Defence, eWindow::Late, {1, 0}, {0.6, 0.4}, {1, 0}},
};
static_assert([] {
    for (std::size_t i = 0; i < std::size(kBlends); ++i)
        if (static_cast<std::size_t>(kBlends[i].eKind) != i)
            return false;
    return true;
}());

} // namespace

BlendWeights FillContext::WeightsOf(eBlend eKind) const {
    const BlendRow& row = kBlends[static_cast<std::size_t>(eKind)];
    const bool bInWindow = row.eWhen == eWindow::Late ? m_bLateWeeks : m_bQuarterbackWeeks;
    return !bInWindow ? row.outside : m_bLosing ? row.losing : row.winning;
}

double FillContext::Blend(eBlend eKind, double dBase, double dFuture) const {
    const BlendWeights w = WeightsOf(eKind);
    return w.dBase * dBase + w.dFuture * dFuture;
}

// --- Rankings ---

Ranking Ranking::Top(std::int16_t iPlaces, std::int16_t iCompared) {
    Ranking r;
    r.m_eKind = eRanking::TopList;
    r.m_iCompared = std::min(iCompared, iPlaces);
    r.m_entries.resize(static_cast<std::size_t>(iPlaces) + 1);
    return r;
}

Ranking Ranking::Sorted(std::int32_t lRoom, std::int16_t iPlaces) {
    Ranking r;
    r.m_eKind = eRanking::FullSort;
    r.m_iSortedPlaces = iPlaces;
    r.m_entries.resize(static_cast<std::size_t>(std::max<std::int32_t>(lRoom, 0)) + 1);
    return r;
}

void Ranking::Place(std::int32_t lId, double dScore) {
    if (m_eKind == eRanking::FullSort) {
        // Room for the whole roster, so a large roster never writes past the end.
        if (static_cast<std::size_t>(m_lCount) + 1 < m_entries.size())
            m_entries[static_cast<std::size_t>(++m_lCount)] = {lId, dScore};
        return;
    }
    // The first place whose score it beats strictly; equal scores keep the
    // player met first ahead, and a score of 0 or less beats no empty place.
    // Offer has passed over a score that does not beat the last compared place.
    const std::size_t nPlaces = m_entries.size() - 1;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(m_iCompared); ++k) {
        if (dScore > m_entries[k].dScore) {
            for (std::size_t j = nPlaces; j > k; --j)
                m_entries[j] = m_entries[j - 1];
            m_entries[k] = {lId, dScore};
            return;
        }
    }
}

void Ranking::Finish() {
    if (m_eKind == eRanking::FullSort && m_lCount > 1) {
        const std::int16_t iCount = platform::NarrowToInt16(m_lCount);
        modRosterAI::SortIdsByScoreTop(m_entries, iCount, 0, m_iSortedPlaces > 0 ? m_iSortedPlaces : iCount);
    }
}

void Ranking::SetFirst(std::int32_t lId) {
    if (m_entries.size() > 1) {
        m_entries[1].lId = lId;
        if (m_eKind == eRanking::FullSort && m_lCount == 0)
            m_lCount = 1;
    }
}

std::int32_t Ranking::At(std::int32_t k) const {
    const std::int32_t lLast =
        m_eKind == eRanking::FullSort ? m_lCount : static_cast<std::int32_t>(m_entries.size()) - 1;
    return k >= 1 && k <= lLast ? m_entries[static_cast<std::size_t>(k)].lId : 0;
}

// --- Pair rules ---

namespace {

constexpr std::int8_t L = 0;
constexpr std::int8_t R = 1;

// The exclusions of L e and R e for e = 2 to 5 (L 1 passes over nothing more
// than its own kept ids, R 1 also over L 1). A bound of 0 or less counts back
// from e: {L, 2, -1} is L 2 to L e-1.
struct PairRule {
    eDealing eRule;
    std::array<Span, 4> aLeft;
    std::array<Span, 4> aRight;
};

constexpr PairRule kPairRules[] = {
    // A: L 1, R 1, L 2..e-1 | L 1, R 1, R 2..e-1 (ends; also guards, tackles, SE and FL)
    {eDealing::PairA, {{{L, 1, 1}, {R, 1, 1}, {L, 2, -1}}}, {{{L, 1, 1}, {R, 1, 1}, {R, 2, -1}}}},
    // B: L 1, L 2..e-1, R 1 when e is 3 or more | L 1, R 1, L 2, R 2..e-1 (tackles)
    {eDealing::PairB, {{{L, 1, 1}, {L, 2, -1}, {R, 1, 1, 3}}}, {{{L, 1, 1}, {R, 1, 1}, {L, 2, 2}, {R, 2, -1}}}},
    // C: L 1..e-1, R 1..e-2 | L 1..e-1, R 1..e-1 (inside linebackers)
    {eDealing::PairC, {{{L, 1, -1}, {R, 1, -2}}}, {{{L, 1, -1}, {R, 1, -1}}}},
    // D: L 1..e-1, R 1..e-1 | L 1..e-1, R 1..e-1 (outside linebackers, corners)
    {eDealing::PairD, {{{L, 1, -1}, {R, 1, -1}}}, {{{L, 1, -1}, {R, 1, -1}}}},
};

using PairDeal = std::array<DealStep, 10>;

constexpr PairDeal MakePairSteps(const PairRule& rule) {
    PairDeal steps{};
    steps[0] = {L, 1, {}};
    steps[1] = {R, 1, {{{L, 1, 1}}}};
    for (std::int8_t e = 2; e <= 5; ++e) {
        steps[static_cast<std::size_t>(2 * e - 2)] = {L, e, rule.aLeft};
        steps[static_cast<std::size_t>(2 * e - 1)] = {R, e, rule.aRight};
    }
    return steps;
}

// Worked out once from the rules, not at each deal: the line, linebacker and
// corner fillers of every refill deal by them.
constexpr std::array<PairDeal, std::size(kPairRules)> kPairSteps = [] {
    std::array<PairDeal, std::size(kPairRules)> all{};
    for (std::size_t i = 0; i < std::size(kPairRules); ++i)
        all[i] = MakePairSteps(kPairRules[i]);
    return all;
}();

} // namespace

std::span<const DealStep> PairSteps(eDealing eRule) {
    for (std::size_t i = 0; i < std::size(kPairRules); ++i)
        if (kPairRules[i].eRule == eRule)
            return kPairSteps[i];
    return {};
}

} // namespace modDepthChartAI::frame
