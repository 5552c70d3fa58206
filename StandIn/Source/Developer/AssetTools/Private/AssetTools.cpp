/*
 * Creates assets through factories and picks free package names for them. Scripted calls on
 * UAssetToolsImpl and native calls through the module reach the same FAssetTools object, which
 * holds no data of its own. CreateAsset refuses a path already in use instead of renaming, so a
 * caller wanting a free name runs CreateUniqueAssetName first and passes on its result.
 */
#include "AssetToolsModule.h"

#include "AssetToolsImpl.h"
#include "Factories/Factory.h"
#include "Misc/FeedbackContext.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogAssetTools, Log, All);

namespace
{
	class FAssetTools final : public IAssetTools
	{
	public:
		virtual UObject* CreateAsset(const FString& AssetName, const FString& PackagePath, UClass* AssetClass, UFactory* Factory, FName CallingContext) override
		{
			if (!Factory)
			{
				UE_LOG(LogAssetTools, Error, TEXT("CreateAsset: no factory was given for the asset '%s'."), *AssetName);
				return nullptr;
			}
			// A null AssetClass falls back to the factory's own class; a given one must be that
			// class or derive from it.
			UClass* ClassToUse = AssetClass ? AssetClass : Factory->GetSupportedClass();
			if (!ClassToUse || !Factory->GetSupportedClass() || !ClassToUse->IsChildOf(Factory->GetSupportedClass()))
			{
				UE_LOG(LogAssetTools, Error, TEXT("CreateAsset: the factory %s cannot make assets of the class %s."),
					*Factory->GetClass()->GetName(), ClassToUse ? *ClassToUse->GetName() : TEXT("None"));
				return nullptr;
			}

			const FString PackageName = PackagePath + TEXT("/") + AssetName;
			FText Reason;
			// An empty name short-circuits the path check, so Reason is still blank in the log.
			if (AssetName.IsEmpty() || !FPackageName::IsValidLongPackageName(PackageName, false, &Reason))
			{
				UE_LOG(LogAssetTools, Error, TEXT("CreateAsset: '%s' is not a valid asset path. %s"), *PackageName, *Reason.ToString());
				return nullptr;
			}
			UPackage* ExistingPackage = FindPackage(nullptr, *PackageName);
			// Looks in memory as well as on disk, since an unsaved asset has no package file yet.
			// A loaded package without an object of this name does not block creation.
			if ((ExistingPackage && StaticFindObject(UObject::StaticClass(), ExistingPackage, *AssetName)) || FPackageName::DoesPackageExist(PackageName))
			{
				UE_LOG(LogAssetTools, Error, TEXT("CreateAsset: an asset already exists at this location with the name '%s'."), *AssetName);
				return nullptr;
			}

			UPackage* Package = CreatePackage(*PackageName);
			UObject* NewAsset = Factory->FactoryCreateNew(ClassToUse, Package, FName(*AssetName), RF_Public | RF_Standalone | RF_Transactional, nullptr, GWarn, CallingContext);
			if (NewAsset)
			{
				NewAsset->MarkPackageDirty();
			}
			return NewAsset;
		}

		virtual void CreateUniqueAssetName(const FString& InBasePackageName, const FString& InSuffix, FString& OutPackageName, FString& OutAssetName) override
		{
			const FString PackagePath = FPackageName::GetLongPackagePath(InBasePackageName);
			const FString BaseName = FPackageName::GetLongPackageAssetName(InBasePackageName) + InSuffix;

			// A trailing number of the base name is where counting goes on from.
			int32 DigitsStart = BaseName.Len();
			while (DigitsStart > 0 && FChar::IsDigit(BaseName[DigitsStart - 1]))
			{
				--DigitsStart;
			}
			const FString Stem = BaseName.Left(DigitsStart);
			int32 Number = DigitsStart < BaseName.Len() ? FCString::Atoi(*BaseName.Mid(DigitsStart)) : 0;

			// The unnumbered or original name is tried first; Number matters only once that is
			// taken.
			FString Candidate = BaseName;
			for (;;)
			{
				OutPackageName = PackagePath + TEXT("/") + Candidate;
				if (!FindPackage(nullptr, *OutPackageName) && !FPackageName::DoesPackageExist(OutPackageName))
				{
					OutAssetName = Candidate;
					return;
				}
				// With "/Game/Rock7" taken and no suffix, Stem is "Rock" and the next try is
				// "Rock8"; with suffix "_Inst" the 7 no longer trails, so "Rock7_Inst" is followed
				// by "Rock7_Inst1".
				Candidate = Stem + FString::FromInt(++Number);
			}
		}
	};
}

UObject* UAssetToolsImpl::CreateAsset(const FString& AssetName, const FString& PackagePath, UClass* AssetClass, UFactory* Factory, FName CallingContext)
{
	return FAssetToolsModule::GetModule().Get().CreateAsset(AssetName, PackagePath, AssetClass, Factory, CallingContext);
}

IAssetTools& FAssetToolsModule::Get() const
{
	// Built on the first call and shared by every later one.
	static FAssetTools AssetTools;
	return AssetTools;
}
