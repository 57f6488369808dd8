#include "god_name.h"

#include <algorithm>
#include <cstdint>

std::string GodName(const TGods& gods, int index, std::string_view language, bool counterpart) {
    const TGod& god = gods.at(static_cast<std::size_t>(index));
    const bool greek = language == kGreek;
    return greek != counterpart ? god.GreekName : god.RomanName;
}

std::string_view CounterpartLanguage(std::string_view language) {
    return language == kGreek ? kRoman : kGreek;
}

namespace {

// The first eight bytes of a name as a number that orders as the bytes do (a shorter name is
// padded with zero bytes), so that most comparisons of a sort take one step.
std::uint64_t Head(std::string_view name) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 8; ++i)
        head = head << 8 | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
    return head;
}

} // namespace

// A quiz type that lists names sorts them each time it is chosen, so a catalogue of 100,000
// gods must sort fast: the sort moves small keys, not strings, and compares whole names only
// where the heads are equal.
std::vector<std::string> SortedNames(const TGods& gods, std::string_view language, int count) {
    const auto n =
        std::clamp<std::size_t>(count < 0 ? 0 : static_cast<std::size_t>(count), 0, gods.size());
    const bool greek = language == kGreek;
    struct Key {
        std::uint64_t head;
        std::string_view name;
    };
    std::vector<Key> keys;
    keys.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& name = greek ? gods[i].GreekName : gods[i].RomanName;
        keys.push_back({Head(name), name});
    }
    // string_view compares by char_traits<char>::compare, which orders as unsigned bytes.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return a.head != b.head ? a.head < b.head : a.name < b.name;
    });
    std::vector<std::string> names;
    names.reserve(n);
    for (const Key& key : keys)
        names.emplace_back(key.name);
    return names;
}
