// Screens read whole with the longest texts the shipped league holds and the
// widest counts: no caption or list over a picture's words or a panel's rim,
// no value cut by its label, no count spilling out of its badge.
#include "SchoolColours.h"
#include "ScreenLayout.h"
#include "UiApp.h"
#include "UiEvents.h"
#include "core/clsNameList.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Random.h"
#include "common/modRecruitScouting.h"
#include "persistence/modDatabase.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"
#include "season/clsRankingList.h"
#include "season/modRanking.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/frmDepthChart.h"
#include "ui/frmMDIMain.h"
#include "ui/frmMenu.h"
#include "ui/frmPolls.h"
#include "ui/frmRecruitPlayer.h"
#include "ui/frmScheduleOpp.h"
#include "ui/frmStaff.h"
#include "ui/frmTeamSummary.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

namespace {

class LongTextsOnScreens : public testing::Test {
protected:
    // The window is shown, as the player sees it: a scrolling box lays out
    // its text only on a shown screen.
    void SetUp() override {
        window.show();
        window.ShowLeague();
    }
    void TearDown() override { modInterface::g_iSummaryTeam = 0; }

    // The place of a widget in the window: a list's whole box, a caption's
    // line box with a pixel more above and two below (where a rim would touch
    // its letters).
    QRect PlaceOf(QWidget* p) const {
        if (auto* pLabel = qobject_cast<QLabel*>(p))
            return ui_testing::TextBox(pLabel, &window).adjusted(0, -1, 0, 2);
        return QRect(p->mapTo(&window, QPoint(0, 0)), p->size());
    }

    QApplication& app = ui_testing::UiApp();
    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    frmMDIMain window;
};

std::string Listed(const std::vector<std::string>& faults) {
    std::string s;
    for (const auto& f : faults)
        s += "\n  " + f;
    return s;
}

// Every text of a screen stands a blank apart from the text beside it on its
// line, or the two read as one.
bool EveryText(const QWidget*) { return true; }

// The faults of a screen's texts, two of one line running together and a
// line against a band of its picture included, and of the captions running
// to the edge of its boxes of colour.
std::vector<std::string> ScreenFaults(QWidget* pScreen) {
    auto faults = ui_testing::ScreenLayoutFaults(pScreen, EveryText);
    for (const auto& sFault : ui_testing::TextsRunningUnder(pScreen))
        faults.push_back(sFault);
    return faults;
}

// Every player under the widest name a depth chart entry can show, measured
// in the font a screen gives its captions: the initial of the name pool's
// first names that runs widest, ". " and the widest first twelve letters of
// its last names. The entry's text is returned.
QString DressWidestChartName(QWidget* pScreen) {
    QLabel probe(pScreen);
    probe.ensurePolished();
    const QFontMetrics metrics(probe.font());
    const auto widest = [&](clsNameList& names, std::size_t nLetters) {
        std::string sWidest;
        int iWidest = -1;
        for (const auto& pName : names) {
            const std::string s = pName->GetName();
            const int iWidth = metrics.horizontalAdvance(QString::fromStdString(s.substr(0, nLetters)));
            if (!s.empty() && iWidth > iWidest) {
                iWidest = iWidth;
                sWidest = s;
            }
        }
        for (const auto& pName : names)
            pName->SetName(sWidest);
        return sWidest;
    };
    const std::string sFirst = widest(*modGlobals::g_oFirstNames, 1);
    const std::string sLast = widest(*modGlobals::g_oLastNames, 12);
    return QString::fromStdString(sFirst.substr(0, 1) + ". " + sLast.substr(0, 12));
}

} // namespace

// Each screen's lists and captions that stand on a panel's title bar or near a
// panel's top, on plain ground: the panels' titles keep clear of them and the
// panels begin below the header's last row.
TEST_F(LongTextsOnScreens, ListsAndCaptionsStandClearOfThePicturesWordsAndRims) {
    const struct {
        const char* sKey;
        std::vector<const char*> names;
    } kScreens[] = {
        {"Standings", {"lblConf", "lblOverall"}},
        {"Roster", {"cmbFilter", "cmbSort"}},
        {"LeagueLeaders", {"cmbStat", "cmbConference"}},
        {"BowlArchive", {"cmbYear", "cmbBowl"}},
        {"Expectation", {"Label2_0", "Label2_1", "Label2_2", "Label2_3", "Label2_4", "Label2_5", "lblCoachPoll",
                         "lblMediaPoll", "lblRecruitRank", "lblPrestige", "lblSOS", "lblConfProj"}},
    };
    for (const auto& screen : kScreens) {
        QWidget* pScreen = modInterface::LoadScreen(screen.sKey);
        ASSERT_TRUE(pScreen) << screen.sKey;
        for (const char* sName : screen.names) {
            auto* p = pScreen->findChild<QWidget*>(QString::fromLatin1(sName));
            ASSERT_TRUE(p && p->isVisibleTo(&window)) << screen.sKey << ", " << sName;
            EXPECT_EQ(ui_testing::MarksUnder(&window, PlaceOf(p)), 0) << screen.sKey << ", " << sName;
        }
    }
}

// The control panel's longest item ends inside the item box.
TEST_F(LongTextsOnScreens, TheControlPanelsLongestItemEndsInsideItsBox) {
    frmMenu* pMenu = window.ControlPanel();
    ASSERT_TRUE(pMenu);
    pMenu->ClickTab(2);
    QLabel* pLine = nullptr;
    for (QLabel* p : pMenu->lblItem)
        if (p && p->text().contains(QStringLiteral("Academic probation")))
            pLine = p;
    ASSERT_TRUE(pLine) << "the season menu lists the academic probation screen";
    EXPECT_EQ(ui_testing::MarksUnder(&window, PlaceOf(pLine)), 0);
    EXPECT_EQ(ui_testing::LayoutFaults(pMenu, EveryText), std::vector<std::string>());
}

// The new-mail count reads whole at one, two and three digits.
TEST_F(LongTextsOnScreens, TheNewMailCountReadsWholeAtItsWidest) {
    frmTeamSummary* pSummary = window.TeamSummary();
    ASSERT_TRUE(pSummary);
    const std::string sTeam = std::to_string(modGlobals::g_oConfig->iTeamSelected);
    for (const int iCount : {1, 12, 100, 1000}) {
        modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE TeamId = " + sTeam);
        for (int i = 0; i < iCount; ++i)
            modDatabase::g_dbStats.Execute("INSERT INTO Emails (\"From\", Subject, TeamId) VALUES ('AD', 'Note', " +
                                           sTeam + ")");
        pSummary->LoadNewEmails();
        EXPECT_EQ(pSummary->lblMessages->text(), QString::number(iCount));
        const auto faults = ui_testing::LayoutFaults(pSummary, EveryText);
        EXPECT_TRUE(faults.empty()) << iCount << " mails:" << Listed(faults);
    }
}

// The strip's tabs with the widest abbreviation of the shipped league on every
// one, plain and each lit under the pointer: every caption stands inside its
// tab, a few pixels clear of its rims, set smaller where it is wider than the
// tab has room for.
TEST_F(LongTextsOnScreens, TheStripsTabsHoldTheWidestAbbreviationClearOfTheirRims) {
    frmTeamSummary* pSummary = window.TeamSummary();
    ASSERT_TRUE(pSummary);
    // Measured in the strip's own size for its captions.
    QLabel probe(pSummary);
    probe.ensurePolished();
    const QFontMetrics metrics(probe.font());
    std::string sWidest;
    for (const auto& school : ui_testing::ShippedSchools())
        if (metrics.horizontalAdvance(QString::fromStdString(school.sAbbr)) >
            metrics.horizontalAdvance(QString::fromStdString(sWidest)))
            sWidest = school.sAbbr;
    for (const auto& pTeam : *modGlobals::g_oTeams)
        pTeam->SetTeamAbbr(sWidest);
    pSummary->LoadTeamSummary();
    ASSERT_EQ(pSummary->lblSchedTeam->text().toStdString(), sWidest);
    ASSERT_EQ(pSummary->lblSchedOpp[1]->text().toStdString(), sWidest);
    std::vector<QLabel*> tabs{pSummary->lblSchedTeam};
    for (std::size_t n = 1; n <= 11; ++n)
        tabs.push_back(pSummary->lblSchedOpp[n]);
    EXPECT_TRUE(ScreenFaults(pSummary).empty()) << sWidest << ":" << Listed(ScreenFaults(pSummary));
    for (QLabel* pTab : tabs) {
        ui_testing::Hover(pTab);
        const auto faults = ScreenFaults(pSummary);
        EXPECT_TRUE(faults.empty()) << sWidest << ", " << pTab->objectName().toStdString() << " lit:" << Listed(faults);
    }
}

// The staff screen's head coach grid with the longest school, nickname and
// season outcome the shipped league can write: each ends inside its column,
// whole or with an ellipsis and the whole text in its tooltip.
TEST_F(LongTextsOnScreens, TheStaffGridsLongestTeamAndOutcomeEndInsideTheirColumns) {
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    const auto pUser = modGlobals::g_oTeams->ItemById(iUser);
    ASSERT_TRUE(pUser);
    const struct {
        const char *sSchool, *sNickname, *sOutcome;
    } kCases[] = {
        {"Alderpoint University", "Rainmakers", "Lost the Piedmont Crossing Bowl"},
        {"Clearwater State", "Mountain Lions", "Round 2 of the playoffs"},
    };
    for (const auto& c : kCases) {
        pUser->SetTeamName(c.sSchool);
        pUser->SetNickname(c.sNickname);
        modDatabase::g_dbStats.Execute("DELETE FROM TeamHistory");
        modDatabase::g_dbStats.Execute(
            "INSERT INTO TeamHistory (CoachId, TeamId, Season, SeasonWins, SeasonLosses, ConfWins, ConfLosses, "
            "OffenseYards, OffenseRank, DefenseYards, DefenseRank, Result) VALUES (" +
            std::to_string(pUser->HeadCoach) + ", " + std::to_string(iUser) + ", 2014, 12, 1, 8, 0, 4521, 112, 4409, 118, '" +
            c.sOutcome + "')");
        auto* pStaff = dynamic_cast<frmStaff*>(modInterface::LoadScreen("Staff"));
        ASSERT_TRUE(pStaff);
        ASSERT_EQ(pStaff->lblName[1]->text().isEmpty(), false);
        for (QLabel* p : {pStaff->lblName[1], pStaff->lblResult[1]}) {
            const QString sWhole = p == pStaff->lblName[1] ? QString::fromLatin1(c.sSchool) + " " + c.sNickname
                                                           : QString::fromLatin1(c.sOutcome);
            EXPECT_TRUE(p->text() == sWhole || (p->text().endsWith(QChar(0x2026)) && p->toolTip() == sWhole))
                << p->text().toStdString();
        }
        const auto faults = ui_testing::LayoutFaults(pStaff, EveryText);
        EXPECT_TRUE(faults.empty()) << c.sOutcome << ":" << Listed(faults);
    }
}

// The depth chart with every player under the widest name it can show: in
// each unit, on the screen and over a watched game (where SET LINEUP opens
// it), every name reads whole beside its rating.
TEST_F(LongTextsOnScreens, TheDepthChartShowsThePoolsWidestNameWholeInEveryUnit) {
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    auto* pChart = dynamic_cast<frmDepthChart*>(modInterface::LoadScreen("DepthChart"));
    ASSERT_TRUE(pChart);
    const QString sWidest = DressWidestChartName(pChart);
    // A stand-in for the game screen, a window of its own as the game's is.
    auto pGame = std::make_unique<QWidget>();
    pGame->setGeometry(0, 0, 1000, 700);
    pGame->show();
    const auto checkUnits = [&](frmDepthChart* pForm, const std::string& sWhere) {
        for (const char* sUnit : {"Offense", "Defense", "Special Teams"}) {
            pForm->cmbDepth->setCurrentText(QString::fromLatin1(sUnit));
            ASSERT_EQ(pForm->cmbDepth->currentText(), sUnit);
            ASSERT_EQ(pForm->lblDepthPlayer[1]->text(), sWidest) << sWhere << ", " << sUnit;
            const auto faults = ScreenFaults(pForm);
            EXPECT_TRUE(faults.empty()) << sWhere << ", " << sUnit << ", " << sWidest.toStdString() << ":"
                                        << Listed(faults);
        }
    };
    pChart = dynamic_cast<frmDepthChart*>(modInterface::LoadScreen("DepthChart"));
    ASSERT_TRUE(pChart);
    checkUnits(pChart, "the depth chart screen");
    QPointer<frmDepthChart> pInGame = frmDepthChart::ShowInGame(pGame.get(), iUser, false);
    ASSERT_TRUE(pInGame);
    checkUnits(pInGame, "the chart over a game");
    delete pInGame.data();
}

// The team header of every screen that loads it, with the longest prestige
// words at their widest figures and the widest ranks: each value stays in its
// column.
TEST_F(LongTextsOnScreens, TheTeamHeaderHoldsItsLongestPrestigeOnEveryScreen) {
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    const auto pUser = modGlobals::g_oTeams->ItemById(iUser);
    const auto pRank = modGlobals::g_oRankings->ItemById(iUser);
    ASSERT_TRUE(pUser && pRank);
    pRank->CoachPollRank = 25;
    pRank->MediaPollRank = 25;
    pRank->SchedRank = 120;
    pRank->RecruitRank = 120;
    pRank->ConfRank = 12;
    const struct {
        double dPrestige;
        const char* sShown;
    } kPrestige[] = {{65, "Above Average (65)"}, {45, "Below Average (45)"}, {100, "Elite (100)"}};
    for (const auto& prestige : kPrestige) {
        pUser->dPrestige = prestige.dPrestige;
        for (const char* sKey : {"Expectation", "TeamInfo", "ReportCard", "Roster", "OffForm", "DefForm", "SchedOpp"}) {
            QWidget* pScreen = modInterface::LoadScreen(sKey);
            ASSERT_TRUE(pScreen) << sKey;
            auto* pPrestige = pScreen->findChild<QLabel*>(QStringLiteral("lblPrestige"));
            ASSERT_TRUE(pPrestige && pPrestige->isVisibleTo(pScreen)) << sKey;
            ASSERT_EQ(pPrestige->text(), prestige.sShown) << sKey;
            const auto faults = ScreenFaults(pScreen);
            EXPECT_TRUE(faults.empty()) << sKey << ", " << prestige.sShown << ":" << Listed(faults);
        }
    }
}

// Bidding's opponent panel with the longest interest words on both lines and
// every school, the user's in the header too, at the longest prestige word.
TEST_F(LongTextsOnScreens, TheBiddingPanelHoldsTheLongestInterestWords) {
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    for (const auto& pTeam : *modGlobals::g_oTeams)
        pTeam->dPrestige = 65;
    // The user's media poll rank, and every other team's media poll and
    // schedule ranks: the interest words they give at home and away.
    const struct {
        std::int16_t iUserMedia, iMedia, iSched;
        const char *sHome, *sAway;
    } kCases[] = {{40, 25, 45, "Above Average", "Below Average"},
                  {5, 25, 36, "High", "Above Average"},
                  {5, 25, 25, "Below Average", "Low"}};
    for (const auto& c : kCases) {
        for (const auto& pRank : *modGlobals::g_oRankings) {
            pRank->MediaPollRank = pRank->TeamId == iUser ? c.iUserMedia : c.iMedia;
            pRank->SchedRank = c.iSched;
        }
        auto* pBidding = dynamic_cast<frmScheduleOpp*>(modInterface::LoadScreen("SchedOpp"));
        ASSERT_TRUE(pBidding);
        std::size_t w = 1;
        while (w < pBidding->lblOpp.size() && pBidding->lblOpp[w]->text() != QStringLiteral("OPEN"))
            ++w;
        ASSERT_LT(w, pBidding->lblOpp.size()) << "an open week to ask an opponent for";
        ui_testing::Click(pBidding->lblOpp[w]);
        ASSERT_EQ(pBidding->lblOppPrestige->text(), "Above Ave. (65)");
        ASSERT_EQ(pBidding->lblHome->text(), c.sHome);
        ASSERT_EQ(pBidding->lblAway->text(), c.sAway);
        const auto faults = ScreenFaults(pBidding);
        EXPECT_TRUE(faults.empty()) << c.sHome << ", " << c.sAway << ":" << Listed(faults);
    }
}

// The recruiting board's panel on a recruit of every position and every
// region: the rank captions ("DMS Outside Linebackers", "DMS Atlantic East")
// stand clear of their ranks.
TEST_F(LongTextsOnScreens, TheRecruitBoardsRankCaptionsStandClearOfTheirRanks) {
    modGlobals::g_oConfig->SetStage("Offseason");
    modGlobals::g_oConfig->iWeek = 8;
    auto* pBoard = dynamic_cast<frmRecruitPlayer*>(modInterface::LoadScreen("PlayerRecruit"));
    ASSERT_TRUE(pBoard);
    const std::int32_t lId = pBoard->Model().GridRow(1).lId;
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
    const auto pRecruit = modGlobals::g_oRecruits->ItemById(lId);
    ASSERT_TRUE(pPlayer && pRecruit);
    // A state of each region, Atlantic East to West.
    const char* const kStates[] = {"NY", "GA", "OH", "KS", "CA"};
    for (std::int16_t iPos = 1; iPos <= 17; ++iPos) {
        pPlayer->pos = iPos;
        pRecruit->iState = modRecruitScouting::GetStateIndex(kStates[iPos % 5]);
        pRecruit->iDMPosition = 275;
        pRecruit->iDMRegion = 275;
        ui_testing::Click(pBoard->lblGridName[1]);
        ASSERT_EQ(pBoard->Model().SelectedPanel().lId, lId);
        const auto faults = ScreenFaults(pBoard);
        EXPECT_TRUE(faults.empty()) << pBoard->lblDMSPosLabel->text().toStdString() << ", "
                                    << pBoard->lblDMSRegLabel->text().toStdString() << ":" << Listed(faults);
    }
}

namespace {

// A source whose first two draws are the highest and every later one the
// lowest: the polls' first shares at their top and every cut after at its least.
class HighThenLow : public platform::IRandomSource {
public:
    double Next() override { return m_iDrawn++ < 2 ? 0.999999 : 0.0; }

private:
    int m_iDrawn = 0;
};

int Entries(const QString& sList) { return sList.isEmpty() ? 0 : static_cast<int>(sList.count(QStringLiteral(", "))) + 1; }

} // namespace

// The polls' two lists at their longest: a league of 200 teams (the shipped
// 120 and eighty more), every school under a name of 30 characters (the most
// a league takes), the points at their widest, so that every team below the
// top 25 still has votes (ten of them three-digit in the coaches poll), and
// the whole last top 25 dropped out of it. Both lists show every team, and
// the screen reads whole in either poll.
TEST(LongTextsOnScreensOfTheFullLeague, ThePollsListsReadWholeAtTheirLongest) {
    ui_testing::UiApp();
    testing_support::TestLeague league;
    testing_support::ScriptedHost host;
    frmMDIMain window;
    window.show();
    window.ShowLeague();
    for (auto iTeam = static_cast<std::int16_t>(modGlobals::g_oTeams->Count() + 1); iTeam <= clsRankingList::kPlaces;
         ++iTeam) {
        auto pTeam = std::make_shared<clsTeam>();
        pTeam->Id = iTeam;
        modGlobals::g_oTeams->Add(pTeam);
        auto pRank = std::make_shared<clsRanking>();
        pRank->TeamId = iTeam;
        modGlobals::g_oRankings->Add(pRank);
    }
    ASSERT_EQ(modGlobals::g_oTeams->Count(), 200);
    const std::string sLongest = "Superstition Mountains College";
    ASSERT_EQ(sLongest.size(), 30U);
    auto& ranks = *modGlobals::g_oRankings;
    for (std::int16_t r = 1; r <= 200; ++r) {
        const auto pTeam = modGlobals::g_oTeams->Item(r);
        pTeam->SetTeamName(sLongest);
        ranks.SetMediaPoll(r, pTeam->Id);
        ranks.SetCoachPoll(r, pTeam->Id);
        // The last poll's top 25 now ranked 26 to 50, two-digit ranks first.
        const auto pRank = ranks.ItemById(pTeam->Id);
        pRank->MediaPollRank = pRank->CoachPollRank = r;
        const std::int16_t iPrev = r <= 25 ? static_cast<std::int16_t>(r + 25)
                                   : r <= 50 ? static_cast<std::int16_t>(51 - r)
                                             : r;
        pRank->PrevMediaRank = pRank->PrevCoachRank = iPrev;
    }
    {
        HighThenLow widest;
        platform::RandomSourceScope scope(widest);
        modRanking::SetPollVotes();
    }
    auto* pPolls = dynamic_cast<frmPolls*>(modInterface::LoadScreen("Polls"));
    ASSERT_TRUE(pPolls);
    for (const int iPoll : {0, 1}) {
        pPolls->cmbPoll->setCurrentIndex(iPoll);
        emit pPolls->cmbPoll->activated(iPoll);
        const std::string sPoll = pPolls->cmbPoll->currentText().toStdString();
        const QString sVotes = pPolls->lblVotes->text();
        EXPECT_EQ(Entries(sVotes), 175) << sPoll;
        EXPECT_TRUE(sVotes.endsWith(QString::fromStdString(sLongest) + (iPoll == 0 ? " 60" : " 41"))) << sPoll;
        EXPECT_EQ(Entries(pPolls->lblDropped->text()), 25) << sPoll;
        const auto faults = ScreenFaults(&window);
        EXPECT_TRUE(faults.empty()) << sPoll << ":" << Listed(faults);
    }
}
