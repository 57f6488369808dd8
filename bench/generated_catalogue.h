#pragma once

// Catalogues of any size that read like data/gods.txt: invented names, realms written with ", "
// and " and ", symbols, LF line ends. The same count always gives the same bytes.

#include "god.h"

#include <cstddef>
#include <string>

namespace bench {

std::string GeneratedCatalogue(std::size_t lines);

// The catalogue of that many lines, read once and kept for the whole run.
const std::string& CachedCatalogue(std::size_t lines);
const TGods& CachedGods(std::size_t lines);

// The bytes of the shipped data/gods.txt.
const std::string& ShippedCatalogue();
const TGods& ShippedGods();

} // namespace bench
