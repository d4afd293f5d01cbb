// Stand-in until staff and the athletic director are built: the athletic director's name from the name pools.
#include "staff/clsAD.h"

#include "core/modGlobals.h"

std::string clsAD::GetFullName() const {
    const auto pFirst = modGlobals::g_oFirstNames->ItemById(lFirstName);
    const auto pLast = modGlobals::g_oLastNames->ItemById(lLastName);
    return (pFirst ? pFirst->GetName() : std::string()) + " " + (pLast ? pLast->GetName() : std::string());
}
