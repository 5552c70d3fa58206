// The editor engine, for editor code.
#pragma once

#include "CoreMinimal.h"
#include "Editor/EditorEngine.h"
