// Forward declarations of the engine containers, with their default template arguments.
#pragma once

#include "CoreTypes.h"
#include "Containers/ContainerAllocationPolicies.h"

// Fixes the default template arguments of the containers in one place, since C++ lets a default be
// given only once; the definitions in Map.h and Set.h therefore leave them out.
template <typename T, typename Allocator = FDefaultAllocator> class TArray;
template <typename ElementType, bool bInAllowDuplicateKeys = false> struct DefaultKeyFuncs;
template <typename InElementType, typename KeyFuncs = DefaultKeyFuncs<InElementType>, typename Allocator = FDefaultSetAllocator> class TSet;
template <typename KeyType, typename ValueType, bool bInAllowDuplicateKeys> struct TDefaultMapHashableKeyFuncs;
template <typename InKeyType, typename InValueType, typename SetAllocator = FDefaultSetAllocator, typename KeyFuncs = TDefaultMapHashableKeyFuncs<InKeyType, InValueType, false>> class TMap;
// Differs from TMap's defaults only in the final true, which lets equal keys sit side by side.
template <typename InKeyType, typename InValueType, typename SetAllocator = FDefaultSetAllocator, typename KeyFuncs = TDefaultMapHashableKeyFuncs<InKeyType, InValueType, true>> class TMultiMap;
class FString;
template <typename T> class TArrayView;
