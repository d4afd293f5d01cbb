/*
 * Shows a preview of two teams side by side, away on the left and home on the right, with
 * comparison markers between them. The constructor lays out empty labels and boxes and files them
 * by name in m_controls; later steps find them again through Label and Combo. LoadOutsideMatchup
 * is the way in: it finds or makes the overlay, fills the team selectors and calls LoadMatchup,
 * which has clsMatchupModel work out the contents. A new choice in a selector reloads both teams,
 * while a breakdown box reloads only its own side's rows.
 */
#include "ui/frmMatchup.h"

#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "ui/ctlDropList.h"
#include "ui/modMainWindowScreens.h"
#include "ui/frmTitleBar.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>

namespace {

// Places are kept in 1/1440 inch, fifteen to a pixel of the 782 by 630 overlay.
int MatchupPx(int iTwips) { return iTwips / 15; }

// Builds names such as "lblName(2)". They serve as keys in m_controls, so the constructor and the
// loading code must form them with the same numbers.
std::string MatchupIndexed(const char* sName, int i) { return std::string(sName) + "(" + std::to_string(i) + ")"; }

// The colour is packed with red in the lowest byte: 0x0000FF gives rgb(255,0,0) and 0xFF0000 gives
// rgb(0,0,255).
QString MatchupRgb(std::int32_t lColour) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(lColour & 0xFF).arg((lColour >> 8) & 0xFF).arg((lColour >> 16) & 0xFF);
}

QColor MatchupColour(std::int32_t lColour) { return QColor(lColour & 0xFF, (lColour >> 8) & 0xFF, (lColour >> 16) & 0xFF); }

// The screen's own text colour.
const QColor kMatchupText(0xe8, 0xed, 0xf5);

// The first index is the leader group, the second the line within it; the two tables below use the
// same group order.
const char* const kLeaderCaptions[3][4] = {{"Passing:", "Rushing:", "Receiving:", "Blocking:"},
                                           {"Tackles:", "Sacks:", "Ints:", "Pass def:"},
                                           {"Kicking:", "Punting:", "Kick Ret:", "Punt Ret:"}};
const char* const kLeaderGroups[3] = {"Offense leaders", "Defense leaders", "Special teams leaders"};
const char* const kLeaderArrays[3] = {"lblOffense", "lblDefense", "lblST"};

} // namespace

frmMatchup::frmMatchup(QWidget* pParent) : QWidget(pParent) {
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmMatchup"));
    setAttribute(Qt::WA_DeleteOnClose);
    // In pixels this is a 782 by 630 overlay at 233, 36 in its parent.
    setGeometry(MatchupPx(3495), MatchupPx(540), MatchupPx(11730), MatchupPx(9450));
    setFixedSize(MatchupPx(11730), MatchupPx(9450));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("frmMatchup { background-color: rgb(12,22,40); } QLabel { color: #e8edf5; "
                                 "font-size: 11px; }"));
    // A QWidget subclass does not paint its style sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground, true);
    // Made first, so every later label is stacked above the picture.
    QLabel* pBack = Add("imgBackground", 0, 0, 11730, 9450);
    pBack->setPixmap(modScreenParts::ScreenPicture("matchup", "matchup.jpg"));

    // Headers: away at the left, home at the right.
    for (int iSide = 1; iSide <= 2; ++iSide) {
        // The home half repeats the away half 6705 units (447 pixels) further right. Its left edge
        // is therefore 6705 + 120 = 6825, the figure written out for the boxes and rows further
        // down.
        const int x = iSide == 1 ? 0 : 6705;
        Add(MatchupIndexed("shBack", iSide), x + 120, 330, 4700, 1000);
        Add(MatchupIndexed("shTeam", iSide), x + 120, 1300, 4700, 60);
        Add(MatchupIndexed("lnTeam", iSide), x + 120, 320, 4700, 15);
        Add(MatchupIndexed("imgHelmet", iSide), x + 150, 360, 900, 750)->setScaledContents(true);
        Add(MatchupIndexed("lblName", iSide), x + 1140, 615, 3600, 300)->setStyleSheet(
            QStringLiteral("font-size: 15px; font-weight: bold;"));
        // The nickname, the record and the conference under the name; the
        // conference stands at the top of its line, its descenders a pixel
        // clear of the school's colour band at the foot of the header.
        Add(MatchupIndexed("lblNick", iSide), x + 1140, 885, 2000, 250);
        Add(MatchupIndexed("lblRecord", iSide), x + 3200, 885, 1500, 250);
        Add(MatchupIndexed("lblConf", iSide), x + 1140, 1085, 3600, 220)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Add(MatchupIndexed("lblBanner", iSide), x + 120, 1330, 4700, 200)->setStyleSheet(QStringLiteral("font-size: 8px;"));
        Add(MatchupIndexed("lblDesc", iSide), x + 1140, 390, 2000, 220, iSide == 1 ? "Away team" : "Home team");
        // The leader lines.
        const int k = iSide == 1 ? 0 : 4;
        for (int g = 0; g < 3; ++g) {
            const int iTop = 1530 + g * 1280;
            Add(MatchupIndexed("lblLeaderGroup", iSide * 10 + g), x + 120, iTop, 3000, 240, kLeaderGroups[g])
                ->setStyleSheet(QStringLiteral("font-weight: bold;"));
            for (int i = 1; i <= 4; ++i) {
                // Side, group and line become the digits of the caption's number: the home side's
                // second defense line is 2 * 100 + 1 * 10 + 2 = 212.
                Add(MatchupIndexed("lblLeaderCaption", iSide * 100 + g * 10 + i), x + 120, iTop + 240 * i, 900, 240,
                    kLeaderCaptions[g][i - 1]);
                // The leader texts have one array per group, numbered across both sides: 1 to 4
                // for away, 5 to 8 for home. LoadMatchupInfo uses the same k to find them.
                Add(MatchupIndexed(kLeaderArrays[g], k + i), x + 1020, iTop + 240 * i, 3800, 240);
            }
        }
        // The breakdown box and its two blocks of four rows.
        QComboBox* pBox = AddCombo(MatchupIndexed("cmbBreakdown", iSide), iSide == 1 ? 120 : 6825, 6180, 1845);
        pBox->addItem(QStringLiteral("Offense"));
        pBox->addItem(QStringLiteral("Defense"));
        pBox->setCurrentIndex(0);
        // activated fires for the user's choices only, so a setCurrentIndex from code does not
        // start a reload. iSide is captured by value because the handler outlives the loop.
        connect(pBox, &QComboBox::activated, this, [this, iSide](int i) { ChooseBreakdown(iSide, i); });
        for (int b = 0; b < 2; ++b) {
            const int iLeft = (iSide == 1 ? 120 : 6825) + b * 2490;
            Add(MatchupIndexed("lblHeadFormation", iSide * 10 + b), iLeft, 6510, 990, 240, "Formation");
            Add(MatchupIndexed("lblHeadPercent", iSide * 10 + b), iLeft + 1050, 6510, 375, 240, "%");
            Add(MatchupIndexed("lblHeadYds", iSide * 10 + b), iLeft + 1470, 6510, 690, 240, "Yds/play");
            const int kTops[] = {6780, 7020, 7245, 7470};
            for (int r = 1; r <= 4; ++r) {
                // Rows are numbered 1 to 8 for away and 9 to 16 for home, the left block before
                // the right. The home side's third row in the right block is 8 + 4 + 3 = 15, the
                // order LoadBreakdown counts on.
                const int n = (iSide - 1) * 8 + b * 4 + r;
                Add(MatchupIndexed("lblFormation", n), iLeft, kTops[r - 1], 990, 240);
                Add(MatchupIndexed("lblPercent", n), iLeft + 1050, kTops[r - 1], 375, 240);
                Add(MatchupIndexed("lblYds", n), iLeft + 1470, kTops[r - 1], 690, 240);
            }
        }
        // The key matchup.
        Add(MatchupIndexed("lblMatchup", iSide), iSide == 1 ? 120 : 6825, 8160, 4700, 250)
            ->setStyleSheet(QStringLiteral("font-weight: bold;"));
        QLabel* pDesc = Add(MatchupIndexed("lblMDesc", iSide), iSide == 1 ? 120 : 6825, 8410, 4700, 935);
        pDesc->setWordWrap(true);
        pDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // The centre column.
    const std::pair<const char*, int> kHeadings[] = {{"Overall", 450},       {"Offense", 1515},  {"Defense", 2955},
                                                     {"Special teams", 4455}, {"Breakdown", 5910}, {"Key matchup", 7875}};
    int h = 0;
    for (const auto& [sText, iTop] : kHeadings)
        Add(MatchupIndexed("lblCentre", h++), 4935, iTop, 1815, 250, sText)->setAlignment(Qt::AlignCenter);
    Add("imgOverall", 4935, 750, 1815, 210);
    Add("imgOffense", 4920, 1830, 1815, 210);
    Add("imgDefense", 4920, 3270, 1815, 210);
    Add("imgST", 4935, 4785, 1815, 210);
    Add("lblTotalOffense(1)", 4995, 2100, 800, 250);
    Add("lblTotalOffense(2)", 5910, 2100, 800, 250);
    Add("lblTotalDefense(1)", 4995, 3540, 800, 250);
    Add("lblTotalDefense(2)", 5910, 3540, 800, 250);
    // 0 and 1 go under the offense totals, 2 and 3 under the defense totals; the even ones stand
    // on the away side. So i = 2 lands at 4995, 3780.
    for (int i = 0; i < 4; ++i)
        Add(MatchupIndexed("lblYPG", i), i % 2 == 0 ? 4995 : 5910, i < 2 ? 2340 : 3780, 800, 220, "YPG");

    // The team selectors and the close button.
    // Wide enough for the longest name a selector shows (17 letters), each
    // growing away from the centre column, and low enough to stay in the
    // strip above the panels' frames.
    QComboBox* pAway = AddCombo("cmbAway", 2700, 45, 2220, 18);
    QComboBox* pHome = AddCombo("cmbHome", 6765, 45, 2220, 18);
    connect(pAway, &QComboBox::activated, this, [this](int i) { ChooseTeam(1, i); });
    connect(pHome, &QComboBox::activated, this, [this](int i) { ChooseTeam(2, i); });
    // The boxes stay hidden until LoadOutsideMatchup has filled the selectors and loaded both
    // teams.
    for (QComboBox* p : {pAway, pHome, Combo("cmbBreakdown(1)"), Combo("cmbBreakdown(2)")})
        p->hide();
    Add("imgBottomClose", 11295, 0, 420, 360);
    // This label lies inside imgBottomClose and above it, leaving a rim of the larger one around
    // it. The pointer crosses that rim on its way out, which is where eventFilter puts the light
    // out. Both need tracking to report moves without a pressed button.
    QLabel* pClose = Add("lblCloseButton", 11430, 0, 180, 285);
    pClose->setMouseTracking(true);
    pClose->installEventFilter(this);
    Label("imgBottomClose")->setMouseTracking(true);
    Label("imgBottomClose")->installEventFilter(this);

    modGlobals::g_iScreen = 44;
    // Set to 0 on entry and back to 1 only here, once every control exists.
    modGlobals::g_iReady = 1;
}

frmMatchup::~frmMatchup() {
    // 3 is the value LoadOutsideMatchup stores for this preview. Any other value belongs to
    // something opened since and is left alone.
    if (frmTitleBar::g_iPlayerCard == 3)
        frmTitleBar::g_iPlayerCard = 0;
}

QLabel* frmMatchup::Add(const std::string& sName, int iLeft, int iTop, int iWidth, int iHeight, const std::string& sText) {
    auto* p = new QLabel(QString::fromStdString(sText), this);
    // Plain text keeps Qt from reading a name or figure that looks like markup as rich text.
    p->setTextFormat(Qt::PlainText);
    p->setObjectName(QString::fromStdString(sName));
    p->setGeometry(MatchupPx(iLeft), MatchupPx(iTop), MatchupPx(iWidth), MatchupPx(iHeight));
    // The map only finds the label again; the widget is owned by its Qt parent, this overlay. A
    // name used twice would leave only the later label reachable.
    m_controls[sName] = p;
    return p;
}

QComboBox* frmMatchup::AddCombo(const std::string& sName, int iLeft, int iTop, int iWidth, int iHeight) {
    auto* p = new ctlDropList(this);
    p->setObjectName(QString::fromStdString(sName));
    // iHeight is taken as pixels, while the other three measures are converted from 1/1440 inch.
    p->setGeometry(MatchupPx(iLeft), MatchupPx(iTop), MatchupPx(iWidth), iHeight);
    m_controls[sName] = p;
    return p;
}

QLabel* frmMatchup::Label(const std::string& sName) const {
    const auto it = m_controls.find(sName);
    // The answer is null for an unknown name and also for a name that belongs to a box. The
    // callers here use the result without a test, so a renamed control must be renamed at each
    // lookup too.
    return it == m_controls.end() ? nullptr : qobject_cast<QLabel*>(it->second);
}

QComboBox* frmMatchup::Combo(const std::string& sName) const {
    const auto it = m_controls.find(sName);
    return it == m_controls.end() ? nullptr : qobject_cast<QComboBox*>(it->second);
}

frmMatchup* frmMatchup::LoadOutsideMatchup(std::int16_t iAway, std::int16_t iHome, std::int16_t iReferForm,
                                           QWidget* pParent) {
    // An overlay already standing directly in this parent is reused, so a second request changes
    // its teams instead of stacking another one. Without a parent there is nowhere to search and a
    // new one is made.
    auto* p = pParent ? pParent->findChild<frmMatchup*>(QStringLiteral("frmMatchup"), Qt::FindDirectChildrenOnly)
                      : nullptr;
    if (!p)
        p = new frmMatchup(pParent);
    p->g_iAway = iAway;
    p->g_iHome = iHome;
    p->FillSelector(p->Combo("cmbAway"), p->m_aiAwayTeams, iAway);
    p->FillSelector(p->Combo("cmbHome"), p->m_aiHomeTeams, iHome);
    p->g_iReferForm = iReferForm;
    // The same number is also kept as a Qt property, readable by name through a plain QObject
    // pointer.
    p->setProperty("g_iReferForm", iReferForm);
    p->LoadMatchup(iAway, iHome);
    // LoadMatchup can run before this because reading a box's text does not depend on its being
    // visible.
    for (const char* s : {"cmbAway", "cmbHome", "cmbBreakdown(1)", "cmbBreakdown(2)"})
        p->Combo(s)->show();
    p->show();
    p->raise();
    // The title bar's overlay-close button now closes the preview.
    frmTitleBar::g_iPlayerCard = 3;
    if (frmTitleBar* pBar = modMainWindow::TitleBar())
            pBar->imgClosePlayer->setPixmap(modScreenParts::Picture(modGlobals::g_sSkinPath + "closematchup.jpg"));
    return p;
}

void frmMatchup::FillSelector(QComboBox* pBox, std::vector<std::int16_t>& aiTeams, std::int16_t iTeamId) {
    // While this is set, ChooseTeam and ChooseBreakdown return at once, so half-filled lists are
    // not acted on.
    m_bLoading = true;
    pBox->clear();
    aiTeams.clear();
    // Each row keeps its own team, so two teams of one name stay apart.
    for (const auto& [sText, iId] : clsMatchupModel::TeamRows()) {
        pBox->addItem(QString::fromStdString(sText));
        // Row n of the box and aiTeams[n] must stay the same team, since ChooseTeam turns a row
        // into a team by this index alone. Both are therefore cleared and filled together.
        aiTeams.push_back(iId);
        if (iId == iTeamId)
            pBox->setCurrentIndex(pBox->count() - 1);
    }
    m_bLoading = false;
}

void frmMatchup::ChooseTeam(int iSide, int iRow) {
    if (m_bLoading)
        return;
    const auto& aiTeams = iSide == 1 ? m_aiAwayTeams : m_aiHomeTeams;
    // A row outside the list, -1 for no selection included, changes nothing.
    if (iRow < 0 || iRow >= static_cast<int>(aiTeams.size()))
        return;
    // After a user's choice the box already stands on this row; setting it here keeps the box in
    // step when the method is called directly.
    Combo(iSide == 1 ? "cmbAway" : "cmbHome")->setCurrentIndex(iRow);
    (iSide == 1 ? g_iAway : g_iHome) = aiTeams[static_cast<std::size_t>(iRow)];
    // Both sides are loaded again even though one changed, because the markers and the key matchup
    // compare the two.
    LoadMatchup(g_iAway, g_iHome);
}

void frmMatchup::ChooseBreakdown(int iSide, int iIndex) {
    if (m_bLoading)
        return;
    Combo(MatchupIndexed("cmbBreakdown", iSide))->setCurrentIndex(iIndex);
    LoadBreakdown(iSide);
}

void frmMatchup::LoadMatchup(std::int16_t iAway, std::int16_t iHome) {
    // Stored before anything is loaded: LoadMatchupInfo ends in LoadBreakdown, which takes its
    // team from these fields and not from an argument.
    g_iAway = iAway;
    g_iHome = iHome;
    LoadMatchupInfo(iAway, 1);
    LoadMatchupInfo(iHome, 2);
    // Only the two totals of each side are filled in for the markers. They are read back from the
    // labels, so both LoadMatchupInfo calls have to come first.
    clsMatchupModel::Side away, home;
    away.sTotalOffense = Label("lblTotalOffense(1)")->text().toStdString();
    away.sTotalDefense = Label("lblTotalDefense(1)")->text().toStdString();
    home.sTotalOffense = Label("lblTotalOffense(2)")->text().toStdString();
    home.sTotalDefense = Label("lblTotalDefense(2)")->text().toStdString();
    const clsMatchupModel::Markers m = clsMatchupModel::LoadMarkers(iAway, iHome, away, home);
    const std::pair<const char*, std::int16_t> markers[] = {
        {"imgOverall", m.iOverall}, {"imgOffense", m.iOffense}, {"imgDefense", m.iDefense}, {"imgST", m.iST}};
    for (const auto& [sName, iLevel] : markers) {
        Label(sName)->setPixmap(modScreenParts::Picture(clsMatchupModel::AdvPicture(iLevel)));
        // The level stays on the label as a property, because the picture alone does not tell
        // which one was chosen.
        Label(sName)->setProperty("iLevel", iLevel);
    }
    // The home team goes first here, the reverse of LoadMarkers above.
    const clsMatchupModel::KeyMatchup k = clsMatchupModel::GetKeyMatchup(iHome, iAway);
    // The key matchup's texts are read at 1 and 2, the same numbers as the sides, so no index is
    // shifted.
    for (int i = 1; i <= 2; ++i) {
        Label(MatchupIndexed("lblMatchup", i))->setText(QString::fromStdString(k.asMatchup[static_cast<std::size_t>(i)]));
        Label(MatchupIndexed("lblMDesc", i))->setText(QString::fromStdString(k.asDesc[static_cast<std::size_t>(i)]));
    }
}

void frmMatchup::LoadMatchupInfo(std::int16_t iTeamId, int iSide) {
    const clsMatchupModel::Side s = clsMatchupModel::LoadMatchupInfo(iTeamId);
    // Writes to this side's copy of a label: with iSide 2, "lblName" becomes "lblName(2)".
    const auto Set = [&](const char* sName, const std::string& sText) {
        Label(MatchupIndexed(sName, iSide))->setText(QString::fromStdString(sText));
    };
    Set("lblName", s.sName);
    Set("lblConf", s.sConf);
    Set("lblNick", s.sNick);
    Set("lblRecord", s.sRecord);
    Set("lblBanner", s.sBanner);
    Set("lblTotalOffense", s.sTotalOffense);
    Set("lblTotalDefense", s.sTotalDefense);
    Label(MatchupIndexed("imgHelmet", iSide))->setPixmap(modScreenParts::Picture(s.sHelmet));
    // The header's texts in the school's first colour over its second, the
    // side's caption in the screen's own; each made to read on the band when
    // the school's colours do not (a red on a grey, a white on a gold).
    const QColor band = MatchupColour(s.lSecondary);
    const QString sPrimary =
        QStringLiteral("color: %1;").arg(modScreenParts::ReadableOn(MatchupColour(s.lPrimary), band).name());
    // setStyleSheet replaces the label's whole sheet, so the name's size and weight from the
    // constructor have to be given again with the colour.
    for (const char* sName : {"lblName", "lblNick", "lblConf", "lblRecord"})
        Label(MatchupIndexed(sName, iSide))->setStyleSheet(sPrimary + (std::string(sName) == "lblName"
                                                                    ? QStringLiteral("font-size: 15px; font-weight: bold;")
                                                                    : QString()));
    Label(MatchupIndexed("lblDesc", iSide))
        ->setStyleSheet(QStringLiteral("color: %1;").arg(modScreenParts::ReadableOn(kMatchupText, band).name()));
    // The banner runs under the band, over the picture; it ends after its last whole copy.
    QLabel* pBanner = Label(MatchupIndexed("lblBanner", iSide));
    // The 8-pixel size is repeated for the same reason. Text and style are both in place before
    // FitBanner, so it works on the banner as it will be shown.
    pBanner->setStyleSheet(QStringLiteral("font-size: 8px; color: %1;")
                               .arg(modScreenParts::ReadableOn(MatchupColour(s.lText), modScreenParts::PictureGroundUnder(Label("imgBackground"), pBanner)).name()));
    modScreenParts::FitBanner(pBanner);
    Label(MatchupIndexed("shBack", iSide))->setStyleSheet(QStringLiteral("background-color: %1;").arg(MatchupRgb(s.lSecondary)));
    Label(MatchupIndexed("shTeam", iSide))->setStyleSheet(QStringLiteral("background-color: %1;").arg(MatchupRgb(s.lPrimary)));
    Label(MatchupIndexed("lnTeam", iSide))->setStyleSheet(QStringLiteral("background-color: %1;").arg(MatchupRgb(s.lPrimary)));
    const int k = iSide == 1 ? 0 : 4;
    // Pointers to the three arrays inside s avoid copying the texts; they are valid because s
    // lives until the method returns.
    const std::array<const std::array<std::string, 4>*, 3> groups = {&s.asOffense, &s.asDefense, &s.asST};
    // A leader with a long name and a full line of figures takes a smaller size rather than lose its end.
    for (int g = 0; g < 3; ++g)
        for (int i = 1; i <= 4; ++i)
            modScreenParts::SetFittedText(
                Label(MatchupIndexed(kLeaderArrays[g], k + i)),
                QString::fromStdString((*groups[static_cast<std::size_t>(g)])[static_cast<std::size_t>(i - 1)]));
    // A side keeps its breakdown kind when the screen is loaded for other teams.
    QComboBox* pBox = Combo(MatchupIndexed("cmbBreakdown", iSide));
    // With no row selected the box's text is empty, and LoadBreakdown would take that for defense.
    if (pBox->currentIndex() < 0)
        pBox->setCurrentIndex(0);
    LoadBreakdown(iSide);
}

void frmMatchup::LoadBreakdown(int iSide) {
    const std::int16_t iTeam = iSide == 1 ? g_iAway : g_iHome;
    // The choice is made by the item's text, so this word must match the one the constructor adds;
    // any other text means defense.
    const bool bOffence = Combo(MatchupIndexed("cmbBreakdown", iSide))->currentText() == QStringLiteral("Offense");
    const clsMatchupModel::Breakdown rows =
        bOffence ? clsMatchupModel::LoadOffBreakdown(iTeam) : clsMatchupModel::LoadDefBreakdown(iTeam);
    // The model's rows 0 to 7 go to labels 1 to 8 for away and 9 to 16 for home: the home side's
    // first row fills "lblFormation(9)". The first four fall in the left block, the rest in the
    // right.
    const int iOffset = iSide == 1 ? 0 : 8;
    for (int r = 1; r <= 8; ++r) {
        const auto& row = rows[static_cast<std::size_t>(r - 1)];
        Label(MatchupIndexed("lblFormation", iOffset + r))->setText(QString::fromStdString(row.sFormation));
        Label(MatchupIndexed("lblPercent", iOffset + r))->setText(QString::fromStdString(row.sPercent));
        Label(MatchupIndexed("lblYds", iOffset + r))->setText(QString::fromStdString(row.sYds));
    }
}

bool frmMatchup::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseMove) {
        if (pWatched == Label("lblCloseButton"))
            modNavigation::LightCloseButton();
        else if (pWatched == Label("imgBottomClose"))
            modNavigation::UnlightCloseButton();
    }
    // The moves are only watched, not consumed: they go on to the labels like every other event.
    return QWidget::eventFilter(pWatched, pEvent);
}
