// What the shell and every screen the router opens show a new player: each
// picture they ask for, loaded through the game's own paths from the program
// folder the build laid out (with every part hovered, so that the lit
// pictures load too), and each screen reading whole in every stage of a
// league's year: texts inside their controls, none over another, all
// readable against what lies under them.
#include "ui/frmMDIMain.h"
#include "ui/frmChangePos.h"
#include "ui/frmCoachHire.h"
#include "ui/frmCommonDiag.h"
#include "ui/frmCreateLeague.h"
#include "ui/frmEmail.h"
#include "ui/frmMatchup.h"
#include "ui/frmMenu.h"
#include "ui/frmPlayerCard.h"
#include "ui/frmPlayerEdit.h"
#include "ui/frmRecruitCard.h"
#include "ui/frmScheduleOpp.h"
#include "ui/frmStage.h"
#include "ui/frmTeamSummary.h"
#include "ui/frmWeekPostseason.h"
#include "ui/frmWeekSchedule.h"
#include "ui/modInterface.h"
#include "ui/modScreenParts.h"

#include "ScreenFigures.h"
#include "ScreenLayout.h"
#include "SchoolColours.h"
#include "UiApp.h"
#include "UiEvents.h"
#include "WhenOpen.h"
#include "core/clsName.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Database.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "common/modEmails.h"
#include "league/clsPlayerTransferList.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "stats/modDBStats.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"
#include "season/clsWeekPostseasonModel.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The mouse over each label of the window in turn, as a player's pointer
// passes over the buttons.
void HoverEverything(QWidget* pWindow) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<QPointer<QLabel>> labels;
    for (QLabel* pLabel : pWindow->findChildren<QLabel*>())
        labels.emplace_back(pLabel);
    for (const auto& pLabel : labels)
        if (pLabel && pLabel->isVisibleTo(pWindow))
            ui_testing::Hover(pLabel);
}

// Opens the league's frame (each menu of the control panel in turn) and then
// every screen the router has, handing each view to fnCheck with its name:
// the views from iFrom up to iTo of them (by default all), counted from 0 in
// the order they come, the others not opened at all.
void VisitEveryScreen(frmMDIMain& window, const std::function<void(const std::string&)>& fnCheck,
                      std::size_t iFrom = 0, std::size_t iTo = SIZE_MAX) {
    std::size_t iViews = 0;
    const auto takes = [&] {
        const std::size_t i = iViews++;
        return i >= iFrom && i < iTo;
    };
    window.ShowLeague();
    ASSERT_TRUE(window.ControlPanel());
    for (std::int16_t iTab = 1; iTab <= clsMenuModel::kMenus; ++iTab) {
        if (!takes())
            continue;
        window.ControlPanel()->ClickTab(iTab);
        fnCheck("the league's frame, menu " + std::to_string(iTab));
    }
    for (const auto& route : modInterface::Routes()) {
        if (!modInterface::HasOpener(route.sKey) || !takes())
            continue;
        modInterface::LoadScreen(route.sKey);
        fnCheck(route.sKey);
    }
    for (const char* sKey : {"WeekPostseason", "PlayoffGrid"}) {
        if (!takes())
            continue;
        modInterface::LoadScreen(sKey, window.WorkArea());
        fnCheck(sKey);
    }

    // The cards and the pop-up the screens open: the user's first player, the
    // best recruit and the newest mail.
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    const auto pTeam = modGlobals::g_oTeams->ItemById(iUser);
    if (takes() && pTeam && pTeam->RosterPlayer()->Count() > 0) {
        frmPlayerCard* pCard = frmPlayerCard::ShowCard(window.WorkArea(), pTeam->RosterPlayer()->Item(1)->lId,
                                                       std::to_string(iUser), 0);
        fnCheck("the player card");
        if (pCard)
            pCard->close();
    }
    if (const std::int32_t lRecruit = takes() ? modGlobals::g_oRecruits->GetDMSRank(1) : 0; lRecruit > 0) {
        frmRecruitCard* pCard = frmRecruitCard::ShowCard(window.WorkArea(), lRecruit, std::to_string(iUser));
        fnCheck("the recruit card");
        if (pCard)
            pCard->close();
    }
    if (auto* pInbox = takes() ? dynamic_cast<frmEmail*>(modInterface::LoadScreen("Email")) : nullptr) {
        if (!pInbox->lblSubject[1]->text().isEmpty()) {
            ui_testing::Click(pInbox->lblSubject[1]);
            const QPointF inside(3, 3);
            QMouseEvent twice(QEvent::MouseButtonDblClick, inside, pInbox->lblSubject[1]->mapToGlobal(inside),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(pInbox->lblSubject[1], &twice);
            fnCheck("the e-mail pop-up");
            ui_testing::Click(pInbox->lblPopUpButton[3]);
        }
    }
    EXPECT_GT(iViews, iFrom) << "the visit's " << iViews << " views end before its share";
}

// Presses the stage screen's advance button until the league reaches sStage,
// every question on the way answered yes.
void AdvanceTo(frmMDIMain& window, testing_support::ScriptedHost& host, const std::string& sStage) {
    window.ShowLeague();
    host.AnswerEveryQuestion(1);
    for (int i = 0; i < 40 && modGlobals::g_oConfig->GetStage() != sStage; ++i) {
        auto* pStage = dynamic_cast<frmStage*>(modInterface::LoadScreen("Status"));
        ASSERT_TRUE(pStage);
        ui_testing::Click(pStage->lblAdvanceWeek);
    }
    host.AnswerEveryQuestion(0);
    ASSERT_EQ(modGlobals::g_oConfig->GetStage(), sStage);
}

// The week screen's button k (1 plays the week, 2 the rest of the season),
// every question on the way answered yes. The screen is brought to the
// league's week first, as its week list does after a week played.
void PressWeekButton(frmMDIMain& window, testing_support::ScriptedHost& host, std::size_t k) {
    auto* pWeek = dynamic_cast<frmWeekSchedule*>(modInterface::LoadScreen("WeekSched", window.WorkArea()));
    ASSERT_TRUE(pWeek);
    pWeek->ShowWeek(modGlobals::g_oConfig->iWeek);
    host.AnswerEveryQuestion(1);
    ui_testing::Click(pWeek->lblButton[k]);
    host.AnswerEveryQuestion(0);
}

std::string Listed(const std::vector<std::string>& paths) {
    std::string s;
    for (const auto& p : paths)
        s += "\n  " + p;
    return s;
}


// Every text of a screen stands a blank apart from the text beside it on its
// line, or the two read as one.
bool EveryText(const QWidget*) { return true; }

// Every fault the layout check finds in a window: its texts, two of one line
// running together and a line against a band or under a rule of its picture
// included, the captions that run to the edge of a box of their own screen,
// the team headers standing over a panel of their screen's picture, the
// buttons of the pictures covered or crossed by a line, and the boxes of the
// pictures a control covers in part.
std::vector<std::string> WindowFaults(QWidget* pWindow) {
    std::vector<std::string> faults = ui_testing::ScreenLayoutFaults(pWindow, EveryText);
    for (auto more : {ui_testing::TextsRunningUnder(pWindow), ui_testing::TeamHeaderFaults(pWindow),
                      ui_testing::ButtonFaults(pWindow), ui_testing::DrawnBoxFaults(pWindow)})
        faults.insert(faults.end(), more.begin(), more.end());
    return faults;
}

using ui_testing::Dress;
using ui_testing::kColourColumns;
using ui_testing::MarkSchoolTexts;
using ui_testing::School;
using ui_testing::ShippedSchools;

std::vector<std::int16_t> TeamIds() {
    std::vector<std::int16_t> ids;
    for (std::int32_t i = 1; i <= modGlobals::g_oTeams->Count(); ++i)
        ids.push_back(modGlobals::g_oTeams->Item(i)->Id);
    return ids;
}

// The league's teams dressed as the group of the shipped league's schools
// that starts at iFirst, one school to a team (the last group runs on from the
// first schools); which schools stand where.
std::string DressGroup(const std::vector<School>& schools, std::size_t iFirst) {
    const std::vector<std::int16_t> ids = TeamIds();
    std::string sWho = "teams as";
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const School& school = schools[(iFirst + k) % schools.size()];
        Dress(ids[k], school);
        sWho += " " + std::to_string(ids[k]) + " " + school.sAbbr;
    }
    return sWho;
}

// The groups of schools, as many at a time as the league has teams, that
// together put every school of the list on the screens.
std::size_t SchoolGroups(const std::vector<School>& schools) {
    const std::size_t n = TeamIds().size();
    return (schools.size() + n - 1) / n;
}

// The league's teams dressed as the shipped league's schools, group by group
// (the groups from iFromGroup up to iToGroup, by default all of them), until
// every school has been on the screens fnCheck looks at; fnCheck learns which
// schools stand where.
void AsEverySchool(const std::vector<School>& schools, const std::function<void(const std::string&)>& fnCheck,
                   std::size_t iFromGroup = 0, std::size_t iToGroup = SIZE_MAX) {
    const std::size_t n = TeamIds().size();
    for (std::size_t g = iFromGroup; g < std::min(iToGroup, SchoolGroups(schools)); ++g)
        fnCheck(DressGroup(schools, g * n));
}

// Every team, player and coach under the longest names the template and the
// name files hold, over the colours a walk by schools leaves: its last
// group's (each team keeps those colours and its abbreviation).
void DressLongest(const std::vector<School>& schools) {
    DressGroup(schools, (SchoolGroups(schools) - 1) * TeamIds().size());
    School longest;
    for (const School& school : schools) {
        if (school.sName.size() > longest.sName.size())
            longest.sName = school.sName;
        if (school.sNick.size() > longest.sNick.size())
            longest.sNick = school.sNick;
    }
    for (const std::int16_t iTeam : TeamIds()) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
        School school = longest;
        school.sAbbr = pTeam->GetTeamAbbr();
        const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM Teams WHERE Id = ?", {iTeam});
        for (std::size_t i = 0; i < school.aiColour.size(); ++i)
            school.aiColour[i] = (*row)[kColourColumns[i]].AsInt();
        Dress(iTeam, school);
    }
    std::string sFirst, sLast;
    for (const auto& pName : *modGlobals::g_oFirstNames)
        if (pName->GetName().size() > sFirst.size())
            sFirst = pName->GetName();
    for (const auto& pName : *modGlobals::g_oLastNames)
        if (pName->GetName().size() > sLast.size())
            sLast = pName->GetName();
    for (const auto& pName : *modGlobals::g_oFirstNames)
        pName->SetName(sFirst);
    for (const auto& pName : *modGlobals::g_oLastNames)
        pName->SetName(sLast);
    for (const std::int16_t iTeam : TeamIds())
        modGlobals::g_oTeams->ItemById(iTeam)->SetCoachName(sFirst + " " + sLast);
}

// The user's inbox past a hundred unread mails.
void FillInbox() {
    for (int i = 1; i <= 120; ++i)
        modEmails::AddEmail("Athletic Director", "Mail " + std::to_string(i), "Read me.", modGlobals::g_oConfig->iWeek,
                            modGlobals::g_oConfig->GetStage(), 1, modGlobals::g_oConfig->iTeamSelected, 1, 0, 0);
}

// The team-coloured places of the screens that show one school at a time:
// the summary strip as each team of its list, the matchup preview of each
// pair of teams and schedule bidding's panel for each team of its list.
void CheckOneSchoolPlaces(frmMDIMain& window, const std::function<void(const std::string&, QWidget*)>& fnCheck) {
    if (frmTeamSummary* pSummary = frmTeamSummary::Current()) {
        pSummary->LoadComboTeam();
        for (int e = 0; e < pSummary->cmbTeam->count(); ++e) {
            pSummary->cmbTeam->setCurrentIndex(e);
            emit pSummary->cmbTeam->activated(e);
            fnCheck("the summary strip as " + pSummary->cmbTeam->itemText(e).toStdString(), pSummary);
        }
        pSummary->ChooseEntry(pSummary->Model().EntryOf(modGlobals::g_oConfig->iTeamSelected));
    }
    const std::vector<std::int16_t> ids = TeamIds();
    for (std::size_t k = 0; k + 1 < ids.size(); k += 2) {
        frmMatchup* pPreview = frmMatchup::LoadOutsideMatchup(ids[k], ids[k + 1], frmWeekSchedule::kScreenId,
                                                              window.WorkArea());
        ASSERT_TRUE(pPreview);
        fnCheck("the matchup preview of " + std::to_string(ids[k]) + " at " + std::to_string(ids[k + 1]), &window);
        if (k + 3 >= ids.size())
            pPreview->close();
    }
    // Bidding's panel shows the opponent of each week the user clicks.
    auto* pBidding = dynamic_cast<frmScheduleOpp*>(modInterface::LoadScreen("SchedOpp"));
    ASSERT_TRUE(pBidding);
    int iShown = 0;
    for (std::size_t w = 1; w < pBidding->lblOpp.size(); ++w) {
        if (pBidding->lblOpp[w]->text() == QStringLiteral("OPEN"))
            continue;
        ui_testing::Click(pBidding->lblOpp[w]);
        if (pBidding->lblOppAbbr->text().isEmpty())
            continue;
        ++iShown;
        fnCheck("schedule bidding's panel for week " + std::to_string(w) + ", " +
                    pBidding->lblOppName->text().toStdString(), &window);
    }
    EXPECT_GT(iShown, 0) << "bidding's panel shows the weeks' opponents";
    modInterface::LoadScreen("Status");
}

} // namespace

TEST(ScreenPictures, EveryPictureTheShellAndItsScreensNameIsInstalled) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    host.AnswerEveryQuestion(0);
    modScreenParts::ClearMissingPictures();

    frmMDIMain window;
    window.show();
    HoverEverything(&window);
    EXPECT_EQ(modScreenParts::MissingPictures(), std::vector<std::string>()) << "the title screen:"
                                                                            << Listed(modScreenParts::MissingPictures());

    VisitEveryScreen(window, [&](const std::string& sView) {
        HoverEverything(&window);
        EXPECT_EQ(modScreenParts::MissingPictures(), std::vector<std::string>())
            << sView << ":" << Listed(modScreenParts::MissingPictures());
        modScreenParts::ClearMissingPictures();
    });
}

// A part of a walk, one of those that ctest runs side by side, each on the
// same season replayed from one seed: the stage of the league's year it
// looks at and its share of what the walk shows there, from iFrom up to iTo:
// of the groups of schools for a part by schools, else of the views of the
// stage's visit of every screen (what the walk looks at before the visit goes
// with the share from the first view, what it looks at after the visit with
// the share that runs to the last).
struct WalkPart {
    enum class Stage { TrainingCamp, Season, Postseason, Offseason } eStage;
    bool bBySchools;
    std::size_t iFrom;
    std::size_t iTo;
    std::string sName;
};

// Groups of schools a part by schools takes: two groups of a dozen, so that
// five parts of a stage walk the 120 schools.
constexpr std::size_t kGroupsAPart = 2, kSchoolParts = 5, kSchoolsAPart = 120 / kSchoolParts;
// Where a stage's visit of every screen (some 65 views) is split in two.
constexpr std::size_t kViewsAPart = 32;

// The parts of a stage by schools, named after the schools they put on the screens.
void AddPartsBySchools(std::vector<WalkPart>& parts, WalkPart::Stage eStage, const std::string& sStage) {
    for (std::size_t k = 0; k < kSchoolParts; ++k)
        parts.push_back({eStage, true, k * kGroupsAPart, (k + 1) * kGroupsAPart,
                         sStage + "Schools" + std::to_string(k * kSchoolsAPart + 1) + "To" +
                             std::to_string((k + 1) * kSchoolsAPart)});
}

// The two parts of a stage's visit of every screen: its first views and the rest.
void AddPartsByScreens(std::vector<WalkPart>& parts, WalkPart::Stage eStage, const std::string& sStage) {
    parts.push_back({eStage, false, 0, kViewsAPart, sStage + "Screens1To" + std::to_string(kViewsAPart)});
    parts.push_back(
        {eStage, false, kViewsAPart, SIZE_MAX, sStage + "Screens" + std::to_string(kViewsAPart + 1) + "On"});
}

// A part is told by its name in a failure's message and in the test's.
void PrintTo(const WalkPart& part, std::ostream* pOut) { *pOut << part.sName; }
std::string PartName(const testing::TestParamInfo<WalkPart>& info) { return info.param.sName; }

// The walk through the year: every screen in Training Camp as the league
// opens, in the season with a week played, in the postseason and in the
// offseason, each stage in two parts by screens.
std::vector<WalkPart> YearParts() {
    std::vector<WalkPart> parts;
    AddPartsByScreens(parts, WalkPart::Stage::TrainingCamp, "TrainingCamp");
    AddPartsByScreens(parts, WalkPart::Stage::Season, "Season");
    AddPartsByScreens(parts, WalkPart::Stage::Postseason, "Postseason");
    AddPartsByScreens(parts, WalkPart::Stage::Offseason, "Offseason");
    return parts;
}

class ThroughTheYear : public testing::TestWithParam<WalkPart> {};

TEST_P(ThroughTheYear, EveryScreenReadsWhole) {
    const WalkPart& part = GetParam();
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    // The season's games replay the same way every run.
    platform::Randomize(20261219);
    // The user's school in the shipped league's hardest colours: crimson with
    // navy, over a dark shade of crimson.
    modDatabase::g_dbStats.Execute("UPDATE Teams SET PrimR = 190, PrimG = 20, PrimB = 60, SecR = 16, SecG = 24, SecB = 64, "
                                   "PShadeR = 104, PShadeG = 11, PShadeB = 33 WHERE Id = " +
                                   std::to_string(modGlobals::g_oConfig->iTeamSelected));
    testing_support::ScriptedHost host;
    host.AllowMessages();
    host.AnswerEveryQuestion(0);
    frmMDIMain window;
    window.show();
    // Each screen's texts, and the lists a coach can open on it, whose
    // entries follow the year (the weeks played, the bowls).
    const auto check = [&](const std::string& sStage, const std::string& sView) {
        auto faults = WindowFaults(&window);
        for (const std::string& sFault : ui_testing::EveryOpenListFaults(&window))
            faults.push_back(sFault);
        EXPECT_TRUE(faults.empty()) << sStage << ", " << sView << ":" << Listed(faults);
    };
    const auto visit = [&](const std::string& sStage) {
        VisitEveryScreen(window, [&](const std::string& sView) { check(sStage, sView); }, part.iFrom, part.iTo);
    };

    // Training Camp as the league opens.
    if (part.eStage == WalkPart::Stage::TrainingCamp) {
        if (part.iFrom == 0)
            check("before a league", "the title screen");
        visit("Training Camp");
        return;
    }

    // The season with a week played: results, leaders and polls to show.
    AdvanceTo(window, host, "Season");
    PressWeekButton(window, host, 1);
    ASSERT_EQ(modGlobals::g_oConfig->iWeek, 2);
    if (part.eStage == WalkPart::Stage::Season) {
        visit("Season week 2");
        return;
    }

    // The postseason: the rest of the regular season played, then the last
    // week's games and the selection of the bowls.
    PressWeekButton(window, host, 2);
    host.AnswerEveryQuestion(1);
    // Weekly schedule past week 15 brings the postseason screen up.
    for (int i = 0; i < 3 && modGlobals::g_oConfig->iWeek <= 18; ++i) {
        auto* pBowls = dynamic_cast<frmWeekPostseason*>(modInterface::LoadScreen("WeekSched", window.WorkArea()));
        ASSERT_TRUE(pBowls);
        ui_testing::Click(pBowls->lblButton[1]);
    }
    host.AnswerEveryQuestion(0);
    ASSERT_GE(modGlobals::g_oConfig->iWeek, 18);
    if (part.eStage == WalkPart::Stage::Postseason) {
        visit("postseason week " + std::to_string(modGlobals::g_oConfig->iWeek));
        if (part.iTo != SIZE_MAX)
            return;
        // The bowls already played, as their results show, every page of each week.
        int iResultWeeks = 0;
        for (int w = clsWeekPostseasonModel::kFirstWeek; w < modGlobals::g_oConfig->iWeek; ++w) {
            auto* pBowls =
                dynamic_cast<frmWeekPostseason*>(modInterface::LoadScreen("WeekPostseason", window.WorkArea()));
            ASSERT_TRUE(pBowls);
            pBowls->ShowWeek(w);
            if (!pBowls->isVisible())
                continue;
            ++iResultWeeks;
            for (int iPage = 0; iPage < 4; ++iPage) {
                check("postseason results", "week " + std::to_string(w) + ", page " + std::to_string(iPage + 1));
                pBowls->ScrollListDown();
            }
        }
        EXPECT_GT(iResultWeeks, 0);
        return;
    }

    // The offseason of the same league, with what a full-sized league holds
    // and the small one does not: recruit ranks of four digits and a sender
    // with the longest title and names the name lists have.
    modGlobals::g_oConfig->SetStage("Offseason");
    modGlobals::g_oConfig->iWeek = 1;
    ASSERT_GT(modGlobals::g_oRecruits->Count(), 0);
    for (const auto& pRecruit : *modGlobals::g_oRecruits) {
        pRecruit->iDMRank = static_cast<std::int16_t>(std::min(9999, pRecruit->iDMRank + 2000));
        pRecruit->iDMRegion = static_cast<std::int16_t>(std::min(9999, pRecruit->iDMRegion + 1000));
        pRecruit->iDMPosition = static_cast<std::int16_t>(std::min(9999, pRecruit->iDMPosition + 1000));
    }
    modEmails::AddEmail("Def Coordinator Christopher Christensen", "Opting out of my contract", "I am leaving.", 1,
                        "Offseason", 1, modGlobals::g_oConfig->iTeamSelected, 1, 0, 0);
    visit("Offseason");
}

INSTANTIATE_TEST_SUITE_P(ScreenPictures, ThroughTheYear, testing::ValuesIn(YearParts()), PartName);

// The screens that show other schools than the user's in the season, with
// every school of the shipped league in turn in every place a school's name
// or colours appear, a part by schools for each group of them; and then
// every screen with the longest names the league can hold, in two parts.
std::vector<WalkPart> SeasonParts() {
    std::vector<WalkPart> parts;
    AddPartsBySchools(parts, WalkPart::Stage::Season, "");
    AddPartsByScreens(parts, WalkPart::Stage::Season, "LongestNames");
    return parts;
}

class SeasonScreens : public testing::TestWithParam<WalkPart> {};

TEST_P(SeasonScreens, EverySchoolReads) {
    const WalkPart& part = GetParam();
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    platform::Randomize(20261219);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    host.AnswerEveryQuestion(0);
    frmMDIMain window;
    window.show();
    const auto check = [&](const std::string& sWhere, QWidget* pLooked) {
        const auto faults = WindowFaults(pLooked);
        EXPECT_TRUE(faults.empty()) << sWhere << ":" << Listed(faults);
    };
    const std::vector<School> schools = ShippedSchools();
    ASSERT_EQ(schools.size(), 120U);
    // The parts by schools put every school on the screens.
    ASSERT_EQ(SchoolGroups(schools), kSchoolParts * kGroupsAPart);

    AdvanceTo(window, host, "Season");
    PressWeekButton(window, host, 1);
    ASSERT_EQ(modGlobals::g_oConfig->iWeek, 2);
    if (part.bBySchools) {
        AsEverySchool(
            schools,
            [&](const std::string& sWho) {
                auto* pWeek = dynamic_cast<frmWeekSchedule*>(modInterface::LoadScreen("WeekSched", window.WorkArea()));
                ASSERT_TRUE(pWeek);
                MarkSchoolTexts(*pWeek);
                check(sWho + ", week 2's schedule", &window);
                pWeek->ShowWeek(1);
                check(sWho + ", week 1's results", &window);
                CheckOneSchoolPlaces(window,
                                     [&](const std::string& sWhat, QWidget* p) { check(sWho + ", " + sWhat, p); });
                for (const char* sKey : {"Standings", "Polls", "CPUPolls", "WeekLeader"}) {
                    modInterface::LoadScreen(sKey);
                    check(sWho + ", " + sKey, &window);
                }
            },
            part.iFrom, part.iTo);
        return;
    }

    DressLongest(schools);
    FillInbox();
    VisitEveryScreen(
        window, [&](const std::string& sView) { check("Season week 2, longest names, " + sView, &window); },
        part.iFrom, part.iTo);
    if (part.iTo != SIZE_MAX)
        return;
    auto* pWeek = dynamic_cast<frmWeekSchedule*>(modInterface::LoadScreen("WeekSched", window.WorkArea()));
    ASSERT_TRUE(pWeek);
    pWeek->ShowWeek(1);
    check("Season week 2, longest names, week 1's results", &window);
    CheckOneSchoolPlaces(window, [&](const std::string& sWhat, QWidget* p) { check("longest names, " + sWhat, p); });
}

INSTANTIATE_TEST_SUITE_P(ScreenPictures, SeasonScreens, testing::ValuesIn(SeasonParts()), PartName);

// The postseason and offseason walk: every school on the bowl weeks and the
// screens that show other schools, a part by schools for each group of them;
// then every screen with the longest names the league can hold, in two parts;
// then, in the offseason, every screen with those names in two parts and
// every school on the transfer and standings screens.
std::vector<WalkPart> PostseasonAndOffseasonParts() {
    std::vector<WalkPart> parts;
    AddPartsBySchools(parts, WalkPart::Stage::Postseason, "Postseason");
    AddPartsByScreens(parts, WalkPart::Stage::Postseason, "PostseasonLongestNames");
    AddPartsByScreens(parts, WalkPart::Stage::Offseason, "OffseasonLongestNames");
    AddPartsBySchools(parts, WalkPart::Stage::Offseason, "Offseason");
    return parts;
}

class PostseasonAndOffseasonScreens : public testing::TestWithParam<WalkPart> {};

TEST_P(PostseasonAndOffseasonScreens, EverySchoolReads) {
    const WalkPart& part = GetParam();
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    platform::Randomize(20261219);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    host.AnswerEveryQuestion(0);
    frmMDIMain window;
    window.show();
    const auto check = [&](const std::string& sWhere, QWidget* pLooked) {
        const auto faults = WindowFaults(pLooked);
        EXPECT_TRUE(faults.empty()) << sWhere << ":" << Listed(faults);
    };
    const std::vector<School> schools = ShippedSchools();
    // The parts by schools of each stage put every school on the screens.
    ASSERT_EQ(SchoolGroups(schools), kSchoolParts * kGroupsAPart);

    AdvanceTo(window, host, "Season");
    PressWeekButton(window, host, 2);
    host.AnswerEveryQuestion(1);
    // Weekly schedule past week 15 brings the postseason screen up.
    for (int i = 0; i < 3 && modGlobals::g_oConfig->iWeek <= 18; ++i) {
        auto* pBowls = dynamic_cast<frmWeekPostseason*>(modInterface::LoadScreen("WeekSched", window.WorkArea()));
        ASSERT_TRUE(pBowls);
        ui_testing::Click(pBowls->lblButton[1]);
    }
    host.AnswerEveryQuestion(0);
    ASSERT_GE(modGlobals::g_oConfig->iWeek, 18);
    // Each bowl week's games, played or to come, every page.
    const auto checkBowls = [&](const std::string& sWho) {
        for (int w = clsWeekPostseasonModel::kFirstWeek; w <= modGlobals::g_oConfig->iWeek; ++w) {
            auto* pBowls = dynamic_cast<frmWeekPostseason*>(modInterface::LoadScreen("WeekPostseason", window.WorkArea()));
            ASSERT_TRUE(pBowls);
            pBowls->ShowWeek(w);
            if (!pBowls->isVisible())
                continue;
            MarkSchoolTexts(*pBowls);
            for (int iPage = 0; iPage < 4; ++iPage) {
                check(sWho + ", postseason week " + std::to_string(w) + ", page " + std::to_string(iPage + 1), &window);
                pBowls->ScrollListDown();
            }
        }
    };
    if (part.eStage == WalkPart::Stage::Postseason && part.bBySchools) {
        AsEverySchool(
            schools,
            [&](const std::string& sWho) {
                checkBowls(sWho);
                CheckOneSchoolPlaces(window, [&](const std::string& sWhat, QWidget* p) { check(sWho + ", " + sWhat, p); });
                for (const char* sKey : {"Standings", "PlayoffGrid", "BowlArchive"}) {
                    modInterface::LoadScreen(sKey, window.WorkArea());
                    check(sWho + ", " + sKey, &window);
                }
            },
            part.iFrom, part.iTo);
        return;
    }

    DressLongest(schools);
    if (part.eStage == WalkPart::Stage::Postseason) {
        if (part.iFrom == 0)
            checkBowls("longest names");
        VisitEveryScreen(
            window, [&](const std::string& sView) { check("postseason, longest names, " + sView, &window); },
            part.iFrom, part.iTo);
        return;
    }

    // The offseason, with recruit ranks of four digits and more than a hundred
    // mails. Its draws replay alike in every part, whatever the part looked at before.
    platform::Randomize(20261220);
    modGlobals::g_oConfig->SetStage("Offseason");
    modGlobals::g_oConfig->iWeek = 1;
    // The table of the season before the offseason's year, which the rollover
    // into the offseason leaves beside the new one.
    const auto iLastSeason = static_cast<std::int16_t>(modGlobals::g_oConfig->iYearStart - 1);
    if (!modDatabase::g_dbStats.TableExists("PlayerStats" + std::to_string(iLastSeason)))
        modDBStats::CreatePlayerStatsTable(iLastSeason);
    for (const auto& pRecruit : *modGlobals::g_oRecruits) {
        pRecruit->iDMRank = static_cast<std::int16_t>(std::min(9999, pRecruit->iDMRank + 2000));
        pRecruit->iDMRegion = static_cast<std::int16_t>(std::min(9999, pRecruit->iDMRegion + 1000));
        pRecruit->iDMPosition = static_cast<std::int16_t>(std::min(9999, pRecruit->iDMPosition + 1000));
    }
    FillInbox();
    // The transfer candidates of the offseason, so the transfer screen shows a player and his school.
    modOffseason::PickTransferCandidates();
    ASSERT_GT(modGlobals::g_oTransfers->Count(), 0);
    if (!part.bBySchools) {
        VisitEveryScreen(
            window, [&](const std::string& sView) { check("Offseason, longest names, " + sView, &window); },
            part.iFrom, part.iTo);
        return;
    }
    AsEverySchool(
        schools,
        [&](const std::string& sWho) {
            CheckOneSchoolPlaces(window, [&](const std::string& sWhat, QWidget* p) { check(sWho + ", " + sWhat, p); });
            for (const char* sKey : {"PlayerTransfer", "Standings"}) {
                modInterface::LoadScreen(sKey);
                check(sWho + ", " + sKey, &window);
            }
        },
        part.iFrom, part.iTo);
}

INSTANTIATE_TEST_SUITE_P(ScreenPictures, PostseasonAndOffseasonScreens,
                         testing::ValuesIn(PostseasonAndOffseasonParts()), PartName);

// The recruit card of a recruit of every group of positions the outlines are
// drawn for, each committed to one of the schools on show, with every school of
// the shipped league in turn: his schools, the banner of the school he chose
// and his outline read whole. The player card shows the same outlines.
TEST(ScreenPictures, EverySchoolAndEveryPositionReadsOnTheRecruitCard) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    host.AnswerEveryQuestion(0);
    frmMDIMain window;
    window.show();
    window.ShowLeague();
    // The outline groups by position code, 1 to 17.
    const auto group = [](std::int16_t iPos) -> std::string {
        static const char* const kGroups[18] = {"",   "qb", "rb", "rb", "wr", "wr", "ol", "ol", "ol",
                                                "dl", "dl", "lb", "lb", "db", "db", "db", "k",  "p"};
        return iPos >= 1 && iPos <= 17 ? kGroups[iPos] : "";
    };
    std::map<std::string, std::int32_t> recruits, players;
    for (const auto& pRecruit : *modGlobals::g_oRecruits)
        if (const auto pPlayer = modGlobals::g_oPlayers->ItemById(pRecruit->Id))
            recruits.emplace(group(pPlayer->pos), pRecruit->Id);
    for (const auto& pPlayer : *modGlobals::g_oPlayers)
        if (pPlayer->Team > 0)
            players.emplace(group(pPlayer->pos), pPlayer->Id);
    ASSERT_EQ(recruits.size(), 9U);
    ASSERT_EQ(players.size(), 9U);

    const std::string sUser = std::to_string(modGlobals::g_oConfig->iTeamSelected);
    const std::vector<std::int16_t> ids = TeamIds();
    AsEverySchool(ShippedSchools(), [&](const std::string& sWho) {
        std::size_t k = 0;
        for (const auto& [sGroup, lId] : recruits) {
            modGlobals::g_oRecruits->ItemById(lId)->iCommitted = ids[k++ % ids.size()];
            frmRecruitCard* pCard = frmRecruitCard::ShowCard(window.WorkArea(), lId, sUser);
            ASSERT_TRUE(pCard);
            auto faults = ui_testing::LayoutFaults(pCard, EveryText);
            for (const auto& sFault : ui_testing::CutFigures(pCard))
                faults.push_back(sFault);
            for (const auto& sFault : ui_testing::BlottedFigures(pCard))
                faults.push_back(sFault);
            EXPECT_TRUE(faults.empty()) << sWho << ", the recruit card of a recruit in " << sGroup << ":"
                                        << Listed(faults);
        }
    });
    for (const auto& [sGroup, lId] : players) {
        frmPlayerCard* pCard = frmPlayerCard::ShowCard(window.WorkArea(), lId, sUser, 0);
        ASSERT_TRUE(pCard);
        auto faults = ui_testing::CutFigures(pCard);
        for (const auto& sFault : ui_testing::BlottedFigures(pCard))
            faults.push_back(sFault);
        EXPECT_TRUE(faults.empty()) << "the player card of a player in " << sGroup << ":" << Listed(faults);
        pCard->close();
    }
}

// The player card under the banner of every school of the shipped league, as
// the roster of each team opens it: its first player with five bests of the
// widest figures against the schools on show, every text whole, clear of the
// bands of the card's picture, and those it shows in the school's colours
// (the position, number and year on the school's bands, the abbreviation, the
// banner and the quick statistics' captions) reading on what lies under them.
TEST(ScreenPictures, EverySchoolReadsOnThePlayerCard) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    frmMDIMain window;
    window.show();
    window.ShowLeague();
    const std::vector<std::int16_t> ids = TeamIds();
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(ids[k]);
        ASSERT_GT(pTeam->RosterPlayer()->Count(), 0);
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(pTeam->RosterPlayer()->Item(1)->lId);
        for (std::int16_t i = 1; i <= 5; ++i)
            pPlayer->SetRecord(999, ids[(k + 1) % ids.size()], 2031, i);
    }
    AsEverySchool(ShippedSchools(), [&](const std::string& sWho) {
        for (const std::int16_t iTeam : ids) {
            const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
            frmPlayerCard* pCard = frmPlayerCard::ShowCard(window.WorkArea(), pTeam->RosterPlayer()->Item(1)->lId,
                                                           std::to_string(iTeam), 1);
            ASSERT_TRUE(pCard);
            ui_testing::ShowsSchoolColour(
                {pCard->lblPos, pCard->lblNum, pCard->lblYear, pCard->lblTeamAbbr, pCard->lblTeamMarquee});
            for (std::size_t i = 1; i <= 5; ++i)
                ui_testing::ShowsSchoolColour({pCard->lblQuickLabel[i]});
            auto faults = ui_testing::ScreenLayoutFaults(pCard, EveryText);
            for (const auto& sFault : ui_testing::TextsRunningUnder(pCard))
                faults.push_back(sFault);
            EXPECT_TRUE(faults.empty()) << sWho << ", the card under the banner of " << pTeam->GetTeamName() << ":"
                                        << Listed(faults);
        }
    });
}

// The strip's team list as the user opens it with SELECT TEAM, in the shipped
// league of every school: inside the window, against its box, every entry whole.
TEST(ScreenPictures, TheStripsTeamListOpensInsideTheWindow) {
    ui_testing::UiApp();
    testing_support::TestLeague league;
    testing_support::ScriptedHost host;
    host.AllowMessages();
    frmMDIMain window;
    window.show();
    window.ShowLeague();
    frmTeamSummary* pSummary = frmTeamSummary::Current();
    ASSERT_TRUE(pSummary);
    ASSERT_EQ(pSummary->cmbTeam->count(), 120);
    ui_testing::Hover(pSummary->lblSelectTeam);
    ui_testing::Click(pSummary->lblSelectTeam);
    QWidget* pList = pSummary->cmbTeam->view()->window();
    EXPECT_TRUE(pList->isVisible()) << "SELECT TEAM opens the list";
    pSummary->cmbTeam->hidePopup();
    const auto faults = ui_testing::OpenListFaults(pSummary->cmbTeam);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}


// Every list a coach can open, in the shipped league of every school: the
// create-league screen's before there is a league, then every screen's in
// Training Camp and in the offseason, the matchup preview's, the position
// change window's and the save list's with more saves than it shows at once.
// Each opens inside the window, against its box, its entries whole.
TEST(ScreenPictures, EveryListOpensInsideTheWindow) {
    ui_testing::UiApp();
    const auto check = [](const std::string& sView, QWidget* pWindow) {
        const auto faults = ui_testing::EveryOpenListFaults(pWindow);
        EXPECT_TRUE(faults.empty()) << sView << ":" << Listed(faults);
    };
    {
        testing_support::BuiltProgramFolder folders;
        testing_support::ScriptedHost host;
        modGlobals::ResetGameData(0);
        frmMDIMain window;
        window.show();
        window.NewLeague();
        auto* pCreate = window.WorkArea()->findChild<frmCreateLeague*>(QStringLiteral("frmCreateLeague"));
        ASSERT_TRUE(pCreate);
        ASSERT_EQ(pCreate->cmbUserTeam->count(), 120);
        check("the create-league screen", &window);
        ui_testing::Click(pCreate->lblButtons[2]);
        modDatabase::CloseSetupDatabase();
        modDatabase::CloseStatsDatabase();
        modGlobals::ResetGameData(0);
    }

    testing_support::TestLeague league;
    testing_support::ScriptedHost host;
    host.AllowMessages();
    host.AnswerEveryQuestion(0);
    frmMDIMain window;
    window.show();
    VisitEveryScreen(window, [&](const std::string& sView) { check("Training Camp, " + sView, &window); });

    // The editor's high schools of every home state in turn.
    auto* pEditor = dynamic_cast<frmPlayerEdit*>(modInterface::LoadScreen("PlayerEditor"));
    ASSERT_TRUE(pEditor);
    ASSERT_EQ(pEditor->cmbState->count(), 51);
    for (int e = 0; e < pEditor->cmbState->count(); ++e) {
        pEditor->cmbState->setCurrentIndex(e);
        ASSERT_GT(pEditor->cmbHS->count(), 0) << pEditor->cmbState->currentText().toStdString();
        const auto faults = ui_testing::OpenListFaults(pEditor->cmbHS);
        EXPECT_TRUE(faults.empty()) << "the player editor's high schools of "
                                    << pEditor->cmbState->currentText().toStdString() << ":" << Listed(faults);
    }

    // The preview over the week screen it is opened from.
    modInterface::LoadScreen("WeekSched");
    const std::vector<std::int16_t> ids = TeamIds();
    ASSERT_EQ(ids.size(), 120U);
    frmMatchup* pPreview =
        frmMatchup::LoadOutsideMatchup(ids[0], ids[1], frmWeekSchedule::kScreenId, window.WorkArea());
    ASSERT_TRUE(pPreview);
    ASSERT_EQ(pPreview->Combo("cmbAway")->count(), 120);
    check("the matchup preview", &window);
    pPreview->close();

    // A player of the user's who is no quarterback, whose list offers the rest.
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    const auto pTeam = modGlobals::g_oTeams->ItemById(iUser);
    std::int32_t lPlayer = 0;
    for (std::int32_t i = 1; i <= pTeam->RosterPlayer()->Count() && lPlayer == 0; ++i)
        if (const auto pPlayer = modGlobals::g_oPlayers->ItemById(pTeam->RosterPlayer()->Item(i)->lId);
            pPlayer && pPlayer->pos != 1)
            lPlayer = pPlayer->Id;
    ASSERT_GT(lPlayer, 0);
    modInterface::LoadScreen("Roster");
    bool bChangeSeen = false;
    ui_testing::WhenOpen<frmChangePos>(
        [&](frmChangePos& w) {
            bChangeSeen = true;
            check("the position change window", &w);
            w.CancelClicked();
        },
        [](frmChangePos& w) { w.CancelClicked(); });
    frmChangePos::LoadChangePlayer(lPlayer, std::to_string(iUser));
    EXPECT_TRUE(bChangeSeen);

    const auto saves = platform::DataPath("\\saves\\");
    for (int i = 1; i <= 30; ++i)
        std::filesystem::create_directories(saves / ("Dynasty " + std::to_string(i)));
    bool bPickSeen = false;
    ui_testing::WhenOpen<frmCommonDiag>(
        [&](frmCommonDiag& d) {
            bPickSeen = true;
            EXPECT_EQ(d.cmbTeam->count(), 30);
            check("the save list", &d);
            d.RightButton();
        },
        [](frmCommonDiag& d) { d.RightButton(); });
    EXPECT_EQ(frmCommonDiag::LoadSaveGames(), std::nullopt);
    EXPECT_TRUE(bPickSeen);

    // The offseason, with the season before's table the rollover leaves and
    // the transfer candidates of the new year.
    modGlobals::g_oConfig->SetStage("Offseason");
    modGlobals::g_oConfig->iWeek = 1;
    const auto iLastSeason = static_cast<std::int16_t>(modGlobals::g_oConfig->iYearStart - 1);
    if (!modDatabase::g_dbStats.TableExists("PlayerStats" + std::to_string(iLastSeason)))
        modDBStats::CreatePlayerStatsTable(iLastSeason);
    modOffseason::PickTransferCandidates();
    ASSERT_GT(modGlobals::g_oTransfers->Count(), 0);
    VisitEveryScreen(window, [&](const std::string& sView) { check("Offseason, " + sView, &window); });
    // The hire screen's salary bands follow the job chosen.
    auto* pHire = dynamic_cast<frmCoachHire*>(modInterface::LoadScreen("CoachHire"));
    ASSERT_TRUE(pHire);
    for (int e = 0; e < pHire->cmbJobTitle->count(); ++e) {
        pHire->cmbJobTitle->setCurrentIndex(e);
        emit pHire->cmbJobTitle->activated(e);
        ASSERT_GT(pHire->cmbSalaryLevel->count(), 1);
        check("Offseason, hiring a " + pHire->cmbJobTitle->itemText(e).toStdString(), &window);
    }
}
