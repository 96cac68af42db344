#pragma once
#include <vector>
#include "games/alpha/AlphaTuning.h"
#include "games/beta/Beta.h"
