#include "Widgets/SCompoundWidget.h"

SCompoundWidget::SCompoundWidget()
	: ChildSlot(this)
{
}
