// Cast<>, CastChecked<> and ExactCast<> between object types.
#pragma once

#include "UObject/Object.h"
#include "UObject/Class.h"

#include <type_traits>

/** The object as To, or null when it is not one. */
template<class To, class From>
FORCEINLINE To* Cast(From* Src)
{
	static_assert(std::is_base_of_v<UObject, std::remove_cv_t<From>> || std::is_same_v<std::remove_cv_t<From>, UObject>, "Cast<> source must be an object type");
	if (Src && const_cast<std::remove_cv_t<From>*>(Src)->IsA(To::StaticClass()))
	{
		return (To*)Src;
	}
	return nullptr;
}

template<class To, class From>
FORCEINLINE const To* Cast(const From* Src)
{
	return Cast<To>(const_cast<From*>(Src));
}

template<class To, class From>
FORCEINLINE To* Cast(const TObjectPtr<From>& Src)
{
	return Cast<To>(Src.Get());
}

/** The object as To when its class is exactly To. */
template<class To, class From>
FORCEINLINE To* ExactCast(From* Src)
{
	return (Src && Src->GetClass() == To::StaticClass()) ? (To*)Src : nullptr;
}

enum class ECastCheckedType : uint8
{
	NullAllowed,
	NullChecked
};

/** The object as To; a null source (unless allowed) or another class is a fatal error. */
template<class To, class From>
FORCEINLINE To* CastChecked(From* Src, ECastCheckedType CheckType = ECastCheckedType::NullChecked)
{
	if (Src)
	{
		To* Result = Cast<To>(Src);
		checkf(Result, TEXT("Cast of %s to %s failed"), *Src->GetFullName(), *To::StaticClass()->GetName());
		return Result;
	}
	checkf(CheckType == ECastCheckedType::NullAllowed, TEXT("Cast of nullptr to %s failed"), *To::StaticClass()->GetName());
	return nullptr;
}

template<class To, class From>
FORCEINLINE To* CastChecked(const TObjectPtr<From>& Src, ECastCheckedType CheckType = ECastCheckedType::NullChecked)
{
	return CastChecked<To>(Src.Get(), CheckType);
}
