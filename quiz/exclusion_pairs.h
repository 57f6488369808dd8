#pragma once

#include <span>
#include <string_view>

// A text that must not be offered as a wrong answer to the god with this Greek name, because it
// names (nearly) the same thing as one of the god's own texts.
struct ExclusionPair {
    std::string_view greekName;
    std::string_view text;
};

std::span<const ExclusionPair> RealmExclusions();
std::span<const ExclusionPair> SymbolExclusions();

bool IsExcluded(std::span<const ExclusionPair> pairs, std::string_view greekName,
                std::string_view text);
