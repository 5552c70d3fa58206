// The base of asset factories: objects that make new assets of one class.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Factory.generated.h"

class FFeedbackContext;

// Exported whole: the factories of other modules derive from it.
UCLASS(Abstract)
class UNREALED_API UFactory : public UObject
{
	GENERATED_BODY()

public:
	/** The class of the assets this factory makes. Set by each factory's constructor. */
	UClass* SupportedClass = nullptr;

	/** The class this factory makes. */
	virtual UClass* GetSupportedClass() const { return SupportedClass; }

	/** Makes a new asset of InClass named InName inside InParent; null when it cannot. */
	virtual UObject* FactoryCreateNew(UClass* InClass, UObject* InParent, FName InName, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn, FName CallingContext)
	{
		return FactoryCreateNew(InClass, InParent, InName, Flags, Context, Warn);
	}

	virtual UObject* FactoryCreateNew(UClass* InClass, UObject* InParent, FName InName, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn)
	{
		return nullptr;
	}
};
