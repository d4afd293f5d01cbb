// Writes the game's manual as a PDF from its plain-text source.
//   makemanual <source.txt> <output.pdf>
// The source: a line "# Title" is a heading, a line "- item" a list item, a
// blank line ends a paragraph; other lines join into the paragraph. Text is
// ASCII. The PDF uses the two standard Helvetica fonts every viewer has, so
// nothing is embedded, and is written with its cross-reference table.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// In points, 72 to the inch, which makes a US Letter page with 612 - 2 * 64 = 484 for text. Pdf
// repeats the page size as digits in its MediaBox, so change both.
constexpr double kPageW = 612, kPageH = 792, kMargin = 64;
constexpr double kBody = 11, kHeading = 16, kLeading = 1.35;

// Helvetica's advance widths (thousandths of the size) for ' ' to '~'.
constexpr int kWidths[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611, 778,
    722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278,
    278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};

// Bytes outside the table count as 556, the width of the '?' that Escape prints for them. Bold has
// no table of its own and is taken as 6% wider. "Hi" at 11 points gives (722 + 222) * 11 / 1000 =
// 10.4.
double TextWidth(const std::string& s, double dSize, bool bBold) {
    double w = 0;
    for (unsigned char c : s)
        w += (c >= 32 && c <= 126 ? kWidths[c - 32] : 556) * (bBold ? 1.06 : 1.0);
    return w * dSize / 1000.0;
}

// Parentheses delimit a PDF string and the backslash escapes, so each gets a backslash: f(x)
// becomes f\(x\). Applied only on output, since the added backslashes must not count in TextWidth.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) ? '?' : c;
    }
    return out;
}

struct Line {
    std::string sText;
    double dSize;
    bool bBold;
    double dIndent;
    double dSpaceBefore;
};

// Fills each line with as many words as fit. Runs of white space shrink to one space, and text
// without words gives no lines.
std::vector<std::string> Wrap(const std::string& sText, double dWidth, double dSize, bool bBold) {
    std::vector<std::string> lines;
    std::istringstream words(sText);
    std::string sWord, sLine;
    while (words >> sWord) {
        const std::string sTry = sLine.empty() ? sWord : sLine + " " + sWord;
        // The test for an empty line lets a word wider than dWidth stand alone and overhang;
        // without it an empty line would be pushed first.
        if (!sLine.empty() && TextWidth(sTry, dSize, bBold) > dWidth) {
            lines.push_back(sLine);
            sLine = sWord;
        } else {
            sLine = sTry;
        }
    }
    if (!sLine.empty())
        lines.push_back(sLine);
    return lines;
}

// The source's blocks laid out as lines.
std::vector<Line> Layout(std::istream& in) {
    std::vector<Line> out;
    std::string sPara;
    bool bItem = false;
    // Ends the open block: wraps it, adds its lines and resets the text and the item flag. With no
    // text it does nothing, so repeated blank lines add no space.
    auto flush = [&] {
        if (sPara.empty())
            return;
        const double dIndent = bItem ? 14 : 0;
        bool bFirst = true;
        for (const std::string& s : Wrap(sPara, kPageW - 2 * kMargin - dIndent, kBody, false)) {
            // An item's dash starts at 4 and takes 6.7 points, so its text begins at about 10.7,
            // left of the following lines at 14. The first line therefore fits although it was
            // wrapped without the dash.
            out.push_back({(bFirst && bItem ? "- " : "") + s, kBody, false, bFirst && bItem ? 4 : dIndent,
                           bFirst ? (bItem ? 3.0 : 8.0) : 0.0});
            bFirst = false;
        }
        sPara.clear();
        bItem = false;
    };
    std::string sRaw;
    while (std::getline(in, sRaw)) {
        // A carriage return left from a CRLF source would make a blank line look like text and
        // keep the paragraph open.
        if (!sRaw.empty() && sRaw.back() == '\r')
            sRaw.pop_back();
        if (sRaw.rfind("# ", 0) == 0) {
            flush();
            for (const std::string& s : Wrap(sRaw.substr(2), kPageW - 2 * kMargin, kHeading, true))
                out.push_back({s, kHeading, true, 0, 18});
        } else if (sRaw.rfind("- ", 0) == 0) {
            // Must come before bItem is set, because flush reads the flag for the previous block
            // and then clears it.
            flush();
            bItem = true;
            sPara = sRaw.substr(2);
        } else if (sRaw.find_first_not_of(' ') == std::string::npos) {
            flush();
        } else {
            // Leading spaces go, so an indented line continues the open item: "- one" and "  two"
            // give "one two".
            sPara += (sPara.empty() ? "" : " ") + sRaw.substr(sRaw.find_first_not_of(' '));
        }
    }
    flush();
    return out;
}

// Page content streams, each line placed from the top of its page.
std::vector<std::string> Pages(const std::vector<Line>& lines) {
    std::vector<std::string> pages;
    std::ostringstream page;
    // PDF measures y from the bottom of the page, so the baseline starts at 728 and falls.
    double y = kPageH - kMargin;
    int iPage = 1;
    auto footer = [&] {
        page << "BT /F1 9 Tf " << (kPageW / 2 - 10) << " " << (kMargin / 2) << " Td (" << iPage << ") Tj ET\n";
    };
    for (const Line& l : lines) {
        const double dStep = l.dSize * kLeading + l.dSpaceBefore;
        // Checked before drawing. At y = 70 a following body line needs 11 * 1.35 = 14.85 and
        // would land at 55.15, below the margin, so it opens the next page at 713.15.
        if (y - dStep < kMargin) {
            footer();
            pages.push_back(page.str());
            page.str({});
            ++iPage;
            y = kPageH - kMargin;
        }
        y -= dStep;
        page << "BT /" << (l.bBold ? "F2" : "F1") << " " << l.dSize << " Tf " << (kMargin + l.dIndent) << " " << y
             << " Td (" << Escape(l.sText) << ") Tj ET\n";
    }
    // The last page is still open here. Even an empty source yields one page, with only its
    // number.
    footer();
    pages.push_back(page.str());
    return pages;
}

std::string Pdf(const std::vector<std::string>& pages) {
    std::ostringstream pdf;
    std::vector<std::size_t> offsets;
    // Objects are numbered by the order of these calls, and offsets[k] is the byte position of
    // object k + 1. The numbers written into the references below rely on that order.
    auto object = [&](const std::string& sBody) {
        offsets.push_back(static_cast<std::size_t>(pdf.tellp()));
        pdf << offsets.size() << " 0 obj\n" << sBody << "\nendobj\n";
    };
    pdf << "%PDF-1.4\n";
    // 1 catalog, 2 page tree, 3 and 4 fonts, then a page and its content for each page.
    const std::size_t n = pages.size();
    std::string sKids;
    // Page i is object 5 + 2i and its content 6 + 2i; two pages give the kids 5 and 7.
    for (std::size_t i = 0; i < n; ++i)
        sKids += std::to_string(5 + 2 * i) + " 0 R ";
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [" + sKids + "] /Count " + std::to_string(n) + " >>");
    object("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    object("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    for (std::size_t i = 0; i < n; ++i) {
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> "
               ">> /Contents " + std::to_string(6 + 2 * i) + " 0 R >>");
        object("<< /Length " + std::to_string(pages[i].size()) + " >>\nstream\n" + pages[i] + "endstream");
    }
    const std::size_t xref = static_cast<std::size_t>(pdf.tellp());
    pdf << "xref\n0 " << offsets.size() + 1 << "\n0000000000 65535 f \n";
    for (std::size_t off : offsets) {
        char entry[32];
        // A cross-reference entry must be exactly 20 bytes, which the space before the newline
        // completes.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", off);
        pdf << entry;
    }
    pdf << "trailer\n<< /Size " << offsets.size() + 1 << " /Root 1 0 R >>\nstartxref\n" << xref << "\n%%EOF\n";
    return pdf.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: makemanual <source.txt> <output.pdf>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "makemanual: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::string sPdf = Pdf(Pages(Layout(in)));
    // Written beside the target and renamed over it, so a failed run leaves no half file.
    const std::string sTemp = std::string(argv[2]) + ".tmp";
    {
        // Binary mode keeps each newline one byte; a translated one would shift the offsets and
        // stream lengths.
        std::ofstream out(sTemp, std::ios::binary);
        out << sPdf;
        if (!out) {
            std::cerr << "makemanual: cannot write " << sTemp << "\n";
            return 1;
        }
    }
    // The block above has closed the file, so its buffered bytes are written out before the
    // rename.
    if (std::rename(sTemp.c_str(), argv[2]) != 0) {
        std::cerr << "makemanual: cannot replace " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
