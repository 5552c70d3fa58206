// How a menu appears, and the stack of open menus.
#pragma once

#include "CoreMinimal.h"

struct FPopupTransitionEffect
{
	enum ESlideDirection
	{
		None,
		ComboButton,
		TopMenu,
		SubMenu,
		TypeInPopup,
		ContextMenu,
	} SlideDirection;

	FPopupTransitionEffect(const ESlideDirection InitSlideDirection) : SlideDirection(InitSlideDirection) {}
};
