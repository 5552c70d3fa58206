// Shared pointers to FCulture.
#pragma once

#include "Templates/SharedPointer.h"

class FCulture;
typedef TSharedPtr<FCulture, ESPMode::ThreadSafe> FCulturePtr;
typedef TSharedRef<FCulture, ESPMode::ThreadSafe> FCultureRef;
