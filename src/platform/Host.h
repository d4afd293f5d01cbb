#pragma once
// The core's only way to reach the screen. The Qt shell installs its own host at
// start-up; tests install a scripted one; tools run with the headless default.
#include <string>

namespace platform {

class IHost {
public:
    virtual ~IHost() = default;

    // An OK message in the in-game dialog.
    virtual void ShowMessage(const std::string& sText) = 0;
    // A yes-or-no question; 1 for yes, 0 for no.
    virtual int AskYesNo(const std::string& sText) = 0;

    // The progress window of long operations.
    virtual void ProgressOpen(long lMax, const std::string& sMessage) = 0;
    virtual void ProgressMessage(const std::string& sMessage) = 0;
    virtual void ProgressTick(long lTicks = 1) = 0;
    virtual void ProgressClose() = 0;

    // Let waiting window messages run in the middle of long work.
    virtual void DoEvents() = 0;
    // Wait a number of seconds while the window stays alive.
    virtual void Wait(double dSeconds) = 0;
};

// A host with no screen: messages go nowhere, questions are answered no,
// waits return at once.
class HeadlessHost : public IHost {
public:
    void ShowMessage(const std::string&) override {}
    int AskYesNo(const std::string&) override { return 0; }
    void ProgressOpen(long, const std::string&) override {}
    void ProgressMessage(const std::string&) override {}
    void ProgressTick(long) override {}
    void ProgressClose() override {}
    void DoEvents() override {}
    void Wait(double) override {}
};

// The installed host; the headless one until something else is installed.
IHost& Host();
// Installs a host (not owned); nullptr goes back to the headless default.
void SetHost(IHost* pHost);

// Opens the progress window and closes it again when the scope ends, so an
// early return or an error never leaves it standing.
class ProgressScope {
public:
    ProgressScope(long lMax, const std::string& sMessage) { Host().ProgressOpen(lMax, sMessage); }
    ~ProgressScope() { Host().ProgressClose(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    void Tick(long lTicks = 1) { Host().ProgressTick(lTicks); }
    void Message(const std::string& sMessage) { Host().ProgressMessage(sMessage); }
};

} // namespace platform
