// TFunction (copyable), TUniqueFunction (move-only) and TFunctionRef (non-owning).
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <functional>
#include <memory>
#include <type_traits>

template <typename FuncType> class TFunction;
template <typename FuncType> class TUniqueFunction;
template <typename FuncType> class TFunctionRef;

template <typename Ret, typename... ParamTypes>
class TFunction<Ret(ParamTypes...)>
{
public:
	TFunction(TYPE_OF_NULLPTR = nullptr) {}

	template <typename FunctorType>
		requires (!std::is_same_v<std::decay_t<FunctorType>, TFunction>) && std::is_invocable_r_v<Ret, std::decay_t<FunctorType>&, ParamTypes...>
	TFunction(FunctorType&& InFunc) : Callable(Forward<FunctorType>(InFunc))
	{
	}

	TFunction(const TFunction&) = default;
	TFunction(TFunction&&) noexcept = default;
	TFunction& operator=(const TFunction&) = default;
	TFunction& operator=(TFunction&&) noexcept = default;
	TFunction& operator=(TYPE_OF_NULLPTR) { Callable = nullptr; return *this; }

	Ret operator()(ParamTypes... Params) const
	{
		checkf(IsSet(), TEXT("Attempting to call an unbound TFunction!"));
		return Callable(Forward<ParamTypes>(Params)...);
	}

	bool IsSet() const { return static_cast<bool>(Callable); }
	explicit operator bool() const { return IsSet(); }
	void Reset() { Callable = nullptr; }
	void CheckCallable() const { checkf(IsSet(), TEXT("Attempting to call an unbound TFunction!")); }

	friend bool operator==(TYPE_OF_NULLPTR, const TFunction& Func) { return !Func; }
	friend bool operator==(const TFunction& Func, TYPE_OF_NULLPTR) { return !Func; }
	friend bool operator!=(TYPE_OF_NULLPTR, const TFunction& Func) { return (bool)Func; }
	friend bool operator!=(const TFunction& Func, TYPE_OF_NULLPTR) { return (bool)Func; }

private:
	std::function<Ret(ParamTypes...)> Callable;
};

template <typename Ret, typename... ParamTypes>
class TUniqueFunction<Ret(ParamTypes...)>
{
	struct FCallableBase
	{
		virtual ~FCallableBase() = default;
		virtual Ret Call(ParamTypes... Params) = 0;
	};
	template <typename FunctorType>
	struct TCallable final : FCallableBase
	{
		explicit TCallable(FunctorType&& InFunctor) : Functor(MoveTemp(InFunctor)) {}
		explicit TCallable(const FunctorType& InFunctor) : Functor(InFunctor) {}
		Ret Call(ParamTypes... Params) override { return Functor(Forward<ParamTypes>(Params)...); }
		FunctorType Functor;
	};

public:
	TUniqueFunction(TYPE_OF_NULLPTR = nullptr) {}

	template <typename FunctorType>
		requires (!std::is_same_v<std::decay_t<FunctorType>, TUniqueFunction>) && std::is_invocable_r_v<Ret, std::decay_t<FunctorType>&, ParamTypes...>
	TUniqueFunction(FunctorType&& InFunc)
	{
		using DecayedType = std::decay_t<FunctorType>;
		if constexpr (std::is_pointer_v<DecayedType> || std::is_member_pointer_v<DecayedType>)
		{
			if (!InFunc)
			{
				return;
			}
		}
		Callable = std::make_unique<TCallable<DecayedType>>(Forward<FunctorType>(InFunc));
	}

	TUniqueFunction(TFunction<Ret(ParamTypes...)>&& Other)
	{
		if (Other)
		{
			Callable = std::make_unique<TCallable<TFunction<Ret(ParamTypes...)>>>(MoveTemp(Other));
		}
	}

	TUniqueFunction(TUniqueFunction&&) noexcept = default;
	TUniqueFunction& operator=(TUniqueFunction&&) noexcept = default;
	TUniqueFunction(const TUniqueFunction&) = delete;
	TUniqueFunction& operator=(const TUniqueFunction&) = delete;

	Ret operator()(ParamTypes... Params) const
	{
		checkf(IsSet(), TEXT("Attempting to call an unbound TUniqueFunction!"));
		return Callable->Call(Forward<ParamTypes>(Params)...);
	}

	bool IsSet() const { return Callable != nullptr; }
	explicit operator bool() const { return IsSet(); }
	void Reset() { Callable.reset(); }

private:
	std::unique_ptr<FCallableBase> Callable;
};

template <typename Ret, typename... ParamTypes>
class TFunctionRef<Ret(ParamTypes...)>
{
public:
	template <typename FunctorType>
		requires (!std::is_same_v<std::decay_t<FunctorType>, TFunctionRef>) && std::is_invocable_r_v<Ret, FunctorType&, ParamTypes...>
	TFunctionRef(FunctorType&& InFunc)
		: Ptr(const_cast<void*>(static_cast<const void*>(std::addressof(InFunc))))
		, Invoker(&Invoke<std::remove_reference_t<FunctorType>>)
	{
	}

	TFunctionRef(const TFunctionRef&) = default;
	TFunctionRef& operator=(const TFunctionRef&) = delete;

	Ret operator()(ParamTypes... Params) const
	{
		return Invoker(Ptr, Forward<ParamTypes>(Params)...);
	}

private:
	template <typename FunctorType>
	static Ret Invoke(void* Obj, ParamTypes... Params)
	{
		if constexpr (std::is_void_v<Ret>)
		{
			std::invoke(*static_cast<FunctorType*>(Obj), Forward<ParamTypes>(Params)...);
		}
		else
		{
			return std::invoke(*static_cast<FunctorType*>(Obj), Forward<ParamTypes>(Params)...);
		}
	}

	void* Ptr;
	Ret (*Invoker)(void*, ParamTypes...);
};
