/*
 * Hands each sound request to the one listener kept in a function-local static, and does nothing
 * while that listener is empty.
 */
#include "common/modAudio.h"

#include <utility>

namespace modAudio {

namespace {

Listener& CurrentListener() {
    static Listener fn;
    return fn;
}

} // namespace

void PlaySoundFile(bool bFlag, const std::string& sPath) {
    if (const Listener& fn = CurrentListener())
        fn(bFlag, sPath);
}

void SetListener(Listener fnListener) { CurrentListener() = std::move(fnListener); }

} // namespace modAudio
