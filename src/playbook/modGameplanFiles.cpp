/*
 * Exports a team's plan to a file and imports a file as a new plan of a team. One set of templates
 * serves offence and defence, with the Kind specialisations supplying the record layout, size,
 * extension, wording and plan list that differ. Export goes from the team's list through the
 * record layout to bytes and then to disk. Import runs the other way, and the plan joins the list
 * once its size, record and Id have passed and a free number is found. FileResult carries the
 * outcome back to the caller.
 */
#include "playbook/modGameplanFiles.h"

#include "persistence/modRecGameplan.h"
#include "platform/ErrorWords.h"
#include "platform/OwnFiles.h"
#include "platform/BinaryFile.h"
#include "platform/Paths.h"
#include "playbook/modGameplan.h"

#include <limits>
#include <memory>
#include <system_error>

namespace modGameplanFiles {

namespace fs = std::filesystem;

namespace {

// What differs between the two kinds of file.
template <class Plan>
struct Kind;

// kSize must equal what the layout writes for one plan, since Decode compares a file's length with
// it before looking at a field; a changed record needs a changed constant.
template <>
struct Kind<clsOffGamePlan> {
    static const clsRecordLayout<clsOffGamePlan>& Layout() { return modRecGameplan::OffLayout(); }
    static constexpr std::size_t kSize = kOffFileSize;
    static constexpr std::int16_t kPick = kOffKind;
    static constexpr const char* kExtension = ".ogp";
    static constexpr const char* kExported = "Your offensive gameplan has been exported to ";
    static constexpr const char* kAdded = "The gameplan ";
    static constexpr const char* kWhat = "an offensive gameplan file";
    static clsOffGameplanList* List(std::int16_t iTeam) { return modGameplan::OffGameplans(iTeam); }
};

template <>
struct Kind<clsDefGameplan> {
    static const clsRecordLayout<clsDefGameplan>& Layout() { return modRecGameplan::DefLayout(); }
    static constexpr std::size_t kSize = kDefFileSize;
    static constexpr std::int16_t kPick = kDefKind;
    static constexpr const char* kExtension = ".dgp";
    static constexpr const char* kExported = "Your defensive gameplan has been exported to ";
    static constexpr const char* kAdded = "The selected gameplan ";
    static constexpr const char* kWhat = "a defensive gameplan file";
    static clsDefGameplanList* List(std::int16_t iTeam) { return modGameplan::DefGameplans(iTeam); }
};

template <class Plan>
fs::path FilePath(const std::string& sPlanName) {
    // The name goes through the safe-name helper, so a slash, a backslash or
    // ".." in it can never lead out of the folder.
    fs::path path = platform::ChildPath(GameplanFolder(), sPlanName);
    // += adds the extension to the end of the name, where replace_extension would cut at a dot and
    // turn "Plan 1.5" into "Plan 1.ogp".
    path += Kind<Plan>::kExtension;
    return path;
}

template <class Plan>
std::vector<std::uint8_t> Bytes(Plan& plan) {
    platform::BinaryWriter w;
    Kind<Plan>::Layout().Write(plan, w);
    return w.Take();
}

template <class Plan>
Plan Decode(const std::vector<std::uint8_t>& bytes, const std::string& sName) {
    const auto& layout = Kind<Plan>::Layout();
    // The length is compared first, so the reader starts with the bytes of exactly one record: an
    // offensive file of 5791 or 5793 bytes stops here.
    if (bytes.size() != Kind<Plan>::kSize)
        throw platform::FileFormatError(sName + " is damaged: it holds " + std::to_string(bytes.size()) +
                                        " bytes, where " + Kind<Plan>::kWhat + " holds " +
                                        std::to_string(Kind<Plan>::kSize));
    platform::BinaryReader r(bytes.data(), bytes.size(), sName);
    // Decoding to loose values lets the Id be checked before a plan exists; Apply then fills a
    // fresh one.
    const RecordValues values = layout.Decode(r);
    // The save file keeps Id 0 for "no plan": a plan must have a number of its own.
    if (const long long lId = values.Int("Id"); lId < 1)
        throw platform::FileFormatError(sName + " is damaged: " + layout.Name() + " field Id holds " +
                                        std::to_string(lId) + ", below 1");
    Plan plan;
    layout.Apply(values, plan);
    return plan;
}

template <class Plan>
FileResult Store(std::int16_t iTeam, std::int16_t iPlan) {
    FileResult result;
    // An unknown team gives no list and an unknown id no plan; both return the empty result, so
    // there is no message to show.
    const auto* pList = Kind<Plan>::List(iTeam);
    const auto pPlan = pList ? pList->ItemById(iPlan) : nullptr;
    if (!pPlan)
        return result;
    // The path is filled in before the write, so a failed export still reports it, while iId stays
    // 0 until the write has succeeded.
    result.path = FilePath<Plan>(pPlan->GetName());
    try {
        platform::MakeRealFolder(GameplanFolder());
        platform::WriteFileAtomic(result.path, Bytes(*pPlan));
    } catch (const std::exception& e) {
        result.sMessage =
            "The gameplan could not be exported to " + result.path.string() + ": " + platform::ErrorWords(e);
        return result;
    }
    result.iId = pPlan->Id;
    result.sMessage = std::string(Kind<Plan>::kExported) + result.path.string() +
                      ". You can import into any other league from this spot.";
    return result;
}

template <class Plan>
FileResult Get(std::int16_t iTeam, const Picker& pick) {
    FileResult result;
    auto* pList = Kind<Plan>::List(iTeam);
    if (!pList)
        return result;
    // With an error_code these checks do not throw: a path that cannot be examined counts as no
    // folder here and as no file below.
    std::error_code ec;
    if (!fs::is_directory(GameplanFolder(), ec)) {
        result.sMessage = "There are no stored gameplans yet";
        return result;
    }
    // An empty Picker counts as a cancelled pick, since calling an empty std::function would
    // throw.
    const std::optional<std::string> sPicked = pick ? pick(Kind<Plan>::kPick) : std::nullopt;
    if (!sPicked || sPicked->empty() || !fs::is_regular_file(*sPicked, ec))
        return result;
    result.path = *sPicked;
    const std::string sName = result.path.string();
    Plan plan;
    try {
        // A longer file is refused by its size before it is read.
        plan = Decode<Plan>(platform::ReadFileBytes(result.path, Kind<Plan>::kSize), sName);
    } catch (const platform::FileFormatError& e) {
        result.sMessage = std::string("The gameplan could not be imported: ") + platform::ErrorWords(e);
        return result;
    }

    long long lId = plan.Id;
    // The search counts up from the plan's own number: with plans 3 and 4 in the list, an imported
    // plan 3 becomes 5, and lower gaps are not used. lId is wider than the 16-bit Id, so it can
    // step to 32768 and show that nothing is free instead of wrapping round.
    while (pList->Exists(lId) && lId <= std::numeric_limits<std::int16_t>::max())
        ++lId;
    if (lId > std::numeric_limits<std::int16_t>::max()) {
        result.sMessage = "The gameplan could not be imported: " + sName + " is plan " + std::to_string(plan.Id) +
                          ", and the team holds every plan number from there to 32767.";
        return result;
    }
    // The cast fits after the check above, and the number is set before the plan is copied for the
    // list.
    plan.Id = static_cast<std::int16_t>(lId);
    pList->Add(std::make_shared<Plan>(plan));
    result.iId = plan.Id;
    result.sMessage = std::string(Kind<Plan>::kAdded) + plan.GetName() + " has been added to your current team's list.";
    return result;
}

} // namespace

fs::path GameplanFolder() { return platform::DataPath("\\gameplan\\"); }
fs::path OffFilePath(const std::string& sPlanName) { return FilePath<clsOffGamePlan>(sPlanName); }
fs::path DefFilePath(const std::string& sPlanName) { return FilePath<clsDefGameplan>(sPlanName); }

std::vector<std::uint8_t> OffFileBytes(clsOffGamePlan& plan) { return Bytes(plan); }
std::vector<std::uint8_t> DefFileBytes(clsDefGameplan& plan) { return Bytes(plan); }

clsOffGamePlan DecodeOffFile(const std::vector<std::uint8_t>& bytes, const std::string& sName) {
    return Decode<clsOffGamePlan>(bytes, sName);
}
clsDefGameplan DecodeDefFile(const std::vector<std::uint8_t>& bytes, const std::string& sName) {
    return Decode<clsDefGameplan>(bytes, sName);
}

FileResult StoreOffGameplan(std::int16_t iTeam, std::int16_t iPlan) { return Store<clsOffGamePlan>(iTeam, iPlan); }
FileResult StoreDefGameplan(std::int16_t iTeam, std::int16_t iPlan) { return Store<clsDefGameplan>(iTeam, iPlan); }
FileResult GetOffGameplan(std::int16_t iTeam, const Picker& pick) { return Get<clsOffGamePlan>(iTeam, pick); }
FileResult GetDefGameplan(std::int16_t iTeam, const Picker& pick) { return Get<clsDefGameplan>(iTeam, pick); }

} // namespace modGameplanFiles
