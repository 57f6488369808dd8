#include "catalogue_limits.h"
#include "fuzz_check.h"
#include "god_name.h"
#include "read_gods.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<int> lines;
    TGods gods;
    try {
        gods = ReadGodsFromBytes(bytes, kGodsFileName, &lines);
    } catch (const CatalogueError& error) {
        FUZZ_REQUIRE(!error.Problems().empty());
        FUZZ_REQUIRE(error.Problems().size() <= CatalogueError::kMaxKept);
        FUZZ_REQUIRE(error.ProblemCount() >= error.Problems().size());
        FUZZ_REQUIRE(std::string_view(error.what()).starts_with(kGodsFileName));
        return 0;
    }

    FUZZ_REQUIRE(gods.size() >= static_cast<std::size_t>(kMainGods));
    FUZZ_REQUIRE(lines.size() == gods.size());
    FUZZ_REQUIRE(lines.front() >= 1 && std::is_sorted(lines.begin(), lines.end()));
    FUZZ_REQUIRE(std::adjacent_find(lines.begin(), lines.end()) == lines.end());
    for (const auto& god : gods)
        CheckGod(god);

    for (const auto& problem : CheckLimits(gods, lines)) {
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
