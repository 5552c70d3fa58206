#include "Materials/Material.h"
