/*
 * Keeps a global list of style sets that can be found by name. Only raw pointers are stored, so a
 * set must stay alive while registered and be unregistered before it is destroyed. Searches and
 * GetAllResources go through the list in order of registration.
 */
#include "Styling/SlateStyleRegistry.h"

#include "SlateGlobals.h"
#include "Styling/ISlateStyle.h"

namespace
{
	TArray<const ISlateStyle*>& GetStyleRepository()
	{
		static TArray<const ISlateStyle*> Repository;
		return Repository;
	}
}

void FSlateStyleRegistry::RegisterSlateStyle(const ISlateStyle& InSlateStyle)
{
	const FName& StyleSetName = InSlateStyle.GetStyleSetName();
	// The name is the key for lookups, so a set without one is a programming error.
	check(!StyleSetName.IsNone());
	// A duplicate raises an ensure and is left out, and the set registered first stays in place.
	if (!ensureMsgf(FindSlateStyle(StyleSetName) == nullptr, TEXT("A style set named '%s' is registered already; style set names must be unique"), *StyleSetName.ToString()))
	{
		return;
	}
	GetStyleRepository().Add(&InSlateStyle);
	UE_LOG(LogSlateStyles, Verbose, TEXT("Registered style set '%s'"), *StyleSetName.ToString());
}

// Compares addresses, so another set of the same name is not affected. A set that is not
// registered is ignored.
void FSlateStyleRegistry::UnRegisterSlateStyle(const ISlateStyle& InSlateStyle)
{
	GetStyleRepository().Remove(&InSlateStyle);
}

void FSlateStyleRegistry::UnRegisterSlateStyle(const FName StyleSetName)
{
	GetStyleRepository().RemoveAll([&StyleSetName](const ISlateStyle* Style) { return Style->GetStyleSetName() == StyleSetName; });
}

const ISlateStyle* FSlateStyleRegistry::FindSlateStyle(const FName& InSlateStyleName)
{
	for (const ISlateStyle* Style : GetStyleRepository())
	{
		if (Style->GetStyleSetName() == InSlateStyleName)
		{
			return Style;
		}
	}
	return nullptr;
}

// Stops at the first set for which Process returns false, and returns false itself in that case.
bool FSlateStyleRegistry::IterateAllStyles(const TFunctionRef<bool(const ISlateStyle&)>& Process)
{
	// Works on a copy, so Process may register or unregister sets without disturbing the loop. The
	// copy still holds the old pointers, so Process must not destroy a set that is yet to be
	// visited.
	const TArray<const ISlateStyle*> Styles = GetStyleRepository();
	for (const ISlateStyle* Style : Styles)
	{
		if (!Process(*Style))
		{
			return false;
		}
	}
	return true;
}

// Appends to OutResources and keeps what is already there.
void FSlateStyleRegistry::GetAllResources(TArray<const FSlateBrush*>& OutResources)
{
	for (const ISlateStyle* Style : GetStyleRepository())
	{
		Style->GetResources(OutResources);
	}
}
