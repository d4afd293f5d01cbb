#pragma once
// An empty inbox for one test: a statistics database holding only the Emails
// table as the shipped league template makes it, the user coaching team 1 in
// Season week 3, and a way to send mail with the columns a test cares about.
#include "common/modEmails.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace email_test {

// The Emails statement of the template's schema, so the tests see its defaults.
inline std::string TemplateEmailsTable() {
    std::ifstream in(testing_support::TempFolders::SourceFolder().string() + "/data/template/stats/00_schema.sql");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string s = ss.str();
    const auto b = s.find("CREATE TABLE Emails");
    const auto e = s.find(");", b);
    return b == std::string::npos || e == std::string::npos ? std::string() : s.substr(b, e + 2 - b);
}

struct Mail {
    std::string sSubject = "Subject";
    std::int16_t iTeam = 1;
    std::int16_t iCategory = 1;
    std::int16_t iImportance = 0;
    std::int16_t iAction = 0;
    std::int32_t lPlayer = 0;
    std::int16_t iWeek = 3;
    std::string sStage = "Season";
    std::string sMessage = "Text";
    std::string sFrom = "AD";
};

class EmailFixture : public ::testing::Test {
protected:
    void SetUp() override {
        modGlobals::ResetGameData(0);
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iTeamSelected = 1;
        cfg.iYear = 2015;
        cfg.iWeek = 3;
        cfg.SetStage("Season");
        modDatabase::g_dbStats.Open(m_folders.DataFolder() / "stats.dat", true);
        const std::string sTable = TemplateEmailsTable();
        ASSERT_FALSE(sTable.empty());
        modDatabase::g_dbStats.ExecuteScript(sTable);
    }
    void TearDown() override {
        modDatabase::g_dbStats.Close();
        modGlobals::ResetGameData(0);
    }

    static std::int32_t Send(const Mail& m) {
        modEmails::AddEmail(m.sFrom, m.sSubject, m.sMessage, m.iWeek, m.sStage, m.iCategory, m.iTeam, m.iImportance,
                            m.lPlayer, m.iAction);
        return static_cast<std::int32_t>(modDatabase::g_dbStats.LastInsertId());
    }
    // n mails to the user's team, subjects "Mail 1" (oldest) to "Mail n".
    static void SendMany(int n) {
        for (int i = 1; i <= n; ++i)
            Send(Mail{.sSubject = "Mail " + std::to_string(i)});
    }
    static long long Column(std::int32_t lId, const std::string& sColumn) {
        return modDatabase::g_dbStats.QueryValue("SELECT \"" + sColumn + "\" FROM Emails WHERE Id = ?", {lId}).AsLong();
    }
    static long long Rows() { return modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails").AsLong(); }

private:
    testing_support::TempFolders m_folders;
};

} // namespace email_test
