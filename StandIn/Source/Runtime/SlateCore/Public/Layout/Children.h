// FChildren: the collection of a widget's child widgets, and the common collections.
#pragma once

#include "CoreMinimal.h"
#include "SlotBase.h"

class SWidget;

class SLATECORE_API FChildren
{
public:
	explicit FChildren(SWidget* InOwner) : Owner(InOwner) { check(InOwner); }
	FChildren(const FChildren&) = delete;
	FChildren& operator=(const FChildren&) = delete;
	virtual ~FChildren() = default;

	virtual int32 Num() const = 0;
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) = 0;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const = 0;

	enum ECopyConstruct { CopyConstruct };
	enum ERefConstruct { ReferenceConstruct };

	/** A child widget by reference: no reference count changes unless the collection had to make a copy. */
	class FWidgetRef
	{
	public:
		FWidgetRef(ECopyConstruct, TSharedRef<SWidget> InWidgetCopy) : WidgetCopy(MoveTemp(InWidgetCopy)), WidgetReference(&WidgetCopy.GetValue().Get()) {}
		FWidgetRef(ERefConstruct, SWidget& InWidgetRef) : WidgetReference(&InWidgetRef) {}
		FWidgetRef(const FWidgetRef& Other) : WidgetCopy(Other.WidgetCopy), WidgetReference(WidgetCopy.IsSet() ? &WidgetCopy.GetValue().Get() : Other.WidgetReference) {}
		FWidgetRef& operator=(const FWidgetRef&) = delete;

		SWidget& GetWidget() const { return *WidgetReference; }

	private:
		TOptional<TSharedRef<SWidget>> WidgetCopy;
		SWidget* WidgetReference;
	};

	/** The child at Index by reference; valid while the collection is unchanged. */
	virtual FWidgetRef GetChildRefAt(int32 Index) { return FWidgetRef(CopyConstruct, GetChildAt(Index)); }

	/** The widget that owns this collection. */
	SWidget& GetOwner() const { return *Owner; }

	template <typename Predicate>
	void ForEachWidget(Predicate Pred)
	{
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			Pred(GetChildRefAt(Index).GetWidget());
		}
	}

protected:
	/** Only for the shared no-children collection, which belongs to no widget. */
	FChildren() : Owner(nullptr) {}

	SWidget* Owner;
};

/** The collection of a widget that has no children. */
class SLATECORE_API FNoChildren final : public FChildren
{
public:
	static FNoChildren NoChildrenInstance;

	explicit FNoChildren(SWidget* InOwner) : FChildren(InOwner) {}
	int32 Num() const override { return 0; }
	TSharedRef<SWidget> GetChildAt(int32 Index) override;
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override;

private:
	FNoChildren();
};

/** One slot that is always present (a compound widget's ChildSlot, a border's content). */
class SLATECORE_API FSingleWidgetChildrenWithSlot : public FChildren, public TSlotBase<FSingleWidgetChildrenWithSlot>
{
public:
	explicit FSingleWidgetChildrenWithSlot(SWidget* InOwner);

	int32 Num() const override { return 1; }
	TSharedRef<SWidget> GetChildAt(int32 Index) override;
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override;
	FWidgetRef GetChildRefAt(int32 Index) override;

	FSingleWidgetChildrenWithSlot& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		AttachWidget(InChildWidget);
		return *this;
	}
};

/** Any number of slots of one type, in order. */
template <typename SlotType>
class TPanelChildren final : public FChildren
{
public:
	using FChildren::FChildren;

	int32 Num() const override { return Children.Num(); }
	TSharedRef<SWidget> GetChildAt(int32 Index) override { return Children[Index]->GetWidget(); }
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Children[Index]->GetWidget(); }
	FWidgetRef GetChildRefAt(int32 Index) override { return FWidgetRef(ReferenceConstruct, Children[Index]->GetWidget().Get()); }

	/** Adds a slot at the end; returns its index. */
	int32 AddSlot(typename SlotType::FSlotArguments&& SlotArgument)
	{
		return InsertSlot(MoveTemp(SlotArgument), INDEX_NONE);
	}

	void AddSlots(TArray<typename SlotType::FSlotArguments>&& SlotArguments)
	{
		for (typename SlotType::FSlotArguments& Argument : SlotArguments)
		{
			AddSlot(MoveTemp(Argument));
		}
	}

	/** Inserts a slot before Index (at the end for INDEX_NONE or an index past the end); returns its index. */
	int32 InsertSlot(typename SlotType::FSlotArguments&& SlotArgument, int32 Index)
	{
		TUniquePtr<SlotType> NewSlot(static_cast<SlotType*>(SlotArgument.StealSlotBase().Release()));
		check(NewSlot.IsValid());
		SlotType* RawSlot = NewSlot.Get();
		const int32 InsertAt = (Index == INDEX_NONE || Index > Children.Num()) ? Children.Num() : FMath::Max(Index, 0);
		Children.Insert(MoveTemp(NewSlot), InsertAt);
		RawSlot->SetOwner(*this);
		return InsertAt;
	}

	void RemoveAt(int32 Index)
	{
		TUniquePtr<SlotType> Removed = MoveTemp(Children[Index]);
		Children.RemoveAt(Index);
		Removed->DetachWidget();
	}

	/** Removes the slot holding that widget; returns its former index or INDEX_NONE. */
	int32 Remove(const TSharedRef<SWidget>& SlotWidget)
	{
		for (int32 Index = 0; Index < Children.Num(); ++Index)
		{
			if (Children[Index]->GetWidget() == SlotWidget)
			{
				RemoveAt(Index);
				return Index;
			}
		}
		return INDEX_NONE;
	}

	void Empty()
	{
		while (Children.Num() > 0)
		{
			RemoveAt(Children.Num() - 1);
		}
	}

	void Move(int32 IndexToMove, int32 IndexToDestination)
	{
		TUniquePtr<SlotType> Moved = MoveTemp(Children[IndexToMove]);
		Children.RemoveAt(IndexToMove);
		Children.Insert(MoveTemp(Moved), FMath::Clamp(IndexToDestination, 0, Children.Num()));
	}

	bool IsValidIndex(int32 Index) const { return Children.IsValidIndex(Index); }
	SlotType& operator[](int32 Index) { return *Children[Index]; }
	const SlotType& operator[](int32 Index) const { return *Children[Index]; }

private:
	TArray<TUniquePtr<SlotType>> Children;
};

/** Children held by widget reference with no slot data (for widgets that manage rows themselves). */
class SLATECORE_API FSlotlessChildren final : public FChildren
{
public:
	using FChildren::FChildren;

	int32 Num() const override { return Widgets.Num(); }
	TSharedRef<SWidget> GetChildAt(int32 Index) override { return Widgets[Index]; }
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Widgets[Index]; }
	FWidgetRef GetChildRefAt(int32 Index) override { return FWidgetRef(ReferenceConstruct, Widgets[Index].Get()); }

	int32 Add(const TSharedRef<SWidget>& Child);
	void Insert(const TSharedRef<SWidget>& Child, int32 Index);
	int32 Remove(const TSharedRef<SWidget>& Child);
	void RemoveAt(int32 Index);
	void Empty();

private:
	TArray<TSharedRef<SWidget>> Widgets;
};
