// A slot: one place in a parent widget holding one child widget.
#pragma once

#include "CoreMinimal.h"
#include "Widgets/InvalidateWidgetReason.h"

class FChildren;
class SWidget;

class SLATECORE_API FSlotBase
{
public:
	/** The common part of a slot's declarative arguments: the slot being made and its content. */
	struct SLATECORE_API FSlotArguments
	{
		explicit FSlotArguments(TUniquePtr<FSlotBase> InSlot);
		FSlotArguments(FSlotArguments&&) = default;
		FSlotArguments& operator=(FSlotArguments&&) = default;
		virtual ~FSlotArguments();

		void AttachWidget(const TSharedRef<SWidget>& InWidget) { Widget = InWidget; }
		const TSharedPtr<SWidget>& GetAttachedWidget() const { return Widget; }
		FSlotBase* GetSlotBase() const { return Slot.Get(); }
		/** Hands the slot over (with its content attached); the arguments are empty afterwards. */
		TUniquePtr<FSlotBase> StealSlotBase();

	protected:
		TUniquePtr<FSlotBase> Slot;
		TSharedPtr<SWidget> Widget;
	};

	FSlotBase();
	explicit FSlotBase(const TSharedRef<SWidget>& InWidget);
	FSlotBase(const FSlotBase&) = delete;
	FSlotBase& operator=(const FSlotBase&) = delete;
	virtual ~FSlotBase();

	/** Makes the slot part of a children collection; its content gets the collection's owner as parent. */
	void SetOwner(const FChildren& InChildren);
	const FChildren* GetOwner() const { return Owner; }
	SWidget* GetOwnerWidget() const;

	void AttachWidget(const TSharedRef<SWidget>& InWidget);
	const TSharedRef<SWidget>& GetWidget() const { return Widget; }
	/** Removes the content (the slot then holds the null widget); returns it, or null if there was none. */
	const TSharedPtr<SWidget> DetachWidget();

	void Invalidate(EInvalidateWidgetReason InvalidateReason);

private:
	void DetachParentFromContent();
	void AfterContentOrOwnerAssigned();

	const FChildren* Owner = nullptr;
	TSharedRef<SWidget> Widget;
};

/** A slot of a given type, with typed declarative arguments. */
template <typename SlotType>
class TSlotBase : public FSlotBase
{
public:
	using FSlotBase::FSlotBase;

	struct FSlotArguments : public FSlotBase::FSlotArguments
	{
		explicit FSlotArguments(TUniquePtr<SlotType> InSlot) : FSlotBase::FSlotArguments(TUniquePtr<FSlotBase>(InSlot.Release())) {}
		SlotType* GetSlot() const { return static_cast<SlotType*>(this->Slot.Get()); }
		TUniquePtr<SlotType> StealSlot() { return TUniquePtr<SlotType>(static_cast<SlotType*>(this->StealSlotBase().Release())); }
	};

	SlotType& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		this->AttachWidget(InChildWidget);
		return static_cast<SlotType&>(*this);
	}

	SlotType& Expose(SlotType*& OutVarToInit)
	{
		OutVarToInit = static_cast<SlotType*>(this);
		return static_cast<SlotType&>(*this);
	}
};

/** Declares a slot's FSlotArguments deriving from ParentArgumentsType, with content and Expose. */
#define SLATE_SLOT_BEGIN_ARGS(SlotType, ParentArgumentsType) \
	struct FSlotArguments : public ParentArgumentsType \
	{ \
		typedef FSlotArguments WidgetArgsType; \
		typedef SlotType FSlotType; \
		FSlotArguments(TUniquePtr<SlotType> InSlot) : ParentArgumentsType(MoveTemp(InSlot)) {} \
		WidgetArgsType& Me() { return *this; } \
		WidgetArgsType& operator[](const TSharedRef<SWidget>& InChildWidget) { this->AttachWidget(InChildWidget); return Me(); } \
		WidgetArgsType& Expose(SlotType*& OutVarToInit) { OutVarToInit = static_cast<SlotType*>(this->GetSlotBase()); return Me(); } \
		SlotType* GetTypedSlot() const { return static_cast<SlotType*>(this->GetSlotBase()); }

#define SLATE_SLOT_END_ARGS() \
	};
