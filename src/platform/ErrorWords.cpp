#include "platform/ErrorWords.h"

#include "platform/Database.h"

#include <SQLiteCpp/Exception.h>

#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <new>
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

// The whole text, for whoever looks into what went wrong.
void ToStandardError(const std::string& sError) { std::fprintf(stderr, "Sideline: %s\n", sError.c_str()); }

} // namespace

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
    if (const auto* pSystem = dynamic_cast<const std::system_error*>(&e)) {
        const std::error_code code = pSystem->code();
        const bool bQuota = code.value() == EDQUOT &&
                            (code.category() == std::system_category() || code.category() == std::generic_category());
        if (code == std::errc::no_space_on_device || bQuota) {
            ToStandardError(e.what());
            return "the disk is full";
        }
    }
    return e.what();
}

} // namespace platform
