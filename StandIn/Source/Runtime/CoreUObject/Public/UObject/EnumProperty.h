// FEnumProperty: a member of an enum type, stored in its underlying integer type.
#pragma once

#include "UObject/UnrealType.h"

class COREUOBJECT_API FEnumProperty : public FProperty
{
	DECLARE_FIELD(FEnumProperty, FProperty, CASTCLASS_FEnumProperty)

public:
	FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	/** Creates the property; the underlying integer property is added to it next (AddCppProperty). */
	FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, UEnum* InEnum);
	virtual ~FEnumProperty();

	/** The integer property that reads and writes the stored value. */
	FNumericProperty* GetUnderlyingProperty() const { return UnderlyingProp; }
	UEnum* GetEnum() const { return Enum; }
	void SetEnum(UEnum* InEnum) { Enum = InEnum; }

	virtual void AddCppProperty(FProperty* Inner) override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual bool SameType(const FProperty* Other) const override;
	virtual int32 GetMinAlignment() const override;
	virtual uint32 GetValueTypeHash(const void* Src) const override;

protected:
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void ClearValueInternal(void* Data) const override;
	virtual void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const override;
	/** Writes the enumerator's short name. */
	virtual void ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override;
	/** Reads an enumerator's short or full name (or its number); an unknown name fails with a warning. */
	virtual const TCHAR* ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;

private:
	FNumericProperty* UnderlyingProp = nullptr;
	UEnum* Enum = nullptr;
};
