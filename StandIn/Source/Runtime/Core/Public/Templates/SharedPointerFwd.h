// Forward declarations of the shared pointer family.
#pragma once

#include "CoreTypes.h"

// Declares the shared pointer templates ahead of their definitions and sets ThreadSafe as the
// default mode here, so the definitions must not repeat that default argument.
enum class ESPMode : uint8
{
	NotThreadSafe = 0,
	ThreadSafe = 1,
};

template <class ObjectType, ESPMode InMode = ESPMode::ThreadSafe> class TSharedRef;
template <class ObjectType, ESPMode InMode = ESPMode::ThreadSafe> class TSharedPtr;
template <class ObjectType, ESPMode InMode = ESPMode::ThreadSafe> class TWeakPtr;
template <class ObjectType, ESPMode InMode = ESPMode::ThreadSafe> class TSharedFromThis;
