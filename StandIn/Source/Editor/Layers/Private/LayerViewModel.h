// One row of the Layers panel: a layer of the level, held weakly.
#pragma once

#include "CoreMinimal.h"
#include "Layers/Layer.h"
#include "UObject/WeakObjectPtrTemplates.h"

class FLayerViewModel : public TSharedFromThis<FLayerViewModel>
{
public:
	static TSharedRef<FLayerViewModel> Create(const TWeakObjectPtr<ULayer>& InLayer)
	{
		return MakeShareable(new FLayerViewModel(InLayer));
	}

	/** The layer's name, or None once the layer is gone. */
	FName GetFName() const
	{
		const ULayer* Layer = DataSource.Get();
		return Layer ? Layer->GetLayerName() : NAME_None;
	}

	FString GetName() const { return GetFName().ToString(); }

	bool IsVisible() const
	{
		const ULayer* Layer = DataSource.Get();
		return Layer && Layer->IsVisible();
	}

	/** The layer shown by the row. */
	const TWeakObjectPtr<ULayer> GetDataSource() const { return DataSource; }

private:
	explicit FLayerViewModel(const TWeakObjectPtr<ULayer>& InLayer) : DataSource(InLayer) {}

	TWeakObjectPtr<ULayer> DataSource;
};
