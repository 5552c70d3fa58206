// SComboBox: a combo button whose menu lists options; picking one selects it.
#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Styling/AppStyle.h"
#include "Widgets/Input/SComboButton.h"
#include "Widgets/Views/SListView.h"
#include "Widgets/Views/STableRow.h"

// Joins a combo button to a single-selection list that serves as its menu. Construct builds the
// list over the caller's options array and hands it to the base class as menu content. Picks and
// calls to SetSelectedItem both go to the list, whose selection callback updates SelectedItem,
// notifies the owner and closes the menu. OptionType must be testable as a bool, comparable and
// default constructible, with the default value standing for no selection.
template <typename OptionType>
class SComboBox : public SComboButton
{
public:
	typedef typename TSlateDelegates<OptionType>::FOnGenerateWidget FOnGenerateWidget;
	typedef typename TSlateDelegates<OptionType>::FOnSelectionChanged FOnSelectionChanged;
	typedef SListView<OptionType> SComboListType;

	SLATE_BEGIN_ARGS(SComboBox<OptionType>)
		: _Content()
		, _ComboBoxStyle(&FAppStyle::Get().GetWidgetStyle<FComboBoxStyle>(TEXT("ComboBox")))
		, _OptionsSource(nullptr)
		, _InitiallySelectedItem(OptionType())
		, _ContentPadding(FMargin(4.0f, 2.0f))
		, _HasDownArrow(true)
		, _MaxListHeight(450.0f)
		, _IsFocusable(true)
		{
		}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_STYLE_ARGUMENT(FComboBoxStyle, ComboBoxStyle)
		SLATE_ARGUMENT(const TArray<OptionType>*, OptionsSource)
		SLATE_EVENT(FOnSelectionChanged, OnSelectionChanged)
		SLATE_EVENT(FOnGenerateWidget, OnGenerateWidget)
		SLATE_EVENT(FSimpleDelegate, OnComboBoxOpening)
		SLATE_ARGUMENT(OptionType, InitiallySelectedItem)
		SLATE_ATTRIBUTE(FMargin, ContentPadding)
		SLATE_ARGUMENT(bool, HasDownArrow)
		SLATE_ARGUMENT(float, MaxListHeight)
		SLATE_ARGUMENT(bool, IsFocusable)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		// The delegates are stored before the list is created, so they are in place if the list
		// calls back into this object.
		OnSelectionChanged = InArgs._OnSelectionChanged;
		OnGenerateWidget = InArgs._OnGenerateWidget;
		OnComboBoxOpening = InArgs._OnComboBoxOpening;
		OptionsSource = InArgs._OptionsSource;
		const FComboBoxStyle* Style = InArgs._ComboBoxStyle ? InArgs._ComboBoxStyle : &FComboBoxStyle::GetDefault();

		// The list must exist before the base class is constructed, because it is passed there as
		// the menu content.
		ComboListView = SNew(SComboListType)
			.ListItemsSource(OptionsSource)
			.SelectionMode(ESelectionMode::Single)
			.OnGenerateRow(this, &SComboBox::GenerateMenuItemRow)
			.OnSelectionChanged(this, &SComboBox::OnSelectionChanged_Internal);

		SComboButton::Construct(typename SComboButton::FArguments()
			.ComboButtonStyle(&Style->ComboButtonStyle)
			.ButtonContent()[InArgs._Content.Widget]
			.MenuContent()[ComboListView.ToSharedRef()]
			.ContentPadding(InArgs._ContentPadding)
			.HasDownArrow(InArgs._HasDownArrow)
			.IsFocusable(InArgs._IsFocusable));

		// The initial selection is made without a notification, as the engine's combo box does.
		SelectedItem = InArgs._InitiallySelectedItem;
		if (SelectedItem)
		{
			// Makes OnSelectionChanged_Internal return at once. Nothing is lost by that, since
			// SelectedItem already holds the initial value.
			bSuppressNotification = true;
			ComboListView->SetSelection(SelectedItem, ESelectInfo::OnNavigation);
			bSuppressNotification = false;
		}
	}

	/** Selects an option (null clears the selection); OnSelectionChanged runs only when the selection changes. */
	void SetSelectedItem(OptionType InSelectedItem, ESelectInfo::Type InSelectInfo = ESelectInfo::Direct)
	{
		// SelectedItem is not written here; OnSelectionChanged_Internal updates it when the list
		// reports the change. InSelectInfo has no effect when the selection is cleared.
		if (InSelectedItem)
		{
			ComboListView->SetSelection(InSelectedItem, InSelectInfo);
		}
		else
		{
			ComboListView->ClearSelection();
		}
	}

	OptionType GetSelectedItem() const { return SelectedItem; }
	void ClearSelection() { SetSelectedItem(OptionType()); }

	/** Generates the option rows again from the options source. */
	void RefreshOptions() { ComboListView->RequestListRefresh(); }
	void SetItemsSource(const TArray<OptionType>* InOptionsSource)
	{
		// Both this object and the list keep the pointer and not a copy of the array, so the array
		// must outlive them or be replaced here first.
		OptionsSource = InOptionsSource;
		ComboListView->SetItemsSource(InOptionsSource);
	}

	/** The list of options shown in the menu. */
	TSharedPtr<SComboListType> GetComboListView() const { return ComboListView; }

protected:
	void OnMenuOpening() override
	{
		// The owner's handler runs first so that it can still change the options; the refresh
		// after it then picks up those changes.
		OnComboBoxOpening.ExecuteIfBound();
		ComboListView->RequestListRefresh();
	}

	TSharedRef<ITableRow> GenerateMenuItemRow(OptionType InItem, const TSharedRef<STableViewBase>& OwnerTable)
	{
		return SNew(STableRow<OptionType>, OwnerTable)
			[
				OnGenerateWidget.IsBound() ? OnGenerateWidget.Execute(InItem) : SNullWidget::NullWidget
			];
	}

	void OnSelectionChanged_Internal(OptionType ProposedSelection, ESelectInfo::Type SelectInfo)
	{
		if (bSuppressNotification)
		{
			return;
		}
		// The new value is stored before the handler runs, so GetSelectedItem already returns it
		// there, and a nested report of the same item does not notify again.
		if (ProposedSelection != SelectedItem)
		{
			SelectedItem = ProposedSelection;
			OnSelectionChanged.ExecuteIfBound(ProposedSelection, SelectInfo);
		}
		// Moving through the list by navigation keeps the menu open. Going from A to B with
		// OnNavigation notifies and leaves it open, while a report of B with OnMouseClick then
		// closes it without a second notification.
		if (SelectInfo != ESelectInfo::OnNavigation)
		{
			SetIsOpen(false);
		}
	}

	TSharedPtr<SComboListType> ComboListView;
	const TArray<OptionType>* OptionsSource = nullptr;
	FOnSelectionChanged OnSelectionChanged;
	FOnGenerateWidget OnGenerateWidget;
	FSimpleDelegate OnComboBoxOpening;
	OptionType SelectedItem = OptionType();
	bool bSuppressNotification = false;
};
