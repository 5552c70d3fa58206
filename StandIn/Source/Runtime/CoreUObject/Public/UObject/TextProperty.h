// FTextProperty: an FText member.
#pragma once

#include "UObject/UnrealType.h"

class COREUOBJECT_API FTextProperty : public TProperty<FText, FProperty>
{
	DECLARE_FIELD(FTextProperty, FProperty, CASTCLASS_FTextProperty)

public:
	using TProperty<FText, FProperty>::TProperty;

	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override { return TEXT("FText"); }
	/** Texts are equal when they show the same string (case-sensitive). */
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual uint32 GetValueTypeHash(const void* Src) const override;

	/** Whether two texts are the same for the property system. */
	static bool Identical_Implementation(const FText& ValueA, const FText& ValueB, uint32 PortFlags);

protected:
	virtual void ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override;
	virtual const TCHAR* ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
};
