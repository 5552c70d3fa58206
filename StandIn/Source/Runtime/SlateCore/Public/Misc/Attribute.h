// TAttribute: a value that is either fixed or read through a getter each time it is asked for.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Templates/Function.h"

#include <type_traits>

template <typename ObjectType>
class TAttribute
{
public:
	/** The getter: returns the attribute's current value. */
	typedef TDelegate<ObjectType()> FGetter;

	/** Not set (holds a default-constructed value). */
	TAttribute() = default;

	/** Set to a fixed value. */
	template <typename OtherType>
		requires (!std::is_same_v<std::decay_t<OtherType>, TAttribute> && std::is_constructible_v<ObjectType, const OtherType&>)
	TAttribute(const OtherType& InInitialValue) : Value(InInitialValue), bIsSet(true) {}

	TAttribute(ObjectType&& InInitialValue) : Value(MoveTemp(InInitialValue)), bIsSet(true) {}

	/** Bound to a shared object's const method. */
	template <typename SourceType>
	TAttribute(TSharedRef<SourceType> InUserObject, ObjectType (SourceType::*InMethodPtr)() const)
		: bIsSet(true), Getter(FGetter::CreateSP(InUserObject, InMethodPtr)) {}

	template <typename SourceType>
	TAttribute(SourceType* InUserObject, ObjectType (SourceType::*InMethodPtr)() const)
		: bIsSet(true), Getter(FGetter::CreateSP(InUserObject, InMethodPtr)) {}

	TAttribute(const TAttribute&) = default;
	TAttribute(TAttribute&&) = default;
	TAttribute& operator=(const TAttribute&) = default;
	TAttribute& operator=(TAttribute&&) = default;

	[[nodiscard]] static TAttribute Create(const FGetter& InGetter)
	{
		TAttribute Attribute;
		Attribute.Bind(InGetter);
		return Attribute;
	}

	[[nodiscard]] static TAttribute Create(TFunction<ObjectType()>&& InLambda)
	{
		TAttribute Attribute;
		Attribute.BindLambda(MoveTemp(InLambda));
		return Attribute;
	}

	template <typename FunctorType>
	[[nodiscard]] static TAttribute CreateLambda(FunctorType&& InFunctor)
	{
		TAttribute Attribute;
		Attribute.Bind(FGetter::CreateLambda(Forward<FunctorType>(InFunctor)));
		return Attribute;
	}

	template <typename SourceType>
	[[nodiscard]] static TAttribute CreateSP(const SourceType* InObject, ObjectType (SourceType::*InMethod)() const)
	{
		return Create(FGetter::CreateSP(InObject, InMethod));
	}

	template <typename SourceType>
	[[nodiscard]] static TAttribute CreateRaw(const SourceType* InObject, ObjectType (SourceType::*InMethod)() const)
	{
		return Create(FGetter::CreateRaw(InObject, InMethod));
	}

	/** Fixes the value (and drops any binding). */
	template <typename OtherType>
	void Set(const OtherType& InNewValue)
	{
		Getter.Unbind();
		Value = InNewValue;
		bIsSet = true;
	}

	/** The value: the getter's result when bound, else the fixed value. */
	const ObjectType& Get() const
	{
		if (Getter.IsBound())
		{
			Value = Getter.Execute();
		}
		return Value;
	}

	/** The value, or DefaultValue when the attribute is not set. */
	const ObjectType& Get(const ObjectType& DefaultValue) const
	{
		return bIsSet ? Get() : DefaultValue;
	}

	/** Whether a value or a getter was given. */
	bool IsSet() const { return bIsSet; }

	/** Whether a getter is bound. */
	bool IsBound() const { return Getter.IsBound(); }

	const FGetter& GetBinding() const { return Getter; }

	void Bind(const FGetter& InGetter)
	{
		bIsSet = true;
		Getter = InGetter;
	}

	void Bind(TFunction<ObjectType()>&& InLambda)
	{
		BindLambda(MoveTemp(InLambda));
	}

	template <typename FunctorType>
	void BindLambda(FunctorType&& InFunctor)
	{
		Bind(FGetter::CreateLambda(Forward<FunctorType>(InFunctor)));
	}

	void BindStatic(ObjectType (*InFunction)())
	{
		Bind(FGetter::CreateStatic(InFunction));
	}

	template <typename SourceType>
	void BindRaw(SourceType* InUserObject, ObjectType (SourceType::*InMethodPtr)())
	{
		Bind(FGetter::CreateRaw(InUserObject, InMethodPtr));
	}

	template <typename SourceType>
	void BindRaw(const SourceType* InUserObject, ObjectType (SourceType::*InMethodPtr)() const)
	{
		Bind(FGetter::CreateRaw(InUserObject, InMethodPtr));
	}

	template <typename SourceType>
	void BindSP(const TSharedRef<SourceType>& InUserObject, ObjectType (SourceType::*InMethodPtr)() const)
	{
		Bind(FGetter::CreateSP(InUserObject, InMethodPtr));
	}

	template <typename SourceType>
	void BindSP(SourceType* InUserObject, ObjectType (SourceType::*InMethodPtr)() const)
	{
		Bind(FGetter::CreateSP(InUserObject, InMethodPtr));
	}

	template <typename SourceType>
	void BindUObject(SourceType* InUserObject, ObjectType (SourceType::*InMethodPtr)() const)
	{
		Bind(FGetter::CreateUObject(InUserObject, InMethodPtr));
	}

	/** Same fixed value, or bound to the same getter instance. */
	bool IdenticalTo(const TAttribute& InOther) const
	{
		if (IsBound() || InOther.IsBound())
		{
			return IsBound() && InOther.IsBound() && Getter.GetHandle() == InOther.Getter.GetHandle();
		}
		return bIsSet == InOther.bIsSet && (!bIsSet || Value == InOther.Value);
	}

private:
	mutable ObjectType Value = ObjectType();
	bool bIsSet = false;
	FGetter Getter;
};

/** Shorthand for TAttribute<T>::Create with a shared object's method. */
template <typename T, typename SourceType>
TAttribute<T> MakeAttributeSP(SourceType* InObject, T (SourceType::*InMethod)() const)
{
	return TAttribute<T>::Create(typename TAttribute<T>::FGetter::CreateSP(InObject, InMethod));
}

template <typename T, typename SourceType>
TAttribute<T> MakeAttributeRaw(const SourceType* InObject, T (SourceType::*InMethod)() const)
{
	return TAttribute<T>::Create(typename TAttribute<T>::FGetter::CreateRaw(InObject, InMethod));
}

template <typename FunctorType>
auto MakeAttributeLambda(FunctorType&& InFunctor) -> TAttribute<std::decay_t<decltype(InFunctor())>>
{
	return TAttribute<std::decay_t<decltype(InFunctor())>>::CreateLambda(Forward<FunctorType>(InFunctor));
}
