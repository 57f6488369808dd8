#include "catalogue_load.h"
#include "fuzz_check.h"
#include "god_name.h"
#include "read_gods.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

bool Trimmed(std::string_view text) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    return text.empty() || (!blank(text.front()) && !blank(text.back()));
}

void CheckGod(const TGod& god) {
    FUZZ_REQUIRE(god.RomanName.size() <= 15 && god.GreekName.size() <= 15);
    FUZZ_REQUIRE(god.RealmsText.size() <= 60);
    FUZZ_REQUIRE(Trimmed(god.RomanName) && Trimmed(god.GreekName));
    FUZZ_REQUIRE(Trimmed(god.RealmsText) && Trimmed(god.SymbolsText));
    FUZZ_REQUIRE(god.RealmsText.empty() == god.Realms.empty());
    FUZZ_REQUIRE(god.SymbolsText.empty() == god.Symbols.empty());
    for (const auto& realm : god.Realms)
        FUZZ_REQUIRE(
            realm.find("god") != std::string::npos || realm.find("king") != std::string::npos ||
            realm.find("ruler") != std::string::npos || realm.find("queen") != std::string::npos ||
            realm.find("messenger") != std::string::npos);
}

// The catalogue's lines as the simplest reading of the format finds them: the data ends at a
// Ctrl-Z; LF, CR LF and CR each end a line; empty lines count but hold nothing. The reader is
// tuned for big files, so it is held to this plain version.
struct PlainLines {
    std::vector<std::pair<int, std::string_view>> gods; // line number, bytes
    std::vector<int> shortLines;
};

PlainLines SplitPlainly(std::string_view data, bool utf8) {
    data = data.substr(0, data.find('\x1a'));
    if (utf8 && data.starts_with("\xEF\xBB\xBF"))
        data.remove_prefix(3);
    PlainLines result;
    int number = 0;
    std::size_t start = 0;
    while (start < data.size()) {
        ++number;
        std::size_t end = start;
        while (end < data.size() && data[end] != '\r' && data[end] != '\n')
            ++end;
        const auto line = data.substr(start, end - start);
        if (end + 1 < data.size() && data[end] == '\r' && data[end + 1] == '\n')
            ++end;
        start = end + 1;
        if (line.empty())
            continue;
        if (line.size() < static_cast<std::size_t>(kMinLineLength))
            result.shortLines.push_back(number);
        else
            result.gods.emplace_back(number, line);
    }
    return result;
}

// Realm phrases worded the plain way: the first " and " becomes ", ", the text is cut at ", ",
// and a phrase without an owner word gets the sex's prefix.
std::vector<std::string> PlainRealms(std::string_view realmsText, char sex) {
    std::string text(realmsText);
    if (const auto at = text.find(" and "); at != std::string::npos)
        text.replace(at, 5, ", ");
    std::vector<std::string> realms;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find(", ", start);
        if (end == std::string::npos)
            end = text.size();
        std::string item = text.substr(start, end - start);
        bool owned = false;
        for (const char* owner : {"god", "king", "ruler", "queen", "messenger"})
            owned = owned || item.find(owner) != std::string::npos;
        realms.push_back(owned ? item : (sex == 'm' ? "god of " : "goddess of ") + item);
        start = end == text.size() ? end : end + 2;
    }
    return realms;
}

// UTF-8 decoded the plain way, each sequence to its code point, which must be one that only
// this length can write and not a surrogate.
bool PlainUtf8(std::string_view text) {
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        if (length == 0 || text.size() - at < length)
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3Fu);
        }
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Realm texts of any length, not only the 60 columns a line gives them.
    if (!bytes.empty())
        FUZZ_REQUIRE(RealmPhrases(bytes.substr(1), bytes[0]) ==
                     PlainRealms(bytes.substr(1), bytes[0]));

    const PlainLines plain = SplitPlainly(bytes, PlainUtf8(bytes.substr(0, bytes.find('\x1a'))));
    const CatalogueLoad load = LoadCatalogueBytes(bytes);
    FUZZ_REQUIRE(load.fileName == kGodsFileName);
    FUZZ_REQUIRE(load.utf8 == PlainUtf8(bytes.substr(0, bytes.find('\x1a'))));
    const auto& problems = load.problems;
    FUZZ_REQUIRE(problems.size() <= load.problemCount);
    FUZZ_REQUIRE(load.Usable() == problems.empty());
    const ProblemReport report = load.Report(kProblemsShown);
    FUZZ_REQUIRE(report.listed.size() == std::min(problems.size(), kProblemsShown));
    FUZZ_REQUIRE(report.more.empty() == (load.problemCount == report.listed.size()));
    // A file that is no text is told in one line, and nothing of its columns.
    const std::string_view text = bytes.substr(0, bytes.find('\x1a'));
    const bool notText =
        problems.size() == 1 && problems[0].line == 0 && problems[0].reason.starts_with("this is ");
    if (text.find('\0') != std::string_view::npos)
        FUZZ_REQUIRE(notText);
    if (notText) {
        FUZZ_REQUIRE(load.problemCount == 1 && load.gods.empty());
        return 0;
    }
    // Every line is told, whatever else is wrong: the count of gods first, then by line.
    const std::size_t entries = plain.gods.size() + plain.shortLines.size();
    const bool tooFew = entries < static_cast<std::size_t>(kMainGods);
    if (tooFew)
        FUZZ_REQUIRE(problems.front() ==
                     (CatalogueProblem{0, "the catalogue holds " + std::to_string(entries) +
                                              (entries == 1 ? " god" : " gods") +
                                              "; at least 14 are needed, the first 14 being the "
                                              "main gods"}));
    FUZZ_REQUIRE(std::is_sorted(problems.begin(), problems.end(),
                                [](const auto& a, const auto& b) { return a.line < b.line; }));
    if (load.problemCount == problems.size())
        for (const int line : plain.shortLines)
            FUZZ_REQUIRE(std::any_of(problems.begin(), problems.end(),
                                     [line](const auto& problem) { return problem.line == line; }));
    // A catalogue the reader refused has no gods; one it read has at least the main gods.
    if (load.gods.empty()) {
        FUZZ_REQUIRE(!problems.empty());
        FUZZ_REQUIRE(problems.size() <= CatalogueError::kMaxKept);
        return 0;
    }
    FUZZ_REQUIRE(!tooFew);
    const TGods& gods = load.gods;
    const std::vector<int>& lines = load.lines;
    FUZZ_REQUIRE(plain.shortLines.empty());
    FUZZ_REQUIRE(gods.size() == plain.gods.size());
    for (std::size_t i = 0; i < gods.size(); ++i) {
        FUZZ_REQUIRE(lines[i] == plain.gods[i].first);
        FUZZ_REQUIRE(gods[i] == ParseGodLine(plain.gods[i].second));
    }

    FUZZ_REQUIRE(gods.size() >= static_cast<std::size_t>(kMainGods));
    FUZZ_REQUIRE(lines.size() == gods.size());
    FUZZ_REQUIRE(lines.front() >= 1 && std::is_sorted(lines.begin(), lines.end()));
    FUZZ_REQUIRE(std::adjacent_find(lines.begin(), lines.end()) == lines.end());
    for (const auto& god : gods)
        CheckGod(god);

    FUZZ_REQUIRE(load.problemCount == problems.size());
    for (const auto& problem : problems) {
        FUZZ_REQUIRE(!problem.reason.empty());
        FUZZ_REQUIRE(std::binary_search(lines.begin(), lines.end(), problem.line));
    }

    const int count = static_cast<int>(gods.size());
    for (int i = 0; i < count; ++i)
        for (const auto language : {kGreek, kRoman}) {
            const auto& god = gods[static_cast<std::size_t>(i)];
            const bool greek = language == kGreek;
            FUZZ_REQUIRE(GodName(gods, i, language, false) ==
                         (greek ? god.GreekName : god.RomanName));
            FUZZ_REQUIRE(GodName(gods, i, language, true) ==
                         (greek ? god.RomanName : god.GreekName));
        }
    for (const auto language : {kGreek, kRoman})
        for (const int wanted : {-1, 0, kMainGods, count, count + 1}) {
            const auto names = SortedNames(gods, language, wanted);
            FUZZ_REQUIRE(names.size() == static_cast<std::size_t>(std::clamp(wanted, 0, count)));
            std::vector<std::string> expected;
            for (std::size_t i = 0; i < names.size(); ++i)
                expected.push_back(GodName(gods, static_cast<int>(i), language, false));
            std::sort(expected.begin(), expected.end());
            FUZZ_REQUIRE(names == expected);
        }
    return 0;
}
