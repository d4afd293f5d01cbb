// Finds a file that compiles only beside others: inside its unity batch, or
// through the precompiled header, a unit sees every header its neighbours
// included, so a missing include goes unnoticed until the build without batches.
//
// The check reads every source and header under the folders it is given and
// follows their includes (the system's too) without compiling anything. A file
// fails when it names something that none of the files it includes, directly
// or through others, declares:
//   - a qualified name N::Y, N one of the game's namespaces or std: no included
//     file opens namespace N and mentions Y;
//   - a qualified name C::Y, C a class of the game named cls...: no included
//     file mentions Y;
//   - a class of the game named cls..., frm..., dt... or Mod..., or a Qt
//     class Q...: a header needs it declared (a forward declaration counts),
//     a unit needs its definition;
//   - a name of one of the game's namespaces used without it: the file does
//     not see that namespace (it opens it, defines a member of it, or includes
//     a using-directive for it) in a file that declares the name.
// A member reached through a pointer to a class only declared, the class not
// named in the unit, is not seen: the build without batches finds that one.
// Conditional compilation is ignored, so an include under #if counts; the check
// may miss a fault but does not refuse a file that compiles on its own.
//
// check_includes [-I dir]... [-S dir]... [-x dir]... folder...
//   -I a folder of the game's includes, searched first
//   -S a system include folder
//   -x a folder not to check (fixtures)
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Token {
    std::string sText; // an identifier, "::" or one other punctuation character
    int iLine = 0;
};

struct Include {
    std::string sName;
    bool bAngled = false;
    bool bNext = false;
};

struct FileFacts {
    bool bGame = false;
    bool bPastes = false;         // a macro pastes names together (Get##name): its names are not all seen
    bool bUsingDirective = false; // "using namespace X": X's names are seen through this file's namespaces
    std::vector<std::string> asIncludes; // resolved paths
    std::unordered_set<std::string> names;       // every identifier
    std::unordered_set<std::string> unqualified; // identifiers not after "::"
    std::unordered_set<std::string> namespaces;  // opened with "namespace N"
    std::unordered_set<std::string> classes;     // class, struct, union, enum, alias heads
    std::unordered_set<std::string> defined;     // of those, the ones defined here (not only declared)
    std::unordered_set<std::string> aliases;     // of those, the aliases (using X = ..., typedef)
    // Names declared at the scope of a namespace ("" the anonymous one), at
    // file scope and inside a class; and the names this file declares anywhere.
    std::unordered_map<std::string, std::unordered_set<std::string>> inNamespace;
    std::unordered_set<std::string> global, members, declared;
    std::unordered_set<std::string> usingNamespaces; // using namespace N;
    std::unordered_set<std::string> usingNames;      // using N::Y;
    std::unordered_set<std::string> definesIn;       // void N::Y(...) { ... }
    std::unordered_set<std::string> adl;             // functions an argument's namespace finds unqualified
    std::vector<std::pair<std::string, int>> calls;  // unqualified names as they are used, for namespace members
    struct Use {
        std::string sScope, sName;
        int iLine;
    };
    std::vector<Use> qualified;
    std::vector<std::pair<std::string, int>> tokens; // identifiers in order, for class uses
};

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Splits a file into tokens, leaving out comments, string and character
// literals; the include directives are returned apart.
void Tokenize(const std::string& s, std::vector<Token>& tokens, std::vector<Include>& includes) {
    std::size_t i = 0;
    int iLine = 1;
    bool bLineStart = true;
    const std::size_t n = s.size();
    auto skipSpace = [&](std::size_t& j) {
        while (j < n && (s[j] == ' ' || s[j] == '\t'))
            ++j;
    };
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            ++iLine;
            ++i;
            bLineStart = true;
            continue;
        }
        if (c == '\\' && i + 1 < n && s[i + 1] == '\n') {
            i += 2;
            ++iLine;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            while (i < n && s[i] != '\n') {
                if (s[i] == '\\' && i + 1 < n && s[i + 1] == '\n') {
                    ++iLine;
                    ++i;
                }
                ++i;
            }
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(s[i] == '*' && s[i + 1] == '/')) {
                if (s[i] == '\n')
                    ++iLine;
                ++i;
            }
            i += 2;
            continue;
        }
        if (c == '#' && bLineStart) {
            std::size_t j = i + 1;
            skipSpace(j);
            std::size_t k = j;
            while (k < n && IsIdentChar(s[k]))
                ++k;
            const std::string sDirective = s.substr(j, k - j);
            if (sDirective == "include" || sDirective == "include_next") {
                skipSpace(k);
                if (k < n && (s[k] == '"' || s[k] == '<')) {
                    const char cEnd = s[k] == '"' ? '"' : '>';
                    const std::size_t e = s.find(cEnd, k + 1);
                    if (e != std::string::npos && s.find('\n', k) > e)
                        includes.push_back({s.substr(k + 1, e - k - 1), cEnd == '>', sDirective == "include_next"});
                }
                while (k < n && s[k] != '\n')
                    ++k;
                i = k;
                continue;
            }
            if (sDirective == "define") {
                skipSpace(k);
                std::size_t e = k;
                while (e < n && IsIdentChar(s[e]))
                    ++e;
                if (e > k) {
                    tokens.push_back({"#define", iLine});
                    i = k;
                    bLineStart = false;
                    continue;
                }
            }
            // Other directives (#if, #endif, #pragma ...) are left out whole.
            while (k < n && s[k] != '\n') {
                if (s[k] == '\\' && k + 1 < n && s[k + 1] == '\n')
                    ++iLine, ++k;
                ++k;
            }
            i = k;
            continue;
        }
        bLineStart = false;
        if (IsIdentStart(c)) {
            std::size_t j = i;
            while (j < n && IsIdentChar(s[j]))
                ++j;
            std::string sWord = s.substr(i, j - i);
            // A raw string literal: R"delim( ... )delim", with an optional prefix.
            if (j < n && s[j] == '"' &&
                (sWord == "R" || sWord == "LR" || sWord == "uR" || sWord == "UR" || sWord == "u8R")) {
                const std::size_t p = s.find('(', j);
                if (p != std::string::npos) {
                    const std::string sEnd = ")" + s.substr(j + 1, p - j - 1) + "\"";
                    const std::size_t e = s.find(sEnd, p);
                    const std::size_t stop = e == std::string::npos ? n : e + sEnd.size();
                    iLine += static_cast<int>(std::count(s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(stop), '\n'));
                    i = stop;
                    continue;
                }
            }
            tokens.push_back({std::move(sWord), iLine});
            i = j;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            // A number, digit separators and exponents included.
            std::size_t j = i + 1;
            while (j < n) {
                const char d = s[j];
                if (IsIdentChar(d) || d == '.')
                    ++j;
                else if (d == '\'' && j + 1 < n && IsIdentChar(s[j + 1]))
                    ++j;
                else if ((d == '+' || d == '-') && (s[j - 1] == 'e' || s[j - 1] == 'E' || s[j - 1] == 'p' || s[j - 1] == 'P'))
                    ++j;
                else
                    break;
            }
            i = j;
            continue;
        }
        if (c == '"' || c == '\'') {
            std::size_t j = i + 1;
            while (j < n && s[j] != c && s[j] != '\n') {
                if (s[j] == '\\')
                    ++j;
                ++j;
            }
            i = j + 1;
            continue;
        }
        if (c == ':' && i + 1 < n && s[i + 1] == ':') {
            tokens.push_back({"::", iLine});
            i += 2;
            continue;
        }
        tokens.push_back({std::string(1, c), iLine});
        ++i;
    }
}

bool IsKeyword(const std::string& s) {
    static const std::unordered_set<std::string> k = {"alignas", "final", "const", "volatile", "constexpr", "inline"};
    return k.count(s) != 0;
}

bool IsMacroWord(const std::string& s) {
    // Export and attribute macros stand between "class" and the name: all capitals.
    if (s.size() < 2)
        return false;
    bool bLetter = false;
    for (const char c : s) {
        if (std::islower(static_cast<unsigned char>(c)))
            return false;
        bLetter = bLetter || std::isupper(static_cast<unsigned char>(c));
    }
    return bLetter;
}

// The place after the bracket that closes the one at j.
std::size_t PastBalanced(const std::vector<Token>& t, std::size_t j, const char* sOpen, const char* sClose) {
    int iDepth = 0;
    for (; j < t.size(); ++j) {
        if (t[j].sText == sOpen)
            ++iDepth;
        else if (t[j].sText == sClose && --iDepth == 0)
            break;
    }
    return j + 1;
}

bool IsStatementWord(const std::string& s) {
    static const std::unordered_set<std::string> k = {
        "return", "else", "case", "throw", "co_return", "co_yield", "co_await", "new", "delete", "sizeof",
        "not", "and", "or", "typeid", "decltype", "noexcept", "do", "goto", "alignof", "requires"};
    return k.count(s) != 0;
}

// Which scope each name is declared in: a namespace's, the file's, a class's;
// and the unqualified names the file uses, for the names of namespaces.
void GatherScopes(const std::vector<Token>& t, FileFacts& f) {
    const std::size_t n = t.size();
    auto ident = [&](std::size_t i) { return i < n && IsIdentStart(t[i].sText[0]); };
    struct Scope {
        char cKind; // 'n' namespace, 'c' class, 'b' any other block
        std::string sName;
    };
    std::vector<Scope> stack;
    std::optional<Scope> pending;
    struct Candidate {
        std::string sName, sNamespace;
        std::vector<std::string> params;
    };
    std::vector<Candidate> adlCandidates;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& s = t[i].sText;
        if (s == "{") {
            stack.push_back(pending ? *pending : Scope{'b', ""});
            pending.reset();
            continue;
        }
        if (s == "}") {
            if (!stack.empty())
                stack.pop_back();
            continue;
        }
        if (s == ";")
            pending.reset();
        if (!ident(i) || s == "#define")
            continue;
        const std::string sBefore = i > 0 ? t[i - 1].sText : std::string();
        const std::string sAfter = i + 1 < n ? t[i + 1].sText : std::string();
        if (s == "namespace") {
            // The last part of the name (namespace A::B, using namespace A::B).
            std::string sName;
            std::size_t j = i + 1;
            if (ident(j) && t[j].sText == "inline")
                ++j;
            while (ident(j)) {
                sName = t[j].sText;
                if (j + 2 < n && t[j + 1].sText == "::")
                    j += 2;
                else
                    break;
            }
            if (sBefore == "using") {
                if (!sName.empty())
                    f.usingNamespaces.insert(sName);
            } else if (!(ident(j) && j + 1 < n && t[j + 1].sText == "=")) { // not an alias
                pending = Scope{'n', sName};
            }
            continue;
        }
        if (s == "using" && ident(i + 1) && t[i + 1].sText != "namespace") {
            // using N::Y; brings Y in.
            std::size_t j = i + 1;
            while (ident(j) && j + 2 < n && t[j + 1].sText == "::")
                j += 2;
            if (ident(j) && j > i + 1)
                f.usingNames.insert(t[j].sText);
        }
        if ((s == "class" || s == "struct" || s == "union" || s == "enum") && sBefore != "enum") {
            // The block that follows before the next ";" is the class's.
            pending = Scope{'c', ""};
        }
        if (sBefore == "::" || sBefore == "." || sBefore == "->")
            continue;
        // void N::Y(...): the body of a member of N sees N's names.
        if (i + 3 < n && t[i + 1].sText == "::" && ident(i + 2) && t[i + 3].sText == "(" &&
            (ident(i - 1) || sBefore == ">" || sBefore == "*" || sBefore == "&") && !IsStatementWord(sBefore))
            f.definesIn.insert(s);
        const bool bDeclarator = (ident(i - 1) && !IsStatementWord(sBefore) && sBefore != "::") || sBefore == ">" ||
                                 sBefore == "*" || sBefore == "&" || sBefore == "~";
        const bool bHead = i > 0 && (sBefore == "class" || sBefore == "struct" || sBefore == "union" ||
                                     sBefore == "enum" || (sBefore == "using" && sAfter == "="));
        if ((bDeclarator || bHead) && (sAfter == "(" || sAfter == "=" || sAfter == "{" || sAfter == ";" ||
                                       sAfter == "," || sAfter == ")" || sAfter == "[" || sAfter == ":" || bHead)) {
            f.declared.insert(s);
            const Scope* top = stack.empty() ? nullptr : &stack.back();
            if (!top)
                f.global.insert(s);
            else if (top->cKind == 'n') {
                f.inNamespace[top->sName].insert(s);
                if (sAfter == "(") {
                    // The parameters' names, to tell later whether one is a
                    // type of the same namespace (then a call finds it by its argument).
                    std::vector<std::string> params;
                    int iDepth = 0;
                    for (std::size_t j = i + 1; j < n; ++j) {
                        if (t[j].sText == "(")
                            ++iDepth;
                        else if (t[j].sText == ")" && --iDepth == 0)
                            break;
                        else if (ident(j))
                            params.push_back(t[j].sText);
                    }
                    adlCandidates.push_back({s, top->sName, std::move(params)});
                }
            }
            else if (top->cKind == 'c')
                f.members.insert(s);
            continue;
        }
        // Enumerators: a name in an enum's block, followed by "," "=" or "}".
        if (!stack.empty() && stack.back().cKind == 'c' && (sAfter == "," || sAfter == "}" || sAfter == "=")) {
            f.members.insert(s);
            f.declared.insert(s);
            continue;
        }
        // Only a call, or a type that declares a name after it, is looked at:
        // a variable's name says too little of where it comes from.
        const bool bCall = sAfter == "(" && sBefore != ",";
        const bool bType = ident(i + 1) && std::isupper(static_cast<unsigned char>(s[0])) && !IsMacroWord(s) &&
                           !IsStatementWord(sAfter) && sBefore != ",";
        if (bCall || bType)
            f.calls.emplace_back(s, t[i].iLine);
    }
    for (const Candidate& c : adlCandidates) {
        const auto& names = f.inNamespace[c.sNamespace];
        for (const std::string& sParam : c.params)
            if (f.classes.count(sParam) != 0 && f.aliases.count(sParam) == 0 && names.count(sParam) != 0)
                f.adl.insert(c.sName);
    }
}

void Gather(const std::vector<Token>& t, FileFacts& f) {
    const std::size_t n = t.size();
    auto ident = [&](std::size_t i) { return i < n && IsIdentStart(t[i].sText[0]); };
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& s = t[i].sText;
        if (s == "#define" && ident(i + 1)) {
            f.classes.insert(t[i + 1].sText); // a macro declares its name as well as a class
            f.defined.insert(t[i + 1].sText);
            f.declared.insert(t[i + 1].sText);
            continue;
        }
        if (!ident(i))
            continue;
        f.names.insert(s);
        const bool bAfterScope = i > 0 && t[i - 1].sText == "::";
        if (!bAfterScope)
            f.unqualified.insert(s);
        f.tokens.emplace_back(s, t[i].iLine);
        // A name pasted together in a macro (Get##name) is not known here.
        const bool bPasted = i + 4 < n && t[i + 3].sText == "#" && t[i + 4].sText == "#";
        if (i + 2 < n && t[i + 1].sText == "#" && t[i + 2].sText == "#")
            f.bPastes = true;
        if (i + 2 < n && t[i + 1].sText == "::" && ident(i + 2) && !bPasted)
            f.qualified.push_back({s, t[i + 2].sText, t[i].iLine});
        if (s == "namespace") {
            std::size_t j = i + 1;
            if (ident(j) && t[j].sText == "inline")
                ++j;
            // namespace fs = std::filesystem; names no namespace of the game.
            if (ident(j) && j + 1 < n && t[j + 1].sText == "=")
                continue;
            if (i > 0 && t[i - 1].sText == "using")
                f.bUsingDirective = true;
            while (ident(j)) {
                f.namespaces.insert(t[j].sText);
                f.unqualified.insert(t[j].sText); // namespace A::B declares B
                if (j + 2 < n && t[j + 1].sText == "::")
                    j += 2;
                else
                    break;
            }
        } else if (s == "class" || s == "struct" || s == "union" || s == "enum") {
            std::size_t j = i + 1;
            if (s == "enum" && ident(j) && (t[j].sText == "class" || t[j].sText == "struct"))
                ++j;
            // Skip attribute and export macros, "MACRO(...)" forms and [[...]].
            for (;;) {
                if (j + 1 < n && t[j].sText == "[" && t[j + 1].sText == "[") {
                    j = PastBalanced(t, j, "[", "]");
                    continue;
                }
                if (ident(j) && (IsMacroWord(t[j].sText) || t[j].sText == "alignas") && j + 1 < n &&
                    (ident(j + 1) || t[j + 1].sText == "(" || t[j + 1].sText == "[")) {
                    ++j;
                    if (j < n && t[j].sText == "(")
                        j = PastBalanced(t, j, "(", ")");
                    continue;
                }
                break;
            }
            // The name, possibly qualified (struct Outer::Inner {...}).
            std::size_t k = j;
            while (ident(k) && k + 2 < n && t[k + 1].sText == "::" && ident(k + 2))
                k += 2;
            if (ident(k) && !IsKeyword(t[k].sText)) {
                f.classes.insert(t[k].sText);
                if (k + 1 < n && (t[k + 1].sText == "{" || t[k + 1].sText == ":" || t[k + 1].sText == "final"))
                    f.defined.insert(t[k].sText);
            }
        } else if (s == "using" && ident(i + 1) && i + 2 < n && t[i + 2].sText == "=") {
            f.classes.insert(t[i + 1].sText);
            f.defined.insert(t[i + 1].sText);
            f.aliases.insert(t[i + 1].sText);
        } else if (s == "typedef") {
            // The last identifier before the ";" at the same depth names the alias.
            int iDepth = 0;
            std::string sLast;
            for (std::size_t j = i + 1; j < n; ++j) {
                const std::string& u = t[j].sText;
                if (u == "(" || u == "{" || u == "[" || u == "<")
                    ++iDepth;
                else if (u == ")" || u == "}" || u == "]" || u == ">")
                    --iDepth;
                else if (u == ";" && iDepth <= 0)
                    break;
                else if (iDepth == 0 && ident(j))
                    sLast = u;
                if (iDepth == 1 && u == "(" && j + 2 < n && t[j + 1].sText == "*" && ident(j + 2))
                    sLast = t[j + 2].sText; // typedef void (*Name)(...)
            }
            if (!sLast.empty()) {
                f.classes.insert(sLast);
                f.defined.insert(sLast);
                f.aliases.insert(sLast);
            }
        }
    }
    if (f.bGame)
        GatherScopes(t, f);
}

bool IsFile(const std::string& s) {
    static std::unordered_map<std::string, bool> known;
    auto it = known.find(s);
    if (it != known.end())
        return it->second;
    std::error_code ec;
    return known[s] = fs::is_regular_file(s, ec);
}

class Checker {
public:
    std::vector<std::string> gameDirs, systemDirs, roots;
    std::vector<FileFacts> files;

    int Id(const std::string& sPath) {
        auto it = m_ids.find(sPath);
        if (it != m_ids.end())
            return it->second;
        const int id = static_cast<int>(files.size());
        m_ids.emplace(sPath, id);
        files.emplace_back();
        FileFacts f;
        f.bGame = IsGame(sPath);
        std::ifstream in(sPath, std::ios::binary);
        const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<Token> tokens;
        std::vector<Include> includes;
        Tokenize(s, tokens, includes);
        Gather(tokens, f);
        const std::string sDir = fs::path(sPath).parent_path().string();
        for (const Include& inc : includes)
            if (auto r = Resolve(inc, sDir, sPath))
                f.asIncludes.push_back(*r);
        for (const std::string& sName : f.names)
            m_byName[sName].push_back(id);
        files[static_cast<std::size_t>(id)] = std::move(f);
        return id;
    }

    // Every file the unit sees through its includes, itself first.
    std::vector<int> Closure(int iSelf) {
        std::vector<int> out, stack = {iSelf};
        ++m_iStamp;
        while (!stack.empty()) {
            const int id = stack.back();
            stack.pop_back();
            if (m_seen.size() <= static_cast<std::size_t>(id))
                m_seen.resize(files.size() + 1024, 0);
            if (m_seen[static_cast<std::size_t>(id)] == m_iStamp)
                continue;
            m_seen[static_cast<std::size_t>(id)] = m_iStamp;
            out.push_back(id);
            const std::vector<std::string> includes = files[static_cast<std::size_t>(id)].asIncludes;
            for (const std::string& inc : includes)
                stack.push_back(Id(inc));
        }
        return out;
    }

    // The files that mention a name, for the closure just taken.
    const std::vector<int>& Mentioning(const std::string& s) const {
        static const std::vector<int> none;
        auto it = m_byName.find(s);
        return it == m_byName.end() ? none : it->second;
    }
    bool InLastClosure(int id) const {
        return static_cast<std::size_t>(id) < m_seen.size() && m_seen[static_cast<std::size_t>(id)] == m_iStamp;
    }

private:
    std::unordered_map<std::string, int> m_ids;
    std::unordered_map<std::string, std::vector<int>> m_byName;
    std::unordered_map<std::string, std::optional<std::string>> m_resolved;
    std::vector<int> m_seen;
    int m_iStamp = 0;

    bool IsGame(const std::string& s) const {
        for (const std::string& d : roots)
            if (s.rfind(d + "/", 0) == 0)
                return true;
        return false;
    }

    // Quoted names are looked for beside the file, then in the folder it
    // belongs to (a benchmark's "support/..." is the benchmarks' own), then in
    // the game's folders; angled ones from the game's folders on.
    std::optional<std::string> Resolve(const Include& inc, const std::string& sDir, const std::string& sFrom) {
        std::string sRoot;
        for (const std::string& d : roots)
            if (sFrom.rfind(d + "/", 0) == 0)
                sRoot = d;
        const std::string key = (inc.bAngled ? "<" : "\"") + (inc.bNext ? sDir : std::string()) + "|" +
                                (inc.bAngled ? std::string() : sDir + "|" + sRoot) + "|" + inc.sName;
        auto it = m_resolved.find(key);
        if (it != m_resolved.end())
            return it->second;
        std::vector<std::string> dirs;
        if (!inc.bAngled) {
            dirs.push_back(sDir);
            if (!sRoot.empty())
                dirs.push_back(sRoot);
        }
        dirs.insert(dirs.end(), gameDirs.begin(), gameDirs.end());
        dirs.insert(dirs.end(), systemDirs.begin(), systemDirs.end());
        std::optional<std::string> found;
        bool bPassed = !inc.bNext;
        for (const std::string& d : dirs) {
            if (!bPassed) {
                // include_next: search on after the folder that holds this file.
                bPassed = sDir == d || sDir.rfind(d + "/", 0) == 0;
                continue;
            }
            const std::string cand = fs::path(d + "/" + inc.sName).lexically_normal().string();
            if (IsFile(cand)) {
                found = cand;
                break;
            }
        }
        m_resolved.emplace(key, found);
        return found;
    }
};

bool IsSource(const fs::path& p) {
    const std::string e = p.extension().string();
    return e == ".cpp" || e == ".h";
}

std::string Absolute(const char* s) { return fs::absolute(s).lexically_normal().string(); }

} // namespace

int main(int argc, char** argv) {
    Checker c;
    std::vector<std::string> excluded;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "-I" || a == "-S" || a == "-x") && i + 1 < argc) {
            std::string d = Absolute(argv[++i]);
            while (d.size() > 1 && d.back() == '/')
                d.pop_back();
            (a == "-I" ? c.gameDirs : a == "-S" ? c.systemDirs : excluded).push_back(d);
        } else {
            std::string d = Absolute(argv[i]);
            while (d.size() > 1 && d.back() == '/')
                d.pop_back();
            c.roots.push_back(d);
        }
    }
    if (c.roots.empty()) {
        std::cerr << "usage: check_includes [-I dir]... [-S dir]... [-x dir]... folder...\n";
        return 2;
    }
    std::vector<std::string> paths;
    for (const std::string& d : c.roots) {
        for (auto it = fs::recursive_directory_iterator(d); it != fs::recursive_directory_iterator(); ++it) {
            const std::string p = it->path().lexically_normal().string();
            if (it->is_directory() && std::find(excluded.begin(), excluded.end(), p) != excluded.end()) {
                it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file() && IsSource(it->path()))
                paths.push_back(p);
        }
    }
    std::sort(paths.begin(), paths.end());

    // The game's own namespaces and classes, from every file checked.
    std::unordered_set<std::string> gameNamespaces, gameClasses;
    for (const std::string& p : paths) {
        const FileFacts& f = c.files[static_cast<std::size_t>(c.Id(p))];
        gameNamespaces.insert(f.namespaces.begin(), f.namespaces.end());
        if (fs::path(p).extension() == ".h")
            gameClasses.insert(f.classes.begin(), f.classes.end());
    }
    gameNamespaces.erase("std");
    // Where each name of the game is declared: in which namespaces, and
    // whether anywhere at file scope or in a class.
    std::unordered_map<std::string, std::unordered_set<std::string>> namespacesOf;
    std::unordered_set<std::string> globalNames, memberNames;
    for (const std::string& p : paths) {
        const FileFacts& f = c.files[static_cast<std::size_t>(c.Id(p))];
        for (const auto& [sNamespace, names] : f.inNamespace)
            if (!sNamespace.empty())
                for (const std::string& sName : names)
                    namespacesOf[sName].insert(sNamespace);
        globalNames.insert(f.global.begin(), f.global.end());
        memberNames.insert(f.members.begin(), f.members.end());
        memberNames.insert(f.adl.begin(), f.adl.end()); // found through an argument: not looked at
    }
    auto starts = [](const std::string& s, const char* pre) {
        const std::size_t k = std::char_traits<char>::length(pre);
        return s.size() > k && s.compare(0, k, pre) == 0 && std::isupper(static_cast<unsigned char>(s[k]));
    };
    std::unordered_map<std::string, bool> namedClassMemo;
    auto isNamedClass = [&](const std::string& s) {
        auto it = namedClassMemo.find(s);
        if (it != namedClassMemo.end())
            return it->second;
        bool b = false;
        if (starts(s, "cls") || starts(s, "frm") || starts(s, "Mod") || starts(s, "dt")) {
            b = gameClasses.count(s) != 0;
        } else if (s.size() > 1 && s[0] == 'Q' && std::isupper(static_cast<unsigned char>(s[1]))) {
            // A Qt class is one that has a header of its own name.
            for (const std::string& d : c.systemDirs)
                if (IsFile(d + "/" + s) && d.find("/Qt") != std::string::npos)
                    b = true;
        }
        namedClassMemo.emplace(s, b);
        return b;
    };

    int iFaults = 0;
    for (const std::string& p : paths) {
        const int iSelf = c.Id(p);
        const std::vector<int> closure = c.Closure(iSelf);
        const FileFacts& self = c.files[static_cast<std::size_t>(iSelf)];
        std::set<std::string> told;
        auto tell = [&](int iLine, const std::string& sWhat) {
            if (!told.insert(sWhat).second)
                return;
            std::string sShown = p;
            for (const std::string& d : c.roots)
                if (p.rfind(d + "/", 0) == 0)
                    sShown = fs::path(d).filename().string() + p.substr(d.size());
            std::cout << sShown << ":" << iLine << ": " << sWhat << " is used, but no file it includes declares it\n";
            ++iFaults;
        };
        // Another file of the closure mentions the name, and passes the test.
        auto elsewhere = [&](const std::string& s, auto pass) {
            for (const int id : c.Mentioning(s))
                if (id != iSelf && c.InLastClosure(id) && pass(c.files[static_cast<std::size_t>(id)]))
                    return true;
            return false;
        };
        auto declaresClass = [&](const std::string& s) {
            return std::any_of(closure.begin(), closure.end(), [&](int id) {
                const FileFacts& f = c.files[static_cast<std::size_t>(id)];
                return f.classes.count(s) != 0 || f.namespaces.count(s) != 0;
            });
        };
        std::set<std::pair<std::string, std::string>> checked;
        for (const FileFacts::Use& u : self.qualified) {
            if (!checked.insert({u.sScope, u.sName}).second)
                continue;
            if (u.sScope == "std" || gameNamespaces.count(u.sScope) != 0) {
                const bool bSelf = self.namespaces.count(u.sScope) != 0 && self.unqualified.count(u.sName) != 0;
                // Through a using-directive inside the namespace the name may
                // come from anywhere the unit sees it.
                const bool bDirective =
                    std::any_of(closure.begin(), closure.end(), [&](int id) {
                        const FileFacts& f = c.files[static_cast<std::size_t>(id)];
                        return f.bUsingDirective && f.namespaces.count(u.sScope) != 0;
                    }) &&
                    (self.unqualified.count(u.sName) != 0 || elsewhere(u.sName, [](const FileFacts&) { return true; }));
                if (!bSelf && !bDirective &&
                    !elsewhere(u.sName, [&](const FileFacts& f) { return f.namespaces.count(u.sScope) != 0; }))
                    tell(u.iLine, u.sScope + "::" + u.sName);
            } else if (isNamedClass(u.sScope) && starts(u.sScope, "cls")) {
                // Members a macro makes (SIDELINE_RANK_TABLE(MediaPoll, ...)) are taken on trust.
                const bool bMade = std::any_of(closure.begin(), closure.end(), [&](int id) {
                    const FileFacts& f = c.files[static_cast<std::size_t>(id)];
                    return f.bPastes && f.classes.count(u.sScope) != 0;
                });
                if (!bMade && self.unqualified.count(u.sName) == 0 &&
                    !elsewhere(u.sName, [](const FileFacts&) { return true; }))
                    tell(u.iLine, u.sScope + "::" + u.sName);
            }
        }
        // A unit that reaches into a class needs its definition; a header may
        // leave it declared.
        const bool bUnit = fs::path(p).extension() == ".cpp";
        auto definesClass = [&](const std::string& s) {
            return std::any_of(closure.begin(), closure.end(), [&](int id) {
                const FileFacts& f = c.files[static_cast<std::size_t>(id)];
                return f.defined.count(s) != 0 || f.namespaces.count(s) != 0;
            });
        };
        std::set<std::string> seenNames;
        for (const auto& [sName, iLine] : self.tokens)
            if (seenNames.insert(sName).second && isNamedClass(sName) &&
                !(bUnit ? definesClass(sName) : declaresClass(sName)))
                tell(iLine, sName);
        // A name of a namespace used without its namespace: the unit must see
        // that namespace (it opens it, defines a member of it, or a file it
        // includes has a using-directive for it) and include its declaration.
        std::unordered_set<std::string> visible = {""};
        for (const int id : closure) {
            const FileFacts& f = c.files[static_cast<std::size_t>(id)];
            visible.insert(f.usingNamespaces.begin(), f.usingNamespaces.end());
        }
        visible.insert(self.namespaces.begin(), self.namespaces.end());
        visible.insert(self.definesIn.begin(), self.definesIn.end());
        std::set<std::string> seenCalls;
        for (const auto& [sName, iLine] : self.calls) {
            if (!seenCalls.insert(sName).second || self.declared.count(sName) != 0 || self.classes.count(sName) != 0)
                continue;
            auto it = namespacesOf.find(sName);
            if (it == namespacesOf.end() || globalNames.count(sName) != 0 || memberNames.count(sName) != 0)
                continue;
            const bool bSeen = std::any_of(closure.begin(), closure.end(), [&](int id) {
                const FileFacts& f = c.files[static_cast<std::size_t>(id)];
                if (!f.bGame)
                    return f.names.count(sName) != 0; // a name of the system's too
                if (f.usingNames.count(sName) != 0)
                    return true;
                for (const auto& [sNamespace, names] : f.inNamespace)
                    if (visible.count(sNamespace) != 0 && names.count(sName) != 0)
                        return true;
                return false;
            });
            if (!bSeen)
                tell(iLine, sName);
        }
    }
    if (iFaults > 0) {
        std::cout << iFaults << (iFaults == 1 ? " name reaches its file" : " names reach their files")
                  << " only through another unit of a batch or the precompiled header\n";
        return 1;
    }
    return 0;
}
