#pragma once

#include <cstddef>
#include <string_view>

namespace bench {

// The least any catalogue reader must do: cut the bytes into lines by the reader's own rules
// (data ends at a Ctrl-Z byte; a line ends at CR LF, LF or CR) and look at each line once.
// The benchmarks measure the reader against this, in the same run.
template <typename Each> std::size_t SplitLines(std::string_view data, Each&& each) {
    if (const auto eof = data.find('\x1a'); eof != std::string_view::npos)
        data = data.substr(0, eof);
    const char* bytes = data.data();
    const std::size_t size = data.size();
    std::size_t lines = 0;
    std::size_t pos = 0;
    while (pos < size) {
        std::size_t end = pos;
        while (end < size && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        each(data.substr(pos, end - pos));
        ++lines;
        pos = end;
        if (pos < size)
            pos += bytes[pos] == '\r' && pos + 1 < size && bytes[pos + 1] == '\n' ? 2 : 1;
    }
    return lines;
}

} // namespace bench
