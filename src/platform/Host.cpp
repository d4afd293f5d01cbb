#include "platform/Host.h"

namespace platform {

namespace {
HeadlessHost g_headless;
IHost* g_pHost = nullptr;
} // namespace

IHost& Host() { return g_pHost ? *g_pHost : g_headless; }

void SetHost(IHost* pHost) { g_pHost = pHost; }

} // namespace platform
