/*
 * Drives a media device by text commands built around m_sFileName and reads numbers back from its
 * text answers. Everything goes through the two Send overloads to m_layer, and error codes are
 * dropped except in IsPlaying. The device keeps its own time unit between commands, so the order
 * of position and length queries matters. The playback, time and playlist file methods catch
 * exceptions and show them as a message, then return 0, false or empty text where they have a
 * result.
 */
#include "common/clsMusicModule.h"

#include "platform/ErrorWords.h"
#include "platform/Host.h"
#include "platform/Numbers.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

constexpr std::size_t kPositionBuffer = 30;
constexpr std::size_t kDurationBuffer = 128;

// Pads 0 to 9 only: 7 becomes "07", while 12 and negative numbers stay as they are.
std::string TwoDigits(std::int32_t l) {
    std::string s = std::to_string(l);
    return (l >= 0 && l < 10) ? "0" + s : s;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Removes blanks only, not tabs, and keeps those at the front.
std::string TrimRight(const std::string& s) {
    const auto last = s.find_last_not_of(' ');
    return last == std::string::npos ? "" : s.substr(0, last + 1);
}

} // namespace

// m_layer is never left empty, here or in SetCommandLayer, because calling an empty std::function
// throws. m_registry may be empty, so MyAppDefault tests it.
clsMusicModule::clsMusicModule() : m_layer(&clsMusicModule::NoDeviceLayer) {}

void clsMusicModule::SetRegistryLayer(RegistryLayer layer) { m_registry = std::move(layer); }

void clsMusicModule::SetCommandLayer(CommandLayer layer) {
    m_layer = layer ? std::move(layer) : CommandLayer(&clsMusicModule::NoDeviceLayer);
}

// The cleared answer makes LeadingNumber give 0, so positions and lengths are 0 without a device.
long clsMusicModule::NoDeviceLayer(const std::string&, std::string& sAnswer, std::size_t) {
    sAnswer.clear();
    return 263; // no such device
}

long clsMusicModule::Send(const std::string& sCommand) {
    std::string sAnswer = "0";
    return m_layer(sCommand, sAnswer, 0);
}

// Hands the layer a text of nLength blanks to write into, and cuts an answer that comes back
// longer. The blanks left at the end do no harm, as LeadingNumber stops at them.
long clsMusicModule::Send(const std::string& sCommand, std::string& sAnswer, std::size_t nLength) {
    sAnswer.assign(nLength, ' ');
    const long lCode = m_layer(sCommand, sAnswer, nLength);
    if (sAnswer.size() > nLength) sAnswer.resize(nLength);
    return lCode;
}

// Takes the number at the front and ignores the rest, so "1234" followed by blanks gives 1234.
// Text without a number, infinity and NaN give 0.
std::int32_t clsMusicModule::LeadingNumber(const std::string& sAnswer) {
    const char* p = sAnswer.c_str();
    char* pEnd = nullptr;
    const double d = std::strtod(p, &pEnd);
    if (pEnd == p || !std::isfinite(d)) return 0;
    return platform::CLng(d);
}

void clsMusicModule::ReportError(const std::exception& e) { platform::Host().ShowMessage(platform::ErrorWords(e)); }

void clsMusicModule::TimeOut(double dDuration) { platform::Host().Wait(dDuration); }

void clsMusicModule::Play() {
    try {
        // Sent under the name as stored before the quotes are added below; an error code for a
        // device that is not open is ignored.
        Send("close " + m_sFileName);
        m_sFileName = '"' + Trim(m_sFileName) + '"';
        Send("open " + m_sFileName);
        Send("play " + m_sFileName);
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

// Like TimeOut and FormMove it lets an error go to its caller.
void clsMusicModule::MyAppDefault(const std::string& sAppName, const std::string& sEXE, const std::string& sExt) {
    if (!m_registry)
        return;
    m_registry(sExt, sAppName);
    m_registry(sAppName + "\\Shell\\Open\\Command", sEXE);
}

void clsMusicModule::FormMove(IDragWindow& frm) {
    frm.ReleaseMouse();
    frm.StartCaptionDrag();
}

bool clsMusicModule::EndOfSong() {
    try {
        // The position comes first because its query sets the device to milliseconds, the unit
        // DurationInSec then relies on.
        const std::int32_t lPos = PositioninSec();
        const std::int32_t lLen = DurationInSec();
        // Without the test for 0, a silent device with position and length both 0 would count as
        // finished. Whole seconds are compared, so position 180200 and length 180900 already match
        // at 180.
        return lPos != 0 && lPos == lLen;
    } catch (const std::exception& e) {
        ReportError(e);
        return false;
    }
}

// Adds to listbox without clearing it, and an empty line becomes an empty entry.
void clsMusicModule::OpenPlaylist(const std::string& sTheList, std::vector<std::string>& listbox) {
    if (sTheList.empty()) return;
    try {
        std::ifstream in(sTheList);
        if (!in) throw std::runtime_error("File not found");
        std::string sLine;
        while (std::getline(in, sLine)) {
            // SavePlaylist ends its lines with "\r\n" and getline removes only the "\n". The "\r"
            // must go before TrimRight, which would stop at it.
            if (!sLine.empty() && sLine.back() == '\r') sLine.pop_back();
            listbox.push_back(TrimRight(sLine));
        }
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void clsMusicModule::SavePlaylist(const std::string& sTheList, const std::vector<std::string>& listbox) {
    try {
        // Empties an existing file at once, so a failure while writing does not leave the old list
        // in place. Streams do not throw by default, hence the tests by hand.
        std::ofstream out(sTheList, std::ios::trunc);
        if (!out) throw std::runtime_error("Permission denied");
        for (const std::string& s : listbox) out << s << "\r\n";
        if (!out) throw std::runtime_error("Device I/O error");
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

std::int32_t clsMusicModule::TimeRemaininginMS() {
    try {
        const std::int32_t lLen = DurationInMS();
        return lLen - PositioninMS();
    } catch (const std::exception& e) {
        ReportError(e);
        return 0;
    }
}

// Both values are cut to whole seconds before subtracting: length 10500 and position 9900 give 10
// - 9 = 1, although only 600 ms remain.
std::int32_t clsMusicModule::TimeRemaininginSec() {
    try {
        const std::int32_t lLen = DurationInSec();
        return lLen - PositioninSec();
    } catch (const std::exception& e) {
        ReportError(e);
        return 0;
    }
}

std::string clsMusicModule::FormatTimeRemaining() {
    try {
        return FormatTime(TimeRemaininginMS());
    } catch (const std::exception& e) {
        ReportError(e);
        return "";
    }
}

// Each entry adds exactly one name, an empty one if it has no dot. The two lists must be different
// objects, since growing a vector while looping over it breaks the loop.
void clsMusicModule::ListNoChar(std::vector<std::string>& list1, const std::vector<std::string>& list2) {
    for (const std::string& s : list2) list1.push_back(LeftOfLast(StripPath(s), '.'));
}

// Takes the last entry only, then shows it in full, path included. Here too the lists must differ,
// or push_back could leave sLast dangling.
void clsMusicModule::ListSingleNoChar(std::vector<std::string>& list1, const std::vector<std::string>& list2) {
    if (list2.empty()) return;
    const std::string& sLast = list2.back();
    list1.push_back(LeftOfLast(StripPath(sLast), '.'));
    platform::Host().ShowMessage(sLast);
}

std::int32_t clsMusicModule::PositioninMS() {
    try {
        Send("set " + m_sFileName + " time format milliseconds");
        Send("status " + m_sFileName + " position", m_sPositionAnswer, kPositionBuffer);
        return LeadingNumber(m_sPositionAnswer);
    } catch (const std::exception& e) {
        ReportError(e);
        return 0;
    }
}

std::int32_t clsMusicModule::PositioninSec() { return PositioninMS() / 1000; }

std::string clsMusicModule::FormatPosition() {
    try {
        Send("set " + m_sFileName + " time format milliseconds");
        Send("status " + m_sFileName + " position", m_sFormatAnswer, kPositionBuffer);
        const std::int32_t s = PositioninSec();
        if (s < 60) return "0:" + TwoDigits(s);
        // Minutes run on past the hour: 3725 seconds give "62:05", where FormatTime would give
        // "1:2:05".
        return std::to_string(s / 60) + ":" + TwoDigits(s % 60);
    } catch (const std::exception& e) {
        ReportError(e);
        return "";
    }
}

void clsMusicModule::ChangePosition(std::int32_t lTheSecond) {
    try {
        // Multiplied in 64 bits, as more than 2147483 seconds would overflow 32 bits in
        // milliseconds. The device must be counting in milliseconds for the number to fit.
        const std::string t = std::to_string(static_cast<long long>(lTheSecond) * 1000);
        if (IsPlaying()) Send("play " + m_sFileName + " from " + t);
        if (!IsPlaying()) Send("seek " + m_sFileName + " to " + t);
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void clsMusicModule::StopPlay() {
    try {
        Send("close " + m_sFileName);
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

// Stops without closing, so ResumePlay can go on with the same device; after StopPlay it has been
// closed.
void clsMusicModule::Pause() {
    try {
        Send("stop " + m_sFileName);
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

// Sets no time unit itself: the number is in milliseconds only if the device was last set to them,
// as PositioninMS does.
std::int32_t clsMusicModule::DurationInMS() {
    try {
        std::string sAnswer;
        Send("status " + m_sFileName + " length", sAnswer, kDurationBuffer);
        return LeadingNumber(sAnswer);
    } catch (const std::exception& e) {
        ReportError(e);
        return 0;
    }
}

std::string clsMusicModule::FormatDuration() {
    try {
        std::string sAnswer;
        Send("set " + m_sFileName + " time format ms", sAnswer, kDurationBuffer);
        Send("status " + m_sFileName + " length", sAnswer, kDurationBuffer);
        const std::int32_t lLength = LeadingNumber(sAnswer);
        // Leaves the device counting in frames, so the unit has to be set again before a later
        // number is read as milliseconds.
        Send("set " + m_sFileName + " time format frames");
        return FormatTime(lLength);
    } catch (const std::exception& e) {
        ReportError(e);
        return "";
    }
}

std::int32_t clsMusicModule::DurationInSec() { return DurationInMS() / 1000; }

void clsMusicModule::ResumePlay() {
    try {
        Send("play " + m_sFileName);
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

// Only the return code counts and the mode text is not read, so a stopped device that still
// answers gives true as well.
bool clsMusicModule::IsPlaying() {
    try {
        std::string sAnswer;
        return Send("status " + m_sFileName + " mode", sAnswer, kPositionBuffer) == 0;
    } catch (const std::exception& e) {
        ReportError(e);
        return false;
    }
}

// Only backslashes separate folders; a path with forward slashes comes back whole.
std::string clsMusicModule::StripPath(const std::string& sText) {
    const auto pos = sText.rfind('\\');
    return pos == std::string::npos ? sText : sText.substr(pos + 1);
}

std::string clsMusicModule::LeftOfLast(const std::string& sText, char c) {
    const auto pos = sText.rfind(c);
    return pos == std::string::npos ? "" : sText.substr(0, pos);
}

std::string clsMusicModule::FormatTime(std::int32_t lMilliseconds) {
    // Dividing by 1000.0 keeps the fraction for the rounding, where halves go to the even second:
    // 2500 gives 2 and 3500 gives 4. Zero and negative times end as "0:00" below.
    const auto t = static_cast<std::int32_t>(platform::RoundHalfEven(lMilliseconds / 1000.0));
    if (t <= 0) return "0:00";
    const std::int32_t h = t / 3600;
    const std::int32_t m = (t % 3600) / 60;
    const std::int32_t s = t % 60;
    std::string sText = h >= 1 ? std::to_string(h) + ":" : "";
    return sText + std::to_string(m) + ":" + (s <= 0 ? "00" : TwoDigits(s));
}
