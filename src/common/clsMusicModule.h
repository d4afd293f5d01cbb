#pragma once
// The audio player. Each operation builds command texts around one device or
// file name and hands them to the media command layer. The game itself only
// calls StopPlay on its way out, with no name set, so nothing is ever opened or
// played. This platform has no media command service; the default layer knows
// no device and answers every command with an error code, which the player
// ignores as it always did (only IsPlaying looks at a return code).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class clsMusicModule {
public:
    // Sends one command; the answer text goes into sAnswer (up to nAnswerLength
    // characters). Returns 0 for success, an error code otherwise.
    using CommandLayer = std::function<long(const std::string& sCommand, std::string& sAnswer, std::size_t nAnswerLength)>;

    // The registry of file types: one write creates or opens the key at sKey
    // (a path below the classes root, parts joined by backslashes), sets its
    // default value to the text's characters (no terminating zero) and closes
    // the key. This platform has no such registry: a desktop keeps its file
    // types in files of its own outside the game's folders, which the game
    // never writes. Without a layer (the game sets none) the writes go nowhere.
    using RegistryLayer = std::function<void(const std::string& sKey, const std::string& sDefaultValue)>;

    // A window as FormMove moves it: the shell lets go of the mouse, then starts
    // the window system's own move as a press on the caption would (Qt:
    // QWindow::startSystemMove).
    class IDragWindow {
    public:
        virtual ~IDragWindow() = default;
        virtual void ReleaseMouse() = 0;
        virtual void StartCaptionDrag() = 0;
    };

    clsMusicModule();

    // The media command layer (tests record the commands through it).
    void SetCommandLayer(CommandLayer layer);
    static long NoDeviceLayer(const std::string& sCommand, std::string& sAnswer, std::size_t nAnswerLength);
    // The file-type registry (tests record the writes through it).
    void SetRegistryLayer(RegistryLayer layer);

    const std::string& FileName() const { return m_sFileName; }
    void SetFileName(const std::string& sFileName) { m_sFileName = sFileName; }

    // Waits that many seconds while the window stays alive.
    void TimeOut(double dDuration);
    void Play();
    // Registers the file type sExt: its key's default value names sAppName, and
    // sAppName's open command is sEXE. Nothing in the game calls it, and with
    // no registry here the writes go nowhere.
    void MyAppDefault(const std::string& sAppName, const std::string& sEXE, const std::string& sExt);
    bool EndOfSong();
    // Lets the user drag a window without a caption by any point. Nothing in the
    // game calls it: the screens with a drag strip start the same move themselves.
    void FormMove(IDragWindow& frm);
    // Playlists: one entry per line of a text file.
    void OpenPlaylist(const std::string& sTheList, std::vector<std::string>& listbox);
    void SavePlaylist(const std::string& sTheList, const std::vector<std::string>& listbox);
    std::int32_t TimeRemaininginMS();
    std::int32_t TimeRemaininginSec();
    std::string FormatTimeRemaining();
    // Adds the bare name (no folder, nothing from the last dot on) of each entry
    // of list2 to list1.
    void ListNoChar(std::vector<std::string>& list1, const std::vector<std::string>& list2);
    void ListSingleNoChar(std::vector<std::string>& list1, const std::vector<std::string>& list2);
    std::int32_t PositioninMS();
    std::int32_t PositioninSec();
    std::string FormatPosition();
    void ChangePosition(std::int32_t lTheSecond);
    void StopPlay();
    void Pause();
    std::int32_t DurationInMS();
    std::string FormatDuration();
    std::int32_t DurationInSec();
    void ResumePlay();
    bool IsPlaying();

    // The part after the last backslash.
    static std::string StripPath(const std::string& sText);
    // The part before the last occurrence of c; empty text when c does not occur.
    static std::string LeftOfLast(const std::string& sText, char c);
    // h:m:ss of a time in milliseconds (hours only from one up, minutes unpadded).
    static std::string FormatTime(std::int32_t lMilliseconds);

private:
    long Send(const std::string& sCommand);
    long Send(const std::string& sCommand, std::string& sAnswer, std::size_t nLength);
    static std::int32_t LeadingNumber(const std::string& sAnswer);
    static void ReportError(const std::exception& e);

    std::string m_sFileName;
    std::string m_sPositionAnswer; // 30 characters
    std::string m_sFormatAnswer;   // 30 characters
    CommandLayer m_layer;
    RegistryLayer m_registry;
};
