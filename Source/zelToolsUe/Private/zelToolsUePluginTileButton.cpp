// Copyright 青石鹤. All Rights Reserved.

// The Plugins browser has no extension point for plug-in cards, so the card is found by walking
// the browser tab's widget tree: the deepest widget holding both a text with the plug-in's name
// and a row of icon-and-hyperlink cells. The link goes into that row's best candidate.

#include "zelToolsUePluginTileButton.h"

#include "Containers/Ticker.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "Interfaces/IPluginManager.h"
#include "Styling/AppStyle.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "zelToolsUeLayerCtxMenu.h"

namespace
{
	const TCHAR* const PluginName = TEXT("zelToolsUe");
	const TCHAR* const PackageLinkText = TEXT("打包(pyd)");
	const TCHAR* const PackageCommand = TEXT("import zelPackage_def; zelPackage_def.packagePlugin()");
	const int32 WarnAtFailure = 12;
	const int32 MaxDiagnosticTypeNames = 24;
	const int32 DiagnosticDepthBudget = 40;

	FTSTicker::FDelegateHandle TickerHandle;
	TWeakPtr<SWidget> InjectedRow;
	TWeakPtr<SWidget> InjectedCell;
	int32 FailureCount = 0;
	bool bWarned = false;

	/** What a subtree holds: a text with the plug-in's name, link rows, and the card found in it. */
	struct FPluginCardSearch
	{
		bool bHasName = false;
		int32 RowCount = 0;
		SWidget* Card = nullptr;
	};

	const FName TextBlockType(TEXT("STextBlock"));
	const FName HorizontalBoxType(TEXT("SHorizontalBox"));
	const FName HyperlinkType(TEXT("SHyperlink"));

	bool IsType(const SWidget& Widget, const FName& TypeName)
	{
		return Widget.GetType() == TypeName;
	}

	template <typename FunctionType>
	void ForEachChild(const TSharedPtr<SWidget>& Widget, FunctionType&& Function)
	{
		FChildren* Children = Widget->GetChildren();
		if (!Children)
		{
			return;
		}
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			Function(TSharedPtr<SWidget>(Children->GetChildAt(Index)));
		}
	}

	bool RowHasHyperlink(const TSharedPtr<SWidget>& Widget)
	{
		bool bFound = false;
		ForEachChild(Widget, [&bFound](const TSharedPtr<SWidget>& Child) { bFound |= IsType(*Child, HyperlinkType); });
		return bFound;
	}

	bool IsLinkCell(const TSharedPtr<SWidget>& Widget)
	{
		return IsType(*Widget, HorizontalBoxType) && RowHasHyperlink(Widget);
	}

	int32 CountLinkCells(const TSharedPtr<SWidget>& Row)
	{
		int32 Count = 0;
		ForEachChild(Row, [&Count](const TSharedPtr<SWidget>& Child) { Count += IsLinkCell(Child) ? 1 : 0; });
		return Count;
	}

	TSharedPtr<SWidget> FindLinkRow(const TSharedPtr<SWidget>& Widget)
	{
		return IsType(*Widget, HorizontalBoxType) && CountLinkCells(Widget) >= 2 ? Widget : nullptr;
	}

	/** Whether the text holds the plug-in's name, ignoring case; reads the text in place. */
	bool TextHoldsPluginName(const FString& Text)
	{
		static const int32 NameLength = FCString::Strlen(PluginName);
		const TCHAR First = FChar::ToLower(PluginName[0]);
		const TCHAR* const Chars = *Text;
		for (int32 Index = 0; Index + NameLength <= Text.Len(); ++Index)
		{
			if (FChar::ToLower(Chars[Index]) == First && FCString::Strnicmp(Chars + Index, PluginName, NameLength) == 0)
			{
				return true;
			}
		}
		return false;
	}

	/** What a widget tells its parent: whether it is a hyperlink, and whether it is a link cell. */
	struct FChildKind
	{
		bool bIsHyperlink = false;
		bool bIsLinkCell = false;
	};

	/** One post-order pass over the tree; each widget is visited once, its type read once, and no reference is taken on the way. */
	FPluginCardSearch SearchPluginCard(SWidget& Widget, FChildKind& OutKind)
	{
		FPluginCardSearch Result;
		const FName Type = Widget.GetType();
		const bool bIsHorizontalBox = Type == HorizontalBoxType;
		if (Type == TextBlockType)
		{
			Result.bHasName = TextHoldsPluginName(static_cast<STextBlock&>(Widget).GetText().ToString());
		}

		bool bHasHyperlinkChild = false;
		int32 LinkCellChildren = 0;
		if (FChildren* Children = Widget.GetChildren())
		{
			Children->ForEachWidget([&](SWidget& Child)
			{
				FChildKind ChildKind;
				const FPluginCardSearch ChildResult = SearchPluginCard(Child, ChildKind);
				Result.bHasName |= ChildResult.bHasName;
				Result.RowCount += ChildResult.RowCount;
				if (ChildResult.Card)
				{
					Result.Card = ChildResult.Card;
				}
				bHasHyperlinkChild |= ChildKind.bIsHyperlink;
				LinkCellChildren += ChildKind.bIsLinkCell ? 1 : 0;
			});
		}

		OutKind.bIsHyperlink = Type == HyperlinkType;
		OutKind.bIsLinkCell = bIsHorizontalBox && bHasHyperlinkChild;
		if (bIsHorizontalBox && LinkCellChildren >= 2)
		{
			++Result.RowCount;
		}
		if (!Result.Card && Result.bHasName && Result.RowCount > 0)
		{
			Result.Card = &Widget;
		}
		return Result;
	}

	/** The deepest widget holding both a text with the plug-in's name and a link row, or null. */
	TSharedPtr<SWidget> FindPluginCard(const TSharedPtr<SWidget>& Widget)
	{
		FChildKind Kind;
		const FPluginCardSearch Search = SearchPluginCard(*Widget, Kind);
		return Search.Card ? Search.Card->AsShared() : TSharedPtr<SWidget>();
	}

	void CollectButtonRows(const TSharedPtr<SWidget>& Widget, TArray<TSharedPtr<SWidget>>& Rows)
	{
		if (FindLinkRow(Widget).IsValid())
		{
			Rows.Add(Widget);
			return;
		}
		ForEachChild(Widget, [&Rows](const TSharedPtr<SWidget>& Child) { CollectButtonRows(Child, Rows); });
	}

	void CollectWidgetTypeNames(const TSharedPtr<SWidget>& Widget, TArray<FString>& Names, int32 Budget)
	{
		if (Budget <= 0 || Names.Num() >= MaxDiagnosticTypeNames)
		{
			return;
		}
		const FString TypeName = Widget->GetTypeAsString();
		if (!TypeName.IsEmpty() && !Names.Contains(TypeName))
		{
			Names.Add(TypeName);
		}
		ForEachChild(Widget, [&Names, Budget](const TSharedPtr<SWidget>& Child) { CollectWidgetTypeNames(Child, Names, Budget - 1); });
	}

	void ReportInjectionFailure(const TCHAR* Reason, const TSharedPtr<SWidget>& Widget)
	{
		++FailureCount;
		if (FailureCount != WarnAtFailure || bWarned)
		{
			return;
		}
		bWarned = true;

		FString Diagnostics;
		if (Widget.IsValid())
		{
			TArray<FString> Names;
			CollectWidgetTypeNames(Widget, Names, DiagnosticDepthBudget);
			Diagnostics = FString::Printf(TEXT("。诊断: 卡片内控件类型 %s"), *FString::Join(Names, TEXT(", ")));
		}
		UE_LOG(LogTemp, Warning, TEXT("zelToolsUe: 未能在插件卡片里注入「%s」（%s）%s。可以手动运行 Tools/package_plugin.py 打包。"),
			PackageLinkText, Reason, *Diagnostics);
	}

	FReply OnPackageButtonClicked()
	{
		UZelLayerCtxMenuLibrary::ExecutePython(PackageCommand);
		return FReply::Handled();
	}

	bool InjectPackageButton(const TSharedPtr<SWidget>& Row)
	{
		const FChildren* Children = Row->GetChildren();
		const int32 ChildrenBefore = Children ? Children->Num() : 0;

		TSharedRef<SHorizontalBox> Cell = SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			[
				SNew(SImage)
				.Image(FAppStyle::GetBrush(TEXT("Icons.Package")))
				.ColorAndOpacity(FSlateColor::UseForeground())
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			.Padding(FMargin(4.0f, 0.0f, 0.0f, 0.0f))
			[
				SNew(SHyperlink)
				.Text(FText::FromString(PackageLinkText))
				.Style(FAppStyle::Get(), TEXT("HoverOnlyHyperlink"))
				.ToolTipText(FText::FromString(TEXT("编译 pyd -> UAT 打插件包 -> 交付自检")))
				.OnNavigate(FSimpleDelegate::CreateLambda([]() { OnPackageButtonClicked(); }))
			];

		StaticCastSharedPtr<SHorizontalBox>(Row)->AddSlot()
			.AutoWidth()
			.HAlign(HAlign_Left)
			.Padding(FMargin(8.0f, 0.0f, 0.0f, 0.0f))
			[
				Cell
			];
		InjectedCell = Cell;
		Row->Invalidate(EInvalidateWidgetReason::Layout);

		const FChildren* ChildrenAfter = Row->GetChildren();
		return (ChildrenAfter ? ChildrenAfter->Num() : 0) > ChildrenBefore;
	}

	bool TickPackageButtonInjection(float /*DeltaTime*/)
	{
		if (!FSlateApplication::IsInitialized() || InjectedRow.IsValid())
		{
			return true;
		}

		// Installed (packaged) copies of the plug-in carry no package link.
		const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(PluginName);
		if (Plugin.IsValid() && Plugin->GetDescriptor().bInstalled)
		{
			return true;
		}

		const TSharedPtr<SDockTab> PluginsTab = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("PluginsEditor")));
		if (!PluginsTab.IsValid())
		{
			return true;
		}

		const TSharedPtr<SWidget> Card = FindPluginCard(PluginsTab->GetContent());
		if (!Card.IsValid())
		{
			ReportInjectionFailure(TEXT("没找到同时含插件名和按钮行的卡片"), nullptr);
			return true;
		}

		TArray<TSharedPtr<SWidget>> Rows;
		CollectButtonRows(Card, Rows);
		if (Rows.IsEmpty())
		{
			ReportInjectionFailure(TEXT("卡片里没有「图标+链接」那种行"), Card);
			return true;
		}

		TSharedPtr<SWidget> ChosenRow;
		int32 BestCount = 0;
		for (const TSharedPtr<SWidget>& Row : Rows)
		{
			const int32 Count = CountLinkCells(Row);
			if (Count > BestCount)
			{
				BestCount = Count;
				ChosenRow = Row;
			}
		}
		if (!ChosenRow.IsValid())
		{
			ReportInjectionFailure(TEXT("没选出可用的按钮行"), Card);
			return true;
		}

		if (!InjectPackageButton(ChosenRow))
		{
			ReportInjectionFailure(TEXT("按钮行拒绝追加控件"), ChosenRow);
			return true;
		}

		InjectedRow = ChosenRow;
		FailureCount = 0;
		UE_LOG(LogTemp, Display, TEXT("zelToolsUe: 已在插件卡片「编辑/包」那一行注入「%s」（原有 %d 格链接）"), PackageLinkText, BestCount);
		return true;
	}
}

void StartPackageButtonInjection()
{
	if (TickerHandle.IsValid())
	{
		return;
	}
	InjectedRow.Reset();
	FailureCount = 0;
	bWarned = false;
	TickerHandle = FTSTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateStatic(&TickPackageButtonInjection), 1.0f);
}

void StopPackageButtonInjection()
{
	if (TickerHandle.IsValid())
	{
		FTSTicker::RemoveTicker(TickerHandle);
		TickerHandle.Reset();
	}
	// The link's click handler is this module's code: take the link out of the browser so
	// nothing there calls into the module once it is shut down.
	const TSharedPtr<SWidget> Row = InjectedRow.Pin();
	const TSharedPtr<SWidget> Cell = InjectedCell.Pin();
	if (Row.IsValid() && Cell.IsValid())
	{
		StaticCastSharedPtr<SHorizontalBox>(Row)->RemoveSlot(Cell.ToSharedRef());
		Row->Invalidate(EInvalidateWidgetReason::Layout);
	}
	InjectedRow.Reset();
	InjectedCell.Reset();
}
