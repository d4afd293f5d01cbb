// The league site's driver: a page type's files into the save's reports
// folder, the page shown, the cards its pages link to; and the control
// panel's site items built on it.
#include "reports/modScreenReports.h"

#include "common/clsMenuModel.h"
#include "common/modInterfaceRoutes.h"
#include "core/clsConfList.h"
#include "core/clsConference.h"
#include "core/clsConfig.h"
#include "core/clsLeague.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/ErrorWords.h"
#include "platform/Host.h"
#include "platform/TextCodec.h"
#include "reports/modPlayerCard.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <set>

namespace modScreenReports {

namespace fs = std::filesystem;

namespace {

// The site's pages are laid out for a window 815 pixels wide.
constexpr int kSiteWindowWidth = 815;

// One call's pages: each written whole or named as failed, the others go on.
class PageRun {
public:
    PageRun(ReportResult& result, const fs::path& folder) : m_result(result), m_folder(folder) {}

    // Runs a page writer that may have nothing to write; true when the page was written.
    bool PageIf(const std::string& sFile, const std::function<bool(const fs::path&)>& fnWrite) {
        try {
            if (!fnWrite(m_folder / sFile))
                return false;
            ++m_result.iPagesWritten;
            m_written.insert(sFile);
            return true;
        } catch (const std::exception& e) {
            m_result.asFailed.push_back(sFile + ": " + platform::ErrorWords(e));
            return false;
        }
    }
    bool Page(const std::string& sFile, const std::function<void(const fs::path&)>& fnWrite) {
        return PageIf(sFile, [&](const fs::path& p) {
            fnWrite(p);
            return true;
        });
    }
    bool Written(const std::string& sFile) const { return m_written.count(sFile) != 0; }

private:
    ReportResult& m_result;
    fs::path m_folder;
    std::set<std::string> m_written;
};

// The most characters of a failure a message names.
constexpr std::size_t kFailureLineChars = 160;

// A record page's file: "team4gamerec.htm", "conf2seasonrec.htm", "leaguecareerrec.htm".
std::string RecordPageFile(std::int16_t iScope, std::int16_t iId, std::int16_t iKind) {
    static const char* kFiles[] = {"", "gamerec.htm", "seasonrec.htm", "careerrec.htm"};
    const std::string sStem = iScope == 3 ? "team" + N(iId) : iScope == 2 ? "conf" + N(iId) : "league";
    return sStem + (iKind >= 1 && iKind <= 3 ? kFiles[iKind] : "");
}

// Told once a call's pages are all written, before its page is shown and its cards are written.
using PagesWritten = std::function<void(const ReportResult&)>;

} // namespace

namespace {

// "1 page", "3 pages"; with bNoneAsNo, "no pages" for none.
std::string Counted(long long n, const std::string& sOne, const std::string& sMany, bool bNoneAsNo = false) {
    if (n == 0 && bNoneAsNo)
        return "no " + sMany;
    return N(n) + " " + (n == 1 ? sOne : sMany);
}

// The first kFailuresNamed failures a line each, then the count of the rest.
std::string NamedFailures(const std::vector<std::string>& asFailed) {
    const std::size_t nFailed = asFailed.size();
    const std::size_t nNamed = std::min(nFailed, kFailuresNamed);
    std::string s;
    for (std::size_t i = 0; i < nNamed; ++i) {
        // Each line as a message shows it, and no longer than a line of the box.
        s += '\n' + platform::ShownCharacters(platform::LeftCharacters(asFailed[i], kFailureLineChars));
        if (platform::CharacterCount(asFailed[i]) > kFailureLineChars)
            s += "…";
    }
    if (nFailed > nNamed)
        s += "\nand " + N(static_cast<long long>(nFailed - nNamed)) + " more.";
    return s;
}

} // namespace

std::string FailedFilesMessage(const std::string& sWhat, int iWritten, const std::vector<std::string>& asFailed,
                               const std::string& sOne, const std::string& sMany) {
    const long long nFailed = static_cast<long long>(asFailed.size());
    std::string s = sWhat + " could not be written";
    if (iWritten <= 0)
        s += ": nothing was written and " + Counted(nFailed, sOne, sMany) + " failed:";
    else
        s += " whole: " + Counted(iWritten, sOne, sMany) + (iWritten == 1 ? " was" : " were") + " written and " +
             N(nFailed) + " failed:";
    return s + NamedFailures(asFailed);
}

std::string FailedPagesAndCardsMessage(const std::string& sWhat, const ReportResult& result) {
    const long long nFailed = static_cast<long long>(result.asFailed.size());
    const long long nCardsFailed = std::clamp<long long>(result.iCardsFailed, 0, nFailed);
    const long long nPagesFailed = nFailed - nCardsFailed;
    // A kind is told when any of its files was tried.
    if (result.iCardsWritten <= 0 && nCardsFailed == 0)
        return FailedFilesMessage(sWhat, result.iPagesWritten, result.asFailed, "page", "pages");
    if (result.iPagesWritten <= 0 && nPagesFailed == 0)
        return FailedFilesMessage(sWhat, result.iCardsWritten, result.asFailed, "player card", "player cards");
    std::string s = sWhat + " could not be written";
    if (result.iPagesWritten <= 0 && result.iCardsWritten <= 0)
        s += ": nothing was written and " + Counted(nPagesFailed, "page", "pages") + " and " +
             Counted(nCardsFailed, "player card", "player cards") + " failed:";
    else
        s += " whole: " + Counted(result.iPagesWritten, "page", "pages", true) + " and " +
             Counted(result.iCardsWritten, "player card", "player cards", true) + " were written and " + N(nFailed) +
             " failed:";
    return s + NamedFailures(result.asFailed);
}

void CardRun::Wrote(std::int32_t lId) {
    m_written.insert(lId);
    m_refused.erase(lId);
}

void CardRun::Refused(std::int32_t lId, std::string sFailure) {
    if (Written(lId))
        return; // a card once written stays told written
    // A card leaves the refused only when written, so a first refusal is new to the order.
    if (m_refused.insert_or_assign(lId, std::move(sFailure)).second)
        m_refusedOrder.push_back(lId);
}

void CardRun::AddFailures(ReportResult& result) const {
    for (const std::int32_t lId : m_refusedOrder) {
        const auto it = m_refused.find(lId);
        if (it == m_refused.end())
            continue; // written by a later try
        result.asFailed.push_back(it->second);
        ++result.iCardsFailed;
    }
}

void WriteCards(const CardIds& cards, ReportResult& result, CardRun& run) {
    std::set<std::int32_t> tried; // a player linked twice by the call's pages gets one try
    for (const std::int32_t lId : cards) {
        if (run.Written(lId) || !tried.insert(lId).second)
            continue;
        try {
            modPlayerCard::WritePlayerCard(lId);
            ++result.iCardsWritten;
            run.Wrote(lId);
        } catch (const std::exception& e) {
            run.Refused(lId, "player" + N(lId) + ".htm: " + platform::ErrorWords(e));
        }
        platform::Host().DoEvents();
    }
}

namespace {

// The driver, telling fnPagesWritten (when given) the call's pages once every
// one is tried, before any page is shown. The cards go into the run pRun
// holds (when given), which names the refused ones at its end; else the call
// is a run of its own and names them after its pages.
ReportResult RunLeagueReport(std::int16_t iType, std::int16_t& iArgument, std::int16_t siteBuild,
                             const PagesWritten& fnPagesWritten, CardRun* pRun = nullptr) {
    ReportResult result;
    const auto& cfg = *modGlobals::g_oConfig;
    const std::int16_t iTeam = modInterface::SummaryTeam();
    fs::path folder;
    try {
        folder = ReportsFolder();
    } catch (const std::exception& e) {
        result.asFailed.push_back(std::string("reports: ") + platform::ErrorWords(e));
        if (fnPagesWritten)
            fnPagesWritten(result);
        return result;
    }
    // This call's own list: a call made while another writes its cards keeps to its own.
    CardIds cards;
    PageRun run(result, folder);
    const std::string sAbbr = modGlobals::g_oLeague->GetLeagueAbbr();
    std::string sCaption, sShow;
    auto teamOf = [](std::int16_t i) { return modGlobals::g_oTeams->ItemById(i); };
    switch (iType) {
    case 1:
    case 2: {
        const std::string sFile = "schedule" + N(iArgument) + ".htm";
        run.Page(sFile, [&](const fs::path& p) { WriteSchedulePage(iArgument, p, siteBuild, cards); });
        sCaption = "Week " + N(iArgument) + (iType == 1 ? " results" : " schedule");
        sShow = sFile;
        break;
    }
    case 3:
        run.Page("standings.htm", [](const fs::path& p) { WriteStandingsPage(p); });
        sCaption = sAbbr + " Standings";
        sShow = "standings.htm";
        break;
    case 4:
        run.Page("leagueleaders.htm", [&](const fs::path& p) { WriteLeadersPage(p, cards); });
        sCaption = sAbbr + " Leaders";
        sShow = "leagueleaders.htm";
        break;
    case 5:
        run.Page("top25.htm", [](const fs::path& p) { WriteTop25Page(p); });
        sCaption = sAbbr + " Top 25 polls";
        sShow = "top25.htm";
        break;
    case 6:
    case 7:
    case 8: {
        const std::int16_t iScope = static_cast<std::int16_t>(iType - 5);
        std::int16_t iId = 0;
        if (iType == 7) {
            const auto pTeam = teamOf(iTeam);
            iId = pTeam ? pTeam->iConference : std::int16_t{0};
        } else if (iType == 8) {
            iId = iTeam;
        }
        for (std::int16_t iKind = 1; iKind <= 3; ++iKind) {
            run.Page(RecordPageFile(iScope, iId, iKind), [&](const fs::path&) {
                std::string sFolder;
                WriteRecordPages(iScope, iId, iKind, sFolder);
            });
        }
        sCaption = sAbbr + " Game Records";
        sShow = RecordPageFile(iScope, iId, 1);
        break;
    }
    case 9:
        run.PageIf("weekleaders.htm", [&](const fs::path& p) { return WriteWeekLeadersPage(p, cards); });
        sCaption = "Week " + N(cfg.iWeek - 1) + " leaders";
        sShow = "weekleaders.htm";
        break;
    case 10:
        run.Page("cp.html", [](const fs::path& p) { WriteControlPanel(p); });
        run.Page("index.htm", [](const fs::path& p) { WriteIndexPage(p); });
        sCaption = sAbbr + " League Site";
        sShow = "index.htm";
        break;
    case 11:
        run.Page("dclist.htm", [](const fs::path& p) { WriteCoordinatorPage(p, 2); });
        run.Page("stlist.htm", [](const fs::path& p) { WriteCoordinatorPage(p, 3); });
        run.Page("oclist.htm", [](const fs::path& p) { WriteCoordinatorPage(p, 1); });
        sCaption = "Offensive coordinators report";
        sShow = "oclist.htm";
        break;
    case 12:
        run.Page("transferlist.htm", [&](const fs::path& p) { WriteTransferListPage(p, cards); });
        sCaption = "Player transfer report";
        sShow = "transferlist.htm";
        break;
    case 13: {
        static const std::pair<const char*, std::int16_t> kRegions[] = {
            {"selist.htm", 2}, {"mwlist.htm", 3}, {"gplist.htm", 4}, {"wlist.htm", 5}, {"aelist.htm", 1}};
        for (const auto& [sFile, iRegion] : kRegions)
            run.Page(sFile, [iRegion](const fs::path& p) { WriteRegionRecruitPage(p, iRegion); });
        sCaption = "Current recruit list";
        sShow = "aelist.htm";
        break;
    }
    case 14: {
        const std::string sFile = "team" + N(iTeam) + "commits.htm";
        run.Page(sFile, [iTeam](const fs::path& p) { WriteCommitsPage(p, iTeam); });
        const auto pTeam = teamOf(iTeam);
        sCaption = (pTeam ? pTeam->GetTeamName() : std::string()) + " recruit commits";
        sShow = sFile;
        break;
    }
    case 15:
        if (cfg.GetStage() != "Training Camp") {
            run.Page("cpu.htm", [](const fs::path& p) { WriteRankingPage(p, 2); });
            run.Page("rpi.htm", [](const fs::path& p) { WriteRankingPage(p, 3); });
            run.Page("dmcs.htm", [](const fs::path& p) { WriteRankingPage(p, 1); });
            sShow = "dmcs.htm";
        }
        break;
    default: break;
    }
    if (fnPagesWritten)
        fnPagesWritten(result);
    // Only a page this call wrote is shown: never an empty or an older one.
    if (siteBuild == 0 && !sShow.empty() && run.Written(sShow)) {
        result.sShown = sShow;
        platform::Host().ShowPageWindow((folder / sShow).string(), sCaption, kSiteWindowWidth);
    }
    if (pRun) {
        WriteCards(cards, result, *pRun);
    } else {
        CardRun run;
        WriteCards(cards, result, run);
        run.AddFailures(result);
    }
    return result;
}

} // namespace

ReportResult WriteLeagueReport(std::int16_t iType, std::int16_t& iArgument, std::int16_t siteBuild) {
    return RunLeagueReport(iType, iArgument, siteBuild, {});
}

ReportResult WriteLeagueReport(std::int16_t iType, std::int16_t siteBuild) {
    std::int16_t iArgument = 0;
    return WriteLeagueReport(iType, iArgument, siteBuild);
}

std::vector<std::int16_t> SiteStagePages(const std::string& sStage, std::int16_t iWeek) {
    std::vector<std::int16_t> types;
    if (sStage == "Season") {
        for (std::int16_t w = 1; w <= 21; ++w)
            types.push_back(w < iWeek ? 1 : 2);
        types.push_back(9);
    } else if (sStage == "Offseason") {
        if (iWeek >= 2 && iWeek <= 4)
            types.push_back(11);
        else if (iWeek >= 5 && iWeek <= 7)
            types.push_back(12);
        else if (iWeek == 1 || (iWeek >= 8 && iWeek <= 17))
            types.push_back(13);
    }
    return types;
}

ReportResult CreateWebsite() {
    ReportResult all;
    if (platform::Host().AskYesNo("This will create a site that can be uploaded to a webserver. You may not get a "
                                  "complete set of links if you create the site in the Camp or Offseason stages. Do "
                                  "you still wish to proceed?") != 1)
        return all;
    // Each call's pages and the cards it wrote; the refused cards the run names at its end.
    auto add = [&all](const ReportResult& r) {
        all.asFailed.insert(all.asFailed.end(), r.asFailed.begin(), r.asFailed.end());
        all.iPagesWritten += r.iPagesWritten;
        all.iCardsWritten += r.iCardsWritten;
    };
    // The site's pages link many players from several pages (a leader, a
    // player of the game in several weeks): each card is written once, and
    // one refused is tried again by the next page that links it.
    CardRun cardRun;
    auto page = [&cardRun](std::int16_t iType, std::int16_t iArgument) {
        return RunLeagueReport(iType, iArgument, 1, {}, &cardRun);
    };
    {
        platform::ProgressScope progress(30, "Creating reports");
        for (const std::int16_t iType : {3, 4, 5, 15}) {
            add(page(iType, 0));
            progress.Tick();
        }
        const auto& cfg = *modGlobals::g_oConfig;
        std::int16_t iWeek = 0;
        for (const std::int16_t iType : SiteStagePages(cfg.GetStage(), cfg.iWeek)) {
            add(page(iType, iType == 1 || iType == 2 ? ++iWeek : std::int16_t{0}));
            progress.Tick();
        }
        add(page(6, 0));
        progress.Tick();
    }
    // The message is chosen once the index is written too, and told before
    // the index is shown. The index and the control panel link no cards, so
    // nothing is written after the message; the failed pages are named
    // before the refused cards.
    std::int16_t iNoArgument = 0;
    const ReportResult index = RunLeagueReport(10, iNoArgument, 0, [&all, &add, &cardRun](const ReportResult& r) {
        add(r);
        cardRun.AddFailures(all);
        if (all.Ok())
            platform::Host().ShowMessage(
                "You have just created a league site template. To post it on a webserver, simply "
                "upload the BoxScores, fac, GameLogs, helmets, htmlfiles, playercard, players and reports folders "
                "(and contents) in your save folder. "
                "The sample page showing the main links will be called /reports/index.htm. You can also update "
                "all the team pages, records and player cards by clicking the corresponding menu options to the "
                "left.");
        else
            platform::Host().ShowMessage(FailedPagesAndCardsMessage("The league site", all));
    }, &cardRun);
    all.sShown = index.sShown;
    return all;
}

ReportResult UpdateRecordReports() {
    ReportResult all;
    const auto& teams = *modGlobals::g_oTeams;
    const auto& confs = *modGlobals::g_oConferences;
    platform::ProgressScope progress(clsMenuModel::RecordReportsMax(teams.Count()),
                                     "Updating all record reports");
    // One read of each database for all the pages: each query on its own
    // would take and give back the file's lock, which costs more than the query.
    std::optional<platform::Database::Savepoint> readStats, readSetup;
    if (modDatabase::g_dbStats.IsOpen())
        readStats.emplace(modDatabase::g_dbStats, "record_pages");
    if (modDatabase::g_dbSetup.IsOpen())
        readSetup.emplace(modDatabase::g_dbSetup, "record_pages");
    auto page = [&](std::int16_t iScope, std::int16_t iId, std::int16_t iKind) {
        try {
            std::string sFolder;
            WriteRecordPages(iScope, iId, iKind, sFolder);
            ++all.iPagesWritten;
        } catch (const std::exception& e) {
            all.asFailed.push_back(RecordPageFile(iScope, iId, iKind) + ": " + platform::ErrorWords(e));
        }
        progress.Tick();
    };
    for (std::int16_t t = 1; t <= teams.Count(); ++t)
        for (std::int16_t k = 1; k <= 3; ++k)
            page(3, t, k);
    for (const auto& pConf : confs)
        for (std::int16_t k = 1; k <= 3; ++k)
            page(2, pConf->Id, k);
    for (std::int16_t k = 1; k <= 3; ++k)
        page(1, 0, k);
    if (readSetup)
        readSetup->Release();
    if (readStats)
        readStats->Release();
    // Pages that failed are named; a run that wrote them all ends quietly.
    if (!all.Ok())
        platform::Host().ShowMessage(
            FailedFilesMessage("The record reports", all.iPagesWritten, all.asFailed, "page", "pages"));
    return all;
}

ReportResult UpdatePlayerCards() {
    ReportResult all;
    if (platform::Host().AskYesNo("This will create nearly 10,000 player cards and could take up to 10 minutes on "
                                  "some systems. Do you still wish to procede?") != 1)
        return all;
    {
        platform::ProgressScope progress(10000, "Updating player cards");
        for (const auto& p : *modGlobals::g_oPlayers) {
            if (p->Team <= 0)
                continue;
            platform::Host().DoEvents();
            try {
                modPlayerCard::WritePlayerCard(p->Id);
                ++all.iCardsWritten;
            } catch (const std::exception& e) {
                all.asFailed.push_back("player" + N(p->Id) + ".htm: " + platform::ErrorWords(e));
                ++all.iCardsFailed;
            }
            progress.Tick();
        }
    }
    if (!all.Ok())
        platform::Host().ShowMessage(
            FailedFilesMessage("The player cards", all.iCardsWritten, all.asFailed, "card", "cards"));
    return all;
}

} // namespace modScreenReports
