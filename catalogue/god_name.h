#pragma once

#include "god.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kGreek = "greek";
inline constexpr std::string_view kRoman = "roman";

// The display name of gods[index] in language ("greek" selects the Greek name, any other value
// the Roman one), or with counterpart set the name in the other language.
std::string GodName(const TGods& gods, int index, std::string_view language, bool counterpart);

// The language whose names answer a question shown in language.
std::string_view CounterpartLanguage(std::string_view language);

// The names of the first count gods in language, in byte-wise order, as the names list offers
// them. A count beyond the catalogue is cut to its length; a count of 0 or less gives no names.
// A blank name stays in as an empty item, so the list always holds every god's answer.
std::vector<std::string> SortedNames(const TGods& gods, std::string_view language, int count);
