// TWeakObjectPtr, under its engine include path.
#pragma once

#include "UObject/WeakObjectPtrTemplates.h"
