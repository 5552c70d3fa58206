// FScopedSlowTask lives with FSlowTask.
#pragma once

#include "Misc/SlowTask.h"
