// A widget that arranges any number of children held in slots.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Widgets/SWidget.h"

class SLATECORE_API SPanel : public SWidget
{
public:
	FChildren* GetChildren() override = 0;

protected:
	SPanel() = default;
};
