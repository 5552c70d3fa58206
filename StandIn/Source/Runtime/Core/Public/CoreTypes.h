// The fundamental types every engine source starts from.
#pragma once

#include "HAL/Platform.h"

#ifndef CORE_API
	#define CORE_API
#endif

inline constexpr int32 INDEX_NONE = -1;
enum { UNICODE_BOM = 0xfeff };

enum EForceInit { ForceInit, ForceInitToZero };
enum ENoInit { NoInit };
enum EInPlace { InPlace };
