// The read-only assets the build lays into the program folder: the name files in
// the format their reader expects, the league site's style sheet and the drawn
// pictures where the game looks for them.
#include "platform/Database.h"
#include "platform/Paths.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolders;

// The mapped path has to be relative: fs::path's / would drop the asset folder if its right side
// were absolute.
fs::path Asset(const std::string& sGamePath) { return TempFolders::AssetSource() / platform::MapGamePath(sGamePath); }

// Reads in binary mode so that carriage returns and picture bytes arrive unchanged. A file that
// cannot be opened gives an empty string and no error, so a caller has to check for that itself.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The items of a name file as the game reads them: an item ends at a comma or a
// line end, a quoted item may hold commas, an empty line is one empty item.
std::vector<std::string> ReadItems(const std::string& sText) {
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i < sText.size()) {
        std::string item;
        // The text between the quotes is taken as it stands, and what follows the closing quote up
        // to the next separator is dropped: "Lee, Jr",5 gives Lee, Jr and then 5. Without a
        // closing quote, close is npos, the count becomes a huge value that substr cuts at the end
        // of the text, and the item takes the rest.
        if (sText[i] == '"') {
            const std::size_t close = sText.find('"', i + 1);
            item = sText.substr(i + 1, close - i - 1);
            i = close == std::string::npos ? sText.size() : close + 1;
            while (i < sText.size() && sText[i] != ',' && sText[i] != '\n')
                ++i;
        } else {
            while (i < sText.size() && sText[i] != ',' && sText[i] != '\n')
                item += sText[i++];
        }
        // Splitting at the line feed leaves the carriage return of a Windows line end on an
        // unquoted item: the 12 of Adam,12 would otherwise keep a third character and
        // IsWholeNumber would refuse it.
        if (!item.empty() && item.back() == '\r')
            item.pop_back();
        items.push_back(item);
        // When the separator was the last character this ends the loop, so a final line end adds
        // no empty item, while two line ends in a row add one.
        ++i; // the comma or the line end
    }
    return items;
}

// A name of a name file: a capital and then letters, at most 15 in all.
bool IsPlainName(const std::string& s) {
    // The cast to unsigned char is needed because isupper is undefined for the negative values a
    // plain char may hold. Hyphens, apostrophes and blanks fail the letter test.
    return !s.empty() && s.size() <= 15 && std::isupper(static_cast<unsigned char>(s[0])) &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}

// At most five digits and no sign, so the stol and stoi calls made after this check cannot
// overflow. 99999 still passes, which is why the weights get a narrower limit of their own.
bool IsWholeNumber(const std::string& s) {
    return !s.empty() && s.size() <= 5 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The class names that open a rule ("td.c2, .c2 {" gives c2), comments left out.
std::set<std::string> RuleClasses(const std::string& sCss) {
    std::string s;
    for (std::size_t i = 0; i < sCss.size();) {
        // Comments go first, so that a class or a brace written inside one cannot look like a
        // rule. An unclosed comment swallows the rest of the sheet.
        if (sCss.compare(i, 2, "/*") == 0) {
            const std::size_t end = sCss.find("*/", i + 2);
            i = end == std::string::npos ? sCss.size() : end + 2;
        } else {
            s += sCss[i++];
        }
    }
    std::set<std::string> classes;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        // A letter or underscore must follow the dot, so the .5 of a number is passed over.
        if (s[i] != '.' || !(std::isalpha(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '_'))
            continue;
        std::size_t end = i + 1;
        while (end < s.size() && (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '_' || s[end] == '-'))
            ++end;
        // The next brace or semicolon tells a selector from a value: in "td.c2, .c2 {" both names
        // reach an opening brace, while in "url(dot.gif);" the semicolon comes first and gif is
        // not taken for a class.
        const std::size_t next = s.find_first_of("{};", end);
        if (next != std::string::npos && s[next] == '{')
            classes.insert(s.substr(i + 1, end - i - 1));
        // The loop's own step then lands on the character after the name, so the second dot of
        // .c1.c2 is still seen.
        i = end - 1;
    }
    return classes;
}

struct PictureSize {
    std::string sFormat;
    int w = 0, h = 0;
};

// Format and size from the file's own header; nothing for a file that is not a
// whole JPEG or GIF picture.
std::optional<PictureSize> ReadPictureHeader(const fs::path& path) {
    // A missing file reads as an empty string, matches neither signature and ends as nullopt.
    const std::string d = ReadAll(path);
    // Without the cast, bytes from 0x80 up could turn negative and spoil the comparisons and
    // shifts below.
    auto byte = [&d](std::size_t at) { return static_cast<unsigned char>(d[at]); };
    if (d.size() > 13 && (d.compare(0, 6, "GIF89a") == 0 || d.compare(0, 6, "GIF87a") == 0)) {
        // A GIF closes with the trailer byte 0x3B, so a file cut short is refused although its
        // header can be read.
        if (byte(d.size() - 1) != 0x3B)
            return std::nullopt;
        // GIF stores its sizes low byte first: the hex bytes 50 00 40 00 from offset 6 read as 80
        // by 64.
        return PictureSize{"gif", byte(6) | (byte(7) << 8), byte(8) | (byte(9) << 8)};
    }
    if (d.size() > 4 && byte(0) == 0xFF && byte(1) == 0xD8) {
        // A JPEG closes with the end marker FF D9, so this refuses a cut file and one with bytes
        // added after the marker.
        if (byte(d.size() - 2) != 0xFF || byte(d.size() - 1) != 0xD9)
            return std::nullopt;
        std::size_t at = 2;
        // Walks the segments that follow the start marker. The furthest byte read is at + 8, which
        // the bound covers.
        while (at + 9 < d.size() && byte(at) == 0xFF) {
            const int marker = byte(at + 1);
            const std::size_t length = (byte(at + 2) << 8) | byte(at + 3);
            // Frame headers carry the size. They use the markers C0 to CF, except C4, C8 and CC,
            // which are not frames. Height comes before width, high byte first: 00 C9 02 04 from
            // at + 5 is a picture 516 wide and 201 high.
            const bool bFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (bFrame)
                return PictureSize{"jpg", (byte(at + 7) << 8) | byte(at + 8), (byte(at + 5) << 8) | byte(at + 6)};
            // The length counts its own two bytes but not the marker's two, hence the extra 2: a
            // segment of length 16 at offset 2 is followed by the next one at 20.
            at += 2 + length;
        }
    }
    return std::nullopt;
}

TEST(Assets, NameFilesHoldWeightedNamesAfterTheirHeadings) {
    struct NameFile {
        const char* sPath;
        std::size_t headings;
    };
    // The number is how many heading items come before the first name. If it is off by one, names
    // and weights change places in the loop below.
    for (const NameFile& file : {NameFile{"\\Names\\firstnames.txt", 6}, NameFile{"\\Names\\lastnames.txt", 5}}) {
        SCOPED_TRACE(file.sPath);
        const std::vector<std::string> items = ReadItems(ReadAll(Asset(file.sPath)));
        // Stops at a missing file, whose item list is empty; the unsigned subtraction below would
        // otherwise wrap around.
        ASSERT_GT(items.size(), file.headings);
        const std::size_t entries = items.size() - file.headings;
        EXPECT_EQ(entries % 2, 0u) << "a name without a weight at the end";

        std::set<std::string> seen;
        long total = 0;
        // Testing i + 1 keeps a last name without a weight from reading past the end.
        for (std::size_t i = file.headings; i + 1 < items.size(); i += 2) {
            const std::string& sName = items[i];
            const std::string& sWeight = items[i + 1];
            // a name the reader would take from a shifted pairing is a number or empty
            EXPECT_TRUE(IsPlainName(sName)) << "item " << i << ": " << sName;
            // With the case folded, Lee and LEE count as the same name.
            std::string sKey = sName;
            std::transform(sKey.begin(), sKey.end(), sKey.begin(), [](unsigned char c) { return std::tolower(c); });
            EXPECT_TRUE(seen.insert(sKey).second) << "repeated name " << sName;
            // An ASSERT, because stol throws on text that does not start with a number.
            ASSERT_TRUE(IsWholeNumber(sWeight)) << sName << " weighs " << sWeight;
            const long weight = std::stol(sWeight);
            EXPECT_GE(weight, 1) << sName << " could never be drawn";
            EXPECT_LE(weight, 32767) << sName;
            total += weight;
        }
        EXPECT_GE(seen.size(), 300u) << "too few names for a varied league";
        EXPECT_LE(total, 32767) << "the weights of one file must sum to a 16-bit whole number";
    }
}

TEST(Assets, StyleSheetDefinesEveryClassThePagesUse) {
    const std::string sCss = ReadAll(Asset("\\htmlfiles\\styles.css"));
    // Without this check two missing sheets would read as two empty strings and pass the
    // comparison.
    ASSERT_FALSE(sCss.empty());
    // The reports pages of every save take the same sheet.
    EXPECT_EQ(ReadAll(Asset("\\reports\\styles.css")), sCss);
    // Counts in the raw text, so an unpaired brace inside a comment fails as well.
    EXPECT_EQ(std::count(sCss.begin(), sCss.end(), '{'), std::count(sCss.begin(), sCss.end(), '}'));
    const std::set<std::string> defined = RuleClasses(sCss);
    for (const char* sClass : {"main", "standard", "c1", "c2", "c3", "c5", "c6", "c7", "c8", "c9"})
        EXPECT_TRUE(defined.count(sClass)) << "no rule for class " << sClass;
}

TEST(Assets, PicturesLieWhereTheGameAsksForThemInTheirSize) {
    struct Expected {
        const char* sGamePath;
        const char* sFormat;
        int w, h;
    };
    const Expected pictures[] = {
        {"\\graphics\\screens\\misc\\messagebox.jpg", "jpg", 516, 201},
        {"\\graphics\\screens\\misc\\messageboxcontinuelit.jpg", "jpg", 125, 45},
        {"\\graphics\\screens\\misc\\messageboxyesunlit.jpg", "jpg", 125, 45},
        {"\\graphics\\screens\\misc\\messageboxnolit.jpg", "jpg", 128, 45},
        {"\\graphics\\screens\\misc\\load.jpg", "jpg", 125, 45},
        {"\\graphics\\screens\\misc\\cancellit.jpg", "jpg", 128, 45},
        {"\\graphics\\screens\\misc\\blue-dot.gif", "gif", 12, 12},
        {"\\graphics\\screens\\misc\\black-dot.gif", "gif", 12, 12},
        {"\\graphics\\helmets\\team\\default.gif", "gif", 80, 64},
        {"\\graphics\\helmets\\black\\default.gif", "gif", 64, 52},
        {"\\graphics\\skins\\Default\\closebuttonlit.jpg", "jpg", 52, 24},
        {"\\graphics\\skins\\Default\\closebuttonbottomlit.jpg", "jpg", 120, 30},
        {"\\graphics\\skins\\Default\\closematchuplit.jpg", "jpg", 140, 24},
        {"\\graphics\\screens\\schedule\\schedule.jpg", "jpg", 782, 630},
        {"\\graphics\\screens\\schedule\\reqbothlit.jpg", "jpg", 210, 64},
        {"\\graphics\\screens\\transfer\\transfer.jpg", "jpg", 782, 630},
        {"\\graphics\\screens\\transfer\\removescholarshiplit.jpg", "jpg", 160, 32},
        {"\\graphics\\screens\\createleague\\createleague.jpg", "jpg", 782, 722},
        {"\\graphics\\screens\\createleague\\cancellit.jpg", "jpg", 264, 40},
        {"\\graphics\\screens\\createleague\\savebotlit.jpg", "jpg", 84, 24},
        {"\\graphics\\screens\\createleague\\randomizelit.jpg", "jpg", 220, 28},
        {"\\graphics\\screens\\multiplayer\\commish.jpg", "jpg", 782, 630},
        {"\\graphics\\screens\\multiplayer\\importfileslit.jpg", "jpg", 212, 30},
        {"\\graphics\\screens\\multiplayer\\savebottomlit.jpg", "jpg", 110, 30},
        {"\\graphics\\screens\\misc\\toggle-button-lit.gif", "gif", 16, 16},
        {"\\graphics\\screens\\weekschedule\\gamepreview.jpg", "jpg", 782, 630},
        {"\\graphics\\screens\\weekschedule\\simseasonlit.jpg", "jpg", 240, 30},
        {"\\graphics\\screens\\misc\\snowy.gif", "gif", 28, 28},
        {"\\graphics\\screens\\misc\\dome.gif", "gif", 28, 28},
        {"\\graphics\\screens\\misc\\changepos.jpg", "jpg", 520, 330},
        {"\\graphics\\screens\\misc\\changeposlit.jpg", "jpg", 130, 40},
        {"\\graphics\\screens\\misc\\changeposcancellit.jpg", "jpg", 130, 40},
        {"\\graphics\\screens\\standings\\standings.jpg", "jpg", 782, 630},
        {"\\graphics\\screens\\standings\\standingsdiv.jpg", "jpg", 782, 630},
        {"\\graphics\\screens\\polls\\top25.jpg", "jpg", 782, 630},
        {"\\graphics\\screens\\polls\\polls.jpg", "jpg", 782, 630},
        {"\\graphics\\fac\\alumni.jpg", "jpg", 60, 80},
        {"\\graphics\\fac\\k001c.jpg", "jpg", 60, 80},
        {"\\htmlfiles\\sidelinecol.jpg", "jpg", 266, 111},
        {"\\htmlfiles\\sidelinelogo.jpg", "jpg", 200, 83},
        {"\\htmlfiles\\checkmark.jpg", "jpg", 14, 14},
    };
    for (const Expected& e : pictures) {
        SCOPED_TRACE(e.sGamePath);
        // The ASSERT guards the dereferences after it and ends the test at the first missing
        // picture; a wrong size is only recorded and the remaining pictures are still read.
        const std::optional<PictureSize> size = ReadPictureHeader(Asset(e.sGamePath));
        ASSERT_TRUE(size.has_value()) << "missing or not a whole picture";
        EXPECT_EQ(size->sFormat, e.sFormat);
        EXPECT_EQ(size->w, e.w);
        EXPECT_EQ(size->h, e.h);
    }
}

// Both face sets of every group must hold pictures numbered without gaps, each
// photo code in all three moods, or players drawn into a set get no face.
TEST(Assets, FaceSetsAreCompleteForEveryGroup) {
    const fs::path folder = Asset("\\graphics\\fac\\alumni.jpg").parent_path();
    std::map<std::string, std::map<int, std::string>> moods; // group -> number -> letters
    for (const auto& entry : fs::directory_iterator(folder)) {
        // <group><nnn><mood>.jpg
        const std::string sName = entry.path().filename().string();
        // Three digits, the mood letter and .jpg make the 8 characters after the group: qb001a.jpg
        // has its first digit at 2 and a length of 10, and gives group qb, number 1, mood a. Names
        // of another shape, such as alumni.jpg, are passed over.
        const std::size_t digits = sName.find_first_of("0123456789");
        if (digits == std::string::npos || digits == 0 || sName.size() != digits + 8 ||
            sName.compare(digits + 4, 4, ".jpg") != 0 || !IsWholeNumber(sName.substr(digits, 3)))
            continue;
        // A folder is listed in no fixed order, so the letters of a number may gather as "cab";
        // they are sorted before the comparison.
        moods[sName.substr(0, digits)][std::stoi(sName.substr(digits, 3))] += sName[digits + 3];
    }
    for (const char* sGroup : {"qb", "rb", "wr", "te", "ol", "dl", "lb", "db", "k"}) {
        SCOPED_TRACE(sGroup);
        // For a group without pictures, operator[] adds an empty map, and the count check then
        // fails for both sets.
        const std::map<int, std::string>& numbers = moods[sGroup];
        for (const auto& [first, last] : {std::pair{1, 499}, std::pair{500, 999}}) {
            int count = 0;
            int highest = 0;
            for (const auto& [number, letters] : numbers) {
                if (number < first || number > last)
                    continue;
                ++count;
                // The map runs in rising order of number, so the last one kept is the highest.
                highest = number;
                std::string sSorted = letters;
                std::sort(sSorted.begin(), sSorted.end());
                EXPECT_EQ(sSorted, "abc") << "photo code " << number;
            }
            EXPECT_GT(count, 0) << "empty set from " << first;
            // The numbers are distinct, so the two sides agree only if none is left out: 500, 501
            // and 503 give 4 against a count of 3. An empty first set would pass with 0 on both
            // sides, which is why the count is checked above.
            EXPECT_EQ(highest - first + 1, count) << "a gap in the set from " << first;
        }
    }
}

TEST(Assets, EveryTeamOfTheTemplateHasBothHelmets) {
    const fs::path stats = TempFolders::AssetSource() / "pstats.dat";
    if (!fs::exists(stats))
        GTEST_SKIP() << "no league template in this build";
    platform::Database db;
    db.Open(stats);
    for (const platform::DbRow& row : db.Query("SELECT Abbr FROM Teams ORDER BY Id")) {
        // Builds the file stem from the abbreviation: "T B" becomes t_b, and the files are then
        // t_b-t.gif for the team helmet and t_b.gif for the black one.
        std::string sStem = row["Abbr"].AsText();
        std::replace(sStem.begin(), sStem.end(), ' ', '_');
        std::transform(sStem.begin(), sStem.end(), sStem.begin(), [](unsigned char c) { return std::tolower(c); });
        SCOPED_TRACE(sStem);
        const std::optional<PictureSize> team = ReadPictureHeader(Asset("\\graphics\\helmets\\team\\" + sStem + "-t.gif"));
        const std::optional<PictureSize> black = ReadPictureHeader(Asset("\\graphics\\helmets\\black\\" + sStem + ".gif"));
        // Both must be present before they are dereferenced; the test ends at the first team that
        // lacks one.
        ASSERT_TRUE(team && black);
        EXPECT_EQ(team->sFormat, "gif");
        EXPECT_EQ(black->sFormat, "gif");
    }
}

} // namespace
