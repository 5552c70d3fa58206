#include "LevelEditorSubsystem.h"

void ULevelEditorSubsystem::EditorInvalidateViewports()
{
	// No viewport draws in the stand-in; the request is what a caller can observe.
	++GetViewportInvalidationCount();
}

int32& ULevelEditorSubsystem::GetViewportInvalidationCount()
{
	static int32 Count = 0;
	return Count;
}
