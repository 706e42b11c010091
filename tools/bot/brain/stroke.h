#pragma once

#include <vector>

#include "platform/geometry.h"

namespace zorbel::bot {

/// The pixels that the finger is to pass through in straight legs. One alone is a tap, and none no touch.
using Stroke = std::vector<Vec2>;

}  // namespace zorbel::bot
