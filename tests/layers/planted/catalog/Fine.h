#pragma once
#include "catalog/GameConfig.h"
#include "context/PureSingleton.h"
#include "engine/Engine.h"
