// Delegate types of the standard widgets' events.
#pragma once

#include "CoreMinimal.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Layout/Geometry.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateEnums.h"

// Gives the standard widgets a shared set of callback signatures, so that a widget can store a
// handler and run it without knowing who supplied it. Delegates returning FReply let the handler
// tell Slate whether it consumed the input. TSlateDelegates adds the signatures that depend on an
// item type, so a view and the code using it agree on them through one template argument.
class ITableRow;
class STableViewBase;
class SWidget;

DECLARE_DELEGATE_RetVal(FReply, FOnClicked);
DECLARE_DELEGATE_OneParam(FOnTextChanged, const FText&);
DECLARE_DELEGATE_TwoParams(FOnTextCommitted, const FText&, ETextCommit::Type);
DECLARE_DELEGATE_OneParam(FOnCheckStateChanged, ECheckBoxState);
DECLARE_DELEGATE_OneParam(FOnBooleanValueChanged, bool);
DECLARE_DELEGATE_RetVal(TSharedRef<SWidget>, FOnGetContent);
DECLARE_DELEGATE_RetVal(TSharedPtr<SWidget>, FOnContextMenuOpening);
DECLARE_DELEGATE_RetVal_TwoParams(FReply, FPointerEventHandler, const FGeometry&, const FPointerEvent&);
DECLARE_DELEGATE_OneParam(FOnInt32ValueChanged, int32);
DECLARE_DELEGATE_OneParam(FOnFloatValueChanged, float);

/** Delegates of views over items of one type. */
template <typename ArgumentType>
class TSlateDelegates
{
public:
	// An alias of the item type itself, so a selection handler can learn of a cleared selection
	// only through an empty value of that type, such as a null TSharedPtr.
	typedef ArgumentType NullableArgumentType;

	typedef TDelegate<TSharedRef<ITableRow>(ArgumentType, const TSharedRef<STableViewBase>&)> FOnGenerateRow;
	typedef TDelegate<void(NullableArgumentType, ESelectInfo::Type)> FOnSelectionChanged;
	typedef TDelegate<void(ArgumentType)> FOnMouseButtonClick;
	typedef TDelegate<void(ArgumentType)> FOnMouseButtonDoubleClick;
	typedef TDelegate<TSharedRef<SWidget>(ArgumentType)> FOnGenerateWidget;
	typedef TDelegate<void(ArgumentType, TArray<ArgumentType>&)> FOnGetChildren;
	typedef TDelegate<void(ArgumentType, bool)> FOnExpansionChanged;
	typedef TDelegate<void(ArgumentType, bool)> FOnSetExpansionRecursive;
	typedef TDelegate<void(const TSharedRef<ITableRow>&, ArgumentType)> FOnTableRowReleased;
};
