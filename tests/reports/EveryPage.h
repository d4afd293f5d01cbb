#pragma once
// Every file a page of the site may link, taken as written: the tests of a
// page's lines see its links whatever else has been written, and only the
// tests of the links themselves write the site for real.
#include "reports/modPageLinks.h"
#include "reports/modPlayerCard.h"

namespace site_test {

class EveryPageWritten {
public:
    EveryPageWritten()
        : m_promise({modPlayerCard::SavePageFolder("reports"), modPlayerCard::SavePageFolder("playercard"),
                     modPlayerCard::SavePageFolder("boxscores"), modPlayerCard::SavePageFolder("gamelogs")},
                    true) {}

private:
    modPageLinks::PromisedFiles m_promise;
};

} // namespace site_test
