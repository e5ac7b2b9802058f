#pragma once

#include "Engine/Render/Bitmap.h"

struct FT_GlyphSlotRec_;

namespace YmoGames::inline Engine {

// The distance field of a loaded glyph: alpha is one half on the edge, and 0 and 1 at `reach` pixels outside and
// inside it. The bitmap's extent is in pixels from the pen position. FreeType's own field renderer takes milliseconds
// a glyph, which a popup's first frame cannot spare.
Bitmap RenderDistanceField(FT_GlyphSlotRec_& glyph, int reach);

}
