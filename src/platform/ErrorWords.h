#pragma once
// What failed, in the words a message to the coach gives it. An error of the
// databases says what the disk or another program did ("the disk is full",
// "another program holds the league's files", "the league's files could not
// be read or written"), never the statement it failed in nor SQLite's own
// text: those go to the standard error, where a developer looks. A full disk
// met outside the databases says so too; any other error is told as it reads
// (the game's own refusals are words already).
#include <exception>
#include <string>

namespace platform {

std::string ErrorWords(const std::exception& e);
// The words of an error of the databases kept as its text alone ("database is
// locked in: SELECT ...", as a DatabaseError reads).
std::string DatabaseErrorWords(const std::string& sError);

} // namespace platform
