#include "levels/level_state.h"
