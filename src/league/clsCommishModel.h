#pragma once
// What the commissioner screen shows and does, without the screen. Conference
// by conference it lists every team in a row: whether a human coach runs it,
// the coach's name, e-mail and password, whether the computer runs that human
// team in camp, the season or the offseason, and whether the team calls plays
// from its own playbooks. For the league it holds the league password, the
// user's team and whether the league save deletes every e-mail. Import brings
// in the coach files of the human teams. The form in ui/frmCommish draws this
// state and hands every click and edit to it.
#include "league/modLeagueSetup.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsCommishModel {
public:
    static constexpr std::int16_t kRows = 21;

    struct Row {
        std::int16_t iTeam = 0; // 0: the row holds no team and is hidden
        std::string sTeam, sFirstName, sLastName, sEmail, sPassword;
        bool bHuman = false, bCamp = false, bSeason = false, bOffseason = false, bOffPlaybook = false,
             bDefPlaybook = false;
    };
    struct Entry {
        std::int16_t iId = 0;
        std::string sName;
    };

    // A password as the screen shows it: "0" for none, else four digits.
    static std::string PasswordText(std::int32_t lPassword);
    // The value of a password of exactly four digits; nothing for any other text.
    static bool ReadPassword(const std::string& sText, std::int32_t& lPassword);

    // Fills the screen: the conferences (the user team's selected), the
    // user-team list, the league password, "No" for deleting e-mails.
    void Load();

    const std::vector<Entry>& ConferenceList() const { return m_conferences; }
    std::int16_t ConferencePos() const { return m_iConfPos; }
    // Shows the teams of the conference at that position; unsaved row edits go.
    // Teams that cannot be read leave the conference shown and its rows as they
    // were, and the error goes on.
    void SelectConference(std::int16_t iPos);
    const std::vector<modLeagueSetup::TeamName>& TeamList() const { return m_teams; }
    std::int16_t UserTeamPos() const { return m_iUserTeamPos; }
    void SelectUserTeam(std::int16_t iPos);

    std::array<Row, kRows + 1> rows{}; // rows 1 to 21
    std::string sLeaguePassword;
    bool DeleteEmails() const { return m_bDeleteEmails; }
    void SetDeleteEmails(bool bYes) { m_bDeleteEmails = bYes; }

    // The row toggles. The auto and playbook toggles of a computer-run row do
    // nothing; turning a row human gives a row without password a random one.
    void ToggleHuman(std::int16_t iRow);
    void ToggleCamp(std::int16_t iRow);
    void ToggleSeason(std::int16_t iRow);
    void ToggleOffseason(std::int16_t iRow);
    void ToggleOffPlaybook(std::int16_t iRow);
    void ToggleDefPlaybook(std::int16_t iRow);

    // Saves the conference's rows after asking; true when they were saved.
    bool SaveConference();
    // Saves the league password, the user's team and (when asked for) deletes
    // every e-mail, after asking; true when saved.
    bool SaveLeague();
    // Imports the coach file of every human team, saying which failed and why;
    // in weeks 8 to 17 recounts every open recruit's scholarship offers.
    void ImportFiles();

private:
    void LoadTeams();
    void LoadConferenceTeams();
    Row* TeamRowAt(std::int16_t iRow);
    void Flip(std::int16_t iRow, bool Row::*pFlag);

    std::vector<Entry> m_conferences;
    std::int16_t m_iConfPos = 0;
    std::vector<modLeagueSetup::TeamName> m_teams;
    std::int16_t m_iUserTeamPos = 0;
    bool m_bDeleteEmails = false;
};
