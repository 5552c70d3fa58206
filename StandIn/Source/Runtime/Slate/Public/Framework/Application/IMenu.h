// An open menu (a context menu or a drop-down), shown in its own menu window.
#pragma once

#include "CoreMinimal.h"

class SWidget;
class SWindow;

class IMenu
{
public:
	DECLARE_MULTICAST_DELEGATE_OneParam(FOnMenuDismissed, TSharedRef<IMenu>);

	virtual ~IMenu() = default;
	virtual TSharedPtr<SWindow> GetOwnedWindow() const = 0;
	virtual TSharedPtr<SWidget> GetContent() const = 0;
	virtual FOnMenuDismissed& GetOnMenuDismissed() = 0;
	virtual void Dismiss() = 0;
};
