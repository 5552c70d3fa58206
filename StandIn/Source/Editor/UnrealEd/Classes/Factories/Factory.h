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

	/** Whether the factory makes new assets from nothing (rather than importing files). */
	uint32 bCreateNew : 1 = false;

	/** Whether the new asset is opened for editing once made. */
	uint32 bEditAfterNew : 1 = false;

	/** The class this factory makes. */
	virtual UClass* GetSupportedClass() const { return SupportedClass; }

	/** Whether the factory makes assets of Class (or of a class derived from it). */
	virtual bool DoesSupportClass(UClass* Class) { return Class == GetSupportedClass(); }

	/** Makes a new asset of InClass named InName inside InParent; null when it cannot. */
	virtual UObject* FactoryCreateNew(UClass* InClass, UObject* InParent, FName InName, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn, FName CallingContext)
	{
		return FactoryCreateNew(InClass, InParent, InName, Flags, Context, Warn);
	}

	virtual UObject* FactoryCreateNew(UClass* InClass, UObject* InParent, FName InName, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn)
	{
		return nullptr;
	}

	/** Whether this factory can make new assets without importing anything. */
	virtual bool CanCreateNew() const { return bCreateNew; }
};
