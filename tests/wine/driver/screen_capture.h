#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// The screen's pixels inside a rectangle, as 32-bit BGRX values row by row.
std::vector<std::uint32_t> captureScreen(const RECT& area);

// How many pixels of two captures of the same area differ.
std::size_t differingPixels(const std::vector<std::uint32_t>& first,
                            const std::vector<std::uint32_t>& second);
