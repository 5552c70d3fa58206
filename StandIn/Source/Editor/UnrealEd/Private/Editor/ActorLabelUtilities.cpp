/*
 * Gathers actor labels and gives an actor one that is not taken. SetActorLabelUnique checks the
 * wanted label against the caller's set, or one built from the actor's level, and while it is
 * taken counts up from its trailing number.
 */
#include "Editor/EditorEngine.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

FCachedActorLabels::FCachedActorLabels() = default;

FCachedActorLabels::FCachedActorLabels(UWorld* World, const TSet<AActor*>& IgnoredActors)
{
	Populate(World, IgnoredActors);
}

void FCachedActorLabels::Populate(UWorld* World, const TSet<AActor*>& IgnoredActors)
{
	ActorLabels.Empty();
	if (!World)
	{
		return;
	}
	for (AActor* Actor : World->GetActors())
	{
		if (Actor && !IgnoredActors.Contains(Actor))
		{
			ActorLabels.Add(Actor->GetActorLabel());
		}
	}
}

bool FActorLabelUtilities::SplitActorLabel(FString& InOutLabel, int32& OutIdx)
{
	int32 DigitsStart = InOutLabel.Len();
	while (DigitsStart > 0 && FChar::IsDigit(InOutLabel[DigitsStart - 1]))
	{
		--DigitsStart;
	}
	// A label with no trailing digits, or of digits alone, is refused with both arguments
	// untouched.
	if (DigitsStart == InOutLabel.Len() || DigitsStart == 0)
	{
		return false;
	}
	OutIdx = FCString::Atoi(*InOutLabel.Mid(DigitsStart));
	InOutLabel.LeftInline(DigitsStart);
	return true;
}

void FActorLabelUtilities::SetActorLabelUnique(AActor* Actor, const FString& NewActorLabel, const FCachedActorLabels* InExistingActorLabels)
{
	if (!Actor)
	{
		return;
	}
	FCachedActorLabels LevelLabels;
	if (!InExistingActorLabels)
	{
		if (const ULevel* Level = Actor->GetLevel())
		{
			for (const AActor* Other : Level->Actors)
			{
				// The actor's own label is left out, so setting it again adds no number.
				if (Other && Other != Actor)
				{
					LevelLabels.Add(Other->GetActorLabel());
				}
			}
		}
		InExistingActorLabels = &LevelLabels;
	}
	FString Label = NewActorLabel;
	if (InExistingActorLabels->Contains(Label))
	{
		FString Prefix = Label;
		int32 Index = 1;
		if (!SplitActorLabel(Prefix, Index))
		{
			Index = 1;
		}
		do
		{
			// When taken, Lamp7 next tries Lamp8, Lamp tries Lamp2 and 123 tries 1232.
			Label = FString::Printf(TEXT("%s%d"), *Prefix, ++Index);
		}
		while (InExistingActorLabels->Contains(Label));
	}
	Actor->SetActorLabel(Label);
}
