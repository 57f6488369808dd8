#include "god_name.h"

#include <algorithm>

std::string GodName(const TGods& gods, int index, std::string_view language, bool counterpart) {
    const TGod& god = gods.at(static_cast<std::size_t>(index));
    const bool greek = language == kGreek;
    return greek != counterpart ? god.GreekName : god.RomanName;
}

std::string_view CounterpartLanguage(std::string_view language) {
    return language == kGreek ? kRoman : kGreek;
}

std::vector<std::string> SortedNames(const TGods& gods, std::string_view language, int count) {
    const auto n =
        std::clamp<std::size_t>(count < 0 ? 0 : static_cast<std::size_t>(count), 0, gods.size());
    const bool greek = language == kGreek;
    std::vector<std::string> names;
    names.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        names.push_back(greek ? gods[i].GreekName : gods[i].RomanName);
    // std::string compares by char_traits<char>::lt, which orders as unsigned bytes.
    std::sort(names.begin(), names.end());
    return names;
}
