// Platform helpers of the application layer.
#pragma once

#include "CoreMinimal.h"

class GenericApplication;

struct APPLICATIONCORE_API FPlatformApplicationMisc
{
	/** Makes the platform application (the caller owns it). */
	static GenericApplication* CreateApplication();
};
