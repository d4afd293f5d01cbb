#pragma once
// The screen side of modNavigation: the team banner and header that several
// screens carry, the close buttons' hover pictures and the rating dots with
// their tip words. The helpers reach a screen's parts by object name:
//   banner: lblTeamAbbr, lblTeamMarquee, imgLogo (labels), Label2_0 .. Label2_5
//           (labels) and shColor_1, shColor_2 (filled frames);
//   header: also lblCoachPoll, lblMediaPoll, lblPrestige, lblSOS, lblConfProj,
//           lblRecruitRank;
//   close buttons: imgBottomClose inside the screen in view, imgMinClose inside
//           frmTitleBar.
// A part the screen lacks is skipped.
#include "common/modNavigation.h"

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QObject;
class QPixmap;
class QRect;
class QString;
class QWidget;

namespace modNavigation {

void LoadTeamMarquee(const std::string& sTeamId, QWidget* pScreen, std::int16_t iDefense);
void LoadTeamHeader(const std::string& sTeamId, QWidget* pScreen);

// The screen whose bottom close button lights up now (by the overlay mark and
// modGlobals::g_iScreen); empty when it has none.
std::string CloseButtonScreen();
// The screen of a current-screen id by its name ("" for none), and that
// screen while it is open (nullptr once it is closed).
std::string ScreenName(std::int16_t iScreen);
QWidget* OpenScreen(std::int16_t iScreen);
void LightCloseButton();
void UnlightCloseButton();

// RunGuarded and TellFailure, the guard of the coach's actions, are the core
// side's (common/modNavigation.h).

// Sets up a work-area screen: its name, place and size, the mouse followed,
// the look of its labels and boxes, and its background picture, which lets
// the mouse through to the screen.
void SetUpScreen(QWidget* pScreen, const QString& sName, const QRect& place, const std::string& sBackground);

// A part of a screen by its name and place. A label follows the mouse; with a
// watcher, the label's (or box's) events pass the watcher's filter first. A box
// holds at most iMaxLength characters (0 no limit).
QLabel* AddScreenLabel(QWidget* pScreen, const QString& sName, const QRect& place, QObject* pWatcher);
QLineEdit* AddScreenBox(QWidget* pScreen, const QString& sName, const QRect& place, int iMaxLength, QObject* pWatcher);
// A picture of the program folder by its game path; empty when it is missing.
QPixmap ScreenPicture(const std::string& sGamePath);
// The round switch of the toggles, lit or dark.
QPixmap TogglePicture(bool bLit);

// Each sets the control's tip to the grade's word and returns the dot picture's
// file; the caller loads it into the same control.
std::string GetRatingImage(double dStars, QWidget* pControl);
std::string GetScoutLevelImage(double dLevel, QWidget* pControl);
std::string GetGameplanRatingImage(std::int16_t iRating, QWidget* pControl);
std::string GetDevelopRatingImage(std::int16_t iRating, QWidget* pControl);
std::string GetPercentRatingImage(double dValue, QWidget* pControl);
std::string GetServiceRankImage(std::int16_t iRank, QWidget* pControl);
// A recruit's interest in a team as the team's service (view kind) shows it.
std::string GetRecruitInterestImage(std::int16_t iViewKind, std::int32_t lRecruit, std::int16_t iTeam,
                                    QWidget* pControl);

} // namespace modNavigation
