#include "AssetToolsModule.h"

#include "Misc/PackageName.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	class FAssetTools final : public IAssetTools
	{
	public:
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

			FString Candidate = BaseName;
			for (;;)
			{
				OutPackageName = PackagePath + TEXT("/") + Candidate;
				if (!FindPackage(nullptr, *OutPackageName) && !FPackageName::DoesPackageExist(OutPackageName))
				{
					OutAssetName = Candidate;
					return;
				}
				Candidate = Stem + FString::FromInt(++Number);
			}
		}
	};
}

IAssetTools& FAssetToolsModule::Get() const
{
	static FAssetTools AssetTools;
	return AssetTools;
}
