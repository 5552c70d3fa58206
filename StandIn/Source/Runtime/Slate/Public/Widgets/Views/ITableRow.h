// A row of a list or tree view, as the view sees it.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Views/ITypedTableView.h"

class SWidget;

class ITableRow
{
public:
	virtual ~ITableRow() = default;

	virtual void InitializeRow() = 0;
	virtual void ResetRow() = 0;
	virtual void SetIndexInList(int32 InIndexInList) = 0;
	virtual int32 GetIndexInList() = 0;
	virtual bool IsItemExpanded() const = 0;
	virtual void ToggleExpansion() = 0;
	virtual bool IsItemSelected() const = 0;
	virtual int32 GetIndentLevel() const = 0;
	virtual int32 DoesItemHaveChildren() const = 0;
	virtual ESelectionMode::Type GetSelectionMode() const = 0;
	virtual TSharedRef<SWidget> AsWidget() = 0;
	virtual TSharedPtr<SWidget> GetContent() = 0;
};
