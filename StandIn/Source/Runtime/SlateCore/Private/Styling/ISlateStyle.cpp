/*
 * Appends a suffix to a style name: "Button" and ".Small" give "Button.Small". The suffix brings
 * its own dot, and a null or empty one leaves the name unchanged.
 */
#include "Styling/ISlateStyle.h"

FName ISlateStyle::Join(FName First, const ANSICHAR* Second)
{
	if (Second == nullptr || *Second == 0)
	{
		return First;
	}
	return FName(*(First.ToString() + FString(Second)));
}
