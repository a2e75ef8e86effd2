#pragma once

#include "engine/graphics/DrawList.h"

namespace Ovlo {

/// Draws a frame on the processor, for pictures of the screen. SDL's own software renderer does
/// not filter textured triangles, so its pictures would not be what a player sees.
Bitmap Rasterize(const DrawList& list);

}  // namespace Ovlo
