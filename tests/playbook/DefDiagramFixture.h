#pragma once
// The defensive diagram's tests: the tables copied apart from the code
// (data/def_diagram_tables.txt), a program folder holding the pictures, and a
// small team whose defensive chart names a distinct player at every place.
#include "core/clsConfig.h"
#include "core/clsName.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "playbook/DiagramElement.h"
#include "playbook/clsDefDepth.h"
#include "playbook/modFormations.h"
#include "playbook/modPlays.h"
#include "platform/Paths.h"

#include "PlaybookFixture.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace playbook_tests {

// One picture as a test sees it: the file's name without folder and extension
// ("" for no picture) and its top left corner.
struct Seen {
    std::string sName;
    std::int32_t lLeft = 0;
    std::int32_t lTop = 0;
    bool operator==(const Seen&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "\"" << s.sName << "\" at " << s.lLeft << ", " << s.lTop;
}

inline std::string NameOf(const DiagramElement& e) {
    return e.sPicture.empty() ? std::string() : std::filesystem::path(e.sPicture).stem().string();
}

inline Seen SeenOf(const DiagramElement& e) { return {NameOf(e), e.lLeft, e.lTop}; }

// The copied tables, keyed the way the placers are called.
struct DefDiagramData {
    std::map<std::string, std::pair<int, int>> spots;              // marker code -> Left, Top
    std::map<std::pair<int, int>, std::pair<std::string, std::string>> formations; // (formation, label) -> name, code
    std::map<int, std::pair<int, int>> goalLine;                   // marker -> Left, Top
    std::map<std::pair<int, int>, std::map<int, Seen>> rush;        // (formation, kind) -> slot -> picture
    std::map<std::pair<int, int>, Seen> blitz;                      // (formation, slot)
    std::map<std::pair<int, int>, std::map<int, Seen>> zones;       // (formation, zone code) -> slot -> picture
    struct Row {
        int iFormation = 0;
        int iRush = 0;
        std::vector<std::string> asCalls; // "Z10", "B6"
    };
    std::map<int, Row> rows; // by play id

    // The line size of a formation: the slots its straight rush draws.
    int LineSize(int iFormation) const {
        const auto it = rush.find({iFormation, 1});
        return it == rush.end() ? 0 : static_cast<int>(it->second.size());
    }
};

inline const DefDiagramData& Data() {
    static const DefDiagramData data = [] {
        DefDiagramData d;
        std::ifstream in(testing_support::TempFolders::SourceFolder() / "tests/playbook/data/def_diagram_tables.txt");
        std::string sLine;
        while (std::getline(in, sLine)) {
            std::istringstream ss(sLine);
            std::string sKind;
            ss >> sKind;
            if (sKind == "spot") {
                std::string c;
                int l, t;
                ss >> c >> l >> t;
                d.spots[c] = {l, t};
            } else if (sKind == "formation") {
                int f, i;
                std::string n, c;
                ss >> f >> i >> n >> c;
                d.formations[{f, i}] = {n, c == "-" ? "" : c};
            } else if (sKind == "goalline") {
                int i, l, t;
                ss >> i >> l >> t;
                d.goalLine[i] = {l, t};
            } else if (sKind == "rush") {
                int f, k, s;
                Seen p;
                ss >> f >> k >> s >> p.sName >> p.lLeft >> p.lTop;
                d.rush[{f, k}][s] = p;
            } else if (sKind == "blitz") {
                int f, s;
                Seen p;
                ss >> f >> s >> p.sName >> p.lLeft >> p.lTop;
                d.blitz[{f, s}] = p;
            } else if (sKind == "zone") {
                int f, z, s;
                Seen p;
                ss >> f >> z >> s >> p.sName >> p.lLeft >> p.lTop;
                d.zones[{f, z}][s] = p;
            } else if (sKind == "row") {
                int id;
                DefDiagramData::Row r;
                ss >> id >> r.iFormation >> r.iRush;
                std::string c;
                while (ss >> c)
                    if (c != "-")
                        r.asCalls.push_back(c);
                d.rows[id] = r;
            }
        }
        return d;
    }();
    return data;
}

// The 24 assignment pictures the folder must hold, copied from the tables.
inline const std::vector<std::string>& PictureNames() {
    static const std::vector<std::string> names = {
        "dl-rush-middle", "dl-rush-left", "dl-rush-right", "lde-zone", "rde-zone",
        "db-lb-zone-up", "db-lb-zone-down", "db-lb-zone-left", "db-lb-zone-right",
        "db-lb-zone-up-left", "db-lb-zone-up-right", "db-lb-zone-down-left", "db-lb-zone-down-right",
        "wlb-blitz", "mlb-blitz", "slb-blitz", "lolb-blitz", "lilb-blitz", "rilb-blitz", "rolb-blitz",
        "pcb-blitz", "scb-blitz", "fs-blitz", "ss-blitz"};
    return names;
}

inline std::filesystem::path DefPictureFolder() {
    return platform::ProgramFolder() / "graphics" / "screens" / "defplaydiagram";
}

inline void Touch(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "GIF89a";
}

// A league reset with the play catalogue, in a temporary program folder that
// holds every plain assignment picture and the five player markers.
class DefDiagramTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        modPlays::BuildPlayCatalogue();
        modFormations::BuildFormations();
        for (const std::string& s : PictureNames())
            Touch(DefPictureFolder() / (s + ".gif"));
        for (const char* c : {"red", "orange", "yellow", "green", "blue"})
            Touch(platform::ProgramFolder() / "graphics" / "screens" / "offplaydiagram" / (std::string(c) + "-player.gif"));
    }

    testing_support::TempFolders m_folders;
};

// Every picture at a place of its own with an old image, so that a test sees
// what a call moved, loaded, emptied or left alone.
template <std::size_t N>
std::array<DiagramElement, N> Sentinels() {
    std::array<DiagramElement, N> a{};
    for (std::size_t s = 0; s < N; ++s) {
        a[s].sPicture = "old-" + std::to_string(s);
        a[s].lLeft = static_cast<std::int32_t>(7000 + s);
        a[s].lTop = static_cast<std::int32_t>(9000 + s);
    }
    return a;
}

} // namespace playbook_tests
