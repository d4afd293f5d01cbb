#include "ui/frmCommonDiag.h"

#include "ScreenLayout.h"
#include "UiApp.h"
#include "WhenOpen.h"
#include "core/modGlobals.h"
#include "persistence/modGameFlows.h"
#include "persistence/modSaveFolder.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "support/TempFolders.h"
#include "ui/QtHost.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>

namespace {

// Runs the steps on the waiting dialog once it is up; one left waiting is
// answered No.
void CommonDiagWhenOpen(std::function<void(frmCommonDiag&)> steps) {
    ui_testing::WhenOpen<frmCommonDiag>(std::move(steps), [](frmCommonDiag& d) { d.RightButton(); });
}

void CommonDiagKey(QWidget* pTarget, Qt::Key key, const QString& sText) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, sText);
    QCoreApplication::sendEvent(pTarget, &press);
}

void CommonDiagClick(QWidget* pTarget) {
    const QPointF inside(pTarget->width() / 2.0, pTarget->height() / 2.0);
    const QPointF global = pTarget->mapToGlobal(inside);
    QMouseEvent press(QEvent::MouseButtonPress, inside, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &release);
}

void CommonDiagHover(QWidget* pTarget) {
    const QPointF inside(2, 2);
    QMouseEvent move(QEvent::MouseMove, inside, pTarget->mapToGlobal(inside), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &move);
}

} // namespace

// The message closes on Continue and on either hotkey; the core's wrappers reach
// it through the Qt host.
TEST(frmCommonDiag, MessageClosesOnContinueAndOnYAndN) {
    ui_testing::UiApp();
    QtHost host;
    platform::SetHost(&host);
    const std::function<void(frmCommonDiag&)> closers[] = {
        [](frmCommonDiag& d) { CommonDiagClick(d.lblContinue); },
        [](frmCommonDiag& d) { CommonDiagKey(&d, Qt::Key_Y, "y"); },
        [](frmCommonDiag& d) { CommonDiagKey(&d, Qt::Key_N, "N"); },
    };
    for (const auto& close : closers) {
        CommonDiagWhenOpen([close](frmCommonDiag& d) {
            EXPECT_EQ(d.iPictureSet, 1);
            EXPECT_EQ(d.lblMessage->text(), QStringLiteral("Season saved."));
            EXPECT_FALSE(d.lblYes->isEnabled());
            EXPECT_TRUE(d.imgNo->pixmap().isNull()); // no right button in a message
            close(d);
        });
        platform::Host().ShowMessage("Season saved.");
        EXPECT_EQ(frmCommonDiag::Active(), nullptr);
    }
    platform::SetHost(nullptr);
}

// However long a message, all of it can be read: the lineup stop with the
// longest school name the league allows and the longest slot name of each
// unit, and a message three times as long, which scrolls to its last line.
TEST(frmCommonDiag, ALongMessageReadsWholeAndScrollsToItsEnd) {
    ui_testing::UiApp();
    const QString sLineupStop = QStringLiteral(
        "The Northeastern Pennsylvania Tech lineup is not set up correctly! The problem is at the Short Yardage QB "
        "position.\nHoles in the depth chart: offense at Short Yardage QB, defense at Nickel\\Dime DB, special "
        "teams at Special Teams Coverage. Open Depth chart (Season on the control panel), and for each of these "
        "units press Suggest, then SAVE.\nPlease correct the issue(s) before beginning game simulations.");
    ASSERT_EQ(QStringLiteral("Northeastern Pennsylvania Tech").size(), 30); // the longest school name
    for (const QString& sMessage : {QStringLiteral("Season saved."), sLineupStop, sLineupStop + "\n" + sLineupStop + "\n" + sLineupStop}) {
        CommonDiagWhenOpen([&](frmCommonDiag& d) {
            QLabel& l = *d.lblMessage;
            const QScrollArea& box = *d.scrMessage;
            EXPECT_EQ(l.text(), sMessage);
            // The label holds every line of the text at the width it is given.
            const QFontMetrics metrics(l.font());
            const int iNeeded =
                metrics.boundingRect(QRect(0, 0, l.width(), 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, sMessage).height();
            EXPECT_LE(iNeeded, l.height());
            const bool bScrolls = box.verticalScrollBar()->isVisible();
            EXPECT_LE(l.width() + (bScrolls ? box.verticalScrollBar()->width() : 0), box.width());
            EXPECT_EQ(bScrolls, l.height() > box.viewport()->height())
                << sMessage.size() << ": " << l.height() << " in " << box.viewport()->height() << ", box " << box.height();
            if (bScrolls) {
                EXPECT_EQ(box.verticalScrollBar()->value(), 0); // it opens at its top
                EXPECT_GE(box.verticalScrollBar()->maximum(), l.height() - box.viewport()->height());
            }
            EXPECT_GE(l.font().pixelSize(), 10);
            const auto faults = ui_testing::LayoutFaults(&d);
            EXPECT_TRUE(faults.empty()) << faults.front();
            CommonDiagClick(d.lblContinue);
        });
        frmCommonDiag::LoadOKMessage(sMessage.toStdString());
    }
    // The lineup stop itself needs no scrolling: only the longer message does.
    CommonDiagWhenOpen([](frmCommonDiag& d) {
        EXPECT_FALSE(d.scrMessage->verticalScrollBar()->isVisible());
        CommonDiagClick(d.lblContinue);
    });
    frmCommonDiag::LoadOKMessage(sLineupStop.toStdString());
}

// A save folder's name is anyone's to choose, and its manifest anyone's to
// write. The refusal shows the name as its characters, never as a heading or
// a colour, and quotes a name of a million letters cut, so the message stays
// one the dialog can open at once.
TEST(frmCommonDiag, AReceivedNameShowsAsItsCharactersAndCut) {
    ui_testing::UiApp();
    testing_support::TempFolders folders;
    QtHost host;
    platform::SetHost(&host);
    modSaveFolder::Manifest m;
    m.lGeneration = 1;
    m.sSaveFile = "x.sav";
    m.files.push_back({std::string(1'000'000, 'x'), {}});
    const std::string sManifest = modSaveFolder::FormatManifest(m);
    for (const std::string sFolder : {"<h1>EVIL FOLDER", "<font color=red>RED FOLDER"}) {
        const auto folder = platform::DataPath("\\saves\\") / sFolder;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / modSaveFolder::kManifest, std::ios::binary) << sManifest;
        CommonDiagWhenOpen([&](frmCommonDiag& d) {
            QLabel& l = *d.lblMessage;
            const QString sText = QString(l.text()).remove(QChar(0x200B)); // the breaks a long word may take
            EXPECT_TRUE(sText.startsWith(QString::fromStdString("The save game " + sFolder + " could not be loaded")))
                << sText.left(200).toStdString();
            EXPECT_LT(sText.size(), 1000) << "the name is quoted cut";
            EXPECT_TRUE(sText.contains(QStringLiteral("xxx\u2026\""))) << "and the cut is marked";
            // Every line within the box, the name of sixty letters too.
            const QFontMetrics metrics(l.font());
            const QRect lines =
                metrics.boundingRect(QRect(0, 0, l.width(), 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, l.text());
            EXPECT_LE(lines.width(), l.width());
            // As drawn: the first line of letters in the dialog's own size and
            // as wide as the text with the tag's own characters (markup would
            // break the line before the tag and set the rest as a heading),
            // and nothing in red.
            const QImage image = l.grab().toImage().convertToFormat(QImage::Format_ARGB32);
            const auto inked = [&](int x, int y) { return image.pixelColor(x, y).alpha() >= 128; };
            const auto rowInked = [&](int y) {
                for (int x = 0; x < image.width(); ++x)
                    if (inked(x, y))
                        return true;
                return false;
            };
            int iTop = 0;
            while (iTop < image.height() && !rowInked(iTop))
                ++iTop;
            int iBottom = iTop, iRight = 0;
            for (; iBottom < image.height() && rowInked(iBottom); ++iBottom)
                for (int x = 0; x < image.width(); ++x)
                    if (inked(x, iBottom))
                        iRight = std::max(iRight, x + 1);
            bool bRed = false;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    bRed = bRed || (c.alpha() >= 128 && c.red() > 150 && c.green() < 100 && c.blue() < 100);
                }
            ASSERT_LT(iTop, image.height()) << "the message shows";
            EXPECT_LE(iBottom - iTop, metrics.height()) << sFolder;
            const QString sFirstWords = QString::fromStdString("The save game " + sFolder.substr(0, sFolder.find(' ')));
            EXPECT_GE(iRight, metrics.horizontalAdvance(sFirstWords) - 2) << sFolder;
            EXPECT_FALSE(bRed) << sFolder;
            CommonDiagClick(d.lblContinue);
        });
        EXPECT_EQ(modGameFlows::LoadSave(sFolder), 0);
        EXPECT_EQ(frmCommonDiag::Active(), nullptr);
    }
    platform::SetHost(nullptr);
}

// Nor can a received name disguise the refusal that quotes it: a name of one
// letter and a million bytes of no character is cut as any other, a name that
// would turn the rest of the message around or break its line shows "?" in
// their place, and a link in a folder is named by its path below the saves
// folder, shown and cut; its whole path goes to the standard error alone. The
// load list shows the names so too, and answers with the folder as it lies.
TEST(frmCommonDiag, AReceivedNameCannotDisguiseTheRefusalThatQuotesIt) {
    ui_testing::UiApp();
    testing_support::TempFolders folders;
    QtHost host;
    platform::SetHost(&host);
    const auto saves = platform::DataPath("\\saves\\");
    modSaveFolder::Manifest strays;
    strays.lGeneration = 1;
    strays.sSaveFile = "x.sav";
    strays.files.push_back({"x" + std::string(999'999, '\x80'), {}});
    const std::string sLink = "li\nnk\xE2\x80\xAE" "txt.exe"; // a line break and a right-to-left override
    std::string sDeep = "data";
    for (int i = 0; i < 14; ++i)
        sDeep += "/folder" + std::to_string(i);
    const std::string sCut = "\xE2\x80\xA6";
    const struct Case {
        std::string sFolder;  // as it lies
        std::string sShown;   // as the refusal names it
        std::string sManifest; // empty: none
        std::string sLinkAt;  // below the folder; empty: none
        std::string sQuoted;  // what the refusal says of it
    } cases[] = {
        {"Strays", "Strays", modSaveFolder::FormatManifest(strays), "",
         "(no copy of it is whole: Strays/save.manifest is damaged: it names the file \"x" + std::string(59, '?') + sCut +
             "\", which is no part of a save)"},
        {"Recv\xE2\x80\xAE" "tad.txt", "Recv?tad.txt", "garbage", "",
         "(no copy of it is whole: Recv?tad.txt/save.manifest is damaged: it is cut short)"},
        {"Recv\xE2\x80\xA8" "The save loaded whole.", "Recv?The save loaded whole.", "garbage", "",
         "(no copy of it is whole: Recv?The save loaded whole./save.manifest is damaged: it is cut short)"},
        {"Linked", "Linked", "", "data/" + sLink,
         "(Linked/data/li?nk?txt.exe is a link, where a save holds only files and folders of its own)"},
        {"Deep", "Deep", "", sDeep + "/" + sLink,
         "(Deep/data/folder0/folder1/folder2/folder3/folder4/folder5/fo" + sCut + " is a link, where a save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sShown);
        const auto folder = saves / c.sFolder;
        std::filesystem::create_directories(folder / "data");
        if (!c.sManifest.empty())
            std::ofstream(folder / modSaveFolder::kManifest, std::ios::binary) << c.sManifest;
        if (!c.sLinkAt.empty()) {
            std::filesystem::create_directories((folder / c.sLinkAt).parent_path());
            std::filesystem::create_symlink("/", folder / c.sLinkAt);
        }
        CommonDiagWhenOpen([&](frmCommonDiag& d) {
            const QString sText = QString(d.lblMessage->text()).remove(QChar(0x200B)); // the breaks a long word may take
            EXPECT_TRUE(sText.startsWith(QString::fromStdString("The save game " + c.sShown + " could not be loaded; "
                                                                "nothing was changed.\n(")))
                << sText.left(200).toStdString();
            EXPECT_TRUE(sText.contains(QString::fromStdString(c.sQuoted)))
                << sText.left(400).toStdString();
            EXPECT_LT(sText.size(), 400);
            EXPECT_EQ(sText.count(QChar('\n')), 1) << "the message's own line break alone";
            for (const char16_t c16 : {u'\u202E', u'\u2028', u'\u2029', u'\uFFFD'})
                EXPECT_FALSE(sText.contains(QChar(c16))) << std::hex << static_cast<int>(c16);
            CommonDiagClick(d.lblContinue);
        });
        testing::internal::CaptureStderr();
        EXPECT_EQ(modGameFlows::LoadSave(c.sFolder), 0);
        const std::string sStandardError = testing::internal::GetCapturedStderr();
        EXPECT_EQ(frmCommonDiag::Active(), nullptr);
        if (!c.sLinkAt.empty()) { // the whole path is there, as it lies
            EXPECT_NE(sStandardError.find((folder / c.sLinkAt).string()), std::string::npos) << sStandardError;
        }
    }

    // The list of the saves to load.
    CommonDiagWhenOpen([](frmCommonDiag& d) {
        QStringList shown;
        for (int i = 0; i < d.cmbTeam->count(); ++i)
            shown.push_back(d.cmbTeam->itemText(i));
        EXPECT_TRUE(shown.contains(QStringLiteral("Recv?tad.txt"))) << shown.join('|').toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Recv?The save loaded whole."))) << shown.join('|').toStdString();
        d.cmbTeam->setCurrentIndex(static_cast<int>(shown.indexOf(QStringLiteral("Recv?tad.txt"))));
        CommonDiagClick(d.lblYes);
    });
    EXPECT_EQ(frmCommonDiag::LoadSaveGames(), std::optional<std::string>("Recv\xE2\x80\xAE" "tad.txt"));
    platform::SetHost(nullptr);
}

TEST(frmCommonDiag, QuestionAnswersByKeysAndClicks) {
    struct Case { std::function<void(frmCommonDiag&)> act; std::int16_t want; };
    const Case cases[] = {
        {[](frmCommonDiag& d) { CommonDiagKey(&d, Qt::Key_Y, "y"); }, 1},
        {[](frmCommonDiag& d) { CommonDiagKey(&d, Qt::Key_N, "n"); }, 0},
        {[](frmCommonDiag& d) { CommonDiagClick(d.lblYes); }, 1},
        {[](frmCommonDiag& d) { CommonDiagClick(d.imgContinue); }, 1}, // the rim of the Yes picture
        {[](frmCommonDiag& d) { CommonDiagClick(d.lblNo); }, 0},
    };
    for (const Case& c : cases) {
        CommonDiagWhenOpen([&c](frmCommonDiag& d) {
            EXPECT_EQ(d.iPictureSet, 2);
            c.act(d);
        });
        EXPECT_EQ(frmCommonDiag::LoadYesNoMessage("Really exit?"), c.want);
    }
}

// A window that a long operation had disabled stays disabled after the dialog;
// one the dialog disabled comes back enabled.
TEST(frmCommonDiag, ClosingRestoresTheWindowsItFound) {
    ui_testing::UiApp();
    QWidget busy, idle;
    busy.setObjectName("frmBusy");
    idle.setObjectName("frmIdle");
    busy.show();
    idle.show();
    busy.setEnabled(false);
    CommonDiagWhenOpen([&](frmCommonDiag& d) {
        EXPECT_FALSE(idle.isEnabled());
        CommonDiagKey(&d, Qt::Key_Y, "y");
    });
    frmCommonDiag::LoadOKMessage("Done.");
    EXPECT_TRUE(idle.isEnabled());
    EXPECT_FALSE(busy.isEnabled());
}

// Cancel is told apart from a save that happens to be named "None".
TEST(frmCommonDiag, SavePickListsFoldersAndTellsCancelFromNone) {
    testing_support::TempFolders folders;
    const auto saves = platform::DataPath("\\saves\\");
    std::filesystem::create_directories(saves / "Dynasty");
    std::filesystem::create_directories(saves / "None");
    std::ofstream(saves / "stray.txt") << "x";

    CommonDiagWhenOpen([](frmCommonDiag& d) {
        EXPECT_EQ(d.iPictureSet, 3);
        EXPECT_EQ(d.lblMessage->text(), QStringLiteral("Please select the save game to load."));
        ASSERT_EQ(d.cmbTeam->count(), 2);
        EXPECT_EQ(d.cmbTeam->itemText(0), QStringLiteral("Dynasty"));
        EXPECT_EQ(d.cmbTeam->itemText(1), QStringLiteral("None"));
        CommonDiagKey(d.cmbTeam, Qt::Key_N, "n"); // the hotkeys work while the list has the focus
    });
    EXPECT_EQ(frmCommonDiag::LoadSaveGames(), std::nullopt);

    CommonDiagWhenOpen([](frmCommonDiag& d) {
        d.cmbTeam->setCurrentIndex(1);
        CommonDiagClick(d.lblYes);
    });
    EXPECT_EQ(frmCommonDiag::LoadDeleteGames(), std::optional<std::string>("None"));
}

TEST(frmCommonDiag, GameplanPickListsOnlyItsKind) {
    testing_support::TempFolders folders;
    const auto plans = platform::DataPath("\\gameplan\\");
    std::filesystem::create_directories(plans);
    for (const char* name : {"blitz.dgp", "spread.ogp", "zone.DGP", "notes.txt"}) std::ofstream(plans / name) << "x";

    CommonDiagWhenOpen([](frmCommonDiag& d) {
        ASSERT_EQ(d.cmbTeam->count(), 2);
        EXPECT_EQ(d.cmbTeam->itemText(0), QStringLiteral("blitz.dgp"));
        EXPECT_EQ(d.cmbTeam->itemText(1), QStringLiteral("zone.DGP"));
        CommonDiagClick(d.lblNo);
    });
    EXPECT_EQ(frmCommonDiag::LoadGameplans(2), std::nullopt);

    CommonDiagWhenOpen([](frmCommonDiag& d) {
        EXPECT_EQ(d.cmbTeam->currentText(), QStringLiteral("spread.ogp"));
        CommonDiagKey(&d, Qt::Key_Y, "y");
    });
    EXPECT_EQ(frmCommonDiag::LoadGameplans(1), (plans / "spread.ogp").string());
}

TEST(frmCommonDiag, CommissionerPassword) {
    modGlobals::ResetGameData(0);
    modGlobals::g_oConfig->iMultiplayer = 4321;

    // Y and N do nothing while the box is shown; an empty box closes with "0".
    CommonDiagWhenOpen([](frmCommonDiag& d) {
        EXPECT_TRUE(d.txtPassword->isVisible());
        CommonDiagKey(&d, Qt::Key_Y, "y");
        CommonDiagKey(&d, Qt::Key_N, "n");
        EXPECT_EQ(d.Response(), 2);
        CommonDiagClick(d.lblYes);
    });
    EXPECT_EQ(frmCommonDiag::LoadCommishMessage("Commissioner password:"), "0");

    // A wrong number keeps the dialog open with the retry text; the right one passes.
    CommonDiagWhenOpen([](frmCommonDiag& d) {
        d.txtPassword->setText("1234");
        CommonDiagClick(d.lblYes);
        EXPECT_EQ(d.Response(), 2);
        EXPECT_EQ(d.lblMessage->text(), QStringLiteral("Incorrect password, please try again. (Click No to exit)"));
        d.txtPassword->setText("99999999999999");
        CommonDiagClick(d.lblYes);
        EXPECT_EQ(d.Response(), 2);
        d.txtPassword->setText(" 4321 ");
        CommonDiagClick(d.lblYes);
    });
    EXPECT_EQ(frmCommonDiag::LoadCommishMessage("Commissioner password:"), "1");

    // Hover: the lit Continue picture goes back to unlit over the background.
    CommonDiagWhenOpen([](frmCommonDiag& d) {
        const qint64 unlit = d.imgContinue->pixmap().cacheKey();
        CommonDiagHover(d.lblYes);
        const qint64 lit = d.imgContinue->pixmap().cacheKey();
        EXPECT_NE(lit, unlit);
        CommonDiagHover(d.lblMessage);
        EXPECT_EQ(d.imgContinue->pixmap().cacheKey(), unlit);
        CommonDiagClick(d.lblNo);
    });
    EXPECT_EQ(frmCommonDiag::LoadCommishMessage("Commissioner password:"), "0");
    modGlobals::ResetGameData(0);
}

TEST(frmCommonDiag, TeamLoginTakesTeamOrLeaguePassword) {
    modGlobals::ResetGameData(0);
    modGlobals::g_oConfig->iMultiplayer = 9000;
    for (std::int16_t id : {3, 7}) {
        auto pTeam = std::make_shared<clsTeam>();
        pTeam->Id = id;
        pTeam->iPassword = static_cast<std::int16_t>(1000 + id);
        pTeam->SetTeamName(id == 3 ? "Harbor City" : "Prairie State");
        pTeam->SetNickname(id == 3 ? "Gulls" : "Bison");
        modGlobals::g_oTeams->Add(pTeam);
    }
    const std::vector<std::string> entries = {"Harbor City Gulls", "Prairie State Bison"};
    struct Case { int row; const char* typed; std::int16_t want; std::int16_t team; };
    const Case cases[] = {{1, "1007", 1, 7}, {0, "9000", 1, 3}, {0, "1007", 0, 0}};
    for (const Case& c : cases) {
        modGlobals::g_oConfig->iTeamSelected = 0;
        CommonDiagWhenOpen([&c](frmCommonDiag& d) {
            d.cmbTeam->setCurrentIndex(c.row);
            d.txtPassword->setText(c.typed);
            CommonDiagClick(d.lblYes);
            if (d.Response() == 2) CommonDiagClick(d.lblNo); // wrong: the retry text stays up
        });
        EXPECT_EQ(frmCommonDiag::LoadComboMessage2("Log in:", entries), c.want) << c.typed;
        EXPECT_EQ(modGlobals::g_oConfig->iTeamSelected, c.team);
    }
    modGlobals::ResetGameData(0);
}
