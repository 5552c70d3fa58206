// The kinds of multi-boxes (menus, menu bars, toolbars) and of the blocks they hold.
#pragma once

#include "CoreMinimal.h"
#include "MultiBoxDefs.generated.h"

/** The kind of a multi-box. */
UENUM(BlueprintType)
enum class EMultiBoxType : uint8
{
	/** A horizontal menu bar. */
	MenuBar,
	/** A horizontal toolbar. */
	ToolBar,
	/** A vertical toolbar. */
	VerticalToolBar,
	/** A toolbar with small icons and labels beside them. */
	SlimHorizontalToolBar,
	/** A toolbar whose buttons have one size. */
	UniformToolBar,
	/** A drop-down or context menu. */
	Menu,
	/** A row of buttons. */
	ButtonRow,
	/** A menu bar made by the tool menus. */
	ToolMenuBar,
	/** A slim toolbar whose buttons have one size. */
	SlimHorizontalUniformToolBar,
	/** A slim toolbar that wraps onto more rows. */
	SlimWrappingToolBar,
};

/** The kind of a block in a multi-box. */
UENUM(BlueprintType)
enum class EMultiBlockType : uint8
{
	None = 0,
	ButtonRow,
	EditableText,
	Heading,
	MenuEntry,
	Separator,
	ToolBarButton,
	ToolBarComboButton,
	Widget,
};
