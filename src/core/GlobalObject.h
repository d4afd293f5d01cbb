#pragma once
// The holders behind the league's global objects. A holder is empty until the
// first code touches it, which creates a new empty object of its class; the
// league reset releases it and creates a fresh one. Code that keeps the object
// beyond a reset takes Shared(): it keeps the old object alive, never a dangling one.
#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

template <class T>
class GlobalObject {
public:
    constexpr GlobalObject() = default;
    GlobalObject(const GlobalObject&) = delete;
    GlobalObject& operator=(const GlobalObject&) = delete;

    // The making is kept out of line, so that a look-up (every use but the
    // first) is a test and a load where it is written.
    T& Get() {
        if (!m_p) [[unlikely]]
            Create();
        return *m_p;
    }
    T* operator->() { return &Get(); }
    T& operator*() { return Get(); }
    std::shared_ptr<T> Shared() {
        Get();
        return m_p;
    }
    // Makes the given object the global (the save-file reader builds lists whole).
    void Set(std::shared_ptr<T> p) { m_p = std::move(p); }

    // The object held, or nothing while none was created; creates nothing.
    std::shared_ptr<T> Held() const { return m_p; }
    bool IsCreated() const { return m_p != nullptr; }
    void Release() { m_p.reset(); }
    [[gnu::noinline]] void Create() { m_p = std::make_shared<T>(); }

private:
    std::shared_ptr<T> m_p;
};

// A table of global objects with slots 0 to N - 1; slot 0 is never used. Each slot
// is created empty when first touched. A slot outside the table is an error.
template <class T, std::size_t N>
class GlobalTable {
public:
    constexpr GlobalTable() = default;
    GlobalTable(const GlobalTable&) = delete;
    GlobalTable& operator=(const GlobalTable&) = delete;

    GlobalObject<T>& Slot(long long lIndex) {
        if (lIndex < 0 || lIndex >= static_cast<long long>(N))
            throw std::out_of_range("global table slot " + std::to_string(lIndex));
        return m_aSlots[static_cast<std::size_t>(lIndex)];
    }
    T& operator[](long long lIndex) { return Slot(lIndex).Get(); }
    static constexpr std::size_t Size() { return N; }

private:
    std::array<GlobalObject<T>, N> m_aSlots{};
};
