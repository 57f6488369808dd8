#pragma once

// Builds catalogue lines and files for tests, so fixtures state their fields, not column counts.

#include "god.h"

#include <string>
#include <string_view>
#include <vector>

namespace fixture {

inline std::string Pad(std::string_view text, std::size_t width) {
    std::string padded(text);
    padded.resize(std::max(width, text.size()), ' ');
    return padded;
}

// A line with symbols ends at the symbols; without, it ends at column 93.
inline std::string Line(std::string_view roman, std::string_view greek, char sex,
                        std::string_view realms, char olympian, std::string_view symbols = {}) {
    std::string line = Pad(roman, 15) + Pad(greek, 15) + sex + ' ' + Pad(realms, 60) + olympian;
    if (!symbols.empty())
        line += std::string(" ") + std::string(symbols);
    return line;
}

// A line as an author lines it up in an editor that counts letters, not bytes: each UTF-8 letter
// of more than one byte takes one column.
inline std::string LineByLetters(std::string_view roman, std::string_view greek, char sex,
                                 std::string_view realms, char olympian,
                                 std::string_view symbols = {}) {
    const auto pad = [](std::string_view text, std::size_t width) {
        std::size_t letters = 0;
        for (const char c : text)
            letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return std::string(text) + std::string(width > letters ? width - letters : 0, ' ');
    };
    std::string line = pad(roman, 15) + pad(greek, 15) + sex + ' ' + pad(realms, 60) + olympian;
    if (!symbols.empty())
        line += std::string(" ") + std::string(symbols);
    return line;
}

// gods.size() lines joined by LF, topped up with plain gods to at least 14 so the reader
// accepts the file. Each filler god has two realms and two symbols of its own.
inline std::string Catalogue(std::vector<std::string> lines, std::size_t atLeast = 14) {
    for (std::size_t i = lines.size(); i < atLeast; ++i) {
        const auto n = std::to_string(i);
        lines.push_back(Line("Roman" + n, "Greek" + n, i % 2 ? 'f' : 'm',
                             "place " + n + " and time " + n, '-', "thing " + n + ", mark " + n));
    }
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

// A god as the reader makes him from
// Line("Jupiter", "Zeus", 'm', "king of the gods, sky", 'O', "thunderbolt, eagle").
inline TGod Zeus() {
    return TGod{"Zeus",
                "Jupiter",
                'm',
                'O',
                "king of the gods, sky",
                "thunderbolt, eagle",
                {"king of the gods", "god of sky"},
                {"thunderbolt", "eagle"}};
}

} // namespace fixture
