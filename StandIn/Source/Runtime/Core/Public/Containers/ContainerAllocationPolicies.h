// Allocator tags for engine containers. Storage here is always heap storage; the tags keep the
// engine's type names and template arguments.
#pragma once

#include "CoreTypes.h"

class FDefaultAllocator {};
class FHeapAllocator {};
template <int32 NumInlineElements, typename SecondaryAllocator = FDefaultAllocator>
class TInlineAllocator {};
template <uint32 NumElements>
class TFixedAllocator {};
template <int IndexSize>
class TSizedDefaultAllocator {};
class FDefaultSetAllocator {};

enum class EAllowShrinking : uint8
{
	No,
	Yes,
	Default = Yes,
};
