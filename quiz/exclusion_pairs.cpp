#include "exclusion_pairs.h"

#include <algorithm>

namespace {

// "god of love" shown to a goddess reads "goddess of love", which is Aphrodite's own realm.
constexpr ExclusionPair kRealms[] = {
    {"Zeus", "queen of the gods"},
    {"Hera", "king of the gods"},
    {"Eros", "goddess of love"},
    {"Aphrodite", "god of love"},
};

constexpr ExclusionPair kSymbols[] = {
    {"Apollo", "bow and arrow"}, {"Artemis", "bow and arrows"},
    {"Hades", "helmet"},         {"Hermes", "invisibility helmet"},
    {"Hestia", "fire"},          {"Hephaestus", "fire"},
};

} // namespace

std::span<const ExclusionPair> RealmExclusions() {
    return kRealms;
}
std::span<const ExclusionPair> SymbolExclusions() {
    return kSymbols;
}

bool IsExcluded(std::span<const ExclusionPair> pairs, std::string_view greekName,
                std::string_view text) {
    return std::any_of(pairs.begin(), pairs.end(), [&](const ExclusionPair& pair) {
        return pair.greekName == greekName && pair.text == text;
    });
}
