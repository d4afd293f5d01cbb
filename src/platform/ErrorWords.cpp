#include "platform/ErrorWords.h"

#include "platform/BinaryFile.h"
#include "platform/Database.h"

#include <SQLiteCpp/Exception.h>

#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

bool HasAny(std::string_view s, std::initializer_list<std::string_view> parts) {
    for (const std::string_view p : parts)
        if (s.find(p) != std::string_view::npos)
            return true;
    return false;
}

bool IsCode(const std::error_code& code, std::initializer_list<int> values) {
    if (code.category() != std::system_category() && code.category() != std::generic_category())
        return false;
    for (const int i : values)
        if (code.value() == i)
            return true;
    return false;
}

// What the disk or the system refused, in words: the code only, never the
// path or the system's own text.
std::string SystemWords(const std::error_code& code) {
    if (IsCode(code, {ENOSPC, EDQUOT}))
        return "the disk is full";
    if (IsCode(code, {EFBIG}))
        return "a file would be larger than the disk allows";
    if (IsCode(code, {EIO}))
        return "the disk could not be read or written";
    if (IsCode(code, {EROFS}))
        return "the disk may not be written";
    if (IsCode(code, {EACCES, EPERM}))
        return "the game is not allowed to read or write the files";
    if (IsCode(code, {ENOENT, ENOTDIR}))
        return "a file or folder is missing";
    if (IsCode(code, {ENAMETOOLONG}))
        return "a name is longer than the disk allows";
    if (IsCode(code, {EMFILE, ENFILE}))
        return "too many files are open";
    if (IsCode(code, {ENOMEM}))
        return "there was not enough memory";
    return "a file could not be read or written";
}

// Whether an error's text is the game's own words: an error of the kind the
// game throws with its words (a runtime_error of its own or the plain one),
// never one of the kinds the standard library raises by itself.
bool IsOwnWords(const std::exception& e) {
    if (!dynamic_cast<const std::runtime_error*>(&e))
        return false; // logic_error and its kinds, bad_cast, bad_optional_access, ...
    return !dynamic_cast<const std::range_error*>(&e) && !dynamic_cast<const std::overflow_error*>(&e) &&
           !dynamic_cast<const std::underflow_error*>(&e);
}

} // namespace

std::string Sentence(const std::string& sWords) {
    if (sWords.empty())
        return sWords;
    const char c = sWords.back();
    return c == '.' || c == '!' || c == '?' ? sWords : sWords + ".";
}

void ToStandardError(const std::string& sError) { std::fprintf(stderr, "Sideline: %s\n", sError.c_str()); }

std::string DatabaseErrorWords(const std::string& sError) {
    ToStandardError(sError);
    // SQLite's own message comes first; the statement, when named, after " in: ".
    const std::string_view s = std::string_view(sError).substr(0, sError.find(" in: "));
    if (HasAny(s, {"is locked", "locking protocol", "database is busy"}))
        return "another program holds the league's files";
    if (HasAny(s, {"database or disk is full"}))
        return "the disk is full";
    if (HasAny(s, {"disk I/O error"}))
        return "the league's files could not be read or written";
    if (HasAny(s, {"readonly database", "access permission denied"}))
        return "the league's files may not be written";
    if (HasAny(s, {"out of memory", "string or blob too big"}))
        return "there was not enough memory";
    if (HasAny(s, {"file is not a database", "disk image is malformed", "not authorized", "no such table",
                   "no such column", "no column named", "is beyond the row's", "failed its check"}))
        return "the league's files are damaged";
    if (HasAny(s, {"unable to open database file", "database file not found", "cannot open", "is not open",
                   "cannot replace"}))
        return "the league's files could not be opened";
    if (HasAny(s, {"constraint failed"}))
        return "the league's database refused the change";
    return "the league's database could not do it";
}

std::string ErrorWords(const std::exception& e) {
    if (dynamic_cast<const DatabaseError*>(&e) || dynamic_cast<const SQLite::Exception*>(&e))
        return DatabaseErrorWords(e.what());
    if (dynamic_cast<const std::bad_alloc*>(&e)) {
        ToStandardError(e.what());
        return "there was not enough memory";
    }
    if (const auto* pSystem = dynamic_cast<const SystemFileError*>(&e)) {
        ToStandardError(e.what());
        return SystemWords(pSystem->Code());
    }
    if (const auto* pSystem = dynamic_cast<const std::system_error*>(&e)) {
        ToStandardError(e.what());
        return SystemWords(pSystem->code());
    }
    if (const auto* pFile = dynamic_cast<const FileFormatError*>(&e)) {
        if (pFile->HasWhole())
            ToStandardError(pFile->Whole());
        return e.what();
    }
    // The game's own errors are words already. What the standard library
    // raises itself (a slot out of range, a number too large for its type, an
    // empty optional read) is no words for a coach: its text is a developer's.
    if (IsOwnWords(e))
        return e.what();
    ToStandardError(e.what());
    return "the game met an error it did not expect";
}

} // namespace platform
