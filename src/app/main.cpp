// Sideline: start-up. Seeds the random source, makes the user folders, installs
// the Qt host and shows the main window.
#include "league/modPlayerDev.h"
#include "persistence/modGameFlows.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "season/modWeek.h"
#include "ui/GameApplication.h"
#include "ui/QtHost.h"
#include "ui/frmCommonDiag.h"
#include "ui/frmMDIMain.h"
#include "ui/modFonts.h"
#include "ui/modInterface.h"
#include "ui/web/frmHTMLWeb.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    frmHTMLWeb::PrepareApplication();
    GameApplication app(argc, argv);
    frmHTMLWeb::Install();
    // Every screen reads in the game's own faces, whatever the desktop's default.
    modFonts::UseGameFonts();
    modPlayerDev::ReseedRandom();
    try {
        platform::EnsureUserFolders();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Sideline cannot make its data folder %s: %s\n",
                     platform::UserDataFolder().c_str(), e.what());
        return 1;
    }

    frmMDIMain mainWindow;
    QtHost host(&mainWindow);
    platform::SetHost(&host);
    // The load and delete flows pick a save through the in-game dialog, which
    // lists the save folders itself.
    modGameFlows::SetSavePicker([](modGameFlows::eSavePick eKind, const std::string&, const std::vector<std::string>&) {
        return eKind == modGameFlows::eSavePick::Delete ? frmCommonDiag::LoadDeleteGames()
                                                        : frmCommonDiag::LoadSaveGames();
    });
    // The end of the season shows the user's report card before the new year.
    modWeek::Services().ShowReportCard = [](const std::string& sTeamId) { modInterface::ShowReportCard(sTeamId); };
    mainWindow.show();
    const int rc = app.Run(mainWindow);
    modGameFlows::SetSavePicker(nullptr);
    platform::SetHost(nullptr);
    return rc;
}
