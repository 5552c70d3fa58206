// The declarative syntax of Slate: SNew / SAssignNew and the SLATE_BEGIN_ARGS family of macros.
//
//   SNew(SHorizontalBox)
//   + SHorizontalBox::Slot().AutoWidth()
//   [
//       SNew(STextBlock).Text(LOCTEXT("Key", "Text"))
//   ];
//
// The widget's type token as written in SNew (template arguments included) becomes SWidget::GetType().
#pragma once

#include "CoreMinimal.h"
#include "Misc/Attribute.h"
#include "Styling/ISlateStyle.h"
#include "Types/SlateEnums.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

#include <tuple>

/** A widget argument that always holds a widget (the null widget until one is given). */
struct TAlwaysValidWidget
{
	// A TSharedRef cannot be null, so the null widget stands for "no content" and a widget's
	// Construct can use the slot without a null check.
	TAlwaysValidWidget() : Widget(SNullWidget::NullWidget) {}
	TSharedRef<SWidget> Widget;
};

/** What .SlotName() returns for a named slot, so that .SlotName() [ widget ] fills it. */
template <class DeclarationType>
struct NamedSlotProperty
{
	// Keeps references into the arguments object, so this helper is meant to be used at once,
	// within the expression that made it.
	NamedSlotProperty(DeclarationType& InOwnerDeclaration, TAlwaysValidWidget& InSlotContent)
		: OwnerDeclaration(InOwnerDeclaration), SlotContent(InSlotContent) {}

	DeclarationType& operator[](const TSharedRef<SWidget>& InChild)
	{
		// Replaces content given earlier; a slot of this kind holds one widget.
		SlotContent.Widget = InChild;
		// Returning the arguments, not this helper, lets further setters follow the closing
		// bracket.
		return OwnerDeclaration;
	}

	DeclarationType& OwnerDeclaration;
	TAlwaysValidWidget& SlotContent;
};

/** The arguments every widget takes. */
struct FSlateBaseNamedArgs
{
	// Unlike the two attributes below it has no default, so IsSet() tells whether a tooltip was
	// given.
	TAttribute<FText> _ToolTipText;
	TAttribute<bool> _IsEnabled = true;
	TAttribute<EVisibility> _Visibility = EVisibility::Visible;
	// This and the members below are plain values: their setters take a value and offer no
	// bindings such as _Lambda.
	float _RenderOpacity = 1.0f;
	FName _Tag;
	bool _ForceVolatile = false;
	EWidgetClipping _Clipping = EWidgetClipping::Inherit;
};

// Setters of an attribute argument: a value or attribute, a shared object's getter, and the
// _Static, _Lambda, _Raw and _UObject bindings.
#define SLATE_PRIVATE_ATTRIBUTE_FUNCTION(AttrType, AttrName) \
	WidgetArgsType& AttrName(TAttribute<AttrType> InAttribute) \
	{ \
		_##AttrName = MoveTemp(InAttribute); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename UserClass, typename MethodType> \
	WidgetArgsType& AttrName(UserClass* InUserObject, MethodType InFunc) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateSP(InUserObject, InFunc)); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename UserClass, ESPMode Mode, typename MethodType> \
	WidgetArgsType& AttrName(const TSharedRef<UserClass, Mode>& InUserObject, MethodType InFunc) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateSP(InUserObject, InFunc)); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	WidgetArgsType& AttrName##_Static(AttrType (*InFunc)()) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateStatic(InFunc)); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename FunctorType> \
	WidgetArgsType& AttrName##_Lambda(FunctorType&& InFunctor) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateLambda(Forward<FunctorType>(InFunctor))); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename UserClass, typename MethodType> \
	WidgetArgsType& AttrName##_Raw(UserClass* InUserObject, MethodType InFunc) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateRaw(InUserObject, InFunc)); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename UserClass, typename MethodType> \
	WidgetArgsType& AttrName##_UObject(UserClass* InUserObject, MethodType InFunc) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateUObject(InUserObject, InFunc)); \
		return static_cast<WidgetArgsType&>(*this); \
	}

/** The base of every widget's FArguments: the common arguments, returning the widget's own FArguments. */
template <typename WidgetArgsType>
struct TSlateBaseNamedArgs : public FSlateBaseNamedArgs
{
	// Adds only the setters, because the fields already exist in FSlateBaseNamedArgs.
	// SLATE_ATTRIBUTE, used for a widget's own arguments, declares the field as well.
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(FText, ToolTipText)
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(bool, IsEnabled)
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(EVisibility, Visibility)

	WidgetArgsType& RenderOpacity(float InRenderOpacity) { _RenderOpacity = InRenderOpacity; return Me(); }
	WidgetArgsType& Tag(FName InTag) { _Tag = InTag; return Me(); }
	WidgetArgsType& ForceVolatile(bool bInForceVolatile) { _ForceVolatile = bInForceVolatile; return Me(); }
	WidgetArgsType& Clipping(EWidgetClipping InClipping) { _Clipping = InClipping; return Me(); }

	// The cast is valid because SLATE_BEGIN_ARGS derives FArguments from
	// TSlateBaseNamedArgs<FArguments>. Returning the derived type keeps the chain going: after
	// .Tag(Name) the widget's own setters can still be called.
	WidgetArgsType& Me() { return static_cast<WidgetArgsType&>(*this); }
};

// Ends in the middle of the FArguments constructor, so the use must go on with an optional
// initialiser list and a body, as in SLATE_BEGIN_ARGS(SMyWidget) : _Size(4.0f) {}. Plain numbers
// and pointers, including those of SLATE_STYLE_ARGUMENT, have no value of their own and need one
// in that list. The public: at the start stays in force after SLATE_END_ARGS, until the class
// names another access level.
#define SLATE_BEGIN_ARGS(InWidgetType) \
	public: \
	struct FArguments : public TSlateBaseNamedArgs<FArguments> \
	{ \
		typedef FArguments WidgetArgsType; \
		typedef InWidgetType WidgetType; \
		FORCENOINLINE FArguments()

#define SLATE_USER_ARGS(InWidgetType) SLATE_BEGIN_ARGS(InWidgetType)

// Closes the struct opened by SLATE_BEGIN_ARGS; the argument macros have to stand between the two.
#define SLATE_END_ARGS() \
	};

/** An argument read through a TAttribute (fixed value or binding). */
#define SLATE_ATTRIBUTE(AttrType, AttrName) \
	TAttribute<AttrType> _##AttrName; \
	SLATE_PRIVATE_ATTRIBUTE_FUNCTION(AttrType, AttrName)

/** A plain value argument. */
#define SLATE_ARGUMENT(ArgType, ArgName) \
	ArgType _##ArgName; \
	WidgetArgsType& ArgName(ArgType InArg) \
	{ \
		_##ArgName = InArg; \
		return static_cast<WidgetArgsType&>(*this); \
	}

/** A style argument: a pointer to a widget style, given directly or by its name in a style set. */
#define SLATE_STYLE_ARGUMENT(ArgType, ArgName) \
	const ArgType* _##ArgName; \
	WidgetArgsType& ArgName(const ArgType* InArg) \
	{ \
		_##ArgName = InArg; \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	WidgetArgsType& ArgName(const ISlateStyle* InSlateStyle, const FName& StyleName, const ANSICHAR* Specifier = nullptr) \
	{ \
		check(InSlateStyle); \
		_##ArgName = &InSlateStyle->GetWidgetStyle<ArgType>(StyleName, Specifier); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	WidgetArgsType& ArgName(const ISlateStyle& InSlateStyle, const FName& StyleName, const ANSICHAR* Specifier = nullptr) \
	{ \
		_##ArgName = &InSlateStyle.GetWidgetStyle<ArgType>(StyleName, Specifier); \
		return static_cast<WidgetArgsType&>(*this); \
	}

/** An event: a delegate given directly, or made from a shared object's method, a lambda, a raw object... */
#define SLATE_EVENT(DelegateName, EventName) \
	DelegateName _##EventName; \
	WidgetArgsType& EventName(const DelegateName& InDelegate) \
	{ \
		_##EventName = InDelegate; \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename UserClass, typename MethodType, typename... VarTypes> \
	WidgetArgsType& EventName(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars) \
	{ \
		_##EventName = DelegateName::CreateSP(InUserObject, InFunc, Forward<VarTypes>(Vars)...); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes> \
	WidgetArgsType& EventName(const TSharedRef<UserClass, Mode>& InUserObject, MethodType InFunc, VarTypes&&... Vars) \
	{ \
		_##EventName = DelegateName::CreateSP(InUserObject, InFunc, Forward<VarTypes>(Vars)...); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename... ArgTypes> \
	WidgetArgsType& EventName##_Static(ArgTypes&&... Args) \
	{ \
		_##EventName = DelegateName::CreateStatic(Forward<ArgTypes>(Args)...); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename... ArgTypes> \
	WidgetArgsType& EventName##_Lambda(ArgTypes&&... Args) \
	{ \
		_##EventName = DelegateName::CreateLambda(Forward<ArgTypes>(Args)...); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename... ArgTypes> \
	WidgetArgsType& EventName##_Raw(ArgTypes&&... Args) \
	{ \
		_##EventName = DelegateName::CreateRaw(Forward<ArgTypes>(Args)...); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	template <typename... ArgTypes> \
	WidgetArgsType& EventName##_UObject(ArgTypes&&... Args) \
	{ \
		_##EventName = DelegateName::CreateUObject(Forward<ArgTypes>(Args)...); \
		return static_cast<WidgetArgsType&>(*this); \
	}

/** A named content slot: .SlotName() [ widget ] style argument holding one widget. */
#define SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	TAlwaysValidWidget _##SlotName; \
	NamedSlotProperty<DeclarationType> SlotName() \
	{ \
		return NamedSlotProperty<DeclarationType>(static_cast<DeclarationType&>(*this), _##SlotName); \
	} \
	DeclarationType& SlotName(const TSharedRef<SWidget>& InChild) \
	{ \
		_##SlotName.Widget = InChild; \
		return static_cast<DeclarationType&>(*this); \
	}

/** The default content slot, filled with operator[]. */
#define SLATE_DEFAULT_SLOT(DeclarationType, SlotName) \
	SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild) \
	{ \
		_##SlotName.Widget = InChild; \
		return static_cast<DeclarationType&>(*this); \
	}

/** A list of slots, added with operator+ (SNew(SVerticalBox) + SVerticalBox::Slot() [ ... ]). */
#define SLATE_SLOT_ARGUMENT(SlotType, SlotName) \
	TArray<typename SlotType::FSlotArguments> _##SlotName; \
	WidgetArgsType& operator+(typename SlotType::FSlotArguments& SlotToAdd) \
	{ \
		_##SlotName.Add(MoveTemp(SlotToAdd)); \
		return static_cast<WidgetArgsType&>(*this); \
	} \
	WidgetArgsType& operator+(typename SlotType::FSlotArguments&& SlotToAdd) \
	{ \
		_##SlotName.Add(MoveTemp(SlotToAdd)); \
		return static_cast<WidgetArgsType&>(*this); \
	}

namespace RequiredArgs
{
	/** The extra arguments of SNew(WidgetType, Args...), passed to Construct after FArguments. */
	template <typename... ArgTypes>
	struct TRequiredArgs
	{
		// Holds references, not copies. Temporaries written in SNew live until the end of the full
		// expression, which is long enough for CallConstruct, but this object must not be stored
		// beyond that.
		std::tuple<ArgTypes&&...> Args;

		template <class WidgetType>
		void CallConstruct(WidgetType* OnWidget, const typename WidgetType::FArguments& WithNamedArgs)
		{
			// Unpacks the tuple in the order the arguments were written. With none, the call is
			// simply Construct(WithNamedArgs), so one path serves widgets with and without extra
			// arguments.
			std::apply([&](auto&&... Values) { OnWidget->Construct(WithNamedArgs, Forward<decltype(Values)>(Values)...); }, Args);
		}
	};

	template <typename... ArgTypes>
	TRequiredArgs<ArgTypes...> MakeRequiredArgs(ArgTypes&&... InArgs)
	{
		// An lvalue argument makes its ArgType an lvalue reference, which collapses with && to a
		// plain reference; a temporary gives an rvalue reference. Neither is copied here.
		return TRequiredArgs<ArgTypes...>{std::forward_as_tuple(Forward<ArgTypes>(InArgs)...)};
	}
}

/** A widget being declared: allocated at once, constructed by operator<<= with its arguments. */
template <class WidgetType, typename RequiredArgsPayloadType>
struct TSlateDecl
{
	// The widget is made with no constructor arguments, so WidgetType needs a default constructor;
	// its real set-up happens later in Construct.
	TSlateDecl(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, RequiredArgsPayloadType&& InRequiredArgs)
		: _Widget(MakeShared<WidgetType>())
		, _RequiredArgs(MoveTemp(InRequiredArgs))
	{
		// Done before Construct, so the type name and place of creation are already known while
		// the widget builds its children. The size is that of the concrete widget type.
		_Widget->SetDebugInfo(InType, InFile, OnLine, sizeof(WidgetType));
	}

	// Sets the caller's variable before operator<<= runs, so code called from Construct can
	// already use it, though the widget is not fully constructed then. The variable's type may be
	// a base class of WidgetType. The && at the end limits the call to a temporary declaration,
	// which is handed on by reference and not copied.
	template <class ExposeAsWidgetType>
	TSlateDecl&& Expose(TSharedPtr<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = _Widget;
		return MoveTemp(*this);
	}

	// A TSharedRef has no empty state, so the variable must already refer to some widget, which is
	// replaced here.
	template <class ExposeAsWidgetType>
	TSlateDecl&& Expose(TSharedRef<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = _Widget;
		return MoveTemp(*this);
	}

	// A weak pointer does not keep the widget alive, so the result of the SNew expression must be
	// stored or given to a parent.
	template <class ExposeAsWidgetType>
	TSlateDecl&& Expose(TWeakPtr<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = _Widget;
		return MoveTemp(*this);
	}

	TSharedRef<WidgetType> operator<<=(const typename WidgetType::FArguments& InArgs) &&
	{
		// The common arguments go to the SWidget part first, so Construct runs on a widget that
		// has already received them, and its own changes come last.
		_Widget->SWidgetConstruct(InArgs);
		_RequiredArgs.template CallConstruct<WidgetType>(&_Widget.Get(), InArgs);
		// Returns a second reference to the widget, so it outlives this temporary declaration.
		return _Widget;
	}

	TSharedRef<WidgetType> _Widget;
	RequiredArgsPayloadType _RequiredArgs;
};

// The caller names only WidgetType; the payload type is deduced from the result of
// MakeRequiredArgs.
template <typename WidgetType, typename RequiredArgsPayloadType>
TSlateDecl<WidgetType, RequiredArgsPayloadType> MakeTDecl(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, RequiredArgsPayloadType&& InRequiredArgs)
{
	return TSlateDecl<WidgetType, RequiredArgsPayloadType>(InType, InFile, OnLine, Forward<RequiredArgsPayloadType>(InRequiredArgs));
}

// Ends with a fresh FArguments, so whatever follows the macro applies to the arguments.
// SNew(STextBlock).Text(X) becomes MakeTDecl<STextBlock>(...) <<=
// STextBlock::FArguments().Text(X). The operator <<= binds more weakly than ".", "[ ]" and "+", so
// the arguments are complete before the widget is constructed from them; an operator that binds
// more tightly would take them too early. A widget type with a comma in its template arguments
// needs an alias, because the preprocessor would split it there.
#define SNew(WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs(__VA_ARGS__)) <<= typename WidgetType::FArguments()

// Works like SNew but calls Expose first, whose overloads accept a TSharedPtr, TSharedRef or
// TWeakPtr variable. The expression still returns the widget, so it can be placed straight into a
// parent's slot.
#define SAssignNew(ExposeAs, WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs(__VA_ARGS__)).Expose(ExposeAs) <<= typename WidgetType::FArguments()
