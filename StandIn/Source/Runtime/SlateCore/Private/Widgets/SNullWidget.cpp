/*
 * Builds one empty leaf widget during static initialisation and shares it through NullWidget, so
 * users of the placeholder all refer to the same instance.
 */
#include "Widgets/SNullWidget.h"

#include "Widgets/SLeafWidget.h"

namespace
{
	class SNullWidgetContent final : public SLeafWidget
	{
	public:
		SNullWidgetContent()
		{
			SetVisibility(EVisibility::SelfHitTestInvisible);
		}
	};

	TSharedRef<SWidget> MakeNullWidget()
	{
		TSharedRef<SWidget> Widget = MakeShared<SNullWidgetContent>();
		Widget->SetDebugInfo("SNullWidget", __FILE__, __LINE__, sizeof(SNullWidgetContent));
		return Widget;
	}
}

const TSharedRef<SWidget> SNullWidget::NullWidget = MakeNullWidget();
