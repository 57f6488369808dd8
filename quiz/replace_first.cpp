#include "replace_first.h"

void ReplaceFirst(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern would "occur" before the first byte and prepend to.
    if (from.empty())
        return;
    const auto at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
}
