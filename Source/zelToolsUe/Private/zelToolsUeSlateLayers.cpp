// Copyright 青石鹤. All Rights Reserved.

// The Layers panel keeps its selection inside its private list widget, so the list is found in
// the live widget tree by type name. Only a widget whose type is the panel's own list type is
// used as that list: anything else found by a looser name is ignored rather than cast.
//
// The list's items (FLayerViewModel) belong to the Layers module, which exports none of their
// members, so an item is never asked for its layer. Its layer is found through what Slate and the
// engine export instead: the row the list generated for the item shows the layer's name in its
// first text block, and the world's layer of that name gives ULayer::GetLayerName(). A row whose
// layer has left the world, or an item without a row, counts as None.

#include "zelToolsUeSlateLayers.h"

#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "LevelEditor.h"
#include "Modules/ModuleManager.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

#include "LayerViewModel.h"
#include "SLayersView.h"

namespace
{
	using FLayersListView = SListView<TSharedPtr<FLayerViewModel>>;

	const int32 MaxDumpedItems = 20;
	const int32 MaxAncestryLines = 25;
	const int32 TreeLineBudget = 600;
	const int32 MaxTreeDepth = 60;

	/** The type token the engine gives the Layers panel's list (SAssignNew of SLayersListView). */
	const FName LayersListViewType(TEXT("SLayersListView"));
	const FName LayersViewType(TEXT("SLayersView"));
	const FName TextBlockType(TEXT("STextBlock"));

	FLevelEditorModule* FindLevelEditorModule()
	{
		return FModuleManager::GetModulePtr<FLevelEditorModule>(TEXT("LevelEditor"));
	}

	TSharedPtr<SDockTab> FindLayersTab()
	{
		FLevelEditorModule* LevelEditor = FindLevelEditorModule();
		if (!LevelEditor)
		{
			return nullptr;
		}
		const TSharedPtr<FTabManager> TabManager = LevelEditor->GetLevelEditorTabManager();
		if (!TabManager.IsValid())
		{
			return nullptr;
		}
		return TabManager->FindExistingLiveTab(FTabId(LevelEditorTabIds::LevelEditorLayerBrowser));
	}

	/** Depth-first pre-order; children are taken by reference so the walk changes no reference count. */
	template <typename PredicateType>
	SWidget* FindFirstWidgetIn(SWidget& Widget, const PredicateType& Predicate)
	{
		if (Predicate(Widget))
		{
			return &Widget;
		}
		if (FChildren* Children = Widget.GetChildren())
		{
			for (int32 Index = 0; Index < Children->Num(); ++Index)
			{
				if (SWidget* Found = FindFirstWidgetIn(Children->GetChildRefAt(Index).GetWidget(), Predicate))
				{
					return Found;
				}
			}
		}
		return nullptr;
	}

	template <typename PredicateType>
	TSharedPtr<SWidget> FindFirstWidget(const TSharedPtr<SWidget>& Widget, const PredicateType& Predicate)
	{
		SWidget* Found = FindFirstWidgetIn(*Widget, Predicate);
		return Found ? Found->AsShared() : TSharedPtr<SWidget>();
	}

	bool HasType(const SWidget& Widget, const FName& TypeName)
	{
		return Widget.GetType() == TypeName;
	}

	/** True for a list widget whose type token names the list of layer view models itself. */
	bool IsLayerViewModelListType(const SWidget& Widget)
	{
		FString TypeName = Widget.GetTypeAsString();
		TypeName.ReplaceInline(TEXT(" "), TEXT(""));
		return TypeName.Equals(TEXT("SListView<TSharedPtr<FLayerViewModel>>"), ESearchCase::IgnoreCase);
	}

	/** The panel's list in one subtree: an SLayersListView, else the list inside the first SLayersView. */
	TSharedPtr<FLayersListView> FindLayersListIn(const TSharedPtr<SWidget>& Root)
	{
		if (!Root.IsValid())
		{
			return nullptr;
		}
		if (TSharedPtr<SWidget> List = FindFirstWidget(Root, [](const SWidget& W) { return HasType(W, LayersListViewType); }))
		{
			return StaticCastSharedPtr<FLayersListView>(List);
		}
		const TSharedPtr<SWidget> LayersView = FindFirstWidget(Root, [](const SWidget& W) { return HasType(W, LayersViewType); });
		if (!LayersView.IsValid())
		{
			return nullptr;
		}
		// Inside the panel only a list declared over the panel's own item type is taken: a generic
		// list or tree found by a looser name has an unknown item type and is never cast.
		if (TSharedPtr<SWidget> List = FindFirstWidget(LayersView, [](const SWidget& W) { return IsLayerViewModelListType(W); }))
		{
			return StaticCastSharedPtr<FLayersListView>(List);
		}
		return nullptr;
	}

	TSharedPtr<FLayersListView> FindLayersListView()
	{
		if (TSharedPtr<FLayersListView> List = FindLayersListIn(FindLayersTab()))
		{
			return List;
		}
		if (!FSlateApplication::IsInitialized())
		{
			return nullptr;
		}
		for (const TSharedRef<SWindow>& Window : FSlateApplication::Get().GetInteractiveTopLevelWindows())
		{
			if (TSharedPtr<FLayersListView> List = FindLayersListIn(Window))
			{
				return List;
			}
		}
		return nullptr;
	}

	/** Layer names of the list's items, through their rows and the world's layers. */
	class FLayerNameResolver
	{
	public:
		explicit FLayerNameResolver(const FLayersListView& InList)
			: List(InList)
		{
		}

		/** The layer's own name for the item, or None for an item without a row or a layer. */
		FName LayerNameOf(const TSharedPtr<FLayerViewModel>& Item)
		{
			const FName ShownName = ShownNameOf(Item);
			return ShownName.IsNone() ? NAME_None : LayerNameFor(ShownName);
		}

		/** The name the item's row shows (the first text block of the row), or None. */
		FName ShownNameOf(const TSharedPtr<FLayerViewModel>& Item) const
		{
			if (!Item.IsValid())
			{
				return NAME_None;
			}
			const TSharedPtr<ITableRow> Row = List.WidgetFromItem(Item);
			if (!Row.IsValid())
			{
				return NAME_None;
			}
			const SWidget* Text = FindFirstWidgetIn(Row->AsWidget().Get(), [](const SWidget& W) { return HasType(W, TextBlockType); });
			return Text ? FName(*static_cast<const STextBlock*>(Text)->GetText().ToString(), FNAME_Find) : NAME_None;
		}

		/** GetLayerName of the world's layer of that name, or None when the world has none. */
		FName LayerNameFor(const FName ShownName)
		{
			// A few lookups scan the world's layers; more build a map once.
			if (++Lookups > MaxScannedLookups && LayersByName.IsEmpty())
			{
				BuildMap();
			}
			const ULayer* Layer = nullptr;
			if (!LayersByName.IsEmpty())
			{
				ULayer* const* Found = LayersByName.Find(ShownName);
				Layer = Found ? *Found : nullptr;
			}
			else if (UWorld* World = GWorld.GetReference())
			{
				for (const TObjectPtr<ULayer>& Candidate : World->Layers)
				{
					if (Candidate && Candidate->GetLayerName() == ShownName)
					{
						Layer = Candidate.Get();
						break;
					}
				}
			}
			return Layer && IsValid(Layer) ? Layer->GetLayerName() : NAME_None;
		}

	private:
		static constexpr int32 MaxScannedLookups = 8;

		void BuildMap()
		{
			if (UWorld* World = GWorld.GetReference())
			{
				for (const TObjectPtr<ULayer>& Layer : World->Layers)
				{
					// The first layer of a name wins, as the scan would find it.
					if (Layer && !LayersByName.Contains(Layer->GetLayerName()))
					{
						LayersByName.Add(Layer->GetLayerName(), Layer.Get());
					}
				}
			}
		}

		const FLayersListView& List;
		int32 Lookups = 0;
		TMap<FName, ULayer*> LayersByName;
	};

	void WarnListNotFound()
	{
		UE_LOG(LogTemp, Warning, TEXT("zelToolsUe: 没找到图层面板列表（面板可能没打开）。可用 ZelSlateLayersLibrary.dump_layers_panel_widget_tree() 排查。"));
	}

	void DumpWidgetSubtree(const TSharedPtr<SWidget>& Widget, int32 Depth, TArray<FString>& Lines, int32& Count)
	{
		if (Count >= TreeLineBudget || Depth > MaxTreeDepth)
		{
			return;
		}
		++Count;
		Lines.Add(FString::ChrN(Depth, TEXT(' ')) + Widget->GetTypeAsString());
		if (FChildren* Children = Widget->GetChildren())
		{
			for (int32 Index = 0; Index < Children->Num(); ++Index)
			{
				DumpWidgetSubtree(TSharedPtr<SWidget>(Children->GetChildAt(Index)), Depth + 1, Lines, Count);
			}
		}
	}
}

TArray<FName> UZelSlateLayersLibrary::GetSelectedLayerNames()
{
	TArray<FName> Names;
	const TSharedPtr<FLayersListView> List = FindLayersListView();
	if (!List.IsValid())
	{
		WarnListNotFound();
		return Names;
	}
	FLayerNameResolver Resolver(*List);
	for (const TSharedPtr<FLayerViewModel>& Item : List->GetSelectedItems())
	{
		const FName Name = Resolver.LayerNameOf(Item);
		if (!Name.IsNone())
		{
			Names.Add(Name);
		}
	}
	return Names;
}

FName UZelSlateLayersLibrary::GetSelectedLayerName()
{
	const TArray<FName> Names = GetSelectedLayerNames();
	return Names.IsEmpty() ? NAME_None : Names[0];
}

bool UZelSlateLayersLibrary::IsLayersPanelOpen()
{
	return FindLayersListView().IsValid();
}

bool UZelSlateLayersLibrary::OpenLayersPanel()
{
	FLevelEditorModule* LevelEditor = FindLevelEditorModule();
	if (!LevelEditor)
	{
		return false;
	}
	const TSharedPtr<FTabManager> TabManager = LevelEditor->GetLevelEditorTabManager();
	if (!TabManager.IsValid())
	{
		return false;
	}
	return TabManager->TryInvokeTab(FTabId(LevelEditorTabIds::LevelEditorLayerBrowser)).IsValid();
}

bool UZelSlateLayersLibrary::SelectLayerInPanel(const FName& LayerName)
{
	const TSharedPtr<FLayersListView> List = FindLayersListView();
	if (!List.IsValid() || LayerName.IsNone())
	{
		return false;
	}

	List->ClearSelection();
	FLayerNameResolver Resolver(*List);
	for (const TSharedPtr<FLayerViewModel>& Item : List->GetItems())
	{
		// Rows are compared by the name they show; only an equal one is checked against the world.
		const FName ShownName = Resolver.ShownNameOf(Item);
		if (ShownName == LayerName && Resolver.LayerNameFor(ShownName) == LayerName)
		{
			// A list that allows no selection ignores this, as a click on the row would be ignored.
			List->SetItemSelection(Item, true, ESelectInfo::Direct);
			return true;
		}
	}
	return false;
}

TArray<FString> UZelSlateLayersLibrary::DumpLayersPanelWidgetTree()
{
	TArray<FString> Lines;

	const TSharedPtr<SDockTab> LayersTab = FindLayersTab();
	Lines.Add(FString::Printf(TEXT("[LevelEditor tab] level_editor_module=%s layers_tab=%s"),
		FindLevelEditorModule() ? TEXT("loaded") : TEXT("not loaded"), LayersTab.IsValid() ? TEXT("found") : TEXT("not found")));

	TArray<TSharedRef<SWindow>> Windows;
	if (FSlateApplication::IsInitialized())
	{
		Windows = FSlateApplication::Get().GetInteractiveTopLevelWindows();
	}
	Lines.Add(FString::Printf(TEXT("[windows] count=%d"), Windows.Num()));
	for (const TSharedRef<SWindow>& Window : Windows)
	{
		Lines.Add(FString::Printf(TEXT("[windows] %s"), *Window->GetTypeAsString()));
	}

	const TSharedPtr<FLayersListView> List = FindLayersListView();
	Lines.Add(FString::Printf(TEXT("[result] layers_list_view=%s"), List.IsValid() ? TEXT("found") : TEXT("not found")));

	TSharedPtr<SWidget> TreeRoot = LayersTab;
	if (List.IsValid())
	{
		const auto Items = List->GetItems();
		FLayerNameResolver Resolver(*List);
		Lines.Add(FString::Printf(TEXT("[result] items=%d selected_items=%d"), Items.Num(), List->GetNumItemsSelected()));
		for (int32 Index = 0; Index < Items.Num() && Index < MaxDumpedItems; ++Index)
		{
			Lines.Add(FString::Printf(TEXT("[result] item[%d]=%s"), Index, *Resolver.LayerNameOf(Items[Index]).ToString()));
		}

		Lines.Add(TEXT("[result] ancestry:"));
		TSharedPtr<SWidget> Ancestor = List;
		for (int32 Position = 0; Ancestor.IsValid() && Position < MaxAncestryLines; ++Position)
		{
			Lines.Add(FString::Printf(TEXT("[result]   %s%s"), *FString::ChrN(Position, TEXT(' ')), *Ancestor->GetTypeAsString()));
			Ancestor = Ancestor->GetParentWidget();
		}

		if (FSlateApplication::IsInitialized())
		{
			if (TSharedPtr<SWindow> Window = FSlateApplication::Get().FindWidgetWindow(List.ToSharedRef()))
			{
				TreeRoot = Window;
			}
		}
	}

	if (TreeRoot.IsValid())
	{
		Lines.Add(TEXT("[tree] ---- begin ----"));
		int32 Count = 0;
		DumpWidgetSubtree(TreeRoot, 0, Lines, Count);
		Lines.Add(TEXT("[tree] ---- end ----"));
	}
	else
	{
		Lines.Add(TEXT("[tree] 没有定位到 Layers 面板；请先 Window -> Layers 打开图层面板再试"));
	}
	return Lines;
}
