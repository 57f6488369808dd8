#include "random_source.h"

#include <stdexcept>

namespace {

void RequirePositive(int n) {
    if (n < 1)
        throw std::invalid_argument("Random(n) needs n >= 1, got " + std::to_string(n));
}

} // namespace

MersenneSource::MersenneSource(std::uint32_t seed) : engine_(seed) {}

int MersenneSource::Random(int n) {
    RequirePositive(n);
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

ScriptedSource::ScriptedSource(std::vector<int> values) : values_(std::move(values)) {}

int ScriptedSource::Random(int n) {
    RequirePositive(n);
    if (next_ >= values_.size())
        return 0;
    const int value = values_[next_++] % n;
    return value < 0 ? value + n : value;
}
