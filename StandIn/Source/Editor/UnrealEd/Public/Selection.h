// A selection of objects, in the order they were selected.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Selection.generated.h"

UCLASS(MinimalAPI, Transient)
class USelection : public UObject
{
	GENERATED_BODY()

public:
	UNREALED_API void Select(UObject* InObject);
	UNREALED_API void Deselect(UObject* InObject);
	UNREALED_API void DeselectAll(UClass* InClass = nullptr);
	UNREALED_API bool IsSelected(const UObject* InObject) const;
	UNREALED_API int32 Num() const { return SelectedObjects.Num(); }

	/** The selected objects of a class, in selection order; invalid ones are left out. */
	template<class T>
	int32 GetSelectedObjects(TArray<T*>& OutSelectedObjects) const
	{
		OutSelectedObjects.Reset();
		for (const TObjectPtr<UObject>& Object : SelectedObjects)
		{
			if (T* Typed = Cast<T>(Object.Get()); Typed && IsValid(Typed))
			{
				OutSelectedObjects.Add(Typed);
			}
		}
		return OutSelectedObjects.Num();
	}

private:
	UPROPERTY()
	TArray<TObjectPtr<UObject>> SelectedObjects;
};
