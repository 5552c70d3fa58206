/*
 * Wraps a weakly held layer for display. Each getter resolves the pointer anew, so a row can
 * outlive its layer.
 */
#include "LayerViewModel.h"

TSharedRef<FLayerViewModel> FLayerViewModel::Create(const TWeakObjectPtr<ULayer>& InLayer)
{
	// The constructor is private, so MakeShared could not call it.
	return MakeShareable(new FLayerViewModel(InLayer));
}

FLayerViewModel::FLayerViewModel(const TWeakObjectPtr<ULayer>& InLayer)
	: DataSource(InLayer)
{
}

FName FLayerViewModel::GetFName() const
{
	const ULayer* Layer = DataSource.Get();
	return Layer ? Layer->GetLayerName() : NAME_None;
}

FString FLayerViewModel::GetName() const
{
	return GetFName().ToString();
}

FText FLayerViewModel::GetNameAsText() const
{
	return FText::FromName(GetFName());
}

bool FLayerViewModel::IsVisible() const
{
	const ULayer* Layer = DataSource.Get();
	// A layer that is gone counts as not visible.
	return Layer && Layer->IsVisible();
}

const TWeakObjectPtr<ULayer> FLayerViewModel::GetDataSource() const
{
	return DataSource;
}
