#pragma once
// The tweening library in one include.
#include "engine/tween/easing.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/sequence.h"
#include "engine/tween/target_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_manager.h"
