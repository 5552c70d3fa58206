#include "Engine/World.h"

UWorldProxy GWorld;
