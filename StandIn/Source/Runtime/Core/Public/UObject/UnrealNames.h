// Hard-coded names: EName values index the first entries of the name table.
#pragma once

#include "CoreTypes.h"

// Enumerators after None take implicit values, so position is the table index: ByteProperty is 1,
// Core is 10 and Actor is 17. An entry inserted in the middle shifts the later ones, and the name
// table must follow the same order.
enum class EName : uint32
{
	None = 0,
	ByteProperty,
	IntProperty,
	BoolProperty,
	FloatProperty,
	ObjectProperty,
	NameProperty,
	StrProperty,
	StructProperty,
	ArrayProperty,
	Core,
	Engine,
	Editor,
	Game,
	Object,
	Class,
	Package,
	Actor,
	// Not a name but the count of entries above it, 18 here; it has to stay last.
	MaxHardcodedNameIndex,
};

inline constexpr EName NAME_None = EName::None;
inline constexpr EName NAME_ByteProperty = EName::ByteProperty;
inline constexpr EName NAME_IntProperty = EName::IntProperty;
inline constexpr EName NAME_BoolProperty = EName::BoolProperty;
inline constexpr EName NAME_FloatProperty = EName::FloatProperty;
inline constexpr EName NAME_ObjectProperty = EName::ObjectProperty;
inline constexpr EName NAME_NameProperty = EName::NameProperty;
inline constexpr EName NAME_StrProperty = EName::StrProperty;
inline constexpr EName NAME_StructProperty = EName::StructProperty;
inline constexpr EName NAME_ArrayProperty = EName::ArrayProperty;
inline constexpr EName NAME_Core = EName::Core;
inline constexpr EName NAME_Engine = EName::Engine;
inline constexpr EName NAME_Editor = EName::Editor;
inline constexpr EName NAME_Game = EName::Game;
inline constexpr EName NAME_Object = EName::Object;
inline constexpr EName NAME_Class = EName::Class;
inline constexpr EName NAME_Package = EName::Package;
inline constexpr EName NAME_Actor = EName::Actor;

// External "_N" suffixes are stored as N + 1; 0 means "no number".
#define NAME_NO_NUMBER_INTERNAL 0
// Evaluates to -1, the external form of the internal 0.
#define NAME_NO_NUMBER (NAME_NO_NUMBER_INTERNAL - 1)
// "Actor_0" is stored as 1, which keeps it distinct from plain "Actor", stored as 0.
#define NAME_EXTERNAL_TO_INTERNAL(x) ((x) + 1)
#define NAME_INTERNAL_TO_EXTERNAL(x) ((x) - 1)
