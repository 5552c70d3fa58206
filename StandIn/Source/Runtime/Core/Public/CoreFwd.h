// Forward declarations of Core's common types.
#pragma once

#include "CoreTypes.h"
#include "Containers/ContainersFwd.h"
#include "Templates/SharedPointerFwd.h"

// Lets headers name these types in pointers, references and signatures without including their
// definitions; code that creates one or uses its members must include the defining header.
class FName;
class FText;
class FOutputDevice;
class FFeedbackContext;
class FOutputDeviceRedirector;
struct FLinearColor;
struct FColor;
template <typename FuncType> class TFunction;
template <typename FuncType> class TFunctionRef;
template <typename FuncType> class TUniqueFunction;
template <typename T> class TOptional;
namespace UE::Math
{
	template <typename T> struct TVector;
	template <typename T> struct TVector2;
	template <typename T> struct TIntPoint;
}
