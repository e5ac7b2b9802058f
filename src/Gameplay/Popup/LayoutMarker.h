#pragma once

#include "Engine/UI/Widget.h"

namespace YmoGames::Mivora::inline Gameplay {

// A popup's layouts for its states (banners shown, which win streak) are laid out in its template as hidden markers.
// The live box takes the size, the offset and the scale of the marker that fits.
inline void CopyLayoutMarker(Widget& live, const Widget& marker)
{
    live.length = marker.length;
    live.GetObject().position = marker.GetObject().position;
    live.GetObject().scale = marker.GetObject().scale;
}

}
