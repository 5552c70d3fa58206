/*
 * Gives each widget style type its type name and a shared default instance, both generated by one
 * macro.
 */
#include "Styling/SlateTypes.h"

// Turns the type itself into its name, so FButtonStyle gets "FButtonStyle". The default object is
// built on the first call to GetDefault and then reused.
#define SLATE_PRIVATE_DEFINE_WIDGET_STYLE(StyleType) \
	const FName StyleType::TypeName(TEXT(#StyleType)); \
	const StyleType& StyleType::GetDefault() \
	{ \
		static const StyleType Default; \
		return Default; \
	}

SLATE_PRIVATE_DEFINE_WIDGET_STYLE(FTextBlockStyle)
SLATE_PRIVATE_DEFINE_WIDGET_STYLE(FButtonStyle)
SLATE_PRIVATE_DEFINE_WIDGET_STYLE(FHyperlinkStyle)
SLATE_PRIVATE_DEFINE_WIDGET_STYLE(FCheckBoxStyle)
SLATE_PRIVATE_DEFINE_WIDGET_STYLE(FEditableTextBoxStyle)
SLATE_PRIVATE_DEFINE_WIDGET_STYLE(FComboButtonStyle)
SLATE_PRIVATE_DEFINE_WIDGET_STYLE(FComboBoxStyle)
SLATE_PRIVATE_DEFINE_WIDGET_STYLE(FTableRowStyle)
SLATE_PRIVATE_DEFINE_WIDGET_STYLE(FWindowStyle)
