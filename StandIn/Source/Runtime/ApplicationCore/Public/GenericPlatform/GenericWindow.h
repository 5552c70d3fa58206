// A native (operating-system) window behind a Slate window.
#pragma once

#include "CoreMinimal.h"

class APPLICATIONCORE_API FGenericWindow
{
public:
	FGenericWindow() = default;
	virtual ~FGenericWindow() = default;

	/** The operating system's handle of the window (HWND on Windows); here an opaque, unique address. */
	virtual void* GetOSWindowHandle() const { return const_cast<FGenericWindow*>(this); }

	virtual void Show() { bVisible = true; }
	virtual void Hide() { bVisible = false; }
	virtual void Destroy() { bVisible = false; bDestroyed = true; }
	virtual bool IsVisible() const { return bVisible; }
	bool IsDestroyed() const { return bDestroyed; }

private:
	bool bVisible = false;
	bool bDestroyed = false;
};
