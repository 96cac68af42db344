#pragma once
#include "shell/GameApp.h"
#include "games/beta/Beta.h"
