#pragma once
// The default game plans come from fixed tables, so each kind is laid out once
// and every later request gets a copy: a new league makes seven for each team.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace modDefaultPlans {

// A copy of the plan of this style and philosophy (or focus and front); make
// lays out the first one, on a plan fresh from its constructor.
template <class Plan, class Make>
std::shared_ptr<Plan> Copy(std::int16_t iType, std::int16_t iBuiltFor, Make make) {
    static std::map<std::pair<std::int16_t, std::int16_t>, Plan> made;
    auto it = made.find({iType, iBuiltFor});
    if (it == made.end()) {
        Plan plan;
        make(plan);
        it = made.emplace(std::pair{iType, iBuiltFor}, std::move(plan)).first;
    }
    return std::make_shared<Plan>(it->second);
}

} // namespace modDefaultPlans
