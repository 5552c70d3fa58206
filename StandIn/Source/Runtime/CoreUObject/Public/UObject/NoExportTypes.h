// Reflection of types that Core declares without reflection (Core has no header tool run): their
// UEnum objects live in /Script/CoreUObject, so that scripts see them as unreal.AppMsgType and so on.
#pragma once

#include "CoreMinimal.h"
#include "Misc/MessageDialog.h"
#include "UObject/Class.h"

template<> COREUOBJECT_API UEnum* StaticEnum<EAppMsgType::Type>();
template<> COREUOBJECT_API UEnum* StaticEnum<EAppReturnType::Type>();
template<> COREUOBJECT_API UEnum* StaticEnum<EAppMsgCategory>();

