#include "Framework/MultiBox/SMultiBoxWidget.h"

#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

void SMultiBoxWidget::Construct(const FArguments& InArgs)
{
}

void SMultiBoxWidget::SetMultiBox(const TSharedRef<FMultiBox>& InMultiBox)
{
	MultiBox = InMultiBox;

	// One text per heading and entry, so the menu reads as widgets too.
	TSharedRef<SVerticalBox> Blocks = SNew(SVerticalBox);
	for (const TSharedRef<const FMultiBlock>& Block : InMultiBox->GetBlocks())
	{
		if (Block->GetType() == EMultiBlockType::Separator)
		{
			continue;
		}
		Blocks->AddSlot().AutoHeight()
		[
			SNew(STextBlock)
			.Text(Block->GetLabel())
			.ToolTipText(Block->GetToolTip())
		];
	}
	ChildSlot
	[
		Blocks
	];
}
