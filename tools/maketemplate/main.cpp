// maketemplate OUTPUT FILE.sql...
//
// Builds a league template database from SQL text: the files run in the order
// given, inside one transaction, into a new database written beside OUTPUT
// under a temporary name. Only a complete database is renamed over OUTPUT, so
// a failed build never leaves a half-made template behind.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: maketemplate OUTPUT FILE.sql...\n";
        return 2;
    }
    const fs::path output = argv[1];
    fs::path temporary = output;
    temporary += ".tmp";
    RemoveQuietly(temporary);

    std::string sCurrent;
    try {
        {
            SQLite::Database db(temporary.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            db.exec("PRAGMA journal_mode = OFF");
            db.exec("PRAGMA synchronous = OFF");
            db.exec("PRAGMA foreign_keys = OFF");
            db.exec("BEGIN");
            for (int i = 2; i < argc; ++i) {
                sCurrent = argv[i];
                db.exec(ReadFile(argv[i]));
            }
            sCurrent.clear();
            db.exec("COMMIT");
            db.exec("ANALYZE");
            db.exec("VACUUM");
        }
        fs::rename(temporary, output);
    } catch (const std::exception& e) {
        std::cerr << "maketemplate: " << output.string() << ": ";
        if (!sCurrent.empty()) {
            std::cerr << sCurrent << ": ";
        }
        std::cerr << e.what() << "\n";
        RemoveQuietly(temporary);
        return 1;
    }
    return 0;
}
