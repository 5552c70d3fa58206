// Copyright 青石鹤. All Rights Reserved.

#include "ZelMaterialFunctionLibrary.h"

#include "Materials/MaterialFunctionInstance.h"

bool UZelMaterialFunctionLibrary::SetMaterialFunctionInstanceParent(UMaterialFunctionInstance* Instance, UMaterialFunctionInterface* NewParent)
{
	if (!Instance || !NewParent)
	{
		return false;
	}
	Instance->Modify();
	Instance->SetParent(NewParent);
	Instance->MarkPackageDirty();
	return true;
}
