// One row of the Layers panel: a layer of the level, held weakly. Private to the module and not
// exported: its members are defined in LayerViewModel.cpp.
#pragma once

#include "CoreMinimal.h"
#include "Layers/Layer.h"
#include "UObject/WeakObjectPtrTemplates.h"

class FLayerViewModel : public TSharedFromThis<FLayerViewModel>
{
public:
	static TSharedRef<FLayerViewModel> Create(const TWeakObjectPtr<ULayer>& InLayer);

	/** The layer's name, or None once the layer is gone. */
	FName GetFName() const;
	FString GetName() const;
	FText GetNameAsText() const;
	bool IsVisible() const;

	/** The layer shown by the row. */
	const TWeakObjectPtr<ULayer> GetDataSource() const;

private:
	explicit FLayerViewModel(const TWeakObjectPtr<ULayer>& InLayer);

	TWeakObjectPtr<ULayer> DataSource;
};
