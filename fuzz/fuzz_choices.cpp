#include "catalogue_limits.h"
#include "choices.h"
#include "fuzz_check.h"
#include "god_name.h"
#include "questions.h"
#include "read_gods.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Input: two bytes (little-endian) giving the length of the random part, the random part, then
// the catalogue. A seed of two zero bytes and a gods.txt fuzzes that catalogue.

namespace {

// Draws from the fuzzer's bytes while they last, then from a generator seeded by them, so a
// short random part still gives varied draws.
class ByteSource : public RandomSource {
  public:
    explicit ByteSource(std::string_view bytes) : bytes_(bytes) {
        for (const char c : bytes)
            state_ = (state_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }

    int Random(int n) override {
        FUZZ_REQUIRE(n >= 1);
        std::uint32_t value = 0;
        if (!bytes_.empty()) {
            const std::size_t take = std::min<std::size_t>(4, bytes_.size());
            for (std::size_t i = 0; i < take; ++i)
                value = value << 8 | static_cast<unsigned char>(bytes_[i]);
            bytes_.remove_prefix(take);
        } else {
            state_ ^= state_ << 13;
            state_ ^= state_ >> 7;
            state_ ^= state_ << 17;
            value = static_cast<std::uint32_t>(state_ >> 32);
        }
        return static_cast<int>(value % static_cast<std::uint32_t>(n));
    }

  private:
    std::string_view bytes_;
    std::uint64_t state_ = 0xcbf29ce484222325ull;
};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Rewording a caption for the god's sex only trades "god" for "goddess" and "king" for "queen"
// (or back), so two texts that agree once both are folded to one form may be the same realm.
std::string Folded(std::string text) {
    ReplaceAll(text, "goddess", "god");
    ReplaceAll(text, "queen", "king");
    return text;
}

bool OneOf(const std::string& caption, const std::vector<std::string>& texts, bool folded) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
        return folded ? Folded(caption) == Folded(" " + text) : caption == " " + text;
    });
}

using Texts = const std::vector<std::string>& (*)(const TGod&);
const std::vector<std::string>& RealmsOf(const TGod& god) {
    return god.Realms;
}
const std::vector<std::string>& SymbolsOf(const TGod& god) {
    return god.Symbols;
}

void CheckChoices(const ChoiceSet& set, const TGods& gods, int poolSize, int god, Texts texts,
                  bool reworded) {
    const auto& pattern = set.pattern;
    FUZZ_REQUIRE(pattern.size() == 6);
    FUZZ_REQUIRE(pattern.find_first_not_of("01") == std::string::npos);
    FUZZ_REQUIRE(pattern.find('1') != std::string::npos);
    FUZZ_REQUIRE(pattern[5] == '0' || pattern == "000001");

    const auto& own = texts(gods[static_cast<std::size_t>(god)]);
    FUZZ_REQUIRE(static_cast<std::size_t>(std::count(pattern.begin(), pattern.begin() + 5, '1')) <=
                 own.size());
    for (std::size_t box = 0; box < 5; ++box) {
        const auto& caption = set.captions[box];
        if (pattern[box] == '1') {
            FUZZ_REQUIRE(OneOf(caption, own, reworded));
            continue;
        }
        // A wrong answer is some other god's text of the pool.
        bool offered = false;
        for (int k = 0; k < poolSize && !offered; ++k)
            offered =
                k != god && OneOf(caption, texts(gods[static_cast<std::size_t>(k)]), reworded);
        if (!offered)
            std::fprintf(stderr, "god %d, pool %d, box %zu: \"%s\"\n", god, poolSize, box + 1,
                         caption.c_str());
        FUZZ_REQUIRE(offered);
    }
}

bool Listed(const TGods& gods, std::string_view language, int count, const std::string& name) {
    const auto names = SortedNames(gods, language, count);
    return std::binary_search(names.begin(), names.end(), name);
}

void CheckQuestion(int quizType, const TGods& gods, int god, std::string_view language, int godsMax,
                   int poolSize, RandomSource& random) {
    Question question;
    try {
        question = AskQuestion(quizType, gods, god, language, poolSize, random);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quiz %d, god %d, pool %d: %s\n", quizType, god, poolSize,
                     error.what());
        FUZZ_REQUIRE(!"a sound catalogue gave an exception");
    }
    FUZZ_REQUIRE(!question.caption.empty());
    FUZZ_REQUIRE(question.choices.has_value() == (quizType == 5 || quizType == 7));
    const std::string name = GodName(gods, god, language, false);
    switch (quizType) {
    case 1:
        FUZZ_REQUIRE(question.answer == "m" || question.answer == "f");
        break;
    case 3:
        FUZZ_REQUIRE(question.answer == "O" || question.answer == "-");
        break;
    case 2:
        FUZZ_REQUIRE(question.answer == GodName(gods, god, language, true));
        FUZZ_REQUIRE(Listed(gods, CounterpartLanguage(language), godsMax, question.answer));
        break;
    case 4:
    case 6:
        FUZZ_REQUIRE(question.answer == name);
        FUZZ_REQUIRE(Listed(gods, language, godsMax, question.answer));
        break;
    case 5:
    case 7:
        FUZZ_REQUIRE(question.answer == question.choices->pattern);
        CheckChoices(*question.choices, gods, poolSize, god, quizType == 5 ? RealmsOf : SymbolsOf,
                     quizType == 5);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.size() < 2)
        return 0;
    const std::size_t randomSize = std::min<std::size_t>(
        static_cast<unsigned char>(bytes[0]) |
            static_cast<std::size_t>(static_cast<unsigned char>(bytes[1])) << 8,
        bytes.size() - 2);
    ByteSource random(bytes.substr(2, randomSize));
    const std::string_view catalogue = bytes.substr(2 + randomSize);

    TGods gods;
    std::vector<int> lines;
    try {
        gods = ReadGodsFromBytes(catalogue, kGodsFileName, &lines);
    } catch (const CatalogueError&) {
        return 0;
    }
    if (!CheckLimits(gods, lines).empty())
        return 0;

    const int count = static_cast<int>(gods.size());
    for (const int pool : {kMainGods, count}) {
        for (int god = 0; god < pool; ++god)
            CheckChoices(RealmChoices(gods, pool, god, random), gods, pool, god, RealmsOf, true);
        if (pool == count)
            break;
    }
    for (int god = 0; god < kMainGods; ++god)
        CheckChoices(SymbolChoices(gods, kMainGods, god, random), gods, kMainGods, god, SymbolsOf,
                     false);

    for (int quizType = 1; quizType <= 7; ++quizType)
        for (const int godsMax : {kMainGods, count}) {
            const int pool = PoolSize(quizType, godsMax, count);
            FUZZ_REQUIRE(pool == (quizType == 3                    ? count
                                  : quizType == 6 || quizType == 7 ? kMainGods
                                                                   : godsMax));
            for (int god = 0; god < pool; ++god)
                CheckQuestion(quizType, gods, god, random.Random(2) ? kGreek : kRoman, godsMax,
                              pool, random);
        }
    return 0;
}
