#pragma once

#include <string>
#include <string_view>

// Replaces the first occurrence of from (case-sensitive) by to; later ones stay.
void ReplaceFirst(std::string& text, std::string_view from, std::string_view to);
