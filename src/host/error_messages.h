#pragma once
#include <cstdint>

#include "core/result.h"
#include "resource_ids.h"

// The string-table entry that holds a result code's text.
constexpr std::uint32_t generalErrorTextId = IDS_ERROR_GENERAL;

// The entry of the code's own text, or the general text's entry.
std::uint32_t errorTextIdFor(Result code);
