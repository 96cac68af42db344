#pragma once
#include "core/GameMg.h"
