/*
 * Keeps a list of selected objects in the order they were picked, without nulls or duplicates
 * being added.
 */
#include "Selection.h"

void USelection::Select(UObject* InObject)
{
	if (InObject && !SelectedObjects.Contains(InObject))
	{
		SelectedObjects.Add(InObject);
	}
}

void USelection::Deselect(UObject* InObject)
{
	SelectedObjects.Remove(InObject);
}

void USelection::DeselectAll(UClass* InClass)
{
	if (!InClass)
	{
		SelectedObjects.Reset();
		return;
	}
	// IsA also matches derived classes, so passing AActor's class deselects every kind of actor.
	SelectedObjects.RemoveAll([InClass](const TObjectPtr<UObject>& Object) { return Object && Object->IsA(InClass); });
}

bool USelection::IsSelected(const UObject* InObject) const
{
	return InObject && SelectedObjects.Contains(InObject);
}
