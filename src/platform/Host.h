#pragma once
// The core's only way to reach the screen. The Qt shell installs its own host at
// start-up; tests install a scripted one; tools run with the headless default.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// How a wait of the watched game ended: go on, finish the game without display
// (it runs on unseen and counts), or abandon it (the user leaves the program or
// the league: the game unwinds and records nothing).
enum class eWaitEnd { GoOn, Finish, Abandon };

// The user's answer to the play-call prompt of a watched game.
struct PlayCall {
    enum class eKind { None, Play, Spike, Kneel };
    eWaitEnd eEnd = eWaitEnd::GoOn;
    eKind eCall = eKind::None;
    std::int16_t iPlayId = 0; // with eKind::Play
};

// One value the game screen shows, by the name of the place it goes to
// ("lblTemp", "shAway(3)", "imgField"): a text, a colour (red + 256 green +
// 65536 blue; -1 none), a picture path and the visibility (-1 unchanged).
struct GameScreenValue {
    std::string sControl;
    std::string sText;
    std::int32_t lColour = -1;
    std::string sPicture;
    int iVisible = -1;
    // A place on the game screen's field and scoreboard, in 1/1440 inch (the
    // screen maps it to pixels); -1 unchanged. A line's lLeft is where both
    // its ends stand.
    std::int32_t lLeft = -1;
    std::int32_t lTop = -1;
    std::int32_t lWidth = -1;
};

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
    // Gives the window that is up a new maximum; with bRestart its bar starts
    // again from empty. Nothing while no window is up.
    virtual void ProgressLimit(long /*lMax*/, bool /*bRestart*/) {}

    // Let waiting window messages run in the middle of long work.
    virtual void DoEvents() = 0;
    // Wait a number of seconds while the window stays alive.
    virtual void Wait(double dSeconds) = 0;

    // Shows a written page (a card, a box score, a printable e-mail, a game log)
    // in a page window of its own, iWidth pixels wide; HTML unless bHtml is false,
    // then plain text. Without a screen it shows nothing.
    virtual void ShowPageWindow(const std::string& /*sPath*/, const std::string& /*sCaption*/, int /*iWidth*/,
                                bool /*bHtml*/ = true) {}

    // --- The watched game. The core makes none of these calls in a quick game. ---
    virtual void OpenGameScreen() = 0;
    virtual void CloseGameScreen() = 0;
    virtual void ShowGameValue(const GameScreenValue& value) = 0;
    // A commentary text in the game screen, as far as it is revealed; iMode
    // names the line it goes to: 0 the commentary, 1 the result line, 2 the
    // penalty or injury line.
    virtual void ShowGameText(const std::string& sText, int iMode) = 0;
    // Waits for the game screen's start button.
    virtual eWaitEnd WaitForGameStart() = 0;
    // The pace after an action: a timed wait of dSeconds, then, while bPaused()
    // says so, the wait goes on until the pause is lifted.
    virtual eWaitEnd PaceGame(double dSeconds, const std::function<bool()>& bPaused) = 0;
    // Waits for the user's call: a play, a spike, a kneel, or none.
    virtual PlayCall PromptPlayCall(const std::string& sPrompt) = 0;
    // The game screen's answers to the wait the game is in: the start button,
    // the finish button (the game runs on unseen), the end of a pause, a call.
    // A host without a screen has no wait to answer.
    virtual void PressStart() {}
    virtual void PressFinish() {}
    virtual void Resume() {}
    virtual void AnswerPlayCall(const PlayCall& /*call*/) {}
    // True while a watched-game wait runs; the second while it is the play call.
    virtual bool IsWaiting() const { return false; }
    virtual bool IsPrompting() const { return false; }

    // A game of the week being simulated is over: its position in the week's
    // list (from 1), so the week screen in front can follow it.
    virtual void WeekGamePlayed(std::int32_t /*lListPos*/) {}

    // Leaving under a running game: the shell asks, the game's waits and breaths
    // answer "abandon" until the game has unwound and the request is cleared.
    virtual void RequestAbandon() { m_bAbandon = true; }
    virtual bool AbandonRequested() const { return m_bAbandon; }
    virtual void ClearAbandon() { m_bAbandon = false; }

private:
    bool m_bAbandon = false;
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
    void OpenGameScreen() override {}
    void CloseGameScreen() override {}
    void ShowGameValue(const GameScreenValue&) override {}
    void ShowGameText(const std::string&, int) override {}
    eWaitEnd WaitForGameStart() override { return End(); }
    eWaitEnd PaceGame(double, const std::function<bool()>&) override { return End(); }
    PlayCall PromptPlayCall(const std::string&) override { return PlayCall{End(), PlayCall::eKind::None, 0}; }

private:
    eWaitEnd End() const { return AbandonRequested() ? eWaitEnd::Abandon : eWaitEnd::GoOn; }
};

// The installed host; the headless one until something else is installed.
IHost& Host();
// Installs a host (not owned); nullptr goes back to the headless default.
void SetHost(IHost* pHost);

// Holds the progress window and closes it when the scope ends, so an early
// return or an error never leaves it standing.
class ProgressScope {
public:
    // Nothing is open until Open or Show.
    ProgressScope() = default;
    ProgressScope(long lMax, const std::string& sMessage) { Open(lMax, sMessage); }
    ~ProgressScope() { Close(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    // Opens the window afresh, closing the one this scope holds.
    void Open(long lMax, const std::string& sMessage) {
        Close();
        Host().ProgressOpen(lMax, sMessage);
        m_bOpen = true;
    }
    // Shows the message in the open window, or opens one without a maximum.
    void Show(const std::string& sMessage) {
        if (m_bOpen)
            Host().ProgressMessage(sMessage);
        else
            Open(0, sMessage);
    }
    void Close() {
        if (m_bOpen)
            Host().ProgressClose();
        m_bOpen = false;
    }
    void Tick(long lTicks = 1) { Host().ProgressTick(lTicks); }
    void Message(const std::string& sMessage) { Host().ProgressMessage(sMessage); }

private:
    bool m_bOpen = false;
};

} // namespace platform
