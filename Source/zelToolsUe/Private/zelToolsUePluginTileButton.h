// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"

/** Starts watching the Plugins browser for the plug-in's card and puts the package link into it. */
ZELTOOLSUE_API void StartPackageButtonInjection();

/** Stops watching and forgets the row that holds the link. */
ZELTOOLSUE_API void StopPackageButtonInjection();
