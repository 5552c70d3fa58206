// UInterface: the reflected side of a C++ interface (UINTERFACE).
#pragma once

#include "UObject/Object.h"

class COREUOBJECT_API UInterface : public UObject
{
	DECLARE_CLASS_INTRINSIC_API(UInterface, UObject, CLASS_Interface | CLASS_Abstract, TEXT("/Script/CoreUObject"), COREUOBJECT_API)

	UInterface(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** The native side of an interface; implemented by a class next to its UObject base. */
class COREUOBJECT_API IInterface
{
protected:
	virtual ~IInterface() = default;

public:
	typedef UInterface UClassType;
};

COREUOBJECT_API UClass* Z_Construct_UClass_UInterface_NoRegister();
