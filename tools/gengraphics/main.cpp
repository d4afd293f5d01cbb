// Draws the game's pictures into the program folder.
//   gengraphics <program folder> [<statistics template>]
// The statistics template (pstats.dat) gives the teams' colours for their
// helmets; without it only the default helmets are drawn.
#include "Families.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// Qt warns that it has no runtime folder when run from the build; the tool
// needs none.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& sMessage) {
    // The prefix is tested whatever the message's type, so warnings that begin with it are dropped
    // too; other warnings and errors go on to stderr.
    if (type == QtDebugMsg || type == QtInfoMsg || sMessage.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "gengraphics: %s\n", qPrintable(sMessage));
}

// Pairs a label for the progress report with the function that draws the pictures. All the
// functions share one signature, which lets main run them from a table.
struct Family {
    const char* sName;
    void (*draw)(gengraphics::PictureWriter&, const gengraphics::LeagueData&);
};

// Every family of pictures; a new family adds its file and one line here.
constexpr Family kFamilies[] = {
    {"dialog", gengraphics::DrawDialogPictures},
    {"rating dots", gengraphics::DrawRatingDots},
    {"helmets", gengraphics::DrawHelmets},
    {"skin close buttons", gengraphics::DrawSkinCloseButtons},
    {"faces", gengraphics::DrawFaces},
    {"league site pictures", gengraphics::DrawHtmlPictures},
    {"bidding screen", gengraphics::DrawSchedulePictures},
    {"league set-up screens", gengraphics::DrawLeagueSetupPictures},
    {"training screen", gengraphics::DrawTrainingPictures},
    {"academics screen", gengraphics::DrawAcademicsPictures},
    {"week screen", gengraphics::DrawWeekSchedulePictures},
    {"ranking screens", gengraphics::DrawRankingPictures},
    {"postseason screens", gengraphics::DrawPostseasonPictures},
    {"game shell", gengraphics::DrawShellPictures},
    {"report card", gengraphics::DrawReportCardPictures},
    {"team screens", gengraphics::DrawTeamPictures},
    {"depth chart screen", gengraphics::DrawDepthChartPictures},
    {"inbox", gengraphics::DrawEmailPictures},
    {"options screen", gengraphics::DrawOptionsPictures},
    {"transfer screen", gengraphics::DrawTransferPictures},
    {"recruiting board and recruit card", gengraphics::DrawRecruitPictures},
    {"game screen and matchup preview", gengraphics::DrawGameScreenPictures},
    {"position change window", gengraphics::DrawChangePosPictures},
    {"league editor", gengraphics::DrawEditorPictures},
    {"leaders screens", gengraphics::DrawLeadersPictures},
    {"recruit list screens", gengraphics::DrawRecruitListPictures},
    {"budget, scouting and staff screens", gengraphics::DrawStaffPictures},
    {"team situation screen", gengraphics::DrawTeamSituationPictures},
    {"hiring screen", gengraphics::DrawCoachHirePictures},
    {"offensive play diagram", gengraphics::DrawOffPlayDiagramPictures},
    {"defensive play diagram", gengraphics::DrawDefPlayDiagramPictures},
    {"award and history screens", gengraphics::DrawHistoryPictures},
    {"strategy screens", gengraphics::DrawStrategyPictures},
    {"formation screens", gengraphics::DrawFormationPictures},
    {"game plan screens", gengraphics::DrawGameplanPictures},
    {"playbook screens", gengraphics::DrawPlaybookPictures},
};

} // namespace

// Returns 0 when every family has run, 1 when an exception stopped the work and 2 for a wrong
// number of arguments.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: gengraphics <program folder> [<statistics template>]\n");
        return 2;
    }
    // Fonts need a GUI application; no screen is needed.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Installed before the application object, so that messages from its construction are filtered
    // as well.
    qInstallMessageHandler(QuietMessages);
    // Qt chooses its platform while this object is built, so QT_QPA_PLATFORM has to be set by now.
    // A value already in the environment is kept. The object must outlive all drawing of text.
    QGuiApplication app(argc, argv);

    const auto start = std::chrono::steady_clock::now();
    try {
        // Without a template the team list stays empty, and the families still run.
        gengraphics::LeagueData league;
        if (argc == 3) {
            league.teams = gengraphics::ReadTeamColours(argv[2]);
            // An empty list is reported but does not stop the run; an exception does, through the
            // handler below.
            if (league.teams.empty())
                std::printf("gengraphics: no league template at %s, drawing the default helmets only\n", argv[2]);
        }
        gengraphics::PictureWriter out(argv[1]);
        // The families run in table order and share one writer. An exception from one of them ends
        // the loop, so the later ones do not run.
        for (const Family& family : kFamilies) {
            // The writer's count runs on across families, so a family's own share is the
            // difference: 40 before and 49 after prints 9.
            const int before = out.Count();
            family.draw(out, league);
            // The width of 22 pads short labels but does not cut long ones, which push their count
            // to the right.
            std::printf("gengraphics: %-22s %5d pictures\n", family.sName, out.Count() - before);
        }
        // The steady clock does not jump when the system time is set, so the difference cannot
        // turn negative.
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        std::printf("gengraphics: %d pictures in %lld ms\n", out.Count(), static_cast<long long>(ms));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gengraphics: %s\n", e.what());
        return 1;
    }
    return 0;
}
