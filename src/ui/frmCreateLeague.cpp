/*
 * Builds the screen for setting up a new league and keeps its widgets in step with m_model, which
 * holds the data and makes the changes. Open constructs the form, lets the model load and shows
 * the result. After that a list choice, a toggle or a team or conference button runs one cycle:
 * ReadEntries copies the typed text into the model, a model call makes the change, and Render
 * refills the widgets from the model. The global g_iReady and m_bRendering hold off input while
 * widgets are being filled. Creating the league or cancelling closes the form and emits a signal.
 */
#include "ui/frmCreateLeague.h"

#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>

namespace {

// Where the screen sits in the work area and its size, in pixels; the places
// of the buttons match the background's.
constexpr int kCreateLeagueLeft = 233, kCreateLeagueTop = 36, kCreateLeagueWidth = 782, kCreateLeagueHeight = 722;
// Entry rows step down by 26 pixels from 36. The eleventh and last, the alma mater, starts at 36 +
// 10 * 26 = 296 and ends at 318, clear of the options at 348; one more row would start at 322 and
// still end in time, at 344.
constexpr int kEntryTop = 36, kCreateLeagueEntryHeight = 26;
constexpr int kOptionTop = 348, kOptionHeight = 24;
constexpr int kSwitchTop = 470, kSwitchHeight = 24;
constexpr int kCreateLeagueRowTop = 166, kCreateLeagueRowHeight = 24;

using modScreenParts::Text;
// toStdString encodes as UTF-8, so a text can take more bytes in the model than it has letters: an
// accented e is one letter but two bytes.
std::string CreateLeagueStd(const QString& s) { return s.toStdString(); }

QPixmap CreateLeagueScreenPicture(const char* sFile) { return modScreenParts::ScreenPicture("createleague", sFile); }
using modNavigation::TogglePicture;

} // namespace

frmCreateLeague::frmCreateLeague(QWidget* pParent) : QWidget(pParent) {
    // Clicks and list choices are ignored while this is 0. It stays so through construction and
    // loading, until the first Render sets it to 1.
    modGlobals::g_iReady = 0;
    modNavigation::SetUpScreen(this, QStringLiteral("frmCreateLeague"), QRect(kCreateLeagueLeft, kCreateLeagueTop, kCreateLeagueWidth, kCreateLeagueHeight),
                               "\\graphics\\screens\\createleague\\createleague.jpg");

    // The league's entries, one row each.
    auto caption = [this](const char* sText, int x, int y, int w) {
        // The object name is made from the position, as in lblCaption_20_36, so two captions at
        // different places get different names.
        auto* p = NewLabel(QStringLiteral("lblCaption_%1_%2").arg(x).arg(y), QRect(x, y, w, 22), false);
        p->setText(QString::fromLatin1(sText));
        return p;
    };
    int y = kEntryTop;
    // Places a caption and its box at the current y, then moves y on for the next row. Because y
    // is captured by reference, the order of the calls is the order on the screen: the third call
    // lands at 36 + 2 * 26 = 88. Rows with something other than a single text box are written out
    // below and must advance y themselves.
    auto entry = [&](const char* sCaption, const char* sName, int iMax) {
        caption(sCaption, 20, y, 150);
        QLineEdit* p = NewEdit(QString::fromLatin1(sName), QRect(172, y, 196, 22), iMax);
        y += kCreateLeagueEntryHeight;
        return p;
    };
    txtLeagueName = entry("League name", "txtLeagueName", 22);
    txtLeagueAbbr = entry("League abbreviation", "txtLeagueAbbr", 5);
    txtSaveName = entry("Save name", "txtSaveName", 20);
    txtStartYear = entry("Start year", "txtStartYear", 4);
    txtTrophy = entry("Championship trophy", "txtTrophy", 22);
    caption("Game mode", 20, y, 150);
    cmbMode = NewCombo(QStringLiteral("cmbMode"), QRect(172, y, 196, 22));
    cmbMode->addItem(QStringLiteral("Single player"));
    y += kCreateLeagueEntryHeight;
    txtPassword = entry("Password (multiplayer)", "txtPassword", 20);
    // Single player is the one mode in the list, so the multiplayer password takes no input.
    txtPassword->setEnabled(false);
    txtPassword->setEchoMode(QLineEdit::Password);
    caption("Postseason", 20, y, 150);
    cmbPostseason = NewCombo(QStringLiteral("cmbPostseason"), QRect(172, y, 196, 22));
    // The position in this array is what counts: the handler sends the model the list index plus
    // one, so the entries must stay in the model's order.
    for (const char* s : clsCreateLeagueModel::kPostseasons)
        cmbPostseason->addItem(QString::fromLatin1(s));
    y += kCreateLeagueEntryHeight;
    caption("User team", 20, y, 150);
    cmbUserTeam = NewCombo(QStringLiteral("cmbUserTeam"), QRect(172, y, 196, 22));
    y += kCreateLeagueEntryHeight;
    caption("Coach name", 20, y, 150);
    // The two name boxes share one row and end at 272 + 96 = 368, the same right edge as the
    // full-width boxes at 172 + 196.
    txtFirstName = NewEdit(QStringLiteral("txtFirstName"), QRect(172, y, 96, 22), 15);
    txtLastName = NewEdit(QStringLiteral("txtLastName"), QRect(272, y, 96, 22), 15);
    y += kCreateLeagueEntryHeight;
    caption("Alma mater", 20, y, 150);
    cmbAlmaMater = NewCombo(QStringLiteral("cmbAlmaMater"), QRect(172, y, 196, 22));

    // The league options and the task switches: a Yes and a No toggle each.
    const char* const kOptionNames[] = {"", "lblFired", "lblPlayoffStats", "lblDeclare", "lblSuspend"};
    // Lays out row i, counted from 1, of a block of toggles and hands the four labels back through
    // the reference parameters. The caller passes the member array slots, which Render and
    // eventFilter later use under the same i.
    auto toggles = [&](int iTop, int iHeight, std::int16_t i, const char* sCaption, const QString& sYes,
                       const QString& sNo, QLabel*& lYes, QLabel*& lNo, QLabel*& pYes, QLabel*& pNo) {
        // For the options, i = 1 gives 348 and i = 2 gives 372.
        const int r = iTop + (i - 1) * iHeight;
        // One line each: a caption longer than its place is set a little
        // smaller rather than wrapped into a second line the row cannot show.
        QLabel* pCaption = caption(sCaption, 20, r, 236);
        // Applies any style sheet to the label now. Without this, the font read next could be the
        // one from before styling, and the measurement would be wrong.
        pCaption->ensurePolished();
        QFont font = pCaption->font();
        // pixelSize() is -1 for a font set in points, so 11 stands in then. The size is written
        // back in pixels so that the measuring starts from the same number the loop counts down.
        int iPixels = font.pixelSize() > 0 ? font.pixelSize() : 11;
        font.setPixelSize(iPixels);
        // Shrinks one pixel at a time and stops at 8 even if the caption is still too wide, so the
        // text stays legible.
        while (iPixels > 8 && QFontMetrics(font).horizontalAdvance(pCaption->text()) > pCaption->contentsRect().width())
            font.setPixelSize(--iPixels);
        // Set through a style sheet because a font size from an inherited style sheet would
        // override a plain setFont.
        pCaption->setStyleSheet(QStringLiteral("font-size: %1px;").arg(iPixels));
        pYes = NewLabel(sYes + QStringLiteral("_pic"), QRect(262, r + 3, 16, 16), true);
        lYes = NewLabel(sYes, QRect(280, r, 34, 22), true);
        lYes->setText(QStringLiteral("Yes"));
        pNo = NewLabel(sNo + QStringLiteral("_pic"), QRect(318, r + 3, 16, 16), true);
        lNo = NewLabel(sNo, QRect(336, r, 30, 22), true);
        lNo->setText(QStringLiteral("No"));
    };
    // Slot 0 is unused, which is why kOptionNames begins with an empty entry; a further option
    // needs a name there too. Option 1 gets lblFired_1 for Yes and lblFired_2 for No, with _pic
    // added for the pictures.
    for (std::int16_t i = 1; i <= clsCreateLeagueModel::kOptions; ++i)
        toggles(kOptionTop, kOptionHeight, i, clsCreateLeagueModel::kOptionCaptions[static_cast<std::size_t>(i)],
                QStringLiteral("%1_1").arg(QString::fromLatin1(kOptionNames[i])),
                QStringLiteral("%1_2").arg(QString::fromLatin1(kOptionNames[i])), lblOptionToggleYes[i],
                lblOptionToggleNo[i], imgOptionToggleYes[i], imgOptionToggleNo[i]);
    for (std::int16_t i = 1; i <= clsCreateLeagueModel::kSwitches; ++i)
        toggles(kSwitchTop, kSwitchHeight, i, clsCreateLeagueModel::kSwitchCaptions[static_cast<std::size_t>(i)],
                QStringLiteral("lblOptionYes_%1").arg(i), QStringLiteral("lblOptionNo_%1").arg(i), lblOptionYes[i],
                lblOptionNo[i], imgOptionYes[i], imgOptionNo[i]);

    // The conferences and their teams.
    caption("Conferences", 398, 36, 104);
    cmbConferences = NewCombo(QStringLiteral("cmbConferences"), QRect(504, 36, 260, 22));
    caption("Conference name", 398, 62, 104);
    txtConfName = NewEdit(QStringLiteral("txtConfName"), QRect(504, 62, 170, 22), 20);
    caption("Conference abbr.", 398, 88, 104);
    txtConfAbbr = NewEdit(QStringLiteral("txtConfAbbr"), QRect(504, 88, 170, 22), 10);
    // The picture is created before the label at the same place, since later siblings lie on top
    // in Qt. The label therefore receives the mouse, and the picture beneath it shows the lit
    // state.
    imgBotSave = NewLabel(QStringLiteral("imgBotSave"), QRect(680, 88, 84, 24), true);
    lblBotSave = NewLabel(QStringLiteral("lblBotSave"), QRect(680, 88, 84, 24), true);
    // The name box carries the caption; the division list after it, which
    // only chooses the division the box names, has none.
    caption("Division name", 398, 114, 104);
    txtDivisionName = NewEdit(QStringLiteral("txtDivisionName"), QRect(504, 114, 204, 22), 20);
    txtDivisionName->setReadOnly(true);
    cmbDivision = NewCombo(QStringLiteral("cmbDivision"), QRect(714, 114, 50, 22));
    struct Column {
        const char* sCaption;
        int x, w, iMax;
    };
    const Column kColumns[5] = {{"School name", 398, 110, 30}, {"Nickname", 512, 92, 25}, {"Abbr.", 608, 40, 4},
                                {"State", 652, 28, 2},          {"City", 684, 82, 30}};
    // Pointers to the member arrays let one loop fill all five columns. The order here must match
    // kColumns and kBoxNames, or boxes end up under the wrong heading.
    std::array<QLineEdit*, kRows + 1>* const apColumns[5] = {&txtSchoolName, &txtNickname, &txtAbbr, &txtState, &txtCity};
    const char* const kBoxNames[5] = {"txtSchoolName", "txtNickname", "txtAbbr", "txtState", "txtCity"};
    for (int c = 0; c < 5; ++c) {
        // A heading may reach past its narrow box up to the next column.
        const int iHeadWidth = c < 4 ? kColumns[c + 1].x - kColumns[c].x : kColumns[c].w;
        auto* pHead = caption(kColumns[c].sCaption, kColumns[c].x, 144, iHeadWidth);
        pHead->setStyleSheet(QStringLiteral("color: #f1bf45;"));
        // Rows count from 1, leaving slot 0 of each array unused. The extra pixel centres a 22
        // pixel box in its 24 pixel row: row 1 sits at 167, row 2 at 191.
        for (int r = 1; r <= kRows; ++r)
            (*apColumns[c])[static_cast<std::size_t>(r)] =
                NewEdit(QStringLiteral("%1_%2").arg(QString::fromLatin1(kBoxNames[c])).arg(r),
                        QRect(kColumns[c].x, kCreateLeagueRowTop + (r - 1) * kCreateLeagueRowHeight + 1, kColumns[c].w, 22), kColumns[c].iMax);
    }
    // One picture, 220 wide, lies under two labels of 110 each. Lighting either button replaces
    // the whole picture, so the two can't be lit together.
    imgTeamButton = NewLabel(QStringLiteral("imgTeamButton"), QRect(398, 514, 220, 28), true);
    lblTeamButton[1] = NewLabel(QStringLiteral("lblTeamButton_1"), QRect(398, 514, 110, 28), true);
    lblTeamButton[2] = NewLabel(QStringLiteral("lblTeamButton_2"), QRect(508, 514, 110, 28), true);
    lblConfCount = NewLabel(QStringLiteral("lblConfCount"), QRect(398, 548, 366, 18), false);

    // Same arrangement as the team buttons: one picture 264 wide under two labels of 132.
    imgButtons = NewLabel(QStringLiteral("imgButtons"), QRect(500, 666, 264, 40), true);
    lblButtons[1] = NewLabel(QStringLiteral("lblButtons_1"), QRect(500, 666, 132, 40), true);
    lblButtons[2] = NewLabel(QStringLiteral("lblButtons_2"), QRect(632, 666, 132, 40), true);
    for (QLabel* p : {lblBotSave, lblTeamButton[1], lblTeamButton[2], lblButtons[1], lblButtons[2]})
        p->setCursor(Qt::PointingHandCursor);

    // The lists' choices go to the model as they are made.
    auto onChoice = [this](QComboBox* pCombo, auto fn) {
        // QComboBox emits activated for a choice by the user and not for setCurrentIndex, so the
        // selections Render makes don't come back here. fn is captured by value because the
        // connection outlives the constructor.
        connect(pCombo, qOverload<int>(&QComboBox::activated), this, [this, fn](int i) {
            if (m_bRendering || modGlobals::g_iReady == 0)
                return;
            // Must come before the model call and Render, or text typed since the last cycle would
            // be overwritten by the model's older values.
            ReadEntries();
            // List indexes start at 0 and the model's positions at 1, so the first entry is passed
            // as 1.
            modNavigation::RunGuarded([&] { fn(static_cast<std::int16_t>(i + 1)); });
            Render();
        });
    };
    onChoice(cmbPostseason, [this](std::int16_t i) { m_model.SelectPostseason(i); });
    onChoice(cmbUserTeam, [this](std::int16_t i) { m_model.SelectUserTeam(i); });
    onChoice(cmbAlmaMater, [this](std::int16_t i) { m_model.SelectAlmaMater(i); });
    onChoice(cmbConferences, [this](std::int16_t i) { m_model.SelectConference(i); });
    onChoice(cmbDivision, [this](std::int16_t i) { m_model.SelectDivision(i); });

    modGlobals::g_iScreen = kScreenId;
}

frmCreateLeague::~frmCreateLeague() = default;

// Returns null when the load does not succeed. Otherwise the form deletes itself once closed, so
// the caller must not delete it or keep the pointer past that point.
frmCreateLeague* frmCreateLeague::Open(QWidget* pParent) {
    auto* pForm = new frmCreateLeague(pParent);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    // Stays false unless Load returns true, so a load that doesn't finish counts as failed.
    bool bLoaded = false;
    modNavigation::RunGuarded([&] { bLoaded = pForm->m_model.Load(); });
    if (!bLoaded) {
        // Deleted directly, because the form was never shown and closed, which is what would
        // trigger WA_DeleteOnClose.
        delete pForm;
        return nullptr;
    }
    pForm->Render();
    pForm->show();
    return pForm;
}

// A watched label gets this form as its event filter, which is how hovers and clicks reach
// eventFilter; an unwatched one gets none.
QLabel* frmCreateLeague::NewLabel(const QString& sName, const QRect& place, bool bWatched) {
    return modNavigation::AddScreenLabel(this, sName, place, bWatched ? this : nullptr);
}

QLineEdit* frmCreateLeague::NewEdit(const QString& sName, const QRect& place, int iMaxLength) {
    return modNavigation::AddScreenBox(this, sName, place, iMaxLength, this);
}

QComboBox* frmCreateLeague::NewCombo(const QString& sName, const QRect& place) {
    auto* p = new ctlDropList(this);
    p->setObjectName(sName);
    p->setGeometry(place);
    return p;
}

// Copies text boxes only. List choices and toggles are sent to the model as they are made, and the
// division name can't be edited.
void frmCreateLeague::ReadEntries() {
    m_model.sLeagueName = CreateLeagueStd(txtLeagueName->text());
    m_model.sLeagueAbbr = CreateLeagueStd(txtLeagueAbbr->text());
    m_model.sSaveName = CreateLeagueStd(txtSaveName->text());
    m_model.sStartYear = CreateLeagueStd(txtStartYear->text());
    m_model.sTrophy = CreateLeagueStd(txtTrophy->text());
    m_model.sCoachFirst = CreateLeagueStd(txtFirstName->text());
    m_model.sCoachLast = CreateLeagueStd(txtLastName->text());
    m_model.sConfName = CreateLeagueStd(txtConfName->text());
    m_model.sConfAbbr = CreateLeagueStd(txtConfAbbr->text());
    // Goes through all rows, including those RenderRows has blanked, whose texts come back empty.
    for (int r = 1; r <= kRows; ++r) {
        auto& row = m_model.rows[static_cast<std::size_t>(r)];
        row.sSchool = CreateLeagueStd(txtSchoolName[static_cast<std::size_t>(r)]->text());
        row.sNickname = CreateLeagueStd(txtNickname[static_cast<std::size_t>(r)]->text());
        row.sAbbr = CreateLeagueStd(txtAbbr[static_cast<std::size_t>(r)]->text());
        row.sState = CreateLeagueStd(txtState[static_cast<std::size_t>(r)]->text());
        row.sCity = CreateLeagueStd(txtCity[static_cast<std::size_t>(r)]->text());
    }
}

// Refills the whole screen from the model, discarding any typed text that ReadEntries has not yet
// collected. g_iReady goes back to 1 only at the end, once all widgets agree with the model.
void frmCreateLeague::Render() {
    m_bRendering = true;
    modGlobals::g_iReady = 0;
    txtLeagueName->setText(Text(m_model.sLeagueName));
    txtLeagueAbbr->setText(Text(m_model.sLeagueAbbr));
    txtSaveName->setText(Text(m_model.sSaveName));
    txtStartYear->setText(Text(m_model.sStartYear));
    txtTrophy->setText(Text(m_model.sTrophy));
    txtFirstName->setText(Text(m_model.sCoachFirst));
    txtLastName->setText(Text(m_model.sCoachLast));
    // The inverse of the handler's shift: position 1 selects index 0, and a position of 0 would
    // give -1, which leaves the list with nothing selected.
    cmbPostseason->setCurrentIndex(m_model.PostseasonPos() - 1);
    // Cleared before refilling, or each redraw would append the teams again. Both lists are filled
    // in the same order from TeamList, and their positions can be set only after that.
    cmbUserTeam->clear();
    cmbAlmaMater->clear();
    for (const auto& e : m_model.TeamList()) {
        cmbUserTeam->addItem(Text(e.sName));
        cmbAlmaMater->addItem(Text(e.sName));
    }
    cmbUserTeam->setCurrentIndex(m_model.UserTeamPos() - 1);
    cmbAlmaMater->setCurrentIndex(m_model.AlmaMaterPos() - 1);
    for (std::int16_t i = 1; i <= clsCreateLeagueModel::kOptions; ++i) {
        // Yes and No are drawn from one value, so exactly one of the pair is shown as on.
        imgOptionToggleYes[i]->setPixmap(TogglePicture(m_model.OptionYes(i)));
        imgOptionToggleNo[i]->setPixmap(TogglePicture(!m_model.OptionYes(i)));
    }
    for (std::int16_t i = 1; i <= clsCreateLeagueModel::kSwitches; ++i) {
        imgOptionYes[i]->setPixmap(TogglePicture(m_model.SwitchYes(i)));
        imgOptionNo[i]->setPixmap(TogglePicture(!m_model.SwitchYes(i)));
    }
    cmbConferences->clear();
    for (const auto& c : m_model.ConferenceList())
        cmbConferences->addItem(Text(c.sName));
    cmbConferences->setCurrentIndex(m_model.ConferencePos() - 1);
    txtConfName->setText(Text(m_model.sConfName));
    txtConfAbbr->setText(Text(m_model.sConfAbbr));
    cmbDivision->clear();
    for (const auto& s : m_model.DivisionEntries())
        cmbDivision->addItem(Text(s));
    cmbDivision->setCurrentIndex(m_model.DivisionPos() - 1);
    cmbDivision->setEnabled(m_model.DivisionEnabled());
    txtDivisionName->setText(Text(m_model.DivisionName()));
    RenderRows();
    lblConfCount->setText(Text(m_model.ConferenceCountText()));
    modGlobals::g_iReady = 1;
    m_bRendering = false;
}

void frmCreateLeague::RenderRows() {
    for (int r = 1; r <= kRows; ++r) {
        const auto& row = m_model.rows[static_cast<std::size_t>(r)];
        // A row is live only if it is within the model's count and holds a team. With a count of
        // 2, row 3 is blank and disabled even if its iTeam is above 0.
        const bool bTeam = r <= m_model.TeamRowCount() && row.iTeam > 0;
        const std::pair<QLineEdit*, std::string> boxes[5] = {
            {txtSchoolName[static_cast<std::size_t>(r)], row.sSchool}, {txtNickname[static_cast<std::size_t>(r)], row.sNickname},
            {txtAbbr[static_cast<std::size_t>(r)], row.sAbbr},         {txtState[static_cast<std::size_t>(r)], row.sState},
            {txtCity[static_cast<std::size_t>(r)], row.sCity}};
        for (const auto& [pBox, sText] : boxes) {
            pBox->setText(bTeam ? Text(sText) : QString());
            pBox->setEnabled(bTeam);
        }
    }
}

void frmCreateLeague::ShowLit(QLabel* pPicture, const char* sFile) { pPicture->setPixmap(CreateLeagueScreenPicture(sFile)); }

// An empty pixmap lets the unlit buttons in the background show through again.
void frmCreateLeague::ClearLit() {
    for (QLabel* p : {imgButtons, imgBotSave, imgTeamButton})
        p->setPixmap(QPixmap());
}

bool frmCreateLeague::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Hovering lights the button under the mouse. A move over a text box clears the lights but
    // returns false, so the box still gets the event and selecting by dragging works.
    if (pEvent->type() == QEvent::MouseMove) {
        if (pWatched == lblButtons[1])
            ShowLit(imgButtons, "createleaguelit.jpg");
        else if (pWatched == lblButtons[2])
            ShowLit(imgButtons, "cancellit.jpg");
        else if (pWatched == lblBotSave)
            ShowLit(imgBotSave, "savebotlit.jpg");
        else if (pWatched == lblTeamButton[1])
            ShowLit(imgTeamButton, "randomizelit.jpg");
        else if (pWatched == lblTeamButton[2])
            ShowLit(imgTeamButton, "savetoplit.jpg");
        else if (pWatched == imgButtons || pWatched == imgBotSave || pWatched == imgTeamButton)
            qobject_cast<QLabel*>(pWatched)->setPixmap(QPixmap());
        else if (qobject_cast<QLineEdit*>(pWatched))
            ClearLit();
        // A label's move is handled here: the form's own is for its background.
        return qobject_cast<QLabel*>(pWatched) != nullptr;
    }
    // Text boxes keep their own mouse handling, and from here on only button releases matter.
    if (pEvent->type() != QEvent::MouseButtonRelease || qobject_cast<QLineEdit*>(pWatched))
        return QWidget::eventFilter(pWatched, pEvent);
    if (!modScreenParts::IsLeftClick(pWatched, pEvent) || modGlobals::g_iReady == 0)
        return false;
    // Takes typed text along before every change, then redraws even if the model call did not go
    // through, so the screen shows what the model really holds.
    auto act = [this](auto fn) {
        ReadEntries();
        modNavigation::RunGuarded(fn);
        Render();
    };
    for (std::int16_t i = 1; i <= clsCreateLeagueModel::kOptions; ++i) {
        // The text and its picture both work as the toggle. The comma expression runs the action
        // and then returns true, which ends the handling of this release.
        if (pWatched == lblOptionToggleYes[i] || pWatched == imgOptionToggleYes[i])
            return act([&] { m_model.SetOption(i, true); }), true;
        if (pWatched == lblOptionToggleNo[i] || pWatched == imgOptionToggleNo[i])
            return act([&] { m_model.SetOption(i, false); }), true;
    }
    for (std::int16_t i = 1; i <= clsCreateLeagueModel::kSwitches; ++i) {
        if (pWatched == lblOptionYes[i] || pWatched == imgOptionYes[i])
            return act([&] { m_model.SetSwitch(i, true); }), true;
        if (pWatched == lblOptionNo[i] || pWatched == imgOptionNo[i])
            return act([&] { m_model.SetSwitch(i, false); }), true;
    }
    if (pWatched == lblBotSave) {
        act([this] { m_model.SaveConference(); });
    } else if (pWatched == lblTeamButton[1]) {
        act([this] { m_model.Randomize(); });
    } else if (pWatched == lblTeamButton[2]) {
        act([this] { m_model.SaveTeamRows(); });
    } else if (pWatched == lblButtons[1]) {
        // Create and Cancel bypass act because they may close the form, after which a redraw would
        // serve no purpose.
        Create();
    } else if (pWatched == lblButtons[2]) {
        Cancel();
    } else {
        // Other watched labels, such as the pictures under the buttons, pass the release on.
        return false;
    }
    return true;
}

// Reached when the mouse is over the form's background, which means it has left the buttons.
void frmCreateLeague::mouseMoveEvent(QMouseEvent* pEvent) {
    ClearLit();
    QWidget::mouseMoveEvent(pEvent);
}

void frmCreateLeague::Create() {
    ReadEntries();
    ClearLit();
    bool bCreated = false;
    modNavigation::RunGuarded([&] { bCreated = m_model.Create(); });
    // The form stays open for another try, redrawn from the model with the entries just read.
    if (!bCreated) {
        Render();
        return;
    }
    // WA_DeleteOnClose defers the deletion to the event loop, so the form still exists when the
    // signal goes out. Listeners run after the screen has closed.
    close();
    emit LeagueCreated();
}

// Leaves without reading the boxes, so text typed since the last cycle never reaches the model.
void frmCreateLeague::Cancel() {
    close();
    emit Cancelled();
}
