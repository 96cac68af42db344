#pragma once
#include "engine/base/Vec2.h"
#include "core/GameMg.h"
