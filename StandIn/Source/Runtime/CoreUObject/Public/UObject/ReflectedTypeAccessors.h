// Typed access to the reflected type of a C++ type; specialised by the generated headers.
#pragma once

class UClass;
class UScriptStruct;
class UEnum;

/** The reflected class of a C++ class (defined in UObject/Class.h). */
template<typename T>
UClass* StaticClass();

/** The reflected struct of a C++ struct; specialised by each generated header. */
template<typename T>
UScriptStruct* StaticStruct();

/** The reflected enum of a C++ enum; specialised by each generated header. */
template<typename T>
UEnum* StaticEnum();
