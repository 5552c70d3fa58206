// A UMG widget: the UObject side of a piece of user interface.
#pragma once

#include "CoreMinimal.h"
#include "Components/Visual.h"
#include "Internationalization/Text.h"
#include "Templates/SharedPointer.h"
#include "Widget.generated.h"

class SWidget;

/** How a widget is being shown: in a running UI, or in the widget designer. */
enum class EWidgetDesignFlags : uint8
{
	None = 0,
	Designing = 1 << 0,
	ShowOutline = 1 << 1,
	ExecutePreConstruct = 1 << 2,
};
ENUM_CLASS_FLAGS(EWidgetDesignFlags);

UCLASS(Abstract, BlueprintType)
class UMG_API UWidget : public UVisual
{
	GENERATED_BODY()

public:
	/** Whether the widget takes input. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	bool bIsEnabled = true;

	/** The text shown when the pointer rests on the widget. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	FText ToolTipText;

	/** The Slate widget of this widget, built on first use and kept while something holds it. */
	TSharedRef<SWidget> TakeWidget();

	/** The Slate widget built last, if it still lives. */
	TSharedPtr<SWidget> GetCachedWidget() const { return MyWidget.Pin(); }

	/** Drops the cached Slate widget so the next TakeWidget builds it again. */
	virtual void ReleaseSlateResources(bool bReleaseChildren);

	void SetDesignerFlags(EWidgetDesignFlags NewFlags) { DesignerFlags = NewFlags; }
	bool IsDesignTime() const { return EnumHasAnyFlags(DesignerFlags, EWidgetDesignFlags::Designing); }

protected:
	/** Builds the Slate widget; subclasses return their own. */
	virtual TSharedRef<SWidget> RebuildWidget();

	TWeakPtr<SWidget> MyWidget;
	EWidgetDesignFlags DesignerFlags = EWidgetDesignFlags::None;
};
