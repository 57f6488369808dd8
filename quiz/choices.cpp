#include "choices.h"

#include "exclusion_pairs.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

constexpr int kBoxes = 5;

struct TextKind {
    const std::vector<std::string>& (*texts)(const TGod&);
    std::span<const ExclusionPair> exclusions;
    const char* plural;
    bool reworded;
};

const std::vector<std::string>& RealmsOf(const TGod& god) {
    return god.Realms;
}
const std::vector<std::string>& SymbolsOf(const TGod& god) {
    return god.Symbols;
}

int Size(const std::vector<std::string>& texts) {
    return static_cast<int>(texts.size());
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string Describe(const TGod& god) {
    return god.GreekName.empty() ? std::string("the god without a Greek name") : god.GreekName;
}

// A script that keeps naming the asked god must not stall the quiz, so after kMaxRedraws the
// draw is made among the other gods directly.
int DrawOtherGod(int poolSize, int god, RandomSource& random) {
    for (int tries = 0; tries < kMaxRedraws; ++tries) {
        const int k = random.Random(poolSize);
        if (k != god)
            return k;
    }
    const int k = random.Random(poolSize - 1);
    return k >= god ? k + 1 : k;
}

// Wrong answers are compared as the catalogue writes them; the asked god's own texts are not
// avoided, so a text it shares with another god is offered as a wrong answer and left unticked.
std::string DrawDistractor(const TGods& gods, int poolSize, int god, const TextKind& kind,
                           const std::vector<std::string>& chosen, RandomSource& random) {
    const std::string& askedName = gods[static_cast<std::size_t>(god)].GreekName;
    const auto acceptable = [&](const std::string& text) {
        return !IsExcluded(kind.exclusions, askedName, text) && !Contains(chosen, text);
    };
    for (int rejected = 0; rejected < kMaxRedraws; ++rejected) {
        const auto& texts =
            kind.texts(gods[static_cast<std::size_t>(DrawOtherGod(poolSize, god, random))]);
        if (texts.empty())
            continue;
        const std::string& text = texts[static_cast<std::size_t>(random.Random(Size(texts)))];
        if (acceptable(text))
            return text;
    }
    // Rejections this many in a row mean a small pool or a script; list what is left, in pool
    // order so a scripted draw picks the same text every time.
    std::vector<std::string> left;
    for (int k = 0; k < poolSize; ++k) {
        if (k == god)
            continue;
        for (const auto& text : kind.texts(gods[static_cast<std::size_t>(k)]))
            if (acceptable(text) && !Contains(left, text))
                left.push_back(text);
    }
    if (left.empty())
        throw ChoiceError("The first " + std::to_string(poolSize) +
                          " gods do not offer five different " + kind.plural +
                          " that may be shown as wrong answers for " +
                          Describe(gods[static_cast<std::size_t>(god)]) + ".");
    return left[static_cast<std::size_t>(random.Random(Size(left)))];
}

int DrawFreeBox(const std::string& pattern, RandomSource& random) {
    for (int tries = 0; tries < kMaxRedraws; ++tries) {
        const int box = random.Random(kBoxes);
        if (pattern[static_cast<std::size_t>(box)] == '0')
            return box;
    }
    std::vector<int> free;
    for (int box = 0; box < kBoxes; ++box)
        if (pattern[static_cast<std::size_t>(box)] == '0')
            free.push_back(box);
    return free[static_cast<std::size_t>(random.Random(static_cast<int>(free.size())))];
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The first occurrence of word in text at which fits holds, or npos.
template <typename Fits>
std::size_t FindFirst(const std::string& text, std::string_view word, Fits fits) {
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        if (fits(at))
            return at;
    return std::string::npos;
}

void ReplaceAt(std::string& text, std::size_t at, std::size_t size, std::string_view to) {
    if (at != std::string::npos)
        text.replace(at, size, to);
}

// The catalogue words a realm for its own god; the first "goddess" and "queen" become "god"
// and "king" for a god, the first "god" and "king" become "goddess" and "queen" for a goddess.
// Only where that leaves whole words: a "god" that begins "goddess" or "gods" already reads
// right for a goddess (rewording it would give "goddessdess" or "goddesss"), "goddesses" would
// turn into "godes", and a "king" or "queen" after a letter is part of a word like "making".
// Matching by position rather than by stand-in characters leaves any text the catalogue may
// hold (a "*", a "#", a control byte) as it is.
void WordFor(char sex, std::string& caption) {
    const auto begins = [&](std::size_t at, std::string_view word) {
        return caption.compare(at, word.size(), word) == 0;
    };
    const auto startsWord = [&](std::size_t at) { return at == 0 || !IsLetter(caption[at - 1]); };
    if (sex == 'm') {
        ReplaceAt(caption,
                  FindFirst(caption, "goddess", [&](auto at) { return !begins(at, "goddesses"); }),
                  7, "god");
        ReplaceAt(caption, FindFirst(caption, "queen", startsWord), 5, "king");
        return;
    }
    ReplaceAt(caption,
              FindFirst(caption, "god",
                        [&](auto at) { return !begins(at, "goddess") && !begins(at, "gods"); }),
              3, "goddess");
    ReplaceAt(caption, FindFirst(caption, "king", startsWord), 4, "queen");
}

ChoiceSet MakeChoices(const TGods& gods, int poolSize, int god, RandomSource& random,
                      const TextKind& kind) {
    const TGod& asked = gods.at(static_cast<std::size_t>(god));
    if (poolSize > static_cast<int>(gods.size()))
        throw std::out_of_range("a pool of " + std::to_string(poolSize) +
                                " gods in a catalogue of " + std::to_string(gods.size()));
    if (poolSize < 2)
        throw ChoiceError("A pool of " + std::to_string(poolSize) +
                          " gods has no other god to offer wrong answers.");

    ChoiceSet set;
    set.pattern = "000000";
    std::vector<std::string> chosen;
    for (int i = 0; i < kBoxes; ++i) {
        chosen.push_back(DrawDistractor(gods, poolSize, god, kind, chosen, random));
        set.captions[static_cast<std::size_t>(i)] = " " + chosen.back();
    }

    const auto& own = kind.texts(asked);
    const int n = Size(own);
    const int r = random.Random(4);
    if (r == 3 && n > kBoxes)
        throw ChoiceError(Describe(asked) + " has " + std::to_string(n) + " " + kind.plural +
                          "; at most five fit the boxes.");
    const int right = std::min(r == 3 ? n : r, n);
    for (int j = 0; j < right; ++j) {
        const int box = DrawFreeBox(set.pattern, random);
        set.captions[static_cast<std::size_t>(box)] = " " + own[static_cast<std::size_t>(j)];
        set.pattern[static_cast<std::size_t>(box)] = '1';
    }

    if (kind.reworded)
        for (auto& caption : set.captions)
            WordFor(asked.Sex, caption);
    if (right == 0)
        set.pattern[kBoxes] = '1';
    return set;
}

} // namespace

ChoiceSet RealmChoices(const TGods& gods, int poolSize, int god, RandomSource& random) {
    return MakeChoices(gods, poolSize, god, random, {RealmsOf, RealmExclusions(), "realms", true});
}

ChoiceSet SymbolChoices(const TGods& gods, int poolSize, int god, RandomSource& random) {
    return MakeChoices(gods, poolSize, god, random,
                       {SymbolsOf, SymbolExclusions(), "symbols", false});
}

std::string CheckedPattern(const std::array<bool, 6>& checked) {
    std::string pattern;
    for (const bool box : checked)
        pattern += box ? '1' : '0';
    return pattern;
}
