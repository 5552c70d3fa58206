/*
 * Answers questions about an object by walking one of two chains: the outers for paths,
 * containment and template status, and the super classes for type tests. Rooting and garbage state
 * are flag bits that CollectGarbage acts on later, so setting them destroys nothing by itself.
 */
#include "UObject/UObjectBaseUtility.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

bool UObjectBaseUtility::IsTemplate(EObjectFlags TemplateTypes) const
{
	// The walk starts at the object itself, so anything inside a template also counts as one.
	for (const UObjectBaseUtility* TestOuter = this; TestOuter; TestOuter = TestOuter->GetOuter())
	{
		if (TestOuter->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

void UObjectBaseUtility::MarkAsGarbage()
{
	// A rooted object must leave the root set first, since collection would keep it despite the
	// mark.
	check(!IsRooted());
	SetFlags(RF_MirroredGarbage);
}

void UObjectBaseUtility::ClearGarbage()
{
	ClearFlags(RF_MirroredGarbage);
}

bool UObjectBaseUtility::IsUnreachable() const
{
	return HasAnyFlags(RF_BeginDestroyed);
}

void UObjectBaseUtility::AddToRoot()
{
	SetFlags(RF_MarkAsRootSet);
}

void UObjectBaseUtility::RemoveFromRoot()
{
	ClearFlags(RF_MarkAsRootSet);
}

void UObjectBaseUtility::GetPathName(const UObject* StopOuter, FString& ResultString) const
{
	if (this == (const UObjectBaseUtility*)StopOuter)
	{
		ResultString += TEXT("None");
		return;
	}
	UObject* ObjOuter = GetOuter();
	if (ObjOuter && ObjOuter != StopOuter)
	{
		ObjOuter->GetPathName(StopOuter, ResultString);
		// ':' separates an object directly inside an asset (whose outer is a package) from it.
		UObject* OuterOuter = ObjOuter->GetOuter();
		// Sub inside asset B of package "/Game/A/B" gets ':' because B's outer is the package,
		// giving "/Game/A/B.B:Sub"; an Inner below Sub gets '.' again.
		if (ObjOuter->GetClass() != UPackage::StaticClass() && OuterOuter && OuterOuter->GetClass() == UPackage::StaticClass())
		{
			ResultString += SUBOBJECT_DELIMITER;
		}
		else
		{
			ResultString += TEXT(".");
		}
	}
	ResultString += GetName();
}

FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
	FString Result;
	GetPathName(StopOuter, Result);
	return Result;
}

FString UObjectBaseUtility::GetFullName(const UObject* StopOuter) const
{
	FString Result = GetClass()->GetName();
	Result += TEXT(" ");
	GetPathName(StopOuter, Result);
	return Result;
}

UObject* UObjectBaseUtility::GetOutermostObject() const
{
	UObject* Top = (UObject*)this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return Top;
}

UPackage* UObjectBaseUtility::GetOutermost() const
{
	UObject* Top = GetOutermostObject();
	// Null when the top of the chain is not a package.
	return Top->IsA(UPackage::StaticClass()) ? (UPackage*)Top : nullptr;
}

bool UObjectBaseUtility::IsIn(const UObject* SomeOuter) const
{
	for (UObject* It = GetOuter(); It; It = It->GetOuter())
	{
		if (It == SomeOuter)
		{
			return true;
		}
	}
	// A null outer contains every object; GetObjectsWithOuter relies on this.
	return SomeOuter == nullptr;
}

UObject* UObjectBaseUtility::GetTypedOuter(UClass* Target) const
{
	for (UObject* NextOuter = GetOuter(); NextOuter; NextOuter = NextOuter->GetOuter())
	{
		if (NextOuter->IsA(Target))
		{
			return NextOuter;
		}
	}
	return nullptr;
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	if (!SomeBase)
	{
		return false;
	}
	for (const UStruct* Class = GetClass(); Class; Class = Class->GetSuperStruct())
	{
		if (Class == SomeBase)
		{
			return true;
		}
	}
	return false;
}
