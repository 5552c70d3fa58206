// The call frame a native thunk receives.
#pragma once

#include "CoreTypes.h"
#include "UObject/Script.h"

/**
 * One call of a reflected function. The stand-in only runs native functions, whose parameters
 * are laid out in Locals as the function's parameter properties describe.
 */
struct FFrame
{
	/** The function being called. */
	UFunction* Node = nullptr;
	/** The object it is called on (the class default object for a static function). */
	UObject* Object = nullptr;
	/** Script code; always null here (native functions only). */
	uint8* Code = nullptr;
	/** The parameter block of the call. */
	uint8* Locals = nullptr;
	/** The frame that made this call, if any. */
	FFrame* PreviousFrame = nullptr;

	FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame = nullptr)
		: Node(InNode)
		, Object(InObject)
		, Locals((uint8*)InLocals)
		, PreviousFrame(InPreviousFrame)
	{
	}
};
