// A player whose game is over leaves his team's charts: the backups behind him
// move up, and slots left sharing one starter get starters of their own.
#include "league/modInjury.h"

#include "core/clsTeam.h"

#include <initializer_list>

namespace modInjury {

namespace {

// Entry k-1 takes entry k, and so on to the last entry, which keeps its player.
template <class Chart, class Slot>
void MoveUp(Chart& c, Slot eSlot, std::int16_t iFrom, std::int16_t iLast) {
    for (std::int16_t e = iFrom; e <= iLast; ++e)
        c.SetSlotEntry(eSlot, static_cast<std::int16_t>(e - 1), c.GetSlotEntry(eSlot, e));
}

// Takes the player out of one slot of entries 1 to iLast: each entry that holds
// him is filled from behind; in the last entry he leaves it empty.
//
// A move-up leaves the last entry keeping its player, so a slot can list one
// player in two entries in a row (a backup hurt earlier in the game leaves the
// one behind him twice). One pass fills such an entry with the second copy and
// tests on from the entry after it, which would leave the hurt player on the
// field; so the pass runs again until he stands in none of the slot's entries.
// A player listed once, or twice apart, is gone after the first pass, which
// then is the only one. Each pass leaves the last entry without him and takes
// at least one of his entries away, so the passes end. An empty entry is
// nobody to take out: id 0 gets the one pass and no more.
template <class Get, class Set>
void TakeOut(std::int32_t lId, std::int16_t iLast, Get get, Set set) {
    const auto stands = [&] {
        for (std::int16_t i = 1; i <= iLast; ++i)
            if (get(i) == lId)
                return true;
        return false;
    };
    do
        for (std::int16_t i = 1; i <= iLast; ++i) {
            if (get(i) != lId)
                continue;
            if (i == iLast)
                set(i, 0);
            else
                for (std::int16_t e = static_cast<std::int16_t>(i + 1); e <= iLast; ++e)
                    set(static_cast<std::int16_t>(e - 1), get(e));
        }
    while (lId != 0 && stands());
}

template <class Chart>
void TakeOutOfChart(Chart& c, std::int32_t lId, std::initializer_list<typename Chart::eSlot> slots) {
    for (const auto eSlot : slots)
        TakeOut(lId, Chart::kEntries, [&](std::int16_t e) { return c.GetSlotEntry(eSlot, e); },
                [&](std::int16_t e, std::int32_t v) { c.SetSlotEntry(eSlot, e, v); });
}

// The rules over one chart: X takes from D, X moves up, same starter.
template <class Chart>
struct Rules {
    using S = typename Chart::eSlot;
    Chart& c;
    std::int32_t At(S s, std::int16_t e) const { return c.GetSlotEntry(s, e); }
    bool Same(S a, S b) const { return At(a, 1) == At(b, 1); }
    void Up(S s) { MoveUp(c, s, 2, Chart::kEntries); }
    // X moves up from entry 2 when its entry 2 holds a player.
    bool UpIfBacked(S s) {
        if (At(s, 2) <= 0)
            return false;
        Up(s);
        return true;
    }
    // X's entry 1 takes D's entry 2, then D moves up from entry 3.
    void Take(S x, S d) {
        c.SetSlotEntry(x, 1, At(d, 2));
        MoveUp(c, d, 3, Chart::kEntries);
    }
    // X takes from the first slot of the list whose entry 2 holds a player.
    bool TakeFirst(S x, std::initializer_list<S> from) {
        for (const S d : from)
            if (At(d, 2) > 0) {
                Take(x, d);
                return true;
            }
        return false;
    }
    // When neither had a backup: the first extra back starts at X.
    void FromDBDepth(S x, S db) {
        if (At(db, 1) <= 0)
            return;
        c.SetSlotEntry(x, 1, At(db, 1));
        Up(db);
    }
};

} // namespace

void TakeOutOfDepthCharts(std::int32_t lPlayerId, clsTeam& oTeam) {
    using O = clsOffDepth::eSlot;
    using D = clsDefDepth::eSlot;
    TakeOutOfChart(*oTeam.OffDepth(), lPlayerId,
                   {O::QB, O::RB, O::FB, O::Wingback, O::SE, O::FL, O::TE, O::LT, O::RT, O::C, O::LG, O::RG,
                    O::ShortRB, O::ShortQB, O::ThirdRB, O::PassFB, O::ThirdWR, O::PassTE});
    TakeOutOfChart(*oTeam.DefDepth(), lPlayerId,
                   {D::LDE, D::RDE, D::LDT, D::RDT, D::PDE, D::PDT, D::DLDepth, D::SLB, D::WLB, D::MLB, D::RILB,
                    D::LBDepth, D::PCB, D::SCB, D::FS, D::SS, D::DBDepth});
    clsSTDepth& st = *oTeam.STDepth();
    TakeOut(lPlayerId, clsSTDepth::kCoverage, [&](std::int16_t e) { return st.GetCoverage(e); },
            [&](std::int16_t e, std::int32_t v) { st.SetCoverage(e, v); });
    using T = clsSTDepth::eSlot;
    for (const T eSlot : {T::LS, T::P, T::K, T::KO, T::PR, T::KR, T::Holder})
        TakeOut(lPlayerId, clsSTDepth::kSpecialistEntries, [&](std::int16_t e) { return st.GetSlotEntry(eSlot, e); },
                [&](std::int16_t e, std::int32_t v) { st.SetSlotEntry(eSlot, e, v); });
    ResolveDoubleStarters(oTeam);
}

void ResolveDoubleStarters(clsTeam& oTeam) {
    using O = clsOffDepth::eSlot;
    Rules<clsOffDepth> o{*oTeam.OffDepth()};
    if (o.Same(O::RB, O::FB) && !o.UpIfBacked(O::RB))
        o.UpIfBacked(O::FB);
    if (o.Same(O::FL, O::SE))
        o.TakeFirst(O::FL, {O::FL, O::SE});
    if ((o.Same(O::ThirdWR, O::SE) || o.Same(O::ThirdWR, O::FL)) && !o.UpIfBacked(O::ThirdWR) && o.At(O::RB, 3) > 0)
        o.c.SetThirdWR(1, o.At(O::RB, 3)); // the third back lines up wide and stays at RB
    if (o.Same(O::TE, O::FB) && !o.UpIfBacked(O::TE))
        o.UpIfBacked(O::FB);
    if (o.Same(O::Wingback, O::FB) && !o.UpIfBacked(O::Wingback))
        o.UpIfBacked(O::FB);
    if (o.Same(O::Wingback, O::RB))
        o.UpIfBacked(O::Wingback);
    if (o.Same(O::RG, O::C) || o.Same(O::RG, O::LG))
        o.TakeFirst(O::RG, {O::RG, O::LG, O::C, O::RT, O::LT});
    if (o.Same(O::LG, O::C))
        o.TakeFirst(O::C, {O::C, O::LG, O::RG, O::RT, O::LT});
    if (o.Same(O::RT, O::C) || o.Same(O::RT, O::LT))
        o.TakeFirst(O::RT, {O::RT, O::LT, O::C, O::RG, O::LG});
    if (o.Same(O::LT, O::C))
        o.TakeFirst(O::C, {O::C, O::LT, O::RT, O::RG, O::LG});

    using D = clsDefDepth::eSlot;
    Rules<clsDefDepth> d{*oTeam.DefDepth()};
    const bool b43 = oTeam.iDefense == 1;
    const bool b34 = oTeam.iDefense == 2;
    if (d.Same(D::RDE, D::LDE) || d.Same(D::RDE, D::LDT) || (b43 && d.Same(D::RDE, D::RDT)))
        d.TakeFirst(D::RDE, {D::RDE, D::LDE, D::LDT, D::RDT});
    if (d.Same(D::LDE, D::LDT) || (b43 && d.Same(D::LDE, D::RDT)))
        d.TakeFirst(D::LDE, {D::LDE, D::LDT, D::RDT});
    if (b43 && d.Same(D::LDT, D::RDT))
        d.TakeFirst(D::RDT, {D::LDT, D::RDT});
    if (d.Same(D::WLB, D::SLB) || d.Same(D::WLB, D::MLB) || (b34 && d.Same(D::WLB, D::RILB)))
        d.TakeFirst(D::WLB, {D::WLB, D::SLB, D::MLB, D::RILB});
    if (d.Same(D::SLB, D::MLB) || (b34 && d.Same(D::SLB, D::RILB)))
        d.TakeFirst(D::SLB, {D::SLB, D::MLB, D::RILB});
    if (b34 && d.Same(D::RILB, D::MLB) && !d.UpIfBacked(D::MLB))
        d.UpIfBacked(D::RILB);
    if (d.Same(D::PCB, D::SCB) && !d.TakeFirst(D::SCB, {D::SCB, D::PCB}))
        d.FromDBDepth(D::SCB, D::DBDepth);
    if (d.Same(D::PCB, D::DBDepth))
        d.TakeFirst(D::DBDepth, {D::DBDepth, D::PCB});
    if (d.Same(D::SCB, D::DBDepth))
        d.TakeFirst(D::DBDepth, {D::DBDepth, D::SCB});
    auto safeties = [&] {
        if (d.Same(D::SS, D::FS) && !d.TakeFirst(D::SS, {D::SS, D::FS}))
            d.FromDBDepth(D::SS, D::DBDepth);
    };
    safeties();
    if (d.Same(D::SS, D::DBDepth))
        d.TakeFirst(D::DBDepth, {D::SS, D::DBDepth});
    if (d.Same(D::FS, D::DBDepth))
        d.TakeFirst(D::DBDepth, {D::FS, D::DBDepth});
    safeties();
}

} // namespace modInjury
