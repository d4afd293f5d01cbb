#pragma once
// What failed, in the words a message to the coach gives it. An error of the
// databases says what the disk or another program did ("the disk is full",
// "another program holds the league's files", "the league's files could not
// be read or written"), never the statement it failed in nor SQLite's own
// text: those go to the standard error, where a developer looks. What the
// system refuses outside the databases (a SystemFileError, a std::system_error
// such as std::filesystem's) is told the same way by its code ("the disk is
// full", "a file would be larger than the disk allows", ...), its path and
// the system's text going to the standard error. The game's own errors (a
// FileFormatError, a runtime_error of the game's) are told as they read, its
// refusals being words already, the whole text of a FileFormatError that
// quotes a path in part going to the standard error. What the standard library
// raises by itself (a logic_error such as out_of_range, a range or overflow
// error, a bad_cast, ...) is told as an error the game did not expect, its
// text going to the standard error.
#include <exception>
#include <string>

namespace platform {

std::string ErrorWords(const std::exception& e);
// The words of an error of the databases kept as its text alone ("database is
// locked in: SELECT ...", as a DatabaseError reads).
std::string DatabaseErrorWords(const std::string& sError);
// The words as a sentence of a message: a full stop after them, unless they
// end one already (the game's own refusals often do). Nothing for no words.
std::string Sentence(const std::string& sWords);
// A text for whoever looks into what went wrong, on the standard error.
void ToStandardError(const std::string& sError);

} // namespace platform
