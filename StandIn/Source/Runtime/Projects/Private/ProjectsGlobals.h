// Names shared by the descriptor readers and the managers.
#pragma once

#include "CoreMinimal.h"

PROJECTS_API DECLARE_LOG_CATEGORY_EXTERN(LogPluginManager, Log, All);
PROJECTS_API DECLARE_LOG_CATEGORY_EXTERN(LogProjectManager, Log, All);

namespace UE::Projects::Private
{
	/** This build's platform and target names, as descriptors spell them. */
	inline const TCHAR* PlatformName() { return TEXT("Linux"); }
	inline const TCHAR* TargetTypeName() { return TEXT("Editor"); }

	inline bool ContainsIgnoreCase(const TArray<FString>& List, const FString& Item)
	{
		for (const FString& Entry : List)
		{
			if (Entry.Equals(Item, ESearchCase::IgnoreCase))
			{
				return true;
			}
		}
		return false;
	}

	inline void SetFailReason(FText* OutFailReason, const FString& Message)
	{
		if (OutFailReason)
		{
			*OutFailReason = FText::FromString(Message);
		}
	}
}
