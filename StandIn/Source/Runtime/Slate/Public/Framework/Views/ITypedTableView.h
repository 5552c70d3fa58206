// The selection interface between a typed list/tree view and its rows.
#pragma once

#include "CoreMinimal.h"
#include "Types/SlateEnums.h"

class ITableRow;

namespace ESelectionMode
{
	enum Type : int
	{
		/** Nothing can be selected. */
		None,
		/** One item at a time. */
		Single,
		/** One item at a time; clicking the selected item deselects it. */
		SingleToggle,
		/** Any number of items (control-click adds and removes). */
		Multi,
	};
}

enum class ETableViewMode : uint8
{
	List,
	Tile,
	Tree,
};

template <typename ItemType>
class ITypedTableView
{
public:
	virtual ~ITypedTableView() = default;

	virtual void Private_SetItemSelection(ItemType TheItem, bool bShouldBeSelected, bool bWasUserDirected = false) = 0;
	virtual void Private_ClearSelection() = 0;
	virtual void Private_SelectRangeFromCurrentTo(ItemType InRangeSelectionEnd) = 0;
	virtual void Private_SignalSelectionChanged(ESelectInfo::Type SelectInfo) = 0;
	virtual const ItemType* Private_ItemFromWidget(const ITableRow* TheWidget) const = 0;
	virtual bool Private_IsItemSelected(const ItemType& TheItem) const = 0;
	virtual bool Private_IsItemExpanded(const ItemType& TheItem) const = 0;
	virtual void Private_SetItemExpansion(ItemType TheItem, bool bShouldBeExpanded) = 0;
	virtual bool Private_DoesItemHaveChildren(int32 ItemIndexInList) const = 0;
	virtual int32 Private_GetNestingDepth(int32 ItemIndexInList) const = 0;
	virtual int32 Private_GetNumSelectedItems() const = 0;
	virtual ESelectionMode::Type Private_GetSelectionMode() const = 0;
	virtual void Private_OnItemRightClicked(ItemType TheItem, const struct FPointerEvent& MouseEvent) = 0;
	virtual bool Private_OnItemClicked(ItemType TheItem) = 0;
	virtual bool Private_OnItemDoubleClicked(ItemType TheItem) = 0;
};
