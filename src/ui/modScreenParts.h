#pragma once
// Small pieces every grid screen builds itself from: texts and pictures for Qt,
// and the labels the form watches for clicks and hovering.
#include "common/modNavigation.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QEvent;
class QLabel;
class QObject;
class QRect;
class QWidget;

namespace modScreenParts {

// Sets a flag for a while and puts back the value it found, on every way out:
// screens clear the ready flag (modGlobals::g_iReady) around their own
// refills, so the events those refills raise do nothing.
class FlagScope {
public:
    FlagScope(std::int16_t& iFlag, std::int16_t iValue) : m_iFlag(iFlag), m_iOld(iFlag) { iFlag = iValue; }
    ~FlagScope() { m_iFlag = m_iOld; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    std::int16_t& m_iFlag;
    std::int16_t m_iOld;
};

QString Text(const std::string& s);
// A tooltip that shows its text as written: Qt draws a tip that looks like
// markup as markup, so such a text goes escaped (a whole name in the tip of a
// label that shows it cut may come from another coach's file).
QString PlainTip(const QString& s);
// The picture of a file; an empty path gives no picture. A path that names no
// picture gives none either and is kept for MissingPictures, so a screen that
// names a file the program folder lacks can be caught.
QPixmap Picture(const std::string& sPath);
std::vector<std::string> MissingPictures();
void ClearMissingPictures();
// The work area's open screen of type T (and name sName, where two screens
// share a type), or a new one deleted when closed: a screen opened again is
// filled anew rather than stacked over itself.
template <class T>
T* OpenOnce(QWidget* pArea, const QString& sName = QString()) {
    T* pForm = pArea ? pArea->findChild<T*>(sName, Qt::FindDirectChildrenOnly) : nullptr;
    if (!pForm) {
        pForm = new T(pArea);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    return pForm;
}

// Sets a label's text; when the text is wider than the label, a smaller font
// (down to iMinPixels) shows it whole rather than clipped; a text too wide
// even then ends in an ellipsis, whole in the label's tooltip. Set again with
// a shorter text, the label takes its screen's size back.
void SetFittedText(QLabel* pLabel, const QString& sText, int iMinPixels = 8);
// The team banner repeats a name past its label's edge; the label is narrowed
// to end after the last copy that shows whole, so no copy is cut in half.
// The width the screen gave the label is kept as the most it may take.
void FitBanner(QLabel* pLabel);
// A text colour made readable on a background: lightened or darkened, keeping
// its hue, until the two differ by a contrast ratio of at least dLeast (the
// ratio of their relative luminances, 1 to 21); when no shade of its hue gets
// there, the better of white and black. A colour that reads already is kept.
// Team colours shown as text go through it; 4.5 is what a caption of a small
// size needs (at 3 a bright red on a dark grey still blurs).
QColor ReadableOn(const QColor& text, const QColor& back, double dLeast = 4.5);
double ContrastRatio(const QColor& a, const QColor& b);
// The colour a picture label shows most under a widget's place (the ground a
// text drawn there reads on); black when the picture is empty or elsewhere.
QColor PictureGroundUnder(const QLabel* pPicture, const QWidget* pPlace);
// A picture of a screen's own folder under the program's graphics/screens.
QPixmap ScreenPicture(const std::string& sFolder, const std::string& sFile);
// A label of the form at its place, named so tests and helpers find it; it
// follows the mouse, and with bWatched its events pass the form's filter.
QLabel* NewLabel(QWidget* pForm, const QString& sName, const QRect& place, bool bWatched);
// A widget that only stands in for part of its form's ground (a panel that
// holds a group of the form's controls): a mouse move over it is a move over
// the form, whose own handler runs. Any other widget keeps a move to itself
// (GameApplication). A marked widget follows the mouse, as the form does.
void MarkGround(QWidget* pWidget);
bool IsGround(const QWidget* pWidget);
// A transparent box at place that scrolls a word-wrapped label, for a text that
// can run to several times the room a screen gives it; the label keeps its name.
void ScrollText(QWidget* pForm, QLabel* pLabel, const QRect& place);
// A release of the left button over the watched widget, where a click counts.
bool IsLeftClick(QObject* pWatched, QEvent* pEvent);

// A rating dot in a label: its picture and its word as the tip.
void ShowDot(QLabel* pLabel, const modNavigation::RatingDot& dot);
// The team banner across a team screen's top, which the team header routine
// fills: marquee, abbreviation, logo, the two colour bars and the six ranks
// under their captions (Label2_0 to Label2_5).
void AddTeamBanner(QWidget* pForm);

// The bottom close button's hover: over lblCloseButton it lights, over
// imgBottomClose it goes out. True for a mouse move over either (handled),
// else false: a move over another control is the screen's to handle.
bool HoverCloseButton(QObject* pWatched, QEvent* pEvent, const QLabel* pCloseButton, const QLabel* pBottomClose);

} // namespace modScreenParts
