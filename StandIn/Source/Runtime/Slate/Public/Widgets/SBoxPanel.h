// SHorizontalBox and SVerticalBox: children in a row or a column, each in a slot with its own size rule.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

// Lays out children along one axis; the shared base does the measuring and arranging, and the two
// derived boxes fix the orientation and give the slot settings width or height names. Slots arrive
// in two ways. In a declaration, Slot() makes arguments that own a loose slot, and
// AddSlotsFromArguments later moves them into the panel. On a live box, AddSlot or InsertSlot
// returns a temporary that inserts its slot when it is destroyed. Slot setters invalidate Layout,
// while a live insertion invalidates ChildOrder.
class SLATE_API SBoxPanel : public SPanel
{
public:
	/** A slot of a box: size rule (auto or a share of the free space), maximum size, padding, alignment. */
	class SLATE_API FSlot : public TSlotBase<FSlot>
	{
	public:
		FSlot() = default;

		ESizeRule::Type GetSizeRule() const { return SizeRule; }
		float GetSizeValue() const { return SizeValue.Get(); }
		float GetMaxSize() const { return MaxSize.Get(); }
		FMargin GetPadding() const { return SlotPadding.Get(); }
		EHorizontalAlignment GetHorizontalAlignment() const { return HAlignment; }
		EVerticalAlignment GetVerticalAlignment() const { return VAlignment; }

		// SizeValue keeps its last coefficient, so the rule has to be checked before that value is
		// given any meaning.
		void SetSizeToAuto() { SizeRule = ESizeRule::SizeRule_Auto; Invalidate(EInvalidateWidgetReason::Layout); }
		// The coefficient is a weight, not a size: with 300 units left over, slots with
		// coefficients 1 and 2 get 100 and 200.
		void SetSizeToStretch(TAttribute<float> StretchCoefficient) { SizeRule = ESizeRule::SizeRule_Stretch; SizeValue = MoveTemp(StretchCoefficient); Invalidate(EInvalidateWidgetReason::Layout); }
		void SetMaxSize(TAttribute<float> InMaxSize) { MaxSize = MoveTemp(InMaxSize); Invalidate(EInvalidateWidgetReason::Layout); }
		void SetPadding(TAttribute<FMargin> InPadding) { SlotPadding = MoveTemp(InPadding); Invalidate(EInvalidateWidgetReason::Layout); }
		void SetHorizontalAlignment(EHorizontalAlignment InAlignment) { HAlignment = InAlignment; Invalidate(EInvalidateWidgetReason::Layout); }
		void SetVerticalAlignment(EVerticalAlignment InAlignment) { VAlignment = InAlignment; Invalidate(EInvalidateWidgetReason::Layout); }

	private:
		// A slot that is given no size rule stretches with weight 1, so two untouched slots split
		// the free space evenly.
		ESizeRule::Type SizeRule = ESizeRule::SizeRule_Stretch;
		TAttribute<float> SizeValue = 1.0f;
		TAttribute<float> MaxSize = 0.0f;
		TAttribute<FMargin> SlotPadding = FMargin(0.0f);
		EHorizontalAlignment HAlignment = HAlign_Fill;
		EVerticalAlignment VAlignment = VAlign_Fill;
	};

	/** The declarative arguments common to both boxes' slots. */
	template <typename ArgsType, typename SlotType>
	struct TBoxSlotArguments : public TSlotBase<FSlot>::FSlotArguments
	{
		// Ownership passes to a pointer to the base slot type, which is what the shared panel code
		// and TPanelChildren work with.
		explicit TBoxSlotArguments(TUniquePtr<SlotType> InSlot) : TSlotBase<FSlot>::FSlotArguments(TUniquePtr<FSlot>(MoveTemp(InSlot))) {}

		// The downcast holds because the constructor accepts nothing but a SlotType.
		SlotType* GetTypedSlot() const { return static_cast<SlotType*>(this->GetSlot()); }
		// Returns the derived argument type, so that a call such as AutoWidth can still follow
		// Padding or HAlign in a chain.
		ArgsType& Me() { return static_cast<ArgsType&>(*this); }

		ArgsType& operator[](const TSharedRef<SWidget>& InChildWidget) { this->AttachWidget(InChildWidget); return Me(); }
		// Hands out a plain pointer without giving up the slot; ownership stays with these
		// arguments until they are moved into a panel.
		ArgsType& Expose(SlotType*& OutVarToInit) { OutVarToInit = GetTypedSlot(); return Me(); }

		ArgsType& Padding(TAttribute<FMargin> InPadding) { this->GetSlot()->SetPadding(MoveTemp(InPadding)); return Me(); }
		ArgsType& Padding(float Uniform) { return Padding(TAttribute<FMargin>(FMargin(Uniform))); }
		ArgsType& Padding(float Horizontal, float Vertical) { return Padding(TAttribute<FMargin>(FMargin(Horizontal, Vertical))); }
		ArgsType& Padding(float Left, float Top, float Right, float Bottom) { return Padding(TAttribute<FMargin>(FMargin(Left, Top, Right, Bottom))); }
		ArgsType& HAlign(EHorizontalAlignment InAlignment) { this->GetSlot()->SetHorizontalAlignment(InAlignment); return Me(); }
		ArgsType& VAlign(EVerticalAlignment InAlignment) { this->GetSlot()->SetVerticalAlignment(InAlignment); return Me(); }
	};

	/** Slot arguments that add their slot to a live box at the end of the statement (AddSlot / InsertSlot). */
	template <typename ArgsType>
	struct TScopedWidgetSlotArguments final : public ArgsType
	{
		TScopedWidgetSlotArguments(TUniquePtr<typename ArgsType::FTypedSlot> InSlot, SBoxPanel& InPanel, int32 InIndex)
			: ArgsType(MoveTemp(InSlot)), Panel(&InPanel), Index(InIndex) {}
		// Declaring a destructor suppresses the implicit move constructor, so it is requested
		// explicitly.
		TScopedWidgetSlotArguments(TScopedWidgetSlotArguments&&) = default;
		~TScopedWidgetSlotArguments()
		{
			// A defaulted move copies the Panel pointer but takes the slot away, so the slot check
			// is what keeps a moved-from object from inserting a second time.
			if (Panel && this->GetSlotBase())
			{
				Panel->Children.InsertSlot(MoveTemp(*this), Index);
				Panel->Invalidate(EInvalidateWidgetReason::ChildOrder);
			}
		}

	private:
		// Not owned: the box has to outlive this object, which holds when the arguments stay a
		// temporary within one statement.
		SBoxPanel* Panel;
		int32 Index;
	};

	FChildren* GetChildren() override { return &Children; }

	EOrientation GetOrientation() const { return Orientation; }
	int32 NumSlots() const { return Children.Num(); }
	// Check an index with this before calling GetSlot, which passes it straight to the array.
	bool IsValidSlotIndex(int32 Index) const { return Children.IsValidIndex(Index); }
	const FSlot& GetSlot(int32 SlotIndex) const { return Children[SlotIndex]; }
	FSlot& GetSlot(int32 SlotIndex) { return Children[SlotIndex]; }

	/** Removes the slot holding that widget; returns its former index or INDEX_NONE. */
	int32 RemoveSlot(const TSharedRef<SWidget>& SlotWidget);
	void ClearChildren();

protected:
	// Protected, so a box is made through a derived class that chooses the axis.
	explicit SBoxPanel(EOrientation InOrientation);

	/** Along the box: the sum of the children's desired sizes (each capped by its maximum) and paddings; across it: the largest. */
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	/**
	 * Auto slots get their child's desired size, fill slots share what is left in proportion to their fill
	 * coefficients; a maximum size caps either. Collapsed children take no space and are not arranged.
	 */
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

	// A template because each derived box has its own argument type; the slots are added in
	// declaration order.
	template <typename ArgsType>
	void AddSlotsFromArguments(TArray<ArgsType>& InSlots)
	{
		for (ArgsType& SlotArguments : InSlots)
		{
			Children.AddSlot(MoveTemp(SlotArguments));
		}
		// The arguments have given up their slots by now, so the leftover shells are dropped and
		// cannot be added again.
		InSlots.Reset();
	}

	TPanelChildren<FSlot> Children;
	EOrientation Orientation;
};

class SLATE_API SHorizontalBox : public SBoxPanel
{
public:
	class SLATE_API FSlot : public SBoxPanel::FSlot
	{
	public:
		struct FSlotArguments : public SBoxPanel::TBoxSlotArguments<FSlotArguments, FSlot>
		{
			// Lets TScopedWidgetSlotArguments find the slot type from the argument type alone.
			typedef FSlot FTypedSlot;
			explicit FSlotArguments(TUniquePtr<FSlot> InSlot) : TBoxSlotArguments(MoveTemp(InSlot)) {}

			// Returning a base reference does not end the life of a scoped temporary, so the chain
			// can go on and the insertion still happens when the statement ends.
			FSlotArguments& AutoWidth() { this->GetSlot()->SetSizeToAuto(); return *this; }
			FSlotArguments& FillWidth(TAttribute<float> StretchCoefficient) { this->GetSlot()->SetSizeToStretch(MoveTemp(StretchCoefficient)); return *this; }
			FSlotArguments& MaxWidth(TAttribute<float> InMaxWidth) { this->GetSlot()->SetMaxSize(MoveTemp(InMaxWidth)); return *this; }
		};

		void SetAutoWidth() { SetSizeToAuto(); }
		void SetFillWidth(TAttribute<float> StretchCoefficient) { SetSizeToStretch(MoveTemp(StretchCoefficient)); }
		void SetMaxWidth(TAttribute<float> InMaxWidth) { SetMaxSize(MoveTemp(InMaxWidth)); }
	};

	typedef SBoxPanel::TScopedWidgetSlotArguments<FSlot::FSlotArguments> FScopedWidgetSlotArguments;

	// The slot made here belongs to no box yet; it is meant for the declarative slot list.
	static FSlot::FSlotArguments Slot() { return FSlot::FSlotArguments(MakeUnique<FSlot>()); }

	SLATE_BEGIN_ARGS(SHorizontalBox)
		{
		}
		SLATE_SLOT_ARGUMENT(SHorizontalBox::FSlot, Slots)
	SLATE_END_ARGS()

	SHorizontalBox() : SBoxPanel(Orient_Horizontal) {}

	void Construct(const FArguments& InArgs);

	/** Adds a slot at the end while the box is live; the slot joins the box at the end of the statement. */
	FScopedWidgetSlotArguments AddSlot() { return InsertSlot(INDEX_NONE); }
	FScopedWidgetSlotArguments InsertSlot(int32 Index = INDEX_NONE) { return FScopedWidgetSlotArguments(MakeUnique<FSlot>(), *this, Index); }

	// Hides the base version to give access to the width setters. The cast relies on slots being
	// created as this box's own FSlot, as Slot and InsertSlot do.
	FSlot& GetSlot(int32 SlotIndex) { return static_cast<FSlot&>(SBoxPanel::GetSlot(SlotIndex)); }
	const FSlot& GetSlot(int32 SlotIndex) const { return static_cast<const FSlot&>(SBoxPanel::GetSlot(SlotIndex)); }
};

class SLATE_API SVerticalBox : public SBoxPanel
{
public:
	class SLATE_API FSlot : public SBoxPanel::FSlot
	{
	public:
		struct FSlotArguments : public SBoxPanel::TBoxSlotArguments<FSlotArguments, FSlot>
		{
			typedef FSlot FTypedSlot;
			explicit FSlotArguments(TUniquePtr<FSlot> InSlot) : TBoxSlotArguments(MoveTemp(InSlot)) {}

			FSlotArguments& AutoHeight() { this->GetSlot()->SetSizeToAuto(); return *this; }
			FSlotArguments& FillHeight(TAttribute<float> StretchCoefficient) { this->GetSlot()->SetSizeToStretch(MoveTemp(StretchCoefficient)); return *this; }
			FSlotArguments& MaxHeight(TAttribute<float> InMaxHeight) { this->GetSlot()->SetMaxSize(MoveTemp(InMaxHeight)); return *this; }
		};

		void SetAutoHeight() { SetSizeToAuto(); }
		void SetFillHeight(TAttribute<float> StretchCoefficient) { SetSizeToStretch(MoveTemp(StretchCoefficient)); }
		void SetMaxHeight(TAttribute<float> InMaxHeight) { SetMaxSize(MoveTemp(InMaxHeight)); }
	};

	typedef SBoxPanel::TScopedWidgetSlotArguments<FSlot::FSlotArguments> FScopedWidgetSlotArguments;

	static FSlot::FSlotArguments Slot() { return FSlot::FSlotArguments(MakeUnique<FSlot>()); }

	SLATE_BEGIN_ARGS(SVerticalBox)
		{
		}
		SLATE_SLOT_ARGUMENT(SVerticalBox::FSlot, Slots)
	SLATE_END_ARGS()

	SVerticalBox() : SBoxPanel(Orient_Vertical) {}

	void Construct(const FArguments& InArgs);

	FScopedWidgetSlotArguments AddSlot() { return InsertSlot(INDEX_NONE); }
	// The index is applied when the statement ends. Two InsertSlot(0) statements in a row
	// therefore leave the second slot in front of the first.
	FScopedWidgetSlotArguments InsertSlot(int32 Index = INDEX_NONE) { return FScopedWidgetSlotArguments(MakeUnique<FSlot>(), *this, Index); }

	// The cast needs slots made by this class, as in SHorizontalBox; a slot of another type in
	// Children would break it.
	FSlot& GetSlot(int32 SlotIndex) { return static_cast<FSlot&>(SBoxPanel::GetSlot(SlotIndex)); }
	const FSlot& GetSlot(int32 SlotIndex) const { return static_cast<const FSlot&>(SBoxPanel::GetSlot(SlotIndex)); }
};
