// Native function thunks: the signature every reflected C++ function is called through.
#pragma once

#include "CoreTypes.h"

class UObject;
class UFunction;
class FProperty;
struct FFrame;

#define RESULT_PARAM Z_Param__Result
#define RESULT_DECL void* const RESULT_PARAM

/** The thunk of a native reflected function: reads its parameters from the frame, writes the result. */
typedef void (*FNativeFuncPtr)(UObject* Context, FFrame& TheStack, RESULT_DECL);

#define DECLARE_FUNCTION(func) static void func(UObject* Context, FFrame& Stack, RESULT_DECL)
#define DEFINE_FUNCTION(func) void func(UObject* Context, FFrame& Stack, RESULT_DECL)

/** Pair of a native function's name and its thunk. */
struct FNameNativePtrPair
{
	const char* NameUTF8;
	FNativeFuncPtr Pointer;
};
