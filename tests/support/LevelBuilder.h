#pragma once

#include <optional>
#include <string_view>

#include "engine/Level.h"

namespace zantrel::test {

// The fields a test gives a level; those left out keep CLevel's defaults.
// Used with designated initializers: MakeLevel({.colours = 5, .board = 8}).
struct CLevelFields {
    std::optional<std::string_view> name = std::nullopt;
    std::optional<int> shapeSet = std::nullopt;
    std::optional<int> twoColour = std::nullopt; // percent
    std::optional<int> evil = std::nullopt;      // percent
    std::optional<int> colours = std::nullopt;
    std::optional<int> board = std::nullopt;
    std::optional<int> rectWidth = std::nullopt;
    std::optional<int> rectHeight = std::nullopt;
    bool extraEvil = false;
    bool builtIn = false;
};

CLevel MakeLevel(const CLevelFields& fields);

} // namespace zantrel::test
