#pragma once
// What failed, in the words a message to the coach gives it. An error of the
// databases says what the disk or another program did ("the disk is full",
// "another program holds the league's files", "the league's files could not
// be read or written"), never the statement it failed in nor SQLite's own
// text: those go to the standard error, where a developer looks. What the
// system refuses outside the databases (a SystemFileError, a std::system_error
// such as std::filesystem's) is told the same way by its code ("the disk is
// full", "a file would be larger than the disk allows", ...), its path and
// the system's text going to the standard error; any other error is told as
// it reads (the game's own refusals are words already), the whole text of a
// FileFormatError that quotes a path in part going to the standard error.
#include <exception>
#include <string>

namespace platform {

std::string ErrorWords(const std::exception& e);
// The words of an error of the databases kept as its text alone ("database is
// locked in: SELECT ...", as a DatabaseError reads).
std::string DatabaseErrorWords(const std::string& sError);
// A text for whoever looks into what went wrong, on the standard error.
void ToStandardError(const std::string& sError);

} // namespace platform
