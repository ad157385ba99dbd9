#pragma once
// Pieces that a finger carries (presents, braces, stickers) draw above everything while held: on
// the project's last sorting layer with a high order. Remember the renderer's resting sorting
// first and put it back on release.
#include <string>

#include "engine/render/renderer.h"

namespace office {

// Sorting order of a held piece.
constexpr int kHeldSortingOrder = 100;

// The last (topmost) sorting layer of the project, or "Default" when it lists none.
std::string TopmostSortingLayer();

// Puts the renderer on the topmost layer with kHeldSortingOrder.
void DrawOnTop(engine::Renderer& renderer);

}  // namespace office
