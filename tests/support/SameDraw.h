#pragma once
// A random source whose every draw is the same value: 0 gives every range its
// lowest value, just under 1 its highest.
#include "platform/Random.h"

namespace testing_support {

class SameDraw : public platform::IRandomSource {
public:
    explicit SameDraw(double d) : m_d(d) {}
    double Next() override { return m_d; }

private:
    double m_d;
};

} // namespace testing_support
