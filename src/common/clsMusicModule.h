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

    clsMusicModule();

    // The media command layer (tests record the commands through it).
    void SetCommandLayer(CommandLayer layer);
    static long NoDeviceLayer(const std::string& sCommand, std::string& sAnswer, std::size_t nAnswerLength);

    const std::string& FileName() const { return m_sFileName; }
    void SetFileName(const std::string& sFileName) { m_sFileName = sFileName; }

    // Waits that many seconds while the window stays alive.
    void TimeOut(double dDuration);
    void Play();
    bool EndOfSong();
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
};
