#pragma once
// A short list of player ids held on the stack: the places a snap's credit,
// blame or injury is chosen from, listed afresh at every snap that asks, where
// a vector would be grown and freed each time. N is the most places the list
// can name; an id past it is dropped rather than written out of bounds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

template <std::size_t N>
class PlayerIdList {
public:
    PlayerIdList() = default;
    PlayerIdList(std::initializer_list<std::int32_t> ids) {
        for (const std::int32_t lId : ids)
            push_back(lId);
    }
    void push_back(std::int32_t lId) {
        if (m_iCount < N)
            m_alIds[m_iCount++] = lId;
    }
    std::size_t size() const { return m_iCount; }
    std::int32_t operator[](std::size_t i) const { return m_alIds[i]; }
    const std::int32_t* begin() const { return m_alIds.data(); }
    const std::int32_t* end() const { return m_alIds.data() + m_iCount; }

private:
    std::array<std::int32_t, N> m_alIds{};
    std::size_t m_iCount = 0;
};
