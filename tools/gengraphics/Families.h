#pragma once
// The families of pictures. Each family is one file that draws a related set of
// pictures; main.cpp runs them all in the order of its table.
#include "PictureWriter.h"
#include "TeamColours.h"

#include <vector>

namespace gengraphics {

struct LeagueData {
    std::vector<TeamColours> teams; // empty when the template is not built yet
};

// graphics/screens/misc: the in-game dialog, its buttons lit and unlit.
void DrawDialogPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/misc: the rating and interest dots.
void DrawRatingDots(PictureWriter& out, const LeagueData& league);
// graphics/helmets/team and graphics/helmets/black: one helmet per team and the defaults.
void DrawHelmets(PictureWriter& out, const LeagueData& league);
// graphics/skins/default: the close buttons of the title bar, the screens and the overlays.
void DrawSkinCloseButtons(PictureWriter& out, const LeagueData& league);
// graphics/fac: the players' faces, three moods per photo code, and the coaches' picture.
void DrawFaces(PictureWriter& out, const LeagueData& league);
// htmlfiles: the league site's logos and check mark.
void DrawHtmlPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/schedule: the bidding screen's background and lit request buttons.
void DrawSchedulePictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/createleague and multiplayer: the create-league and
// commissioner screens' backgrounds and lit buttons; screens/misc: the toggles.
void DrawLeagueSetupPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/training: the training screen's background and lit buttons.
void DrawTrainingPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/academics and graphics/screens/roster: the academic probation
// screen's background and lit save button, and the roster grids' status marks.
void DrawAcademicsPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/weekschedule: the week screen's background and lit
// simulation buttons; screens/misc: the game-day weather pictures.
void DrawWeekSchedulePictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/standings and polls: the standings, polls and computer
// rankings screens' backgrounds.
void DrawRankingPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/weekschedule and graphics/bowls: the postseason week screen's
// backgrounds and lit buttons, the playoff bracket and the two bowl logos.
void DrawPostseasonPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/status and the shell's windows: the stage task screen's
// background, Advance buttons, stage badges, checkboxes and marker.
void DrawShellPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/reportcard: the season report card's background and grade badges.
void DrawReportCardPictures(PictureWriter& out, const LeagueData& league);
// graphics/skins/default, screens/roster and screens/playercard: the team
// summary panel's strip and tabs, the roster screen and the player card with
// its silhouettes.
void DrawTeamPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/depth and ingame: the depth chart screen's backgrounds (in
// the work area and over a game), lit buttons and lock pictures.
void DrawDepthChartPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/emails: the inbox's background, popup, lit buttons and markers.
void DrawEmailPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/options: the options screen's background and lit Save button.
void DrawOptionsPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/transfer: the transfer screen's background and bid buttons.
void DrawTransferPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/recruitplayers and recruitcard: the recruiting board and the
// recruit card with their lit actions and interest bars; the unlisted outline
// and the region badges.
void DrawRecruitPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/ingame and graphics/screens/matchup: the game screen with its
// field, pointers and button overlays, and the matchup preview with its markers.
void DrawGameScreenPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/misc: the position change window's background and lit buttons.
void DrawChangePosPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/editor: the league editor's backgrounds in both modes and its lit buttons.
void DrawEditorPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/leaders: the stat leaders screens' and the weekly leaders' backgrounds.
void DrawLeadersPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/seasonrecruit, recruitvisit and leaders/teamarchive.jpg: the recruit list screens.
void DrawRecruitListPictures(PictureWriter& out, const LeagueData& league);

// graphics/screens/budget, scouting and staff, graphics/service: the budget,
// scouting and coaching staff screens with the regions' map, and the services' logos.
void DrawStaffPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/expectations: the team situation screen's background.
void DrawTeamSituationPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/coachhire: the hiring screen's background and its button's pictures.
void DrawCoachHirePictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/offplaydiagram: the offensive diagram's field, markers, routes and run paths.
void DrawOffPlayDiagramPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/defplaydiagram: the defensive diagram's field and its rush, drop and blitz pictures.
void DrawDefPlayDiagramPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/awards and the history archives: their backgrounds (drawn beside the leaders screens).
void DrawHistoryPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/strategy: the strategy screens' backgrounds and lit buttons.
void DrawStrategyPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/offformations and defformations: the formation screens' backgrounds and lit buttons.
void DrawFormationPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/offgameplan and defgameplan: the game plan screens' backgrounds and lit option strips.
void DrawGameplanPictures(PictureWriter& out, const LeagueData& league);
// graphics/screens/playbook: the playbook screens' backgrounds, lit buttons and row pointer.
void DrawPlaybookPictures(PictureWriter& out, const LeagueData& league);

} // namespace gengraphics
